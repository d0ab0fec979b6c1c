// The dialogs that edit the document itself (its properties with the naming
// convention, the target database, the before and after scripts, the name,
// owner and permission managers), the editor of any object opened by its
// kind code, and the syntax check of SQL text on the target server.
//
// Each dialog is opened through DocumentDialogs() under the dialog protocol:
// loaded, handed its inputs, shown modally, pending events run once, its
// answer read, and unloaded (destroyed) whatever the outcome.

#include "CDatabaseSchema.h"

#include "App.h"
#include "CDatabaseSchemaEditingInternal.h"
#include "CDatabaseSchemaPropagationInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CCheckConstraint.h"
#include "CComment.h"
#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaPropertiesInternal.h"
#include "CDatabaseSchemaRepairInternal.h"
#include "CForeignKey.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CNamingConvention.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IDatabaseSchemaWindow.h"
#include "IDatabaseSyntaxCheck.h"
#include "IDocumentDialogs.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;
using schemaediting::EditInsideSnapshot;
using schemaediting::EditOnBackupCopy;
using schemaediting::RunManagerInsideSnapshot;

namespace {

// Page n of a list handed back by the scripts dialog; the document's own
// page when the list is shorter.
QString PageOrKept(const QStringList& pages, int32_t page, const QString& kept)
{
    return page < pages.size() ? pages.at(page) : kept;
}

} // namespace

// ---- The editor of any object ---------------------------------------------------------------

