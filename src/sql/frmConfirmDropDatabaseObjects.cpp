// The Confirm Drop Database Objects dialog: the catalog look-ups, the boxes
// and the lists handed back.
#include "frmConfirmDropDatabaseObjects.h"
#include "ui_frmConfirmDropDatabaseObjects.h"

#include "CBusyCursor.h"
#include "CCheckConstraint.h"
#include "CDatabaseSchema.h"
#include "CDatabaseSchemaConnection.h"
#include "CForeignKey.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTreeView.h"
#include "CTrigger.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modIconRegistry.h"
#include "modSQLUtilities.h"
#include "modTreeViewUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <algorithm>

using textconstants::CRLF;

// One row describes one kind of schema object. Loading, the catalog test, the tree folder and the
// lists handed back all run from these rows, so a new kind needs a row in Kinds() and a list in
// udtGenerateSQLFormValues. Rows are filled by position, so the order of the fields matters.
struct frmConfirmDropDatabaseObjects::udtKind {
    int32_t code;                 // enuSchemaObjectType
    // First character of the node keys, which keeps equal IDs of different kinds apart. It must be
    // a single character, because ParseSelectedObjects cuts a prefix of fixed length off the key.
    QChar letter;
    // Key of the kind's top-level folder, and also the ending of the name under which a load
    // failure is logged.
    const char* folderKey;
    const char* folderText;
    const char* progressText;
    // A pointer to member, so the same row picks the matching list in m_chosen, in m_absent and in
    // the caller's structure.
    std::vector<int32_t> udtGenerateSQLFormValues::*list;
    // Chooses the catalog query in IsHeld.
    int32_t test;                 // 0 object ID, 1 index name, 2 type name
    std::function<QString(CDatabaseSchema&, int32_t)> nameOf;
    // The owner the object is looked up under (a constraint's or an index's:
    // its table's), and an index's table.
    std::function<QString(CDatabaseSchema&, int32_t)> ownerOf;
    // Set for indexes only. The default lets the other rows leave it out, and LoadKind tests it
    // before the call.
    std::function<QString(CDatabaseSchema&, int32_t)> tableOf = nullptr;
};

namespace {

// State image numbers count from 1 in the order in which LoadFormValues hands the images to
// SetStateImages, unchecked first. Changing that order would swap the boxes' meaning. A node
// without a box has a state of 0 or less.
constexpr int32_t kDropUnchecked = 1;
constexpr int32_t kDropChecked = 2;

// Turns a failed look-up into a raised error, so the look-ups in Kinds() can be chained without a
// test at each step. LoadKind catches it for each ID.
template <typename T>
T* ConfirmDropObject(T* object)
{
    if (!object)
        RaiseObjectNotSet();
    return object;
}

// Returns an empty owner when the table isn't in the schema, instead of raising an error as
// ConfirmDropObject does.
QString ConfirmDropTableOwner(CDatabaseSchema& d, int32_t tableID)
{
    CTable* table = d.clsTable(d.GetTableIndexFromID(tableID));
    return table ? table->udtTableProperties().strOwner : QString();
}

} // namespace

