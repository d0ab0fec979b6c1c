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
#include "CCheckConstraint.h"
#include "CComment.h"
#include "CDatabaseSchemaPermissions.h"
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

namespace {

// Runs one of the managers that change the live document while they are
// open: the document is put back from a snapshot unless the dialog ends
// with OK after a change (result 1), the database target included; the
// snapshot is released in every case and no progress is shown. A failure
// puts the document back and answers false.
template <typename Dialog, typename HandInputs>
bool RunManagerInsideSnapshot(CDatabaseSchema& document, std::unique_ptr<Dialog> dialog, HandInputs handInputs,
                              const QString& procedure)
{
    if (!dialog)
        return false;
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool answer = false;
    try {
        snapshot = document.TakeSnapshot();
        if (!snapshot)
            return false;
        handInputs(*dialog);
        dialog->ShowModal();
        UserInterface().ProcessEvents();
        answer = dialog->GetResult() == 1;
        document.RestoreDatabaseSchema(snapshot.get(), !answer, true, true, false);
    } catch (...) {
        ReportFailure(procedure);
        answer = false;
        if (snapshot)
            document.RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
    }
    dialog.reset();
    snapshot.reset();
    return answer;
}

// Runs an object editor that changes the live document while it is open:
// edit() opens it and, on OK, finishes the change and answers true; any
// other outcome puts the document back from the snapshot taken before (the
// database target stays as it is).
template <typename Edit>
bool EditInsideSnapshot(CDatabaseSchema& document, Edit edit, const QString& procedure)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        snapshot = document.TakeSnapshot();
        if (!snapshot)
            return false;
        const bool accepted = edit();
        if (!accepted)
            document.RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
        return accepted;
    } catch (...) {
        ReportFailure(procedure);
        if (snapshot)
            document.RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
        return false;
    }
}

// Runs the editor of one object held as its own copy: the object is copied
// first and copied back unless the editor ends with OK. Copy(target, source)
// copies one object into another for the document.
template <typename T, typename Copy, typename Edit>
bool EditOnBackupCopy(T& object, Copy copy, Edit edit, const QString& procedure)
{
    auto backup = std::make_unique<T>();
    try {
        copy(*backup, object);
        const bool accepted = edit();
        if (!accepted)
            copy(object, *backup);
        backup->Clear();
        return accepted;
    } catch (...) {
        ReportFailure(procedure);
        copy(object, *backup);
        backup->Clear();
        return false;
    }
}

// Page n of a list handed back by the scripts dialog; the document's own
// page when the list is shorter.
QString PageOrKept(const QStringList& pages, int32_t page, const QString& kept)
{
    return page < pages.size() ? pages.at(page) : kept;
}

} // namespace

// ---- The editor of any object ---------------------------------------------------------------

bool CDatabaseSchema::EditSchemaObject(int32_t objectID, int32_t kind, QString& name)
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
            return EditTable(objectID, name);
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

bool CDatabaseSchema::EditTargetDatabase()
{
    try {
        std::unique_ptr<IEditTargetDatabaseDialog> dialog = DocumentDialogs().NewEditTargetDatabase();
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
        ForgetDatabaseLoginPassword();
        setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditTargetDatabase"));
        return false;
    }
}

bool CDatabaseSchema::EditSchemaProperties(bool add)
{
    try {
        std::unique_ptr<IAddEditDatabaseSchemaDialog> dialog = DocumentDialogs().NewAddEditDatabaseSchema();
        if (!dialog)
            return false;
        CNamingConvention& convention = NamingConventionForLoading();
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
        CNamingConvention& own = NamingConventionForLoading();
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
            RepairAllTableEndPointLocations(true, QStringLiteral("Validating Foreign Key Locations"));
            RepairDisconnectedSchemaObjects(m_udtPageSetup, true, QStringLiteral("Validating Schema Object Locations"));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveEditedSchemaProperties"));
    }
}

// ---- Before and after scripts ---------------------------------------------------------------

