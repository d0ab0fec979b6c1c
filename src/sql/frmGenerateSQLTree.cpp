// The generate options dialog's object tree: filling, the check rules, the
// preselection and the reading of the ticked tree.

#include "frmGenerateSQL.h"
#include "ui_frmGenerateSQL.h"

#include "CCheckConstraint.h"
#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CDatabaseSchemaPermissions.h"
#include "CForeignKey.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CSchemaKindTable.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTreeView.h"
#include "CTrigger.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modInputCodes.h"
#include "modTreeViewUtilities.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <algorithm>

using textconstants::CRLF;

namespace {

// Joins two key parts with one U+0000. The separator is given as a QChar because a zero inside a
// plain C string would end it. Constraint 7 of table 12 gets the parts Tables, 12, Constraints and
// 7. Names and IDs are thus kept apart: table 12 can't be confused with a key that merely begins
// with the same digits.
QString ChildKey(const QString& parentKey, const QString& part)
{
    QString key;
    key.reserve(parentKey.size() + 1 + part.size());
    key.append(parentKey).append(QChar(u'\0')).append(part);
    return key;
}

// The ID goes last and in decimal, since IsObjectNode reads it back from the text behind the last
// separator.
QString ObjectKey(const QString& parentKey, int32_t id)
{
    return ChildKey(parentKey, QString::number(id));
}

// Room for every node a fill makes: the objects with a script, and at most
// the roots, their sub-nodes and three sub-folders under each table or view.
int32_t NodesToFill(const CDatabaseSchema& document)
{
    // The eight root folders, four permission nodes and two scripts make 14, so 16 covers them.
    // Ten tables and two views give 16 + 3 * 12 = 52 before the objects are counted. The three
    // sub-folders are Constraints, Indexes and Triggers.
    int32_t count = 16 + 3 * (document.lngTableCount() + document.lngViewCount());
    for (const udtSchemaKindRow& row : SchemaKindTable()) {
        if (row.hasSQL)
            count += row.Count(document);
    }
    return count;
}

// The tag is compared as text: a number tag 11 reads as "11", while the folder tags "Tables" and
// "Views" and a node without a tag match neither code. The check rules rely on this to treat the
// two root folders as plain folders.
bool IsTableOrViewTag(const QTreeWidgetItem* node)
{
    const QString tag = node->data(0, CTreeView::TagRole).toString();
    return tag == QStringLiteral("11") || tag == QStringLiteral("15");
}

// The list of the eleven that holds the kind, or -1: the lists follow the
// table of kinds, each kind with a script in its row's place.
int ListOfKind(int32_t kind)
{
    int list = 0;
    for (const udtSchemaKindRow& row : SchemaKindTable()) {
        // A row without a script takes no place in the count. With rows that have a script, none,
        // and a script, the third row is list 1, and asking for the middle one ends in -1. The
        // IDList enum must keep the same order, because the result indexes the arrays sized by it.
        if (!row.hasSQL)
            continue;
        if (row.kind == kind)
            return list;
        ++list;
    }
    return -1;
}

} // namespace

// ---- filling ---------------------------------------------------------------------------

class frmGenerateSQL::CFolderBatch {
public:
    CFolderBatch(frmGenerateSQL& form, const QString& folderName) : m_form(form), m_folderName(folderName) {}
    // The last owner's nodes have no later owner to flush them, so leaving the scope does it, also
    // when an exception ends the loader's pass early. A destructor must not throw, hence the catch
    // and the log entry.
    ~CFolderBatch()
    {
        try {
            Flush();
        } catch (...) {
            m_form.LogFailure(QStringLiteral("CFolderBatch"));
        }
    }
    // A copy would hold the same node pointers and add them to the tree a second time when it is
    // destroyed.
    CFolderBatch(const CFolderBatch&) = delete;
    CFolderBatch& operator=(const CFolderBatch&) = delete;

    // The owner's node under the root folder; false when the tree has none
    // (the owner before stays).
    bool SetOwner(const QString& rootKey, int32_t ownerID)
    {
        // The root key is compared along with the ID because a trigger's owner may be a table or a
        // view: after table 5, view 5 must not be taken for the same owner.
        if (m_owner && ownerID == m_ownerID && rootKey == m_rootKey)
            return true;
        QTreeWidgetItem* owner = m_form.m_ui->tvwSchemaObjects->NodeByKey(ObjectKey(rootKey, ownerID));
        if (owner == nullptr)
            return false;
        if (owner != m_owner) {
            // The gathered nodes belong to the folder of the owner before, so they must join the
            // tree before m_folder is reset.
            Flush();
            m_owner = owner;
            // Read once per owner. This works because a preselected table or view is already
            // ticked when it joins the tree, before its dependents are loaded.
            m_ownerChecked = m_form.m_ui->tvwSchemaObjects->Checked(owner);
            m_folder = nullptr;
        }
        m_ownerID = ownerID;
        m_rootKey = rootKey;
        return true;
    }
    // A node for the object in the owner's sub-folder, which is found or
    // made at the owner's first object.
    void Add(int32_t id, const QString& text, int32_t tag)
    {
        // Waiting for the first object keeps empty sub-folders out of the tree: a table without
        // indexes gets no Indexes node. SetOwner must have returned true before, since SubFolder
        // raises on a null owner.
        if (m_folder == nullptr) {
            m_folder = m_form.SubFolder(m_owner, m_folderName);
            m_folderKey = CTreeView::Key(m_folder);
        }
        // What stands under a preselected owner is ticked with it.
        m_pending.push_back(m_form.MakeNode(ObjectKey(m_folderKey, id), text, tag, m_ownerChecked));
    }

private:
    void Flush()
    {
        // Without a folder there is nothing gathered, because Add sets the folder before it
        // gathers. The list is emptied afterwards so that the next owner starts with none of these
        // nodes.
        if (m_folder != nullptr && !m_pending.isEmpty())
            m_form.m_ui->tvwSchemaObjects->AddNodes(m_folder, m_pending);
        m_pending.clear();
    }

