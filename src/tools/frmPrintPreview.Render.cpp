// The print preview's page: the page rendered as printed on a scratch pad, its margins, header, footer and drop shadow.
#include "frmPrintPreview.h"
#include "ui_frmPrintPreview.h"

#include "frmDatabaseSchemaPrinting.h"
#include "frmPrintPreviewInternal.h"

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaPrinting.h"
#include "CPrinter.h"
#include "modPrintLayout.h"
#include "modWriteLogUtilities.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>

using printlayout::RoundEven;
using namespace frmPrintPreview_;

// Renders the current page into m_picture and shows it in the preview label.
// PrintPreviewDatabaseSchema composes the page unscaled on a scratch pad, copies it zoomed inside
// the margins, then adds the corner marks and, if the page set-up asks for them, header and
// footer. The label must already have its size for the zoom level, because the image takes its
// size from it. The drawing steps log their own failures, so one failed step leaves the others
// standing. The shadow is separate and is drawn straight onto the view area.
float frmPrintPreview::sngPageHeight() const
{
    if (!m_document || m_document->lngHeightInPages() <= 0)
        return 0.0f;
    return static_cast<float>(m_document->lngHeight()) / static_cast<float>(m_document->lngHeightInPages());
}

float frmPrintPreview::sngPageWidth() const
{
    if (!m_document || m_document->lngWidthInPages() <= 0)
        return 0.0f;
    return static_cast<float>(m_document->lngWidth()) / static_cast<float>(m_document->lngWidthInPages());
}

