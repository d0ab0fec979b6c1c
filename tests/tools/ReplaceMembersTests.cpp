// The per-field replace of every kind through the dispatch: what each writes, its gates, the setters' cleaning and
// propagation, and the rows that fail.

#include "SearchTestFixture.h"

#include "CSchemaKindTable.h"
#include "CViewColumn.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

// Fixture for replacing through search rows: it fills the document with an object of each kind
// whose texts hold the token "Zq", and finds the row to hand to the replace.
class ReplaceMembersTest : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        BuildEveryKind();
        // Building the objects may raise messages; they are cleared so that LastBox and the checks
        // for no message speak of the test alone.
        ui().messageBoxes.clear();
    }
    // The one row of the search for the token with that result type and kind.
    udtSearchResult Hit(const char* type, int32_t kind, const QString& find = QStringLiteral("Zq"))
    {
        // The search runs anew at each call, so the row reflects the document as it is now. When
        // nothing matches, the failure is recorded and an empty row returned, and the test goes
        // on.
        for (const udtSearchResult& row : SearchAll(find))
            if (row.strResultType == QLatin1String(type) && row.lngObjectType == kind)
                return row;
        ADD_FAILURE() << "no row " << type;
        return udtSearchResult();
    }
    QString LastBox() { return ui().messageBoxes.empty() ? QString() : ui().messageBoxes.back().prompt; }
};

TEST_F(ReplaceMembersTest, EachMemberWritesItsFieldThroughTheSetter)
{
    // The read is a function and not a value, so the field is fetched after the replace. For
    // functions and procedures it returns the name, because replacing in their CREATE text renames
    // the object.
    const struct {
        const char* type;
        int32_t kind;
        std::function<QString()> read;
        QString expected;
    } cases[] = {
        {"Table Name", 11, [&] { return table->strTableName(); }, "TableXy"},
        {"Table Owner", 11, [&] { return table->udtTableProperties().strOwner; }, "ownerXy"},
        {"Table Description", 11, [&] { return table->udtTableProperties().strDescription; }, "table Xy"},
        {"Table Column", 11, [&] { return table->clsColumn(1)->strColumnName(); }, "XyID"},
        {"Table Column Default", 11, [&] { return table->clsColumn(2)->udtColumnProperties().strDefault; }, "'Xy'"},
        {"Table Column Computed Value", 11, [&] { return table->clsColumn(3)->udtColumnProperties().strComputedValue; },
         "XyID * 2"},
        {"Foreign Key Constraint Name", 5, [&] { return key->udtForeignKeyProperties().strRootName; }, "KeyXy"},
        {"Unique Constraint Name", 13, [&] { return unique->udtUniqueConstraintProperties().strRootName; }, "UniqueXy"},
        {"Index Name", 7, [&] { return index->udtIndexProperties().strRootName; }, "IndexXy"},
        {"Check Constraint Name", 3, [&] { return check->udtCheckConstraintProperties().strRootName; }, "CheckXy"},
        {"Check Constraint SQL", 3, [&] { return check->udtCheckConstraintProperties().strCheckConstraintSQL; },
         "Code <> 'Xy'"},
        {"Comment Title", 4, [&] { return comment->strCommentTitle(); }, "TitleXy"},
        {"Comment Text", 4, [&] { return comment->clsColumn(); }, "TextXy"},
        {"View Name", 15, [&] { return view->strViewName(); }, "ViewXy"},
        {"View Owner", 15, [&] { return view->udtViewProperties().strOwner; }, "viewOwnerXy"},
        {"View Description", 15, [&] { return view->udtViewProperties().strDescription; }, "view Xy"},
        {"View SQL", 15, [&] { return view->udtViewProperties().strUserSQL; }, "WHERE oXy.Code = 'Xy'"},
        {"View Column", 15, [&] { return view->clsColumn(2)->strColumnName(); }, "SumXy"},
        {"Trigger Name", 12, [&] { return trigger->udtTriggerProperties().strRootName; }, "TriggerXy"},
        {"Trigger Owner", 12, [&] { return trigger->udtTriggerProperties().strOwner; }, "dboXy"},
        {"Trigger SQL", 12, [&] { return trigger->udtTriggerProperties().strTriggerSQL; }, "PRINT 'Xy'"},
        {"Type Name", 14, [&] { return type->strTypeName(); }, "TypeXy"},
        {"Type Owner", 14, [&] { return type->udtTypeProperties().strOwner; }, "typeOwnerXy"},
        {"Rule Name", 8, [&] { return rule->strRuleName(); }, "RuleXy"},
        {"Rule Owner", 8, [&] { return rule->strRuleOwner(); }, "ruleOwnerXy"},
        {"Rule SQL", 8, [&] { return rule->strRuleSQL(); }, "@value <> 'Xy'"},
        {"Function SQL", 6, [&] { return function->strFunctionName(); }, "FuncXy"},
        {"Stored Procedure SQL", 10, [&] { return procedure->strStoredProcedureName(); }, "ProcXy"},
        {"Schema Name", 9, [&] { return dbs->strDatabaseSchemaName(); }, "SchemaXy"},
        {"Schema Description", 9, [&] { return dbs->strDatabaseSchemaDescription(); }, "about Xy"},
        {"Before Script", 2, [&] { return dbs->strBeforeScript(2); }, "before Xy"},
        {"After Script", 1, [&] { return dbs->strAfterScript(1); }, "after Xy"},
    };
    // One document serves all the cases, so each replacement stays in place while the later ones
    // run and must not spoil their rows.
    for (const auto& each : cases) {
        const udtSearchResult row = Hit(each.type, each.kind);
        EXPECT_TRUE(ReplaceRow(row, QStringLiteral("Zq"), QStringLiteral("Xy"))) << each.type;
        // Checked apart from the return value: a replace could report success and still leave the
        // field as it was.
        EXPECT_EQ(each.read(), each.expected) << each.type;
    }
    EXPECT_TRUE(ui().messageBoxes.empty()) << qPrintable(LastBox());
}

