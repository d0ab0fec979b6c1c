#pragma once
// The schema document: its objects in one CSchemaObjectList per kind (the
// kinds are listed once, in CDatabaseSchemaKinds.h, which drives clearing,
// snapshots, the changed flag and the name index), the object ID counter,
// the changed flag, the properties and page setup, the selection, and the
// commands that windows, dialogs, tools and the model call.
//
// The members are grouped by area below; each area lives in
// CDatabaseSchema<Area>.cpp. Steps that only the document's own commands
// take are not members: they sit in the areas' internal headers
// (CDatabaseSchema<Area>Internal.h), as free functions or as the area's
// friend struct when they work on the collections themselves.

#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "CForeignKeyEndPoint.h"
#include "CSchemaObjectList.h"
#include "CUniqueConstraint.h"
#include "CVersion.h"
#include "IPrinterDialog.h"
#include "enuSchemaObjectType.h"
#include "modUtilities.h"
#include "udtDatabaseSchemaProperties.h"
#include "udtObjectAppearance.h"
#include "udtRectangle.h"
#include "udtRegion.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

class CCheckConstraint;
class CComment;
class CDatabaseSchemaNameLookup;
struct CDatabaseSchemaLookups;
struct CDatabaseSchemaState;
class CObjectNameMap;
class CDatabaseSchemaPermissions;
class CForeignKey;
class CFunction;
class CIndex;
class ITableIndexListTarget;
class CNamingConvention;
class CRule;
class CStoredProcedure;
class CTable;
class CTrigger;
class CType;
class CUniqueConstraint;
class CView;
class IDataTypeListTarget;
class IDatabaseSchemaWindow;
class IObjectListBoxTarget;
class IObjectListTarget;
class udtRegion;
class ISchemaExplorer;
class QPaintDevice;
class XMLDocument;
struct udtFromObject;
struct udtSubColumn;
struct ColumnUsersByTable;
struct udtCheckConstraintProperties;
struct udtColumnProperties;
struct udtIndexColumn;
struct udtIndexProperties;
struct udtTableProperties;
struct udtTriggerProperties;
struct udtTypeProperties;
struct udtViewProperties;

class CDatabaseSchema {
public:
    CDatabaseSchema();
    ~CDatabaseSchema();
    CDatabaseSchema(const CDatabaseSchema&) = delete;
    CDatabaseSchema& operator=(const CDatabaseSchema&) = delete;

    // Every collection is 1-based in creation order: clsX(position) gives
    // null for 0 and logs a failure outside the count. Snapshot copies are
    // deep and keep the IDs; restores refill the objects at the positions
    // both hold in place.
    // Append takes an object of any kind (its ID set) as the last of its
    // kind and returns its position; RemoveAt<Kind> hands the object at a
    // position back (null outside the count) and the later ones move up.
    // The look-ups built from the kind follow both (CDatabaseSchema.cpp).
    template <typename T>
    int32_t Append(std::unique_ptr<T> object);
    template <typename T>
    std::unique_ptr<T> RemoveAt(int32_t index);

    // ---- Core (CDatabaseSchema.cpp) ----------------------------------------
    void Clear(bool applyDefaults);
    void ClearSchemaObjects();
    void ClearTables();
    void ClearIndexes();

    // ---- Change counter: moves at every change of the objects; a look-up
    // built from them is built again once it has moved.
    uint64_t ChangeCounter() const { return m_lngChangeCounter; }
    void RaiseChangeCounter() const { ++m_lngChangeCounter; }
    // The overloads name what changed, so that the look-ups that do not
    // depend on it stay up to date: one index, one key, or another kind.
    void RaiseChangeCounter(const CIndex* changed) const;
    void RaiseChangeCounter(const CForeignKey* changed) const;
    // kind: its enuSchemaObjectType code (a trigger or code object too); the
    // index look-ups and the type names stay up to date when they were.
    void RaiseChangeCounter(int32_t kind) const;

    int32_t lngNewSchemaObjectIndex();
    int32_t GetCurrentNewSchemaObjectIndex() const { return m_lngNewSchemaObjectIndex; }
    // The next ID is one more than value.
    void SetCurrentNewSchemaObjectIndex(int32_t value) { m_lngNewSchemaObjectIndex = value; }

    CNamingConvention* clsNamingConvention() const { return m_clsNamingConvention.get(); }

    bool blnLoadingSchema() const { return m_blnLoadingSchema; }
    void setBlnLoadingSchema(bool value) { m_blnLoadingSchema = value; }
    bool blnDeletingObjects() const { return m_blnDeletingObjects; }
    void setBlnDeletingObjects(bool value) { m_blnDeletingObjects = value; }

    // Snapshot mark: true drops every display buffer and the window.
    bool blnCopy() const { return m_blnCopy; }
    void setBlnCopy(bool value);

    // The document window, or null (snapshots never have one); not owned.
    IDatabaseSchemaWindow* frmTarget() const { return m_frmTarget; }
    void setFrmTarget(IDatabaseSchemaWindow* window) { m_frmTarget = window; }
    // The window's schema explorer.
    bool GetTargetFormSchemaExplorer(ISchemaExplorer*& explorer) const;

    // Changed flag (CDatabaseSchemaChanged.cpp): reading asks every object,
    // the convention and the templates; writing false clears all their flags.
    bool blnDirty();
    void setBlnDirty(bool value);

    void DeleteDisplayBuffer(bool freeForeignKeyGlyphs);
    // Repaints the windows after a message box (CDatabaseSchemaWindow.cpp).
    void RefreshTarget();

    // ---- Page setup geometry (CDatabaseSchemaPageSetup.cpp) ----------------
    // The canvas is the grid of pages less their margins, in pixels of the
    // window's display; laying it out never changes the stored margin.
    udtPageSetup GetPageSetup() const { return m_udtPageSetup; }
    void SetPageSetup(const udtPageSetup& value) { m_udtPageSetup = value; }
    int32_t lngHeightInPages() const { return m_udtPageSetup.lngHeightInPages; }
    void setLngHeightInPages(int32_t value);
    int32_t lngWidthInPages() const { return m_udtPageSetup.lngWidthInPages; }
    void setLngWidthInPages(int32_t value);
    int32_t lngPageCount() const;
    // Canvas size in pixels; 0 and a log entry without a window.
    int32_t lngHeight();
    int32_t lngWidth();
    float CalculatePrinterTopMargin();
    float CalculatePrinterLeftMargin();
    udtRectangle GetSchemaRectangle(bool applyBorderBuffer);
    static uint8_t bytBorderBuffer() { return 14; }
    // The print commands' printer dialog, or null; owned, released by Clear.
    IPrinterDialog* clsPrinterDialog() const { return m_clsPrinterDialog.get(); }

    // ---- Print header and footer (CDatabaseSchemaPrint.cpp) ----------------
    QString GetHeaderForPrint(int32_t pageNumber);
    QString GetFooterForPrint(int32_t pageNumber);

    // ---- Name index (CDatabaseSchemaNames.cpp) ------------------------------
    void BuildNameLookup();
    bool IsDuplicateObjectName(const QString& name, int32_t objectID);
    bool AddToNameLookup(int32_t objectID, const QString& name, const QString& secondName);
    void DeleteNameLookupObject(int32_t objectID);
    CDatabaseSchemaNameLookup* NameLookup() const { return m_clsNameLookup.get(); }
    // The numbered names taken, as one object sees them, for
    // objectnames::RepairDuplicateRootName.
    struct NumberedNameMemory {
        CDatabaseSchema* document = nullptr;
        int32_t objectID = 0;
        int32_t FirstNumberToTry(const QString& family) const;
        void NoteNumberTaken(const QString& family, int32_t number, const QString& fullName) const;
    };
    NumberedNameMemory NumberedNames(int32_t objectID) { return NumberedNameMemory{this, objectID}; }
    // An object reports its new name (nothing while beingEdited).
    void SyncronizeObjectName(int32_t kind, int32_t objectID, const QString& name,
                              const QString& secondName, bool beingEdited);

