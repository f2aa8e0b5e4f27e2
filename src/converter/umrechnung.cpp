/*
 * Runs one conversion for the converter window. It reads the input (compound units through
 * WinkelParse, simple ones through Val), picks a table row for the unit pair, and collects the
 * result and report in a Fall. Bericht formats numbers with the main window's decimal places and
 * uses the window's Pi, both read at each call. berechne checks the input unit's row and maximum
 * last, then writes the output field and appends the report. BerechneUndZeige turns any exception
 * into one error line.
 */
#include "converter/umrechnung.h"

#include "converter/umrechnungstabelle.h"
#include "converter/winkel_parse.h"
#include "converter/winkel_teile.h"
#include "converter/zerlegung.h"
#include "core/konstanten.h"
#include "core/textnum.h"
#include "units/winkeleinheiten.h"

#include <optional>

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

QString CGanz(qint64 value)
{
    return QString::number(value);
}

// What a case leaves for the tail.
struct Fall {
    // wert is the input in its own unit. ergebnis is the numeric result, which the output field
    // shows through F when ausgabe is empty.
    double wert = 0;
    double ergebnis = 0;
    QString umrechnungsweg;
    // The output field's text when it is not F(ergebnis): the compound result.
    std::optional<QString> ausgabe;
};

class Bericht {
public:
    explicit Bericht(UmrechnerAnzeige& anzeige) : m_anzeige(anzeige) {}

    // F: decimal places as the main window has them at this moment.
    QString F(double value) const
    {
        return FormatiereMitDezimalstellen(value, m_anzeige.dezimalstellen());
    }

    void formel(const Formelzeile& zeile, Fall& fall, QString& weg) const
    {
        // The report line prints the input at full precision. The result, rounded to decimal
        // places, is added only when the row has a closing word.
        fall.ergebnis = zeile.formel(fall.wert, m_anzeige.pi());
        weg += u8(zeile.vor) + CStr(fall.wert) + u8(zeile.mitte);
        if (zeile.wort)
            weg += F(fall.ergebnis) + u8(zeile.wort);
    }

    // A simple unit into a compound one.
    void zerlegung(const Zerlegungszeile& zeile, Fall& fall) const
    {
        const bool gon = u8(zeile.nach) == EinheitGonNeu;
        const double D = zeile.formel(fall.wert, m_anzeige.pi());
        // Base 100 splits into neuminutes and neuseconds when the target is the gon compound unit;
        // base 60 is used otherwise.
        const Zerlegung z = Zerlege(D, gon ? 100 : 60);
        const QString mal = gon ? QStringLiteral(") * 100 = ") : QStringLiteral(") * 60 = ");

        QString& weg = fall.umrechnungsweg;
        // The first line shows the input only for mitWert rows. It then shows either D at full
        // precision or just the whole part G, as the row specifies.
        weg = u8(zeile.vor) + (zeile.mitWert ? CStr(fall.wert) : QString()) + u8(zeile.mitte) +
              (zeile.zeigtD ? CStr(D) : CGanz(z.G)) + u8(zeile.danach) + EndOfLine;
        // Rows with minutenAusWert print the minutes step from the input times 400/360 rather than
        // from D.
        if (zeile.minutenAusWert)
            weg += QStringLiteral("• Neuminuten: (") + CStr(fall.wert) + QStringLiteral(" * 400 / 360 - ");
        else
            weg += (gon ? QStringLiteral("• Neuminuten: (") : QStringLiteral("• Minuten: (")) + CStr(D) +
                   QStringLiteral(" - ");
        weg += CGanz(z.G) + mal + CStr(z.d) + EndOfLine;
        weg += (gon ? QStringLiteral("• Neusekunden: (") : QStringLiteral("• Sekunden: (")) + CStr(z.d) +
               QStringLiteral(" - ") + CGanz(z.M) + mal + CStr(z.S) + EndOfLine;
        // The compound text goes to ausgabe, so the output field shows it; ergebnis is left
        // untouched.
        const QString ergebnis = ergebnisText(z, gon);
        weg += QStringLiteral("Ergebnis: ") + ergebnis;
        fall.ausgabe = ergebnis;
    }