// The texts each kind's row in the table of kinds gives search and replace
// are the result types its search writes, one for one: a text the search
// never writes, or a row whose type no text of its kind serves, would leave
// a field that is found but not replaced.
TEST_F(ReplaceMembersTest, EachKindsTextsAreTheResultTypesItsSearchWrites)
{
    std::set<std::pair<int32_t, QString>> searched;
    // Rows of a kind that has no entry in the table of kinds are left out, as the table cannot be
    // held to them.
    for (const udtSearchResult& row : SearchAll(QStringLiteral("Zq")))
        if (SchemaKindRowOf(row.lngObjectType))
            searched.insert({row.lngObjectType, row.strResultType});
    std::set<std::pair<int32_t, QString>> texts;
    std::set<QString> members;
    for (const udtSchemaKindRow& kind : SchemaKindTable()) {
        SCOPED_TRACE(kind.word);
        // Stops the test here, since the next line calls through this pointer.
        ASSERT_NE(kind.Texts, nullptr);
        EXPECT_FALSE(kind.Texts().empty());
        for (const udtSchemaKindText& text : kind.Texts()) {
            // The insert reports false for a pair already there, so a result type may appear once
            // within a kind. The same type may serve two kinds, as "Table Column Computed Value"
            // does for 11 and 15.
            EXPECT_TRUE(texts.insert({kind.kind, QString::fromLatin1(text.resultType)}).second) << text.resultType;
            // Members, unlike result types, have to be unique over all the kinds together.
            EXPECT_TRUE(members.insert(QString::fromLatin1(text.member)).second) << text.member;
            EXPECT_NE(text.ReplaceAt, nullptr) << text.resultType;
            // The two functions belong together: a text either reads a name and can judge a new
            // one, or does neither.
            EXPECT_EQ(text.NameAt == nullptr, text.TakesNameAt == nullptr) << text.resultType;
        }
    }
    // Equality works in both directions: a type found but not in the table fails, and so does a
    // text in the table that the search does not write.
    EXPECT_EQ(texts, searched);
}

