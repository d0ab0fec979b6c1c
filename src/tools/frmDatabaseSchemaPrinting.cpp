// The print job and its progress window: copies, pages, margin marks, header and footer on the current printer.
#include "frmDatabaseSchemaPrinting.h"
#include "ui_frmDatabaseSchemaPrinting.h"

#include "CComment.h"
#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CPrinter.h"
#include "CTable.h"
#include "CView.h"
#include "IConnectorDrawer.h"
#include "IUserInterface.h"
#include "modGraphicsValues.h"
#include "modPrintLayout.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QPainter>

#include <algorithm>
#include <functional>
#include <vector>

#include <cmath>
#include <cstdlib>

using printlayout::RoundEven;

// Prints a page range while showing its progress; the whole job runs inside the form's activation.
// SetupPrint fixes the number of copies, ConfigureScratchPad sizes the page image, and PrintCopies
// alternates RenderCopy, which composes and sends the pages, with PrintCopy, which ends or
// discards the printer document. The steps communicate through two flags: m_blnFailed, set by
// Fail, and m_blnCancelFlag, set by the Cancel button, both looked at between pages and copies.
// SetFormValues must be called before the form is shown.
frmDatabaseSchemaPrinting::frmDatabaseSchemaPrinting(QWidget* parent)
    : CDialogForm(QStringLiteral("frmDatabaseSchemaPrinting"), parent),
      m_ui(std::make_unique<Ui::frmDatabaseSchemaPrinting>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    WireOKCancel(nullptr, m_ui->btnCancel);
    SetDialogKeys(true);
}

frmDatabaseSchemaPrinting::~frmDatabaseSchemaPrinting()
{
    // A printer document still open when the form goes away is discarded, not left half finished
    // on the printer.
    if (Printer().IsPrinting())
        Printer().KillDoc();
}

bool frmDatabaseSchemaPrinting::SetFormValues(CDatabaseSchema* document, int32_t fromPage, int32_t toPage)
{
    if (!document) {
        WriteLog(QStringLiteral("frmDatabaseSchemaPrinting::SetFormValues().  Invalid Database Schema.") + textconstants::CRLF +
                     QStringLiteral("Print Failed"),
                 true);
        // Forgetting an earlier document makes Form_Activate refuse to print if the form is shown
        // anyway.
        m_document = nullptr;
        return false;
    }
    m_document = document;
    m_lngFromPage = fromPage;
    m_lngToPage = toPage;
    NoteFormValuesGiven();
    return true;
}

void frmDatabaseSchemaPrinting::Fail(const QString& procedure, const QString& text)
{
    // An empty text means the call comes from a catch block, where ReportFailure reports the
    // exception being handled. Other callers pass their own text.
    if (text.isEmpty())
        ReportFailure(QStringLiteral("frmDatabaseSchemaPrinting::") + procedure);
    else
        WriteLog(QStringLiteral("frmDatabaseSchemaPrinting::") + procedure + QStringLiteral("().  Error.") + textconstants::CRLF + text,
                 true);
    // Set before the printer document is killed, so the failure is on record even if that call
    // throws.
    m_blnFailed = true;
    if (Printer().IsPrinting())
        Printer().KillDoc();
}

void frmDatabaseSchemaPrinting::Form_Activate()
{
    try {
        repaint();
        // Both flags start fresh at each activation, so a cancel or failure of an earlier run does
        // not stop this one.
        m_blnCancelFlag = false;
        m_blnFailed = false;
        if (!Printer().HasPrinter()) {
            Fail(QStringLiteral("Form_Activate"), QStringLiteral("There is no Default Printer installed.  Print Failed."));
        } else if (!m_document) {
            Fail(QStringLiteral("Form_Activate"), QStringLiteral("Invalid CDatabaseSchema Object.  Print Failed."));
        } else {
            SetupPrint();
            // Read after SetupPrint, which may have lowered the number, and before PrintCopies
            // sets the printer's own count to 1.
            m_intCopies = Printer().Copies();
            ConfigureScratchPad();
            PrintCopies();
        }
    } catch (...) {
        Fail(QStringLiteral("Form_Activate"));
    }
    // Reached after success, cancel and failure alike, so the form does not stay open once the job
    // is over.
    HideForm();
}

