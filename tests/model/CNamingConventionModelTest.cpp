// The naming-convention model: built-in items, the item list, lookups, copy
// and the editor entry points.

#include "App.h"
#include "CNamingConvention.h"
#include "support/FakeNamingConventionDialogs.h"
#include "TestSupport.h"
#include "modUtilities.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Sets the fields one by one from positional arguments. Precision and scale, seed and increment,
// and the two flags are neighbours of the same type, so a swapped pair still compiles and shows up
// only as a failed comparison.
udtNamingConventionItem Item(const QString& type, const QString& prefix, const QString& suffix, int32_t size,
                             const QString& length, int32_t precision, int32_t scale, bool nullable,
                             bool identity, int32_t seed, int32_t increment)
{
    udtNamingConventionItem item;
    item.strType = type;
    item.strPrefix = prefix;
    item.strSuffix = suffix;
    item.enuSize = size;
    item.lngLength = length;
    item.lngPrecision = precision;
    item.lngScale = scale;
    item.blnNullable = nullable;
    item.blnIdentity = identity;
    item.lngSeed = seed;
    item.lngIncrement = increment;
    return item;
}

// A reserved item is an object kind such as Table, not a column type: just its type, prefix and
// suffix carry meaning, and the column fields are zero or false. The increment is 0 here but 1 in
// DataType, and the comparisons depend on that difference.
udtNamingConventionItem Reserved(const QString& type, const QString& prefix, const QString& suffix)
{
    return Item(type, prefix, suffix, 0, QStringLiteral("0"), 0, 0, false, false, 0, 0);
}

// A column type has a prefix but no suffix, and an increment of 1 even though it is no identity.
// Scale is fixed at 0; an item that needs an identity or a seed has to be built with Item
// directly.
udtNamingConventionItem DataType(const QString& type, const QString& prefix, int32_t size, const QString& length,
                                 int32_t precision, bool nullable = false)
{
    return Item(type, prefix, QString(), size, length, precision, 0, nullable, false, 0, 1);
}

// The order is part of the expectation: entry i - 1 here is compared with item i of the
// convention. Items 1 to 12 are the reserved ones and 13 to 36 the data types. The tests use these
// positions as bare numbers (9 Table, 22 the first Money, 26 VarChar, 36 the identity Integer), so
// inserting or moving an entry means changing those numbers as well.
std::vector<udtNamingConventionItem> BuiltInItems()
{
    return {
        Reserved("CheckConstraint", "", "_CK#"),
        Reserved("ClusteredIndex", "", "_CI"),
        Reserved("ForeignKeyConstraint", "", "_FK#"),
        Reserved("Function", "udf", ""),
        Reserved("NonClusteredIndex", "", "_NI"),
        Reserved("NotNullConstraint", "", "_NN"),
        Reserved("PrimaryKeyConstraint", "", "_PK"),
        Reserved("StoredProcedure", "usp", ""),
        Reserved("Table", "T", "%s"),
        Reserved("Trigger", "", "_TR#"),
        Reserved("UniqueConstraint", "", "_UN"),
        Reserved("View", "V", "%s"),
        DataType("Bit", "bln", 0, "0", 0),
        DataType("TinyInt", "byt", 0, "0", 0),
        DataType("SmallInt", "sht", 0, "0", 0),
        DataType("Integer", "int", 0, "0", 0),
        DataType("BigInt", "lng", 0, "0", 0),
        DataType("Decimal", "dec", 2, "0", 38),
        DataType("Numeric", "num", 2, "0", 38),
        DataType("Float", "sng", 2, "0", 8),
        DataType("Float", "dbl", 2, "0", 53),
        DataType("Money", "cur", 0, "0", 0),
        DataType("Money", "mon", 0, "0", 0),
        DataType("DateTime", "dtm", 0, "0", 0),
        DataType("Char", "chr", 1, "50", 0),
        DataType("VarChar", "str", 1, "50", 0),
        DataType("Text", "txt", 0, "0", 0),
        DataType("Timestamp", "tmp", 0, "0", 0),
        DataType("Timestamp", "tsp", 0, "0", 0),
        DataType("nChar", "nchr", 1, "50", 0),
        DataType("nVarChar", "nstr", 1, "50", 0),
        DataType("nText", "ntxt", 0, "0", 0, true),
        DataType("Image", "img", 0, "0", 0, true),
        DataType("Binary", "bin", 1, "8000", 0, true),
        DataType("VarBinary", "vbin", 1, "8000", 0, true),
        Item("Integer", "id", "", 0, "0", 0, 0, false, true, 1, 1),
    };
}

// Compares field by field with EXPECT, so one run reports each field that differs instead of
// stopping at the first. The trace names the item, since a failure inside this helper would
// otherwise not tell which pass of a caller's loop it came from.
void ExpectItem(const udtNamingConventionItem& actual, const udtNamingConventionItem& expected, int index)
{
    SCOPED_TRACE(testing::Message() << "item " << index << " " << expected.strType.toStdString());
    EXPECT_EQ(actual.strType, expected.strType);
    EXPECT_EQ(actual.strPrefix, expected.strPrefix);
    EXPECT_EQ(actual.strSuffix, expected.strSuffix);
    EXPECT_EQ(actual.enuSize, expected.enuSize);
    EXPECT_EQ(actual.lngLength, expected.lngLength);
    EXPECT_EQ(actual.lngPrecision, expected.lngPrecision);
    EXPECT_EQ(actual.lngScale, expected.lngScale);
    EXPECT_EQ(actual.blnNullable, expected.blnNullable);
    EXPECT_EQ(actual.blnIdentity, expected.blnIdentity);
    EXPECT_EQ(actual.lngSeed, expected.lngSeed);
    EXPECT_EQ(actual.lngIncrement, expected.lngIncrement);
}

