// "Data Type Changed", driven headless over one fixture: a key changed on
// its parent side and on its child side, and a two-pair key.

#include "frmKeyColumnResolution.h"
#include "CKeyDialogs.h"
#include "CForeignKey.h"
#include "modXMLUtilities.h"
#include "document/DocumentDigest.h"
#include "model/KeyTestFixture.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// Customers (CustomerID key, Code, Notes) is the parent of Orders
// (OrderID key, CustomerID, Code) through ordersKey; Regions (RegionID, Zone, both key) is
// the parent of Offices (OfficeID key, RegionID, Zone) through a two-pair key.
class DataTypeChangedTest : public KeyTest {
protected:
    // The base fixture supplies customers and orders; this adds a second pair of tables and both
    // keys. The keys come last because SilentKey works on tables whose key columns are already
    // marked. The final Clear drops whatever the setup recorded, so a test can count message boxes
    // from zero.
    void SetUp() override
    {
        KeyTest::SetUp();
        regions = AddTable(QStringLiteral("Regions"));
        Append(regions, Column(QStringLiteral("RegionID"), QStringLiteral("Integer"), true));
        Append(regions, SizedColumn(QStringLiteral("Zone"), QStringLiteral("Char"), QStringLiteral("2")));
        // Zone becomes the second key column here, since SizedColumn is given just a name, a type
        // and a size. It has to happen before officesKey is made, or that key would not have two
        // pairs.
        SetKey(regions, 2);
        offices = AddTable(QStringLiteral("Offices"));
        Append(offices, Column(QStringLiteral("OfficeID"), QStringLiteral("Integer"), true));
        Append(offices, Column(QStringLiteral("RegionID"), QStringLiteral("Integer")));
        Append(offices, SizedColumn(QStringLiteral("Zone"), QStringLiteral("Char"), QStringLiteral("2")));

        ordersKey = SilentKey(orders, customers);
        officesKey = SilentKey(offices, regions);
        ui().Clear();
    }
    void TearDown() override
    {
        // The dialog was handed a raw pointer to the document in Open, so it is destroyed while
        // the document still exists, before the base class tears down.
        dialog.reset();
        KeyTest::TearDown();
    }
    // Positions count from 1. The record is a local copy, so the flag reaches the column only
    // through the setter.
    static void SetKey(CTable* table, int32_t position)
    {
        udtColumnProperties record = table->clsColumn(position)->udtColumnProperties();
        record.blnPrimaryKey = true;
        table->clsColumn(position)->setUdtColumnProperties(record);
    }
    // The column's new type, stored without propagation (as the document
    // has it when the dialog opens).
    static void Retype(CTable* table, int32_t position, const QString& type)
    {
        udtColumnProperties record = table->clsColumn(position)->udtColumnProperties();
        record.strDataType = type;
        table->clsColumn(position)->setUdtColumnProperties(record);
    }
    // Opens the dialog without blocking, so a test can go on to drive it. SetFormValues must come
    // before show, because the rows depend on the table and column it names. The second round of
    // events lets work queued by the first one run too. Opening again destroys the previous
    // dialog, so row pointers taken from it must not be kept.
    frmKeyColumnResolution& Open(CTable* table, int32_t position)
    {
        dialog = std::make_unique<frmProcessForeignKeyColumnDataTypeChange>();
        dialog->SetFormValues(dbs.get(), table->lngTableID(), position);
        dialog->show();
        QApplication::processEvents();
        QApplication::processEvents();
        return *dialog;
    }
    // Gives null for an index past the last row, so callers make sure that a row exists before
    // they use it.
    QTreeWidgetItem* Row(int index) const { return dialog->lvwForeignKeys->topLevelItem(index); }
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < dialog->lvwForeignKeys->topLevelItemCount(); ++i)
            rows.append(Row(i)->text(0));
        return rows;
    }
    void Select(int index) { dialog->lvwForeignKeys->setCurrentItem(Row(index)); }

    CTable* regions = nullptr;
    CTable* offices = nullptr;
    // The document owns the tables and keys; these are plain pointers into it. Tests that delete a
    // key or restore a snapshot look the key up in the document again instead of using these.
    CForeignKey* ordersKey = nullptr;
    CForeignKey* officesKey = nullptr;
    std::unique_ptr<frmProcessForeignKeyColumnDataTypeChange> dialog;
};

