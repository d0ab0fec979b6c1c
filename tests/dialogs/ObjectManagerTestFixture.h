/*
 * Fills a document before each test and keeps a pointer to each object it adds, so a test can act
 * on one object and check the rest. The New helpers work alike: create the object, bind it to the
 * document under a new index, hand it over, then fill it in. The document owns the objects, and
 * the fields are plain pointers into it. SetUp ends by building the name lookup and clearing the
 * dirty flag and the recorded prompts, so a test sees its own effects. ObjectBytes and Prompts
 * then show what changed and what was asked.
 */
#pragma once
// Shared fixture of the object name and owner manager tests: the trigger
// fixture's real document (Customers and Orders named by their root names,
// keys from the default convention) with one object of every kind the
// managers list: Products (named through the convention), a foreign key, a
// unique constraint, an index and a check constraint, the custom-named view
// OrderList and the hand-written view HandView, a trigger on Orders, a
// stored procedure, a function, a rule and a type. The editors are the
// shared fakes; the run's pause is cut to a few milliseconds.

#include "CCheckConstraint.h"
#include "CFunction.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CType.h"
#include "model/TriggerTestFixture.h"
#include "modWindows32API.h"
#include "modXMLUtilities.h"
#include "support/FakeObjectDialogs.h"
#include "support/DialogDriver.h"

#include <QApplication>

class ObjectManagerTest : public TriggerTest {
protected:
    void SetUp() override
    {
        TriggerTest::SetUp();
        // The fakes are a member of this fixture, so the installed pointer has to be withdrawn in
        // TearDown before they are destroyed.
        InstallObjectDialogs(&objectDialogs);
        SetWaitCeiling(5);
        products = TableTest::AddTable(QStringLiteral("Products"), true);
        Append(products, Column(QStringLiteral("ProductID"), QStringLiteral("Integer"), true));
        foreignKey = SilentKey(orders, customers);
        unique = Constraint(customers, {QStringLiteral("Code")});
        index = NewIndex(orders);
        check = NewCheckConstraint(orders);
        orderList = AddView(QStringLiteral("OrderList"));
        handView = AddView(QStringLiteral("HandView"));
        // The properties are taken as a copy and written back whole, so the fields not touched
        // here keep their values.
        udtViewProperties view = handView->udtViewProperties();
        view.blnManualEdit = true;
        view.strViewSQL = QStringLiteral("CREATE VIEW [dbo].[HandView] AS SELECT 1 AS One");
        handView->setUdtViewProperties(view);
        trigger = SilentTrigger(orders->lngTableID());
        procedure = NewProcedure(QStringLiteral("CREATE PROCEDURE [dbo].[GetOrders] AS SELECT 1"));
        function = NewFunction(QStringLiteral("CREATE FUNCTION dbo.CountOrders() RETURNS int AS BEGIN RETURN 1 END"));
        rule = NewRule(QStringLiteral("Positive"));
        type = NewType(QStringLiteral("Money2"));
        // The lookup is built only after the last object has been added and named, so that it can
        // cover them all.
        dbs->BuildNameLookup();
        // Filling the document must not count as a change: a test reads this flag as the result of
        // its own action.
        dbs->setBlnDirty(false);
        ui().Clear();
    }
    void TearDown() override
    {
        // The wait ceiling and the dialogs are set outside the fixture, so they are put back
        // before the base fixture takes its part down.
        SetWaitCeiling(-1);
        InstallObjectDialogs(nullptr);
        TriggerTest::TearDown();
    }

    // Adds an index on the table and returns it while the document keeps ownership. A failure is
    // reported with EXPECT, since a fatal ASSERT cannot be used in a function that returns a
    // value.
    CIndex* NewIndex(CTable* table)
    {
        auto made = std::make_unique<CIndex>();
        // The raw pointer must be taken before the move, which leaves made empty.
        CIndex* added = made.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(made));
        EXPECT_TRUE(added->AddIndexSilently(table->lngTableID()));
        return added;
    }
    CCheckConstraint* NewCheckConstraint(CTable* table)
    {
        auto made = std::make_unique<CCheckConstraint>();
        CCheckConstraint* added = made.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(made));
        EXPECT_TRUE(added->AddCheckConstraintSilently(table->lngTableID()));
        return added;
    }
    CStoredProcedure* NewProcedure(const QString& text)
    {
        auto made = std::make_unique<CStoredProcedure>();
        CStoredProcedure* added = made.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(made));
        // Only the SQL text is given and the two fields before it stay empty, so the procedure's
        // name is passed nowhere but inside the statement.
        added->setUdtStoredProcedureProperties(udtStoredProcedureProperties{QString(), QString(), text});
        return added;
    }
    CFunction* NewFunction(const QString& text)
    {
        auto made = std::make_unique<CFunction>();
        CFunction* added = made.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(made));
        added->setUdtFunctionProperties(udtFunctionProperties{QString(), QString(), text});
        return added;
    }
    CRule* NewRule(const QString& name)
    {
        auto made = std::make_unique<CRule>();
        CRule* added = made.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(made));
        added->setStrRuleName(name);
        added->setStrRuleSQL(QStringLiteral("@value > 0"));
        return added;
    }
    CType* NewType(const QString& name)
    {
        auto made = std::make_unique<CType>();
        CType* added = made.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(made));
        // Starts from the type's own record and changes two fields, which leaves the others at the
        // values the new object came with.
        udtTypeProperties record = added->udtTypeProperties();
        record.strRootName = name;
        record.strPhysicalStorageType = QStringLiteral("Int");
        added->setUdtTypeProperties(record);
        return added;
    }

    // The document's objects as saved: equal bytes, equal objects.
    QByteArray ObjectBytes() const
    {
        XMLDocument xml;
        CDatabaseSchema::InitializeXMLDocumentForSchema(xml);
        EXPECT_TRUE(dbs->SaveDatabaseSchemaObjects(xml.doc().document_element(), QString()));
        return xml.ToBytes();
    }
    QStringList Prompts() const
    {
        QStringList prompts;
        for (const auto& box : HeadlessUI().messageBoxes)
            prompts.append(box.prompt);
        return prompts;
    }

    testsupport::FakeObjectDialogs objectDialogs;
    CTable* products = nullptr;
    CForeignKey* foreignKey = nullptr;
    CUniqueConstraint* unique = nullptr;
    CIndex* index = nullptr;
    CCheckConstraint* check = nullptr;
    CView* orderList = nullptr;
    CView* handView = nullptr;
    CTrigger* trigger = nullptr;
    CStoredProcedure* procedure = nullptr;
    CFunction* function = nullptr;
    CRule* rule = nullptr;
    CType* type = nullptr;
};
