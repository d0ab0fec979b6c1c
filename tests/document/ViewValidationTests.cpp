// Views read from a file are validated: sources resolved by root name,
// column references tested, a view that does not hold together switched to
// its hand-written statement with a message. A substitute column replaces a
// table column in the views that use it. View sources follow table and
// view renames.

#include "model/ViewTestFixture.h"
#include "support/FakeObjectListTarget.h"

#include "CTrigger.h"
#include "modWriteLogUtilities.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaPropagationInternal.h"

#include <functional>
#include <vector>

namespace {

using textconstants::CRLF;

// Adds a round trip through file text to the view fixture, which puts validation in front of text
// that the model's own calls would not write, and clears the message state that tests here switch
// on.
class ViewValidationTest : public ViewTest {
protected:
    // Silencing and error caching are not part of the document and would carry over into the next
    // test, also when a test stops halfway, so both are switched off here in any case.
    void TearDown() override
    {
        StopWriteLogMessageSilencer();
        StopErrorCaching(false);
        ViewTest::TearDown();
    }

    // Writes the view as a Views container of a file holds it, lets the
    // case change the text, takes the view out of the document and reads the
    // text back with validation, as a load does. The view read is returned.
    CView* ReadBack(CView* view, const std::function<void(QString&)>& change = nullptr)
    {
        XMLDocument written;
        pugi::xml_node container = written.doc().append_child("Views");
        EXPECT_TRUE(view->SaveView(container, QStringLiteral("\t")));
        QString text = QString::fromUtf8(written.ToBytes());
        if (change)
            change(text);
        // The ID is read while the view exists, since both steps of the removal need it.
        const int32_t viewID = view->lngViewID();
        dbs->DeleteNameLookupObject(viewID);
        // The view handed back by RemoveAt is a temporary and dies with this statement. The
        // pointer passed in is dead from here on, so callers must go on with the one returned.
        EXPECT_TRUE(dbs->RemoveAt<CView>(dbs->GetViewIndexFromID(viewID)));
        XMLDocument read;
        EXPECT_TRUE(read.LoadXML(text));
        const int32_t before = dbs->lngViewCount();
        // The flag is on just for the load, as in a real one: lookups that find nothing stay
        // silent, and the messages seen afterwards come from validation.
        dbs->setBlnLoadingSchema(true);
        DocumentFileSections::LoadAllViews(*dbs, read.doc().first_child(), true, QStringLiteral("Loading Views"));
        dbs->setBlnLoadingSchema(false);
        // The result is taken from the last position, which is the view just read as long as
        // exactly one was added.
        EXPECT_EQ(dbs->lngViewCount(), before + 1);
        return dbs->clsView(dbs->lngViewCount());
    }

    static std::function<void(QString&)> Replace(const QString& from, const QString& to)
    {
        // Both strings are captured by value, because the function runs long after the arguments
        // of this call are gone. The check before the replacement catches a text that no longer
        // holds the part to change; without it the case would run on an unaltered view.
        return [from, to](QString& text) {
            EXPECT_TRUE(text.contains(from));
            text.replace(from, to);
        };
    }

    // Joins the prompts of the boxes shown so far, so a test can search them as one text and print
    // them when it fails.
    QString ShownText() const
    {
        QStringList prompts;
        for (const auto& box : HeadlessUI().messageBoxes)
            prompts.append(box.prompt);
        return prompts.join(QStringLiteral("\n"));
    }
};

} // namespace

TEST_F(ViewValidationTest, AViewThatDoesNotHoldTogetherIsSwitchedWithItsProblemsListed)
{
    // A case builds a view in memory, may alter its file text, and states whether validation is to
    // switch it: lines that are not empty mean that it does.
    struct Case {
        const char* what;
        std::function<CView*()> arrange;
        std::function<void(QString&)> change;
        QStringList lines;   // empty: the view stays as it is, nothing shown
    };
    // The views are built when the loop calls arrange and not in this table, so a case starts from
    // the document that the earlier ones left behind.
    const Case cases[] = {
        {"a source that names a table no longer there; its columns are tested all the same",
         [&] {
             CView* view = AddView(QStringLiteral("Lost"));
             EXPECT_TRUE(AddSource(view, orders, QStringLiteral("o")));
             EXPECT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("OrderID")));
             return view;
         },
         Replace(QStringLiteral("strObjectRootName=\"Orders\""), QStringLiteral("strObjectRootName=\"Gone\"")),
         {QStringLiteral(" - Invalid From Object Table: Gone"), QStringLiteral(" - Invalid Sub-Column Reference Table: Gone")}},
        {"no sources and no columns", [&] { return AddView(QStringLiteral("Empty")); }, nullptr,
         {QStringLiteral(" - No From Objects Loaded"), QStringLiteral(" - No Columns Loaded")}},
        {"a source that names the view itself is not resolved to it",
         [&] {
             // The view is sound when it is written. The change then swaps its source for its own
             // name in the file text, a state in which a lookup by name could bind the view to
             // itself.
             CView* base = AddView(QStringLiteral("Base"));
             EXPECT_TRUE(AddSource(base, orders, QStringLiteral("o")));
             EXPECT_TRUE(Pick(base, QStringLiteral("o"), QStringLiteral("OrderID")));
             CView* view = AddView(QStringLiteral("Selfie"));
             EXPECT_TRUE(AddSource(view, base, QStringLiteral("b")));
             EXPECT_TRUE(Pick(view, QStringLiteral("b"), QStringLiteral("OrderID")));
             return view;
         },
         Replace(QStringLiteral("strObjectRootName=\"Base\""), QStringLiteral("strObjectRootName=\"Selfie\"")),
         {QStringLiteral(" - Invalid From Object View: Selfie")}},
        {"a column the table does not hold",
         [&] {
             CView* view = AddView(QStringLiteral("Missing"));
             EXPECT_TRUE(AddSource(view, orders, QStringLiteral("o")));
             // The expression is accepted in memory although orders has no such column. It is left
             // to validation to find that out.
             EXPECT_TRUE(Compute(view, QStringLiteral("o.Nothing + 1"), QStringLiteral("Calc")));
             return view;
         },
         nullptr, {QStringLiteral(" - The column 'Nothing' does not exist in the Table 'Orders'")}},
        {"a column of a hand-written source view passes whatever its name",
         [&] {
             // Switching the base to a hand-written statement leaves it with no columns, as the
             // count of 0 shows. There is then no list to test Code against, so the reference has
             // to pass.
             CView* base = AddView(QStringLiteral("Written"));
             EXPECT_TRUE(AddSource(base, customers, QStringLiteral("c")));
             EXPECT_TRUE(Pick(base, QStringLiteral("c"), QStringLiteral("Code")));
             CView* view = AddView(QStringLiteral("OnWritten"));
             EXPECT_TRUE(AddSource(view, base, QStringLiteral("w")));
             EXPECT_TRUE(Pick(view, QStringLiteral("w"), QStringLiteral("Code")));
             bool deleteReferences = false;
             EXPECT_TRUE(base->SetManualEditOn(false, deleteReferences));
             EXPECT_EQ(base->lngColumnCount(), 0);
             return view;
         },
         nullptr, {}},
        {"a sound view", [&] {
             CView* view = AddView(QStringLiteral("Sound"));
             EXPECT_TRUE(AddSource(view, customers, QStringLiteral("c")));
             EXPECT_TRUE(Pick(view, QStringLiteral("c"), QStringLiteral("Code")));
             return view;
         },
         nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This load validates once already and shows whatever message there is. The boxes are
        // cleared next, so the direct call below is a second validation of a settled view.
        CView* view = ReadBack(c.arrange(), c.change);
        ui().messageBoxes.clear();
        DocumentLoading::ValidateView(*dbs, *view);
        const bool switched = !c.lines.isEmpty();
        EXPECT_EQ(view->udtViewProperties().blnManualEdit, switched);
        // Validation must leave no trace of its work: the view is not marked as being edited and
        // messages are not silenced afterwards.
        EXPECT_FALSE(view->blnBeingEdited());
        EXPECT_FALSE(IsWriteLogMessageSilenced());
        if (!switched) {
            EXPECT_TRUE(HeadlessUI().messageBoxes.empty()) << ShownText().toStdString();
            continue;
        }
        // Its generated statement is kept as its hand-written SQL; sources and
        // columns are gone.
        EXPECT_TRUE(view->udtViewProperties().strViewSQL.contains(QStringLiteral("CREATE VIEW")));
        // A hand-written view rests on its statement alone, so the sources and columns it had
        // before are dropped.
        EXPECT_EQ(view->lngFromObjectCount(), 0);
        EXPECT_EQ(view->lngColumnCount(), 0);
        // The second validation (of a hand-written view) said nothing: the
        // message is the load's.
        EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
    }
}

