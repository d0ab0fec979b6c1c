// The print preview window's frame: loading, zoom, page navigation, scrolling, printing and closing.
#include "frmPrintPreview.h"
#include "ui_frmPrintPreview.h"

#include "frmDatabaseSchemaPrinting.h"
#include "frmPrintPreviewInternal.h"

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

#include <QLocale>
#include <QScrollBar>

#include <algorithm>

using printlayout::RoundEven;
using namespace frmPrintPreview_;

// Runs the preview window around the page rendering: it sizes the sheet, moves it with the scroll
// bars, changes page and zoom, and starts printing and set-up. SetFormValues must come before the
// window is shown; the first activation then sets page 1 and calls Zoom, which sizes the sheet and
// renders it. Later actions change m_intPreviewZoomLevel, m_lngCurrentPageNumber or
// m_printerDialog and end in PrintPreviewDatabaseSchema. Sizing must come before rendering,
// because the image takes its size from the label. The printer settings are a private copy, which
// the caller can collect with GetLastPrinterDialog.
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
    // Only the thickness of the bars is fixed here; SetScrollbars sets their length from the view
    // area.
    const int32_t bar = TwipsToPixels(ScrollBarTwips, TwipsPerPixelX());
    ui.vsbScroll->resize(bar, ui.vsbScroll->height());
    ui.hsbScroll->resize(ui.hsbScroll->width(), bar);
    // A bar's value is the number of pixels the sheet is shifted, so 0 is the unscrolled place.
    ui.vsbScroll->setMinimum(0);
    ui.hsbScroll->setMinimum(0);
    // The designed place of the sheet is the origin for scrolling. It has to be read before
    // MovePicture first runs, or a scrolled place would become the origin.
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
    // Covers the controls that exist now, at any depth; a control created later would need the
    // filter installed separately.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

frmPrintPreview::~frmPrintPreview() = default;

// The size is given in twips, so it follows the screen's resolution: at 15 twips per pixel it is
// 858 by 464.
QSize frmPrintPreview::sizeHint() const
{
    return {TwipsToPixels(12870, TwipsPerPixelX()), TwipsToPixels(6960, TwipsPerPixelY())};
}

// The document is only pointed to and must outlive its use here, while the printer dialog is
// copied, so choices made in the preview do not alter the caller's object. Without a document the
// failure is logged and m_blnInvalid makes Form_Activate hide the window as soon as it opens.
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

// Hands over ownership, so a second call returns null unless a print or set-up command has stored
// new settings in between.
std::unique_ptr<CPrinterDialog> frmPrintPreview::GetLastPrinterDialog()
{
    return std::move(m_printerDialog);
}

float frmPrintPreview::sngZoomPercentage() const
{
    return printlayout::ZoomFactor(m_intPreviewZoomLevel);
}

// 0 without a document, which the paging code has to cope with.
int32_t frmPrintPreview::PageCount() const
{
    return m_document ? m_document->lngPageCount() : 0;
}

