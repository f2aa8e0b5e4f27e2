#pragma once
// Random example values: a problem fitted to the current mode, written into
// the input fields. Sides are whole numbers, angles are in the unit of their
// popup. Nothing is cleared, validated or calculated here.

#include "solver/rechner_kontext.h"

#include <functional>

// One draw r with 0 <= r < 1.
using Zufallsquelle = std::function<double()>;

// The process-wide generator; it is never seeded here.
double Rnd();

// General mode: three distinct quantities of a, b, c, alpha and beta (one
// draw per attempt), then one draw per chosen quantity in that order.
// Right-angled mode: gamma as a right angle, then three draws p, q, r giving
// alpha, beta and a (p < 0.5) or a and b (p >= 0.5).
void FülleZufälligeDreieckswerte(RechnerKontext& werte, const Zufallsquelle& rnd);
