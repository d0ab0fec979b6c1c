// Building and taking apart object names, data-type defaults from a column
// name's prefix, and filling a data-type list.

#include "CNamingConvention.h"
#include "IDataTypeListTarget.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks names built from a kind's prefix, suffix, root and number, the way back to the root, the
// defaults found through a column name's prefix, and the filling of a list. Each test starts with
// its own CNamingConvention and its default items, and feeds it rows of plain C strings converted
// from UTF-8. Failures inside the class show up as entries in ui().messageBoxes, so the calls
// expected to stay silent are checked before the ones that raise a box. ObjectItem supplies custom
// items for CustomNamize, and RecordingListTarget takes the place of a list control so that the
// fill can be inspected afterwards.
class NamingConventionNames : public UiTest {};

// Sets only the fields that shape a name; the rest keep the defaults of the item type. It is also
// used for a data-type kind, as in the "Integer" row with prefix "Int9".
udtNamingConventionItem ObjectItem(const QString& kind, const QString& prefix, const QString& suffix)
{
    udtNamingConventionItem item;
    item.strType = kind;
    item.strPrefix = prefix;
    item.strSuffix = suffix;
    // The length is text, not a number; "0" is also what the repair table expects of a repaired
    // object item.
    item.lngLength = QStringLiteral("0");
    return item;
}

} // namespace

TEST_F(NamingConventionNames, NamizeBuildsNamesFromTheKindsItem)
{
    CNamingConvention nc;
    struct Case {
        const char* kind;
        const char* root;
        int32_t number;
        const char* name;
    };
    // The number appears only where the kind's suffix holds a "#": "_TR#" with -3 gives
    // "Audit_TR-3", while "Orders_PK" ignores its 1. Zero and negative numbers are written as they
    // are. "Box" becomes "Boxs", since x is not among the endings that take "es".
    const Case cases[] = {
        {"Table", "Customer", 1, "TCustomers"},
        {"View", "Category", 1, "VCategories"},
        {"Table", "Address", 1, "TAddresses"},
        {"Table", "Branch", 1, "TBranches"},
        {"Table", "Key", 1, "TKeys"},
        {"Table", "Radio", 1, "TRadios"},
        {"Table", "Box", 1, "TBoxs"},
        {"table", "Day", 1, "TDays"},
        {"ForeignKeyConstraint", "OrderCustomer", 2, "OrderCustomer_FK2"},
        {"CheckConstraint", "Price", 0, "Price_CK0"},
        {"Trigger", "Audit", -3, "Audit_TR-3"},
        {"PrimaryKeyConstraint", "Orders", 1, "Orders_PK"},
        {"StoredProcedure", "GetOrders", 1, "uspGetOrders"},
        {"Integer", "Count", 1, "intCount"},   // a data-type name uses its item's prefix
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nc.Namize(QString::fromUtf8(c.kind), QString::fromUtf8(c.root), c.number),
                  QString::fromUtf8(c.name))
            << c.kind << " " << c.root;
    }
    EXPECT_TRUE(ui().messageBoxes.empty());

    // An unknown kind is no hard failure: the root comes back unchanged and one box reports the
    // kind. This has to follow the check for no boxes above.
    EXPECT_EQ(nc.Namize(QStringLiteral("Sequence"), QStringLiteral("Root"), 1), QStringLiteral("Root"));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("CNamingConvention::Namize().  Error.\r\nUnknown Data Type: Sequence"));
}

