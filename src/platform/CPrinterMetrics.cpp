// The running application's printer metrics: paper and printable area of the current printer's page.
#include "CPrinterMetrics.h"

#include "CPrinter.h"

#include "modWriteLogUtilities.h"

#include <QPageLayout>
#include <QPrinter>

// Turns the current printer's page layout into paper and printable sizes in inches.
// ReadPrinterPage relies on HasPrinter first, which also guards the pointer it then uses, and
// leaves the page untouched when it finds no valid layout.
bool CPrinterMetrics::HasPrinter() const
{
    try {
        return m_printers.HasPrinter() && m_printers.CurrentPrinter()->isValid();
    } catch (...) {
        ReportFailure(QStringLiteral("CPrinterMetrics::HasPrinter"));
        return false;
    }
}

bool CPrinterMetrics::ReadPrinterPage(udtPrinterPage& page) const
{
    try {
        if (!HasPrinter())
            return false;
        QPageLayout layout = m_printers.CurrentPrinter()->pageLayout();
        if (!layout.isValid())
            return false;
        // Sizes and margins both come in the layout's units, so this precedes reading them; the
        // layout is a copy.
        layout.setUnits(QPageLayout::Inch);
        const QRectF paper = layout.fullRect();
        const QMarginsF unprintable = layout.margins();
        page.dblPaperHeight = paper.height();
        page.dblPaperWidth = paper.width();
        // An 11 inch sheet with 0.25 at top and bottom leaves 10.5.
        page.dblPrintableHeight = paper.height() - unprintable.top() - unprintable.bottom();
        page.dblPrintableWidth = paper.width() - unprintable.left() - unprintable.right();
        page.lngOrientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CPrinterMetrics::ReadPrinterPage"));
        return false;
    }
}
