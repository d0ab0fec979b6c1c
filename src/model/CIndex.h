#pragma once
// One index on one table of a schema document: its type (clustered or
// non-clustered), the parts of its name, and its ordered columns with a sort
// direction each. The index names itself through the document's naming
// convention, keeps its name valid, within 128 characters and unique among
// the document's indexes, follows its table's renames and column changes,
// writes and reads its "Index" element, and gives its CREATE INDEX text.

#include "CNamingConvention.h"

#include <QString>
#include <cstdint>
#include <pugixml.hpp>
#include <vector>

class CDatabaseSchema;
class CTable;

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
    static constexpr int32_t MaximumNameLength = 128;

    CIndex();
    ~CIndex();
    CIndex(const CIndex&) = delete;
    CIndex& operator=(const CIndex&) = delete;

    void Clear();
    bool blnDirty() const { return m_blnDirty; }
    void setBlnDirty(bool value) { m_blnDirty = value; }
    bool blnBeingEdited() const { return m_blnBeingEdited; }
    void setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
    void SetDatabaseSchema(CDatabaseSchema* dbsSchema, int32_t lngIndexID, bool blnTakeDocumentOption);
    int32_t lngIndexID() const { return m_lngIndexID; }
    CDatabaseSchema* dbsParent() const { return m_dbsParent; }
    int32_t lngColumnCount() const { return int32_t(m_columns.size()); }
    int32_t lngParentTableID() const { return m_lngParentTableID; }

    // ---- Name and type ----------------------------------------------------
    QString strIndexName();
    QString BuildIndexName(const QString& strRootName, int32_t enuIndexType, bool blnUseCustomName,
                           ::udtNamingConventionItem& udtItem);
    void CopyIndex(const CIndex& clsSource, CDatabaseSchema* dbsSchema);
    ::udtIndexProperties udtIndexProperties() const { return m_properties; }
    // Stores a new record (cleaned), renaming when a name part or the type
    // changed; nothing is stored when the new type is refused.
    void setUdtIndexProperties(const ::udtIndexProperties& udtProperties);
    ::udtIndexProperties ScrubProperties(const ::udtIndexProperties& udtProperties);
    QString RepairInvalidIndexRootName(const QString& strRootName, int32_t enuIndexType,
                                       bool blnUseCustomName, ::udtNamingConventionItem& udtItem);
    bool IsValidIndexRootName(const QString& strRootName, int32_t enuIndexType, bool blnUseCustomName,
                              ::udtNamingConventionItem& udtItem);
    QString RepairDuplicateIndexRootName(const QString& strRootName, int32_t enuIndexType,
                                         bool blnUseCustomName, ::udtNamingConventionItem& udtItem);
    QString LimitIndexRootNameLength(const QString& strRootName, int32_t enuIndexType,
                                     bool blnUseCustomName, ::udtNamingConventionItem& udtItem);
    QString BuildIndexRootName();
    void UpdateIndexName(bool blnForce);
    bool SetIndexType(int32_t enuNewIndexType, bool blnAskBeforeDemoting, bool blnUpdateName);
    static QString GetIndexTypeString(int32_t enuIndexType);

    // ---- Parent table -------------------------------------------------------
    CTable* tblParentTable() const;
    QString strParentTableName() const;
    bool SetParentTable(int32_t lngTableID);
    bool HasValidParentTable() const;

    // ---- Columns ---------------------------------------------------------------
    ::udtIndexColumn udtIndexColumn(int32_t lngPosition) const;
    bool SetColumnProperties(int32_t lngPosition, const ::udtIndexColumn& udtColumn);
    bool IsColumnReferenced(int32_t lngTableID, const QString& strColumnName, int32_t& lngPosition) const;
    bool IsColumnReferenced(int32_t lngTableID, const QString& strColumnName) const;
    bool AddColumn(int32_t lngTableID, const QString& strColumnName, int32_t lngSortOrder);
    bool CanIAddAnotherColumn(QString& strMessage) const;
    static bool IsValidIndexColumnDatatype(const QString& strDataType, QString& strMessage);
    bool DeleteColumn(int32_t lngTableID, const QString& strColumnName);
    bool UpdateColumnName(int32_t lngTableID, const QString& strOldColumnName,
                          const QString& strNewColumnName);
    bool MoveColumn(int32_t lngFrom, int32_t lngTo);
    bool SubstituteColumn(int32_t lngTableID, int32_t lngOldColumnIndex, int32_t lngNewColumnIndex);
    void ProcessColumnOrderChange();
    void SyncronizeColumnIndexToTable();
    bool PasteIndex(const CIndex* clsSource, CDatabaseSchema* dbsTarget, int32_t lngTableID);
    QString GenerateSQL();

    // ---- Document element --------------------------------------------------------
    void SaveIndex(pugi::xml_node xmlContainer, const QString& strIndentation);
    bool LoadIndexFromXMLNode(const pugi::xml_node& xmlIndex);

    // ---- Editors ----------------------------------------------------------------------
    bool AddIndex(int32_t& lngTableID, bool& blnDialogDirty);
    bool AddIndexSilently(int32_t lngTableID);
    bool EditIndex(bool& blnDialogDirty);

    // ---- Reverse engineering ---------------------------------------------------------
    // udtColumns is 1-based: element 0 is not used.
    bool ReverseEngineerIndex(int32_t lngParentTableID, ::udtIndexProperties& udtProperties,
                              std::vector<::udtIndexColumn>& udtColumns);
    bool ReverseEngineerIndexColumns(std::vector<::udtIndexColumn>& udtColumns, QString& strErrorText);
    bool ReverseEngineerIndexColumn(::udtIndexColumn& udtColumn, QString& strErrorText);

private:
    void SaveIndexAttributes(pugi::xml_node xmlIndex);
    void SaveAllColumns(pugi::xml_node xmlIndex, const QString& strIndentation);
    bool LoadIndexAttributes(const pugi::xml_node& xmlIndex);
    bool LoadIndexProperties(const pugi::xml_node& xmlIndex);
    bool LoadAllColumns(const pugi::xml_node& xmlColumns);
    bool LoadColumn(const pugi::xml_node& xmlColumn);
    // The reader's log entries: strReader, the index's full name, strClose
    // and strText; a failure entry ends in ".  Error#" and the error.
    void LogReaderEntry(const QString& strReader, const QString& strClose, const QString& strText);
    void LogReaderFailure(const QString& strReader, const QString& strClose);
    void LogUnknownNode(const QString& strReader, const pugi::xml_node& xmlNode);
    void LogColumnEntry(const QString& strTableName, const QString& strProblem, const QString& strOutcome);
    // Opens the index editor on this index (steps shared by adding and
    // editing); failures are logged under strCaller.
    bool RunIndexEditor(bool blnAdd, bool& blnDialogDirty, const QString& strCaller);
    QString ConventionPrefix(int32_t enuIndexType, bool blnUseCustomName,
                             const ::udtNamingConventionItem& udtItem) const;
    CNamingConvention* NamingConvention() const;
    // The storage type behind a column's data type (a user-defined type's
    // storage type, else the name itself).
    QString ColumnStorageType(const QString& strDataType) const;

    CDatabaseSchema* m_dbsParent = nullptr;   // not owned
    int32_t m_lngIndexID = 0;
    int32_t m_lngParentTableID = 0;
    ::udtIndexProperties m_properties;
    std::vector<::udtIndexColumn> m_columns;
    bool m_blnDirty = false;
    bool m_blnBeingEdited = false;
    bool m_blnUpdatingIndexName = false;
};
