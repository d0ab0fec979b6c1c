#pragma once
// One view of a schema document. A view is built from its from-objects
// (tables and other views of the document under aliases, joined to a parent
// table along the document's foreign keys) and its columns (CViewColumn:
// picked source columns or computed expressions); or, in manual-edit mode,
// from a hand-written CREATE VIEW statement kept whole in strViewSQL.
//
// It names itself in one of three modes: automatic (the root name of its
// first root source, through the convention's "View" item), custom (a typed
// root name with the view's own prefix and suffix) or manual edit (the name
// in its statement); it keeps the name valid and unique and reports every
// rename to the document. Column and from-object names are compared
// ignoring case.
//
// The class is split by aspect: CView.cpp (state, record, copies, position),
// CViewNames.cpp, CViewColumns.cpp (the column list and the column name
// rules), CViewFromObjects.cpp (aliases, adding, renaming, deleting) and
// CViewReferences.cpp (the reference parse and the reference tests).
//
// A copy of a view holds column objects of its own that share the source's
// records and sub-columns until either side writes; CopyColumns refills the
// objects in place. Column-name tests walk the list.

#include "CNamingConvention.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "CViewColumn.h"
#include "IBoxRenderer.h"
#include "udtRectangle.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

class CDatabaseSchema;
class QPainter;
class udtRegion;
class CForeignKey;

// How a from-object joins its parent.
enum enuJoinType : int32_t {
    enuJoinInner = 0,
    enuJoinLeftOuter = 1,
    enuJoinRightOuter = 2,
    enuJoinFullOuter = 3,
};

// Where a generated view writes its joins: ANSI joins in the FROM clause or
// old-style operators in the WHERE clause.
enum enuJoinLocation : int32_t {
    enuJoinLocationFromClause = 0,
    enuJoinLocationWhereClause = 1,
};

struct udtViewProperties {
    QString strRootName;
    // strType is always "View"; strPrefix and strSuffix build the name
    // while blnUseCustomName is set.
    udtNamingConventionItem udtCustomNamingItem;
    QString strOwner;                 // letters, digits and "_", at most 128
    bool blnUseCustomName = false;
    bool blnManualEdit = false;
    QString strViewSQL;               // the hand-written statement (manual edit only)
    QString strUserSQL;               // additional SQL of a generated view
    QString strDescription;           // at most 1024 characters
    int32_t enuJoinLocation = enuJoinLocationWhereClause;
    int32_t lngTop = 0;
    int32_t lngLeft = 0;
    int32_t lngHeight = 0;
    int32_t lngWidth = 0;
    bool blnDisplay = true;

    bool operator==(const udtViewProperties&) const = default;
};

// One source of a view.
struct udtFromObject {
    int32_t enuFromObjectType = 0;    // 11 table; any other value a view (15)
    QString strObjectRootName;        // the name while lngObjectID is 0
    int32_t lngObjectID = 0;
    bool blnUseCustomAlias = false;   // false: the alias is generated anew when needed
    QString strAlias;
    QString strParentTableAlias;      // empty for a root
    int32_t enuJoinType = enuJoinInner;

    bool operator==(const udtFromObject&) const = default;
};

// One element of the transient join array of a generated view: positions of
// parent and child and the comparison text of one foreign-key column pair.
struct udtViewJoin {
    int32_t lngParentIndex = 0;
    int32_t lngChildIndex = 0;
    QString strJoinSQL;

    bool operator==(const udtViewJoin&) const = default;
};

class CView {
public:
    static constexpr int32_t MaximumColumns = 150;
    static constexpr int32_t MaximumFromObjects = 150;
    static constexpr int32_t MaximumDescriptionLength = 1024;