// Columns that alternate between two source tables are each tested against
// their own source's table.
TEST_F(ViewValidationTest, EachReferenceIsTestedAgainstItsOwnSourceTable)
{
    CView* view = AddView(QStringLiteral("Both"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("OrderID")));
    ASSERT_TRUE(Pick(view, QStringLiteral("c"), QStringLiteral("Code")));
    // Four references alternate between the aliases o and c. Three hold: o.Code, o.CustomerID and
    // c.CustomerID. Only c.OrderID fails, and it would pass if it were tested against the table of
    // the reference before it.
    ASSERT_TRUE(Compute(view, QStringLiteral("o.Code + c.OrderID + o.CustomerID + c.CustomerID"),
                        QStringLiteral("Calc")));
    ui().messageBoxes.clear();
    CView* read = ReadBack(view);
    EXPECT_TRUE(read->udtViewProperties().blnManualEdit);
    const QString shown = ShownText();
    // Orders holds a Code column in this fixture; Customers holds no OrderID.
    EXPECT_TRUE(shown.contains(QStringLiteral(" - The column 'OrderID' does not exist in the Table 'Customers'") + CRLF))
        << shown.toStdString();
    // The exact count shows that none of the valid references was reported, which a search for the
    // expected line alone would not reveal.
    EXPECT_EQ(shown.count(QStringLiteral("does not exist")), 1) << shown.toStdString();
}

// A view's column references are looked for in their table as it holds its
// columns now: whatever column was found last, however a name spells its
// letter case, and after the table's columns were renamed, moved, deleted
// or added between two validations.
TEST_F(ViewValidationTest, ColumnReferencesAreFoundAsTheTableNowHoldsThem)
{
    // The cases run in order on one table and their changes add up, so a case cannot be moved or
    // removed without looking at those behind it. A null change keeps the table as it is.
    struct Case {
        const char* what;
        std::function<void()> change;
        QStringList picked;
        // The names for which a message is expected, each listed once, as the number of messages
        // is compared with the size of this list.
        QStringList missing;
    };
    const auto rename = [&](const QString& from, const QString& to) {
        // The position is 0 when the table has no such column, so a wrong name in a case stops
        // here and not in the read of the column.
        const int32_t position = orders->IsColumnInTable(from);
        ASSERT_GT(position, 0);
        udtColumnProperties record = orders->clsColumn(position)->udtColumnProperties();
        record.strColumnName = to;
        ASSERT_TRUE(orders->UpdateColumn(from, record, true));
    };
    // The table runs through these states: OrderID, CustomerID, Code; then ClientID in place of
    // CustomerID, then CLIENTID. Moving 1 to 3 gives CLIENTID, Code, OrderID. Deleting position 2
    // takes Code away and leaves CLIENTID, OrderID, and the last case appends Code at the end.
    const Case cases[] = {
        {"in the table's order", nullptr, {"OrderID", "CustomerID", "Code"}, {}},
        {"out of order, the first after the last column", nullptr, {"Code", "OrderID", "Code", "CustomerID"}, {}},
        {"in another letter case", nullptr, {"orderid", "CUSTOMERID", "cODE"}, {}},
        {"names of the same length with other letters", nullptr, {"OrderID", "CustomerIX", "Cade"},
         {"CustomerIX", "Cade"}},
        {"after a rename of the column found next",
         [&] { rename(QStringLiteral("CustomerID"), QStringLiteral("ClientID")); },
         {"OrderID", "CustomerID", "ClientID"}, {"CustomerID"}},
        {"after a rename that only changes letter case",
         [&] { rename(QStringLiteral("ClientID"), QStringLiteral("CLIENTID")); },
         {"OrderID", "ClientID", "CLIENTID"}, {}},
        {"after a move", [&] { ASSERT_TRUE(orders->MoveColumn(1, 3)); }, {"OrderID", "ClientID"}, {}},
        {"after a delete of the column found next", [&] { ASSERT_TRUE(orders->DeleteColumn(2)); },
         {"ClientID", "Code", "OrderID"}, {"Code"}},
        {"after the column is added again",
         [&] {
             ASSERT_TRUE(
                 Append(orders, SizedColumn(QStringLiteral("Code"), QStringLiteral("VarChar"), QStringLiteral("10"))));
         },
         {"ClientID", "Code", "OrderID", "Code"}, {}},
    };
    int32_t made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.change)
            c.change();
        // The counter gives the views different roots, Check1, Check2 and so on, so one case
        // cannot collide with the name of another.
        CView* view = AddView(QStringLiteral("Check%1").arg(++made));
        ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
        // Pick succeeds for names the table lacks, such as CustomerIX, so these get into the view
        // and its file text and are left for validation to find.
        for (const QString& column : c.picked)
            ASSERT_TRUE(Pick(view, QStringLiteral("o"), column));
        ui().messageBoxes.clear();
        // The variable is reassigned because ReadBack destroys the view it is given.
        view = ReadBack(view);
        const QString shown = ShownText();
        // One unknown column is enough to switch the whole view to its statement, so the flag
        // follows from whether any name is missing.
        EXPECT_EQ(view->udtViewProperties().blnManualEdit, !c.missing.isEmpty()) << shown.toStdString();
        for (const QString& column : c.missing)
            EXPECT_TRUE(shown.contains(QStringLiteral(" - The column '") + column
                                       + QStringLiteral("' does not exist in the Table 'Orders'") + CRLF))
                << shown.toStdString();
        EXPECT_EQ(shown.count(QStringLiteral("does not exist")), c.missing.size()) << shown.toStdString();
        // The view goes, so that no later change of the table reaches it.
        const int32_t viewID = view->lngViewID();
        // The name leaves the index before the view leaves the document, and the position is
        // looked up from the ID at the last moment.
        dbs->DeleteNameLookupObject(viewID);
        ASSERT_TRUE(dbs->RemoveAt<CView>(dbs->GetViewIndexFromID(viewID)));
    }
}

