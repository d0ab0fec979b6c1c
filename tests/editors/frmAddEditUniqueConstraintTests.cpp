// The unique-constraint dialog driven headless on the key fixture's real
// document: the protocol, the table choice, ticks by click, Space and
// double-click with the model's refusals, the index type and its question,
// the name frame, the OK lines, and Cancel restoring the document through
// the real openers.

#include "CKeyDialogs.h"
#include "CListView.h"
#include "frmAddEditUniqueConstraint.h"
#include "model/KeyTestFixture.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

using textconstants::CRLF;

// Customers (CustomerID key, Code, Notes Text) and Orders (OrderID key,
// CustomerID, Code); a unique constraint on Customers.Code.
class UniqueConstraintDialogTest : public KeyTest {
protected:
    void SetUp() override
    {
        // The base class comes first because the tables and the document used below are its own.
        KeyTest::SetUp();
        code = Constraint(customers, {QStringLiteral("Code")});
        dbs->BuildNameLookup();
        dbs->setBlnSchemaDisplayApplicationWarnings(false);
        // Messages from building the document are dropped here, so a test sees just what its own
        // dialog reports.
        ui().Clear();
    }
    void TearDown() override
    {
        // The dialog works on the document through a plain pointer and has to go first.
        dialog.reset();
        KeyTest::TearDown();
    }
    // Shows the dialog without blocking, unlike the document's own openers. Nothing therefore
    // restores the document after a Cancel, and a test that changes something must undo it by hand
    // or go through an opener.
    frmAddEditUniqueConstraint& Open(CUniqueConstraint* constraint, bool add = false)
    {
        // As the openers do: the constraint keeps a custom root as typed.
        constraint->setBlnBeingEdited(true);
        dialog = std::make_unique<frmAddEditUniqueConstraint>();
        dialog->SetFormValues(add, dbs.get(), constraint->lngUniqueConstraintID());
        dialog->show();
        Settle();
        return *dialog;
    }
    // Positions count from 1, as they do in lvwColumns_ItemCheck, while the tree counts from 0. A
    // position past the end gives null.
    QTreeWidgetItem* Row(int position) const { return dialog->lvwColumns->topLevelItem(position - 1); }
    // Reads the ticks from the list and joins the names in list order. Columns() gives the
    // constraint's columns in the same form, so the tests can compare what is shown with what is
    // stored.
    QString Ticked() const
    {
        QStringList names;
        for (int i = 0; i < dialog->lvwColumns->topLevelItemCount(); ++i) {
            if (dialog->lvwColumns->topLevelItem(i)->checkState(0) == Qt::Checked)
                names.append(dialog->lvwColumns->topLevelItem(i)->text(1));
        }
        return names.join(QStringLiteral(","));
    }
    // Chooses a table as a user would. The entry is found by the table's ID, which the combo keeps
    // as item data, so the sort order of the names does not matter.
    void Choose(CTable* table)
    {
        QComboBox* combo = dialog->cmbTable;
        const int entry = combo->findData(table->lngTableID());
        ASSERT_GE(entry, 0);
        combo->setCurrentIndex(entry);
        // Qt sends activated only when a user picks an entry, not when the index is set from code,
        // so it is sent by hand here.
        Q_EMIT combo->activated(entry);
        Settle();
    }
    // A user's click on the row's check box.
    void ClickTick(int position)
    {
        CListView* list = dialog->lvwColumns;
        QTreeWidgetItem* item = Row(position);
        QStyleOptionViewItem option;
        option.initFrom(list);
        const QRect row = list->visualItemRect(item);
        // The check indicator stands at the left of the first column.
        const QPoint point(row.left() + list->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 4, row.center().y());
        // visualItemRect gives coordinates of the viewport, and the viewport is also the widget
        // that receives the mouse in an item view. A click sent to the list itself would land
        // elsewhere.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        Settle();
    }
    // Writes the schema's objects to XML and returns the bytes. Two equal results mean that
    // nothing which is saved has changed, which spares the tests a comparison field by field.
    QByteArray ObjectBytes()
    {
        XMLDocument xml;
        CDatabaseSchema::InitializeXMLDocumentForSchema(xml);
        // EXPECT, since ASSERT returns without a value and can't stand in a function that returns
        // one.
        EXPECT_TRUE(dbs->SaveDatabaseSchemaObjects(xml.doc().document_element(), QString()));
        return xml.ToBytes();
    }
    // Gives an empty text when there was no message, so a missing message fails the comparison
    // instead of reading from an empty list.
    QString LastPrompt() { return ui().messageBoxes.empty() ? QString() : ui().messageBoxes.back().prompt; }

