// The script folder output: folder layout, file lists and the batch file,
// the overwrite answers, read-only files, progress, the main and permissions
// scripts with their continuation files, and names that must not reach a
// path outside the folder or the batch file raw.

#include "sql/GeneratorTestFixture.h"

#include "App.h"
#include "modSQLUtilities.h"
#include "modWriteLogUtilities.h"
#include "support/FakeScriptFileWriter.h"
#include "support/SmallFileSystem.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>

#include <cerrno>

using textconstants::CRLF;

namespace {

// The banner both begins and ends with a line break. Its length matters to the splitting tests: a
// dashed line has 3 + 70 = 73 characters, so the banner for Tables has 2 + 73 + 2 + 9 + 2 + 73 + 2
// = 163.
QString Banner(const QString& title)
{
    const QString dashes = QStringLiteral("-- ") + QString(70, QLatin1Char('-'));
    return CRLF + dashes + CRLF + QStringLiteral("-- ") + title + CRLF + dashes + CRLF;
}

// Ends the last line as well, so an empty last entry gives a blank line and lists can be joined
// end to end.
QString Lines(const QStringList& lines)
{
    return lines.join(CRLF) + CRLF;
}

// Builds the product line from the running program's own data, so that the batch file test can
// replace it by a placeholder and need not change with the version.
QString ApplicationText()
{
    return App::ProductName() + QLatin1Char(' ') + QString::number(App::Major()) + QLatin1Char('.')
           + QString::number(App::Minor()) + QLatin1Char('.') + QString::number(App::Revision())
           + QStringLiteral(", ") + App::CompanyName();
}

// Eight characters: the break that ends the statement, GO, its own break and one blank line.
const QString kGo = QStringLiteral("\r\nGO\r\n\r\n");

} // namespace

// Runs the generator into a folder below the temporary output root and compares what is on the
// disk with the texts built by the helpers above. The choices a user would make come from the fake
// dialog and the queued prompt answers, so a test prepares these first, calls Run() and then reads
// files, prompts and message boxes.
class FileOutputTest : public GeneratorTest {
protected:
    bool Run(const udtGenerateSQLFormValues& values)
    {
        // The dialog hands these values to the generator as if the user had entered them. A new
        // generator for each call keeps answers such as Yes to All from reaching the next run.
        dialog.values = values;
        bool dropAll = false;
        CGenerateDatabaseSchemaSQL generator;
        return generator.GenerateSQL(dbs.get(), false, dropAll);
    }

    // Reads the author and path as they are at the time of the call, so a test that changes the
    // author must do so before both the run and the comparison.
    QString Header() const { return BuildSQLHeader(dbs->strPathAndFileName(), dbs->strAuthor()); }

    void SetTarget(const QString& server, const QString& database, const QString& author)
    {
        // Works on a copy of the target and of the properties and writes both back, so the fields
        // not named here keep their values.
        udtServerConnection target = dbs->GetDatabaseTarget();
        target.lngType = 1;
        target.strServer = server;
        target.strName = database;
        dbs->SetDatabaseTarget(target);
        udtDatabaseSchemaProperties properties = dbs->udtDatabaseSchemaProperties();
        properties.strAuthor = author;
        dbs->SaveEditedSchemaProperties(properties, *dbs->clsNamingConvention(), false, false);
    }

    // Only the given views, stored procedures and functions; nothing else.
    udtGenerateSQLFormValues CodeObjectsOnly(const EveryKind& made) const
    {
        // Without a table, rule or type there is no main script, so the run writes just these
        // three files and the loaders. The tests that count files or prompts rely on that.
        udtGenerateSQLFormValues values;
        values.enuGenerateTo = GenerateToFile;
        values.strGenerateToFilePath = folder;
        values.strGenerateToFileFilename = QStringLiteral("Shop");
        values.lngViewIDs.push_back(made.view->lngViewID());
        values.lngStoredProcedureIDs.push_back(made.procedure->lngStoredProcedureID());
        values.lngFunctionIDs.push_back(made.function->lngFunctionID());
        return values;
    }

    QStringList BoxTexts() const
    {
        // Title and prompt are put in one string, so a single list comparison checks number, order
        // and wording of the boxes.
        QStringList texts;
        for (const auto& box : HeadlessUI().messageBoxes)
            texts.append(box.title + QStringLiteral(": ") + box.prompt);
        return texts;
    }
};