    // ---- Tables (CDatabaseSchemaTables.cpp) --------------------------------
    int32_t lngTableCount() const { return m_clsTables.Count(); }
    const CSchemaObjectList<CTable>& Tables() const { return m_clsTables; }
    CTable* clsTable(int32_t index) const;
    int32_t GetTableIndexFromID(int32_t tableID) const;
    bool IsValidTableID(int32_t tableID, int32_t& tableIndex) const;
    bool IsValidTableID(int32_t tableID) const;
    CTable* GetTableFromName(const QString& name, bool compareFullNames,
                             int32_t excludeTableID) const;
    bool DoesTableHaveIdentityColumn(int32_t tableID, int32_t columnIndexToSkip) const;
    static constexpr int32_t MaximumTableCount = 300;
    void GetNewTableInformation(QString& name, int32_t& tableID) const;
    void LoadAllTables(const pugi::xml_node& container, const QString& statusText);
    void LoadTable(const pugi::xml_node& element, bool& stop);
    bool SaveAllTables(pugi::xml_node parent, QString indentation, const QString& statusText);

    // ---- Selection (CDatabaseSchemaSelection.cpp) -----------------------------
    // One ID list per kind in the order of selection, at most
    // MaximumSelectedObjectCount in all; selecting never marks the document changed.
    void SetSelectedTable(int32_t tableID, bool select, bool deselectAllFirst,
                          bool configureMenus, bool smartRedraw);
    void SelectTable(int32_t tableID, bool smartRedraw);
    bool IsTableSelected(int32_t tableID) const;
    int32_t lngSelectedTableCount() const { return int32_t(m_lngSelectedTableIDs.size()); }
    // The ID at a 1-based position of the selection; 0 outside 1 to count.
    int32_t lngSelectedTableID(int32_t position) const;
    // The selected table at a position; null outside or for a gone ID.
    CTable* clsSelectedTable(int32_t position);
    // Selects every table, hidden ones too, front to back until the limit.
    void SelectAllTables(bool configureMenus, bool deselectAllFirst);

    void SelectView(int32_t viewID, bool smartRedraw);
    CView* clsSelectedView(int32_t position);
    void SelectAllViews(bool configureMenus, bool deselectAllFirst);

    void SetSelectedComment(int32_t commentID, bool select, bool deselectAllFirst, bool configureMenus,
                            bool smartRedraw);
    bool IsCommentSelected(int32_t commentID) const;
    int32_t lngSelectedCommentCount() const { return int32_t(m_lngSelectedCommentIDs.size()); }
    void SelectAllComments(bool configureMenus, bool deselectAllFirst);

    void DeselectAllObjects(bool clearLastHits, bool configureMenus, bool smartRedraw);
    // Comments, views, tables; then the menus.
    void SelectAllObjects();
    void InvertSelection(bool configureMenus);
    int32_t lngSelectedObjectCount() const;
    static constexpr int32_t MaximumSelectedObjectCount = 1200;

    // ---- The last hit (CDatabaseSchemaHitTests.cpp): 0 for none -------------
    int32_t lngLastHitTableID() const { return m_lngLastHitTableID; }
    void setLngLastHitTableID(int32_t value) { m_lngLastHitTableID = value; }
    int32_t lngLastHitViewID() const { return m_lngLastHitViewID; }
    int32_t lngLastHitCommentID() const { return m_lngLastHitCommentID; }
    // Every last-hit ID 0; the end point keeps its end flag.
    void ClearAllLastHitFlags();
    bool PerformTableHitTest(int32_t x, int32_t y, bool record, QString& name, QString& description);
    bool PerformViewHitTest(int32_t x, int32_t y, bool record, QString& name, QString& description);
    // text: the comment's title, or its text when untitled.
    bool PerformCommentHitTest(int32_t x, int32_t y, bool record, QString& text);

    // ---- Indexes (CDatabaseSchemaIndexes.cpp) ------------------------------
    int32_t lngIndexCount() const { return m_clsIndexes.Count(); }
    const CSchemaObjectList<CIndex>& Indexes() const { return m_clsIndexes; }
    CIndex* clsIndex(int32_t index) const;
    int32_t GetIndexIndexFromID(int32_t indexID) const;
    bool IsValidIndexID(int32_t indexID, int32_t& position) const;
    bool IsDuplicateIndexName(const QString& indexName, int32_t indexID) const;
    void GetNewIndexInformation(QString& name, int32_t& indexID) const;
    // Through its editor inside a snapshot; tableID 0 lets the editor choose.
    bool AddIndex(int32_t tableID);
    // The manage dialog inside a snapshot kept only for result 1.
    bool ManageIndexes();
    // Fills the table editor's index list.
    void LoadTableIndexesIntoListView(int32_t tableID, ITableIndexListTarget* target, bool keepSelection);
    bool DeleteIndex(int32_t indexID, bool confirm);
    int32_t GetNonClusteredIndexCount(int32_t parentObjectID, int32_t& position, bool& isTable);
    bool IsNonClusteredIndexCountAboveMaximum(int32_t parentObjectID, bool show,
                                              const QString& closingText);
    static constexpr int32_t MaximumNonClusteredIndexCount = 50;
    bool SubstituteTableColumnInAllIndexes(int32_t tableIndex, int32_t columnIndex,
                                           int32_t substituteColumnIndex);
    void LoadAllIndexes(const pugi::xml_node& container, const QString& statusText);
    bool SaveAllIndexes(pugi::xml_node parent, QString indentation, const QString& statusText);

    // ---- Change propagation (CDatabaseSchemaPropagation.cpp) ---------------
    // A table's names changed: its keys, constraints, indexes and views follow.
    void ProcessTableNameChange(int32_t tableID, const QString& previousRootName,
                                bool updateReferencesPrefix);
    // Every name built again, one kind after another (the views last).
    void UpdateAllReferenceNames(bool updatePrefixes, bool showStatus, bool force);
    void RepairTableEndPointLocation(int32_t tableID);

    bool AreReferencesClustered(int32_t objectID, bool includeTable, bool includeIndexes,
                                bool includeUniqueConstraints);
    bool MakeTableIndexesNonClustered(int32_t tableID, bool ask, bool includeTable,
                                      bool includeIndexes, bool includeUniqueConstraints,
                                      bool takeSnapshot);

    // ---- Column changes and deletion (CDatabaseSchemaColumnChanges.cpp, *ColumnDeletion.cpp)
    // Removes the view columns that use a column of a table or view.
    bool DeleteViewColumn(int32_t objectID, const QString& columnName);
    bool ProcessViewColumnNameChange(int32_t viewID, const QString& oldName, const QString& newName);
    // A column edit carried to what uses the column; beforeImage ends empty.
    bool ProcessChangedTableColumnReferences(int32_t tableID, int32_t columnIndex,
                                             std::unique_ptr<CTable>& beforeImage,
                                             bool takeSnapshot);
    bool blnProcessingColumnReferences() const { return m_blnProcessingColumnReferences; }

    // True when nothing uses the column any more; false leaves all as it was.
    bool RemoveTableColumnReferencesBeforeDelete(int32_t tableID, int32_t columnIndex);
    // 1 Substitute, 2 Delete, 3 Cancel (also the close box and any failure).
    int32_t SubstituteDeleteCancel();
    bool GetSubstituteTableColumn(int32_t tableIndex, int32_t columnIndex,
                                  int32_t& substituteColumnIndex);
    bool GetColumn(int32_t objectID, const std::vector<int32_t>& leaveOut, bool showReferencedEnabled,
                   int32_t& columnIndex);

