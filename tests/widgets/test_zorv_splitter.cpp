/*
 * Tests Zorv_Splitter, a bar with panes registered before it (above or left) and after it (below
 * or right), each side with a minimum. Event_MouseDown anchors a point. Each Event_MouseDrag moves
 * the bar by the pointer's offset from that anchor, across the bar's long axis. The drag grows the
 * panes before the bar, shifts and shrinks the panes after it, and raises SplitterMoved once for
 * each step it accepts. HalterGrösseGeändert gives the panes after the bar their minimum back when
 * the holder shrinks. Cursor handling and painting are checked separately.
 */
#include "splitter_zugang.h"
#include "test_support.h"
#include "widgets/zorv_splitter.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using Zugang = Zorv_SplitterTestZugang;

// Defaults for a new bar: empty sides, minimums of 100, anchor at 0,0, 300 by 300, no focus, a
// white window colour without auto-fill, and no cursor set.
TEST(Splitter, NewBarHasEmptySidesAndItsOwnLook)
{
    QWidget fenster;
    auto* bar = new Zorv_Splitter(&fenster);
    EXPECT_TRUE(Zugang::Before(*bar).isEmpty());
    EXPECT_TRUE(Zugang::After(*bar).isEmpty());
    EXPECT_EQ(bar->MinBefore, 100);
    EXPECT_EQ(bar->MinAfter, 100);
    EXPECT_EQ(Zugang::StartX(*bar), 0);
    EXPECT_EQ(Zugang::StartY(*bar), 0);
    EXPECT_TRUE(bar->children().isEmpty());
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 300, 300));
    EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(bar->autoFillBackground());
    EXPECT_FALSE(bar->testAttribute(Qt::WA_SetCursor));

    // Each bar has sides of its own.
    auto* andere = new Zorv_Splitter(&fenster);
    // Any widget is accepted as a pane, including the holder itself. Each bar keeps its own lists.
    bar->AddControlBefore(&fenster, 0);
    EXPECT_EQ(Zugang::Before(*bar).size(), 1);
    EXPECT_TRUE(Zugang::Before(*andere).isEmpty());
}

TEST(Splitter, RegistrationAppendsAndOnlyRaisesTheSidesMinimum)
{
    QWidget fenster;
    auto* oben = new QPlainTextEdit(&fenster);
    auto* unten = new QWidget(&fenster);
    auto* behälter = new Zorv_Splitter(&fenster);
    Zorv_Splitter bar;
    struct Schritt {
        bool davor;
        QWidget* control;
        std::int64_t minimum;
        std::int64_t minBefore, minAfter;
    };
    // A minimum only ever raises its side's value, so 0, -5, 100 and 120 after 150 leave it
    // unchanged. The same widget can be registered again and on both sides, and another splitter
    // counts as a control. The lists keep registration order.
    const Schritt schritte[] = {
        {true, oben, 0, 100, 100},     {true, oben, -5, 100, 100},
        {true, oben, 100, 100, 100},   {true, oben, 150, 150, 100},
        {true, oben, 120, 150, 100},   {false, unten, 101, 150, 101},
        {false, behälter, 0, 150, 101}, {false, oben, 100, 150, 101},
    };
    for (const Schritt& s : schritte) {
        if (s.davor)
            bar.AddControlBefore(s.control, s.minimum);
        else
            bar.AddControlAfter(s.control, s.minimum);
        EXPECT_EQ(bar.MinBefore, s.minBefore) << s.minimum;
        EXPECT_EQ(bar.MinAfter, s.minAfter) << s.minimum;
    }
    const QList<QWidget*> davor{oben, oben, oben, oben, oben};
    const QList<QWidget*> danach{unten, behälter, oben};
    EXPECT_EQ(Gewrappt(Zugang::Before(bar)), davor);
    EXPECT_EQ(Gewrappt(Zugang::After(bar)), danach);
}

