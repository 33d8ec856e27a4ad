// The window tests run offscreen, with the program's settings in a folder of their own so
// that no user's settings are read or changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/program_settings.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir settings;
    vantu::keepSettingsIn(settings.path());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
