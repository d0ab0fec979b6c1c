// The rubber band: a press on an empty spot begins it, every mouse move
// selects the boxes the band touches, and the release ends it. With exactly
// Ctrl held at the press the earlier selection is kept aside and stays
// selected however the band moves; a cancelled band puts it back.

#include "CDatabaseSchema.h"

#include "modWriteLogUtilities.h"

// The rubber band. Begin with the press's modifier state (exactly Ctrl
// keeps the earlier selection as a backup), select with the band's
// corners in diagram units (True when some box changed its selection),
// end keeping the band's selection or putting back the earlier one.
void CDatabaseSchema::BeginFrameSelect(int32_t shiftState)
{
    try {
        if (shiftState == CtrlMask) {
            BackupSelectedTableIDs();
            BackupSelectedCommentIDs();
            BackupSelectedViewIDs();
            // The boxes keep their selected look: the band's first move
            // redraws only those whose selection changes.
            DeselectAllObjects(true, false, false);
        } else {
            ClearSelectedTableIDBackup(false);
            ClearSelectedCommentIDBackup(false);
            ClearSelectedViewIDBackup(false);
            DeselectAllObjects(true, false, true);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::BeginFrameSelect"));
    }
}

bool CDatabaseSchema::FrameSelect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    try {
        std::vector<int32_t> tables;
        std::vector<int32_t> views;
        std::vector<int32_t> comments;
        const udtRegion band = udtRegion::FromCorners(left, top, right, bottom);
        FrameSelectTables(band, tables, true);
        FrameSelectViews(band, views, true);
        FrameSelectComments(band, comments, true);
        if (tables.empty() && views.empty() && comments.empty())
            return false;
        return SmartDrawDatabaseSchema(tables, views, comments);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::FrameSelect"));
        return false;
    }
}

void CDatabaseSchema::EndFrameSelect(bool keep)
{
    try {
        // A cancelled band deselects what it framed and puts the earlier
        // selection back (nothing when it began without Ctrl).
        const bool reselect = !keep;
        if (!keep)
            DeselectAllObjects(true, false, true);
        ClearSelectedTableIDBackup(reselect);
        ClearSelectedCommentIDBackup(reselect);
        ClearSelectedViewIDBackup(reselect);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EndFrameSelect"));
    }
    ConfigureCutCopyPastFunctionality();
    ConfigureFormatFunctionality();
}
