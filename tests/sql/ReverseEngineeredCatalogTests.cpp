// A catalog in the shape SQL Server 2005 to 2022 keep it, read into a
// document, written to a script folder and saved twice: every object comes
// in under a unique name that its CREATE head agrees with, MAX sizes and
// fractional seconds are kept, and every object left out, renamed or
// re-owned is told.

#include "database/CatalogStandInFixture.h"
#include "sql/GeneratorTestFixture.h"

#include "CReverseEngineerDatabase.h"
#include "IDatabaseDialogs.h"
#include "IReverseEngineerReader.h"
#include "modApplicationSettings.h"
#include "modSQLUtilities.h"
#include "support/FakeDatabaseDialogs.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

using textconstants::CRLF;

namespace {

// Three schemas (dbo, sales and we]ird's, which the model cleans to
// weirds); Order Lines, whose name and column Unit Price hold blanks, with
// nvarchar(max); Products with varbinary(max), varchar(max) and
// datetime2(3); Orders of we]ird's. Keys from Order Lines to Products, to
// Orders and to the id 99, which the catalog does not give. Views and
// procedures under double-quoted names with blanks, brackets and an
// apostrophe, two of them cleaning to one name, one view in square
// brackets reading Order Lines.
const char* kModernCatalog =
    "INSERT INTO tw_schemas VALUES (5, 'sales'), (7, 'we]ird''s');"
    "INSERT INTO systypes (name, xtype, usertype, xusertype, type, length, prec, scale, allownulls) VALUES"
    " ('int', 56, 7, 56, 56, 4, 10, 0, 1), ('nvarchar', 231, 0, 231, 39, 8000, 4000, 0, 1),"
    " ('varchar', 167, 2, 167, 39, 8000, 8000, 0, 1), ('varbinary', 165, 4, 165, 37, 8000, 8000, 0, 1),"
    " ('money', 60, 11, 60, 60, 8, 19, 4, 1), ('datetime2', 42, 0, 42, 0, 8, 27, 7, 1);"
    "INSERT INTO sysobjects (id, name, uid, xtype, type, parent_obj) VALUES"
    " (30, 'Order Lines', 1, 'U ', 'U ', 0), (31, 'Products', 1, 'U ', 'U ', 0), (32, 'Orders', 7, 'U ', 'U ', 0),"
    " (40, 'PK_Products', 1, 'PK', 'K ', 31), (41, 'PK_Orders', 7, 'PK', 'K ', 32),"
    " (46, 'FK_Lines_Products', 1, 'F ', 'F ', 30), (47, 'FK_Lines_Lost', 1, 'F ', 'F ', 30),"
    " (48, 'FK_Lines_Orders', 1, 'F ', 'F ', 30),"
    " (50, 'Sales by Region', 1, 'V ', 'V ', 0), (51, 'Sales-by Region', 1, 'V ', 'V ', 0),"
    " (52, 'Top [10] Products', 1, 'V ', 'V ', 0), (53, 'Customer''s Orders', 1, 'V ', 'V ', 0),"
    " (54, 'Order Lines Extended', 1, 'V ', 'V ', 0),"
    " (60, 'Ten Most Expensive Products', 1, 'P ', 'P ', 0), (61, 'Sales by Year''s End', 1, 'P ', 'P ', 0),"
    " (62, 'Product [Prices]', 1, 'P ', 'P ', 0);"
    "INSERT INTO syscolumns (id, colid, colorder, name, xtype, xusertype, usertype, length, prec, scale,"
    " isnullable) VALUES"
    " (30, 1, 1, 'OrderID', 56, 56, 7, 4, 10, 0, 0), (30, 2, 2, 'ProductID', 56, 56, 7, 4, 10, 0, 0),"
    " (30, 3, 3, 'Unit Price', 60, 60, 11, 8, 19, 4, 0), (30, 4, 4, 'Note', 231, 231, 0, -1, -1, 0, 1),"
    " (31, 1, 1, 'ProductID', 56, 56, 7, 4, 10, 0, 0), (31, 2, 2, 'Name', 231, 231, 0, 80, 40, 0, 0),"
    " (31, 3, 3, 'Picture', 165, 165, 4, -1, -1, 0, 1), (31, 4, 4, 'Description', 167, 167, 2, -1, -1, 0, 1),"
    " (31, 5, 5, 'Added', 42, 42, 0, 7, 23, 3, 0),"
    " (32, 1, 1, 'OrderID', 56, 56, 7, 4, 10, 0, 0), (32, 2, 2, 'Placed', 42, 42, 0, 7, 23, 3, 0);"
    "INSERT INTO sysindexes (id, indid, name, groupid, OrigFillFactor) VALUES"
    " (31, 1, 'PK_Products', 1, 0), (32, 1, 'PK_Orders', 1, 0);"
    "INSERT INTO sysindexkeys VALUES (31, 1, 1, 1, 0), (32, 1, 1, 1, 0);"
    "INSERT INTO sysforeignkeys VALUES (46, 30, 31, 2, 1, 1), (47, 30, 99, 1, 1, 1), (48, 30, 32, 1, 1, 1);"
    "INSERT INTO sysreferences VALUES (46, 31, 1), (48, 32, 1);"
    "INSERT INTO syscomments (id, number, colid, text) VALUES"
    " (50, 0, 1, 'CREATE VIEW \"Sales by Region\" AS' || char(10) || 'SELECT ProductID FROM \"Order Lines\"'),"
    " (51, 0, 1, 'CREATE VIEW \"Sales-by Region\" AS SELECT 1 AS a'),"
    " (52, 0, 1, 'CREATE VIEW \"Top [10] Products\" AS SELECT TOP 10 Name FROM Products'),"
    " (53, 0, 1, 'CREATE VIEW dbo.\"Customer''s Orders\" AS SELECT OrderID FROM [we]]ird''s].Orders'),"
    " (54, 0, 1, 'CREATE VIEW [Order Lines Extended] AS SELECT OL.[Unit Price] FROM [Order Lines] AS OL'),"
    " (60, 0, 1, 'CREATE PROCEDURE \"Ten Most Expensive Products\" AS' || char(10) || 'SELECT TOP 10 Name FROM Products'),"
    " (61, 0, 1, 'CREATE PROCEDURE \"Sales by Year''s End\" AS SELECT 1'),"
    " (62, 0, 1, 'CREATE PROC \"Product [Prices]\" AS SELECT Name FROM Products')";

class ReverseEngineeredCatalogTest : public GeneratorTest, public databasetest::ReverseEngineeringStandIn {
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        CreateStandIn();
        ASSERT_TRUE(SetServerVersion(QStringLiteral("15.0.2000.5")));
        ASSERT_TRUE(RunOnCatalog(QString::fromLatin1(kModernCatalog)));
        StartReverseEngineering(*dbs);
        logins.result = 1;
        // The look a new document takes from the application.
        udtObjectAppearance comment;
        udtObjectAppearance foreignKey;
        udtObjectAppearance table;
        udtObjectAppearance view;
        BuildDefaultApplicationAppearanceStructures(comment, foreignKey, table, view);
        dbs->setUdtCommentAppearance(comment);
        dbs->setUdtSchemaForeignKeyAppearance(foreignKey);
        dbs->setUdtSchemaTableAppearance(table);
        dbs->setUdtSchemaViewAppearance(view);
    }
    void TearDown() override
    {
        StopReverseEngineering();
        RemoveStandIn();
        GeneratorTest::TearDown();
    }

