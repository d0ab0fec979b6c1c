// "Data Type Changed", driven headless over one fixture: a key changed on
// its parent side and on its child side, and a two-pair key.

#include "frmKeyColumnResolution.h"
#include "CKeyDialogs.h"
#include "document/DocumentDigest.h"
#include "model/KeyTestFixture.h"

#include <QApplication>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Customers (CustomerID key, Code, Notes) is the parent of Orders
// (OrderID key, CustomerID, Code) through ordersKey; Regions (RegionID, Zone, both key) is
// the parent of Offices (OfficeID key, RegionID, Zone) through a two-pair key.
class DataTypeChangedTest : public KeyTest {
protected:
    void SetUp() override
    {
        KeyTest::SetUp();
        regions = AddTable(QStringLiteral("Regions"));
        Append(regions, Column(QStringLiteral("RegionID"), QStringLiteral("Integer"), true));
        Append(regions, SizedColumn(QStringLiteral("Zone"), QStringLiteral("Char"), QStringLiteral("2")));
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
        dialog.reset();
        KeyTest::TearDown();
    }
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
    frmKeyColumnResolution& Open(CTable* table, int32_t position)
    {
        dialog = std::make_unique<frmProcessForeignKeyColumnDataTypeChange>();
        dialog->SetFormValues(dbs.get(), table->lngTableID(), position);
        dialog->show();
        QApplication::processEvents();
        QApplication::processEvents();
        return *dialog;
    }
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
    CForeignKey* ordersKey = nullptr;
    CForeignKey* officesKey = nullptr;
    std::unique_ptr<frmProcessForeignKeyColumnDataTypeChange> dialog;
};

TEST_F(DataTypeChangedTest, RowsTooltipsAndEnabling)
{
    struct Case {
        const char* what;
        CTable* table;
        int32_t position;
        QStringList rows;
        QString tooltip;
    };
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
        ASSERT_GT(Rows().size(), 0) << c.what;
        EXPECT_EQ(Row(0)->toolTip(0), c.tooltip) << c.what;
        EXPECT_TRUE(Row(0)->isSelected()) << c.what;
        EXPECT_TRUE(dialog->btnAdd->isEnabled()) << c.what;
        EXPECT_TRUE(dialog->btnAdd->toolTip().isEmpty()) << c.what;
        EXPECT_TRUE(dialog->btnSubstitute->toolTip().isEmpty()) << c.what;
        EXPECT_EQ(dialog->btnDelete->toolTip(), QStringLiteral("Delete ( Ctrl+D )")) << c.what;
        EXPECT_FALSE(dialog->blnDirty()) << c.what;
    }
    // No key uses the column: result 1 at once.
    Open(customers, 3);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 1);
}

TEST_F(DataTypeChangedTest, AddNamesTheColumnAndTakesOnlyTheTypeFromTheParent)
{
    // Parent side: the new child column has the parent's new type; the key
    // records it. Orders already holds CustomerID and CustomerID_1.
    Append(orders, Column(QStringLiteral("CustomerID_1"), QStringLiteral("Integer")));
    udtColumnProperties parent = customers->clsColumn(1)->udtColumnProperties();
    parent.strDataType = QStringLiteral("BigInt");
    parent.blnIdentity = true;
    parent.strDefault = QStringLiteral("(1)");
    customers->clsColumn(1)->setUdtColumnProperties(parent);
    Open(customers, 1);
    QTest::keyClick(dialog->lvwForeignKeys, Qt::Key_A, Qt::ControlModifier);
    const int32_t added = orders->IsColumnInTable(QStringLiteral("CustomerID_2"));
    ASSERT_GT(added, 0);
    const udtColumnProperties column = orders->clsColumn(added)->udtColumnProperties();
    EXPECT_EQ(column.strDataType, QStringLiteral("BigInt"));
    EXPECT_FALSE(column.blnPrimaryKey);
    EXPECT_FALSE(column.blnIdentity);
    EXPECT_TRUE(column.strDefault.isEmpty());
    EXPECT_EQ(Pairs(ordersKey), QStringLiteral("CustomerID_2>CustomerID"));
    EXPECT_EQ(ordersKey->udtForeignKeyColumn(1).strParentTableColumnDataType, QStringLiteral("BigInt"));
    EXPECT_TRUE(frmKeyColumnResolution::IsRowHandled(Row(0)));
    EXPECT_EQ(Row(0)->foreground(0).color(), QColor::fromRgb(frmKeyColumnResolution::HandledTextColor));
    EXPECT_FALSE(dialog->btnAdd->isEnabled());
    EXPECT_TRUE(dialog->blnDirty());
    // The last row handled: the focus went to OK; OK gives 1.
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 1);
}

