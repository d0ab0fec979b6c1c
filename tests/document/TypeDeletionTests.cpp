// User-defined types that columns use: deleting one with "Delete or
// Convert Column References" answered Yes, No or Cancel, a rename that a
// column refuses, and the column editor's data type list with the types.

#include "CType.h"
#include "CDatabaseSchemaDeletingInternal.h"
#include "model/KeyTestFixture.h"
#include "modUtilities.h"
#include "support/FakeDataTypeListTarget.h"

namespace {

using textconstants::CRLF;

} // namespace

// Products (ProductCode Sku key, AltCode Sku with a unique constraint, Name),
// OrderLines (OrderLineID, ProductCode) with a key to Products, Prices
// (Value Sku only) and Empty (no column). Sku is VarChar(20), not nullable.
class TypeDeletionTest : public KeyTest {
protected:
    // Builds the type first, then the columns that name it, then the key and the constraint over
    // those columns. The changed flag and the recorded messages are cleared last, so a test sees
    // only what it causes itself.
    void SetUp() override
    {
        KeyTest::SetUp();
        auto object = std::make_unique<CType>();
        // The pointer is taken before the object moves into the document, which owns it from then
        // on. The type gets its document and ID before it is appended.
        sku = object.get();
        sku->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(object));
        udtTypeProperties record;
        record.strRootName = QStringLiteral("Sku");
        record.strPhysicalStorageType = QStringLiteral("VarChar");
        record.enuSize = UseLength;
        record.lngLength = QStringLiteral("20");
        record.blnNullable = false;
        sku->setUdtTypeProperties(record);

        products = AddTable(QStringLiteral("Products"));
        Append(products, Column(QStringLiteral("ProductCode"), QStringLiteral("Sku"), true));
        // Written in small letters on purpose: a column must count as using the type whatever the
        // case of the name. The default value is there to show later that a conversion leaves it
        // alone.
        udtColumnProperties alternative = Column(QStringLiteral("AltCode"), QStringLiteral("sku"));
        alternative.strDefault = QStringLiteral("'none'");
        Append(products, alternative);
        Append(products, SizedColumn(QStringLiteral("Name"), QStringLiteral("VarChar"), QStringLiteral("50")));
        lines = AddTable(QStringLiteral("OrderLines"));
        Append(lines, Column(QStringLiteral("OrderLineID"), QStringLiteral("Integer"), true));
        // OrderLines has only OrderLineID up to here. Its ProductCode column comes with the key,
        // with the type Sku taken from the parent column.
        key = SilentKey(lines, products);
        constraint = Constraint(products, {QStringLiteral("AltCode")});
        prices = AddTable(QStringLiteral("Prices"));
        Append(prices, Column(QStringLiteral("Value"), QStringLiteral("Sku")));
        // Has no columns from the start, so it can show that deleting columns removes only tables
        // that lose their last one in the process.
        empty = AddTable(QStringLiteral("Empty"));
        dbs->BuildNameLookup();
        dbs->setBlnDirty(false);
        ui().Clear();
    }

    // Lists the tables in collection order, counting from 1, so a comparison also catches a table
    // that came back in another place.
    QStringList TableNames() const
    {
        QStringList names;
        for (int32_t i = 1; i <= dbs->lngTableCount(); ++i)
            names.append(dbs->clsTable(i)->strTableName());
        return names;
    }
    // Gives null when the table has no such column, since position 0 means not found. Most tests
    // use the result directly, so the name they pass must exist.
    const CColumn* ColumnOf(const CTable* table, const QString& name) const
    {
        const int32_t position = table->IsColumnInTable(name);
        return position > 0 ? table->clsColumn(position) : nullptr;
    }

    CType* sku = nullptr;
    CTable* products = nullptr;
    CTable* lines = nullptr;
    CTable* prices = nullptr;
    CTable* empty = nullptr;
    CForeignKey* key = nullptr;
    CUniqueConstraint* constraint = nullptr;
};

