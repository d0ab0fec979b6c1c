#pragma once
// One FOREIGN KEY constraint of a schema document: from a child table to a
// parent table, there to the parent's primary key (lngConstraintID -1) or to
// one of the parent's unique constraints (its ID); 0 while unresolved.
// It holds the ordered column pairs, the cascade switches, the constraint
// name (built from a root name through the naming convention, with the key's
// ordinal between its two tables replacing "#") and its connector drawing.
//
// The pair list is 1-based: element 0 exists and is never used; the pair
// count is the upper bound.

#include "CNamingConvention.h"
#include "modObjectNames.h"
#include "udtRectangle.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <vector>

class CDatabaseSchema;
class CTable;
class CUniqueConstraint;
class CForeignKeyDrawing;

struct udtForeignKeyProperties {
    bool blnUseCustomName = false;
    udtNamingConventionItem udtNamingItem;
    QString strRootName;
    bool blnUpdateCascade = false;
    bool blnDeleteCascade = false;
    int32_t lngReferenceCount = 0;

    bool operator==(const udtForeignKeyProperties&) const = default;
};

struct udtForeignKeyColumn {
    QString strChildTableColumnName;
    QString strParentTableColumnName;
    QString strParentTableColumnDataType;

    bool operator==(const udtForeignKeyColumn&) const = default;
};

// A 1-based pair list as the key and its editor exchange it (element 0 unused).
using ForeignKeyColumnList = std::vector<udtForeignKeyColumn>;

class CForeignKey {
public:
    // The root name standing for the parent's primary key in files and catalog rows.
    static const QString PrimaryKeyConstraint;

    CForeignKey();
    // A key holding what CForeignKey() and CopyForeignKey(&source, document)
    // give, in one step.
    CForeignKey(const CForeignKey& source, CDatabaseSchema* document);
    ~CForeignKey();
    CForeignKey(const CForeignKey&) = delete;
    CForeignKey& operator=(const CForeignKey&) = delete;

    // ---- model ----
    void Clear();
    void CopyForeignKey(const CForeignKey* source, CDatabaseSchema* document);
    // True when CopyForeignKey(&source, document) would leave this key
    // holding what it holds (its drawing's end point objects aside).
    bool IsSameAs(const CForeignKey& source, const CDatabaseSchema* document) const;
    void SetDatabaseSchema(CDatabaseSchema* document, int32_t id, bool useCustomNameDefault);

    ::udtForeignKeyProperties udtForeignKeyProperties() const;
    // Scrubs, stores whole, renames when a name field changed; marks changed.
    bool setUdtForeignKeyProperties(const ::udtForeignKeyProperties& properties);
    ::udtForeignKeyProperties ScrubProperties(const ::udtForeignKeyProperties& properties) const;
    // Copy of one pair (0..count; outside logs error 9, empty record).
    ::udtForeignKeyColumn udtForeignKeyColumn(int32_t index) const;

    bool blnDirty() const;
    void setBlnDirty(bool value);
    bool blnBeingEdited() const;
    void setBlnBeingEdited(bool value);

    int32_t lngForeignKeyID() const;
    CDatabaseSchema* dbsParent() const;
    QString strParentTableRootName() const;
    QString strConstraintRootName() const;
    CTable* tblParent() const;
    CTable* tblChild() const;
    CUniqueConstraint* clsUniqueConstraint() const;
    int32_t lngReferenceCount() const;
    void setLngReferenceCount(int32_t value);
    int32_t lngChildTableID() const;
    int32_t lngParentTableID() const;
    int32_t lngConstraintID() const;
    int32_t lngColumnCount() const;
    CForeignKeyDrawing* clsForeignKeyDrawing() const;
    bool IsPrimaryKeyReferenced() const;

