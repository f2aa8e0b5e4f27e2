#pragma once
// The drawing context handed to a paint: state (colour, pen, dash, font size,
// anti-aliasing, transformation) with save and restore, lines, rectangles,
// text at a baseline and layers it may keep between paints. Logic draws
// through this interface only, so that a recording context can stand in for
// the painter in tests.

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual void SetAntiAliased(bool on) = 0;
    virtual void SetAntiAliasMode(int mode) = 0;
    // Pixel size of the font; the face stays the context's default.
    virtual void SetFontSize(double size) = 0;
    virtual void SetDrawingColor(const QColor& colour) = 0;
    virtual void SetPenSize(double width) = 0;
    // Alternating dash and gap lengths in points; empty for solid lines.
    virtual void SetLineDash(const std::vector<double>& dash) = 0;

    virtual void FillRect(double x, double y, double width, double height) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // Arc width and height are the corner ellipse's diameters.
    virtual void FillRoundRectangle(double left, double top, double width, double height,
                                    double arcWidth, double arcHeight) = 0;
    virtual void DrawRoundRectangle(double left, double top, double width, double height,
                                    double arcWidth, double arcHeight) = 0;
    // The first line's baseline at y; every "\n" starts a line one line
    // height lower. A wrap width of 0 means no wrapping.
    virtual void DrawText(const QString& text, double x, double y, double wrapWidth = 0,
                          bool condense = false) = 0;
    virtual double TextWidth(const QString& text) = 0;
    // The height of one line in the current font.
    virtual double TextHeight() = 0;

    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;
    virtual void Translate(double dx, double dy) = 0;
    // Radians; a positive angle turns x towards y (clockwise on screen).
    virtual void Rotate(double angle) = 0;

    // A layer from (0, 0) to (width, height) under the current transformation:
    // `draw` draws it on a context of its own that starts clear, untransformed
    // and with this context's colour, pen, dash, font and anti-aliasing, and
    // the layer shows as if drawn here, to the pixel. A context may keep the
    // layer and show it again instead of calling `draw` for as long as the
    // size, `key`, its own settings, its device's scale and the layer's place
    // on the device's pixel grid stay the same; so `key` names everything
    // else that the drawing reads.
    virtual void DrawLayer(int width, int height, const QString& key,
                           const std::function<void(Graphics& layer)>& draw) = 0;
};

// A colour given with a transparency from 0 (opaque) to 255 (invisible).
inline QColor Farbe(int r, int g, int b, int transparenz = 0)
{
    return QColor(r, g, b, 255 - transparenz);
}
