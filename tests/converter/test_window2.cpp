/*
 * Tests the angle converter window's frame: control names and design geometry, initial texts and
 * unit choices, resizing, tab order, Ctrl+wheel zoom of the report, and the main window's toolbar
 * button. Each test builds its own Window2, except the toolbar test, which goes through
 * Window2::instance(). That test closes stray converter windows before and after it runs. Controls
 * holds every control's expected rectangle in window coordinates, both at design size and after
 * enlarging. ImFenster produces those coordinates, so the nested Label1 is compared like the
 * others.
 */
#include "converter/window2.h"
#include "main_window/window1_test_fenster.h"
#include "platform/keyboard.h"
#include "platform/text_area_rad.h"
#include "test_support.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Converter windows left open (by a toolbar press elsewhere) would be found
// by the single-instance accessor.
void SchliesseAlleUmrechner()
{
    // topLevelWidgets returns a list by value, so deleting a converter inside the loop does not
    // disturb the iteration; the cast skips non-converter windows such as the main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* umrechner = qobject_cast<Window2*>(w))
            delete umrechner;
}

// Maps the control's top-left corner into the window, so a control inside GroupBox1 yields
// window-relative numbers, e.g. Label1 at {425, 18} while its group box sits at {421, 5}.
QRect ImFenster(QWidget* fenster, QWidget* control)
{
    return QRect(control->mapTo(fenster, QPoint(0, 0)), control->size());
}

struct Control {
    const char* name;
    QRect design;
    QRect vergrössert; // window enlarged by 100 x 100
};

// Only TextAreaAusgabe differs between the two columns, by exactly the 100 x 100 enlargement (810
// x 298 to 910 x 398); every other control keeps its place and size.
const Control Controls[] = {
    {"TextFieldEingabe", {20, 11, 144, 22}, {20, 11, 144, 22}},
    {"TextFieldAusgabe", {20, 45, 144, 22}, {20, 45, 144, 22}},
    {"TextAreaAusgabe", {20, 88, 810, 298}, {20, 88, 910, 398}},
    {"PopupMenuEingabe", {176, 11, 224, 22}, {176, 11, 224, 22}},
    {"PopupMenuAusgabe", {176, 45, 224, 22}, {176, 45, 224, 22}},
    {"GroupBox1", {421, 5, 409, 76}, {421, 5, 409, 76}},
    {"Label1", {425, 18, 399, 57}, {425, 18, 399, 57}},
};

const QString Hinweis = QString::fromUtf8(
    "Die Leertaste fügt automatisch das nächste passende Symbol (°, ', \", g, c, cc) hinzu, "
    "je nach Eingabeeinheit und bisheriger Eingabe.");

