// The two key-column resolution dialogs, driven headless: which keys they
// list, the three row actions, handled rows, keys, OK, Cancel and close box.

#include "frmAddPrimaryKeyColumnToForeignKeys.h"
#include "frmProcessAddedUniqueConstraintColumnReferences.h"
#include "modIconRegistry.h"
#include "model/KeyTestFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using textconstants::CRLF;

// Customers (CustomerID key, Code, Notes) is referenced through its primary
// key by Orders, Invoices and Payments; Regions (RegionCode, Code; no
// primary key) is referenced through its unique constraint on RegionCode by
// Orders and Invoices.
class ResolutionDialogTest : public KeyTest {
protected:
    // The base runs first because it supplies the document, Customers and Orders. Each table, and
    // the constraint on Regions, must exist before the SilentKey calls that join them.
    void SetUp() override
    {
        KeyTest::SetUp();
        invoices = AddTable(QStringLiteral("Invoices"));
        Append(invoices, Column(QStringLiteral("InvoiceID"), QStringLiteral("Integer"), true));
        Append(invoices, SizedColumn(QStringLiteral("CustCode"), QStringLiteral("VarChar"), QStringLiteral("10")));
        payments = AddTable(QStringLiteral("Payments"));
        Append(payments, Column(QStringLiteral("PaymentID"), QStringLiteral("Integer"), true));
        regions = AddTable(QStringLiteral("Regions"));
        Append(regions, SizedColumn(QStringLiteral("RegionCode"), QStringLiteral("Char"), QStringLiteral("4")));
        // Given a size, nullability and a default so that the Add test can tell which of them
        // reach the child column: 12 and nullable do, the default does not.
        udtColumnProperties code = SizedColumn(QStringLiteral("Code"), QStringLiteral("VarChar"), QStringLiteral("12"));
        code.blnNullable = true;
        code.strDefault = QStringLiteral("('x')");
        Append(regions, code);
        uniqueConstraint = Constraint(regions, {QStringLiteral("RegionCode")});

        // The dialogs list keys in this order of creation, so row 0 is the key of Orders, row 1
        // that of Invoices and row 2 that of Payments.
        ordersKey = SilentKey(orders, customers);
        invoicesKey = SilentKey(invoices, customers);
        paymentsKey = SilentKey(payments, customers);
        ordersRegionKey = SilentKey(orders, regions);
        invoicesRegionKey = SilentKey(invoices, regions);
        // Drops whatever the preparation recorded, so that tests can count boxes from zero.
        ui().Clear();
    }
    // The dialog was handed the document's pointer, so it goes before the base takes its own state
    // down.
    void TearDown() override
    {
        dialog.reset();
        KeyTest::TearDown();
    }

    // Opens the primary-key dialog for Customers' column at the position
    // (2 = Code), non-modally, and lets its activation run.
    frmKeyColumnResolution& OpenPrimaryKeyDialog(int32_t position = 2, int32_t tableID = -1)
    {
        // Assigning destroys the dialog opened before, so row pointers taken from that one are no
        // longer valid.
        dialog = std::make_unique<frmAddPrimaryKeyColumnToForeignKeys>();
        dialog->SetFormValues(dbs.get(), tableID == -1 ? customers->lngTableID() : tableID, position);
        return Activate();
    }
    // Opens the unique-constraint dialog for Regions' column at the position
    // (2 = Code).
    frmKeyColumnResolution& OpenUniqueConstraintDialog(int32_t position = 2)
    {
        dialog = std::make_unique<frmProcessAddedUniqueConstraintColumnReferences>();
        // The ID is the constraint's, yet the position counts in the table: Code is column 2 of
        // Regions although the constraint covers only RegionCode.
        dialog->SetFormValues(dbs.get(), uniqueConstraint->lngUniqueConstraintID(), position);
        return Activate();
    }
    // Uses show() and not ShowModal(), so control returns to the test while the dialog stays open.
    // The second round of events delivers what handlers in the first round may have posted.
    frmKeyColumnResolution& Activate()
    {
        dialog->show();
        QApplication::processEvents();
        QApplication::processEvents();
        return *dialog;
    }

