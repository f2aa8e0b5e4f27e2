/*
 * Sets Base in every colour group of the widget's palette, and Text only in the active and
 * inactive ones.
 */
#include "platform/feldfarben.h"

#include <QPalette>
#include <QWidget>

void setzeFarben(QWidget* w, const QColor& hintergrund, const QColor& text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, hintergrund);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::Text, text);
    w->setPalette(p);
}
