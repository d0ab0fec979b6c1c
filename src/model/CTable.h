#pragma once
// One table of a schema document: its properties record, its ordered
// columns, every form of its name built through the document's naming
// convention, the column operations carried through the document, its
// document element, its CREATE TABLE and INSERT text, its editor entry
// points and its reverse engineering from catalog records.

#include "CColumn.h"
#include "CNamingConvention.h"
#include "IBoxRenderer.h"
#include "PendingCopyLink.h"
#include "udtRectangle.h"

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <pugixml.hpp>
#include <span>
#include <vector>

class CDatabaseSchema;
class QPainter;
class udtRegion;
class CUniqueConstraint;
struct ColumnUsersByTable;

// Unique constraints of one table, in collection order.
using TableUniqueConstraints = std::span<const CUniqueConstraint* const>;

// The unique constraints of each table of a document by table ID, each
// table's in collection order: gathered in one walk for a whole-document
// restore, which asks for every table's. Two flat lists sorted by table ID,
// so gathering makes no list per table.
class UniqueConstraintsByTable {
public:
    UniqueConstraintsByTable() = default;
    explicit UniqueConstraintsByTable(const CDatabaseSchema& document);
    // The table's constraints (none for a table without any).
    TableUniqueConstraints Of(int32_t tableID) const;

private:
    std::vector<int32_t> m_tableIDs;                       // ascending
    std::vector<const CUniqueConstraint*> m_constraints;   // at the same places
};

// Primary-key index types (a table's primary key, indexes, unique constraints).
constexpr int32_t enuIndexTypeClustered = 0;
constexpr int32_t enuIndexTypeNonClustered = 1;

// The table's primary key: index type, fill factor and file group.
struct udtPrimaryKeyProperties {
    int32_t enuIndexType = 0;       // 0 clustered, any other value non-clustered
    int32_t lngFillFactor = 0;      // 0 to 100
    QString strFileGroup;           // as read from a live database; not stored, not in SQL

    bool operator==(const udtPrimaryKeyProperties&) const = default;
};

struct udtTableProperties {
    bool blnUseNamingConvention = false;
    bool blnUsePrimaryKeyReferencesPrefix = false;
    // Custom prefix (strPrefix, written strCustomPrefix) and suffix (strSuffix,
    // written strCustomSuffix); strType is "Table" once scrubbed.
    udtNamingConventionItem udtCustomNamingConventionItem;
    QString strRootName;
    QString strOwner;
    QString strDescription;         // at most 1024 characters
    bool blnDisplay = false;
    QString strCreateOn;
    QString strCreateTextImageOn;
    udtPrimaryKeyProperties udtPrimaryKey;
    int32_t lngTop = 0;
    int32_t lngLeft = 0;
    int32_t lngHeight = 0;
    int32_t lngWidth = 0;

    bool operator==(const udtTableProperties&) const = default;
};

// The number of a table's columns of each name, by SameTextKey: a name
// absent here is in no column, so most look-ups never scan the list. A name
// one column has also remembers where that column was last found, with the
// columns stamp it was found under. Open addressing over a list of entries
// in the order they were filed (a removed entry's place takes the last
// one); each slot holds an entry's hash and place. Copies share one list
// until either changes it; look-ups through Find never make a copy.
class ColumnNameCounts {
public:
    struct Entry {
        QString key;
        int32_t lngCount = 0;
        int32_t lngPositionHint = 0;
        uint64_t lngStamp = 0;   // 0: never taken as it is
    };

    // A key's hash: its characters but the last two (which hold the
    // length), eight at a time as two 64-bit words (for the last few of
    // eight or more, the last eight; for fewer than eight, those followed
    // by zeros), then the key's size. A reader that makes a key can hash it
    // as it writes it (HashStart, MixHash, EndHash) and give that hash with
    // it; the two ways must stay step for step alike.
    static constexpr uint64_t HashStart = 0x9E3779B97F4A7C15ull;
    static uint64_t MixHash(uint64_t hash, uint64_t low, uint64_t high)
    {
        hash = (hash ^ low) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
        hash = (hash ^ high) * 0x94D049BB133111EBull;
        return hash ^ (hash >> 29);
    }
    static uint32_t EndHash(uint64_t hash, qsizetype keySize)
    {
        return uint32_t(((hash ^ uint64_t(keySize)) * 0xD6E8FEB86659FD93ull) >> 32);
    }
    // The MixHash steps over a key's first count characters, as HashOf
    // takes them.
    static uint64_t HashCharacters(uint64_t hash, const char16_t* characters, qsizetype count);
    static uint32_t HashOf(const QString& key);

