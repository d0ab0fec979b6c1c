// Scripts that reach SQL Server as the user wrote them: the QUOTED_IDENTIFIER
// batch before exactly the code objects that use double-quoted identifiers,
// script files that never lose a character, the shell loader that stops at
// the first failed file, and no file written through a symbolic link.

#include "sql/GeneratorTestFixture.h"

#include "CFunction.h"
#include "CStoredProcedure.h"
#include "CTrigger.h"
#include "CView.h"
#include "modSQLUtilities.h"
#include "modScriptFiles.h"
#include "modWriteLogUtilities.h"

#include <QFileInfo>
#include <QProcess>

using textconstants::CRLF;

namespace {

// Rebuilds the banner by hand rather than through the generator, so a changed dash count, space or
// line end shows up as a failed comparison. A dashed line is 73 characters long: "-- " and 70
// dashes.
QString ExactBanner(const QString& title)
{
    const QString dashes = QStringLiteral("-- ") + QString(70, QLatin1Char('-'));
    return CRLF + dashes + CRLF + QStringLiteral("-- ") + title + CRLF + dashes + CRLF;
}

// Starts with a line end because it follows directly on a statement's last character; the blank
// line after GO separates it from the next batch.
const QString kExactGo = QStringLiteral("\r\nGO\r\n\r\n");
// Has no leading line end, so it can be compared directly at the end of a banner and at the end of
// the text before a statement.
const QString kQuotedIdentifierBatch = QStringLiteral("SET QUOTED_IDENTIFIER ON\r\nGO\r\n\r\n");

// The text read back from a script file's bytes: UTF-16LE after its mark,
// else Windows-1252 (which the tests' texts keep to Latin-1 for).
QString ScriptFileText(const QByteArray& bytes)
{
    // Skips the two mark bytes and halves the rest, as fromUtf16 counts 16-bit units and not
    // bytes: a 10-byte file gives 4 units. The cast reads the units in the host's own byte order,
    // so it relies on a little-endian machine.
    if (bytes.startsWith("\xFF\xFE"))
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    // Latin-1 and Windows-1252 differ only in 0x80 to 0x9F. The euro sign, byte 0x80, would not
    // come back as itself here, so a text that holds it has to be compared as bytes.
    return QString::fromLatin1(bytes);
}

} // namespace

// Gives the tests a schema with one table and a set of form values aimed at the output folder. A
// test adds objects with AddCodeObject, which also enters their IDs in values, then calls RunFiles
// and reads the results with FileBytes. An object whose ID is not in values is not selected for
// the run.
class ScriptExactnessTest : public GeneratorTest {
protected:
    // The order matters: the enumerators serve as indexes into the banners array of the first
    // test.
    enum Kind { View, Procedure, Function, Trigger };

