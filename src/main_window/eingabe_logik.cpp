/*
 * Decides what a key press does in the side and angle fields and which fields stay enabled, as
 * functions that return plain results for the window to apply. Each key handler returns a
 * Tastenwirkung: whether the key is swallowed, an optional replacement text with the caret at the
 * end, or a move to the next field. The angle field gains its degree, minute and seconds marks
 * from space presses and digits. Field enabling counts the filled texts, after first filling in a
 * right angle's gamma.
 */
#include "main_window/eingabe_logik.h"

#include "core/konstanten.h"
#include "core/textnum.h"
#include "units/winkeleinheiten.h"

namespace {

bool istZiffer(const QString& taste)
{
    return taste.size() == 1 && taste[0] >= QLatin1Char('0') && taste[0] <= QLatin1Char('9');
}

Tastenwirkung verschlucken()
{
    Tastenwirkung w;
    w.verschluckt = true;
    return w;
}

Tastenwirkung anhängen(const QString& basis, const QString& zeichen)
{
    Tastenwirkung w;
    w.verschluckt = true;
    w.neuerText = basis + zeichen;
    w.caretAnsEnde = true;
    return w;
}

Tastenwirkung weiter()
{
    Tastenwirkung w;
    w.verschluckt = true;
    w.weiter = true;
    return w;
}

// One more than the number of characters after the first `zeichen`.
qsizetype abstand(const QString& text, const QString& zeichen)
{
    return text.size() - text.indexOf(zeichen);
}

} // namespace

Tastenwirkung SeitenfeldTaste(const QString& taste)
{
    // Side fields take only digits, a point and backspace. Enter moves on, and anything else is
    // swallowed.
    if (istZiffer(taste) || taste == QLatin1String(".") || taste == TasteRücktaste)
        return {};
    if (taste == TasteEingabe)
        return weiter();
    return verschlucken();
}

Tastenwirkung WinkelfeldTaste(const QString& text, const QString& taste)
{
    if (taste == TasteRücktaste)
        return {};
    if (istZiffer(taste)) {
        // Once two or more characters follow the minute mark, a digit is dropped and the seconds
        // mark is appended instead: "12°30'45" becomes "12°30'45\"".
        if (text.contains(Minutenzeichen) && !text.contains(Sekundenzeichen)
            && abstand(text, Minutenzeichen) >= 3)
            return anhängen(text, Sekundenzeichen);
        return {};
    }
    if (taste == QLatin1String("."))
        return text.contains(QLatin1Char('.')) ? verschlucken() : Tastenwirkung{};
    if (taste == TasteEingabe)
        return weiter();
    // Space adds the next missing mark only when the part before it has the right length. "12"
    // becomes "12°", and "12°30" becomes "12°30'" (abstand 3). Both "12°" (abstand 1) and a text
    // of four or more characters without a degree mark are swallowed.
    if (taste == QLatin1String(" ")) {
        const QString getrimmt = text.trimmed();
        if (!text.contains(Gradzeichen)) {
            if (getrimmt.size() > 0 && getrimmt.size() <= 3)
                return anhängen(getrimmt, Gradzeichen);
            return verschlucken();
        }
        if (!text.contains(Minutenzeichen)) {
            const qsizetype n = abstand(text, Gradzeichen);
            if (n >= 2 && n <= 3)
                return anhängen(getrimmt, Minutenzeichen);
            return verschlucken();
        }
        if (!text.contains(Sekundenzeichen)) {
            const qsizetype n = abstand(text, Minutenzeichen);
            if (n >= 2 && n <= 3)
                return anhängen(getrimmt, Sekundenzeichen);
            return verschlucken();
        }
        // With all three marks present, the space is dropped but the caret still moves to the end.
        Tastenwirkung w = verschlucken();
        w.caretAnsEnde = true;
        return w;
    }
    return verschlucken();
}

Feld NächstesFeld(Feld feld)
{
    // Wraps from the last field back to the first.
    return Feld((int(feld) + 1) % int(AlleFelder.size()));
}

Feldfreigabe BerechneFeldfreigabe(const std::array<QString, 6>& texte, bool rechtwinklig,
                                  const QString& gammaEinheit, double pi, bool alleAktivieren)
{
    Feldfreigabe f;
    std::array<QString, 6> jetzt = texte;
    // A right angle fixes gamma to pi/2 in gamma's unit. The text is returned so that the window
    // can show it, and it counts as filled below.
    if (rechtwinklig) {
        f.gammaText = Str(KonvertiereWinkelZuTextField(pi * 0.5, gammaEinheit, pi));
        jetzt[std::size_t(Feld::Gamma)] = *f.gammaText;
    }

    int gefüllt = 0;
    for (const QString& t : jetzt) {
        if (!t.trimmed().isEmpty())
            ++gefüllt;
    }
    for (std::size_t i = 0; i < jetzt.size(); ++i) {
        // Unless alleAktivieren is set, exactly three filled texts disable the empty fields; any
        // other count enables every field.
        if (alleAktivieren || gefüllt != 3)
            f.aktiviert[i] = true;
        else if (jetzt[i].trimmed().isEmpty())
            f.aktiviert[i] = false;
    }
    return f;
}