// Adds a plain Money item and returns its 1-based position, or 0 when the convention refuses it.
// The prefix is the one thing that varies, so tests can recognise the item by it later.
int32_t AddDataType(CNamingConvention& nc, const QString& prefix)
{
    return nc.AddItem(QStringLiteral("Money"), prefix, QString(), 0, QStringLiteral("0"), 0, 0, false, false, 0, 1);
}

// Adds nothing to UiTest; it gives the tests their suite name. The tests rely on ui() from the
// base to read the recorded message boxes and to queue answers to questions.
class NamingConventionModel : public UiTest {};

} // namespace

// Checks the starting state on which the other tests build. A new convention is already marked
// changed, which is why tests about the changed flag clear it first.
TEST_F(NamingConventionModel, NewConventionHoldsTheBuiltInItemsAndReportsItselfChanged)
{
    CNamingConvention nc;
    EXPECT_EQ(nc.strNamingConventionName(), QStringLiteral("Default Naming Convention"));
    EXPECT_EQ(nc.strDescription(), QStringLiteral("Default Naming Convention"));
    EXPECT_EQ(nc.clsVersion().GetVersionString(), QStringLiteral("1.0.0"));
    EXPECT_TRUE(nc.strFilename().isEmpty());
    EXPECT_TRUE(nc.blnDirty());

    const std::vector<udtNamingConventionItem> expected = BuiltInItems();
    // Has to be an ASSERT: the loop below reads 36 positions, and a shorter list would bury the
    // real failure under 36 mismatches.
    ASSERT_EQ(nc.lngNamingConventionItemsCount(), 36);
    for (int i = 1; i <= 36; ++i)
        ExpectItem(nc.udtNamingConventionItems(i), expected[static_cast<size_t>(i - 1)], i);
    // Reading an item outside the list raises a message box, so an empty record here also shows
    // that positions 1 to 36 were read as valid.
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// Every new convention starts from the same built-in items, however the
// items of the conventions made before it were changed meanwhile.
TEST_F(NamingConventionModel, EveryNewConventionHoldsTheBuiltInItemsWhateverOthersChanged)
{
    const std::vector<udtNamingConventionItem> expected = BuiltInItems();
    // Run against three conventions in turn. A failed ASSERT returns from this lambda alone, so
    // the test goes on to its later checks.
    const auto expectBuiltIn = [&expected](const CNamingConvention& nc) {
        ASSERT_EQ(nc.lngNamingConventionItemsCount(), 36);
        for (int i = 1; i <= 36; ++i)
            ExpectItem(nc.udtNamingConventionItems(i), expected[static_cast<size_t>(i - 1)], i);
        EXPECT_TRUE(nc.blnDirty());
    };
    CNamingConvention first;
    expectBuiltIn(first);
    // The first one's items changed in place, one deleted, one added.
    udtNamingConventionItem table = first.udtNamingConventionItems(9);
    table.strPrefix = QStringLiteral("tbl");
    table.strSuffix = QString();
    ASSERT_TRUE(first.UpdateNamingConventionItem(table, 9));
    udtNamingConventionItem fixedText = first.udtNamingConventionItems(25);
    fixedText.lngLength = QStringLiteral("80");
    ASSERT_TRUE(first.UpdateNamingConventionItem(fixedText, 25));
    // Item 22 goes and the later ones move down, so Char passes from 25 to 24. The add that
    // follows brings the count back to 36, which means the count alone could not tell this list
    // from the built-in one.
    ASSERT_TRUE(first.DeleteNamingConventionItem(22, false));
    ASSERT_GT(AddDataType(first, QStringLiteral("cash")), 0);

    CNamingConvention second;
    expectBuiltIn(second);
    // The stamp identifies a set of items, not their content: a new convention gets its own even
    // though it holds the same built-in values.
    EXPECT_NE(second.lngItemsStamp(), first.lngItemsStamp());
    // Item 9 supplies both ends of the name: prefix T, then Order, then the suffix %s, which gives
    // the plural s, hence TOrders. In the first convention the prefix is tbl and the suffix empty,
    // hence tblOrder.
    EXPECT_EQ(second.Namize(QStringLiteral("Table"), QStringLiteral("Order"), 1), QStringLiteral("TOrders"));
    EXPECT_EQ(first.Namize(QStringLiteral("Table"), QStringLiteral("Order"), 1), QStringLiteral("tblOrder"));

    // The second one's change leaves the next one's items as they are too.
    udtNamingConventionItem view = second.udtNamingConventionItems(12);
    view.strPrefix = QStringLiteral("vw");
    ASSERT_TRUE(second.UpdateNamingConventionItem(view, 12));
    CNamingConvention third;
    expectBuiltIn(third);
    EXPECT_NE(third.lngItemsStamp(), second.lngItemsStamp());
    EXPECT_EQ(second.udtNamingConventionItems(12).strPrefix, QStringLiteral("vw"));
    // The first one's Char item, one place down since the delete.
    EXPECT_EQ(first.udtNamingConventionItems(24).strPrefix, QStringLiteral("chr"));
    EXPECT_EQ(first.udtNamingConventionItems(24).lngLength, QStringLiteral("80"));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// Positions are 1-based, so 0 lies just below the list and 37 just past its 36 items. Both reads
// give a default-constructed record, and each is reported in a message box of its own.
TEST_F(NamingConventionModel, ItemOutsideTheListIsAnEmptyRecordAndReported)
{
    CNamingConvention nc;
    EXPECT_EQ(nc.udtNamingConventionItems(37), udtNamingConventionItem());
    EXPECT_EQ(nc.udtNamingConventionItems(0), udtNamingConventionItem());
    ASSERT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("CNamingConvention::udtNamingConventionItems::Get().  Error#9")));
}