    // Degrees-minutes-seconds or gon-neuminutes-neuseconds, read again as
    // the parse log read them, into any of the ten units.
    void ausZusammengesetzt(const QString& eingabe, const QString& von, const QString& nach, Fall& fall) const
    {
        const bool gon = von == EinheitGonNeu;
        // This overwrites the value WinkelParse stored, so every later number comes from this
        // second reading of the text.
        const Winkelwerte w = LiesWinkeltext(eingabe, gon ? GonSymbole() : GradSymbole());
        fall.wert = w.dezimal;

        QString& weg = fall.umrechnungsweg;
        if (gon)
            weg = QStringLiteral("• Umwandlung in Dezimalgon: ") + CStr(w.haupt) + Gonzeichen +
                  QStringLiteral(" + (") + CStr(w.minuten) + QStringLiteral(" / 100) + (") + CStr(w.sekunden) +
                  QStringLiteral(" / 10000) = ") + CStr(fall.wert) + QStringLiteral(" Dezimalgon");
        else
            weg = QStringLiteral("• Umwandlung: ") + CStr(w.haupt) + Gradzeichen + QStringLiteral(" + (") +
                  CStr(w.minuten) + QStringLiteral(" / 60) + (") + CStr(w.sekunden) +
                  QStringLiteral(" / 3600) = ") + CStr(fall.wert) + QStringLiteral(" Dezimalgrad");

        // Same unit in and out: the decimal reading is the result. ausgabe stays empty, so the
        // field shows it through F.
        if (nach == von) {
            fall.ergebnis = fall.wert;
            weg += EndOfLine + QStringLiteral("• Keine Umrechnung erforderlich.");
        } else if (nach == EinheitGonNeu || nach == EinheitGMS) {
            zerlegungZusammengesetzt(gon, fall);
        } else if (const Formelzeile* zeile = FormelzeileFür(von, nach)) {
            // Pairs with no formula row leave ergebnis at 0, and the report holds only the decimal
            // reading.
            weg += EndOfLine;
            formel(*zeile, fall, weg);
        }
    }

private:
    static QString ergebnisText(const Zerlegung& z, bool gon)
    {
        const QChar blank(QLatin1Char(' '));
        if (gon)
            return CGanz(z.G) + Gonzeichen + blank + CGanz(z.M) + Neuminutenzeichen + blank + CStr(z.S) +
                   Neusekundenzeichen;
        return CGanz(z.G) + Gradzeichen + blank + CGanz(z.M) + Minutenzeichen + blank + CStr(z.S) +
               BerichtSekundenzeichen;
    }

    // Decimal degrees into gon-neuminutes-neuseconds, or decimal gon into
    // degrees-minutes-seconds; these lines print the whole minutes.
    void zerlegungZusammengesetzt(bool ausGon, Fall& fall) const
    {
        const bool gon = !ausGon;
        // 100 gon is 90 degrees. For example, 100 decimal gon gives D = 100 * 360 / 400 = 90.
        const double D = ausGon ? (fall.wert * 360) / 400 : (fall.wert * 400) / 360;
        const Zerlegung z = Zerlege(D, gon ? 100 : 60);
        QString& weg = fall.umrechnungsweg;
        weg += EndOfLine;
        if (gon) {
            weg += QStringLiteral("• Gonanteil: ") + CStr(fall.wert) + QStringLiteral(" Dezimalgrad * 400 / 360 = ") +
                   CGanz(z.G) + EndOfLine;
            weg += QStringLiteral("• Neuminuten: (") + CStr(D) + QStringLiteral(" - ") + CGanz(z.G) +
                   QStringLiteral(") * 100 = ") + CGanz(z.M) + EndOfLine;
            weg += QStringLiteral("• Neusekunden: (") + CStr(z.d) + QStringLiteral(" - ") + CGanz(z.M) +
                   QStringLiteral(") * 100 = ") + CStr(z.S) + EndOfLine;
        } else {
            weg += QStringLiteral("• Gradanteil: ") + CStr(fall.wert) + QStringLiteral(" Dezimalgon * 360 / 400 = ") +
                   CGanz(z.G) + Gradzeichen + EndOfLine;
            weg += QStringLiteral("• Minuten: (") + CStr(D) + QStringLiteral(" - ") + CGanz(z.G) +
                   QStringLiteral(") * 60 = ") + CGanz(z.M) + Minutenzeichen + EndOfLine;
            weg += QStringLiteral("• Sekunden: (") + CStr(z.d) + QStringLiteral(" - ") + CGanz(z.M) +
                   QStringLiteral(") * 60 = ") + CStr(z.S) + BerichtSekundenzeichen + EndOfLine;
        }
        const QString ergebnis = ergebnisText(z, gon);
        weg += QStringLiteral("Ergebnis: ") + ergebnis;
        fall.ausgabe = ergebnis;
    }

