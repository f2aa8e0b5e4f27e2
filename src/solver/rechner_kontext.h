#pragma once
// What a triangle solver needs of the main window beyond the six values: the
// window's Pi, the decimal places, the memory of the previous inputs and the
// steps it takes after a successful calculation.

#include "units/dreieckswerte.h"

#include <array>

class RechnerKontext : public Dreieckswerte {
public:
    // The window's Pi: 3.14159265359, not the full-precision constant.
    virtual double pi() const = 0;
    // Decimal places of every formatted number, read at each call.
    virtual int dezimalstellen() const = 0;
    // prevSeiteA, prevSeiteB, prevSeiteC, prevAlpha, prevBeta, prevGamma in
    // the order of Feld.
    virtual std::array<double, 6>& prev() = 0;
    // Value of the right-angled check box.
    virtual bool rechtwinklig() const = 0;

    // The formula cross-check on the present field texts; on failure it has
    // replaced the derivation text with its message.
    virtual bool validiereAlleFormeln() = 0;
    // After a successful calculation, before the derivation is appended:
    // request a repaint of the drawing and update the enabled fields.
    virtual void nachErfolgreicherBerechnung() = 0;
    // Between two passes of a solver: lets pending non-input events run.
    virtual void zwischenDurchlauf() {}
};
