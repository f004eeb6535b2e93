#include <gtest/gtest.h>

#include <QApplication>

#include "shell/application.h"

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests expect the separator of LC_ALL, whatever the desktop's own is.
    if (qEnvironmentVariableIsEmpty("LC_ALL")) {
        qputenv("LC_ALL", "C.UTF-8");
    }
    QApplication application(argc, argv);
    PrepareApplication();
    return RUN_ALL_TESTS();
}
