// The print preview window: zoom, page navigation, scrolling, keys and wheel, and each page rendered as printed.
#include "frmPrintPreview.h"
#include "ui_frmPrintPreview.h"

#include "frmDatabaseSchemaPrinting.h"

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaPrinting.h"
#include "CPrinter.h"
#include "CPrinterDialog.h"
#include "IUserInterface.h"
#include "modGraphicsValues.h"
#include "modPrintLayout.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

using printlayout::RoundEven;

namespace frmPrintPreview_ {

// Screen pixels of twips, and of inches, at the display's resolution.
double TwipsToScreenX(double twips)
{
    return twips / TwipsPerPixelX();
}

double TwipsToScreenY(double twips)
{
    return twips / TwipsPerPixelY();
}

// The busy pointer while a page renders.
class PreviewBusyCursor {
public:
    PreviewBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PreviewBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    PreviewBusyCursor(const PreviewBusyCursor&) = delete;
    PreviewBusyCursor& operator=(const PreviewBusyCursor&) = delete;
};

constexpr int32_t ScrollBarTwips = 255;

} // namespace frmPrintPreview_

using namespace frmPrintPreview_;

frmPrintPreview::frmPrintPreview(QWidget* parent)
    : CDialogForm(QStringLiteral("frmPrintPreview"), parent),
      m_ui(std::make_unique<Ui::frmPrintPreview>())
{
    m_ui->setupUi(this);
    Ui::frmPrintPreview& ui = *m_ui;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    QPalette background = ui.fraView->palette();
    background.setColor(QPalette::Window, QColor(192, 192, 192));
    ui.fraView->setPalette(background);
    ui.fraView->setAutoFillBackground(true);
    QPalette picture = ui.picPrintPreview->palette();
    picture.setColor(QPalette::Window, palette().color(QPalette::Base));
    ui.picPrintPreview->setPalette(picture);
    HandleGetMinMaxInfoEvent(this, 4900, 11000);
    resize(sizeHint());
    const int32_t bar = TwipsToPixels(ScrollBarTwips, TwipsPerPixelX());
    ui.vsbScroll->resize(bar, ui.vsbScroll->height());
    ui.hsbScroll->resize(ui.hsbScroll->width(), bar);
    ui.vsbScroll->setMinimum(0);
    ui.hsbScroll->setMinimum(0);
    m_lngPreviewTop = ui.picPrintPreview->y();
    m_lngPreviewLeft = ui.picPrintPreview->x();
    m_padFont = font();

    WireOKCancel(nullptr, nullptr);
    SetDialogKeys(true);
    connect(ui.btnFirst, &QToolButton::clicked, this, &frmPrintPreview::btnFirst_Click);
    connect(ui.btnPrevious, &QToolButton::clicked, this, &frmPrintPreview::btnPrevious_Click);
    connect(ui.btnNext, &QToolButton::clicked, this, &frmPrintPreview::btnNext_Click);
    connect(ui.btnLast, &QToolButton::clicked, this, &frmPrintPreview::btnLast_Click);
    connect(ui.btnZoomIn, &QToolButton::clicked, this, &frmPrintPreview::btnZoomIn_Click);
    connect(ui.btnZoomOut, &QToolButton::clicked, this, &frmPrintPreview::btnZoomOut_Click);
    connect(ui.btnNormal, &QToolButton::clicked, this, &frmPrintPreview::btnNormal_Click);
    connect(ui.btnPrintSetup, &QToolButton::clicked, this, &frmPrintPreview::btnPrintSetup_Click);
    connect(ui.btnPrint, &QToolButton::clicked, this, &frmPrintPreview::PrintDatabaseSchema);
    connect(ui.btnClose, &QToolButton::clicked, this, &frmPrintPreview::btnClose_Click);
    connect(ui.txtPage, &QLineEdit::returnPressed, this, &frmPrintPreview::ValidatePageNumber);
    connect(ui.vsbScroll, &QScrollBar::valueChanged, this, &frmPrintPreview::MovePicture);
    connect(ui.hsbScroll, &QScrollBar::valueChanged, this, &frmPrintPreview::MovePicture);
    // The window sees every key and every wheel turn before its controls.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

frmPrintPreview::~frmPrintPreview() = default;

QSize frmPrintPreview::sizeHint() const
{
    return {TwipsToPixels(12870, TwipsPerPixelX()), TwipsToPixels(6960, TwipsPerPixelY())};
}

void frmPrintPreview::SetFormValues(CDatabaseSchema* document, const CPrinterDialog* printerDialog)
{
    NoteFormValuesGiven();
    if (!document) {
        WriteLog(QStringLiteral("frmPrintPreview::SetFormValues().  Invalid Database Schema.") + textconstants::CRLF +
                     QStringLiteral("Print Preview Failed"),
                 true);
        m_blnInvalid = true;
        return;
    }
    m_document = document;
    m_printerDialog = printerDialog ? std::make_unique<CPrinterDialog>(*printerDialog) : nullptr;
    setWindowTitle(QStringLiteral("Print Preview - [") + document->strDatabaseSchemaName() + QStringLiteral(" - ") +
                   document->strPathAndFileName() + QLatin1Char(']'));
}

std::unique_ptr<CPrinterDialog> frmPrintPreview::GetLastPrinterDialog()
{
    return std::move(m_printerDialog);
}

float frmPrintPreview::sngZoomPercentage() const
{
    return printlayout::ZoomFactor(m_intPreviewZoomLevel);
}

int32_t frmPrintPreview::PageCount() const
{
    return m_document ? m_document->lngPageCount() : 0;
}

void frmPrintPreview::Form_Activate()
{
    if (m_blnInvalid) {
        HideForm();
        return;
    }
    if (m_blnActivated)
        return;
    try {
        repaint();
        m_lngCurrentPageNumber = 1;
        Zoom(0);
        if (Printer().PrinterCount() == 0) {
            m_ui->btnPrint->setEnabled(false);
            m_ui->btnPrintSetup->setEnabled(false);
        }
        m_ui->btnClose->setFocus();
        m_blnActivated = true;
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

// ---- zoom ----

void frmPrintPreview::Zoom(int32_t level)
{
    level = std::clamp(level, 0, 3);
    if (level == m_intPreviewZoomLevel)
        return;
    m_intPreviewZoomLevel = level;
    m_picture = QImage();
    m_ui->picPrintPreview->clear();
    SizeControlsToForm();
    ConfigureZoomFunctionality();
    repaint();
    int32_t page = m_lngCurrentPageNumber;
    PrintPreviewDatabaseSchema(page);
}

void frmPrintPreview::ConfigureZoomFunctionality()
{
    const printlayout::udtZoomButtons buttons = printlayout::ZoomButtons(m_intPreviewZoomLevel);
    m_ui->btnZoomIn->setEnabled(buttons.blnZoomIn);
    m_ui->btnNormal->setEnabled(buttons.blnNormal);
    m_ui->btnZoomOut->setEnabled(buttons.blnZoomOut);
}

void frmPrintPreview::btnZoomIn_Click()
{
    if (m_ui->btnZoomIn->isEnabled())
        m_ui->btnZoomIn->setFocus();
    Zoom(m_intPreviewZoomLevel - 1);
    if (m_intPreviewZoomLevel == 0)
        m_ui->btnZoomOut->setFocus();
}

void frmPrintPreview::btnZoomOut_Click()
{
    if (m_ui->btnZoomOut->isEnabled())
        m_ui->btnZoomOut->setFocus();
    Zoom(m_intPreviewZoomLevel + 1);
    if (m_intPreviewZoomLevel == 3)
        m_ui->btnZoomIn->setFocus();
}

void frmPrintPreview::btnNormal_Click()
{
    m_ui->btnNormal->setFocus();
    Zoom(0);
}

// ---- sizing and scrolling ----

void frmPrintPreview::resizeEvent(QResizeEvent* event)
{
    CDialogForm::resizeEvent(event);
    SizeControlsToForm();
}

void frmPrintPreview::SizeControlsToForm()
{
    try {
        const float zoom = sngZoomPercentage();
        CPrinter& printer = Printer();
        double height = 0;
        double width = 0;
        if (printer.HasPrinter()) {
            if (m_printerDialog)
                printer.ApplyPaper(*m_printerDialog);
            height = (TwipsToScreenY(printer.Height()) + 2.0) * zoom;
            width = (TwipsToScreenX(printer.Width()) + 2.0) * zoom;
        } else if (m_document) {
            const udtPageSetup setup = m_document->GetPageSetup();
            height = TwipsToScreenY(setup.sngPageHeight * 1440.0) * zoom;
            width = TwipsToScreenX(setup.sngPageWidth * 1440.0) * zoom;
        }
        m_ui->picPrintPreview->resize(std::max(1, RoundEven(width)), std::max(1, RoundEven(height)));
        SetScrollbars();
        m_ui->fraView->update();
    } catch (...) {
        LogFailure(QStringLiteral("SizeControlsToForm"));
    }
}

void frmPrintPreview::SetScrollbars()
{
    Ui::frmPrintPreview& ui = *m_ui;
    QWidget* view = ui.fraView;
    QLabel* picture = ui.picPrintPreview;
    QScrollBar* vertical = ui.vsbScroll;
    QScrollBar* horizontal = ui.hsbScroll;
    const int32_t clientHeight = view->height();
    const int32_t clientWidth = view->width();
    const QSize inner = picture->contentsRect().size();
    // Visibility: the vertical test ignores the horizontal bar.
    const bool showVertical = inner.height() > clientHeight;
    const bool showHorizontal = inner.width() > clientWidth - (showVertical ? vertical->width() : 0);
    // Size and place.
    vertical->move(clientWidth - vertical->width(), 0);
    horizontal->move(0, clientHeight - horizontal->height());
    if (clientHeight - horizontal->height() > 0)
        vertical->resize(vertical->width(), clientHeight - (showHorizontal ? horizontal->height() : 0));
    if (clientWidth - vertical->width() > 0)
        horizontal->resize(clientWidth - (showVertical ? vertical->width() : 0), horizontal->height());
    // Ranges, with the fixed 36 of room beyond the sheet.
    const auto range = [](QScrollBar* bar, int32_t maximum) {
        if (maximum > bar->minimum()) {
            const printlayout::udtScrollSteps steps = printlayout::ScrollSteps(maximum);
            bar->setPageStep(steps.lngLarge);
            bar->setSingleStep(steps.lngSmall);
        }
        bar->setMaximum(std::max(maximum, bar->minimum()));
    };
    if (showVertical) {
        int32_t maximum = RoundEven(picture->height() - clientHeight + 36.0);
        if (showHorizontal)
            maximum = RoundEven(maximum + horizontal->height());
        range(vertical, maximum);
    } else {
        vertical->setValue(vertical->minimum());
    }
    if (showHorizontal) {
        int32_t maximum = RoundEven(picture->width() - clientWidth + 36.0);
        if (showVertical)
            maximum = RoundEven(maximum + vertical->width());
        range(horizontal, maximum);
    } else {
        horizontal->setValue(horizontal->minimum());
    }
    vertical->setVisible(showVertical);
    horizontal->setVisible(showHorizontal);
    vertical->raise();
    horizontal->raise();
    MovePicture();
}

void frmPrintPreview::MovePicture()
{
    QLabel* picture = m_ui->picPrintPreview;
    picture->setUpdatesEnabled(false);
    picture->move(m_lngPreviewLeft - m_ui->hsbScroll->value(), m_lngPreviewTop - m_ui->vsbScroll->value());
    picture->setUpdatesEnabled(true);
    picture->update();
    m_ui->fraView->update();
}

// ---- pages ----

void frmPrintPreview::SetCurrentPageNumber(int32_t& page)
{
    const int32_t count = PageCount();
    if (page > count)
        page = count;
    if (page < 1)
        page = 1;
    m_lngCurrentPageNumber = page;
    m_ui->txtPage->setText(QStringLiteral("%1 of %2").arg(page).arg(count));
}

void frmPrintPreview::ConfigurePageFunctionality()
{
    Ui::frmPrintPreview& ui = *m_ui;
    const int32_t count = PageCount();
    const bool many = count > 1;
    const bool first = m_lngCurrentPageNumber <= 1;
    const bool last = m_lngCurrentPageNumber >= count;
    ui.btnFirst->setEnabled(many && !first);
    ui.btnPrevious->setEnabled(many && !first);
    ui.btnNext->setEnabled(many && !last);
    ui.btnLast->setEnabled(many && !last);
}

void frmPrintPreview::btnFirst_Click()
{
    int32_t page = 1;
    PrintPreviewDatabaseSchema(page);
    if (PageCount() > 1)
        m_ui->btnNext->setFocus();
}

void frmPrintPreview::btnPrevious_Click()
{
    int32_t page = m_lngCurrentPageNumber - 1;
    PrintPreviewDatabaseSchema(page);
    if (m_lngCurrentPageNumber == 1)
        m_ui->btnNext->setFocus();
}

void frmPrintPreview::btnNext_Click()
{
    int32_t page = m_lngCurrentPageNumber + 1;
    PrintPreviewDatabaseSchema(page);
    if (m_lngCurrentPageNumber == PageCount())
        m_ui->btnPrevious->setFocus();
}

void frmPrintPreview::btnLast_Click()
{
    int32_t page = PageCount();
    PrintPreviewDatabaseSchema(page);
    if (PageCount() > 1)
        m_ui->btnPrevious->setFocus();
}

void frmPrintPreview::ValidatePageNumber()
{
    if (m_blnValidating || !m_document)
        return;
    m_blnValidating = true;
    try {
        const QString text = m_ui->txtPage->text().trimmed();
        if (!text.isEmpty()) {
            int32_t page = 0;
            const bool valid = printlayout::ParsePageNumber(text, QLocale().decimalPoint().at(0), page) &&
                               m_document->IsValidPageNumber(page);
            if (valid && page != m_lngCurrentPageNumber)
                PrintPreviewDatabaseSchema(page);
            if (!valid) {
                MsgBox(QStringLiteral("There is no page numbered '") + text + QStringLiteral("' in this schema."),
                       vbExclamation | vbOKOnly);
                repaint();
            }
        }
        int32_t current = m_lngCurrentPageNumber;
        SetCurrentPageNumber(current);
        m_ui->txtPage->selectAll();
    } catch (...) {
        LogFailure(QStringLiteral("ValidatePageNumber"));
    }
    m_blnValidating = false;
}

// ---- keys and wheel ----

bool frmPrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    Ui::frmPrintPreview& ui = *m_ui;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A key reaches the focused control first, then its parents: act once.
        QWidget* focus = QApplication::focusWidget();
        if (watched != (focus && isAncestorOf(focus) ? static_cast<QObject*>(focus) : this))
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        if (HandleKeyDown(key->key(), key->modifiers()))
            return true;
        break;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const int delta = wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
        HandleMouseWheelEvent(delta, wheel->modifiers(), wheel->buttons());
        return true;
    }
    case QEvent::Paint:
        // The view area's grey is filled before this: the shadow goes on it.
        if (watched == ui.fraView)
            DrawDropShadow();
        break;
    case QEvent::FocusIn:
        if (watched == ui.txtPage) {
            m_blnPageBoxHasFocus = true;
            QTimer::singleShot(0, ui.txtPage, &QLineEdit::selectAll);
        }
        break;
    case QEvent::FocusOut:
        if (watched == ui.txtPage) {
            m_blnPageBoxHasFocus = false;
            ValidatePageNumber();
        }
        break;
    default:
        break;
    }
    return CDialogForm::eventFilter(watched, event);
}

