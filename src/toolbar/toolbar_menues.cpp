/*
 * Holds the two fixed value lists and builds a parentless, caller-owned menu from one of them;
 * only the entry that matches the current value is made checkable and checked.
 */
#include "toolbar/toolbar_menues.h"

#include "core/textnum.h"

#include <QAction>
#include <QMenu>

const QStringList& SchriftGroessenWerte()
{
    static const QStringList werte{"10", "12", "14", "16", "18", "20", "22", "26", "30"};
    return werte;
}

const QStringList& DezimalstellenWerte()
{
    static const QStringList werte{"0", "1", "2", "3", "4", "5", "6", "7", "8"};
    return werte;
}

bool IstAktuellerEintrag(const QString& text, int aktuell)
{
    // Compared as numbers, so a current size of 24 matches no entry and the menu shows no check
    // mark.
    return Val(text) == static_cast<double>(aktuell);
}

QMenu* BaueMenü(const QStringList& werte, int aktuell)
{
    auto* menu = new QMenu;
    for (const QString& text : werte) {
        QAction* eintrag = menu->addAction(text);
        if (IstAktuellerEintrag(text, aktuell)) {
            eintrag->setCheckable(true);
            eintrag->setChecked(true);
        }
    }
    return menu;
}