// Every text that holds a name, of every kind, reads the name its object
// holds, refuses a replacement that leaves one the object would not keep
// and lets a fresh valid one through; a text that holds no name refuses
// nothing.
TEST_F(ReplaceMembersTest, EveryNameTextReadsItsObjectsNameAndRefusesOneItWouldNotKeep)
{
    // A view edited by hand keeps its whole CREATE text, so its "View SQL" holds a name. The view
    // built by the fixture holds only a clause there, and so its row is not in the list below.
    CView* manual = AddView(QStringLiteral("ManualZq"));
    udtViewProperties record = manual->udtViewProperties();
    record.blnManualEdit = true;
    record.strViewSQL = QStringLiteral("CREATE VIEW ManualZq AS SELECT 1 AS A");
    manual->setUdtViewProperties(record);
    // Setting the record must not have renamed the view, or the name expected in the table below
    // would be wrong.
    ASSERT_EQ(manual->strViewName(), QStringLiteral("ManualZq"));
    // The sub number is the column or source within the object, counted from 1, and 0 where the
    // text belongs to the object itself. The last field marks names that are read out of a CREATE
    // text.
    const struct {
        const char* type;
        int32_t kind;
        int32_t id;
        int32_t sub;
        const char* name;
        bool inCreateText = false;
    } cases[] = {
        {"Table Name", 11, table->lngTableID(), 0, "TableZq"},
        {"Table Column", 11, table->lngTableID(), 1, "ZqID"},
        {"View Name", 15, view->lngViewID(), 0, "ViewZq"},
        {"View Column", 15, view->lngViewID(), 2, "SumZq"},
        {"View From Object Alias", 15, view->lngViewID(), 1, "ozq"},
        {"View SQL", 15, manual->lngViewID(), 0, "ManualZq", true},
        {"Foreign Key Constraint Name", 5, key->lngForeignKeyID(), 0, "KeyZq"},
        {"Unique Constraint Name", 13, unique->lngUniqueConstraintID(), 0, "UniqueZq"},
        {"Index Name", 7, index->lngIndexID(), 0, "IndexZq"},
        {"Check Constraint Name", 3, check->lngCheckConstraintID(), 0, "CheckZq"},
        {"Trigger Name", 12, trigger->lngTriggerID(), 0, "TriggerZq"},
        {"Type Name", 14, type->lngTypeID(), 0, "TypeZq"},
        {"Rule Name", 8, rule->lngRuleID(), 0, "RuleZq"},
        {"Function SQL", 6, function->lngFunctionID(), 0, "FuncZq", true},
        {"Stored Procedure SQL", 10, procedure->lngStoredProcedureID(), 0, "ProcZq", true},
    };
    const QString before = Saved();
    std::set<QString> named;
    // Hides the fixture's foreign key of the same name from here on, so the table above, which
    // needs that one, has to come first. The text made here tells one row from another.
    auto key = [](const udtSearchResult& row) {
        return row.strResultType + QLatin1Char('|') + row.strObjectID + QLatin1Char('|') + row.strSubID;
    };
    // Asks only whether the replacement would be refused; nothing is replaced, which the
    // comparison of the saved document at the end confirms.
    auto refusal = [&](const udtSearchResult& row, const QString& find, const QString& replacement) {
        CSearchExpression expression;
        PrepareSearchExpression(expression, find, false, false, false, true);
        return RefusedNameAfterReplace(*dbs, row, expression, replacement);
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.type);
        const udtSearchResult row = Row(each.kind, each.type, each.id, each.sub);
        named.insert(key(row));
        const QString name = QString::fromLatin1(each.name);
        // For "TableZq" this makes "[TableZq-]". In a plain name field the brackets are part of
        // the name; in a CREATE text they only quote it, so the name read back there is
        // "TableZq-".
        const QString invalid = QLatin1Char('[') + name + QStringLiteral("-]");
        const std::optional<udtRefusedName> refused = refusal(row, name, invalid);
        // Has to stop the test when empty, because the next lines look inside the result.
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->current, name);
        EXPECT_EQ(refused->replaced, each.inCreateText ? name + QLatin1Char('-') : invalid);
        EXPECT_EQ(refused->reason, enuRefusedName::Invalid);
        EXPECT_FALSE(refusal(row, name, name + QStringLiteral("Other")).has_value());
    }
    // The remaining rows hold no name, so even "[-]", which no name text would accept, must raise
    // no objection.
    for (const udtSearchResult& row : SearchAll(QStringLiteral("Zq"))) {
        if (!named.count(key(row))) {
            EXPECT_FALSE(refusal(row, QStringLiteral("Zq"), QStringLiteral("[-]")).has_value())
                << qPrintable(row.strResultType);
        }
    }
    EXPECT_EQ(Saved(), before);
}

