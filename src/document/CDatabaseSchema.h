#pragma once
// The schema document: its naming convention and options, the one counter
// every object takes its ID from, the changed flag, the page setup that gives
// the canvas size, the name index, the table and index collections with the
// table selection, the change propagation that keeps indexes in step with
// their tables, data type names, and snapshot copies for undo and rollback.
//
// The implementation is split by area: CDatabaseSchema.cpp (core),
// CDatabaseSchemaChanged.cpp (changed flag), CDatabaseSchemaPageSetup.cpp (page setup geometry and the printer's
// margins), CDatabaseSchemaPrint.cpp (print header and footer),
// CDatabaseSchemaProperties.cpp (the properties record, defaults and
// clearing, generation target, script pages, appearances and options, the
// remembered login), CDatabaseSchemaPropertiesElement.cpp (the schema
// properties section of the document file), CDatabaseSchemaNames.cpp (name
// index), *Tables.cpp, *Selection.cpp (selecting tables, views and comments,
// backups, the rubber band's steps), *HitTests.cpp (hit tests, the last
// hit), *Views.cpp, *Indexes.cpp, *Keys.cpp,
// *UniqueConstraints.cpp (the unique-constraint collection, its container
// and its add, edit, manage and delete commands), *ForeignKeyCommands.cpp
// (adding, inserting, moving, editing, managing and drawing foreign keys),
// *Propagation.cpp (table renames, the regeneration of every name, the
// foreign-key end points of a table, clustering), *ColumnChanges.cpp (a
// column's new name, key membership, data type and order carried into keys,
// constraints, indexes and views), *ColumnDeletion.cpp (substituting or
// deleting a column's uses before it goes, the column pickers), *ReferenceCounts.cpp (column use counts and reference tests,
// the ordinals of the keys between two tables), *Prefixes.cpp (primary-key
// references prefixes),
// *DataTypes.cpp, *CodeObjects.cpp (triggers, stored procedures, functions),
// *StoredProcedures.cpp, *Functions.cpp, *Triggers.cpp (their add, insert,
// edit, delete, move and manage commands, over the pattern of
// *CodeObjectsInternal.h), *CheckConstraints.cpp, *Comments.cpp, *Rules.cpp,
// *Types.cpp (each with its commands),
// *NamingConvention.cpp (the naming convention embedded in the document
// file), *Snapshots.cpp, *Changed.cpp (the changed flag), *Clipboard.cpp
// (reading pasted objects from clipboard text; Copy, Cut, Paste),
// *ClipboardXML.cpp (the objects text of the selection), *Paste.cpp and
// *PasteKeys.cpp (merging a pasted document), *Editing.cpp (the dialogs
// that edit the document itself, the editor of any object by its kind code,
// the syntax check), *Window.cpp (what the document reads of its window, the
// repaint after a message box, the command refreshers), *File.cpp (the
// document file: load, Save, Save As and its sections), *PostLoad.cpp (the
// steps after a load), *Validation.cpp (view validation, column substitution
// in views), *Pickers.cpp (object lists for dialogs, the search window),
// *ViewRenames.cpp (view source names after table and view renames),
// *EndPointOverlap.cpp (foreign-key end points kept apart on a table),
// *ZOrder.cpp (stacking of tables, views and comments), *Drawing.cpp
// (painting the boxes), *Moves.cpp (moving boxes and pulling them back onto
// the pages) and *Goto.cpp (going to an object). The
// full redraw, pages and the formatting lock, the print and delete entry
// points, the command enabling and the go-to have their own block
// (*Drawing.cpp, *Pages.cpp, *PrintCommands.cpp, *Enabling.cpp, *Goto.cpp).
// The
// permission templates are their own class (CDatabaseSchemaPermissions*.cpp);
// the document holds one set. *Adding.cpp adds, inserts, edits and manages
// tables, views and comments; *Deleting.cpp deletes them, one or the
// selection, with what depends on them.
// *SQL.cpp, *SelectionSQL.cpp, *ObjectCopy.cpp, *ReverseEngineer.cpp and
// *Arrange.cpp: SQL text of objects, generation runs, copying one explorer
// object, reverse engineering and the diagram's arrangement (see their block).
// *ArrangeOrder.cpp and *Format.cpp: the arrangement order, alignment,
// centring and spacing (their block follows ArrangeDatabaseSchema).
// *ConnectorCommands.cpp, *RubberBand.cpp, *Dragging.cpp, *ConnectorDrag.cpp,
// *Repair.cpp: connector commands, rubber band, drags of the selection,
// connector drags, repair (see their block at the end).
//
// Every kind of object the document holds lives in one CSchemaObjectList;
// the kinds are listed once, in CDatabaseSchemaKinds.h, and that list drives
// clearing, snapshot copies and restores, the changed flag and the name index.

#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "CForeignKeyEndPoint.h"
#include "CSchemaObjectList.h"
#include "CUniqueConstraint.h"
#include "CVersion.h"
#include "IPrinterDialog.h"
#include "enuSchemaObjectType.h"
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

// Pages and printing of a document.
struct udtPageSetup {
    int32_t lngHeightInPages = 0;
    int32_t lngWidthInPages = 0;
    float sngPageHeight = 0.0f;
    float sngPageWidth = 0.0f;
    float sngMargin = 0.0f;
    bool blnShowPageNumbers = false;
    bool blnShowPageLines = false;
    bool blnPrintHeaderAndFooter = false;
    QString strPrintHeader;
    QString strPrintFooter;
    int32_t lngPageOrientation = 0;
};

// The largest margin a page of this size allows: half of (the smaller of its
// height and width less a tenth of an inch), never below 0.
float MaximumPageMargin(const udtPageSetup& setup);
// Holds the page size to 1..24 inches (a value that is not a number becomes
// 1), the margin to 0..MaximumPageMargin and the orientation to 1 portrait or
// 2 landscape (anything but 2 becomes 1). Pages down and across are held by
// the document's own setters.
void HoldPageSetupLimits(udtPageSetup& setup);

// ---- Document properties records (CDatabaseSchemaProperties.cpp) --------------

// The server that the document's SQL goes to. The password of a login is
// not part of it: the document remembers it apart (see
// StoreDatabaseLoginPassword), so no copy of this record ever holds one.
struct udtServerConnection {
    int32_t lngType = 0;                     // 1 SQL Server; 0 none chosen
    bool blnUseWindowsAuthentication = false;
    QString strServer;
    QString strName;                         // the database
    QString strLogin;
    bool blnLoginStored = false;             // a login succeeded while the document is open

    bool operator==(const udtServerConnection&) const = default;
};

// Where generated SQL goes.
enum enuGenerateToType : int32_t { GenerateToDatabase = 0, GenerateToFile = 1, GenerateToNotepad = 2 };

// The number of before-script and after-script pages; each page list holds
// element 0 (never used) and pages 1 to this.
constexpr int32_t ScriptPageCount = 10;

// The document's properties, copied whole wherever they are handed out or
// taken back (the version is a value of the copy's own).
struct udtDatabaseSchemaProperties {
    QString strPathAndFileName;               // never written to the file
    QString strName;
    QString strDescription;
    QString strAuthor;
    QDateTime dtmCreated;
    QDateTime dtmLastModified;
    CVersion strVersion;
    udtServerConnection udtDatabase;          // the target database
    ::udtPageSetup udtPageSetup;
    QStringList strBeforeScripts = QStringList(ScriptPageCount + 1);
    QStringList strAfterScripts = QStringList(ScriptPageCount + 1);
    udtObjectAppearance udtCommentAppearance;
    udtObjectAppearance udtSchemaForeignKeyAppearance;
    udtObjectAppearance udtSchemaTableAppearance;
    udtObjectAppearance udtSchemaViewAppearance;
    int32_t lngUndoRedoLimit = 0;
    bool blnDisplayApplicationWarnings = false;
    bool blnUseCustomNames = false;
    bool blnUsePrimaryKeyPrefix = false;
    bool blnAutoAddPrimaryKeyColumn = false;
    bool blnMakeIdentityColumn = false;
    bool blnAutoAddStringColumn = false;
    bool blnSchemaResetForeignKeysOnTableDrag = false;

    // Every field equal, the version by its text.
    bool operator==(const udtDatabaseSchemaProperties& other) const;
};

// The "zero date" of a cleared document: 30 December 1899, midnight.
QDateTime ZeroDate();

class CDatabaseSchema {
public:
    CDatabaseSchema();
    ~CDatabaseSchema();
    CDatabaseSchema(const CDatabaseSchema&) = delete;
    CDatabaseSchema& operator=(const CDatabaseSchema&) = delete;

    // ---- Core (CDatabaseSchema.cpp) ----------------------------------------
    void Clear(bool applyDefaults);
    void SetDatabaseSchemaDefaults();
    void ClearSchemaObjects();
    void ClearTables();
    void ClearIndexes();

    // ---- Change counter ----
    // A number that moves at every change of the document's objects: the
    // setters of the kinds raise it (an object reaches its document through
    // its parent pointer), and so do the document's own add, delete, rename
    // and restore operations. A look-up the document builds from its objects
    // notes the number it was built at and is built again once it has moved.
    uint64_t ChangeCounter() const { return m_lngChangeCounter; }
    void RaiseChangeCounter() const { ++m_lngChangeCounter; }
    // The same for a change of one index: the index look-ups, when they
    // were up to date, take that index again at their next read instead of
    // being built again (CDatabaseSchemaIndexes.cpp).
    void RaiseChangeCounter(const CIndex* changed) const;
    // The same for a key whose tables may have changed: the keys of each
    // table follow it (CDatabaseSchemaKeyTables.cpp).
    void RaiseChangeCounter(const CForeignKey* changed) const;
    // The same for a change of one object of another kind (its
    // enuSchemaObjectType code: a table or one of its columns, a view or one
    // of its columns, a comment, a check constraint, a rule, a stored
    // procedure, a function, a trigger): the index look-ups and the type names, built
    // only from indexes and types, stay up to date when they were.
    void RaiseChangeCounter(int32_t kind) const;

    // Adds one to the object ID counter and returns the new value (0 and a
    // log entry when the counter is at its maximum).
    int32_t lngNewSchemaObjectIndex();
    int32_t GetCurrentNewSchemaObjectIndex() const { return m_lngNewSchemaObjectIndex; }
    // Puts the counter at a value, as a snapshot restore puts back the
    // snapshot's: the next ID is one more.
    void SetCurrentNewSchemaObjectIndex(int32_t value) { m_lngNewSchemaObjectIndex = value; }
    // Lowers the counter by one: an add that kept no object gives its ID back.
    void ReleaseLastSchemaObjectIndex();
    // Gives back the ID of an object a load did not keep, when no ID was
    // taken after it: the objects kept are numbered as the next load of the
    // saved file numbers them.
    void ReleaseRefusedSchemaObjectIndex(int32_t objectID);

    CNamingConvention* clsNamingConvention() const { return m_clsNamingConvention.get(); }


    bool blnLoadingSchema() const { return m_blnLoadingSchema; }
    void setBlnLoadingSchema(bool value) { m_blnLoadingSchema = value; }
    bool blnDeletingObjects() const { return m_blnDeletingObjects; }
    void setBlnDeletingObjects(bool value) { m_blnDeletingObjects = value; }

    // Snapshot mark: true drops every display buffer and the window.
    bool blnCopy() const { return m_blnCopy; }
    void setBlnCopy(bool value);

    // The document window, or null (snapshots never have one). The caller
    // keeps ownership.
    IDatabaseSchemaWindow* frmTarget() const { return m_frmTarget; }
    void setFrmTarget(IDatabaseSchemaWindow* window) { m_frmTarget = window; }
    // The window's schema explorer; false while objects are being deleted or
    // without a window or explorer.
    bool GetTargetFormSchemaExplorer(ISchemaExplorer*& explorer) const;

    // Changed flag (CDatabaseSchemaChanged.cpp): the read also consults the
    // objects of every kind the list of kinds lets count (AnyChanged), the
    // naming convention and the permission templates, and keeps what it
    // found; writing false clears the flags of every object of every kind,
    // of the permission templates and of the naming convention.
    bool blnDirty();
    void setBlnDirty(bool value);
    bool AreAnyTablesDirty() const;
    bool AreAnyForeignKeysDirty() const;
    bool AreAnyUniqueConstraintsDirty() const;
    bool AreAnyIndexesDirty() const;

    void DeleteDisplayBuffer(bool freeForeignKeyGlyphs);
    // After a message box (CDatabaseSchemaWindow.cpp): while the main window
    // is enabled, its status bar and the document window (when enabled) are
    // repainted at once and the mouse pointers of both windows and of the
    // screen are applied again.
    void RefreshTarget();

    // ---- Page setup geometry (CDatabaseSchemaPageSetup.cpp) ----------------
    // The canvas is the grid of pages the page setup gives, each page less
    // its margin on every side, in pixels of the window's display. The margin
    // a page is laid out with is the page setup's own, raised to the
    // printer's non-printable margin (PrinterMetrics()) and held to
    // 0..MaximumPageMargin; GetPageSetupHeight/Width write it into the record
    // they are handed, and every caller here hands them a copy, so the
    // document's stored margin never changes.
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
    int32_t GetPageSetupHeight(udtPageSetup& setup, bool applyOrientation);
    int32_t GetPageSetupWidth(udtPageSetup& setup, bool applyOrientation);
    // The printer's mean non-printable margin of the top and bottom (left
    // and right) edges in inches; 0 without a printer. A printer that cannot
    // be read gives 0, and the document logs the first two such failures of
    // its life.
    float CalculatePrinterTopMargin();
    float CalculatePrinterLeftMargin();
    udtRectangle GetPageSetupRectangle(udtPageSetup& setup, bool applyBorderBuffer);
    udtRectangle GetSchemaRectangle(bool applyBorderBuffer);
    static uint8_t bytBorderBuffer() { return 14; }
    // The printer dialog the print commands keep with the document, or null.
    // The document owns it; Clear releases it, and snapshots never hold one.
    IPrinterDialog* clsPrinterDialog() const { return m_clsPrinterDialog.get(); }
    void setClsPrinterDialog(std::unique_ptr<IPrinterDialog> dialog);

    // ---- Print header and footer (CDatabaseSchemaPrint.cpp) ----------------
    // The header or footer of the page setup with its print hints replaced
    // for a page: <Filename>, <Version>, <PrintDate>, <PageNumber> and
    // <PageCount>, in any letter case; other text stays as typed and the
    // values go in as they are.
    QString GetHeaderForPrint(int32_t pageNumber);
    QString GetFooterForPrint(int32_t pageNumber);
    QString ParsePrintHints(int32_t pageNumber, const QString& printText);
    // The hints print the document's file path and version
    // (strPathAndFileName, strVersion: CDatabaseSchemaProperties.cpp).

    // ---- Name index (CDatabaseSchemaNames.cpp) ------------------------------
    void BuildNameLookup();
    bool IsDuplicateObjectName(const QString& name, int32_t objectID);
    bool AddToNameLookup(int32_t objectID, const QString& name, const QString& secondName);
    void DeleteNameLookupObject(int32_t objectID);
    CDatabaseSchemaNameLookup* NameLookup() const { return m_clsNameLookup.get(); }
    // What the name index knows of numbered names already taken, as one
    // object sees it (its own names are free to it): the memory a repair of
    // a root taken in the name index passes to
    // objectnames::RepairDuplicateRootName (CDatabaseSchemaNames.cpp).
    struct NumberedNameMemory {
        CDatabaseSchema* document = nullptr;
        int32_t objectID = 0;
        int32_t FirstNumberToTry(const QString& family) const;
        void NoteNumberTaken(const QString& family, int32_t number, const QString& fullName) const;
    };
    NumberedNameMemory NumberedNames(int32_t objectID) { return NumberedNameMemory{this, objectID}; }
    // An object reports its new name: the name index (except kinds 1, 2, 4,
    // 7, 9 and 14) and its explorer node follow; nothing while being edited.
    void SyncronizeObjectName(int32_t kind, int32_t objectID, const QString& name,
                              const QString& secondName, bool beingEdited);

    // ---- Tables (CDatabaseSchemaTables.cpp) --------------------------------
    int32_t lngTableCount() const { return m_clsTables.Count(); }
    const CSchemaObjectList<CTable>& Tables() const { return m_clsTables; }
    // The table at a 1-based position; null for 0, a logged failure outside.
    CTable* clsTable(int32_t index) const;
    int32_t GetTableIndexFromID(int32_t tableID) const;
    bool IsValidTableID(int32_t tableID, int32_t& tableIndex) const;
    bool IsValidTableID(int32_t tableID) const;
    CTable* GetTableFromName(const QString& name, bool compareFullNames,
                             int32_t excludeTableID) const;
    bool DoesTableHaveIdentityColumn(int32_t tableID, int32_t columnIndexToSkip) const;
    bool CanIAddAnotherTable(QString& message) const;
    static constexpr int32_t MaximumTableCount = 300;
    // Appends a table the caller made; returns its 1-based position.
    int32_t AppendTable(std::unique_ptr<CTable> table);
    // Removes and returns the table at a position (later tables move up).
    std::unique_ptr<CTable> RemoveTableAt(int32_t index);
    void GetNewTableInformation(QString& name, int32_t& tableID) const;
    void SetNewTableInformation(const QString& name, int32_t tableID);
    void LoadAllTables(const pugi::xml_node& container, const QString& statusText);
    void LoadTable(const pugi::xml_node& element, bool& stop);
    bool SaveAllTables(pugi::xml_node parent, QString indentation, const QString& statusText);

    // ---- Selection and hit tracking (CDatabaseSchemaSelection.cpp,
    //      CDatabaseSchemaHitTests.cpp) ------------------------------------------
    // One list of selected IDs per kind in the order of selection, kept in
    // step with each object's blnSelected; at most MaximumSelectedObjectCount
    // IDs in all. A hidden box is never selected one by one, by inverting,
    // restoring or framing; Select All selects it. Nothing here marks the
    // document changed. configureMenus refreshes the Cut, Copy, Paste and
    // Format commands; smartRedraw asks for the redraw of the changed boxes.
    void SetSelectedTable(int32_t tableID, bool select, bool deselectAllFirst,
                          bool configureMenus, bool smartRedraw);
    void SelectTable(int32_t tableID, bool smartRedraw);
    void DeselectTable(int32_t tableID, bool smartRedraw);
    bool IsTableSelected(int32_t tableID) const;
    int32_t lngSelectedTableCount() const { return int32_t(m_lngSelectedTableIDs.size()); }
    // The ID at a 1-based position of the selection; 0 outside 1 to count.
    int32_t lngSelectedTableID(int32_t position) const;
    // The selected table at a position; null outside, and null for an ID
    // that names no table any more (which then leaves the selection).
    CTable* clsSelectedTable(int32_t position);
    void DeselectAllTables(bool configureMenus);
    // Selects every table, hidden ones too, front to back until the limit.
    void SelectAllTables(bool configureMenus, bool deselectAllFirst);
    // One kind's share of the rubber band: every box the region meets, or
    // whose ID the backup holds, ends selected as far as the limit allows
    // (a box selected already stays so); the collection index of each box
    // whose selection changed is appended to changedIndexes once.
    void FrameSelectTables(const udtRegion& region, std::vector<int32_t>& changedIndexes, bool onlyDisplayed);
    // Deselects the selected boxes (the ID list stays) and gives the
    // collection indexes of those the window shows at least in part.
    void SmartDeselectAllTables(std::vector<int32_t>& changedIndexes);
    // The backup: a copy of the selection list, kept from the backup to the
    // clear. Clearing with restore selects the saved IDs again through the
    // select step (existence, display and the limit count again).
    void BackupSelectedTableIDs();
    void ClearSelectedTableIDBackup(bool restore);
    const std::vector<int32_t>& lngSelectedTableIDBackup() const { return m_lngSelectedTableIDBackup; }

