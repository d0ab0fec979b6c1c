#pragma once
// The environment every test and benchmark program runs in: the offscreen
// platform, and the program folder, the user's home (HOME), the XDG folders
// and the temporary folder (TMPDIR) inside a fresh temporary folder, so that
// nothing touches the user's own settings and nothing is left in the
// system's temporary folder. With HOME on the same file system as every
// file a test makes, the trash is always the one in the XDG data folder,
// never a ".Trash-<uid>" at the top of the system's temporary file system.

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

namespace testsupport {

inline QString TemporaryFolder(const QTemporaryDir& root);

// Points the program at folders below root; false when root is unusable.
// Call before the Qt application is made.
inline bool PrepareTestEnvironment(const QTemporaryDir& root)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!root.isValid())
        return false;
    const QString home = root.path() + QStringLiteral("/home");
    const QString userHome = root.path() + QStringLiteral("/user-home");
    const QString data = root.path() + QStringLiteral("/xdg-data");
    const QString config = root.path() + QStringLiteral("/xdg-config");
    const QString runtime = root.path() + QStringLiteral("/xdg-runtime");
    const QString temporary = TemporaryFolder(root);
    for (const QString& folder : {home, userHome, data, config, runtime, temporary})
        QDir().mkpath(folder);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("TABLEWRIGHT_HOME", home.toLocal8Bit());
    qputenv("HOME", userHome.toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("TMPDIR", temporary.toLocal8Bit());
    return true;
}

// The temporary folder the program sees (QDir::tempPath) under root.
inline QString TemporaryFolder(const QTemporaryDir& root)
{
    return root.path() + QStringLiteral("/tmp");
}

// What the trash folders at the top of root's file system hold (the
// ".Trash/<uid>" and ".Trash-<uid>" of the desktop's trash rules), one
// "folder/name" a file: a trashed file that ends up there outlives the
// run.
inline QStringList TopTrashEntries(const QTemporaryDir& root)
{
    const QString top = QStorageInfo(root.path()).rootPath();
    const QString uid = QString::number(::getuid());
    QStringList entries;
    for (const QString& trash : {top + QStringLiteral("/.Trash/") + uid, top + QStringLiteral("/.Trash-") + uid}) {
        const QString files = QDir::cleanPath(trash + QStringLiteral("/files"));
        for (const QString& name : QDir(files).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                         | QDir::NoDotAndDotDot))
            entries.append(files + QLatin1Char('/') + name);
    }
    return entries;
}

} // namespace testsupport
