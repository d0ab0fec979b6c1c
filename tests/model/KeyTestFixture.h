#pragma once
// Shared fixture of the foreign-key and unique-constraint tests: the table
// fixture's real document, two related tables, and key dialogs whose answers
// the tests script (the unique-constraint editor changes the live constraint
// as the real one does).

#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "CUniqueConstraint.h"
#include "IKeyEditors.h"
#include "TableTestFixture.h"
#include "modXMLUtilities.h"

#include <functional>

namespace keytest {

class FakeForeignKeyEditor : public IForeignKeyEditor {
public:
    struct Script {
        int32_t result = 2;
        int32_t childTableID = 0;
        int32_t parentTableID = 0;
        int32_t constraintID = -1;
        udtForeignKeyProperties properties;
        ForeignKeyColumnList columns{1};
        // What SetFormValues received.
        bool add = false;
        int32_t givenChild = 0;
        int32_t givenParent = 0;
        int32_t givenConstraint = 0;
        bool givenChildLock = false;
        bool givenUseCustomName = false;
        int shows = 0;
    };
    explicit FakeForeignKeyEditor(Script& script) : m_script(script) {}
    void SetFormValues(bool add, CDatabaseSchema*, int32_t, int32_t childTableID, int32_t parentTableID,
                       int32_t constraintID, const udtForeignKeyProperties& properties, const ForeignKeyColumnList&,
                       bool childLock) override
    {
        m_script.add = add;
        m_script.givenChild = childTableID;
        m_script.givenParent = parentTableID;
        m_script.givenConstraint = constraintID;
        m_script.givenChildLock = childLock;
        m_script.givenUseCustomName = properties.blnUseCustomName;
    }
    void Show() override { ++m_script.shows; }
    int32_t GetResult() const override { return m_script.result; }
    void GetFormValues(int32_t& childTableID, int32_t& parentTableID, int32_t& constraintID,
                       udtForeignKeyProperties& properties, ForeignKeyColumnList& columns) override
    {
        childTableID = m_script.childTableID;
        parentTableID = m_script.parentTableID;
        constraintID = m_script.constraintID;
        properties = m_script.properties;
        columns = m_script.columns;
    }

private:
    Script& m_script;
};

class FakeUniqueConstraintEditor : public IUniqueConstraintEditor {
public:
    struct Script {
        // Changes the live constraint while "open"; returns the result.
        std::function<int32_t(CDatabaseSchema*, int32_t)> onShow;
        bool dirty = false;
        bool sawBeingEdited = false;
        int shows = 0;
    };
    explicit FakeUniqueConstraintEditor(Script& script) : m_script(script) {}
    void SetFormValues(bool, CDatabaseSchema* dbs, int32_t id) override
    {
        m_dbs = dbs;
        m_id = id;
    }
    void Show() override
    {
        ++m_script.shows;
        int32_t index = 0;
        if (m_dbs && m_dbs->IsValidUniqueConstraintID(m_id, index))
            m_script.sawBeingEdited = m_dbs->clsUniqueConstraint(index)->blnBeingEdited();
        m_result = m_script.onShow ? m_script.onShow(m_dbs, m_id) : 2;
    }
    bool blnDirty() const override { return m_script.dirty; }
    int32_t GetResult() const override { return m_result; }

private:
    Script& m_script;
    CDatabaseSchema* m_dbs = nullptr;
    int32_t m_id = 0;
    int32_t m_result = 2;
};

class FakeResolutionDialog : public IKeyColumnResolutionDialog {
public:
    explicit FakeResolutionDialog(std::function<int32_t(CDatabaseSchema*, int32_t, int32_t)>& onShow)
        : m_onShow(onShow) {}
    void SetFormValues(CDatabaseSchema* dbs, int32_t id, int32_t position) override
    {
        m_dbs = dbs;
        m_id = id;
        m_position = position;
    }
    void Show() override { m_result = m_onShow ? m_onShow(m_dbs, m_id, m_position) : 2; }
    int32_t GetResult() const override { return m_result; }

private:
    std::function<int32_t(CDatabaseSchema*, int32_t, int32_t)>& m_onShow;
    CDatabaseSchema* m_dbs = nullptr;
    int32_t m_id = 0;
    int32_t m_position = 0;
    int32_t m_result = 2;
};

class FakeKeyDialogs : public IKeyDialogFactory {
public:
    std::unique_ptr<IForeignKeyEditor> NewForeignKeyEditor() override
    {
        return std::make_unique<FakeForeignKeyEditor>(foreignKey);
    }
    std::unique_ptr<IUniqueConstraintEditor> NewUniqueConstraintEditor() override
    {
        return std::make_unique<FakeUniqueConstraintEditor>(uniqueConstraint);
    }
    std::unique_ptr<IKeyColumnResolutionDialog> NewAddPrimaryKeyColumnToForeignKeys() override
    {
        return std::make_unique<FakeResolutionDialog>(onResolution);
    }
    std::unique_ptr<IKeyColumnResolutionDialog> NewProcessAddedUniqueConstraintColumnReferences() override
    {
        ++uniqueResolutions;
        return std::make_unique<FakeResolutionDialog>(onResolution);
    }
    ISubstituteColumnByDataTypePicker* SubstituteColumnByDataTypePicker() override { return nullptr; }

