// The explorer's add, edit and delete on a document that holds one object of
// every kind: the undo steps they record (none for a refusal, and nothing put
// back by the window), the script nodes, the node selected after a delete, a
// table deleted with everything that refers to it, a used type whose
// deletion is cancelled, and the document's add, rename, remove and rebuild
// reaching the tree for every kind.

#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTrigger.h"
#include "CType.h"
#include "CanvasInputTestFixture.h"
#include "document/DocumentDigest.h"
#include "modSchemaExplorerUtilities.h"
#include "modTreeViewUtilities.h"
#include "support/FakeCodeObjectDialogs.h"
#include "support/FakeDocumentDialogs.h"
#include "support/FakeObjectDialogs.h"
#include "support/FakeViewDialogs.h"

#include <QScopeGuard>

#include <functional>

namespace ExplorerActionUndoTests_ {

// Joins a kind letter, a null character and the decimal ID, so 'T' with ID 5 gives the three
// characters T, null and 5. It has to match the keys the explorer gives its nodes, because the
// object lookups and selections below go through it; a mismatch shows up as a null node.
QString UndoKey(QChar letter, int32_t id)
{
    // QString keeps its own length, so the null in the middle stays part of the key. Written as
    // one C string literal, the key would end after the letter.
    return QString(letter) + QChar(QChar::Null) + QString::number(id);
}

// Lists the texts of the direct children in tree order, not deeper levels. A null node gives an
// empty list, because the loop tests the node before it asks for its child count. The placeholder
// of a folder that was not opened is listed like any other child.
QStringList UndoChildTexts(const QTreeWidgetItem* node)
{
    QStringList texts;
    for (int child = 0; node && child < node->childCount(); ++child)
        texts.append(node->child(child)->text(0));
    return texts;
}

// One object kind as the tree shows it.
struct ExplorerKind {
    // Only labels the failure messages, so a failing row in a table of cases can be told from the
    // others.
    const char* name;
    // First character of the keys of this kind's objects, and the value NameOf switches on, so it
    // must differ from kind to kind.
    QChar letter;
    // Key of the folder node. The edit and add tests also append it to "Renamed" or "Added" to
    // make a name that differs per kind.
    const char* folderKey;
    // Folder text before the count. It can differ from the key, as in "Check Constraints" against
    // "CheckConstraints".
    const char* caption;
};

// The letter is not always the initial: C, F and T belong to check constraints, functions and
// tables, so comments use O, foreign keys K, triggers G and types Y. Changing a letter here means
// changing the matching case in NameOf too.
const ExplorerKind CheckKind{"check constraint", QLatin1Char('C'), "CheckConstraints", "Check Constraints"};
const ExplorerKind CommentKind{"comment", QLatin1Char('O'), "Comments", "Comments"};
const ExplorerKind ForeignKeyKind{"foreign key", QLatin1Char('K'), "ForeignKeys", "Foreign Keys"};
const ExplorerKind FunctionKind{"function", QLatin1Char('F'), "Functions", "Functions"};
const ExplorerKind IndexKind{"index", QLatin1Char('I'), "Indexes", "Indexes"};
const ExplorerKind RuleKind{"rule", QLatin1Char('R'), "Rules", "Rules"};
const ExplorerKind ProcedureKind{"stored procedure", QLatin1Char('P'), "StoredProcedures", "Stored Procedures"};
const ExplorerKind TableKind{"table", QLatin1Char('T'), "Tables", "Tables"};
const ExplorerKind TriggerKind{"trigger", QLatin1Char('G'), "Triggers", "Triggers"};
const ExplorerKind UniqueKind{"unique constraint", QLatin1Char('U'), "UniqueConstraints", "Unique Constraints"};
const ExplorerKind TypeKind{"type", QLatin1Char('Y'), "Types", "Types"};
const ExplorerKind ViewKind{"view", QLatin1Char('V'), "Views", "Views"};

// Gives the exact text expected of a folder node, with no space before the bracket: Tables with a
// count of 2 reads "Tables(2)". A count of zero is written out as "(0)".
QString FolderText(const ExplorerKind& kind, int32_t count)
{
    return QLatin1String(kind.caption) + QLatin1Char('(') + QString::number(count) + QLatin1Char(')');
}

// The headless interface noting, at each message box, whether the tree was
// hidden behind its still picture then.
class FreezeWatchingInterface : public HeadlessUserInterface {
public:
    // Notes the tree's state first and then lets the base class handle the box, so the queued
    // answers and the list of boxes work as they do without the watcher.
    int MessageBox(const QString& prompt, int buttons, const QString& title) override
    {
        treeHiddenAtBox.push_back(tree && tree->isHidden());
        return HeadlessUserInterface::MessageBox(prompt, buttons, title);
    }
    // Not owned. Set it before the interface is installed: while it is null, a box is noted as
    // "not hidden", whatever the tree really shows.
    CTreeView* tree = nullptr;
    // Gets one entry per box in the order they come up, so an index here goes with the same index
    // in messageBoxes.
    std::vector<bool> treeHiddenAtBox;
};

} // namespace ExplorerActionUndoTests_

using namespace ExplorerActionUndoTests_;

// The box fixture (Customers, Orders, the comment "Note") with, around
// Customers, an index and a unique constraint on Code, a check constraint, a
// trigger, a key from Orders, and two views on it alone: CustomerList and one
// named after its source; the types Cents (used by Orders.Amount) and Flag
// (unused), the rule Positive, the procedure usp_Report and the function
// fn_Total. The window's explorer is loaded; object, code-object, view and
// document dialogs answer as the tests script.
class ExplorerUndoTest : public CanvasInputTest {
protected:
    // Builds the objects straight in the document, without the window's actions, so they leave no
    // undo step for the tests to subtract. Customers, Orders and the comment must exist already,
    // as the new objects are hung on them.
    void AddObjects() override
    {
        // The types come first because the Amount column below names Cents as its type.
        cents = NewType(QStringLiteral("Cents"));
        flag = NewType(QStringLiteral("Flag"));
        EXPECT_TRUE(Append(orders, Column(QStringLiteral("Amount"), QStringLiteral("Cents"))));

        // The pattern for the objects below: keep a raw pointer, then move the owner into the
        // document. From there on the document owns the object, and the pointer is good only while
        // that document and object live.
        auto index = std::make_unique<CIndex>();
        codeIndex = index.get();
        codeIndex->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
        dbs->Append(std::move(index));
        codeIndex->SetParentTable(customers->lngTableID());
        codeIndex->AddColumn(customers->lngTableID(), QStringLiteral("Code"), 0);

        unique = Constraint(customers, {QStringLiteral("Code")});
        key = SilentKey(orders, customers);

        auto check = std::make_unique<CCheckConstraint>();
        positiveCode = check.get();
        positiveCode->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(check));
        EXPECT_TRUE(positiveCode->AddCheckConstraintSilently(customers->lngTableID()));
        // This is a local copy of the record. The SQL reaches the constraint through the setter
        // two lines down; without that call the change would be lost.
        udtCheckConstraintProperties checkRecord = positiveCode->udtCheckConstraintProperties();
        checkRecord.strCheckConstraintSQL = QStringLiteral("CustomerID > 0");
        positiveCode->setUdtCheckConstraintProperties(checkRecord);

