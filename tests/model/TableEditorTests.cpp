// The table and column editor entry points, driven by scripted dialogs.

#include "TableTestFixture.h"

// Three dialog endings run on one table, and two outcomes are kept apart: the return value says
// whether the dialog ended with OK, the bool parameter whether it changed something. The second
// case shows the difference: cancelled after a change, it returns false while the flag comes back
// true.
TEST_F(TableTest, AddTableReportsResultAndDialogChangedFlag)
{
    testsupport::FakeBoxRenderer renderer;
    InstallBoxRenderer(&renderer);
    CTable* table = AddTable(QStringLiteral("Customer"));
    bool beingEditedWhileOpen = false;

    struct Case {
        const char* label;
        int32_t answer;
        bool changes;
        bool result;
    };
    const Case cases[] = {
        {"OK", 1, true, true},
        {"Cancel after a change", 2, true, false},
        {"Cancel without a change", 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The table is shared by the three rounds, so the state that OK leaves is put back first.
        // Without this, the image from the first round would still be there when the cancelled
        // rounds check that there is none.
        table->DeleteDisplayBuffer();
        table->setBlnDirty(false);
        // The script gets the table's ID, while clsTable takes a position, so IsValidTableID
        // translates one into the other. blnBeingEdited is sampled here because it is expected to
        // be false again once AddTable has returned.
        editors.onTable = [&](bool, CDatabaseSchema* document, int32_t id, bool& dirty) {
            int32_t position = 0;
            EXPECT_TRUE(document->IsValidTableID(id, position));
            CTable* open = document->clsTable(position);
            beingEditedWhileOpen = open->blnBeingEdited();
            if (c.changes) {
                udtTableProperties record = open->udtTableProperties();
                record.strDescription = QStringLiteral("edited");
                open->setUdtTableProperties(record);
                dirty = true;
            }
            return c.answer;
        };
        // The flag starts as the opposite of the expected value: for OK it goes in false and must
        // come out true. A call that left it untouched would fail.
        bool dialogChanged = !c.changes;
        EXPECT_EQ(table->AddTable(dialogChanged), c.result);
        EXPECT_EQ(dialogChanged, c.changes);
        EXPECT_TRUE(beingEditedWhileOpen);
        EXPECT_FALSE(table->blnBeingEdited());
        EXPECT_TRUE(editors.tableCalls.back().add);
        // OK renders the new box at once, with its size.
        EXPECT_EQ(table->displayBuffer() != nullptr, c.result);
        if (c.result) {
            EXPECT_TRUE(table->blnDirty());
            EXPECT_EQ(table->udtTableProperties().lngHeight, renderer.boxHeight);
        }
    }
}

TEST_F(TableTest, AddTableBehindAReferencesPrefixStartsWithoutTheDefaultRoot)
{
    CTable* plain = AddTable(QStringLiteral("Plain"));
    CTable* child = AddTable(QStringLiteral("Child"));
    QString prefix = QStringLiteral("Order");
    child->setStrPrimaryKeyReferencesPrefix(prefix);
    bool changed = false;

    // Without a prefix the root is left alone: no rename reaches the document.
    window.calls.clear();
    plain->AddTable(changed);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(plain->udtTableProperties().strRootName, QStringLiteral("Plain"));

    // Behind a prefix the empty root is stored before the editor opens: the
    // document first learns the table's name as the prefix alone.
    window.calls.clear();
    child->AddTable(changed);
    ASSERT_FALSE(window.calls.empty());
    EXPECT_EQ(window.calls.front().id, child->lngTableID());
    EXPECT_EQ(window.calls.front().name, QStringLiteral("Order"));
    // Two calls: one editor opened for plain and one for child, so back() below is the child's.
    ASSERT_EQ(editors.tableCalls.size(), 2u);
    EXPECT_TRUE(editors.tableCalls.back().add);
}

TEST_F(TableTest, EditTableDropsTheImageOnOk)
{
    testsupport::FakeBoxRenderer renderer;
    InstallBoxRenderer(&renderer);
    CTable* table = AddTable(QStringLiteral("Customer"));
    // Called for its effect: the table must hold an image before the edit, or the null check after
    // OK would prove nothing.
    table->IsRenderNeeded(false);
    ASSERT_NE(table->displayBuffer(), nullptr);
    editors.onTable = [](bool, CDatabaseSchema*, int32_t, bool& dirty) {
        dirty = true;
        return 1;
    };
    bool changed = false;
    EXPECT_TRUE(table->EditTable(changed));
    EXPECT_TRUE(changed);
    EXPECT_FALSE(editors.tableCalls.back().add);
    EXPECT_EQ(table->displayBuffer(), nullptr);
    EXPECT_FALSE(table->blnBeingEdited());

    // Without installed dialogs the editor ends as cancelled.
    InstallTableDialogs(nullptr);
    // Set to true beforehand, so that the false expected below shows that the flag is written on
    // this path as well.
    changed = true;
    EXPECT_FALSE(table->EditTable(changed));
    EXPECT_FALSE(changed);
}

TEST_F(TableTest, EditColumnAppliesTheEditedRecordThroughTheDocument)
{
    CTable* table = AddTable(QStringLiteral("Customer"));
    Append(table, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer"), true));
    Append(table, SizedColumn(QStringLiteral("Code"), QStringLiteral("VarChar"), QStringLiteral("10")));

    // OK with unchanged values still marks the table changed.
    editors.onColumn = [](udtColumnProperties&) { return 1; };
    table->setBlnDirty(false);
    EXPECT_TRUE(table->EditColumn(2));
    EXPECT_TRUE(table->blnDirty());
    ASSERT_EQ(editors.columnCalls.size(), 1u);
    EXPECT_FALSE(editors.columnCalls[0].add);
    EXPECT_EQ(editors.columnCalls[0].position, 2);
    EXPECT_EQ(editors.columnCalls[0].record.strColumnName, QStringLiteral("Code"));

    // OK with a change.
    editors.onColumn = [](udtColumnProperties& record) {
        record.strColumnName = QStringLiteral("ShortCode");
        record.lngLength = QStringLiteral("4");
        return 1;
    };
    EXPECT_TRUE(table->EditColumn(2));
    EXPECT_EQ(table->clsColumn(2)->strColumnName(), QStringLiteral("ShortCode"));
    EXPECT_EQ(table->clsColumn(2)->udtColumnProperties().lngLength, QStringLiteral("4"));

    // Cancel changes nothing.
    editors.onColumn = [](udtColumnProperties& record) {
        // The script changes its record before cancelling, so the old name found below shows that
        // answer 2 discards the edited record.
        record.strColumnName = QStringLiteral("Ignored");
        return 2;
    };
    table->setBlnDirty(false);
    EXPECT_FALSE(table->EditColumn(2));
    EXPECT_EQ(table->clsColumn(2)->strColumnName(), QStringLiteral("ShortCode"));
    EXPECT_FALSE(table->blnDirty());
}

TEST_F(TableTest, EditColumnRefusedByTheDocumentLeavesTheTableAsBefore)
{
    CTable* table = AddTable(QStringLiteral("Customer"));
    Append(table, SizedColumn(QStringLiteral("Code"), QStringLiteral("VarChar"), QStringLiteral("10")));
    auto index = std::make_unique<CIndex>();
    // The document takes over the index in Append, before AddIndexSilently is called; the plain
    // pointer reaches it after the move has emptied the unique_ptr.
    CIndex* added = index.get();
    added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    dbs->Append(std::move(index));
    ASSERT_TRUE(added->AddIndexSilently(table->lngTableID()));
    int32_t nameWidth = 0;
    int32_t typeWidth = 0;
    const QString before = table->GenerateSQL(nameWidth, typeWidth);

    editors.onColumn = [](udtColumnProperties& record) {
        record.strDataType = QStringLiteral("Text");
        record.enuSize = NotApplicable;
        return 1;
    };
    table->setBlnDirty(false);
    EXPECT_FALSE(table->EditColumn(1));
    // Both scripts have to start from the same widths to be comparable, so the two variables
    // passed in go back to zero first.
    nameWidth = typeWidth = 0;
    EXPECT_EQ(table->GenerateSQL(nameWidth, typeWidth), before);
    // The refused edit still leaves the dirty flag set, so that flag alone does not show that a
    // change was applied.
    EXPECT_TRUE(table->blnDirty());
}
