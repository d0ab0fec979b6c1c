// Deleting tables, views and comments: one object by ID with its question
// and an optional snapshot of its own, everything that depends on a table or
// a view (views built on it, its triggers, check constraints, foreign keys,
// unique constraints and indexes), the whole selection as one operation with
// status and progress, and the uses of a view column before it goes.
//
// The confirmation flag is passed in and out: True asks first; it comes back
// False only after a No, True when the deletion went ahead (asked or not),
// and untouched when the ID names no object. A caller holding its own
// snapshot so tells a refusal from a failure. Nothing here redraws.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaDeletingInternal.h"
#include "CDatabaseSchemaColumnChangesInternal.h"
#include "CDatabaseSchemaState.h"

#include "CComment.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaReferenceCountsInternal.h"
#include "CTable.h"
#include "CView.h"
#include "CViewColumn.h"
#include "IMainWindowServices.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "IViewDialogs.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using textconstants::CRLF;

// The Yes/No question of a single deletion (No the default button); the
// document's window repaints after the box. A box that cannot be shown
// counts as No.
bool AskToDelete(CDatabaseSchema& document, bool ask, const QString& prompt, const QString& title, int icon,
                 const QString& procedure)
{
    if (!ask)
        return true;
    try {
        const int answer = MsgBox(prompt, vbYesNo | vbDefaultButton2 | icon, title);
        document.RefreshTarget();
        return answer == vbYes;
    } catch (...) {
        ReportFailure(procedure);
        return false;
    }
}

// The display name of a comment in its question: the title, or the first
// 45 characters of the text followed by "..." (also when shorter).
QString CommentDisplayName(const CComment& comment)
{
    const QString title = comment.strCommentTitle();
    if (!title.isEmpty())
        return title;
    return comment.clsColumn().left(45) + QStringLiteral("...");
}

// One pass of the bulk delete: deletes the first selected object of a kind
// until none is selected, with the pass's status text and its quarter of
// the progress bar. True when every deletion succeeded (also when nothing
// of the kind was selected).
template <typename Count, typename FirstID, typename Delete>
bool DeleteSelectedPass(const QString& statusText, int32_t progressStart, Count count, FirstID firstID,
                        Delete deleteObject)
{
    bool result = true;
    const int32_t total = count();
    if (total == 0)
        return true;
    SetStatus(statusText + QStringLiteral(" 0%"));
    int32_t remaining = total;
    while (remaining > 0) {
        const int32_t k = total - remaining + 1;
        SetStatusWithPercentage(statusText, k, total);
        // The pass's share is rounded alone, halves to the even neighbour.
        SetProgress(progressStart + int32_t(std::nearbyint(double(k) / double(total) * 100.0 * 0.25)));
        result = deleteObject(firstID());
        remaining = result ? count() : 0;
        CatchUp(remaining, 25);
    }
    SetStatus(statusText + QStringLiteral(" 100%"));
    return result;
}

} // namespace

// ---- One table, view or comment -------------------------------------------------------------

bool DocumentDeleting::ConfirmDeleteTable(CDatabaseSchema& document, bool ask, const QString& name)
{
    return AskToDelete(document, ask, QStringLiteral("Delete Table: ") + name + CRLF + QStringLiteral("Are you sure?"),
                       QStringLiteral("Delete Table"), 0, QStringLiteral("CDatabaseSchema::ConfirmDeleteTable"));
}

bool DocumentDeleting::ConfirmDeleteView(CDatabaseSchema& document, bool ask, const QString& name)
{
    return AskToDelete(document, ask, QStringLiteral("Delete View: ") + name + CRLF + QStringLiteral("Are you sure?"),
                       QStringLiteral("Delete View"), 0, QStringLiteral("CDatabaseSchema::ConfirmDeleteView"));
}

bool DocumentDeleting::ConfirmDeleteComment(CDatabaseSchema& document, bool ask, const QString& name)
{
    return AskToDelete(document, ask, QStringLiteral("Delete Comment: ") + name + CRLF + QStringLiteral("Are you sure?"),
                       QStringLiteral("Delete Comment"), 0, QStringLiteral("CDatabaseSchema::ConfirmDeleteComment"));
}