        auto made = std::make_unique<CTrigger>();
        trigger = made.get();
        trigger->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(made));
        EXPECT_TRUE(trigger->AddTriggerSilently(customers->lngTableID()));

        // The two views differ in where their name comes from. This one has a name of its own,
        // which a rename of Customers must leave alone; the one made without a name follows its
        // source, and the rename test relies on that one.
        view = AddView(QStringLiteral("CustomerList"));
        EXPECT_TRUE(AddSource(view, customers));
        // The alias is read back from the view, so the fixture does not depend on how a source's
        // alias is formed.
        EXPECT_TRUE(Pick(view, Aliases(view).value(0), QStringLiteral("CustomerID")));
        sourceNamedView = AddView();
        EXPECT_TRUE(AddSource(sourceNamedView, customers));
        EXPECT_TRUE(Pick(sourceNamedView, Aliases(sourceNamedView).value(0), QStringLiteral("Code")));

        auto rule = std::make_unique<CRule>();
        positive = rule.get();
        positive->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(rule));
        positive->setStrRuleName(QStringLiteral("Positive"));
        positive->setStrRuleSQL(QStringLiteral("@value > 0"));

        auto procedure = std::make_unique<CStoredProcedure>();
        report = procedure.get();
        report->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(procedure));
        // Only the script is filled in. The name is not passed separately: the procedure goes by
        // the name in its CREATE statement, which is also how the edit and add tests name one.
        report->setUdtStoredProcedureProperties(
            {QString(), QString(), QStringLiteral("CREATE PROCEDURE usp_Report\r\nAS\r\nSELECT 1")});

        auto function = std::make_unique<CFunction>();
        total = function.get();
        total->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(function));
        total->setUdtFunctionProperties(
            {QString(), QString(), QStringLiteral("CREATE FUNCTION fn_Total()\r\nRETURNS int\r\nAS\r\nBEGIN RETURN 1 END")});

        // Stays last, so that the lookup is built with the whole fixture in place, including the
        // objects appended above.
        dbs->BuildNameLookup();
    }
    // Installs the fakes before the base fixture sets up the window, so a dialog asked for at any
    // later point is answered by a fake. The tree can be fetched only afterwards, when the form
    // exists.
    void SetUp() override
    {
        InstallObjectDialogs(&objectDialogs);
        InstallCodeObjectDialogs(&codeDialogs);
        InstallViewDialogs(&viewDialogs);
        InstallDocumentDialogs(&documentDialogs);
        CanvasInputTest::SetUp();
        tree = form->tvwSchemaExplorer();
        form->LoadSchemaExplorer(false);
        // Drops whatever was recorded during setup and loading. Tests that expect no message box
        // then look at their own actions alone.
        HeadlessUI().Clear();
    }
    // Undoes SetUp in reverse: the window goes first, while the fakes can still answer, and then
    // the fakes are uninstalled. They are members of this fixture, so a pointer left installed
    // would outlive the object it points to.
    void TearDown() override
    {
        CanvasInputTest::TearDown();
        InstallObjectDialogs(nullptr);
        InstallCodeObjectDialogs(nullptr);
        InstallViewDialogs(nullptr);
        InstallDocumentDialogs(nullptr);
    }

    // Appends a type stored as Int and returns it without ownership. The check on the name makes
    // sure that the root name alone gives the full name, with nothing put before or after it,
    // since the Amount column refers to Cents by that name.
    CType* NewType(const QString& name)
    {
        auto object = std::make_unique<CType>();
        CType* added = object.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(object));
        udtTypeProperties record;
        record.strRootName = name;
        record.strPhysicalStorageType = QStringLiteral("Int");
        added->setUdtTypeProperties(record);
        EXPECT_EQ(added->strTypeName(), name);
        return added;
    }

    // The window's document now (an undo replaces it).
    CDatabaseSchema& Document() const { return *form->dbsDatabaseSchema(); }
    // Returns null when the tree has no node with the key. A folder that has not been opened holds
    // a placeholder where its objects would be, so tests call Open before they look for an
    // object's node.
    QTreeWidgetItem* Node(const QString& key) const { return tree->NodeByKey(key); }
    QTreeWidgetItem* Folder(const ExplorerKind& kind) const { return Node(QLatin1String(kind.folderKey)); }
    // Expanding the folder is what puts its object nodes in the tree. The folder node must exist,
    // as the result of the lookup is used unchecked.
    void Open(const ExplorerKind& kind) const { Folder(kind)->setExpanded(true); }
    void Select(const QString& key) const { SelectTreeViewNodeByKey(tree, key, false, false, true); }
    // The document's name of the object of a kind with an ID.
    QString NameOf(const ExplorerKind& kind, int32_t id) const
    {
        // Goes through the window's present document and not through the fixture's pointers, so it
        // still works after an undo. The ID must belong to an object that exists: the index found
        // for it is used without a check.
        const CDatabaseSchema& d = Document();
        switch (kind.letter.unicode()) {
        case 'C': return d.clsCheckConstraint(d.GetCheckConstraintIndexFromID(id))->strCheckConstraintName();
        case 'O': return d.clsComment(d.GetCommentIndexFromID(id))->GetCommentName();
        case 'K': return d.clsForeignKey(d.GetForeignKeyIndexFromID(id))->strForeignKeyName();
        case 'F': return d.clsFunction(d.GetFunctionIndexFromID(id))->strFunctionName();
        case 'I': return d.clsIndex(d.GetIndexIndexFromID(id))->strIndexName();
        case 'R': return d.clsRule(d.GetRuleIndexFromID(id))->strRuleName();
        case 'P': return d.clsStoredProcedure(d.GetStoredProcedureIndexFromID(id))->strStoredProcedureName();
        case 'T': return d.clsTable(d.GetTableIndexFromID(id))->strTableName();
        case 'G': return d.clsTrigger(d.GetTriggerIndexFromID(id))->strTriggerName();
        case 'U': return d.clsUniqueConstraint(d.GetUniqueConstraintIndexFromID(id))->strUniqueConstraintName();
        case 'Y': return d.clsType(d.GetTypeIndexFromID(id))->strTypeName();
        case 'V': return d.clsView(d.GetViewIndexFromID(id))->strViewName();
        default: return QString();
        }
    }
    // Gives an empty string when there is no current node, so a comparison with an expected key
    // fails as a normal test failure instead of crashing on a null item.
    QString CurrentKey() const { return tree->currentItem() ? CTreeView::Key(tree->currentItem()) : QString(); }

    testsupport::FakeObjectDialogs objectDialogs;
    testsupport::FakeCodeObjectDialogs codeDialogs;
    testsupport::FakeViewDialogs viewDialogs;
    testsupport::FakeDocumentDialogs documentDialogs;
    // Belongs to the form. Unlike the object pointers below, it is used across undos without being
    // fetched again.
    CTreeView* tree = nullptr;
    // The fixture's objects; an undo replaces them (look up by ID then).
    CType* cents = nullptr;
    CType* flag = nullptr;
    CIndex* codeIndex = nullptr;
    CUniqueConstraint* unique = nullptr;
    CForeignKey* key = nullptr;
    CCheckConstraint* positiveCode = nullptr;
    CTrigger* trigger = nullptr;
    CView* view = nullptr;
    CView* sourceNamedView = nullptr;
    CRule* positive = nullptr;
    CStoredProcedure* report = nullptr;
    CFunction* total = nullptr;
};

