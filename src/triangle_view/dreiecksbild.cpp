/*
 * Paints the triangle view onto a Graphics and computes its geometry. MaleDreiecksbild draws the
 * background layer first. Only when all three side texts read positive does it go on to draw the
 * dashed bounding box, the triangle turned about its centroid, the six labels turned back to stay
 * level, and the help and status texts. Dreieck returns with its rotated state still saved, and
 * MaleDreiecksbild restores that state after the labels, so saves and restores stay paired across
 * the helpers. PlatziereDreieck alone decides scale and positions.
 */
#include "triangle_view/dreiecksbild.h"

#include "core/textnum.h"
#include "units/dreieckswerte.h"
#include "units/winkeleinheiten.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

const QColor Weiss = Farbe(255, 255, 255);
const QColor Schwarz = Farbe(0, 0, 0);
const QColor Grau = Farbe(128, 128, 128);

// The credit text tiled at 45 degrees over the canvas, faint.
void Wasserzeichen(Graphics& g, const QString& text, double W, double H, double Pi)
{
    g.SetDrawingColor(Farbe(0, 0, 0, 230));
    g.SaveState();
    g.Translate(W * 0.5, H * 0.5);
    g.Rotate(Pi / 180 * 45);
    // Width and line height cannot change within the paint: measured once.
    const double w = g.TextWidth(text);
    const double h = g.TextHeight();
    // Rows every 100 units and columns every 270 units span from -W to W and from -H to H around
    // the center. Odd rows shift by 135, half a column, which staggers the pattern.
    for (double y = -H; !(y > H); y += 100) {
        const auto q = static_cast<std::int64_t>(y / 100);
        // The test is != 0 rather than == 1 because a negative odd row such as -3 has remainder
        // -1.
        for (double x = q % 2 != 0 ? -W + 135 : -W; !(x > W); x += 270)
            g.DrawText(text, x - w * 0.5, y - h * 0.5, 0, false);
    }
    g.RestoreState();
}

// The white background with the watermark. It follows neither the view nor
// the triangle, so the context may keep it as one layer and show it again at
// every paint of a canvas of the same size; being opaque, the layer then
// shows as one copy.
void Hintergrund(Graphics& g, const Dreiecksbild& bild)
{
    const QString text = bild.lolFake ? bild.lolFake() : QString();
    const double W = bild.W;
    const double H = bild.H;
    const double Pi = bild.Pi;
    // The key carries every input of the layer except the size, which is passed separately. Pi is
    // written with 17 significant digits, enough to tell any two doubles apart, and the newline
    // keeps it from running into the text.
    const QString schlüssel = text + QLatin1Char('\n') + QString::number(Pi, 'g', 17);
    g.DrawLayer(bild.W, bild.H, schlüssel, [&](Graphics& ebene) {
        ebene.SetDrawingColor(Weiss);
        ebene.FillRect(0, 0, W, H);
        Wasserzeichen(ebene, text, W, H, Pi);
    });
}

void Ansichtsdrehung(Graphics& g, const Platzierung& p)
{
    // Translate, rotate, translate back: together they turn the drawing by theta about the
    // centroid G.
    g.Translate(p.G.x(), p.G.y());
    g.Rotate(p.theta);
    g.Translate(-p.G.x(), -p.G.y());
}

Platzierung Dreieck(Graphics& g, double a, double b, double c, const Dreiecksbild& bild)
{
    // Beta is read from its field text in its field's unit and becomes the value PlatziereDreieck
    // hands to cos and sin.
    const double beta = KonvertiereWinkelVonTextField(bild.beta, bild.einheitBeta, bild.Pi);
    const Platzierung p = PlatziereDreieck(a, b, c, beta, bild.W, bild.H, bild.ansicht, bild.Pi);

    g.SaveState();
    Ansichtsdrehung(g, p);
    g.SetDrawingColor(Grau);
    g.SetLineDash({6, 3});
    // The box is the unturned placement's extent moved by the offsets; because it is drawn inside
    // the rotation, it turns with the triangle.
    const double links = p.xMin + p.offX, rechts = p.xMax + p.offX;
    const double oben = p.yMin + p.offY, unten = p.yMax + p.offY;
    g.DrawLine(links, oben, rechts, oben);
    g.DrawLine(links, unten, rechts, unten);
    g.DrawLine(links, oben, links, unten);
    g.DrawLine(rechts, oben, rechts, unten);
    g.SetLineDash({});
    g.RestoreState();

    // The triangle state stays open for the labels.
    g.SaveState();
    Ansichtsdrehung(g, p);
    g.SetPenSize(1.5);
    g.SetDrawingColor(Schwarz);
    g.DrawLine(p.B.x(), p.B.y(), p.C.x(), p.C.y());
    g.DrawLine(p.C.x(), p.C.y(), p.A.x(), p.A.y());
    g.DrawLine(p.A.x(), p.A.y(), p.B.x(), p.B.y());
    return p;
}

