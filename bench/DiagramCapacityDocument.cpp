/*
 * Fills a document with a grid of tables, a ring of foreign keys, views and comments, then draws
 * everything once so that later drawing can use the buffers. Each object is appended to the
 * document first and then set up through a raw pointer taken before the move. Tables come first
 * because the keys name them by ID.
 */
#include "DiagramCapacityDocument.h"

#include "CColumn.h"
#include "CComment.h"
#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CTable.h"
#include "CView.h"

#include <memory>

std::vector<CTable*> FillDiagramCapacityDocument(CDatabaseSchema& document, const std::function<void()>& bind)
{
    udtPageSetup setup = document.GetPageSetup();
    setup.lngHeightInPages = 12;
    setup.lngWidthInPages = 12;
    document.SetPageSetup(setup);
    // Runs after the page size is set and before any object is added; DiagramFixture attaches its
    // canvas here.
    bind();
    std::vector<CTable*> tables;
    for (int32_t t = 1; t <= DiagramCapacityTables; ++t) {
        auto table = std::make_unique<CTable>();
        CTable* added = table.get();
        added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
        document.Append(std::move(table));
        udtTableProperties record = added->udtTableProperties();
        record.strRootName = QStringLiteral("Table%1").arg(t);
        // Twenty tables to a row: table 21 wraps to left 20, top 280, and table 300 ends at left
        // 8000, top 3660.
        record.lngLeft = 20 + ((t - 1) % 20) * 420;
        record.lngTop = 20 + ((t - 1) / 20) * 260;
        // Shown: a hidden table is neither drawn nor selected.
        record.blnDisplay = true;
        added->setUdtTableProperties(record);
        // The foreign key brings each table its 150th column.
        for (int32_t c = 1; c < DiagramCapacityColumns; ++c) {
            udtColumnProperties column;
            column.strColumnName = QStringLiteral("Column%1_T%2").arg(c).arg(t);
            column.strDataType = c % 3 == 0 ? QStringLiteral("VarChar") : QStringLiteral("Integer");
            if (c % 3 == 0) {
                column.enuSize = 1;
                column.lngLength = QStringLiteral("40");
            }
            column.blnPrimaryKey = c == 1;
            added->AddColumnSilently(column, QString(), false, false);
        }
        document.AddToNameLookup(added->lngTableID(), added->strTableName(), added->strTablePrimaryKeyName());
        tables.push_back(added);
    }
    for (size_t t = 0; t < tables.size(); ++t) {
        auto key = std::make_unique<CForeignKey>();
        CForeignKey* added = key.get();
        added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
        document.Append(std::move(key));
        // The first table pairs with the last, (0 + 300 - 1) % 300 = 299, which closes the ring;
        // adding the size first keeps the unsigned index from wrapping below zero.
        added->AddForeignKeySilently(tables[t]->lngTableID(), tables[(t + tables.size() - 1) % tables.size()]->lngTableID());
    }
    for (int32_t v = 1; v <= DiagramCapacityTables; ++v) {
        auto view = std::make_unique<CView>();
        CView* added = view.get();
        added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
        document.Append(std::move(view));
        udtViewProperties record = added->udtViewProperties();
        record.strRootName = QStringLiteral("View%1").arg(v);
        record.blnManualEdit = true;
        record.strViewSQL = QStringLiteral("CREATE VIEW View%1 AS SELECT One, Two, Three FROM Table%1").arg(v);
        record.blnDisplay = true;
        // Set 260 right of and 120 below the table of the same number, so View1 lies at 280, 140.
        record.lngLeft = 20 + ((v - 1) % 20) * 420 + 260;
        record.lngTop = 20 + ((v - 1) / 20) * 260 + 120;
        added->setUdtViewProperties(record);
    }
    for (int32_t c = 1; c <= 2 * DiagramCapacityTables; ++c) {
        auto comment = std::make_unique<CComment>();
        CComment* added = comment.get();
        added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
        document.Append(std::move(comment));
        added->setStrCommentTitle(QStringLiteral("Note %1").arg(c));
        added->setClsColumn(QStringLiteral("A remark\r\non two lines"));
        // Forty to a row at half the tables' spacing, so 600 comments span the same 15 rows;
        // comment 41 starts the second at left 280, top 300.
        added->setLngLeft(20 + ((c - 1) % 40) * 210 + 260);
        added->setLngTop(20 + ((c - 1) / 40) * 260 + 20);
    }
    // Every buffer rendered beforehand.
    document.DrawForeignKeys(true);
    document.DrawComments(true);
    document.DrawViews(true);
    document.DrawTables(true);
    // In creation order, as DiagramFixture picks its tables by position; the document owns them,
    // so the pointers must not outlive it.
    return tables;
}
