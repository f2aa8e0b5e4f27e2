// The gestures over the view state, without a window.
#include "triangle_view/ansicht.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const auto OhneShift = [] { return false; };
const auto MitShift = [] { return true; };

TEST(AnsichtGesten, PanFollowsTheMouseFromTheCurrentOffsets)
{
    Ansicht a;
    a.currentOffsetX = 40;
    a.currentOffsetY = -20;
    // A press without rotation starts a pan: dragStart is the mouse minus the current offset, 100
    // - 40 = 60 and 100 - (-20) = 120.
    Gesten::Druck(a, 100, 100, false);
    EXPECT_TRUE(a.isDragging);
    EXPECT_FALSE(a.isRotating);
    EXPECT_EQ(a.dragStartX, 60);
    EXPECT_EQ(a.dragStartY, 120);
    bool shiftGefragt = false;
    // The lambda records whether Ziehen asks for Shift; a pan must not ask.
    EXPECT_TRUE(Gesten::Ziehen(a, 110, 95, [&] { return shiftGefragt = true; }));
    // The offset becomes mouse minus dragStart: 110 - 60 = 50 and 95 - 120 = -25.
    EXPECT_EQ(a.currentOffsetX, 50);
    EXPECT_EQ(a.currentOffsetY, -25);
    EXPECT_FALSE(shiftGefragt);
    Gesten::Loslassen(a);
    EXPECT_FALSE(a.isDragging);
    // Without a gesture in progress a drag changes nothing.
    EXPECT_FALSE(Gesten::Ziehen(a, 500, 500, MitShift));
    EXPECT_EQ(a.currentOffsetX, 50);
}

TEST(AnsichtGesten, RotationByVerticalStepsSnapsWithShiftAndWraps)
{
    struct Fall {
        double vorher;
        int schritt;
        bool shift;
        double nachher;
    };
    // Without Shift the step is added and a full turn drops out, 350 + 15 = 365 giving 5 and 359 +
    // 1 giving 0; with Shift the sum is rounded to the nearest 45, 30 + 1 = 31 giving 45, 0 + 22
    // giving 0, 0 + 23 giving 45, 315 + 23 = 338 giving 0 and -101 giving -90.
    const Fall fälle[] = {
        {0, 30, false, 30},
        {350, 15, false, 5},
        {-350, -15, false, -5},
        {5, -10, false, -5},
        {359, 1, false, 0},
        {30, 1, true, 45},
        {20, 1, true, 0},
        {0, 22, true, 0},
        {0, -22, true, 0},
        {0, 23, true, 45},
        {0, 67, true, 45},
        {0, 68, true, 90},
        {315, 23, true, 0},
        {-315, -23, true, 0},
        {-100, -1, true, -90},
    };
    for (const Fall& f : fälle) {
        Ansicht a;
        a.Rotation = f.vorher;
        Gesten::Druck(a, 7, 200, true);
        EXPECT_TRUE(a.isRotating);
        // The unary plus turns both captureless lambdas into the same function-pointer type, so
        // the conditional expression compiles.
        EXPECT_TRUE(Gesten::Ziehen(a, 900, 200 + f.schritt, f.shift ? +MitShift : +OhneShift));
        EXPECT_EQ(a.Rotation, f.nachher) << f.vorher << " " << f.schritt << " " << f.shift;
        // rotationStartY moves to the new y, so the next step is measured from here.
        EXPECT_EQ(a.rotationStartY, 200 + f.schritt);
    }
}

TEST(AnsichtGesten, RotationMeasuresEachStepFromTheLastAndIgnoresSideways)
{
    Ansicht a;
    Gesten::Druck(a, 0, 100, true);
    Gesten::Ziehen(a, 50, 100, OhneShift);
    EXPECT_EQ(a.Rotation, 0);
    // Slow snapped movement never adds up.
    for (int y = 101; y <= 120; ++y)
        Gesten::Ziehen(a, 0, y, MitShift);
    // Each 1-pixel step is snapped on its own, 0 + 1 rounding back to 0, so twenty slow steps
    // leave the rotation at 0.
    EXPECT_EQ(a.Rotation, 0);
    Gesten::Ziehen(a, 0, 130, OhneShift);
    // The last y was 120, so 130 adds 10 without snapping.
    EXPECT_EQ(a.Rotation, 10);
    Gesten::Loslassen(a);
    EXPECT_FALSE(a.isRotating);
    EXPECT_FALSE(Gesten::Ziehen(a, 0, 300, OhneShift));
    EXPECT_EQ(a.Rotation, 10);
}

