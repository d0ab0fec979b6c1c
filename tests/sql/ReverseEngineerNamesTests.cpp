// The names reverse engineering gives what it brings in from a SQL Server
// 2022 catalog on the stand-in: quoted names in CREATE heads read whole,
// names that clean alike numbered across every kind, heads that agree with
// the names, and a document that reopens and generates one file per object.
#include "database/CatalogStandInFixture.h"
#include "document/DocumentTestFixture.h"

#include "CFunction.h"
#include "CGenerateDatabaseSchemaSQL.h"
#include "CReverseEngineerDatabase.h"
#include "CStoredProcedure.h"
#include "CTrigger.h"
#include "CView.h"
#include "IDatabaseDialogs.h"
#include "IReverseEngineerReader.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "support/FakeDatabaseDialogs.h"
#include "support/FakeGenerateSQLDialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <map>

namespace {

// A table Orders with two triggers whose names clean alike; views whose
// heads name them in double quotes (blanks, brackets, an apostrophe,
// doubled quotes), two of them cleaning to one name and one to the table's;
// procedures and a function likewise, the function's name cleaning to a
// view's.
const char* kQuotedNamesCatalog =
    "INSERT INTO SYSTYPES (name, xtype, usertype, xusertype, type, length, prec, scale, allownulls, domain) VALUES"
    " ('int', 56, 7, 56, 56, 4, 10, 0, 1, 0);"
    "INSERT INTO SYSOBJECTS (id, name, uid, xtype, type, parent_obj, status) VALUES"
    " (30, 'Orders', 1, 'U ', 'U ', 0, 0),"
    " (43, 'TR Orders Check', 1, 'TR', 'TR', 30, 24),"
    " (44, 'TR Orders-Check', 1, 'TR', 'TR', 30, 24),"
    " (50, 'Sales by Region', 1, 'V ', 'V ', 0, 0),"
    " (51, 'SalesByRegion', 1, 'V ', 'V ', 0, 0),"
    " (52, 'Orders View', 1, 'V ', 'V ', 0, 0),"
    " (53, 'Customer''s \"Best\"', 1, 'V ', 'V ', 0, 0),"
    " (60, 'Top Ten Products', 1, 'P ', 'P ', 0, 0),"
    " (61, 'Top [Ten] Products', 1, 'P ', 'P ', 0, 0),"
    " (62, 'Sales-by-Region', 1, 'FN', 'FN', 0, 0);"
    "INSERT INTO SYSCOLUMNS (id, colid, colorder, name, xtype, xusertype, usertype, status, length, prec, scale,"
    " isnullable) VALUES (30, 1, 1, 'OrderID', 56, 56, 7, 0, 4, 10, 0, 0);"
    "INSERT INTO SYSCOMMENTS (id, number, colid, text) VALUES"
    " (43, 0, 1, 'CREATE TRIGGER \"TR Orders Check\" ON dbo.\"Orders\" FOR INSERT, UPDATE AS SELECT 1'),"
    " (44, 0, 1, 'CREATE TRIGGER [TR Orders-Check] ON [dbo].[Orders] FOR INSERT, UPDATE AS SELECT 2'),"
    " (50, 0, 1, 'CREATE VIEW \"Sales by Region\"' || char(10) || 'AS' || char(10) ||"
    " 'SELECT ol.\"Unit Price\", \"Order Lines\".ProductID FROM \"Order Lines\" ol'),"
    " (51, 0, 1, 'CREATE VIEW [dbo].[SalesByRegion] AS SELECT 2 AS a'),"
    " (52, 0, 1, 'CREATE VIEW dbo.\"Orders\" AS SELECT 3 AS a'),"
    " (53, 0, 1, 'CREATE VIEW \"dbo\".\"Customer''s \"\"Best\"\"\" AS SELECT 4 AS a'),"
    " (60, 0, 1, 'CREATE PROCEDURE \"Top Ten Products\" AS SELECT 1'),"
    " (61, 0, 1, 'CREATE PROC dbo.\"Top [Ten] Products\" AS SELECT 2'),"
    " (62, 0, 1, 'CREATE FUNCTION \"Sales-by-Region\"() RETURNS int AS BEGIN RETURN 1 END')";

// Each test starts with the quoted-name catalog loaded and nothing read from it yet: SetUp stops
// short of the import, so every test calls ReverseEngineer itself and can clear or inspect message
// boxes around it.
class ReverseEngineerNamesTest : public DocumentTest, public databasetest::ReverseEngineeringStandIn {
protected:
    // The document base goes first because dbs is used further down, and the catalog must be
    // filled before a test imports it. A failed ASSERT here makes GoogleTest skip the test body
    // but still run TearDown, so TearDown can run when StartReverseEngineering was never reached.
    void SetUp() override
    {
        DocumentTest::SetUp();
        CreateStandIn();
        ASSERT_TRUE(SetServerVersion(QStringLiteral("16.0.1000.6")));
        ASSERT_TRUE(RunOnCatalog(QString::fromLatin1(kQuotedNamesCatalog)));
        StartReverseEngineering(*dbs);
        logins.result = 1;
        dbs->setBlnSchemaDisplayApplicationWarnings(true);
    }
    // Undoes SetUp in reverse order, the document base last.
    void TearDown() override
    {
        StopReverseEngineering();
        RemoveStandIn();
        DocumentTest::TearDown();
    }

