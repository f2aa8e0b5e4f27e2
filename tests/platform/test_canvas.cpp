#include "platform/canvas.h"
#include "eigener_prozess.h"
#include "test_support.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

void maus(Canvas& c, QEvent::Type typ, Qt::MouseButton knopf, QPoint p)
{
    QMouseEvent e(typ, p, c.mapToGlobal(p), knopf,
                  typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knopf),
                  Qt::NoModifier);
    QApplication::sendEvent(&c, &e);
}

TEST(PlatformCanvas, ClaimedPressReceivesItsDragsAndRelease)
{
    struct Fall {
        bool claim;
        Qt::MouseButton knopf;
        const char* erwartet;
    };
    const Fall fälle[] = {
        {true, Qt::LeftButton, "down 5,6 links|drag 7,8|up 9,10"},
        {true, Qt::RightButton, "down 5,6 kontext|drag 7,8|up 9,10"},
        {false, Qt::LeftButton, "down 5,6 links"},
    };
    for (const Fall& f : fälle) {
        Canvas c;
        c.resize(100, 100);
        QStringList log;
        auto pos = [](int x, int y) { return QString::number(x) + "," + QString::number(y); };
        c.mouseDown = [&](int x, int y) {
            log << "down " + pos(x, y) + (c.isContextualClick() ? " kontext" : " links");
            return f.claim;
        };
        c.mouseDrag = [&](int x, int y) { log << "drag " + pos(x, y); };
        c.mouseUp = [&](int x, int y) { log << "up " + pos(x, y); };
        maus(c, QEvent::MouseButtonPress, f.knopf, {5, 6});
        maus(c, QEvent::MouseMove, f.knopf, {7, 8});
        maus(c, QEvent::MouseButtonRelease, f.knopf, {9, 10});
        EXPECT_EQ(log.join("|"), QString::fromUtf8(f.erwartet));
    }
}

// Presses of a second button while the first is held: each claimed button
// gets its release, and the drags go on until the last claimed one is up.
TEST(PlatformCanvas, DragsLastUntilTheLastClaimedButtonIsReleased)
{
    Canvas c;
    c.resize(100, 100);
    QStringList log;
    // A press at x 0 is not claimed.
    c.mouseDown = [&](int x, int) {
        log << (c.isContextualClick() ? "down kontext" : "down links");
        return x != 0;
    };
    c.mouseDrag = [&](int x, int) { log << "drag " + QString::number(x); };
    c.mouseUp = [&](int x, int) { log << "up " + QString::number(x); };
    auto senden = [&](QEvent::Type typ, Qt::MouseButton knopf, Qt::MouseButtons gedrückt, int x) {
        const QPointF p(x, 5);
        QMouseEvent e(typ, p, c.mapToGlobal(p), knopf, gedrückt, Qt::NoModifier);
        QApplication::sendEvent(&c, &e);
    };
    const Qt::MouseButtons beide = Qt::LeftButton | Qt::RightButton;

    senden(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 1);
    senden(QEvent::MouseButtonPress, Qt::RightButton, beide, 2);
    senden(QEvent::MouseMove, Qt::NoButton, beide, 3);
    senden(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::RightButton, 4);
    senden(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, 5);
    senden(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, 6);
    senden(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 7);
    EXPECT_EQ(log.join("|"), "down links|down kontext|drag 3|up 4|drag 5|up 6");

    // The release of an unclaimed press is not the claimed button's.
    log.clear();
    senden(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 1);
    senden(QEvent::MouseButtonPress, Qt::RightButton, beide, 0);
    senden(QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, 2);
    senden(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 3);
    senden(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 4);
    senden(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 5);
    EXPECT_EQ(log.join("|"), "down links|down kontext|drag 3|up 4");

    // A claimed press whose release went elsewhere is not held any more: an
    // unclaimed press of the other button moves nothing.
    log.clear();
    senden(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 1);
    senden(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, 0);
    senden(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, 3);
    senden(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, 4);
    senden(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 5);
    EXPECT_EQ(log.join("|"), "down links|down kontext");
}

TEST(PlatformCanvas, WheelDeltaTowardsUserIsPositiveAndHandledWheelStops)
{
    QWidget eltern;
    auto* c = new Canvas(&eltern);
    int dy = 0;
    c->mouseWheel = [&](int, int, int, int deltaY) {
        dy = deltaY;
        return true;
    };
    const QPointF pos(10, 10);
    QWheelEvent e(pos, c->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(c, &e);
    EXPECT_EQ(dy, 120);
    EXPECT_TRUE(e.isAccepted());
    EXPECT_EQ(c->focusPolicy(), Qt::NoFocus);
}

QScreen* BildschirmMitVerhältnis(qreal verhältnis)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->devicePixelRatio() == verhältnis)
            return s;
    return nullptr;
}