    frmGenerateSQL& m_form;
    const QString m_folderName;
    // Together with m_ownerID it names the owner that m_owner points to.
    QString m_rootKey;
    int32_t m_ownerID = 0;
    QTreeWidgetItem* m_owner = nullptr;
    bool m_ownerChecked = false;
    // Null from a change of owner until that owner's first Add.
    QTreeWidgetItem* m_folder = nullptr;
    QString m_folderKey;
    // Nodes made but not yet in the tree; Flush hands them over.
    QList<QTreeWidgetItem*> m_pending;
};


QTreeWidgetItem* frmGenerateSQL::MakeNode(const QString& key, const QString& text, const QVariant& tag,
                                          bool checked) const
{
    // Its data set before it joins the tree, which then tells no change.
    QTreeWidgetItem* node = m_ui->tvwSchemaObjects->NewNode(key, text, checked);
    // Folders pass an invalid QVariant and keep no tag. Their tag then reads as empty text, which
    // is no number, so IsObjectNode turns them away.
    if (tag.isValid())
        node->setData(0, CTreeView::TagRole, tag);
    // The whole tree is sorted once filled; a node sorted from the start
    // takes its children in order as they come (a batch sorted in one
    // step), and the sort at the end finds them in place.
    node->setData(0, CTreeView::SortedRole, true);
    return node;
}

// A null parent puts the node at the root, as the loaders do for their kind's folder.
QTreeWidgetItem* frmGenerateSQL::AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                                         const QVariant& tag, bool checked)
{
    return m_ui->tvwSchemaObjects->AddNode(parent, MakeNode(key, text, tag, checked));
}

// Slot 0 of a list is a filler and the IDs start at 1, so a list of filler, 7 and 9 is searched
// from 7 on. The size test also covers an empty vector, where begin() + 1 would lie beyond the
// end. The answer holds only during the fill: SelectSchemaObjects resets the lists at its end.
bool frmGenerateSQL::IsPreselected(int list, int32_t id) const
{
    const std::vector<int32_t>& ids = m_lngIDs[static_cast<size_t>(list)];
    return ids.size() > 1 && std::find(ids.begin() + 1, ids.end(), id) != ids.end();
}

// Finds the sub-folder by key before making one, because several loaders use the same name:
// whichever of the constraint loaders comes first makes Constraints, and the others add to it. A
// new folder takes its owner's tick, so a preselected table's branch is ticked throughout.
QTreeWidgetItem* frmGenerateSQL::SubFolder(QTreeWidgetItem* owner, const QString& name)
{
    if (owner == nullptr)
        RaiseObjectNotSet();
    const QString key = ChildKey(CTreeView::Key(owner), name);
    if (QTreeWidgetItem* folder = m_ui->tvwSchemaObjects->NodeByKey(key))
        return folder;
    return AddNode(owner, key, name, QVariant(), m_ui->tvwSchemaObjects->Checked(owner));
}

void frmGenerateSQL::SetNodeChecked(QTreeWidgetItem* node, bool checked)
{
    m_ui->tvwSchemaObjects->SetChecked(node, checked);
}

void frmGenerateSQL::WriteProgress(const QString& words, int32_t done, int32_t total)
{
    // The text changes only with the words or the figure: the same again
    // writes nothing.
    const int64_t percentage = total > 0 ? StatusPercentage(done, total) : -1;
    // The loaders call this for each object, but with 4000 objects about forty calls in a row
    // share one percentage. Those end here, before any text is formatted. A total of zero or less
    // counts as -1.
    if (percentage == m_progressPercentage && words == m_progressWords)
        return;
    m_progressPercentage = percentage;
    m_progressWords = words;
    QLineEdit* box = m_ui->txtSchemaObjects;
    // The formatter puts its own blank between the words and the figure.
    const QString text = FormatStatusWithPercentage(TrimBlanks(words), done, total);
    // Catches words that differ only in what the trimming or formatting drops.
    if (text == box->text())
        return;
    // Painted by the loaders' next pending-events turn.
    box->setText(text);
}

