#pragma once
// One index on one table of a schema document: its type (clustered or
// non-clustered), the parts of its name, and its ordered columns with a sort
// direction each. The index names itself through the document's naming
// convention, keeps its name valid, within 128 characters and unique among
// the document's indexes, follows its table's renames and column changes,
// writes and reads its "Index" element, and gives its CREATE INDEX text.

#include "CNamingConvention.h"
#include "modObjectNames.h"
#include "modUtilities.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QSharedData>
#include <QString>
#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

class CDatabaseSchema;
class CTable;
class CView;

struct udtIndexProperties {
    // True: the name is the item's own prefix, the root and the item's own
    // suffix; false: prefix and suffix come from the convention's item of
    // the index type and the root is built from the table and the columns.
    bool blnUseCustomName = false;
    // strType is "ClusteredIndex" or "NonClusteredIndex" and follows the
    // type; strPrefix and strSuffix are the custom prefix and suffix.
    ::udtNamingConventionItem udtNamingConventionItem;
    QString strRootName;
    int32_t enuIndexType = 1;   // 0 clustered, any other value non-clustered

    bool operator==(const udtIndexProperties&) const = default;
};

struct udtIndexColumn {
    QString strColumnName;
    int32_t lngSortOrder = 0;    // 1 descending, any other value ascending
    int32_t lngColumnIndex = 0;  // 1-based position of the column in its table

    bool operator==(const udtIndexColumn&) const = default;
};

class CIndex {
public:
    static constexpr int32_t MaximumColumns = 16;

    CIndex();
    // An index as CIndex() and CopyIndex(source, document) make it, in one step.
    CIndex(const CIndex& source, CDatabaseSchema* document);
    // What the document's reader makes for each "Index" element: an index as
    // CIndex() and SetDatabaseSchema(document, indexID, true) make it, in one
    // step. It is not in the document's collection yet (appending it moves
    // the change counter), so the counter is not raised here.
    struct ForReading {};
    CIndex(CDatabaseSchema* document, int32_t indexID, ForReading);
    ~CIndex();
    CIndex(const CIndex&) = delete;
    CIndex& operator=(const CIndex&) = delete;

    void Clear();
    bool blnDirty() const { return m_blnDirty; }
    void setBlnDirty(bool value) { m_blnDirty = value; }
    bool blnBeingEdited() const { return m_blnBeingEdited; }
    void setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
    void SetDatabaseSchema(CDatabaseSchema* document, int32_t indexID, bool takeDocumentOption);
    int32_t lngIndexID() const { return m_lngIndexID; }
    CDatabaseSchema* dbsParent() const { return m_dbsParent; }
    int32_t lngColumnCount() const { return int32_t(Shared().columns.size()); }
    int32_t lngParentTableID() const { return m_lngParentTableID; }

    // ---- Name and type ----------------------------------------------------
    QString strIndexName();
    // SameTextKey(fullName).
    QString FullNameKey(const QString& fullName) const;
    QString BuildIndexName(const QString& rootName, int32_t indexType, bool useCustomName,
                           ::udtNamingConventionItem& item);
    void CopyIndex(const CIndex& source, CDatabaseSchema* document);
    // True when CopyIndex(source, document) would leave this index as it is.
    bool IsSameAs(const CIndex& source, const CDatabaseSchema* document) const;
    ::udtIndexProperties udtIndexProperties() const { return Shared().properties; }
    // Counting by type (the non-clustered limit) reads the type alone,
    // without copying the record.
    int32_t enuIndexType() const { return Shared().properties.enuIndexType; }
    // Stores a new record (cleaned), renaming when a name part or the type
    // changed; nothing is stored when the new type is refused.
    bool setUdtIndexProperties(const ::udtIndexProperties& properties);
    ::udtIndexProperties ScrubProperties(const ::udtIndexProperties& properties);
    // A caller that already holds the full name of rootName (built from the
    // same parts, the build having written nothing to the log) may hand it
    // in as fullName: the first check then takes it instead of a new build.
    QString RepairInvalidIndexRootName(const QString& rootName, int32_t indexType,
                                       bool useCustomName, ::udtNamingConventionItem& item,
                                       const QString* fullName = nullptr);
    bool IsValidIndexRootName(const QString& rootName, int32_t indexType, bool useCustomName,
                              ::udtNamingConventionItem& item, const QString* fullName = nullptr);
    QString RepairDuplicateIndexRootName(const QString& rootName, int32_t indexType,
                                         bool useCustomName, ::udtNamingConventionItem& item);
    // With fullName, also gives the full name of the root returned when the
    // root is kept whole and its build wrote nothing to the log (a null
    // text otherwise).
    QString LimitIndexRootNameLength(const QString& rootName, int32_t indexType,
                                     bool useCustomName, ::udtNamingConventionItem& item,
                                     QString* fullName = nullptr);
    // parentName, when given, is ParentObjectName(): a walk over many
    // indexes makes it once for the indexes of one parent.
    QString BuildIndexRootName(QString* fullName = nullptr, const QString* parentName = nullptr);
    void UpdateIndexName(bool force, const QString* parentName = nullptr);
    // The full name of the parent view or table; empty when there is none.
    QString ParentObjectName() const;
    bool SetIndexType(int32_t newIndexType, bool askBeforeDemoting, bool updateName);
    static QString GetIndexTypeString(int32_t indexType);

    // ---- Parent table or view -----------------------------------------------
    // An index belongs to a table or to a view of its document (the ID in
    // lngParentTableID names either). tblParentTable is null, without a
    // report, for a view parent; vewParentView null for a table parent.
    CTable* tblParentTable() const;
    CView* vewParentView() const;
    // The parent's full name (table or view).
    QString strParentTableName() const;
    // The parent's root name, as the document file refers to it.
    QString strParentObjectRootName() const;
    bool SetParentTable(int32_t tableID);
    // True when a table or a view of the document has the parent's ID.
    bool HasValidParentTable() const;