TEST(Splitter, RefusesWhatIsNoControlAndChangesNothing)
{
    QWidget fenster;
    QWidget pane;
    QObject keinControl;
    QTimer auchKeins;
    Zorv_Splitter bar;
    bar.AddControlBefore(&pane, 0);
    bar.AddControlAfter(&pane, 0);
    // A null pointer, a plain QObject and a QTimer are all refused with an
    // UnsupportedOperationException carrying error number 0. The minimum of 500 is not applied
    // either, as the checks after the loop show.
    for (QObject* objekt : {static_cast<QObject*>(nullptr), &keinControl,
                            static_cast<QObject*>(&auchKeins)}) {
        for (bool davor : {true, false}) {
            try {
                if (davor)
                    bar.AddControlBefore(objekt, 500);
                else
                    bar.AddControlAfter(objekt, 500);
                ADD_FAILURE() << "accepted";
            } catch (const UnsupportedOperationException& e) {
                EXPECT_STREQ(e.what(), "The passed item is not a control or a container");
                EXPECT_EQ(e.ErrorNumber, 0);
            }
        }
    }
    EXPECT_EQ(Zugang::Before(bar).size(), 1);
    EXPECT_EQ(Zugang::After(bar).size(), 1);
    EXPECT_EQ(bar.MinBefore, 100);
    EXPECT_EQ(bar.MinAfter, 100);
}

// The main window's arrangement: text above the bar, drawing below it, the
// bar's last row on the drawing's first.
struct Anordnung {
    QWidget fenster;
    QWidget* oben = new QWidget(&fenster);
    QWidget* unten = new QWidget(&fenster);
    Zorv_Splitter* bar = new Zorv_Splitter(&fenster);
    std::vector<Zorv_Splitter*> sender;

    Anordnung(int höheOben, int höheUnten)
    {
        fenster.resize(950, 800);
        oben->setGeometry(0, 74, 950, höheOben);
        bar->setGeometry(0, 74 + höheOben, 950, 13);
        // The pane after the bar starts 12 rows below a 13-row bar, so the bar's last row overlaps
        // the drawing's first row.
        unten->setGeometry(0, 74 + höheOben + 12, 950, höheUnten);
        bar->AddControlBefore(oben, 0);
        bar->AddControlAfter(unten, 0);
        // Records every SplitterMoved with its sender, so a test can count accepted steps.
        bar->SplitterMoved = [this](Zorv_Splitter* s) { sender.push_back(s); };
    }
};

struct Zug {
    const char* name;
    int höheOben, höheUnten;
    std::vector<QPoint> punkte; // drag events after a press at (120, 6)
    int verschoben;             // how far the boundary moved in all
    int gemeldet;               // SplitterMoved raised
};

// Offsets are taken from the press row 6, so y = -44 moves the bar by -50. A step with zero offset
// is still reported. A step that shrinks a side is refused while that side is at or below its
// minimum of 100. Otherwise the step is taken in full, even past the minimum (105 goes down to
// 95), but it is limited so no pane drops below zero. Refused steps are not reported, and x does
// nothing on a horizontal bar.
const Zug Züge[] = {
    {"up", 237, 477, {{120, -44}}, -50, 1},
    {"up then down", 237, 477, {{120, -44}, {120, 36}}, -20, 2},
    {"down", 237, 477, {{0, 36}}, 30, 1},
    {"no offset is still a step", 237, 477, {{500, 6}}, 0, 1},
    {"sideways does not move a horizontal bar", 237, 477, {{900, 6}, {-300, 6}}, 0, 2},
    {"refused at the minimum above", 100, 477, {{0, -4}}, 0, 0},
    {"refused below the minimum", 95, 477, {{0, -1}}, 0, 0},
    {"the other side still moves", 100, 477, {{0, -30}, {0, 16}}, 10, 1},
    {"back past the grabbed point", 100, 477, {{0, -30}, {0, 6}, {0, 26}}, 20, 2},
    {"refused at the minimum below", 237, 100, {{0, 10}}, 0, 0},
    {"one step overshoots the minimum", 105, 477, {{0, -4}, {0, 2}}, -10, 1},
    {"fast drag up stops at zero", 237, 477, {{0, -2000}, {0, -50}}, -237, 1},
    {"fast drag down stops at zero", 237, 477, {{0, 3000}, {0, 40}}, 477, 1},
    {"overshoot limited to zero", 105, 477, {{0, -500}}, -105, 1},
};

TEST(SplitterDrag, MovesTheBoundaryAndKeepsTheFarEdges)
{
    for (const Zug& z : Züge) {
        SCOPED_TRACE(z.name);
        Anordnung a(z.höheOben, z.höheUnten);
        const QRect oben = a.oben->geometry(), unten = a.unten->geometry();
        const int barOben = a.bar->y();
        EXPECT_TRUE(a.bar->Event_MouseDown(120, 6));
        // The anchor stays where the press put it, so each step is measured from row 6 of the bar
        // wherever it now sits.
        for (const QPoint& p : z.punkte)
            a.bar->Event_MouseDrag(p.x(), p.y());
        EXPECT_EQ(a.oben->geometry(), oben.adjusted(0, 0, 0, z.verschoben));
        EXPECT_EQ(a.unten->geometry(), unten.adjusted(0, z.verschoben, 0, 0));
        EXPECT_EQ(a.bar->geometry(), QRect(0, barOben + z.verschoben, 950, 13));
        EXPECT_EQ(a.sender, std::vector<Zorv_Splitter*>(z.gemeldet, a.bar));
    }
}

