// The foreign-key dialog driven headless on the key fixture's real document:
// values in and out, the child lock, the referenced-key combo and the pairs
// it builds, the column pick through the document, the default root and
// ordinal, the cascade questions, the OK lines and the openers.

#include "CKeyDialogs.h"
#include "CListView.h"
#include "frmAddEditForeignKey.h"
#include "model/KeyTestFixture.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using textconstants::CRLF;

// Customers (CustomerID key, Code, Notes) with a unique constraint on Code;
// Orders (OrderID key, CustomerID, Code); Loose (no key, no constraint).
class ForeignKeyDialogTest : public KeyTest {
protected:
    // The base fixture is set up first, because the constraint and the Loose table are added to
    // the document it builds. The recorded prompts are cleared last, so that messageBoxes[0] in a
    // test is the first prompt the test itself caused.
    void SetUp() override
    {
        KeyTest::SetUp();
        code = Constraint(customers, {QStringLiteral("Code")});
        loose = AddTable(QStringLiteral("Loose"));
        Append(loose, Column(QStringLiteral("Anything"), QStringLiteral("Integer")));
        // Built once Loose and its column have been appended, so that the lookup is made from a
        // document that already holds them.
        dbs->BuildNameLookup();
        // With this option on, ticking a cascade box asks a question. Tests that tick a box merely
        // to make the dialog dirty rely on it being off; otherwise the tick would use up the
        // answer queued for the Cancel question.
        dbs->setBlnSchemaDisplayApplicationWarnings(false);
        const CNamingConvention* convention = dbs->clsNamingConvention();
        // Both parts are read from the document's convention instead of being written into the
        // tests, so the expected names follow whatever convention the fixture sets.
        prefix = convention->GetPrefix(QStringLiteral("ForeignKeyConstraint"));
        suffix = convention->GetSuffix(QStringLiteral("ForeignKeyConstraint"));
        ui().Clear();
    }
    void TearDown() override
    {
        // The dialog was handed dbs.get(), a plain pointer, so it is destroyed before the base
        // fixture tears down.
        dialog.reset();
        KeyTest::TearDown();
    }
    // Opens the dialog for a new key as the document does (the key stands
    // last in the collection), or for an existing one with its own values.
    frmAddEditForeignKey& OpenNew(CTable* child, CTable* parent, bool childLock = false)
    {
        CForeignKey* key = NewKey();
        udtForeignKeyProperties record;
        dialog = std::make_unique<frmAddEditForeignKey>();
        // A missing table is passed as id 0 and a constraint not yet chosen as -1. The record is
        // default-made and nothing was pushed to the column list, so names and pairs seen
        // afterwards were built by the dialog.
        dialog->SetFormValues(true, dbs.get(), key->lngForeignKeyID(), child ? child->lngTableID() : 0,
                              parent ? parent->lngTableID() : 0, -1, record, ForeignKeyColumnList(1), childLock);
        dialog->show();
        Settle();
        return *dialog;
    }
    // Reopens a key with the values stored in it. The columns are read by an index that runs from
    // 1 to lngColumnCount(); a list passed as pairs replaces them. The child lock is passed as
    // false, since an edited key has both table boxes disabled without it.
    frmAddEditForeignKey& OpenEdit(CForeignKey* key, const ForeignKeyColumnList* pairs = nullptr)
    {
        ForeignKeyColumnList columns(1);
        for (int32_t i = 1; i <= key->lngColumnCount(); ++i)
            columns.push_back(key->udtForeignKeyColumn(i));
        dialog = std::make_unique<frmAddEditForeignKey>();
        dialog->SetFormValues(false, dbs.get(), key->lngForeignKeyID(), key->lngChildTableID(), key->lngParentTableID(),
                              key->lngConstraintID(), key->udtForeignKeyProperties(), pairs ? *pairs : columns, false);
        dialog->show();
        Settle();
        return *dialog;
    }
    // Picks an entry by its visible text as a user would. An entry that is not found fails the
    // assertion and leaves this helper only; the calling test runs on.
    void Choose(QComboBox* combo, const QString& text)
    {
        const int entry = combo->findText(text);
        ASSERT_GE(entry, 0) << qPrintable(text);
        combo->setCurrentIndex(entry);
        // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so
        // the signal is sent by hand to reach the handlers connected to it.
        Q_EMIT combo->activated(entry);
        Settle();
    }
    // Gives the column list as one string of child>parent pairs joined by commas. After OrderID is
    // picked as the child of CustomerID it reads "OrderID>CustomerID"; an empty list gives an
    // empty string.
    QString Rows() const
    {
        QStringList rows;
        for (int i = 0; i < dialog->lvwColumns->topLevelItemCount(); ++i)
            rows.append(dialog->lvwColumns->topLevelItem(i)->text(0) + QStringLiteral(">") +
                        dialog->lvwColumns->topLevelItem(i)->text(1));
        return rows.join(QStringLiteral(","));
    }
    QStringList Entries(QComboBox* combo) const
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
        return texts;
    }
    // Returns an empty string when nothing was prompted, so a comparison fails normally instead of
    // calling back() on an empty container.
    QString LastPrompt() { return ui().messageBoxes.empty() ? QString() : ui().messageBoxes.back().prompt; }
    // Asks the document's own naming convention for the expected name. The ordinal is the position
    // among the keys joining the same two tables, so a second key from Orders to Customers is
    // built with 2.
    QString Built(const QString& root, int32_t ordinal) const
    {
        return dbs->clsNamingConvention()->Namize(QStringLiteral("ForeignKeyConstraint"), root, ordinal);
    }
    // Writes the schema objects out as XML bytes. Two snapshots compared byte for byte show
    // whether an operation left any trace in the saved form, without naming the fields to check.
    QByteArray ObjectBytes()
    {
        XMLDocument xml;
        CDatabaseSchema::InitializeXMLDocumentForSchema(xml);
        EXPECT_TRUE(dbs->SaveDatabaseSchemaObjects(xml.doc().document_element(), QString()));
        return xml.ToBytes();
    }

    CUniqueConstraint* code = nullptr;
    CTable* loose = nullptr;
    QString prefix;
    QString suffix;
    // Replaced by each opener. The new dialog is constructed before the assignment destroys the
    // old one, so the two exist together for a moment, but the old one is gone before
    // SetFormValues runs on the new one.
    std::unique_ptr<frmAddEditForeignKey> dialog;
};

