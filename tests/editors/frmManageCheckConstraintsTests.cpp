// Manage CheckConstraints driven headless on a real document with check
// constraints on two tables; the editor is the shared fake.

#include "frmManageCheckConstraints.h"

#include "CListView.h"
#include "CRowListPart.h"
#include "modListViewUtilities.h"
#include "modInputCodes.h"
#include "model/CheckConstraintTestFixture.h"
#include "modXMLUtilities.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

using checkconstrainteditor::ListCommand;

// The list dialog's controls, found by name.
struct ListControls {
    // The pointers are looked up once and belong to the form, so a ListControls must not outlive
    // the form it was made from. findChild gives nullptr for a name it can't find, so a renamed
    // control shows up as a crash where a test uses it.
    explicit ListControls(const QWidget* form)
    {
        const auto button = [form](const char* name) { return form->findChild<QPushButton*>(QString::fromLatin1(name)); };
        optSort_0 = form->findChild<QRadioButton*>(QStringLiteral("optSort_0"));
        optSort_1 = form->findChild<QRadioButton*>(QStringLiteral("optSort_1"));
        btnEdit = button("btnEdit");
        btnDelete = button("btnDelete");
        btnInsert = button("btnInsert");
        btnAdd = button("btnAdd");
        btnMoveToTop = button("btnMoveToTop");
        btnMoveUp = button("btnMoveUp");
        btnMoveDown = button("btnMoveDown");
        btnMoveToBottom = button("btnMoveToBottom");
    }
    QRadioButton* optSort_0;
    QRadioButton* optSort_1;
    QPushButton* btnEdit;
    QPushButton* btnDelete;
    QPushButton* btnInsert;
    QPushButton* btnAdd;
    QPushButton* btnMoveToTop;
    QPushButton* btnMoveUp;
    QPushButton* btnMoveDown;
    QPushButton* btnMoveToBottom;
};

// The list dialog behind the manage seam.
class RealCheckConstraintList : public HeadlessManageDialogs {
public:
    // Each call builds a fresh dialog that the caller owns. Any other kind gets nullptr, so a test
    // that installs this can open just the one dialog.
    std::unique_ptr<IManageDialog> NewManageDialog(enuManageDialog kind) override
    {
        if (kind == enuManageDialog::CheckConstraints)
            return std::make_unique<frmManageCheckConstraints>();
        return nullptr;
    }
};

