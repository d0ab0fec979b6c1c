// Data type names on a real document holding user-defined types: the
// storage type a name stands for, the duplicate test, valid data types, the
// column rules that judge a type by its storage type, and renames.

#include "model/RuleTypeTestFixture.h"

namespace {

// Gives each test a document holding three user-defined types over different storage types: Phone
// over VarChar, Counter over Int and Memo over Text. The tests reach these types by name through
// the document, and use the pointers only for a type's ID or to rename it.
class DataTypeNameTest : public RuleTypeTest {
protected:
    void SetUp() override
    {
        RuleTypeTest::SetUp();
        phone = NewType(QStringLiteral("Phone"), QStringLiteral("VarChar"));
        counter = NewType(QStringLiteral("Counter"), QStringLiteral("Int"));
        memo = NewType(QStringLiteral("Memo"), QStringLiteral("Text"));
    }
    CType* phone = nullptr;
    CType* counter = nullptr;
    CType* memo = nullptr;
};

} // namespace

TEST_F(DataTypeNameTest, TypeNamesStandForTheirStorageTypes)
{
    // The names differ from the declared ones in letter case, so the first two rows also show that
    // the lookup ignores case. A name that is no user-defined type comes back as it was given:
    // Sequence yields Sequence, so the result alone does not tell a caller that a type exists.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("PHONE"), QStringLiteral("VarChar")},
        {QStringLiteral("counter"), QStringLiteral("Int")},
        {QStringLiteral("Int"), QStringLiteral("Int")},
        {QStringLiteral("Bit"), QStringLiteral("Bit")},             // a naming-convention data type
        {QStringLiteral("Sequence"), QStringLiteral("Sequence")},   // nobody's
    };
    for (const auto& [name, storage] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(dbs->GetDataTypePhysicalStorageType(name), storage);
    }
    // Even the unknown name is answered without a message to the user.
    EXPECT_TRUE(Prompts().isEmpty());
}

TEST_F(DataTypeNameTest, DuplicateTypeNamesIgnoreLetterCaseButNeverTheAskingType)
{
    // A typeID of 0 asks on behalf of no existing type. With checkPhysical the built-in names
    // count too: varchar is a duplicate with it and free without it. Phone is taken when Counter
    // asks, but not when Phone itself asks.
    struct Case {
        QString name;
        int32_t typeID;
        bool checkPhysical;
        bool duplicate;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("varchar"), 0, true, true},
        {QStringLiteral("INTEGER"), 0, true, true},
        {QStringLiteral("varchar"), 0, false, false},
        {QStringLiteral("phone"), 0, false, true},
        {QStringLiteral("PHONE"), counter->lngTypeID(), true, true},
        {QStringLiteral("Phone"), phone->lngTypeID(), true, false},
        {QStringLiteral("phone"), phone->lngTypeID(), false, false},
        {QStringLiteral("Customers"), 0, true, false},
    };
    // The table must exist before the loop, so that the last row shows a table's name does not
    // block a type name.
    AddTable(QStringLiteral("Customers"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(dbs->IsDuplicateTypeName(c.name, c.typeID, c.checkPhysical), c.duplicate);
    }
}

