// The view editor's rules apart from its widgets: problems, names, the
// syntax check's preconditions, the two trees' content, keys, enabling and
// the sizing bars' bounds.
#include "modViewEditorRules.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CView.h"
#include "CViewColumn.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"

#include <algorithm>

namespace vieweditor {

using textconstants::CRLF;

namespace {

const QString kViewKind = QStringLiteral("View");
const QString kAs = QStringLiteral(" AS ");
// From-objects of this type are looked up among the tables and those of any other type among the
// views, so an ID means nothing without its type.
constexpr int32_t kTableKind = 11;

const CTable* TableOfID(const CDatabaseSchema& document, int32_t tableID)
{
    const int32_t index = document.GetTableIndexFromID(tableID);
    return index > 0 ? document.clsTable(index) : nullptr;
}

const CView* ViewOfID(const CDatabaseSchema& document, int32_t viewID)
{
    const int32_t index = document.GetViewIndexFromID(viewID);
    return index > 0 ? document.clsView(index) : nullptr;
}

// The name a from-object shows: its table's or view's full name; empty when
// the object is gone.
bool FromObjectSourceName(const CDatabaseSchema& document, const udtFromObject& record, QString& name)
{
    if (record.enuFromObjectType == kTableKind) {
        const CTable* table = TableOfID(document, record.lngObjectID);
        if (table == nullptr)
            return false;
        name = table->strTableName();
        return true;
    }
    const CView* view = ViewOfID(document, record.lngObjectID);
    if (view == nullptr)
        return false;
    name = view->strViewName();
    return true;
}

// ---- from-object tree ----

bool FromNodeHasTag(const FromObjectTree& tree, int node, int32_t tag)
{
    return tree.nodes[size_t(node)].tag == tag;
}

// Whether a node with the tag is the node itself, one of its children or
// one of its ancestors.
bool IsTableInNodeTree(const FromObjectTree& tree, int node, int32_t tag)
{
    if (FromNodeHasTag(tree, node, tag))
        return true;
    // Only direct children are searched, not deeper levels or siblings of the node, so one table
    // may appear in several branches of the tree.
    for (int child : tree.Children(node)) {
        if (FromNodeHasTag(tree, child, tag))
            return true;
    }
    for (int up = tree.nodes[size_t(node)].parent; up >= 0; up = tree.nodes[size_t(up)].parent) {
        if (FromNodeHasTag(tree, up, tag))
            return true;
    }
    return false;
}

// Adds an unticked child for each table that shares a foreign key with the node's table, in either
// direction. Such a follow node offers a possible join; ConvertFollowNode turns it into a real
// source.
void FollowForeignKeys(FromObjectTree& tree, int node, const CDatabaseSchema& document)
{
    const int32_t tableID = tree.nodes[size_t(node)].tag;
    for (const CForeignKey* key : document.ForeignKeysOfTable(tableID)) {
        int32_t related = 0;
        // For table 5, a key with parent 3 and child 5 gives 3, and one with parent 5 and child 8
        // gives 8. A key from 5 to itself gives 5, which the node already carries, so it adds
        // nothing.
        if (key->lngParentTableID() == tableID)
            related = key->lngChildTableID();
        else if (key->lngChildTableID() == tableID)
            related = key->lngParentTableID();
        // Testing the ancestors keeps a branch from leading back to the table it came from.
        // Testing the children lets two keys between the same tables give one node.
        const CTable* table = related > 0 ? TableOfID(document, related) : nullptr;
        if (table == nullptr || IsTableInNodeTree(tree, node, related))
            continue;
        FromObjectNode follow;
        follow.follow = true;
        follow.key = FollowNodeKey(tree.nodes[size_t(node)].key, related);
        follow.text = table->strTableName();
        follow.tag = related;
        follow.parent = node;
        // Growing the vector can move its elements, so references into nodes do not survive this
        // call; nodes are passed around by index for that reason.
        tree.nodes.push_back(follow);
    }
}

void BoldAncestors(FromObjectTree& tree, int node)
{
    for (int up = tree.nodes[size_t(node)].parent; up >= 0; up = tree.nodes[size_t(up)].parent)
        tree.nodes[size_t(up)].bold = true;
}

// False leaves the record with the caller: a table joined to another source waits for the child
// passes, and an object that is gone gets no node. A view becomes a root even when it has a parent
// alias.
bool LoadFromObjectRootNode(FromObjectTree& tree, const udtFromObject& record, const CDatabaseSchema& document)
{
    const bool isTable = record.enuFromObjectType == kTableKind;
    if (isTable && !record.strParentTableAlias.isEmpty())
        return false;
    QString name;
    if (!FromObjectSourceName(document, record, name))
        return false;
    FromObjectNode root;
    root.key = record.strAlias;
    root.text = name + kAs + record.strAlias;
    root.tag = record.lngObjectID;
    root.checked = true;
    tree.nodes.push_back(root);
    if (isTable)
        FollowForeignKeys(tree, int(tree.nodes.size()) - 1, document);
    return true;
}

void LoadFromObjectRootNodes(FromObjectTree& tree, std::vector<udtFromObject>& records, const CDatabaseSchema& document)
{
    std::vector<udtFromObject> left;
    for (const udtFromObject& record : records) {
        if (!LoadFromObjectRootNode(tree, record, document))
            left.push_back(record);
    }
    // What stays in records is what found no place, in its old order, for the caller's next step.
    records.swap(left);
}

bool LoadFromObjectChildNode(FromObjectTree& tree, const CView& view, const udtFromObject& record,
                             const CDatabaseSchema& document)
{
    if (record.enuFromObjectType != kTableKind || record.strParentTableAlias.isEmpty() ||
        TableOfID(document, record.lngObjectID) == nullptr)
        return false;
    const int parent = tree.Find(record.strParentTableAlias);
    if (parent < 0)
        return false;
    // The parent itself is tried before its children. It is a real source already, so a table
    // joined to itself finds no follow node and stays with the caller. The same happens to a
    // second join of one table under the same parent, whose node the first join has taken.
    int found = FromNodeHasTag(tree, parent, record.lngObjectID) ? parent : -1;
    if (found < 0) {
        for (int child : tree.Children(parent)) {
            if (FromNodeHasTag(tree, child, record.lngObjectID)) {
                found = child;
                break;
            }
        }
    }
    if (found < 0)
        return false;
    BoldAncestors(tree, found);
    if (!tree.nodes[size_t(found)].follow)
        return false;
    ConvertFollowNode(tree, found, view, view.GetFromObjectIndexByAlias(record.strAlias), document);
    return true;
}

} // namespace

// ---- OK ----------------------------------------------------------------------------------

QString ValidDataProblems(const ViewFacts& facts)
{
    QString lines;
    // With manual edit the SQL text is the whole view, so only the name read from it is checked;
    // the root name, uniqueness and column count do not apply.
    if (facts.manualEdit) {
        if (facts.nameInCreateSQL.isEmpty())
            lines += QStringLiteral(" - View name must not be blank") + CRLF;
        return lines;
    }
    if (facts.rootBoxText.isEmpty())
        lines += QStringLiteral(" - View Root Name must not be blank") + CRLF;
    if (facts.duplicateName)
        lines += QStringLiteral(" - View name must be unique") + CRLF;
    // The empty test must come first, as at(0) needs a character. isDigit also accepts digits of
    // other scripts; the limit of 128 narrows it to 0 to 9.
    if (!facts.fullName.isEmpty() && facts.fullName.at(0).isDigit() && facts.fullName.at(0).unicode() < 128)
        lines += QStringLiteral(" - View name must not start with a number") + CRLF;
    if (facts.columnCount < 1)
        lines += QStringLiteral(" - View must have at least one column") + CRLF;
    return lines;
}

// ---- name and caption ---------------------------------------------------------------------

QString GetNewViewName(const CNamingConvention* convention, const NameBoxes& boxes, bool includeOwner)
{
    QString name;
    QString owner;
    if (boxes.manualEdit) {
        name = ExtractNameFromCreateSQL(boxes.sqlText, 0, owner);
    } else {
        // Without a convention the boxes are simply joined: "v", "Order" and "_x" give "vOrder_x".
        // A custom name hands the boxes' prefix and suffix to the convention, while the last
        // branch passes the root alone and ignores both boxes.
        if (convention == nullptr) {
            name = boxes.prefix + boxes.root + boxes.suffix;
        } else if (boxes.useCustomName) {
            udtNamingConventionItem item;
            item.strType = kViewKind;
            item.strPrefix = boxes.prefix;
            item.strSuffix = boxes.suffix;
            name = convention->CustomNamize(boxes.root, item, 1);
        } else {
            name = convention->Namize(kViewKind, boxes.root, 1);
        }
        owner = SuperTrim(boxes.owner);
    }
    if (includeOwner && !owner.isEmpty())
        name = owner + QLatin1Char('.') + name;
    return name;
}

QString ViewCaption(bool add, const QString& nameWithOwner)
{
    return (add ? QStringLiteral("Add View ") : QStringLiteral("Edit View ")) + nameWithOwner;
}

int32_t RootNameLimit(const QString& prefix, const QString& suffix)
{
    // A prefix of 3 and a suffix of 4 characters leave 121 for the root. When the two together
    // exceed 128, the result is 0 instead of a negative length.
    return std::max<int32_t>(0, 128 - int32_t(prefix.size()) - int32_t(suffix.size()));
}

// ---- syntax check ---------------------------------------------------------------------------

QString SyntaxCheckProblems(const SyntaxFacts& facts)
{
    // Manual edit needs nothing but SQL text. Otherwise every missing item adds its own line, so
    // the user sees them all at once; an empty result means that the check may run.
    if (facts.manualEdit)
        return SuperTrim(facts.sqlText).isEmpty() ? QStringLiteral(" - There must be View SQL.") : QString();
    QString text;
    if (facts.viewName.isEmpty())
        text += QStringLiteral(" - There must be a name for this View.") + CRLF;
    if (facts.fromObjectCount == 0)
        text += QStringLiteral(" - There must be at least 1 FROM Object.") + CRLF;
    if (facts.columnCount == 0)
        text += QStringLiteral(" - There must be at least 1 Column.") + CRLF;
    if (SuperTrim(facts.userSQL).isEmpty())
        text += QStringLiteral(" - This View must use manual edit OR there must be WHERE Clause SQL.");
    return text;
}

bool ValidateSyntaxEnabled(bool manualEdit, const QString& sqlText, const QString& userSQL)
{
    // Looks at the text that SyntaxCheckProblems tests in the same mode, so blanks alone do not
    // enable the command.
    return !SuperTrim(manualEdit ? sqlText : userSQL).isEmpty();
}

// ---- from-object tree ---------------------------------------------------------------------

int FromObjectTree::Find(const QString& key) const
{
    // An empty key never matches, so a record with no parent alias cannot be hung under a node
    // that has an empty key.
    if (key.isEmpty())
        return -1;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].key == key)
            return int(i);
    }
    return -1;
}