// Holds one document with three constraints and the dialog opened on it. The tests compare what
// the dialog shows (Rows, Selected, Buttons) with what the document holds (Order, ObjectBytes).
class ManageCheckConstraintsTest : public CheckConstraintTest {
protected:
    void SetUp() override
    {
        // The base must run first: orders and customers, used just below, come from it.
        CheckConstraintTest::SetUp();
        // Creation order: Orders 1, Customers 1, Orders 2, named so that the
        // alphabetical order differs.
        a = SilentCheckConstraint(orders);
        NameCheckConstraint(a, QStringLiteral("Zeta"));
        b = SilentCheckConstraint(customers);
        // The lower case name matters: ignoring case the order is alpha, Mid, Zeta (b, c, a),
        // while a plain character code comparison would put alpha last.
        NameCheckConstraint(b, QStringLiteral("alpha"));
        c = SilentCheckConstraint(orders);
        NameCheckConstraint(c, QStringLiteral("Mid"));
        // Drops what the setup recorded, so that message counts in a test start at zero.
        ui().Clear();
    }
    void TearDown() override
    {
        // The dialog was handed the document as a raw pointer, so it goes before the base tears
        // the document down.
        dialog.reset();
        // A test may have installed a local of its own body, which no longer exists by now, so the
        // seam must not keep pointing at it.
        InstallManageDialogs(nullptr);
        CheckConstraintTest::TearDown();
    }
    // Replaces any dialog opened earlier, so a reference returned before is dead after the next
    // call. Values are set before the dialog is shown, and the switch to creation order goes
    // through the radio button, as a user would do it.
    frmManageCheckConstraints& Open(bool creationOrder = false)
    {
        dialog = std::make_unique<frmManageCheckConstraints>();
        dialog->SetFormValues(dbs.get());
        dialog->show();
        Settle();
        if (creationOrder)
            Form().optSort_1->setChecked(true);
        return *dialog;
    }
    // Looked up afresh on each call, because Open may have replaced the dialog in between.
    ListControls Form() const { return ListControls(dialog.get()); }
    QStringList Rows() const
    {
        QStringList rows;
        // List rows count from 1, as do the document's constraints, so row i in creation order
        // stands for constraint i.
        for (int32_t i = 1; i <= dialog->List()->ItemCount(); ++i)
            rows.append(dialog->List()->Item(i)->text(0));
        return rows;
    }
    // The selected row counted from 1, or 0 when nothing is selected. Qt's index counts from 0,
    // hence the + 1.
    int Selected() const
    {
        const auto items = dialog->List()->selectedItems();
        return items.isEmpty() ? 0 : dialog->List()->indexOfTopLevelItem(items.first()) + 1;
    }
    void Select(int row) { SelectListViewItem(dialog->List(), row, 1, true); }
    // Reads the document, not the list, so a move that changed just the display would be noticed.
    // The pointers identify the objects and hold as long as the document keeps those same objects.
    std::vector<CCheckConstraint*> Order() const
    {
        std::vector<CCheckConstraint*> order;
        for (int32_t i = 1; i <= dbs->lngCheckConstraintCount(); ++i)
            order.push_back(dbs->clsCheckConstraint(i));
        return order;
    }
    // Writes the schema objects to XML so that two states of the document can be compared byte for
    // byte. This also catches changes that a count or a list of names would miss.
    QByteArray ObjectBytes() const
    {
        XMLDocument xml;
        CDatabaseSchema::InitializeXMLDocumentForSchema(xml);
        EXPECT_TRUE(dbs->SaveDatabaseSchemaObjects(xml.doc().document_element(), QString()));
        return xml.ToBytes();
    }
    // The flags stand in this order: edit, delete, insert, top, up, down, bottom. Add is left out,
    // so a test that cares about it must ask for it itself.
    std::vector<bool> Buttons() const
    {
        return {Form().btnEdit->isEnabled(),      Form().btnDelete->isEnabled(),  Form().btnInsert->isEnabled(),
                Form().btnMoveToTop->isEnabled(), Form().btnMoveUp->isEnabled(),  Form().btnMoveDown->isEnabled(),
                Form().btnMoveToBottom->isEnabled()};
    }

    // These belong to the document. Their order a, b, c is the creation order the tests start
    // from.
    CCheckConstraint* a = nullptr;
    CCheckConstraint* b = nullptr;
    CCheckConstraint* c = nullptr;
    std::unique_ptr<frmManageCheckConstraints> dialog;
};

TEST_F(ManageCheckConstraintsTest, OpensAlphabeticalAscendingAndSwitchesSort)
{
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Manage CheckConstraints"));
    EXPECT_EQ(dialog->List()->headerItem()->text(0), QStringLiteral("CheckConstraints"));
    EXPECT_EQ(Rows(), (QStringList{b->strCheckConstraintName(), c->strCheckConstraintName(), a->strCheckConstraintName()}));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(dialog->List()->Header()->ColumnImage(0), 0);   // ascending arrow
    EXPECT_EQ(QApplication::focusWidget(), dialog->List());
    // A header click flips the order and the arrow.
    Q_EMIT dialog->List()->header()->sectionClicked(0);
    // Descending order is Zeta, Mid, alpha, so a now leads.
    EXPECT_EQ(Rows().first(), a->strCheckConstraintName());
    EXPECT_EQ(dialog->List()->Header()->ColumnImage(0), 1);
    // Creation order: the document's order, no arrow, header clicks ignored.
    Select(3);
    Form().optSort_1->setChecked(true);
    EXPECT_EQ(Rows(), (QStringList{a->strCheckConstraintName(), b->strCheckConstraintName(), c->strCheckConstraintName()}));
    // Row 3 of the descending list was b, which stands second in creation order. Row 1 shows that
    // switching the sort follows neither the object nor the row number but starts again at the
    // top.
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(dialog->List()->Header()->ColumnImage(0), -1);
    Q_EMIT dialog->List()->header()->sectionClicked(0);
    EXPECT_EQ(Rows().first(), a->strCheckConstraintName());
    // Back to alphabetical: ascending again.
    Form().optSort_0->setChecked(true);
    // The list was descending when alphabetical order was left; b in front shows that this
    // direction is not carried over.
    EXPECT_EQ(Rows().first(), b->strCheckConstraintName());
    // Sorting changes the view and not the document, so it must not count as a change.
    EXPECT_FALSE(dialog->blnDirty());
}

