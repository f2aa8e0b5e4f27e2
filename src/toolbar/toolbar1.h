#pragma once
// The main window's toolbar: nine items built in a fixed order, each held in
// a member of its own name. The toolbar acts on nothing itself; its owner
// receives Pressed for the push buttons and MenuItemSelected for the entries
// of a drop-down item's menu.

#include <QToolBar>
#include <functional>

class QAction;
class QIcon;
class QMenu;

class Toolbar1 : public QToolBar {
    Q_OBJECT
public:
    enum ButtonStyles { PushButton = 0, Separator = 1, DropDownMenu = 3, FlexibleSpace = 5 };

    explicit Toolbar1(QWidget* parent = nullptr);

    QAction* ToolItemBerechnen = nullptr;
    QAction* ToolItemLeeren = nullptr;
    QAction* ToolItem3 = nullptr;
    QAction* ToolItem1 = nullptr;
    QAction* ToolItemSchriftgrösse = nullptr;
    QAction* ToolItemDezimal = nullptr;
    QAction* ToolItem6 = nullptr;
    QAction* ToolItem2 = nullptr;
    QAction* ToolItemWinkelUmrechner = nullptr;

    // The items in the order shown.
    QList<QAction*> items() const;
    static ButtonStyles buttonStyle(const QAction* item);

    // Gives a drop-down item its menu (replacing and deleting an earlier one);
    // choosing an entry raises MenuItemSelected with the item and the entry.
    void setItemMenu(QAction* item, QMenu* menu);

    std::function<void(QAction* item)> Pressed;
    std::function<void(QAction* item, QAction* entry)> MenuItemSelected;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // icon: the item's picture accessor, none for separators and spaces.
    QAction* addItem(const QString& name, const QString& caption, ButtonStyles style,
                     QIcon (*icon)() = nullptr);
    QList<QAction*> m_items;
};
