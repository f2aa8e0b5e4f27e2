#pragma once
// The toolbar's two drop-down menus: the values they offer and the building
// of a menu for the current value.

#include <QStringList>

class QMenu;

// Label font sizes: 24 and 28 are not offered.
const QStringList& SchriftGroessenWerte();
// Decimal places, 0 to 8.
const QStringList& DezimalstellenWerte();

// Whether the entry with this text carries the check mark for the current
// value: the number the text reads as decides, not its position.
bool IstAktuellerEintrag(const QString& text, int aktuell);

// A new menu, one entry per text in list order, the current one checked.
// Menus are never edited in place: every change builds a new one.
QMenu* BaueMenü(const QStringList& werte, int aktuell);
