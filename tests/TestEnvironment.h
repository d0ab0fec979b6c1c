#pragma once
// The environment every test and benchmark program runs in: the offscreen
// platform, and the program folder, the XDG folders and the temporary
// folder (TMPDIR) inside a fresh temporary folder, so that nothing touches
// the user's own settings and nothing is left in the system's temporary
// folder.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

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
    const QString data = root.path() + QStringLiteral("/xdg-data");
    const QString config = root.path() + QStringLiteral("/xdg-config");
    const QString runtime = root.path() + QStringLiteral("/xdg-runtime");
    const QString temporary = TemporaryFolder(root);
    for (const QString& folder : {home, data, config, runtime, temporary})
        QDir().mkpath(folder);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("TABLEWRIGHT_HOME", home.toLocal8Bit());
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

} // namespace testsupport
