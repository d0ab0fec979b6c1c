// The user-defined type: the checks every write of its record passes
// (storage type, size, name, owner, bound rule), renames carried into the
// document, its Type element, paste, reverse engineering, its sp_addtype and
// sp_bindrule text, the storage type list and the type editor.

#include "model/RuleTypeTestFixture.h"

#include "IDataTypeListTarget.h"
#include "modDataTypes.h"

#include <QStringList>

namespace {

// Load leaves its outcome in loaded rather than returning it, so a test checks loaded right after
// the call; the next Load overwrites it. The type is added to the document before the element is
// read and is returned even when the read is refused, which lets a test look at what a refused
// read left behind.
class TypeTest : public RuleTypeTest {
protected:
    // Reads one Type element into a new type of the document.
    CType* Load(const QString& text, CDatabaseSchema* document = nullptr)
    {
        // The parsed text lives only as long as this call. Whatever the type needs from its
        // element has to be in its own record by the time Load returns.
        XMLDocument xml;
        // The type starts without a name or storage type, so what a test finds in it afterwards
        // comes from the element or from the checks of the write.
        CType* type = NewType(QString(), QString(), document);
        loaded = type->LoadTypeFromXMLNode(Element(xml, text));
        return type;
    }
    // The children go in as raw text without escaping, so the caller passes well-formed XML. An
    // empty string gives an element without children, which the test of missing names uses.
    static QString TypeElement(const QString& children)
    {
        return QStringLiteral("<Type>") + children + QStringLiteral("</Type>");
    }
    // Outcome of the latest Load, false until one has succeeded.
    bool loaded = false;
};

// Records what a list is handed.
class TypeRecordingListTarget : public IDataTypeListTarget {
public:
    // Begin, clear and end go into one list so that their order can be compared. Entries and the
    // selection are kept apart and leave no trace in calls.
    void BeginUpdate() override { calls.append(QStringLiteral("begin")); }
    void EndUpdate() override { calls.append(QStringLiteral("end")); }
    void Clear() override
    {
        calls.append(QStringLiteral("clear"));
        entries.clear();
    }
    void AddEntry(const QString& text, int32_t itemData) override
    {
        // Text and item data are appended together, so the same position in entries and data
        // belongs to one entry.
        entries.append(text);
        data.push_back(itemData);
    }
    // The index counts from 0 and is a position in entries: the list test reads the chosen text
    // back with entries.at(selected).
    void Select(int32_t entryIndex) override { selected = entryIndex; }

    QStringList calls;
    QStringList entries;
    std::vector<int32_t> data;
    // -1 means no entry is selected. A list whose current value is not among its entries has to
    // leave it so.
    int32_t selected = -1;
};

} // namespace

// The default record is checked on a type outside a document, then the effect of the first write
// on a type inside one. The default itself is a combination the write does not let stand: Binary
// with kind 0 and length 0.
TEST_F(TypeTest, ANewTypeHoldsBinaryWithoutSize)
{
    CType type;
    EXPECT_TRUE(type.blnDirty());
    EXPECT_EQ(type.udtTypeProperties(), udtTypeProperties());
    EXPECT_EQ(type.udtTypeProperties().strPhysicalStorageType, QStringLiteral("Binary"));
    EXPECT_EQ(type.udtTypeProperties().lngLength, QStringLiteral("0"));

    // Binary takes a length: the first write makes kind 0 a length of 1.
    CType* added = NewType();
    Write(added, [](udtTypeProperties& p) { p.strRootName = QStringLiteral("Blob"); });
    // Only the name was written, yet the size changed: each write runs the whole record through
    // the size check. Kind 0 becomes UseLength because Binary needs a length, and the length "0"
    // is then raised to "1".
    EXPECT_EQ(added->udtTypeProperties().enuSize, UseLength);
    EXPECT_EQ(added->udtTypeProperties().lngLength, QStringLiteral("1"));
}

// An unknown storage type does not refuse the write; the storage type the record held before
// stays. For a new type that is Binary, for the second type it is varchar, which shows that the
// fallback is the previous value and not a fixed one.
TEST_F(TypeTest, StorageTypesOutsideTheListFallBack)
{
    CType* fresh = NewType();
    Write(fresh, [](udtTypeProperties& p) {
        p.strRootName = QStringLiteral("T1");
        p.strPhysicalStorageType = QStringLiteral("Varchar2");
    });
    EXPECT_EQ(fresh->udtTypeProperties().strPhysicalStorageType, QStringLiteral("Binary"));

    CType* type = NewType(QStringLiteral("T2"), QStringLiteral("varchar"));
    // The name is found although the list spells it VarChar, and the spelling given is the one
    // stored.
    EXPECT_EQ(type->udtTypeProperties().strPhysicalStorageType, QStringLiteral("varchar"));
    Write(type, [](udtTypeProperties& p) { p.strPhysicalStorageType = QStringLiteral("Date"); });
    EXPECT_EQ(type->udtTypeProperties().strPhysicalStorageType, QStringLiteral("varchar"));
}