// The same defect is loaded twice, first with messages shown and then with errors cached. The view
// and its problems must be named both times; what differs is where the text ends up.
TEST_F(ViewValidationTest, TheMessageNamesTheViewAndIsCollectedDuringALoad)
{
    CView* view = AddView(QStringLiteral("Lost"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("OrderID")));

    // Shown at once outside a load.
    CView* lost = ReadBack(view, Replace(QStringLiteral("strObjectRootName=\"Orders\""),
                                         QStringLiteral("strObjectRootName=\"Gone\"")));
    // The text is compared in one piece, which fixes the order as well: the view, a blank line,
    // the problems with the source before the column that reads it, a blank line, and what happens
    // to the view.
    const QString message = QStringLiteral("Invalid View: Lost") + CRLF + CRLF
                            + QStringLiteral("The following error(s) were encountered:") + CRLF
                            + QStringLiteral(" - Invalid From Object Table: Gone") + CRLF
                            + QStringLiteral(" - Invalid Sub-Column Reference Table: Gone") + CRLF + CRLF
                            + QStringLiteral("This View will be switched to manual edit mode.");
    EXPECT_TRUE(ShownText().contains(message)) << ShownText().toStdString();
    EXPECT_TRUE(lost->udtViewProperties().blnManualEdit);

    // Collected with the other messages while errors are cached.
    CView* again = AddView(QStringLiteral("Again"));
    ASSERT_TRUE(AddSource(again, orders, QStringLiteral("o")));
    ASSERT_TRUE(Pick(again, QStringLiteral("o"), QStringLiteral("OrderID")));
    ui().messageBoxes.clear();
    // While caching is on the message goes into the collected text and no box opens, so a load can
    // present its problems together.
    StartErrorCaching();
    ReadBack(again, Replace(QStringLiteral("strObjectRootName=\"Orders\""), QStringLiteral("strObjectRootName=\"Gone\"")));
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
    EXPECT_TRUE(CachedErrorText().contains(QStringLiteral("Invalid View: Again") + CRLF));
    StopErrorCaching(false);
}

// ValidateView must leave the silencing switch as the caller had it. Both states are tried,
// because restoring a fixed value would pass one of them and fail the other.
TEST_F(ViewValidationTest, TheCallersSilencingSurvivesValidation)
{
    for (const bool silenced : {true, false}) {
        SCOPED_TRACE(silenced ? "silenced by the caller" : "not silenced");
        // A view without sources and columns fails validation, so there is a message to hold back
        // or to show in both rounds.
        CView* empty = AddView(silenced ? QStringLiteral("Quiet") : QStringLiteral("Loud"));
        ui().messageBoxes.clear();
        if (silenced)
            StartWriteLogMessageSilencer();
        else
            StopWriteLogMessageSilencer();
        DocumentLoading::ValidateView(*dbs, *empty);
        EXPECT_EQ(IsWriteLogMessageSilenced(), silenced);
        EXPECT_TRUE(empty->udtViewProperties().blnManualEdit);
        // The box appears exactly when the caller has not silenced messages. The switch to the
        // statement above happens either way.
        EXPECT_EQ(HeadlessUI().messageBoxes.empty(), silenced);
        StopWriteLogMessageSilencer();
    }
}

TEST_F(ViewValidationTest, ValidatingAllViewsShowsItsStepsOnlyWhenThereIsSomethingToValidate)
{
    // A document without views has no steps to show, so not even the 0% text may appear.
    CDatabaseSchema bare;
    ui().statusTexts.clear();
    DocumentLoading::ValidateAllViews(bare, QStringLiteral("Loading Views - Validating Views"));
    EXPECT_TRUE(ui().statusTexts.isEmpty());

    // A source added in memory holds its table's ID; its name is filled in
    // from the table.
    CView* view = AddView(QStringLiteral("Sound"));
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
    ASSERT_TRUE(Pick(view, QStringLiteral("c"), QStringLiteral("Code")));
    // The ID picks the sources to fill in and 11 is the kind used with a table. Validation
    // resolves sources by root name, so the name has to be there before it runs.
    DocumentPropagation::UpdateViewFromObjectNameReferences(*dbs, customers->lngTableID(), 11, QString());
    ASSERT_EQ(view->udtFromObject(1).strObjectRootName, QStringLiteral("Customers"));
    ui().statusTexts.clear();
    DocumentLoading::ValidateAllViews(*dbs, QStringLiteral("S"));
    ASSERT_FALSE(ui().statusTexts.isEmpty());
    // The pass that updates the view names comes before the validation steps. Those then run from
    // 0% to 100% behind the prefix handed in, here S.
    EXPECT_TRUE(ui().statusTexts.first().startsWith(QStringLiteral("Updating All View Names")));
    EXPECT_TRUE(ui().statusTexts.contains(QStringLiteral("S 0%")));
    EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("S 100%"));
    EXPECT_FALSE(view->udtViewProperties().blnManualEdit);
    // Resolving by name leads back to the same table, so the source keeps the ID it had before.
    EXPECT_EQ(view->udtFromObject(1).lngObjectID, customers->lngTableID());
}

