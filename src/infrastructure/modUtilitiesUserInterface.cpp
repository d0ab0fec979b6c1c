// The helpers of modUtilities that reach the user only through the installed
// user interface and desktop launcher: the screen-wide pointer, letting
// pending events run and opening the help file. They need no widgets, so the
// core may use them.

#include "modUtilities.h"

#include "App.h"
#include "IDesktopLauncher.h"
#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

#include <QFileInfo>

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

void CatchUp(int32_t counter, int32_t step)
{
    try {
        if (step == 0)
            RaiseError(kDivisionByZero, QStringLiteral("Division by zero"));
        if (counter % step == 0)
            UserInterface().ProcessEvents();
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::CatchUp"));
    }
}

void DisplayHelp(int32_t contextNumber, int32_t helpCommand)
{
    try {
        // The desktop opens the help file at its start page; the context
        // number and the command name the topic the user asked for.
        const QString helpFile = App::HelpFile();
        if (helpFile.isEmpty() || !QFileInfo(helpFile).isFile()) {
            SetStatus(QStringLiteral("Help is not installed."));
            return;
        }
        DesktopLauncher().OpenDocument(helpFile);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::DisplayHelp"));
    }
}