// A kind's repaired prefix and suffix are remembered between names: every
// change of the items (an edited item, a copied convention, an added item)
// must be seen by the next name, for many kinds in turn and for kind texts
// in another case.
TEST_F(NamingConventionNames, NamizeFollowsTheItemsThroughEveryChange)
{
    CNamingConvention nc;
    // Captures nc by reference, so each call sees the items as they are at that moment. "Table"
    // comes first, again as "table" and once more at the end, so its remembered repair is asked
    // for after other kinds have been used. With number 2, only the trigger and foreign key names
    // show the number.
    const auto names = [&nc] {
        QStringList built;
        for (const char* kind : {"Table", "View", "NonClusteredIndex", "ClusteredIndex", "Trigger", "table",
                                 "ForeignKeyConstraint", "Table"})
            built << nc.Namize(QString::fromUtf8(kind), QStringLiteral("Box"), 2);
        return built.join(QLatin1Char('|'));
    };
    // The first call starts from nothing remembered; the second must give the same text from what
    // the first left behind.
    const QString before = names();
    EXPECT_EQ(names(), before);
    EXPECT_EQ(before, QStringLiteral("TBoxs|VBoxs|Box_NI|Box_CI|Box_TR2|TBoxs|Box_FK2|TBoxs"));

    // FindDataType returns the position through its second argument; the same position is used for
    // reading and for writing back.
    int32_t tablePosition = 0;
    ASSERT_TRUE(nc.FindDataType(QStringLiteral("Table"), tablePosition));
    udtNamingConventionItem table = nc.udtNamingConventionItems(tablePosition);
    // Neither text survives repair as it stands: a table may not use "#", and "%" is allowed only
    // when the whole suffix is the plural operator. The update accepts the item all the same.
    table.strPrefix = QStringLiteral("tbl#");
    table.strSuffix = QStringLiteral("_%s");
    ASSERT_TRUE(nc.UpdateNamingConventionItem(table, tablePosition));
    const QString edited = names();
    // The expected name comes from CustomNamize with the stored item, not from a literal, so both
    // ways of building a name must repair that item alike.
    EXPECT_EQ(nc.Namize(QStringLiteral("Table"), QStringLiteral("Box"), 2),
              nc.CustomNamize(QStringLiteral("Box"), nc.udtNamingConventionItems(tablePosition), 2));
    EXPECT_NE(edited, before);
    EXPECT_FALSE(edited.startsWith(QStringLiteral("TBoxs")));

    // Copy takes its argument as the source: nc gets the default items of fresh, and the edited
    // table is gone. A repair remembered from before the copy would still give the edited name
    // here.
    CNamingConvention fresh;
    nc.Copy(fresh);
    EXPECT_EQ(names(), before);

    // Copies and edits with no name built in between, so the two changes must both be seen by the
    // next call together.
    nc.Copy(fresh);
    ASSERT_TRUE(nc.UpdateNamingConventionItem(table, tablePosition));
    EXPECT_EQ(names(), edited);
    // A new data type must not disturb the object kinds already in use. The result is only checked
    // to be above zero, and the names must stay as edited.
    EXPECT_GT(nc.AddItem(QStringLiteral("VarChar"), QStringLiteral("zz"), QString(), 1, QStringLiteral("10"), 0, 0,
                         true, false, 0, 0),
              0);
    EXPECT_EQ(names(), edited);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(NamingConventionNames, CustomNamizeResolvesTheOperators)
{
    CNamingConvention nc;
    struct Case {
        const char* kind;
        const char* prefix;
        const char* suffix;
        const char* root;
        int32_t number;
        const char* name;
    };
    // The rows show the order of the work. The item's prefix and suffix are repaired, the parts
    // are joined, "#" is replaced in the whole text, and a plural operator at the end is resolved.
    // So "T#1" loses "#1" for a table, but the root "Item#" is not repaired and gives "Item7s".
    // The lowest number is written as -0x7fffffff - 1 because 2147483648 does not fit a 32-bit int
    // before the minus applies.
    const Case cases[] = {
        {"Table", "", "", "Orders", 1, "Orders"},                 // no plural operator: the root's ending stays
        {"Table", "", "%S", "Category", 1, "Categories"},         // capital S pluralises too
        {"Table", "", "%s", "y", 1, "ys"},                        // y with nothing before it
        {"Table", "", "%s", "", 1, "s"},                          // only the plural operator
        {"Table", "", "%s", "Bush", 1, "Bushes"},
        {"Table", "", "%s", "Day", 1, "Days"},
        {"Table", "tbl", "_v2", "Order", 1, "tblOrder_v2"},
        {"ForeignKeyConstraint", "A#", "_FK#", "X", 0, "A0X_FK0"},  // every # gets the same number
        {"Table", "T#1", "%s", "Box", 4, "TBoxs"},                 // the copy is repaired first
        {"Table", "", "%s", "Item#", 7, "Item7s"},                 // the root is used unchanged
        // Every "#" of prefix, root and suffix takes the whole number, of
        // any length and sign.
        {"ForeignKeyConstraint", "FK#_", "_#", "A#B", 12345, "FK12345_A12345B_12345"},
        {"ForeignKeyConstraint", "FK_", "#", "X", -7, "FK_X-7"},
        {"ForeignKeyConstraint", "FK_", "#", "X", 0x7fffffff, "FK_X2147483647"},
        {"ForeignKeyConstraint", "FK_", "#", "X", -0x7fffffff - 1, "FK_X-2147483648"},
        {"ForeignKeyConstraint", "", "", "##", 10, "1010"},
        {"ForeignKeyConstraint", "FK_", "", "", 3, "FK_"},
        {"ForeignKeyConstraint", "", "", "", 3, ""},
        // The plural operator may straddle the parts: "%" ending the root.
        {"ForeignKeyConstraint", "FK_", "s", "Box%", 1, "FK_Boxs"},
        {"ForeignKeyConstraint", "FK_", "", "Bush%s#", 2, "FK_Bush%s2"},  // "%s" not at the end stays
        {"ForeignKeyConstraint", "FK_#", "%s", "Day", 5, "FK_5Days"},
        // The plural rules in their order, each on what the one before left.
        {"Table", "", "%s", "Key", 1, "Keys"},
        {"Table", "", "%s", "Echo", 1, "Echos"},
        {"Table", "", "%s", "Bus", 1, "Buses"},
        {"Table", "", "%s", "CHURCH", 1, "CHURChes"},             // the replacement as written
        {"Table", "", "%s", "PARTY", 1, "PARTies"},
        {"Table", "", "%s", "Say%sDay", 1, "SaysDays"},           // the first "y%s" of the name
        {"Table", "", "%s", "Fly%sKey", 1, "FliesKeys"},
        {"Table", "", "%s", "Stra\u00dfe", 1, "Stra\u00dfes"},  // beyond ASCII
        {"Table", "", "%s", "Ni\u00f1o", 1, "Ni\u00f1os"},
        {"Table", "", "%s", "Caf\u00e9", 1, "Caf\u00e9s"},
        {"Table", "", "%s", "GLASS", 1, "GLASses"},               // an s before the operator, any case
        {"Table", "", "%S", "Kh", 1, "Khes"},
        {"Table", "", "%s", "Bo\u017f", 1, "Boses"},             // the long s is an s to the rules
        {"Table", "", "%s", "50%", 1, "50%s"},                    // a "%" before the operator
        {"Table", "", "%s", "Zoe", 1, "Zoes"},
    };
    for (const Case& c : cases) {
        const udtNamingConventionItem item
            = ObjectItem(QString::fromUtf8(c.kind), QString::fromUtf8(c.prefix), QString::fromUtf8(c.suffix));
        // The streamed parts tell apart rows that share a root, such as the three with "Day".
        EXPECT_EQ(nc.CustomNamize(QString::fromUtf8(c.root), item, c.number), QString::fromUtf8(c.name))
            << c.prefix << "|" << c.root << "|" << c.suffix;
    }
}

// Names are built again and again from the same few items: an item met
// before must give what its repair gives, whatever came in between; the
// kind is part of the item (the same prefix repairs differently), and a
// data-type item is repaired its own way.
TEST_F(NamingConventionNames, CustomNamizeGivesTheSameNamesForItemsMetBefore)
{
    CNamingConvention nc;
    struct Case {
        const char* kind;
        const char* prefix;
        const char* suffix;
        const char* name;   // of the root "Box", number 3
    };
    // Neighbouring rows differ in just one part of the item, so mixing up two remembered repairs
    // gives a wrong name. "A#" yields "ABox" for a table but "A3Box" for a foreign key; "v" and
    // "V" must stay distinct; "Int9" with suffix "sfx" becomes plain "int", since a data-type
    // prefix is small letters only and its suffix is dropped.
    const Case cases[] = {
        {"Table", "A#", "", "ABox"},
        {"ForeignKeyConstraint", "A#", "", "A3Box"},
        {"Trigger", "t#", "_#", "t3Box_3"},
        {"Table", "tbl", "%s", "tblBoxs"},
        {"View", "v", "", "vBox"},
        {"View", "v", "_x", "vBox_x"},
        {"View", "V", "", "VBox"},
        {"NonClusteredIndex", "IX_", "", "IX_Box"},
        {"ClusteredIndex", "IX_", "", "IX_Box"},
        {"UniqueConstraint", "UQ1", "", "UQBox"},
        {"Integer", "Int9", "sfx", "intBox"},
        {"Table", "", "", "Box"},
    };
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            // Each round in another order, so that every item is met after others.
            const size_t n = std::size(cases);
            // With 12 rows, round 0 visits 0 to 11, round 1 visits 11 down to 0, and round 2
            // starts at (0 + 5 * 2) % 12 = 10 and wraps after 11. Row 11 ends round 0 and opens
            // round 1, so one item is also met twice in a row.
            const Case& c = cases[round == 1 ? n - 1 - i : (i + 5 * size_t(round)) % n];
            const udtNamingConventionItem item
                = ObjectItem(QString::fromUtf8(c.kind), QString::fromUtf8(c.prefix), QString::fromUtf8(c.suffix));
            EXPECT_EQ(nc.CustomNamize(QStringLiteral("Box"), item, 3), QString::fromUtf8(c.name))
                << "round " << round << ": " << c.kind << "|" << c.prefix << "|" << c.suffix;
        }
    }
}

