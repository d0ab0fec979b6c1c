// The order the arrangement places boxes in: tables by name and then
// regrouped so that parents stand before their children, each parent's
// children right behind it; views by name with the view stack rewritten to
// the collection order; comments by title, equal titles by text. Since the
// tables and comments stack in collection order, their stacking follows.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaArrangeOrderInternal.h"
#include "CDatabaseSchemaReferenceCountsInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"

#include "CComment.h"
#include "CForeignKey.h"
#include "CTable.h"
#include "CView.h"
#include "IUserInterface.h"
#include "modDatabaseSchemaUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <numeric>

// The order the arrangement places boxes in: tables by name, regrouped
// so that parents stand before their children with each parent's
// children right behind it; views by name with the view stack 1 to n;
// comments by title, equal titles by text. Status texts with showStatus.
void DocumentArrangeOrder::SortObjectsForArrangement(CDatabaseSchema& document, bool showStatus)
{
    try {
        SortTablesForArrangement(document, showStatus);
        QuickSortViews(document.m_clsViews, 1, document.lngViewCount());
        UserInterface().ProcessEvents();
        // The stack follows the new creation order: entry i is view i.
        auto zOrders = std::vector<int32_t>(size_t(document.lngViewCount()));
        for (int32_t i = 1; i <= document.lngViewCount(); ++i) {
            zOrders[size_t(i - 1)] = i;
            CatchUp(i, 25);
        }
        DocumentLayout::SortAndSaveViewZOrders(document, zOrders);
        SortCommentsAlphabetically(document.m_clsComments);
        if (showStatus)
            SetStatus(QString());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SortObjectsForArrangement"));
    }
}

void DocumentArrangeOrder::SortTablesForArrangement(CDatabaseSchema& document, bool showStatus)
{
    const int32_t count = document.lngTableCount();
    if (count == 0)
        return;
    std::unique_ptr<CDatabaseSchema> copy;
    bool sorted = true;
    try {
        if (showStatus)
            SetStatus(QStringLiteral("Sorting Tables"));
        copy = document.TakeSnapshot();
        if (showStatus)
            SetStatus(QStringLiteral("Sorting Tables by Name"));
        QuickSortTables(document.m_clsTables, 1, count);
        UserInterface().ProcessEvents();
        const QString byKey = QStringLiteral("Sorting Tables by Foreign Key");
        if (showStatus)
            SetStatus(byKey);
        DocumentArrangeOrder::MoveForeignKeyTablesToFront(document);
        for (int32_t i = 1; i <= count; ++i) {
            if (showStatus)
                SetStatusWithPercentage(byKey, i, count);
            sorted = DocumentArrangeOrder::SortTableForeignKeyChildren(document, i);
            if (!sorted)
                break;
            CatchUp(i, 25);
        }
        document.RestoreDatabaseSchema(copy.get(), !sorted, true, true, false);
        copy.reset();
        if (showStatus)
            SetStatus(byKey + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SortTablesForArrangement"));
        if (copy)
            document.RestoreDatabaseSchema(copy.get(), true, true, true, false);
    }
}

bool DocumentArrangeOrder::MoveForeignKeyTablesToFront(CDatabaseSchema& document)
{
    try {
        const int32_t count = document.lngTableCount();
        int32_t front = 0;
        // The tables that are no key's child (those in no key among them),
        // then those that are a child and no parent, each in the order they
        // stand; a table moves only forward past tables that stay behind.
        const auto gather = [&](bool childOnly) {
            for (int32_t i = 1; i <= count; ++i) {
                const int32_t tableID = document.m_clsTables.Item(i)->lngTableID();
                const bool child =
                    DocumentReferenceCounts::IsTableReferencedByForeignKey(document, tableID, false, true);
                const bool wanted =
                    childOnly
                        ? child
                              && !DocumentReferenceCounts::IsTableReferencedByForeignKey(document, tableID, true, false)
                        : !child;
                if (wanted) {
                    DocumentLayout::MoveTableZOrder(document, i, front + 1);
                    ++front;
                }
                CatchUp(i, 25);
            }
        };
        gather(false);
        gather(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::MoveForeignKeyTablesToFront"));
        return false;
    }
}

bool DocumentArrangeOrder::SortTableForeignKeyChildren(CDatabaseSchema& document, int32_t tablePosition)
{
    try {
        const CTable* table = document.clsTable(tablePosition);
        if (!table)
            RaiseError(9, QStringLiteral("Subscript out of range"));
        const int32_t tableID = table->lngTableID();
        for (int32_t k = 1; k <= document.lngForeignKeyCount(); ++k) {
            const CForeignKey* key = document.m_clsForeignKeys.Item(k);
            if (key->lngParentTableID() != key->lngChildTableID() && key->lngParentTableID() == tableID) {
                const int32_t childPosition = document.GetTableIndexFromID(key->lngChildTableID());
                if (childPosition > tablePosition + 1)
                    DocumentLayout::MoveTableZOrder(document, childPosition, tablePosition + 1);
            }
            CatchUp(k, 25);
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SortTableForeignKeyChildren"));
        return false;
    }
}