TEST_F(NamingConventionModel, AddItemStopsAtOneHundredItems)
{
    CNamingConvention nc;
    // Positions 37 to 99 are filled here, and the add after the loop takes 100, the last one
    // allowed. The 63 items share the prefix m, which works because duplicates are accepted.
    for (int i = 37; i < 100; ++i)
        ASSERT_EQ(AddDataType(nc, QStringLiteral("m")), i);
    EXPECT_EQ(AddDataType(nc, QStringLiteral("last")), 100);
    // Empties the record so that the single box counted below can come only from the refused add.
    ui().Clear();

    // Zero can mean refusal because positions start at 1. The list stays as it was, with the item
    // added last still at position 100.
    EXPECT_EQ(AddDataType(nc, QStringLiteral("over")), 0);
    EXPECT_EQ(nc.lngNamingConventionItemsCount(), 100);
    EXPECT_EQ(nc.udtNamingConventionItems(100).strPrefix, QStringLiteral("last"));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("CNamingConvention::AddItem().\r\n - A Naming Conventions can contain a maximum of "
                             "100 items."));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly | vbCritical);

    // Starting from a text that is not empty shows that the message is replaced, not appended to.
    // It is the same reason that AddItem shows beneath its own name.
    QString message = QStringLiteral("old text");
    EXPECT_FALSE(nc.CanIAddAnotherItem(message));
    EXPECT_EQ(message, QStringLiteral(" - A Naming Conventions can contain a maximum of 100 items."));
}

// Follows three inputs through AddItem: one whose values do not fit its kind and are repaired, one
// that repeats an existing item, and one that is refused outright.
TEST_F(NamingConventionModel, AddItemRepairsByKindAndAcceptsDuplicates)
{
    CNamingConvention nc;
    nc.setBlnDirty(false);
    // A reserved name in any case is repaired as an object item.
    const int32_t reserved = nc.AddItem(QStringLiteral("table"), QStringLiteral("tb1"), QStringLiteral("_x"), 2,
                                        QStringLiteral("9"), 10, 2, false, true, 5, 5);
    // The type keeps the case it was given, the prefix tb1 loses its digit, and the suffix _x
    // stays. Size 2, length 9, precision 10, scale 2, the identity flag and both fives do not
    // apply to an object kind and come back as zero or false.
    ASSERT_EQ(reserved, 37);
    ExpectItem(nc.udtNamingConventionItems(37), Reserved("table", "tb", "_x"), 37);
    EXPECT_TRUE(nc.blnDirty());

    // The same prefix and data type again are not refused.
    EXPECT_EQ(nc.AddItem(QStringLiteral("VarChar"), QStringLiteral("str"), QString(), 1, QStringLiteral("20"), 0,
                         0, false, false, 0, 1),
              38);
    // Two items now have the prefix str, at 26 and 38. The search gives the first of them, so
    // adding a duplicate does not change what an existing prefix resolves to.
    int32_t index = 0;
    ASSERT_TRUE(nc.FindPrefixDataType(QStringLiteral("str"), index));
    EXPECT_EQ(index, 26);

    // An unknown size kind is refused and reported.
    ui().Clear();
    // Size kinds 0, 1 and 2 occur among the built-in items; 3 is not repaired to one of them. The
    // report comes from the size check and names that method, not AddItem.
    EXPECT_EQ(nc.AddItem(QStringLiteral("Odd"), QStringLiteral("odd"), QString(), 3, QStringLiteral("0"), 0, 0,
                         false, false, 0, 1),
              0);
    EXPECT_EQ(nc.lngNamingConventionItemsCount(), 38);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("CNamingConvention::EnsureItemSizeIsValid().  Unknown Size:3"));
}

