/*
 * Tests the angle-unit helpers: the unit list for the popup, conversion between radians, gon and a
 * unit's field value, the number formatter with thousands separators, and the degree-minute-second
 * reader that writes its working into a text sink. Every call gets the same rounded Pi as an
 * argument, and doubles are compared bit for bit, so several rows exist only to fix the order of
 * operations inside a formula. Unit names must match exactly. The reader tests seed a StringSink
 * with text so they can see whether the reader appends to it, replaces it or leaves it alone.
 */
#include "core/textnum.h"
#include "test_support.h"
#include "units/winkeleinheiten.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

// Rounded to eleven decimals and passed as Pi to every call, so expected values follow from this
// number and not from the exact constant. For example, one Umdrehung gives 6.28318530718, which is
// twice this value.
const double Pi = 3.14159265359;

// Compared element by element, so the order of the list is tested as well as its contents.
TEST(WinkelEinheiten, RowsInPopupOrder)
{
    const QStringList erwartet = {"Gon",         "Grad",         "Radiant",  "Umdrehung",
                                  "Bogenminute", "Bogensekunde", "NATO Mil", "Sowjetischer Mil"};
    EXPECT_EQ(WinkelEinheiten(), erwartet);
}

// One row per unit name: what a right angle shows in the field, the unit's half turn as
// HoleEinheitsMax reports it, and the unit's sign.
struct UnitCase {
    const char* einheit;
    double zuTextFeld;   // KonvertiereWinkelZuTextField(Pi * 0.5)
    double halbeDrehung; // HoleEinheitsMax
    const char* zeichen; // Einheitszeichen
};

// Right angle written back in each unit: exact where the formula allows,
// and the last-bit artefacts of the window's Pi where it does not.
TEST(WinkelEinheiten, RightAngleHalfTurnAndSignPerUnit)
{
    // The last four rows show that matching is exact. An empty name, a lower-case name, a name
    // with a leading space or a compound name gives a field value of 0, a half turn of 180 and an
    // empty sign.
    const UnitCase cases[] = {
        {"Gon", 100, 200, "gon"},
        {"Grad", 90.00000000000001, 180, "°"},
        {"Radiant", Pi * 0.5, Pi, "rad"},
        {"Umdrehung", 0.25, 0.5, "U"},
        {"Bogenminute", 5400.000000000001, 10800, "'"},
        {"Bogensekunde", 324000.00000000006, 648000, "''"},
        {"NATO Mil", 1600, 3200, "mil NATO"},
        {"Sowjetischer Mil", 1500, 3000, "mil"},
        {"", 0, 180, ""},
        {"grad", 0, 180, ""},
        {" Grad", 0, 180, ""},
        {"Grad, Minute, Sekunde", 0, 180, ""},
    };
    for (const auto& c : cases) {
        const QString e = QString::fromUtf8(c.einheit);
        // EXPECT_EQ compares doubles exactly, so a formula that rounds differently fails on rows
        // such as Grad, which expects 90.00000000000001 rather than 90.
        EXPECT_EQ(KonvertiereWinkelZuTextField(Pi * 0.5, e, Pi), c.zuTextFeld) << c.einheit;
        EXPECT_EQ(HoleEinheitsMax(e, Pi), c.halbeDrehung) << c.einheit;
        EXPECT_EQ(Einheitszeichen(e), QString::fromUtf8(c.zeichen)) << c.einheit;
    }
}

// Field text in a unit, with the radians and gon that the two readers must return for it.
struct TextCase {
    const char* text;
    const char* einheit;
    double radiant;
    double gon;
};

