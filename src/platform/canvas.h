#pragma once
// A drawing area that hands its paint and mouse events to handlers. The
// paint handler covers every pixel of the area.

#include <QWidget>
#include <functional>

class QPainter;

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    std::function<void(QPainter& g)> paint;
    std::function<bool(int x, int y, int deltaX, int deltaY)> mouseWheel;
    std::function<bool(int x, int y)> mouseDown;
    std::function<void(int x, int y)> mouseUp;
    std::function<void(int x, int y)> mouseDrag;
    std::function<void(int x, int y)> doublePressed;

    // Whether the press being handled asks for a context action (right button).
    bool isContextualClick() const { return m_contextualClick; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Opaque to Qt where a paint handler covers whole device pixels.
    void deckeWennGanzzahlig();

    bool m_contextualClick = false;
    // The buttons whose presses the handler claimed and that are still down.
    Qt::MouseButtons m_claimed;
};