// ---- protocol ------------------------------------------------------------------------

TEST_F(ForeignKeyDialogTest, InvalidValuesEndTheFirstShowAsCancelWithTheirLogText)
{
    CForeignKey* key = SilentKey(orders, customers);
    const QString opening = QStringLiteral("frmAddEditForeignKey::SetFormValues().  Error: ");
    struct Case {
        const char* what;
        bool add;
        int32_t id;
        int32_t parentID;
        QString message;
    };
    // The key id is a real one and only the parent id is wrong. The message still reports the key
    // as not found and quotes the key's id, not the parent's.
    const Case cases[] = {
        {"edited key without its parent", false, key->lngForeignKeyID(), 9998,
         opening + QStringLiteral("Foreign Key ID Not Found: ") + QString::number(key->lngForeignKeyID())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui().Clear();
        frmAddEditForeignKey form;
        form.SetFormValues(c.add, dbs.get(), c.id, orders->lngTableID(), c.parentID, -1,
                           udtForeignKeyProperties(), ForeignKeyColumnList(1), false);
        // The message is already there before the dialog is shown, since SetFormValues itself
        // reports the bad values.
        ASSERT_FALSE(ui().messageBoxes.empty());
        EXPECT_EQ(ui().messageBoxes[0].prompt, c.message);
        // No click is queued for this form, so the call has to return by itself. The checks after
        // it show that the form is hidden, carries the Cancel result and never filled its table
        // list.
        form.ShowModal();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.GetResult(), 2);
        EXPECT_EQ(form.cmbChildTable->count(), 0);
    }
}