    // ---- Column use (CDatabaseSchemaReferenceCounts.cpp) ----------------------
    // How many keys, constraints, indexes and view columns use a column,
    // counted from the collections (names ignore case).
    int32_t GetColumnReferenceCount(int32_t tableID, const QString& columnName);
    // By SameTextKey of each column name used.
    QHash<QString, int32_t> GetColumnReferenceCounts(int32_t tableID) const;
    // By 1-based column position; users null looks through the collections.
    void CountColumnReferencesByPosition(const CTable& table, const ColumnUsersByTable* users,
                                         std::vector<int32_t>& counts) const;
    void ResetAllTableColumnReferenceCounts();
    // The reference tests (the composite ones try keys, constraints, indexes, views).
    bool IsTableColumnReferenced(int32_t tableIndex, int32_t columnIndex);
    bool IsColumnReferencedByUniqueConstraint(int32_t tableID, const QString& columnName);

    // ---- References prefixes (CDatabaseSchemaPrefixes.cpp) ------------------
    // Nested calls (topLevel false) share the caller's work lists.
    void UpdateTableReferencesPrefix(int32_t tableID, bool topLevel);

    // ---- Data type names (CDatabaseSchemaDataTypes.cpp) --------------------
    bool IsValidDatatype(QString& dataType);
    bool IsDuplicateTypeName(const QString& name, int32_t typeID, bool checkPhysical);
    // A type's name gives its storage type; any other name comes back as is.
    QString GetDataTypePhysicalStorageType(const QString& dataType);
    // A type was renamed: columns and convention items follow, or nothing does.
    bool ProcessTypeNameChange(const QString& oldName, const QString& newName);

    // ---- Foreign keys and unique constraints (CDatabaseSchemaKeys.cpp) -----
    // Both collections are 1-based in creation order.
    int32_t lngForeignKeyCount() const { return m_clsForeignKeys.Count(); }
    const CSchemaObjectList<CForeignKey>& ForeignKeys() const { return m_clsForeignKeys; }
    CForeignKey* clsForeignKey(int32_t index) const;
    int32_t GetForeignKeyIndexFromID(int32_t foreignKeyID) const;
    bool IsValidForeignKeyID(int32_t foreignKeyID, int32_t& index) const;
    int32_t GetTableForeignKeyReferenceCount(int32_t childTableID, int32_t parentTableID,
                                             int32_t foreignKeyID) const;
    // ---- Keys of each table (CDatabaseSchemaKeyTables.cpp) ----
    std::vector<CForeignKey*> ForeignKeysOfTable(int32_t tableID) const;
    bool DeleteForeignKey(int32_t foreignKeyID, bool& confirm, bool takeSnapshot,
                          bool updatePrefix);

    bool ProcessNewUniqueConstraintColumnReferences(int32_t uniqueConstraintID, int32_t columnIndex);
    bool ProcessDeletedUniqueConstraintColumn(int32_t uniqueConstraintID, int32_t columnIndex);
    void ProcessUniqueConstraintNameChange(CUniqueConstraint* constraint, const QString& oldRootName,
                                           bool nameFiled = false);
    bool GetSubstituteTableColumnByDataType(const QString& columnName, const QString& dataType,
                                            int32_t tableIndex, int32_t& columnIndex);
    bool blnProcessingUniqueConstraintColumnChange() const { return m_blnProcessingUniqueConstraintColumnChange; }
    void ClearForeignKeys();

    // A table takes part in at most MaximumTableForeignKeyCount keys; a loaded
    // key over it is dropped with a logged message.
    static constexpr int32_t MaximumTableForeignKeyCount = 50;
    void LoadAllForeignKeys(const pugi::xml_node& container, bool validateViews, const QString& statusText);

    // ---- Unique constraints (CDatabaseSchemaUniqueConstraints.cpp) ---------
    int32_t lngUniqueConstraintCount() const { return m_clsUniqueConstraints.Count(); }
    const CSchemaObjectList<CUniqueConstraint>& UniqueConstraints() const { return m_clsUniqueConstraints; }
    CUniqueConstraint* clsUniqueConstraint(int32_t index) const;
    int32_t GetUniqueConstraintIndexFromID(int32_t uniqueConstraintID) const;
    bool IsValidUniqueConstraintID(int32_t uniqueConstraintID, int32_t& index) const;
    bool DoesTableHaveAUniqueColumn(int32_t tableID, int32_t& index) const;
    // The constraint AddUniqueConstraint added last.
    void GetNewUniqueConstraintInformation(QString& name, int32_t& uniqueConstraintID) const;
    // Non-clustered unique constraints of a table (part of the table's count).
    int32_t GetNonClusteredUniqueConstraintCount(int32_t tableID) const;
    // ---- Constraints of each table (CDatabaseSchemaKeyTables.cpp) ----
    // The constraints on the table, in collection order.
    std::vector<CUniqueConstraint*> UniqueConstraintsOfTable(int32_t tableID) const;
    bool AddUniqueConstraint(int32_t tableID);
    bool EditUniqueConstraint(int32_t uniqueConstraintID, QString& name);
    // The manage dialog on the live document, inside a snapshot.
    bool ManageUniqueConstraints();
    // Deletes a constraint with the foreign keys that reference it.
    bool DeleteUniqueConstraint(int32_t uniqueConstraintID, bool& confirm, bool takeSnapshot);
    // Every constraint of the table, without questions or snapshots.
    bool DeleteUniqueConstraintByParentObjectID(int32_t tableID);
    void ClearUniqueConstraints();

    // ---- Foreign-key commands (CDatabaseSchemaForeignKeyCommands.cpp) --------
    void GetNewForeignKeyInformation(QString& name, int32_t& foreignKeyID) const;
    // Through its editor inside a snapshot; a Cancel or a refusal by the
    // per-table limit puts the document back as before.
    bool AddForeignKey(int32_t childTableID, int32_t parentTableID, bool childLock);
    bool InsertForeignKeyByCreationOrder(int32_t referenceID, bool after, int32_t childTableID,
                                         int32_t parentTableID, bool gotoKey, bool childLock);
    bool MoveForeignKeyCreationOrder(int32_t fromIndex, int32_t toIndex);
    // The manage dialog on the live document, inside a snapshot.
    bool ManageForeignKeys();
    void DrawForeignKeys(bool freeGlyphCache);

    // ---- Views (CDatabaseSchemaViews.cpp) -----------------------------------
    int32_t lngViewCount() const { return m_clsViews.Count(); }
    const CSchemaObjectList<CView>& Views() const { return m_clsViews; }
    CView* clsView(int32_t index) const;
    int32_t GetViewIndexFromID(int32_t viewID) const;
    bool IsValidViewID(int32_t viewID, int32_t& viewIndex) const;
    bool IsValidViewID(int32_t viewID) const;
    CView* GetViewFromName(const QString& name, bool compareFullNames, int32_t excludeViewID) const;
    bool IsViewRootNameTaken(const QString& rootName, int32_t excludeViewID) const;
    // The view's root name changed: the views-by-root look-up follows at
    // once, whether or not a rename report comes after.
    void NoteViewRootName(const CView& view) const;
    bool ViewReadsView(int32_t readerViewID, int32_t viewID) const;
    bool IsValidTableViewName(int32_t objectID, const QString& rootName, const QString& builtName);
    void ClearViews();
    void SetSelectedView(int32_t viewID, bool select, bool deselectAllFirst, bool configureMenus,
                         bool smartRedraw);
    bool IsViewSelected(int32_t viewID) const;
    int32_t lngSelectedViewCount() const { return int32_t(m_lngSelectedViewIDs.size()); }
    int32_t lngSelectedViewID(int32_t position) const;
    // True when a foreign key joins the two tables, either way round.
    bool AreTablesReferencedByForeignKey(int32_t tableIDA, int32_t tableIDB) const;
    // True when nothing uses the view column any more.
    bool RemoveViewColumnReferencesBeforeDelete(int32_t viewID, int32_t columnIndex, bool confirm);
    bool ConfirmDeleteViewFromObject(int32_t viewID, const QString& alias, bool deleteChildren);
    bool ConfirmDeleteViewColumn(int32_t viewID, int32_t columnIndex);

