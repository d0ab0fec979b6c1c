// Column management of a table and its editor entry points.

#include "CTable.h"

#include "CDatabaseSchema.h"
#include "ITableDialogs.h"
#include "IUserInterface.h"
#include "modElementValues.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

using textconstants::CRLF;

// Drops a before-image the document did not take over.
void DiscardBeforeImage(std::unique_ptr<CTable>& beforeImage)
{
    // An empty pointer is left alone, so an exit path can call this whether the document took the
    // image over or none was made.
    if (beforeImage) {
        beforeImage->Clear();
        beforeImage.reset();
    }
}

} // namespace

std::unique_ptr<CTable> CTable::MakeBeforeImage() const
{
    auto beforeImage = std::make_unique<CTable>();
    beforeImage->CopyTable(*this, m_dbsParent);
    return beforeImage;
}

void CTable::InsertColumnAt(int32_t position, std::unique_ptr<CColumn> column)
{
    // The key is taken in a statement of its own: as an argument of the call below it could be
    // evaluated after column had been moved from, and column would then be null.
    const QString key = SameTextKey(column->Record().strColumnName);
    InsertColumnAt(position, std::move(column), key);
}

// Positions count from 1 and may be one more than the number of columns: with 3 columns, position
// 4 becomes offset 3, the end of the list. nameKey must be the same-text key of the column's
// present name, since TakeColumnAt later counts down the key it works out from that name.
void CTable::InsertColumnAt(int32_t position, std::unique_ptr<CColumn> column, const QString& nameKey)
{
    CColumn* held = column.get();
    m_columnList.insert(m_columnList.begin() + (position - 1), std::move(column));
    held->m_tblHolder = this;
    CountColumnKey(nameKey, 1);
}

void CTable::AppendColumn(std::unique_ptr<CColumn> column)
{
    InsertColumnAt(lngColumnCount() + 1, std::move(column));
}

// Undoes what InsertColumnAt did and hands the column to the caller, who then owns it. The
// position must lie between 1 and the number of columns; DeleteColumn makes sure of that before it
// calls.
std::unique_ptr<CColumn> CTable::TakeColumnAt(int32_t position)
{
    std::unique_ptr<CColumn> column = std::move(m_columnList[size_t(position - 1)]);
    m_columnList.erase(m_columnList.begin() + (position - 1));
    column->m_tblHolder = nullptr;
    CountColumnKey(SameTextKey(column->Record().strColumnName), -1);
    return column;
}

void CTable::CountColumnKey(const QString& key, int32_t change)
{
    RaiseChangeCounter();
    // One look-up: a name counted up is found or entered at once.
    if (change > 0) {
        m_columnNameCounts[key] += change;
        return;
    }
    // A key that falls to zero is erased, so contains() tells whether a column has the name. With
    // count 2 and change -1 the entry stays at 1; with count 1 it goes. For an unknown key the sum
    // cannot be above zero, as change is not positive here, so found.value() is reached only with
    // a valid iterator.
    const auto found = m_columnNameCounts.find(key);
    const int32_t count = (found == m_columnNameCounts.end() ? 0 : found.value()) + change;
    if (count > 0)
        found.value() = count;
    else if (found != m_columnNameCounts.end())
        m_columnNameCounts.erase(found);
}

int32_t CTable::CountOfColumnName(const QString& columnName) const
{
    return m_columnNameCounts.value(SameTextLookupKey(columnName).key(), 0);
}

// Moves one count from the old name's key to that of the new name. Names that IsSameText takes as
// equal leave both the counts and the change counter as they are.
void CTable::NoteColumnRenamed(const QString& oldName, const QString& newName)
{
    if (IsSameText(oldName, newName, 1))
        return;
    CountColumnKey(SameTextKey(oldName), -1);
    CountColumnKey(SameTextKey(newName), 1);
}

