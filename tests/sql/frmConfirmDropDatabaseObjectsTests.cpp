// The drop confirmation on the catalog stand-in: what it lists, its boxes,
// OK and Cancel, and the lists it hands back.
#include "database/CatalogStandInFixture.h"
#include "sql/GeneratorTestFixture.h"

#include "CTreeView.h"
#include "frmConfirmDropDatabaseObjects.h"
#include "modUtilities.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

using textconstants::CRLF;

namespace {

// Puts the drop confirmation dialog in front of a small fake catalog and checks what it shows and
// returns. SetUp fills the catalog, opens the connection and builds a document whose tables only
// partly exist there. Run then hands the document, a connection and the ID lists to a dialog,
// shows it modally and performs the test's steps from a timer while ShowModal blocks. After Run
// returns, the tests read the outcome through GetResult and GetFormValues. Message boxes go
// through HeadlessUI, so an answer must be queued before the step that asks.
class ConfirmDropTest : public GeneratorTest, public databasetest::CatalogStandIn {
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        CreateStandIn();
        // Orders (1) and Lines (2) reference each other: key 4 sits on Lines and points to Orders,
        // key 5 the other way round. Both keys therefore depend on Orders, one by declaration and
        // one by reference. Summary is a view that no list asks for, so it must not turn up in the
        // tree.
        ASSERT_TRUE(RunOnCatalog(QStringLiteral(
            "INSERT INTO SYSOBJECTS (id, name, uid, xtype, type, parent_obj) VALUES"
            " (1, 'Orders', 1, 'U ', 'U ', 0), (2, 'Lines', 1, 'U ', 'U ', 0), (3, 'CK_Orders', 1, 'C ', 'C ', 1),"
            " (4, 'FK_Lines_Orders', 1, 'F ', 'F ', 2), (5, 'FK_Orders_Lines', 1, 'F ', 'F ', 1),"
            " (6, 'TR_Orders', 1, 'TR', 'TR', 1), (9, 'Summary', 1, 'V ', 'V ', 0);"
            "INSERT INTO SYSFOREIGNKEYS VALUES (4, 2, 1, 1, 1, 1), (5, 1, 2, 1, 1, 1);"
            "INSERT INTO SYSINDEXES (id, indid, name) VALUES (1, 1, 'PK_Orders'), (1, 2, 'IX_Date')")));
        connection.OpenDatabaseConnection(target, QString());
        ASSERT_TRUE(connection.IsDatabaseConnectionOpen());
        // Fresh gets no catalog row, so it stands for a table that is in the document but not yet
        // in the database.
        orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("A"), QStringLiteral("Integer")}});
        fresh = AddTable(QStringLiteral("Fresh"), {{QStringLiteral("A"), QStringLiteral("Integer")}});
        lines = AddTable(QStringLiteral("Lines"), {{QStringLiteral("A"), QStringLiteral("Integer")}});
        // Slot 0 is a filler and the IDs start at slot 1, so code that walks these lists has to
        // skip the first element.
        lists.lngTableIDs = {0, lines->lngTableID(), fresh->lngTableID(), orders->lngTableID()};
    }
    void TearDown() override
    {
        // The connection is let go before the catalog it points to is removed.
        connection.Clear();
        RemoveStandIn();
        GeneratorTest::TearDown();
    }
    // Shows the dialog modally and acts once its first activation ran.
    void Run(frmConfirmDropDatabaseObjects& form, const std::function<void()>& act,
             CDatabaseSchemaConnection* through = nullptr)
    {
        // The lists are handed over as they stand at this moment, so a test that wants other IDs
        // must change them before it calls Run.
        form.SetFormValues(dbs.get(), through ? through : &connection, lists);
        // Acts once the dialog has loaded its lists and is no longer busy
        // (the load may take longer than any fixed delay on a loaded machine).
        auto* wait = new QTimer(&form);
        // The timer has to be running before ShowModal, because that call does not return until
        // the dialog closes.
        wait->setInterval(10);
        // The act is captured by value, and the form is both the timer's parent and the
        // connection's context, so no tick can reach a form that is gone.
        QObject::connect(wait, &QTimer::timeout, &form, [&form, act, wait] {
            if (!form.isVisible() || !form.isEnabled() || !form.blnLoaded())
                return;
            // Stopping first keeps the steps from running twice, since an act may process events
            // itself and let another tick through.
            wait->stop();
            act();
            // An act that leaves the dialog open, or returns early on a failed ASSERT, would keep
            // ShowModal waiting for good. Cancel asks for confirmation, so a Yes is queued before
            // it is clicked.
            if (form.isVisible()) {
                HeadlessUI().queuedAnswers.push_back(vbYes);
                form.btnCancel_Click();
            }
        });
        wait->start();
        form.ShowModal();
    }
    // Gives the captions of the direct children in the order shown, so comparing the result checks
    // the sorting as well as the content.
    static QStringList Texts(const QTreeWidgetItem* node)
    {
        QStringList texts;
        for (int i = 0; i < node->childCount(); ++i)
            texts.append(node->child(i)->text(0));
        return texts;
    }
    // Object nodes are keyed by the letter T, a null character and the document's table ID, for
    // example T, null, 7. The ID comes from the document and not from the catalog, so the lookup
    // needs no catalog row.
    QTreeWidgetItem* ObjectNode(frmConfirmDropDatabaseObjects& form, CTable* table)
    {
        return form.tvwObjects()->NodeByKey(QStringLiteral("T") + QChar(0) + QString::number(table->lngTableID()));
    }

    CDatabaseSchemaConnection connection;
    udtGenerateSQLFormValues lists;
    CTable* orders = nullptr;
    CTable* fresh = nullptr;
    CTable* lines = nullptr;
};

} // namespace

