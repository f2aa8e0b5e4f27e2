#include "widgets/zorv_splitter.h"

#include "platform/guard.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// A pane's size and position along the axis on which the bar moves: across a
// vertical bar its width and left, across a horizontal one its height and top.
std::int64_t Grösse(const MovableControl& c, bool senkrecht)
{
    return senkrecht ? c.Width() : c.Height();
}

std::int64_t Anfang(const MovableControl& c, bool senkrecht)
{
    return senkrecht ? c.Left() : c.Top();
}

} // namespace

Zorv_Splitter::Zorv_Splitter(QWidget* parent) : QWidget(parent)
{
    // Virtual, but called while this class is being constructed: an override
    // in a subclass does not run here.
    Layout();
    CreateControls();
}

void Zorv_Splitter::Layout()
{
    // White is kept as the background colour but not filled: the bar is
    // transparent apart from its lines.
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Qt::white);
    setPalette(farben);
    setAutoFillBackground(false);
    setGeometry(0, 0, 300, 300);
    setFocusPolicy(Qt::NoFocus);
}

void Zorv_Splitter::CreateControls() {}

bool Zorv_Splitter::CheckControlObject(QObject* object) const
{
    // Every control and container is a QWidget.
    return qobject_cast<QWidget*>(object) != nullptr;
}

void Zorv_Splitter::AddControlAfter(QObject* control, std::int64_t minimum)
{
    if (!CheckControlObject(control))
        throw UnsupportedOperationException("The passed item is not a control or a container");
    AfterControls.append(MovableControl(control));
    MinAfter = std::max(MinAfter, minimum);
}

void Zorv_Splitter::AddControlBefore(QObject* control, std::int64_t minimum)
{
    if (!CheckControlObject(control))
        throw UnsupportedOperationException("The passed item is not a control or a container");
    BeforeControls.append(MovableControl(control));
    MinBefore = std::max(MinBefore, minimum);
}

bool Zorv_Splitter::Event_MouseDown(std::int64_t x, std::int64_t y)
{
    StartX = x;
    StartY = y;
    return true;
}

void Zorv_Splitter::Event_MouseDrag(std::int64_t x, std::int64_t y)
{
    const std::int64_t w = width();
    const std::int64_t h = height();
    if (w != h) {
        const bool senkrecht = w < h;
        std::int64_t d = senkrecht ? x - StartX : y - StartY;
        auto grösse = [senkrecht](const MovableControl& c) { return Grösse(c, senkrecht); };
        // The test looks at the sizes before this step, so one step may
        // still take a pane below its minimum.
        if (d < 0)
            for (const MovableControl& c : BeforeControls)
                if (grösse(c) <= MinBefore)
                    return;
        if (d > 0)
            for (const MovableControl& c : AfterControls)
                if (grösse(c) <= MinAfter)
                    return;
        // But never below zero: one fast movement would otherwise push a pane
        // to a negative size and the bar past the far edge of that pane.
        if (d < 0)
            for (const MovableControl& c : BeforeControls)
                d = std::max(d, -grösse(c));
        if (d > 0)
            for (const MovableControl& c : AfterControls)
                d = std::min(d, grösse(c));
        for (MovableControl& c : BeforeControls) {
            if (senkrecht)
                c.setWidth(c.Width() + d);
            else
                c.setHeight(c.Height() + d);
        }
        for (MovableControl& c : AfterControls) {
            if (senkrecht) {
                c.setLeft(c.Left() + d);
                c.setWidth(c.Width() - d);
            } else {
                c.setTop(c.Top() + d);
                c.setHeight(c.Height() - d);
            }
        }
        if (senkrecht)
            move(AlsInt(this->x() + d), this->y());
        else
            move(this->x(), AlsInt(this->y() + d));
    }
    if (SplitterMoved)
        SplitterMoved(this);
}