    // A code object of the kind whose text is the given one (a trigger's
    // body; the others' whole CREATE statement); its file's path below the
    // output folder.
    QString AddCodeObject(Kind kind, const QString& name, const QString& text)
    {
        // Each case returns the path in the form FileBytes and the symbolic link test expect:
        // relative, with forward slashes, and without the output folder.
        switch (kind) {
        case View: {
            CView* view = AddView(name, {});
            // The record is read, changed and written back whole, so the properties AddView has
            // set stay as they are.
            udtViewProperties record = view->udtViewProperties();
            record.blnManualEdit = true;
            record.strViewSQL = text;
            view->setUdtViewProperties(record);
            values.lngViewIDs.push_back(view->lngViewID());
            return QStringLiteral("Views/") + name + QStringLiteral(".SQL");
        }
        case Procedure: {
            auto owned = std::make_unique<CStoredProcedure>();
            // The plain pointer is taken before ownership moves to the schema, because owned can
            // no longer be relied on after std::move. The function and trigger cases do the same.
            CStoredProcedure* procedure = owned.get();
            procedure->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
            dbs->Append(std::move(owned));
            procedure->setUdtStoredProcedureProperties({name, QString(), text});
            values.lngStoredProcedureIDs.push_back(procedure->lngStoredProcedureID());
            return QStringLiteral("Stored_Procedures/") + name + QStringLiteral(".SQL");
        }
        case Function: {
            auto owned = std::make_unique<CFunction>();
            CFunction* function = owned.get();
            function->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
            dbs->Append(std::move(owned));
            function->setUdtFunctionProperties({name, QString(), text});
            values.lngFunctionIDs.push_back(function->lngFunctionID());
            return QStringLiteral("Functions/") + name + QStringLiteral(".SQL");
        }
        // Ignores the name passed in: the trigger is named when it is attached to the table, so
        // the path is built from strTriggerName() afterwards. It needs the table that SetUp
        // creates.
        case Trigger: {
            auto owned = std::make_unique<CTrigger>();
            CTrigger* trigger = owned.get();
            trigger->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
            dbs->Append(std::move(owned));
            // EXPECT and not ASSERT, since a fatal GoogleTest assertion returns without a value
            // and cannot be used in a function that returns a QString.
            EXPECT_TRUE(trigger->AddTriggerSilently(table->lngTableID()));
            udtTriggerProperties record = trigger->udtTriggerProperties();
            record.strTriggerSQL = text;
            trigger->setUdtTriggerProperties(record);
            values.lngTriggerIDs.push_back(trigger->lngTriggerID());
            return QStringLiteral("Triggers/") + trigger->strTriggerName() + QStringLiteral(".SQL");
        }
        }
        return QString();
    }

    void SetUp() override
    {
        // The base fixture goes first, because the table and the paths below build on what it
        // prepares.
        GeneratorTest::SetUp();
        table = AddTable(QStringLiteral("Lines"), {{QStringLiteral("Qty"), QStringLiteral("Integer")}});
        values.enuGenerateTo = GenerateToFile;
        values.strGenerateToFilePath = folder;
        // The base name of the files the tests read later: Shop.SQL, Shop.bat and Shop.sh.
        values.strGenerateToFileFilename = QStringLiteral("Shop");
    }

    // Copies values into the dialog at each call, so a change to values takes effect only with the
    // next run. Returns what GenerateSQL reports, which is false when a file was refused. The
    // generator is new each time and carries nothing over from an earlier run.
    bool RunFiles()
    {
        dialog.values = values;
        bool dropAll = false;
        CGenerateDatabaseSchemaSQL generator;
        return generator.GenerateSQL(dbs.get(), false, dropAll);
    }

    // Uses the same builder as the product, so the tests check where the header stands and not how
    // it is worded.
    QString Header() const { return BuildSQLHeader(dbs->strPathAndFileName(), dbs->strAuthor()); }

    // Joins the two parts without a separator, so folder has to end with a slash.
    QByteArray FileBytes(const QString& relative) const { return testsupport::ReadFile(folder + relative); }

    CTable* table = nullptr;
    udtGenerateSQLFormValues values;
};