// Opens the dialog once per case and checks its state before any action. Zone in the third case is
// not retyped, yet its key is expected as a row: the list follows from which keys use the column,
// not from a comparison of types.
TEST_F(DataTypeChangedTest, RowsTooltipsAndEnabling)
{
    struct Case {
        const char* what;
        CTable* table;
        int32_t position;
        QStringList rows;
        QString tooltip;
    };
    // Both ends of ordersKey hold BigInt before the first case opens, so the first two cases also
    // show that a pair with equal types is still listed.
    Retype(customers, 1, QStringLiteral("BigInt"));
    Retype(orders, 2, QStringLiteral("BigInt"));
    const std::vector<Case> cases = {
        {"parent side", customers, 1, {ordersKey->strForeignKeyName()},
         QStringLiteral("Changed Column: CustomerID; Affected Column: CustomerID")},
        {"child side", orders, 2, {ordersKey->strForeignKeyName()},
         QStringLiteral("Changed Column: CustomerID; Affected Column: CustomerID")},
        {"two-pair key, second pair", regions, 2, {officesKey->strForeignKeyName()},
         QStringLiteral("Changed Column: Zone; Affected Column: Zone")},
    };
    for (const Case& c : cases) {
        Open(c.table, c.position);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Data Type Changed")) << c.what;
        EXPECT_EQ(Rows(), c.rows) << c.what;
        // Stops the test here when the list is empty, because the next line would otherwise use a
        // null row.
        ASSERT_GT(Rows().size(), 0) << c.what;
        EXPECT_EQ(Row(0)->toolTip(0), c.tooltip) << c.what;
        // The first row is selected on opening, which is why Add is enabled although the test has
        // selected nothing.
        EXPECT_TRUE(Row(0)->isSelected()) << c.what;
        EXPECT_TRUE(dialog->btnAdd->isEnabled()) << c.what;
        EXPECT_TRUE(dialog->btnAdd->toolTip().isEmpty()) << c.what;
        EXPECT_TRUE(dialog->btnSubstitute->toolTip().isEmpty()) << c.what;
        EXPECT_EQ(dialog->btnDelete->toolTip(), QStringLiteral("Delete ( Ctrl+D )")) << c.what;
        // Filling the list and selecting a row do not count as a change; the flag turns true after
        // an action, as the Add test checks.
        EXPECT_FALSE(dialog->blnDirty()) << c.what;
    }
    // No key uses the column: result 1 at once.
    Open(customers, 3);
    // Notes, the third column, is in no key. The dialog closes itself during Open and reports the
    // same 1 as OK, so a caller can go on with the edit.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 1);
}

TEST_F(DataTypeChangedTest, AddNamesTheColumnAndTakesOnlyTheTypeFromTheParent)
{
    // Parent side: the new child column has the parent's new type; the key
    // records it. Orders already holds CustomerID and CustomerID_1.
    Append(orders, Column(QStringLiteral("CustomerID_1"), QStringLiteral("Integer")));
    // Identity and a default are set on the parent along with the new type, so the checks below
    // can tell a column that takes just the type from a full copy of the parent column.
    udtColumnProperties parent = customers->clsColumn(1)->udtColumnProperties();
    parent.strDataType = QStringLiteral("BigInt");
    parent.blnIdentity = true;
    parent.strDefault = QStringLiteral("(1)");
    customers->clsColumn(1)->setUdtColumnProperties(parent);
    Open(customers, 1);
    // Ctrl+A goes to the list, not to the button, so this covers the shortcut; the child-side test
    // below clicks the button.
    QTest::keyClick(dialog->lvwForeignKeys, Qt::Key_A, Qt::ControlModifier);
    // CustomerID and CustomerID_1 are taken, so the first free name is CustomerID_2. The result is
    // a position, and it is checked to be above 0 before it is passed to clsColumn.
    const int32_t added = orders->IsColumnInTable(QStringLiteral("CustomerID_2"));
    ASSERT_GT(added, 0);
    const udtColumnProperties column = orders->clsColumn(added)->udtColumnProperties();
    EXPECT_EQ(column.strDataType, QStringLiteral("BigInt"));
    EXPECT_FALSE(column.blnPrimaryKey);
    EXPECT_FALSE(column.blnIdentity);
    EXPECT_TRUE(column.strDefault.isEmpty());
    // Pairs writes child>parent. The key has moved to the new column, while the parent end stays
    // the same.
    EXPECT_EQ(Pairs(ordersKey), QStringLiteral("CustomerID_2>CustomerID"));
    // The key's pair holds its own record of the parent's type. It has to follow the change, or
    // the key would still say Integer for a BigInt column.
    EXPECT_EQ(ordersKey->udtForeignKeyColumn(1).strParentTableColumnDataType, QStringLiteral("BigInt"));
    EXPECT_TRUE(frmKeyColumnResolution::IsRowHandled(Row(0)));
    EXPECT_EQ(Row(0)->foreground(0).color(), QColor::fromRgb(frmKeyColumnResolution::HandledTextColor));
    // The one row is handled, so there is nothing left for Add to act on.
    EXPECT_FALSE(dialog->btnAdd->isEnabled());
    EXPECT_TRUE(dialog->blnDirty());
    // The last row handled: the focus went to OK; OK gives 1.
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 1);
}