TEST(WinkelEinheiten, FromFieldTextToRadiansAndGon)
{
    // "30°15'" in Grad expects exactly 30 degrees, so only the leading number is read. Text that
    // is not a number, empty text, an empty unit, or a unit with a doubled space gives 0 for both
    // results. A minus sign carries through. For example, "6400" NATO Mil gives ((2 * 6400) * Pi)
    // / 6400, which is one full turn of 2 * Pi.
    const TextCase cases[] = {
        {"90", "Grad", 1.5707963267950003, 100},
        {"100", "Gon", (Pi * 100) / 200, 100},
        {"1", "Umdrehung", 6.28318530718, 400},
        {"6400", "NATO Mil", ((2 * 6400.0) * Pi) / 6400, 400},
        {"6000", "Sowjetischer Mil", ((2 * 6000.0) * Pi) / 6000, 400},
        {"5400", "Bogenminute", ((5400.0 / 60) * Pi) / 180, ((5400.0 / 60) * 200) / 180},
        {"324000", "Bogensekunde", ((324000.0 / 3600) * Pi) / 180, ((324000.0 / 3600) * 200) / 180},
        {"1.5", "Radiant", 1.5, (1.5 * 200) / Pi},
        {"30°15'", "Grad", (Pi * 30) / 180, (30.0 * 200) / 180},
        {"abc", "Grad", 0, 0},
        {"", "Gon", 0, 0},
        {"-90", "Grad", -1.5707963267950003, -100},
        {"90", "", 0, 0},
        {"90", "Sowjetischer  Mil", 0, 0},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromUtf8(c.text);
        const QString e = QString::fromUtf8(c.einheit);
        EXPECT_EQ(KonvertiereWinkelVonTextField(t, e, Pi), c.radiant) << c.text << " " << c.einheit;
        EXPECT_EQ(KonvertiereWinkelZuGon(t, e, Pi), c.gon) << c.text << " " << c.einheit;
    }
}

// A round trip through radians shows whether degrees survive the two divisions by Pi and 180.
TEST(WinkelEinheiten, DegreesRoundTripShowsLastBits)
{
    // Reads degrees into radians, then writes the radians back as degrees.
    const auto hinUndZurück = [](const char* grad) {
        return KonvertiereWinkelZuTextField(KonvertiereWinkelVonTextField(grad, "Grad", Pi), "Grad", Pi);
    };
    // 30 comes back exactly, but 45 comes back one unit in the last place too high.
    EXPECT_EQ(hinUndZurück("30"), 30.0);
    EXPECT_EQ(hinUndZurück("45"), 45.00000000000001);
    // The grouping (Pi * v) / 200 differs from Pi * (v / 200) in the last bit here.
    EXPECT_EQ(KonvertiereWinkelVonTextField("10", "Gon", Pi), 0.15707963267949998);
    // Confirms the two groupings really give different doubles for 10 gon, so the expected value
    // above pins one grouping.
    EXPECT_NE(KonvertiereWinkelVonTextField("10", "Gon", Pi), Pi * (10.0 / 200));
}

// Values where another grouping of a formula (Pi * (v / 200), v * (200 / 180),
// r / Pi * 180, ...) lands on a neighbouring double: each row pins the order
// of operations of one conversion.
TEST(WinkelEinheiten, OrderOfOperationsShowsInTheLastBits)
{
    // Text to radians. Each expected value is the double that one grouping gives with this Pi, so
    // a change to the grouping or to Pi changes the result.
    const struct {
        const char* text;
        const char* einheit;
        double radiant;
    } vonText[] = {
        {"2.3", "Gon", 0.036128315516284995},
        {"1.5", "Grad", 0.02617993877991667},
        {"0.1", "Bogenminute", 2.908882086657408e-05},
        {"1.3", "Bogensekunde", 6.302577854424384e-06},
        {"1.9", "NATO Mil", 0.0018653206380690624},
        {"0.7", "NATO Mil", 0.0006872233929728125},
        {"0.1", "Sowjetischer Mil", 0.00010471975511966668},
        {"0.3", "Sowjetischer Mil", 0.000314159265359},
    };
    for (const auto& c : vonText)
        EXPECT_EQ(KonvertiereWinkelVonTextField(c.text, c.einheit, Pi), c.radiant) << c.text << " " << c.einheit;

    // Text to gon, with the same pinning for each unit's conversion.
    const struct {
        const char* text;
        const char* einheit;
        double gon;
    } zuGon[] = {
        {"19.9", "Grad", 22.111111111111107},
        {"0.1", "Radiant", 6.366197723675394},
        {"1.1", "Bogenminute", 0.02037037037037037},
        {"1.9", "Bogensekunde", 0.0005864197530864196},
        {"0.9", "NATO Mil", 0.05625},
        {"1.1", "Sowjetischer Mil", 0.07333333333333335},
    };
    for (const auto& c : zuGon)
        EXPECT_EQ(KonvertiereWinkelZuGon(c.text, c.einheit, Pi), c.gon) << c.text << " " << c.einheit;

    // Radians to field value, which is the direction used when a computed angle is shown in a
    // unit.
    const struct {
        double radiant;
        const char* einheit;
        double wert;
    } zuTextFeld[] = {
        {0.05, "Gon", 3.183098861837697},
        {0.09, "Grad", 5.156620156177069},
        {0.09, "Umdrehung", 0.014323944878269637},
        {0.05, "Bogenminute", 171.88733853923563},
        {0.09, "Bogensekunde", 18563.832562237447},
        {0.03, "NATO Mil", 30.557749073641894},
        {0.05, "NATO Mil", 50.92958178940315},
        {0.01, "Sowjetischer Mil", 9.549296585513092},
        {0.11, "Sowjetischer Mil", 105.04226244064401},
    };
    for (const auto& c : zuTextFeld)
        EXPECT_EQ(KonvertiereWinkelZuTextField(c.radiant, c.einheit, Pi), c.wert) << c.radiant << " " << c.einheit;
}

