// The document's unique-constraint commands: adding through the editor within
// the table's non-clustered limit (anything but a kept constraint leaves no
// trace), editing and managing inside a snapshot, and deleting a constraint
// with the foreign keys that reference it under one question.

#include "document/AddDeleteTestFixture.h"

#include "CDatabaseSchemaNameLookup.h"
#include "CDatabaseSchemaDeletingInternal.h"
#include "CDatabaseSchemaFileInternal.h"

namespace {

using textconstants::CRLF;

} // namespace

class UniqueConstraintDocumentTest : public AddDeleteTest {
protected:
    void SetUp() override
    {
        AddDeleteTest::SetUp();
        window.calls.clear();
        dbs->setBlnDirty(false);
    }

    // The editor as the real one works: on the live constraint, adding the
    // named columns of its table, then answering result with its changed flag.
    void ScriptEditor(int32_t result, bool dirty, const QStringList& columns,
                      std::function<void(CDatabaseSchema&)> alsoDo = {})
    {
        dialogs.uniqueConstraint.dirty = dirty;
        dialogs.uniqueConstraint.onShow = [=](CDatabaseSchema* document, int32_t id) {
            int32_t index = 0;
            if (!document->IsValidUniqueConstraintID(id, index))
                return 2;
            CUniqueConstraint* constraint = document->clsUniqueConstraint(index);
            for (const QString& column : columns)
                EXPECT_TRUE(constraint->AddColumn(constraint->lngParentTableID(), column));
            if (alsoDo)
                alsoDo(*document);
            return result;
        };
    }

    // The use count a column of the table last stored.
    static int32_t UseCount(const CTable* table, const QString& column)
    {
        return table->clsColumn(table->IsColumnInTable(column))->udtColumnProperties().lngColumnReferenceCount;
    }

    // The UniqueConstraints container as the file writes it.
    QByteArray SavedConstraints()
    {
        XMLDocument xml;
        pugi::xml_node root = xml.doc().append_child("DatabaseSchemaObjects");
        EXPECT_TRUE(DocumentFileSections::SaveAllUniqueConstraints(*dbs, root, QString(), QString()));
        return xml.ToBytes();
    }

    // Non-clustered unique constraints on Customers until the table's
    // non-clustered count reaches the given number.
    void FillNonClustered(int32_t count)
    {
        int32_t position = 0;
        bool isTable = false;
        while (dbs->GetNonClusteredIndexCount(customers->lngTableID(), position, isTable) < count)
            Constraint(customers, {QStringLiteral("Code")});
        dbs->BuildNameLookup();
    }

    // A table without a primary key whose one unique constraint (on Code)
    // the keys given tables get to it reference.
    CUniqueConstraint* ReferencedConstraint(const std::vector<CTable*>& children)
    {
        CTable* codes = AddTable(QStringLiteral("Codes"));
        Append(codes, SizedColumn(QStringLiteral("Code"), QStringLiteral("VarChar"), QStringLiteral("10")));
        CUniqueConstraint* constraint = Constraint(codes, {QStringLiteral("Code")});
        for (CTable* child : children) {
            CForeignKey* key = SilentKey(child, codes);
            EXPECT_EQ(key->lngConstraintID(), constraint->lngUniqueConstraintID());
        }
        dbs->BuildNameLookup();
        return constraint;
    }
};

