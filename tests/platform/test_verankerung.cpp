/*
 * Tests anchored geometry: VerankerteGeometrie maps a rectangle from an old container size to a
 * new one by four edge flags, and Verankerung applies each size change to the widgets it holds.
 * The table shows the flag order left, top, right, bottom: a locked right edge widens the
 * rectangle, and an unlocked left edge moves it instead.
 */
#include "platform/verankerung.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformVerankerung, GeometryFollowsLockedEdges)
{
    const QRect r(10, 20, 100, 50);
    // Growth is 250 wide and 200 high, so stretched sides become 100 + 250 = 350 and 50 + 200 =
    // 250, and moved corners 10 + 250 = 260 and 20 + 200 = 220.
    const QSize alt(950, 800), neu(1200, 1000);
    struct Fall {
        Anker anker;
        QRect erwartet;
    };
    const Fall fälle[] = {
        {{true, true, false, false}, QRect(10, 20, 100, 50)},   // left/top: stays
        {{true, true, true, false}, QRect(10, 20, 350, 50)},    // stretches in width
        {{true, true, true, true}, QRect(10, 20, 350, 250)},    // stretches both ways
        {{false, false, true, true}, QRect(260, 220, 100, 50)}, // moves with right/bottom
        {{false, true, true, false}, QRect(260, 20, 100, 50)},
        {{false, false, false, false}, QRect(10, 20, 100, 50)},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(VerankerteGeometrie(r, f.anker, alt, neu), f.erwartet);
    // Shrinking back is the exact inverse.
    EXPECT_EQ(VerankerteGeometrie(QRect(10, 20, 350, 250), {true, true, true, true}, neu, alt), r);
}

TEST(PlatformVerankerung, AppliesChangeToPresentGeometry)
{
    QWidget parent;
    auto* w = new QWidget(&parent);
    w->setGeometry(0, 323, 950, 477);
    Verankerung v(QSize(950, 800));
    v.verankere(w, {true, true, true, true});
    // A splitter drag moved the pane meanwhile; the resize keeps that.
    w->setGeometry(0, 273, 950, 527);
    v.grösseGeändert(QSize(1200, 1000));
    EXPECT_EQ(w->geometry(), QRect(0, 273, 1200, 727));
    // A repeated size changes nothing, so the step works from the difference to the last size,
    // which is zero here.
    v.grösseGeändert(QSize(1200, 1000));
    EXPECT_EQ(w->geometry(), QRect(0, 273, 1200, 727));
    v.grösseGeändert(QSize(950, 800));
    EXPECT_EQ(w->geometry(), QRect(0, 273, 950, 527));
}

} // namespace
