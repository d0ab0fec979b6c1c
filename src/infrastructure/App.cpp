// The application object: product name, version, program folder, executable and help file.
#include "App.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString g_helpFile;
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

QString Path()
{
    QString folder = qEnvironmentVariable("TABLEWRIGHT_HOME");
    if (folder.isEmpty() && QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        const QFileInfo info(exeDir);
        if (!exeDir.isEmpty() && info.isDir() && info.isWritable())
            folder = exeDir;
    }
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/Tablewright");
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

QString HelpFile() { return g_helpFile; }
void SetHelpFile(const QString& path) { g_helpFile = path; }

} // namespace App
