// The table box: measured on the window's render pad with a text printer in
// the body font (the appearance size made odd), and painted into the table's
// display buffer when first needed, a band of rows at a time. One row per column: the name (underlined for
// a primary-key column) and, in the detailed layout, the data type, the
// nullability, the identity and the unique marker in common columns.

#include "CBoxRenderer.h"

#include "CBoxRendererInternal.h"
#include "CBoxSurface.h"
#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CTextPrinter.h"
#include "IDatabaseSchemaWindow.h"
#include "modGraphicsValues.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QHash>
#include <QPainter>

#include <vector>

namespace {

using namespace boxrendering;

// RenderTable measures a table box at once and hands back a surface whose callback paints it
// later, both through one shared TableRender. Measure sets the body font, builds the row texts,
// takes their widths and derives the box size, in that order, as each step reads what the one
// before left in the members. Paint can then run several times, for different bands of the same
// image, and places header, rows and border from those stored texts and widths. The document and
// pad are looked up afresh for each paint, while texts and appearance stay as measured.
const QString kNotNull = QStringLiteral("Not Null");
const QString kUnique = QStringLiteral("Unique");
const QString kGap = QStringLiteral("    ");   // the gap between the texts of a row: four blanks

// The texts of one row.
struct udtColumnDisplay {
    // In the plain layout this holds the name with its datatype hint and the other four texts stay
    // empty.
    QString strNameText;
    QString strDataTypeText;
    QString strNullText;
    // Filled only for an identity column that is not nullable; measuring and painting both test
    // for that pair before giving it room.
    QString strIdentityText;
    QString strUniqueText;
};

// One render of one table on the pad.
class TableRender {
public:
    // The appearance is kept as a member from here on, so measuring and every later paint use the
    // same font size, colour and layout choice.
    TableRender(const CTable& table, CDatabaseSchema& document, CBoxSurface& pad)
        : m_table(table), m_document(&document), m_pad(&pad), m_appearance(document.udtSchemaTableAppearance())
    {
    }

    // The document and pad a later paint works with.
    void Rebind(CDatabaseSchema& document, CBoxSurface& pad)
    {
        // Only these two pointers change. Rows, widths and box size stay as measured, so a paint
        // after Rebind still fits the surface that was sized from them.
        m_document = &document;
        m_pad = &pad;
    }

    // Measures the box on the pad and keeps what painting it needs; the pad
    // is left at 1 x 1.
    void Measure(int32_t& height, int32_t& width)
    {
        // Must come first: it sets m_bodyFont and gives the pad the device that the painter below
        // is opened on.
        ConfigureScratchPadForTable();
        BuildColumnDisplayArray(m_rows);
        float optionalWidth = 0;
        {
            // The inner block ends the painter before ResetScratchPad replaces the device it
            // paints on; a painter must not outlive its device.
            QPainter measuring(m_pad->dc->hdcDeviceContext());
            CTextPrinter printer(&measuring);
            printer.SetFont(m_bodyFont);
            CalculateColumnDisplayMaximums(printer, m_rows, m_nameWidth, m_dataTypeWidth, optionalWidth);
            SetTableSize(measuring, printer, m_nameWidth, m_dataTypeWidth, optionalWidth);
        }
        // These are the sizes after ClampToCanvas, the same values that Render later uses for the
        // border and the right edge.
        height = m_height;
        width = m_width;
        ResetScratchPad();
    }

    // Paints the rows top to bottom (bottom outside) of the measured box into
    // dc, made at the box's size when it has none.
    void Paint(CDeviceContext& dc, int32_t top, int32_t bottom, int32_t imageWidth, int32_t imageHeight)
    {
        Render(dc, top, bottom, imageWidth, imageHeight);
    }

    // Back to 1 x 1, holding nothing of this render.
    void ResetScratchPad() { m_pad->dc->CreateDeviceContext(CanvasDevice(), 1, 1, false); }

private:
    QPaintDevice* CanvasDevice() const { return m_document->ClientAreaPaintDevice(); }
    bool Detailed() const { return m_appearance.blnDisplayOptional; }

    void ConfigureScratchPadForTable()
    {
        try {
            // The body font: the appearance size rounded (halves to even) with its lowest bit set.
            const int32_t bodySize = RoundHalfEven(double(m_appearance.sngFontSize)) | 1;
            // The size is odd after the lowest bit is set: 8.25 rounds to 8 and becomes 9, 10
            // becomes 11, and 9 stays 9. Measuring and painting share this one font, so the stored
            // widths hold for both.
            m_bodyFont = AppearanceFont(m_appearance, float(bodySize), false);
            m_pad->dc->CreateDeviceContext(CanvasDevice(), 1, 1, false);
            if (QPaintDevice* device = m_pad->dc->hdcDeviceContext()) {
                QPainter painter(device);
                ConfigureSurface(&painter, m_appearance, 1, 1);
            }
        } catch (...) {
            ReportFailure(QStringLiteral("CTable::ConfigureScratchPadForTable"));
        }
    }

