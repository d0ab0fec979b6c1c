#pragma once
// Shared fixture of the rule and user-defined type tests: the document
// fixture's real document and window stand-in, the rule and type editors
// whose answers the tests script, and helpers that make rules and types the
// way the document does.

#include "CRule.h"
#include "CType.h"
#include "document/DocumentTestFixture.h"
#include "support/FakeObjectDialogs.h"

class RuleTypeTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        InstallObjectDialogs(&objectDialogs);
    }
    void TearDown() override
    {
        InstallObjectDialogs(nullptr);
        DocumentTest::TearDown();
    }

    // A new empty document in place of the fixture's, made as the fixture
    // makes it (tables named by their bare root names).
    void FreshDocument()
    {
        setBlnGlobalUseCustomNames(true);
        dbs = std::make_unique<CDatabaseSchema>();
        setBlnGlobalUseCustomNames(false);
        dbs->setFrmTarget(&window);
        window.calls.clear();
    }

    // A new rule bound to the document with a fresh ID, standing last in its
    // collection; with a name, named through the setter and entered in the
    // name index.
    CRule* NewRule(const QString& name = QString(), CDatabaseSchema* document = nullptr)
    {
        CDatabaseSchema* target = document ? document : dbs.get();
        auto rule = std::make_unique<CRule>();
        CRule* added = rule.get();
        added->SetDatabaseSchema(target, target->lngNewSchemaObjectIndex());
        target->Append(std::move(rule));
        if (!name.isEmpty()) {
            added->setStrRuleName(name);
            added->setStrRuleSQL(QStringLiteral("@value > 0"));
            target->AddToNameLookup(added->lngRuleID(), added->strRuleName(), QString());
        }
        return added;
    }

    // A new type bound to the document with a fresh ID, standing last in its
    // collection; with a name, its record written with that name over the
    // storage type.
    CType* NewType(const QString& name = QString(), const QString& storageType = QStringLiteral("Int"),
                   CDatabaseSchema* document = nullptr)
    {
        CDatabaseSchema* target = document ? document : dbs.get();
        auto type = std::make_unique<CType>();
        CType* added = type.get();
        added->SetDatabaseSchema(target, target->lngNewSchemaObjectIndex());
        target->Append(std::move(type));
        if (!name.isEmpty()) {
            udtTypeProperties record = added->udtTypeProperties();
            record.strRootName = name;
            record.strPhysicalStorageType = storageType;
            added->setUdtTypeProperties(record);
        }
        return added;
    }

    // A write of the type's current record with a change.
    static void Write(CType* type, const std::function<void(udtTypeProperties&)>& change)
    {
        udtTypeProperties record = type->udtTypeProperties();
        change(record);
        type->setUdtTypeProperties(record);
    }

    std::vector<doctest::ExplorerCall> ExplorerUpdates() const
    {
        std::vector<doctest::ExplorerCall> updates;
        for (const auto& call : window.calls)
            if (call.what == QStringLiteral("update"))
                updates.push_back(call);
        return updates;
    }

    // The first element child of a parsed text.
    static pugi::xml_node Element(XMLDocument& xml, const QString& text)
    {
        EXPECT_TRUE(xml.LoadXML(text));
        return xml.doc().first_child();
    }

    testsupport::FakeObjectDialogs objectDialogs;
};
