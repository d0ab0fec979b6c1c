#pragma once
// One output column of a view: a picked column of one of the view's
// from-objects, or a computed expression. Besides its record it keeps the
// alias.column references its select text holds (its sub-columns); they tell
// the rest of the program which source columns the column depends on.
//
// A view column has no ID: inside its view it is known by its name, and
// other views and indexes refer to it by that name. It finds its view through
// the document, by the view's ID, every time. It keeps no changed flag; the
// view's operations mark the view changed. Names are compared ignoring case.



#include <QSharedData>
#include <QSet>
#include <QSharedDataPointer>
#include <QString>
#include <QVarLengthArray>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <vector>

class CDatabaseSchema;
class CView;

struct udtViewColumnProperties {
    QString strColumnName;       // the name after AS in the CREATE VIEW text
    bool blnUseCustomName = false;
    QString strComputedValue;    // the select text (also alias.column of a picked column)
    bool blnComputedColumn = false;

    bool operator==(const udtViewColumnProperties&) const = default;
};

// One alias.column reference of a column's select text.
struct udtSubColumn {
    QString strAlias;
    QString strSourceColumnName;

    bool operator==(const udtSubColumn&) const = default;
};

class CViewColumn {
public:
    // A column's references: nearly every column holds one (a picked
    // column), kept inside the column's own block; more take a block of
    // their own. Never move one list onto another (Qt 6.4 loses the heap
    // block the target held): clear it and append.
    using SubColumnList = QVarLengthArray<::udtSubColumn, 1>;

    CViewColumn();
    // A column holding the source's record and sub-columns under this
    // document and view ID: what CViewColumn() and Copy give, in one step.
    CViewColumn(const CViewColumn& source, CDatabaseSchema* document, int32_t viewID);
    ~CViewColumn();
    CViewColumn(const CViewColumn&) = delete;
    CViewColumn& operator=(const CViewColumn&) = delete;
    // A view holds its columns by value: a column moves within its view's
    // list (a removal or a move of columns) with its record and binding.
    CViewColumn(CViewColumn&&) noexcept = default;
    CViewColumn& operator=(CViewColumn&&) noexcept = default;

    void Clear();
    // Binds to the document and view, then takes the source's record and
    // sub-columns.
    void Copy(const CViewColumn& source, CDatabaseSchema* document, int32_t viewID);
    // True when Copy(source, document, viewID) would leave this column as it is.
    bool IsSameAs(const CViewColumn& source, const CDatabaseSchema* document, int32_t viewID) const;
    // True when both columns' names (strColumnName) are the same, letter
    // case counting.
    bool HasSameNameAs(const CViewColumn& other) const;
    void SetView(CDatabaseSchema* document, int32_t viewID);
    int32_t lngViewID() const { return m_lngViewID; }
    CDatabaseSchema* dbsParent() const { return m_dbsParent; }

    bool IsComputed() const { return Shared().properties.blnComputedColumn; }
    ::udtViewColumnProperties udtColumnProperties() const { return Shared().properties; }
    // Stores a record; a new name (other than in letter case) or a new
    // custom-name flag renames the column first, with repair. The record
    // receives the stored name. False when the document refused the rename.
    bool SetColumnProperties(::udtViewColumnProperties& record);
    // Reports the rename to the document, then replaces record and
    // sub-columns (no repair, no test). False when the document refused.
    bool UpdateColumn(const ::udtViewColumnProperties& record, const std::vector<::udtSubColumn>& subColumns);
    // The stored name without blanks at its ends.
    QString strColumnName() const;
    // The same characters seen in place (valid while the record is unchanged).
    QStringView TrimmedColumnName() const;
    // The sub-column at a 1-based position; an empty record outside.
    ::udtSubColumn udtSubColumn(int32_t position) const;
    QString strComputedValue() const { return Shared().properties.strComputedValue; }
    int32_t lngSubColumnCount() const { return int32_t(Shared().subColumns.size()); }
    const SubColumnList& SubColumns() const { return Shared().subColumns; }
    // The view that owns the column, looked up by ID; null when not found.
    CView* clsParentView() const;

    // Fills a new column: refused without sub-columns unless the name is
    // custom. Nothing is reported: the column is not in its view yet.
    bool AddColumnSilently(const ::udtViewColumnProperties& record, const std::vector<::udtSubColumn>& subColumns);

