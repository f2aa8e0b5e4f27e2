#pragma once
// The mouse gestures that change how the triangle is shown. Each gesture
// says whether the picture changed and the drawing area should repaint.

#include "triangle_view/ansicht_zustand.h"

#include <cstdint>
#include <functional>

namespace Gesten {

// A press starts a pan, or with the contextual button a rotation. It claims
// the press and asks for no repaint.
void Druck(Ansicht& a, std::int64_t x, std::int64_t y, bool kontextuell);

// A move with the button held: pans (whatever else is in progress) or turns
// by the vertical movement, snapped to 45 degrees while Shift is held. Shift
// is asked only for a rotation step. True when the picture changed.
bool Ziehen(Ansicht& a, std::int64_t x, std::int64_t y, const std::function<bool()>& shift);

// The release ends the pan, or else the rotation.
void Loslassen(Ansicht& a);

// Mirrors, or with Control resets pan and rotation. Always repaints.
void Doppelklick(Ansicht& a, bool control);

enum class Rad { Zoom, Schriftgrösse };

// One wheel event: one step of the zoom (0.3 to 3) or, with Shift, of the
// label font size (10 to 30); only the sign of deltaY counts.
Rad Mausrad(Ansicht& a, int& schriftGroesse, bool shift, std::int64_t deltaY);

} // namespace Gesten
