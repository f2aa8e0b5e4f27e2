/*
 * Tests BerechneRechtwinkligesDreieck, the right-angled triangle solver, through a TestKontext
 * that holds the field texts, angle units, digit count, cross-check, report text and the counters
 * durchläufe and erfolge. Each test builds a context with gamma fixed at "90" and sometimes swaps
 * the cross-check for one that always passes. It then calls the solver once or twice and compares
 * the report, the field texts, the counters and the remembered inputs in vorherige. Two
 * parameterised suites cover the written solution path and the angle-sum check. Plain tests cover
 * degree-minute-second input, the early return on unchanged input, the side check and the final
 * rejections.
 */
#include "core/textnum.h"
#include "solver/kontext_fixture.h"
#include "solver/rechtwinkliges_dreieck.h"
#include "test_support.h"
#include "units/winkeleinheiten.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Unit name for decimal degrees, used as alpha's unit in most cases; the reports print it after
// each angle.
const QString Grad = QStringLiteral("Grad");

// The window in right-angled mode: gamma's field holds Str(90) in "Grad".
TestKontext rechtwinklig(const QString& a, const QString& b, const QString& c, const QString& alpha,
                         const QString& beta)
{
    // The returned context is copied by each test and changed there (units, digits, cross-check)
    // before the solver runs.
    TestKontext k;
    k.istRechtwinklig = true;
    // setze takes the six field texts in the order a, b, c, alpha, beta, gamma, so gamma always
    // starts as the text "90".
    k.setze(a, b, c, alpha, beta, QStringLiteral("90"));
    return k;
}

// For reports whose values the cross-check rejects: the solver's own output
// is what these cases show.
bool bestanden(TestKontext&)
{
    // The context parameter is unused; it exists only so the function fits k.prüfung, which takes
    // a TestKontext& and returns bool, as the lambda further down shows.
    return true;
}

// Builds the report prefix the solver writes before its results, for example kopf("  • Kathete 1,
// Seite a = 3\n") gives the Gegeben heading, that line, the fixed gamma line, a blank line and the
// Gesucht heading.
QString kopf(const QString& gegeben)
{
    return QStringLiteral("Gegeben:\n") + gegeben
        + QStringLiteral("  • Winkel Gamma = 90 Grad\n\nGesucht:\n");
}

// Final message when the passes end without a complete triangle; tests compare the whole report
// against it, so no other line may remain.
const QString KeinDreieck = QStringLiteral(
    "Fehler: Kein gültiges Dreieck mit den angegebenen Werten möglich. Überprüfen Sie die Eingaben.\n");
// Message when three given sides fail the right-angle side check; the report then holds only this
// line.
const QString KeinRechtwinkligesDreieck =
    QStringLiteral("Fehler: Die angegebenen Seiten bilden kein rechtwinkliges Dreieck.\n");

// One case of the solution-path suite: the inputs, the expected report and the expected field
// texts and pass count afterwards.
struct Fall {
    const char* name;
    QString a, b, c, alpha, einheitAlpha, beta;
    // Digits shown in the report; the field texts keep full precision either way, as SechsStellen
    // shows with 3.999985 in the report but 3.99998511322657 in field b.
    int stellen;
    // When set, the cross-check is replaced by bestanden so values it would reject still reach the
    // fields.
    bool prüfungÜbergehen;
    QString rechenweg;
    // Field texts afterwards: a, b, c, alpha, beta.
    QString fa, fb, fc, falpha, fbeta;
    // Expected passes: 2 when the first pass only finds the angles and the hypotenuse follows in
    // the second, 1 otherwise.
    int durchläufe;
};

// gtest calls this to print a failing parameter, so only the case name is shown instead of the raw
// struct bytes.
void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}

class RechtwinkligRechenweg : public testing::TestWithParam<Fall> {};

TEST_P(RechtwinkligRechenweg, ErgänztDasDreieckMitSeinemRechenweg)
{
    const Fall& f = GetParam();
    TestKontext k = rechtwinklig(f.a, f.b, f.c, f.alpha, f.beta);
    // Only alpha's unit varies; beta keeps Grad, which the Gon case shows by converting beta 30
    // into 33.3333 Gon.
    k.einheiten[std::size_t(Feld::Alpha)] = f.einheitAlpha;
    k.stellen = f.stellen;
    if (f.prüfungÜbergehen)
        k.prüfung = bestanden;

    // A single call runs all passes and writes fields and report.
    BerechneRechtwinkligesDreieck(k);

    EXPECT_EQ(k.bericht.text(), f.rechenweg);
    EXPECT_EQ(k.text(Feld::SeiteA), f.fa);
    EXPECT_EQ(k.text(Feld::SeiteB), f.fb);
    EXPECT_EQ(k.text(Feld::SeiteC), f.fc);
    EXPECT_EQ(k.text(Feld::Alpha), f.falpha);
    EXPECT_EQ(k.text(Feld::Beta), f.fbeta);
    // The solver never rewrites gamma's text, whatever angles it finds.
    EXPECT_EQ(k.text(Feld::Gamma), QStringLiteral("90"));
    EXPECT_EQ(k.durchläufe, f.durchläufe);
    // erfolge counts completed triangles; one call that succeeds raises it to exactly 1.
    EXPECT_EQ(k.erfolge, 1);
    // The remembered inputs are the numbers the fields were left with.
    for (Feld feld : AlleFelder)
        EXPECT_EQ(k.vorherige[std::size_t(feld)], Val(k.text(feld)));
}