    // ---- names ----
    QString strForeignKeyName() const;
    QString BuildForeignKeyName(const QString& rootName, bool useCustomName,
                                const udtNamingConventionItem& namingItem, int32_t ordinal) const;
    bool IsValidForeignKeyRootName(const QString& rootName, bool useCustomName,
                                   const udtNamingConventionItem& namingItem, int32_t ordinal) const;
    QString RepairInvalidForeignKeyRootName(const QString& rootName, bool useCustomName,
                                            const udtNamingConventionItem& namingItem, int32_t ordinal) const;
    QString LimitForeignKeyRootNameLength(const QString& rootName, bool useCustomName,
                                          const udtNamingConventionItem& namingItem, int32_t ordinal) const;
    QString RepairDuplicateForeignKeyRootName(const QString& rootName, bool useCustomName,
                                              const udtNamingConventionItem& namingItem, int32_t ordinal) const;
    QString BuildForeignKeyRootName();
    void UpdateForeignKeyName(bool force);
    void UpdateConstraintName(int32_t constraintID, const QString& oldRootName, const QString& newRootName);

    // ---- document element ----
    bool LoadForeignKeyFromXMLNode(pugi::xml_node element);
    bool LoadForeignKeyAttributes(const pugi::xml_node& element);
    bool LoadTablesAndConstraintReference(const pugi::xml_node& element, QString& errorText);
    bool LoadTables(const pugi::xml_node& element, QString& errorText, bool parentMayBeMissing);
    bool LoadForeignKeyProperties(const pugi::xml_node& element);
    bool LoadDisplayProperties(const pugi::xml_node& displayElement);
    bool LoadAllColumns(const pugi::xml_node& columnsElement);
    bool ValidateLoadedForeignKeyColumns();
    bool ValidateLoadedParentColumns(QString& errorText);
    bool ValidateLoadedForeignKeyColumns_PrimaryKey(QString& errorText);
    bool ValidateLoadedForeignKeyColumns_UniqueConstraint(QString& errorText);
    bool ValidateLoadedChildColumns(QString& errorText);
    bool LoadPastedForeignKeyFromXMLNode(pugi::xml_node element);
    bool LoadPastedForeignKeyAttributes(const pugi::xml_node& element);
    bool LoadPastedForeignKeyProperties(const pugi::xml_node& element);
    bool LoadAllPastedColumns(const pugi::xml_node& columnsElement);
    bool LoadPastedColumn(const pugi::xml_node& columnElement);
    bool SaveForeignKey(pugi::xml_node parent, const QString& indentation);
    bool SaveForeignKeyAttributes(pugi::xml_node element);
    bool SaveAllColumns(pugi::xml_node element, const QString& indentation);

    // ---- SQL and reverse engineering ----
    QString GenerateSQL() const;
    bool ReverseEngineerForeignKey(const QString& childTableName, const QString& parentTableName,
                                   ::udtForeignKeyProperties& properties, ForeignKeyColumnList& columns,
                                   const QString& referencedKeyName);
    bool ReverseEngineerForeignKeyColumns(ForeignKeyColumnList& columns, QString& errorText);
    bool ReverseEngineerForeignKeyColumn(::udtForeignKeyColumn& column, QString& errorText);
    bool ReverseEngineerForeignKeyConstraint(const QString& referencedKeyName, QString& errorText);

    // ---- editing (through the foreign-key editor, see IKeyDialogs.h) ----
    bool AddForeignKey(int32_t childTableID, int32_t parentTableID, bool childLock);
    bool AddForeignKeySilently(int32_t childTableID, int32_t parentTableID);
    bool AddForeignKeyColumnsSilently();
    bool EditForeignKey();

    // ---- column maintenance ----
    bool UpdateChildTableColumns();
    bool UpdateColumnDataTypeByTableID(int32_t tableID, const QString& columnName, const QString& dataType);
    bool UpdateParentTableColumnDataType(const QString& parentColumnName, const QString& dataType);
    bool UpdateColumnName(int32_t tableID, const QString& oldName, const QString& newName);
    bool UpdateParentTableColumnName(const QString& oldName, const QString& newName);
    bool UpdateChildTableColumnName(const QString& oldName, const QString& newName);
    bool IsTableColumnReferenced(int32_t tableID, const QString& columnName, int32_t& pairIndex) const;
    bool IsTableColumnReferencedInParent(int32_t tableID, const QString& columnName, int32_t& pairIndex) const;
    bool IsTableColumnReferencedInChild(int32_t tableID, const QString& columnName, int32_t& pairIndex) const;
    bool DeleteColumn(int32_t tableID, const QString& columnName);
    // childColumnName is in and out: an empty name takes the parent column's.
    bool AddColumn(int32_t tableID, int32_t position, QString& childColumnName);
    void ProcessColumnOrderChange();
    bool SubstituteColumn(int32_t tableID, int32_t replacedPosition, int32_t substitutePosition);
    void FindNextClosestColumn(int32_t pairIndex, QString& neighbourName, bool& insertAfter) const;

