#pragma once
// The view editor's decisions that need no window: the problems OK lists,
// whether Enter may submit, the name and caption built from the boxes, the
// syntax check's preconditions, the content of the from-object tree and of
// the column tree (node kinds, keys, texts, tags, ticks and bold, built from
// the view and the document), the column keys, the column buttons' enabling
// and move targets, and the sizing bars' bounds. frmAddEditView fills its
// widgets from these.
//
// Keys join their parts with U+0000, which no name or alias holds. A
// from-object node is keyed by its alias, a follow node by U+0000, the
// parent's key, U+0000 and the related table's ID. A column node by alias,
// U+0000 and column name (alias, U+0000, the view column's name, U+0000 and
// the source column's name when the shorter key is taken); the computed
// folder by "COMPUTED_COLUMN", a computed node by "COMPUTED_COLUMN", U+0000
// and the view column's 1-based position. Keys compare exactly.

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class CDatabaseSchema;
class CNamingConvention;
class CView;

namespace vieweditor {

inline const QChar KeySeparator = QChar(u'\0');
inline const QString ComputedRootKey = QStringLiteral("COMPUTED_COLUMN");
inline const QString SetInSQL = QStringLiteral("Set in SQL");

// ---- OK ---------------------------------------------------------------------------------

struct ViewFacts {
    bool manualEdit = false;
    QString nameInCreateSQL;      // the name read from the hand-written text
    QString rootBoxText;
    bool duplicateName = false;   // the full name is used by another object
    QString fullName;             // without the owner
    int32_t columnCount = 0;
};
// The problem lines, each followed by CR LF, in check order.
QString ValidDataProblems(const ViewFacts& facts);

// ---- Name and caption -------------------------------------------------------------------

struct NameBoxes {
    QString prefix;
    QString root;
    QString suffix;
    QString owner;
    bool useCustomName = false;
    bool manualEdit = false;
    QString sqlText;              // the hand-written CREATE VIEW text
};
QString GetNewViewName(const CNamingConvention* convention, const NameBoxes& boxes, bool includeOwner);
QString ViewCaption(bool add, const QString& nameWithOwner);
// The root box's typing limit: 128 less the prefix and suffix texts.
int32_t RootNameLimit(const QString& prefix, const QString& suffix);

// ---- Syntax check -----------------------------------------------------------------------

struct SyntaxFacts {
    bool manualEdit = false;
    QString sqlText;
    QString viewName;
    int32_t fromObjectCount = 0;
    int32_t columnCount = 0;
    QString userSQL;
};
// The missing preconditions (empty: the check may run); the box shows them
// through checkconstrainteditor::SyntaxCheckBoxText.
QString SyntaxCheckProblems(const SyntaxFacts& facts);
bool ValidateSyntaxEnabled(bool manualEdit, const QString& sqlText, const QString& userSQL);

// ---- From-object tree -------------------------------------------------------------------

struct FromObjectNode {
    bool follow = false;
    QString key;
    QString text;
    int32_t tag = 0;
    bool checked = false;
    bool bold = false;
    int parent = -1;              // index into the nodes, -1 for a root
};

struct FromObjectTree {
    // In the order the widget adds them: a parent always before its children,
    // siblings in their shown order.
    std::vector<FromObjectNode> nodes;
    bool orphans = false;         // the orphan pass ran

    int Find(const QString& key) const;
    std::vector<int> Children(int node) const;
    int RootCount() const;
};

// Builds the tree from the view: roots, joined from-objects pass by pass,
// the orphans made roots (their parent alias cleared in the view) and the
// follow nodes of every table node.
FromObjectTree BuildFromObjectTree(CView& view, const CDatabaseSchema& document);
QString FollowNodeKey(const QString& parentKey, int32_t tableID);
// Whether the key is a follow node's (its parent a from-object of the view).
bool IsNodeAForeignKey(const QString& key, const CView& view, QString& parentAlias, int32_t& tableID);
// Turns the follow node into the from-object node of the source at the
// 1-based position, adds its follow nodes and bolds its ancestors.
void ConvertFollowNode(FromObjectTree& tree, int node, const CView& view, int32_t fromObjectIndex,
                       const CDatabaseSchema& document);
// Edit and Delete of the From frame: a ticked from-object node selected.
bool FromObjectEditEnabled(const FromObjectTree& tree, int selected);
QString KeyToSelectAfterFromObjectDelete(const FromObjectTree& tree, int node, bool deleteJoined, const CView& view);

// ---- Column tree ------------------------------------------------------------------------

enum class ColumnNodeKind { SourceRoot, Column, ComputedRoot, Computed };

struct ColumnNode {
    ColumnNodeKind kind = ColumnNodeKind::Column;
    QString key;
    QString text;
    int32_t tag = 0;
    bool checked = false;
    bool bold = false;
    int parent = -1;
};

struct ColumnTree {
    std::vector<ColumnNode> nodes;
    QHash<QString, int> byKey;

    int Find(const QString& key) const { return byKey.value(key, -1); }
    int Add(ColumnNode node);
    void Rekey(int node, const QString& key);
};

ColumnTree BuildColumnTree(const CView& view, const CDatabaseSchema& document);

QString BuildComputedColumnKey(const CView& view, int32_t index, bool showingAll);
QString BuildNonComputedColumnKey(const CView& view, int32_t index, bool check, bool showingAll,
                                  const ColumnTree* tree);
QString BuildColumnKey(const CView& view, int32_t index, bool check, bool showingAll, const ColumnTree* tree);
// The key a column node takes for a view column named viewColumnName:
// alias, U+0000, that name; with the source's name after one more U+0000
// when another node holds the shorter key.
QString RenamedColumnKey(const ColumnTree& tree, int node, const QString& alias, const QString& viewColumnName,
                         const QString& sourceColumnName);
bool IsNodeAColumn(const QString& key, const CView& view, QString& alias, QString& columnName, int32_t& index);
QString FindColumnToSelectAfterDelete(const ColumnTree& tree, int node, int32_t index, const CView& view);

// ---- Column commands --------------------------------------------------------------------

struct ColumnButtonStates {
    bool add = false;
    bool edit = false;
    bool del = false;
    bool top = false;
    bool up = false;
    bool down = false;
    bool bottom = false;
    bool operator==(const ColumnButtonStates&) const = default;
};
// selectedIndex is 0-based (-1 none).
ColumnButtonStates ColumnButtons(bool showingAll, bool tickedNodeSelected, int32_t listCount, int32_t selectedIndex,
                                 int32_t fromObjectCount);

} // namespace vieweditor
