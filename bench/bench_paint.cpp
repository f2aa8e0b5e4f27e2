// One paint of the launch picture of the drawing area, offscreen.
#include "platform/painter_graphics.h"
#include "triangle_view/dreiecksbild.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

Dreiecksbild Startbild()
{
    Dreiecksbild b;
    b.seiteA = "3";
    b.seiteB = "4";
    b.seiteC = "5";
    b.alpha = "36.869897645844";
    b.beta = "53.130102354156";
    b.gamma = "90";
    b.einheitAlpha = b.einheitBeta = b.einheitGamma = "Grad";
    b.W = 950;
    b.H = 477;
    b.lolFake = [] { return QStringLiteral("(c) Quandel Trigonometrierechner"); };
    return b;
}

void BM_PaintLaunchPicture(benchmark::State& state)
{
    QImage bild(950, 477, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(1);
    const Dreiecksbild b = Startbild();
    for (auto _ : state) {
        QPainter p(&bild);
        PainterGraphics g(p);
        MaleDreiecksbild(g, b);
    }
}
BENCHMARK(BM_PaintLaunchPicture)->Unit(benchmark::kMillisecond);

} // namespace
