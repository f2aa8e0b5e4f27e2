#pragma once
// Whole numbers of the compound results and the decomposition of a decimal
// angle into whole part, whole minutes and rounded seconds of a base.

#include <QtGlobal>

// `value` truncated toward zero, saturating at the 64-bit bounds with its
// sign; a value that is not a number gives 0.
qint64 GanzzahlAus(double value);

// a + b and -a without overflow, saturating at the 64-bit bounds.
qint64 SättigendeSumme(qint64 a, qint64 b);
qint64 SättigendeNegation(qint64 a);

struct Zerlegung {
    qint64 g = 0; // whole part before the carry
    double d = 0; // decimal minutes, from g
    qint64 G = 0; // whole part printed
    qint64 M = 0; // whole minutes printed
    double S = 0; // seconds printed
};

// Floors D, takes the fraction to the base twice (60 or 100), drops seconds
// below 1e-9, rounds them and carries a full base into the minutes and on
// into the whole part.
Zerlegung Zerlege(double D, int basis);