TEST_F(FileOutputTest, AFullRunWritesTheFolderItsListsAndTheBatchFile)
{
    EveryKind made = AddEveryKind();
    dbs->setStrDatabaseSchemaName(QStringLiteral("Shop"));
    // Pages 2 and 5 are filled and the others left empty. The files must still be numbered 1 and
    // 2, not 2 and 5.
    dbs->setStrBeforeScript(2, QStringLiteral("PRINT 'two'"));
    dbs->setStrBeforeScript(5, QStringLiteral("PRINT 'five'"));
    dbs->setStrAfterScript(1, QStringLiteral("PRINT 'after'"));
    // The author goes into the header of each script, so this has to happen before the run and
    // before Header() is used.
    SetTarget(QStringLiteral("SRV\\INST"), QStringLiteral("ShopDB"), QStringLiteral("Ann"));

    ASSERT_TRUE(Run(AllObjects(GenerateToFile)));
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Generate to File: Generate to file successful.")});
    // Taken from the object, so the expected file name follows whatever name the trigger was
    // given.
    const QString trigger = made.trigger->strTriggerName();
    QStringList expected = {QStringLiteral("Functions/OrderCount.SQL"),
                            QStringLiteral("Shop.SQL"),
                            QStringLiteral("Shop.bat"),
                            QStringLiteral("Shop.sh"),
                            QStringLiteral("Shop_AfterScript_1.SQL"),
                            QStringLiteral("Shop_BeforeScript_1.SQL"),
                            QStringLiteral("Shop_BeforeScript_2.SQL"),
                            QStringLiteral("Shop_Permissions.SQL"),
                            QStringLiteral("Stored_Procedures/GetOrders.SQL"),
                            QStringLiteral("Triggers/") + trigger + QStringLiteral(".SQL"),
                            QStringLiteral("Views/CustomerView.SQL")};
    // Both lists are sorted because the order in which files are listed is not part of the test.
    expected.sort();
    QStringList written = FilesUnder(folder);
    written.sort();
    EXPECT_EQ(written, expected);

    // One file per script page, numbered over the non-empty pages.
    EXPECT_EQ(ReadText(folder + QStringLiteral("Shop_BeforeScript_1.SQL")),
              Header() + Banner(QStringLiteral("Before Script 1")) + QStringLiteral("PRINT 'two'") + CRLF);
    EXPECT_EQ(ReadText(folder + QStringLiteral("Shop_BeforeScript_2.SQL")),
              Header() + Banner(QStringLiteral("Before Script 2")) + QStringLiteral("PRINT 'five'") + CRLF);
    // One file per object: header, one banner, the text, no GO.
    EXPECT_EQ(ReadText(folder + QStringLiteral("Views/CustomerView.SQL")),
              Header() + Banner(QStringLiteral("View")) + made.view->GenerateSQL(true) + CRLF);
    EXPECT_EQ(ReadText(folder + QStringLiteral("Stored_Procedures/GetOrders.SQL")),
              Header() + Banner(QStringLiteral("Stored Procedure"))
                  + QStringLiteral("CREATE PROCEDURE GetOrders\r\nAS\r\nSELECT 1\r\n"));

    // The main script: its sections in order, each statement followed by GO.
    const QString main = ReadText(folder + QStringLiteral("Shop.SQL"));
    // Only the beginning of the table statement is compared; the rest of the file is checked by
    // its banners and its end.
    EXPECT_TRUE(main.startsWith(Header() + Banner(QStringLiteral("Rules")) + made.rule->GenerateSQL() + kGo
                                + Banner(QStringLiteral("Types")) + made.type->GenerateSQL() + kGo
                                + Banner(QStringLiteral("Tables")) + QStringLiteral("CREATE TABLE ")));
    // Each search starts at the banner found before, so the sections must appear in this order. A
    // banner that is not there gives -1 and fails the comparison.
    qsizetype at = 0;
    for (const char* title : {"Tables", "Check Constraints", "Unique Constraints", "Indexes", "Foreign Keys"}) {
        const qsizetype next = main.indexOf(Banner(QString::fromLatin1(title)), at);
        EXPECT_GT(next, at) << title;
        at = next;
    }
    // The foreign key is the last statement. After its GO comes one more line break, which closing
    // the file adds.
    EXPECT_TRUE(main.endsWith(made.key->GenerateSQL() + kGo + CRLF));

    const QString permissions = ReadText(folder + QStringLiteral("Shop_Permissions.SQL"));
    EXPECT_TRUE(permissions.startsWith(Header() + Banner(QStringLiteral("Function Permissions"))
                                       + QStringLiteral("GRANT EXECUTE\r\nON ")));
    EXPECT_TRUE(permissions.contains(Banner(QStringLiteral("View Permissions"))));

    QString batch = ReadText(folder + QStringLiteral("Shop.bat"));
    // The temporary folder and the product line differ between runs and versions, so placeholders
    // take their place and the rest can be compared character by character.
    batch.replace(folder, QStringLiteral("<folder>/"));
    batch.replace(ApplicationText(), QStringLiteral("<application>"));
    const auto section = [](const QString& title, const QString& echo, const QStringList& paths) {
        QStringList lines = {QStringLiteral("REM ") + QString(72, QLatin1Char('-')), title,
                             QStringLiteral("REM ") + QString(72, QLatin1Char('-')), QString(), QStringLiteral("\t") + echo,
                             QStringLiteral("\tECHO ") + QString(72, QLatin1Char('-'))};
        for (const QString& path : paths)
            lines += {QString(), QStringLiteral("\tECHO ") + path,
                      QStringLiteral("\t\tosql %login% /n /S \"%server%\" /d \"%Database%\" /i \"") + path + QLatin1Char('"'),
                      QStringLiteral("\tECHO.")};
        lines += {QStringLiteral("\tECHO."), QString()};
        return Lines(lines);
    };
    // The generation date is compared as fixed text, so the run has to see a fixed clock. The
    // sections follow the order in which the scripts must be executed: tables before the code that
    // uses them, permissions after the objects they are granted on, and the after scripts last.
    const QString expectedBatch =
        Lines({QStringLiteral("@chcp 65001 >NUL"), QStringLiteral("@REM -- Batch File:   <folder>/Shop.bat"),
               QStringLiteral("@REM -- Generated:    Mar 14, 2026 15:09"), QStringLiteral("@REM -- Author:       Ann"),
               QStringLiteral("@REM -- Application:  <application>"), QString(), QStringLiteral("@ECHO OFF"),
               QStringLiteral("SETLOCAL"), QStringLiteral("ECHO."), QString(),
               QStringLiteral("REM ") + QString(72, QLatin1Char('-')), QStringLiteral("REM -- Login Options"),
               QStringLiteral("REM ") + QString(72, QLatin1Char('-')), QString(),
               QStringLiteral("\tREM -- Ask user if they would like to use Windows Authentication"),
               QStringLiteral("\tSET /p AUTHENTICATION=Would you like to use Windows Authentication (Y/N)?"),
               QStringLiteral("\tIF \"%AUTHENTICATION%\"==\"Y\" SET LOGIN=/E"),
               QStringLiteral("\tIF \"%AUTHENTICATION%\"==\"y\" SET LOGIN=/E"), QString(),
               QStringLiteral("\tREM -- Move to execution point if we are using Windows Authentication"),
               QStringLiteral("\tIF \"%LOGIN%\"==\"/E\" GOTO Execute"), QString(),
               QStringLiteral("\tREM -- Get username from the user"), QStringLiteral("\tECHO."),
               QStringLiteral("\tSET /p USER=Please type your username:  "), QStringLiteral("\tECHO."),
               QStringLiteral("\tREM -- Basic username validation"), QStringLiteral("\tIF \"%USER%\"==\"\" ECHO."),
               QStringLiteral("\tIF \"%USER%\"==\"\" ECHO Invalid Username"),
               QStringLiteral("\tIF \"%USER%\"==\"\" GOTO DONE"), QString(), QString(),
               QStringLiteral("\tREM -- Save login data to local variable"), QStringLiteral("\tECHO."),
               QStringLiteral("\tSET LOGIN=/U %USER%"), QString(), QString(), QStringLiteral(":Execute"),
               QStringLiteral("CLS"), QString(), QStringLiteral("REM -- SQL Server"),
               QStringLiteral("SET \"SERVER=SRV\\INST\""), QString(), QStringLiteral("REM -- SQL Server Database"),
               QStringLiteral("SET \"DATABASE=ShopDB\""), QString(), QStringLiteral("REM -- Display Login Data"),
               QStringLiteral("ECHO."),
               QStringLiteral("IF \"%LOGIN%\"==\"/E\" (ECHO Login:   %LOGIN%) ELSE (ECHO Login:   /U %USER%)"),
               QStringLiteral("ECHO Server:   \"%Server%\""), QStringLiteral("ECHO Database: \"%Database%\""),
               QStringLiteral("ECHO."), QString(), QString()})
        + section(QStringLiteral("REM -- Before Scripts"), QStringLiteral("ECHO Executing Before Scripts"),
                  {QStringLiteral(".\\Shop_BeforeScript_1.SQL"), QStringLiteral(".\\Shop_BeforeScript_2.SQL")})
        + section(QStringLiteral("REM -- Table Scripts"), QStringLiteral("ECHO Executing Table scripts"),
                  {QStringLiteral(".\\Shop.SQL")})
        + section(QStringLiteral("REM -- Stored Procedure Scripts"),
                  QStringLiteral("ECHO Executing Stored Procedure scripts"),
                  {QStringLiteral(".\\Stored_Procedures\\GetOrders.SQL")})
        + section(QStringLiteral("REM -- Function Scripts"), QStringLiteral("ECHO Executing Function scripts"),
                  {QStringLiteral(".\\Functions\\OrderCount.SQL")})
        + section(QStringLiteral("REM -- View Scripts"), QStringLiteral("ECHO Executing View scripts"),
                  {QStringLiteral(".\\Views\\CustomerView.SQL")})
        + section(QStringLiteral("REM -- Trigger Scripts"), QStringLiteral("ECHO Executing Trigger scripts"),
                  {QStringLiteral(".\\Triggers\\") + trigger + QStringLiteral(".SQL")})
        + section(QStringLiteral("REM -- Permission Scripts"), QStringLiteral("ECHO Executing Permission scripts"),
                  {QStringLiteral(".\\Shop_Permissions.SQL")})
        + section(QStringLiteral("REM -- After Scripts"), QStringLiteral("ECHO Executing After Scripts"),
                  {QStringLiteral(".\\Shop_AfterScript_1.SQL")})
        + Lines({QStringLiteral(":DONE"), QStringLiteral("ECHO Done."), QStringLiteral("ECHO."),
                 QStringLiteral("PAUSE"), QString(), QStringLiteral("ENDLOCAL")});
    EXPECT_EQ(batch, expectedBatch);
    // No password is asked for or handed to osql.
    EXPECT_FALSE(batch.contains(QStringLiteral("/P")));
    // Both searches respect upper and lower case. They have to, because the SET /p lines that ask
    // for the login mode and the user name are allowed.
    EXPECT_FALSE(batch.contains(QStringLiteral("PASS")));
}

