// The painter-backed drawing context, checked in pixels at device pixel
// ratio 1.
#include "platform/painter_graphics.h"
#include "test_support.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>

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
void Ebene(Graphics& g, int breite, int höhe, bool deckend, bool kurz = false)
{
    const QColor farbe = QColor(0, 0, 0, 25);
    if (deckend)
        g.FillRect(0, 0, breite - (kurz ? 1 : 0), höhe);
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
// origin and size, the painter's own scale and turn, opacity and
// composition, and whether the layer covers its area.
struct Lage {
    double verhältnis = 1;
    double x = 5;
    double y = 5;
    int breite = 70;
    int höhe = 50;
    double zoomX = 1;
    double zoomY = 1;
    double drehung = 0;
    double deckkraft = 1;
    QPainter::CompositionMode modus = QPainter::CompositionMode_SourceOver;
    bool deckend = true;
    bool kurz = false; // the opaque fill falls a pixel short of the area
};

// How many pixels differ between two pictures, by how much at most (in one
// channel), and the bounds of where.
struct Unterschied {
    int pixel = 0;
    int grösste = 0;
    QRect wo;
};

Unterschied Vergleich(const QImage& a, const QImage& b)
{
    Unterschied u;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (d == 0)
                continue;
            u.grösste = std::max(u.grösste, d);
            ++u.pixel;
            u.wo |= QRect(x, y, 1, 1);
        }
    return u;
}

std::string Abweichung(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    const Unterschied u = Vergleich(a, b);
    if (u.pixel == 0)
        return "";
    return std::to_string(u.pixel) + " pixels differ, by up to " + std::to_string(u.grösste) + ", within " +
           std::to_string(u.wo.width()) + " x " + std::to_string(u.wo.height());
}

