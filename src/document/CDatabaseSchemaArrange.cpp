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