// Nodes lie in the order they were added, not grouped by parent, so the whole list is scanned. The
// children come back in that order, which callers rely on when they take the first one.
std::vector<int> FromObjectTree::Children(int node) const
{
    std::vector<int> children;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].parent == node)
            children.push_back(int(i));
    }
    return children;
}

int FromObjectTree::RootCount() const
{
    return int(std::count_if(nodes.begin(), nodes.end(), [](const FromObjectNode& n) { return n.parent < 0; }));
}

QString FollowNodeKey(const QString& parentKey, int32_t tableID)
{
    // The leading separator tells a follow node from a source node, whose key is the bare alias.
    // For table 7 under alias "a" the key is separator, "a", separator, "7"; IsNodeAForeignKey
    // takes it apart again.
    return KeySeparator + parentKey + KeySeparator + QString::number(tableID);
}

// Places the roots first, then fits the joined tables under them in repeated passes. The view is
// not const because orphaned sources lose their parent alias in it.
FromObjectTree BuildFromObjectTree(CView& view, const CDatabaseSchema& document)
{
    FromObjectTree tree;
    std::vector<udtFromObject> records = view.FromObjects();
    LoadFromObjectRootNodes(tree, records, document);
    // With no root there is nothing to join to, so the passes are skipped and the view's parent
    // aliases stay as they are.
    if (tree.nodes.empty())
        return tree;
    int32_t pass = 0;
    // A record may come before its parent. With c joined to b, b joined to a, and a as root, in
    // the order c, b, the first pass places b and the second places c.
    while (!records.empty()) {
        const size_t before = records.size();
        std::vector<udtFromObject> left;
        for (const udtFromObject& record : records) {
            if (!LoadFromObjectChildNode(tree, view, record, document))
                left.push_back(record);
        }
        records.swap(left);
        CatchUp(++pass, 25);
        // A pass that placed nothing would repeat without end, so an unchanged count means that
        // the remaining records cannot be placed.
        if (records.size() == before) {
            // Orphans: their joins cannot be followed, so they stand as roots.
            for (udtFromObject& record : records) {
                const int32_t index = view.GetFromObjectIndexByAlias(record.strAlias);
                if (index > 0)
                    view.UpdateFromObjectParentAlias(index, QString());
                // The view and this local copy are changed separately. The copy must lose its
                // parent alias too, or LoadFromObjectRootNode would turn the table away again. A
                // record whose table is gone still gets no node.
                record.strParentTableAlias.clear();
            }
            LoadFromObjectRootNodes(tree, records, document);
            tree.orphans = true;
            break;
        }
    }
    return tree;
}