// Here the edited column is the child's own: Orders.CustomerID turns BigInt while
// Customers.CustomerID stays Integer. The replacement must match the parent, so it is Integer and
// not the type just chosen.
TEST_F(DataTypeChangedTest, AddOnTheChildSideKeepsTheParentType)
{
    Retype(orders, 2, QStringLiteral("BigInt"));
    Open(orders, 2);
    dialog->btnAdd->click();
    const int32_t added = orders->IsColumnInTable(QStringLiteral("CustomerID_1"));
    ASSERT_GT(added, 0);
    EXPECT_EQ(orders->clsColumn(added)->strDataType(), QStringLiteral("Integer"));
    EXPECT_EQ(Pairs(ordersKey), QStringLiteral("CustomerID_1>CustomerID"));
    // Add does not revert the edit. The changed column stays in the table as BigInt; the key has
    // simply stopped using it.
    EXPECT_EQ(orders->clsColumn(2)->strDataType(), QStringLiteral("BigInt"));
}

TEST_F(DataTypeChangedTest, SubstituteDeleteAndOk)
{
    // AltCustomer already has the type the parent is about to get, which makes it a fitting
    // substitute.
    Append(orders, Column(QStringLiteral("AltCustomer"), QStringLiteral("BigInt")));
    Retype(customers, 1, QStringLiteral("BigInt"));
    Open(customers, 1);
    // Substitute through the scripted picker: the child columns of the new type.
    dialogs.picker.answer = orders->IsColumnInTable(QStringLiteral("AltCustomer"));
    QTest::keyClick(dialog->lvwForeignKeys, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.picker.calls.size(), 1);
    // The picker records what it was asked for as column, type and table. The type is the parent's
    // new one, BigInt, and the table is given by its index in the document, not by its ID, hence
    // the conversion.
    EXPECT_EQ(dialogs.picker.calls[0], QStringLiteral("CustomerID/BigInt/") +
                                           QString::number(dbs->GetTableIndexFromID(orders->lngTableID())));
    EXPECT_EQ(Pairs(ordersKey), QStringLiteral("AltCustomer>CustomerID"));
    EXPECT_TRUE(frmKeyColumnResolution::IsRowHandled(Row(0)));
    // A handled row ignores the keys.
    Select(0);
    // On an open row this key asks for confirmation, as the next part shows. No message box here
    // means that the handled row was left alone.
    QTest::keyClick(dialog->lvwForeignKeys, Qt::Key_Delete);
    EXPECT_TRUE(ui().messageBoxes.empty());

    // Delete: No keeps the key and the row; Yes deletes it. OK is refused
    // while a row is open.
    Retype(regions, 1, QStringLiteral("BigInt"));
    Open(regions, 1);
    ui().Clear();
    // One answer is queued although two boxes follow: the No is for the delete question, and the
    // second box is the refusal from OK.
    ui().queuedAnswers = {vbNo};
    QTest::keyClick(dialog->lvwForeignKeys, Qt::Key_Delete);
    EXPECT_FALSE(frmKeyColumnResolution::IsRowHandled(Row(0)));
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    // Box 0 is the delete question and box 1 the refusal. The size is asserted first because the
    // next lines index the second entry.
    ASSERT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_EQ(ui().messageBoxes[1].prompt, QStringLiteral("You must take action on all Foreign Keys to finish."));
    EXPECT_EQ(ui().messageBoxes[1].title, QStringLiteral("Action not complete"));
    EXPECT_TRUE(dialog->isVisible());
    // The count is taken after the refused delete and before the confirmed one, so the difference
    // of one belongs to the click on Delete below.
    const int32_t keys = dbs->lngForeignKeyCount();
    ui().queuedAnswers = {vbYes};
    dialog->btnDelete->click();
    EXPECT_EQ(dbs->lngForeignKeyCount(), keys - 1);
    EXPECT_TRUE(frmKeyColumnResolution::IsRowHandled(Row(0)));
    // Cancel after an action asks first.
    ui().Clear();
    ui().queuedAnswers = {vbYes};
    dialog->btnCancel->click();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Data Type Changed?"));
    // 2 is the result for Cancel, against 1 for OK and for a column that no key uses.
    EXPECT_EQ(dialog->GetResult(), 2);
}

