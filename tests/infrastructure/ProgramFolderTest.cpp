// The program folder: which folder the settings, conventions, logs and scripts live in.
#include "App.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <gtest/gtest.h>

// ProgramFolderFor gets the home setting, the executable's folder, the settings file's name and
// the data folder as arguments, so the order of choice can be tested without touching the
// environment.
TEST(ProgramFolderTest, HomeSettingThenAPortableCopyThenTheUsersDataFolder)
{
    const QString root = App::JoinPath(testsupport::HomeFolder(), QStringLiteral("program-folder"));
    const QString portable = App::JoinPath(root, QStringLiteral("portable"));
    const QString plain = App::JoinPath(root, QStringLiteral("plain build"));
    const QString data = App::JoinPath(root, QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(portable));
    ASSERT_TRUE(QDir().mkpath(plain));
    // The guard also runs when an ASSERT leaves the test early, so the folders do not stay behind
    // for the next run.
    const auto cleanUp = qScopeGuard([&] { QDir(root).removeRecursively(); });
    ASSERT_TRUE(testsupport::WriteFile(App::JoinPath(portable, QStringLiteral("tablewright.ini")), "[General]\r\n"));
    // A folder holding a folder of the settings file's name is no portable copy.
    ASSERT_TRUE(QDir().mkpath(App::JoinPath(plain, QStringLiteral("tablewright.ini.d"))));

    struct Case {
        const char* when;
        QString home;
        QString executableFolder;
        QString userData;
        QString expected;
    };
    // The first row passes the portable folder too, which shows that the home setting wins over a
    // settings file beside the program. The last row has no data folder and falls back to
    // .local/share under the user's home.
    const Case cases[] = {
        {"TABLEWRIGHT_HOME set", QStringLiteral("/srv/tw home"), portable, data, QStringLiteral("/srv/tw home")},
        {"a copy beside its settings file", QString(), portable, data, portable},
        {"a writable build folder without one", QString(), plain, data, App::JoinPath(data, QStringLiteral("Tablewright"))},
        {"a system folder", QString(), QStringLiteral("/usr/bin"), data, App::JoinPath(data, QStringLiteral("Tablewright"))},
        {"no XDG_DATA_HOME answer", QString(), plain, QString(),
         QDir::homePath() + QStringLiteral("/.local/share/Tablewright")},
    };
    for (const Case& each : cases)
        EXPECT_EQ(App::ProgramFolderFor(each.home, each.executableFolder, QStringLiteral("tablewright.ini"), each.userData),
                  each.expected)
            << each.when;
    // Nothing was made on the way.
    EXPECT_FALSE(QFileInfo::exists(data));
}

TEST(ProgramFolderTest, WithoutTheHomeSettingTheFolderIsTheUsersAndIsMade)
{
    const QString saved = qEnvironmentVariable("TABLEWRIGHT_HOME");
    const QString savedData = qEnvironmentVariable("XDG_DATA_HOME");
    const QString data = App::JoinPath(testsupport::HomeFolder(), QStringLiteral("xdg data"));
    // In place before either variable is changed. An empty XDG_DATA_HOME is taken as not set and
    // is unset again instead of being left behind as an empty value.
    const auto restore = qScopeGuard([&] {
        qputenv("TABLEWRIGHT_HOME", saved.toLocal8Bit());
        if (savedData.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedData.toLocal8Bit());
        QDir(data).removeRecursively();
    });
    qunsetenv("TABLEWRIGHT_HOME");
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    // The test program's folder (the build folder) holds no settings file of its name.
    ASSERT_FALSE(QFileInfo::exists(App::JoinPath(QCoreApplication::applicationDirPath(), App::SettingsFileName())));
    // Unlike ProgramFolderFor, which made nothing above, App::Path() also creates the folder it
    // names, as the next check shows.
    EXPECT_EQ(App::Path(), App::JoinPath(data, QStringLiteral("Tablewright")));
    EXPECT_TRUE(QFileInfo(App::JoinPath(data, QStringLiteral("Tablewright"))).isDir());
}