TEST(AnsichtGesten, PressBeforeTheReleaseLeavesBothFlagsAndPansFirst)
{
    Ansicht a;
    Gesten::Druck(a, 10, 10, false);
    Gesten::Druck(a, 20, 50, true);
    EXPECT_TRUE(a.isDragging && a.isRotating);
    Gesten::Ziehen(a, 30, 60, MitShift);
    // With both flags set the pan wins, measured from the first press: 30 - 10 = 20 and 60 - 10 =
    // 50, and the rotation stays 0.
    EXPECT_EQ(a.currentOffsetX, 20);
    EXPECT_EQ(a.currentOffsetY, 50);
    EXPECT_EQ(a.Rotation, 0);
    Gesten::Loslassen(a);
    EXPECT_FALSE(a.isDragging);
    EXPECT_TRUE(a.isRotating);
    Gesten::Ziehen(a, 30, 70, OhneShift);
    // The pan step did not move rotationStartY, so rotation counts from the second press at 50: 70
    // - 50 = 20.
    EXPECT_EQ(a.Rotation, 20);
    Gesten::Loslassen(a);
    EXPECT_FALSE(a.isRotating);
    // A release with nothing in progress does nothing.
    const Ansicht vorher = a;
    Gesten::Loslassen(a);
    EXPECT_EQ(a.Rotation, vorher.Rotation);
}

TEST(AnsichtGesten, DoubleClickMirrorsAndWithControlResetsPanAndRotationOnly)
{
    Ansicht a;
    Gesten::Doppelklick(a, false);
    EXPECT_TRUE(a.spiegeln);
    a.zoom = 1.5;
    a.currentOffsetX = 300;
    a.currentOffsetY = -4000;
    a.Rotation = -90;
    a.isDragging = true;
    // With Control the offsets and rotation go back to 0, while zoom, mirroring and isDragging
    // stay as they were.
    Gesten::Doppelklick(a, true);
    EXPECT_EQ(a.currentOffsetX, 0);
    EXPECT_EQ(a.currentOffsetY, 0);
    EXPECT_EQ(a.Rotation, 0);
    EXPECT_EQ(a.zoom, 1.5);
    EXPECT_TRUE(a.spiegeln);
    EXPECT_TRUE(a.isDragging);
    Gesten::Doppelklick(a, false);
    EXPECT_FALSE(a.spiegeln);
}

// Steps n representable doubles up, or -n down, to express the exact results of summing zoom steps
// in floating point.
double Ulps(double von, int n)
{
    for (; n > 0; --n)
        von = std::nextafter(von, 10.0);
    for (; n < 0; ++n)
        von = std::nextafter(von, -10.0);
    return von;
}

TEST(AnsichtGesten, WheelZoomStepsDriftAndClamp)
{
    Ansicht a;
    int schrift = 14;
    auto rad = [&](int n, int delta) {
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(Gesten::Mausrad(a, schrift, false, delta), Gesten::Rad::Zoom);
    };
    // From the default 0.9, each step with a positive delta lowers zoom by 0.1; six steps reach
    // 0.3 plus three ulps of summing error.
    rad(6, 1);
    EXPECT_EQ(a.zoom, Ulps(0.3, 3));
    // One event lowers zoom by one step, whatever the delta's size; the lower clamp at 0.3 also
    // removes the drift.
    rad(1, 40);
    EXPECT_EQ(a.zoom, 0.3);
    rad(3, 120);
    EXPECT_EQ(a.zoom, 0.3);
    rad(6, -1);
    // Six steps of -1 from 0.3 add 0.6 and end one ulp below 0.9.
    EXPECT_EQ(a.zoom, Ulps(0.9, -1));
    a.zoom = 0.3;
    rad(27, -1);
    // 27 steps of 0.1 from 0.3 reach the upper clamp at 3, and the 27 steps back reach 0.3 again.
    EXPECT_EQ(a.zoom, 3);
    rad(2, -120);
    EXPECT_EQ(a.zoom, 3);
    rad(27, 1);
    EXPECT_EQ(a.zoom, 0.3);

    a.zoom = 0.9;
    rad(20, -1);
    // Twenty steps from 0.9 end four ulps above 2.9; the next step meets the clamp at 3.
    EXPECT_EQ(a.zoom, Ulps(2.9, 4));
    rad(1, -1);
    EXPECT_EQ(a.zoom, 3);
    rad(1, 0);
    EXPECT_EQ(a.zoom, 3);
    // A plain wheel never changes the font size.
    EXPECT_EQ(schrift, 14);
}

TEST(AnsichtGesten, ShiftWheelStepsTheFontSizeWithinTenToThirty)
{
    Ansicht a;
    int schrift = 14;
    // With Shift a negative delta raises the font size by one per event.
    EXPECT_EQ(Gesten::Mausrad(a, schrift, true, -1), Gesten::Rad::Schriftgrösse);
    EXPECT_EQ(schrift, 15);
    Gesten::Mausrad(a, schrift, true, 0);
    EXPECT_EQ(schrift, 15);
    for (int i = 0; i < 30; ++i)
        Gesten::Mausrad(a, schrift, true, -240);
    // 30 events of -240 would pass 30 without the clamp, so the size stops at 30; 30 events of +1
    // then stop at the lower bound 10.
    EXPECT_EQ(schrift, 30);
    for (int i = 0; i < 30; ++i)
        Gesten::Mausrad(a, schrift, true, 1);
    EXPECT_EQ(schrift, 10);
    // Shift-wheel leaves zoom at its default 0.9.
    EXPECT_EQ(a.zoom, 0.9);
}

} // namespace
