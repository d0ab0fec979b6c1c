// Reverse engineering of a SQL Server catalog on the stand-in (2000, or
// 2005-2022 where a test sets the version), through the document's own
// command with the login answered.
#include "database/CatalogStandInFixture.h"
#include "document/DocumentTestFixture.h"

#include "CReverseEngineerDatabase.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CType.h"
#include "IDatabaseDialogs.h"
#include "IReverseEngineerReader.h"
#include "modUtilities.h"
#include "support/FakeDatabaseDialogs.h"


using textconstants::CRLF;

namespace {

// Two owners; "Order Details" with an identity of increment -1, a dropped
// column (colid 2), nvarchar(50), a user type bound to a rule, a computed
// column kept over two SYSCOMMENTS rows, float(53), decimal(10,2) with a
// default, a primary key on (Name, OrderID); a check constraint; an AFTER
// trigger with bare line feeds; a view with an INSTEAD OF trigger; a
// procedure; a function and a shipped one.
const char* kReverseCatalog =
    "INSERT INTO SYSUSERS VALUES (5, 'sales');"
    "INSERT INTO SYSTYPES (name, xtype, usertype, xusertype, type, length, prec, scale, allownulls, domain) VALUES"
    " ('int', 56, 7, 56, 56, 4, 10, 0, 1, 0), ('nvarchar', 231, 0, 231, 39, 8000, 4000, 0, 1, 0),"
    " ('money', 60, 11, 60, 60, 8, 19, 4, 1, 0), ('float', 62, 8, 62, 62, 8, 53, 0, 1, 0),"
    " ('decimal', 106, 24, 106, 106, 17, 38, 38, 1, 0), ('Amount', 60, 257, 257, 60, 8, 19, 4, 0, 20);"
    "INSERT INTO SYSOBJECTS (id, name, uid, xtype, type, parent_obj, status, tw_seed, tw_incr) VALUES"
    " (20, 'R_Positive', 1, 'R ', 'R ', 0, 0, NULL, NULL),"
    " (30, 'Order Details', 1, 'U ', 'U ', 0, 0, 1, -1),"
    " (31, 'Orders', 5, 'U ', 'U ', 0, 0, NULL, NULL),"
    " (40, 'DF_Qty', 1, 'D ', 'D ', 30, 0, NULL, NULL),"
    " (41, 'PK_OD', 1, 'PK', 'K ', 30, 0, NULL, NULL),"
    " (42, 'CK_OD', 1, 'C ', 'C ', 30, 0, NULL, NULL),"
    " (43, 'TR_OD', 1, 'TR', 'TR', 30, 24, NULL, NULL),"
    " (50, 'V_Orders', 1, 'V ', 'V ', 0, 0, NULL, NULL),"
    " (51, 'TR_V', 1, 'TR', 'TR', 50, 12, NULL, NULL),"
    " (60, 'P_Get', 1, 'P ', 'P ', 0, 0, NULL, NULL),"
    " (61, 'FN_X', 1, 'FN', 'FN', 0, 0, NULL, NULL),"
    " (62, 'FN_Shipped', 1, 'FN', 'FN', 0, 2147483648, NULL, NULL),"
    " (44, 'PK_Orders', 5, 'PK', 'K ', 31, 0, NULL, NULL),"
    " (45, 'UQ_Name', 1, 'UQ', 'UQ', 30, 0, NULL, NULL),"
    " (46, 'FK_OD_Orders', 1, 'F ', 'F ', 30, 2, NULL, NULL),"
    " (47, 'FK_Bad', 1, 'F ', 'F ', 30, 0, NULL, NULL);"
    "INSERT INTO SYSCOLUMNS (id, colid, colorder, name, xtype, xusertype, usertype, status, length, prec, scale,"
    " isnullable) VALUES"
    " (30, 1, 1, 'OrderID', 56, 56, 7, 128, 4, 10, 0, 0),"
    " (30, 3, 2, 'Name', 231, 231, 0, 0, 100, 50, 0, 0),"
    " (30, 4, 3, 'Price', 60, 257, 257, 0, 8, 19, 4, 1),"
    " (30, 5, 4, 'Total', 60, 60, 11, 0, 8, 19, 4, 1),"
    " (30, 6, 5, 'Weight', 62, 62, 8, 0, 8, 53, 0, 1),"
    " (30, 7, 6, 'Qty', 106, 106, 24, 0, 9, 10, 2, 0),"
    " (31, 1, 1, 'a', 56, 56, 7, 0, 4, 10, 0, 0),"
    " (31, 2, 2, 'b', 106, 106, 24, 0, 9, 10, 2, 0);"
    "INSERT INTO SYSINDEXES (id, indid, name, groupid, OrigFillFactor) VALUES"
    " (30, 1, 'PK_OD', 1, 80), (30, 2, 'UQ_Name', 1, 0), (30, 3, 'CK_OD', 1, 0),"
    " (31, 1, 'PK_Orders', 1, 0), (31, 2, 'IX_U', 1, 0);"
    "INSERT INTO SYSINDEXKEYS VALUES (30, 1, 3, 1, 0), (30, 1, 1, 2, 0), (30, 2, 3, 1, 0), (30, 3, 7, 1, 1),"
    " (31, 1, 1, 1, 0), (31, 1, 2, 2, 0), (31, 2, 2, 1, 0);"
    "INSERT INTO SYSFOREIGNKEYS VALUES (46, 30, 31, 7, 2, 2), (46, 30, 31, 1, 1, 1), (47, 30, 31, 7, 2, 1);"
    "INSERT INTO SYSREFERENCES VALUES (46, 31, 1), (47, 31, 2);"
    "INSERT INTO SYSCONSTRAINTS VALUES (40, 30, 7, 5);"
    "INSERT INTO SYSCOMMENTS (id, number, colid, text) VALUES"
    " (20, 0, 1, 'CREATE RULE R_Positive AS @value > 0'),"
    " (30, 5, 1, '([Price] '), (30, 5, 2, '* 2)'),"
    " (40, 0, 1, '(0)'),"
    " (42, 0, 1, '([Qty] > 0)'),"
    " (43, 0, 1, 'CREATE TRIGGER TR_OD ON [Order Details] FOR INSERT, UPDATE' || char(10) || 'AS' || char(10) || 'SELECT 1'),"
    " (50, 0, 1, 'CREATE VIEW V_Orders AS' || char(10) || 'SELECT 1 AS a'),"
    " (51, 0, 1, 'CREATE TRIGGER TR_V ON V_Orders INSTEAD OF INSERT AS SELECT 2'),"
    " (60, 0, 1, 'CREATE PROCEDURE P_Get AS' || char(10) || 'SELECT 1'),"
    " (61, 0, 1, 'CREATE FUNCTION FN_X() RETURNS int AS BEGIN RETURN 1 END'),"
    " (62, 0, 1, 'CREATE FUNCTION FN_Shipped() RETURNS int AS BEGIN RETURN 1 END')";

// Base of the tests below. The document, the login answers and the recorded message boxes come
// from one parent or the other, and SetUp fills the catalog with kReverseCatalog. A test then adds
// or changes rows, sets the server version if it needs one, sets logins.result and calls
// ReverseEngineer(), so the ids 20 to 62 and the uid 5 of the seed are shared ground: changing a
// seed row shifts counts and message lists in many tests.
class ReverseEngineerTest : public DocumentTest, public databasetest::ReverseEngineeringStandIn {
protected:
    // The document must exist before StartReverseEngineering is handed *dbs, and the catalog must
    // be created before the seed can be run on it. If the seed fails, ASSERT_TRUE leaves SetUp at
    // once and GoogleTest skips the test body but still calls TearDown, which therefore has to
    // cope with a run where StartReverseEngineering was not reached.
    void SetUp() override
    {
        DocumentTest::SetUp();
        CreateStandIn();
        ASSERT_TRUE(RunOnCatalog(QString::fromLatin1(kReverseCatalog)));
        StartReverseEngineering(*dbs);
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the reverse engineering is stopped while the document and
        // the catalog still exist, and the document fixture goes last.
        StopReverseEngineering();
        RemoveStandIn();
        DocumentTest::TearDown();
    }
    // Finds a column by the name it has in the document, not in the catalog, so a column renamed
    // on arrival must be asked for by its cleaned name. The comparison is case-sensitive. Returns
    // null when no column matches, and the table keeps ownership of what is returned.
    CColumn* Column(CTable* table, const QString& name)
    {
        // The document's collections count from 1, so the loop includes lngColumnCount() itself;
        // starting at 0 or stopping one short would miss the last column.
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i)
            if (table->clsColumn(i)->strColumnName() == name)
                return table->clsColumn(i);
        return nullptr;
    }
};

} // namespace

