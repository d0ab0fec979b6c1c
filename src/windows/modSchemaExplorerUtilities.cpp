// The schema explorer's tree: folders, lazy loading and notifications.

#include "modSchemaExplorerUtilities.h"

#include "CDatabaseSchema.h"
#include "CCheckConstraint.h"
#include "CComment.h"
#include "CForeignKey.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IUserInterface.h"
#include "frmDatabaseSchema.h"
#include "modTreeViewUtilities.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <charconv>
#include <functional>

using textconstants::CRLF;

namespace {

// Fills the schema explorer's tree and keeps it in step with the document. One table ties each
// root folder's key to its caption, node letter, tag and loader, and both loading and
// notifications look folders up there. A loader gives a collapsed folder that has content a
// placeholder child and reads the objects just when the folder is expanded. A rebuild or reload
// covers the tree with a still picture, remembers the selection, runs the loaders, then restores
// the selection and uncovers the tree. Notifications change single nodes and take the counts from
// the document, so the document must be changed before they are called.
constexpr int32_t kExplorerWhite = 0xFFFFFF;
// Follows the letter in an object's key and leads a placeholder's key. Folder keys contain no NUL,
// so the three sorts of key cannot collide.
const QChar kExplorerNul(QChar::Null);

// One kind folder: its key, caption, the kind letter and tag of its nodes
// (the Scripts folder has no letter; its tag is the kind its Add acts on)
// and its loader.
struct ExplorerFolder {
    // Key of the root node in the tree, and the name by which LoadSchemaExplorerNode is told what
    // to reload.
    const char* key;
    const char* caption;
    // Must differ between folders, because an object's key holds nothing else to tell kinds apart:
    // table 7 and view 7 differ just by T and V. Zero keeps a folder out of the lookup by kind.
    char letter;
    // Also stored on the object nodes, where it tells the kind of a node without parsing its key.
    int32_t tag;
    // Called for expanded and collapsed folders alike; the loader itself checks the state and
    // decides between objects and placeholder.
    void (*load)(CDatabaseSchema&, CTreeView*);
};

// In the order the folders are added (also the order of their captions).
const ExplorerFolder kExplorerFolders[] = {
    {"CheckConstraints", "Check Constraints", 'C', enuSchemaObjectCheckConstraint,
     modSchemaExplorerUtilities::LoadSchemaExplorerCheckConstraints},
    {"Comments", "Comments", 'O', enuSchemaObjectComment, modSchemaExplorerUtilities::LoadSchemaExplorerComments},
    {"ForeignKeys", "Foreign Keys", 'K', enuSchemaObjectForeignKey,
     modSchemaExplorerUtilities::LoadSchemaExplorerForeignKeys},
    {"Functions", "Functions", 'F', enuSchemaObjectFunction, modSchemaExplorerUtilities::LoadSchemaExplorerFunctions},
    {"Indexes", "Indexes", 'I', enuSchemaObjectIndex, modSchemaExplorerUtilities::LoadSchemaExplorerIndexes},
    {"Rules", "Rules", 'R', enuSchemaObjectRule, modSchemaExplorerUtilities::LoadSchemaExplorerRules},
    {"Scripts", "Scripts", 0, enuSchemaObjectBeforeScript, modSchemaExplorerUtilities::LoadSchemaExplorerScripts},
    {"StoredProcedures", "Stored Procedures", 'P', enuSchemaObjectStoredProcedure,
     modSchemaExplorerUtilities::LoadSchemaExplorerStoredProcedures},
    {"Tables", "Tables", 'T', enuSchemaObjectTable, modSchemaExplorerUtilities::LoadSchemaExplorerTables},
    {"Triggers", "Triggers", 'G', enuSchemaObjectTrigger, modSchemaExplorerUtilities::LoadSchemaExplorerTriggers},
    {"Types", "Types", 'Y', enuSchemaObjectType, modSchemaExplorerUtilities::LoadSchemaExplorerTypes},
    {"UniqueConstraints", "Unique Constraints", 'U', enuSchemaObjectUniqueConstraint,
     modSchemaExplorerUtilities::LoadSchemaExplorerUniqueConstraints},
    {"Views", "Views", 'V', enuSchemaObjectView, modSchemaExplorerUtilities::LoadSchemaExplorerViews},
};

// The comparison is case-sensitive. Scripts is found here, unlike in the lookup by kind.
const ExplorerFolder* ExplorerFolderOfKey(const QString& key)
{
    for (const ExplorerFolder& folder : kExplorerFolders) {
        if (key == QLatin1String(folder.key))
            return &folder;
    }
    return nullptr;
}

// Folders without a letter are skipped, so the script kinds give null and callers treat them as
// unknown: no object key can be made for them.
const ExplorerFolder* ExplorerFolderOfKind(int32_t kind)
{
    for (const ExplorerFolder& folder : kExplorerFolders) {
        if (folder.letter != 0 && folder.tag == kind)
            return &folder;
    }
    return nullptr;
}

// An object node's key: the folder's kind letter, a NUL and the object's ID.
QString ExplorerObjectNodeKey(const ExplorerFolder& folder, int32_t objectID)
{
    // The folder's letter, a NUL and the ID in one text made at its length:
    // a rename pass asks the key of every object it passes.
    char digits[16];
    // The buffer is long enough for any 32-bit value, at most 11 characters with the sign, so the
    // error code is not looked at. No terminating NUL is written; the end pointer gives the
    // length.
    const char* const end = std::to_chars(digits, digits + sizeof digits, objectID).ptr;
    // The text starts uninitialized, so the writes below must fill exactly this length. Table 42
    // gives 2 + 2 = 4 characters: T, NUL, 4 and 2.
    QString key(2 + qsizetype(end - digits), Qt::Uninitialized);
    QChar* out = key.data();
    *out++ = QChar::fromLatin1(folder.letter);
    *out++ = kExplorerNul;
    for (const char* digit = digits; digit != end; ++digit)
        *out++ = QChar::fromLatin1(*digit);
    return key;
}

// Kinds without a counter here give 0, the script kinds among them; LoadSchemaExplorerScripts
// works out its own count.
int32_t ExplorerKindCount(const CDatabaseSchema& document, int32_t kind)
{
    switch (kind) {
    case enuSchemaObjectCheckConstraint: return document.lngCheckConstraintCount();
    case enuSchemaObjectComment: return document.lngCommentCount();
    case enuSchemaObjectForeignKey: return document.lngForeignKeyCount();
    case enuSchemaObjectFunction: return document.lngFunctionCount();
    case enuSchemaObjectIndex: return document.lngIndexCount();
    case enuSchemaObjectRule: return document.lngRuleCount();
    case enuSchemaObjectStoredProcedure: return document.lngStoredProcedureCount();
    case enuSchemaObjectTable: return document.lngTableCount();
    case enuSchemaObjectTrigger: return document.lngTriggerCount();
    case enuSchemaObjectType: return document.lngTypeCount();
    case enuSchemaObjectUniqueConstraint: return document.lngUniqueConstraintCount();
    case enuSchemaObjectView: return document.lngViewCount();
    default: return 0;
    }
}

QString ExplorerProcedure(const char* name)
{
    return QStringLiteral("modSchemaExplorerUtilities::") + QLatin1String(name);
}

// Writes to the log and returns normally, so the caller still has to choose its own failure
// result.
void WriteExplorerError(const char* procedure, const QString& line)
{
    WriteLog(ExplorerProcedure(procedure) + QStringLiteral("().  Error.") + CRLF + line, false);
}

// Gives null when the key is not in the tree, which is normal for an object whose folder has not
// been expanded.
QTreeWidgetItem* ExplorerNode(CTreeView* tree, const QString& key)
{
    int32_t index = 0;
    return IsKeyInTreeView(tree, key, index) ? tree->Node(index) : nullptr;
}

QTreeWidgetItem* AddExplorerNode(CTreeView* tree, QTreeWidgetItem* parent, const QString& key,
                                 const QString& text, const QVariant& tag)
{
    QTreeWidgetItem* node = tree->AddNode(parent, key, text);
    node->setData(0, CTreeView::TagRole, tag);
    node->setBackground(0, QColor(Qt::white));
    return node;
}

// The child gives a collapsed folder something to expand. Its tag is an invalid QVariant, so it
// carries no object kind, and the folder's next load deletes it along with the other children.
void AddExplorerPlaceholder(CTreeView* tree, QTreeWidgetItem* folder, const QString& folderKey)
{
    AddExplorerNode(tree, folder, QString(kExplorerNul) + folderKey, QStringLiteral("Loading..."), QVariant());
}

// The shared body of the twelve object loaders: object i gives its ID and
// its node text.
void LoadExplorerObjectFolder(CDatabaseSchema& document, CTreeView* tree, int32_t kind,
                              const std::function<std::pair<int32_t, QString>(int32_t)>& objectAt)
{
    // Failures are raised as exceptions from here on; the loaders made by the macro below catch
    // and report them.
    const ExplorerFolder* folder = ExplorerFolderOfKind(kind);
    if (!folder)
        RaiseObjectNotSet();
    const QString key = QLatin1String(folder->key);
    // Read once, so the caption and the loop below work with the same number.
    const int32_t count = ExplorerKindCount(document, kind);
    QTreeWidgetItem* node = modSchemaExplorerUtilities::PrepareParentNodeForLoad(tree, key);
    // PrepareParentNodeForLoad reports its own failure and returns null; raising here stops the
    // load before the folder is used.
    if (!node)
        RaiseObjectNotSet();
    node->setText(0, modSchemaExplorerUtilities::BuildParentNodeText(QLatin1String(folder->caption), count));
    node->setBackground(0, QColor(Qt::white));
    // An empty folder gets no placeholder, so there is nothing to expand, and it loses any bold
    // type left from an earlier load.
    if (count <= 0) {
        CTreeView::SetBold(node, false);
        return;
    }
    CTreeView::SetBold(node, true);
    // The objects of a collapsed folder are not read at all; the caption already shows their
    // number. This keeps the first load of a large schema short.
    if (!node->isExpanded()) {
        AddExplorerPlaceholder(tree, node, key);
        return;
    }
    // Made first and added in one step: the folder takes them all at once.
    QList<QTreeWidgetItem*> nodes;
    // With the room taken beforehand, adding to the list needs no allocation that could fail
    // between making a node and recording it.
    nodes.reserve(count);
    try {
        // The document numbers its objects from 1 to count, not from 0.
        for (int32_t i = 1; i <= count; ++i) {
            const auto [id, text] = objectAt(i);
            QTreeWidgetItem* made = tree->NewNode(ExplorerObjectNodeKey(*folder, id), text);
            nodes.push_back(made);
            // Set while the node is still outside the tree, so the view has no change to handle
            // for it.
            made->setData(0, CTreeView::TagRole, folder->tag);
            made->setBackground(0, QColor(Qt::white));
            // Sorted from the start, as the sort after the load would leave
            // it: that sort then changes nothing on the new nodes.
            made->setData(0, CTreeView::SortedRole, true);
        }
    } catch (...) {
        // What was read before the failure still shows.
        tree->AddNodes(node, nodes);
        // Passed on so that the loader reports it. The caption keeps the full count: if the fourth
        // of five tables fails, three nodes stand under Tables(5).
        throw;
    }
    tree->AddNodes(node, nodes);
}

// The mark is part of the node's text, as in "Orders *" for a hidden table Orders.
// UpdateSchemaExplorerObjectName compares and writes the name just as it receives it, so its
// caller must include the mark.
QString MarkHidden(const QString& name, bool displayed)
{
    return displayed ? name : name + QStringLiteral(" *");
}

// The selected node's key and the key to fall back to.
void RememberExplorerSelection(CTreeView* tree, bool keepSelection, QString& key, QString& fallbackKey)
{
    // Cleared first, so without keepSelection both keys come back empty and nothing from an
    // earlier call is carried over.
    key.clear();
    fallbackKey.clear();
    // Has to run before a load, which deletes the nodes the selection may be on.
    if (keepSelection)
        GetSelectedTreeViewItemKey(tree, key, fallbackKey);
}

void RestoreExplorerSelection(CTreeView* tree, const QString& key, const QString& fallbackKey, bool expand,
                              bool ensureVisible)
{
    int32_t index = 0;
    // The remembered key may be gone after the load, because the object was deleted or its folder
    // now holds a placeholder; then the fallback key is used.
    SelectTreeViewNodeByKey(tree, IsKeyInTreeView(tree, key, index) ? key : fallbackKey, false, expand,
                            ensureVisible);
}

// Runs the loader of the folder key; false when the key names no folder.
bool RunExplorerFolderLoader(CDatabaseSchema& document, CTreeView* tree, const QString& folderKey)
{
    const ExplorerFolder* folder = ExplorerFolderOfKey(folderKey);
    if (!folder)
        return false;
    // A true result means the loader ran, not that it succeeded, since the loaders report their
    // failures themselves.
    folder->load(document, tree);
    return true;
}

} // namespace