// A replacement that would leave a column default holding a comment is
// refused with the reason, and the document keeps the default it had; one
// that puts the comment marks inside the literal is written.
TEST_F(ReplaceMembersTest, AColumnDefaultIsNotReplacedIntoACommentedOne)
{
    const QString before = Saved();
    // The find text includes the closing quote, so 'Zq' becomes 'Zq' -- old: the literal ends
    // before the dashes, and they begin a comment.
    EXPECT_FALSE(ReplaceRow(Hit("Table Column Default", 11), QStringLiteral("Zq'"), QStringLiteral("Zq' -- old")));
    EXPECT_EQ(table->clsColumn(2)->udtColumnProperties().strDefault, QStringLiteral("'Zq'"));
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(LastBox().contains(CColumn::DefaultCommentRefusal())) << qPrintable(LastBox());
    ui().messageBoxes.clear();
    // Without the quote in the find text the same marks land inside the literal, 'Zq -- old', and
    // are plain text.
    EXPECT_TRUE(ReplaceRow(Hit("Table Column Default", 11), QStringLiteral("Zq"), QStringLiteral("Zq -- old")));
    EXPECT_EQ(table->clsColumn(2)->udtColumnProperties().strDefault, QStringLiteral("'Zq -- old'"));
    EXPECT_TRUE(ui().messageBoxes.empty()) << qPrintable(LastBox());
}

// A replacement that would leave a "/*" unclosed in a text a statement
// writes is refused with a message naming the field, and the document keeps
// its text; a comment closed within the text, or the marks in a literal, are
// written.
TEST_F(ReplaceMembersTest, ATextOfTheStatementsIsNotReplacedIntoAnOpenBlockComment)
{
    // The second case has the result type of a table column but kind 15, and so reaches the view's
    // column. The last field name stops at the opening quote because the constraint's name follows
    // it.
    const struct {
        const char* type;
        int32_t kind;
        const char* find;
        std::function<QString()> read;
        const char* field;
    } cases[] = {
        {"Table Column Computed Value", 11, "* 2",
         [&] { return table->clsColumn(3)->udtColumnProperties().strComputedValue; },
         "The Computed Value of the Column 'TableZq.Total'"},
        {"Table Column Computed Value", 15, "+ 1", [&] { return view->clsColumn(2)->strComputedValue(); },
         "The Computed Column of the View Column 'ViewZq.SumZq'"},
        {"Check Constraint SQL", 3, "'Zq'", [&] { return check->udtCheckConstraintProperties().strCheckConstraintSQL; },
         "The Check SQL of the Check Constraint '"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.field);
        // One row serves both replaces below: the first is refused and leaves the text it was
        // found in.
        const udtSearchResult row = Hit(each.type, each.kind);
        const QString find = QString::fromLatin1(each.find);
        const QString before = Saved();
        const QString text = each.read();
        ui().messageBoxes.clear();
        EXPECT_FALSE(ReplaceRow(row, find, QStringLiteral("/* ") + find));
        EXPECT_EQ(each.read(), text);
        EXPECT_EQ(Saved(), before);
        EXPECT_TRUE(LastBox().contains(QString::fromLatin1(each.field))) << qPrintable(LastBox());
        EXPECT_TRUE(LastBox().contains(QStringLiteral(" after the replace holds a /* that is not closed.  Nothing was "
                                                      "replaced.")))
            << qPrintable(LastBox());
        ui().messageBoxes.clear();
        // The comment is closed before the old text, and the quoted marks inside it do not count
        // as a second opening.
        EXPECT_TRUE(ReplaceRow(row, find, QStringLiteral("/* '/*' */ ") + find));
        // The text is copied because QString's replace changes the string it is called on.
        EXPECT_EQ(each.read(), QString(text).replace(find, QStringLiteral("/* '/*' */ ") + find));
        EXPECT_TRUE(ui().messageBoxes.empty()) << qPrintable(LastBox());
    }
}