void frmDatabaseSchemaPrinting::SetupPrint()
{
    Ui::frmDatabaseSchemaPrinting& ui = *m_ui;
    CPrinter& printer = Printer();
    ui.fraDatabaseSchema->setTitle(m_document->strDatabaseSchemaName());
    ui.lblCopies->setText(QStringLiteral("Printing copy 1 of %1").arg(printer.Copies()));
    ui.lblPages->setText(QStringLiteral("Printing page 1 of %1").arg(m_document->lngPageCount()));
    // Both ends count: pages 3 to 5 make 3. The absolute value keeps the size positive for a
    // reversed range, which RenderCopy turns down later.
    const int32_t rangeSize = std::abs(m_lngToPage - m_lngFromPage) + 1;
    // Computed in 64 bits, as the product of two 32-bit numbers could overflow before it is
    // compared with the limit.
    int64_t total = static_cast<int64_t>(printer.Copies()) * rangeSize;
    // The bar counts pages over the whole job. 200 copies of 200 pages make 40000, over the limit,
    // so the copies are cut and the total is worked out again.
    if (total > 32767) {
        const int32_t oldCopies = printer.Copies();
        const int32_t newCopies = printlayout::CopiesThatFit(oldCopies, rangeSize);
        MsgBox(QStringLiteral("Cannot print %1 copies of this Database Schema").arg(oldCopies) + textconstants::CRLF +
                   QStringLiteral("The number of copies has been adjusted to %1").arg(newCopies),
               vbInformation, QStringLiteral("Copies Overflow"));
        repaint();
        printer.SetCopies(newCopies);
        total = static_cast<int64_t>(newCopies) * rangeSize;
    }
    ui.pbProgressBar->setMinimum(0);
    ui.pbProgressBar->setValue(0);
    ui.pbProgressBar->setMaximum(static_cast<int>(total));
}

