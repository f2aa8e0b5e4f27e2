// The paint of the drawing area: the launch picture painted from nothing,
// and synchronous repaints of Canvas1 in the shown main window next to those
// of a plain widget of the same size that only fills itself white (Qt's own
// cost, the floor), measured in the same run.
#include "main_window/window1.h"
#include "platform/painter_graphics.h"
#include "triangle_view/dreiecksbild.h"
#include "weisse_flaeche.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

Dreiecksbild Startbild(int W, int H)
{
    Dreiecksbild b;
    b.seiteA = "3";
    b.seiteB = "4";
    b.seiteC = "5";
    b.alpha = "36.869897645844";
    b.beta = "53.130102354156";
    b.gamma = "90";
    b.einheitAlpha = b.einheitBeta = b.einheitGamma = "Grad";
    b.W = W;
    b.H = H;
    b.lolFake = [] { return QStringLiteral("(c) Quandel Trigonometrierechner"); };
    return b;
}

void male(QImage& bild, Malspeicher& ebenen, const Dreiecksbild& b)
{
    QPainter p(&bild);
    PainterGraphics g(p, &ebenen);
    MaleDreiecksbild(g, b);
}

// The whole launch picture from nothing, as the first paint of a new window
// draws it: the background layer made in a buffer of its own.
void BM_PaintLaunchPicture(benchmark::State& state)
{
    const int W = static_cast<int>(state.range(0));
    const int H = static_cast<int>(state.range(1));
    QImage bild(W, H, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(1);
    const Dreiecksbild b = Startbild(W, H);
    for (auto _ : state) {
        Malspeicher nichtsBehalten;
        male(bild, nichtsBehalten, b);
    }
}
BENCHMARK(BM_PaintLaunchPicture)->Args({950, 477})->Args({3840, 1900})->Unit(benchmark::kMillisecond);

// Repaints at once, `state` times, after two paints that are not timed.
void wiederhole(benchmark::State& state, QWidget& fläche)
{
    fläche.repaint();
    fläche.repaint();
    for (auto _ : state)
        fläche.repaint();
}

// The main window shown with its canvas at the size of the benchmark's
// arguments; none where it cannot be.
std::unique_ptr<Window1> FensterMitCanvas(benchmark::State& state)
{
    const QSize ziel(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto w = std::make_unique<Window1>();
    w->show();
    // The canvas follows the window's size with every edge locked.
    for (int versuch = 0; versuch < 3 && w->Canvas1->size() != ziel; ++versuch) {
        w->resize(w->size() + (ziel - w->Canvas1->size()));
        QApplication::processEvents();
    }
    if (w->Canvas1->size() != ziel) {
        state.SkipWithError("canvas not at its size");
        return nullptr;
    }
    QApplication::processEvents();
    return w;
}

void BM_RepaintCanvas1(benchmark::State& state)
{
    if (auto w = FensterMitCanvas(state))
        wiederhole(state, *w->Canvas1);
}

// One step of a resize: each repaint comes at a canvas size that the one
// before did not have, shrinking by a pixel a step and then growing back.
void BM_ResizeStepCanvas1(benchmark::State& state)
{
    auto w = FensterMitCanvas(state);
    if (!w)
        return;
    const QSize ziel = w->Canvas1->size();
    int schritt = 0;
    for (auto _ : state) {
        schritt = (schritt + 1) % 8;
        w->Canvas1->resize(ziel - QSize(schritt, schritt));
        w->Canvas1->repaint();
    }
}

void BM_RepaintWeisseFlaeche(benchmark::State& state)
{
    WeisseFläche fläche;
    fläche.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    fläche.show();
    QApplication::processEvents();
    wiederhole(state, fläche);
}

// Repaints are a few milliseconds: enough of them for a steady median.
void Grössen(benchmark::internal::Benchmark* b)
{
    b->Args({950, 477})->Args({1920, 900})->Args({3840, 1900});
    b->Unit(benchmark::kMillisecond)->MinTime(0.5);
}
BENCHMARK(BM_RepaintWeisseFlaeche)->Apply(Grössen);
BENCHMARK(BM_RepaintCanvas1)->Apply(Grössen);
BENCHMARK(BM_ResizeStepCanvas1)->Apply(Grössen);

} // namespace