void Beschriftung(Graphics& g, const QString& text, QPointF P, const QColor& farbe, double phi)
{
    g.SaveState();
    // Turned back about its anchor, so the label stays level on screen.
    g.Translate(P.x(), P.y());
    g.Rotate(phi);
    g.Translate(-P.x(), -P.y());
    DrawTextWithBackground(g, text, P.x(), P.y(), farbe);
    g.RestoreState();
}

QPointF Mitte(QPointF p, QPointF q) { return {(p.x() + q.x()) * 0.5, (p.y() + q.y()) * 0.5}; }

void Beschriftungen(Graphics& g, double a, double b, double c, const Platzierung& p,
                    const Dreiecksbild& bild)
{
    // Angle labels use the leading number of the field text, not a converted value, so 30°15' is
    // labeled 30.
    const double alpha = Val(bild.alpha);
    const double beta = Val(bild.beta);
    const double gamma = Val(bild.gamma);
    g.SetFontSize(static_cast<float>(bild.SchriftGroesse));
    // phi is minus theta: Rotation 30 turns the triangle by +30 degrees and each label by -30
    // degrees about its anchor, so the two cancel.
    const double phi = (bild.Pi / -180) * bild.ansicht.Rotation;
    auto F = [&](double v) { return FormatiereMitDezimalstellen(v, bild.Dezimalstellen); };

    const QPointF mitteBC = Mitte(p.B, p.C);
    // Side a's label sits 20 below the base BC, away from A, which lies above the base for beta
    // between 0 and 180 degrees.
    Beschriftung(g, QStringLiteral("a = ") + F(a), {mitteBC.x(), p.B.y() + 20}, Feldfarbe(Feld::SeiteA), phi);
    Beschriftung(g, QStringLiteral("b = ") + F(b), Mitte(p.C, p.A), Feldfarbe(Feld::SeiteB), phi);
    Beschriftung(g, QStringLiteral("c = ") + F(c), Mitte(p.B, p.A), Feldfarbe(Feld::SeiteC), phi);

    const QString zeichenAlpha = Einheitszeichen(bild.einheitAlpha);
    const QString zeichenBeta = Einheitszeichen(bild.einheitBeta);
    const QString zeichenGamma = Einheitszeichen(bild.einheitGamma);
    Beschriftung(g, QStringLiteral("α = ") + F(alpha) + QStringLiteral(" ") + zeichenAlpha,
                 {p.A.x() - 30, p.A.y() - 10}, Feldfarbe(Feld::Alpha), phi);
    Beschriftung(g, QStringLiteral("β = ") + F(beta) + QStringLiteral(" ") + zeichenBeta,
                 {p.B.x() - 30, p.B.y() + 20}, Feldfarbe(Feld::Beta), phi);
    Beschriftung(g, QStringLiteral("γ = ") + F(gamma) + QStringLiteral(" ") + zeichenGamma,
                 {p.C.x() + 10, p.C.y() + 20}, Feldfarbe(Feld::Gamma), phi);
}

void HilfeUndStatus(Graphics& g, const Dreiecksbild& bild)
{
    g.SetDrawingColor(Grau);
    g.SetFontSize(12);
    g.DrawText(Hilfetext(), 10, 10, 0, false);

    const QString status =
        Statuszeile(bild.ansicht.currentOffsetX, bild.ansicht.currentOffsetY, bild.ansicht.Rotation);
    g.SetFontSize(12);
    g.SetDrawingColor(Grau);
    const double w = g.TextWidth(status);
    const double h = g.TextHeight();
    // Right-aligned by its measured width, 10 units in from the bottom-right corner.
    g.DrawText(status, static_cast<double>(bild.W) - w - 10, static_cast<double>(bild.H) - h - 10, 0, false);
}

// Rounded to two decimals, at least one integer digit, no grouping, a minus
// only before digits that are not all zero.
QString MitZweiStellen(double v)
{
    QString text = QString::number(v, 'f', 2);
    // For example, an offset of -0.004 formats as -0.00 and is shown as 0.00.
    if (text == u"-0.00")
        text = QStringLiteral("0.00");
    return text;
}

} // namespace

