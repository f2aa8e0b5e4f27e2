// Worked triangles through the general solver, with the real cross-check.
#include "kontext_fixture.h"
#include "core/textnum.h"
#include "solver/allgemeines_dreieck.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

namespace {

// Converts the tables' UTF-8 literals, which carry bullets, Greek letters, superscripts and
// umlauts, into QString.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// One set of user input: the six field texts in the order a, b, c, alpha, beta, gamma, the units
// of the three angle fields, and the window's decimal places.
struct Eingabe {
    std::array<const char*, 6> felder;
    // Angle units default to degrees, so a table entry names units only when it tests gon or
    // radians.
    std::array<const char*, 3> einheiten = {"Grad", "Grad", "Grad"};
    int stellen = 4;
};

// Loads an input into the fixture; units go to slots 3 to 5 because the fixture keeps one unit
// slot per field and only the angle slots are read as units.
void setzeEin(TestKontext& k, const Eingabe& e)
{
    for (std::size_t i = 0; i < 6; ++i)
        k.felder[i] = U(e.felder[i]);
    for (std::size_t i = 0; i < 3; ++i)
        k.einheiten[3 + i] = U(e.einheiten[i]);
    k.stellen = e.stellen;
}

// ---------------------------------------------------------------------------
// Completed triangles: the exact derivation and the values in the fields.

struct Gelöst {
    // Also used as the gtest parameter name, so it may hold only letters, digits and underscores.
    const char* name;
    Eingabe eingabe;
    // The whole expected derivation, compared character for character, with the solver's rounding
    // to the given decimal places and its thousands separators.
    const char* rechenweg;
    // Expected field values (sides, angles in their field's unit), to 1e-4.
    std::array<double, 6> werte;
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const Gelöst& f, std::ostream* os)
{
    *os << f.name;
}

class AllgemeinGeloest : public ::testing::TestWithParam<Gelöst> {};

// A completed triangle must give the exact derivation, exactly one success callback, field values
// near the expected ones and a memory equal to the fields.
TEST_P(AllgemeinGeloest, SchreibtRechenwegUndFelder)
{
    const Gelöst& f = GetParam();
    TestKontext k;
    setzeEin(k, f.eingabe);

    // Runs the general solver once; the fixture's cross-check is unset, so the real
    // ValidiereAlleFormeln runs at the end.
    BerechneAllgemeinesDreieck(k);

    // The report lists the given values under Gegeben, a blank line, then one line per found value
    // under Gesucht in the order the passes found them.
    EXPECT_EQ(k.bericht.text(), U(f.rechenweg));
    EXPECT_EQ(k.erfolge, 1);
    for (std::size_t i = 0; i < 6; ++i) {
        // The tolerance grows with the value above 1: a side of 300000 may be off by 30, an angle
        // of 36.8699 by about 0.0037, and values up to 1 by 1e-4.
        const double toleranz = 1e-4 * std::max(1.0, f.werte[i]);
        EXPECT_NEAR(Val(k.felder[i]), f.werte[i], toleranz) << "field " << i;
        // The memory holds the numbers now in the fields.
        EXPECT_EQ(k.vorherige[i], Val(k.felder[i])) << "field " << i;
    }
}

// Worked cases: SAS gives a = √(16 + 25 − 2·4·5·0.5) = √21 ≈ 4.5826. In SSA_two_solutions sin β =
// 4·sin 40° / 3 ≈ 0.857 fits both 58.987 and 121.013 degrees. In angles_in_gon, 100 and 50 gon are
// 90 and 45 degrees, so alpha = 180 − 135 = 45. In angles_in_radiant the report rounds gamma =
// 3.14159265359 − 1.5 to two places, 1.64, while the field is checked at 1.6416.
const Gelöst gelösteDreiecke[] = {
    {"SSS_launch",
     {{"3", "4", "5", "", "", ""}},
     "Gegeben:\n"
     "  • Seite a = 3\n"
     "  • Seite b = 4\n"
     "  • Seite c = 5\n"
     "\n"
     "Gesucht:\n"
     "  • Winkel Gamma = Acos((a² + b² - c²) / 2ab) = 90 Grad\n"
     "  • Winkel Alpha = Asin(a * Sin(γ) / c) = 36.8699 Grad\n"
     "  • Winkel Beta = 180 - (α + γ) = 180 - (36.8699 + 90) = 53.1301 Grad\n",
     {3, 4, 5, 36.8699, 53.1301, 90}},
    {"SAS",
     {{"", "4", "5", "60", "", ""}},
     "Gegeben:\n"
     "  • Seite b = 4\n"
     "  • Seite c = 5\n"
     "  • Winkel Alpha = 60 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Seite a = √(b² + c² - 2bc * Cos(α)) = 4.5826\n"
     "  • Winkel Gamma = Acos((a² + b² - c²) / 2ab) = 70.8934 Grad\n"
     "  • Winkel Beta = 180 - (α + γ) = 180 - (60 + 70.8934) = 49.1066 Grad\n",
     {std::sqrt(21.0), 4, 5, 60, 49.1066, 70.8934}},
    // The sides wait for gamma, found at the end of the first pass.
    {"ASA",
     {{"", "", "5", "40", "60", ""}},
     "Gegeben:\n"
     "  • Seite c = 5\n"
     "  • Winkel Alpha = 40 Grad\n"
     "  • Winkel Beta = 60 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Winkel Gamma = 180 - (α + β) = 180 - (40 + 60) = 80 Grad\n"
     "  • Seite a = c * Sin(α) / Sin(γ) = 3.2635\n"
     "  • Seite b = a * Sin(β) / Sin(α) = 4.3969\n",
     {3.2635, 4.3969, 5, 40, 60, 80}},
    {"AAS",
     {{"5", "", "", "40", "60", ""}},
     "Gegeben:\n"
     "  • Seite a = 5\n"
     "  • Winkel Alpha = 40 Grad\n"
     "  • Winkel Beta = 60 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Seite b = a * Sin(β) / Sin(α) = 6.7365\n"
     "  • Winkel Gamma = 180 - (α + β) = 180 - (40 + 60) = 80 Grad\n"
     "  • Seite c = a * Sin(γ) / Sin(α) = 7.6604\n",
     {5, 6.7365, 7.6604, 40, 60, 80}},
    // c uses the a just found, not the given b.
    {"three_angles_one_side",
     {{"", "4", "", "30", "45", "105"}},
     "Gegeben:\n"
     "  • Seite b = 4\n"
     "  • Winkel Alpha = 30 Grad\n"
     "  • Winkel Beta = 45 Grad\n"
     "  • Winkel Gamma = 105 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Seite a = b * Sin(α) / Sin(β) = 2.8284\n"
     "  • Seite c = a * Sin(γ) / Sin(α) = 5.4641\n",
     {2.8284, 4, 5.4641, 30, 45, 105}},
    // Two triangles fit; the acute beta is taken.
    {"SSA_two_solutions",
     {{"3", "4", "", "40", "", ""}},
     "Gegeben:\n"
     "  • Seite a = 3\n"
     "  • Seite b = 4\n"
     "  • Winkel Alpha = 40 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Winkel Beta = Asin(b * Sin(α) / a) = 58.987 Grad\n"
     "  • Winkel Gamma = 180 - (α + β) = 180 - (40 + 58.987) = 81.013 Grad\n"
     "  • Seite c = a * Sin(γ) / Sin(α) = 4.6099\n",
     {3, 4, 4.6099, 40, 58.9870, 81.0130}},
    {"SSA_one_solution",
     {{"5", "4", "", "60", "", ""}},
     "Gegeben:\n"
     "  • Seite a = 5\n"
     "  • Seite b = 4\n"
     "  • Winkel Alpha = 60 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Winkel Beta = Asin(b * Sin(α) / a) = 43.8538 Grad\n"
     "  • Winkel Gamma = 180 - (α + β) = 180 - (60 + 43.8538) = 76.1462 Grad\n"
     "  • Seite c = a * Sin(γ) / Sin(α) = 5.6056\n",
     {5, 4, 5.6056, 60, 43.8538, 76.1462}},
    // Beta and gamma in gon are shown in alpha's unit on alpha's line.
    {"angles_in_gon",
     {{"3", "", "", "", "100", "50"}, {"Grad", "Gon", "Gon"}},
     "Gegeben:\n"
     "  • Seite a = 3\n"
     "  • Winkel Beta = 100 Gon\n"
     "  • Winkel Gamma = 50 Gon\n"
     "\n"
     "Gesucht:\n"
     "  • Winkel Alpha = 180 - (β + γ) = 180 - (90 + 45) = 45 Grad\n"
     "  • Seite b = a * Sin(β) / Sin(α) = 4.2426\n"
     "  • Seite c = a * Sin(γ) / Sin(α) = 3\n",
     {3, 4.2426, 3, 45, 100, 50}},
    {"beta_in_gon",
     {{"3", "", "", "60", "", "50"}, {"Grad", "Gon", "Grad"}},
     "Gegeben:\n"
     "  • Seite a = 3\n"
     "  • Winkel Alpha = 60 Grad\n"
     "  • Winkel Gamma = 50 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Seite c = a * Sin(γ) / Sin(α) = 2.6537\n"
     "  • Winkel Beta = 200 - (α + γ) = 200 - (66.6667 + 55.5556) = 77.7778 Gon\n"
     "  • Seite b = a * Sin(β) / Sin(α) = 3.2552\n",
     {3, 3.2552, 2.6537, 60, 77.7778, 50}},
    // The half turn in radians is the window's Pi.
    {"angles_in_radiant",
     {{"3", "", "", "0.5", "1", ""}, {"Radiant", "Radiant", "Radiant"}, 2},
     "Gegeben:\n"
     "  • Seite a = 3\n"
     "  • Winkel Alpha = 0.5 Radiant\n"
     "  • Winkel Beta = 1 Radiant\n"
     "\n"
     "Gesucht:\n"
     "  • Seite b = a * Sin(β) / Sin(α) = 5.27\n"
     "  • Winkel Gamma = 3.14159265359 - (α + β) = 3.14159265359 - (0.5 + 1) = 1.64 Radiant\n"
     "  • Seite c = a * Sin(γ) / Sin(α) = 6.24\n",
     {3, 5.2655, 6.2418, 0.5, 1, 1.6416}},
    // Each remaining formula of the blocks, in the case where it is the first
    // whose values are known.
    {"side_b_from_c_and_sines",
     {{"", "", "5", "", "60", "50"}},
     "Gegeben:\n"
     "  • Seite c = 5\n"
     "  • Winkel Beta = 60 Grad\n"
     "  • Winkel Gamma = 50 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Seite b = c * Sin(β) / Sin(γ) = 5.6526\n"
     "  • Winkel Alpha = 180 - (β + γ) = 180 - (60 + 50) = 70 Grad\n"
     "  • Seite a = b * Sin(α) / Sin(β) = 6.1334\n",
     {6.1334, 5.6526, 5, 70, 60, 50}},
    {"side_b_from_cosines",
     {{"4", "", "5", "", "60", ""}},
     "Gegeben:\n"
     "  • Seite a = 4\n"
     "  • Seite c = 5\n"
     "  • Winkel Beta = 60 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Seite b = √(a² + c² - 2ac * Cos(β)) = 4.5826\n"
     "  • Winkel Gamma = Acos((a² + b² - c²) / 2ab) = 70.8934 Grad\n"
     "  • Winkel Alpha = 180 - (β + γ) = 180 - (60 + 70.8934) = 49.1066 Grad\n",
     {4, std::sqrt(21.0), 5, 49.1066, 60, 70.8934}},
    {"side_c_from_b_and_sines",
     {{"", "4", "", "", "60", "50"}},
     "Gegeben:\n"
     "  • Seite b = 4\n"
     "  • Winkel Beta = 60 Grad\n"
     "  • Winkel Gamma = 50 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Seite c = b * Sin(γ) / Sin(β) = 3.5382\n"
     "  • Winkel Alpha = 180 - (β + γ) = 180 - (60 + 50) = 70 Grad\n"
     "  • Seite a = b * Sin(α) / Sin(β) = 4.3403\n",
     {4.3403, 4, 3.5382, 70, 60, 50}},
    // A given obtuse beta: alpha from its arcsine, and the cross-check
    // accepts beta against the arcsine's supplement.
    {"SSA_obtuse_beta_given",
     {{"3", "5", "", "", "120", ""}},
     "Gegeben:\n"
     "  • Seite a = 3\n"
     "  • Seite b = 5\n"
     "  • Winkel Beta = 120 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Winkel Alpha = Asin(a * Sin(β) / b) = 31.3064 Grad\n"
     "  • Winkel Gamma = 180 - (α + β) = 180 - (31.3064 + 120) = 28.6936 Grad\n"
     "  • Seite c = a * Sin(γ) / Sin(α) = 2.772\n",
     {3, 5, 2.7720, 31.3064, 120, 28.6936}},
    // Beta is found while alpha is still missing and reaches the next pass
    // through its field.
    {"beta_from_b_c_gamma",
     {{"", "4", "5", "", "", "70"}},
     "Gegeben:\n"
     "  • Seite b = 4\n"
     "  • Seite c = 5\n"
     "  • Winkel Gamma = 70 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Winkel Beta = Asin(b * Sin(γ) / c) = 48.7426 Grad\n"
     "  • Winkel Alpha = 180 - (β + γ) = 180 - (48.7426 + 70) = 61.2574 Grad\n"
     "  • Seite a = b * Sin(α) / Sin(β) = 4.6653\n",
     {4.6653, 4, 5, 61.2574, 48.7426, 70}},
    {"gamma_from_a_c_alpha",
     {{"5", "", "4", "60", "", ""}},
     "Gegeben:\n"
     "  • Seite a = 5\n"
     "  • Seite c = 4\n"
     "  • Winkel Alpha = 60 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Winkel Gamma = Asin(c * Sin(α) / a) = 43.8538 Grad\n"
     "  • Winkel Beta = 180 - (α + γ) = 180 - (60 + 43.8538) = 76.1462 Grad\n"
     "  • Seite b = a * Sin(β) / Sin(α) = 5.6056\n",
     {5, 5.6056, 4, 60, 76.1462, 43.8538}},
    {"gamma_from_b_c_beta",
     {{"", "5", "4", "", "60", ""}},
     "Gegeben:\n"
     "  • Seite b = 5\n"
     "  • Seite c = 4\n"
     "  • Winkel Beta = 60 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Winkel Gamma = Asin(c * Sin(β) / b) = 43.8538 Grad\n"
     "  • Winkel Alpha = 180 - (β + γ) = 180 - (60 + 43.8538) = 76.1462 Grad\n"
     "  • Seite a = b * Sin(α) / Sin(β) = 5.6056\n",
     {5.6056, 5, 4, 76.1462, 60, 43.8538}},
    // Obtuse triangles are completed and pass the cross-check.
    {"obtuse_gamma_sides_3_4_6",
     {{"3", "4", "6", "", "", ""}},
     "Gegeben:\n"
     "  • Seite a = 3\n"
     "  • Seite b = 4\n"
     "  • Seite c = 6\n"
     "\n"
     "Gesucht:\n"
     "  • Winkel Gamma = Acos((a² + b² - c²) / 2ab) = 117.2796 Grad\n"
     "  • Winkel Alpha = Asin(a * Sin(γ) / c) = 26.3843 Grad\n"
     "  • Winkel Beta = 180 - (α + γ) = 180 - (26.3843 + 117.2796) = 36.3361 Grad\n",
     {3, 4, 6, 26.3843, 36.3361, 117.2796}},
    {"obtuse_alpha_sides_7_3_5",
     {{"7", "3", "5", "", "", ""}},
     "Gegeben:\n"
     "  • Seite a = 7\n"
     "  • Seite b = 3\n"
     "  • Seite c = 5\n"
     "\n"
     "Gesucht:\n"
     "  • Winkel Gamma = Acos((a² + b² - c²) / 2ab) = 38.2132 Grad\n"
     "  • Winkel Alpha = Acos((b² + c² - a²) / 2bc) = 120 Grad\n"
     "  • Winkel Beta = 180 - (α + γ) = 180 - (120 + 38.2132) = 21.7868 Grad\n",
     {7, 3, 5, 120, 21.7868, 38.2132}},
    {"obtuse_alpha_SAS",
     {{"6", "3", "", "", "", "36.3361"}},
     "Gegeben:\n"
     "  • Seite a = 6\n"
     "  • Seite b = 3\n"
     "  • Winkel Gamma = 36.3361 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Seite c = √(a² + b² - 2ab * Cos(γ)) = 4\n"
     "  • Winkel Alpha = Acos((b² + c² - a²) / 2bc) = 117.2796 Grad\n"
     "  • Winkel Beta = 180 - (α + γ) = 180 - (117.2796 + 36.3361) = 26.3843 Grad\n",
     {6, 3, 4, 117.2796, 26.3843, 36.3361}},
    {"obtuse_beta_SAS",
     {{"1", "10", "", "", "", "30"}},
     "Gegeben:\n"
     "  • Seite a = 1\n"
     "  • Seite b = 10\n"
     "  • Winkel Gamma = 30 Grad\n"
     "\n"
     "Gesucht:\n"
     "  • Seite c = √(a² + b² - 2ab * Cos(γ)) = 9.1476\n"
     "  • Winkel Alpha = Asin(a * Sin(γ) / c) = 3.1333 Grad\n"
     "  • Winkel Beta = 180 - (α + γ) = 180 - (3.1333 + 30) = 146.8667 Grad\n",
     {1, 10, 9.1476, 3.1333, 146.8667, 30}},
    // An obtuse beta between three given sides comes from the arccosine.
    {"obtuse_beta_sides_3_7_5",
     {{"3", "7", "5", "", "", ""}},
     "Gegeben:\n"
     "  • Seite a = 3\n"
     "  • Seite b = 7\n"
     "  • Seite c = 5\n"
     "\n"
     "Gesucht:\n"
     "  • Winkel Gamma = Acos((a² + b² - c²) / 2ab) = 38.2132 Grad\n"
     "  • Winkel Alpha = Asin(a * Sin(γ) / c) = 21.7868 Grad\n"
     "  • Winkel Beta = 180 - (α + γ) = 180 - (21.7868 + 38.2132) = 120 Grad\n",
     {3, 7, 5, 21.7868, 120, 38.2132}},
    // At this size the written-back angles must keep their digits.
    {"SSS_large",
     {{"300000", "400000", "500000", "", "", ""}},
     "Gegeben:\n"
     "  • Seite a = 300'000\n"
     "  • Seite b = 400'000\n"
     "  • Seite c = 500'000\n"
     "\n"
     "Gesucht:\n"
     "  • Winkel Gamma = Acos((a² + b² - c²) / 2ab) = 90 Grad\n"
     "  • Winkel Alpha = Asin(a * Sin(γ) / c) = 36.8699 Grad\n"
     "  • Winkel Beta = 180 - (α + γ) = 180 - (36.8699 + 90) = 53.1301 Grad\n",
     {300000, 400000, 500000, 36.8699, 53.1301, 90}},
    // Everything given: one pass finds nothing and the report ends at "Gesucht:".
    {"all_given",
     {{"2", "2", "2", "60", "60", "60"}},
     "Gegeben:\n"
     "  • Seite a = 2\n"
     "  • Seite b = 2\n"
     "  • Seite c = 2\n"
     "  • Winkel Alpha = 60 Grad\n"
     "  • Winkel Beta = 60 Grad\n"
     "  • Winkel Gamma = 60 Grad\n"
     "\n"
     "Gesucht:\n",
     {2, 2, 2, 60, 60, 60}},
};

// Names each instance after the case's name field, so a failure reads as
// Dreiecke/AllgemeinGeloest.SchreibtRechenwegUndFelder/SAS.
INSTANTIATE_TEST_SUITE_P(Dreiecke, AllgemeinGeloest, ::testing::ValuesIn(gelösteDreiecke),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Rejected input: the message alone replaces the derivation text.

struct Abgelehnt {
    const char* name;
    Eingabe eingabe;
    // The expected message without its trailing line break, which the test appends.
    const char* meldung;
};

void PrintTo(const Abgelehnt& f, std::ostream* os)
{
    *os << f.name;
}

class AllgemeinMeldung : public ::testing::TestWithParam<Abgelehnt> {};

// A rejected input must leave only its message in the derivation and no success callback.
TEST_P(AllgemeinMeldung, ErsetztRechenwegMitMeldung)
{
    const Abgelehnt& f = GetParam();
    TestKontext k;
    setzeEin(k, f.eingabe);
    // A prior text shows that the message replaces the derivation rather than being appended to
    // it.
    k.bericht.setText(QStringLiteral("vorher"));

    BerechneAllgemeinesDreieck(k);

    EXPECT_EQ(k.bericht.text(), U(f.meldung) + QStringLiteral("\n"));
    EXPECT_EQ(k.erfolge, 0);
}

// The angle-sum tolerance lies between 180.02 degrees, rejected here, and 180.005, which passes
// below. A negative angle counts as not given, so 3, 4 and −30 are only two values. For gon_sum,
// 180.0095 degrees times 200/180 is about 200.0106 gon, so the degree check passes and the gon
// check fails.
const Abgelehnt abgelehnteEingaben[] = {
    {"sides_a_b_not_above_c",
     {{"1", "2", "3", "", "", ""}},
     "Die Seitenlängen definieren kein gültiges Dreieck. Die Summe der Seiten a und b muss grösser "
     "sein als c. (a + b = 3 ≤ c = 3)"},
    {"sides_a_c_not_above_b",
     {{"1", "5", "3", "", "", ""}},
     "Die Seitenlängen definieren kein gültiges Dreieck. Die Summe der Seiten a und c muss grösser "
     "sein als b. (a + c = 4 ≤ b = 5)"},
    {"sides_b_c_not_above_a",
     {{"5", "1", "3", "", "", ""}},
     "Die Seitenlängen definieren kein gültiges Dreieck. Die Summe der Seiten b und c muss grösser "
     "sein als a. (b + c = 4 ≤ a = 5)"},
    {"three_angles_not_180",
     {{"3", "", "", "60", "60", "61"}},
     "Die Winkel definieren kein gültiges Dreieck. Die Summe der Winkel muss genau 180° sein. "
     "(alpha + beta + gamma = 181°)"},
    {"three_angles_just_outside_tolerance",
     {{"3", "", "", "60", "60", "60.02"}},
     "Die Winkel definieren kein gültiges Dreieck. Die Summe der Winkel muss genau 180° sein. "
     "(alpha + beta + gamma = 180.02°)"},
    {"two_angles_above_180",
     {{"3", "", "", "120", "70", ""}},
     "Die Winkel definieren kein gültiges Dreieck. Die Summe der Winkel darf nicht grösser als 180° "
     "sein. (alpha + beta + gamma = 190°)"},
    {"only_two_sides",
     {{"3", "4", "", "", "", ""}},
     "Fehler: Für die Berechnung eines Dreiecks müssen mindestens drei Angaben vorhanden sein, "
     "darunter mindestens eine Seite."},
    {"negative_angle_is_not_given",
     {{"3", "4", "", "-30", "", ""}},
     "Fehler: Für die Berechnung eines Dreiecks müssen mindestens drei Angaben vorhanden sein, "
     "darunter mindestens eine Seite."},
    {"no_side",
     {{"", "", "", "60", "60", "60"}},
     "Fehler: Für die Berechnung eines Dreiecks müssen mindestens drei Angaben vorhanden sein, "
     "darunter mindestens eine Seite."},
    // No triangle has these values: ten passes, then the final check.
    {"SSA_no_solution",
     {{"2", "5", "", "60", "", ""}},
     "Fehler: Kein gültiges Dreieck mit den angegebenen Werten möglich. Überprüfen Sie die Eingaben."},
    // 0.0095 degrees pass the degree check but are about 0.0106 gon.
    {"gon_sum",
     {{"3", "", "", "60", "60", "60.0095"}},
     "Warnung: Die Summe der Winkel beträgt 200.0106 Gon und ist nicht gleich 200 Gon."},
};

// Names each instance after the case's name field, as for the completed triangles.
INSTANTIATE_TEST_SUITE_P(Eingaben, AllgemeinMeldung, ::testing::ValuesIn(abgelehnteEingaben),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Checks that pass where a stricter reading might reject.

TEST(AllgemeinPruefung, WinkelsummeInGemischtenEinheitenUndInnerhalbDerToleranz)
{
    // The first input gives alpha in gon: 100 gon is 90 degrees, so 90 + 45 + 45 = 180 must pass,
    // though the raw numbers add to 190. The second sum, 180.005, lies inside the tolerance that
    // 180.02 exceeds.
    for (const Eingabe& e : {Eingabe{{"3", "", "", "100", "45", "45"}, {"Gon", "Grad", "Grad"}},
                             Eingabe{{"3", "", "", "60", "60", "60.005"}}}) {
        TestKontext k;
        setzeEin(k, e);
        BerechneAllgemeinesDreieck(k);
        // A pass writes a derivation starting with Gegeben: instead of a message; on failure the
        // stream prints the text.
        EXPECT_TRUE(k.bericht.text().startsWith(QStringLiteral("Gegeben:")))
            << k.bericht.text().toStdString();
        EXPECT_EQ(k.erfolge, 1);
    }
}

// ---------------------------------------------------------------------------
// The frame: unchanged inputs, the memory and the endings.

TEST(AllgemeinRahmen, UnveraenderteEingabenKehrenSofortZurueck)
{
    // The solver compares the parsed fields with the memory before it calculates; equal values
    // return at once and keep the previous derivation.
    TestKontext k;
    k.setze("3", "4", "5", "", "", "");
    BerechneAllgemeinesDreieck(k);
    const QString rechenweg = k.bericht.text();
    ASSERT_EQ(k.erfolge, 1);

    // Neither a second call nor new decimal places recalculate.
    k.stellen = 2;
    BerechneAllgemeinesDreieck(k);
    EXPECT_EQ(k.bericht.text(), rechenweg);
    // The success callback also stays at one, so it runs only when the solver calculates.
    EXPECT_EQ(k.erfolge, 1);

    // A text with the same leading number counts as unchanged.
    k.felder[0] = QStringLiteral("3.0");
    // 3.0 parses to the 3 the memory holds.
    BerechneAllgemeinesDreieck(k);
    EXPECT_EQ(k.erfolge, 1);
}

TEST(AllgemeinRahmen, GeaenderterGradMinutenTextRechnetNeu)
{
    TestKontext k;
    k.setze("3", "4", "", "30", "", "");
    BerechneAllgemeinesDreieck(k);
    ASSERT_EQ(k.erfolge, 1);

    // 30°30' over the 30 that was there: the leading number is the same, the
    // angle is not. The over-determined triangle is now rejected.
    k.felder[3] = U("30°30'");
    // 30.5 differs from the memory's 30, so the solver calculates; together with the beta and
    // gamma written by the first run, the three angles now sum to 180.5.
    BerechneAllgemeinesDreieck(k);

    EXPECT_EQ(k.bericht.text(),
              U("Die Winkel definieren kein gültiges Dreieck. Die Summe der Winkel muss genau 180° "
                "sein. (alpha + beta + gamma = 180.5°)\n"));
    // The field text is rewritten to decimal degrees even though the triangle is rejected.
    EXPECT_EQ(k.felder[3], QStringLiteral("30.5"));

    // The same angle in degrees-minutes-seconds form is no change.
    k.setze("3", "4", "", "30", "", "");
    // A cleared memory makes every field count as changed, so the triangle is calculated afresh.
    k.vorherige = {};
    BerechneAllgemeinesDreieck(k);
    ASSERT_EQ(k.erfolge, 2);
    const QString rechenweg = k.bericht.text();
    // 30°0' converts to 30, equal to the memory, so nothing is recalculated and the counter stays
    // at 2.
    k.felder[3] = U("30°0'");
    BerechneAllgemeinesDreieck(k);
    EXPECT_EQ(k.bericht.text(), rechenweg);
    EXPECT_EQ(k.erfolge, 2);
}

// A converted angle puts its conversion log first, then a blank line, then the usual derivation
// with the decimal value.
TEST(AllgemeinRahmen, GradMinutenLogStehtVorDemRechenweg)
{
    TestKontext k;
    k.setze("3", "4", "", U("30°30'"), "", "");
    BerechneAllgemeinesDreieck(k);

    const QString text = k.bericht.text();
    EXPECT_TRUE(text.startsWith(
        U("Umrechnung des Winkels Alpha von Grad, Minuten und Sekunden in Dezimalgrad:\n")))
        << text.toStdString();
    const QString bericht = U("Gegeben:\n"
                              "  • Seite a = 3\n"
                              "  • Seite b = 4\n"
                              "  • Winkel Alpha = 30.5 Grad\n"
                              "\n"
                              "Gesucht:\n"
                              "  • Winkel Beta = Asin(b * Sin(α) / a) = 42.5877 Grad\n"
                              "  • Winkel Gamma = 180 - (α + β) = 180 - (30.5 + 42.5877) = 106.9123 Grad\n"
                              "  • Seite c = a * Sin(γ) / Sin(α) = 5.6552\n");
    // Only the log's first line and this separation are checked; the log's other lines may vary.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\n") + bericht)) << text.toStdString();
    EXPECT_EQ(k.felder[3], QStringLiteral("30.5"));
    EXPECT_EQ(k.erfolge, 1);
}

TEST(AllgemeinRahmen, MeldungVorDenDurchlaeufenWiederholtSich)
{
    TestKontext k;
    // Two sides alone fail the check for at least three values before any pass runs.
    k.setze("3", "4", "", "", "", "");
    BerechneAllgemeinesDreieck(k);
    const QString meldung = k.bericht.text();
    EXPECT_EQ(k.vorherige, (std::array<double, 6>{}));

    // The memory was not written, so the same fields are calculated again.
    k.bericht.setText(QString());
    BerechneAllgemeinesDreieck(k);
    EXPECT_EQ(k.bericht.text(), meldung);
}

// A message found after the passes comes when the memory already holds the inputs, with 0 for the
// empty fields, so a repeat with the same fields returns at once.
TEST(AllgemeinRahmen, MeldungNachDenDurchlaeufenBleibtStehen)
{
    TestKontext k;
    k.setze("2", "5", "", "60", "", "");
    BerechneAllgemeinesDreieck(k);
    const QString meldung = k.bericht.text();
    ASSERT_TRUE(meldung.startsWith(U("Fehler: Kein gültiges Dreieck")));
    EXPECT_EQ(k.vorherige, (std::array<double, 6>{2, 5, 0, 60, 0, 0}));

    // Text the user typed stays, which shows the second call wrote nothing.
    k.bericht.setText(QStringLiteral("vom Benutzer"));
    BerechneAllgemeinesDreieck(k);
    EXPECT_EQ(k.bericht.text(), QStringLiteral("vom Benutzer"));
}

TEST(AllgemeinRahmen, FehlgeschlageneKreuzpruefungLaesstNurIhreMeldung)
{
    // Alpha 40 does not belong to the sides 3, 4, 5; the solver completes
    // gamma and beta and the cross-check rejects the whole.
    TestKontext k;
    // Four values for three free ones: the sides give gamma 90 and beta = 180 − 40 − 90 = 50, and
    // the cross-check then finds alpha inconsistent.
    k.setze("3", "4", "5", "40", "", "");
    BerechneAllgemeinesDreieck(k);

    EXPECT_TRUE(k.bericht.text().startsWith(
        U("Es wurden Unstimmigkeiten festgestellt.\nDas Eingabefeld 'b' ist am häufigsten")))
        << k.bericht.text().toStdString();
    // No success callback after a failed cross-check, yet the computed beta and gamma stay in
    // their fields.
    EXPECT_EQ(k.erfolge, 0);
    EXPECT_NEAR(Val(k.felder[4]), 50, 1e-9);
    EXPECT_NEAR(Val(k.felder[5]), 90, 1e-9);

    const QString meldung = k.bericht.text();
    // A second call with the fields as the first run left them yields the same message.
    BerechneAllgemeinesDreieck(k);
    EXPECT_EQ(k.bericht.text(), meldung);
}

// With gamma given as a negative number, neither angle sum applies to beta:
// between three sides with b the longest, beta is obtuse and comes from the
// arccosine, not as the acute supplement from the arcsine. The calculation
// still ends at the final check, but the fields keep what the passes wrote.
TEST(AllgemeinRahmen, StumpferBetaZwischenDreiSeitenAusDemArkuskosinus)
{
    TestKontext k;
    k.setze("3", "7", "5", "", "", "-5");
    BerechneAllgemeinesDreieck(k);

    EXPECT_EQ(k.bericht.text(),
              U("Fehler: Kein gültiges Dreieck mit den angegebenen Werten möglich. Überprüfen Sie "
                "die Eingaben.\n"));
    // Beta comes from arccos((9 + 25 − 49) / 30) = arccos(−0.5) = 120, and alpha ≈ 21.7868 also
    // stays written, although the run ends in the final error.
    EXPECT_NEAR(Val(k.felder[3]), 21.7868, 1e-4);
    EXPECT_NEAR(Val(k.felder[4]), 120, 1e-9);
}

// Three sides of which b equals c and alpha so small that its cosine is 1:
// a comes out as 0, is never written and is tried again in every pass.
TEST(AllgemeinRahmen, SeiteNullWirdNichtZurueckgeschrieben)
{
    // a = √(4 + 4 − 8·cos(1e-9°)) evaluates to 0 in double precision, because the cosine of so
    // small an angle rounds to 1.
    TestKontext k;
    k.setze("", "2", "2", "1e-9", "", "");
    BerechneAllgemeinesDreieck(k);
    // The field stays empty rather than showing 0.
    EXPECT_EQ(k.felder[0], QString());
    EXPECT_EQ(k.bericht.text(),
              U("Fehler: Kein gültiges Dreieck mit den angegebenen Werten möglich. Überprüfen Sie "
                "die Eingaben.\n"));
}

} // namespace
