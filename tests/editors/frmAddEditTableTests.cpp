// The table dialog driven headless on a real document: lifecycle, the name
// boxes, quick entry in place, the in-place edit's Escape, keys, foreign-key
// order on an interleaved fixture, and Cancel restoring the document through
// the real EditTable.

#include "CIndex.h"
#include "CKeyDialogs.h"
#include "CRowListPart.h"
#include "CTableColumnsTab.h"
#include "CTableDialogs.h"
#include "frmAddEditColumn.h"
#include "frmAddEditTable.h"
#include "frmKeyColumnResolution.h"
#include "model/CheckConstraintTestFixture.h"
#include "modXMLUtilities.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <functional>

namespace {

using textconstants::CRLF;

// Customers (CustomerID key, Code, Notes), Orders (OrderID key, CustomerID,
// Code) and Invoices (InvoiceID key, OrderID). Foreign keys in creation
// order: Orders -> Customers, Invoices -> Orders, Orders -> Invoices, so
// the two keys of Orders stand apart with another table's key between them.
class TableDialogTest : public CheckConstraintTest {
protected:
    // The base fixture has to run first, since it supplies the document, Customers and Orders that
    // the keys are built on. The three SilentKey calls fix the creation order that the move tests
    // count on. Application warnings are switched off so that a test meets such a question only if
    // it turns them on itself, and the recorder is cleared last so that message counts start from
    // zero.
    void SetUp() override
    {
        CheckConstraintTest::SetUp();
        invoices = AddTable(QStringLiteral("Invoices"));
        Append(invoices, Column(QStringLiteral("InvoiceID"), QStringLiteral("Integer"), true));
        Append(invoices, Column(QStringLiteral("OrderID"), QStringLiteral("Integer")));
        first = SilentKey(orders, customers);
        between = SilentKey(invoices, orders);
        second = SilentKey(orders, invoices);
        dbs->setBlnSchemaDisplayApplicationWarnings(false);
        ui().Clear();
    }
    // The dialog goes before the base fixture does, because it was handed a plain pointer to the
    // document in Open. Uninstalling the table dialogs also covers the tests that install a local
    // CTableDialogs and return without putting the shared fake back; that local object is already
    // gone by the time this runs.
    void TearDown() override
    {
        dialog.reset();
        InstallTableDialogs(nullptr);
        CheckConstraintTest::TearDown();
    }

    // Hands the dialog its table before showing it, because the first activation is what loads the
    // controls; Settle then lets that load finish, so callers may read the boxes at once. Calling
    // it again in a test replaces the previous dialog, and with it every widget pointer taken from
    // that one. The callers here all leave add false: the add path is driven through the
    // document's AddTable instead.
    frmAddEditTable& Open(CTable* table, bool add = false)
    {
        dialog = std::make_unique<frmAddEditTable>();
        dialog->SetFormValues(add, dbs.get(), table->lngTableID());
        dialog->show();
        Settle();
        return *dialog;
    }
    // Looks a control up by its object name within the open dialog. The name has to match the
    // form's and Widget has to be the control's class or a base of it (QWidget serves for the tab
    // pages); otherwise the result is null, and the callers use it without a check.
    template <typename Widget>
    Widget* Control(const char* name) const
    {
        return dialog->findChild<Widget*>(QString::fromLatin1(name));
    }
    QTreeWidget* Columns() const { return Control<QTreeWidget>("lvwColumns"); }
    CTableColumnsTab& ColumnsPart() const { return *dialog->findChild<CTableColumnsTab*>(); }
    // Gives the text of the first list column from top to bottom. That text is the name with its
    // size, so a VarChar column Code of length 10 reads "Code(10)"; tests that compare bare names
    // have to ask the table or use startsWith.
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < Columns()->topLevelItemCount(); ++i)
            rows.append(Columns()->topLevelItem(i)->text(0));
        return rows;
    }
    // Positions count from 1, as the table's clsColumn does, while the tree counts from 0:
    // SelectRow(2) picks item 1, which is Code in Customers. Current and selected are separate
    // states in Qt, and whether setCurrentItem also selects depends on the selection mode, so the
    // selection is cleared first and set explicitly last.
    void SelectRow(int position)
    {
        QTreeWidgetItem* item = Columns()->topLevelItem(position - 1);
        Columns()->clearSelection();
        Columns()->setCurrentItem(item);
        item->setSelected(true);
    }
    // A click on the name of a row, as a person makes it: on the selected
    // row it arms the in-place edit.
    void ClickName(int position)
    {
        // 40 pixels in from the column's left edge lands on the text. Nearer the edge stands the
        // key check box, which the check box test hits at 10 pixels, so a smaller offset would
        // toggle the key instead of arming the edit.
        const QPoint point(Columns()->columnViewportPosition(0) + 40,
                           Columns()->visualItemRect(Columns()->topLevelItem(position - 1)).center().y());
        QTest::mouseClick(Columns()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }
    // Starts the name edit through the columns part, which takes no row, so callers select one
    // first. Qt parents an item view's editor to the viewport, which is why the line edit is
    // looked for there. Null means that no editor opened, and callers assert on it.
    QLineEdit* OpenEditor()
    {
        Columns()->setFocus();
        ColumnsPart().StartLabelEdit();
        Settle();
        return Columns()->viewport()->findChild<QLineEdit*>();
    }
    // Writes all schema objects into a fresh XML document and returns the bytes. Comparing two
    // such results is how the tests prove that a refused or cancelled action left nothing behind,
    // beyond the few fields they could name. The check inside is an EXPECT because a gtest ASSERT
    // cannot be used in a function that returns a value.
    QByteArray ObjectBytes() const
    {
        XMLDocument xml;
        CDatabaseSchema::InitializeXMLDocumentForSchema(xml);
        EXPECT_TRUE(dbs->SaveDatabaseSchemaObjects(xml.doc().document_element(), QString()));
        return xml.ToBytes();
    }
    // Walks the keys of the whole document, whichever table they belong to. Set beside ListedIDs
    // it shows the difference the move tests are about: the document may hold {a, b, c} while the
    // list of Orders shows {a, c}.
    std::vector<int32_t> ForeignKeyOrder() const
    {
        std::vector<int32_t> ids;
        for (int32_t i = 1; i <= dbs->lngForeignKeyCount(); ++i)
            ids.push_back(dbs->clsForeignKey(i)->lngForeignKeyID());
        return ids;
    }
    // Reads the ID each row carries under Qt::UserRole, from top to bottom, so the tests compare
    // objects and not their display names. It works for any of the dialog's QListWidget lists
    // whose rows carry an ID there.
    std::vector<int32_t> ListedIDs(const char* list) const
    {
        std::vector<int32_t> ids;
        QListWidget* widget = Control<QListWidget>(list);
        for (int i = 0; i < widget->count(); ++i)
            ids.push_back(widget->item(i)->data(Qt::UserRole).toInt());
        return ids;
    }

    // This pointer and the three keys below are only looked at here, never deleted. A test that
    // deletes a key, or runs a change inside a document snapshot, should take the IDs beforehand
    // and look the objects up again.
    CTable* invoices = nullptr;
    CForeignKey* first = nullptr;
    CForeignKey* between = nullptr;
    CForeignKey* second = nullptr;
    // Empty until Open is called. The tests that go through EditTable or AddTable leave it empty,
    // because there the form is created by the opener and has to be found as the active modal
    // widget.
    std::unique_ptr<frmAddEditTable> dialog;
};

// ---- lifecycle -------------------------------------------------------------------

TEST_F(TableDialogTest, FirstActivationLoadsEveryTabCleanWithTheFocusInTheRoot)
{
    Open(customers);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Table Customers"));
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("CustomerID"), QStringLiteral("Code(10)"), QStringLiteral("Notes")}));
    // The tick in the first column is the primary key mark, and CustomerID is the key of
    // Customers.
    EXPECT_EQ(Columns()->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(Control<QLineEdit>("txtTableRootName")->text(), QStringLiteral("Customers"));
    // Filling the boxes must not count as an edit. If the load left the dirty mark set, Cancel on
    // an untouched table would ask for confirmation.
    EXPECT_FALSE(dialog->blnDirty());
    EXPECT_TRUE(dialog->blnControlsLoaded());
    // Only the shown page is enabled; switching tabs moves it.
    auto* tabs = Control<QTabWidget>("tabEditMode");
    EXPECT_TRUE(Control<QWidget>("fraTableEdit_0")->isEnabled());
    EXPECT_FALSE(Control<QWidget>("fraTableEdit_3")->isEnabled());
    // Page 3 holds the indexes. The frames are numbered like the tab pages, so the index set here
    // is also the suffix of the frame that becomes enabled.
    tabs->setCurrentIndex(3);
    EXPECT_FALSE(Control<QWidget>("fraTableEdit_0")->isEnabled());
    EXPECT_TRUE(Control<QWidget>("fraTableEdit_3")->isEnabled());
    // The column and index editors exist here (the shared fakes); without
    // them their buttons are greyed.
    // (A button is enabled only while its page is shown.)
    EXPECT_TRUE(Control<QPushButton>("btnAddIndex")->isEnabled());
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(Control<QPushButton>("btnEditColumn")->isEnabled());
    // Taking the editors away is followed by a new Open, so the buttons read next belong to a
    // dialog that has been loaded without them. Delete stays enabled because removing a column
    // needs no editor.
    InstallTableDialogs(nullptr);
    Open(customers);
    EXPECT_FALSE(Control<QPushButton>("btnEditColumn")->isEnabled());
    EXPECT_TRUE(Control<QPushButton>("btnDeleteColumn")->isEnabled());
    // The index page is brought to the front before the button is read. On a hidden page the
    // button would be disabled in any case, and the check would say nothing about the missing
    // editor.
    Control<QTabWidget>("tabEditMode")->setCurrentIndex(3);
    EXPECT_FALSE(Control<QPushButton>("btnAddIndex")->isEnabled());
}