// Fills the tree from m_dbsSchema, which must be set. The order of the loaders matters: dependents
// look up their owner's node by key, and the preselection looks up nodes of most kinds. A loader
// logs its own failure and returns, so one kind that fails doesn't keep the next from loading.
void frmGenerateSQL::LoadSchemaObjects()
{
    CTreeView* tree = m_ui->tvwSchemaObjects;
    // Lives until the method returns, so it also covers the ticks set by the loaders and by
    // SelectSchemaObjects. Without it they would reach tvwSchemaObjects_NodeCheck as if the user
    // had made them.
    const QSignalBlocker quiet(tree);
    try {
        BeginUpdate(tree);
        tree->clear();
        tree->SetSorted(nullptr, false);
        tree->ReserveNodes(NodesToFill(*m_dbsSchema));
        QLineEdit* progress = m_ui->txtSchemaObjects;
        progress->clear();
        // The remembered words and figure are reset with the box. Otherwise a second fill that
        // begins with the words and figure last shown would leave the emptied box blank.
        m_progressWords.clear();
        m_progressPercentage = -1;
        tree->hide();
        progress->show();
        progress->raise();
        LoadRootKind(enuSchemaObjectFunction);
        LoadPermissions();
        LoadRootKind(enuSchemaObjectRule);
        LoadScripts();
        LoadRootKind(enuSchemaObjectStoredProcedure);
        LoadTables();
        LoadRootKind(enuSchemaObjectType);
        LoadViews();
        // From here on the objects hang under tables, and triggers under views too, so LoadTables
        // and LoadViews must have run. SetOwner would find no node otherwise.
        LoadCheckConstraints();
        LoadForeignKeys();
        LoadIndexes();
        LoadTriggers();
        LoadUniqueConstraints();
        // Comes after all loaders because a folder's tick and bold mark are worked out from the
        // children it has at that moment.
        SelectSchemaObjects();
        // Every node below the roots took its children in order as they
        // came; the roots alone are left to sort.
        tree->SetSorted(nullptr, true);
        SelectTreeViewNodeByKey(tree, QStringLiteral("Tables"), false, false, true);
        // Reads the ticks of the whole tree, so it must follow the preselection.
        ConfigureCheckAll();
    } catch (...) {
        LogFailure(QStringLiteral("LoadSchemaObjects"));
    }
    // Its first paint comes with the form's, once the form is ready.
    m_ui->txtSchemaObjects->hide();
    // Outside the try block, so a failed fill also brings the tree back and ends the update begun
    // above.
    tree->show();
    EndUpdate(tree);
}

// A kind whose objects stand at the root, each under its kind's folder.
void frmGenerateSQL::LoadRootKind(int32_t kind)
{
    // A kind that has no row in the table adds no folder.
    const udtSchemaKindRow* row = SchemaKindRowOf(kind);
    if (!row)
        return;
    // The key comes from the row, but other methods look these folders up by literal:
    // SelectSchemaObjects asks for "Functions" and "StoredProcedures", SelectTypesOfTables for
    // "Types" and "Rules". The row's words must stay equal to those, or the lookups miss. The text
    // shown comes from the row's other field and may differ.
    const QString key = QLatin1String(row->words);
    try {
        QTreeWidgetItem* folder = AddNode(nullptr, key, QLatin1String(row->texts), QVariant());
        const int32_t count = row->Count(*m_dbsSchema);
        if (count <= 0) {
            // Only the text shown changes; the key stays, so the folder is still found by it.
            folder->setText(0, folder->text(0) + QStringLiteral(" (NONE)"));
            return;
        }
        const QString words = QStringLiteral("Loading ") + QLatin1String(row->texts) + QLatin1Char(' ');
        // The document counts its objects from 1, so the last valid position is count itself.
        for (int32_t i = 1; i <= count; ++i) {
            WriteProgress(words, i, count);
            // The kind becomes the tag, from which GetSelectedObjects later finds the list for the
            // ID.
            AddNode(folder, ObjectKey(key, row->IDAt(*m_dbsSchema, i)), row->NameAt(*m_dbsSchema, i), kind);
            CatchUpAtMostEvery(i, 25);
        }
    } catch (...) {
        LogFailure(QStringLiteral("Load") + key);
    }
}

// Tables are added with their tick already set when preselected, so that CFolderBatch and
// SubFolder can pass it on to what is loaded under them later.
void frmGenerateSQL::LoadTables()
{
    try {
        QTreeWidgetItem* folder = AddNode(nullptr, QStringLiteral("Tables"), QStringLiteral("Tables"),
                                          QStringLiteral("Tables"));
        const int32_t count = m_dbsSchema->lngTableCount();
        if (count <= 0)
            folder->setText(0, folder->text(0) + QStringLiteral(" (NONE)"));
        for (int32_t i = 1; i <= count; ++i) {
            WriteProgress(QStringLiteral("Loading Tables "), i, count);
            const CTable* table = m_dbsSchema->clsTable(i);
            // A table that fails is logged and left out, and the loop goes on with the next one.
            // LoadViews has no such inner step: there a failure ends the pass, and the views added
            // so far stay.
            try {
                if (table == nullptr)
                    RaiseObjectNotSet();
                AddNode(folder, ObjectKey(QStringLiteral("Tables"), table->lngTableID()), table->strTableName(),
                        static_cast<int32_t>(enuSchemaObjectTable), IsPreselected(Tables, table->lngTableID()));
            } catch (...) {
                LogFailure(QStringLiteral("LoadTable"));
            }
            CatchUpAtMostEvery(i, 25);
        }
        // Also works out the folder's own tick and bold mark from the ticks the tables joined
        // with.
        HandleChildNodeCheck(folder);
    } catch (...) {
        LogFailure(QStringLiteral("LoadTables"));
    }
}

