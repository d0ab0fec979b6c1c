// The login checks with their box, the server-type list and the drop-all
// warnings.

#include "modDatabaseUtilities.h"

#include "CDatabaseSchema.h"
#include "TestSupport.h"

#include <QComboBox>

// Calls three login helpers directly, without a fixture, and compares their results with the list
// contents, the text handed back and the message boxes that HeadlessUI() records. The recorder is
// shared, so the tests that read it clear it before a case starts; a box left over from the case
// before would upset the counts. Expected values sit in tables, so a new case is usually one more
// row.
TEST(DatabaseLoginChecks, EveryCheckRunsInOrderAndTheBoxShowsThemAll)
{
    // Each line carries its own CRLF, so a row's expected text is a plain join, and the order of
    // the operands is the order the problems must be reported in.
    const QString server = QStringLiteral(" - Database Server name cannot be blank\r\n");
    const QString type = QStringLiteral(" - You must choose a Database Server Type\r\n");
    const QString database = QStringLiteral(" - Database name cannot be blank\r\n");
    const QString windows = QStringLiteral(" - Windows Authentication can only be used with SQL Server\r\n");
    const QString login = QStringLiteral(" - Login cannot be blank\r\n");
    struct Case {
        const char* name;
        udtServerConnection record;
        bool databaseRequired;
        QString lines;
    };
    // This record passes every check. Most of the others copy it and change only what their row is
    // about, so a failing row points at one rule.
    udtServerConnection good;
    good.lngType = 1;
    good.strServer = QStringLiteral("srv");
    good.strName = QStringLiteral("db");
    good.strLogin = QStringLiteral("sa");
    udtServerConnection windowsOnSQLServer = good;
    windowsOnSQLServer.blnUseWindowsAuthentication = true;
    windowsOnSQLServer.strLogin.clear();
    udtServerConnection nothing;
    // The type keeps its default here, so the Windows line is expected. The login is blank too,
    // but Windows authentication takes away the need for one.
    udtServerConnection windowsWithoutType;
    windowsWithoutType.blnUseWindowsAuthentication = true;
    udtServerConnection noDatabase = good;
    noDatabase.strName.clear();
    udtServerConnection blanks = good;
    blanks.strServer = QStringLiteral(" ");   // nothing is trimmed
    // The third row asks for a database and has none, yet expects no database line. That line is
    // expected only where the type is 1, as in "no database, asked".
    const Case cases[] = {
        {"all given", good, true, {}},
        {"Windows authentication needs no login", windowsOnSQLServer, true, {}},
        {"nothing, with the database", nothing, true, server + type + login},
        {"Windows authentication without a type", windowsWithoutType, true, server + type + windows},
        {"no database, asked", noDatabase, true, database},
        {"no database, not asked", noDatabase, false, {}},
        {"a blank server counts as given", blanks, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessUI().Clear();
        // Old text goes in to show that the check replaces it: a record without problems must hand
        // back an empty string.
        QString errors = QStringLiteral("left over");
        EXPECT_EQ(ValidLoginInformation(c.record, false, errors, c.databaseRequired), c.lines.isEmpty());
        EXPECT_EQ(errors, c.lines);
        EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
        errors.clear();
        ValidLoginInformation(c.record, true, errors, c.databaseRequired);
        // Asking for a box must not raise one when there is nothing to report. The row ends here
        // because the checks below read the first box.
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
            continue;
        }
        // When the box is asked for, the heading also goes into errors, so the caller gets the
        // whole prompt and not just the lines of the silent call.
        const QString box = QStringLiteral("Please correct the following error(s):\r\n\r\n") + c.lines;
        EXPECT_EQ(errors, box);
        ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
        EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt, box);
        EXPECT_EQ(HeadlessUI().messageBoxes[0].title, QStringLiteral("Database Error"));
        EXPECT_EQ(HeadlessUI().messageBoxes[0].buttons, vbOKOnly | vbInformation);
    }
}

TEST(DatabaseLoginChecks, TheServerTypeListHoldsSQLServerSelectedOnlyForTypeOne)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    // The same list is filled three times and must hold one item after each pass, so old entries
    // have to go. Type 1 comes first, so the passes for 0 and 2 also show that the earlier
    // selection is not kept.
    for (const int32_t type : {1, 0, 2}) {
        LoadComboboxWithDatabaseServerTypes(&combo, type);
        ASSERT_EQ(combo.count(), 1);
        EXPECT_EQ(combo.itemText(0), QStringLiteral("SQL Server"));
        EXPECT_EQ(combo.itemData(0).toInt(), 1);
        // Qt selects the first item added to an empty, non-editable combo box, so -1 needs the
        // selection to be taken away after filling.
        EXPECT_EQ(combo.currentIndex(), type == 1 ? 0 : -1) << type;
    }
}

TEST(DatabaseLoginChecks, TheDropAllWarningsAnswerTrueOnlyForYes)
{
    const struct {
        bool finalWarning;
        QString title;
        int icon;
        QString text;
    } cases[] = {
        {false, QStringLiteral("Warning"), vbInformation,
         QStringLiteral("You have chosen to drop all existing Database Objects.\r\n"
                        "This action will destroy all data and cannot be undone.\r\n\r\nAre you sure?")},
        {true, QStringLiteral("FINAL WARNING!"), vbExclamation,
         QStringLiteral("You have chosen to DROP ALL EXISTING DATABASE OBJECTS.\r\n"
                        "This action will DESTROY all data and CANNOT BE UNDONE.\r\n"
                        "This is your final warning before wiping the Database.\r\n\r\nAre you sure?")},
    };
    for (const auto& c : cases) {
        for (const int answer : {vbYes, vbNo}) {
            HeadlessUI().Clear();
            HeadlessUI().queuedAnswers = {answer};
            EXPECT_EQ(ConfirmDropAllDatabaseObjects(c.finalWarning), answer == vbYes);
            ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
            EXPECT_EQ(HeadlessUI().messageBoxes[0].title, c.title);
            EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt, c.text);
            // The two wordings share their buttons and differ in the icon. The second button, No,
            // is the default in both.
            EXPECT_EQ(HeadlessUI().messageBoxes[0].buttons, vbYesNo | vbDefaultButton2 | c.icon);
        }
        // No is the default.
        HeadlessUI().Clear();
        // No answer is queued, so the result comes from the default button.
        EXPECT_FALSE(ConfirmDropAllDatabaseObjects(c.finalWarning));
    }
}
