// The view's column list: adding without a dialog, derived names and their
// suffixes, moving, replacing a record by name, deleting with the document's
// answer, and removing the references to a deleted source column.

#include "CView.h"
#include "CViewInternal.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

namespace {
using textconstants::CRLF;
}

// The text goes back through message, which is empty whenever the answer is true. The test runs
// before the add, so a view holding exactly MaximumColumns columns is already refused.
bool CView::CanIAddAnotherColumn(QString& message) const
{
    message.clear();
    if (lngColumnCount() >= MaximumColumns) {
        message = QStringLiteral("A View can contain a maximum of ") + QString::number(MaximumColumns)
                  + QStringLiteral(" columns.");
        return false;
    }
    return true;
}

// Positions start at 1, so an indexToSkip of 0 leaves out no column, which suits a name whose
// column is not in the list yet. A failure answers true: a name that could not be tested counts as
// taken.
bool CView::IsDuplicateColumnName(const QString& name, int32_t indexToSkip) const
{
    try {
        // The names are compared where they stand: a view's columns are all
        // looked at for every column read.
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            if (i != indexToSkip && IsSameText(Columns()[size_t(i - 1)].TrimmedColumnName(), QStringView(name), 1))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsDuplicateColumnName"));
        return true;
    }
}

QString CView::RepairDuplicateColumnName(const QString& name, int32_t indexToSkip) const
{
    return RepairDuplicateColumnName(
        name, [&](const QString& candidate) { return IsDuplicateColumnName(candidate, indexToSkip); });
}

// The caller decides through isTaken what counts as a duplicate, so the same repair works with a
// walk over the columns or with a prepared count of names. A column name has no prefix, hence the
// full name is the root itself.
QString CView::RepairDuplicateColumnName(const QString& name,
                                         const std::function<bool(const QString&)>& isTaken) const
{
    try {
        const auto fullNameOf = [](const QString& root) { return root; };
        const auto taken = [&](const QString& candidate, const QString&) { return isTaken(candidate); };
        const auto repaired =
            objectnames::RepairDuplicateRootName(name, fullNameOf, taken, objectnames::MaximumNameLength);
        // Without a repaired name the given one comes back unchanged, as it does after a failure,
        // so callers always get a usable string but no sign that the repair did not happen.
        return repaired.value_or(name);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::RepairDuplicateColumnName"));
        return name;
    }
}

// Answers the 1-based position of the first match. 0 stands both for "not found" and for a
// failure, so callers must test for it before they index the list.
int32_t CView::IsColumnInView(const QString& columnName) const
{
    try {
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            if (IsSameText(Columns()[size_t(i - 1)].TrimmedColumnName(), QStringView(columnName), 1))
                return i;
        }
        return 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsColumnInView"));
        return 0;
    }
}

bool CView::AddColumnSilently(udtViewColumnProperties& record, const std::vector<udtSubColumn>& subColumns)
{
    try {
        RaiseChangeCounter();
        QString message;
        if (!CanIAddAnotherColumn(message)) {
            // Logged and shown alike, as the from-object limit is.
            WriteLog(QStringLiteral("CView::AddColumnSilently(") + m_properties.strRootName + QStringLiteral(").")
                         + CRLF + message,
                     true);
            return false;
        }
        // A computed column may pass here without references; the column's own AddColumnSilently
        // then still asks for a custom name.
        if (subColumns.empty() && !record.blnComputedColumn)
            return false;
        // One alias that names no from-object of the view refuses the whole column.
        for (const udtSubColumn& sub : subColumns) {
            if (GetFromObjectIndexByAlias(sub.strAlias) == 0)
                return false;
        }
        // The column is built outside the list and joins it only once it is filled, so a refusal
        // up to that point leaves the view's columns as they were.
        CViewColumn column;
        column.SetView(m_dbsParent, m_lngViewID);
        // Only a custom name is made unique here, and the caller's record receives the result. A
        // derived name is set after the append, by ResetColumnName.
        if (record.blnUseCustomName)
            record.strColumnName = RepairDuplicateColumnName(record.strColumnName, 0);
        if (!column.AddColumnSilently(record, subColumns))
            return false;
        AppendColumn(std::move(column));
        ResetAllFromObjectReferenceCounts();
        // The new column stands last, so the count is its position. This must follow the append,
        // because the name is reset by position; a custom name is left alone.
        ResetColumnName(lngColumnCount());
        MarkChanged();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::AddColumnSilently"));
        return false;
    }
}

void CView::ResetAllColumnNames()
{
    RaiseChangeCounter();
    // Every column's name by SameTextKey (which folds letters as the
    // duplicate test compares them) with the number of columns bearing it:
    // each duplicate test is one look-up, not a pass over the columns. It is
    // counted again after a column takes a new name.
    QHash<QString, int32_t> names;
    const auto count = [this, &names] {
        names.clear();
        for (const auto& column : Columns())
            ++names[SameTextKey(column.strColumnName())];
    };
    count();
    // Columns are renamed from first to last, each tested against the names the earlier ones have
    // just received.
    for (int32_t i = 1; i <= lngColumnCount(); ++i) {
        if (ResetColumnName(i, &names))
            count();
    }
}

void CView::ResetColumnName(int32_t index)
{
    ResetColumnName(index, nullptr);
}

