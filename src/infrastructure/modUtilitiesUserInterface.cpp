// The helpers of modUtilities that reach the user only through the installed
// user interface and desktop launcher: the screen-wide pointer, letting
// pending events run and opening the help file. They need no widgets, so the
// core may use them.

#include "modUtilities.h"

#include "App.h"
#include "IHelpViewer.h"
#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

#include <chrono>

namespace {
constexpr int32_t kDivisionByZero = 11;
}

int32_t SetScreenMousePointer(int32_t pointer)
{
    int32_t previous = vbDefault;
    try {
        previous = UserInterface().MousePointer();
        UserInterface().SetMousePointer(pointer);
        return previous;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::SetScreenMousePointer"));
        return previous;
    }
}

namespace {
// Runs yield when counter is a multiple of step; a step of 0 is reported
// under the caller's procedure name.
template <typename Yield>
void CatchUpEvery(int32_t counter, int32_t step, const char* procedure, Yield yield)
{
    try {
        if (step == 0)
            RaiseError(kDivisionByZero, QStringLiteral("Division by zero"));
        if (counter % step == 0)
            yield();
    } catch (...) {
        ReportFailure(QString::fromLatin1(procedure));
    }
}
} // namespace

void CatchUp(int32_t counter, int32_t step)
{
    CatchUpEvery(counter, step, "modUtilities::CatchUp", [] { UserInterface().ProcessEvents(); });
}

void CatchUpAtMostEvery(int32_t counter, int32_t step)
{
    CatchUpEvery(counter, step, "modUtilities::CatchUpAtMostEvery", [] { LetPendingEventsRun(); });
}

bool PendingEventsDue(int64_t now, int64_t& lastRun)
{
    // A clock that went back (another clock, a test) counts as a quiet interval.
    if (lastRun >= 0 && now >= lastRun && now - lastRun < PendingEventsInterval)
        return false;
    lastRun = now;
    return true;
}

void LetPendingEventsRun()
{
    try {
        static int64_t lastRun = -1;
        if (PendingEventsDue(UserInterface().SteadyMilliseconds(), lastRun))
            UserInterface().ProcessEvents();
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::LetPendingEventsRun"));
    }
}

void DisplayHelp(int32_t contextNumber, int32_t helpCommand)
{
    try {
        // The help-file path names the book's index file; it is read at
        // every call, so a book placed there replaces the shipped one.
        if (!HelpViewer().ShowHelp(App::HelpFile(), contextNumber, helpCommand))
            SetStatus(QStringLiteral("Help is not installed."));
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::DisplayHelp"));
    }
}

void DisplayFormHelp(const QString& formName)
{
    try {
        if (!HelpViewer().ShowFormHelp(App::HelpFile(), formName))
            SetStatus(QStringLiteral("Help is not installed."));
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::DisplayFormHelp"));
    }
}

namespace {
// The help window seam (IHelpViewer.h) and its headless default.
HeadlessHelpViewer g_defaultHelpViewer;
IHelpViewer* g_installedHelpViewer = nullptr;
} // namespace

bool HeadlessHelpViewer::ShowHelp(const QString& bookFile, int32_t contextNumber, int32_t helpCommand)
{
    requests.push_back({bookFile, contextNumber, helpCommand, QString()});
    return false;
}

bool HeadlessHelpViewer::ShowFormHelp(const QString& bookFile, const QString& formName)
{
    requests.push_back({bookFile, 0, 0, formName});
    return false;
}

IHelpViewer& HelpViewer()
{
    return g_installedHelpViewer ? *g_installedHelpViewer : g_defaultHelpViewer;
}

void InstallHelpViewer(IHelpViewer* viewer)
{
    g_installedHelpViewer = viewer;
}

HeadlessHelpViewer& DefaultHelpViewer()
{
    return g_defaultHelpViewer;
}