TEST(WinkelEinheiten, NonFiniteAnglesPassThrough)
{
    const double inf = std::numeric_limits<double>::infinity();
    // "1e400" overflows to infinity when parsed. The result is returned as infinity rather than
    // being refused or turned into 0.
    EXPECT_EQ(KonvertiereWinkelVonTextField("1e400", "Grad", Pi), inf);
    // NaN passes through the conversion unchanged.
    EXPECT_TRUE(std::isnan(KonvertiereWinkelZuTextField(std::nan(""), "Gon", Pi)));
}

struct FormatCase {
    double value;
    int dezimalstellen;
    const char* text;
};

TEST(FormatiereMitDezimalstellen, Table)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Rules shown by the rows: an apostrophe groups thousands, trailing zeros are dropped, and a
    // negative decimal count acts as 0 (3.7 gives "4"). Rounding can carry into a new group
    // (999.9999 gives "1'000"). -0.0 prints "0", but -0.00001 rounded to 4 decimals keeps its sign
    // as "-0". 1e21 is written in full, and the double stored for 1.005 still rounds up to "1.01".
    const FormatCase cases[] = {
        {1234567.891, 2, "1'234'567.89"},
        {-1234567.891, 2, "-1'234'567.89"},
        {1234.5, 4, "1'234.5"},
        {3, 4, "3"},
        {999.9999, 2, "1'000"},
        {123456, 0, "123'456"},
        {999, 0, "999"},
        {12345678901, 0, "12'345'678'901"},
        {-0.00001, 4, "-0"},
        {-0.0, 4, "0"},
        {0, 0, "0"},
        {0, 4, "0"},
        {0, 8, "0"},
        {3, -1, "3"},
        {2, 4, "2"},
        {648000, 4, "648'000"},
        {1296000, 4, "1'296'000"},
        {-0.25, 4, "-0.25"},
        {3.7, -1, "4"},
        // Halves round away from zero, judged on the digits the value reads as.
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},
        {1.005, 2, "1.01"},
        {0.0042, 4, "0.0042"},
        {15.0 / 3600, 4, "0.0042"},
        {0.00004, 4, "0"},
        {0.00005, 4, "0.0001"},
        {0.4999999, 0, "0"},
        // Decimals beyond 8 are clamped to 8.
        {0.123456789, 12, "0.12345679"},
        {3.14159265359, 4, "3.1416"},
        {99.99999, 4, "100"},
        {1e21, 0, "1'000'000'000'000'000'000'000"},
        {1.5e-7, 8, "0.00000015"},
        {inf, 4, "inf"},
        {-inf, 4, "-inf"},
        {std::nan(""), 4, "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatiereMitDezimalstellen(c.value, c.dezimalstellen), QString::fromUtf8(c.text))
            << c.value << " with " << c.dezimalstellen;
}

// Degree-minute-second text, the target unit, and the value the reader returns.
struct GmsCase {
    const char* text;
    const char* einheit;
    double ergebnis;
};

