/*
 * Tests MovableControl, which reads and writes a widget's geometry through 64-bit Left, Top, Width
 * and Height. It is tried on a plain widget, a text editor and a splitter. Writes reach the
 * wrapped widget at once. Sizes below zero become zero, and positions are clamped to int's range.
 * A wrapper around a plain QObject, a null pointer or a deleted widget reads zeros, ignores writes
 * and reports no control. Operator_Convert switches the wrapper to another object and leaves the
 * old one alone.
 */
#include "splitter_zugang.h"
#include "widgets/movable_control.h"
#include "widgets/zorv_splitter.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Zugang = MovableControlTestZugang;

// Narrows the 64-bit getters to int so one QRect comparison checks all four values.
QRect Geometrie(const MovableControl& m)
{
    return QRect(int(m.Left()), int(m.Top()), int(m.Width()), int(m.Height()));
}

TEST(MovableControl, ReadsAndWritesTheGeometryOfAnyWidget)
{
    QWidget fenster;
    QWidget* controls[] = {new QWidget(&fenster), new QPlainTextEdit(&fenster),
                           new Zorv_Splitter(&fenster)};
    for (QWidget* control : controls) {
        control->setGeometry(10, 20, 300, 200);
        MovableControl m(control);
        EXPECT_EQ(Geometrie(m), QRect(10, 20, 300, 200));
        m.setWidth(450);
        EXPECT_EQ(control->geometry(), QRect(10, 20, 450, 200));
        m.setLeft(-5);
        m.setTop(0);
        m.setHeight(0);
        EXPECT_EQ(control->geometry(), QRect(-5, 0, 450, 0));
        EXPECT_EQ(Geometrie(m), QRect(-5, 0, 450, 0));
    }
}

TEST(MovableControl, SizeNeverBelowZeroAndPositionWithinQtsRange)
{
    QWidget fenster;
    auto* control = new QWidget(&fenster);
    control->setGeometry(10, 20, 300, 200);
    MovableControl m(control);
    m.setHeight(-40);
    m.setWidth(-1);
    EXPECT_EQ(control->size(), QSize(0, 0));
    // The int64 extremes must come back as int's maximum and minimum, not wrap around.
    m.setLeft(std::numeric_limits<std::int64_t>::max());
    m.setTop(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(m.Left(), std::numeric_limits<int>::max());
    EXPECT_EQ(m.Top(), std::numeric_limits<int>::min());
}

TEST(MovableControl, NoWidgetReadsZeroAndIgnoresWrites)
{
    QObject keinControl;
    auto* weg = new QWidget;
    weg->setGeometry(10, 20, 300, 200);
    MovableControl gelöscht(weg);
    delete weg;
    // gelöscht was built while its widget was alive. Once that widget is deleted it must report no
    // control and read zeros, just like the null and non-widget cases.
    MovableControl fälle[] = {MovableControl(&keinControl), MovableControl(nullptr), gelöscht};
    for (MovableControl& m : fälle) {
        m.setLeft(7);
        m.setTop(7);
        m.setWidth(7);
        m.setHeight(7);
        EXPECT_EQ(Geometrie(m), QRect(0, 0, 0, 0));
        EXPECT_EQ(Zugang::Control(m), nullptr);
    }
}

TEST(MovableControl, ConvertingAgainHoldsTheNewObjectAndLeavesTheOld)
{
    QWidget fenster;
    auto* a = new QWidget(&fenster);
    auto* b = new QWidget(&fenster);
    a->setGeometry(0, 0, 100, 100);
    b->setGeometry(50, 60, 70, 80);
    MovableControl m(a);
    m.Operator_Convert(b);
    m.setHeight(5);
    EXPECT_EQ(a->geometry(), QRect(0, 0, 100, 100));
    EXPECT_EQ(b->geometry(), QRect(50, 60, 70, 5));
    // Converting to the object already held keeps it. Converting to null then gives no control and
    // zero width.
    m.Operator_Convert(b);
    EXPECT_EQ(Zugang::Control(m), b);
    m.Operator_Convert(nullptr);
    EXPECT_EQ(Zugang::Control(m), nullptr);
    EXPECT_EQ(m.Width(), 0);
}

// Destroying the wrapper must neither delete nor reparent its widget, and it must keep the
// geometry that was written.
TEST(MovableControl, DestroyedWrapperLeavesItsControl)
{
    QWidget fenster;
    QPointer<QWidget> control = new QWidget(&fenster);
    control->setGeometry(1, 2, 3, 4);
    {
        MovableControl m(control);
        m.setTop(9);
    }
    ASSERT_TRUE(control);
    EXPECT_EQ(control->parentWidget(), &fenster);
    EXPECT_EQ(control->geometry(), QRect(1, 9, 3, 4));
}

} // namespace