bool CDatabaseSchema::EditBeforeAfterScripts(bool before)
{
    try {
        std::unique_ptr<IEditBeforeAfterScriptsDialog> dialog = DocumentDialogs().NewEditBeforeAfterScripts();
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
        CompactBeforeScripts();
        CompactAfterScripts();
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

bool CDatabaseSchema::ManageObjectNames()
{
    try {
        const bool answer = RunManagerInsideSnapshot(
            *this, DocumentDialogs().NewManageObjectNames(),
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
            *this, DocumentDialogs().NewManageObjectOwners(),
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
            *this, DocumentDialogs().NewManagePermissions(),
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

bool CDatabaseSchema::EditTable(int32_t tableID, QString& name)
{
    try {
        int32_t position = 0;
        if (!IsValidTableID(tableID, position))
            return false;
        CTable* table = clsTable(position);
        return EditInsideSnapshot(
            *this,
            [&] {
                const int32_t height = table->lngHeight();
                const int32_t width = table->lngWidth();
                bool dialogChanged = false;
                if (!table->EditTable(dialogChanged))
                    return false;
                if (table->lngHeight() != height || table->lngWidth() != width)
                    RepairTableEndPointLocation(tableID);
                name = table->strTableName();
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditTable"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditTable"));
        return false;
    }
}

bool CDatabaseSchema::EditView(int32_t viewID, QString& name)
{
    try {
        int32_t position = 0;
        if (!IsValidViewID(viewID, position))
            return false;
        CView* view = clsView(position);
        return EditInsideSnapshot(
            *this,
            [&] {
                bool changed = false;
                if (!view->EditView(changed))
                    return false;
                name = view->strViewName();
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditView"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditView"));
        return false;
    }
}

bool CDatabaseSchema::EditIndex(int32_t indexID, QString& name)
{
    try {
        int32_t position = 0;
        if (!IsValidIndexID(indexID, position))
            return false;
        CIndex* index = clsIndex(position);
        return EditInsideSnapshot(
            *this,
            [&] {
                bool dialogDirty = false;
                if (!index->EditIndex(dialogDirty))
                    return false;
                name = index->strIndexName();
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditIndex"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditIndex"));
        return false;
    }
}

bool CDatabaseSchema::EditUniqueConstraint(int32_t uniqueConstraintID, QString& name)
{
    try {
        int32_t position = 0;
        if (!IsValidUniqueConstraintID(uniqueConstraintID, position))
            return false;
        CUniqueConstraint* constraint = clsUniqueConstraint(position);
        return EditInsideSnapshot(
            *this,
            [&] {
                bool changed = false;
                if (!constraint->EditUniqueConstraint(changed))
                    return false;
                name = constraint->strUniqueConstraintName();
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditUniqueConstraint"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditUniqueConstraint"));
        return false;
    }
}

bool CDatabaseSchema::EditForeignKey(int32_t foreignKeyID, QString& name)
{
    try {
        int32_t position = 0;
        if (!IsValidForeignKeyID(foreignKeyID, position))
            return false;
        CForeignKey* key = clsForeignKey(position);
        return EditOnBackupCopy(
            *key, [this](CForeignKey& target, const CForeignKey& source) { target.CopyForeignKey(&source, this); },
            [&] {
                const QString before = key->strForeignKeyName();
                if (!key->EditForeignKey())
                    return false;
                if (key->strForeignKeyName() != before)
                    UpdateAllReferenceNames(false, false, false);
                name = key->strForeignKeyName();
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditForeignKey"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditForeignKey"));
        return false;
    }
}

bool CDatabaseSchema::EditTrigger(int32_t triggerID, QString& name)
{
    try {
        int32_t position = 0;
        if (!IsValidTriggerID(triggerID, position))
            return false;
        CTrigger* trigger = clsTrigger(position);
        return EditOnBackupCopy(
            *trigger, [this](CTrigger& target, const CTrigger& source) { target.CopyTrigger(source, this); },
            [&] {
                if (!trigger->EditTrigger())
                    return false;
                // The trigger kept its name to itself while it was edited.
                name = trigger->strTriggerName();
                SyncronizeObjectName(enuSchemaObjectTrigger, triggerID, name, QString(), false);
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditTrigger"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditTrigger"));
        return false;
    }
}

bool CDatabaseSchema::EditStoredProcedure(int32_t storedProcedureID, QString& name)
{
    try {
        int32_t position = 0;
        if (!IsValidStoredProcedureID(storedProcedureID, position))
            return false;
        CStoredProcedure* procedure = clsStoredProcedure(position);
        return EditOnBackupCopy(
            *procedure,
            [this](CStoredProcedure& target, const CStoredProcedure& source) {
                target.CopyStoredProcedure(source, this);
            },
            [&] {
                if (!procedure->EditStoredProcedure())
                    return false;
                name = procedure->strStoredProcedureName();
                SyncronizeObjectName(enuSchemaObjectStoredProcedure, storedProcedureID, name, QString(), false);
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditStoredProcedure"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditStoredProcedure"));
        return false;
    }
}

bool CDatabaseSchema::EditFunction(int32_t functionID, QString& name)
{
    try {
        int32_t position = 0;
        if (!IsValidFunctionID(functionID, position))
            return false;
        CFunction* function = clsFunction(position);
        return EditOnBackupCopy(
            *function, [this](CFunction& target, const CFunction& source) { target.CopyFunction(source, this); },
            [&] {
                if (!function->EditFunction())
                    return false;
                name = function->strFunctionName();
                SyncronizeObjectName(enuSchemaObjectFunction, functionID, name, QString(), false);
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditFunction"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditFunction"));
        return false;
    }
}

bool CDatabaseSchema::EditCheckConstraint(int32_t checkConstraintID, QString& name)
{
    try {
        int32_t position = 0;
        if (!IsValidCheckConstraintID(checkConstraintID, position))
            return false;
        CCheckConstraint* object = clsCheckConstraint(position);
        return EditOnBackupCopy(
            *object, [this](CCheckConstraint& target, const CCheckConstraint& source) { target.CopyCheckConstraint(source, this); },
            [&] {
                const QString before = object->strCheckConstraintName();
                if (!object->EditCheckConstraint())
                    return false;
                if (object->strCheckConstraintName() != before)
                    UpdateAllReferenceNames(false, false, false);
                name = object->strCheckConstraintName();
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditCheckConstraint"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditCheckConstraint"));
        return false;
    }
}

bool CDatabaseSchema::EditRule(int32_t ruleID, QString& name)
{
    try {
        int32_t position = 0;
        if (!IsValidRuleID(ruleID, position))
            return false;
        CRule* object = clsRule(position);
        return EditOnBackupCopy(
            *object, [this](CRule& target, const CRule& source) { target.CopyRule(source, this); },
            [&] {
                if (!object->EditRule())
                    return false;
                name = object->strRuleName();
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditRule"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditRule"));
        return false;
    }
}

bool CDatabaseSchema::EditType(int32_t typeID, QString& name)
{
    try {
        int32_t position = 0;
        if (!IsValidTypeID(typeID, position))
            return false;
        CType* object = clsType(position);
        return EditOnBackupCopy(
            *object, [this](CType& target, const CType& source) { target.CopyType(source, this); },
            [&] {
                if (!object->EditType())
                    return false;
                name = object->strTypeName();
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditType"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditType"));
        return false;
    }
}

bool CDatabaseSchema::EditComment(int32_t commentID)
{
    try {
        int32_t position = 0;
        if (!IsValidCommentID(commentID, position))
            return false;
        CComment* comment = clsComment(position);
        return EditOnBackupCopy(
            *comment, [this](CComment& target, const CComment& source) { target.CopyComment(source, this); },
            [&] {
                if (!comment->EditComment())
                    return false;
                setBlnDirty(true);
                return true;
            },
            QStringLiteral("CDatabaseSchema::EditComment"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::EditComment"));
        return false;
    }
}