TEST_F(UniqueConstraintDocumentTest, AKeptConstraintIsRecordedNamedAndShown)
{
    ScriptEditor(1, true, {QStringLiteral("Code")});
    const int32_t expectedID = dbs->GetCurrentNewSchemaObjectIndex() + 1;

    ASSERT_TRUE(dbs->AddUniqueConstraint(customers->lngTableID()));

    ASSERT_EQ(dbs->lngUniqueConstraintCount(), 1);
    CUniqueConstraint* added = dbs->clsUniqueConstraint(1);
    EXPECT_EQ(added->lngUniqueConstraintID(), expectedID);
    EXPECT_EQ(added->lngParentTableID(), customers->lngTableID());
    EXPECT_TRUE(dialogs.uniqueConstraint.sawBeingEdited);
    QString name;
    int32_t id = 0;
    dbs->GetNewUniqueConstraintInformation(name, id);
    EXPECT_EQ(name, added->strUniqueConstraintName());
    EXPECT_EQ(id, expectedID);
    EXPECT_TRUE(dbs->IsDuplicateObjectName(name, 0));
    EXPECT_TRUE(dbs->blnDirty());
    EXPECT_TRUE(ExplorerCalls().contains(QStringLiteral("add:13:") + QString::number(expectedID)));
    EXPECT_FALSE(ExplorerCalls().contains(QStringLiteral("load:0:0")));
    // Code is now used once more.
    EXPECT_EQ(UseCount(customers, QStringLiteral("Code")), 1);

    // Clearing the collection forgets the record.
    dbs->ClearUniqueConstraints();
    dbs->GetNewUniqueConstraintInformation(name, id);
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(id, 0);
}

// Cancel without a change, Cancel after the editor changed the document, and
// OK for a constraint one over the non-clustered limit: the document is as
// before, the next object gets the same ID, and only the limit says why.
TEST_F(UniqueConstraintDocumentTest, AConstraintNotKeptLeavesNoTrace)
{
    struct Case {
        const char* name;
        int32_t result;
        bool dirty;
        int32_t filledTo;   // the table's non-clustered count before the add
        bool refusedByLimit;
    };
    const Case cases[] = {
        {"cancel unchanged", 2, false, 0, false},
        {"cancel after changes", 2, true, 0, false},
        {"one over the limit", 1, true, CDatabaseSchema::MaximumNonClusteredIndexCount, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillNonClustered(c.filledTo);
        ScriptEditor(c.result, c.dirty, {QStringLiteral("Code")}, [&](CDatabaseSchema&) {
            Append(customers, Column(QStringLiteral("Extra"), QStringLiteral("Integer")));
        });
        const QByteArray before = SavedConstraints();
        const QStringList columnsBefore = ColumnNames(customers);
        const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();
        const int32_t count = dbs->lngUniqueConstraintCount();
        dbs->setBlnDirty(false);
        window.calls.clear();
        ui().messageBoxes.clear();

        EXPECT_FALSE(dbs->AddUniqueConstraint(customers->lngTableID()));

        EXPECT_EQ(dbs->lngUniqueConstraintCount(), count);
        EXPECT_EQ(SavedConstraints(), before);
        EXPECT_EQ(ColumnNames(customers), columnsBefore);
        EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);
        EXPECT_FALSE(dbs->blnDirty());
        for (const auto& call : window.calls)
            EXPECT_NE(call.what, QStringLiteral("add"));
        QString name;
        int32_t id = 0;
        dbs->GetNewUniqueConstraintInformation(name, id);
        EXPECT_EQ(id, 0);
        if (c.refusedByLimit) {
            ASSERT_EQ(ShownMessages().size(), 1);
            EXPECT_EQ(ShownMessages().front(),
                      QStringLiteral("The following Table exceeds the 50 Non-Clustered Index limit:") + CRLF
                          + QStringLiteral("    - ") + customers->strTableName() + CRLF + CRLF
                          + QStringLiteral("Action Canceled."));
        } else {
            EXPECT_TRUE(ShownMessages().isEmpty());
        }
    }
}

// At 49 the new constraint makes 50 and is kept.
TEST_F(UniqueConstraintDocumentTest, TheFiftiethNonClusteredConstraintIsKept)
{
    FillNonClustered(CDatabaseSchema::MaximumNonClusteredIndexCount - 1);
    ScriptEditor(1, true, {QStringLiteral("Code")});
    ui().messageBoxes.clear();

    EXPECT_TRUE(dbs->AddUniqueConstraint(customers->lngTableID()));

    int32_t position = 0;
    bool isTable = false;
    EXPECT_EQ(dbs->GetNonClusteredIndexCount(customers->lngTableID(), position, isTable),
              CDatabaseSchema::MaximumNonClusteredIndexCount);
    EXPECT_TRUE(ShownMessages().isEmpty());
}