    FakeForeignKeyEditor::Script foreignKey;
    FakeUniqueConstraintEditor::Script uniqueConstraint;
    std::function<int32_t(CDatabaseSchema*, int32_t, int32_t)> onResolution;
    int uniqueResolutions = 0;
};

} // namespace keytest

// Customers (CustomerID Integer key, Code VarChar, Notes Text) and Orders
// (OrderID Integer key, CustomerID Integer, Code VarChar); tables are named
// by their root names alone.
class KeyTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        InstallKeyDialogFactory(&dialogs);
        customers = AddTable(QStringLiteral("Customers"));
        Append(customers, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer"), true));
        Append(customers, SizedColumn(QStringLiteral("Code"), QStringLiteral("VarChar"), QStringLiteral("10")));
        Append(customers, Column(QStringLiteral("Notes"), QStringLiteral("Text"), false, true));
        orders = AddTable(QStringLiteral("Orders"));
        Append(orders, Column(QStringLiteral("OrderID"), QStringLiteral("Integer"), true));
        Append(orders, Column(QStringLiteral("CustomerID"), QStringLiteral("Integer")));
        Append(orders, SizedColumn(QStringLiteral("Code"), QStringLiteral("VarChar"), QStringLiteral("10")));
        // Keys and constraints take names from the naming convention unless a
        // test switches custom names on.
        setBlnGlobalUseCustomNames(false);
        dbs->setBlnSchemaUseCustomNames(false);
        dbs->BuildNameLookup();
        ui().messageBoxes.clear();
    }
    // A table named by its root name alone (custom naming, no prefix or suffix).
    CTable* AddTable(const QString& rootName)
    {
        CTable* table = TableTest::AddTable(rootName);
        udtTableProperties record = table->udtTableProperties();
        record.udtCustomNamingConventionItem.strPrefix.clear();
        record.udtCustomNamingConventionItem.strSuffix.clear();
        table->setUdtTableProperties(record);
        return table;
    }
    void TearDown() override
    {
        InstallKeyDialogFactory(nullptr);
        TableTest::TearDown();
    }

    // A new key bound to the document and standing last in its collection.
    CForeignKey* NewKey()
    {
        auto key = std::make_unique<CForeignKey>();
        CForeignKey* added = key.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->AppendForeignKey(std::move(key));
        return added;
    }
    CForeignKey* SilentKey(CTable* child, CTable* parent)
    {
        CForeignKey* key = NewKey();
        EXPECT_TRUE(key->AddForeignKeySilently(child->lngTableID(), parent->lngTableID()));
        return key;
    }
    CUniqueConstraint* NewConstraint()
    {
        auto constraint = std::make_unique<CUniqueConstraint>();
        CUniqueConstraint* added = constraint.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->AppendUniqueConstraint(std::move(constraint));
        return added;
    }
    CUniqueConstraint* Constraint(CTable* table, const QStringList& columns, bool clustered = false)
    {
        CUniqueConstraint* constraint = NewConstraint();
        EXPECT_TRUE(constraint->SetParentTable(table->lngTableID()));
        for (const QString& column : columns)
            EXPECT_TRUE(constraint->AddColumn(table->lngTableID(), column));
        if (clustered) {
            EXPECT_TRUE(constraint->SetIndexType(0, false, true));
        }
        constraint->UpdateUniqueConstraintName(false);
        return constraint;
    }
    static QString Pairs(const CForeignKey* key)
    {
        QStringList pairs;
        for (int32_t i = 1; i <= key->lngColumnCount(); ++i) {
            const udtForeignKeyColumn pair = key->udtForeignKeyColumn(i);
            pairs.append(pair.strChildTableColumnName + QStringLiteral(">") + pair.strParentTableColumnName);
        }
        return pairs.join(QStringLiteral(","));
    }
    static QString Columns(const CUniqueConstraint* constraint)
    {
        QStringList names;
        for (int32_t i = 1; i <= constraint->lngColumnCount(); ++i)
            names.append(constraint->udtUniqueConstraintColumn(i).strColumnName);
        return names.join(QStringLiteral(","));
    }
    // The element text of one key or constraint inside a ForeignKeys /
    // UniqueConstraints container at the indentation of one tab.
    QByteArray SaveKey(CForeignKey* key)
    {
        XMLDocument document;
        pugi::xml_node container = document.doc().append_child("ForeignKeys");
        EXPECT_TRUE(key->SaveForeignKey(container, QStringLiteral("\t")));
        return document.ToBytes();
    }
    QByteArray SaveConstraint(CUniqueConstraint* constraint)
    {
        XMLDocument document;
        pugi::xml_node container = document.doc().append_child("UniqueConstraints");
        EXPECT_TRUE(constraint->SaveUniqueConstraint(container, QStringLiteral("\t")));
        return document.ToBytes();
    }
    // Reads the first element of the given text into a new key / constraint;
    // the object is kept only when the reader accepts it.
    CForeignKey* LoadKey(const QString& text, bool& accepted)
    {
        XMLDocument document;
        EXPECT_TRUE(document.LoadXML(text));
        CForeignKey* key = NewKey();
        dbs->setBlnLoadingSchema(true);
        accepted = key->LoadForeignKeyFromXMLNode(document.doc().first_child().child("ForeignKey"));
        dbs->setBlnLoadingSchema(false);
        if (!accepted) {
            dbs->RemoveForeignKeyAt(dbs->lngForeignKeyCount());
            return nullptr;
        }
        dbs->AddToNameLookup(key->lngForeignKeyID(), key->strForeignKeyName(), QString());
        return key;
    }
    CUniqueConstraint* LoadConstraint(const QString& text, bool& accepted)
    {
        XMLDocument document;
        EXPECT_TRUE(document.LoadXML(text));
        auto constraint = std::make_unique<CUniqueConstraint>();
        constraint->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->setBlnLoadingSchema(true);
        accepted = constraint->LoadUniqueConstraintFromXMLNode(document.doc().first_child().child("UniqueConstraint"));
        dbs->setBlnLoadingSchema(false);
        if (!accepted)
            return nullptr;
        CUniqueConstraint* kept = constraint.get();
        dbs->AppendUniqueConstraint(std::move(constraint));
        dbs->AddToNameLookup(kept->lngUniqueConstraintID(), kept->strUniqueConstraintName(), QString());
        return kept;
    }

    keytest::FakeKeyDialogs dialogs;
    CTable* customers = nullptr;
    CTable* orders = nullptr;
};
