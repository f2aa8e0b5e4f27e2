// The converter's reader of compound angles ("12° 30' 45''", "12g 34c 56cc").
// Input: a settings line (unit: "0" degrees-minutes-seconds, "1" gon-
// neuminutes-neuseconds, "2" a name it must refuse), then the angle text.
#include "converter/umrechnungstabelle.h"
#include "converter/winkel_parse.h"
#include "fuzz_eingabe.h"
#include "core/textnum.h"

namespace {

class Fenster : public UmrechnerAnzeige {
public:
    StringSink bereich;

    TextSink& TextAreaAusgabe() override { return bereich; }
    void setAusgabe(const QString&) override {}
    void setBeschreibung(const QString&) override {}
    int dezimalstellen() const override { return 4; }
    double pi() const override { return 3.14159265359; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString einheiten[] = {EinheitGMS, EinheitGonNeu, QStringLiteral("Grad")};
    FuzzEingabe eingabe(data, size);
    const QString einstellungen = eingabe.zeile();
    const QString text = eingabe.rest();
    // The converter never hands it an empty or blank text.
    if (text.trimmed().isEmpty())
        return 0;
    const QString& einheit = einheiten[Wahl(einstellungen, 0, 3)];

    double wert = 0;
    QString log = QStringLiteral("alter Inhalt");
    Fenster fenster;
    fenster.bereich.setText(QStringLiteral("Bericht"));
    const bool gelesen = WinkelParse(text, wert, einheit, log, fenster);
    const QString kontext = einheit + QStringLiteral(" | ") + text + QStringLiteral(" | ") + log;

    // The caller's text is replaced, never extended.
    FUZZ_PRÜFE(!log.contains(QStringLiteral("alter Inhalt")), kontext);
    FUZZ_PRÜFE(!log.isEmpty(), kontext);
    if (gelesen) {
        FUZZ_PRÜFE(einheit != QStringLiteral("Grad"), kontext);
        FUZZ_PRÜFE(log.startsWith(QStringLiteral("Eingabeeinheit: ") + einheit + EndOfLine), kontext);
        FUZZ_PRÜFE(log.endsWith(EndOfLine), kontext);
        FUZZ_PRÜFE(fenster.bereich.text() == QStringLiteral("Bericht") + EndOfLine + log, kontext);
        // The line of absent seconds stands exactly when no seconds mark is
        // in the text; a mark that gives no seconds still shows its label.
        const bool gon = einheit == EinheitGonNeu;
        const bool sekundenmarke = gon ? text.contains(QStringLiteral("cc"))
                                       : text.contains(QStringLiteral("\"")) || text.contains(QStringLiteral("''"));
        const QString sekundenzeile = log.section(EndOfLine, -7, -7);
        FUZZ_PRÜFE((sekundenzeile == QStringLiteral("Sekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).")) !=
                       sekundenmarke,
                   kontext);
    } else {
        FUZZ_PRÜFE(fenster.bereich.text() == QStringLiteral("Bericht"), kontext);
    }
    return 0;
}
