#include "converter/winkel_parse.h"
#include "converter/winkel_teile.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <span>
#include <stdexcept>

namespace {

// Reads the literals as UTF-8 so that '°' and the other non-ASCII characters in inputs and
// expected logs each arrive as one character.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// These are the exact unit names the parser accepts; UnknownUnitIsRefusedAndTouchesNothing shows
// that any change in spacing, case or commas is refused.
const char* const GMS = "Grad, Minute, Sekunde";
// Selects the decimal system, where the expected logs divide neuminutes by 100 and neuseconds by
// 10000.
const char* const GNN = "Gon, Neuminute, Neusekunde";

// The converter window as the parser sees it: the report area, which a test
// can make impossible to obtain.
class Fenster : public UmrechnerAnzeige {
public:
    // Holds what the parser appends, so a test can preset a text and compare the result against
    // it.
    StringSink bereich;
    // When set, TextAreaAusgabe throws instead of returning, which drives the parser's failure
    // path for the report area.
    bool bereichFehlt = false;

    TextSink& TextAreaAusgabe() override
    {
        if (bereichFehlt)
            throw std::runtime_error("TextAreaAusgabe fehlt");
        return bereich;
    }
    void setAusgabe(const QString&) override {}
    void setBeschreibung(const QString&) override {}
    // These are fixed answers for the rest of the interface; the expected logs are not rounded to
    // four places (0.3333333333333333), so the parser's log does not follow this count.
    int dezimalstellen() const override { return 4; }
    double pi() const override { return 3.14159265359; }
};

// Builds a fresh window whose report area starts empty, for tests that only look at the log and
// the value.
bool parse(const QString& eingabe, double& wert, const QString& einheit, QString& log)
{
    Fenster fenster;
    return WinkelParse(eingabe, wert, einheit, log, fenster);
}

TEST(WinkelParse, DegreesMinutesSecondsLogAndValue)
{
    double wert = 0;
    // The old content is replaced, not extended, because the expected log starts with the unit
    // line.
    QString log = u("alter Inhalt");
    Fenster fenster;
    fenster.bereich.setText(u("Bericht"));
    // The sum is formed from the left: 10 + 0.3333333333333333 gives 10.333333333333334, and
    // adding 0.008333333333333333 gives 10.341666666666667, the figure on the last log line.
    ASSERT_TRUE(WinkelParse(u("10° 20' 30\""), wert, u(GMS), log, fenster));
    EXPECT_EQ(wert, (10.0 + 20.0 / 60) + 30.0 / 3600);
    EXPECT_EQ(log, u("Eingabeeinheit: Grad, Minute, Sekunde\n"
                     "Hauptwert (°): 10\n"
                     "Minuten: 20\n"
                     "Sekunden: 30\n"
                     "Berechnung des Dezimalwerts:\n"
                     "10 (Hauptwert)\n"
                     "+ (20 / 60 = 0.3333333333333333) (Minutenanteil)\n"
                     "+ (30 / 3600 = 0.008333333333333333) (Sekundenanteil)\n"
                     "Dezimalwert (Grad): 10.341666666666667\n"));
    // The log follows whatever the report area held, after a line ending.
    EXPECT_EQ(fenster.bereich.text(), u("Bericht\n") + log);
}

TEST(WinkelParse, GonNeuminutesNeusecondsLogAndValue)
{
    double wert = 0;
    QString log;
    // Gon parts carry 'g', 'c' and 'cc'; 20 / 100 = 0.2 and 30 / 10000 = 0.003, so the total is
    // 100.203.
    ASSERT_TRUE(parse(u("100g 20c 30cc"), wert, u(GNN), log));
    EXPECT_EQ(wert, (100.0 + 20.0 / 100) + 30.0 / 10000);
    EXPECT_EQ(log, u("Eingabeeinheit: Gon, Neuminute, Neusekunde\n"
                     "Hauptwert (g): 100\n"
                     "Neuminuten: 20\n"
                     "Neusekunden: 30\n"
                     "Berechnung des Dezimalwerts:\n"
                     "100 (Hauptwert)\n"
                     "+ (20 / 100 = 0.2) (Neuminutenanteil)\n"
                     "+ (30 / 10000 = 0.003) (Neusekundenanteil)\n"
                     "Dezimalwert (Gon): 100.203\n"));
}

TEST(WinkelParse, AbsentPartsStillPrintTheirShares)
{
    double wert = 0;
    QString log;
    // The main value is quoted as typed, with its leading and trailing zeros, while the
    // calculation line shows the parsed 12.5. Absent parts get the shared absence lines but still
    // print their '0 / 60' and '0 / 3600' shares.
    ASSERT_TRUE(parse(u("012.50°"), wert, u(GMS), log));
    EXPECT_EQ(wert, 12.5);
    EXPECT_EQ(log, u("Eingabeeinheit: Grad, Minute, Sekunde\n"
                     "Hauptwert (°): 012.50\n"
                     "Minuten/Neuminuten: Nicht vorhanden (gesetzt auf 0).\n"
                     "Sekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n"
                     "Berechnung des Dezimalwerts:\n"
                     "12.5 (Hauptwert)\n"
                     "+ (0 / 60 = 0) (Minutenanteil)\n"
                     "+ (0 / 3600 = 0) (Sekundenanteil)\n"
                     "Dezimalwert (Grad): 12.5\n"));
}

TEST(WinkelParse, UnknownUnitIsRefusedAndTouchesNothing)
{
    // Each unit name here is refused before anything else is done, so the log ends up as the
    // single error line with no line ending.
    for (const char* einheit : {"Grad", "Gon", "Grad,Minute,Sekunde", "grad, minute, sekunde", "",
                                "Grad, Minute, Sekunde "}) {
        double wert = 7;
        QString log = u("alter Inhalt");
        Fenster fenster;
        fenster.bereich.setText(u("Bericht"));
        EXPECT_FALSE(WinkelParse(u("10° 20'"), wert, u(einheit), log, fenster)) << einheit;
        EXPECT_EQ(log, u("Fehler: Eingabeeinheit nicht erkannt."));
        EXPECT_EQ(wert, 7);
        EXPECT_EQ(fenster.bereich.text(), u("Bericht"));
    }
}

TEST(WinkelParse, MissingMainMarkIsRefusedWithTwoLines)
{
    struct Fehlt {
        const char* eingabe;
        const char* einheit;
        const char* log;
    };
    // Marks that only look like '°' (the masculine ordinal and the ring above) do not count, and
    // each unit demands its own main mark: '°' for degrees, 'g' for gon.
    const Fehlt fälle[] = {
        {"12", GMS, "Eingabeeinheit: Grad, Minute, Sekunde\nFehler: Symbol '°' fehlt.\n"},
        {"", GMS, "Eingabeeinheit: Grad, Minute, Sekunde\nFehler: Symbol '°' fehlt.\n"},
        {"12º 30'", GMS, "Eingabeeinheit: Grad, Minute, Sekunde\nFehler: Symbol '°' fehlt.\n"},
        {"12˚ 30'", GMS, "Eingabeeinheit: Grad, Minute, Sekunde\nFehler: Symbol '°' fehlt.\n"},
        {"12c 30cc", GNN, "Eingabeeinheit: Gon, Neuminute, Neusekunde\nFehler: Symbol 'g' fehlt.\n"},
        {"12° 30'", GNN, "Eingabeeinheit: Gon, Neuminute, Neusekunde\nFehler: Symbol 'g' fehlt.\n"},
    };
    for (const Fehlt& f : fälle) {
        double wert = 7;
        QString log = u("alter Inhalt");
        Fenster fenster;
        fenster.bereich.setText(u("Bericht"));
        EXPECT_FALSE(WinkelParse(u(f.eingabe), wert, u(f.einheit), log, fenster)) << f.eingabe;
        // A missing main mark keeps the unit line and adds one error line, each ending in a line
        // break.
        EXPECT_EQ(log, u(f.log)) << f.eingabe;
        EXPECT_EQ(fenster.bereich.text(), u("Bericht")) << f.eingabe;
        EXPECT_EQ(wert, 7);
    }
}

struct Teile {
    const char* eingabe;
    const char* einheit;
    const char* zeilen; // lines 2 to 4 of the log
    double wert;
};

// Each row's lines 2 to 4 of the log and its value.
void PrüfeTeile(std::span<const Teile> fälle)
{
    for (const Teile& f : fälle) {
        // No row expects -99, so a match shows that the parser wrote the value.
        double wert = -99;
        QString log;
        ASSERT_TRUE(parse(u(f.eingabe), wert, u(f.einheit), log)) << f.eingabe;
        EXPECT_EQ(log.section(u("\n"), 1, 3) + u("\n"), u(f.zeilen)) << f.eingabe;
        EXPECT_EQ(wert, f.wert) << f.eingabe;
    }
}

// How the parts are cut and quoted; each row also fixes the value.
TEST(WinkelParse, PartsAsQuotedAndValued)
{
    // Text before the main mark is quoted whole as the main value, even with spaces or a minute
    // mark in it, but only its leading number counts: '1 2' reads 1, so 1 + 30/60 = 1.5. A second
    // mark after the minutes ends them and the rest is ignored. Non-numeric minutes count 0,
    // minutes over the unit carry over (10 + 90/60 = 11.5, 10 + 150/100 = 11.5), and spaces around
    // numbers and marks are trimmed.
    const Teile fälle[] = {
        {"° 5'", GMS, "Hauptwert (°): \nMinuten: 5\nSekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n",
         5.0 / 60},
        {"   °", GMS,
         "Hauptwert (°): \nMinuten/Neuminuten: Nicht vorhanden (gesetzt auf 0).\n"
         "Sekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n",
         0},
        {"1 2° 30'", GMS, "Hauptwert (°): 1 2\nMinuten: 30\nSekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n",
         1.5},
        {"30' 12°", GMS, "Hauptwert (°): 30' 12\nMinuten: \nSekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n",
         30},
        {"20' 10°", GMS, "Hauptwert (°): 20' 10\nMinuten: \nSekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n",
         20},
        {"10° 20' 30'", GMS,
         "Hauptwert (°): 10\nMinuten: 20\nSekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n",
         10 + 20.0 / 60},
        {"10° 20° 30'", GMS,
         "Hauptwert (°): 10\nMinuten: 20\nSekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n",
         10 + 20.0 / 60},
        {"10° abc'", GMS, "Hauptwert (°): 10\nMinuten: abc\nSekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n",
         10},
        {"10° 90'", GMS, "Hauptwert (°): 10\nMinuten: 90\nSekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n",
         11.5},
        {"10g 150c", GNN,
         "Hauptwert (g): 10\nNeuminuten: 150\nSekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n", 11.5},
        {"100g 20c", GNN,
         "Hauptwert (g): 100\nNeuminuten: 20\nSekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n", 100.2},
        {"  7.5 °  15 '  ", GMS,
         "Hauptwert (°): 7.5\nMinuten: 15\nSekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n", 7.75},
        // The sum is formed from the left.
        {"1°1'3\"", GMS, "Hauptwert (°): 1\nMinuten: 1\nSekunden: 3\n", (1 + 1.0 / 60) + 3.0 / 3600},
    };
    PrüfeTeile(fälle);
}

// "''" and "cc" are seconds, never minutes; seconds without minutes follow
// the main mark; a minus before the main value holds for the whole angle.
TEST(WinkelParse, MarksAndSignAsTheUserMeansThem)
{
    // Two quotes are taken as the seconds mark before one quote is taken as the minute mark.
    // Seconds without minutes keep their own label, while the minutes line shows the shared
    // absence text. '-0' still reads as negative, so 30 minutes give -0.5.
    const Teile fälle[] = {
        {"10° 20' 30''", GMS, "Hauptwert (°): 10\nMinuten: 20\nSekunden: 30\n", (10 + 20.0 / 60) + 30.0 / 3600},
        {"10° 30''", GMS,
         "Hauptwert (°): 10\nMinuten/Neuminuten: Nicht vorhanden (gesetzt auf 0).\nSekunden: 30\n",
         10 + 30.0 / 3600},
        {"10° 30\"", GMS,
         "Hauptwert (°): 10\nMinuten/Neuminuten: Nicht vorhanden (gesetzt auf 0).\nSekunden: 30\n",
         10 + 30.0 / 3600},
        {"100g 30cc", GNN,
         "Hauptwert (g): 100\nMinuten/Neuminuten: Nicht vorhanden (gesetzt auf 0).\nNeusekunden: 30\n",
         100 + 30.0 / 10000},
        {"12g56cc", GNN,
         "Hauptwert (g): 12\nMinuten/Neuminuten: Nicht vorhanden (gesetzt auf 0).\nNeusekunden: 56\n",
         12 + 56.0 / 10000},
        {"-10° 30'", GMS, "Hauptwert (°): -10\nMinuten: 30\nSekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n",
         -10.5},
        {"-0° 30'", GMS, "Hauptwert (°): -0\nMinuten: 30\nSekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n",
         -0.5},
        {" -12g 34c 56cc", GNN, "Hauptwert (g): -12\nNeuminuten: 34\nNeusekunden: 56\n",
         (-12 - 34.0 / 100) - 56.0 / 10000},
    };
    PrüfeTeile(fälle);
}

// A seconds mark before the minute mark gives no seconds: the minutes have
// read the text up to it, and each number counts once. The number after the
// misplaced mark counts nowhere, on purpose. The mark is there all the same,
// so its line is the label alone, not the line of an absent mark.
TEST(WinkelParse, SecondsMarkThatGivesNoSecondsShowsItsLabelAlone)
{
    // The minutes run up to the minute mark, and their value is the leading number of that text:
    // '30" 20' reads 30, giving 10 + 30/60 = 10.5, and '34cc' reads 34, giving 12.34.
    const Teile fälle[] = {
        {"10° 30\" 20'", GMS, "Hauptwert (°): 10\nMinuten: 30\" 20\nSekunden: \n", 10.5},
        {"10° 30'' 20'", GMS, "Hauptwert (°): 10\nMinuten: 30'' 20\nSekunden: \n", 10.5},
        {"100g 30cc 20c", GNN, "Hauptwert (g): 100\nNeuminuten: 30cc 20\nNeusekunden: \n", 100.3},
        {"12g34ccc", GNN, "Hauptwert (g): 12\nNeuminuten: 34cc\nNeusekunden: \n", 12.34},
    };
    PrüfeTeile(fälle);
}

// The minus of the main value as read decides: a negative main value (-0
// included) takes minutes and seconds to its side by their size, whatever
// sign they carry; otherwise they count with their own signs. A minus that
// is not part of the main number ("- 10") turns nothing round. Lines 6 to 9
// print the values that are added.
TEST(WinkelParse, MinusOfTheMainValueAsReadDecidesTheSides)
{
    struct Vorzeichen {
        const char* eingabe;
        const char* einheit;
        const char* rechnung; // lines 6 to 9 of the log
        double wert;
    };
    // In '-10° 30' -36"', 30 and -36 both count as negative, giving -10 - 0.5 - 0.01 = -10.51. In
    // '+10° -30' 36"', each part keeps its sign: 10 - 0.5 + 0.01 = 9.51. In '-0° -30' 36"', the
    // main value prints as 0, yet the minus it was read with makes the 36 seconds count as -0.01.
    const Vorzeichen fälle[] = {
        {"-10° -30'", GMS,
         "-10 (Hauptwert)\n+ (-30 / 60 = -0.5) (Minutenanteil)\n+ (0 / 3600 = 0) (Sekundenanteil)\n"
         "Dezimalwert (Grad): -10.5\n",
         -10.5},
        {"-10° 30' -36\"", GMS,
         "-10 (Hauptwert)\n+ (-30 / 60 = -0.5) (Minutenanteil)\n+ (-36 / 3600 = -0.01) (Sekundenanteil)\n"
         "Dezimalwert (Grad): -10.51\n",
         -10.51},
        {"- 10° 30'", GMS,
         "0 (Hauptwert)\n+ (30 / 60 = 0.5) (Minutenanteil)\n+ (0 / 3600 = 0) (Sekundenanteil)\n"
         "Dezimalwert (Grad): 0.5\n",
         0.5},
        {"-abc° 30'", GMS,
         "0 (Hauptwert)\n+ (30 / 60 = 0.5) (Minutenanteil)\n+ (0 / 3600 = 0) (Sekundenanteil)\n"
         "Dezimalwert (Grad): 0.5\n",
         0.5},
        {"-0° -30' 36\"", GMS,
         "0 (Hauptwert)\n+ (-30 / 60 = -0.5) (Minutenanteil)\n+ (-36 / 3600 = -0.01) (Sekundenanteil)\n"
         "Dezimalwert (Grad): -0.51\n",
         -0.51},
        {"0° -30'", GMS,
         "0 (Hauptwert)\n+ (-30 / 60 = -0.5) (Minutenanteil)\n+ (0 / 3600 = 0) (Sekundenanteil)\n"
         "Dezimalwert (Grad): -0.5\n",
         -0.5},
        {"+10° -30' 36\"", GMS,
         "10 (Hauptwert)\n+ (-30 / 60 = -0.5) (Minutenanteil)\n+ (36 / 3600 = 0.01) (Sekundenanteil)\n"
         "Dezimalwert (Grad): 9.51\n",
         9.51},
        {"-12g -34c -56cc", GNN,
         "-12 (Hauptwert)\n+ (-34 / 100 = -0.34) (Neuminutenanteil)\n"
         "+ (-56 / 10000 = -0.0056) (Neusekundenanteil)\nDezimalwert (Gon): -12.3456\n",
         -12.3456},
    };
    for (const Vorzeichen& f : fälle) {
        double wert = -99;
        QString log;
        ASSERT_TRUE(parse(u(f.eingabe), wert, u(f.einheit), log)) << f.eingabe;
        // section("\n", 5) keeps everything from the sixth line on, including the final line
        // break, so each expected text ends with one.
        EXPECT_EQ(log.section(u("\n"), 5), u(f.rechnung)) << f.eingabe;
        EXPECT_EQ(wert, f.wert) << f.eingabe;
    }
}

// A report area that cannot be obtained fails the parse like any other step:
// only the fixed message is left, and the log built so far is dropped.
TEST(WinkelParse, ReportAreaThatCannotBeObtainedIsAFailure)
{
    for (const char* einheit : {GMS, GNN}) {
        Fenster fenster;
        fenster.bereichFehlt = true;
        double wert = 0;
        QString log;
        // The input carries both main marks, so each unit gets past its main-mark check and
        // reaches the report area.
        EXPECT_FALSE(WinkelParse(u("12° 30' 45\" 12g 30c 45cc"), wert, u(einheit), log, fenster)) << einheit;
        EXPECT_EQ(log, u("Fehler bei der Verarbeitung des Winkels.")) << einheit;
    }
}

// The log shows the negated shares that are added.
TEST(WinkelParse, NegativeAngleLogShowsNegatedShares)
{
    double wert = 0;
    QString log;
    // 30 minutes give 30 / 60 = 0.5 and 36 seconds give 36 / 3600 = 0.01; both are printed negated
    // and added to -10, giving -10.51.
    ASSERT_TRUE(parse(u("-10° 30' 36\""), wert, u(GMS), log));
    EXPECT_EQ(log.section(u("\n"), 4), u("Berechnung des Dezimalwerts:\n"
                                         "-10 (Hauptwert)\n"
                                         "+ (-30 / 60 = -0.5) (Minutenanteil)\n"
                                         "+ (-36 / 3600 = -0.01) (Sekundenanteil)\n"
                                         "Dezimalwert (Grad): -10.51\n"));
    EXPECT_EQ(wert, -10.51);
}

TEST(WinkelTeile, SeparatesMarksFromTheLeft)
{
    struct Schnitt {
        const char* eingabe;
        bool gon;
        bool hatMinuten;
        bool hatSekundenmarke;
        bool hatSekunden;
        const char* minuten;
        const char* sekunden;
    };
    // '1c2g' has a minute mark before the main mark, so hatMinuten holds but no minute text is
    // cut. In '1'2"3°', the seconds '2' are cut while the minutes stay empty. In '1g2c3cc4c', the
    // trailing '4c' is left unused.
    const Schnitt fälle[] = {
        {"1°2'3''", false, true, true, true, "2", "3"},
        {"1°2'3\"", false, true, true, true, "2", "3"},
        {"1°2''", false, false, true, true, "", "2"},
        {"1g2ccc", true, true, true, false, "2cc", ""},
        {"1°2\"3'4\"", false, true, true, false, "2\"3", ""},
        {"1g2c3cc4c", true, true, true, true, "2", "3"},
        {"1c2g", true, true, false, false, "", ""},
        {"1'2\"3°", false, true, true, true, "", "2"},
    };
    for (const Schnitt& f : fälle) {
        // Every row carries its main mark, so hatHaupt is expected true throughout; the other
        // flags and the raw texts vary by row.
        const Winkelteile t = TeileWinkeltext(u(f.eingabe), f.gon ? GonSymbole() : GradSymbole());
        EXPECT_TRUE(t.hatHaupt) << f.eingabe;
        EXPECT_EQ(t.hatMinuten, f.hatMinuten) << f.eingabe;
        EXPECT_EQ(t.hatSekundenmarke, f.hatSekundenmarke) << f.eingabe;
        EXPECT_EQ(t.hatSekunden, f.hatSekunden) << f.eingabe;
        EXPECT_EQ(t.minuten, u(f.minuten)) << f.eingabe;
        EXPECT_EQ(t.sekunden, u(f.sekunden)) << f.eingabe;
    }
}

} // namespace
