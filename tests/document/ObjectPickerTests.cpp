// The lists the document fills for dialogs to pick objects from (through a
// recording list), and the search window run on the live document inside a
// snapshot.

#include "model/ViewTestFixture.h"
#include "support/FakeManageDialogs.h"
#include "support/FakeObjectListTarget.h"

#include "CComment.h"
#include "CRule.h"

using testsupport::FakeObjectListTarget;

namespace {

// The loaders write tables, views, rules, comments, keys and constraints into a list the test
// owns, and the checks read back its texts, IDs, selection and freeze count. The combo box loaders
// take an ID to select and an ID to leave out, most of them followed by switches for displayed
// objects only or for clearing first; the list box loaders take a table and a switch to keep the
// selection. A hidden third table, added to the fixture's Customers and Orders, makes the display
// rule visible. The last test scripts the search window's result and edit, then checks what Search
// leaves in the document.
class ObjectPickerTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Stacking order: Customers, Orders, Archive (hidden).
        archive = AddTable(QStringLiteral("Archive"));
        Hide(archive);
    }

    // The record is a copy, so the flag takes effect only when the setter gets the record back.
    static void Hide(CTable* table)
    {
        udtTableProperties record = table->udtTableProperties();
        record.blnDisplay = false;
        table->setUdtTableProperties(record);
    }
    static void Hide(CView* view)
    {
        udtViewProperties record = view->udtViewProperties();
        record.blnDisplay = false;
        view->setUdtViewProperties(record);
    }
    CComment* AddComment(const QString& title, bool shown)
    {
        auto comment = std::make_unique<CComment>();
        // The plain pointer has to be taken before the move, since the unique_ptr is null
        // afterwards.
        CComment* added = comment.get();
        // The comment gets its document and a new index before it is appended; title and display
        // flag follow once the document holds it.
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(comment));
        added->setStrCommentTitle(title);
        added->setBlnDisplay(shown);
        return added;
    }
    CRule* AddRule(const QString& name)
    {
        auto rule = std::make_unique<CRule>();
        CRule* added = rule.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(rule));
        added->setStrRuleName(name);
        return added;
    }

    CTable* archive = nullptr;
};

} // namespace