// Answers true when the name may have changed, which includes a rename the document refused and a
// failure, so that the caller counts its names again. With names null, the duplicate test walks
// the columns instead.
bool CView::ResetColumnName(int32_t index, const QHash<QString, int32_t>* names)
{
    try {
        RaiseChangeCounter();
        CViewColumn* column = clsColumn(index);
        if (!column || column->udtColumnProperties().blnUseCustomName)
            return false;
        // The base is cut to the name length, and every numbered candidate
        // to the length less the number's digits, so no name passes 128.
        const QString base = column->CreateColumnNameFromSubColumns().left(objectnames::MaximumNameLength);
        QString candidate;
        if (names) {
            // Taken by another column: counted more often than the column's
            // own name accounts for.
            const QString own = SameTextKey(column->strColumnName());
            candidate = RepairDuplicateColumnName(base, [&](const QString& name) {
                const QString key = SameTextKey(name);
                // Example: if two columns bear the own name, 2 - 1 = 1 and it is taken; if only
                // this column bears it, 1 - 1 = 0 and it is free. Another column's name counts 1 -
                // 0 = 1, taken.
                return names->value(key, 0) - (key == own ? 1 : 0) > 0;
            });
        } else {
            candidate = RepairDuplicateColumnName(base, index);
        }
        if (IsSameText(candidate, column->strColumnName(), 1))
            return false;
        QString name = candidate;
        // No repair is asked for, since the candidate was already made unique above. The view is
        // marked changed only if the document accepted the rename.
        if (column->UpdateColumnName(name, false, false))
            MarkChanged();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ResetColumnName"));
        return true;
    }
}

bool CView::MoveColumn(int32_t from, int32_t to)
{
    RaiseChangeCounter();
    if (from < 1 || from > lngColumnCount() || to < 1 || to > lngColumnCount())
        return false;
    // The column travels by exchanges with its neighbours, which cannot
    // fail; after a failure it travels back the same way.
    auto& columns = m_columns;
    const int32_t step = from > to ? -1 : 1;
    // Example: from 4 to 2 in A B C D swaps positions 4 and 3, then 3 and 2, giving A D B C. The
    // columns passed over keep their order.
    for (int32_t i = from; i != to; i += step)
        std::swap(columns[size_t(i - 1)], columns[size_t(i + step - 1)]);
    try {
        MarkChanged();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::MoveColumn"));
        // Runs the same exchanges backwards, starting at to, so the original order is restored
        // exactly.
        for (int32_t i = to; i != from; i -= step)
            std::swap(columns[size_t(i - 1)], columns[size_t(i - step - 1)]);
        return false;
    }
}

bool CView::UpdateColumn(const QString& columnName, udtViewColumnProperties& record)
{
    try {
        RaiseChangeCounter();
        const int32_t position = IsColumnInView(columnName);
        if (position == 0)
            return false;
        // The record is the caller's own and receives the name as stored, which may differ from
        // the one asked for.
        if (!clsColumn(position)->SetColumnProperties(record))
            return false;
        MarkChanged();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::UpdateColumn"));
        return false;
    }
}

bool CView::DeleteColumn(const QString& columnName, bool confirm)
{
    try {
        RaiseChangeCounter();
        const int32_t position = IsColumnInView(columnName);
        if (position == 0 || !m_dbsParent)
            return false;
        // The document is asked while the column is still in the list, since it is told the
        // column's position. A refusal leaves the column in place.
        if (!m_dbsParent->RemoveViewColumnReferencesBeforeDelete(m_lngViewID, position, confirm))
            return false;
        // The document may have put a snapshot back: the column is found
        // again by its name.
        const int32_t current = IsColumnInView(columnName);
        if (current == 0)
            return false;
        auto& columns = m_columns;
        columns.erase(columns.begin() + (current - 1));
        // The removed name may be the one that forced a number onto another column's derived name,
        // so all derived names are worked out again.
        ResetAllColumnNames();
        MarkChanged();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::DeleteColumn"));
        return false;
    }
}

bool CView::DeleteFromObjectColumn(int32_t objectID, const QString& columnName)
{
    try {
        RaiseChangeCounter();
        // The same object can stand in the view under several aliases, so the search goes on after
        // the first match.
        for (int32_t f = 1; f <= lngFromObjectCount(); ++f) {
            if (m_fromObjects[size_t(f - 1)].lngObjectID != objectID)
                continue;
            const QString alias = m_fromObjects[size_t(f - 1)].strAlias;
            int32_t position = 1;
            while (position <= lngColumnCount()) {
                // Fetched anew on each pass, because DeleteColumn erases from this list and moves
                // the columns behind the gap.
                CViewColumn* column = &m_columns[size_t(position - 1)];
                bool result = column->DeleteFromObjectColumn(alias, columnName);
                bool removed = false;
                if (result && column->lngSubColumnCount() == 0) {
                    // A copy of the name is needed, as the column it comes from is gone after the
                    // deletion.
                    const QString name = column->strColumnName();
                    result = m_dbsParent && m_dbsParent->DeleteViewColumn(m_lngViewID, name);
                    if (result) {
                        result = DeleteColumn(name, false);
                        removed = result;
                    }
                }
                // Stops at the first failure; columns already changed or removed stay so.
                if (!result)
                    return false;
                // After a removal the next column has moved into this position: with 2 of 3
                // deleted, the old 3 is now 2. Advancing would skip it.
                if (!removed)
                    ++position;
            }
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::DeleteFromObjectColumn"));
        return false;
    }
}

// Does nothing without a document. A failure is reported here and not passed on, so an add that
// calls this still goes on to name its column.
void CView::ResetAllFromObjectReferenceCounts()
{
    try {
        if (!m_dbsParent)
            return;
        for (const ::udtFromObject& source : m_fromObjects) {
            if (source.enuFromObjectType != 11)
                continue;
            int32_t position = 0;
            // The look-up supplies the position clsTable needs; a source whose ID is not found is
            // passed over.
            if (m_dbsParent->IsValidTableID(source.lngObjectID, position))
                m_dbsParent->clsTable(position)->ResetColumnReferenceCounts();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ResetAllFromObjectReferenceCounts"));
    }
}
