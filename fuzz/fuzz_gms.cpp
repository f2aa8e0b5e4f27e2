// The degrees-minutes-seconds reader the solvers run on every angle field.
// Input: a settings line (unit, decimal places), then the field's text.
#include "fuzz_eingabe.h"
#include "core/textnum.h"
#include "units/winkeleinheiten.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzEingabe eingabe(data, size);
    const QString einstellungen = eingabe.zeile();
    const QString text = eingabe.rest();
    // The eight popup rows, and one name the reader does not know.
    const int einheitIndex = Wahl(einstellungen, 0, 9);
    const QString einheit = einheitIndex < 8 ? WinkelEinheiten()[einheitIndex] : QString();
    const int stellen = Wahl(einstellungen, 1, 9);

    const QString vorher = QStringLiteral("Vorher") + EndOfLine;
    StringSink ziel;
    ziel.setText(vorher);
    const double wert =
        KonvertiereGMSInEinheitMitLogging(text, einheit, QStringLiteral("Alpha"), stellen,
                                          3.14159265359, ziel);
    const QString kontext = einheit + QStringLiteral(" | ") + text + QStringLiteral(" | ") + ziel.text();

    if (!text.contains(QStringLiteral("°"))) {
        FUZZ_PRÜFE(wert == 0 && ziel.text() == vorher, kontext);
        return 0;
    }
    if (wert != 0) {
        // Degrees, minutes and seconds are bounded, so is the result; its
        // log is appended behind what stood there, closed by a blank line.
        FUZZ_PRÜFE(std::isfinite(wert), kontext);
        FUZZ_PRÜFE(ziel.text().startsWith(vorher), kontext);
        FUZZ_PRÜFE(ziel.text().endsWith(EndOfLine + EndOfLine), kontext);
        FUZZ_PRÜFE(ziel.text().size() > vorher.size() + 2, kontext);
    } else {
        // Nothing, or one message that replaces the whole text.
        FUZZ_PRÜFE(ziel.text() == vorher || ziel.text().startsWith(QStringLiteral("Fehler: ")),
                   kontext);
    }
    // The silent valuation the solvers' change test uses never fails.
    const double vergleich = WinkelwertFürVergleich(text, einheit, 3.14159265359);
    FUZZ_PRÜFE(!std::isnan(vergleich), kontext);
    return 0;
}