    UmrechnerAnzeige& m_anzeige;
};

void berechne(UmrechnerAnzeige& anzeige, const QString& eingabe, const QString& von, const QString& nach,
              TextSink& ausgabeBereich)
{
    // Blank input is rejected before the report area is cleared.
    if (eingabe.trimmed().isEmpty()) {
        ausgabeBereich.setText(QStringLiteral("Fehler: Winkeltext ist leer."));
        return;
    }
    // The area starts empty here; each later error replaces its content through setText.
    ausgabeBereich.setText(QString());

    const Bericht bericht(anzeige);
    Fall fall;
    const bool zusammengesetzt = von == EinheitGMS || von == EinheitGonNeu;
    if (zusammengesetzt) {
        QString log;
        if (!WinkelParse(eingabe, fall.wert, von, log, anzeige)) {
            ausgabeBereich.setText(QStringLiteral("Fehler: Ungültiges Eingabeformat.") + EndOfLine + log);
            return;
        }
    } else {
        fall.wert = Val(eingabe);
        // A zero reading counts as unreadable text unless the text is exactly "0".
        if (fall.wert == 0 && eingabe != QStringLiteral("0")) {
            ausgabeBereich.setText(QStringLiteral("Fehler: Ungültiger Winkelwert."));
            return;
        }
    }

    // An input unit outside the converter list skips the conversion. The Eingabezeile check below
    // runs either way.
    if (UmrechnerEinheiten().contains(von)) {
        if (!UmrechnerEinheiten().contains(nach)) {
            ausgabeBereich.setText(QStringLiteral("Fehler: Diese Ausgabeeinheit wird nicht unterstützt."));
            return;
        }
        // Compound input takes this branch even when nach equals von, so the report still shows
        // the decimal reading.
        if (zusammengesetzt) {
            bericht.ausZusammengesetzt(eingabe, von, nach, fall);
        } else if (nach == von) {
            fall.ergebnis = fall.wert;
            fall.umrechnungsweg = QStringLiteral("Keine Umrechnung erforderlich.");
        } else if (const Formelzeile* zeile = FormelzeileFür(von, nach)) {
            bericht.formel(*zeile, fall, fall.umrechnungsweg);
        } else if (const Zerlegungszeile* zeile = ZerlegungszeileFür(von, nach)) {
            bericht.zerlegung(*zeile, fall);
        }
    }

    // The result is already computed here; if a check fails, it is simply never shown.
    const Eingabezeile* zeile = EingabezeileFür(von);
    if (!zeile) {
        ausgabeBereich.setText(QStringLiteral("Fehler: Diese Eingabeeinheit wird nicht unterstützt."));
        return;
    }
    anzeige.setBeschreibung(u8(zeile->beschreibung));
    // Full turns only; a negative angle of any size converts.
    if (fall.wert > zeile->maximum) {
        ausgabeBereich.setText(QStringLiteral("Fehler: Der eingegebene Winkel (") + CStr(fall.wert) +
                               QStringLiteral(") überschreitet den Maximalwert für ") + u8(zeile->wort) +
                               QStringLiteral(" (") + CStr(zeile->maximum) + QStringLiteral(")."));
        return;
    }
    anzeige.setAusgabe(fall.ausgabe ? *fall.ausgabe : bericht.F(fall.ergebnis));
    // The area was emptied at the start, so the report begins after a line break.
    ausgabeBereich.addText(EndOfLine + fall.umrechnungsweg);
}

} // namespace

void BerechneUndZeige(UmrechnerAnzeige& anzeige, const QString& eingabe, const QString& einheitEin,
                      const QString& einheitAus, TextSink& ausgabeBereich)
{
    // Any exception replaces the area's content with one line. The description or output field may
    // already have been set by then.
    try {
        berechne(anzeige, eingabe, einheitEin, einheitAus, ausgabeBereich);
    } catch (...) {
        ausgabeBereich.setText(QStringLiteral("Fehler bei der Berechnung."));
    }
}