// The outputs are reset first, so False leaves an empty alias and 0. The alias must still belong
// to a source of the view; a table part that is no number gives 0 with True.
bool IsNodeAForeignKey(const QString& key, const CView& view, QString& parentAlias, int32_t& tableID)
{
    parentAlias.clear();
    tableID = 0;
    if (!key.startsWith(KeySeparator))
        return false;
    const qsizetype second = key.indexOf(KeySeparator, 1);
    if (second < 1)
        return false;
    const QString alias = key.mid(1, second - 1);
    if (view.GetFromObjectIndexByAlias(alias) <= 0)
        return false;
    parentAlias = alias;
    tableID = key.mid(second + 1).toInt();
    return true;
}

void ConvertFollowNode(FromObjectTree& tree, int node, const CView& view, int32_t fromObjectIndex,
                       const CDatabaseSchema& document)
{
    if (node < 0 || node >= int(tree.nodes.size()) || fromObjectIndex < 1 || fromObjectIndex > view.lngFromObjectCount())
        return;
    const udtFromObject record = view.udtFromObject(fromObjectIndex);
    const CTable* table = TableOfID(document, record.lngObjectID);
    // This reference holds only until FollowForeignKeys below, which adds nodes and can move them
    // all; nothing may use it after that call.
    FromObjectNode& converted = tree.nodes[size_t(node)];
    converted.follow = false;
    converted.key = record.strAlias;
    converted.tag = record.lngObjectID;
    converted.text = (table ? table->strTableName() : QString()) + kAs + record.strAlias;
    converted.checked = true;
    // Comes after the key and tag are set: the new children build their keys from this node's
    // alias, and the tag says which table's foreign keys to follow.
    FollowForeignKeys(tree, node, document);
    BoldAncestors(tree, node);
}