TEST_F(UniqueConstraintDocumentTest, EditingKeepsOnOkAndPutsBackOnCancel)
{
    CUniqueConstraint* constraint = Constraint(customers, {QStringLiteral("Code")});
    const int32_t constraintID = constraint->lngUniqueConstraintID();
    dbs->BuildNameLookup();
    dbs->setBlnDirty(false);

    // Cancel after a change: the constraint and the table are as before.
    ScriptEditor(2, true, {QStringLiteral("CustomerID")}, [&](CDatabaseSchema&) {
        Append(customers, Column(QStringLiteral("Extra"), QStringLiteral("Integer")));
    });
    const QByteArray before = SavedConstraints();
    const QStringList columnsBefore = ColumnNames(customers);
    QString name;
    EXPECT_FALSE(dbs->EditUniqueConstraint(constraintID, name));
    EXPECT_EQ(SavedConstraints(), before);
    EXPECT_EQ(ColumnNames(customers), columnsBefore);
    EXPECT_FALSE(dbs->blnDirty());
    EXPECT_TRUE(name.isEmpty());

    // OK after a change: kept, named, reported by its current name.
    ScriptEditor(1, true, {QStringLiteral("CustomerID")});
    window.calls.clear();
    ASSERT_TRUE(dbs->EditUniqueConstraint(constraintID, name));
    constraint = dbs->clsUniqueConstraint(dbs->GetUniqueConstraintIndexFromID(constraintID));
    // Columns stand in the table's order.
    EXPECT_EQ(Columns(constraint), QStringLiteral("CustomerID,Code"));
    EXPECT_EQ(name, constraint->strUniqueConstraintName());
    EXPECT_TRUE(dbs->IsDuplicateObjectName(name, 0));
    EXPECT_TRUE(dbs->blnDirty());
    EXPECT_EQ(UseCount(customers, QStringLiteral("CustomerID")), 1);

    // An unknown ID opens nothing.
    const int shows = dialogs.uniqueConstraint.shows;
    EXPECT_FALSE(dbs->EditUniqueConstraint(constraintID + 1000, name));
    EXPECT_EQ(dialogs.uniqueConstraint.shows, shows);
}

// The manage dialog's changes stay only when it answers 1.
TEST_F(UniqueConstraintDocumentTest, ManagingKeepsItsChangesOnlyAfterOkWithAChange)
{
    testsupport::ScopedManageDialogs manage;
    for (const int32_t result : {1, 2}) {
        SCOPED_TRACE(result);
        dbs->ClearUniqueConstraints();
        Constraint(customers, {QStringLiteral("Code")});
        CUniqueConstraint* second = Constraint(orders, {QStringLiteral("Code")});
        dbs->BuildNameLookup();
        const int32_t secondID = second->lngUniqueConstraintID();
        testsupport::FakeManageDialogs::Script& script = manage.dialogs.For(enuManageDialog::UniqueConstraints);
        script.result = result;
        script.act = [secondID](CDatabaseSchema& document) {
            bool confirm = false;
            EXPECT_TRUE(document.DeleteUniqueConstraint(secondID, confirm, true));
        };

        EXPECT_EQ(dbs->ManageUniqueConstraints(), result == 1);

        EXPECT_EQ(script.seenDocument, dbs.get());
        EXPECT_EQ(dbs->lngUniqueConstraintCount(), result == 1 ? 1 : 2);
    }
}

