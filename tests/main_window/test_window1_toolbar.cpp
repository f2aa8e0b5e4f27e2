/*
 * Drives the main window's toolbar through its actions and handlers. Picking an entry in the
 * font-size or decimal-places drop-down sets the window's value, rebuilds both menus and captions,
 * and runs the cross-check that ZählendesFenster counts. A press is dispatched by the action's
 * object name, and AufzeichnendesFenster logs the commands it runs. The Window1ToolbarEcht fixture
 * uses the real solvers to check clearing, calculating, rounding and the random fill.
 */
#include "main_window/window1_test_fenster.h"
#include "test_support.h"

#include "core/textnum.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Lists a drop-down's entry texts, putting brackets around checked ones, e.g. "[14]". The item
// must have a menu.
QStringList Einträge(QAction* item)
{
    QStringList texte;
    for (QAction* a : item->menu()->actions())
        texte << (a->isChecked() ? "[" + a->text() + "]" : a->text());
    return texte;
}

// Returns the first entry with exactly this text, or nullptr; callers trigger the result directly,
// so the text must be offered.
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
    // At opening the decimals caption reads "4 Dezimalstellen", while after any choice it reads
    // "Dezimalstellen: 4".
    EXPECT_EQ(bar->ToolItemSchriftgrösse->text(), "Schriftgrösse: 14");
    EXPECT_EQ(bar->ToolItemDezimal->text(), "4 Dezimalstellen");
    EXPECT_EQ(Einträge(bar->ToolItemSchriftgrösse),
              (QStringList{"10", "12", "[14]", "16", "18", "20", "22", "26", "30"}));
    EXPECT_EQ(Einträge(bar->ToolItemDezimal),
              (QStringList{"0", "1", "2", "3", "[4]", "5", "6", "7", "8"}));
    // Opening the window does not run the cross-check.
    EXPECT_EQ(w->geprüft, 0);
}

TEST(Window1Toolbar, ChoiceSetsValueRebuildsBothAndChecks)
{
    auto w = ÖffneFenster();
    Toolbar1* bar = w->Toolbar11;
    Eintrag(bar->ToolItemSchriftgrösse, "26")->trigger();
    EXPECT_EQ(w->SchriftGroesse, 26);
    EXPECT_EQ(bar->ToolItemSchriftgrösse->text(), "Schriftgrösse: 26");
    // The decimals caption is rebuilt as well, although only the font size was chosen.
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
    // This decimals choice rebuilds the font menu from SchriftGroesse 24, which matches no entry,
    // so no entry is checked while the caption still shows 24.
    Eintrag(bar->ToolItemDezimal, "3")->trigger();
    EXPECT_FALSE(Einträge(bar->ToolItemSchriftgrösse).join("").contains("["));
    EXPECT_EQ(bar->ToolItemSchriftgrösse->text(), "Schriftgrösse: 24");
}

} // namespace