TEST_F(NamingConventionNames, DeNamizeTakesTheRootBackOut)
{
    CNamingConvention nc;
    struct Case {
        const char* kind;
        const char* name;
        const char* root;
    };
    // Taking a name apart is not an exact inverse. "TStatus" loses its T and then its final s,
    // giving "Statu", because nothing in the name tells a plural from a word that ends in s. A
    // suffix counts only at the very end, so "Order_PKey" stays whole, and "_CK#" matches "_CK12"
    // with all its digits.
    const Case cases[] = {
        {"Table", "TCustomers", "Customer"},
        {"View", "VCategories", "Category"},
        {"CheckConstraint", "Price_CK12", "Price"},
        {"PrimaryKeyConstraint", "Order_PKey", "Order_PKey"},
        {"PrimaryKeyConstraint", "Order_PK", "Order"},
        {"Table", "tCustomers", "Customer"},                 // the prefix is removed in any case
        {"CheckConstraint", "Price", "Price"},               // without the suffix: only the prefix goes
        {"ForeignKeyConstraint", "Order_FK", "Order_FK"},    // the number operator needs digits
        {"StoredProcedure", "uspGetOrders", "GetOrders"},
        {"Table", "TStatus", "Statu"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nc.DeNamize(QString::fromUtf8(c.kind), QString::fromUtf8(c.name)), QString::fromUtf8(c.root))
            << c.kind << " " << c.name;
    }

    // Only the exact suffix "%s" is the plural marker.
    udtNamingConventionItem table = nc.udtNamingConventionItems(9);
    // Position 9 is the Table item in a new convention. Building a name treats "%S" as a plural
    // operator too, but taking one apart does not, so "TCustomers" loses only its prefix here.
    table.strSuffix = QStringLiteral("%S");
    ASSERT_TRUE(nc.UpdateNamingConventionItem(table, 9));
    EXPECT_EQ(nc.DeNamize(QStringLiteral("Table"), QStringLiteral("TCustomers")), QStringLiteral("Customers"));

    // Checked before the unknown kind below, which is expected to raise exactly one box and to
    // return the name untouched.
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_EQ(nc.DeNamize(QStringLiteral("Sequence"), QStringLiteral("Seq_1")), QStringLiteral("Seq_1"));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("CNamingConvention::DeNamize().  Error.\r\nUnknown Data Type: Sequence"));
}

