/*
 * Turns a compound degree or gon text into one decimal value and writes a line-by-line log of how
 * that value was reached. A table chosen by the unit supplies the labels and divisor texts,
 * LiesWinkeltext cuts and reads the parts, and WinkelParse only formats those parts and their sum.
 * A successful parse appends the log to the window's report area. An unknown unit or a missing
 * main mark returns only an error text in the log.
 */
#include "converter/winkel_parse.h"

#include "converter/umrechnungstabelle.h"
#include "converter/winkel_teile.h"
#include "core/textnum.h"

namespace {

// The unit-dependent texts of the log.
struct Parsetexte {
    const Winkelsymbole& symbole;
    const char* minutenLabel;
    const char* sekundenLabel;
    const char* minutenDivision;
    const char* minutenSchluss;
    const char* sekundenDivision;
    const char* sekundenSchluss;
    const char* wertLabel;
};

// Only the two compound units have texts. Any other unit gives null, which WinkelParse reports as
// an unrecognised input unit.
const Parsetexte* texteFür(const QString& einheit)
{
    // The gon divisors are 100 and 10000 where degrees use 60 and 3600, matching each symbol set's
    // basis.
    static const Parsetexte grad{GradSymbole(),       "Minuten: ",   "Sekunden: ",         " / 60 = ",
                                 ") (Minutenanteil)", " / 3600 = ",  ") (Sekundenanteil)", "Dezimalwert (Grad): "};
    static const Parsetexte gon{GonSymbole(),           "Neuminuten: ", "Neusekunden: ",         " / 100 = ",
                                ") (Neuminutenanteil)", " / 10000 = ",  ") (Neusekundenanteil)", "Dezimalwert (Gon): "};
    if (einheit == EinheitGMS)
        return &grad;
    if (einheit == EinheitGonNeu)
        return &gon;
    return nullptr;
}

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

bool WinkelParse(const QString& eingabe, double& wert, const QString& einheit, QString& log,
                 UmrechnerAnzeige& fenster)
{
    // Cleared first so that no early return carries text from a previous call.
    log.clear();
    try {
        const Parsetexte* t = texteFür(einheit);
        if (!t) {
            log = QStringLiteral("Fehler: Eingabeeinheit nicht erkannt.");
            return false;
        }
        const QString& haupt = t->symbole.haupt;
        log = QStringLiteral("Eingabeeinheit: ") + einheit + EndOfLine;

        const Winkelwerte w = LiesWinkeltext(eingabe, t->symbole);
        const Winkelteile& teile = w.teile;
        // A text without the main mark is rejected even when it has minutes or seconds, so "30'
        // 15\"" fails.
        if (!teile.hatHaupt) {
            log += QStringLiteral("Fehler: Symbol '") + haupt + QStringLiteral("' fehlt.") + EndOfLine;
            return false;
        }

        log += QStringLiteral("Hauptwert (") + haupt + QStringLiteral("): ") + teile.haupt + EndOfLine;
        if (teile.hatMinuten)
            log += u8(t->minutenLabel) + teile.minuten + EndOfLine;
        else
            log += QStringLiteral("Minuten/Neuminuten: Nicht vorhanden (gesetzt auf 0).") + EndOfLine;
        // A seconds mark that gives no seconds is still there: its line is
        // the label alone, as for a mark with nothing to read before it.
        if (teile.hatSekundenmarke)
            log += u8(t->sekundenLabel) + teile.sekunden + EndOfLine;
        else
            log += QStringLiteral("Sekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).") + EndOfLine;

        log += QStringLiteral("Berechnung des Dezimalwerts:") + EndOfLine;
        // The formula lines print the signed values that were actually added. For "-10° 30'" the
        // minutes line reads "+ (-30 / 60 = -0.5) (Minutenanteil)", although the minutes text has
        // no minus.
        log += CStr(w.haupt) + QStringLiteral(" (Hauptwert)") + EndOfLine;
        log += QStringLiteral("+ (") + CStr(w.minuten) + u8(t->minutenDivision) + CStr(w.minutenAnteil) +
               u8(t->minutenSchluss) + EndOfLine;
        log += QStringLiteral("+ (") + CStr(w.sekunden) + u8(t->sekundenDivision) + CStr(w.sekundenAnteil) +
               u8(t->sekundenSchluss) + EndOfLine;
        // `wert` is written only on this path; every failure leaves the caller's value as it was.
        wert = w.dezimal;
        log += u8(t->wertLabel) + CStr(wert) + EndOfLine;
        // The leading line ending starts the log on a line of its own after any earlier report
        // text.
        fenster.TextAreaAusgabe().addText(EndOfLine + log);
        return true;
    } catch (...) {
        log = QStringLiteral("Fehler bei der Verarbeitung des Winkels.");
        return false;
    }
}
