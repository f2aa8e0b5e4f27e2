// The running main window with its real solvers and cross-check: what a user
// sees after the launch and after typing a triangle.
#include "main_window/window1_test_fenster.h"
#include "core/textnum.h"
#include "main_window/eingabe_logik.h"
#include "test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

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

// What the calculation did to the field that Return moves the focus to.
enum class Ausgang { Aktiviert, NeuGeschrieben, Unberührt, Fehlgeschlagen };

void PrintTo(Ausgang a, std::ostream* os)
{
    static const char* const namen[] = {"aktiviert", "neu geschrieben", "unberührt", "fehlgeschlagen"};
    *os << namen[int(a)];
}

// The values the program writes for the 3-4-5 triangle.
const char* const Alpha345 = "36.8698976458416";
const char* const Beta345 = "53.130102354156";

TEST_F(Window1Rechnen, ReturnLeavesTheCaretAfterTheLastCharacterOfTheNextField)
{
    // Every field of both chains with each thing the calculation can do to
    // the next field. Right-angled gamma holds its right angle throughout: it
    // is never disabled, its text never changes, and it takes no typing.
    struct Fall {
        bool rechtwinklig;
        Feld feld;
        std::array<const char*, 6> vorher; // a, b, c, alpha, beta, gamma
        bool gerechnet;                    // the values above calculated before typing
        const char* getippt;               // replaces the field's text; null: Return alone
        Ausgang ausgang;
    };
    using enum Feld;
    using enum Ausgang;
    const char* const A = Alpha345;
    const char* const B = Beta345;
    const Fall fälle[] = {
        // The third value typed, the next field empty and disabled until
        // the calculation fills it.
        {false, SeiteA, {"", "", "5", "", "", "90"}, false, "3", Aktiviert},
        {false, SeiteB, {"3", "", "", "", "", "90"}, false, "4", Aktiviert},
        {false, SeiteC, {"3", "4", "", "", "", ""}, false, "5", Aktiviert},
        {false, Alpha, {"", "4", "5", "", "", ""}, false, "36.87", Aktiviert},
        {false, Beta, {"3", "", "5", "", "", ""}, false, "53.13", Aktiviert},
        {false, Gamma, {"", "4", "5", "", "", ""}, false, "90", Aktiviert},
        {true, SeiteA, {"", "", "5", "", "", "90"}, false, "3", Aktiviert},
        {true, SeiteB, {"3", "", "", "", "", "90"}, false, "4", Aktiviert},
        {true, SeiteC, {"3", "", "", "", "", "90"}, false, "5", Aktiviert},
        {true, Alpha, {"", "", "5", "", "", "90"}, false, "36.87", Aktiviert},
        {true, Gamma, {"", "4", "", "36.87", "", "90"}, false, nullptr, Aktiviert},
        // Enough values that the empty next field stays enabled: it takes
        // the focus before the calculation writes it.
        {false, SeiteA, {"", "", "5", A, B, "90"}, false, "3", NeuGeschrieben},
        {false, SeiteB, {"3", "", "", A, B, "90"}, false, "4", NeuGeschrieben},
        {false, SeiteC, {"3", "4", "", "", B, "90"}, false, "5", NeuGeschrieben},
        {false, Alpha, {"3", "4", "5", "", "", "90"}, false, A, NeuGeschrieben},
        {false, Beta, {"3", "4", "5", A, "", ""}, false, B, NeuGeschrieben},
        {false, Gamma, {"", "4", "5", A, B, ""}, false, "90", NeuGeschrieben},
        {true, SeiteA, {"", "", "5", A, B, "90"}, false, "3", NeuGeschrieben},
        {true, SeiteB, {"3", "", "", A, B, "90"}, false, "4", NeuGeschrieben},
        {true, SeiteC, {"3", "4", "", "", B, "90"}, false, "5", NeuGeschrieben},
        {true, Alpha, {"3", "4", "5", "", "", "90"}, false, A, NeuGeschrieben},
        {true, Gamma, {"", "4", "5", A, B, "90"}, false, nullptr, NeuGeschrieben},
        // Return again on a calculated triangle: nothing to calculate.
        {false, SeiteA, {"3", "4", "5", "", "", ""}, true, nullptr, Unberührt},
        {false, SeiteB, {"3", "4", "5", "", "", ""}, true, nullptr, Unberührt},
        {false, SeiteC, {"3", "4", "5", "", "", ""}, true, nullptr, Unberührt},
        {false, Alpha, {"3", "4", "5", "", "", ""}, true, nullptr, Unberührt},
        {false, Beta, {"3", "4", "5", "", "", ""}, true, nullptr, Unberührt},
        {false, Gamma, {"3", "4", "5", "", "", ""}, true, nullptr, Unberührt},
        {true, SeiteA, {"3", "4", "", "", "", "90"}, true, nullptr, Unberührt},
        {true, SeiteB, {"3", "4", "", "", "", "90"}, true, nullptr, Unberührt},
        {true, SeiteC, {"3", "4", "", "", "", "90"}, true, nullptr, Unberührt},
        {true, Alpha, {"3", "4", "", "", "", "90"}, true, nullptr, Unberührt},
        {true, Beta, {"3", "4", "", "", "", "90"}, true, nullptr, Unberührt},
        {true, Gamma, {"3", "4", "", "", "", "90"}, true, nullptr, Unberührt},
        // A value that breaks the calculated triangle.
        {false, SeiteA, {"3", "4", "5", "", "", ""}, true, "10", Fehlgeschlagen},
        {false, SeiteB, {"3", "4", "5", "", "", ""}, true, "10", Fehlgeschlagen},
        {false, SeiteC, {"3", "4", "5", "", "", ""}, true, "10", Fehlgeschlagen},
        {false, Alpha, {"3", "4", "5", "", "", ""}, true, "100", Fehlgeschlagen},
        {false, Beta, {"3", "4", "5", "", "", ""}, true, "100", Fehlgeschlagen},
        {false, Gamma, {"3", "4", "5", "", "", ""}, true, "100", Fehlgeschlagen},
        {true, SeiteA, {"3", "4", "", "", "", "90"}, true, "4", Fehlgeschlagen},
        {true, SeiteB, {"3", "4", "", "", "", "90"}, true, "5", Fehlgeschlagen},
        {true, SeiteC, {"3", "4", "", "", "", "90"}, true, "4", Fehlgeschlagen},
        {true, Alpha, {"3", "4", "", "", "", "90"}, true, "100", Fehlgeschlagen},
        {true, Beta, {"3", "4", "", "", "", "90"}, true, "100", Fehlgeschlagen},
        {true, Gamma, {"4", "4", "5", "", "", "90"}, false, nullptr, Fehlgeschlagen},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(testing::Message() << (fall.rechtwinklig ? "rechtwinklig" : "allgemein")
                                        << ", Feld " << int(fall.feld) << ", "
                                        << testing::PrintToString(fall.ausgang));
        w->CheckBoxRechtwinklig->setChecked(fall.rechtwinklig);
        w->Leeren();
        for (const Feld f : AlleFelder)
            w->feld(f)->setText(QString::fromUtf8(fall.vorher[std::size_t(f)]));
        TextField* von = w->feld(fall.feld);
        TextField* nächstes = w->feld(NächstesFeld(fall.feld));
        if (fall.gerechnet)
            w->Berechne();
        von->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), von);
        if (fall.getippt) {
            von->selectAll();
            QTest::keyClick(von, Qt::Key_Backspace);
            QTest::keyClicks(von, fall.getippt);
        }
        // The caret where a result written into the unfocused field leaves it.
        nächstes->setCursorPosition(0);
        const bool warAktiv = nächstes->isEnabled();
        const QString textVorher = nächstes->text();

        QTest::keyClick(von, Qt::Key_Return);

        const bool fehlgeschlagen = !rechenweg().isEmpty() && !rechenweg().startsWith("Gegeben:");
        const Ausgang ausgang = !warAktiv                        ? Aktiviert
                                : fehlgeschlagen                 ? Fehlgeschlagen
                                : nächstes->text() != textVorher ? NeuGeschrieben
                                                                 : Unberührt;
        EXPECT_EQ(ausgang, fall.ausgang) << rechenweg().toStdString();
        ASSERT_EQ(QApplication::focusWidget(), nächstes);
        EXPECT_EQ(nächstes->cursorPosition(), nächstes->text().size());
        EXPECT_FALSE(nächstes->hasSelectedText());
        const QString text = nächstes->text();
        QTest::keyClicks(nächstes, "1");
        EXPECT_EQ(nächstes->text(), nächstes->isReadOnly() ? text : text + "1");
    }
}