bool frmPrintPreview::HandleKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    try {
        const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        const bool ctrlAlone = held == Qt::ControlModifier;
        const bool noModifier = held == Qt::NoModifier;
        HandleZoomKeyDown(key, ctrlAlone);
        bool consumed = false;
        HandleScrollKeyDown(key, ctrlAlone, noModifier, consumed);
        if (ctrlAlone && key == Qt::Key_P && m_ui->btnPrint->isEnabled()) {
            PrintDatabaseSchema();
            consumed = true;
        } else if (ctrlAlone && key == Qt::Key_U && m_ui->btnPrintSetup->isEnabled()) {
            btnPrintSetup_Click();
            consumed = true;
        }
        return consumed;
    } catch (...) {
        LogFailure(QStringLiteral("Form_KeyDown"));
        return false;
    }
}

bool frmPrintPreview::HandleZoomKeyDown(int key, bool ctrlAlone)
{
    if (!ctrlAlone)
        return false;
    switch (key) {
    case Qt::Key_PageUp:
        btnZoomIn_Click();
        return true;
    case Qt::Key_PageDown:
        btnZoomOut_Click();
        return true;
    case Qt::Key_Home:
        // Always rendered anew at level 0.
        m_intPreviewZoomLevel = 1;
        btnZoomIn_Click();
        return true;
    case Qt::Key_End:
        m_intPreviewZoomLevel = 2;
        btnZoomOut_Click();
        return true;
    default:
        return false;
    }
}

