#pragma once
// The right-triangle solver of the main window: gamma is the right angle,
// a and b are the legs, c the hypotenuse. Any two of a, b, c, alpha and beta
// complete the triangle in up to ten passes; every value found is written
// back into its field and explained in the derivation.

#include "solver/rechner_kontext.h"

void BerechneRechtwinkligesDreieck(RechnerKontext& k);
