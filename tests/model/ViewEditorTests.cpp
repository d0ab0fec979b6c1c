// A view through its dialogs: the view editor for a new or an existing view,
// the view built over one table, the column and source dialogs, and the
// document's two deletion confirmations.

#include "ViewTestFixture.h"
#include "support/FakeViewDialogs.h"

#include "modUtilities.h"

using textconstants::CRLF;

class ViewEditorTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        InstallViewDialogs(&viewDialogs);
    }
    void TearDown() override
    {
        // Uninstalled first, while viewDialogs still exists: GoogleTest destroys the fixture after
        // TearDown, and the pointer installed in SetUp must not outlive the member.
        InstallViewDialogs(nullptr);
        ViewTest::TearDown();
    }

    // GoogleTest builds a new fixture object for each test, so scripts and shown counts start
    // afresh in each one.
    testsupport::FakeViewDialogs viewDialogs;
};

TEST_F(ViewEditorTest, TheEditorChangesTheViewInPlaceAndHandsOutItsChangedFlag)
{
    struct Case {
        bool add;
        int32_t result;
        bool change;       // the editor adds a source and a column
        bool expected;
    };
    // In each row expected equals result == 1, whatever change says: {false, 1, false, true}
    // accepts an editor that changed nothing, and {true, 2, true, false} is a cancel although a
    // source and a column were added.
    const std::vector<Case> cases = {
        {true, 1, true, true},  {true, 2, true, false},  {true, 2, false, false},
        {false, 1, true, true}, {false, 1, false, true}, {false, 2, true, false},
        {false, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "add " << c.add << " result " << c.result << " change " << c.change);
        // Each row works on a view of its own, so the column count checked below starts from 0.
        CView* view = AddView(QStringLiteral("Edited"));
        // Cleared so that a set flag after an accepted editor comes from this call and not from
        // creating the view.
        view->setBlnDirty(false);
        // Replaces the whole script, with the shown count and the seen values; without this, shown
        // would grow from row to row instead of being 1.
        viewDialogs.addEditView = {};
        viewDialogs.addEditView.result = c.result;
        if (c.change) {
            // Kind 11 is a table. The alias c given here is the one both the column's select text
            // and its reference use.
            viewDialogs.addEditView.sources = {{customers->lngTableID(), 11, QStringLiteral("c"), QString()}};
            udtViewColumnProperties record;
            record.strComputedValue = QStringLiteral("c.Code");
            viewDialogs.addEditView.columns = {{record, {udtSubColumn{QStringLiteral("c"), QStringLiteral("Code")}}}};
        }
        // Starts as the opposite of what is expected: with change true it is false here and must
        // come back true, so an EditView that left it alone would fail.
        bool changed = !c.change;   // overwritten whatever the result
        const bool result = c.add ? view->AddView() : view->EditView(changed);
        EXPECT_EQ(result, c.expected);
        // AddView has no such out argument, so in add rows changed still holds its starting value
        // and says nothing.
        if (!c.add) {
            EXPECT_EQ(changed, c.change);
        }
        EXPECT_EQ(viewDialogs.addEditView.shown, 1);
        EXPECT_EQ(viewDialogs.addEditView.seenAdd, c.add);
        EXPECT_EQ(viewDialogs.addEditView.seenViewID, view->lngViewID());
        // Recorded while the dialog was shown; together with the next check it pins the flag as
        // set during the editor and cleared after it.
        EXPECT_TRUE(viewDialogs.addEditView.seenBeingEdited);
        EXPECT_FALSE(view->blnBeingEdited());
        // The editor's changes stay in the view either way: undoing a
        // cancelled editor is the document's part.
        EXPECT_EQ(view->lngColumnCount(), c.change ? 1 : 0);
        if (c.expected) {
            EXPECT_TRUE(view->blnDirty());
        }
    }
}

TEST_F(ViewEditorTest, AnAddTakesTheDocumentsCustomNameOptionAndTheEditorMaySwitchToHandWrittenSQL)
{
    dbs->setBlnSchemaUseCustomNames(true);
    CView* view = AddView();
    udtViewProperties record = view->udtViewProperties();
    // Made to disagree with the document's option, so the true read back below can only have been
    // copied from the document.
    record.blnUseCustomName = false;
    view->setUdtViewProperties(record);
    // No result is scripted, and the add ends as not accepted; the flag is kept all the same.
    EXPECT_FALSE(view->AddView());
    EXPECT_TRUE(view->udtViewProperties().blnUseCustomName) << "written before the editor opens";
    dbs->setBlnSchemaUseCustomNames(false);

    CView* hand = AddView(QStringLiteral("Hand"));
    viewDialogs.addEditView.result = 1;
    viewDialogs.addEditView.manualEditSQL = QStringLiteral("CREATE VIEW Hand AS SELECT 1 AS One");
    bool changed = false;
    EXPECT_TRUE(hand->EditView(changed));
    // The switch to hand-written SQL alone counts as a change: the script adds no source and no
    // column.
    EXPECT_TRUE(changed);
    EXPECT_TRUE(hand->udtViewProperties().blnManualEdit);
}

