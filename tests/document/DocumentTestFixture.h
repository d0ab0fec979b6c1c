/*
 * Gives each test a fresh CDatabaseSchema and builds objects straight into it. The builders follow
 * one path: make the object, keep a plain pointer, give it its document and a new index, move it
 * into the document, then fill in its properties. The document owns the result, and the returned
 * pointers are borrowed. Naming settings are global and matter while the document is made, so
 * SetUp and TearDown set them back. AddEveryKind needs its order: tables first, then what hangs on
 * them, and the name lookup last.
 */
#pragma once
// Shared fixture of the document and index tests: a real document with a
// window stand-in (96 pixels per inch, a recording schema explorer), editor
// dialogs whose answers the tests script (tests/support) (the index editor works on the live
// index as the real dialog does), and helpers that build tables.

#include "CCheckConstraint.h"
#include "CColumn.h"
#include "CComment.h"
#include "CDatabaseSchema.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CForeignKey.h"
#include "CFunction.h"
#include "CIndex.h"
#include "CNamingConvention.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IDatabaseSchemaWindow.h"
#include "ISchemaExplorer.h"
#include "TestSupport.h"
#include "document/StandInWindow.h"
#include "modApplicationSettings.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"
#include "support/FakeTableDialogs.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace doctest {

using coretest::ExplorerCall;
using coretest::StandInWindow;

} // namespace doctest

// One item element each of rules, user-defined types, check constraints
// (on a table named Orders) and comments, as a file holds them.
inline QString SmallKindItems(const QString& kind)
{
    // The texts hang together by name: the type below is bound to this rule, Positive. Comparison
    // signs are written as entities because the SQL stands inside XML.
    if (kind == QLatin1String("Rules"))
        return QStringLiteral("<!-- Positive --><Rule strRootName=\"Positive\"><strRootName>Positive</strRootName>"
                              "<strOwner>dbo</strOwner><strRuleSQL>@value &gt; 0</strRuleSQL></Rule>");
    if (kind == QLatin1String("Types"))
        return QStringLiteral("<!-- Amount --><Type><strRootName>Amount</strRootName>"
                              "<strOwner>dbo</strOwner><strPhysicalStorageType>Money</strPhysicalStorageType>"
                              "<strSize>NotApplicable</strSize><strBindToRule>Positive</strBindToRule>"
                              "<blnNullable>False</blnNullable><blnFutureOnly>False</blnFutureOnly></Type>");
    // Finds its parent by the root name Orders, so a table of that name has to be in the document
    // before this is loaded.
    if (kind == QLatin1String("CheckConstraints"))
        return QStringLiteral("<!-- CK_Orders --><CheckConstraint strParentTableRootName=\"Orders\" strRootName=\"Orders\">"
                              "<strCheckConstraintSQL>OrderID &gt; 0</strCheckConstraintSQL></CheckConstraint>");
    // Reached for every other kind name too, so a misspelt kind gives a comment item and no
    // failure.
    return QStringLiteral("<!-- Note --><Comment><strCommentTitle>Note</strCommentTitle>"
                          "<Display lngTop=\"10\" lngLeft=\"10\"/><strCommentText>Read me</strCommentText></Comment>");
}

// Reads one rule, type, check constraint and comment into the document.
inline void LoadSmallKinds(CDatabaseSchema& document)
{
    // Rules come before types because the type refers to its rule by name.
    for (const QString& kind : {QStringLiteral("Rules"), QStringLiteral("Types"), QStringLiteral("CheckConstraints"),
                               QStringLiteral("Comments")}) {
        XMLDocument xml;
        // Wraps the items in an element named after the kind, for example Rules around one Rule.
        // On failure ASSERT_TRUE leaves this function only; the caller goes on.
        ASSERT_TRUE(xml.LoadXML(QStringLiteral("<") + kind + QStringLiteral(">") + SmallKindItems(kind)
                                + QStringLiteral("</") + kind + QStringLiteral(">")));
        // The loaders expect the container and not the single item. The node refers into xml,
        // which therefore has to live until the loader returns.
        const pugi::xml_node container = xml.doc().first_child();
        if (kind == QLatin1String("Rules"))
            DocumentFileSections::LoadAllRules(document, container, QStringLiteral("Loading"));
        else if (kind == QLatin1String("Types"))
            document.LoadAllTypes(container, QStringLiteral("Loading"));
        else if (kind == QLatin1String("CheckConstraints"))
            document.LoadAllCheckConstraints(container, QStringLiteral("Loading"));
        else
            document.LoadAllComments(container, QStringLiteral("Loading"));
    }
}

