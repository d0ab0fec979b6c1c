// The running application's printer metrics: paper and printable area of a Qt printer's page.
#include "CPrinterMetrics.h"

#include "modWriteLogUtilities.h"

#include <QPageLayout>
#include <QPrinter>

bool CPrinterMetrics::HasPrinter() const
{
    try {
        return m_printer.isValid();
    } catch (...) {
        ReportFailure(QStringLiteral("CPrinterMetrics::HasPrinter"));
        return false;
    }
}

bool CPrinterMetrics::ReadPrinterPage(udtPrinterPage& page) const
{
    try {
        if (!m_printer.isValid())
            return false;
        QPageLayout layout = m_printer.pageLayout();
        if (!layout.isValid())
            return false;
        layout.setUnits(QPageLayout::Inch);
        const QRectF paper = layout.fullRect();
        const QMarginsF unprintable = layout.minimumMargins();
        page.dblPaperHeight = paper.height();
        page.dblPaperWidth = paper.width();
        page.dblPrintableHeight = paper.height() - unprintable.top() - unprintable.bottom();
        page.dblPrintableWidth = paper.width() - unprintable.left() - unprintable.right();
        page.lngOrientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CPrinterMetrics::ReadPrinterPage"));
        return false;
    }
}