// Deletes one object of each kind through the window, checking after each deletion that the
// document, the node, the folder's count and the undo stack agree. Then it undoes the lot and
// compares the document's digest with the one taken at the start, which also covers details that
// the counts would miss.
TEST_F(ExplorerUndoTest, DeletingEachKindRemovesItsNodeAsOneStepAndTheUndosGiveTheDocumentBack)
{
    const QString before = documenttest::Digest(Document());
    struct Case {
        ExplorerKind kind;
        int32_t id;
        std::function<int32_t()> count;
    };
    // The count functions copy this pointer, and an undo replaces the window's document. They are
    // therefore called only in the deletion loop, before the first undo; after that the test goes
    // through Document() and the saved counts.
    CDatabaseSchema* d = document;
    // Dependants first, so each deletion takes exactly its own object.
    const Case cases[] = {
        {TriggerKind, trigger->lngTriggerID(), [d] { return d->lngTriggerCount(); }},
        {CheckKind, positiveCode->lngCheckConstraintID(), [d] { return d->lngCheckConstraintCount(); }},
        {ForeignKeyKind, key->lngForeignKeyID(), [d] { return d->lngForeignKeyCount(); }},
        {UniqueKind, unique->lngUniqueConstraintID(), [d] { return d->lngUniqueConstraintCount(); }},
        {IndexKind, codeIndex->lngIndexID(), [d] { return d->lngIndexCount(); }},
        {ViewKind, view->lngViewID(), [d] { return d->lngViewCount(); }},
        {TypeKind, flag->lngTypeID(), [d] { return d->lngTypeCount(); }},
        {RuleKind, positive->lngRuleID(), [d] { return d->lngRuleCount(); }},
        {ProcedureKind, report->lngStoredProcedureID(), [d] { return d->lngStoredProcedureCount(); }},
        {FunctionKind, total->lngFunctionID(), [d] { return d->lngFunctionCount(); }},
        {CommentKind, note->lngCommentID(), [d] { return d->lngCommentCount(); }},
        {TableKind, orders->lngTableID(), [d] { return d->lngTableCount(); }},
    };
    int32_t steps = 0;
    // Holds the count of each row before its deletion, in row order, for comparison with the
    // folder texts once the undos have run.
    std::vector<int32_t> counts;
    for (const Case& each : cases) {
        Open(each.kind);
        const QString objectKey = UndoKey(each.kind.letter, each.id);
        // Without a node beforehand, the null check after the deletion would pass for nothing.
        ASSERT_NE(Node(objectKey), nullptr) << each.kind.name;
        const int32_t count = each.count();
        counts.push_back(count);
        Select(objectKey);
        form->DeleteSelectedSchemaExplorerObject();
        ++steps;
        // Compared with the count just before the deletion, not with zero, as some kinds have more
        // than one object: views go from 2 to 1, and so do tables and types.
        EXPECT_EQ(each.count(), count - 1) << each.kind.name;
        EXPECT_EQ(Node(objectKey), nullptr) << each.kind.name;
        EXPECT_EQ(Folder(each.kind)->text(0), FolderText(each.kind, count - 1)) << each.kind.name;
        // Checked after each deletion, so a missing or doubled step is reported for the kind that
        // caused it and not as a wrong total at the end.
        EXPECT_EQ(form->lngUndoCount(), steps) << each.kind.name;
        // The tree is hidden behind a still picture while an action runs; this checks that it is
        // shown again afterwards.
        EXPECT_FALSE(tree->isHidden()) << each.kind.name;
    }
    // No deletion had to ask anything: Flag has no column using it, and by the time Orders goes
    // its foreign key has been deleted. The second view stays, but it reads Customers, which this
    // test does not delete.
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());

    // Twelve deletions made twelve steps, so twelve undos must empty the undo stack and leave
    // twelve steps to redo.
    for (int32_t step = 0; step < steps; ++step)
        form->Undo();
    EXPECT_EQ(form->lngUndoCount(), 0);
    EXPECT_EQ(form->lngRedoCount(), steps);
    EXPECT_EQ(documenttest::Digest(Document()), before);
    // A folder whose last object went was shut; the rebuilds keep it so.
    for (size_t at = 0; at < std::size(cases); ++at) {
        const Case& each = cases[at];
        // The folder's text carries the count even while the folder is shut, so it is checked
        // first. The object's node can be looked up only after the folder is opened.
        EXPECT_EQ(Folder(each.kind)->text(0), FolderText(each.kind, counts[at])) << each.kind.name;
        Open(each.kind);
        EXPECT_NE(Node(UndoKey(each.kind.letter, each.id)), nullptr) << each.kind.name;
    }
}

// Deletes Customers, on which most of the fixture hangs, and expects the eight objects listed to
// go in one step and come back with one undo. Digest, folder counts and nodes are each compared,
// since the tree could be wrong while the document is right.
TEST_F(ExplorerUndoTest, ATableDeletedWithEverythingThatReferredToItComesBackWithOneUndo)
{
    // Opened before the deletion so that the nodes are really there. In a folder that was never
    // opened, the later null checks would hold without the deletion having removed anything.
    for (const ExplorerKind& kind :
         {TableKind, IndexKind, UniqueKind, ForeignKeyKind, CheckKind, TriggerKind, ViewKind})
        Open(kind);
    const QString before = documenttest::Digest(Document());
    struct Dependant {
        ExplorerKind kind;
        int32_t id;
        int32_t left;     // of the kind after the delete
        int32_t count;    // of the kind before it and after the undo
    };
    // Both views read Customers alone, so both rows expect the Views folder to go from 2 to 0.
    // Tables goes from 2 to 1 because Orders stays, although the foreign key it holds is lost.
    const Dependant dependants[] = {
        {TableKind, customers->lngTableID(), 1, 2},
        {IndexKind, codeIndex->lngIndexID(), 0, 1},
        {UniqueKind, unique->lngUniqueConstraintID(), 0, 1},
        {ForeignKeyKind, key->lngForeignKeyID(), 0, 1},
        {CheckKind, positiveCode->lngCheckConstraintID(), 0, 1},
        {TriggerKind, trigger->lngTriggerID(), 0, 1},
        {ViewKind, view->lngViewID(), 0, 2},
        {ViewKind, sourceNamedView->lngViewID(), 0, 2},
    };
    // Taken now because the undo replaces the objects, after which the fixture's pointer to Orders
    // must not be used.
    const int32_t ordersID = orders->lngTableID();

    Select(UndoKey(TableKind.letter, customers->lngTableID()));
    form->DeleteSelectedSchemaExplorerObject();
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
    // One table and seven dependants went, yet the user made one deletion, so one step is
    // expected.
    EXPECT_EQ(form->lngUndoCount(), 1);
    for (const Dependant& each : dependants) {
        EXPECT_EQ(Node(UndoKey(each.kind.letter, each.id)), nullptr) << each.kind.name;
        EXPECT_EQ(Folder(each.kind)->text(0), FolderText(each.kind, each.left)) << each.kind.name;
    }
    // Asks the document as well as the tree, so a tree that dropped nodes for objects still in the
    // document would not pass.
    EXPECT_EQ(Document().lngViewCount(), 0);
    EXPECT_EQ(Document().lngForeignKeyCount(), 0);

    form->Undo();
    EXPECT_EQ(form->lngUndoCount(), 0);
    EXPECT_EQ(form->lngRedoCount(), 1);
    EXPECT_EQ(documenttest::Digest(Document()), before);
    // Tables stayed open; the folders emptied by the delete were shut.
    EXPECT_TRUE(Folder(TableKind)->isExpanded());
    // Found without calling Open, as the Tables folder kept Orders and so was never shut.
    EXPECT_NE(Node(UndoKey(TableKind.letter, ordersID)), nullptr);
    for (const Dependant& each : dependants) {
        // The saved IDs are used again here: the undo makes new objects, but they keep the IDs and
        // with them the node keys.
        EXPECT_EQ(Folder(each.kind)->text(0), FolderText(each.kind, each.count)) << each.kind.name;
        Open(each.kind);
        EXPECT_NE(Node(UndoKey(each.kind.letter, each.id)), nullptr) << each.kind.name;
    }
}