// Through the real propagation: the column editor (scripted) gives the
// parent column a new type, "Data Type Changed" opens modally, Add, then
// Cancel answered Yes: the document is as before the edit, type included.
TEST_F(DataTypeChangedTest, CancelAfterAddPutsTheDocumentBack)
{
    CKeyDialogs realKeyDialogs;
    // Replaces the scripted key dialogs with the real ones, so that EditColumn opens the real
    // dialog. The installed object is local to this test, so the scripted set has to be put back
    // before the test returns.
    InstallKeyDialogs(&realKeyDialogs);
    // The digest is taken before the edit starts, so the comparison at the end covers the edit
    // itself as well as what Add did.
    const QString before = documenttest::Digest(*dbs);
    const int32_t columns = orders->lngColumnCount();
    // Stands in for the column editor: it changes the record in place and returns 1 to accept it.
    editors.onColumn = [](udtColumnProperties& record) {
        record.strDataType = QStringLiteral("BigInt");
        return 1;
    };
    bool sawDialog = false;
    // Acts on the dialog once it is the modal window (or gives up).
    QTimer poll;
    // Counts the ticks that found no loaded dialog. At 10 ms a tick, the 201st comes after about
    // two seconds; it hides whatever window is modal so that EditColumn can return, and the test
    // then fails on sawDialog instead of hanging.
    int tries = 0;
    // EditColumn blocks inside the modal dialog's event loop, so the test cannot click from its
    // own flow. The timer fires inside that loop and does the clicking from there.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<frmKeyColumnResolution*>(QApplication::activeModalWidget());
        // The cast gives null when there is no modal window or it is of another class. A dialog
        // whose controls are not loaded yet is also left for a later tick.
        if (dialog == nullptr || !dialog->blnControlsLoaded()) {
            if (++tries > 200) {
                poll.stop();
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->hide();
            }
            return;
        }
        // Stopped before the clicks, so that no further tick can act on the same dialog while they
        // are being handled.
        poll.stop();
        sawDialog = true;
        dialog->btnAdd->click();
        EXPECT_TRUE(frmKeyColumnResolution::IsRowHandled(dialog->lvwForeignKeys->topLevelItem(0)));
        // Add has made the dialog dirty, so Cancel will ask first; the Yes has to be waiting
        // before the click.
        ui().queuedAnswers = {vbYes};
        dialog->btnCancel->click();
    });
    poll.start(10);
    // False means the edit was not carried out: the dialog's Cancel calls off the whole column
    // change, not just the key handling.
    EXPECT_FALSE(customers->EditColumn(1));
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(customers->clsColumn(1)->strDataType(), QStringLiteral("Integer"));
    EXPECT_EQ(orders->lngColumnCount(), columns);
    EXPECT_EQ(documenttest::Digest(*dbs), before);
    // Puts the scripted dialogs back before realKeyDialogs goes out of scope. The checks above are
    // EXPECT and not ASSERT, so a failed one does not skip this line; keep it that way when adding
    // more.
    InstallKeyDialogs(&dialogs);
}