Platzierung PlatziereDreieck(double a, double b, double c, double beta, double W, double H,
                             const Ansicht& ansicht, double Pi)
{
    Platzierung p{};
    const double m = std::max({a, b, c});
    // The longest side fits the canvas less a 30-unit margin on each side, then the zoom applies:
    // W 660, H 460 and a longest side of 200 give min(3, 2) = 2, times 0.9 = 1.8. MaleDreiecksbild
    // calls this only with positive sides.
    p.s = std::min((W - 60) / m, (H - 60) / m) * ansicht.zoom;
    const double s = p.s;
    // B sits at the origin, C at a·s along x, and A at distance c·s from B at angle beta, so b
    // enters only through the scale. Ay is negated so that A lies above the base on a canvas whose
    // y grows downward.
    double Bx = 0, Cx = a * s;
    double Ax = std::cos(beta) * (c * s);
    const double Ay = -(std::sin(beta) * (c * s));
    // Mirroring flips A and C across the vertical line through B.
    if (ansicht.spiegeln) {
        Ax = -Ax;
        Cx = -Cx;
    }
    p.xMin = std::min({Bx, Cx, Ax});
    p.xMax = std::max({Bx, Cx, Ax});
    p.yMin = std::min(0.0, Ay);
    p.yMax = std::max(0.0, Ay);
    // Centers the box and then adds the pan: W 600, xMin -50 and xMax 250 give offX 200, so the
    // box spans 150 to 450.
    p.offX = (W - (p.xMax - p.xMin)) * 0.5 - p.xMin + ansicht.currentOffsetX;
    p.offY = (H - (p.yMax - p.yMin)) * 0.5 - p.yMin + ansicht.currentOffsetY;
    p.B = {Bx + p.offX, p.offY};
    p.C = {Cx + p.offX, p.offY};
    p.A = {Ax + p.offX, Ay + p.offY};
    p.G = {(p.A.x() + p.B.x() + p.C.x()) / 3, (p.A.y() + p.B.y() + p.C.y()) / 3};
    p.theta = Pi / 180 * ansicht.Rotation;
    return p;
}

void MaleDreiecksbild(Graphics& g, const Dreiecksbild& bild)
{
    g.SetAntiAliased(true);
    g.SetAntiAliasMode(2);
    g.SetFontSize(14);
    const double a = Val(bild.seiteA);
    const double b = Val(bild.seiteB);
    const double c = Val(bild.seiteC);
    Hintergrund(g, bild);
    // With any side not positive only the background is drawn; help and status are skipped as
    // well.
    if (a <= 0 || b <= 0 || c <= 0)
        return;
    const Platzierung p = Dreieck(g, a, b, c, bild);
    Beschriftungen(g, a, b, c, p, bild);
    // Closed before help and status, so those two are drawn without the rotation.
    g.RestoreState(); // the triangle state
    HilfeUndStatus(g, bild);
}

void DrawTextWithBackground(Graphics& g, const QString& text, double x, double y, const QColor& farbe)
{
    g.SetAntiAliased(true);
    g.SetAntiAliasMode(2);
    // An empty text draws nothing, though antialiasing has already been set.
    if (text.isEmpty())
        return;
    const double w = g.TextWidth(text);
    const double h = g.TextHeight();
    g.SetPenSize(3);
    // The fill is the color at alpha 60 and the border takes each channel times 0.8, so (200, 100,
    // 50) gives (160, 80, 40). The box pads the text by 5 on every side.
    const int r = farbe.red(), gr = farbe.green(), bl = farbe.blue();
    g.SetDrawingColor(Farbe(r, gr, bl, 60));
    const double links = x - w * 0.5 - 5, oben = y - h * 0.5 - 5;
    g.FillRoundRectangle(links, oben, w + 10, h + 10, 10, 10);
    g.SetDrawingColor(Farbe(static_cast<int>(r * 0.8), static_cast<int>(gr * 0.8), static_cast<int>(bl * 0.8)));
    g.DrawRoundRectangle(links, oben, w + 10, h + 10, 10, 10);
    g.SetDrawingColor(Schwarz);
    try {
        g.DrawText(text, x - w * 0.5, y + h * 0.25, 0, false);
    } catch (const std::exception&) {
        // A label that cannot be drawn leaves its box; the paint goes on.
    }
    g.SetPenSize(1);
}

QString Hilfetext()
{
    // The text opens with EndOfLine, so its first line is blank.
    return EndOfLine + QStringLiteral(" Mausrad: Zoom") + EndOfLine
           + QStringLiteral(" Linksklick: Ziehen zum Verschieben") + EndOfLine
           + QStringLiteral(" Rechtsklick: Ziehen zum Rotieren") + EndOfLine
           + QStringLiteral(" Doppelklick: Spiegeln") + EndOfLine
           + QStringLiteral(" Shift + Mausrad: Schriftgröße ändern") + EndOfLine
           + QStringLiteral(" ctrl + Doppelklick: Position und Rotation zurücksetzen");
}

QString Statuszeile(double offsetX, double offsetY, double rotation)
{
    return QStringLiteral("X: ") + MitZweiStellen(offsetX) + QStringLiteral(", Y: ") + MitZweiStellen(offsetY)
           + QStringLiteral(", Rotation: ") + MitZweiStellen(rotation) + QStringLiteral("°");
}
