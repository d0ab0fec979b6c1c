// What sets the two editors apart: the stored-procedure editor's table for
// its wizard, and the function editor's example text.

#include "CodeObjectTestFixture.h"

TEST_F(CodeObjectTest, AddingAProcedureOffersTheEditorATableOnlyWhenTheDocumentHasIt)
{
    CTable* orders = AddNamedTable(QStringLiteral("Orders"));
    auto& editor = codeDialogs.addEditStoredProcedure;
    struct Case {
        int32_t tableID;
        int32_t offered;
    };
    for (const Case& c : {Case{orders->lngTableID(), orders->lngTableID()}, Case{999, 0}, Case{-1, 0}}) {
        CStoredProcedure* procedure = StoredProcedureTraits::New(*dbs);
        int32_t tableID = c.tableID;
        editor.result = 2;
        EXPECT_FALSE(procedure->AddStoredProcedure(tableID));
        EXPECT_EQ(tableID, c.offered);
        EXPECT_EQ(editor.seenTableID, c.offered);
        EXPECT_TRUE(editor.seenAdd);
        // A new procedure's text is empty when the editor opens; nothing
        // changed on Cancel.
        EXPECT_TRUE(procedure->udtStoredProcedureProperties().strStoredProcedureSQL.isEmpty());
        EXPECT_FALSE(procedure->blnBeingEdited());
    }
}

TEST_F(CodeObjectTest, AddingAFunctionStartsFromTheCommentedOutExample)
{
    const QString example = QStringLiteral(
        "/* EXAMPLE\r\nCREATE FUNCTION usfSomeFunction()\r\nRETURNS VarChar(50)\r\nAS\r\nBEGIN\r\n"
        "\tReturn 'Hello World'\r\nEND\r\n*/");
    EXPECT_EQ(CFunction::ExampleFunctionSQL(), example);

    // Cancelled: the example stays in the object, which its caller
    // discards; no name work happened and the flag is as it was.
    CFunction* function = FunctionTraits::New(*dbs);
    function->setBlnDirty(false);
    codeDialogs.addEditFunction.result = 2;
    EXPECT_FALSE(function->AddFunction());
    EXPECT_EQ(function->udtFunctionProperties().strFunctionSQL, example);
    EXPECT_TRUE(function->strFunctionName().isEmpty());
    EXPECT_FALSE(function->blnDirty());

    // OK with the example uncommented: the function it creates.
    const QString uncommented = example.mid(12, example.size() - 12 - 4);
    codeDialogs.addEditFunction.result = 1;
    codeDialogs.addEditFunction.text = uncommented;
    EXPECT_TRUE(function->AddFunction());
    EXPECT_EQ(function->strFunctionName(), QStringLiteral("usfSomeFunction"));
    EXPECT_TRUE(function->udtFunctionProperties().strOwner.isEmpty());
    EXPECT_EQ(function->udtFunctionProperties().strFunctionSQL, uncommented);
    EXPECT_TRUE(function->blnDirty());
    EXPECT_FALSE(function->blnBeingEdited());
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

TEST_F(CodeObjectTest, OnlyTheFunctionsHeadRewriteMarksItChanged)
{
    AddNamedTable(QStringLiteral("Taken"));
    dbs->setBlnSchemaDisplayApplicationWarnings(false);
    CFunction* function = FunctionTraits::New(*dbs);
    CStoredProcedure* procedure = StoredProcedureTraits::New(*dbs);
    function->setBlnDirty(false);
    procedure->setBlnDirty(false);
    EXPECT_EQ(function->SyncronizeCreateSQLName(QStringLiteral("Spare"), QStringLiteral("CREATE FUNCTION Taken")),
              QStringLiteral("CREATE FUNCTION Spare"));
    EXPECT_EQ(procedure->SyncronizeCreateSQLName(QStringLiteral("Spare"), QStringLiteral("CREATE PROC Taken")),
              QStringLiteral("CREATE PROC Spare"));
    EXPECT_TRUE(function->blnDirty());
    EXPECT_FALSE(procedure->blnDirty());
    // Nothing to rewrite: the text as given, the flag left alone.
    function->setBlnDirty(false);
    EXPECT_EQ(function->SyncronizeCreateSQLName(QStringLiteral("Spare"), QStringLiteral("SELECT 1")),
              QStringLiteral("SELECT 1"));
    EXPECT_FALSE(function->blnDirty());
}