// One full run over the unmodified seed, checked kind by kind. The expectations follow ids through
// the catalog tables, so a failing line is best read beside the seed row it traces back to.
TEST_F(ReverseEngineerTest, TheCatalogArrivesKindByKindUnderTheDocumentsNames)
{
    // 1 is the answer of a login that was accepted; the test of the cancelled login uses 2. It has
    // to be set before ReverseEngineer(), which asks for the login itself.
    logins.result = 1;
    ASSERT_TRUE(dbs->ReverseEngineer());
    // The whole vector is compared, so this checks two things: the login was asked for exactly
    // once, and it let the user edit the target.
    EXPECT_EQ(logins.allowTargetEdits, std::vector<bool>{true});
    ASSERT_EQ(dbs->lngRuleCount(), 1);
    ASSERT_EQ(dbs->lngTypeCount(), 1);
    // In the seed, Amount points to its rule through domain 20, the catalog id of R_Positive. In
    // the document the link must be to the id the document gave the rule, so the two document ids
    // are compared and the number 20 does not appear.
    EXPECT_EQ(dbs->clsType(1)->udtTypeProperties().lngRuleID, dbs->clsRule(1)->lngRuleID());
    ASSERT_EQ(dbs->lngTableCount(), 2);
    // The space in "Order Details" is dropped on arrival, so the table is looked up under its
    // cleaned name. Foreign keys, triggers and indexes of the catalog table must end up on this
    // renamed one.
    CTable* details = dbs->GetTableFromName(QStringLiteral("OrderDetails"), false, 0);
    ASSERT_NE(details, nullptr);
    CTable* orders = dbs->GetTableFromName(QStringLiteral("Orders"), false, 0);
    ASSERT_NE(orders, nullptr);
    // Orders has uid 5, which SYSUSERS names sales. Order Details has uid 1, so an owner taken
    // from the wrong row would show here.
    EXPECT_EQ(orders->udtTableProperties().strOwner, QStringLiteral("sales"));
    // The seed has colids 1, 3, 4, 5, 6 and 7 for this table. The gap at colid 2 must neither
    // produce an empty column nor end the reading early.
    ASSERT_EQ(details->lngColumnCount(), 6);

    CColumn* id = Column(details, QStringLiteral("OrderID"));
    ASSERT_NE(id, nullptr);
    EXPECT_TRUE(id->udtColumnProperties().blnIdentity);
    EXPECT_EQ(id->udtColumnProperties().lngSeed, 1);
    // The seed and increment stand on the table's row in SYSOBJECTS (1 and -1), not on the
    // column's. A negative increment is used so that a reader which drops the sign is noticed.
    EXPECT_EQ(id->udtColumnProperties().lngIncrement, -1);
    // PK_OD has the key rows colid 3 at position 1 and colid 1 at position 2, that is Name and
    // then OrderID. Both columns must be flagged, while Price, checked below, must not be.
    EXPECT_TRUE(id->blnPrimaryKey());
    CColumn* name = Column(details, QStringLiteral("Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->blnPrimaryKey());
    // The catalog row says length 100 and precision 50. An nvarchar character takes two bytes, so
    // the declared length is 50; taking the byte length would give nVarChar(100).
    EXPECT_EQ(name->GenerateDatatypeSQL(false), QStringLiteral("nVarChar(50)"));
    // Price has the storage type of money (xtype 60) but xusertype 257, the user type Amount. The
    // column must go by the user type, not by the money underneath it.
    EXPECT_EQ(Column(details, QStringLiteral("Price"))->strDataType(), dbs->clsType(1)->strTypeName());
    EXPECT_FALSE(Column(details, QStringLiteral("Price"))->blnPrimaryKey());
    // The expression is stored in two SYSCOMMENTS rows under number 5, the colid of Total:
    // '([Price] ' and '* 2)'. They must be joined in colid order without trimming, because the
    // space between them ends the first piece.
    EXPECT_EQ(Column(details, QStringLiteral("Total"))->udtColumnProperties().strComputedValue, QStringLiteral("([Price] * 2)"));
    EXPECT_EQ(Column(details, QStringLiteral("Weight"))->GenerateDatatypeSQL(false), QStringLiteral("Float(53)"));
    // For a decimal the size comes from precision 10 and scale 2. The storage length in the same
    // row is 9 and must not turn up in the SQL.
    EXPECT_EQ(Column(details, QStringLiteral("Qty"))->GenerateDatatypeSQL(false), QStringLiteral("Decimal(10,2)"));
    // The default is reached in two steps: SYSCONSTRAINTS ties constraint 40 to column 7 of table
    // 30, and SYSCOMMENTS holds the text of 40. The parentheses belong to the catalog's text and
    // are kept.
    EXPECT_EQ(Column(details, QStringLiteral("Qty"))->udtColumnProperties().strDefault, QStringLiteral("(0)"));
    // The fill factor stands on the SYSINDEXES row named PK_OD, so the primary key has to be
    // matched with its index to get it.
    EXPECT_EQ(details->udtTableProperties().udtPrimaryKey.lngFillFactor, 80);
    EXPECT_EQ(details->udtTableProperties().strCreateOn, QStringLiteral("PRIMARY"));
    EXPECT_EQ(orders->udtTableProperties().strCreateOn, QStringLiteral("PRIMARY"));

    // The index named like the check constraint is an index; the key on a
    // unique index that is no constraint is left out with a message.
    ASSERT_EQ(dbs->lngUniqueConstraintCount(), 1);
    // Of the five index rows, PK_OD and PK_Orders belong to primary keys and UQ_Name to a unique
    // constraint. CK_OD and IX_U remain as plain indexes. CK_OD shares its name with a check
    // constraint, so matching indexes to constraints by name without looking at the constraint's
    // type would lose it.
    ASSERT_EQ(dbs->lngIndexCount(), 2);
    QStringList indexNames;
    for (int32_t i = 1; i <= dbs->lngIndexCount(); ++i)
        indexNames.append(dbs->clsIndex(i)->strIndexName());
    // Sorted because the test cares about which indexes arrive, not about the order in which they
    // do.
    indexNames.sort();
    EXPECT_EQ(indexNames, (QStringList{QStringLiteral("CK_OD"), QStringLiteral("IX_U")}));
    // SYSREFERENCES decides which key survives. FK_OD_Orders refers to index 1 of Orders, which is
    // PK_Orders, and is kept. FK_Bad refers to index 2, IX_U, which has no constraint object, and
    // is dropped.
    ASSERT_EQ(dbs->lngForeignKeyCount(), 1);
    EXPECT_TRUE(dbs->clsForeignKey(1)->udtForeignKeyProperties().blnDeleteCascade);
    // The pairs in key order, though the catalog gave them the other way.
    EXPECT_EQ(dbs->clsForeignKey(1)->udtForeignKeyColumn(1).strChildTableColumnName, QStringLiteral("OrderID"));
    // Pair 1 is child colid 1 to parent colid 1, OrderID to a. Pair 2 is child colid 7 to parent
    // colid 2, Qty to b. The seed lists pair 2 first, so the position column of SYSFOREIGNKEYS has
    // to do the ordering.
    EXPECT_EQ(dbs->clsForeignKey(1)->udtForeignKeyColumn(1).strParentTableColumnName, QStringLiteral("a"));
    EXPECT_EQ(dbs->clsForeignKey(1)->udtForeignKeyColumn(2).strChildTableColumnName, QStringLiteral("Qty"));
    // The error report names the renamed table and the left-out key.
    QStringList prompts;
    for (const RecordedMessageBox& box : ui().messageBoxes)
        prompts.append(box.prompt);
    // The complete list is compared, so an extra box, a missing one or a changed order fails the
    // test, not just a changed wording.
    EXPECT_EQ(prompts,
              (QStringList{QStringLiteral("CReverseEngineerDatabase::ReverseEngineerTableDatabaseForeignKeyConstraint()."
                                          "  Error.")
                               + CRLF
                               + QStringLiteral("Foreign Key FK_Bad references a unique index that is not a constraint "
                                                "and was not reverse engineered."),
                           // Renames are told last, when every hand-written text is in.
                           QStringLiteral("CReverseEngineerDatabase::ReverseEngineerDatabaseTable().  Error.") + CRLF
                               + QStringLiteral("Table [dbo].[Order Details] has been renamed [dbo].[OrderDetails].")}));
    // The two expected boxes have been checked. Emptying the list lets the loop at the end of the
    // test report whatever is still there as a failure.
    ui().messageBoxes.clear();
    ASSERT_EQ(dbs->lngCheckConstraintCount(), 1);
    // The check constraint must come through although an index has the same name, CK_OD. Its text
    // is kept with the parentheses of the catalog.
    EXPECT_EQ(dbs->clsCheckConstraint(1)->udtCheckConstraintProperties().strCheckConstraintSQL,
              QStringLiteral("([Qty] > 0)"));
    ASSERT_EQ(dbs->lngViewCount(), 1);
    ASSERT_EQ(dbs->lngTriggerCount(), 2);
    // The indexes 1 and 2 are fixed by the order of arrival: TR_OD on the table comes before TR_V
    // on the view. Activation type 0 stands for the AFTER trigger (written FOR in its text) and 1
    // for the INSTEAD OF trigger.
    const udtTriggerProperties tableTrigger = dbs->clsTrigger(1)->udtTriggerProperties();
    EXPECT_EQ(tableTrigger.enuActivationType, 0);
    EXPECT_TRUE(tableTrigger.blnInsert);
    EXPECT_TRUE(tableTrigger.blnUpdate);
    EXPECT_FALSE(tableTrigger.blnDelete);
    EXPECT_EQ(dbs->clsTrigger(2)->udtTriggerProperties().enuActivationType, 1);
    ASSERT_EQ(dbs->lngStoredProcedureCount(), 1);
    // The catalog text has a bare char(10) between AS and SELECT 1. The document holds CRLF there,
    // so this fails if line ends are passed through unchanged.
    EXPECT_TRUE(dbs->clsStoredProcedure(1)->udtStoredProcedureProperties().strStoredProcedureSQL.contains(
        QStringLiteral("AS") + CRLF + QStringLiteral("SELECT 1")));
    // The seed has two functions. FN_X is counted; FN_Shipped, whose status is 2147483648 (2 to
    // the 31st, one more than a signed 32-bit number can hold), is not.
    EXPECT_EQ(dbs->lngFunctionCount(), 1);
    // With two tables the text shows 50% after the first and 100% after the second. The renamed
    // table counts in the total like the other.
    EXPECT_TRUE(ui().statusTexts.contains(QStringLiteral("Reverse Engineering Tables 100%")));
    EXPECT_TRUE(ui().statusTexts.contains(QStringLiteral("Reverse Engineering Tables 50%")));
    // The shipped function stays out; nothing was refused or failed.
    for (const RecordedMessageBox& box : ui().messageBoxes)
        ADD_FAILURE() << qPrintable(box.prompt);
}

// Checks that the login is answered before anything in the document is cleared or replaced.
TEST_F(ReverseEngineerTest, ACancelledLoginLeavesTheDocumentAsItWas)
{
    // An empty document would look the same whether or not it had been cleared, so a script is put
    // in first as something that can be lost.
    dbs->setStrBeforeScript(1, QStringLiteral("SELECT 'kept'"));
    logins.result = 2;
    EXPECT_FALSE(dbs->ReverseEngineer());
    EXPECT_EQ(dbs->strBeforeScript(1), QStringLiteral("SELECT 'kept'"));
    EXPECT_EQ(dbs->lngTableCount(), 0);
    // One showing means that a cancelled login is final: the dialog is not put up again.
    EXPECT_EQ(logins.shownCount, 1);
}

// Goes from catalog to document to first file, then from the first file to a second document to a
// second file, and compares the two files. Anything that is read from the catalog but changed by
// saving or loading shows up as a difference, even where no getter is checked.
TEST_F(ReverseEngineerTest, AReverseEngineeredDocumentSavedAndReopenedIsUnchanged)
{
    logins.result = 1;
    ASSERT_TRUE(dbs->ReverseEngineer());
    const QString first = testsupport::HomeFolder() + QStringLiteral("/re-first.xtwr");
    const QString second = testsupport::HomeFolder() + QStringLiteral("/re-second.xtwr");
    // The save takes its target from the path stored in the document, so the path has to be set
    // before it.
    dbs->setStrPathAndFileName(first);
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile(true));
    CDatabaseSchema reopened;
    ASSERT_TRUE(reopened.LoadDatabaseSchemaFromFile(first));
    // These counts catch a loss that the comparison below cannot place: they show that the tables,
    // the key and both triggers came back from the first file.
    EXPECT_EQ(reopened.lngTableCount(), 2);
    EXPECT_EQ(reopened.lngForeignKeyCount(), 1);
    EXPECT_EQ(reopened.lngTriggerCount(), 2);
    // Without a new path the second save would go over the first file, and the comparison would be
    // of a file with itself.
    reopened.setStrPathAndFileName(second);
    ASSERT_TRUE(reopened.SaveDatabaseSchemaToFile(true));
    // The rest must be the same bytes.
    EXPECT_EQ(testsupport::DocumentTextWithoutSaveTimeOrLook(first).toStdString(),
              testsupport::DocumentTextWithoutSaveTimeOrLook(second).toStdString());
    QFile::remove(first);
    QFile::remove(second);
}

// The catalog holds 303 tables: two of the seed and T001 to T301. The document takes 300, so three
// are left over, which makes it possible to tell one message for the whole walk from one message
// per table.
TEST_F(ReverseEngineerTest, TheTableLimitStopsTheWalkWithOneMessage)
{
    // 301 more tables of one column each, after the fixture's two.
    ASSERT_TRUE(RunOnCatalog(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 301)"
        " INSERT INTO SYSOBJECTS (id, name, uid, xtype, type) SELECT 1000 + i, printf('T%03d', i), 1, 'U ', 'U ' FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 301)"
        " INSERT INTO SYSCOLUMNS (id, colid, colorder, name, xtype, xusertype, usertype, length, prec, scale)"
        " SELECT 1000 + i, 1, 1, 'a', 56, 56, 7, 4, 10, 0 FROM n")));
    logins.result = 1;
    ASSERT_TRUE(dbs->ReverseEngineer());
    // Exactly 300, so the limit cuts off neither one table early nor one late.
    EXPECT_EQ(dbs->lngTableCount(), 300);
    // Counted by the opening of the text, because the run also shows other boxes. The limit is
    // reported by CDatabaseSchema, while the rename reports with the same procedure name begin
    // with CReverseEngineerDatabase, so the class name in the prefix matters.
    int limitMessages = 0;
    for (const RecordedMessageBox& box : ui().messageBoxes)
        limitMessages += box.prompt.startsWith(QStringLiteral("CDatabaseSchema::ReverseEngineerDatabaseTable().  Error.")) ? 1 : 0;
    EXPECT_EQ(limitMessages, 1);
    // Stopping at the limit must still bring the progress text to its end.
    EXPECT_TRUE(ui().statusTexts.contains(QStringLiteral("Reverse Engineering Tables 100%")));
}