class DocumentTest : public UiTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, and TearDown takes down this class's own parts.
        UiTest::SetUp();
        ResetWriteLogState();
        // Tables named by their bare root names: the document keeps custom
        // names (with no prefix or suffix) for new tables.
        setBlnGlobalUseCustomNames(true);
        setBlnGlobalUsePrimaryKeyPrefix(false);
        dbs = std::make_unique<CDatabaseSchema>();
        // Switched back at once: the new document has taken the setting, and other code should
        // meet the usual value.
        setBlnGlobalUseCustomNames(false);
        dbs->setFrmTarget(&window);
        InstallTableDialogs(&dialogs);
    }
    // Dialogs go out first, then the document, while the window it points to still exists. The
    // settings are put back even if a test changed them.
    void TearDown() override
    {
        InstallTableDialogs(nullptr);
        dbs.reset();
        setBlnGlobalUseCustomNames(false);
        setBlnGlobalUsePrimaryKeyPrefix(false);
    }

    // Fills in name, data type and key flag and leaves the other fields at the record's defaults.
    // The result still has to be added to a table.
    static udtColumnProperties Column(const QString& name, const QString& dataType, bool key = false)
    {
        udtColumnProperties record;
        record.strColumnName = name;
        record.strDataType = dataType;
        record.blnPrimaryKey = key;
        return record;
    }

    // A table whose full name is its root name (custom name without prefix
    // or suffix), with columns of the given names and data types.
    CTable* AddTable(const QString& rootName, const std::vector<std::pair<QString, QString>>& columns = {},
                     CDatabaseSchema* document = nullptr)
    {
        // A null document stands for the fixture's own, so tests with a second document can use
        // the same helper.
        CDatabaseSchema* target = document ? document : dbs.get();
        auto table = std::make_unique<CTable>();
        CTable* added = table.get();
        added->SetDatabaseSchema(target, target->lngNewSchemaObjectIndex(), true);
        target->Append(std::move(table));
        // Reads the whole record, changes three fields and writes it back, so the other properties
        // keep the values the table was made with.
        udtTableProperties record = added->udtTableProperties();
        record.strRootName = rootName;
        record.blnUseNamingConvention = false;
        record.blnUsePrimaryKeyReferencesPrefix = false;
        added->setUdtTableProperties(record);
        for (const auto& column : columns) {
            udtColumnProperties c = Column(column.first, column.second);
            added->AddColumnSilently(c, QString(), false, false);
        }
        // Comes last because it registers the names the table has by now; before the record is set
        // they would not be the ones asked for.
        target->AddToNameLookup(added->lngTableID(), added->strTableName(), added->strTablePrimaryKeyName());
        return added;
    }

    // A table of the document whose custom prefix keeps its full name apart
    // from other tables of the same root.
    CTable* AddPrefixedTable(const QString& rootName, const QString& prefix)
    {
        CTable* table = AddTable(rootName);
        udtTableProperties record = table->udtTableProperties();
        // Takes effect because AddTable has already turned the naming convention off for this
        // table.
        record.udtCustomNamingConventionItem.strPrefix = prefix;
        table->setUdtTableProperties(record);
        return table;
    }

    // A non-custom index of the document over the named columns.
    CIndex* AddIndex(CTable* table, const QStringList& columns, int32_t type = 1,
                     CDatabaseSchema* document = nullptr)
    {
        CDatabaseSchema* target = document ? document : dbs.get();
        auto index = std::make_unique<CIndex>();
        CIndex* added = index.get();
        added->SetDatabaseSchema(target, target->lngNewSchemaObjectIndex(), false);
        target->Append(std::move(index));
        udtIndexProperties record = added->udtIndexProperties();
        record.blnUseCustomName = false;
        added->setUdtIndexProperties(record);
        // The parent is set before the columns, which are then added by table ID and column name,
        // in the order given.
        added->SetParentTable(table->lngTableID());
        for (const QString& name : columns)
            added->AddColumn(table->lngTableID(), name, 0);
        // Only 0 is acted on. With the default 1, or another number, the index keeps the type it
        // was made with.
        if (type == 0)
            added->SetIndexType(0, false, true);
        return added;
    }

    // Collects the prompts of the message boxes recorded so far, oldest first. Clear the recorded
    // boxes before the step under test to see its prompts alone.
    QStringList Prompts() const
    {
        QStringList prompts;
        for (const auto& box : HeadlessUI().messageBoxes)
            prompts.append(box.prompt);
        return prompts;
    }

    // In the same order as Prompts(), so equal positions belong to the same box.
    QStringList Titles() const
    {
        QStringList titles;
        for (const auto& box : HeadlessUI().messageBoxes)
            titles.append(box.title);
        return titles;
    }

    // Index columns count from 1 up to and including the count; the returned list counts from 0.
    static QStringList IndexColumnNames(const CIndex* index)
    {
        QStringList names;
        for (int32_t i = 1; i <= index->lngColumnCount(); ++i)
            names.append(index->udtIndexColumn(i).strColumnName);
        return names;
    }

    // ---- One object of every kind ----------------------------------------
    // What AddEveryKind puts into a document.
    struct EveryKind {
        CTable* customers = nullptr;      // CustomerID (key), Code
        CTable* orders = nullptr;         // OrderID (key), CustomerID
        CIndex* index = nullptr;          // on Orders.CustomerID
        CUniqueConstraint* constraint = nullptr;   // on Customers.Code
        CForeignKey* key = nullptr;       // Orders to Customers
        CView* view = nullptr;            // CustomerView over Customers
        CTrigger* trigger = nullptr;      // on Customers
        // Named GetOrders.
        CStoredProcedure* procedure = nullptr;
        // OrderCount, a scalar function, so its GRANT is EXECUTE.
        CFunction* function = nullptr;
        // Named Positive.
        CRule* rule = nullptr;
        // Amount, bound to Positive.
        CType* type = nullptr;
        // On Orders, found by name.
        CCheckConstraint* check = nullptr;
        CComment* comment = nullptr;
    };

    // One object of every kind, each changed flag as its making left it; the
    // name index is built afterwards.
    EveryKind AddEveryKind()
    {
        EveryKind made;
        // AddTable takes names and types but no key flag, so the key column is added separately
        // and stands after Code.
        made.customers = AddTable(QStringLiteral("Customers"), {{QStringLiteral("Code"), QStringLiteral("Integer")}});
        udtColumnProperties key = Column(QStringLiteral("CustomerID"), QStringLiteral("Integer"), true);
        made.customers->AddColumnSilently(key, QString(), false, false);
        made.orders = AddTable(QStringLiteral("Orders"), {{QStringLiteral("CustomerID"), QStringLiteral("Integer")}});
        key = Column(QStringLiteral("OrderID"), QStringLiteral("Integer"), true);
        made.orders->AddColumnSilently(key, QString(), false, false);
        made.index = AddIndex(made.orders, {QStringLiteral("CustomerID")});

        auto constraint = std::make_unique<CUniqueConstraint>();
        made.constraint = constraint.get();
        made.constraint->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(constraint));
        // EXPECT and not ASSERT, here and below: ASSERT returns without a value and does not
        // compile in a function that returns one.
        EXPECT_TRUE(made.constraint->SetParentTable(made.customers->lngTableID()));
        EXPECT_TRUE(made.constraint->AddColumn(made.customers->lngTableID(), QStringLiteral("Code")));
        // Follows the parent and the column, so the name is worked out with both in place.
        made.constraint->UpdateUniqueConstraintName(false);

        auto foreignKey = std::make_unique<CForeignKey>();
        made.key = foreignKey.get();
        made.key->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(foreignKey));
        // The table holding the reference comes first, the table referred to second.
        EXPECT_TRUE(made.key->AddForeignKeySilently(made.orders->lngTableID(), made.customers->lngTableID()));

        auto view = std::make_unique<CView>();
        made.view = view.get();
        made.view->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(view));
        udtViewProperties viewRecord = made.view->udtViewProperties();
        viewRecord.blnUseCustomName = true;
        made.view->setUdtViewProperties(viewRecord);
        // Read again after the switch to a custom name, so the second write starts from what the
        // view holds now and not from the older copy.
        viewRecord = made.view->udtViewProperties();
        viewRecord.strRootName = QStringLiteral("CustomerView");
        // Prefix and suffix are emptied so that the name is exactly CustomerView.
        viewRecord.udtCustomNamingItem.strPrefix.clear();
        viewRecord.udtCustomNamingItem.strSuffix.clear();
        made.view->setUdtViewProperties(viewRecord);
        EXPECT_TRUE(made.view->AddFromObjectSilently(made.customers->lngTableID(), 11, QString(), QString()));

        auto trigger = std::make_unique<CTrigger>();
        made.trigger = trigger.get();
        made.trigger->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(trigger));
        EXPECT_TRUE(made.trigger->AddTriggerSilently(made.customers->lngTableID()));

        auto procedure = std::make_unique<CStoredProcedure>();
        made.procedure = procedure.get();
        made.procedure->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(procedure));
        // The record takes name, owner and CREATE text in that order.
        made.procedure->setUdtStoredProcedureProperties(
            {QStringLiteral("GetOrders"), QString(), QStringLiteral("CREATE PROCEDURE GetOrders\r\nAS\r\nSELECT 1")});

        auto function = std::make_unique<CFunction>();
        made.function = function.get();
        made.function->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(function));
        made.function->setUdtFunctionProperties(
            {QStringLiteral("OrderCount"), QString(),
             QStringLiteral("CREATE FUNCTION OrderCount()\r\nRETURNS int\r\nAS\r\nBEGIN RETURN 1 END")});

        // Needs Orders to exist already, because the check constraint names it as its parent.
        LoadSmallKinds(*dbs);
        // Loading appends and the collections count from 1, so the index equal to the count is the
        // object just loaded.
        made.rule = dbs->clsRule(dbs->lngRuleCount());
        made.type = dbs->clsType(dbs->lngTypeCount());
        made.check = dbs->clsCheckConstraint(dbs->lngCheckConstraintCount());
        made.comment = dbs->clsComment(dbs->lngCommentCount());
        dbs->BuildNameLookup();
        return made;
    }

    // Declared before the document that points to it: members are destroyed in reverse order, so
    // the window outlasts the document even without TearDown.
    doctest::StandInWindow window;
    testsupport::FakeTableDialogs dialogs;
    std::unique_ptr<CDatabaseSchema> dbs;
};
