// The view box: rendered like the comment box, with the view's name in the
// header band and its column names one per row below it; a view whose SQL
// is written by hand lists the names read out of that SQL, or the one row
// "**Error Parsing SQL Text**" when none can be read.

#include "CBoxRenderer.h"

#include "CBoxRendererInternal.h"
#include "CBoxSurface.h"
#include "CDatabaseSchema.h"
#include "CView.h"
#include "CViewColumn.h"
#include "modGraphicsValues.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QPainter>
#include <QStringList>

namespace {

using namespace boxrendering;

// RenderView measures a view box with a small device context of its own, then moves the ViewRender
// into a surface callback that paints the bands on demand. SetViewSize adds the header's height to
// the list's and takes the wider of the two; Render draws the same names again within that size.
// Names parsed from SQL are kept from construction, while the names of other views are read from
// their columns each time they are needed. Sizes and rows depend on the same fonts and margins, so
// these must be changed together.
class ViewRender {
public:
    ViewRender(const CView& view, CDatabaseSchema& document)
        : m_view(view), m_document(document), m_appearance(document.udtSchemaViewAppearance()),
          m_manual(view.udtViewProperties().blnManualEdit)
    {
        // Parsed once, so the SQL is not read again for each band. For other views m_names stays
        // empty and ListedNames goes to the columns.
        if (m_manual)
            CView::ParseColumnsNamesFromViewSQL(view.udtViewProperties().strViewSQL, m_names, true);
    }

    void SetViewSize(QPainter& measuring, int32_t& height, int32_t& width)
    {
        try {
            int32_t headerWidth = 0;
            int32_t headerHeight = 0;
            int32_t listWidth = 0;
            int32_t listHeight = 0;
            // The four sizes start at 0 and the two steps catch their own failures, so a step that
            // fails early adds nothing and the other part still counts.
            CalculateViewHeaderSize(measuring, headerWidth, headerHeight, true);
            CalculateViewColumnSize(measuring, listWidth, listHeight);
            height = headerHeight + listHeight;
            width = std::max(headerWidth, listWidth);
            // Clamped after the parts are combined, since the limit concerns the whole box.
            ClampToCanvas(m_document, height, width);
        } catch (...) {
            ReportFailure(QStringLiteral("CView::SetViewSize"));
        }
    }

    void Render(CDeviceContext& buffer, const QPaintDevice* compatible, int32_t height, int32_t width, int32_t top,
                int32_t bottom, int32_t imageWidth, int32_t imageHeight)
    {
        try {
            // The row callback receives the lower end of the header as ruleBase. Height and width
            // are the measured size, and the image size is passed separately because it may be
            // smaller.
            RenderBandedBox(
                buffer, compatible, height, width, top, bottom, imageWidth, imageHeight, m_appearance,
                m_view.strViewNameWithOwner(), QStringLiteral("View"), true, QStringLiteral("CView::RenderViewName"),
                [&](QPainter& painter, int32_t ruleBase, const udtBoxPaint& paint) {
                    RenderViewColumns(painter, ruleBase, height, width, paint);
                },
                QStringLiteral("CView::RenderBorder"));
        } catch (...) {
            ReportFailure(QStringLiteral("CView::Render"));
        }
    }

private:
    // The names the box lists, in order.
    QStringList ListedNames() const
    {
        if (m_manual)
            return m_names;
        QStringList names;
        for (int32_t i = 1; i <= m_view.lngColumnCount(); ++i) {
            const CViewColumn* column = m_view.clsColumn(i);
            // A null column gives an empty name, so the list keeps one entry for each column.
            names << (column ? column->strColumnName().trimmed() : QString());
        }
        return names;
    }

    void CalculateViewHeaderSize(QPainter& measuring, int32_t& width, int32_t& height, bool includeIcon)
    {
        try {
            // The header is measured in bold and the list in the regular weight; each measuring
            // step sets its own font on the shared painter.
            measuring.setFont(AppearanceFont(m_appearance, m_appearance.sngFontSize, true));
            udtRectangle rectangle;
            CalculateCustomTextRectangle(&measuring, m_view.strViewNameWithOwner(), rectangle, false, false, true,
                                         false);
            width = rectangle.right + 6;
            height = rectangle.bottom + 6;
            // The icon widens the header by 19 and sets a least height: a text bottom of 12 gives
            // 18 with the margin, which is raised to 19.
            if (includeIcon && m_appearance.blnDisplayIcon) {
                width += 19;
                height = std::max(height, 19);
            }
        } catch (...) {
            ReportFailure(QStringLiteral("CView::CalculateViewHeaderSize"));
        }
    }

    void CalculateViewColumnSize(QPainter& measuring, int32_t& width, int32_t& height)
    {
        try {
            // The list is measured as one text with a line for each name, so a single call gives
            // both the widest name and the total height.
            const QString list = m_manual ? CView::DisplayColumBuildParsedColumnNameStringnNames(m_names, true)
                                          : ListedNames().join(textconstants::CRLF);
            measuring.setFont(AppearanceFont(m_appearance, m_appearance.sngFontSize, false));
            udtRectangle rectangle;
            CalculateCustomTextRectangle(&measuring, list, rectangle, false, false, false, false);
            // A margin of 6 on each side; RenderViewColumns shifts its rows by the same 6.
            width = rectangle.right + 12;
            height = rectangle.bottom + 12;
        } catch (...) {
            ReportFailure(QStringLiteral("CView::CalculateViewColumnSize"));
        }
    }

