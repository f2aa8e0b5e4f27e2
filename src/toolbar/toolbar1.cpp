/*
 * Builds the items through addItem, which tags each action with its ButtonStyles value as a
 * dynamic property, filters tooltip events on its widget and appends it to m_items in construction
 * order. actionTriggered is narrowed to the toolbar's own push buttons and passed on to Pressed.
 * setItemMenu attaches a menu and forwards its choices to MenuItemSelected. Either callback may be
 * left empty; each call checks it first.
 */
#include "toolbar/toolbar1.h"

#include "toolbar/toolbar_icons.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QToolButton>

namespace {
// Key of the dynamic property that holds an item's ButtonStyles value as an int.
const char* const StyleProperty = "ButtonStyle";
}

Toolbar1::Toolbar1(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The pictures come in 22 and 32 pixels: 22 is drawn unscaled at 1x.
    setIconSize(QSize(22, 22));

    ToolItemBerechnen = addItem(QStringLiteral("ToolItemBerechnen"), QStringLiteral("Berechnen"), PushButton,
                                accessories_calculator_accessories_calculator);
    ToolItemLeeren = addItem(QStringLiteral("ToolItemLeeren"), QStringLiteral("Alles Leeren"), PushButton,
                             edit_clear_clear_edit);
    ToolItem3 = addItem(QStringLiteral("ToolItem3"), QStringLiteral("Untitled"), Separator);
    ToolItem1 = addItem(QStringLiteral("ToolItem1"), QStringLiteral("Untitled"), FlexibleSpace);
    ToolItemSchriftgrösse = addItem(QStringLiteral("ToolItemSchriftgrösse"), QStringLiteral("Schriftgrösse"),
                                    DropDownMenu, generic_font_font_generic_x);
    ToolItemDezimal = addItem(QStringLiteral("ToolItemDezimal"), QStringLiteral("Dezimalstellen"), DropDownMenu,
                              search_search_system_system);
    ToolItem6 = addItem(QStringLiteral("ToolItem6"), QStringLiteral("Untitled"), Separator);
    ToolItem2 = addItem(QStringLiteral("ToolItem2"), QStringLiteral("Untitled"), FlexibleSpace);
    ToolItemWinkelUmrechner = addItem(QStringLiteral("ToolItemWinkelUmrechner"), QStringLiteral("Winkel Umrechner"),
                                      PushButton, edit_find_replace_edit_find_replace);

    // The buttons also report the entries of their drop-down menus here;
    // those are no items of the toolbar.
    connect(this, &QToolBar::actionTriggered, this, [this](QAction* item) {
        // The style test keeps separators, spaces and drop-down items away from Pressed.
        if (m_items.contains(item) && buttonStyle(item) == PushButton && Pressed)
            Pressed(item);
    });
}

QAction* Toolbar1::addItem(const QString& name, const QString& caption, ButtonStyles style,
                           QIcon (*icon)())
{
    QAction* item = nullptr;
    switch (style) {
    case Separator:
        item = addSeparator();
        break;
    case FlexibleSpace: {
        // Expanding horizontally, each space takes a share of the spare width and pushes the items
        // after it toward the far end.
        auto* space = new QWidget(this);
        space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        item = addWidget(space);
        break;
    }
    case PushButton:
    case DropDownMenu:
        item = addAction(caption);
        break;
    }
    item->setObjectName(name);
    item->setText(caption);
    item->setEnabled(true);
    item->setToolTip(QString());
    item->setProperty(StyleProperty, static_cast<int>(style));
    if (icon)
        item->setIcon(icon());
    // The menu only arrives later through setItemMenu, which sets the same popup mode again, so a
    // click opens the menu at once.
    if (style == DropDownMenu)
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(item)))
            button->setPopupMode(QToolButton::InstantPopup);
    // An action without a tooltip offers its caption as one; the items have none.
    if (QWidget* widget = widgetForAction(item))
        widget->installEventFilter(this);
    m_items.append(item);
    return item;
}

bool Toolbar1::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the event, so no tooltip appears on any item widget.
    if (event->type() == QEvent::ToolTip)
        return true;
    return QToolBar::eventFilter(watched, event);
}

QList<QAction*> Toolbar1::items() const
{
    return m_items;
}

Toolbar1::ButtonStyles Toolbar1::buttonStyle(const QAction* item)
{
    // An action without the property reads as 0, which is PushButton.
    return static_cast<ButtonStyles>(item->property(StyleProperty).toInt());
}

void Toolbar1::setItemMenu(QAction* item, QMenu* menu)
{
    QMenu* alt = item->menu();
    item->setMenu(menu);
    // deleteLater defers the deletion to the event loop, so an old menu replaced from inside its
    // own triggered handler is not destroyed while it is still emitting.
    if (alt && alt != menu)
        alt->deleteLater();
    if (!menu)
        return;
    // Parentless menus, as BaueMenü returns them, become children of the toolbar and are deleted
    // with it; passing their own window flags keeps them popups, since a plain setParent would
    // clear those flags.
    if (!menu->parent())
        menu->setParent(this, menu->windowFlags());
    connect(menu, &QMenu::triggered, this, [this, item](QAction* entry) {
        if (MenuItemSelected)
            MenuItemSelected(item, entry);
    });
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(item)))
        button->setPopupMode(QToolButton::InstantPopup);
}
