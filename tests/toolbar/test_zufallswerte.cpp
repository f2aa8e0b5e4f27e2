/*
 * Tests FülleZufälligeDreieckswerte, which writes a random triangle problem into a TestKontext
 * from a Zufallsquelle. The parameterised cases feed fixed draws through Skript and check all six
 * fields afterwards, a, b, c, alpha, beta and gamma, and that every scripted draw was taken. The
 * angle units are set on the context first, and the expected text shows the angles written in
 * those units. A last test runs the platform generator Rnd 300 times on fresh contexts and checks
 * the bounds of what a general fill writes.
 */
#include "toolbar/zufallswerte.h"
#include "core/textnum.h"
#include "solver/kontext_fixture.h"
#include "test_support.h"

#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Hands out the given draws in order; running out is a fault of the test.
struct Skript {
    // Returned in order; genommen counts how many were taken, so a case can require that all of
    // them were used.
    std::vector<double> draws;
    std::size_t genommen = 0;
    Zufallsquelle quelle()
    {
        return [this] {
            if (genommen >= draws.size()) {
                // After reporting, 0.0 is returned so the fill still finishes and the other checks
                // run.
                ADD_FAILURE() << "more draws than scripted";
                return 0.0;
            }
            return draws[genommen++];
        };
    }
};

struct Fall {
    const char* name;
    bool rechtwinklig;
    std::vector<double> draws;
    // Units of alpha, beta, gamma.
    std::array<const char*, 3> einheiten;
    // a, b, c, alpha, beta, gamma afterwards; every field starts as "x".
    std::array<const char*, 6> erwartet;
};

// Every right-angled case writes gamma as a right angle in gamma's unit, "90" in Grad, "100" in
// Gon and "1.570796326795" in Radiant, after three draws; the second case spends eight draws on
// three values, the extra draws going to quantities that came up again.
const Fall Fälle[] = {
    {"three sides at their smallest", false, {0.0, 0.2, 0.4, 0.0, 0.0, 0.0}, {"Grad", "Grad", "Grad"},
     {"50", "50", "50", "x", "x", "x"}},
    {"repeated quantities are drawn again", false, {0.0, 0.0, 0.6, 0.0, 0.8, 0.9999, 0.0, 0.5},
     {"Grad", "Grad", "Grad"}, {"299", "x", "x", "10", "40", "x"}},
    // Drawn beta, c, alpha: the values follow in that order.
    {"angles in the popup's unit, values in drawing order", false, {0.8, 0.4, 0.6, 0.0, 0.5, 0.9},
     {"Radiant", "Gon", "Grad"}, {"x", "x", "175", "1.11701072127644", "11.1111111111111", "x"}},
    {"right-angled with the acute angles", true, {0.2, 0.0, 0.0}, {"Grad", "Grad", "Grad"},
     {"40", "x", "x", "27", "63", "90"}},
    {"right-angled with both legs", true, {0.5, 0.0, 0.0}, {"Grad", "Grad", "Grad"},
     {"40", "18", "x", "x", "x", "90"}},
    {"right-angled legs at their largest", true, {0.99, 0.9999999, 0.9999999}, {"Grad", "Grad", "Gon"},
     {"99", "70", "x", "x", "x", "100"}},
    {"right-angled in radians", true, {0.0, 0.5, 0.5}, {"Radiant", "Grad", "Radiant"},
     {"70", "x", "x", "0.628318530718", "54", "1.570796326795"}},
};

// Lets GoogleTest print a case by its name in failure messages instead of dumping the struct's
// bytes.
void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}

class Zufallswerte : public ::testing::TestWithParam<Fall> {};

TEST_P(Zufallswerte, WritesTheScriptedProblem)
{
    const Fall& fall = GetParam();
    TestKontext k;
    // Every field starts as "x", so a field the fill leaves alone reads "x" in the expected table.
    k.setze("x", "x", "x", "x", "x", "x");
    k.istRechtwinklig = fall.rechtwinklig;
    for (int i = 0; i < 3; ++i)
        k.einheiten[3 + i] = QString::fromUtf8(fall.einheiten[i]);
    Skript skript{fall.draws};
    FülleZufälligeDreieckswerte(k, skript.quelle());
    // Each scripted draw must be used, none left over.
    EXPECT_EQ(skript.genommen, fall.draws.size());
    for (const Feld f : AlleFelder)
        EXPECT_EQ(k.text(f), QString::fromUtf8(fall.erwartet[std::size_t(f)])) << int(f);
}

INSTANTIATE_TEST_SUITE_P(Fälle, Zufallswerte, ::testing::ValuesIn(Fälle),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// The platform generator: every general fill is a problem of three values
// with a side among them and angles below 70 degrees.
TEST(ZufallswerteRnd, GeneralFillsFromTheGeneratorKeepTheirBounds)
{
    for (int i = 0; i < 300; ++i) {
        TestKontext k;
        FülleZufälligeDreieckswerte(k, Rnd);
        int geschrieben = 0;
        bool seite = false;
        for (const Feld f : AlleFelder) {
            if (k.text(f).isEmpty())
                continue;
            ++geschrieben;
            const double v = Val(k.text(f));
            // The sides come first in Feld, so every field up to SeiteC is a side.
            if (f <= Feld::SeiteC) {
                seite = true;
                EXPECT_GE(v, 50);
                EXPECT_LE(v, 299);
                EXPECT_EQ(v, std::floor(v));
            } else {
                EXPECT_NE(f, Feld::Gamma);
                // The small tolerance lets an angle written at the lower bound of 10 pass even if
                // its text reads back a hair below it.
                EXPECT_GE(v, 10 - 1e-9);
                EXPECT_LT(v, 70);
            }
        }
        // Exactly three values written, at least one of them a side.
        EXPECT_EQ(geschrieben, 3);
        EXPECT_TRUE(seite);
    }
}

} // namespace
