#pragma once
// One UNIQUE constraint on one table of a schema document: its table (by ID),
// its columns in key order, clustered or non-clustered, and a constraint name
// built from a root name through the document's naming convention.
//
// The column list is 1-based: element 0 exists and is never used; the column
// count is the upper bound. The constraint refers to its table by ID and
// resolves it through its document whenever it needs it.

#include "CNamingConvention.h"
#include "modObjectNames.h"

#include <QString>
#include <cstdint>
#include <pugixml.hpp>
#include <vector>

class CDatabaseSchema;
class CTable;

struct udtUniqueConstraintProperties {
    bool blnUseCustomName = false;
    QString strRootName;
    udtNamingConventionItem udtNamingItem;
    int32_t enuIndexType = 1;   // 0 clustered, 1 non-clustered

    bool operator==(const udtUniqueConstraintProperties&) const = default;
};

struct udtUniqueConstraintColumn {
    QString strColumnName;
    int32_t lngColumnIndex = 0;   // 1-based position in the table; 0 when unknown
    QString strDataType;

    bool operator==(const udtUniqueConstraintColumn&) const = default;
};

class CUniqueConstraint {
public:
    // The most columns one unique constraint may hold.
    static constexpr int32_t MaximumColumns = 16;

    CUniqueConstraint();
    // A constraint holding what CUniqueConstraint() and
    // CopyUniqueConstraint(&source, document) give, in one step.
    CUniqueConstraint(const CUniqueConstraint& source, CDatabaseSchema* document);
    ~CUniqueConstraint();
    CUniqueConstraint(const CUniqueConstraint&) = delete;
    CUniqueConstraint& operator=(const CUniqueConstraint&) = delete;

    // ---- model ----
    void Clear();
    // Becomes an exact copy of the source (ID included) bound to the document.
    void CopyUniqueConstraint(const CUniqueConstraint* source, CDatabaseSchema* document);
    // Binds to the document with the ID; with the flag the custom-name flag
    // takes the document option. Marks the constraint changed.
    void SetDatabaseSchema(CDatabaseSchema* document, int32_t id, bool useCustomNameDefault);

    ::udtUniqueConstraintProperties udtUniqueConstraintProperties() const;
    // The record's type alone, without copying the record (counting by type).
    int32_t enuIndexType() const { return m_udtProperties.enuIndexType; }
    // Applies the record's index type first (refused: nothing stored), then
    // scrubs, stores and reports a rename.
    bool setUdtUniqueConstraintProperties(const ::udtUniqueConstraintProperties& properties);
    ::udtUniqueConstraintProperties ScrubProperties(const ::udtUniqueConstraintProperties& properties) const;

    // Copy of one column record (0..count; outside logs error 9, empty record).
    ::udtUniqueConstraintColumn udtUniqueConstraintColumn(int32_t index) const;
    int32_t lngColumnCount() const;
    // True when both hold as many columns and each has the same name as its
    // counterpart, in order and letter for letter (no record is copied).
    bool HasSameColumnNamesAs(const CUniqueConstraint& other) const
    {
        if (m_udtColumns.size() != other.m_udtColumns.size())
            return false;
        for (size_t i = 1; i < m_udtColumns.size(); ++i) {
            if (m_udtColumns[i].strColumnName != other.m_udtColumns[i].strColumnName)
                return false;
        }
        return true;
    }

    bool blnDirty() const;
    void setBlnDirty(bool value);
    bool blnBeingEdited() const;
    void setBlnBeingEdited(bool value);

    int32_t lngUniqueConstraintID() const;
    CDatabaseSchema* dbsParent() const;
    CTable* tblParentTable() const;
    int32_t lngParentTableID() const { return m_lngParentTableID; }
    bool SetParentTable(int32_t tableID);
    bool HasValidParentTable() const;
    // True with the 1-based place in the constraint when the table is the
    // constraint's and a column has the name (ignoring case); position 0 otherwise.
    bool IsTableColumnReferenced(int32_t tableID, const QString& columnName, int32_t& position) const;