TEST_F(FileOutputTest, ProgressPassesEveryStep)
{
    AddEveryKind();
    ASSERT_TRUE(Run(AllObjects(GenerateToFile)));
    std::vector<int32_t> steps;
    // Repeated values in a row are counted once, so 0, 0, 12, 12 becomes 0, 12. A bar that jumped
    // back would still show, since the earlier value would be added again.
    for (const int32_t value : ui().progressValues) {
        if (steps.empty() || steps.back() != value)
            steps.push_back(value);
    }
    EXPECT_EQ(steps, (std::vector<int32_t>{0, 12, 24, 36, 48, 50, 62, 74, 90, 100}));
    EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Generate SQL Completed"));
}

TEST_F(FileOutputTest, OverwriteAnswersDecideWhichFilesAreWritten)
{
    const EveryKind made = AddEveryKind();
    const QString view = folder + QStringLiteral("Views/CustomerView.SQL");
    const QString procedure = folder + QStringLiteral("Stored_Procedures/GetOrders.SQL");
    const QString function = folder + QStringLiteral("Functions/OrderCount.SQL");
    const QString batch = folder + QStringLiteral("Shop.bat");
    // Three files exist beforehand, so the plain Yes case needs three answers; the function's file
    // is new and is written without a question. The view is asked about first: this is why No
    // followed by Yes keeps the view and writes the procedure, and why Cancel leaves even the
    // function unwritten. Once a file was kept, the batch file is neither asked about nor written,
    // which makes two prompts in the No case and not three.
    const struct {
        const char* name;
        // The answer code, 6 for Yes, 7 for No and 2 for Cancel, with the tick for applying it to
        // all files.
        std::vector<std::pair<int32_t, bool>> answers;
        bool result;
        int prompts;
        bool viewWritten, procedureWritten, functionWritten, batchWritten;
        const char* lastBox;
    } cases[] = {
        {"Yes", {{6, false}, {6, false}, {6, false}}, true, 3, true, true, true, true, "Generate to file successful."},
        {"Yes to All", {{6, true}}, true, 1, true, true, true, true, "Generate to file successful."},
        {"No", {{7, false}, {6, false}}, true, 2, false, true, true, false, "Generate to file successful."},
        {"No to All", {{7, true}}, true, 1, false, false, true, false, "Generate to file successful."},
        {"Cancel", {{2, false}}, false, 1, false, false, false, false,
         "Generate to file failed.\r\nSome or all files were not generated."},
    };
    for (const auto& c : cases) {
        // Starts each case from an empty folder. A function file left by the case before would
        // otherwise prompt and change the counts.
        QDir(folder).removeRecursively();
        for (const QString& path : {view, procedure, batch})
            ASSERT_TRUE(testsupport::WriteFile(path, "old"));
        ui().Clear();
        HeadlessPrompts().Clear();
        HeadlessPrompts().queuedOverwriteAnswers = c.answers;

        EXPECT_EQ(Run(CodeObjectsOnly(made)), c.result) << c.name;
        EXPECT_EQ(HeadlessPrompts().overwritePaths.size(), c.prompts) << c.name;
        // A file counts as written once its text is no longer the placeholder put there above.
        EXPECT_EQ(ReadText(view) != QStringLiteral("old"), c.viewWritten) << c.name;
        EXPECT_EQ(ReadText(procedure) != QStringLiteral("old"), c.procedureWritten) << c.name;
        // There was no old file for the function, so its existence alone decides.
        EXPECT_EQ(QFileInfo::exists(function), c.functionWritten) << c.name;
        EXPECT_EQ(ReadText(batch) != QStringLiteral("old"), c.batchWritten) << c.name;
        const QString batchText = ReadText(batch);
        if (c.batchWritten) {
            EXPECT_EQ(batchText.contains(QStringLiteral(".\\Views\\CustomerView.SQL")), c.viewWritten) << c.name;
        }
        ASSERT_FALSE(ui().messageBoxes.empty()) << c.name;
        EXPECT_EQ(ui().messageBoxes.back().prompt, QString::fromLatin1(c.lastBox)) << c.name;
        // A run that succeeded without a batch file is one where the user kept a file. Only then
        // does a notice about the batch file come before the closing message; a cancelled run
        // gives no such notice.
        const bool keptOne = c.result && !c.batchWritten;
        EXPECT_EQ(ui().messageBoxes.size() == 2 && ui().messageBoxes[0].title == QStringLiteral("Batch File Creation Canceled"),
                  keptOne)
            << c.name;
    }
}