// One question whose text says whether keys go with the constraint; after
// Yes the keys and the constraint are gone without another box, after No
// nothing changes and the flag comes back False.
TEST_F(UniqueConstraintDocumentTest, DeletingAsksOnceAndTakesTheDependentKeys)
{
    struct Case {
        const char* name;
        bool withKeys;
        int answer;
    };
    const Case cases[] = {
        {"keys, yes", true, vbYes},
        {"keys, no", true, vbNo},
        {"no keys, yes", false, vbYes},
        {"no keys, no", false, vbNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dbs->ClearForeignKeys();
        dbs->ClearUniqueConstraints();
        CUniqueConstraint* constraint =
            ReferencedConstraint(c.withKeys ? std::vector<CTable*>{orders, customers} : std::vector<CTable*>{});
        const int32_t constraintID = constraint->lngUniqueConstraintID();
        const QString constraintName = constraint->strUniqueConstraintName();
        const int32_t keys = dbs->lngForeignKeyCount();
        ui().messageBoxes.clear();
        ui().queuedAnswers = {c.answer};
        window.calls.clear();

        bool confirm = true;
        const bool deleted = dbs->DeleteUniqueConstraint(constraintID, confirm, true);

        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        const RecordedMessageBox& box = ui().messageBoxes.front();
        const QString dependants =
            c.withKeys ? CRLF + QStringLiteral("One or more Foreign Key Constraints depend on this Unique Constraint.")
                             + CRLF + QStringLiteral("These Foreign Keys will also be deleted if you continue.") + CRLF
                             + CRLF
                       : QString();
        EXPECT_EQ(box.prompt, QStringLiteral("Delete Unique Constraint: ") + constraintName + CRLF + dependants + CRLF
                                  + QStringLiteral("Are you sure?"));
        EXPECT_EQ(box.title, QStringLiteral("Delete Unique Constraint"));
        EXPECT_EQ(box.buttons, vbYesNo | vbQuestion | vbDefaultButton2);

        const bool yes = c.answer == vbYes;
        EXPECT_EQ(deleted, yes);
        EXPECT_EQ(confirm, yes);
        EXPECT_EQ(dbs->lngUniqueConstraintCount(), yes ? 0 : 1);
        EXPECT_EQ(dbs->lngForeignKeyCount(), yes ? 0 : keys);
        EXPECT_EQ(dbs->IsDuplicateObjectName(constraintName, 0), !yes);
        if (yes)
            EXPECT_TRUE(ExplorerCalls().contains(QStringLiteral("remove:13:") + QString::number(constraintID)));
        else
            EXPECT_TRUE(window.calls.empty());
    }
}

// Later constraints move down one slot, and the file lists what is left in
// collection order.
TEST_F(UniqueConstraintDocumentTest, DeletingTheMiddleConstraintClosesTheGap)
{
    CUniqueConstraint* first = Constraint(customers, {QStringLiteral("Code")});
    CUniqueConstraint* second = Constraint(orders, {QStringLiteral("Code")});
    CUniqueConstraint* third = Constraint(orders, {QStringLiteral("CustomerID")});
    dbs->BuildNameLookup();
    const QString firstName = first->strUniqueConstraintName();
    const QString thirdName = third->strUniqueConstraintName();

    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteUniqueConstraint(second->lngUniqueConstraintID(), confirm, false));

    ASSERT_EQ(dbs->lngUniqueConstraintCount(), 2);
    EXPECT_EQ(dbs->clsUniqueConstraint(1), first);
    EXPECT_EQ(dbs->clsUniqueConstraint(2), third);
    const QString saved = QString::fromUtf8(SavedConstraints());
    ASSERT_TRUE(saved.contains(firstName));
    EXPECT_LT(saved.indexOf(firstName), saved.indexOf(thirdName));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// ---- A column joining or leaving a constraint that keys reference ----------------------

namespace {

// Codes (Code, Alt, Spare, all VarChar(10), no primary key) with a unique
// constraint on Code and Alt, referenced by keys from Orders and Customers.
class UniqueConstraintColumnTest : public UniqueConstraintDocumentTest {
protected:
    void SetUp() override
    {
        UniqueConstraintDocumentTest::SetUp();
        codes = AddTable(QStringLiteral("Codes"));
        for (const char* name : {"Code", "Alt", "Spare"})
            Append(codes, SizedColumn(QLatin1String(name), QStringLiteral("VarChar"), QStringLiteral("10")));
        constraint = Constraint(codes, {QStringLiteral("Code"), QStringLiteral("Alt")});
        for (CTable* child : {orders, customers}) {
            CForeignKey* key = SilentKey(child, codes);
            EXPECT_EQ(key->lngConstraintID(), constraint->lngUniqueConstraintID());
        }
        dbs->BuildNameLookup();
        ui().Clear();
    }

    // Keys (their pairs), the constraints' columns and the document's
    // tables, keys and constraints as the file writes them.
    QString Describe() const
    {
        QStringList parts;
        for (int32_t i = 1; i <= dbs->lngForeignKeyCount(); ++i)
            parts.append(Pairs(dbs->clsForeignKey(i)));
        parts.append(QStringLiteral("U:"));
        for (int32_t i = 1; i <= dbs->lngUniqueConstraintCount(); ++i)
            parts.append(Columns(dbs->clsUniqueConstraint(i)));
        return parts.join(QLatin1Char(' '));
    }
    QByteArray Image()
    {
        XMLDocument xml;
        pugi::xml_node root = xml.doc().append_child("DatabaseSchemaObjects");
        dbs->SaveAllTables(root, QString(), QString());
        DocumentFileSections::SaveAllForeignKeys(*dbs, root, QString(), QString());
        DocumentFileSections::SaveAllUniqueConstraints(*dbs, root, QString(), QString());
        return xml.ToBytes();
    }
    QStringList Titles() const
    {
        QStringList titles;
        for (const RecordedMessageBox& box : HeadlessUI().messageBoxes)
            titles.append(box.title);
        return titles;
    }

    CTable* codes = nullptr;
    CUniqueConstraint* constraint = nullptr;
};

struct ConstraintColumnCase {
    const char* name;
    // True: Alt leaves the constraint; false: Spare joins it.
    bool leaves = true;
    int32_t choice = 3;
    int32_t substitute = 0;
    int32_t resolution = 2;
    std::vector<int> answers = {};
    bool accepted = true;
    // Keys and constraints afterwards; empty for a refusal (exactly as before).
    QString after = {};
    QStringList titles = {};
    int choices = 0;
    int resolutions = 0;
};

class ConstraintColumnCases : public UniqueConstraintColumnTest,
                              public ::testing::WithParamInterface<ConstraintColumnCase> {};

std::vector<ConstraintColumnCase> ConstraintColumnCaseTable()
{
    return {
        {.name = "LeaveCancelled", .choice = 3, .accepted = false, .choices = 1},
        {.name = "LeaveDeleteTakesThePairFromEveryKey",
         .choice = 2,
         .after = QStringLiteral("Code>Code Code>Code U: Code"),
         .choices = 1},
        {.name = "LeaveSubstitutePutsTheSubstituteInEveryKey",
         .choice = 1,
         .substitute = 3,
         .after = QStringLiteral("Code>Code,Alt>Spare Code>Code,Alt>Spare U: Code,Spare"),
         .choices = 1},
        {.name = "LeaveSubstitutePickerCancelled", .choice = 1, .substitute = 0, .accepted = false, .choices = 1},
        {.name = "LeaveSubstituteAlreadyInTheConstraint",
         .choice = 1,
         .substitute = 1,
         .accepted = false,
         .titles = {QStringLiteral("Substitute Error")},
         .choices = 1},
        {.name = "JoinCancelledInTheDialog", .leaves = false, .resolution = 2, .accepted = false, .resolutions = 1},
        {.name = "JoinAcceptedAddsTheColumnOnce",
         .leaves = false,
         .resolution = 1,
         .after = QStringLiteral("Code>Code,Alt>Alt Code>Code,Alt>Alt U: Code,Alt,Spare"),
         .resolutions = 1},
    };
}

} // namespace

TEST_P(ConstraintColumnCases, ResultAndWhatFollows)
{
    const ConstraintColumnCase& c = GetParam();
    ASSERT_EQ(Describe(), QStringLiteral("Code>Code,Alt>Alt Code>Code,Alt>Alt U: Code,Alt"));
    editors.substituteDeleteCancelAnswer = c.choice;
    editors.substituteColumn = c.substitute;
    int resolutions = 0;
    dialogs.onResolution = [&](CDatabaseSchema*, int32_t, int32_t) {
        ++resolutions;
        return c.resolution;
    };
    ui().queuedAnswers = c.answers;
    const QByteArray before = Image();

    const int32_t tableID = codes->lngTableID();
    const bool result = c.leaves ? constraint->DeleteColumn(tableID, QStringLiteral("Alt"))
                                 : constraint->AddColumn(tableID, QStringLiteral("Spare"));

    EXPECT_EQ(result, c.accepted);
    if (c.accepted)
        EXPECT_EQ(Describe(), c.after);
    else
        EXPECT_EQ(Image(), before);
    EXPECT_EQ(Titles(), c.titles);
    EXPECT_EQ(editors.substituteDeleteCancelCalls, c.choices);
    EXPECT_EQ(resolutions, c.resolutions);
}

INSTANTIATE_TEST_SUITE_P(UniqueConstraintColumns, ConstraintColumnCases,
                         ::testing::ValuesIn(ConstraintColumnCaseTable()),
                         [](const ::testing::TestParamInfo<ConstraintColumnCase>& info) { return info.param.name; });

// The only column of a referenced constraint: one question; Yes takes every
// referencing key and the constraint, No puts everything back.
TEST_F(UniqueConstraintColumnTest, TheOnlyColumnLeavingAsksBeforeTakingTheKeys)
{
    dbs->ClearForeignKeys();
    dbs->ClearUniqueConstraints();
    constraint = Constraint(codes, {QStringLiteral("Code")});
    for (CTable* child : {orders, customers})
        SilentKey(child, codes);
    dbs->BuildNameLookup();
    for (const int answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer);
        ui().Clear();
        editors.substituteDeleteCancelAnswer = 2;
        ui().queuedAnswers = {answer};
        const QByteArray before = Image();

        const bool result = constraint->DeleteColumn(codes->lngTableID(), QStringLiteral("Code"));

        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        const RecordedMessageBox& box = ui().messageBoxes.front();
        EXPECT_EQ(box.title, QStringLiteral("Delete Code?"));
        EXPECT_EQ(box.prompt, QStringLiteral("This Unique Constraint only has one column.") + CRLF
                                  + QStringLiteral("Deleting this column will cause any referencing Foreign Key "
                                                   "Constraints to be deleted.")
                                  + CRLF + CRLF + QStringLiteral("Are you sure you want to do this?"));
        EXPECT_EQ(box.buttons, vbYesNo | vbQuestion | vbDefaultButton1);
        EXPECT_EQ(result, answer == vbYes);
        if (answer == vbNo) {
            EXPECT_EQ(Image(), before);
        } else {
            EXPECT_EQ(dbs->lngForeignKeyCount(), 0);
            EXPECT_EQ(dbs->lngUniqueConstraintCount(), 0);
        }
    }
}