    void BuildColumnDisplayArray(std::vector<udtColumnDisplay>& rows)
    {
        try {
            const int32_t count = m_table.lngColumnCount();
            // One slot more than there are columns, because clsColumn counts from 1; slot 0 stays
            // blank and the loops start at 1. A column that comes back null leaves its slot blank
            // but still takes a row's height.
            rows.assign(size_t(count) + 1, udtColumnDisplay());
            const bool detailed = Detailed();
            for (int32_t i = 1; i <= count; ++i) {
                const CColumn* column = m_table.clsColumn(i);
                if (!column)
                    continue;
                const ::udtColumnProperties record = column->udtColumnProperties();
                udtColumnDisplay& row = rows[size_t(i)];
                if (!detailed) {
                    row.strNameText = CTable::BuildColumnNameWithDatatypeHint(record);
                    continue;
                }
                row.strNameText = column->strColumnName();
                row.strDataTypeText = column->strDataType() + column->strLengthPrecision();
                row.strNullText = record.blnNullable ? QStringLiteral("Nullable") : kNotNull;
                // A nullable column gets no identity text even when its record is marked as
                // identity.
                if (!record.blnNullable && record.blnIdentity)
                    row.strIdentityText = CTable::CreateIdentityString(record.lngSeed, record.lngIncrement);
                if (m_document->IsColumnReferencedByUniqueConstraint(m_table.lngTableID(), column->strColumnName()))
                    row.strUniqueText = kUnique;
            }
        } catch (...) {
            ReportFailure(QStringLiteral("CTable::BuildColumnDisplayArray"));
        }
    }

    // The data types, nullability and identity texts repeat down a table:
    // each distinct one is measured once here, and the widths the paint
    // needs of the shared texts are kept. (Capacity open with the detailed
    // layout, budget 1 s beyond the pause: 1.50 s measuring every text, 1.16 s so.)
    void CalculateColumnDisplayMaximums(const CTextPrinter& printer, const std::vector<udtColumnDisplay>& rows,
                                        float& nameWidth, float& dataTypeWidth, float& optionalWidth)
    {
        try {
            // Names are measured directly rather than through the cache below, which serves the
            // texts that repeat. The plain layout needs no other width and returns after this
            // loop.
            for (size_t i = 1; i < rows.size(); ++i)
                nameWidth = std::max(nameWidth, printer.TextWidth(rows[i].strNameText));
            if (!Detailed())
                return;
            QHash<QString, float> measured;
            const auto width = [&](const QString& text) {
                auto found = measured.constFind(text);
                if (found == measured.cend())
                    found = measured.insert(text, printer.TextWidth(text));
                return *found;
            };
            // Set only in the detailed layout. It is measured before the loop because each run of
            // optional texts starts with a gap.
            m_gapWidth = width(kGap);
            bool unique = false;
            for (size_t i = 1; i < rows.size(); ++i) {
                const udtColumnDisplay& row = rows[i];
                dataTypeWidth = std::max(dataTypeWidth, width(row.strDataTypeText));
                // A run is gap plus nullability, then gap plus identity if there is one. With a
                // gap of 12, "Not Null" at 40 and an identity text of 60, the run is 12 + 40 + 12
                // + 60 = 124.
                float run = m_gapWidth + width(row.strNullText);
                if (row.strNullText == kNotNull && !row.strIdentityText.isEmpty())
                    run += m_gapWidth + width(row.strIdentityText);
                optionalWidth = std::max(optionalWidth, run);
                unique = unique || !row.strUniqueText.isEmpty();
            }
            // Gives 0 when no row is "Not Null". That does no harm, since the width is used only
            // to place an identity text, which needs such a row.
            m_notNullWidth = measured.value(kNotNull);
            // One unique column is enough to reserve the marker's room for the whole table.
            // Continuing the example with a marker of 35, the optional width becomes 12 + 124 + 35
            // = 171.
            if (unique) {
                m_uniqueWidth = width(kUnique);
                optionalWidth = m_gapWidth + optionalWidth + m_uniqueWidth;
            }
        } catch (...) {
            ReportFailure(QStringLiteral("CTable::CalculateColumnDisplayMaximums"));
        }
    }

