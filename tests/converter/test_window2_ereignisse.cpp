#include "converter/window2.h"
#include "main_window/window1_test_fenster.h"
#include "test_support.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A converter window whose conversion report only records its calls; it can
// write the output and the description first and then fail.
class ProtokollFenster : public Window2 {
public:
    struct Aufruf {
        QString eingabe;
        QString einheitEin;
        QString einheitAus;
        TextSink* bereich;
    };
    QList<Aufruf> aufrufe;
    bool schreibt = false;
    bool scheitert = false;

    void BerechneUndZeige(const QString& eingabe, const QString& einheitEin, const QString& einheitAus,
                          TextSink& ausgabeBereich) override
    {
        aufrufe.append({eingabe, einheitEin, einheitAus, &ausgabeBereich});
        if (schreibt) {
            Anzeige().setAusgabe("0g50c");
            Anzeige().setBeschreibung("Grad");
            ausgabeBereich.setText("Bericht");
        }
        if (scheitert)
            throw std::runtime_error("kaputt");
    }

    QStringList eingaben() const
    {
        QStringList texte;
        for (const Aufruf& a : aufrufe)
            texte << a.eingabe;
        return texte;
    }
};

const QString GonNeu = "Gon, Neuminute, Neusekunde";
const QString Gms = "Grad, Minute, Sekunde";
const QString Bitte = QString::fromUtf8("Fehler: Bitte wählen Sie eine Eingabe- und Ausgabeeinheit aus.");
const QString Verarbeitung = "Fehler bei der Verarbeitung der Eingaben.";

TEST(Window2Events, EachTypedChangeRunsOneConversionOfTheWholeText)
{
    ProtokollFenster w;
    w.show();
    EXPECT_TRUE(w.aufrufe.isEmpty()); // opening converts nothing
    QTest::keyClicks(w.TextFieldEingabe(), "45");
    ASSERT_EQ(w.aufrufe.size(), 2);
    EXPECT_EQ(w.eingaben(), (QStringList{"4", "45"}));
    EXPECT_EQ(w.aufrufe[1].einheitEin, "Grad");
    EXPECT_EQ(w.aufrufe[1].einheitAus, GonNeu);
    // The report area handed over is the one the report writes to.
    EXPECT_EQ(w.aufrufe[1].bereich, &w.Anzeige().TextAreaAusgabe());

    QTest::keyClick(w.TextFieldEingabe(), Qt::Key_Backspace);
    EXPECT_EQ(w.eingaben().last(), "4");
    // Return in a simple unit converts nothing more; the text is unchanged.
    QTest::keyClick(w.TextFieldEingabe(), Qt::Key_Return);
    EXPECT_EQ(w.aufrufe.size(), 3);
    // Letters, point, minus and blanks reach the field in a simple unit.
    QTest::keyClicks(w.TextFieldEingabe(), ".-a ");
    EXPECT_EQ(w.eingaben().last(), "4.-a ");
}

TEST(Window2Events, EachUnitChoiceRunsOneConversionEvenOnEmptyText)
{
    ProtokollFenster w;
    w.PopupMenuAusgabe()->setCurrentIndex(2);
    ASSERT_EQ(w.aufrufe.size(), 1);
    EXPECT_EQ(w.aufrufe[0].eingabe, "");
    EXPECT_EQ(w.aufrufe[0].einheitEin, "Grad");
    EXPECT_EQ(w.aufrufe[0].einheitAus, "Radiant");
    w.PopupMenuEingabe()->setCurrentIndex(6);
    ASSERT_EQ(w.aufrufe.size(), 2);
    EXPECT_EQ(w.aufrufe[1].einheitEin, QString::fromUtf8("NATO Mil (Artillerie \u2030)"));
    EXPECT_EQ(w.aufrufe[1].einheitAus, "Radiant");
    // Blanks around the angle text reach the conversion as typed.
    w.TextFieldEingabe()->setText("  12 ");
    EXPECT_EQ(w.aufrufe.last().eingabe, "  12 ");
}

