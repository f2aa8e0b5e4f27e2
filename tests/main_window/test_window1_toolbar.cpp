#include "main_window/window1_test_fenster.h"
#include "test_support.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

QStringList Einträge(QAction* item)
{
    QStringList texte;
    for (QAction* a : item->menu()->actions())
        texte << (a->isChecked() ? "[" + a->text() + "]" : a->text());
    return texte;
}

QAction* Eintrag(QAction* item, const QString& text)
{
    for (QAction* a : item->menu()->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

TEST(Window1Toolbar, OpeningGivesDropDownsMenusAndCaptions)
{
    auto w = ÖffneFenster();
    Toolbar1* bar = w->Toolbar11;
    EXPECT_EQ(bar->ToolItemSchriftgrösse->text(), "Schriftgrösse: 14");
    EXPECT_EQ(bar->ToolItemDezimal->text(), "4 Dezimalstellen");
    EXPECT_EQ(Einträge(bar->ToolItemSchriftgrösse),
              (QStringList{"10", "12", "[14]", "16", "18", "20", "22", "26", "30"}));
    EXPECT_EQ(Einträge(bar->ToolItemDezimal),
              (QStringList{"0", "1", "2", "3", "[4]", "5", "6", "7", "8"}));
    EXPECT_EQ(w->geprüft, 0);
}

TEST(Window1Toolbar, ChoiceSetsValueRebuildsBothAndChecks)
{
    auto w = ÖffneFenster();
    Toolbar1* bar = w->Toolbar11;
    Eintrag(bar->ToolItemSchriftgrösse, "26")->trigger();
    EXPECT_EQ(w->SchriftGroesse, 26);
    EXPECT_EQ(bar->ToolItemSchriftgrösse->text(), "Schriftgrösse: 26");
    EXPECT_EQ(bar->ToolItemDezimal->text(), "Dezimalstellen: 4");
    EXPECT_EQ(Einträge(bar->ToolItemSchriftgrösse),
              (QStringList{"10", "12", "14", "16", "18", "20", "22", "[26]", "30"}));
    EXPECT_EQ(w->geprüft, 1);

    // A failing cross-check keeps the new setting.
    w->prüfungGelingt = false;
    Eintrag(bar->ToolItemDezimal, "0")->trigger();
    EXPECT_EQ(w->Dezimalstellen, 0);
    EXPECT_EQ(bar->ToolItemDezimal->text(), "Dezimalstellen: 0");
    EXPECT_EQ(Einträge(bar->ToolItemDezimal)[0], "[0]");
    EXPECT_EQ(w->geprüft, 2);
    EXPECT_EQ(w->berechnet, 1); // only the opening calculation

    // A size the list does not offer has no check mark.
    w->SchriftGroesse = 24;
    Eintrag(bar->ToolItemDezimal, "3")->trigger();
    EXPECT_FALSE(Einträge(bar->ToolItemSchriftgrösse).join("").contains("["));
    EXPECT_EQ(bar->ToolItemSchriftgrösse->text(), "Schriftgrösse: 24");
}

} // namespace