// Each tab's controls stand in their own form; Tab still walks the whole
// dialog in the design's order.
TEST_F(TableDialogTest, TabWalksEveryTabsControlsInTheDesignsOrder)
{
    const QStringList design = QStringLiteral(
        "tabEditMode txtPrefix txtTableRootName txtSuffix chkUseNamingConvention txtPrimaryKeyReferencesPrefix "
        "chkUsePrimaryKeyReferences btnMoveColumnToTop btnMoveColumnUp btnInsertColumn btnMoveColumnDown "
        "btnMoveColumnToBottom lvwColumns btnAddColumn btnEditColumn btnDeleteColumn txtDescription chkDisplay "
        "txtTableFilegroup txtTextImageFilegroup txtOwner optPrimaryKeyType_0 optPrimaryKeyType_1 txtFillFactor "
        "optConstraintType_1 optConstraintType_2 optConstraintType_3 btnMoveConstraintToTop btnMoveConstraintUp "
        "btnInsertConstraint btnMoveConstraintDown btnMoveConstraintToBottom lstForeignKeys lstUniqueConstraints "
        "lstCheckConstraints btnAddConstraint btnEditConstraint btnDeleteConstraint lvwIndexes btnAddIndex "
        "btnEditIndex btnDeleteIndex btnOK btnCancel").split(QLatin1Char(' '));
    Open(customers);
    QStringList walked;
    QWidget* start = Control<QWidget>("tabEditMode");
    QWidget* widget = start;
    // The focus chain is a ring, so following it from the tab widget leads back there and ends the
    // loop. It also passes through inner widgets such as viewports and labels; the name filter
    // drops those, and the second condition keeps the first occurrence of a name. Joining both
    // lists into one string lets a failure show the two orders side by side.
    do {
        if (design.contains(widget->objectName()) && !walked.contains(widget->objectName()))
            walked.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != start);
    EXPECT_EQ(walked.join(QLatin1Char(' ')), design.join(QLatin1Char(' ')));
}

