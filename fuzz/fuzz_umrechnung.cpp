// The converter's conversion with its report, for every pair of its ten
// units. Input: a settings line (input unit and output unit as "0" to "9" in
// popup order, decimal places "0" to "8"), then the input text.
#include "converter/umrechnung.h"
#include "fuzz_eingabe.h"
#include "converter/umrechnungstabelle.h"
#include "core/konstanten.h"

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

    // Every conversion ends in a report or a message.
    FUZZ_PRÜFE(!anzeige.bereich.text().isEmpty(),
               von + QStringLiteral(" -> ") + nach + QStringLiteral(" | ") + text);
    return 0;
}
