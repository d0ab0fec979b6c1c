// The views' references kept sound: the validation of views read from a file
// or a paste (their sources are names only until resolved here; a view that
// does not hold together is switched to its hand-written statement), and a
// table column replaced by a substitute column in every view that uses it.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaPropagationInternal.h"
#include "CDatabaseSchemaState.h"

#include "CColumn.h"
#include "CTable.h"
#include "CView.h"
#include "CViewColumn.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QHash>
#include <QScopeGuard>

#include <vector>

using textconstants::CRLF;

namespace {

// Puts the message silencer into the state a caller had it in.
void RestoreMessageSilencer(bool silenced)
{
    if (silenced)
        StartWriteLogMessageSilencer();
    else
        StopWriteLogMessageSilencer();
}

QString FromObjectKindText(int32_t kind)
{
    return kind == enuSchemaObjectTable ? QStringLiteral("Table") : QStringLiteral("View");
}

// The record the validation reads, by 1-based position, without copying
// it: an empty record outside, as udtFromObject gives.
const udtFromObject& FromObjectAt(const CView& view, int32_t position)
{
    static const udtFromObject none;
    const std::vector<udtFromObject>& sources = view.FromObjects();
    return position < 1 || size_t(position) > sources.size() ? none : sources[size_t(position - 1)];
}

// True when the table holds a column of the name, as
// IsColumnInTable(name) != 0 answers.
bool TableHoldsColumn(const CTable& table, const QString& name)
{
    return table.HasColumnNamed(name);
}

} // namespace

// ---- Views read from a file or a paste ------------------------------------------------------