// Runs Cancel in three states on the same table. Without a change it closes and no box may appear;
// with one it asks, stays open on No and closes on Yes. The typed name remains in the table either
// way.
TEST_F(TableDialogTest, CancelAsksOnlyAfterAChangeAndNoKeepsEverything)
{
    struct Case {
        const char* what;
        bool change;
        int answer;
        bool closed;
    };
    const Case cases[] = {
        {"unchanged", false, 0, true},
        {"changed, No", true, vbNo, false},
        {"changed, Yes", true, vbYes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(customers);
        ui().Clear();
        if (c.change) {
            Control<QLineEdit>("txtTableRootName")->setText(QStringLiteral("Clients"));
            // Setting the text alone changes just the box and the caption. This call is what
            // writes the root name to the table, so without it there would be no change for Cancel
            // to ask about.
            dialog->UpdateTableRootName();
            ASSERT_EQ(customers->udtTableProperties().strRootName, QStringLiteral("Clients"));
            EXPECT_TRUE(dialog->blnDirty());
            // An answer is queued just for the cases that expect a question. For the unchanged
            // case the recorder is required to stay empty further down.
            ui().queuedAnswers.push_back(c.answer);
        }
        dialog->btnCancel_Click();
        EXPECT_EQ(!dialog->isVisible(), c.closed);
        // The result is 2 even where No keeps the dialog open; 1 appears after a successful OK. An
        // opener that tests for 1 therefore treats each of these cases as not accepted.
        EXPECT_EQ(dialog->GetResult(), 2);
        if (c.change) {
            ASSERT_EQ(ui().messageBoxes.size(), 1u);
            EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Edit Table Clients?"));
            EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Cancel?"));
            // The dialog changes the live table; only the opener undoes it.
            EXPECT_EQ(customers->udtTableProperties().strRootName, QStringLiteral("Clients"));
        } else {
            EXPECT_TRUE(ui().messageBoxes.empty());
        }
        dialog.reset();
        if (c.change) {
            // No opener stands around this dialog to roll the change back, so the name is put back
            // by hand. The next round then starts from Customers again, which the caption and the
            // root name checks depend on.
            udtTableProperties record = customers->udtTableProperties();
            record.strRootName = QStringLiteral("Customers");
            customers->setUdtTableProperties(record);
        }
    }
}

// ---- name ------------------------------------------------------------------------

TEST_F(TableDialogTest, TheCaptionFollowsTheRootAndOwnerButTheTableOnlyTheWrite)
{
    Open(customers);
    QLineEdit* root = Control<QLineEdit>("txtTableRootName");
    root->selectAll();
    // Typed key by key over the selected text, so the caption has to follow the box itself, while
    // the table's record still reads "Customers" afterwards.
    QTest::keyClicks(root, QStringLiteral("Order"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Table Order"));
    EXPECT_EQ(customers->udtTableProperties().strRootName, QStringLiteral("Customers"));
    // The caption trims the owner: "  sales " with the root Order becomes "sales.Order". The box
    // is then set to "dbo" before the caption is saved, so the prefix check compares against a
    // caption taken after the owner's last change.
    Control<QLineEdit>("txtOwner")->setText(QStringLiteral("  sales "));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Table sales.Order"));
    Control<QLineEdit>("txtOwner")->setText(QStringLiteral("dbo"));
    // A prefix typed does not move the caption.
    const QString caption = dialog->windowTitle();
    Control<QLineEdit>("txtPrefix")->setText(QStringLiteral("tbl"));
    EXPECT_EQ(dialog->windowTitle(), caption);
    Control<QLineEdit>("txtPrefix")->setText(QString());
    // Writing trims and renames; no write when nothing changed.
    root->setText(QStringLiteral(" Order "));
    dialog->UpdateTableRootName();
    EXPECT_EQ(root->text(), QStringLiteral("Order"));
    EXPECT_EQ(customers->udtTableProperties().strRootName, QStringLiteral("Order"));
    // Clearing the mark between two identical writes makes the second one visible: the box and the
    // record both read "Order" now, so the call has nothing to store and must leave the dialog
    // unmarked.
    dialog->setBlnDirty(false);
    dialog->UpdateTableRootName();
    EXPECT_FALSE(dialog->blnDirty());
    // A case-only change is a change.
    root->setText(QStringLiteral("order"));
    dialog->UpdateTableRootName();
    EXPECT_EQ(customers->udtTableProperties().strRootName, QStringLiteral("order"));
    EXPECT_TRUE(dialog->blnDirty());
}

// The references switch writes the root still being typed with it, then
// shows the prefix the document worked out and the stored root; the caption
// and the dirty mark follow, and switching it off empties the prefix again.
TEST_F(TableDialogTest, TheReferencesSwitchWritesThePendingRootAndShowsThePrefix)
{
    // Lines gets the two-column key OrderID and LineNo, and OrderID is also its reference to
    // Orders. That overlap is what gives the switch a prefix to work out, so the columns must
    // exist before the key is made.
    CTable* lines = AddTable(QStringLiteral("Lines"));
    Append(lines, Column(QStringLiteral("OrderID"), QStringLiteral("Integer"), true));
    Append(lines, Column(QStringLiteral("LineNo"), QStringLiteral("Integer"), true));
    SilentKey(lines, orders);
    Open(lines);
    QCheckBox* references = Control<QCheckBox>("chkUsePrimaryKeyReferences");
    QLineEdit* prefix = Control<QLineEdit>("txtPrimaryKeyReferencesPrefix");
    QLineEdit* root = Control<QLineEdit>("txtTableRootName");
    ASSERT_FALSE(references->isChecked());
    EXPECT_EQ(prefix->text(), QString());
    // The blanks show that the pending text goes through the normal write: " Item " is stored as
    // "Item" and shown trimmed. With the prefix "Orders" the caption becomes "OrdersItem", and
    // after the second click "Item" again. The dirty mark is cleared after the text is set, so
    // that what is seen later comes from the click.
    root->setText(QStringLiteral(" Item "));
    dialog->setBlnDirty(false);

    references->click();
    EXPECT_TRUE(lines->udtTableProperties().blnUsePrimaryKeyReferencesPrefix);
    EXPECT_EQ(lines->udtTableProperties().strRootName, QStringLiteral("Item"));
    EXPECT_EQ(prefix->text(), QStringLiteral("Orders"));
    EXPECT_EQ(root->text(), QStringLiteral("Item"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Table OrdersItem"));
    EXPECT_TRUE(dialog->blnDirty());

    references->click();
    EXPECT_FALSE(lines->udtTableProperties().blnUsePrimaryKeyReferencesPrefix);
    EXPECT_EQ(prefix->text(), QString());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Table Item"));
}

// Types mixed characters into five boxes and checks which ones stay, then the range rule of the
// fill factor. The boxes sit on different pages, so each round brings the right page to the front
// first.
TEST_F(TableDialogTest, TheNameBoxesFilterTypedCharacters)
{
    Open(customers);
    struct Case {
        const char* box;
        QString typed;
        QString kept;
    };
    // The filters differ by box. Prefix and suffix drop digits, so "t1b-l" leaves "tbl" and "_%s9"
    // leaves "_%s". Root name and owner keep digits but drop the blank, the dot and the hyphen, so
    // "Or der.9" leaves "Order9". The fill factor keeps digits alone: "8x0" leaves "80".
    const Case cases[] = {
        {"txtPrefix", QStringLiteral("t1b-l"), QStringLiteral("tbl")},
        {"txtSuffix", QStringLiteral("_%s9"), QStringLiteral("_%s")},
        {"txtTableRootName", QStringLiteral("Or der.9"), QStringLiteral("Order9")},
        {"txtOwner", QStringLiteral("db-o1"), QStringLiteral("dbo1")},
        {"txtFillFactor", QStringLiteral("8x0"), QStringLiteral("80")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit* box = Control<QLineEdit>(c.box);
        // Only the page shown takes input.
        Control<QTabWidget>("tabEditMode")->setCurrentWidget(box->parentWidget()->parentWidget());
        // Qt ignores typing into a read-only line edit, and the filter would then seem to have
        // swallowed everything.
        box->setReadOnly(false);
        box->clear();
        box->selectAll();   // the fill factor shows "0" again
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text(), c.kept);
    }
    // The fill factor is held within 0 to 100 as it is typed.
    QLineEdit* fill = Control<QLineEdit>("txtFillFactor");
    // 150 is cut to 100 and stored in the table's primary key record without a separate write
    // call. An emptied box falls back to "0", so the field never shows blank.
    fill->setText(QStringLiteral("150"));
    EXPECT_EQ(fill->text(), QStringLiteral("100"));
    EXPECT_EQ(customers->udtTableProperties().udtPrimaryKey.lngFillFactor, 100);
    fill->setText(QString());
    EXPECT_EQ(fill->text(), QStringLiteral("0"));
}

// Each case changes one control and expects the matching field of the table's record to hold the
// new value straight away, with no commit call such as UpdateTableRootName. The lambdas read the
// dialog when they run, so the case list can be built before any change is made.
TEST_F(TableDialogTest, TheAdvancedBoxesWriteTheTableRecordAtOnce)
{
    Open(customers);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool(const udtTableProperties&)> stored;
    };
    const Case cases[] = {
        {"description", [this] { Control<QPlainTextEdit>("txtDescription")->setPlainText(QStringLiteral("Who buys")); },
         [](const udtTableProperties& r) { return r.strDescription == QStringLiteral("Who buys"); }},
        {"display", [this] { Control<QCheckBox>("chkDisplay")->setChecked(false); },
         [](const udtTableProperties& r) { return !r.blnDisplay; }},
        {"filegroup", [this] { Control<QLineEdit>("txtTableFilegroup")->setText(QStringLiteral("Data1")); },
         [](const udtTableProperties& r) { return r.strCreateOn == QStringLiteral("Data1"); }},
        {"text and image filegroup",
         [this] { Control<QLineEdit>("txtTextImageFilegroup")->setText(QStringLiteral("Blobs")); },
         [](const udtTableProperties& r) { return r.strCreateTextImageOn == QStringLiteral("Blobs"); }},
    };
    // The cases build on one another, as nothing is put back between them. That lets the checks
    // after the loop show that a later write kept the description stored by the first one. The
    // dirty mark is cleared in each round so that each control has to set it again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->setBlnDirty(false);
        c.change();
        EXPECT_TRUE(c.stored(customers->udtTableProperties()));
        EXPECT_TRUE(dialog->blnDirty());
    }
    // The other fields of the record stay as they were.
    const udtTableProperties record = customers->udtTableProperties();
    EXPECT_EQ(record.strRootName, QStringLiteral("Customers"));
    EXPECT_EQ(record.strDescription, QStringLiteral("Who buys"));
}

// ---- columns ---------------------------------------------------------------------

TEST_F(TableDialogTest, QuickEntryInPlaceStoresTheTypedColumn)
{
    Open(customers);
    SelectRow(2);
    QLineEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(ColumnsPart().blnLabelEdit());
    // The typed text carries name, type and size together: the prefix "str" selects VarChar, the
    // 20 in parentheses becomes the length, and the name keeps its prefix. The list shows it back
    // as "strCode(20)".
    editor->setText(QStringLiteral("strCode(20)"));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    EXPECT_FALSE(ColumnsPart().blnLabelEdit());
    const udtColumnProperties code = customers->clsColumn(2)->udtColumnProperties();
    EXPECT_EQ(code.strColumnName, QStringLiteral("strCode"));
    EXPECT_EQ(code.strDataType, QStringLiteral("VarChar"));
    EXPECT_EQ(code.lngLength, QStringLiteral("20"));
    EXPECT_EQ(Rows()[1], QStringLiteral("strCode(20)"));
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_TRUE(dialog->isVisible());
    // A name another column holds is refused with its box.
    SelectRow(2);
    editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    // Lower case on purpose: the table holds "Notes", so the refusal also shows that names are
    // compared without regard to case. Column 2 must still be strCode afterwards.
    editor->setText(QStringLiteral("notes"));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_EQ(ui().messageBoxes.back().prompt, QStringLiteral("Column name already exists in the Table."));
    EXPECT_EQ(customers->clsColumn(2)->strColumnName(), QStringLiteral("strCode"));
}

// Quick entry carries the column's default along: one holding comment marks
// only inside a literal or a bracketed name is kept as it is, and the
// column's line in the script keeps its comma.
TEST_F(TableDialogTest, QuickEntryKeepsADefaultWhoseCommentMarksAreQuoted)
{
    const QString defaults[] = {QStringLiteral("('a--b')"), QStringLiteral("([x /* y])"),
                                QStringLiteral("(N'--')")};
    for (const QString& value : defaults) {
        SCOPED_TRACE(value.toStdString());
        // The record is read, changed and set back whole, so the column's other properties stay.
        // The assertion after it makes sure the setter kept the default exactly; otherwise a later
        // mismatch could be blamed on quick entry.
        udtColumnProperties record = customers->clsColumn(2)->udtColumnProperties();
        record.strDefault = value;
        customers->clsColumn(2)->setUdtColumnProperties(record);
        ASSERT_EQ(customers->clsColumn(2)->udtColumnProperties().strDefault, value);
        Open(customers);
        SelectRow(2);
        QLineEdit* editor = OpenEditor();
        ASSERT_NE(editor, nullptr);
        // The first round renames Code, while the two later ones enter the same name and size on a
        // column already called strCode. A column may therefore be given its own name without the
        // duplicate refusal.
        editor->setText(QStringLiteral("strCode(20)"));
        QTest::keyClick(editor, Qt::Key_Return);
        Settle();
        EXPECT_TRUE(ui().messageBoxes.empty());
        EXPECT_EQ(customers->clsColumn(2)->strColumnName(), QStringLiteral("strCode"));
        EXPECT_EQ(customers->clsColumn(2)->udtColumnProperties().strDefault, value);
        int32_t nameWidth = 0;
        int32_t typeWidth = 0;
        // The script's fourth line is the one of column 2. For the default ('a--b') it has to end
        // in DEFAULT(('a--b')), with the comma, because Notes follows. A default mistaken for one
        // with an open comment would disturb exactly this ending.
        const QStringList lines = customers->GenerateSQL(nameWidth, typeWidth).split(CRLF);
        ASSERT_GT(lines.size(), 3);
        EXPECT_TRUE(lines[3].endsWith(QStringLiteral("DEFAULT(") + value + QStringLiteral("),")))
            << lines[3].toStdString();
        ui().Clear();
    }
}

TEST_F(TableDialogTest, TheDataTypeCellOpensNoEditor)
{
    // As a person does it: a click on the selected row's Data Type cell,
    // a pause, then typing; nothing opens and the type stays. A click on its
    // name still opens the name's editor.
    Open(customers);
    dialog->activateWindow();
    // Focus and the view's own edit triggers depend on an active window, so the test stops here if
    // activation fails and does not report a missing editor for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    SelectRow(2);
    Columns()->setFocus();
    QWidget* viewport = Columns()->viewport();
    const int y = Columns()->visualItemRect(Columns()->topLevelItem(1)).center().y();
    const QPoint typeCell(Columns()->columnViewportPosition(1) + 10, y);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, typeCell);
    // Qt delays an edit started by clicking a selected item for the double-click interval, to see
    // whether a second click follows. The wait has to outlast that interval, or an editor still on
    // its way would be taken for none.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    Settle();
    EXPECT_EQ(viewport->findChild<QLineEdit*>(), nullptr);
    // Asks the view directly for row 1, column 1, so the rule is shown to hold for the cell itself
    // and not just for the mouse click.
    Columns()->edit(Columns()->model()->index(1, 1));
    Settle();
    EXPECT_EQ(viewport->findChild<QLineEdit*>(), nullptr);
    QTest::keyClicks(Columns(), QStringLiteral("BigInt"));
    QTest::keyClick(Columns(), Qt::Key_Return);
    Settle();
    // Closes whatever editor might have opened during the typing, so that the checks below read
    // the stored type and the later click on the name starts from a list with no edit under way.
    if (QLineEdit* opened = viewport->findChild<QLineEdit*>())
        QTest::keyClick(opened, Qt::Key_Escape);
    Settle();
    EXPECT_EQ(customers->clsColumn(2)->strDataType(), QStringLiteral("VarChar"));
    EXPECT_EQ(Columns()->topLevelItem(1)->text(1), QStringLiteral("VarChar"));
    EXPECT_EQ(customers->clsColumn(2)->strColumnName(), QStringLiteral("Code"));
    // The same row and the same kind of click as before, now on the name. It proves that the
    // silence in the type cell comes from that cell and not from a list that opens no editor at
    // all.
    const QPoint nameCell(Columns()->columnViewportPosition(0) + 40, y);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, nameCell);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    Settle();
    QLineEdit* name = viewport->findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Code(10)"));
    QTest::keyClick(name, Qt::Key_Escape);
    Settle();
}

// A name edit opened by a click on the selected row is an in-place edit as
// one opened by Enter is: Delete and Space go to its text (not to the list's
// delete and key toggle), and Enter stores it.
TEST_F(TableDialogTest, ANameEditOpenedByAClickTakesTheListsKeys)
{
    Open(customers);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    SelectRow(2);
    Columns()->setFocus();
    ClickName(2);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    Settle();
    QLineEdit* editor = Columns()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(ColumnsPart().blnLabelEdit());
    ui().Clear();
    editor->setText(QStringLiteral("strCode(20)X"));
    // "strCode(20)" is 11 characters long, so the cursor stands just before the X. Delete then
    // takes the X and Space adds a blank at the end, giving "strCode(20) ". Had the list received
    // these keys, a column would be gone or the key mark toggled, which the column count and
    // blnPrimaryKey check. The trailing blank does no harm when Enter stores the text.
    editor->setCursorPosition(11);
    QTest::keyClick(editor, Qt::Key_Delete);
    ASSERT_EQ(customers->lngColumnCount(), 3);
    QTest::keyClick(editor, Qt::Key_Space);
    EXPECT_EQ(editor->text(), QStringLiteral("strCode(20) "));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(ui().messageBoxes.empty());
    ASSERT_EQ(customers->lngColumnCount(), 3);
    EXPECT_EQ(customers->clsColumn(2)->strColumnName(), QStringLiteral("strCode"));
    EXPECT_EQ(customers->clsColumn(2)->udtColumnProperties().lngLength, QStringLiteral("20"));
    EXPECT_FALSE(customers->clsColumn(2)->blnPrimaryKey());
    EXPECT_FALSE(ColumnsPart().blnLabelEdit());
    EXPECT_TRUE(dialog->isVisible());
}

// Runs a series of unusable texts through the first name edit of a new row. Each must show one box
// and leave the table, the list, the saved bytes and the dirty mark as they were before Ctrl+A.
TEST_F(TableDialogTest, ARefusedFirstEditOfANewRowTakesItOutAgain)
{
    // Each refusal with a message on the row Ctrl+A has just made: the row
    // goes, the table is as before and the dialog unchanged.
    struct Case {
        const char* text;
        QString box;       // the start of the one box shown
    };
    // The refusals come from different steps: a name already held, a malformed text such as a size
    // of 0 or a blank inside the name, a size on a type that takes none, a precision of 99 where
    // 38 is the limit, and an identity number of 99999999999, which is more than the 2147483647 a
    // 32-bit integer can hold and is reported as an overflow.
    const Case cases[] = {
        {"notes", QStringLiteral("Column name already exists in the Table.")},
        {"strName(0)", QStringLiteral("Invalid Format.")},
        {"strFirst Name", QStringLiteral("Invalid Format.")},
        {"shtQty(8001)", QStringLiteral(" - The data type SmallInt takes no size.")},
        {"tmp.Ts(8)", QStringLiteral(" - The data type Timestamp takes no size.")},
        {"decPrice(99,2)", QStringLiteral(" - Precision must be from 1 to 38.")},
        {"intID[1,99999999999]", QStringLiteral("frmAddEditTable::ProcessNameIdentityPattern().  Error: Overflow")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Open(customers);
        // Taken for each case after the dialog has opened and before the key, so the comparison
        // covers just the row that comes and goes.
        const QByteArray before = ObjectBytes();
        const QStringList rows = Rows();
        ui().Clear();
        // HandleKey receives the key, the modifiers and the text of the key press. Ctrl+A produces
        // the control character 1, Ctrl+E the character 5 and Escape 1b, which is why the calls in
        // these tests pass such strings.
        EXPECT_TRUE(dialog->HandleKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")));
        Settle();
        // The row is in the table before its name has been accepted: three columns have become
        // four. That is why a refusal has to take it out again instead of merely not adding it.
        ASSERT_EQ(customers->lngColumnCount(), 4);
        QLineEdit* editor = Columns()->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromLatin1(c.text));
        QTest::keyClick(editor, Qt::Key_Return);
        Settle();
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(c.box)) << ui().messageBoxes[0].prompt.toStdString();
        EXPECT_EQ(customers->lngColumnCount(), 3);
        EXPECT_EQ(Rows(), rows);
        EXPECT_EQ(ObjectBytes(), before);
        EXPECT_FALSE(dialog->blnDirty());
        EXPECT_FALSE(ColumnsPart().blnLabelEdit());
        EXPECT_EQ(Columns()->viewport()->findChild<QLineEdit*>(), nullptr);
        // OK then passes: no leftover row to complain about.
        ui().Clear();
        dialog->btnOK_Click();
        EXPECT_TRUE(ui().messageBoxes.empty());
        EXPECT_EQ(dialog->GetResult(), 1);
    }
}

// With no row selected the table puts a new column last: that row is the
// one selected and edited, and a refused first edit takes only it out again.
// Into an empty list it is the first row. No box but the refusal's.
TEST_F(TableDialogTest, InsertingWithNoRowSelectedEditsTheNewRowItself)
{
    Open(customers);
    const QByteArray before = ObjectBytes();
    // Clears the selection but not necessarily the current item, which Qt keeps apart. The new
    // column must go by the selection and land last, at position 4 after the three existing ones.
    Columns()->clearSelection();
    ui().Clear();
    EXPECT_TRUE(dialog->HandleKey(Qt::Key_Insert, Qt::NoModifier, QString()));
    Settle();
    ASSERT_EQ(customers->lngColumnCount(), 4);
    EXPECT_EQ(customers->clsColumn(4)->strColumnName(), QStringLiteral("NewColumn"));
    EXPECT_EQ(SelectedListPosition(Columns()), 4);
    QLineEdit* editor = Columns()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("NewColumn"));
    editor->setText(QStringLiteral("notes"));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Column name already exists in the Table."));
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("CustomerID"), QStringLiteral("Code(10)"), QStringLiteral("Notes")}));
    EXPECT_EQ(ObjectBytes(), before);
    EXPECT_FALSE(dialog->blnDirty());
    // An empty table has no row to insert before or after, so this is the boundary case: the new
    // column becomes row 1, its editor opens, and no message may appear.
    Open(AddTable(QStringLiteral("Payments")));
    ui().Clear();
    EXPECT_TRUE(dialog->HandleKey(Qt::Key_Insert, Qt::NoModifier, QString()));
    Settle();
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("NewColumn")});
    EXPECT_NE(Columns()->viewport()->findChild<QLineEdit*>(), nullptr);
}