    void CalculateTableHeaderSize(QPainter& measuring, CTextPrinter& printer, float& width, float& height,
                                  bool includeIcon)
    {
        try {
            // The header is measured in bold with the printer that SetTableSize goes on to use for
            // the body height, so both ways out of this method turn bold off again.
            printer.SetBold(true);
            udtRectangle rectangle;
            CalculateCustomTextRectangle(&measuring, m_table.strTableNameWithOwner(), rectangle, false, false, true,
                                         false);
            width = float(rectangle.right + 6);
            height = float(rectangle.bottom + 6);
            // The icon takes 16 plus a space of 3 in width and sets a least height: a text bottom
            // of 15 gives 21 with the margin, which is raised to 22.
            if (includeIcon && m_appearance.blnDisplayIcon) {
                width += 16 + 3;
                height = std::max(height, 22.0F);
            }
            printer.SetBold(false);
        } catch (...) {
            printer.SetBold(false);
            ReportFailure(QStringLiteral("CTable::CalculateTableHeaderSize"));
        }
    }

    void CalculateTableColumnsSize(const CTextPrinter& printer, float nameWidth, float dataTypeWidth,
                                   float optionalWidth, float& width, float& height)
    {
        try {
            // The 12 is a margin of 6 on either side, matching the name's start at 6 and the right
            // limit of m_width - 6. With a name width of 80, a gap of 12, data types of 50 and an
            // optional width of 171, the detailed width is 12 + 80 + 12 + 50 + 171 = 325.
            width = nameWidth + 12;
            if (Detailed())
                width += m_gapWidth + dataTypeWidth + optionalWidth;
            // The count comes from the table, so the blank slot 0 adds no height; a table without
            // columns still gets the 12 of margin.
            height = printer.TextHeight() * float(m_table.lngColumnCount()) + 12;
        } catch (...) {
            ReportFailure(QStringLiteral("CTable::CalculateTableColumnsSize"));
        }
    }

    void SetTableSize(QPainter& measuring, CTextPrinter& printer, float nameWidth, float dataTypeWidth,
                      float optionalWidth)
    {
        try {
            float headerWidth = 0;
            float headerHeight = 0;
            float bodyWidth = 0;
            float bodyHeight = 0;
            // Header before body: the header step leaves the printer out of bold, and the body
            // step then reads its text height.
            CalculateTableHeaderSize(measuring, printer, headerWidth, headerHeight, true);
            CalculateTableColumnsSize(printer, nameWidth, dataTypeWidth, optionalWidth, bodyWidth, bodyHeight);
            // The two heights are added before rounding, so their fractions are rounded once: 22
            // and 102.5 give 124.5, which goes to the even 124.
            m_height = RoundHalfEven(double(headerHeight) + double(bodyHeight));
            m_width = RoundHalfEven(headerWidth < bodyWidth ? bodyWidth : headerWidth);
            ClampToCanvas(*m_document, m_height, m_width);
        } catch (...) {
            ReportFailure(QStringLiteral("CTable::SetTableSize"));
        }
    }

    void Render(CDeviceContext& dc, int32_t top, int32_t bottom, int32_t imageWidth, int32_t imageHeight)
    {
        try {
            // The first paint makes the image; later bands find it there and add to it, so it must
            // not be made again or the earlier bands would be lost.
            if (!dc.HasDevice())
                dc.CreateDeviceContext(CanvasDevice(), imageWidth, imageHeight, false, false);
            QPaintDevice* device = dc.hdcDeviceContext();
            if (!device)
                return;
            QPainter painter(device);
            // m_width and m_height are the measured size, while the image may be smaller when the
            // box is shown reduced; the paint carries both to the drawing steps.
            const udtBoxPaint paint = BoxPaint(m_width, m_height, imageWidth, imageHeight, top, bottom);
            BeginBoxPaint(painter, paint, imageWidth, top, bottom);
            ConfigureSurface(&painter, m_appearance, m_width, m_height);
            // Returns the height at which the header ends, from which the rows are placed, so the
            // header has to be drawn before them.
            const int32_t ruleBase = RenderHeaderBand(&painter, m_table.strTableNameWithOwner(), QStringLiteral("Table"),
                                                      m_appearance, m_width, m_height, true,
                                                      QStringLiteral("CTable::RenderTableName"), paint);
            RenderTableColumns(painter, m_rows, m_nameWidth, m_dataTypeWidth, ruleBase, paint);
            // Drawn last, so that the border lies over the header and the rows.
            RenderBoxBorder(painter, paint, m_width, m_height, imageWidth, imageHeight,
                            QStringLiteral("CTable::RenderBorder"));
        } catch (...) {
            // The painter has already been destroyed by unwinding when this runs, so its device
            // can go. CBoxSurface recognises a failed paint by the missing device.
            dc.DeleteDeviceContext();
            ReportFailureLine(QStringLiteral("CTable::Render(") + m_table.strRootName() + QStringLiteral(").  "));
        }
    }