TEST(SplitterDrag, EveryPaneOfASideCounts)
{
    QWidget fenster;
    auto* oben1 = new QWidget(&fenster);
    auto* oben2 = new QWidget(&fenster);
    auto* unten1 = new QWidget(&fenster);
    auto* unten2 = new QWidget(&fenster);
    Zorv_Splitter* bar = new Zorv_Splitter(&fenster);
    oben1->setGeometry(0, 0, 400, 300);
    oben2->setGeometry(400, 200, 400, 100); // at its minimum
    bar->setGeometry(0, 300, 800, 10);
    unten1->setGeometry(0, 310, 400, 400);
    unten2->setGeometry(400, 310, 400, 150);
    for (QWidget* w : {oben1, oben2})
        bar->AddControlBefore(w, 0);
    for (QWidget* w : {unten1, unten2})
        bar->AddControlAfter(w, 0);
    // The pane oben2 already sits at 100, so the upward step of -25 is refused even though oben1
    // has room to give.
    bar->Event_MouseDown(0, 5);
    bar->Event_MouseDrag(0, -20);
    EXPECT_EQ(oben1->height(), 300);
    EXPECT_EQ(oben2->height(), 100);
    EXPECT_EQ(bar->y(), 300);
    // Down, far: the smaller pane after the bar decides how far.
    bar->Event_MouseDrag(0, 1000);
    EXPECT_EQ(oben1->height(), 450);
    EXPECT_EQ(oben2->height(), 250);
    EXPECT_EQ(unten1->geometry(), QRect(0, 460, 400, 250));
    EXPECT_EQ(unten2->geometry(), QRect(400, 460, 400, 0));
    EXPECT_EQ(bar->y(), 450);
}

TEST(SplitterDrag, WithoutPanesTheBarAloneFollows)
{
    QWidget fenster;
    auto* bar = new Zorv_Splitter(&fenster);
    bar->setGeometry(0, 311, 950, 13);
    bar->Event_MouseDown(0, 6);
    // With no panes nothing limits the bar, so it moves by the full -2006 (-2000 minus the anchor
    // row 6).
    bar->Event_MouseDrag(0, -2000);
    EXPECT_EQ(bar->y(), 311 - 2006);
}

TEST(SplitterDrag, VerticalBarMovesSideways)
{
    QWidget fenster;
    auto* links = new QWidget(&fenster);
    auto* rechts = new QWidget(&fenster);
    auto* bar = new Zorv_Splitter(&fenster);
    links->setGeometry(0, 0, 300, 400);
    bar->setGeometry(300, 0, 13, 400);
    rechts->setGeometry(312, 0, 300, 400);
    bar->AddControlBefore(links, 0);
    bar->AddControlAfter(rechts, 0);
    int gemeldet = 0;
    bar->SplitterMoved = [&](Zorv_Splitter*) { ++gemeldet; };
    bar->Event_MouseDown(6, 50);
    // On a bar taller than it is wide only x counts, and 26 - 6 moves it by 20. The next step is
    // limited to rechts's remaining 280, so links grows to 600 and the bar sits at x = 600.
    bar->Event_MouseDrag(26, 90);
    EXPECT_EQ(links->geometry(), QRect(0, 0, 320, 400));
    EXPECT_EQ(rechts->geometry(), QRect(332, 0, 280, 400));
    EXPECT_EQ(bar->geometry(), QRect(320, 0, 13, 400));
    bar->Event_MouseDrag(5000, 6);
    EXPECT_EQ(links->geometry(), QRect(0, 0, 600, 400));
    EXPECT_EQ(rechts->geometry(), QRect(612, 0, 0, 400));
    EXPECT_EQ(bar->x(), 600);
    bar->Event_MouseDrag(7000, 6); // refused: nothing left to shrink
    EXPECT_EQ(bar->x(), 600);
    EXPECT_EQ(gemeldet, 2);
}

