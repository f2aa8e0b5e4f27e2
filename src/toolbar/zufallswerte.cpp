/*
 * Fills the fields from the draws of a Zufallsquelle, so fixed draws can stand in for Rnd. The
 * mode picks one of two fillers, and each angle is converted from radians into the unit of its
 * field before it is written.
 */
#include "toolbar/zufallswerte.h"

#include "core/textnum.h"
#include "units/winkeleinheiten.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <vector>

double Rnd()
{
    return QRandomGenerator::global()->generateDouble();
}

namespace {

void SchreibeWinkel(RechnerKontext& werte, Feld winkel, double radiant)
{
    werte.setText(winkel, Str(KonvertiereWinkelZuTextField(radiant, werte.einheit(winkel), werte.pi())));
}

void FülleAllgemein(RechnerKontext& werte, const Zufallsquelle& rnd)
{
    // a, b, c, alpha, beta: gamma is never drawn, so at least one side is.
    std::vector<int> gewählt;
    while (gewählt.size() < 3) {
        // A draw below 1 keeps k in 0 to 4, the indices of a, b, c, alpha and beta; a repeated
        // index is simply drawn again.
        const int k = static_cast<int>(rnd() * 5);
        if (std::find(gewählt.begin(), gewählt.end(), k) == gewählt.end())
            gewählt.push_back(k);
    }
    const double pi = werte.pi();
    for (const int k : gewählt) {
        const double r = rnd();
        // Sides run from 50 to 299; angles run from 10 up to under 70 degrees.
        if (k < 3)
            werte.setText(static_cast<Feld>(k), Str(std::floor(r * 250 + 50)));
        else
            SchreibeWinkel(werte, static_cast<Feld>(k), pi / 180 * (r * 60 + 10));
    }
}

void FülleRechtwinklig(RechnerKontext& werte, const Zufallsquelle& rnd)
{
    const double pi = werte.pi();
    SchreibeWinkel(werte, Feld::Gamma, pi * 0.5);
    const double p = rnd();
    const double q = rnd();
    // t lies from 27 up to under 45 degrees, and u completes it to 90.
    const double t = (q * 0.2 + 0.3) * (pi * 0.5);
    const double u = pi * 0.5 - t;
    if (p < 0.5) {
        SchreibeWinkel(werte, Feld::Alpha, t);
        SchreibeWinkel(werte, Feld::Beta, u);
    }
    const double r = rnd();
    const double h = std::floor(r * 60 + 40);
    werte.setText(Feld::SeiteA, Str(h));
    if (p >= 0.5)
        werte.setText(Feld::SeiteB, Str(std::floor(h * std::sin(t))));
}

} // namespace

void FülleZufälligeDreieckswerte(RechnerKontext& werte, const Zufallsquelle& rnd)
{
    if (werte.rechtwinklig())
        FülleRechtwinklig(werte, rnd);
    else
        FülleAllgemein(werte, rnd);
}