    qsizetype size() const { return d ? qsizetype(d->entries.size()) : 0; }
    bool isEmpty() const { return size() == 0; }
    void clear() { d.reset(); }
    // Room for count names without growing.
    void reserve(qsizetype count);
    // The entry of the key, null when absent; never copies a shared list.
    const Entry* Find(const QString& key, uint32_t hash) const
    {
        if (!d || d->entries.empty())
            return nullptr;
        const uint32_t place = d->slots[SlotOf(key, hash)].place;
        return place == 0 ? nullptr : &d->entries[place - 1];
    }
    // The entry of the key, to be written (a shared list is copied first).
    Entry* FindWritable(const QString& key, uint32_t hash);
    // The entry of the key, filed empty (count 0) when absent; second: true
    // when it was filed now. A key given to keep is moved in when filed.
    std::pair<Entry*, bool> FindOrFile(const QString& key, uint32_t hash) { return FindOrFileKey(key, hash); }
    std::pair<Entry*, bool> FindOrFile(QString&& key, uint32_t hash) { return FindOrFileKey(std::move(key), hash); }
    void Remove(const QString& key, uint32_t hash);
    // Takes out the entry filed last, when no entry was removed since.
    void RemoveLastFiled();

private:
    struct Slot {
        uint32_t hash = 0;
        uint32_t place = 0;   // the entry's index + 1; 0: an empty slot
    };
    struct Data : QSharedData {
        std::vector<Entry> entries;
        std::vector<Slot> slots;   // a power of two, at most three quarters taken
        // The number of entries the slots take before they grow.
        size_t room = 0;
    };
    QExplicitlySharedDataPointer<Data> d;

    void Detach();
    void Grow(size_t slotCount);
    // A list of this one's own with room to file one more key.
    void MakeRoomForOneMore();
    void RemoveSlot(size_t hole);
    template <typename Key>
    std::pair<Entry*, bool> FindOrFileKey(Key&& key, uint32_t hash)
    {
        if (!d || d->ref.loadRelaxed() != 1 || d->entries.size() >= d->room)
            MakeRoomForOneMore();
        Slot& slot = d->slots[SlotOf(key, hash)];
        if (slot.place != 0)
            return {&d->entries[slot.place - 1], false};
        Entry& filed = d->entries.emplace_back(std::forward<Key>(key));
        slot = Slot{hash, uint32_t(d->entries.size())};
        return {&filed, true};
    }
    // The slot of the key, or the empty slot where it would go.
    size_t SlotOf(const QString& key, uint32_t hash) const
    {
        const Slot* slots = d->slots.data();
        const size_t mask = d->slots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            if (slots[at].place == 0)
                return at;
            if (slots[at].hash == hash) {
                const QString& held = d->entries[slots[at].place - 1].key;
                if (held.size() == key.size()
                    && (held.constData() == key.constData()
                        || std::memcmp(held.constData(), key.constData(), size_t(key.size()) * sizeof(QChar)) == 0))
                    return at;
            }
        }
    }
};

class CTable {
public:
    // Limits.
    static constexpr int32_t MaximumColumns = 150;
    static constexpr int32_t MaximumPrimaryKeyColumns = 16;

    CTable();
    ~CTable();
    CTable(const CTable&) = delete;
    CTable& operator=(const CTable&) = delete;