// The counterpart of the refused first edit: follows the row count through a blank text, a refused
// second edit, Escape and a refused edit of an old column. It goes from 3 to 4 to 5 and never
// down, because none of these endings takes a row out.
TEST_F(TableDialogTest, ABlankTextEscapeOrARefusedEditOfAnExistingRowKeepTheRows)
{
    Open(customers);
    // A blank text cancels the edit; the new row stays.
    EXPECT_TRUE(dialog->HandleKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")));
    Settle();
    QLineEdit* editor = Columns()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("   "));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(ui().messageBoxes.empty());
    ASSERT_EQ(customers->lngColumnCount(), 4);
    EXPECT_EQ(customers->clsColumn(4)->strColumnName(), QStringLiteral("NewColumn"));
    // Its next edit is an existing row's: a refusal leaves it.
    SelectRow(4);
    editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Code"));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(customers->lngColumnCount(), 4);
    EXPECT_EQ(customers->clsColumn(4)->strColumnName(), QStringLiteral("NewColumn"));
    // Escape on a new row's name leaves the row too.
    ui().Clear();
    EXPECT_TRUE(dialog->HandleKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")));
    Settle();
    editor = Columns()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    Settle();
    // The closed editor goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(customers->lngColumnCount(), 5);
    // A refused edit of an existing column changes nothing.
    const QByteArray before = ObjectBytes();
    SelectRow(2);
    editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("intCode(10)"));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ObjectBytes(), before);
    EXPECT_EQ(Rows()[1], QStringLiteral("Code(10)"));
    EXPECT_TRUE(dialog->blnDirty());
}

// Uses the real column editor, driven by a timer, to switch identity off on a column that another
// table references. A name click just before Ctrl+E arms an in-place edit, which must not bring
// the old state back afterwards.
TEST_F(TableDialogTest, IdentityUntickedOnAReferencedKeyColumnTakes)
{
    // Customers.CustomerID is the key Orders references.
    udtColumnProperties key = customers->clsColumn(1)->udtColumnProperties();
    key.blnIdentity = true;
    key.lngSeed = 1;
    key.lngIncrement = 1;
    customers->clsColumn(1)->setUdtColumnProperties(key);
    CTableDialogs tableDialogs;
    InstallTableDialogs(&tableDialogs);
    QTimer poll;
    int ticks = 0;
    // The editor runs modally, so the test's own code is held up and a timer has to operate it.
    // Nothing is touched until the form is the active modal window and has loaded its controls.
    // After that 60 ticks of 10 ms, about 600 ms, go by before the clicks.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* column = qobject_cast<frmAddEditColumn*>(QApplication::activeModalWidget());
        if (column == nullptr || !column->blnControlsLoaded())
            return;
        // A moment to read it first.
        if (++ticks < 60)
            return;
        poll.stop();
        column->findChild<QCheckBox*>(QStringLiteral("chkIdentity"))->click();
        column->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    poll.start(10);
    Open(customers);
    SelectRow(1);
    Columns()->setFocus();
    // A click on the selected row's name, then Ctrl+E at once.
    ClickName(1);
    EXPECT_TRUE(dialog->HandleKey(Qt::Key_E, Qt::ControlModifier, QStringLiteral("\x05")));
    // Outlasts the double-click interval once more after the editor has closed, so that a name
    // edit armed by the click would have had time to appear before the column is checked.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    Settle();
    EXPECT_FALSE(customers->clsColumn(1)->blnIdentity());
    EXPECT_EQ(Rows()[0], QStringLiteral("CustomerID"));
    // The shared fake goes back in, because tableDialogs is a local object and must not stay
    // installed beyond this test body.
    InstallTableDialogs(&editors);
}

// The same size rule as for a new row, applied to an existing column: the refusal keeps the row
// and the whole document as they were. Here the complete prompt is compared, with its line end, as
// well as the title.
TEST_F(TableDialogTest, QuickEntryRefusesASizeTheServerWouldRefuse)
{
    Open(customers);
    const QByteArray before = ObjectBytes();
    SelectRow(2);
    QLineEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("decPrice(99,2)"));
    ui().Clear();
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral(" - Precision must be from 1 to 38.") + CRLF);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Edit column error"));
    EXPECT_EQ(ObjectBytes(), before);
    EXPECT_EQ(Rows()[1], QStringLiteral("Code(10)"));
}