TEST_F(NamingConventionNames, DePluralizeAndParseNameForPrefix)
{
    CNamingConvention nc;
    // Endings match in any case, and the replacement is written in small letters, so "KEYS" gives
    // "Key". The rules look only at letters: "Glass" loses one s, and "Houses" loses "es" as
    // "Branches" does.
    const std::pair<const char*, const char*> words[] = {
        {"Keys", "Key"},       {"KEYS", "Key"},     {"Branches", "Branch"}, {"Categories", "Category"},
        {"Addresses", "Address"}, {"Customers", "Customer"}, {"Status", "Statu"}, {"Glass", "Glas"},
        {"Houses", "Hous"},    {"Data", "Data"},    {"", ""},
    };
    for (const auto& [word, singular] : words)
        EXPECT_EQ(nc.DePluralize(QString::fromUtf8(word)), QString::fromUtf8(singular)) << word;

    // A prefix is the run of small letters at the start, and it counts only if something else
    // follows: "vbin_Data" gives "vbin", while "quantity" is all small letters and gives nothing.
    // A name that starts with a capital, a digit or an underscore has no prefix.
    const std::pair<const char*, const char*> names[] = {
        {"intCustomerID", "int"}, {"strName", "str"}, {"quantity", ""}, {"", ""},
        {"ID", ""},               {"1abc", ""},       {"_x", ""},       {"vbin_Data", "vbin"},
    };
    for (const auto& [name, prefix] : names)
        EXPECT_EQ(nc.ParseNameForPrefix(QString::fromUtf8(name)), QString::fromUtf8(prefix)) << name;
}