TEST(Window2Frame, SevenControlsByNameAtDesignGeometry)
{
    Window2 w;
    EXPECT_EQ(w.objectName(), "Window2");
    EXPECT_EQ(w.windowTitle(), "Winkel Umrechner");
    EXPECT_TRUE(w.isWindow());
    EXPECT_EQ(w.parentWidget(), nullptr);
    EXPECT_EQ(w.size(), QSize(850, 406));
    // The minimum size equals the design size, so the window can never be made smaller than its
    // opening size.
    EXPECT_EQ(w.minimumSize(), QSize(850, 406));
    EXPECT_EQ(w.maximumSize(), QSize(32000, 32000));
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowFullscreenButtonHint);
    // Compared with exact double equality, so Pi must hold this literal exactly.
    EXPECT_EQ(w.Pi, 3.14159265359);

    for (const Control& c : Controls) {
        auto* control = w.findChild<QWidget*>(QString::fromUtf8(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(ImFenster(&w, control), c.design) << c.name;
    }
    EXPECT_EQ(w.TextFieldEingabe(), w.findChild<QWidget*>("TextFieldEingabe"));
    EXPECT_EQ(w.TextFieldAusgabe(), w.findChild<QWidget*>("TextFieldAusgabe"));
    EXPECT_EQ(w.TextAreaAusgabe(), w.findChild<QWidget*>("TextAreaAusgabe"));
    EXPECT_EQ(w.PopupMenuEingabe(), w.findChild<QWidget*>("PopupMenuEingabe"));
    EXPECT_EQ(w.PopupMenuAusgabe(), w.findChild<QWidget*>("PopupMenuAusgabe"));
    EXPECT_EQ(w.GroupBox1(), w.findChild<QWidget*>("GroupBox1"));
    EXPECT_EQ(w.Label1(), w.findChild<QWidget*>("Label1"));
    // Label1 is a child of the group box, not of the window, which is why geometry goes through
    // ImFenster.
    EXPECT_EQ(w.Label1()->parentWidget(), w.GroupBox1());
    for (QWidget* c : {static_cast<QWidget*>(w.TextFieldEingabe()), static_cast<QWidget*>(w.TextFieldAusgabe()),
                       static_cast<QWidget*>(w.TextAreaAusgabe()), static_cast<QWidget*>(w.PopupMenuEingabe()),
                       static_cast<QWidget*>(w.PopupMenuAusgabe()), static_cast<QWidget*>(w.GroupBox1())})
        EXPECT_EQ(c->parentWidget(), &w) << c->objectName().toStdString();
}

TEST(Window2Frame, InitialTextsHintsRowsAndChoices)
{
    Window2 w;
    TextField* eingabe = w.TextFieldEingabe();
    EXPECT_EQ(eingabe->text(), "");
    EXPECT_EQ(eingabe->placeholderText(), "Eingabe");
    EXPECT_FALSE(eingabe->isReadOnly());
    TextField* ausgabe = w.TextFieldAusgabe();
    // The output field starts with the word "Ausgabe" as real text, not just as placeholder.
    EXPECT_EQ(ausgabe->text(), "Ausgabe");
    EXPECT_EQ(ausgabe->placeholderText(), "Ausgabe");
    EXPECT_TRUE(ausgabe->isReadOnly());
    for (QWidget* feld : {static_cast<QWidget*>(eingabe), static_cast<QWidget*>(ausgabe),
                          static_cast<QWidget*>(w.TextAreaAusgabe())}) {
        EXPECT_EQ(feld->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(feld->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    }

    TextArea* bereich = w.TextAreaAusgabe();
    EXPECT_EQ(bereich->toPlainText(), "Mit CTRL + Mausrad zoomen!");
    EXPECT_EQ(bereich->fontPixelSize(), 16);
    EXPECT_TRUE(bereich->isReadOnly());
    EXPECT_TRUE(bereich->tabChangesFocus());
    EXPECT_EQ(bereich->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(bereich->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Both popups must hold these ten rows in this order, because tests select units by index: 1
    // is Grad, 2 Radiant, 6 NATO Mil, 8 and 9 the compound units.
    const QStringList zeilen{"Gon",
                             "Grad",
                             "Radiant",
                             "Umdrehung",
                             "Bogenminute",
                             "Bogensekunde",
                             QString::fromUtf8("NATO Mil (Artillerie \u2030)"),
                             "Sowjetischer Mil",
                             "Gon, Neuminute, Neusekunde",
                             "Grad, Minute, Sekunde"};
    for (QComboBox* p : {w.PopupMenuEingabe(), w.PopupMenuAusgabe()}) {
        QStringList texte;
        for (int i = 0; i < p->count(); ++i)
            texte << p->itemText(i);
        EXPECT_EQ(texte, zeilen);
    }
    EXPECT_EQ(w.PopupMenuEingabe()->currentIndex(), 1);
    EXPECT_EQ(w.PopupMenuAusgabe()->currentIndex(), 8);

    EXPECT_EQ(w.GroupBox1()->title(), "");
    QLabel* label = w.Label1();
    EXPECT_EQ(label->text(), Hinweis);
    // Counts QString UTF-16 units; ü, ä and ° each count as one.
    EXPECT_EQ(label->text().size(), 132);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->textInteractionFlags(), Qt::NoTextInteraction);
    EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
}

TEST(Window2Frame, OnlyTheReportGrowsWithTheWindow)
{
    Window2 w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // 850 + 100 by 406 + 100 gives the expected 950 x 506.
    w.resize(w.size() + QSize(100, 100));
    QApplication::processEvents();
    ASSERT_EQ(w.size(), QSize(950, 506));
    for (const Control& c : Controls)
        EXPECT_EQ(ImFenster(&w, w.findChild<QWidget*>(QString::fromUtf8(c.name))), c.vergrössert) << c.name;
    // Never below the design size; back at it, the design geometry returns.
    w.resize(600, 300);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(850, 406));
    for (const Control& c : Controls)
        EXPECT_EQ(ImFenster(&w, w.findChild<QWidget*>(QString::fromUtf8(c.name))), c.design) << c.name;
}

TEST(Window2Frame, TabOrderAndFieldsTheUserCannotType)
{
    Window2 w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QList<QWidget*> reihe{w.TextFieldAusgabe(), w.TextAreaAusgabe(), w.PopupMenuEingabe(),
                                w.PopupMenuAusgabe()};
    w.TextFieldEingabe()->setFocus();
    ASSERT_TRUE(w.TextFieldEingabe()->hasFocus());
    // Each Tab press goes from the current focus widget, so the loop walks the chain Eingabe,
    // Ausgabe, report, input popup, output popup.
    for (QWidget* next : reihe) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // tabChangesFocus lets Tab leave the report without inserting a tab character.
    EXPECT_EQ(w.TextAreaAusgabe()->toPlainText(), "Mit CTRL + Mausrad zoomen!");

    // Both output controls are read-only, so typing, Backspace and Return leave their initial
    // texts.
    QTest::keyClicks(w.TextFieldAusgabe(), "12 a");
    QTest::keyClick(w.TextFieldAusgabe(), Qt::Key_Backspace);
    EXPECT_EQ(w.TextFieldAusgabe()->text(), "Ausgabe");
    QTest::keyClicks(w.TextAreaAusgabe(), "12 a");
    QTest::keyClick(w.TextAreaAusgabe(), Qt::Key_Return);
    EXPECT_EQ(w.TextAreaAusgabe()->toPlainText(), "Mit CTRL + Mausrad zoomen!");
}

TEST(Window2Frame, CtrlWheelOnReportSizesOneStepPerEventWithinBounds)
{
    Window2 w;
    TextArea* area = w.TextAreaAusgabe();
    auto rad = [&](int angleY) { Rad(*area, angleY, Qt::ControlModifier); };
    // The zoom follows this Keyboard state rather than the event's modifier: after SetState(false,
    // false) below, wheel events still carrying ControlModifier change nothing.
    Keyboard::ScopedState strg(false, true);
    QList<int> grössen;
    for (int i = 0; i < 5; ++i) {
        rad(-120); // towards the user: smaller
        grössen << area->fontPixelSize();
    }
    // From 16, each notch shrinks by one pixel until the lower bound 12, where a fifth notch stays
    // at 12.
    EXPECT_EQ(grössen, (QList<int>{15, 14, 13, 12, 12}));
    // A delta of three notches still moves one step, 12 to 13.
    rad(360); // the amount of the delta does not count
    EXPECT_EQ(area->fontPixelSize(), 13);
    // Seventy steps up from 13 would reach 83, but the size stops at the upper bound 72.
    for (int i = 0; i < 70; ++i)
        rad(120);
    EXPECT_EQ(area->fontPixelSize(), 72);
    EXPECT_TRUE(w.TextAreaAusgabe_MouseWheel(area, 0, 0, 5, 0)); // sideways only
    EXPECT_EQ(area->fontPixelSize(), 72);
    // In this direct call, a positive vertical delta shrinks the size, 72 to 71, the opposite sign
    // from the angle passed to Rad.
    EXPECT_TRUE(w.TextAreaAusgabe_MouseWheel(area, 0, 0, 0, 3));
    EXPECT_EQ(area->fontPixelSize(), 71);
    Keyboard::SetState(false, false);
    rad(-120);
    EXPECT_EQ(area->fontPixelSize(), 71);
    // Without Ctrl, the handler returns false, so the wheel event is not consumed and the size is
    // kept.
    EXPECT_FALSE(w.TextAreaAusgabe_MouseWheel(area, 0, 0, 0, 1));
    EXPECT_EQ(area->fontPixelSize(), 71);
}

// Pressing "Winkel Umrechner": one window while it is open, shown again with
// its contents; a new one with the initial contents after it was closed.
TEST(Window2Frame, ToolbarOpensOneConverterAndANewOneAfterClosing)
{
    // Removes converters left by other tests, so instance() below can only find the one this
    // button opens.
    SchliesseAlleUmrechner();
    auto haupt = ÖffneFenster();
    // Baseline for the main window's berechnet, checked later to show that opening a converter
    // leaves it untouched.
    const int berechnet = haupt->berechnet;
    QAction* knopf = haupt->Toolbar11->ToolItemWinkelUmrechner;

    knopf->trigger();
    // The QPointer becomes null once the window is deleted, which the close check relies on.
    QPointer<Window2> erstes = &Window2::instance();
    ASSERT_TRUE(erstes);
    EXPECT_TRUE(QTest::qWaitForWindowActive(erstes.data()));
    EXPECT_EQ(erstes->parentWidget(), nullptr);
    EXPECT_EQ(erstes->size(), QSize(850, 406));
    const QPoint abstand = erstes->geometry().center() - haupt->geometry().center();
    // The converter opens centred over the main window, within 60 pixels in x plus y.
    EXPECT_LE(abstand.manhattanLength(), 60) << abstand.x() << "," << abstand.y();
    // The main window took nothing from it and gave nothing.
    EXPECT_EQ(erstes->TextFieldEingabe()->text(), "");
    EXPECT_EQ(haupt->berechnet, berechnet);

    // Its report formats with the main window's decimal places.
    haupt->Dezimalstellen = 1;
    // Radiant output with one decimal place: 45 degrees is about 0.785 rad, which shows as 0.8.
    erstes->PopupMenuAusgabe()->setCurrentIndex(2);
    erstes->TextFieldEingabe()->setText("45");
    EXPECT_EQ(erstes->TextFieldAusgabe()->text(), "0.8");
    const QString bericht = erstes->TextAreaAusgabe()->toPlainText();
    // Minimizing and activating the main window makes the second press prove that it restores and
    // activates the existing converter.
    erstes->showMinimized();
    QApplication::processEvents();
    haupt->activateWindow();
    QApplication::processEvents();

    knopf->trigger();
    EXPECT_EQ(&Window2::instance(), erstes.data());
    int umrechner = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        umrechner += qobject_cast<Window2*>(w) != nullptr;
    // Exactly one converter window exists after the second press.
    EXPECT_EQ(umrechner, 1);
    EXPECT_FALSE(erstes->isMinimized());
    EXPECT_TRUE(erstes->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(erstes.data()));
    EXPECT_EQ(erstes->TextFieldEingabe()->text(), "45");
    EXPECT_EQ(erstes->PopupMenuAusgabe()->currentIndex(), 2);
    EXPECT_EQ(erstes->TextAreaAusgabe()->toPlainText(), bericht);

    EXPECT_TRUE(erstes->close());
    // Flushes pending deferred deletes; the pointer going null shows that closing deletes the
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(erstes.isNull());

    // After closing, the button builds a fresh window with the initial texts and choices.
    knopf->trigger();
    Window2& zweites = Window2::instance();
    EXPECT_TRUE(zweites.isVisible());
    EXPECT_EQ(zweites.TextFieldEingabe()->text(), "");
    EXPECT_EQ(zweites.TextFieldAusgabe()->text(), "Ausgabe");
    EXPECT_EQ(zweites.PopupMenuEingabe()->currentText(), "Grad");
    EXPECT_EQ(zweites.PopupMenuAusgabe()->currentText(), "Gon, Neuminute, Neusekunde");
    EXPECT_EQ(zweites.Label1()->text(), Hinweis);
    EXPECT_EQ(zweites.TextAreaAusgabe()->toPlainText(), "Mit CTRL + Mausrad zoomen!");
    EXPECT_EQ(haupt->berechnet, berechnet);
    // Leaves no converter open for later tests.
    SchliesseAlleUmrechner();
}

} // namespace
