/*
 * Compares the six field texts with the context's previous-value array and refills it; refilling
 * stores plain leading numbers, even for angles.
 */
#include "solver/vorherige_eingaben.h"

#include "core/textnum.h"
#include "units/winkeleinheiten.h"

bool EingabenUnverändert(RechnerKontext& k)
{
    const std::array<double, 6>& prev = k.prev();
    for (const Feld feld : AlleFelder) {
        const QString text = k.text(feld);
        const double wert = feld <= Feld::SeiteC ? Val(text)
                                                 : WinkelwertFürVergleich(text, k.einheit(feld), k.pi());
        // NaN equals nothing, so a NaN value always counts as a change.
        if (!(wert == prev[std::size_t(feld)]))
            return false;
    }
    return true;
}

void MerkeEingaben(RechnerKontext& k)
{
    std::array<double, 6>& prev = k.prev();
    for (const Feld feld : AlleFelder)
        prev[std::size_t(feld)] = Val(k.text(feld));
}
