// The document's index collection: access, the duplicate-name test, deleting,
// the limit of non-clustered structures per table, column substitution and
// the "Indexes" container.

#include "CDatabaseSchema.h"

#include "CColumn.h"
#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaEditingInternal.h"
#include "CDatabaseSchemaKinds.h"
#include "CIndex.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CView.h"
#include "IManageDialogs.h"
#include "ISchemaExplorer.h"
#include "ITableIndexListTarget.h"
#include "IUserInterface.h"
#include "modElementValues.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace {
using textconstants::CRLF;
}

CIndex* CDatabaseSchema::clsIndex(int32_t index) const
{
    return ItemOrFailure(m_clsIndexes, index, QStringLiteral("CDatabaseSchema::clsIndex::Get"), false);
}

int32_t CDatabaseSchema::GetIndexIndexFromID(int32_t indexID) const
{
    return IndexFromIDOrReport(m_clsIndexes, indexID, QStringLiteral("CDatabaseSchema::GetIndexIndexFromID"),
                               QStringLiteral("Index"));
}

bool CDatabaseSchema::IsValidIndexID(int32_t indexID, int32_t& position) const
{
    return m_clsIndexes.IsValidID(indexID, position);
}

namespace {

// One word of four units mixed into an index name key's hash.
uint64_t MixIndexNameWord(uint64_t hash, uint64_t word)
{
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    return hash ^ (hash >> 32);
}

// The hash of an index name key: the UTF-16 units of the name's
// SameTextKey, four to a word.
uint64_t HashIndexNameUnits(const char16_t* units, qsizetype count)
{
    const auto mix = MixIndexNameWord;
    uint64_t hash = 0xCBF29CE484222325ull ^ uint64_t(count);
    qsizetype i = 0;
    for (; i + 4 <= count; i += 4) {
        uint64_t word = 0;
        std::memcpy(&word, units + i, sizeof(word));
        hash = mix(hash, word);
    }
    if (i < count) {
        uint64_t word = 0;
        std::memcpy(&word, units + i, size_t(count - i) * sizeof(char16_t));
        hash = mix(hash, word);
    }
    return hash;
}

// HashIndexNameUnits of an ASCII name's SameTextKey (A to Z lower-cased,
// then the length in two units), taken from the name's own characters as
// they are folded, without writing the key; false when the name holds a
// character beyond ASCII.
bool HashAsciiNameKey(const char16_t* name, qsizetype size, uint64_t& hash)
{
    const auto mix = MixIndexNameWord;
    uint64_t value = 0xCBF29CE484222325ull ^ uint64_t(size + 2);
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        uint64_t word = 0;
        std::memcpy(&word, name + i, sizeof(word));
        if (word & 0xFF80FF80FF80FF80ull)
            return false;
        // Per unit (below 0x80, so no carry leaves it): bit 7 of unit +
        // 0x3F is set from 'A' on, of unit + 0x25 from past 'Z' on.
        const uint64_t fromA = word + 0x003F003F003F003Full;
        const uint64_t pastZ = word + 0x0025002500250025ull;
        word |= ((fromA & ~pastZ) & 0x0080008000800080ull) >> 2;
        value = mix(value, word);
    }
    // The key's last two to five units: the name's last ones and its length,
    // zeros after them within the word.
    char16_t tail[8] = {};
    qsizetype count = 0;
    for (; i < size; ++i) {
        char16_t unit = name[i];
        if (unit >= 0x80)
            return false;
        if (unit >= u'A' && unit <= u'Z')
            unit = char16_t(unit + 32);
        tail[count++] = unit;
    }
    tail[count++] = char16_t(uint32_t(size) & 0xFFFFu);
    tail[count++] = char16_t(uint32_t(size) >> 16);
    uint64_t word = 0;
    std::memcpy(&word, tail, sizeof(word));
    value = mix(value, word);
    if (count > 4) {
        std::memcpy(&word, tail + 4, sizeof(word));
        value = mix(value, word);
    }
    hash = value;
    return true;
}

// A text that is no null text: the name map files a name that could not be
// built under it (a null text means filed, not yet named).
const QString& EmptyIndexName()
{
    static const QString empty = QStringLiteral("");
    return empty;
}

} // namespace

CDatabaseSchema::IndexNameKey::IndexNameKey(const QString& name)
    : strName(name)
{
    // An ASCII name's key is hashed as its characters are folded; any
    // other name's key is built.
    blnAscii = HashAsciiNameKey(reinterpret_cast<const char16_t*>(name.constData()), name.size(), lngHash);
    if (!blnAscii) {
        const QString built = SameTextKey(name);
        lngHash = HashIndexNameUnits(reinterpret_cast<const char16_t*>(built.constData()), built.size());
    }
}

