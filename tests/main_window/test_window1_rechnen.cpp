// The running main window with its real solvers and cross-check: what a user
// sees after the launch and after typing a triangle.
#include "main_window/window1_test_fenster.h"
#include "core/textnum.h"
#include "main_window/eingabe_logik.h"
#include "test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Window1Rechnen : public OffenesWindow1 {
protected:
    // Types into a field as a user does and leaves it with Return.
    void tippe(TextField* feld, const QString& text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
    }

    QString rechenweg() const { return w->TextArea1->toPlainText(); }
};

TEST_F(Window1Rechnen, LaunchSolvesTheStoredExample)
{
    EXPECT_TRUE(rechenweg().startsWith("Gegeben:\n  • Seite a = 3\n"));
    EXPECT_TRUE(rechenweg().endsWith(
        "  • Winkel Beta = 180 - (α + γ) = 180 - (36.8699 + 90) = 53.1301 Grad\n"))
        << rechenweg().toStdString();
    EXPECT_EQ(w->TextFieldWinkelAlpha->text(), "36.8698976458416");
    EXPECT_NEAR(Val(w->TextFieldWinkelBeta->text()), 53.130102354156, 1e-9);
    EXPECT_NEAR(Val(w->TextFieldWinkelGamma->text()), 90, 1e-9);
}

TEST_F(Window1Rechnen, ReturnRecalculatesWithTheTypedValues)
{
    w->Leeren();
    tippe(w->TextFieldSeiteA, "7");
    tippe(w->TextFieldSeiteB, "3");
    tippe(w->TextFieldSeiteC, "5");
    EXPECT_NEAR(Val(w->TextFieldWinkelAlpha->text()), 120.0, 1e-9) << rechenweg().toStdString();
    EXPECT_TRUE(rechenweg().startsWith("Gegeben:\n  • Seite a = 7\n"));
    for (const Feld f : AlleFelder)
        EXPECT_TRUE(w->feld(f)->isEnabled());
}

TEST_F(Window1Rechnen, ReturnFocusesTheNextFieldThatTheCalculationEnables)
{
    // Typed as a user does: side a, Ctrl+E, 3 Return 4 Return 6 Return, 1.
    Anwendung();
    TextField* a = w->TextFieldSeiteA;
    a->setFocus();
    QTest::keyClick(a, Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(w->TextFieldSeiteC->text(), "");
    for (const char* wert : {"3", "4", "6"}) {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClicks(fokus, wert);
        QTest::keyClick(fokus, Qt::Key_Return);
    }
    ASSERT_EQ(QApplication::focusWidget(), w->TextFieldWinkelAlpha);
    const QString alpha = w->TextFieldWinkelAlpha->text();
    QTest::keyClicks(QApplication::focusWidget(), "1");
    EXPECT_EQ(w->TextFieldSeiteC->text(), "6");
    EXPECT_EQ(w->TextFieldWinkelAlpha->text(), alpha + "1");

    // A fourth value leaves the empty gamma enabled: the focus moves there
    // before the calculation writes it, and the caret ends as above.
    w->Leeren();
    for (const auto& [f, text] :
         {std::pair{Feld::SeiteA, "3"}, {Feld::SeiteB, "4"}, {Feld::SeiteC, "5"}, {Feld::Beta, "53.13"}})
        w->feld(f)->setText(text);
    TextField* beta = w->TextFieldWinkelBeta;
    TextField* gamma = w->TextFieldWinkelGamma;
    beta->setFocus();
    ASSERT_TRUE(gamma->isEnabled());
    QTest::keyClick(beta, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), gamma);
    ASSERT_FALSE(gamma->text().isEmpty());
    EXPECT_EQ(gamma->cursorPosition(), gamma->text().size());

    // Every field of both chains: the third value typed there, the next
    // field empty and disabled until the calculation fills it.
    struct Fall {
        Feld feld;
        QString text;
        std::array<const char*, 6> vorher; // a, b, c, alpha, beta, gamma
    };
    const Fall fälle[] = {
        {Feld::SeiteA, "3", {"", "", "5", "", "", "90"}},
        {Feld::SeiteB, "4", {"3", "", "", "", "", "90"}},
        {Feld::SeiteC, "5", {"3", "4", "", "", "", ""}},
        {Feld::Alpha, "36.87", {"", "4", "5", "", "", ""}},
        {Feld::Beta, "53.13", {"3", "", "5", "", "", ""}},
        {Feld::Gamma, "90", {"", "4", "5", "", "", ""}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(int(fall.feld));
        w->Leeren();
        for (const Feld f : AlleFelder)
            w->feld(f)->setText(QString::fromUtf8(fall.vorher[std::size_t(f)]));
        TextField* von = w->feld(fall.feld);
        TextField* nächstes = w->feld(NächstesFeld(fall.feld));
        von->setFocus();
        QTest::keyClicks(von, fall.text);
        ASSERT_FALSE(nächstes->isEnabled());
        QTest::keyClick(von, Qt::Key_Return);
        EXPECT_TRUE(nächstes->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), nächstes);
        EXPECT_EQ(nächstes->cursorPosition(), nächstes->text().size());
    }
}

