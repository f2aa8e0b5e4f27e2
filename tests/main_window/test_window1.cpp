/*
 * Tests the main window through ZählendesFenster, whose berechnet value these tests expect to rise
 * by one per calculation, and whose inhalt() is the content area holding the controls. They cover
 * control names and geometry before and after a resize, the splitter, tab order, starting colours
 * and values, Leeren, Ctrl+wheel zoom of the derivation text, the toolbar actions, closing, the
 * RechnerKontext view, and instance(). ÖffneFenster shows and activates a window for the tests
 * that need real focus and layout. The other tests build the window without showing it.
 */
#include "converter/window2.h"
#include "main_window/window1_test_fenster.h"
#include "platform/keyboard.h"
#include "platform/quit.h"
#include "platform/text_area_rad.h"
#include "test_support.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

// A window that fails to become active is recorded as a failure but still returned, so the test
// goes on with it.
std::unique_ptr<ZählendesFenster> ÖffneFenster()
{
    auto w = std::make_unique<ZählendesFenster>();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        ADD_FAILURE() << "main window did not become active";
    return w;
}

namespace {

// One control: its object name, its geometry at design size, and its geometry once the content
// area has grown to 1200 x 1000.
struct Control {
    const char* name;
    QRect design;
    QRect nachVergrösserung; // content area 1200 x 1000
};

// Growing the content area by 250 x 200 stretches the full-width controls from 950 to 1200.
// Canvas1 takes the whole 200 extra height (477 to 677), while the fields, popups and check box
// keep their place and size. Toolbar11, checked separately, makes fifteen controls.
const Control Controls[] = {
    {"TextArea1", {0, 74, 950, 237}, {0, 74, 1200, 237}},
    {"Canvas1", {0, 323, 950, 477}, {0, 323, 1200, 677}},
    {"Zorv_Splitter1", {0, 311, 950, 13}, {0, 311, 1200, 13}},
    {"CheckBoxRechtwinklig", {560, 8, 105, 20}, {560, 8, 105, 20}},
    {"PopupMenuWinkelGamma", {468, 8, 80, 20}, {468, 8, 80, 20}},
    {"PopupMenuWinkelBeta", {376, 8, 80, 20}, {376, 8, 80, 20}},
    {"PopupMenuWinkelAlpha", {284, 8, 80, 20}, {284, 8, 80, 20}},
    {"TextFieldSeiteA", {8, 40, 80, 22}, {8, 40, 80, 22}},
    {"TextFieldSeiteB", {100, 40, 80, 22}, {100, 40, 80, 22}},
    {"TextFieldSeiteC", {192, 40, 80, 22}, {192, 40, 80, 22}},
    {"TextFieldWinkelAlpha", {284, 40, 80, 22}, {284, 40, 80, 22}},
    {"TextFieldWinkelBeta", {376, 40, 80, 22}, {376, 40, 80, 22}},
    {"TextFieldWinkelGamma", {468, 40, 80, 22}, {468, 40, 80, 22}},
    {"Separator1", {0, 0, 950, 2}, {0, 0, 1200, 2}},
};

TEST(Window1Frame, FifteenControlsByNameAtDesignGeometry)
{
    ZählendesFenster w;
    EXPECT_EQ(w.objectName(), "Window1");
    // Each control must be a direct child of the content area, not nested in another widget.
    for (const Control& c : Controls) {
        auto* control = w.inhalt()->findChild<QWidget*>(QString::fromUtf8(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->parentWidget(), w.inhalt()) << c.name;
        EXPECT_EQ(control->geometry(), c.design) << c.name;
    }
    // The toolbar is found by its object name, docked at the top, and holds nine items.
    EXPECT_EQ(w.findChild<Toolbar1*>("Toolbar11"), w.Toolbar11);
    EXPECT_EQ(w.toolBarArea(w.Toolbar11), Qt::TopToolBarArea);
    EXPECT_EQ(w.Toolbar11->items().size(), 9);
}

TEST(Window1Frame, ColoursHintsTextsAndUnitsBeforeOpening)
{
    ZählendesFenster w;
    struct Feld {
        TextField* feld;
        const char* hint;
        const char* text;
        QRgb farbe;
    };
    // Sides a, b and c start as 3, 4 and 5, and the angles start empty; each field has its own
    // base colour.
    const Feld felder[] = {
        {w.TextFieldSeiteA, "Seite a", "3", 0xFFCC99},
        {w.TextFieldSeiteB, "Seite b", "4", 0xC0FFC0},
        {w.TextFieldSeiteC, "Seite c", "5", 0xFFCCCC},
        {w.TextFieldWinkelAlpha, "α [Alpha]", "", 0xFFFACD},
        {w.TextFieldWinkelBeta, "β [Beta]", "", 0xE0FFFF},
        {w.TextFieldWinkelGamma, "γ [Gamma]", "", 0xDDA0DD},
    };
    for (const Feld& f : felder) {
        SCOPED_TRACE(f.hint);
        EXPECT_EQ(f.feld->placeholderText(), QString::fromUtf8(f.hint));
        EXPECT_EQ(f.feld->text(), QString::fromUtf8(f.text));
        // The alpha byte is masked off, so only the RGB part is compared with the table.
        EXPECT_EQ(f.feld->palette().color(QPalette::Active, QPalette::Base).rgb() & 0xFFFFFF, f.farbe);
        EXPECT_EQ(f.feld->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
        EXPECT_TRUE(f.feld->isEnabled());
        EXPECT_FALSE(f.feld->isReadOnly());
    }
    EXPECT_EQ(w.TextArea1->toPlainText(), "Mit CTRL + Mausrad zoomen!");
    EXPECT_EQ(w.TextArea1->fontPixelSize(), 16);
    EXPECT_TRUE(w.TextArea1->isReadOnly());
    EXPECT_EQ(w.TextArea1->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(w.TextArea1->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(w.CheckBoxRechtwinklig->text(), "Rechtwinklig");
    EXPECT_FALSE(w.CheckBoxRechtwinklig->isChecked());
    const QStringList einheiten{"Gon", "Grad", "Radiant", "Umdrehung", "Bogenminute",
                                "Bogensekunde", "NATO Mil", "Sowjetischer Mil"};
    // All three unit popups list the same eight units in the same order and start on Grad.
    for (QComboBox* p : {w.PopupMenuWinkelAlpha, w.PopupMenuWinkelBeta, w.PopupMenuWinkelGamma}) {
        QStringList zeilen;
        for (int i = 0; i < p->count(); ++i)
            zeilen << p->itemText(i);
        EXPECT_EQ(zeilen, einheiten);
        EXPECT_EQ(p->currentText(), "Grad");
    }
    // No handler ran while the window was built.
    EXPECT_EQ(w.berechnet, 0);
    // The starting settings; prev holds six zeros until a calculation stores values.
    EXPECT_EQ(w.Dezimalstellen, 4);
    EXPECT_EQ(w.SchriftGroesse, 14);
    EXPECT_EQ(w.Pi, 3.14159265359);
    EXPECT_EQ(w.zoom, 0.9);
    EXPECT_EQ(w.prev(), (std::array<double, 6>{}));
}

TEST(Window1Frame, OpensAtDesignSizeAndFollowsResize)
{
    auto w = ÖffneFenster();
    EXPECT_EQ(w->inhalt()->size(), QSize(950, 800));
    // Shrinking the window below design size leaves the content area at 950 x 800.
    w->resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(w->inhalt()->size(), QSize(950, 800));
    // Growing relative to the current window size keeps the step free of the frame and toolbar
    // around the content area.
    w->resize(w->size() + QSize(250, 200));
    QApplication::processEvents();
    ASSERT_EQ(w->inhalt()->size(), QSize(1200, 1000));
    for (const Control& c : Controls)
        EXPECT_EQ(w->inhalt()->findChild<QWidget*>(QString::fromUtf8(c.name))->geometry(),
                  c.nachVergrösserung)
            << c.name;
}

TEST(Window1Frame, SplitterRegistersThePanesWhenOpening)
{
    auto w = ÖffneFenster();
    EXPECT_EQ(w->Zorv_Splitter1->MinBefore, 100);
    EXPECT_EQ(w->Zorv_Splitter1->MinAfter, 100);
    // Pressing the bar and dragging by -50 moves it up: the text area's height goes from 237 to
    // 187, and the canvas's top goes from 323 to 273 while its height grows from 477 to 527.
    w->Zorv_Splitter1->Event_MouseDown(120, 6);
    w->Zorv_Splitter1->Event_MouseDrag(120, -44);
    EXPECT_EQ(w->TextArea1->geometry(), QRect(0, 74, 950, 187));
    EXPECT_EQ(w->Canvas1->geometry(), QRect(0, 273, 950, 527));
    // A later resize keeps what the bar did.
    w->resize(w->size() + QSize(50, 100));
    QApplication::processEvents();
    EXPECT_EQ(w->TextArea1->geometry(), QRect(0, 74, 1000, 187));
    EXPECT_EQ(w->Canvas1->geometry(), QRect(0, 273, 1000, 627));
}

TEST(Window1Frame, TabOrderLeavesOutDrawingAndBar)
{
    auto w = ÖffneFenster();
    // From the derivation text, Tab reaches the check box, then the popups from gamma to alpha,
    // then the six fields.
    const QList<QWidget*> erwartet{w->CheckBoxRechtwinklig, w->PopupMenuWinkelGamma,
                                   w->PopupMenuWinkelBeta,  w->PopupMenuWinkelAlpha,
                                   w->TextFieldSeiteA,      w->TextFieldSeiteB,
                                   w->TextFieldSeiteC,      w->TextFieldWinkelAlpha,
                                   w->TextFieldWinkelBeta,  w->TextFieldWinkelGamma};
    w->TextArea1->setFocus();
    ASSERT_TRUE(w->TextArea1->hasFocus());
    for (QWidget* next : erwartet) {
        // Each Tab goes to whichever widget holds the focus, so every step starts where the
        // previous one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    EXPECT_EQ(w->Canvas1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w->Zorv_Splitter1->focusPolicy(), Qt::NoFocus);
    // Tab in the derivation text moves on instead of inserting a tab.
    EXPECT_TRUE(w->TextArea1->tabChangesFocus());
}

TEST(Window1Frame, OpeningSetsTitleAndCalculatesOnce)
{
    auto w = ÖffneFenster();
    EXPECT_EQ(w->windowTitle(), "Quandel - Version 13.0.33");
    // Opening runs exactly one calculation, and hiding and showing again adds none.
    EXPECT_EQ(w->berechnet, 1);
    w->hide();
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->berechnet, 1);
}

TEST(Window1Frame, LeerenEmptiesFieldsTextAndMemoryOnly)
{
    ZählendesFenster w;
    w.TextFieldWinkelGamma->setText("90");
    w.TextArea1->setPlainText("Gegeben:");
    // With signals blocked, choosing Radiant runs no handler, so berechnet stays 0 unless Leeren
    // itself calculates.
    w.PopupMenuWinkelBeta->blockSignals(true);
    w.PopupMenuWinkelBeta->setCurrentIndex(2);
    w.PopupMenuWinkelBeta->blockSignals(false);
    w.prevWerte = {3, 4, 5, 36.87, 53.13, 90};
    w.Dezimalstellen = 2;
    w.Leeren();
    // Leeren empties the six fields, the text area and prev, and unchecks the check box. It keeps
    // the chosen unit and Dezimalstellen.
    for (Feld f : AlleFelder)
        EXPECT_EQ(w.text(f), "");
    EXPECT_EQ(w.TextArea1->toPlainText(), "");
    EXPECT_EQ(w.prev(), (std::array<double, 6>{}));
    EXPECT_FALSE(w.CheckBoxRechtwinklig->isChecked());
    EXPECT_EQ(w.PopupMenuWinkelBeta->currentText(), "Radiant");
    EXPECT_EQ(w.Dezimalstellen, 2);
    EXPECT_EQ(w.berechnet, 0);
}

class Window1Leeren : public OffenesWindow1 {};

// Emptying the fields one by one disables the focused one for a moment; the
// next key still goes to the field the user was in.
TEST_F(Window1Leeren, KeyboardFocusStaysInItsField)
{
    Anwendung();
    // Three ways that each empty the fields: Ctrl+E in side a, the toolbar's Leeren item, and
    // clicking the check box.
    const std::pair<const char*, std::function<void()>> wege[] = {
        {"Ctrl+E", [&] { QTest::keyClick(w->TextFieldSeiteA, Qt::Key_E, Qt::ControlModifier); }},
        {"Alles Leeren", [&] { w->Toolbar11->ToolItemLeeren->trigger(); }},
        {"Rechtwinklig", [&] { w->CheckBoxRechtwinklig->click(); }},
    };
    for (const auto& [name, leeren] : wege) {
        SCOPED_TRACE(name);
        w->TextFieldSeiteA->setText("3");
        w->TextFieldSeiteB->setText("4");
        w->TextFieldSeiteC->setText("5");
        // The fields are filled and calculated first, so every way has values to empty.
        w->Berechne();
        w->TextFieldSeiteA->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w->TextFieldSeiteA);
        leeren();
        ASSERT_EQ(w->text(Feld::SeiteB), "");
        EXPECT_EQ(QApplication::focusWidget(), w->TextFieldSeiteA);
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        // The key goes to whatever holds the focus, not straight to side a, so a focus that moved
        // would show up as a wrong text.
        QTest::keyClick(fokus, Qt::Key_6);
        EXPECT_EQ(w->text(Feld::SeiteA), "6");
        EXPECT_EQ(w->text(Feld::Alpha), "");
    }
}

TEST(Window1Frame, CtrlWheelOnDerivationTextSizesOneStepPerEvent)
{
    ZählendesFenster w;
    TextArea* area = w.TextArea1;
    auto rad = [&](int angleY) { Rad(*area, angleY, Qt::ControlModifier); };
    Keyboard::ScopedState strg(false, true);
    // Each wheel event is one step: 16 goes to 15, and 14 after the larger delta.
    rad(-120); // towards the user: smaller
    EXPECT_EQ(area->fontPixelSize(), 15);
    rad(-360); // the size of the delta does not count
    EXPECT_EQ(area->fontPixelSize(), 14);
    // Five more steps down from 14 stop at 12, the smallest size.
    for (int i = 0; i < 5; ++i)
        rad(-120);
    EXPECT_EQ(area->fontPixelSize(), 12);
    // Seventy steps up from 12 stop at 72, the largest size.
    for (int i = 0; i < 70; ++i)
        rad(120);
    EXPECT_EQ(area->fontPixelSize(), 72);
    Keyboard::SetState(false, false);
    rad(-120);
    EXPECT_EQ(area->fontPixelSize(), 72);
    // Called directly, the handler returns false without Ctrl. With Ctrl it returns true, and with
    // a zero delta the size does not change.
    EXPECT_FALSE(w.TextArea1_MouseWheel(area, 0, 0, 0, -1));
    Keyboard::SetState(false, true);
    EXPECT_TRUE(w.TextArea1_MouseWheel(area, 0, 0, 0, 0));
    EXPECT_EQ(area->fontPixelSize(), 72);
}

TEST(Window1Frame, ToolbarButtonsCalculateAndClear)
{
    ZählendesFenster w;
    w.Toolbar11->ToolItemBerechnen->trigger();
    EXPECT_EQ(w.berechnet, 1);
    // The converter item opens Window2 and does not calculate, so berechnet stays 1.
    w.Toolbar11->ToolItemWinkelUmrechner->trigger();
    EXPECT_EQ(w.berechnet, 1);
    // The converter it opened is a window of its own; leave none behind.
    Window2::instance().close();
    // Any deletion that closing the converter scheduled is carried out here, before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.Toolbar11->ToolItemLeeren->trigger();
    EXPECT_EQ(w.text(Feld::SeiteA), "");
}

TEST(Window1Frame, ClosingQuitsWithCodeZero)
{
    auto w = ÖffneFenster();
    int code = -1;
    // The quit action records the exit code instead of ending the process; an empty action is put
    // back afterwards.
    SetQuitAction([&](int c) { code = c; });
    const bool geschlossen = w->close();
    SetQuitAction({});
    EXPECT_TRUE(geschlossen);
    EXPECT_EQ(code, 0);
}

TEST(Window1Frame, ActsAsCalculationContext)
{
    ZählendesFenster w;
    // The window used through RechnerKontext: field texts, units, the derivation text, pi and prev
    // all map onto its widgets and members.
    RechnerKontext& k = w;
    k.setText(Feld::Beta, "36.8698976458416");
    EXPECT_EQ(w.TextFieldWinkelBeta->text(), "36.8698976458416");
    // setText leaves the caret at 0, so a long value shows its leading digits.
    EXPECT_EQ(w.TextFieldWinkelBeta->cursorPosition(), 0); // shows its leading digits
    EXPECT_EQ(k.text(Feld::SeiteC), "5");
    w.PopupMenuWinkelGamma->setCurrentIndex(0);
    EXPECT_EQ(k.einheit(Feld::Gamma), "Gon");
    EXPECT_EQ(k.einheit(Feld::Alpha), "Grad");
    k.rechenweg().setText("a");
    k.rechenweg().addText("\nb");
    EXPECT_EQ(w.TextArea1->toPlainText(), "a\nb");
    EXPECT_EQ(k.pi(), 3.14159265359);
    // Index 2 of prev is side c's stored value, which prevSeiteC reads.
    k.prev()[2] = 5;
    EXPECT_EQ(w.prevSeiteC(), 5);
    EXPECT_FALSE(k.rechtwinklig());
}

TEST(Window1Frame, InstanceFindsTheOpenWindow)
{
    auto w = std::make_unique<ZählendesFenster>();
    // instance() returns the window that exists, and the same one on each call.
    EXPECT_EQ(&Window1::instance(), w.get());
    EXPECT_EQ(&Window1::instance(), w.get());
}

} // namespace