// ---- The explorer object ----

bool CSchemaExplorer::AddSchemaExplorerObjectName(int32_t kind, int32_t objectID, const QString& name, bool select)
{
    // The document is asked from the window at each call and not kept. Without one the
    // notification answers false, as it does when the tree could not be changed.
    CDatabaseSchema* document = m_window.dbsDatabaseSchema();
    return document
           && modSchemaExplorerUtilities::AddSchemaExplorerObjectName(*document, m_tree, kind, objectID, name, select);
}

bool CSchemaExplorer::UpdateSchemaExplorerObjectName(int32_t kind, int32_t objectID, const QString& name, bool select)
{
    CDatabaseSchema* document = m_window.dbsDatabaseSchema();
    return document
           && modSchemaExplorerUtilities::UpdateSchemaExplorerObjectName(*document, m_tree, kind, objectID, name,
                                                                         select);
}

bool CSchemaExplorer::RemoveSchemaExplorerObject(int32_t kind, int32_t objectID)
{
    CDatabaseSchema* document = m_window.dbsDatabaseSchema();
    return document && modSchemaExplorerUtilities::RemoveSchemaExplorerObject(*document, m_tree, kind, objectID);
}

void CSchemaExplorer::LoadSchemaExplorer(bool keepSelection)
{
    // Without a document the tree is left as it stands; it is not emptied.
    if (CDatabaseSchema* document = m_window.dbsDatabaseSchema())
        modSchemaExplorerUtilities::LoadSchemaExplorer(*document, m_tree, keepSelection);
}