    // Only the rows that reach into the paint's rows are printed; the others
    // move the print position as printing them would. Rows too small to read
    // at the paint's scale are drawn as bars.
    void RenderTableColumns(QPainter& painter, const std::vector<udtColumnDisplay>& rows, float nameWidth,
                            float dataTypeWidth, int32_t ruleBase, const udtBoxPaint& paint)
    {
        try {
            const int32_t top = paint.top;
            const int32_t bottom = paint.bottom;
            CTextPrinter printer(&painter);
            printer.SetFont(m_bodyFont);
            painter.setPen(ColorFromRGB(m_appearance.lngFontColor));
            // The first row starts 6 below the header, which is the upper half of the 12 added to
            // the body height.
            printer.CurrentY = float(ruleBase + 6);
            const float rowHeight = printer.TextHeight();
            const bool bars = IsTextTooSmall(paint, rowHeight);
            const CTextBars textBars(m_bodyFont, m_appearance);
            // Bounded by the stored rows as well as by the live count, so columns added since
            // measuring cannot index past the vector.
            for (int32_t i = 1; i <= m_table.lngColumnCount() && size_t(i) < rows.size(); ++i) {
                const int32_t rowTop = RoundHalfEven(printer.CurrentY);
                // Rows only move downwards, so the first one starting beyond the lower edge ends
                // the loop. The extra 1 here and in the next test keeps rows that touch the edge.
                if (float(rowTop) >= float(bottom) + 1)
                    break;
                // A row crossing a band edge is printed in both bands: at 95 and 13 high, it
                // passes for rows 0 to 100, and 95 + 13 + 1 = 109 passes for 100 to 200.
                if (float(rowTop) + rowHeight + 1 <= float(top) || bars) {
                    if (bars)
                        RenderColumnBars(painter, textBars, rows[size_t(i)], rowTop, rowHeight, nameWidth, dataTypeWidth);
                    // The detailed layout restarts each row from its rounded top, while the plain
                    // one carries the fraction. From 28 with a height of 13.4, detailed rows fall
                    // at 28, 41 and 54, plain ones at 28, 41 and 55. A skipped row must advance by
                    // the same rule, or bands painted separately would not meet.
                    printer.CurrentY = Detailed() ? float(rowTop) + rowHeight : printer.CurrentY + rowHeight;
                    continue;
                }
                const CColumn* column = m_table.clsColumn(i);
                printer.SetUnderline(column && column->blnPrimaryKey());
                printer.CurrentX = 6;
                printer.Print(rows[size_t(i)].strNameText);
                // Turned off before the optional texts, so that only the name is underlined.
                printer.SetUnderline(false);
                if (Detailed())
                    RenderColumnOptionalData(printer, rows[size_t(i)], rowTop, nameWidth, dataTypeWidth);
            }
        } catch (...) {
            ReportFailure(QStringLiteral("CTable::RenderTableColumns"));
        }
    }

    // One row as bars where its texts would print (RenderColumnOptionalData's places).
    void RenderColumnBars(QPainter& painter, const CTextBars& bars, const udtColumnDisplay& row, int32_t rowTop,
                          float rowHeight, float nameWidth, float dataTypeWidth)
    {
        // The right margin, handed to each bar as its limit and used to align the unique marker.
        const double right = double(m_width) - 6.0;
        const auto bar = [&](double x, const QString& text) { bars.Draw(painter, x, rowTop, rowHeight, text, right); };
        bar(6.0, row.strNameText);
        if (!Detailed())
            return;
        // The gap and the text widths come from the bars' own measure here, not from the printer's
        // stored widths; only the two column maximums are shared.
        const double gap = bars.Width(kGap);
        const double x1 = 6.0 + double(nameWidth) + gap;
        bar(x1, row.strDataTypeText);
        const double x2 = double(dataTypeWidth) + x1 + gap;
        bar(x2, row.strNullText);
        // The same condition as in measuring and printing, so a bar appears just where an identity
        // text would.
        if (row.strNullText == kNotNull && !row.strIdentityText.isEmpty())
            bar(x2 + gap + bars.Width(row.strNullText), row.strIdentityText);
        if (!row.strUniqueText.isEmpty())
            bar(right - bars.Width(row.strUniqueText), row.strUniqueText);
    }