    void SelectView(int32_t viewID, bool smartRedraw);
    void DeselectView(int32_t viewID, bool smartRedraw);
    CView* clsSelectedView(int32_t position);
    void SelectAllViews(bool configureMenus, bool deselectAllFirst);
    void FrameSelectViews(const udtRegion& region, std::vector<int32_t>& changedIndexes, bool onlyDisplayed);
    void SmartDeselectAllViews(std::vector<int32_t>& changedIndexes);
    void BackupSelectedViewIDs();
    void ClearSelectedViewIDBackup(bool restore);
    const std::vector<int32_t>& lngSelectedViewIDBackup() const { return m_lngSelectedViewIDBackup; }

    void SetSelectedComment(int32_t commentID, bool select, bool deselectAllFirst, bool configureMenus,
                            bool smartRedraw);
    void SelectComment(int32_t commentID, bool smartRedraw);
    void DeselectComment(int32_t commentID, bool smartRedraw);
    bool IsCommentSelected(int32_t commentID) const;
    int32_t lngSelectedCommentCount() const { return int32_t(m_lngSelectedCommentIDs.size()); }
    int32_t lngSelectedCommentID(int32_t position) const;
    CComment* clsSelectedComment(int32_t position);
    void DeselectAllComments(bool configureMenus);
    void SelectAllComments(bool configureMenus, bool deselectAllFirst);
    void FrameSelectComments(const udtRegion& region, std::vector<int32_t>& changedIndexes, bool onlyDisplayed);
    void SmartDeselectAllComments(std::vector<int32_t>& changedIndexes);
    void BackupSelectedCommentIDs();
    void ClearSelectedCommentIDBackup(bool restore);
    const std::vector<int32_t>& lngSelectedCommentIDBackup() const { return m_lngSelectedCommentIDBackup; }

    void DeselectAllObjects(bool clearLastHits, bool configureMenus, bool smartRedraw);
    void SmartDeselectAllObjects();
    // Comments, views, tables; then the menus.
    void SelectAllObjects();
    // Selects what was not selected and deselects what was, as far as
    // hidden boxes and the limit allow (comments, tables, views, each from
    // the first index up).
    void InvertSelection(bool configureMenus);
    int32_t lngSelectedObjectCount() const;
    // False at the limit, with the limit on the status bar.
    bool CanISelectAnotherObject() const;
    static constexpr int32_t MaximumSelectedObjectCount = 1200;
    // The union of the selected boxes' bounding rectangles (tables, views,
    // comments), with includeForeignKeys also of the dragging rectangles of
    // the selected tables' keys; the empty rectangle when nothing is selected.
    udtRectangle GetSelectedObjectsRectangle(bool includeForeignKeys);

    // ---- The last hit (CDatabaseSchemaHitTests.cpp) ----
    // IDs of the table, view and comment the last recording hit test found
    // (0: none), and the foreign-key end point and line segment hit last.
    struct udtSelectedForeignKeyEndPointRecord {
        int32_t lngForeignKeyID = 0;
        bool blnParentEndPoint = false;
        friend bool operator==(const udtSelectedForeignKeyEndPointRecord&,
                               const udtSelectedForeignKeyEndPointRecord&) = default;
    };
    struct udtSelectedForeignKeyLineRecord {
        int32_t lngForeignKeyID = 0;
        int32_t lngLineIndex = 0;
        friend bool operator==(const udtSelectedForeignKeyLineRecord&,
                               const udtSelectedForeignKeyLineRecord&) = default;
    };
    int32_t lngLastHitTableID() const { return m_lngLastHitTableID; }
    void setLngLastHitTableID(int32_t value) { m_lngLastHitTableID = value; }
    int32_t lngLastHitViewID() const { return m_lngLastHitViewID; }
    int32_t lngLastHitCommentID() const { return m_lngLastHitCommentID; }
    const udtSelectedForeignKeyEndPointRecord& udtSelectedForeignKeyEndPoint() const
    {
        return m_udtSelectedForeignKeyEndPoint;
    }
    void setUdtSelectedForeignKeyEndPoint(const udtSelectedForeignKeyEndPointRecord& value)
    {
        m_udtSelectedForeignKeyEndPoint = value;
    }
    const udtSelectedForeignKeyLineRecord& udtSelectedForeignKeyLine() const { return m_udtSelectedForeignKeyLine; }
    void setUdtSelectedForeignKeyLine(const udtSelectedForeignKeyLineRecord& value)
    {
        m_udtSelectedForeignKeyLine = value;
    }
    // Every last-hit ID 0; the end point keeps its end flag.
    void ClearAllLastHitFlags();
    // The hit tests look from the front of each stack (x, y in diagram
    // units). With record set they forget every earlier last hit and note
    // their own, or 0 on a miss. The table test empties its outputs first;
    // the view and comment tests change theirs only on a hit.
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
    // True when an index other than the one with indexID has a full name
    // alike to indexName (letter case ignored as IsSameText mode 1 does).
    bool IsDuplicateIndexName(const QString& indexName, int32_t indexID) const;
    // Appends an index the caller made; returns its 1-based position.
    int32_t AppendIndex(std::unique_ptr<CIndex> index);
    // Removes and returns the index at a position (later indexes move up).
    std::unique_ptr<CIndex> RemoveIndexAt(int32_t index);
    void GetNewIndexInformation(QString& name, int32_t& indexID) const;
    void SetNewIndexInformation(const QString& name, int32_t indexID);
    // Adds an index through its editor inside a whole-document snapshot:
    // OK within the non-clustered limit keeps it (the index added last, the
    // table recounts, an explorer node selected only while the table editor
    // is closed); a Cancel after editor changes or a limit refusal puts the
    // document back, a Cancel without changes removes the index and gives
    // its ID back. tableID: the table (or view) offered; 0 lets the editor
    // choose.
    bool AddIndex(int32_t tableID);
    // The manage dialog inside a snapshot kept only for result 1.
    bool ManageIndexes();
    // The table editor's index list: one row per index of the table in
    // collection order (name, "Clustered" or "NonClustered", the ID; the
    // tooltip name " - " type). With keepSelection the selected position and
    // the top row stay (the last row when the list got shorter); otherwise
    // the first row is selected.
    void InitializeListViewForLoadingTableIndexes(ITableIndexListTarget* target);
    void LoadTableIndexListItems(int32_t tableID, ITableIndexListTarget* target);
    void LoadTableIndexesIntoListView(int32_t tableID, ITableIndexListTarget* target, bool keepSelection);
    bool DeleteIndex(int32_t indexID, bool confirm);
    bool ConfirmDeleteIndex(bool confirm, const QString& name);
    int32_t GetNonClusteredIndexCount(int32_t parentObjectID, int32_t& position, bool& isTable);
    bool IsNonClusteredIndexCountAboveMaximum(int32_t parentObjectID, bool show,
                                              const QString& closingText);
    static constexpr int32_t MaximumNonClusteredIndexCount = 50;
    bool SubstituteTableColumnInAllIndexes(int32_t tableIndex, int32_t columnIndex,
                                           int32_t substituteColumnIndex);
    void LoadAllIndexes(const pugi::xml_node& container, const QString& statusText);
    // nonClusteredConstraints: the non-clustered unique constraints of each
    // table ID.
    void LoadIndex(const pugi::xml_node& element, const QHash<int32_t, int32_t>& nonClusteredConstraints);
    bool SaveAllIndexes(pugi::xml_node parent, QString indentation, const QString& statusText);

    // ---- Change propagation (CDatabaseSchemaPropagation.cpp) ---------------
    // A table's names changed: the name index, the explorer, its prefix and
    // those below it (with updateReferencesPrefix), the views' sources, its
    // connector end points and the names of everything named after it
    // (unique constraints, keys, indexes, views, triggers, check constraints).
    void ProcessTableNameChange(int32_t tableID, const QString& previousRootName,
                                bool updateReferencesPrefix);
    // Every name of the document built again, one kind after another with one
    // progress count (the table pass never forced).
    void UpdateAllReferenceNames(bool updatePrefixes, bool showStatus, bool force);
    void UpdateAllTableNames(int32_t& done, int32_t total, bool showStatus,
                             const QString& statusText, bool force);
    void UpdateAllUniqueConstraintNames(int32_t& done, int32_t total, bool showStatus,
                                        const QString& statusText, bool force);
    void UpdateAllForeignKeyNames(int32_t& done, int32_t total, bool showStatus,
                                  const QString& statusText, bool force);
    void UpdateAllTriggerNames(int32_t& done, int32_t total, bool showStatus,
                               const QString& statusText, bool force);
    void UpdateAllRuleNames(int32_t& done, int32_t total, bool showStatus, const QString& statusText);
    void UpdateAllIndexNames(int32_t& done, int32_t total, bool showStatus,
                             const QString& statusText, bool force);
    void UpdateAllCheckConstraintNames(int32_t& done, int32_t total, bool showStatus,
                                       const QString& statusText, bool force);
    void UpdateAllViewNames(int32_t& done, int32_t total, bool showStatus,
                            const QString& statusText, bool force);
    // Puts the connector end points of every key touching the table back
    // onto their tables' borders (a key to its own table once); nothing in a
    // snapshot copy.
    void RepairTableEndPointLocation(int32_t tableID);

    // Clustering: at most one clustered structure per table.
    bool IsTablesPrimaryKeyClustered(int32_t tableID, bool includeTable);
    bool IsReferecedByClusteredIndex(int32_t objectID, bool includeIndexes);
    bool AreReferencesClustered(int32_t objectID, bool includeTable, bool includeIndexes,
                                bool includeUniqueConstraints);
    bool ConfirmMakeTableIndexesNonClustered(int32_t tableID, const QString& tableName,
                                             bool ask, bool includeTable, bool includeIndexes,
                                             bool includeUniqueConstraints, bool& declined);
    bool MakeTableIndexesNonClustered(int32_t tableID, bool ask, bool includeTable,
                                      bool includeIndexes, bool includeUniqueConstraints,
                                      bool takeSnapshot);
    bool MakeTableIndexIndexesNonClustered(int32_t tableID, bool includeIndexes);

    // ---- Column changes (CDatabaseSchemaColumnChanges.cpp) and column
    // deletion (CDatabaseSchemaColumnDeletion.cpp) ---------------------------
    // Removes the view columns that use a column of a table or view.
    bool DeleteViewColumn(int32_t objectID, const QString& columnName);
    // Carries a view column's rename to the views built on the view and to
    // its indexes; true when the new name may be stored.
    bool ProcessViewColumnNameChange(int32_t viewID, const QString& oldName, const QString& newName);
    bool ProcessViewColumnNameChangeInViews(int32_t viewID, const QString& oldName, const QString& newName);
    bool ProcessViewColumnNameChangeInIndexes(int32_t viewID, const QString& oldName, const QString& newName);
    // A column edit or move carried to what uses the column: name, primary-key
    // membership, data type, order, in that order. Nested calls answer True
    // at once. The before-image is always released (the caller's pointer ends
    // empty), except when a nested call returns at once; with takeSnapshot a
    // refusal puts the document and the table back as before the edit.
    bool ProcessChangedTableColumnReferences(int32_t tableID, int32_t columnIndex,
                                             std::unique_ptr<CTable>& beforeImage,
                                             bool takeSnapshot);
    bool blnProcessingColumnReferences() const { return m_blnProcessingColumnReferences; }
    bool ProcessTableColumnNameChange(int32_t tableID, int32_t columnIndex);
    bool ProcessTableColumnNameChangeInForeignKeys(int32_t tableID, int32_t columnIndex);
    bool ProcessTableColumnNameChangeInUniqueConstraints(int32_t tableID, int32_t columnIndex);
    bool ProcessTableColumnNameChangeInIndexes(int32_t tableID, int32_t columnIndex);
    bool ProcessTableColumnNameChangeInViews(int32_t tableID, int32_t columnIndex);
    bool ProcessPrimaryKeyColumnChange(int32_t tableID, int32_t columnIndex);
    bool ProcessColumnChangeFromPrimaryKey(int32_t tableID, int32_t columnIndex);
    bool IsTablePrimaryKeyReferencedByForeignKeyParentTable(int32_t tableID);
    bool DeleteTablePrimaryKeyColumnFromForeignKeys(int32_t tableID, int32_t columnIndex);
    bool ProcessColumnChangeToPrimaryKey(int32_t tableIndex, int32_t columnIndex);
    bool ProcessTableColumnDataTypeChange(int32_t tableID, int32_t columnIndex);
    bool ProcessUniqueConstraintColumnDataTypeChange(int32_t tableID, int32_t columnIndex);
    bool ProcessForeignKeyColumnDataTypeChange(int32_t tableID, int32_t columnIndex);
    bool ProcessIndexColumnDataTypeChange(int32_t tableID, int32_t columnIndex);
    bool ProcessConstraintColumnReOrder(int32_t tableID);

    // Before a table column is deleted: true when nothing uses it any more;
    // false (Cancel, a refusal) leaves the document as it was.
    bool RemoveTableColumnReferencesBeforeDelete(int32_t tableID, int32_t columnIndex);
    // 1 Substitute, 2 Delete, 3 Cancel (also the close box and any failure).
    int32_t SubstituteDeleteCancel();
    bool SubstituteAllTableColumnReferences(int32_t tableIndex, int32_t columnIndex);
    bool SubstituteTableColumnInAllForeignKeys(int32_t tableIndex, int32_t columnIndex,
                                               int32_t substituteColumnIndex);
    bool SubstituteTableColumnInAllUniqueConstraints(int32_t tableIndex, int32_t columnIndex,
                                                     int32_t substituteColumnIndex);
    bool DeleteAllTableColumnReferences(int32_t tableIndex, int32_t columnIndex);
    bool ConfirmDeleteAllTableColumnReferences(int32_t tableIndex, int32_t columnIndex);
    bool DeleteForeignKeyColumn(int32_t tableID, const QString& columnName, bool parentOnly);
    bool DeleteUniqueConstraintColumn(int32_t tableID, const QString& columnName);
    bool DeleteIndexColumn(int32_t objectID, const QString& columnName);
    // The uses of a view column in the view's indexes, then in the views
    // built on it; no question.
    bool DeleteAllViewColumnReferences(int32_t viewID, int32_t columnIndex);
    bool SubstitutePrimaryKeyColumn(int32_t tableIndex, int32_t columnIndex);
    bool GetSubstituteTableColumn(int32_t tableIndex, int32_t columnIndex,
                                  int32_t& substituteColumnIndex);
    // A column picked from the table or view with the ID (Cancel, or an ID of
    // neither: False); leaveOut (1-based, element 0 unused) is left out of
    // the list while the picker's show-referenced box, enabled or not as
    // asked, is unticked.
    bool GetColumn(int32_t objectID, const std::vector<int32_t>& leaveOut, bool showReferencedEnabled,
                   int32_t& columnIndex);

    // ---- Column use (CDatabaseSchemaReferenceCounts.cpp) ----------------------
    // How many foreign keys, unique constraints, indexes and view columns use
    // a column, always counted from the collections (names ignore case). A
    // key counts once; a key from a table to itself counts a column used on
    // either side. On a failure a count gives what it had counted so far.
    int32_t GetColumnReferenceCount(int32_t tableID, const QString& columnName);
    int32_t GetColumnForeignKeyReferenceCount(int32_t tableID, const QString& columnName);
    int32_t GetColumnUniqueConstraintReferenceCount(int32_t tableID, const QString& columnName);
    int32_t GetColumnIndexReferenceCount(int32_t tableID, const QString& columnName);
    int32_t GetColumnViewReferenceCount(int32_t objectID, const QString& columnName);
    // GetColumnReferenceCount of every column name of a table at once, by
    // SameTextKey of the name (names nothing uses are missing).
    QHash<QString, int32_t> GetColumnReferenceCounts(int32_t tableID) const;
    // The same by column position of a table whose column names all differ:
    // counts[p] for the column at p (counts[0] unused), each name matched as
    // IsColumnInTable matches it. users: what ResetAllTableColumnReferenceCounts
    // gathered for every table at once; null to look through the collections.
    void CountColumnReferencesByPosition(const CTable& table, const ColumnUsersByTable* users,
                                         std::vector<int32_t>& counts) const;
    void ResetAllTableColumnReferenceCounts();
    // Numbers the keys from the child to the parent table 1 to n in
    // collection order, keeping their changed flags; a single key keeps its
    // ordinal.
    void ResetForeignKeyReferenceCounts(int32_t childTableID, int32_t parentTableID);
    // True when a child column of the key (by position) is a primary-key
    // column of the table (by position).
    bool IsForeignKeyPartOfPrimaryKey(int32_t foreignKeyIndex, int32_t tableIndex);
    bool IsTableReferencedByForeignKey(int32_t tableID, bool parentSide, bool childSide);
    // The reference tests; the two composite ones try keys, unique
    // constraints, indexes and views in that order.
    bool IsTableColumnReferenced(int32_t tableIndex, int32_t columnIndex);
    bool IsTableColumnReferencedByForeignKey(int32_t tableIndex, int32_t columnIndex);
    bool IsColumnReferencedByUniqueConstraint(int32_t tableID, const QString& columnName);
    bool IsColumnReferencedByIndex(int32_t objectID, const QString& columnName);
    bool IsColumnReferencedByView(int32_t objectID, const QString& columnName);
    bool IsTableColumnReferencedByParentTableInForeignKey(int32_t tableIndex, int32_t columnIndex);
    bool IsTableColumnReferencedByChildTableInForeignKey(int32_t tableIndex, int32_t columnIndex);
    bool IsTableColumnOnlyColumnReferenced(int32_t tableIndex, int32_t columnIndex);
    bool IsTableColumnOnlyColumnInForeignKey(int32_t tableID, const QString& columnName);
    bool IsColumnOnlyColumnInUniqueConstraint(int32_t tableID, const QString& columnName);
    // The index test.
    bool IsColumnOnlyColumnInReference(int32_t objectID, const QString& columnName);
    // A view whose view columns hold no sub-column at all refers to no
    // column and does not count.
    bool IsColumnOnlyColumnReferncedInView(int32_t objectID, const QString& columnName);

