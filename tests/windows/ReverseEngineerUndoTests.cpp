// Tools > Reverse Engineer on the document window against the catalog
// stand-in: a run that reads the catalog is one undo step; a run that
// could not read a kind leaves the document as it was and no undo step.

#include "WindowTestFixture.h"
#include "database/CatalogStandInFixture.h"

namespace {

// One table of one column.
const char* kUndoCatalog =
    "INSERT INTO systypes (name, xtype, usertype, xusertype, type, length, prec, scale, allownulls, domain) VALUES"
    " ('int', 56, 7, 56, 56, 4, 10, 0, 1, 0);"
    "INSERT INTO sysobjects (id, name, uid, xtype, type) VALUES (30, 'Orders', 1, 'U ', 'U ');"
    "INSERT INTO syscolumns (id, colid, colorder, name, xtype, xusertype, usertype, length, prec, scale) VALUES"
    " (30, 1, 1, 'OrderID', 56, 56, 7, 4, 10, 0)";

class ReverseEngineerUndoTest : public windowtest::WindowTest, public databasetest::ReverseEngineeringStandIn {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        CreateStandIn();
        ASSERT_TRUE(RunOnCatalog(QString::fromLatin1(kUndoCatalog)));
        StartReverseEngineering(document());
        logins.result = 1;
    }
    void TearDown() override
    {
        StopReverseEngineering();
        RemoveStandIn();
        WindowTest::TearDown();
    }
};

} // namespace

TEST_F(ReverseEngineerUndoTest, OnlyARunThatReadTheCatalogIsAnUndoStep)
{
    document().setStrBeforeScript(1, QStringLiteral("SELECT 'kept'"));
    const bool dirty = window->blnDirty();
    // The tables' query refused: the document as before, no undo step.
    RefuseStatementsHolding(QStringLiteral("SO.id as lngTableSQLID"));
    EXPECT_FALSE(window->ReverseEngineer());
    EXPECT_EQ(window->lngUndoCount(), 0);
    EXPECT_EQ(document().lngTableCount(), 0);
    EXPECT_EQ(document().strBeforeScript(1), QStringLiteral("SELECT 'kept'"));
    EXPECT_EQ(window->blnDirty(), dirty);
    ASSERT_FALSE(HeadlessUI().messageBoxes.empty());
    EXPECT_EQ(HeadlessUI().messageBoxes.back().prompt,
              QStringLiteral("The tables could not be read from the database, so nothing was reverse engineered."));

    // Read: one undo step, which takes the table away again.
    RefuseStatementsHolding(QString());
    EXPECT_TRUE(window->ReverseEngineer());
    EXPECT_EQ(window->lngUndoCount(), 1);
    EXPECT_EQ(document().lngTableCount(), 1);
    EXPECT_EQ(document().strBeforeScript(1), QString());
}