// A constraint no key references changes without a question.
TEST_F(UniqueConstraintColumnTest, AnUnreferencedConstraintChangesWithoutAQuestion)
{
    CUniqueConstraint* other = Constraint(customers, {QStringLiteral("Code")});
    dbs->BuildNameLookup();
    window.calls.clear();

    EXPECT_TRUE(other->AddColumn(customers->lngTableID(), QStringLiteral("CustomerID")));
    EXPECT_TRUE(other->DeleteColumn(customers->lngTableID(), QStringLiteral("Code")));

    EXPECT_EQ(Columns(other), QStringLiteral("CustomerID"));
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_EQ(editors.substituteDeleteCancelCalls, 0);
    EXPECT_FALSE(
        DocumentDeleting::IsUniqueConstraintReferencedByForeignKey(*dbs, other->lngUniqueConstraintID(), false));
    EXPECT_TRUE(
        DocumentDeleting::IsUniqueConstraintReferencedByForeignKey(*dbs, constraint->lngUniqueConstraintID(), false));
}

// Which constraints the keys hold is gathered once and again after a key is
// added, repointed, deleted or put back by a restore; a key resolved to no
// constraint still takes a new constraint's root names as they change.
TEST_F(UniqueConstraintColumnTest, TheKeysOfAConstraintFollowEveryChangeOfTheKeys)
{
    const int32_t id = constraint->lngUniqueConstraintID();
    CUniqueConstraint* other = Constraint(codes, {QStringLiteral("Spare")});
    const int32_t otherID = other->lngUniqueConstraintID();
    const auto expectReferenced = [&](const char* step, bool first, bool second) {
        SCOPED_TRACE(step);
        EXPECT_EQ(DocumentDeleting::IsUniqueConstraintReferencedByForeignKey(*dbs, id, false), first);
        EXPECT_EQ(DocumentDeleting::IsUniqueConstraintReferencedByForeignKey(*dbs, id, true), first);
        EXPECT_EQ(DocumentDeleting::IsUniqueConstraintReferencedByForeignKey(*dbs, otherID, false), second);
        EXPECT_EQ(DocumentDeleting::IsUniqueConstraintReferencedByForeignKey(*dbs, otherID, true), second);
    };
    expectReferenced("as built", true, false);

    // A key pasted over the other constraint, then added to the collection.
    auto made = std::make_unique<CForeignKey>();
    CForeignKey* pasted = made.get();
    // (The pairs need not suit the constraint: only what the key holds counts.)
    pasted->PasteForeignKey(dbs->clsForeignKey(1), dbs.get(), codes->lngTableID(), orders->lngTableID(), otherID);
    ASSERT_EQ(pasted->lngConstraintID(), otherID);
    expectReferenced("a key pasted, not yet added", true, false);
    dbs->Append(std::move(made));
    expectReferenced("the pasted key added", true, true);
    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteForeignKey(pasted->lngForeignKeyID(), confirm, false, false));
    expectReferenced("that key deleted", true, false);

    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_NE(snapshot, nullptr);
    while (dbs->lngForeignKeyCount() > 0) {
        confirm = false;
        ASSERT_TRUE(dbs->DeleteForeignKey(dbs->clsForeignKey(1)->lngForeignKeyID(), confirm, false, false));
    }
    expectReferenced("every key deleted", false, false);
    // A key of the collection that comes to hold the constraint.
    CForeignKey* added = NewKey();
    expectReferenced("a new key", false, false);
    ASSERT_TRUE(added->AddForeignKeySilently(orders->lngTableID(), codes->lngTableID()));
    ASSERT_EQ(added->lngConstraintID(), id);
    expectReferenced("the new key resolved", true, false);
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
    expectReferenced("the keys put back", true, false);

    // A key holding no constraint takes each root name a new constraint is
    // given, from its first (the empty name) on, and then counts as using it
    // when unresolved keys are asked about.
    CForeignKey* unresolved = NewKey();
    ASSERT_EQ(unresolved->lngConstraintID(), 0);
    CUniqueConstraint* third = Constraint(codes, {QStringLiteral("Alt")});
    const QString thirdRoot = third->udtUniqueConstraintProperties().strRootName;
    ASSERT_FALSE(thirdRoot.isEmpty());
    EXPECT_EQ(unresolved->strConstraintRootName(), thirdRoot);
    EXPECT_FALSE(
        DocumentDeleting::IsUniqueConstraintReferencedByForeignKey(*dbs, third->lngUniqueConstraintID(), false));
    EXPECT_TRUE(DocumentDeleting::IsUniqueConstraintReferencedByForeignKey(*dbs, third->lngUniqueConstraintID(), true));
    expectReferenced("with a key holding none", true, false);
}