    // ---- Construction, binding, copy and restore --------------------------
    void Clear();
    void ClearAllColumns();
    void SetDatabaseSchema(CDatabaseSchema* document, int32_t id, bool applyDocumentOptions);
    // Makes this table a deep copy of the source (same ID), bound to document.
    void CopyTable(const CTable& source, CDatabaseSchema* document);
    // Puts this table back from a snapshot table, keeping the rendered box
    // when its appearance is unchanged.
    void RestoreTable(const CTable& snapshot, CDatabaseSchema* snapshotDocument);
    // The same with the unique constraints of both documents gathered by
    // table once for all tables (a whole-document restore).
    void RestoreTable(const CTable& snapshot, CDatabaseSchema* snapshotDocument,
                      const UniqueConstraintsByTable& ownConstraints,
                      const UniqueConstraintsByTable& snapshotConstraints);
    bool CompareTableAppearanceProperties(const CTable& other, CDatabaseSchema* otherDocument);
    // True when everything the CREATE TABLE text is made of is equal: the
    // names, owner, file groups, primary key and every column's record.
    bool HasSameSQLRecords(const CTable& other) const;

    // ---- Properties ---------------------------------------------------------
    CDatabaseSchema* dbsParent() const { return m_dbsParent; }
    int32_t lngTableID() const { return m_lngTableID; }
    // The column at a 1-based position; nullptr (logged) outside 1..count.
    CColumn* clsColumn(int32_t position) const;
    int32_t lngColumnCount() const { return static_cast<int32_t>(ColumnListSize()); }

    ::udtTableProperties udtTableProperties() const;
    // Scrubs and stores a record (handed back scrubbed), renaming the table
    // when needed. Nothing is stored when the primary-key type is refused.
    void setUdtTableProperties(::udtTableProperties& record);
    ::udtTableProperties ScrubTableProperties(const ::udtTableProperties& record);
    void PrepareCustomNamingConventionForUpdate(bool useNamingConvention,
                                                udtNamingConventionItem& customItem);
    void ProcessTableNameChange(const QString& oldTableName, const QString& oldRootName,
                                bool oldUsePrimaryKeyReferencesPrefix, const QString& oldOwner);

    bool blnDirty() const { return m_blnDirty; }
    void setBlnDirty(bool value);
    bool blnBeingEdited() const { return m_blnBeingEdited; }
    void setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
    bool blnSelected() const { return m_blnSelected; }
    void setBlnSelected(bool value) { m_blnSelected = value; }
    bool blnDisplay() const { return m_properties.blnDisplay; }
    // The primary key's index type as stored (0 clustered), read in place.
    int32_t enuPrimaryKeyIndexType() const { return m_properties.udtPrimaryKey.enuIndexType; }

    // ---- Names --------------------------------------------------------------
    // The root name, led by the references prefix when that is switched on.
    QString strRootName() const;
    QString strTableName() const;
    QString strTableNameWithOwner() const;
    // The same as SQL writes it: owner and name each through SQLIdentifier.
    QString SQLTableNameWithOwner() const;
    QString strTablePrimaryKeyName() const;
    QString BuildTableName(const QString& rootName, const QString& referencesPrefix,
                           bool useNamingConvention,
                           const udtNamingConventionItem& customItem) const;
    QString strPrimaryKeyReferencesPrefix() const { return m_strPrimaryKeyReferencesPrefix; }
    bool blnUsePrimaryKeyReferencesPrefix() const { return m_properties.blnUsePrimaryKeyReferencesPrefix; }
    void setStrPrimaryKeyReferencesPrefix(QString& prefix);
    QString strDuplicateSuffix() const { return m_strDuplicateSuffix; }
    void UpdateTableName(bool force);

    // ---- Position and size --------------------------------------------------
    int32_t lngTop() const { return m_properties.lngTop; }
    void setLngTop(int32_t value);
    int32_t lngLeft() const { return m_properties.lngLeft; }
    void setLngLeft(int32_t value);
    // Renders the box first when it has no display buffer.
    int32_t lngHeight();
    int32_t lngWidth();