    // At most MaximumViewCount views; the stack is rebuilt from each view's place.
    static constexpr int32_t MaximumViewCount = 300;

    // ---- Code objects (CDatabaseSchemaCodeObjects.cpp) ----------------------
    int32_t lngTriggerCount() const { return m_clsTriggers.Count(); }
    const CSchemaObjectList<CTrigger>& Triggers() const { return m_clsTriggers; }
    CTrigger* clsTrigger(int32_t index) const;
    int32_t GetTriggerIndexFromID(int32_t triggerID) const;
    bool IsValidTriggerID(int32_t triggerID, int32_t& triggerIndex) const;
    bool IsValidTriggerID(int32_t triggerID) const;
    int32_t GetTriggerReferenceCount(int32_t parentObjectID) const;
    bool FindInsteadOfTriggers(int32_t parentObjectID, int32_t triggerID, bool& insert, bool& update,
                               bool& remove) const;
    // True when a foreign key with this child table cascades updates (deletes).
    bool DoesChildTableHaveForeignKeyWithUpdateCascade(int32_t tableID) const;
    bool DoesChildTableHaveForeignKeyWithDeleteCascade(int32_t tableID) const;
    void ResetTriggerReferences();

    int32_t lngStoredProcedureCount() const { return m_clsStoredProcedures.Count(); }
    const CSchemaObjectList<CStoredProcedure>& StoredProcedures() const { return m_clsStoredProcedures; }
    CStoredProcedure* clsStoredProcedure(int32_t index) const;
    int32_t GetStoredProcedureIndexFromID(int32_t storedProcedureID) const;
    bool IsValidStoredProcedureID(int32_t storedProcedureID, int32_t& storedProcedureIndex) const;
    bool IsValidStoredProcedureID(int32_t storedProcedureID) const;

    // Functions: the same.
    int32_t lngFunctionCount() const { return m_clsFunctions.Count(); }
    const CSchemaObjectList<CFunction>& Functions() const { return m_clsFunctions; }
    CFunction* clsFunction(int32_t index) const;
    int32_t GetFunctionIndexFromID(int32_t functionID) const;
    bool IsValidFunctionID(int32_t functionID, int32_t& functionIndex) const;
    bool IsValidFunctionID(int32_t functionID) const;

    // At most 300 of each kind; the first refused ends its container, logged.
    static constexpr int32_t MaximumTriggerCount = 300;
    static constexpr int32_t MaximumStoredProcedureCount = 300;
    static constexpr int32_t MaximumFunctionCount = 300;

    // ---- Check constraints (CDatabaseSchemaCheckConstraints.cpp) and comments (*Comments.cpp)
    int32_t lngCheckConstraintCount() const { return m_clsCheckConstraints.Count(); }
    const CSchemaObjectList<CCheckConstraint>& CheckConstraints() const { return m_clsCheckConstraints; }
    CCheckConstraint* clsCheckConstraint(int32_t index) const;
    int32_t GetCheckConstraintIndexFromID(int32_t checkConstraintID) const;
    bool IsValidCheckConstraintID(int32_t checkConstraintID, int32_t& position) const;
    bool IsValidCheckConstraintID(int32_t checkConstraintID) const;
    void ClearCheckConstraints();
    int32_t GetCheckConstraintReferenceCount(int32_t tableID) const;
    void ResetCheckConstraintReferences();
    // At most MaximumCheckConstraintCount; the first refused ends the container.
    void LoadAllCheckConstraints(const pugi::xml_node& container, const QString& statusText);
    // The commands, over the pattern of CDatabaseSchemaCodeObjectsInternal.h.
    static constexpr int32_t MaximumCheckConstraintCount = 300;
    bool ManageCheckConstraints();
    bool AddCheckConstraint(int32_t tableID);
    void GetNewCheckConstraintInformation(QString& name, int32_t& checkConstraintID) const;
    bool EditCheckConstraint(int32_t checkConstraintID, QString& name);
    bool InsertCheckConstraintByCreationOrder(int32_t referenceID, bool after, int32_t tableID);
    bool MoveCheckConstraintCreationOrder(int32_t fromIndex, int32_t toIndex);
    // Letter case ignored; null, reported outside loading, when none.
    CCheckConstraint* GetCheckConstraintFromName(const QString& name, bool fullName, int32_t excludedID) const;
    bool SaveAllCheckConstraints(pugi::xml_node parent, QString indentation, const QString& statusText);

    // Comments: their order is the z-order; not in the name index.
    int32_t lngCommentCount() const { return m_clsComments.Count(); }
    const CSchemaObjectList<CComment>& Comments() const { return m_clsComments; }
    CComment* clsComment(int32_t index) const;
    int32_t GetCommentIndexFromID(int32_t commentID) const;
    bool IsValidCommentID(int32_t commentID, int32_t& position) const;
    bool IsValidCommentID(int32_t commentID) const;
    // At MaximumCommentCount the rest is refused (stop).
    void LoadAllComments(const pugi::xml_node& container, const QString& statusText);

    // ---- Tables, views and comments: names, limits, the last added ----------
    bool IsDuplicateTableRootName(const QString& rootName, int32_t tableID) const;
    static constexpr int32_t MaximumCommentCount = 600;
    // The view and the comment added last (the table's: GetNewTableInformation).
    void GetNewViewInformation(QString& name, int32_t& viewID) const;
    void GetNewCommentInformation(QString& title, QString& text, int32_t& commentID) const;

    // ---- Rules (CDatabaseSchemaRules.cpp) and types (CDatabaseSchemaTypes.cpp)
    // Rules are in the name index, types are not; at most 300 of each kind.
    int32_t lngRuleCount() const { return m_clsRules.Count(); }
    const CSchemaObjectList<CRule>& Rules() const { return m_clsRules; }
    CRule* clsRule(int32_t index) const;
    int32_t GetRuleIndexFromID(int32_t ruleID) const;
    bool IsValidRuleID(int32_t ruleID, int32_t& position) const;
    bool IsValidRuleID(int32_t ruleID) const;
    // Letter case ignored; null, logged outside loading, when none.
    CRule* GetRuleFromName(const QString& name, int32_t ruleIDToIgnore) const;

    int32_t lngTypeCount() const { return m_clsTypes.Count(); }
    const CSchemaObjectList<CType>& Types() const { return m_clsTypes; }
    CType* clsType(int32_t index) const;
    int32_t GetTypeIndexFromID(int32_t typeID) const;
    bool IsValidTypeID(int32_t typeID, int32_t& position) const;
    bool IsValidTypeID(int32_t typeID) const;
    // Letter case ignored; null, logged outside loading, when none.
    CType* GetTypeFromName(const QString& name) const;
    void LoadAllTypes(const pugi::xml_node& container, const QString& statusText);
    static constexpr int32_t MaximumTypeCount = 300;

    // ---- Commands of the code objects, rules and types (their kinds' files,
    // over CDatabaseSchemaCodeObjectsInternal.h) ---------------------------
    // A delete asks exactly when confirm is true; a manage dialog runs on the
    // live document inside a snapshot kept only for result 1.
    bool ManageStoredProcedures();
    bool InsertStoredProcedureByCreationOrder(int32_t referenceID, bool after, int32_t tableID);
    // tableID: offered to the editor's wizard; an ID of no table becomes 0.
    bool AddStoredProcedure(int32_t& tableID);
    void GetNewStoredProcedureInformation(QString& name, int32_t& storedProcedureID) const;
    bool DeleteStoredProcedure(int32_t storedProcedureID, bool confirm);
    bool MoveStoredProcedureCreationOrder(int32_t fromIndex, int32_t toIndex);