// The name lambda turns each Fall::name into the test name suffix; gtest accepts only letters,
// digits and underscores there, so the names spell umlauts as ae and ue.
INSTANTIATE_TEST_SUITE_P(
    Fälle, RechtwinkligRechenweg,
    testing::Values(
        // Both legs: the angles by arctangent in pass 1, the hypotenuse in pass 2.
        Fall{"Katheten", "3", "4", "", "", Grad, "", 4, false,
             kopf(QStringLiteral("  • Kathete 1, Seite a = 3\n  • Kathete 2, Seite b = 4\n"))
                 + QStringLiteral("  • Winkel Alpha = Atan(a / b) = 36.8699 Grad\n"
                                  "  • Winkel Beta = Atan(b / a) = 53.1301 Grad\n"
                                  "  • Hypotenuse, Seite c = a / Sin(α) = 5\n"),
             "3", "4", "5", "36.8698976458416", "53.1301023541525", 2},
        Fall{"KatheteUndHypotenuse", "3", "", "5", "", Grad, "", 4, false,
             kopf(QStringLiteral("  • Kathete 1, Seite a = 3\n  • Hypotenuse, Seite c = 5\n"))
                 + QStringLiteral("  • Kathete 2, Seite b = √(c² - a²) = 4\n"
                                  "  • Winkel Alpha = Asin(a / c) = 36.8699 Grad\n"
                                  "  • Winkel Alpha = Acos(b / c) = 36.8699 Grad\n"
                                  "  • Winkel Alpha = Atan(a / b) = 36.8699 Grad\n"
                                  "  • Winkel Beta = Asin(b / c) = 53.1301 Grad\n"
                                  "  • Winkel Beta = Acos(a / c) = 53.1301 Grad\n"
                                  "  • Winkel Beta = Atan(b / a) = 53.1301 Grad\n"),
             "3", "4", "5", "36.8698976458416", "53.1301023541525", 1},
        Fall{"KatheteUndGegenwinkel", "3", "", "", "36.87", Grad, "", 4, false,
             kopf(QStringLiteral("  • Kathete 1, Seite a = 3\n  • Winkel Alpha = 36.87 Grad\n"))
                 + QStringLiteral("  • Winkel Beta = 180 - (α + γ) = 180 - (36.87 + 90) = 53.13 Grad\n"
                                  "  • Kathete 2, Seite b = a / Tan(α) = 4\n"
                                  "  • Hypotenuse, Seite c = a / Sin(α) = 5\n"),
             "3", "3.99998511322657", "4.99998809058923", "36.87", "53.13", 1},
        Fall{"SechsStellen", "3", "", "", "36.87", Grad, "", 6, false,
             kopf(QStringLiteral("  • Kathete 1, Seite a = 3\n  • Winkel Alpha = 36.87 Grad\n"))
                 + QStringLiteral("  • Winkel Beta = 180 - (α + γ) = 180 - (36.87 + 90) = 53.13 Grad\n"
                                  "  • Kathete 2, Seite b = a / Tan(α) = 3.999985\n"
                                  "  • Hypotenuse, Seite c = a / Sin(α) = 4.999988\n"),
             "3", "3.99998511322657", "4.99998809058923", "36.87", "53.13", 1},
        // Leg b gets three lines; the formula with Cos(γ) between them stays silent.
        Fall{"HypotenuseUndWinkel", "", "", "5", "36.87", Grad, "", 4, false,
             kopf(QStringLiteral("  • Hypotenuse, Seite c = 5\n  • Winkel Alpha = 36.87 Grad\n"))
                 + QStringLiteral("  • Winkel Beta = 180 - (α + γ) = 180 - (36.87 + 90) = 53.13 Grad\n"
                                  "  • Kathete 1, Seite a = c * Sin(α) = 3\n"
                                  "  • Kathete 2, Seite b = c * Cos(α) = 4\n"
                                  "  • Kathete 2, Seite b = a / Tan(α) = 4\n"
                                  "  • Kathete 2, Seite b = √(c² - a²) = 4\n"),
             "3.00000714566348", "3.99999464074242", "5", "36.87", "53.13", 1},
        Fall{"DreiSeiten", "3", "4", "5", "", Grad, "", 4, false,
             kopf(QStringLiteral("  • Kathete 1, Seite a = 3\n  • Kathete 2, Seite b = 4\n"
                                 "  • Hypotenuse, Seite c = 5\n"))
                 + QStringLiteral("  • Winkel Alpha = Asin(a / c) = 36.8699 Grad\n"
                                  "  • Winkel Alpha = Acos(b / c) = 36.8699 Grad\n"
                                  "  • Winkel Alpha = Atan(a / b) = 36.8699 Grad\n"
                                  "  • Winkel Beta = Asin(b / c) = 53.1301 Grad\n"
                                  "  • Winkel Beta = Acos(a / c) = 53.1301 Grad\n"
                                  "  • Winkel Beta = Atan(b / a) = 53.1301 Grad\n"),
             "3", "4", "5", "36.8698976458416", "53.1301023541525", 1},
        // The complementary angle in alpha's unit, with beta and gamma converted into it.
        Fall{"KomplementaerGrad", "3", "", "", "", Grad, "30", 4, false,
             kopf(QStringLiteral("  • Kathete 1, Seite a = 3\n  • Winkel Beta = 30 Grad\n"))
                 + QStringLiteral("  • Winkel Alpha = 180 - (β + γ) = 180 - (30 + 90) = 60 Grad\n"
                                  "  • Kathete 2, Seite b = a / Tan(α) = 1.7321\n"
                                  "  • Hypotenuse, Seite c = a / Sin(α) = 3.4641\n"),
             "3", "1.7320508075686", "3.46410161513762", "60", "30", 1},
        Fall{"KomplementaerGon", "3", "", "", "", QStringLiteral("Gon"), "30", 4, false,
             kopf(QStringLiteral("  • Kathete 1, Seite a = 3\n  • Winkel Beta = 30 Grad\n"))
                 + QStringLiteral(
                     "  • Winkel Alpha = 200 - (β + γ) = 200 - (33.3333 + 100) = 66.6667 Gon\n"
                     "  • Kathete 2, Seite b = a / Tan(α) = 1.7321\n"
                     "  • Hypotenuse, Seite c = a / Sin(α) = 3.4641\n"),
             "3", "1.7320508075686", "3.46410161513762", "66.6666666666667", "30", 1},
        Fall{"KomplementaerUmdrehung", "3", "", "", "", QStringLiteral("Umdrehung"), "30", 4, false,
             kopf(QStringLiteral("  • Kathete 1, Seite a = 3\n  • Winkel Beta = 30 Grad\n"))
                 + QStringLiteral("  • Winkel Alpha = 0.5 - (β + γ) = 0.5 - (0.0833 + 0.25) = 0.1667 "
                                  "Umdrehung\n"
                                  "  • Kathete 2, Seite b = a / Tan(α) = 1.7321\n"
                                  "  • Hypotenuse, Seite c = a / Sin(α) = 3.4641\n"),
             "3", "1.7320508075686", "3.46410161513762", "0.166666666666667", "30", 1},
        Fall{"KomplementaerNatoMil", "3", "", "", "", QStringLiteral("NATO Mil"), "30", 4, false,
             kopf(QStringLiteral("  • Kathete 1, Seite a = 3\n  • Winkel Beta = 30 Grad\n"))
                 + QStringLiteral("  • Winkel Alpha = 3200 - (β + γ) = 3200 - (533.3333 + 1'600) = "
                                  "1'066.6667 NATO Mil\n"
                                  "  • Kathete 2, Seite b = a / Tan(α) = 1.7321\n"
                                  "  • Hypotenuse, Seite c = a / Sin(α) = 3.4641\n"),
             "3", "1.7320508075686", "3.46410161513762", "1066.66666666667", "30", 1},
        Fall{"KomplementaerBeta", "3", "", "", "30", Grad, "", 4, false,
             kopf(QStringLiteral("  • Kathete 1, Seite a = 3\n  • Winkel Alpha = 30 Grad\n"))
                 + QStringLiteral("  • Winkel Beta = 180 - (α + γ) = 180 - (30 + 90) = 60 Grad\n"
                                  "  • Kathete 2, Seite b = a / Tan(α) = 5.1962\n"
                                  "  • Hypotenuse, Seite c = a / Sin(α) = 6\n"),
             "3", "5.19615242270622", "5.99999999999964", "30", "60", 1},
        // a slightly longer than c: the ratio errors are plain lines among the others.
        Fall{"Verhaeltnisfehler", "5.001", "0.1", "5", "", Grad, "", 4, true,
             kopf(QStringLiteral("  • Kathete 1, Seite a = 5.001\n  • Kathete 2, Seite b = 0.1\n"
                                 "  • Hypotenuse, Seite c = 5\n"))
                 + QStringLiteral("Fehler: Ungültiges Verhältnis von a/c für Asin().\n"
                                  "  • Winkel Alpha = Acos(b / c) = 88.854 Grad\n"
                                  "  • Winkel Alpha = Atan(a / b) = 88.8545 Grad\n"
                                  "  • Winkel Beta = Asin(b / c) = 1.146 Grad\n"
                                  "Fehler: Ungültiges Verhältnis von a/c für Acos().\n"
                                  "  • Winkel Beta = Atan(b / a) = 1.1455 Grad\n"),
             "5.001", "0.1", "5", "88.8544662075097", "1.14553379248439", 1},
        // b slightly longer than c: the b/c ratios fail, the a/c ones hold.
        Fall{"VerhaeltnisfehlerB", "0.1", "5.001", "5", "", Grad, "", 4, true,
             kopf(QStringLiteral("  • Kathete 1, Seite a = 0.1\n  • Kathete 2, Seite b = 5.001\n"
                                 "  • Hypotenuse, Seite c = 5\n"))
                 + QStringLiteral("  • Winkel Alpha = Asin(a / c) = 1.146 Grad\n"
                                  "Fehler: Ungültiges Verhältnis von b/c für Acos().\n"
                                  "  • Winkel Alpha = Atan(a / b) = 1.1455 Grad\n"
                                  "Fehler: Ungültiges Verhältnis von b/c für Asin().\n"
                                  "  • Winkel Beta = Acos(a / c) = 88.854 Grad\n"
                                  "  • Winkel Beta = Atan(b / a) = 88.8545 Grad\n"),
             "0.1", "5.001", "5", "1.14553379248439", "88.8544662075097", 1},
        // A ratio of exactly 1 is in range: Acos(1) writes and prints 0.
        Fall{"VerhaeltnisEins", "0.1", "5", "5", "", Grad, "", 4, true,
             kopf(QStringLiteral("  • Kathete 1, Seite a = 0.1\n  • Kathete 2, Seite b = 5\n"
                                 "  • Hypotenuse, Seite c = 5\n"))
                 + QStringLiteral("  • Winkel Alpha = Asin(a / c) = 1.146 Grad\n"
                                  "  • Winkel Alpha = Acos(b / c) = 0 Grad\n"
                                  "  • Winkel Alpha = Atan(a / b) = 1.1458 Grad\n"
                                  "  • Winkel Beta = Asin(b / c) = 90 Grad\n"
                                  "  • Winkel Beta = Acos(a / c) = 88.854 Grad\n"
                                  "  • Winkel Beta = Atan(b / a) = 88.8542 Grad\n"),
             "0.1", "5", "5", "1.14576283817503", "88.8542371618191", 1},
        // The formula with Tan(γ) leaves a tiny negative a; Pythagoras writes it.
        Fall{"KatheteBUndHypotenuse", "", "4", "5", "", Grad, "", 4, false,
             kopf(QStringLiteral("  • Kathete 2, Seite b = 4\n  • Hypotenuse, Seite c = 5\n"))
                 + QStringLiteral("  • Kathete 1, Seite a = √(c² - b²) = 3\n"
                                  "  • Winkel Alpha = Asin(a / c) = 36.8699 Grad\n"
                                  "  • Winkel Alpha = Acos(b / c) = 36.8699 Grad\n"
                                  "  • Winkel Alpha = Atan(a / b) = 36.8699 Grad\n"
                                  "  • Winkel Beta = Asin(b / c) = 53.1301 Grad\n"
                                  "  • Winkel Beta = Acos(a / c) = 53.1301 Grad\n"
                                  "  • Winkel Beta = Atan(b / a) = 53.1301 Grad\n"),
             "3", "4", "5", "36.8698976458416", "53.1301023541525", 1},
        Fall{"KatheteBUndGegenueberliegenderWinkel", "", "4", "", "36.87", Grad, "", 4, false,
             kopf(QStringLiteral("  • Kathete 2, Seite b = 4\n  • Winkel Alpha = 36.87 Grad\n"))
                 + QStringLiteral("  • Winkel Beta = 180 - (α + γ) = 180 - (36.87 + 90) = 53.13 Grad\n"
                                  "  • Kathete 1, Seite a = b * Tan(α) = 3\n"
                                  "  • Hypotenuse, Seite c = a / Sin(α) = 5\n"),
             "3.00001116512163", "4", "5.00000669908096", "36.87", "53.13", 1},
        // a longer than c: leg b from alpha twice, then the warning.
        Fall{"HypotenuseKuerzerAlsA", "5", "", "4", "", Grad, "30", 4, true,
             kopf(QStringLiteral("  • Kathete 1, Seite a = 5\n  • Hypotenuse, Seite c = 4\n"
                                 "  • Winkel Beta = 30 Grad\n"))
                 + QStringLiteral("  • Winkel Alpha = 180 - (β + γ) = 180 - (30 + 90) = 60 Grad\n"
                                  "  • Kathete 2, Seite b = c * Cos(α) = 2\n"
                                  "  • Kathete 2, Seite b = a / Tan(α) = 2.8868\n"
                                  "Warnung: c muss grösser oder gleich a sein, um b zu berechnen.\n"),
             "5", "2.88675134594767", "4", "60", "30", 1},
        // b longer than c: both leg a formulas with alpha write, then the warning.
        Fall{"KatheteLaengerAlsHypotenuse", "", "5", "4", "30", Grad, "", 4, true,
             kopf(QStringLiteral("  • Kathete 2, Seite b = 5\n  • Hypotenuse, Seite c = 4\n"
                                 "  • Winkel Alpha = 30 Grad\n"))
                 + QStringLiteral("  • Winkel Beta = 180 - (α + γ) = 180 - (30 + 90) = 60 Grad\n"
                                  "  • Kathete 1, Seite a = b * Tan(α) = 2.8868\n"
                                  "  • Kathete 1, Seite a = c * Sin(α) = 2\n"
                                  "Warnung: c muss grösser oder gleich b sein, um a zu berechnen.\n"),
             "2.00000000000012", "5", "4", "30", "60", 1}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// Degree-minute text in alpha is converted first, and its conversion log comes before the triangle
// report.
TEST(RechtwinkligRechenweg, GradMinutenSekundenStehenVorDemBericht)
{
    // "30°15'" is 30 + 15/60 = 30.25 degrees.
    TestKontext k = rechtwinklig("3", "", "", QStringLiteral("30°15'"), "");

    BerechneRechtwinkligesDreieck(k);

    // The converted decimal value replaces the degree-minute text in the field.
    EXPECT_EQ(k.text(Feld::Alpha), QStringLiteral("30.25"));
    const QString text = k.bericht.text();
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "Umrechnung des Winkels Alpha von Grad, Minuten und Sekunden in Dezimalgrad:\n")))
        << text.toStdString();
    // ASSERT rather than EXPECT: with no Gegeben heading after position 0, the left and mid checks
    // below would compare meaningless substrings.
    const qsizetype bericht = text.indexOf(QStringLiteral("Gegeben:"));
    ASSERT_GT(bericht, 0);
    // Since alpha's unit is already Grad, the log ends with the no-conversion line and a blank
    // line.
    EXPECT_TRUE(text.left(bericht).endsWith(
        QStringLiteral("  • Umrechnung in Grad: Kein Umrechnen erforderlich, Dezimalgrad = 30.25\n\n")));
    // From the heading on, the report is the ordinary one for a = 3 and alpha = 30.25, with beta
    // 180 - 120.25 = 59.75.
    EXPECT_EQ(text.mid(bericht),
              kopf(QStringLiteral("  • Kathete 1, Seite a = 3\n  • Winkel Alpha = 30.25 Grad\n"))
                  + QStringLiteral(
                      "  • Winkel Beta = 180 - (α + γ) = 180 - (30.25 + 90) = 59.75 Grad\n"
                      "  • Kathete 2, Seite b = a / Tan(α) = 5.1442\n"
                      "  • Hypotenuse, Seite c = a / Sin(α) = 5.9551\n"));
}