// Returns the position counted from 1, or 0 when no column has the name. A caught failure gives 0
// as well.
int32_t CTable::IsColumnInTable(const QString& columnName) const
{
    try {
        // A name no column has is told by the counts without a walk.
        const int32_t count = CountOfColumnName(columnName);
        if (count == 0)
            return 0;
        // The one column of a name is found first by its spelling, which
        // the name asked for has as a rule.
        if (count == 1) {
            for (int32_t position = 1; position <= lngColumnCount(); ++position) {
                if (m_columnList[size_t(position - 1)]->Record().strColumnName == columnName)
                    return position;
            }
        }
        // Reached when the exact spelling was not found or the name is counted more than once; the
        // first column in table order that answers to the name is then returned.
        for (int32_t position = 1; position <= lngColumnCount(); ++position) {
            if (m_columnList[size_t(position - 1)]->IsNamed(columnName))
                return position;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::IsColumnInTable"));
    }
    return 0;
}

// The result suits InsertColumnAt. In a table of A, B and C, neighbour B gives 3 with insertAfter
// and 2 without it; an empty or unknown neighbour gives 4, the end.
int32_t CTable::FindPositionToInsertColumn(const QString& neighbourName, bool insertAfter) const
{
    int32_t position = lngColumnCount() + 1;
    try {
        if (!neighbourName.isEmpty()) {
            for (int32_t i = 1; i <= lngColumnCount(); ++i) {
                // The comparison is by exact spelling, upper and lower case included, so a
                // neighbour written differently counts as unknown.
                if (Columns()[i - 1]->strColumnName() == neighbourName) {
                    position = insertAfter ? i + 1 : i;
                    break;
                }
            }
        }
        if (position < 1)
            position = 1;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::FindPositionToInsertColumn"));
    }
    return position;
}

// True means that a new column was put in; false covers an updated column, a refused one and a
// failure alike.
bool CTable::AddColumnSilently(::udtColumnProperties& record, const QString& neighbourName, bool insertAfter,
                               bool updateExisting)
{
    try {
        // An existing column of that name is updated, never doubled, whatever
        // the document answers to the update.
        if (updateExisting && IsColumnInTable(record.strColumnName) > 0) {
            // The caller's own record is passed on, so UpdateColumn leaves the cleaned column name
            // in it.
            UpdateColumn(record.strColumnName, record, true);
            return false;
        }
        QString message;
        if (!CanIAddAnotherColumn(message)) {
            WriteLog(QStringLiteral("CTable::AddColumnSilently(") + strTableName() + QStringLiteral(").") + CRLF
                         + message,
                     true);
            return false;
        }
        const int32_t position = FindPositionToInsertColumn(neighbourName, insertAfter);
        auto column = std::make_unique<CColumn>();
        CColumn* added = column.get();
        added->SetTable(m_dbsParent, m_lngTableID);
        InsertColumnAt(position, std::move(column));
        ::udtColumnProperties copy = record;
        // A copy is handed over, so the caller's record stays as it was whatever the setter does.
        // The pointer added is still good after the insertion because the list holds owning
        // pointers, not the columns themselves.
        added->setUdtColumnProperties(copy);
        setBlnDirty(true);
        DeleteDisplayBuffer();
        if (!m_dbsParent)
            RaiseObjectNotSet();
        m_dbsParent->RepairTableEndPointLocation(m_lngTableID);
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CTable::AddColumnSilently(") + strTableName() + QStringLiteral(").  "));
        return false;
    }
}

bool CTable::AddColumn(bool addToEnd)
{
    try {
        QString message;
        if (!CanIAddAnotherColumn(message)) {
            WriteLog(QStringLiteral("CTable::AddColumn(") + strTableName() + QStringLiteral(").") + CRLF + message,
                     true);
            return false;
        }
        ::udtColumnProperties record;
        record.strColumnName = QStringLiteral("NewColumn");
        record.enuSize = NotApplicable;
        const int32_t result = RunColumnEditor(record, true, 0);
        UserInterface().ProcessEvents();
        if (result != 1)
            return false;
        // Taken before the append, this is the place the new column will get: with 3 columns it is
        // 4, and without addToEnd MoveColumn(4, 1) then brings it to the front.
        const int32_t position = lngColumnCount() + 1;
        auto column = std::make_unique<CColumn>();
        CColumn* added = column.get();
        added->SetTable(m_dbsParent, m_lngTableID);
        AppendColumn(std::move(column));
        added->setUdtColumnProperties(record);
        if (!addToEnd)
            MoveColumn(position, 1);
        setBlnDirty(true);
        DeleteDisplayBuffer();
        if (!m_dbsParent)
            RaiseObjectNotSet();
        m_dbsParent->RepairTableEndPointLocation(m_lngTableID);
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CTable::AddColumn(") + strTableName() + QStringLiteral(").  "));
        return false;
    }
}

bool CTable::MoveColumn(int32_t fromPosition, int32_t toPosition)
{
    std::unique_ptr<CTable> beforeImage;
    try {
        beforeImage = MakeBeforeImage();
        const int32_t count = lngColumnCount();
        if (fromPosition < 1 || fromPosition > count || toPosition < 1 || toPosition > count) {
            DiscardBeforeImage(beforeImage);
            return false;
        }
        // Neighbours are swapped one step at a time, so the columns passed keep their order:
        // moving 4 to 1 turns A B C D into D A B C, while a single swap of the ends would give D B
        // C A. Equal positions swap nothing.
        const int32_t step = toPosition < fromPosition ? -1 : 1;
        for (int32_t i = fromPosition; i != toPosition; i += step)
            std::swap(m_columnList[size_t(i - 1)], m_columnList[size_t(i + step - 1)]);
        Columns()[toPosition - 1]->PrepareColumnForEdit();
        setBlnDirty(true);
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // The document may take the image over here, which leaves the pointer empty;
        // DiscardBeforeImage below then has nothing to do.
        const bool accepted =
            m_dbsParent->ProcessChangedTableColumnReferences(m_lngTableID, toPosition, beforeImage, true);
        if (accepted)
            DeleteDisplayBuffer();
        DiscardBeforeImage(beforeImage);
        return accepted;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::MoveColumn"));
        DiscardBeforeImage(beforeImage);
        return false;
    }
}

// Finds the column under columnName, the name it has now, while record brings the new values,
// possibly with another name. When beforeImageFlag is false, the document gets an empty image
// pointer along with the flag.
bool CTable::UpdateColumn(const QString& columnName, ::udtColumnProperties& record, bool beforeImageFlag)
{
    std::unique_ptr<CTable> beforeImage;
    try {
        const int32_t position = IsColumnInTable(columnName);
        if (position < 1)
            return false;
        // A default that would comment out the rest of its line is refused
        // before anything changes (quick entry, Replace All, the editors).
        if (CColumn::IsDefaultWithComment(record.strDefault)) {
            WriteLog(QStringLiteral("CTable::UpdateColumn( ") + strTableName() + QLatin1Char('.') + columnName
                         + QStringLiteral(" ).") + CRLF + CColumn::DefaultCommentRefusal() + CRLF
                         + QStringLiteral("Default value: ") + record.strDefault,
                     true);
            return false;
        }
        if (beforeImageFlag)
            beforeImage = MakeBeforeImage();
        CColumn* column = Columns()[position - 1].get();
        column->PrepareColumnForEdit();
        ::udtColumnProperties stored = column->udtColumnProperties();
        // Read before the lines below overwrite the flag, because the later test needs the old
        // value.
        const bool wasPrimaryKey = stored.blnPrimaryKey;

        record.strColumnName = CleanString(record.strColumnName, objectnames::NamePattern());
        // Fields are copied one by one, so a field not listed here keeps its stored value. A new
        // field that an edit may change has to be added to this list.
        stored.blnNullable = record.blnNullable;
        stored.blnPrimaryKey = record.blnPrimaryKey;
        stored.enuSize = record.enuSize;
        stored.lngLength = record.lngLength;
        stored.lngPrecision = record.lngPrecision;
        stored.lngColumnReferenceCount = record.lngColumnReferenceCount;
        stored.lngScale = record.lngScale;
        stored.strColumnName = record.strColumnName;
        stored.strComputedValue = record.strComputedValue;
        stored.strDataType = record.strDataType;
        stored.strDefault = record.strDefault;
        stored.blnIdentity = record.blnIdentity;
        stored.lngSeed = record.lngSeed;
        stored.lngIncrement = record.lngIncrement;
        column->setUdtColumnProperties(stored);

        if (!m_dbsParent)
            RaiseObjectNotSet();
        const bool accepted = m_dbsParent->ProcessChangedTableColumnReferences(m_lngTableID, position,
                                                                               beforeImage, beforeImageFlag);
        if (accepted) {
            setBlnDirty(true);
            // The document may have replaced the column objects: look it up again.
            CColumn* changed = clsColumn(position);
            if (changed) {
                // This update runs only when the column joined or left the primary key; a changed
                // length alone does not start it.
                if (changed->blnPrimaryKey() != wasPrimaryKey)
                    m_dbsParent->UpdateTableReferencesPrefix(m_lngTableID, true);
                changed->PrepareColumnForEdit();
            }
            DeleteDisplayBuffer();
        }
        DiscardBeforeImage(beforeImage);
        return accepted;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::UpdateColumn"));
        DiscardBeforeImage(beforeImage);
        return false;
    }
}

// The document is asked to drop the references first, while the column is still in its place and
// position still means it. Only after its consent is the column taken out.
bool CTable::DeleteColumn(int32_t position)
{
    // A position outside the table changes nothing.
    if (!IsValidColumnIndex(position))
        return false;
    std::unique_ptr<CTable> beforeImage;
    try {
        beforeImage = MakeBeforeImage();
        if (!m_dbsParent)
            RaiseObjectNotSet();
        const bool removed = m_dbsParent->RemoveTableColumnReferencesBeforeDelete(m_lngTableID, position);
        if (removed) {
            std::unique_ptr<CColumn> column = TakeColumnAt(position);
            column->Clear();
            ResetColumnReferenceCounts();
            setBlnDirty(true);
            DeleteDisplayBuffer();
            m_dbsParent->RepairTableEndPointLocation(m_lngTableID);
        } else {
            // The document may have changed something before it refused, so the table is copied
            // back from the image. The catch block does the same, which also covers a failure
            // after the column was taken out.
            CopyTable(*beforeImage, m_dbsParent);
        }
        DiscardBeforeImage(beforeImage);
        return removed;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::DeleteColumn"));
        if (beforeImage)
            CopyTable(*beforeImage, m_dbsParent);
        DiscardBeforeImage(beforeImage);
        return false;
    }
}

// ---- Editors -------------------------------------------------------------------------------------

bool CTable::AddTable(bool& dialogChanged)
{
    return RunTableEditor(true, dialogChanged);
}

bool CTable::EditTable(bool& dialogChanged)
{
    return RunTableEditor(false, dialogChanged);
}

// Shared path of AddTable and EditTable. dialogChanged is cleared first so that it has a definite
// value even if the editor is not reached, and the guard ends the editing state after success,
// refusal and failure alike.
bool CTable::RunTableEditor(bool add, bool& dialogChanged)
{
    dialogChanged = false;
    bool result = false;
    setBlnBeingEdited(true);
    const auto restore = qScopeGuard([this] { setBlnBeingEdited(false); });
    try {
        // A new child of identifying foreign keys starts without the default root.
        if (add && !m_strPrimaryKeyReferencesPrefix.isEmpty()) {
            ::udtTableProperties record = udtTableProperties();
            record.strRootName.clear();
            setUdtTableProperties(record);
        }
        const int32_t answer =
            RunLiveEditor(AvailableDialog(TableDialogs().NewAddEditTable(), "frmAddEditTable"), add, m_dbsParent, m_lngTableID, &dialogChanged);
        if (answer == 1) {
            result = true;
            setBlnDirty(true);
            if (add)
                RenderTable();   // also fixes the new box's height and width
            else
                DeleteDisplayBuffer();
        }
    } catch (...) {
        ReportFailure(add ? QStringLiteral("CTable::AddTable") : QStringLiteral("CTable::EditTable"));
        result = false;
    }
    return result;
}

int32_t CTable::RunColumnEditor(::udtColumnProperties& record, bool add, int32_t position)
{
    std::unique_ptr<IAddEditColumnDialog> dialog = AvailableDialog(TableDialogs().NewAddEditColumn(), "frmAddEditColumn");
    // Without a dialog the answer is 2. AddColumn and EditColumn test for 1, so they treat this
    // like a refusal by the user.
    if (!dialog)
        return 2;
    dialog->SetFormValues(m_dbsParent, m_lngTableID, record, add, position);
    dialog->ShowModal();
    const int32_t result = dialog->GetResult();
    if (result == 1)
        dialog->GetFormValues(record);
    return result;
}

bool CTable::EditColumn(int32_t position)
{
    try {
        if (!IsValidColumnIndex(position)) {
            ReportSubscriptOutOfRange(QStringLiteral("CTable::EditColumn"));
            return false;
        }
        CColumn* column = Columns()[position - 1].get();
        ::udtColumnProperties record = column->udtColumnProperties();
        const int32_t answer = RunColumnEditor(record, false, position);
        UserInterface().ProcessEvents();
        if (answer != 1)
            return false;
        // The name comes from the column, not from record: if the user changed A to B, record
        // already says B, and UpdateColumn would not find the column under it.
        const QString currentName = column->strColumnName();
        const bool result = UpdateColumn(currentName, record, true);
        setBlnDirty(true);
        DeleteDisplayBuffer();
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::EditColumn"));
        return false;
    }
}
