#pragma once
// The small chain of views the delete walks and their confirmations are
// tested on: V over two joined tables, W over V, X over W, with indexes on V
// and W, and the real view dialogs installed.

#include "CIndex.h"
#include "ViewDialogTestFixture.h"
#include "modViewDeleteRipple.h"

#include <vector>

class ViewDeleteRippleTest : public ViewDialogTest {
protected:
    // V: c (Customers) and o (Orders, joined to c) with Code (c), OrderID (o),
    // Mixed (c and o) and One (no reference). W over V: Code, OrderID and Both
    // (V's Code and OrderID). X over W: Code. Indexes on V (Code), on W
    // (Code) and on W (OrderID).
    void SetUp() override
    {
        ViewDialogTest::SetUp();
        SilentKey(orders, customers);
        v = AddView(QStringLiteral("V"));
        ASSERT_TRUE(AddSource(v, customers, QStringLiteral("c")));
        ASSERT_TRUE(AddSource(v, orders, QStringLiteral("o"), QStringLiteral("c")));
        ASSERT_EQ(v->udtFromObject(2).strParentTableAlias, QStringLiteral("c"));
        ASSERT_TRUE(Pick(v, QStringLiteral("c"), QStringLiteral("Code")));
        ASSERT_TRUE(Pick(v, QStringLiteral("o"), QStringLiteral("OrderID")));
        ASSERT_TRUE(Compute(v, QStringLiteral("c.CustomerID + o.CustomerID"), QStringLiteral("Mixed")));
        ASSERT_TRUE(Compute(v, QStringLiteral("1"), QStringLiteral("One")));
        w = AddView(QStringLiteral("W"));
        ASSERT_TRUE(AddSource(w, v, QStringLiteral("v")));
        ASSERT_TRUE(Pick(w, QStringLiteral("v"), QStringLiteral("Code")));
        ASSERT_TRUE(Pick(w, QStringLiteral("v"), QStringLiteral("OrderID")));
        ASSERT_TRUE(Compute(w, QStringLiteral("v.Code + v.OrderID"), QStringLiteral("Both")));
        x = AddView(QStringLiteral("X"));
        ASSERT_TRUE(AddSource(x, w, QStringLiteral("w")));
        ASSERT_TRUE(Pick(x, QStringLiteral("w"), QStringLiteral("Code")));
        onV = AddViewIndex(v, QStringLiteral("Code"));
        onW = AddViewIndex(w, QStringLiteral("Code"));
        onWOrder = AddViewIndex(w, QStringLiteral("OrderID"));
        ui().messageBoxes.clear();
    }

    CIndex* AddViewIndex(CView* view, const QString& column)
    {
        auto object = std::make_unique<CIndex>();
        CIndex* added = object.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
        dbs->Append(std::move(object));
        EXPECT_TRUE(added->SetParentTable(view->lngViewID()));
        EXPECT_TRUE(added->AddColumn(view->lngViewID(), column, 0));
        return added;
    }

    static udtAffectedItem ViewRow(const CView* view) { return {view->strViewName(), QStringLiteral("View")}; }
    static udtAffectedItem IndexRow(CIndex* index) { return {index->strIndexName(), QStringLiteral("Index")}; }

    std::vector<udtAffectedItem> FromSource(int32_t index, bool deleteChildren) const
    {
        return AffectedByViewFromObjectDelete(*dbs, v->lngViewID(), index, deleteChildren);
    }

    CView* v = nullptr;
    CView* w = nullptr;
    CView* x = nullptr;
    CIndex* onV = nullptr;
    CIndex* onW = nullptr;
    CIndex* onWOrder = nullptr;
};