void Zorv_Splitter::HalterGrösseGeändert()
{
    const QWidget* halter = parentWidget();
    const std::int64_t w = width();
    const std::int64_t h = height();
    if (!halter || w == h)
        return;
    const bool senkrecht = w < h;
    // Geometry is int: minimums beyond that range are taken to its ends, so
    // the differences below cannot overflow.
    const std::int64_t minBefore = AlsInt(MinBefore);
    const std::int64_t minAfter = AlsInt(MinAfter);
    // A pane that the holder squeezed to zero size can lie wholly past the
    // holder's far edge; it ends at that edge all the same.
    const std::int64_t rand = senkrecht ? halter->width() : halter->height();
    auto ende = [&](const MovableControl& c) {
        return std::min(Anfang(c, senkrecht) + Grösse(c, senkrecht), rand);
    };
    std::int64_t d = 0;
    for (const MovableControl& c : AfterControls)
        d = std::max(d, minAfter - (ende(c) - Anfang(c, senkrecht)));
    for (const MovableControl& c : BeforeControls)
        d = std::min(d, Grösse(c, senkrecht) - minBefore);
    d = std::max<std::int64_t>(d, 0);
    // The bar stays inside the holder, where it can still be dragged, even
    // when the holder is too small for both sides' minimums; the panes
    // after it go with it.
    const std::int64_t lage = senkrecht ? x() : y();
    const std::int64_t platz = std::max<std::int64_t>(rand - (senkrecht ? w : h), 0);
    const std::int64_t schritt = lage - std::min(lage - d, platz);
    if (d == 0 && schritt <= 0)
        return;
    for (MovableControl& c : BeforeControls) {
        if (senkrecht)
            c.setWidth(c.Width() - d);
        else
            c.setHeight(c.Height() - d);
    }
    for (MovableControl& c : AfterControls) {
        const std::int64_t e = ende(c);
        if (senkrecht) {
            c.setLeft(c.Left() - schritt);
            c.setWidth(e - c.Left());
        } else {
            c.setTop(c.Top() - schritt);
            c.setHeight(e - c.Top());
        }
    }
    if (senkrecht)
        move(AlsInt(lage - schritt), y());
    else
        move(x(), AlsInt(lage - schritt));
}

void Zorv_Splitter::Event_MouseEnter()
{
    setCursor(width() < height() ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void Zorv_Splitter::Event_MouseExit()
{
    unsetCursor();
}

void Zorv_Splitter::Event_Paint(QPainter& g)
{
    const int w = width();
    const int h = height();
    const QColor hell(224, 224, 224);
    const QColor dunkel(160, 160, 160);
    // Only the colour changes; the pen is otherwise the one handed over.
    auto linie = [&g](const QColor& farbe, int x1, int y1, int x2, int y2) {
        QPen stift = g.pen();
        stift.setColor(farbe);
        g.setPen(stift);
        g.drawLine(QLineF(x1, y1, x2, y2));
    };
    linie(hell, 0, h - 3, w, h - 3);
    linie(dunkel, 0, h - 2, w, h - 2);
    // Truncated toward zero, not floored: a bar 13 wide puts the grip at -8.
    const int x0 = static_cast<int>((w - 30) * 0.5);
    const int y0 = static_cast<int>(h * 0.5 - 3);
    linie(hell, x0, y0, x0 + 30, y0);
    linie(dunkel, x0, y0 + 1, x0 + 30, y0 + 1);
    linie(hell, x0, y0 + 3, x0 + 30, y0 + 3);
    linie(dunkel, x0, y0 + 4, x0 + 30, y0 + 4);
}

void Zorv_Splitter::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    event->setAccepted(RunGuarded("Zorv_Splitter.MouseDown", [&] { return Event_MouseDown(p.x(), p.y()); }));
}

void Zorv_Splitter::mouseMoveEvent(QMouseEvent* event)
{
    // A move with no button held is no drag.
    if (event->buttons() == Qt::NoButton)
        return;
    const QPoint p = event->position().toPoint();
    RunGuarded("Zorv_Splitter.MouseDrag", [&] { Event_MouseDrag(p.x(), p.y()); });
}

void Zorv_Splitter::enterEvent(QEnterEvent*)
{
    RunGuarded("Zorv_Splitter.MouseEnter", [&] { Event_MouseEnter(); });
}

void Zorv_Splitter::leaveEvent(QEvent*)
{
    RunGuarded("Zorv_Splitter.MouseExit", [&] { Event_MouseExit(); });
}

void Zorv_Splitter::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // Crisp one-unit lines on whole rows.
    g.setRenderHint(QPainter::Antialiasing, false);
    RunGuarded("Zorv_Splitter.Paint", [&] { Event_Paint(g); });
}