// The same uid means different things on different servers, so uid 5 is given two names: bob in
// sysusers and sales in tw_schemas. Which one arrives shows which lookup was used. The rule and
// the type are moved to uid 5 as well, so that three kinds of object are checked and not tables
// alone.
TEST_F(ReverseEngineerTest, OwnersAreSchemasFrom2005OnAndUsersOn2000)
{
    // The uid 5 is the user bob and the schema sales; 6 only the schema hr,
    // which holds the table Staff.
    ASSERT_TRUE(RunOnCatalog(QStringLiteral(
        "UPDATE sysusers SET name = 'bob' WHERE uid = 5;"
        "INSERT INTO tw_schemas VALUES (5, 'sales'), (6, 'hr');"
        "UPDATE sysobjects SET uid = 5 WHERE id = 20;"
        "UPDATE systypes SET uid = 5 WHERE usertype = 257;"
        "INSERT INTO sysobjects (id, name, uid, xtype, type) VALUES (32, 'Staff', 6, 'U ', 'U ');"
        "INSERT INTO syscolumns (id, colid, colorder, name, xtype, xusertype, usertype, length, prec, scale) VALUES"
        " (32, 1, 1, 'a', 56, 56, 7, 4, 10, 0), (32, 2, 2, 'b', 56, 56, 7, 4, 10, 0)")));
    // One row for each server: 8.00 is SQL Server 2000, 9.00 is 2005, the first with schemas, and
    // 16.0 is 2022. The last also checks that a two-digit major version is read as a number, since
    // "16" sorts before "9" as text.
    const struct {
        const char* productVersion;
        const char* owner;
        const char* staffOwner;   // null: Staff is not read
    } cases[] = {{"8.00.2039", "bob", nullptr}, {"9.00.1399.06", "sales", "hr"}, {"16.0.1000.6", "sales", "hr"}};
    for (const auto& c : cases) {
        // The version has to be in place before ReverseEngineer() is called, because it decides
        // which query finds the owner.
        ASSERT_TRUE(SetServerVersion(QString::fromLatin1(c.productVersion)));
        // A new document for each version, aimed at the same target, so that what was read for one
        // server cannot satisfy the checks for the next.
        CDatabaseSchema document;
        document.SetDatabaseTarget(target);
        logins.result = 1;
        ASSERT_TRUE(document.ReverseEngineer()) << c.productVersion;
        const QString owner = QString::fromLatin1(c.owner);
        CTable* orders = document.GetTableFromName(QStringLiteral("Orders"), false, 0);
        ASSERT_NE(orders, nullptr) << c.productVersion;
        EXPECT_EQ(orders->udtTableProperties().strOwner, owner) << c.productVersion;
        ASSERT_EQ(document.lngRuleCount(), 1) << c.productVersion;
        EXPECT_EQ(document.clsRule(1)->strRuleOwner(), owner) << c.productVersion;
        ASSERT_EQ(document.lngTypeCount(), 1) << c.productVersion;
        EXPECT_EQ(document.clsType(1)->udtTypeProperties().strOwner, owner) << c.productVersion;
        CTable* staff = document.GetTableFromName(QStringLiteral("Staff"), false, 0);
        // On 2000 the uid 6 of Staff is no user, so the table has no owner and is not read. From
        // 2005 on the same number is the schema hr, and the table arrives.
        if (!c.staffOwner) {
            EXPECT_EQ(staff, nullptr) << c.productVersion;
        } else {
            ASSERT_NE(staff, nullptr) << c.productVersion;
            EXPECT_EQ(staff->udtTableProperties().strOwner, QString::fromLatin1(c.staffOwner)) << c.productVersion;
        }
        // The boxes of this run are not under test here and are dropped before the next version is
        // tried.
        ui().messageBoxes.clear();
    }
}

