// The application object: product name, version, program folder, executable and help file.
#include "App.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString g_helpFile;
}

// Outside any namespace: the resource initialiser is a global function.
static void InitializeInfrastructureResources()
{
    Q_INIT_RESOURCE(infrastructure);
}

namespace App {

QString ProductName() { return QStringLiteral("Tablewright"); }
QString CompanyName() { return QStringLiteral("Korvane"); }
int Major() { return TABLEWRIGHT_VERSION_MAJOR; }
int Minor() { return TABLEWRIGHT_VERSION_MINOR; }
int Revision() { return TABLEWRIGHT_VERSION_REVISION; }
QString Title() { return ProductName(); }

QString EXEName()
{
    const QString path = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    const QString base = QFileInfo(path).completeBaseName();
    return base.isEmpty() ? QStringLiteral("tablewright") : base;
}

QString SettingsFileName() { return EXEName() + QStringLiteral(".ini"); }

QString ProgramFolderFor(const QString& homeSetting, const QString& executableFolder, const QString& settingsFileName,
                         const QString& userDataFolder)
{
    if (!homeSetting.isEmpty())
        return homeSetting;
    // A copy carried with its settings file keeps them beside it; any other
    // install leaves its own folder alone (a build folder may be deleted, a
    // system folder is not the user's).
    if (!executableFolder.isEmpty() && !settingsFileName.isEmpty() &&
        QFileInfo(JoinPath(executableFolder, settingsFileName)).isFile())
        return executableFolder;
    const QString dataFolder = userDataFolder.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : userDataFolder;
    return JoinPath(dataFolder, ProductName());
}

QString Path()
{
    const bool hasApplication = QCoreApplication::instance() != nullptr;
    QString folder = ProgramFolderFor(qEnvironmentVariable("TABLEWRIGHT_HOME"),
                                      hasApplication ? QCoreApplication::applicationDirPath() : QString(),
                                      SettingsFileName(),
                                      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QDir().mkpath(folder);
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    return folder;
}

QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QList<int> ApplicationIconSizes() { return {16, 32, 48, 256}; }

QString ApplicationIconResource(int size)
{
    static const bool loaded = [] {
        InitializeInfrastructureResources();
        return true;
    }();
    Q_UNUSED(loaded)
    return QStringLiteral(":/application/Tablewright-%1").arg(size);
}

QString HelpFile() { return g_helpFile; }
void SetHelpFile(const QString& path) { g_helpFile = path; }

} // namespace App