// Results of the reader; a result of 0 writes nothing.
TEST(GMSLeser, Results)
{
    // The text needs a ° or the result is 0. Minutes run from ° to ' and may have decimals. The
    // seconds rows fit only the first two characters after the ' being read as a whole number:
    // "125" gives 12, "5.5" gives 5 and " 15" gives 1. Digits after ° with no ' are ignored
    // ("10°30" gives 10). Results are converted into the target unit, so 90° gives 100 in Gon.
    const GmsCase cases[] = {
        {"12°30'15", "Grad", (12 + 30.0 / 60) + 15.0 / 3600},
        {"12°30'15\"", "Grad", (12 + 30.0 / 60) + 15.0 / 3600},
        {"180°", "Grad", 180},
        {"180°30'", "Grad", 180.5},
        {"10°59.5'", "Grad", 10 + 59.5 / 60},
        {"10°30", "Grad", 10},
        {"10°20'30", "Grad", (10 + 20.0 / 60) + 30.0 / 3600},
        {"10°20'30''", "Grad", (10 + 20.0 / 60) + 30.0 / 3600},
        {"10°20'5", "Grad", (10 + 20.0 / 60) + 5.0 / 3600},
        {"10°20'5.5", "Grad", (10 + 20.0 / 60) + 5.0 / 3600},
        {"10°20'125", "Grad", (10 + 20.0 / 60) + 12.0 / 3600},
        {"10°20'", "Grad", 10 + 20.0 / 60},
        {"12° 30' 15", "Grad", (12 + 30.0 / 60) + 1.0 / 3600},
        {"90°", "Gon", 100},
        {"90°", "Radiant", 90 * Pi / 180},
        {"90°", "Umdrehung", 0.25},
        {"90°", "Bogenminute", 5400},
        {"90°", "Bogensekunde", 324000},
        {"90°", "NATO Mil", 1600},
        {"90°", "Sowjetischer Mil", 1500},
        // Degrees, minutes and seconds added in this order, and each unit's
        // multiplication before its division: another order differs here.
        {"1°13'5", "Grad", 1.2180555555555557},
        {"1°28'33", "Gon", 1.6398148148148148},
        {"1°0'44", "Radiant", 0.01766661053963265},
        {"1°0'44", "Umdrehung", 0.002811728395061728},
        {"1°21'22", "NATO Mil", 24.108641975308643},
        {"1°21'33", "Sowjetischer Mil", 22.65277777777778},
        {"45", "Grad", 0},
        {"30'15", "Grad", 0},
        {"", "Grad", 0},
        {"°", "Grad", 0},
        {"0°", "Grad", 0},
        {"0°0'0", "Grad", 0},
        {"90°", "", 0},
    };
    for (const auto& c : cases) {
        StringSink ziel;
        // Seeding the sink shows that a successful conversion appends after existing text instead
        // of replacing it.
        ziel.setText("vorher");
        const double r = KonvertiereGMSInEinheitMitLogging(QString::fromUtf8(c.text), c.einheit, "Alpha",
                                                           4, Pi, ziel);
        EXPECT_EQ(r, c.ergebnis) << c.text << " in " << c.einheit;
        // A result of 0 (no °, zero angle or unknown unit) must leave the sink exactly as it was.
        if (r == 0)
            EXPECT_EQ(ziel.text(), QString("vorher")) << c.text << " in " << c.einheit;
        else
            EXPECT_TRUE(ziel.text().startsWith("vorherUmrechnung des Winkels Alpha")) << c.text;
    }
}

// The full working for one angle. Each value is formatted with the decimals argument, 4 here, so
// 15 / 3600 appears as 0.0042. The working ends with an empty line.
TEST(GMSLeser, LogOfAFullAngle)
{
    StringSink ziel;
    ziel.setText("x\n");
    KonvertiereGMSInEinheitMitLogging("12°30'15", "Grad", "Alpha", 4, Pi, ziel);
    EXPECT_EQ(ziel.text(),
              QString::fromUtf8("x\n"
                                "Umrechnung des Winkels Alpha von Grad, Minuten und Sekunden in Dezimalgrad:\n"
                                "  • Grad: 12\n"
                                "  • Minuten: 30\n"
                                "  • Sekunden: 15\n"
                                "  • Berechnung der Dezimalminuten: Minuten / 60 = 30 / 60 = 0.5\n"
                                "  • Berechnung der Dezimalsekunden: Sekunden / 3600 = 15 / 3600 = 0.0042\n"
                                "  • Gesamter Dezimalgrad: Grad + Dezimalminuten + Dezimalsekunden = "
                                "12 + 0.5 + 0.0042 = 12.5042\n"
                                "  • Umrechnung in Grad: Kein Umrechnen erforderlich, Dezimalgrad = 12.5042\n"
                                "\n"));
}