    // Belongs to the document; the dialog beside it belongs to the fixture.
    CUniqueConstraint* code = nullptr;
    std::unique_ptr<frmAddEditUniqueConstraint> dialog;
};

// ---- protocol --------------------------------------------------------------------

TEST_F(UniqueConstraintDialogTest, AnEditedConstraintOpensLockedOnItsTableWithItsColumnsTickedByExactName)
{
    // A column whose name differs from a ticked one only by case stays unticked.
    Append(customers, SizedColumn(QStringLiteral("code"), QStringLiteral("VarChar"), QStringLiteral("5")));
    Open(code);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Unique Constraint ") + code->strUniqueConstraintName());
    // The constraint already has a table, and its columns belong to that table, so the choice is
    // closed.
    EXPECT_FALSE(dialog->cmbTable->isEnabled());
    EXPECT_EQ(dialog->cmbTable->currentText(), QStringLiteral("Customers"));
    EXPECT_EQ(Ticked(), QStringLiteral("Code"));
    // The three columns of Customers and the "code" added above. Just one of the two names that
    // differ by case is ticked.
    EXPECT_EQ(dialog->lvwColumns->topLevelItemCount(), 4);
    // Index type 1 is Non-Clustered and 0 is Clustered.
    EXPECT_TRUE(dialog->optIndexType1->isChecked());
    EXPECT_TRUE(dialog->optIndexType0->isEnabled());
    EXPECT_FALSE(dialog->blnDirty());
    // The combo is listed sorted ignoring case and holds every table.
    EXPECT_EQ(dialog->cmbTable->count(), 2);
    EXPECT_EQ(dialog->cmbTable->itemText(0), QStringLiteral("Customers"));
}

