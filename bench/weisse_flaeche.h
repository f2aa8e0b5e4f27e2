#pragma once
// The floor the drawing is measured against: a widget that only fills itself
// white, Qt's own cost of a paint of that size.

#include <QPainter>
#include <QWidget>

class WeisseFläche : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        g.fillRect(rect(), Qt::white);
    }
};
