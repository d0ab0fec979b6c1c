/*
 * Supplies what the test programs share: one recording launcher and one set of recording text
 * windows per process, and helpers to read, write and compare files. UiTest clears those recorders
 * and the headless user interface before each test, so a test sees only its own records.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace testsupport {

namespace {
FakeDesktopLauncher g_launcher;
FakeTextWindows g_textWindows;
} // namespace

QString HomeFolder()
{
    return qEnvironmentVariable("TABLEWRIGHT_HOME");
}

FakeDesktopLauncher& Launcher()
{
    return g_launcher;
}

FakeTextWindows& TextWindowsShown()
{
    return g_textWindows;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure too.
    return file.write(bytes) == bytes.size();
}

QString DocumentTextWithoutSaveTimeOrLook(const QString& path)
{
    static const QRegularExpression saveTime(QStringLiteral("<dtmLastModified>[^<]*</dtmLastModified>"));
    static const QRegularExpression look(QStringLiteral("<[A-Za-z]*Appearance [^>]*/>"));
    return QString::fromUtf8(ReadFile(path)).remove(saveTime).remove(look);
}

} // namespace testsupport

void UiTest::SetUp()
{
    HeadlessUI().Clear();
    testsupport::Launcher().Clear();
    testsupport::TextWindowsShown().Clear();
}