    QTreeWidgetItem* Row(int index) const { return dialog->lvwForeignKeys->topLevelItem(index); }
    QStringList RowTexts() const
    {
        QStringList texts;
        for (int i = 0; i < dialog->lvwForeignKeys->topLevelItemCount(); ++i)
            texts.append(Row(i)->text(0));
        return texts;
    }
    // Gives -1 when no row is selected. It reads the selection and not the current item, because a
    // tree can keep a current item after its selection is cleared.
    int SelectedRowIndex() const
    {
        const QList<QTreeWidgetItem*> selected = dialog->lvwForeignKeys->selectedItems();
        return selected.isEmpty() ? -1 : dialog->lvwForeignKeys->indexOfTopLevelItem(selected.first());
    }
    void ClickRow(int index)
    {
        QTreeWidget* list = dialog->lvwForeignKeys;
        // The click goes to the viewport because visualItemRect() gives its rectangle in viewport
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(Row(index)).center());
    }
    bool ActionsEnabled() const
    {
        return dialog->btnAdd->isEnabled() && dialog->btnSubstitute->isEnabled() && dialog->btnDelete->isEnabled();
    }
    // Not simply the opposite of ActionsEnabled(): each of the two wants all three buttons to
    // agree, so a mixed state fails both.
    bool ActionsDisabled() const
    {
        return !dialog->btnAdd->isEnabled() && !dialog->btnSubstitute->isEnabled() && !dialog->btnDelete->isEnabled();
    }
    static bool LooksHandled(const QTreeWidgetItem* item)
    {
        // The handled mark is the icon registry's "CheckedBold".
        const auto picture = [](const QIcon& icon) {
            // QIcon has no comparison of its own, so icons are rendered at one size and in one
            // pixel format and compared as images.
            return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        // Wants the handled flag, the picture and the grey text together. The null check matters
        // because two missing icons would both render as empty images and count as equal.
        return frmKeyColumnResolution::IsRowHandled(item) && !item->icon(0).pixmap(16, 16).isNull() &&
               picture(item->icon(0)) == picture(IconRegistryIcon(QStringLiteral("CheckedBold"))) &&
               item->foreground(0).color() == QColor(122, 122, 122);
    }
    QStringList Prompts()
    {
        QStringList prompts;
        for (const auto& box : ui().messageBoxes)
            prompts.append(box.prompt);
        return prompts;
    }

    // Plain pointers to objects this fixture does not own. A test that deletes a key has to copy
    // its name and ID first and leave the pointer alone afterwards.
    CTable* invoices = nullptr;
    CTable* payments = nullptr;
    CTable* regions = nullptr;
    CUniqueConstraint* uniqueConstraint = nullptr;
    CForeignKey* ordersKey = nullptr;
    CForeignKey* invoicesKey = nullptr;
    CForeignKey* paymentsKey = nullptr;
    CForeignKey* ordersRegionKey = nullptr;
    CForeignKey* invoicesRegionKey = nullptr;
    // Held by the base type, so the helpers and tests work the same way on either form.
    std::unique_ptr<frmKeyColumnResolution> dialog;
};

// ---- the window -----------------------------------------------------------------

