// The main-window tests run offscreen, with the program's settings in a folder of their
// own so that no user's settings are read or changed.
#include <gtest/gtest.h>

#include <QApplication>
#include "support/temp_dir.h"
#include "ui/program_settings.h"

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    vantu::test::TempDir settings;
    vantu::keepSettingsIn(QString::fromStdString(settings.path().string()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