TEST_F(FileOutputTest, AReadOnlyFileIsRefusedAndEndsTheRun)
{
    const EveryKind made = AddEveryKind();
    const QString view = folder + QStringLiteral("Views/CustomerView.SQL");
    ASSERT_TRUE(testsupport::WriteFile(view, "old"));
    ASSERT_TRUE(QFile::setPermissions(view, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    // The user agrees to overwrite, so the refusal below comes from the file's attribute and not
    // from the answer.
    HeadlessPrompts().queuedOverwriteAnswers = {{6, false}};

    EXPECT_FALSE(Run(CodeObjectsOnly(made)));
    // Gives the write permission back, so that cleaning up the folder does not meet a read-only
    // file.
    QFile::setPermissions(view, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(ReadText(view), QStringLiteral("old"));
    // The view is written first, so its failure leaves the procedure and the batch file untouched.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Stored_Procedures/GetOrders.SQL")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Shop.bat")));
    // ASSERT, because the lines below index into the list.
    ASSERT_GE(ui().messageBoxes.size(), 2u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Generate SQL Error"));
    EXPECT_EQ(ui().messageBoxes[0].prompt, view + QStringLiteral("\r\nis a Read-Only file.\r\n\r\nGenerate SQL Canceled."));
    EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Generate SQL Failed"));
}

TEST_F(FileOutputTest, AnOutputFolderWhoseTreeWasDeletedGetsEveryFile)
{
    AddEveryKind();
    ASSERT_TRUE(Run(AllObjects(GenerateToFile)));
    // FilesUnder() gives paths relative to the folder, so the list of the first run can be
    // compared with that of a folder somewhere else.
    QStringList expected = FilesUnder(folder);
    expected.sort();

    // The remembered folder two levels below the one that is gone.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // The closing slash is needed: file paths are made by putting the name straight behind the
    // folder. Neither gone nor deeper exists, so more than one level has to be created.
    folder = QDir(outputRoot.path()).filePath(QStringLiteral("gone/deeper/out")) + QLatin1Char('/');
    ui().Clear();
    ASSERT_TRUE(Run(AllObjects(GenerateToFile)));
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Generate to File: Generate to file successful.")});
    QStringList written = FilesUnder(folder);
    written.sort();
    EXPECT_EQ(written, expected);
}

TEST_F(FileOutputTest, EveryFailureIsOfferedWithItsFileAndTheSystemsReason)
{
    const EveryKind made = AddEveryKind();
    // An ordinary file where a folder is needed: creating anything below it fails with ENOTDIR,
    // for any user.
    ASSERT_TRUE(testsupport::WriteFile(QDir(outputRoot.path()).filePath(QStringLiteral("blocker")), "a file"));
    testsupport::FakeScriptFileWriter writer;
    const QString view = QStringLiteral("Views/CustomerView.SQL");
    const QString procedure = QStringLiteral("Stored_Procedures/GetOrders.SQL");
    struct Case {
        const char* what;
        QString folder;         // below the output root
        int errorNumber;        // of the writes that fail; 0 for none
        int failFrom;
        QString line;           // the collected line, {folder} for the folder
        QStringList kept;       // the files written before the failure
        QString failingFile;    // only this file fails; empty: every file below the folder
    };
    // The files are written in the order view, procedure, function, batch file. With failFrom 2
    // the view is therefore kept and the procedure named in the error. The first case fails while
    // the folder is prepared, so its writer needs no error of its own. In the last case only the
    // batch file is hit, and the three scripts before it stay.
    const Case cases[] = {
        {"a file where a folder above the output would be", QStringLiteral("blocker/below/out/"), 0, 1,
         QStringLiteral("CGenerateDatabaseSchemaSQL::PrepareOutputFolder().  Error#76: The folder could not be "
                        "created: ")
             + QDir(outputRoot.path()).filePath(QStringLiteral("blocker/below")) + QStringLiteral(" (")
             + qt_error_string(ENOTDIR) + QLatin1Char(')'),
         {}},
        {"a read-only folder", QStringLiteral("read-only/"), EACCES, 1,
         QStringLiteral("CGenerateDatabaseSchemaSQL::SaveSQLFile().  Error#75: The file could not be written: "
                        "{folder}")
             + view + QStringLiteral(" (") + qt_error_string(EACCES) + QLatin1Char(')'),
         {}},
        {"a full disk", QStringLiteral("full/"), ENOSPC, 2,
         QStringLiteral("CGenerateDatabaseSchemaSQL::SaveSQLFile().  Error#75: The file could not be written: "
                        "{folder}")
             + procedure + QStringLiteral(" (") + qt_error_string(ENOSPC) + QLatin1Char(')'),
         {view}},
        {"a full disk at the batch file", QStringLiteral("full-at-loader/"), ENOSPC, 1,
         QStringLiteral("CGenerateDatabaseSchemaSQL::GenerateLoadDatabaseBatchFile().  Error#75: The file could not "
                        "be written: {folder}Shop.bat (")
             + qt_error_string(ENOSPC) + QLatin1Char(')'),
         {QStringLiteral("Functions/OrderCount.SQL"), procedure, view}, QStringLiteral("Shop.bat")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder = QDir(outputRoot.path()).filePath(c.folder);
        // A fresh object for each case, so no count or setting carries over from the one before.
        writer = testsupport::FakeScriptFileWriter();
        // Adding the file name narrows the failure to that one file; an empty name leaves the
        // whole folder failing.
        writer.failingFolder = folder + c.failingFile;
        writer.errorNumber = c.errorNumber;
        writer.failFrom = c.failFrom;
        // The address of a local is installed. It must be taken out before the function ends,
        // which is why the run below is checked with EXPECT: an ASSERT would return and leave the
        // pointer behind.
        InstallScriptFileWriter(&writer);
        QFile::remove(GetLogFilePath());
        ui().Clear();
        // The boxes come in this order, and the Yes to the second one is what opens the collected
        // errors in the editor.
        ui().queuedAnswers = {vbOK, vbYes};   // the result box, then "Review Errors?"
        testsupport::Launcher().editorTexts.clear();

        EXPECT_FALSE(Run(CodeObjectsOnly(made)));
        InstallScriptFileWriter(nullptr);

        // replace() changes the string it is called on, so it works on a copy of the table's text.
        const QString line = QString(c.line).replace(QStringLiteral("{folder}"), folder);
        QStringList titles;
        for (const auto& box : ui().messageBoxes)
            titles.append(box.title);
        EXPECT_EQ(titles, (QStringList{QStringLiteral("Generate to File"), QStringLiteral("Review Errors?")}));
        EXPECT_EQ(ui().messageBoxes[0].prompt,
                  QStringLiteral("Generate to file failed.\r\nSome or all files were not generated."));
        ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
        // The same line has to appear in two places, the text shown to the user and the log file.
        // It holds the full path and the system's own reason for the error number.
        EXPECT_TRUE(testsupport::Launcher().editorTexts.first().contains(line))
            << testsupport::Launcher().editorTexts.first().toStdString();
        EXPECT_TRUE(ReadText(GetLogFilePath()).contains(line));
        QStringList written = FilesUnder(folder);
        written.sort();
        // Files finished before the failure stay; nothing of the failing file may be found beside
        // them.
        EXPECT_EQ(written, c.kept) << written.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(FileOutputTest, ANearlyFullDiskFailsTheRunAndKeepsEveryEarlierFileWhole)
{
    testsupport::SmallFileSystem disk(QDir(outputRoot.path()).filePath(QStringLiteral("disk")), 256);
    // Mounting a small disk is not possible on every machine, so the test is skipped there with
    // the reason and does not fail.
    if (!disk.Mounted())
        GTEST_SKIP() << disk.WhyNot();
    const EveryKind made = AddEveryKind();
    dbs->setStrDatabaseSchemaName(QStringLiteral("Shop"));
    // A script above the 16 KB a write may only buffer.
    made.procedure->setUdtStoredProcedureProperties(
        {QStringLiteral("GetOrders"), QString(),
         QStringLiteral("CREATE PROCEDURE GetOrders AS SELECT '") + QString(30000, QLatin1Char('x'))
             + QStringLiteral("'")});
    udtGenerateSQLFormValues procedureOnly;
    procedureOnly.enuGenerateTo = GenerateToFile;
    procedureOnly.strGenerateToFileFilename = QStringLiteral("Shop");
    procedureOnly.lngStoredProcedureIDs.push_back(made.procedure->lngStoredProcedureID());
    struct Case {
        const char* what;
        udtGenerateSQLFormValues values;
        QString firstFailing;   // the run stops at the first file it cannot write
    };
    // The two cases meet the full disk at different moments. A short script can sit in the write
    // buffer, so the lack of space may appear only when the file is flushed or closed. The
    // procedure has over 30000 characters, more than the buffer holds, so the write itself can
    // fail. Both must end in the same message and leave the old file.
    const Case cases[] = {
        {"every object: the main script first, under 16 KB", AllObjects(GenerateToFile), QStringLiteral("Shop.SQL")},
        {"the procedure alone, over 16 KB", procedureOnly, QStringLiteral("Stored_Procedures/GetOrders.SQL")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        disk.Empty();
        folder = QDir(disk.Folder()).filePath(QStringLiteral("out")) + QLatin1Char('/');
        // A copy, because the output folder is known only once the disk has been emptied and the
        // path built.
        udtGenerateSQLFormValues values = c.values;
        values.strGenerateToFilePath = folder;
        // The first run has room and writes the complete set. These files are the state that the
        // second run must not damage.
        ASSERT_TRUE(Run(values));
        QHash<QString, QByteArray> earlier;
        for (const QString& name : FilesUnder(folder))
            earlier.insert(name, testsupport::ReadFile(folder + name));
        // Guards against a wrong table entry: the file expected to fail must be one the run writes
        // at all.
        ASSERT_TRUE(earlier.contains(c.firstFailing));

        ASSERT_TRUE(disk.Fill());
        ui().Clear();
        HeadlessPrompts().Clear();
        // Without this answer the run would stop at the first overwrite question and never reach
        // the full disk.
        HeadlessPrompts().queuedOverwriteAnswers = {{vbYes, true}};   // Yes to all: every file is written again
        ui().queuedAnswers = {vbOK, vbYes};   // the result box, then "Review Errors?"
        testsupport::Launcher().editorTexts.clear();
        EXPECT_FALSE(Run(values));
        // Removes what is left of the Yes to All, so the next case's first run starts without it.
        HeadlessPrompts().Clear();

        ASSERT_FALSE(ui().messageBoxes.empty());
        EXPECT_EQ(BoxTexts().front(),
                  QStringLiteral("Generate to File: Generate to file failed.\r\nSome or all files were not generated."));
        ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
        const QString errors = testsupport::Launcher().editorTexts.first();
        EXPECT_TRUE(errors.contains(QStringLiteral("The file could not be written: ") + folder + c.firstFailing
                                    + QStringLiteral(" (") + qt_error_string(ENOSPC) + QLatin1Char(')')))
            << errors.toStdString();
        QStringList written = FilesUnder(folder);
        written.sort();
        QStringList before = earlier.keys();
        before.sort();
        // Equal lists of names also rule out temporary files left behind by the failed write.
        EXPECT_EQ(written, before);   // nothing half-written beside them
        // Compared byte for byte: a file may be replaced only by a complete new one, so the old
        // content has to survive a write that fails halfway.
        for (const QString& name : before)
            EXPECT_EQ(testsupport::ReadFile(folder + name), earlier.value(name)) << name.toStdString();
        QDir(folder).removeRecursively();
    }
}

TEST_F(FileOutputTest, RulesWithoutATableStillGetAMainScript)
{
    const EveryKind made = AddEveryKind();
    udtGenerateSQLFormValues values;
    values.enuGenerateTo = GenerateToFile;
    values.strGenerateToFilePath = folder;
    values.strGenerateToFileFilename = QStringLiteral("Shop");
    // Only a rule is selected. The main script must not depend on there being a table, or the rule
    // would be lost without a message.
    values.lngRuleIDs.push_back(made.rule->lngRuleID());
    ASSERT_TRUE(Run(values));
    EXPECT_EQ(ReadText(folder + QStringLiteral("Shop.SQL")),
              Header() + Banner(QStringLiteral("Rules")) + made.rule->GenerateSQL() + kGo + CRLF);
    // The loader has to call the script as well; a file that exists but is not listed would never
    // be executed.
    EXPECT_TRUE(ReadText(folder + QStringLiteral("Shop.bat")).contains(QStringLiteral("/i \".\\Shop.SQL\"")));
}

TEST_F(FileOutputTest, HostileNamesStayInsideTheFolderAndOutOfTheBatchFile)
{
    AddEveryKind();
    dbs->setStrDatabaseSchemaName(QStringLiteral("Shop"));
    // The line break in the author would start a new line of the batch file if it were copied as
    // it is, and DEL would then be a command of its own.
    SetTarget(QStringLiteral("srv & calc"), QStringLiteral("db|x%PATH%"), QStringLiteral("Ann\r\nDEL *.*"));
    udtGenerateSQLFormValues values;
    values.enuGenerateTo = GenerateToFile;
    values.strGenerateToFilePath = folder;
    // Both the path part and the & are taken out of the base name, which leaves ab, as the file
    // list below shows.
    values.strGenerateToFileFilename = QStringLiteral("../a&b");
    // One name for each danger: a path that leaves the folder, a command separator and a variable
    // reference. As file names they become x, ab and xPATH.
    for (const char* name : {"../x", "a&b", "x%PATH%"}) {
        auto procedure = std::make_unique<CStoredProcedure>();
        CStoredProcedure* added = procedure.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(procedure));
        // The name is read from the CREATE text, brackets and all.
        added->setUdtStoredProcedureProperties({QString::fromLatin1(name), QString(),
                                                QStringLiteral("CREATE PROCEDURE [") + QString::fromLatin1(name)
                                                    + QStringLiteral("] AS SELECT 1")});
        values.lngStoredProcedureIDs.push_back(added->lngStoredProcedureID());
    }
    ASSERT_TRUE(Run(values));
    // Lists from the root and not from the output folder, so a file that had been written one
    // level higher would be found.
    QStringList written = FilesUnder(outputRoot.path());
    written.sort();
    EXPECT_EQ(written, (QStringList{QStringLiteral("out/Stored_Procedures/ab.SQL"),
                                    QStringLiteral("out/Stored_Procedures/x.SQL"),
                                    QStringLiteral("out/Stored_Procedures/xPATH.SQL"), QStringLiteral("out/ab.bat"),
                                    QStringLiteral("out/ab.sh")}));
    const QString batch = ReadText(folder + QStringLiteral("ab.bat"));
    EXPECT_TRUE(batch.contains(QStringLiteral("/i \".\\Stored_Procedures\\xPATH.SQL\"")));
    // The server and database stand in quoted SET lines with % doubled and
    // are used in quotes only: they arrive as typed and run nothing.
    EXPECT_TRUE(batch.contains(QStringLiteral("SET \"SERVER=srv & calc\"\r\n")));
    EXPECT_TRUE(batch.contains(QStringLiteral("SET \"DATABASE=db|x%%PATH%%\"\r\n")));
    // The line break is dropped and the rest joined, so the whole author stays behind the REM.
    EXPECT_TRUE(batch.contains(QStringLiteral("@REM -- Author:       AnnDEL *.*\r\n")));
    for (const QString& line : batch.split(CRLF)) {
        // These lines hold the raw names on purpose, inside quotes, and were compared exactly
        // above.
        if (line.startsWith(QStringLiteral("SET \"")))
            continue;
        for (const char* raw : {"&", "|", "%PATH%", ".."})
            EXPECT_FALSE(line.contains(QString::fromLatin1(raw))) << raw << ": " << qPrintable(line);
        // The variable names appear in different spellings because the command processor ignores
        // case. A line that uses one of them must have it between quotes; otherwise the & in the
        // server name would split the command.
        for (const char* use : {"%server%", "%Server%", "%Database%"})
            if (line.contains(QString::fromLatin1(use))) {
                EXPECT_TRUE(line.contains(QLatin1Char('"') + QString::fromLatin1(use) + QLatin1Char('"')))
                    << qPrintable(line);
            }
    }
    const QString script = ReadText(folder + QStringLiteral("ab.sh"));
    // In the shell script single quotes keep & and | as plain text and % has no special meaning,
    // so here nothing is doubled.
    EXPECT_TRUE(script.contains(QStringLiteral("\nSERVER='srv & calc'\n")));
    EXPECT_TRUE(script.contains(QStringLiteral("\nDATABASE='db|x%PATH%'\n")));
    // The cleaned name is stored back in the document, so the next run proposes the name that was
    // really used.
    EXPECT_EQ(dbs->strGenerateToFileFilename(), QStringLiteral("ab"));
}

TEST_F(FileOutputTest, TheLoadersCarryTheTargetsNamesExactlyOrNothingIsWritten)
{
    const EveryKind made = AddEveryKind();
    // Each row holds a pair of names and either the database value expected in the batch file or
    // the reason for refusing it. Percent signs are doubled, so the four in the second row become
    // eight. A double quote would end the quoted value early, and a backslash at the end would
    // escape the closing quote of the osql argument; neither can be written, so the run is
    // refused. The last name has 129 characters, one more than allowed.
    struct Case {
        QString server;
        QString database;
        QString batchDatabase;   // the SET line's value; empty: refused, with this reason
        QString reason;
    } cases[] = {
        {QStringLiteral("srv\\INST"), QStringLiteral("Sales-2024.Q1 R&D 50% Sh\u00f6p"),
         QStringLiteral("Sales-2024.Q1 R&D 50%% Sh\u00f6p"), {}},
        {QStringLiteral("srv,1433"), QStringLiteral("a^b!c(d)=e|f<g>h %x% %%"), QStringLiteral("a^b!c(d)=e|f<g>h %%x%% %%%%"),
         {}},
        {QStringLiteral("srv"), QStringLiteral("{Shop} 'it''s' \\x"), QStringLiteral("{Shop} 'it''s' \\x"), {}},
        {QStringLiteral("srv"), QStringLiteral("a\"&calc&\"b"), {},
         QStringLiteral(" - Database name cannot hold a double quote (\"): the load-database batch file cannot carry it")},
        {QStringLiteral("s\"v"), QStringLiteral("Shop"), {},
         QStringLiteral(" - Server name cannot hold a double quote (\"): the load-database batch file cannot carry it")},
        {QStringLiteral("srv\\"), QStringLiteral("Shop\\"), {},
         QStringLiteral(" - Server name cannot hold a backslash (\\) at its end: the load-database batch file cannot"
                        " carry it\r\n - Database name cannot hold a backslash (\\) at its end: the load-database"
                        " batch file cannot carry it")},
        {QStringLiteral("srv\r\nDEL *"), QStringLiteral("Sh\nop"), {},
         QStringLiteral(" - Database name cannot hold a control character\r\n - Server name cannot hold a control"
                        " character: the load-database batch file cannot carry it")},
        {QStringLiteral("srv"), QString(129, QLatin1Char('d')), {},
         QStringLiteral(" - Database name cannot be longer than 128 characters")},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.server + QStringLiteral(" / ") + c.database).toStdString());
        // A folder of its own for each case, run1, run2 and so on, so that the check for an empty
        // folder is not disturbed by files of the case before.
        folder = QDir(outputRoot.path()).filePath(QStringLiteral("run%1/").arg(++number));
        SetTarget(c.server, c.database, QStringLiteral("Ann"));
        ui().Clear();
        ui().queuedAnswers = {vbOK, vbYes};   // the result box, then "Review Errors?"
        testsupport::Launcher().editorTexts.clear();
        const bool ran = Run(CodeObjectsOnly(made));
        // An empty expected value marks a row whose names must be refused.
        if (c.batchDatabase.isEmpty()) {
            EXPECT_FALSE(ran);
            // The names are checked before the first file is written, so not even the scripts that
            // do not contain them may exist.
            EXPECT_TRUE(FilesUnder(folder).isEmpty()) << qPrintable(FilesUnder(folder).join(QLatin1Char(' ')));
            ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
            EXPECT_TRUE(testsupport::Launcher().editorTexts.first().contains(
                QStringLiteral("CGenerateDatabaseSchemaSQL::GenerateSQLToFile().  Error#5: Nothing was written: edit"
                               " the Target Database first.\r\n")
                + c.reason))
                << testsupport::Launcher().editorTexts.first().toStdString();
            // The name itself is left as it is.
            EXPECT_EQ(dbs->GetDatabaseTarget().strName, c.database);
            continue;
        }
        ASSERT_TRUE(ran) << qPrintable(BoxTexts().join(QLatin1Char('\n')));
        // Decoded as UTF-8 here, because one of the names contains an ö.
        const QString batch = QString::fromUtf8(testsupport::ReadFile(folder + QStringLiteral("Shop.bat")));
        // The line breaks on both sides make this a comparison of the complete line, so nothing
        // can stand before or after the value.
        EXPECT_TRUE(batch.contains(QStringLiteral("\r\nSET \"DATABASE=") + c.batchDatabase + QStringLiteral("\"\r\n")))
            << qPrintable(batch);
        EXPECT_TRUE(batch.contains(QStringLiteral("\r\nSET \"SERVER=") + c.server + QStringLiteral("\"\r\n")));
        EXPECT_TRUE(batch.contains(QStringLiteral("osql %login% /n /S \"%server%\" /d \"%Database%\" /i ")));
        const QString script = QString::fromUtf8(testsupport::ReadFile(folder + QStringLiteral("Shop.sh")));
        QString quoted = c.database;
        // A single quote cannot stand inside single quotes in the shell. The text is closed, an
        // escaped quote is added and a new one opened, so 'it' turns into '\''it'\'' inside the
        // surrounding quotes.
        quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
        EXPECT_TRUE(script.contains(QStringLiteral("\nDATABASE='") + quoted + QStringLiteral("'\n"))) << qPrintable(script);
        // The variables are in double quotes, so the shell passes a name with blanks on as one
        // argument.
        EXPECT_TRUE(script.contains(QStringLiteral("sqlcmd \"$@\" -I -b -f i:1252 -S \"$SERVER\" -d \"$DATABASE\" -i ")));
    }
}

TEST_F(FileOutputTest, TwoObjectsWhoseFileNamesAgreeStopTheRunBeforeTheSecondFile)
{
    // The document's name index would number a second Totals; these came
    // in past it, as a file written by hand could bring them.
    udtGenerateSQLFormValues values;
    values.enuGenerateTo = GenerateToFile;
    values.strGenerateToFilePath = folder;
    values.strGenerateToFileFilename = QStringLiteral("Shop");
    // Totals and TOTALS differ only in case and would be the same file on a file system that
    // ignores case. Alpha and Zed stand before and after them to show where the run stops.
    for (const char* text : {"CREATE PROCEDURE Alpha AS SELECT 1", "CREATE PROCEDURE Totals AS SELECT 2",
                             "CREATE PROCEDURE TOTALS AS SELECT 3", "CREATE PROCEDURE Zed AS SELECT 4"}) {
        auto procedure = std::make_unique<CStoredProcedure>();
        CStoredProcedure* added = procedure.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(procedure));
        added->setUdtStoredProcedureProperties({QString(), QString(), QString::fromLatin1(text)});
        values.lngStoredProcedureIDs.push_back(added->lngStoredProcedureID());
        // Takes the name out of the index right after adding, so the next procedure of that name
        // is not renamed.
        dbs->DeleteNameLookupObject(added->lngStoredProcedureID());
    }
    // Checks the preparation: had the third procedure been given another name, there would be no
    // clash left to test.
    ASSERT_EQ(dbs->clsStoredProcedure(3)->strStoredProcedureName(), QStringLiteral("TOTALS"));
    ui().queuedAnswers = {vbOK, vbYes};   // the result box, then "Review Errors?"
    testsupport::Launcher().editorTexts.clear();

    EXPECT_FALSE(Run(values));
    QStringList written = FilesUnder(folder);
    written.sort();
    // Zed is missing although its name is harmless: the clash ends the run and is not just
    // skipped.
    EXPECT_EQ(written, (QStringList{QStringLiteral("Stored_Procedures/Alpha.SQL"),
                                    QStringLiteral("Stored_Procedures/Totals.SQL")}));
    // The first of the two must be kept as it was written, with its SELECT 2, on file systems that
    // ignore case as well.
    const QString kept = ReadText(folder + QStringLiteral("Stored_Procedures/Totals.SQL"));
    EXPECT_TRUE(kept.contains(QStringLiteral("CREATE PROCEDURE Totals AS SELECT 2"))) << kept.toStdString();
    EXPECT_FALSE(kept.contains(QStringLiteral("SELECT 3"))) << kept.toStdString();
    // The message names both objects and the path of the second, so the user knows which of the
    // two to rename.
    const QString line = QStringLiteral("CGenerateDatabaseSchemaSQL::GenerateStoredProcedureSQLToFile().  Error#75: "
                                        "The Stored Procedure Totals and the Stored Procedure TOTALS would both be "
                                        "written to the file ")
                         + folder
                         + QStringLiteral("Stored_Procedures/TOTALS.SQL. Generation stopped before writing that file "
                                          "for the second.");
    ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
    EXPECT_TRUE(testsupport::Launcher().editorTexts.first().contains(line))
        << testsupport::Launcher().editorTexts.first().toStdString();
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("Generate to file failed.\r\nSome or all files were not generated."));
}

TEST_F(FileOutputTest, BothLoadersNameTheFilesThatExistForAnyName)
{
    AddEveryKind();
    dbs->setStrAfterScript(1, QStringLiteral("PRINT 'after'"));
    SetTarget(QStringLiteral("srv\\INST"), QStringLiteral("R&D 50%"), QStringLiteral("Ann"));
    udtGenerateSQLFormValues values = AllObjects(GenerateToFile);
    // The quotes are not allowed in a file name and are removed; the umlaut, the brackets and the
    // check mark stay. This gives the base name below.
    values.strGenerateToFileFilename = QStringLiteral("Shöp \"Q\" [B] ✓");
    ASSERT_TRUE(Run(values));
    const QString base = QStringLiteral("Shöp Q [B] ✓");
    ASSERT_TRUE(QFileInfo::exists(folder + base + QStringLiteral(".SQL")));

    // The batch file: UTF-8 under code page 65001, every /i naming a file
    // of the folder; the database as typed.
    QFile batchFile(folder + base + QStringLiteral(".bat"));
    ASSERT_TRUE(batchFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = batchFile.readAll();
    const QString batch = QString::fromUtf8(bytes);
    // Decoding and encoding again gives the same bytes only if the file is valid UTF-8, since a
    // broken sequence would come back as a replacement character.
    EXPECT_EQ(batch.toUtf8(), bytes);
    EXPECT_TRUE(batch.startsWith(QStringLiteral("@chcp 65001 >NUL\r\n")));
    EXPECT_TRUE(batch.contains(QStringLiteral("SET \"DATABASE=R&D 50%%\"\r\n")));
    // Kept in the order of the calls; the shell script's calls are compared with it further down.
    QStringList batchFiles;
    const QRegularExpression input(QStringLiteral("/i \"\\.\\\\([^\"]+)\""));
    for (auto match = input.globalMatch(batch); match.hasNext();) {
        QString path = match.next().captured(1);
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        EXPECT_TRUE(QFileInfo::exists(folder + path)) << qPrintable(path);
        batchFiles.append(QStringLiteral("./") + path);
    }
    QStringList scripts;
    for (const QString& file : FilesUnder(folder))
        if (file.endsWith(QStringLiteral(".SQL")))
            scripts.append(QStringLiteral("./") + file);
    // Sorted in a copy, so the call order stays available. Equal lists mean that each script is
    // called once: one left out or called twice would both fail here.
    QStringList sortedBatchFiles = batchFiles;
    sortedBatchFiles.sort();
    scripts.sort();
    EXPECT_EQ(sortedBatchFiles, scripts);

    // The shell script, run as a person would with a sqlcmd that records
    // each call: the same files in the same order, the values as typed,
    // the password only in sqlcmd's environment.
    const QString script = folder + base + QStringLiteral(".sh");
    EXPECT_TRUE(QFileInfo(script).isExecutable());
    const QString tools = QDir(outputRoot.path()).filePath(QStringLiteral("tools"));
    ASSERT_TRUE(QDir().mkpath(tools));
    const QString sqlcmd = tools + QStringLiteral("/sqlcmd");
    ASSERT_TRUE(testsupport::WriteFile(
        sqlcmd, "#!/bin/sh\n"
                "line=''\n"
                "for argument in \"$@\"; do line=\"$line[$argument]\"; done\n"
                "file=''\n"
                "while [ $# -gt 0 ]; do [ \"$1\" = -i ] && file=\"$2\"; shift; done\n"
                "if [ -f \"$file\" ]; then found=yes; else found=no; fi\n"
                "printf '%s pw=[%s] %s\\n' \"$line\" \"$SQLCMDPASSWORD\" \"$found\" >> \"$SQLCMD_LOG\"\n"));
    ASSERT_TRUE(QFile::setPermissions(sqlcmd, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // The first set declines Windows authentication and gives a user and a password with blanks at
    // both ends, a quote and a dollar sign, which must arrive unchanged. The second accepts it, so
    // neither user nor password may be passed.
    const struct {
        const char* answers;
        const char* login;
        const char* password;
    } cases[] = {{"N\nann\n se'cr $et \n", "[-U][ann]", " se'cr $et "}, {"y\n", "[-E]", ""}};
    for (const auto& c : cases) {
        const QString log = tools + QStringLiteral("/calls.log");
        QFile::remove(log);
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The tools folder comes first in the search path, so the script finds the recording
        // sqlcmd even where a real one is installed.
        environment.insert(QStringLiteral("PATH"), tools + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("SQLCMD_LOG"), log);
        // A password inherited from the tester's environment would show up in the second case,
        // which expects none.
        environment.remove(QStringLiteral("SQLCMDPASSWORD"));
        shell.setProcessEnvironment(environment);
        shell.setWorkingDirectory(outputRoot.path());
        shell.start(QStringLiteral("/bin/sh"), {script});
        ASSERT_TRUE(shell.waitForStarted());
        shell.write(c.answers);
        // With the input closed, a question too many reads the end of the input and does not wait
        // for ever.
        shell.closeWriteChannel();
        ASSERT_TRUE(shell.waitForFinished(30000));
        EXPECT_EQ(shell.exitCode(), 0) << c.answers << shell.readAllStandardError().constData();
        const QStringList calls = QString::fromUtf8(testsupport::ReadFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList expected;
        for (const QString& file : batchFiles)
            expected.append(QString::fromLatin1(c.login) + QStringLiteral("[-I][-b][-f][i:1252][-S][srv\\INST][-d][R&D 50%][-i][") + file
                            + QStringLiteral("] pw=[") + QString::fromUtf8(c.password) + QStringLiteral("] yes"));
        EXPECT_EQ(calls, expected) << c.answers;
    }
    const QString text = QString::fromUtf8(testsupport::ReadFile(script));
    EXPECT_TRUE(text.startsWith(QStringLiteral("#!/bin/sh\n")));
    // The shell would take a carriage return as part of the line, so this file uses plain line
    // feeds, unlike the batch file.
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    EXPECT_FALSE(text.contains(QStringLiteral("se'cr")));
}

TEST_F(FileOutputTest, KeepingThePermissionsScriptStillWritesTheAfterScripts)
{
    AddEveryKind();
    dbs->setStrAfterScript(1, QStringLiteral("PRINT 'after'"));
    const QString permissions = folder + QStringLiteral("Shop_Permissions.SQL");
    // The only file there beforehand, so the run asks one question, and the No belongs to the
    // permissions script.
    ASSERT_TRUE(testsupport::WriteFile(permissions, "old"));
    HeadlessPrompts().queuedOverwriteAnswers = {{7, false}};

    ASSERT_TRUE(Run(AllObjects(GenerateToFile)));
    EXPECT_EQ(HeadlessPrompts().overwritePaths, QStringList{permissions});
    EXPECT_EQ(ReadText(permissions), QStringLiteral("old"));
    // The after scripts are written later than the permissions, so this shows that keeping a file
    // skips that file alone. The batch file is still left out, because it would call a script that
    // does not match this run.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Shop_AfterScript_1.SQL")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Shop.bat")));
    EXPECT_EQ(BoxTexts(), (QStringList{QStringLiteral("Batch File Creation Canceled: You did not overwrite one or more "
                                                      "files.\r\nThe installation batch file will not be created."),
                                       QStringLiteral("Generate to File: Generate to file successful.")}));
}

// The main script's splitting, driven step by step on a script without a
// header, so that the lengths are exact.
class ScriptSplitTest : public FileOutputTest {
protected:
    void SetUp() override
    {
        // The inherited preparation must come first, since the folder and the document are used
        // right below.
        FileOutputTest::SetUp();
        udtGenerateSQLFormValues values;
        values.strGenerateToFilePath = folder;
        values.strGenerateToFileFilename = QStringLiteral("Shop");
        generator.SetGenerateSQLObjects(dbs.get(), values);
        // The script is opened directly and not through a whole run, so the test creates the
        // folder itself.
        ASSERT_TRUE(QDir().mkpath(folder));
        script.strFirstFileName = QStringLiteral("Shop");
        // The state keeps a pointer to this member and writes the names of the files into it as
        // they are started.
        script.strFileList = &fileList;
        ASSERT_TRUE(generator.OpenTableSQLFile(script));
    }

    // Writes one section of statements of the given lengths and closes the
    // script.
    void WriteSection(const std::vector<int>& lengths)
    {
        QStringList statements = NewStringArray();
        // Each statement is one letter repeated, the first all a, the second all b. The content of
        // a file thus tells which statement went there.
        char letter = 'a';
        for (const int length : lengths)
            statements.append(QString(length, QLatin1Char(letter++)));
        ASSERT_TRUE(generator.SaveTableSQLSectionToFile(statements, QStringLiteral("Tables"), script));
        // Closing adds the final line break and completes the last file; before that the files
        // should not be read.
        ASSERT_TRUE(generator.FinishScriptFile(QStringLiteral("Test"), script));
    }

    QString File(const QString& name) const { return ReadText(folder + name); }

    // 163 characters for this title. Together with the 8 of the separator below, it lets the tests
    // place a statement exactly at the limit of 64000.
    const int bannerLength = int(Banner(QStringLiteral("Tables")).size());
    const int separatorLength = int(kGo.size());
    CGenerateDatabaseSchemaSQL generator;
    CGenerateDatabaseSchemaSQL::udtScriptFileState script;
    QString fileList;
};

TEST_F(ScriptSplitTest, AStatementThatReachesExactlyTheLimitStays)
{
    // The statement has 64000 - 163 - 8 = 63829 characters, so banner, statement and separator
    // make exactly 64000, which still fits. The two characters more in the file are the line break
    // added on closing, which does not count towards the limit.
    WriteSection({64000 - bannerLength - separatorLength});
    EXPECT_EQ(fileList, QStringLiteral(".\\Shop.SQL"));
    EXPECT_EQ(File(QStringLiteral("Shop.SQL")).size(), 64000 + 2);
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Shop_1.SQL")));
}

TEST_F(ScriptSplitTest, OneCharacterMoreStartsAContinuationFile)
{
    // After the first statement the file holds 163 + 63819 + 8 = 63990 characters. The second has
    // 3 and needs 11 with its separator, which would make 64001, one too many, so it goes into the
    // next file.
    const int first = 64000 - bannerLength - separatorLength - 10;
    WriteSection({first, 11 - separatorLength});
    // The list holds the files in the order they were started, separated by line breaks, and the
    // continuation is numbered from 1.
    EXPECT_EQ(fileList, QStringLiteral(".\\Shop.SQL\r\n.\\Shop_1.SQL"));
    EXPECT_EQ(File(QStringLiteral("Shop.SQL")),
              Banner(QStringLiteral("Tables")) + QString(first, QLatin1Char('a')) + kGo + CRLF);
    EXPECT_EQ(File(QStringLiteral("Shop_1.SQL")), Banner(QStringLiteral("Continued from .\\Shop.SQL"))
                                                       + QString(11 - separatorLength, QLatin1Char('b')) + kGo + CRLF);
}

TEST_F(ScriptSplitTest, ABannerThatFitsWithoutTheSeparatorClosesTheFile)
{
    // Banner and statement together are exactly 64000, so the banner is written to the first file.
    // The separator then no longer fits, and the statement moves on without it. The first file is
    // left with the banner alone, and the section title is not repeated in the second.
    const int first = 64000 - bannerLength;
    WriteSection({first});
    EXPECT_EQ(File(QStringLiteral("Shop.SQL")), Banner(QStringLiteral("Tables")) + CRLF);
    EXPECT_EQ(File(QStringLiteral("Shop_1.SQL")),
              Banner(QStringLiteral("Continued from .\\Shop.SQL")) + QString(first, QLatin1Char('a')) + kGo + CRLF);
}

TEST_F(ScriptSplitTest, ContinuationBannersNameTheFileBefore)
{
    // One statement with banner and separator takes 40171 characters and a second would bring it
    // to 80179, so each gets a file of its own. Each banner must name the file directly before it,
    // not the first one.
    WriteSection({40000, 40000, 40000, 40000});
    EXPECT_EQ(fileList, QStringLiteral(".\\Shop.SQL\r\n.\\Shop_1.SQL\r\n.\\Shop_2.SQL\r\n.\\Shop_3.SQL"));
    EXPECT_TRUE(File(QStringLiteral("Shop_1.SQL")).startsWith(Banner(QStringLiteral("Continued from .\\Shop.SQL"))));
    EXPECT_TRUE(File(QStringLiteral("Shop_2.SQL")).startsWith(Banner(QStringLiteral("Continued from .\\Shop_1.SQL"))));
    EXPECT_TRUE(File(QStringLiteral("Shop_3.SQL")).startsWith(Banner(QStringLiteral("Continued from .\\Shop_2.SQL"))));
}

TEST_F(ScriptSplitTest, AStatementOverTheLimitGetsAFileOfItsOwnAndTheSplittingEnds)
{
    // The statement alone is longer than the limit and cannot be divided, so it is written whole
    // to a new file that exceeds it. The short one after it finds that file already too full and
    // starts another.
    WriteSection({100000, 5});
    EXPECT_EQ(fileList, QStringLiteral(".\\Shop.SQL\r\n.\\Shop_1.SQL\r\n.\\Shop_2.SQL"));
    // The section banner goes with the oversized statement.
    EXPECT_EQ(File(QStringLiteral("Shop_1.SQL")), Banner(QStringLiteral("Continued from .\\Shop.SQL"))
                                                       + Banner(QStringLiteral("Tables"))
                                                       + QString(100000, QLatin1Char('a')) + kGo + CRLF);
    EXPECT_EQ(File(QStringLiteral("Shop_2.SQL")),
              Banner(QStringLiteral("Continued from .\\Shop_1.SQL")) + QStringLiteral("bbbbb") + kGo + CRLF);
}