// The complementary angle is Pi minus the other angle, then minus gamma:
// subtracting their sum instead changes the last digits written.
TEST(RechtwinkligRechenweg, KomplementärwinkelSubtrahiertNacheinander)
{
    // Expected texts carry the rounding of two successive subtractions, for example beta 88 gives
    // alpha 1.99999999999999 rather than 2.
    const struct {
        QString alpha, beta, erwartet;
    } fälle[] = {
        {"", "88", "1.99999999999999"},
        {"", "89.5", "0.499999999999974"},
        {"88", "", "1.99999999999999"},
    };
    // Each row leaves exactly one angle empty; the solver fills it from the other.
    for (const auto& f : fälle) {
        TestKontext k = rechtwinklig("3", "", "", f.alpha, f.beta);
        // The off-by-rounding values are kept by skipping the cross-check.
        k.prüfung = bestanden;

        BerechneRechtwinkligesDreieck(k);

        // The angle to read is whichever one the row left empty.
        const Feld ziel = f.alpha.isEmpty() ? Feld::Alpha : Feld::Beta;
        EXPECT_EQ(k.text(ziel), f.erwartet) << (f.alpha + "|" + f.beta).toStdString();
    }
}

// Both angles as degrees-minutes-seconds: alpha's log first, then beta's.
TEST(RechtwinkligRechenweg, GradMinutenSekundenBeiderWinkelInDerReihenfolge)
{
    // 30°15' plus 59°45' is 30.25 + 59.75 + 90 = 180, so the sum check passes and both conversions
    // are logged.
    TestKontext k = rechtwinklig("3", "", "", QStringLiteral("30°15'"), QStringLiteral("59°45'"));
    // Skips the cross-check so these inputs reach the report without being rejected.
    k.prüfung = bestanden;

    BerechneRechtwinkligesDreieck(k);

    EXPECT_EQ(k.text(Feld::Alpha), QStringLiteral("30.25"));
    EXPECT_EQ(k.text(Feld::Beta), QStringLiteral("59.75"));
    const QString text = k.bericht.text();
    const qsizetype alpha = text.indexOf(QStringLiteral("Umrechnung des Winkels Alpha von Grad"));
    const qsizetype beta = text.indexOf(QStringLiteral("Umrechnung des Winkels Beta von Grad"));
    // Alpha's log starts the report, beta's follows, and the Gegeben heading comes after both.
    EXPECT_EQ(alpha, 0) << text.toStdString();
    EXPECT_GT(beta, alpha) << text.toStdString();
    EXPECT_GT(text.indexOf(QStringLiteral("Gegeben:")), beta);
    // The given lines list both angles already converted to decimal degrees.
    EXPECT_TRUE(text.contains(QStringLiteral("  • Winkel Alpha = 30.25 Grad\n  • Winkel Beta = 59.75 Grad\n")))
        << text.toStdString();
}

