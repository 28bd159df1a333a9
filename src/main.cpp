// The VARLOX editor: one main window showing the built-in defaults, the
// computer's MIDI ports listed, nothing read from the command line or the
// environment.
#include "app/App.h"
#include "forms/Window1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication qapp(argc, argv);
    const std::unique_ptr<App> app = App::createForProgram();
    app->window().show();
    return qapp.exec();
}
