/*
 * Decides what a key typed into the converter field does in the two compound units. Based on which
 * marks the text already holds, the key is let through, swallowed, turned into an appended mark,
 * or starts the conversion. Marks follow the order main, minute, seconds. Appending a mark
 * replaces the text by its trimmed form plus the mark and puts the caret at the end.
 */
#include "converter/eingabehilfe.h"

#include "converter/winkel_teile.h"

namespace {

// Characters after the first occurrence of `zeichen`; blanks count.
qsizetype dahinter(const QString& text, const QString& zeichen)
{
    // Callers use this only when the mark is present. Example: "12° 3" with "°" gives 5 - 2 - 1 =
    // 2.
    return text.size() - text.indexOf(zeichen) - zeichen.size();
}

bool istZiffer(const QString& taste)
{
    return taste.size() == 1 && taste[0] >= QLatin1Char('0') && taste[0] <= QLatin1Char('9');
}

} // namespace

Eingabehilfe EingabehilfeTaste(const QString& einheit, const QString& text, qsizetype caret,
                               const QString& taste)
{
    Eingabehilfe w{text, caret, false, false};

    const Winkelsymbole* z = einheit == EinheitGMS      ? &GradSymbole()
                             : einheit == EinheitGonNeu ? &GonSymbole()
                                                        : nullptr;
    // Backspace always passes through unchanged, even in a compound unit.
    if (!z || taste == QString(QChar(8)))
        return w;
    // The seconds mark the aid appends and looks for: the first of the unit's.
    const QString& sekundenzeichen = z->sekunde.front();

    auto anhängen = [&](const QString& zeichen) {
        w.text = text.trimmed() + zeichen;
        w.caret = w.text.size();
        w.genommen = true;
        return w;
    };
    auto caretAnsEnde = [&] {
        w.caret = text.size();
        w.genommen = true;
        return w;
    };
    const bool haupt = text.contains(z->haupt);
    const bool minute = text.contains(z->minute);
    const bool sekunde = text.contains(sekundenzeichen);

    if (istZiffer(taste)) {
        // "12°3" plus "4" has one character behind the mark, so the 4 goes in. "12°34" plus "5"
        // has two behind, so the minute mark is appended instead and the 5 is dropped.
        if (haupt && !minute)
            return dahinter(text, z->haupt) >= 2 ? anhängen(z->minute) : w;
        if (minute && !sekunde)
            return dahinter(text, z->minute) >= 2 ? anhängen(sekundenzeichen) : w;
        // Reaching this point, a digit is swallowed if the seconds mark is present and inserted
        // otherwise.
        w.genommen = sekunde;
        return w;
    }
    if (taste == QString(QChar(13))) {
        w.genommen = true;
        w.berechnen = true;
        return w;
    }
    if (taste == QLatin1String(" ")) {
        if (!haupt) {
            // A space after one to three non-blank characters appends the main mark; any other
            // space is swallowed.
            const qsizetype n = text.trimmed().size();
            if (n >= 1 && n <= 3)
                return anhängen(z->haupt);
            w.genommen = true;
            return w;
        }
        if (!minute)
            return dahinter(text, z->haupt) >= 1 ? anhängen(z->minute) : caretAnsEnde();
        if (!sekunde)
            return dahinter(text, z->minute) >= 1 ? anhängen(sekundenzeichen) : caretAnsEnde();
        return caretAnsEnde();
    }
    w.genommen = true;
    return w;
}