// Each row is a storage type and three digits; the digit at position k is the kind stored when
// kind k is given. "Decimal 012" keeps all three, "Float 011" turns precision into a length but
// may go without a size, "Char 111" ends with a length whatever is given, and "Bit 000" drops
// every size.
TEST_F(TypeTest, EveryStorageTypeKeepsOnlyTheSizeKindsItTakes)
{
    // The kind each storage type ends with when given kind 0, 1 and 2.
    const QStringList table = {
        QStringLiteral("BigInt 000"), QStringLiteral("Binary 111"), QStringLiteral("Bit 000"),
        QStringLiteral("Char 111"), QStringLiteral("DateTime 000"), QStringLiteral("Decimal 012"),
        QStringLiteral("Float 011"), QStringLiteral("Image 000"), QStringLiteral("Int 000"),
        QStringLiteral("Integer 000"), QStringLiteral("Money 000"), QStringLiteral("nChar 111"),
        QStringLiteral("nText 000"), QStringLiteral("Numeric 012"), QStringLiteral("nVarChar 111"),
        QStringLiteral("Real 000"), QStringLiteral("SmallDateTime 000"), QStringLiteral("SmallInt 000"),
        QStringLiteral("SmallMoney 000"), QStringLiteral("SQL_Variant 000"), QStringLiteral("Text 000"),
        QStringLiteral("TinyInt 000"), QStringLiteral("UniqueIdentifier 000"), QStringLiteral("VarBinary 111"),
        QStringLiteral("VarChar 111"),
    };
    // Stops the test when the list of storage types grows or shrinks without this table, as a type
    // without a row would otherwise go unchecked.
    ASSERT_EQ(table.size(), PhysicalStorageTypes().size());
    // One type serves all rows. That works because each write below sets the storage type and all
    // four size values, so nothing of the round before takes part in the result.
    CType* type = NewType(QStringLiteral("Sized"));
    for (const QString& row : table) {
        const QString storage = row.section(QLatin1Char(' '), 0, 0);
        const QString kinds = row.section(QLatin1Char(' '), 1, 1);
        // A type that keeps no size kind is the one a load drops a size of,
        // in any letter case.
        EXPECT_EQ(IsSizelessDataType(storage), kinds == QStringLiteral("000")) << storage.toStdString();
        EXPECT_EQ(IsSizelessDataType(storage.toUpper()), kinds == QStringLiteral("000"))
            << storage.toStdString();
        for (int32_t given = 0; given <= 2; ++given) {
            SCOPED_TRACE((storage + QStringLiteral(" kind ") + QString::number(given)).toStdString());
            // Length 20 and precision 12 differ on purpose: the stored length then shows which of
            // the two it was taken from.
            Write(type, [&](udtTypeProperties& p) {
                p.strPhysicalStorageType = storage;
                p.enuSize = given;
                p.lngLength = QStringLiteral("20");
                p.lngPrecision = 12;
                p.lngScale = 3;
            });
            const udtTypeProperties p = type->udtTypeProperties();
            // The digit at position given is the expected kind. For "Float 011" and given 2 it is
            // 1, so the length expected below is "12".
            const int32_t kind = kinds.at(given).digitValue();
            EXPECT_EQ(p.enuSize, kind);
            // A length comes from the length given, or from the precision
            // when precision and scale do not apply.
            const QString length = kind != UseLength ? QStringLiteral("0")
                                   : given == UsePrecision ? QStringLiteral("12")
                                                           : QStringLiteral("20");
            EXPECT_EQ(p.lngLength, length);
            // Values that do not belong to the final kind are reset to 0. For VarChar with kind 2
            // the precision 12 moves into the length and is itself cleared, so it must be read
            // before the reset.
            EXPECT_EQ(p.lngPrecision, kind == UsePrecision ? 12 : 0);
            EXPECT_EQ(p.lngScale, kind == UsePrecision ? 3 : 0);
        }
    }
}

// False covers both types that take a size and names that are no storage type here, such as
// Postcode or an empty string, so it does not prove a name known. DateTime2 also shows that the
// whole name is compared: its beginning, DateTime, is sizeless.
TEST_F(TypeTest, SizedAndUnknownNamesAreNeverSizeless)
{
    for (const QString& name : {QStringLiteral("DateTime2"), QStringLiteral("Time"), QStringLiteral("Postcode"),
                                QString()})
        EXPECT_FALSE(IsSizelessDataType(name)) << name.toStdString();
}

TEST_F(TypeTest, SizesAreRaisedIntoRange)
{
    // The first five fields are written to the type, the want fields are what its record must hold
    // afterwards.
    struct Case {
        QString storage;
        int32_t kind;
        QString length;
        int32_t precision;
        int32_t scale;
        QString wantLength;
        int32_t wantPrecision;
        int32_t wantScale;
    };
    // Values out of range are corrected, not refused. Decimal with precision 5 and scale 9 gets
    // precision 9: the precision is raised to the scale, the scale is not cut. A negative scale
    // becomes 0 and a precision below 1 becomes 1. Only the exact text MAX passes as a length
    // without a number; "max", "abc", "-5" and "0" all end as "1". Char with kind 2 and precision
    // 0 first takes the length "0" from the precision and is then raised to "1".
    const std::vector<Case> cases = {
        {QStringLiteral("Decimal"), 2, QStringLiteral("0"), 0, 0, QStringLiteral("0"), 1, 0},
        {QStringLiteral("Decimal"), 2, QStringLiteral("0"), 5, 9, QStringLiteral("0"), 9, 9},
        {QStringLiteral("Numeric"), 2, QStringLiteral("0"), 8, -4, QStringLiteral("0"), 8, 0},
        {QStringLiteral("Numeric"), 2, QStringLiteral("0"), -3, -4, QStringLiteral("0"), 1, 0},
        {QStringLiteral("VarChar"), 1, QStringLiteral("MAX"), 0, 0, QStringLiteral("MAX"), 0, 0},
        {QStringLiteral("VarChar"), 1, QStringLiteral("max"), 0, 0, QStringLiteral("1"), 0, 0},
        {QStringLiteral("VarChar"), 1, QStringLiteral("abc"), 0, 0, QStringLiteral("1"), 0, 0},
        {QStringLiteral("VarChar"), 1, QStringLiteral("-5"), 0, 0, QStringLiteral("1"), 0, 0},
        {QStringLiteral("VarChar"), 1, QStringLiteral("0"), 0, 0, QStringLiteral("1"), 0, 0},
        {QStringLiteral("nChar"), 1, QStringLiteral("40"), 7, 2, QStringLiteral("40"), 0, 0},
        {QStringLiteral("VarChar"), 2, QStringLiteral("0"), 50, 2, QStringLiteral("50"), 0, 0},
        {QStringLiteral("Char"), 2, QStringLiteral("0"), 0, 0, QStringLiteral("1"), 0, 0},
    };
    CType* type = NewType(QStringLiteral("Sized"));
    for (const Case& c : cases) {
        SCOPED_TRACE((c.storage + QLatin1Char(' ') + c.length).toStdString());
        // All size values are written in each round, so the cases do not depend on their order
        // although they share one type.
        Write(type, [&](udtTypeProperties& p) {
            p.strPhysicalStorageType = c.storage;
            p.enuSize = c.kind;
            p.lngLength = c.length;
            p.lngPrecision = c.precision;
            p.lngScale = c.scale;
        });
        const udtTypeProperties p = type->udtTypeProperties();
        EXPECT_EQ(p.lngLength, c.wantLength);
        EXPECT_EQ(p.lngPrecision, c.wantPrecision);
        EXPECT_EQ(p.lngScale, c.wantScale);
    }
}

