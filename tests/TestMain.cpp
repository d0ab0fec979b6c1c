// Test main shared by every test program: a Qt application on the offscreen
// platform, the program folder, the XDG folders and the temporary folder in
// a fresh temporary folder, and a launcher and text windows that start and
// show nothing. The program fails when its run leaves a file in that
// temporary folder or in a trash folder at the top of its file system.

#include "TestEnvironment.h"
#include "TestSupport.h"
#include "modUtilities.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    QTemporaryDir root;
    if (!testsupport::PrepareTestEnvironment(root))
        return 2;
    qputenv("TABLEWRIGHT_EDITOR", "/bin/false");

    // Trashed files that land outside root are left behind for good.
    const QStringList trashBefore = testsupport::TopTrashEntries(root);

    QApplication app(argc, argv);
    InstallDesktopLauncher(&testsupport::Launcher());
    InstallTextWindows(&testsupport::TextWindowsShown());
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    InstallTextWindows(nullptr);
    InstallDesktopLauncher(nullptr);
    // A run leaves nothing in the temporary folder once the program's own
    // temporary files are gone, as they go when the program ends.
    RemoveTemporaryFiles();
    const QStringList left = QDir(testsupport::TemporaryFolder(root))
                                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!left.isEmpty()) {
        std::fprintf(stderr, "The run left %lld files in its temporary folder: %s\n", qlonglong(left.size()),
                     qPrintable(left.join(QStringLiteral(", "))));
        rc = 1;
    }
    QStringList trashed;
    for (const QString& entry : testsupport::TopTrashEntries(root))
        if (!trashBefore.contains(entry))
            trashed.append(entry);
    if (!trashed.isEmpty()) {
        std::fprintf(stderr, "The run left %lld files in a trash folder: %s\n", qlonglong(trashed.size()),
                     qPrintable(trashed.join(QStringLiteral(", "))));
        rc = 1;
    }
    return rc;
}