// Answers Cancel to the question asked when a type still used by a column is deleted. A redo step
// is set up beforehand, because an empty redo stack could not show whether the cancelled deletion
// had cleared it.
TEST_F(ExplorerUndoTest, DeletingAUsedTypeAnsweredCancelLeavesTheDocumentAndBothStacks)
{
    // Objects are looked up by ID: an undo replaces them.
    const int32_t centsID = cents->lngTypeID();
    // A redo step to keep: a comment deleted and brought back.
    Open(CommentKind);
    Select(UndoKey(CommentKind.letter, note->lngCommentID()));
    form->DeleteSelectedSchemaExplorerObject();
    form->Undo();
    // The rest depends on this starting point of nothing to undo and one step to redo, so the test
    // stops here if it is not reached.
    ASSERT_EQ(form->lngUndoCount(), 0);
    ASSERT_EQ(form->lngRedoCount(), 1);

    form->ToggleSchemaExplorer();
    Open(TypeKind);
    const QString centsKey = UndoKey(TypeKind.letter, centsID);
    Select(centsKey);
    // Taken after the comment's delete and undo, so it covers just the cancelled deletion.
    const QString before = documenttest::Digest(Document());
    // Declared outside the block below because its records are read after it has been uninstalled.
    FreezeWatchingInterface watch;
    watch.tree = tree;
    // Queued before the deletion, as the box is answered during the call and the test gets no turn
    // in between.
    watch.queuedAnswers.push_back(vbCancel);
    InstallUserInterface(&watch);
    {
        // Uninstalls the watcher however the block is left. It is a local object, so an installed
        // pointer to it must not survive the test.
        const auto uninstall = qScopeGuard([] { InstallUserInterface(nullptr); });
        form->DeleteSelectedSchemaExplorerObject();
    }

    // The question came while the tree stood frozen.
    ASSERT_EQ(watch.messageBoxes.size(), 1u);
    EXPECT_EQ(watch.messageBoxes[0].title, QStringLiteral("Delete or Convert Column References"));
    EXPECT_TRUE(watch.treeHiddenAtBox[0]);
    EXPECT_EQ(documenttest::Digest(Document()), before);
    // Still 0 and 1, as before the deletion: no step was recorded, and the earlier redo step was
    // not thrown away.
    EXPECT_EQ(form->lngUndoCount(), 0);
    EXPECT_EQ(form->lngRedoCount(), 1);
    EXPECT_FALSE(tree->isHidden());
    EXPECT_NE(Node(centsKey), nullptr);
    // Cents and Flag are both still counted.
    EXPECT_EQ(Folder(TypeKind)->text(0), FolderText(TypeKind, 2));
}

// Runs each kind's edit twice with the same new name, first ended with Cancel and then with OK.
// Only the second run may add a step and change the node's text, and the node must keep its key
// and folder.
TEST_F(ExplorerUndoTest, EditRecordsOneStepOnlyWhenItsDialogEndsWithAChangeAndTheNodeFollowsTheName)
{
    struct Case {
        ExplorerKind kind;
        int32_t id;
        // Scripts the kind's dialog: OK renaming to the name, or Cancel.
        std::function<void(bool ok, const QString& name)> script;
    };
    const Case cases[] = {
        {CommentKind, note->lngCommentID(),
         [this](bool ok, const QString& name) {
             // In these fakes a result of 1 ends the dialog with OK and 2 with Cancel.
             objectDialogs.addEditComment.result = ok ? 1 : 2;
             objectDialogs.addEditComment.title = name;
             objectDialogs.addEditComment.text = QStringLiteral("text");
         }},
        {RuleKind, positive->lngRuleID(),
         [this](bool ok, const QString& name) {
             objectDialogs.addEditRule.result = ok ? 1 : 2;
             // The name is captured by copy because the function stays in the fake and runs later,
             // when the dialog is shown.
             objectDialogs.addEditRule.edit = [name](CRule& rule) { rule.setStrRuleName(name); };
         }},
        {TypeKind, flag->lngTypeID(),
         [this](bool ok, const QString& name) {
             objectDialogs.addEditType.result = ok ? 1 : 2;
             // Starts from an empty record, so only the two fields set below are filled. The
             // storage type differs from the Int the fixture gave Flag, so the edit changes more
             // than the name.
             objectDialogs.addEditType.values = udtTypeProperties();
             objectDialogs.addEditType.values.strRootName = name;
             objectDialogs.addEditType.values.strPhysicalStorageType = QStringLiteral("BigInt");
         }},
        {ProcedureKind, report->lngStoredProcedureID(),
         [this](bool ok, const QString& name) {
             codeDialogs.addEditStoredProcedure.result = ok ? 1 : 2;
             // The new name goes in through the script text, and the body changes from SELECT 1 to
             // SELECT 2 as well.
             codeDialogs.addEditStoredProcedure.text =
                 QStringLiteral("CREATE PROCEDURE ") + name + QStringLiteral("\r\nAS\r\nSELECT 2");
         }},
        {FunctionKind, total->lngFunctionID(),
         [this](bool ok, const QString& name) {
             codeDialogs.addEditFunction.result = ok ? 1 : 2;
             codeDialogs.addEditFunction.text = QStringLiteral("CREATE FUNCTION ") + name
                                                + QStringLiteral("()\r\nRETURNS int\r\nAS\r\nBEGIN RETURN 2 END");
         }},
        {TriggerKind, trigger->lngTriggerID(),
         [this](bool ok, const QString& name) {
             codeDialogs.addEditTrigger.result = ok ? 1 : 2;
             // Turns on the custom name and clears its prefix and suffix, so that the trigger's
             // name begins with the given root. With a prefix left in, the startsWith check below
             // would fail.
             codeDialogs.addEditTrigger.editRecord = [name](udtTriggerProperties& record) {
                 record.blnUseCustomName = true;
                 record.udtCustomNamingItem.strPrefix.clear();
                 record.udtCustomNamingItem.strSuffix.clear();
                 record.strRootName = name;
             };
         }},
        {CheckKind, positiveCode->lngCheckConstraintID(),
         [this](bool ok, const QString& name) {
             // Resets the whole fake first, so nothing from an earlier script is carried into this
             // run. The custom name is then set up as for the trigger.
             objectDialogs.addEditCheckConstraint = {};
             objectDialogs.addEditCheckConstraint.result = ok ? 1 : 2;
             objectDialogs.addEditCheckConstraint.editRecord = [name](udtCheckConstraintProperties& record) {
                 record.blnUseCustomName = true;
                 record.udtNamingItem.strPrefix.clear();
                 record.udtNamingItem.strSuffix.clear();
                 record.strRootName = name;
             };
         }},
        {ViewKind, view->lngViewID(),
         [this](bool ok, const QString& name) {
             viewDialogs.addEditView.result = ok ? 1 : 2;
             viewDialogs.addEditView.rootName = name;
         }},
    };
    // Saved for the lookup after the undo at the end, when the view pointer no longer holds.
    const int32_t viewID = view->lngViewID();
    int32_t steps = 0;
    for (const Case& each : cases) {
        Open(each.kind);
        const QString objectKey = UndoKey(each.kind.letter, each.id);
        ASSERT_NE(Node(objectKey), nullptr) << each.kind.name;
        // Gives, for example, "RenamedRules", a name that no object of the fixture has.
        const QString name = QStringLiteral("Renamed") + QLatin1String(each.kind.folderKey);

        Select(objectKey);
        const QString before = Node(objectKey)->text(0);
        // Cancel comes first, while the node still has its old text. The new name is scripted here
        // too, so an edit that took it in spite of Cancel would show.
        each.script(false, name);
        form->EditSelectedSchemaExplorerObject();
        EXPECT_EQ(form->lngUndoCount(), steps) << each.kind.name << " cancelled";
        EXPECT_EQ(Node(objectKey)->text(0), before) << each.kind.name << " cancelled";

        each.script(true, name);
        form->EditSelectedSchemaExplorerObject();
        ++steps;
        EXPECT_EQ(form->lngUndoCount(), steps) << each.kind.name;
        ASSERT_NE(Node(objectKey), nullptr) << each.kind.name;
        // Triggers and check constraints carry their number after the root.
        EXPECT_TRUE(Node(objectKey)->text(0).startsWith(name)) << each.kind.name;
        // The check above covers only the beginning of the text; this one compares it in full with
        // the name in the document.
        EXPECT_EQ(Node(objectKey)->text(0), NameOf(each.kind, each.id)) << each.kind.name;
        EXPECT_EQ(Node(objectKey)->parent(), Folder(each.kind)) << each.kind.name;
    }
    // An undo puts the last name back in the tree.
    form->Undo();
    // The view is the last row of the cases, so the newest step is its rename. A row added after
    // it would make the single undo above revert another object.
    ASSERT_NE(Node(UndoKey(ViewKind.letter, viewID)), nullptr);
    EXPECT_EQ(Node(UndoKey(ViewKind.letter, viewID))->text(0), QStringLiteral("CustomerList"));
}