    // ---- Drawing surfaces (the diagram layer renders) ----------------------
    void DeleteDisplayBuffer();
    void TerminateDrag();
    void IsRenderNeeded(bool force);
    void RenderTable();
    // Paints the box onto the document window's canvas through the installed
    // renderer, rendering it first when needed (always with force). A hidden
    // box, or one of a snapshot, frees its buffers and paints nothing. False
    // only after a failure.
    bool DrawTable(bool force);
    void SetTableSize(int32_t height, int32_t width);
    // ---- Drawing from the buffer (CTableDrawing.cpp) ----
    // The box's zoomed place on the canvas: the stored height and width,
    // canvas top and left (R(zoom x position) less the scroll origin) and the
    // zoomed height and width, each rounded apart (halves to even).
    void CalculateSizeAndLocationForDraw(int32_t& height, int32_t& width, int32_t& canvasTop, int32_t& canvasLeft,
                                         int32_t& zoomedHeight, int32_t& zoomedWidth) const;
    // Makes the drag image (the selected look, zoomed); a hidden box or one
    // of a snapshot frees its buffers instead.
    void InitializeDrag(float zoom);
    // Paints the drag image whole at the canvas pixel (left, top); nothing
    // without one.
    void DragTable(int32_t left, int32_t top);
    // Paints the display buffer (never the selected look) onto a page at its
    // own size, at the box's place less the page offsets. A hidden box
    // prints nothing.
    void PrintTable(QPainter* target, int32_t offsetLeft, int32_t offsetTop);
    IBoxSurface* displayBuffer() const { return m_displayBuffer.get(); }
    IBoxSurface* dragImage() const { return m_dragImage.get(); }
    void setDisplayBuffer(std::unique_ptr<IBoxSurface> buffer) { m_displayBuffer = std::move(buffer); }
    void setDragImage(std::unique_ptr<IBoxSurface> image) { m_dragImage = std::move(image); }

    // ---- Box geometry (CTableGeometry.cpp) -------------------------------------
    // left, top, right = left + width - 1, bottom = top + height - 1: the last
    // column and row of the box. Renders first when needed; shown or not. The
    // empty rectangle (all 0) after a failure.
    udtRectangle GetBoundingRectangle();
    // A shown box holding the point inside its bounding rectangle, the right
    // and bottom edges outside: its last column and row do not hit.
    bool IsHit(int32_t x, int32_t y);
    // Some point of the bounding rectangle (right and bottom edges outside)
    // lies in the region. With displayedOnly a hidden box never does.
    bool IsTableInRegion(const udtRegion& region, bool displayedOnly);

    // ---- Column management --------------------------------------------------
    int32_t IsColumnInTable(const QString& columnName) const;
    // IsColumnInTable's answer, the column at the guessed position asked
    // first: when no two columns share a name, a column there that has the
    // name is the one. Readers that meet names in the table's order guess
    // one past the last position found; any guess is safe.
    int32_t IsColumnInTableNear(const QString& columnName, int32_t guess) const;
    int32_t FindPositionToInsertColumn(const QString& neighbourName, bool insertAfter) const;
    bool AddColumnSilently(::udtColumnProperties& record, const QString& neighbourName,
                           bool insertAfter, bool updateExisting);
    bool AddColumn(bool addToEnd);
    bool MoveColumn(int32_t fromPosition, int32_t toPosition);
    bool UpdateColumn(const QString& columnName, ::udtColumnProperties& record, bool beforeImage);
    bool DeleteColumn(int32_t position);

    // ---- Editors --------------------------------------------------------------
    bool AddTable(bool& dialogChanged);
    bool EditTable(bool& dialogChanged);
    bool EditColumn(int32_t position);

    // ---- Names, limits and column checks ------------------------------------
    QString RepairInvalidTableRootName(const QString& rootName);
    QString StripDuplicateSuffixFromRootName(const QString& rootName) const;
    bool IsValidTableRootName(const QString& rootName) const;
    QString RepairDuplicateTableRootName(const QString& rootName);
    QString RepairDuplicateColumnName(const QString& columnName, int32_t positionToIgnore) const;
    bool IsDuplicateColumnName(const QString& columnName, int32_t positionToIgnore) const;
    void ResetColumnReferenceCounts();
    // The same with what uses the columns of every table gathered once
    // (CDatabaseSchema::ResetAllTableColumnReferenceCounts); null to look
    // through the document's collections.
    void ResetColumnReferenceCounts(const ColumnUsersByTable* users);
    bool SetPrimaryKeyIndexType(int32_t indexType, bool ask, bool snapshot);
    void PrepareColumnsForEdit();
    bool CanIAddAnotherColumn(QString& message) const;
    bool CanIAddAnotherPrimaryKeyColumn(int32_t positionToLeaveOut, QString& message) const;
    static QString CreateIdentityString(int32_t seed, int32_t increment);
    bool IsValidColumnIndex(int32_t position) const;
    static QString BuildColumnNameWithDatatypeHint(const ::udtColumnProperties& record);