    // Every view, stored procedure, function and trigger by kind and name,
    // with the name its text's head gives (triggers: their name).
    static std::map<QString, QString> CodeObjectNames(const CDatabaseSchema& document)
    {
        // The kind prefix keeps objects of different kinds apart even under equal names. Two of
        // one kind with the same name would share a key and leave the map an entry short, which
        // the comparison with the expected map shows. Keys are sorted, so the order objects came
        // in plays no part.
        std::map<QString, QString> names;
        // ExtractNameFromCreateSQL needs this argument; nothing here reads what it holds
        // afterwards.
        QString owner;
        // The document's accessors count from 1, so the loops run up to and including the count.
        for (int32_t i = 1; i <= document.lngViewCount(); ++i) {
            const CView* view = document.clsView(i);
            names[QStringLiteral("V ") + view->strViewName()] =
                ExtractNameFromCreateSQL(view->udtViewProperties().strViewSQL, CreateSQLView, owner);
        }
        for (int32_t i = 1; i <= document.lngStoredProcedureCount(); ++i) {
            const CStoredProcedure* procedure = document.clsStoredProcedure(i);
            names[QStringLiteral("P ") + procedure->strStoredProcedureName()] =
                ExtractNameFromCreateSQL(procedure->GenerateSQL(), CreateSQLProcedure, owner);
        }
        for (int32_t i = 1; i <= document.lngFunctionCount(); ++i) {
            const CFunction* function = document.clsFunction(i);
            names[QStringLiteral("FN ") + function->strFunctionName()] =
                ExtractNameFromCreateSQL(function->GenerateSQL(), CreateSQLFunction, owner);
        }
        // A trigger's stored text has no CREATE head to read a name from (the first test finds
        // just SELECT 1 there), so both sides get the trigger's own name.
        for (int32_t i = 1; i <= document.lngTriggerCount(); ++i)
            names[QStringLiteral("TR ") + document.clsTrigger(i)->strTriggerName()] =
                document.clsTrigger(i)->strTriggerName();
        return names;
    }

};

} // namespace