TEST_F(ResolutionDialogTest, WindowTextsOfBothForms)
{
    struct Case {
        std::unique_ptr<frmKeyColumnResolution> form;
        QString caption;
        QString message;
    };
    // None of these forms gets SetFormValues, so the texts, the default button and the result come
    // from construction alone.
    Case cases[] = {
        {std::make_unique<frmAddPrimaryKeyColumnToForeignKeys>(), QStringLiteral("Add Primary Key Column To Foreign Keys"),
         QStringLiteral("A new Primary Key column affects the following Foreign Key Constraints.  You must add a "
                        "matching column, select a substitute column, or delete the constraint.")},
        {std::make_unique<frmProcessAddedUniqueConstraintColumnReferences>(), QStringLiteral("Unique Constraint Column Added"),
         QStringLiteral("A new Unique column affects the following Foreign Keys.  You must add a matching column, "
                        "select a substitute column, or delete the constraint.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        EXPECT_EQ(c.form->windowTitle(), c.caption);
        EXPECT_EQ(c.form->lblMessage->text(), c.message);
        EXPECT_EQ(c.form->btnAdd->text(), QStringLiteral("&Add"));
        EXPECT_EQ(c.form->btnAdd->toolTip(), QStringLiteral("Add  ( Ctrl+A )"));
        EXPECT_EQ(c.form->btnSubstitute->text(), QStringLiteral("&Substitute"));
        EXPECT_EQ(c.form->btnSubstitute->toolTip(), QStringLiteral("Edit ( Ctrl+S )"));
        EXPECT_EQ(c.form->btnDelete->text(), QStringLiteral("&Delete"));
        EXPECT_EQ(c.form->btnDelete->toolTip(), QStringLiteral("Delete ( Ctrl+D )"));
        EXPECT_EQ(c.form->btnOK->text(), QStringLiteral("&OK"));
        EXPECT_TRUE(c.form->btnOK->isDefault());
        EXPECT_EQ(c.form->btnCancel->text(), QStringLiteral("&Cancel"));
        // Without a selected row there is nothing to act on, so the actions start disabled.
        EXPECT_FALSE(c.form->btnAdd->isEnabled());
        // Cancel is the result from the start; only a completed OK or an empty list changes it to
        // 1.
        EXPECT_EQ(c.form->GetResult(), 2);
    }
}

// ---- inputs and the list -------------------------------------------------------

TEST_F(ResolutionDialogTest, NoAffectedKeyEndsWithOneAtOnce)
{
    // Modal show on a table and a constraint nobody references.
    frmAddPrimaryKeyColumnToForeignKeys primaryKey;
    // Payments has a key of its own that points to Customers, but no key points to Payments, and
    // only the latter counts here.
    primaryKey.SetFormValues(dbs.get(), payments->lngTableID(), 1);
    primaryKey.ShowModal();
    // An empty list counts as finished, not as cancelled, so the caller may go on without the user
    // seeing a window.
    EXPECT_EQ(primaryKey.GetResult(), 1);
    EXPECT_FALSE(primaryKey.isVisible());

    // The constraint is new and no key was made for it. Column 3 is Notes, a column outside the
    // constraint.
    CUniqueConstraint* unused = Constraint(customers, {QStringLiteral("Code")});
    frmProcessAddedUniqueConstraintColumnReferences unique;
    unique.SetFormValues(dbs.get(), unused->lngUniqueConstraintID(), 3);
    unique.ShowModal();
    EXPECT_EQ(unique.GetResult(), 1);
    EXPECT_FALSE(unique.isVisible());
    // The busy pointer is off again.
    EXPECT_EQ(ui().mousePointer, vbDefault);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ResolutionDialogTest, InvalidInputsOfThePrimaryKeyFormAreLoggedAndEndWithTwo)
{
    const QString opening = QStringLiteral("frmAddPrimaryKeyColumnToForeignKeys::SetFormValues().  Error: ");
    struct Case {
        const char* what;
        int32_t tableID;   // 0: Customers
        int32_t position;
        QString entry;
    };
    // Customers has three columns and positions count from 1, so 0 and 4 are the nearest refused
    // values on either side.
    const Case cases[] = {
        {"position 0", 0, 0, QStringLiteral("Invalid column Index: 0")},
        {"position past the columns", 0, 4, QStringLiteral("Invalid column Index: 4")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui().Clear();
        frmAddPrimaryKeyColumnToForeignKeys form;
        form.SetFormValues(dbs.get(), c.tableID ? c.tableID : customers->lngTableID(),
                           c.position);
        // Compares the whole list of prompts, so a second message would fail as well as a wrong
        // text.
        EXPECT_EQ(Prompts(), QStringList{opening + c.entry});
        form.ShowModal();
        // A refused input also leaves the list empty, but it must end with 2 and not with the 1 of
        // a key nobody references; otherwise the caller would go on after an error.
        EXPECT_EQ(form.GetResult(), 2);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.lvwForeignKeys->topLevelItemCount(), 0);
    }
}

TEST_F(ResolutionDialogTest, ListsTheKeysThatReferenceTheChangedKey)
{
    // A key of Customers on itself through the primary key is listed; a key
    // to a unique constraint of Customers is not.
    CForeignKey* selfKey = SilentKey(customers, customers);
    CUniqueConstraint* customerCode = Constraint(customers, {QStringLiteral("Code")});
    CForeignKey* toConstraint = NewKey();
    // AddForeignKey takes its answers from this script in place of a real editor, so the script
    // has to be complete before the call.
    testsupport::FakeForeignKeyEditor::Script& script = dialogs.foreignKey;
    script.result = 1;
    script.childTableID = orders->lngTableID();
    script.parentTableID = customers->lngTableID();
    script.constraintID = customerCode->lngUniqueConstraintID();
    // Two entries for a single pair: slot 0 stays unused because the pairs count from 1.
    script.columns = ForeignKeyColumnList(2);
    script.columns[1] = {QStringLiteral("Code"), QStringLiteral("Code"), QStringLiteral("VarChar")};
    ASSERT_TRUE(toConstraint->AddForeignKey(orders->lngTableID(), customers->lngTableID(), false));
    // Guards the preparation: had the key fallen back to the primary key, its absence from the
    // list below would prove nothing.
    ASSERT_EQ(toConstraint->lngConstraintID(), customerCode->lngUniqueConstraintID());
    ui().Clear();

    OpenPrimaryKeyDialog();
    // The key of Customers on itself was made last and so comes last; toConstraint has the same
    // parent table but is missing, since it hangs on the constraint.
    EXPECT_EQ(RowTexts(), (QStringList{ordersKey->strForeignKeyName(), invoicesKey->strForeignKeyName(),
                                       paymentsKey->strForeignKeyName(), selfKey->strForeignKeyName()}));
    // The hidden second column carries the key's ID as text, which ties a row to its key.
    EXPECT_EQ(Row(0)->text(1), QString::number(ordersKey->lngForeignKeyID()));
    EXPECT_TRUE(dialog->lvwForeignKeys->isColumnHidden(1));
    EXPECT_EQ(dialog->lvwForeignKeys->headerItem()->text(0), QStringLiteral("Foreign Key Constraints"));
    EXPECT_EQ(SelectedRowIndex(), 0);
    EXPECT_TRUE(ActionsEnabled());
    EXPECT_TRUE(dialog->isVisible());

    OpenUniqueConstraintDialog();
    EXPECT_EQ(RowTexts(), (QStringList{ordersRegionKey->strForeignKeyName(), invoicesRegionKey->strForeignKeyName()}));
    EXPECT_EQ(SelectedRowIndex(), 0);
    EXPECT_TRUE(ActionsEnabled());
    EXPECT_EQ(ui().mousePointer, vbDefault);
}

// ---- row actions ----------------------------------------------------------------

TEST_F(ResolutionDialogTest, AddSubstituteAndDeleteEachHandleARowAndMoveOn)
{
    // Copied now, because the confirmed deletion below removes the key and paymentsKey must not be
    // used after it.
    const QString paymentsName = paymentsKey->strForeignKeyName();
    const int32_t paymentsID = paymentsKey->lngForeignKeyID();
    OpenPrimaryKeyDialog();

    // Add: Orders already has a column Code, which becomes the child column.
    const int32_t ordersColumns = orders->lngColumnCount();
    dialog->btnAdd->click();
    // Pairs are written child>parent, in order, so the added pair stands behind the one the key
    // already had.
    EXPECT_EQ(Pairs(ordersKey), QStringLiteral("CustomerID>CustomerID,Code>Code"));
    EXPECT_EQ(orders->lngColumnCount(), ordersColumns);
    EXPECT_TRUE(LooksHandled(Row(0)));
    // A handled row passes the selection to the row after it, here from 0 to 1.
    EXPECT_EQ(SelectedRowIndex(), 1);
    EXPECT_TRUE(ActionsEnabled());
    EXPECT_TRUE(dialog->blnDirty());

    // Substitute: the picker offers Invoices' VarChar columns.
    dialogs.picker.answer = invoices->IsColumnInTable(QStringLiteral("CustCode"));
    dialog->btnSubstitute->click();
    // The recorded call reads parent column, its type, then the position of the child table in the
    // document. The position is looked up from the ID, since the two numbers need not be equal.
    EXPECT_EQ(dialogs.picker.calls,
              QStringList{QStringLiteral("Code/VarChar/") + QString::number(dbs->GetTableIndexFromID(invoices->lngTableID()))});
    EXPECT_EQ(Pairs(invoicesKey), QStringLiteral("CustomerID>CustomerID,CustCode>Code"));
    EXPECT_TRUE(LooksHandled(Row(1)));
    EXPECT_EQ(SelectedRowIndex(), 2);

    // Delete, confirmed: the last row; it stays in the list, marked.
    ui().queuedAnswers = {vbYes};
    dialog->btnDelete->click();
    // A count of one also shows that the Add and the Substitute before it raised no box.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Delete Foreign Key: ") + paymentsName + CRLF +
                                               QStringLiteral("Are you sure?"));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Delete Foreign Key"));
    // 0 means that no key has this ID any more, since positions count from 1.
    EXPECT_EQ(dbs->GetForeignKeyIndexFromID(paymentsID), 0);
    EXPECT_EQ(dialog->lvwForeignKeys->topLevelItemCount(), 3);
    EXPECT_TRUE(LooksHandled(Row(2)));
    // No row follows the last one, so the selection ends empty, the actions go off and the focus
    // moves on to OK.
    EXPECT_EQ(SelectedRowIndex(), -1);
    EXPECT_TRUE(ActionsDisabled());
    // Asks the dialog for its own focus child, which works even when the window is not the active
    // one, as can happen in a headless run.
    EXPECT_EQ(dialog->focusWidget(), dialog->btnOK);

    dialog->btnOK->click();
    EXPECT_EQ(dialog->GetResult(), 1);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ResolutionDialogTest, RefusedActionsLeaveTheRowUnhandled)
{
    OpenPrimaryKeyDialog();
    ClickRow(1);

    // The picker is cancelled, then the deletion is answered No.
    dialogs.picker.answer = 0;
    dialog->btnSubstitute->click();
    ui().queuedAnswers = {vbNo};
    dialog->btnDelete->click();
    EXPECT_EQ(Pairs(invoicesKey), QStringLiteral("CustomerID>CustomerID"));
    EXPECT_GT(dbs->GetForeignKeyIndexFromID(invoicesKey->lngForeignKeyID()), 0);
    EXPECT_FALSE(frmKeyColumnResolution::IsRowHandled(Row(1)));
    // Only a handled row moves the selection on, so after a refusal the user is still on the same
    // key and can try another action.
    EXPECT_EQ(SelectedRowIndex(), 1);
    EXPECT_TRUE(ActionsEnabled());
    // Neither refusal counts as a change, and that is what lets a later Cancel close without a
    // question.
    EXPECT_FALSE(dialog->blnDirty());
}

TEST_F(ResolutionDialogTest, HandledRowIgnoresButtonsAndKeys)
{
    OpenPrimaryKeyDialog();
    dialog->btnAdd->click();
    ASSERT_TRUE(frmKeyColumnResolution::IsRowHandled(Row(0)));
    // Taken after the Add, so the comparison below would show a second pair added to the same key.
    const QString pairs = Pairs(ordersKey);

    // The Add moved the selection to row 1, so the handled row has to be chosen again.
    ClickRow(0);
    EXPECT_EQ(SelectedRowIndex(), 0);
    EXPECT_TRUE(ActionsDisabled());
    ui().Clear();
    for (const int key : {Qt::Key_A, Qt::Key_S, Qt::Key_D})
        QTest::keyClick(dialog->lvwForeignKeys, Qt::Key(key), Qt::ControlModifier);
    QTest::keyClick(dialog->lvwForeignKeys, Qt::Key_Delete);
    EXPECT_EQ(Pairs(ordersKey), pairs);
    EXPECT_TRUE(dialogs.picker.calls.isEmpty());
    // A handled row swallows the keys silently, unlike an empty selection, which brings up a
    // message asking for a key.
    EXPECT_TRUE(ui().messageBoxes.empty());

    // Choosing an unhandled row enables the actions again.
    ClickRow(2);
    EXPECT_TRUE(ActionsEnabled());
}

TEST_F(ResolutionDialogTest, HandlingARowBeforeAHandledOneSelectsIt)
{
    OpenPrimaryKeyDialog();
    ClickRow(1);
    dialog->btnAdd->click();
    ClickRow(0);
    dialog->btnAdd->click();
    // The selection goes to the next row even though that one is handled already, and does not
    // skip ahead to row 2, which is still open. The actions are therefore off until the user picks
    // that row.
    EXPECT_EQ(SelectedRowIndex(), 1);
    EXPECT_TRUE(ActionsDisabled());
}

TEST_F(ResolutionDialogTest, ActionWithoutASelectedRowAsksForOne)
{
    struct Case {
        const char* title;
        Qt::Key key;
    };
    const Case cases[] = {{"Add Error", Qt::Key_A}, {"Substitute Error", Qt::Key_S}, {"Delete Error", Qt::Key_D}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Opening again gives every case a new list with row 0 selected, whatever the case before
        // did.
        OpenPrimaryKeyDialog();
        dialog->lvwForeignKeys->clearSelection();
        EXPECT_TRUE(ActionsDisabled());
        ui().Clear();
        // The keys work even while the buttons are disabled.
        QTest::keyClick(dialog->lvwForeignKeys, c.key, Qt::ControlModifier);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("You must select a Foreign Key."));
        EXPECT_EQ(ui().messageBoxes[0].title, QString::fromLatin1(c.title));
        EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbInformation);
        // The message replaces the action: the key keeps its single pair.
        EXPECT_EQ(Pairs(ordersKey), QStringLiteral("CustomerID>CustomerID"));
    }
}