TEST_F(DataTypeChangedTest, AddOnTheChildSideKeepsTheParentType)
{
    Retype(orders, 2, QStringLiteral("BigInt"));
    Open(orders, 2);
    dialog->btnAdd->click();
    const int32_t added = orders->IsColumnInTable(QStringLiteral("CustomerID_1"));
    ASSERT_GT(added, 0);
    EXPECT_EQ(orders->clsColumn(added)->strDataType(), QStringLiteral("Integer"));
    EXPECT_EQ(Pairs(ordersKey), QStringLiteral("CustomerID_1>CustomerID"));
    EXPECT_EQ(orders->clsColumn(2)->strDataType(), QStringLiteral("BigInt"));
}

TEST_F(DataTypeChangedTest, SubstituteDeleteAndOk)
{
    Append(orders, Column(QStringLiteral("AltCustomer"), QStringLiteral("BigInt")));
    Retype(customers, 1, QStringLiteral("BigInt"));
    Open(customers, 1);
    // Substitute through the scripted picker: the child columns of the new type.
    dialogs.picker.answer = orders->IsColumnInTable(QStringLiteral("AltCustomer"));
    QTest::keyClick(dialog->lvwForeignKeys, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.picker.calls.size(), 1);
    EXPECT_EQ(dialogs.picker.calls[0], QStringLiteral("CustomerID/BigInt/") +
                                           QString::number(dbs->GetTableIndexFromID(orders->lngTableID())));
    EXPECT_EQ(Pairs(ordersKey), QStringLiteral("AltCustomer>CustomerID"));
    EXPECT_TRUE(frmKeyColumnResolution::IsRowHandled(Row(0)));
    // A handled row ignores the keys.
    Select(0);
    QTest::keyClick(dialog->lvwForeignKeys, Qt::Key_Delete);
    EXPECT_TRUE(ui().messageBoxes.empty());

    // Delete: No keeps the key and the row; Yes deletes it. OK is refused
    // while a row is open.
    Retype(regions, 1, QStringLiteral("BigInt"));
    Open(regions, 1);
    ui().Clear();
    ui().queuedAnswers = {vbNo};
    QTest::keyClick(dialog->lvwForeignKeys, Qt::Key_Delete);
    EXPECT_FALSE(frmKeyColumnResolution::IsRowHandled(Row(0)));
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    ASSERT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_EQ(ui().messageBoxes[1].prompt, QStringLiteral("You must take action on all Foreign Keys to finish."));
    EXPECT_EQ(ui().messageBoxes[1].title, QStringLiteral("Action not complete"));
    EXPECT_TRUE(dialog->isVisible());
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
    EXPECT_EQ(dialog->GetResult(), 2);
}

// Through the real propagation: the column editor (scripted) gives the
// parent column a new type, "Data Type Changed" opens modally, Add, then
// Cancel answered Yes: the document is as before the edit, type included.
TEST_F(DataTypeChangedTest, CancelAfterAddPutsTheDocumentBack)
{
    CKeyDialogs realKeyDialogs;
    InstallKeyDialogs(&realKeyDialogs);
    const QString before = documenttest::Digest(*dbs);
    const int32_t columns = orders->lngColumnCount();
    editors.onColumn = [](udtColumnProperties& record) {
        record.strDataType = QStringLiteral("BigInt");
        return 1;
    };
    bool sawDialog = false;
    // Acts on the dialog once it is the modal window (or gives up).
    QTimer poll;
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<frmKeyColumnResolution*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->blnControlsLoaded()) {
            if (++tries > 200) {
                poll.stop();
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->hide();
            }
            return;
        }
        poll.stop();
        sawDialog = true;
        dialog->btnAdd->click();
        EXPECT_TRUE(frmKeyColumnResolution::IsRowHandled(dialog->lvwForeignKeys->topLevelItem(0)));
        ui().queuedAnswers = {vbYes};
        dialog->btnCancel->click();
    });
    poll.start(10);
    EXPECT_FALSE(customers->EditColumn(1));
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(customers->clsColumn(1)->strDataType(), QStringLiteral("Integer"));
    EXPECT_EQ(orders->lngColumnCount(), columns);
    EXPECT_EQ(documenttest::Digest(*dbs), before);
    InstallKeyDialogs(&dialogs);
}

} // namespace