// Two substitutions run over the same four views. The first is stopped by a view that holds both
// the old and the new column; the second meets no such view and goes through.
TEST_F(ViewValidationTest, ASubstitutionStopsAtAViewThatUsesBothColumns)
{
    // Orders: OrderID, CustomerID, Code. CustomerID is replaced by Code.
    const auto viewOver = [&](const QString& name, const QStringList& columns) {
        CView* view = AddView(name);
        EXPECT_TRUE(AddSource(view, orders, QStringLiteral("o")));
        for (const QString& column : columns)
            EXPECT_TRUE(Pick(view, QStringLiteral("o"), column));
        return view;
    };
    // The document visits the views in the order they are made here, so Before is done when Both
    // stops the run, and After is still to come.
    CView* before = viewOver(QStringLiteral("Before"), {QStringLiteral("CustomerID")});
    CView* untouched = viewOver(QStringLiteral("Untouched"), {QStringLiteral("OrderID")});
    CView* both = viewOver(QStringLiteral("Both"), {QStringLiteral("CustomerID"), QStringLiteral("Code")});
    CView* after = viewOver(QStringLiteral("After"), {QStringLiteral("CustomerID")});
    // The substitution takes the table's position, while the reference checks below take its ID,
    // so both are kept.
    const int32_t ordersIndex = dbs->GetTableIndexFromID(orders->lngTableID());
    const int32_t ordersID = orders->lngTableID();
    ui().messageBoxes.clear();

    // The columns are given by position: 2 is CustomerID and 3 is Code. Both already reads Code,
    // and the swap would make it refer to that column twice.
    EXPECT_FALSE(DocumentLoading::SubstituteTableColumnInAllViews(*dbs, ordersIndex, 2, 3));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes.front().title, QStringLiteral("Substitute Column Error"));
    EXPECT_EQ(ui().messageBoxes.front().prompt,
              QStringLiteral("Cannot substitute CustomerID for Code") + CRLF
                  + QStringLiteral("in Both because the column is already referenced."));
    EXPECT_EQ(ui().messageBoxes.front().buttons, vbOKOnly | vbExclamation);
    // What was done before the stop is not undone. Before has moved to Code although the call as a
    // whole returned False.
    EXPECT_TRUE(before->IsFromObjectColumnReferenced(ordersID, QStringLiteral("Code")));
    EXPECT_FALSE(before->IsFromObjectColumnReferenced(ordersID, QStringLiteral("CustomerID")));
    EXPECT_TRUE(untouched->IsFromObjectColumnReferenced(ordersID, QStringLiteral("OrderID")));
    EXPECT_TRUE(both->IsFromObjectColumnReferenced(ordersID, QStringLiteral("CustomerID")));
    EXPECT_TRUE(after->IsFromObjectColumnReferenced(ordersID, QStringLiteral("CustomerID"))) << "not visited";

    // No view uses both OrderID and CustomerID: every user of OrderID moves.
    ui().messageBoxes.clear();
    EXPECT_TRUE(DocumentLoading::SubstituteTableColumnInAllViews(*dbs, ordersIndex, 1, 2));
    EXPECT_TRUE(ui().messageBoxes.empty());
    // Just Untouched reads OrderID at this point, and it moves to CustomerID, which it did not use
    // before.
    EXPECT_TRUE(untouched->IsFromObjectColumnReferenced(ordersID, QStringLiteral("CustomerID")));
    EXPECT_FALSE(untouched->IsFromObjectColumnReferenced(ordersID, QStringLiteral("OrderID")));
}

// A rename reaches a source in two ways: by the ID when the source is resolved, and by kind and
// old root name when its ID is still 0.
TEST_F(ViewValidationTest, SourcesFollowTableAndViewRenamesByIdAndByOldName)
{
    CView* onOrders = AddView(QStringLiteral("OnOrders"));
    ASSERT_TRUE(AddSource(onOrders, orders, QStringLiteral("o")));
    // An unresolved source of the same name (as a file leaves it) and one of
    // another kind.
    CView* unresolved = AddView(QStringLiteral("Unresolved"));
    ASSERT_TRUE(AddSource(unresolved, orders, QStringLiteral("o")));
    CView* untouched = AddView(QStringLiteral("Untouched"));
    ASSERT_TRUE(AddSource(untouched, customers, QStringLiteral("c")));
    // Sources added in memory take their names from their tables by ID.
    DocumentPropagation::UpdateViewFromObjectNameReferences(*dbs, orders->lngTableID(), 11, QString());
    DocumentPropagation::UpdateViewFromObjectNameReferences(*dbs, customers->lngTableID(), 11, QString());
    EXPECT_EQ(unresolved->udtFromObject(1).strObjectRootName, QStringLiteral("Orders"));
    // With the ID cleared, this source is the same as that of OnOrders apart from being
    // unresolved, so the rename has to find it by the old name.
    unresolved->UpdateFromObjectID(1, 0);

    udtTableProperties record = orders->udtTableProperties();
    record.strRootName = QStringLiteral("Sales");
    // Writing the table's record is the whole rename; the propagation to the views follows from
    // it.
    orders->setUdtTableProperties(record);
    EXPECT_EQ(onOrders->udtFromObject(1).strObjectRootName, QStringLiteral("Sales"));
    EXPECT_EQ(unresolved->udtFromObject(1).strObjectRootName, QStringLiteral("Sales"));
    // Matching by the old name also resolves the source: the ID goes from 0 to the table's.
    EXPECT_EQ(unresolved->udtFromObject(1).lngObjectID, orders->lngTableID());
    EXPECT_EQ(untouched->udtFromObject(1).strObjectRootName, QStringLiteral("Customers"));

    // A hand-written view's rename reaches the views built on it, the name
    // index, the explorer and its triggers.
    CView* written = AddView(QStringLiteral("Written"));
    ASSERT_TRUE(AddSource(written, customers, QStringLiteral("c")));
    ASSERT_TRUE(Pick(written, QStringLiteral("c"), QStringLiteral("Code")));
    CView* onWritten = AddView(QStringLiteral("OnWritten"));
    ASSERT_TRUE(AddSource(onWritten, written, QStringLiteral("w")));
    bool deleteReferences = false;
    // The view is switched after the one built on it exists, so that view keeps a source whose
    // name now comes from a statement.
    ASSERT_TRUE(written->SetManualEditOn(false, deleteReferences));
    auto trigger = std::make_unique<CTrigger>();
    // Append takes over the trigger, so a plain pointer is kept for the calls that follow. The
    // trigger is bound to the document and given its index before it is appended.
    CTrigger* onView = trigger.get();
    onView->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
    dbs->Append(std::move(trigger));
    ASSERT_TRUE(onView->AddTriggerSilently(written->lngViewID()));
    // The name is noted before the rename, since the last check compares against it.
    const QString triggerName = onView->strTriggerName();
    window.calls.clear();

    DocumentPropagation::UpdateViewFromObjectNameReferences(*dbs, written->lngViewID(), 15, QString());
    ASSERT_EQ(onWritten->udtFromObject(1).strObjectRootName, QStringLiteral("Written"));
    // A hand-written view takes its name from its statement.
    udtViewProperties viewRecord = written->udtViewProperties();
    // The statement is searched for the view's name, and the assertion below stops the test when
    // it is not there. The 7 in the replacement is the length of Written.
    const int at = viewRecord.strViewSQL.indexOf(QStringLiteral("Written"));
    ASSERT_GE(at, 0);
    viewRecord.strViewSQL.replace(at, 7, QStringLiteral("Rewritten"));
    // The root name in this record is still the old one. The document reads the new name out of
    // the changed statement, which makes the root Rewritten.
    written->setUdtViewProperties(viewRecord);
    ASSERT_EQ(written->udtViewProperties().strRootName, QStringLiteral("Rewritten"));
    EXPECT_EQ(onWritten->udtFromObject(1).strObjectRootName, QStringLiteral("Rewritten"));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(written->strViewName(), 0));
    bool explorerTold = false;
    // Other calls may reach the window during the rename, so the list is searched for an update
    // that carries this view's ID.
    for (const auto& call : window.calls)
        explorerTold = explorerTold || (call.what == QStringLiteral("update") && call.id == written->lngViewID());
    EXPECT_TRUE(explorerTold);
    EXPECT_NE(onView->strTriggerName(), triggerName);
}