TEST_F(ObjectPickerTest, TableBoxesHonourLeaveOutPreselectAndDisplayedOnly)
{
    const int32_t customersID = customers->lngTableID();
    const int32_t ordersID = orders->lngTableID();
    const int32_t archiveID = archive->lngTableID();
    struct Case {
        const char* what;
        // Zero or a negative value selects nothing, which the last case tries with a real ID
        // negated.
        int32_t select;
        int32_t leaveOut;
        bool displayedOnly;
        QStringList texts;
        QString selected;
    };
    // Leaving out beats preselecting, and preselecting beats the display rule. With Orders in both
    // roles it is neither listed nor selected; with Archive preselected, it is listed although it
    // is hidden and only displayed tables were asked for.
    const Case cases[] = {
        {"every table in stacking order, hidden ones too", 0, 0, false,
         {QStringLiteral("Customers"), QStringLiteral("Orders"), QStringLiteral("Archive")}, QString()},
        {"the preselected table", ordersID, 0, false,
         {QStringLiteral("Customers"), QStringLiteral("Orders"), QStringLiteral("Archive")}, QStringLiteral("Orders")},
        {"displayed only passes over hidden tables", customersID, 0, true,
         {QStringLiteral("Customers"), QStringLiteral("Orders")}, QStringLiteral("Customers")},
        {"a hidden table that is preselected is listed all the same", archiveID, 0, true,
         {QStringLiteral("Customers"), QStringLiteral("Orders"), QStringLiteral("Archive")}, QStringLiteral("Archive")},
        {"the table left out is never listed, even when preselected", ordersID, ordersID, false,
         {QStringLiteral("Customers"), QStringLiteral("Archive")}, QString()},
        {"a preselect below 1 selects nothing", -ordersID, 0, false,
         {QStringLiteral("Customers"), QStringLiteral("Orders"), QStringLiteral("Archive")}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeObjectListTarget box;
        // An entry from before the call, absent from all the expected texts: the table loader has
        // to clear the list by itself.
        box.AddEntry(QStringLiteral("stale"), 99);
        dbs->LoadComboboxWithTables(&box, c.select, c.leaveOut, c.displayedOnly);
        EXPECT_EQ(box.Texts(), c.texts);
        EXPECT_EQ(box.SelectedText(), c.selected);
        EXPECT_EQ(box.begins, 1);
        EXPECT_EQ(box.frozen, 0) << "the freeze ends";
        // Texts in the right order could still carry the wrong IDs, so each entry's ID is looked
        // up and must lead to the table of that name.
        for (const FakeObjectListTarget::Entry& entry : box.entries)
            EXPECT_EQ(dbs->clsTable(dbs->GetTableIndexFromID(entry.itemData))->strTableName(), entry.text);
    }
}

TEST_F(ObjectPickerTest, ViewRuleCommentAndKeyBoxes)
{
    CView* shown = AddView(QStringLiteral("Shown"));
    CView* hidden = AddView(QStringLiteral("Hidden"));
    Hide(hidden);
    CForeignKey* visibleKey = SilentKey(orders, customers);
    // Only the child table of this key is hidden, Customers is displayed; one hidden end is enough
    // to hide the key.
    CForeignKey* halfHiddenKey = SilentKey(archive, customers);
    CRule* positive = AddRule(QStringLiteral("Positive"));
    AddRule(QStringLiteral("NotEmpty"));
    CComment* note = AddComment(QStringLiteral("Note"), true);
    AddComment(QStringLiteral("Draft"), false);

    // Views and rules add to what the box holds unless asked to clear it.
    FakeObjectListTarget box;
    box.AddEntry(QStringLiteral("kept"), 99);
    // The hidden view is preselected, so it is listed despite the displayed-only switch, and the
    // last argument leaves the old entry in place.
    dbs->LoadComboBoxWithViews(&box, hidden->lngViewID(), 0, true, false);
    EXPECT_EQ(box.Texts(), (QStringList{QStringLiteral("kept"), QStringLiteral("Shown"), QStringLiteral("Hidden")}));
    EXPECT_EQ(box.SelectedText(), QStringLiteral("Hidden"));
    // Same switch without a preselection, and now with clearing: both the old entry and the hidden
    // view disappear.
    dbs->LoadComboBoxWithViews(&box, 0, 0, true, true);
    EXPECT_EQ(box.Texts(), QStringList{QStringLiteral("Shown")});
    dbs->LoadComboBoxWithRules(&box, positive->lngRuleID(), 0, false);
    EXPECT_EQ(box.Texts(), (QStringList{QStringLiteral("Shown"), QStringLiteral("Positive"), QStringLiteral("NotEmpty")}));
    // Entries count from 0, and the view left from the previous load is entry 0, so the first rule
    // is entry 1.
    EXPECT_EQ(box.EntryData(1), positive->lngRuleID());
    dbs->LoadComboBoxWithRules(&box, 0, positive->lngRuleID(), true);
    EXPECT_EQ(box.Texts(), QStringList{QStringLiteral("NotEmpty")});

    // Tables and views: every table, then every view, hidden ones included;
    // one ID selects one entry.
    dbs->LoadComboBoxWithTablesAndViews(&box, shown->lngViewID(), orders->lngTableID());
    // Orders is missing because it was passed as the table to leave out. The rule from the load
    // before is gone too, so this loader clears the box without being asked.
    EXPECT_EQ(box.Texts(), (QStringList{QStringLiteral("Customers"), QStringLiteral("Archive"), QStringLiteral("Shown"),
                                        QStringLiteral("Hidden")}));
    EXPECT_EQ(box.SelectedText(), QStringLiteral("Shown"));

    // Comments and keys: the displayed-only lists of the go-to dialog. A key
    // to a hidden table is hidden.
    dbs->LoadComboBoxWithComments(&box, 0, 0, true);
    EXPECT_EQ(box.Texts(), QStringList{note->GetCommentName()});
    dbs->LoadComboBoxWithForeignKeys(&box, 0, 0, true);
    EXPECT_EQ(box.Texts(), QStringList{visibleKey->strForeignKeyName()});
    dbs->LoadComboBoxWithForeignKeys(&box, halfHiddenKey->lngForeignKeyID(), 0, true);
    // Preselecting the half-hidden key brings it back into the list, the same exception as for
    // tables and views.
    EXPECT_EQ(box.Texts(), (QStringList{visibleKey->strForeignKeyName(), halfHiddenKey->strForeignKeyName()}));
    EXPECT_EQ(box.SelectedText(), halfHiddenKey->strForeignKeyName());
    EXPECT_EQ(box.frozen, 0);
}

TEST_F(ObjectPickerTest, ARefilledConstraintListKeepsItsSelectedObject)
{
    CUniqueConstraint* code = Constraint(customers, {QStringLiteral("Code")});
    Constraint(orders, {QStringLiteral("Code")});   // another table's
    FakeObjectListTarget list(true);
    const int32_t tableID = customers->lngTableID();

    dbs->LoadListBoxWithTableUniqueConstraints(&list, tableID, false);
    ASSERT_EQ(list.Texts(), QStringList{code->strUniqueConstraintName()});
    EXPECT_EQ(list.selected, 0) << "the first entry when nothing is kept";
    // The extent follows from the length of the name: ten characters would give 7 * 10 + 17 = 87.
    EXPECT_EQ(list.extent, 7 * int32_t(code->strUniqueConstraintName().size()) + 17);

    // A constraint whose name sorts first: the kept one is one line lower.
    CUniqueConstraint* first = Constraint(customers, {QStringLiteral("CustomerID")});
    // Custom naming with prefix and suffix emptied makes the full name start with the root, so
    // that "aaa" can decide the sort order.
    udtUniqueConstraintProperties record = first->udtUniqueConstraintProperties();
    record.blnUseCustomName = true;
    record.strRootName = QStringLiteral("aaa");
    record.udtNamingItem.strPrefix.clear();
    record.udtNamingItem.strSuffix.clear();
    first->setUdtUniqueConstraintProperties(record);
    // The next step proves something only if the new name sorts ahead of the selected one, so this
    // is made sure of first.
    ASSERT_LT(QString::compare(first->strUniqueConstraintName(), code->strUniqueConstraintName(), Qt::CaseInsensitive),
              0);
    dbs->LoadListBoxWithTableUniqueConstraints(&list, tableID, true);
    EXPECT_EQ(list.Texts(), (QStringList{first->strUniqueConstraintName(), code->strUniqueConstraintName()}));
    EXPECT_EQ(list.SelectedText(), code->strUniqueConstraintName());
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(list.frozen, 0);

    // The kept object gone: the first entry. An empty list: nothing, extent 0.
    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteUniqueConstraint(code->lngUniqueConstraintID(), confirm, false));
    dbs->LoadListBoxWithTableUniqueConstraints(&list, tableID, true);
    EXPECT_EQ(list.SelectedText(), first->strUniqueConstraintName());
    // The same list is filled with another kind, of which this table has none; the old entries,
    // selection and extent must not survive.
    dbs->LoadListBoxWithTableCheckConstraints(&list, tableID, true);
    EXPECT_TRUE(list.entries.empty());
    EXPECT_EQ(list.selected, -1);
    EXPECT_EQ(list.extent, 0);

    // Foreign keys: only those whose child is the table, in creation order.
    CForeignKey* second = SilentKey(orders, customers);
    // The same two tables the other way round: Orders is the parent here, so this key must stay
    // out of its list.
    SilentKey(customers, orders);
    CForeignKey* third = SilentKey(orders, archive);
    FakeObjectListTarget keys;
    dbs->LoadListBoxWithChildTableForeignKeys(&keys, orders->lngTableID(), false);
    EXPECT_EQ(keys.Texts(), (QStringList{second->strForeignKeyName(), third->strForeignKeyName()}));
    EXPECT_EQ(keys.EntryData(1), third->lngForeignKeyID());
}