namespace {

// Records the commands a press runs, in order.
class AufzeichnendesFenster : public ZählendesFenster {
public:
    // Command names in call order, cleared by the test before each press.
    QStringList befehle;
    void Berechne() override
    {
        // Calls the base so that the berechnet count still rises.
        ZählendesFenster::Berechne();
        befehle << "Berechne";
    }
    // Only logs and skips the base, so nothing is cleared.
    void Leeren() override { befehle << "Leeren"; }
    void FülleZufälligeDreieckswerte() override { befehle << "FülleZufälligeDreieckswerte"; }
};

TEST(Window1Toolbar, PressRunsTheCommandsOfItsName)
{
    AufzeichnendesFenster w;
    struct Zeile {
        const char* name;
        QStringList befehle;
    };
    // Each object name paired with the commands its press must run. Drop-down items, other names
    // and the empty name run nothing; the random item clears, fills and then calculates.
    const Zeile tabelle[] = {
        {"ToolItemBerechnen", {"Berechne"}},
        {"ToolItemRandom", {"Leeren", "FülleZufälligeDreieckswerte", "Berechne"}},
        {"ToolItemLeeren", {"Leeren"}},
        {"ToolItemSchriftgrösse", {}},
        {"ToolItemDezimal", {}},
        {"ToolItem3", {}},
        {"ToolItem1", {}},
        {"ToolItem6", {}},
        {"ToolItem2", {}},
        {"", {}},
    };
    for (const Zeile& z : tabelle) {
        SCOPED_TRACE(z.name);
        // A stand-alone action that carries only the object name, so dispatch can go by name alone
        // and not by which action it is.
        QAction item;
        item.setObjectName(QString::fromUtf8(z.name));
        w.befehle.clear();
        w.Toolbar11_Pressed(w.Toolbar11, &item);
        EXPECT_EQ(w.befehle, z.befehle);
    }
}

TEST(Window1Toolbar, ToolbarButtonsReachTheirCommands)
{
    AufzeichnendesFenster w;
    // The real toolbar buttons reach the same handler through their triggered signals.
    w.Toolbar11->ToolItemBerechnen->trigger();
    w.Toolbar11->ToolItemLeeren->trigger();
    EXPECT_EQ(w.befehle, (QStringList{"Berechne", "Leeren"}));
}

TEST(Window1Toolbar, ChoiceWithoutItemOrEntryDoesNothing)
{
    auto w = ÖffneFenster();
    Toolbar1* bar = w->Toolbar11;
    QMenu* vorher = bar->ToolItemDezimal->menu();
    // A missing entry, then a missing item: neither may change the value, the caption, the menu
    // object or the cross-check count.
    w->Toolbar11_MenuItemSelected(bar, bar->ToolItemDezimal, nullptr);
    w->Toolbar11_MenuItemSelected(bar, nullptr, Eintrag(bar->ToolItemDezimal, "0"));
    EXPECT_EQ(w->Dezimalstellen, 4);
    EXPECT_EQ(bar->ToolItemDezimal->text(), "4 Dezimalstellen");
    EXPECT_EQ(bar->ToolItemDezimal->menu(), vorher);
    EXPECT_EQ(w->geprüft, 0);
}

TEST(Window1Toolbar, MenuReplacedWhileOpenGoesAfterTheChoice)
{
    auto w = ÖffneFenster();
    Toolbar1* bar = w->Toolbar11;
    // QPointer becomes null once the menu is destroyed, which shows when the replaced menus go.
    QPointer<QMenu> offen = bar->ToolItemDezimal->menu();
    QPointer<QMenu> anderes = bar->ToolItemSchriftgrösse->menu();
    offen->popup(w->mapToGlobal(QPoint(10, 10)));
    // Choosing the entry that is already checked still rebuilds both menus and runs the
    // cross-check.
    Eintrag(bar->ToolItemDezimal, "4")->trigger(); // the entry already checked
    EXPECT_EQ(w->Dezimalstellen, 4);
    EXPECT_NE(bar->ToolItemDezimal->menu(), offen.data());
    EXPECT_NE(bar->ToolItemSchriftgrösse->menu(), anderes.data());
    EXPECT_EQ(Einträge(bar->ToolItemDezimal)[4], "[4]");
    EXPECT_EQ(w->geprüft, 1);
    // The replaced menus are only queued for deferred deletion, so the open menu exists until its
    // trigger returns; flushing DeferredDelete destroys both.
    ASSERT_FALSE(offen.isNull()); // still under the pointer while the choice runs
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(offen.isNull());
    EXPECT_TRUE(anderes.isNull());
}

// The running window with its real solvers.
class Window1ToolbarEcht : public OffenesWindow1 {
protected:
    // The derivation text that the solver writes.
    QString rechenweg() const { return w->TextArea1->toPlainText(); }
};

TEST_F(Window1ToolbarEcht, ClearingKeepsModeUnitsAndSettings)
{
    w->PopupMenuWinkelBeta->setCurrentText("Gon");
    w->Dezimalstellen = 2;
    w->SchriftGroesse = 20;
    w->TextFieldSeiteA->setText("3");
    w->Toolbar11->ToolItemLeeren->trigger();
    // Every field is empty, yet the angle unit, the unchecked right-angle box, the decimals and
    // the font size are kept.
    for (const Feld f : AlleFelder)
        EXPECT_EQ(w->feld(f)->text(), "") << int(f);
    EXPECT_EQ(rechenweg(), "");
    EXPECT_EQ(w->PopupMenuWinkelBeta->currentText(), "Gon");
    EXPECT_FALSE(w->CheckBoxRechtwinklig->isChecked());
    EXPECT_EQ(w->Dezimalstellen, 2);
    EXPECT_EQ(w->SchriftGroesse, 20);
}

TEST_F(Window1ToolbarEcht, CalculatePressSolvesTheFields)
{
    w->Leeren();
    w->TextFieldSeiteA->setText("7");
    w->TextFieldSeiteB->setText("3");
    w->TextFieldSeiteC->setText("5");
    w->Toolbar11->ToolItemBerechnen->trigger();
    // With a=7, b=3, c=5: cos α = (9 + 25 − 49) / (2·3·5) = −0.5, so α = 120°.
    EXPECT_NEAR(Val(w->TextFieldWinkelAlpha->text()), 120.0, 1e-9);
    EXPECT_TRUE(rechenweg().startsWith("Gegeben:\n  • Seite a = 7\n")) << rechenweg().toStdString();
}

TEST_F(Window1ToolbarEcht, NoDecimalsApplyToTheNextDerivation)
{
    const QString vorher = rechenweg();
    // 36.8699 is atan(3/4) in degrees at four decimals, shown in the derivation present at
    // opening.
    ASSERT_TRUE(vorher.contains("36.8699"));
    Eintrag(w->Toolbar11->ToolItemDezimal, "0")->trigger();
    // A new decimals setting does not rewrite the derivation already shown.
    EXPECT_EQ(rechenweg(), vorher);
    w->Leeren();
    w->TextFieldSeiteA->setText("3");
    w->TextFieldSeiteB->setText("4");
    w->TextFieldSeiteC->setText("5");
    w->Toolbar11->ToolItemBerechnen->trigger();
    // With 0 decimals α = 36.87 is shown as 37 and γ = 90, so β reads 180 − 127 = 53.
    EXPECT_TRUE(rechenweg().endsWith("  • Winkel Beta = 180 - (α + γ) = 180 - (37 + 90) = 53 Grad\n"))
        << rechenweg().toStdString();
}

TEST_F(Window1ToolbarEcht, RandomRowSolvesTheDrawnProblemAlone)
{
    std::vector<double> draws{0.0, 0.2, 0.4, 0.0, 0.0, 0.0};
    std::size_t genommen = 0;
    // Hands out the draws in order, then 0.0; genommen counts how many were taken.
    w->Rnd = [&] { return genommen < draws.size() ? draws[genommen++] : 0.0; };
    w->TextFieldWinkelGamma->setText("80"); // cleared before the fill
    QAction item;
    item.setObjectName("ToolItemRandom");
    w->Toolbar11_Pressed(w->Toolbar11, &item);
    // The random fill takes exactly six draws.
    EXPECT_EQ(genommen, draws.size());
    EXPECT_EQ(w->TextFieldSeiteA->text(), "50");
    EXPECT_EQ(w->TextFieldSeiteB->text(), "50");
    EXPECT_EQ(w->TextFieldSeiteC->text(), "50");
    // Pi is 3.14159265359, so the equilateral angles come out a shade below 60.
    EXPECT_NEAR(Val(w->TextFieldWinkelAlpha->text()), 60, 1e-9);
    EXPECT_NEAR(Val(w->TextFieldWinkelGamma->text()), 60, 1e-9);
    // The derivation lists only the three drawn sides, so the 80 typed earlier played no part.
    EXPECT_TRUE(rechenweg().startsWith("Gegeben:\n  • Seite a = 50\n  • Seite b = 50\n  • Seite c = 50\n"))
        << rechenweg().toStdString();
}

} // namespace