bool frmPrintPreview::HandleScrollKeyDown(int key, bool ctrlAlone, bool noModifier, bool& consumed)
{
    Ui::frmPrintPreview& ui = *m_ui;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        break;
    default:
        return false;
    }
    // In the page box these keys edit the text.
    if (m_blnPageBoxHasFocus)
        return false;
    consumed = true;
    const auto moveBack = [ctrlAlone](QScrollBar* bar) {
        if (bar->isVisible())
            bar->setValue(ctrlAlone ? bar->minimum() : std::max(bar->minimum(), bar->value() - bar->pageStep()));
    };
    const auto moveOn = [ctrlAlone](QScrollBar* bar) {
        if (bar->isVisible())
            bar->setValue(ctrlAlone ? bar->maximum() : std::min(bar->maximum(), bar->value() + bar->pageStep()));
    };
    switch (key) {
    case Qt::Key_Up:
        moveBack(ui.vsbScroll);
        break;
    case Qt::Key_Left:
        moveBack(ui.hsbScroll);
        break;
    case Qt::Key_Down:
        moveOn(ui.vsbScroll);
        break;
    case Qt::Key_Right:
        moveOn(ui.hsbScroll);
        break;
    case Qt::Key_PageUp:
        if (noModifier && ui.btnPrevious->isEnabled())
            btnPrevious_Click();
        break;
    case Qt::Key_PageDown:
        if (noModifier && ui.btnNext->isEnabled())
            btnNext_Click();
        break;
    case Qt::Key_Home:
        if (noModifier && ui.btnFirst->isEnabled())
            btnFirst_Click();
        break;
    case Qt::Key_End:
        if (noModifier && ui.btnLast->isEnabled())
            btnLast_Click();
        break;
    default:
        break;
    }
    return true;
}