// Shows the repair in its steps: characters that may not stand in a name are removed, the rest is
// cut to 128 characters, and a clash with a type or storage type gets the first free number.
TEST_F(TypeTest, NamesAreRepairedAgainstTypesAndStorageTypes)
{
    AddTable(QStringLiteral("Orders"));
    // Has to exist before the cases run. "Int" clashes with the storage type, its first candidate
    // "Int_1" clashes with this type since letter case is ignored, and so "Int_2" is stored.
    NewType(QStringLiteral("INT_1"));
    const QString name130(130, QLatin1Char('n'));
    // The cases build on each other, because each one adds its type to the same document. "123"
    // loses its digits, ends empty and takes "_1"; "--" comes later and therefore gets "_2".
    // Swapping the two would swap the names expected.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("Int"), QStringLiteral("Int_2")},
        {QStringLiteral("varchar"), QStringLiteral("varchar_1")},
        {QStringLiteral("1st Type"), QStringLiteral("stType")},
        {name130, name130.left(128)},
        {QStringLiteral("  ph-one "), QStringLiteral("phone")},
        // Only types and storage types count: a table's name is free.
        {QStringLiteral("Orders"), QStringLiteral("Orders")},
        // A name that cleaning leaves empty is taken: "_1", then "_2".
        {QStringLiteral("123"), QStringLiteral("_1")},
        {QStringLiteral("--"), QStringLiteral("_2")},
    };
    for (const auto& [given, stored] : cases) {
        SCOPED_TRACE(given.left(20).toStdString());
        EXPECT_EQ(NewType(given)->strTypeName(), stored);
    }

    // Repeated duplicates of a 128-character name: 125 characters and "_1"
    // to "_9", then 124 characters and "_10".
    const QString name128(128, QLatin1Char('d'));
    // Takes the full 128-character name, so that each of the ten types below runs into a clash.
    NewType(name128);
    for (int n = 1; n <= 10; ++n) {
        const QString suffix = QStringLiteral("_") + QString::number(n);
        // The name is shortened to make room for the suffix. With n = 1 it keeps 126 - 1 = 125
        // characters and adds 2, with n = 10 it keeps 126 - 2 = 124 and adds 3.
        EXPECT_EQ(NewType(name128)->strTypeName(), name128.left(126 - QString::number(n).size()) + suffix);
    }
    // Types are counted from 1, so the count is also the index of the last one added. Its name is
    // 124 + 3 = 127 characters, one short of the 128 that a name without a suffix may reach.
    EXPECT_EQ(dbs->clsType(dbs->lngTypeCount())->strTypeName().size(), 127);
}

// Owners go through cleaning as names do: spaces, the period and the semicolon are removed. The
// period matters because it separates owner and name in SQL.
TEST_F(TypeTest, OwnersAreCleaned)
{
    CType* type = NewType(QStringLiteral("Phone"));
    Write(type, [](udtTypeProperties& p) { p.strOwner = QStringLiteral(" d b.o; "); });
    EXPECT_EQ(type->udtTypeProperties().strOwner, QStringLiteral("dbo"));
}

// A rename has three receivers: the columns that use the type, the items of the naming convention
// and the explorer. The test takes them through a plain rename, a rename during editing, a write
// without a rename and the first naming of another type.
TEST_F(TypeTest, OnlyARealRenameReachesColumnsItemsAndTheExplorer)
{
    CType* type = NewType(QStringLiteral("Phone"), QStringLiteral("VarChar"));
    // Work names the type in another letter case and still has to follow its renames. Odd names a
    // type that does not exist and ends with an empty data type, which the end of the test relies
    // on.
    CTable* table = AddTable(QStringLiteral("Customers"),
                             {{QStringLiteral("Home"), QStringLiteral("Phone")},
                              {QStringLiteral("Work"), QStringLiteral("PHONE")},
                              {QStringLiteral("Age"), QStringLiteral("Int")},
                              {QStringLiteral("Odd"), QStringLiteral("NoSuchType")}});
    ASSERT_EQ(table->clsColumn(4)->strDataType(), QString());
    CNamingConvention* convention = dbs->clsNamingConvention();
    // Stores the type by the lower-case name, which differs from the type's name at this point;
    // the item has to follow the later rename to Telephone all the same.
    const int32_t item = convention->AddItem(QStringLiteral("phone"), QStringLiteral("ph"), QString(), 0,
                                             QStringLiteral("0"), 0, 0, false, false, 0, 0);
    ASSERT_GT(item, 0);
    // Drops the calls made during the setup, so that the counts below cover the renames alone.
    window.calls.clear();

    // A change of letter case alone is a rename.
    Write(type, [](udtTypeProperties& p) { p.strRootName = QStringLiteral("phone"); });
    EXPECT_EQ(table->clsColumn(1)->strDataType(), QStringLiteral("phone"));
    EXPECT_EQ(table->clsColumn(2)->strDataType(), QStringLiteral("phone"));
    EXPECT_EQ(table->clsColumn(3)->strDataType(), QStringLiteral("Int"));
    ASSERT_EQ(ExplorerUpdates().size(), 1u);
    EXPECT_EQ(ExplorerUpdates()[0].kind, enuSchemaObjectType);
    EXPECT_EQ(ExplorerUpdates()[0].name, QStringLiteral("phone"));

    // While the type is being edited, a rename still reaches columns and naming items, but the
    // explorer is left out: its count stays at 1. The flag is taken back right after the write,
    // since it would hold back later updates too.
    type->setBlnBeingEdited(true);
    Write(type, [](udtTypeProperties& p) { p.strRootName = QStringLiteral("Telephone"); });
    type->setBlnBeingEdited(false);
    EXPECT_EQ(table->clsColumn(1)->strDataType(), QStringLiteral("Telephone"));
    EXPECT_EQ(convention->udtNamingConventionItems(item).strType, QStringLiteral("Telephone"));
    EXPECT_EQ(ExplorerUpdates().size(), 1u);

    // Writing the same name renames nothing; the first naming of a new type
    // leaves the column without a data type alone.
    Write(type, [](udtTypeProperties& p) { p.blnNullable = true; });
    EXPECT_EQ(ExplorerUpdates().size(), 1u);
    // The name goes from empty to Fresh. If that were treated as a rename, columns whose data type
    // is the old, empty name would match, and Odd would suddenly be of type Fresh.
    NewType(QStringLiteral("Fresh"));
    EXPECT_EQ(table->clsColumn(4)->strDataType(), QString());
}