TEST_F(ScriptExactnessTest, TheQuotedIdentifierBatchStandsBeforeExactlyTheObjectsThatUseThem)
{
    // A double quote counts only where it delimits an identifier; inside a literal, a comment or
    // square brackets it is plain text. The last trigger has one quote in a literal and one in a
    // comment, which a search for simple pairs would take for an identifier. The trigger names are
    // empty because AddCodeObject does not use them.
    const struct {
        Kind kind;
        const char* name;
        const char16_t* text;
        bool quoted;
    } cases[] = {
        {View, "QuotedView", u"CREATE VIEW QuotedView\r\nAS\r\nSELECT Qty AS \"Total Qty\" FROM \"Lines\"", true},
        {View, "LiteralView", u"CREATE VIEW LiteralView\r\nAS\r\nSELECT 'say \"hi\"' AS A", false},
        {View, "CommentView", u"CREATE VIEW CommentView\r\nAS\r\nSELECT 1 AS A -- the \"A\" column\r\n/* \"x\" */", false},
        {View, "BracketView", u"CREATE VIEW BracketView\r\nAS\r\nSELECT 1 AS [a\"b]", false},
        {Procedure, "QuotedProcedure", u"CREATE PROCEDURE QuotedProcedure\r\nAS\r\nSELECT \"Qty\" FROM dbo.Lines", true},
        {Procedure, "LiteralProcedure", u"CREATE PROCEDURE LiteralProcedure\r\nAS\r\nPRINT 'it''s \"fine\"'", false},
        {Function, "QuotedFunction",
         u"CREATE FUNCTION QuotedFunction()\r\nRETURNS int\r\nAS\r\nBEGIN RETURN (SELECT COUNT(*) FROM \"Lines\") END", true},
        {Function, "CommentFunction",
         u"CREATE FUNCTION CommentFunction()\r\nRETURNS int\r\nAS\r\n/* \"Lines\" */ BEGIN RETURN 1 END", false},
        {Trigger, "", u"SELECT \"Qty\" FROM inserted", true},
        {Trigger, "", u"PRINT '\"' -- \"", false},
    };
    QStringList files;
    // Keeps files parallel to cases, so that one index serves both below.
    for (const auto& c : cases)
        files.append(AddCodeObject(c.kind, QString::fromLatin1(c.name), QString::fromUtf16(c.text)));
    ASSERT_TRUE(RunFiles());

    const char* banners[] = {"View", "Stored Procedure", "Function", "Trigger"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(files[qsizetype(i)].toStdString());
        const QString text = ScriptFileText(FileBytes(files[qsizetype(i)]));
        // A trigger's file also holds the generated CREATE TRIGGER statement around the given
        // body, so there is no complete expected text for it and only the batch is checked.
        const QString body = c.kind == Trigger ? QString() : QString::fromUtf16(c.text);
        // A text without one is written exactly as before: header, banner,
        // the statement.
        const QString head = Header() + ExactBanner(QString::fromLatin1(banners[c.kind]));
        // Fatal on a mismatch, because the next check cuts the text at the length of head and
        // would otherwise look at an arbitrary place.
        ASSERT_TRUE(text.startsWith(head));
        EXPECT_EQ(text.mid(head.size()).startsWith(kQuotedIdentifierBatch), c.quoted);
        if (c.kind != Trigger) {
            EXPECT_EQ(text, head + (c.quoted ? kQuotedIdentifierBatch : QString()) + body + CRLF);
        }
        // Counts over the whole file, so a second batch or one in the wrong place is caught for
        // triggers too.
        EXPECT_EQ(text.count(QStringLiteral("QUOTED_IDENTIFIER")), c.quoted ? 1 : 0);
    }

    // The combined text: the batch directly before each of those objects,
    // nowhere else.
    values.enuGenerateTo = GenerateToNotepad;
    CGenerateDatabaseSchemaSQL generator;
    generator.SetGenerateSQLObjects(dbs.get(), values);
    const QString combined = generator.GetSQLForNotepad();
    int expected = 0;
    for (const auto& c : cases) {
        if (c.kind == Trigger)
            continue;
        // In the combined text a GO follows each statement, where a file of its own ends with a
        // single line end.
        const QString statement = QString::fromUtf16(c.text) + kExactGo;
        const qsizetype at = combined.indexOf(statement);
        // Stops when the statement is not found: with -1, mid(0, at) would return the whole text
        // and the check after it would mean nothing.
        ASSERT_GT(at, 0) << c.name;
        EXPECT_EQ(combined.mid(0, at).endsWith(kQuotedIdentifierBatch), c.quoted) << c.name;
        expected += c.quoted ? 1 : 0;
    }
    const qsizetype triggerAt = combined.indexOf(QStringLiteral("SELECT \"Qty\" FROM inserted"));
    // The body is the only part of the trigger's text known here, so the search runs backwards
    // from it to the head of the same statement; the batch has to stand before that head.
    const qsizetype triggerHead = combined.lastIndexOf(QStringLiteral("CREATE TRIGGER"), triggerAt);
    EXPECT_TRUE(combined.mid(0, triggerHead).endsWith(kQuotedIdentifierBatch));
    // Three of the views, procedures and functions use quoted identifiers, and the one such
    // trigger, skipped in the loop, makes four.
    EXPECT_EQ(combined.count(kQuotedIdentifierBatch), expected + 1);
    // Without any such object the combined text holds no batch of it.
    CGenerateDatabaseSchemaSQL plain;
    udtGenerateSQLFormValues none;
    none.enuGenerateTo = GenerateToNotepad;
    // The positions taken leave out QuotedView, the first view added, so this line depends on the
    // order of the View rows in cases.
    none.lngViewIDs = {0, values.lngViewIDs.at(2), values.lngViewIDs.at(3)};
    plain.SetGenerateSQLObjects(dbs.get(), none);
    EXPECT_FALSE(plain.GetSQLForNotepad().contains(QStringLiteral("QUOTED_IDENTIFIER")));
}