// A paste may number a table that collides with one already there, and the views pasted along must
// follow the new name. Inside the live document the same call must do nothing.
TEST_F(ViewValidationTest, PastedNamesFollowOnlyInsideThePasteCopy)
{
    std::unique_ptr<CDatabaseSchema> pasted = dbs->TakeSnapshot();
    ASSERT_TRUE(pasted->blnCopy());
    CView* view = AddView(QStringLiteral("Pasted"), pasted.get());
    // The copy holds its own table object under the same ID. The pasted view has to be built on
    // that one and not on the live table.
    CTable* copyOfOrders = pasted->clsTable(pasted->GetTableIndexFromID(orders->lngTableID()));
    ASSERT_TRUE(AddSource(view, copyOfOrders, QStringLiteral("o")));
    DocumentPropagation::UpdateViewFromObjectNameReferences(*pasted, copyOfOrders->lngTableID(), 11, QString());
    // The paste calls match a source by its name, so its ID is cleared to leave it known by name
    // alone.
    view->UpdateFromObjectID(1, 0);
    CView* live = AddView(QStringLiteral("Live"));
    ASSERT_TRUE(AddSource(live, orders, QStringLiteral("o")));
    // The live source gets the matching name too. That it stays unchanged in the cases below is
    // then not due to a missing match.
    DocumentPropagation::UpdateViewFromObjectNameReferences(*dbs, orders->lngTableID(), 11, QString());

    struct Case {
        const char* what;
        CDatabaseSchema* document;
        QString oldName;
        QString newName;
        int32_t kind;
        QString pastedName;
    };
    // The pasted view is not reset between cases. The three that must change nothing come first,
    // so the last one still starts from Orders.
    const Case cases[] = {
        {"a live document changes nothing", dbs.get(), QStringLiteral("Orders"), QStringLiteral("Other"), 11,
         QStringLiteral("Orders")},
        {"names that differ only in letter case change nothing", pasted.get(), QStringLiteral("Orders"),
         QStringLiteral("ORDERS"), 11, QStringLiteral("Orders")},
        {"another kind changes nothing", pasted.get(), QStringLiteral("Orders"), QStringLiteral("Orders_1"), 15,
         QStringLiteral("Orders")},
        {"the pasted view follows its table", pasted.get(), QStringLiteral("Orders"), QStringLiteral("Orders_1"), 11,
         QStringLiteral("Orders_1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentPropagation::UpdatePasteViewFromObjectNameReferences(*c.document, c.oldName, c.newName, c.kind);
        EXPECT_EQ(view->udtFromObject(1).strObjectRootName, c.pastedName);
        EXPECT_EQ(live->udtFromObject(1).strObjectRootName, QStringLiteral("Orders"));
    }
}

// A load resolves sources by root name ignoring letter case; the resolved
// sources then take their objects' names as they are written, and a view
// named after its first source follows, with the views built on it. Each
// column is tested against its own source table, whatever order the view
// lists the table's columns in.
TEST_F(ViewValidationTest, ResolvedSourcesTakeTheirObjectsNamesAfterALoad)
{
    // Builds one column element from a reference and a name. Writing the text by hand allows
    // spellings that SaveView would not produce from resolved sources.
    const auto column = [](const QString& reference, const QString& name) {
        return QStringLiteral("<Column strColumnName=\"") + name + QStringLiteral("\"><strComputedValue>") + reference
               + QStringLiteral("</strComputedValue></Column>");
    };
    // The custom flag decides whether the view's root follows its source: with False the stored
    // root is just what the file last held.
    const auto view = [](const QString& root, bool custom, const QString& kind, const QString& source,
                         const QString& alias, const QString& columns) {
        return QStringLiteral("<View><ViewProperties><strRootName>") + root
               + QStringLiteral("</strRootName><blnUseCustomName>") + (custom ? QStringLiteral("True") : QStringLiteral("False"))
               + QStringLiteral("</blnUseCustomName></ViewProperties><FromObjects><FromObject enuFromObjectType=\"") + kind
               + QStringLiteral("\" strObjectRootName=\"") + source + QStringLiteral("\" strAlias=\"") + alias
               + QStringLiteral("\"/></FromObjects><Columns>") + columns + QStringLiteral("</Columns></View>");
    };
    // Names in the file differ from the objects in letter case: orders and ORDERS for Orders,
    // customers for Customers. Other and Broken both read a Notes column, which customers has and
    // orders lacks, so the same reference must pass in one view and fail in the next.
    const QString text =
        QStringLiteral("<Views>")
        + view(QStringLiteral("orders"), false, QStringLiteral("TABLE"), QStringLiteral("orders"), QStringLiteral("o"),
               column(QStringLiteral("o.OrderID"), QStringLiteral("OrderID")) + column(QStringLiteral("o.Code"), QStringLiteral("Code")))
        + view(QStringLiteral("Top"), true, QStringLiteral("VIEW"), QStringLiteral("ORDERS"), QStringLiteral("a"),
               column(QStringLiteral("a.OrderID"), QStringLiteral("OrderID")))
        + view(QStringLiteral("Other"), true, QStringLiteral("TABLE"), QStringLiteral("customers"), QStringLiteral("c"),
               column(QStringLiteral("c.Notes"), QStringLiteral("Notes")) + column(QStringLiteral("c.CustomerID"), QStringLiteral("CustomerID"))
                   + column(QStringLiteral("c.Code"), QStringLiteral("Code")))
        + view(QStringLiteral("Broken"), true, QStringLiteral("TABLE"), QStringLiteral("Orders"), QStringLiteral("o"),
               column(QStringLiteral("o.Code"), QStringLiteral("Code")) + column(QStringLiteral("o.OrderID"), QStringLiteral("OrderID"))
                   + column(QStringLiteral("o.Notes"), QStringLiteral("Notes")))
        + QStringLiteral("</Views>");
    XMLDocument read;
    ASSERT_TRUE(read.LoadXML(text));
    ui().messageBoxes.clear();
    dbs->setBlnLoadingSchema(true);
    DocumentFileSections::LoadAllViews(*dbs, read.doc().first_child(), true, QStringLiteral("Loading Views"));
    dbs->setBlnLoadingSchema(false);
    ASSERT_EQ(dbs->lngViewCount(), 4);
    // The views keep the order of the file, so the positions 1 to 4 are those of the text above.
    CView* onOrders = dbs->clsView(1);
    CView* top = dbs->clsView(2);
    CView* other = dbs->clsView(3);
    CView* broken = dbs->clsView(4);

    EXPECT_EQ(onOrders->udtFromObject(1).lngObjectID, orders->lngTableID());
    EXPECT_EQ(onOrders->udtFromObject(1).strObjectRootName, QStringLiteral("Orders"));
    // The root came from the file as orders. The view has no custom name, so it takes the table's
    // own spelling once its source is resolved.
    EXPECT_EQ(onOrders->udtViewProperties().strRootName, QStringLiteral("Orders"));
    // This source is of the view kind, so ORDERS leads to the first view and not to the table of
    // the same root.
    EXPECT_EQ(top->udtFromObject(1).lngObjectID, onOrders->lngViewID());
    EXPECT_EQ(top->udtFromObject(1).strObjectRootName, QStringLiteral("Orders"));
    EXPECT_EQ(other->udtFromObject(1).lngObjectID, customers->lngTableID());
    EXPECT_EQ(other->udtFromObject(1).strObjectRootName, QStringLiteral("Customers"));
    for (const CView* sound : {onOrders, top, other})
        EXPECT_FALSE(sound->udtViewProperties().blnManualEdit) << sound->strViewName().toStdString();
    // Code and OrderID are valid here. The one bad reference, Notes, is enough to switch the view.
    EXPECT_TRUE(broken->udtViewProperties().blnManualEdit);
    const QString shown = ShownText();
    EXPECT_TRUE(shown.contains(QStringLiteral(" - The column 'Notes' does not exist in the Table 'Orders'") + CRLF))
        << shown.toStdString();
    // One message in total shows that the three sound views were not reported.
    EXPECT_EQ(shown.count(QStringLiteral("Invalid View: ")), 1) << shown.toStdString();

    // The names keep following once loaded.
    udtTableProperties record = orders->udtTableProperties();
    record.strRootName = QStringLiteral("Sales");
    // The change runs along a chain: the table becomes Sales, the first view's source and root
    // follow, and then the source of the view built on it.
    orders->setUdtTableProperties(record);
    EXPECT_EQ(onOrders->udtFromObject(1).strObjectRootName, QStringLiteral("Sales"));
    EXPECT_EQ(onOrders->udtViewProperties().strRootName, QStringLiteral("Sales"));
    EXPECT_EQ(top->udtFromObject(1).strObjectRootName, QStringLiteral("Sales"));
}

// The pass that renames every view walks lists of the views holding each
// source and of the triggers on each view instead of every view and
// trigger. Whatever the views do to each other during the pass (a view
// renamed later in the pass resolving a source of an earlier one by its old
// name, names following sources in both directions, triggers following their
// views), it must end exactly where renaming the views one by one outside a
// pass ends; the document is put back from a snapshot between the two runs.
// The rounds change the collections between passes.
TEST_F(ViewValidationTest, RenamingEveryViewInOnePassEndsAsRenamingThemOneByOne)
{
    // These views have no columns, which validation would report as a problem, so they can be read
    // just because the load below leaves it out.
    const auto view = [](const QString& root, bool custom, const QString& kind, const QString& source) {
        return QStringLiteral("<View><ViewProperties><strRootName>") + root
               + QStringLiteral("</strRootName><blnUseCustomName>")
               + (custom ? QStringLiteral("True") : QStringLiteral("False"))
               + QStringLiteral("</blnUseCustomName></ViewProperties><FromObjects><FromObject enuFromObjectType=\"")
               + kind + QStringLiteral("\" strObjectRootName=\"") + source
               + QStringLiteral("\" strAlias=\"s\"/></FromObjects><Columns></Columns></View>");
    };
    // Views read without validation keep their sources unresolved and their
    // stored names, as a file leaves them before the pass.
    const auto load = [&](const QString& views) {
        XMLDocument read;
        ASSERT_TRUE(read.LoadXML(QStringLiteral("<Views>") + views + QStringLiteral("</Views>")));
        dbs->setBlnLoadingSchema(true);
        // The false argument turns validation off. With it on, the sources would be resolved here
        // and nothing would be left for the pass to resolve.
        DocumentFileSections::LoadAllViews(*dbs, read.doc().first_child(), false, QStringLiteral("Loading Views"));
        dbs->setBlnLoadingSchema(false);
    };
    // The parent may be a table or a view, given by its ID. The ASSERT leaves the lambda alone and
    // not the test that calls it.
    const auto addTrigger = [&](int32_t parentID) {
        auto trigger = std::make_unique<CTrigger>();
        CTrigger* added = trigger.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(trigger));
        ASSERT_TRUE(added->AddTriggerSilently(parentID));
    };
    // Puts the state that the two runs must agree on into text: for a view its ID, name, root,
    // index entry and sources, for a trigger its parent and name. As the lines follow the
    // document's order, a difference shows directly in the failed comparison.
    const auto describe = [&] {
        QStringList lines;
        for (int32_t i = 1; i <= dbs->lngViewCount(); ++i) {
            const CView* v = dbs->clsView(i);
            QString line = QString::number(v->lngViewID()) + QLatin1Char(' ') + v->strViewName() + QLatin1Char(' ')
                           + v->udtViewProperties().strRootName + QLatin1Char(' ')
                           + (dbs->IsDuplicateObjectName(v->strViewName(), 0) ? QStringLiteral("indexed")
                                                                              : QStringLiteral("unindexed"));
            for (const udtFromObject& source : v->FromObjects())
                line += QStringLiteral(" [") + QString::number(source.enuFromObjectType) + QLatin1Char(' ')
                        + QString::number(source.lngObjectID) + QLatin1Char(' ') + source.strObjectRootName
                        + QLatin1Char(']');
            lines.append(line);
        }
        for (int32_t i = 1; i <= dbs->lngTriggerCount(); ++i) {
            const CTrigger* t = dbs->clsTrigger(i);
            lines.append(QString::number(t->lngTriggerID()) + QStringLiteral(" on ")
                         + QString::number(t->lngParentTableID()) + QLatin1Char(' ') + t->strTriggerName());
        }
        return lines;
    };
    // Runs the slow way first, notes where it ends, puts the document back and then runs the pass
    // from the same starting point.
    const auto compare = [&](const char* round) {
        SCOPED_TRACE(round);
        const QStringList before = describe();
        // Both runs must begin from equal documents, as a view renamed in the first would already
        // have resolved sources and a new name in the second.
        std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
        for (int32_t i = 1; i <= dbs->lngViewCount(); ++i)
            dbs->clsView(i)->UpdateViewName(true);
        const QStringList oneByOne = describe();
        dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
        ASSERT_EQ(describe(), before) << "the snapshot puts the document back";
        // The pass counts its progress into this variable, so it must come back with the number of
        // views.
        int32_t done = 0;
        DocumentPropagation::UpdateAllViewNames(*dbs, done, dbs->lngViewCount(), false, QString(), true);
        EXPECT_EQ(done, dbs->lngViewCount());
        EXPECT_EQ(describe(), oneByOne);
        // Equal results would prove nothing if neither run had changed a name, so the round has to
        // differ from its start.
        EXPECT_NE(oneByOne, before) << "the round renames something";
    };

    // Round 1: the first view names the third by its old root and the
    // fourth the first by its old root; both resolve only when the named
    // view renames itself, after or before them in the pass.
    load(view(QStringLiteral("Stale"), false, QStringLiteral("VIEW"), QStringLiteral("Gamma"))
         + view(QStringLiteral("Beta"), true, QStringLiteral("TABLE"), QStringLiteral("Orders"))
         + view(QStringLiteral("Gamma"), false, QStringLiteral("TABLE"), QStringLiteral("customers"))
         + view(QStringLiteral("Delta"), false, QStringLiteral("VIEW"), QStringLiteral("Stale"))
         + view(QStringLiteral("Eps"), true, QStringLiteral("VIEW"), QStringLiteral("Beta")));
    ASSERT_EQ(dbs->lngViewCount(), 5);
    // These pointers are used again after compare has restored the document. That works because a
    // restore refills the view objects it finds and does not replace them.
    CView* first = dbs->clsView(1);
    CView* third = dbs->clsView(3);
    CView* fourth = dbs->clsView(4);
    // The triggers are mixed on purpose: two hang on the third view, so a list for one view holds
    // more than one entry, and another hangs on a table, which a pass over views has to leave in
    // place.
    addTrigger(first->lngViewID());
    addTrigger(orders->lngTableID());
    addTrigger(third->lngViewID());
    addTrigger(fourth->lngViewID());
    addTrigger(third->lngViewID());
    compare("as read");
    EXPECT_EQ(first->udtFromObject(1).lngObjectID, third->lngViewID()) << "resolved later in the pass";
    // The first view was known as Stale when it renamed itself, and this source still held that
    // old root. It was found by it and now has the view's ID.
    EXPECT_EQ(fourth->udtFromObject(1).lngObjectID, first->lngViewID());
    EXPECT_EQ(dbs->clsView(5)->udtFromObject(1).lngObjectID, dbs->clsView(2)->lngViewID());

    // Round 2: sources left unresolved again, a view taken out before them,
    // a trigger taken out, and views added over old names.
    first->UpdateFromObjectID(1, 0);
    fourth->UpdateFromObjectID(1, 0);
    // Taking out position 2 moves the views behind it up by one. Lists kept by position from the
    // earlier pass would now point at the wrong views.
    const int32_t removed = dbs->clsView(2)->lngViewID();
    dbs->DeleteNameLookupObject(removed);
    ASSERT_TRUE(dbs->RemoveAt<CView>(2));
    // The ID is read from the trigger before the next line removes it. It hung on the first view,
    // which is left without a trigger.
    dbs->DeleteNameLookupObject(dbs->clsTrigger(1)->lngTriggerID());
    ASSERT_TRUE(dbs->RemoveAt<CTrigger>(1));
    load(view(QStringLiteral("Late"), false, QStringLiteral("VIEW"), QStringLiteral("Delta"))
         + view(QStringLiteral("Later"), false, QStringLiteral("VIEW"), QStringLiteral("Late")));
    // The newest view gets a trigger as well, so the pass must know of views and triggers that
    // were not there in the first round.
    addTrigger(dbs->clsView(dbs->lngViewCount())->lngViewID());
    compare("after changes");
}

namespace {

// The orders table's reference counts, by column, as a recount of every
// table leaves them.
std::vector<int32_t> RecountedReferences(CDatabaseSchema& document, const CTable* table)
{
    // The counts are built afresh and not adjusted, so the result depends on what the views refer
    // to now and not on what was counted before.
    document.ResetAllTableColumnReferenceCounts();
    std::vector<int32_t> counts;
    for (int32_t i = 1; i <= table->lngColumnCount(); ++i)
        counts.push_back(table->clsColumn(i)->udtColumnProperties().lngColumnReferenceCount);
    return counts;
}

// Gives the bytes a file would hold for this view, so two states can be compared in full without
// naming their fields.
QByteArray SavedView(CView* view)
{
    XMLDocument written;
    pugi::xml_node container = written.doc().append_child("Views");
    EXPECT_TRUE(view->SaveView(container, QStringLiteral("\t")));
    return written.ToBytes();
}

} // namespace

// Picked columns read back from a file, whatever the order, letter case or
// repeats of the picks: every reference reads as the select text's part
// after the dot, and the view's bytes, SQL, validity and the table's
// reference counts are those of the view as built.
TEST_F(ViewValidationTest, ReadReferencesKeepTheirSpellingAndTheViewsAnswers)
{
    struct Case {
        const char* what;
        QStringList picked;
    };
    // Besides the plain order, the rows cover letter case unlike the table's, a column picked
    // twice, and a jump over a column that is picked later.
    const Case cases[] = {
        {"in the table's order", {"OrderID", "CustomerID", "Code"}},
        {"in another letter case", {"orderid", "CUSTOMERID", "Code"}},
        {"out of order with a repeat", {"Code", "OrderID", "Code", "CustomerID"}},
        {"a column left out", {"OrderID", "Code", "CustomerID"}},
    };
    int32_t made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString root = QStringLiteral("Read%1").arg(++made);
        CView* view = AddView(root);
        ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
        for (const QString& column : c.picked)
            ASSERT_TRUE(Pick(view, QStringLiteral("o"), column));
        // The bytes, the SQL and the counts are taken before ReadBack, which destroys this view.
        // They are the reference for the one read from the file.
        const QByteArray bytes = SavedView(view);
        const QString sql = view->GenerateSQL(true);
        const std::vector<int32_t> counts = RecountedReferences(*dbs, orders);
        ui().messageBoxes.clear();
        view = ReadBack(view);
        ASSERT_EQ(view->lngColumnCount(), c.picked.size());
        EXPECT_FALSE(view->udtViewProperties().blnManualEdit) << ShownText().toStdString();
        for (int32_t i = 1; i <= view->lngColumnCount(); ++i) {
            SCOPED_TRACE(i);
            const CViewColumn* column = view->clsColumn(i);
            ASSERT_EQ(column->lngSubColumnCount(), 1);
            const QString reference = column->SubColumns().front().strSourceColumnName;
            // The spelling is that of the pick and not that of the table: for orderid the
            // reference reads orderid, although the column is called OrderID.
            EXPECT_EQ(reference, c.picked[i - 1]);
            EXPECT_EQ(column->strComputedValue(), QStringLiteral("o.") + c.picked[i - 1]);
        }
        EXPECT_EQ(SavedView(view), bytes);
        EXPECT_EQ(view->GenerateSQL(true), sql);
        QString errors;
        // The errors are collected in a string and no message is shown, so the columns can be
        // tested again without switching the view.
        EXPECT_TRUE(DocumentLoading::ValidateViewColumns(*dbs, *view, errors)) << errors.toStdString();
        EXPECT_EQ(RecountedReferences(*dbs, orders), counts);
        const int32_t viewID = view->lngViewID();
        // The view is taken out before the next case, as its references would otherwise be counted
        // along with those of the next view.
        dbs->DeleteNameLookupObject(viewID);
        ASSERT_TRUE(dbs->RemoveAt<CView>(dbs->GetViewIndexFromID(viewID)));
    }
}