// Confirms what the other tests take for granted: the type name is held in the columns and also
// copied into the key's column pair and the constraint's column. If one copy were missing, the
// conversion and rename tests would prove less than they seem to.
TEST_F(TypeDeletionTest, TheFixtureUsesTheTypeEverywhere)
{
    ASSERT_EQ(key->lngColumnCount(), 1);
    EXPECT_EQ(key->udtForeignKeyColumn(1).strParentTableColumnDataType, QStringLiteral("Sku"));
    EXPECT_EQ(constraint->udtUniqueConstraintColumn(1).strDataType.toLower(), QStringLiteral("sku"));
    EXPECT_EQ(ColumnOf(lines, QStringLiteral("ProductCode"))->strDataType(), QStringLiteral("Sku"));
    EXPECT_TRUE(DocumentDeleting::IsDataTypeReferencedByTableColumn(*dbs, QStringLiteral("SKU")));
}

// Cancel must leave no trace: the type, the tables, the column types and the key's copied type
// stay, and the document does not become changed.
TEST_F(TypeDeletionTest, CancelKeepsTheTypeAndChangesNothing)
{
    ui().queuedAnswers = {vbCancel};
    EXPECT_FALSE(dbs->DeleteType(sku->lngTypeID(), false));
    // Stops the test if no box was shown, because front() on an empty list is undefined.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    const RecordedMessageBox& box = ui().messageBoxes.front();
    EXPECT_EQ(box.title, QStringLiteral("Delete or Convert Column References"));
    EXPECT_EQ(box.prompt, QStringLiteral("Would you like to delete Columns that use this Type?") + CRLF
                              + QStringLiteral(" - OR - ") + CRLF
                              + QStringLiteral("Would you like to Convert Columns that use this Type to its Physical Storage Type?")
                              + CRLF + CRLF + QStringLiteral("Yes - Delete Columns") + CRLF
                              + QStringLiteral("No - Convert to Physical Storage Type: VarChar") + CRLF
                              + QStringLiteral("Cancel - Don't delete the Type"));
    // No is the default button.
    EXPECT_EQ(box.buttons, vbYesNoCancel + vbQuestion + vbDefaultButton2);
    EXPECT_EQ(dbs->lngTypeCount(), 1);
    EXPECT_EQ(TableNames(), (QStringList{"Customers", "Orders", "Products", "OrderLines", "Prices", "Empty"}));
    EXPECT_EQ(ColumnOf(prices, QStringLiteral("Value"))->strDataType(), QStringLiteral("Sku"));
    // The count is also the position of the last key, as positions start at 1, and the last key is
    // the one SetUp made.
    EXPECT_EQ(dbs->clsForeignKey(dbs->lngForeignKeyCount())->udtForeignKeyColumn(1).strParentTableColumnDataType,
              QStringLiteral("Sku"));
    EXPECT_FALSE(dbs->blnDirty());
}

// The columns take over the type's whole storage definition, not just its name: VarChar, a length
// of 20 and not nullable. The type itself is gone afterwards, so no column, key pair or constraint
// may still name it.
TEST_F(TypeDeletionTest, NoConvertsColumnsKeyPairsAndUniqueConstraintsToTheStorageType)
{
    ui().queuedAnswers = {vbNo};
    ASSERT_TRUE(dbs->DeleteType(sku->lngTypeID(), false));
    EXPECT_EQ(dbs->lngTypeCount(), 0);
    EXPECT_EQ(TableNames(), (QStringList{"Customers", "Orders", "Products", "OrderLines", "Prices", "Empty"}));
    // Covers each column that used the type, including AltCode with its small-letter "sku" and the
    // child column of the key. The trace adds the column name to a failure, as the checks are the
    // same for all four.
    for (const auto& [table, name] : {std::pair{products, "ProductCode"}, std::pair{products, "AltCode"},
                                     std::pair{lines, "ProductCode"}, std::pair{prices, "Value"}}) {
        SCOPED_TRACE(name);
        const udtColumnProperties record = ColumnOf(table, QString::fromUtf8(name))->udtColumnProperties();
        EXPECT_EQ(record.strDataType, QStringLiteral("VarChar"));
        EXPECT_EQ(record.enuSize, int32_t(UseLength));
        EXPECT_EQ(record.lngLength, QStringLiteral("20"));
        EXPECT_FALSE(record.blnNullable);
    }
    // What the conversion does not touch stays.
    EXPECT_EQ(ColumnOf(products, QStringLiteral("AltCode"))->udtColumnProperties().strDefault, QStringLiteral("'none'"));
    EXPECT_TRUE(ColumnOf(products, QStringLiteral("ProductCode"))->blnPrimaryKey());
    // The key and the constraint keep their own copies of the data type, so converting the columns
    // alone would leave these two naming a deleted type.
    EXPECT_EQ(key->udtForeignKeyColumn(1).strParentTableColumnDataType, QStringLiteral("VarChar"));
    EXPECT_EQ(constraint->udtUniqueConstraintColumn(1).strDataType, QStringLiteral("VarChar"));
    EXPECT_TRUE(dbs->blnDirty());
}

