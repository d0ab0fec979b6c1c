// The generation run: options exchange with the dialog, output defaults,
// preselection, write-back into the document, dispatch, and the dependency
// order of the chosen views.

#include "sql/GeneratorTestFixture.h"

#include "App.h"

#include <QFileInfo>

namespace {

// Builds an expected ID list in the form the code under test uses. The values go in after whatever
// NewLongArray() already holds, so a comparison covers the whole list from its first slot, and
// IDs({}) stands for a list without any ID.
std::vector<int32_t> IDs(std::initializer_list<int32_t> values)
{
    std::vector<int32_t> list = NewLongArray();
    list.insert(list.end(), values.begin(), values.end());
    return list;
}

} // namespace

// Adds nothing to the fixture; a type of its own gives these tests their own suite name in
// GoogleTest.
class GenerationRunTest : public GeneratorTest {};

TEST_F(GenerationRunTest, WithoutADocumentNothingIsShownAndTheRunFails)
{
    CGenerateDatabaseSchemaSQL generator;
    // Starts as true so that the last check can tell an untouched flag from one the run has reset
    // to false.
    bool dropAll = true;
    EXPECT_FALSE(generator.GenerateSQL(nullptr, false, dropAll));
    EXPECT_EQ(dialog.shownCount, 0);
    EXPECT_TRUE(ui().messageBoxes.empty());
    // Guards the call of first() below, which must not run on an empty list. The first status text
    // is expected to be empty, so the run clears the status line even when it has no document.
    ASSERT_FALSE(ui().statusTexts.isEmpty());
    EXPECT_EQ(ui().statusTexts.first(), QString());
    EXPECT_TRUE(dropAll);
}

TEST_F(GenerationRunTest, CancelLeavesTheDocumentAsItWas)
{
    AddEveryKind();
    dbs->setStrDatabaseSchemaName(QStringLiteral("Shop"));
    dbs->setEnuGenerateTo(GenerateToFile);
    dbs->setStrGenerateToFilePath(folder);
    dbs->setStrGenerateToFileFilename(QStringLiteral("Kept"));
    // Comes after the setters, so that a dirty flag found at the end can only stem from the run
    // itself.
    dbs->setBlnDirty(false);
    dialog.result = 2;
    // The values behind the Cancel differ from the stored ones in target, file name and drop flag,
    // so a write-back of them would show up in the checks below.
    dialog.values = AllObjects(GenerateToNotepad);
    dialog.values.blnDropAllDatabaseObjects = true;

    bool dropAll = false;
    CGenerateDatabaseSchemaSQL generator;
    EXPECT_FALSE(generator.GenerateSQL(dbs.get(), false, dropAll));
    EXPECT_EQ(dialog.shownCount, 1);
    EXPECT_FALSE(dropAll);
    EXPECT_EQ(dbs->enuGenerateTo(), GenerateToFile);
    EXPECT_EQ(dbs->strGenerateToFilePath(), folder);
    EXPECT_EQ(dbs->strGenerateToFileFilename(), QStringLiteral("Kept"));
    EXPECT_FALSE(dbs->blnDirty());
    EXPECT_TRUE(testsupport::Launcher().editorFiles.isEmpty());
}

