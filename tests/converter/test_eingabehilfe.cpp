#include "converter/eingabehilfe.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

const QString Rück = QString(QChar(8));
const QString Ret = QString(QChar(13));
const QString Gms = EinheitGMS;
const QString Gon = EinheitGonNeu;

// One key on a text; the caret is given as a position, -1 for the end.
struct Fall {
    QString einheit;
    const char* vorher;
    int caret;
    QString taste;
    const char* nachher;
    int caretNachher; // -1: the end of the text afterwards
    bool genommen;
    bool berechnen;
};

void prüfe(const Fall& f)
{
    const QString vorher = QString::fromUtf8(f.vorher);
    const QString nachher = QString::fromUtf8(f.nachher);
    const qsizetype caret = f.caret < 0 ? vorher.size() : f.caret;
    SCOPED_TRACE(QStringLiteral("%1 | %2 | key %3").arg(f.einheit, vorher, f.taste).toStdString());
    const Eingabehilfe w = EingabehilfeTaste(f.einheit, vorher, caret, f.taste);
    EXPECT_EQ(w.text, nachher);
    EXPECT_EQ(w.caret, f.caretNachher < 0 ? nachher.size() : f.caretNachher);
    EXPECT_EQ(w.genommen, f.genommen);
    EXPECT_EQ(w.berechnen, f.berechnen);
}

// The decision table, row by row, in both compound units. The caret starts
// at 1 so that "caret to the end" and "caret unchanged" differ.
TEST(Eingabehilfe, DecisionTableInBothCompoundUnits)
{
    const Fall fälle[] = {
        // Backspace: the field deletes, in any state.
        {Gms, "12°34'56\"", 1, Rück, "12°34'56\"", 1, false, false},
        {Gon, "", 0, Rück, "", 0, false, false},
        // digit, main mark, no minute mark
        {Gms, "12°34", 1, "5", "12°34'", -1, true, false},
        {Gon, "150g25", 1, "3", "150g25c", -1, true, false},
        {Gms, "12°3", 1, "4", "12°3", 1, false, false},
        {Gon, "150g", 1, "2", "150g", 1, false, false},
        // digit, minute mark, no second mark
        {Gms, "12°34'56", 1, "7", "12°34'56\"", -1, true, false},
        {Gon, "150g25c10", 1, "4", "150g25c10cc", -1, true, false},
        {Gms, "12°34'5", 1, "6", "12°34'5", 1, false, false},
        {Gon, "150g25c", 1, "1", "150g25c", 1, false, false},
        // digit behind the second mark
        {Gms, "12°34'56\"", 1, "1", "12°34'56\"", 1, true, false},
        {Gon, "150g25c10cc", 1, "5", "150g25c10cc", 1, true, false},
        // digit, no mark at all: the main number takes any number of digits
        {Gms, "12345", 1, "6", "12345", 1, false, false},
        {Gon, "", 0, "0", "", 0, false, false},
        // Return: calculates, inserts nothing
        {Gms, "12°", 1, Ret, "12°", 1, true, true},
        {Gon, "", 0, Ret, "", 0, true, true},
        // space, no main mark
        {Gms, "12", 1, " ", "12°", -1, true, false},
        {Gon, "150", 1, " ", "150g", -1, true, false},
        {Gms, "1", 0, " ", "1°", -1, true, false},
        {Gms, "", 0, " ", "", 0, true, false},
        {Gms, "1234", 1, " ", "1234", 1, true, false},
        {Gon, "   ", 1, " ", "   ", 1, true, false},
        // space, main mark, no minute mark
        {Gms, "12°3", 1, " ", "12°3'", -1, true, false},
        {Gon, "150g2", 1, " ", "150g2c", -1, true, false},
        {Gms, "12°", 1, " ", "12°", 3, true, false},
        {Gon, "150g", 1, " ", "150g", 4, true, false},
        // space, minute mark, no second mark
        {Gms, "12°34'5", 1, " ", "12°34'5\"", -1, true, false},
        {Gon, "150g25c1", 1, " ", "150g25c1cc", -1, true, false},
        {Gms, "12°34'", 1, " ", "12°34'", 6, true, false},
        {Gon, "150g25c", 1, " ", "150g25c", 7, true, false},
        // space, all three marks: only the caret moves
        {Gms, "12°34'56\"", 1, " ", "12°34'56\"", 9, true, false},
        {Gon, "150g25c10cc", 1, " ", "150g25c10cc", 11, true, false},
        // any other key is refused and changes nothing
        {Gms, "12", 1, "a", "12", 1, true, false},
        {Gms, "12", 1, ".", "12", 1, true, false},
        {Gms, "12", 1, "-", "12", 1, true, false},
        {Gms, "12", 1, "°", "12", 1, true, false},
        {Gms, "12°", 1, "'", "12°", 1, true, false},
        {Gms, "12°3'", 1, "\"", "12°3'", 1, true, false},
        {Gon, "150", 1, "g", "150", 1, true, false},
        {Gon, "150g", 1, "c", "150g", 1, true, false},
        {Gon, "150g", 1, "\t", "150g", 1, true, false},
        {Gms, "12", 1, "٣", "12", 1, true, false}, // a digit of another script
    };
    for (const Fall& f : fälle)
        prüfe(f);
}