// With the window's Pi the right angle read back is a little more than
// π/2: its cosine and tangent are negative, so the formulas dividing or
// multiplying by them never write a side or add a line.
TEST(RechtwinkligRechterWinkel, KosinusUndTangensSindNegativ)
{
    // This Pi exceeds the true value by about 2e-13, so 90 degrees converts to about 1e-13 more
    // than π/2.
    const double pi = 3.14159265359;
    // A text slightly above 90 gives the same signs, so the effect does not depend on the exact
    // text "90".
    for (const QString& text : {QStringLiteral("90"), QStringLiteral("90.00000000000001")}) {
        // The result is fed straight to std::cos and std::tan, so it is the angle in radians.
        const double gamma = KonvertiereWinkelVonTextField(text, Grad, pi);
        EXPECT_LT(std::cos(gamma), 0) << text.toStdString();
        EXPECT_LT(std::tan(gamma), 0) << text.toStdString();
    }

    // Each pair runs the formulas with Tan(γ) and Cos(γ) in some pass.
    const QString paare[][3] = {{"3", "4", ""}, {"3", "", "5"}, {"", "4", "5"}};
    // Structured bindings copy each row's three texts into a, b and c.
    for (const auto& [a, b, c] : paare) {
        TestKontext k = rechtwinklig(a, b, c, "", "");
        BerechneRechtwinkligesDreieck(k);
        EXPECT_EQ(k.erfolge, 1);
        EXPECT_EQ(k.text(Feld::Gamma), QStringLiteral("90"));
        // No report line names gamma's cosine or tangent, yet the sides below still come out as 3,
        // 4 and 5 by other formulas.
        EXPECT_FALSE(k.bericht.text().contains(QStringLiteral("(γ)"))) << k.bericht.text().toStdString();
        EXPECT_EQ(Val(k.text(Feld::SeiteA)), 3);
        EXPECT_EQ(Val(k.text(Feld::SeiteB)), 4);
        EXPECT_EQ(Val(k.text(Feld::SeiteC)), 5);
    }
}