TEST_F(ReplaceMembersTest, TheSameTextWritesNothingAndACaseChangeIsWritten)
{
    const QString before = Saved();
    // Replacing the token by itself has to count as success for each row, although the saved
    // document stays as it was.
    for (const udtSearchResult& row : SearchAll(QStringLiteral("Zq")))
        EXPECT_TRUE(ReplaceRow(row, QStringLiteral("Zq"), QStringLiteral("Zq"), false, false))
            << qPrintable(row.strResultType);
    EXPECT_EQ(Saved(), before);
    // Found although the letter case differs, and written although the names differ only in case;
    // a comparison that ignores case would take this for no change.
    EXPECT_TRUE(ReplaceRow(Hit("Table Name", 11), QStringLiteral("zq"), QStringLiteral("ZQ")));
    EXPECT_EQ(table->strTableName(), QStringLiteral("TableZQ"));
    EXPECT_TRUE(ReplaceRow(Hit("View Column", 15), QStringLiteral("zq"), QStringLiteral("ZQ")));
    EXPECT_EQ(view->clsColumn(2)->strColumnName(), QStringLiteral("SumZQ"));
}

TEST_F(ReplaceMembersTest, MissingObjectsColumnsAndCraftedRowsFailAndChangeNothing)
{
    const QString before = Saved();
    udtSearchResult gone = Hit("Table Name", 11);
    // Each crafted row spoils one part of a good one: an object that does not exist, column 0
    // where columns count from 1, and numbers past the end.
    gone.strObjectID = QStringLiteral("9999");
    udtSearchResult noColumn = Hit("Table Column", 11);
    noColumn.strSubID = QStringLiteral("0");
    udtSearchResult pastColumns = Hit("Table Column", 11);
    pastColumns.strSubID = QStringLiteral("99");
    udtSearchResult viewColumn = Hit("View Column", 15);
    viewColumn.strSubID = QStringLiteral("9");
    udtSearchResult notNumber = Hit("Rule Name", 8);
    notNumber.strObjectID = QStringLiteral("12x");
    udtSearchResult tooLarge = Hit("Rule Name", 8);
    // This is 2 to the power of 32. Cut to 32 bits it would turn into 0, so the conversion has to
    // notice that the number does not fit.
    tooLarge.strObjectID = QStringLiteral("4294967296");
    udtSearchResult page = Hit("After Script", 1);
    page.strObjectID = QStringLiteral("11");
    udtSearchResult alias = Hit("View From Object Alias", 15);
    // The view's aliases "ozq" and "czq" are at 1 and 2; there is no alias to replace at 3.
    alias.strSubID = QStringLiteral("3");
    for (const udtSearchResult& row : {gone, noColumn, pastColumns, viewColumn, notNumber, tooLarge, page, alias})
        EXPECT_FALSE(ReplaceRow(row, QStringLiteral("Zq"), QStringLiteral("Xy")))
            << qPrintable(row.strResultType + " " + row.strObjectID + " " + row.strSubID);
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(LastBox().isEmpty() == false);
}

TEST_F(ReplaceMembersTest, AnUnknownKindOrResultTypeFailsWithItsLogEntry)
{
    udtSearchResult unknownKind = Hit("Table Name", 11);
    // No kind has the number 0, so the dispatch itself fails and the message names it and not a
    // function of one kind.
    unknownKind.lngObjectType = 0;
    EXPECT_FALSE(ReplaceRow(unknownKind, QStringLiteral("Zq"), QStringLiteral("Xy")));
    EXPECT_TRUE(LastBox().contains(QStringLiteral("ParseAndReplaceSelectedItem().  Error:  Unknown Object type: 0")))
        << qPrintable(LastBox());
    udtSearchResult unknownType = Hit("Table Name", 11);
    // Only the letter case is wrong, which shows that result types are compared exactly.
    unknownType.strResultType = QStringLiteral("table name");
    EXPECT_FALSE(ReplaceRow(unknownType, QStringLiteral("Zq"), QStringLiteral("Xy")));
    EXPECT_TRUE(LastBox().contains(QStringLiteral("ParseAndReplaceTable().  Error:  Unknown result type: table name")));
    // The same wrong type now goes to the view's function: the kind picks the function first, and
    // the type is looked up there.
    unknownType.lngObjectType = 15;
    EXPECT_FALSE(ReplaceRow(unknownType, QStringLiteral("Zq"), QStringLiteral("Xy")));
    EXPECT_TRUE(LastBox().contains(QStringLiteral("ParseAndReplaceView().  Error:  Unknown result View: table name")));
    EXPECT_EQ(table->strTableName(), QStringLiteral("TableZq"));
}