    bool ManageFunctions();
    bool InsertFunctionByCreationOrder(int32_t referenceID, bool after);
    bool AddFunction();
    void GetNewFunctionInformation(QString& name, int32_t& functionID) const;
    bool DeleteFunction(int32_t functionID, bool confirm);
    bool MoveFunctionCreationOrder(int32_t fromIndex, int32_t toIndex);

    // Triggers keep their numbers per table or view.
    bool ManageTriggers();
    bool InsertTriggerByCreationOrder(int32_t referenceID, bool after, int32_t parentObjectID);
    bool AddTrigger(int32_t parentObjectID);
    void GetNewTriggerInformation(QString& name, int32_t& triggerID) const;
    bool DeleteTrigger(int32_t triggerID, bool confirm);
    bool MoveTriggerCreationOrder(int32_t fromIndex, int32_t toIndex);

    // Unbinds the rule from every type first.
    static constexpr int32_t MaximumRuleCount = 300;
    bool ManageRules();
    bool AddRule();
    void GetNewRuleInformation(QString& name, int32_t& ruleID) const;
    bool DeleteRule(int32_t ruleID, bool confirm);

    bool ManageTypes();
    bool AddType();
    void GetNewTypeInformation(QString& name, int32_t& typeID) const;
    bool DeleteType(int32_t typeID, bool confirm);

    // The column editor's data type list: the convention's, then the types.
    void LoadComboBoxWithDataTypes(IDataTypeListTarget* target, const QString& dataType, const QString& prefix);

    // ---- Properties, generation target, scripts, appearances, login (CDatabaseSchemaProperties.cpp)
    ::udtDatabaseSchemaProperties udtDatabaseSchemaProperties() const;
    void ClearBeforeAfterScripts();

    QString strPathAndFileName() const { return m_udtDatabaseSchemaProperties.strPathAndFileName; }
    void setStrPathAndFileName(const QString& value) { m_udtDatabaseSchemaProperties.strPathAndFileName = value; }
    // Writes that change a value mark the document changed.
    QString strDatabaseSchemaName() const { return m_udtDatabaseSchemaProperties.strName; }
    bool setStrDatabaseSchemaName(const QString& value);
    QString strDatabaseSchemaDescription() const { return m_udtDatabaseSchemaProperties.strDescription; }
    bool setStrDatabaseSchemaDescription(const QString& value);
    QString strAuthor() const { return m_udtDatabaseSchemaProperties.strAuthor; }
    QDateTime dtmCreated() const { return m_udtDatabaseSchemaProperties.dtmCreated; }
    QDateTime dtmLastModified() const { return m_udtDatabaseSchemaProperties.dtmLastModified; }
    // The document's version (1.0.0 for a new document).
    const CVersion& strVersion() const { return m_udtDatabaseSchemaProperties.strVersion; }
    CVersion& strVersion() { return m_udtDatabaseSchemaProperties.strVersion; }

    // Where generated SQL goes; folder and file name stored as given.
    int32_t enuGenerateTo() const { return m_enuGenerateTo; }
    void setEnuGenerateTo(int32_t value);
    QString strGenerateToFilePath() const { return m_strGenerateToFilePath; }
    void setStrGenerateToFilePath(const QString& value);
    QString strGenerateToFileFilename() const { return m_strGenerateToFileFilename; }
    void setStrGenerateToFileFilename(const QString& value);
    // The generation dialog's "Drop All Database Objects" choice; memory only.
    bool blnDropAllDatabaseObjects() const { return m_blnDropAllDatabaseObjects; }
    void setBlnDropAllDatabaseObjects(bool value) { m_blnDropAllDatabaseObjects = value; }

    // The diagram's formatting lock (kept in the file beside the page setup).
    bool blnLockSchemaFormatting() const { return m_blnLockSchemaFormatting; }
    void setBlnLockSchemaFormatting(bool value) { m_blnLockSchemaFormatting = value; }

    // Last go-to target, bounding rectangle of a drag, pastes since the last copy.
    int32_t lngGotoObjectID() const { return m_lngGotoObjectID; }
    void setLngGotoObjectID(int32_t value) { m_lngGotoObjectID = value; }
    int32_t enuGotoObjectType() const { return m_enuGotoObjectType; }
    void setEnuGotoObjectType(int32_t value) { m_enuGotoObjectType = value; }

    // Script pages 1 to 10.
    QString strBeforeScript(int32_t page) const;
    bool setStrBeforeScript(int32_t page, const QString& text);
    QString strAfterScript(int32_t page) const;
    bool setStrAfterScript(int32_t page, const QString& text);
    // The non-empty pages, trimmed, one blank line between them.
    QString GetAllBeforeScriptPages(bool withGo) const;
    QString GetAllAfterScriptPages(bool withGo) const;
    // True when no page holds a character (blanks count).
    bool AreBeforeScriptsEmpty() const;
    bool AreAfterScriptsEmpty() const;

    udtObjectAppearance udtSchemaTableAppearance() const;
    void setUdtSchemaTableAppearance(const udtObjectAppearance& value);
    udtObjectAppearance udtSchemaViewAppearance() const;
    void setUdtSchemaViewAppearance(const udtObjectAppearance& value);
    udtObjectAppearance udtCommentAppearance() const;
    void setUdtCommentAppearance(const udtObjectAppearance& value);
    udtObjectAppearance udtSchemaForeignKeyAppearance() const;
    void setUdtSchemaForeignKeyAppearance(const udtObjectAppearance& value);
    int32_t lngSchemaUndoRedoLimit() const { return m_udtDatabaseSchemaProperties.lngUndoRedoLimit; }
    void setLngSchemaUndoRedoLimit(int32_t value);
    // Editors show their warnings (off: each such question counts as Yes).
    bool blnSchemaDisplayApplicationWarnings() const;
    void setBlnSchemaDisplayApplicationWarnings(bool value);
    bool blnSchemaUseCustomNames() const;
    void setBlnSchemaUseCustomNames(bool value);
    bool blnSchemaUsePrimaryKeyPrefix() const;
    void setBlnSchemaUsePrimaryKeyPrefix(bool value);
    bool blnSchemaAutoAddPrimaryKeyColumn() const;
    void setBlnSchemaAutoAddPrimaryKeyColumn(bool value);
    bool blnSchemaMakeIdentityColumn() const;
    void setBlnSchemaMakeIdentityColumn(bool value);
    bool blnSchemaAutoAddStringColumn() const;
    void setBlnSchemaAutoAddStringColumn(bool value);
    bool blnSchemaResetForeignKeysOnTableDrag() const;
    void setBlnSchemaResetForeignKeysOnTableDrag(bool value);

    // The target database; the remembered password is offered only for the
    // target it was stored for.
    udtServerConnection GetDatabaseTarget() const { return m_udtDatabaseSchemaProperties.udtDatabase; }
    void SetDatabaseTarget(const udtServerConnection& value) { m_udtDatabaseSchemaProperties.udtDatabase = value; }
    // A login has just succeeded: remembers its password for this target.
    void StoreDatabaseLoginPassword(const udtServerConnection& login, const QString& password);
    bool GetRememberedLoginPassword(QString& password) const;

    // ---- The properties section of the file (CDatabaseSchemaPropertiesElement.cpp)
    // False after a reported failure.
    bool SaveDatabaseSchemaProperties(pugi::xml_node parent, const QString& indentation);
    // A value that cannot be converted ends the section and gives false.
    bool LoadDatabaseSchemaProperties(pugi::xml_node element);