TEST(SplitterDrag, SquareBarNeverMoves)
{
    // A square bar is treated as neither horizontal nor vertical for moving. Both drags are still
    // reported through SplitterMoved.
    Anordnung a(237, 477);
    a.bar->resize(50, 50);
    a.bar->Event_MouseDown(25, 25);
    a.bar->Event_MouseDrag(-100, -100);
    a.bar->Event_MouseDrag(200, 200);
    EXPECT_EQ(a.bar->pos(), QPoint(0, 311));
    EXPECT_EQ(a.oben->height(), 237);
    EXPECT_EQ(a.unten->geometry(), QRect(0, 323, 950, 477));
    EXPECT_EQ(a.sender.size(), 2u);
}

TEST(SplitterDrag, PressAnchorsAndAHandlersFailureKeepsTheMove)
{
    Anordnung a(237, 477);
    EXPECT_TRUE(a.bar->Event_MouseDown(120, 6));
    // A second press replaces the anchor instead of keeping the first one.
    EXPECT_TRUE(a.bar->Event_MouseDown(40, 2));
    EXPECT_EQ(Zugang::StartX(*a.bar), 40);
    EXPECT_EQ(Zugang::StartY(*a.bar), 2);
    a.bar->SplitterMoved = [](Zorv_Splitter*) { throw std::runtime_error("handler"); };
    // The bar and panes move before the handler runs, so the move stays (311 + (-8 - 2) = 301) and
    // the handler's exception reaches the caller.
    EXPECT_THROW(a.bar->Event_MouseDrag(40, -8), std::runtime_error);
    EXPECT_EQ(a.bar->y(), 301);
    EXPECT_EQ(a.oben->height(), 227);
    a.bar->SplitterMoved = nullptr;
    a.bar->Event_MouseDrag(40, 12);
    EXPECT_EQ(a.bar->y(), 311);
}

struct Schrumpfen {
    const char* name;
    int höheOben;
    int höheUnten; // below zero: the holder's edge lies above the pane's top
    int verschoben;
    // How far the bar and the pane after it move, where not as far as the text.
    std::optional<int> balken = std::nullopt;
};

// Below its minimum, the pane after the bar takes the shortfall from the text, but only down to
// the text's own minimum of 100. A text at or below its minimum gives nothing. A negative height
// lies past the holder's edge and is counted in full: 837 and -123 give 223 to reach 100.
const Schrumpfen Schrumpfungen[] = {
    {"above the minimum nothing changes", 237, 150, 0},
    {"at the minimum nothing changes", 237, 100, 0},
    {"below it the text gives up the difference", 237, 40, -60},
    {"the text gives exactly what it has above its minimum", 160, 40, -60},
    {"the text keeps its minimum", 130, 40, -30},
    {"the text at its minimum gives nothing", 100, 40, 0},
    {"the text below its minimum neither gives nor grows", 95, 40, 0},
    {"squeezed to zero past the holder's edge", 837, -123, -223},
    {"squeezed past the edge, the text keeps its minimum", 200, -50, -100},
    // Holders 136 high, too small for both minimums: the bar comes back
    // inside and overlaps the text, which keeps its minimum.
    {"a holder too small for both minimums keeps the bar inside", 150, -100, -50, -101},
    {"the text at its minimum, the bar still comes back inside", 100, -50, 0, -51},
};

TEST(SplitterHalter, PaneAfterTheBarGetsItsMinimumBackFromTheOtherSide)
{
    for (const Schrumpfen& s : Schrumpfungen) {
        SCOPED_TRACE(s.name);
        // As the holder's anchoring leaves it: the pane after the bar ends at
        // the holder's edge, or has been squeezed to zero past it.
        Anordnung a(s.höheOben, std::max(s.höheUnten, 0));
        // The holder's new height. For the row with 237 and 40: 74 + 237 + 12 + 40 = 363.
        const int halter = 74 + s.höheOben + 12 + s.höheUnten;
        a.fenster.resize(950, halter);
        const QRect oben = a.oben->geometry(), unten = a.unten->geometry();
        const int barOben = a.bar->y();
        // Called directly, the way the holder's resize would call it. It must not raise
        // SplitterMoved.
        a.bar->HalterGrösseGeändert();
        const int balken = s.balken.value_or(s.verschoben);
        EXPECT_EQ(a.oben->geometry(), oben.adjusted(0, 0, 0, s.verschoben));
        // Where balken is given, the bar moves farther than the text shrinks, for example -101
        // against -50, so its bottom lands on the holder's last row.
        EXPECT_EQ(a.bar->geometry(), QRect(0, barOben + balken, 950, 13));
        EXPECT_LE(a.bar->geometry().bottom(), halter - 1);
        if (balken == 0)
            EXPECT_EQ(a.unten->geometry(), unten);
        else
            EXPECT_EQ(a.unten->geometry(),
                      QRect(0, unten.top() + balken, 950, halter - unten.top() - balken));
        EXPECT_TRUE(a.sender.empty());
    }
}

