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
#include <atomic>
#include <cstring>

namespace {

using textconstants::CRLF;

// Drops a before-image the document did not take over.
void DiscardBeforeImage(std::unique_ptr<CTable>& beforeImage)
{
    if (beforeImage) {
        beforeImage->Clear();
        beforeImage.reset();
    }
}

// The counter behind every table's columns stamp.
std::atomic<uint64_t> g_tableColumnsStamps{0};

} // namespace

// ---- Column-name counts --------------------------------------------------------------

uint64_t ColumnNameCounts::HashCharacters(uint64_t hash, const char16_t* characters, qsizetype count)
{
    const auto word = [characters](qsizetype at) {
        uint64_t value = 0;
        std::memcpy(&value, characters + at, sizeof value);
        return value;
    };
    if (count >= 8) {
        qsizetype at = 0;
        for (; at + 8 <= count; at += 8)
            hash = MixHash(hash, word(at), word(at + 4));
        if (at < count)
            hash = MixHash(hash, word(count - 8), word(count - 4));
    } else if (count > 0) {
        uint64_t words[2] = {0, 0};
        std::memcpy(words, characters, size_t(count) * sizeof(char16_t));
        hash = MixHash(hash, words[0], words[1]);
    }
    return hash;
}

uint32_t ColumnNameCounts::HashOf(const QString& key)
{
    const qsizetype size = key.size();
    const qsizetype characters = size >= 2 ? size - 2 : size;
    return EndHash(HashCharacters(HashStart, reinterpret_cast<const char16_t*>(key.constData()), characters), size);
}

ColumnNameCounts::Entry* ColumnNameCounts::FindWritable(const QString& key, uint32_t hash)
{
    if (!d || d->entries.empty())
        return nullptr;
    Detach();
    const uint32_t place = d->slots[SlotOf(key, hash)].place;
    return place == 0 ? nullptr : &d->entries[place - 1];
}

void ColumnNameCounts::Detach()
{
    if (!d)
        d = new Data;
    else if (d->ref.loadRelaxed() != 1)
        d.detach();
}

void ColumnNameCounts::Grow(size_t slotCount)
{
    std::vector<Slot> slots(slotCount);
    const size_t mask = slotCount - 1;
    for (const Slot& slot : d->slots) {
        if (slot.place == 0)
            continue;
        size_t at = slot.hash & mask;
        while (slots[at].place != 0)
            at = (at + 1) & mask;
        slots[at] = slot;
    }
    d->slots = std::move(slots);
    d->room = slotCount / 4 * 3;
}

void ColumnNameCounts::reserve(qsizetype count)
{
    Detach();
    size_t slotCount = 16;
    while (slotCount * 3 < size_t(count) * 4)
        slotCount *= 2;
    if (slotCount > d->slots.size())
        Grow(slotCount);
    d->entries.reserve(size_t(count));
}

void ColumnNameCounts::MakeRoomForOneMore()
{
    Detach();
    if (d->entries.size() >= d->room)
        Grow(std::max<size_t>(16, d->slots.size() * 2));
}

void ColumnNameCounts::Remove(const QString& key, uint32_t hash)
{
    if (!d || d->entries.empty())
        return;
    Detach();
    const size_t hole = SlotOf(key, hash);
    if (d->slots[hole].place != 0)
        RemoveSlot(hole);
}

void ColumnNameCounts::RemoveLastFiled()
{
    if (!d || d->entries.empty())
        return;
    Detach();
    const uint32_t last = uint32_t(d->entries.size());
    for (size_t at = 0; at < d->slots.size(); ++at) {
        if (d->slots[at].place == last) {
            RemoveSlot(at);
            return;
        }
    }
}

void ColumnNameCounts::RemoveSlot(size_t hole)
{
    std::vector<Slot>& slots = d->slots;
    const size_t mask = slots.size() - 1;
    const uint32_t place = slots[hole].place;
    // The slots after the hole up to the next empty one move back into it
    // when their own slot is not between the hole and where they stand.
    for (size_t at = (hole + 1) & mask; slots[at].place != 0; at = (at + 1) & mask) {
        const size_t home = slots[at].hash & mask;
        if (((at - home) & mask) >= ((at - hole) & mask)) {
            slots[hole] = slots[at];
            hole = at;
        }
    }
    slots[hole] = Slot{};
    // The last entry takes the removed one's place.
    std::vector<Entry>& entries = d->entries;
    const uint32_t last = uint32_t(entries.size());
    if (place != last) {
        entries[place - 1] = std::move(entries[last - 1]);
        for (Slot& slot : slots) {
            if (slot.place == last) {
                slot.place = place;
                break;
            }
        }
    }
    entries.pop_back();
}


