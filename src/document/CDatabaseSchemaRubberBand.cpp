// The rubber band: a press on an empty spot begins it, every mouse move
// selects the boxes the band touches, and the release ends it. With exactly
// Ctrl held at the press the earlier selection is kept aside and stays
// selected however the band moves; a cancelled band puts it back.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"

#include "modWriteLogUtilities.h"

// The rubber band. Begin with the press's modifier state (exactly Ctrl
// keeps the earlier selection as a backup), select with the band's
// corners in diagram units (True when some box changed its selection),
// end keeping the band's selection or putting back the earlier one.
void CDatabaseSchema::BeginFrameSelect(int32_t shiftState)
{
    try {
        if (shiftState == CtrlMask) {
            DocumentSelection::BackupSelectedTableIDs(*this);
            DocumentSelection::BackupSelectedCommentIDs(*this);
            DocumentSelection::BackupSelectedViewIDs(*this);
            // The boxes keep their selected look: the band's first move
            // redraws only those whose selection changes.
            DeselectAllObjects(true, false, false);
        } else {
            DocumentSelection::ClearSelectedTableIDBackup(*this, false);
            DocumentSelection::ClearSelectedCommentIDBackup(*this, false);
            DocumentSelection::ClearSelectedViewIDBackup(*this, false);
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
        DocumentSelection::FrameSelectTables(*this, band, tables, true);
        DocumentSelection::FrameSelectViews(*this, band, views, true);
        DocumentSelection::FrameSelectComments(*this, band, comments, true);
        if (tables.empty() && views.empty() && comments.empty())
            return false;
        return DocumentLayout::SmartDrawDatabaseSchema(*this, tables, views, comments);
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
        DocumentSelection::ClearSelectedTableIDBackup(*this, reselect);
        DocumentSelection::ClearSelectedCommentIDBackup(*this, reselect);
        DocumentSelection::ClearSelectedViewIDBackup(*this, reselect);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EndFrameSelect"));
    }
    ConfigureCutCopyPastFunctionality();
    ConfigureFormatFunctionality();
}