TEST(SplitterHalter, VerticalBarAndEveryPaneOfASide)
{
    QWidget fenster;
    fenster.resize(500, 400);
    auto* links1 = new QWidget(&fenster);
    auto* links2 = new QWidget(&fenster);
    auto* rechts1 = new QWidget(&fenster);
    auto* rechts2 = new QWidget(&fenster);
    auto* bar = new Zorv_Splitter(&fenster);
    links1->setGeometry(0, 0, 380, 200);
    links2->setGeometry(0, 200, 150, 200); // gives at most 50
    bar->setGeometry(380, 0, 13, 400);
    rechts1->setGeometry(392, 0, 108, 200);
    rechts2->setGeometry(392, 200, 60, 200); // 40 short: decides how far
    for (QWidget* w : {links1, links2})
        bar->AddControlBefore(w, 0);
    for (QWidget* w : {rechts1, rechts2})
        bar->AddControlAfter(w, 0);
    // links2 can give only 50 above the minimum, and rechts2 needs 40. Every pane on both sides
    // moves by the 40 needed.
    bar->HalterGrösseGeändert();
    EXPECT_EQ(links1->geometry(), QRect(0, 0, 340, 200));
    EXPECT_EQ(links2->geometry(), QRect(0, 200, 110, 200));
    EXPECT_EQ(bar->geometry(), QRect(340, 0, 13, 400));
    EXPECT_EQ(rechts1->geometry(), QRect(352, 0, 148, 200));
    EXPECT_EQ(rechts2->geometry(), QRect(352, 200, 100, 200));
    // At the minimum now: a second call changes nothing.
    bar->HalterGrösseGeändert();
    EXPECT_EQ(bar->x(), 340);
}

TEST(SplitterHalter, VerticalBarInAHolderTooSmallForBothSides)
{
    // 80 wide, the pane after the bar squeezed to nothing past the edge: the
    // pane before gives up 50 down to its minimum of 100, but the bar must
    // come back 83 to end at the holder's edge, over that pane.
    QWidget fenster;
    fenster.resize(80, 400);
    auto* links = new QWidget(&fenster);
    auto* rechts = new QWidget(&fenster);
    auto* bar = new Zorv_Splitter(&fenster);
    links->setGeometry(0, 0, 150, 400);
    bar->setGeometry(150, 0, 13, 400);
    rechts->setGeometry(162, 0, 0, 400);
    bar->AddControlBefore(links, 0);
    bar->AddControlAfter(rechts, 0);
    bar->HalterGrösseGeändert();
    EXPECT_EQ(links->geometry(), QRect(0, 0, 100, 400));
    // The bar ends at x = 79, the holder's last column, and overlaps links. The pane after it is
    // left 1 wide.
    EXPECT_EQ(bar->geometry(), QRect(67, 0, 13, 400));
    EXPECT_EQ(rechts->geometry(), QRect(79, 0, 1, 400));
}