TEST_F(GenerationRunTest, DefaultsPutTheOutputUnderTheProgramFolder)
{
    // Built with the same App helpers at run time, because the program folder depends on where the
    // test binary lies.
    const QString generated = App::JoinPath(App::Path(), QStringLiteral("Generated_SQL"));
    const struct {
        const char* schemaName;
        const char* storedFolder;
        const char* storedFile;
        QString folder;
        const char* file;
    } cases[] = {
        {"Shop", "", "", generated + QStringLiteral("/Shop/"), "Shop"},
        // A Windows folder of another machine counts as none.
        {"Shop", "C:\\Scripts\\", "Kept", generated + QStringLiteral("/Shop/"), "Kept"},
        // A folder of this system gets its closing separator, once.
        {"Shop", "/srv/scripts", "Kept", QStringLiteral("/srv/scripts/"), "Kept"},
        {"Shop", "/srv/scripts/", "Kept", QStringLiteral("/srv/scripts/"), "Kept"},
        {"", "", "", generated + QStringLiteral("/"), ""},
        // Names are reduced to safe file names.
        {"../Sh&op", "", "a/b", generated + QStringLiteral("/Shop/"), "ab"},
    };
    // Each row stores its settings, runs up to the dialog and compares what the dialog was given.
    // For the last row the schema name "../Sh&op" loses its dots, slash and ampersand and gives
    // the folder part "Shop/", while the stored file name "a/b" becomes "ab".
    for (const auto& c : cases) {
        dbs->setStrDatabaseSchemaName(QString::fromLatin1(c.schemaName));
        dbs->setStrGenerateToFilePath(QString::fromLatin1(c.storedFolder));
        dbs->setStrGenerateToFileFilename(QString::fromLatin1(c.storedFile));
        // Cancel ends the run right after the defaults were worked out, so nothing is written out
        // and the next row starts from its own three setters.
        dialog.result = 2;
        bool dropAll = false;
        CGenerateDatabaseSchemaSQL generator;
        generator.GenerateSQL(dbs.get(), false, dropAll);
        // The fake dialog keeps the inputs it was shown. The streamed schema name and folder tell
        // which row of the table failed.
        EXPECT_EQ(dialog.inputs.folder, c.folder) << c.schemaName << " " << c.storedFolder;
        EXPECT_EQ(dialog.inputs.fileName, QString::fromLatin1(c.file)) << c.schemaName << " " << c.storedFolder;
    }
    // The common folder is made; the schema's own folder is left to the file output.
    EXPECT_TRUE(QFileInfo(generated).isDir());
    EXPECT_FALSE(QFileInfo::exists(generated + QStringLiteral("/Shop")));
}

TEST_F(GenerationRunTest, PreselectionFollowsTheCommand)
{
    EveryKind made = AddEveryKind();
    CView* second = AddView(QStringLiteral("SecondView"), {made.orders});
    // One of two tables and one of two views are selected, so a list that ignores the selection
    // differs from the expected one in both kinds.
    dbs->SelectTable(made.orders->lngTableID(), false);
    dbs->SelectView(second->lngViewID(), false);
    // Both runs below are cancelled; the test is about what the dialog receives, not about any
    // output.
    dialog.result = 2;

    bool dropAll = true;
    CGenerateDatabaseSchemaSQL selection;
    // With true as the second argument the run preselects the selected objects alone. Kinds
    // without a selection give empty lists, and both script pages start switched off. The drop
    // flag passed in by reference also reaches the dialog as its starting value.
    selection.GenerateSQL(dbs.get(), true, dropAll);
    EXPECT_EQ(dialog.inputs.document, dbs.get());
    EXPECT_TRUE(dialog.inputs.dropAllDatabaseObjects);
    EXPECT_EQ(dialog.inputs.tableIDs, IDs({made.orders->lngTableID()}));
    EXPECT_EQ(dialog.inputs.viewIDs, IDs({second->lngViewID()}));
    EXPECT_EQ(dialog.inputs.storedProcedureIDs, IDs({}));
    EXPECT_EQ(dialog.inputs.functionIDs, IDs({}));
    EXPECT_FALSE(dialog.inputs.includeBeforeScripts);
    EXPECT_FALSE(dialog.inputs.includeAfterScripts);

    CGenerateDatabaseSchemaSQL everything;
    // With false the selection made above is ignored: the lists hold all objects of each kind in
    // the order they were added, and the script pages start switched on. The inputs of the first
    // run are overwritten here, so its checks have to stand before this call.
    everything.GenerateSQL(dbs.get(), false, dropAll);
    EXPECT_EQ(dialog.inputs.tableIDs, IDs({made.customers->lngTableID(), made.orders->lngTableID()}));
    EXPECT_EQ(dialog.inputs.viewIDs, IDs({made.view->lngViewID(), second->lngViewID()}));
    EXPECT_EQ(dialog.inputs.storedProcedureIDs, IDs({made.procedure->lngStoredProcedureID()}));
    EXPECT_EQ(dialog.inputs.functionIDs, IDs({made.function->lngFunctionID()}));
    EXPECT_TRUE(dialog.inputs.includeBeforeScripts);
    EXPECT_TRUE(dialog.inputs.includeAfterScripts);
}

