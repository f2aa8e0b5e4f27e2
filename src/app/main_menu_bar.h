#pragma once
// The application's menus: "&File", "&Edit", "Bearbeiten" and the hidden
// "&Help". One instance for the process; every main window shows its menus.
// The quit and edit items act by themselves; the items of "Bearbeiten"
// reach the application's handlers bound to their names.

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

class MainMenuBar : public QObject {
    Q_OBJECT
public:
    static MainMenuBar& instance();

    // Puts the four menus on a window's menu bar.
    void attachTo(QMenuBar* bar) const;

    // The menu or item of that name, at any depth; nullptr when there is none.
    QAction* lookup(const QString& name) const;
    // The four menus in their order.
    QList<QMenu*> menus() const { return m_menus; }

private:
    MainMenuBar();
    void FileMenu();
    void EditMenu();
    void Bearbeiten();
    void HelpMenu();

    QMenu* addMenu(const QString& name, const QString& text, bool visible = true);
    QAction* addItem(QMenu* menu, const QString& name, const QString& text, const QString& shortcut);

    QList<QMenu*> m_menus;
};
