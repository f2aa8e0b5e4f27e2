// The painter-backed drawing context, checked in pixels at device pixel
// ratio 1.
#include "platform/painter_graphics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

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

TEST(PlatformPainterGraphics, TranslucentRoundRectanglesArePaintersOwnPixels)
{
    // Boxes at fractional places, at pixel ratios 1, 2 and 1.5, unturned and
    // turned back and forth as the labels are, against QPainter's own.
    for (double verhältnis : {1.0, 2.0, 1.5}) {
        for (double drehung : {0.0, 0.5235987755983}) {
            SCOPED_TRACE(std::to_string(verhältnis) + " " + std::to_string(drehung));
            auto male = [&](bool eigene) {
                QImage bild(static_cast<int>(300 * verhältnis), static_cast<int>(200 * verhältnis),
                            QImage::Format_ARGB32_Premultiplied);
                bild.setDevicePixelRatio(verhältnis);
                bild.fill(Qt::white);
                QPainter p(&bild);
                PainterGraphics g(p);
                g.SetAntiAliased(true);
                g.Translate(150.3, 100.7);
                g.Rotate(drehung);
                g.Translate(-150.3, -100.7);
                for (int i = 0; i < 5; ++i) {
                    const QRectF kasten(10.37 + 55.1 * i, 20.61 + 31.3 * i, 47.3 + 3.1 * i, 27.45 + 4.7 * i);
                    g.SaveState();
                    g.Translate(kasten.center().x(), kasten.center().y());
                    g.Rotate(-drehung);
                    g.Translate(-kasten.center().x(), -kasten.center().y());
                    g.SetDrawingColor(Farbe(255, 204, 153, 60));
                    if (eigene) {
                        g.FillRoundRectangle(kasten.x(), kasten.y(), kasten.width(), kasten.height(), 10, 10);
                    } else {
                        p.setPen(Qt::NoPen);
                        p.setBrush(QColor(255, 204, 153, 195));
                        p.drawRoundedRect(kasten, 5, 5);
                    }
                    g.RestoreState();
                }
                return bild;
            };
            EXPECT_TRUE(male(true) == male(false));
        }
    }
}

// A layer with what a background has: an opaque fill, faint turned text,
// a line that ends between pixels and one that runs out over its corner.
// It reads its colour from the context.
void Ebene(Graphics& g, int breite, int höhe, bool deckend)
{
    const QColor farbe = QColor(0, 0, 0, 25);
    if (deckend)
        g.FillRect(0, 0, breite, höhe);
    g.SetDrawingColor(farbe);
    g.SaveState();
    g.Translate(breite / 2.0, höhe / 2.0);
    g.Rotate(0.785398163397);
    g.DrawText("Hg Wasserzeichen", -40, 4);
    g.RestoreState();
    g.SetPenSize(1.5);
    g.DrawLine(3.3, höhe - 9.75, breite - 3.4, höhe - 5.25);
    g.DrawLine(breite - 20, höhe - 12, breite + 10, höhe + 3);
}

// Where and how a layer is painted: the device's pixel ratio, the layer's
// origin and size, the painter's own scale, opacity and composition, and
// whether the layer covers its area.
struct Lage {
    double verhältnis = 1;
    double ursprung = 5;
    int breite = 70;
    int höhe = 50;
    double zoom = 1;
    double deckkraft = 1;
    QPainter::CompositionMode modus = QPainter::CompositionMode_SourceOver;
    bool deckend = true;
};

// The largest difference of one channel between two pictures, and how many
// pixels differ at all.
std::string Abweichung(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    int grösste = 0, pixel = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            grösste = std::max(grösste, d);
            pixel += d > 0;
        }
    return pixel == 0 ? "" : std::to_string(pixel) + " pixels differ, by up to " + std::to_string(grösste);
}

