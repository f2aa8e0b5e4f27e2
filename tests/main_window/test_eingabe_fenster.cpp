/*
 * Drives the triangle main window with real key and input-method events. It checks the field
 * filters, the Return focus cycle, right-angled mode, unit changes and the disabling of fields
 * once three hold values. Each test gets a freshly shown, active AufzeichnungsFenster with all six
 * fields emptied and both solver counters reset to zero. Fields are reached through Feld and
 * AlleFelder in the order side A, B, C, alpha, beta, gamma, which setze and aktiv depend on.
 */
#include "main_window/eingabe_logik.h"
#include "main_window/window1.h"
#include "test_support.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The main window with its solvers replaced by recorders: which solver ran
// and how often, and a way to ask for a calculation from inside one.
class AufzeichnungsFenster : public Window1 {
public:
    // These count how often each solver ran; rechnungen adds the two.
    int allgemein = 0;
    int rechtwinklig = 0;
    // When set, the next solver call clears it and calls Berechne from inside the solver, so a
    // test can see what a request made during a calculation does.
    bool verschachteln = false;

    void BerechneAllgemeinesDreieck() override
    {
        ++allgemein;
        if (verschachteln) {
            verschachteln = false;
            Berechne();
        }
    }
    void BerechneRechtwinkligesDreieck() override
    {
        ++rechtwinklig;
        if (verschachteln) {
            verschachteln = false;
            Berechne();
        }
    }
    int rechnungen() const { return allgemein + rechtwinklig; }
};

class EingabeFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<AufzeichnungsFenster>();
        w->show();
        w->activateWindow();
        // setFocus and hasFocus in the tests only take effect once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        for (const Feld f : AlleFelder)
            w->feld(f)->setText(QString());
        // Emptying the fields happens before the counters are reset, so every test starts from
        // zero calculations.
        w->allgemein = 0;
        w->rechtwinklig = 0;
    }

    void setze(const QStringList& texte)
    {
        for (const Feld f : AlleFelder)
            w->feld(f)->setText(texte[int(f)]);
    }

    std::array<bool, 6> aktiv() const
    {
        // Returns the enabled state of each field in field order, to compare whole against an
        // expected array.
        std::array<bool, 6> a{};
        for (const Feld f : AlleFelder)
            a[std::size_t(f)] = w->feld(f)->isEnabled();
        return a;
    }

    std::unique_ptr<AufzeichnungsFenster> w;
};

TEST_F(EingabeFenster, TypingAidWritesDegreesMinutesSeconds)
{
    TextField* alpha = w->TextFieldWinkelAlpha;
    alpha->setFocus();
    QTest::keyClicks(alpha, "12 34 567");
    EXPECT_EQ(alpha->text(), QString::fromUtf8("12°34'56\""));
    QTest::keyClicks(alpha, "8");
    EXPECT_EQ(alpha->text(), QString::fromUtf8("12°34'56\"8"));
    QTest::keyClick(alpha, Qt::Key_Backspace);
    EXPECT_EQ(alpha->text(), QString::fromUtf8("12°34'56\""));

    // The mark goes to the end and the caret follows it, wherever it stood.
    alpha->setText(QString::fromUtf8("12°34"));
    alpha->setCursorPosition(1);
    QTest::keyClick(alpha, Qt::Key_Space);
    EXPECT_EQ(alpha->text(), QString::fromUtf8("12°34'"));
    EXPECT_EQ(alpha->cursorPosition(), 6);
    // Typing alone never runs a solver.
    EXPECT_EQ(w->rechnungen(), 0);
}

TEST_F(EingabeFenster, SideFieldsTakeDigitsPointAndBackspace)
{
    TextField* a = w->TextFieldSeiteA;
    a->setFocus();
    // Minus, comma, letters and space are dropped, while digits and every point are kept, even a
    // second one, so '-1,2a .5.' becomes '12.5.'.
    QTest::keyClicks(a, "-1,2a .5.");
    EXPECT_EQ(a->text(), QString("12.5."));
    QTest::keyClick(a, Qt::Key_Backspace);
    EXPECT_EQ(a->text(), QString("12.5"));
    EXPECT_EQ(w->rechnungen(), 0);
}

TEST_F(EingabeFenster, ChordsAndComposedTextGoThroughTheFieldFilters)
{
    for (TextField* feld : {w->TextFieldSeiteA, w->TextFieldWinkelAlpha}) {
        feld->setFocus();
        QTest::keyClicks(feld, "1");
        // AltGr+Q as some systems send it, Meta+A, a zero-width space.
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_Q, "@", Qt::ControlModifier | Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_A, "a", Qt::MetaModifier);
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key(0x200B), QString(QChar(0x200B)), Qt::NoModifier);
        // What a dead key or compose commits meets the same filter.
        for (const QString& commit : {QString::fromUtf8("é"), QString("2")}) {
            QInputMethodEvent e;
            e.setCommitString(commit);
            QApplication::sendEvent(feld, &e);
        }
        // Only the plain digits 1 and 2 arrive; the chords, the zero-width space and the committed
        // 'é' are all dropped.
        EXPECT_EQ(feld->text(), "12") << feld->objectName().toStdString();
    }
    EXPECT_EQ(w->rechnungen(), 0);
}

