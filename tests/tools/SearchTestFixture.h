/*
 * Sets up one schema document in which the token Zq sits in names, owners, descriptions and SQL,
 * and gives tests the means to search it, replace in it and compare it. BuildEveryKind fills the
 * document of the base fixture and leaves plain pointers to the new objects in the members.
 * SearchAll runs the search procedures over it and Lines flattens their rows, while ReplaceRow
 * changes one field and Saved digests the document for a before and after comparison. The document
 * owns the objects, and the pointers are null until BuildEveryKind has run.
 */
#pragma once
// Shared fixture of the search and replace tests: the trigger fixture's real
// document (Customers and Orders, a view and the scripted dialogs) with one
// object of every kind carrying the token "Zq" in every field the search
// reads, and helpers that read the rows back.

#include "CCheckConstraint.h"
#include "CComment.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CType.h"
#include "document/DocumentDigest.h"
#include "model/TriggerTestFixture.h"
#include "modSearchAndReplaceUtilities.h"


class SearchTest : public TriggerTest {
protected:
    // A results row as the search writes it.
    static udtSearchResult Row(int32_t kind, const char* type, int32_t id, int32_t subID = 0)
    {
        // The object name and the match stay at their defaults, so such a row addresses its object
        // by kind, type text and IDs alone. IDs travel as decimal text: 12 becomes "12", and an
        // omitted sub ID becomes "0".
        udtSearchResult row;
        row.lngObjectType = kind;
        row.strResultType = QString::fromLatin1(type);
        row.strObjectID = QString::number(id);
        row.strSubID = QString::number(subID);
        return row;
    }

    // Every kind with the token in each searched field.
    void BuildEveryKind()
    {
        dbs->setStrDatabaseSchemaName(QStringLiteral("SchemaZq"));
        dbs->setStrDatabaseSchemaDescription(QStringLiteral("about Zq"));
        // The two scripts sit in different slots, 2 and 1, so a search that read only the first
        // slot of each would miss this one.
        dbs->setStrBeforeScript(2, QStringLiteral("before Zq"));
        dbs->setStrAfterScript(1, QStringLiteral("after Zq"));

        // release() leaves the plain pointer for the member, and the unique_ptr built around it
        // for Append hands ownership to the document. The fixture must therefore not delete it.
        // The index, rule, function and procedure below are made the same way.
        comment = std::make_unique<CComment>().release();
        comment->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        comment->setStrCommentTitle(QStringLiteral("TitleZq"));
        comment->setClsColumn(QStringLiteral("TextZq"));
        dbs->Append(std::unique_ptr<CComment>(comment));

        check = NewCheck(orders);
        udtCheckConstraintProperties checkRecord = check->udtCheckConstraintProperties();
        // The custom-name flag is stored on its own and the record read back before the name is
        // set, so the name goes on top of the record the object holds once the flag is on. The
        // key, the unique constraint and the index follow the same two steps.
        checkRecord.blnUseCustomName = true;
        check->setUdtCheckConstraintProperties(checkRecord);
        checkRecord = check->udtCheckConstraintProperties();
        checkRecord.strRootName = QStringLiteral("CheckZq");
        // Without prefix and suffix the name is the bare root. The refusal messages in the window
        // tests quote exactly "CheckZq", so a decorated name would break them.
        checkRecord.udtNamingItem.strPrefix.clear();
        checkRecord.udtNamingItem.strSuffix.clear();
        checkRecord.strCheckConstraintSQL = QStringLiteral("Code <> 'Zq'");
        check->setUdtCheckConstraintProperties(checkRecord);

        key = SilentKey(orders, customers);
        udtForeignKeyProperties keyRecord = key->udtForeignKeyProperties();
        keyRecord.blnUseCustomName = true;
        key->setUdtForeignKeyProperties(keyRecord);
        keyRecord = key->udtForeignKeyProperties();
        keyRecord.strRootName = QStringLiteral("KeyZq");
        keyRecord.udtNamingItem.strPrefix.clear();
        keyRecord.udtNamingItem.strSuffix.clear();
        key->setUdtForeignKeyProperties(keyRecord);

        unique = NewConstraint();
        EXPECT_TRUE(unique->AddUniqueConstraintSilently(customers->lngTableID()));
        udtUniqueConstraintProperties uniqueRecord = unique->udtUniqueConstraintProperties();
        uniqueRecord.blnUseCustomName = true;
        unique->setUdtUniqueConstraintProperties(uniqueRecord);
        uniqueRecord = unique->udtUniqueConstraintProperties();
        uniqueRecord.strRootName = QStringLiteral("UniqueZq");
        uniqueRecord.udtNamingItem.strPrefix.clear();
        uniqueRecord.udtNamingItem.strSuffix.clear();
        unique->setUdtUniqueConstraintProperties(uniqueRecord);

        index = std::make_unique<CIndex>().release();
        index->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
        dbs->Append(std::unique_ptr<CIndex>(index));
        index->SetParentTable(orders->lngTableID());
        index->AddColumn(orders->lngTableID(), QStringLiteral("Code"), 0);
        udtIndexProperties indexRecord = index->udtIndexProperties();
        indexRecord.blnUseCustomName = true;
        index->setUdtIndexProperties(indexRecord);
        indexRecord = index->udtIndexProperties();
        indexRecord.strRootName = QStringLiteral("IndexZq");
        // The same clearing as for the constraints, but this record calls its naming part
        // udtNamingConventionItem.
        indexRecord.udtNamingConventionItem.strPrefix.clear();
        indexRecord.udtNamingConventionItem.strSuffix.clear();
        index->setUdtIndexProperties(indexRecord);

        // The table with the token in its name, a column and every text.
        table = AddTable(QStringLiteral("TableZq"));
        Append(table, Column(QStringLiteral("ZqID"), QStringLiteral("Integer"), true));
        udtColumnProperties valued = SizedColumn(QStringLiteral("Amount"), QStringLiteral("VarChar"), QStringLiteral("10"));
        valued.strDefault = QStringLiteral("'Zq'");
        Append(table, valued);
        udtColumnProperties computed = Column(QStringLiteral("Total"), QStringLiteral("Integer"));
        // The value names the column ZqID, so a search for that name meets a column row and a
        // computed value row. Its "* 2" is also what the open block comment test replaces.
        computed.strComputedValue = QStringLiteral("ZqID * 2");
        Append(table, computed);
        udtTableProperties tableRecord = table->udtTableProperties();
        tableRecord.strOwner = QStringLiteral("ownerZq");
        tableRecord.strDescription = QStringLiteral("table Zq");
        table->setUdtTableProperties(tableRecord);

        trigger = SilentTrigger(orders->lngTableID());
        NameTrigger(trigger, QStringLiteral("TriggerZq"));
        Write(trigger, [](udtTriggerProperties& r) {
            r.strTriggerSQL = QStringLiteral("PRINT 'Zq'");
            r.strOwner = QStringLiteral("dboZq");
        });

        type = NewTypeNamed(QStringLiteral("TypeZq"));
        udtTypeProperties typeRecord = type->udtTypeProperties();
        typeRecord.strOwner = QStringLiteral("typeOwnerZq");
        type->setUdtTypeProperties(typeRecord);

        rule = std::make_unique<CRule>().release();
        rule->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::unique_ptr<CRule>(rule));
        rule->setStrRuleName(QStringLiteral("RuleZq"));
        rule->setStrRuleOwner(QStringLiteral("ruleOwnerZq"));
        rule->setStrRuleSQL(QStringLiteral("@value <> 'Zq'"));