// The value the program writes for beta of the 3-4-5 triangle.
const char* const Beta345 = "53.130102354156";

// A calculation that moves the focus elsewhere, as a dialog it opened would.
class FokusWegFenster : public Window1 {
public:
    QWidget* fokusNach = nullptr;
    void Berechne() override
    {
        Window1::Berechne();
        if (fokusNach)
            fokusNach->setFocus();
    }
};

TEST_F(Window1Rechnen, ReturnLeavesTheFocusWhereTheCalculationMovedIt)
{
    auto fenster = std::make_unique<FokusWegFenster>();
    FokusWegFenster* f = fenster.get();
    w = std::move(fenster);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));

    // Side c typed as the third value (alpha disabled until the calculation
    // enables it) and as the fifth (alpha enabled throughout).
    for (const bool fünfter : {false, true}) {
        SCOPED_TRACE(fünfter);
        w->Leeren();
        w->TextFieldSeiteA->setText("3");
        w->TextFieldSeiteB->setText("4");
        if (fünfter) {
            w->TextFieldWinkelBeta->setText(Beta345);
            w->TextFieldWinkelGamma->setText("90");
        }
        TextField* c = w->TextFieldSeiteC;
        c->setFocus();
        QTest::keyClicks(c, "5");
        ASSERT_EQ(w->TextFieldWinkelAlpha->isEnabled(), fünfter);
        f->fokusNach = w->TextArea1;
        QTest::keyClick(c, Qt::Key_Return);
        f->fokusNach = nullptr;
        EXPECT_TRUE(w->TextFieldWinkelAlpha->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), w->TextArea1);
    }
}

TEST_F(Window1Rechnen, KeypadDecimalsAndPastedCommas)
{
    w->Leeren();
    // Side a typed on a German keypad: 2, its decimal key (a comma), 5.
    TextField* a = w->TextFieldSeiteA;
    a->setFocus();
    QTest::keyClick(a, Qt::Key_2, Qt::KeypadModifier);
    QTest::sendKeyEvent(QTest::Click, a, Qt::Key_Comma, ",", Qt::KeypadModifier);
    QTest::keyClick(a, Qt::Key_5, Qt::KeypadModifier);
    QTest::keyClick(a, Qt::Key_Return);
    tippe(w->TextFieldSeiteB, "2");
    tippe(w->TextFieldSeiteC, "2");
    EXPECT_TRUE(rechenweg().startsWith("Gegeben:\n  • Seite a = 2.5\n")) << rechenweg().toStdString();

    // A pasted comma is not filtered, and the number ends there.
    w->Leeren();
    tippe(w->TextFieldSeiteB, "5");
    tippe(w->TextFieldSeiteC, "4");
    a->setFocus();
    QApplication::clipboard()->setText("3,5");
    QTest::keyClick(a, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(a->text(), "3,5");
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_NEAR(Val(w->TextFieldWinkelAlpha->text()), 36.8698976458416, 1e-9) << rechenweg().toStdString();
}

TEST_F(Window1Rechnen, RightAngledModeCompletesTwoLegs)
{
    w->CheckBoxRechtwinklig->setChecked(true);
    tippe(w->TextFieldSeiteA, "3");
    tippe(w->TextFieldSeiteB, "4");
    EXPECT_TRUE(rechenweg().endsWith("  • Hypotenuse, Seite c = a / Sin(α) = 5\n"))
        << rechenweg().toStdString();
    EXPECT_EQ(w->TextFieldSeiteC->text(), "5");
    EXPECT_EQ(w->TextFieldWinkelGamma->text(), "90");
    EXPECT_FALSE(w->TextFieldWinkelGamma->isEnabled() && !w->TextFieldWinkelGamma->isReadOnly());
}

TEST_F(Window1Rechnen, InvalidSidesShowTheirMessage)
{
    w->Leeren();
    tippe(w->TextFieldSeiteA, "1");
    tippe(w->TextFieldSeiteB, "2");
    tippe(w->TextFieldSeiteC, "5");
    EXPECT_TRUE(rechenweg().startsWith("Die Seitenlängen definieren kein gültiges Dreieck."))
        << rechenweg().toStdString();
}

} // namespace
