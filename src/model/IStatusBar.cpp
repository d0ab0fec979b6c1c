/*
 * Routes status text and progress to the installed bar; without one, the text goes to the user
 * interface and progress is dropped.
 */
#include "IStatusBar.h"

#include "IUserInterface.h"

#include <cmath>

namespace {
IStatusBar* g_statusBar = nullptr;
// Last text set while no bar was installed; texts sent to a bar do not update it.
QString g_lastStatus;
}

IStatusBar* StatusBar()
{
    return g_statusBar;
}

void InstallStatusBar(IStatusBar* statusBar)
{
    g_statusBar = statusBar;
}

QString SetStatus(const QString& text, bool setProgress, int32_t progress)
{
    if (g_statusBar)
        return g_statusBar->SetStatus(text, setProgress, progress);
    const QString previous = g_lastStatus;
    g_lastStatus = text;
    UserInterface().SetStatus(text);
    return previous;
}

void SetProgress(int32_t value, bool showFull)
{
    if (g_statusBar)
        g_statusBar->SetProgress(value, showFull);
}

QString FormatStatusWithPercentage(const QString& text, int32_t done, int32_t total)
{
    if (total <= 0)
        return text;
    // Halves round to even in the default rounding mode: 1 of 8 is 12.5 and shows 12%, 3 of 8 is
    // 37.5 and shows 38%. Nothing caps the value when done exceeds total.
    const double percent = std::nearbyint(100.0 * double(done) / double(total));
    return text + QLatin1Char(' ') + QString::number(qint64(percent)) + QLatin1Char('%');
}

void SetStatusWithPercentage(const QString& text, int32_t done, int32_t total)
{
    SetStatus(FormatStatusWithPercentage(text, done, total));
}