// The whole edit as the table editor runs it (CTable::EditColumn with the
// column editor answering the new type), on the parent side and on the
// child side of ordersKey, with each answer of "Data Type Changed". Orders
// also holds BigSpare (BigInt) and IntSpare (Integer) to substitute. The
// frame's Undo and Redo put back snapshots: both give the saved bytes.
TEST_F(DataTypeChangedTest, EachAnswerOnEitherSideActsOnceAndUndoRedoGiveTheBytesBack)
{
    // Orders has three columns already, so BigSpare gets position 4 and IntSpare position 5. The
    // picker answers in the loop below rely on these numbers.
    Append(orders, Column(QStringLiteral("BigSpare"), QStringLiteral("BigInt")));
    Append(orders, Column(QStringLiteral("IntSpare"), QStringLiteral("Integer")));
    // The real "Data Type Changed"; its column picker is the scripted one.
    dialogs.onDataTypeChange = [](CDatabaseSchema* document, int32_t tableID, int32_t position) {
        frmProcessForeignKeyColumnDataTypeChange changed;
        changed.SetFormValues(document, tableID, position);
        changed.ShowModal();
        return changed.GetResult();
    };
    enum class Answer { Add, Substitute, Delete, Cancel };
    struct Case {
        const char* what;
        bool childSide;
        Answer answer;
        QStringList orderColumns;      // with their types
        QString pair;                  // child column -> parent column; empty: no key
        QString changedType;           // the edited column's type afterwards
    };
    const QStringList base = {QStringLiteral("OrderID Integer"), QStringLiteral("CustomerID Integer"),
                              QStringLiteral("Code VarChar"), QStringLiteral("BigSpare BigInt"),
                              QStringLiteral("IntSpare Integer")};
    QStringList childRetyped = base;
    // List index 1 is column position 2, the CustomerID that the child-side cases edit.
    childRetyped[1] = QStringLiteral("CustomerID BigInt");
    // The replacement takes the parent's type on either side. For "parent, Add" the parent is now
    // BigInt, so CustomerID_1 is BigInt beside the old Integer CustomerID. For "child, Add" the
    // parent is still Integer, so CustomerID_1 is Integer and the edited CustomerID stays BigInt.
    // Both Cancel cases end with the starting columns, pair and type.
    const Case cases[] = {
        {"parent, Add", false, Answer::Add, base + QStringList{QStringLiteral("CustomerID_1 BigInt")},
         QStringLiteral("CustomerID_1 -> CustomerID"), QStringLiteral("BigInt")},
        {"parent, Substitute", false, Answer::Substitute, base, QStringLiteral("BigSpare -> CustomerID"),
         QStringLiteral("BigInt")},
        {"parent, Delete", false, Answer::Delete, base, QString(), QStringLiteral("BigInt")},
        {"parent, Cancel", false, Answer::Cancel, base, QStringLiteral("CustomerID -> CustomerID"),
         QStringLiteral("Integer")},
        {"child, Add", true, Answer::Add, childRetyped + QStringList{QStringLiteral("CustomerID_1 Integer")},
         QStringLiteral("CustomerID_1 -> CustomerID"), QStringLiteral("BigInt")},
        {"child, Substitute", true, Answer::Substitute, childRetyped, QStringLiteral("IntSpare -> CustomerID"),
         QStringLiteral("BigInt")},
        {"child, Delete", true, Answer::Delete, childRetyped, QString(), QStringLiteral("BigInt")},
        {"child, Cancel", true, Answer::Cancel, base, QStringLiteral("CustomerID -> CustomerID"),
         QStringLiteral("Integer")},
    };
    // Writes the whole document as XML, so comparing two results covers tables, columns and keys
    // together.
    const auto bytes = [this] {
        XMLDocument xml;
        CDatabaseSchema::InitializeXMLDocumentForSchema(xml);
        EXPECT_TRUE(dbs->SaveDatabaseSchemaObjects(xml.doc().document_element(), QString()));
        return xml.ToBytes();
    };
    const auto columns = [](const CTable* table) {
        QStringList shown;
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i)
            shown.append(table->clsColumn(i)->strColumnName() + QStringLiteral(" ") + table->clsColumn(i)->strDataType());
        return shown;
    };
    // The key of Orders to Customers, if it is still there.
    const auto ordersKeyNow = [this]() -> CForeignKey* {
        for (int32_t i = 1; i <= dbs->lngForeignKeyCount(); ++i)
            if (dbs->clsForeignKey(i)->lngChildTableID() == orders->lngTableID())
                return dbs->clsForeignKey(i);
        return nullptr;
    };
    // Gives an empty string when the key is gone, which is what the Delete cases expect.
    const auto pair = [&] {
        const CForeignKey* key = ordersKeyNow();
        if (key == nullptr)
            return QString();
        EXPECT_EQ(key->lngColumnCount(), 1);
        const udtForeignKeyColumn columnPair = key->udtForeignKeyColumn(1);
        return columnPair.strChildTableColumnName + QStringLiteral(" -> ") + columnPair.strParentTableColumnName;
    };
    // Each case has to end with the document in this state, because the next one builds on it.
    const QByteArray start = bytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui().Clear();
        CTable* edited = c.childSide ? orders : customers;
        const int32_t position = c.childSide ? 2 : 1;
        const QByteArray before = bytes();
        // Taken before the edit, so it holds the old type as well as the old keys and columns.
        std::unique_ptr<CDatabaseSchema> undo = dbs->TakeSnapshot();
        editors.onColumn = [](udtColumnProperties& record) {
            record.strDataType = QStringLiteral("BigInt");
            return 1;
        };
        // Position 5 is IntSpare, which fits the Integer parent when the child was edited;
        // position 4 is BigSpare, which fits the parent's new BigInt.
        dialogs.picker.answer = c.childSide ? 5 : 4;
        int rounds = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* changed = qobject_cast<frmKeyColumnResolution*>(QApplication::activeModalWidget());
            if (changed == nullptr || !changed->blnControlsLoaded())
                return;
            // Counts how often a loaded dialog was acted on. The test expects exactly 1 per edit,
            // Cancel included.
            ++rounds;
            // Ready for the question that Delete asks. Add and Substitute may leave it unused, so
            // it is cleared before OK.
            ui().queuedAnswers = {vbYes};
            switch (c.answer) {
            case Answer::Add:
                changed->btnAdd->click();
                break;
            case Answer::Substitute:
                changed->btnSubstitute->click();
                break;
            case Answer::Delete:
                changed->btnDelete->click();
                break;
            case Answer::Cancel:
                changed->btnAdd->click();   // Cancel after an action puts it back too
                // Queues the Yes afresh just before the click that asks. The return that follows
                // skips OK, since Cancel has already closed the dialog.
                ui().queuedAnswers = {vbYes};
                changed->btnCancel->click();
                return;
            }
            ui().queuedAnswers.clear();
            changed->btnOK->click();
        });
        poll.start(10);
        EXPECT_EQ(edited->EditColumn(position), c.answer != Answer::Cancel);
        // Lets work left over from the edit run while the timer is still active, before the count
        // of dialogs is checked.
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
        poll.stop();
        EXPECT_EQ(rounds, 1);
        EXPECT_EQ(edited->clsColumn(position)->strDataType(), c.changedType);
        EXPECT_EQ(columns(orders), c.orderColumns);
        EXPECT_EQ(pair(), c.pair);
        if (!c.pair.isEmpty()) {
            // Takes the part before the arrow: "BigSpare -> CustomerID" gives BigSpare, which must
            // then be the column named in the key's SQL.
            const QString child = c.pair.section(QStringLiteral(" -> "), 0, 0);
            const QString sql = ordersKeyNow()->GenerateSQL();
            EXPECT_TRUE(sql.contains(QStringLiteral("FOREIGN KEY( ") + child + QStringLiteral(" )"))) << sql.toStdString();
        }
        // A cancelled edit must leave the bytes as they were, so there is nothing to undo or redo.
        if (c.answer == Answer::Cancel) {
            EXPECT_EQ(bytes(), before);
            continue;
        }
        // Undo, Redo, and Undo again for the next case.
        const QByteArray after = bytes();
        // Must be taken before the undo below, which overwrites the edited state that Redo has to
        // bring back.
        std::unique_ptr<CDatabaseSchema> redo = dbs->TakeSnapshot();
        dbs->RestoreDatabaseSchema(undo.get(), true, false, true, false);
        EXPECT_EQ(bytes(), before);
        dbs->RestoreDatabaseSchema(redo.get(), true, true, true, false);
        EXPECT_EQ(bytes(), after);
        dbs->RestoreDatabaseSchema(undo.get(), true, true, true, false);
        // An ASSERT, because a document that is not back at its start would make the remaining
        // cases fail for the wrong reason.
        ASSERT_EQ(bytes(), start);
    }
}

