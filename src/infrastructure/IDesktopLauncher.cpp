// Starting other programs: the system and headless desktop launchers, and handing a text to the user.
#include "IDesktopLauncher.h"

#include "App.h"
#include "ITextWindows.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrl>

using textconstants::CRLF;

namespace {
HeadlessDesktopLauncher g_defaultDesktopLauncher;
IDesktopLauncher* g_installedDesktopLauncher = nullptr;

// The system's reason a program could not be started, without the name of
// the call that failed ("execv: No such file or directory").
QString StartFailureReason(const QProcess& process)
{
    static const QRegularExpression call(QStringLiteral("^exec[a-z]*: "));
    QString reason = process.errorString();
    reason.remove(call);
    return reason;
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

QStringList TextEditorCommandLine(const QString& editorCommand, const QString& path)
{
    QStringList words = QProcess::splitCommand(editorCommand);
    if (words.isEmpty() || words.front().isEmpty())
        return {};
    words.append(path);
    return words;
}

bool SystemDesktopLauncher::HasTextEditor() const
{
    return !TextEditorCommandLine(qEnvironmentVariable("TABLEWRIGHT_EDITOR"), QString()).isEmpty();
}

bool SystemDesktopLauncher::OpenInTextEditor(const QString& path, QString& failure)
{
    QStringList words = TextEditorCommandLine(qEnvironmentVariable("TABLEWRIGHT_EDITOR"), path);
    if (words.isEmpty())
        return false;
    QProcess process;
    process.setProgram(words.takeFirst());
    process.setArguments(words);
    if (process.startDetached())
        return true;
    failure = QStringLiteral("The text editor ") + process.program()
              + QStringLiteral(" (TABLEWRIGHT_EDITOR) could not be started: ") + StartFailureReason(process);
    return false;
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

bool HeadlessDesktopLauncher::OpenInTextEditor(const QString& path, QString&)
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
            return ShowInTextWindow(text, title);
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
        QString failure;
        if (DesktopLauncher().OpenInTextEditor(file.fileName(), failure))
            return true;
        // Without a reason the caller reports it in its own words.
        if (failure.isEmpty())
            return false;
        MsgBox(failure + QLatin1Char('.') + CRLF + CRLF + QStringLiteral("The text is shown in ") + App::ProductName()
                   + QStringLiteral("'s own text window instead."),
               vbOKOnly | vbExclamation, App::Title());
        return ShowInTextWindow(text, title);
    } catch (...) {
        ReportFailure(QStringLiteral("modWindows32API::OpenTextInNotepad"));
        return false;
    }
}