// ---- keys -------------------------------------------------------------------------

TEST_F(ResolutionDialogTest, KeysOfTheListInEachForm)
{
    enum Effect { None, Add, Substitute, Delete };
    struct Case {
        const char* what;
        bool uniqueForm;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Effect effect;
    };
    // The forms differ in one key: Ctrl+Delete does nothing in the primary-key form but deletes in
    // the unique form. Shift added to Ctrl+A stops it in both, while Shift with Delete still
    // deletes in the primary-key form.
    const Case cases[] = {
        {"Ctrl+A", false, Qt::Key_A, Qt::ControlModifier, Add},
        {"Ctrl+S", false, Qt::Key_S, Qt::ControlModifier, Substitute},
        {"Ctrl+D", false, Qt::Key_D, Qt::ControlModifier, Delete},
        {"Delete", false, Qt::Key_Delete, Qt::NoModifier, Delete},
        {"Shift+Delete", false, Qt::Key_Delete, Qt::ShiftModifier, Delete},
        {"Ctrl+Shift+Delete", false, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier, Delete},
        {"Ctrl+Delete", false, Qt::Key_Delete, Qt::ControlModifier, None},
        {"Ctrl+Shift+A", false, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, None},
        {"A", false, Qt::Key_A, Qt::NoModifier, None},
        {"Ctrl+A, unique form", true, Qt::Key_A, Qt::ControlModifier, Add},
        {"Ctrl+Delete, unique form", true, Qt::Key_Delete, Qt::ControlModifier, Delete},
        {"Ctrl+Shift+A, unique form", true, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.uniqueForm)
            OpenUniqueConstraintDialog();
        else
            OpenPrimaryKeyDialog();
        CForeignKey* key = c.uniqueForm ? ordersRegionKey : ordersKey;
        // Measured anew for each case, because keys keep the pairs that earlier cases added; only
        // growth during this key press counts as an Add.
        const int32_t pairsBefore = key->lngColumnCount();
        ui().Clear();
        // Answering No keeps the key alive through the Delete cases, so that later cases can list
        // and use it again.
        ui().queuedAnswers = {vbNo};
        // The picker keeps its own record of calls, so it is emptied separately from the message
        // boxes.
        dialogs.picker.calls.clear();
        QTest::keyClick(dialog->lvwForeignKeys, c.key, c.modifiers);
        // Each effect is checked in both directions, so a key that does its own action and a
        // second one as well also fails.
        EXPECT_EQ(key->lngColumnCount() > pairsBefore, c.effect == Add);
        EXPECT_EQ(dialogs.picker.calls.size(), c.effect == Substitute ? 1 : 0);
        // Told apart by the title, since an action without a selected row raises a box too, but
        // under "Delete Error".
        const bool asked = !ui().messageBoxes.empty() && ui().messageBoxes[0].title == QStringLiteral("Delete Foreign Key");
        EXPECT_EQ(asked, c.effect == Delete);
        if (c.effect == None) {
            EXPECT_TRUE(ui().messageBoxes.empty());
        }
    }
}

