#include "platform/canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::paintEvent(QPaintEvent*) {}
void Canvas::wheelEvent(QWheelEvent* event) { QWidget::wheelEvent(event); }
void Canvas::mousePressEvent(QMouseEvent* event) { QWidget::mousePressEvent(event); }
void Canvas::mouseMoveEvent(QMouseEvent* event) { QWidget::mouseMoveEvent(event); }
void Canvas::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }
void Canvas::mouseDoubleClickEvent(QMouseEvent* event) { QWidget::mouseDoubleClickEvent(event); }
