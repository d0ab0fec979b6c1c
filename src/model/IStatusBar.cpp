#include "IStatusBar.h"

#include "IUserInterface.h"

#include <cmath>

namespace {
IStatusBar* g_statusBar = nullptr;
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

QString SetStatus(const QString& strText, bool blnSetProgress, int32_t lngProgress)
{
    if (g_statusBar)
        return g_statusBar->SetStatus(strText, blnSetProgress, lngProgress);
    const QString previous = g_lastStatus;
    g_lastStatus = strText;
    UserInterface().SetStatus(strText);
    return previous;
}

void SetProgress(int32_t lngValue, bool blnShowFull)
{
    if (g_statusBar)
        g_statusBar->SetProgress(lngValue, blnShowFull);
}

QString FormatStatusWithPercentage(const QString& strText, int32_t lngDone, int32_t lngTotal)
{
    if (lngTotal <= 0)
        return strText;
    const double percent = std::nearbyint(100.0 * double(lngDone) / double(lngTotal));
    return strText + QLatin1Char(' ') + QString::number(qint64(percent)) + QLatin1Char('%');
}

void SetStatusWithPercentage(const QString& strText, int32_t lngDone, int32_t lngTotal)
{
    SetStatus(FormatStatusWithPercentage(strText, lngDone, lngTotal));
}