// Runs the test that runs now once more, in a process of its own on the
// offscreen platform with two screens side by side, of pixel ratios 1 and
// 1.5, which it takes from a file.
void AufZweiBildschirmen()
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath("bildschirme.json");
    QFile json(datei);
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(R"({"screens": [
        {"name": "a", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96},
        {"name": "b", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 144}]})");
    json.close();
    ImEigenenProzess({{"QT_QPA_PLATFORM", "offscreen:configfile=" + datei}});
}

// A window whose background shows red wherever nothing covers it.
struct RotesFenster : QWidget {
    RotesFenster(QScreen* bildschirm, QPoint ort)
    {
        QPalette farben = palette();
        farben.setColor(QPalette::Window, Qt::red);
        setPalette(farben);
        setAutoFillBackground(true);
        setScreen(bildschirm);
        setGeometry(QRect(ort, QSize(300, 200)));
    }
    // The window's backing store at the device's pixels.
    QImage bild() { return screen()->grabWindow(winId()).toImage(); }
};

// Whether a widget was opaque to Qt at each of its paints: Qt reads the flag
// before the paint, to decide whether to paint what lies beneath first.
struct DeckendBeimPaint : QObject {
    std::vector<bool> paints;
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paints.push_back(static_cast<QWidget*>(objekt)->testAttribute(Qt::WA_OpaquePaintEvent));
        return false;
    }
};

TEST(PlatformCanvas, OpaqueToQtOnlyWithAHandlerAtAWholePixelRatioFromTheFirstPaint)
{
    QScreen* eins = BildschirmMitVerhältnis(1);
    QScreen* anderthalb = BildschirmMitVerhältnis(1.5);
    if (!eins || !anderthalb || QGuiApplication::platformName() != "offscreen") {
        ASSERT_FALSE(qgetenv("QT_QPA_PLATFORM").contains("configfile")) << "no screens of ratios 1 and 1.5";
        AufZweiBildschirmen();
        return;
    }
    // A canvas from x 3 to 103 that fills itself blue, anti-aliased: at
    // ratio 1.5 its right edge halves device column 154, where it blends
    // over what was painted beneath it. Beside it one without a handler.
    DeckendBeimPaint mitDeckend, ohneDeckend;
    RotesFenster fenster(eins, {100, 100});
    auto* mit = new Canvas(&fenster);
    mit->setGeometry(3, 3, 100, 100);
    mit->paint = [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRectF(mit->rect()), Qt::blue);
    };
    mit->installEventFilter(&mitDeckend);
    auto* ohne = new Canvas(&fenster);
    ohne->setGeometry(111, 3, 50, 50);
    ohne->installEventFilter(&ohneDeckend);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    ASSERT_FALSE(mitDeckend.paints.empty());
    ASSERT_FALSE(ohneDeckend.paints.empty());
    EXPECT_TRUE(mitDeckend.paints.front());
    EXPECT_FALSE(ohneDeckend.paints.front());
    EXPECT_EQ(fenster.bild().pixel(130, 20), qRgb(255, 0, 0));

    // The repaint that the move to the other screen brings.
    mitDeckend.paints.clear();
    fenster.setScreen(anderthalb);
    ASSERT_EQ(fenster.devicePixelRatio(), 1.5);
    EXPECT_EQ(mitDeckend.paints, std::vector<bool>{false});
    const QImage bild = fenster.bild();
    EXPECT_NEAR(qRed(bild.pixel(154, 75)), 128, 2);
    EXPECT_NEAR(qBlue(bild.pixel(154, 75)), 128, 2);
    EXPECT_EQ(bild.pixel(195, 30), qRgb(255, 0, 0));

    mitDeckend.paints.clear();
    fenster.setScreen(eins);
    EXPECT_EQ(mitDeckend.paints, std::vector<bool>{true});

    // Taken into a window on the other screen, from its first paint there.
    RotesFenster zweites(anderthalb, {900, 100});
    zweites.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zweites));
    mitDeckend.paints.clear();
    mit->setParent(&zweites);
    mit->move(3, 3);
    mit->show();
    zweites.repaint();
    ASSERT_FALSE(mitDeckend.paints.empty());
    EXPECT_FALSE(mitDeckend.paints.front());
}

} // namespace