    // ---- Snapshots (CDatabaseSchemaSnapshots.cpp) ---------------------------
    void CopyDatabaseSchema(CDatabaseSchema& source);
    void RestoreTable(int32_t tableID, const CTable& table);
    void RestoreDatabaseSchema(CDatabaseSchema* snapshot, bool restore, bool clearSnapshot,
                               bool restoreTarget, bool showProgress);
    // keepBoxes: a table drawn alike keeps its rendered box.
    void RestoreTables(CDatabaseSchema& snapshot, bool keepBoxes = true);
    // A new snapshot of this document, or null after a logged failure.
    std::unique_ptr<CDatabaseSchema> TakeSnapshot();

    // ---- Copy, Cut and Paste (CDatabaseSchemaClipboard*.cpp, *Paste*.cpp) ---
    // A merge that fails puts the document back as it was.
    void Copy();
    bool Cut();
    bool Paste();
    bool Delete(bool lastHitFirst, bool confirm);

    bool PasteType(const CType* type, bool& stop);
    bool PasteFunction(const CFunction* function, bool& stop);
    bool PasteStoredProcedure(const CStoredProcedure* storedProcedure, bool& stop);
    bool PasteCheckConstraint(const CCheckConstraint* checkConstraint, bool& stop);
    bool PasteUniqueConstraint(const CUniqueConstraint* uniqueConstraint);
    bool PasteForeignKey(const CForeignKey* source, CForeignKey* key);
    bool PasteIndex(const CIndex* index);
    bool PasteTrigger(const CTrigger* trigger, bool& limitReached);

    // ---- Embedded naming convention (CDatabaseSchemaNamingConvention.cpp) ----
    // Saves the convention's own file first; false when the element failed.
    bool SaveDatabaseSchemaNamingConvention(pugi::xml_node parent, const QString& indentation);
    // A convention file was edited: this document's is read again.
    void ReloadOpenNamingConvention(const QString& fileName);

    // ---- Permission templates (CDatabaseSchemaPermissions.cpp) ---------------
    // The document's own set, not a copy (null only after Clear(false)).
    CDatabaseSchemaPermissions* clsDatabaseSchemaPermissions() const { return m_clsDatabaseSchemaPermissions.get(); }

    // ---- Editing the document (CDatabaseSchemaEditing.cpp) -------------------
    // Each opens its dialog through DocumentDialogs(); a dialog not built ends
    // as cancelled. EditSchemaObject: by kind code and ID; name gets the new name.
    bool EditSchemaObject(int32_t objectID, int32_t kind, QString& name, CDatabaseSchema* currentCopy = nullptr);
    // Edits the target database.
    bool EditTargetDatabase();
    bool EditSchemaProperties(bool add);
    // Takes an edited properties record; the target and the login stay.
    void SaveEditedSchemaProperties(const ::udtDatabaseSchemaProperties& properties,
                                    const CNamingConvention& convention, bool appearanceChanged,
                                    bool pageSetupChanged);
    bool EditBeforeAfterScripts(bool before);
    bool ManageObjectNames();
    bool ManageObjectOwners();
    bool ManageObjectPermissions();
    // Checks SQL text on the target server; false without an installed check.
    bool ValidateSyntax(const QString& sql);

    // ---- SQL text, object copies, reverse engineering and arrangement
    // (CDatabaseSchemaSQL.cpp, *SelectionSQL.cpp, *ObjectCopy.cpp,
    // *ReverseEngineer.cpp, *Arrange.cpp) -----------------------------------
    // ID and statement lists are 1-based with element 0 unused; the eleven
    // kinds travel in the order check constraints, foreign keys, functions,
    // indexes, rules, stored procedures, tables, triggers, types, unique
    // constraints, views.
    // One generation run; true when a script was produced.
    bool GenerateSQL(bool selectedObjectsOnly);
    // Empties the eleven statement lists and fills each from its ID list.
    void GetSQL(const std::vector<int32_t>& checkConstraintIDs, const std::vector<int32_t>& foreignKeyIDs,
                const std::vector<int32_t>& functionIDs, const std::vector<int32_t>& indexIDs,
                const std::vector<int32_t>& ruleIDs, const std::vector<int32_t>& storedProcedureIDs,
                const std::vector<int32_t>& tableIDs, const std::vector<int32_t>& triggerIDs,
                const std::vector<int32_t>& typeIDs, const std::vector<int32_t>& uniqueConstraintIDs,
                const std::vector<int32_t>& viewIDs, QStringList& checkConstraintSQL, QStringList& foreignKeySQL,
                QStringList& functionSQL, QStringList& indexSQL, QStringList& ruleSQL,
                QStringList& storedProcedureSQL, QStringList& tableSQL, QStringList& triggerSQL,
                QStringList& typeSQL, QStringList& uniqueConstraintSQL, QStringList& viewSQL);
    void GetPermissionSQL(bool functions, bool storedProcedures, bool tables, bool views,
                          const std::vector<int32_t>& functionIDs, const std::vector<int32_t>& storedProcedureIDs,
                          const std::vector<int32_t>& tableIDs, const std::vector<int32_t>& viewIDs,
                          QStringList& functionSQL, QStringList& storedProcedureSQL, QStringList& tableSQL,
                          QStringList& viewSQL);
    void GetTablesSQL(const std::vector<int32_t>& ids, QStringList& statements);

    // The Copy SQL text of the selection.
    QString GetSelectedObjectsSQL();
    // Each puts its trimmed text on the clipboard, emptied first.
    void CopySQL();
    void CopyInsertStatement(int32_t tableID);

    // One explorer object on the clipboard as document XML or as its SQL.
    void CopySchemaObjectToClipboard(int32_t kind, int32_t objectID);
    void CopySchemaObjectSQLToClipboard(int32_t kind, int32_t objectID);

    bool ReverseEngineer();
    bool ReverseEngineerDatabase();
    int32_t GetTotalObjectCount() const;
    // The reader's callbacks; true when the object was added, stop at the limit.
    bool ReverseEngineerDatabaseRule(const QString& name, const QString& owner, const QString& createSQL,
                                     bool& stop);
    bool ReverseEngineerDatabaseType(::udtTypeProperties& record, const QString& ruleName, bool& stop);
    bool ReverseEngineerDatabaseTable(::udtTableProperties& record, std::vector<::udtColumnProperties>& columns,
                                      bool& stop);
    bool ReverseEngineerTableDatabaseIndex(int32_t tableID, ::udtIndexProperties& record,
                                           std::vector<::udtIndexColumn>& columns);
    bool ReverseEngineerTableDatabaseUniqueConstraint(int32_t tableID, ::udtUniqueConstraintProperties& record,
                                                      std::vector<::udtUniqueConstraintColumn>& columns);
    bool ReverseEngineerTableDatabaseForeignKey(const QString& childTableName, const QString& parentTableName,
                                                ::udtForeignKeyProperties& record,
                                                std::vector<::udtForeignKeyColumn>& columns,
                                                const QString& referencedKey, bool& stop);
    bool ReverseEngineerTableDatabaseCheckConstraint(int32_t tableID, ::udtCheckConstraintProperties& record,
                                                     bool& stop);
    bool ReverseEngineerTableDatabaseTrigger(int32_t tableID, ::udtTriggerProperties& record, bool& stop);
    bool ReverseEngineerDatabaseView(::udtViewProperties& record, bool& stop);
    bool ReverseEngineerViewDatabaseTrigger(int32_t viewID, ::udtTriggerProperties& record, bool& stop);
    bool ReverseEngineerDatabaseStoredProcedure(const QString& name, const QString& createSQL, bool& stop);
    bool ReverseEngineerDatabaseFunction(const QString& name, const QString& createSQL, bool& stop);
    bool ArrangeDatabaseSchema(bool snapshot, bool showStatus, bool showProgress, bool prompt);

