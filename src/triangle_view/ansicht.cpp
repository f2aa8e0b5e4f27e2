/*
 * Each handler changes one Ansicht in place. Druck records where a drag starts, each Ziehen
 * applies the movement since then, and Loslassen clears the drag flag. Doppelklick and Mausrad act
 * on their own.
 */
#include "triangle_view/ansicht.h"

#include <algorithm>
#include <cmath>

namespace Gesten {

void Druck(Ansicht& a, std::int64_t x, std::int64_t y, bool kontextuell)
{
    if (kontextuell) {
        a.isRotating = true;
        a.rotationStartY = y;
    } else {
        a.isDragging = true;
        // Storing the press point minus the offset keeps the picture under the pointer: offset 20
        // and a press at 100 give start 80, and a move to 130 then sets offset 50.
        a.dragStartX = static_cast<std::int64_t>(static_cast<double>(x) - a.currentOffsetX);
        a.dragStartY = static_cast<std::int64_t>(static_cast<double>(y) - a.currentOffsetY);
    }
}

bool Ziehen(Ansicht& a, std::int64_t x, std::int64_t y, const std::function<bool()>& shift)
{
    if (a.isDragging) {
        a.currentOffsetX = static_cast<double>(x - a.dragStartX);
        a.currentOffsetY = static_cast<double>(y - a.dragStartY);
        return true;
    }
    if (a.isRotating) {
        // One pixel of vertical movement turns one degree; the start moves to y below, so each
        // move adds only its own distance.
        const std::int64_t d = y - a.rotationStartY;
        std::int64_t r = static_cast<std::int64_t>(a.Rotation + static_cast<double>(d));
        if (shift())
            r = static_cast<std::int64_t>(std::round(static_cast<double>(r) / 45.0) * 45.0);
        // Integer division truncates toward zero, so the result keeps the sign of r: 365 becomes 5
        // and -370 becomes -10.
        a.Rotation = static_cast<double>(r - 360 * (r / 360));
        a.rotationStartY = y;
        return true;
    }
    return false;
}

void Loslassen(Ansicht& a)
{
    if (a.isDragging)
        a.isDragging = false;
    else if (a.isRotating)
        a.isRotating = false;
}

void Doppelklick(Ansicht& a, bool control)
{
    if (control) {
        a.Rotation = 0;
        a.currentOffsetX = 0;
        a.currentOffsetY = 0;
    } else {
        a.spiegeln = !a.spiegeln;
    }
}

Rad Mausrad(Ansicht& a, int& schriftGroesse, bool shift, std::int64_t deltaY)
{
    if (!shift) {
        // A positive deltaY zooms out by 0.1 and a negative one zooms in; zero only clamps.
        if (deltaY > 0)
            a.zoom = a.zoom + -0.1;
        else if (deltaY < 0)
            a.zoom = a.zoom + 0.1;
        a.zoom = std::max(0.3, std::min(a.zoom, 3.0));
        return Rad::Zoom;
    }
    if (deltaY > 0)
        schriftGroesse = schriftGroesse - 1;
    else if (deltaY < 0)
        schriftGroesse = schriftGroesse + 1;
    schriftGroesse = static_cast<int>(std::max(10.0, std::min(static_cast<double>(schriftGroesse), 30.0)));
    return Rad::Schriftgrösse;
}

} // namespace Gesten