    CView();
    ~CView();
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    // ---- State, record, copies (CView.cpp) -----------------------------------
    void Clear();
    void ClearAllColumns();
    void ClearAllFromObjects();
    void SetDatabaseSchema(CDatabaseSchema* document, int32_t viewID, bool setDefaults);
    // A full copy of the source (same ID) bound to the document.
    void CopyView(const CView& source, CDatabaseSchema* document);
    void CopyFromObjects(const CView& source);
    // Refills the column objects the view holds in place and makes or drops
    // only the rest, so a column whose method is running stays alive. The
    // columns share the source's records until either side writes one.
    void CopyColumns(const CView& source);
    // Puts the view back from a snapshot copy, keeping its display buffer
    // when the box would be drawn alike.
    void RestoreView(const CView& snapshot);
    bool CompareViewAppearanceProperties(const CView& other) const;
    // True when CopyColumns(snapshot) would leave every column as it is.
    bool HasSameColumnsAs(const CView& snapshot) const;

    ::udtViewProperties udtViewProperties() const { return m_properties; }
    const QString& strRootName() const { return m_properties.strRootName; }
    // Cleans the record (the caller's record receives the cleaned one),
    // stores it and processes a rename.
    bool setUdtViewProperties(::udtViewProperties& properties);
    ::udtViewProperties ScrubViewProperties(const ::udtViewProperties& properties) const;

    bool blnDirty() const { return m_blnDirty; }
    void setBlnDirty(bool value);
    bool blnBeingEdited() const { return m_blnBeingEdited; }
    void setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
    bool blnSelected() const { return m_blnSelected; }
    void setBlnSelected(bool value) { m_blnSelected = value; }
    bool blnLoading() const { return m_blnLoading; }
    void setBlnLoading(bool value) { m_blnLoading = value; }
    CDatabaseSchema* dbsParent() const { return m_dbsParent; }
    int32_t lngViewID() const { return m_lngViewID; }

    int32_t lngColumnCount() const { return int32_t(m_columns.size()); }
    // The column at a 1-based position; null and a logged failure outside.
    CViewColumn* clsColumn(int32_t index) const
    {
        if (index >= 1 && index <= lngColumnCount())
            return const_cast<CViewColumn*>(&m_columns[size_t(index - 1)]);
        return ColumnOutsideList(index);
    }
    int32_t lngFromObjectCount() const { return int32_t(m_fromObjects.size()); }
    // A copy of the from-object at a 1-based position; an empty record outside.
    ::udtFromObject udtFromObject(int32_t index) const;
    // Every from-object in order, read in place (walks over many views).
    const std::vector<::udtFromObject>& FromObjects() const { return m_fromObjects; }
    int32_t GetFromObjectIndexByAlias(const QString& alias) const;

    int32_t lngTop() const { return m_properties.lngTop; }
    void setLngTop(int32_t value);
    int32_t lngLeft() const { return m_properties.lngLeft; }
    void setLngLeft(int32_t value);
    // Renders the box first when it has no display buffer.
    int32_t lngHeight();
    int32_t lngWidth();
    bool blnDisplay() const { return m_properties.blnDisplay; }

    // ---- Box (rendered by the diagram layer) -----------------------------------
    void DeleteDisplayBuffer();
    void TerminateDrag();
    void IsRenderNeeded(bool force);
    void RenderView();
    // Paints the box as CTable::DrawTable does.
    bool DrawView(bool force);
    IBoxSurface* displayBuffer() const { return m_displayBuffer.get(); }
    IBoxSurface* dragImage() const { return m_dragImage.get(); }
    void setDisplayBuffer(std::unique_ptr<IBoxSurface> buffer) { m_displayBuffer = std::move(buffer); }
    void setDragImage(std::unique_ptr<IBoxSurface> image) { m_dragImage = std::move(image); }
    // ---- Drawing from the buffer (CViewDrawing.cpp) ----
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
    void DragView(int32_t left, int32_t top);
    // Paints the display buffer (never the selected look) onto a page at its
    // own size, at the box's place less the page offsets. A hidden box
    // prints nothing.
    void PrintView(QPainter* target, int32_t offsetLeft, int32_t offsetTop);