void frmPrintPreview::HandleMouseWheelEvent(int delta, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    if (delta == 0)
        return;
    const int32_t steps = RoundEven(-delta / 120.0);
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool noButton = buttons == Qt::NoButton;
    const auto scroll = [steps](QScrollBar* bar) {
        if (bar->isVisible())
            bar->setValue(std::clamp(bar->value() + bar->singleStep() * steps, bar->minimum(), bar->maximum()));
    };
    if (noButton && held == Qt::ShiftModifier)
        scroll(m_ui->hsbScroll);
    else if (noButton && held == Qt::ControlModifier)
        Zoom(m_intPreviewZoomLevel + steps);
    else
        scroll(m_ui->vsbScroll);
}

// ---- print, set-up and close ----

void frmPrintPreview::PrintDatabaseSchema()
{
    if (Printer().PrinterCount() == 0) {
        m_ui->btnPrint->setEnabled(false);
        m_ui->btnPrintSetup->setEnabled(false);
        WriteLog(QStringLiteral("frmPrintPreview::PrintDatabaseSchema().  Error.  There are no Printers installed."),
                 true);
        return;
    }
    RunPrintCommand(false);
}

void frmPrintPreview::btnPrintSetup_Click()
{
    if (Printer().PrinterCount() == 0) {
        m_ui->btnPrint->setEnabled(false);
        m_ui->btnPrintSetup->setEnabled(false);
        WriteLog(QStringLiteral("frmPrintPreview::btnPrintSetup_Click().  Error.  There are no Printers installed."),
                 true);
        return;
    }
    RunPrintCommand(true);
}