// View nodes must exist before LoadTriggers, which may hang a trigger under one. A preselected
// view joins ticked, just as a table does.
void frmGenerateSQL::LoadViews()
{
    try {
        QTreeWidgetItem* folder =
            AddNode(nullptr, QStringLiteral("Views"), QStringLiteral("Views"), QStringLiteral("Views"));
        const int32_t count = m_dbsSchema->lngViewCount();
        if (count <= 0) {
            folder->setText(0, folder->text(0) + QStringLiteral(" (NONE)"));
            return;
        }
        for (int32_t i = 1; i <= count; ++i) {
            WriteProgress(QStringLiteral("Loading Views "), i, count);
            const CView* view = m_dbsSchema->clsView(i);
            if (view == nullptr)
                RaiseObjectNotSet();
            AddNode(folder, ObjectKey(QStringLiteral("Views"), view->lngViewID()), view->strViewName(),
                    static_cast<int32_t>(enuSchemaObjectView), IsPreselected(Views, view->lngViewID()));
            CatchUpAtMostEvery(i, 25);
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadViews"));
    }
}

// A script gets a node only when the document has text for it, so an empty one can't be ticked and
// IsScriptChecked answers false for it, whatever the preselection asked. The keys end in a word
// instead of an ID, since there is at most one script of each sort.
void frmGenerateSQL::LoadScripts()
{
    try {
        QTreeWidgetItem* folder = AddNode(nullptr, QStringLiteral("Scripts"), QStringLiteral("Scripts"), QVariant());
        if (!m_dbsSchema->AreBeforeScriptsEmpty()) {
            QTreeWidgetItem* node = AddNode(folder, ChildKey(QStringLiteral("Scripts"), QStringLiteral("Before")),
                                            QStringLiteral("Before Script"),
                                            static_cast<int32_t>(enuSchemaObjectBeforeScript));
            SetNodeChecked(node, m_blnBeforeScripts);
        }
        if (!m_dbsSchema->AreAfterScriptsEmpty()) {
            QTreeWidgetItem* node = AddNode(folder, ChildKey(QStringLiteral("Scripts"), QStringLiteral("After")),
                                            QStringLiteral("After Script"),
                                            static_cast<int32_t>(enuSchemaObjectAfterScript));
            SetNodeChecked(node, m_blnAfterScripts);
        }
        if (folder->childCount() == 0)
            folder->setText(0, folder->text(0) + QStringLiteral(" (NONE)"));
        // Called after both ticks are set, because the folder's state is derived from them.
        HandleChildNodeCheck(folder);
    } catch (...) {
        LogFailure(QStringLiteral("LoadScripts"));
    }
}

// Makes one node for each permission kind with a count above zero. The nodes stand for a whole
// kind, have no tag and start unticked. Without a permissions object the folder is marked the same
// way as with four zero counts.
void frmGenerateSQL::LoadPermissions()
{
    try {
        QTreeWidgetItem* folder =
            AddNode(nullptr, QStringLiteral("Permissions"), QStringLiteral("Permissions"), QVariant());
        if (const CDatabaseSchemaPermissions* permissions = m_dbsSchema->clsDatabaseSchemaPermissions()) {
            const struct {
                int32_t count;
                const char* key;
                const char* text;
            } kinds[] = {
                {permissions->lngFunctionPermissionsCount(), "FunctionPermissions", "Function Permissions"},
                {permissions->lngProcedurePermissionsCount(), "ProcedurePermissions", "Stored Procedure Permissions"},
                {permissions->lngTablePermissionsCount(), "TablePermissions", "Table Permissions"},
                {permissions->lngViewPermissionsCount(), "ViewPermissions", "View Permissions"},
            };
            for (const auto& kind : kinds) {
                // The key is the bare name, without the folder's part in front, because
                // GetSelectedPermissions looks the node up by that name alone.
                if (kind.count > 0)
                    AddNode(folder, QString::fromLatin1(kind.key), QString::fromLatin1(kind.text), QVariant());
            }
        }
        if (folder->childCount() == 0)
            folder->setText(0, folder->text(0) + QStringLiteral(" (NONE)"));
    } catch (...) {
        LogFailure(QStringLiteral("LoadPermissions"));
    }
}

// Makes a loader for a kind whose objects all belong to tables. A missing object or an owner
// without a node ends the pass, while a failing Add is logged and skipped. The batch is declared
// inside the try block, so the nodes gathered so far are added either way. Objects grouped by
// table are quickest; in the order table 1, 2, 1 the folder of table 1 is simply found again by
// its key.
#define TW_DEPENDENT_LOADER(Procedure, Step, Words, CountCall, ObjectCall, OwnerCall, SubFolderName, IDCall,        \
                            NameCall, Tag)                                                                      \
    void frmGenerateSQL::Procedure()                                                                            \
    {                                                                                                           \
        try {                                                                                                   \
            const int32_t count = m_dbsSchema->CountCall();                                                    \
            /* The objects of one table come together: its folder is found once and takes them in one step. */ \
            CFolderBatch batch(*this, QStringLiteral(SubFolderName));                                           \
            for (int32_t i = 1; i <= count; ++i) {                                                              \
                WriteProgress(QStringLiteral(Words), i, count);                                                 \
                auto* object = m_dbsSchema->ObjectCall(i);                                                \
                if (object == nullptr)                                                                          \
                    RaiseObjectNotSet();                                                                        \
                if (!batch.SetOwner(QStringLiteral("Tables"), object->OwnerCall()))                             \
                    RaiseObjectNotSet();                                                                        \
                try {                                                                                           \
                    batch.Add(object->IDCall(), object->NameCall(), static_cast<int32_t>(Tag));                 \
                } catch (...) {                                                                                 \
                    LogFailure(QStringLiteral(Step));                                                           \
                }                                                                                               \
                CatchUpAtMostEvery(i, 25);                                                                      \
            }                                                                                                   \
        } catch (...) {                                                                                         \
            LogFailure(QStringLiteral(#Procedure));                                                             \
        }                                                                                                       \
    }

// Check constraints, foreign keys and unique constraints all name "Constraints" and so share one
// sub-folder under a table; indexes have their own. A foreign key hangs under the table that
// lngChildTableID gives.
TW_DEPENDENT_LOADER(LoadCheckConstraints, "LoadCheckConstraint", "Loading Check Constraints ",
                    lngCheckConstraintCount, clsCheckConstraint, lngParentTableID, "Constraints",
                    lngCheckConstraintID, strCheckConstraintName, enuSchemaObjectCheckConstraint)
TW_DEPENDENT_LOADER(LoadForeignKeys, "LoadForeignKey", "Loading Foreign Keys ", lngForeignKeyCount, clsForeignKey,
                    lngChildTableID, "Constraints", lngForeignKeyID, strForeignKeyName, enuSchemaObjectForeignKey)
TW_DEPENDENT_LOADER(LoadIndexes, "LoadIndex", "Loading Indexes ", lngIndexCount, clsIndex, lngParentTableID,
                    "Indexes", lngIndexID, strIndexName, enuSchemaObjectIndex)
TW_DEPENDENT_LOADER(LoadUniqueConstraints, "LoadUniqueConstraint", "Loading Unique Constraints ",
                    lngUniqueConstraintCount, clsUniqueConstraint, lngParentTableID, "Constraints",
                    lngUniqueConstraintID, strUniqueConstraintName, enuSchemaObjectUniqueConstraint)
#undef TW_DEPENDENT_LOADER

void frmGenerateSQL::LoadTriggers()
{
    try {
        const int32_t count = m_dbsSchema->lngTriggerCount();
        // One batch serves both roots. It tells a table from a view with the same ID by the root
        // key handed to SetOwner.
        CFolderBatch batch(*this, QStringLiteral("Triggers"));
        for (int32_t i = 1; i <= count; ++i) {
            WriteProgress(QStringLiteral("Loading Triggers "), i, count);
            const CTrigger* trigger = m_dbsSchema->clsTrigger(i);
            if (trigger == nullptr)
                RaiseObjectNotSet();
            const int32_t ownerID = trigger->lngParentTableID();
            try {
                // Stays false when the ID is neither a table's nor a view's, and also when the
                // owner is in the document but has no node. Both cases raise inside the inner try
                // block, so that trigger is logged and the next one is still loaded.
                bool owned = false;
                if (m_dbsSchema->IsValidTableID(ownerID))
                    owned = batch.SetOwner(QStringLiteral("Tables"), ownerID);
                else if (m_dbsSchema->IsValidViewID(ownerID))
                    owned = batch.SetOwner(QStringLiteral("Views"), ownerID);
                if (!owned)
                    RaiseObjectNotSet();
                batch.Add(trigger->lngTriggerID(), trigger->strTriggerName(), static_cast<int32_t>(enuSchemaObjectTrigger));
            } catch (...) {
                LogFailure(QStringLiteral("LoadTrigger"));
            }
            CatchUpAtMostEvery(i, 25);
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadTriggers"));
    }
}

// ---- preselection ----------------------------------------------------------------------

void frmGenerateSQL::SelectSchemaObjects()
{
    CTreeView* tree = m_ui->tvwSchemaObjects;
    // Nested within the blocker of LoadSchemaObjects. On leaving, it restores the state it found,
    // so the signals stay blocked there.
    const QSignalBlocker quiet(tree);
    try {
        // A preselected ID without a node raises, which ends the preselection at that point with a
        // log entry; the ticks set before it remain.
        const auto nodeOf = [tree](const QString& folder, int32_t id) {
            QTreeWidgetItem* node = tree->NodeByKey(ObjectKey(folder, id));
            if (node == nullptr)
                RaiseObjectNotSet();
            return node;
        };
        const std::vector<int32_t>& functions = m_lngIDs[Functions];
        // Index 0 is the filler, so the IDs are read from 1. Functions and stored procedures have
        // nothing under them in the tree, so unlike tables they are loaded unticked and get their
        // tick here.
        for (size_t i = 1; i < functions.size(); ++i)
            SetNodeChecked(nodeOf(QStringLiteral("Functions"), functions[i]), true);
        HandleChildNodeCheck(tree->NodeByKey(QStringLiteral("Functions")));

        const std::vector<int32_t>& tables = m_lngIDs[Tables];
        // A preselected table or view joined the tree ticked with all that
        // stands under it (AddNode, CFolderBatch); its branch takes the bold
        // mark here.
        for (size_t i = 1; i < tables.size(); ++i)
            BoldNodeTree(nodeOf(QStringLiteral("Tables"), tables[i]), false);
        HandleChildNodeCheck(tree->NodeByKey(QStringLiteral("Tables")));
        // Needs the list of tables, so it must come before the lists are reset below.
        SelectTypesOfTables(tables);

        const std::vector<int32_t>& procedures = m_lngIDs[StoredProcedures];
        for (size_t i = 1; i < procedures.size(); ++i)
            SetNodeChecked(nodeOf(QStringLiteral("StoredProcedures"), procedures[i]), true);
        HandleChildNodeCheck(tree->NodeByKey(QStringLiteral("StoredProcedures")));

        const std::vector<int32_t>& views = m_lngIDs[Views];
        for (size_t i = 1; i < views.size(); ++i)
            BoldNodeTree(nodeOf(QStringLiteral("Views"), views[i]), false);
        HandleChildNodeCheck(tree->NodeByKey(QStringLiteral("Views")));

        // The preselection is used up, so a later fill without new form values starts with nothing
        // preselected. It comes last because tables, views and the other names above are
        // references into these very lists.
        for (std::vector<int32_t>& list : m_lngIDs)
            list = NewLongArray();
    } catch (...) {
        LogFailure(QStringLiteral("SelectSchemaObjects"));
    }
}

// Ticks types and rules through the columns. If a column of a preselected table has the type Phone
// with ID 4, and that type has rule 9, then type 4 and rule 9 are ticked. Types used only by other
// tables stay as they are.
void frmGenerateSQL::SelectTypesOfTables(const std::vector<int32_t>& tableIDs)
{
    // The user-defined types the preselected tables' columns use, and the
    // rules bound to them: a table script needs them to run.
    CTreeView* tree = m_ui->tvwSchemaObjects;
    // Indexed by name once, so each column costs one lookup instead of a walk through all types.
    // Both sides go through SameTextKey and so compare by the same rule. If two types give the
    // same key, the later one replaces the earlier.
    QHash<QString, const CType*> typesByName;
    for (int32_t i = 1; i <= m_dbsSchema->lngTypeCount(); ++i) {
        if (const CType* type = m_dbsSchema->clsType(i))
            typesByName.insert(SameTextKey(type->strTypeName()), type);
    }
    if (!typesByName.isEmpty()) {
        for (size_t i = 1; i < tableIDs.size(); ++i) {
            int32_t position = 0;
            // Turns the ID into the table's position, which is what clsTable takes; an ID the
            // document doesn't know is passed over.
            if (!m_dbsSchema->IsValidTableID(tableIDs[i], position))
                continue;
            const CTable* table = m_dbsSchema->clsTable(position);
            for (int32_t column = 1; table != nullptr && column <= table->lngColumnCount(); ++column) {
                const CColumn* item = table->clsColumn(column);
                // A column whose data type is not among the document's types finds no entry and is
                // skipped.
                const CType* type = item ? typesByName.value(SameTextKey(item->strDataType()), nullptr) : nullptr;
                if (type == nullptr)
                    continue;
                if (QTreeWidgetItem* node = tree->NodeByKey(ObjectKey(QStringLiteral("Types"), type->lngTypeID())))
                    SetNodeChecked(node, true);
                const int32_t ruleID = type->udtTypeProperties().lngRuleID;
                // A rule ID of zero or less counts as no rule, and the tree isn't asked for it.
                if (QTreeWidgetItem* node = ruleID > 0 ? tree->NodeByKey(ObjectKey(QStringLiteral("Rules"), ruleID))
                                                       : nullptr)
                    SetNodeChecked(node, true);
            }
        }
    }
    // Runs even when no type was found, so both folders end with a state that matches their
    // children.
    HandleChildNodeCheck(tree->NodeByKey(QStringLiteral("Types")));
    HandleChildNodeCheck(tree->NodeByKey(QStringLiteral("Rules")));
}

// ---- check rules -----------------------------------------------------------------------

void frmGenerateSQL::HandleNodeCheck(QTreeWidgetItem* node, bool ctrlClick)
{
    try {
        CTreeView* tree = m_ui->tvwSchemaObjects;
        // The node's tick has already changed when this is called; the method only spreads it. A
        // node that isn't ticked is left to HandleNodeUnCheck.
        if (node == nullptr || !tree->Checked(node))
            return;
        // Ctrl matters on a table or view only: there it leaves the children as they are, while on
        // a folder the tick still spreads to everything below.
        if (!(ctrlClick && IsTableOrViewTag(node))) {
            CheckChildNodes(tree, tree->NodeIndex(node), true);
            BoldNodeTree(node, false);
        }
        // Needed in the Ctrl case too, since the folders above depend on this node's tick. For a
        // root node the parent is null and nothing happens.
        HandleChildNodeCheck(node->parent());
    } catch (...) {
        LogFailure(QStringLiteral("HandleNodeCheck"));
    }
}

// Mirror of HandleNodeCheck: takes ticks and bold marks off the branch, then brings the nodes
// above up to date. With Ctrl on a table or view, its children keep their ticks.
void frmGenerateSQL::HandleNodeUnCheck(QTreeWidgetItem* node, bool ctrlClick)
{
    try {
        CTreeView* tree = m_ui->tvwSchemaObjects;
        if (node == nullptr || tree->Checked(node))
            return;
        if (!(ctrlClick && IsTableOrViewTag(node))) {
            UnCheckChildNodes(tree, tree->NodeIndex(node), true);
            UnBoldNodeTree(node);
        }
        HandleChildNodeCheck(node->parent());
    } catch (...) {
        LogFailure(QStringLiteral("HandleNodeUnCheck"));
    }
}

// Walks from the node up to its root. It must go upwards, because the tick a sub-folder gets here
// counts when its parent is looked at next. A null node, such as the parent of a root or a folder
// that wasn't found, ends it at once.
void frmGenerateSQL::HandleChildNodeCheck(QTreeWidgetItem* node)
{
    try {
        CTreeView* tree = m_ui->tvwSchemaObjects;
        for (; node != nullptr; node = node->parent()) {
            bool allChecked = false;
            bool noChildren = false;
            const bool anyChecked = AreChildNodesChecked(tree, node, true, allChecked, noChildren);
            CTreeView::SetBold(node, anyChecked);
            // A folder's tick is derived, but a table's or view's is a choice of its own. With one
            // of two indexes ticked, the Indexes folder is bold and unticked, and the table above
            // is bold with its own tick unchanged. Setting it here would add or drop the table's
            // script without the user asking.
            if (!IsTableOrViewTag(node))
                SetNodeChecked(node, allChecked);
        }
    } catch (...) {
        LogFailure(QStringLiteral("HandleChildNodeCheck"));
    }
}

bool frmGenerateSQL::AreAnyObjectsSelected() const
{
    const CTreeView* tree = m_ui->tvwSchemaObjects;
    for (int32_t index = 1; index <= tree->NodeCount(); ++index) {
        const QTreeWidgetItem* node = tree->Node(index);
        // Root folders don't count, as their tick only sums up what is below. Anything deeper
        // does, including sub-folders and permission nodes.
        if (node->parent() != nullptr && tree->Checked(node))
            return true;
    }
    return false;
}

// Here the roots count as well, so one unticked node anywhere gives false. A tree without nodes
// gives true.
bool frmGenerateSQL::AreAllObjectsSelected() const
{
    const CTreeView* tree = m_ui->tvwSchemaObjects;
    for (int32_t index = 1; index <= tree->NodeCount(); ++index) {
        if (!tree->Checked(tree->Node(index)))
            return false;
    }
    return true;
}

void frmGenerateSQL::ConfigureCheckAll()
{
    try {
        Qt::CheckState state = Qt::Unchecked;
        // Asked first, because a fully ticked tree also passes the test for any tick and would
        // otherwise show as partial.
        if (AreAllObjectsSelected())
            state = Qt::Checked;
        else if (AreAnyObjectsSelected())
            state = Qt::PartiallyChecked;
        // During tvwSchemaObjects_NodeCheck the handling flag is still set, so if this change
        // reaches chkCheckAll_Click, that returns without touching the tree.
        m_ui->chkCheckAll->setCheckState(state);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureCheckAll"));
    }
}

// Lays a picture of the tree over it, so the user sees a still image while many nodes change.
// ShowTree takes it away again and must follow on every path.
void frmGenerateSQL::ShowStillImage()
{
    CTreeView* tree = m_ui->tvwSchemaObjects;
    QPixmap still(tree->size());
    // A new pixmap has undefined content, so whatever the tree's drawing leaves out needs a
    // background first.
    still.fill(palette().color(QPalette::Window));
    {
        // The inner block ends the painter before the pixmap is handed to the label; a pixmap
        // should not be used elsewhere while it is being painted on.
        QPainter painter(&still);
        FreezeSchemaExplorerDisplay(tree, &painter, true, false);
    }
    QLabel* picture = m_ui->picSchemaObjects;
    picture->setPixmap(still);
    picture->show();
    picture->raise();
    // Painted at once, because the check work that follows doesn't go back to the event loop
    // first.
    picture->repaint();
}

void frmGenerateSQL::ShowTree()
{
    CTreeView* tree = m_ui->tvwSchemaObjects;
    // The tree is shown and raised before the picture goes, so no bare patch appears between the
    // two.
    tree->show();
    tree->raise();
    m_ui->picSchemaObjects->hide();
}

// Answers a tick changed by the user: spreads it under the still image, then sets the Check All
// box. The flag turns away a second call that arrives while the first is running.
void frmGenerateSQL::tvwSchemaObjects_NodeCheck(QTreeWidgetItem* node)
{
    if (m_blnHandlingNodeCheck || node == nullptr)
        return;
    m_blnHandlingNodeCheck = true;
    CTreeView* tree = m_ui->tvwSchemaObjects;
    // Noted before the dialog is made busy, and given back once it no longer is.
    const bool hadFocus = tree->hasFocus();
    try {
        SetBusy(true);
        ShowStillImage();
        {
            const QSignalBlocker quiet(tree);
            const bool checked = tree->Checked(node);
            node->setData(0, CTreeView::CheckedRole, checked);
            // Compared for equality and not as a bit, so Ctrl with Shift counts as a plain change.
            // The value comes from the last input event on the tree, which is the one that made
            // this change.
            const bool ctrlClick = m_intTreeInputShift == vbCtrlMask;
            if (checked)
                HandleNodeCheck(node, ctrlClick);
            else
                HandleNodeUnCheck(node, ctrlClick);
        }
        ShowTree();
        // Comes after the rules have run, because the box sums up the ticks they set.
        ConfigureCheckAll();
    } catch (...) {
        LogFailure(QStringLiteral("tvwSchemaObjects_NodeCheck"));
        ShowTree();
    }
    // Behind the try block, so the busy state, the focus and the flag are put right after a
    // failure too. A flag left set would make the dialog ignore each later tick.
    SetBusy(false);
    if (hadFocus)
        tree->setFocus(Qt::OtherFocusReason);
    m_blnHandlingNodeCheck = false;
}

// Gives the whole tree one state. Changes that come before the controls are loaded, or from within
// the tree's own handler, are passed over.
void frmGenerateSQL::chkCheckAll_Click()
{
    if (!blnControlsLoaded() || m_blnHandlingNodeCheck)
        return;
    CTreeView* tree = m_ui->tvwSchemaObjects;
    try {
        SetBusy(true);
        ShowStillImage();
        {
            const QSignalBlocker quiet(tree);
            // The box already shows its new state here: unchecked clears the tree, and either of
            // the other two states ticks everything.
            if (m_ui->chkCheckAll->checkState() == Qt::Unchecked)
                UnCheckAllNodes(tree, true);
            else
                CheckAllNodes(tree, true);
        }
        ShowTree();
    } catch (...) {
        LogFailure(QStringLiteral("chkCheckAll_Click"));
        ShowTree();
    }
    SetBusy(false);
}

// ---- reading ------------------------------------------------------------------------------

bool frmGenerateSQL::IsObjectNode(const QTreeWidgetItem* node, int32_t& id)
{
    // The ID is 0 whenever the answer is false.
    id = 0;
    if (node == nullptr)
        return false;
    const QString tag = node->data(0, CTreeView::TagRole).toString();
    bool isNumber = false;
    // Only the flag is wanted, not the number. "Tables", "Views" and an empty tag fail here, which
    // leaves out folders and permission nodes. The tags "1" and "2" are numbers but are turned
    // away as well.
    tag.toInt(&isNumber);
    if (!isNumber || tag == QStringLiteral("2") || tag == QStringLiteral("1"))
        return false;
    const QString key = CTreeView::Key(node);
    // For the parts Tables, 12, Constraints and 7 the last separator stands before 7, so the ID is
    // 7 and not the table's 12.
    id = key.mid(key.lastIndexOf(QChar(u'\0')) + 1).toInt();
    return true;
}

// Sorts the ticked object nodes into the eleven lists. Each list is reset before the try block, so
// after a failure the caller still gets well-formed lists with what was gathered up to then.
void frmGenerateSQL::GetSelectedObjects(std::array<std::vector<int32_t>, IDListCount>& lists) const
{
    for (std::vector<int32_t>& list : lists)
        list = NewLongArray();
    try {
        const CTreeView* tree = m_ui->tvwSchemaObjects;
        for (int32_t index = 1; index <= tree->NodeCount(); ++index) {
            const QTreeWidgetItem* node = tree->Node(index);
            int32_t id = 0;
            // The ID is set by the last test, so it may be used only once all three have passed.
            // Sub-folders may be ticked as well, but they have no number tag and drop out here.
            if (node->parent() == nullptr || !tree->Checked(node) || !IsObjectNode(node, id))
                continue;
            const int list = ListOfKind(node->data(0, CTreeView::TagRole).toInt());
            // A kind that has no list is logged with its tag and text, and the other nodes are
            // still read.
            if (list < 0) {
                WriteLog(QStringLiteral("frmGenerateSQL::GetSelectedObjects().  Error:") + CRLF +
                             QStringLiteral("Unknown Node Tag: ") + node->data(0, CTreeView::TagRole).toString() + CRLF +
                             QStringLiteral("Text: ") + node->text(0),
                         true);
                continue;
            }
            AddLongToEndOfArray(id, lists[static_cast<size_t>(list)]);
        }
    } catch (...) {
        LogFailure(QStringLiteral("GetSelectedObjects"));
    }
}

void frmGenerateSQL::GetSelectedPermissions(bool& functions, bool& procedures, bool& tables, bool& views) const
{
    functions = procedures = tables = views = false;
    const CTreeView* tree = m_ui->tvwSchemaObjects;
    // LoadPermissions makes no node for a kind with a count of zero, so a node that isn't found
    // reads as not ticked.
    const auto checked = [tree](const char* key) {
        const QTreeWidgetItem* node = tree->NodeByKey(QString::fromLatin1(key));
        return node != nullptr && tree->Checked(node);
    };
    functions = checked("FunctionPermissions");
    procedures = checked("ProcedurePermissions");
    tables = checked("TablePermissions");
    views = checked("ViewPermissions");
}

bool frmGenerateSQL::IsScriptChecked(const QString& which) const
{
    const CTreeView* tree = m_ui->tvwSchemaObjects;
    const QTreeWidgetItem* folder = tree->NodeByKey(QStringLiteral("Scripts"));
    if (folder == nullptr)
        return false;
    // Built in the same way as in LoadScripts; the two must agree on "Before" and "After", or the
    // script reads as not ticked.
    const QString key = ChildKey(CTreeView::Key(folder), which);
    for (int child = 0; child < folder->childCount(); ++child) {
        if (CTreeView::Key(folder->child(child)) == key)
            return tree->Checked(folder->child(child));
    }
    return false;
}

bool frmGenerateSQL::IsBeforeScriptChecked() const
{
    return IsScriptChecked(QStringLiteral("Before"));
}

bool frmGenerateSQL::IsAfterScriptChecked() const
{
    return IsScriptChecked(QStringLiteral("After"));
}
