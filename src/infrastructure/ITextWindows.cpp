// The installed text windows, their headless default, and the hold that keeps texts for later.
#include "ITextWindows.h"

#include "App.h"
#include "modWriteLogUtilities.h"

namespace {
// Routes texts to the installed text windows, or to a default that only records them, and delays
// them while a hold is alive. ShowInTextWindow looks at the hold counter to show or queue a text;
// the destructor that brings the counter to 0 hands the queue to the windows installed at that
// time.
HeadlessTextWindows g_defaultTextWindows;
ITextWindows* g_installedTextWindows = nullptr;
// The holds alive and the texts they keep.
int32_t g_textWindowHolds = 0;
std::vector<udtShownText> g_heldTexts;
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

bool ShowInTextWindow(const QString& text, const QString& title)
{
    try {
        if (g_textWindowHolds == 0)
            return TextWindows().ShowText(text, title);
        g_heldTexts.push_back({text, title});
        // True means accepted; the result of the later ShowText is not passed back.
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("ITextWindows::ShowInTextWindow"));
        return false;
    }
}

CTextWindowsHold::CTextWindowsHold()
{
    ++g_textWindowHolds;
}

CTextWindowsHold::~CTextWindowsHold()
{
    // With two holds alive, the first to go leaves the counter at 1 and the texts waiting.
    if (--g_textWindowHolds > 0)
        return;
    try {
        std::vector<udtShownText> held;
        // The swap empties the shared list even on the early return below.
        held.swap(g_heldTexts);
        if (AreMessagesSilencedUntilExit())
            return;
        for (const udtShownText& each : held)
            TextWindows().ShowText(each.strText, each.strTitle);
    } catch (...) {
        ReportFailure(QStringLiteral("CTextWindowsHold::~CTextWindowsHold"));
    }
}

QString TextWindowCaption(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Untitled - ") + App::ProductName() : title;
}