    // ---- Box geometry (CViewGeometry.cpp) -------------------------------------
    // left, top, right = left + width - 1, bottom = top + height - 1: the last
    // column and row of the box. Renders first when needed; shown or not. The
    // empty rectangle (all 0) after a failure.
    udtRectangle GetBoundingRectangle();
    // A shown box holding the point inside its bounding rectangle, the right
    // and bottom edges outside: its last column and row do not hit.
    bool IsHit(int32_t x, int32_t y);
    // Some point of the bounding rectangle (right and bottom edges outside)
    // lies in the region. With displayedOnly a hidden box never does.
    bool IsViewInRegion(const udtRegion& region, bool displayedOnly);

    // ---- Through the dialogs (CViewEditors.cpp) ------------------------------------
    // True when the view editor ended with OK; changed receives whether
    // anything was changed in it, whatever the result.
    bool AddView();
    bool EditView(bool& changed);
    // Builds the view over the table's columns plus "strAllColumns".
    bool AddViewSilently(int32_t tableID);
    bool AddColumn();
    bool EditColumn(int32_t position);
    bool AddFromObject(const QString& parentAlias);

    // ---- Names (CViewNames.cpp) -----------------------------------------------------
    QString strViewName() const;
    QString strViewNameWithOwner() const;
    QString BuildViewName(const QString& rootName, bool useCustomName, udtNamingConventionItem& item) const;
    void UpdateViewName(bool force);
    // Stores a new root name and tells the document's look-up by root.
    void StoreRootName(const QString& rootName);
    QString GetFirstRootFromObjectRootName() const;
    void ProcessViewNameChange(const QString& oldViewName, const QString& oldRootName, bool force);
    void RepairInvalidViewName();
    // Whether the view would keep the root as given in its naming mode:
    // clean, within the limit, no other table's or view's name.
    bool IsValidViewRootName(const QString& rootName) const;
    QString LimitViewRootNameLength(const QString& rootName) const;
    void RepairDuplicateViewName();
    // Whether the root, in this view's naming mode, would be one another
    // view carries: only a root the naming convention derives must be the
    // view's own.
    bool TakesAnotherViewsRootName(const QString& rootName) const;
    void SyncronizeCreateSQLName();
    // The sources naming the object take its new root name. True when a
    // source changed (the view may then have renamed itself, and other
    // views with it) or the step failed; false when nothing changed.
    bool UpdateFromObjectRootName(int32_t objectID, const QString& newRootName, const QString& oldRootName,
                                  int32_t kind);
    void UpdatePasteFromObjectRootName(const QString& oldRootName, const QString& newRootName, int32_t kind);

    // ---- Columns (CViewColumns.cpp) ---------------------------------------------------
    // The record's custom name is made unique in place.
    bool AddColumnSilently(udtViewColumnProperties& record, const std::vector<udtSubColumn>& subColumns);
    void ResetAllColumnNames();
    void ResetColumnName(int32_t index);
    bool MoveColumn(int32_t from, int32_t to);
    bool UpdateColumn(const QString& columnName, udtViewColumnProperties& record);
    bool DeleteColumn(const QString& columnName, bool confirm);
    bool DeleteFromObjectColumn(int32_t objectID, const QString& columnName);
    bool IsDuplicateColumnName(const QString& name, int32_t indexToSkip) const;
    QString RepairDuplicateColumnName(const QString& name, int32_t indexToSkip) const;
    int32_t IsColumnInView(const QString& columnName) const;
    void ResetAllFromObjectReferenceCounts();
    bool CanIAddAnotherColumn(QString& message) const;