    // ---- SQL --------------------------------------------------------------------
    QString GenerateSQL(int32_t& nameWidth, int32_t& dataTypeWidth) const;
    void GetColumnMaximumStringLengths(int32_t& nameWidth, int32_t& dataTypeWidth) const;
    int32_t GetPrimaryKeyColumnCount(int32_t positionToLeaveOut) const;
    QString GenerateInsertStatment(bool comment) const;

    // ---- Document element ------------------------------------------------------
    // The element reader and writer; false when a step failed (it is logged).
    bool LoadTableFromXMLNode(pugi::xml_node element);
    bool SaveTable(pugi::xml_node parent, const QString& indentation);
    bool HasPrimaryKeyColumns(int32_t& count) const;
    // True at the first primary-key column found.
    bool HasPrimaryKeyColumns() const;

    // ---- Reverse engineering -----------------------------------------------------
    // columnRecords is 1-based: element 0 is not used.
    bool ReverseEngineerTable(::udtTableProperties& record,
                              std::vector<::udtColumnProperties>& columnRecords);
    bool ReverseEngineerTableColumns(std::vector<::udtColumnProperties>& columnRecords,
                                     QString& errorText);
    bool ReverseEngineerTableColumn(::udtColumnProperties& record, QString& errorText);
    bool ValidateReverseEngineeredTableColumn(::udtColumnProperties& record, QString& errorText);

private:
    // Element steps.
    bool LoadTableProperties(const pugi::xml_node& element);
    bool LoadDisplayProperties(const pugi::xml_node& element);
    bool LoadAllColumns(const pugi::xml_node& element);
    void LoadColumn(const pugi::xml_node& element, ColumnReadContext& context);
    void ValidatePrimaryKeyColumnsAfterLoad();
    bool SaveTableProperties(pugi::xml_node tableElement, const QString& indentation);
    bool SaveAllColumns(pugi::xml_node tableElement, const QString& indentation);
    bool SaveDisplayProperties(pugi::xml_node tableElement, const QString& indentation);

    // The CREATE TABLE text as it stands, also for a table without columns
    // (GenerateSQL refuses those; the appearance comparison compares them).
    QString CreateTableText(int32_t& nameWidth, int32_t& dataTypeWidth) const;