    // ---- References prefixes (CDatabaseSchemaPrefixes.cpp) ------------------
    // A table with blnUsePrimaryKeyReferencesPrefix carries, before its root
    // name, the root names of the parents of its first five identifying keys
    // (keys whose child columns take part in its primary key) in creation
    // order, run together and cut to their last 64 characters. Keys that
    // close a loop of prefix-carrying tables are left out. Every update
    // computes each table once.
    struct udtReferencesPrefixForeignKey {
        int32_t lngForeignKeyID = 0;
        int32_t lngChildTableID = 0;
        int32_t lngParentTableID = 0;
    };
    using ReferencesPrefixForeignKeys = std::vector<udtReferencesPrefixForeignKey>;
    static constexpr int32_t MaximumReferencesPrefixLength = 64;
    static constexpr int32_t MaximumReferencesPrefixParents = 5;
    // With topLevel the work lists are made here and emptied at the end;
    // nested calls use them.
    void UpdateTableReferencesPrefix(int32_t tableID, bool topLevel);
    void UpdateChildTableReferencesPrefix(int32_t tableID);
    QString BuildTableReferencesPrefix(int32_t tableIndex, const ReferencesPrefixForeignKeys& workList);
    void UpdateAllTableReferencesPrefix(bool showStatus, const QString& statusText);
    // Every key, in creation order, that does not close a loop.
    void GetForeignKeysForReferencesPrefixUpdate(ReferencesPrefixForeignKeys& workList);
    // True when the target table is reached from the start table going from
    // child to parent along keys whose child tables carry a prefix.
    bool FindCircularForeignKeyReference(const ReferencesPrefixForeignKeys& candidates, int32_t startTableID,
                                         int32_t targetTableID, bool reset);

    // ---- Data type names (CDatabaseSchemaDataTypes.cpp) --------------------
    bool IsValidDatatype(QString& dataType);
    // True when checkPhysical and the name is a storage type, or when a type
    // with another ID bears the name (letter case ignored).
    bool IsDuplicateTypeName(const QString& name, int32_t typeID, bool checkPhysical);
    // A type's name gives its storage type; any other name comes back as is.
    QString GetDataTypePhysicalStorageType(const QString& dataType);
    // A type was renamed: every column and naming-convention data-type item
    // whose data type is the old name (letter case ignored) takes the new
    // one, as one unit: when a column's propagation refuses, the document is
    // put back as before and the answer is false. An empty old name renames
    // nothing.
    bool ProcessTypeNameChange(const QString& oldName, const QString& newName);

    // ---- Foreign keys and unique constraints (CDatabaseSchemaKeys.cpp) -----
    // Both collections are 1-based in creation order.
    int32_t lngForeignKeyCount() const { return m_clsForeignKeys.Count(); }
    const CSchemaObjectList<CForeignKey>& ForeignKeys() const { return m_clsForeignKeys; }
    // The key at a 1-based position; null for 0, a logged failure outside.
    CForeignKey* clsForeignKey(int32_t index) const;
    int32_t GetForeignKeyIndexFromID(int32_t foreignKeyID) const;
    bool IsValidForeignKeyID(int32_t foreignKeyID, int32_t& index) const;
    // Appends a key the caller made; returns its 1-based position.
    int32_t AppendForeignKey(std::unique_ptr<CForeignKey> key);
    // Removes and returns the key at a position (later keys move up).
    std::unique_ptr<CForeignKey> RemoveForeignKeyAt(int32_t index);
    int32_t GetTableForeignKeyReferenceCount(int32_t childTableID, int32_t parentTableID,
                                             int32_t foreignKeyID) const;
    // ---- Keys of each table (CDatabaseSchemaKeyTables.cpp) ----
    // The keys whose parent or child table is the table, in collection
    // order.
    std::vector<CForeignKey*> ForeignKeysOfTable(int32_t tableID) const;
    bool DeleteForeignKey(int32_t foreignKeyID, bool& confirm, bool takeSnapshot,
                          bool updatePrefix);
    bool ConfirmDeleteForeignKey(bool confirm, const QString& name);
    // Breaks the view joins between the two tables once no foreign key joins
    // them in either direction. False only after a failure.
    bool RemoveForeignKeyViewReferences(int32_t parentTableID, int32_t childTableID);

    bool ProcessNewUniqueConstraintColumnReferences(int32_t uniqueConstraintID, int32_t columnIndex);
    bool ProcessDeletedUniqueConstraintColumn(int32_t uniqueConstraintID, int32_t columnIndex);
    bool DeleteUniqueConstraintColumnReferencesAndDelete(int32_t constraintIndex, int32_t columnIndex);
    bool SubstituteUniqueConstraintColumnReferencesAndDelete(int32_t constraintIndex, int32_t columnIndex);
    bool SubstituteUniqueConstraintColumnReferences(int32_t constraintIndex, int32_t columnIndex);
    // nameFiled: the caller has just filed the constraint's present name in
    // the name index (AddToNameLookup answered true), so it is not filed again.
    void ProcessUniqueConstraintNameChange(CUniqueConstraint* constraint, const QString& oldRootName,
                                           bool nameFiled = false);
    bool GetSubstituteTableColumnByDataType(const QString& columnName, const QString& dataType,
                                            int32_t tableIndex, int32_t& columnIndex);
    bool blnProcessingUniqueConstraintColumnChange() const { return m_blnProcessingUniqueConstraintColumnChange; }
    // Snapshot copies of the keys (deep, same IDs).
    void CopyForeignKeys(const CDatabaseSchema& source);
    void ClearForeignKeys();
    // Puts the keys back from a snapshot, refilling the objects at the
    // positions both hold in place.
    void RestoreForeignKeys(const CDatabaseSchema& snapshot);

    // The containers of both kinds in the document file. A table takes part
    // in at most MaximumTableForeignKeyCount foreign keys (a key to its own
    // table counts once); a loaded key over that limit, or a loaded unique
    // constraint over the non-clustered index limit, is dropped with a
    // logged message. With validateViews the view joins no foreign key
    // supports are dropped once the keys are read.
    static constexpr int32_t MaximumTableForeignKeyCount = 50;
    int32_t GetTableForeignKeyCount(int32_t tableID) const;
    bool IsTableForeignKeyCountAboveMaximum(int32_t tableID) const;
    // True, with the message filled, when the key's parent or child table is
    // over the limit (the key itself, already in the collection, counts).
    bool AreForeignKeyTablesAboveMaximumForeignKeyLimit(const CForeignKey& key, QString& message) const;
    void LoadAllForeignKeys(const pugi::xml_node& container, bool validateViews, const QString& statusText);
    void LoadForeignKey(const pugi::xml_node& element);
    bool SaveAllForeignKeys(pugi::xml_node parent, QString indentation, const QString& statusText);
    // Drops the joins of every view that no foreign key supports, with one
    // message listing them.
    void ValidateAllViewForeignKeyFollows();
    // The same check over the views given (the views a paste added), with
    // the same message.
    void ValidateViewForeignKeyFollows(const std::vector<CView*>& views);
    void ValidateViewForeignKeyFollows(CView& view, QString& report);

    // ---- Unique constraints (CDatabaseSchemaUniqueConstraints.cpp) ---------
    // Creation order, 1-based; the order of the file's container.
    int32_t lngUniqueConstraintCount() const { return m_clsUniqueConstraints.Count(); }
    const CSchemaObjectList<CUniqueConstraint>& UniqueConstraints() const { return m_clsUniqueConstraints; }
    // The constraint at a 1-based position; null for 0, a logged failure outside.
    CUniqueConstraint* clsUniqueConstraint(int32_t index) const;
    int32_t GetUniqueConstraintIndexFromID(int32_t uniqueConstraintID) const;
    bool IsValidUniqueConstraintID(int32_t uniqueConstraintID, int32_t& index) const;
    int32_t AppendUniqueConstraint(std::unique_ptr<CUniqueConstraint> constraint);
    std::unique_ptr<CUniqueConstraint> RemoveUniqueConstraintAt(int32_t index);
    CUniqueConstraint* GetUniqueConstraintFromName(const QString& name, bool compareFullNames,
                                                   int32_t excludeID) const;
    bool DoesTableHaveAUniqueColumn(int32_t tableID, int32_t& index) const;
    // The full name and ID of the constraint AddUniqueConstraint added last.
    void GetNewUniqueConstraintInformation(QString& name, int32_t& uniqueConstraintID) const;
    // Non-clustered unique constraints of a table (part of the table's count).
    int32_t GetNonClusteredUniqueConstraintCount(int32_t tableID) const;
    // ---- Constraints of each table (CDatabaseSchemaKeyTables.cpp) ----
    // The constraints on the table, in collection order.
    std::vector<CUniqueConstraint*> UniqueConstraintsOfTable(int32_t tableID) const;
    bool IsTableReferencedByClusteredUniqueConstraint(int32_t tableID, bool includeUniqueConstraints);
    bool MakeTableUniqueConstraintIndexesNonClustered(int32_t tableID, bool includeUniqueConstraints);
    // Adds a constraint through its editor (tableID 0 or less: none chosen
    // yet). Cancel, or a constraint over the table's non-clustered limit
    // ("Action Canceled."), puts the whole document back, the ID included.
    bool AddUniqueConstraint(int32_t tableID);
    // Edits one constraint inside a whole-document snapshot put back unless
    // OK; on OK the name holds the constraint's full name.
    bool EditUniqueConstraint(int32_t uniqueConstraintID, QString& name);
    // The manage dialog on the live document: its changes stay only when it
    // answers 1 (OK after a change).
    bool ManageUniqueConstraints();
    // Deletes a constraint with the foreign keys that reference it. confirm
    // asks one Yes/No question (No the default) that says whether keys go
    // with it; on return it is false only after No. With takeSnapshot the
    // document is put back when a key cannot be deleted.
    bool DeleteUniqueConstraint(int32_t uniqueConstraintID, bool& confirm, bool takeSnapshot);
    bool ConfirmDeleteUniqueConstraint(bool confirm, int32_t uniqueConstraintID, const QString& name);
    // Deletes every key holding the constraint's ID, each with its own
    // snapshot and the flag as given; true when none is left.
    bool DeleteForeignKeysUsingUniqueConstraint(int32_t uniqueConstraintID, bool confirm);
    // True when a key holds the constraint's ID; with includeUnresolved also
    // when a key not yet resolved (ID 0) names its root name.
    bool IsUniqueConstraintReferencedByForeignKey(int32_t uniqueConstraintID, bool includeUnresolved) const;
    // Every constraint of the table, without questions or snapshots.
    bool DeleteUniqueConstraintByParentObjectID(int32_t tableID);
    // Snapshot copies (deep, same IDs); the restore refills the objects at
    // the positions both hold in place.
    void CopyUniqueConstraints(const CDatabaseSchema& source);
    void ClearUniqueConstraints();
    void RestoreUniqueConstraints(const CDatabaseSchema& snapshot);
    // The UniqueConstraints container of the document file; a loaded
    // constraint over the non-clustered index limit is dropped with a logged
    // message.
    void LoadAllUniqueConstraints(const pugi::xml_node& container, const QString& statusText);
    void LoadUniqueConstraint(const pugi::xml_node& element);
    bool SaveAllUniqueConstraints(pugi::xml_node parent, QString indentation, const QString& statusText);

private:
    QString m_strNewUniqueConstraintName;
    int32_t m_lngNewUniqueConstraintID = 0;

public:
    // ---- Foreign-key commands (CDatabaseSchemaForeignKeyCommands.cpp;
    //      EditForeignKey, declared with the editors, is there too) ----------
    // The key added last by AddForeignKey or AddForeignKeySilently (empty
    // and 0 after the collection is cleared).
    void GetNewForeignKeyInformation(QString& name, int32_t& foreignKeyID) const;
    // A key through its editor, inside a whole-document snapshot: a Cancel,
    // or a key the per-table limit refuses (shown in the error box), puts the
    // document back as before, the child columns the editor added and the ID
    // included. OK within the limit updates the child's references prefix
    // and both tables' column counts, pulls the boxes back onto the pages
    // and registers the key's name.
    bool AddForeignKey(int32_t childTableID, int32_t parentTableID, bool childLock);
    // AddForeignKey, then the new key moved next to the key with the
    // reference ID (before it, or after it with after; below 1: it stays
    // last); with gotoKey the new key is gone to. The Cut, Copy, Paste and
    // Format commands are refreshed in every case.
    bool InsertForeignKeyByCreationOrder(int32_t referenceID, bool after, int32_t childTableID,
                                         int32_t parentTableID, bool gotoKey, bool childLock);
    // Moves the key at one slot to another, the keys between shifting one
    // slot toward where it came from; then the moved key's child prefix, the
    // ordinals between its two tables, the explorer and the changed flag. A
    // slot outside 1 to the count changes nothing and answers false.
    bool MoveForeignKeyCreationOrder(int32_t fromIndex, int32_t toIndex);
    // The manager of foreign keys over the live document; everything done in
    // it is kept only when it ends with OK after a change.
    bool ManageForeignKeys();
    // Paints the connectors of the keys any part of which shows in the
    // window, in creation order (none without a window). The glyph flag
    // empties the connector drawer's glyph cache first.
    void DrawForeignKeys(bool freeGlyphCache);

private:
    QString m_strNewForeignKeyName;
    int32_t m_lngNewForeignKeyID = 0;

public:

    // ---- Views (CDatabaseSchemaViews.cpp) -----------------------------------
    // Creation order, 1-based.
    int32_t lngViewCount() const { return m_clsViews.Count(); }
    const CSchemaObjectList<CView>& Views() const { return m_clsViews; }
    // The view at a 1-based position; null for 0, a logged failure outside.
    CView* clsView(int32_t index) const;
    int32_t GetViewIndexFromID(int32_t viewID) const;
    bool IsValidViewID(int32_t viewID, int32_t& viewIndex) const;
    bool IsValidViewID(int32_t viewID) const;
    // Appends a view the caller made; returns its 1-based position.
    int32_t AppendView(std::unique_ptr<CView> view);
    // Removes and returns the view at a position (later views move up).
    std::unique_ptr<CView> RemoveViewAt(int32_t index);
    CView* GetViewFromName(const QString& name, bool compareFullNames, int32_t excludeViewID) const;
    // Whether a view other than the excluded one has the root name (letter
    // case ignored). The document file names a view by its root alone, so a
    // root two views carry reads back as the first of them.
    bool IsViewRootNameTaken(const QString& rootName, int32_t excludeViewID) const;
    // Whether the reader reads the view, itself or through the views its
    // sources resolve to. A source that would close such a ring is never
    // resolved: each view of a ring would take its name from the next.
    bool ViewReadsView(int32_t readerViewID, int32_t viewID) const;
    bool IsValidTableViewName(int32_t objectID, const QString& rootName, const QString& builtName);
    void ClearViews();
    void CopyViews(const CDatabaseSchema& source);
    // Puts the views back from a snapshot, refilling the view objects at the
    // positions both hold in place (keeping their boxes when they would be
    // drawn alike and keepBoxes allows).
    void RestoreViews(const CDatabaseSchema& snapshot, bool keepBoxes);
    bool AreAnyViewsDirty() const;
    // Selection of views, beside the tables'.
    void SetSelectedView(int32_t viewID, bool select, bool deselectAllFirst, bool configureMenus,
                         bool smartRedraw);
    bool IsViewSelected(int32_t viewID) const;
    int32_t lngSelectedViewCount() const { return int32_t(m_lngSelectedViewIDs.size()); }
    int32_t lngSelectedViewID(int32_t position) const;
    void DeselectAllViews(bool configureMenus);
    // True when a foreign key joins the two tables, either way round.
    bool AreTablesReferencedByForeignKey(int32_t tableIDA, int32_t tableIDB) const;
    // Before a view column is deleted: removes its uses by other views and
    // by indexes; true when the column may go.
    bool RemoveViewColumnReferencesBeforeDelete(int32_t viewID, int32_t columnIndex, bool confirm);
    bool ConfirmDeleteViewFromObject(int32_t viewID, const QString& alias, bool deleteChildren);
    bool ConfirmDeleteViewColumn(int32_t viewID, int32_t columnIndex);

    // The Views container: at most MaximumViewCount views; each view writes
    // its place in the stack and the stack is rebuilt from them on reading.
    static constexpr int32_t MaximumViewCount = 300;
    bool CanIAddAnotherView(QString& message) const;
    void LoadAllViews(const pugi::xml_node& container, const QString& statusText);
    // With validate, every view is validated once the container is read
    // (ValidateAllViews, CDatabaseSchemaValidation.cpp), before the stack is
    // rebuilt.
    void LoadAllViews(const pugi::xml_node& container, bool validate, const QString& statusText);
    void LoadView(const pugi::xml_node& element, std::vector<int32_t>& zOrders, bool& stop);
    bool SaveAllViews(pugi::xml_node parent, QString indentation, const QString& statusText);

    // ---- Code objects (CDatabaseSchemaCodeObjects.cpp) ----------------------
    // Triggers: creation order, 1-based.
    int32_t lngTriggerCount() const { return m_clsTriggers.Count(); }
    const CSchemaObjectList<CTrigger>& Triggers() const { return m_clsTriggers; }
    // The trigger at a 1-based position; null for 0, a logged failure outside.
    CTrigger* clsTrigger(int32_t index) const;
    int32_t GetTriggerIndexFromID(int32_t triggerID) const;
    bool IsValidTriggerID(int32_t triggerID, int32_t& triggerIndex) const;
    bool IsValidTriggerID(int32_t triggerID) const;
    // Appends a trigger the caller made; returns its 1-based position.
    int32_t AppendTrigger(std::unique_ptr<CTrigger> trigger);
    // Removes and returns the trigger at a position (later triggers move up).
    std::unique_ptr<CTrigger> RemoveTriggerAt(int32_t index);
    void ClearTriggers();
    void CopyTriggers(const CDatabaseSchema& source);
    // Puts the triggers back from a snapshot, refilling the trigger objects
    // at the positions both hold in place.
    void RestoreTriggers(const CDatabaseSchema& snapshot);
    bool AreAnyTriggersDirty() const;
    // 1 plus the number of triggers on the table or view (a trigger already
    // in the collection counts itself).
    int32_t GetTriggerReferenceCount(int32_t parentObjectID) const;
    // Which actions the INSTEAD OF triggers of the parent, other than the
    // asking one, take; true when any.
    bool FindInsteadOfTriggers(int32_t parentObjectID, int32_t triggerID, bool& insert, bool& update,
                               bool& remove) const;
    // True when a foreign key with this child table cascades updates (deletes).
    bool DoesChildTableHaveForeignKeyWithUpdateCascade(int32_t tableID) const;
    bool DoesChildTableHaveForeignKeyWithDeleteCascade(int32_t tableID) const;
    // Numbers the triggers of every table and view 1, 2, 3 in collection
    // order (every other trigger 1), keeping their changed flags.
    void ResetTriggerReferences();