TEST_F(DataTypeNameTest, ColumnsAreJudgedByTheirTypesStorageType)
{
    // The argument is passed by reference, yet an accepted name keeps the caller's spelling: memo
    // is not rewritten to Memo.
    QString dataType = QStringLiteral("memo");
    EXPECT_TRUE(dbs->IsValidDatatype(dataType));
    EXPECT_EQ(dataType, QStringLiteral("memo"));
    dataType = QStringLiteral("Sequence");
    EXPECT_FALSE(dbs->IsValidDatatype(dataType));

    CTable* table = AddTable(QStringLiteral("Calls"), {{QStringLiteral("ID"), QStringLiteral("Counter")},
                                                       {QStringLiteral("Notes"), QStringLiteral("Memo")},
                                                       {QStringLiteral("Number"), QStringLiteral("Phone")}});
    // A column of a type over Int may be the identity column.
    udtColumnProperties id = table->clsColumn(1)->udtColumnProperties();
    id.blnIdentity = true;
    id.lngSeed = 1;
    id.lngIncrement = 1;
    ASSERT_TRUE(table->UpdateColumn(QStringLiteral("ID"), id, false));
    EXPECT_TRUE(table->clsColumn(1)->blnIdentity());
    // One over VarChar may not.
    udtColumnProperties number = table->clsColumn(3)->udtColumnProperties();
    number.blnIdentity = true;
    number.lngSeed = 1;
    number.lngIncrement = 1;
    // The result is left unchecked; what counts is that the column does not carry the identity
    // flag afterwards.
    table->UpdateColumn(QStringLiteral("Number"), number, false);
    EXPECT_FALSE(table->clsColumn(3)->blnIdentity());

    // A column of a type over Text is refused in an index.
    CIndex* index = AddIndex(table, {QStringLiteral("Notes"), QStringLiteral("Number")});
    // The refused column does not stop the index: Notes (Memo, so Text) is left out, while Number
    // (Phone, so VarChar) stays.
    EXPECT_EQ(IndexColumnNames(index), QStringList{QStringLiteral("Number")});
}

TEST_F(DataTypeNameTest, RenamesReachColumnsAndDataTypeItemsButTheFirstNamingDoesNot)
{
    CTable* table = AddTable(QStringLiteral("Calls"), {{QStringLiteral("Home"), QStringLiteral("phone")},
                                                       {QStringLiteral("Blank"), QStringLiteral("NoSuchType")}});
    // The unknown type leaves this column's data type empty, which the last check needs: a rename
    // from an empty name would otherwise have a column to match.
    ASSERT_EQ(table->clsColumn(2)->strDataType(), QString());
    CNamingConvention* convention = dbs->clsNamingConvention();
    // The item is stored as PHONE and the Home column was given phone, so the rename has to find
    // both whatever their letter case.
    const int32_t item = convention->AddItem(QStringLiteral("PHONE"), QStringLiteral("ph"), QString(), 0,
                                             QStringLiteral("0"), 0, 0, false, false, 0, 0);
    ASSERT_GT(item, 0);
    int32_t tableItem = 0;
    ASSERT_TRUE(convention->IsReservedItemName(QStringLiteral("Table"), tableItem));

    // Writing the new root name is enough; the test makes no separate call to carry it to the
    // column and the item.
    Write(phone, [](udtTypeProperties& p) { p.strRootName = QStringLiteral("Telephone"); });
    EXPECT_EQ(table->clsColumn(1)->strDataType(), QStringLiteral("Telephone"));
    EXPECT_EQ(convention->udtNamingConventionItems(item).strType, QStringLiteral("Telephone"));
    EXPECT_EQ(convention->udtNamingConventionItems(item).strPrefix, QStringLiteral("ph"));
    // The answers follow the new name.
    EXPECT_EQ(dbs->GetDataTypePhysicalStorageType(QStringLiteral("TELEPHONE")), QStringLiteral("VarChar"));
    // The old name no longer stands for VarChar and comes back unchanged, like any unknown name.
    EXPECT_EQ(dbs->GetDataTypePhysicalStorageType(QStringLiteral("Phone")), QStringLiteral("Phone"));
    EXPECT_FALSE(dbs->IsDuplicateTypeName(QStringLiteral("phone"), 0, false));

    // The reserved item of the same name stays.
    dbs->ProcessTypeNameChange(QStringLiteral("Table"), QStringLiteral("Board"));
    EXPECT_EQ(convention->udtNamingConventionItems(tableItem).strType, QStringLiteral("Table"));

    // An empty old name renames nothing, whoever calls.
    dbs->ProcessTypeNameChange(QString(), QStringLiteral("Phone"));
    EXPECT_EQ(table->clsColumn(2)->strDataType(), QString());
}