const std::vector<frmConfirmDropDatabaseObjects::udtKind>& frmConfirmDropDatabaseObjects::Kinds()
{
    using V = udtGenerateSQLFormValues;
    // Built once, on the first call, and kept for the program's life, so references and iterators
    // into it stay valid. The order of the rows is the order in which the kinds are loaded.
    static const std::vector<udtKind> kinds = {
        {enuSchemaObjectCheckConstraint, QLatin1Char('C'), "CheckConstraints", "Check Constraints",
         "Loading Check Constraints ", &V::lngCheckConstraintIDs, 0,
         [](CDatabaseSchema& d, int32_t id) {
             // The rows share this path: the ID is turned into the document's index, the index
             // into the object, and the object gives its name.
             return ConfirmDropObject(d.clsCheckConstraint(d.GetCheckConstraintIndexFromID(id)))->strCheckConstraintName();
         },
         [](CDatabaseSchema& d, int32_t id) {
             // The constraint is looked up under the owner of its table, so the path goes on
             // through the parent table's ID.
             return ConfirmDropTableOwner(
                 d, ConfirmDropObject(d.clsCheckConstraint(d.GetCheckConstraintIndexFromID(id)))->lngParentTableID());
         }},
        {enuSchemaObjectForeignKey, QLatin1Char('K'), "ForeignKeys", "Foreign Keys", "Loading Foreign Keys ",
         &V::lngForeignKeyIDs, 0,
         [](CDatabaseSchema& d, int32_t id) {
             return ConfirmDropObject(d.clsForeignKey(d.GetForeignKeyIndexFromID(id)))->strForeignKeyName();
         },
         [](CDatabaseSchema& d, int32_t id) {
             // The child table is the one that holds the foreign key, so its owner counts and not
             // that of the referenced table.
             return ConfirmDropTableOwner(d, ConfirmDropObject(d.clsForeignKey(d.GetForeignKeyIndexFromID(id)))->lngChildTableID());
         }},
        {enuSchemaObjectFunction, QLatin1Char('F'), "Functions", "Functions", "Loading Functions ", &V::lngFunctionIDs,
         0,
         [](CDatabaseSchema& d, int32_t id) {
             return ConfirmDropObject(d.clsFunction(d.GetFunctionIndexFromID(id)))->strFunctionName();
         },
         [](CDatabaseSchema& d, int32_t id) {
             return ConfirmDropObject(d.clsFunction(d.GetFunctionIndexFromID(id)))->udtFunctionProperties().strOwner;
         }},
        {enuSchemaObjectIndex, QLatin1Char('I'), "Indexes", "Indexes", "Loading Indexes ", &V::lngIndexIDs, 1,
         [](CDatabaseSchema& d, int32_t id) {
             return ConfirmDropObject(d.clsIndex(d.GetIndexIndexFromID(id)))->strIndexName();
         },
         [](CDatabaseSchema& d, int32_t id) {
             return ConfirmDropTableOwner(d, ConfirmDropObject(d.clsIndex(d.GetIndexIndexFromID(id)))->lngParentTableID());
         },
         [](CDatabaseSchema& d, int32_t id) {
             // Index names are unique only within a table, so IsHeld needs the table's name as
             // well.
             CTable* table =
                 d.clsTable(d.GetTableIndexFromID(ConfirmDropObject(d.clsIndex(d.GetIndexIndexFromID(id)))->lngParentTableID()));
             return table ? table->strTableName() : QString();
         }},
        {enuSchemaObjectRule, QLatin1Char('R'), "Rules", "Rules", "Loading Rules ", &V::lngRuleIDs, 0,
         [](CDatabaseSchema& d, int32_t id) { return ConfirmDropObject(d.clsRule(d.GetRuleIndexFromID(id)))->strRuleName(); },
         [](CDatabaseSchema& d, int32_t id) { return ConfirmDropObject(d.clsRule(d.GetRuleIndexFromID(id)))->strRuleOwner(); }},
        {enuSchemaObjectStoredProcedure, QLatin1Char('P'), "StoredProcedures", "Stored Procedures",
         "Loading Stored Procedures ", &V::lngStoredProcedureIDs, 0,
         [](CDatabaseSchema& d, int32_t id) {
             return ConfirmDropObject(d.clsStoredProcedure(d.GetStoredProcedureIndexFromID(id)))->strStoredProcedureName();
         },
         [](CDatabaseSchema& d, int32_t id) {
             return ConfirmDropObject(d.clsStoredProcedure(d.GetStoredProcedureIndexFromID(id)))
                 ->udtStoredProcedureProperties()
                 .strOwner;
         }},
        {enuSchemaObjectTable, QLatin1Char('T'), "Tables", "Tables", "Loading Tables ", &V::lngTableIDs, 0,
         [](CDatabaseSchema& d, int32_t id) { return ConfirmDropObject(d.clsTable(d.GetTableIndexFromID(id)))->strTableName(); },
         [](CDatabaseSchema& d, int32_t id) { return ConfirmDropTableOwner(d, id); }},
        {enuSchemaObjectTrigger, QLatin1Char('G'), "Triggers", "Triggers", "Loading Triggers ", &V::lngTriggerIDs, 0,
         [](CDatabaseSchema& d, int32_t id) {
             return ConfirmDropObject(d.clsTrigger(d.GetTriggerIndexFromID(id)))->strTriggerName();
         },
         [](CDatabaseSchema& d, int32_t id) {
             return ConfirmDropObject(d.clsTrigger(d.GetTriggerIndexFromID(id)))->udtTriggerProperties().strOwner;
         }},
        {enuSchemaObjectType, QLatin1Char('Y'), "Types", "Types", "Loading Types ", &V::lngTypeIDs, 2,
         [](CDatabaseSchema& d, int32_t id) { return ConfirmDropObject(d.clsType(d.GetTypeIndexFromID(id)))->strTypeName(); },
         [](CDatabaseSchema&, int32_t) { return QString(); }},
        {enuSchemaObjectUniqueConstraint, QLatin1Char('U'), "UniqueConstraints", "Unique Constraints",
         "Loading Unique Constraints ", &V::lngUniqueConstraintIDs, 0,
         [](CDatabaseSchema& d, int32_t id) {
             return ConfirmDropObject(d.clsUniqueConstraint(d.GetUniqueConstraintIndexFromID(id)))->strUniqueConstraintName();
         },
         [](CDatabaseSchema& d, int32_t id) {
             return ConfirmDropTableOwner(
                 d, ConfirmDropObject(d.clsUniqueConstraint(d.GetUniqueConstraintIndexFromID(id)))->lngParentTableID());
         }},
        {enuSchemaObjectView, QLatin1Char('V'), "Views", "Views", "Loading Views ", &V::lngViewIDs, 0,
         [](CDatabaseSchema& d, int32_t id) { return ConfirmDropObject(d.clsView(d.GetViewIndexFromID(id)))->strViewName(); },
         [](CDatabaseSchema& d, int32_t id) {
             return ConfirmDropObject(d.clsView(d.GetViewIndexFromID(id)))->udtViewProperties().strOwner;
         }},
    };
    return kinds;
}