// The catalog database used by the tests takes both SYSOBJECTS and sysobjects, as the tests
// themselves show, so a misspelled name would not make a query fail here. The statements are
// therefore recorded and their text is examined.
TEST_F(ReverseEngineerTest, EveryCatalogNameIsSpelledAsTheServerSpellsIt)
{
    // A database with a case-sensitive collation knows sysobjects, not
    // SYSOBJECTS; the stand-in keeps every statement it was sent.
    StartTrace();
    // The trace begins after SetUp has run the seed, so the upper-case names of the seed are not
    // among the statements examined. Two versions are run because the owner queries differ between
    // 2000 and later servers.
    for (const char* productVersion : {"8.00.2039", "16.0.1000.6"}) {
        ASSERT_TRUE(SetServerVersion(QString::fromLatin1(productVersion)));
        CDatabaseSchema document;
        document.SetDatabaseTarget(target);
        logins.result = 1;
        ASSERT_TRUE(document.ReverseEngineer()) << productVersion;
        // Without this a run that read nothing would leave few statements to examine, and the
        // spelling check would pass for want of input.
        ASSERT_GT(document.lngTableCount(), 0) << productVersion;
    }
    const QString trace = TraceText();
    // These two lines prove that both forms of the owner query are in the trace: SCHEMA_NAME for
    // the schemas of 2022, and the join to sysusers for 2000. A missing one would mean that half
    // of the queries were not checked at all.
    ASSERT_TRUE(trace.contains(QStringLiteral("SCHEMA_NAME(SO.uid)")));
    ASSERT_TRUE(trace.contains(QStringLiteral("sysusers AS SU")));
    EXPECT_EQ(databasetest::CatalogMisspellings(trace), QStringList());
}

