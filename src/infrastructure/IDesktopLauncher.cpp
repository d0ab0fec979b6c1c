#include "IDesktopLauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {
HeadlessDesktopLauncher g_default;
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
    return g_installed ? *g_installed : g_default;
}

void InstallDesktopLauncher(IDesktopLauncher* launcher)
{
    g_installed = launcher;
}

HeadlessDesktopLauncher& DefaultDesktopLauncher()
{
    return g_default;
}
