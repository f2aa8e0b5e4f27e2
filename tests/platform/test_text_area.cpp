/*
 * Tests TextArea's wheel hook and TextAreaSink. The mouseWheel callback gets each wheel step with
 * its sign flipped, so turning towards the user is positive. Returning true consumes the step, and
 * false lets the widget scroll. TextAreaSink writes through to the area: setText replaces, addText
 * appends verbatim, and setSelectionStart moves a collapsed caret.
 */
#include "platform/text_area.h"
#include "platform/text_area_rad.h"
#include "test_support.h"

#include <QApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

TEST(PlatformTextArea, WheelReachesHandlerWithDeltaTowardsUserPositive)
{
    TextArea area;
    area.resize(200, 100);
    QList<int> deltas;
    area.mouseWheel = [&](int, int, int, int dy) {
        deltas << dy;
        return true;
    };
    Rad(area, -120, Qt::NoModifier); // wheel turned towards the user
    Rad(area, 120, Qt::NoModifier);
    // A -120 step arrives as 120, and a 120 step arrives as -120.
    EXPECT_EQ(deltas, (QList<int>{120, -120}));
}

TEST(PlatformTextArea, QtsOwnCtrlWheelZoomNeverApplies)
{
    TextArea area;
    area.setReadOnly(true);
    area.setFontPixelSize(16);
    area.mouseWheel = [](int, int, int, int) { return false; };
    Rad(area, 120, Qt::ControlModifier);
    Rad(area, -120, Qt::ControlModifier);
    // Even when the handler declines, Ctrl+wheel must leave the size at 16.
    EXPECT_EQ(area.fontPixelSize(), 16);
}

TEST(PlatformTextArea, HandledWheelDoesNotScroll)
{
    TextArea area;
    area.resize(200, 100);
    QString text;
    for (int i = 0; i < 200; ++i)
        text += "Zeile\n";
    // Two hundred lines are taller than the 100-pixel area, so there is room to scroll.
    area.setPlainText(text);
    area.show();
    bool handled = true;
    area.mouseWheel = [&](int, int, int, int) { return handled; };
    Rad(area, -120, Qt::NoModifier);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
    handled = false;
    Rad(area, -120, Qt::NoModifier);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
}

TEST(PlatformTextArea, SinkAppendsExactlyAndReplaces)
{
    TextArea area;
    TextAreaSink sink(area);
    sink.setText("Fehler: x");
    EXPECT_EQ(sink.text(), "Fehler: x");
    sink.setText("");
    sink.addText("  • a\n");
    sink.addText("b");
    sink.addText("");
    sink.addText("\n\nc");
    // An empty addText adds nothing, and no newline is put between calls.
    EXPECT_EQ(sink.text(), "  • a\nb\n\nc");
    EXPECT_EQ(area.toPlainText(), "  • a\nb\n\nc");
}

TEST(PlatformTextArea, SinkPlacesTheInsertionPoint)
{
    TextArea area;
    TextAreaSink sink(area);
    sink.setText("abc\ndef");
    area.moveCursor(QTextCursor::End);
    sink.setSelectionStart(0);
    EXPECT_EQ(area.textCursor().position(), 0);
    EXPECT_FALSE(area.textCursor().hasSelection());
    sink.setSelectionStart(5);
    EXPECT_EQ(area.textCursor().position(), 5);
    sink.setSelectionStart(1000);
    // Positions past the end clamp to the text length, which is 7 for "abc\ndef".
    EXPECT_EQ(area.textCursor().position(), 7);
}

} // namespace
