// The page setup geometry: the pages down and across, the canvas size in
// pixels that the pages give, the rectangle diagram objects may lie in, and
// the printer's non-printable margins that every page keeps at least.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaPageSetupInternal.h"
#include "CDatabaseSchemaState.h"

#include "IDatabaseSchemaWindow.h"
#include "IPrinterDialog.h"
#include "IPrinterMetrics.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>
#include <cmath>

namespace {

// The number and text of a printer whose information cannot be read.
constexpr int32_t kPrinterError = 482;

// The margin a page is laid out with: the page setup's own, raised to the
// printer's margin, held to 0..MaximumPageMargin (a margin that is not a
// number counts as 0).
void HoldLayoutMargin(udtPageSetup& setup, float printerMargin)
{
    if (setup.sngMargin < printerMargin)
        setup.sngMargin = printerMargin;
    if (std::isnan(setup.sngMargin) || setup.sngMargin < 0.0f)
        setup.sngMargin = 0.0f;
    else if (setup.sngMargin > MaximumPageMargin(setup))
        setup.sngMargin = MaximumPageMargin(setup);
}

} // namespace

void CDatabaseSchema::setLngHeightInPages(int32_t value)
{
    try {
        RangeCheck(value, 1, 12, true, true, false);
        m_udtPageSetup.lngHeightInPages = value;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::lngHeightInPages::Let"));
    }
}

void CDatabaseSchema::setLngWidthInPages(int32_t value)
{
    try {
        RangeCheck(value, 1, 12, true, true, false);
        m_udtPageSetup.lngWidthInPages = value;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::lngWidthInPages::Let"));
    }
}

float MaximumPageMargin(const udtPageSetup& setup)
{
    const float limit = (std::min(setup.sngPageHeight, setup.sngPageWidth) - 0.1f) / 2.0f;
    return limit > 0.0f ? limit : 0.0f;
}

void HoldPageSetupLimits(udtPageSetup& setup)
{
    const auto holdInches = [](float& inches) {
        if (std::isnan(inches) || inches < 1.0f)
            inches = 1.0f;
        else if (inches > 24.0f)
            inches = 24.0f;
    };
    holdInches(setup.sngPageHeight);
    holdInches(setup.sngPageWidth);
    if (std::isnan(setup.sngMargin) || setup.sngMargin < 0.0f)
        setup.sngMargin = 0.0f;
    else if (setup.sngMargin > MaximumPageMargin(setup))
        setup.sngMargin = MaximumPageMargin(setup);
    if (setup.lngPageOrientation != 2)
        setup.lngPageOrientation = 1;
}

int32_t CDatabaseSchema::lngPageCount() const
{
    return m_udtPageSetup.lngHeightInPages * m_udtPageSetup.lngWidthInPages;
}

// The printer's mean non-printable margin of the top and bottom (left
// and right) edges in inches; 0 without a printer. A printer that cannot
// be read gives 0, and the document logs the first two such failures of
// its life.
float CDatabaseSchema::CalculatePrinterTopMargin()
{
    return DocumentPageSetup::CalculatePrinterMargin(*this, true, QStringLiteral("CDatabaseSchema::CalculatePrinterTopMargin"));
}

float CDatabaseSchema::CalculatePrinterLeftMargin()
{
    return DocumentPageSetup::CalculatePrinterMargin(*this, false, QStringLiteral("CDatabaseSchema::CalculatePrinterLeftMargin"));
}

// Half of what the paper has beyond the printable area along one direction:
// the mean margin of the two opposite edges. Asked anew at every call, so a
// change of printer or paper shows at once.
float DocumentPageSetup::CalculatePrinterMargin(CDatabaseSchema& document, bool top, const QString& procedure)
{
    try {
        const IPrinterMetrics& metrics = PrinterMetrics();
        if (!metrics.HasPrinter())
            return 0.0f;
        udtPrinterPage page;
        if (!metrics.ReadPrinterPage(page)) {
            // Each document logs the first two failures of its life.
            if (++document.m_state->lngPrinterMarginErrorCount <= 2)
                ReportExpectedFailure(procedure, kPrinterError, QStringLiteral("Printer error"));
            return 0.0f;
        }
        const double unprintable = top ? page.dblPaperHeight - page.dblPrintableHeight
                                       : page.dblPaperWidth - page.dblPrintableWidth;
        const float margin = float(unprintable / 2.0);
        return std::isfinite(margin) && margin > 0.0f ? margin : 0.0f;
    } catch (...) {
        if (++document.m_state->lngPrinterMarginErrorCount <= 2)
            ReportFailure(procedure);
        return 0.0f;
    }
}