    // Stored procedures: creation order, 1-based.
    int32_t lngStoredProcedureCount() const { return m_clsStoredProcedures.Count(); }
    const CSchemaObjectList<CStoredProcedure>& StoredProcedures() const { return m_clsStoredProcedures; }
    // The procedure at a 1-based position; null for 0, a logged failure outside.
    CStoredProcedure* clsStoredProcedure(int32_t index) const;
    int32_t GetStoredProcedureIndexFromID(int32_t storedProcedureID) const;
    bool IsValidStoredProcedureID(int32_t storedProcedureID, int32_t& storedProcedureIndex) const;
    bool IsValidStoredProcedureID(int32_t storedProcedureID) const;
    // Appends a procedure the caller made; returns its 1-based position.
    int32_t AppendStoredProcedure(std::unique_ptr<CStoredProcedure> storedProcedure);
    // Removes and returns the procedure at a position (later ones move up).
    std::unique_ptr<CStoredProcedure> RemoveStoredProcedureAt(int32_t index);
    void ClearStoredProcedures();
    void CopyStoredProcedures(const CDatabaseSchema& source);
    // Puts the procedures back from a snapshot, refilling the objects at the
    // positions both hold in place.
    void RestoreStoredProcedures(const CDatabaseSchema& snapshot);
    bool AreAnyStoredProceduresDirty() const;

    // Functions: the same.
    int32_t lngFunctionCount() const { return m_clsFunctions.Count(); }
    const CSchemaObjectList<CFunction>& Functions() const { return m_clsFunctions; }
    CFunction* clsFunction(int32_t index) const;
    int32_t GetFunctionIndexFromID(int32_t functionID) const;
    bool IsValidFunctionID(int32_t functionID, int32_t& functionIndex) const;
    bool IsValidFunctionID(int32_t functionID) const;
    int32_t AppendFunction(std::unique_ptr<CFunction> function);
    std::unique_ptr<CFunction> RemoveFunctionAt(int32_t index);
    void ClearFunctions();
    void CopyFunctions(const CDatabaseSchema& source);
    void RestoreFunctions(const CDatabaseSchema& snapshot);
    bool AreAnyFunctionsDirty() const;

    // The code objects' containers in the document file: at most 300 of each
    // kind; a loaded object beyond that is refused with a logged message and
    // the rest of its container is not read.
    static constexpr int32_t MaximumTriggerCount = 300;
    bool CanIAddAnotherTrigger(QString& message) const;
    void LoadAllTriggers(const pugi::xml_node& container, const QString& statusText);
    void LoadTrigger(const pugi::xml_node& element, bool& stop);
    bool SaveAllTriggers(pugi::xml_node parent, QString indentation, const QString& statusText);
    static constexpr int32_t MaximumStoredProcedureCount = 300;
    bool CanIAddAnotherStoredProcedure(QString& message) const;
    void LoadAllStoredProcedures(const pugi::xml_node& container, const QString& statusText);
    void LoadStoredProcedure(const pugi::xml_node& element, bool& stop);
    bool SaveAllStoredProcedures(pugi::xml_node parent, QString indentation, const QString& statusText);
    static constexpr int32_t MaximumFunctionCount = 300;
    bool CanIAddAnotherFunction(QString& message) const;
    void LoadAllFunctions(const pugi::xml_node& container, const QString& statusText);
    void LoadFunction(const pugi::xml_node& element, bool& stop);
    bool SaveAllFunctions(pugi::xml_node parent, QString indentation, const QString& statusText);

    // ---- Check constraints (CDatabaseSchemaCheckConstraints.cpp) and comments
    //      (CDatabaseSchemaComments.cpp) ----------------------------------------
    // Check constraints: creation order, 1-based; in the name index and the
    // changed flag. Restores refill the objects in place.
    int32_t lngCheckConstraintCount() const { return m_clsCheckConstraints.Count(); }
    const CSchemaObjectList<CCheckConstraint>& CheckConstraints() const { return m_clsCheckConstraints; }
    // The constraint at a 1-based position; null for 0, a logged failure outside.
    CCheckConstraint* clsCheckConstraint(int32_t index) const;
    int32_t GetCheckConstraintIndexFromID(int32_t checkConstraintID) const;
    bool IsValidCheckConstraintID(int32_t checkConstraintID, int32_t& position) const;
    bool IsValidCheckConstraintID(int32_t checkConstraintID) const;
    int32_t AppendCheckConstraint(std::unique_ptr<CCheckConstraint> object);
    std::unique_ptr<CCheckConstraint> RemoveCheckConstraintAt(int32_t index);
    void ClearCheckConstraints();
    void CopyCheckConstraints(const CDatabaseSchema& source);
    void RestoreCheckConstraints(const CDatabaseSchema& snapshot);
    bool AreAnyCheckConstraintsDirty() const;
    // 1 plus the number of check constraints on the table (a constraint
    // already in the collection counts itself).
    int32_t GetCheckConstraintReferenceCount(int32_t tableID) const;
    // Numbers the check constraints of every table 1, 2, 3 in collection
    // order (every other constraint 1), keeping their changed flags.
    void ResetCheckConstraintReferences();
    // The container: each item read with a fresh ID, kept and entered in the
    // name index when its reader accepts it, cleared otherwise.
    // At most MaximumCheckConstraintCount are read; the first refused item
    // is reported once and ends the container.
    void LoadAllCheckConstraints(const pugi::xml_node& container, const QString& statusText);
    void LoadCheckConstraint(const pugi::xml_node& element, bool& stop);
    // The commands (the collection pattern of CDatabaseSchemaCodeObjectsInternal.h).
    // An add runs the editor on a new constraint that stands last; OK keeps
    // it (its table recounts, is drawn anew and repairs its connector ends;
    // the node is selected only while the table editor is closed), Cancel
    // gives the ID back. An edit works on a backup copy put back on Cancel,
    // after which the ordinals are renumbered (the editor may have changed
    // the table). Moves and inserts are in the creation order and renumber.
    // The manage dialog runs inside a snapshot kept only for result 1.
    static constexpr int32_t MaximumCheckConstraintCount = 300;
    bool CanIAddAnotherCheckConstraint(QString& message) const;
    bool ManageCheckConstraints();
    bool AddCheckConstraint(int32_t tableID);
    void GetNewCheckConstraintInformation(QString& name, int32_t& checkConstraintID) const;
    bool EditCheckConstraint(int32_t checkConstraintID, QString& name);
    bool InsertCheckConstraintByCreationOrder(int32_t referenceID, bool after, int32_t tableID);
    bool MoveCheckConstraintCreationOrder(int32_t fromIndex, int32_t toIndex);
    // The first constraint with the full name (or root name) in any letter
    // case whose ID is not excludedID; null, reported outside loading, when
    // none.
    CCheckConstraint* GetCheckConstraintFromName(const QString& name, bool fullName, int32_t excludedID) const;
    bool SaveAllCheckConstraints(pugi::xml_node parent, QString indentation, const QString& statusText);

    // Comments: 1-based, the order is the z-order; in the changed flag, not
    // in the name index. Restores refill the objects in place.
    int32_t lngCommentCount() const { return m_clsComments.Count(); }
    const CSchemaObjectList<CComment>& Comments() const { return m_clsComments; }
    CComment* clsComment(int32_t index) const;
    int32_t GetCommentIndexFromID(int32_t commentID) const;
    bool IsValidCommentID(int32_t commentID, int32_t& position) const;
    bool IsValidCommentID(int32_t commentID) const;
    int32_t AppendComment(std::unique_ptr<CComment> object);
    std::unique_ptr<CComment> RemoveCommentAt(int32_t index);
    void ClearComments();
    void CopyComments(const CDatabaseSchema& source);
    // keepBoxes: a comment left as it was keeps its rendered box.
    void RestoreComments(const CDatabaseSchema& snapshot, bool keepBoxes = false);
    bool AreAnyCommentsDirty() const;
    // The container: each item read with a fresh ID and appended once its
    // element is read; at MaximumCommentCount the rest is refused (stop).
    void LoadAllComments(const pugi::xml_node& container, const QString& statusText);
    void LoadComment(const pugi::xml_node& element, bool& stop);
    bool SaveAllComments(pugi::xml_node parent, QString indentation, const QString& statusText);

    // ---- Collections of tables, views and comments: name tests, limits, the
    //      object added last and the copied selections (CDatabaseSchemaTables.cpp,
    //      CDatabaseSchemaViews.cpp, CDatabaseSchemaComments.cpp) -------------
    // True when a table other than tableID has that root name (letter case
    // ignored); nothing is logged.
    bool IsDuplicateTableRootName(const QString& rootName, int32_t tableID) const;
    static constexpr int32_t MaximumCommentCount = 600;
    bool CanIAddAnotherComment(QString& message) const;
    // The view and the comment added last (the table's: GetNewTableInformation).
    void GetNewViewInformation(QString& name, int32_t& viewID) const;
    void SetNewViewInformation(const QString& name, int32_t viewID);
    void GetNewCommentInformation(QString& title, QString& text, int32_t& commentID) const;
    void SetNewCommentInformation(const QString& title, const QString& text, int32_t commentID);
    // Copies (and restores) take the source's last-hit ID and its selection
    // of the kind in its order; a selected ID this document does not hold is
    // dropped.
    void CopySelectedViews(const CDatabaseSchema& source);
    void CopySelectedComments(const CDatabaseSchema& source);

private:
    // The name lookup behind GetTableFromName and IsDuplicateTableRootName
    // (silent; catchUp lets pending events run every 25 tables asked).
    CTable* FindTableByName(const QString& name, bool compareFullNames, int32_t excludeTableID, bool catchUp) const;
    QString m_strNewViewName;
    int32_t m_lngNewViewID = 0;
    QString m_strNewCommentName;
    QString m_strNewCommentText;
    int32_t m_lngNewCommentID = 0;

public:

    // ---- Rules (CDatabaseSchemaRules.cpp) and user-defined types
    //      (CDatabaseSchemaTypes.cpp) ------------------------------------------
    // Creation order, 1-based. Every change of a rule or type marks the
    // document changed (their flags count in blnDirty); restores refill the
    // objects in place. Rules are in the name index, types are not. Loading
    // keeps an element's object when its reader takes it (a refused one's ID
    // stays used); at 300 of a kind the rest of its container is refused.
    int32_t lngRuleCount() const { return m_clsRules.Count(); }
    const CSchemaObjectList<CRule>& Rules() const { return m_clsRules; }
    CRule* clsRule(int32_t index) const;
    int32_t GetRuleIndexFromID(int32_t ruleID) const;
    bool IsValidRuleID(int32_t ruleID, int32_t& position) const;
    bool IsValidRuleID(int32_t ruleID) const;
    int32_t AppendRule(std::unique_ptr<CRule> object);
    std::unique_ptr<CRule> RemoveRuleAt(int32_t index);
    // The first rule in collection order with the name (letter case
    // ignored) and another ID; null, and outside loading a logged "Rule Not
    // Found", when there is none.
    CRule* GetRuleFromName(const QString& name, int32_t ruleIDToIgnore) const;
    void ClearRules();
    void CopyRules(const CDatabaseSchema& source);
    void RestoreRules(const CDatabaseSchema& snapshot);
    bool AreAnyRulesDirty() const;
    void LoadAllRules(const pugi::xml_node& container, const QString& statusText);
    // At the capacity, stop is set after the logged refusal.
    void LoadRule(const pugi::xml_node& element, bool& stop);
    bool SaveAllRules(pugi::xml_node parent, QString indentation, const QString& statusText);

    int32_t lngTypeCount() const { return m_clsTypes.Count(); }
    const CSchemaObjectList<CType>& Types() const { return m_clsTypes; }
    CType* clsType(int32_t index) const;
    int32_t GetTypeIndexFromID(int32_t typeID) const;
    bool IsValidTypeID(int32_t typeID, int32_t& position) const;
    bool IsValidTypeID(int32_t typeID) const;
    int32_t AppendType(std::unique_ptr<CType> object);
    std::unique_ptr<CType> RemoveTypeAt(int32_t index);
    // The first type in collection order with the name, letter case
    // ignored; null, and outside loading a logged "Type Name Not Found",
    // when there is none.
    CType* GetTypeFromName(const QString& name) const;
    void ClearTypes();
    void CopyTypes(const CDatabaseSchema& source);
    void RestoreTypes(const CDatabaseSchema& snapshot);
    bool AreAnyTypesDirty() const;
    void LoadAllTypes(const pugi::xml_node& container, const QString& statusText);
    void LoadType(const pugi::xml_node& element, bool& stop);
    bool SaveAllTypes(pugi::xml_node parent, QString indentation, const QString& statusText);

    // ---- Commands of the code-object collections (CDatabaseSchemaStoredProcedures.cpp,
    //      *Functions.cpp, *Triggers.cpp, *Rules.cpp, *Types.cpp, over the one
    //      pattern of CDatabaseSchemaCodeObjectsInternal.h) and the data type
    //      list of the column editor (*DataTypes.cpp) ---------------------------
    // An add runs the object's editor with the object already last in its
    // collection; Cancel, or a fault while the editor is open, takes it out
    // and gives its ID back. A delete asks exactly when confirm is true. A
    // manage dialog works on the live document inside a snapshot put back
    // unless it answers 1 (OK after a change). Inserts and moves are in the
    // creation order (rules and types have none); a move answers false for
    // a position outside 1 to the count.
    struct udtNewObjectInformation {   // the object added last through its editor
        QString strName;
        int32_t lngID = 0;
    };
    bool ManageStoredProcedures();
    bool InsertStoredProcedureByCreationOrder(int32_t referenceID, bool after, int32_t tableID);
    // tableID: offered to the editor's wizard; an ID of no table becomes 0.
    bool AddStoredProcedure(int32_t& tableID);
    void GetNewStoredProcedureInformation(QString& name, int32_t& storedProcedureID) const;
    bool DeleteStoredProcedure(int32_t storedProcedureID, bool confirm);
    bool ConfirmDeleteStoredProcedure(bool confirm, const QString& name);
    bool MoveStoredProcedureCreationOrder(int32_t fromIndex, int32_t toIndex);

    bool ManageFunctions();
    bool InsertFunctionByCreationOrder(int32_t referenceID, bool after);
    bool AddFunction();
    void GetNewFunctionInformation(QString& name, int32_t& functionID) const;
    bool DeleteFunction(int32_t functionID, bool confirm);
    bool ConfirmDeleteFunction(bool confirm, const QString& name);
    bool MoveFunctionCreationOrder(int32_t fromIndex, int32_t toIndex);

    // Triggers keep their numbers per table or view: a deletion lowers the
    // numbers of the parent's later triggers, a move renumbers them all and
    // reloads the explorer; changed flags stay as they were.
    bool ManageTriggers();
    bool InsertTriggerByCreationOrder(int32_t referenceID, bool after, int32_t parentObjectID);
    bool AddTrigger(int32_t parentObjectID);
    void GetNewTriggerInformation(QString& name, int32_t& triggerID) const;
    bool DeleteTrigger(int32_t triggerID, bool confirm);
    bool ConfirmDeleteTrigger(bool confirm, const QString& name);
    bool MoveTriggerCreationOrder(int32_t fromIndex, int32_t toIndex);

    // A rule's deletion first unbinds it from every type, inside a snapshot
    // put back when that fails.
    static constexpr int32_t MaximumRuleCount = 300;
    bool CanIAddAnotherRule(QString& message) const;
    bool ManageRules();
    bool AddRule();
    void GetNewRuleInformation(QString& name, int32_t& ruleID) const;
    bool DeleteRule(int32_t ruleID, bool confirm);
    bool ConfirmDeleteRule(bool confirm, const QString& name);
    bool DeleteRuleFromTypes(int32_t ruleID);

    // A type that columns use is deleted only after "Delete or Convert Column
    // References": Yes deletes those columns (and every table that loses its
    // last column), No converts them, the foreign-key pairs and the unique
    // constraints to the storage type, Cancel keeps the type; a refusal or
    // failure puts the document back from a snapshot.
    bool ManageTypes();
    bool AddType();
    void GetNewTypeInformation(QString& name, int32_t& typeID) const;
    bool DeleteType(int32_t typeID, bool confirm);
    bool ConfirmDeleteType(bool confirm, const QString& name);
    bool IsDataTypeReferencedByTableColumn(const QString& dataType) const;
    bool RemoveTypeReferencesBeforeDelete(CType* type);
    bool DeleteTableColumnsByType(const QString& typeName);
    bool ConvertTypeReferencesToPhysicalStorageType(CType* type);
    bool ConvertTableColumnsToPhysicalStorageType(CType* type);
    bool ConvertForeignKeyColumnsToPhysicalStorageType(CType* type);

    // The column editor's data type list: the convention's data types, then
    // every type as "<name> - User Type" (item data its ID, selected when its
    // name is the data type and nothing is selected yet), in one freeze.
    void LoadComboBoxWithDataTypes(IDataTypeListTarget* target, const QString& dataType, const QString& prefix);

private:
    udtNewObjectInformation m_udtNewStoredProcedure;
    udtNewObjectInformation m_udtNewFunction;
    udtNewObjectInformation m_udtNewTrigger;
    udtNewObjectInformation m_udtNewRule;
    udtNewObjectInformation m_udtNewType;
    udtNewObjectInformation m_udtNewCheckConstraint;

public:

    // ---- Properties, generation target, script pages, appearances, options
    //      and the remembered login (CDatabaseSchemaProperties.cpp) ----------
    // A copy of the whole properties record (changing it changes nothing
    // here). It never holds a password.
    ::udtDatabaseSchemaProperties udtDatabaseSchemaProperties() const;
    // Pages 1 to 10 of the before-script and after-script pages empty.
    void ClearBeforeAfterScripts();

    QString strPathAndFileName() const { return m_udtDatabaseSchemaProperties.strPathAndFileName; }
    void setStrPathAndFileName(const QString& value) { m_udtDatabaseSchemaProperties.strPathAndFileName = value; }
    // Name and description: every write marks the document changed.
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

