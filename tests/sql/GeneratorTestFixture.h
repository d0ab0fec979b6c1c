/*
 * Gives generator tests a document, a scripted options dialog, a fixed clock and an output path
 * that does not exist yet. SetUp() installs the fakes as global services and TearDown() withdraws
 * them, so a derived fixture that overrides either has to call the base version. A test fills the
 * document, puts its choices into the dialog fake and starts a generator, which then reads those
 * choices as if a user had made them. The remaining helpers build views with exact names and read
 * back the files that a run wrote.
 */
#pragma once
// Shared fixture of the generator tests: the document fixture with one
// object of every kind, an options dialog that hands back the test's
// choices, a clock that stands still and a fresh output folder.

#include "CGenerateDatabaseSchemaSQL.h"
#include "document/DocumentTestFixture.h"
#include "IPromptDialogs.h"
#include "support/FakeClock.h"
#include "support/FakeGenerateSQLDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class GeneratorTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // Prompt records are global, so they are cleared both before and after a test to keep one
        // test's boxes out of the next.
        HeadlessPrompts().Clear();
        InstallGenerateSQLDialogs(&dialog);
        InstallClock(&clock);
        // Without a temporary folder the path below would be meaningless. A fatal failure in
        // SetUp() makes GoogleTest skip the test body, while TearDown() still runs.
        ASSERT_TRUE(outputRoot.isValid());
        // The folder is named but not created, so tests can check that a run left it alone. The
        // closing slash matches the form in which the generator hands folders to the dialog.
        folder = QDir(outputRoot.path()).filePath(QStringLiteral("out")) + QLatin1Char('/');
    }
    void TearDown() override
    {
        // The texts handed to the editor stay for it; the tests remove them.
        for (const QString& path : testsupport::Launcher().editorFiles)
            QFile::remove(path);
        // The clock and the dialog are members of this fixture, so the global pointers to them
        // have to go before the fixture is destroyed.
        InstallClock(nullptr);
        InstallGenerateSQLDialogs(nullptr);
        HeadlessPrompts().Clear();
        DocumentTest::TearDown();
    }

    // Every object of the document chosen, written to the fixture's folder
    // under the base name "Shop".
    udtGenerateSQLFormValues AllObjects(int32_t output) const
    {
        udtGenerateSQLFormValues values;
        values.enuGenerateTo = output;
        values.strGenerateToFilePath = folder;
        values.strGenerateToFileFilename = QStringLiteral("Shop");
        // The document counts its objects from 1 to the count inclusive. IDs are appended in
        // document order, and a kind without objects leaves its list as constructed.
        for (int32_t i = 1; i <= dbs->lngCheckConstraintCount(); ++i)
            values.lngCheckConstraintIDs.push_back(dbs->clsCheckConstraint(i)->lngCheckConstraintID());
        for (int32_t i = 1; i <= dbs->lngForeignKeyCount(); ++i)
            values.lngForeignKeyIDs.push_back(dbs->clsForeignKey(i)->lngForeignKeyID());
        for (int32_t i = 1; i <= dbs->lngFunctionCount(); ++i)
            values.lngFunctionIDs.push_back(dbs->clsFunction(i)->lngFunctionID());
        for (int32_t i = 1; i <= dbs->lngIndexCount(); ++i)
            values.lngIndexIDs.push_back(dbs->clsIndex(i)->lngIndexID());
        for (int32_t i = 1; i <= dbs->lngRuleCount(); ++i)
            values.lngRuleIDs.push_back(dbs->clsRule(i)->lngRuleID());
        for (int32_t i = 1; i <= dbs->lngStoredProcedureCount(); ++i)
            values.lngStoredProcedureIDs.push_back(dbs->clsStoredProcedure(i)->lngStoredProcedureID());
        for (int32_t i = 1; i <= dbs->lngTableCount(); ++i)
            values.lngTableIDs.push_back(dbs->clsTable(i)->lngTableID());
        for (int32_t i = 1; i <= dbs->lngTriggerCount(); ++i)
            values.lngTriggerIDs.push_back(dbs->clsTrigger(i)->lngTriggerID());
        for (int32_t i = 1; i <= dbs->lngTypeCount(); ++i)
            values.lngTypeIDs.push_back(dbs->clsType(i)->lngTypeID());
        for (int32_t i = 1; i <= dbs->lngUniqueConstraintCount(); ++i)
            values.lngUniqueConstraintIDs.push_back(dbs->clsUniqueConstraint(i)->lngUniqueConstraintID());
        for (int32_t i = 1; i <= dbs->lngViewCount(); ++i)
            values.lngViewIDs.push_back(dbs->clsView(i)->lngViewID());
        values.blnIncludeBeforeScripts = true;
        values.blnIncludeAfterScripts = true;
        values.blnGenerateFunctionPermissions = true;
        values.blnGenerateStoredProcedurePermissions = true;
        values.blnGenerateTablePermissions = true;
        values.blnGenerateViewPermissions = true;
        return values;
    }

    // A view with a custom name over the given tables (kind 11) and views
    // (kind 15), in that order.
    CView* AddView(const QString& name, const std::vector<CTable*>& tables, const std::vector<CView*>& views = {})
    {
        auto owned = std::make_unique<CView>();
        // The plain pointer is taken before the move, after which owned is empty. The document
        // owns the view from then on.
        CView* view = owned.get();
        view->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(owned));
        udtViewProperties record = view->udtViewProperties();
        record.blnUseCustomName = true;
        view->setUdtViewProperties(record);
        // The record is read again after custom naming was switched on, so the name is set on top
        // of what the view holds now and not on the earlier copy.
        record = view->udtViewProperties();
        record.strRootName = name;
        // With no prefix and suffix the view's name is exactly the given text, which lets tests
        // search for "CREATE VIEW Plain".
        record.udtCustomNamingItem.strPrefix.clear();
        record.udtCustomNamingItem.strSuffix.clear();
        view->setUdtViewProperties(record);
        for (CTable* table : tables)
            EXPECT_TRUE(view->AddFromObjectSilently(table->lngTableID(), 11, QString(), QString()));
        for (CView* source : views)
            EXPECT_TRUE(view->AddFromObjectSilently(source->lngViewID(), 15, QString(), QString()));
        return view;
    }

    // Makes the view read another view (kind 15) after its present sources.
    static void AddViewSource(CView* view, const CView* source)
    {
        EXPECT_TRUE(view->AddFromObjectSilently(source->lngViewID(), 15, QString(), QString()));
    }

    // A file that cannot be opened gives an empty string, the same as an empty file. Latin-1 turns
    // each byte into one character, so line ends and lengths stay as written.
    static QString ReadText(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromLatin1(file.readAll());
    }

    // Lists files with paths relative to root, entering sub-folders by calling itself. A file
    // Base.SQL in the sub-folder Views is returned as "Views/Base.SQL". Empty sub-folders do not
    // appear, and a missing root gives an empty list.
    static QStringList FilesUnder(const QString& root)
    {
        QStringList files;
        QDir dir(root);
        // Leaving out the dot entries is what ends the recursion, since "." would lead back into
        // the same folder. Sorting by name keeps the result stable.
        for (const QString& entry : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString path = dir.filePath(entry);
            if (QFileInfo(path).isDir()) {
                for (const QString& inner : FilesUnder(path))
                    files.append(entry + QLatin1Char('/') + inner);
            } else {
                files.append(entry);
            }
        }
        return files;
    }

    testsupport::FakeGenerateSQLDialogs dialog;
    testsupport::FakeClock clock;
    // Deletes its folder with the contents when the fixture is destroyed. GoogleTest builds a new
    // fixture for each test, so no output carries over.
    QTemporaryDir outputRoot;
    QString folder;
};