    bool Run(const udtGenerateSQLFormValues& values)
    {
        dialog.values = values;
        bool dropAll = false;
        CGenerateDatabaseSchemaSQL generator;
        return generator.GenerateSQL(dbs.get(), false, dropAll);
    }

    QStringList Prompts()
    {
        QStringList prompts;
        for (const RecordedMessageBox& box : ui().messageBoxes)
            prompts.append(box.prompt);
        return prompts;
    }

    // The code objects as (kind, document name, CREATE text).
    struct CodeObject {
        int32_t kind;
        QString name;
        QString sql;
        QString file;
    };
    std::vector<CodeObject> CodeObjects() const
    {
        std::vector<CodeObject> objects;
        for (int32_t i = 1; i <= dbs->lngViewCount(); ++i)
            objects.push_back({CreateSQLView, dbs->clsView(i)->strViewName(), dbs->clsView(i)->GenerateSQL(true),
                               QStringLiteral("Views/")});
        for (int32_t i = 1; i <= dbs->lngStoredProcedureCount(); ++i)
            objects.push_back({CreateSQLProcedure, dbs->clsStoredProcedure(i)->strStoredProcedureName(),
                               dbs->clsStoredProcedure(i)->GenerateSQL(), QStringLiteral("Stored_Procedures/")});
        for (auto& object : objects)
            object.file += object.name + QStringLiteral(".SQL");
        return objects;
    }

};

