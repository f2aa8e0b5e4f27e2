#include "platform/canvas.h"
#include "test_support.h"

#include <QApplication>
#include <QMouseEvent>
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

} // namespace