TEST(ScriptFileBytes, AreWindows1252WhenItHoldsTheTextElseUTF16WithItsMark)
{
    // The literal is split after \xDF because a hex escape takes in as many hex digits as follow,
    // and the "e" of "Größe" is one.
    const struct {
        const char16_t* text;
        const char* windows1252;   // null: the code page lacks a character
    } cases[] = {
        {u"SELECT 1\r\n", "SELECT 1\r\n"},
        {u"[Größe] é€ß", "[Gr\xF6\xDF" "e] \xE9\x80\xDF"},
        {u"[Größe✓]", nullptr},
        {u"Ω", nullptr},
        {u"x\U0001F600y", nullptr},
        {u"a\xD800z", nullptr},   // a lone surrogate is kept as it is
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        // Starts as true so that a function which never set the flag would fail the Windows-1252
        // rows.
        bool unicode = true;
        const QByteArray bytes = ScriptFileBytes(text, &unicode);
        if (c.windows1252) {
            EXPECT_FALSE(unicode);
            EXPECT_EQ(bytes, QByteArray(c.windows1252));
            continue;
        }
        EXPECT_TRUE(unicode);
        QByteArray expected("\xFF\xFE");
        // Writes the low byte of each unit first. The check mark U+2713 becomes 13 27; U+1F600 is
        // the pair D83D DE00 and becomes 3D D8 00 DE. Working by units is also what lets the lone
        // surrogate through unchanged.
        for (const QChar character : text)
            expected.append(char(character.unicode() & 0xFF)).append(char(character.unicode() >> 8));
        EXPECT_EQ(bytes, expected);
        EXPECT_EQ(ScriptFileText(bytes), text);
        // The conversion has to report such a text as impossible instead of replacing characters,
        // since that is what makes UTF-16 necessary.
        EXPECT_FALSE(ToWindows1252(text).has_value());
    }
}