    // Where generated SQL goes, and the folder and file name of generated
    // scripts. Stored as given (the file holds them unchanged; nothing here
    // uses them as a path); a write that changes the value marks the
    // document changed (texts compared exactly).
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
    udtRectangle udtDragRectangle() const { return m_udtDragRectangle; }
    void setUdtDragRectangle(const udtRectangle& value) { m_udtDragRectangle = value; }
    int32_t lngPasteCount() const { return m_lngPasteCount; }
    void setLngPasteCount(int32_t value) { m_lngPasteCount = value; }

    // Script pages 1 to 10. Reading page 0 answers the empty text, a page
    // above 10 a logged failure and the empty text. Writing brings the page
    // number into 1..10 and, when the text differs exactly from the page,
    // stores it trimmed, reloads the explorer's "Scripts" folder and marks
    // the document changed.
    QString strBeforeScript(int32_t page) const;
    bool setStrBeforeScript(int32_t page, const QString& text);
    QString strAfterScript(int32_t page) const;
    bool setStrAfterScript(int32_t page, const QString& text);
    // Trims every page and closes the gaps, keeping the order; marks the
    // document changed.
    void CompactBeforeScripts();
    void CompactAfterScripts();
    // The non-empty pages, trimmed, one blank line between them; with
    // withGo each page is followed by a "GO" line. The pages stay as they are.
    QString GetAllBeforeScriptPages(bool withGo) const;
    QString GetAllAfterScriptPages(bool withGo) const;
    // True when no page holds a character (blanks count).
    bool AreBeforeScriptsEmpty() const;
    bool AreAfterScriptsEmpty() const;

    // Appearances (copies both ways), the undo limit (held to 0..50) and the
    // options. No write marks the document changed or draws anything.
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

    // The target database. Replacing it leaves the remembered password
    // alone: it is only ever offered for the target it was stored for.
    udtServerConnection GetDatabaseTarget() const { return m_udtDatabaseSchemaProperties.udtDatabase; }
    void SetDatabaseTarget(const udtServerConnection& value) { m_udtDatabaseSchemaProperties.udtDatabase = value; }
    // A login has just succeeded: the target takes its server, server type,
    // authentication and login (not the database), blnLoginStored becomes
    // true and the document is marked changed. Under Windows authentication
    // the login is emptied and no password is remembered; otherwise the
    // password is remembered for this server, database and login. The
    // password is never written anywhere and never copied into a snapshot.
    void StoreDatabaseLoginPassword(const udtServerConnection& login, const QString& password);
    // The remembered password, offered only while blnLoginStored is true and
    // the target uses server authentication with exactly the server,
    // database and login it was stored for; false otherwise (password empty).
    bool GetRememberedLoginPassword(QString& password) const;
    // Wipes the remembered password and sets blnLoginStored false.
    void ForgetDatabaseLoginPassword();

    // ---- The schema properties section of the document file
    //      (CDatabaseSchemaPropertiesElement.cpp) -----------------------------
    // Appends <DatabaseSchemaProperties> to the root; the last-modified time
    // becomes the clock's current time first, and the script pages are
    // compacted. False after a reported failure (the section is incomplete).
    bool SaveDatabaseSchemaProperties(pugi::xml_node parent, const QString& indentation);
    // Reads one <DatabaseSchemaProperties>. A value that cannot be converted
    // ends the section (what was read stays) and gives false; a bad script
    // container, page setup or appearance ends only that element.
    bool LoadDatabaseSchemaProperties(pugi::xml_node element);

    // ---- Snapshots (CDatabaseSchemaSnapshots.cpp) ---------------------------
    void CopyDatabaseSchema(CDatabaseSchema& source);
    void CopyDatabaseSchemaProperties(CDatabaseSchema& source);
    void CopyDatabaseSchemaObjects(CDatabaseSchema& source);
    void CopyTables(const CDatabaseSchema& source);
    void CopyIndexes(const CDatabaseSchema& source);
    void CopySelectedTables(const CDatabaseSchema& source);
    void RestoreTable(int32_t tableID, const CTable& table);
    void RestoreDatabaseSchema(CDatabaseSchema* snapshot, bool restore, bool clearSnapshot,
                               bool restoreTarget, bool showProgress);
    void RestoreDatabaseSchemaObjects(CDatabaseSchema& snapshot, bool showProgress);
    void RestoreDatabaseSchemaProperties(CDatabaseSchema& snapshot, bool restoreTarget);
    // Puts the tables back from a snapshot, keeping the table objects at the
    // positions both hold; with keepBoxes a table keeps its rendered box
    // while it would be drawn alike, otherwise it becomes a full copy.
    void RestoreTables(CDatabaseSchema& snapshot, bool keepBoxes = true);
    // True unless the appearance equals this document's table (view)
    // appearance field for field (views: all but blnDisplayOptional).
    bool AreTableDisplayPropertiesDifferent(const udtObjectAppearance& appearance) const;
    bool AreViewDisplayPropertiesDifferent(const udtObjectAppearance& appearance) const;
    // Puts the indexes back from a snapshot, keeping the index objects at
    // the positions both hold.
    void RestoreIndexes(const CDatabaseSchema& snapshot);
    // A new snapshot of this document, or null after a logged failure.
    std::unique_ptr<CDatabaseSchema> TakeSnapshot();

    // ---- Pasted objects from clipboard text (CDatabaseSchemaClipboard.cpp) ----
    // Reads the objects of a clipboard text into this fresh document, which
    // then holds them with IDs from its own counter, no file path, the
    // naming convention of the receiving document (the default one without)
    // and the copy mark. Only the first
    // DatabaseSchemaObjects section is read (containers matched ignoring
    // case); a document's properties, convention and permissions are passed
    // over. False when the text is not XML (nothing logged) or its root is
    // refused (logged); a limit or a refused object is logged and the read
    // goes on.
    bool LoadDatabaseSchemaFromClipboardText(const QString& text, const CDatabaseSchema* receiving = nullptr);
    void LoadPastedDatabaseSchemaObjects(const pugi::xml_node& element);
    // Types keep a bound rule as its name; foreign keys whose parent table
    // the text does not hold keep parent table ID 0 and the root names for
    // the merge. Neither enters the name index.
    void LoadAllPastedTypes(const pugi::xml_node& container);
    void LoadPastedType(const pugi::xml_node& element);
    void LoadAllPastedForeignKeys(const pugi::xml_node& container);
    void LoadPastedForeignKey(const pugi::xml_node& element);
    static constexpr int32_t MaximumTypeCount = 300;
    bool CanIAddAnotherType(QString& message) const;

    // ---- Clipboard exchange: Copy, Cut and Paste (CDatabaseSchemaClipboard.cpp),
    //      the objects text of the selection (CDatabaseSchemaClipboardXML.cpp),
    //      merging a pasted document (CDatabaseSchemaPaste.cpp; keys and
    //      constraints in CDatabaseSchemaPasteKeys.cpp) ------------------------
    // Copy puts the objects text of the selection on the system clipboard
    // (nothing when nothing is selected) and starts the paste offsets again;
    // Cut copies, then deletes without asking (nothing while the formatting
    // is locked). Paste reads the clipboard text into a fresh document and
    // merges it; every paste that gets as far as merging counts, and the
    // pasted boxes move 20 units right and down per count. A merge that fails
    // puts the document back as it was.
    void Copy();
    bool Cut();
    bool Paste();
    bool PasteDatabaseSchema(CDatabaseSchema& pasted);
    bool PasteDatabaseSchemaObjects(CDatabaseSchema& pasted);
    // Deletes the selection, or the object hit last when nothing is selected
    // (lastHitFirst: the object hit last first), inside a snapshot of its own
    // put back when nothing was deleted; confirm asks first. True when
    // something was deleted.
    bool Delete(bool lastHitFirst, bool confirm);
    // True when the clipboard holds plain text that is XML with this
    // program's document root (nothing is logged): Paste is then offered.
    static bool IsClipboardTextPastable();

    // The objects text: the selected tables, views and comments with the
    // rules and types of their columns, their check and unique constraints,
    // indexes, the keys they are the child of and the triggers of the tables
    // and views, written as the document file writes them; changed flags are
    // kept. Empty when nothing is selected.
    QString GetSelectedObjectsXMLForCopy();
    void SaveSelectedObjectsXML(pugi::xml_node objects, const QString& indentation);
    bool SaveSelectedRulesAndTypes(pugi::xml_node objects, const QString& indentation);
    bool SaveSelectedRules(pugi::xml_node objects, QString indentation, const std::vector<int32_t>& ruleIDs);
    bool SaveSelectedTypes(pugi::xml_node objects, QString indentation, const std::vector<int32_t>& typeIDs);
    bool SaveSelectedTables(pugi::xml_node objects, QString indentation);
    bool SaveSelectedViews(pugi::xml_node objects, QString indentation);
    bool SaveSelectedTableCheckConstraints(pugi::xml_node objects, QString indentation);
    bool SaveSelectedTableUniqueConstraints(pugi::xml_node objects, QString indentation);
    bool SaveSelectedTableIndexes(pugi::xml_node objects, QString indentation);
    bool SaveSelectedTableForeignKeys(pugi::xml_node objects, QString indentation);
    bool SaveSelectedTableAndViewTriggers(pugi::xml_node objects, QString indentation);
    bool SaveSelectedComments(pugi::xml_node objects, QString indentation);
    // The types the selected tables' columns use and the rules bound to
    // them, each once, in the order first met.
    void GetSelectedTablesRulesAndTypes(std::vector<int32_t>& ruleIDs, std::vector<int32_t>& typeIDs);
    void SaveTableRuleAndTypeIDs(const CType& type, std::vector<int32_t>& ruleIDs, std::vector<int32_t>& typeIDs);

    // The merge passes, called on the receiving document with the pasted
    // one, in the order rules, types, tables, check constraints, unique
    // constraints, foreign keys, functions, stored procedures, views,
    // indexes, triggers, comments. Each merged object takes a fresh ID; the
    // merge remembers the new ID of every pasted table, view, rule and
    // unique constraint, through which the objects that belong to them find
    // their copies. Types and rules the document already has are not added
    // again. False fails the paste.
    bool PasteDatabaseSchemaRules(CDatabaseSchema& pasted);
    bool PasteDatabaseSchemaTypes(CDatabaseSchema& pasted);
    bool PasteDatabaseSchemaTables(CDatabaseSchema& pasted);
    bool PasteDatabaseSchemaFunctions(CDatabaseSchema& pasted);
    bool PasteDatabaseSchemaStoredProcedures(CDatabaseSchema& pasted);
    bool PasteDatabaseSchemaViews(CDatabaseSchema& pasted);
    bool PasteDatabaseSchemaComments(CDatabaseSchema& pasted);
    bool PasteDatabaseSchemaCheckConstraints(CDatabaseSchema& pasted);
    bool PasteDatabaseSchemaUniqueConstraints(CDatabaseSchema& pasted);
    bool PasteDatabaseSchemaForeignKeys(CDatabaseSchema& pasted);
    bool PasteDatabaseSchemaIndexes(CDatabaseSchema& pasted);
    bool PasteDatabaseSchemaTriggers(CDatabaseSchema& pasted);
    // One object each; stop (limitReached) comes back true when the kind's
    // capacity refused it.
    bool PasteRule(const CRule* rule, bool& stop);
    bool PasteType(const CType* type, bool& stop);
    bool PasteTable(const CTable* table, bool& stop);
    bool PasteFunction(const CFunction* function, bool& stop);
    bool PasteStoredProcedure(const CStoredProcedure* storedProcedure, bool& stop);
    bool PasteView(const CView* view, bool& stop);
    bool PasteComment(const CComment* comment, bool& stop);
    bool PasteCheckConstraint(const CCheckConstraint* checkConstraint, bool& stop);
    bool PasteUniqueConstraint(const CUniqueConstraint* uniqueConstraint);
    bool PasteDatabaseSchemaForeignKey(CDatabaseSchema& pasted, int32_t index);
    bool PasteForeignKey(const CForeignKey* source, CForeignKey* key);
    // The parent table of a pasted key (its copy when it was pasted, else
    // the table of its root name) and the key it references: -1 the primary
    // key, a unique constraint's ID, 0 none (then no table).
    CTable* FindPasteForeignKeyParentTableAndConstraint(const CForeignKey* source, int32_t& constraintID);
    int32_t FindPasteForeignKeyPrimaryKey(const CForeignKey* source, const CTable* parent);
    int32_t FindPasteForeignKeyUniqueConstraint(const CForeignKey* source, const CTable* parent);
    bool PasteIndex(const CIndex* index);
    bool PasteTrigger(const CTrigger* trigger, bool& limitReached);
    // The fit checks take the last objects of a kind out of the pasted
    // document until the rest fits under the kind's limit.
    bool DeletePastedDatabaseSchemaTablesThatDoNotFit(CDatabaseSchema& pasted);
    bool DeletePastedDatabaseSchemaFunctionsThatDoNotFit(CDatabaseSchema& pasted);
    bool DeletePastedDatabaseSchemaStoredProceduresThatDoNotFit(CDatabaseSchema& pasted);
    bool DeletePastedDatabaseSchemaViewsThatDoNotFit(CDatabaseSchema& pasted);
    // Gives pasted tables whose root names this document's tables hold a
    // numbered name ("_1", "_2", ... within 128 characters), in the pasted
    // document, with its views following.
    void RepairPasteDatabaseSchemaTableNames(CDatabaseSchema& pasted);
    void RepairPasteDatabaseSchemaTableName(CDatabaseSchema& pasted, int32_t tableIndex);
    // The view stack (collection positions, back to front).
    void GetViewZOrderArray(std::vector<int32_t>& zOrder) const;
    // The new ID of a pasted table, view, rule or unique constraint during a
    // merge; 0 when it has none.
    int32_t GetPastedObjectNewID(int32_t pastedID) const;

private:
    QHash<int32_t, int32_t> m_lngPastedObjectNewIDs;

public:

    // ---- Embedded naming convention (CDatabaseSchemaNamingConvention.cpp) ----
    // The NamingConvention section of the document file. Reading it settles
    // the document's convention: the local ".xnc" file of the same name when
    // it holds the same (white space ignored), else the embedded copy with
    // an offer to save it, else the built-in default. File names from the
    // document go only through the convention's own checks; a refused name
    // counts as none and is logged. False only after a logged failure.
    bool LoadDatabaseSchemaNamingConvention(pugi::xml_node element);
    void LoadDatabaseSchemaNamingConvention_FilenamePresent(pugi::xml_node element);
    void LoadDatabaseSchemaNamingConvention_FilenameAbsent(pugi::xml_node element);
    void CompareAndSelectNamingConvention(const CNamingConvention& embedded, const CNamingConvention& local);
    // The built-in default convention; with ask, offers to save it.
    void LoadDefaultNamingConvention(bool ask);
    // Writes the banner and the element one tab deeper than the parent's
    // indentation, after saving the convention's own file (asking before a
    // different local file is overwritten; that file's outcome does not
    // stop the document's save). False when the element could not be written.
    bool SaveDatabaseSchemaNamingConvention(pugi::xml_node parent, const QString& indentation);
    bool SaveLocalNamingConventionFile();
    // A convention file was edited: when it is this document's (case
    // ignored), the convention reads it again and every name is rebuilt.
    void ReloadOpenNamingConvention(const QString& fileName);

    // ---- Permission templates (CDatabaseSchemaPermissions.cpp) ---------------
    // The document's own set, not a copy (null only after Clear(false)). A
    // new document's set is a copy of the application's (InitializePermissions);
    // Clear clears and drops it, the defaults make a fresh one.
    CDatabaseSchemaPermissions* clsDatabaseSchemaPermissions() const { return m_clsDatabaseSchemaPermissions.get(); }

    // ---- Editing the document (CDatabaseSchemaEditing.cpp) -------------------
    // Each opens its dialog through DocumentDialogs() under the dialog
    // protocol; a dialog that is not built ends as cancelled.
    //
    // The editor of any object by its kind code (enuSchemaObjectType) and ID:
    // the kind's Edit operation below (scripts and properties ignore the ID).
    // On an accepted change name receives the object's name after the edit
    // (not for comments, scripts and properties). An unknown code opens
    // nothing, shows and logs "Unknown Schema Object: " with the code and
    // gives false. currentCopy goes to EditTable.
    bool EditSchemaObject(int32_t objectID, int32_t kind, QString& name, CDatabaseSchema* currentCopy = nullptr);
    // The target database. OK replaces the target, forgets the remembered
    // login (also when nothing changed) and marks the document changed.
    bool EditTargetDatabase();
    // The properties dialog (add: for a document being created). OK stores
    // what it hands back (SaveEditedSchemaProperties) and marks the document
    // changed.
    bool EditSchemaProperties(bool add);
    // Takes an edited properties record: the target database and the
    // remembered login stay as they are; the page setup is held to its
    // limits, the undo limit to 0..50. A convention of another file name
    // (case counts) is taken over, every name is built again from it and the
    // name index rebuilt. A changed appearance or page setup drops the boxes'
    // images and lays the window out again.
    void SaveEditedSchemaProperties(const ::udtDatabaseSchemaProperties& properties,
                                    const CNamingConvention& convention, bool appearanceChanged,
                                    bool pageSetupChanged);
    // The script pages (before: opens on the before-script pages). OK after
    // a change takes both page sets back, closes their gaps, reloads the
    // explorer's "Scripts" folder and marks the document changed.
    bool EditBeforeAfterScripts(bool before);
    // The name, owner and permission managers change the document (its
    // permission templates) while open, inside a snapshot that is put back
    // unless the dialog ends with OK after a change; that OK marks the
    // document changed (names: the explorer is rebuilt too).
    bool ManageObjectNames();
    bool ManageObjectOwners();
    bool ManageObjectPermissions();
    // Checks SQL text on the target server (DatabaseSyntaxCheck()); when the
    // server reports no error, says so in an information box. False without
    // an installed check.
    bool ValidateSyntax(const QString& sql);