    // ---- connector and paste ----
    bool InitializeForeignKeyDisplayProperties();
    bool StraightenLineSegments();
    // Puts both end points back onto their tables' borders (parent first).
    void RepairTableEndPointLocation();
    // The whole connector: both end-point boxes and every segment.
    udtRectangle GetBoundingRectangle() const;
    // Paints the connector through the installed renderer; false when it
    // could not be painted.
    bool DrawForeignKey() const;
    bool PasteForeignKey(const CForeignKey* source, CDatabaseSchema* document, int32_t parentTableID,
                         int32_t childTableID, int32_t constraintID);

    // ---- connector drags (CForeignKeyForwarding.cpp) ----
    // Each hands the call on to the key's drawing unchanged and returns its
    // answer; a key without a drawing logs and gives False, an empty
    // rectangle or nothing.
    bool CommitDrag();
    void TerminateDrag();
    udtRectangle GetDraggingRectangle() const;
    void DragParentAndChildTableEndPointsAndLines(int32_t dx, int32_t dy);
    void DragParentEndPoint(int32_t dx, int32_t dy);
    void DragChildEndPoint(int32_t dx, int32_t dy);
    void DragParentEndPointAroundTable(int32_t x, int32_t y, bool snap, bool reroute);
    void DragChildEndPointAroundTable(int32_t x, int32_t y, bool snap, bool reroute);
    void DragLine(int32_t index, int32_t x, int32_t y, bool snap);
    // Prints the connector onto a page at the page's origin.
    void PrintForeignKey(const struct udtPrintSurface& surface);
    // The 1-based position of the first segment whose band holds the point;
    // False, and index left alone, when none does.
    bool GetForeignKeyLineByCoordinates(int32_t x, int32_t y, int32_t& index) const;

private:
    QString RootNameForLog() const;
    QString PrefixInUse(bool useCustomName, const udtNamingConventionItem& namingItem) const;
    void ReportName();
    bool LoadKeyChildren(const pugi::xml_node& element, bool pasted);
    // Runs the foreign-key editor. On OK takes its values, creates the child
    // columns the pairs lack and remembers the referenced key; when the child
    // table cannot take those columns the key gets back what it held. True
    // when the editor ended with OK and every child column exists.
    bool RunEditor(bool add, int32_t childTableID, int32_t parentTableID, int32_t constraintID,
                   const ::udtForeignKeyProperties& record, bool childLock);
    // The first pair naming the column on that side (ignoring case); 0 when none.
    int32_t FindPair(const QString& columnName, bool parentSide) const;
    bool ChildTableCanTakeMissingColumns();
    // ---- Tables of the key ----
    // Every change of the parent or child table goes through here: the
    // document keeps the keys of each table and is told.
    void SetTableIDs(int32_t parentTableID, int32_t childTableID);

    CDatabaseSchema* m_dbsParent = nullptr;
    std::unique_ptr<CForeignKeyDrawing> m_clsForeignKeyDrawing;
    int32_t m_lngForeignKeyID = 0;
    int32_t m_lngParentTableID = 0;
    int32_t m_lngChildTableID = 0;
    int32_t m_lngConstraintID = 0;
    ::udtForeignKeyProperties m_udtProperties;
    ForeignKeyColumnList m_udtColumns{1};
    bool m_blnDirty = true;
    bool m_blnBeingEdited = false;
    bool m_blnUpdatingName = false;
    mutable QString m_strLastParentTableRootName;
    mutable QString m_strLastConstraintRootName;
};