bool CDatabaseSchema::IndexNameKey::IsKeyOf(const QString& name) const
{
    // Keys end in the text's length: texts of other lengths differ.
    const qsizetype size = strName.size();
    if (name.size() != size)
        return false;
    if (strName.constData() == name.constData())
        return true;
    // Two ASCII names compare in place; a character beyond ASCII takes the
    // built keys.
    if (blnAscii) {
        const int32_t compared = CompareAsciiIgnoringCase(strName, name);
        if (compared >= 0)
            return compared == 1;
    }
    return SameTextKey(strName) == SameTextKey(name);
}

namespace {

// Blocks of index name places a map gave up, each kept for the next map of
// its size: the map of a large document takes half a megabyte, and fresh
// memory costs a fault per page. A few blocks are kept for the life of the
// program (documents living as long may give theirs back at its end, so the
// keeper is never destroyed).
constexpr size_t KeptIndexNamePlacesMinimum = size_t(64) << 10;
constexpr size_t KeptIndexNamePlacesBlocks = 4;
struct KeptIndexNamePlaces {
    std::mutex mutex;
    void* blocks[KeptIndexNamePlacesBlocks] = {};
    size_t sizes[KeptIndexNamePlacesBlocks] = {};
};
KeptIndexNamePlaces& IndexNamePlacesKeeper()
{
    static KeptIndexNamePlaces* const keeper = new KeptIndexNamePlaces();
    return *keeper;
}

} // namespace

void* CDatabaseSchema::TakeIndexNamePlaces(size_t bytes)
{
    if (bytes >= KeptIndexNamePlacesMinimum) {
        KeptIndexNamePlaces& kept = IndexNamePlacesKeeper();
        const std::lock_guard<std::mutex> lock(kept.mutex);
        for (size_t i = 0; i < KeptIndexNamePlacesBlocks; ++i) {
            if (kept.blocks[i] && kept.sizes[i] == bytes) {
                void* block = kept.blocks[i];
                kept.blocks[i] = nullptr;
                kept.sizes[i] = 0;
                return block;
            }
        }
    }
    return ::operator new(bytes);
}

void CDatabaseSchema::GiveBackIndexNamePlaces(void* block, size_t bytes) noexcept
{
    if (block && bytes >= KeptIndexNamePlacesMinimum) {
        try {
            KeptIndexNamePlaces& kept = IndexNamePlacesKeeper();
            const std::lock_guard<std::mutex> lock(kept.mutex);
            for (size_t i = 0; i < KeptIndexNamePlacesBlocks; ++i) {
                if (!kept.blocks[i]) {
                    kept.blocks[i] = block;
                    kept.sizes[i] = bytes;
                    return;
                }
            }
        } catch (...) {
            // Not kept: given back below.
        }
    }
    // Unsized: clang does not declare the sized form unless asked to.
    ::operator delete(block);
}

int32_t CDatabaseSchema::CountIndexNameHolders(const IndexNameKey& key, int32_t limit) const
{
    int32_t count = 0;
    if (m_indexNamePlaces.empty())
        return count;
    const size_t mask = m_indexNamePlaces.size() - 1;
    for (size_t at = size_t(key.lngHash) & mask;; at = (at + 1) & mask) {
        const IndexNamePlace& place = m_indexNamePlaces[at];
        if (!place.index)
            return count;
        if (place.lngHash != key.lngHash)
            continue;
        const QString* filed = place.index->FiledNameKey(m_lngIndexNamesGeneration);
        if (filed && key.IsKeyOf(*filed) && ++count >= limit)
            return count;
    }
}

void CDatabaseSchema::PlaceIndexName(uint64_t hash, CIndex* index) const
{
    if ((m_lngIndexNamePlacesTaken + 1) * 2 > m_indexNamePlaces.size()) {
        // Twice the places, each index placed again by its hash.
        decltype(m_indexNamePlaces) previous;
        previous.swap(m_indexNamePlaces);
        m_indexNamePlaces.assign(std::max<size_t>(previous.size() * 2, 64), IndexNamePlace());
        m_lngIndexNamePlacesTaken = 0;
        for (const IndexNamePlace& place : previous) {
            if (place.index)
                PlaceIndexName(place.lngHash, place.index);
        }
    }
    const size_t mask = m_indexNamePlaces.size() - 1;
    size_t at = size_t(hash) & mask;
    while (m_indexNamePlaces[at].index)
        at = (at + 1) & mask;
    m_indexNamePlaces[at] = IndexNamePlace{hash, index};
    ++m_lngIndexNamePlacesTaken;
}