    // Every row is placed; only those that reach into the paint's rows are
    // drawn, as bars when too small to read at the paint's scale.
    void RenderViewColumns(QPainter& painter, int32_t ruleBase, int32_t height, int32_t width,
                           const udtBoxPaint& paint)
    {
        const int32_t top = paint.top;
        const int32_t bottom = paint.bottom;
        try {
            // Kept so that the painter goes back with the font it came with, also when the inner
            // block below fails.
            const QFont previous = painter.font();
            painter.setFont(AppearanceFont(m_appearance, m_appearance.sngFontSize, false));
            painter.setPen(ColorFromRGB(m_appearance.lngFontColor));
            // The manual list draws only when it holds a name; each draws in its own mode.
            const QStringList names = ListedNames();
            const QString procedure = m_manual ? QStringLiteral("CView::RenderManualEditViewColumns")
                                               : QStringLiteral("CView::RenderWizardEditViewColumns");
            // Read after the list font is set, as it decides between text and bars and is the
            // height of each bar.
            const int32_t lineHeight = painter.fontMetrics().height();
            const bool bars = IsTextTooSmall(paint, lineHeight);
            const CTextBars textBars(painter.font(), m_appearance);
            // A failure while drawing rows is reported under the name of the view's mode, and
            // control still reaches the line that restores the font.
            try {
                int32_t rowTop = ruleBase + 6;
                for (const QString& name : names) {
                    udtRectangle rectangle;
                    if (bars) {
                        // The measure of one line, without shaping the text.
                        if (!name.isEmpty())
                            rectangle = udtRectangle{0, 0, int32_t(textBars.Width(name)), lineHeight};
                    } else {
                        CalculateCustomTextRectangle(&painter, name, rectangle, false, false, true, false);
                    }
                    // The measured rectangle is moved into place before the range checks, because
                    // their limits are coordinates of the box.
                    rectangle.left += 6;
                    rectangle.right += 6;
                    rectangle.top += rowTop;
                    rectangle.bottom += rowTop;
                    RangeCheck(rectangle.right, 0, width, true, true, false);
                    RangeCheck(rectangle.bottom, 0, height, true, true, false);
                    // Rows are placed downwards, so no later one can reach into this band.
                    if (rectangle.top >= bottom + 1)
                        break;
                    if (rectangle.bottom + 1 > top && bars)
                        textBars.Draw(painter, rectangle.left, rectangle.top, lineHeight, name, width - 6);
                    else if (rectangle.bottom + 1 > top)
                        DrawCustomText(&painter, name, rectangle, false, false, true, true);
                    // Also reached by rows above the band that were not drawn, so each band finds
                    // a given row at the same height.
                    rowTop = rectangle.bottom;
                }
            } catch (...) {
                ReportFailure(procedure);
            }
            painter.setFont(previous);
        } catch (...) {
            ReportFailure(QStringLiteral("CView::RenderViewColumns"));
        }
    }

    const CView& m_view;
    // Needed only for clamping in SetViewSize; painting takes the view's document anew in the
    // callback.
    CDatabaseSchema& m_document;
    // Taken at construction, so a later paint uses the fonts the size was measured with.
    udtObjectAppearance m_appearance;
    bool m_manual = false;
    QStringList m_names;
};

} // namespace

std::unique_ptr<IBoxSurface> CBoxRenderer::RenderView(const CView& view, int32_t& height, int32_t& width)
{
    try {
        CDatabaseSchema* document = view.dbsParent();
        // All of this is tested before anything is measured; on null, height and width are left as
        // the caller set them.
        if (!document || document->blnCopy() || !view.blnDisplay() || !document->frmTarget())
            return nullptr;
        CDeviceContext measuring;
        // One pixel is enough, since this context only supplies font measures for the client
        // area's device.
        measuring.CreateDeviceContext(document->ClientAreaPaintDevice(), 1, 1, false);
        if (!measuring.hdcDeviceContext())
            return nullptr;
        ViewRender render(view, *document);
        {
            QPainter painter(measuring.hdcDeviceContext());
            render.SetViewSize(painter, height, width);
        }
        // Painted when first needed, like the canvas of the window the view has then.
        auto painting = std::make_shared<ViewRender>(std::move(render));
        // Height and width are captured by value because they refer to the caller's variables. The
        // view is captured by reference, so it has to outlive the surface.
        return std::make_unique<CBoxSurface>(
            height, width,
            [painting, &view, height, width](CDeviceContext& dc, int32_t top, int32_t bottom, int32_t imageWidth,
                                             int32_t imageHeight) {
                // The document or its window may have changed since measuring, so both are tested
                // again; if either is gone, the context is left without an image.
                const CDatabaseSchema* owner = view.dbsParent();
                if (owner && !owner->blnCopy() && owner->frmTarget())
                    painting->Render(dc, owner->ClientAreaPaintDevice(), height, width, top, bottom, imageWidth,
                                     imageHeight);
            });
    } catch (...) {
        ReportFailure(QStringLiteral("CView::RenderView"));
        return nullptr;
    }
}