    // The table editor for a new (add) or this table; AddTable and EditTable.
    bool RunTableEditor(bool add, bool& dialogChanged);
    // The column editor on the record (position 0 for a new column); on OK
    // the record holds the edited values. Returns the dialog's result.
    int32_t RunColumnEditor(::udtColumnProperties& record, bool add, int32_t position);
    QString EffectivePrefix() const;
    // The full name a root would give with this table's references prefix and naming.
    QString FullTableNameOf(const QString& rootName) const;
    // The primary-key name for this table's full name (empty without key columns).
    QString PrimaryKeyNameOf(const QString& tableName) const;
    std::unique_ptr<CTable> MakeBeforeImage() const;
    // Every column enters the list through AppendColumn or InsertColumnAt
    // and leaves it through TakeColumnAt or ClearAllColumns: the name index
    // follows the list.
    void InsertColumnAt(int32_t position, std::unique_ptr<CColumn> column);
    void AppendColumn(std::unique_ptr<CColumn> column);
    // A reader's column in two steps: FileNextColumnName files a name's
    // SameTextKey for the column appended next when no column of the list
    // has the name (one look-up for the test and the filing; false, nothing
    // filed, when one has it); UnfileNextColumnName takes a filing back
    // when that column is not appended after all; AppendFiledColumn then
    // appends the column, at the position filed (a column it cannot append
    // is dropped with its filing and reported as a failure of LoadColumn).
    // nameHash is ColumnNameCounts::HashOf(nameKey), made with the key;
    // the counts keep the key itself when they file it.
    bool FileNextColumnName(QString&& nameKey, uint32_t nameHash);
    void UnfileNextColumnName();
    void AppendFiledColumn(std::unique_ptr<CColumn> column);
    std::unique_ptr<CColumn> TakeColumnAt(int32_t position);
    // Called by a column of the list whose name changes.
    friend class CColumn;
    void NoteColumnRenamed(const QString& oldName, const QString& newName);
    // Called by a column of the list before it writes its record, and by
    // the list whenever a column enters it.
    void NoteColumnRecordWritten()
    {
        if (m_columnsCopyLink.HasWaitingCopies())
            GiveWaitingCopiesTheirColumns();
        m_blnRecordsChanged = true;
    }
    // A name new to the counts is filed with the position given (0: none)
    // under the present columns stamp.
    void CountColumnName(const QString& name, int32_t change, int32_t position = 0);
    int32_t CountOfColumnName(const QString& columnName) const;
    // The number of columns of each name: a remembered position is used as
    // it is under the table's present columns stamp, under another it is
    // checked first.
    mutable ColumnNameCounts m_columnNameCounts;
    // Stands for the order of the columns and their names: a fresh number
    // from one counter of the program whenever a column moves, leaves, is
    // put before another or is renamed (appending at the end moves none); a
    // copy takes the source's with its counts.
    uint64_t m_lngColumnsStamp = 0;
    void MarkColumnsChanged();
    CNamingConvention* NamingConvention() const;
    // The primary-key name for the table's full name, the table known to
    // have primary-key columns or not.
    QString PrimaryKeyNameOf(const QString& tableName, bool hasPrimaryKeyColumns) const;
    void RestoreTableWith(const CTable& snapshot, CDatabaseSchema* snapshotDocument,
                          TableUniqueConstraints ownConstraints, TableUniqueConstraints snapshotConstraints);
    static std::vector<const CUniqueConstraint*> UniqueConstraintsOfTable(const CDatabaseSchema* document,
                                                                          int32_t tableID);
    // CompareTableAppearanceProperties with the unique constraints of each
    // table given.
    bool CompareTableAppearanceProperties(const CTable& other, CDatabaseSchema* otherDocument,
                                          TableUniqueConstraints ownConstraints,
                                          TableUniqueConstraints otherConstraints);

    // The last name built through the convention, with what it was built
    // from: the convention's lngItemsStamp (one stamp stands for one list of
    // items) and the name's parts. A name is built again only when one of
    // them differs, so the memo needs no telling when a part changes; a copy
    // of the table takes it over.
    struct TableNameMemo {
        bool blnBuilt = false;
        uint64_t lngStamp = 0;
        QString strRootName;
        QString strReferencesPrefix;
        bool blnUseNamingConvention = false;
        udtNamingConventionItem udtCustomItem;
        QString strFullName;

        bool operator==(const TableNameMemo&) const = default;
    };
    struct PrimaryKeyNameMemo {
        bool blnBuilt = false;
        uint64_t lngStamp = 0;
        QString strTableName;
        QString strName;

        bool operator==(const PrimaryKeyNameMemo&) const = default;
    };
    mutable TableNameMemo m_tableNameMemo;
    mutable PrimaryKeyNameMemo m_primaryKeyNameMemo;