void CDatabaseSchema::RemoveIndexNamePlace(uint64_t hash, const CIndex* index) const
{
    if (m_indexNamePlaces.empty())
        return;
    const size_t mask = m_indexNamePlaces.size() - 1;
    size_t at = size_t(hash) & mask;
    while (m_indexNamePlaces[at].index != index) {
        if (!m_indexNamePlaces[at].index)
            return;
        at = (at + 1) & mask;
    }
    // Later places of the run move back into the gap when their own first
    // place does not lie between the gap and them.
    size_t gap = at;
    for (size_t next = (gap + 1) & mask; m_indexNamePlaces[next].index; next = (next + 1) & mask) {
        const size_t home = size_t(m_indexNamePlaces[next].lngHash) & mask;
        const bool stays = gap <= next ? (gap < home && home <= next) : (gap < home || home <= next);
        if (stays)
            continue;
        m_indexNamePlaces[gap] = m_indexNamePlaces[next];
        gap = next;
    }
    m_indexNamePlaces[gap] = IndexNamePlace();
    --m_lngIndexNamePlacesTaken;
}

bool CDatabaseSchema::IsDuplicateIndexName(const QString& indexName, int32_t indexID, const CIndex* asking) const
{
    try {
        RefreshIndexNames();
        // An index asking with the name it is filed under is alone under its
        // key while no key holds two indexes.
        if (m_lngSharedIndexNameKeys == 0 && asking && asking->lngIndexID() == indexID
            && asking->IsFiledUnder(m_lngIndexNamesGeneration, indexName))
            return false;
        if (m_indexNamePlaces.empty())
            return false;
        const IndexNameKey key(indexName);
        const size_t mask = m_indexNamePlaces.size() - 1;
        for (size_t at = size_t(key.lngHash) & mask;; at = (at + 1) & mask) {
            const IndexNamePlace& place = m_indexNamePlaces[at];
            if (!place.index)
                return false;
            if (place.lngHash != key.lngHash || place.index->lngIndexID() == indexID)
                continue;
            const QString* filed = place.index->FiledNameKey(m_lngIndexNamesGeneration);
            if (filed && key.IsKeyOf(*filed))
                return true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsDuplicateIndexName"));
        return false;
    }
}

namespace {

// Notes a reported index once in a row: one operation reports the same index
// several times.
void NoteReportedIndex(std::vector<const CIndex*>& reported, const CIndex* index)
{
    if (reported.empty() || reported.back() != index)
        reported.push_back(index);
}

} // namespace

namespace {

// The index LoadIndex is reading, before it joins the collection: it is in
// neither map, so its reports change nothing and are not looked up.
thread_local const CIndex* IndexBeingRead = nullptr;

} // namespace

void CDatabaseSchema::NoteIndexChange(const CIndex* index) const
{
    if (index == IndexBeingRead)
        return;
    if (!m_blnIndexNamesStale && index->FiledNameKey(m_lngIndexNamesGeneration))
        NoteReportedIndex(m_indexesToRename, index);
    int32_t tableID = 0;
    uint64_t ordinal = 0;
    if (!m_blnIndexTablesStale && index->FiledTablePlace(m_lngIndexTablesGeneration, tableID, ordinal))
        NoteReportedIndex(m_indexesToRefile, index);
}

void CDatabaseSchema::MarkIndexNamesStale() const
{
    m_blnIndexNamesStale = true;
    m_lngIndexNamesGeneration = 0;
    m_lngSharedIndexNameKeys = 0;
    m_indexNamePlaces.clear();
    m_lngIndexNamePlacesTaken = 0;
    m_indexesToRename.clear();
    m_blnIndexTablesStale = true;
    m_lngIndexTablesGeneration = 0;
    m_indexesOfTable.clear();
    m_indexesToRefile.clear();
}

std::vector<CIndex*> CDatabaseSchema::IndexesOfTable(int32_t tableID) const
{
    RefreshIndexTables();
    std::vector<CIndex*> indexes;
    const auto found = m_indexesOfTable.constFind(tableID);
    if (found != m_indexesOfTable.constEnd()) {
        indexes.reserve(found.value().size());
        for (const auto& entry : found.value())
            indexes.push_back(entry.second);
    }
    return indexes;
}

void CDatabaseSchema::DropIndexTable(const CIndex* index) const
{
    int32_t tableID = 0;
    uint64_t ordinal = 0;
    if (!index->FiledTablePlace(m_lngIndexTablesGeneration, tableID, ordinal))
        return;
    DropFromTableList(m_indexesOfTable, tableID, index);
    index->NoteTableFiling(0, 0, 0);
}

namespace {

// Each full build of an index table map takes a generation of its own.
uint64_t NextIndexTablesGeneration()
{
    static std::atomic<uint64_t> lastGeneration{0};
    return ++lastGeneration;
}

// The index FileIndexTable filed last, with the document, the table map's
// generation and how many indexes its table's list held after it: LoadIndex
// reads the count right after the append that filed it, while nothing can
// have changed the list since.
struct LastIndexFiling {
    const CDatabaseSchema* document = nullptr;
    const CIndex* index = nullptr;
    uint64_t generation = 0;
    qsizetype filed = 0;
};
thread_local LastIndexFiling LastFiledIndex;

} // namespace

void CDatabaseSchema::FileIndexTable(CIndex* index) const
{
    // The index keeps its table and ordinal: only an index that holds them
    // enters the map (DropIndexTable finds it there).
    const int32_t tableID = index->lngParentTableID();
    const uint64_t ordinal = ++m_lngLastIndexOrdinal;
    index->NoteTableFiling(m_lngIndexTablesGeneration, tableID, ordinal);
    int32_t filedID = 0;
    uint64_t filedOrdinal = 0;
    LastFiledIndex = LastIndexFiling();
    if (index->FiledTablePlace(m_lngIndexTablesGeneration, filedID, filedOrdinal)) {
        auto& filed = m_indexesOfTable[tableID];
        filed.emplace_back(ordinal, index);
        LastFiledIndex = LastIndexFiling{this, index, m_lngIndexTablesGeneration, qsizetype(filed.size())};
    }
}

void CDatabaseSchema::RefreshIndexTables() const
{
    if (m_blnIndexTablesStale) {
        m_blnIndexTablesStale = false;
        m_lngIndexTablesGeneration = NextIndexTablesGeneration();
        m_indexesToRefile.clear();
        m_indexesOfTable.clear();
        for (CIndex* index : m_clsIndexes)
            FileIndexTable(index);
        return;
    }
    // RemoveIndexAt takes a removed index's reports out, so every reported
    // index is alive; it is looked at only while it holds this generation's
    // filing. Filing changes no report.
    for (size_t i = 0; i < m_indexesToRefile.size(); ++i) {
        const CIndex* reported = m_indexesToRefile[i];
        int32_t filedID = 0;
        uint64_t ordinal = 0;
        if (!reported->FiledTablePlace(m_lngIndexTablesGeneration, filedID, ordinal))
            continue;
        CIndex* index = const_cast<CIndex*>(reported);
        const int32_t tableID = index->lngParentTableID();
        if (filedID == tableID)
            continue;
        DropIndexTable(index);
        index->NoteTableFiling(m_lngIndexTablesGeneration, tableID, ordinal);
        if (index->FiledTablePlace(m_lngIndexTablesGeneration, filedID, ordinal))
            FileInTableList(m_indexesOfTable, tableID, ordinal, index);
    }
    m_indexesToRefile.clear();
}

void CDatabaseSchema::DropIndexName(const CIndex* index) const
{
    const QString* filedKey = index->FiledNameKey(m_lngIndexNamesGeneration);
    if (!filedKey)
        return;
    if (!filedKey->isNull()) {
        const IndexNameKey key(*filedKey);
        const size_t taken = m_lngIndexNamePlacesTaken;
        RemoveIndexNamePlace(key.lngHash, index);
        // A key left with one index held two before.
        if (m_lngIndexNamePlacesTaken != taken && CountIndexNameHolders(key, 2) == 1)
            --m_lngSharedIndexNameKeys;
    }
    index->NoteNameFiling(0, QString());
}

namespace {

// Each full build of an index name map takes a generation of its own.
uint64_t NextIndexNamesGeneration()
{
    static std::atomic<uint64_t> lastGeneration{0};
    return ++lastGeneration;
}

} // namespace

void CDatabaseSchema::RefreshIndexNames() const
{
    const uint64_t stamp = m_clsNamingConvention ? m_clsNamingConvention->lngItemsStamp() : 0;
    if (stamp != m_lngIndexNamesConventionStamp) {
        MarkIndexNamesStale();
        m_lngIndexNamesConventionStamp = stamp;
    }
    // The index keeps the name it is filed under: only an index that holds
    // it enters the map (DropIndexName finds it there). The key is that
    // name's.
    auto fileUnder = [this](CIndex* index, const QString& name, const IndexNameKey& key) {
        index->NoteNameFiling(m_lngIndexNamesGeneration, name);
        if (!index->FiledNameKey(m_lngIndexNamesGeneration))
            return;
        // A key that held one index holds two now.
        const int32_t holders = CountIndexNameHolders(key, 2);
        PlaceIndexName(key.lngHash, index);
        if (holders == 1)
            ++m_lngSharedIndexNameKeys;
    };
    auto file = [&fileUnder](CIndex* index, const QString& fullName) {
        const QString& name = fullName.isNull() ? EmptyIndexName() : fullName;
        fileUnder(index, name, IndexNameKey(name));
    };
    auto name = [&file](CIndex* index) { file(index, index->strIndexName()); };
    if (m_blnIndexNamesStale) {
        m_blnIndexNamesStale = false;
        m_lngIndexNamesGeneration = NextIndexNamesGeneration();
        m_lngSharedIndexNameKeys = 0;
        m_indexesToRename.clear();
        m_indexNamePlaces.clear();
        m_lngIndexNamePlacesTaken = 0;
        size_t places = 64;
        while (places < size_t(m_clsIndexes.Count()) * 2)
            places *= 2;
        m_indexNamePlaces.assign(places, IndexNamePlace());
        // Each index is filed one index after it is named: the places are
        // read at random, and naming the next index hides the wait for the
        // place its key asks for (fetched meanwhile). Filing an index reads
        // only indexes filed before it, in the collection's order as ever.
        const size_t mask = m_indexNamePlaces.size() - 1;
        CIndex* named = nullptr;
        std::optional<IndexNameKey> namedKey;
        for (CIndex* index : m_clsIndexes) {
            if (index->FiledNameKey(m_lngIndexNamesGeneration))
                continue;
            const QString fullName = index->strIndexName();
            IndexNameKey key(fullName.isNull() ? EmptyIndexName() : fullName);
#if defined(__GNUC__) || defined(__clang__)
            __builtin_prefetch(&m_indexNamePlaces[size_t(key.lngHash) & mask]);
#endif
            if (named)
                fileUnder(named, namedKey->strName, *namedKey);
            named = index;
            namedKey.emplace(std::move(key));
        }
        if (named)
            fileUnder(named, namedKey->strName, *namedKey);
        // Naming an index reports no change of it.
        m_indexesToRename.clear();
        return;
    }
    // RemoveIndexAt takes a removed index's reports out, so every reported
    // index is alive; it is looked at only while it holds this generation's
    // filing. Reports made while naming are taken in the same walk.
    for (size_t i = 0; i < m_indexesToRename.size(); ++i) {
        const CIndex* reported = m_indexesToRename[i];
        const QString* filed = reported->FiledNameKey(m_lngIndexNamesGeneration);
        if (!filed)
            continue;
        CIndex* index = const_cast<CIndex*>(reported);
        // Most reports leave the name as it was: the index stays filed.
        const QString filedKey = *filed;
        if (filedKey.isNull()) {
            DropIndexName(index);
            name(index);
            continue;
        }
        const QString fullName = index->strIndexName();
        if (objectnames::EqualTexts(fullName, filedKey))
            continue;
        const IndexNameKey key(fullName.isNull() ? EmptyIndexName() : fullName);
        if (key == IndexNameKey(filedKey))
            continue;
        // Renamed: filed under its new key.
        DropIndexName(index);
        file(index, fullName);
    }
    m_indexesToRename.clear();
}

int32_t CDatabaseSchema::AppendIndex(std::unique_ptr<CIndex> index)
{
    CIndex* appended = index.get();
    const int32_t position = m_clsIndexes.Append(std::move(index));
    if (!m_blnIndexNamesStale && appended && !appended->FiledNameKey(m_lngIndexNamesGeneration)) {
        appended->NoteNameFiling(m_lngIndexNamesGeneration, QString());
        NoteReportedIndex(m_indexesToRename, appended);
    }
    int32_t filedID = 0;
    uint64_t ordinal = 0;
    if (!m_blnIndexTablesStale && appended
        && !appended->FiledTablePlace(m_lngIndexTablesGeneration, filedID, ordinal))
        FileIndexTable(appended);
    return position;
}

std::unique_ptr<CIndex> CDatabaseSchema::RemoveIndexAt(int32_t index)
{
    std::unique_ptr<CIndex> removed = m_clsIndexes.RemoveAt(index);
    if (removed) {
        // Its reports go: the name and table walks read the filing from each
        // reported index.
        if (!m_indexesToRename.empty())
            m_indexesToRename.erase(std::remove(m_indexesToRename.begin(), m_indexesToRename.end(), removed.get()),
                                    m_indexesToRename.end());
        if (!m_indexesToRefile.empty())
            m_indexesToRefile.erase(std::remove(m_indexesToRefile.begin(), m_indexesToRefile.end(), removed.get()),
                                    m_indexesToRefile.end());
        DropIndexName(removed.get());
        DropIndexTable(removed.get());
    }
    return removed;
}

void CDatabaseSchema::GetNewIndexInformation(QString& name, int32_t& indexID) const
{
    name = m_strNewIndexName;
    indexID = m_lngNewIndexID;
}

void CDatabaseSchema::SetNewIndexInformation(const QString& name, int32_t indexID)
{
    m_strNewIndexName = name;
    m_lngNewIndexID = indexID;
}

bool CDatabaseSchema::AddIndex(int32_t tableID)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        // The editor works on the live document (a new clustered index
        // demotes the table's other clustered objects at once): the snapshot
        // puts all of that back.
        snapshot = TakeSnapshot();
        if (!snapshot)
            return false;
        auto made = std::make_unique<CIndex>();
        CIndex* index = made.get();
        const int32_t indexID = lngNewSchemaObjectIndex();
        index->SetDatabaseSchema(this, indexID, true);
        AppendIndex(std::move(made));
        int32_t chosenID = tableID;
        bool dialogDirty = false;
        const bool accepted = index->AddIndex(chosenID, dialogDirty);
        if (accepted
            && !IsNonClusteredIndexCountAboveMaximum(index->lngParentTableID(), true,
                                                     QStringLiteral("Action Canceled."))) {
            const QString name = index->strIndexName();
            SetNewIndexInformation(name, indexID);
            bool tableOpen = false;
            int32_t tablePosition = 0;
            if (IsValidTableID(index->lngParentTableID(), tablePosition)) {
                CTable* table = clsTable(tablePosition);
                table->ResetColumnReferenceCounts();
                tableOpen = table->blnBeingEdited();
            }
            m_blnDirty = true;
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->AddSchemaExplorerObjectName(enuSchemaObjectIndex, indexID, name, !tableOpen);
            return true;
        }
        if (dialogDirty || accepted) {
            // The restore also puts the ID counter back and releases the new
            // index with the rest of what the editor did.
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->LoadSchemaExplorer(true);
        } else {
            std::unique_ptr<CIndex> removed = RemoveIndexAt(m_clsIndexes.IndexFromID(indexID));
            if (removed)
                removed->Clear();
            ReleaseLastSchemaObjectIndex();
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AddIndex"));
        if (snapshot)
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        return false;
    }
}

