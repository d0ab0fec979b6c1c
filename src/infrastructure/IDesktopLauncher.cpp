// Starting other programs: the system and headless desktop launchers, and handing a text to the user.
#include "IDesktopLauncher.h"

#include "App.h"
#include "ITextWindows.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QTemporaryFile>
#include <QUrl>

namespace {
HeadlessDesktopLauncher g_defaultDesktopLauncher;
IDesktopLauncher* g_installedDesktopLauncher = nullptr;

bool StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

// The title as the first part of a file name: letters, digits, blanks, "_"
// and "-" only, blanks at both ends removed, at most 64 characters; the
// product name when nothing is left.
QString FileNameStem(const QString& title)
{
    QString stem;
    for (const QChar c : title) {
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('_') || c == QLatin1Char('-'))
            stem.append(c);
    }
    stem = stem.trimmed().left(64).trimmed();
    return stem.isEmpty() ? App::ProductName() : stem;
}
} // namespace

bool SystemDesktopLauncher::HasTextEditor() const
{
    return !qEnvironmentVariable("TABLEWRIGHT_EDITOR").isEmpty();
}

bool SystemDesktopLauncher::OpenInTextEditor(const QString& path)
{
    const QString editor = qEnvironmentVariable("TABLEWRIGHT_EDITOR");
    if (editor.isEmpty())
        return false;
    return StartDetached(editor, {path});
}

bool SystemDesktopLauncher::OpenUrl(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return QDesktopServices::openUrl(parsed);
}

bool SystemDesktopLauncher::OpenDocument(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool HeadlessDesktopLauncher::OpenInTextEditor(const QString& path)
{
    editorFiles.append(path);
    return false;
}

bool HeadlessDesktopLauncher::OpenUrl(const QString& url)
{
    urls.append(url);
    return false;
}

bool HeadlessDesktopLauncher::OpenDocument(const QString& path)
{
    documents.append(path);
    return false;
}

void HeadlessDesktopLauncher::Clear()
{
    editorFiles.clear();
    urls.clear();
    documents.clear();
}

IDesktopLauncher& DesktopLauncher()
{
    return g_installedDesktopLauncher ? *g_installedDesktopLauncher : g_defaultDesktopLauncher;
}

void InstallDesktopLauncher(IDesktopLauncher* launcher)
{
    g_installedDesktopLauncher = launcher;
}

HeadlessDesktopLauncher& DefaultDesktopLauncher()
{
    return g_defaultDesktopLauncher;
}

bool OpenTextInNotepad(const QString& text, const QString& title)
{
    try {
        if (!DesktopLauncher().HasTextEditor())
            return TextWindows().ShowText(text, title);
        QTemporaryFile file(QDir::tempPath() + QLatin1Char('/') + FileNameStem(title)
                            + QStringLiteral("-XXXXXX.txt"));
        file.setAutoRemove(false);
        if (!file.open())
            RaiseError(75, QStringLiteral("Path/File access error"));
        if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            RaiseError(75, QStringLiteral("Path/File access error"));
        const QByteArray bytes = text.toUtf8();
        // The editor must find every byte: a small text is only buffered by write.
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            file.setAutoRemove(true);
            RaiseError(75, QStringLiteral("Path/File access error: ") + file.fileName() + QStringLiteral(" (")
                               + file.errorString() + QLatin1Char(')'));
        }
        file.close();
        // The editor reads it while the program runs; it goes when the program ends.
        KeepTemporaryFileUntilExit(file.fileName());
        return DesktopLauncher().OpenInTextEditor(file.fileName());
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::OpenTextInNotepad"));
        return false;
    }
}
