#pragma once
// One table of a schema document: its properties record, its ordered
// columns, every form of its name built through the document's naming
// convention, the column operations carried through the document, its
// document element, its CREATE TABLE and INSERT text, its editor entry
// points and its reverse engineering from catalog records.
//
// Rules the class keeps by itself: every column of the list is bound to the
// table (its holder) and counted under its name's SameTextKey; a column
// enters and leaves the list only through the table's own operations, and a
// column's setters tell its table when its name changes, so callers never
// keep the counts. A copy of a table holds column objects of its own that
// share the source's records until either side writes one. Names (table,
// primary key) are built from the record each time they are asked for.

#include "CColumn.h"
#include "CNamingConvention.h"
#include "IBoxRenderer.h"
#include "udtRectangle.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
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

// The number of a table's columns of each name, by SameTextKey (the name
// with its letter case folded): a name absent here is in no column.
using ColumnNameCounts = QHash<QString, int32_t>;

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
    int32_t lngColumnCount() const { return static_cast<int32_t>(m_columnList.size()); }

    ::udtTableProperties udtTableProperties() const;
    // Scrubs and stores a record (handed back scrubbed), renaming the table
    // when needed. Nothing is stored when the primary-key type is refused.
    bool setUdtTableProperties(::udtTableProperties& record);
    // The read-modify-write of the record: edit changes a copy, which is
    // stored as setUdtTableProperties stores it; its answer.
    template <class Edit>
    bool EditTableRecord(Edit&& edit)
    {
        ::udtTableProperties record = udtTableProperties();
        edit(record);
        return setUdtTableProperties(record);
    }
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
    // The 1-based position of the first column of that name, letter case
    // ignored; 0 when none has it.
    int32_t IsColumnInTable(const QString& columnName) const;
    // Whether a column has the name (letter case ignored), told by the name
    // counts without a walk.
    bool HasColumnNamed(const QString& columnName) const { return CountOfColumnName(columnName) > 0; }
    // True when no two columns share a name (letter case ignored).
    bool HasDistinctColumnNames() const { return m_columnNameCounts.size() == qsizetype(m_columnList.size()); }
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
    void ReportNameOfInvalidBytes(const QString& readRootName) const;
    void CutOverlongRootName(const QString& readRootName);
    bool LoadAllColumns(const pugi::xml_node& element);
    void LoadColumn(const pugi::xml_node& element);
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
    // and leaves it through TakeColumnAt or ClearAllColumns: the name
    // counts follow the list, and a column of the list tells the table when
    // its name changes (NoteColumnRenamed).
    void InsertColumnAt(int32_t position, std::unique_ptr<CColumn> column);
    // The same, the same-text key of the column's name already made.
    void InsertColumnAt(int32_t position, std::unique_ptr<CColumn> column, const QString& nameKey);
    void AppendColumn(std::unique_ptr<CColumn> column);
    std::unique_ptr<CColumn> TakeColumnAt(int32_t position);
    friend class CColumn;
    void NoteColumnRenamed(const QString& oldName, const QString& newName);
    // Counts a column name, given by its same-text key, up or down.
    void CountColumnKey(const QString& key, int32_t change);
    int32_t CountOfColumnName(const QString& columnName) const;
    ColumnNameCounts m_columnNameCounts;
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

    int32_t CountPrimaryKeyColumns() const;

    // Every setter raises the document's change counter (a change of a
    // table), and so does every change of the column list or of a column.
    void RaiseChangeCounter() const;

    CDatabaseSchema* m_dbsParent = nullptr;   // not owned
    int32_t m_lngTableID = 0;
    bool m_blnSelected = false;
    std::unique_ptr<IBoxSurface> m_displayBuffer;
    std::unique_ptr<IBoxSurface> m_dragImage;
    ::udtTableProperties m_properties;
    QString m_strPrimaryKeyReferencesPrefix;

    // The columns, in order; each is bound to this table (m_tblHolder). A
    // copy of the table makes its own column objects at once, sharing the
    // source's records until either side writes one.
    std::vector<std::unique_ptr<CColumn>> m_columnList;
    const std::vector<std::unique_ptr<CColumn>>& Columns() const { return m_columnList; }
    bool m_blnDirty = false;
    bool m_blnBeingEdited = false;
    bool m_blnLoading = false;
    QString m_strDuplicateSuffix;
    bool m_blnUpdatingTableName = false;
};
