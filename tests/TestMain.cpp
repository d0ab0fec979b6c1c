// Test main shared by every test program: a Qt application on the offscreen
// platform, the program folder and the XDG folders in a fresh temporary
// folder, and a launcher that starts nothing.

#include "TestEnvironment.h"
#include "TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir root;
    if (!testsupport::PrepareTestEnvironment(root))
        return 2;
    qputenv("TABLEWRIGHT_EDITOR", "/bin/false");

    QApplication app(argc, argv);
    InstallDesktopLauncher(&testsupport::Launcher());
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    InstallDesktopLauncher(nullptr);
    return rc;
}