TEST_F(ObjectPickerTest, SearchKeepsOnlyWhatAnOkWithChangesMade)
{
    testsupport::ScopedManageDialogs manage;
    testsupport::FakeManageDialogs::Script& search = manage.dialogs.search;
    // Plays the replace a user would make in the window. It looks the table up by its old name in
    // whatever document it is handed.
    const auto renameOrders = [](CDatabaseSchema& document) {
        CTable* table = document.GetTableFromName(QStringLiteral("Orders"), true, 0);
        udtTableProperties record = table->udtTableProperties();
        record.strRootName = QStringLiteral("Sales");
        table->setUdtTableProperties(record);
    };
    struct Case {
        const char* what;
        // The window's return value: 1 for OK, 2 for Cancel.
        int32_t result;
        bool dirty;
        bool answer;
        QString name;
    };
    // The order matters. The rename looks for "Orders", so the case that keeps the new name has to
    // come last; the Cancel case before it must really put the old name back.
    const Case cases[] = {
        {"Cancel after a replace puts the document back", 2, true, false, QStringLiteral("Orders")},
        {"OK without a change records nothing", 1, false, false, QStringLiteral("Orders")},
        {"OK after a replace keeps it", 1, true, true, QStringLiteral("Sales")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        search.result = c.result;
        search.dirty = c.dirty;
        // The explicit std::function gives both branches a common type; a bare lambda and nullptr
        // have none.
        search.act = c.dirty ? std::function<void(CDatabaseSchema&)>(renameOrders) : nullptr;
        // A load recorded in an earlier case would otherwise count as this one's.
        window.calls.clear();
        const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();
        EXPECT_EQ(dbs->Search(), c.answer);
        EXPECT_EQ(search.seenDocument, dbs.get()) << "the window works on the live document";
        // The fixture's pointer is used after the search, so a Cancel has to restore the name in
        // the same table object.
        EXPECT_EQ(orders->strTableName(), c.name);
        // Neither the snapshot nor putting it back may use up an index for new objects, or later
        // objects would be numbered differently after a mere search.
        EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);
        // After OK the explorer is rebuilt, changed or not.
        bool reloaded = false;
        for (const auto& call : window.calls)
            reloaded = reloaded || call.what == QStringLiteral("load");
        // After Cancel the test leaves it open whether the explorer is loaded again.
        if (c.result == 1) {
            EXPECT_TRUE(reloaded);
        }
    }
    EXPECT_EQ(search.shown, 3);
}
