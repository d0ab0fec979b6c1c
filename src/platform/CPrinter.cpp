// The application's printers: installed printers, the current one, its settings, documents and drawing in twips.
#include "CPrinter.h"

#include "CPrinterDialog.h"
#include "modGraphicsValues.h"
#include "modWriteLogUtilities.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace CPrinter_ {

constexpr double TwipsPerPoint = 20.0;
constexpr double TwipsPerInch = 1440.0;

CPrinter* g_installed = nullptr;

} // namespace CPrinter_

CPrinter::CPrinter(bool systemPrinters)
{
    const QFont font = QGuiApplication::font();
    strFontName = font.family();
    sngFontSize = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    if (!systemPrinters)
        return;
    m_source = PrinterSource::System;
    Refresh();
}

CPrinter::~CPrinter()
{
    if (m_painter.isActive())
        KillDoc();
}

void CPrinter::SetTestPrinters(const std::vector<udtTestPrinter>& printers, const QString& folder)
{
    m_source = PrinterSource::Test;
    m_testPrinters = printers;
    m_testFolder = folder;
    m_names.clear();
    m_current = -1;
    m_printer.reset();
    Refresh();
}

void CPrinter::AddTestPrinter(const udtTestPrinter& printer)
{
    m_source = PrinterSource::Test;
    m_testPrinters.push_back(printer);
}

void CPrinter::Refresh()
{
    try {
        QStringList names;
        QString defaultName;
        switch (m_source) {
        case PrinterSource::None:
            break;
        case PrinterSource::System:
            names = QPrinterInfo::availablePrinterNames();
            defaultName = QPrinterInfo::defaultPrinterName();
            break;
        case PrinterSource::Test:
            for (const udtTestPrinter& printer : m_testPrinters)
                names.append(printer.strName);
            break;
        }
        const QString currentName =
            m_printer && m_current >= 0 && m_current < m_names.size() ? m_names[m_current] : QString();
        m_names = names;
        if (m_printer) {
            const qsizetype index = currentName.isEmpty() ? -1 : names.indexOf(currentName);
            if (index >= 0) {
                m_current = static_cast<int32_t>(index);
                return;
            }
            m_current = -1;
            // A document under way keeps the printer it is drawn on.
            if (m_painter.isActive())
                return;
            m_printer.reset();
        }
        if (names.isEmpty())
            return;
        const qsizetype index = defaultName.isEmpty() ? -1 : names.indexOf(defaultName);
        MakeCurrent(index >= 0 ? static_cast<int32_t>(index) : 0);
    } catch (...) {
        ReportFailure(QStringLiteral("CPrinter::Refresh"));
    }
}

void CPrinter::MakeCurrent(int32_t index)
{
    if (m_source == PrinterSource::Test) {
        const udtTestPrinter& test = m_testPrinters[static_cast<size_t>(index)];
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(test.lngResolution);
        printer->setPageLayout(QPageLayout(test.pageSize, QPageLayout::Portrait, test.margins, QPageLayout::Point,
                                           test.margins));
        m_printer = std::move(printer);
        m_current = index;
        return;
    }
    m_printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(m_names[index]), QPrinter::HighResolution);
    m_current = index;
}

bool CPrinter::SelectPrinter(const QString& deviceName)
{
    Refresh();
    for (qsizetype index = 0; index < m_names.size(); ++index) {
        if (m_names[index].compare(deviceName, Qt::CaseInsensitive) == 0) {
            if (m_printer && m_current == index)
                return true;
            if (m_painter.isActive())
                return false;
            MakeCurrent(static_cast<int32_t>(index));
            return true;
        }
    }
    return false;
}

QString CPrinter::DeviceName() const
{
    if (!m_printer || m_current < 0 || m_current >= m_names.size())
        return {};
    return m_names[m_current];
}

int32_t CPrinter::Copies() const
{
    return m_printer ? m_printer->copyCount() : 1;
}

void CPrinter::SetCopies(int32_t copies)
{
    if (m_printer)
        m_printer->setCopyCount(copies);
}

