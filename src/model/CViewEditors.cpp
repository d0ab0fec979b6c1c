// The view through its dialogs: the view editor for a new or an existing
// view, the column and source dialogs, and the view built over one table
// without any dialog.

#include "CView.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "IUserInterface.h"
#include "IViewDialogs.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

namespace {
using textconstants::CRLF;
}

// The changed flag of the editor is dropped here: a caller adding a view learns only whether it
// ended with OK.
bool CView::AddView()
{
    bool changed = false;
    return RunViewEditor(true, changed);
}

bool CView::EditView(bool& changed)
{
    return RunViewEditor(false, changed);
}

// Shared body of AddView and EditView. The result is true only when the editor answers 1 and the
// work after it raises nothing; changed is reset first and then left to the editor through its
// address.
bool CView::RunViewEditor(bool add, bool& changed)
{
    RaiseChangeCounter();
    changed = false;
    bool result = false;
    m_blnBeingEdited = true;
    // The guard clears the flag on every way out, exceptions included, so the view cannot stay
    // marked as being edited.
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        // Taken from the schema before the editor opens, so a new view starts with the schema's
        // naming choice. An existing view keeps its own.
        if (add && m_dbsParent)
            m_properties.blnUseCustomName = m_dbsParent->blnSchemaUseCustomNames();
        const int32_t answer = RunLiveEditor(AvailableDialog(ViewDialogs().NewAddEditView(), "frmAddEditView"), add, m_dbsParent, m_lngViewID, &changed);
        if (answer == 1) {
            result = true;
            setBlnDirty(true);
            if (add)
                RenderView();   // also fixes the new box's height and width
            else
                DeleteDisplayBuffer();
        }
    } catch (...) {
        ReportFailure(add ? QStringLiteral("CView::AddView") : QStringLiteral("CView::EditView"));
        result = false;
    }
    return result;
}

// Builds one picked column per table column, then one computed column joining them all. A table
// with columns ID and Name under alias T gives T.ID, T.Name and strAllColumns holding "T.ID +
// T.Name". The result is true only when that last column was added too.
bool CView::AddViewSilently(int32_t tableID)
{
    RaiseChangeCounter();
    bool result = false;
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        m_properties.blnUseCustomName = false;
        int32_t tableIndex = 0;
        const CTable* table = nullptr;
        // Without a schema or with an unknown ID, table stays null, no source or column is added
        // and the result is false.
        if (m_dbsParent && m_dbsParent->IsValidTableID(tableID, tableIndex))
            table = m_dbsParent->clsTable(tableIndex);
        if (table && AddFromObjectSilently(tableID, enuSchemaObjectTable, QString(), QString())) {
            // The source was added with an empty alias, so the alias it really got is read back
            // from the last from-object. Positions count from 1, which makes the count the last
            // index.
            const QString alias = udtFromObject(lngFromObjectCount()).strAlias;
            std::vector<udtSubColumn> allColumns;
            QStringList expressions;
            // Starts false so that a table without columns gets no strAllColumns column, whose
            // expression would be empty.
            bool added = false;
            for (int32_t i = 1; i <= table->lngColumnCount(); ++i) {
                const QString columnName = table->clsColumn(i)->strColumnName();
                udtViewColumnProperties record;
                record.strColumnName = columnName;
                record.strComputedValue = alias + QLatin1Char('.') + columnName;
                // The first column refused ends the loop with added false, which also skips the
                // combined column.
                added = AddColumnSilently(record, {udtSubColumn{alias, columnName}});
                if (!added)
                    break;
                allColumns.push_back(udtSubColumn{alias, columnName});
                expressions.push_back(alias + QLatin1Char('.') + columnName);
            }
            if (added) {
                udtViewColumnProperties record;
                record.strColumnName = QStringLiteral("strAllColumns");
                // Computed and custom naming are set together, the same pairing
                // LoadColumnAttributes enforces when it reads a computed column.
                record.blnUseCustomName = true;
                record.blnComputedColumn = true;
                record.strComputedValue = expressions.join(QStringLiteral(" + "));
                result = AddColumnSilently(record, allColumns);
            }
        }
        // Set whatever the result is, so the description is replaced even when no column could be
        // added.
        m_properties.strDescription = QStringLiteral("This is a View: ") + strViewName();
    } catch (...) {
        ReportFailure(QStringLiteral("CView::AddViewSilently"));
        result = false;
    }
    return result;
}