frmConfirmDropDatabaseObjects::frmConfirmDropDatabaseObjects(QWidget* parent)
    : CDialogForm(QStringLiteral("frmConfirmDropDatabaseObjects"), parent),
      m_ui(std::make_unique<Ui::frmConfirmDropDatabaseObjects>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmConfirmDropDatabaseObjects"));
    SetFrame(Frame::FixedLayout);
    WireOKCancel(m_ui->btnOK, m_ui->btnCancel);
    SetDialogKeys(true);
    // The clicked signal comes from the user's action only; setCheckState from code doesn't send
    // it.
    connect(m_ui->chkCheckAll, &QCheckBox::clicked, this, [this] { chkCheckAll_Click(); });
    // Both objects are needed: mouse presses arrive at the viewport of the tree, key presses at
    // the tree itself.
    m_ui->tvwObjects->viewport()->installEventFilter(this);
    m_ui->tvwObjects->installEventFilter(this);
    m_busy = std::make_unique<CBusyCursor>();
    m_busy->Initialize(this);
    // Gives the dialog its starting state, with the result at cancelled, before values are handed
    // in.
    Clear();
}

frmConfirmDropDatabaseObjects::~frmConfirmDropDatabaseObjects()
{
    // An exception leaving a destructor would end the program, so a failure here is swallowed.
    try {
        Clear();
    } catch (...) {
    }
}

CTreeView* frmConfirmDropDatabaseObjects::tvwObjects() const
{
    return m_ui->tvwObjects;
}

// Returns the dialog to its unloaded state. The document and the connection are only let go, not
// deleted, since they belong to the caller. The result goes to 2, cancelled, so closing without OK
// confirms nothing.
void frmConfirmDropDatabaseObjects::Clear()
{
    m_blnLoaded = false;
    m_blnToggling = false;
    m_dbsSchema = nullptr;
    m_connection = nullptr;
    // The constructor creates the cursor object before it calls Clear; the test covers a call
    // without one.
    if (m_busy)
        m_busy->SetBusyCursor(false, true);
    m_chosen = udtGenerateSQLFormValues{};
    m_absent = udtGenerateSQLFormValues{};
    SetResult(2);
}

