#pragma once
// The triangle's six values as the texts of the main window's input fields,
// each angle in the unit chosen in its popup. The solvers, the cross-check
// and the drawing read them through this interface; the main window
// implements it on its controls, tests on plain strings.

#include "core/text_sink.h"

#include <QColor>
#include <QString>
#include <array>

enum class Feld { SeiteA = 0, SeiteB, SeiteC, Alpha, Beta, Gamma };

// Each quantity's colour: its input field's background and its label in the
// drawing.
inline QColor Feldfarbe(Feld feld)
{
    switch (feld) {
    case Feld::SeiteA: return QColor(255, 204, 153);
    case Feld::SeiteB: return QColor(192, 255, 192);
    case Feld::SeiteC: return QColor(255, 204, 204);
    case Feld::Alpha: return QColor(255, 250, 205);
    case Feld::Beta: return QColor(224, 255, 255);
    case Feld::Gamma: return QColor(221, 160, 221);
    }
    return QColor();
}

inline constexpr std::array<Feld, 6> AlleFelder = {Feld::SeiteA, Feld::SeiteB, Feld::SeiteC,
                                                   Feld::Alpha,  Feld::Beta,  Feld::Gamma};

class Dreieckswerte {
public:
    virtual ~Dreieckswerte() = default;

    // Text of the input field.
    virtual QString text(Feld feld) const = 0;
    // Writes the input field; the field raises its TextChanged as usual.
    virtual void setText(Feld feld, const QString& text) = 0;
    // Selected row text of the angle's unit popup ("Grad", "Gon", ...);
    // only for Alpha, Beta and Gamma.
    virtual QString einheit(Feld winkel) const = 0;
    // The derivation text area (TextArea1).
    virtual TextSink& rechenweg() = 0;
};
