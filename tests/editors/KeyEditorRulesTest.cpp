// The key editors' rules without a window: root limits, captions and the
// problem lines of OK in their order.

#include "modKeyEditorRules.h"

#include "modUtilities.h"

#include <gtest/gtest.h>

namespace {

using textconstants::CRLF;

TEST(KeyEditorRules, UniqueConstraintRootLimitLeavesRoomForTheShownParts)
{
    struct Case {
        const char* prefix;
        const char* suffix;
        int limit;
    };
    const Case cases[] = {{"", "", 128}, {"UQ_", "", 125}, {"", "_UQ", 125}, {"abcdefghij", "abcdefghij", 108}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + "|" + c.suffix);
        EXPECT_EQ(keyeditor::UniqueConstraintRootLimit(QString::fromLatin1(c.prefix), QString::fromLatin1(c.suffix)),
                  c.limit);
    }
    EXPECT_EQ(keyeditor::UniqueConstraintCaption(true, QStringLiteral("UQ_A")), QStringLiteral("Add Unique Constraint UQ_A"));
    EXPECT_EQ(keyeditor::UniqueConstraintCaption(false, QString()), QStringLiteral("Edit Unique Constraint "));
}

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
        checks.isDuplicate = [&](const QString&) { return c.duplicate; };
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

TEST(KeyEditorRules, UniqueConstraintProblemsComeInOrder)
{
    const QString name = QStringLiteral(" - name") + CRLF;
    keyeditor::UniqueConstraintFacts none;
    EXPECT_EQ(keyeditor::UniqueConstraintProblems(none, name),
              QStringLiteral(" - Table cannot be blank") + CRLF + name +
                  QStringLiteral(" - You must select at least one column to be unique") + CRLF);
    keyeditor::UniqueConstraintFacts clustered{true, 1, true, true};
    EXPECT_EQ(keyeditor::UniqueConstraintProblems(clustered, name),
              name + QStringLiteral(" - The Table already has a Clustered Index") + CRLF);
    keyeditor::UniqueConstraintFacts alone{true, 1, true, false};
    EXPECT_EQ(keyeditor::UniqueConstraintProblems(alone, QString()), QString());
}

} // namespace