TEST_F(ReverseEngineerNamesTest, EveryObjectComesInUnderANameOfItsOwnThatItsHeadAgreesWith)
{
    ASSERT_TRUE(dbs->ReverseEngineer());
    // Cleaning drops blanks, hyphens, brackets, apostrophes and quotes, and names differing only
    // in case count as equal. Sales by Region becomes SalesbyRegion, so SalesByRegion gets _1; the
    // function Sales-by-Region then finds both the plain name and _1 taken and gets _2. The view
    // listed as Orders View has a head saying Orders, and the head's name is the one used: it
    // collides with the table and becomes Orders_1.
    const std::map<QString, QString> expected{
        {QStringLiteral("V SalesbyRegion"), QStringLiteral("SalesbyRegion")},
        {QStringLiteral("V SalesByRegion_1"), QStringLiteral("SalesByRegion_1")},
        {QStringLiteral("V Orders_1"), QStringLiteral("Orders_1")},
        {QStringLiteral("V CustomersBest"), QStringLiteral("CustomersBest")},
        {QStringLiteral("P TopTenProducts"), QStringLiteral("TopTenProducts")},
        {QStringLiteral("P TopTenProducts_1"), QStringLiteral("TopTenProducts_1")},
        {QStringLiteral("FN SalesbyRegion_2"), QStringLiteral("SalesbyRegion_2")},
        {QStringLiteral("TR TROrdersCheck"), QStringLiteral("TROrdersCheck")},
        {QStringLiteral("TR TROrdersCheck_1"), QStringLiteral("TROrdersCheck_1")},
    };
    // Comparing whole maps also catches an object that is missing or one too many.
    EXPECT_EQ(CodeObjectNames(*dbs), expected);
    // The rest of each text is as the catalog gave it.
    const CView* sales = dbs->GetViewFromName(QStringLiteral("SalesbyRegion"), true, 0);
    ASSERT_NE(sales, nullptr);
    // Only the name in the head is replaced, here by a bracketed one. The catalog's char(10) line
    // ends come in as CR LF, while the quoted column and table names further on stay as written.
    EXPECT_EQ(sales->udtViewProperties().strViewSQL,
              QStringLiteral("CREATE VIEW [SalesbyRegion]\r\nAS\r\n"
                             "SELECT ol.\"Unit Price\", \"Order Lines\".ProductID FROM \"Order Lines\" ol"));
    QStringList columns;
    // The blanks inside the quotes must not split a name. The qualifier goes whether plain (ol) or
    // quoted ("Order Lines"), but a quoted column keeps its quotes.
    ASSERT_TRUE(CView::ParseColumnsNamesFromViewSQL(sales->udtViewProperties().strViewSQL, columns, false));
    EXPECT_EQ(columns, (QStringList{QStringLiteral("\"Unit Price\""), QStringLiteral("ProductID")}));
    QStringList procedures;
    for (int32_t i = 1; i <= dbs->lngStoredProcedureCount(); ++i)
        procedures.append(dbs->clsStoredProcedure(i)->GenerateSQL());
    // Sorting frees the check from the document's order; CREATE PROC comes first because a blank
    // sorts before the E of PROCEDURE. The bodies tell the two apart: SELECT 2, from Top [Ten]
    // Products, has the plain name, and SELECT 1, from Top Ten Products, has _1, so the numbering
    // does not follow the catalog ids.
    procedures.sort();
    EXPECT_EQ(procedures, (QStringList{QStringLiteral("CREATE PROC dbo.TopTenProducts AS SELECT 2"),
                                       QStringLiteral("CREATE PROCEDURE TopTenProducts_1 AS SELECT 1")}));
    EXPECT_EQ(dbs->clsFunction(1)->GenerateSQL(),
              QStringLiteral("CREATE FUNCTION SalesbyRegion_2() RETURNS int AS BEGIN RETURN 1 END"));
    // What precedes the body, from CREATE TRIGGER through AS, is not part of the stored text. The
    // body also shows which trigger is which: the first is TR Orders Check, which kept the
    // unnumbered name.
    EXPECT_EQ(dbs->clsTrigger(1)->udtTriggerProperties().strTriggerSQL, QStringLiteral("SELECT 1"));
    EXPECT_EQ(dbs->clsTrigger(2)->udtTriggerProperties().strTriggerSQL, QStringLiteral("SELECT 2"));
    // The name index holds every name: none is free for another object.
    for (const auto& [kindAndName, headName] : expected)
        EXPECT_TRUE(dbs->IsDuplicateObjectName(headName, 0)) << qPrintable(kindAndName);
}

TEST_F(ReverseEngineerNamesTest, TheDocumentReopensWithTheSameNamesAndBytesAndNoBox)
{
    ASSERT_TRUE(dbs->ReverseEngineer());
    const std::map<QString, QString> names = CodeObjectNames(*dbs);
    const QString first = testsupport::HomeFolder() + QStringLiteral("/quoted-first.xtwr");
    const QString second = testsupport::HomeFolder() + QStringLiteral("/quoted-second.xtwr");
    dbs->setStrPathAndFileName(first);
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile(true));
    // Boxes from the import and the save are dropped, so the loop below judges those of the load
    // alone.
    ui().messageBoxes.clear();
    // Marks where the log stands before loading; cutting that length off the later text leaves
    // what the load wrote.
    const QString logBefore = LogText();
    CDatabaseSchema reopened;
    // The new document gets the same warning setting SetUp gives dbs, and gets it before the load.
    reopened.setBlnSchemaDisplayApplicationWarnings(true);
    ASSERT_TRUE(reopened.LoadDatabaseSchemaFromFile(first));
    // No name is repaired on the way in. (The convention's file is not kept
    // in the test's folder, and this document was made without the
    // application's appearance settings: those two questions may come.)
    const QString loadLog = LogText().mid(logBefore.size());
    for (const RecordedMessageBox& box : ui().messageBoxes) {
        if (box.title != QStringLiteral("Save Naming Convention?") && box.title != QStringLiteral("Review Errors?"))
            ADD_FAILURE() << qPrintable(box.title + QStringLiteral(": ") + box.prompt);
    }
    // The search is case-sensitive, so these fragments have to match the log's own spelling.
    for (const char* repair : {"has been changed to", "renamed", "Duplicate"})
        EXPECT_FALSE(loadLog.contains(QString::fromLatin1(repair))) << loadLog.toStdString();
    EXPECT_EQ(CodeObjectNames(reopened), names);
    // Without a path of its own the second save would not leave the first file as it was, and the
    // comparison needs both.
    reopened.setStrPathAndFileName(second);
    ASSERT_TRUE(reopened.SaveDatabaseSchemaToFile(true));
    // The rest must be the same bytes.
    EXPECT_EQ(testsupport::DocumentTextWithoutSaveTimeOrLook(first).toStdString(),
              testsupport::DocumentTextWithoutSaveTimeOrLook(second).toStdString());
    QFile::remove(first);
    QFile::remove(second);
}