void frmPrintPreview::RunPrintCommand(bool setupOnly)
{
    try {
        CDatabaseSchemaPrinting controller;
        if (!controller.SetDatabaseSchema(m_document))
            return;
        controller.SetPrinter(m_printerDialog.get());
        if (setupOnly) {
            int32_t fromPage = 0;
            int32_t toPage = 0;
            controller.PrintSetup(true, fromPage, toPage);
        } else {
            controller.PrintDatabaseSchema();
        }
        std::unique_ptr<IPrinterDialog> chosen = controller.GetPrinter();
        if (auto* dialog = dynamic_cast<CPrinterDialog*>(chosen.get())) {
            chosen.release();
            m_printerDialog.reset(dialog);
            m_blnPrinterChanged = true;
        } else if (controller.DropsPrinter()) {
            m_printerDialog.reset();
            m_blnPrinterChanged = true;
        }
        SizeControlsToForm();
        int32_t page = m_lngCurrentPageNumber;
        PrintPreviewDatabaseSchema(page);
    } catch (...) {
        LogFailure(setupOnly ? QStringLiteral("btnPrintSetup_Click") : QStringLiteral("PrintDatabaseSchema"));
    }
}

void frmPrintPreview::btnClose_Click()
{
    HideForm();
}

// ---- rendering a page ----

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