TEST_F(ConfirmDropTest, ItListsWhatTheCatalogHoldsWithItsDependants)
{
    frmConfirmDropDatabaseObjects form;
    Run(form, [&] {
        CTreeView* tree = form.tvwObjects();
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* folder = tree->topLevelItem(0);
        EXPECT_EQ(folder->text(0), QStringLiteral("Tables"));
        EXPECT_TRUE(CTreeView::Bold(folder));
        // Four names could appear, but Fresh has no catalog row and Summary was not asked for.
        // Lines comes first although Orders has the lower catalog ID.
        EXPECT_EQ(Texts(folder), (QStringList{QStringLiteral("Lines"), QStringLiteral("Orders")}));
        QTreeWidgetItem* node = ObjectNode(form, orders);
        ASSERT_NE(node, nullptr);
        // State image 2 is a checked box, 1 an unchecked one and 0 no box at all. Only the object
        // nodes carry a box; the folder and the dependants have none.
        EXPECT_EQ(CTreeView::StateImage(node), 2);
        EXPECT_EQ(CTreeView::StateImage(folder), 0);
        // Its check constraint, the keys declared on it and the one that
        // references it (listed once), its indexes and its trigger.
        EXPECT_EQ(Texts(node), (QStringList{QStringLiteral("CK_Orders"), QStringLiteral("FK_Lines_Orders"),
                                            QStringLiteral("FK_Orders_Lines"), QStringLiteral("IX_Date"),
                                            QStringLiteral("PK_Orders"), QStringLiteral("TR_Orders")}));
        EXPECT_EQ(CTreeView::StateImage(node->child(0)), 0);
        EXPECT_EQ(tree->currentItem(), nullptr);
        EXPECT_FALSE(folder->isExpanded());
        form.btnOK_Click();
    });
    EXPECT_EQ(form.GetResult(), 1);
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
    udtGenerateSQLFormValues back;
    form.GetFormValues(back);
    // Fresh comes back although the tree never showed it: an ID missing from the catalog passes
    // through untouched.
    std::vector<int32_t> expected = {0, orders->lngTableID(), fresh->lngTableID(), lines->lngTableID()};
    // The IDs return in ascending order, and sorting from the second element leaves the filler in
    // slot 0 where it is.
    std::sort(expected.begin() + 1, expected.end());
    EXPECT_EQ(back.lngTableIDs, expected);
}

TEST_F(ConfirmDropTest, NothingHeldEndsWithOKAtOnce)
{
    // With only Fresh in the list, the catalog holds nothing to confirm. The test calls ShowModal
    // without Run because the dialog has to end by itself, with no click.
    lists.lngTableIDs = {0, fresh->lngTableID()};
    frmConfirmDropDatabaseObjects form;
    form.SetFormValues(dbs.get(), &connection, lists);
    form.ShowModal();
    EXPECT_EQ(form.GetResult(), 1);
    udtGenerateSQLFormValues back;
    form.GetFormValues(back);
    EXPECT_EQ(back.lngTableIDs, (std::vector<int32_t>{0, fresh->lngTableID()}));
}

