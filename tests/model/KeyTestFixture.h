#pragma once
// Shared fixture of the foreign-key and unique-constraint tests: the table
// fixture's real document, two related tables, and key dialogs whose answers
// the tests script (tests/support; the unique-constraint editor changes the
// live constraint as the real one does).

#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "CUniqueConstraint.h"
#include "TableTestFixture.h"
#include "modXMLUtilities.h"
#include "support/FakeKeyDialogs.h"

#include <functional>
#include <utility>
#include <vector>

// Customers (CustomerID Integer key, Code VarChar, Notes Text) and Orders
// (OrderID Integer key, CustomerID Integer, Code VarChar); tables are named
// by their root names alone.
class KeyTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        InstallKeyDialogs(&dialogs);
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
        InstallKeyDialogs(nullptr);
        TableTest::TearDown();
    }

    // A new key bound to the document and standing last in its collection.
    CForeignKey* NewKey()
    {
        auto key = std::make_unique<CForeignKey>();
        CForeignKey* added = key.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(key));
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
        dbs->Append(std::move(constraint));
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
            dbs->RemoveAt<CForeignKey>(dbs->lngForeignKeyCount());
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
        dbs->Append(std::move(constraint));
        dbs->AddToNameLookup(kept->lngUniqueConstraintID(), kept->strUniqueConstraintName(), QString());
        return kept;
    }

    // A key read through the document's ForeignKeys reader (ordinal, name
    // index), with the pairs given as (child column, parent column); null
    // when the reader refused it.
    CForeignKey* ReadKey(const CTable* child, const CTable* parent,
                         const std::vector<std::pair<QString, QString>>& pairs)
    {
        QString columns;
        for (const auto& pair : pairs)
            columns += QStringLiteral("<Column strChildTableColumnName=\"%1\" strParentTableColumnName=\"%2\"/>")
                           .arg(pair.first, pair.second);
        XMLDocument document;
        EXPECT_TRUE(document.LoadXML(QStringLiteral("<ForeignKeys><ForeignKey strChildTableRootName=\"%1\" "
                                                    "strParentTableRootName=\"%2\"><Columns>%3</Columns>"
                                                    "</ForeignKey></ForeignKeys>")
                                         .arg(child->strRootName(), parent->strRootName(), columns)));
        const int32_t before = dbs->lngForeignKeyCount();
        dbs->setBlnLoadingSchema(true);
        dbs->LoadAllForeignKeys(document.doc().first_child(), false, QString());
        dbs->setBlnLoadingSchema(false);
        return dbs->lngForeignKeyCount() > before ? dbs->clsForeignKey(dbs->lngForeignKeyCount()) : nullptr;
    }

    // True when the end point's anchor stands on the table's border on the
    // side it faces, within that side.
    static bool IsOnTableBorder(const CForeignKeyEndPoint* endPoint, CTable* table)
    {
        const int32_t left = endPoint->GetlngLeft(false);
        const int32_t top = endPoint->GetlngTop(false);
        const int32_t right = table->lngLeft() + table->lngWidth() - 1;
        const int32_t bottom = table->lngTop() + table->lngHeight() - 1;
        switch (endPoint->enuOrientation()) {
        case enuOrientationWest:
        case enuOrientationEast:
            return left == (endPoint->enuOrientation() == enuOrientationWest ? table->lngLeft() : right)
                   && top >= table->lngTop() && top + 4 <= bottom + 1;
        case enuOrientationNorth:
        case enuOrientationSouth:
            return top == (endPoint->enuOrientation() == enuOrientationNorth ? table->lngTop() : bottom)
                   && left >= table->lngLeft() && left + 4 <= right + 1;
        default:
            return false;
        }
    }

    testsupport::FakeKeyDialogs dialogs;
    CTable* customers = nullptr;
    CTable* orders = nullptr;
};
