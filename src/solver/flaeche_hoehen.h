#pragma once
// Area (Heron's formula) and the three heights of a triangle from its sides,
// appended as a block to the derivation text.

#include "solver/rechner_kontext.h"

// Kept beside the solvers; nothing in the program calls it: neither
// solver appends this block.
// Appends the block headed "Zusätzliche Berechnungen:" to the derivation
// text. Nothing is tested: sides that form no triangle show what the square
// root and the divisions give.
void BerechneFlaecheUndHoehen(RechnerKontext& k, double a, double b, double c);