// With only one side, nothing is solvable: no pass runs and the old report text survives.
TEST(RechtwinkligEingaben, ZuWenigeWerteÄndernNichts)
{
    TestKontext k = rechtwinklig("3", "", "", "", "");
    k.bericht.setText(QStringLiteral("alt"));

    BerechneRechtwinkligesDreieck(k);

    EXPECT_EQ(k.bericht.text(), QStringLiteral("alt"));
    EXPECT_EQ(k.durchläufe, 0);
    // vorherige stays all zero, so no input is remembered after an early return.
    EXPECT_EQ(k.vorherige, (std::array<double, 6>{}));
}

// A second call with unchanged fields returns before computing.
TEST(RechtwinkligEingaben, ZweiGleicheAufrufeRechnenEinmal)
{
    TestKontext k = rechtwinklig("3", "4", "", "", "");
    BerechneRechtwinkligesDreieck(k);
    const QString rechenweg = k.bericht.text();
    // ASSERT stops the test if the first call failed, since the second call is only meaningful
    // after a success.
    ASSERT_EQ(k.erfolge, 1);

    BerechneRechtwinkligesDreieck(k);

    // Report and success count are unchanged by the second call.
    EXPECT_EQ(k.bericht.text(), rechenweg);
    EXPECT_EQ(k.erfolge, 1);
    // durchläufe keeps the first call's two passes and is not reset; the second call adds none.
    EXPECT_EQ(k.durchläufe, 2);
}

