// The hand-written mode of a view: the question asked before the switch,
// the deletions of the switch that also removes what uses the view, views
// read from a live database, and breaking joins when their foreign key goes.

#include "CView.h"
#include "CViewInternal.h"

#include "CDatabaseSchema.h"
#include "IUserInterface.h"
#include "IViewDialogs.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

bool CView::SetManualEditOn(bool confirm, bool& deleteReferences)
{
    try {
        // A view already in the mode is never asked about.
        bool ok = m_properties.blnManualEdit || ConfirmManualEditRipple(deleteReferences, confirm);
        if (ok) {
            ok = PrepareForManualEdit(deleteReferences);
            // The box is drawn again with the columns of the statement.
            if (ok)
                DeleteDisplayBuffer();
        }
        return ok;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::SetManualEditOn"));
        return false;
    }
}

bool CView::PrepareForManualEdit(bool deleteReferences)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool ok = false;
    try {
        if (deleteReferences && m_dbsParent)
            snapshot = m_dbsParent->TakeSnapshot();
        if (BuildAndSaveCreateSQLForManualEdit()) {
            if (deleteReferences) {
                ok = DeleteAllColumnsForManualEdit() && DeleteAllFromObjectsForManualEdit();
            } else {
                // Nothing outside the view is touched: uses of its columns stay.
                ClearAllFromObjects();
                ClearAllColumns();
                ok = true;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::PrepareForManualEdit"));
        ok = false;
    }
    // A failed deletion puts the whole document back, this view included;
    // the view is refilled in place by that restore, never released.
    if (snapshot && m_dbsParent)
        m_dbsParent->RestoreDatabaseSchema(snapshot.get(), !ok, true, false, false);
    return ok;
}

bool CView::BuildAndSaveCreateSQLForManualEdit()
{
    try {
        RaiseChangeCounter();
        ::udtViewProperties record = m_properties;
        if (!record.blnManualEdit) {
            // The header names the view by its current name and owner, so the
            // name stays: the root name becomes the whole view name.
            // A column's text may hold bare line feeds and CRs alone, which
            // the reader of the statement makes CR LF: stored so at once, the
            // statement reads back as it was saved.
            record.strViewSQL = viewdetail::StoredText(RepairLoneCarriageReturns(GenerateSQL(true)));
            QString owner;
            const QString name = ExtractNameFromCreateSQL(record.strViewSQL, CreateSQLView, owner);
            if (!name.isEmpty())
                record.strRootName = name;
        }
        record.blnUseCustomName = false;
        record.enuJoinLocation = enuJoinLocationWhereClause;
        record.strUserSQL.clear();
        record.blnManualEdit = true;
        const ::udtViewProperties& current = m_properties;
        if (!IsSameText(record.strViewSQL, current.strViewSQL, 0) || record.blnUseCustomName != current.blnUseCustomName
            || record.enuJoinLocation != current.enuJoinLocation || !IsSameText(record.strUserSQL, current.strUserSQL, 0)
            || record.blnManualEdit != current.blnManualEdit)
            setUdtViewProperties(record);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::BuildAndSaveCreateSQLForManualEdit"));
        return false;
    }
}

bool CView::ConfirmManualEditRipple(bool& deleteReferences, bool ask)
{
    try {
        if (!ask)
            return true;
        int32_t result = 2;
        bool ticked = deleteReferences;
        if (std::unique_ptr<IConfirmSetViewManualEditOnDialog> dialog =
                AvailableDialog(ViewDialogs().NewConfirmSetViewManualEditOn(), "frmConfirmSetViewManualEditOn")) {
            dialog->SetFormValues(strViewName(), deleteReferences);
            dialog->ShowModal();
            UserInterface().ProcessEvents();
            result = dialog->GetResult();
            ticked = dialog->GetFormValues();
        }
        if (result != 1)
            return false;
        deleteReferences = ticked;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ConfirmManualEditRipple"));
        return false;
    }
}

bool CView::DeleteAllColumnsForManualEdit()
{
    try {
        // Each deletion first removes every use of the column elsewhere.
        bool ok = true;
        while (ok && lngColumnCount() > 0)
            ok = DeleteColumn(Columns().front().strColumnName(), false);
        return ok;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::DeleteAllColumnsForManualEdit"));
        return false;
    }
}

bool CView::DeleteAllFromObjectsForManualEdit()
{
    try {
        bool ok = true;
        while (ok && lngFromObjectCount() > 0)
            ok = DeleteFromObject(m_fromObjects.front().strAlias, true, false, false);
        return ok;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::DeleteAllFromObjectsForManualEdit"));
        return false;
    }
}

bool CView::ReverseEngineerView(const ::udtViewProperties& catalogView)
{
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        // The record write names the view as its statement's header names it
        // (owner included); only a header whose name cannot be read is first
        // written whole with the catalog's name. The write cleans the name,
        // numbers it when taken and writes the result back into the header.
        ::udtViewProperties record = m_properties;
        record.strRootName = catalogView.strRootName;
        record.blnManualEdit = true;
        record.blnUseCustomName = true;
        // As every manual-edit view: its file form reads back so.
        record.enuJoinLocation = enuJoinLocationWhereClause;
        record.strViewSQL = NameUnreadableCreateSQLHead(CreateSQLView, catalogView.strRootName, catalogView.strViewSQL);
        record.blnDisplay = true;
        record.lngTop = m_properties.lngTop;
        record.lngLeft = m_properties.lngLeft;
        setUdtViewProperties(record);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ReverseEngineerView"));
        return false;
    }
}

void CView::BreakFromObjectRelationship(int32_t parentTableID, int32_t childTableID)
{
    try {
        // Every pair of a parent-table and a child-table source is tested
        // once, whichever comes first; a key from a table to itself also tests
        // each source against itself.
        const auto breakPair = [this](size_t i, size_t j) {
            ::udtFromObject& first = m_fromObjects[i];
            ::udtFromObject& second = m_fromObjects[j];
            if (IsSameText(first.strParentTableAlias, second.strAlias, 1))
                first.strParentTableAlias.clear();
            else if (IsSameText(first.strAlias, second.strParentTableAlias, 1))
                second.strParentTableAlias.clear();
        };
        for (size_t i = 0; i < m_fromObjects.size(); ++i) {
            const int32_t id = m_fromObjects[i].lngObjectID;
            int32_t other = 0;
            if (id == parentTableID)
                other = childTableID;
            else if (id == childTableID)
                other = parentTableID;
            else
                continue;
            for (size_t j = i; j < m_fromObjects.size(); ++j) {
                if (m_fromObjects[j].lngObjectID == other)
                    breakPair(i, j);
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::BreakFromObjectRelationship"));
    }
}