TEST_F(ReplaceMembersTest, GatesLeaveNamesWithoutCustomNamingAlone)
{
    udtForeignKeyProperties keyRecord = key->udtForeignKeyProperties();
    // Without custom naming the key's name is not the user's to replace. The row still reports
    // success, since leaving it alone is the right result.
    keyRecord.blnUseCustomName = false;
    key->setUdtForeignKeyProperties(keyRecord);
    const QString keyName = key->strForeignKeyName();
    // The row is put together by hand, so the gate is tested whether or not a search would list
    // the field.
    udtSearchResult keyRow = Row(5, "Foreign Key Constraint Name", key->lngForeignKeyID());
    EXPECT_TRUE(ReplaceRow(keyRow, QStringLiteral("_"), QStringLiteral("Xy")));
    EXPECT_EQ(key->strForeignKeyName(), keyName);
    comment->setStrCommentTitle(QString());
    // The pattern ".*" also matches an empty text, so without the gate the empty title would
    // become "Xy".
    EXPECT_TRUE(ReplaceRow(Row(4, "Comment Title", comment->lngCommentID()), QStringLiteral(".*"),
                           QStringLiteral("Xy"), true));
    EXPECT_TRUE(comment->strCommentTitle().isEmpty()) << "an empty title is never replaced";
    // An empty owner has no gate: it takes the replacement of the empty match.
    udtTableProperties record = customers->udtTableProperties();
    record.strOwner.clear();
    customers->setUdtTableProperties(record);
    // The pattern "^" matches at the start of even an empty text, so the result is the replacement
    // alone, "dbo".
    EXPECT_TRUE(ReplaceRow(Row(11, "Table Owner", customers->lngTableID()), QStringLiteral("^"), QStringLiteral("dbo"),
                           true))
        << qPrintable(LastBox());
    EXPECT_EQ(customers->udtTableProperties().strOwner, QStringLiteral("dbo"));
}