void CSchemaExplorer::LoadSchemaExplorerNode(const QString& folderKey, bool keepSelection)
{
    if (CDatabaseSchema* document = m_window.dbsDatabaseSchema())
        modSchemaExplorerUtilities::LoadSchemaExplorerNode(*document, m_tree, folderKey, keepSelection);
}

namespace modSchemaExplorerUtilities {

// ---- Building blocks ----

QString BuildSchemaExplorerObjectNodeKey(int32_t kind, int32_t objectID)
{
    try {
        // Builds the same key as the loaders do, which is how notifications find loaded nodes. An
        // empty result means an unknown kind or a failure, and callers test for it before
        // searching the tree.
        const ExplorerFolder* folder = ExplorerFolderOfKind(kind);
        if (!folder) {
            WriteExplorerError("BuildSchemaExplorerObjectNodeKey",
                               QStringLiteral("Unknown Object Type: ") + QString::number(kind));
            return QString();
        }
        return ExplorerObjectNodeKey(*folder, objectID);
    } catch (...) {
        ReportFailure(ExplorerProcedure("BuildSchemaExplorerObjectNodeKey"));
        return QString();
    }
}

// Works for Scripts too, giving the before-script kind. An unknown key gives 0 and no log entry.
int32_t GetSchemaExplorerFolderKind(const QString& folderKey)
{
    const ExplorerFolder* folder = ExplorerFolderOfKey(folderKey);
    return folder ? folder->tag : 0;
}

QString BuildParentNodeText(const QString& caption, int32_t count)
{
    // No space before the bracket: Tables and 12 give Tables(12).
    return caption + QLatin1Char('(') + QString::number(count) + QLatin1Char(')');
}

bool GetParentNodeKeyAndText(const CDatabaseSchema& document, int32_t kind, QString& folderKey, QString& folderText)
{
    // Both results are emptied first and again after an exception, so false never comes with
    // half-filled texts.
    folderKey.clear();
    folderText.clear();
    try {
        const ExplorerFolder* folder = ExplorerFolderOfKind(kind);
        if (!folder) {
            WriteExplorerError("GetParentNodeKeyAndText", QStringLiteral("Unknown Object Type: ") + QString::number(kind));
            return false;
        }
        folderKey = QLatin1String(folder->key);
        // The count is what the document holds at this moment, so an object must be added to it or
        // removed from it before this is called.
        folderText = BuildParentNodeText(QLatin1String(folder->caption), ExplorerKindCount(document, kind));
        return true;
    } catch (...) {
        ReportFailure(ExplorerProcedure("GetParentNodeKeyAndText"));
        folderKey.clear();
        folderText.clear();
        return false;
    }
}

// Gives the folder's root node without children, making it if needed. An existing node is reused,
// not replaced, so it keeps its place among the roots. Failures are reported here and come back as
// null.
QTreeWidgetItem* PrepareParentNodeForLoad(CTreeView* tree, const QString& folderKey)
{
    try {
        if (!tree)
            RaiseObjectNotSet();
        int32_t index = 0;
        if (IsKeyInTreeView(tree, folderKey, index)) {
            DeleteChildNodes(tree, index);
            return tree->Node(index);
        }
        // Added at the end of the roots whatever the roots' sorting says.
        const bool sorted = tree->Sorted(nullptr);
        // Sorting is switched off just around the insertion and put back only if it was on, so a
        // caller that turned it off beforehand finds it still off.
        if (sorted)
            tree->SetSorted(nullptr, false);
        // The node has no text yet; the loader that asked for it sets the caption with the count.
        QTreeWidgetItem* folder = tree->AddNode(nullptr, folderKey, QString());
        if (sorted)
            tree->SetSorted(nullptr, true);
        return folder;
    } catch (...) {
        ReportFailure(ExplorerProcedure("PrepareParentNodeForLoad"));
        return nullptr;
    }
}

// ---- Frozen display ----

void FreezeSchemaExplorerDisplay(CTreeView* tree)
{
    try {
        if (!tree)
            return;
        QWidget* panel = tree->parentWidget();
        // With the panel not on screen there is nothing to cover, so no picture is made.
        if (!panel || !panel->isVisible())
            return;
        // The panel has one such label, found again by its object name and reused.
        // ShowSchemaExplorerTree looks it up by the same name, so the two must stay equal. The
        // panel owns the label and deletes it.
        auto* still = panel->findChild<QLabel*>(QStringLiteral("picExplorerStill"), Qt::FindDirectChildrenOnly);
        if (!still) {
            still = new QLabel(panel);
            still->setObjectName(QStringLiteral("picExplorerStill"));
        }
        QPixmap picture(tree->size());
        // A new pixmap's contents are undefined, so parts the drawing leaves out would otherwise
        // show garbage.
        picture.fill(Qt::white);
        {
            // The inner block ends the painter before the pixmap is handed to the label; a pixmap
            // should not be copied while it is being painted. The leading :: below picks the
            // global function that draws with a painter, not this one.
            QPainter painter(&picture);
            ::FreezeSchemaExplorerDisplay(tree, &painter, true, false);
        }
        still->setPixmap(picture);
        // Tree and label share the panel as parent, so the tree's geometry fits the label without
        // conversion.
        still->setGeometry(tree->geometry());
        still->show();
        // The label may have been made or last shown below the tree; raised, it hides the changes
        // underneath.
        still->raise();
        panel->update();
    } catch (...) {
        ReportFailure(ExplorerProcedure("FreezeSchemaExplorerDisplay"));
    }
}

void ShowSchemaExplorerTree(CTreeView* tree)
{
    try {
        if (!tree)
            return;
        // The tree is shown even if it was hidden before, and before the picture goes, so the
        // panel is not seen empty between the two. Without a picture, hiding is simply skipped.
        tree->setVisible(true);
        if (QWidget* panel = tree->parentWidget()) {
            if (auto* still = panel->findChild<QLabel*>(QStringLiteral("picExplorerStill"), Qt::FindDirectChildrenOnly))
                still->hide();
        }
    } catch (...) {
        ReportFailure(ExplorerProcedure("ShowSchemaExplorerTree"));
    }
}

// ---- Loaders ----

#define EXPLORER_LOADER(Name, Kind, Getter, Body)                                                      \
    void Name(CDatabaseSchema& document, CTreeView* tree)                                                \
    {                                                                                                    \
        try {                                                                                            \
            LoadExplorerObjectFolder(document, tree, Kind, [&](int32_t i) {                              \
                auto* object = document.Getter(i);                                                       \
                if (!object)                                                                             \
                    RaiseObjectNotSet();                                                                 \
                return Body;                                                                             \
            });                                                                                          \
        } catch (...) {                                                                                  \
            ReportFailure(ExplorerProcedure(#Name));                                                     \
        }                                                                                                \
    }

// Each loader raises on a null object and catches its own exceptions, so one failing folder does
// not keep LoadSchemaExplorerObjects from the next. Comments, tables and views pass through
// MarkHidden; the other kinds show their plain name.
EXPLORER_LOADER(LoadSchemaExplorerCheckConstraints, enuSchemaObjectCheckConstraint, clsCheckConstraint,
                std::make_pair(object->lngCheckConstraintID(), object->strCheckConstraintName()))
EXPLORER_LOADER(LoadSchemaExplorerComments, enuSchemaObjectComment, clsComment,
                std::make_pair(object->lngCommentID(), MarkHidden(object->GetCommentName(), object->blnDisplay())))
EXPLORER_LOADER(LoadSchemaExplorerForeignKeys, enuSchemaObjectForeignKey, clsForeignKey,
                std::make_pair(object->lngForeignKeyID(), object->strForeignKeyName()))
EXPLORER_LOADER(LoadSchemaExplorerFunctions, enuSchemaObjectFunction, clsFunction,
                std::make_pair(object->lngFunctionID(), object->strFunctionName()))
EXPLORER_LOADER(LoadSchemaExplorerIndexes, enuSchemaObjectIndex, clsIndex,
                std::make_pair(object->lngIndexID(), object->strIndexName()))
EXPLORER_LOADER(LoadSchemaExplorerRules, enuSchemaObjectRule, clsRule,
                std::make_pair(object->lngRuleID(), object->strRuleName()))
EXPLORER_LOADER(LoadSchemaExplorerStoredProcedures, enuSchemaObjectStoredProcedure, clsStoredProcedure,
                std::make_pair(object->lngStoredProcedureID(), object->strStoredProcedureName()))
EXPLORER_LOADER(LoadSchemaExplorerTables, enuSchemaObjectTable, clsTable,
                std::make_pair(object->lngTableID(), MarkHidden(object->strTableName(), object->blnDisplay())))
EXPLORER_LOADER(LoadSchemaExplorerTriggers, enuSchemaObjectTrigger, clsTrigger,
                std::make_pair(object->lngTriggerID(), object->strTriggerName()))
EXPLORER_LOADER(LoadSchemaExplorerTypes, enuSchemaObjectType, clsType,
                std::make_pair(object->lngTypeID(), object->strTypeName()))
EXPLORER_LOADER(LoadSchemaExplorerUniqueConstraints, enuSchemaObjectUniqueConstraint, clsUniqueConstraint,
                std::make_pair(object->lngUniqueConstraintID(), object->strUniqueConstraintName()))
EXPLORER_LOADER(LoadSchemaExplorerViews, enuSchemaObjectView, clsView,
                std::make_pair(object->lngViewID(), MarkHidden(object->strViewName(), object->blnDisplay())))

#undef EXPLORER_LOADER

void LoadSchemaExplorerScripts(CDatabaseSchema& document, CTreeView* tree)
{
    try {
        QTreeWidgetItem* folder = PrepareParentNodeForLoad(tree, QStringLiteral("Scripts"));
        if (!folder)
            RaiseObjectNotSet();
        // The count is the number of scripts with content, from 0 to 2: with just a before script
        // the caption reads Scripts(1).
        const bool before = !document.AreBeforeScriptsEmpty();
        const bool after = !document.AreAfterScriptsEmpty();
        const int32_t count = (before ? 1 : 0) + (after ? 1 : 0);
        folder->setText(0, BuildParentNodeText(QStringLiteral("Scripts"), count));
        folder->setBackground(0, QColor(Qt::white));
        CTreeView::SetBold(folder, count > 0);
        // Unlike the object folders, this one gets both children, or a placeholder, even at count
        // 0, so an empty script can still be reached. Bold type tells which of the two has
        // content.
        if (folder->isExpanded()) {
            CTreeView::SetBold(AddExplorerNode(tree, folder, QStringLiteral("B"), QStringLiteral("Before Script"),
                                               static_cast<int32_t>(enuSchemaObjectBeforeScript)),
                               before);
            CTreeView::SetBold(AddExplorerNode(tree, folder, QStringLiteral("A"), QStringLiteral("After Script"),
                                               static_cast<int32_t>(enuSchemaObjectAfterScript)),
                               after);
        } else {
            AddExplorerPlaceholder(tree, folder, QStringLiteral("Scripts"));
        }
    } catch (...) {
        ReportFailure(ExplorerProcedure("LoadSchemaExplorerScripts"));
    }
}

void LoadSchemaExplorerObjects(CDatabaseSchema& document, CTreeView* tree)
{
    try {
        if (!tree)
            RaiseObjectNotSet();
        // The roots are not sorted while folders are being added, so new ones keep the order of
        // the table; sorting follows once, after the last folder.
        tree->SetSorted(nullptr, false);
        for (const ExplorerFolder& folder : kExplorerFolders) {
            folder.load(document, tree);
            // Gives waiting events a turn between folders, so the window can redraw during a long
            // load.
            UserInterface().ProcessEvents();
        }
        SortTreeView(tree);
    } catch (...) {
        ReportFailure(ExplorerProcedure("LoadSchemaExplorerObjects"));
    }
}

// ---- Rebuild and reload ----

void LoadSchemaExplorer(CDatabaseSchema& document, CTreeView* tree, bool keepSelection)
{
    if (!tree)
        return;
    // The previous pointer is kept and put back on both ways out, so a caller's own pointer
    // setting survives.
    const int32_t previousPointer = SetScreenMousePointer(vbHourglass);
    try {
        SetStatus(QStringLiteral("Loading Schema Explorer..."));
        // Lets the status text appear before the longer work starts.
        UserInterface().ProcessEvents();
        QString key;
        QString fallbackKey;
        // The order matters: the selection is read while the old nodes exist, the picture is taken
        // while the tree still looks complete, and only then are the nodes replaced.
        RememberExplorerSelection(tree, keepSelection, key, fallbackKey);
        FreezeSchemaExplorerDisplay(tree);
        LoadSchemaExplorerObjects(document, tree);
        RestoreExplorerSelection(tree, key, fallbackKey, false, true);
        SetTreeViewBackColor(tree, kExplorerWhite);
        // Uncovered last, so the user does not see the emptied folders or the selection moving.
        ShowSchemaExplorerTree(tree);
        SetStatus(QString());
        SetScreenMousePointer(previousPointer);
    } catch (...) {
        ReportFailure(ExplorerProcedure("LoadSchemaExplorer"));
        // Needed on this path too; otherwise the still picture would stay over the tree and the
        // explorer would look frozen.
        ShowSchemaExplorerTree(tree);
        SetScreenMousePointer(previousPointer);
    }
}

void LoadSchemaExplorerNode(CDatabaseSchema& document, CTreeView* tree, const QString& folderKey, bool keepSelection)
{
    if (!tree)
        return;
    const int32_t previousPointer = SetScreenMousePointer(vbHourglass);
    try {
        QTreeWidgetItem* folder = ExplorerNode(tree, folderKey);
        // Just root nodes can be reloaded, so an object's key is turned away here. isHidden tells
        // whether the tree itself was hidden; a tree inside a hidden panel is still loaded.
        if (!folder || folder->parent() || tree->isHidden()) {
            SetScreenMousePointer(previousPointer);
            return;
        }
        SetStatus(QStringLiteral("Loading Schema Explorer Node..."));
        FreezeSchemaExplorerDisplay(tree);
        tree->SetSorted(nullptr, false);
        QString key;
        QString fallbackKey;
        RememberExplorerSelection(tree, keepSelection, key, fallbackKey);
        // An unknown folder is logged and the steps go on, because the tree has been covered by
        // now and must be uncovered again.
        if (!RunExplorerFolderLoader(document, tree, folderKey))
            WriteExplorerError("LoadSchemaExplorerNode", QStringLiteral("Unrecognized node: ") + folderKey);
        // Passes false for ensureVisible where the full rebuild passes true: reloading one folder
        // does not ask for the selected node to be brought into view.
        RestoreExplorerSelection(tree, key, fallbackKey, false, false);
        SetTreeViewBackColor(tree, kExplorerWhite);
        SortTreeView(tree);
        ShowSchemaExplorerTree(tree);
        SetStatus(QString());
        SetScreenMousePointer(previousPointer);
    } catch (...) {
        ReportFailure(ExplorerProcedure("LoadSchemaExplorerNode"));
        ShowSchemaExplorerTree(tree);
        SetScreenMousePointer(previousPointer);
    }
}

// ---- Notifications ----

bool UpdateSchemaExplorerObjectName(CDatabaseSchema&, CTreeView* tree, int32_t kind, int32_t objectID,
                                    const QString& name, bool select)
{
    try {
        if (!tree)
            return false;
        // False covers an unknown kind as well as an object without a node, which is usual under a
        // collapsed folder. AddSchemaExplorerObjectName relies on this answer to decide whether a
        // node must be made.
        const QString key = BuildSchemaExplorerObjectNodeKey(kind, objectID);
        QTreeWidgetItem* node = key.isEmpty() ? nullptr : ExplorerNode(tree, key);
        if (!node)
            return false;
        // An unchanged text skips the sort, which concerns just the siblings in the same folder.
        if (!IsSameText(node->text(0), name, 0)) {
            node->setText(0, name);
            tree->SetSorted(node->parent(), true);
        }
        if (select)
            SelectTreeViewNodeByKey(tree, key, false, true, true);
        return true;
    } catch (...) {
        ReportFailure(ExplorerProcedure("UpdateSchemaExplorerObjectName"));
        return false;
    }
}

bool AddSchemaExplorerObjectName(CDatabaseSchema& document, CTreeView* tree, int32_t kind, int32_t objectID,
                                 const QString& name, bool select)
{
    try {
        if (!tree)
            return false;
        // An object that already has a node is renamed instead, so adding twice does not make two
        // nodes with one key.
        if (UpdateSchemaExplorerObjectName(document, tree, kind, objectID, name, select))
            return true;
        const QString key = BuildSchemaExplorerObjectNodeKey(kind, objectID);
        QString folderKey;
        QString folderText;
        // The folder text is built before the node is added but already counts the new object,
        // provided the document holds it: the third table gives Tables(3).
        if (key.isEmpty() || !GetParentNodeKeyAndText(document, kind, folderKey, folderText))
            return false;
        QTreeWidgetItem* folder = ExplorerNode(tree, folderKey);
        if (!folder)
            return false;
        // The kind equals the folder's tag, so a node added here carries the same key and tag as
        // one made by the loader.
        AddExplorerNode(tree, folder, key, name, kind);
        folder->setText(0, folderText);
        tree->SetSorted(folder, true);
        CTreeView::SetBold(folder, true);
        if (select) {
            // Expanded before selecting, so the node can be seen. The selection goes by key and
            // not by the node's pointer, so it still works if expanding rebuilds the folder's
            // children.
            folder->setExpanded(true);
            SelectTreeViewNodeByKey(tree, key, false, true, true);
        }
        return true;
    } catch (...) {
        ReportFailure(ExplorerProcedure("AddSchemaExplorerObjectName"));
        return false;
    }
}

bool RemoveSchemaExplorerObject(CDatabaseSchema& document, CTreeView* tree, int32_t kind, int32_t objectID)
{
    try {
        if (!tree)
            return false;
        const QString key = BuildSchemaExplorerObjectNodeKey(kind, objectID);
        QString folderKey;
        QString folderText;
        if (key.isEmpty() || !GetParentNodeKeyAndText(document, kind, folderKey, folderText))
            return false;
        int32_t index = 0;
        // A missing node is no failure: under a collapsed folder the object may never have been
        // loaded, yet the count in the caption still has to change.
        if (IsKeyInTreeView(tree, key, index))
            tree->RemoveNode(index);
        if (QTreeWidgetItem* folder = ExplorerNode(tree, folderKey)) {
            folder->setText(0, folderText);
            // Relies on the object having left the document already. Removing the last table then
            // gives Tables(0) in plain type, collapsed; if it were still counted, the folder would
            // stay bold and show 1.
            if (ExplorerKindCount(document, kind) == 0) {
                CTreeView::SetBold(folder, false);
                folder->setExpanded(false);
            }
        }
        // True means that the steps ran through, even when neither the node nor the folder was in
        // the tree.
        return true;
    } catch (...) {
        ReportFailure(ExplorerProcedure("RemoveSchemaExplorerObject"));
        return false;
    }
}

} // namespace modSchemaExplorerUtilities
