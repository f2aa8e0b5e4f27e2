/*
 * Checks the application's version fields, the one menu bar with its object names, texts and
 * shortcuts, and how its items reach the windows. Anwendung creates the App and registers its menu
 * handlers on first use, so the tests that need the handlers call it before they press a key.
 * Every test works on the single MainMenuBar instance. The shortcut tests read a window's
 * berechnet count and its field texts to see whether a calculation or a clearing took place.
 */
#include "app/app.h"
#include "app/main_menu_bar.h"
#include "converter/window2.h"
#include "main_window/window1_test_fenster.h"
#include "platform/quit.h"
#include "test_support.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

// Creates the App at most once per test run: a later call finds App::instance() set and skips both
// steps, so the menu handlers are never added twice.
App& Anwendung()
{
    if (!App::instance()) {
        App::_NewAppInstance();
        App::_ApplicationAddMenuHandlers();
    }
    return *App::instance();
}

namespace {

TEST(AppStart, VersionDataAndMenuBar)
{
    App& app = Anwendung();
    EXPECT_EQ(app.MajorVersion, 13);
    EXPECT_EQ(app.MinorVersion, 0);
    EXPECT_EQ(app.BugVersion, 0);
    EXPECT_EQ(app.NonReleaseVersion, 33);
    EXPECT_EQ(app.StageCode, App::Final);
    EXPECT_EQ(app.Description, "Trigonometrierechner");
    EXPECT_EQ(app.MenuBar, &MainMenuBar::instance());
}

TEST(AppMenuBar, MenusItemsTextsAndShortcuts)
{
    struct Eintrag {
        const char* name;
        const char* text;
        const char* shortcut;
    };
    // Listed in menu-bar order, each menu before its own items; erwarteteNamen is built from this
    // table and compared with the names actually found, so a reordered, missing or extra item
    // fails the test.
    const Eintrag erwartet[] = {
        {"FileMenu", "&File", ""},          {"FileQuit", "&Quit", "Ctrl+Q"},
        {"EditMenu", "&Edit", ""},          {"EditUndo", "&Undo", "Ctrl+Z"},
        {"EditSeparator1", "", ""},         {"EditCut", "Cu&t", "Ctrl+X"},
        {"EditCopy", "&Copy", "Ctrl+C"},    {"EditPaste", "&Paste", "Ctrl+V"},
        {"EditClear", "&Delete", ""},       {"EditSeparator2", "", ""},
        {"EditSelectAll", "Select &All", "Ctrl+A"},
        {"Bearbeiten", "Bearbeiten", ""},   {"Berechnen", "Berechnen", "Ctrl+R"},
        {"BearbeitenAllesLeeren", "Alles Leeren", "Ctrl+E"},
        {"HelpMenu", "&Help", ""},
    };
    QStringList namen;
    for (QMenu* menu : MainMenuBar::instance().menus()) {
        namen << menu->objectName();
        for (QAction* a : menu->actions())
            namen << a->objectName();
    }
    QStringList erwarteteNamen;
    for (const Eintrag& e : erwartet) {
        erwarteteNamen << QString::fromUtf8(e.name);
        QAction* a = MainMenuBar::instance().lookup(QString::fromUtf8(e.name));
        ASSERT_NE(a, nullptr) << e.name;
        // Separators carry no text worth checking; their shortcut is still compared, against the
        // empty key sequence.
        if (!a->isSeparator()) {
            EXPECT_EQ(a->text(), QString::fromUtf8(e.text)) << e.name;
        }
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromUtf8(e.shortcut))) << e.name;
    }
    EXPECT_EQ(namen, erwarteteNamen);
    EXPECT_TRUE(MainMenuBar::instance().lookup("EditSeparator1")->isSeparator());
    // The help menu stays in the bar but hidden, and as the last menu it holds no actions.
    EXPECT_FALSE(MainMenuBar::instance().lookup("HelpMenu")->isVisible());
    EXPECT_TRUE(MainMenuBar::instance().menus().last()->actions().isEmpty());
}

TEST(AppMenuBar, WindowShowsTheOneMenuBar)
{
    ZählendesFenster w;
    QList<QAction*> erwartet;
    for (QMenu* menu : MainMenuBar::instance().menus())
        erwartet << menu->menuAction();
    EXPECT_EQ(w.menuBar()->actions(), erwartet);
}

