// The refreshers that tell the main window which Cut, Copy, Paste and
// Format commands this document's selection allows, the right-click flags
// of the foreign-key line commands, and the foreign-key tests they use.
// A snapshot refreshes nothing.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaClipboardInternal.h"
#include "CDatabaseSchemaDraggingInternal.h"
#include "CDatabaseSchemaSelectionInternal.h"

#include "IMainWindowServices.h"
#include "modWriteLogUtilities.h"

namespace {

// Whether a foreign-key end point or line segment was hit last.
bool WasAKeyHitLast(CDatabaseSchema& document)
{
    QString name;
    int32_t foreignKeyIndex = 0;
    return DocumentDragging::WasAForeignKeyHitLast(document, name, foreignKeyIndex);
}

} // namespace

// The main window's Cut, Copy and Paste commands, and its Format
// commands, for this document's selection and formatting lock (nothing
// for a snapshot).
void CDatabaseSchema::ConfigureCutCopyPastFunctionality()
{
    try {
        if (m_blnCopy)
            return;
        // Paste is offered while the clipboard holds text with a document
        // root of this program.
        const bool cutAndCopy = lngSelectedObjectCount() > 0;
        const bool copyInsertStatement = lngSelectedTableCount() > 0;
        const bool copySQL = lngSelectedTableCount() + lngSelectedViewCount() > 0;
        MainWindowServices().ConfigureCutCopyPastFunctionality(cutAndCopy, DocumentClipboard::IsClipboardTextPastable(),
                                                               copyInsertStatement, copySQL);
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseSchemaUtilities::ConfigureCutCopyPastFunctionality"));
    }
}

void CDatabaseSchema::ConfigureFormatFunctionality()
{
    try {
        if (m_blnCopy)
            return;
        bool alignAndSpacing = false;
        bool centerInPage = false;
        bool centerInSchema = false;
        bool frontAndBack = false;
        bool deleteObjects = false;
        bool straightenAll = false;
        bool straightenSelected = false;
        bool resetAll = false;
        bool resetSelected = false;
        const bool locked = m_blnLockSchemaFormatting;
        if (!locked) {
            const int32_t selected = lngSelectedObjectCount();
            if (selected == 1) {
                centerInPage = true;
                centerInSchema = true;
                frontAndBack = true;
                deleteObjects = true;
            } else if (selected == 0) {
                deleteObjects = WasAKeyHitLast(*this);
            } else {
                alignAndSpacing = true;
                centerInSchema = true;
                frontAndBack = true;
                deleteObjects = true;
                int32_t page = 0;
                centerInPage = DocumentLayout::AreSelectedObjectsOnSamePage(*this, page);
            }
            straightenAll = lngForeignKeyCount() > 0;
            resetAll = straightenAll;
            straightenSelected = DocumentSelection::DoSelectedTablesHaveForeignKeys(*this);
            resetSelected = straightenSelected;
        }
        MainWindowServices().ConfigureAlignmentFunctionality(alignAndSpacing, centerInPage, centerInSchema,
                                                             frontAndBack, straightenAll, straightenSelected,
                                                             resetAll, resetSelected, locked, deleteObjects);
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseSchemaUtilities::ConfigureFormatFunctionality"));
    }
}

// The right-click Straighten Lines and Reset End Points flags: both
// true, unless locked, when a key's end point or segment was hit last or
// a selected table has a key.
void CDatabaseSchema::ConfigureRightClickForegnKeyFunctionality(bool& straighten, bool& reset)
{
    try {
        straighten = false;
        reset = false;
        if (m_blnLockSchemaFormatting)
            return;
        const bool keysHit = WasAKeyHitLast(*this) || DocumentSelection::DoSelectedTablesHaveForeignKeys(*this);
        straighten = keysHit;
        reset = keysHit;
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseSchemaUtilities::ConfigureRightClickForegnKeyFunctionality"));
    }
}

bool DocumentSelection::DoSelectedTablesHaveForeignKeys(CDatabaseSchema& document)
{
    try {
        const int32_t selected = document.lngSelectedTableCount();
        if (selected == 0)
            return false;
        for (const CForeignKey* key : document.m_clsForeignKeys) {
            for (int32_t position = 1; position <= selected; ++position) {
                const int32_t tableID = document.lngSelectedTableID(position);
                if (key->lngParentTableID() == tableID || key->lngChildTableID() == tableID)
                    return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DoSelectedTablesHaveForeignKeys"));
        return false;
    }
}
