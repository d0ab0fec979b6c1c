// The stored-procedure wizard's texts on a small real document, without a
// window: Add, Edit and Delete over tables with identity, primary-key,
// computed, timestamp and reserved-word columns; the expected texts are
// written out from the templates by hand.

#include "CStoredProcedureWizardText.h"

#include "CStoredProcedure.h"
#include "model/TableTestFixture.h"

namespace {

using textconstants::CRLF;

// Padding in the expected texts is written as a sum: the letters by which a name falls short of
// the table's longest column name, plus 12. In Items the longest is RowVersion with 10 letters, so
// @Title gets 5 + 12 spaces and @Qty gets 7 + 12.
QString Gap(int count)
{
    return QString(count, QLatin1Char(' '));
}

// Lines joined by CR LF, without a line end after the last.
QString WizardLines(const QStringList& lines)
{
    // An empty string in the list becomes a blank line, which is how the expected texts space out
    // their blocks.
    return lines.join(CRLF);
}

// The expected texts append their first statement straight to this, so it has to end with the
// blank line after BEGIN TRANSACTION.
const QString kWizardBodyStart = QStringLiteral("AS\r\nSET NOCOUNT ON\r\n\r\nBEGIN TRANSACTION\r\n\r\n");

class StoredProcedureWizardTextTest : public TableTest {
protected:
    void SetUp() override
    {
        // The base class goes first because the steps below already work on dbs.
        TableTest::SetUp();
        // The convention's procedure item: prefix "usp", suffix "_X".
        CNamingConvention* convention = dbs->clsNamingConvention();
        for (int32_t i = 1; i <= convention->lngNamingConventionItemsCount(); ++i) {
            // The item is a local variable, so the new prefix and suffix reach the convention
            // through UpdateNamingConventionItem, at the same 1-based position. With them, an Add
            // on Items is named uspAddItems_X.
            udtNamingConventionItem item = convention->udtNamingConventionItems(i);
            if (item.strType == QStringLiteral("StoredProcedure")) {
                item.strPrefix = QStringLiteral("usp");
                item.strSuffix = QStringLiteral("_X");
                convention->UpdateNamingConventionItem(item, i);
            }
        }
        // Items: identity key, two plain columns, a computed one and a
        // timestamp typed in lower case (stored as the type list spells it);
        // RowVersion is the longest name.
        items = AddTable(QStringLiteral("Items"));
        udtColumnProperties id = Column(QStringLiteral("ItemID"), QStringLiteral("Integer"), true);
        id.blnIdentity = true;
        id.lngSeed = 1;
        id.lngIncrement = 1;
        Append(items, id);
        Append(items, SizedColumn(QStringLiteral("Title"), QStringLiteral("VarChar"), QStringLiteral("50")));
        Append(items, Column(QStringLiteral("Qty"), QStringLiteral("Integer")));
        udtColumnProperties total = Column(QStringLiteral("Total"), QStringLiteral("Integer"));
        // A computed value keeps Total out of the expected parameter lists, the INSERT and the
        // SET, although its type is a plain Integer.
        total.strComputedValue = QStringLiteral("Qty * 2");
        Append(items, total);
        Append(items, Column(QStringLiteral("RowVersion"), QStringLiteral("timestamp")));
        // Lines: a two-column primary key without identity and a reserved word.
        lines = AddTable(QStringLiteral("Lines"));
        Append(lines, Column(QStringLiteral("LineID"), QStringLiteral("Integer"), true));
        Append(lines, Column(QStringLiteral("OrderNo"), QStringLiteral("Integer"), true));
        // Key needs brackets as a column name but not as a parameter, so the texts pair [Key] with
        // @Key.
        Append(lines, SizedColumn(QStringLiteral("Key"), QStringLiteral("VarChar"), QStringLiteral("20")));
        // Stamps: nothing a procedure may insert or assign.
        stamps = AddTable(QStringLiteral("Stamps"));
        udtColumnProperties ident = Column(QStringLiteral("Ident"), QStringLiteral("Integer"), true);
        ident.blnIdentity = true;
        ident.lngSeed = 1;
        ident.lngIncrement = 1;
        Append(stamps, ident);
        Append(stamps, Column(QStringLiteral("Stamp"), QStringLiteral("TimeStamp")));
        // This generator serves the name test; the test of the texts makes its own object for each
        // case.
        generator.dbsSourceDatabaseSchema = dbs.get();
    }