TEST_F(NamingConventionNames, GetPrefixAndSuffixOfAKind)
{
    CNamingConvention nc;
    EXPECT_EQ(nc.GetPrefix(QStringLiteral("table")), QStringLiteral("T"));
    EXPECT_EQ(nc.GetSuffix(QStringLiteral("Table")), QStringLiteral("%s"));
    EXPECT_EQ(nc.GetSuffix(QStringLiteral("Trigger")), QStringLiteral("_TR#"));
    EXPECT_EQ(nc.GetPrefix(QStringLiteral("VarChar")), QStringLiteral("str"));
    EXPECT_TRUE(ui().messageBoxes.empty());

    // QString compares a null and an empty string as equal, so these lines accept either as the
    // answer for an unknown kind.
    EXPECT_EQ(nc.GetPrefix(QStringLiteral("Sequence")), QString());
    EXPECT_EQ(nc.GetSuffix(QStringLiteral("Sequence")), QString());
    ASSERT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("CNamingConvention::GetPrefix().  Error.\r\nUnknown Data Type: Sequence"));
    EXPECT_EQ(ui().messageBoxes[1].prompt,
              QStringLiteral("CNamingConvention::GetSuffix().  Error.\r\nUnknown Data Type: Sequence"));
}

TEST_F(NamingConventionNames, DataTypeDefaultsFromAColumnNamesPrefix)
{
    CNamingConvention nc;
    udtNamingConventionItem item;
    ASSERT_TRUE(nc.GetDataTypeDefaultsFromPrefix(QStringLiteral("idOrder"), item));
    // "id" and "int" both belong to Integer, so the whole item is compared with position 36 to
    // show that the prefix, not the type, picked it.
    EXPECT_EQ(item, nc.udtNamingConventionItems(36));
    ASSERT_TRUE(nc.GetDataTypeDefaultsFromPrefix(QStringLiteral("strName"), item));
    EXPECT_EQ(item.strType, QStringLiteral("VarChar"));
    EXPECT_EQ(item.lngLength, QStringLiteral("50"));
    EXPECT_TRUE(ui().messageBoxes.empty());

    // "ID" and "quantity" have no prefix at all; the message then shows an empty pair of quotes
    // instead of taking another path.
    const std::pair<const char*, const char*> unknown[] = {{"xyzName", "xyz"}, {"ID", ""}, {"quantity", ""}};
    for (const auto& [column, prefix] : unknown) {
        // Removes the box of the previous row, so the count of one below holds for each row.
        ui().Clear();
        // The item still holds the VarChar defaults found for "strName"; a failed lookup must
        // leave the caller's item as it was.
        const udtNamingConventionItem before = item;
        EXPECT_FALSE(nc.GetDataTypeDefaultsFromPrefix(QString::fromUtf8(column), item));
        EXPECT_EQ(item, before);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt,
                  QStringLiteral("Unknown Data Type Prefix: '") + QString::fromUtf8(prefix)
                      + QStringLiteral("'\r\nCannot get new Data Type defaults for this column: ")
                      + QString::fromUtf8(column));
        EXPECT_EQ(ui().messageBoxes[0].buttons, vbInformation | vbOKOnly);
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Invalid Prefix"));
    }
}