TEST(GMSLeser, LogWithoutMinutesAndLastLinePerUnit)
{
    StringSink ohneMinuten;
    KonvertiereGMSInEinheitMitLogging("10°30", "Grad", "Beta", 4, Pi, ohneMinuten);
    // With no ' the Minuten and Sekunden lines are left out, yet the working still uses 0 for
    // both.
    EXPECT_EQ(ohneMinuten.text(),
              QString::fromUtf8("Umrechnung des Winkels Beta von Grad, Minuten und Sekunden in Dezimalgrad:\n"
                                "  • Grad: 10\n"
                                "  • Berechnung der Dezimalminuten: Minuten / 60 = 0 / 60 = 0\n"
                                "  • Berechnung der Dezimalsekunden: Sekunden / 3600 = 0 / 3600 = 0\n"
                                "  • Gesamter Dezimalgrad: Grad + Dezimalminuten + Dezimalsekunden = "
                                "10 + 0 + 0 = 10\n"
                                "  • Umrechnung in Grad: Kein Umrechnen erforderlich, Dezimalgrad = 10\n\n"));

    StringSink leereSekunden;
    KonvertiereGMSInEinheitMitLogging("10°20'", "Grad", "Beta", 4, Pi, leereSekunden);
    // A ' followed by nothing lists the seconds, as 0.
    EXPECT_TRUE(leereSekunden.text().contains(QString::fromUtf8("  • Sekunden: 0\n")));

    // The last line for each unit shows its formula. Results use the thousands grouping, and Pi is
    // shown with four decimals.
    struct {
        const char* einheit;
        const char* zeile;
    } const zeilen[] = {
        {"Gon", "  • Umrechnung in Gon: Dezimalgrad * 200 / 180 = 90 * 200 / 180 = 100\n\n"},
        {"Radiant", "  • Umrechnung in Radiant: Dezimalgrad * Pi / 180 = 90 * 3.1416 / 180 = 1.5708\n\n"},
        {"Umdrehung", "  • Umrechnung in Umdrehung: Dezimalgrad / 360 = 90 / 360 = 0.25\n\n"},
        {"Bogenminute", "  • Umrechnung in Bogenminute: Dezimalgrad * 60 = 90 * 60 = 5'400\n\n"},
        {"Bogensekunde", "  • Umrechnung in Bogensekunde: Dezimalgrad * 3600 = 90 * 3600 = 324'000\n\n"},
        {"NATO Mil", "  • Umrechnung in NATO Mil: Dezimalgrad * 6400 / 360 = 90 * 6400 / 360 = 1'600\n\n"},
        {"Sowjetischer Mil",
         "  • Umrechnung in Sowjetischer Mil: Dezimalgrad * 6000 / 360 = 90 * 6000 / 360 = 1'500\n\n"},
    };
    for (const auto& z : zeilen) {
        StringSink ziel;
        KonvertiereGMSInEinheitMitLogging("90°", z.einheit, "Gamma", 4, Pi, ziel);
        EXPECT_TRUE(ziel.text().endsWith(QString::fromUtf8(z.zeile))) << ziel.text().toStdString();
    }
}

struct FehlerCase {
    const char* text;
    const char* meldung;
};

// A range error replaces everything in the derivation with its message, on
// a line of its own, and gives 0.
TEST(GMSLeser, RangeErrorsReplaceTheText)
{
    // Degrees must lie from 0 to 180 inclusive, so 180.5 is refused while 180 is accepted above.
    // Minutes and seconds must lie from 0 to 59, and negatives are refused. Infinity is reported
    // as "inf". The message replaces everything already in the sink.
    const FehlerCase cases[] = {
        {"181°", "Fehler: Gradwert muss zwischen 0 und 180 liegen. Grad: 181\n"},
        {"-5°", "Fehler: Gradwert muss zwischen 0 und 180 liegen. Grad: -5\n"},
        {"180.5°", "Fehler: Gradwert muss zwischen 0 und 180 liegen. Grad: 180.5\n"},
        {"10°60'", "Fehler: Minuten müssen zwischen 0 und 59 liegen. Minuten: 60\n"},
        {"10°-1'", "Fehler: Minuten müssen zwischen 0 und 59 liegen. Minuten: -1\n"},
        {"10°20'75", "Fehler: Sekunden müssen zwischen 0 und 59 liegen. Sekunden: 75\n"},
        {"10°20'-5", "Fehler: Sekunden müssen zwischen 0 und 59 liegen. Sekunden: -5\n"},
        {"1e400°", "Fehler: Gradwert muss zwischen 0 und 180 liegen. Grad: inf\n"},
    };
    for (const auto& c : cases) {
        StringSink ziel;
        ziel.setText("Umrechnung des Winkels Alpha ...\n");
        EXPECT_EQ(KonvertiereGMSInEinheitMitLogging(QString::fromUtf8(c.text), "Grad", "Beta", 4, Pi, ziel), 0)
            << c.text;
        EXPECT_EQ(ziel.text(), QString::fromUtf8(c.meldung)) << c.text;
    }
}

