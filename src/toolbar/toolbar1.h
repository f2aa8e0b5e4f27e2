#pragma once
// The main window's toolbar and its nine items.

#include <QToolBar>
#include <functional>

class QAction;

class Toolbar1 : public QToolBar {
    Q_OBJECT
public:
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

    std::function<void(QAction* item)> Pressed;
    std::function<void(QAction* item, QAction* entry)> MenuItemSelected;
};