// An update repairs its record much as an add does, but with two differences to keep in mind: a
// reserved position holds on to its type, and the changed flag is left alone, so marking the
// convention changed is up to the caller.
TEST_F(NamingConventionModel, UpdateKeepsTheKindOfReservedItemsAndLeavesTheChangedFlag)
{
    CNamingConvention nc;
    nc.setBlnDirty(false);

    // Position 3 is ForeignKeyConstraint, so the type Money is overruled and the column fields are
    // cleared. A # is allowed in the prefix and in the suffix, but the second one in the suffix is
    // dropped: _F#K# becomes _F#K.
    udtNamingConventionItem record = Item("Money", "fk#", "_F#K#", 2, "10", 5, 1, true, true, 3, 3);
    ASSERT_TRUE(nc.UpdateNamingConventionItem(record, 3));
    const udtNamingConventionItem expected = Reserved("ForeignKeyConstraint", "fk#", "_F#K");
    ExpectItem(nc.udtNamingConventionItems(3), expected, 3);
    ExpectItem(record, expected, 3);   // the caller's record holds the repaired values

    // Position 26 is a data type, so here the type itself may change, from VarChar to NVarChar in
    // the case given. The prefix Nstr_ is lower-cased and loses its underscore, the suffix x is
    // cleared, and the increment 0 becomes 1. The length is text, so MAX is kept as it is.
    udtNamingConventionItem dataType = Item("NVarChar", "Nstr_", "x", 1, "MAX", 0, 0, true, false, 0, 0);
    ASSERT_TRUE(nc.UpdateNamingConventionItem(dataType, 26));
    ExpectItem(nc.udtNamingConventionItems(26), Item("NVarChar", "nstr", "", 1, "MAX", 0, 0, true, false, 0, 1), 26);
    EXPECT_FALSE(nc.blnDirty());

    // Update writes repaired values into the record it is handed, so the refusals work on copies
    // and leave dataType as it is for the next case.
    udtNamingConventionItem outside = dataType;
    EXPECT_FALSE(nc.UpdateNamingConventionItem(outside, 0));
    EXPECT_FALSE(nc.UpdateNamingConventionItem(outside, 37));

    // As with an add, a size kind that is not known is refused rather than repaired.
    udtNamingConventionItem unknownSize = dataType;
    unknownSize.enuSize = 7;
    EXPECT_FALSE(nc.UpdateNamingConventionItem(unknownSize, 26));
    EXPECT_EQ(nc.udtNamingConventionItems(26).strType, QStringLiteral("NVarChar"));
}

TEST_F(NamingConventionModel, DeleteRefusesReservedItemsAndAsksWhenTold)
{
    CNamingConvention nc;
    // Stays false through the successful deletes as well, as the last check shows: deleting does
    // not mark the convention changed, whereas adding does.
    nc.setBlnDirty(false);

    // The second argument says whether to ask first. Position 9 is reserved, so it is refused even
    // without a question, and the box has just an OK button because there is nothing to choose.
    EXPECT_FALSE(nc.DeleteNamingConventionItem(9, false));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cannot delete default object: Table"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKOnly);
    EXPECT_EQ(ui().messageBoxes[0].title, App::Title());
    EXPECT_EQ(nc.lngNamingConventionItemsCount(), 36);

    // Asked first: the default answer (No) keeps the item.
    ui().Clear();
    EXPECT_FALSE(nc.DeleteNamingConventionItem(22, true));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Delete: \"Money\"\r\nAre you sure?"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbDefaultButton2);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Delete Naming Convention Item?"));
    EXPECT_EQ(nc.lngNamingConventionItemsCount(), 36);

    // Queues the answer for the next question. Once the first Money item is gone, the second one,
    // with prefix mon, moves from 23 to 22.
    ui().queuedAnswers = {vbYes};
    EXPECT_TRUE(nc.DeleteNamingConventionItem(22, true));
    EXPECT_EQ(nc.lngNamingConventionItemsCount(), 35);
    EXPECT_EQ(nc.udtNamingConventionItems(22).strPrefix, QStringLiteral("mon"));

    // Without asking: at once, the later items move down one place.
    ui().Clear();
    EXPECT_TRUE(nc.DeleteNamingConventionItem(13, false));
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_EQ(nc.lngNamingConventionItemsCount(), 34);
    EXPECT_EQ(nc.udtNamingConventionItems(13).strType, QStringLiteral("TinyInt"));
    // The identity item started at 36 and has moved down once for each of the two deletes, which
    // leaves it last at 34. Position 35 is therefore outside the list in the check below.
    EXPECT_EQ(nc.udtNamingConventionItems(34).strPrefix, QStringLiteral("id"));

    EXPECT_FALSE(nc.DeleteNamingConventionItem(35, false));
    EXPECT_FALSE(nc.blnDirty());
}

// A reserved name is found whatever the case of its letters and the blanks
// around it, exactly when its SameTextKey is a reserved name's: names of the
// same length, letters next to A to Z and characters beyond ASCII whose key
// is a reserved one's included.
TEST_F(NamingConventionModel, ReservedNamesAreThoseWithAReservedKey)
{
    CNamingConvention nc;
    const QStringList& reserved = CNamingConvention::ReservedItemNames();
    QStringList names;
    for (const QString& name : reserved) {
        // The characters @ and [ stand just outside A to Z, and the backquote just before a. They
        // take the place of the last letter, so the length still matches, and they would expose a
        // case fold that merely flips one bit: @ and the backquote differ by the same bit as a
        // capital and its small letter.
        names << name << name.toUpper() << name.toLower() << QStringLiteral("  ") + name + QStringLiteral(" ")
              << name.left(name.size() - 1) + QLatin1Char('@') << name.left(name.size() - 1) + QLatin1Char('[')
              << name.left(name.size() - 1) + QLatin1Char('`') << name + QLatin1Char('s') << QLatin1Char('\t') + name;
        QString kelvin = name;
        // Names without a k are skipped, since indexOf then gives -1. In the others, such as
        // CheckConstraint, the first k becomes the Kelvin sign, which keeps the length but takes
        // the name beyond ASCII.
        if (const qsizetype k = kelvin.indexOf(QLatin1Char('k'), 0, Qt::CaseInsensitive); k >= 0) {
            kelvin[k] = QChar(char16_t(0x212A));
            names << kelvin;
        }
    }
    // The empty and blank names, real data types, one name a letter too long, one a letter too
    // short, and one of the right length with an accented letter.
    names << QString() << QStringLiteral("   ") << QStringLiteral("Integer") << QStringLiteral("VarChar")
          << QStringLiteral("Views") << QStringLiteral("Vi\u00e9w") << QStringLiteral("TABL");
    for (const QString& name : names) {
        // The expected answer is worked out here from the key, independently of
        // IsReservedItemName, so a faster way of comparing inside that method still has to agree
        // with it.
        const QString key = SameTextKey(TrimBlanks(name));
        // A 0-based place in the name list; find_if returns end when nothing matches, which makes
        // it equal to the size. The method counts from 1, so Table at place 8 is expected as index
        // 9.
        const qsizetype expected =
            std::find_if(reserved.begin(), reserved.end(), [&](const QString& r) { return SameTextKey(r) == key; })
            - reserved.begin();
        int32_t index = -1;
        const bool found = nc.IsReservedItemName(name, index);
        EXPECT_EQ(found, expected < reserved.size()) << name.toStdString();
        if (found)
            EXPECT_EQ(index, expected + 1) << name.toStdString();
        else
            EXPECT_EQ(index, -1) << name.toStdString();
    }
}

