#pragma once
// The solvers' shared memory of the previous inputs: both solvers skip a
// calculation whose six values have not changed since the last one.

#include "solver/rechner_kontext.h"

// True when the six field values equal the remembered ones. Sides count by
// their leading number; an angle text with "°" counts by its value, so that
// "30°15'" after a calculation with 30 is a change.
bool EingabenUnverändert(RechnerKontext& k);

// Remembers the leading numbers of the six field texts.
void MerkeEingaben(RechnerKontext& k);