TEST_F(ManageCheckConstraintsTest, ButtonsFollowTheSelection)
{
    Open();
    // In alphabetical order a position means nothing to the document, so Insert and the four moves
    // stay off even though row 1 is selected.
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, false, false, false, false, false}));
    Open(true);
    Select(1);
    // Called directly, so that the check does not hang on whether selecting a row from code
    // updates the buttons by itself.
    dialog->Rows().ConfigureButtons();
    // The first row can't go higher, so top and up are off while down and bottom are on. Row 3 of
    // 3, below, is the mirror image.
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true, false, false, true, true}));
    Select(3);
    dialog->Rows().ConfigureButtons();
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true, true, true, false, false}));
}

TEST_F(ManageCheckConstraintsTest, MovesReorderTheDocumentAndKeepTheMovedRowSelected)
{
    struct Case {
        ListCommand move;
        int from;
        // Read by final position: {2, 0, 1} means the document ends as c, a, b.
        std::vector<int> order;   // 0 a, 1 b, 2 c
        int selected;
    };
    // Each case starts from a, b, c. Moving row 3 to the top gives c, a, b with row 1 selected;
    // moving row 1 to the bottom gives b, c, a with row 3 selected. MoveUp from 2 and MoveDown
    // from 1 both give b, a, c but select different rows.
    const Case cases[] = {
        {ListCommand::MoveToTop, 3, {2, 0, 1}, 1},
        {ListCommand::MoveUp, 2, {1, 0, 2}, 1},
        {ListCommand::MoveDown, 1, {1, 0, 2}, 2},
        {ListCommand::MoveToBottom, 1, {1, 2, 0}, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.move));
        // Put the fixture's order back.
        while (Order() != std::vector<CCheckConstraint*>{a, b, c}) {
            const auto order = Order();
            // Finds the first position that is wrong and the object that belongs there. From c, a,
            // b the first pass moves a from 2 to 1, giving a, c, b, and the second moves b from 3
            // to 2, giving a, b, c.
            const int32_t at = order[0] == a ? (order[1] == b ? 3 : 2) : 1;
            const CCheckConstraint* wanted = at == 1 ? a : at == 2 ? b : c;
            for (int32_t i = 1; i <= 3; ++i) {
                if (dbs->clsCheckConstraint(i) == wanted) {
                    // A refused move has to end the test here: the order would stay as it is and
                    // the while loop would never finish.
                    ASSERT_TRUE(dbs->MoveCheckConstraintCreationOrder(i, at));
                }
            }
        }
        // A new dialog for each case reads the restored order and starts with its own flag, so the
        // dirty check below can't pass on a change left from the case before.
        Open(true);
        Select(test.from);
        dialog->Rows().Move(test.move);
        const CCheckConstraint* fixture[] = {a, b, c};
        const auto order = Order();
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(order[i], fixture[test.order[i]]) << i;
        EXPECT_EQ(Selected(), test.selected);
        // The row and the document must agree at the new position, not just each be reordered in
        // some way.
        EXPECT_EQ(dialog->List()->Item(test.selected)->text(0),
                  dbs->clsCheckConstraint(test.selected)->strCheckConstraintName());
        EXPECT_TRUE(dialog->blnDirty());
    }
}