TEST_F(UniqueConstraintDialogTest, OKAndCancelFollowTheProtocol)
{
    struct Case {
        const char* what;
        bool change;
        bool ok;
        int answer;
        // Whether the form is expected to be gone after the ending; the result is checked in both
        // cases.
        bool closed;
        int result;
    };
    // OK on an unchanged constraint gives 1. After No the form stays open and its result is still
    // 2, the value a form has before it is accepted.
    const Case cases[] = {
        {"OK unchanged", false, true, 0, true, 1},
        {"Cancel unchanged", false, false, 0, true, 2},
        {"Cancel changed, No", true, false, vbNo, false, 2},
        {"Cancel changed, Yes", true, false, vbYes, true, 2},
        {"close box changed, No", true, false, vbNo, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(code);
        ui().Clear();
        if (c.change) {
            // A tick is written to the constraint at once and does not wait for OK. CustomerID
            // comes before Code in the result although it was added later.
            dialog->lvwColumns_ItemCheck(1, true);
            ASSERT_EQ(Columns(code), QStringLiteral("CustomerID,Code"));
            ui().queuedAnswers.push_back(c.answer);
        }
        // The close box row is told from the other Cancel rows by the start of its description, so
        // that text is part of the test's logic.
        if (c.ok)
            dialog->btnOK->click();
        else if (std::string(c.what).rfind("close box", 0) == 0)
            dialog->close();
        else
            dialog->btnCancel->click();
        EXPECT_EQ(!dialog->isVisible(), c.closed);
        EXPECT_EQ(dialog->GetResult(), c.result);
        // The dirty mark stays set after Yes as well: the dialog does not take its changes back
        // itself.
        EXPECT_EQ(dialog->blnDirty(), c.change);
        if (c.change) {
            ASSERT_EQ(ui().messageBoxes.size(), 1u);
            EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel ") + dialog->windowTitle() + QStringLiteral("?"));
            EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Cancel?"));
        } else {
            EXPECT_TRUE(ui().messageBoxes.empty());
        }
        // The dialog goes before the column is removed, so that it does not stay open on a
        // constraint changed behind its back.
        dialog.reset();
        if (c.change) {
            // The rows share one constraint. Without this removal CustomerID would be there
            // already in the next row, and ticking it would change nothing.
            ASSERT_TRUE(code->DeleteColumn(customers->lngTableID(), QStringLiteral("CustomerID")));
        }
    }
    // Escape is Cancel too.
    Open(code);
    // Nothing has been changed since this Open, so Escape closes without a question and needs no
    // queued answer.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 2);
}

// ---- table and columns -------------------------------------------------------------

TEST_F(UniqueConstraintDialogTest, ANewConstraintWithoutATableChoosesOneAndMayChooseAgain)
{
    CUniqueConstraint* added = NewConstraint();
    // No table is set yet, so there are no columns to list and no table to hold an index. That is
    // why the list is empty and both index types are disabled.
    Open(added, true);
    EXPECT_TRUE(dialog->cmbTable->isEnabled());
    EXPECT_EQ(dialog->cmbTable->currentIndex(), -1);
    EXPECT_EQ(dialog->lvwColumns->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog->optIndexType0->isEnabled());
    EXPECT_FALSE(dialog->optIndexType1->isEnabled());
    // Just the start is compared, because the name after it is made by the document.
    EXPECT_TRUE(dialog->windowTitle().startsWith(QStringLiteral("Add Unique Constraint ")));

    // OK lists every problem in order.
    dialog->btnOK->click();
    EXPECT_EQ(LastPrompt(), QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                QStringLiteral(" - Table cannot be blank") + CRLF +
                                QStringLiteral(" - You must select at least one column to be unique") + CRLF);
    EXPECT_EQ(ui().messageBoxes.back().title, dialog->windowTitle() + QStringLiteral(" Error"));
    EXPECT_TRUE(dialog->isVisible());

    // The choice goes to the constraint immediately, as the next line shows. The list then holds
    // OrderID, CustomerID and Code, none of them ticked.
    Choose(orders);
    EXPECT_EQ(added->lngParentTableID(), orders->lngTableID());
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_EQ(dialog->lvwColumns->topLevelItemCount(), 3);
    EXPECT_EQ(Ticked(), QString());
    EXPECT_TRUE(dialog->optIndexType0->isEnabled());
    // While adding, the table may be chosen again; it empties the columns.
    EXPECT_FALSE(dialog->blnTableLocked());
    // Row 2 of Orders is CustomerID.
    dialog->lvwColumns_ItemCheck(2, true);
    ASSERT_EQ(Columns(added), QStringLiteral("CustomerID"));
    // Customers has a CustomerID too, and yet the column is not carried over: changing the table
    // empties the constraint, whatever the names are.
    Choose(customers);
    EXPECT_EQ(added->lngParentTableID(), customers->lngTableID());
    EXPECT_EQ(Columns(added), QString());
    EXPECT_EQ(dialog->lvwColumns->topLevelItemCount(), 3);
}

TEST_F(UniqueConstraintDialogTest, AnEditedConstraintWhoseTableIsGoneLocksTheComboAfterTheFirstChoice)
{
    CUniqueConstraint* added = NewConstraint();
    // Opened as an edit although the constraint has no table, which is the state of one whose
    // table is gone. The combo must be open once, or the constraint could not be repaired.
    Open(added, false);
    EXPECT_TRUE(dialog->cmbTable->isEnabled());
    Choose(orders);
    // This is where editing differs from adding: the first choice locks the combo, while a
    // constraint being added may still change its table.
    EXPECT_TRUE(dialog->blnTableLocked());
    EXPECT_TRUE(dialog->cmbTable->isEnabled());   // locked, not greyed
    // A click on the locked combo opens nothing and changes nothing.
    QTest::mouseClick(dialog->cmbTable, Qt::LeftButton);
    QTest::keyClick(dialog->cmbTable, Qt::Key_Down);
    EXPECT_EQ(dialog->cmbTable->currentText(), QStringLiteral("Orders"));
    EXPECT_EQ(added->lngParentTableID(), orders->lngTableID());
}

// The three ways of ticking act on row 1 in turn, so the stored columns go from Code to CustomerID
// and Code, back to Code, and again to both. The row must stay selected throughout, as the next
// key or double-click acts on the selection.
TEST_F(UniqueConstraintDialogTest, TicksByClickSpaceAndDoubleClickKeepTheListsPosition)
{
    Open(code);
    // Click on the check box of CustomerID.
    ClickTick(1);
    EXPECT_EQ(Columns(code), QStringLiteral("CustomerID,Code"));
    EXPECT_EQ(Ticked(), QStringLiteral("CustomerID,Code"));
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_TRUE(Row(1)->isSelected());
    // Space on the selected row unticks it again.
    dialog->lvwColumns->setFocus();
    // Space acts on the current row, so the row is made current before the key is sent.
    dialog->lvwColumns->setCurrentItem(Row(1));
    QTest::keyClick(dialog->lvwColumns, Qt::Key_Space);
    Settle();
    EXPECT_EQ(Columns(code), QStringLiteral("Code"));
    EXPECT_TRUE(Row(1)->isSelected());
    // A double-click toggles the selected row as a click would.
    dialog->lvwColumns->setCurrentItem(Row(1));
    // The signal is sent directly and without the clicks of a real double-click, so one toggle is
    // expected.
    Q_EMIT dialog->lvwColumns->itemDoubleClicked(Row(1), 1);
    Settle();
    EXPECT_EQ(Columns(code), QStringLiteral("CustomerID,Code"));
    // Without a selected row it does nothing.
    dialog->lvwColumns->clearSelection();
    // With no row selected there is nothing to toggle, and the columns must stay as the
    // double-click left them.
    dialog->lvwColumns_DblClick();
    EXPECT_EQ(Columns(code), QStringLiteral("CustomerID,Code"));
}

TEST_F(UniqueConstraintDialogTest, RefusedColumnsSnapBackAndKeepTheSelection)
{
    Open(code);
    // A Text column is refused by the constraint with its message.
    dialog->lvwColumns->setCurrentItem(Row(3));
    Row(3)->setSelected(true);
    dialog->lvwColumns_DblClick();
    EXPECT_EQ(Columns(code), QStringLiteral("Code"));
    // The list had to take the tick back, or it would show a column that the constraint does not
    // have. A refusal changes nothing, so the dirty mark stays off as well.
    EXPECT_EQ(Row(3)->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(Row(3)->isSelected());
    EXPECT_FALSE(dialog->blnDirty());
    ASSERT_FALSE(ui().messageBoxes.empty());
    // The message carries the name of the constraint's own method: the dialog leaves the decision
    // to the model and shows its refusal.
    EXPECT_TRUE(LastPrompt().contains(QStringLiteral("CUniqueConstraint::AddColumn().")));

    // The seventeenth column is refused too.
    for (int i = 1; i <= 16; ++i)
        Append(customers, Column(QStringLiteral("Extra") + QString::number(i), QStringLiteral("Integer")));
    // Closed and opened again so that the list takes in the columns just added. There are now 3 +
    // 16 = 19 rows.
    dialog.reset();
    Open(code);
    // Rows 4 to 18 are fifteen columns, Extra1 to Extra15. With Code, which is ticked already,
    // they make 16, the most a constraint takes, and row 19 is then the seventeenth.
    for (int position = 4; position <= 18; ++position)
        dialog->lvwColumns_ItemCheck(position, true);
    ASSERT_EQ(code->lngColumnCount(), 16);
    // Cleared so that the message checked at the end can come just from the refused row.
    ui().Clear();
    dialog->lvwColumns_ItemCheck(19, true);
    EXPECT_EQ(code->lngColumnCount(), 16);
    EXPECT_EQ(Row(19)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(ui().messageBoxes.empty());
}

TEST_F(UniqueConstraintDialogTest, TheClusteredChoiceAsksAndANoFlipsBack)
{
    // Customers' primary key is clustered, so Clustered asks "Continue?".
    struct Case {
        const char* what;
        int answer;
        int32_t type;
    };
    // No has to come first: it leaves the constraint at type 1, where the second row needs it to
    // start. After Yes it stays clustered, and clicking Clustered would no longer be a change.
    const Case cases[] = {{"No", vbNo, 1}, {"Yes", vbYes, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(code);
        ui().Clear();
        ui().queuedAnswers.push_back(c.answer);
        // The question is answered from the queue during this click. By the time the click
        // returns, a No has already put the choice back.
        dialog->optIndexType0->click();
        Settle();
        ASSERT_FALSE(ui().messageBoxes.empty());
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Continue?"));
        EXPECT_EQ(code->enuIndexType(), c.type);
        EXPECT_EQ(dialog->optIndexType0->isChecked(), c.type == 0);
        EXPECT_EQ(dialog->blnDirty(), c.type == 0);
        dialog.reset();
    }
}

TEST_F(UniqueConstraintDialogTest, AClusteredConstraintMovedToATableWithAClusteredKeyIsRefusedUntilSettled)
{
    // Orders' primary key is made non-clustered; the new constraint is made
    // clustered there, then moved to Customers, whose key is clustered.
    udtTableProperties record = orders->udtTableProperties();
    // The record is a copy, so the change takes effect with the write on the next line.
    record.udtPrimaryKey.enuIndexType = 1;
    orders->setUdtTableProperties(record);
    CUniqueConstraint* added = NewConstraint();
    Open(added, true);
    Choose(orders);
    // Row 3 of Orders is Code.
    dialog->lvwColumns_ItemCheck(3, true);
    dialog->optIndexType0->click();
    Settle();
    ASSERT_EQ(added->enuIndexType(), 0);
    Choose(customers);
    // The move emptied the columns, so Code of Customers is ticked. Without it OK would also
    // complain about missing columns, and the prompt below would have two lines.
    dialog->lvwColumns_ItemCheck(2, true);
    // Moving to another table keeps the index type, so the conflict with the clustered key arises
    // without a click on Clustered. That leaves it to OK to catch.
    ASSERT_EQ(added->enuIndexType(), 0);
    ui().Clear();
    dialog->btnOK->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(LastPrompt(), QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                QStringLiteral(" - The Table already has a Clustered Index") + CRLF);
    // Non-Clustered settles it.
    dialog->optIndexType1->click();
    Settle();
    dialog->btnOK->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 1);
}

// ---- name frame ----------------------------------------------------------------------

TEST_F(UniqueConstraintDialogTest, TheNameBoxesFilterTypedCharactersAndLetPastesThrough)
{
    Open(code);
    // The boxes are read-only until a custom name is switched on, and typing into them would
    // change nothing.
    dialog->chkUseCustomName->click();
    ASSERT_TRUE(dialog->chkUseCustomName->isChecked());
    struct Case {
        const char* box;
        const char* typed;
        const char* kept;
    };
    // Seven characters are typed into each box. The prefix takes letters and the underscore, which
    // leaves 2 and makes 5 beeps. The root also takes digits and the suffix also takes the percent
    // sign, so each of these keeps 3 and beeps 4 times.
    const Case cases[] = {
        {"prefix", "a1_ -#%", "a_"},   {"root", "a1_ -#%", "a1_"}, {"suffix", "a1_ -#%", "a_%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit* box = QString::fromLatin1(c.box) == QStringLiteral("prefix") ? dialog->txtPrefix
                         : QString::fromLatin1(c.box) == QStringLiteral("root") ? dialog->txtUniqueConstraintRootName
                                                                                  : dialog->txtSuffix;
        box->setFocus();
        box->clear();
        // Set to zero after the box has been focused and cleared, so that just the typing is
        // counted.
        ui().beepCount = 0;
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.kept));
        EXPECT_EQ(ui().beepCount, static_cast<int>(strlen(c.typed) - strlen(c.kept)));
    }
    // A paste passes unfiltered; applying the box cleans it.
    QApplication::clipboard()->setText(QStringLiteral("Pasted-Name 1"));
    QLineEdit* root = dialog->txtUniqueConstraintRootName;
    root->setFocus();
    root->selectAll();
    QTest::keySequence(root, QKeySequence::Paste);
    EXPECT_EQ(root->text(), QStringLiteral("Pasted-Name 1"));
    // Applying drops the hyphen and the blank, and writes the cleaned name both to the constraint
    // and back to the box. Otherwise the two would differ after a paste.
    dialog->UpdateUniqueConstraintRootName();
    EXPECT_EQ(code->udtUniqueConstraintProperties().strRootName, QStringLiteral("PastedName1"));
    EXPECT_EQ(root->text(), QStringLiteral("PastedName1"));
}

TEST_F(UniqueConstraintDialogTest, TypingChangesTheCaptionOnlyAndLeavingTheBoxApplies)
{
    Open(code);
    dialog->chkUseCustomName->click();
    ui().Clear();
    QLineEdit* root = dialog->txtUniqueConstraintRootName;
    root->setFocus();
    root->selectAll();
    // Kept to show that typing alone leaves the stored name as it was.
    const QString before = code->strUniqueConstraintName();
    QTest::keyClicks(root, QStringLiteral("Unique"));
    EXPECT_EQ(code->strUniqueConstraintName(), before);
    EXPECT_TRUE(dialog->windowTitle().contains(QStringLiteral("Unique")));
    // The caption is made from the name that the boxes would give, not from the stored one, so it
    // runs ahead of the constraint until the box is left.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Unique Constraint ") + dialog->GetNewUniqueConstraintName());
    EXPECT_TRUE(dialog->blnDirty());
    // Leaving it by Tab applies it.
    QTest::keyClick(root, Qt::Key_Tab);
    Settle();
    EXPECT_EQ(code->udtUniqueConstraintProperties().strRootName, QStringLiteral("Unique"));
    // Blanks added at the ends write nothing.
    dialog->setBlnDirty(false);
    root->setText(QStringLiteral("  Unique "));
    // Setting the text can mark the form dirty by itself. The mark is cleared again so that the
    // check below sees just what applying the box does.
    dialog->setBlnDirty(false);
    dialog->UpdateUniqueConstraintRootName();
    EXPECT_EQ(root->text(), QStringLiteral("Unique"));
    EXPECT_FALSE(dialog->blnDirty());
    // A change of case alone is applied.
    root->setText(QStringLiteral("UNIQUE"));
    // "UNIQUE" differs from the stored "Unique" by case alone. A comparison that ignores case
    // would take it for no change and skip the write.
    dialog->UpdateUniqueConstraintRootName();
    EXPECT_EQ(code->udtUniqueConstraintProperties().strRootName, QStringLiteral("UNIQUE"));
}

TEST_F(UniqueConstraintDialogTest, TheCustomSwitchShowsAndLocksTheParts)
{
    // Stored custom parts are replaced by the convention's when switching on.
    udtUniqueConstraintProperties record = code->udtUniqueConstraintProperties();
    // A prefix that is stored while the custom name is off. It must neither be shown on opening
    // nor come back when the switch is turned on.
    record.udtNamingItem.strPrefix = QStringLiteral("old");
    code->setUdtUniqueConstraintProperties(record);
    const CNamingConvention* convention = dbs->clsNamingConvention();
    // The expected parts are read from the document's convention, so the test holds whatever that
    // convention is set to.
    const QString prefix = convention->GetPrefix(QStringLiteral("UniqueConstraint"));
    const QString suffix = convention->GetSuffix(QStringLiteral("UniqueConstraint"));
    Open(code);
    for (QLineEdit* box : {dialog->txtPrefix, dialog->txtUniqueConstraintRootName, dialog->txtSuffix}) {
        EXPECT_TRUE(box->isReadOnly());
        // ClickFocus takes the locked boxes out of the Tab order; a click can still reach them.
        EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus);
    }
    EXPECT_EQ(dialog->txtPrefix->text(), prefix);
    EXPECT_EQ(dialog->txtSuffix->text(), suffix);
    dialog->chkUseCustomName->click();
    EXPECT_TRUE(code->udtUniqueConstraintProperties().blnUseCustomName);
    EXPECT_TRUE(dialog->blnDirty());
    // The boxes show the convention's prefix and not "old", so switching on starts from the name
    // the constraint had.
    EXPECT_EQ(dialog->txtPrefix->text(), prefix);
    EXPECT_EQ(dialog->txtSuffix->text(), suffix);
    for (QLineEdit* box : {dialog->txtPrefix, dialog->txtUniqueConstraintRootName, dialog->txtSuffix}) {
        EXPECT_FALSE(box->isReadOnly());
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    }
    // A custom prefix, then off again: the convention's parts are shown.
    dialog->txtPrefix->setText(QStringLiteral("uq"));
    dialog->UpdateUniqueConstraintPrefixName();
    EXPECT_EQ(code->udtUniqueConstraintProperties().udtNamingItem.strPrefix, QStringLiteral("uq"));
    // With the switch off the convention counts again. The box shows its prefix and no longer
    // "uq".
    dialog->chkUseCustomName->click();
    EXPECT_FALSE(code->udtUniqueConstraintProperties().blnUseCustomName);
    EXPECT_EQ(dialog->txtPrefix->text(), prefix);
    EXPECT_TRUE(dialog->txtPrefix->isReadOnly());
}

TEST_F(UniqueConstraintDialogTest, ALongRootSetByTheDocumentIsShownWhole)
{
    udtUniqueConstraintProperties record = code->udtUniqueConstraintProperties();
    record.blnUseCustomName = true;
    code->setUdtUniqueConstraintProperties(record);
    // Read back before the second write, so that whatever switching to a custom name changed in
    // the record is kept.
    record = code->udtUniqueConstraintProperties();
    // Two characters more than can be typed. A line edit cuts text set from code at its maximum
    // length as well, so the box has to make room for a longer stored name or it would lose its
    // end.
    record.strRootName = QString(127, QLatin1Char('r'));
    record.udtNamingItem.strPrefix = QStringLiteral("abc");
    record.udtNamingItem.strSuffix.clear();
    code->setUdtUniqueConstraintProperties(record);
    Open(code);
    // Compared with what the document kept and not with 127, since the document may have its own
    // say about the length.
    EXPECT_EQ(dialog->txtUniqueConstraintRootName->text().size(), code->udtUniqueConstraintProperties().strRootName.size());
    // Typing adds nothing past the limit of 125.
    QLineEdit* root = dialog->txtUniqueConstraintRootName;
    root->setFocus();
    // The cursor goes to the end without a selection. With the text selected, typing would replace
    // it and the limit would not be tested.
    root->end(false);
    const int length = static_cast<int>(root->text().size());
    QTest::keyClicks(root, QStringLiteral("xyz"));
    EXPECT_EQ(root->text().size(), length);
}

TEST_F(UniqueConstraintDialogTest, OKListsTheCustomNameProblems)
{
    Open(code);
    dialog->chkUseCustomName->click();
    // The name of the Orders table is taken.
    dialog->txtPrefix->clear();
    // Prefix and suffix are emptied so that the full name is the root alone and can be exactly
    // "Orders".
    dialog->UpdateUniqueConstraintPrefixName();
    dialog->txtSuffix->clear();
    dialog->UpdateUniqueConstraintSuffixName();
    // The root is set but not applied. OK has to take up the pending text by itself, or it would
    // check the old name and find nothing wrong.
    dialog->txtUniqueConstraintRootName->setText(QStringLiteral("Orders"));
    ui().Clear();
    dialog->btnOK->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(LastPrompt(), QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                QStringLiteral(" - Unique Constraint Name must be unique") + CRLF);
    // "9Codes" is not taken, so the complaint about uniqueness must be gone and just the leading
    // digit is reported.
    dialog->txtUniqueConstraintRootName->setText(QStringLiteral("9Codes"));
    dialog->btnOK->click();
    EXPECT_EQ(LastPrompt(), QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                QStringLiteral(" - Unique Constraint Name cannot begin with a number") + CRLF);
    dialog->txtUniqueConstraintRootName->setText(QStringLiteral("Codes"));
    dialog->btnOK->click();
    EXPECT_FALSE(dialog->isVisible());
    // The name that passed is now the constraint's own, so OK has also applied the root.
    EXPECT_EQ(code->strUniqueConstraintName(), QStringLiteral("Codes"));
}

// ---- through the openers -----------------------------------------------------------

// A form whose name reload fails after each successful write.
class FailingNameReloadForm : public frmAddEditUniqueConstraint {
public:
    // Off at first, so that the form opens and loads normally; the test turns it on for a single
    // step.
    bool failing = false;
    // Replaces the step that shows the name again after a write. When it throws, the constraint
    // has been changed already, which is the state the test is after.
    void LoadUniqueConstraintName() override
    {
        if (failing)
            throw std::runtime_error("reload");
        frmAddEditUniqueConstraint::LoadUniqueConstraintName();
    }
};

// Makes the document's opener use the failing form, so the test runs through the real opener with
// its own way of restoring.
class FailingReloadKeyDialogs : public CKeyDialogs {
public:
    std::unique_ptr<IAddEditUniqueConstraintDialog> NewAddEditUniqueConstraint() override
    {
        return std::make_unique<FailingNameReloadForm>();
    }
};

TEST_F(UniqueConstraintDialogTest, AChangeWhoseReloadFailsIsStillReportedAndCancelRestoresTheDocument)
{
    FailingReloadKeyDialogs keyDialogs;
    InstallKeyDialogs(&keyDialogs);
    // Taken before anything is opened, as the state that Cancel must bring back.
    const QByteArray before = ObjectBytes();
    bool reported = false;
    // The opener blocks, so the input is queued ahead, with a second timer that lets the form
    // become the active window first.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            // dynamic_cast, because the test's form does not declare Q_OBJECT and qobject_cast
            // can't tell it from its base class.
            auto* form = dynamic_cast<FailingNameReloadForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            form->chkUseCustomName->click();
            form->failing = true;
            form->txtUniqueConstraintRootName->setText(QStringLiteral("Renamed"));
            // The new root is written and then the reload throws. The form must still count as
            // changed, or Cancel would close without asking.
            form->UpdateUniqueConstraintRootName();
            // Stored outside the lambda, because the form can no longer be asked once the opener
            // has returned.
            reported = form->blnDirty();
            form->failing = false;
            // The question comes up because the form is dirty, so its answer has to be ready
            // before Cancel.
            ui().queuedAnswers.push_back(vbYes);
            form->btnCancel_Click();
        });
    });
    QString name;
    // False is the opener's answer to a cancelled edit.
    EXPECT_FALSE(dbs->EditUniqueConstraint(code->lngUniqueConstraintID(), name));
    EXPECT_TRUE(reported);
    // The edits went straight into the document, so equal bytes show that the opener took back
    // both the custom switch and the new root.
    EXPECT_EQ(ObjectBytes(), before);
}

TEST_F(UniqueConstraintDialogTest, OKThroughTheOpenerKeepsANewConstraint)
{
    CKeyDialogs keyDialogs;
    InstallKeyDialogs(&keyDialogs);
    const int32_t count = dbs->lngUniqueConstraintCount();
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* form = dynamic_cast<frmAddEditUniqueConstraint*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            // Row 2 of Orders is CustomerID. No table has to be chosen first, since the opener was
            // given one.
            form->lvwColumns_ItemCheck(2, true);
            form->btnOK_Click();
        });
    });
    EXPECT_TRUE(dbs->AddUniqueConstraint(orders->lngTableID()));
    ASSERT_EQ(dbs->lngUniqueConstraintCount(), count + 1);
    // Constraints are counted from 1 and a new one goes to the end, so it is found at the old
    // count plus one.
    EXPECT_EQ(Columns(dbs->clsUniqueConstraint(count + 1)), QStringLiteral("CustomerID"));
}

} // namespace
