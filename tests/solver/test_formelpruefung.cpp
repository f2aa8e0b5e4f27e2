// The formula cross-check on field texts as the solvers leave them.
#include "kontext_fixture.h"
#include "solver/formelpruefung.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace {

// Builds the expected failure text: the field that takes part in the most failed relations, its
// count and a hint, each part ending in a line break.
QString Meldung(const char* feld, int anzahl)
{
    return QString::fromUtf8("Es wurden Unstimmigkeiten festgestellt.\n"
                             "Das Eingabefeld '")
         + QString::fromLatin1(feld)
         + QString::fromUtf8("' ist am häufigsten an fehlerhaften Berechnungen beteiligt (")
         + QString::number(anzahl)
         + QString::fromUtf8(" Vorkommnisse).\n"
                             "Hinweis: Leeren Sie am besten alle Eingabefelder und geben Sie nur "
                             "die benötigten Werte erneut ein, um eine korrekte Berechnung "
                             "sicherzustellen.\n");
}

// One cross-check case: six field texts, the three angle units and the verdict.
struct Fall {
    const char* name;
    std::array<const char*, 6> felder;
    std::array<const char*, 3> einheiten;
    // nullptr: the triangle passes; otherwise the field the message names.
    const char* feld;
    // How many failed relations the named field takes part in.
    int anzahl;
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

constexpr std::array<const char*, 3> Grad = {"Grad", "Grad", "Grad"};

class FormelpruefungFall : public ::testing::TestWithParam<Fall> {};

// The check must return true exactly when no field is named, replace the derivation only on
// failure, and never change a field text.
TEST_P(FormelpruefungFall, UrteilUndMeldung)
{
    const Fall& f = GetParam();
    TestKontext k;
    for (std::size_t i = 0; i < 6; ++i)
        k.felder[i] = QString::fromUtf8(f.felder[i]);
    for (std::size_t i = 0; i < 3; ++i)
        k.einheiten[3 + i] = QString::fromUtf8(f.einheiten[i]);
    // A copy of the fields before the check, to show afterwards that the check writes none of them
    // back.
    const auto felderVorher = k.felder;
    // A preset derivation shows that a pass leaves the text as it was, while a failure replaces it
    // with the message alone.
    k.bericht.setText(QStringLiteral("Rechenweg\n"));

    const bool ok = ValidiereAlleFormeln(k, k.pi());

    EXPECT_EQ(ok, f.feld == nullptr);
    EXPECT_EQ(k.bericht.text(), f.feld ? Meldung(f.feld, f.anzahl) : QStringLiteral("Rechenweg\n"));
    EXPECT_EQ(k.felder, felderVorher);
}

// Sides of 0, below 0 or made of letters leave the rounded 3-4-5 triangle passing, so the
// relations that would use them add no failure. Rounding 36.8699 barely moves a side of 3000, but
// at 300000 the same error exceeds the absolute tolerance. The relation_19 and relation_20 cases
// push alpha off by about 0.01 in opposite directions, and each breaks one relation.
const Fall fälle[] = {
    // The arcsine argument of relation 19 lies just above 1: not a number, passes.
    {"right_triangle_rounded", {"3", "4", "5", "36.8699", "53.1301", "90"}, Grad, nullptr, 0},
    {"all_empty", {"", "", "", "", "", ""}, Grad, nullptr, 0},
    {"no_numbers", {"x", "y", "z", "a", "b", "c"}, Grad, nullptr, 0},
    {"sides_only_no_triangle", {"1", "1", "5", "", "", ""}, Grad, nullptr, 0},
    {"angles_only_consistent", {"", "", "", "40", "50", "90"}, Grad, nullptr, 0},
    // Ties at 3: the first key in the order of the counts.
    {"angles_only_sum_200", {"", "", "", "40", "50", "100"}, Grad, "alpha", 3},
    // Obtuse triangles pass their arcsine relations through the supplement.
    {"obtuse_gamma", {"2", "3", "4", "28.95502", "46.56746", "104.4775"}, Grad, nullptr, 0},
    {"obtuse_alpha", {"6", "3", "4", "117.2796", "26.3843", "36.3361"}, Grad, nullptr, 0},
    {"obtuse_gamma_arcsine_only", {"2", "", "4", "28.95502", "", "104.4775"}, Grad, nullptr, 0},
    // Fifteen failures; b takes part in twelve.
    {"overdetermined_inconsistent", {"3", "4", "5", "40", "50", "90"}, Grad, "b", 12},
    {"side_zero_skipped", {"0", "4", "5", "36.8699", "53.1301", "90"}, Grad, nullptr, 0},
    {"side_negative_skipped", {"-3", "4", "5", "36.8699", "53.1301", "90"}, Grad, nullptr, 0},
    {"side_letters_skipped", {"abc", "4", "5", "36.8699", "53.1301", "90"}, Grad, nullptr, 0},
    {"all_gon", {"3", "4", "5", "40.96655", "59.03345", "100"}, {"Gon", "Gon", "Gon"}, nullptr, 0},
    {"mixed_units", {"3", "4", "5", "0.6435011", "53.1301", "100"}, {"Radiant", "Grad", "Gon"},
     nullptr, 0},
    {"unknown_unit_reads_zero", {"3", "4", "5", "40", "50", "90"}, {"Fuss", "Fuss", "Fuss"},
     nullptr, 0},
    // The tolerance is absolute: rounded angles move large sides too far.
    {"scaled_1e5", {"300000", "400000", "500000", "36.8699", "53.1301", "90"}, Grad, "a", 6},
    {"scaled_1e3", {"3000", "4000", "5000", "36.8699", "53.1301", "90"}, Grad, nullptr, 0},
    // Single failures leave four keys tied at 1.
    {"relation_19_alone", {"3", "4", "5", "36.86", "53.14", "90"}, Grad, "a", 1},
    {"relation_20_alone", {"3", "4", "5", "36.88", "53.12", "90"}, Grad, "b", 1},
    {"within_tolerance", {"3", "4", "5", "36.87", "53.13", "90"}, Grad, nullptr, 0},
};

// Names each instance after the case's name field.
INSTANTIATE_TEST_SUITE_P(Dreiecke, FormelpruefungFall, ::testing::ValuesIn(fälle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

TEST(Fehlerzahl, ErhoehtJedenSchluesselDerReiheNach)
{
    // ZähleFehler adds one to each listed key in list order; a key listed twice counts twice, an
    // empty list changes nothing, and the counter keeps its keys in inserted order.
    struct {
        QStringList schlüssel;
        std::array<qint64, 6> erwartet;
    } const fälle[] = {
        {{"a", "b", "alpha", "beta"}, {1, 1, 0, 1, 1, 0}},
        {{"a", "a"}, {2, 0, 0, 0, 0, 0}},
        {{}, {0, 0, 0, 0, 0, 0}},
    };
    const QStringList alle = {"a", "b", "c", "alpha", "beta", "gamma"};
    for (const auto& f : fälle) {
        Fehlerzahlen zahlen;
        for (const QString& key : alle)
            zahlen.setzeWert(key, QVariant::fromValue<qint64>(0));
        ZähleFehler(&zahlen, &f.schlüssel);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(zahlen.wert(alle[qsizetype(i)]).toLongLong(), f.erwartet[i])
                << f.schlüssel.join(',').toStdString() << " key " << i;
        EXPECT_EQ(zahlen.schlüssel(), alle);
    }
}

TEST(Fehlerzahl, OhneSchluesselAendertNichts)
{
    // A null counter with a null or empty key list has nothing to count and throws nothing.
    EXPECT_NO_THROW(ZähleFehler(nullptr, nullptr));
    const QStringList leer;
    EXPECT_NO_THROW(ZähleFehler(nullptr, &leer));
}

TEST(Fehlerzahl, OhneZaehlerScheitertAmErstenSchluessel)
{
    const QStringList schlüssel = {"a"};
    // With a key to count, a null counter throws std::invalid_argument.
    EXPECT_THROW(ZähleFehler(nullptr, &schlüssel), std::invalid_argument);
}

TEST(Fehlerzahl, FehlerBeimDrittenSchluesselLaesstDieErstenErhoeht)
{
    Fehlerzahlen zahlen;
    for (const char* key : {"a", "b", "c"})
        zahlen.setzeWert(QString::fromLatin1(key), QVariant::fromValue<qint64>(0));
    // Keys before the missing one are already counted when std::out_of_range is thrown; c, listed
    // after it, stays 0.
    const QStringList schlüssel = {"a", "b", "fehlt", "c"};

    EXPECT_THROW(ZähleFehler(&zahlen, &schlüssel), std::out_of_range);
    EXPECT_EQ(zahlen.wert("a").toLongLong(), 1);
    EXPECT_EQ(zahlen.wert("b").toLongLong(), 1);
    EXPECT_EQ(zahlen.wert("c").toLongLong(), 0);
}

TEST(Fehlerzahl, ZaehlerAlsGleitkommazahlWirdGanzzahl)
{
    Fehlerzahlen zahlen;
    // A counter stored as the double 2.0 comes back as the 64-bit integer 3, so counting also
    // converts the stored type.
    zahlen.setzeWert("a", QVariant(2.0));
    const QStringList schlüssel = {"a"};
    ZähleFehler(&zahlen, &schlüssel);
    EXPECT_EQ(zahlen.wert("a").typeId(), QMetaType::LongLong);
    EXPECT_EQ(zahlen.wert("a").toLongLong(), 3);
}

} // namespace
