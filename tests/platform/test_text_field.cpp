#include "platform/text_field.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTest>
#include <QTextCharFormat>
#include <gtest/gtest.h>

namespace {

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QString text;
    QString shown;  // what keyDown receives; empty: it is not asked
    QString passed; // what an empty field holds when keyDown lets the key pass
};

const QString Bs(QChar(8)), Cr(QChar(13));
const QString Zwsp(QChar(0x200B));
const QString Privat(QChar(0xE000));
const QString Doppelstrich0 = QString::fromUcs4(U"\U0001D7D8"); // a surrogate pair
const Qt::KeyboardModifiers AltGr = Qt::ControlModifier | Qt::AltModifier;
const Qt::KeyboardModifiers Ziffernblock = Qt::KeypadModifier;

const KeyCase KeyCases[] = {
    {Qt::Key_5, Qt::NoModifier, "5", "5", "5"},
    {Qt::Key_Period, Qt::NoModifier, ".", ".", "."},
    {Qt::Key_Comma, Qt::NoModifier, ",", ",", ","},
    {Qt::Key_Space, Qt::NoModifier, " ", " ", " "},
    {Qt::Key_A, Qt::ShiftModifier, "A", "A", "A"},
    {Qt::Key_degree, Qt::NoModifier, "°", "°", "°"},
    {Qt::Key_5, Ziffernblock, "5", "5", "5"},
    // Text that the line edit inserts whatever modifiers come with it.
    {Qt::Key_Q, AltGr, "@", "@", "@"},
    {Qt::Key_5, Qt::MetaModifier, "5", "5", "5"},
    {Qt::Key_V, Qt::MetaModifier, "v", "v", "v"},
    {Qt::Key_A, Qt::AltModifier, "a", "a", "a"},
    {Qt::Key_5, Qt::ControlModifier | Ziffernblock, "5", "5", "5"},
    {Qt::Key(0x200B), Qt::NoModifier, Zwsp, Zwsp, Zwsp},
    {Qt::Key(0x200B), Qt::ControlModifier, Zwsp, Zwsp, Zwsp},
    {Qt::Key_unknown, Qt::NoModifier, Privat, Privat, Privat},
    {Qt::Key_unknown, Qt::NoModifier, Doppelstrich0, Doppelstrich0, Doppelstrich0},
    {Qt::Key_unknown, Qt::NoModifier, Doppelstrich0.left(1), "", ""},
    // The keypad's decimal key is a point, whatever the layout puts on it.
    {Qt::Key_Comma, Ziffernblock, ",", ".", "."},
    {Qt::Key_Period, Ziffernblock, ".", ".", "."},
    {Qt::Key_Comma, Qt::ControlModifier | Ziffernblock, ",", ".", "."},
    // Backspace and Return, plain or shifted; the rest edits or moves.
    {Qt::Key_Backspace, Qt::NoModifier, Bs, Bs, ""},
    {Qt::Key_Backspace, Qt::ShiftModifier, Bs, Bs, ""},
    {Qt::Key_Backspace, Qt::ControlModifier, Bs, "", ""},
    {Qt::Key_Return, Qt::NoModifier, "\r", Cr, ""},
    {Qt::Key_Enter, Ziffernblock, "\r", Cr, ""},
    {Qt::Key_Return, Qt::ControlModifier, "\r", "", ""},
    {Qt::Key_Left, Qt::NoModifier, "", "", ""},
    {Qt::Key_Home, Qt::NoModifier, "", "", ""},
    {Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)), "", ""},
    {Qt::Key_Tab, Qt::NoModifier, "\t", "", ""},
    {Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)), "", ""},
    // Control and Control+Shift chords are commands, not text.
    {Qt::Key_C, Qt::ControlModifier, QString(QChar(3)), "", ""},
    {Qt::Key_R, Qt::ControlModifier, QString(QChar(18)), "", ""},
    {Qt::Key_M, Qt::ControlModifier, "m", "", ""},
    {Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier, "M", "", ""},
};

TEST(PlatformTextField, EveryKeyThatWouldInsertTextReachesTheHandler)
{
    for (const KeyCase& c : KeyCases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
        EXPECT_EQ(TextField::keyText(e), c.shown) << c.key << " " << c.mods;

        for (const bool verschlucken : {true, false}) {
            TextField field;
            QStringList seen;
            field.keyDown = [&](const QString& key) {
                seen << key;
                return verschlucken;
            };
            QTest::sendKeyEvent(QTest::Click, &field, c.key, c.text, c.mods);
            EXPECT_EQ(seen, c.shown.isEmpty() ? QStringList() : QStringList{c.shown})
                << c.key << " " << c.mods;
            // What the handler refuses never reaches the text.
            EXPECT_EQ(field.text(), verschlucken ? QString() : c.passed) << c.key << " " << c.mods;
        }
    }
}

TEST(PlatformTextField, HandlerSwallowsOrPassesKeys)
{
    TextField field;
    QStringList seen;
    field.keyDown = [&](const QString& key) {
        seen << key;
        return key != u"1" && key != QString(QChar(8)); // only "1" and Backspace pass
    };
    QTest::keyClicks(&field, "1x1");
    EXPECT_EQ(field.text(), "11");
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "1");
    QTest::keyClick(&field, Qt::Key_Return);
    // Navigation and editing keys keep their meaning without the handler.
    field.setText("123");
    field.setCursorPosition(3);
    QTest::keyClick(&field, Qt::Key_Home);
    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_EQ(field.text(), "23");
    EXPECT_EQ(seen, (QStringList{"1", "x", "1", QString(QChar(8)), QString(QChar(13))}));
}