bool CDatabaseSchema::ManageIndexes()
{
    return schemaediting::RunInsideSnapshot(
        *this, [this] { return RunManageDialog(enuManageDialog::Indexes, this) == 1; },
        QStringLiteral("CDatabaseSchema::ManageIndexes"));
}

void CDatabaseSchema::InitializeListViewForLoadingTableIndexes(ITableIndexListTarget* target)
{
    try {
        if (!target)
            return;
        target->SetReportStyle();
        if (target->HeaderCount() == 2)
            target->SetHeaderTexts(QStringLiteral("Index Name"), QStringLiteral("Index Type"));
        else
            target->ReplaceHeaders(QStringLiteral("Index Name"), target->Width() - 1600, QStringLiteral("Index Type"),
                                   1510);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InitializeListViewForLoadingTableIndexes"));
    }
}

void CDatabaseSchema::LoadTableIndexListItems(int32_t tableID, ITableIndexListTarget* target)
{
    if (!target)
        return;
    target->BeginUpdate();
    const auto thaw = qScopeGuard([target] { target->EndUpdate(); });
    try {
        InitializeListViewForLoadingTableIndexes(target);
        target->Clear();
        for (CIndex* index : m_clsIndexes) {
            if (index->lngParentTableID() != tableID)
                continue;
            const QString name = index->strIndexName();
            const QString type = index->udtIndexProperties().enuIndexType == 0 ? QStringLiteral("Clustered")
                                                                               : QStringLiteral("NonClustered");
            target->AddRow(name, type, QString::number(index->lngIndexID()), name + QStringLiteral(" - ") + type);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadTableIndexListItems"));
    }
}

void CDatabaseSchema::LoadTableIndexesIntoListView(int32_t tableID, ITableIndexListTarget* target, bool keepSelection)
{
    try {
        if (!target)
            return;
        int32_t topRow = 0;
        int32_t selectedRow = 0;
        if (keepSelection) {
            topRow = target->TopRow();
            selectedRow = target->SelectedRow();
        }
        LoadTableIndexListItems(tableID, target);
        const int32_t count = target->RowCount();
        if (count == 0)
            return;
        target->SelectRow(std::clamp(selectedRow, 1, count), std::clamp(topRow, 1, count));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadTableIndexesIntoListView"));
    }
}

bool CDatabaseSchema::ConfirmDeleteIndex(bool confirm, const QString& name)
{
    try {
        if (!confirm)
            return true;
        const int answer = MsgBox(QStringLiteral("Delete Index: ") + name + CRLF + QStringLiteral("Are you sure?"),
                                  vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Delete Index"));
        UserInterface().ProcessEvents();
        return answer == vbYes;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConfirmDeleteIndex"));
        return false;
    }
}

bool CDatabaseSchema::DeleteIndex(int32_t indexID, bool confirm)
{
    try {
        const int32_t position = GetIndexIndexFromID(indexID);
        if (position <= 0)
            return false;
        CIndex* index = clsIndex(position);
        if (!ConfirmDeleteIndex(confirm, index->strIndexName()))
            return false;
        const int32_t tableID = index->HasValidParentTable() ? index->lngParentTableID() : 0;
        // Callers may be running inside the index itself (its last column
        // went): the object is released here and not touched again.
        std::unique_ptr<CIndex> removed = RemoveIndexAt(position);
        removed.reset();
        if (tableID > 0) {
            int32_t tablePosition = 0;
            if (IsValidTableID(tableID, tablePosition))
                clsTable(tablePosition)->ResetColumnReferenceCounts();
        }
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->RemoveSchemaExplorerObject(enuSchemaObjectIndex, indexID);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteIndex"));
        return false;
    }
}

// Every index of a table or view, from the last to the first, without
// questions; the first failure ends the walk.
bool CDatabaseSchema::DeleteIndexByParentObjectID(int32_t parentObjectID)
{
    try {
        bool result = true;
        for (int32_t i = lngIndexCount(); i >= 1 && result; --i) {
            const CIndex* index = m_clsIndexes.Item(i);
            if (index && index->lngParentTableID() == parentObjectID)
                result = DeleteIndex(index->lngIndexID(), false);
            CatchUp(i, 25);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteIndexByParentObjectID"));
        return false;
    }
}

int32_t CDatabaseSchema::NonClusteredCountBesideIndexes(int32_t parentObjectID, int32_t& position, bool& isTable)
{
    position = 0;
    if (IsValidTableID(parentObjectID, position)) {
        isTable = true;
        // The primary key counts by its stored type, also while the table
        // editor has the table open.
        return (m_clsTables.Item(position)->enuPrimaryKeyIndexType() == 0 ? 0 : 1)
               + GetNonClusteredUniqueConstraintCount(parentObjectID);
    }
    // A view has no primary key; its own lookup reports an unknown ID.
    isTable = false;
    position = GetViewIndexFromID(parentObjectID);
    return 0;
}

int32_t CDatabaseSchema::GetNonClusteredIndexCount(int32_t parentObjectID, int32_t& position, bool& isTable)
{
    int32_t count = 0;
    position = 0;
    try {
        count = NonClusteredCountBesideIndexes(parentObjectID, position, isTable);
        // The table's indexes are counted where they are filed, not copied
        // out.
        RefreshIndexTables();
        const auto found = m_indexesOfTable.constFind(parentObjectID);
        if (found != m_indexesOfTable.constEnd()) {
            for (const auto& entry : found.value()) {
                if (entry.second->enuIndexType() == 1)
                    ++count;
            }
        }
        return count;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetNonClusteredIndexCount"));
        return count;
    }
}

bool CDatabaseSchema::IsNonClusteredIndexCountAboveMaximum(int32_t parentObjectID, bool show,
                                                           const QString& closingText)
{
    try {
        int32_t position = 0;
        bool isTable = false;
        int32_t count = 0;
        try {
            count = NonClusteredCountBesideIndexes(parentObjectID, position, isTable);
            // A load asks this for every index it reads: while the table's
            // indexes could not take the count above the limit even if all
            // of them were non-clustered, their types are not read.
            RefreshIndexTables();
            const auto found = m_indexesOfTable.constFind(parentObjectID);
            if (found != m_indexesOfTable.constEnd()) {
                const auto& entries = found.value();
                if (count + qsizetype(entries.size()) <= MaximumNonClusteredIndexCount) {
                    count += int32_t(entries.size());
                } else {
                    for (const auto& entry : entries) {
                        if (entry.second->enuIndexType() == 1)
                            ++count;
                    }
                }
            }
        } catch (...) {
            ReportFailure(QStringLiteral("CDatabaseSchema::GetNonClusteredIndexCount"));
        }
        if (position == 0)
            return false;
        const bool above = count > MaximumNonClusteredIndexCount;
        if (above && show) {
            const QString kind = isTable ? QStringLiteral("Table") : QStringLiteral("View");
            const QString name = isTable ? clsTable(position)->strTableName() : clsView(position)->strViewName();
            WriteLog(QStringLiteral("The following ") + kind + QStringLiteral(" exceeds the ")
                         + QString::number(MaximumNonClusteredIndexCount) + QStringLiteral(" Non-Clustered Index limit:")
                         + CRLF + QStringLiteral("    - ") + name + CRLF + CRLF + closingText,
                     true);
        }
        return above;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsNonClusteredIndexCountAboveMaximum"));
        return false;
    }
}

bool CDatabaseSchema::SubstituteTableColumnInAllIndexes(int32_t tableIndex, int32_t columnIndex,
                                                       int32_t substituteColumnIndex)
{
    try {
        CTable* table = clsTable(tableIndex);
        if (!table)
            RaiseObjectNotSet();
        const int32_t tableID = table->lngTableID();
        CColumn* column = table->clsColumn(columnIndex);
        if (!column) {
            ReportSubscriptOutOfRange(QStringLiteral("CDatabaseSchema::SubstituteTableColumnInAllIndexes"));
            return false;
        }
        const QString columnName = column->strColumnName();
        for (CIndex* index : m_clsIndexes) {
            if (index->IsColumnReferenced(tableID, columnName)) {
                if (!index->SubstituteColumn(tableID, columnIndex, substituteColumnIndex))
                    return false;
            }
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SubstituteTableColumnInAllIndexes"));
        return false;
    }
}

void CDatabaseSchema::LoadAllIndexes(const pugi::xml_node& container, const QString& statusText)
{
    try {
        // The collection and the filing of indexes by table make room at
        // once for every element of the container (the Index elements the
        // walk below reads, and any other element, which only makes more
        // room) instead of growing index by index. Only the nodes' types are
        // read: their names, in the file's bytes, are first read by the walk.
        int32_t elements = 0;
        for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element)
                ++elements;
        }
        if (elements > 0) {
            m_clsIndexes.Reserve(lngIndexCount() + elements);
            RefreshIndexTables();
        }
        ReadObjectContainer(container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("Index"),
                            QStringLiteral("CDatabaseSchema::LoadAllIndexes( )."), [&](const pugi::xml_node& element) {
                                LoadIndex(element);
                                CatchUp(lngIndexCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllIndexes"));
    }
}

void CDatabaseSchema::LoadIndex(const pugi::xml_node& element)
{
    try {
        auto index = std::make_unique<CIndex>(this, lngNewSchemaObjectIndex(), CIndex::ForReading{});
        {
            const CIndex* const outer = IndexBeingRead;
            IndexBeingRead = index.get();
            const auto restore = qScopeGuard([outer] { IndexBeingRead = outer; });
            if (!index->LoadIndexFromXMLNode(element))
                return;
        }
        CIndex* loaded = index.get();
        const int32_t position = AppendIndex(std::move(index));
        // The count is taken only when the parent's indexes, a primary key
        // and its non-clustered unique constraints could together pass the
        // limit (its parent was just found: no lookup has anything to
        // report); the message's text (the index's full name) is built only
        // for an index over the limit.
        const int32_t parentID = loaded->lngParentTableID();
        // The append filed the index under its table, and the table map has
        // no report to take since (so the refresh changes nothing): the
        // filing's count is the list's.
        qsizetype filedCount = 0;
        if (!m_blnIndexTablesStale && m_indexesToRefile.empty() && LastFiledIndex.index == loaded
            && LastFiledIndex.document == this && LastFiledIndex.generation == m_lngIndexTablesGeneration) {
            filedCount = LastFiledIndex.filed;
        } else {
            RefreshIndexTables();
            const auto filed = m_indexesOfTable.constFind(parentID);
            filedCount = filed == m_indexesOfTable.constEnd() ? 0 : qsizetype(filed.value().size());
        }
        if (filedCount + 1 + GetNonClusteredUniqueConstraintCount(parentID) > MaximumNonClusteredIndexCount
            && IsNonClusteredIndexCountAboveMaximum(loaded->lngParentTableID(), false, QString())
            && IsNonClusteredIndexCountAboveMaximum(loaded->lngParentTableID(), true,
                                                    QStringLiteral("Index will be dropped: ")
                                                        + loaded->strIndexName())) {
            std::unique_ptr<CIndex> dropped = RemoveIndexAt(position);
            if (dropped)
                dropped->Clear();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadIndex"));
    }
}

bool CDatabaseSchema::SaveAllIndexes(pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        return WriteObjectContainer(parent, indentation, QStringLiteral("Indexes"), QStringLiteral("Indexes"),
                                    statusText, m_clsIndexes,
                                    [](CIndex& index, pugi::xml_node container, const QString& indent) {
                                        return index.SaveIndex(container, indent);
                                    });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllIndexes"));
        return false;
    }
}
