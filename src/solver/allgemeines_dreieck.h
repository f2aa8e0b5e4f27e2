#pragma once
// The general triangle solver: any three of a, b, c, alpha, beta, gamma with
// at least one side are checked, completed by the angle sum and the laws of
// sines and cosines in at most ten passes, written back into their fields and
// explained in the derivation text.

#include "solver/rechner_kontext.h"

// Returns at once when the six field values equal the remembered inputs. A
// failed check replaces the derivation text with its message; a completed
// triangle that passes the cross-check gets its derivation appended.
void BerechneAllgemeinesDreieck(RechnerKontext& k);