    // ---- References (failures answer true, "in use") ----
    bool IsFromObjectReferenced(const QString& alias) const;
    bool IsFromObjectColumnReferenced(const QString& alias, const QString& columnName) const;
    bool IsFromObjectOnlyReference(const QString& alias) const;
    // True when every reference leads through its alias to a from-object of
    // the source and names the column (also without references); false on
    // a failure.
    bool IsFromObjectColumnOnlyColumn(int32_t objectID, const QString& columnName) const;
    bool RemoveFromObjectReference(const QString& alias);
    bool DeleteSubColumn(int32_t position);
    bool DeleteSubColumnFromComputedValue(const QString& reference);
    bool UpdateFromObjectColumnName(const QString& alias, const QString& oldColumnName,
                                    const QString& newColumnName);
    bool DeleteFromObjectColumn(const QString& alias, const QString& columnName);

    // ---- Names ----
    // Renames the column once the document carried the new name to what uses
    // it; name receives the stored name. False when the document refused.
    bool UpdateColumnName(QString& name, bool useCustomName, bool repair);
    QString CreateColumnNameFromSubColumns() const;
    QString RepairInvalidViewColumnName(const QString& name) const;
    bool IsValidColumnName(const QString& name) const;
    // Whether an update would keep the name as given: its own name in
    // another letter case, or a valid name no column of the view holds.
    bool TakesColumnName(const QString& name) const;

    // ---- Document element (CViewElement.cpp) ----
    // Appends a separator line and the "Column" element to the view's
    // "Columns" element (indentation: that element's).
    bool SaveColumn(pugi::xml_node parent, const QString& indentation) const;
    // The same with the element's indentation (the "Columns" element's one
    // deeper) and its content's (one deeper again) already built.
    bool SaveColumnIndented(pugi::xml_node parent, const QString& elementIndentation,
                            const QString& contentIndentation) const;
    // Reads one "Column" element into this new column, bound to its view
    // (SetView) but not yet in the view's list: the name is repaired against
    // the view's columns, the references are those of the select text whose
    // alias names a from-object of the view, and the computed flag is made
    // to agree with them. False when a step failed; what was read stays.
    // takenKeys, when the reader holds them, are the SameTextKey of the
    // trimmed names of the view's columns: a name is then tested against
    // them in place of a walk over the columns.
    bool LoadColumnFromXMLNode(pugi::xml_node element, const QSet<QString>* takenKeys = nullptr);
    // The same read with the parent view (clsParentView) looked up by the
    // caller, once for all the columns it reads; none raises the failure.
    // keptKey, when given, receives the SameTextKey of a name kept as read
    // (left empty when the name was repaired).
    bool LoadColumnFromXMLNode(pugi::xml_node element, const QSet<QString>* takenKeys, const CView* parent,
                               QString* keptKey = nullptr);
    // Takes the references from the select text as a load does: those whose
    // alias names a from-object of the view, with the computed flag made to
    // agree with them. Raises a failure when the column has no view.
    void ReadReferencesFromSelectText();
    void ReadReferencesFromSelectText(const CView* parent);

private:
    // The parent view, or a raised failure when the document has none.
    CView& ParentViewOrFailure() const;

    // The name and the two flags of the element's attributes.
    bool LoadColumnAttributes(const pugi::xml_node& element);
    // IsValidColumnName but for the duplicate test: not empty, not too
    // long, no leading digit, nothing cleaning would change.
    static bool IsWellFormedColumnName(const QString& name);

    // The record and the sub-columns, one block shared with the column's
    // copies until one of them changes it (Own() takes a block of its own
    // first): a copy takes one reference, and a restore finds a column that
    // still shares its snapshot's block the same at once.
    struct Data : QSharedData {
        ::udtViewColumnProperties properties;
        SubColumnList subColumns;

    };
    const Data& Shared() const { return *m_data.constData(); }
    // Every write of the record or the sub-columns takes them through here,
    // and raises the document's change counter (a change of a view).
    Data& Own();
    void RaiseChangeCounter() const;

    int32_t m_lngViewID = 0;
    CDatabaseSchema* m_dbsParent = nullptr;   // not owned
    QSharedDataPointer<Data> m_data;
};
