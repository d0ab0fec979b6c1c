// The login helpers, the way to a connection and the syntax check, on the
// catalog stand-in.
#include "database/CatalogStandInFixture.h"

#include "IDatabaseDialogs.h"
#include "modDatabaseUtilities.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "support/FakeDatabaseDialogs.h"

#include <QComboBox>

using databasetest::CatalogStandInTest;
using textconstants::CRLF;

namespace {

class DatabaseUtilitiesTest : public CatalogStandInTest {
protected:
    void SetUp() override
    {
        // The base part comes first because the target used below belongs to it.
        CatalogStandInTest::SetUp();
        InstallDatabaseDialogs(&dialogs);
        document = std::make_unique<CDatabaseSchema>();
        document->SetDatabaseTarget(target);
        dialogs.login = target;
        dialogs.password = QStringLiteral("pw");
    }
    void TearDown() override
    {
        document.reset();
        // The installed pointer refers to a member of this fixture, so it must be taken out before
        // the fixture is destroyed.
        InstallDatabaseDialogs(nullptr);
        CatalogStandInTest::TearDown();
    }
    // Titles come in the order the boxes were shown, so one list comparison checks their number as
    // well.
    QStringList BoxTitles() const
    {
        QStringList titles;
        for (const RecordedMessageBox& box : HeadlessUI().messageBoxes)
            titles.append(box.title);
        return titles;
    }

    testsupport::FakeDatabaseDialogs dialogs;
    std::unique_ptr<CDatabaseSchema> document;
};

} // namespace

TEST_F(DatabaseUtilitiesTest, LoginChecksListEveryProblemInOrder)
{
    struct Case {
        const char* name;
        // The rows fill this record by position: type, Windows authentication, server, database,
        // login, and a last flag that stays false.
        udtServerConnection login;
        bool checkDatabase;
        QString lines;
    } cases[] = {
        {"empty", {0, false, {}, {}, {}, false}, true,
         QStringLiteral(" - Database Server name cannot be blank\r\n - You must choose a Database Server Type\r\n"
                        " - Login cannot be blank\r\n")},
        {"windows on SQL Server", {1, true, QStringLiteral("db"), QStringLiteral("Shop"), {}, false}, true, {}},
        {"no database", {1, false, QStringLiteral("db"), {}, QStringLiteral("sa"), false}, true,
         QStringLiteral(" - Database name cannot be blank\r\n")},
        {"no database, not checked", {1, false, QStringLiteral("db"), {}, QStringLiteral("sa"), false}, false, {}},
        {"windows elsewhere", {2, true, QStringLiteral("db"), {}, {}, false}, true,
         QStringLiteral(" - Windows Authentication can only be used with SQL Server\r\n")},
    };
    for (const Case& c : cases) {
        QString errors = QStringLiteral("left over");
        EXPECT_EQ(ValidLoginInformation(c.login, false, errors, c.checkDatabase), c.lines.isEmpty()) << c.name;
        EXPECT_EQ(errors, c.lines) << c.name;
    }
    // The loop never clears the recorder, so one look afterwards covers all the silent calls.
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
    QString errors;
    EXPECT_FALSE(ValidLoginInformation(udtServerConnection{}, true, errors, false));
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_EQ(HeadlessUI().messageBoxes[0].title, QStringLiteral("Database Error"));
    // Only the heading and the start of the first problem are compared; the full prompt is not
    // pinned here.
    EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.startsWith(
        QStringLiteral("Please correct the following error(s):") + CRLF + CRLF + QStringLiteral(" - Database")));
}