namespace {

// Records the calls a fill makes on its target. Only begin, end and clear go into calls; added
// entries are kept in their own list, so their place between begin and end is not recorded.
class RecordingListTarget : public IDataTypeListTarget {
public:
    void BeginUpdate() override { calls.push_back(QStringLiteral("begin")); }
    void EndUpdate() override { calls.push_back(QStringLiteral("end")); }
    // Drops the selection together with the entries, since an index into the old entries would
    // mean nothing for the new ones.
    void Clear() override
    {
        calls.push_back(QStringLiteral("clear"));
        entries.clear();
        selected = -1;
    }
    void AddEntry(const QString& text, int32_t itemData) override { entries.push_back({text, itemData}); }
    void Select(int32_t entryIndex) override { selected = entryIndex; }

    // Returns an empty string when nothing is selected. An index past the end makes at() throw, so
    // a wrong Select fails the test instead of reading beyond the entries.
    QString SelectedText() const
    {
        return selected >= 0 ? entries.at(static_cast<size_t>(selected)).first : QString();
    }

    // Grows over the whole life of the target, because Clear adds to it and does not empty it.
    std::vector<QString> calls;
    // Text shown and number attached, in the order they were added.
    std::vector<std::pair<QString, int32_t>> entries;
    // Index into entries, or -1 for no selection.
    int32_t selected = -1;
};

} // namespace

TEST_F(NamingConventionNames, ComboFillListsDataTypesAndSelectsByTypeAndPrefix)
{
    CNamingConvention nc;
    RecordingListTarget list;
    // An entry left from before, which must be gone after the fill; otherwise the count below
    // would be 25.
    list.entries.push_back({QStringLiteral("stale"), 1});
    nc.LoadComboBoxWithDataTypes(&list, QStringLiteral("integer"), QString());

    EXPECT_EQ(list.calls, (std::vector<QString>{"begin", "clear", "end"}));
    // The attached number is the item's position in the convention: 13 to 36 makes 24 entries. The
    // reserved object kinds are not listed.
    ASSERT_EQ(list.entries.size(), 24u);
    EXPECT_EQ(list.entries.front(), (std::pair<QString, int32_t>{QStringLiteral("Bit - bln"), 13}));
    EXPECT_EQ(list.entries.back(), (std::pair<QString, int32_t>{QStringLiteral("Integer - id"), 36}));
    EXPECT_EQ(list.SelectedText(), QStringLiteral("Integer - id"));   // the last of that data type

    // Type and prefix must both match, in any case, and an empty prefix leaves the choice to the
    // type alone. "Float" with "int" therefore selects nothing, though each is known by itself,
    // and "Table" selects nothing because reserved kinds are not in the list.
    const struct {
        const char* dataType;
        const char* prefix;
        const char* selected;
    } cases[] = {
        {"Integer", "INT", "Integer - int"},
        {"Float", "dbl", "Float - dbl"},
        {"Float", "", "Float - dbl"},
        {"VarChar", "", "VarChar - str"},
        {"Float", "int", ""},
        {"Sequence", "", ""},
        {"Table", "", ""},
    };
    for (const auto& c : cases) {
        // The same target serves all rows. The Clear in each fill resets the selection, so an
        // expected empty text cannot be hidden by the row before.
        nc.LoadComboBoxWithDataTypes(&list, QString::fromUtf8(c.dataType), QString::fromUtf8(c.prefix));
        EXPECT_EQ(list.SelectedText(), QString::fromUtf8(c.selected)) << c.dataType << " " << c.prefix;
    }

    // Reserved items only: the list stays empty.
    while (nc.lngNamingConventionItemsCount() > CNamingConvention::ReservedItemCount)
        ASSERT_TRUE(nc.DeleteNamingConventionItem(nc.lngNamingConventionItemsCount(), false));
    // The list is still filled from the last row, so this also shows that old entries are cleared
    // when there is nothing to add.
    nc.LoadComboBoxWithDataTypes(&list, QStringLiteral("Integer"), QString());
    EXPECT_TRUE(list.entries.empty());
    EXPECT_EQ(list.selected, -1);
}