    // ---- From-objects (CViewFromObjects.cpp) -------------------------------------------
    QString GetFromObjectNameByIndex(int32_t index) const;
    QString GetFromObjectNameByAlias(const QString& alias) const;
    QString CreateFromObjectAlias(const QString& sourceName, const QString& currentAlias) const;
    bool IsValidFromObjectAlias(const QString& alias) const;
    QString RepairInvalidFromObjectAlias(const QString& candidate, const QString& currentAlias) const;
    bool IsDuplicateFromObjectAlias(const QString& candidate, const QString& currentAlias) const;
    QString RepairDuplicateFromObjectAlias(const QString& base, const QString& currentAlias) const;
    bool IsValidParentTableAlias(int32_t objectID, const QString& alias) const;
    bool CanIAddAnotherFromObject(QString& message) const;
    bool ValidFromObject(int32_t objectID, int32_t kind, int32_t& index, QString& fullName) const;
    void PrepareAliasesForSilentAdd(int32_t objectID, const QString& sourceName, QString& alias,
                                    QString& parentAlias, bool& useCustomAlias) const;
    bool AddFromObjectSilently(int32_t objectID, int32_t kind, const QString& alias, const QString& parentAlias);
    bool UpdateFromObjectUseCustomAliasFlag(int32_t index, bool useCustomAlias);
    // With exactCase a repaired alias that differs only in letter case is
    // stored and carried like any rename; without it such an alias counts as
    // unchanged.
    bool UpdateFromObjectAlias(int32_t index, const QString& alias, bool force, bool exactCase = false);
    bool UpdateFromObjectAliasReferences(int32_t index, const QString& newAlias);
    bool UpdateFromObjectAliasColumnReferences(int32_t index, const QString& newAlias);
    bool GetFromObjectColumnNames(int32_t index, QStringList& names) const;
    void UpdateFromObjectAliasByID(int32_t objectID);
    bool UpdateFromObjectParentAlias(int32_t index, const QString& alias);
    bool UpdateFromObjectJoinType(int32_t index, int32_t joinType);
    bool DeleteFromObject(const QString& alias, bool deleteChildren, bool takeSnapshot, bool confirm);
    bool ConfirmDeleteFromObject(const QString& alias, bool deleteChildren);
    bool DeleteFromObjectChildren(const QString& alias, bool deleteChildren, bool confirm);
    bool DeleteFromObjectColumnReferences(const QString& alias, bool confirm);
    bool DeleteFromObjectInArray(int32_t index);

    // ---- References (CViewReferences.cpp) ------------------------------------------------
    // Fills references with the alias.column matches of the text that count
    // (with validate: whose alias names a from-object holding the column) and
    // unrecognised with the others, as "alias.column".
    void ParseComputedColumnTextForSubColumns(const QString& text, std::vector<udtSubColumn>& references,
                                              QStringList& unrecognised, bool acceptManualEdit,
                                              bool validate) const;
    bool IsColumnInFromObject(const QString& columnName, int32_t index, bool acceptManualEdit) const;
    bool IsFromObjectReferenced(const QString& alias) const;
    bool IsFromObjectIDReferenced(int32_t objectID, int32_t& index) const;
    bool IsFromObjectColumnReferenced(int32_t objectID, const QString& columnName) const;
    bool IsFromObjectColumnOnlyColumn(int32_t objectID, const QString& columnName) const;
    bool UpdateFromObjectColumnName(int32_t objectID, const QString& oldColumnName, const QString& newColumnName);
    void UpdateFromObjectID(int32_t index, int32_t objectID);

    // ---- Document element (CViewElement.cpp) ----------------------------------------------
    // Appends the separator, the comment with the view name and the "View"
    // element; zOrder is the view's place in the document's drawing order of
    // views (1 for a view copied on its own). Clears blnDirty when the whole
    // element was written.
    bool SaveView(pugi::xml_node parent, const QString& indentation, int32_t zOrder = 1);
    // Reads one "View" element into this new view (bound to its document with
    // defaults); zOrder receives the absolute drawing-order number of its
    // Display element (0 without one). Sources are read unresolved
    // (lngObjectID 0); the document resolves them by root name. False when a
    // step failed; what was read stays.
    bool LoadViewFromXMLNode(pugi::xml_node element, int32_t& zOrder);
    bool LoadViewFromXMLNode(pugi::xml_node element);