    // ---- Arrangement order, alignment, centring, spacing (*ArrangeOrder.cpp, *Format.cpp)
    // The Align, Center and Spacing commands over the selection.
    enum class enuFormatCommand {
        LeftAlign, CenterAlign, RightAlign, TopAlign, MiddleAlign, BottomAlign,
        CenterInPageHorizontal, CenterInPageVertical, CenterInSchemaHorizontal, CenterInSchemaVertical,
        SpaceHorizontalMakeEqual, SpaceHorizontalIncrease, SpaceHorizontalDecrease, SpaceHorizontalRemove,
        SpaceVerticalMakeEqual, SpaceVerticalIncrease, SpaceVerticalDecrease, SpaceVerticalRemove
    };
    bool FormatSelectedObjects(enuFormatCommand command);

    // The editors of each kind, by ID.
    bool EditTable(int32_t tableID, QString& name, CDatabaseSchema* currentCopy = nullptr);
    bool EditView(int32_t viewID, QString& name);
    bool EditIndex(int32_t indexID, QString& name);
    bool EditForeignKey(int32_t foreignKeyID, QString& name);
    bool EditTrigger(int32_t triggerID, QString& name);
    bool EditStoredProcedure(int32_t storedProcedureID, QString& name);
    bool EditFunction(int32_t functionID, QString& name);
    bool EditRule(int32_t ruleID, QString& name);
    bool EditType(int32_t typeID, QString& name);
    bool EditComment(int32_t commentID);

    // ---- Adding and managing tables, views and comments (CDatabaseSchemaAdding.cpp)
    // Each answers true when it changed the document.
    bool AddTable(bool withSelectedTables);
    bool AddView(bool withSelectedObjects);
    bool AddComment();
    bool InsertTable(int32_t x, int32_t y, float zoom, bool withSelectedTables);
    bool InsertView(int32_t x, int32_t y, float zoom, bool withSelectedObjects);
    bool InsertComment(int32_t x, int32_t y, float zoom);
    bool InsertViewByCreationOrder(int32_t referenceViewID, bool after);
    bool MoveViewCreationOrder(int32_t fromIndex, int32_t toIndex);
    bool ManageTables();
    bool ManageViews();
    bool ManageComments();

    // ---- Deleting tables, views and comments (CDatabaseSchemaDeleting.cpp) --
    // confirm: ask first; it comes back false once the user said No to All.
    bool DeleteTable(int32_t tableID, bool& confirm, bool takeSnapshot, bool updatePrefix);
    bool DeleteView(int32_t viewID, bool& confirm, bool takeSnapshot);
    bool DeleteComment(int32_t commentID, bool& confirm, bool takeSnapshot);
    // The selected views, tables and comments, with status and progress.
    bool DeleteSelectedObjects(bool& confirm);
    bool DeleteCheckConstraint(int32_t checkConstraintID, bool confirm, bool takeSnapshot);
    // A key without a dialog; limitRefused: the per-table limit refused it.
    bool AddForeignKeySilently(int32_t childTableID, int32_t parentTableID, bool& limitRefused);

    // ---- The document's window (CDatabaseSchemaWindow.cpp) -------------------
    QPaintDevice* ClientAreaPaintDevice() const;
    int32_t lngClientAreaScaleLeft() const;
    int32_t lngClientAreaScaleTop() const;
    float sngClientAreaZoomPercentage() const;
    void ConfigureCutCopyPastFunctionality();
    void ConfigureFormatFunctionality();

    // ---- The document file (CDatabaseSchemaFile.cpp) ----------------------------
    // Reads a ".xtwr" file into this document; true when it parsed and its
    // root was accepted.
    bool LoadDatabaseSchemaFromFile(const QString& path);
    // Save asks for a path only when the document has none.
    bool SaveAsDatabaseSchema();
    bool SaveDatabaseSchema();
    // Writes the whole document, or nothing when any part fails; unattended
    // asks nothing and only logs a failure. A file whose size or time differ
    // from what this document last read or wrote there was changed by
    // another program: the save asks first whether to overwrite it, save
    // under another name or save nothing (the default).
    bool SaveDatabaseSchemaToFile(bool unattended = false);
    bool SaveDatabaseSchemaObjects(pugi::xml_node parent, const QString& indentation);
    bool SaveDatabaseSchemaPermissions(pugi::xml_node parent, const QString& indentation);
    static void InitializeXMLDocumentForSchema(XMLDocument& document);

    // ---- Pickers (CDatabaseSchemaPickers.cpp), view source names after renames
    // (*ViewRenames.cpp) ---------------------------------------------------------
    // Drop-down boxes of objects: names with their IDs as item data;
    // leaveOutID is never listed, selectID (above 0) is selected.
    void LoadComboboxWithTables(IObjectListTarget* target, int32_t selectID, int32_t leaveOutID, bool displayedOnly);
    void LoadComboBoxWithViews(IObjectListTarget* target, int32_t selectID, int32_t leaveOutID, bool displayedOnly,
                               bool clearFirst);
    // Every table, then every view, hidden ones included.
    void LoadComboBoxWithTablesAndViews(IObjectListTarget* target, int32_t selectID, int32_t leaveOutID);
    void LoadComboBoxWithRules(IObjectListTarget* target, int32_t selectID, int32_t leaveOutID, bool clearFirst);
    void LoadComboBoxWithComments(IObjectListTarget* target, int32_t selectID, int32_t leaveOutID,
                                  bool displayedOnly);
    // A key is hidden when its parent or its child table is.
    void LoadComboBoxWithForeignKeys(IObjectListTarget* target, int32_t selectID, int32_t leaveOutID,
                                     bool displayedOnly);
    // A table's constraint lists (keys as child, unique, check constraints).
    void LoadListBoxWithChildTableForeignKeys(IObjectListBoxTarget* target, int32_t tableID, bool keepSelection);
    void LoadListBoxWithTableUniqueConstraints(IObjectListBoxTarget* target, int32_t tableID, bool keepSelection);
    void LoadListBoxWithTableCheckConstraints(IObjectListBoxTarget* target, int32_t tableID, bool keepSelection);
    bool Search();

    // A view reports its new name.
    void ProcessViewNameChange(int32_t viewID, const QString& oldRootName);

    // ---- Stacking, drawing and moving the boxes --------------------------------------
    // Stacking (CDatabaseSchemaZOrder.cpp): position 1 is the bottom; views
    // stack in lngViewZOrderIndexes, the others in collection order.
    const std::vector<int32_t>& lngViewZOrderIndexes() const { return m_lngViewZOrderIndexes; }

    // Drawing (CDatabaseSchemaDrawing.cpp).
    void DrawComments(bool force);
    void DrawViews(bool force);
    void DrawTables(bool force);

    bool MoveSelectedObjects(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, bool snapshot,
                             bool resetEndPoints, bool straighten);

    // Go-to (CDatabaseSchemaGoto.cpp).
    bool SchemaGotoObject(int32_t objectID, int32_t& kind);

    // ---- Foreign-key end points kept apart (CDatabaseSchemaEndPointOverlap.cpp)
    void PreventForeignKeyEndPointOverlap(int32_t foreignKeyID);
    std::optional<udtRegion> BuildEndPointPreventionRegion(int32_t foreignKeyIndex, bool parentEnd);
    static int32_t RepairForeignKeyEndPointOverlap_Vertical(const udtRectangle& table, const udtRegion& region,
                                                            const udtRectangle& box);
    static int32_t RepairForeignKeyEndPointOverlap_Horizontal(const udtRectangle& table, const udtRegion& region,
                                                              const udtRectangle& box);

    // ---- Redraw, pages, entry points, enabling and go-to ----------------------
    void DrawDatabaseSchema(bool force, bool status);
    bool IsValidPageNumber(int32_t pageNumber);
    // The 1-based column and row of a valid page.
    bool GetPageColumnRowIndexes(int32_t pageNumber, int32_t& column, int32_t& row);
    // The page's rectangle in diagram pixels (neighbours share their edge).
    udtRectangle GetSchemaPageRectangle(int32_t pageNumber);
    void ToggleFormatLock();

    void PrintSetup();
    void PrintDatabaseSchema();
    void PrintPreviewDatabaseSchema();