// Adds an object of each of the twelve kinds from its folder, first cancelled and then accepted.
// The cancelled run must leave the count and the undo stack as they were; the accepted one must
// add one object and one step and select the new node in its opened folder.
TEST_F(ExplorerUndoTest, AddRecordsOneStepOnlyWhenItsDialogEndsWithAnObjectAndSelectsTheNewNode)
{
    struct Case {
        ExplorerKind kind;
        std::function<void(bool ok, const QString& name)> script;
        std::function<int32_t()> count;
        // Reads the ID of the object at the position equal to the count. Positions start at 1 and
        // a new object goes to the end, so with a count of 3 the newest is number 3. It is called
        // only after the count is known to have grown.
        std::function<int32_t()> lastID;
        // Rows with false skip the check on the beginning of the text; their node is still
        // compared with the document's name for the object.
        bool named = true;   // the dialog gives the name
    };
    // Copied into the count and ID functions. This test undoes nothing, so the pointer stays good
    // to the end.
    CDatabaseSchema* d = document;
    // Plain IDs are captured by the scripts below, so the fakes need no table pointers when they
    // run.
    const int32_t customersID = customers->lngTableID();
    const int32_t ordersID = orders->lngTableID();
    const Case cases[] = {
        {CommentKind,
         [this](bool ok, const QString& name) {
             objectDialogs.addEditComment.result = ok ? 1 : 2;
             objectDialogs.addEditComment.title = name;
             objectDialogs.addEditComment.text = QStringLiteral("text");
         },
         [d] { return d->lngCommentCount(); }, [d] { return d->clsComment(d->lngCommentCount())->lngCommentID(); }},
        {RuleKind,
         [this](bool ok, const QString& name) {
             objectDialogs.addEditRule.result = ok ? 1 : 2;
             objectDialogs.addEditRule.edit = [name](CRule& rule) {
                 rule.setStrRuleName(name);
                 rule.setStrRuleSQL(QStringLiteral("@value < 10"));
             };
         },
         [d] { return d->lngRuleCount(); }, [d] { return d->clsRule(d->lngRuleCount())->lngRuleID(); }},
        {TypeKind,
         [this](bool ok, const QString& name) {
             objectDialogs.addEditType.result = ok ? 1 : 2;
             objectDialogs.addEditType.values = udtTypeProperties();
             objectDialogs.addEditType.values.strRootName = name;
             objectDialogs.addEditType.values.strPhysicalStorageType = QStringLiteral("BigInt");
         },
         [d] { return d->lngTypeCount(); }, [d] { return d->clsType(d->lngTypeCount())->lngTypeID(); }},
        {ProcedureKind,
         [this](bool ok, const QString& name) {
             codeDialogs.addEditStoredProcedure.result = ok ? 1 : 2;
             codeDialogs.addEditStoredProcedure.text =
                 QStringLiteral("CREATE PROCEDURE ") + name + QStringLiteral("\r\nAS\r\nSELECT 2");
         },
         [d] { return d->lngStoredProcedureCount(); },
         [d] { return d->clsStoredProcedure(d->lngStoredProcedureCount())->lngStoredProcedureID(); }},
        {FunctionKind,
         [this](bool ok, const QString& name) {
             codeDialogs.addEditFunction.result = ok ? 1 : 2;
             codeDialogs.addEditFunction.text = QStringLiteral("CREATE FUNCTION ") + name
                                                + QStringLiteral("()\r\nRETURNS int\r\nAS\r\nBEGIN RETURN 2 END");
         },
         [d] { return d->lngFunctionCount(); },
         [d] { return d->clsFunction(d->lngFunctionCount())->lngFunctionID(); }},
        {TriggerKind,
         [this, customersID](bool ok, const QString& name) {
             codeDialogs.addEditTrigger = {};
             codeDialogs.addEditTrigger.result = ok ? 1 : 2;
             // A new trigger has no table yet, so the dialog has to name one, which the edit test
             // did not need. The event and the SQL text are filled in for the same reason.
             codeDialogs.addEditTrigger.parentID = customersID;
             codeDialogs.addEditTrigger.editRecord = [name](udtTriggerProperties& record) {
                 record.blnUseCustomName = true;
                 record.udtCustomNamingItem.strPrefix.clear();
                 record.udtCustomNamingItem.strSuffix.clear();
                 record.strRootName = name;
                 record.blnInsert = true;
                 record.strTriggerSQL = QStringLiteral("PRINT 1");
             };
         },
         [d] { return d->lngTriggerCount(); }, [d] { return d->clsTrigger(d->lngTriggerCount())->lngTriggerID(); }},
        {CheckKind,
         [this, customersID](bool ok, const QString& name) {
             objectDialogs.addEditCheckConstraint = {};
             objectDialogs.addEditCheckConstraint.result = ok ? 1 : 2;
             objectDialogs.addEditCheckConstraint.parentTableID = customersID;
             objectDialogs.addEditCheckConstraint.editRecord = [name](udtCheckConstraintProperties& record) {
                 record.blnUseCustomName = true;
                 record.udtNamingItem.strPrefix.clear();
                 record.udtNamingItem.strSuffix.clear();
                 record.strRootName = name;
                 record.strCheckConstraintSQL = QStringLiteral("CustomerID < 100");
             };
         },
         [d] { return d->lngCheckConstraintCount(); },
         [d] { return d->clsCheckConstraint(d->lngCheckConstraintCount())->lngCheckConstraintID(); }},
        {TableKind,
         [this](bool ok, const QString&) {
             // The fake editor leaves the table as it was given and only reports whether it was
             // changed. With OK, the added table alone has to make the step.
             editors.onTable = [ok](bool, CDatabaseSchema*, int32_t, bool& dirty) {
                 dirty = ok;
                 return ok ? 1 : 2;
             };
         },
         [d] { return d->lngTableCount(); }, [d] { return d->clsTable(d->lngTableCount())->lngTableID(); }, false},
        {IndexKind,
         [this, customersID](bool ok, const QString&) {
             // The index is already in the target document when its editor is shown, so the
             // handler finds it by ID and fills it in instead of making one. On Cancel it returns
             // 2 and leaves both the index and the dirty flag untouched.
             editors.onIndex = [ok, customersID](bool, CDatabaseSchema* target, int32_t id, bool& dirty) {
                 if (!ok)
                     return 2;
                 CIndex* index = target->clsIndex(target->GetIndexIndexFromID(id));
                 index->SetParentTable(customersID);
                 index->AddColumn(customersID, QStringLiteral("CustomerID"), 0);
                 dirty = true;
                 return 1;
             };
         },
         [d] { return d->lngIndexCount(); }, [d] { return d->clsIndex(d->lngIndexCount())->lngIndexID(); }, false},
        {ViewKind,
         [this, customersID](bool ok, const QString& name) {
             viewDialogs.addEditView = {};
             viewDialogs.addEditView.result = ok ? 1 : 2;
             viewDialogs.addEditView.rootName = name;
             // The view gets one source, the Customers table.
             viewDialogs.addEditView.sources = {{customersID, 11, QString(), QString()}};
         },
         [d] { return d->lngViewCount(); }, [d] { return d->clsView(d->lngViewCount())->lngViewID(); }, false},
        {UniqueKind,
         [this, customersID](bool ok, const QString&) {
             // Works like the index handler: the constraint already exists and is looked up by ID
             // in the document passed in, then given its table and column.
             dialogs.uniqueConstraint.onShow = [ok, customersID](CDatabaseSchema* target, int32_t id) {
                 if (!ok)
                     return 2;
                 CUniqueConstraint* constraint = target->clsUniqueConstraint(target->GetUniqueConstraintIndexFromID(id));
                 constraint->SetParentTable(customersID);
                 constraint->AddColumn(customersID, QStringLiteral("Code"));
                 return 1;
             };
             // Here the change is reported through a field of the fake, not through a reference
             // parameter as with the table and index editors.
             dialogs.uniqueConstraint.dirty = ok;
         },
         [d] { return d->lngUniqueConstraintCount(); },
         [d] { return d->clsUniqueConstraint(d->lngUniqueConstraintCount())->lngUniqueConstraintID(); }, false},
        {ForeignKeyKind,
         [this, customersID, ordersID](bool ok, const QString&) {
             dialogs.foreignKey.result = ok ? 1 : 2;
             dialogs.foreignKey.childTableID = ordersID;
             dialogs.foreignKey.parentTableID = customersID;
             dialogs.foreignKey.constraintID = -1;
             udtForeignKeyColumn pair;
             pair.strChildTableColumnName = QStringLiteral("CustomerID");
             pair.strParentTableColumnName = QStringLiteral("CustomerID");
             // The blank record at position 0 puts the one real pair, CustomerID to CustomerID, at
             // position 1.
             dialogs.foreignKey.columns = {udtForeignKeyColumn(), pair};
         },
         [d] { return d->lngForeignKeyCount(); },
         [d] { return d->clsForeignKey(d->lngForeignKeyCount())->lngForeignKeyID(); }, false},
    };
    int32_t steps = 0;
    for (const Case& each : cases) {
        const int32_t count = each.count();
        const QString name = QStringLiteral("Added") + QLatin1String(each.kind.folderKey);
        // Selects the folder without opening it. What to add is decided by the selected node, and
        // the accepted add is expected to open the folder itself.
        Select(QLatin1String(each.kind.folderKey));
        each.script(false, name);
        form->AddSelectedSchemaExplorerObject();
        EXPECT_EQ(each.count(), count) << each.kind.name << " cancelled";
        EXPECT_EQ(form->lngUndoCount(), steps) << each.kind.name << " cancelled";

        each.script(true, name);
        form->AddSelectedSchemaExplorerObject();
        ++steps;
        // Stops the test if nothing was added, because lastID would then return an older object
        // and the checks below would look at the wrong node.
        ASSERT_EQ(each.count(), count + 1) << each.kind.name;
        EXPECT_EQ(form->lngUndoCount(), steps) << each.kind.name;
        const QString objectKey = UndoKey(each.kind.letter, each.lastID());
        ASSERT_NE(Node(objectKey), nullptr) << each.kind.name;
        EXPECT_EQ(Node(objectKey)->text(0), NameOf(each.kind, each.lastID())) << each.kind.name;
        if (each.named) {
            EXPECT_TRUE(Node(objectKey)->text(0).startsWith(name)) << each.kind.name;
        }
        // The new object's node must be the current one, in place of the folder selected before.
        EXPECT_EQ(CurrentKey(), objectKey) << each.kind.name;
        EXPECT_TRUE(Folder(each.kind)->isExpanded()) << each.kind.name;
        EXPECT_EQ(Folder(each.kind)->text(0), FolderText(each.kind, count + 1)) << each.kind.name;
    }
}