void DocumentLoading::ValidateAllViews(CDatabaseSchema& document, const QString& statusText)
{
    try {
        const int32_t total = 2 * document.lngViewCount() + document.lngTableCount();
        int32_t named = 0;
        DocumentPropagation::UpdateAllViewNames(document, named, document.lngViewCount(), true, QStringLiteral("Updating All View Names"), true);
        if (total <= 0)
            return;
        SetStatus(statusText + QStringLiteral(" 0%"));
        int32_t step = 0;
        for (int32_t i = 1; i <= document.lngViewCount(); ++i) {
            if (CView* view = document.m_clsViews.Item(i))
                DocumentLoading::ValidateView(document, *view);
            SetStatusWithPercentage(statusText, ++step, total);
        }
        // Only sources resolved above follow: no old name is given. Each
        // step is DocumentPropagation::UpdateViewFromObjectNameReferences(*this, objectID, kind,
        // QString()), which changes only views holding a source resolved to
        // the object: the views holding none are passed over while the list
        // of holders is current (built from the views as they stand, and
        // gathered again after any view changed).
        struct {
            QHash<int32_t, std::vector<int32_t>> positions;
            bool stale = true;
        } holders;
        const auto updateResolvedSources = [&](int32_t objectID, int32_t kind) {
            try {
                if (holders.stale) {
                    holders.positions.clear();
                    for (int32_t i = 1; i <= document.lngViewCount(); ++i) {
                        const CView* view = document.m_clsViews.Item(i);
                        if (!view)
                            continue;
                        for (const udtFromObject& source : view->FromObjects()) {
                            if (source.lngObjectID <= 0)
                                continue;
                            std::vector<int32_t>& positions = holders.positions[source.lngObjectID];
                            if (positions.empty() || positions.back() != i)
                                positions.push_back(i);
                        }
                    }
                    holders.stale = false;
                }
                QString newRootName;
                if (!DocumentLoading::GetViewSourceRootName(document, objectID, kind, newRootName))
                    return;
                const auto found = holders.positions.constFind(objectID);
                if (found == holders.positions.constEnd())
                    return;
                // A view that changed may have renamed itself and other views with
                // it: from there on every view is asked, as the full pass asks them,
                // and the holders are gathered again for the next object.
                int32_t next = 1;
                for (const int32_t held : *found) {
                    if (held > document.lngViewCount() || holders.stale)
                        break;
                    CView* view = document.m_clsViews.Item(held);
                    if (view && view->lngViewID() != objectID
                        && view->UpdateFromObjectRootName(objectID, newRootName, QString(), kind))
                        holders.stale = true;
                    next = held + 1;
                }
                if (!holders.stale)
                    return;
                for (int32_t i = next; i <= document.lngViewCount(); ++i) {
                    CView* view = document.m_clsViews.Item(i);
                    if (view && view->lngViewID() != objectID)
                        view->UpdateFromObjectRootName(objectID, newRootName, QString(), kind);
                }
            } catch (...) {
                holders.stale = true;
                ReportFailure(QStringLiteral("CDatabaseSchema::UpdateViewFromObjectNameReferences"));
            }
        };
        for (int32_t i = 1; i <= document.lngTableCount(); ++i) {
            if (const CTable* table = document.m_clsTables.Item(i))
                updateResolvedSources(table->lngTableID(), enuSchemaObjectTable);
            SetStatusWithPercentage(statusText, ++step, total);
        }
        for (int32_t i = document.lngViewCount(); i >= 1; --i) {
            if (const CView* view = document.m_clsViews.Item(i))
                updateResolvedSources(view->lngViewID(), enuSchemaObjectView);
            SetStatusWithPercentage(statusText, ++step, total);
        }
        SetStatus(statusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateAllViews"));
    }
}

void DocumentLoading::ValidateView(CDatabaseSchema& document, CView& view)
{
    // The silencer is one switch: whatever this does with it, the caller
    // gets it back as it was.
    const bool callerSilenced = IsWriteLogMessageSilenced();
    const int32_t viewID = view.lngViewID();
    try {
        StartWriteLogMessageSilencer();
        view.setBlnBeingEdited(true);
        bool valid = false;
        QString errors;
        if (view.udtViewProperties().blnManualEdit) {
            // A hand-written view stays so and keeps its statement.
            bool deleteReferences = false;
            valid = view.SetManualEditOn(false, deleteReferences);
        } else {
            valid = DocumentLoading::ValidateViewFromObjects(document, view, errors);
            // The columns are tested whatever the sources gave.
            if (!DocumentLoading::ValidateViewColumns(document, view, errors))
                valid = false;
        }
        RestoreMessageSilencer(callerSilenced);
        errors = TrimBlanks(errors);
        if (!valid) {
            QString message = QStringLiteral("Invalid View: ") + view.strViewName() + CRLF;
            if (!errors.isEmpty())
                message += CRLF + QStringLiteral("The following error(s) were encountered:") + CRLF
                           + QStringLiteral(" ") + errors;
            message += CRLF + QStringLiteral("This View will be switched to manual edit mode.");
            bool deleteReferences = false;
            view.SetManualEditOn(false, deleteReferences);
            WriteLog(QStringLiteral("CDatabaseSchema::ValidateView().") + CRLF + message, true);
        }
        view.setBlnBeingEdited(false);
    } catch (...) {
        RestoreMessageSilencer(callerSilenced);
        int32_t position = 0;
        if (document.IsValidViewID(viewID, position)) {
            if (CView* held = document.m_clsViews.Item(position))
                held->setBlnBeingEdited(false);
        }
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateView"));
    }
}

bool DocumentLoading::ValidateViewFromObjects(CDatabaseSchema& document, CView& view, QString& errors)
{
    bool resolved = false;
    try {
        const int32_t count = view.lngFromObjectCount();
        if (count == 0) {
            errors += QStringLiteral(" - No From Objects Loaded") + CRLF;
            return false;
        }
        for (int32_t i = 1; i <= count; ++i) {
            const udtFromObject source = view.udtFromObject(i);
            const int32_t objectID = DocumentLoading::GetFromObjectID(document, source, view.lngViewID());
            if (objectID <= 0) {
                // The later sources keep the IDs they had.
                errors += QStringLiteral(" - Invalid From Object ") + FromObjectKindText(source.enuFromObjectType)
                          + QStringLiteral(": ") + source.strObjectRootName + CRLF;
                resolved = false;
                break;
            }
            view.UpdateFromObjectID(i, objectID);
            resolved = true;
        }
        // Every alias is brought into shape, whatever was found.
        bool aliasRepaired = false;
        for (int32_t i = 1; i <= view.lngFromObjectCount(); ++i) {
            const QString alias = view.udtFromObject(i).strAlias;
            if (view.UpdateFromObjectAlias(i, alias, true) && view.udtFromObject(i).strAlias != alias) {
                view.setBlnDirty(true);
                aliasRepaired = true;
            }
        }
        // A select text may name a repaired alias that it did not name as
        // read: its references are taken again, as a load of the saved view
        // takes them.
        if (aliasRepaired) {
            for (int32_t i = 1; i <= view.lngColumnCount(); ++i)
                view.clsColumn(i)->ReadReferencesFromSelectText();
        }
        return resolved;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateViewFromObjects"));
        return false;
    }
}

int32_t DocumentLoading::GetFromObjectID(CDatabaseSchema& document, const udtFromObject& source, int32_t viewID)
{
    try {
        // By root name; a view never resolves to itself, nor to a view that
        // reads it.
        if (source.enuFromObjectType == enuSchemaObjectTable) {
            const CTable* table = document.GetTableFromName(source.strObjectRootName, false, viewID);
            return table ? table->lngTableID() : 0;
        }
        const CView* other = document.GetViewFromName(source.strObjectRootName, false, viewID);
        return other && !document.ViewReadsView(other->lngViewID(), viewID) ? other->lngViewID() : 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetFromObjectID"));
        return 0;
    }
}

bool DocumentLoading::ValidateViewColumns(CDatabaseSchema& document, CView& view, QString& errors)
{
    try {
        const int32_t count = view.lngColumnCount();
        if (count == 0) {
            errors += QStringLiteral(" - No Columns Loaded") + CRLF;
            return false;
        }
        // The source tables found are remembered for this walk only.
        const bool outermost = !document.m_state->blnValidatingViewColumns;
        document.m_state->blnValidatingViewColumns = true;
        const auto forget = qScopeGuard([&] {
            if (outermost) {
                document.m_state->blnValidatingViewColumns = false;
                document.m_state->validatedSourceTable.reset();
            }
        });
        bool valid = true;
        for (int32_t i = 1; i <= count; ++i) {
            if (!DocumentLoading::ValidateViewColumn(document, view, i, errors))
                valid = false;
        }
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateViewColumns"));
        return false;
    }
}

bool DocumentLoading::ValidateViewColumn(CDatabaseSchema& document, CView& view, int32_t columnIndex, QString& errors)
{
    try {
        const CViewColumn* column = view.clsColumn(columnIndex);
        if (!column)
            RaiseObjectNotSet();
        const CViewColumn::SubColumnList& subColumns = column->SubColumns();
        if (subColumns.isEmpty()) {
            // Told only when something else fails: the column itself passes.
            if (!column->udtColumnProperties().blnComputedColumn)
                errors += QStringLiteral(" - No Sub-Columns found for '") + column->udtColumnProperties().strColumnName
                          + QStringLiteral("'") + CRLF;
            return true;
        }
        // Nothing here changes the view: its sub-columns and sources are
        // read in place, one walk over the column.
        bool valid = true;
        for (const udtSubColumn& sub : subColumns) {
            if (!DocumentLoading::ValidateSubColumnRecord(document, view, sub, errors))
                valid = false;
        }
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateViewColumn"));
        return false;
    }
}

bool DocumentLoading::ValidateSubColumnRecord(CDatabaseSchema& document, const CView& view, const udtSubColumn& sub,
                                              QString& errors)
{
    try {
        const int32_t position = view.GetFromObjectIndexByAlias(sub.strAlias);
        if (position == 0) {
            errors += QStringLiteral(" - From Object Alias not found: ") + sub.strAlias + CRLF;
            return false;
        }
        const udtFromObject& source = FromObjectAt(view, position);
        if (source.enuFromObjectType == enuSchemaObjectTable)
            return DocumentLoading::ValidateSubColumnInTable(document, sub, source, errors);
        return DocumentLoading::ValidateSubColumnInView(document, sub, source, errors);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateViewSubColumn"));
        return false;
    }
}

bool DocumentLoading::ValidateSubColumnInTable(CDatabaseSchema& document, const udtSubColumn& sub,
                                               const udtFromObject& source, QString& errors)
{
    try {
        const CTable* table = nullptr;
        if (document.m_state->validatedSourceTable &&
            IsSameString(document.m_state->validatedSourceTable->strRootName, source.strObjectRootName)) {
            table = document.m_state->validatedSourceTable->table;
        } else {
            table = document.GetTableFromName(source.strObjectRootName, false, 0);
            if (table && document.m_state->blnValidatingViewColumns)
                document.m_state->validatedSourceTable =
                    CDatabaseSchemaState::ValidatedSourceTable{source.strObjectRootName, table};
        }
        if (!table) {
            errors += QStringLiteral(" - Invalid Sub-Column Reference Table: ") + source.strObjectRootName + CRLF;
            return false;
        }
        if (!TableHoldsColumn(*table, sub.strSourceColumnName)) {
            errors += QStringLiteral(" - The column '") + sub.strSourceColumnName + QStringLiteral("' does not")
                      + QStringLiteral(" exist in the Table '") + table->strTableName() + QStringLiteral("'") + CRLF;
            return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateViewSubColumn_Table"));
        return false;
    }
}

bool DocumentLoading::ValidateSubColumnInView(CDatabaseSchema& document, const udtSubColumn& sub,
                                              const udtFromObject& source, QString& errors)
{
    try {
        const CView* other = document.GetViewFromName(source.strObjectRootName, false, 0);
        if (!other) {
            errors += QStringLiteral(" - Invalid Sub-Column Reference View: ") + source.strObjectRootName + CRLF;
            return false;
        }
        // A hand-written source view has no columns to test.
        if (other->udtViewProperties().blnManualEdit)
            return true;
        if (other->IsColumnInView(sub.strSourceColumnName) == 0) {
            errors += QStringLiteral(" - The column '") + sub.strSourceColumnName + QStringLiteral("' does not")
                      + QStringLiteral(" exist in the View '") + other->strViewName() + QStringLiteral("'") + CRLF;
            return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateViewSubColumn_View"));
        return false;
    }
}

// ---- A table column replaced by a substitute -----------------------------------------------

bool DocumentLoading::SubstituteTableColumnInAllViews(CDatabaseSchema& document, int32_t tableIndex, int32_t columnIndex,
                                                      int32_t substituteColumnIndex)
{
    try {
        CTable* table = document.clsTable(tableIndex);
        if (!table)
            RaiseObjectNotSet();
        const CColumn* column = table->clsColumn(columnIndex);
        const CColumn* substitute = table->clsColumn(substituteColumnIndex);
        if (!column || !substitute) {
            ReportSubscriptOutOfRange(QStringLiteral("CDatabaseSchema::SubstituteTableColumnInAllViews"));
            return false;
        }
        const int32_t tableID = table->lngTableID();
        const QString oldName = column->strColumnName();
        const QString newName = substitute->strColumnName();
        bool result = true;
        for (int32_t i = 1; i <= document.lngViewCount() && result; ++i) {
            CView* view = document.m_clsViews.Item(i);
            if (!view || !view->IsFromObjectColumnReferenced(tableID, oldName))
                continue;
            if (view->IsFromObjectColumnReferenced(tableID, newName)) {
                MsgBox(QStringLiteral("Cannot substitute ") + oldName + QStringLiteral(" for ") + newName + CRLF
                           + QStringLiteral("in ") + view->strViewName()
                           + QStringLiteral(" because the column is already referenced."),
                       vbOKOnly | vbExclamation, QStringLiteral("Substitute Column Error"));
                document.RefreshTarget();
                result = false;
            } else {
                result = view->UpdateFromObjectColumnName(tableID, oldName, newName);
            }
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteTableColumnInAllViews"));
        return false;
    }
}