// "0°30'" starts with 0 but is half a degree: it counts as given.
TEST(RechtwinkligEingaben, GradMinutenTextMitNullGradZähltAlsGegeben)
{
    // Alpha 0.5 plus gamma 90 leaves beta 89.5, as checked below.
    TestKontext k = rechtwinklig("3", "", "", QStringLiteral("0°30'"), "");

    BerechneRechtwinkligesDreieck(k);

    EXPECT_EQ(k.erfolge, 1);
    EXPECT_EQ(k.text(Feld::Alpha), QStringLiteral("0.5"));
    EXPECT_EQ(k.text(Feld::Beta), QStringLiteral("89.5"));
}

// After a calculation with alpha 30, "30°15'" is a change even though its
// leading number is the same: the calculation runs and rejects the new sum.
TEST(RechtwinkligEingaben, GeänderterGradMinutenTextRechnetNeu)
{
    // After this call the fields hold b, c and beta = 60 from the solution.
    TestKontext k = rechtwinklig("3", "", "", "30", "");
    BerechneRechtwinkligesDreieck(k);
    ASSERT_EQ(k.erfolge, 1);

    // The new alpha 30.25 meets the beta of 60 written by the first run: 30.25 + 60 + 90 = 180.25,
    // which the sum check rejects.
    k.setText(Feld::Alpha, QStringLiteral("30°15'"));
    BerechneRechtwinkligesDreieck(k);

    // The degree-minute text is still rewritten to 30.25 although the triangle is rejected.
    EXPECT_EQ(k.text(Feld::Alpha), QStringLiteral("30.25"));
    EXPECT_EQ(k.bericht.text(),
              QStringLiteral("Die Winkel definieren kein gültiges Dreieck. Die Summe der Winkel muss "
                             "genau 180° sein. (alpha + beta + gamma = 180.25°)\n"));
}

// One case of the angle-sum suite: side a, alpha with its unit, beta, and the full expected report
// when the sum fails.
struct Winkelsumme {
    const char* name;
    QString a, alpha, einheitAlpha, beta;
    // Empty when the sum passes.
    QString meldung;
};

void PrintTo(const Winkelsumme& fall, std::ostream* os)
{
    *os << fall.name;
}

// Fixture for the angle-sum cases; each runs the solver once on a context built from its row.
class RechtwinkligWinkelsumme : public testing::TestWithParam<Winkelsumme> {};