TEST_F(ViewEditorTest, BeingEditedIsClearedOnEveryWayOut)
{
    CView* view = AddView(QStringLiteral("Ways"));
    // Starts true so that the false below shows the argument is written even when no dialog could
    // be built.
    bool changed = true;

    viewDialogs.addEditViewBuilt = false;   // a dialog that is not built ends as cancelled
    EXPECT_FALSE(view->EditView(changed));
    EXPECT_FALSE(changed);
    EXPECT_FALSE(view->blnBeingEdited());
    viewDialogs.addEditViewBuilt = true;

    // The result accepts, so the false returned below is due to the failure and not to a cancel.
    viewDialogs.addEditView.result = 1;
    viewDialogs.addEditView.fail = true;    // a failure inside is reported and gives false
    EXPECT_FALSE(view->AddView());
    EXPECT_FALSE(view->blnBeingEdited());
    EXPECT_FALSE(view->EditView(changed));
    EXPECT_FALSE(view->blnBeingEdited());

    // Without installed dialogs the editor is recorded and cancelled.
    InstallViewDialogs(nullptr);
    // This log is not part of the fixture, so it is emptied before the call, to count exactly one
    // request, and again at the end, to leave nothing for later tests.
    DefaultViewDialogs().log.Clear();
    EXPECT_FALSE(view->EditView(changed));
    EXPECT_FALSE(view->blnBeingEdited());
    ASSERT_EQ(DefaultViewDialogs().log.requests.size(), 1u);
    EXPECT_EQ(DefaultViewDialogs().log.requests[0].formName, QStringLiteral("frmAddEditView"));
    EXPECT_EQ(DefaultViewDialogs().log.requests[0].inputs,
              (QStringList{QStringLiteral("add=False"), QStringLiteral("document=set"),
                           QStringLiteral("viewID=") + QString::number(view->lngViewID())}));
    DefaultViewDialogs().log.Clear();
}

TEST_F(ViewEditorTest, ASilentViewOverATable)
{
    CView* view = AddView();
    ASSERT_TRUE(view->AddViewSilently(customers->lngTableID()));
    EXPECT_FALSE(view->blnBeingEdited());
    EXPECT_FALSE(view->udtViewProperties().blnUseCustomName);
    ASSERT_EQ(view->lngFromObjectCount(), 1);
    // The alias is generated, so the expected texts below are put together from it instead of
    // fixing a name.
    const QString a = view->udtFromObject(1).strAlias;
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(ViewColumnNames(view), (QStringList{QStringLiteral("CustomerID"), QStringLiteral("Code"),
                                                  QStringLiteral("Notes"), QStringLiteral("strAllColumns")}));
    // Positions count from 1: the table's three columns come first and the sum column is the
    // fourth.
    const CViewColumn* all = view->clsColumn(4);
    EXPECT_TRUE(all->udtColumnProperties().blnComputedColumn);
    // With an alias of C this would read "C.CustomerID + C.Code + C.Notes", and the references
    // would be the same three in the same order.
    EXPECT_EQ(all->udtColumnProperties().strComputedValue,
              a + QStringLiteral(".CustomerID + ") + a + QStringLiteral(".Code + ") + a + QStringLiteral(".Notes"));
    EXPECT_EQ(References(all), a + QStringLiteral(".CustomerID,") + a + QStringLiteral(".Code,") + a
                                   + QStringLiteral(".Notes"));
    EXPECT_EQ(view->udtViewProperties().strDescription, QStringLiteral("This is a View: ") + view->strViewName());

    // A table as wide as a table may be fills the view to its limit: the sum
    // column is refused.
    CTable* wide = AddTable(QStringLiteral("Wide"));
    // The case depends on the table's limit reaching the view's: with one place left in the view,
    // the sum column would fit and the call would succeed.
    for (int i = 0; i < CTable::MaximumColumns; ++i)
        ASSERT_TRUE(Append(wide, Column(QStringLiteral("Col") + QString::number(i), QStringLiteral("Integer")))) << i;
    CView* big = AddView();
    // False here does not mean that nothing was built: the view keeps its full set of columns and
    // its description, and only the sum column is missing.
    EXPECT_FALSE(big->AddViewSilently(wide->lngTableID()));
    EXPECT_FALSE(big->blnBeingEdited());
    EXPECT_EQ(big->lngColumnCount(), CView::MaximumColumns);
    EXPECT_EQ(big->IsColumnInView(QStringLiteral("strAllColumns")), 0);
    EXPECT_TRUE(big->udtViewProperties().strDescription.startsWith(QStringLiteral("This is a View: ")));

    // A table without columns, or no table, builds nothing.
    CTable* empty = AddTable(QStringLiteral("Empty"));
    CView* none = AddView();
    EXPECT_FALSE(none->AddViewSilently(empty->lngTableID()));
    EXPECT_EQ(none->lngColumnCount(), 0);
    EXPECT_FALSE(AddView()->AddViewSilently(99999));
}

