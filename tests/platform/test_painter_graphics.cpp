// The painter-backed drawing context, checked in pixels at device pixel
// ratio 1.
#include "platform/painter_graphics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage Weiss(int w, int h)
{
    QImage bild(w, h, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(1);
    bild.fill(Qt::white);
    return bild;
}

int Rot(const QImage& bild, int x, int y) { return qRed(bild.pixel(x, y)); }

TEST(PlatformPainterGraphics, TransparencyIsAlphaTwoFiftyFiveMinusT)
{
    QImage bild = Weiss(20, 20);
    {
        QPainter p(&bild);
        PainterGraphics g(p);
        g.SetDrawingColor(Farbe(0, 0, 0, 230));
        g.FillRect(0, 0, 10, 20);
        g.SetDrawingColor(Farbe(0, 0, 0));
        g.FillRect(10, 0, 10, 20);
    }
    EXPECT_NEAR(Rot(bild, 5, 5), 230, 1);
    EXPECT_EQ(Rot(bild, 15, 5), 0);
}

TEST(PlatformPainterGraphics, DashLengthsArePointsWhateverThePenWidth)
{
    for (double stift : {1.0, 3.0}) {
        SCOPED_TRACE(stift);
        QImage bild = Weiss(60, 20);
        {
            QPainter p(&bild);
            PainterGraphics g(p);
            g.SetDrawingColor(Farbe(0, 0, 0));
            g.SetPenSize(stift);
            g.SetLineDash({6, 3});
            g.DrawLine(0, 10.5, 60, 10.5);
            g.SetLineDash({});
            g.DrawLine(0, 3.5, 60, 3.5);
        }
        // Dashes over 0..6, 9..15, 18..24; gaps over 6..9, 15..18, which
        // square caps of the wide pen would close.
        for (int x : {1, 4, 10, 13, 19})
            EXPECT_LT(Rot(bild, x, 10), 60) << x;
        for (int x : {7, 16})
            EXPECT_GT(Rot(bild, x, 10), 200) << x;
        for (int x : {7, 16})
            EXPECT_LT(Rot(bild, x, 3), 60) << x;
    }
}

TEST(PlatformPainterGraphics, TextBaselineAndLineBreaks)
{
    QImage bild = Weiss(200, 200);
    double zeilenhöhe = 0;
    {
        QPainter p(&bild);
        PainterGraphics g(p);
        g.SetDrawingColor(Farbe(0, 0, 0));
        g.SetFontSize(40);
        zeilenhöhe = g.TextHeight();
        EXPECT_EQ(zeilenhöhe, QFontMetricsF([&] {
                                  QFont f = p.font();
                                  f.setPixelSize(40);
                                  return f;
                              }())
                                  .lineSpacing());
        g.DrawText("H\nH", 20, 60);
    }
    // Ink rows of the two "H"s: each ends on its baseline.
    std::vector<int> tinte;
    for (int y = 0; y < 200; ++y) {
        bool dunkel = false;
        for (int x = 0; x < 200; ++x)
            dunkel = dunkel || Rot(bild, x, y) < 128;
        tinte.push_back(dunkel);
    }
    EXPECT_TRUE(tinte[59]);
    EXPECT_FALSE(tinte[61]);
    const int zweite = static_cast<int>(60 + zeilenhöhe);
    EXPECT_TRUE(tinte[zweite - 1]);
    EXPECT_FALSE(tinte[zweite + 1]);
    EXPECT_TRUE(tinte[zweite - 20]);
}

TEST(PlatformPainterGraphics, RoundRectangleArcsAreDiameters)
{
    QImage bild = Weiss(80, 80);
    {
        QPainter p(&bild);
        PainterGraphics g(p);
        g.SetDrawingColor(Farbe(0, 0, 0));
        g.FillRoundRectangle(10, 10, 60, 60, 40, 40);
    }
    // Corner circles of radius 20 centred at (30, 30) and so on.
    EXPECT_GT(Rot(bild, 12, 12), 200);
    EXPECT_LT(Rot(bild, 18, 18), 60);
    EXPECT_LT(Rot(bild, 40, 40), 60);
}

TEST(PlatformPainterGraphics, RotateTurnsXTowardsYAndRestoresBalance)
{
    QImage bild = Weiss(100, 100);
    QPainter p(&bild);
    {
        PainterGraphics g(p);
        g.SetDrawingColor(Farbe(0, 0, 0));
        g.RestoreState(); // nothing saved: ignored
        g.SaveState();
        g.Translate(50, 50);
        g.Rotate(3.14159265359 / 2);
        g.FillRect(10, -1, 10, 2);
        g.SaveState();
        g.Translate(5, 5);
        EXPECT_EQ(g.savedStates(), 2);
        // The context goes with two states still saved.
    }
    EXPECT_TRUE(p.transform().isIdentity());
    p.end();
    EXPECT_LT(Rot(bild, 50, 65), 60);
    EXPECT_GT(Rot(bild, 65, 50), 200);
}

} // namespace