TEST_F(TableDialogTest, ANameEditArmedBeforeTheColumnEditorLeavesATypeChangeToOneRound)
{
    // Category (intCategoryID key and identity) is the parent of Product
    // through its intCategoryID. As a person does it: a click on the
    // selected key row (which arms the in-place name edit), Ctrl+E at once,
    // BigInt in the column editor, then Add and OK in "Data Type Changed".
    CTable* category = AddTable(QStringLiteral("Category"));
    udtColumnProperties key = Column(QStringLiteral("intCategoryID"), QStringLiteral("Integer"), true);
    key.blnIdentity = true;
    key.lngSeed = 1;
    key.lngIncrement = 1;
    Append(category, key);
    CTable* product = AddTable(QStringLiteral("Product"));
    Append(product, Column(QStringLiteral("intProductID"), QStringLiteral("Integer"), true));
    Append(product, Column(QStringLiteral("intCategoryID"), QStringLiteral("Integer")));
    // Links Product to Category and keeps the key object, because its child column is what the
    // answer in the resolution dialog has to change later.
    CForeignKey* link = SilentKey(product, category);
    CKeyDialogs keyDialogs;
    InstallKeyDialogs(&keyDialogs);
    CTableDialogs tableDialogs;
    InstallTableDialogs(&tableDialogs);
    // Each dialog is answered once it has been the modal window a moment,
    // as a person reads it first.
    int rounds = 0;
    int columnEditors = 0;
    bool staleEditor = false;
    QTimer poll;
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* column = qobject_cast<frmAddEditColumn*>(modal);
        auto* changed = qobject_cast<frmKeyColumnResolution*>(modal);
        // The cast to the common base is valid because one of the two qobject_casts above has
        // already succeeded by then. Resetting the count whenever neither dialog is ready makes
        // the pause start anew for each of them.
        if ((column == nullptr && changed == nullptr) || !static_cast<CDialogForm*>(modal)->blnControlsLoaded()) {
            ticks = 0;
            return;
        }
        // At one tick per 10 ms the column editor waits about 600 ms and the resolution dialog
        // about 100 ms. The longer pause gives a name edit armed by the click time to show itself
        // behind the column editor, which staleEditor would then record.
        if (++ticks < (column != nullptr ? 60 : 10))
            return;
        ticks = 0;
        if (column != nullptr) {
            ++columnEditors;
            // Nothing of the table dialog waits behind the column editor.
            staleEditor = staleEditor || Columns()->viewport()->findChild<QLineEdit*>() != nullptr;
            auto* types = column->findChild<QComboBox*>(QStringLiteral("cboDataTypes"));
            const int entry = types->findText(QStringLiteral("BigInt - lng"));
            types->setCurrentIndex(entry);
            // QComboBox emits activated for a choice made by the user, not for setCurrentIndex, so
            // the signal is sent by hand; without it a handler bound to that signal would not hear
            // of the new type.
            Q_EMIT types->activated(entry);
            column->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
            return;
        }
        ++rounds;
        // The focus passes over the table dialog while the windows change,
        // as it does under a window manager.
        if (QLineEdit* stale = Columns()->viewport()->findChild<QLineEdit*>()) {
            stale->setFocus();
            changed->btnOK->setFocus();
        }
        changed->btnAdd->click();
        changed->btnOK->click();
    });
    poll.start(10);

    Open(category);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    SelectRow(1);
    Columns()->setFocus();
    QWidget* viewport = Columns()->viewport();
    ClickName(1);
    EXPECT_TRUE(dialog->HandleKey(Qt::Key_E, Qt::ControlModifier, QStringLiteral("\x05")));
    // Waits until the column editor has been seen and no modal window is left, but at most 300
    // times 10 ms, about three seconds, so a dialog that never opens ends in a failed check and
    // not in an endless loop.
    for (int wait = 0; wait < 300 && (columnEditors == 0 || QApplication::activeModalWidget() != nullptr); ++wait)
        QTest::qWait(10);
    Settle();
    poll.stop();

    EXPECT_EQ(columnEditors, 1);
    EXPECT_FALSE(staleEditor);
    // One change of type may raise one resolution dialog. A leftover name edit that stored the old
    // row again would cause a second round, and the type or the link below could then differ.
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(category->clsColumn(1)->strDataType(), QStringLiteral("BigInt"));
    EXPECT_FALSE(category->clsColumn(1)->blnIdentity());
    // Add keeps Product's old column and creates a new one beside it. As intCategoryID is taken,
    // the new one becomes intCategoryID_1, gets the BigInt type, and the foreign key is moved over
    // to it without gaining a second column.
    EXPECT_EQ(ColumnNames(product),
              (QStringList{QStringLiteral("intProductID"), QStringLiteral("intCategoryID"),
                           QStringLiteral("intCategoryID_1")}));
    EXPECT_EQ(product->clsColumn(3)->strDataType(), QStringLiteral("BigInt"));
    ASSERT_EQ(link->lngColumnCount(), 1);
    EXPECT_EQ(link->udtForeignKeyColumn(1).strChildTableColumnName, QStringLiteral("intCategoryID_1"));
    EXPECT_EQ(viewport->findChild<QLineEdit*>(), nullptr);
    // Both local dialog sets are replaced by the shared fakes before they go out of scope.
    InstallKeyDialogs(&dialogs);
    InstallTableDialogs(&editors);
}

// Escape has two meanings that depend on the state: with a name edit open it drops the typed text
// and leaves the dialog alone; without one it acts as Cancel. Nothing was changed here, so that
// Cancel closes without a question.
TEST_F(TableDialogTest, EscapeDuringAnInPlaceEditEndsOnlyTheEdit)
{
    Open(customers);
    SelectRow(2);
    QLineEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Other"));
    QTest::keyClick(editor, Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(ColumnsPart().blnLabelEdit());
    EXPECT_EQ(customers->clsColumn(2)->strColumnName(), QStringLiteral("Code"));
    EXPECT_TRUE(ui().messageBoxes.empty());
    // The next Escape is the dialog's Cancel.
    EXPECT_TRUE(dialog->HandleKey(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(TableDialogTest, DoubleClickingAColumnRowOpensTheColumnEditor)
{
    // As a person double-clicks: press, release, double-click, release, on
    // an unselected row and on the selected one.
    for (const bool selectedFirst : {false, true}) {
        // The fake editor records its calls, and the two rounds share it. Emptying the record
        // first lets each round expect exactly one call.
        editors.columnCalls.clear();
        Open(customers);
        if (selectedFirst)
            SelectRow(2);
        else
            Columns()->clearSelection();
        QWidget* viewport = Columns()->viewport();
        const QPoint point = Columns()->visualItemRect(Columns()->topLevelItem(1)).center() + QPoint(40, 0);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, point);
        // Sent as a separate event after a complete press and release. On the selected row that
        // first click is what arms the name edit, so the double-click has to open the column
        // editor and also call off the pending edit.
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, point, viewport->mapToGlobal(point), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &doubleClick);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, point);
        Settle();
        ASSERT_EQ(editors.columnCalls.size(), 1U) << "selected first: " << selectedFirst;
        EXPECT_EQ(editors.columnCalls.front().position, 2);
        EXPECT_FALSE(editors.columnCalls.front().add);
        // No in-place name edit is left open behind the editor.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        EXPECT_EQ(viewport->findChild<QLineEdit*>(), nullptr);
        EXPECT_FALSE(ColumnsPart().blnLabelEdit());
    }
}

// The column editor's OK fills the list once, and the edited row stays
// selected with the same first visible row.
TEST_F(TableDialogTest, AColumnEditFillsTheListOnceAndKeepsTheSelectionAndTheFirstVisibleRow)
{
    // Thirty extra columns after InvoiceID and OrderID make 32 rows, enough for the list to
    // scroll. Position 20 is then Extra18.
    for (int i = 1; i <= 30; ++i)
        Append(invoices, Column(QStringLiteral("Extra%1").arg(i), QStringLiteral("Integer")));
    // Stands in for the column editor: it changes the record it is given and returns 1 for OK,
    // which makes the dialog store the new name and refill its list.
    editors.onColumn = [](udtColumnProperties& record) {
        record.strColumnName = QStringLiteral("Renamed");
        return 1;
    };
    Open(invoices);
    Columns()->scrollToItem(Columns()->topLevelItem(9), QAbstractItemView::PositionAtTop);
    SelectRow(20);
    QTreeWidgetItem* top = Columns()->itemAt(QPoint(2, 2));
    // Checks the starting point after the selection has been made, because selecting a row can
    // scroll the view. If row 9 were not on top here, the same check at the end would prove
    // nothing.
    ASSERT_EQ(Columns()->indexOfTopLevelItem(top), 9);
    int fills = 0;
    const QObject counting;   // the count's connection ends with the test
    // A cleared QTreeWidget resets its model, so each refill shows up as one modelReset. The local
    // context object cuts the connection at the end of the test; otherwise the lambda could still
    // write to fills while the dialog is taken down.
    QObject::connect(Columns()->model(), &QAbstractItemModel::modelReset, &counting, [&fills] { ++fills; });
    dialog->setBlnDirty(false);
    Control<QPushButton>("btnEditColumn")->click();
    Settle();
    ASSERT_EQ(editors.columnCalls.size(), 1U);
    EXPECT_EQ(editors.columnCalls.front().position, 20);
    EXPECT_EQ(invoices->clsColumn(20)->strColumnName(), QStringLiteral("Renamed"));
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(Columns()->topLevelItem(19)->text(0), QStringLiteral("Renamed"));
    EXPECT_EQ(SelectedListPosition(Columns()), 20);
    EXPECT_EQ(Columns()->indexOfTopLevelItem(Columns()->itemAt(QPoint(2, 2))), 9);
    EXPECT_TRUE(dialog->blnDirty());
}

// Covers the two ways to place a new column by key and the direct step into its name edit. The
// focus starts in the root name box to show that Ctrl+A there adds a column and does not select
// the text.
TEST_F(TableDialogTest, AddAndInsertKeysPlaceANewColumnAndOpenItsName)
{
    Open(customers);
    Control<QLineEdit>("txtTableRootName")->setFocus();
    // Ctrl+A from the root box adds at the end and opens the name edit.
    EXPECT_TRUE(dialog->HandleKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")));
    Settle();
    EXPECT_EQ(customers->clsColumn(4)->strColumnName(), QStringLiteral("NewColumn"));
    EXPECT_TRUE(ColumnsPart().blnLabelEdit());
    EXPECT_TRUE(dialog->blnDirty());
    QLineEdit* editor = Columns()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("intAmount"));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    EXPECT_EQ(customers->clsColumn(4)->strColumnName(), QStringLiteral("intAmount"));
    EXPECT_EQ(customers->clsColumn(4)->strDataType(), QStringLiteral("Integer"));
    // Shift+Insert inserts before the selected column.
    SelectRow(2);
    // The new column takes position 2 itself and pushes the selected one down to 3.
    EXPECT_TRUE(dialog->HandleKey(Qt::Key_Insert, Qt::ShiftModifier, QString()));
    Settle();
    EXPECT_EQ(customers->clsColumn(2)->strColumnName(), QStringLiteral("NewColumn"));
}

// Follows one column through two moves and a delete. Notes goes from row 3 to 2 and then to 1, and
// stays current each time; once it is deleted, the row that takes its place, CustomerID, becomes
// current.
TEST_F(TableDialogTest, MovesAndDeleteKeepTheSelectionAsTabled)
{
    Open(customers);
    SelectRow(3);
    Control<QPushButton>("btnMoveColumnUp")->click();
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("CustomerID"), QStringLiteral("Notes"), QStringLiteral("Code(10)")}));
    EXPECT_EQ(Columns()->currentItem()->text(0), QStringLiteral("Notes"));
    Control<QPushButton>("btnMoveColumnToTop")->click();
    EXPECT_EQ(Rows()[0], QStringLiteral("Notes"));
    EXPECT_EQ(Columns()->currentItem()->text(0), QStringLiteral("Notes"));
    // The buttons follow the new position: on the first row there is nothing above to move past,
    // while the way down is open.
    EXPECT_FALSE(Control<QPushButton>("btnMoveColumnUp")->isEnabled());
    EXPECT_TRUE(Control<QPushButton>("btnMoveColumnDown")->isEnabled());
    dialog->setBlnDirty(false);
    SelectRow(1);
    Control<QPushButton>("btnDeleteColumn")->click();
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("CustomerID"), QStringLiteral("Code(10)")}));
    EXPECT_EQ(Columns()->currentItem()->text(0), QStringLiteral("CustomerID"));
}