// The frame every single deletion shares: the answer to its question sets
// the confirmation flag, the snapshot is taken when asked, and a removal that
// fails puts the snapshot back.
bool DocumentDeleting::DeleteOneObject(CDatabaseSchema& document, bool yes, bool& confirm, bool takeSnapshot, const QString& procedure,
                                      const std::function<bool()>& remove)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool result = false;
    try {
        if (!yes) {
            confirm = false;
            return false;
        }
        confirm = true;
        if (takeSnapshot) {
            snapshot = document.TakeSnapshot();
            if (!snapshot)
                return false;
        }
        result = remove();
    } catch (...) {
        ReportFailure(procedure);
        result = false;
    }
    if (snapshot)
        document.RestoreDatabaseSchema(snapshot.get(), !result, true, true, false);
    return result;
}

// confirm in: ask first; out: false only after a No, untouched when the
// ID names no object. takeSnapshot: a snapshot of its own, put back when
// the deletion fails. updatePrefix rebuilds the references prefix of the
// child tables of the deleted keys at once.
bool CDatabaseSchema::DeleteTable(int32_t tableID, bool& confirm, bool takeSnapshot, bool updatePrefix)
{
    const QString procedure = QStringLiteral("CDatabaseSchema::DeleteTable");
    try {
        const int32_t position = GetTableIndexFromID(tableID);
        if (position == 0)
            return false;
        const bool yes = DocumentDeleting::ConfirmDeleteTable(*this, confirm, clsTable(position)->strTableName());
        return DocumentDeleting::DeleteOneObject(*this, yes, confirm, takeSnapshot, procedure, [&] {
            if (!DocumentDeleting::DeleteTableReferences(*this, tableID, updatePrefix))
                return false;
            if (m_lngLastHitTableID == tableID)
                m_lngLastHitTableID = 0;
            DeleteNameLookupObject(tableID);
            // The table's place is looked up again: nothing may be running
            // inside the object once it is released.
            std::unique_ptr<CTable> removed = RemoveAt<CTable>(m_clsTables.IndexFromID(tableID));
            if (removed)
                removed->Clear();
            removed.reset();
            std::erase(m_lngSelectedTableIDs, tableID);
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->RemoveSchemaExplorerObject(enuSchemaObjectTable, tableID);
            setBlnDirty(true);
            return true;
        });
    } catch (...) {
        ReportFailure(procedure);
        return false;
    }
}

bool CDatabaseSchema::DeleteView(int32_t viewID, bool& confirm, bool takeSnapshot)
{
    const QString procedure = QStringLiteral("CDatabaseSchema::DeleteView");
    try {
        const int32_t position = GetViewIndexFromID(viewID);
        if (position == 0)
            return false;
        const bool yes = DocumentDeleting::ConfirmDeleteView(*this, confirm, clsView(position)->strViewName());
        return DocumentDeleting::DeleteOneObject(*this, yes, confirm, takeSnapshot, procedure, [&] {
            // The views built on this one, then its triggers, then its indexes.
            if (!DocumentDeleting::DeleteViewReferences(*this, viewID) || !DocumentDeleting::DeleteTriggerByParentObjectID(*this, viewID)
                || !DocumentDeleting::DeleteIndexByParentObjectID(*this, viewID))
                return false;
            if (m_lngLastHitViewID == viewID)
                m_lngLastHitViewID = 0;
            DeleteNameLookupObject(viewID);
            // Earlier views may have gone with the references: the place is
            // looked up again. Removing it also takes it out of the stack.
            std::unique_ptr<CView> removed = RemoveAt<CView>(m_clsViews.IndexFromID(viewID));
            if (removed)
                removed->Clear();
            removed.reset();
            std::erase(m_lngSelectedViewIDs, viewID);
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->RemoveSchemaExplorerObject(enuSchemaObjectView, viewID);
            setBlnDirty(true);
            return true;
        });
    } catch (...) {
        ReportFailure(procedure);
        return false;
    }
}

