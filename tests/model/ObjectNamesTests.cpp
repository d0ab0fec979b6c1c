// The rules every object name follows: cleaning, the leading digit, the
// length limit, numbered repairs within a kind's ceiling, and full names
// built through a naming convention.

#include "CNamingConvention.h"
#include "TestSupport.h"
#include "modObjectNames.h"
#include "modUtilities.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class ObjectNames : public UiTest {};

QString Repeat(char c, int32_t count)
{
    return QString(count, QLatin1Char(c));
}

} // namespace

TEST_F(ObjectNames, CleaningAndTheLeadingDigit)
{
    struct Case {
        const char* root;
        // When set, leading digits are dropped as well, because no prefix will stand before them.
        bool withoutPrefix;
        const char* cleaned;
    };
    // Leading digits are judged on what cleaning leaves: "12 3a" gives "a", not "3a", so a space
    // between digits does not shield the later ones. "_2" keeps its digit because the underscore
    // comes first, and "123" has nothing left. An accented letter is dropped, not replaced by its
    // plain form.
    const Case cases[] = {
        {"Order Lines", false, "OrderLines"},
        {"  Orders ", true, "Orders"},
        {"a-b.c$d", false, "abcd"},
        {"2Orders", true, "Orders"},
        {"2Orders", false, "2Orders"},
        {"123", true, ""},
        {"12 3a", true, "a"},
        {"Caf\xC3\xA9_1", true, "Caf_1"},
        {"_2", true, "_2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(objectnames::CleanRootName(QString::fromUtf8(c.root), c.withoutPrefix),
                  QString::fromUtf8(c.cleaned))
            << c.root << " without prefix " << c.withoutPrefix;
    }
    // Cleaning repairs silently: no message box may come up for any of the cases.
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// A name is clean when cleaning leaves it as it is: every character, alone
// and between plain ones, must be judged as cleaning judges it.
TEST_F(ObjectNames, CleanNamesAreThoseCleaningLeavesAsTheyAre)
{
    QList<char16_t> units;
    for (char16_t u = 0; u < 0x100; ++u)
        units << u;
    // Units beyond Latin-1 that a Unicode-aware or case-folding test could let through: an
    // Arabic-Indic digit, the Kelvin sign (which folds to "k"), the line separator and a fullwidth
    // "A".
    units << char16_t(0x0663) << char16_t(0x212A) << char16_t(0x2028) << char16_t(0xFF21);
    for (const char16_t u : units) {
        const QString alone(QChar{u});
        // Here the unit stands neither first nor last, so a check that looks only at the ends of a
        // name would be caught.
        const QString between = QStringLiteral("Ab") + QChar{u} + QStringLiteral("9_z");
        for (const QString& name : {alone, between})
            EXPECT_EQ(objectnames::IsCleanName(name), CleanString(name, objectnames::NamePattern()) == name)
                << "unit " << int(u);
    }
    // An empty name counts as clean, since cleaning has nothing to change in it; callers that need
    // a name must test for emptiness themselves.
    EXPECT_TRUE(objectnames::IsCleanName(QString()));
    EXPECT_TRUE(objectnames::IsCleanName(QStringLiteral("Orders_2024_ID")));
    EXPECT_FALSE(objectnames::IsCleanName(QStringLiteral("Order Lines")));
}

// Longer names are judged several characters at a time: a character at any
// place, in a run's first or last place or in the last run (which may
// overlap the one before), must still be judged as cleaning judges it.
TEST_F(ObjectNames, CleanNamesAreJudgedAtEveryPlaceOfLongerNames)
{
    QList<char16_t> units;
    for (char16_t u = 0; u < 0x80; ++u)
        units << u;
    // 0x7FFF and 0x8000 lie on either side of the sign bit of a 16-bit unit, where a signed
    // comparison would give the opposite answer to an unsigned one.
    units << char16_t(0x00C9) << char16_t(0x212A) << char16_t(0x7FFF) << char16_t(0x8000) << char16_t(0xFF21)
          << char16_t(0xFF3F);
    // Sixteen allowed characters, among them both ends of each range: a and z, A and Z, 0 and 9,
    // and the underscore.
    const QString plain = QStringLiteral("aZ09_xY8qA_b7Kz3");
    // The lengths fall on and beside multiples of eight, so names both fill whole runs and leave a
    // remainder. With runs of eight, for example, length 9 needs a last run over places 1 to 8,
    // which overlaps the first one in seven places.
    for (const qsizetype length : {7, 8, 9, 15, 16, 17, 24, 31}) {
        QString base;
        while (base.size() < length)
            base += plain;
        // The pattern is appended whole and then cut: for length 17 it is added twice, to 32
        // characters, and cut back to 17.
        base.truncate(length);
        // The base has to be clean to begin with; otherwise a refusal below could come from it and
        // not from the unit put in.
        ASSERT_TRUE(objectnames::IsCleanName(base)) << length;
        for (qsizetype place = 0; place < length; ++place) {
            for (const char16_t u : units) {
                // A fresh copy for each unit, so that exactly one place differs from the clean
                // base.
                QString name = base;
                name[place] = QChar{u};
                EXPECT_EQ(objectnames::IsCleanName(name), CleanString(name, objectnames::NamePattern()) == name)
                    << "length " << length << " place " << place << " unit " << int(u);
            }
        }
    }
}

TEST_F(ObjectNames, RulesBeforeTheDuplicateTest)
{
    struct Case {
        QString root;
        QString fullName;
        int32_t maximum;
        // What the callback answers when asked whether a prefix stands before the root. It matters
        // only where the root begins with a digit: "2Orders" passes with true and fails with
        // false.
        bool prefixed;
        bool passes;
    };
    const QString root127 = Repeat('a', 127);
    // The limit is inclusive: "T" and 127 letters make 128 characters, which pass at 128 and fail
    // at 127; one more "s" makes 129 and fails at 128.
    const Case cases[] = {
        {QStringLiteral("Orders"), QStringLiteral("TOrders"), 128, true, true},
        {QStringLiteral("2Orders"), QStringLiteral("2Orders"), 128, false, false},
        {QStringLiteral("2Orders"), QStringLiteral("T2Orders"), 128, true, true},
        {QStringLiteral("Order Lines"), QStringLiteral("Order Lines"), 128, true, false},
        {QStringLiteral(" Orders"), QStringLiteral(" Orders"), 128, true, false},
        {QStringLiteral("Caf\u00e9"), QStringLiteral("Caf\u00e9"), 128, true, false},
        // A digit of another script is no leading digit, but no name character either.
        {QStringLiteral("\u0663abc"), QStringLiteral("\u0663abc"), 128, false, false},
        // The full name counts against the limit, the root alone does not.
        {root127, QStringLiteral("T") + root127, 128, true, true},
        {root127, QStringLiteral("T") + root127 + QStringLiteral("s"), 128, true, false},
        {root127, QStringLiteral("T") + root127, 127, true, false},
    };
    for (const Case& c : cases) {
        int asked = 0;
        // Counts its calls, so the test can tell whether the rule was consulted at all and not
        // only what the outcome was.
        const auto prefixed = [&] {
            ++asked;
            return c.prefixed;
        };
        EXPECT_EQ(objectnames::PassesNameRules(c.root, c.fullName, c.maximum, prefixed), c.passes)
            << c.root.left(20).toStdString() << " max " << c.maximum;
        // The prefix is asked about only for a root that begins with a digit.
        EXPECT_EQ(asked > 0, objectnames::BeginsWithDigit(c.root) && c.fullName.size() <= c.maximum)
            << c.root.left(20).toStdString();
    }
}

TEST_F(ObjectNames, CuttingARootToTheLimit)
{
    struct Case {
        int32_t rootLength;
        // The number of characters the full name has besides the root, so the root may keep at
        // most maximum less overhead.
        int32_t overhead;
        int32_t maximum;
        bool fits;
        int32_t keptLength;
    };
    // 130 characters with an overhead of 4 and a limit of 128 keep 124; a root of 10 is already
    // short enough and stays whole. An overhead equal to the limit still fits, with an empty root,
    // while 129 against 128 leaves less than nothing and gives no result.
    const Case cases[] = {
        {130, 0, 128, true, 128},
        {130, 4, 128, true, 124},
        {10, 4, 128, true, 10},
        {130, 128, 128, true, 0},
        {130, 129, 128, false, 0},
        {130, 0, 127, true, 127},
    };
    for (const Case& c : cases) {
        const auto result = objectnames::CutRootToLimit(Repeat('r', c.rootLength), c.overhead, c.maximum);
        EXPECT_EQ(result.has_value(), c.fits) << c.rootLength << " + " << c.overhead;
        if (result) {
            EXPECT_EQ(*result, Repeat('r', c.keptLength)) << c.rootLength << " + " << c.overhead;
        }
    }

    // An ending that changes with the root is built again after every cut:
    // "...y" pluralises to "...ies", the cut root to "...s".
    const auto plural = [](const QString& root) {
        return root.endsWith(QLatin1Char('y')) ? root.chopped(1) + QStringLiteral("ies") : root + QLatin1Char('s');
    };
    const QString root = Repeat('a', 126) + QLatin1Char('y');
    // 126 letters and "ies" make 129, one over the limit although the root itself has only 127.
    // Cut to 126 letters the root loses its "y", and its plural has 127.
    ASSERT_EQ(plural(root).size(), 129);
    EXPECT_EQ(objectnames::FitRootToLimit(root, 128, plural), Repeat('a', 126));
    EXPECT_EQ(objectnames::FitRootToLimit(QStringLiteral("Day"), 128, plural), QStringLiteral("Day"));
    // "Daies" has two characters more than "Day", and a limit of 3 less those two leaves one: "D".
    // "Da" with its plural "Das" would fit as well, so the result need not be the longest root
    // that fits.
    EXPECT_EQ(objectnames::FitRootToLimit(QStringLiteral("Day"), 3, plural), QStringLiteral("D"));
    // A limit of 1 is less than the two added characters alone, so no root is left.
    EXPECT_EQ(objectnames::FitRootToLimit(QStringLiteral("Day"), 1, plural), QString());
}

TEST_F(ObjectNames, NumberedRepairsStayWithinTheKindsCeiling)
{
    // Full names are prefix + root + suffix; taken names compare ignoring case.
    struct Case {
        const char* label;
        QString root;
        QString prefix;
        QString suffix;
        QStringList taken;
        // The greatest length a numbered full name may have, prefix and suffix included.
        int32_t ceiling;
        bool repaired;
        QString result;
        // The number used in the repair: 0 when the name was free as given, -1 when no repair was
        // possible and the variable was left as it was.
        int32_t number;
    };
    const QString a128 = Repeat('a', 128);
    const QString a123 = Repeat('a', 123);
    // Each of these has 1 + 120 + 2 + 4 = 127 characters, the very names the repair tries for
    // numbers 1 to 9, so it is driven on to a number of two digits.
    QStringList firstNine;
    for (int i = 1; i <= 9; ++i)
        firstNine << QStringLiteral("T") + Repeat('a', 120) + QStringLiteral("_") + QString::number(i)
                         + QStringLiteral("_FK1");
    // The root gives way to the number, never the prefix or suffix. With "T", "_FK1" and a ceiling
    // of 127, "_1" leaves 127 - 5 - 2 = 120 letters and "_10" leaves 119. A prefix of 125 leaves
    // room for "_1" and no root at all; with 126 even that would make 128, and the repair fails.
    const Case cases[] = {
        {"free", QStringLiteral("Sales"), {}, {}, {QStringLiteral("Orders")}, 127, true, QStringLiteral("Sales"), 0},
        {"first number", QStringLiteral("Sales"), {}, {}, {QStringLiteral("SALES")}, 127, true,
         QStringLiteral("Sales_1"), 1},
        {"second number", QStringLiteral("Sales"), {}, {}, {QStringLiteral("sales"), QStringLiteral("Sales_1")}, 127,
         true, QStringLiteral("Sales_2"), 2},
        {"128 cut to 127", a128, {}, {}, {a128}, 127, true, Repeat('a', 125) + QStringLiteral("_1"), 1},
        {"128 kept at 128", a128, {}, {}, {a128}, 128, true, Repeat('a', 126) + QStringLiteral("_1"), 1},
        {"prefix and suffix", a123, QStringLiteral("T"), QStringLiteral("_FK1"),
         {QStringLiteral("T") + a123 + QStringLiteral("_FK1")}, 127, true, Repeat('a', 120) + QStringLiteral("_1"), 1},
        {"tenth number", a123, QStringLiteral("T"), QStringLiteral("_FK1"),
         QStringList{QStringLiteral("T") + a123 + QStringLiteral("_FK1")} + firstNine, 127, true,
         Repeat('a', 119) + QStringLiteral("_10"), 10},
        {"room for the number only", QStringLiteral("Sales"), Repeat('p', 125), {}, {Repeat('p', 125) + "Sales"},
         127, true, QStringLiteral("_1"), 1},
        {"no room", QStringLiteral("Sales"), Repeat('p', 126), {}, {Repeat('p', 126) + "Sales"}, 127, false,
         QStringLiteral("unchanged"), -1},
    };
    for (const Case& c : cases) {
        // The roots in the order they were tried. The first is the root as given, which the check
        // at the end of the loop skips; no root in the table has an underscore, so each later one
        // must hold exactly one, and "Sales_1_2" would show up with two.
        QStringList asked;
        const auto fullNameOf = [&](const QString& root) { return c.prefix + root + c.suffix; };
        const auto isTaken = [&](const QString& root, const QString& fullName) {
            asked << root;
            for (const QString& name : c.taken) {
                if (IsSameText(name, fullName, 1))
                    return true;
            }
            return false;
        };
        // Starts at a value no repair yields, so a failed one can be seen to leave it alone.
        int32_t number = -1;
        const auto result = objectnames::RepairDuplicateRootName(c.root, fullNameOf, isTaken, c.ceiling, &number);
        EXPECT_EQ(result.has_value(), c.repaired) << c.label;
        EXPECT_EQ(result.value_or(QStringLiteral("unchanged")), c.result) << c.label;
        EXPECT_EQ(number, c.number) << c.label;
        // Only numbered names are measured; a name that was free comes back as given.
        if (result && c.number > 0) {
            EXPECT_LE(fullNameOf(*result).size(), c.ceiling) << c.label;
        }
        // Every candidate is cut from the root given: the numbers never pile up.
        for (const QString& candidate : asked.mid(1))
            EXPECT_EQ(candidate.count(QLatin1Char('_')), 1) << c.label << " " << candidate.toStdString();
    }

    // A kind may count more than the full name as taken: an empty root here.
    int32_t number = 0;
    // The test for a taken name gets the root beside the full name and may decide on the root
    // alone. The empty root is refused this way, and the first number already gives a root that is
    // not empty.
    const auto result = objectnames::RepairDuplicateRootName(
        QString(), [](const QString& root) { return root; },
        [](const QString& root, const QString&) { return root.isEmpty(); }, objectnames::NumberedNameCeiling,
        &number);
    EXPECT_EQ(result, QStringLiteral("_1"));
    EXPECT_EQ(number, 1);
}

TEST_F(ObjectNames, FullNamesThroughTheConvention)
{
    CNamingConvention convention;
    QString fullName;

    // The kind's own item, or a custom item; "#" becomes the ordinal.
    ASSERT_TRUE(objectnames::BuildFullName(&convention, QStringLiteral("Table"), QStringLiteral("Customer"), nullptr,
                                           1, fullName));
    EXPECT_EQ(fullName, QStringLiteral("TCustomers"));
    ASSERT_TRUE(objectnames::BuildFullName(&convention, QStringLiteral("ForeignKeyConstraint"),
                                           QStringLiteral("Orders_Customers"), nullptr, 3, fullName));
    EXPECT_EQ(fullName, QStringLiteral("Orders_Customers_FK3"));

    // The same item serves the custom cases below, down to the prefix checks, so a change to it
    // here changes what they expect.
    udtNamingConventionItem item;
    item.strPrefix = QStringLiteral("fk");
    item.strSuffix = QStringLiteral("_#");
    // Kinds whose custom item carries the kind write it into the item.
    ASSERT_TRUE(objectnames::BuildFullName(&convention, QStringLiteral("ForeignKeyConstraint"),
                                           QStringLiteral("Orders"), true, item, 2, fullName));
    EXPECT_EQ(fullName, QStringLiteral("fkOrders_2"));
    EXPECT_EQ(item.strType, QStringLiteral("ForeignKeyConstraint"));
    // Without a custom name the item is left alone.
    udtNamingConventionItem untouched;
    // With the custom flag off the convention's own item is used. Its name for this kind shows no
    // ordinal, although 1 is passed.
    ASSERT_TRUE(objectnames::BuildFullName(&convention, QStringLiteral("UniqueConstraint"), QStringLiteral("Orders"),
                                           false, untouched, 1, fullName));
    EXPECT_EQ(fullName, QStringLiteral("Orders_UN"));
    EXPECT_TRUE(untouched.strType.isEmpty());

    // A known value is put in first to show that a call without a convention fails and does not
    // clear or overwrite the caller's name.
    fullName = QStringLiteral("unchanged");
    EXPECT_FALSE(objectnames::BuildFullName(nullptr, QStringLiteral("Table"), QStringLiteral("Customer"), true, item,
                                            1, fullName));
    EXPECT_EQ(fullName, QStringLiteral("unchanged"));

    EXPECT_EQ(objectnames::PrefixInUse(&convention, QStringLiteral("Table"), false, item), QStringLiteral("T"));
    // The flag alone picks the source: "fk" is taken from the item although that item was last
    // given the foreign-key kind and the table kind is asked for.
    EXPECT_EQ(objectnames::PrefixInUse(&convention, QStringLiteral("Table"), true, item), QStringLiteral("fk"));
    // No convention and no custom name leave an empty prefix, not a failure.
    EXPECT_EQ(objectnames::PrefixInUse(nullptr, QStringLiteral("Table"), false, item), QString());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ObjectNames, ScrubbingANamingItem)
{
    CNamingConvention convention;
    udtNamingConventionItem item;
    item.strPrefix = QStringLiteral("my-");
    item.strSuffix = QStringLiteral("_u k");

    // Kept prefix and suffix are repaired; the item takes the kind.
    udtNamingConventionItem kept = item;
    // Prefix and suffix are cleaned as names are: the hyphen and the space go, while the
    // underscore stays.
    objectnames::ScrubNamingItem(&convention, QStringLiteral("UniqueConstraint"), false, kept);
    EXPECT_EQ(kept.strType, QStringLiteral("UniqueConstraint"));
    EXPECT_EQ(kept.strPrefix, QStringLiteral("my"));
    EXPECT_EQ(kept.strSuffix, QStringLiteral("_uk"));

    // Switching custom naming on starts from the convention's own parts.
    udtNamingConventionItem seeded = item;
    // With the flag set, what the item held before is replaced and not merged: neither "my-" nor
    // "_u k" leaves a trace. The suffix arrives as the convention holds it, percent sign included.
    objectnames::ScrubNamingItem(&convention, QStringLiteral("Table"), true, seeded);
    EXPECT_EQ(seeded.strPrefix, QStringLiteral("T"));
    EXPECT_EQ(seeded.strSuffix, QStringLiteral("%s"));

    // Custom flag, root and item are compared together; each of the following checks changes just
    // one of them and must report a difference.
    EXPECT_FALSE(objectnames::NamePartsDiffer(true, QStringLiteral("Orders"), kept, true, QStringLiteral("Orders"),
                                              kept));
    // Case counts here, unlike in the search for taken names, so changing only the case of a root
    // is still seen as a change.
    EXPECT_TRUE(objectnames::NamePartsDiffer(true, QStringLiteral("Orders"), kept, true, QStringLiteral("orders"),
                                             kept));
    EXPECT_TRUE(objectnames::NamePartsDiffer(true, QStringLiteral("Orders"), kept, false, QStringLiteral("Orders"),
                                             kept));
    EXPECT_TRUE(objectnames::NamePartsDiffer(true, QStringLiteral("Orders"), kept, true, QStringLiteral("Orders"),
                                             seeded));
}