// A derivation text that refuses the range message: the part being read
// fails, and its own message takes the text instead.
class EinmalVerweigert : public StringSink {
public:
    // How many calls to setText still throw. One means only the first call, which writes the range
    // message, is refused.
    int verweigert = 1;
    // Overrides StringSink's setText, so the reader's writes reach this check.
    void setText(const QString& text) override
    {
        if (verweigert > 0) {
            --verweigert;
            throw std::runtime_error("TextArea1 nicht erreichbar");
        }
        StringSink::setText(text);
    }
};

// When writing a range message throws, the reader catches the failure, writes the message for the
// part it was reading (degrees, minutes or seconds) and returns 0. verweigert ending at 0 proves
// exactly one call was refused.
TEST(GMSLeser, FailureWhileAPartIsReadShowsThatPartsMessage)
{
    const FehlerCase cases[] = {
        {"181°", "Fehler: Problem beim Extrahieren des Gradwerts.\n"},
        {"10°60'", "Fehler: Problem beim Extrahieren der Minuten.\n"},
        {"10°20'75", "Fehler: Problem beim Extrahieren der Sekunden.\n"},
    };
    for (const auto& c : cases) {
        EinmalVerweigert ziel;
        EXPECT_EQ(KonvertiereGMSInEinheitMitLogging(QString::fromUtf8(c.text), "Grad", "Beta", 4, Pi, ziel), 0)
            << c.text;
        EXPECT_EQ(ziel.verweigert, 0) << c.text;
        EXPECT_EQ(ziel.text(), QString::fromUtf8(c.meldung)) << c.text;
    }
}

// One shared sink across a calculation. The failing Beta wipes Alpha's working, and Gamma's
// working is then appended after Beta's error line, with Gamma's own value of 110.
TEST(GMSLeser, SeveralAnglesInOneCalculation)
{
    StringSink ziel;
    EXPECT_NE(KonvertiereGMSInEinheitMitLogging("30°", "Grad", "Alpha", 4, Pi, ziel), 0);
    EXPECT_EQ(KonvertiereGMSInEinheitMitLogging("40°60'", "Grad", "Beta", 4, Pi, ziel), 0);
    EXPECT_EQ(KonvertiereGMSInEinheitMitLogging("110°", "Grad", "Gamma", 4, Pi, ziel), 110);
    EXPECT_TRUE(ziel.text().startsWith(
        QString::fromUtf8("Fehler: Minuten müssen zwischen 0 und 59 liegen. Minuten: 60\n"
                          "Umrechnung des Winkels Gamma von")));
    EXPECT_FALSE(ziel.text().contains("Alpha"));
}

// With 8 decimals, both Pi and the result in the working are written to eight places.
TEST(GMSLeser, DecimalsFollowTheArgument)
{
    StringSink ziel;
    KonvertiereGMSInEinheitMitLogging("90°", "Radiant", "Alpha", 8, Pi, ziel);
    EXPECT_TRUE(ziel.text().endsWith(
        QString::fromUtf8("90 * 3.14159265 / 180 = 1.57079633\n\n")));
}

struct VergleichCase {
    const char* text;
    const char* einheit;
    double wert;
};

// Returns the reader's value when the reader gives a non-zero result. Otherwise it returns the
// leading number of the text, not converted into the unit. So "181°" gives 181, "10°60'" gives 10,
// and an unknown unit gives 90.
TEST(WinkelVergleichswert, ReaderValueOrLeadingNumber)
{
    const VergleichCase cases[] = {
        {"30°30'", "Grad", 30.5},
        {"90°", "Gon", 100},
        {"45", "Grad", 45},
        {"0°", "Grad", 0},
        // The reader refuses these: the leading number stands.
        {"181°", "Grad", 181},
        {"10°60'", "Grad", 10},
        {"90°", "", 90},
        {"", "Grad", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WinkelwertFürVergleich(QString::fromUtf8(c.text), c.einheit, Pi), c.wert) << c.text;
}

} // namespace
