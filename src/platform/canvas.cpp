#include "platform/canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The right button rotates the drawing; no context menu, not even the parent's.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void Canvas::deckeWennGanzzahlig()
{
    // The paint covers the whole area, so painting what lies beneath first
    // would cost a fill of the area at every frame. At a fractional pixel
    // ratio the edge rows and columns of device pixels are shared with the
    // neighbours and half covered: there what lies beneath must come first.
    // Without a handler nothing covers the area, and the parent shows.
    const qreal verhältnis = devicePixelRatioF();
    setAttribute(Qt::WA_OpaquePaintEvent, paint && verhältnis == std::floor(verhältnis));
}

bool Canvas::event(QEvent* event)
{
    // Qt reads the flag before the paint it decides for: it is set when the
    // pixel ratio may change, at showing and on a change of screen. No public
    // event tells a widget that its window moved to another screen before the
    // repaint there; Qt's internal ScreenChangeInternal does, sent to every
    // widget of the window. Qt 6.6 added an event for a new scale of the same
    // screen.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        deckeWennGanzzahlig();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Canvas::paintEvent(QPaintEvent*)
{
    // A handler set or cleared while shown, or a pixel ratio changed without
    // a word to the widgets, counts from the next paint.
    deckeWennGanzzahlig();
    QPainter g(this);
    if (paint)
        paint(g);
}

void Canvas::wheelEvent(QWheelEvent* event)
{
    // Positive deltas point towards the user (scrolling down).
    const QPoint pos = event->position().toPoint();
    if (mouseWheel && mouseWheel(pos.x(), pos.y(), -event->angleDelta().x(), -event->angleDelta().y()))
        event->accept();
    else
        event->ignore();
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // A button whose release went elsewhere is not held any more.
    m_claimed &= event->buttons();
    m_contextualClick = event->button() == Qt::RightButton;
    const bool claimed = mouseDown && mouseDown(pos.x(), pos.y());
    m_claimed.setFlag(event->button(), claimed);
    event->setAccepted(claimed);
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_claimed)
        return;
    const QPoint pos = event->position().toPoint();
    if (mouseDrag)
        mouseDrag(pos.x(), pos.y());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    // Each claimed press gets its own release; the drags go on while another
    // claimed button is still held.
    if (!m_claimed.testFlag(event->button()))
        return;
    m_claimed.setFlag(event->button(), false);
    const QPoint pos = event->position().toPoint();
    if (mouseUp)
        mouseUp(pos.x(), pos.y());
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as this event alone. The
    // double click goes first, so that a press after a reset takes its pan
    // anchor from the reset offsets.
    const QPoint pos = event->position().toPoint();
    if (doublePressed)
        doublePressed(pos.x(), pos.y());
    mousePressEvent(event);
}