// ---- OK, Cancel and the close box --------------------------------------------------

TEST_F(ResolutionDialogTest, OKWithAnUnhandledRowWarnsAndStays)
{
    OpenPrimaryKeyDialog();
    dialog->btnAdd->click();
    ui().Clear();
    // Only row 0 of three is handled, so OK must refuse, and the result has to stay at 2 while the
    // dialog remains open.
    dialog->btnOK->click();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("You must take action on all Foreign Keys to finish."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Action not complete"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbExclamation);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 2);
}

TEST_F(ResolutionDialogTest, CancelAndCloseBoxAskOnlyAfterAHandledRow)
{
    enum How { Button, CloseBox, Escape };
    struct Case {
        const char* what;
        bool uniqueForm;
        How how;
        QString prompt;
        QString title;
    };
    const QString primaryPrompt = QStringLiteral("Are you sure you want to cancel?");
    const QString uniquePrompt = QStringLiteral("Cancel Unique Constraint Column Added?");
    // The three ways out must behave alike within a form; only the wording differs between the two
    // forms.
    const Case cases[] = {
        {"Cancel", false, Button, primaryPrompt, QStringLiteral("Cancel")},
        {"close box", false, CloseBox, primaryPrompt, QStringLiteral("Cancel")},
        {"Esc", false, Escape, primaryPrompt, QStringLiteral("Cancel")},
        {"Cancel, unique form", true, Button, uniquePrompt, QStringLiteral("Cancel?")},
        {"close box, unique form", true, CloseBox, uniquePrompt, QStringLiteral("Cancel?")},
        {"Esc, unique form", true, Escape, uniquePrompt, QStringLiteral("Cancel?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Captures by reference and reads dialog when called, so one closure serves both dialogs
        // that a case opens.
        const auto cancel = [&] {
            switch (c.how) {
            case Button:
                dialog->btnCancel->click();
                break;
            case CloseBox:
                dialog->close();
                break;
            case Escape:
                QTest::keyClick(dialog->lvwForeignKeys, Qt::Key_Escape);
                break;
            }
        };
        // Every case deletes one key: one more keeps the list filled.
        ASSERT_NE(SilentKey(payments, c.uniqueForm ? regions : customers), nullptr);
        // Straight after opening: no question.
        if (c.uniqueForm)
            OpenUniqueConstraintDialog();
        else
            OpenPrimaryKeyDialog();
        ui().Clear();
        cancel();
        EXPECT_TRUE(ui().messageBoxes.empty());
        EXPECT_EQ(dialog->GetResult(), 2);
        EXPECT_FALSE(dialog->isVisible());

        // After a handled row: the question; No keeps the dialog and its marks.
        if (c.uniqueForm)
            OpenUniqueConstraintDialog();
        else
            OpenPrimaryKeyDialog();
        // A confirmed deletion is the quickest way to a handled row that works in both forms and
        // needs neither picker nor columns.
        ui().queuedAnswers = {vbYes};
        dialog->btnDelete->click();
        ASSERT_TRUE(frmKeyColumnResolution::IsRowHandled(Row(0)));
        ui().Clear();
        // No answer is queued for this question, so the dialog does not receive a Yes and stays
        // open. The same call with vbYes queued below does close it.
        cancel();
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, c.prompt);
        EXPECT_EQ(ui().messageBoxes[0].title, c.title);
        // The second button, No, is the default, so a hasty Enter keeps the dialog open.
        EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(frmKeyColumnResolution::IsRowHandled(Row(0)));
        ui().queuedAnswers = {vbYes};
        cancel();
        EXPECT_FALSE(dialog->isVisible());
        // Agreeing to cancel reports 2 even though a key has already been deleted, so the result
        // alone does not tell a caller that nothing changed.
        EXPECT_EQ(dialog->GetResult(), 2);
    }
}

// ---- the unique-constraint form's Add ----------------------------------------------

TEST_F(ResolutionDialogTest, UniqueFormAddMakesAMatchingChildColumn)
{
    // Orders holds Code and Code_1: the new child column is Code_2, after the
    // last column, with only the type, size and nullability of Regions' Code.
    Append(orders, Column(QStringLiteral("Code_1"), QStringLiteral("Integer")));
    OpenUniqueConstraintDialog();
    dialog->btnAdd->click();
    ASSERT_TRUE(frmKeyColumnResolution::IsRowHandled(Row(0)));
    // The new column goes behind the existing ones, so the count read after the Add is also its
    // position.
    const int32_t last = orders->lngColumnCount();
    const udtColumnProperties made = orders->clsColumn(last)->udtColumnProperties();
    EXPECT_EQ(made.strColumnName, QStringLiteral("Code_2"));
    // Lowered before comparing, so the check does not depend on how the type name is capitalised.
    EXPECT_EQ(made.strDataType.toLower(), QStringLiteral("varchar"));
    EXPECT_EQ(made.lngLength, QStringLiteral("12"));
    EXPECT_TRUE(made.blnNullable);
    EXPECT_FALSE(made.blnPrimaryKey);
    // Regions' Code has the default ('x'), so an empty value here shows that the default was left
    // behind on purpose and not merely absent.
    EXPECT_TRUE(made.strDefault.isEmpty());
    // Only the end is compared, since the key starts with the pair on RegionCode it was created
    // with.
    EXPECT_TRUE(Pairs(ordersRegionKey).endsWith(QStringLiteral(",Code_2>Code")));

    // Substitute asks the picker for Regions' column, by the child table.
    dialogs.picker.answer = invoices->IsColumnInTable(QStringLiteral("CustCode"));
    // No click on a row is needed: the Add moved the selection to the key of Invoices.
    dialog->btnSubstitute->click();
    EXPECT_EQ(dialogs.picker.calls,
              QStringList{QStringLiteral("Code/VarChar/") + QString::number(dbs->GetTableIndexFromID(invoices->lngTableID()))});
    EXPECT_TRUE(Pairs(invoicesRegionKey).endsWith(QStringLiteral(",CustCode>Code")));
    // Both keys of this list are handled now, which is what allows the OK below to finish.
    EXPECT_TRUE(ActionsDisabled());
    dialog->btnOK->click();
    EXPECT_EQ(dialog->GetResult(), 1);
}

TEST_F(ResolutionDialogTest, UniqueFormAddOnAFullChildTableChangesNothing)
{
    // Fills Orders exactly to the limit: with 4 columns at the start, for example, the fillers run
    // from Filler5 to Filler150.
    for (int32_t i = orders->lngColumnCount() + 1; i <= CTable::MaximumColumns; ++i)
        ASSERT_TRUE(Append(orders, Column(QStringLiteral("Filler") + QString::number(i), QStringLiteral("Integer"))));
    const QString pairs = Pairs(ordersRegionKey);
    OpenUniqueConstraintDialog();
    ui().Clear();
    dialog->btnAdd->click();
    EXPECT_EQ(orders->lngColumnCount(), CTable::MaximumColumns);
    // With no room for a child column the key must not get a pair either, or it would name a
    // column that Orders lacks.
    EXPECT_EQ(Pairs(ordersRegionKey), pairs);
    EXPECT_FALSE(frmKeyColumnResolution::IsRowHandled(Row(0)));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.contains(QStringLiteral(" - A Table can contain a maximum of 150 columns.")));
}

TEST_F(ResolutionDialogTest, UniqueFormAddRemovesTheMatchingColumnWhenTheKeyRefusesIt)
{
    // Orders' RegionCode was renamed behind the key's back, so the key's pair
    // names a child column Orders lacks. With Orders one column short of
    // full, the matching column Code_1 still fits, but the key then cannot
    // make its missing child column and refuses the new pair: Code_1 must go
    // again, leaving Orders and the key as they were.
    const int32_t regionCode = orders->IsColumnInTable(QStringLiteral("RegionCode"));
    // 0 would mean the column is missing, and the lookup by position below needs a real one.
    ASSERT_GT(regionCode, 0);
    udtColumnProperties renamed = orders->clsColumn(regionCode)->udtColumnProperties();
    renamed.strColumnName = QStringLiteral("RegionKey");
    orders->clsColumn(regionCode)->setUdtColumnProperties(renamed);
    // Stops one short of the limit, unlike the full-table test: with a limit of 150 the last
    // filler is Filler149, which leaves exactly one free place.
    for (int32_t i = orders->lngColumnCount() + 1; i < CTable::MaximumColumns; ++i)
        ASSERT_TRUE(Append(orders, Column(QStringLiteral("Filler") + QString::number(i), QStringLiteral("Integer"))));
    // Keeps the names and not just the count, so removing the wrong column would show up too.
    const QStringList columns = ColumnNames(orders);
    const QString pairs = Pairs(ordersRegionKey);
    // Confirms the preparation: the key still names RegionCode as its child column although Orders
    // now calls it RegionKey.
    ASSERT_EQ(pairs, QStringLiteral("RegionCode>RegionCode"));

    OpenUniqueConstraintDialog();
    ui().Clear();
    dialog->btnAdd->click();
    EXPECT_EQ(ColumnNames(orders), columns);
    EXPECT_EQ(Pairs(ordersRegionKey), pairs);
    EXPECT_FALSE(frmKeyColumnResolution::IsRowHandled(Row(0)));
    // The row stays selected and its actions stay on, so the user can still substitute a column or
    // delete the key.
    EXPECT_EQ(SelectedRowIndex(), 0);
    EXPECT_TRUE(ActionsEnabled());
    // The failed Add is reported once; taking the matching column back out must not raise a box of
    // its own.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.contains(QStringLiteral(" - A Table can contain a maximum of 150 columns.")));
}

} // namespace
