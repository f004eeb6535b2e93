/*
 * Prepares the application before Navigation's constructor shows the first window, then runs the
 * event loop.
 */
#include <QApplication>

#include "shell/application.h"
#include "shell/navigation.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    PrepareApplication();

    Navigation navigation;
    return QApplication::exec();
}
