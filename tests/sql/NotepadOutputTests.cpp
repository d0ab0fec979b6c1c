// The combined script handed to the text editor, and the view order that
// every output takes from the one statement collection.

#include "sql/GeneratorTestFixture.h"

#include "modSQLUtilities.h"

#include <QFileInfo>

using textconstants::CRLF;

namespace {

// The expected section heading, written out here independently of the generator. Each rule line is
// "-- " plus 70 dashes, 73 characters in all, and the heading starts with a line break of its own.
QString NotepadBanner(const QString& title)
{
    const QString dashes = QStringLiteral("-- ") + QString(70, QLatin1Char('-'));
    return CRLF + dashes + CRLF + QStringLiteral("-- ") + title + CRLF + dashes + CRLF;
}

// What follows a statement in the combined script: GO on its own line and then one blank line.
const QString kNotepadGo = QStringLiteral("\r\nGO\r\n\r\n");

} // namespace

class NotepadOutputTest : public GeneratorTest {
protected:
    // Puts the choices into the dialog fake and runs a new generator, so the values take the same
    // way as a user's input. The drop flag that comes back is not kept.
    bool Run(const udtGenerateSQLFormValues& values)
    {
        dialog.values = values;
        bool dropAll = false;
        CGenerateDatabaseSchemaSQL generator;
        return generator.GenerateSQL(dbs.get(), false, dropAll);
    }

    // Built from the document's present path and author, so it matches a run only while these stay
    // unchanged.
    QString Header() const { return BuildSQLHeader(dbs->strPathAndFileName(), dbs->strAuthor()); }

    // Starts with no object, script page or permission chosen; a test adds just what it wants to
    // see in the text.
    static udtGenerateSQLFormValues Notepad()
    {
        udtGenerateSQLFormValues values;
        values.enuGenerateTo = GenerateToNotepad;
        values.strGenerateToFileFilename = QStringLiteral("Shop");
        return values;
    }
};

TEST_F(NotepadOutputTest, TwoTablesGiveTheHeaderFifteenBannersAndTheirStatements)
{
    const EveryKind made = AddEveryKind();
    dbs->setStrDatabaseSchemaName(QStringLiteral("Shop"));
    udtGenerateSQLFormValues values = Notepad();
    values.lngTableIDs.push_back(made.customers->lngTableID());
    values.lngTableIDs.push_back(made.orders->lngTableID());
    ASSERT_TRUE(Run(values));
    EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Generate SQL Completed"));
    EXPECT_TRUE(ui().messageBoxes.empty());

    QStringList tables;
    // The expected statements come from the document itself, so this test is about their places
    // and separators and not about the wording of a CREATE TABLE.
    dbs->GetTablesSQL(values.lngTableIDs, tables);
    // Positions count from 1, so an upper bound of 2 means two statements, read below with at(1)
    // and at(2).
    ASSERT_EQ(UBound(tables), 2);
    QString expected = Header() + NotepadBanner(QStringLiteral("Rules")) + NotepadBanner(QStringLiteral("Types"))
                       + NotepadBanner(QStringLiteral("Tables")) + tables.at(1) + kNotepadGo + tables.at(2) + kNotepadGo;
    // These twelve and the three above make the fifteen. A section without statements still gets
    // its banner, while the two script sections are missing altogether because they were not
    // chosen.
    for (const char* title : {"Check Constraints", "Unique Constraints", "Foreign Keys", "Indexes", "Views", "Functions",
                              "Stored Procedures", "Triggers", "Function Permissions", "Stored Procedure Permissions",
                              "Table Permissions", "View Permissions"})
        expected += NotepadBanner(QString::fromLatin1(title));
    ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
    EXPECT_EQ(testsupport::Launcher().editorTexts.first(), expected);
    // Nothing goes into the output folder.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(NotepadOutputTest, ScriptPagesAndPermissionsHaveTheirPlaces)
{
    const EveryKind made = AddEveryKind();
    // The blanks around the statement are there to be trimmed; the text is expected to hold PRINT
    // 'b' without them.
    dbs->setStrBeforeScript(1, QStringLiteral("  PRINT 'b'  "));
    dbs->setStrAfterScript(1, QStringLiteral("PRINT 'a1'"));
    // Page 2 stays empty between two filled pages. The last check expects page 3 right after page
    // 1, so an empty page adds neither text nor a GO.
    dbs->setStrAfterScript(3, QStringLiteral("PRINT 'a3'"));
    udtGenerateSQLFormValues values = Notepad();
    values.lngFunctionIDs.push_back(made.function->lngFunctionID());
    values.blnIncludeBeforeScripts = true;
    values.blnIncludeAfterScripts = true;
    values.blnGenerateFunctionPermissions = true;
    ASSERT_TRUE(Run(values));
    ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
    const QString text = testsupport::Launcher().editorTexts.first();

    EXPECT_TRUE(text.startsWith(Header() + NotepadBanner(QStringLiteral("Before Scripts")) + QStringLiteral("PRINT 'b'\r\nGO")
                                + CRLF + CRLF + NotepadBanner(QStringLiteral("Rules"))));
    EXPECT_TRUE(text.contains(NotepadBanner(QStringLiteral("Functions")) + made.function->GenerateSQL() + kNotepadGo));
    EXPECT_TRUE(text.contains(NotepadBanner(QStringLiteral("Function Permissions")) + QStringLiteral("GRANT EXECUTE\r\nON ")));
    // Only the function permissions are switched on, so the next two permission banners follow
    // each other with nothing in between.
    EXPECT_TRUE(text.contains(NotepadBanner(QStringLiteral("Stored Procedure Permissions")) + NotepadBanner(QStringLiteral("Table Permissions"))));
    // The text ends with the last GO itself, without a line break after it.
    EXPECT_TRUE(text.endsWith(NotepadBanner(QStringLiteral("After Scripts"))
                              + QStringLiteral("PRINT 'a1'\r\nGO\r\n\r\nPRINT 'a3'\r\nGO")));
}

TEST_F(NotepadOutputTest, TheTextReachesTheEditorInASafelyNamedPrivateFile)
{
    AddEveryKind();
    // The name tries to leave the folder and contains a blank. The path part has to go, while the
    // blank may stay.
    dbs->setStrDatabaseSchemaName(QStringLiteral("../a b"));
    ASSERT_TRUE(Run(Notepad()));
    ASSERT_EQ(testsupport::Launcher().editorFiles.size(), 1);
    const QFileInfo file(testsupport::Launcher().editorFiles.first());
    EXPECT_EQ(file.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    // Only the start of the name is fixed, which leaves room for a part that differs from run to
    // run.
    EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("a b"))) << file.fileName().toStdString();
    // The mask keeps the read bits of group and others; comparing with an empty set requires both
    // to be off.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST_F(NotepadOutputTest, AFailingEditorShowsTheErrorAndTheRunFails)
{
    AddEveryKind();
    // Makes the fake launcher report failure, the same answer as when no editor can be started.
    testsupport::Launcher().result = false;
    EXPECT_FALSE(Run(Notepad()));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.contains(
        QStringLiteral("CGenerateDatabaseSchemaSQL::GenerateSQLToNotepad().  Error writing SQL to notepad.  Abort.")));
    EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Generate SQL Failed"));
}