TEST_F(DatabaseUtilitiesTest, ServerTypesWarningsAndTheConnectionErrorText)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    LoadComboboxWithDatabaseServerTypes(&combo, 1);
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("SQL Server"));
    EXPECT_EQ(combo.itemData(0).toInt(), 1);
    EXPECT_EQ(combo.currentIndex(), 0);
    LoadComboboxWithDatabaseServerTypes(&combo, 2);
    EXPECT_EQ(combo.currentIndex(), -1);

    // The final warning answered with Enter (its default) is No.
    EXPECT_FALSE(ConfirmDropAllDatabaseObjects(true));
    HeadlessUI().queuedAnswers = {vbYes};
    EXPECT_TRUE(ConfirmDropAllDatabaseObjects(false));
    // The recorder was not cleared in between, so box 0 is the final warning and box 1 the first
    // one, in call order.
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 2u);
    EXPECT_EQ(HeadlessUI().messageBoxes[0].title, QStringLiteral("FINAL WARNING!"));
    EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.endsWith(CRLF + CRLF + QStringLiteral("Are you sure?")));
    EXPECT_EQ(HeadlessUI().messageBoxes[1].title, QStringLiteral("Warning"));

    // The bracketed driver prefixes are dropped from the message, an empty database name leaves
    // out its line, and Windows authentication is named in place of the login "sa".
    udtServerConnection login{1, true, QStringLiteral("db1"), QString(), QStringLiteral("sa"), false};
    EXPECT_EQ(FormatConnectionError(login, 17, QStringLiteral("[Microsoft][ODBC]Server not found")),
              QStringLiteral("Error# 17\r\n\r\nServer not found\r\n\r\nServer: db1\r\nUsername: Windows Authentication"));
    // With both fields changed, the database line appears between server and username, and the
    // login itself is shown. A message without brackets stays whole, and error number 0 is still
    // printed.
    login.blnUseWindowsAuthentication = false;
    login.strName = QStringLiteral("Shop");
    EXPECT_EQ(FormatConnectionError(login, 0, QStringLiteral("refused")),
              QStringLiteral("Error# 0\r\n\r\nrefused\r\n\r\nServer: db1\r\nDatabase: Shop\r\nUsername: sa"));
}

TEST_F(DatabaseUtilitiesTest, TheRememberedLoginIsReusedWhenAllowedAndRememberedAfterEveryLogin)
{
    // No login remembered: the dialog, with the target as the caller asks.
    dialogs.result = 1;
    // The second argument says whether the dialog may edit the target, the third whether a
    // remembered login may be used. Nothing is remembered yet, so allowing it makes no difference
    // here.
    std::unique_ptr<CDatabaseSchemaConnection> connection = OpenDatabaseConnection(*document, false, true);
    ASSERT_TRUE(connection);
    EXPECT_TRUE(connection->IsDatabaseConnectionOpen());
    EXPECT_EQ(dialogs.shownCount, 1);
    EXPECT_EQ(dialogs.allowTargetEdits, std::vector<bool>{false});
    // The login through the dialog must leave its password in the document, which is what lets the
    // next call skip the dialog.
    EXPECT_TRUE(document->GetDatabaseTarget().blnLoginStored);
    QString remembered;
    EXPECT_TRUE(document->GetRememberedLoginPassword(remembered));
    EXPECT_EQ(remembered, QStringLiteral("pw"));

    // Remembered: no dialog; forbidden: the dialog all the same.
    connection = OpenDatabaseConnection(*document, true, true);
    EXPECT_TRUE(connection);
    EXPECT_EQ(dialogs.shownCount, 1);
    connection = OpenDatabaseConnection(*document, true, false);
    EXPECT_TRUE(connection);
    // The count goes from 1 to 2 although a login is remembered, because the third argument
    // forbids its use.
    EXPECT_EQ(dialogs.shownCount, 2);

    // A cancelled dialog gives none.
    dialogs.result = 2;
    EXPECT_FALSE(OpenDatabaseConnection(*document, true, false));
}

TEST_F(DatabaseUtilitiesTest, ARememberedLoginThatFailsShowsItsErrorAndThenTheDialog)
{
    udtServerConnection login = target;
    // Storing the password directly gives the document a remembered login without any dialog, so
    // the count below starts from zero.
    document->StoreDatabaseLoginPassword(login, QStringLiteral("pw"));
    // An unknown driver makes the connection fail whatever the login holds.
    SetConnectionBase(QStringLiteral("DRIVER={No Such Driver};"));
    dialogs.result = 2;
    EXPECT_FALSE(OpenDatabaseConnection(*document, true, true));
    // The one box comes from the failed attempt; cancelling the dialog that follows adds none.
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
    EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.startsWith(
        QStringLiteral("CDatabaseSchemaConnection::OpenSQLServerConnection().  Error# ")));
    EXPECT_EQ(dialogs.shownCount, 1);
}

