// Arranging the whole diagram: the document's side of the Arrange command,
// the reverse-engineering import and the stress test. It guards against the
// formatting lock, keeps the hourglass, the elapsed-time panel and a
// rollback copy around the layout of modDatabaseSchemaFormatUtilities, and
// puts the copy back when the layout reports failure.

#include "CDatabaseSchema.h"

#include "IMainWindowServices.h"
#include "IUserInterface.h"
#include "modDatabaseSchemaFormatUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

// Lays every box of the diagram out anew over the pages and rebuilds the
// foreign-key lines (the layout: modDatabaseSchemaFormatUtilities).
// snapshot: the document comes back when the arrangement fails;
// showStatus: the status texts; showProgress: the elapsed-time panel and
// the progress bar; prompt: ask for the space between boxes (75 without
// asking). Refused (false, nothing asked or moved) under the formatting
// lock.
bool CDatabaseSchema::ArrangeDatabaseSchema(bool snapshot, bool showStatus, bool showProgress, bool prompt)
{
    // Refused before anything starts: the layout could not rebuild the
    // foreign-key lines under the lock and would leave a half-done layout.
    if (m_blnLockSchemaFormatting)
        return false;
    const int32_t previousPointer = SetScreenMousePointer(vbHourglass);
    std::unique_ptr<CDatabaseSchema> copy;
    bool result = false;
    bool timerStarted = false;
    try {
        if (showProgress) {
            MainWindowServices().StartDisplayedTimer();
            timerStarted = true;
            SetStatus(QStringLiteral("Arrange Database Schema"));
        }
        if (snapshot)
            copy = TakeSnapshot();
        result = modDatabaseSchemaFormatUtilities::ArrangeDatabaseSchema(this, showStatus, showProgress, prompt);
        RestoreDatabaseSchema(copy.get(), !result, true, true, false);
        copy.reset();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ArrangeDatabaseSchema"));
        result = false;
        if (copy)
            RestoreDatabaseSchema(copy.get(), true, true, true, false);
    }
    if (timerStarted)
        MainWindowServices().StopDisplayedTimer();
    SetScreenMousePointer(previousPointer);
    return result;
}