// Detects a restore by its side effect on the tree: a node is planted that a rebuild would lose,
// and it must still be there after a cancelled edit and a cancelled add.
TEST_F(ExplorerUndoTest, ARefusedEditOrAddPutsNothingBackItself)
{
    // A node the document told the tree of while Tables is shut: any
    // rebuild (as a restore makes) would drop it beside the placeholder.
    ASSERT_TRUE(form->SchemaExplorer()->AddSchemaExplorerObjectName(11, 900, QStringLiteral("Zeta"), false));
    // Zeta was given to the tree alone and has no table in the document, so a rebuild from the
    // document could not bring it back.
    ASSERT_EQ(UndoChildTexts(Folder(TableKind)), (QStringList{"Loading...", "Zeta"}));
    Open(CommentKind);
    Select(UndoKey(CommentKind.letter, note->lngCommentID()));
    // Stays set for both actions below, so the edit and the add are each ended with Cancel.
    objectDialogs.addEditComment.result = 2;
    form->EditSelectedSchemaExplorerObject();
    Select(QStringLiteral("Comments"));
    form->AddSelectedSchemaExplorerObject();
    // Shows that both actions got as far as the dialog. Without it, the unchanged tree could also
    // mean that neither had run.
    EXPECT_EQ(objectDialogs.addEditComment.shown, 2);
    EXPECT_EQ(form->lngUndoCount(), 0);
    EXPECT_EQ(UndoChildTexts(Folder(TableKind)), (QStringList{"Loading...", "Zeta"}));
}