void frmPrintPreview::PrintPreviewDatabaseSchema(int32_t& page)
{
    if (!m_document)
        return;
    QLabel* picture = m_ui->picPrintPreview;
    try {
        PreviewBusyCursor busy;
        picture->setUpdatesEnabled(false);
        const QSize inner = picture->contentsRect().size();
        m_picture = QImage(inner.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_picture.fill(palette().color(QPalette::Base));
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
        ComposeScratchPad(pad, pageWidth * static_cast<float>(column) - pageWidth,
                          pageHeight * static_cast<float>(row) - pageHeight);
        {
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
        const int32_t margin = RoundEven(TwipsToScreenX(setup.sngMargin * 1440.0));
        int32_t width = pad.width();
        int32_t height = pad.height();
        const int32_t roomWidth = RoundEven(m_picture.width() / zoom - 2.0 * margin);
        const int32_t roomHeight = RoundEven(m_picture.height() / zoom - 2.0 * margin);
        width = std::min(width, roomWidth);
        height = std::min(height, roomHeight);
        // No room on the sheet: nothing of the page shows.
        if (width <= 0 || height <= 0)
            return;
        const QRect target(RoundEven(zoom * margin), RoundEven(zoom * margin), RoundEven(zoom * width),
                           RoundEven(zoom * height));
        painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom != 1.0f);
        painter.drawImage(target, pad, QRect(0, 0, width, height));
    } catch (...) {
        LogFailure(QStringLiteral("TransferScratchPadToPrintPreview"));
    }
}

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

void frmPrintPreview::PrintHeaderAndFooter(QPainter& painter)
{
    if (!m_document || !m_document->GetPageSetup().blnPrintHeaderAndFooter)
        return;
    const QFont saved = m_padFont;
    try {
        double offset = 0.0;
        CPrinter& printer = Printer();
        if (printer.HasPrinter()) {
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
    QImage pad(textWidth + 2, textHeight + 2, QImage::Format_RGB32);
    pad.fill(palette().color(QPalette::Base));
    QPainter painter(&pad);
    painter.setFont(m_padFont);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPointF(0, QFontMetricsF(m_padFont).ascent()), text);
    return pad;
}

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
    painter.drawLine(l + width, t + h, l + w, t + h);
    painter.drawLine(l + w, t + width, l + w, t + h);
}
