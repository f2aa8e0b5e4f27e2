/*
 * Builds the process-wide menus once, in the order File, Edit, Bearbeiten, Help, and keeps them in
 * m_menus. attachTo puts the same menu objects on any window's bar, and lookup finds a menu or
 * item by object name. Quit and the edit items act directly; the edit items act on whichever text
 * control has focus. The Bearbeiten items only pass their name to App::MenuItemChosen, so they do
 * nothing until an App exists with handlers bound.
 */
#include "app/main_menu_bar.h"

#include "app/app.h"
#include "platform/guard.h"
#include "platform/quit.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// The standard editing commands act on the focused text control.
void bearbeite(const QString& befehl)
{
    // With no focus widget, or one that is neither kind of text control, both casts fail and the
    // command is ignored.
    QWidget* w = QApplication::focusWidget();
    // Only copy and selectAll leave the text as it is. Every other command counts as a change and
    // is refused on a read-only control.
    const bool ändert = befehl != u"copy" && befehl != u"selectAll";
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // QLineEdit's slots do not check read-only themselves.
        if (ändert && line->isReadOnly())
            return;
        if (befehl == u"undo") line->undo();
        else if (befehl == u"cut") line->cut();
        else if (befehl == u"copy") line->copy();
        else if (befehl == u"paste") line->paste();
        else if (befehl == u"clear") {
            // del() with no selection would delete the character after the cursor, so Delete does
            // nothing unless text is selected.
            if (line->hasSelectedText())
                line->del();
        } else if (befehl == u"selectAll") line->selectAll();
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
        if (ändert && area->isReadOnly())
            return;
        if (befehl == u"undo") area->undo();
        else if (befehl == u"cut") area->cut();
        else if (befehl == u"copy") area->copy();
        else if (befehl == u"paste") area->paste();
        else if (befehl == u"clear") area->textCursor().removeSelectedText();
        else if (befehl == u"selectAll") area->selectAll();
    }
}

} // namespace

MainMenuBar& MainMenuBar::instance()
{
    // Lives as long as the process; the menus are widgets, so it cannot be
    // a static object destroyed after the application.
    static MainMenuBar* bar = new MainMenuBar;
    return *bar;
}

MainMenuBar::MainMenuBar()
{
    setObjectName(QStringLiteral("MainMenuBar"));
    FileMenu();
    EditMenu();
    Bearbeiten();
    HelpMenu();
}

QMenu* MainMenuBar::addMenu(const QString& name, const QString& text, bool visible)
{
    // The menu has no parent; m_menus keeps it. Naming both the menu and its action lets lookup
    // match either.
    auto* menu = new QMenu(text);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setVisible(visible);
    m_menus.append(menu);
    return menu;
}

QAction* MainMenuBar::addItem(QMenu* menu, const QString& name, const QString& text,
                              const QString& shortcut)
{
    // A text of "-" makes a separator instead of an item. The separator still gets the name, so
    // lookup finds separators too.
    QAction* item = text == u"-" ? menu->addSeparator() : menu->addAction(text);
    item->setObjectName(name);
    if (!shortcut.isEmpty())
        item->setShortcut(QKeySequence(shortcut));
    return item;
}

void MainMenuBar::FileMenu()
{
    QMenu* menu = addMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    QAction* quit = addItem(menu, QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Ctrl+Q"));
    quit->setMenuRole(QAction::QuitRole);
    // Quitting is the application's, so its shortcut works from every window;
    // the other items stay with the main window.
    quit->setShortcutContext(Qt::ApplicationShortcut);
    connect(quit, &QAction::triggered, this, Guarded("FileQuit", [](bool) { Quit(0); }));
}

void MainMenuBar::EditMenu()
{
    QMenu* menu = addMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    struct Eintrag {
        const char* name;
        const char* text;
        const char* shortcut;
        const char* befehl;
    };
    static const Eintrag einträge[] = {
        {"EditUndo", "&Undo", "Ctrl+Z", "undo"},
        {"EditSeparator1", "-", "", nullptr},
        {"EditCut", "Cu&t", "Ctrl+X", "cut"},
        {"EditCopy", "&Copy", "Ctrl+C", "copy"},
        {"EditPaste", "&Paste", "Ctrl+V", "paste"},
        {"EditClear", "&Delete", "", "clear"},
        {"EditSeparator2", "-", "", nullptr},
        {"EditSelectAll", "Select &All", "Ctrl+A", "selectAll"},
    };
    for (const Eintrag& e : einträge) {
        QAction* item = addItem(menu, QString::fromUtf8(e.name), QString::fromUtf8(e.text),
                                QString::fromUtf8(e.shortcut));
        // Separator rows have a null command, so only the six real items get a handler.
        if (e.befehl) {
            const QString befehl = QString::fromUtf8(e.befehl);
            connect(item, &QAction::triggered, this,
                    Guarded(e.name, [befehl](bool) { bearbeite(befehl); }));
        }
    }
}

void MainMenuBar::Bearbeiten()
{
    QMenu* menu = addMenu(QStringLiteral("Bearbeiten"), QStringLiteral("Bearbeiten"));
    for (const auto& [name, text, shortcut] :
         {std::tuple{QStringLiteral("Berechnen"), QStringLiteral("Berechnen"), QStringLiteral("Ctrl+R")},
          std::tuple{QStringLiteral("BearbeitenAllesLeeren"), QStringLiteral("Alles Leeren"), QStringLiteral("Ctrl+E")}}) {
        QAction* item = addItem(menu, name, text, shortcut);
        // The App is looked up when the item fires, not when it is built. The bar is made inside
        // _NewAppInstance, before the handlers are added. With no App, the item does nothing.
        connect(item, &QAction::triggered, this, [name = name](bool) {
            if (App* app = App::instance())
                app->MenuItemChosen(name);
        });
    }
}

void MainMenuBar::HelpMenu()
{
    addMenu(QStringLiteral("HelpMenu"), QStringLiteral("&Help"), false);
}

void MainMenuBar::attachTo(QMenuBar* bar) const
{
    for (QMenu* menu : m_menus)
        bar->addMenu(menu);
}

QAction* MainMenuBar::lookup(const QString& name) const
{
    for (QMenu* menu : m_menus) {
        // Each menu is matched before its items, and menus are searched in order, so the first
        // match in File, Edit, Bearbeiten, Help order wins.
        if (menu->objectName() == name)
            return menu->menuAction();
        for (QAction* item : menu->actions())
            if (item->objectName() == name)
                return item;
    }
    return nullptr;
}