QString TableSQL(const CTable* table)
{
    int32_t nameWidth = 0;
    int32_t dataTypeWidth = 0;
    return table->GenerateSQL(nameWidth, dataTypeWidth);
}

QString ErrorReport(const char* procedure, const QString& text)
{
    return QStringLiteral("CReverseEngineerDatabase::") + QString::fromLatin1(procedure) + QStringLiteral("().  Error.")
           + CRLF + text;
}

} // namespace

TEST_F(ReverseEngineeredCatalogTest, TheCatalogComesInWholeOrSaysWhatDidNot)
{
    ASSERT_TRUE(dbs->ReverseEngineer());
    const QStringList prompts = Prompts();

    // Tables and the sizes a 2005-2022 catalog keeps.
    ASSERT_EQ(dbs->lngTableCount(), 3);
    CTable* lines = dbs->GetTableFromName(QStringLiteral("OrderLines"), false, 0);
    CTable* products = dbs->GetTableFromName(QStringLiteral("Products"), false, 0);
    CTable* orders = dbs->GetTableFromName(QStringLiteral("Orders"), false, 0);
    ASSERT_TRUE(lines && products && orders);
    EXPECT_EQ(orders->udtTableProperties().strOwner, QStringLiteral("weirds"));
    const QString linesSQL = TableSQL(lines);
    const QString productsSQL = TableSQL(products);
    EXPECT_TRUE(linesSQL.contains(QStringLiteral("[UnitPrice]")) || linesSQL.contains(QStringLiteral("UnitPrice ")))
        << qPrintable(linesSQL);
    EXPECT_TRUE(linesSQL.contains(QStringLiteral("nVarChar(MAX)"))) << qPrintable(linesSQL);
    for (const char* size : {"VarBinary(MAX)", "VarChar(MAX)", "datetime2(3)"})
        EXPECT_TRUE(productsSQL.contains(QString::fromLatin1(size))) << size << qPrintable(productsSQL);
    EXPECT_TRUE(TableSQL(orders).contains(QStringLiteral("datetime2(3)")));

    // The two keys whose tables came in; the third is told.
    EXPECT_EQ(dbs->lngForeignKeyCount(), 2);
    EXPECT_TRUE(prompts.contains(ErrorReport(
        "ReverseEngineerTableDatabaseForeignKey",
        QStringLiteral("Foreign Key FK_Lines_Lost was not reverse engineered: the table it references (id 99) is not "
                       "in the catalog."))));

    // Every view and procedure, each under a name of its own that its CREATE
    // head gives back.
    const std::vector<CodeObject> objects = CodeObjects();
    ASSERT_EQ(objects.size(), 8u);
    QSet<QString> names;
    for (const CodeObject& object : objects) {
        SCOPED_TRACE(object.name.toStdString());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$")).match(object.name).hasMatch());
        EXPECT_FALSE(names.contains(object.name.toUpper()));
        names.insert(object.name.toUpper());
        QString owner;
        EXPECT_EQ(ExtractNameFromCreateSQL(object.sql, object.kind, owner), object.name) << qPrintable(object.sql);
    }

    // Renames and re-owned tables are told with the texts that still hold
    // the old spelling.
    const QString still = QStringLiteral("The hand-written SQL of these objects still names ");
    const auto told = [&](const QString& opening) {
        for (const QString& prompt : prompts)
            if (prompt.startsWith(opening))
                return prompt;
        return QString();
    };
    const QString linesRename =
        told(ErrorReport("ReverseEngineerDatabaseTable",
                         QStringLiteral("Table [dbo].[Order Lines] has been renamed [dbo].[OrderLines].")));
    EXPECT_TRUE(linesRename.contains(still + QStringLiteral("Order Lines and was not changed:"))) << qPrintable(linesRename);
    // Read in square brackets by one view and in double quotes by another.
    EXPECT_TRUE(linesRename.contains(CRLF + QStringLiteral("View OrderLinesExtended"))) << qPrintable(linesRename);
    EXPECT_TRUE(linesRename.contains(CRLF + QStringLiteral("View SalesbyRegion"))) << qPrintable(linesRename);
    const QString ordersRename =
        told(ErrorReport("ReverseEngineerDatabaseTable",
                         QStringLiteral("Table [we]]ird's].[Orders] has been renamed [weirds].[Orders].")));
    EXPECT_TRUE(ordersRename.contains(still + QStringLiteral("we]ird's and was not changed:"))) << qPrintable(ordersRename);
    EXPECT_FALSE(told(ErrorReport("ReverseEngineerDatabaseTable",
                                  QStringLiteral("Column [dbo].[Order Lines].[Unit Price] has been renamed "
                                                 "[dbo].[OrderLines].[UnitPrice]."))).isEmpty());
    for (const char* view : {"Sales by Region", "Sales-by Region", "Top [10] Products", "Customer's Orders",
                             "Order Lines Extended"})
        EXPECT_FALSE(told(ErrorReport("ReverseEngineerDatabaseView", QStringLiteral("View ") + QString::fromUtf8(view)
                                                                           + QStringLiteral(" has been renamed ")))
                         .isEmpty())
            << view;
    for (const char* procedure : {"Ten Most Expensive Products", "Sales by Year's End", "Product [Prices]"})
        EXPECT_FALSE(told(ErrorReport("ReverseEngineerDatabaseStoredProcedure",
                                      QStringLiteral("Stored Procedure ") + QString::fromUtf8(procedure)
                                          + QStringLiteral(" has been renamed ")))
                         .isEmpty())
            << procedure;
    // Every message is in the log too.
    const QString log = LogText();
    for (const QString& prompt : prompts)
        EXPECT_TRUE(log.contains(prompt)) << qPrintable(prompt);
}