        function = std::make_unique<CFunction>().release();
        function->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::unique_ptr<CFunction>(function));
        // Just the SQL text is given. The name FuncZq stands nowhere but in the CREATE FUNCTION
        // statement, which is why the name tests meet it in a row of type "Function SQL".
        function->setUdtFunctionProperties(
            udtFunctionProperties{QString(), QString(), QStringLiteral("CREATE FUNCTION FuncZq() RETURNS INT AS BEGIN RETURN 1 END")});

        procedure = std::make_unique<CStoredProcedure>().release();
        procedure->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::unique_ptr<CStoredProcedure>(procedure));
        // As with the function, ProcZq lives in the statement text alone, so renaming the
        // procedure means editing its SQL.
        procedure->setUdtStoredProcedureProperties(
            udtStoredProcedureProperties{QString(), QString(), QStringLiteral("CREATE PROCEDURE ProcZq AS SELECT 1")});

        view = AddView(QStringLiteral("ViewZq"));
        // The aliases hold the token in lower case. A search for "Zq" meets "ozq" and "czq" only
        // while case is ignored, so tests that respect case leave both aliases alone.
        EXPECT_TRUE(AddSource(view, orders, QStringLiteral("ozq")));
        EXPECT_TRUE(AddSource(view, customers, QStringLiteral("czq"), QStringLiteral("ozq")));
        EXPECT_TRUE(Pick(view, QStringLiteral("ozq"), QStringLiteral("Code")));
        EXPECT_TRUE(Compute(view, QStringLiteral("ozq.OrderID + 1"), QStringLiteral("SumZq")));
        udtViewProperties viewRecord = view->udtViewProperties();
        viewRecord.strOwner = QStringLiteral("viewOwnerZq");
        viewRecord.strDescription = QStringLiteral("view Zq");
        // Two hits in one field, the alias in lower case and the literal in mixed case. The field
        // still counts as one row in the total of 35 that the window test expects.
        viewRecord.strUserSQL = QStringLiteral("WHERE ozq.Code = 'Zq'");
        view->setUdtViewProperties(viewRecord);
        // Custom aliases on both sources.
        for (int32_t i = 1; i <= view->lngFromObjectCount(); ++i)
            view->UpdateFromObjectUseCustomAliasFlag(i, true);
        // Built last so that it sees the final names: the check, index and rule, among others,
        // were appended before they got theirs.
        dbs->BuildNameLookup();
        // Drops what was recorded while building, so a test that counts message boxes counts just
        // those it provoked itself.
        ui().messageBoxes.clear();
    }

    CCheckConstraint* NewCheck(CTable* parent)
    {
        // The plain pointer has to be taken before the move into Append empties the unique_ptr. A
        // failed silent add is reported through EXPECT_TRUE, yet the pointer still comes back, so
        // the caller goes on.
        auto constraint = std::make_unique<CCheckConstraint>();
        CCheckConstraint* added = constraint.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(constraint));
        EXPECT_TRUE(added->AddCheckConstraintSilently(parent->lngTableID()));
        return added;
    }
    CType* NewTypeNamed(const QString& name)
    {
        // The type is appended first and gets its name and its fixed storage type "Int"
        // afterwards, through one record write. The result is owned by the document.
        auto made = std::make_unique<CType>();
        CType* added = made.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(made));
        udtTypeProperties record = added->udtTypeProperties();
        record.strRootName = name;
        record.strPhysicalStorageType = QStringLiteral("Int");
        added->setUdtTypeProperties(record);
        return added;
    }

    // Every search procedure in the window's order for "All Objects".
    std::vector<udtSearchResult> SearchAll(const QString& find, bool ignoreCase = true, bool regularExpression = false,
                                           bool wholeWord = false, bool selectedOnly = false)
    {
        // One results object goes through all the calls, so the order of the calls matters to a
        // test that compares the whole list.
        CSearchResultVector results;
        CDatabaseSchema& d = *dbs;
        SearchDatabaseSchemaComments(d, results, find, ignoreCase, regularExpression, wholeWord, selectedOnly);
        // With selectedOnly just comments, tables and views are searched, the three kinds whose
        // procedures take that flag. The other nine calls know no selection and are skipped in the
        // two guarded blocks.
        if (!selectedOnly) {
            SearchDatabaseSchemaConstraints(d, results, find, ignoreCase, regularExpression, wholeWord);
            SearchDatabaseSchemaFunctions(d, results, find, ignoreCase, regularExpression, wholeWord);
            SearchDatabaseSchemaIndexes(d, results, find, ignoreCase, regularExpression, wholeWord);
            SearchDatabaseSchemaRules(d, results, find, ignoreCase, regularExpression, wholeWord);
            SearchDatabaseSchemaProperties(d, results, find, ignoreCase, regularExpression, wholeWord);
            SearchDatabaseSchemaScripts(d, results, find, ignoreCase, regularExpression, wholeWord);
            SearchDatabaseSchemaStoredProcedures(d, results, find, ignoreCase, regularExpression, wholeWord);
        }
        // Tables stand between the guarded blocks to keep their place before triggers and types;
        // merging the two blocks would change the order of the calls.
        SearchDatabaseSchemaTables(d, results, find, ignoreCase, regularExpression, wholeWord, selectedOnly);
        if (!selectedOnly) {
            SearchDatabaseSchemaTriggers(d, results, find, ignoreCase, regularExpression, wholeWord);
            SearchDatabaseSchemaTypes(d, results, find, ignoreCase, regularExpression, wholeWord);
        }
        SearchDatabaseSchemaViews(d, results, find, ignoreCase, regularExpression, wholeWord, selectedOnly);
        return results.rows;
    }

    // "type kind id sub" of each row, to compare as one list.
    static QStringList Lines(const std::vector<udtSearchResult>& rows)
    {
        // Each line has six parts joined by "|": type, kind, object name, match, object ID and sub
        // ID. A rule with ID 5 could read "Rule Name|8|RuleZq|RuleZq|5|0".
        QStringList lines;
        for (const udtSearchResult& row : rows)
            lines.append(row.strResultType + QLatin1Char('|') + QString::number(row.lngObjectType) + QLatin1Char('|')
                         + row.strObjectName + QLatin1Char('|') + row.strMatch + QLatin1Char('|') + row.strObjectID
                         + QLatin1Char('|') + row.strSubID);
        return lines;
    }

    // The whole document as one text.
    QString Saved() { return documenttest::Digest(*dbs); }

    // One replace of the row with a prepared expression.
    bool ReplaceRow(const udtSearchResult& row, const QString& find, const QString& replacement,
                    bool regularExpression = false, bool ignoreCase = true, bool wholeWord = false)
    {
        // The expression is prepared anew on each call, and the result is that of the replace
        // itself. No window takes part, so a test can check a single row and its refusal directly.
        CSearchExpression expression;
        PrepareSearchExpression(expression, find, ignoreCase, regularExpression, wholeWord, true);
        return ParseAndReplaceSelectedItem(*dbs, &row, expression, replacement);
    }

    // None of these own anything. They point at objects held by the document and are valid only as
    // long as it keeps them.
    CComment* comment = nullptr;
    CCheckConstraint* check = nullptr;
    CForeignKey* key = nullptr;
    CUniqueConstraint* unique = nullptr;
    CIndex* index = nullptr;
    CTable* table = nullptr;
    CTrigger* trigger = nullptr;
    CType* type = nullptr;
    CRule* rule = nullptr;
    CFunction* function = nullptr;
    CStoredProcedure* procedure = nullptr;
    CView* view = nullptr;
};