    // ---- Hand-written mode (CViewManualEdit.cpp) ------------------------------------------
    // Switches the view to a hand-written statement (its generated one),
    // asking first when confirm is set and the view is not in that mode yet.
    // With deleteReferences (which the question may change) every use of the
    // view's columns elsewhere is deleted too, inside a document snapshot
    // that is put back when a deletion fails. True when the view is in
    // manual-edit mode afterwards.
    bool SetManualEditOn(bool confirm, bool& deleteReferences);
    bool PrepareForManualEdit(bool deleteReferences);
    // Stores the generated statement (with the user SQL after it) as the
    // view's statement and the fields of the mode: no custom name, joins in
    // the WHERE clause, no user SQL. A view already in the mode keeps its
    // statement.
    bool BuildAndSaveCreateSQLForManualEdit();
    // With ask, frmConfirmSetViewManualEditOn asks (IViewDialogs); OK gives
    // true and takes the check box into deleteReferences, anything else false
    // with the flag left alone. Without ask, true.
    bool ConfirmManualEditRipple(bool& deleteReferences, bool ask);
    // Deletes every column with every use of it; stops at the first failure.
    bool DeleteAllColumnsForManualEdit();
    // Deletes every source with the sources joined under it; stops at the
    // first failure.
    bool DeleteAllFromObjectsForManualEdit();
    // Fills this new view from a live database's view: only strRootName and
    // strViewSQL of the record are used; the view is named and owned as its
    // statement says, shown, in manual-edit mode.
    bool ReverseEngineerView(const ::udtViewProperties& catalogView);
    // Clears the parent alias that joins a source of the one table to a
    // source of the other (the key between them is gone). No rename, no
    // change mark.
    void BreakFromObjectRelationship(int32_t parentTableID, int32_t childTableID);

    // ---- Column names of hand-written SQL (CViewManualEditColumns.cpp) ---------------------
    // The column names of a CREATE VIEW statement, in statement order, read
    // from its explicit column list or else its select list (a best-effort
    // scan). With errorEntry, a statement from which nothing can be read gives
    // the single name "**Error Parsing SQL Text**" and true.
    static bool ParseColumnsNamesFromViewSQL(const QString& text, QStringList& names, bool errorEntry);
    static bool ParseColumnsNamesFromViewColumnListSQL(const QString& text, QStringList& names);
    static bool ParseColumnsNamesFromViewSelectSQL(const QString& text, QStringList& names, bool useAlias);
    // Scanner steps over the flattened statement; positions are 1-based.
    static int32_t FindColumnStart(const QString& text, int32_t position, bool& fromFound);
    static int32_t FindColumnStop(const QString& text, int32_t position, bool& fromFound);
    static bool CheckForStartOfFromClause(const QString& text, int32_t position, bool defaultResult);
    static QString ExtractColumnName(const QString& text, int32_t start, int32_t stop, bool useAlias);
    static QString GetAlias(const QString& columnText);
    // The names joined by CR LF; an empty list gives the error entry when
    // errorText is set, else an empty text.
    static QString DisplayColumBuildParsedColumnNameStringnNames(const QStringList& names, bool errorText);
    bool IsValidColumnIndex(int32_t index) const;