// A rule ID is only valid while the document holds a rule with it. The test goes through both ways
// to lose one: an ID that never existed and a rule removed after it was bound.
TEST_F(TypeTest, ABoundRuleThatIsGoneIsDroppedOnWriteAndOnSave)
{
    CRule* rule = NewRule(QStringLiteral("rulPhone"));
    CType* type = NewType(QStringLiteral("Phone"), QStringLiteral("VarChar"));
    Write(type, [&](udtTypeProperties& p) { p.lngRuleID = rule->lngRuleID(); });
    EXPECT_EQ(type->udtTypeProperties().lngRuleID, rule->lngRuleID());
    // No rule has this ID. The write itself goes through and stores 0, which means no rule.
    Write(type, [](udtTypeProperties& p) { p.lngRuleID = 9999; });
    EXPECT_EQ(type->udtTypeProperties().lngRuleID, 0);

    Write(type, [&](udtTypeProperties& p) { p.lngRuleID = rule->lngRuleID(); });
    // Rules are counted from 1 and this is the only one. The type is not written here, so the SQL
    // and the save below have to cope with a rule that has gone in the meantime.
    dbs->RemoveAt<CRule>(1);
    // No sp_bindrule line follows, as there is no rule left to name. The length 1 comes from the
    // size check, and without an owner the statement ends after the null option.
    EXPECT_EQ(type->GenerateSQL(), QStringLiteral("EXEC sp_addtype Phone, 'VarChar(1)', 'NOT NULL'"));
    XMLDocument xml;
    ASSERT_TRUE(type->SaveType(xml.doc().append_child("Types"), QStringLiteral("\t")));
    EXPECT_FALSE(xml.ToString().contains(QStringLiteral("strBindToRule")));
    // Saving does more than leave the element out: it also clears the ID in the record, so file
    // and memory agree afterwards.
    EXPECT_EQ(type->udtTypeProperties().lngRuleID, 0);
}

// Three types cover the three size kinds: a length with a rule, precision with scale, and no size.
// They are saved, read into a second document and saved again, and the two texts are compared.
TEST_F(TypeTest, ElementRoundTripsWithAndWithoutABoundRule)
{
    CRule* rule = NewRule(QStringLiteral("rulPhone"));
    CType* bound = NewType(QStringLiteral("Phone"), QStringLiteral("VarChar"));
    Write(bound, [&](udtTypeProperties& p) {
        p.strOwner = QStringLiteral("dbo");
        p.enuSize = UseLength;
        p.lngLength = QStringLiteral("20");
        p.lngRuleID = rule->lngRuleID();
        p.blnFutureOnly = true;
    });
    CType* money = NewType(QStringLiteral("Amount"), QStringLiteral("Decimal"));
    Write(money, [](udtTypeProperties& p) {
        p.enuSize = UsePrecision;
        p.lngPrecision = 10;
        p.lngScale = 2;
        p.blnNullable = true;
    });
    CType* flag = NewType(QStringLiteral("Flag"), QStringLiteral("Bit"));

    XMLDocument xml;
    pugi::xml_node parent = xml.doc().append_child("Types");
    for (CType* type : {bound, money, flag})
        ASSERT_TRUE(type->SaveType(parent, QStringLiteral("\t")));
    // Saving clears the dirty flag, so a type counts as unchanged once its element is written.
    EXPECT_FALSE(bound->blnDirty());
    const QString written = xml.ToString();
    // Compared character by character, with the comment, the CRLF line ends and the tab-only lines
    // ahead of each element. The rule stands in the text by name and not by ID, because an ID
    // means nothing in another document.
    EXPECT_TRUE(written.startsWith(QStringLiteral(
        "<Types>\t\t\r\n\t\t<!-- Phone -->\r\n\t\t<Type>\r\n"
        "\t\t\t\r\n\t\t\t<strRootName>Phone</strRootName>\r\n"
        "\t\t\t\r\n\t\t\t<strOwner>dbo</strOwner>\r\n"
        "\t\t\t\r\n\t\t\t<strPhysicalStorageType>VarChar</strPhysicalStorageType>\r\n"
        "\t\t\t\r\n\t\t\t<strSize lngLength=\"20\">UseLength</strSize>\r\n"
        "\t\t\t\r\n\t\t\t<strBindToRule>rulPhone</strBindToRule>\r\n"
        "\t\t\t\r\n\t\t\t<blnNullable>False</blnNullable>\r\n"
        "\t\t\t\r\n\t\t\t<blnFutureOnly>True</blnFutureOnly>\r\n"
        "\t\t\r\n\t\t</Type>\r\n")))
        << written.toStdString();
    // The attributes of strSize follow the kind: precision and scale here, a length above, and
    // none for NotApplicable.
    EXPECT_TRUE(written.contains(QStringLiteral("<strSize lngPrecision=\"10\" lngScale=\"2\">UsePrecision</strSize>")));
    EXPECT_TRUE(written.contains(QStringLiteral("<strSize>NotApplicable</strSize>")));

    // Read into another document that has the rule, and written again.
    CDatabaseSchema other;
    // Must be there before the types are read, because the read turns the rule's name into an ID.
    // The spelling differs from the file's to show that the search ignores letter case.
    CRule* otherRule = NewRule(QStringLiteral("RULPHONE"), &other);
    XMLDocument again;
    ASSERT_TRUE(again.LoadXML(written));
    XMLDocument rewritten;
    pugi::xml_node target = rewritten.doc().append_child("Types");
    for (pugi::xml_node element = again.doc().first_child().child("Type"); element;
         element = element.next_sibling("Type")) {
        CType* copy = NewType(QString(), QString(), &other);
        ASSERT_TRUE(copy->LoadTypeFromXMLNode(element));
        copy->SaveType(target, QStringLiteral("\t"));
    }
    // The copy must be bound to the rule of its own document, so the ID is compared with the one
    // of otherRule and not with the one of rule.
    EXPECT_EQ(other.clsType(1)->udtTypeProperties().lngRuleID, otherRule->lngRuleID());
    // Amount has no rule and so nothing that depends on the document, which allows its whole
    // record to be compared.
    EXPECT_EQ(other.clsType(2)->udtTypeProperties(), money->udtTypeProperties());
    // The name written comes from the rule found, not from the text read, so RULPHONE is the only
    // difference. The replacement works on a copy because replace changes the string it is called
    // on.
    EXPECT_EQ(rewritten.ToString(), QString(written).replace(QStringLiteral("rulPhone"), QStringLiteral("RULPHONE")));
}