// Parts (PartNo nChar(5) and Batch Decimal(10,2), the key) is the parent
// of Lines and of Stock; Lines also holds Spare5 nChar(5) and Spare10
// nChar(10) to substitute.
class KeySizeChangedTest : public DataTypeChangedTest {
protected:
    // Each child table starts with just its ID column; SilentKey then brings in PartNo and Batch
    // from the parent. Lines therefore ends up as LinesID, PartNo, Batch, Spare5, Spare10, and
    // Stock as StockID, PartNo, Batch.
    void SetUp() override
    {
        DataTypeChangedTest::SetUp();
        parts = AddTable(QStringLiteral("Parts"));
        Append(parts, SizedColumn(QStringLiteral("PartNo"), QStringLiteral("nChar"), QStringLiteral("5")));
        udtColumnProperties batch = Column(QStringLiteral("Batch"), QStringLiteral("Decimal"));
        // Column sets a name and a type, so the size is filled in by hand: precision 10 and scale
        // 2 show up as Decimal(10,2).
        batch.enuSize = UsePrecision;
        batch.lngPrecision = 10;
        batch.lngScale = 2;
        Append(parts, batch);
        SetKey(parts, 1);
        SetKey(parts, 2);
        // The order matters: children, keys and keyNames are filled side by side, so index 0 is
        // Lines and index 1 is Stock in all three.
        for (const QString& name : {QStringLiteral("Lines"), QStringLiteral("Stock")}) {
            CTable* child = AddTable(name);
            Append(child, Column(name + QStringLiteral("ID"), QStringLiteral("Integer"), true));
            children.push_back(child);
            CForeignKey* key = SilentKey(child, parts);
            ASSERT_TRUE(key);
            keyNames.append(key->strForeignKeyName());
            keys.push_back(key);
        }
        Append(children[0], SizedColumn(QStringLiteral("Spare5"), QStringLiteral("nChar"), QStringLiteral("5")));
        Append(children[0], SizedColumn(QStringLiteral("Spare10"), QStringLiteral("nChar"), QStringLiteral("10")));
        dbs->BuildNameLookup();
        ui().Clear();
    }
    QByteArray Bytes()
    {
        XMLDocument xml;
        CDatabaseSchema::InitializeXMLDocumentForSchema(xml);
        EXPECT_TRUE(dbs->SaveDatabaseSchemaObjects(xml.doc().document_element(), QString()));
        return xml.ToBytes();
    }
    // Lists each type with its size, because these tests change nothing else: nChar(5) and
    // nChar(10) would look alike by type name alone.
    static QStringList Columns(const CTable* table)
    {
        QStringList shown;
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i)
            shown.append(table->clsColumn(i)->strColumnName() + QStringLiteral(" ")
                         + table->clsColumn(i)->GenerateDatatypeSQL(true));
        return shown;
    }
    // Runs act on "Data Type Changed" once it is the modal window; counts
    // the dialogs it met.
    void WhenDataTypeChanged(QTimer& poll, int& rounds, const std::function<void(frmKeyColumnResolution&)>& act)
    {
        // act is copied into the connection, but rounds is kept by reference and is written on
        // later ticks. The caller's counter, and whatever act itself refers to, must live as long
        // as the timer can fire.
        QObject::connect(&poll, &QTimer::timeout, [&rounds, act] {
            auto* changed = qobject_cast<frmKeyColumnResolution*>(QApplication::activeModalWidget());
            if (changed == nullptr || !changed->blnControlsLoaded() || !changed->isVisible())
                return;
            ++rounds;
            act(*changed);
        });
        poll.start(10);
    }

    CTable* parts = nullptr;
    std::vector<CTable*> children;
    std::vector<CForeignKey*> keys;
    QStringList keyNames;
};