// Keeps the two pointers as given, so document and connection must live until the dialog has
// finished loading. The ID lists are copied, and loading empties only the copies.
void frmConfirmDropDatabaseObjects::SetFormValues(CDatabaseSchema* document, CDatabaseSchemaConnection* connection,
                                                  const udtGenerateSQLFormValues& lists)
{
    try {
        m_dbsSchema = document;
        m_connection = connection;
        for (const udtKind& kind : Kinds())
            m_chosen.*kind.list = lists.*kind.list;
        NoteFormValuesGiven();
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

void frmConfirmDropDatabaseObjects::GetFormValues(udtGenerateSQLFormValues& lists) const
{
    try {
        ParseSelectedObjects(lists);
    } catch (...) {
        LogFailure(QStringLiteral("GetFormValues"));
    }
}

// Loads on the first activation; m_blnLoaded makes later ones return at once. The result set here
// is 2 when the connection is closed, 1 when there is nothing to ask about, and otherwise 2 until
// the user presses OK.
void frmConfirmDropDatabaseObjects::Form_Activate()
{
    if (m_blnLoaded)
        return;
    try {
        repaint();
        m_busy->SetBusyCursor(true);
        // Restores the cursor on each way out, including the early returns below.
        const auto idle = qScopeGuard([this] { m_busy->SetBusyCursor(false); });
        if (!m_connection || !m_connection->IsDatabaseConnectionOpen()) {
            // Nothing can be confirmed: the run must not go on with empty
            // lists, so the dialog ends as cancelled.
            WriteLog(QStringLiteral("frmConfirmDropDatabaseObjects::LoadFormValues().  Error: Database connection not open."),
                     true);
            SetResult(2);
            HideForm();
            return;
        }
        LoadFormValues();
        // An empty tree means that no object was found to confirm, so the dialog answers OK by
        // itself. The IDs not held by the database are still handed back by GetFormValues.
        if (tvwObjects()->NodeCount() == 0) {
            SetResult(1);
            HideForm();
            return;
        }
        SetResult(2);
        // Set last, because chkCheckAll_Click ignores clicks until the tree is complete.
        m_blnLoaded = true;
    } catch (...) {
        m_busy->SetBusyCursor(false, true);
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

// Fills the tree while it is hidden and frozen, with the progress shown in the text box. The steps
// depend on their order: the nodes are loaded, then checked, then sorted once as a whole.
void frmConfirmDropDatabaseObjects::LoadFormValues()
{
    CTreeView* tree = tvwObjects();
    try {
        tree->SetSorted(nullptr, false);
        tree->clear();
        m_ui->txtObjects->setPlainText(QStringLiteral("Loading..."));
        tree->hide();
        tree->setUpdatesEnabled(false);
        // The order fixes the state numbers: the first image is kDropUnchecked, the second
        // kDropChecked.
        tree->SetStateImages({{QStringLiteral("UnCheckedBold"), IconRegistryIcon(QStringLiteral("UnCheckedBold"))},
                              {QStringLiteral("CheckedBold"), IconRegistryIcon(QStringLiteral("CheckedBold"))}});
        if (m_connection && m_connection->IsDatabaseConnectionOpen()) {
            for (const udtKind& kind : Kinds())
                LoadKind(kind);
            // Object nodes get their boxes here and not when they are added, so this has to follow
            // the loading of all kinds.
            CheckAllNodes();
            SortTreeView(tree);
            CollapseAllTreeViewNodes(tree);
            // With no current node, the space key toggles nothing until the user has picked one.
            tree->setCurrentItem(nullptr);
            tree->clearSelection();
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormValues"));
    }
    // Placed after the catch so that the tree comes back into view after a failed load too.
    tree->setUpdatesEnabled(true);
    tree->show();
    tree->repaint();
}

// Sorts the chosen IDs of one kind: those the database holds become checkable nodes, those it
// lacks go to m_absent without being shown.
void frmConfirmDropDatabaseObjects::LoadKind(const udtKind& kind)
{
    std::vector<int32_t>& chosen = m_chosen.*kind.list;
    // Element 0 of an ID list is a placeholder and the IDs start at 1. A list of size 4 holds
    // three IDs; an empty list gives -1 and skips the loop.
    const int32_t total = static_cast<int32_t>(chosen.size()) - 1;
    for (int32_t i = 1; i <= total; ++i) {
        // The percentage is rounded: item 3 of 8 is 37.5 and shows as 38%. The total can't be 0
        // here, since the loop wouldn't have started.
        m_ui->txtObjects->setPlainText(QString::fromLatin1(kind.progressText)
                                       + QString::number(qRound(100.0 * i / total)) + QLatin1Char('%'));
        m_ui->txtObjects->repaint();
        const int32_t id = chosen[static_cast<size_t>(i)];
        // One try for each ID, so a failed look-up is logged and the loop goes on with the next.
        try {
            if (!m_dbsSchema)
                RaiseObjectNotSet();
            const QString name = kind.nameOf(*m_dbsSchema, id);
            const QString owner = kind.ownerOf(*m_dbsSchema, id);
            const QString table = kind.tableOf ? kind.tableOf(*m_dbsSchema, id) : QString();
            if (!IsHeld(kind, owner, name, table)) {
                (m_absent.*kind.list).push_back(id);
            } else {
                CTreeView* tree = tvwObjects();
                // The folder is made with its first held object. Kinds without one show no folder,
                // and so a NodeCount of 0 can stand for "nothing found".
                QTreeWidgetItem* folder = tree->NodeByKey(QString::fromLatin1(kind.folderKey));
                if (!folder)
                    folder = tree->AddNode(nullptr, QString::fromLatin1(kind.folderKey), QString::fromLatin1(kind.folderText));
                // The key is the letter, a null character and the ID. Table 42 gets "T", the null
                // and "42", and ParseSelectedObjects takes the ID back by dropping the first two
                // characters.
                QTreeWidgetItem* node = tree->AddNode(folder, QString(kind.letter) + QChar(0) + QString::number(id), name);
                // Only object nodes carry this tag. Its absence on folders and dependants is how
                // ParseSelectedObjects passes over them.
                node->setData(0, CTreeView::TagRole, kind.code);
                if (kind.code != enuSchemaObjectIndex)
                    LoadObjectReferences(node, owner, name);
            }
        } catch (...) {
            LogFailure(QStringLiteral("Load") + QString::fromLatin1(kind.folderKey));
        }
        CatchUp(i, 25);
    }
    // The chosen list is used up: its IDs now live in the tree or in m_absent, and a second load
    // wouldn't add them again.
    chosen = NewLongArray();
}

// Asks the connected database, not the schema document, whether the object exists. A server ID of
// 0 means that it doesn't.
bool frmConfirmDropDatabaseObjects::IsHeld(const udtKind& kind, const QString& owner, const QString& name,
                                           const QString& table)
{
    if (kind.test == 0)
        return m_connection->GetObjectSQLServerID(owner, name) != 0;
    QString condition = QStringLiteral("name = ") + SQLStringLiteral(name);
    // Narrows an index to its own table, as another table may have an index of the same name.
    // Types are tested by name alone.
    if (kind.test == 1)
        condition += QStringLiteral(" AND id = OBJECT_ID(")
                     + SQLStringLiteral(SQLDelimitedQualifiedIdentifier(owner, table)) + QLatin1Char(')');
    CDatabaseRecordset records;
    const QString catalog = kind.test == 1 ? QStringLiteral("sysindexes") : QStringLiteral("systypes");
    // A query that can't be opened counts as not held, so the ID goes to m_absent.
    if (!m_connection->OpenSQLStatement(BuildSQLSelectStatement(QStringLiteral("name"), catalog, condition, QString()),
                                        records))
        return false;
    return records.RecordCount() > 0;
}

// Adds the names from one query as children of an object node. With keys 1 they are the table's
// own foreign keys, with 2 the foreign keys that reference it, and otherwise the result of sql.
// The children get no key, tag or box: they show what goes with the object and can't be chosen.
void frmConfirmDropDatabaseObjects::AddDependants(QTreeWidgetItem* node, const QString& sql, int32_t keys,
                                                  const QString& keyOwner, const QString& keyTable)
{
    try {
        CDatabaseRecordset records;
        bool opened = false;
        if (keys == 1)
            opened = m_connection->GetTableForeignKeyNames(keyOwner, keyTable, records);
        else if (keys == 2)
            opened = m_connection->GetTablesReferenceForeignKeyNames(keyOwner, keyTable, records);
        else
            opened = m_connection->OpenSQLStatement(sql, records);
        // A list that can't be opened adds nothing, and the object itself stays in the tree.
        if (!opened)
            return;
        for (; !records.IsEOF(); records.MoveNext()) {
            // Read by position, so the column's name or alias in the query doesn't matter.
            const QString text = records.Field(0).toString();
            bool listed = false;
            // Several queries feed the same node, so a name already listed is skipped. A foreign
            // key from a table to itself, for example, can turn up both among the table's own keys
            // and among those referencing it.
            for (int i = 0; i < node->childCount() && !listed; ++i)
                listed = node->child(i)->text(0) == text;
            if (!listed)
                tvwObjects()->AddNode(node, QString(), text);
        }
    } catch (...) {
        // Caught for each query, so one that fails doesn't keep the later ones from being listed.
        LogFailure(QStringLiteral("LoadObjectReferences"));
    }
}

void frmConfirmDropDatabaseObjects::LoadObjectReferences(QTreeWidgetItem* node, const QString& owner,
                                                         const QString& name)
{
    // This is a piece of SQL that the server resolves inside each query, not an ID known here.
    const QString id =
        QStringLiteral("OBJECT_ID(") + SQLStringLiteral(SQLDelimitedQualifiedIdentifier(owner, name)) + QLatin1Char(')');
    AddDependants(node,
                  BuildSQLSelectStatement(QStringLiteral("name AS strCheckName"), QStringLiteral("sysobjects"),
                                          QStringLiteral("parent_obj = ") + id + QStringLiteral(" AND type = 'C'"),
                                          QStringLiteral("name")),
                  0, QString(), QString());
    AddDependants(node, QString(), 1, owner, name);
    // In sysindexes, indid 0 is the row of a table without a clustered index and 255 that of its
    // text and image data. The range leaves both out, as neither is an index.
    AddDependants(node,
                  BuildSQLSelectStatement(QStringLiteral("name AS strForeignKeyName"), QStringLiteral("sysindexes"),
                                          QStringLiteral("indid > 0 AND indid < 255 AND id = ") + id, QString()),
                  0, QString(), QString());
    AddDependants(node,
                  QStringLiteral("SELECT name FROM sysobjects WHERE type = 'TR' AND xtype = 'TR' AND parent_obj = ") + id,
                  0, QString(), QString());
    // Dropping a table takes the other tables' keys that reference it too.
    AddDependants(node, QString(), 2, owner, name);
}

// ---- The boxes ----

void frmConfirmDropDatabaseObjects::SetAllNodes(int32_t state)
{
    // Sets the boxes of the folders' direct children only. The dependants one level further down
    // stay without a box.
    CTreeView* tree = tvwObjects();
    for (int f = 0; f < tree->topLevelItemCount(); ++f) {
        QTreeWidgetItem* folder = tree->topLevelItem(f);
        for (int i = 0; i < folder->childCount(); ++i)
            CTreeView::SetStateImage(folder->child(i), state);
        // Comes after the folder's children are set, because the bold type is worked out from
        // their states.
        ConfigureParentNode(folder);
    }
}

void frmConfirmDropDatabaseObjects::CheckAllNodes()
{
    SetAllNodes(kDropChecked);
}

void frmConfirmDropDatabaseObjects::UnCheckAllNodes()
{
    SetAllNodes(kDropUnchecked);
}

// Shows a folder in bold while at least one of its objects is checked.
void frmConfirmDropDatabaseObjects::ConfigureParentNode(QTreeWidgetItem* folder)
{
    // Null and nodes below the top level are passed over, so ToggleNode can hand in a node's
    // parent without testing it.
    if (!folder || folder->parent())
        return;
    bool checked = false;
    for (int i = 0; i < folder->childCount() && !checked; ++i)
        checked = CTreeView::StateImage(folder->child(i)) == kDropChecked;
    CTreeView::SetBold(folder, checked);
}

// Returns the number of unchecked objects and puts the number of all objects into total, whatever
// total held before.
int32_t frmConfirmDropDatabaseObjects::CountUnCheckedNodes(int32_t& total) const
{
    total = 0;
    int32_t unchecked = 0;
    const CTreeView* tree = tvwObjects();
    for (int f = 0; f < tree->topLevelItemCount(); ++f) {
        const QTreeWidgetItem* folder = tree->topLevelItem(f);
        for (int i = 0; i < folder->childCount(); ++i) {
            ++total;
            if (CTreeView::StateImage(folder->child(i)) == kDropUnchecked)
                ++unchecked;
        }
    }
    return unchecked;
}

// Works out the box from the tree, with no state kept apart: 2 unchecked of 5 gives the mixed
// state. The order of the tests matters for an empty tree, where 0 unchecked of 0 counts as
// checked.
Qt::CheckState frmConfirmDropDatabaseObjects::CheckAllState() const
{
    int32_t total = 0;
    const int32_t unchecked = CountUnCheckedNodes(total);
    if (unchecked == 0)
        return Qt::Checked;
    if (unchecked == total)
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

void frmConfirmDropDatabaseObjects::ConfigureCheckAllState()
{
    // Keeps the change made from code from sending the box's signals.
    const QSignalBlocker blocker(m_ui->chkCheckAll);
    m_ui->chkCheckAll->setCheckState(CheckAllState());
}

void frmConfirmDropDatabaseObjects::ToggleNode(QTreeWidgetItem* node)
{
    if (m_blnToggling || !node)
        return;
    // Shuts out a second toggle, and a click on the check-all box, while this one is under way.
    // The guard lowers the flag on each return.
    m_blnToggling = true;
    const auto done = qScopeGuard([this] { m_blnToggling = false; });
    try {
        // Folders and dependants have no state image, so a click or the space key on them ends
        // here.
        const int32_t state = CTreeView::StateImage(node);
        if (state <= 0)
            return;
        CTreeView::SetStateImage(node, state == kDropChecked ? kDropUnchecked : kDropChecked);
        ConfigureCheckAllState();
        ConfigureParentNode(node->parent());
        tvwObjects()->viewport()->update();
    } catch (...) {
        LogFailure(QStringLiteral("tvwObjects_MouseDown"));
    }
}

void frmConfirmDropDatabaseObjects::chkCheckAll_Click()
{
    if (!m_blnLoaded || m_blnToggling)
        return;
    try {
        // A click on an unchecked or mixed box checks all, on a checked one
        // unchecks all: the state before the click decides.
        const bool checkAll = CheckAllState() != Qt::Checked;
        m_busy->SetBusyCursor(true);
        if (checkAll)
            CheckAllNodes();
        else
            UnCheckAllNodes();
        // Qt has already moved the box to its own next state when the click arrives. This sets it
        // by the tree again.
        ConfigureCheckAllState();
        tvwObjects()->viewport()->update();
        m_busy->SetBusyCursor(false);
    } catch (...) {
        m_busy->SetBusyCursor(false, true);
        LogFailure(QStringLiteral("chkCheckAll_Click"));
    }
}

// Toggles a node by a left press on its box or by the space key on the current node.
bool frmConfirmDropDatabaseObjects::eventFilter(QObject* watched, QEvent* event)
{
    CTreeView* tree = tvwObjects();
    if (watched == tree->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            bool onStateImage = false;
            QTreeWidgetItem* node = TreeView_HitTest(tree, mouse->position().toPoint(), &onStateImage);
            // The press isn't consumed, so it goes on to the tree for its usual handling, such as
            // selecting the node.
            if (node && onStateImage)
                ToggleNode(node);
        }
    } else if (watched == tree && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && tree->currentItem()) {
            ToggleNode(tree->currentItem());
            // Consumes the key so that the tree doesn't act on the space as well.
            return true;
        }
    }
    return CDialogForm::eventFilter(watched, event);
}

// ---- OK and Cancel ----

bool frmConfirmDropDatabaseObjects::ValidateUserEntry(int32_t& result)
{
    // Returns true when the dialog may close, with result 1 to go on or 2 to end as cancelled.
    // False keeps it open.
    try {
        if (tvwObjects()->NodeCount() == 0)
            return false;
        int32_t total = 0;
        const int32_t unchecked = CountUnCheckedNodes(total);
        // Takes off the placeholder at the start of each list: sizes 3 and 1 give 2 absent
        // objects. Only tables and views count here.
        const int32_t absent = static_cast<int32_t>(m_absent.lngTableIDs.size() - 1 + m_absent.lngViewIDs.size() - 1);
        if (unchecked == 0) {
            result = 1;
            return true;
        }
        // With absent tables or views the result stays 1 even when each box is unchecked, because
        // their IDs are still handed back. With 4 of 4 unchecked and 1 absent, this branch is
        // taken and not the one below.
        if (unchecked < total || absent > 0) {
            if (MsgBox(QStringLiteral("You have unchecked ") + QString::number(unchecked) + QStringLiteral(" object(s).")
                           + CRLF + QStringLiteral("SQL will not be generated for these objects.") + CRLF + CRLF
                           + QStringLiteral("Do you want to continue?"),
                       vbOKCancel | vbQuestion | vbDefaultButton1)
                != vbOK)
                return false;
            result = 1;
            return true;
        }
        if (MsgBox(QStringLiteral("You have unchecked all your Schema Object(s).") + CRLF
                       + QStringLiteral("SQL will not be generated at all.") + CRLF
                       + QStringLiteral("Do you want to continue?"),
                   vbOKCancel | vbQuestion | vbDefaultButton1)
            != vbOK)
            return false;
        // Nothing is left to generate, so a confirmed OK ends with the same result as Cancel.
        result = 2;
        return true;
    } catch (...) {
        LogFailure(QStringLiteral("ValidateUserEntry"));
        return false;
    }
}

void frmConfirmDropDatabaseObjects::btnOK_Click()
{
    // The result is used only after ValidateUserEntry has returned true; a refusal leaves the
    // dialog open.
    int32_t result = 2;
    if (!ValidateUserEntry(result))
        return;
    SetResult(result);
    HideForm();
}

void frmConfirmDropDatabaseObjects::btnCancel_Click()
{
    try {
        // Any answer but Yes keeps the dialog open with the user's boxes unchanged.
        if (MsgBox(QStringLiteral("Are you sure you want to cancel?"), vbYesNo | vbQuestion | vbDefaultButton1,
                   QStringLiteral("Cancel"))
            != vbYes) {
            UserInterface().ProcessEvents();
            return;
        }
        SetResult(2);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
    }
}

// Fills the lists from two sources: the IDs that the database doesn't hold, which the user never
// saw, and the objects still checked in the tree.
void frmConfirmDropDatabaseObjects::ParseSelectedObjects(udtGenerateSQLFormValues& lists) const
{
    // Overwrites what the caller's lists held, and also brings in the placeholder that the IDs are
    // appended behind.
    for (const udtKind& kind : Kinds())
        lists.*kind.list = m_absent.*kind.list;
    const CTreeView* tree = tvwObjects();
    // Nodes are numbered from 1 and run through the whole tree, so folders and dependants come by
    // as well.
    for (int32_t i = 1; i <= tree->NodeCount(); ++i) {
        const QTreeWidgetItem* node = tree->Node(i);
        const QVariant tag = node->data(0, CTreeView::TagRole);
        if (!tag.isValid())
            continue;
        const auto kind = std::find_if(Kinds().begin(), Kinds().end(),
                                       [&tag](const udtKind& k) { return k.code == tag.toInt(); });
        if (kind == Kinds().end()) {
            WriteLog(QStringLiteral("frmConfirmDropDatabaseObjects::ParseSelectedObjects().  Error:") + CRLF
                         + QStringLiteral("Unrecognized Node Tag: ") + tag.toString(),
                     true);
            continue;
        }
        // The ID is what follows the letter and the null character in the key written by LoadKind.
        if (CTreeView::StateImage(node) == kDropChecked)
            (lists.*kind->list).push_back(CTreeView::Key(node).mid(2).trimmed().toInt());
    }
    // Merges absent and checked IDs into ascending order. Sorting starts behind the placeholder,
    // so IDs 9, 4, 7 become 4, 7, 9 and element 0 stays in place. The size test keeps begin() + 1
    // within the list.
    for (const udtKind& kind : Kinds()) {
        std::vector<int32_t>& list = lists.*kind.list;
        if (list.size() > 1)
            std::sort(list.begin() + 1, list.end());
    }
}

// Hands the dialog out through its interface, so callers don't depend on the form class. The
// caller owns it.
std::unique_ptr<IConfirmDropDatabaseObjectsDialog> NewConfirmDropDatabaseObjectsDialog()
{
    return std::make_unique<frmConfirmDropDatabaseObjects>();
}