// Two kinds of bad input are told apart. A well-formed number out of range is read and then
// corrected by the write, while text that is no number or boolean refuses the whole element.
TEST_F(TypeTest, ReaderReadsNumbersStrictlyAndRefusesWhatIsNone)
{
    // A sign survives the read; the size check then raises the values.
    CType* signed_ = Load(TypeElement(QStringLiteral(
        "<STRROOTNAME> Amount </STRROOTNAME><strphysicalstoragetype>Decimal</strphysicalstoragetype>"
        "<strSize lngPrecision=\"-5\" lngScale=\"-2\">UsePrecision</strSize><blnNullable>1</blnNullable>")));
    // The element names are matched without regard to letter case, the name is trimmed, and "1" is
    // read as true.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(signed_->strTypeName(), QStringLiteral("Amount"));
    EXPECT_EQ(signed_->udtTypeProperties().lngPrecision, 1);
    EXPECT_EQ(signed_->udtTypeProperties().lngScale, 0);
    EXPECT_TRUE(signed_->udtTypeProperties().blnNullable);

    // Names and owners are cleaned on the way in; exactly MAX stays a length.
    CType* dirty = Load(TypeElement(QStringLiteral(
        "<strRootName>ph;one--</strRootName><strOwner>d-b o</strOwner>"
        "<strPhysicalStorageType>VarBinary</strPhysicalStorageType><strSize lngLength=\"MAX\">UseLength</strSize>")));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(dirty->strTypeName(), QStringLiteral("phone"));
    EXPECT_EQ(dirty->udtTypeProperties().strOwner, QStringLiteral("dbo"));
    EXPECT_EQ(dirty->udtTypeProperties().lngLength, QStringLiteral("MAX"));

    // Another letter case of the size kind is none: kind 0, then a length.
    CType* lower = Load(TypeElement(QStringLiteral(
        "<strRootName>Code</strRootName><strPhysicalStorageType>VarChar</strPhysicalStorageType>"
        "<strSize lngLength=\"30\">uselength</strSize>")));
    ASSERT_TRUE(loaded);
    // The unknown kind leaves the length attribute unused. VarChar then forces UseLength with the
    // length "0", which is raised to "1"; the 30 is lost without the read failing.
    EXPECT_EQ(lower->udtTypeProperties().enuSize, UseLength);
    EXPECT_EQ(lower->udtTypeProperties().lngLength, QStringLiteral("1"));

    // Each entry has one value that cannot be read: a word and an empty text as booleans, MAX in
    // lower case, a space inside a number, a fraction, and a number too large for 32 bits. Note
    // that "max" is refused here, while a direct write turns it into "1". The one-letter names
    // serve the check of the message below.
    const QStringList refused = {
        QStringLiteral("<strRootName>A</strRootName><blnNullable>yes</blnNullable>"),
        QStringLiteral("<strRootName>B</strRootName><blnFutureOnly></blnFutureOnly>"),
        QStringLiteral("<strRootName>C</strRootName><strSize lngLength=\"max\">UseLength</strSize>"),
        QStringLiteral("<strRootName>D</strRootName><strSize lngLength=\"2 0\">UseLength</strSize>"),
        QStringLiteral("<strRootName>E</strRootName><strSize lngPrecision=\"1.5\">UsePrecision</strSize>"),
        QStringLiteral("<strRootName>F</strRootName><strSize lngScale=\"99999999999\">UsePrecision</strSize>"),
    };
    for (const QString& children : refused) {
        SCOPED_TRACE(children.toStdString());
        // Empties the prompts of the round before, so that exactly one message belongs to each
        // element.
        ui().Clear();
        CType* type = Load(TypeElement(children));
        EXPECT_FALSE(loaded);
        // The name stands ahead of the bad value and was read correctly, yet it is not kept: a
        // refused element leaves the type unnamed.
        EXPECT_EQ(type->strTypeName(), QString());
        ASSERT_EQ(Prompts().size(), 1);
        // "<strRootName>" is 13 characters long, so the character at position 13 is the one-letter
        // name, A for the first entry. The message can name the type because the name had been
        // read before the failure.
        EXPECT_TRUE(Prompts()[0].startsWith(QStringLiteral("CType::GetTypePropertiesFromXMLNode(")
                                            + children.mid(13, 1) + QStringLiteral(").  Error#")));
    }
}

// Unknown children and missing rules are reported but do not stop the load, unlike the unreadable
// values in the test before.
TEST_F(TypeTest, ReaderReportsUnknownChildrenAndRulesAndNamesMissingRoots)
{
    ui().Clear();
    CType* type = Load(TypeElement(QStringLiteral(
        "<strRootName>Phone</strRootName><strColour>red</strColour><strBindToRule>rulGone</strBindToRule>")));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(type->udtTypeProperties().lngRuleID, 0);
    // The order is part of the check. A missing rule gives two messages, first from the document
    // that looked for it and then from the type that asked, which adds the type's name.
    EXPECT_EQ(Prompts(), (QStringList{
                             QStringLiteral("CType::GetTypePropertiesFromXMLNode( Phone ).\r\nError.  Unknown Node Type: strColour"),
                             QStringLiteral("CDatabaseSchema::GetRuleFromName().  Error.\r\nRule Not Found: rulGone"),
                             QStringLiteral("CType::GetTypeRuleID( Phone ).\r\nError.  Cannot find Rule: rulGone"),
                         }));

    // Without a name: "_1", then "_2".
    EXPECT_EQ(Load(TypeElement(QString()))->strTypeName(), QStringLiteral("_1"));
    // A name of blanks is treated like none. It gets "_2" only because the type loaded just before
    // stays in the document and holds "_1".
    EXPECT_EQ(Load(TypeElement(QStringLiteral("<strRootName> </strRootName>")))->strTypeName(), QStringLiteral("_2"));
}

// A paste has two steps: the clipboard text is read into a source type, and PasteType then takes
// the source over into the target document, where name and rule are settled.
TEST_F(TypeTest, PasteRenamesAClashAndFindsItsRuleByName)
{
    // The clipboard text read into a scratch document keeps the rule's name.
    CDatabaseSchema scratch;
    XMLDocument xml;
    CType source;
    // The source gets a document and an ID but is not added to the document's types. The document
    // has no rules, so a search during the read would find nothing.
    source.SetDatabaseSchema(&scratch, scratch.lngNewSchemaObjectIndex());
    ASSERT_TRUE(source.LoadPastedTypeFromXMLNode(Element(
        xml, TypeElement(QStringLiteral("<strRootName>Phone</strRootName><strOwner>d-bo</strOwner>"
                                        "<strPhysicalStorageType>VarChar</strPhysicalStorageType>"
                                        "<strBindToRule>rulPhone</strBindToRule>")))));
    // The record carries the rule as a name at this stage. PasteType needs it to find the rule in
    // the target document.
    EXPECT_EQ(source.udtTypeProperties().strBindToRule, QStringLiteral("rulPhone"));
    EXPECT_EQ(source.udtTypeProperties().strOwner, QStringLiteral("dbo"));

    NewType(QStringLiteral("PHONE"));
    CRule* rule = NewRule(QStringLiteral("RulPhone"));
    // Read after the type and the rule have been added, since both use up IDs, and before the
    // paste, which must take the next one.
    const int32_t nextID = dbs->GetCurrentNewSchemaObjectIndex() + 1;
    CType pasted;
    // A new type starts dirty. Without this reset, the last check would pass even if the paste did
    // not set the flag.
    pasted.setBlnDirty(false);
    ASSERT_TRUE(pasted.PasteType(&source, dbs.get()));
    EXPECT_EQ(pasted.lngTypeID(), nextID);
    EXPECT_EQ(pasted.dbsParent(), dbs.get());
    // The clash with PHONE is found in spite of the letter case, and the new name keeps the
    // spelling of the source.
    EXPECT_EQ(pasted.strTypeName(), QStringLiteral("Phone_1"));
    // rulPhone from the clipboard finds RulPhone, again without regard to letter case, and the ID
    // stored is the target document's.
    EXPECT_EQ(pasted.udtTypeProperties().lngRuleID, rule->lngRuleID());
    EXPECT_TRUE(pasted.blnDirty());
}