    // ---- SQL text and reverse engineering: object SQL for generation runs
    //      (CDatabaseSchemaSQL.cpp), the selection's and one object's SQL
    //      with Copy SQL and Copy Insert Statement (CDatabaseSchemaSelectionSQL.cpp),
    //      copying one explorer object (CDatabaseSchemaObjectCopy.cpp),
    //      reverse engineering (CDatabaseSchemaReverseEngineer.cpp) and the
    //      arrangement it ends with (CDatabaseSchemaArrange.cpp) -----------------
    // ID lists and statement lists are 1-based with element 0 unused
    // (NewLongArray, NewStringArray); the upper bound is the count. Each
    // statement is one object's text as its class builds it, without "GO"
    // or banner. Kind order wherever the eleven kinds travel together:
    // check constraints, foreign keys, functions, indexes, rules, stored
    // procedures, tables, triggers, types, unique constraints, views.
    //
    // One generation run through the installed generator (ISQLGenerator.h)
    // under the busy pointer; the drop-all choice goes in and comes back.
    // True when a script was produced; false on Cancel, a failure or when
    // no generator is installed (logged).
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
    // Empties the four GRANT lists and fills those whose flag is set from
    // the permission templates: per object in ID order, one statement per
    // template row of the kind.
    void GetPermissionSQL(bool functions, bool storedProcedures, bool tables, bool views,
                          const std::vector<int32_t>& functionIDs, const std::vector<int32_t>& storedProcedureIDs,
                          const std::vector<int32_t>& tableIDs, const std::vector<int32_t>& viewIDs,
                          QStringList& functionSQL, QStringList& storedProcedureSQL, QStringList& tableSQL,
                          QStringList& viewSQL);
    // One kind's pass: the output is replaced by the statements of the IDs
    // found, in ID order (a repeated ID repeats); status "Generating <Kind>
    // SQL" with " 0%", the running percentage and " 100%"; nothing shown
    // for an empty list. Tables share one name width and one data-type
    // width over the whole list.
    void GetCheckConstraintsSQL(const std::vector<int32_t>& ids, QStringList& statements);
    void GetForeignKeysSQL(const std::vector<int32_t>& ids, QStringList& statements);
    void GetFunctionsSQL(const std::vector<int32_t>& ids, QStringList& statements);
    void GetIndexesSQL(const std::vector<int32_t>& ids, QStringList& statements);
    void GetRulesSQL(const std::vector<int32_t>& ids, QStringList& statements);
    void GetStoredProceduresSQL(const std::vector<int32_t>& ids, QStringList& statements);
    void GetTablesSQL(const std::vector<int32_t>& ids, QStringList& statements);
    void GetTriggersSQL(const std::vector<int32_t>& ids, QStringList& statements);
    void GetTypesSQL(const std::vector<int32_t>& ids, QStringList& statements);
    void GetUniqueConstraintsSQL(const std::vector<int32_t>& ids, QStringList& statements);
    void GetViewsSQL(const std::vector<int32_t>& ids, QStringList& statements);
    // GRANTs appended to the output: every ID of the list, or one object.
    void GetFunctionsPermissionSQL(const std::vector<int32_t>& ids, QStringList& statements);
    void GetProceduresPermissionSQL(const std::vector<int32_t>& ids, QStringList& statements);
    void GetTablesPermissionSQL(const std::vector<int32_t>& ids, QStringList& statements);
    void GetViewsPermissionSQL(const std::vector<int32_t>& ids, QStringList& statements);
    void GetFunctionPermissionSQL(int32_t functionID, QStringList& statements);
    void GetProcedurePermissionSQL(int32_t storedProcedureID, QStringList& statements);
    void GetTablePermissionSQL(int32_t tableID, QStringList& statements);
    void GetViewPermissionSQL(int32_t viewID, QStringList& statements);
    // The dependants of a set of tables (of tables or views for triggers),
    // appended in the collection's order: keys between two listed tables,
    // the unique constraints, check constraints and indexes of listed
    // tables, the triggers on listed tables or views.
    void GetTableForeignKeySQL(const std::vector<int32_t>& tableIDs, QStringList& statements);
    void GetTableUniqueConstraintSQL(const std::vector<int32_t>& tableIDs, QStringList& statements);
    void GetTableCheckConstraintSQL(const std::vector<int32_t>& tableIDs, QStringList& statements);
    void GetTableIndexSQL(const std::vector<int32_t>& tableIDs, QStringList& statements);
    void GetTableViewTriggerSQL(const std::vector<int32_t>& objectIDs, QStringList& statements);
    // Whether the key at a 1-based position has its parent (child) table in
    // the list; both false for position 0 or an empty list. The Or of both.
    bool AreForeignKeyTablesInArray(int32_t foreignKeyIndex, const std::vector<int32_t>& tableIDs,
                                    bool& parentInArray, bool& childInArray) const;

    // The Copy SQL text of the selection: sections Rules, Types, Tables,
    // Check Constraints, Unique Constraints, Foreign Keys, Indexes, Views,
    // Triggers, each under its banner and only when it has statements, each
    // statement followed by CR LF "GO" CR LF CR LF; empty when nothing applies.
    QString GetSelectedObjectsSQL();
    void GetSelectedTableSQL(QStringList& tables, QStringList& foreignKeys, QStringList& uniqueConstraints,
                             QStringList& checkConstraints, QStringList& indexes, QStringList& rules,
                             QStringList& types);
    // The types the selected tables' columns use (first use, document table
    // order) and the rules bound to them, each once.
    void GetSelectedTableRuleAndTypeSQL(QStringList& rules, QStringList& types);
    void GetTableRuleAndTypeSQL(const CType& type, QStringList& rules, QStringList& types,
                                std::vector<int32_t>& emittedRuleIDs, std::vector<int32_t>& emittedTypeIDs);
    // One object's SQL by kind code (enuSchemaObjectType): 1 and 2 the after
    // and before script pages with "GO" lines, 4 nothing, an unknown code
    // nothing and a logged "Unknown Object Type: ". With the header flag
    // the kind's banner comes first. Empty for an ID of no such object.
    QString GetSchemaObjectSQL(int32_t kind, int32_t objectID, bool includeSectionHeader);
    QString GetCheckConstraintSQL(int32_t checkConstraintID, bool includeSectionHeader);
    QString GetForeignKeySQL(int32_t foreignKeyID, bool includeSectionHeader);
    QString GetFunctionSQL(int32_t functionID, bool includeSectionHeader);
    QString GetIndexSQL(int32_t indexID, bool includeSectionHeader);
    QString GetRuleSQL(int32_t ruleID, bool includeSectionHeader);
    QString GetStoredProcedureSQL(int32_t storedProcedureID, bool includeSectionHeader);
    // The table's own column widths.
    QString GetTableSQL(int32_t tableID, bool includeSectionHeader);
    QString GetTriggerSQL(int32_t triggerID, bool includeSectionHeader);
    QString GetTypeSQL(int32_t typeID, bool includeSectionHeader);
    QString GetUniqueConstraintSQL(int32_t uniqueConstraintID, bool includeSectionHeader);
    QString GetViewSQL(int32_t viewID, bool includeSectionHeader);
    // The INSERT templates of the selected tables in selection order, each
    // followed by two CR LF.
    QString GetSelectedTableInsertStatements();
    // The clipboard (CClipboard): each empties it first, puts the trimmed
    // text there when it is not empty and refreshes Cut, Copy and Paste.
    // Copy Insert Statement with a table ID above 0 copies that table's
    // template alone and leaves the selection as it was.
    void CopySQL();
    void CopyInsertStatement(int32_t tableID);

    // One explorer object on the clipboard as document XML (comments,
    // functions, indexes, rules, stored procedures, tables, types, views;
    // other kinds leave it empty), or as its SQL with its banner. Neither
    // changes a changed flag or the paste counter.
    void CopySchemaObjectToClipboard(int32_t kind, int32_t objectID);
    void CopySchemaObjectSQLToClipboard(int32_t kind, int32_t objectID);
    // The object's section under the objects element; true when written.
    bool AddSchemaObjectXMLNode(XMLDocument& document, pugi::xml_node objects, int32_t kind, int32_t objectID);
    bool AddCommentXMLNode(XMLDocument& document, pugi::xml_node objects, int32_t commentID);
    bool AddFunctionXMLNode(XMLDocument& document, pugi::xml_node objects, int32_t functionID);
    bool AddIndexXMLNode(XMLDocument& document, pugi::xml_node objects, int32_t indexID);
    bool AddRuleXMLNode(XMLDocument& document, pugi::xml_node objects, int32_t ruleID);
    bool AddStoredProcedureXMLNode(XMLDocument& document, pugi::xml_node objects, int32_t storedProcedureID);
    bool AddTableXMLNode(XMLDocument& document, pugi::xml_node objects, int32_t tableID);
    bool AddTypeXMLNode(XMLDocument& document, pugi::xml_node objects, int32_t typeID);
    bool AddViewXMLNode(XMLDocument& document, pugi::xml_node objects, int32_t viewID);

    // Reverse engineering into an empty document (check constraints, the
    // properties and the script pages do not count) through the installed
    // reader (IReverseEngineerReader.h), inside a snapshot put back when the
    // read fails; on success the diagram is arranged and the explorer
    // rebuilt. ReverseEngineerDatabase empties the document, runs the reader
    // and stacks the views in creation order.
    bool ReverseEngineer();
    bool ReverseEngineerDatabase();
    // Tables, views, foreign keys, indexes, unique constraints, triggers,
    // comments, stored procedures, functions, rules and types.
    int32_t GetTotalObjectCount() const;
    // The reader's callbacks, one per object read; true when the object was
    // added. Column lists are 1-based (element 0 unused). stop: set when
    // the kind's limit was met, so the reader skips the rest of its list.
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
    // Lays every box of the diagram out anew over the pages and rebuilds the
    // foreign-key lines (the layout: modDatabaseSchemaFormatUtilities).
    // snapshot: the document comes back when the arrangement fails;
    // showStatus: the status texts; showProgress: the elapsed-time panel and
    // the progress bar; prompt: ask for the space between boxes (75 without
    // asking). Refused (false, nothing asked or moved) under the formatting
    // lock.
    bool ArrangeDatabaseSchema(bool snapshot, bool showStatus, bool showProgress, bool prompt);

    // ---- Arrangement order, alignment, centring and spacing
    //      (CDatabaseSchemaArrangeOrder.cpp, CDatabaseSchemaFormat.cpp; the
    //      work in modDatabaseSchemaFormatUtilities, the sorts in
    //      modDatabaseSchemaUtilities) -----------------------------------------
    // The order the arrangement places boxes in: tables by name, regrouped
    // so that parents stand before their children with each parent's
    // children right behind it; views by name with the view stack 1 to n;
    // comments by title, equal titles by text. Status texts with showStatus.
    void SortObjectsForArrangement(bool showStatus);
    void SortTablesForArrangement(bool showStatus);
    // The tables that are no key's child first, then those that are a
    // child and no parent, then the rest, each group in the order it stood.
    bool MoveForeignKeyTablesToFront();
    // The children (by key order) of the table at a position that stand
    // after the next position are pulled in right behind it.
    bool SortTableForeignKeyChildren(int32_t tablePosition);
    // Alignment on the reference box (the last selected of the kind hit
    // last), every selected box in turn, kinds tables, views, comments; at
    // least two boxes selected. Centring moves the selection as one block
    // into the middle of its page or of the page grid; one box is enough.
    // Spacing over the selection sorted across (down): Make Equal needs
    // three boxes, the others two. Each runs inside a snapshot put back when
    // it fails, ends with the repair of boxes outside the pages, refreshes
    // the Format commands and is refused (false, untouched) under the
    // formatting lock.
    bool LeftAlignSelectedObjects();
    bool CenterAlignSelectedObjects();
    bool RightAlignSelectedObjects();
    bool TopAlignSelectedObjects();
    bool MiddleAlignSelectedObjects();
    bool BottomAlignSelectedObjects();
    bool CenterSelectedObjectsInPageHorizontal();
    bool CenterSelectedObjectsInPageVertical();
    bool CenterSelectedObjectsInSchemaHorizontal();
    bool CenterSelectedObjectsInSchemaVertical();
    bool SpaceSelectedObjects_HorizontalMakeEqual();
    bool SpaceSelectedObjects_HorizontalIncrease();
    bool SpaceSelectedObjects_HorizontalDecrease();
    bool SpaceSelectedObjects_HorizontalRemove();
    bool SpaceSelectedObjects_VerticalMakeEqual();
    bool SpaceSelectedObjects_VerticalIncrease();
    bool SpaceSelectedObjects_VerticalDecrease();
    bool SpaceSelectedObjects_VerticalRemove();

    // The editing operations of each kind, by ID; false for an ID that is not
    // found. Tables, views, indexes and unique constraints are edited inside
    // a whole-document snapshot that is put back unless the editor ends with
    // OK; foreign keys, triggers, stored procedures and functions on a copy
    // of the one object that is copied back on Cancel. OK hands back the
    // object's name and marks the document changed. The table editor given
    // currentCopy, a copy of this document exactly as it stands that the
    // caller keeps, puts the document back from it instead of a snapshot of
    // its own.
    bool EditTable(int32_t tableID, QString& name, CDatabaseSchema* currentCopy = nullptr);
    bool EditView(int32_t viewID, QString& name);
    bool EditIndex(int32_t indexID, QString& name);
    bool EditForeignKey(int32_t foreignKeyID, QString& name);
    bool EditTrigger(int32_t triggerID, QString& name);
    bool EditStoredProcedure(int32_t storedProcedureID, QString& name);
    bool EditFunction(int32_t functionID, QString& name);
    // Rules, user-defined types and comments are held as their elements and
    // have no editor yet: these open nothing and give false.
    bool EditRule(int32_t ruleID, QString& name);
    bool EditType(int32_t typeID, QString& name);
    bool EditComment(int32_t commentID);

    // ---- Adding, inserting, editing and managing tables, views and comments
    //      (CDatabaseSchemaAdding.cpp; EditTable, EditView and EditComment,
    //      declared with the editors above, are there too) ----------------------
    // Each answers true when it changed the document. An add takes the next
    // object ID before its editor opens and gives it back when nothing is
    // kept. A table add runs inside a snapshot put back after a Cancel that
    // follows editor changes or keys to the selected tables; a view add
    // inside one put back unless the editor ends with OK; a comment is kept
    // out of the collection until OK. A new box lands at (14, 14).
    bool AddTable(bool withSelectedTables);
    // Foreign keys from the table to every selected table that has primary-
    // key columns or a unique constraint, in the order of selection (a key
    // the per-table limit refuses is left out), then the table's references
    // prefix; false at the first other failure.
    bool AddForeignKeysWithSelectedTables(int32_t tableID);
    bool AddView(bool withSelectedObjects);
    // Every selected table, then every selected view, as a source of the view.
    bool AddViewWithSelectedObjects(int32_t viewID);
    bool AddComment();
    // The add, then the new box's left-top corner moved to a point of the
    // zoomed canvas (x, y, scroll included), taken back to 100 % halves to
    // the even neighbour; tables and views clamp the point into the canvas
    // less its border first. The commands are refreshed in every case.
    bool InsertTable(int32_t x, int32_t y, float zoom, bool withSelectedTables);
    bool InsertView(int32_t x, int32_t y, float zoom, bool withSelectedObjects);
    bool InsertComment(int32_t x, int32_t y, float zoom);
    // A new view moved in the creation order just before (after) the view
    // with the ID; -1 or an unknown ID leaves it last.
    bool InsertViewByCreationOrder(int32_t referenceViewID, bool after);
    // Moves the view at one creation position to another (1-based), every
    // view keeping its place in the stack; false when either is outside.
    bool MoveViewCreationOrder(int32_t fromIndex, int32_t toIndex);
    // The manage dialogs act on the live document inside a snapshot put back
    // unless the dialog answers 1 (OK after a change).
    bool ManageTables();
    bool ManageViews();
    bool ManageComments();

    // ---- Deleting tables, views and comments (CDatabaseSchemaDeleting.cpp;
    //      the steps by parent in their kinds' files) ---------------------------
    // confirm in: ask first; out: false only after a No, untouched when the
    // ID names no object. takeSnapshot: a snapshot of its own, put back when
    // the deletion fails. updatePrefix rebuilds the references prefix of the
    // child tables of the deleted keys at once.
    bool DeleteTable(int32_t tableID, bool& confirm, bool takeSnapshot, bool updatePrefix);
    bool DeleteView(int32_t viewID, bool& confirm, bool takeSnapshot);
    bool DeleteComment(int32_t commentID, bool& confirm, bool takeSnapshot);
    bool ConfirmDeleteTable(bool ask, const QString& name);
    bool ConfirmDeleteView(bool ask, const QString& name);
    bool ConfirmDeleteComment(bool ask, const QString& name);
    // The table leaves every view (views built only on it go), then its
    // triggers, check constraints, foreign keys, unique constraints and
    // indexes go, each step only after the one before succeeded.
    bool DeleteTableReferences(int32_t tableID, bool updatePrefix);
    // A table or view leaves the sources of every other view; a view left
    // without sources is deleted (viewIndex then steps back by one).
    bool DeleteViewReferences(int32_t objectID);
    bool DeleteViewReference(int32_t objectID, int32_t& viewIndex);
    // The selected views, tables and comments, with status and progress; the
    // explorer is rebuilt and every name regenerated once at the end.
    bool DeleteSelectedObjects(bool& confirm);
    bool ConfirmDeleteSelectedObjects(bool ask);
    bool DeleteSelectedViews();
    bool DeleteSelectedTables();
    bool DeleteSelectedComments();
    // True when another view or an index uses the view's column.
    bool IsViewColumnReferenced(int32_t viewID, const QString& columnName);
    // The steps by parent, each without questions, from the last object to
    // the first (CDatabaseSchemaCodeObjects.cpp, *Keys.cpp, *Indexes.cpp,
    // *CheckConstraints.cpp).
    bool DeleteTriggerByParentObjectID(int32_t parentObjectID);
    bool DeleteForeignKeyByTableID(int32_t tableID, bool updatePrefix);
    bool DeleteIndexByParentObjectID(int32_t parentObjectID);
    bool DeleteCheckConstraintByParentTableID(int32_t tableID);
    bool DeleteCheckConstraint(int32_t checkConstraintID, bool confirm, bool takeSnapshot);
    bool ConfirmDeleteCheckConstraint(bool confirm, const QString& name);
    // A key from the child to the parent table without a dialog
    // (CDatabaseSchemaKeys.cpp); limitRefused: the per-table limit refused it.
    bool AddForeignKeySilently(int32_t childTableID, int32_t parentTableID, bool& limitRefused);

    // ---- The document's window (CDatabaseSchemaWindow.cpp) -------------------
    // The window's canvas and its scroll position (pixels, to the nearest
    // whole number, halves to the even one) and zoom; without a window no
    // canvas, 0, 0 and 1.0.
    QPaintDevice* ClientAreaPaintDevice() const;
    int32_t lngClientAreaScaleLeft() const;
    int32_t lngClientAreaScaleTop() const;
    float sngClientAreaZoomPercentage() const;
    // The main window's Cut, Copy and Paste commands, and its Format
    // commands, for this document's selection and formatting lock (nothing
    // for a snapshot).
    void ConfigureCutCopyPastFunctionality();
    void ConfigureFormatFunctionality();