TEST_F(ConfirmDropTest, AClosedConnectionLoadsNothingAndEndsAsCancelled)
{
    // This connection is never opened, so loading fails with one message and the result is 2, the
    // same as for Cancel.
    CDatabaseSchemaConnection closed;
    frmConfirmDropDatabaseObjects form;
    form.SetFormValues(dbs.get(), &closed, lists);
    form.ShowModal();
    EXPECT_EQ(form.GetResult(), 2);
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt,
              QStringLiteral("frmConfirmDropDatabaseObjects::LoadFormValues().  Error: Database connection not open."));
}

TEST_F(ConfirmDropTest, BoxesToggleByClickAndSpaceAndTheCheckAllBoxFollows)
{
    frmConfirmDropDatabaseObjects form;
    QCheckBox* all = form.findChild<QCheckBox*>(QStringLiteral("chkCheckAll"));
    Run(form, [&] {
        CTreeView* tree = form.tvwObjects();
        // Clicks need real positions in the view, so the nodes are expanded and pending events
        // processed before any rectangle is read.
        tree->expandAll();
        QApplication::processEvents();
        QTreeWidgetItem* node = ObjectNode(form, orders);
        QTreeWidgetItem* other = ObjectNode(form, lines);
        QTreeWidgetItem* folder = tree->topLevelItem(0);
        EXPECT_EQ(all->checkState(), Qt::Checked);
        // A click on the box toggles it; a click on the text does not.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->StateImageRect(node).center());
        EXPECT_EQ(CTreeView::StateImage(node), 1);
        // One of the two objects is now unchecked, which gives the mixed state. It turns to
        // unchecked only when the second one goes as well.
        EXPECT_EQ(all->checkState(), Qt::PartiallyChecked);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(other).center());
        EXPECT_EQ(CTreeView::StateImage(other), 2);
        // The right button on the box itself changes nothing; only the left one toggles.
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->StateImageRect(other).center());
        EXPECT_EQ(CTreeView::StateImage(other), 2);
        // Space on the selected object node toggles; on a folder nothing.
        tree->setCurrentItem(other);
        QTest::keyClick(tree, Qt::Key_Space);
        EXPECT_EQ(CTreeView::StateImage(other), 1);
        EXPECT_EQ(all->checkState(), Qt::Unchecked);
        // The folder caption is bold while something below it is checked, and loses that with the
        // last check.
        EXPECT_FALSE(CTreeView::Bold(folder));
        tree->setCurrentItem(folder);
        QTest::keyClick(tree, Qt::Key_Space);
        EXPECT_EQ(CTreeView::StateImage(folder), 0);
        // A click on the mixed or unchecked box checks all, on the checked
        // one unchecks all.
        CTreeView::SetStateImage(node, 2);
        // One object is checked and one is not at this point, so the click must check the
        // remaining one instead of clearing both.
        form.chkCheckAll_Click();
        EXPECT_EQ(CTreeView::StateImage(other), 2);
        EXPECT_EQ(all->checkState(), Qt::Checked);
        form.chkCheckAll_Click();
        EXPECT_EQ(CTreeView::StateImage(node), 1);
        EXPECT_EQ(all->checkState(), Qt::Unchecked);
    });
}