bool FromObjectEditEnabled(const FromObjectTree& tree, int selected)
{
    return selected >= 0 && selected < int(tree.nodes.size()) && !tree.nodes[size_t(selected)].follow &&
           tree.nodes[size_t(selected)].checked;
}

// Must run while the tree and the view still hold the source, because its alias is looked up in
// both. An empty result means that there is nothing to select.
QString KeyToSelectAfterFromObjectDelete(const FromObjectTree& tree, int node, bool deleteJoined, const CView& view)
{
    if (node < 0 || node >= int(tree.nodes.size()))
        return QString();
    const FromObjectNode& gone = tree.nodes[size_t(node)];
    if (gone.parent >= 0) {
        const int32_t index = view.GetFromObjectIndexByAlias(gone.key);
        if (index <= 0)
            return QString();
        // A joined table goes back to being a follow node once its source is deleted, so the key
        // is the one that node will carry: parent "a" and table 7 give the follow key of 7 under
        // "a".
        return FollowNodeKey(tree.nodes[size_t(gone.parent)].key, view.udtFromObject(index).lngObjectID);
    }
    if (!deleteJoined) {
        const std::vector<int> children = tree.Children(node);
        if (!children.empty())
            return tree.nodes[size_t(children.front())].key;
    }
    // Only roots after the deleted one are considered, so deleting the last root gives an empty
    // key.
    for (size_t i = size_t(node) + 1; i < tree.nodes.size(); ++i) {
        if (tree.nodes[i].parent < 0)
            return tree.nodes[i].key;
    }
    return QString();
}