    // ---- Columns ---------------------------------------------------------------
    ::udtIndexColumn udtIndexColumn(int32_t position) const;
    // Every column in order, read in place (no copy, nothing reported).
    const QList<::udtIndexColumn>& IndexColumns() const { return Shared().columns; }
    bool SetColumnProperties(int32_t position, const ::udtIndexColumn& column);
    bool IsColumnReferenced(int32_t tableID, const QString& columnName, int32_t& position) const;
    bool IsColumnReferenced(int32_t tableID, const QString& columnName) const;
    bool AddColumn(int32_t tableID, const QString& columnName, int32_t sortOrder);
    bool CanIAddAnotherColumn(QString& message) const;
    static bool IsValidIndexColumnDatatype(const QString& dataType, QString& message);
    bool DeleteColumn(int32_t tableID, const QString& columnName);
    bool UpdateColumnName(int32_t tableID, const QString& oldColumnName,
                          const QString& newColumnName);
    bool MoveColumn(int32_t from, int32_t to);
    bool SubstituteColumn(int32_t tableID, int32_t oldColumnIndex, int32_t newColumnIndex);
    void ProcessColumnOrderChange();
    void SyncronizeColumnIndexToTable();
    bool PasteIndex(const CIndex* source, CDatabaseSchema* targetDocument, int32_t tableID);
    QString GenerateSQL();

    // ---- Document element --------------------------------------------------------
    // The element writer and reader; false when a step failed (it is logged)
    // or, for the writer, when the index has no valid table (nothing written).
    bool SaveIndex(pugi::xml_node parent, const QString& indentation);
    bool LoadIndexFromXMLNode(pugi::xml_node element);

    // ---- Editors ----------------------------------------------------------------------
    bool AddIndex(int32_t& tableID, bool& dialogDirty);
    bool AddIndexSilently(int32_t tableID);
    bool EditIndex(bool& dialogDirty);

    // ---- Reverse engineering ---------------------------------------------------------
    // columns is 1-based: element 0 is not used.
    bool ReverseEngineerIndex(int32_t parentTableID, ::udtIndexProperties& properties,
                              std::vector<::udtIndexColumn>& columns);
    bool ReverseEngineerIndexColumns(std::vector<::udtIndexColumn>& columns, QString& errorText);
    bool ReverseEngineerIndexColumn(::udtIndexColumn& column, QString& errorText);

private:
    // parentRootName: the root name of the index's table or view.
    bool SaveIndexAttributes(pugi::xml_node element, const QString& parentRootName);
    bool SaveAllColumns(pugi::xml_node element, const QString& indentation);
    // values: the element's attributes in the reader's order (one walk).
    bool LoadIndexAttributes(const char* const* values);
    bool LoadIndexProperties(const pugi::xml_node& element);
    bool LoadAllColumns(const pugi::xml_node& columnsElement);
    // table or view: the parent FindParentObject found (both null: none).
    bool LoadColumn(const pugi::xml_node& columnElement, CTable* table, CView* view);
    // The reader's log entries: reader, the index's full name, close
    // and text; a failure entry ends in ".  Error#" and the error.
    void LogReaderEntry(const QString& reader, const QString& close, const QString& text);
    void LogReaderFailure(const QString& reader, const QString& close);
    void LogUnknownNode(const QString& reader, const pugi::xml_node& node);
    void LogColumnEntry(const QString& tableName, const QString& problem, const QString& outcome);
    // Opens the index editor on this index (steps shared by adding and
    // editing); failures are logged under caller.
    bool RunIndexEditor(bool add, bool& dialogDirty, const QString& caller);
    QString ConventionPrefix(int32_t indexType, bool useCustomName,
                             const ::udtNamingConventionItem& item) const;
    CNamingConvention* NamingConvention() const;
    // Moves the document's change counter for a change of this index (a part
    // of the full name, the ID, the table or the columns).
    void RaiseChangeCounter() const;
    // The storage type behind a column's data type (a user-defined type's
    // storage type, else the name itself).
    QString ColumnStorageType(const QString& dataType) const;
    // The parent as one lookup finds it: the view when a view has the ID,
    // else the table; both null when neither has it. Nothing is reported.
    void FindParentObject(CTable*& table, CView*& view) const;

    CDatabaseSchema* m_dbsParent = nullptr;   // not owned
    int32_t m_lngIndexID = 0;
    int32_t m_lngParentTableID = 0;
    // The properties and the columns, shared between an index and its
    // copies (a snapshot's indexes, a restore's, a paste's source) until one
    // of them writes: every write goes through Own(), which leaves a shared
    // record to its other holders; reads go through Shared(). Two indexes
    // holding the same record hold equal properties and columns.
    struct IndexRecord : QSharedData {
        IndexRecord() = default;
        IndexRecord(const IndexRecord& other)
            : QSharedData(), properties(other.properties), columns(other.columns)
        {
        }
        ::udtIndexProperties properties;
        QList<::udtIndexColumn> columns;
    };
    const IndexRecord& Shared() const { return *m_record; }
    IndexRecord& Own()
    {
        m_record.detach();
        return *m_record;
    }
    // A name build may fill in the naming item it is given (its type
    // follows the kind): the builds from the record's parts work on a copy,
    // stored back only when the build changed it, so that reading a name
    // keeps the record shared.
    void KeepNamingItem(const ::udtNamingConventionItem& item);
    QExplicitlySharedDataPointer<IndexRecord> m_record{new IndexRecord()};

    bool m_blnDirty = false;
    bool m_blnBeingEdited = false;
    bool m_blnUpdatingIndexName = false;
};