TEST_F(TypeDeletionTest, YesDeletesTheColumnsAndOnlyTheTablesThatLostTheirLastColumn)
{
    // Their uses in the key and the constraint are deleted with them, after
    // the question about references that hold only that column.
    editors.substituteDeleteCancelAnswer = 2;
    // The first Yes chooses to delete the columns. The others stand ready for the questions that
    // follow while the columns are removed.
    ui().queuedAnswers = {vbYes, vbYes, vbYes, vbYes, vbYes};
    ASSERT_TRUE(dbs->DeleteType(sku->lngTypeID(), false)) << ShownMessages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dbs->lngTypeCount(), 0);
    // Prices had only its Value column and goes with it. Products keeps Name, OrderLines keeps
    // OrderLineID, and Empty stays because it lost nothing.
    EXPECT_EQ(TableNames(), (QStringList{"Customers", "Orders", "Products", "OrderLines", "Empty"}));
    EXPECT_EQ(ColumnNames(products), QStringList{QStringLiteral("Name")});
    EXPECT_EQ(ColumnNames(lines), QStringList{QStringLiteral("OrderLineID")});
    EXPECT_EQ(ColumnNames(empty), QStringList());
}

// The deletion is all or nothing. Once one column's deletion is cancelled, the type, the columns,
// the tables and the constraint must all be there again, and the document must count as unchanged.
TEST_F(TypeDeletionTest, YesWithAColumnDeletionCancelledPutsEverythingBack)
{
    // The answer 3 cancels, where the test above uses 2 to go ahead.
    editors.substituteDeleteCancelAnswer = 3;
    ui().queuedAnswers = {vbYes};
    EXPECT_FALSE(dbs->DeleteType(sku->lngTypeID(), false));
    EXPECT_EQ(dbs->lngTypeCount(), 1);
    EXPECT_EQ(TableNames(), (QStringList{"Customers", "Orders", "Products", "OrderLines", "Prices", "Empty"}));
    // Read through the pointers taken in SetUp, so the tables must still be the same objects after
    // everything is put back.
    EXPECT_EQ(ColumnNames(products), (QStringList{"ProductCode", "AltCode", "Name"}));
    EXPECT_EQ(ColumnNames(prices), QStringList{QStringLiteral("Value")});
    EXPECT_EQ(dbs->lngUniqueConstraintCount(), 1);
    EXPECT_FALSE(dbs->blnDirty());
}

// No column names this type, so there is nothing to ask. No answer is queued, and the list of
// boxes must stay empty.
TEST_F(TypeDeletionTest, AnUnusedTypeGoesWithoutTheColumnQuestion)
{
    auto object = std::make_unique<CType>();
    CType* unused = object.get();
    unused->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
    dbs->Append(std::move(object));
    udtTypeProperties record;
    record.strRootName = QStringLiteral("Unused");
    record.strPhysicalStorageType = QStringLiteral("Int");
    unused->setUdtTypeProperties(record);
    ui().Clear();
    ASSERT_TRUE(dbs->DeleteType(unused->lngTypeID(), false));
    EXPECT_TRUE(ui().messageBoxes.empty());
    // Two types existed before the call, and the one left is Sku.
    EXPECT_EQ(dbs->lngTypeCount(), 1);
}

// ---- Renaming a type ----------------------------------------------------------------------------

