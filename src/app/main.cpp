// Tablewright: start-up of the application.

#include "App.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(App::ProductName());

    QMainWindow window;
    window.setWindowTitle(App::ProductName());
    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}