bool CDatabaseSchema::EditSchemaObject(int32_t objectID, int32_t kind, QString& name, CDatabaseSchema* currentCopy)
{
    try {
        switch (kind) {
        case enuSchemaObjectAfterScript:
            return EditBeforeAfterScripts(false);
        case enuSchemaObjectBeforeScript:
            return EditBeforeAfterScripts(true);
        case enuSchemaObjectCheckConstraint:
            return EditCheckConstraint(objectID, name);
        case enuSchemaObjectComment:
            return EditComment(objectID);
        case enuSchemaObjectForeignKey:
            return EditForeignKey(objectID, name);
        case enuSchemaObjectFunction:
            return EditFunction(objectID, name);
        case enuSchemaObjectIndex:
            return EditIndex(objectID, name);
        case enuSchemaObjectRule:
            return EditRule(objectID, name);
        case enuSchemaObjectSchemaProperties:
            return EditSchemaProperties(false);
        case enuSchemaObjectStoredProcedure:
            return EditStoredProcedure(objectID, name);
        case enuSchemaObjectTable:
            return EditTable(objectID, name, currentCopy);
        case enuSchemaObjectTrigger:
            return EditTrigger(objectID, name);
        case enuSchemaObjectUniqueConstraint:
            return EditUniqueConstraint(objectID, name);
        case enuSchemaObjectType:
            return EditType(objectID, name);
        case enuSchemaObjectView:
            return EditView(objectID, name);
        default:
            WriteLog(QStringLiteral("CDatabaseSchema::EditSchemaObject() Error.") + CRLF
                         + QStringLiteral("Unknown Schema Object: ") + QString::number(kind),
                     true);
            return false;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditSchemaObject"));
        return false;
    }
}

// ---- Target database and properties ---------------------------------------------------------

// The target database. OK replaces the target, forgets the remembered
// login (also when nothing changed) and marks the document changed.
bool CDatabaseSchema::EditTargetDatabase()
{
    try {
        std::unique_ptr<IEditTargetDatabaseDialog> dialog = AvailableDialog(DocumentDialogs().NewEditTargetDatabase(), "frmEditTargetDatabase");
        if (!dialog)
            return false;
        dialog->SetFormValues(GetDatabaseTarget());
        dialog->ShowModal();
        UserInterface().ProcessEvents();
        if (dialog->GetResult() != 1)
            return false;
        udtServerConnection target = GetDatabaseTarget();
        dialog->GetFormValues(target);
        SetDatabaseTarget(target);
        // Every OK forgets the remembered login: the next connection asks again.
        DocumentProperties::ForgetDatabaseLoginPassword(*this);
        setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditTargetDatabase"));
        return false;
    }
}

// The properties dialog (add: for a document being created). OK stores
// what it hands back (SaveEditedSchemaProperties) and marks the document
// changed.
bool CDatabaseSchema::EditSchemaProperties(bool add)
{
    try {
        std::unique_ptr<IAddEditDatabaseSchemaDialog> dialog = AvailableDialog(DocumentDialogs().NewAddEditDatabaseSchema(), "frmAddEditDatabaseSchema");
        if (!dialog)
            return false;
        CNamingConvention& convention = DocumentLoading::NamingConventionForLoading(*this);
        dialog->SetFormValues(add, udtDatabaseSchemaProperties(), convention);
        dialog->ShowModal();
        UserInterface().ProcessEvents();
        if (dialog->GetResult() != 1)
            return false;
        ::udtDatabaseSchemaProperties edited = udtDatabaseSchemaProperties();
        CNamingConvention editedConvention;
        editedConvention.Copy(convention);
        bool appearanceChanged = false;
        bool pageSetupChanged = false;
        dialog->GetFormValues(edited, editedConvention, appearanceChanged, pageSetupChanged);
        SaveEditedSchemaProperties(edited, editedConvention, appearanceChanged, pageSetupChanged);
        setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditSchemaProperties"));
        return false;
    }
}

void CDatabaseSchema::SaveEditedSchemaProperties(const ::udtDatabaseSchemaProperties& properties,
                                                 const CNamingConvention& convention, bool appearanceChanged,
                                                 bool pageSetupChanged)
{
    try {
        // The dialog never changes the target database or the file path.
        const udtServerConnection target = GetDatabaseTarget();
        const QString pathAndFileName = m_udtDatabaseSchemaProperties.strPathAndFileName;
        m_udtDatabaseSchemaProperties = properties;
        m_udtDatabaseSchemaProperties.strPathAndFileName = pathAndFileName;
        SetDatabaseTarget(target);
        setLngHeightInPages(properties.udtPageSetup.lngHeightInPages);
        setLngWidthInPages(properties.udtPageSetup.lngWidthInPages);
        HoldPageSetupLimits(m_udtPageSetup);
        setLngSchemaUndoRedoLimit(properties.lngUndoRedoLimit);

        // Another convention file (case counts): every name is built again.
        CNamingConvention& own = DocumentLoading::NamingConventionForLoading(*this);
        if (own.strFilename() != convention.strFilename()) {
            own.Copy(convention);
            UpdateAllReferenceNames(true, true, true);
            BuildNameLookup();
        }

        if (appearanceChanged || pageSetupChanged) {
            // The boxes are drawn again in the new look, the window lays out
            // the new page grid, and the foreign-key end points and the
            // objects outside the pages are repaired.
            DeleteDisplayBuffer(true);
            if (m_frmTarget && !m_blnCopy)
                m_frmTarget->Form_Resize();
            DocumentLoading::RepairAllTableEndPointLocations(*this, true,
                                                             QStringLiteral("Validating Foreign Key Locations"));
            DocumentRepair::RepairDisconnectedSchemaObjects(*this, m_udtPageSetup, true, QStringLiteral("Validating Schema Object Locations"));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveEditedSchemaProperties"));
    }
}

// ---- Before and after scripts ---------------------------------------------------------------

// The script pages (before: opens on the before-script pages). OK after
// a change takes both page sets back, closes their gaps, reloads the
// explorer's "Scripts" folder and marks the document changed.
bool CDatabaseSchema::EditBeforeAfterScripts(bool before)
{
    try {
        std::unique_ptr<IEditBeforeAfterScriptsDialog> dialog = AvailableDialog(DocumentDialogs().NewEditBeforeAfterScripts(), "frmEditBeforeAfterScripts");
        if (!dialog)
            return false;
        dialog->SetFormValues(this, before);
        dialog->ShowModal();
        UserInterface().ProcessEvents();
        if (dialog->GetResult() != 1 || !dialog->blnDirty())
            return false;
        QStringList beforePages = m_udtDatabaseSchemaProperties.strBeforeScripts;
        QStringList afterPages = m_udtDatabaseSchemaProperties.strAfterScripts;
        dialog->GetFormValues(beforePages, afterPages);
        QStringList& ownBefore = m_udtDatabaseSchemaProperties.strBeforeScripts;
        QStringList& ownAfter = m_udtDatabaseSchemaProperties.strAfterScripts;
        for (int32_t page = 1; page <= ScriptPageCount; ++page) {
            ownBefore[page] = PageOrKept(beforePages, page, ownBefore.at(page));
            ownAfter[page] = PageOrKept(afterPages, page, ownAfter.at(page));
        }
        DocumentProperties::CompactBeforeScripts(*this);
        DocumentProperties::CompactAfterScripts(*this);
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->LoadSchemaExplorerNode(QStringLiteral("Scripts"), true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditBeforeAfterScripts"));
        return false;
    }
}

// ---- Name, owner and permission managers ----------------------------------------------------

// The name, owner and permission managers change the document (its
// permission templates) while open, inside a snapshot that is put back
// unless the dialog ends with OK after a change; that OK marks the
// document changed (names: the explorer is rebuilt too).
bool CDatabaseSchema::ManageObjectNames()
{
    try {
        const bool answer = RunManagerInsideSnapshot(
            *this, AvailableDialog(DocumentDialogs().NewManageObjectNames(), "frmManageObjectNames"),
            [this](IManageObjectNamesDialog& dialog) { dialog.SetFormValues(this); },
            QStringLiteral("CDatabaseSchema::ManageObjectNames"));
        if (answer) {
            setBlnDirty(true);
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->LoadSchemaExplorer(true);
        }
        return answer;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ManageObjectNames"));
        return false;
    }
}

bool CDatabaseSchema::ManageObjectOwners()
{
    try {
        const bool answer = RunManagerInsideSnapshot(
            *this, AvailableDialog(DocumentDialogs().NewManageObjectOwners(), "frmManageObjectOwners"),
            [this](IManageObjectOwnersDialog& dialog) { dialog.SetFormValues(this); },
            QStringLiteral("CDatabaseSchema::ManageObjectOwners"));
        if (answer)
            setBlnDirty(true);
        return answer;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ManageObjectOwners"));
        return false;
    }
}

bool CDatabaseSchema::ManageObjectPermissions()
{
    try {
        if (!m_clsDatabaseSchemaPermissions)
            return false;
        const bool answer = RunManagerInsideSnapshot(
            *this, AvailableDialog(DocumentDialogs().NewManagePermissions(), "frmManagePermissions"),
            [this](IManagePermissionsDialog& dialog) { dialog.SetFormValues(m_clsDatabaseSchemaPermissions.get()); },
            QStringLiteral("CDatabaseSchema::ManageObjectPermissions"));
        if (answer)
            setBlnDirty(true);
        return answer;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ManageObjectPermissions"));
        return false;
    }
}

// ---- Syntax check ----------------------------------------------------------------------------

bool CDatabaseSchema::ValidateSyntax(const QString& sql)
{
    try {
        const bool answer = DatabaseSyntaxCheck().ValidateSyntaxWithDatabase(sql, *this);
        if (answer)
            MsgBox(QStringLiteral("Basic syntax validation complete.") + CRLF
                       + QStringLiteral("SQL Server did not report any syntax errors."),
                   vbInformation, App::Title());
        return answer;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateSyntax"));
        return false;
    }
}

// ---- The editors of each kind ----------------------------------------------------------------

bool CDatabaseSchema::EditIndex(int32_t indexID, QString& name)
{
    try {
        int32_t position = 0;
        if (!IsValidIndexID(indexID, position))
            return false;
        CIndex* index = clsIndex(position);
        // Put back only after a Cancel that follows changes in the editor;
        // OK leaves the change to the index's own flag.
        bool dialogDirty = false;
        const bool accepted = EditInsideSnapshot(
            *this,
            [&] {
                if (!index->EditIndex(dialogDirty))
                    return false;
                ISchemaExplorer* explorer = nullptr;
                if (dialogDirty) {
                    int32_t done = 0;
                    DocumentPropagation::UpdateAllIndexNames(*this, done, lngIndexCount(), true,
                                                             QStringLiteral("Updating All Index Names"), false);
                    if (GetTargetFormSchemaExplorer(explorer))
                        explorer->LoadSchemaExplorer(true);
                }
                name = index->strIndexName();
                int32_t tablePosition = 0;
                if (IsValidTableID(index->lngParentTableID(), tablePosition))
                    clsTable(tablePosition)->ResetColumnReferenceCounts();
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditIndex"), &dialogDirty);
        if (!accepted && dialogDirty) {
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->LoadSchemaExplorer(true);
        }
        return accepted;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditIndex"));
        return false;
    }
}