// One paint with a layer and a label over it, onto a light background. A
// mirrored scale is moved back into the picture.
QImage Mit(Malspeicher* ebenen, const Lage& l, int* gezeichnet = nullptr)
{
    const double spanneX = (l.x + l.breite + 10) * std::abs(l.zoomX);
    const double spanneY = (l.y + l.höhe + 10) * std::abs(l.zoomY);
    QImage bild(static_cast<int>(std::ceil(spanneX * l.verhältnis)),
                static_cast<int>(std::ceil(spanneY * l.verhältnis)), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(l.verhältnis);
    bild.fill(QColor(250, 240, 210));
    QPainter p(&bild);
    p.translate(l.zoomX < 0 ? spanneX : 0, l.zoomY < 0 ? spanneY : 0);
    p.scale(l.zoomX, l.zoomY);
    p.rotate(l.drehung);
    p.setOpacity(l.deckkraft);
    p.setCompositionMode(l.modus);
    PainterGraphics g(p, ebenen);
    g.SetAntiAliased(true);
    g.SetAntiAliasMode(2);
    g.SetFontSize(14);
    g.SetDrawingColor(Farbe(255, 255, 240));
    g.Translate(l.x, l.y);
    g.DrawLayer(l.breite, l.höhe, "k", [&](Graphics& ebene) {
        if (gezeichnet)
            ++*gezeichnet;
        Ebene(ebene, l.breite, l.höhe, l.deckend, l.kurz);
    });
    // The layer's colour and pen stay in the layer.
    g.FillRect(60, 0, 5, 5);
    g.DrawLine(0, 2.5, 20, 2.5);
    g.DrawText("Hg 12.5\nzwei", 8, 30);
    return bild;
}

TEST(PlatformPainterGraphics, KeptLayerLooksAsIfDrawnStraight)
{
    // A layer is rastered as the device has its pixels and shown as a copy
    // wherever the painter only scales and moves: made at the first of three
    // paints and shown at the two after it, the same pixels as a straight
    // paint, in the device pixels it covers whole and in the rows and columns
    // at its edge that it covers in part, on the device's grid or off it. A turned,
    // translucent or otherwise blended layer is drawn at every paint, and
    // one that is translucent itself (or does not cover all its pixels) once
    // more to find that out.
    struct Fall {
        Lage lage;
        int zeichnungen;
    };
    const auto lage = [](double verhältnis, double x, double y, int breite, int höhe) {
        Lage l;
        l.verhältnis = verhältnis;
        l.x = x;
        l.y = y;
        l.breite = breite;
        l.höhe = höhe;
        return l;
    };
    const auto mit = [](Lage l, auto änderung) {
        änderung(l);
        return l;
    };
    const Fall fälle[] = {
        {lage(1, 5, 5, 70, 50), 1},
        {lage(1, 5.5, 5, 70, 50), 1},
        {lage(1, 5, 5.5, 70, 50), 1},
        {lage(1, 5.3, 5.7, 70, 50), 1},
        {mit(lage(1, 4, 4, 70, 50), [](Lage& l) { l.zoomX = l.zoomY = 2; }), 1},
        {mit(lage(1, 4, 4, 70, 50), [](Lage& l) { l.zoomX = 1.5, l.zoomY = 0.75; }), 1},
        {mit(lage(1, 4, 4, 70, 50), [](Lage& l) { l.zoomX = -1; }), 1},
        {mit(lage(1, 4, 4, 70, 50), [](Lage& l) { l.zoomY = -1.25; }), 1},
        {lage(1.25, 4, 4, 72, 48), 1},
        {lage(1.25, 5, 4, 72, 48), 1},
        {lage(1.25, 4, 5, 72, 48), 1},
        {lage(1.25, 5, 5, 72, 48), 1},
        {lage(1.25, 4, 4, 70, 50), 1},
        {lage(1.25, 7, 7, 71, 49), 1},
        {mit(lage(1.25, 5, 5, 70, 50), [](Lage& l) { l.zoomX = 1.5; }), 1},
        {lage(1.5, 4, 4, 72, 48), 1},
        {lage(1.5, 5, 4, 72, 48), 1},
        {lage(1.5, 4, 5, 72, 48), 1},
        {lage(1.5, 5, 5, 72, 48), 1},
        {lage(1.5, 4, 4, 71, 49), 1},
        {lage(1.5, 4, 4, 72, 49), 1},
        {mit(lage(1.5, 5, 4, 70, 50), [](Lage& l) { l.zoomY = 0.8; }), 1},
        {lage(1.75, 4, 4, 72, 48), 1},
        {lage(1.75, 5, 4, 72, 48), 1},
        {lage(1.75, 4, 5, 72, 48), 1},
        {lage(1.75, 7, 5, 71, 49), 1},
        {lage(2, 5, 5, 70, 50), 1},
        {lage(2, 5.25, 5, 70, 50), 1},
        {lage(2, 5, 5.25, 70, 50), 1},
        {mit(lage(1.25, 5, 5, 70, 50), [](Lage& l) { l.drehung = 0.5; }), 3},
        {mit(lage(1, 5, 5, 70, 50), [](Lage& l) { l.deckkraft = 0.5; }), 3},
        {mit(lage(1.5, 4, 4, 72, 48), [](Lage& l) { l.modus = QPainter::CompositionMode_Multiply; }), 3},
        {mit(lage(1, 5, 5, 70, 50), [](Lage& l) { l.deckend = false; }), 4},
        {mit(lage(1.25, 5, 5, 70, 50), [](Lage& l) { l.deckend = false; }), 4},
        {mit(lage(1.5, 4, 4, 72, 48), [](Lage& l) { l.kurz = true; }), 4},
    };
    for (const Fall& f : fälle) {
        const Lage& l = f.lage;
        SCOPED_TRACE(QString("ratio %1, origin %2, %3, %4 x %5, zoom %6 x %7, turn %8, opacity %9, mode %10, "
                             "opaque %11")
                         .arg(l.verhältnis)
                         .arg(l.x)
                         .arg(l.y)
                         .arg(l.breite)
                         .arg(l.höhe)
                         .arg(l.zoomX)
                         .arg(l.zoomY)
                         .arg(l.drehung)
                         .arg(l.deckkraft)
                         .arg(static_cast<int>(l.modus))
                         .arg(l.deckend)
                         .toStdString());
        const QImage gerade = Mit(nullptr, l);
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
        if (l.deckkraft == 1 && l.modus == QPainter::CompositionMode_SourceOver && l.drehung == 0 && l.zoomX > 0 &&
            l.zoomY > 0) {
            EXPECT_EQ(drittes.pixel(static_cast<int>((l.x + 62) * l.zoomX * l.verhältnis),
                                    static_cast<int>((l.y + 2) * l.zoomY * l.verhältnis)),
                      qRgb(255, 255, 240));
        }
    }
}

TEST(PlatformPainterGraphics, LayerNotBegunByAnOpaqueFillOverItsAreaStartsClear)
{
    // A layer made where another was before. Only an opaque fill over its
    // whole area, drawn first, may take the place of clearing it: a layer
    // whose first fill is translucent, moved off or clipped to less shows
    // what lies beneath, and is drawn straight once found translucent.
    struct Fall {
        const char* was;
        std::function<void(Graphics&)> malen;
        int zeichnungen;
    };
    const auto ebene = [](Graphics& g) { Ebene(g, 70, 50, false); };
    const Fall fälle[] = {
        {"an opaque fill",
         [&](Graphics& g) {
             g.SetDrawingColor(Farbe(255, 255, 240));
             g.FillRect(0, 0, 70, 50);
             ebene(g);
         },
         1},
        {"a translucent fill",
         [&](Graphics& g) {
             g.SetDrawingColor(Farbe(255, 255, 240, 100));
             g.FillRect(0, 0, 70, 50);
             ebene(g);
         },
         4},
        {"a fill moved off",
         [&](Graphics& g) {
             g.Translate(3, 0);
             g.SetDrawingColor(Farbe(255, 255, 240));
             g.FillRect(0, 0, 70, 50);
             g.Translate(-3, 0);
             ebene(g);
         },
         4},
        {"nothing", [](Graphics&) {}, 4},
        {"an opaque fill that leaves a column",
         [&](Graphics& g) {
             g.SetDrawingColor(Farbe(255, 255, 240));
             g.FillRect(0.8, 0, 69.2, 50); // from the second device column on
         },
         4},
        {"a fill in a smaller layer",
         [&](Graphics& g) {
             g.DrawLayer(30, 20, "innen", [](Graphics& innen) {
                 innen.SetDrawingColor(Farbe(255, 255, 240));
                 innen.FillRect(0, 0, 70, 50);
             });
             ebene(g);
         },
         4},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        auto male = [&](Malspeicher* ebenen, const QString& schlüssel, int* gezeichnet) {
            QImage bild(100, 80, QImage::Format_ARGB32_Premultiplied);
            bild.setDevicePixelRatio(1.25);
            bild.fill(QColor(250, 240, 210));
            QPainter p(&bild);
            PainterGraphics g(p, ebenen);
            g.SetAntiAliased(true);
            g.Translate(4, 4);
            g.DrawLayer(70, 50, schlüssel, [&](Graphics& e) {
                if (gezeichnet)
                    ++*gezeichnet;
                if (schlüssel == "vorher") {
                    e.SetDrawingColor(Farbe(20, 40, 60));
                    e.FillRect(0, 0, 70, 50);
                } else {
                    f.malen(e);
                }
            });
            return bild;
        };
        Malspeicher ebenen;
        male(&ebenen, "vorher", nullptr);
        const QImage gerade = male(nullptr, "k", nullptr);
        int gezeichnet = 0;
        for (int paint = 0; paint < 3; ++paint)
            EXPECT_EQ(Abweichung(male(&ebenen, "k", &gezeichnet), gerade), "") << paint;
        EXPECT_EQ(gezeichnet, f.zeichnungen);
    }
}

TEST(PlatformPainterGraphics, LayersOfAResizeShowTheStraightPaintsPixels)
{
    // A resize steps through sizes, larger and smaller, in the buffer kept
    // from the steps before; each paint shows the pixels of a straight
    // paint, the layer made once for each size and place.
    Malspeicher ebenen;
    int gezeichnet = 0;
    int erwartet = 0;
    const std::tuple<int, int, double, bool> schritte[] = {
        {70, 50, 5.0, true},  {69, 49, 5.0, true},  {90, 60, 5.0, true},   {90, 60, 5.8, true},
        {90, 60, 5.8, false}, {30, 20, 7.0, true},  {30, 20, 7.0, false},  {400, 300, 7.0, true}};
    for (const auto& [breite, höhe, x, neu] : schritte) {
        Lage l;
        l.verhältnis = 1.25;
        l.x = x;
        l.breite = breite;
        l.höhe = höhe;
        SCOPED_TRACE(QString("%1 x %2 at %3").arg(breite).arg(höhe).arg(x).toStdString());
        erwartet += neu;
        EXPECT_EQ(Abweichung(Mit(&ebenen, l, &gezeichnet), Mit(nullptr, l)), "");
        EXPECT_EQ(gezeichnet, erwartet);
        const auto pixel = [](double von, int länge) {
            return static_cast<int>(std::ceil((von + länge) * 1.25)) - static_cast<int>(std::floor(von * 1.25));
        };
        EXPECT_EQ(ebenen.gehalteneEbene(), QSize(pixel(x, breite), pixel(l.y, höhe)));
    }
}

TEST(PlatformPainterGraphics, LayerIsDrawnAgainWhenWhatItDependsOnChanges)
{
    // A paint after two, the first of which made a layer of width 40, key
    // "a", font size 14, black, anti-aliased, the painter's font, at pixel
    // ratio 1.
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
        {"a move by whole pixels", nichts, [](PainterGraphics& g) { g.Translate(3, 4); }, 40, "a", 1, true},
        {"a move by part of a pixel", nichts, [](PainterGraphics& g) { g.Translate(3, 4.5); }, 40, "a", 1, true},
        {"a scale", [](QPainter& p) { p.scale(1, 1.5); }, nichts, 40, "a", 1, true},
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
        EXPECT_EQ(gezeichnet, f.neu ? 2 : 1);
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
    // Made and failing twice, made, shown again.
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