TEST_F(TableDialogTest, TheFourMoveButtonsMoveTheTableColumnAndItStaysSelected)
{
    Open(customers);
    // Each step starts from the order the one before left.
    struct Case {
        const char* button;
        int selected;
        QStringList order;
        const char* stillSelected;
    };
    // The order runs on from case to case. CustomerID, Code, Notes with row 3 sent to the top
    // gives Notes, CustomerID, Code. Row 1 to the bottom restores the start. Row 1 down gives
    // Code, CustomerID, Notes, and row 3 up ends in Code, Notes, CustomerID. Reordering or
    // removing a case therefore changes what the ones after it should expect.
    const Case cases[] = {
        {"btnMoveColumnToTop", 3, {"Notes", "CustomerID", "Code"}, "Notes"},
        {"btnMoveColumnToBottom", 1, {"CustomerID", "Code", "Notes"}, "Notes"},
        {"btnMoveColumnDown", 1, {"Code", "CustomerID", "Notes"}, "CustomerID"},
        {"btnMoveColumnUp", 3, {"Code", "Notes", "CustomerID"}, "Notes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SelectRow(c.selected);
        dialog->setBlnDirty(false);
        Control<QPushButton>(c.button)->click();
        // The order is read from the table and not from the list, so a move that rearranged just
        // the rows on screen would fail. The selected row is compared by its beginning, because
        // the list shows Code as "Code(10)".
        QStringList stored;
        for (int32_t position = 1; position <= customers->lngColumnCount(); ++position)
            stored.append(customers->clsColumn(position)->strColumnName());
        EXPECT_EQ(stored, c.order);
        EXPECT_EQ(Rows().size(), c.order.size());
        EXPECT_TRUE(Columns()->currentItem()->text(0).startsWith(QString::fromLatin1(c.stillSelected)));
        EXPECT_TRUE(dialog->blnDirty());
    }
}

// Clicks the key box of Notes, a Text column, which the key rules refuse. The click itself ticks
// the item, so the box has to be unticked again by refilling the list from the table.
TEST_F(TableDialogTest, ClickingACheckBoxRunsTheKeyRulesAndTheRefillUndoesARefusedTick)
{
    Open(customers);
    ui().Clear();
    QTreeWidgetItem* notes = Columns()->topLevelItem(2);
    const QRect row = Columns()->visualItemRect(notes);
    QTest::mouseClick(Columns()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.left() + 10, row.center().y()));
    Settle();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Primary Key Error"));
    EXPECT_EQ(Columns()->topLevelItem(2)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(customers->clsColumn(3)->blnPrimaryKey());
    // The list's own signals work after every refill: a click selects and
    // the buttons follow.
    const QRect first = Columns()->visualItemRect(Columns()->topLevelItem(0));
    QTest::mouseClick(Columns()->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    EXPECT_FALSE(Control<QPushButton>("btnMoveColumnUp")->isEnabled());
    const QRect last = Columns()->visualItemRect(Columns()->topLevelItem(2));
    QTest::mouseClick(Columns()->viewport(), Qt::LeftButton, Qt::NoModifier, last.center());
    EXPECT_TRUE(Control<QPushButton>("btnMoveColumnUp")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>("btnMoveColumnDown")->isEnabled());
}

// Shift is remembered by the dialog from the key events it previews, not read from the click. The
// test follows that state from the press through an add at the front to the release and an add at
// the end.
TEST_F(TableDialogTest, HoldingShiftWhileClickingAddPutsTheColumnFirstAndTheReleaseEndsIt)
{
    Open(customers);
    // Keys reach the key preview at the focused control of the active window.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QLineEdit* root = Control<QLineEdit>("txtTableRootName");
    root->setFocus();
    Settle();
    QTest::keyPress(root, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(dialog->intLastShift(), 1);
    // A programmatic click carries no modifier keys, so the place at the front can come only from
    // the stored shift state.
    Control<QPushButton>("btnAddColumn")->click();
    Settle();
    EXPECT_EQ(customers->clsColumn(1)->strColumnName(), QStringLiteral("NewColumn"));
    QLineEdit* editor = Columns()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("intFirst"));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    // Sent to whichever widget has the focus now, because the add and the name edit have moved it
    // away from the root box. The preview must see the release there too, or each later add would
    // still go to the front.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(dialog->intLastShift(), 0);
    Control<QPushButton>("btnAddColumn")->click();
    Settle();
    EXPECT_EQ(customers->clsColumn(customers->lngColumnCount())->strColumnName(), QStringLiteral("NewColumn"));
}

TEST_F(TableDialogTest, ANonClusteredPrimaryKeyIsAskedForAndNoKeepsTheType)
{
    // SetUp turned these warnings off; the question tested here needs them on.
    dbs->setBlnSchemaDisplayApplicationWarnings(true);
    Open(customers);
    // The radio buttons work only while their page is shown, and a click on a disabled button does
    // nothing.
    Control<QTabWidget>("tabEditMode")->setCurrentIndex(1);
    auto* clustered = Control<QRadioButton>("optPrimaryKeyType_0");
    auto* nonClustered = Control<QRadioButton>("optPrimaryKeyType_1");
    ASSERT_TRUE(clustered->isChecked());
    ui().Clear();
    ui().queuedAnswers.push_back(vbNo);
    nonClustered->click();
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Confirm Non-clustered Primary Key"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    // The click has already moved the mark to the other button, so a No must move it back as well
    // as leave the stored type at 0, clustered. The busy flag has to be released on this path too,
    // or the second click would be taken for a change made by the dialog itself.
    EXPECT_TRUE(clustered->isChecked());
    EXPECT_EQ(customers->udtTableProperties().udtPrimaryKey.enuIndexType, 0);
    EXPECT_FALSE(dialog->blnDirty());
    EXPECT_FALSE(dialog->GetFormEvent());
    ui().Clear();
    ui().queuedAnswers.push_back(vbYes);
    nonClustered->click();
    EXPECT_TRUE(nonClustered->isChecked());
    EXPECT_EQ(customers->udtTableProperties().udtPrimaryKey.enuIndexType, 1);
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_FALSE(dialog->GetFormEvent());
}

// The primary key made clustered demotes the table's clustered index, which
// the Indexes tab shows at once.
TEST_F(TableDialogTest, AClusteredPrimaryKeyShowsTheDemotedIndexAtOnce)
{
    // Type 1 is non-clustered. SQL Server allows one clustered index per table, so the primary key
    // has to give up that place before the index below can be made clustered with type 0.
    ASSERT_TRUE(orders->SetPrimaryKeyIndexType(1, false, false));
    auto created = std::make_unique<CIndex>();
    CIndex* index = created.get();
    index->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    dbs->Append(std::move(created));
    ASSERT_TRUE(index->AddIndexSilently(orders->lngTableID()));
    udtIndexProperties properties = index->udtIndexProperties();
    properties.enuIndexType = 0;
    ASSERT_TRUE(index->setUdtIndexProperties(properties));
    const int32_t indexID = index->lngIndexID();
    const int32_t tableID = orders->lngTableID();
    // As the table's opener marks it: its own key is then left to the dialog.
    orders->setBlnBeingEdited(true);
    Open(orders);
    // The row of the index, found by the ID in its hidden column: name and type.
    QTreeWidget* list = Control<QTreeWidget>("lvwIndexes");
    // Returns name and type of the row, parted by a blank, or an empty string if the index is not
    // listed. It searches the list on each call, so it can be used again after a refill has
    // replaced the rows.
    const auto shown = [&] {
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            if (list->topLevelItem(row)->text(2).toInt() == indexID)
                return list->topLevelItem(row)->text(0) + QLatin1Char(' ') + list->topLevelItem(row)->text(1);
        }
        return QString();
    };
    ASSERT_TRUE(shown().endsWith(QStringLiteral(" Clustered")));
    Control<QTabWidget>("tabEditMode")->setCurrentIndex(1);
    ui().queuedAnswers.push_back(vbYes);
    Control<QRadioButton>("optPrimaryKeyType_0")->click();
    // The change ran inside a document snapshot: the index is looked up again.
    int32_t position = 0;
    // The position is filled in by the call, and both the index and the table are reached through
    // it from here on, not through the pointers held from before the click.
    ASSERT_TRUE(dbs->IsValidIndexID(indexID, position));
    EXPECT_EQ(dbs->clsIndex(position)->enuIndexType(), 1);
    EXPECT_EQ(shown(), dbs->clsIndex(position)->strIndexName() + QStringLiteral(" NonClustered"));
    ASSERT_TRUE(dbs->IsValidTableID(tableID, position));
    EXPECT_EQ(dbs->clsTable(position)->enuPrimaryKeyIndexType(), 0);
    EXPECT_TRUE(Control<QRadioButton>("optPrimaryKeyType_0")->isChecked());
    EXPECT_FALSE(dialog->GetFormEvent());
}

// Goes through the document's real AddTable twice, first cancelled and then confirmed. The
// cancelled round must leave the document byte for byte as it was, which is also why the count
// taken at the start still fits the second round.
TEST_F(TableDialogTest, AddTableCancelledAfterChangesLeavesTheDocumentAsItWas)
{
    CTableDialogs tableDialogs;
    InstallTableDialogs(&tableDialogs);
    const QByteArray before = ObjectBytes();
    const int32_t tables = dbs->lngTableCount();
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "OK" : "Cancel");
        // AddTable blocks in the dialog's modal loop, so the work is queued beforehand. The outer
        // timer fires once that loop runs, and the inner one a turn later, when the activation has
        // had its chance to load the controls. An ASSERT in here leaves the lambda alone, not the
        // test.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                auto* form = qobject_cast<frmAddEditTable*>(QApplication::activeModalWidget());
                ASSERT_NE(form, nullptr);
                EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Add Table ")));
                form->findChild<QLineEdit*>(QStringLiteral("txtTableRootName"))->setText(QStringLiteral("Payments"));
                form->UpdateTableRootName();
                // Adds the row and then hands the typed text straight to the function that stores
                // a name edit, with no editor widget involved. The table now has a name and a
                // typed column, enough for OK to accept it.
                form->findChild<CTableColumnsTab*>()->RunListCommand(listcommands::ListCommand::AddToEnd);
                form->findChild<CTableColumnsTab*>()->ProcessColumnLabelEdit(QStringLiteral("intPaymentID"));
                if (confirm) {
                    form->btnOK_Click();
                } else {
                    ui().queuedAnswers.push_back(vbYes);
                    form->btnCancel_Click();
                }
            });
        });
        EXPECT_EQ(dbs->AddTable(false), confirm);
        if (!confirm) {
            EXPECT_EQ(dbs->lngTableCount(), tables);
            EXPECT_EQ(ObjectBytes(), before);
        } else {
            ASSERT_EQ(dbs->lngTableCount(), tables + 1);
            const CTable* added = dbs->clsTable(dbs->lngTableCount());
            EXPECT_EQ(added->udtTableProperties().strRootName, QStringLiteral("Payments"));
            EXPECT_EQ(added->clsColumn(1)->strColumnName(), QStringLiteral("intPaymentID"));
        }
    }
}

