#include "app/app.h"
#include "main_window/window1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt 6 draws at high resolution by itself.
    QApplication application(argc, argv);
    App::_NewAppInstance();
    App::_ApplicationAddMenuHandlers();
    App::_MakeDefaultView();
    return application.exec();
}
