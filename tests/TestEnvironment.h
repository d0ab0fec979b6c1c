#pragma once
// The environment every test and benchmark program runs in: the offscreen
// platform, and the program folder and the XDG folders inside a fresh
// temporary folder, so that nothing touches the user's own settings.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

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
    for (const QString& folder : {home, data, config})
        QDir().mkpath(folder);
    qputenv("TABLEWRIGHT_HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    return true;
}

} // namespace testsupport