    // The right-click Straighten Lines and Reset End Points flags.
    void ConfigureRightClickForegnKeyFunctionality(bool& straighten, bool& reset);

    bool SchemaGoto();

    // ---- Connector commands, rubber band, drags, repair (*ConnectorCommands.cpp,
    // *RubberBand.cpp, *Dragging.cpp, *ConnectorDrag.cpp, *Repair.cpp) -------
    // Modifier state of a mouse press: Shift 1, Ctrl 2, Alt 4, added together.
    static constexpr int32_t ShiftMask = 1;
    static constexpr int32_t CtrlMask = 2;
    static constexpr int32_t AltMask = 4;

    // Connector commands.
    bool StraightenSelectedForeignKeyLines();
    bool StraightenSelectedTableForeignKeyLines();
    bool StraightenAllForeignKeyLines();
    bool ResetSelectedForeignKeyEndPoints();
    bool ResetSelectedTableForeignKeyEndPoints();
    bool ResetAllForeignKeyEndPoints();

    // Z-order commands over the selection.
    void SendSelectedObjectsToBack();
    void BringSelectedObjectsToFront();

    // The rubber band.
    void BeginFrameSelect(int32_t shiftState);
    bool FrameSelect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void EndFrameSelect(bool keep);

    // Dragging the selection.
    udtRectangle InitializeObjectDrag();
    udtPoint DragSelectedObjects(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, float zoom,
                                 bool dragForeignKeyLines);
    void TerminateObjectDrag();

    bool PerformForeignKeyLineHitTest(int32_t x, int32_t y, bool record, QString& name, int32_t& lineType);
    int32_t GetForeignKeyLineByCoordinates(int32_t x, int32_t y, int32_t& lineIndex);
    bool PerformForeignKeyEndPointHitTest(int32_t x, int32_t y, bool record, QString& name);
    // The table, else view, else comment hit last alone selected; no redraw.
    void SelectLastHitObjectOnly();

    // Connector drags of the end point or segment hit last.
    udtForeignKeyLine GetSelectedForeignKeyLine();
    udtRectangle GetSelectedEndPointTableRectangle();
    bool CanIDragEntireSelectedForeignKey(int32_t shiftState, int32_t& foreignKeyIndex);
    udtRectangle GetClipEntireSelectedForeignKeyRectangle(int32_t x, int32_t y, int32_t shiftState,
                                                          int32_t& mousePointer);
    void DragSelectedForeignKey(int32_t shiftState, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
    // Apply the drag to the key; the document's drag state ends always.
    bool CommitForeignKeyEndPointDrag();
    bool CommitForeignKeyLineDrag();
    bool EditSelectedEndPointForeignKey();
    bool EditSelectedLinesForeignKey();

    // Every value that places a key's connector, to tell whether it changed.
    static std::vector<int32_t> ConnectorGeometry(const CForeignKey& key);

private:
    // The steps of the areas that work on the collections themselves, each
    // declared in its area's internal header.
    friend struct DocumentAdding;
    friend struct DocumentArrangeOrder;
    friend struct DocumentPageSetup;
    friend struct DocumentClustering;
    friend struct DocumentGoto;
    friend struct DocumentDragging;
    friend struct DocumentSelection;
    friend struct DocumentPrefixes;
    friend struct DocumentPaste;
    friend struct DocumentSQL;
    friend struct DocumentClipboard;
    friend struct DocumentProperties;
    friend struct DocumentPropagation;
    friend struct DocumentRepair;
    friend struct DocumentDeleting;
    friend struct DocumentColumnChanges;
    friend struct DocumentSnapshot;
    friend struct DocumentLoading;
    friend struct DocumentFileSections;
    friend struct DocumentLayout;
    friend struct DocumentKeys;
    friend struct DocumentReferenceCounts;
    friend struct DocumentLookups;
    template <typename T>
    friend struct SelectionOfKind;

    // A document for TakeSnapshot to fill: what CDatabaseSchema() gives less
    // the defaults the copy replaces.
    struct SnapshotCopy {};
    explicit CDatabaseSchema(SnapshotCopy);
    bool CheckColumnPosition(int32_t tableIndex, int32_t columnIndex, CTable*& table) const;

    // ---- Data members ----
    // The look-ups and the counter they are built at; the working state
    // (CDatabaseSchemaState.h), made with the document.
    mutable std::unique_ptr<CDatabaseSchemaLookups> m_lookups;
    mutable uint64_t m_lngChangeCounter = 1;
    std::unique_ptr<CDatabaseSchemaState> m_state;

    // Convention, name index, permission templates, window, object IDs.
    std::unique_ptr<CNamingConvention> m_clsNamingConvention;
    std::unique_ptr<CDatabaseSchemaNameLookup> m_clsNameLookup;
    std::unique_ptr<CDatabaseSchemaPermissions> m_clsDatabaseSchemaPermissions;
    IDatabaseSchemaWindow* m_frmTarget = nullptr;
    int32_t m_lngNewSchemaObjectIndex = 0;

    // Properties (the page setup is the record's) and the printer.
    ::udtDatabaseSchemaProperties m_udtDatabaseSchemaProperties;
    ::udtPageSetup& m_udtPageSetup = m_udtDatabaseSchemaProperties.udtPageSetup;
    std::unique_ptr<IPrinterDialog> m_clsPrinterDialog;

    // The collections with their selections, last hits and stacking.
    CSchemaObjectList<CTable> m_clsTables;
    std::vector<int32_t> m_lngSelectedTableIDs;
    int32_t m_lngLastHitTableID = 0;
    std::vector<int32_t> m_lngSelectedCommentIDs;
    int32_t m_lngLastHitViewID = 0;
    int32_t m_lngLastHitCommentID = 0;
    CSchemaObjectList<CIndex> m_clsIndexes;
    CSchemaObjectList<CView> m_clsViews;
    std::vector<int32_t> m_lngSelectedViewIDs;
    std::vector<int32_t> m_lngViewZOrderIndexes;
    CSchemaObjectList<CStoredProcedure> m_clsStoredProcedures;
    CSchemaObjectList<CFunction> m_clsFunctions;
    CSchemaObjectList<CForeignKey> m_clsForeignKeys;
    CSchemaObjectList<CUniqueConstraint> m_clsUniqueConstraints;
    CSchemaObjectList<CTrigger> m_clsTriggers;
    CSchemaObjectList<CCheckConstraint> m_clsCheckConstraints;
    CSchemaObjectList<CRule> m_clsRules;
    CSchemaObjectList<CType> m_clsTypes;
    CSchemaObjectList<CComment> m_clsComments;

    // Document state beside the properties record (CDatabaseSchemaProperties.cpp).
    int32_t m_enuGenerateTo = GenerateToDatabase;
    QString m_strGenerateToFilePath;
    QString m_strGenerateToFileFilename;
    bool m_blnDropAllDatabaseObjects = false;
    bool m_blnLockSchemaFormatting = false;
    int32_t m_lngGotoObjectID = 0;
    int32_t m_enuGotoObjectType = 0;
    // The file as it stood when this document last read or wrote it. Memory
    // only: never written, never copied.
    struct FileStamp {
        QString strPath;
        udtFileStamp udtStamp;
    };
    FileStamp m_udtFileStamp;
    void NoteFileStamp(const QString& path);
    // 6 to write, 7 to save under another name, 2 to save nothing.
    int32_t AskWhenChangedElsewhere(const QString& path) const;
    bool m_blnDirty = false;
    bool m_blnCopy = false;
    bool m_blnUnattendedSave = false;   // SaveDatabaseSchemaToFile(true) is under way
    bool m_blnProcessingColumnReferences = false;
    bool m_blnLoadingSchema = false;
    bool m_blnDeletingObjects = false;
    bool m_blnProcessingUniqueConstraintColumnChange = false;
};
