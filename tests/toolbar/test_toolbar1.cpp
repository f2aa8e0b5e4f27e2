/*
 * Checks Toolbar1 from outside, through its public item members, its Pressed and MenuItemSelected
 * callbacks and the buttons it makes for its items. The first test compares the nine items with a
 * table of expected member, object name, caption and style, and requires items() and actions() to
 * agree. The second triggers items and a menu entry to show that only push-button items report a
 * press, while a drop-down item's menu entry goes to MenuItemSelected. The third shows the toolbar
 * and sends tooltip help events to three buttons, expecting none to show.
 */
#include "toolbar/toolbar1.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

TEST(Toolbar, NineItemsInOrderWithCaptionsAndStyles)
{
    Toolbar1 bar;
    struct Item {
        QAction* member;
        const char* name;
        const char* caption;
        Toolbar1::ButtonStyles style;
    };
    // Each row pairs a public member with its object name, caption and style, so a swapped or
    // renamed item fails at its own row, named by SCOPED_TRACE.
    const Item erwartet[] = {
        {bar.ToolItemBerechnen, "ToolItemBerechnen", "Berechnen", Toolbar1::PushButton},
        {bar.ToolItemLeeren, "ToolItemLeeren", "Alles Leeren", Toolbar1::PushButton},
        {bar.ToolItem3, "ToolItem3", "Untitled", Toolbar1::Separator},
        {bar.ToolItem1, "ToolItem1", "Untitled", Toolbar1::FlexibleSpace},
        {bar.ToolItemSchriftgrösse, "ToolItemSchriftgrösse", "Schriftgrösse", Toolbar1::DropDownMenu},
        {bar.ToolItemDezimal, "ToolItemDezimal", "Dezimalstellen", Toolbar1::DropDownMenu},
        {bar.ToolItem6, "ToolItem6", "Untitled", Toolbar1::Separator},
        {bar.ToolItem2, "ToolItem2", "Untitled", Toolbar1::FlexibleSpace},
        {bar.ToolItemWinkelUmrechner, "ToolItemWinkelUmrechner", "Winkel Umrechner", Toolbar1::PushButton},
    };
    const QList<QAction*> items = bar.items();
    // ASSERT rather than EXPECT because the loop below reads nine entries; a shorter list would be
    // indexed past its end.
    ASSERT_EQ(items.size(), 9);
    EXPECT_EQ(bar.actions(), items);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(erwartet[i].name);
        EXPECT_EQ(items[i], erwartet[i].member);
        EXPECT_EQ(items[i]->objectName(), QString::fromUtf8(erwartet[i].name));
        EXPECT_EQ(items[i]->text(), QString::fromUtf8(erwartet[i].caption));
        EXPECT_EQ(Toolbar1::buttonStyle(items[i]), erwartet[i].style);
        EXPECT_TRUE(items[i]->isEnabled());
        // No item carries a menu until setItemMenu attaches one, as the next test does.
        EXPECT_EQ(items[i]->menu(), nullptr);
    }
}

TEST(Toolbar, PushButtonsRaisePressedAndMenuEntriesMenuItemSelected)
{
    Toolbar1 bar;
    QStringList gedrückt;
    bar.Pressed = [&](QAction* item) { gedrückt << item->objectName(); };
    QString gewählt;
    bar.MenuItemSelected = [&](QAction* item, QAction* entry) {
        gewählt = item->objectName() + ":" + entry->text();
    };
    bar.ToolItemBerechnen->trigger();
    bar.ToolItemWinkelUmrechner->trigger();
    // Triggering the drop-down item must add nothing, so the list holds just the two push buttons.
    bar.ToolItemDezimal->trigger(); // a drop-down item is no push button
    EXPECT_EQ(gedrückt, (QStringList{"ToolItemBerechnen", "ToolItemWinkelUmrechner"}));

    auto* menu = new QMenu;
    menu->addAction("7");
    bar.setItemMenu(bar.ToolItemDezimal, menu);
    menu->actions().first()->trigger();
    // After setItemMenu the entry's trigger reaches MenuItemSelected with the item and the entry,
    // joined here as object name, colon and entry text.
    EXPECT_EQ(gewählt, "ToolItemDezimal:7");
    // The drop-down button reports its menu's entry as well: no press.
    auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(bar.ToolItemDezimal));
    ASSERT_NE(button, nullptr);
    // Emits the button's own triggered signal with the entry, as a choice from its drop-down
    // would; the press list must stay as it was.
    emit button->triggered(menu->actions().first());
    EXPECT_EQ(gedrückt, (QStringList{"ToolItemBerechnen", "ToolItemWinkelUmrechner"}));
}

TEST(Toolbar, ItemsShowNoTooltip)
{
    Toolbar1 bar;
    bar.show();
    for (QAction* item : {bar.ToolItemBerechnen, bar.ToolItemSchriftgrösse, bar.ToolItemWinkelUmrechner}) {
        SCOPED_TRACE(item->objectName().toStdString());
        QWidget* button = bar.widgetForAction(item);
        ASSERT_NE(button, nullptr);
        // Hides any tooltip left from the previous button, so isVisible reflects only this event.
        QToolTip::hideText();
        QHelpEvent hilfe(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(button, &hilfe);
        EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
    }
}

} // namespace