TEST_F(EingabeFenster, KeypadDecimalKeyEntersAPointInEveryField)
{
    for (const Feld f : AlleFelder) {
        TextField* feld = w->feld(f);
        feld->setFocus();
        ASSERT_TRUE(feld->hasFocus()) << int(f);
        // A German keypad's decimal key sends a comma, others a point.
        for (const auto& [taste, text] : {std::pair{Qt::Key_Comma, ","}, std::pair{Qt::Key_Period, "."}}) {
            QTest::keyClick(feld, Qt::Key_2, Qt::KeypadModifier);
            QTest::sendKeyEvent(QTest::Click, feld, taste, text, Qt::KeypadModifier);
            QTest::keyClick(feld, Qt::Key_5, Qt::KeypadModifier);
            // Both the keypad comma and the keypad point become '.', giving 2.5 in angle fields as
            // well as in side fields.
            EXPECT_EQ(feld->text(), "2.5") << int(f) << text;
            feld->setText(QString());
        }
    }
    // The main keyboard's comma stays swallowed in a side field.
    w->TextFieldSeiteA->setFocus();
    QTest::keyClicks(w->TextFieldSeiteA, "2,5");
    EXPECT_EQ(w->TextFieldSeiteA->text(), "25");
    EXPECT_EQ(w->rechnungen(), 0);
}

TEST_F(EingabeFenster, ReturnMovesAlongTheCycleAndCalculatesOnce)
{
    for (const Feld f : AlleFelder) {
        TextField* von = w->feld(f);
        von->setFocus();
        ASSERT_TRUE(von->hasFocus());
        const QString vorher = von->text();
        const int rechnungen = w->rechnungen();
        QTest::keyClick(von, Qt::Key_Return);
        // Return moves focus to the field NächstesFeld names, runs exactly one calculation and
        // leaves the text unchanged.
        EXPECT_TRUE(w->feld(NächstesFeld(f))->hasFocus()) << int(f);
        EXPECT_EQ(w->rechnungen(), rechnungen + 1) << int(f);
        EXPECT_EQ(von->text(), vorher);
    }
    // All six runs used the general solver, since right-angled mode is off.
    EXPECT_EQ(w->allgemein, 6);
}

TEST_F(EingabeFenster, RightAngledModeFromGonAndBack)
{
    w->PopupMenuWinkelGamma->setCurrentIndex(0);
    // Gamma's unit is Gon before the box is ticked, so the test can see the box switch it to Grad.
    ASSERT_EQ(w->PopupMenuWinkelGamma->currentText(), QString("Gon"));
    setze({"3", "4", "5", "30", "60", "90"});
    w->allgemein = 0;

    // Ticking writes 90 into gamma, locks gamma and its unit, empties the other five fields and
    // the report area, and runs no solver.
    w->CheckBoxRechtwinklig->setChecked(true);
    EXPECT_EQ(w->TextFieldWinkelGamma->text(), QString("90"));
    EXPECT_TRUE(w->TextFieldWinkelGamma->isReadOnly());
    EXPECT_EQ(w->PopupMenuWinkelGamma->currentText(), QString("Grad"));
    EXPECT_FALSE(w->PopupMenuWinkelGamma->isEnabled());
    for (const Feld f : {Feld::SeiteA, Feld::SeiteB, Feld::SeiteC, Feld::Alpha, Feld::Beta})
        EXPECT_EQ(w->feld(f)->text(), QString()) << int(f);
    EXPECT_EQ(w->TextArea1->toPlainText(), QString());
    EXPECT_EQ(w->rechnungen(), 0);

    // Two more values: gamma counts, the other three are disabled.
    setze({"3", "4", "", "", "", w->TextFieldWinkelGamma->text()});
    // Gamma's 90 counts as the third filled value, so side C, alpha and beta are disabled.
    EXPECT_EQ(aktiv(), (std::array<bool, 6>{true, true, false, false, false, true}));

    // Unticking empties every field, gamma included, and unlocks gamma and its unit, which stays
    // at Grad.
    w->CheckBoxRechtwinklig->setChecked(false);
    for (const Feld f : AlleFelder)
        EXPECT_EQ(w->feld(f)->text(), QString()) << int(f);
    EXPECT_FALSE(w->TextFieldWinkelGamma->isReadOnly());
    EXPECT_TRUE(w->PopupMenuWinkelGamma->isEnabled());
    EXPECT_EQ(w->PopupMenuWinkelGamma->currentText(), QString("Grad"));
    EXPECT_EQ(aktiv(), (std::array<bool, 6>{true, true, true, true, true, true}));
    EXPECT_EQ(w->rechnungen(), 0);
}