TEST_F(ReverseEngineeredCatalogTest, GenerationWritesOneFilePerObjectAndTheFileReopensUnchanged)
{
    ASSERT_TRUE(dbs->ReverseEngineer());
    ui().messageBoxes.clear();

    // One file for each view and procedure, whose CREATE head names it as
    // the document does; both loaders run each once.
    ASSERT_TRUE(Run(AllObjects(GenerateToFile))) << qPrintable(Prompts().join(QStringLiteral("\n\n")));
    QStringList expected;
    for (const CodeObject& object : CodeObjects()) {
        expected.append(object.file);
        const QString text = ReadText(folder + object.file);
        EXPECT_TRUE(text.contains(object.sql)) << qPrintable(object.file);
        QString owner;
        EXPECT_EQ(ExtractNameFromCreateSQL(text, object.kind, owner), object.name) << qPrintable(object.file);
    }
    QStringList written;
    for (const QString& file : FilesUnder(folder))
        if (file.startsWith(QStringLiteral("Views/")) || file.startsWith(QStringLiteral("Stored_Procedures/")))
            written.append(file);
    expected.sort();
    written.sort();
    EXPECT_EQ(written, expected);
    const QString batch = ReadText(folder + QStringLiteral("Shop.bat"));
    const QString shell = ReadText(folder + QStringLiteral("Shop.sh"));
    for (const QString& file : expected) {
        QString windows = file;
        windows.replace(QLatin1Char('/'), QLatin1Char('\\'));
        EXPECT_EQ(batch.count(QStringLiteral("/i \".\\") + windows + QLatin1Char('"')), 1) << qPrintable(file);
        EXPECT_EQ(shell.count(QStringLiteral("-i './") + file + QLatin1Char('\'')), 1) << qPrintable(file);
    }

    // Save, open, save: the same bytes, and no box on the way.
    ui().messageBoxes.clear();
    const QString first = testsupport::HomeFolder() + QStringLiteral("/modern-first.xtwr");
    const QString second = testsupport::HomeFolder() + QStringLiteral("/modern-second.xtwr");
    dbs->setStrPathAndFileName(first);
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile(true));
    CDatabaseSchema reopened;
    ASSERT_TRUE(reopened.LoadDatabaseSchemaFromFile(first));
    // The test's folder keeps no convention file, so the question whether
    // to save the document's one may come; nothing else.
    for (const RecordedMessageBox& box : ui().messageBoxes)
        if (box.title != QStringLiteral("Save Naming Convention?"))
            ADD_FAILURE() << qPrintable(box.title + QStringLiteral(": ") + box.prompt);
    EXPECT_EQ(reopened.lngViewCount(), dbs->lngViewCount());
    for (int32_t i = 1; i <= dbs->lngViewCount(); ++i)
        EXPECT_EQ(reopened.clsView(i)->strViewName(), dbs->clsView(i)->strViewName());
    reopened.setStrPathAndFileName(second);
    ASSERT_TRUE(reopened.SaveDatabaseSchemaToFile(true));
    EXPECT_EQ(testsupport::ReadFile(first).toStdString(), testsupport::ReadFile(second).toStdString());
    QFile::remove(first);
    QFile::remove(second);
}