// Views handed over in ascending ID order, as a later output will hand them:
// every output still creates a view after the views it reads.
TEST_F(NotepadOutputTest, EveryOutputCreatesAViewAfterTheViewsItReads)
{
    CTable* table = AddTable(QStringLiteral("T"), {{QStringLiteral("A"), QStringLiteral("Integer")}});
    // Creates a named view over the one table and returns a pointer to it; the document keeps the
    // ownership.
    auto view = [&](const QString& name) {
        auto owned = std::make_unique<CView>();
        CView* added = owned.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(owned));
        udtViewProperties record = added->udtViewProperties();
        record.blnUseCustomName = true;
        added->setUdtViewProperties(record);
        record = added->udtViewProperties();
        record.strRootName = name;
        record.udtCustomNamingItem.strPrefix.clear();
        record.udtCustomNamingItem.strSuffix.clear();
        added->setUdtViewProperties(record);
        EXPECT_TRUE(added->AddFromObjectSilently(table->lngTableID(), 11, QString(), QString()));
        return added;
    };
    // The reading view is created first, so it gets the lower ID and the ascending order is the
    // wrong one for creation.
    CView* reader = view(QStringLiteral("Reader"));
    CView* base = view(QStringLiteral("Base"));
    AddViewSource(reader, base);
    // The test proves something only under this condition: with the IDs the other way round, an
    // output that did no sorting would pass too.
    ASSERT_LT(reader->lngViewID(), base->lngViewID());

    udtGenerateSQLFormValues values = Notepad();
    values.strGenerateToFilePath = folder;
    // Handed over as Reader, then Base, the reverse of what the outputs have to produce.
    values.lngViewIDs.push_back(reader->lngViewID());
    values.lngViewIDs.push_back(base->lngViewID());
    values.blnGenerateViewPermissions = true;
    CGenerateDatabaseSchemaSQL generator;
    // Passes the choices straight to the generator without dialog or run, so the order seen below
    // comes from the statement collection that the outputs share.
    generator.SetGenerateSQLObjects(dbs.get(), values);

    const QString text = generator.GetSQLForNotepad();
    EXPECT_LT(text.indexOf(QStringLiteral("CREATE VIEW Base")), text.indexOf(QStringLiteral("CREATE VIEW Reader")));
    // The permissions follow the same view order as the CREATE statements.
    EXPECT_LT(text.indexOf(QStringLiteral("ON Base ")), text.indexOf(QStringLiteral("ON Reader ")));

    // The file output is called directly here, so the test makes the target folder itself.
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(generator.GenerateViewSQLToFile());
    // The file list names one script per line, relative to the output folder and with backslashes.
    // Base comes first here as well, so the files are listed in the order in which the views can
    // be created.
    EXPECT_EQ(generator.strViewFileList(), QStringLiteral(".\\Views\\Base.SQL\r\n.\\Views\\Reader.SQL"));
}
