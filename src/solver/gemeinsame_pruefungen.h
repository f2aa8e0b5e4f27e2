#pragma once
// The checks and messages that both solvers share, with their exact texts.

#include "solver/rechner_kontext.h"

#include <QString>

// A message replaces the whole derivation text and ends its line.
void ZeigeMeldung(RechnerKontext& k, const QString& text);

// The angles as their fields give them, each in its unit, summed in radians
// and shown in degrees: with all three given the sum must be 180° within
// 0.01, otherwise below 180°. False after the message saying which rule the
// angles broke.
bool WinkelsummeGültig(RechnerKontext& k);

// The message for completed values that form no triangle.
void MeldeKeinGültigesDreieck(RechnerKontext& k);