TEST(AppMenuBar, ShortcutsCalculateAndClearThroughTheApplication)
{
    Anwendung();
    auto w = ÖffneFenster();
    ASSERT_EQ(w->berechnet, 1); // the opening calculation
    w->TextFieldSeiteB->setFocus();
    QTest::keyClick(w->TextFieldSeiteB, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(w->berechnet, 2);
    EXPECT_EQ(w->text(Feld::SeiteB), "4");
    w->TextArea1->setFocus();
    QTest::keyClick(w->TextArea1, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(w->berechnet, 3);
    // Non-zero previous values, so that the check below can see Ctrl+E reset all six to zero.
    w->prevWerte.fill(1);
    QTest::keyClick(w->TextFieldSeiteB, Qt::Key_E, Qt::ControlModifier);
    for (Feld f : AlleFelder)
        EXPECT_EQ(w->text(f), "");
    EXPECT_EQ(w->TextArea1->toPlainText(), "");
    EXPECT_EQ(w->prev(), (std::array<double, 6>{}));
    // Clearing runs no calculation: the count stays at 3.
    EXPECT_EQ(w->berechnet, 3);
}

// Ctrl+Q quits from the converter as well; the other shortcuts of the menu
// bar stay with the main window.
TEST(AppMenuBar, CtrlQuitsFromEitherWindow)
{
    Anwendung();
    auto w = ÖffneFenster();
    Window2 umrechner;
    struct Zurück {
        // Restores the default quit action when the test leaves, also on an early return from
        // ASSERT_TRUE, so later tests never run this counter.
        ~Zurück() { SetQuitAction({}); }
    } zurück;
    int beendet = 0;
    // Counts quit requests instead of ending the process; each must carry exit code 0.
    SetQuitAction([&](int code) {
        EXPECT_EQ(code, 0);
        ++beendet;
    });
    QTest::keyClick(w->TextFieldSeiteA, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(beendet, 1);

    umrechner.show();
    umrechner.activateWindow();
    // Waits until the converter is the active window, so the following keys are handled there.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&umrechner));
    QWidget* feld = umrechner.TextFieldEingabe();
    QTest::keyClick(feld, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(beendet, 2);
    // Ctrl+R and Ctrl+E in the converter reach neither calculation nor clearing: the count stays 1
    // and side A keeps its "3".
    QTest::keyClick(feld, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(w->berechnet, 1); // the opening calculation only
    EXPECT_EQ(w->text(Feld::SeiteA), "3");
}

TEST(AppMenuBar, HandlersReturnFalseAndActOnTheMainWindow)
{
    App& app = Anwendung();
    ZählendesFenster w;
    // Each handler returns false after acting on the window, and a name the menu does not know
    // also yields false.
    EXPECT_FALSE(app._Berechnen_Action());
    EXPECT_EQ(w.berechnet, 1);
    EXPECT_FALSE(app._BearbeitenAllesLeeren_Action());
    EXPECT_EQ(w.text(Feld::SeiteA), "");
    EXPECT_FALSE(app.MenuItemChosen("KeinEintrag"));
}

TEST(AppMenuBar, EditItemsActOnTheFocusedField)
{
    auto w = ÖffneFenster();
    w->TextFieldSeiteA->setFocus();
    MainMenuBar::instance().lookup("EditSelectAll")->trigger();
    EXPECT_EQ(w->TextFieldSeiteA->selectedText(), "3");
    MainMenuBar::instance().lookup("EditClear")->trigger();
    EXPECT_EQ(w->TextFieldSeiteA->text(), "");
    // "&Delete" removes the selection only, and nothing of a read-only field.
    w->TextFieldSeiteB->setFocus();
    // Caret at the start and no selection: Delete must remove nothing, so "4" stays.
    w->TextFieldSeiteB->setCursorPosition(0);
    MainMenuBar::instance().lookup("EditClear")->trigger();
    EXPECT_EQ(w->TextFieldSeiteB->text(), "4");
    w->TextFieldSeiteB->setReadOnly(true);
    w->TextFieldSeiteB->selectAll();
    // With the field read-only and everything selected, neither Cut nor Delete changes its text.
    MainMenuBar::instance().lookup("EditCut")->trigger();
    MainMenuBar::instance().lookup("EditClear")->trigger();
    EXPECT_EQ(w->TextFieldSeiteB->text(), "4");
}

} // namespace