// A default the catalog holds with a comment in it (written over two lines
// in the server's own text) would comment out the rest of its column line
// in every script: it is dropped, and the report names it and its column.
TEST_F(ReverseEngineerTest, ACatalogDefaultHoldingACommentIsDroppedAndReported)
{
    // Row 40 is the default of Qty. The new text is ((0) -- none, a line feed and the closing
    // parenthesis: on two lines it is valid, but written on one line everything after the dashes
    // would be lost.
    ASSERT_TRUE(RunOnCatalog(
        QStringLiteral("UPDATE syscomments SET text = '((0) -- none' || char(10) || ')' WHERE id = 40")));
    logins.result = 1;
    ASSERT_TRUE(dbs->ReverseEngineer());
    CTable* details = dbs->GetTableFromName(QStringLiteral("OrderDetails"), false, 0);
    ASSERT_NE(details, nullptr);
    // The column itself must stay; it is just its default that is dropped.
    ASSERT_NE(Column(details, QStringLiteral("Qty")), nullptr);
    EXPECT_EQ(Column(details, QStringLiteral("Qty"))->udtColumnProperties().strDefault, QString());
    QStringList prompts;
    for (const RecordedMessageBox& box : ui().messageBoxes)
        prompts.append(box.prompt);
    // The filter leaves out the rename and foreign key boxes of the seed. The message names the
    // table as the catalog does, Order Details, and quotes the default with its bare line feed, so
    // neither the rename nor the CRLF conversion may have touched it.
    EXPECT_EQ(prompts.filter(QStringLiteral("Default value")),
              QStringList{QStringLiteral("CTable::ReverseEngineerTable().\r\nThe following error(s) were encountered "
                                         "while reverse engineering Order Details\r\n - Default value '((0) -- none\n)' "
                                         "dropped for column: Qty.  ")
                          + CColumn::DefaultCommentRefusal() + CRLF});
}

// Collects the ways in which an object can be left out or renamed into one run, so that the
// wording of the reports and their order are checked together.
TEST_F(ReverseEngineerTest, TheErrorReportNamesEveryObjectLeftOutOrRenamed)
{
    // SQL Server 2022. Left out: a table without a name, Orphan of a schema
    // the catalog does not name, an object of no type, a view and a
    // procedure without text, a key into Orphan. Renamed: Order Details and
    // the column Unit Price.
    ASSERT_TRUE(SetServerVersion(QStringLiteral("16.0.1000.6")));
    // The schema row for uid 5 is needed because the version is 2022: without it Orders would have
    // no owner and would be left out as well. Orphan has uid 9, which is given no name on purpose.
    ASSERT_TRUE(RunOnCatalog(QStringLiteral(
        "INSERT INTO tw_schemas VALUES (5, 'sales');"
        "INSERT INTO sysobjects (id, name, uid, xtype, type, parent_obj) VALUES"
        " (33, NULL, 1, 'U ', 'U ', 0), (34, 'Orphan', 9, 'U ', 'U ', 0), (35, 'Mystery', 1, NULL, NULL, 0),"
        " (52, 'V_Locked', 1, 'V ', 'V ', 0), (63, 'P_Locked', 1, 'P ', 'P ', 0), (48, 'FK_Gone', 1, 'F ', 'F ', 30);"
        "INSERT INTO syscolumns (id, colid, colorder, name, xtype, xusertype, usertype, length, prec, scale) VALUES"
        " (31, 3, 3, 'Unit Price', 56, 56, 7, 4, 10, 0), (33, 1, 1, 'a', 56, 56, 7, 4, 10, 0),"
        " (33, 2, 2, 'b', 56, 56, 7, 4, 10, 0), (34, 1, 1, 'a', 56, 56, 7, 4, 10, 0), (34, 2, 2, 'b', 56, 56, 7, 4, 10, 0);"
        "INSERT INTO sysforeignkeys VALUES (48, 30, 34, 1, 1, 1)")));
    logins.result = 1;
    ASSERT_TRUE(dbs->ReverseEngineer());
    // The messages share this opening and the ending below; what stands between them is the name
    // of the procedure that reports.
    const QString opening = QStringLiteral("CReverseEngineerDatabase::");
    const QString error = QStringLiteral("().  Error.") + CRLF;
    QStringList prompts;
    for (const RecordedMessageBox& box : ui().messageBoxes)
        prompts.append(box.prompt);
    // The order is part of the check: objects without a type first, then tables, foreign keys,
    // views and procedures, with the renames of tables and columns at the end. The report for id
    // 33 has two spaces after "Table" because the name is empty, which is why the id is given too.
    EXPECT_EQ(prompts,
              (QStringList{
                  opening + QStringLiteral("ReverseEngineerUntypedObjects") + error
                      + QStringLiteral("The object Mystery (id 35) was not reverse engineered: the catalog gives it no "
                                       "type."),
                  opening + QStringLiteral("ReverseEngineerDatabaseTable") + error
                      + QStringLiteral("Table  (id 33) was not reverse engineered: the catalog gives it no name or no "
                                       "owner."),
                  opening + QStringLiteral("ReverseEngineerDatabaseTable") + error
                      + QStringLiteral("Table Orphan (id 34) was not reverse engineered: the catalog gives it no name "
                                       "or no owner."),
                  opening + QStringLiteral("ReverseEngineerTableDatabaseForeignKeyConstraint") + error
                      + QStringLiteral("Foreign Key FK_Bad references a unique index that is not a constraint and was "
                                       "not reverse engineered."),
                  opening + QStringLiteral("ReverseEngineerTableDatabaseForeignKey") + error
                      + QStringLiteral("Foreign Key FK_Gone was not reverse engineered: its table Orphan is not in the "
                                       "document."),
                  opening + QStringLiteral("ReverseEngineerDatabaseView") + error
                      + QStringLiteral("View V_Locked was not reverse engineered: the catalog holds no text for it (it "
                                       "may be encrypted)."),
                  opening + QStringLiteral("ReverseEngineerDatabaseStoredProcedure") + error
                      + QStringLiteral("Stored Procedure P_Locked was not reverse engineered: the catalog holds no text "
                                       "for it (it may be encrypted)."),
                  opening + QStringLiteral("ReverseEngineerDatabaseTable") + error
                      + QStringLiteral("Table [dbo].[Order Details] has been renamed [dbo].[OrderDetails]."),
                  opening + QStringLiteral("ReverseEngineerDatabaseTable") + error
                      + QStringLiteral("Column [sales].[Orders].[Unit Price] has been renamed "
                                       "[sales].[Orders].[UnitPrice]."),
              }));
    // Order Details and Orders. The nameless table 33 and Orphan must not leave an empty table
    // behind.
    EXPECT_EQ(dbs->lngTableCount(), 2);
    // FK_OD_Orders alone is left: FK_Bad refers to a plain unique index and FK_Gone to the missing
    // Orphan.
    EXPECT_EQ(dbs->lngForeignKeyCount(), 1);
}

namespace {

// The prompts of the error boxes shown so far, in order.
QStringList ShownPrompts(const std::vector<RecordedMessageBox>& boxes)
{
    QStringList prompts;
    for (const RecordedMessageBox& box : boxes)
        prompts.append(box.prompt);
    return prompts;
}

QString ReverseReport(const char* procedure, const QString& text)
{
    // Takes the bare procedure name and adds the class, the parentheses and "Error." in the form
    // the reports use, so that an expected list shows just what differs between its messages.
    return QStringLiteral("CReverseEngineerDatabase::") + QString::fromLatin1(procedure) + QStringLiteral("().  Error.")
           + CRLF + text;
}

} // namespace