    // ---- The document file (CDatabaseSchemaFile.cpp) ----------------------------
    // Reads a ".xtwr" file into this document (new with its defaults, or
    // cleared): the path is taken and the changed flag cleared once the file
    // has parsed, the root is checked, and its sections are read in the
    // order they stand (names in any letter case), then the post-load steps
    // run. Messages shown meanwhile are collected and offered at the end.
    // True when the file parsed and its root was accepted.
    bool LoadDatabaseSchemaFromFile(const QString& path);
    // True for a "DatabaseSchema" root (any letter case) of format "1.0";
    // with report, a refusal is logged (shown).
    static bool IsDatabaseSchemaNodeOK(const pugi::xml_node& root, bool report);
    // Reads the containers of the objects section in the order they stand
    // (names in exact case). With validate the views are checked once read,
    // and every view's joins once every container is read.
    void LoadDatabaseSchemaObjects(const pugi::xml_node& element, bool validate);
    // Save As asks for a path (Cancel: false, the path stays); Save asks only
    // when the document has none. Both then write through
    // SaveDatabaseSchemaToFile.
    bool SaveAsDatabaseSchema();
    bool SaveDatabaseSchema();
    // Writes the whole document to strPathAndFileName. A folder that cannot
    // be made or a read-only file goes to Save As. The document is built in
    // memory first: when any section or object fails to be written, nothing
    // is written, the failure is shown and the changed flag stays. The file
    // is replaced in one step. True when the file was written. Unattended
    // (a recovery copy at shut-down) asks nothing: no Save As, no naming
    // convention file; a failure is only logged.
    bool SaveDatabaseSchemaToFile(bool unattended = false);
    // The objects section (twelve containers, each with its banner, even
    // when empty) and the permissions section, under the root. False when
    // any part failed.
    bool SaveDatabaseSchemaObjects(pugi::xml_node parent, const QString& indentation);
    bool SaveDatabaseSchemaPermissions(pugi::xml_node parent, const QString& indentation);
    // A new document of this program's file: the XML declaration, the
    // program's comment and the DatabaseSchema root of format "1.0".
    static void InitializeXMLDocumentForSchema(XMLDocument& document);

    // ---- After loading (CDatabaseSchemaPostLoad.cpp) ------------------------------
    // After a file or a paste was read: column reference counts, every name
    // regenerated, foreign-key end points and boxes put back onto the pages,
    // then the Cut, Copy, Paste and Format commands for this document.
    void PerformPostLoadInitialization();
    // Puts the foreign-key end points of every table back onto its box.
    void RepairAllTableEndPointLocations(bool showStatus, const QString& statusText);
    // ---- View validation (CDatabaseSchemaValidation.cpp), object pickers and
    //      search (CDatabaseSchemaPickers.cpp), view source names after
    //      renames (CDatabaseSchemaViewRenames.cpp) ---------------------------
    // After the views of a file were read: every view name is built again,
    // every view validated, then the source names of every view brought up
    // to date from the tables and the views. Without tables and views no
    // status is shown.
    void ValidateAllViews(const QString& statusText);
    // Resolves a view's sources by root name (tables and views read from a
    // file or a paste hold names only; a view never resolves to itself) and
    // tests its column references. A view that does not hold together is
    // switched to its hand-written statement with a shown (or, while errors
    // are cached, collected) "Invalid View: " message. The message silencer
    // is left as the caller had it.
    void ValidateView(CView& view);
    // The steps: each appends its problems to errors, one " - ..." line
    // ending in CR LF each; positions are 1-based.
    bool ValidateViewFromObjects(CView& view, QString& errors);
    int32_t GetFromObjectID(const udtFromObject& source, int32_t viewID);
    bool ValidateViewColumns(CView& view, QString& errors);
    bool ValidateViewColumn(CView& view, int32_t columnIndex, QString& errors);
    bool ValidateViewSubColumn(CView& view, int32_t columnIndex, int32_t subColumnIndex, QString& errors);
    bool ValidateViewSubColumn_Table(CView& view, int32_t columnIndex, int32_t subColumnIndex,
                                     int32_t fromObjectIndex, QString& errors);
    bool ValidateViewSubColumn_View(CView& view, int32_t columnIndex, int32_t subColumnIndex,
                                    int32_t fromObjectIndex, QString& errors);
    // A table column is replaced by another column of the same table
    // (positions): every view using the old column takes the substitute,
    // in collection order. A view that already uses the substitute stops
    // the walk with the "Substitute Column Error" box; false then, and after
    // a failure (views already changed keep the change).
    bool SubstituteTableColumnInAllViews(int32_t tableIndex, int32_t columnIndex, int32_t substituteColumnIndex);

    // Drop-down boxes of objects, each entry the object's name with its ID as
    // item data, in the collection's stored order (the box may sort).
    // leaveOutID is never listed; selectID (when above 0) is selected, and
    // with displayedOnly it is the one hidden object still listed. The
    // tables' and the comments' and the keys' fillers always clear the box
    // first; the views' and the rules' only with clearFirst. A box without
    // a preselected entry keeps the selection it had.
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
    // A table's constraint lists: its foreign keys as child table, its
    // unique constraints, its check constraints. With keepSelection the
    // selected object stays selected (the first entry when it is gone) and
    // the list keeps its scroll position.
    void LoadListBoxWithChildTableForeignKeys(IObjectListBoxTarget* target, int32_t tableID, bool keepSelection);
    void LoadListBoxWithTableUniqueConstraints(IObjectListBoxTarget* target, int32_t tableID, bool keepSelection);
    void LoadListBoxWithTableCheckConstraints(IObjectListBoxTarget* target, int32_t tableID, bool keepSelection);
    // Runs the search and replace window (IManageDialogs) on the live
    // document inside a snapshot that is put back unless it ends with OK.
    // True only after OK with a change.
    bool Search();

    // A table (kind 11) or view (15) took a new root name: the sources of
    // every other view that hold its ID follow, and unresolved sources of
    // that kind named oldRootName (when given; letter case ignored) take the
    // new name and the ID.
    void UpdateViewFromObjectNameReferences(int32_t objectID, int32_t kind, const QString& oldRootName);
    // The root name of the table or view (by kind) a view source names;
    // false when there is none of that ID.
    bool GetViewSourceRootName(int32_t objectID, int32_t kind, QString& rootName) const;
    // A view reports its new name: the name index and explorer, then the
    // sources of the other views (whatever the view's mode) and the triggers
    // on the view follow.
    void ProcessViewNameChange(int32_t viewID, const QString& oldRootName);
    // In the transient copy pasted objects are read into: sources of the kind
    // named oldRootName take newRootName. Nothing in a live document.
    void UpdatePasteViewFromObjectNameReferences(const QString& oldRootName, const QString& newRootName,
                                                 int32_t kind);
    // Runs a pass that renames every view: while it runs, the two steps
    // above walk lists of the views holding each source and of the triggers
    // on each parent (CDatabaseSchemaViewRenames.cpp) instead of every view
    // and trigger.
    void RunViewRenamePass(const std::function<void()>& pass);

    // ---- Stacking, drawing and moving the boxes --------------------------------------
    // Stacking (CDatabaseSchemaZOrder.cpp): tables and comments stack in
    // collection order, views in lngViewZOrderIndexes (the view positions,
    // each once, kept in step by AppendView, RemoveViewAt, clearing, copies
    // and restores); position 1 is the bottom, the last the top.
    const std::vector<int32_t>& lngViewZOrderIndexes() const { return m_lngViewZOrderIndexes; }
    // The 1-based place of a view position in the stack; 0 when missing.
    int32_t GetViewZOrderPosition(int32_t viewIndex) const;
    // After the view at viewIndex left the collection: its entry goes and
    // the entries above viewIndex come down by one.
    bool DeleteViewZOrder(int32_t viewIndex);
    // Rebuilds the stack from the stored value of each view (by position;
    // resized to the view count, negatives as 0): ascending values, equal
    // values in creation order.
    void SortAndSaveViewZOrders(std::vector<int32_t>& zOrders);
    // The object goes to the top (bottom) of its kind's stack, the objects
    // it passes one place toward where it came from. An ID of no object
    // changes nothing. Only the table and comment stack moves (and so
    // SendTableToBack, BringCommentToFront, SendCommentToBack) mark the
    // document changed; the commands over the selection mark it once.
    void BringTableToFront(int32_t tableID);
    void SendTableToBack(int32_t tableID);
    void BringCommentToFront(int32_t commentID);
    void SendCommentToBack(int32_t commentID);
    void BringViewToFront(int32_t viewID);
    void SendViewToBack(int32_t viewID);
    // The table (comment) at one stack position goes to another, the ones
    // between one place toward where it came from, and the document is
    // marked changed (also when nothing moved). Tables: a present position
    // outside 1 to the count changes and marks nothing; the new position is
    // held to 1 to the count. Comments: both positions are held so.
    void MoveTableZOrder(int32_t fromPosition, int32_t toPosition);
    void MoveCommentZOrder(int32_t fromPosition, int32_t toPosition);

    // Drawing (CDatabaseSchemaDrawing.cpp). Each pass paints its kind
    // bottom to top; a box is painted (with the same force) when force is
    // set or any part of it shows in the window. A box that fails to paint
    // ends its pass. Nothing without a window unless forced.
    void DrawComments(bool force);
    void DrawViews(bool force);
    void DrawTables(bool force);
    // Paints again the boxes at the listed collection positions in the
    // order comments, views, tables, each kind bottom to top, with every
    // shown box above them that overlaps what is repainted (the lists are
    // sorted and extended in place); views and tables over what the kinds
    // before them repainted are taken in too. Overlap counts a box's last
    // column and row. The window is told the rectangles painted. False,
    // painting nothing, for a snapshot or when all three lists are empty.
    bool SmartDrawDatabaseSchema(std::vector<int32_t>& tableIndexes, std::vector<int32_t>& viewIndexes,
                                 std::vector<int32_t>& commentIndexes);

    // Moves (CDatabaseSchemaMoves.cpp). A move is given as a reference
    // point and a target point in unzoomed diagram pixels; the box is held
    // inside the page grid less the 14-pixel border, and the target point
    // comes back as the reference point plus the move made, so the next box
    // of a list is offered the shortened move. Lists are object IDs.
    // The top-left corner at which the rectangle lies within the bounds
    // (for each axis the far edge is tested first, then the near edge,
    // both on the rectangle as given, so the near edge wins).
    static udtPoint KeepObjectRectangleInSchemaRectangle(const udtRectangle& rectangle, const udtRectangle& bounds);
    // One box by collection position; false, with nothing changed, outside
    // 1 to the count or after a failure.
    bool MoveTable(int32_t tableIndex, int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY);
    bool MoveView(int32_t viewIndex, int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY);
    bool MoveComment(int32_t commentIndex, int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY);
    // Every listed box in list order, stopping at the first that cannot be
    // moved (an ID of no box included); with snapshot, a failure puts the
    // whole document back. An empty list or no move is True. Tables also
    // mark the document changed, and their foreign keys follow the offset
    // that stood after the last table (MoveTableForeignKeys), or, with
    // resetEndPoints, the selected tables' keys are reset; straighten then
    // straightens the selected tables' keys.
    bool MoveTables(const std::vector<int32_t>& tableIDs, int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY,
                    bool snapshot, bool resetEndPoints, bool straighten);
    bool MoveViews(const std::vector<int32_t>& viewIDs, int32_t fromX, int32_t fromY, int32_t& toX, int32_t& toY,
                   bool snapshot);
    bool MoveComments(const std::vector<int32_t>& commentIDs, int32_t fromX, int32_t fromY, int32_t& toX,
                      int32_t& toY, bool snapshot);
    // The selection as one block (its boxes and the connectors of its
    // tables, GetSelectedObjectsRectangle(true)): the offset is shortened
    // once to keep the block inside the schema rectangle, then the selected
    // tables, comments and views move by it; then the Format commands are
    // refreshed.
    bool MoveSelectedObjects(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, bool snapshot,
                             bool resetEndPoints, bool straighten);
    // Pulls every table, view and comment that leaves the page area of the
    // page setup (less the border) back onto it, with one running
    // percentage over the three kinds (each kind shows " 0%" and " 100%"
    // of its own when it has objects). Nothing without a window.
    void RepairDisconnectedSchemaObjects(udtPageSetup setup, bool showStatus, const QString& statusText);
    void RepairDisconnectedTables(const udtRectangle& page, bool showStatus, const QString& statusText,
                                  int32_t& done, int32_t total);
    void RepairDisconnectedViews(const udtRectangle& page, bool showStatus, const QString& statusText,
                                 int32_t& done, int32_t total);
    void RepairDisconnectedComments(const udtRectangle& page, bool showStatus, const QString& statusText,
                                    int32_t& done, int32_t total);
    void RepairDisconnectedTable(int32_t tableIndex, const udtRectangle& page);
    void RepairDisconnectedView(int32_t viewIndex, const udtRectangle& page);
    void RepairDisconnectedComment(int32_t commentIndex, const udtRectangle& page);

    // Go-to (CDatabaseSchemaGoto.cpp): selects the table (kind 11), view
    // (15) or comment (4) alone, or deselects everything for a foreign key
    // (5), and remembers the kind and ID; false, remembering nothing, for
    // an ID of no object or another kind.
    bool SchemaGotoObject(int32_t objectID, int32_t& kind);

    // ---- Foreign-key end points kept apart (CDatabaseSchemaEndPointOverlap.cpp)
    // After a key's end points were placed afresh, each of them slides along
    // its side, one unit at a time, until its box keeps 3 units from the
    // boxes of the other keys' end points on the same table, as far as the
    // table's extent allows: the parent end first, then the child end. An
    // ID of no key changes nothing.
    void PreventForeignKeyEndPointOverlap(int32_t foreignKeyID);
    // The same for every key, in collection order.
    void PreventAllForeignKeyEndPointOverlap();
    // The obstacles for one end of the key at a collection position: the
    // boxes, 3 units larger each way, of the other keys' end points on that
    // end's table whose other table is shown (for a key on its own table,
    // also its other end); none when there is no obstacle.
    std::optional<udtRegion> BuildEndPointPreventionRegion(int32_t foreignKeyIndex, bool parentEnd);
    // Slides the end point along its side of the table clear of the region;
    // it keeps its place when neither direction has room.
    void RepairForeignKeyEndPointOverlap(CTable* table, const udtRegion& region, CForeignKeyEndPoint* endPoint);
    // The slide itself: the box's first free left (north or south side)
    // or top (west or east side) within the table's left to right (top to
    // bottom) coordinates, first towards the nearer end of the side, then
    // the other way; the box's own when neither has room.
    static int32_t RepairForeignKeyEndPointOverlap_Vertical(const udtRectangle& table, const udtRegion& region,
                                                            const udtRectangle& box);
    static int32_t RepairForeignKeyEndPointOverlap_Horizontal(const udtRectangle& table, const udtRegion& region,
                                                              const udtRectangle& box);

    // ---- Redraw, pages, entry points, enabling and go-to ----------------------
    // (CDatabaseSchemaDrawing.cpp, *Pages.cpp, *PrintCommands.cpp,
    // *Deleting.cpp, *Enabling.cpp, *Goto.cpp)
    // The full redraw onto the window's canvas: foreign keys (with force the
    // glyph cache emptied first; keys out of view are never drawn), then
    // comments, views and tables, each kind bottom to top; with status the
    // four "Drawing ..." texts and an empty status at the end. Nothing for
    // a snapshot or without a window; nothing is cleared first.
    void DrawDatabaseSchema(bool force, bool status);
    // Pages are numbered from 1 row by row from the top-left page. A
    // point's page is found from the page rectangles, both ends inclusive,
    // a shared edge going to the left or upper page; 0 for a point off the
    // grid. A box's page holds its top-left corner (0 for an ID of no box).
    int32_t GetPageNumber(int32_t x, int32_t y);
    int32_t GetTablePageNumber(int32_t tableID);
    int32_t GetViewPageNumber(int32_t viewID);
    int32_t GetCommentPageNumber(int32_t commentID);
    bool IsValidPageNumber(int32_t pageNumber);
    // The 1-based column and row of a valid page; false, leaving both, for
    // another number.
    bool GetPageColumnRowIndexes(int32_t pageNumber, int32_t& column, int32_t& row);
    // The page's rectangle in diagram pixels (neighbours share their edge);
    // (0, 0, 0, 0) for an invalid page number.
    udtRectangle GetSchemaPageRectangle(int32_t pageNumber);
    // Whether every selected box of the kind lies on the page; an invalid
    // page comes back as the page of the kind's first selected box. True
    // with none selected.
    bool AreSelectedTablesOnSamePage(int32_t& pageNumber);
    bool AreSelectedViewsOnSamePage(int32_t& pageNumber);
    bool AreSelectedCommentsOnSamePage(int32_t& pageNumber);
    // Whether all selected boxes share one page (true, page 0, with none).
    bool AreSelectedObjectsOnSamePage(int32_t& pageNumber);
    // Switches the formatting lock, refreshes the Format commands and marks
    // the document changed.
    void ToggleFormatLock();

    // Print Setup, Print and Print Preview through a new controller of the
    // installed factory (IDatabaseSchemaPrinting.h), which starts from the
    // printer kept from the last command and hands back the one chosen.
    // Nothing without a factory.
    void PrintSetup();
    void PrintDatabaseSchema();
    void PrintPreviewDatabaseSchema();
    // Deletes what was hit last: a foreign key by its selected end point or
    // segment, else the table, view or comment hit last (the selection when
    // that box is selected). nothingHit is set when nothing was hit; confirm
    // asks first and comes back true when a deletion went ahead. False
    // under the formatting lock.
    bool DeleteLastHitObject(bool& nothingHit, bool& confirm);

    // Whether some foreign key has a selected table as parent or child.
    bool DoSelectedTablesHaveForeignKeys();
    // The right-click Straighten Lines and Reset End Points flags: both
    // true, unless locked, when a key's end point or segment was hit last or
    // a selected table has a key.
    void ConfigureRightClickForegnKeyFunctionality(bool& straighten, bool& reset);