    // ---- CREATE VIEW text (CViewSQL.cpp) and joins (CViewJoins.cpp) ---------------------
    // The statement: in manual-edit mode the stored one without blanks at its
    // ends; otherwise generated from the columns, from-objects and joins, with
    // the user SQL after it when asked. Every name in it goes through the
    // identifier writer. A WHERE-clause view with a full outer join is written
    // with ANSI joins, with a warning in the log (shown).
    QString GenerateSQL(bool appendUserSQL) const;
    // Owner and name as SQL writes them: each through SQLIdentifier.
    QString SQLViewNameWithOwner() const;
    // The comparisons of the view's joins, built as the WHERE form writes
    // them (whereClause and operators set) or as the ANSI form does (both
    // clear); rank (1-based, by from-object position) orders the result, the
    // from-object positions themselves when it is empty.
    void GenerateJoinArray(std::vector<udtViewJoin>& joins, int32_t width, bool whereClause, bool operators,
                           const std::vector<int32_t>& rank = {}) const;
    QString GenerateWhereClauseSQL(int32_t width) const;

private:
    // ResetColumnName with the columns' names by SameTextKey and their
    // counts standing for the pass over the columns; true when the column
    // was given a new name.
    bool ResetColumnName(int32_t index, const QHash<QString, int32_t>* names);
    // RepairDuplicateColumnName over a test of its own.
    QString RepairDuplicateColumnName(const QString& name, const std::function<bool(const QString&)>& isTaken) const;
    // The layout width: the longest picked select text; with the joins in
    // the WHERE clause at least the longest source name plus 4.
    int32_t CalculateLongestObjectDefinition(bool skipComputed, int32_t joinLocation) const;
    int32_t CalculateLongestColumnDefinition(bool skipComputed) const;
    int32_t CalculateLongestFromObjectDefinition() const;
    // The column list: per column a tab, " " or ",", the select text and its
    // name (" AS " and the name for a computed column, the text padded to
    // width + 1 then tab, AS, tab and the name for a picked one), CR LF. A
    // select text that ends inside an inline comment has CR LF before the
    // rest, which then goes unpadded.
    void GenerateColumnSQL(QString& text, int32_t width) const;
    void GenerateFromObjectSQL(QString& text, int32_t width, int32_t joinLocation) const;
    void GenerateFromObjectSQLWithoutJoin(QString& text, int32_t width) const;
    void GenerateFromObjectSQLWithJoin(QString& text, int32_t width) const;
    void GenerateUnreferencedFromObjectSQL(QString& text, const std::vector<udtViewJoin>& joins, int32_t width,
                                           const std::vector<int32_t>& order) const;
    // A column's select text as written: a picked alias.column through the
    // identifier writer, an expression as typed.
    QString SQLSelectText(const CViewColumn& column) const;
    // The source of a from-object as written: owner and name of its table or
    // view through the identifier writer; empty when it no longer exists.
    QString SQLFromObjectName(int32_t index) const;
    QString GenerateFromObjectDefinition(int32_t index, int32_t width) const;
    // True when a join of the WHERE-clause form is an outer join of any kind;
    // fullOuter tells whether one of them is a full outer join.
    bool HasOuterWhereClauseJoin(bool& fullOuter) const;

    // Joins (CViewJoins.cpp)
    bool AreFromObjectsRelatives(int32_t a, int32_t b, bool& aIsParent) const;
    // The from-object positions, parents before their children, otherwise in
    // list order; a from-object whose parent chain leads back to itself
    // counts as a root.
    std::vector<int32_t> ParentFirstFromObjectOrder() const;
    void GenerateRelatedFromObjectsJoinArray(std::vector<udtViewJoin>& joins, int32_t parent, int32_t child,
                                             int32_t& width, bool operators) const;
    void JoinTables(std::vector<udtViewJoin>& joins, const CForeignKey* key, int32_t parent, int32_t child,
                    int32_t& width, bool operators) const;
    QString GenerateJoinHint(int32_t parent, int32_t child, bool operators) const;
    void AlignJoinArray(std::vector<udtViewJoin>& joins, int32_t width) const;
    void GenerateColumnWhereClauseSQL(std::vector<udtViewJoin>& joins, const std::vector<int32_t>& rank) const;
    bool IsFromObjectReferencedInJoinArray(int32_t index, const std::vector<udtViewJoin>& joins, bool skipParent,
                                           bool skipChild, int32_t& element) const;
    void DeleteFromJoinArrayByIndex(int32_t element, std::vector<udtViewJoin>& joins) const;
    void CombineAndExtractSimilarJoins(int32_t a, int32_t b, std::vector<udtViewJoin>& joins,
                                       QStringList& conditions) const;
    void GenerateFromObjectJoinSQL(QString& text, std::vector<udtViewJoin>& joins, int32_t width) const;
    QString GenerateJoinSQL(int32_t index, std::vector<udtViewJoin>& joins, std::vector<int32_t>& written,
                            int32_t depth, int32_t width, bool first) const;
    QString ExtractJoinSQLFromArray(int32_t element, std::vector<udtViewJoin>& joins, std::vector<int32_t>& written,
                                    int32_t depth, int32_t width, bool first) const;
    QString GenerateJoinParentObjectDefinition(int32_t index, int32_t depth, int32_t width, bool first) const;
    QString BuildOnStatement(const QStringList& conditions, int32_t depth) const;

private:
    // Dialog steps (CViewEditors.cpp): the shown log line of a refused add at
    // a capacity limit, and the column dialog run to OK.
    void ReportLimitReached(const QString& procedure, const QString& message) const;
    bool RunColumnDialog(bool add, int32_t position, ::udtViewColumnProperties& record,
                         std::vector<::udtSubColumn>& subColumns);
    CNamingConvention* NamingConvention() const;
    // True when both views' names are the same, letter case counting.
    bool HasSameNameAs(const CView& other) const;
    // The from-object at a 1-based position or a raised failure.
    ::udtFromObject& FromObjectOrFailure(int32_t index);
    void MarkChanged();
    bool RunViewEditor(bool add, bool& changed);
    // CompareViewAppearanceProperties, with the column names compared or
    // (when the caller knows them to be the same) not.
    bool CompareAppearance(const CView& other, bool compareColumnNames) const;