TEST_F(ReverseEngineerNamesTest, GenerationWritesOneFileForEveryObject)
{
    ASSERT_TRUE(dbs->ReverseEngineer());
    ui().messageBoxes.clear();
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    testsupport::FakeGenerateSQLDialogs dialog;
    // The installed pointer refers to a local object, so it has to be taken out again before this
    // test returns.
    InstallGenerateSQLDialogs(&dialog);
    // A reference into the installed dialog, so what is filled in below reaches the generator,
    // provided it is set before GenerateSQL runs.
    udtGenerateSQLFormValues& values = dialog.values;
    values.enuGenerateTo = GenerateToFile;
    values.strGenerateToFilePath = output.path() + QLatin1Char('/');
    values.strGenerateToFileFilename = QStringLiteral("Shop");
    // Objects are chosen by their ids, not by their positions. No table is listed, as this test
    // looks at code objects only.
    for (int32_t i = 1; i <= dbs->lngViewCount(); ++i)
        values.lngViewIDs.push_back(dbs->clsView(i)->lngViewID());
    for (int32_t i = 1; i <= dbs->lngStoredProcedureCount(); ++i)
        values.lngStoredProcedureIDs.push_back(dbs->clsStoredProcedure(i)->lngStoredProcedureID());
    for (int32_t i = 1; i <= dbs->lngFunctionCount(); ++i)
        values.lngFunctionIDs.push_back(dbs->clsFunction(i)->lngFunctionID());
    for (int32_t i = 1; i <= dbs->lngTriggerCount(); ++i)
        values.lngTriggerIDs.push_back(dbs->clsTrigger(i)->lngTriggerID());
    bool dropAll = false;
    CGenerateDatabaseSchemaSQL generator;
    const bool generated = generator.GenerateSQL(dbs.get(), false, dropAll);
    // Taken out before the ASSERT below, which returns at once on failure and would leave the
    // pointer aimed at a destroyed dialog.
    InstallGenerateSQLDialogs(nullptr);
    ASSERT_TRUE(generated);
    QStringList files;
    // The folder order here fixes the order of the expected list. A folder that was not written
    // gives an empty listing and shows up as missing files.
    for (const char* folder : {"Views", "Stored_Procedures", "Functions", "Triggers"})
        for (const QString& file : QDir(output.filePath(QString::fromLatin1(folder))).entryList(QDir::Files, QDir::Name))
            files.append(QString::fromLatin1(folder) + QLatin1Char('/') + file);
    // QDir::Name sorts case-sensitively, so SalesByRegion_1 precedes SalesbyRegion: B comes before
    // b. The number also keeps these two files apart where the file system ignores case.
    EXPECT_EQ(files, (QStringList{QStringLiteral("Views/CustomersBest.SQL"), QStringLiteral("Views/Orders_1.SQL"),
                                  QStringLiteral("Views/SalesByRegion_1.SQL"), QStringLiteral("Views/SalesbyRegion.SQL"),
                                  QStringLiteral("Stored_Procedures/TopTenProducts.SQL"),
                                  QStringLiteral("Stored_Procedures/TopTenProducts_1.SQL"),
                                  QStringLiteral("Functions/SalesbyRegion_2.SQL"),
                                  QStringLiteral("Triggers/TROrdersCheck.SQL"),
                                  QStringLiteral("Triggers/TROrdersCheck_1.SQL")}));
    // Each view's file creates the view under the document's name.
    const QString view = QString::fromUtf8(testsupport::ReadFile(output.filePath(QStringLiteral("Views/SalesByRegion_1.SQL"))));
    // The catalog's head was [dbo].[SalesByRegion]; the owner and brackets stay, and the name
    // alone gains _1.
    EXPECT_TRUE(view.contains(QStringLiteral("CREATE VIEW [dbo].[SalesByRegion_1] AS SELECT 2 AS a"))) << view.toStdString();
}