// An unchanged dialog closes without a question, while a changed one asks first and stays open on
// No. The result is 1 after OK and 2 in the other cases, including those where the dialog is still
// open.
TEST_F(ForeignKeyDialogTest, OKAndCancelFollowTheProtocol)
{
    CForeignKey* key = SilentKey(orders, customers);
    struct Case {
        const char* what;
        bool change;
        int how;   // 0 OK, 1 Cancel, 2 close box, 3 Escape
        // Used only when change is set; the unchanged cases expect no question and leave it at 0.
        int answer;
        bool closed;
        int result;
    };
    const Case cases[] = {
        {"OK unchanged", false, 0, 0, true, 1},      {"Cancel unchanged", false, 1, 0, true, 2},
        {"Cancel changed, No", true, 1, vbNo, false, 2}, {"Cancel changed, Yes", true, 1, vbYes, true, 2},
        {"close box changed, No", true, 2, vbNo, false, 2}, {"Escape changed, Yes", true, 3, vbYes, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenEdit(key);
        ui().Clear();
        if (c.change) {
            // Ticking the box makes the dialog dirty. Warnings are off in the fixture, so the tick
            // asks nothing and the queued answer is left for the Cancel question.
            dialog->chkDeleteCascade->setChecked(true);
            ui().queuedAnswers.push_back(c.answer);
        }
        switch (c.how) {
        case 0: dialog->btnOK->click(); break;
        case 1: dialog->btnCancel->click(); break;
        case 2: dialog->close(); break;
        default: QTest::keyClick(dialog.get(), Qt::Key_Escape); break;
        }
        EXPECT_EQ(!dialog->isVisible(), c.closed);
        EXPECT_EQ(dialog->GetResult(), c.result);
        // The dirty flag survives the attempt to close, whichever way the question was answered.
        EXPECT_EQ(dialog->blnDirty(), c.change);
        if (c.change) {
            ASSERT_EQ(ui().messageBoxes.size(), 1u);
            EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel ") + dialog->windowTitle() + QStringLiteral("?"));
        } else {
            EXPECT_TRUE(ui().messageBoxes.empty());
        }
        // Cases answered with No leave the dialog open, so it is dropped here and the next case
        // starts from a fresh one on the same key.
        dialog.reset();
    }
}

// ---- tables, key and pairs -----------------------------------------------------------------

TEST_F(ForeignKeyDialogTest, ANewKeyWithoutTablesShowsPlaceholdersAndListsItsProblems)
{
    OpenNew(nullptr, nullptr);
    EXPECT_TRUE(dialog->cmbChildTable->isEnabled());
    EXPECT_TRUE(dialog->cmbParentTable->isEnabled());
    // Index -1 means that neither table is preselected. Without a parent there is nothing to
    // reference, so the key box stays empty and disabled.
    EXPECT_EQ(dialog->cmbChildTable->currentIndex(), -1);
    EXPECT_EQ(dialog->cmbParentTable->currentIndex(), -1);
    EXPECT_FALSE(dialog->cmbConstraints->isEnabled());
    EXPECT_EQ(dialog->cmbConstraints->count(), 0);
    EXPECT_EQ(dialog->lvwColumns->topLevelItemCount(), 0);
    // A parent not yet chosen is no reason for a message at opening, unlike a chosen parent that
    // has nothing to reference.
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_EQ(dialog->txtForeignKeyRootName->text(), QStringLiteral("<child>_<parent>"));
    EXPECT_TRUE(dialog->txtForeignKeyRootName->isReadOnly());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add Foreign Key ") + Built(QStringLiteral("<child>_<parent>"), 1));
    dialog->btnOK->click();
    EXPECT_TRUE(dialog->isVisible());
    // All the problems come in one prompt, each on its own line with a leading " - " and a closing
    // CRLF. The order is child, parent, columns.
    EXPECT_EQ(LastPrompt(), QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                QStringLiteral(" - Child Table cannot be blank") + CRLF +
                                QStringLiteral(" - Parent Table cannot be blank") + CRLF +
                                QStringLiteral(" - Column Names cannot be blank") + CRLF);
    // The placeholders were cleaned out of the root.
    EXPECT_EQ(dialog->txtForeignKeyRootName->text(), QStringLiteral("child_parent"));
}

TEST_F(ForeignKeyDialogTest, TheChildLockKeepsTheChildAndTheParentsKeysAreListedSorted)
{
    SilentKey(orders, customers);
    OpenNew(orders, nullptr, true);
    EXPECT_FALSE(dialog->cmbChildTable->isEnabled());
    EXPECT_EQ(dialog->cmbChildTable->currentText(), QStringLiteral("Orders"));
    EXPECT_TRUE(dialog->cmbParentTable->isEnabled());
    EXPECT_EQ(dialog->txtForeignKeyRootName->text(), QStringLiteral("Orders_<parent>"));

    Choose(dialog->cmbParentTable, QStringLiteral("Customers"));
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_TRUE(dialog->cmbConstraints->isEnabled());
    // The key names come from the fixture's convention, so their order is not fixed here. The
    // expected list is sorted the way the dialog is expected to sort it, ignoring case.
    QStringList expected{customers->strTablePrimaryKeyName(), code->strUniqueConstraintName()};
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(Entries(dialog->cmbConstraints), expected);
    // The primary key is preselected wherever its name falls in the sorted list.
    EXPECT_EQ(dialog->cmbConstraints->currentText(), customers->strTablePrimaryKeyName());
    // Each child column starts out with the name of the parent column it is paired with, so the
    // parent's key CustomerID gives CustomerID on both sides.
    EXPECT_EQ(Rows(), QStringLiteral("CustomerID>CustomerID"));
    // One key joins the two tables already: this one is the second.
    EXPECT_EQ(dialog->txtForeignKeyRootName->text(), QStringLiteral("Orders_Customers"));
    EXPECT_EQ(dialog->Properties().lngReferenceCount, 2);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add Foreign Key ") + Built(QStringLiteral("Orders_Customers"), 2));

    // The unique constraint: its columns in its own order; again rebuilds.
    Choose(dialog->cmbConstraints, code->strUniqueConstraintName());
    EXPECT_EQ(Rows(), QStringLiteral("Code>Code"));
    EXPECT_EQ(dialog->lngConstraintID(), code->lngUniqueConstraintID());
    // The parent's type travels with the pair. OK compares it with the type of the child column.
    EXPECT_EQ(dialog->Pairs().at(0).strParentTableColumnDataType, QStringLiteral("VarChar"));
}

TEST_F(ForeignKeyDialogTest, AParentWithoutReferencesSaysSoAlsoAtOpening)
{
    OpenNew(orders, loose);
    // The prompt appears while the dialog is opening, because the parent passed in is examined in
    // the same way as one chosen later. Loose has neither a primary key nor a unique constraint.
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Loose has no columns that can be referenced."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("No References Available"));
    EXPECT_FALSE(dialog->cmbConstraints->isEnabled());
    EXPECT_EQ(Rows(), QString());
    // A parent with a key again fills the list; changing the parent while
    // the code names a unique constraint takes the first entry.
    Choose(dialog->cmbParentTable, QStringLiteral("Customers"));
    EXPECT_EQ(Rows(), QStringLiteral("CustomerID>CustomerID"));
    Choose(dialog->cmbConstraints, code->strUniqueConstraintName());
    Choose(dialog->cmbParentTable, QStringLiteral("Orders"));
    EXPECT_EQ(Rows(), QStringLiteral("OrderID>OrderID"));
    // Changing the child keeps the pairs and follows the name.
    Choose(dialog->cmbChildTable, QStringLiteral("Customers"));
    // Customers has no OrderID column, and the pair stays as it is. A child column that the table
    // lacks is no error in this dialog.
    EXPECT_EQ(Rows(), QStringLiteral("OrderID>OrderID"));
    EXPECT_EQ(dialog->txtForeignKeyRootName->text(), QStringLiteral("Customers_Orders"));
}

TEST_F(ForeignKeyDialogTest, OKHandsBackTheValuesAsTheBoxesLeftThem)
{
    // A key referencing the unique constraint, with a custom name.
    CForeignKey* key = SilentKey(orders, customers);
    // Starts from the key's own record and overrides the naming fields. The dialog therefore has
    // to show the values handed to it, which differ from those stored in the document.
    udtForeignKeyProperties record = key->udtForeignKeyProperties();
    ForeignKeyColumnList pairs(1);
    // The order is child column, parent column, type of the parent column.
    pairs.push_back({QStringLiteral("Code"), QStringLiteral("Code"), QStringLiteral("VarChar")});
    dialog = std::make_unique<frmAddEditForeignKey>();
    record.blnUseCustomName = true;
    record.strRootName = QStringLiteral("OrderCodes");
    record.udtNamingItem.strPrefix = QStringLiteral("fk");
    record.udtNamingItem.strSuffix.clear();
    record.lngReferenceCount = 1;
    dialog->SetFormValues(false, dbs.get(), key->lngForeignKeyID(), orders->lngTableID(), customers->lngTableID(),
                          code->lngUniqueConstraintID(), record, pairs, false);
    dialog->show();
    Settle();
    // The call passes no child lock, yet both boxes are disabled: the tables of an existing key
    // cannot be changed here.
    EXPECT_FALSE(dialog->cmbChildTable->isEnabled());
    EXPECT_FALSE(dialog->cmbParentTable->isEnabled());
    EXPECT_EQ(dialog->cmbConstraints->currentText(), code->strUniqueConstraintName());
    EXPECT_EQ(Rows(), QStringLiteral("Code>Code"));
    dialog->btnOK->click();
    ASSERT_EQ(dialog->GetResult(), 1);
    EXPECT_FALSE(dialog->blnDirty());
    int32_t child = 0, parent = 0, constraint = 0;
    udtForeignKeyProperties out;
    ForeignKeyColumnList columns;
    dialog->GetFormValues(child, parent, constraint, out, columns);
    // The record is compared as a whole rather than by the fields this test set, so that a value
    // changed on its way through the boxes is noticed too.
    EXPECT_EQ(out, record);
    EXPECT_EQ(columns, pairs);
    EXPECT_EQ(constraint, code->lngUniqueConstraintID());
    EXPECT_EQ(child, orders->lngTableID());
    EXPECT_EQ(parent, customers->lngTableID());

    // With the custom name off the built root and the convention's parts go back.
    record.blnUseCustomName = false;
    // The record still carries the root "OrderCodes" and the prefix "fk" from the first round.
    // With the custom switch off they must give way to "Orders_Customers" and the convention's
    // prefix and suffix, even though nothing was edited.
    dialog = std::make_unique<frmAddEditForeignKey>();
    dialog->SetFormValues(false, dbs.get(), key->lngForeignKeyID(), orders->lngTableID(), customers->lngTableID(),
                          code->lngUniqueConstraintID(), record, pairs, false);
    dialog->show();
    Settle();
    dialog->btnOK->click();
    ASSERT_EQ(dialog->GetResult(), 1);
    dialog->GetFormValues(child, parent, constraint, out, columns);
    EXPECT_EQ(out.strRootName, QStringLiteral("Orders_Customers"));
    EXPECT_EQ(out.udtNamingItem.strPrefix, prefix);
    EXPECT_EQ(out.udtNamingItem.strSuffix, suffix);
    EXPECT_EQ(out.lngReferenceCount, 1);
}

TEST_F(ForeignKeyDialogTest, ADoubleClickPicksAChildColumnOfTheParentsTypeThroughTheDocument)
{
    OpenNew(orders, customers);
    ASSERT_EQ(Rows(), QStringLiteral("CustomerID>CustomerID"));
    // The double-click works on a row of the list, so one is made current first.
    dialog->lvwColumns->setCurrentItem(dialog->lvwColumns->topLevelItem(0));
    struct Case {
        const char* what;
        int32_t answer;
        QString rows;
    };
    // The scripted picker answers with a 1-based column position in the child table, and 0 stands
    // for cancel. Orders has OrderID, CustomerID and Code, so 1 picks OrderID. The cancelled case
    // comes first, as it needs the pair untouched.
    const Case cases[] = {
        {"cancelled", 0, QStringLiteral("CustomerID>CustomerID")},
        {"OrderID picked", 1, QStringLiteral("OrderID>CustomerID")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.picker.calls.clear();
        dialogs.picker.answer = c.answer;
        // Cleared for each case, so that the check at the end of the loop tells whether this pick,
        // and not an earlier step, made the dialog dirty.
        dialog->setBlnDirty(false);
        Q_EMIT dialog->lvwColumns->itemDoubleClicked(dialog->lvwColumns->topLevelItem(0), 0);
        ASSERT_EQ(dialogs.picker.calls.size(), 1);
        // Only the start of the recorded call is compared, which holds the column name and the
        // type the picker was asked for.
        EXPECT_TRUE(dialogs.picker.calls[0].startsWith(QStringLiteral("CustomerID/Integer/")));
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(dialog->blnDirty(), c.answer > 0);
    }
    EXPECT_EQ(dialog->Pairs().at(0).strChildTableColumnName, QStringLiteral("OrderID"));
    // Typed letters do nothing in the list.
    QTest::keyClicks(dialog->lvwColumns, QStringLiteral("ab"));
    EXPECT_EQ(Rows(), QStringLiteral("OrderID>CustomerID"));

    // Without a child table the double-click does nothing.
    OpenNew(nullptr, customers);
    dialogs.picker.calls.clear();
    // A row is made current so that the missing child table is the only reason left for the picker
    // not to open.
    dialog->lvwColumns->setCurrentItem(dialog->lvwColumns->topLevelItem(0));
    dialog->SelectForeignKeyColumn();
    EXPECT_TRUE(dialogs.picker.calls.isEmpty());
    EXPECT_EQ(Rows(), QStringLiteral("CustomerID>CustomerID"));
}

// ---- name and cascades -------------------------------------------------------------------------

TEST_F(ForeignKeyDialogTest, TheCustomSwitchAndTheNameBoxes)
{
    OpenNew(orders, customers);
    // ClickFocus leaves the boxes out of the Tab order while they are read-only; ticking the
    // custom switch brings them back with StrongFocus.
    for (QLineEdit* box : {dialog->txtPrefix, dialog->txtForeignKeyRootName, dialog->txtSuffix})
        EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus);
    dialog->chkUseCustomName->click();
    for (QLineEdit* box : {dialog->txtPrefix, dialog->txtForeignKeyRootName, dialog->txtSuffix}) {
        EXPECT_FALSE(box->isReadOnly());
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    }
    // Ticking the switch does not empty the boxes; the built name is the starting point for the
    // custom one.
    EXPECT_EQ(dialog->txtPrefix->text(), prefix);
    EXPECT_EQ(dialog->txtForeignKeyRootName->text(), QStringLiteral("Orders_Customers"));
    // Key filters: "#" in the prefix, "%" and "#" in the suffix.
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* kept;
    };
    // The same text is typed into each box to show how the filters differ. From "a1#_ -%" the
    // prefix drops the digit, space, hyphen and "%"; the root keeps the digit but loses "#" and
    // "%"; the suffix loses only the digit, space and hyphen.
    const Case cases[] = {
        {dialog->txtPrefix, "a1#_ -%", "a#_"},
        {dialog->txtForeignKeyRootName, "a1#_ -%", "a1_"},
        {dialog->txtSuffix, "a1#_ -%", "a#_%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        c.box->setFocus();
        // The box still holds its built text, which would otherwise be part of the result that is
        // compared.
        c.box->clear();
        QTest::keyClicks(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.kept));
    }
    // Each change reaches the record and the caption at once.
    dialog->txtForeignKeyRootName->setText(QStringLiteral("Mine"));
    EXPECT_EQ(dialog->Properties().strRootName, QStringLiteral("Mine"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add Foreign Key ") + dialog->GetNewForeignKeyName());
    // A custom root survives a table change; unticking brings the built one back.
    Choose(dialog->cmbChildTable, QStringLiteral("Customers"));
    EXPECT_EQ(dialog->txtForeignKeyRootName->text(), QStringLiteral("Mine"));
    dialog->chkUseCustomName->click();
    // The root is built again from the tables as they are now. The child was changed to Customers
    // while the custom name was in force, so both halves read Customers.
    EXPECT_EQ(dialog->txtForeignKeyRootName->text(), QStringLiteral("Customers_Customers"));
    // The prefix typed above, "a#_", is given up as well, not only the root.
    EXPECT_EQ(dialog->txtPrefix->text(), prefix);
    EXPECT_TRUE(dialog->txtPrefix->isReadOnly());
}

TEST_F(ForeignKeyDialogTest, TheCascadeQuestionsComeOnlyWithTheWarningsOption)
{
    struct Case {
        const char* what;
        bool warnings;
        int answer;
        bool asked;
        bool kept;
    };
    const Case cases[] = {
        {"warnings on, No", true, vbNo, true, false},
        {"warnings on, Yes", true, vbYes, true, true},
        {"warnings off", false, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dbs->setBlnSchemaDisplayApplicationWarnings(c.warnings);
        // Round 0 tests the update box and round 1 the delete box. Each round opens its own
        // dialog, so the dirty flag seen at the end comes from that one box.
        for (int which = 0; which < 2; ++which) {
            OpenNew(orders, customers);
            ui().Clear();
            if (c.asked)
                ui().queuedAnswers.push_back(c.answer);
            QCheckBox* box = which == 0 ? dialog->chkUpdateCascade : dialog->chkDeleteCascade;
            // The click is a user's tick, and the question is answered from the queue before
            // click() returns. On No the box is expected to have gone back to unticked.
            box->click();
            EXPECT_EQ(ui().messageBoxes.size(), c.asked ? 1u : 0u);
            if (c.asked) {
                EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("This action is not recommended!") + CRLF + CRLF +
                                                           QStringLiteral("Are you sure?"));
                EXPECT_EQ(ui().messageBoxes[0].title, which == 0 ? QStringLiteral("Enable Cascade Updates?")
                                                                 : QStringLiteral("Enable Cascade Deletes?"));
            }
            EXPECT_EQ(box->isChecked(), c.kept);
            EXPECT_EQ(which == 0 ? dialog->Properties().blnUpdateCascade : dialog->Properties().blnDeleteCascade, c.kept);
            // Holds after No as well: the box is clear again, yet the dialog counts as changed.
            EXPECT_TRUE(dialog->blnDirty());
            // Unticking never asks.
            ui().Clear();
            // After the No case the box is already clear and this changes nothing. The real
            // unticking happens in the other two cases.
            box->setChecked(false);
            EXPECT_TRUE(ui().messageBoxes.empty());
        }
    }
}

TEST_F(ForeignKeyDialogTest, AnExistingChildColumnOfAnotherTypeIsRefusedWithTheReadersLine)
{
    OpenNew(orders, customers);
    // Pick Orders.Code (VarChar) for the Integer parent column.
    dialogs.picker.answer = 3;
    dialog->lvwColumns->setCurrentItem(dialog->lvwColumns->topLevelItem(0));
    dialog->SelectForeignKeyColumn();
    // The scripted picker does not filter by type, which is how a VarChar column can end up beside
    // an Integer one here.
    ASSERT_EQ(Rows(), QStringLiteral("Code>CustomerID"));
    ui().Clear();
    dialog->btnOK->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(LastPrompt(), QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                QStringLiteral(" - The Child Table's data type 'VarChar' does not match the Parent "
                                               "data type: Integer") +
                                CRLF);
    // A child column the table lacks is allowed: the opener creates it.
    Choose(dialog->cmbChildTable, QStringLiteral("Loose"));
    // Loose has no column named Code, so there is no child type to compare and the same pair that
    // was just refused now passes.
    dialog->btnOK->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 1);
}

// ---- through the openers --------------------------------------------------------------------

TEST_F(ForeignKeyDialogTest, TheOpenersKeepAnOKedKeyAndDropACancelledOne)
{
    CKeyDialogs keyDialogs;
    // Routes the document's request for a key dialog to the real implementation, so that
    // AddForeignKey opens an actual modal form.
    InstallKeyDialogs(&keyDialogs);
    const int32_t count = dbs->lngForeignKeyCount();
    const QByteArray before = ObjectBytes();
    // AddForeignKey blocks in the modal loop of its dialog, so the clicks have to be queued before
    // the call. The inner timer puts them off by a further pass of the event loop, which gives the
    // form time to become the active modal widget.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* form = dynamic_cast<frmAddEditForeignKey*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            form->chkDeleteCascade->setChecked(true);
            // Queued after the tick, which asks nothing with warnings off, so this Yes answers the
            // Cancel question.
            ui().queuedAnswers.push_back(vbYes);
            form->btnCancel->click();
        });
    });
    EXPECT_FALSE(dbs->AddForeignKey(orders->lngTableID(), customers->lngTableID(), false));
    EXPECT_EQ(dbs->lngForeignKeyCount(), count);
    // The document holds a new key while the dialog is open. Besides the count, the saved form
    // must be what it was, or cancelling has left something behind.
    EXPECT_EQ(ObjectBytes(), before);

    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* form = dynamic_cast<frmAddEditForeignKey*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            form->chkDeleteCascade->setChecked(true);
            form->btnOK->click();
        });
    });
    EXPECT_TRUE(dbs->AddForeignKey(orders->lngTableID(), customers->lngTableID(), false));
    // An assertion rather than an expectation, because the next line uses count + 1 as an index.
    // Keys are numbered from 1 and a new one stands last.
    ASSERT_EQ(dbs->lngForeignKeyCount(), count + 1);
    CForeignKey* added = dbs->clsForeignKey(count + 1);
    EXPECT_EQ(Pairs(added), QStringLiteral("CustomerID>CustomerID"));
    EXPECT_TRUE(added->udtForeignKeyProperties().blnDeleteCascade);
    // The ordinal is 1, so the key cancelled earlier was not counted as a reference between the
    // two tables.
    EXPECT_EQ(added->strForeignKeyName(), Built(QStringLiteral("Orders_Customers"), 1));
}

} // namespace
