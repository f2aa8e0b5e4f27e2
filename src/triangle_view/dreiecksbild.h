#pragma once
// The painting of the drawing area, free of widgets: everything it reads is
// handed in, everything it draws goes to a Graphics.

#include "core/graphics.h"
#include "core/konstanten.h"
#include "triangle_view/ansicht.h"

#include <QPointF>
#include <QString>
#include <functional>

// What one paint reads: the six field texts, the three selected unit names,
// the canvas size and the display settings.
struct Dreiecksbild {
    QString seiteA, seiteB, seiteC;
    QString alpha, beta, gamma;
    QString einheitAlpha, einheitBeta, einheitGamma;
    int W = 0;
    int H = 0;
    Ansicht ansicht;
    int SchriftGroesse = 14;
    int Dezimalstellen = StandardDezimalstellen;
    double Pi = StandardPi;
    // The watermark's text, asked for once per paint.
    std::function<QString()> lolFake;
};

// The triangle laid out on the canvas, before the view rotation.
struct Platzierung {
    QPointF A, B, C;
    QPointF G;     // centroid, centre of the view rotation
    double theta;  // view angle in radians
    double xMin, xMax, yMin, yMax; // bounding box of the unplaced vertices
    double offX, offY;             // centring offsets, pan included
    double s;                      // scale, points per length unit
};

// Scale from the largest side, vertex A from c and beta (radians) over the
// base BC, mirrored when asked, centred on the canvas plus the pan.
Platzierung PlatziereDreieck(double a, double b, double c, double beta, double W, double H,
                             const Ansicht& ansicht, double Pi);

// The whole picture: white background and watermark (one layer, which the
// context may keep between paints), and when all three sides are positive
// the bounding box, the triangle, its six labels, the help text and the
// status line.
void MaleDreiecksbild(Graphics& g, const Dreiecksbild& bild);

// A label: text centred on (x, y) over a translucent rounded box in the
// colour, outlined in a darker shade. Leaves black and pen size 1 behind.
void DrawTextWithBackground(Graphics& g, const QString& text, double x, double y, const QColor& farbe);

// The two texts drawn over the triangle.
QString Hilfetext();
QString Statuszeile(double offsetX, double offsetY, double rotation);