TEST_F(GenerationRunTest, OKWritesTheChoiceBackBeforeTheOutputRuns)
{
    AddEveryKind();
    dbs->setStrDatabaseSchemaName(QStringLiteral("Shop"));
    dbs->setBlnDirty(false);
    dialog.values = AllObjects(GenerateToNotepad);
    // The colon cannot stay in a file name. The document is expected to store "Shop", so the typed
    // name is cleaned before it is written back.
    dialog.values.strGenerateToFileFilename = QStringLiteral("Sh:op");
    dialog.values.blnDropAllDatabaseObjects = true;
    testsupport::Launcher().result = false;   // the output fails; the choice stays

    bool dropAll = false;
    CGenerateDatabaseSchemaSQL generator;
    // The result is false because the editor could not be started, yet the checks below find the
    // choices stored. That fixes the order: write back first, output second.
    EXPECT_FALSE(generator.GenerateSQL(dbs.get(), false, dropAll));
    EXPECT_TRUE(dropAll);
    EXPECT_EQ(dbs->enuGenerateTo(), GenerateToNotepad);
    EXPECT_EQ(dbs->strGenerateToFilePath(), folder);
    EXPECT_EQ(dbs->strGenerateToFileFilename(), QStringLiteral("Shop"));
    EXPECT_TRUE(dbs->blnDirty());
    // The run is over: the generator holds nothing.
    EXPECT_EQ(generator.dbsSchema(), nullptr);
    // List positions count from 1, so an upper bound of 0 means that no table ID is left.
    EXPECT_EQ(UBound(generator.lngGenerateSQLTableArray()), 0);
}

TEST_F(GenerationRunTest, DatabaseOutputWithoutALoginFails)
{
    AddEveryKind();
    dialog.values = AllObjects(GenerateToDatabase);
    bool dropAll = false;
    CGenerateDatabaseSchemaSQL generator;
    // The headless login answers Cancel: no connection, the failure box.
    EXPECT_FALSE(generator.GenerateSQL(dbs.get(), false, dropAll));
    // Must stop the test when there is no box, since the next check reads element 0.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("Generate to database failed.\r\nNo changes were made to the database."));
    // The chosen target is kept although the output failed, as with the other targets.
    EXPECT_EQ(dbs->enuGenerateTo(), GenerateToDatabase);
}

TEST_F(GenerationRunTest, ViewsAreOrderedAfterTheViewsTheyRead)
{
    CTable* table = AddTable(QStringLiteral("T"), {{QStringLiteral("A"), QStringLiteral("Integer")}});
    // The views are created in the order V1 to V4 over the same table; the reads between them are
    // added afterwards, because V1 reads V3, which does not exist yet at this point.
    CView* v1 = AddView(QStringLiteral("V1"), {table});
    CView* v2 = AddView(QStringLiteral("V2"), {table});
    CView* v3 = AddView(QStringLiteral("V3"), {table});
    CView* v4 = AddView(QStringLiteral("V4"), {table});
    CView* outside = AddView(QStringLiteral("Outside"), {table});
    AddViewSource(v1, v3);      // V1 reads V3
    AddViewSource(v3, v2);      // V3 reads V2
    AddViewSource(v4, outside); // V4 reads a view that is not part of the run
    // Short names for the IDs of V1 to V4 keep the table below readable. The outside view gets
    // none, as it is never part of a chosen list.
    const int32_t a = v1->lngViewID(), b = v2->lngViewID(), c = v3->lngViewID(), d = v4->lngViewID();

    const struct {
        std::vector<int32_t> chosen;
        std::vector<int32_t> ordered;
        std::vector<int32_t> unplaced;
    } cases[] = {
        {IDs({a, b, c}), IDs({b, c, a}), IDs({})},
        {IDs({c, b, a}), IDs({b, c, a}), IDs({})},
        {IDs({d, b}), IDs({d, b}), IDs({})},          // only tables or outside views: the dialog's order
        {IDs({a, c}), IDs({c, a}), IDs({})},          // V2 left out of the run counts as placed
        {IDs({}), IDs({}), IDs({})},
    };
    // V1 needs V3 and V3 needs V2, so b, c, a is the one valid order for these three, whichever
    // way they are handed in. Both result lists are new for each row, and unplaced stays without
    // IDs because no row contains a circle.
    for (const auto& item : cases) {
        std::vector<int32_t> ordered;
        std::vector<int32_t> unplaced;
        CGenerateDatabaseSchemaSQL::OrderViewIDs(dbs.get(), item.chosen, ordered, unplaced);
        EXPECT_EQ(ordered, item.ordered);
        EXPECT_EQ(unplaced, item.unplaced);
    }
}

