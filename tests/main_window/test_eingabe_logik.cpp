/*
 * Tests the widget-free input logic behind the triangle fields. SeitenfeldTaste and
 * WinkelfeldTaste are fed key strings through tippe, which stands in for a text field by applying
 * each returned Tastenwirkung. NächstesFeld is checked as the Return chain. BerechneFeldfreigabe
 * is checked for which of the six fields it enables or disables, and for the right-angle text it
 * gives gamma in each unit. Table rows of Folge and FreigabeFall drive most of the tests.
 */
#include "main_window/eingabe_logik.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

// Types `tasten` into a field holding `text` with the caret at the end, as
// the field would: an accepted key is inserted (Backspace deletes), a new
// text replaces the old. "<" stands for Backspace, "|" for Return.
QString tippe(QString text, const QString& tasten,
              Tastenwirkung (*filter)(const QString&, const QString&))
{
    // Each character is one key, so a whole sequence fits in one string; for example "12<3 " types
    // 1, types 2, deletes the 2, types 3 and then presses space.
    for (const QChar c : tasten) {
        const QString taste = c == QLatin1Char('<')   ? TasteRücktaste
                              : c == QLatin1Char('|') ? TasteEingabe
                                                      : QString(c);
        // A replacement text wins over the swallow flag; the key only acts on the text when the
        // filter neither replaced it nor swallowed it.
        const Tastenwirkung w = filter(text, taste);
        if (w.neuerText)
            text = *w.neuerText;
        else if (!w.verschluckt)
            text = taste == TasteRücktaste ? text.chopped(1) : text + taste;
    }
    // The result is the text after the last key, which the tables compare with their expected
    // value.
    return text;
}

// Adapts SeitenfeldTaste to the two-argument filter signature; the current text is ignored, so the
// side filter decides from the key alone.
Tastenwirkung seite(const QString&, const QString& taste)
{
    return SeitenfeldTaste(taste);
}

// One table row: the starting text, the keys in tippe's encoding, and the expected text.
struct Folge {
    const char* vorher;
    const char* tasten;
    const char* nachher;
};

TEST(EingabeSeitenfeld, AcceptsDigitsPointAndBackspaceOnly)
{
    // In "-1,5 a+e" the minus, comma, space, letters and plus are all swallowed, leaving "15". The
    // row "1.2.3" shows that points pass however many there are.
    const Folge fälle[] = {
        {"", "12.5", "12.5"},
        {"", "1.2.3", "1.2.3"},
        {"", "-1,5 a+e", "15"},
        {"12", "<", "1"},
        {"3", "°'\"\t", "3"},
    };
    // On failure, the key string is streamed so the failing row can be found.
    for (const auto& f : fälle)
        EXPECT_EQ(tippe(QString::fromUtf8(f.vorher), QString::fromUtf8(f.tasten), seite),
                  QString::fromUtf8(f.nachher))
            << f.tasten;
}

TEST(EingabeSeitenfeld, ReturnMovesOnAndIsSwallowed)
{
    // Return in a side field sets weiter, is swallowed, and leaves the text as it is.
    const Tastenwirkung w = SeitenfeldTaste(TasteEingabe);
    EXPECT_TRUE(w.verschluckt);
    EXPECT_TRUE(w.weiter);
    EXPECT_FALSE(w.neuerText);
    EXPECT_FALSE(SeitenfeldTaste("7").weiter);
    EXPECT_FALSE(SeitenfeldTaste("7").verschluckt);
    // Only single digits pass, not texts that merely sort between "0" and "9".
    EXPECT_TRUE(SeitenfeldTaste("5a").verschluckt);
    // An empty key string is swallowed as well.
    EXPECT_TRUE(SeitenfeldTaste("").verschluckt);
}