void CTable::MarkColumnsChanged()
{
    m_lngColumnsStamp = g_tableColumnsStamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::unique_ptr<CTable> CTable::MakeBeforeImage() const
{
    auto beforeImage = std::make_unique<CTable>();
    beforeImage->CopyTable(*this, m_dbsParent);
    return beforeImage;
}

void CTable::InsertColumnAt(int32_t position, std::unique_ptr<CColumn> column)
{
    CColumn* held = column.get();
    // A column put at the end moves none of the others.
    if (position != lngColumnCount() + 1)
        MarkColumnsChanged();
    auto& columns = WritableColumns();
    columns.insert(columns.begin() + (position - 1), std::move(column));
    held->m_tblHolder = this;
    NoteColumnRecordWritten();
    // The name is counted with the place it was put at, under the stamp as
    // it now stands, so the first look-up of a name of its own reads no
    // other column.
    CountColumnName(held->Record().strColumnName, 1, position);
}

void CTable::AppendColumn(std::unique_ptr<CColumn> column)
{
    InsertColumnAt(lngColumnCount() + 1, std::move(column));
}

bool CTable::FileNextColumnName(QString&& nameKey, uint32_t nameHash)
{
    const auto [entry, filed] = m_columnNameCounts.FindOrFile(std::move(nameKey), nameHash);
    if (!filed)
        return false;
    // Appending at the end keeps the stamp: the position holds as filed.
    entry->lngCount = 1;
    entry->lngPositionHint = lngColumnCount() + 1;
    entry->lngStamp = m_lngColumnsStamp;
    return true;
}

void CTable::UnfileNextColumnName()
{
    // Nothing is filed or taken out between the filing and this.
    m_columnNameCounts.RemoveLastFiled();
}

void CTable::AppendFiledColumn(std::unique_ptr<CColumn> column)
{
    CColumn* held = column.get();
    try {
        WritableColumns().push_back(std::move(column));
    } catch (...) {
        // The column is dropped with its filing, reported as the reader's
        // own failure.
        UnfileNextColumnName();
        ReportFailure(QStringLiteral("CTable::LoadColumn"));
        return;
    }
    held->m_tblHolder = this;
    NoteColumnRecordWritten();
}

std::unique_ptr<CColumn> CTable::TakeColumnAt(int32_t position)
{
    MarkColumnsChanged();
    auto& columns = WritableColumns();
    std::unique_ptr<CColumn> column = std::move(columns[position - 1]);
    columns.erase(columns.begin() + (position - 1));
    column->m_tblHolder = nullptr;
    CountColumnName(column->Record().strColumnName, -1);
    return column;
}

void CTable::CountColumnName(const QString& name, int32_t change, int32_t position)
{
    const QString key = SameTextKey(name);
    const uint32_t hash = ColumnNameCounts::HashOf(key);
    if (change > 0) {
        const auto [entry, filed] = m_columnNameCounts.FindOrFile(key, hash);
        if (filed) {
            entry->lngCount = change;
            entry->lngPositionHint = position;
            entry->lngStamp = position > 0 ? m_lngColumnsStamp : 0;
            return;
        }
        entry->lngCount += change;
        if (entry->lngCount <= 0)
            m_columnNameCounts.Remove(key, hash);
        return;
    }
    ColumnNameCounts::Entry* entry = m_columnNameCounts.FindWritable(key, hash);
    if (!entry)
        return;
    entry->lngCount += change;
    if (entry->lngCount <= 0)
        m_columnNameCounts.Remove(key, hash);
}

int32_t CTable::CountOfColumnName(const QString& columnName) const
{
    // Look-ups key into one buffer, kept from call to call.
    thread_local QString key;
    SameTextKeyInto(columnName, key);
    const ColumnNameCounts::Entry* found = m_columnNameCounts.Find(key, ColumnNameCounts::HashOf(key));
    return found ? found->lngCount : 0;
}

void CTable::NoteColumnRenamed(const QString& oldName, const QString& newName)
{
    MarkColumnsChanged();
    if (IsSameText(oldName, newName, 1))
        return;
    CountColumnName(oldName, -1);
    CountColumnName(newName, 1);
}

int32_t CTable::IsColumnInTable(const QString& columnName) const
{
    int32_t found = 0;
    try {
        thread_local QString key;
        SameTextKeyInto(columnName, key);
        // Read without writing: a count list shared with a copy stays shared
        // unless a position is noted.
        const uint32_t hash = ColumnNameCounts::HashOf(key);
        const ColumnNameCounts::Entry* entry = m_columnNameCounts.Find(key, hash);
        if (!entry || entry->lngCount <= 0)
            return 0;
        // The only column of the name is where it was last found: as it is
        // when nothing moved or was renamed since, else once checked.
        const bool only = entry->lngCount == 1;
        const int32_t hint = entry->lngPositionHint;
        const bool inRange = hint >= 1 && hint <= lngColumnCount();
        if (only && inRange && entry->lngStamp == m_lngColumnsStamp)
            return hint;
        if (only && inRange && Columns()[hint - 1]->IsNamed(columnName)) {
            m_columnNameCounts.FindWritable(key, hash)->lngStamp = m_lngColumnsStamp;
            return hint;
        }
        for (int32_t position = 1; position <= lngColumnCount(); ++position) {
            if (Columns()[position - 1]->IsNamed(columnName)) {
                found = position;
                break;
            }
        }
        if (only) {
            ColumnNameCounts::Entry* noted = m_columnNameCounts.FindWritable(key, hash);
            noted->lngPositionHint = found;
            noted->lngStamp = found > 0 ? m_lngColumnsStamp : 0;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::IsColumnInTable"));
    }
    return found;
}

int32_t CTable::IsColumnInTableNear(const QString& columnName, int32_t guess) const
{
    try {
        // The counts hold one entry per distinct name and add up to the
        // number of columns: as many entries as columns means no name twice.
        // A name that shares its characters with the column's (an index
        // column made from the table's column), or spells it alike, is that
        // name.
        if (guess >= 1 && guess <= lngColumnCount() && m_columnNameCounts.size() == lngColumnCount()) {
            // Names are mostly asked for in the table's order: the columns
            // after this one are asked from memory now, one step further
            // along their chain (column, record, characters) for each place
            // nearer, so each arrives before it is compared. Only addresses
            // are handed over (a prefetch never faults), and each step reads
            // only what an earlier call asked for.
            const auto& columns = Columns();
#if defined(__GNUC__)
            const size_t at = size_t(guess - 1);
            const size_t count = columns.size();
            if (at + 3 < count)
                __builtin_prefetch(columns[at + 3].get());
            if (at + 2 < count)
                __builtin_prefetch(&columns[at + 2]->Record().strColumnName);
            if (at + 1 < count)
                __builtin_prefetch(columns[at + 1]->Record().strColumnName.constData());
#endif
            const QString& held = columns[size_t(guess - 1)]->Record().strColumnName;
            const size_t bytes = size_t(held.size()) * sizeof(QChar);
            if ((held.size() == columnName.size()
                 && (bytes == 0 || held.constData() == columnName.constData()
                     || std::memcmp(held.constData(), columnName.constData(), bytes) == 0))
                || IsSameText(held, columnName, 1))
                return guess;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::IsColumnInTableNear"));
    }
    return IsColumnInTable(columnName);
}

int32_t CTable::FindPositionToInsertColumn(const QString& neighbourName, bool insertAfter) const
{
    int32_t position = lngColumnCount() + 1;
    try {
        if (!neighbourName.isEmpty()) {
            for (int32_t i = 1; i <= lngColumnCount(); ++i) {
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

bool CTable::AddColumnSilently(::udtColumnProperties& record, const QString& neighbourName, bool insertAfter,
                               bool updateExisting)
{
    try {
        // An existing column of that name is updated, never doubled, whatever
        // the document answers to the update.
        if (updateExisting && IsColumnInTable(record.strColumnName) > 0) {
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
        // What the reference-count and key-column memos say of the columns
        // as they stand; a table without columns holds both trivially.
        const bool countsHeld =
            m_dbsParent && (ColumnListSize() == 0 || ReferenceCountsMemoHolds(ColumnListSize() + 1));
        const bool keysHeld = ColumnListSize() == 0
                              || (m_primaryKeyColumnsMemo.blnKeyCountKnown && PrimaryKeyColumnsMemoHolds());
        const int32_t keysBefore = ColumnListSize() == 0 ? 0 : m_primaryKeyColumnsMemo.lngKeyCount;
        auto column = std::make_unique<CColumn>();
        CColumn* added = column.get();
        added->SetTable(m_dbsParent, m_lngTableID);
        InsertColumnAt(position, std::move(column));
        ::udtColumnProperties copy = record;
        added->setUdtColumnProperties(copy);
        if (Columns()[size_t(position - 1)].get() == added) {
            // The name the column took is filed with its place, so its first
            // look-up reads no other column.
            const QString key = SameTextKey(added->Record().strColumnName);
            ColumnNameCounts::Entry* entry = m_columnNameCounts.FindWritable(key, ColumnNameCounts::HashOf(key));
            if (entry && entry->lngCount == 1) {
                entry->lngPositionHint = position;
                entry->lngStamp = m_lngColumnsStamp;
            }
            // Since the memos were checked only the new column was written
            // (its validation reads the others), so they follow it: its count
            // and key flag go in at its place, under the stamps as they now
            // stand, and the next recount reads none of the other columns.
            const ::udtColumnProperties& written = added->Record();
            ReferenceCountsMemo& counts = m_referenceCountsMemo;
            counts.blnBuilt = false;
            if (countsHeld && added->dbsParent() == m_dbsParent && added->lngTableID() == m_lngTableID) {
                try {
                    std::vector<ReferenceCountsMemo::Use>& uses = counts.uses;
                    if (ColumnListSize() == 1) {
                        uses.clear();
                        counts.lngPlaces = 1;
                    }
                    // The uses at and after the new column's place move one
                    // place on; the new column's own count goes in before them.
                    const auto at = std::lower_bound(uses.begin(), uses.end(), position,
                                                     [](const ReferenceCountsMemo::Use& use, int32_t place) {
                                                         return use.lngPosition < place;
                                                     });
                    for (auto moved = at; moved != uses.end(); ++moved)
                        ++moved->lngPosition;
                    if (written.lngColumnReferenceCount != 0)
                        uses.insert(at, {position, written.lngColumnReferenceCount});
                    ++counts.lngPlaces;
                    counts.document = m_dbsParent;
                    counts.lngTableID = m_lngTableID;
                    counts.lngRecordsStamp = RecordsStamp();
                    counts.lngColumnsStamp = m_lngColumnsStamp;
                    counts.blnBuilt = true;
                } catch (...) {
                    // Without room the memo is dropped; the next recount
                    // walks every column.
                }
            }
            if (keysHeld)
                RememberPrimaryKeyColumnCount(keysBefore + (written.blnPrimaryKey ? 1 : 0));
        }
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
        const int32_t step = toPosition < fromPosition ? -1 : 1;
        MarkColumnsChanged();
        for (int32_t i = fromPosition; i != toPosition; i += step)
            std::swap(WritableColumns()[i - 1], WritableColumns()[i + step - 1]);
        Columns()[toPosition - 1]->PrepareColumnForEdit();
        setBlnDirty(true);
        if (!m_dbsParent)
            RaiseObjectNotSet();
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

bool CTable::UpdateColumn(const QString& columnName, ::udtColumnProperties& record, bool beforeImageFlag)
{
    std::unique_ptr<CTable> beforeImage;
    try {
        const int32_t position = IsColumnInTable(columnName);
        if (position < 1)
            return false;
        if (beforeImageFlag)
            beforeImage = MakeBeforeImage();
        CColumn* column = Columns()[position - 1].get();
        column->PrepareColumnForEdit();
        ::udtColumnProperties stored = column->udtColumnProperties();
        const bool wasPrimaryKey = stored.blnPrimaryKey;

        record.strColumnName = CleanString(record.strColumnName, objectnames::NamePattern());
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