TEST(Splitter, CursorFollowsShapeOnEnterAndClearsOnExit)
{
    QWidget fenster;
    auto& bar = *new Zorv_Splitter(&fenster);
    const std::pair<QSize, Qt::CursorShape> fälle[] = {
        {{950, 13}, Qt::SizeVerCursor},
        {{13, 400}, Qt::SizeHorCursor},
        {{50, 50}, Qt::SizeVerCursor},
    };
    // Wide bars and square bars get the up-down arrow, and tall bars get the left-right arrow. The
    // shape is chosen on entering and holds through a drag. Leaving clears it.
    for (const auto& [grösse, form] : fälle) {
        bar.resize(grösse);
        bar.Event_MouseEnter();
        EXPECT_TRUE(bar.testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(bar.cursor().shape(), form) << grösse.width() << "x" << grösse.height();
        bar.Event_MouseDown(5, 5);
        bar.Event_MouseDrag(5, 20);
        EXPECT_EQ(bar.cursor().shape(), form);
        bar.Event_MouseExit();
        EXPECT_FALSE(bar.testAttribute(Qt::WA_SetCursor));
    }
}

// A bar rendered into a clear image at device pixel ratio 1, without the
// window background that render() would otherwise lay under it.
QImage Gemalt(QSize grösse)
{
    QWidget fenster;
    auto* bar = new Zorv_Splitter(&fenster);
    bar->resize(grösse);
    QImage bild(grösse, QImage::Format_ARGB32);
    bild.setDevicePixelRatio(1);
    bild.fill(Qt::transparent);
    // Only the bar and its children are drawn, so clear pixels stay transparent and read as 0.
    bar->render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return bild;
}

TEST(SplitterPaint, TwoLinesAlongTheBottomAndACentredGrip)
{
    const QRgb _ = 0, H = qRgb(224, 224, 224), D = qRgb(160, 160, 160);
    struct Punkt {
        int x, y;
        QRgb farbe;
    };
    struct Fall {
        QSize grösse;
        std::vector<Punkt> punkte;
    };
    // H and D are light and dark grey. The last three rows read H, D, clear across the full width.
    // The grip is 30 wide, in rows H, D, clear, H, D. The expected pixels fit an integer origin of
    // ((width - 30) / 2, (height - 6) / 2), for example (950 - 30) / 2 = 460 and (13 - 6) / 2 = 3.
    const Fall fälle[] = {
        // The main window's bar: lines at rows 10 and 11, grip 460 to 490 at
        // rows 3, 4, 6, 7; rows 5 and 12 and the sides of the grip stay clear.
        {{950, 13},
         {{0, 10, H},   {949, 10, H},  {0, 11, D},   {949, 11, D},  {5, 12, _},
          {460, 3, H},  {489, 3, H},   {470, 4, D},  {470, 5, _},   {470, 6, H},
          {470, 7, D},  {459, 3, _},   {491, 3, _},  {470, 2, _},   {470, 8, _},
          {0, 3, _},    {470, 12, _}}},
        // Odd width: half a unit left of the centre.
        {{951, 13}, {{459, 3, _}, {460, 3, H}, {489, 4, D}, {491, 4, _}}},
        {{300, 300},
         {{0, 297, H}, {299, 298, D}, {10, 299, _}, {135, 147, H}, {164, 148, D},
          {150, 149, _}, {150, 150, H}, {150, 151, D}, {134, 147, _}}},
        // Narrow vertical bar: the grip starts at -8 and fills the width.
        {{13, 400},
         {{0, 397, H}, {12, 398, D}, {5, 399, _}, {0, 197, H}, {12, 198, D},
          {6, 199, _}, {0, 200, H}, {12, 201, D}, {6, 202, _}}},
        // Height 5: the grip's first row is 0, not -1; over the grip row 3
        // shows the grip's light grey on the dark full-width line.
        {{100, 5},
         {{50, 0, H}, {50, 1, D}, {50, 2, H}, {50, 3, H}, {50, 4, D},
          {10, 0, _}, {10, 2, H}, {10, 3, D}, {10, 4, _}}},
        // Height 8: over the grip row 5 shows its dark grey on the light line.
        {{100, 8},
         {{50, 0, _}, {50, 1, H}, {50, 2, D}, {50, 3, _}, {50, 4, H}, {50, 5, D},
          {50, 6, D}, {50, 7, _}, {10, 5, H}, {10, 6, D}}},
    };
    for (const Fall& f : fälle) {
        const QImage bild = Gemalt(f.grösse);
        for (const Punkt& p : f.punkte)
            EXPECT_EQ(bild.pixel(p.x, p.y), p.farbe)
                << f.grösse.width() << "x" << f.grösse.height() << " at " << p.x << "," << p.y;
    }
}

TEST(Splitter, GoneBarLeavesItsPanesWhereItPutThem)
{
    QWidget fenster;
    QPointer<QWidget> oben = new QWidget(&fenster);
    oben->setGeometry(0, 0, 950, 237);
    auto* bar = new Zorv_Splitter(&fenster);
    bar->setGeometry(0, 237, 950, 13);
    bar->AddControlBefore(oben, 0);
    bar->Event_MouseDown(0, 6);
    bar->Event_MouseDrag(0, 26);
    // Deleting the bar leaves its panes alive and keeps the geometry the last drag gave them.
    delete bar;
    ASSERT_TRUE(oben);
    EXPECT_EQ(oben->geometry(), QRect(0, 0, 950, 257));
}

} // namespace