TEST_F(TypeDeletionTest, ARenameFollowsIntoEveryColumnOrNoneWhenAColumnRefuses)
{
    // The key over ProductCode follows the new type name in "Data Type Changed".
    dialogs.onDataTypeChange = [](CDatabaseSchema*, int32_t, int32_t) { return 1; };
    // The record is a copy, so nothing happens until it is written back. That write carries the
    // new name into the columns.
    udtTypeProperties record = sku->udtTypeProperties();
    record.strRootName = QStringLiteral("ItemCode");
    sku->setUdtTypeProperties(record);
    EXPECT_EQ(sku->strTypeName(), QStringLiteral("ItemCode"));
    EXPECT_EQ(ColumnOf(prices, QStringLiteral("Value"))->strDataType(), QStringLiteral("ItemCode"));
    // This column held "sku" in small letters and now has the new name exactly as the type spells
    // it.
    EXPECT_EQ(ColumnOf(products, QStringLiteral("AltCode"))->strDataType(), QStringLiteral("ItemCode"));

    // An index over a Value column stored as Text cannot follow: the rename
    // is refused as one, and the columns already renamed go back.
    record = sku->udtTypeProperties();
    // The name stays the same in this write and only the storage changes, so that the refusal
    // below comes from the later rename.
    record.strPhysicalStorageType = QStringLiteral("Text");
    record.enuSize = NotApplicable;
    sku->setUdtTypeProperties(record);
    CTable* notes = AddTable(QStringLiteral("Notes"));
    Append(notes, Column(QStringLiteral("Body"), QStringLiteral("Integer")));
    CIndex* index = nullptr;
    {
        // The index joins the document and gets its parent table before it takes a column. Body is
        // still an Integer at this point, so the index accepts it.
        auto made = std::make_unique<CIndex>();
        index = made.get();
        index->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
        dbs->Append(std::move(made));
        index->SetParentTable(notes->lngTableID());
        ASSERT_TRUE(index->AddColumn(notes->lngTableID(), QStringLiteral("Body"), 0));
    }
    // The column takes the type behind the index's back, as a file could hold it.
    udtColumnProperties body = notes->clsColumn(1)->udtColumnProperties();
    body.strDataType = QStringLiteral("ItemCode");
    notes->clsColumn(1)->setUdtColumnProperties(body);
    // Without this the rename would have no column to fail on, and the checks below would pass for
    // the wrong reason.
    ASSERT_EQ(notes->clsColumn(1)->strDataType(), QStringLiteral("ItemCode"));
    ui().Clear();
    dbs->setBlnDirty(false);

    // Tries to go back from ItemCode to Sku. The index over Body refuses, so the type must keep
    // ItemCode.
    record = sku->udtTypeProperties();
    record.strRootName = QStringLiteral("Sku");
    sku->setUdtTypeProperties(record);
    EXPECT_EQ(sku->strTypeName(), QStringLiteral("ItemCode"));
    // These columns have nothing that refuses the new name by itself. They must still read
    // ItemCode, as a half-finished rename would leave them naming a type that does not exist.
    EXPECT_EQ(ColumnOf(prices, QStringLiteral("Value"))->strDataType(), QStringLiteral("ItemCode"));
    EXPECT_EQ(ColumnOf(products, QStringLiteral("ProductCode"))->strDataType(), QStringLiteral("ItemCode"));
    EXPECT_EQ(notes->clsColumn(1)->strDataType(), QStringLiteral("ItemCode"));
    // One refused rename gives one message, not one for each column put back. Only the start of
    // the text is compared, up to the bracket where the arguments begin.
    ASSERT_EQ(ShownMessages().size(), 1);
    EXPECT_TRUE(ShownMessages().front().startsWith(QStringLiteral("CDatabaseSchema::ProcessIndexColumnDataTypeChange(")));
    // The type is still found by its kept name.
    EXPECT_EQ(dbs->GetTypeFromName(QStringLiteral("itemcode")), sku);
}

