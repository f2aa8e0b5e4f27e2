// Extreme field values reach the real painter without harm.
#include "platform/painter_graphics.h"
#include "test_support.h"
#include "triangle_view/dreiecksbild.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Infinite (1e999), huge, tiny and very negative values, and offsets of ±2e9, are painted with the
// real painter. Every saved state must be restored afterwards.
TEST(DreiecksbildExtrem, HugeTinyAndInfiniteValuesPaintAndReturn)
{
    struct Fall {
        const char *a, *b, *c, *beta;
        double offset;
    };
    const Fall fälle[] = {
        {"1e999", "4", "5", "60", 0},
        {"3", "4", "5", "1e999", 0},
        {"1e308", "1e308", "1e308", "60", 0},
        {"1e-300", "1e-300", "1e-300", "60", 0},
        {"3", "4", "5", "-1e300", 0},
        {"3", "4", "5", "60", 2e9},
        {"3", "4", "5", "60", -2e9},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.a) + " " + f.beta + " " + std::to_string(f.offset));
        Dreiecksbild b;
        b.seiteA = f.a;
        b.seiteB = f.b;
        b.seiteC = f.c;
        b.alpha = b.beta = b.gamma = f.beta;
        b.einheitAlpha = b.einheitBeta = b.einheitGamma = "Grad";
        b.W = 300;
        b.H = 200;
        b.ansicht.currentOffsetX = f.offset;
        b.ansicht.currentOffsetY = f.offset;
        QImage bild(300, 200, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&bild);
        {
            PainterGraphics g(p);
            MaleDreiecksbild(g, b);
            EXPECT_EQ(g.savedStates(), 0);
        }
        EXPECT_TRUE(p.transform().isIdentity());
    }
}

} // namespace

namespace {

// Fails inside the triangle state, with two states saved.
class WerfendeGraphics : public PainterGraphics {
public:
    using PainterGraphics::PainterGraphics;
    // FillRoundRectangle is first called for the first label box. At that point the triangle state
    // and the label state are both saved.
    void FillRoundRectangle(double, double, double, double, double, double) override
    {
        throw std::runtime_error("Zeichnen fehlgeschlagen");
    }
};

// The throw unwinds MaleDreiecksbild and the graphics object. The painter must still have an
// identity transform and must end without error.
TEST(DreiecksbildExtrem, APaintEndedByAFailureLeavesThePainterBalanced)
{
    Dreiecksbild b;
    b.seiteA = "3";
    b.seiteB = "4";
    b.seiteC = "5";
    b.W = 300;
    b.H = 200;
    QImage bild(300, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bild);
    try {
        WerfendeGraphics g(p);
        MaleDreiecksbild(g, b);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(p.transform().isIdentity());
    EXPECT_TRUE(p.end());
}

} // namespace