TEST_F(NamingConventionModel, LookupsFollowTheirCaseAndBlankRules)
{
    CNamingConvention nc;
    // One row runs one of four lookups, chosen by name, so their differing rules can be read side
    // by side in a single table.
    struct Case {
        const char* lookup;
        QString argument;
        bool found;
        int32_t index;
    };
    // The rules differ by lookup. Reserved names ignore case and surrounding blanks but not a tab.
    // FindDataType ignores case and accepts blanks around reserved names alone, so " view " is
    // found and " Money" is not. FindPrefixDataType is exact in both respects, while
    // IsDuplicatePrefix ignores case. Both prefix lookups pass over reserved items, hence the
    // misses for usp and T. With several matches the first wins: Float gives 20, not 21, and
    // Integer gives 16, not 36.
    const Case cases[] = {
        {"IsReservedItemName", QStringLiteral(" table "), true, 9},
        {"IsReservedItemName", QStringLiteral("Tables"), false, -1},
        {"IsReservedItemName", QStringLiteral("\ttable"), false, -1},
        {"FindDataType", QStringLiteral("varchar"), true, 26},
        {"FindDataType", QStringLiteral("Float"), true, 20},
        {"FindDataType", QStringLiteral("Integer"), true, 16},
        {"FindDataType", QStringLiteral("VIEW"), true, 12},
        {"FindDataType", QStringLiteral(" view "), true, 12},
        {"FindDataType", QStringLiteral(" Money"), false, -1},
        {"FindPrefixDataType", QStringLiteral("str"), true, 26},
        {"FindPrefixDataType", QStringLiteral("id"), true, 36},
        {"FindPrefixDataType", QStringLiteral("int"), true, 16},
        {"FindPrefixDataType", QStringLiteral("Str"), false, -1},
        {"FindPrefixDataType", QStringLiteral(" str"), false, -1},
        {"FindPrefixDataType", QStringLiteral("usp"), false, -1},
        {"FindPrefixDataType", QString(), false, -1},
        {"FindPrefixDataType", QStringLiteral("   "), false, -1},
        {"IsDuplicatePrefix", QStringLiteral("STR"), true, 26},
        {"IsDuplicatePrefix", QStringLiteral("T"), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lookup << " '" << c.argument.toStdString() << "'");
        int32_t index = -1;
        bool found = false;
        const std::string lookup = c.lookup;
        if (lookup == "IsReservedItemName")
            found = nc.IsReservedItemName(c.argument, index);
        else if (lookup == "FindDataType")
            found = nc.FindDataType(c.argument, index);
        else if (lookup == "FindPrefixDataType")
            found = nc.FindPrefixDataType(c.argument, index);
        else
            found = nc.IsDuplicatePrefix(c.argument, 0, index);
        EXPECT_EQ(found, c.found);
        // The index after a miss is checked just for these two lookups: 0 from IsDuplicatePrefix
        // and -1 from IsReservedItemName. In the missed rows of the other two, the -1 is filler
        // and promises nothing.
        if (c.found || lookup == "IsDuplicatePrefix" || lookup == "IsReservedItemName") {
            EXPECT_EQ(index, c.index);
        }
    }

    // The second argument is a position to leave out, so that an item being edited does not clash
    // with itself. With 26 left out no other item has the prefix str, and the index is set to 0.
    // The table above passes 0, which leaves out none.
    int32_t index = -1;
    EXPECT_FALSE(nc.IsDuplicatePrefix(QStringLiteral("str"), 26, index));
    EXPECT_EQ(index, 0);

    // This check trims more than the lookups above: a null character and a tab are removed along
    // with blanks. The name must still be the full type name, so Int is not taken for Integer.
    EXPECT_TRUE(nc.IsIntegerDatatype(QStringLiteral(" bigint ")));
    EXPECT_TRUE(nc.IsIntegerDatatype(QString(QChar(0)) + QStringLiteral("TinyInt\t")));
    EXPECT_FALSE(nc.IsIntegerDatatype(QStringLiteral("Int")));
    EXPECT_FALSE(nc.IsIntegerDatatype(QStringLiteral("Decimal")));

    // Reserved kinds count as valid here, and case is ignored, but a blank in front of a data type
    // makes it invalid, as it does in FindDataType.
    EXPECT_TRUE(nc.IsValidDataType(QStringLiteral("view")));
    EXPECT_TRUE(nc.IsValidDataType(QStringLiteral("NTEXT")));
    EXPECT_FALSE(nc.IsValidDataType(QStringLiteral(" Money")));
}