    // ---- names and index type ----
    QString strUniqueConstraintName() const;
    QString BuildUniqueConstraintName(const QString& rootName, bool useCustomName,
                                      udtNamingConventionItem& namingItem) const;
    bool IsValidUniqueConstraintRootName(const QString& rootName, bool useCustomName,
                                         const udtNamingConventionItem& namingItem) const;
    QString RepairInvalidUniqueConstraintRootName(const QString& rootName, bool useCustomName,
                                                  const udtNamingConventionItem& namingItem) const;
    QString RepairDuplicateUniqueConstraintRootName(const QString& rootName, bool useCustomName,
                                                    const udtNamingConventionItem& namingItem) const;
    QString LimitUniqueConstraintRootNameLength(const QString& rootName, bool useCustomName,
                                                const udtNamingConventionItem& namingItem) const;
    QString BuildUniqueConstraintRootName() const;
    void UpdateUniqueConstraintName(bool force);
    bool SetIndexType(int32_t indexType, bool confirm, bool rebuildName);

    // ---- document element and SQL ----
    bool LoadUniqueConstraintFromXMLNode(pugi::xml_node element);
    bool LoadUniqueConstraintAttributes(const pugi::xml_node& element);
    bool LoadUniqueConstraintName(const pugi::xml_node& element, ::udtUniqueConstraintProperties& properties);
    bool LoadUniqueConstraintProperties(const pugi::xml_node& element);
    bool LoadAllColumns(const pugi::xml_node& columnsElement);
    bool LoadColumn(const pugi::xml_node& columnElement);
    bool SaveUniqueConstraint(pugi::xml_node parent, const QString& indentation);
    bool SaveUniqueConstraintAttributes(pugi::xml_node element);
    bool SaveAllColumns(pugi::xml_node element, const QString& indentation);
    QString GenerateSQL() const;

    // ---- editing and reverse engineering ----
    // Opens the unique-constraint editor in add mode (see IKeyDialogs.h).
    bool AddUniqueConstraint(int32_t tableID, bool& changed);
    bool AddUniqueConstraintSilently(int32_t tableID);
    bool ReverseEngineerUniqueConstraint(int32_t tableID, ::udtUniqueConstraintProperties& properties,
                                         std::vector<::udtUniqueConstraintColumn>& columns);
    bool ReverseEngineerUniqueConstraintColumns(std::vector<::udtUniqueConstraintColumn>& columns,
                                                QString& errorText);
    bool ReverseEngineerUniqueConstraintColumn(::udtUniqueConstraintColumn& column, QString& errorText);
    bool EditUniqueConstraint(bool& changed);

    // ---- column maintenance ----
    void ProcessColumnOrderChange();
    bool SubstituteColumn(int32_t tableID, int32_t replacedPosition, int32_t substitutePosition);
    bool DeleteColumn(int32_t tableID, const QString& columnName);
    bool AddColumn(int32_t tableID, const QString& columnName);
    bool CanIAddAnotherColumn(QString& message) const;
    static bool IsValidUniqueConstraintColumnDatatype(const QString& dataType, QString& message);
    bool UpdateColumnDataTypeByTableID(int32_t tableID, const QString& columnName, const QString& dataType);
    bool UpdateColumnName(int32_t tableID, const QString& oldName, const QString& newName);

    // ---- paste ----
    // Becomes a copy of a pasted constraint on the target table. A clustered
    // source stays clustered only when the table has no clustered structure;
    // every column must exist in the table with a permitted data type.
    bool PasteUniqueConstraint(const CUniqueConstraint* source, CDatabaseSchema* document, int32_t tableID);

private:
    // Every change of the table goes through here: the document keeps its
    // constraints filed by table (CDatabaseSchema::UniqueConstraintsOfTable).
    void SetParentTableID(int32_t tableID);
    QString RootNameForLog() const;
    QString PrefixInUse(bool useCustomName, const udtNamingConventionItem& namingItem) const;
    // Runs the editor (add or edit mode): its result, 2 without an editor.
    int32_t RunEditor(bool add, bool& changed);

    CDatabaseSchema* m_dbsParent = nullptr;
    int32_t m_lngUniqueConstraintID = 0;
    int32_t m_lngParentTableID = 0;
    ::udtUniqueConstraintProperties m_udtProperties;
    std::vector<::udtUniqueConstraintColumn> m_udtColumns{1};
    bool m_blnDirty = true;
    bool m_blnBeingEdited = false;
    bool m_blnUpdatingName = false;
};