TEST_F(DatabaseUtilitiesTest, TheSyntaxCheckStopsWhenParseOnlyModeFails)
{
    dialogs.result = 1;
    // SQLite has no SET statement, so turning on parse-only mode fails. The check must stop there,
    // since a server not in that mode would run the text. CREATE TABLE is used because it would
    // leave a trace.
    EXPECT_FALSE(ValidateSyntaxWithDatabase(QStringLiteral("CREATE TABLE Checked (a INTEGER)"), *document));
    EXPECT_EQ(BoxTitles(), QStringList{QStringLiteral("Syntax Error")});
    EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt, QStringLiteral("near \"SET\": syntax error (1)"));
    // The checked text never ran.
    EXPECT_EQ(CatalogValue(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Checked'")).toInt(), 0);
}

TEST_F(DatabaseUtilitiesTest, TheSyntaxCheckRefusesTextsThatSwitchParseOnlyModeBeforeAnyLogin)
{
    // The dialog would succeed if shown, so a count of 0 at the end proves that the refusal comes
    // before the login.
    dialogs.result = 1;
    // The two texts cover both modes, upper and lower case, and a switch followed by more lines.
    for (const QString& text : {QStringLiteral("SET PARSEONLY OFF\r\nSELECT 1"), QStringLiteral("set noexec on")}) {
        HeadlessUI().Clear();
        EXPECT_FALSE(ValidateSyntaxWithDatabase(text, *document));
        ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
        EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt,
                  QStringLiteral("The text changes the parse-only mode and cannot be checked on the server."));
    }
    EXPECT_EQ(dialogs.shownCount, 0);
    // In a comment or a literal the words change nothing: the check goes on.
    HeadlessUI().Clear();
    // Cancelling ends the check at the login, and the count of 1 shows that the text got past the
    // refusal.
    dialogs.result = 2;
    EXPECT_FALSE(ValidateSyntaxWithDatabase(QStringLiteral("SELECT 'SET PARSEONLY OFF' -- SET NOEXEC"), *document));
    EXPECT_EQ(dialogs.shownCount, 1);
    // A cancelled login shows no Syntax Error.
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

TEST(SQLBatchSplitting, PagesSplitAtGoLinesOutsideCommentsAndLiterals)
{
    // A GO line counts in any case and with spaces around it, and is itself dropped, while the
    // batch before it keeps its line end. The second row thus gives "SELECT 1\r\n" and "SELECT
    // 2\r\n". Blank batches are left out, so two GO lines with an empty line between give none.
    // GOTO is no separator, and a last GO needs no line end.
    struct Case {
        QString text;
        QStringList batches;
    } cases[] = {
        {QStringLiteral("SELECT 1"), {QStringLiteral("SELECT 1")}},
        {QStringLiteral("SELECT 1\r\nGO\r\nSELECT 2\r\n  go  \r\n"),
         {QStringLiteral("SELECT 1\r\n"), QStringLiteral("SELECT 2\r\n")}},
        {QStringLiteral("SELECT 'a\r\nGO\r\nb'\r\nGO"), {QStringLiteral("SELECT 'a\r\nGO\r\nb'\r\n")}},
        {QStringLiteral("/* x\r\nGO\r\n*/ SELECT 1"), {QStringLiteral("/* x\r\nGO\r\n*/ SELECT 1")}},
        {QStringLiteral("GO\r\n\r\nGO\r\n"), {}},
        {QStringLiteral("SELECT 1 -- GO\nGOTO x\nGO"), {QStringLiteral("SELECT 1 -- GO\nGOTO x\n")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitSQLBatches(c.text), c.batches) << qPrintable(c.text);
}
