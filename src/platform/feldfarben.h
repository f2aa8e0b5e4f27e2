#pragma once
// Background and text colour of a text control, kept when the window loses focus.

#include <QColor>

class QWidget;

void setzeFarben(QWidget* w, const QColor& hintergrund, const QColor& text);