// ---- column tree --------------------------------------------------------------------------------

int ColumnTree::Add(ColumnNode node)
{
    nodes.push_back(std::move(node));
    const int index = int(nodes.size()) - 1;
    // The first node with a key keeps the entry. A later node with the same key is still shown but
    // Find does not return it. The key is read from the stored node, since the argument has been
    // moved from.
    if (!byKey.contains(nodes.back().key))
        byKey.insert(nodes.back().key, index);
    return index;
}

void ColumnTree::Rekey(int node, const QString& key)
{
    ColumnNode& target = nodes[size_t(node)];
    // The entry is removed only when it points to this node; otherwise renaming a duplicate would
    // make the node that holds the key impossible to find.
    if (byKey.value(target.key, -1) == node)
        byKey.remove(target.key);
    target.key = key;
    if (!byKey.contains(key))
        byKey.insert(key, node);
}

namespace {

void LoadComputedColumn(ColumnTree& tree, const CView& view, int32_t index)
{
    int root = tree.Find(ComputedRootKey);
    // The folder is made with its first column, so a view without such columns shows no empty
    // folder.
    if (root < 0) {
        ColumnNode folder;
        folder.kind = ColumnNodeKind::ComputedRoot;
        folder.key = ComputedRootKey;
        folder.text = QStringLiteral("Computed Columns");
        folder.bold = true;
        root = tree.Add(folder);
    }
    // The key holds the column's position, not its name, so it changes when columns before it are
    // removed; FindColumnToSelectAfterDelete allows for that.
    const QString key = BuildComputedColumnKey(view, index, true);
    if (key.isEmpty())
        return;
    ColumnNode node;
    node.kind = ColumnNodeKind::Computed;
    node.key = key;
    node.text = view.clsColumn(index)->strColumnName();
    node.checked = true;
    node.tag = index;
    node.parent = root;
    tree.Add(node);
}

void SelectViewColumn(ColumnTree& tree, const CView& view, int32_t index)
{
    const QString key = BuildNonComputedColumnKey(view, index, true, true, &tree);
    const int node = key.startsWith(ComputedRootKey) ? -1 : tree.Find(key);
    // Each source column node can stand for one view column. A second view column drawn from the
    // same source column, or one whose source has no node, is shown in the computed folder
    // instead.
    if (node < 0 || tree.nodes[size_t(node)].checked) {
        LoadComputedColumn(tree, view, index);
        return;
    }
    ColumnNode& target = tree.nodes[size_t(node)];
    target.checked = true;
    target.tag = index;
    if (target.parent >= 0)
        tree.nodes[size_t(target.parent)].bold = true;
    const QString name = view.clsColumn(index)->strColumnName();
    if (!IsSameText(name, target.text, 1)) {
        const udtSubColumn reference = view.clsColumn(index)->udtSubColumn(1);
        const QString oldText = target.text;
        // The key takes the view column's name because IsNodeAColumn finds the column in the view
        // by it. With alias "o", source column "Total" and view name "Sum", the key's second part
        // turns from "Total" to "Sum" and the text becomes "Total AS Sum".
        tree.Rekey(node, RenamedColumnKey(tree, node, reference.strAlias, name, reference.strSourceColumnName));
        tree.nodes[size_t(node)].text = oldText + kAs + name;
    }
}

void AddSourceColumns(ColumnTree& tree, const QString& alias, const QString& rootText, const QStringList& columns)
{
    ColumnNode root;
    root.kind = ColumnNodeKind::SourceRoot;
    root.key = alias;
    root.text = rootText;
    const int rootIndex = tree.Add(root);
    for (const QString& column : columns) {
        ColumnNode node;
        node.kind = ColumnNodeKind::Column;
        // The root's key is the alias with no separator, which is how IsNodeAColumn tells a source
        // from its columns.
        node.key = alias + KeySeparator + column;
        node.text = column;
        node.parent = rootIndex;
        tree.Add(node);
    }
}

} // namespace