TEST(EingabeWinkelfeld, KeySequencesIntoAnEmptyField)
{
    // A space closes the current group with the next mark, so "12 34 56 " becomes 12°34'56". A
    // third seconds digit becomes the closing mark instead, and a space after four digits adds no
    // mark. After a decimal part, no minute mark follows ("30 15.5 ").
    const Folge fälle[] = {
        {"", "12 34 56 ", "12°34'56\""},
        {"", "12 34 567", "12°34'56\""},
        {"", "12 34 56 7", "12°34'56\"7"},
        {"", "9 9 9 ", "9°9'9\""},
        {"", "123 ", "123°"},
        {"", "1234 ", "1234"},
        {"", "45  ", "45°"},
        {"", "1.5 .", "1.5°"},
        {"", "30 15.5 ", "30°15.5"},
        {"", "12<3 ", "13°"},
        {"", "-1,2a", "12"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(tippe(QString::fromUtf8(f.vorher), QString::fromUtf8(f.tasten), WinkelfeldTaste),
                  QString::fromUtf8(f.nachher))
            << f.tasten;
}

TEST(EingabeWinkelfeld, SingleKeysOnAGivenText)
{
    // Single keys on a prepared text. Typed mark characters are swallowed, so marks come only from
    // the space. A space on " 12 " drops the blanks and gives "12°".
    const Folge fälle[] = {
        {"", " ", ""},
        {"   ", " ", "   "},
        {"12°34'", "7", "12°34'7"},
        {"12°34'5", "7", "12°34'57"},
        {"12°34'56", "7", "12°34'56\""},
        {"12°", "7", "12°7"},
        {"123", "4", "1234"},
        {"12°3.5'", ".", "12°3.5'"},
        {"12°345", " ", "12°345"},
        {"12°34'567", " ", "12°34'567"},
        {"12°34", " ", "12°34'"},
        {" 12 ", " ", "12°"},
        {"12° ", " ", "12°'"},
        {"12°34'5 ", "7", "12°34'5 \""},
        {"12'", " ", "12'°"},
        {"12°3", "'", "12°3"},
        {"12°3", "°", "12°3"},
        {"12°3", "\"", "12°3"},
        {"12°34'56\"", " ", "12°34'56\""},
    };
    // The starting text and the key are both streamed, since many rows share the same key.
    for (const auto& f : fälle)
        EXPECT_EQ(tippe(QString::fromUtf8(f.vorher), QString::fromUtf8(f.tasten), WinkelfeldTaste),
                  QString::fromUtf8(f.nachher))
            << f.vorher << " + " << f.tasten;
}

TEST(EingabeWinkelfeld, MarksGoToTheEndAndReturnLeavesTheText)
{
    // A space that adds the degree mark is swallowed and asks for the caret at the end, where the
    // mark goes.
    const Tastenwirkung grad = WinkelfeldTaste("12", " ");
    EXPECT_TRUE(grad.verschluckt);
    EXPECT_TRUE(grad.caretAnsEnde);

    // All three marks stand: the space only moves the caret.
    const Tastenwirkung fertig = WinkelfeldTaste(QString::fromUtf8("1°2'3\""), " ");
    EXPECT_TRUE(fertig.verschluckt);
    EXPECT_TRUE(fertig.caretAnsEnde);
    EXPECT_FALSE(fertig.neuerText);

    // No mark due: nothing moves.
    EXPECT_FALSE(WinkelfeldTaste("1234", " ").caretAnsEnde);

    // Return in an angle field behaves as it does in a side field, even when the field is empty.
    const Tastenwirkung ret = WinkelfeldTaste(QString::fromUtf8("12°"), TasteEingabe);
    EXPECT_TRUE(ret.weiter);
    EXPECT_TRUE(ret.verschluckt);
    EXPECT_FALSE(ret.neuerText);
    EXPECT_TRUE(WinkelfeldTaste("", TasteEingabe).weiter);
}

TEST(EingabeReturnKette, CyclesThroughAllSixFields)
{
    // Sides a, b and c come first, then alpha, beta and gamma; gamma wraps back to side a.
    EXPECT_EQ(NächstesFeld(Feld::SeiteA), Feld::SeiteB);
    EXPECT_EQ(NächstesFeld(Feld::SeiteB), Feld::SeiteC);
    EXPECT_EQ(NächstesFeld(Feld::SeiteC), Feld::Alpha);
    EXPECT_EQ(NächstesFeld(Feld::Alpha), Feld::Beta);
    EXPECT_EQ(NächstesFeld(Feld::Beta), Feld::Gamma);
    EXPECT_EQ(NächstesFeld(Feld::Gamma), Feld::SeiteA);
}

// Passed to BerechneFeldfreigabe; the radian row expects half of it, 1.570796326795.
const double Pi = 3.14159265359;
constexpr std::optional<bool> An = true;
constexpr std::optional<bool> Aus = false;
// An expected state of nullopt means the call gives that field no enable value.
constexpr std::optional<bool> Bleibt = std::nullopt;

// The texts are in the order a, b, c, alpha, beta, gamma, and the expected states use the same
// order.
struct FreigabeFall {
    std::array<const char*, 6> texte;
    bool rechtwinklig;
    bool alleAktivieren;
    std::array<std::optional<bool>, 6> aktiviert;
};

TEST(EingabeFreigabe, ThreeFilledFieldsDisableTheEmptyOnes)
{
    // With exactly three filled fields, the filled ones get nullopt and the empty ones are
    // disabled; fewer or more than three enables all six, as does alleAktivieren. When
    // right-angled, gamma counts as filled, so two typed sides already reach three.
    const FreigabeFall fälle[] = {
        {{"3", "4", "5", "", "", ""}, false, false, {Bleibt, Bleibt, Bleibt, Aus, Aus, Aus}},
        {{"3", "4", "", "30", "", ""}, false, false, {Bleibt, Bleibt, Aus, Bleibt, Aus, Aus}},
        {{"3", "4", "5", "30", "", ""}, false, false, {An, An, An, An, An, An}},
        {{"3", "4", "5", "30", "60", "90"}, false, false, {An, An, An, An, An, An}},
        {{"3", "4", "", "", "", ""}, false, false, {An, An, An, An, An, An}},
        {{"", "", "", "", "", ""}, false, false, {An, An, An, An, An, An}},
        // Blanks only count as empty; "0" and non-numbers hold text.
        {{"3", "  ", "0", "x", "", ""}, false, false, {Bleibt, Aus, Bleibt, Bleibt, Aus, Aus}},
        {{"3", "4", "5", "", "", ""}, false, true, {An, An, An, An, An, An}},
        // Right-angled: gamma always counts.
        {{"3", "4", "", "", "", ""}, true, false, {Bleibt, Bleibt, Aus, Aus, Aus, Bleibt}},
        {{"", "", "", "", "", ""}, true, false, {An, An, An, An, An, An}},
        {{"3", "4", "", "", "", ""}, true, true, {An, An, An, An, An, An}},
    };
    for (const auto& f : fälle) {
        std::array<QString, 6> texte;
        for (std::size_t i = 0; i < 6; ++i)
            texte[i] = QString::fromUtf8(f.texte[i]);
        const Feldfreigabe r = BerechneFeldfreigabe(texte, f.rechtwinklig, "Grad", Pi, f.alleAktivieren);
        EXPECT_EQ(r.aktiviert, f.aktiviert) << f.texte[0] << "," << f.texte[1] << "," << f.texte[2] << ","
                                            << f.texte[3] << "," << f.rechtwinklig;
        EXPECT_EQ(r.gammaText.has_value(), f.rechtwinklig);
    }
}

TEST(EingabeFreigabe, RightAngleInGammasUnit)
{
    // Each unit with its text for a quarter turn: 90 Grad gives 5400 Bogenminuten (90 × 60) and
    // 324000 Bogensekunden (5400 × 60).
    const struct {
        const char* einheit;
        const char* text;
    } fälle[] = {
        {"Gon", "100"},         {"Grad", "90"},          {"Radiant", "1.570796326795"},
        {"Umdrehung", "0.25"},  {"Bogenminute", "5400"}, {"Bogensekunde", "324000"},
        {"NATO Mil", "1600"},   {"Sowjetischer Mil", "1500"},
    };
    for (const auto& f : fälle) {
        // Empty texts are enough here, because only the unit and the right-angle flag decide
        // gammaText.
        const Feldfreigabe r = BerechneFeldfreigabe({}, true, f.einheit, Pi, false);
        ASSERT_TRUE(r.gammaText) << f.einheit;
        EXPECT_EQ(*r.gammaText, QString(f.text)) << f.einheit;
    }
    // When not right-angled, there is no gamma text, whatever the unit.
    EXPECT_FALSE(BerechneFeldfreigabe({}, false, "Gon", Pi, false).gammaText);
}

} // namespace
