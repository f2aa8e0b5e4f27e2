#pragma once
// The bar between two groups of controls; dragging it resizes both sides.

#include <QWidget>
#include <QList>
#include <QPointer>
#include <functional>

class Zorv_Splitter : public QWidget {
    Q_OBJECT
public:
    explicit Zorv_Splitter(QWidget* parent = nullptr);

    int MinBefore = 100;
    int MinAfter = 100;

    void AddControlBefore(QWidget* control, int minimum);
    void AddControlAfter(QWidget* control, int minimum);

    // Raised after the bar has moved.
    std::function<void()> SplitterMoved;

protected:
    QList<QPointer<QWidget>> m_before;
    QList<QPointer<QWidget>> m_after;
};