bool CDatabaseSchema::DeleteComment(int32_t commentID, bool& confirm, bool takeSnapshot)
{
    const QString procedure = QStringLiteral("CDatabaseSchema::DeleteComment");
    try {
        const int32_t position = GetCommentIndexFromID(commentID);
        if (position == 0)
            return false;
        const bool yes = DocumentDeleting::ConfirmDeleteComment(*this, confirm, CommentDisplayName(*clsComment(position)));
        return DocumentDeleting::DeleteOneObject(*this, yes, confirm, takeSnapshot, procedure, [&] {
            if (m_lngLastHitCommentID == commentID)
                m_lngLastHitCommentID = 0;
            RemoveAt<CComment>(position).reset();
            std::erase(m_lngSelectedCommentIDs, commentID);
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->RemoveSchemaExplorerObject(enuSchemaObjectComment, commentID);
            setBlnDirty(true);
            return true;
        });
    } catch (...) {
        ReportFailure(procedure);
        return false;
    }
}

// ---- What depends on a table or a view -------------------------------------------------------

bool DocumentDeleting::DeleteTableReferences(CDatabaseSchema& document, int32_t tableID, bool updatePrefix)
{
    try {
        // Each step only when every earlier one succeeded.
        if (!DeleteViewReferences(document, tableID))
            return false;
        const std::function<bool()> steps[] = {
            [&] { return DeleteTriggerByParentObjectID(document, tableID); },
            [&] { return DeleteCheckConstraintByParentTableID(document, tableID); },
            [&] { return DocumentDeleting::DeleteForeignKeyByTableID(document, tableID, updatePrefix); },
            [&] { return document.DeleteUniqueConstraintByParentObjectID(tableID); },
            [&] { return DeleteIndexByParentObjectID(document, tableID); },
        };
        for (const auto& step : steps) {
            const bool done = step();
            UserInterface().ProcessEvents();
            if (!done)
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteTableReferences"));
        return false;
    }
}

bool DocumentDeleting::DeleteViewReferences(CDatabaseSchema& document, int32_t objectID)
{
    try {
        bool result = true;
        int32_t i = 0;
        while (i < document.lngViewCount()) {
            ++i;
            // A view never counts as a user of its own ID.
            if (document.m_clsViews.Item(i)->lngViewID() != objectID)
                result = DeleteViewReference(document, objectID, i);
            const int32_t count = document.lngViewCount();
            if (!result)
                i = count;
            CatchUp(i, 25);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteViewReferences"));
        return false;
    }
}

bool DocumentDeleting::DeleteViewReference(CDatabaseSchema& document, int32_t objectID, int32_t& viewIndex)
{
    try {
        CView* view = document.clsView(viewIndex);
        if (!view)
            return false;
        const int32_t viewID = view->lngViewID();
        const int32_t startCount = view->lngFromObjectCount();
        for (int32_t j = 1; j <= startCount; ++j) {
            // Past the current end the record reads empty and matches nothing.
            const ::udtFromObject source = view->udtFromObject(j);
            if (source.lngObjectID != objectID)
                continue;
            if (view->lngFromObjectCount() == 1) {
                // The object was the view's last source: the view goes too,
                // without a question of its own.
                bool ask = false;
                if (!document.DeleteView(viewID, ask, false))
                    return false;
                --viewIndex;
                return true;
            }
            // The from-objects joined to it stay, without a parent alias.
            if (!view->DeleteFromObject(source.strAlias, false, false, false))
                return false;
            --j;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteViewReference"));
        return false;
    }
}

// ---- The selection -----------------------------------------------------------------------------

bool DocumentDeleting::ConfirmDeleteSelectedObjects(CDatabaseSchema& document, bool ask)
{
    if (!ask)
        return true;
    QString prompt = QStringLiteral("Deleting ") + QString::number(document.lngSelectedObjectCount())
                     + QStringLiteral(" Schema Objects.");
    if (document.lngSelectedTableCount() > 0 || document.lngSelectedViewCount() > 0)
        prompt += CRLF + QStringLiteral("Any related Constraints, Indexes, Triggers or Views may also be deleted.");
    prompt += CRLF + CRLF + QStringLiteral("Are you sure?");
    return AskToDelete(document, true, prompt, QStringLiteral("Delete?"), vbQuestion,
                       QStringLiteral("CDatabaseSchema::ConfirmDeleteSelectedObjects"));
}

// The selected views, tables and comments, with status and progress; the
// explorer is rebuilt and every name regenerated once at the end.
bool CDatabaseSchema::DeleteSelectedObjects(bool& confirm)
{
    bool result = false;
    bool refused = false;
    try {
        if (!DocumentDeleting::ConfirmDeleteSelectedObjects(*this, confirm)) {
            confirm = false;
            refused = true;
        } else {
            confirm = true;
            SetProgress(0);
            {
                // The explorer is left alone while objects go; it is rebuilt
                // once at the end.
                m_blnDeletingObjects = true;
                const auto deleting = qScopeGuard([this] { m_blnDeletingObjects = false; });
                MainWindowServices().StartDisplayedTimer();
                result = DocumentDeleting::DeleteSelectedViews(*this) && DocumentDeleting::DeleteSelectedTables(*this) && DocumentDeleting::DeleteSelectedComments(*this);
            }
            if (result) {
                SetStatus(QStringLiteral("Resetting Reference Counts"), true, 75);
                ResetAllTableColumnReferenceCounts();
                SetProgress(90);
                DeselectAllObjects(true, true, false);
                ISchemaExplorer* explorer = nullptr;
                if (GetTargetFormSchemaExplorer(explorer))
                    explorer->LoadSchemaExplorer(true);
            }
        }
        if (result) {
            UpdateAllReferenceNames(true, true, false);
            SetStatus(QStringLiteral("Delete Completed"));
        } else if (!refused) {
            // A No is a refusal, not a failure: the status says nothing of it.
            SetStatus(QStringLiteral("Delete Failed"));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteSelectedObjects"));
        result = false;
        SetStatus(QStringLiteral("Delete Failed"));
    }
    SetProgress(100, true);
    MainWindowServices().StopDisplayedTimer();
    return result;
}

bool DocumentDeleting::DeleteSelectedViews(CDatabaseSchema& document)
{
    try {
        return DeleteSelectedPass(
            QStringLiteral("Deleting Selected Views"), 0, [&document] { return document.lngSelectedViewCount(); },
            [&document] { return document.lngSelectedViewID(1); },
            [&document](int32_t id) {
                bool ask = false;
                return document.DeleteView(id, ask, false);
            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteSelectedViews"));
        return false;
    }
}

bool DocumentDeleting::DeleteSelectedTables(CDatabaseSchema& document)
{
    try {
        return DeleteSelectedPass(
            QStringLiteral("Deleting Selected Tables"), 25, [&document] { return document.lngSelectedTableCount(); },
            [&document] { return document.lngSelectedTableID(1); },
            [&document](int32_t id) {
                bool ask = false;
                return document.DeleteTable(id, ask, false, false);
            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteSelectedTables"));
        return false;
    }
}

bool DocumentDeleting::DeleteSelectedComments(CDatabaseSchema& document)
{
    try {
        return DeleteSelectedPass(
            QStringLiteral("Deleting Selected Comments"), 50, [&document] { return document.lngSelectedCommentCount(); },
            [&document] { return DocumentSelection::lngSelectedCommentID(document, 1); },
            [&document](int32_t id) {
                bool ask = false;
                return document.DeleteComment(id, ask, false);
            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteSelectedComments"));
        return false;
    }
}

// ---- A view column ------------------------------------------------------------------------------

bool DocumentDeleting::IsViewColumnReferenced(CDatabaseSchema& document, int32_t viewID, const QString& columnName)
{
    try {
        return DocumentReferenceCounts::IsColumnReferencedByView(document, viewID, columnName)
               || DocumentReferenceCounts::IsColumnReferencedByIndex(document, viewID, columnName);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsViewColumnReferenced"));
        return false;
    }
}

bool CDatabaseSchema::ConfirmDeleteViewColumn(int32_t viewID, int32_t columnIndex)
{
    try {
        int32_t position = 0;
        if (!IsValidViewID(viewID, position) || columnIndex < 1 || columnIndex > clsView(position)->lngColumnCount())
            return false;
        int32_t answer = 2;
        if (std::unique_ptr<IConfirmDeleteViewColumnDialog> dialog = AvailableDialog(ViewDialogs().NewConfirmDeleteViewColumn(), "frmConfirmDeleteViewColumn")) {
            dialog->SetFormValues(this, viewID, columnIndex);
            dialog->ShowModal();
            UserInterface().ProcessEvents();
            answer = dialog->GetResult();
        }
        return answer == 1;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConfirmDeleteViewColumn"));
        return false;
    }
}

// Before a view column is deleted: removes its uses by other views and
// by indexes; true when the column may go.
bool CDatabaseSchema::RemoveViewColumnReferencesBeforeDelete(int32_t viewID, int32_t columnIndex, bool confirm)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool result = false;
    try {
        const int32_t position = GetViewIndexFromID(viewID);
        if (position == 0)
            return false;
        const CViewColumn* column = clsView(position)->clsColumn(columnIndex);
        if (!column)
            return false;
        if (!DocumentDeleting::IsViewColumnReferenced(*this, viewID, column->strColumnName()))
            return true;
        if (confirm && !ConfirmDeleteViewColumn(viewID, columnIndex))
            return false;
        snapshot = TakeSnapshot();
        if (!snapshot)
            return false;
        result = DocumentColumnChanges::DeleteAllViewColumnReferences(*this, viewID, columnIndex);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RemoveViewColumnReferencesBeforeDelete"));
        result = false;
    }
    if (snapshot)
        RestoreDatabaseSchema(snapshot.get(), !result, true, false, false);
    return result;
}

// Deletes what was hit last: a foreign key by its selected end point or
// segment, else the table, view or comment hit last (the selection when
// that box is selected). nothingHit is set when nothing was hit; confirm
// asks first and comes back true when a deletion went ahead. False
// under the formatting lock.
bool DocumentDeleting::DeleteLastHitObject(CDatabaseSchema& document, bool& nothingHit, bool& confirm)
{
    try {
        nothingHit = false;
        if (document.m_blnLockSchemaFormatting)
            return false;
        if (document.m_state->udtSelectedForeignKeyEndPoint.lngForeignKeyID > 0)
            return document.DeleteForeignKey(document.m_state->udtSelectedForeignKeyEndPoint.lngForeignKeyID, confirm, true,
                                             true);
        if (document.m_state->udtSelectedForeignKeyLine.lngForeignKeyID > 0)
            return document.DeleteForeignKey(document.m_state->udtSelectedForeignKeyLine.lngForeignKeyID, confirm, true, true);
        if (document.m_lngLastHitTableID > 0) {
            if (document.IsTableSelected(document.m_lngLastHitTableID))
                return document.DeleteSelectedObjects(confirm);
            return document.DeleteTable(document.m_lngLastHitTableID, confirm, false, true);
        }
        if (document.m_lngLastHitViewID > 0) {
            if (document.IsViewSelected(document.m_lngLastHitViewID))
                return document.DeleteSelectedObjects(confirm);
            return document.DeleteView(document.m_lngLastHitViewID, confirm, true);
        }
        if (document.m_lngLastHitCommentID > 0) {
            if (document.IsCommentSelected(document.m_lngLastHitCommentID))
                return document.DeleteSelectedObjects(confirm);
            return document.DeleteComment(document.m_lngLastHitCommentID, confirm, false);
        }
        nothingHit = true;
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteLastHitObject"));
        return false;
    }
}

// The selection falls in for the object hit last only when nothing was hit:
// a declined or failed deletion of the object hit last stands. A deletion
// that went ahead (was not declined) and failed is rolled back whole.
// Deletes the selection, or the object hit last when nothing is selected
// (lastHitFirst: the object hit last first), inside a snapshot of its own
// put back when nothing was deleted; confirm asks first. True when
// something was deleted.
bool CDatabaseSchema::Delete(bool lastHitFirst, bool confirm)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool deleted = false;
    try {
        if (m_blnLockSchemaFormatting)
            return false;
        snapshot = TakeSnapshot();
        bool answer = confirm;
        bool nothingHit = false;
        if (lastHitFirst) {
            deleted = DocumentDeleting::DeleteLastHitObject(*this, nothingHit, answer);
            // Nothing hit and nothing selected: nothing to delete.
            if (!deleted && nothingHit && lngSelectedObjectCount() > 0) {
                answer = confirm;
                deleted = DeleteSelectedObjects(answer);
            }
        } else if (lngSelectedObjectCount() > 0) {
            deleted = DeleteSelectedObjects(answer);
        } else {
            deleted = DocumentDeleting::DeleteLastHitObject(*this, nothingHit, answer);
        }
        const bool declined = confirm && !answer;
        RestoreDatabaseSchema(snapshot.get(), !deleted && !nothingHit && !declined, true, true, false);
        return deleted;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::Delete"));
        RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        return false;
    }
}