// A new length, precision or scale of a key column that two foreign keys
// reference, made in the column editor: one "Data Type Changed" lists both
// keys, Add gives each child a column of the new size that the key then
// uses, the scripts say so, and Undo and Redo give the saved bytes back.
TEST_F(KeySizeChangedTest, ANewSizeOfAReferencedKeyColumnIsCarriedLikeANewType)
{
    // Runs the real dialog modally for the scripted key dialogs, so the edit goes through its true
    // rows and buttons.
    dialogs.onDataTypeChange = [](CDatabaseSchema* document, int32_t tableID, int32_t position) {
        frmProcessForeignKeyColumnDataTypeChange changed;
        changed.SetFormValues(document, tableID, position);
        changed.ShowModal();
        return changed.GetResult();
    };
    struct Case {
        const char* what;
        int32_t position;
        std::function<void(udtColumnProperties&)> change;
        QString added;     // the column each child gains
        QString pairs;     // each key's pairs afterwards
        QString childColumns;
    };
    // Each case changes one figure and must move one pair. For "length", PartNo goes from 5 to 10,
    // so each child gains PartNo_1 nChar(10) and Batch>Batch stays. For "precision" and "scale",
    // Batch becomes Decimal(12,2) or Decimal(10,4), and PartNo>PartNo stays.
    const Case cases[] = {
        {"length", 1, [](udtColumnProperties& r) { r.lngLength = QStringLiteral("10"); },
         QStringLiteral("PartNo_1 nChar(10)"), QStringLiteral("PartNo_1>PartNo,Batch>Batch"),
         QStringLiteral("PartNo_1, Batch")},
        {"precision", 2, [](udtColumnProperties& r) { r.lngPrecision = 12; },
         QStringLiteral("Batch_1 Decimal(12,2)"), QStringLiteral("PartNo>PartNo,Batch_1>Batch"),
         QStringLiteral("PartNo, Batch_1")},
        {"scale", 2, [](udtColumnProperties& r) { r.lngScale = 4; }, QStringLiteral("Batch_1 Decimal(10,4)"),
         QStringLiteral("PartNo>PartNo,Batch_1>Batch"), QStringLiteral("PartNo, Batch_1")},
    };
    const QByteArray start = Bytes();
    const QStringList linesBefore = Columns(children[0]);
    const QStringList stockBefore = Columns(children[1]);
    // Entries 1 and 2 are the columns that SilentKey added. This confirms that they start with the
    // parent's sizes, without which the cases would prove little.
    EXPECT_EQ(linesBefore.mid(1, 2), (QStringList{QStringLiteral("PartNo nChar(5)"), QStringLiteral("Batch Decimal(10,2)")}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui().Clear();
        std::unique_ptr<CDatabaseSchema> undo = dbs->TakeSnapshot();
        editors.onColumn = [&c](udtColumnProperties& record) {
            c.change(record);
            return 1;
        };
        int rounds = 0;
        QStringList rows;
        QTimer poll;
        // Add works on the current row, so each row is made current before the click. OK comes
        // after the loop because it is refused while a row is open.
        WhenDataTypeChanged(poll, rounds, [&rows](frmKeyColumnResolution& changed) {
            for (int i = 0; i < changed.lvwForeignKeys->topLevelItemCount(); ++i) {
                QTreeWidgetItem* row = changed.lvwForeignKeys->topLevelItem(i);
                rows.append(row->text(0));
                changed.lvwForeignKeys->setCurrentItem(row);
                changed.btnAdd->click();
            }
            changed.btnOK->click();
        });
        EXPECT_TRUE(parts->EditColumn(c.position));
        poll.stop();
        EXPECT_EQ(rounds, 1);
        // One edit opens one dialog, and it lists both keys in the order in which they were made.
        EXPECT_EQ(rows, keyNames);
        // The old column stays in each child; the new one is appended after the existing columns.
        EXPECT_EQ(Columns(children[0]), linesBefore + QStringList{c.added});
        EXPECT_EQ(Columns(children[1]), stockBefore + QStringList{c.added});
        const QString addedName = c.added.section(QLatin1Char(' '), 0, 0);
        // The keys are fetched from the document by position, since restoring a snapshot in an
        // earlier case may have replaced the objects in keys: k = 0 is key 3 and k = 1 is key 4.
        for (size_t k = 0; k < keys.size(); ++k) {
            // The fixture's two keys stand first.
            const CForeignKey* key = dbs->clsForeignKey(int32_t(k) + 3);
            EXPECT_EQ(Pairs(key), c.pairs);
            const QString sql = key->GenerateSQL();
            // The order of the columns is checked too: the new column takes the place of the one
            // it replaces, so child and parent columns still line up, as in PartNo, Batch_1
            // against PartNo, Batch.
            EXPECT_TRUE(sql.endsWith(QStringLiteral("FOREIGN KEY( ") + c.childColumns
                                     + QStringLiteral(" ) REFERENCES Parts ( PartNo, Batch )")))
                << sql.toStdString();
            int32_t nameWidth = 0;
            int32_t typeWidth = 0;
            const QString create = children[k]->GenerateSQL(nameWidth, typeWidth);
            const QString type = c.added.section(QLatin1Char(' '), 1);
            // The gaps are matched as one or more spaces, because the script pads names and types
            // to a width. The type is escaped since the parentheses in nChar(10) would otherwise
            // be read as a group.
            EXPECT_TRUE(create.contains(QRegularExpression(QStringLiteral("\\t") + addedName + QStringLiteral(" +")
                                                           + QRegularExpression::escape(type) + QStringLiteral(" +NOT NULL,"))))
                << create.toStdString();
        }
        // Undo, Redo, and Undo again for the next case.
        const QByteArray after = Bytes();
        std::unique_ptr<CDatabaseSchema> redo = dbs->TakeSnapshot();
        dbs->RestoreDatabaseSchema(undo.get(), true, false, true, false);
        EXPECT_EQ(Bytes(), start);
        dbs->RestoreDatabaseSchema(redo.get(), true, true, true, false);
        EXPECT_EQ(Bytes(), after);
        dbs->RestoreDatabaseSchema(undo.get(), true, true, true, false);
        ASSERT_EQ(Bytes(), start);
    }
}

// A substitute must have the size of the column it stands for: one of the
// old size is refused with the reason, one of the new size is taken.
TEST_F(KeySizeChangedTest, ASubstituteOfTheOldSizeIsRefused)
{
    // The new length is stored straight on the parent, without the column editor, so both children
    // still have nChar(5) when the dialog opens.
    udtColumnProperties record = parts->clsColumn(1)->udtColumnProperties();
    record.lngLength = QStringLiteral("10");
    parts->clsColumn(1)->setUdtColumnProperties(record);
    Open(parts, 1);
    ASSERT_EQ(Rows().size(), 2);
    Select(0);
    // Spare5 has the right type, nChar, but the old length, so size is the one reason left to
    // refuse it.
    dialogs.picker.answer = children[0]->IsColumnInTable(QStringLiteral("Spare5"));
    dialog->btnSubstitute->click();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Substitute Error"));
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("The substitute column 'Spare5' must have the size of the column it references: "
                             "PartNo nChar(10)."));
    // A refusal leaves the row open and the key unchanged, so the user can try again with another
    // column.
    EXPECT_FALSE(frmKeyColumnResolution::IsRowHandled(Row(0)));
    EXPECT_EQ(Pairs(keys[0]), QStringLiteral("PartNo>PartNo,Batch>Batch"));
    Select(0);
    dialogs.picker.answer = children[0]->IsColumnInTable(QStringLiteral("Spare10"));
    dialog->btnSubstitute->click();
    EXPECT_TRUE(frmKeyColumnResolution::IsRowHandled(Row(0)));
    // The first pair now uses Spare10, whose length 10 equals the parent's new one; the Batch pair
    // is left as it was.
    EXPECT_EQ(Pairs(keys[0]), QStringLiteral("Spare10>PartNo,Batch>Batch"));
}

} // namespace