    void RenderColumnOptionalData(CTextPrinter& printer, const udtColumnDisplay& row, int32_t rowTop,
                                  float nameWidth, float dataTypeWidth)
    {
        try {
            const float gap = m_gapWidth;
            // Both coordinates are set for each text because printing moves the position; going
            // back to rowTop keeps all texts of the row on one line.
            const auto printAt = [&](int32_t x, const QString& text) {
                printer.CurrentX = float(x);
                printer.CurrentY = float(rowTop);
                printer.Print(text);
            };
            // With the widths used above (name 80, gap 12, data types 50), x1 is 6 + 80 + 12 = 98
            // and x2 is 50 + 98 + 12 = 160. Each start is rounded before the next is derived from
            // it.
            const int32_t x1 = RoundHalfEven(6.0 + double(nameWidth) + double(gap));
            printAt(x1, row.strDataTypeText);
            const int32_t x2 = RoundHalfEven(double(dataTypeWidth) + double(x1) + double(gap));
            printAt(x2, row.strNullText);
            if (row.strNullText == kNotNull && !row.strIdentityText.isEmpty()) {
                // 160 + 12 + 40 = 212 in the same example, so an identity text of 60 ends at 272.
                const int32_t x3 =
                    RoundHalfEven(double(x2) + double(gap) + double(m_notNullWidth));
                printAt(x3, row.strIdentityText);
            }
            // Placed from the right edge, so it stays there when the header makes the box wider
            // than its columns. In a box 325 wide it starts at 325 - 35 - 6 = 284, one gap after
            // the longest run.
            if (!row.strUniqueText.isEmpty())
                printAt(RoundHalfEven(double(m_width) - double(m_uniqueWidth) - 6.0),
                        row.strUniqueText);
        } catch (...) {
            ReportFailure(QStringLiteral("CTable::RenderColumnOptionalData"));
        }
    }

    // A reference that Rebind does not replace: the table has to outlive this object and the
    // surface that holds it.
    const CTable& m_table;
    CDatabaseSchema* m_document;
    CBoxSurface* m_pad;
    udtObjectAppearance m_appearance;
    QFont m_bodyFont;
    // Indexed from 1 like the table's columns; filled by Measure and only read when painting.
    std::vector<udtColumnDisplay> m_rows;
    float m_nameWidth = 0;
    float m_dataTypeWidth = 0;
    // The body font's widths of the gap, "Not Null" and "Unique" (detailed layout).
    float m_gapWidth = 0;
    float m_notNullWidth = 0;
    float m_uniqueWidth = 0;
    // The full size of the box after clamping, also when the image being painted is smaller.
    int32_t m_height = 0;
    int32_t m_width = 0;
};

// The window's render pad of the table's document, or null.
CBoxSurface* ScratchPadOf(const CTable& table)
{
    // A copy of a document, or one without a window, has no pad to offer; callers take null to
    // mean that nothing can be rendered now.
    CDatabaseSchema* document = table.dbsParent();
    if (!document || document->blnCopy() || !document->frmTarget())
        return nullptr;
    CBoxSurface* pad = CBoxSurface::Of(document->frmTarget()->picScratchPad());
    return pad && pad->dc ? pad : nullptr;
}

} // namespace

std::unique_ptr<IBoxSurface> CBoxRenderer::RenderTable(const CTable& table, int32_t& height, int32_t& width)
{
    try {
        if (!table.blnDisplay())
            return nullptr;
        // Checked before the table's parent is dereferenced below: a pad is returned only when
        // there is a document.
        CBoxSurface* pad = ScratchPadOf(table);
        if (!pad)
            return nullptr;
        // Shared with the callback, so the font, rows and widths live on after this method
        // returns.
        auto render = std::make_shared<TableRender>(table, *table.dbsParent(), *pad);
        render->Measure(height, width);
        // Painted when first needed, while the table's document has a window.
        return std::make_unique<CBoxSurface>(height, width, [render, &table](CDeviceContext& dc, int32_t top,
                                                                             int32_t bottom, int32_t imageWidth,
                                                                             int32_t imageHeight) {
            // The window is looked up again because it may have gone since measuring. Without one
            // nothing is painted, dc gets no device, and the surface gives no image.
            if (CBoxSurface* windowPad = ScratchPadOf(table)) {
                render->Rebind(*table.dbsParent(), *windowPad);
                render->Paint(dc, top, bottom, imageWidth, imageHeight);
            }
        });
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::RenderTable"));
        return nullptr;
    }
}