// The caller does not say which size kind applies. The size is taken as precision and scale, and
// the size check fits it to the storage type: 50 becomes the length of varchar, stays the
// precision of decimal, and is dropped for int.
TEST_F(TypeTest, ReverseEngineeringTreatsTheSizeAsPrecisionAndScale)
{
    CRule* rule = NewRule(QStringLiteral("rulCode"));
    struct Case {
        QString storage;
        int32_t wantKind;
        QString wantLength;
        int32_t wantPrecision;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("varchar"), UseLength, QStringLiteral("50"), 0},
        {QStringLiteral("decimal"), UsePrecision, QStringLiteral("0"), 50},
        {QStringLiteral("int"), NotApplicable, QStringLiteral("0"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storage.toStdString());
        CType* type = NewType();
        udtTypeProperties record;
        // The space in the name and the period in the owner below are there to show that catalog
        // values are cleaned like typed ones.
        record.strRootName = QStringLiteral("t ") + c.storage;
        record.strOwner = QStringLiteral("d.bo");
        record.strPhysicalStorageType = c.storage;
        record.lngLength = QStringLiteral("50");
        record.lngPrecision = 50;
        record.lngScale = 4;
        // Cleared after NewType, so that the explorer check at the end of the round covers the
        // reverse engineering alone.
        window.calls.clear();
        ASSERT_TRUE(type->ReverseEngineerType(record, QStringLiteral("RULCODE")));
        const udtTypeProperties p = type->udtTypeProperties();
        EXPECT_EQ(p.strRootName, QStringLiteral("t") + c.storage);
        EXPECT_EQ(p.strOwner, QStringLiteral("dbo"));
        EXPECT_EQ(p.enuSize, c.wantKind);
        EXPECT_EQ(p.lngLength, c.wantLength);
        EXPECT_EQ(p.lngPrecision, c.wantPrecision);
        EXPECT_EQ(p.lngRuleID, rule->lngRuleID());
        // The editing flag must be off again at the end, otherwise later renames of the type would
        // not reach the explorer.
        EXPECT_FALSE(type->blnBeingEdited());
        EXPECT_TRUE(ExplorerUpdates().empty());
    }
}

TEST_F(TypeTest, ReverseEngineeringReadsTheLengthMinusOneAsMax)
{
    // A 2005-2022 catalog: length and precision -1 for a MAX type.
    struct Case {
        QString storage;
        QString length;
        int32_t precision;
        int32_t wantKind;
        QString wantLength;
    };
    // The length -1 decides, not the precision: varbinary has precision 0 and still becomes MAX.
    // For nvarchar with 100 and 50 the precision wins, as the catalog gives the length in bytes,
    // two for each character. char has no MAX form, so its -1 goes through the size check and ends
    // as 1.
    const std::vector<Case> cases = {
        {QStringLiteral("varchar"), QStringLiteral("-1"), -1, UseLength, QStringLiteral("MAX")},
        {QStringLiteral("nvarchar"), QStringLiteral("-1"), -1, UseLength, QStringLiteral("MAX")},
        {QStringLiteral("varbinary"), QStringLiteral("-1"), 0, UseLength, QStringLiteral("MAX")},
        {QStringLiteral("nvarchar"), QStringLiteral("100"), 50, UseLength, QStringLiteral("50")},
        {QStringLiteral("char"), QStringLiteral("-1"), -1, UseLength, QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.storage + QLatin1Char(' ') + c.length).toStdString());
        CType* type = NewType();
        udtTypeProperties record;
        // The precision keeps the two nvarchar names apart, "tnvarchar1" and "tnvarchar50"; a
        // clash would have one of them renamed.
        record.strRootName = QStringLiteral("t") + c.storage + QString::number(c.precision).remove(QLatin1Char('-'));
        record.strOwner = QStringLiteral("dbo");
        record.strPhysicalStorageType = c.storage;
        record.lngLength = c.length;
        record.lngPrecision = c.precision;
        ASSERT_TRUE(type->ReverseEngineerType(record, QString()));
        const udtTypeProperties p = type->udtTypeProperties();
        EXPECT_EQ(p.enuSize, c.wantKind);
        EXPECT_EQ(p.lngLength, c.wantLength);
        // The storage type keeps the catalog's spelling, and MAX stands in the brackets just as a
        // number would.
        EXPECT_EQ(type->StorageTypeSQL(), c.storage + QLatin1Char('(') + c.wantLength + QLatin1Char(')'));
    }
}

