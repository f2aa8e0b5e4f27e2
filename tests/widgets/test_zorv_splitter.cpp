#include "widgets/zorv_splitter.h"
#include "test_support.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The main window's arrangement: text above the bar, drawing below it.
struct SplitterTest : testing::Test {
    QWidget fenster;
    QWidget* oben = new QWidget(&fenster);
    QWidget* unten = new QWidget(&fenster);
    Zorv_Splitter* bar = new Zorv_Splitter(&fenster);
    int bewegt = 0;

    void SetUp() override
    {
        fenster.resize(950, 800);
        oben->setGeometry(0, 74, 950, 237);
        unten->setGeometry(0, 323, 950, 477);
        bar->setGeometry(0, 311, 950, 13);
        bar->AddControlBefore(oben, 0);
        bar->AddControlAfter(unten, 0);
        bar->SplitterMoved = [this] { ++bewegt; };
    }
};

TEST_F(SplitterTest, DragMovesBoundaryOneToOne)
{
    EXPECT_TRUE(bar->Event_MouseDown(120, 6));
    bar->Event_MouseDrag(120, -44);
    EXPECT_EQ(oben->height(), 187);
    EXPECT_EQ(unten->geometry(), QRect(0, 273, 950, 527));
    EXPECT_EQ(bar->y(), 261);
    bar->Event_MouseDrag(120, 36);
    EXPECT_EQ(oben->height(), 217);
    EXPECT_EQ(unten->geometry(), QRect(0, 303, 950, 497));
    EXPECT_EQ(bar->y(), 291);
    EXPECT_EQ(bewegt, 2);
    bar->Event_MouseDrag(500, 6); // d = 0: nothing moves, still raised
    EXPECT_EQ(bar->y(), 291);
    EXPECT_EQ(bewegt, 3);
}

TEST_F(SplitterTest, SideAtItsMinimumRefusesToShrink)
{
    oben->resize(950, 105);
    bar->Event_MouseDown(0, 6);
    bar->Event_MouseDrag(0, -4); // 105 > 100: allowed, ends at 95
    EXPECT_EQ(oben->height(), 95);
    bar->Event_MouseDrag(0, 2); // the bar moved by -10; d = -4 again: refused
    EXPECT_EQ(oben->height(), 95);
    EXPECT_EQ(bewegt, 1);
    bar->Event_MouseDrag(0, 16); // towards the drawing: allowed
    EXPECT_EQ(oben->height(), 105);
    unten->resize(950, 100);
    const int y = bar->y();
    bar->Event_MouseDrag(0, 10);
    EXPECT_EQ(bar->y(), y);
}

TEST(Splitter, RegistrationRaisesMinimumsAndRefusesNonControls)
{
    Zorv_Splitter bar;
    EXPECT_EQ(bar.geometry(), QRect(0, 0, 300, 300));
    QWidget pane;
    QObject keinControl;
    bar.AddControlBefore(&pane, 150);
    bar.AddControlBefore(&pane, 120);
    bar.AddControlAfter(&pane, -5);
    EXPECT_EQ(bar.MinBefore, 150);
    EXPECT_EQ(bar.MinAfter, 100);
    try {
        bar.AddControlAfter(&keinControl, 500);
        FAIL() << "no exception";
    } catch (const UnsupportedOperationException& e) {
        EXPECT_STREQ(e.what(), "The passed item is not a control or a container");
        EXPECT_EQ(e.ErrorNumber, 0);
    }
    EXPECT_THROW(bar.AddControlBefore(nullptr, 0), UnsupportedOperationException);
    EXPECT_EQ(bar.MinAfter, 100);
}

TEST(Splitter, VerticalBarAndSquareBar)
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
    bar->Event_MouseDown(6, 50);
    bar->Event_MouseDrag(26, 90);
    EXPECT_EQ(links->width(), 320);
    EXPECT_EQ(rechts->geometry(), QRect(332, 0, 280, 400));
    EXPECT_EQ(bar->x(), 320);

    bar->resize(50, 50);
    bar->Event_MouseDrag(40, 40);
    EXPECT_EQ(bar->x(), 320);
}

TEST(Splitter, PaintsLinesAndGrip)
{
    Zorv_Splitter bar;
    bar.resize(950, 13);
    QImage bild(950, 13, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    {
        QPainter g(&bild);
        bar.Event_Paint(g);
    }
    const QRgb hell = qRgb(224, 224, 224), dunkel = qRgb(160, 160, 160);
    EXPECT_EQ(bild.pixel(5, 10), hell);
    EXPECT_EQ(bild.pixel(5, 11), dunkel);
    EXPECT_EQ(bild.pixel(5, 12), 0u);
    for (int y : {3, 6})
        EXPECT_EQ(bild.pixel(470, y), hell) << y;
    for (int y : {4, 7})
        EXPECT_EQ(bild.pixel(470, y), dunkel) << y;
    EXPECT_EQ(bild.pixel(470, 5), 0u);
    EXPECT_EQ(bild.pixel(459, 3), 0u);
    EXPECT_EQ(bild.pixel(460, 3), hell);
}

TEST(Splitter, CursorFollowsShape)
{
    QWidget fenster;
    auto& bar = *new Zorv_Splitter(&fenster);
    EXPECT_FALSE(bar.testAttribute(Qt::WA_SetCursor));
    bar.resize(950, 13);
    bar.Event_MouseEnter();
    EXPECT_EQ(bar.cursor().shape(), Qt::SizeVerCursor);
    bar.resize(13, 400);
    bar.Event_MouseEnter();
    EXPECT_EQ(bar.cursor().shape(), Qt::SizeHorCursor);
    bar.Event_MouseExit();
    EXPECT_FALSE(bar.testAttribute(Qt::WA_SetCursor));
}

} // namespace