// Checks sizes the older catalog layout does not have, in three steps: what the columns generate,
// what the user types keep, and whether both survive a save and a reopen.
TEST_F(ReverseEngineerTest, MaxLengthsAndFractionalSecondsOfA2022CatalogAreKept)
{
    // From 2005 on the catalog keeps MAX as the length -1 (and the precision
    // -1), and the digits of fractional seconds as the scale.
    ASSERT_TRUE(SetServerVersion(QStringLiteral("16.0.1000.6")));
    ASSERT_TRUE(RunOnCatalog(QStringLiteral(
        "INSERT INTO tw_schemas VALUES (5, 'sales');"
        "INSERT INTO systypes (name, xtype, usertype, xusertype, type, length, prec, scale, allownulls) VALUES"
        " ('varchar', 167, 2, 167, 39, 8000, 8000, 0, 1), ('varbinary', 165, 4, 165, 37, 8000, 8000, 0, 1),"
        " ('datetime2', 42, 0, 42, 0, 8, 27, 7, 1), ('time', 41, 0, 41, 0, 5, 16, 7, 1),"
        " ('datetimeoffset', 43, 0, 43, 0, 10, 34, 7, 1), ('LongText', 231, 258, 258, 39, -1, -1, 0, 1),"
        " ('Moment', 42, 259, 259, 42, 7, 23, 3, 1);"
        "INSERT INTO sysobjects (id, name, uid, xtype, type) VALUES (70, 'Documents', 1, 'U ', 'U ');"
        "INSERT INTO syscolumns (id, colid, colorder, name, xtype, xusertype, usertype, length, prec, scale,"
        " isnullable) VALUES"
        " (70, 1, 1, 'Body', 231, 231, 0, -1, -1, 0, 1), (70, 2, 2, 'Notes', 167, 167, 2, -1, -1, 0, 1),"
        " (70, 3, 3, 'Photo', 165, 165, 4, -1, -1, 0, 1), (70, 4, 4, 'Created', 42, 42, 0, 7, 23, 3, 1),"
        " (70, 5, 5, 'Starts', 41, 41, 0, 3, 8, 0, 1), (70, 6, 6, 'Stamp', 43, 43, 0, 8, 26, 0, 1),"
        " (70, 7, 7, 'Summary', 231, 258, 258, -1, -1, 0, 1), (70, 8, 8, 'Code', 231, 231, 0, 20, 10, 0, 1)")));
    logins.result = 1;
    ASSERT_TRUE(dbs->ReverseEngineer());
    CTable* documents = dbs->GetTableFromName(QStringLiteral("Documents"), false, 0);
    ASSERT_NE(documents, nullptr);
    // Code is the ordinary case beside the MAX ones: length 20 and precision 10 give nVarChar(10).
    // Created has scale 3 and gives datetime2(3). Starts and Stamp have scale 0, which must be
    // written out, because SQL Server takes 7 digits when none are given. The spelling is compared
    // exactly: Body gives nVarChar, while Summary, which goes through its user type, gives
    // nvarchar.
    const struct {
        const char* column;
        const char* sql;
    } cases[] = {{"Body", "nVarChar(MAX)"},   {"Notes", "VarChar(MAX)"},       {"Photo", "VarBinary(MAX)"},
                 {"Created", "datetime2(3)"}, {"Starts", "time(0)"},           {"Stamp", "datetimeoffset(0)"},
                 {"Summary", "nvarchar(MAX)"}, {"Code", "nVarChar(10)"}};
    for (const auto& c : cases) {
        CColumn* column = Column(documents, QString::fromLatin1(c.column));
        ASSERT_NE(column, nullptr) << c.column;
        EXPECT_EQ(column->GenerateDatatypeSQL(false), QString::fromLatin1(c.sql)) << c.column;
    }
    // The type on nvarchar(max) is kept as such; its column goes by it.
    CType* longText = nullptr;
    for (int32_t i = 1; i <= dbs->lngTypeCount(); ++i)
        if (dbs->clsType(i)->strTypeName() == QStringLiteral("LongText"))
            longText = dbs->clsType(i);
    ASSERT_NE(longText, nullptr);
    // In spite of its prefix the length of a type is text, which lets it hold MAX; the catalog's
    // -1 must not be left in it.
    EXPECT_EQ(longText->udtTypeProperties().lngLength, QStringLiteral("MAX"));
    // The column names the type LongText here, while the SQL generated for it above is that of the
    // base type. The two getters answer different questions.
    EXPECT_EQ(Column(documents, QStringLiteral("Summary"))->strDataType(), QStringLiteral("LongText"));
    // A type on a storage type the document does not hold is told.
    const QString moment = ReverseReport("ReverseEngineerDatabaseType",
                                         QStringLiteral("Type Moment is based on datetime2, which the document does "
                                                        "not hold: it is based on "));
    // Matched by its beginning, because the base type put in place of datetime2 is not part of
    // this check, and counted so that the message comes exactly once. The column Created, on the
    // same storage type, keeps datetime2(3): the replacement concerns user types, not columns.
    EXPECT_EQ(std::count_if(ui().messageBoxes.begin(), ui().messageBoxes.end(),
                            [&](const RecordedMessageBox& box) { return box.prompt.startsWith(moment); }),
              1)
        << qPrintable(ShownPrompts(ui().messageBoxes).join(QStringLiteral("\n\n")));
    // What a save and a reopen keep.
    const QString path = testsupport::HomeFolder() + QStringLiteral("/re-max.xtwr");
    // The path must be set before the save, which writes to the path the document holds.
    dbs->setStrPathAndFileName(path);
    ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile(true));
    CDatabaseSchema reopened;
    ASSERT_TRUE(reopened.LoadDatabaseSchemaFromFile(path));
    CTable* again = reopened.GetTableFromName(QStringLiteral("Documents"), false, 0);
    ASSERT_NE(again, nullptr);
    // The same table of expectations is used again, so MAX and a scale of 0 must be stored in the
    // file in a form that loading can tell from "no size".
    for (const auto& c : cases)
        EXPECT_EQ(Column(again, QString::fromLatin1(c.column))->GenerateDatatypeSQL(false), QString::fromLatin1(c.sql))
            << c.column;
    QFile::remove(path);
}