// All source nodes must stand before the view's columns are walked, because each column is then
// matched to an existing node, ticked and given its position as tag.
ColumnTree BuildColumnTree(const CView& view, const CDatabaseSchema& document)
{
    ColumnTree tree;
    int32_t counter = 0;
    for (const udtFromObject& record : view.FromObjects()) {
        CatchUp(++counter, 25);
        QStringList columns;
        QString name;
        if (record.enuFromObjectType == kTableKind) {
            const CTable* table = TableOfID(document, record.lngObjectID);
            // The source is left out, so view columns that draw on it find no node later and end
            // up in the computed folder.
            if (table == nullptr)
                continue;
            name = table->strTableName();
            for (int32_t i = 1; i <= table->lngColumnCount(); ++i)
                columns.append(table->clsColumn(i)->strColumnName());
        } else {
            if (record.lngObjectID == view.lngViewID())
                continue;
            const CView* source = ViewOfID(document, record.lngObjectID);
            if (source == nullptr)
                continue;
            name = source->strViewName();
            for (int32_t i = 1; i <= source->lngColumnCount(); ++i)
                columns.append(source->clsColumn(i)->strColumnName());
        }
        AddSourceColumns(tree, record.strAlias, name + kAs + record.strAlias, columns);
    }
    for (int32_t i = 1; i <= view.lngColumnCount(); ++i) {
        CatchUp(i, 25);
        if (view.clsColumn(i)->IsComputed())
            LoadComputedColumn(tree, view, i);
        else
            SelectViewColumn(tree, view, i);
    }
    return tree;
}

QString BuildComputedColumnKey(const CView& view, int32_t index, bool showingAll)
{
    if (index < 1 || index > view.lngColumnCount())
        return QString();
    // The full tree needs a key that is distinct for every position; otherwise the column's name
    // is the key.
    if (showingAll)
        return ComputedRootKey + KeySeparator + QString::number(index);
    return view.clsColumn(index)->strColumnName();
}

QString BuildNonComputedColumnKey(const CView& view, int32_t index, bool check, bool showingAll,
                                  const ColumnTree* tree)
{
    if (index < 1 || index > view.lngColumnCount())
        return QString();
    const CViewColumn* column = view.clsColumn(index);
    if (column->lngSubColumnCount() < 1)
        return BuildComputedColumnKey(view, index, showingAll);
    // Only the first reference makes the key, as a column that is not computed is matched to a
    // single source column.
    const udtSubColumn reference = column->udtSubColumn(1);
    const QString key = reference.strAlias + KeySeparator + reference.strSourceColumnName;
    if (check && showingAll && tree != nullptr) {
        const int node = tree->Find(key);
        // With check set, a missing or already ticked node sends the column to the computed
        // folder. Once the tree is built a column's own node is ticked as well, so later lookups
        // pass check as false.
        if (node < 0 || tree->nodes[size_t(node)].checked)
            return BuildComputedColumnKey(view, index, showingAll);
    }
    return key;
}

QString BuildColumnKey(const CView& view, int32_t index, bool check, bool showingAll, const ColumnTree* tree)
{
    if (index < 1 || index > view.lngColumnCount())
        return QString();
    if (view.clsColumn(index)->IsComputed())
        return BuildComputedColumnKey(view, index, showingAll);
    return BuildNonComputedColumnKey(view, index, check, showingAll, tree);
}

QString RenamedColumnKey(const ColumnTree& tree, int node, const QString& alias, const QString& viewColumnName,
                         const QString& sourceColumnName)
{
    const QString key = alias + KeySeparator + viewColumnName;
    const int holder = tree.Find(key);
    if (holder < 0 || holder == node)
        return key;
    // Another node already has the plain key, so the source name is added as a third part. If
    // "Net" is shown as "Total" while "o" has its own "Total", the key becomes "o", "Total",
    // "Net"; IsNodeAColumn still reads "Total".
    return key + KeySeparator + sourceColumnName;
}