// One paint with a layer and a label over it, onto a light background.
QImage Mit(Malspeicher* ebenen, const Lage& l, int* gezeichnet = nullptr)
{
    QImage bild(static_cast<int>(std::ceil((l.breite + 10) * l.zoom * l.verhältnis)),
                static_cast<int>(std::ceil((l.höhe + 10) * l.zoom * l.verhältnis)),
                QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(l.verhältnis);
    bild.fill(QColor(250, 240, 210));
    QPainter p(&bild);
    p.scale(l.zoom, l.zoom);
    p.setOpacity(l.deckkraft);
    p.setCompositionMode(l.modus);
    PainterGraphics g(p, ebenen);
    g.SetAntiAliased(true);
    g.SetAntiAliasMode(2);
    g.SetFontSize(14);
    g.SetDrawingColor(Farbe(255, 255, 240));
    g.Translate(l.ursprung, l.ursprung);
    g.DrawLayer(l.breite, l.höhe, "k", [&](Graphics& ebene) {
        if (gezeichnet)
            ++*gezeichnet;
        Ebene(ebene, l.breite, l.höhe, l.deckend);
    });
    // The layer's colour and pen stay in the layer.
    g.FillRect(60, 0, 5, 5);
    g.DrawLine(0, 2.5, 20, 2.5);
    g.DrawText("Hg 12.5\nzwei", 8, 30);
    return bild;
}

TEST(PlatformPainterGraphics, KeptLayerLooksAsIfDrawnStraight)
{
    // A layer is kept where showing it is a copy of whole device pixels:
    // the painter only scales by the pixel ratio, the layer's origin and
    // size fall on whole device pixels, nothing is blended. Elsewhere it is
    // drawn at every paint. Three paints draw it twice where it is kept,
    // three times where it is not, and four times where it is made once and
    // found translucent.
    struct Fall {
        Lage lage;
        int zeichnungen;
    };
    const Fall fälle[] = {
        {{1, 5, 70, 50}, 2},
        {{1, 5.5, 70, 50}, 3},
        {{1, 4, 70, 50, 2}, 3},
        {{1.25, 4, 72, 48}, 2},
        {{1.25, 5, 72, 48}, 3},
        {{1.25, 4, 70, 50}, 3},
        {{1.5, 4, 72, 48}, 2},
        {{1.5, 5, 72, 48}, 3},
        {{1.5, 4, 71, 49}, 3},
        {{1.5, 4, 72, 49}, 3},
        {{2, 5, 70, 50}, 2},
        {{2, 5.25, 70, 50}, 3},
        {{1, 5, 70, 50, 1, 0.5}, 3},
        {{1.5, 4, 72, 48, 1, 1, QPainter::CompositionMode_Multiply}, 3},
        {{1, 5, 70, 50, 1, 1, QPainter::CompositionMode_SourceOver, false}, 4},
    };
    for (const Fall& f : fälle) {
        const Lage& l = f.lage;
        SCOPED_TRACE(QString("ratio %1, origin %2, %3 x %4, zoom %5, opacity %6, mode %7, opaque %8")
                         .arg(l.verhältnis)
                         .arg(l.ursprung)
                         .arg(l.breite)
                         .arg(l.höhe)
                         .arg(l.zoom)
                         .arg(l.deckkraft)
                         .arg(static_cast<int>(l.modus))
                         .arg(l.deckend)
                         .toStdString());
        const QImage gerade = Mit(nullptr, l);
        // Drawn straight, then made into a layer, then shown again.
        Malspeicher ebenen;
        int gezeichnet = 0;
        const QImage erstes = Mit(&ebenen, l, &gezeichnet);
        const QImage zweites = Mit(&ebenen, l, &gezeichnet);
        const QImage drittes = Mit(&ebenen, l, &gezeichnet);
        EXPECT_EQ(gezeichnet, f.zeichnungen);
        EXPECT_EQ(Abweichung(erstes, gerade), "");
        EXPECT_EQ(Abweichung(zweites, gerade), "");
        EXPECT_EQ(Abweichung(drittes, gerade), "");
        // The fill after the layer is the context's colour, not the layer's.
        const double geräteZoom = l.verhältnis * l.zoom;
        if (l.deckkraft == 1 && l.modus == QPainter::CompositionMode_SourceOver) {
            EXPECT_EQ(drittes.pixel(static_cast<int>((l.ursprung + 62) * geräteZoom),
                                    static_cast<int>((l.ursprung + 2) * geräteZoom)),
                      qRgb(255, 255, 240));
        }
    }
}

TEST(PlatformPainterGraphics, LayerIsDrawnAgainWhenWhatItDependsOnChanges)
{
    // A paint after two that made a layer of width 40, key "a", font size
    // 14, black, anti-aliased, the painter's font, at pixel ratio 1.
    struct Fall {
        const char* was;
        std::function<void(QPainter&)> maler;
        std::function<void(PainterGraphics&)> kontext;
        int breite;
        const char* schlüssel;
        double verhältnis;
        bool neu;
    };
    auto nichts = [](auto&) {};
    const Fall fälle[] = {
        {"nothing", nichts, nichts, 40, "a", 1, false},
        {"a move", nichts, [](PainterGraphics& g) { g.Translate(3, 4); }, 40, "a", 1, false},
        {"width", nichts, nichts, 41, "a", 1, true},
        {"key", nichts, nichts, 40, "b", 1, true},
        {"pixel ratio", nichts, nichts, 40, "a", 2, true},
        {"font size", nichts, [](PainterGraphics& g) { g.SetFontSize(15); }, 40, "a", 1, true},
        {"colour", nichts, [](PainterGraphics& g) { g.SetDrawingColor(Farbe(1, 0, 0)); }, 40, "a", 1, true},
        {"anti-aliasing", nichts, [](PainterGraphics& g) { g.SetAntiAliased(false); }, 40, "a", 1, true},
        {"face",
         [](QPainter& p) {
             QFont f = p.font();
             f.setFamily(f.family() == "DejaVu Serif" ? "DejaVu Sans" : "DejaVu Serif");
             p.setFont(f);
         },
         nichts, 40, "a", 1, true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        Malspeicher ebenen;
        int gezeichnet = 0;
        auto male = [&](bool zweite) {
            QImage bild(80, 60, QImage::Format_ARGB32_Premultiplied);
            bild.setDevicePixelRatio(zweite ? f.verhältnis : 1);
            QPainter p(&bild);
            if (zweite)
                f.maler(p);
            PainterGraphics g(p, &ebenen);
            g.SetAntiAliased(true);
            g.SetFontSize(14);
            if (zweite)
                f.kontext(g);
            const int breite = zweite ? f.breite : 40;
            g.DrawLayer(breite, 30, zweite ? f.schlüssel : "a", [&](Graphics& ebene) {
                ++gezeichnet;
                ebene.FillRect(0, 0, breite, 30);
            });
        };
        male(false);
        male(false);
        male(true);
        EXPECT_EQ(gezeichnet, f.neu ? 3 : 2);
    }
}

QFont Schrift(const char* familie)
{
    QFont f(QString::fromUtf8(familie));
    f.setPixelSize(14);
    return f;
}

TEST(PlatformPainterGraphics, TextWidthsFollowThePaintersFontThroughAStore)
{
    Malspeicher speicher;
    for (const char* familie : {"DejaVu Serif", "DejaVu Sans", "DejaVu Serif"}) {
        SCOPED_TRACE(familie);
        QImage bild(80, 60, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&bild);
        p.setFont(Schrift(familie));
        PainterGraphics g(p, &speicher);
        EXPECT_EQ(g.TextWidth("Wasserzeichen"), QFontMetricsF(Schrift(familie)).horizontalAdvance("Wasserzeichen"));
        EXPECT_EQ(g.TextHeight(), QFontMetricsF(Schrift(familie)).lineSpacing());
    }
}

TEST(PlatformPainterGraphics, LinesOfTextServeThePaintAfterAndGoWhenUnused)
{
    // What a width was made with shows in its value: both faces at one size.
    const QFont serif = Schrift("DejaVu Serif"), sans = Schrift("DejaVu Sans");
    const double breitSerif = QFontMetricsF(serif).horizontalAdvance("Wasserzeichen");
    const double breitSans = QFontMetricsF(sans).horizontalAdvance("Wasserzeichen");
    ASSERT_NE(breitSerif, breitSans);
    Textzeilen zeilen;
    EXPECT_EQ(zeilen.breite("Wasserzeichen", serif), breitSerif);
    zeilen.paintEnde();
    EXPECT_EQ(zeilen.breite("Wasserzeichen", sans), breitSerif); // kept from the paint before
    zeilen.paintEnde();
    zeilen.paintEnde(); // a paint that did not ask for it
    EXPECT_EQ(zeilen.breite("Wasserzeichen", sans), breitSans);
    zeilen.fürSchrift("eine andere");
    EXPECT_EQ(zeilen.breite("Wasserzeichen", serif), breitSerif);
}

TEST(PlatformPainterGraphics, LayerThatFailsIsNotKeptAndLeavesThePainterBalanced)
{
    Malspeicher ebenen;
    int versuche = 0;
    QImage bild(80, 60, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bild);
    // Drawn straight and failing, made and failing, made, shown again.
    for (int i = 0; i < 4; ++i) {
        PainterGraphics g(p, &ebenen);
        try {
            g.DrawLayer(40, 30, "a", [&](Graphics& ebene) {
                ebene.FillRect(0, 0, 40, 30);
                ebene.SaveState();
                ebene.Translate(5, 5);
                if (++versuche < 3)
                    throw std::runtime_error("Zeichnen fehlgeschlagen");
            });
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(g.savedStates(), 0);
        EXPECT_TRUE(p.transform().isIdentity());
        EXPECT_FALSE(p.hasClipping());
    }
    EXPECT_EQ(versuche, 3);
}

} // namespace