TEST_F(ReplaceMembersTest, SettersCleanRepairAndCarryARename)
{
    // A column rename reaches the index and the view that use it.
    const int32_t code = 3;
    // Fixes the column's position, on which the rest of this test depends.
    ASSERT_EQ(orders->clsColumn(code)->strColumnName(), QStringLiteral("Code"));
    EXPECT_TRUE(ReplaceRow(Row(11, "Table Column", orders->lngTableID(), code), QStringLiteral("Code"),
                           QStringLiteral("Kode")));
    EXPECT_EQ(orders->clsColumn(code)->strColumnName(), QStringLiteral("Kode"));
    EXPECT_EQ(index->udtIndexColumn(1).strColumnName, QStringLiteral("Kode"));
    // The column's expression in the view follows the rename, while the alias before the point
    // stays.
    EXPECT_EQ(view->clsColumn(1)->strComputedValue(), QStringLiteral("ozq.Kode"));
    // Owners lose what is not a letter, digit or underscore.
    EXPECT_TRUE(ReplaceRow(Hit("Table Owner", 11), QStringLiteral("Zq"), QStringLiteral("a.b c")));
    EXPECT_EQ(table->udtTableProperties().strOwner, QStringLiteral("ownerabc"));
    EXPECT_TRUE(ReplaceRow(Hit("Rule Owner", 8), QStringLiteral("Zq"), QStringLiteral("-x")));
    EXPECT_EQ(rule->strRuleOwner(), QStringLiteral("ruleOwnerx"));
    // A table name taken by another table fails the row, and nothing is written.
    EXPECT_FALSE(ReplaceRow(Hit("Table Name", 11), QStringLiteral("TableZq"), QStringLiteral("Orders")));
    EXPECT_EQ(table->strTableName(), QStringLiteral("TableZq"));
    // So does a column name taken in its table (in another letter case too).
    EXPECT_FALSE(ReplaceRow(Row(11, "Table Column", orders->lngTableID(), code), QStringLiteral("Kode"),
                            QStringLiteral("orderid")));
    EXPECT_EQ(orders->clsColumn(code)->strColumnName(), QStringLiteral("Kode"));
    // A column's own name in another letter case is its own.
    EXPECT_TRUE(ReplaceRow(Row(11, "Table Column", orders->lngTableID(), code), QStringLiteral("Kode"),
                           QStringLiteral("KODE")));
    EXPECT_EQ(orders->clsColumn(code)->strColumnName(), QStringLiteral("KODE"));
    // Script pages are stored trimmed.
    EXPECT_TRUE(ReplaceRow(Hit("After Script", 1), QStringLiteral("after"), QStringLiteral("   ")));
    EXPECT_EQ(dbs->strAfterScript(1), QStringLiteral("Zq"));
    // A procedure is renamed from its new CREATE text, PROC included.
    EXPECT_TRUE(ReplaceRow(Hit("Stored Procedure SQL", 10), QStringLiteral("PROCEDURE ProcZq"),
                           QStringLiteral("PROC Other")));
    EXPECT_EQ(procedure->strStoredProcedureName(), QStringLiteral("Other"));
}

TEST_F(ReplaceMembersTest, OneAliasRowReplacesInItsOwnSourceAndACaseChangeIsStored)
{
    const udtSearchResult second = Hit("View From Object Alias", 15, QStringLiteral("czq"));
    // The sub number is the position of the source in the view. It, and not the text, decides
    // which alias is replaced, though "zq" occurs in both.
    ASSERT_EQ(second.strSubID, QStringLiteral("2"));
    EXPECT_TRUE(ReplaceRow(second, QStringLiteral("zq"), QStringLiteral("xy")));
    EXPECT_EQ(view->udtFromObject(1).strAlias, QStringLiteral("ozq"));
    EXPECT_EQ(view->udtFromObject(2).strAlias, QStringLiteral("cxy"));
    const udtSearchResult first = Hit("View From Object Alias", 15, QStringLiteral("ozq"));
    EXPECT_TRUE(ReplaceRow(first, QStringLiteral("ozq"), QStringLiteral("OZQ")));
    EXPECT_EQ(view->udtFromObject(1).strAlias, QStringLiteral("OZQ"));
    // The second source names the first as its parent by alias, so a rename that stopped at the
    // first would leave it pointing at nothing.
    EXPECT_EQ(view->udtFromObject(2).strParentTableAlias, QStringLiteral("OZQ")) << "carried to the child source";
    EXPECT_EQ(view->clsColumn(1)->strComputedValue(), QStringLiteral("OZQ.Code")) << "and to the columns";
    // An alias the replacement empties is refused.
    EXPECT_FALSE(ReplaceRow(first, QStringLiteral("OZQ"), QString()));
}

// The explorer fails when the scripts folder is reloaded.
class FailingExplorerWindow : public coretest::StandInWindow {
public:
    // Called by the document when the before script is set, which puts the exception inside the
    // setter.
    void LoadSchemaExplorerNode(const QString&, bool) override { throw std::runtime_error("the explorer failed"); }
};

TEST_F(ReplaceMembersTest, ASetterThatTrappedAFailureFailsTheRow)
{
    FailingExplorerWindow failing;
    dbs->setFrmTarget(&failing);
    // The setter traps the exception, so none arrives here; the failed row is the only way the
    // caller learns of it.
    EXPECT_FALSE(ReplaceRow(Hit("Before Script", 2), QStringLiteral("Zq"), QStringLiteral("Xy")));
    // The fixture's window is put back before the local one is destroyed, or the document would
    // keep a pointer to an object that is gone.
    dbs->setFrmTarget(&window);
}

