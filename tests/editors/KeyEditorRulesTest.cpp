// The key editors' rules without a window: root limits, captions and the
// problem lines of OK in their order.

#include "modKeyEditorRules.h"

#include "modUtilities.h"

#include <gtest/gtest.h>

namespace {

using textconstants::CRLF;

// The root may be as long as 128 characters less the prefix and suffix that are shown around it.
// Two parts of ten characters each leave 128 - 10 - 10 = 108.
TEST(KeyEditorRules, UniqueConstraintRootLimitLeavesRoomForTheShownParts)
{
    struct Case {
        const char* prefix;
        const char* suffix;
        int limit;
    };
    const Case cases[] = {{"", "", 128}, {"UQ_", "", 125}, {"", "_UQ", 125}, {"abcdefghij", "abcdefghij", 108}};
    for (const Case& c : cases) {
        // The prefix becomes a std::string first, since two const char pointers and a literal
        // cannot be joined with + on their own.
        SCOPED_TRACE(std::string(c.prefix) + "|" + c.suffix);
        EXPECT_EQ(keyeditor::UniqueConstraintRootLimit(QString::fromLatin1(c.prefix), QString::fromLatin1(c.suffix)),
                  c.limit);
    }
    EXPECT_EQ(keyeditor::UniqueConstraintCaption(true, QStringLiteral("UQ_A")), QStringLiteral("Add Unique Constraint UQ_A"));
    // A blank name still leaves the space after "Constraint", so the caption is the fixed text
    // plus whatever the name is.
    EXPECT_EQ(keyeditor::UniqueConstraintCaption(false, QString()), QStringLiteral("Edit Unique Constraint "));
}

// The checks run only for a custom name: the first row is taken and has a bad item, yet expects no
// line. For a custom name the order is blank root, leading digit, duplicate, then whatever the
// item check adds.
TEST(KeyEditorRules, UniqueConstraintNameLinesComeInOrderAndOnlyForACustomName)
{
    struct Case {
        const char* what;
        bool custom;
        const char* root;
        const char* composed;
        bool duplicate;
        bool itemValid;
        QString lines;
    };
    const QString blank = QStringLiteral(" - Unique Constraint Root Name cannot be blank") + CRLF;
    const QString digit = QStringLiteral(" - Unique Constraint Name cannot begin with a number") + CRLF;
    const QString unique = QStringLiteral(" - Unique Constraint Name must be unique") + CRLF;
    const QString item = QStringLiteral(" - item") + CRLF;
    // The blank check looks at the root, but the digit check looks at the composed name. Root
    // "9Codes" fails when it stands alone and passes as "UQ_9Codes". In the last row the root is
    // empty while the parts compose "1", so both lines appear together.
    const Case cases[] = {
        {"convention name", false, "", "", true, false, QString()},
        {"valid", true, "Codes", "UQ_Codes", false, true, QString()},
        {"empty root and parts", true, "", "", true, true, blank + unique},
        {"digit first", true, "9Codes", "9Codes", false, true, digit},
        {"digit after a prefix", true, "9Codes", "UQ_9Codes", false, true, QString()},
        {"taken", true, "Orders", "Orders", true, true, unique},
        {"bad parts last", true, "", "1", true, false, blank + digit + unique + item},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        keyeditor::NameChecks checks;
        // Both callbacks capture the row by reference, which holds because checks lives no longer
        // than one pass of the loop.
        checks.isDuplicate = [&](const QString&) { return c.duplicate; };
        // The item check follows the same contract as the function under test: it appends its own
        // lines to the shared text and returns whether it found nothing wrong.
        checks.validateItem = [&](QString& problems) {
            if (!c.itemValid)
                problems += item;
            return c.itemValid;
        };
        QString problems;
        const bool valid = keyeditor::UniqueConstraintNameProblems(c.custom, QString::fromLatin1(c.root),
                                                                   QString::fromLatin1(c.composed), checks, problems);
        EXPECT_EQ(problems, c.lines);
        EXPECT_EQ(valid, c.lines.isEmpty());
    }
}

// The name lines arrive ready made and are placed after the table line and before the column line.
// A default record has neither a table nor a column, so it brings both of its own lines around
// them.
TEST(KeyEditorRules, UniqueConstraintProblemsComeInOrder)
{
    const QString name = QStringLiteral(" - name") + CRLF;
    keyeditor::UniqueConstraintFacts none;
    EXPECT_EQ(keyeditor::UniqueConstraintProblems(none, name),
              QStringLiteral(" - Table cannot be blank") + CRLF + name +
                  QStringLiteral(" - You must select at least one column to be unique") + CRLF);
    // This record and the next differ only in the last flag, and that flag brings the clustered
    // index line. The third flag set without it is no problem.
    keyeditor::UniqueConstraintFacts clustered{true, 1, true, true};
    EXPECT_EQ(keyeditor::UniqueConstraintProblems(clustered, name),
              name + QStringLiteral(" - The Table already has a Clustered Index") + CRLF);
    keyeditor::UniqueConstraintFacts alone{true, 1, true, false};
    EXPECT_EQ(keyeditor::UniqueConstraintProblems(alone, QString()), QString());
}

// The limit is 127 less the prefix, the suffix and the digits of the ordinal, one less than the
// unique constraint rule would start from. Ordinal 12 with two parts of ten gives 127 - 20 - 2 =
// 105.
TEST(KeyEditorRules, ForeignKeyRootLimitCountsTheOrdinalsDigits)
{
    struct Case {
        const char* prefix;
        const char* suffix;
        int32_t ordinal;
        int limit;
    };
    // The # in "_FK#" counts as a character of its own beside the ordinal's digit: 127 - 4 - 1 =
    // 122.
    const Case cases[] = {{"", "_FK#", 2, 122}, {"abcdefghij", "abcdefghij", 12, 105}, {"", "", 1, 126}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ordinal);
        EXPECT_EQ(keyeditor::ForeignKeyRootLimit(QString::fromLatin1(c.prefix), QString::fromLatin1(c.suffix), c.ordinal),
                  c.limit);
    }
    // A missing table name is replaced by its placeholder, each side on its own, so a root can be
    // half real and half placeholder.
    EXPECT_EQ(keyeditor::DefaultForeignKeyRoot(QString(), QString()), QStringLiteral("<child>_<parent>"));
    EXPECT_EQ(keyeditor::DefaultForeignKeyRoot(QStringLiteral("Orders"), QString()), QStringLiteral("Orders_<parent>"));
    // The result is one more than the argument but not below 1, so -3 gives 1 and not -2.
    EXPECT_EQ(keyeditor::NewForeignKeyOrdinal(0), 1);
    EXPECT_EQ(keyeditor::NewForeignKeyOrdinal(1), 2);
    EXPECT_EQ(keyeditor::NewForeignKeyOrdinal(-3), 1);
}