TEST_F(ManageCheckConstraintsTest, InsertAddEditAndDeleteThroughTheDocument)
{
    // The fake editor answers 1, its OK, and supplies a table and an expression for the new
    // constraint without showing a window.
    objectDialogs.addEditCheckConstraint.result = 1;
    objectDialogs.addEditCheckConstraint.parentTableID = customers->lngTableID();
    objectDialogs.addEditCheckConstraint.editRecord = [](udtCheckConstraintProperties& r) {
        r.strCheckConstraintSQL = QStringLiteral("1 = 1");
    };
    Open(true);
    Select(2);
    // Insert before the selected row: the new one stands second.
    EXPECT_TRUE(dialog->Rows().Insert(false));
    ASSERT_EQ(dbs->lngCheckConstraintCount(), 4);
    CCheckConstraint* inserted = dbs->clsCheckConstraint(2);
    // The new object took position 2, which pushed b to 3.
    EXPECT_NE(inserted, b);
    EXPECT_EQ(Selected(), 2);
    EXPECT_TRUE(dialog->blnDirty());
    // Ctrl+Shift+A adds to the top.
    QTest::keyClick(dialog->List(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dbs->lngCheckConstraintCount(), 5);
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(dialog->List()->Item(1)->text(0), dbs->clsCheckConstraint(1)->strCheckConstraintName());
    // Delete answered No changes nothing; Yes removes the row, the next selected.
    Select(5);
    // Clears the recorded messages before the two delete questions, whose answers are queued ahead
    // of each Remove because the call asks while it runs.
    ui().Clear();
    ui().queuedAnswers.push_back(vbNo);
    dialog->Rows().Remove();
    EXPECT_EQ(dbs->lngCheckConstraintCount(), 5);
    ui().queuedAnswers.push_back(vbYes);
    dialog->Rows().Remove();
    EXPECT_EQ(dbs->lngCheckConstraintCount(), 4);
    // Row 5 was the last, so no row follows it and the new last row, 4, is selected instead.
    EXPECT_EQ(Selected(), 4);
    // Edit goes to the document's edit with the selected constraint.
    Select(1);
    // The table chosen for the inserts must not carry over into the edit.
    objectDialogs.addEditCheckConstraint.parentTableID.reset();
    dialog->Rows().Edit();
    // In creation order row 1 is the document's first constraint, so its ID is the one the editor
    // must have been given.
    EXPECT_EQ(objectDialogs.addEditCheckConstraint.seenID, dbs->clsCheckConstraint(1)->lngCheckConstraintID());
}

TEST_F(ManageCheckConstraintsTest, RefusalsLeaveTheListAndTheFlag)
{
    Open(true);
    // Editor cancelled: Ctrl+A adds nothing and the selection comes back.
    Select(2);
    // 2 is the editor's Cancel, which has to leave the count, the selection and the flag as they
    // were.
    objectDialogs.addEditCheckConstraint.result = 2;
    QTest::keyClick(dialog->List(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dbs->lngCheckConstraintCount(), 3);
    EXPECT_EQ(Selected(), 2);
    EXPECT_FALSE(dialog->blnDirty());
    // Alphabetical: Ctrl+Up and the Insert key do nothing.
    Form().optSort_0->setChecked(true);
    Select(2);
    // Taken after the switch to alphabetical order, so that the comparison below shows the effect
    // of the keys alone.
    const QStringList rows = Rows();
    QTest::keyClick(dialog->List(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(dialog->List(), Qt::Key_Insert);
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(dbs->lngCheckConstraintCount(), 3);
    EXPECT_FALSE(dialog->blnDirty());
    // Without a selection Edit and Delete warn.
    dialog->List()->clearSelection();
    // With the record empty, box 0 belongs to Edit and box 1 to Remove.
    ui().Clear();
    dialog->Rows().Edit();
    dialog->Rows().Remove();
    // Must be an ASSERT, because the lines below index into the vector.
    ASSERT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("You must select a CheckConstraint to edit."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Edit CheckConstraint Error"));
    EXPECT_EQ(ui().messageBoxes[1].prompt, QStringLiteral("You must select a CheckConstraint to delete."));
    // OK without a change answers 2.
    dialog->btnOK_Click();
    // OK is reported like a cancel when nothing changed: the flag was still false when it was
    // pressed.
    EXPECT_EQ(dialog->GetResult(), 2);
}

TEST_F(ManageCheckConstraintsTest, ShiftClickOnAddAddsToTheTop)
{
    objectDialogs.addEditCheckConstraint.result = 1;
    objectDialogs.addEditCheckConstraint.parentTableID = customers->lngTableID();
    objectDialogs.addEditCheckConstraint.editRecord = [](udtCheckConstraintProperties& r) {
        r.strCheckConstraintSQL = QStringLiteral("1 = 1");
    };
    Open(true);
    // The key is pressed without a release, so Shift counts as held during the click.
    // QPushButton::click carries no modifiers, so the state has to come from the key events the
    // list received.
    QTest::keyPress(dialog->List(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(dialog->Rows().intShift(), vbShiftMask);
    Form().btnAdd->click();
    // The first Add landed above a, which had been constraint 1.
    EXPECT_NE(dbs->clsCheckConstraint(1), a);
    QTest::keyRelease(dialog->List(), Qt::Key_Shift);
    EXPECT_EQ(dialog->Rows().intShift(), 0);
    Form().btnAdd->click();
    // Three from the setup plus one from each click. The second click came after Shift was
    // released, so its constraint went to the end and row 5 is selected.
    EXPECT_EQ(dbs->lngCheckConstraintCount(), 5);
    EXPECT_EQ(Selected(), 5);
}

TEST_F(ManageCheckConstraintsTest, CancelAfterChangesLeavesTheDocumentAndOKIsOneStep)
{
    RealCheckConstraintList lists;
    // Makes the document's own ManageCheckConstraints open the real dialog, so these cases cover
    // the whole way from the document to the dialog and back.
    InstallManageDialogs(&lists);
    const QByteArray before = ObjectBytes();
    // The snapshot's restore replaces the objects: keep names, not pointers.
    const QString lastName = c->strCheckConstraintName();
    // Set inside the nested event loop. It stays false if the callback never gets that far, so the
    // test can't pass with the dialog untouched.
    bool asked = false;
    // ManageCheckConstraints blocks while its modal dialog is open, so the steps have to be queued
    // beforehand. The outer timer fires inside the dialog's event loop and queues the inner one,
    // which gives the dialog another turn to finish opening.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<frmManageCheckConstraints*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves just this lambda; the test body goes on from the call that
            // was blocking.
            ASSERT_NE(form, nullptr);
            ListControls(form).optSort_1->setChecked(true);
            SelectListViewItem(form->List(), 3, 1, true);
            // A real change to the document, c going to the top, so that Cancel has something to
            // undo.
            form->Rows().Move(ListCommand::MoveToTop);
            ui().Clear();
            // The answer must be waiting before Cancel is pressed, because the question is asked
            // inside that call.
            ui().queuedAnswers.push_back(vbYes);
            form->btnCancel_Click();
            asked = ui().messageBoxes.size() == 1 && ui().messageBoxes[0].prompt ==
                                                       QStringLiteral("Cancel Manage CheckConstraints?");
        });
    });
    EXPECT_FALSE(dbs->ManageCheckConstraints());
    EXPECT_TRUE(asked);
    // The move had already reached the document while the dialog was open, so equal bytes show
    // that it was taken back.
    EXPECT_EQ(ObjectBytes(), before);
    // OK without a change: nothing to keep.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<frmManageCheckConstraints*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            form->btnOK_Click();
        });
    });
    // False means that nothing was kept, even though the dialog was closed with OK.
    EXPECT_FALSE(dbs->ManageCheckConstraints());
    EXPECT_EQ(ObjectBytes(), before);
    // OK after a move keeps it.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<frmManageCheckConstraints*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            ListControls(form).optSort_1->setChecked(true);
            SelectListViewItem(form->List(), 3, 1, true);
            form->Rows().Move(ListCommand::MoveToTop);
            form->btnOK_Click();
        });
    });
    EXPECT_TRUE(dbs->ManageCheckConstraints());
    // c stood last and was moved to the top, so its name must now come first. It is compared by
    // name because the earlier cancel may have replaced the object c pointed to.
    EXPECT_EQ(dbs->clsCheckConstraint(1)->strCheckConstraintName(), lastName);
}

} // namespace