// Two groups of reports: keys and indexes whose parts are missing from the catalog, and objects
// whose name is fine but whose owner has to be cleaned.
TEST_F(ReverseEngineerTest, KeysWithoutTheirTableAndCleanedOwnersAreReported)
{
    // SQL Server 2022. FK_Lost references the id 99, which the catalog does
    // not give; FK_Empty has no column pairs at all, IX_NoKeys no key
    // columns. The schema we]ird's
    // holds the table Invoices and the rule R_Odd: the model cleans it to
    // weirds.
    ASSERT_TRUE(SetServerVersion(QStringLiteral("16.0.1000.6")));
    // The doubled quote in we]ird''s is SQL for a single one, so the schema is called we]ird's.
    // FK_Empty gets no row in sysforeignkeys and IX_NoKeys none in sysindexkeys, which is what
    // makes them incomplete.
    ASSERT_TRUE(RunOnCatalog(QStringLiteral(
        "INSERT INTO tw_schemas VALUES (5, 'sales'), (7, 'we]ird''s');"
        "INSERT INTO sysobjects (id, name, uid, xtype, type, parent_obj) VALUES"
        " (49, 'FK_Lost', 1, 'F ', 'F ', 30), (56, 'FK_Empty', 1, 'F ', 'F ', 30),"
        " (71, 'Invoices', 7, 'U ', 'U ', 0), (21, 'R_Odd', 7, 'R ', 'R ', 0);"
        "INSERT INTO sysforeignkeys VALUES (49, 30, 99, 1, 1, 1);"
        "INSERT INTO sysindexes (id, indid, name) VALUES (30, 4, 'IX_NoKeys');"
        "INSERT INTO syscomments (id, number, colid, text) VALUES (21, 0, 1, 'CREATE RULE R_Odd AS @value < 9');"
        "INSERT INTO syscolumns (id, colid, colorder, name, xtype, xusertype, usertype, length, prec, scale) VALUES"
        " (71, 1, 1, 'a', 56, 56, 7, 4, 10, 0), (71, 2, 2, 'Due Date', 56, 56, 7, 4, 10, 0)")));
    logins.result = 1;
    ASSERT_TRUE(dbs->ReverseEngineer());
    CTable* invoices = dbs->GetTableFromName(QStringLiteral("Invoices"), false, 0);
    ASSERT_NE(invoices, nullptr);
    // Both the bracket and the quote are removed, which turns we]ird's into weirds.
    EXPECT_EQ(invoices->udtTableProperties().strOwner, QStringLiteral("weirds"));
    // The reports write the old owner as [we]]ird's], with the closing bracket doubled as SQL
    // Server quotes it. A changed owner counts as a rename even when the name stays, as with
    // R_Odd. The rule is told at the start, with the rules, whereas the tables wait until the end.
    // FK_Empty (id 56) comes before FK_Lost (id 49), so the keys are not in order of id.
    EXPECT_EQ(ShownPrompts(ui().messageBoxes),
              (QStringList{
                  ReverseReport("ReverseEngineerDatabaseRule",
                                QStringLiteral("Rule [we]]ird's].[R_Odd] has been renamed [weirds].[R_Odd].")),
                  ReverseReport("ReverseEngineerDatabaseTableIndexes",
                                QStringLiteral("Index IX_NoKeys was not reverse engineered: the catalog gives none of "
                                               "its columns.")),
                  ReverseReport("ReverseEngineerTableDatabaseForeignKeyConstraint",
                                QStringLiteral("Foreign Key FK_Bad references a unique index that is not a constraint "
                                               "and was not reverse engineered.")),
                  ReverseReport("ReverseEngineerTableDatabaseForeignKey",
                                QStringLiteral("Foreign Key FK_Empty was not reverse engineered: the catalog gives none "
                                               "of its columns.")),
                  ReverseReport("ReverseEngineerTableDatabaseForeignKey",
                                QStringLiteral("Foreign Key FK_Lost was not reverse engineered: the table it references "
                                               "(id 99) is not in the catalog.")),
                  ReverseReport("ReverseEngineerDatabaseTable",
                                QStringLiteral("Table [we]]ird's].[Invoices] has been renamed [weirds].[Invoices].")),
                  ReverseReport("ReverseEngineerDatabaseTable",
                                QStringLiteral("Column [we]]ird's].[Invoices].[Due Date] has been renamed "
                                               "[weirds].[Invoices].[DueDate].")),
                  ReverseReport("ReverseEngineerDatabaseTable",
                                QStringLiteral("Table [dbo].[Order Details] has been renamed [dbo].[OrderDetails].")),
              }));
    // Each message is in the log as well.
    const QString log = LogText();
    // The complete prompt is looked for, line breaks included, so a shortened or reformatted log
    // entry fails.
    for (const QString& prompt : ShownPrompts(ui().messageBoxes))
        EXPECT_TRUE(log.contains(prompt)) << qPrintable(prompt);
}

// Renaming does not rewrite SQL text that users wrote, so the report lists the objects in which
// the old name is still used. The rows cover both ways of quoting a name, a literal and a comment
// that must not count, and the head of a trigger.
TEST_F(ReverseEngineerTest, ARenameNamesTheHandWrittenTextsThatStillHoldTheOldName)
{
    // Order Details (renamed OrderDetails) with the column Unit Price, read
    // by a view in square brackets and a procedure in double quotes; a
    // procedure names it only in a literal and a comment; a trigger's body
    // reads the column (its head, which the document writes, does not
    // count); the view V Sales (renamed VSales) is read by a procedure.
    ASSERT_TRUE(RunOnCatalog(QStringLiteral(
        "INSERT INTO sysobjects (id, name, uid, xtype, type) VALUES"
        " (53, 'V_Lines', 1, 'V ', 'V '), (54, 'V Sales', 1, 'V ', 'V '), (64, 'P_Lines', 1, 'P ', 'P '),"
        " (65, 'P_Note', 1, 'P ', 'P '), (66, 'P_Sales', 1, 'P ', 'P ');"
        "INSERT INTO sysobjects (id, name, uid, xtype, type, parent_obj, status) VALUES"
        " (67, 'TR_Lines', 1, 'TR', 'TR', 30, 24);"
        "INSERT INTO syscolumns (id, colid, colorder, name, xtype, xusertype, usertype, length, prec, scale) VALUES"
        " (30, 8, 7, 'Unit Price', 56, 56, 7, 4, 10, 0);"
        "INSERT INTO syscomments (id, number, colid, text) VALUES"
        " (53, 0, 1, 'CREATE VIEW V_Lines AS SELECT OD.[Unit Price] FROM dbo.[Order Details] AS OD'),"
        " (54, 0, 1, 'CREATE VIEW [V Sales] AS SELECT 1 AS a'),"
        " (64, 0, 1, 'CREATE PROCEDURE P_Lines AS SELECT * FROM \"Order Details\"'),"
        " (65, 0, 1, 'CREATE PROCEDURE P_Note AS SELECT ''[Order Details]'' -- \"Order Details\"'),"
        " (66, 0, 1, 'CREATE PROCEDURE P_Sales AS SELECT a FROM [V Sales]'),"
        " (67, 0, 1, 'CREATE TRIGGER TR_Lines ON [Order Details] FOR INSERT AS SELECT [Unit Price] FROM inserted')")));
    logins.result = 1;
    ASSERT_TRUE(dbs->ReverseEngineer());
    const QString note = QStringLiteral("The hand-written SQL of these objects still names ");
    const QStringList prompts = ShownPrompts(ui().messageBoxes);
    // Four boxes: FK_Bad of the seed and three renames. Checked first and fatally, so that a wrong
    // number prints all the texts.
    ASSERT_EQ(prompts.size(), 4) << qPrintable(prompts.join(QStringLiteral("\n\n")));
    // The first box, FK_Bad, is skipped. V_Lines stands under both the table and the column, since
    // it uses both names. TR_Lines stands under the column alone, because Order Details occurs
    // just in its head. P_Note is in no list: its mentions are inside a literal and a comment.
    EXPECT_EQ(prompts.mid(1),
              (QStringList{
                  ReverseReport("ReverseEngineerDatabaseTable",
                                QStringLiteral("Table [dbo].[Order Details] has been renamed [dbo].[OrderDetails].")
                                    + CRLF + note + QStringLiteral("Order Details and was not changed:") + CRLF
                                    + QStringLiteral("View V_Lines") + CRLF + QStringLiteral("Stored Procedure P_Lines")),
                  ReverseReport("ReverseEngineerDatabaseTable",
                                QStringLiteral("Column [dbo].[Order Details].[Unit Price] has been renamed "
                                               "[dbo].[OrderDetails].[UnitPrice].")
                                    + CRLF + note + QStringLiteral("Unit Price and was not changed:") + CRLF
                                    + QStringLiteral("View V_Lines") + CRLF + QStringLiteral("Trigger TR_Lines")),
                  ReverseReport("ReverseEngineerDatabaseView",
                                QStringLiteral("View V Sales has been renamed VSales.") + CRLF + note
                                    + QStringLiteral("V Sales and was not changed:") + CRLF
                                    + QStringLiteral("Stored Procedure P_Sales")),
              }));
    // The texts are as the catalog gave them.
    for (int32_t i = 1; i <= dbs->lngStoredProcedureCount(); ++i)
        if (dbs->clsStoredProcedure(i)->strStoredProcedureName() == QStringLiteral("P_Lines")) {
            // The report says that the text was not changed, and this holds it to that: the old
            // name is still there in its double quotes.
            EXPECT_EQ(dbs->clsStoredProcedure(i)->udtStoredProcedureProperties().strStoredProcedureSQL,
                      QStringLiteral("CREATE PROCEDURE P_Lines AS SELECT * FROM \"Order Details\""));
        }
}

