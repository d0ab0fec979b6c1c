// The comment box: measured on a 1 x 1 surface made for the render, drawn
// straight into the comment's display buffer: the header band with the
// title (only the icon for an empty title), the text below it line by line
// as typed, and the frame.

#include "CBoxRenderer.h"

#include "CBoxRendererInternal.h"
#include "CBoxSurface.h"
#include "CComment.h"
#include "CDatabaseSchema.h"
#include "modGraphicsValues.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QPainter>

namespace {

using namespace boxrendering;

// Measures and paints one comment. SetCommentSize comes first, and the size it yields is what
// Render must be given, because both count on the same margins. Changing an offset on one side
// means changing it on the other.
class CommentRender {
public:
    CommentRender(const CComment& comment, CDatabaseSchema& document)
        : m_comment(comment), m_document(document), m_appearance(document.udtCommentAppearance())
    {
    }

    void SetCommentSize(QPainter& measuring, int32_t& height, int32_t& width)
    {
        try {
            int32_t titleWidth = 0;
            int32_t titleHeight = 0;
            int32_t textWidth = 0;
            int32_t textHeight = 0;
            // The title stands above the text, so heights add up and the wider part sets the
            // width: a title of 80 x 20 over a text of 150 x 40 makes a box of 150 x 60, before
            // the canvas limit.
            CalculateCommentTitleSize(measuring, titleWidth, titleHeight, true);
            CalculateCommentTextSize(measuring, textWidth, textHeight);
            height = titleHeight + textHeight;
            width = std::max(titleWidth, textWidth);
            ClampToCanvas(m_document, height, width);
        } catch (...) {
            ReportFailure(QStringLiteral("CComment::SetCommentSize"));
        }
    }

    void Render(CDeviceContext& buffer, const QPaintDevice* compatible, int32_t height, int32_t width, int32_t top,
                int32_t bottom, int32_t imageWidth, int32_t imageHeight)
    {
        try {
            // The body callback captures by reference, which holds because RenderBandedBox runs it
            // before it returns. The false after the icon key keeps an empty title from being
            // measured as a line of text.
            RenderBandedBox(
                buffer, compatible, height, width, top, bottom, imageWidth, imageHeight, m_appearance,
                m_comment.strCommentTitle(), QStringLiteral("Comment"), false,
                QStringLiteral("CComment::RenderCommentTitle"),
                [&](QPainter& painter, int32_t ruleBase, const udtBoxPaint& paint) {
                    RenderCommentText(painter, ruleBase, height, width, paint);
                },
                QStringLiteral("CComment::RenderBorder"));
        } catch (...) {
            ReportFailure(QStringLiteral("CComment::Render"));
        }
    }

private:
    void CalculateCommentTitleSize(QPainter& measuring, int32_t& width, int32_t& height, bool includeIcon)
    {
        try {
            width = 0;
            height = 0;
            const QString title = m_comment.strCommentTitle();
            if (!title.isEmpty()) {
                measuring.setFont(AppearanceFont(m_appearance, m_appearance.sngFontSize, true));
                udtRectangle rectangle;
                CalculateCustomTextRectangle(&measuring, title, rectangle, false, false, true, false);
                // The 6 is 3 pixels on either side. In height it also holds the double rule: a
                // text 14 high makes 20 rows, with the rule base at 17 and the rules on rows 18
                // and 19.
                width = rectangle.right + 6;
                height = rectangle.bottom + 6;
            }
            if (includeIcon && m_appearance.blnDisplayIcon) {
                // Room for the icon, which moves the title from x = 3 to x = 22. An empty title
                // has not yet been given its side margins, so they are added here: 19 + 6 = 25.
                width += 19;
                if (title.isEmpty())
                    width += 6;
                height = std::max(height, 19);
            }
        } catch (...) {
            ReportFailure(QStringLiteral("CComment::CalculateCommentTitleSize"));
        }
    }

