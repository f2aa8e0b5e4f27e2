#pragma once
// The decomposition of a decimal angle into whole part, whole minutes and
// rounded seconds of a base.

#include <QtGlobal>

struct Zerlegung {
    qint64 g = 0; // whole part before the carry
    double d = 0; // decimal minutes, from g
    qint64 G = 0; // whole part printed
    qint64 M = 0; // whole minutes printed
    double S = 0; // seconds printed
};

// Floors D, takes the fraction to the base twice (60 or 100), drops seconds
// below 1e-9, rounds them and carries a full base into the minutes and on
// into the whole part. Whole numbers beyond 64 bits saturate with their sign;
// a value that is not a number gives 0.
Zerlegung Zerlege(double D, int basis);