// ---- A query the server refuses ----------------------------------------------------------

// When a kind's one catalog query cannot be read, going on would hand the
// user an empty kind as if the database had none: the run stops after the
// connection's error box, with one message, and the document is put back.
TEST_F(ReverseEngineerTest, AKindWhoseCatalogQueryFailsStopsTheRunAndLeavesTheDocumentAsItWas)
{
    // Each text to refuse must occur in the query of its own kind and in no other, or the run
    // would stop at a different kind and the last message would name that one. The word in kind is
    // the one the message uses.
    const struct {
        const char* refused;   // a text of the kind's query alone
        const char* kind;
    } cases[] = {{"SO.id as lngRuleSQLID", "rules"},
                 {"usertype as lngTypeSQLID", "types"},
                 {"SO.id as lngTableSQLID", "tables"},
                 {"id as lngViewSQLID", "views"},
                 {"SO.id as lngStoredProcedureSQLID", "stored procedures"},
                 {"SO.id as lngFunctionSQLID", "functions"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The refusal must now apply to this kind alone. One left over from an earlier case could
        // stop the run sooner and put the wrong kind in the message.
        RefuseStatementsHolding(QString::fromLatin1(c.refused));
        // The checks below count progress values and look at the last boxes, so nothing from the
        // previous case may be left in the recordings.
        HeadlessUI().Clear();
        CDatabaseSchema document;
        document.SetDatabaseTarget(target);
        // The scripts in slots 1 and 10 are what the document owned before the run. An object
        // count of 0 alone would not tell a document that was put back from one that was merely
        // emptied.
        document.setStrBeforeScript(1, QStringLiteral("SELECT 'kept'"));
        document.setStrAfterScript(10, QStringLiteral("SELECT 'also kept'"));
        logins.result = 1;
        EXPECT_FALSE(document.ReverseEngineer());
        // Kinds read before the refused one must be taken out again. When the functions fail, for
        // example, tables and views have already been read.
        EXPECT_EQ(document.GetTotalObjectCount(), 0);
        EXPECT_EQ(document.lngCheckConstraintCount(), 0);
        EXPECT_EQ(document.strBeforeScript(1), QStringLiteral("SELECT 'kept'"));
        EXPECT_EQ(document.strAfterScript(10), QStringLiteral("SELECT 'also kept'"));
        // Nothing arranged or shown full; the bar is left empty.
        const std::vector<int32_t>& progress = ui().progressValues;
        // A value of 100 would mean that the bar had been shown full at some point, although the
        // run failed.
        EXPECT_EQ(std::count(progress.begin(), progress.end(), 100), 0);
        // Fatal, because back() on an empty vector is undefined.
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), 0);
        // The connection's box with the refused query, then the one message.
        const QStringList prompts = ShownPrompts(ui().messageBoxes);
        // At least two, not exactly two, since kinds read before the failure may have shown boxes
        // of their own. The checks below therefore count from the end of the list.
        ASSERT_GE(prompts.size(), 2) << qPrintable(prompts.join(QStringLiteral("\n\n")));
        // The connection's own box must come directly before the final message and quote the
        // refused query, so that the user sees the cause and then the consequence.
        EXPECT_TRUE(prompts.at(prompts.size() - 2).startsWith(QStringLiteral("CDatabaseSchemaConnection::OpenSQLStatement")));
        EXPECT_TRUE(prompts.at(prompts.size() - 2).contains(QString::fromLatin1(c.refused)));
        EXPECT_EQ(prompts.last(), QStringLiteral("The ") + QString::fromLatin1(c.kind)
                                      + QStringLiteral(" could not be read from the database, so nothing was reverse "
                                                       "engineered."));
        EXPECT_EQ(ui().messageBoxes.back().title, QStringLiteral("Reverse Engineer Error"));
        // No rename of an object that was put back is told.
        EXPECT_EQ(prompts.filter(QStringLiteral("has been renamed")), QStringList());
    }
}

// A query of one owner or one object that fails is shown and the run goes
// on: everything else arrives and the run succeeds.
TEST_F(ReverseEngineerTest, AFailedQueryOfOneTableOrObjectIsShownAndTheRunGoesOn)
{
    // The three numbers are what is left when the refused query yields nothing. In an unhindered
    // run they would be 2 tables, 2 indexes (CK_OD and IX_U) and 1 type (Amount).
    const struct {
        const char* name;
        const char* refused;
        int32_t tables;
        int32_t indexes;
        int32_t types;
    } cases[] = {
        // The indexes of Orders (IX_U) are not read; those of Order Details are.
        {"indexes of one table", "indid < 255 AND indid > 0 AND id = 31", 2, 1, 1},
        // The columns of Orders: the table is left out, with its index.
        {"columns of one table", "WHERE SO.id = 31 AND SO.id = SC.id", 1, 1, 1},
        // The base type of Amount.
        {"one type", "ST.usertype = 257", 2, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These texts contain an id, 31 for Orders or 257 for Amount, so they hit the query for a
        // single object and leave the same query for other objects alone.
        RefuseStatementsHolding(QString::fromLatin1(c.refused));
        HeadlessUI().Clear();
        CDatabaseSchema document;
        document.SetDatabaseTarget(target);
        logins.result = 1;
        EXPECT_TRUE(document.ReverseEngineer());
        // Without its columns Orders is left out, and IX_U with it, which leaves one table and the
        // index CK_OD. Without its type row Amount is missing, but both tables and both indexes
        // stay.
        EXPECT_EQ(document.lngTableCount(), c.tables);
        EXPECT_EQ(document.lngIndexCount(), c.indexes);
        EXPECT_EQ(document.lngTypeCount(), c.types);
        // Views and functions are read after the point of failure, so their arrival shows that the
        // run went on to the end.
        EXPECT_EQ(document.lngViewCount(), 1);
        EXPECT_EQ(document.lngFunctionCount(), 1);
        const QStringList prompts = ShownPrompts(ui().messageBoxes);
        // One refused statement, one box: the query must neither be tried again nor fail without
        // being shown.
        EXPECT_EQ(prompts.filter(QStringLiteral("CDatabaseSchemaConnection::OpenSQLStatement")).size(), 1)
            << qPrintable(prompts.join(QStringLiteral("\n\n")));
        // This wording belongs to the failure of a whole kind, which ends the run, and must not
        // appear when a single object fails.
        EXPECT_EQ(prompts.filter(QStringLiteral("could not be read")), QStringList());
        // The bar ends full, in contrast to the stopped run above, where it ends at 0.
        EXPECT_EQ(ui().progressValues.back(), 100);
    }
}