TEST_F(ViewEditorTest, ColumnsThroughTheDialog)
{
    CView* view = AddView(QStringLiteral("Cols"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    // Takes the name Code and position 1, so the column added below collides by name and is
    // offered position 2.
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("Code")));

    udtViewColumnProperties record;
    record.strColumnName = QStringLiteral("Code");   // made unique, as a custom name is
    record.blnUseCustomName = true;
    record.blnComputedColumn = true;
    record.strComputedValue = QStringLiteral("o.Code + o.Code");
    viewDialogs.addEditColumn.record = record;
    viewDialogs.addEditColumn.subColumns = {udtSubColumn{QStringLiteral("o"), QStringLiteral("Code")}};

    viewDialogs.addEditColumn.result = 2;
    EXPECT_FALSE(view->AddColumn());
    // A cancelled add leaves only the picked column.
    EXPECT_EQ(view->lngColumnCount(), 1);
    EXPECT_TRUE(viewDialogs.addEditColumn.seenAdd);
    EXPECT_EQ(viewDialogs.addEditColumn.seenPosition, 2);

    viewDialogs.addEditColumn.result = 1;
    view->setBlnDirty(false);
    EXPECT_TRUE(view->AddColumn());
    EXPECT_TRUE(view->blnDirty());
    ASSERT_EQ(view->lngColumnCount(), 2);
    // Only the difference from the taken name is pinned, not the name that was generated.
    EXPECT_NE(view->clsColumn(2)->strColumnName(), QStringLiteral("Code"));
    EXPECT_EQ(view->clsColumn(2)->udtColumnProperties().strComputedValue, QStringLiteral("o.Code + o.Code"));

    // Editing replaces the record of the column at the position on OK only.
    record.strColumnName = QStringLiteral("Twice");
    // The script holds a copy of the record, so the new name has to be assigned again to reach the
    // dialog.
    viewDialogs.addEditColumn.record = record;
    viewDialogs.addEditColumn.result = 2;
    EXPECT_FALSE(view->EditColumn(2));
    EXPECT_NE(view->clsColumn(2)->strColumnName(), QStringLiteral("Twice"));
    viewDialogs.addEditColumn.result = 1;
    EXPECT_TRUE(view->EditColumn(2));
    EXPECT_FALSE(viewDialogs.addEditColumn.seenAdd);
    EXPECT_EQ(viewDialogs.addEditColumn.seenPosition, 2);
    EXPECT_EQ(view->clsColumn(2)->strColumnName(), QStringLiteral("Twice"));

    // At the limit no dialog is shown; the refusal is logged and shown.
    while (view->lngColumnCount() < CView::MaximumColumns)
        ASSERT_TRUE(Compute(view, QStringLiteral("o.Code"), QStringLiteral("C") + QString::number(view->lngColumnCount())));
    // Earlier calls raised the count and may have left messages; both are reset so that what
    // follows belongs to the refused add alone.
    viewDialogs.addEditColumn.shown = 0;
    ui().messageBoxes.clear();
    EXPECT_FALSE(view->AddColumn());
    EXPECT_EQ(viewDialogs.addEditColumn.shown, 0);
    ASSERT_EQ(ShownMessages().size(), 1);
    EXPECT_EQ(ShownMessages().first(), QStringLiteral("CView::AddColumn(Cols).") + CRLF
                                            + QStringLiteral("A View can contain a maximum of 150 columns."));
}