TEST(Eingabehilfe, SimpleUnitsAndNoSelectionLetEveryKeyThrough)
{
    const QString einheiten[] = {"Gon", "Grad", "Radiant", "Umdrehung", "Bogenminute",
                                 "Bogensekunde", "NATO Mil (Artillerie ‰)", "Sowjetischer Mil", "",
                                 "grad, minute, sekunde"};
    const QString tasten[] = {"a", ".", "-", " ", Ret, Rück, "5", "°", "c"};
    for (const QString& einheit : einheiten)
        for (const QString& taste : tasten)
            prüfe({einheit, " 12°3", 2, taste, " 12°3", 2, false, false});
}

// Types `tasten` at the end of `text` as the field would: a key the aid does
// not take is inserted there (Backspace deletes the last character).
QString tippe(const QString& einheit, QString text, const QString& tasten)
{
    for (const QChar c : tasten) {
        const QString taste = c == QLatin1Char('<') ? Rück : QString(c);
        const Eingabehilfe w = EingabehilfeTaste(einheit, text, text.size(), taste);
        if (w.genommen)
            text = w.text;
        else
            text = taste == Rück ? text.chopped(1) : text + taste;
    }
    return text;
}

TEST(Eingabehilfe, TypingSequences)
{
    struct Folge {
        QString einheit;
        const char* vorher;
        const char* tasten; // "<" is Backspace
        const char* nachher;
    };
    const Folge folgen[] = {
        {Gms, "", "12 34 56", "12°34'56"},
        {Gms, "", "12 34 56 ", "12°34'56\""},
        {Gms, "", "123456789", "123456789"},
        // A full minute number closes by itself; the digit is typed again.
        {Gms, "", "12 345", "12°34'"},
        {Gms, "", "12 3455", "12°34'5"},
        {Gms, "", "12 34567", "12°34'67"},
        {Gms, "", "12 345678", "12°34'67\""},
        {Gms, "", "12 34 56 7x ", "12°34'56\""},
        // More than three characters never get the main mark, three do.
        {Gms, "", "1234 ", "1234"},
        {Gms, "", "1234 < ", "123°"},
        // A mark leaves the text only by deletion.
        {Gms, "", "12 3<<4 ", "124°"},
        {Gms, "", "12 3 <<4 ", "12°4'"},
        {Gon, "", "150 25 10 ", "150g25c10cc"},
        {Gon, "", "150 253104", "150g25c10cc"},
        {Gon, "", "150 25 104", "150g25c10cc"},
        {Gon, "", "150 25 10 9", "150g25c10cc"},
        // Blanks at either end go whenever a mark is appended, only then.
        {Gms, "  12  ", " ", "12°"},
        {Gms, "12° ", "3", "12° 3"},
        {Gms, "12° 3", "4", "12° 3'"},
    };
    for (const Folge& f : folgen)
        EXPECT_EQ(tippe(f.einheit, QString::fromUtf8(f.vorher), QString::fromUtf8(f.tasten)),
                  QString::fromUtf8(f.nachher))
            << f.einheit.toStdString() << " " << f.vorher << " + " << f.tasten;
}

TEST(Eingabehilfe, CountBehindAMarkRunsFromItsFirstOccurrence)
{
    // "cc" holds "c": the count behind the minute mark starts at the first "c".
    prüfe({Gon, "150g25c1cc", 1, "2", "150g25c1cc", 1, true, false});
    // A mark typed under a simple unit counts once the unit is compound.
    prüfe({Gms, "1°2°", 1, "3", "1°2°'", -1, true, false});
    prüfe({Gms, "12'", 1, " ", "12'°", -1, true, false});
    // The count is on the untrimmed text, the appended text is trimmed.
    prüfe({Gms, " 12° 3 ", 1, " ", "12° 3'", -1, true, false});
}

} // namespace
