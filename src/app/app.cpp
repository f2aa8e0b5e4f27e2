/*
 * Registers the live App in one file-level pointer and builds it with version data and the shared
 * menu bar. It also binds the two "Bearbeiten" item names to handlers that clear or calculate in
 * the main window. MenuItemChosen finds a handler by name and runs it through RunGuarded.
 * _ApplicationAddMenuHandlers reads instance(), so _NewAppInstance must run first.
 */
#include "app/app.h"

#include "app/main_menu_bar.h"
#include "core/version.h"
#include "main_window/window1.h"
#include "platform/guard.h"

#include <QCoreApplication>

namespace {
App* g_app = nullptr;
}

App::App()
{
    g_app = this;
}

App::~App()
{
    // The pointer is cleared only if it still names this object. Destroying an older App after a
    // newer one was made therefore leaves the newer one registered.
    if (g_app == this)
        g_app = nullptr;
}

App* App::instance()
{
    return g_app;
}

bool App::_BearbeitenAllesLeeren_Action()
{
    Window1::instance().Leeren();
    return false;
}

bool App::_Berechnen_Action()
{
    Window1::instance().Berechne();
    return false;
}

void App::_AddMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    m_menuHandlers.insert(itemName, std::move(handler));
}

bool App::MenuItemChosen(const QString& itemName)
{
    const auto it = m_menuHandlers.constFind(itemName);
    if (it == m_menuHandlers.constEnd())
        return false;
    return RunGuarded("menu item", *it);
}

bool App::IsEventImplemented(const QString&) const
{
    return false;
}

App& App::_NewAppInstance()
{
    auto* app = new App;
    app->setParent(QCoreApplication::instance());
    app->MajorVersion = VersionMajor;
    app->MinorVersion = VersionMinor;
    app->BugVersion = VersionBug;
    app->NonReleaseVersion = VersionNonRelease;
    app->StageCode = Final;
    app->Description = QStringLiteral("Trigonometrierechner");
    app->MenuBar = &MainMenuBar::instance();
    return *app;
}

void App::_ApplicationAddMenuHandlers()
{
    App* app = instance();
    app->_AddMenuHandler(QStringLiteral("BearbeitenAllesLeeren"),
                         [app] { return app->_BearbeitenAllesLeeren_Action(); });
    app->_AddMenuHandler(QStringLiteral("Berechnen"), [app] { return app->_Berechnen_Action(); });
}

void App::_MakeDefaultView()
{
    Window1::instance();
}
