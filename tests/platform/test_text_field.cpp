#include "platform/text_field.h"
#include "test_support.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QString text;
    QString shown; // empty: not shown to keyDown
};

TEST(PlatformTextField, ShowsPrintableBackspaceAndReturnOnly)
{
    const QString bs(QChar(8)), cr(QChar(13));
    const KeyCase cases[] = {
        {Qt::Key_5, Qt::NoModifier, "5", "5"},
        {Qt::Key_Period, Qt::NoModifier, ".", "."},
        {Qt::Key_Space, Qt::NoModifier, " ", " "},
        {Qt::Key_A, Qt::ShiftModifier, "A", "A"},
        {Qt::Key_degree, Qt::NoModifier, "°", "°"},
        {Qt::Key_5, Qt::KeypadModifier, "5", "5"},
        {Qt::Key_Backspace, Qt::NoModifier, bs, bs},
        {Qt::Key_Return, Qt::NoModifier, "\r", cr},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", cr},
        {Qt::Key_Left, Qt::NoModifier, "", ""},
        {Qt::Key_Home, Qt::NoModifier, "", ""},
        {Qt::Key_End, Qt::NoModifier, "", ""},
        {Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)), ""},
        {Qt::Key_Tab, Qt::NoModifier, "\t", ""},
        {Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)), ""},
        {Qt::Key_C, Qt::ControlModifier, QString(QChar(3)), ""},
        {Qt::Key_R, Qt::ControlModifier, QString(QChar(18)), ""},
        {Qt::Key_V, Qt::MetaModifier, "v", ""},
    };
    for (const KeyCase& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
        EXPECT_EQ(TextField::keyText(e), c.shown) << c.key;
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

TEST(PlatformTextField, InputMethodsAreOff)
{
    TextField field;
    EXPECT_FALSE(field.testAttribute(Qt::WA_InputMethodEnabled));
    // QLineEdit switches them on again when it becomes editable.
    field.setReadOnly(true);
    field.setReadOnly(false);
    EXPECT_FALSE(field.testAttribute(Qt::WA_InputMethodEnabled));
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