int32_t CPrinter::Orientation() const
{
    if (!m_printer)
        return 1;
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void CPrinter::ApplySettings(const CPrinterDialog& settings)
{
    if (!m_printer)
        return;
    m_printer->setCopyCount(settings.intCopies);
    ApplyPaper(settings);
    m_printer->setColorMode(settings.colorMode);
    m_printer->setDuplex(settings.duplex);
    m_printer->setPaperSource(settings.paperSource);
    if (settings.lngResolution > 0 && m_source != PrinterSource::Test)
        m_printer->setResolution(settings.lngResolution);
}

void CPrinter::ApplyPaper(const CPrinterDialog& settings)
{
    if (!m_printer)
        return;
    if (settings.pageSize.isValid())
        m_printer->setPageSize(settings.pageSize);
    m_printer->setPageOrientation(settings.orientation);
}

void CPrinter::ReadSettings(CPrinterDialog& settings) const
{
    if (!m_printer)
        return;
    settings.strDeviceName = DeviceName();
    const QPageLayout layout = m_printer->pageLayout();
    settings.pageSize = layout.pageSize();
    settings.orientation = layout.orientation();
    settings.intCopies = m_printer->copyCount();
    settings.colorMode = m_printer->colorMode();
    settings.duplex = m_printer->duplex();
    settings.paperSource = m_printer->paperSource();
    settings.lngResolution = m_printer->resolution();
}

double CPrinter::Width() const
{
    return m_printer ? m_printer->pageLayout().fullRectPoints().width() * CPrinter_::TwipsPerPoint : 0.0;
}

double CPrinter::Height() const
{
    return m_printer ? m_printer->pageLayout().fullRectPoints().height() * CPrinter_::TwipsPerPoint : 0.0;
}

double CPrinter::ScaleWidth() const
{
    return m_printer ? m_printer->pageLayout().paintRectPoints().width() * CPrinter_::TwipsPerPoint : 0.0;
}

double CPrinter::ScaleHeight() const
{
    return m_printer ? m_printer->pageLayout().paintRectPoints().height() * CPrinter_::TwipsPerPoint : 0.0;
}

int32_t CPrinter::Resolution() const
{
    return m_printer ? m_printer->resolution() : 0;
}

double CPrinter::ToDevice(double twips) const
{
    return twips * Resolution() / CPrinter_::TwipsPerInch;
}

QFont CPrinter::Font() const
{
    QFont font(strFontName);
    font.setPointSizeF(sngFontSize > 0 ? sngFontSize : 1.0);
    return font;
}

bool CPrinter::StartDoc()
{
    try {
        if (!m_printer || m_painter.isActive())
            return false;
        if (m_source == PrinterSource::Test) {
            ++m_documentCount;
            m_openFile = QDir(m_testFolder).filePath(QStringLiteral("print-%1.pdf").arg(m_documentCount));
            m_printer->setOutputFileName(m_openFile);
        }
        if (!m_painter.begin(m_printer.get())) {
            m_openFile.clear();
            return false;
        }
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CPrinter::StartDoc"));
        return false;
    }
}

bool CPrinter::NewPage()
{
    return m_painter.isActive() && m_printer->newPage();
}

bool CPrinter::EndDoc()
{
    if (!m_painter.isActive())
        return false;
    const bool ended = m_painter.end();
    if (!m_openFile.isEmpty())
        m_writtenFiles.append(m_openFile);
    m_openFile.clear();
    return ended;
}

void CPrinter::KillDoc()
{
    if (m_printer)
        m_printer->abort();
    if (m_painter.isActive())
        m_painter.end();
    // A file output ignores the abort: the discarded document must not stay.
    if (!m_openFile.isEmpty())
        QFile::remove(m_openFile);
    m_openFile.clear();
}

void CPrinter::PaintPicture(const QImage& image, double x, double y, double widthTwips, double heightTwips)
{
    if (!m_painter.isActive() || image.isNull() || widthTwips <= 0 || heightTwips <= 0)
        return;
    const double twipsPerPixelX = TwipsPerPixelX();
    const double twipsPerPixelY = TwipsPerPixelY();
    const double sourceWidth = std::min<double>(widthTwips / twipsPerPixelX, image.width());
    const double sourceHeight = std::min<double>(heightTwips / twipsPerPixelY, image.height());
    const QRectF target(ToDevice(x), ToDevice(y), ToDevice(sourceWidth * twipsPerPixelX),
                        ToDevice(sourceHeight * twipsPerPixelY));
    m_painter.drawImage(target, image, QRectF(0, 0, sourceWidth, sourceHeight));
}

void CPrinter::DrawLine(double x1, double y1, double x2, double y2, const QColor& color)
{
    if (!m_painter.isActive())
        return;
    QPen pen(color, 0);
    pen.setCosmetic(true);
    m_painter.setPen(pen);
    m_painter.drawLine(QPointF(ToDevice(x1), ToDevice(y1)), QPointF(ToDevice(x2), ToDevice(y2)));
}

void CPrinter::PrintText(const QString& text, double x, double y)
{
    if (!m_painter.isActive())
        return;
    const QFont font = Font();
    m_painter.setFont(font);
    m_painter.setPen(ForeColor);
    const QFontMetricsF metrics(font, m_printer.get());
    m_painter.drawText(QPointF(ToDevice(x), ToDevice(y) + metrics.ascent()), text);
}

double CPrinter::TextWidth(const QString& text) const
{
    if (!m_printer)
        return 0.0;
    const QFontMetricsF metrics(Font(), m_printer.get());
    return metrics.horizontalAdvance(text) * CPrinter_::TwipsPerInch / Resolution();
}

double CPrinter::TextHeight(const QString& text) const
{
    if (!m_printer)
        return 0.0;
    const QFontMetricsF metrics(Font(), m_printer.get());
    const int lines = std::max<int>(1, static_cast<int>(text.count(QLatin1Char('\n'))) + 1);
    return metrics.height() * lines * CPrinter_::TwipsPerInch / Resolution();
}

CPrinter& Printer()
{
    static CPrinter none(false);
    return CPrinter_::g_installed ? *CPrinter_::g_installed : none;
}

void InstallPrinter(CPrinter* printer)
{
    CPrinter_::g_installed = printer;
}
