// Test main shared by every test program: a Qt application on the offscreen
// platform, the program folder and the XDG folders in a fresh temporary
// folder, and a launcher that starts nothing.

#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    if (!root.isValid())
        return 2;
    const QString home = root.path() + QStringLiteral("/home");
    QDir().mkpath(home);
    QDir().mkpath(root.path() + QStringLiteral("/xdg-data"));
    QDir().mkpath(root.path() + QStringLiteral("/xdg-config"));
    qputenv("TABLEWRIGHT_HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root.path() + QStringLiteral("/xdg-data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root.path() + QStringLiteral("/xdg-config")).toLocal8Bit());
    qputenv("TABLEWRIGHT_EDITOR", "/bin/false");

    QApplication app(argc, argv);
    InstallDesktopLauncher(&testsupport::Launcher());
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    InstallDesktopLauncher(nullptr);
    return rc;
}