TEST_P(RechtwinkligWinkelsumme, PrüftDieSummeVorDenDurchläufen)
{
    const Winkelsumme& f = GetParam();
    TestKontext k = rechtwinklig(f.a, "", "", f.alpha, f.beta);
    k.einheiten[std::size_t(Feld::Alpha)] = f.einheitAlpha;
    // The cross-check always passes here so only the sum check decides.
    k.prüfung = bestanden;
    // Nonzero markers show whether a rejection leaves the remembered inputs untouched.
    k.vorherige = {1, 2, 3, 4, 5, 6};

    BerechneRechtwinkligesDreieck(k);

    if (f.meldung.isEmpty()) {
        // A passing sum writes no sum message and runs at least one pass.
        EXPECT_FALSE(k.bericht.text().contains(QStringLiteral("Die Winkel definieren")));
        EXPECT_GT(k.durchläufe, 0);
    } else {
        // A failing sum writes only its message, runs no pass, keeps vorherige and leaves gamma at
        // "90".
        EXPECT_EQ(k.bericht.text(), f.meldung);
        EXPECT_EQ(k.durchläufe, 0);
        EXPECT_EQ(k.vorherige, (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(k.text(Feld::Gamma), QStringLiteral("90"));
    }
}

// Prefix for a sum that falls short of 180°; each case appends the sum and closing text.
const QString MussGenau = QStringLiteral(
    "Die Winkel definieren kein gültiges Dreieck. Die Summe der Winkel muss genau 180° sein. "
    "(alpha + beta + gamma = ");
// Prefix for a sum above 180° or one that leaves nothing for the missing angle.
const QString NichtGrösser = QStringLiteral(
    "Die Winkel definieren kein gültiges Dreieck. Die Summe der Winkel darf nicht grösser als 180° "
    "sein. (alpha + beta + gamma = ");

// 30 + 59.98 + 90 = 179.98 fails while 30 + 59.995 + 90 = 179.995 passes; 50 Gon is 45 degrees, so
// 45 + 45 + 90 = 180; alpha 90 with beta empty already reaches 180 and is refused; 89.99 leaves
// 0.01 for beta and passes; alpha counts as 200, so the sum is 200 + 90 = 290.
INSTANTIATE_TEST_SUITE_P(
    Fälle, RechtwinkligWinkelsumme,
    testing::Values(
        Winkelsumme{"UmZweiHundertstelDaneben", "", "30", Grad, "59.98",
                    MussGenau + QStringLiteral("179.98°)\n")},
        Winkelsumme{"UmFuenfTausendstelDaneben", "3", "30", Grad, "59.995", QString()},
        Winkelsumme{"GemischteEinheiten", "3", "50", QStringLiteral("Gon"), "45", QString()},
        Winkelsumme{"EinRechterWinkelZuviel", "3", "90", Grad, "",
                    NichtGrösser + QStringLiteral("180°)\n")},
        Winkelsumme{"KnappUnterNeunzig", "3", "89.99", Grad, "", QString()},
        // The reader's range error is replaced; alpha counts with its leading 200.
        Winkelsumme{"GradAusserhalb", "3", QStringLiteral("200°"), Grad, "",
                    NichtGrösser + QStringLiteral("290°)\n")}),
    [](const testing::TestParamInfo<Winkelsumme>& info) { return std::string(info.param.name); });

// The given lines print each angle in its own unit: alpha in Gon, beta in Grad.
TEST(RechtwinkligWinkelsumme, GemischteEinheitenImBericht)
{
    TestKontext k = rechtwinklig("3", "", "", "50", "45");
    k.einheiten[std::size_t(Feld::Alpha)] = QStringLiteral("Gon");
    // The cross-check is skipped so the mixed-unit values reach the report unchanged.
    k.prüfung = bestanden;

    BerechneRechtwinkligesDreieck(k);

    EXPECT_TRUE(k.bericht.text().startsWith(
        kopf(QStringLiteral("  • Kathete 1, Seite a = 3\n  • Winkel Alpha = 50 Gon\n"
                            "  • Winkel Beta = 45 Grad\n"))))
        << k.bericht.text().toStdString();
}

// Only a hypotenuse shorter than the legs allow is refused: c = 6 with legs 3 and 4 passes.
TEST(RechtwinkligSeitenprüfung, NurEineZuKurzeHypotenuseWirdAbgelehnt)
{
    const struct {
        QString a, b, c;
        bool abgelehnt;
    } fälle[] = {
        {"3", "4", "5", false},      {"3", "4", "4.99", false},       {"3", "4", "4.989", true},
        {"3", "4", "6", false},      {"100", "100", "141.42", true}, {"100", "100", "141.422", false},
    };
    for (const auto& f : fälle) {
        TestKontext k = rechtwinklig(f.a, f.b, f.c, "", "");
        k.prüfung = bestanden;
        // Markers to show that a refusal leaves vorherige untouched.
        k.vorherige = {1, 2, 3, 4, 5, 6};

        BerechneRechtwinkligesDreieck(k);

        const std::string fall = (f.a + " " + f.b + " " + f.c).toStdString();
        if (f.abgelehnt) {
            // A refused set of sides writes no angle, no success and only the side message.
            EXPECT_EQ(k.bericht.text(), KeinRechtwinkligesDreieck) << fall;
            EXPECT_EQ(k.vorherige, (std::array<double, 6>{1, 2, 3, 4, 5, 6})) << fall;
            EXPECT_EQ(k.erfolge, 0) << fall;
            EXPECT_EQ(k.text(Feld::Alpha), QString()) << fall;
        } else {
            EXPECT_EQ(k.erfolge, 1) << fall;
            // Accepted sides go on to the normal report.
            EXPECT_TRUE(k.bericht.text().startsWith(QStringLiteral("Gegeben:\n"))) << fall;
        }
    }
}

// With no side at all, no length can be found; the solver gives up after ten passes.
TEST(RechtwinkligAbschluss, OhneSeiteNachZehnDurchläufenKeinDreieck)
{
    TestKontext k = rechtwinklig("", "", "", "30", "60");

    BerechneRechtwinkligesDreieck(k);

    EXPECT_EQ(k.bericht.text(), KeinDreieck);
    EXPECT_EQ(k.durchläufe, 10);
    EXPECT_EQ(k.erfolge, 0);
    // felder lists a, b, c, alpha, beta, gamma: the angles stay as typed and only gamma's "90" is
    // filled.
    EXPECT_EQ(k.felder, (std::array<QString, 6>{"", "", "", "30", "60", "90"}));
    // Even on failure the inputs are remembered, so the repeated call below does nothing.
    EXPECT_EQ(k.vorherige, (std::array<double, 6>{0, 0, 0, 30, 60, 90}));

    // Nothing changed: the second call returns at once.
    k.bericht.setText(QStringLiteral("alt"));
    BerechneRechtwinkligesDreieck(k);
    EXPECT_EQ(k.bericht.text(), QStringLiteral("alt"));
    EXPECT_EQ(k.durchläufe, 10);
}

// The warnings and ratio errors of the ten passes are dropped with the report.
TEST(RechtwinkligAbschluss, ZuKurzeHypotenuseKeinDreieck)
{
    // Leg a = 3 with hypotenuse 2 leaves no real leg b.
    TestKontext k = rechtwinklig("3", "", "2", "", "");
    // The cross-check is skipped so the failure comes from the passes themselves.
    k.prüfung = bestanden;

    BerechneRechtwinkligesDreieck(k);

    EXPECT_EQ(k.bericht.text(), KeinDreieck);
    EXPECT_EQ(k.durchläufe, 10);
    // Field b is never written when the passes end in failure.
    EXPECT_EQ(k.text(Feld::SeiteB), QString());
}

// A cross-check returning false keeps whatever report it wrote and counts no success.
TEST(RechtwinkligAbschluss, AbgelehnteFormelprüfungLässtIhreMeldungStehen)
{
    TestKontext k = rechtwinklig("3", "4", "", "", "");
    // This check replaces the report with its own line and refuses every result.
    k.prüfung = [](TestKontext& kontext) {
        kontext.bericht.setText(QStringLiteral("Es wurden Unstimmigkeiten festgestellt.\n"));
        return false;
    };

    BerechneRechtwinkligesDreieck(k);

    EXPECT_EQ(k.bericht.text(), QStringLiteral("Es wurden Unstimmigkeiten festgestellt.\n"));
    EXPECT_EQ(k.erfolge, 0);
    // Side c is already 5 in its field, so the fields are written before the cross-check decides.
    EXPECT_EQ(k.text(Feld::SeiteC), QStringLiteral("5"));
}

// An overflowing leg makes the other sides infinite too; the cross-check
// cannot tell, so the final test refuses the triangle.
TEST(RechtwinkligAbschluss, UnendlicheSeitenSindKeinDreieck)
{
    // Both texts exceed the largest double and read as infinite.
    for (const QString& a : {QStringLiteral("1e400"), QStringLiteral("1E1114")}) {
        // Angle 1 keeps the angle sum valid, so the failure comes only from the infinite sides.
        TestKontext k = rechtwinklig(a, "", "", "1", "");

        BerechneRechtwinkligesDreieck(k);

        // The whole report is the final refusal; no partial report remains.
        EXPECT_EQ(k.bericht.text(), KeinDreieck) << a.toStdString();
        EXPECT_EQ(k.erfolge, 0) << a.toStdString();
    }
}

// Values no triangle has: nothing crashes, and each ends with its message.
TEST(RechtwinkligAbschluss, UnmöglicheWerteEndenMitIhrerMeldung)
{
    // Each row gives inputs, the expected start of the report and the expected number of passes.
    const struct {
        QString a, b, c, alpha;
        QString meldungsanfang;
        int durchläufe;
    } fälle[] = {
        // A negative leg is never computed and never known.
        {"-3", "4", "5", "", KeinDreieck, 10},
        // The squares overflow: their difference is not a number and fails.
        {"1e200", "1e200", "1e200", "", KeinRechtwinkligesDreieck, 0},
        // An overflowing angle makes the sum infinite.
        {"3", "", "", "1e400", NichtGrösser, 0},
        // A very long number reads as infinite: no ratio is in range.
        {QString(100000, QLatin1Char('9')), "", "5", "", KeinDreieck, 10},
    };
    for (const auto& f : fälle) {
        TestKontext k = rechtwinklig(f.a, f.b, f.c, f.alpha, "");
        // The cross-check is skipped so each row ends on the solver's own message.
        k.prüfung = bestanden;

        BerechneRechtwinkligesDreieck(k);

        // left(12) keeps the long nines text from flooding the failure output.
        const std::string fall = (f.a.left(12) + " " + f.b + " " + f.c + " " + f.alpha).toStdString();
        // Only the start is compared, since later lines of the report may differ between rows.
        EXPECT_TRUE(k.bericht.text().startsWith(f.meldungsanfang)) << fall << "\n"
                                                                    << k.bericht.text().toStdString();
        // 0 passes means the refusal came from a check before the passes; 10 means the passes ran
        // out.
        EXPECT_EQ(k.durchläufe, f.durchläufe) << fall;
        // No row counts as a success, whichever check refused it.
        EXPECT_EQ(k.erfolge, 0) << fall;
    }
}

} // namespace
