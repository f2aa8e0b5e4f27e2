// The triangle view in the running main window: what Canvas1 shows and how
// the mouse over it changes the picture.
#include "main_window/window1.h"
#include "main_window/window1_test_fenster.h"
#include "platform/keyboard.h"
#include "platform/painter_graphics.h"
#include "eigener_prozess.h"
#include "test_support.h"
#include "triangle_view/dreiecksbild.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <cmath>

namespace {

QImage Bild(Canvas* canvas)
{
    QImage bild(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(1);
    bild.fill(Qt::red);
    canvas->render(&bild);
    return bild;
}

// The darkest red channel in a small square about (x, y).
int Dunkelste(const QImage& bild, int x, int y)
{
    int r = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            r = std::min(r, qRed(bild.pixel(x + dx, y + dy)));
    return r;
}

class PaintZähler : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

class Dreiecksansicht : public OffenesWindow1 {};

TEST_F(Dreiecksansicht, LaunchPaintsTheTriangleWithItsLabels)
{
    const QImage bild = Bild(w->Canvas1);
    // The base from B (362.41, 388.62) to C (587.59, 388.62), the side CA
    // straight up from C, the hypotenuse through the middle.
    EXPECT_LT(Dunkelste(bild, 420, 388), 80);
    EXPECT_LT(Dunkelste(bild, 588, 200), 80);
    EXPECT_LT(Dunkelste(bild, 400, 338), 80);
    // Nothing of the red fill shows: the paint covers the canvas white.
    EXPECT_GT(qRed(bild.pixel(900, 150)), 200);
    EXPECT_GT(qGreen(bild.pixel(900, 150)), 200);

    // Inside the left margin of the label "a = 3": its colour, translucent over white.
    QFont f = w->Canvas1->font();
    f.setPixelSize(14);
    const double breite = QFontMetricsF(f).horizontalAdvance("a = 3");
    const QRgb rand = bild.pixel(static_cast<int>(475 - breite / 2 - 2), 408);
    EXPECT_NEAR(qRed(rand), 255, 14);
    EXPECT_NEAR(qGreen(rand), 216, 14);
    EXPECT_NEAR(qBlue(rand), 177, 14);
}

TEST_F(Dreiecksansicht, ClearingLeavesOnlyWhiteAndTheWatermark)
{
    w->Leeren();
    const QImage bild = Bild(w->Canvas1);
    int hellste = 0, dunkelste = 255;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            dunkelste = std::min({dunkelste, qRed(p), qGreen(p), qBlue(p)});
            hellste = std::max(hellste, qBlue(p));
        }
    EXPECT_GE(dunkelste, 220);
    EXPECT_LT(dunkelste, 240);
    EXPECT_EQ(hellste, 255);
}

// The window's picture painted straight onto red, every layer drawn anew,
// as a paint with nothing kept from the one before draws it.
QImage Gerade(Window1& w)
{
    QImage bild(w.Canvas1->size(), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(1);
    bild.fill(Qt::red);
    QPainter p(&bild);
    p.setFont(w.Canvas1->font());
    PainterGraphics g(p);
    Dreiecksbild b;
    b.seiteA = w.TextFieldSeiteA->text();
    b.seiteB = w.TextFieldSeiteB->text();
    b.seiteC = w.TextFieldSeiteC->text();
    b.alpha = w.TextFieldWinkelAlpha->text();
    b.beta = w.TextFieldWinkelBeta->text();
    b.gamma = w.TextFieldWinkelGamma->text();
    b.einheitAlpha = w.PopupMenuWinkelAlpha->currentText();
    b.einheitBeta = w.PopupMenuWinkelBeta->currentText();
    b.einheitGamma = w.PopupMenuWinkelGamma->currentText();
    b.W = w.Canvas1->width();
    b.H = w.Canvas1->height();
    b.ansicht = w;
    b.lolFake = [&w] { return w.lolFake(); };
    MaleDreiecksbild(g, b);
    return bild;
}

// The largest difference of one colour channel between two pictures.
int Abweichung(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 256;
    int grösste = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            grösste = std::max({grösste, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return grösste;
}

TEST_F(Dreiecksansicht, KeptBackgroundLooksLikeAStraightPaintAtEverySize)
{
    // The background is one opaque layer, made at one paint and shown again
    // at the next: either way the very pixels of a straight paint.
    auto wieGerade = [this] {
        for (int paint = 0; paint < 3; ++paint)
            EXPECT_EQ(Abweichung(Bild(w->Canvas1), Gerade(*w)), 0) << paint;
    };
    wieGerade();
    QTest::mousePress(w->Canvas1, Qt::RightButton, {}, {10, 100});
    QTest::mouseMove(w->Canvas1, {40, 130});
    QTest::mouseRelease(w->Canvas1, Qt::RightButton, {}, {40, 130});
    wieGerade();

    // A larger window, a larger canvas: a new layer of the new size.
    const QSize vorher = w->Canvas1->size();
    w->resize(w->size() + QSize(37, 23));
    QApplication::processEvents();
    ASSERT_EQ(w->Canvas1->size(), vorher + QSize(37, 23));
    wieGerade();
    w->Leeren();
    wieGerade();
}

TEST_F(Dreiecksansicht, TwoWindowsOfDifferentSizesEachKeepTheirBackground)
{
    Window1 zweites;
    zweites.resize(w->size() + QSize(41, 17));
    zweites.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zweites));
    QApplication::processEvents();
    ASSERT_NE(zweites.Canvas1->size(), w->Canvas1->size());
    // Painting in turn, as two windows do when both are repainted.
    for (int runde = 0; runde < 3; ++runde) {
        w->Canvas1->repaint();
        zweites.Canvas1->repaint();
    }
    EXPECT_EQ(w->zeichenspeicher().gehalteneEbene(), w->Canvas1->size() * w->devicePixelRatio());
    EXPECT_EQ(zweites.zeichenspeicher().gehalteneEbene(), zweites.Canvas1->size() * zweites.devicePixelRatio());
}

void Rad(Canvas* c, QPoint winkel)
{
    const QPointF pos(50, 50);
    QWheelEvent e(pos, c->mapToGlobal(pos), QPoint(), winkel, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(c, &e);
    EXPECT_TRUE(e.isAccepted());
}

// The window's pixels as its backing store holds them, in device pixels.
QImage Fensterbild(QWidget& fenster)
{
    return fenster.screen()->grabWindow(fenster.winId()).toImage();
}

// Runs the test that runs now once more for each pixel ratio users have.
void BeiJedemMassstab()
{
    for (const char* massstab : {"1", "1.25", "1.5", "1.75", "2"}) {
        SCOPED_TRACE(massstab);
        ImEigenenProzess({{"QT_SCALE_FACTOR", massstab}, {"QUANDEL_TEST_MASSSTAB", massstab}});
    }
}

TEST(DreiecksansichtMassstab, EveryPaintAtASizeShowsTheFirstOnesPixels)
{
    if (qEnvironmentVariableIsEmpty("QUANDEL_TEST_MASSSTAB")) {
        BeiJedemMassstab();
        return;
    }
    auto w = ÖffneFenster();
    const qreal verhältnis = w->devicePixelRatio();
    ASSERT_EQ(QString::number(verhältnis), qgetenv("QUANDEL_TEST_MASSSTAB"));
    // The layer over the device pixels the canvas touches, kept for the
    // paints after the first at its size: the watermark is not drawn again.
    auto gehalten = [&] {
        const QRectF aufGerät(QPointF(w->Canvas1->mapTo(w.get(), QPoint(0, 0))) * verhältnis,
                              QSizeF(w->Canvas1->size()) * verhältnis);
        return QSize(static_cast<int>(std::ceil(aufGerät.right()) - std::floor(aufGerät.left())),
                     static_cast<int>(std::ceil(aufGerät.bottom()) - std::floor(aufGerät.top())));
    };
    // Sizes that put the canvas's far edges on and off the device's grid,
    // with the triangle and without (the background alone).
    for (const QSize schritt : {QSize(37, 23), QSize(1, 1), QSize(2, 3), QSize(-3, -1)}) {
        for (const bool leer : {false, true}) {
            SCOPED_TRACE(QString("%1 x %2 %3").arg(schritt.width()).arg(schritt.height()).arg(leer).toStdString());
            if (leer)
                w->Leeren();
            w->resize(w->size() + schritt);
            QApplication::processEvents();
            const QImage erstes = Fensterbild(*w);
            EXPECT_EQ(w->zeichenspeicher().gehalteneEbene(), gehalten());
            w->Canvas1->repaint();
            EXPECT_TRUE(Fensterbild(*w) == erstes);
            if (!leer)
                continue;
            // Zoomed out and back, panned there and back, mirrored twice:
            // the background alone shows the same pixels each time.
            Rad(w->Canvas1, {0, -120});
            Rad(w->Canvas1, {0, 120});
            EXPECT_TRUE(Fensterbild(*w) == erstes);
            QTest::mousePress(w->Canvas1, Qt::LeftButton, {}, {100, 100});
            QTest::mouseMove(w->Canvas1, {160, 130});
            QTest::mouseMove(w->Canvas1, {100, 100});
            QTest::mouseRelease(w->Canvas1, Qt::LeftButton, {}, {100, 100});
            EXPECT_TRUE(Fensterbild(*w) == erstes);
            QTest::mouseDClick(w->Canvas1, Qt::LeftButton, {}, {200, 200});
            QTest::mouseDClick(w->Canvas1, Qt::LeftButton, {}, {200, 200});
            EXPECT_TRUE(Fensterbild(*w) == erstes);
            w->TextFieldSeiteA->setText("3");
            w->TextFieldSeiteB->setText("4");
            w->TextFieldSeiteC->setText("5");
        }
    }
}

TEST_F(Dreiecksansicht, LeftDragMovesTheTriangleRightDragTurnsIt)
{
    QTest::mousePress(w->Canvas1, Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(w->Canvas1, {130, 110});
    QTest::mouseRelease(w->Canvas1, Qt::LeftButton, {}, {130, 110});
    EXPECT_EQ(w->currentOffsetX, 30);
    EXPECT_EQ(w->currentOffsetY, 10);
    EXPECT_FALSE(w->isDragging);
    const QImage bild = Bild(w->Canvas1);
    EXPECT_LT(Dunkelste(bild, 450, 399), 80);
    EXPECT_GT(Dunkelste(bild, 420, 388), 150);

    QTest::mousePress(w->Canvas1, Qt::RightButton, {}, {10, 100});
    QTest::mouseMove(w->Canvas1, {40, 130});
    QTest::mouseRelease(w->Canvas1, Qt::RightButton, {}, {40, 130});
    EXPECT_EQ(w->Rotation, 30);
    EXPECT_EQ(w->currentOffsetX, 30);
    EXPECT_FALSE(w->isRotating);
    EXPECT_EQ(w->Canvas1->contextMenuPolicy(), Qt::PreventContextMenu);
}

// With both buttons down a drag pans; the first release ends the pan, and
// the button still held turns the drawing from where the rotation began,
// whichever button that is.
TEST_F(Dreiecksansicht, SecondButtonKeepsTheGestureGoingAfterTheFirstRelease)
{
    for (const auto& [erster, zweiter] : {std::pair{Qt::LeftButton, Qt::RightButton},
                                         std::pair{Qt::RightButton, Qt::LeftButton}}) {
        SCOPED_TRACE(erster == Qt::LeftButton ? "links zuerst" : "rechts zuerst");
        w->currentOffsetX = 0;
        w->currentOffsetY = 0;
        w->Rotation = 0;
        QTest::mousePress(w->Canvas1, erster, {}, {100, 100});
        QTest::mousePress(w->Canvas1, zweiter, {}, {100, 100});
        QTest::mouseMove(w->Canvas1, {130, 110});
        EXPECT_EQ(w->currentOffsetX, 30);
        EXPECT_EQ(w->currentOffsetY, 10);
        EXPECT_EQ(w->Rotation, 0);

        QTest::mouseRelease(w->Canvas1, erster, {}, {130, 110});
        EXPECT_FALSE(w->isDragging);
        EXPECT_TRUE(w->isRotating);
        QTest::mouseMove(w->Canvas1, {150, 150});
        EXPECT_EQ(w->Rotation, 50);
        EXPECT_EQ(w->currentOffsetX, 30);
        QTest::mouseMove(w->Canvas1, {150, 140});
        EXPECT_EQ(w->Rotation, 40);

        QTest::mouseRelease(w->Canvas1, zweiter, {}, {150, 140});
        EXPECT_FALSE(w->isDragging);
        EXPECT_FALSE(w->isRotating);
    }
}

TEST_F(Dreiecksansicht, ACalculationRepaints)
{
    PaintZähler zähler;
    w->Canvas1->installEventFilter(&zähler);
    w->Leeren();
    w->TextFieldSeiteA->setText("6");
    w->TextFieldSeiteB->setText("8");
    w->TextFieldSeiteC->setText("11");
    QApplication::processEvents();
    zähler.paints = 0;
    w->Berechne();
    QApplication::processEvents();
    EXPECT_GE(zähler.paints, 1);
    EXPECT_FALSE(w->TextFieldWinkelBeta->text().isEmpty());
}

QStringList Einträge(QAction* item)
{
    QStringList texte;
    for (QAction* a : item->menu()->actions())
        texte << (a->isChecked() ? "[" + a->text() + "]" : a->text());
    return texte;
}

TEST(DreiecksansichtRad, WheelZoomsShiftWheelSetsFontSizeAndTheToolbarFollows)
{
    auto w = ÖffneFenster();
    Rad(w->Canvas1, {0, -120});
    EXPECT_DOUBLE_EQ(w->zoom, 0.8);
    Rad(w->Canvas1, {0, 15});
    EXPECT_DOUBLE_EQ(w->zoom, 0.9);

    Keyboard::ScopedState shift(true, false);
    QAction* item = w->Toolbar11->ToolItemSchriftgrösse;
    Rad(w->Canvas1, {0, 120});
    EXPECT_EQ(w->SchriftGroesse, 15);
    EXPECT_EQ(item->text(), "Schriftgrösse: 15");
    EXPECT_EQ(Einträge(item), (QStringList{"10", "12", "14", "16", "18", "20", "22", "26", "30"}));
    Rad(w->Canvas1, {0, 120});
    EXPECT_EQ(w->SchriftGroesse, 16);
    // A horizontal scroll, either way, changes neither setting; with Shift
    // the caption and menu are built again as they were.
    for (const int x : {120, -120}) {
        Rad(w->Canvas1, {x, 0});
        EXPECT_EQ(w->SchriftGroesse, 16);
        EXPECT_EQ(item->text(), "Schriftgrösse: 16");
        EXPECT_EQ(Einträge(item), (QStringList{"10", "12", "14", "[16]", "18", "20", "22", "26", "30"}));
    }
    {
        Keyboard::ScopedState ohneShift(false, false);
        Rad(w->Canvas1, {120, 0});
    }
    EXPECT_DOUBLE_EQ(w->zoom, 0.9);

    // The rebuilt menu still reaches the toolbar's choice handler.
    for (QAction* a : item->menu()->actions())
        if (a->text() == "26")
            a->trigger();
    EXPECT_EQ(w->SchriftGroesse, 26);
    EXPECT_EQ(item->text(), "Schriftgrösse: 26");
}

TEST(DreiecksansichtRad, DoubleClickMirrorsControlDoubleClickResets)
{
    auto w = ÖffneFenster();
    w->currentOffsetX = 70;
    w->Rotation = 45;
    w->zoom = 1.2;
    QTest::mouseDClick(w->Canvas1, Qt::LeftButton, {}, {200, 200});
    EXPECT_TRUE(w->spiegeln);
    QTest::mouseRelease(w->Canvas1, Qt::LeftButton, {}, {200, 200});
    EXPECT_FALSE(w->isDragging);
    {
        Keyboard::ScopedState strg(false, true);
        QTest::mouseDClick(w->Canvas1, Qt::LeftButton, {}, {200, 200});
    }
    EXPECT_EQ(w->currentOffsetX, 0);
    EXPECT_EQ(w->Rotation, 0);
    EXPECT_EQ(w->zoom, 1.2);
    EXPECT_TRUE(w->spiegeln);
}

TEST(DreiecksansichtRad, ControlDoubleClickResetsForGoodASlipPansOnlyBySlip)
{
    auto w = ÖffneFenster();
    QTest::mousePress(w->Canvas1, Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(w->Canvas1, {300, 200});
    QTest::mouseRelease(w->Canvas1, Qt::LeftButton, {}, {300, 200});
    ASSERT_EQ(w->currentOffsetX, 200);
    ASSERT_EQ(w->currentOffsetY, 100);

    Keyboard::ScopedState strg(false, true);
    QTest::mousePress(w->Canvas1, Qt::LeftButton, {}, {300, 200});
    QTest::mouseRelease(w->Canvas1, Qt::LeftButton, {}, {300, 200});
    QTest::mouseDClick(w->Canvas1, Qt::LeftButton, {}, {300, 200});
    EXPECT_EQ(w->currentOffsetX, 0);
    EXPECT_EQ(w->currentOffsetY, 0);
    QTest::mouseMove(w->Canvas1, {301, 201});
    QTest::mouseRelease(w->Canvas1, Qt::LeftButton, {}, {301, 201});
    EXPECT_EQ(w->currentOffsetX, 1);
    EXPECT_EQ(w->currentOffsetY, 1);
    EXPECT_FALSE(w->isDragging);
}

TEST(DreiecksansichtRad, PlainDoubleClickMirrorsWithEitherButton)
{
    auto w = ÖffneFenster();
    for (Qt::MouseButton knopf : {Qt::LeftButton, Qt::RightButton}) {
        const bool vorher = w->spiegeln;
        QTest::mouseDClick(w->Canvas1, knopf, {}, {200, 200});
        EXPECT_NE(w->spiegeln, vorher);
        QTest::mouseRelease(w->Canvas1, knopf, {}, {200, 200});
        EXPECT_FALSE(w->isDragging);
        EXPECT_FALSE(w->isRotating);
    }
}

TEST(DreiecksansichtCanvas, DoubleClickIsTheDoubleClickThenAPress)
{
    Canvas c;
    c.resize(100, 100);
    QStringList log;
    c.mouseDown = [&](int, int) {
        log << (c.isContextualClick() ? "down kontext" : "down");
        return true;
    };
    c.mouseUp = [&](int, int) { log << "up"; };
    c.doublePressed = [&](int, int) { log << "double"; };
    auto senden = [&](QEvent::Type typ, Qt::MouseButton knopf) {
        const QPointF p(5, 5);
        QMouseEvent e(typ, p, c.mapToGlobal(p), knopf,
                      typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knopf), Qt::NoModifier);
        QApplication::sendEvent(&c, &e);
    };
    for (Qt::MouseButton knopf : {Qt::LeftButton, Qt::RightButton}) {
        senden(QEvent::MouseButtonPress, knopf);
        senden(QEvent::MouseButtonRelease, knopf);
        senden(QEvent::MouseButtonDblClick, knopf);
        senden(QEvent::MouseButtonRelease, knopf);
    }
    EXPECT_EQ(log.join("|"), "down|up|double|down|up|down kontext|up|double|down kontext|up");
}

} // namespace

namespace {

TEST(DreiecksansichtAbspann, CreditLineAndTheReversal)
{
    ZählendesFenster w;
    EXPECT_EQ(w.lolFake(), w.lolFake());
    EXPECT_EQ(w.lolFake().size(), 32);
    EXPECT_TRUE(w.lolFake().contains("Quandel"));
    EXPECT_EQ(w.lolStringRueckwaerts(""), "");
    EXPECT_EQ(w.lolStringRueckwaerts("x"), "x");
    EXPECT_EQ(w.lolStringRueckwaerts("30°a"), "a°03");
    const QString text = QString::fromUtf8("Winkel 𝛼 = 30°");
    EXPECT_EQ(w.lolStringRueckwaerts(w.lolStringRueckwaerts(text)), text);
}

} // namespace