    static std::vector<int32_t> Positions(std::initializer_list<int32_t> positions)
    {
        // The positions are appended to what NewLongArray returns instead of replacing it, so the
        // list keeps the start that function gives it. Positions count columns from 1: in Items, 1
        // is ItemID and 2 is Title.
        std::vector<int32_t> list = NewLongArray();
        list.insert(list.end(), positions);
        return list;
    }

    CTable* items = nullptr;
    CTable* lines = nullptr;
    CTable* stamps = nullptr;
    CStoredProcedureWizardText generator;
};

TEST_F(StoredProcedureWizardTextTest, TextsOfEveryKind)
{
    // Two cases share this text: ticked or not, the identity column is no parameter and comes back
    // through @@IDENTITY. RowVersion is left out of the list as well, yet its 10 letters still set
    // the padding. The first parameter has a space where the later ones have a comma.
    const QString itemsAdd =
        QStringLiteral("CREATE PROCEDURE uspAddItems_X\r\n") + QStringLiteral("\t @Title") + Gap(5 + 12) +
        QStringLiteral("VarChar(50)\r\n") + QStringLiteral("\t,@Qty") + Gap(7 + 12) + QStringLiteral("Integer\r\n") +
        kWizardBodyStart +
        WizardLines({QStringLiteral("\t-- Create new record"), QStringLiteral("\tINSERT INTO Items( Title, Qty )"),
                     QStringLiteral("\tVALUES( @Title, @Qty )"), QString(), QStringLiteral("COMMIT TRANSACTION"),
                     QString(), QStringLiteral("-- Return ID to calling program"),
                     QStringLiteral("SELECT @@IDENTITY AS ItemID")});
    // The tail of the parameter list when @LineID stands first, hence the leading comma.
    // linesAddWithID can't reuse it, because there @OrderNo is the first parameter and takes the
    // space instead.
    const QString linesParameters = QStringLiteral("\t,@OrderNo") + Gap(12) + QStringLiteral("Integer\r\n") +
                                    QStringLiteral("\t,@Key") + Gap(4 + 12) + QStringLiteral("VarChar(20)\r\n");
    // The ticked LineID turns from a parameter into a declared variable that the procedure fills
    // itself. With a highest LineID of 7 the new row gets 8; on an empty table MAX gives NULL,
    // NULL + 1 stays NULL, and the IF sets 1. The four spaces after Integer in the DECLARE line
    // belong to the compared text.
    const QString linesAddWithID =
        QStringLiteral("CREATE PROCEDURE uspAddLines_X\r\n") + QStringLiteral("\t @OrderNo") + Gap(12) +
        QStringLiteral("Integer\r\n") + QStringLiteral("\t,@Key") + Gap(4 + 12) + QStringLiteral("VarChar(20)\r\n") +
        kWizardBodyStart + QStringLiteral("\tDECLARE @LineID") + Gap(12) + QStringLiteral("Integer    \r\n") +
        WizardLines({QString(), QStringLiteral("\t-- Get the highest ID and Lock the Table until the end of the transaction"),
                     QStringLiteral("\tSELECT @LineID = MAX( LineID ) + 1 FROM Lines (TABLOCKX)"), QString(),
                     QStringLiteral("\t-- Is the ID null ( i.e the Table is empty )?"),
                     QStringLiteral("\tIF @LineID IS NULL"), QStringLiteral("\t\t-- Default ID to 1"),
                     QStringLiteral("\t\tSELECT @LineID = 1"), QString(), QStringLiteral("\t-- Create new record"),
                     QStringLiteral("\tINSERT INTO Lines( LineID, OrderNo, [Key] )"),
                     QStringLiteral("\tVALUES( @LineID, @OrderNo, @Key )"), QString(),
                     QStringLiteral("COMMIT TRANSACTION"), QString(), QStringLiteral("-- Return ID to calling program"),
                     QStringLiteral("SELECT @LineID AS LineID")});
    // With no tick and no identity the caller supplies every column and there is no ID to return.
    // This text therefore stops after the commit, and it ends with a blank line where the other
    // Add texts go on to the SELECT.
    const QString linesAddNoTick =
        QStringLiteral("CREATE PROCEDURE uspAddLines_X\r\n") + QStringLiteral("\t @LineID") + Gap(1 + 12) +
        QStringLiteral("Integer\r\n") + linesParameters + kWizardBodyStart +
        QStringLiteral("\t-- Create new record\r\n\tINSERT INTO Lines( LineID, OrderNo, [Key] )\r\n"
                       "\tVALUES( @LineID, @OrderNo, @Key )\r\n\r\nCOMMIT TRANSACTION\r\n\r\n");
    // With no parameters, AS follows the CREATE line directly. INSERT has no columns to name, so
    // it takes DEFAULT VALUES, and the identity is still returned.
    const QString stampsAdd = QStringLiteral("CREATE PROCEDURE uspAddStamps_X\r\n") + kWizardBodyStart +
                              QStringLiteral("\t-- Create new record\r\n\tINSERT INTO Stamps DEFAULT VALUES\r\n\r\n"
                                             "COMMIT TRANSACTION\r\n\r\n-- Return ID to calling program\r\n"
                                             "SELECT @@IDENTITY AS Ident");
    // Belongs to the edits that compare a timestamp. If someone has changed the row since it was
    // read, its RowVersion no longer matches, the UPDATE touches 0 rows, and the procedure rolls
    // back and returns before it reaches COMMIT.
    const QString rowCountCheck =
        QStringLiteral("\t-- Was the row updated?\r\n\tIF @@ROWCOUNT <> 1\r\n\tBEGIN\r\n"
                       "\t\tRAISERROR( 'Record has already been updated or was deleted', 16, 1 )\r\n"
                       "\t\tROLLBACK TRANSACTION\r\n\t\tRETURN\r\n\tEND\r\n\r\n");
    // Edit lists its parameters in table order whichever column is ticked, so both edits of Items
    // share this block. RowVersion is passed in for the comparison although it is never assigned.
    const QString itemsEditParameters = QStringLiteral("\t @ItemID") + Gap(4 + 12) + QStringLiteral("Integer\r\n") +
                                        QStringLiteral("\t,@Title") + Gap(5 + 12) + QStringLiteral("VarChar(50)\r\n") +
                                        QStringLiteral("\t,@Qty") + Gap(7 + 12) + QStringLiteral("Integer\r\n") +
                                        QStringLiteral("\t,@RowVersion") + Gap(12) + QStringLiteral("Timestamp\r\n");
    const QString itemsEdit = QStringLiteral("CREATE PROCEDURE uspEditItems_X\r\n") + itemsEditParameters +
                              kWizardBodyStart +
                              QStringLiteral("\tSET NOCOUNT ON\r\n\r\n\t-- Update the record\r\n\tUPDATE\r\n\t\tItems\r\n"
                                             "\tSET\r\n\t\t Title = @Title\r\n\t\t,Qty = @Qty\r\n"
                                             "\tWHERE\r\n\t\tItemID = @ItemID\r\n\t\tAND RowVersion = @RowVersion\r\n\r\n") +
                              rowCountCheck + QStringLiteral("COMMIT TRANSACTION");
    // Ticking Title moves it from SET to WHERE. The unticked ItemID stays a parameter but appears
    // in neither clause, since an identity column can't be assigned. Qty is now the first
    // assignment and takes the space instead of the comma.
    const QString itemsEditByTitle =
        QStringLiteral("CREATE PROCEDURE uspEditItems_X\r\n") + itemsEditParameters + kWizardBodyStart +
        QStringLiteral("\tSET NOCOUNT ON\r\n\r\n\t-- Update the record\r\n\tUPDATE\r\n\t\tItems\r\n"
                       "\tSET\r\n\t\t Qty = @Qty\r\n"
                       "\tWHERE\r\n\t\tTitle = @Title\r\n\t\tAND RowVersion = @RowVersion\r\n\r\n") +
        rowCountCheck + QStringLiteral("COMMIT TRANSACTION");
    const QString linesEdit = QStringLiteral("CREATE PROCEDURE uspEditLines_X\r\n") + QStringLiteral("\t @LineID") +
                              Gap(1 + 12) + QStringLiteral("Integer\r\n") + linesParameters + kWizardBodyStart +
                              QStringLiteral("\t-- Update the record\r\n\tUPDATE\r\n\t\tLines\r\n\tSET\r\n\t\t [Key] = @Key\r\n"
                                             "\tWHERE\r\n\t\tLineID = @LineID\r\n\t\tAND OrderNo = @OrderNo\r\n\r\n"
                                             "COMMIT TRANSACTION");
    // The case passes the positions as 2, 1, and both the parameters and the WHERE conditions
    // follow that order, unlike Edit, which keeps to the table's.
    const QString linesDelete = QStringLiteral("CREATE PROCEDURE uspDeleteLines_X\r\n") + QStringLiteral("\t @OrderNo") +
                                Gap(12) + QStringLiteral("Integer\r\n") + QStringLiteral("\t,@LineID") + Gap(1 + 12) +
                                QStringLiteral("Integer\r\n") + kWizardBodyStart +
                                QStringLiteral("\t-- Delete the record\r\n\tDELETE FROM\r\n\t\tLines\r\n"
                                               "\tWHERE\r\n\t\tOrderNo = @OrderNo\r\n\t\tAND LineID = @LineID\r\n\r\n"
                                               "COMMIT TRANSACTION");
    struct Case {
        const char* what;
        const CTable* table;
        std::vector<int32_t> ids;
        int32_t kind;
        QString expected;
    };
    const Case cases[] = {
        {"Add, identity ticked", items, Positions({1}), enuWizardAdd, itemsAdd},
        {"Add, identity unticked is still returned", items, Positions({}), enuWizardAdd, itemsAdd},
        {"Add, one ID column without identity", lines, Positions({1}), enuWizardAdd, linesAddWithID},
        {"Add, no tick and no identity", lines, Positions({}), enuWizardAdd, linesAddNoTick},
        {"Add, nothing to insert", stamps, Positions({}), enuWizardAdd, stampsAdd},
        {"Edit with a timestamp column", items, Positions({1}), enuWizardEdit, itemsEdit},
        {"Edit, identity unticked", items, Positions({2}), enuWizardEdit, itemsEditByTitle},
        {"Edit without a timestamp column", lines, Positions({1, 2}), enuWizardEdit, linesEdit},
        {"Delete in list order", lines, Positions({2, 1}), enuWizardDelete, linesDelete},
        {"kind 3", lines, Positions({1}), 3, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case keeps blnHasTimestampColumn from carrying over, for example
        // from an edit of Items to the edit of Lines.
        CStoredProcedureWizardText texts;
        texts.dbsSourceDatabaseSchema = dbs.get();
        EXPECT_EQ(texts.GenerateStoredProcedureText(c.table->lngTableID(), c.ids, c.kind), c.expected);
        // The flag is expected just for an Edit of Items. It stays false for an Add on Items or
        // Stamps, although both tables have a timestamp column.
        EXPECT_EQ(texts.blnHasTimestampColumn, c.kind == enuWizardEdit && c.table == items);
    }
    EXPECT_TRUE(HeadlessUI().messageBoxes.empty());
}

TEST_F(StoredProcedureWizardTextTest, TheNameIsRepairedWhenTakenExceptByTheEditedProcedure)
{
    const QString head = QStringLiteral("CREATE PROCEDURE ");
    // Another object holds the built name: it comes back numbered.
    CTable* clash = AddTable(QStringLiteral("uspDeleteLines_X"));
    // The name is entered in the lookup by hand, so that uspDeleteLines_X counts as taken when the
    // generator builds it.
    dbs->AddToNameLookup(clash->lngTableID(), clash->strTableName(), QString());
    const QString repaired = generator.GenerateStoredProcedureText(lines->lngTableID(), Positions({1}), enuWizardDelete);
    const QString firstLine = repaired.section(CRLF, 0, 0);
    EXPECT_TRUE(firstLine.startsWith(head + QStringLiteral("uspDeleteLines_X_"))) << firstLine.toStdString();
    // The number itself is left open; the test asks for an underscore after the built name and a
    // digit at the end.
    EXPECT_TRUE(firstLine.back().isDigit());

    // The procedure being edited may keep its own name.
    auto procedure = std::make_unique<CStoredProcedure>();
    // The plain pointer is taken before the unique_ptr is moved into dbs, and is the test's way to
    // reach the procedure afterwards.
    CStoredProcedure* own = procedure.get();
    own->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
    dbs->Append(std::move(procedure));
    // No name is set directly: it is read out of the CREATE PROCEDURE text. That is why the lookup
    // entry follows this call, and why the name is asserted before the test relies on it.
    own->setUdtStoredProcedureProperties({QString(), QString(), head + QStringLiteral("uspEditLines_X AS SELECT 1")});
    dbs->AddToNameLookup(own->lngStoredProcedureID(), own->strStoredProcedureName(), QString());
    ASSERT_EQ(own->strStoredProcedureName(), QStringLiteral("uspEditLines_X"));
    generator.lngStoredProcedureID = own->lngStoredProcedureID();
    EXPECT_EQ(generator.GenerateStoredProcedureText(lines->lngTableID(), Positions({1}), enuWizardEdit).section(CRLF, 0, 0),
              head + QStringLiteral("uspEditLines_X"));
    // With an ID of 0 no procedure counts as the one being edited, so the same name is now taken
    // and must come back changed.
    generator.lngStoredProcedureID = 0;
    EXPECT_NE(generator.GenerateStoredProcedureText(lines->lngTableID(), Positions({1}), enuWizardEdit).section(CRLF, 0, 0),
              head + QStringLiteral("uspEditLines_X"));
}

} // namespace