int32_t DocumentPageSetup::PixelsFromInches(CDatabaseSchema& document, double inches, bool vertical,
                                            const QString& /*caller*/)
{
    if (!document.m_frmTarget)
        RaiseObjectNotSet();
    const double pixels = vertical ? document.m_frmTarget->ScaleInchesToPixelsY(inches)
                                      : document.m_frmTarget->ScaleInchesToPixelsX(inches);
    // Nearest whole pixel, a half to the even neighbour.
    return int32_t(std::nearbyint(pixels));
}

int32_t DocumentPageSetup::GetPageSetupHeight(CDatabaseSchema& document, udtPageSetup& setup,
                                              bool applyOrientation)
{
    try {
        float length = 0.0f;
        if (applyOrientation && setup.lngPageOrientation == 2) {
            HoldLayoutMargin(setup, document.CalculatePrinterLeftMargin());
            length = (setup.sngPageWidth - 2.0f * setup.sngMargin) * float(setup.lngHeightInPages);
        } else {
            HoldLayoutMargin(setup, document.CalculatePrinterTopMargin());
            length = (setup.sngPageHeight - 2.0f * setup.sngMargin) * float(setup.lngHeightInPages);
        }
        return PixelsFromInches(document, length, true, QStringLiteral("GetPageSetupHeight"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetPageSetupHeight"));
        return 0;
    }
}

int32_t DocumentPageSetup::GetPageSetupWidth(CDatabaseSchema& document, udtPageSetup& setup,
                                             bool applyOrientation)
{
    try {
        float length = 0.0f;
        if (applyOrientation && setup.lngPageOrientation == 2) {
            HoldLayoutMargin(setup, document.CalculatePrinterTopMargin());
            length = (setup.sngPageHeight - 2.0f * setup.sngMargin) * float(setup.lngWidthInPages);
        } else {
            HoldLayoutMargin(setup, document.CalculatePrinterLeftMargin());
            length = (setup.sngPageWidth - 2.0f * setup.sngMargin) * float(setup.lngWidthInPages);
        }
        return PixelsFromInches(document, length, false, QStringLiteral("GetPageSetupWidth"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetPageSetupWidth"));
        return 0;
    }
}

int32_t CDatabaseSchema::lngHeight()
{
    udtPageSetup setup = m_udtPageSetup;
    return DocumentPageSetup::GetPageSetupHeight(*this, setup, true);
}

int32_t CDatabaseSchema::lngWidth()
{
    udtPageSetup setup = m_udtPageSetup;
    return DocumentPageSetup::GetPageSetupWidth(*this, setup, true);
}

udtRectangle DocumentPageSetup::GetPageSetupRectangle(CDatabaseSchema& document, udtPageSetup& setup,
                                                      bool applyBorderBuffer)
{
    udtRectangle rect;
    try {
        rect.bottom = DocumentPageSetup::GetPageSetupHeight(document, setup, true);
        rect.right = DocumentPageSetup::GetPageSetupWidth(document, setup, true);
        if (applyBorderBuffer) {
            const int32_t border = CDatabaseSchema::bytBorderBuffer();
            rect.left = border;
            rect.top = border;
            rect.right -= border;
            rect.bottom -= border;
        }
        return rect;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetPageSetupRectangle"));
        return udtRectangle();
    }
}

// The rectangle of the document's own pages. The geometry works on a copy,
// so laying the pages out never changes the document's stored margin.
udtRectangle CDatabaseSchema::GetSchemaRectangle(bool applyBorderBuffer)
{
    udtPageSetup setup = m_udtPageSetup;
    return DocumentPageSetup::GetPageSetupRectangle(*this, setup, applyBorderBuffer);
}

void DocumentPageSetup::setClsPrinterDialog(CDatabaseSchema& document, std::unique_ptr<IPrinterDialog> dialog)
{
    document.m_clsPrinterDialog = std::move(dialog);
}