void Übergib(TextField& field, const QString& preedit, const QString& commit,
             const QList<QInputMethodEvent::Attribute>& attribute = {})
{
    QInputMethodEvent e(preedit, attribute);
    e.setCommitString(commit);
    QApplication::sendEvent(&field, &e);
}

TEST(PlatformTextField, InputMethodCommitsGoThroughTheHandlerOneCharacterEach)
{
    TextField field;
    // Dead keys and compose need the input method, also after a spell of
    // being read-only.
    EXPECT_TRUE(field.testAttribute(Qt::WA_InputMethodEnabled));
    field.setReadOnly(true);
    field.setReadOnly(false);
    EXPECT_TRUE(field.testAttribute(Qt::WA_InputMethodEnabled));

    QStringList seen, vorher;
    field.keyDown = [&](const QString& key) {
        seen << key;
        vorher << field.text();
        return !(key.size() == 1 && key[0].isDigit());
    };
    // The preedit is the input method's: the handler sees only what is committed.
    Übergib(field, QString::fromUtf8("´"), "");
    EXPECT_TRUE(seen.isEmpty());
    Übergib(field, "", QString::fromUtf8("é"));
    EXPECT_EQ(field.text(), "");
    Übergib(field, QString::fromUtf8("¨"), QString::fromUtf8("1é2") + Doppelstrich0 + "3");
    EXPECT_EQ(field.text(), "123");
    EXPECT_EQ(seen, (QStringList{QString::fromUtf8("é"), "1", QString::fromUtf8("é"), "2", Doppelstrich0, "3"}));
    // Each character meets the text as the characters before it left it.
    EXPECT_EQ(vorher, (QStringList{"", "", "1", "1", "12", "12"}));

    // Without a handler the commit goes in whole.
    TextField frei;
    Übergib(frei, "", QString::fromUtf8("a,é"));
    EXPECT_EQ(frei.text(), QString::fromUtf8("a,é"));
}

TEST(PlatformTextField, InputMethodReplacementGoesWithTheFirstInsertedCharacter)
{
    // The input method replaces the "b" before the caret of "ab" with what
    // it commits; the handler takes "x" and "z" and swallows "y".
    struct Fall {
        const char* commit;
        const char* text;
    };
    const Fall fälle[] = {
        {"x", "ax"},   // passed: it replaces the "b"
        {"y", "ab"},   // swallowed: nothing changes, the "b" stays
        {"yx", "ax"},  // the first swallowed, the second replaces
        {"xz", "axz"}, // both passed: one replacement, then inserted
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.commit);
        TextField field;
        field.keyDown = [](const QString& key) { return key == "y"; };
        field.setText("ab");
        field.setCursorPosition(2);
        QInputMethodEvent e;
        e.setCommitString(fall.commit, -1, 1);
        QApplication::sendEvent(&field, &e);
        EXPECT_EQ(field.text(), fall.text);
    }
}

TEST(PlatformTextField, PreeditThatComesWithACommitStaysShown)
{
    // The same event to a field whose handler passes everything and to one
    // without a handler, where Qt alone handles it: both look alike. The
    // preedit comes as every input method sends it, underlined and with the
    // caret before its first character rather than after its last.
    const QString preedit = QString::fromUtf8("¨a");
    QTextCharFormat unterstrichen;
    unterstrichen.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    const QList<QInputMethodEvent::Attribute> attribute{
        {QInputMethodEvent::TextFormat, 0, int(preedit.size()), unterstrichen},
        {QInputMethodEvent::Cursor, 0, 1, QVariant()},
    };
    TextField gefiltert, frei;
    gefiltert.keyDown = [](const QString&) { return false; };
    for (TextField* field : {&gefiltert, &frei}) {
        field->resize(120, 30);
        field->setText("1");
        Übergib(*field, preedit, "23", attribute);
        EXPECT_EQ(field->text(), "123");
    }
    EXPECT_EQ(gefiltert.inputMethodQuery(Qt::ImCursorRectangle).toRect(),
              frei.inputMethodQuery(Qt::ImCursorRectangle).toRect());
    EXPECT_TRUE(gefiltert.grab().toImage() == frei.grab().toImage());
}

TEST(PlatformTextField, EditingChordsKeepWorkingBesideAStrictHandler)
{
    TextField field;
    QStringList seen;
    field.keyDown = [&](const QString& key) {
        seen << key;
        return true;
    };
    field.setText("3,5");
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "");
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    // Pasted text is not typed: the comma stays.
    EXPECT_EQ(field.text(), "3,53,5");
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "3,5");
    EXPECT_TRUE(seen.isEmpty());
}

TEST(PlatformTextField, LeavesCtrlRAndCtrlEToTheWindowShortcuts)
{
    QMainWindow window;
    auto* field = new TextField(&window);
    window.setCentralWidget(field);
    int r = 0, e = 0, z = 0;
    auto* actR = window.addAction("r");
    actR->setShortcut(QKeySequence("Ctrl+R"));
    QObject::connect(actR, &QAction::triggered, [&] { ++r; });
    auto* actE = window.addAction("e");
    actE->setShortcut(QKeySequence("Ctrl+E"));
    QObject::connect(actE, &QAction::triggered, [&] { ++e; });
    auto* actZ = window.addAction("z");
    actZ->setShortcut(QKeySequence("Ctrl+Z"));
    QObject::connect(actZ, &QAction::triggered, [&] { ++z; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    field->setText("ab");
    QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(e, 1);
    // Standard editing chords stay the field's own.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(z, 0);
}

} // namespace