TEST_F(ReplaceMembersTest, ATriggerThatCanNoLongerFireInsteadOfFailsAndStaysAsItWas)
{
    CTrigger* insteadOf = RuledTrigger(orders->lngTableID(), enuActivationInsteadOf, false, false, true);
    // The trigger has to start as a valid INSTEAD OF one, or its later failure would prove
    // nothing.
    ASSERT_EQ(insteadOf->udtTriggerProperties().enuActivationType, enuActivationInsteadOf);
    // The text gets its own token, "Zq2", so the replace further down has one clear match.
    Write(insteadOf, [](udtTriggerProperties& r) { r.strTriggerSQL = QStringLiteral("PRINT 'Zq2'"); });
    udtForeignKeyProperties record = key->udtForeignKeyProperties();
    // SQL Server allows no INSTEAD OF DELETE trigger on a table whose foreign key cascades
    // deletes. Turning the cascade on after the trigger exists makes the next write to the trigger
    // run into that rule.
    record.blnDeleteCascade = true;
    key->setUdtForeignKeyProperties(record);
    ASSERT_TRUE(key->udtForeignKeyProperties().blnDeleteCascade);
    // Taken before the replace, as the caller is expected to restore from it when a row fails.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    const QString before = Saved();
    ui().messageBoxes.clear();
    EXPECT_FALSE(ReplaceRow(Row(12, "Trigger SQL", insteadOf->lngTriggerID()), QStringLiteral("Zq2"),
                            QStringLiteral("Xy")));
    // Compared from the end because the message starts with a part that is not fixed here.
    EXPECT_TRUE(LastBox().endsWith(QStringLiteral("ReplaceTriggerSQL().  Error.  The Trigger '")
                                   + insteadOf->strTriggerName()
                                   + QStringLiteral("' can no longer fire INSTEAD OF; nothing was replaced.")))
        << qPrintable(LastBox());
    // The window's restore puts the trigger back exactly.
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
    EXPECT_EQ(Saved(), before);
}

TEST_F(ReplaceMembersTest, AReplaceThatTakesTooLongFailsTheRow)
{
    // The "!" after the 3000 letters keeps the pattern's "$" from matching, and the nested repeats
    // then try a vast number of ways to split the letters before giving up.
    dbs->setStrAfterScript(4, QString(3000, QLatin1Char('a')) + QLatin1Char('!'));
    CSearchBudget::SetBudgetMilliseconds(1);
    // The second branch, "a", would match at once if the first were quietly dropped, so a search
    // that gave up without a word would write "b" into the page.
    EXPECT_FALSE(ReplaceRow(Row(1, "After Script", 4), QStringLiteral("(a+)+$|a"), QStringLiteral("b"), true));
    // The budget is shared by all searches, so it is set back straight after the call and before
    // the checks.
    CSearchBudget::SetBudgetMilliseconds(0);
    EXPECT_TRUE(LastBox().endsWith(
        QStringLiteral("ReplaceSchemaAfterScript().  Error.  The regular expression takes too long.")))
        << qPrintable(LastBox());
    // The page still begins with its old letters, so no part of the result was stored.
    EXPECT_TRUE(dbs->strAfterScript(4).startsWith(QStringLiteral("aaa")));
}

TEST_F(ReplaceMembersTest, TheDriverRefusesAnEmptyFindTextAndNoRow)
{
    const QString before = Saved();
    const udtSearchResult row = Hit("Table Name", 11);
    EXPECT_FALSE(ReplaceDatabaseSchema(*dbs, &row, QString(), QStringLiteral("Xy"), true, false, false));
    EXPECT_FALSE(ReplaceDatabaseSchema(*dbs, nullptr, QStringLiteral("Zq"), QStringLiteral("Xy"), true, false, false));
    EXPECT_EQ(Saved(), before);
    // The same row with both arguments in place goes through, so the two refusals above came from
    // the empty text and the missing row alone.
    EXPECT_TRUE(ReplaceDatabaseSchema(*dbs, &row, QStringLiteral("Zq"), QStringLiteral("Xy"), true, false, false));
    EXPECT_EQ(table->strTableName(), QStringLiteral("TableXy"));
}

} // namespace