TEST_F(ScriptExactnessTest, AFileWindows1252CannotHoldIsUTF16AndTheLoadersReadEachAsWritten)
{
    // The umlaut and the sharp s exist in Windows-1252, the check mark does not; that one
    // character decides the encoding of the whole file.
    const QString alias = QString::fromUtf16(u"[Größe✓]");
    const QString unicodeFile =
        AddCodeObject(View, QStringLiteral("Sizes"), QStringLiteral("CREATE VIEW Sizes\r\nAS\r\nSELECT 1 AS ") + alias);
    const QString latinFile = AddCodeObject(Procedure, QStringLiteral("Sizes1252"),
                                            QString::fromUtf16(u"CREATE PROCEDURE Sizes1252\r\nAS\r\nSELECT 1 AS [Größe]"));
    values.lngTableIDs.push_back(table->lngTableID());
    ASSERT_TRUE(RunFiles());

    const QByteArray unicodeBytes = FileBytes(unicodeFile);
    ASSERT_TRUE(unicodeBytes.startsWith("\xFF\xFE"));
    EXPECT_TRUE(ScriptFileText(unicodeBytes).endsWith(QStringLiteral("SELECT 1 AS ") + alias + CRLF));
    // A question mark is the usual substitute of a lossy conversion, and the text contains none of
    // its own.
    EXPECT_FALSE(ScriptFileText(unicodeBytes).contains(QLatin1Char('?')));
    // The others are the bytes they always were.
    EXPECT_TRUE(FileBytes(latinFile).endsWith("SELECT 1 AS [Gr\xF6\xDF" "e]\r\n"));
    EXPECT_FALSE(FileBytes(QStringLiteral("Shop.SQL")).startsWith("\xFF\xFE"));

    // The batch file's lines are as they were; the shell script gives the
    // code page of each Windows-1252 file and lets sqlcmd read the mark.
    const QString batch = QString::fromUtf8(FileBytes(QStringLiteral("Shop.bat")));
    EXPECT_TRUE(batch.contains(QStringLiteral("\t\tosql %login% /n /S \"%server%\" /d \"%Database%\" /i "
                                              "\".\\Views\\Sizes.SQL\"\r\n")));
    // The search is case-sensitive, so the /i that names the input file does not match; /I is the
    // separate osql switch for quoted identifiers.
    EXPECT_FALSE(batch.contains(QStringLiteral("/I")));
    const QString script = QString::fromUtf8(FileBytes(QStringLiteral("Shop.sh")));
    // The -b makes sqlcmd end with a failure status on an SQL error, and "|| stop" depends on that
    // status.
    EXPECT_TRUE(script.contains(QStringLiteral("\tsqlcmd \"$@\" -I -b -S \"$SERVER\" -d \"$DATABASE\" -i "
                                               "'./Views/Sizes.SQL' || stop './Views/Sizes.SQL'\n")));
    EXPECT_TRUE(script.contains(QStringLiteral("\tsqlcmd \"$@\" -I -b -f i:1252 -S \"$SERVER\" -d \"$DATABASE\" -i "
                                               "'./Stored_Procedures/Sizes1252.SQL' || stop "
                                               "'./Stored_Procedures/Sizes1252.SQL'\n")));
}