TEST_F(GenerationRunTest, ViewsThatReadEachOtherAreReportedAndLeftOut)
{
    CTable* table = AddTable(QStringLiteral("T"), {{QStringLiteral("A"), QStringLiteral("Integer")}});
    CView* first = AddView(QStringLiteral("First"), {table});
    CView* second = AddView(QStringLiteral("Second"), {table});
    CView* reader = AddView(QStringLiteral("Reader"), {table});
    CView* plain = AddView(QStringLiteral("Plain"), {table});
    // First and Second read each other, so neither can come before the other. Reader is not in the
    // circle itself but waits for First, and is therefore reported as well. Plain reads a table
    // alone and can be placed.
    AddViewSource(first, second);
    AddViewSource(second, first);
    AddViewSource(reader, first);
    dbs->setStrDatabaseSchemaName(QStringLiteral("Shop"));

    // The same views run twice, once for each answer to the warning box, so everything the first
    // pass leaves behind has to be reset at the top of the loop.
    for (const int answer : {vbOK, vbCancel}) {
        ui().Clear();
        // The files go before Clear(), which drops the list of their paths; the fixture's TearDown
        // could not find them afterwards.
        for (const QString& path : testsupport::Launcher().editorFiles)
            QFile::remove(path);
        testsupport::Launcher().Clear();
        // Differs from the target chosen in the dialog, which lets the Cancel pass notice a
        // write-back.
        dbs->setEnuGenerateTo(GenerateToDatabase);
        dialog.values = udtGenerateSQLFormValues();
        dialog.values.enuGenerateTo = GenerateToNotepad;
        dialog.values.strGenerateToFilePath = folder;
        dialog.values.strGenerateToFileFilename = QStringLiteral("Shop");
        dialog.values.lngViewIDs = IDs({first->lngViewID(), reader->lngViewID(), second->lngViewID(), plain->lngViewID()});
        // The answer has to be queued before the run, because the box is answered while
        // GenerateSQL() is still working.
        ui().queuedAnswers = {answer};
        bool dropAll = false;
        CGenerateDatabaseSchemaSQL generator;
        EXPECT_EQ(generator.GenerateSQL(dbs.get(), false, dropAll), answer == vbOK);
        ASSERT_FALSE(ui().messageBoxes.empty());
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Generate View SQL Error"));
        EXPECT_EQ(ui().messageBoxes[0].buttons, vbOKCancel | vbInformation);
        EXPECT_EQ(ui().messageBoxes[0].prompt,
                  QStringLiteral("The following Views have circular reference to other Views:\r\n"
                                 "  - First\r\n  - Reader\r\n  - Second\r\n\r\n"
                                 "SQL will not be generated for these Views."));
        if (answer == vbOK) {
            // After OK the run goes on with the views that could be placed, so one text arrives
            // and Plain is in it.
            ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
            const QString text = testsupport::Launcher().editorTexts.first();
            EXPECT_TRUE(text.contains(QStringLiteral("CREATE VIEW Plain")));
            EXPECT_FALSE(text.contains(QStringLiteral("CREATE VIEW First")));
            EXPECT_FALSE(text.contains(QStringLiteral("CREATE VIEW Reader")));
        } else {
            EXPECT_TRUE(testsupport::Launcher().editorFiles.isEmpty());
            // Cancel in the warning box acts like Cancel in the dialog: the target set before the
            // run is still stored.
            EXPECT_EQ(dbs->enuGenerateTo(), GenerateToDatabase);
        }
    }
}

TEST_F(GenerationRunTest, TheDocumentRunsTheInstalledGenerator)
{
    AddEveryKind();
    SQLGeneratorFactoryOf<CGenerateDatabaseSchemaSQL> generators;
    // The document reaches the generator through this installed factory. It is a local object, so
    // its pointer has to be withdrawn before the test ends.
    InstallSQLGeneratorFactory(&generators);
    dialog.values = AllObjects(GenerateToNotepad);
    dialog.values.blnDropAllDatabaseObjects = true;
    // The result is kept in a variable and checked after the factory is withdrawn, so that no
    // check stands between installing and withdrawing.
    const bool result = dbs->GenerateSQL(false);
    InstallSQLGeneratorFactory(nullptr);
    EXPECT_TRUE(result);
    // The drop choice from the dialog comes back through the generator's reference argument and
    // ends up in the document.
    EXPECT_TRUE(dbs->blnDropAllDatabaseObjects());
    EXPECT_EQ(testsupport::Launcher().editorTexts.size(), 1);
}
