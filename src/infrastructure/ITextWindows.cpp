// The installed text windows and their headless default.
#include "ITextWindows.h"

#include "App.h"

namespace {
HeadlessTextWindows g_defaultTextWindows;
ITextWindows* g_installedTextWindows = nullptr;
} // namespace

bool HeadlessTextWindows::ShowText(const QString& text, const QString& title)
{
    shown.push_back({text, title});
    return false;
}

ITextWindows& TextWindows()
{
    return g_installedTextWindows ? *g_installedTextWindows : g_defaultTextWindows;
}

void InstallTextWindows(ITextWindows* windows)
{
    g_installedTextWindows = windows;
}

HeadlessTextWindows& DefaultTextWindows()
{
    return g_defaultTextWindows;
}

QString TextWindowCaption(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Untitled - ") + App::ProductName() : title;
}