TEST_F(TypeDeletionTest, ARenameCancelledInDataTypeChangedLeavesEverything)
{
    int shown = 0;
    // Counts how often the dialog opens and answers 2, which cancels; the rename test above
    // answers 1 to accept. One rename must ask just once.
    dialogs.onDataTypeChange = [&](CDatabaseSchema*, int32_t, int32_t) {
        ++shown;
        return 2;
    };
    dbs->setBlnDirty(false);
    udtTypeProperties record = sku->udtTypeProperties();
    record.strRootName = QStringLiteral("ItemCode");
    sku->setUdtTypeProperties(record);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(sku->strTypeName(), QStringLiteral("Sku"));
    for (const auto& [table, name] : {std::pair{products, "ProductCode"}, std::pair{products, "AltCode"},
                                     std::pair{lines, "ProductCode"}, std::pair{prices, "Value"}}) {
        SCOPED_TRACE(name);
        // Compared without regard to case, because AltCode was created as "sku" and must not fail
        // for its spelling.
        EXPECT_TRUE(IsSameText(ColumnOf(table, QString::fromUtf8(name))->strDataType(), QStringLiteral("Sku"), 1));
    }
    EXPECT_EQ(key->udtForeignKeyColumn(1).strParentTableColumnDataType, QStringLiteral("Sku"));
    EXPECT_TRUE(IsSameText(constraint->udtUniqueConstraintColumn(1).strDataType, QStringLiteral("Sku"), 1));
    // The lookup by name must agree with the kept name, so the cancelled rename may not leave the
    // type listed under ItemCode.
    EXPECT_EQ(dbs->GetTypeFromName(QStringLiteral("Sku")), sku);
    EXPECT_FALSE(dbs->blnDirty());
}

// ---- The column editor's list -------------------------------------------------------------------

TEST_F(TypeDeletionTest, TheDataTypeListShowsTheTypesAfterTheConventionsInOneFreeze)
{
    // A second type is added after Sku so that the order of the types in the list can be checked.
    auto object = std::make_unique<CType>();
    CType* money = object.get();
    money->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
    dbs->Append(std::move(object));
    udtTypeProperties record;
    record.strRootName = QStringLiteral("Amount");
    record.strPhysicalStorageType = QStringLiteral("Money");
    money->setUdtTypeProperties(record);

    struct Case {
        QString dataType;
        QString selected;   // the selected entry's text
    };
    // The selection ignores case, so "amount" selects the Amount entry. A data type that matches
    // no entry leaves nothing selected.
    const Case cases[] = {
        {QStringLiteral("amount"), QStringLiteral("Amount - User Type")},
        {QStringLiteral("Sku"), QStringLiteral("Sku - User Type")},
        {QStringLiteral("Nothing"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataType.toStdString());
        // Made anew for each case, so the number of freezes belongs to a single load.
        testsupport::FakeDataTypeListTarget list;
        dbs->LoadComboBoxWithDataTypes(&list, c.dataType, QString());
        // The checks below count back from the end, and with fewer than two entries the index
        // count - 2 would be negative and turn into a huge size_t.
        ASSERT_GE(list.entries.size(), 2u);
        const qsizetype count = qsizetype(list.entries.size());
        // The types close the list in document order, not by alphabet: with 30 entries, Sku would
        // be at index 28 and Amount at 29. Each entry carries the type's ID as its item data.
        EXPECT_EQ(list.entries[size_t(count - 2)].text, QStringLiteral("Sku - User Type"));
        EXPECT_EQ(list.entries[size_t(count - 2)].itemData, sku->lngTypeID());
        EXPECT_EQ(list.entries[size_t(count - 1)].text, QStringLiteral("Amount - User Type"));
        EXPECT_EQ(list.SelectedText(), c.selected);
        // The list is frozen once for the whole load, not once per entry, and a depth of 0 shows
        // that the freeze was released again.
        EXPECT_EQ(list.freezes, 1);
        EXPECT_EQ(list.depth, 0);
    }

    // A convention entry of the data type stays selected.
    testsupport::FakeDataTypeListTarget list;
    // Sku is stored as VarChar too, but the selection goes by the name of the data type, so the
    // convention's own entry must win.
    dbs->LoadComboBoxWithDataTypes(&list, QStringLiteral("VarChar"), QString());
    EXPECT_TRUE(list.SelectedText().startsWith(QStringLiteral("VarChar - ")));
}