// ---- constraints -----------------------------------------------------------------

TEST_F(TableDialogTest, ForeignKeyMovesWorkOnTheDocumentsCreationOrder)
{
    Open(orders);
    Control<QTabWidget>("tabEditMode")->setCurrentIndex(2);
    const int32_t a = first->lngForeignKeyID();
    const int32_t b = between->lngForeignKeyID();
    const int32_t c = second->lngForeignKeyID();
    ASSERT_EQ(ListedIDs("lstForeignKeys"), (std::vector<int32_t>{a, c}));
    QListWidget* list = Control<QListWidget>("lstForeignKeys");
    list->setCurrentRow(1);
    // Ctrl+Up moves the key and is kept from the list.
    EXPECT_TRUE(dialog->HandleKey(Qt::Key_Up, Qt::ControlModifier, QString()));
    EXPECT_EQ(ForeignKeyOrder(), (std::vector<int32_t>{c, a, b}));
    EXPECT_EQ(ListedIDs("lstForeignKeys"), (std::vector<int32_t>{c, a}));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(dialog->blnDirty());
    list->setCurrentRow(0);
    // To the bottom of this table's keys: the place of its last key.
    dialog->HandleKey(Qt::Key_End, Qt::ControlModifier, QString());
    EXPECT_EQ(ForeignKeyOrder(), (std::vector<int32_t>{a, c, b}));
    EXPECT_EQ(list->currentRow(), 1);
}

// A constraint list's tooltip is the full name of the row under the pointer;
// below the last row there is none.
TEST_F(TableDialogTest, AConstraintListsTooltipIsTheNameUnderThePointer)
{
    Open(orders);
    Control<QTabWidget>("tabEditMode")->setCurrentIndex(2);
    Settle();
    QListWidget* list = Control<QListWidget>("lstForeignKeys");
    ASSERT_EQ(list->count(), 2);
    // Sends a mouse move and then a tooltip request for one point, as the system would. The text
    // is read only while a tip is visible, so a point without one gives an empty string.
    // Afterwards the tip is hidden and given up to 200 times 5 ms to vanish, so that it cannot be
    // mistaken for the answer at the next point.
    const auto tipAt = [list](QPoint at) {
        const QPoint global = list->viewport()->mapToGlobal(at);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(global), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
        QHelpEvent help(QEvent::ToolTip, at, global);
        QApplication::sendEvent(list->viewport(), &help);
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        // The tip hides after a delay; the next point starts without one.
        QToolTip::hideText();
        for (int wait = 0; wait < 200 && QToolTip::isVisible(); ++wait)
            QTest::qWait(5);
        return tip;
    };
    EXPECT_EQ(tipAt(list->visualItemRect(list->item(1)).center()), second->strForeignKeyName());
    EXPECT_EQ(tipAt(list->visualItemRect(list->item(0)).center()), first->strForeignKeyName());
    EXPECT_EQ(tipAt(QPoint(4, list->visualItemRect(list->item(1)).bottom() + 12)), QString());
}

// Deletes the first of two keys, refuses the second delete and then tries one with nothing
// selected. After the first step the follower has moved up to row 0 and is selected, which is also
// what the second step acts on.
TEST_F(TableDialogTest, DeletingAForeignKeyReloadsTheNamesAndSelectsTheFollower)
{
    Open(orders);
    Control<QTabWidget>("tabEditMode")->setCurrentIndex(2);
    QListWidget* list = Control<QListWidget>("lstForeignKeys");
    list->setCurrentRow(0);
    dialog->setBlnDirty(false);
    ui().queuedAnswers.push_back(vbYes);
    dialog->HandleKey(Qt::Key_Delete, Qt::NoModifier, QString());
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->item(0)->text(), second->strForeignKeyName());
    EXPECT_TRUE(dialog->blnDirty());
    // Answered No: nothing changes.
    dialog->setBlnDirty(false);
    ui().queuedAnswers.push_back(vbNo);
    dialog->HandleKey(Qt::Key_Delete, Qt::NoModifier, QString());
    EXPECT_EQ(list->count(), 1);
    EXPECT_FALSE(dialog->blnDirty());
    // No selection: the refusal box.
    ui().Clear();
    // Empties just the list widget, the quickest way to a state with no selected row; the key
    // itself is still in the document.
    list->clear();
    dialog->HandleKey(Qt::Key_Delete, Qt::NoModifier, QString());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("You must select a Foreign Key to delete."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Delete Foreign Key Error"));
}

// A deleted column takes the foreign key it was in with it; the Constraints
// tab no longer lists the key.
TEST_F(TableDialogTest, DeletingAKeysColumnShowsTheConstraintsAgain)
{
    editors.substituteDeleteCancelAnswer = 2;   // Delete the references
    Open(orders);
    // The IDs are read before the delete, because afterwards the object behind first is no longer
    // there to ask.
    const int32_t kept = second->lngForeignKeyID();
    ASSERT_EQ(ListedIDs("lstForeignKeys"), (std::vector<int32_t>{first->lngForeignKeyID(), kept}));
    const int32_t keys = dbs->lngForeignKeyCount();
    SelectRow(2);   // CustomerID, the child column of Orders -> Customers
    ASSERT_EQ(Columns()->topLevelItem(1)->text(0), QStringLiteral("CustomerID"));
    // Yes stands ready for up to four confirmations, so the test does not depend on how many the
    // delete asks for.
    for (int i = 0; i < 4; ++i)
        ui().queuedAnswers.push_back(vbYes);
    Control<QPushButton>("btnDeleteColumn")->click();
    Settle();
    // One key fewer: Orders -> Customers went with its child column. The key from Orders to
    // Invoices does not use that column and stays listed.
    ASSERT_EQ(dbs->lngForeignKeyCount(), keys - 1);
    EXPECT_EQ(ListedIDs("lstForeignKeys"), (std::vector<int32_t>{kept}));
}

// The check constraint counterpart of the foreign key moves. With a, b, c in the document and b on
// Customers, Ctrl+Home puts c in the place of a, so the document reads c, a, b and the list c, a.
// The row that is current afterwards must hold c, not whatever stood there before.
TEST_F(TableDialogTest, CheckConstraintsStandInCreationOrderAndTheMovedOneStaysSelected)
{
    // Orders' check constraints with one of Customers' between them.
    CCheckConstraint* one = SilentCheckConstraint(orders);
    CCheckConstraint* other = SilentCheckConstraint(customers);
    CCheckConstraint* two = SilentCheckConstraint(orders);
    const int32_t a = one->lngCheckConstraintID();
    const int32_t b = other->lngCheckConstraintID();
    const int32_t c = two->lngCheckConstraintID();
    Open(orders);
    Control<QTabWidget>("tabEditMode")->setCurrentIndex(2);
    Control<QRadioButton>("optConstraintType_1")->setChecked(true);
    EXPECT_EQ(ListedIDs("lstCheckConstraints"), (std::vector<int32_t>{a, c}));
    QListWidget* list = Control<QListWidget>("lstCheckConstraints");
    list->setCurrentRow(1);
    EXPECT_TRUE(dialog->HandleKey(Qt::Key_Home, Qt::ControlModifier, QString()));
    std::vector<int32_t> order;
    for (int32_t i = 1; i <= dbs->lngCheckConstraintCount(); ++i)
        order.push_back(dbs->clsCheckConstraint(i)->lngCheckConstraintID());
    EXPECT_EQ(order, (std::vector<int32_t>{c, a, b}));
    EXPECT_EQ(ListedIDs("lstCheckConstraints"), (std::vector<int32_t>{c, a}));
    ASSERT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toInt(), c);
    // The unique kind has no order: Insert and the moves are greyed.
    Control<QRadioButton>("optConstraintType_3")->setChecked(true);
    EXPECT_FALSE(Control<QPushButton>("btnInsertConstraint")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>("btnMoveConstraintUp")->isEnabled());
    EXPECT_EQ(Control<QPushButton>("btnAddConstraint")->toolTip(), QStringLiteral("Add ( Ctrl+A )"));
    // Switching the kind empties the list of the kind just left, so a command cannot act on a row
    // of the hidden list.
    EXPECT_EQ(Control<QListWidget>("lstCheckConstraints")->count(), 0);
}

