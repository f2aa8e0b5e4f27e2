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
    double minutenTeiler;
    double sekundenTeiler;
    const char* minutenDivision;
    const char* minutenSchluss;
    const char* sekundenDivision;
    const char* sekundenSchluss;
    const char* wertLabel;
};

const Parsetexte* texteFür(const QString& einheit)
{
    static const Parsetexte grad{GradSymbole(),      "Minuten: ",         "Sekunden: ",
                                 60.0,               3600.0,              " / 60 = ",
                                 ") (Minutenanteil)", " / 3600 = ",       ") (Sekundenanteil)",
                                 "Dezimalwert (Grad): "};
    static const Parsetexte gon{GonSymbole(),          "Neuminuten: ",         "Neusekunden: ",
                                100.0,                 10000.0,                " / 100 = ",
                                ") (Neuminutenanteil)", " / 10000 = ",         ") (Neusekundenanteil)",
                                "Dezimalwert (Gon): "};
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
    log.clear();
    try {
        const Parsetexte* t = texteFür(einheit);
        if (!t) {
            log = QStringLiteral("Fehler: Eingabeeinheit nicht erkannt.");
            return false;
        }
        const QString& haupt = t->symbole.haupt;
        log = QStringLiteral("Eingabeeinheit: ") + einheit + EndOfLine;

        const Winkelteile teile = TeileWinkeltext(eingabe, t->symbole);
        if (!teile.hatHaupt) {
            log += QStringLiteral("Fehler: Symbol '") + haupt + QStringLiteral("' fehlt.") + EndOfLine;
            return false;
        }

        const QString hauptTeil = teile.haupt.trimmed();
        const double hauptWert = Val(hauptTeil);
        log += QStringLiteral("Hauptwert (") + haupt + QStringLiteral("): ") + hauptTeil + EndOfLine;

        // A minus before the main value holds for the whole angle.
        const double vorzeichen = teile.negativ ? -1.0 : 1.0;

        double minutenWert = 0.0;
        if (teile.hatMinuten) {
            const QString teil = teile.minuten.trimmed();
            minutenWert = vorzeichen * Val(teil);
            log += u8(t->minutenLabel) + teil + EndOfLine;
        } else {
            log += QStringLiteral("Minuten/Neuminuten: Nicht vorhanden (gesetzt auf 0).") + EndOfLine;
        }

        double sekundenWert = 0.0;
        if (teile.hatSekunden) {
            const QString teil = teile.sekunden.trimmed();
            sekundenWert = vorzeichen * Val(teil);
            log += u8(t->sekundenLabel) + teil + EndOfLine;
        } else {
            log += QStringLiteral("Sekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).") + EndOfLine;
        }

        const double minutenAnteil = minutenWert / t->minutenTeiler;
        const double sekundenAnteil = sekundenWert / t->sekundenTeiler;
        const double dezimal = (hauptWert + minutenAnteil) + sekundenAnteil;

        log += QStringLiteral("Berechnung des Dezimalwerts:") + EndOfLine;
        log += CStr(hauptWert) + QStringLiteral(" (Hauptwert)") + EndOfLine;
        log += QStringLiteral("+ (") + CStr(minutenWert) + u8(t->minutenDivision) + CStr(minutenAnteil) +
               u8(t->minutenSchluss) + EndOfLine;
        log += QStringLiteral("+ (") + CStr(sekundenWert) + u8(t->sekundenDivision) + CStr(sekundenAnteil) +
               u8(t->sekundenSchluss) + EndOfLine;
        wert = dezimal;
        log += u8(t->wertLabel) + CStr(wert) + EndOfLine;
        fenster.TextAreaAusgabe().addText(EndOfLine + log);
        return true;
    } catch (...) {
        log = QStringLiteral("Fehler bei der Verarbeitung des Winkels.");
        return false;
    }
}