// The data-type item of a column type is what FindDataType finds past the
// reserved items, even with an item past them that bears a reserved kind:
// letter case, blanks around the name and characters beyond ASCII alike.
TEST_F(NamingConventionModel, DataTypeItemIsWhatFindDataTypeFindsPastTheReservedItems)
{
    CNamingConvention nc;
    // These three items set traps past the built-in ones. The one at 37 bears a reserved kind, so
    // a search that simply began after the reserved items would find it for Table. Those at 38 and
    // 39 repeat Money and VarChar, for which the earlier items 22 and 26 must still win.
    ASSERT_EQ(nc.AddItem(QStringLiteral("table"), QStringLiteral("tb"), QString(), 0, QStringLiteral("0"), 0, 0,
                         false, false, 0, 1),
              37);
    ASSERT_EQ(AddDataType(nc, QStringLiteral("mny")), 38);
    ASSERT_EQ(nc.AddItem(QStringLiteral("varchar"), QStringLiteral("vc"), QString(), 1, QStringLiteral("20"), 0, 0,
                         false, false, 0, 1),
              39);
    struct Case {
        QString name;
        int32_t position; // 0: no data-type item
    };
    // The last names before the empty ones contain a Cyrillic letter that looks like e and an
    // accented a. They look close to a type name but must not match it.
    const Case cases[] = {
        {QStringLiteral("varchar"), 26},
        {QStringLiteral("VARCHAR"), 26},
        {QStringLiteral(" varchar"), 0},
        {QStringLiteral("varchar "), 0},
        {QStringLiteral("integer"), 16},
        {QStringLiteral("MONEY"), 22},
        {QStringLiteral("Table"), 0},
        {QStringLiteral("TABLE"), 0},
        {QStringLiteral(" table "), 0},
        {QStringLiteral("Tables"), 0},
        {QStringLiteral("View"), 0},
        // A Kelvin sign lower-cases to k: the name is a reserved kind's.
        {QStringLiteral("Chec\u212AConstraint"), 0},
        // A dotted capital I lower-cases to two characters.
        {QStringLiteral("\u0130nteger"), 0},
        {QStringLiteral("Mon\u0435y"), 0},
        {QStringLiteral("V\u00e1rChar"), 0},
        {QString(), 0},
        {QStringLiteral("   "), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const udtNamingConventionItem* item = nc.FindDataTypeItem(c.name);
        int32_t index = 0;
        const bool found = nc.FindDataType(c.name, index);
        // Ties the two lookups together: an item is returned exactly when FindDataType gives a
        // position above the reserved ones. For Table it gives 9, so the result is null although
        // item 37 has that type too. The next check compares with the table, in case both lookups
        // go wrong in the same way.
        EXPECT_EQ(item != nullptr, found && index > CNamingConvention::ReservedItemCount);
        ASSERT_EQ(item != nullptr, c.position != 0);
        if (item) {
            EXPECT_EQ(index, c.position);
            const udtNamingConventionItem expected = nc.udtNamingConventionItems(c.position);
            EXPECT_EQ(item->strType, expected.strType);
            EXPECT_EQ(item->strPrefix, expected.strPrefix);
        }
    }

    // The answer follows the items: without item 26, its duplicate is found.
    ASSERT_TRUE(nc.DeleteNamingConventionItem(26, false));
    // Looked up afresh after the delete instead of using a pointer from before it, since the items
    // have moved. The duplicate from 39 is now at 38.
    const udtNamingConventionItem* item = nc.FindDataTypeItem(QStringLiteral("VarChar"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->strPrefix, QStringLiteral("vc"));
}

TEST_F(NamingConventionModel, PropertiesTrimAndTrackChanges)
{
    CNamingConvention nc;
    nc.setBlnDirty(false);
    nc.setStrNamingConventionName(QStringLiteral("  My Rules  "));
    EXPECT_EQ(nc.strNamingConventionName(), QStringLiteral("My Rules"));
    EXPECT_TRUE(nc.blnDirty());

    nc.setBlnDirty(false);
    // Setting the name does not compare it with the old one, unlike the file name at the end of
    // this test.
    nc.setStrNamingConventionName(QStringLiteral("My Rules"));   // the same name marks it changed too
    EXPECT_TRUE(nc.blnDirty());

    nc.setBlnDirty(false);
    // Blanks are trimmed at the two ends alone; the line break inside the description survives.
    nc.setStrDescription(QStringLiteral(" Line one\r\nLine two "));
    EXPECT_EQ(nc.strDescription(), QStringLiteral("Line one\r\nLine two"));
    EXPECT_TRUE(nc.blnDirty());

    struct FileNameCase {
        QString written;
        QString stored;
    };
    // A name is trimmed and given the extension .xnc unless it already has it in some case, and
    // then that case is kept. A final dot is not doubled, and a different extension is kept as
    // part of the name. A hyphen or a path makes the name refused, which stores an empty one.
    const FileNameCase names[] = {
        {QStringLiteral(" Rules "), QStringLiteral("Rules.xnc")},
        {QStringLiteral("Rules."), QStringLiteral("Rules.xnc")},
        {QStringLiteral("Rules.XNC"), QStringLiteral("Rules.XNC")},
        {QStringLiteral("notes.txt"), QStringLiteral("notes.txt.xnc")},
        {QStringLiteral("bad-name"), QString()},
        {QStringLiteral("../Rules.xnc"), QString()},
    };
    for (const FileNameCase& c : names) {
        // Each case starts from the same stored name, different from the expected results. That
        // way a refused name is seen to clear the old one instead of keeping it, and the changed
        // flag has a real change to report.
        nc.setStrFilename(QStringLiteral("Start.xnc"));
        nc.setBlnDirty(false);
        nc.setStrFilename(c.written);
        EXPECT_EQ(nc.strFilename(), c.stored) << c.written.toStdString();
        EXPECT_TRUE(nc.blnDirty()) << c.written.toStdString();
    }
    nc.setStrFilename(QStringLiteral("Same.xnc"));
    nc.setBlnDirty(false);
    // The comparison is made after the name is completed: Same becomes Same.xnc, which is already
    // stored, so nothing counts as changed.
    nc.setStrFilename(QStringLiteral("Same"));
    EXPECT_FALSE(nc.blnDirty());
}

TEST_F(NamingConventionModel, CopyTakesEverythingAndTheSourcesChangedFlag)
{
    CNamingConvention source;
    source.setStrFilename(QStringLiteral("Source.xnc"));
    source.setStrNamingConventionName(QStringLiteral("Source"));
    source.setStrDescription(QStringLiteral("Described"));
    source.clsVersion().LoadFromString(QStringLiteral("2.3.4"), true);
    // Swaps the last item for another, so the source has 36 items just like a new target. Item 36
    // with the prefix cash, not id, is what shows that the items were really copied.
    ASSERT_TRUE(source.DeleteNamingConventionItem(36, false));
    AddDataType(source, QStringLiteral("cash"));
    // Must come after the setters and the add, which mark the source changed. The target starts
    // out changed, so finding it unchanged after the copy proves that the flag came from the
    // source.
    source.setBlnDirty(false);

    CNamingConvention target;
    target.Copy(source);
    EXPECT_EQ(target.strFilename(), QStringLiteral("Source.xnc"));
    EXPECT_EQ(target.strNamingConventionName(), QStringLiteral("Source"));
    EXPECT_EQ(target.strDescription(), QStringLiteral("Described"));
    EXPECT_EQ(target.clsVersion().GetVersionString(), QStringLiteral("2.3.4"));
    EXPECT_EQ(target.clsVersion().blnDirty(), source.clsVersion().blnDirty());
    EXPECT_FALSE(target.blnDirty());
    ASSERT_EQ(target.lngNamingConventionItemsCount(), 36);
    for (int i = 1; i <= 36; ++i)
        EXPECT_EQ(target.udtNamingConventionItems(i), source.udtNamingConventionItems(i)) << i;

    source.setBlnDirty(true);
    target.Copy(source);
    EXPECT_TRUE(target.blnDirty());

    // Copying itself changes nothing, the changed flag included.
    target.setBlnDirty(false);
    target.Copy(target);
    EXPECT_FALSE(target.blnDirty());
    EXPECT_EQ(target.lngNamingConventionItemsCount(), 36);
    EXPECT_EQ(target.udtNamingConventionItems(36).strPrefix, QStringLiteral("cash"));

    // The file name as the source stores it, a refused one (none) included;
    // the one-step copy takes the same.
    for (const QString& name : {QStringLiteral("my-file"), QStringLiteral("  Other names "), QString()}) {
        source.setStrFilename(name);
        target.Copy(source);
        // The copying constructor must end in the same state as a new convention followed by Copy,
        // the stamp and the changed flag included.
        const CNamingConvention made(source, CNamingConvention::CopyOf{});
        EXPECT_EQ(target.strFilename(), source.strFilename()) << name.toStdString();
        // Checked apart from equality because a null and an empty QString compare as equal, so the
        // check above would not notice one turning into the other.
        EXPECT_EQ(target.strFilename().isNull(), source.strFilename().isNull()) << name.toStdString();
        EXPECT_EQ(made.strFilename(), source.strFilename()) << name.toStdString();
        EXPECT_EQ(made.lngItemsStamp(), source.lngItemsStamp());
        EXPECT_EQ(made.blnDirty(), source.blnDirty());
    }
    EXPECT_EQ(target.strFilename(), QString());
}

// The stamp lets a caller tell whether names it built earlier still hold: equal stamps mean the
// same items, and a change to either side must part them without touching the other side.
TEST_F(NamingConventionModel, ItemsStampIsSharedByCopiesUntilEitherChanges)
{
    CNamingConvention source;
    CNamingConvention other;
    EXPECT_NE(source.lngItemsStamp(), other.lngItemsStamp());

    // A copy holds the same items: names built through either stay good for both.
    CNamingConvention copy;
    copy.Copy(source);
    EXPECT_EQ(copy.lngItemsStamp(), source.lngItemsStamp());
    EXPECT_EQ(copy.Namize(QStringLiteral("Table"), QStringLiteral("Order"), 1),
              source.Namize(QStringLiteral("Table"), QStringLiteral("Order"), 1));

    // Any item change of either moves its own stamp to one no convention had.
    const uint64_t shared = source.lngItemsStamp();
    // FindDataType covers the reserved kinds too, so it gives the position of the Table item
    // without a fixed number here.
    int32_t tableItem = 0;
    ASSERT_TRUE(copy.FindDataType(QStringLiteral("Table"), tableItem));
    udtNamingConventionItem item = copy.udtNamingConventionItems(tableItem);
    item.strPrefix = QStringLiteral("X");
    ASSERT_TRUE(copy.UpdateNamingConventionItem(item, tableItem));
    EXPECT_NE(copy.lngItemsStamp(), shared);
    EXPECT_NE(copy.lngItemsStamp(), other.lngItemsStamp());
    EXPECT_EQ(source.lngItemsStamp(), shared);
    // An add moves the stamp just as an update does. Each change gets a value of its own, so two
    // conventions that have both moved away from a shared stamp still differ.
    AddDataType(source, QStringLiteral("cash"));
    EXPECT_NE(source.lngItemsStamp(), shared);
    EXPECT_NE(source.lngItemsStamp(), copy.lngItemsStamp());

    // Copying back brings the copy's stamp and names along.
    source.Copy(copy);
    EXPECT_EQ(source.lngItemsStamp(), copy.lngItemsStamp());
    EXPECT_EQ(source.Namize(QStringLiteral("Table"), QStringLiteral("Order"), 1),
              QStringLiteral("XOrders"));
}

namespace {

// The fake is not installed by the fixture itself; a test calls Install when it wants one. This
// lets the first test run against the default dialogs.
class NamingConventionEditor : public UiTest {
protected:
    void Install() { InstallNamingConventionDialogs(&dialogs); }
    // The installed pointer refers to a member of this fixture, so it has to be withdrawn before
    // the fixture is destroyed. It does no harm in a test that did not call Install.
    void TearDown() override { InstallNamingConventionDialogs(nullptr); }
    testsupport::FakeNamingConventionDialogs dialogs;
    // Refers into dialogs and is declared after it, as members are initialised in that order.
    // Tests set what the editor will do through it and read back what the editor saw.
    testsupport::FakeNamingConventionEditor::Script& script = dialogs.script;
};

} // namespace

TEST_F(NamingConventionEditor, WithoutAnEditorAddAndEditEndAsCancelled)
{
    CNamingConvention nc;
    nc.setBlnDirty(false);
    // The default dialogs live outside the fixture, so their log may hold earlier requests;
    // without this the count of two below would not be dependable.
    DefaultNamingConventionDialogs().log.Clear();
    EXPECT_FALSE(nc.AddNamingConvention());
    EXPECT_FALSE(nc.EditNamingConvention());
    EXPECT_FALSE(nc.blnDirty());
    EXPECT_EQ(nc.lngNamingConventionItemsCount(), 36);
    // The headless default saw both requests.
    const std::vector<RecordedDialog>& requests = DefaultNamingConventionDialogs().log.requests;
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].formName, QStringLiteral("frmAddEditNamingConvention"));
    // Adding and editing open the same form. The add input is what tells the two requests apart.
    EXPECT_EQ(requests[0].inputs, (QStringList{QStringLiteral("convention=set"), QStringLiteral("add=True")}));
    EXPECT_EQ(requests[1].inputs.last(), QStringLiteral("add=False"));
}

