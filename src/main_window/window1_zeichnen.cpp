// The triangle view on Canvas1.
#include "main_window/window1.h"

void Window1::Canvas1_Paint(Canvas*, QPainter&) {}
void Window1::Canvas1_Opening(Canvas* canvas) { canvas->update(); }
bool Window1::Canvas1_MouseWheel(Canvas*, int, int, int, int) { return true; }
bool Window1::Canvas1_MouseDown(Canvas*, int, int) { return true; }
void Window1::Canvas1_MouseUp(Canvas*, int, int) {}
void Window1::Canvas1_MouseDrag(Canvas*, int, int) {}
void Window1::Canvas1_DoublePressed(Canvas*, int, int) {}
void Window1::DrawTextWithBackground(QPainter&, const QString&, double, double, const QColor&) {}
QString Window1::lolFake() { return {}; }
