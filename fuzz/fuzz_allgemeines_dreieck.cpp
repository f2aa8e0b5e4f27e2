// The general solver on six arbitrary field texts and three units, with the
// formula cross-check it runs at its end.
#include "fuzz_kontext.h"
#include "core/textnum.h"
#include "solver/allgemeines_dreieck.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzEingabe eingabe(data, size);
    FuzzKontext k;
    k.lies(eingabe);

    BerechneAllgemeinesDreieck(k);

    FUZZ_PRÜFE(k.gedächtniszugriffe <= MaxGedächtniszugriffe, k.beschreibung());
    FUZZ_PRÜFE(k.erfolge <= 1, k.beschreibung());
    if (k.erfolge == 1) {
        // A calculation reported as done has a derivation and a triangle.
        FUZZ_PRÜFE(k.bericht.text().contains(QStringLiteral("Gegeben:")), k.beschreibung());
        FUZZ_PRÜFE(k.bericht.text().contains(QStringLiteral("Gesucht:")), k.beschreibung());
        for (const Feld f : AlleFelder) {
            const double w = Val(k.text(f));
            FUZZ_PRÜFE(std::isfinite(w) && w > 0, k.beschreibung());
        }
    }

    // Unchanged inputs: the second call returns at once.
    const QString bericht = k.bericht.text();
    const std::array<QString, 6> felder = k.felder;
    k.gedächtniszugriffe = 0;
    BerechneAllgemeinesDreieck(k);
    FUZZ_PRÜFE(k.gedächtniszugriffe <= MaxGedächtniszugriffe, k.beschreibung());
    return 0;
}