TEST_F(NamingConventionEditor, OkTakesBackTheWorkingCopyTheEditorEndsWith)
{
    Install();
    CNamingConvention nc;
    nc.setBlnDirty(false);
    // The script has to be complete before the editor is opened, because the call below returns
    // only once the editor has ended. Here the editor adds an item, renames the convention and
    // ends with 1, which is OK.
    script.addDataType = true;
    script.newName = QStringLiteral("Edited");
    script.result = 1;

    EXPECT_TRUE(nc.AddNamingConvention());
    // The editor is handed the convention itself; the edits reach it through the working copy that
    // is taken back on OK. The editor must also be destroyed exactly once.
    EXPECT_EQ(script.seen, &nc);
    EXPECT_TRUE(script.seenAdd);
    EXPECT_EQ(script.destroyed, 1);
    ASSERT_EQ(nc.lngNamingConventionItemsCount(), 37);
    EXPECT_EQ(nc.udtNamingConventionItems(37).strPrefix, QStringLiteral("added"));
    EXPECT_EQ(nc.strNamingConventionName(), QStringLiteral("Edited"));
    EXPECT_TRUE(nc.blnDirty());
}

TEST_F(NamingConventionEditor, EditInPlaceWithOkMarksChangedAndCancelGivesFalse)
{
    Install();
    CNamingConvention nc;
    nc.setBlnDirty(false);
    // The script makes no edits at this point, yet OK still marks the convention changed: the flag
    // follows the answer, not a comparison of the content.
    script.result = 1;
    EXPECT_TRUE(nc.EditNamingConvention());
    EXPECT_FALSE(script.seenAdd);
    EXPECT_TRUE(nc.blnDirty());

    // Result 2 is Cancel. The item is added this time too, so the unchanged count below shows that
    // it stayed in the working copy.
    script.result = 2;
    script.addDataType = true;
    nc.setBlnDirty(false);
    EXPECT_FALSE(nc.EditNamingConvention());
    EXPECT_EQ(nc.lngNamingConventionItemsCount(), 36);   // the working copy is dropped
    // The count runs over both edits so far, so the cancelled editor was destroyed as well.
    EXPECT_EQ(script.destroyed, 2);

    // An OK result is not enough by itself: with returnNothing set there is no working copy to
    // take back, and the edit counts as not done.
    script.result = 1;
    script.returnNothing = true;
    EXPECT_FALSE(nc.EditNamingConvention());
}
