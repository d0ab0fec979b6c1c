// The view dialog driven headless on a real document (Customers, Orders,
// Items with the keys Orders - Customers twice and Items - Orders): the
// protocol, the wizard through the opener, the from-object tree, the column
// tree and list, the name boxes, the Advanced tab, the SQL tab, the keys and
// the sizing bars. Child dialogs answer through FakeViewDialogs.

#include "frmAddEditView.h"

#include "CViewEditorSizingBars.h"
#include "CViewFromObjectsTab.h"
#include "editors/ViewEditorControls.h"

#include "CTreeView.h"
#include "CViewDialogs.h"
#include "IDatabaseSyntaxCheck.h"
#include "ctlSQLTextBox.h"
#include "modGraphicsValues.h"
#include "modInputCodes.h"
#include "modViewEditorRules.h"
#include "CNamingConvention.h"
#include "model/ViewTestFixture.h"
#include "support/FakeClock.h"
#include "support/FakeDatabaseSyntaxCheck.h"
#include "support/FakeViewDialogs.h"
#include "TestSupport.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using textconstants::CRLF;
// Joins the parts of a tree node's key. A source is keyed by its alias, a column by alias, NUL and
// column name, and a follow node by NUL, alias, NUL and the table's ID.
const QChar NUL = QChar(u'\0');

// Runs act on the view editor once it is the modal dialog and has loaded
// (the document's own steps before it may run pending events).
void WhenEditorLoaded(const std::function<void(frmAddEditView&)>& act)
{
    // The cast gives null while there is no modal dialog or another one is in front. In that case,
    // and while the editor is still loading, the function posts itself again with a zero timer,
    // carrying its own copy of act, so the event loop keeps running between the tries.
    auto* form = qobject_cast<frmAddEditView*>(QApplication::activeModalWidget());
    if (form != nullptr && form->blnControlsLoaded())
        act(*form);
    else
        QTimer::singleShot(0, [act] { WhenEditorLoaded(act); });
}

// The real view editor behind the seam, the child dialogs scripted.
class RealViewEditor : public testsupport::FakeViewDialogs {
public:
    // Overrides the editor alone; the column, from-object and confirmation dialogs stay the
    // scripted ones of the base and answer at once.
    std::unique_ptr<IAddEditViewDialog> NewAddEditView() override { return std::make_unique<frmAddEditView>(); }
};

// Gives a test a document with three linked tables, the scripted child dialogs, a recording syntax
// check and one open editor. The editor works on the view in the document itself, so a test
// changes a control and reads the result from the view's pointer, often before OK is pressed.
class ViewEditorFormTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        items = AddTable(QStringLiteral("Items"));
        Append(items, Column(QStringLiteral("ItemID"), QStringLiteral("Integer"), true));
        Append(items, Column(QStringLiteral("OrderID"), QStringLiteral("Integer")));
        // The first argument is the child table: the orphan test finds the key of the third call
        // by Items as its child. The repeated call gives Orders two keys to Customers.
        SilentKey(orders, customers);
        SilentKey(orders, customers);
        SilentKey(items, orders);
        dbs->BuildNameLookup();
        // With the warnings off the switch to hand-written SQL happens without a confirmation. The
        // test of that switch turns them on again where it needs them.
        dbs->setBlnSchemaDisplayApplicationWarnings(false);
        // The seams get pointers to members of this fixture, so TearDown has to take them out
        // before the fixture goes.
        InstallViewDialogs(&dialogs);
        InstallDatabaseSyntaxCheck(&syntax);
        ui().Clear();
    }
    void TearDown() override
    {
        // The dialog goes first, while the document and the installed seams it works with still
        // stand. The seams are cleared next, and the base ends last.
        dialog.reset();
        InstallDatabaseSyntaxCheck(nullptr);
        InstallViewDialogs(nullptr);
        ViewTest::TearDown();
    }
    // Shows the editor without a modal loop, so the test goes on running beside it. Opening again
    // replaces the earlier dialog, and control pointers taken from that one are then dead.
    frmAddEditView& Open(CView* view, bool add = false)
    {
        view->setBlnBeingEdited(true);
        dialog = std::make_unique<frmAddEditView>();
        dialog->SetFormValues(add, dbs.get(), view->lngViewID());
        dialog->show();
        // Lets the work queued by showing the dialog run before the test looks at it.
        Settle();
        return *dialog;
    }
    // A view over Orders as "o" with Code and OrderID picked.
    CView* OrdersView()
    {
        // Code is picked before OrderID, so Code is column 1 of the view and row 0 of the list,
        // OrderID column 2 and row 1. The checks are EXPECT because an ASSERT needs a function
        // that returns nothing.
        CView* view = AddView(QStringLiteral("V"));
        EXPECT_TRUE(AddSource(view, orders, QStringLiteral("o")));
        EXPECT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("Code")));
        EXPECT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("OrderID")));
        return view;
    }
    // Tests look nodes up by key again after each change, because a change can reload the tree and
    // replace its items.
    QTreeWidgetItem* FromNode(const QString& key) const { return Ctl(*dialog).tvwFromObjects->NodeByKey(key); }
    QTreeWidgetItem* ColumnNode(const QString& key) const { return Ctl(*dialog).tvwColumns->NodeByKey(key); }
    // A column of the source "o" selected: in the list, switched to, by its
    // row; in the tree by its name.
    void SelectColumn(bool list, int row, const QString& name) const
    {
        // The row counts from 0 and matters to the list alone; the name matters to the tree alone.
        if (list) {
            Ctl(*dialog).optShowColumns1->setChecked(true);
            // The list is filled by the switch, so the switch has to be worked off before a row
            // can be selected.
            Settle();
            Ctl(*dialog).lstColumns->setCurrentRow(row);
        } else {
            Ctl(*dialog).tvwColumns->setCurrentItem(ColumnNode(QStringLiteral("o") + NUL + name));
        }
    }
    // The user's tick or untick (the tree's own signal, handled queued).
    static void Tick(CTreeView* tree, QTreeWidgetItem* node, bool ticked)
    {
        ASSERT_NE(node, nullptr);
        // Setting the state only raises the tree's signal; the editor acts on it in Settle(). The
        // tree may be reloaded there, so a caller should not use the node afterwards.
        node->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
        Settle();
    }
    // Gives an empty text when no box was shown, so that a comparison fails plainly instead of
    // reading the back of an empty list.
    QString LastPrompt() { return ui().messageBoxes.empty() ? QString() : ui().messageBoxes.back().prompt; }
    // Saves the document under the given name in the temporary folder and gives back the bytes of
    // the file. The document keeps the new path, which the round-trip test uses to load it again.
    QByteArray Saved(const QString& name)
    {
        const QString path = QDir(folder.path()).filePath(name);
        dbs->setStrPathAndFileName(path);
        // The file's date comes from a fixed clock, so saves compare byte for byte.
        testsupport::ScopedFakeClock clock;
        EXPECT_TRUE(dbs->SaveDatabaseSchemaToFile(true));
        QFile file(path);
        // A file that cannot be opened gives an empty array. Two such results would compare equal,
        // so the round-trip test also checks that the bytes are not empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    RealViewEditor dialogs;
    testsupport::FakeDatabaseSyntaxCheck syntax;
    // Qt replaces the X's with characters that make the name unique and removes the folder along
    // with the fixture.
    QTemporaryDir folder{testsupport::HomeFolder() + QStringLiteral("/views-XXXXXX")};
    CTable* items = nullptr;
    std::unique_ptr<frmAddEditView> dialog;
};

// ---- protocol ---------------------------------------------------------------------------