// Runs four cases one after another on the same document, so each expected folder count builds on
// the cases before it: 0 after the first Cancel, 1 once the before script is written, still 1
// after the second Cancel, then 2.
TEST_F(ExplorerUndoTest, TheScriptNodesEditTheirPagesAsOneStepOnlyWhenChanged)
{
    // A reference to the installed fake; a copy would take the settings below without the dialog
    // ever seeing them.
    auto& scripts = documentDialogs.editBeforeAfterScripts;
    // Add on the folder opens the before-script pages, Properties on a
    // script node its own pages; only OK with a change records a step.
    struct Case {
        const char* name;
        // Key of the node to select: the Scripts folder, or A for the after script. B is the node
        // of the before script.
        const char* key;
        // Chooses the action: add when true, edit when false.
        bool add;
        bool ok;
        // Says which pages the dialog is expected to open on, and also which list the scripted
        // edit writes to.
        bool before;
        // Expected text of the folder after the case; a cancelled case repeats the count reached
        // before it.
        const char* folderText;
    };
    const Case cases[] = {
        {"folder, cancelled", "Scripts", true, false, true, "Scripts(0)"},
        {"folder", "Scripts", true, true, true, "Scripts(1)"},
        {"after script, cancelled", "A", false, false, false, "Scripts(1)"},
        {"after script", "A", false, true, false, "Scripts(2)"},
    };
    int32_t steps = 0;
    for (const Case& each : cases) {
        // Expanded in each round, so the script nodes are there to be selected.
        Node(QStringLiteral("Scripts"))->setExpanded(true);
        Select(QLatin1String(each.key));
        // Emptied so that the size check below counts the showings of this round alone.
        scripts.seenBefore.clear();
        scripts.result = each.ok ? 1 : 2;
        scripts.dirty = each.ok;
        // The case is captured by copy, since the function stays in the fake after the loop has
        // moved on. It writes to position 1 directly, so both lists must have at least two
        // entries.
        scripts.edit = [each](QStringList& beforePages, QStringList& afterPages) {
            (each.before ? beforePages : afterPages)[1] = QStringLiteral("PRINT 1");
        };
        if (each.add)
            form->AddSelectedSchemaExplorerObject();
        else
            form->EditSelectedSchemaExplorerObject();
        steps += each.ok ? 1 : 0;
        // Exactly one showing is required, as the next check reads the first entry.
        ASSERT_EQ(scripts.seenBefore.size(), 1u) << each.name;
        EXPECT_EQ(scripts.seenBefore[0], each.before) << each.name;
        EXPECT_EQ(form->lngUndoCount(), steps) << each.name;
        EXPECT_EQ(Node(QStringLiteral("Scripts"))->text(0), QLatin1String(each.folderText)) << each.name;
    }
    // By now both scripts have text, the before script from the second case and the after script
    // from the fourth, and both nodes are expected in bold.
    EXPECT_TRUE(CTreeView::Bold(Node(QStringLiteral("B"))));
    EXPECT_TRUE(CTreeView::Bold(Node(QStringLiteral("A"))));
}

// Renames Customers in the document, not through the window, and checks that the tree follows for
// the table and for the six objects whose names are built from its name.
TEST_F(ExplorerUndoTest, RenamingATableRenamesTheNodesOfTheObjectsNamedAfterIt)
{
    // The nodes must be in the tree before the rename; opened afterwards, the folders would be
    // filled with the new names and prove nothing about the update.
    for (const ExplorerKind& kind :
         {TableKind, IndexKind, UniqueKind, ForeignKeyKind, TriggerKind, CheckKind, ViewKind})
        Open(kind);
    struct Named {
        ExplorerKind kind;
        int32_t id;
        // A function and not a stored text, because it is called both before and after the rename.
        // Nothing is undone here, so the fixture's pointers stay good.
        std::function<QString()> name;
    };
    // CustomerList is left out because it has a name of its own, which does not come from
    // Customers.
    const Named objects[] = {
        {IndexKind, codeIndex->lngIndexID(), [this] { return codeIndex->strIndexName(); }},
        {UniqueKind, unique->lngUniqueConstraintID(), [this] { return unique->strUniqueConstraintName(); }},
        {ForeignKeyKind, key->lngForeignKeyID(), [this] { return key->strForeignKeyName(); }},
        {TriggerKind, trigger->lngTriggerID(), [this] { return trigger->strTriggerName(); }},
        {CheckKind, positiveCode->lngCheckConstraintID(), [this] { return positiveCode->strCheckConstraintName(); }},
        {ViewKind, sourceNamedView->lngViewID(), [this] { return sourceNamedView->strViewName(); }},
    };
    QStringList before;
    for (const Named& each : objects)
        before.append(each.name());

    // Changes a copy of the table's record and hands it back; the setter is what starts the
    // renaming.
    udtTableProperties record = customers->udtTableProperties();
    const QString previous = record.strRootName;
    record.strRootName = QStringLiteral("Clients");
    customers->setUdtTableProperties(record);
    // Ends the test if the table's own name did not change, since no other name could then be
    // expected to.
    ASSERT_NE(customers->strTableName(), previous);

    EXPECT_EQ(Node(UndoKey(TableKind.letter, customers->lngTableID()))->text(0), customers->strTableName());
    for (size_t at = 0; at < std::size(objects); ++at) {
        const Named& each = objects[at];
        // Needed beside the comparison with the node: if an object had kept its old name, its
        // unchanged node would still match. The old names are stored in the same order as the
        // objects.
        EXPECT_NE(each.name(), before[int(at)]) << each.kind.name;
        ASSERT_NE(Node(UndoKey(each.kind.letter, each.id)), nullptr) << each.kind.name;
        EXPECT_EQ(Node(UndoKey(each.kind.letter, each.id))->text(0), each.name()) << each.kind.name;
    }
}