// Unlike the unique constraint rule, the digit check also applies to a built name. The blank and
// duplicate lines are kept for custom names, which is why the first row is taken and still valid.
TEST(KeyEditorRules, ForeignKeyNameLinesComeInOrder)
{
    struct Case {
        const char* what;
        bool custom;
        const char* root;
        const char* prefix;
        bool duplicate;
        QString lines;
    };
    const QString blank = QStringLiteral(" - Foreign Key Root Name cannot be blank") + CRLF;
    const QString digit = QStringLiteral(" - Foreign Key Root Name cannot begin with a number") + CRLF;
    const QString unique = QStringLiteral(" - Foreign Key Name must be unique") + CRLF;
    const Case cases[] = {
        {"built name taken", false, "Orders", "", true, QString()},
        {"built name with a digit", false, "9Orders", "", false, digit},
        {"digit after a prefix", true, "9Orders", "FK_", false, QString()},
        {"all empty", true, "", "", true, blank + unique},
        {"custom taken", true, "Orders", "", true, unique},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        keyeditor::NameChecks checks;
        // Only the duplicate check is set here, so no row expects an item line.
        checks.isDuplicate = [&](const QString&) { return c.duplicate; };
        QString problems;
        const bool valid = keyeditor::ForeignKeyNameProblems(c.custom, QString::fromLatin1(c.root),
                                                             QString::fromLatin1(c.prefix), QString(), checks, problems);
        EXPECT_EQ(problems, c.lines);
        EXPECT_EQ(valid, c.lines.isEmpty());
    }
}

// Each pair is there for one outcome: a blank column name, a missing data type, a match, a
// mismatch and a column the child does not have yet. The name lines lead and the child type
// mismatch closes the text.
TEST(KeyEditorRules, ForeignKeyProblemsComeInOrderWithTheChildTypeLast)
{
    keyeditor::ForeignKeyFacts facts;
    facts.childChosen = true;
    facts.parentChosen = true;
    facts.pairs = {{QString(), QStringLiteral("A"), QStringLiteral("Integer")},
                   {QStringLiteral("B"), QStringLiteral("B"), QString()},
                   {QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("integer")},
                   {QStringLiteral("D"), QStringLiteral("D"), QStringLiteral("Integer")},
                   {QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("Integer")}};
    // Names other than C and D get no type back. A pair without a child type is not compared, so A
    // and B add just their own line and E adds none.
    facts.childColumnType = [](const QString& name) -> std::optional<QString> {
        if (name == QStringLiteral("C"))
            return QStringLiteral("INTEGER");   // the same, ignoring case
        if (name == QStringLiteral("D"))
            return QStringLiteral("VarChar");
        return std::nullopt;   // E: the opener adds it
    };
    const QString name = QStringLiteral(" - name") + CRLF;
    EXPECT_EQ(keyeditor::ForeignKeyProblems(facts, name),
              name + QStringLiteral(" - Column Names cannot be blank") + CRLF +
                  QStringLiteral(" - Invalid Data Type for column: B") + CRLF +
                  QStringLiteral(" - The Child Table's data type 'VarChar' does not match the Parent data type: Integer") +
                  CRLF);
    // The same record is emptied for the second half. An empty pair list gives the same line as a
    // pair with a blank name, after the lines for the two tables.
    facts.childChosen = false;
    facts.parentChosen = false;
    facts.pairs.clear();
    EXPECT_EQ(keyeditor::ForeignKeyProblems(facts, QString()),
              QStringLiteral(" - Child Table cannot be blank") + CRLF + QStringLiteral(" - Parent Table cannot be blank") +
                  CRLF + QStringLiteral(" - Column Names cannot be blank") + CRLF);
}

} // namespace