TEST(Window2Events, MissingUnitGivesItsMessageAndNoConversion)
{
    ProtokollFenster w;
    w.schreibt = true;
    w.TextFieldEingabe()->setText("45");
    ASSERT_EQ(w.aufrufe.size(), 1);
    ASSERT_EQ(w.TextFieldAusgabe()->text(), "0g50c");

    // No row chosen in the input popup.
    w.Anzeige().setBeschreibung("vorher");
    w.PopupMenuEingabe()->setCurrentIndex(-1);
    EXPECT_EQ(w.TextAreaAusgabe()->toPlainText(), Bitte);
    // An output unit of blanks only, whatever the angle text.
    w.PopupMenuEingabe()->setCurrentIndex(1);
    ASSERT_EQ(w.aufrufe.size(), 2);
    w.Anzeige().setBeschreibung("vorher");
    w.PopupMenuAusgabe()->setItemText(w.PopupMenuAusgabe()->currentIndex(), " \t ");
    w.TextFieldEingabe()->setText("");
    EXPECT_EQ(w.TextAreaAusgabe()->toPlainText(), Bitte);
    EXPECT_EQ(w.aufrufe.size(), 2);
    EXPECT_EQ(w.TextFieldAusgabe()->text(), "0g50c");
    EXPECT_EQ(w.Label1()->text(), "vorher");
}

TEST(Window2Events, FailingConversionGivesTheFixedMessageAndUndoesNothing)
{
    ProtokollFenster w;
    w.schreibt = true;
    w.scheitert = true;
    w.TextFieldEingabe()->setText("45");
    EXPECT_EQ(w.TextAreaAusgabe()->toPlainText(), Verarbeitung);
    EXPECT_EQ(w.TextFieldAusgabe()->text(), "0g50c");
    EXPECT_EQ(w.Label1()->text(), "Grad");
    EXPECT_EQ(w.TextFieldEingabe()->text(), "45");
}

TEST(Window2Events, MissingControlIsCaughtAsAFailure)
{
    struct OhneEingabefeld : ProtokollFenster {
        bool fehlt = false;
        TextField* TextFieldEingabe() override { return fehlt ? nullptr : Window2::TextFieldEingabe(); }
    } w;
    w.fehlt = true;
    w.Berechne();
    EXPECT_EQ(w.TextAreaAusgabe()->toPlainText(), Verarbeitung);
    EXPECT_TRUE(w.aufrufe.isEmpty());
}

TEST(Window2Events, CompoundTypingThroughTheFieldConvertsEachChange)
{
    ProtokollFenster w;
    w.PopupMenuEingabe()->setCurrentIndex(9);
    ASSERT_EQ(w.PopupMenuEingabe()->currentText(), Gms);
    w.aufrufe.clear();
    TextField* feld = w.TextFieldEingabe();
    QTest::keyClicks(feld, "12 34");
    EXPECT_EQ(w.eingaben(), (QStringList{"1", "12", QString::fromUtf8("12°"), QString::fromUtf8("12°3"),
                                         QString::fromUtf8("12°34")}));
    QTest::keyClicks(feld, "567");
    EXPECT_EQ(feld->text(), QString::fromUtf8("12°34'67"));
    EXPECT_EQ(feld->cursorPosition(), feld->text().size());
    QTest::keyClick(feld, Qt::Key_Space);
    QTest::keyClicks(feld, QString::fromUtf8("9a°.-"));
    EXPECT_EQ(feld->text(), QString::fromUtf8("12°34'67\""));
    const qsizetype nachTippen = w.aufrufe.size();
    EXPECT_EQ(nachTippen, 9);

    // Return converts again and inserts nothing; Enter as well.
    QTest::keyClick(feld, Qt::Key_Return);
    QTest::keyClick(feld, Qt::Key_Enter);
    EXPECT_EQ(w.aufrufe.size(), nachTippen + 2);
    EXPECT_EQ(w.aufrufe.last().eingabe, QString::fromUtf8("12°34'67\""));
    EXPECT_EQ(w.aufrufe.last().einheitEin, Gms);

    // A space with the caret elsewhere only moves it to the end.
    feld->setCursorPosition(2);
    QTest::keyClick(feld, Qt::Key_Space);
    EXPECT_EQ(feld->cursorPosition(), feld->text().size());
    // Backspace deletes as usual; navigation keys keep their meaning.
    QTest::keyClick(feld, Qt::Key_Backspace);
    EXPECT_EQ(feld->text(), QString::fromUtf8("12°34'67"));
    QTest::keyClick(feld, Qt::Key_Home);
    EXPECT_EQ(feld->cursorPosition(), 0);

    // Gon: the seconds mark is "cc".
    w.PopupMenuEingabe()->setCurrentIndex(8);
    feld->clear();
    QTest::keyClicks(feld, "150 25 1 ");
    EXPECT_EQ(feld->text(), "150g25c1cc");
}