    void CalculateCommentTextSize(QPainter& measuring, int32_t& width, int32_t& height)
    {
        try {
            width = 0;
            height = 0;
            // An empty text adds nothing to the box, not even margins, so such a comment is only
            // as large as its header.
            const QString text = m_comment.clsColumn();
            if (text.isEmpty())
                return;
            // The measuring painter may still carry the title's bold font, which would make the
            // text come out too wide.
            measuring.setFont(AppearanceFont(m_appearance, m_appearance.sngFontSize, false));
            udtRectangle rectangle;
            CalculateCustomTextRectangle(&measuring, text, rectangle, false, false, false, false);
            // A margin of 6 on each side, matching the rectangle RenderCommentText draws into.
            width = rectangle.right + 12;
            height = rectangle.bottom + 12;
        } catch (...) {
            ReportFailure(QStringLiteral("CComment::CalculateCommentTextSize"));
        }
    }

    // Lines too small to read at the paint's scale are drawn as bars.
    void RenderCommentText(QPainter& painter, int32_t ruleBase, int32_t height, int32_t width,
                           const udtBoxPaint& paint)
    {
        try {
            const QString text = m_comment.clsColumn();
            if (text.isEmpty())
                return;
            const QFont previous = painter.font();
            painter.setFont(AppearanceFont(m_appearance, m_appearance.sngFontSize, false));
            painter.setPen(ColorFromRGB(m_appearance.lngFontColor));
            const int32_t lineHeight = painter.fontMetrics().height();
            if (IsTextTooSmall(paint, lineHeight)) {
                const CTextBars bars(painter.font(), m_appearance);
                // The bars start where the text would, so the body keeps its place when a zoom
                // switches between the two.
                int32_t top = ruleBase + 6;
                // An empty line draws no bar but still moves the position down, which keeps the
                // gaps between paragraphs.
                for (const QString& line : text.split(QStringLiteral("\r\n"))) {
                    // A line that would start in the bottom margin ends the loop: with a height of
                    // 62 none starts at row 56 or below. This matters when the canvas limit has
                    // cut the box shorter than its text.
                    if (top >= height - 6)
                        break;
                    bars.Draw(painter, 6, top, lineHeight, line, width - 6);
                    top += lineHeight;
                }
            } else {
                DrawCustomText(&painter, text, udtRectangle{6, ruleBase + 6, width - 6, height - 6}, false, false,
                               false, true);
            }
            painter.setFont(previous);
        } catch (...) {
            ReportFailure(QStringLiteral("CComment::RenderCommentText"));
        }
    }

    // Held by reference and read at each paint, so the comment must outlive this object. The
    // appearance is a copy, so it stays as it was when the box was measured.
    const CComment& m_comment;
    CDatabaseSchema& m_document;
    udtObjectAppearance m_appearance;
};

} // namespace

std::unique_ptr<IBoxSurface> CBoxRenderer::RenderComment(const CComment& comment, int32_t& height, int32_t& width)
{
    try {
        CDatabaseSchema* document = comment.dbsParent();
        // On these early returns the caller's height and width are left as they were.
        if (!document || document->blnCopy() || !comment.blnDisplay() || !document->frmTarget())
            return nullptr;
        // The measuring surface lives for this render only.
        CDeviceContext measuring;
        // One pixel is enough, as this surface is only measured on; being made like the canvas
        // gives it the canvas's font metrics.
        measuring.CreateDeviceContext(document->ClientAreaPaintDevice(), 1, 1, false);
        if (!measuring.hdcDeviceContext())
            return nullptr;
        CommentRender render(comment, *document);
        {
            // The inner block ends the painter before its surface goes, as a paint device must
            // outlive its painter.
            QPainter painter(measuring.hdcDeviceContext());
            render.SetCommentSize(painter, height, width);
        }
        // Painted when first needed, like the canvas of the window the comment has then.
        auto painting = std::make_shared<CommentRender>(std::move(render));
        return std::make_unique<CBoxSurface>(
            height, width,
            [painting, &comment, height, width](CDeviceContext& dc, int32_t top, int32_t bottom, int32_t imageWidth,
                                                int32_t imageHeight) {
                // The parent is asked for again at paint time, because the comment may have left
                // its document or the window may have closed since. In that case nothing is
                // painted.
                const CDatabaseSchema* owner = comment.dbsParent();
                if (owner && !owner->blnCopy() && owner->frmTarget())
                    painting->Render(dc, owner->ClientAreaPaintDevice(), height, width, top, bottom, imageWidth,
                                     imageHeight);
            });
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::RenderComment"));
        return nullptr;
    }
}
