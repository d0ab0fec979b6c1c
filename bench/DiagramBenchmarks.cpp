// Diagram benchmarks: a document at its limits (300 tables of 150 columns,
// a foreign key from every table to the one before it, 300 hand-written
// views and 600 comments) bound to a 1920 x 1080 offscreen canvas at 100 %,
// every box rendered beforehand. Measured: drawing every box and connector
// that meets the canvas from the buffers (target: one frame, 16 ms), the
// canvas's full redraw (clear, draw, background kept; 16 ms), drawing one
// selected 150-column table in its selected look (target: 2 ms), and a
// selection change of one more table under overlapping boxes with its
// smart redraw (target: 2 ms).

#include "CBoxRenderer.h"
#include "CColumn.h"
#include "CComment.h"
#include "CConnectorDrawer.h"
#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "COffscreenCanvas.h"
#include "CTable.h"
#include "CView.h"
#include "modApplicationSettings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int32_t DiagramTables = 300;
constexpr int32_t DiagramColumns = 150;

struct DiagramFixture {
    COffscreenCanvas canvas{1920, 1080};
    CBoxRenderer renderer;
    CConnectorDrawer drawer;
    std::unique_ptr<CDatabaseSchema> document;
    CTable* selected = nullptr;
    CTable* underneath = nullptr;   // in view, under the taller tables of the next rows

    DiagramFixture()
    {
        InstallBoxRenderer(&renderer);
        InstallConnectorDrawer(&drawer);
        setBlnGlobalUseCustomNames(false);
        document = std::make_unique<CDatabaseSchema>();
        udtPageSetup setup = document->GetPageSetup();
        setup.lngHeightInPages = 12;
        setup.lngWidthInPages = 12;
        document->SetPageSetup(setup);
        canvas.SetDocument(document.get());
        std::vector<CTable*> tables;
        for (int32_t t = 1; t <= DiagramTables; ++t) {
            auto table = std::make_unique<CTable>();
            CTable* added = table.get();
            added->SetDatabaseSchema(document.get(), document->lngNewSchemaObjectIndex(), true);
            document->AppendTable(std::move(table));
            udtTableProperties record = added->udtTableProperties();
            record.strRootName = QStringLiteral("Table%1").arg(t);
            record.lngLeft = 20 + ((t - 1) % 20) * 420;
            record.lngTop = 20 + ((t - 1) / 20) * 260;
            added->setUdtTableProperties(record);
            // The foreign key brings each table its 150th column.
            for (int32_t c = 1; c < DiagramColumns; ++c) {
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
            document->AddToNameLookup(added->lngTableID(), added->strTableName(), added->strTablePrimaryKeyName());
            tables.push_back(added);
        }
        for (size_t t = 0; t < tables.size(); ++t) {
            auto key = std::make_unique<CForeignKey>();
            CForeignKey* added = key.get();
            added->SetDatabaseSchema(document.get(), document->lngNewSchemaObjectIndex(), true);
            document->AppendForeignKey(std::move(key));
            added->AddForeignKeySilently(tables[t]->lngTableID(), tables[(t + tables.size() - 1) % tables.size()]->lngTableID());
        }
        for (int32_t v = 1; v <= DiagramTables; ++v) {
            auto view = std::make_unique<CView>();
            CView* added = view.get();
            added->SetDatabaseSchema(document.get(), document->lngNewSchemaObjectIndex(), true);
            document->AppendView(std::move(view));
            udtViewProperties record = added->udtViewProperties();
            record.strRootName = QStringLiteral("View%1").arg(v);
            record.blnManualEdit = true;
            record.strViewSQL = QStringLiteral("CREATE VIEW View%1 AS SELECT One, Two, Three FROM Table%1").arg(v);
            record.blnDisplay = true;
            record.lngLeft = 20 + ((v - 1) % 20) * 420 + 260;
            record.lngTop = 20 + ((v - 1) / 20) * 260 + 120;
            added->setUdtViewProperties(record);
        }
        for (int32_t c = 1; c <= 2 * DiagramTables; ++c) {
            auto comment = std::make_unique<CComment>();
            CComment* added = comment.get();
            added->SetDatabaseSchema(document.get(), document->lngNewSchemaObjectIndex());
            document->AppendComment(std::move(comment));
            added->setStrCommentTitle(QStringLiteral("Note %1").arg(c));
            added->setClsColumn(QStringLiteral("A remark\r\non two lines"));
            added->setLngLeft(20 + ((c - 1) % 40) * 210 + 260);
            added->setLngTop(20 + ((c - 1) / 40) * 260 + 20);
        }
        // Every buffer rendered beforehand.
        document->DrawForeignKeys(true);
        document->DrawComments(true);
        document->DrawViews(true);
        document->DrawTables(true);
        selected = tables.front();
        underneath = tables[1];
    }
    ~DiagramFixture()
    {
        document.reset();
        drawer.Clear();
        InstallConnectorDrawer(nullptr);
        InstallBoxRenderer(nullptr);
    }
};

DiagramFixture& Fixture()
{
    static DiagramFixture fixture;
    return fixture;
}

void DrawVisibleDiagram(benchmark::State& state)
{
    DiagramFixture& fixture = Fixture();
    for (auto _ : state) {
        fixture.document->DrawForeignKeys(false);
        fixture.document->DrawComments(false);
        fixture.document->DrawViews(false);
        fixture.document->DrawTables(false);
    }
}

void DrawSelectedTable(benchmark::State& state)
{
    DiagramFixture& fixture = Fixture();
    fixture.selected->setBlnSelected(true);
    for (auto _ : state)
        fixture.selected->DrawTable(false);
    fixture.selected->setBlnSelected(false);
}

void FullRedraw(benchmark::State& state)
{
    DiagramFixture& fixture = Fixture();
    for (auto _ : state)
        fixture.canvas.DrawDatabaseSchema(false, false);
}

// Each iteration is one change: the table is selected, then deselected,
// while another table stays selected.
void SelectionChange(benchmark::State& state)
{
    DiagramFixture& fixture = Fixture();
    CDatabaseSchema& document = *fixture.document;
    document.SetSelectedTable(fixture.selected->lngTableID(), true, true, false, false);
    const int32_t tableID = fixture.underneath->lngTableID();
    bool select = true;
    for (auto _ : state) {
        document.SetSelectedTable(tableID, select, false, false, true);
        select = !select;
    }
    document.DeselectAllObjects(true, false, false);
}

} // namespace

BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SelectionChange)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawVisibleDiagram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawSelectedTable)->Unit(benchmark::kMillisecond)->UseRealTime();