// Compares the two ways of adding. Insert places the new constraint right behind the selected one,
// a, ahead of b, which belongs to another table; Ctrl+A places it behind c, the last one of
// Orders. The fake editor's result decides between kept (1) and cancelled (2).
TEST_F(TableDialogTest, InsertAndAddPlaceANewCheckConstraintInTheCreationOrder)
{
    CCheckConstraint* one = SilentCheckConstraint(orders);
    CCheckConstraint* other = SilentCheckConstraint(customers);
    CCheckConstraint* two = SilentCheckConstraint(orders);
    const int32_t a = one->lngCheckConstraintID();
    const int32_t b = other->lngCheckConstraintID();
    const int32_t c = two->lngCheckConstraintID();
    Open(orders);
    Control<QTabWidget>("tabEditMode")->setCurrentIndex(2);
    Control<QRadioButton>("optConstraintType_1")->setChecked(true);
    QListWidget* list = Control<QListWidget>("lstCheckConstraints");
    const auto order = [this] {
        std::vector<int32_t> ids;
        for (int32_t i = 1; i <= dbs->lngCheckConstraintCount(); ++i)
            ids.push_back(dbs->clsCheckConstraint(i)->lngCheckConstraintID());
        return ids;
    };
    list->setCurrentRow(0);
    objectDialogs.addEditCheckConstraint.result = 1;
    // Insert: after the selected one; the new one is selected.
    Control<QPushButton>("btnInsertConstraint")->click();
    ASSERT_EQ(dbs->lngCheckConstraintCount(), 4);
    // The new ID is not known beforehand, so it is taken from the place where the constraint
    // should be. The comparisons that follow then prove that a, b and c kept their order around
    // it.
    const int32_t inserted = order()[1];
    EXPECT_EQ(order(), (std::vector<int32_t>{a, inserted, b, c}));
    EXPECT_EQ(ListedIDs("lstCheckConstraints"), (std::vector<int32_t>{a, inserted, c}));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(dialog->blnDirty());
    // Ctrl+A: after the last of this table's.
    EXPECT_TRUE(dialog->HandleKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")));
    ASSERT_EQ(dbs->lngCheckConstraintCount(), 5);
    const int32_t added = order()[4];
    EXPECT_EQ(ListedIDs("lstCheckConstraints"), (std::vector<int32_t>{a, inserted, c, added}));
    EXPECT_EQ(list->currentRow(), 3);
    // Cancelled in the editor: nothing added, the selection back where it was.
    list->setCurrentRow(1);
    // The cancelled add must take its constraint back out, leaving the count at 5, and return to
    // row 1 instead of staying at the end of the list.
    objectDialogs.addEditCheckConstraint.result = 2;
    dialog->HandleKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    EXPECT_EQ(dbs->lngCheckConstraintCount(), 5);
    EXPECT_EQ(list->currentRow(), 1);
}

// What else a change of a unique constraint touches is shown again: here its
// editor also gave the table an index, which the Indexes tab lists at once.
TEST_F(TableDialogTest, AddingAUniqueConstraintShowsTheIndexesAgain)
{
    dialogs.uniqueConstraint.dirty = true;
    // Plays the editor's part while the add is still under way: it gives the new constraint the
    // column Code and creates an index on the same table behind the dialog's back. An unknown ID
    // gives 2, the cancelled result, and the checks after the click would then fail.
    dialogs.uniqueConstraint.onShow = [this](CDatabaseSchema* document, int32_t id) {
        int32_t position = 0;
        if (!document->IsValidUniqueConstraintID(id, position))
            return 2;
        EXPECT_TRUE(document->clsUniqueConstraint(position)->AddColumn(orders->lngTableID(), QStringLiteral("Code")));
        auto index = std::make_unique<CIndex>();
        // The plain pointer is taken before ownership moves to the document. The index is told its
        // document and ID before being appended, and joins its table last.
        CIndex* added = index.get();
        added->SetDatabaseSchema(document, document->lngNewSchemaObjectIndex(), true);
        document->Append(std::move(index));
        EXPECT_TRUE(added->AddIndexSilently(orders->lngTableID()));
        return 1;
    };
    Open(orders);
    const int indexes = Control<QTreeWidget>("lvwIndexes")->topLevelItemCount();
    Control<QTabWidget>("tabEditMode")->setCurrentIndex(2);
    Control<QRadioButton>("optConstraintType_3")->setChecked(true);
    Control<QPushButton>("btnAddConstraint")->click();
    Settle();
    EXPECT_EQ(Control<QListWidget>("lstUniqueConstraints")->count(), 1);
    EXPECT_EQ(Control<QTreeWidget>("lvwIndexes")->topLevelItemCount(), indexes + 1);
    EXPECT_TRUE(dialog->blnDirty());
    // The add held the busy flag to its end and gave it back, also when the
    // editor is cancelled.
    EXPECT_FALSE(dialog->GetFormEvent());
    // From here on the editor cancels: the half-made constraint must go, so the list still shows
    // the one from before.
    dialogs.uniqueConstraint.onShow = [](CDatabaseSchema*, int32_t) { return 2; };
    Control<QPushButton>("btnAddConstraint")->click();
    Settle();
    EXPECT_EQ(Control<QListWidget>("lstUniqueConstraints")->count(), 1);
    EXPECT_FALSE(dialog->GetFormEvent());
}

// ---- indexes -----------------------------------------------------------------------

TEST_F(TableDialogTest, DeletingAnIndexSelectsTheFollowerAndNoSelectionIsRefused)
{
    for (int i = 0; i < 2; ++i) {
        auto index = std::make_unique<CIndex>();
        CIndex* added = index.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(index));
        ASSERT_TRUE(added->AddIndexSilently(orders->lngTableID()));
    }
    Open(orders);
    Control<QTabWidget>("tabEditMode")->setCurrentIndex(3);
    QTreeWidget* list = Control<QTreeWidget>("lvwIndexes");
    const int rows = list->topLevelItemCount();
    ASSERT_GE(rows, 2);
    // The name is copied before the delete, as the refill replaces the rows.
    const QString follower = list->topLevelItem(1)->text(0);
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_TRUE(Control<QPushButton>("btnDeleteIndex")->isEnabled());
    const int32_t indexes = dbs->lngIndexCount();
    ui().queuedAnswers.push_back(vbYes);
    EXPECT_TRUE(dialog->HandleKey(Qt::Key_Delete, Qt::NoModifier, QString()));
    EXPECT_EQ(dbs->lngIndexCount(), indexes - 1);
    ASSERT_EQ(list->topLevelItemCount(), rows - 1);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(0), follower);
    EXPECT_TRUE(dialog->blnDirty());
    // No row selected: the refusal boxes of Edit and Delete.
    list->clearSelection();
    ui().Clear();
    dialog->HandleKey(Qt::Key_E, Qt::ControlModifier, QStringLiteral("\x05"));
    dialog->HandleKey(Qt::Key_Delete, Qt::NoModifier, QString());
    ASSERT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("You must select an Index to edit."));
    EXPECT_EQ(ui().messageBoxes[1].prompt, QStringLiteral("You must select an Index to delete."));
    EXPECT_EQ(ui().messageBoxes[1].title, QStringLiteral("Delete Index Error"));
    EXPECT_EQ(dbs->lngIndexCount(), indexes - 1);
}

// A new index is selected by its ID wherever its name sorts it; an edit keeps
// the edited index selected.
TEST_F(TableDialogTest, AddingAnIndexSelectsItsRowAndAnEditKeepsTheSelection)
{
    editors.onIndex = [](bool, CDatabaseSchema*, int32_t, bool&) { return 1; };
    Open(orders);
    Control<QTabWidget>("tabEditMode")->setCurrentIndex(3);
    QTreeWidget* list = Control<QTreeWidget>("lvwIndexes");
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const int rows = list->topLevelItemCount();
        // Puts the selection on the first row before each add, so that the row found current
        // afterwards must have been chosen by the add itself. The first round may start with an
        // empty list and has nothing to select.
        if (rows > 0)
            list->setCurrentItem(list->topLevelItem(0));
        dialog->setBlnDirty(false);
        Control<QPushButton>("btnAddIndex")->click();
        ASSERT_EQ(list->topLevelItemCount(), rows + 1);
        ASSERT_NE(list->currentItem(), nullptr);
        // The new index is the last one in the document, wherever the list sorts it. The count of
        // selected rows makes sure that the earlier selection was dropped and not extended.
        EXPECT_EQ(list->currentItem()->text(0), dbs->clsIndex(dbs->lngIndexCount())->strIndexName());
        EXPECT_EQ(list->selectedItems().size(), 1);
        EXPECT_TRUE(dialog->blnDirty());
    }
    // Edit: the same index stays selected.
    const QString edited = list->currentItem()->text(0);
    EXPECT_TRUE(dialog->HandleKey(Qt::Key_E, Qt::ControlModifier, QStringLiteral("\x05")));
    Settle();
    ASSERT_FALSE(editors.indexCalls.empty());
    EXPECT_FALSE(editors.indexCalls.back().add);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(0), edited);
}

// ---- OK and rollback ---------------------------------------------------------------

TEST_F(TableDialogTest, OKWithErrorsStaysOpenAndListsThemInOneBox)
{
    Open(customers);
    // A new column whose name edit is abandoned has no data type.
    Control<QLineEdit>("txtTableRootName")->setFocus();
    dialog->HandleKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    Settle();
    QLineEdit* editor = Columns()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    Settle();
    ui().Clear();
    dialog->btnOK_Click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 2);
    ASSERT_FALSE(ui().messageBoxes.empty());
    const RecordedMessageBox& box = ui().messageBoxes.back();
    // Only the beginning is compared: the heading, a blank line and the first error. Further
    // errors would be added below it in the same box.
    EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                      QStringLiteral(" - Invalid Data Type for column: NewColumn") + CRLF));
    EXPECT_EQ(box.title, dialog->windowTitle() + QStringLiteral(" Error"));
    EXPECT_EQ(box.buttons, vbOKOnly | vbExclamation);
}

TEST_F(TableDialogTest, CancelAfterAChangeRestoresTheDocumentThroughEditTable)
{
    CTableDialogs tableDialogs;
    InstallTableDialogs(&tableDialogs);
    const QByteArray before = ObjectBytes();
    // Inside the modal loop, once the activation has loaded the controls:
    // rename a column in place, then Cancel and confirm.
    bool asked = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<frmAddEditTable*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            auto* list = form->findChild<QTreeWidget*>(QStringLiteral("lvwColumns"));
            // The fixture's helpers work on its own dialog, which is empty here, so the row is
            // chosen on the modal form. Item 1 is Code, and the text turns it into strKey with the
            // length 30.
            list->setCurrentItem(list->topLevelItem(1));
            form->findChild<CTableColumnsTab*>()->ProcessColumnLabelEdit(QStringLiteral("strKey(30)"));
            // Kept for the check after the modal loop. It shows both that the lambda ran to this
            // point and that there was a real change to roll back; without it an untouched
            // document would pass the byte comparison just as well.
            asked = form->blnDirty();
            ui().queuedAnswers.push_back(vbYes);
            form->btnCancel_Click();
        });
    });
    QString name;
    EXPECT_FALSE(dbs->EditTable(customers->lngTableID(), name));
    EXPECT_TRUE(asked);
    EXPECT_EQ(ObjectBytes(), before);
}

// The same route as the cancelled edit, but ending in OK: EditTable must report true and keep the
// new name. Item 2 is Notes, the third column.
TEST_F(TableDialogTest, OKKeepsTheEditThroughEditTable)
{
    CTableDialogs tableDialogs;
    InstallTableDialogs(&tableDialogs);
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<frmAddEditTable*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            auto* list = form->findChild<QTreeWidget*>(QStringLiteral("lvwColumns"));
            list->setCurrentItem(list->topLevelItem(2));
            form->findChild<CTableColumnsTab*>()->ProcessColumnLabelEdit(QStringLiteral("txtNotes"));
            form->btnOK_Click();
        });
    });
    QString name;
    EXPECT_TRUE(dbs->EditTable(customers->lngTableID(), name));
    EXPECT_EQ(customers->clsColumn(3)->strColumnName(), QStringLiteral("txtNotes"));
    // The unknown prefix kept the column's own type.
    EXPECT_EQ(customers->clsColumn(3)->strDataType(), QStringLiteral("Text"));
}

} // namespace