TEST(Window2Events, ChordsAndComposedTextGoThroughTheTypingAid)
{
    ProtokollFenster w;
    w.PopupMenuEingabe()->setCurrentIndex(9);
    ASSERT_EQ(w.PopupMenuEingabe()->currentText(), Gms);
    TextField* feld = w.TextFieldEingabe();
    const QString voll = QString::fromUtf8("12°34'56\"");
    feld->setText(voll);
    // AltGr+Q as some systems send it, Meta+5, a zero-width space.
    QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_Q, "@", Qt::ControlModifier | Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_5, "5", Qt::MetaModifier);
    QTest::sendKeyEvent(QTest::Click, feld, Qt::Key(0x200B), QString(QChar(0x200B)), Qt::NoModifier);
    // A dead key's or compose's result, and digits, through the input method.
    for (const QString& commit : {QString::fromUtf8("é"), QString("5")}) {
        QInputMethodEvent e;
        e.setCommitString(commit);
        QApplication::sendEvent(feld, &e);
    }
    EXPECT_EQ(feld->text(), voll);
}

TEST(Window2Events, KeypadDecimalKeyEntersAPoint)
{
    ProtokollFenster w;
    ASSERT_EQ(w.PopupMenuEingabe()->currentText(), "Grad");
    TextField* feld = w.TextFieldEingabe();
    // A German keypad's decimal key sends a comma.
    QTest::keyClick(feld, Qt::Key_2, Qt::KeypadModifier);
    QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_Comma, ",", Qt::KeypadModifier);
    QTest::keyClick(feld, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(feld->text(), "2.5");
    EXPECT_EQ(w.eingaben().last(), "2.5");
    // The comma of the main keyboard stays a comma in a simple unit.
    QTest::keyClick(feld, Qt::Key_Comma);
    EXPECT_EQ(feld->text(), "2.5,");
}

// Through the real conversion entry: the report's view of the window
// reaches its controls and the main window's decimal places.
TEST(Window2Events, ReportWritesThroughTheWindowsControls)
{
    ZählendesFenster haupt;
    haupt.Dezimalstellen = 7;
    Window2 w;
    UmrechnerAnzeige& anzeige = w.Anzeige();
    EXPECT_EQ(anzeige.dezimalstellen(), 4);
    w.DezimalstellenQuelle = [&haupt] { return haupt.Dezimalstellen; };
    anzeige.setAusgabe("1'234'567.1234567");
    EXPECT_EQ(w.TextFieldAusgabe()->text(), "1'234'567.1234567");
    EXPECT_EQ(w.TextFieldAusgabe()->cursorPosition(), 0);
    anzeige.setBeschreibung("Grad: 360 Grad sind eine Umdrehung.");
    EXPECT_EQ(w.Label1()->text(), "Grad: 360 Grad sind eine Umdrehung.");
    anzeige.TextAreaAusgabe().setText("a");
    anzeige.TextAreaAusgabe().addText("\nb");
    EXPECT_EQ(w.TextAreaAusgabe()->toPlainText(), "a\nb");
    EXPECT_EQ(anzeige.dezimalstellen(), 7);
    haupt.Dezimalstellen = 0;
    EXPECT_EQ(anzeige.dezimalstellen(), 0);
    w.Pi = 3;
    EXPECT_EQ(anzeige.pi(), 3);
}

} // namespace