bool IsNodeAColumn(const QString& key, const CView& view, QString& alias, QString& columnName, int32_t& index)
{
    alias.clear();
    columnName.clear();
    index = 0;
    if (key.left(15) == ComputedRootKey) {
        // The folder's own key has no separator past its first character and is therefore no
        // column. A column's key carries its position behind the separator.
        const qsizetype separator = key.indexOf(KeySeparator, 1);
        if (separator < 0)
            return false;
        alias = ComputedRootKey;
        index = key.mid(separator + 1).toInt();
        // A position outside the view leaves the name empty but still returns True, so callers
        // need to look at the index before using it.
        if (index >= 1 && index <= view.lngColumnCount())
            columnName = view.clsColumn(index)->strColumnName().trimmed();
        return true;
    }
    const qsizetype separator = key.indexOf(KeySeparator);
    if (separator < 0)
        return false;
    alias = key.left(separator).trimmed();
    const qsizetype second = key.indexOf(KeySeparator, separator + 1);
    // A third part, added by RenamedColumnKey to avoid a clash, is cut off here, so the name is
    // that of the view column.
    columnName = (second < 0 ? key.mid(separator + 1) : key.mid(separator + 1, second - separator - 1)).trimmed();
    index = view.IsColumnInView(columnName);
    return true;
}

QString FindColumnToSelectAfterDelete(const ColumnTree& tree, int node, int32_t index, const CView& view)
{
    if (node < 0 || node >= int(tree.nodes.size()))
        return QString();
    const int parent = tree.nodes[size_t(node)].parent;
    const int computedRoot = tree.Find(ComputedRootKey);
    // A root has parent -1, and computedRoot is -1 when there is no folder, so the first test
    // keeps the two from matching. Outside the folder the key is built from the source column,
    // which is what the node goes back to when it is unticked.
    if (parent < 0 || parent != computedRoot)
        return BuildColumnKey(view, index, false, true, &tree);
    int next = -1;
    int previous = -1;
    for (size_t i = 0; i < tree.nodes.size(); ++i) {
        if (tree.nodes[i].parent != parent || int(i) == node)
            continue;
        if (int(i) < node)
            previous = int(i);
        else if (next < 0)
            next = int(i);
    }
    // The next column is preferred, then the nearest one before, so the selection stays in the
    // folder while it has other columns.
    const int sibling = next >= 0 ? next : previous;
    // This was the folder's last column, so the folder will go too, and the closest root in front
    // of it is chosen.
    if (sibling < 0) {
        int rootBefore = -1;
        for (int i = 0; i < computedRoot; ++i) {
            if (tree.nodes[size_t(i)].parent < 0)
                rootBefore = i;
        }
        return rootBefore >= 0 ? tree.nodes[size_t(rootBefore)].key : QString();
    }
    const ColumnNode& other = tree.nodes[size_t(sibling)];
    // Columns behind the deleted one move up by one position. Deleting position 3 with the column
    // at 5 next gives the key for 4; a column before position 3 keeps its key.
    if (other.tag > index)
        return ComputedRootKey + KeySeparator + QString::number(other.tag - 1);
    return other.key;
}

// ---- column commands ---------------------------------------------------------------------------

ColumnButtonStates ColumnButtons(bool showingAll, bool tickedNodeSelected, int32_t listCount, int32_t selectedIndex,
                                 int32_t fromObjectCount)
{
    ColumnButtonStates states;
    states.add = fromObjectCount >= 1;
    if (showingAll) {
        states.edit = states.del = tickedNodeSelected;
        return states;
    }
    states.edit = states.del = listCount >= 1;
    // The index is 0-based: of three entries, the first can only move down, the last only up and
    // the middle one both ways. A single entry has nowhere to move.
    states.top = states.up = listCount > 1 && selectedIndex > 0;
    states.down = states.bottom = listCount > 1 && selectedIndex < listCount - 1;
    return states;
}

} // namespace vieweditor