    // Document element steps (CViewElement.cpp).
    bool SaveViewProperties(pugi::xml_node viewElement, const QString& indentation, int32_t zOrder);
    bool SaveDisplayProperties(pugi::xml_node propertiesElement, const QString& indentation, int32_t zOrder);
    bool SaveAllFromObjects(pugi::xml_node viewElement, const QString& indentation);
    bool SaveAllColumns(pugi::xml_node viewElement, const QString& indentation);
    bool LoadViewProperties(const pugi::xml_node& element, int32_t& zOrder);
    bool LoadDisplayProperties(const pugi::xml_node& element, int32_t& zOrder);
    bool LoadAllFromObjects(const pugi::xml_node& element);
    bool LoadFromObject(const pugi::xml_node& element);
    bool LoadAllColumns(const pugi::xml_node& element);
    // parent: the view the column finds as its parent (CViewColumn::clsParentView).
    bool LoadViewColumn(const pugi::xml_node& element, QSet<QString>& takenKeys, const CView* parent);

    // Every setter raises the document's change counter (a change of a
    // view), and so does every change of the column list or of a column.
    void RaiseChangeCounter() const;

    CDatabaseSchema* m_dbsParent = nullptr;   // not owned
    int32_t m_lngViewID = 0;
    bool m_blnSelected = false;
    std::unique_ptr<IBoxSurface> m_displayBuffer;
    std::unique_ptr<IBoxSurface> m_dragImage;
    ::udtViewProperties m_properties;
    std::vector<::udtFromObject> m_fromObjects;
    // The columns, in order, held by value in the deque's blocks (a copy or
    // a comparison of views reads them block by block, not one heap object
    // each). A copy of the view
    // makes its own columns at once, sharing the source's records until
    // either side writes one. Adding or dropping columns at the end (a
    // restore's refill) leaves every other column where it is; a removal or
    // a move in the middle may move any column, so callers hold positions or
    // names, not column pointers, across those.
    std::deque<CViewColumn> m_columns;
    const std::deque<CViewColumn>& Columns() const { return m_columns; }
    // Puts a column at the end of the list.
    void AppendColumn(CViewColumn&& column);
    bool m_blnDirty = false;
    bool m_blnBeingEdited = false;
    bool m_blnUpdatingViewName = false;
    bool m_blnLoading = false;
    // clsColumn for a position outside the list: null, the failure logged.
    CViewColumn* ColumnOutsideList(int32_t index) const;
};