void frmDatabaseSchemaPrinting::ConfigureScratchPad()
{
    const int32_t heightInPages = m_document->lngHeightInPages();
    const int32_t widthInPages = m_document->lngWidthInPages();
    // Kept as a fraction so that rounding errors do not add up over the rows: a height of 2001
    // pixels on 2 pages gives 1000.5 each. A document without pages gives 0 instead of a division
    // by zero.
    m_sngPageHeightPixels = heightInPages > 0 ? static_cast<float>(m_document->lngHeight()) / heightInPages : 0.0f;
    m_sngPageWidthPixels = widthInPages > 0 ? static_cast<float>(m_document->lngWidth()) / widthInPages : 0.0f;
    // The pad is the page plus 2 pixels, which fall outside what is painted.
    m_picScratchPad = QImage(std::max(1, RoundEven(m_sngPageWidthPixels) + 2),
                             std::max(1, RoundEven(m_sngPageHeightPixels) + 2), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the first page needs its white background painted
    // here.
    m_picScratchPad.fill(Qt::white);
}

void frmDatabaseSchemaPrinting::PrintCopies()
{
    // Each copy is a printer document of its own.
    Printer().SetCopies(1);
    for (int32_t copy = 1; copy <= m_intCopies; ++copy) {
        // False means a failure, and Fail has already killed the printer document. A cancel
        // returns True, so that PrintCopy can discard the document and tell the user.
        if (!RenderCopy(copy))
            break;
        PrintCopy();
        repaint();
        if (m_blnCancelFlag || m_blnFailed)
            break;
    }
}

bool frmDatabaseSchemaPrinting::RenderCopy(int32_t copy)
{
    try {
        if (!Printer().StartDoc()) {
            Fail(QStringLiteral("RenderCopy"), QStringLiteral("The printer document could not be started."));
            return false;
        }
        SetProgressValues(copy, 1);
        // Without this test a reversed range would skip the loop and end an empty document as if
        // it had succeeded. Fail also closes the document just started.
        if (m_lngFromPage > m_lngToPage) {
            Fail(QStringLiteral("RenderCopy"), QStringLiteral("Page %1 is not a page of this schema.").arg(m_lngFromPage));
            return false;
        }
        int32_t pagesDone = 0;
        for (int32_t page = m_lngFromPage; page <= m_lngToPage; ++page) {
            int32_t column = 0;
            int32_t row = 0;
            // The column and row come back counted from 1. A page number the document does not
            // know fails the job instead of being skipped.
            if (m_document->GetPageColumnRowIndexes(page, column, row)) {
                RenderPage(page, column, row, copy, pagesDone);
            } else {
                Fail(QStringLiteral("RenderCopy"), QStringLiteral("Page %1 is not a page of this schema.").arg(page));
            }
            repaint();
            if (m_blnCancelFlag || m_blnFailed)
                break;
        }
        // A cancel is not a failure here; PrintCopy deals with it.
        return !m_blnFailed;
    } catch (...) {
        Fail(QStringLiteral("RenderCopy"));
        return false;
    }
}

void frmDatabaseSchemaPrinting::PrintCopy()
{
    try {
        repaint();
        if (!m_blnCancelFlag)
            API_Wait(2000);
        // Tested again after the wait, so a cancel confirmed meanwhile still discards this copy.
        // Copies already ended are separate printer documents and are not taken back.
        if (m_blnCancelFlag) {
            Printer().KillDoc();
            MsgBox(QStringLiteral("Print Job Canceled"), vbInformation, QStringLiteral("Print Job Canceled"));
            repaint();
        } else if (!Printer().EndDoc()) {
            Fail(QStringLiteral("PrintCopy"), QStringLiteral("The printer document could not be ended."));
        }
    } catch (...) {
        Fail(QStringLiteral("PrintCopy"));
    }
}

void frmDatabaseSchemaPrinting::RenderPage(int32_t pageNumber, int32_t column, int32_t row, int32_t copy,
                                           int32_t& pagesDone)
{
    CPrinter& printer = Printer();
    const udtPageSetup setup = m_document->GetPageSetup();
    const printlayout::udtPaperPlacement placement = printlayout::PlacePageOnPaper(
        setup.sngMargin, printer.Width(), printer.Height(), printer.ScaleWidth(), printer.ScaleHeight());
    // Counts the pages of this copy, not page numbers: for a range of 5 to 7, page 6 is number 2.
    // RenderCopy owns the counter and starts it at 0 for each copy.
    ++pagesDone;
    SetProgressValues(copy, pagesDone);
    // Offset of this page in the whole diagram, with rows counted from 1: for pages 1000 pixels
    // high, row 3 starts at 2000.
    const float padTop = m_sngPageHeightPixels * static_cast<float>(row - 1);
    const float padLeft = m_sngPageWidthPixels * static_cast<float>(column - 1);
    // StartDoc already provides the first page, so a new one is asked for from the second page on.
    // Otherwise each copy would begin with a blank sheet.
    if (pagesDone > 1 && !printer.NewPage()) {
        Fail(QStringLiteral("RenderPage"), QStringLiteral("A new page could not be started."));
        return;
    }
    ComposePage(*m_document, m_picScratchPad, padLeft, padTop);
    // If the margins leave no room, the picture is skipped, but the margin marks and any header
    // and footer are still printed.
    if (placement.lngTransferWidth > 0 && placement.lngTransferHeight > 0)
        printer.PaintPicture(m_picScratchPad, placement.lngLeft, placement.lngTop, placement.lngTransferWidth,
                             placement.lngTransferHeight);
    PrintMarginMarkers(placement.lngLeft, placement.lngTop);
    PrintHeaderAndFooter(pageNumber);
    // The next page is composed on a white pad.
    m_picScratchPad.fill(Qt::white);
}

namespace {

// One box to print on a page: how to print it, and its part of the page
// (empty when it prints nothing there).
struct udtPageBox {
    // Holds a reference to the painter in ComposePage and a plain pointer to the box, so it must
    // run before that method returns.
    std::function<void()> print;
    udtRectangle part;
    // True if a box printed later covers this part completely.
    bool hidden = false;
};

template <typename Box>
udtRectangle PagePart(Box& box, const QImage& pad, int32_t offsetLeft, int32_t offsetTop)
{
    if (!box.blnDisplay())
        return udtRectangle();
    // Taken to 64 bits first, so that extreme positions cannot overflow in the subtraction or when
    // the size is added.
    const int64_t left = int64_t(box.lngLeft()) - offsetLeft;
    const int64_t top = int64_t(box.lngTop()) - offsetTop;
    // Cuts the box to the pad. A box at 700, 300 wide, on a page that starts at 800 has left -100
    // and right 200, so its part runs from 0 to 200.
    const udtRectangle part{int32_t(std::clamp<int64_t>(left, 0, pad.width())),
                            int32_t(std::clamp<int64_t>(top, 0, pad.height())),
                            int32_t(std::clamp<int64_t>(left + box.lngWidth(), 0, pad.width())),
                            int32_t(std::clamp<int64_t>(top + box.lngHeight(), 0, pad.height()))};
    // A box outside the page clamps to a part with no width or height, which is returned as the
    // plain empty rectangle.
    return IsRectangleEmpty(part) ? udtRectangle() : part;
}

} // namespace

void frmDatabaseSchemaPrinting::ComposePage(CDatabaseSchema& document, QImage& pad, float left, float top)
{
    QPainter painter(&pad);
    udtPrintSurface surface;
    surface.hDC = &painter;
    surface.Left = left;
    surface.Top = top;
    // Boxes are placed by whole pixels, while the connectors get the unrounded offsets through the
    // surface.
    const int32_t offsetLeft = RoundEven(left);
    const int32_t offsetTop = RoundEven(top);
    // Back to front: connectors, comments, views in creation order, tables.
    for (int32_t index = 1; index <= document.lngForeignKeyCount(); ++index)
        if (CForeignKey* key = document.clsForeignKey(index))
            key->PrintForeignKey(surface);
    // Boxes are collected before any is printed, because whether one is hidden depends on those
    // that follow it.
    std::vector<udtPageBox> boxes;
    for (int32_t index = 1; index <= document.lngCommentCount(); ++index)
        if (CComment* comment = document.clsComment(index))
            boxes.push_back({[&painter, comment, offsetLeft, offsetTop] {
                                 comment->PrintComment(&painter, offsetLeft, offsetTop);
                             },
                             PagePart(*comment, pad, offsetLeft, offsetTop)});
    for (int32_t index = 1; index <= document.lngViewCount(); ++index)
        if (CView* view = document.clsView(index))
            boxes.push_back({[&painter, view, offsetLeft, offsetTop] { view->PrintView(&painter, offsetLeft, offsetTop); },
                             PagePart(*view, pad, offsetLeft, offsetTop)});
    for (int32_t index = 1; index <= document.lngTableCount(); ++index)
        if (CTable* table = document.clsTable(index))
            boxes.push_back({[&painter, table, offsetLeft, offsetTop] {
                                 table->PrintTable(&painter, offsetLeft, offsetTop);
                             },
                             PagePart(*table, pad, offsetLeft, offsetTop)});
    // Boxes are opaque: one whose part of the page lies inside the part of a
    // box printed after it would only be printed over.
    for (size_t at = 0; at < boxes.size(); ++at) {
        const udtRectangle& part = boxes[at].part;
        // An empty part is not marked hidden, so the box's own print call still runs. Nor can it
        // hide another box, as no part with an area fits inside it.
        if (IsRectangleEmpty(part))
            continue;
        for (size_t later = at + 1; later < boxes.size() && !boxes[at].hidden; ++later) {
            const udtRectangle& over = boxes[later].part;
            // Equal edges count as covered. Of two boxes with the same part, the earlier is hidden
            // and the later stays, because a box is compared only with those after it. A hidden
            // box may still hide an earlier one, since whatever covers it covers both.
            boxes[at].hidden = over.left <= part.left && over.top <= part.top && part.right <= over.right
                               && part.bottom <= over.bottom;
        }
    }
    for (const udtPageBox& box : boxes) {
        if (!box.hidden)
            box.print();
    }
}

void frmDatabaseSchemaPrinting::PrintMarginMarkers(int32_t left, int32_t top)
{
    try {
        CPrinter& printer = Printer();
        // Ten screen pixels expressed in twips: 150 at 15 twips per pixel.
        const double length = RoundEven(10.0 * TwipsPerPixelX());
        const double width = printer.ScaleWidth();
        const double height = printer.ScaleHeight();
        const double l = left;
        const double t = top;
        const QColor black(Qt::black);
        // Two strokes per corner, running inward from the corner point. The right and bottom
        // corners mirror the left and top ones: with a width of 12000 and a left of 720, the right
        // marks start at 11280 and the horizontal ones end at 11130.
        printer.DrawLine(l, t, l, t + length, black);
        printer.DrawLine(l, t, l + length, t, black);
        printer.DrawLine(width - l, t, width - l - length, t, black);
        printer.DrawLine(width - l, t, width - l, t + length, black);
        printer.DrawLine(l, height - t, l, height - t - length, black);
        printer.DrawLine(l, height - t, l + length, height - t, black);
        printer.DrawLine(width - l, height - t, width - l, height - t - length, black);
        printer.DrawLine(width - l, height - t, width - l - length, height - t, black);
    } catch (...) {
        // Missing marks are reported but do not call Fail, so the job goes on.
        ReportFailure(QStringLiteral("frmDatabaseSchemaPrinting::PrintMarginMarkers"));
    }
}

void frmDatabaseSchemaPrinting::PrintHeaderAndFooter(int32_t pageNumber)
{
    if (!m_document || !m_document->GetPageSetup().blnPrintHeaderAndFooter)
        return;
    CPrinter& printer = Printer();
    // A header shrunk to fit holds for its own footer only.
    const QString savedName = printer.strFontName;
    const double savedSize = printer.sngFontSize;
    try {
        // Half of what the paper is higher than the printable area. Taking it off twice places the
        // footer at the bottom of that area: with 15840 and 15360 it is 240, and a footer 240 high
        // starts at 15840 - 240 - 480 = 15120.
        const double offset = (printer.Height() - printer.ScaleHeight()) * 0.5;
        const QString header = m_document->GetHeaderForPrint(pageNumber);
        bool arial = false;
        const double startSize = printer.sngFontSize;
        // The callback changes the printer's font in order to measure the header, so the last
        // trial may leave any size or name behind. The size is therefore set from the result, and
        // the name from the fallback flag below.
        printer.sngFontSize = printlayout::FitFontSize(startSize, printer.ScaleWidth(),
            [&printer, &header, &savedName](double size, bool fallback) {
                printer.sngFontSize = size;
                printer.strFontName = fallback ? QStringLiteral("Arial") : savedName;
                return printer.TextWidth(header);
            }, arial);
        printer.strFontName = arial ? QStringLiteral("Arial") : savedName;
        // Centred on the printable width: with 12000 available, a header 3000 wide starts at 6000
        // - 1500 = 4500.
        printer.PrintText(header, printer.ScaleWidth() * 0.5 - RoundEven(printer.TextWidth(header)) * 0.5, 0);
        // The footer uses the font fitted to the header and is not fitted itself.
        const QString footer = m_document->GetFooterForPrint(pageNumber);
        printer.PrintText(footer, printer.ScaleWidth() * 0.5 - RoundEven(printer.TextWidth(footer)) * 0.5,
                          printer.Height() - RoundEven(printer.TextHeight(footer)) - 2.0 * RoundEven(offset));
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchemaPrinting::PrintHeaderAndFooter"));
    }
    // Placed after the catch so that the font is also restored after a failure; otherwise a
    // shrunken size would carry over to the next page.
    printer.strFontName = savedName;
    printer.sngFontSize = savedSize;
}

void frmDatabaseSchemaPrinting::SetProgressValues(int32_t copy, int32_t page)
{
    Ui::frmDatabaseSchemaPrinting& ui = *m_ui;
    // The page is its position within the copy, and the bar's maximum is the total set in
    // SetupPrint, after any cut in the number of copies.
    const printlayout::udtPrintProgress progress =
        printlayout::PrintProgress(copy, m_intCopies, page, m_lngFromPage, m_lngToPage, ui.pbProgressBar->maximum());
    ui.lblCopies->setText(progress.strCopies);
    ui.lblPages->setText(progress.strPages);
    ui.pbProgressBar->setValue(progress.lngValue);
    ui.lblCompleted->setText(progress.strCompleted);
}

void frmDatabaseSchemaPrinting::btnCancel_Click()
{
    // Once a cancel is confirmed, further clicks do not ask again.
    if (m_blnCancelFlag)
        return;
    const QString name = m_document ? m_document->strDatabaseSchemaName() : QString();
    // No is the default button, so pressing Enter by accident lets the printing continue.
    const int answer = MsgBox(QStringLiteral("Are you sure you want to stop printing") + textconstants::CRLF + name + QLatin1Char('?'),
                              vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Cancel Printing?"));
    repaint();
    // Nothing is stopped here: the printing loops see the flag after the current page, and
    // PrintCopy then kills the document.
    if (answer == vbYes)
        m_blnCancelFlag = true;
}