TEST_F(ViewEditorFormTest, OKAndCancelFollowTheProtocol)
{
    // One view serves the five cases, each with an editor of its own, so the changed flag starts
    // clear in each of them.
    CView* view = OrdersView();
    const struct {
        const char* what;
        bool change;
        int how;   // 0 OK, 1 Cancel, 2 close box
        int answer;
        bool closed;
        // 1 is OK and 2 is Cancel; 2 also stands while the dialog remains open after a refused
        // Cancel.
        int result;
    } cases[] = {
        {"OK unchanged gives Cancel without a box", false, 0, 0, true, 2},
        {"Cancel unchanged closes at once", false, 1, 0, true, 2},
        {"Cancel changed, No keeps it open", true, 1, vbNo, false, 2},
        {"close box changed, Yes", true, 2, vbYes, true, 2},
        {"OK changed and valid", true, 0, 0, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(view);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit View V"));
        ui().Clear();
        // Typing one letter into the description, on the tab with index 2, is the change. It
        // leaves the view valid, so that OK can still close.
        if (c.change) {
            Ctl(*dialog).tabViewMode->setCurrentIndex(2);
            Ctl(*dialog).txtDescription->setFocus();
            QTest::keyClicks(Ctl(*dialog).txtDescription, QStringLiteral("x"));
            // OK shows no question, so an answer is queued just for the two ways of cancelling.
            if (c.how != 0)
                ui().queuedAnswers.push_back(c.answer);
        }
        if (c.how == 0)
            QTest::mouseClick(Ctl(*dialog).btnOK, Qt::LeftButton);
        else if (c.how == 1)
            Ctl(*dialog).btnCancel->click();
        else
            dialog->close();
        EXPECT_EQ(!dialog->isVisible(), c.closed);
        EXPECT_EQ(dialog->GetResult(), c.result);
        // Closing does not reset the changed flag, neither by OK nor by Cancel.
        EXPECT_EQ(dialog->blnDirty(), c.change);
        // Exactly one question is due when there is a change to lose, and no box in the other
        // cases.
        EXPECT_EQ(ui().messageBoxes.size(), c.change && c.how != 0 ? 1u : 0u);
        if (c.change && c.how != 0) {
            EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Edit View V?"));
        }
        dialog.reset();
    }
}

// Two independent errors are set up, a name in use and a view without columns, to show that the
// check goes on after the first one.
TEST_F(ViewEditorFormTest, OKListsEveryProblemInOneBox)
{
    CView* other = AddView(QStringLiteral("Taken"));
    ASSERT_NE(other, nullptr);
    CView* view = AddView(QStringLiteral("Mine"));
    Open(view);
    Ctl(*dialog).txtViewRootName->setFocus();
    Ctl(*dialog).txtViewRootName->selectAll();
    QTest::keyClicks(Ctl(*dialog).txtViewRootName, QStringLiteral("Taken"));
    // Moving the focus away stores the typed root, so the check sees "Taken" as the view's name.
    Ctl(*dialog).btnOK->setFocus();
    Settle();
    dialog->btnOK_Click();
    EXPECT_TRUE(dialog->isVisible());
    // Each problem stands on its own line in the order the check found them: the name first, the
    // columns after it.
    EXPECT_EQ(LastPrompt(), QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                QStringLiteral(" - View name must be unique") + CRLF +
                                QStringLiteral(" - View must have at least one column") + CRLF);
    EXPECT_EQ(ui().messageBoxes.back().title, dialog->windowTitle() + QStringLiteral(" Error"));
}

// OK on an unchanged view checks nothing: a view without columns closes as
// Cancel, without the correction box.
TEST_F(ViewEditorFormTest, AnUnchangedOKClosesAsCancelWithoutChecking)
{
    // This view would fail the check for at least one column, so the closing without a box shows
    // that the check did not run.
    Open(AddView(QStringLiteral("Mine")));
    ui().Clear();
    QTest::mouseClick(Ctl(*dialog).btnOK, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 2);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// Cancel commits a root still being typed before it asks, and a drag of a
// sizing bar only ends, whichever way Cancel comes.
TEST_F(ViewEditorFormTest, CancelCommitsATypedRootAndEndsADragFirst)
{
    CView* view = OrdersView();
    Open(view);
    Ctl(*dialog).txtViewRootName->setFocus();
    Ctl(*dialog).txtViewRootName->selectAll();
    QTest::keyClicks(Ctl(*dialog).txtViewRootName, QStringLiteral("Typed"));
    // While the box has the focus the typed root stays in the box; the view still has the old one.
    EXPECT_EQ(view->udtViewProperties().strRootName, QStringLiteral("V"));
    ui().Clear();
    ui().queuedAnswers.push_back(vbNo);
    // click() does not move the focus, so the root is not stored by a focus loss: the Cancel
    // itself has to commit it.
    Ctl(*dialog).btnCancel->click();
    EXPECT_EQ(view->udtViewProperties().strRootName, QStringLiteral("Typed"));
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    // The question already names the view by the committed root.
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Edit View Typed?"));
    // The dialog is still changed by the typed root, so an ordinary Cancel would ask. During a
    // drag it ends the drag, and neither a question nor a close follows.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel button");
        // The first argument tells the bars apart: false is the wizard's bar, true the SQL tab's.
        dialog->SizingBars().SizingBarPress(false, Qt::LeftButton, Ctl(*dialog).picWizardSizingBar->y());
        ASSERT_TRUE(dialog->SizingBars().blnWizardSizing());
        ui().Clear();
        if (closeBox)
            dialog->close();
        else
            Ctl(*dialog).btnCancel->click();
        EXPECT_FALSE(dialog->SizingBars().blnWizardSizing());
        EXPECT_FALSE(Ctl(*dialog).picWizardDragLine->isVisible());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(ui().messageBoxes.empty());
    }
}

// Loading belongs to the first showing. If a later activation loaded again, the changed flag would
// be cleared and the tab refilled behind the user's back.
TEST_F(ViewEditorFormTest, ReactivationLoadsNothingAndKeepsTheChange)
{
    CView* view = OrdersView();
    Open(view);
    Ctl(*dialog).tabViewMode->setCurrentIndex(2);
    QTest::keyClicks(Ctl(*dialog).txtDescription, QStringLiteral("abc"));
    ASSERT_TRUE(dialog->blnDirty());
    // A child dialog comes and goes.
    QDialog child(dialog.get());
    // The child takes the activation and gives it back when hidden, as a column or from-object
    // dialog does.
    child.show();
    Settle();
    child.hide();
    dialog->activateWindow();
    Settle();
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_EQ(Ctl(*dialog).txtDescription->toPlainText(), QStringLiteral("abc"));
}

// ---- through the openers ------------------------------------------------------------------

TEST_F(ViewEditorFormTest, AViewComposedInTheWizardIsAddedAndRoundTripsWithItsText)
{
    // The scripted dialog answers OK with the Orders table, type 11, so the click on Add further
    // down returns with a source and without user input.
    dialogs.addEditFromObject.result = 1;
    dialogs.addEditFromObject.fromObject.enuFromObjectType = 11;
    dialogs.addEditFromObject.fromObject.lngObjectID = orders->lngTableID();
    const int32_t before = dbs->lngViewCount();
    QString composed;
    // The timer fires inside the modal loop of AddView below. The lambdas may hold references to
    // locals because AddView does not return before the editor has closed.
    QTimer::singleShot(0, [&] {
        WhenEditorLoaded([&](frmAddEditView& loaded) {
            frmAddEditView* form = &loaded;
            Ctl(*form).btnAddFrom->click();
            Settle();
            CTreeView* from = Ctl(*form).tvwFromObjects;
            ASSERT_EQ(from->topLevelItemCount(), 1);
            // The alias was generated, so it is read back from the new node's key rather than
            // assumed.
            const QString root = CTreeView::Key(from->topLevelItem(0));
            // Join Customers by ticking its follow node.
            QTreeWidgetItem* follow = from->NodeByKey(NUL + root + NUL + QString::number(customers->lngTableID()));
            ASSERT_NE(follow, nullptr);
            follow->setCheckState(0, Qt::Checked);
            Settle();
            EXPECT_TRUE(CTreeView::Bold(from->NodeByKey(root)));
            CTreeView* columns = Ctl(*form).tvwColumns;
            // OrderID is ticked first, which puts it in front of Code; the reordering below then
            // has something to change. The node is looked up inside the loop because each tick can
            // reload the tree.
            for (const QString& name : {QStringLiteral("OrderID"), QStringLiteral("Code")}) {
                QTreeWidgetItem* node = columns->NodeByKey(root + NUL + name);
                ASSERT_NE(node, nullptr);
                node->setCheckState(0, Qt::Checked);
                Settle();
            }
            // Reorder in "Selected": Code to the top.
            Ctl(*form).optShowColumns1->setChecked(true);
            Settle();
            ASSERT_EQ(Ctl(*form).lstColumns->count(), 2);
            // Row 1 is Code. Moved to the top it gives Code, OrderID, the order checked on the
            // added view.
            Ctl(*form).lstColumns->setCurrentRow(1);
            Ctl(*form).btnMoveColumnToTop->click();
            Settle();
            EXPECT_EQ(Ctl(*form).lstColumns->item(0)->text(), QStringLiteral("Code"));
            Ctl(*form).tabViewMode->setCurrentIndex(2);
            Ctl(*form).optJoinLocation1->setChecked(true);
            Ctl(*form).txtOwner->setText(QStringLiteral("sales"));
            // Taken before OK, so that the finished view can be compared with the statement the
            // user last saw.
            composed = Ctl(*form).rtbSQL->Text();
            // OK waits while certain controls hold the focus, the trees and the description among
            // them, so the focus goes to the button first.
            Ctl(*form).btnOK->setFocus();
            form->btnOK_Click();
        });
    });
    // Runs the editor modally; the steps above happen during this call, and it answers true
    // because they end with OK.
    ASSERT_TRUE(dbs->AddView(false));
    ASSERT_EQ(dbs->lngViewCount(), before + 1);
    // Views count from 1, so the count is also the index of the last one, the view just added.
    const CView* added = dbs->clsView(dbs->lngViewCount());
    EXPECT_EQ(added->lngFromObjectCount(), 2);
    EXPECT_EQ(ViewColumnNames(added), (QStringList{QStringLiteral("Code"), QStringLiteral("OrderID")}));
    EXPECT_EQ(added->udtViewProperties().strOwner, QStringLiteral("sales"));
    // The first join location button stores 0 and the second one 1.
    EXPECT_EQ(added->udtViewProperties().enuJoinLocation, 0);
    EXPECT_EQ(added->GenerateSQL(false), composed);
    const QString text = added->GenerateSQL(true);
    EXPECT_TRUE(text.contains(QStringLiteral("INNER JOIN")));

    // Saved and reloaded it keeps its statement; a save, load and save of
    // that gives the same bytes.
    Saved(QStringLiteral("a.xtwr"));
    QByteArray saved[2];
    // Pass 0 loads a.xtwr and writes b0.xtwr, and pass 1 loads b0.xtwr and writes b1.xtwr. The two
    // b files are compared, so both come from a document that was loaded.
    for (int pass = 0; pass < 2; ++pass) {
        auto loaded = std::make_unique<CDatabaseSchema>();
        // The path is the one the last Saved() left in the document.
        ASSERT_TRUE(loaded->LoadDatabaseSchemaFromFile(dbs->strPathAndFileName()));
        EXPECT_EQ(loaded->clsView(loaded->lngViewCount())->GenerateSQL(true), text);
        // The old document goes here. Pointers into it, such as orders or added, must not be used
        // from this point on.
        dbs = std::move(loaded);
        saved[pass] = Saved(QStringLiteral("b%1.xtwr").arg(pass));
    }
    EXPECT_FALSE(saved[0].isEmpty());
    EXPECT_EQ(saved[1], saved[0]);
}

// Compares whole saved files, so a leftover in a part that no other check reads would show as
// well.
TEST_F(ViewEditorFormTest, ACancelAfterChangesLeavesTheDocumentAsItWas)
{
    CView* view = OrdersView();
    const int32_t viewID = view->lngViewID();
    // The fixed clock in Saved() makes this comparable with the later saves; without it the date
    // in the file could differ.
    const QByteArray before = Saved(QStringLiteral("before.xtwr"));
    for (const bool add : {false, true}) {
        SCOPED_TRACE(add ? "add" : "edit");
        QTimer::singleShot(0, [&] {
            WhenEditorLoaded([&](frmAddEditView& loaded) {
                frmAddEditView* form = &loaded;
                // Edit mode also deletes a column, so the cancel has to bring back the view's
                // columns and not just its properties.
                if (!add) {
                    // Delete a column and the source's joined table.
                    Ctl(*form).optShowColumns1->setChecked(true);
                    Settle();
                    Ctl(*form).lstColumns->setCurrentRow(0);
                    Ctl(*form).btnDeleteColumn->click();
                    Settle();
                }
                Ctl(*form).tabViewMode->setCurrentIndex(2);
                QTest::keyClicks(Ctl(*form).txtDescription, QStringLiteral("changed"));
                // The description has changed, so Cancel asks, and Yes lets it close and throw the
                // changes away.
                ui().queuedAnswers.push_back(vbYes);
                form->btnCancel_Click();
            });
        });
        QString name;
        // The add run has a new view to remove, the edit run an old one to restore; both must lead
        // back to the same bytes.
        if (add)
            EXPECT_FALSE(dbs->AddView(false));
        else
            EXPECT_FALSE(dbs->EditView(viewID, name));
        EXPECT_EQ(Saved(add ? QStringLiteral("after-add.xtwr") : QStringLiteral("after-edit.xtwr")), before);
    }
}

// Checks the factory that makes the real dialogs; the other tests of this fixture work with the
// scripted one.
TEST_F(ViewEditorFormTest, TheFactoryAnswersTheEditorAndItsChildDialogs)
{
    CViewDialogs factory;
    // The temporary owner lives until the end of the full expression, so the pointer is still good
    // when the cast looks at it.
    EXPECT_NE(dynamic_cast<frmAddEditView*>(factory.NewAddEditView().get()), nullptr);
    EXPECT_NE(factory.NewAddEditViewColumn(), nullptr);
    EXPECT_NE(factory.NewAddEditViewFromObject(), nullptr);
    EXPECT_NE(factory.NewConfirmDeleteViewFromObject(), nullptr);
    EXPECT_NE(factory.NewConfirmDeleteViewColumn(), nullptr);
    EXPECT_NE(factory.NewConfirmSetViewManualEditOn(), nullptr);
}

// ---- from-object tree -------------------------------------------------------------------------

TEST_F(ViewEditorFormTest, UntickingASourceDeletesItWithOrWithoutItsJoins)
{
    // The sources are o, with c joined to it, and v2 standing alone. Without Ctrl the delete of o
    // takes c along and leaves v2; with Ctrl c stays and becomes a root, which leaves c and v2.
    const struct {
        const char* what;
        int how;   // 0 plain click, 1 Ctrl held, 2 Ctrl+click
        // 1 confirms the delete, 2 declines it.
        int confirm;
        QStringList aliases;
        QString selected;
    } cases[] = {
        {"plain: the joins go too, the next root is selected", 0, 1, {QStringLiteral("v2")}, QStringLiteral("v2")},
        {"Ctrl held: the join stays as a root", 1, 1, {QStringLiteral("c"), QStringLiteral("v2")}, QStringLiteral("c")},
        {"Ctrl+click: the same", 2, 1, {QStringLiteral("c"), QStringLiteral("v2")}, QStringLiteral("c")},
        {"declined: nothing changes", 0, 2, {QStringLiteral("o"), QStringLiteral("c"), QStringLiteral("v2")},
         QStringLiteral("o")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A view as a source has no keys to follow, so v2 is a root without nodes below it.
        CView* other = AddView(QStringLiteral("Other"));
        ASSERT_TRUE(AddSource(other, items, QStringLiteral("x")));
        CView* view = AddView(QStringLiteral("V"));
        ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
        ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c"), QStringLiteral("o")));
        ASSERT_TRUE(AddSource(view, other, QStringLiteral("v2")));
        // The script is one object shared by the cases, so it is put back to its defaults before
        // this case's answer goes in.
        dialogs.confirmDeleteFromObject = testsupport::ConfirmScript();
        dialogs.confirmDeleteFromObject.result = c.confirm;
        Open(view);
        QTreeWidgetItem* root = FromNode(QStringLiteral("o"));
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(CTreeView::Bold(root));
        if (c.how == 2) {
            {
                // The blocked signal keeps the queued handler from answering the same untick; the
                // tab's handler is then called once by hand, with true for Ctrl.
                const QSignalBlocker quiet(Ctl(*dialog).tvwFromObjects);
                Ctl(*dialog).tvwFromObjects->SetChecked(root, false);
            }
            dialog->findChild<CViewFromObjectsTab*>(QStringLiteral("fraFrom"))->tvwFromObjects_NodeCheck(root, true);
        } else {
            // The key goes down before the tick and up after it, so it counts as held while the
            // queued handler runs.
            if (c.how == 1)
                QTest::keyPress(Ctl(*dialog).tvwFromObjects, Qt::Key_Control, Qt::ControlModifier);
            Tick(Ctl(*dialog).tvwFromObjects, root, false);
            if (c.how == 1)
                QTest::keyRelease(Ctl(*dialog).tvwFromObjects, Qt::Key_Control, Qt::NoModifier);
        }
        Settle();
        EXPECT_EQ(Aliases(view), c.aliases);
        const QList<QTreeWidgetItem*> selected = Ctl(*dialog).tvwFromObjects->selectedItems();
        // The selection has to land on a root that is left: v2 after a plain delete, c when the
        // join was kept.
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(CTreeView::Key(selected.front()), c.selected);
        // The untick had already cleared the box on screen; a declined delete has to set it again,
        // as the source is still there.
        if (c.confirm == 2) {
            EXPECT_TRUE(Ctl(*dialog).tvwFromObjects->Checked(FromNode(QStringLiteral("o"))));
        }
        EXPECT_EQ(dialog->blnDirty(), c.confirm == 1);
        dialog.reset();
    }
}

// An added view opens its first source that has nodes below it, and only
// that one, and every source of the column tree; an edited view opens none.
TEST_F(ViewEditorFormTest, AnAddedViewOpensItsFirstSourceWithNodesBelowIt)
{
    // Both modes use the same three sources. v2 comes first on purpose: it has nothing to open, so
    // o is the first source with nodes below it.
    for (const bool add : {true, false}) {
        SCOPED_TRACE(add ? "added" : "edited");
        CView* other = AddView(QStringLiteral("Other"));
        ASSERT_TRUE(AddSource(other, items, QStringLiteral("x")));
        CView* view = AddView(QStringLiteral("V"));
        ASSERT_TRUE(AddSource(view, other, QStringLiteral("v2")));
        ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
        ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c")));
        Open(view, add);
        // These two checks guard the set-up: were v2 to have children, or c none, the expectations
        // below would prove nothing.
        ASSERT_EQ(FromNode(QStringLiteral("v2"))->childCount(), 0);
        ASSERT_GT(FromNode(QStringLiteral("c"))->childCount(), 0);
        // In add mode o opens and c stays closed, although c has nodes too; in edit mode both stay
        // closed.
        EXPECT_EQ(FromNode(QStringLiteral("o"))->isExpanded(), add);
        EXPECT_FALSE(FromNode(QStringLiteral("c"))->isExpanded());
        for (const char* source : {"o", "c"})
            EXPECT_EQ(ColumnNode(QString::fromLatin1(source))->isExpanded(), add) << source;
        dialog.reset();
    }
}

// The from-object tree tips only a label the tree cuts off: a follow node as
// one, a source by its text.
TEST_F(ViewEditorFormTest, TheFromObjectTreeTipsOnlyACutOffLabel)
{
    CView* view = OrdersView();
    Open(view);
    CTreeView* tree = Ctl(*dialog).tvwFromObjects;
    // A node below a closed one has no area on screen, and the pointer position is taken from that
    // area.
    tree->expandAll();
    const QString follow = vieweditor::FollowNodeKey(QStringLiteral("o"), customers->lngTableID());
    // Sends a mouse move straight to the viewport and reads the two labels of the tip as
    // "title|text". A bare "|" means that no tip text is there.
    const auto tipOver = [tree](const QString& key) {
        const QPoint at = tree->visualItemRect(tree->NodeByKey(key)).center();
        QMouseEvent move(QEvent::MouseMove, at, tree->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
        const auto* title = tree->viewport()->findChild<QLabel*>(QStringLiteral("lblTitle"));
        const auto* text = tree->viewport()->findChild<QLabel*>(QStringLiteral("lblText"));
        return (title ? title->text() : QString()) + QLatin1Char('|') + (text ? text->text() : QString());
    };
    EXPECT_EQ(tipOver(QStringLiteral("o")), QStringLiteral("|"));
    EXPECT_EQ(tipOver(follow), QStringLiteral("|"));
    // At 40 pixels neither label fits, so the same two nodes that gave no tip before have to give
    // one now.
    tree->setFixedWidth(40);
    Settle();
    EXPECT_EQ(tipOver(QStringLiteral("o")),
              QStringLiteral("From Object: |") + FromNode(QStringLiteral("o"))->text(0));
    EXPECT_EQ(tipOver(follow), QStringLiteral("Available Foreign Key Follow|") + FromNode(follow)->text(0));
}

// A join needs its foreign key. When the key has gone since the join was made, the source is kept
// and loses just its place below the parent.
TEST_F(ViewEditorFormTest, AnOrphanedJoinIsReportedAndShownAsARoot)
{
    CView* view = AddView(QStringLiteral("V"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(AddSource(view, items, QStringLiteral("i"), QStringLiteral("o")));
    // Runs from the last key down to 1, because removing a key moves the later ones up and a
    // forward loop would skip one.
    for (int32_t k = dbs->lngForeignKeyCount(); k >= 1; --k) {
        if (dbs->clsForeignKey(k)->lngChildTableID() == items->lngTableID())
            dbs->RemoveAt<CForeignKey>(k);
    }
    Open(view);
    EXPECT_EQ(LastPrompt(), QStringLiteral("frmAddEditView::LoadFromObjectOrphans().  Error.") + CRLF +
                                QStringLiteral("One or more Foreign Key's could not be followed.") + CRLF +
                                QStringLiteral("The orphaned Tables will be loaded as root Tables."));
    EXPECT_EQ(Ctl(*dialog).tvwFromObjects->topLevelItemCount(), 2);
    // The load changes the view itself and not just the display: the stored parent alias is
    // cleared.
    EXPECT_TRUE(view->udtFromObject(2).strParentTableAlias.isEmpty());
}

// The scripted dialog gives the source a new alias, and the change has to reach the view, the
// node's key and the statement.
TEST_F(ViewEditorFormTest, EditWorksWithAScriptedFromObjectDialog)
{
    CView* view = OrdersView();
    Open(view);
    Ctl(*dialog).tvwFromObjects->setCurrentItem(FromNode(QStringLiteral("o")));
    ASSERT_TRUE(Ctl(*dialog).btnEditFrom->isEnabled());
    dialogs.addEditFromObject.result = 1;
    // Starts from the source's own record, so the alias and its custom flag are the only
    // differences.
    dialogs.addEditFromObject.fromObject = view->udtFromObject(1);
    dialogs.addEditFromObject.fromObject.blnUseCustomAlias = true;
    dialogs.addEditFromObject.fromObject.strAlias = QStringLiteral("ord");
    Ctl(*dialog).btnEditFrom->click();
    Settle();
    EXPECT_EQ(dialogs.addEditFromObject.shown, 1);
    // The dialog was opened to edit and not to add.
    EXPECT_FALSE(dialogs.addEditFromObject.seenAdd);
    EXPECT_EQ(view->udtFromObject(1).strAlias, QStringLiteral("ord"));
    ASSERT_EQ(Ctl(*dialog).tvwFromObjects->selectedItems().size(), 1);
    // The alias is the node's key, so the node is found again, and selected, under "ord".
    EXPECT_EQ(CTreeView::Key(Ctl(*dialog).tvwFromObjects->selectedItems().front()), QStringLiteral("ord"));
    // The picked columns are written with the new alias in front, so the rename has reached them
    // too.
    EXPECT_TRUE(Ctl(*dialog).rtbSQL->Text().contains(QStringLiteral("ord.")));
    EXPECT_TRUE(dialog->blnDirty());
}

// The limit is 150 sources: o and i2 to i150 make 1 + 149 = 150, and the tick asks for one more.
TEST_F(ViewEditorFormTest, The151stSourceIsRefusedAndTheFollowNodeStandsUnticked)
{
    CView* view = AddView(QStringLiteral("V"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    for (int i = 2; i <= 150; ++i)
        ASSERT_TRUE(AddSource(view, items, QStringLiteral("i%1").arg(i)));
    Open(view);
    ui().Clear();
    const QString follow = NUL + QStringLiteral("o") + NUL + QString::number(customers->lngTableID());
    Tick(Ctl(*dialog).tvwFromObjects, FromNode(follow), true);
    EXPECT_EQ(view->lngFromObjectCount(), 150);
    EXPECT_FALSE(ui().messageBoxes.empty());
    // The follow node must still be there and without a tick, or the tree would show a join the
    // view does not have.
    ASSERT_NE(FromNode(follow), nullptr);
    EXPECT_FALSE(Ctl(*dialog).tvwFromObjects->Checked(FromNode(follow)));
}

// ---- columns --------------------------------------------------------------------------------

TEST_F(ViewEditorFormTest, TickingARepeatedNameNumbersItAndUntickingRenamesItBack)
{
    // Orders and Customers both have a column Code, which lets two ticks ask for the same name.
    CView* view = AddView(QStringLiteral("V"));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c"), QStringLiteral("o")));
    Open(view);
    Tick(Ctl(*dialog).tvwColumns, ColumnNode(QStringLiteral("o") + NUL + QStringLiteral("Code")), true);
    Tick(Ctl(*dialog).tvwColumns, ColumnNode(QStringLiteral("c") + NUL + QStringLiteral("Code")), true);
    EXPECT_EQ(ViewColumnNames(view), (QStringList{QStringLiteral("Code"), QStringLiteral("Code_1")}));
    // The key ends in the column's name within the view, so the node moves from "Code" to "Code_1"
    // although the table's column is the same.
    QTreeWidgetItem* renamed = ColumnNode(QStringLiteral("c") + NUL + QStringLiteral("Code_1"));
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->text(0), QStringLiteral("Code AS Code_1"));
    EXPECT_TRUE(Ctl(*dialog).rtbSQL->Text().contains(QStringLiteral("Code_1")));
    // Unticking the first Code renames Code_1 back in the reloaded tree.
    Tick(Ctl(*dialog).tvwColumns, ColumnNode(QStringLiteral("o") + NUL + QStringLiteral("Code")), false);
    // The name Code is free again, so the remaining column drops its number and its node goes back
    // to the plain key.
    EXPECT_EQ(ViewColumnNames(view), (QStringList{QStringLiteral("Code")}));
    EXPECT_NE(ColumnNode(QStringLiteral("c") + NUL + QStringLiteral("Code")), nullptr);
    EXPECT_TRUE(Ctl(*dialog).tvwColumns->Checked(ColumnNode(QStringLiteral("c") + NUL + QStringLiteral("Code"))));
    // Roots have no box; typed letters and Space on a root do nothing.
    QTreeWidgetItem* root = ColumnNode(QStringLiteral("o"));
    // An item without data for the check state role is drawn without a box.
    EXPECT_FALSE(root->data(0, Qt::CheckStateRole).isValid());
    Ctl(*dialog).tvwColumns->setFocus();
    Ctl(*dialog).tvwColumns->setCurrentItem(root);
    // Qt's item views jump to a row by typed letters; this tree has to leave the current node
    // alone.
    QTest::keyClicks(Ctl(*dialog).tvwColumns, QStringLiteral("c"));
    EXPECT_EQ(Ctl(*dialog).tvwColumns->currentItem(), root);
    QTest::keyClick(Ctl(*dialog).tvwColumns, Qt::Key_Space);
    Settle();
    EXPECT_EQ(view->lngColumnCount(), 1);
    // Space on a column ticks it once.
    Ctl(*dialog).tvwColumns->setCurrentItem(ColumnNode(QStringLiteral("o") + NUL + QStringLiteral("OrderID")));
    // If both the view's own handling of Space and the editor's reacted, the second would undo the
    // first and the column would not arrive.
    QTest::keyClick(Ctl(*dialog).tvwColumns, Qt::Key_Space);
    Settle();
    EXPECT_EQ(ViewColumnNames(view), (QStringList{QStringLiteral("Code"), QStringLiteral("OrderID")}));
}

// A tick leaves the ticked node selected under its new key, in bold under its
// source, with the sources open or closed as they were.
TEST_F(ViewEditorFormTest, ATickedColumnStaysSelectedAndTheSourcesStayOpenOrClosed)
{
    // The first case keeps the node's key. In the second, o's Code is ticked before, so c's Code
    // becomes Code_1 and the selection has to follow to the new key.
    const struct {
        const char* what;
        QString before;   // ticked first, when given
        QString ticked;
        QString selected;
        QString text;
    } cases[] = {
        {"a name of its own", QString(), QStringLiteral("c") + NUL + QStringLiteral("Code"),
         QStringLiteral("c") + NUL + QStringLiteral("Code"), QStringLiteral("Code")},
        {"a repeated name", QStringLiteral("o") + NUL + QStringLiteral("Code"),
         QStringLiteral("c") + NUL + QStringLiteral("Code"), QStringLiteral("c") + NUL + QStringLiteral("Code_1"),
         QStringLiteral("Code AS Code_1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CView* view = AddView(QStringLiteral("V"));
        ASSERT_TRUE(AddSource(view, orders, QStringLiteral("o")));
        ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c"), QStringLiteral("o")));
        Open(view);
        CTreeView* tree = Ctl(*dialog).tvwColumns;
        if (!c.before.isEmpty())
            Tick(tree, ColumnNode(c.before), true);
        // One source is closed and the other open, so a reload that opened or closed both would
        // fail one of the checks.
        ColumnNode(QStringLiteral("o"))->setExpanded(false);
        ColumnNode(QStringLiteral("c"))->setExpanded(true);
        // The current node is moved elsewhere first; that it ends on the ticked column is then the
        // tick's doing.
        tree->setCurrentItem(ColumnNode(QStringLiteral("o")));
        Tick(tree, ColumnNode(c.ticked), true);
        // Looked up again by the key the node has after the tick.
        QTreeWidgetItem* node = ColumnNode(c.selected);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(tree->Checked(node));
        EXPECT_EQ(node->text(0), c.text);
        EXPECT_TRUE(CTreeView::Bold(node->parent()));
        EXPECT_EQ(tree->currentItem(), node);
        EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{node});
        EXPECT_FALSE(ColumnNode(QStringLiteral("o"))->isExpanded());
        EXPECT_TRUE(ColumnNode(QStringLiteral("c"))->isExpanded());
        // The button follows the new selection: a ticked column can be edited.
        EXPECT_TRUE(Ctl(*dialog).btnEditColumn->isEnabled());
        dialog.reset();
    }
}

// A source's delete runs under the busy state; the column commands still
// follow what is left: no source, no column command.
TEST_F(ViewEditorFormTest, DeletingTheLastSourceLeavesNoColumnCommandEnabled)
{
    // The command state is worked out separately for the tree and the list, so both ways of
    // showing columns are tried.
    for (const bool list : {false, true}) {
        SCOPED_TRACE(list ? "the selected list" : "the tree");
        CView* view = OrdersView();
        dialogs.confirmDeleteFromObject = testsupport::ConfirmScript();
        dialogs.confirmDeleteFromObject.result = 1;
        Open(view);
        SelectColumn(list, 0, QStringLiteral("Code"));
        // The three buttons are enabled at the start, so the checks at the end show a change and
        // not a state that was there before.
        ASSERT_TRUE(Ctl(*dialog).btnAddColumn->isEnabled());
        ASSERT_TRUE(Ctl(*dialog).btnEditColumn->isEnabled());
        ASSERT_TRUE(Ctl(*dialog).btnDeleteColumn->isEnabled());
        CTreeView* from = Ctl(*dialog).tvwFromObjects;
        from->setFocus();
        from->setCurrentItem(FromNode(QStringLiteral("o")));
        // Delete in the from tree unticks the source; the scripted confirmation answers 1, and
        // both columns go with their only source.
        QTest::keyClick(from, Qt::Key_Delete);
        Settle();
        ASSERT_EQ(view->lngFromObjectCount(), 0);
        EXPECT_FALSE(Ctl(*dialog).btnAddColumn->isEnabled());
        EXPECT_FALSE(Ctl(*dialog).btnEditColumn->isEnabled());
        EXPECT_FALSE(Ctl(*dialog).btnDeleteColumn->isEnabled());
        dialog.reset();
    }
}

// Both trees answer the same keys: Delete and Ctrl+D clear the selected
// node's tick (the column or the joined source goes), Space ticks it again.
TEST_F(ViewEditorFormTest, BothTreesClearAndTickTheSelectedNodeFromTheKeys)
{
    // Pointers to members let one loop drive both trees: one picks the tree, the other the count
    // on the view that the tree changes.
    const struct {
        const char* what;
        CTreeView* ViewEditorControls::*tree;
        QString ticked;      // the node Delete clears
        // In the from tree the two keys differ. Once c is deleted, its table is offered again as a
        // follow node below o, and that is the node Space has to tick.
        QString unticked;    // the node Space ticks afterwards
        int32_t (CView::*count)() const;
    } cases[] = {
        {"column tree", &ViewEditorControls::tvwColumns, QStringLiteral("o") + NUL + QStringLiteral("Code"),
         QStringLiteral("o") + NUL + QStringLiteral("Code"), &CView::lngColumnCount},
        {"from tree", &ViewEditorControls::tvwFromObjects, QStringLiteral("c"),
         vieweditor::FollowNodeKey(QStringLiteral("o"), customers->lngTableID()), &CView::lngFromObjectCount},
    };
    for (const auto& c : cases) {
        for (const bool ctrl : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (ctrl ? " Ctrl+D" : " Delete"));
            CView* view = OrdersView();
            ASSERT_TRUE(AddSource(view, customers, QStringLiteral("c"), QStringLiteral("o")));
            dialogs.confirmDeleteFromObject = testsupport::ConfirmScript();
            dialogs.confirmDeleteFromObject.result = 1;
            Open(view);
            // The tree and the count are 2 at the start for both cases: two picked columns, or the
            // sources o and c. They go to 1 with the delete and back to 2 with Space.
            CTreeView* tree = Ctl(*dialog).*c.tree;
            const int32_t before = (view->*c.count)();
            tree->setFocus();
            tree->setCurrentItem(tree->NodeByKey(c.ticked));
            QTest::keyClick(tree, ctrl ? Qt::Key_D : Qt::Key_Delete, ctrl ? Qt::ControlModifier : Qt::NoModifier);
            Settle();
            EXPECT_EQ((view->*c.count)(), before - 1);
            ASSERT_NE(tree->NodeByKey(c.unticked), nullptr);
            EXPECT_FALSE(tree->Checked(tree->NodeByKey(c.unticked)));
            EXPECT_TRUE(dialog->blnDirty());
            tree->setCurrentItem(tree->NodeByKey(c.unticked));
            QTest::keyClick(tree, Qt::Key_Space);
            Settle();
            EXPECT_EQ((view->*c.count)(), before);
            dialog.reset();
        }
    }
}

// A command's key and the double-click act as its button would: nothing,
// not even a refusal, while the button is disabled.
TEST_F(ViewEditorFormTest, TheCommandsKeysAndDoubleClickStandStillWhileTheirButtonIsDisabled)
{
    // An available column that is not part of the view; there is nothing to edit, so Edit is
    // disabled on it.
    const QString unticked = QStringLiteral("o") + NUL + QStringLiteral("CustomerID");
    const struct {
        const char* what;
        bool sources;   // without sources Add is disabled
        bool list;
        std::function<void(frmAddEditView&)> act;
    } cases[] = {
        {"Ctrl+E on an unticked column", true, false,
         [](frmAddEditView& f) { QTest::keyClick(Ctl(f).tvwColumns, Qt::Key_E, Qt::ControlModifier); }},
        {"a double-click on an unticked column", true, false,
         [](frmAddEditView& f) { Q_EMIT Ctl(f).tvwColumns->itemDoubleClicked(Ctl(f).tvwColumns->currentItem(), 0); }},
        {"Ctrl+A in the tree without sources", false, false,
         [](frmAddEditView& f) { QTest::keyClick(Ctl(f).tvwColumns, Qt::Key_A, Qt::ControlModifier); }},
        {"Ctrl+A in the list without sources", false, true,
         [](frmAddEditView& f) { QTest::keyClick(Ctl(f).lstColumns, Qt::Key_A, Qt::ControlModifier); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CView* view = c.sources ? OrdersView() : AddView(QStringLiteral("Empty"));
        Open(view);
        if (c.list) {
            Ctl(*dialog).optShowColumns1->setChecked(true);
            Settle();
            Ctl(*dialog).lstColumns->setFocus();
        } else {
            Ctl(*dialog).tvwColumns->setFocus();
            // Without sources the column tree has no such node, so the key then meets a tree with
            // nothing selected.
            if (c.sources)
                Ctl(*dialog).tvwColumns->setCurrentItem(ColumnNode(unticked));
        }
        // Guards the case: the button the action belongs to must be disabled, Edit in the first
        // two cases and Add in the others.
        ASSERT_EQ(Ctl(*dialog).btnEditColumn->isEnabled() && Ctl(*dialog).btnAddColumn->isEnabled(), false);
        ui().Clear();
        dialogs.addEditColumn = {};
        c.act(*dialog);
        Settle();
        EXPECT_EQ(dialogs.addEditColumn.shown, 0);
        // The buttons' handlers can answer with a message of their own, so the silence shows that
        // they were not reached.
        EXPECT_TRUE(ui().messageBoxes.empty()) << LastPrompt().toStdString();
        EXPECT_FALSE(dialog->blnDirty());
        dialog.reset();
    }
}

// A double-click presses Edit on a row of the list and on a tree node without
// children: the column or from-object dialog opens on it. On a node with
// children, and on a follow node (Edit stands disabled there), nothing opens.
TEST_F(ViewEditorFormTest, ADoubleClickEditsARowOrANodeWithoutChildren)
{
    // A double-click on a node with children already opens or closes it, so it must not start an
    // edit as well.
    const struct {
        const char* what;
        bool fromTree;
        bool list;
        QString key;   // the node double-clicked (the list: its first row)
        bool opens;
    } cases[] = {
        {"a ticked column", false, false, QStringLiteral("o") + NUL + QStringLiteral("Code"), true},
        {"a column's source", false, false, QStringLiteral("o"), false},
        {"a row of the list", false, true, QString(), true},
        {"a from-object with nothing to follow", true, false, QStringLiteral("v2"), true},
        {"a from-object with follow nodes", true, false, QStringLiteral("o"), false},
        {"a follow node", true, false, QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CView* other = AddView(QStringLiteral("Other"));
        ASSERT_TRUE(AddSource(other, items, QStringLiteral("x")));
        CView* view = OrdersView();
        ASSERT_TRUE(AddSource(view, other, QStringLiteral("v2")));
        Open(view);
        // The scripts count how often they were shown; starting at nothing keeps the cases apart.
        dialogs.addEditColumn = {};
        dialogs.addEditFromObject = {};
        QAbstractItemView* control = nullptr;
        QModelIndex index;
        if (c.list) {
            Ctl(*dialog).optShowColumns1->setChecked(true);
            Settle();
            control = Ctl(*dialog).lstColumns;
            index = control->model()->index(0, 0);
        } else {
            CTreeView* tree = c.fromTree ? Ctl(*dialog).tvwFromObjects : Ctl(*dialog).tvwColumns;
            tree->expandAll();
            // The follow node's key holds the ID of Customers, so that case leaves its key empty
            // in the table and gets it here.
            const QString key =
                c.key.isEmpty() ? vieweditor::FollowNodeKey(QStringLiteral("o"), customers->lngTableID()) : c.key;
            ASSERT_NE(tree->NodeByKey(key), nullptr);
            control = tree;
            index = tree->indexFromItem(tree->NodeByKey(key));
        }
        const QPoint at = control->visualRect(index).center();
        // A real double-click begins with a click that selects the item; mouseDClick alone would
        // leave the selection, and with it the Edit button, as it was.
        QTest::mouseClick(control->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(control->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        Settle();
        // Exactly one dialog opens, of the kind that belongs to the control, and none for the
        // cases that must stay quiet.
        EXPECT_EQ(dialogs.addEditFromObject.shown, c.opens && c.fromTree ? 1 : 0);
        EXPECT_EQ(dialogs.addEditColumn.shown, c.opens && !c.fromTree ? 1 : 0);
        dialog.reset();
    }
}

// The column tree and list tip what is under the pointer: the source and the
// column (marked available while unticked); the source alone over a source;
// in the list a computed column as one.
TEST_F(ViewEditorFormTest, TheColumnTreeAndListTipWhatIsUnderThePointer)
{
    CView* view = OrdersView();
    // The computed column comes after the two picked ones, which makes it row 2 of the list.
    ASSERT_TRUE(Compute(view, QStringLiteral("UPPER(o.Code)"), QStringLiteral("Shout")));
    Open(view);
    // Works on the tree and the list alike and gives "title|text". A control that has not built
    // its tip labels gives "(no tip)", so a missing tip differs from an empty one.
    const auto tipOver = [](QAbstractItemView* control, const QModelIndex& index) {
        const QPoint at = control->visualRect(index).center();
        QMouseEvent move(QEvent::MouseMove, at, control->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(control->viewport(), &move);
        const auto* title = control->viewport()->findChild<QLabel*>(QStringLiteral("lblTitle"));
        const auto* text = control->viewport()->findChild<QLabel*>(QStringLiteral("lblText"));
        return (title ? title->text() : QStringLiteral("(no tip)")) + QLatin1Char('|') +
               (text ? text->text() : QStringLiteral("(no tip)"));
    };
    CTreeView* tree = Ctl(*dialog).tvwColumns;
    QTreeWidgetItem* code = ColumnNode(QStringLiteral("o") + NUL + QStringLiteral("Code"));
    QTreeWidgetItem* customer = ColumnNode(QStringLiteral("o") + NUL + QStringLiteral("CustomerID"));
    ASSERT_NE(code, nullptr);
    ASSERT_NE(customer, nullptr);
    QTreeWidgetItem* source = code->parent();
    // The columns must be on screen to have a place for the pointer.
    tree->expandAll();
    EXPECT_EQ(tipOver(tree, tree->indexFromItem(code)),
              QStringLiteral("From Object: ") + source->text(0) + QStringLiteral("|Column: Code"));
    EXPECT_EQ(tipOver(tree, tree->indexFromItem(customer)),
              QStringLiteral("From Object: ") + source->text(0) + QStringLiteral("|Available Column: CustomerID"));
    EXPECT_EQ(tipOver(tree, tree->indexFromItem(source)), QStringLiteral("From Object:|") + source->text(0));

    Ctl(*dialog).optShowColumns1->setChecked(true);
    Settle();
    QListWidget* list = Ctl(*dialog).lstColumns;
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(tipOver(list, list->model()->index(1, 0)), QStringLiteral("From Object: ") +
                                                            view->GetFromObjectNameByAlias(QStringLiteral("o")) +
                                                            QStringLiteral("|Column: OrderID"));
    // A computed column has no source to name, so the title just says what it is.
    EXPECT_EQ(tipOver(list, list->model()->index(2, 0)), QStringLiteral("Computed Column:|Shout"));
}

// Moves make sense for the view's own column order, so they are available in the list and not in
// the tree, which is ordered by source.
TEST_F(ViewEditorFormTest, TheSelectedListEnablesAndMovesAsTheButtonsSay)
{
    CView* view = OrdersView();
    // Gives the order Code, OrderID, CustomerID from which the cases start.
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("CustomerID")));
    Open(view);
    // All: no moves.
    EXPECT_FALSE(Ctl(*dialog).btnMoveColumnToTop->isEnabled());
    EXPECT_FALSE(Ctl(*dialog).btnMoveColumnDown->isEnabled());
    Ctl(*dialog).tvwColumns->setCurrentItem(ColumnNode(QStringLiteral("o") + NUL + QStringLiteral("OrderID")));
    Ctl(*dialog).optShowColumns1->setChecked(true);
    Settle();
    ASSERT_TRUE(Ctl(*dialog).lstColumns->isVisible());
    // The column selected in the tree is still selected after the switch to the list.
    EXPECT_EQ(Ctl(*dialog).lstColumns->currentItem()->text(), QStringLiteral("OrderID"));
    struct Case {
        const char* what;
        int row;
        QPushButton* ViewEditorControls::*button;
        QStringList names;
        int selected;
    };
    // Each case starts from the order the one before left. Down moves Code below OrderID; to the
    // bottom then sends OrderID behind CustomerID; up brings it to the middle again; to the top
    // puts CustomerID first.
    const Case cases[] = {
        {"down", 0, &ViewEditorControls::btnMoveColumnDown, {"OrderID", "Code", "CustomerID"}, 1},
        {"to the bottom", 0, &ViewEditorControls::btnMoveColumnToBottom, {"Code", "CustomerID", "OrderID"}, 2},
        {"up", 2, &ViewEditorControls::btnMoveColumnUp, {"Code", "OrderID", "CustomerID"}, 1},
        {"to the top", 2, &ViewEditorControls::btnMoveColumnToTop, {"CustomerID", "Code", "OrderID"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ctl(*dialog).lstColumns->setCurrentRow(c.row);
        (Ctl(*dialog).*c.button)->click();
        Settle();
        EXPECT_EQ(ViewColumnNames(view), c.names);
        // The selection goes along with the moved column, so pressing the button again would move
        // the same one on.
        EXPECT_EQ(Ctl(*dialog).lstColumns->currentRow(), c.selected);
    }
    // Plain arrows are consumed; Ctrl+Up moves.
    Ctl(*dialog).lstColumns->setFocus();
    Ctl(*dialog).lstColumns->setCurrentRow(1);
    // The order is now CustomerID, Code, OrderID with Code selected. A plain Down leaves both the
    // order and the selection, and Ctrl+Up then lifts Code to the top.
    QTest::keyClick(Ctl(*dialog).lstColumns, Qt::Key_Down);
    EXPECT_EQ(Ctl(*dialog).lstColumns->currentRow(), 1);
    QTest::keyClick(Ctl(*dialog).lstColumns, Qt::Key_Up, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(ViewColumnNames(view), (QStringList{"Code", "CustomerID", "OrderID"}));
    // Deleting the last item selects the one before it.
    Ctl(*dialog).lstColumns->setCurrentRow(2);
    // OrderID is the last of three; with no row after it, the selection falls back to CustomerID.
    Ctl(*dialog).btnDeleteColumn->click();
    Settle();
    EXPECT_EQ(ViewColumnNames(view), (QStringList{"Code", "CustomerID"}));
    EXPECT_EQ(Ctl(*dialog).lstColumns->currentItem()->text(), QStringLiteral("CustomerID"));
    // Back to All with the column selected.
    Ctl(*dialog).optShowColumns0->setChecked(true);
    Settle();
    // The switch back carries the selection to the tree, where the column is found by its key.
    ASSERT_EQ(Ctl(*dialog).tvwColumns->selectedItems().size(), 1);
    EXPECT_EQ(CTreeView::Key(Ctl(*dialog).tvwColumns->selectedItems().front()),
              QStringLiteral("o") + NUL + QStringLiteral("CustomerID"));
}

// A move's key at the end it moves towards does nothing: the order and the
// changed flag stay.
TEST_F(ViewEditorFormTest, TheListsMoveKeysStopAtItsEnds)
{
    // Three columns give the rows 0 to 2, so the cases test both ends, with the one-step and the
    // all-the-way key at each.
    CView* view = OrdersView();
    ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("CustomerID")));
    Open(view);
    Ctl(*dialog).optShowColumns1->setChecked(true);
    Settle();
    const struct {
        int row;
        Qt::Key key;
    } cases[] = {{0, Qt::Key_Home}, {0, Qt::Key_Up}, {2, Qt::Key_Down}, {2, Qt::Key_End}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Ctl(*dialog).lstColumns->setFocus();
        Ctl(*dialog).lstColumns->setCurrentRow(c.row);
        // Ctrl makes these keys move commands; Ctrl+Home and Ctrl+End do the work of the top and
        // bottom buttons.
        QTest::keyClick(Ctl(*dialog).lstColumns, c.key, Qt::ControlModifier);
        Settle();
        EXPECT_EQ(ViewColumnNames(view), (QStringList{"Code", "OrderID", "CustomerID"}));
        EXPECT_EQ(Ctl(*dialog).lstColumns->currentRow(), c.row);
        // A move that goes nowhere must not make a later Cancel ask.
        EXPECT_FALSE(dialog->blnDirty());
    }
}

// A column deleted from the list leaves the row that takes its place
// selected: the next one, or the one before it at the end.
TEST_F(ViewEditorFormTest, ADeleteInTheListSelectsTheRowThatTakesItsPlace)
{
    // From Code, OrderID, CustomerID: deleting row 0 selects OrderID, deleting row 1 CustomerID,
    // and deleting row 2 goes back to OrderID.
    const struct {
        int row;
        QStringList names;
        QString selected;
    } cases[] = {{0, {"OrderID", "CustomerID"}, QStringLiteral("OrderID")},
                 {1, {"Code", "CustomerID"}, QStringLiteral("CustomerID")},
                 {2, {"Code", "OrderID"}, QStringLiteral("OrderID")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        CView* view = OrdersView();
        ASSERT_TRUE(Pick(view, QStringLiteral("o"), QStringLiteral("CustomerID")));
        Open(view);
        // The list goes by the row, so the name may stay empty.
        SelectColumn(true, c.row, QString());
        Ctl(*dialog).btnDeleteColumn->click();
        Settle();
        EXPECT_EQ(ViewColumnNames(view), c.names);
        ASSERT_NE(Ctl(*dialog).lstColumns->currentItem(), nullptr);
        EXPECT_EQ(Ctl(*dialog).lstColumns->currentItem()->text(), c.selected);
        EXPECT_TRUE(dialog->blnDirty());
        dialog.reset();
    }
}

// Edit hands the column dialog the selected column's position, in the tree
// and in the list, and shows the column again under its new name; with no
// row selected the list refuses.
TEST_F(ViewEditorFormTest, EditOpensTheColumnDialogOnTheSelectedColumn)
{
    // The tree finds the column by its name and the list by its row, and both have to hand on the
    // same position.
    for (const bool list : {false, true}) {
        SCOPED_TRACE(list ? "the selected list" : "the tree");
        CView* view = OrdersView();
        Open(view);
        SelectColumn(list, 1, QStringLiteral("OrderID"));
        dialogs.addEditColumn = {};
        dialogs.addEditColumn.result = 1;
        // The script starts from the properties of column 2, OrderID, and changes just the name
        // and the custom flag.
        dialogs.addEditColumn.record = view->clsColumn(2)->udtColumnProperties();
        dialogs.addEditColumn.record.strColumnName = QStringLiteral("Renamed");
        dialogs.addEditColumn.record.blnUseCustomName = true;
        // The source column stays o.OrderID, so the edit is a rename; that is why the tree later
        // shows "OrderID AS Renamed".
        dialogs.addEditColumn.subColumns = {udtSubColumn{QStringLiteral("o"), QStringLiteral("OrderID")}};
        Ctl(*dialog).btnEditColumn->click();
        Settle();
        EXPECT_FALSE(dialogs.addEditColumn.seenAdd);
        // Row 1 of the list, counted from 0, is position 2 in the view, counted from 1.
        EXPECT_EQ(dialogs.addEditColumn.seenPosition, 2);
        EXPECT_EQ(ViewColumnNames(view), (QStringList{"Code", "Renamed"}));
        EXPECT_TRUE(dialog->blnDirty());
        if (list) {
            EXPECT_EQ(Ctl(*dialog).lstColumns->currentItem()->text(), QStringLiteral("Renamed"));
            ui().Clear();
            // Qt keeps the current row when the selection is cleared, so the refusal shows that
            // Edit goes by the selection.
            Ctl(*dialog).lstColumns->clearSelection();
            Ctl(*dialog).btnEditColumn->click();
            Settle();
            EXPECT_EQ(LastPrompt(), QStringLiteral("You must select a column to edit"));
            // Still the one showing from the first click: the refused click did not reach the
            // dialog.
            EXPECT_EQ(dialogs.addEditColumn.shown, 1);
        } else {
            ASSERT_NE(ColumnNode(QStringLiteral("o") + NUL + QStringLiteral("Renamed")), nullptr);
            EXPECT_EQ(ColumnNode(QStringLiteral("o") + NUL + QStringLiteral("Renamed"))->text(0),
                      QStringLiteral("OrderID AS Renamed"));
        }
        dialog.reset();
    }
}

TEST_F(ViewEditorFormTest, The151stColumnIsRefusedWithTheModelsMessage)
{
    CTable* wide = AddTable(QStringLiteral("Wide"));
    // C1 to C150 fill the view to its limit of 150 columns.
    for (int i = 1; i <= 150; ++i)
        Append(wide, Column(QStringLiteral("C%1").arg(i), QStringLiteral("Integer")));
    // The extra column has a name of its own and comes from another table, so the count is the one
    // reason for refusing it.
    CTable* more = AddTable(QStringLiteral("More"));
    Append(more, Column(QStringLiteral("C151"), QStringLiteral("Integer")));
    CView* view = AddView(QStringLiteral("V"));
    ASSERT_TRUE(AddSource(view, wide, QStringLiteral("w")));
    ASSERT_TRUE(AddSource(view, more, QStringLiteral("m")));
    for (int i = 1; i <= 150; ++i)
        ASSERT_TRUE(Pick(view, QStringLiteral("w"), QStringLiteral("C%1").arg(i)));
    Open(view);
    ASSERT_EQ(view->lngColumnCount(), 150);
    ui().Clear();
    Tick(Ctl(*dialog).tvwColumns, ColumnNode(QStringLiteral("m") + NUL + QStringLiteral("C151")), true);
    EXPECT_EQ(view->lngColumnCount(), 150);
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_TRUE(LastPrompt().contains(QStringLiteral("150")));
    // The tick is taken back, so the tree agrees with the 150 columns the view still has.
    EXPECT_FALSE(Ctl(*dialog).tvwColumns->Checked(ColumnNode(QStringLiteral("m") + NUL + QStringLiteral("C151"))));
    // The changed flag is set even though the column was refused.
    EXPECT_TRUE(dialog->blnDirty());
}

TEST_F(ViewEditorFormTest, TheColumnTreeStaysWhereItWasWhenARowIsTickedOrUnticked)
{
    // A source longer than the tree shows, scrolled to its middle: a click
    // on the box of a row in the middle, and of the row cut off at the
    // bottom, ticks it, a second one unticks it, and the tree does not move
    // under the pointer.
    CTable* wide = AddTable(QStringLiteral("Wide"));
    for (int i = 1; i <= 60; ++i)
        Append(wide, Column(QStringLiteral("C%1").arg(i), QStringLiteral("Integer")));
    CView* view = AddView(QStringLiteral("V"));
    ASSERT_TRUE(AddSource(view, wide, QStringLiteral("w")));
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(Pick(view, QStringLiteral("w"), QStringLiteral("C%1").arg(i)));
    Open(view);
    dialog->activateWindow();
    // The clicks below move the focus and the current row, so the test waits until the window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    CTreeView* tree = Ctl(*dialog).tvwColumns;
    // Looks the node up on each call, because a tick reloads the tree and an item kept from before
    // would be gone.
    const auto node = [this](int i) { return ColumnNode(QStringLiteral("w") + NUL + QStringLiteral("C%1").arg(i)); };
    ASSERT_NE(node(30), nullptr);
    node(30)->parent()->setExpanded(true);
    // Row 30 of 60 in the middle leaves room to scroll both ways, so a jump in either direction
    // would show.
    tree->scrollToItem(node(30), QAbstractItemView::PositionAtCenter);
    Settle();
    // The row the viewport's bottom edge cuts about in half; the tree made
    // a few pixels taller when the rows happen to fit.
    QRect shown;
    // 0 means that no such row has been found yet; the columns count from 1.
    int cut = 0;
    for (int attempt = 0; attempt < 4 && cut == 0; ++attempt) {
        shown = tree->viewport()->rect();
        for (int i = 1; i <= 60 && cut == 0; ++i) {
            const QRect row = tree->visualItemRect(node(i));
            // bottom() is the last pixel row inside the rectangle, hence the + 1. In a viewport
            // 200 high, bottom is 199, and a row starting at 190 has 10 pixels showing.
            const int visible = shown.bottom() - row.top() + 1;
            // At least 4 pixels of the row must show and at least 4 must be hidden, so it is
            // clearly cut and can still be clicked.
            if (visible >= 4 && visible <= row.height() - 4)
                cut = i;
        }
        if (cut == 0) {
            // If the rows end flush with the edge, 5 more pixels shift the cut; up to four sizes
            // are tried.
            tree->setFixedHeight(tree->height() + 5);
            Settle();
        }
    }
    ASSERT_GT(cut, 30);
    const int scrolled = tree->verticalScrollBar()->value();
    // With the scroll bar at 0 a jump to the top could not be noticed.
    ASSERT_GT(scrolled, 0);
    for (const int target : {30, cut}) {
        const QString name = QStringLiteral("C%1").arg(target);
        const QRect row = tree->visualItemRect(node(target));
        // The second click undoes the first, so the other target starts with the same columns in
        // the view.
        for (const bool tick : {true, false}) {
            SCOPED_TRACE(name.toStdString() + (tick ? " ticked" : " unticked"));
            // Asks the style where it draws the check box of this row, since its place depends on
            // the platform's style and not on the tree.
            QStyleOptionViewItem option;
            option.initFrom(tree->viewport());
            option.rect = tree->visualItemRect(node(target));
            option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
            option.text = node(target)->text(0);
            QRect box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
            // Cuts the box down to the part inside the viewport; for the bottom row the middle of
            // the whole box could lie outside.
            box &= shown;
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
            Settle();
            EXPECT_EQ(view->IsColumnInView(name) > 0, tick);
            ASSERT_NE(node(target), nullptr);
            EXPECT_EQ(tree->Checked(node(target)), tick);
            EXPECT_EQ(tree->currentItem(), node(target));
            EXPECT_EQ(tree->verticalScrollBar()->value(), scrolled);
            // The scroll value alone is not enough: the row's rectangle must be the same too, or
            // another row would be under the pointer.
            EXPECT_EQ(tree->visualItemRect(node(target)), row);
        }
    }
}

// ---- name and Advanced tab ------------------------------------------------------------------

TEST_F(ViewEditorFormTest, TheNameBoxesFilterTypingAndCommitOnFocusLoss)
{
    CView* view = OrdersView();
    Open(view);
    ASSERT_TRUE(Ctl(*dialog).chkUseCustomName->isChecked());
    // The same five keys go into each box. The prefix drops the digit, the space and the percent
    // sign, three beeps; the suffix lets the percent sign through, two beeps; the root and the
    // owner keep the digit and drop the last two.
    const struct {
        QLineEdit* ViewEditorControls::*box;
        QString typed;
        QString kept;
        int beeps;
    } cases[] = {
        {&ViewEditorControls::txtPrefix, QStringLiteral("a1_ %"), QStringLiteral("a_"), 3},
        {&ViewEditorControls::txtSuffix, QStringLiteral("a1_ %"), QStringLiteral("a_%"), 2},
        {&ViewEditorControls::txtViewRootName, QStringLiteral("a1_ %"), QStringLiteral("a1_"), 2},
        {&ViewEditorControls::txtOwner, QStringLiteral("a1_ %"), QStringLiteral("a1_"), 2},
    };
    Ctl(*dialog).tabViewMode->setCurrentIndex(0);
    for (const auto& c : cases) {
        QLineEdit* box = Ctl(*dialog).*c.box;
        SCOPED_TRACE(qPrintable(box->objectName()));
        // The owner box is on the Advanced tab, so that tab has to be in front before the box can
        // take the focus.
        if (box == Ctl(*dialog).txtOwner)
            Ctl(*dialog).tabViewMode->setCurrentIndex(2);
        box->setFocus();
        box->clear();
        ui().Clear();
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text(), c.kept);
        EXPECT_EQ(ui().beepCount, c.beeps);
    }
    // A pasted root passes, and is cleaned when the box loses the focus.
    Ctl(*dialog).tabViewMode->setCurrentIndex(0);
    Ctl(*dialog).txtViewRootName->setFocus();
    Ctl(*dialog).txtViewRootName->clear();
    // insert() puts text in without key events, as a paste does, so the typing filter does not see
    // it.
    Ctl(*dialog).txtViewRootName->insert(QStringLiteral("My Orders!"));
    EXPECT_EQ(Ctl(*dialog).txtViewRootName->text(), QStringLiteral("My Orders!"));
    Ctl(*dialog).chkUseCustomName->setFocus();
    Settle();
    // The cleaning drops the space and the exclamation mark and keeps the letters; the view gets
    // the cleaned text and not the pasted one.
    EXPECT_EQ(Ctl(*dialog).txtViewRootName->text(), QStringLiteral("MyOrders"));
    EXPECT_EQ(view->udtViewProperties().strRootName, QStringLiteral("MyOrders"));
    // A change of letter case alone is stored.
    Ctl(*dialog).txtViewRootName->setFocus();
    Ctl(*dialog).txtViewRootName->setText(QStringLiteral("MYORDERS"));
    Ctl(*dialog).chkUseCustomName->setFocus();
    Settle();
    // A comparison that ignored case would take MYORDERS for the stored MyOrders and drop the
    // change.
    EXPECT_EQ(view->udtViewProperties().strRootName, QStringLiteral("MYORDERS"));
    EXPECT_TRUE(dialog->windowTitle().contains(QStringLiteral("MYORDERS")));
}

TEST_F(ViewEditorFormTest, TheRootLimitComesFromThePrefixAndSuffix)
{
    CView* view = OrdersView();
    // The properties are read as a copy, changed and written back; this happens before Open so
    // that the editor loads the prefix.
    udtViewProperties record = view->udtViewProperties();
    record.udtCustomNamingItem.strPrefix = QStringLiteral("vw");
    view->setUdtViewProperties(record);
    Open(view);
    Ctl(*dialog).txtViewRootName->setFocus();
    Ctl(*dialog).txtViewRootName->clear();
    QTest::keyClicks(Ctl(*dialog).txtViewRootName, QString(130, QLatin1Char('a')));
    // Of 130 typed letters 126 stay, which with the two letters of the prefix makes 128, the
    // longest name SQL Server allows.
    EXPECT_EQ(Ctl(*dialog).txtViewRootName->text().size(), 126);
}

TEST_F(ViewEditorFormTest, TheAdvancedTabWritesTheViewAndKeepsALongStoredDescription)
{
    CView* view = OrdersView();
    udtViewProperties record = view->udtViewProperties();
    record.enuJoinLocation = 1;
    view->setUdtViewProperties(record);
    Open(view);
    // The stored value 1 belongs to the second button and 0 to the first.
    EXPECT_TRUE(Ctl(*dialog).optJoinLocation2->isChecked());
    const QString whereText = Ctl(*dialog).rtbSQL->Text();
    Ctl(*dialog).optJoinLocation1->setChecked(true);
    EXPECT_EQ(view->udtViewProperties().enuJoinLocation, 0);
    // The statement is written anew at once, without a focus change or a Settle() in between.
    EXPECT_NE(Ctl(*dialog).rtbSQL->Text(), whereText);
    Ctl(*dialog).chkDisplay->setChecked(false);
    EXPECT_FALSE(view->udtViewProperties().blnDisplay);
    Ctl(*dialog).txtOwner->setText(QStringLiteral("sales"));
    // An owner goes in front of the name both in the title and in the statement.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit View sales.V"));
    EXPECT_TRUE(Ctl(*dialog).rtbSQL->Text().contains(QStringLiteral("sales.")));
    // The description stops at 1024 characters when typed.
    Ctl(*dialog).tabViewMode->setCurrentIndex(2);
    Ctl(*dialog).txtDescription->setFocus();
    // 1023 characters leave room for one, so of the three keys that follow just the first is
    // taken.
    Ctl(*dialog).txtDescription->setPlainText(QString(1023, QLatin1Char('d')));
    Ctl(*dialog).txtDescription->moveCursor(QTextCursor::End);
    QTest::keyClicks(Ctl(*dialog).txtDescription, QStringLiteral("xyz"));
    EXPECT_EQ(Ctl(*dialog).txtDescription->toPlainText().size(), 1024);
    EXPECT_EQ(view->udtViewProperties().strDescription.size(), 1024);
}

// Each control of the Advanced tab marks the dialog changed; typing past
// the description's limit beeps, a paste is cut to the room left.
TEST_F(ViewEditorFormTest, TheAdvancedControlsMarkTheDialogAndTheDescriptionBeepsAtItsLimit)
{
    // Each change is made in a dialog of its own, so the flag it sets cannot come from the one
    // before.
    const struct {
        const char* what;
        std::function<void(frmAddEditView&)> change;
    } cases[] = {
        {"description", [](frmAddEditView& f) { QTest::keyClicks(Ctl(f).txtDescription, QStringLiteral("x")); }},
        {"display", [](frmAddEditView& f) { Ctl(f).chkDisplay->setChecked(false); }},
        {"join location",
         [](frmAddEditView& f) {
             (Ctl(f).optJoinLocation1->isChecked() ? Ctl(f).optJoinLocation2 : Ctl(f).optJoinLocation1)
                 ->setChecked(true);
         }},
    };
    CView* view = OrdersView();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(view);
        Ctl(*dialog).tabViewMode->setCurrentIndex(2);
        Ctl(*dialog).txtDescription->setFocus();
        // Checked after the switch of tab and the focus, which shows that these alone do not count
        // as changes.
        ASSERT_FALSE(dialog->blnDirty());
        c.change(*dialog);
        EXPECT_TRUE(dialog->blnDirty());
        dialog.reset();
        view = dbs->clsView(dbs->GetViewIndexFromID(view->lngViewID()));
    }
    Open(view);
    Ctl(*dialog).tabViewMode->setCurrentIndex(2);
    QPlainTextEdit* box = Ctl(*dialog).txtDescription;
    box->setFocus();
    box->setPlainText(QString(1020, QLatin1Char('d')));
    box->moveCursor(QTextCursor::End);
    ui().Clear();
    // 1020 characters leave room for four: "abcd" goes in, and "e" and "f" beep, one each.
    QTest::keyClicks(box, QStringLiteral("abcdef"));
    EXPECT_EQ(box->toPlainText(), QString(1020, QLatin1Char('d')) + QStringLiteral("abcd"));
    EXPECT_EQ(ui().beepCount, 2);
    EXPECT_EQ(view->udtViewProperties().strDescription, box->toPlainText());
    // "abcd" selected and replaced by a longer paste: its first four characters.
    QTextCursor selection = box->textCursor();
    // Sets the anchor at 1020, and the next call pulls the end to 1024, which selects "abcd".
    selection.setPosition(1020);
    selection.setPosition(1024, QTextCursor::KeepAnchor);
    box->setTextCursor(selection);
    // The selected four characters make room for four, so of the eight pasted ones "wxyz" stays
    // and the rest is cut.
    box->insertPlainText(QStringLiteral("wxyz1234"));
    EXPECT_EQ(box->toPlainText(), QString(1020, QLatin1Char('d')) + QStringLiteral("wxyz"));
    EXPECT_EQ(box->textCursor().position(), 1024);
    // Still the two beeps from typing: a paste is cut without a sound.
    EXPECT_EQ(ui().beepCount, 2);
    // What the view stores is the cut text, so the box and the view do not drift apart.
    EXPECT_EQ(view->udtViewProperties().strDescription, box->toPlainText());
}

TEST_F(ViewEditorFormTest, TheCustomNameSwitchAndOneClickOnOKAfterTypingTheRoot)
{
    CView* view = OrdersView();
    udtViewProperties record = view->udtViewProperties();
    // A prefix unlike the convention's, so that switching the custom name off and on shows which
    // of the two is used.
    record.udtCustomNamingItem.strPrefix = QStringLiteral("own");
    record.strDescription = QString(1500, QLatin1Char('d'));   // longer than the box takes by typing
    view->setUdtViewProperties(record);
    Open(view);
    // The limit holds for input; a longer text that is already stored is loaded whole, so opening
    // the editor loses nothing.
    EXPECT_EQ(Ctl(*dialog).txtDescription->toPlainText().size(), view->udtViewProperties().strDescription.size());
    const CNamingConvention* convention = dbs->clsNamingConvention();
    // Off: the derived root, the convention's prefix and suffix, locked.
    Ctl(*dialog).chkUseCustomName->setChecked(false);
    EXPECT_FALSE(view->udtViewProperties().blnUseCustomName);
    // The name is derived while the switch is off, so typing into it must be impossible.
    EXPECT_TRUE(Ctl(*dialog).txtViewRootName->isReadOnly());
    EXPECT_EQ(Ctl(*dialog).txtPrefix->text(), convention->GetPrefix(QStringLiteral("View")));
    EXPECT_EQ(Ctl(*dialog).txtViewRootName->text(), view->udtViewProperties().strRootName);
    // On again: the convention's prefix, not the earlier own one, unlocked.
    Ctl(*dialog).chkUseCustomName->setChecked(true);
    EXPECT_FALSE(Ctl(*dialog).txtViewRootName->isReadOnly());
    // The prefix "own" is gone for good once the switch was off; the boxes start again from the
    // convention.
    EXPECT_EQ(Ctl(*dialog).txtPrefix->text(), convention->GetPrefix(QStringLiteral("View")));
    // One click on OK right after typing a root presses OK.
    Ctl(*dialog).txtViewRootName->setFocus();
    Ctl(*dialog).txtViewRootName->selectAll();
    QTest::keyClicks(Ctl(*dialog).txtViewRootName, QStringLiteral("Clicked"));
    // The press moves the focus from the name box, which stores the root first. That work must not
    // swallow the click, so one click both commits and closes.
    QTest::mouseClick(Ctl(*dialog).btnOK, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 1);
    EXPECT_EQ(view->udtViewProperties().strRootName, QStringLiteral("Clicked"));
}

// ---- SQL tab --------------------------------------------------------------------------------

TEST_F(ViewEditorFormTest, UserSQLReachesTheViewTypedOrPastedAndTheCheckGetsTheFullText)
{
    CView* view = OrdersView();
    Open(view);
    Ctl(*dialog).tabViewMode->setCurrentIndex(1);
    // Without user SQL there is nothing to check, so the button waits for the first text.
    EXPECT_FALSE(Ctl(*dialog).btnValidateSyntax->isEnabled());
    // hWnd() gives the text edit inside the SQL box; keys have to go there and not to the
    // surrounding control.
    QPlainTextEdit* user = Ctl(*dialog).rtbUserSQL->hWnd();
    user->setFocus();
    QTest::keyClicks(user, QStringLiteral("WHERE 1 = 1"));
    // The text reaches the view while it is typed, without waiting for the focus to leave.
    EXPECT_EQ(view->udtViewProperties().strUserSQL, QStringLiteral("WHERE 1 = 1"));
    EXPECT_TRUE(Ctl(*dialog).btnValidateSyntax->isEnabled());
    // A paste by the context menu raises no key.
    user->moveCursor(QTextCursor::End);
    // Changes the text without a key event, so the view can only get it by way of the text change
    // itself.
    user->insertPlainText(QStringLiteral(" ORDER BY 1"));
    Settle();
    EXPECT_EQ(view->udtViewProperties().strUserSQL, QStringLiteral("WHERE 1 = 1 ORDER BY 1"));
    QTest::keyClick(user, Qt::Key_S, Qt::ControlModifier);
    Settle();
    ASSERT_EQ(syntax.texts.size(), 1);
    // The check gets the whole generated statement, not just the part the user added.
    EXPECT_EQ(syntax.texts[0], view->GenerateSQL(true));
    EXPECT_TRUE(dialog->isVisible());
    // Without a check installed nothing breaks.
    InstallDatabaseSyntaxCheck(nullptr);
    Ctl(*dialog).btnValidateSyntax->click();
    Settle();
    EXPECT_TRUE(dialog->isVisible());
    // Still the one text from Ctrl+S: with the check taken out, the click reached nothing.
    EXPECT_EQ(syntax.texts.size(), 1);
    // Ctrl+S does nothing on the other tabs.
    Ctl(*dialog).tabViewMode->setCurrentIndex(2);
    // Put back before the key is sent; otherwise a wrongly started check could not be recorded.
    InstallDatabaseSyntaxCheck(&syntax);
    QTest::keyClick(Ctl(*dialog).txtOwner, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(syntax.texts.size(), 1);
}

TEST_F(ViewEditorFormTest, TheSwitchToHandWrittenSQL)
{
    // The confirmation depends on the warnings setting: with warnings off the dialog is not shown
    // at all, so its answer of 0 plays no part.
    const struct {
        const char* what;
        bool warnings;
        int confirm;
        bool switched;
    } cases[] = {
        {"warnings off: at once", false, 0, true},
        {"warnings on, confirmed", true, 1, true},
        {"warnings on, cancelled", true, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dbs->setBlnSchemaDisplayApplicationWarnings(c.warnings);
        dialogs.confirmManualEdit = testsupport::FakeConfirmSetViewManualEditOn::Script();
        dialogs.confirmManualEdit.result = c.confirm;
        CView* view = OrdersView();
        Open(view);
        Ctl(*dialog).tabViewMode->setCurrentIndex(1);
        Ctl(*dialog).chkEditSQL->setChecked(true);
        // The switch is handled after the click, so the view and the check box are read once that
        // work is done.
        Settle();
        EXPECT_EQ(view->udtViewProperties().blnManualEdit, c.switched);
        // A cancelled switch has to clear the box again, so that it agrees with the view.
        EXPECT_EQ(Ctl(*dialog).chkEditSQL->isChecked(), c.switched);
        EXPECT_EQ(dialogs.confirmManualEdit.shown, c.warnings ? 1 : 0);
        if (c.switched) {
            // There is no way back from here: the check box is disabled once the view is
            // hand-written.
            EXPECT_FALSE(Ctl(*dialog).chkEditSQL->isEnabled());
            EXPECT_FALSE(Ctl(*dialog).rtbSQL->Locked());
            EXPECT_FALSE(Ctl(*dialog).rtbUserSQL->isVisible());
            // The sources and columns no longer describe the view, so their tab is closed to the
            // user, and the list shows a fixed text in place of the columns.
            EXPECT_FALSE(Ctl(*dialog).tabViewMode->isTabEnabled(0));
            EXPECT_EQ(Ctl(*dialog).lstColumns->item(0)->text(), QStringLiteral("Set in SQL"));
            EXPECT_FALSE(Ctl(*dialog).txtOwner->isEnabled());
            // A hand-written statement can be checked without any user SQL.
            EXPECT_TRUE(Ctl(*dialog).btnValidateSyntax->isEnabled());
        } else {
            EXPECT_TRUE(Ctl(*dialog).rtbSQL->Locked());
            // The cancelled case keeps its two columns, Code and OrderID.
            EXPECT_EQ(view->lngColumnCount(), 2);
        }
        dialog.reset();
    }
}

// In this mode the name is read out of the typed statement, so the usual rules for names have to
// be applied to text the user wrote.
TEST_F(ViewEditorFormTest, AHandWrittenNameFlowsBackRepairedAndOKStoresTheText)
{
    AddView(QStringLiteral("Taken"));
    CView* view = OrdersView();
    bool deleteReferences = false;
    // Switches the view in the model before the editor opens, so the editor has to load it as
    // hand-written already.
    ASSERT_TRUE(view->SetManualEditOn(false, deleteReferences));
    Open(view);
    EXPECT_EQ(Ctl(*dialog).tabViewMode->currentIndex(), 1);
    // Opening on the SQL tab with the others locked is loading and not a change.
    EXPECT_FALSE(dialog->blnDirty());
    EXPECT_FALSE(Ctl(*dialog).tabViewMode->isTabEnabled(0));
    QPlainTextEdit* box = Ctl(*dialog).rtbSQL->hWnd();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("CREATE VIEW Taken AS SELECT 1 AS One"));
    // Leaving the box is what makes the editor read the name.
    Ctl(*dialog).btnValidateSyntax->setFocus();
    Settle();
    // The used name is repaired in the view, the box and the name box.
    const QString root = view->udtViewProperties().strRootName;
    EXPECT_NE(root, QStringLiteral("Taken"));
    EXPECT_TRUE(Ctl(*dialog).rtbSQL->Text().contains(root));
    // The replaced name is left selected in the statement, so the user sees what was changed.
    EXPECT_EQ(Ctl(*dialog).rtbSQL->SelText(), root);
    EXPECT_EQ(Ctl(*dialog).txtViewRootName->text(), root);
    // OK right after typing stores the typed text.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("CREATE VIEW Fresh AS SELECT 2 AS Two"));
    // One click on OK, straight from the box.
    QTest::mouseClick(Ctl(*dialog).btnOK, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 1);
    // Fresh is not in use, so the statement is stored exactly as typed.
    EXPECT_EQ(view->udtViewProperties().strViewSQL, QStringLiteral("CREATE VIEW Fresh AS SELECT 2 AS Two"));
}

// ---- keys and layout --------------------------------------------------------------------------

TEST_F(ViewEditorFormTest, TheKeyboardMap)
{
    CView* view = OrdersView();
    ASSERT_TRUE(Compute(view, QStringLiteral("1"), QStringLiteral("One")));
    // Enter presses OK unless the control has a use for the key. The trees, the description and
    // the user SQL keep it; the generated SQL is locked and lets it through.
    const struct {
        const char* what;
        int tab;
        // Function pointers, since the controls belong to a dialog that is opened anew for each
        // case.
        QWidget* (*focus)(frmAddEditView&);
        bool closes;
    } enter[] = {
        {"name box", 0, [](frmAddEditView& f) -> QWidget* { return Ctl(f).chkUseCustomName; }, true},
        {"column tree", 0, [](frmAddEditView& f) -> QWidget* { return Ctl(f).tvwColumns; }, false},
        {"from tree", 0, [](frmAddEditView& f) -> QWidget* { return Ctl(f).tvwFromObjects; }, false},
        {"description", 2, [](frmAddEditView& f) -> QWidget* { return Ctl(f).txtDescription; }, false},
        {"user SQL", 1, [](frmAddEditView& f) -> QWidget* { return Ctl(f).rtbUserSQL->hWnd(); }, false},
        {"generated SQL", 1, [](frmAddEditView& f) -> QWidget* { return Ctl(f).rtbSQL->hWnd(); }, true},
    };
    for (const auto& c : enter) {
        SCOPED_TRACE(c.what);
        Open(view);
        Ctl(*dialog).tabViewMode->setCurrentIndex(2);
        // Without a change OK would close with 2, and the closing could not be told from a Cancel.
        QTest::keyClicks(Ctl(*dialog).txtOwner, QStringLiteral("o"));   // a change, so OK closes with 1
        Ctl(*dialog).tabViewMode->setCurrentIndex(c.tab);
        QWidget* target = c.focus(*dialog);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        Settle();
        EXPECT_EQ(!dialog->isVisible(), c.closes);
        if (c.closes) {
            EXPECT_EQ(dialog->GetResult(), 1);
        } else {
            // OK itself waits while the control keeps the focus.
            dialog->btnOK_Click();
            EXPECT_TRUE(dialog->isVisible());
        }
        dialog.reset();
        view = dbs->clsView(dbs->GetViewIndexFromID(view->lngViewID()));
    }
    // Ctrl+Tab and Ctrl+Shift+Tab in the SQL boxes move the focus, never the tab.
    Open(view);
    Ctl(*dialog).tabViewMode->setCurrentIndex(1);
    Ctl(*dialog).rtbUserSQL->hWnd()->setFocus();
    // A tab widget normally takes Ctrl+Tab to change its page; inside the SQL boxes the key has to
    // move the focus instead, as plain Tab belongs to the text.
    QTest::keyClick(Ctl(*dialog).rtbUserSQL->hWnd(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Ctl(*dialog).tabViewMode->currentIndex(), 1);
    // The next control would be Validate, but there is no user SQL here, so the focus passes over
    // it to OK.
    EXPECT_EQ(QApplication::focusWidget(), Ctl(*dialog).btnOK);   // Validate is disabled
    Ctl(*dialog).rtbUserSQL->hWnd()->setFocus();
    // Qt reports Tab with Shift held as Key_Backtab, so the test sends that key.
    QTest::keyClick(Ctl(*dialog).rtbUserSQL->hWnd(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Ctl(*dialog).tabViewMode->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Ctl(*dialog).rtbSQL->hWnd());
    // Alt+Enter maximises and restores.
    QTest::keyClick(Ctl(*dialog).rtbSQL->hWnd(), Qt::Key_Return, Qt::AltModifier);
    // windowState() is a set of flags, so the maximised one is tested by itself.
    EXPECT_TRUE(dialog->windowState() & Qt::WindowMaximized);
    QTest::keyClick(Ctl(*dialog).rtbSQL->hWnd(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(dialog->windowState() & Qt::WindowMaximized);
    // A hand-written statement takes Enter as a line break, and OK waits.
    dialog.reset();
    bool deleteReferences = false;
    ASSERT_TRUE(view->SetManualEditOn(false, deleteReferences));
    Open(view);
    QPlainTextEdit* statement = Ctl(*dialog).rtbSQL->hWnd();
    statement->setFocus();
    statement->moveCursor(QTextCursor::End);
    // Counted before the key, because the generated statement already contains line breaks.
    const qsizetype breaks = Ctl(*dialog).rtbSQL->Text().count(QLatin1Char('\n'));
    QTest::keyClick(statement, Qt::Key_Return);
    dialog->btnOK_Click();
    Settle();
    // The same box let Enter through to OK while it was locked; now that it can be edited it keeps
    // the key.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Ctl(*dialog).rtbSQL->Text().count(QLatin1Char('\n')), breaks + 1);
}

// Each tab's part builds its own controls; the focus still runs through
// them in the order of the design (the show choice leaves it at load).
TEST_F(ViewEditorFormTest, TheTabOrderRunsThroughThePartsAsDesigned)
{
    Open(OrdersView());
    // The list is the whole expected chain. A control that is missing, added or out of place makes
    // the comparison fail.
    const QStringList designed = {
        "tabViewMode", "txtPrefix", "txtViewRootName", "txtSuffix", "chkUseCustomName", "btnMoveColumnToTop",
        "btnMoveColumnUp", "btnMoveColumnDown", "btnMoveColumnToBottom", "tvwColumns", "lstColumns",
        "btnAddColumn", "btnEditColumn", "btnDeleteColumn", "tvwFromObjects",
        "btnAddFrom", "btnEditFrom", "btnDeleteFrom", "chkEditSQL", "rtbSQL", "rtbUserSQL", "btnValidateSyntax",
        "txtDescription", "chkDisplay", "optJoinLocation_1", "optJoinLocation_2", "txtOwner", "btnOK", "btnCancel"};
    QStringList chain;
    QWidget* start = Ctl(*dialog).tabViewMode;
    // Qt links the focus chain into a ring, so the walk starts at the tab control and ends on
    // coming back to it.
    QWidget* widget = start;
    do {
        // A control that takes Tab, named as the outermost designed control
        // it is (the SQL boxes hold an editor and a check box).
        QString name;
        // Climbs from the widget towards the dialog, and the last designed name met wins, which is
        // the outermost. A widget whose parent is the tab control ends the climb, so that the
        // controls on a page are not all named tabViewMode.
        for (QWidget* named = widget; named != dialog.get() && (widget->focusPolicy() & Qt::TabFocus);
             named = named->parentWidget() == start ? dialog.get() : named->parentWidget()) {
            if (designed.contains(named->objectName()))
                name = named->objectName();
        }
        // Several widgets inside an SQL box lead to the same name; it is taken once, where it
        // first appears.
        if (!name.isEmpty() && !chain.contains(name))
            chain << name;
        widget = widget->nextInFocusChain();
    } while (widget != start);
    EXPECT_EQ(chain, designed);
}

TEST_F(ViewEditorFormTest, TheSizingBarsShowTheSplitCursorAndTheirDragLinesStartHidden)
{
    Open(OrdersView());
    for (QWidget* bar : {Ctl(*dialog).picWizardSizingBar, Ctl(*dialog).picSQLSizingBar})
        EXPECT_EQ(bar->cursor().shape(), Qt::SplitVCursor) << qPrintable(bar->objectName());
    for (QWidget* line : {Ctl(*dialog).picWizardDragLine, Ctl(*dialog).picSQLDragLine}) {
        ASSERT_NE(line, nullptr);
        // isHidden() asks for the line's own state. isVisible() would also be false for a line on
        // a page that is not in front, which would prove nothing.
        EXPECT_TRUE(line->isHidden()) << qPrintable(line->objectName());
    }
}

TEST_F(ViewEditorFormTest, ASizingBarAppliesItsDropWithClampsAndEscEndsIt)
{
    CView* view = OrdersView();
    Open(view);
    // Growing the window gives the height to the upper boxes; maximising and
    // restoring keep the splits.
    dialog->resize(450, 640);
    Settle();
    // The split is the height of the From frame; the Select frame above it takes what is left.
    const int split = dialog->SizingBars().FromFrameSplit();
    QWidget* fraSelect = dialog->findChild<QWidget*>(QStringLiteral("fraSelect"));
    const int selectHeight = fraSelect->height();
    const int height = dialog->height();
    dialog->showMaximized();
    Settle();
    EXPECT_EQ(dialog->SizingBars().FromFrameSplit(), split);
    // What maximising adds to the dialog goes to the Select frame in full, pixel for pixel, while
    // the split stays.
    EXPECT_EQ(fraSelect->height() - selectHeight, dialog->height() - height);
    dialog->showNormal();
    Settle();
    EXPECT_EQ(dialog->SizingBars().FromFrameSplit(), split);
    EXPECT_EQ(fraSelect->height(), selectHeight);
    dialog->resize(700, 900);
    Settle();
    const int from = dialog->SizingBars().FromFrameSplit();
    // Positions are passed in the coordinates of the bar's parent, the same as its y(), so a drop
    // can be given as an offset from it.
    const int barY = Ctl(*dialog).picWizardSizingBar->y();
    // Right button: nothing.
    dialog->SizingBars().SizingBarPress(false, Qt::RightButton, barY);
    // Just the left button starts a drag.
    EXPECT_FALSE(dialog->SizingBars().blnWizardSizing());
    // A drop 40 pixels higher gives the From frame 40 more.
    dialog->SizingBars().SizingBarPress(false, Qt::LeftButton, barY);
    EXPECT_TRUE(dialog->SizingBars().blnWizardSizing());
    EXPECT_TRUE(Ctl(*dialog).picWizardDragLine->isVisible());
    // OK is refused while dragging.
    dialog->btnOK_Click();
    EXPECT_TRUE(dialog->isVisible());
    ui().Clear();
    // The bar lies between the frames with From below it, so moving it up by 40 adds 40 to From.
    // The result may be off by 2 pixels.
    dialog->SizingBars().SizingBarRelease(false, barY - 40);
    Settle();
    EXPECT_FALSE(dialog->SizingBars().blnWizardSizing());
    EXPECT_EQ(ui().beepCount, 0);
    EXPECT_NEAR(dialog->SizingBars().FromFrameSplit(), from + 40, 2);
    // A drop at the top is clamped with a beep: the Select frame keeps its
    // least height.
    const int least = TwipsToPixels(2100, TwipsPerPixelY());
    const QWidget* fraFrom = dialog->findChild<QWidget*>(QStringLiteral("fraFrom"));
    // The height the two frames share; the limits of the split are worked out from it.
    const int both = fraSelect->height() + fraFrom->height();
    dialog->SizingBars().SizingBarPress(false, Qt::LeftButton, barY);
    dialog->SizingBars().SizingBarRelease(false, 0);
    Settle();
    EXPECT_EQ(ui().beepCount, 1);
    // The Select frame is cut to its least height and From gets the rest: with 700 to share and a
    // least height of 140 it would be 560.
    EXPECT_EQ(dialog->SizingBars().FromFrameSplit(), both - least);
    // The line follows the pointer inside the band that leaves both frames
    // their least height; a drop below the band is clamped with a beep too.
    dialog->SizingBars().SizingBarPress(false, Qt::LeftButton, Ctl(*dialog).picWizardSizingBar->y());
    // Both positions lie far outside, so the line has to stop at the ends of the band: one least
    // height below the top of Select, and one least height above the bottom of From.
    for (const int y : {-2000, 2000}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, y), QPointF(5, y), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        // The event says that the left button is held, without which a move would not be part of a
        // drag.
        QApplication::sendEvent(Ctl(*dialog).picWizardSizingBar, &move);
        EXPECT_EQ(Ctl(*dialog).picWizardDragLine->y(),
                  fraSelect->y() + (y < 0 ? least : fraSelect->height() + fraFrom->height() - least));
    }
    dialog->SizingBars().SizingBarRelease(false, 5000);
    EXPECT_EQ(ui().beepCount, 2);
    // The mirror image of the drop at the top: now From is the frame cut to its least height.
    EXPECT_EQ(dialog->SizingBars().FromFrameSplit(), least);
    // Esc during a drag ends it and leaves the dialog open.
    dialog->SizingBars().SizingBarPress(true, Qt::LeftButton, Ctl(*dialog).picSQLSizingBar->y());
    EXPECT_TRUE(dialog->SizingBars().blnSQLSizing());
    Ctl(*dialog).btnOK->setFocus();
    dialog->btnOK_Click();
    EXPECT_TRUE(dialog->isVisible());
    // The focus is on OK, so Escape comes through the dialog's usual key handling and must end the
    // drag before it can count as Cancel.
    QTest::keyClick(Ctl(*dialog).btnOK, Qt::Key_Escape);
    EXPECT_FALSE(dialog->SizingBars().blnSQLSizing());
    EXPECT_FALSE(Ctl(*dialog).picSQLDragLine->isVisible());
    EXPECT_TRUE(dialog->isVisible());
    // The minimum size holds.
    EXPECT_GE(dialog->minimumHeight(), 500);
    EXPECT_GE(dialog->minimumWidth(), 380);
    dialog->resize(100, 100);
    // The window refuses to go below its minimum, so the layout does not have to cope with a
    // smaller one.
    EXPECT_GE(dialog->height(), dialog->minimumHeight());
    // In hand-written mode no drag starts.
    Ctl(*dialog).tabViewMode->setCurrentIndex(1);
    // The warnings are off in this fixture, so the switch happens without a question.
    Ctl(*dialog).chkEditSQL->setChecked(true);
    Settle();
    ASSERT_TRUE(Ctl(*dialog).chkEditSQL->isChecked());
    // Both bars are tried with a proper left press; what holds them still is the hand-written mode
    // alone.
    dialog->SizingBars().SizingBarPress(true, Qt::LeftButton, 100);
    dialog->SizingBars().SizingBarPress(false, Qt::LeftButton, 100);
    EXPECT_FALSE(dialog->SizingBars().blnSQLSizing());
    EXPECT_FALSE(dialog->SizingBars().blnWizardSizing());
}

// The split is a fixed height that a smaller window may not have room for, so a resize has to
// check it against the Select frame's least height.
TEST_F(ViewEditorFormTest, AShrinkTrimsTheFromSplitSoTheSelectFrameKeepsItsLeastHeight)
{
    Open(OrdersView());
    dialog->resize(450, 900);
    Settle();
    // A drop at the top gives the From frame all but the Select frame's least height.
    const int least = TwipsToPixels(2100, TwipsPerPixelY());
    dialog->SizingBars().SizingBarPress(false, Qt::LeftButton, Ctl(*dialog).picWizardSizingBar->y());
    dialog->SizingBars().SizingBarRelease(false, 0);
    Settle();
    // The largest split this window height allows, and so the one a smaller window is sure to be
    // too low for.
    const int large = dialog->SizingBars().FromFrameSplit();
    const QWidget* fraSelect = dialog->findChild<QWidget*>(QStringLiteral("fraSelect"));
    // The smallest window leaves no room for that split: it is trimmed and
    // the Select frame keeps its least height; growing again keeps the trim.
    dialog->resize(450, dialog->minimumHeight());
    Settle();
    const int trimmed = dialog->SizingBars().FromFrameSplit();
    // The split must really have shrunk; otherwise the check of the Select frame would say nothing
    // about trimming.
    EXPECT_LT(trimmed, large);
    EXPECT_GE(fraSelect->height(), least);
    dialog->resize(450, 900);
    Settle();
    // The larger split is not remembered: back at the old height the trimmed value stands and the
    // Select frame gets the room.
    EXPECT_EQ(dialog->SizingBars().FromFrameSplit(), trimmed);
}

} // namespace