TEST_F(ConfirmDropTest, OKAsksAboutUncheckedObjectsAndCancelAlwaysAsks)
{
    // Each row sets which boxes are cleared, whether Fresh is in the list and how the question is
    // answered. With both boxes cleared, Fresh decides the outcome: its ID is still left to hand
    // back, so OK gives 1, while without it nothing remains and the result is 2.
    struct Case {
        const char* name;
        bool uncheckOrders;
        bool uncheckLines;
        bool freshAbsent;
        int answer;
        QString question;   // empty: none
        int32_t result;     // 0: stays open
    } cases[] = {
        {"all checked", false, false, true, vbOK, QString(), 1},
        {"one unchecked, OK", true, false, true, vbOK, QStringLiteral("You have unchecked 1 object(s).\r\n"), 1},
        {"one unchecked, Cancel", true, false, true, vbCancel, QStringLiteral("You have unchecked 1 object(s).\r\n"), 0},
        {"all unchecked, absent table", true, true, true, vbOK, QStringLiteral("You have unchecked 2 object(s).\r\n"), 1},
        {"all unchecked, nothing absent", true, true, false, vbOK,
         QStringLiteral("You have unchecked all your Schema Object(s).\r\n"), 2},
    };
    for (const Case& c : cases) {
        // Messages from the previous row would otherwise be counted in this one.
        HeadlessUI().Clear();
        lists.lngTableIDs = c.freshAbsent ? std::vector<int32_t>{0, lines->lngTableID(), fresh->lngTableID(), orders->lngTableID()}
                                          : std::vector<int32_t>{0, lines->lngTableID(), orders->lngTableID()};
        frmConfirmDropDatabaseObjects form;
        bool stayed = false;
        Run(form, [&] {
            if (c.uncheckOrders)
                form.ToggleNode(ObjectNode(form, orders));
            if (c.uncheckLines)
                form.ToggleNode(ObjectNode(form, lines));
            // The answer is queued even for the row that expects no question; there it stays
            // unused and the empty message list proves that nothing was asked.
            HeadlessUI().queuedAnswers = {c.answer};
            form.btnOK_Click();
            // Visibility is recorded here because Run closes a dialog that is still open as soon
            // as the act returns.
            stayed = form.isVisible();
            if (stayed) {
                EXPECT_EQ(CTreeView::StateImage(ObjectNode(form, orders)), 1) << c.name;
                // The Cancel question, answered No, keeps it open too.
                HeadlessUI().queuedAnswers = {vbNo};
                form.btnCancel_Click();
                EXPECT_TRUE(form.isVisible()) << c.name;
                EXPECT_EQ(HeadlessUI().messageBoxes.back().prompt, QStringLiteral("Are you sure you want to cancel?"));
                EXPECT_EQ(HeadlessUI().messageBoxes.back().title, QStringLiteral("Cancel"));
            }
        });
        if (c.question.isEmpty()) {
            EXPECT_TRUE(HeadlessUI().messageBoxes.empty()) << c.name;
        } else {
            ASSERT_FALSE(HeadlessUI().messageBoxes.empty()) << c.name;
            // Index 0 is the question OK asked. A row that stays open adds the Cancel questions
            // behind it.
            EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.startsWith(c.question)) << c.name;
        }
        EXPECT_EQ(stayed, c.result == 0) << c.name;
        // For a row that stayed open the result comes from the forced Cancel in Run, so it says
        // nothing about OK and is not checked.
        if (c.result != 0) {
            EXPECT_EQ(form.GetResult(), c.result) << c.name;
        }
        udtGenerateSQLFormValues back;
        form.GetFormValues(back);
        // The search starts behind the filler in slot 0.
        const bool ordersBack = std::find(back.lngTableIDs.begin() + 1, back.lngTableIDs.end(), orders->lngTableID())
                                != back.lngTableIDs.end();
        // The unchecked table is missing from the returned list in every row, even where the
        // dialog ended as cancelled, so a caller has to look at GetResult before using the lists.
        EXPECT_EQ(ordersBack, !c.uncheckOrders) << c.name;
    }
}

TEST_F(ConfirmDropTest, ATableIsLookedUpUnderItsOwnerWithCatalogNamesSpelledAsTheServerSpellsThem)
{
    // SQL Server 2022: Orders of the schema sales beside dbo's, with a check
    // constraint of its own; the document's Orders is the one of sales.
    StartTrace();
    ASSERT_TRUE(SetServerVersion(QStringLiteral("16.0.1000.6")));
    // The second Orders has its own ID, 11, and belongs to schema 5. A lookup by name alone could
    // find either table; only the owner tells them apart.
    ASSERT_TRUE(RunOnCatalog(QStringLiteral(
        "INSERT INTO tw_schemas VALUES (5, 'sales');"
        "INSERT INTO sysobjects (id, name, uid, xtype, type, parent_obj) VALUES"
        " (11, 'Orders', 5, 'U ', 'U ', 0), (12, 'CK_Sales', 5, 'C ', 'C ', 11)")));
    udtTableProperties properties = orders->udtTableProperties();
    properties.strOwner = QStringLiteral("sales");
    orders->setUdtTableProperties(properties);
    // This connection is opened after the trace has started and the version is set, so its catalog
    // queries run under both. The fixture's own connection was opened earlier, in SetUp.
    CDatabaseSchemaConnection traced;
    ASSERT_TRUE(traced.OpenDatabaseConnection(target, QString()));
    frmConfirmDropDatabaseObjects form;
    Run(
        form,
        [&] {
            QTreeWidgetItem* node = ObjectNode(form, orders);
            ASSERT_NE(node, nullptr);
            // The check constraint, keys, indexes and trigger of the other Orders must not appear,
            // so the dependants have to follow ID 11 and not the name.
            EXPECT_EQ(Texts(node), QStringList{QStringLiteral("CK_Sales")});
            form.btnOK_Click();
        },
        &traced);
    traced.Clear();
    // The trace is searched for catalog names in the wrong spelling, and an empty list means that
    // none was sent.
    EXPECT_EQ(databasetest::CatalogMisspellings(TraceText()), QStringList());
}