    // Stands for the records of the columns: a fresh number from one counter
    // of the program, taken when it is read after a column of the list wrote
    // its record or a column entered the list (m_blnRecordsChanged notes
    // that). A copy takes the source's with its columns, which share their
    // records. Two tables with the same records stamp, the same columns
    // stamp and as many columns hold the same records at every position:
    // neither table changed a record or its list since one was copied from
    // the other (taking a column out or moving one moves the columns stamp).
    mutable uint64_t m_lngRecordsStamp = 0;
    mutable bool m_blnRecordsChanged = false;
    uint64_t RecordsStamp() const;
    bool SharesColumnRecordsWith(const CTable& other) const;
    // Whether a column is a primary-key column, and how many are when that
    // was counted, remembered with the stamps and the count of columns it
    // was found under; a copy takes it over.
    struct PrimaryKeyColumnsMemo {
        bool blnBuilt = false;
        bool blnHasPrimaryKeyColumns = false;
        bool blnKeyCountKnown = false;   // lngKeyCount was counted over every column
        int32_t lngKeyCount = 0;
        uint64_t lngRecordsStamp = 0;
        uint64_t lngColumnsStamp = 0;
        size_t lngCount = 0;
    };
    mutable PrimaryKeyColumnsMemo m_primaryKeyColumnsMemo;
    // The reference counts the last count by position left in the columns,
    // with the document, table ID, records stamp, columns stamp and number
    // of places (columns + 1) they hold under; kept only when every column
    // was bound to the table's document and ID. Under the same stamps the
    // columns still hold them, so a recount writes only the positions whose
    // count moved. Only the positions whose count is not 0 are kept, in
    // order: a wide table has few used columns, and a recount of a table
    // not touched for a while then reads a line of them rather than a count
    // per column. Nothing copies it: a table whose stamps match holds the
    // same records, whichever table the memo came from.
    struct ReferenceCountsMemo {
        struct Use {
            int32_t lngPosition = 0;
            int32_t lngCount = 0;
        };
        bool blnBuilt = false;
        const CDatabaseSchema* document = nullptr;
        int32_t lngTableID = 0;
        uint64_t lngRecordsStamp = 0;
        uint64_t lngColumnsStamp = 0;
        size_t lngPlaces = 0;
        std::vector<Use> uses;
    };
    ReferenceCountsMemo m_referenceCountsMemo;
    bool ReferenceCountsMemoHolds(size_t countSize);
    bool RememberedHasPrimaryKeyColumns() const;
    bool PrimaryKeyColumnsMemoHolds() const;
    int32_t RememberedPrimaryKeyColumnCount() const;
    void RememberPrimaryKeyColumnCount(int32_t count) const;
    int32_t CountPrimaryKeyColumns() const;

    CDatabaseSchema* m_dbsParent = nullptr;   // not owned
    int32_t m_lngTableID = 0;
    bool m_blnSelected = false;
    std::unique_ptr<IBoxSurface> m_displayBuffer;
    std::unique_ptr<IBoxSurface> m_dragImage;
    ::udtTableProperties m_properties;
    QString m_strPrimaryKeyReferencesPrefix;

    // The columns. A copy's list waits on its source's (PendingCopyLink.h)
    // until either side needs its own: nothing reads or changes the list
    // but through Columns() (made first when waiting) and WritableColumns()
    // (made first, and the waiting copies given theirs), and every column
    // tells the table before its record changes, which gives the waiting
    // copies their lists too. ColumnListSize() reads the count without
    // making anything.
    mutable std::vector<std::unique_ptr<CColumn>> m_columnList;
    mutable PendingCopyLink<CTable> m_columnsCopyLink;
    const std::vector<std::unique_ptr<CColumn>>& Columns() const
    {
        if (m_columnsCopyLink.IsWaiting())
            MakeOwnColumns();
        return m_columnList;
    }
    std::vector<std::unique_ptr<CColumn>>& WritableColumns()
    {
        if (m_columnsCopyLink.IsWaiting())
            MakeOwnColumns();
        if (m_columnsCopyLink.HasWaitingCopies())
            GiveWaitingCopiesTheirColumns();
        return m_columnList;
    }
    size_t ColumnListSize() const
    {
        const CTable* source = m_columnsCopyLink.Source();
        return source ? source->m_columnList.size() : m_columnList.size();
    }
    // Makes this table's own columns from its source's list, bound to this
    // table, and stops waiting; the stamps, counts and memos were taken
    // with the copy and stay. A failure leaves the list empty (reported).
    void MakeOwnColumns() const;
    // Every copy waiting on this table makes its own columns now, from the
    // list as it still stands.
    void GiveWaitingCopiesTheirColumns() const;
    bool m_blnDirty = false;
    bool m_blnBeingEdited = false;
    bool m_blnLoading = false;
    QString m_strDuplicateSuffix;
    bool m_blnUpdatingTableName = false;
};
