// The right-triangle solver on six arbitrary field texts and the units of
// alpha and beta (gamma's popup is locked on "Grad" in this mode), with the
// formula cross-check it runs at its end.
#include "fuzz_kontext.h"
#include "core/textnum.h"
#include "solver/rechtwinkliges_dreieck.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzEingabe eingabe(data, size);
    FuzzKontext k;
    k.lies(eingabe);
    k.istRechtwinklig = true;
    k.einheiten[std::size_t(Feld::Gamma)] = QStringLiteral("Grad");

    BerechneRechtwinkligesDreieck(k);

    FUZZ_PRÜFE(k.gedächtniszugriffe <= MaxGedächtniszugriffe, k.beschreibung());
    FUZZ_PRÜFE(k.zwischenschritte <= 10, k.beschreibung());
    FUZZ_PRÜFE(k.erfolge <= 1, k.beschreibung());
    if (k.erfolge == 1) {
        FUZZ_PRÜFE(k.bericht.text().contains(QStringLiteral("Gegeben:")), k.beschreibung());
        FUZZ_PRÜFE(k.bericht.text().contains(QStringLiteral("Gesucht:")), k.beschreibung());
        for (const Feld f : AlleFelder) {
            const double w = Val(k.text(f));
            FUZZ_PRÜFE(std::isfinite(w) && w > 0, k.beschreibung());
        }
    }

    k.gedächtniszugriffe = 0;
    k.zwischenschritte = 0;
    BerechneRechtwinkligesDreieck(k);
    FUZZ_PRÜFE(k.gedächtniszugriffe <= MaxGedächtniszugriffe, k.beschreibung());
    FUZZ_PRÜFE(k.zwischenschritte <= 10, k.beschreibung());
    return 0;
}