    // Asks the go-to dialog (IDiagramDialogs.h) for a page or an object,
    // opening it on the last target, and goes there. True when reached.
    bool SchemaGoto();
    // Each scrolls to the box's page and then to the box, selects it alone,
    // has the window show it alone, and returns its rectangle (empty after a
    // fault); a foreign key is scrolled to with nothing selected.
    udtRectangle GotoTable(int32_t tableIndex);
    udtRectangle GotoView(int32_t viewIndex);
    udtRectangle GotoComment(int32_t commentIndex);
    udtRectangle GotoForeignKey(int32_t foreignKeyIndex);

private:
    void ClearDatabaseSchemaProperties();
    // The frame of one deletion (CDatabaseSchemaDeleting.cpp): the answer
    // sets the confirmation flag, the snapshot is taken when asked and put
    // back when the removal fails.
    bool DeleteOneObject(bool yes, bool& confirm, bool takeSnapshot, const QString& procedure,
                         const std::function<bool()>& remove);
    // A document for TakeSnapshot to fill (CDatabaseSchemaSnapshots.cpp):
    // what CDatabaseSchema() gives less the defaults the copy replaces.
    struct SnapshotCopy {};
    explicit CDatabaseSchema(SnapshotCopy);
    // Snapshot parts (CDatabaseSchemaSnapshots.cpp): this document's own
    // convention and permission templates take the other document's.
    void CopyNamingConventionOf(const CDatabaseSchema& source);
    void CopyPermissionsOf(const CDatabaseSchema& source);
    // Properties section parts (CDatabaseSchemaPropertiesElement.cpp).
    bool SaveDatabaseSchemaPropertiesItems(pugi::xml_node section, const QString& indentation);
    bool SaveBeforeAfterScripts(pugi::xml_node section, const QString& indentation);
    bool SaveDatabaseSchemaDatabaseProperties(pugi::xml_node section, const QString& indentation);
    bool SaveDatabaseSchemaPageProperties(pugi::xml_node section, const QString& indentation);
    bool SaveDatabaseSchemaApplicationSettings(pugi::xml_node section, const QString& indentation);
    bool SaveCommentAppearance(pugi::xml_node section, const QString& indentation);
    bool SaveForeignKeyAppearance(pugi::xml_node section, const QString& indentation);
    bool SaveTableAppearance(pugi::xml_node section, const QString& indentation);
    bool SaveViewAppearance(pugi::xml_node section, const QString& indentation);
    void LoadBeforeScriptPages(const pugi::xml_node& container);
    void LoadAfterScriptPages(const pugi::xml_node& container);
    void LoadDatabaseSchemaPageSetupProperties(const pugi::xml_node& element);
    void LoadCommentAppearance(const pugi::xml_node& element);
    void LoadForeignKeyAppearance(const pugi::xml_node& element);
    void LoadTableAppearance(const pugi::xml_node& element);
    void LoadViewAppearance(const pugi::xml_node& element);
    bool LoadDatabaseTarget(const pugi::xml_node& element);
    int32_t PixelsFromInches(double inches, bool vertical, const QString& caller);
    float CalculatePrinterMargin(bool top, const QString& procedure);
    bool CheckColumnPosition(int32_t tableIndex, int32_t columnIndex, CTable*& table) const;
    // The object at a position, or null and a logged failure under the
    // procedure's name outside 1 to the count (position 0 gives null without
    // a failure when zeroIsNone).
    template <typename T>
    T* ItemOrFailure(const CSchemaObjectList<T>& objects, int32_t index, const QString& procedure,
                     bool zeroIsNone) const;
    // The position of the object with an ID, or 0 and, outside loading, the
    // "<kind> ID Not Found" entry under the procedure's name.
    template <typename T>
    int32_t IndexFromIDOrReport(const CSchemaObjectList<T>& objects, int32_t id, const QString& procedure,
                                const QString& kindText) const;
    // A table name map (full or root names), rebuilt from the tables when
    // stale; a table's own entries follow the names it reports.
    const CObjectNameMap& TableNames(bool fullNames) const;
    void UpdateTableNames(const CTable& table) const;
    void MarkTableNamesStale() const;
    // The same for views.
    const CObjectNameMap& ViewNames(bool fullNames) const;
    void UpdateViewNames(const CView& view) const;
    void MarkViewNamesStale() const;
    // The first view (collection order) other than the excluded one with
    // the name; none when no view has it. Logs nothing.
    CView* FindViewFromName(const QString& name, bool compareFullNames, int32_t excludeViewID) const;
    // The indexes of a table in collection order.
    std::vector<CIndex*> IndexesOfTable(int32_t tableID) const;
    // The index look-ups brought up to date, and one table's list read in place.
    void RefreshIndexLookups() const;
    const std::vector<CIndex*>& IndexTableList(int32_t tableID) const;
    // The table's primary key and non-clustered unique constraints, or
    // nothing for a view, as GetNonClusteredIndexCount counts them beside
    // the indexes (position and isTable as it sets them).
    int32_t NonClusteredCountBesideIndexes(int32_t parentObjectID, int32_t& position, bool& isTable);

    // The look-ups built from the objects (CDatabaseSchemaLookups.h), made
    // on first use, and the change counter they are built against.
    CDatabaseSchemaLookups& Lookups() const;
    // The keys of each table listed again from the collection at their next read.
    void RelistForeignKeys() const;
    mutable std::unique_ptr<CDatabaseSchemaLookups> m_lookups;
    mutable uint64_t m_lngChangeCounter = 1;

    std::unique_ptr<CNamingConvention> m_clsNamingConvention;
    // The document's convention, made when a cleared document has none.
    CNamingConvention& NamingConventionForLoading();
    std::unique_ptr<CDatabaseSchemaNameLookup> m_clsNameLookup;
    std::unique_ptr<CDatabaseSchemaPermissions> m_clsDatabaseSchemaPermissions;
    IDatabaseSchemaWindow* m_frmTarget = nullptr;

    int32_t m_lngNewSchemaObjectIndex = 0;
    ::udtDatabaseSchemaProperties m_udtDatabaseSchemaProperties;
    // The page setup of the properties record, under the name the geometry
    // code uses.
    ::udtPageSetup& m_udtPageSetup = m_udtDatabaseSchemaProperties.udtPageSetup;
    int32_t m_lngPrinterMarginErrorCount = 0;
    std::unique_ptr<IPrinterDialog> m_clsPrinterDialog;

    CSchemaObjectList<CTable> m_clsTables;
    QString m_strNewTableName;
    int32_t m_lngNewTableID = 0;
    std::vector<int32_t> m_lngSelectedTableIDs;
    int32_t m_lngLastHitTableID = 0;
    // Selection and hit tracking (CDatabaseSchemaSelection.cpp,
    // CDatabaseSchemaHitTests.cpp) beside the table and view lists.
    template <typename T>
    friend struct SelectionOfKind;
    std::vector<int32_t> m_lngSelectedTableIDBackup;
    std::vector<int32_t> m_lngSelectedViewIDBackup;
    std::vector<int32_t> m_lngSelectedCommentIDs;
    std::vector<int32_t> m_lngSelectedCommentIDBackup;
    int32_t m_lngLastHitViewID = 0;
    int32_t m_lngLastHitCommentID = 0;
    udtSelectedForeignKeyEndPointRecord m_udtSelectedForeignKeyEndPoint;
    udtSelectedForeignKeyLineRecord m_udtSelectedForeignKeyLine;

    CSchemaObjectList<CIndex> m_clsIndexes;
    QString m_strNewIndexName;
    int32_t m_lngNewIndexID = 0;

    CSchemaObjectList<CView> m_clsViews;
    std::vector<int32_t> m_lngSelectedViewIDs;
    std::vector<int32_t> m_lngViewZOrderIndexes;

    // ---- Code objects ----
    // Stored procedures
    CSchemaObjectList<CStoredProcedure> m_clsStoredProcedures;
    // Functions
    CSchemaObjectList<CFunction> m_clsFunctions;

    CSchemaObjectList<CForeignKey> m_clsForeignKeys;
    CSchemaObjectList<CUniqueConstraint> m_clsUniqueConstraints;
    bool m_blnProcessingUniqueConstraintColumnChange = false;
    // Levels of a view column's rename being carried down a chain of views
    // (ProcessViewColumnNameChange): only the first takes a snapshot.
    int32_t m_lngViewColumnRenameDepth = 0;

    // Code objects.
    // Triggers
    CSchemaObjectList<CTrigger> m_clsTriggers;
    // The lists of the view-name pass running now (RunViewRenamePass); none
    // outside it.
    struct ViewRenameLists;
    ViewRenameLists* m_viewRenameLists = nullptr;

    // Check constraints, rules, user-defined types and comments.
    CSchemaObjectList<CCheckConstraint> m_clsCheckConstraints;
    CSchemaObjectList<CRule> m_clsRules;
    CSchemaObjectList<CType> m_clsTypes;
    CSchemaObjectList<CComment> m_clsComments;

    // Tables whose references prefix the current top-level update has done,
    // the keys that update walks, and the tables one cycle search visited
    // (CDatabaseSchemaPrefixes.cpp). Empty between updates.
    std::vector<int32_t> m_lngReferencesPrefixTableIDs;
    ReferencesPrefixForeignKeys m_clsReferencesPrefixForeignKeys;
    std::vector<int32_t> m_lngCircularReferenceTableIDs;

    // Document state beside the properties record (CDatabaseSchemaProperties.cpp).
    int32_t m_enuGenerateTo = GenerateToDatabase;
    QString m_strGenerateToFilePath;
    QString m_strGenerateToFileFilename;
    bool m_blnDropAllDatabaseObjects = false;
    bool m_blnLockSchemaFormatting = false;
    int32_t m_lngGotoObjectID = 0;
    int32_t m_enuGotoObjectType = 0;
    udtRectangle m_udtDragRectangle;
    int32_t m_lngPasteCount = 0;
    // The password of the last login that succeeded, with the target it was
    // given for. Memory only: never written, never copied.
    struct RememberedLogin {
        bool blnHeld = false;
        QString strPassword;
        QString strServer;
        QString strName;
        QString strLogin;
    };
    RememberedLogin m_rememberedLogin;

    bool m_blnDirty = false;
    bool m_blnCopy = false;
    // An unattended save is under way (SaveDatabaseSchemaToFile).
    bool m_blnUnattendedSave = false;
    bool m_blnProcessingColumnReferences = false;
    bool m_blnLoadingSchema = false;
    bool m_blnDeletingObjects = false;

    // ---- User-defined types by name (CDatabaseSchemaTypes.cpp) ----
    // The types by the SameTextKey of their names (CDatabaseSchemaLookups.h).
    const CObjectNameMap& TypeNames() const;
public:
    // ---- Layout commands, the rubber band, drags and connector handling
    //      (CDatabaseSchemaConnectorCommands.cpp, CDatabaseSchemaRubberBand.cpp,
    //      CDatabaseSchemaDragging.cpp, CDatabaseSchemaConnectorDrag.cpp,
    //      CDatabaseSchemaRepair.cpp; the z-order commands in
    //      CDatabaseSchemaZOrder.cpp, the connector hit tests in
    //      CDatabaseSchemaHitTests.cpp, the key carrying of a table move in
    //      CDatabaseSchemaMoves.cpp) ---------------------------------------------
    // Modifier state of a mouse press as the window records it: Shift 1,
    // Ctrl 2, Alt 4, added together.
    static constexpr int32_t ShiftMask = 1;
    static constexpr int32_t CtrlMask = 2;
    static constexpr int32_t AltMask = 4;

    // Connector commands. Straightening keeps a key's end points and lays a
    // fresh chain between them; resetting places the end points afresh.
    // Scopes: the key hit last (else the selected tables' keys), the keys of
    // the selected tables (each key once), all keys. Under the formatting
    // lock every command does nothing and gives False; a command with
    // nothing to do gives True. A failure puts every key back. A key whose
    // geometry came out different is marked changed.
    bool StraightenSelectedForeignKeyLines();
    bool StraightenSelectedTableForeignKeyLines();
    bool StraightenAllForeignKeyLines();
    bool ResetSelectedForeignKeyEndPoints();
    bool ResetSelectedTableForeignKeyEndPoints();
    bool ResetAllForeignKeyEndPoints();
    // The keys of one table not yet in handledIDs; each done key's ID is
    // appended. False at the first key that fails.
    bool StraightenTableForeignKeyLines(int32_t tableID, std::vector<int32_t>& handledIDs);
    bool ResetTableForeignKeysDisplayProperty(int32_t tableID, std::vector<int32_t>& handledIDs);

    // Z-order commands over the selection: tables, then comments, then views,
    // each list walked from its last entry, so the first-selected box ends
    // furthest back (front). Nothing under the lock; the Format commands are
    // refreshed either way.
    void SendSelectedObjectsToBack();
    void BringSelectedObjectsToFront();

    // The rubber band. Begin with the press's modifier state (exactly Ctrl
    // keeps the earlier selection as a backup), select with the band's
    // corners in diagram units (True when some box changed its selection),
    // end keeping the band's selection or putting back the earlier one.
    void BeginFrameSelect(int32_t shiftState);
    bool FrameSelect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void EndFrameSelect(bool keep);

    // Carries the foreign keys of moved tables along by (toX - fromX,
    // toY - fromY): a key with both tables listed shifts whole, one with
    // one table has that end moved and its chain laid again. False for an
    // empty list.
    bool MoveTableForeignKeys(const std::vector<int32_t>& tableIDs, int32_t fromX, int32_t fromY, int32_t toX,
                              int32_t toY);

    // Dragging the selection. InitializeObjectDrag makes the drag images and
    // returns the dragged block: the selected boxes and the dragging
    // rectangles of the keys of the selected tables. DragSelectedObjects
    // draws the feedback for the mouse offset (canvas units at the zoom),
    // held so that the block stays inside the schema rectangle, and returns
    // that offset in diagram units (the one a drop with MoveSelectedObjects
    // applies). TerminateObjectDrag frees every image and drag copy; safe in
    // any state.
    udtRectangle InitializeObjectDrag();
    void InitializeCommentDrag(udtRectangle& rectangle);
    void InitializeViewDrag(udtRectangle& rectangle);
    void InitializeTableDrag(udtRectangle& rectangle);
    udtPoint DragSelectedObjects(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, float zoom,
                                 bool dragForeignKeyLines);
    void DragSelectedComments(int32_t dx, int32_t dy);
    void DragSelectedViews(int32_t dx, int32_t dy);
    void DragSelectedTables(int32_t dx, int32_t dy);
    void DragSelectedTableForeignKeys(int32_t dx, int32_t dy);
    void TerminateObjectDrag();
    // The drag state, for the window and the tests.
    struct udtDragForeignKey {
        int32_t lngForeignKeyIndex = 0;
        bool blnParentTableDragged = false;
        bool blnChildTableDragged = false;
        friend bool operator==(const udtDragForeignKey&, const udtDragForeignKey&) = default;
    };
    const std::vector<int32_t>& lngDragCommentIndexes() const { return m_lngDragCommentIndexes; }
    const std::vector<int32_t>& lngDragViewIndexes() const { return m_lngDragViewIndexes; }
    const std::vector<int32_t>& lngDragTableIndexes() const { return m_lngDragTableIndexes; }
    const std::vector<udtDragForeignKey>& udtDragForeignKeys() const { return m_udtDragForeignKeys; }

    // Hit tests of connectors (x, y in diagram units; keys whose two tables
    // are not both shown never hit; the key created last wins). The record
    // flag forgets every earlier last hit and notes this one, on a hit only.
    // lineType: 1 horizontal, 2 vertical.
    bool PerformForeignKeyLineHitTest(int32_t x, int32_t y, bool record, QString& name, int32_t& lineType);
    int32_t GetForeignKeyLineByCoordinates(int32_t x, int32_t y, int32_t& lineIndex);
    bool PerformForeignKeyEndPointHitTest(int32_t x, int32_t y, bool record, QString& name);
    int32_t GetEndPointByCoordinates(int32_t x, int32_t y, bool& parentEndPoint);
    // True when the end point or segment hit last names a key (index: its
    // collection index, 0 when it was deleted since).
    bool WasAForeignKeyHitLast(QString& name, int32_t& foreignKeyIndex);
    // The table, else view, else comment hit last alone selected; no redraw.
    void SelectLastHitObjectOnly();

    // Connector drags of the end point or segment hit last.
    udtForeignKeyLine GetSelectedForeignKeyLine();
    udtRectangle GetSelectedForeignKeyLineRectangle(int32_t x, int32_t y);
    udtRectangle GetSelectedEndPointTableRectangle();
    // The whole key moves only with exactly Ctrl, on a key whose ends lie on
    // parallel sides; index: the key's collection index.
    bool CanIDragEntireSelectedForeignKey(int32_t shiftState, int32_t& foreignKeyIndex);
    bool CanIDragEntireForeignKey(int32_t foreignKeyIndex);
    // The strip the mouse may move in while the whole key is dragged (same
    // Ctrl test), with pointer 7 (north-south) or 9 (west-east); empty, the
    // pointer untouched, otherwise.
    udtRectangle GetClipEntireSelectedForeignKeyRectangle(int32_t x, int32_t y, int32_t shiftState,
                                                          int32_t& mousePointer);
    udtRectangle GetClipEntireSelectedForeignKey_Horizontal(int32_t foreignKeyIndex, int32_t x, int32_t y);
    udtRectangle GetClipEntireSelectedForeignKey_Vertical(int32_t foreignKeyIndex, int32_t x, int32_t y);
    // One drag step from the press point to the current point (diagram
    // units): snapping unless the state is exactly Shift, rerouting with
    // exactly Alt.
    void DragSelectedForeignKey(int32_t shiftState, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
    // Apply the drag to the key; the document's drag state ends always.
    bool CommitForeignKeyEndPointDrag();
    bool CommitForeignKeyLineDrag();
    bool EditSelectedEndPointForeignKey();
    bool EditSelectedLinesForeignKey();

    // Repair of boxes outside the pages: keys whose connector leaves the
    // area get a fresh chain (and are marked changed when it differs).
    void StraightenDisconnectedForeignKeys(const udtRectangle& area);
    // The union of the end-point boxes the keys have on a table (both ends
    // of a key on its own table); empty when none.
    udtRectangle GetTableForeignKeyEndPointBoundingRectangle(int32_t tableID);
    // Every value that places a key's connector (both end points and each
    // segment), to tell whether an operation changed it
    // (CDatabaseSchemaConnectorCommands.cpp).
    static std::vector<int32_t> ConnectorGeometry(const CForeignKey& key);

private:
    // Drag state (CDatabaseSchemaDragging.cpp): empty outside a drag.
    std::vector<int32_t> m_lngDragCommentIndexes;
    std::vector<int32_t> m_lngDragViewIndexes;
    std::vector<int32_t> m_lngDragTableIndexes;
    std::vector<udtDragForeignKey> m_udtDragForeignKeys;

    // View validation (CDatabaseSchemaValidation.cpp): while
    // ValidateViewColumns walks one view, the last source table found by its
    // root name (found tables only), asked again for any other name. Nothing
    // renames a table during the walk; its end forgets the answer.
    struct ValidatedSourceTable {
        QString strRootName;
        const CTable* table = nullptr;
    };
    std::optional<ValidatedSourceTable> m_validatedSourceTable;
    bool m_blnValidatingViewColumns = false;
    // The sub-column steps of ValidateViewColumn on records read in place
    // (the sub-column, its source): ValidateViewSubColumn, _Table and _View
    // once they found them.
    bool ValidateSubColumnRecord(const CView& view, const udtSubColumn& sub, QString& errors);
    bool ValidateSubColumnInTable(const udtSubColumn& sub, const udtFromObject& source, QString& errors);
    bool ValidateSubColumnInView(const udtSubColumn& sub, const udtFromObject& source, QString& errors);
};
