#pragma once
// The application object: version data, the menu bar and the handlers of the
// two "Bearbeiten" commands, bound to the menu items by item name.

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class MainMenuBar;

class App : public QObject {
    Q_OBJECT
public:
    App();
    ~App() override;

    // The application object that the start-up made, or nullptr; it never
    // makes one.
    static App* instance();

    int MajorVersion = 0;
    int MinorVersion = 0;
    int BugVersion = 0;
    int NonReleaseVersion = 0;
    int StageCode = 0;
    QString Description;
    MainMenuBar* MenuBar = nullptr;

    static constexpr int Final = 3;

    virtual bool _BearbeitenAllesLeeren_Action();
    virtual bool _Berechnen_Action();

    // Binds a handler to the menu item of that name.
    void _AddMenuHandler(const QString& itemName, std::function<bool()> handler);
    // Runs the handler bound to the item; false when there is none.
    bool MenuItemChosen(const QString& itemName);

    // The start-up steps up to the main window.
    static App& _NewAppInstance();
    static void _ApplicationAddMenuHandlers();
    static void _MakeDefaultView();

private:
    // Which of its events the application object handles itself. Kept on its
    // interface; nothing in the program calls it.
    bool IsEventImplemented(const QString& name) const;
    QHash<QString, std::function<bool()>> m_menuHandlers;
};