// A reference read from a file keeps its own characters when its table
// column is renamed after the load without the views being told, and
// follows a rename the document passes on.
TEST_F(ViewValidationTest, AReadReferenceKeepsItsTextUntilTheDocumentPassesARenameOn)
{
    // Builds a view over the three columns of orders and returns the one read back, since the
    // references under test are those that come from a file.
    const auto readView = [&](const QString& root) {
        CView* view = AddView(root);
        EXPECT_TRUE(AddSource(view, orders, QStringLiteral("o")));
        for (const char* column : {"OrderID", "CustomerID", "Code"})
            EXPECT_TRUE(Pick(view, QStringLiteral("o"), QLatin1String(column)));
        return ReadBack(view);
    };
    CView* view = readView(QStringLiteral("Before"));
    ASSERT_FALSE(view->udtViewProperties().blnManualEdit);
    const QByteArray bytes = SavedView(view);

    // The column's own record written: nothing tells the view.
    udtColumnProperties record = orders->clsColumn(2)->udtColumnProperties();
    record.strColumnName = QStringLiteral("ClientID");
    // The record is written on the column object itself, past UpdateColumn of the table, and that
    // is why the view hears nothing of it.
    orders->clsColumn(2)->setUdtColumnProperties(record);
    ASSERT_EQ(orders->clsColumn(2)->strColumnName(), QStringLiteral("ClientID"));
    EXPECT_EQ(view->clsColumn(2)->udtSubColumn(1).strSourceColumnName, QStringLiteral("CustomerID"));
    EXPECT_EQ(References(view->clsColumn(2)), QStringLiteral("o.CustomerID"));
    EXPECT_EQ(SavedView(view), bytes);
    QString errors;
    // The view still asks for CustomerID while the table now holds ClientID, so the column fails
    // although neither the view nor its text has changed.
    EXPECT_FALSE(DocumentLoading::ValidateViewColumns(*dbs, *view, errors));
    EXPECT_TRUE(errors.contains(QStringLiteral(" - The column 'CustomerID' does not exist in the Table 'Orders'")))
        << errors.toStdString();
    // In table order the counts are 1 for OrderID, 0 for ClientID and 1 for Code, because no
    // reference carries the new name.
    EXPECT_EQ(RecountedReferences(*dbs, orders), (std::vector<int32_t>{1, 0, 1}));

    // Renamed back through the table: the document passes it on.
    record = orders->clsColumn(2)->udtColumnProperties();
    record.strColumnName = QStringLiteral("CustomerID");
    // The direct write first brings the column back to the name the view still uses. UpdateColumn
    // then renames from CustomerID to BuyerID, and the view's reference matches that old name.
    orders->clsColumn(2)->setUdtColumnProperties(record);
    record = orders->clsColumn(2)->udtColumnProperties();
    record.strColumnName = QStringLiteral("BuyerID");
    ASSERT_TRUE(orders->UpdateColumn(QStringLiteral("CustomerID"), record, true));
    EXPECT_EQ(References(view->clsColumn(2)), QStringLiteral("o.BuyerID"));
    EXPECT_EQ(view->clsColumn(2)->strComputedValue(), QStringLiteral("o.BuyerID"));
    EXPECT_EQ(References(view->clsColumn(1)), QStringLiteral("o.OrderID"));
    EXPECT_EQ(References(view->clsColumn(3)), QStringLiteral("o.Code"));
    // The string still holds the text of the failed test above, so it is emptied before it is
    // passed in again.
    errors.clear();
    EXPECT_TRUE(DocumentLoading::ValidateViewColumns(*dbs, *view, errors)) << errors.toStdString();
    // The second count is back at 1: the reference moved to BuyerID together with the column.
    EXPECT_EQ(RecountedReferences(*dbs, orders), (std::vector<int32_t>{1, 1, 1}));
}

