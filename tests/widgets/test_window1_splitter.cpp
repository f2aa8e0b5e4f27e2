#include "main_window/window1_test_fenster.h"
#include "splitter_zugang.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Zugang = Zorv_SplitterTestZugang;

// Grabs the bar in its middle and lets go `bis` pixels below (above, when
// negative) in one movement.
void Ziehe(Zorv_Splitter* bar, int bis)
{
    const QPoint griff(bar->width() / 2, 6);
    QTest::mousePress(bar, Qt::LeftButton, {}, griff);
    QTest::mouseMove(bar, griff + QPoint(0, bis));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, griff + QPoint(0, bis));
    QApplication::processEvents();
}

// Both panes at zero size or more, their far edges where they were, and the
// bar between them inside the window's content.
void PrüfeAnordnung(const Window1& w)
{
    const QRect text = w.TextArea1->geometry();
    const QRect zeichnung = w.Canvas1->geometry();
    const QRect bar = w.Zorv_Splitter1->geometry();
    EXPECT_GE(text.height(), 0);
    EXPECT_GE(zeichnung.height(), 0);
    EXPECT_EQ(text.top(), 74);
    EXPECT_EQ(zeichnung.top() + zeichnung.height(), w.inhalt()->height());
    EXPECT_EQ(bar.top(), text.top() + text.height());
    EXPECT_EQ(zeichnung.top(), bar.top() + 12);
    EXPECT_TRUE(w.inhalt()->rect().contains(bar.adjusted(0, 0, 0, -1)));
}

TEST(Window1Splitter, PanesAreRegisteredWhenTheWindowOpens)
{
    auto w = ÖffneFenster();
    const Zorv_Splitter& bar = *w->Zorv_Splitter1;
    EXPECT_EQ(Gewrappt(Zugang::Before(bar)), QList<QWidget*>{w->TextArea1});
    EXPECT_EQ(Gewrappt(Zugang::After(bar)), QList<QWidget*>{w->Canvas1});
    EXPECT_EQ(bar.MinBefore, 100);
    EXPECT_EQ(bar.MinAfter, 100);
}

TEST(Window1Splitter, FastDragPastEitherEndKeepsThePanesAndTheBarReachable)
{
    auto w = ÖffneFenster();
    ASSERT_EQ(w->inhalt()->size(), QSize(950, 800));
    Zorv_Splitter* bar = w->Zorv_Splitter1;

    Ziehe(bar, -3000);
    PrüfeAnordnung(*w);
    EXPECT_EQ(w->TextArea1->height(), 0);
    EXPECT_EQ(bar->y(), 74);

    // Still there to be grabbed, and it brings the text back.
    Ziehe(bar, 237);
    PrüfeAnordnung(*w);
    EXPECT_EQ(w->TextArea1->height(), 237);
    EXPECT_EQ(bar->y(), 311);

    Ziehe(bar, 3000);
    PrüfeAnordnung(*w);
    EXPECT_EQ(w->Canvas1->height(), 0);
    EXPECT_EQ(bar->y(), 788);

    Ziehe(bar, -477);
    PrüfeAnordnung(*w);
    EXPECT_EQ(w->Canvas1->geometry(), QRect(0, 323, 950, 477));
}

TEST(Window1Splitter, DragFollowsThePointerStepByStep)
{
    auto w = ÖffneFenster();
    Zorv_Splitter* bar = w->Zorv_Splitter1;
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(120, 6));
    // Each movement is given relative to the bar where the last one left it.
    QTest::mouseMove(bar, QPoint(120, -44));
    EXPECT_EQ(bar->y(), 261);
    QTest::mouseMove(bar, QPoint(120, 36));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(120, 36));
    EXPECT_EQ(bar->y(), 291);
    EXPECT_EQ(w->TextArea1->height(), 217);
    EXPECT_EQ(w->Canvas1->geometry(), QRect(0, 303, 950, 497));
    EXPECT_EQ(Zugang::StartY(*bar), 6);
}

TEST(Window1Splitter, ShrinkingTheWindowTakesTheDrawingsMinimumFromTheText)
{
    auto w = ÖffneFenster();
    Zorv_Splitter* bar = w->Zorv_Splitter1;
    const QSize klein = w->size();
    auto höhe = [&](int mehr) {
        w->resize(klein + QSize(0, mehr));
        QApplication::processEvents();
        ASSERT_EQ(w->inhalt()->size(), QSize(950, 800 + mehr));
    };
    höhe(474);
    for (int i = 0; i < 6; ++i)
        Ziehe(bar, 100);
    ASSERT_EQ(bar->y(), 911);
    ASSERT_EQ(w->Canvas1->height(), 351);

    // Still above its minimum: the drawing alone gives up the height.
    höhe(274);
    PrüfeAnordnung(*w);
    EXPECT_EQ(bar->y(), 911);
    EXPECT_EQ(w->Canvas1->height(), 151);

    höhe(0);
    PrüfeAnordnung(*w);
    EXPECT_EQ(w->Canvas1->geometry(), QRect(0, 700, 950, 100));
    EXPECT_EQ(w->TextArea1->height(), 614);
    EXPECT_EQ(bar->y(), 688);

    // Growing gives the growth to the drawing again.
    höhe(474);
    PrüfeAnordnung(*w);
    EXPECT_EQ(w->Canvas1->geometry(), QRect(0, 700, 950, 574));
    EXPECT_EQ(bar->y(), 688);
}

TEST(Window1Splitter, PointerOverTheBarShowsTheUpDownArrow)
{
    auto w = ÖffneFenster();
    Zorv_Splitter* bar = w->Zorv_Splitter1;
    QTest::mouseMove(w->TextArea1, QPoint(300, 100));
    EXPECT_FALSE(bar->testAttribute(Qt::WA_SetCursor));
    QTest::mouseMove(bar, QPoint(300, 6));
    EXPECT_TRUE(bar->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(bar->cursor().shape(), Qt::SizeVerCursor);
    QTest::mouseMove(w->Canvas1, QPoint(300, 200));
    EXPECT_FALSE(bar->testAttribute(Qt::WA_SetCursor));
}

} // namespace
