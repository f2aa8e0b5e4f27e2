// The converter's conversion with its report, for every pair of its ten
// units. Input: a settings line (input unit and output unit as "0" to "9" in
// popup order, decimal places "0" to "8"), then the input text.
#include "converter/umrechnung.h"
#include "fuzz_eingabe.h"
#include "converter/umrechnungstabelle.h"
#include "core/konstanten.h"
#include "core/textnum.h"

#include <QRegularExpression>

namespace {

class Anzeige : public UmrechnerAnzeige {
public:
    StringSink bereich;
    QString ausgabe;
    QString beschreibung;
    int stellen = 4;

    TextSink& TextAreaAusgabe() override { return bereich; }
    void setAusgabe(const QString& text) override { ausgabe = text; }
    void setBeschreibung(const QString& text) override { beschreibung = text; }
    int dezimalstellen() const override { return stellen; }
    double pi() const override { return StandardPi; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzEingabe eingabe(data, size);
    const QString einstellungen = eingabe.zeile();
    const QString text = eingabe.rest();
    const QStringList& einheiten = UmrechnerEinheiten();
    const QString& von = einheiten[Wahl(einstellungen, 0, int(einheiten.size()))];
    const QString& nach = einheiten[Wahl(einstellungen, 1, int(einheiten.size()))];

    Anzeige anzeige;
    anzeige.stellen = Wahl(einstellungen, 2, 9);
    BerechneUndZeige(anzeige, text, von, nach, anzeige.bereich);

    const QString& bericht = anzeige.bereich.text();
    const QString kontext = von + QStringLiteral(" -> ") + nach + QStringLiteral(" | ") + text +
                            QStringLiteral(" | ") + bericht;
    // Every conversion ends in a report or a message.
    FUZZ_PRÜFE(!bericht.isEmpty(), kontext);

    // A compound text is read twice, for the parse log and for the result:
    // both print the same parts and the same value. The conversion line holds
    // no text of the user's, so the last one found is the real one, and the
    // log's last four lines stand right before it.
    const bool zusammengesetzt = von == EinheitGMS || von == EinheitGonNeu;
    if (zusammengesetzt && !bericht.startsWith(QStringLiteral("Fehler"))) {
        static const QRegularExpression rechnung(
            QStringLiteral(R"(^(\S+) \(Hauptwert\)\n\+ \((\S+) / \d+ = \S+\) \(\w+\)\n)"
                           R"(\+ \((\S+) / \d+ = \S+\) \(\w+\)\nDezimalwert \(\w+\): (\S+)$)"));
        static const QRegularExpression umwandlung(QStringLiteral(
            R"(^• Umwandlung(?: in Dezimalgon)?: (\S+)[°g] \+ \((\S+) / \d+\) \+ \((\S+) / \d+\) = (\S+) Dezimal)"));
        const qsizetype weg = bericht.lastIndexOf(QStringLiteral("\n\n• Umwandlung"));
        FUZZ_PRÜFE(weg >= 0, kontext);
        const QStringList log = bericht.left(weg).split(EndOfLine);
        FUZZ_PRÜFE(log.size() >= 4, kontext);
        const QRegularExpressionMatch l = rechnung.match(log.mid(log.size() - 4).join(EndOfLine));
        const QRegularExpressionMatch u = umwandlung.match(bericht.mid(weg + 2));
        FUZZ_PRÜFE(l.hasMatch() && u.hasMatch(), kontext);
        for (int teil = 1; teil <= 4; ++teil)
            FUZZ_PRÜFE(l.captured(teil) == u.captured(teil), kontext);
    }
    return 0;
}