TEST_F(ViewEditorTest, SourcesThroughTheDialog)
{
    CView* view = AddView(QStringLiteral("Srcs"));
    udtFromObject record;
    record.enuFromObjectType = 11;
    record.lngObjectID = customers->lngTableID();
    record.strAlias = QStringLiteral("  cu  ");
    record.blnUseCustomAlias = true;
    // Not 0 on purpose, so the join type checked after the add shows that the dialog's choice was
    // replaced.
    record.enuJoinType = 2;
    viewDialogs.addEditFromObject.fromObject = record;

    viewDialogs.addEditFromObject.result = 2;
    EXPECT_FALSE(view->AddFromObject(QString()));
    EXPECT_EQ(view->lngFromObjectCount(), 0);
    EXPECT_TRUE(viewDialogs.addEditFromObject.seenAdd);
    EXPECT_EQ(viewDialogs.addEditFromObject.seenViewID, view->lngViewID());

    viewDialogs.addEditFromObject.result = 1;
    ASSERT_TRUE(view->AddFromObject(QString()));
    EXPECT_EQ(view->udtFromObject(1).strAlias, QStringLiteral("cu")) << "a custom alias is trimmed";
    EXPECT_EQ(view->udtFromObject(1).enuJoinType, 0) << "a new source joins inner";

    // Without a custom alias one is generated; the parent alias is passed on.
    SilentKey(orders, customers);
    record.lngObjectID = orders->lngTableID();
    // The record still carries the alias "  cu  ", but with the flag off it must not be used: the
    // second source gets another, non-blank alias.
    record.blnUseCustomAlias = false;
    viewDialogs.addEditFromObject.fromObject = record;
    ASSERT_TRUE(view->AddFromObject(QStringLiteral("cu")));
    EXPECT_NE(view->udtFromObject(2).strAlias, QStringLiteral("cu"));
    EXPECT_FALSE(view->udtFromObject(2).strAlias.trimmed().isEmpty());
    EXPECT_EQ(view->udtFromObject(2).strParentTableAlias, QStringLiteral("cu"));
}

TEST_F(ViewEditorTest, TheDocumentsDeletionConfirmations)
{
    CView* view = AddView(QStringLiteral("Conf"));
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("Code")));

    // A used source goes only on Yes; the dialog is told its position.
    viewDialogs.confirmDeleteFromObject.result = 2;
    EXPECT_FALSE(view->DeleteFromObject(QStringLiteral("o"), true, false, true));
    EXPECT_EQ(viewDialogs.confirmDeleteFromObject.shown, 1);
    // Sources are counted from 1 in the order added: c is 1 and o is 2.
    EXPECT_EQ(viewDialogs.confirmDeleteFromObject.seenIndex, 2);
    EXPECT_TRUE(viewDialogs.confirmDeleteFromObject.seenDeleteChildren);
    EXPECT_EQ(view->lngFromObjectCount(), 2);
    viewDialogs.confirmDeleteFromObject.result = 1;
    EXPECT_TRUE(view->DeleteFromObject(QStringLiteral("o"), true, false, true));
    EXPECT_EQ(Aliases(view), QStringList{QStringLiteral("c")});

    // The column confirmation: no dialog for a view or index that is not there.
    viewDialogs.confirmDeleteColumn.result = 1;
    // The view's only column at this point: the one picked from o went with its source, which is
    // why index 2 below does not exist and index 1 does.
    ASSERT_TRUE(Pick(view, QStringLiteral("c"), QStringLiteral("Code")));
    // The script would answer Yes, so false can only come from the missing column.
    EXPECT_FALSE(dbs->ConfirmDeleteViewColumn(view->lngViewID(), 2));
    EXPECT_FALSE(dbs->ConfirmDeleteViewColumn(99999, 1));
    EXPECT_FALSE(dbs->ConfirmDeleteViewFromObject(99999, QStringLiteral("c"), false));
    EXPECT_EQ(viewDialogs.confirmDeleteColumn.shown, 0);
    EXPECT_TRUE(dbs->ConfirmDeleteViewColumn(view->lngViewID(), 1));
    EXPECT_EQ(viewDialogs.confirmDeleteColumn.seenViewID, view->lngViewID());
    EXPECT_EQ(viewDialogs.confirmDeleteColumn.seenIndex, 1);
    viewDialogs.confirmDeleteColumn.result = 2;
    EXPECT_FALSE(dbs->ConfirmDeleteViewColumn(view->lngViewID(), 1)) << "No, or a closed dialog";
}