TEST_F(Window1Rechnen, TypedSequencesAppendInTheFieldThatReturnMovesTo)
{
    // Typed as a user does from side a: Ctrl+E, then keys into whatever field
    // holds the focus. Return is "\r".
    Anwendung();
    auto tasten = [](const char* folge) {
        for (const char* t = folge; *t; ++t) {
            QWidget* fokus = QApplication::focusWidget();
            if (*t == '\r')
                QTest::keyClick(fokus, Qt::Key_Return);
            else
                QTest::keyClicks(fokus, QString(QChar(*t)));
        }
    };
    auto leere = [this] {
        TextField* a = w->TextFieldSeiteA;
        a->setFocus();
        QTest::keyClick(a, Qt::Key_E, Qt::ControlModifier);
        ASSERT_EQ(w->TextFieldSeiteC->text(), "");
    };

    // Alpha is enabled by the calculation: the focus goes there.
    leere();
    tasten("3\r4\r6\r");
    ASSERT_EQ(QApplication::focusWidget(), w->TextFieldWinkelAlpha);
    QString alpha = w->TextFieldWinkelAlpha->text();
    tasten("1");
    EXPECT_EQ(w->TextFieldSeiteC->text(), "6");
    EXPECT_EQ(w->TextFieldWinkelAlpha->text(), alpha + "1");

    // Return on the solved triangle leaves beta as calculated: the 1 goes
    // after its last digit, and the next Return puts gamma's caret there too.
    leere();
    tasten("3\r4\r5\r");
    ASSERT_EQ(QApplication::focusWidget(), w->TextFieldWinkelAlpha);
    const QString beta = w->TextFieldWinkelBeta->text();
    ASSERT_TRUE(beta.startsWith("53.13")) << beta.toStdString();
    tasten("\r1");
    ASSERT_EQ(QApplication::focusWidget(), w->TextFieldWinkelBeta);
    EXPECT_EQ(w->TextFieldWinkelBeta->text(), beta + "1");
    tasten("\r");
    TextField* gamma = w->TextFieldWinkelGamma;
    ASSERT_EQ(QApplication::focusWidget(), gamma);
    ASSERT_FALSE(gamma->text().isEmpty());
    EXPECT_EQ(gamma->cursorPosition(), gamma->text().size());

    // Right-angled: two legs, then Return in the calculated hypotenuse.
    w->CheckBoxRechtwinklig->setChecked(true);
    leere();
    tasten("3\r4\r");
    ASSERT_EQ(QApplication::focusWidget(), w->TextFieldSeiteC);
    alpha = w->TextFieldWinkelAlpha->text();
    ASSERT_TRUE(alpha.startsWith("36.869")) << alpha.toStdString();
    tasten("\r7");
    ASSERT_EQ(QApplication::focusWidget(), w->TextFieldWinkelAlpha);
    EXPECT_EQ(w->TextFieldWinkelAlpha->text(), alpha + "7");
}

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