// Does its work on the first activation only; returning from a message box or another window must
// not reset page and zoom. The flag is set last, so after a failure the next activation tries
// again.
void frmPrintPreview::Form_Activate()
{
    if (m_blnInvalid) {
        HideForm();
        return;
    }
    if (m_blnActivated)
        return;
    try {
        // Paints the empty window at once, before the slower rendering starts.
        repaint();
        // Must be set before Zoom, which renders this page.
        m_lngCurrentPageNumber = 1;
        Zoom(0);
        if (Printer().PrinterCount() == 0) {
            // Ctrl+P and Ctrl+U look at these buttons, so disabling them turns off the keys too.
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
    // Level 0 is the closest view and 3 the farthest. Callers may simply add or subtract steps: -1
    // becomes 0 and 5 becomes 3, and a step past either end then changes nothing.
    level = std::clamp(level, 0, 3);
    if (level == m_intPreviewZoomLevel)
        return;
    // Stored first, because both the sizing and the rendering below read the zoom from it.
    m_intPreviewZoomLevel = level;
    // The old page is dropped so that it does not show in a sheet of the new size while the new
    // one is being rendered.
    m_picture = QImage();
    m_ui->picPrintPreview->clear();
    SizeControlsToForm();
    ConfigureZoomFunctionality();
    repaint();
    // A copy, because the rendering writes the corrected number back through its argument.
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

// Also called for Ctrl+PageUp and Ctrl+Home, when the button may be disabled, so the focus is only
// taken if it can be. Zooming in lowers the level; at level 0 the focus goes to the opposite
// button, the one that still has somewhere to go.
void frmPrintPreview::btnZoomIn_Click()
{
    if (m_ui->btnZoomIn->isEnabled())
        m_ui->btnZoomIn->setFocus();
    Zoom(m_intPreviewZoomLevel - 1);
    if (m_intPreviewZoomLevel == 0)
        m_ui->btnZoomOut->setFocus();
}

// The mirror of btnZoomIn_Click: the level rises, and at level 3 the focus goes to the zoom-in
// button.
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

// Sizes the sheet from the printer's paper or, without a printer, from the document's page set-up.
// A printer height of 15840 twips at 15 per pixel gives 1056, plus 2, times the zoom: 529 at 0.5.
// With neither source the sheet becomes 1 by 1 pixel.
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

// Decides which bars are needed, places them along the edges of the view area, sets their ranges
// and moves the sheet to match. It has to run again whenever the sheet or the view area changes
// size.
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
    // A vertical bar takes width away. In a view of 800 by 600 with bars 17 thick, a sheet of 790
    // by 1000 needs the vertical bar, which leaves 783, so the horizontal one is needed too.
    const bool showHorizontal = inner.width() > clientWidth - (showVertical ? vertical->width() : 0);
    // Size and place.
    vertical->move(clientWidth - vertical->width(), 0);
    horizontal->move(0, clientHeight - horizontal->height());
    // In a very small window the length is left alone rather than made negative. When both bars
    // show, each one stops short of the corner.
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
        // Lowering the maximum can pull the value down with it, which moves the sheet through
        // MovePicture.
        bar->setMaximum(std::max(maximum, bar->minimum()));
    };
    if (showVertical) {
        // A sheet 1000 high in a view of 600 gives 1000 - 600 + 36 = 436. A horizontal bar 17 high
        // covers part of the view, so its height is added and the maximum becomes 453.
        int32_t maximum = RoundEven(picture->height() - clientHeight + 36.0);
        if (showHorizontal)
            maximum = RoundEven(maximum + horizontal->height());
        range(vertical, maximum);
    } else {
        // A hidden bar must stand at 0, or the sheet would stay shifted with no way to bring it
        // back.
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
    // Called directly because the bars only signal a changed value, and the sheet must be placed
    // even if both values stayed the same.
    MovePicture();
}

// Works from the fixed origin and not from the present place, so repeated moves cannot add up to a
// drift. With an origin of 8 and a bar at 100 the sheet stands at -92. The view area is repainted
// as well because the shadow is drawn on it.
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
    // The upper limit is applied before the lower one, so the result is at least 1 even with no
    // pages: page 7 of 5 becomes 5, and page 3 of 0 becomes 0 and then 1.
    const int32_t count = PageCount();
    if (page > count)
        page = count;
    if (page < 1)
        page = 1;
    m_lngCurrentPageNumber = page;
    // ValidatePageNumber reads this same text back when the user leaves the box without editing
    // it.
    m_ui->txtPage->setText(QStringLiteral("%1 of %2").arg(page).arg(count));
}

// Must follow SetCurrentPageNumber, whose result it compares with the page count. On page 1 of 3
// only Next and Last are enabled; with a single page none of the four is.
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

// Reaching page 1 disables First and Previous, so the focus moves to Next, provided there is
// another page.
void frmPrintPreview::btnFirst_Click()
{
    int32_t page = 1;
    PrintPreviewDatabaseSchema(page);
    if (PageCount() > 1)
        m_ui->btnNext->setFocus();
}

// The focus stays on this button until page 1 is reached, so it can be pressed repeatedly.
void frmPrintPreview::btnPrevious_Click()
{
    int32_t page = m_lngCurrentPageNumber - 1;
    PrintPreviewDatabaseSchema(page);
    if (m_lngCurrentPageNumber == 1)
        m_ui->btnNext->setFocus();
}

// Stepping past the end is corrected by the rendering, and on the last page the focus moves to
// Previous, because Next is now disabled.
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

// Runs on Enter and when the page box loses the focus. Its own message box, or a change of focus
// while rendering, can set it off again; m_blnValidating makes that inner call return at once.
void frmPrintPreview::ValidatePageNumber()
{
    if (m_blnValidating || !m_document)
        return;
    m_blnValidating = true;
    try {
        const QString text = m_ui->txtPage->text().trimmed();
        if (!text.isEmpty()) {
            int32_t page = 0;
            // The document is only asked about the number once the text has been parsed.
            const bool valid = printlayout::ParsePageNumber(text, QLocale().decimalPoint().at(0), page) &&
                               m_document->IsValidPageNumber(page);
            // An unchanged number costs no new rendering.
            if (valid && page != m_lngCurrentPageNumber)
                PrintPreviewDatabaseSchema(page);
            if (!valid) {
                MsgBox(QStringLiteral("There is no page numbered '") + text + QStringLiteral("' in this schema."),
                       vbExclamation | vbOKOnly);
                repaint();
            }
        }
        // Puts the standard text back in each case: a typed 3 becomes "3 of 12", and an empty or
        // refused entry returns to the page being shown.
        int32_t current = m_lngCurrentPageNumber;
        SetCurrentPageNumber(current);
        m_ui->txtPage->selectAll();
    } catch (...) {
        LogFailure(QStringLiteral("ValidatePageNumber"));
    }
    // Reset after the catch block; otherwise one failure would switch the page box off for good.
    m_blnValidating = false;
}

// ---- print, set-up and close ----

void frmPrintPreview::PrintDatabaseSchema()
{
    // Counted again here, because the printers may have changed since the window was activated.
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

// Shared by Print and Print Setup. A controller does the work on the document with the present
// printer settings; afterwards the settings are taken over and the preview is rebuilt to suit
// them. If the controller refuses the document, nothing changes.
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
            // Ownership passes from chosen to m_printerDialog. Without the release both would own
            // the same object and delete it twice.
            chosen.release();
            m_printerDialog.reset(dialog);
            m_blnPrinterChanged = true;
        } else if (controller.DropsPrinter()) {
            // No settings came back and the controller says to drop the old ones, so the sizing
            // below no longer applies their paper.
            m_printerDialog.reset();
            m_blnPrinterChanged = true;
        }
        // The paper may have changed, so the sheet is resized before the page is rendered into it.
        SizeControlsToForm();
        int32_t page = m_lngCurrentPageNumber;
        PrintPreviewDatabaseSchema(page);
    } catch (...) {
        LogFailure(setupOnly ? QStringLiteral("btnPrintSetup_Click") : QStringLiteral("PrintDatabaseSchema"));
    }
}

// Leaves m_printerDialog in place, so the caller can still collect it after closing.
void frmPrintPreview::btnClose_Click()
{
    HideForm();
}