// For root name Orders and procedure CView::AddColumn the text starts with
// "CView::AddColumn(Orders)." and the message follows on the next line.
void CView::ReportLimitReached(const QString& procedure, const QString& message) const
{
    WriteLog(procedure + QStringLiteral("(") + m_properties.strRootName + QStringLiteral(").") + CRLF + message, true);
}

// Opens the column dialog for a new column (add) or the column at position;
// true with its record when it ended with OK. A dialog that is not built
// ends as cancelled.
bool CView::RunColumnDialog(bool add, int32_t position, udtViewColumnProperties& record,
                            std::vector<udtSubColumn>& subColumns)
{
    std::unique_ptr<IAddEditViewColumnDialog> dialog = AvailableDialog(ViewDialogs().NewAddEditViewColumn(), "frmAddEditViewColumn");
    if (!dialog)
        return false;
    // The dialog needs its values before it is shown modally. Its record is fetched only after OK,
    // so on cancel record and subColumns stay as the caller passed them.
    dialog->SetFormValues(add, m_dbsParent, m_lngViewID, position);
    dialog->ShowModal();
    if (dialog->GetResult() != 1)
        return false;
    dialog->GetFormValues(record, subColumns);
    return true;
}

// The limit is tested before the dialog opens, so nobody fills in a column that cannot be added.
// The view is marked changed only once the column is really in.
bool CView::AddColumn()
{
    try {
        QString message;
        if (!CanIAddAnotherColumn(message)) {
            // Logged and shown alike, as the from-object limit is.
            ReportLimitReached(QStringLiteral("CView::AddColumn"), message);
            return false;
        }
        udtViewColumnProperties record;
        std::vector<udtSubColumn> subColumns;
        // The position passed is one past the last column: with 4 columns the dialog gets 5.
        if (!RunColumnDialog(true, lngColumnCount() + 1, record, subColumns))
            return false;
        if (!AddColumnSilently(record, subColumns))
            return false;
        MarkChanged();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::AddColumn"));
        return false;
    }
}

// No limit test is needed, since the number of columns stays the same. Cancel, a missing column
// and a refused update all return false without marking the view changed.
bool CView::EditColumn(int32_t position)
{
    try {
        udtViewColumnProperties record;
        std::vector<udtSubColumn> subColumns;
        if (!RunColumnDialog(false, position, record, subColumns))
            return false;
        // Looked up after the dialog has closed, so no column pointer is held while it is open.
        CViewColumn* column = clsColumn(position);
        if (!column || !column->UpdateColumn(record, subColumns))
            return false;
        MarkChanged();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::EditColumn"));
        return false;
    }
}

// The new source is appended under parentAlias, which comes from the caller and not from the
// dialog.
bool CView::AddFromObject(const QString& parentAlias)
{
    try {
        QString message;
        if (!CanIAddAnotherFromObject(message)) {
            ReportLimitReached(QStringLiteral("CView::AddFromObject"), message);
            return false;
        }
        std::unique_ptr<IAddEditViewFromObjectDialog> dialog = AvailableDialog(ViewDialogs().NewAddEditViewFromObject(), "frmAddEditViewFromObject");
        if (!dialog)
            return false;
        // The leading :: names the record type; inside CView the plain name is the member function
        // AddViewSilently uses. A default record is passed because there is no source to edit yet.
        dialog->SetFormValues(true, m_dbsParent, m_lngViewID, ::udtFromObject());
        dialog->ShowModal();
        if (dialog->GetResult() != 1)
            return false;
        ::udtFromObject record;
        dialog->GetFormValues(record);
        // The join type is not taken over: a new source joins inner.
        const QString alias = record.blnUseCustomAlias ? record.strAlias.trimmed() : QString();
        // Without a custom alias the text is empty, as in AddViewSilently, and any alias left in
        // the record is ignored.
        return AddFromObjectSilently(record.lngObjectID, record.enuFromObjectType, alias, parentAlias);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::AddFromObject"));
        return false;
    }
}