// Deletes a table and a rule directly in the document and then restores a snapshot taken before.
// The tree must follow the deletions first and the restore after, without the window's own delete
// or undo being involved.
TEST_F(ExplorerUndoTest, ARestoreBringsBackTheNodesOfTheSnapshot)
{
    Open(TableKind);
    Open(RuleKind);
    const QString ordersKey = UndoKey(TableKind.letter, orders->lngTableID());
    // The test owns the snapshot and lends it to the restore below as a plain pointer.
    std::unique_ptr<CDatabaseSchema> snapshot = document->TakeSnapshot();
    bool ask = false;
    ASSERT_TRUE(document->DeleteTable(orders->lngTableID(), ask, false, true));
    ASSERT_TRUE(document->DeleteRule(positive->lngRuleID(), false));
    // Checks the state in between; if the nodes had never gone, finding them after the restore
    // would show nothing.
    EXPECT_EQ(Node(ordersKey), nullptr);
    EXPECT_EQ(Folder(TableKind)->text(0), FolderText(TableKind, 1));
    EXPECT_EQ(Folder(RuleKind)->text(0), FolderText(RuleKind, 0));

    document->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
    // Tables still held Customers, so it stayed open, and Orders can be looked up without opening
    // it again. For the rule only the folder's count is compared.
    EXPECT_TRUE(Folder(TableKind)->isExpanded());
    EXPECT_NE(Node(ordersKey), nullptr);
    EXPECT_EQ(Folder(TableKind)->text(0), FolderText(TableKind, 2));
    EXPECT_EQ(Folder(RuleKind)->text(0), FolderText(RuleKind, 1));
}

// Selects Orders in the tree but Customers and the comment in the diagram, then deletes the
// diagram's selection. The tree's own selection is not among the deleted objects and has to
// survive the rebuild.
TEST_F(ExplorerUndoTest, DeletingTheDiagramSelectionRebuildsTheTreeKeepingItsSelection)
{
    for (const ExplorerKind& kind : {TableKind, CommentKind, ViewKind, IndexKind})
        Open(kind);
    const QString ordersKey = UndoKey(TableKind.letter, orders->lngTableID());
    Select(ordersKey);
    // The IDs are saved because these three objects are deleted below and their pointers cannot be
    // used afterwards.
    const int32_t customersID = customers->lngTableID();
    const int32_t viewID = view->lngViewID();
    const int32_t noteID = note->lngCommentID();
    document->SetSelectedTable(customersID, true, false, false, false);
    document->SetSelectedComment(noteID, true, false, false, false);
    bool confirm = false;
    ASSERT_TRUE(document->DeleteSelectedObjects(confirm));

    EXPECT_FALSE(document->blnDeletingObjects());
    EXPECT_EQ(Folder(TableKind)->text(0), FolderText(TableKind, 1));
    // Compares the whole list of children, so a leftover placeholder or a doubled node would fail
    // as well as a missing one.
    EXPECT_EQ(UndoChildTexts(Folder(TableKind)), QStringList{QStringLiteral("Orders")});
    EXPECT_EQ(Node(UndoKey(TableKind.letter, customersID)), nullptr);
    EXPECT_EQ(Node(UndoKey(ViewKind.letter, viewID)), nullptr);
    EXPECT_EQ(Node(UndoKey(CommentKind.letter, noteID)), nullptr);
    // Only the comment was selected. The index and both views go because they depend on Customers.
    for (const ExplorerKind& kind : {CommentKind, ViewKind, IndexKind})
        EXPECT_EQ(Folder(kind)->text(0), FolderText(kind, 0)) << kind.name;
    // Compared by key, as the rebuild may put new items in place of the old ones.
    EXPECT_EQ(CurrentKey(), ordersKey);
}

// The box fixture with two more tables: Accounts, Customers, Orders, Zebra.
class ExplorerDeleteNeighbourTest : public CanvasInputTest {
protected:
    // The new tables are appended after Customers and Orders, but their names place them first and
    // last in the tree, which gives Customers a neighbour on both sides.
    void AddObjects() override
    {
        accounts = AddTable(QStringLiteral("Accounts"));
        zebra = AddTable(QStringLiteral("Zebra"));
    }
    void SetUp() override
    {
        CanvasInputTest::SetUp();
        tree = form->tvwSchemaExplorer();
        form->LoadSchemaExplorer(false);
        HeadlessUI().Clear();
    }
    CTreeView* tree = nullptr;
    CTable* accounts = nullptr;
    CTable* zebra = nullptr;
};

// Deletes the four tables one by one in an order that covers each choice of the next selection: a
// node between two others, the last, the first and the only one. It then repeats the last case
// with the single comment.
TEST_F(ExplorerDeleteNeighbourTest, DeleteSelectsTheNextNodeElseThePreviousElseTheFolder)
{
    struct Case {
        // Describes the row in failure messages; the table itself is found by the ID.
        const char* deleted;
        int32_t id;
        const char* selected;
        // The children expected to remain, in tree order and joined by commas; empty once the last
        // table is gone.
        const char* children;
    };
    // The rows build on each other. Customers gives way to Orders, the next node; Zebra has none
    // after it, so the previous one, Orders, is taken; Accounts is followed by Orders; and after
    // Orders nothing is left but the folder, now reading "Tables(0)".
    const Case cases[] = {
        {"Customers, between two", customers->lngTableID(), "Orders", "Accounts,Orders,Zebra"},
        {"Zebra, the last", zebra->lngTableID(), "Orders", "Accounts,Orders"},
        {"Accounts, the first", accounts->lngTableID(), "Orders", "Orders"},
        {"Orders, the only one", orders->lngTableID(), "Tables(0)", ""},
    };
    for (const Case& each : cases) {
        // Looked up in each round, and again after the deletion, so that no item is held while the
        // tree changes.
        QTreeWidgetItem* tables = tree->NodeByKey(QStringLiteral("Tables"));
        tables->setExpanded(true);
        SelectTreeViewNodeByKey(tree, UndoKey(QLatin1Char('T'), each.id), false, false, true);
        form->DeleteSelectedSchemaExplorerObject();
        EXPECT_FALSE(tree->isHidden()) << each.deleted;
        ASSERT_NE(tree->currentItem(), nullptr) << each.deleted;
        EXPECT_EQ(tree->currentItem()->text(0), QLatin1String(each.selected)) << each.deleted;
        // In a Qt tree, being current and being selected are separate states, so both are checked.
        EXPECT_TRUE(tree->currentItem()->isSelected()) << each.deleted;
        EXPECT_EQ(UndoChildTexts(tree->NodeByKey(QStringLiteral("Tables"))).join(QLatin1Char(',')),
                  QLatin1String(each.children))
            << each.deleted;
    }
    // Four deletions, four steps; choosing another node to select must not add one.
    EXPECT_EQ(form->lngUndoCount(), 4);

    // The only comment: its folder is selected, shut with nothing in it.
    QTreeWidgetItem* comments = tree->NodeByKey(QStringLiteral("Comments"));
    // Opened here, so that the check at the end shows that the deletion shut the folder and not
    // that it was never open.
    comments->setExpanded(true);
    SelectTreeViewNodeByKey(tree, UndoKey(QLatin1Char('O'), note->lngCommentID()), false, false, true);
    form->DeleteSelectedSchemaExplorerObject();
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(CTreeView::Key(tree->currentItem()), QStringLiteral("Comments"));
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Comments(0)"));
    EXPECT_FALSE(tree->currentItem()->isExpanded());
}