TEST_F(ScriptExactnessTest, TheShellScriptStopsAtTheFirstFailedFileAndNamesIt)
{
    AddCodeObject(View, QStringLiteral("V1"), QStringLiteral("CREATE VIEW V1 AS SELECT 1 AS A"));
    AddCodeObject(Procedure, QStringLiteral("P1"), QStringLiteral("CREATE PROCEDURE P1 AS SELECT 1"));
    AddCodeObject(Function, QStringLiteral("F1"),
                  QStringLiteral("CREATE FUNCTION F1() RETURNS int AS BEGIN RETURN 1 END"));
    AddCodeObject(Trigger, QString(), QStringLiteral("PRINT 'x'"));
    values.lngTableIDs.push_back(table->lngTableID());
    ASSERT_TRUE(RunFiles());
    const QString script = folder + QStringLiteral("Shop.sh");

    // A stand-in sqlcmd first on the PATH: it records its arguments and
    // fails (as sqlcmd -b does on an error) on the call given.
    const QString tools = QDir(outputRoot.path()).filePath(QStringLiteral("tools"));
    ASSERT_TRUE(QDir().mkpath(tools));
    const QString sqlcmd = tools + QStringLiteral("/sqlcmd");
    // Each call adds one line to the log before the lines are counted, so the count is the number
    // of the current call, starting at 1. It can never equal 0, which is why a fail position of 0
    // lets every call succeed.
    ASSERT_TRUE(testsupport::WriteFile(sqlcmd, "#!/bin/sh\n"
                                               "printf '%s\\n' \"$*\" >> \"$SQLCMD_LOG\"\n"
                                               "calls=$(wc -l < \"$SQLCMD_LOG\")\n"
                                               "[ \"$calls\" -ne \"$SQLCMD_FAIL_AT\" ] || exit 1\n"
                                               "exit 0\n"));
    // The shell runs a command found on the PATH only if the file is executable.
    ASSERT_TRUE(QFile::setPermissions(sqlcmd, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // The order in which the script runs the files, which differs from the order in which the
    // objects were added above. The trigger's file is the fifth; its name is not fixed here, so
    // only the number of calls covers it.
    const QStringList order = {QStringLiteral("./Shop.SQL"), QStringLiteral("./Stored_Procedures/P1.SQL"),
                               QStringLiteral("./Functions/F1.SQL"), QStringLiteral("./Views/V1.SQL")};
    // With a failure at call 3, the function's file, the view and the trigger are never reached: 3
    // calls and status 1. Without a failure all 5 files run and the status is 0.
    const struct {
        int failAt;   // 0: none fails
        int calls;
        int status;
    } cases[] = {{3, 3, 1}, {0, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failAt);
        const QString log = tools + QStringLiteral("/calls.log");
        QFile::remove(log);
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), tools + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("SQLCMD_LOG"), log);
        environment.insert(QStringLiteral("SQLCMD_FAIL_AT"), QString::number(c.failAt));
        shell.setProcessEnvironment(environment);
        shell.setWorkingDirectory(outputRoot.path());
        shell.start(QStringLiteral("/bin/sh"), {script});
        ASSERT_TRUE(shell.waitForStarted());
        shell.write("y\n");
        // Gives the script an end of input after the one answer, so a further read would end at
        // once instead of waiting for the timeout.
        shell.closeWriteChannel();
        ASSERT_TRUE(shell.waitForFinished(30000));
        const QString out = QString::fromUtf8(shell.readAllStandardOutput());
        const QString error = QString::fromUtf8(shell.readAllStandardError());
        // Checked apart from the exit code, which means nothing if the shell was killed or
        // crashed.
        EXPECT_EQ(shell.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(shell.exitCode(), c.status) << qPrintable(error);
        const QStringList calls = QString::fromUtf8(testsupport::ReadFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(calls.size(), c.calls);
        // The double spaces after -S and -d are empty arguments: server and database are empty in
        // this run, and "$*" joins an empty argument as nothing between two spaces.
        for (const QString& call : calls)
            EXPECT_TRUE(call.startsWith(QStringLiteral("-E -I -b -f i:1252 -S  -d  -i ./"))) << qPrintable(call);
        // The shorter list sets the limit: 3 calls are compared in the failing run, and 4 of the 5
        // in the full run.
        for (qsizetype i = 0; i < std::min(calls.size(), order.size()); ++i)
            EXPECT_TRUE(calls[i].endsWith(QStringLiteral(" -i ") + order[i])) << qPrintable(calls[i]);
        if (c.failAt) {
            // The failure goes to standard error and "Done." to standard output, so each is looked
            // for in its own stream.
            EXPECT_EQ(error.trimmed(), QStringLiteral("Failed: ./Functions/F1.SQL (sqlcmd exit status 1). The files "
                                                      "after it were not run."));
            EXPECT_FALSE(out.contains(QStringLiteral("Done.")));
        } else {
            EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
            EXPECT_TRUE(out.endsWith(QStringLiteral("Done.\n\n"))) << qPrintable(out);
        }
    }
}

TEST_F(ScriptExactnessTest, NoFileIsWrittenThroughASymbolicLinkInTheOutputFolder)
{
    const QString viewFile = AddCodeObject(View, QStringLiteral("V1"), QStringLiteral("CREATE VIEW V1 AS SELECT 1 AS A"));
    const QString procedureFile =
        AddCodeObject(Procedure, QStringLiteral("P1"), QStringLiteral("CREATE PROCEDURE P1 AS SELECT 1"));
    const QString elsewhere = QDir(outputRoot.path()).filePath(QStringLiteral("elsewhere"));
    // Covers a link in the middle of a path and a link in the place of the file itself. In the
    // first case the refused file lies below the link; in the second, link and refused file are
    // the same.
    const struct {
        const char* what;
        QString link;     // below the output folder
        QString target;
        QString refused;  // the file refused, below the output folder
        bool folderLink;
    } cases[] = {
        {"a folder link", QStringLiteral("Views"), elsewhere, viewFile, true},
        {"a file link", procedureFile, elsewhere + QStringLiteral("/target.SQL"), procedureFile, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both folders are emptied for each round, so that a link or a file of the first case
        // cannot influence the second and whatever is found elsewhere comes from this round.
        QDir(folder).removeRecursively();
        QDir(elsewhere).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        // The link's parent has to exist first: the output folder for Views, but Stored_Procedures
        // for the file link.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder + c.link).absolutePath()));
        if (!c.folderLink) {
            // Known content in the target shows whether a run has overwritten it.
            ASSERT_TRUE(testsupport::WriteFile(c.target, "kept"));
        }
        ASSERT_TRUE(QFile::link(c.target, folder + c.link));
        // Log, prompts and editor texts outlast a run, so they are cleared to keep the first
        // round's messages from satisfying the second round's checks.
        QFile::remove(GetLogFilePath());
        ui().Clear();
        HeadlessPrompts().Clear();
        HeadlessPrompts().queuedOverwriteAnswers = {{6, true}};   // Yes to All
        ui().queuedAnswers = {vbOK, vbYes};                       // the result box, then "Review Errors?"
        testsupport::Launcher().editorTexts.clear();

        EXPECT_FALSE(RunFiles());
        QStringList titles;
        for (const auto& box : ui().messageBoxes)
            titles.append(box.title);
        // Compares the whole list, so an additional or missing box fails as well. The extra
        // parentheses keep the macro from splitting the braces at the comma.
        EXPECT_EQ(titles, (QStringList{QStringLiteral("Generate to File"), QStringLiteral("Review Errors?")}));
        // The second line names the link when it is a folder above the file, as in "<folder>Views
        // is a link to"; when the file is the link, its path is already in the first line and "It"
        // stands for it.
        const QString line = QStringLiteral("CGenerateDatabaseSchemaSQL::SaveSQLFile().  Error#75: The file was not "
                                            "written through a symbolic link: ")
                             + folder + c.refused + CRLF + (c.folderLink ? folder + c.link : QStringLiteral("It"))
                             + QStringLiteral(" is a link to ") + c.target
                             + QStringLiteral("; script files are written only into the output folder itself.");
        ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
        EXPECT_TRUE(testsupport::Launcher().editorTexts.first().contains(line))
            << testsupport::Launcher().editorTexts.first().toStdString();
        // Nothing reached the place the link leads to.
        QStringList outside = FilesUnder(elsewhere);
        // The only file allowed there is the one the test itself put in place for the file link.
        EXPECT_EQ(outside, c.folderLink ? QStringList() : QStringList{QStringLiteral("target.SQL")});
        if (!c.folderLink) {
            EXPECT_EQ(testsupport::ReadFile(c.target), QByteArray("kept"));
        }
    }
    // An output folder that is itself a link is the user's own choice.
    QDir(folder).removeRecursively();
    QDir(elsewhere).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // The folder's path ends with a slash, which cleanPath removes so that it can name a link. The
    // folder had to be deleted before, since a link cannot be created where something exists.
    ASSERT_TRUE(QFile::link(elsewhere, QDir::cleanPath(folder)));
    ui().Clear();
    HeadlessPrompts().Clear();
    EXPECT_TRUE(RunFiles());
    // Looks in the target folder directly, which proves that the run wrote through the link and
    // did not replace it with a real folder.
    EXPECT_TRUE(QFileInfo::exists(elsewhere + QLatin1Char('/') + viewFile));
}