// The text has one statement or two. The owner and FutureOnly are trailing arguments that are left
// out when not set, and the sp_bindrule line appears only with a rule.
TEST_F(TypeTest, SqlAddsTheTypeAndBindsItsRule)
{
    CRule* rule = NewRule(QStringLiteral("PhoneRule"));
    CType* type = NewType(QStringLiteral("PhoneNumber"), QStringLiteral("VarChar"));
    Write(type, [&](udtTypeProperties& p) {
        p.lngLength = QStringLiteral("20");
        p.strOwner = QStringLiteral("dbo");
        p.lngRuleID = rule->lngRuleID();
        p.blnFutureOnly = true;
    });
    // The argument order differs between the statements: sp_addtype names the type first,
    // sp_bindrule names the rule first and then the type.
    EXPECT_EQ(type->GenerateSQL(), QStringLiteral("EXEC sp_addtype PhoneNumber, 'VarChar(20)', 'NOT NULL', 'dbo'\r\n"
                                                  "EXEC sp_bindrule 'PhoneRule', 'PhoneNumber', 'FutureOnly'"));
    Write(type, [](udtTypeProperties& p) {
        p.strOwner.clear();
        p.blnNullable = true;
        p.blnFutureOnly = false;
    });
    EXPECT_EQ(type->GenerateSQL(), QStringLiteral("EXEC sp_addtype PhoneNumber, 'VarChar(20)', 'NULL'\r\n"
                                                  "EXEC sp_bindrule 'PhoneRule', 'PhoneNumber'"));

    CType* amount = NewType(QStringLiteral("Amount"), QStringLiteral("Decimal"));
    Write(amount, [](udtTypeProperties& p) {
        p.enuSize = UsePrecision;
        p.lngPrecision = 10;
        p.lngScale = 2;
    });
    // Precision and scale are joined by a comma without a space, and the type has no rule, so no
    // second line follows.
    EXPECT_EQ(amount->GenerateSQL(), QStringLiteral("EXEC sp_addtype Amount, 'Decimal(10,2)', 'NOT NULL'"));
    // Reserved words are bracketed where they stand as names.
    rule->setStrRuleName(QStringLiteral("Check"));
    CType* reserved = NewType(QStringLiteral("Select"), QStringLiteral("Int"));
    Write(reserved, [&](udtTypeProperties& p) { p.lngRuleID = rule->lngRuleID(); });
    // The brackets stand inside the quotes in sp_bindrule, while the type's name in sp_addtype has
    // no quotes. Int is not a name here but the storage type, and stays without brackets.
    EXPECT_EQ(reserved->GenerateSQL(), QStringLiteral("EXEC sp_addtype [Select], 'Int', 'NOT NULL'\r\n"
                                                      "EXEC sp_bindrule '[Check]', '[Select]'"));
}

TEST_F(TypeTest, StorageTypeListFillsAListTarget)
{
    TypeRecordingListTarget target;
    CType::LoadComboBoxWithPhysicalStorageTypes(&target, QStringLiteral("NVARCHAR"));
    // The old content is cleared inside the update, so a list on screen does not show the empty
    // state between.
    EXPECT_EQ(target.calls, (QStringList{QStringLiteral("begin"), QStringLiteral("clear"), QStringLiteral("end")}));
    EXPECT_EQ(target.entries, PhysicalStorageTypes());
    // The item data is the position in the storage type list counted from 1, so the last of the 25
    // entries carries 25. The index handed to Select counts from 0.
    EXPECT_EQ(target.data.front(), 1);
    EXPECT_EQ(target.data.back(), 25);
    EXPECT_EQ(target.entries.at(target.selected), QStringLiteral("nVarChar"));

    TypeRecordingListTarget none;
    CType::LoadComboBoxWithPhysicalStorageTypes(&none, QStringLiteral("Date"));
    // Date is not in the list, so nothing is selected, but the list is still filled completely.
    EXPECT_EQ(none.selected, -1);
    EXPECT_EQ(none.entries.size(), 25);
}

// The values from the dialog get the same checks as every other write. The script stands in for
// the dialog: values is what it hands back, result tells whether it was accepted, and the seen
// fields record what it was opened with.
TEST_F(TypeTest, EditorValuesGoThroughTheSetter)
{
    CType* type = NewType(QStringLiteral("Phone"), QStringLiteral("VarChar"));
    type->setBlnDirty(false);
    auto& script = objectDialogs.addEditType;
    // Starts from the type's own record, so only the four values set below differ. Two of them
    // cannot be stored as they are: the name of a storage type and the length 0.
    script.values = type->udtTypeProperties();
    script.values.strRootName = QStringLiteral("Int");
    script.values.strPhysicalStorageType = QStringLiteral("Char");
    script.values.enuSize = UseLength;
    script.values.lngLength = QStringLiteral("0");

    // Cancel changes nothing.
    EXPECT_FALSE(type->EditType());
    EXPECT_EQ(script.shown, 1);
    EXPECT_FALSE(script.seenAdd);
    EXPECT_EQ(script.seenID, type->lngTypeID());
    EXPECT_EQ(type->strTypeName(), QStringLiteral("Phone"));
    EXPECT_FALSE(type->blnDirty());

    // From here on the dialog is accepted with the same values, so the difference to the first
    // half comes from the result alone.
    script.result = 1;
    window.calls.clear();
    EXPECT_TRUE(type->AddType());
    EXPECT_TRUE(script.seenAdd);
    // "Int" is a storage type and becomes "Int_1", and the length "0" becomes "1". The editor does
    // not have to check these itself.
    EXPECT_EQ(type->strTypeName(), QStringLiteral("Int_1"));
    EXPECT_EQ(type->udtTypeProperties().lngLength, QStringLiteral("1"));
    EXPECT_TRUE(type->blnDirty());
    EXPECT_FALSE(type->blnBeingEdited());
    // The rename happened while the editor was open: no explorer update.
    EXPECT_TRUE(ExplorerUpdates().empty());
}

// A copy is no write: name, size and rule are taken over without checks, and the ID is that of the
// source instead of a new one from the document given. Only the parent differs.
TEST_F(TypeTest, CopyTakesTheRecordAndFlagsAsTheyAre)
{
    CType* type = NewType(QStringLiteral("Phone"), QStringLiteral("VarChar"));
    // Editing on and dirty off are both the opposite of what a new type has, so the checks at the
    // end show that the flags were copied and not left at their start values.
    type->setBlnBeingEdited(true);
    type->setBlnDirty(false);
    CDatabaseSchema other;
    CType copy;
    copy.CopyType(*type, &other);
    EXPECT_EQ(copy.dbsParent(), &other);
    EXPECT_EQ(copy.lngTypeID(), type->lngTypeID());
    EXPECT_EQ(copy.udtTypeProperties(), type->udtTypeProperties());
    EXPECT_TRUE(copy.blnBeingEdited());
    EXPECT_FALSE(copy.blnDirty());
}