// The page is passed by reference because SetCurrentPageNumber forces it into the valid range and
// hands the result back. Without a document nothing changes. Updates stay off while the picture is
// built and come back on after the catch block, so a failure cannot leave the label frozen.
void frmPrintPreview::PrintPreviewDatabaseSchema(int32_t& page)
{
    if (!m_document)
        return;
    QLabel* picture = m_ui->picPrintPreview;
    try {
        PreviewBusyCursor busy;
        picture->setUpdatesEnabled(false);
        const QSize inner = picture->contentsRect().size();
        // At least 1 by 1 pixel, since a painter cannot work on an empty image.
        m_picture = QImage(inner.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_picture.fill(palette().color(QPalette::Base));
        // Must come before the column and row are looked up, which uses m_lngCurrentPageNumber.
        SetCurrentPageNumber(page);
        // The pad: one page plus 2 pixels, never turned; its origin is the page's.
        const float pageHeight = sngPageHeight();
        const float pageWidth = sngPageWidth();
        int32_t column = 1;
        int32_t row = 1;
        m_document->GetPageColumnRowIndexes(m_lngCurrentPageNumber, column, row);
        QImage pad(std::max(1, RoundEven(pageWidth) + 2), std::max(1, RoundEven(pageHeight) + 2),
                   QImage::Format_RGB32);
        pad.fill(palette().color(QPalette::Base));
        // Columns and rows count from 1. With pages of 800 by 1000, column 3 of row 2 starts at 3
        // * 800 - 800 = 1600 across and 2 * 1000 - 1000 = 1000 down.
        ComposeScratchPad(pad, pageWidth * static_cast<float>(column) - pageWidth,
                          pageHeight * static_cast<float>(row) - pageHeight);
        {
            // The painter ends with this block, before the image is turned into a pixmap.
            QPainter painter(&m_picture);
            TransferScratchPadToPrintPreview(painter, pad);
            PrintMarginMarkers(painter);
            PrintHeaderAndFooter(painter);
        }
        ConfigurePageFunctionality();
        picture->setPixmap(QPixmap::fromImage(m_picture));
    } catch (...) {
        LogFailure(QStringLiteral("PrintPreviewDatabaseSchema"));
    }
    picture->setUpdatesEnabled(true);
    picture->update();
}

void frmPrintPreview::ComposeScratchPad(QImage& pad, float left, float top) const
{
    try {
        frmDatabaseSchemaPrinting::ComposePage(*m_document, pad, left, top);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureScratchPad"));
    }
}

void frmPrintPreview::TransferScratchPadToPrintPreview(QPainter& painter, const QImage& pad) const
{
    try {
        const float zoom = sngZoomPercentage();
        const udtPageSetup setup = m_document->GetPageSetup();
        // The margin is turned into twips, 1440 to the inch, and then into unscaled pixels: 0.5
        // gives 720 twips, or 48 pixels at 15 twips per pixel.
        const int32_t margin = RoundEven(TwipsToScreenX(setup.sngMargin * 1440.0));
        int32_t width = pad.width();
        int32_t height = pad.height();
        // The room is worked out in unscaled pixels. At a zoom of 0.5, a picture 409 wide and a
        // margin of 48 leave 409 / 0.5 - 96 = 722, so a pad 802 wide is cut to 722 and drawn 361
        // wide from x = 24.
        const int32_t roomWidth = RoundEven(m_picture.width() / zoom - 2.0 * margin);
        const int32_t roomHeight = RoundEven(m_picture.height() / zoom - 2.0 * margin);
        width = std::min(width, roomWidth);
        height = std::min(height, roomHeight);
        // No room on the sheet: nothing of the page shows.
        if (width <= 0 || height <= 0)
            return;
        const QRect target(RoundEven(zoom * margin), RoundEven(zoom * margin), RoundEven(zoom * width),
                           RoundEven(zoom * height));
        // Smoothing is only wanted when the pixels are scaled; at full size they are copied one to
        // one.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom != 1.0f);
        painter.drawImage(target, pad, QRect(0, 0, width, height));
    } catch (...) {
        LogFailure(QStringLiteral("TransferScratchPadToPrintPreview"));
    }
}

// Draws two arms at each of the four corners where the margins meet, pointing inwards. The margin
// is scaled with the zoom, and the cosmetic pen keeps the lines one pixel thin.
void frmPrintPreview::PrintMarginMarkers(QPainter& painter) const
{
    try {
        const float zoom = sngZoomPercentage();
        const double marginPixels = TwipsToScreenX(m_document->GetPageSetup().sngMargin * 1440.0);
        const int32_t m = RoundEven(marginPixels * zoom);
        const int32_t l = printlayout::PreviewMarkArm(zoom);
        const int32_t w = m_picture.width();
        const int32_t h = m_picture.height();
        QPen pen(Qt::black, 0);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawLine(m, m, m + l, m);
        painter.drawLine(m, m, m, m + l);
        painter.drawLine(w - m, m, w - m - l, m);
        painter.drawLine(w - m, m, w - m, m + l);
        painter.drawLine(m, h - m, m, h - m - l);
        painter.drawLine(m, h - m, m + l, h - m);
        painter.drawLine(w - m, h - m, w - m, h - m - l);
        painter.drawLine(w - m, h - m, w - m - l, h - m);
    } catch (...) {
        LogFailure(QStringLiteral("PrintMarginMarkers"));
    }
}

// Uses m_padFont as working state: PrintTextOnScratchPad may shrink it, and a header that had to
// shrink makes the footer start from that smaller font. The saved font is put back after the catch
// block, so a failure cannot carry the change into the next rendering.
void frmPrintPreview::PrintHeaderAndFooter(QPainter& painter)
{
    if (!m_document || !m_document->GetPageSetup().blnPrintHeaderAndFooter)
        return;
    const QFont saved = m_padFont;
    try {
        double offset = 0.0;
        CPrinter& printer = Printer();
        if (printer.HasPrinter()) {
            // Half the difference between the printer's full and usable height; without a printer
            // it stays 0 and the preview's own font is used.
            offset = TwipsToScreenY(printer.Height() - printer.ScaleHeight()) * 0.5;
            m_padFont.setPointSizeF(printlayout::OddFontSize(printer.sngFontSize));
            m_padFont.setFamily(printer.strFontName);
        }
        const QImage header = PrintTextOnScratchPad(m_document->GetHeaderForPrint(m_lngCurrentPageNumber));
        TransferText(painter, header, offset, true);
        const QImage footer = PrintTextOnScratchPad(m_document->GetFooterForPrint(m_lngCurrentPageNumber));
        TransferText(painter, footer, offset, false);
    } catch (...) {
        LogFailure(QStringLiteral("PrintHeaderAndFooter"));
    }
    m_padFont = saved;
    m_padFont.setPointSizeF(printlayout::OddFontSize(saved.pointSizeF()));
}

// Makes an image just large enough for the text. While the zoomed text is wider than the label,
// the font becomes Arial and loses a point: at a zoom of 0.5, text 900 wide takes 450 and does not
// fit a label of 409. The height is measured before any shrinking.
QImage frmPrintPreview::PrintTextOnScratchPad(const QString& text)
{
    const float zoom = sngZoomPercentage();
    const double startSize = m_padFont.pointSizeF();
    const QFontMetricsF measured(m_padFont);
    int32_t textWidth = RoundEven(measured.horizontalAdvance(text));
    const int32_t textHeight = RoundEven(measured.height());
    double limit = m_ui->picPrintPreview->width();
    int32_t reductions = 0;
    while (static_cast<float>(zoom * textWidth) > limit) {
        // Never below 1 point.
        if (m_padFont.pointSizeF() - 1.0 < 1.0)
            break;
        m_padFont.setPointSizeF(m_padFont.pointSizeF() - 1.0);
        m_padFont.setFamily(QStringLiteral("Arial"));
        textWidth = RoundEven(QFontMetricsF(m_padFont).horizontalAdvance(text));
        ++reductions;
        if (reductions > startSize)
            limit = textWidth + 1;
    }
    // The 2 extra pixels also keep the image usable when the text is empty.
    QImage pad(textWidth + 2, textHeight + 2, QImage::Format_RGB32);
    pad.fill(palette().color(QPalette::Base));
    QPainter painter(&pad);
    painter.setFont(m_padFont);
    painter.setPen(palette().color(QPalette::WindowText));
    // drawText takes the baseline here, so the ascent moves the text down into the image.
    painter.drawText(QPointF(0, QFontMetricsF(m_padFont).ascent()), text);
    return pad;
}

// Centres the text across the sheet. With an offset of 24, a text height of 22 and a zoom of 1,
// the header starts at 24 - 11 = 13; on a sheet 1058 high the footer starts at 1058 - 46 = 1012. A
// header that would start above the sheet is moved to 0.
void frmPrintPreview::TransferText(QPainter& painter, const QImage& text, double offset, bool header) const
{
    const float zoom = sngZoomPercentage();
    const int32_t textHeight = text.height();
    const int32_t textWidth = text.width();
    const int32_t x = RoundEven(m_picture.width() * 0.5 - zoom * textWidth * 0.5);
    int32_t y = 0;
    if (header)
        y = std::max(0, RoundEven((offset - textHeight * 0.5) * zoom));
    else
        y = RoundEven(m_picture.height() - (offset + textHeight) * zoom);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom != 1.0f);
    painter.drawImage(QRect(x, y, RoundEven(zoom * textWidth), RoundEven(zoom * textHeight)), text);
}

// ---- the drop shadow ----

void frmPrintPreview::DrawDropShadow()
{
    // Zoom keeps the level between 0 and 3, so a negative one means that no zoom has been set yet
    // and there is no sheet to shade.
    if (m_intPreviewZoomLevel < 0)
        return;
    const QLabel* picture = m_ui->picPrintPreview;
    const int32_t l = picture->x();
    const int32_t t = picture->y();
    const int32_t w = picture->width();
    const int32_t h = picture->height();
    const int32_t width = printlayout::ShadowWidth(sngZoomPercentage());
    QPainter painter(m_ui->fraView);
    painter.setPen(QPen(QColor(100, 100, 100), width, Qt::SolidLine, Qt::FlatCap));
    // Both lines start one shadow width in from the corner, which makes the sheet look raised. For
    // a sheet of 400 by 500 at (10, 10) and a width of 4, this one runs from (14, 510) to (410,
    // 510).
    painter.drawLine(l + width, t + h, l + w, t + h);
    painter.drawLine(l + w, t + width, l + w, t + h);
}