TEST_F(EingabeFenster, ClearingInRightAngledModeKeepsTheRightAngle)
{
    w->CheckBoxRechtwinklig->setChecked(true);
    setze({"3", "4", "", "", "", "90"});
    // Leeren empties the fields but writes gamma's 90 back; with only gamma filled, no field is
    // disabled.
    w->Leeren();
    EXPECT_EQ(w->TextFieldWinkelGamma->text(), QString("90"));
    EXPECT_EQ(w->TextFieldSeiteA->text(), QString());
    EXPECT_EQ(aktiv(), (std::array<bool, 6>{true, true, true, true, true, true}));
}

TEST_F(EingabeFenster, KeysInTheLockedGammaKeepTheRightAngle)
{
    w->CheckBoxRechtwinklig->setChecked(true);
    TextField* gamma = w->TextFieldWinkelGamma;
    gamma->setFocus();
    ASSERT_TRUE(gamma->hasFocus());
    // The space would append a degree sign; the enabling writes the right
    // angle back at once.
    QTest::keyClicks(gamma, " 5.");
    QTest::keyClick(gamma, Qt::Key_Backspace);
    EXPECT_EQ(gamma->text(), QString("90"));
    EXPECT_EQ(w->rechnungen(), 0);
}

TEST_F(EingabeFenster, RightAngleFollowsGammasUnitOnEveryChange)
{
    // A gamma unit other than "Grad" can only stand when set before the box
    // is ticked and the popup then changed by code; the routine still writes
    // the right angle in the unit shown.
    w->CheckBoxRechtwinklig->setChecked(true);
    {
        // The blocker keeps the popup's change signal from reaching its handlers, so the unit
        // changes without the angle field being touched.
        const QSignalBlocker still(w->PopupMenuWinkelGamma);
        w->PopupMenuWinkelGamma->setCurrentIndex(w->PopupMenuWinkelGamma->findText("NATO Mil"));
    }
    // Any field change reruns the routine, which writes the right angle in the unit shown: 1600
    // for "NATO Mil".
    w->TextFieldSeiteA->setText("3");
    EXPECT_EQ(w->TextFieldWinkelGamma->text(), QString("1600"));
}

TEST_F(EingabeFenster, UnitChangeEmptiesItsAngleAndRecalculates)
{
    setze({"3", "4", "", "30", "", "70"});
    w->allgemein = 0;
    // Changing alpha's unit empties only alpha and runs the general solver once; gamma's 70 stays.
    w->PopupMenuWinkelAlpha->setCurrentIndex(w->PopupMenuWinkelAlpha->findText("Gon"));
    EXPECT_EQ(w->TextFieldWinkelAlpha->text(), QString());
    EXPECT_EQ(w->TextFieldWinkelGamma->text(), QString("70"));
    EXPECT_EQ(w->allgemein, 1);

    // An empty angle still recalculates.
    w->PopupMenuWinkelBeta->setCurrentIndex(w->PopupMenuWinkelBeta->findText("Radiant"));
    EXPECT_EQ(w->allgemein, 2);
}

TEST_F(EingabeFenster, ThreeFilledFieldsDisableTheOthers)
{
    setze({"3", "4", "5", "", "", ""});
    // Three sides fill the three value slots, so all three angles are disabled.
    EXPECT_EQ(aktiv(), (std::array<bool, 6>{true, true, true, false, false, false}));
    w->TextFieldSeiteC->setText("");
    EXPECT_EQ(aktiv(), (std::array<bool, 6>{true, true, true, true, true, true}));
    w->TextFieldWinkelAlpha->setText("30");
    // Sides A and B with alpha make three values, so side C, beta and gamma are disabled.
    EXPECT_EQ(aktiv(), (std::array<bool, 6>{true, true, false, true, false, false}));
    // Passing true enables every field, whatever is filled.
    w->ÜberprüfeUndDeaktiviereLeereFelder(true);
    EXPECT_EQ(aktiv(), (std::array<bool, 6>{true, true, true, true, true, true}));
}

TEST_F(EingabeFenster, OneSolverPerCalculationAndNoNestedRun)
{
    w->Berechne();
    EXPECT_EQ(w->allgemein, 1);
    EXPECT_EQ(w->rechtwinklig, 0);
    // With the box ticked, Berechne calls only the right-angled solver.
    w->CheckBoxRechtwinklig->setChecked(true);
    w->Berechne();
    EXPECT_EQ(w->allgemein, 1);
    EXPECT_EQ(w->rechtwinklig, 1);

    w->verschachteln = true;
    // The Berechne made inside the solver starts no second run, so the count rises by one, not
    // two.
    w->Berechne();
    EXPECT_EQ(w->rechtwinklig, 2);
    // The calculation after a nested request runs normally again.
    w->Berechne();
    EXPECT_EQ(w->rechtwinklig, 3);
}

} // namespace
