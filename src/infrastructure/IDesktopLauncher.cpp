#include "IDesktopLauncher.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QUrl>

namespace {
SystemDesktopLauncher g_system;
IDesktopLauncher* g_installed = nullptr;

bool StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}
} // namespace

bool SystemDesktopLauncher::OpenInTextEditor(const QString& path)
{
    const QString editor = qEnvironmentVariable("TABLEWRIGHT_EDITOR");
    if (!editor.isEmpty())
        return StartDetached(editor, {path});
    return StartDetached(QStringLiteral("xdg-open"), {path});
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

bool RecordingDesktopLauncher::OpenInTextEditor(const QString& path)
{
    editorFiles.append(path);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        editorTexts.append(QString::fromLocal8Bit(file.readAll()));
    else
        editorTexts.append(QString());
    return result;
}

bool RecordingDesktopLauncher::OpenUrl(const QString& url)
{
    urls.append(url);
    return result;
}

bool RecordingDesktopLauncher::OpenDocument(const QString& path)
{
    documents.append(path);
    return result;
}

IDesktopLauncher& DesktopLauncher()
{
    return g_installed ? *g_installed : g_system;
}

void InstallDesktopLauncher(IDesktopLauncher* launcher)
{
    g_installed = launcher;
}