// sp_bindrule looks a rule named without its owner up under dbo: a rule of
// another owner is named with it.
TEST_F(TypeTest, BindRuleNamesARuleOfAnotherOwnerWithIt)
{
    // The rule is bound once and then changes owner and name in each case. The type holds its ID,
    // so the SQL has to pick up the current values each time.
    CRule* rule = NewRule(QStringLiteral("OrderStatusRule"));
    CType* type = NewType(QStringLiteral("OrderStatus"), QStringLiteral("TinyInt"));
    Write(type, [&](udtTypeProperties& p) { p.lngRuleID = rule->lngRuleID(); });
    // An empty owner and dbo, in either letter case, give the name alone. With another owner the
    // two parts are bracketed separately: Check is reserved and sales is not, which gives
    // sales.[Check].
    const struct {
        const char* owner;
        const char* ruleName;
        const char* bound;
    } cases[] = {
        {"", "OrderStatusRule", "'OrderStatusRule'"},
        {"dbo", "OrderStatusRule", "'OrderStatusRule'"},
        {"DBO", "OrderStatusRule", "'OrderStatusRule'"},
        {"sales", "OrderStatusRule", "'sales.OrderStatusRule'"},
        {"sales", "Check", "'sales.[Check]'"},
        {"User", "Check", "'[User].[Check]'"},
    };
    for (const auto& c : cases) {
        rule->setStrRuleOwner(QString::fromLatin1(c.owner));
        rule->setStrRuleName(QString::fromLatin1(c.ruleName));
        EXPECT_EQ(type->GenerateSQL(), QStringLiteral("EXEC sp_addtype OrderStatus, 'TinyInt', 'NOT NULL'\r\nEXEC sp_bindrule ")
                                           + QString::fromLatin1(c.bound) + QStringLiteral(", 'OrderStatus'"))
            << c.owner << "." << c.ruleName;
    }
}

// A type over a MAX length cannot be an alias type: the file keeps it, the
// load names it, the generation leaves it out and its columns take the
// storage type; the type's name, reserved or not, stands in the column lines
// through the identifier writer.
TEST_F(TypeTest, MaxLengthTypesAreLeftOutAndTypeNamesAreBracketedInColumns)
{
    const QString file = QStringLiteral(
        "<Types><Type><strRootName>LongText</strRootName><strOwner>dbo</strOwner>"
        "<strPhysicalStorageType>nVarChar</strPhysicalStorageType><strSize lngLength=\"MAX\">UseLength</strSize>"
        "<blnNullable>True</blnNullable><blnFutureOnly>False</blnFutureOnly></Type>"
        "<Type><strRootName>Group</strRootName><strPhysicalStorageType>Int</strPhysicalStorageType>"
        "<strSize>NotApplicable</strSize><blnNullable>False</blnNullable><blnFutureOnly>False</blnFutureOnly></Type>"
        "</Types>");
    XMLDocument xml;
    ASSERT_TRUE(xml.LoadXML(file));
    // Both types are loaded, the MAX one included. The message that names it is a notice and does
    // not keep it out of the document.
    dbs->LoadAllTypes(xml.doc().first_child(), QStringLiteral("Loading"));
    ASSERT_EQ(dbs->lngTypeCount(), 2);
    CType* longText = dbs->clsType(1);
    CType* group = dbs->clsType(2);
    EXPECT_EQ(longText->udtTypeProperties().lngLength, QStringLiteral("MAX"));
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_TRUE(Prompts().front().contains(QStringLiteral("'LongText'")));
    // Removes the notice of the load, so that the count after the loop covers the generation
    // alone.
    HeadlessUI().messageBoxes.clear();

    // The storage field is expected for both types, even where sql is empty: the columns still
    // need it when the type itself is not created.
    struct Case {
        CType* type;
        bool valid;
        QString reason;
        QString sql;
        QString storage;
    };
    const Case cases[] = {
        {longText, false, QStringLiteral(" - Length MAX is not valid for a user-defined type."), QString(),
         QStringLiteral("nVarChar(MAX)")},
        {group, true, QString(), QStringLiteral("EXEC sp_addtype [Group], 'Int', 'NOT NULL'"), QStringLiteral("Int")},
    };
    for (const Case& c : cases) {
        // Starts with text so that the valid type shows that the reason is emptied, and not merely
        // left untouched.
        QString reason = QStringLiteral("stale");
        EXPECT_EQ(c.type->IsValidAliasType(reason), c.valid) << c.type->strTypeName().toStdString();
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(c.type->GenerateSQL(), c.sql);
        EXPECT_EQ(c.type->StorageTypeSQL(), c.storage);
    }
    // The generation says what it left out and why.
    ASSERT_EQ(Prompts().size(), 1);
    // The single message comes from GenerateSQL for LongText. The validity check gives its reason
    // to the caller and shows nothing, and Group causes no message.
    EXPECT_TRUE(Prompts().front().contains(QStringLiteral("'LongText' cannot be created as a user-defined type")));
    EXPECT_TRUE(Prompts().front().endsWith(QStringLiteral(" - Length MAX is not valid for a user-defined type.")));

    // The column lines: the type's name bracketed where reserved, the MAX
    // type replaced by its storage type and size.
    CTable* members = AddTable(QStringLiteral("Members"), {{QStringLiteral("Members"), QStringLiteral("Group")},
                                                           {QStringLiteral("Notes"), QStringLiteral("LongText")},
                                                           {QStringLiteral("Merge"), QStringLiteral("Int")}});
    int32_t nameWidth = 0;
    int32_t typeWidth = 0;
    const QString sql = members->GenerateSQL(nameWidth, typeWidth);
    const QStringList lines = sql.split(QStringLiteral("\r\n"));
    // Finds a column's line by the tab and name it starts with and reduces the padding to single
    // spaces, so the checks do not depend on column widths. The tab keeps the table's own name
    // from matching, as it is also Members. Without a match the text is empty and the check fails
    // with the whole SQL shown.
    const auto line = [&](const QString& start) {
        for (const QString& text : lines)
            if (text.startsWith(start))
                return text.simplified();
        return QString();
    };
    EXPECT_TRUE(line(QStringLiteral("\tMembers")).startsWith(QStringLiteral("Members [Group] NOT NULL"))) << sql.toStdString();
    // The column is NOT NULL although LongText allows nulls: only storage type and size come from
    // the type, the null option is the column's own.
    EXPECT_TRUE(line(QStringLiteral("\tNotes")).startsWith(QStringLiteral("Notes nVarChar(MAX) NOT NULL"))) << sql.toStdString();
    EXPECT_TRUE(line(QStringLiteral("\t[Merge]")).startsWith(QStringLiteral("[Merge] Int"))) << sql.toStdString();
    EXPECT_FALSE(sql.contains(QStringLiteral("LongText")));

    // The file keeps the type as it was read.
    XMLDocument saved;
    // Leaving the type out of the SQL must not change its record, or the next save would lose the
    // MAX length.
    ASSERT_TRUE(longText->SaveType(saved.doc().append_child("Types"), QStringLiteral("\t")));
    EXPECT_TRUE(saved.ToString().contains(QStringLiteral("lngLength=\"MAX\"")));
}
