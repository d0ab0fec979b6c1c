// The print controller: printer dialog, printer settings, paper check, print job and preview.
#include "CDatabaseSchemaPrinting.h"

#include "CDatabaseSchema.h"
#include "CPrinter.h"
#include "CPrinterDialog.h"
#include "IDatabaseSchemaWindow.h"
#include "IPrinterDialogs.h"
#include "IUserInterface.h"
#include "frmDatabaseSchemaPrinting.h"
#include "frmPrintPreview.h"
#include "modPrintLayout.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QCoreApplication>
#include <QWidget>

// Takes one print command from dialog to finished job or preview. PrintDatabaseSchema first runs
// PrintSetup, which loops through dialog, printer settings and paper check, then hands the page
// range to the progress form; the preview skips that setup and brings back whatever choice it
// made. These steps share m_chosen, the accepted choice this object owns, m_handedIn, a borrowed
// one, and m_blnDropPrinter, which hides the borrowed one. SetDatabaseSchema has to come first,
// since without a document printing and preview return at once.
CDatabaseSchemaPrinting::CDatabaseSchemaPrinting()
{
    Clear();
}

CDatabaseSchemaPrinting::~CDatabaseSchemaPrinting()
{
    Clear();
}

// m_blnDropPrinter is deliberately not reset, so DropsPrinter() keeps its answer after a Clear.
// The document and the handed-in dialog are borrowed and merely forgotten; m_chosen is owned and
// destroyed.
void CDatabaseSchemaPrinting::Clear()
{
    m_dbsParent = nullptr;
    m_handedIn = nullptr;
    m_chosen.reset();
}

bool CDatabaseSchemaPrinting::SetDatabaseSchema(CDatabaseSchema* document)
{
    m_dbsParent = document;
    return document != nullptr;
}

void CDatabaseSchemaPrinting::SetPrinter(const IPrinterDialog* printer)
{
    // Null or another kind of IPrinterDialog fails the cast and leaves the earlier pointer in
    // place. The dialog is not copied, so it must outlive its use here.
    if (const auto* dialog = dynamic_cast<const CPrinterDialog*>(printer))
        m_handedIn = dialog;
}

std::unique_ptr<IPrinterDialog> CDatabaseSchemaPrinting::GetPrinter()
{
    // Ownership moves to the caller: a second call returns null, and KeptPrinter falls back to the
    // handed-in choice.
    return std::move(m_chosen);
}

const CPrinterDialog* CDatabaseSchemaPrinting::KeptPrinter() const
{
    if (m_chosen)
        return m_chosen.get();
    // A dropped choice must not come back through the handed-in pointer, which may still be set.
    return m_blnDropPrinter ? nullptr : m_handedIn;
}

QWidget* CDatabaseSchemaPrinting::OwnerWindow() const
{
    if (m_dbsParent && m_dbsParent->frmTarget())
        return dynamic_cast<QWidget*>(m_dbsParent->frmTarget());
    return nullptr;
}

bool CDatabaseSchemaPrinting::PrintSetup(bool setupOnly, int32_t& fromPage, int32_t& toPage)
{
    try {
        Printer().Refresh();
        // Without a printer or a document the dialog is not shown, and the caller sees the same
        // False as for a cancel.
        if (Printer().PrinterCount() == 0 || !m_dbsParent)
            return false;
        // Cancel on the paper warning opens the dialog again, seeded from the
        // one just accepted, until a paper fits, the warning is accepted, or
        // the dialog is cancelled.
        for (;;) {
            CPrinterDialog dialog;
            SetupPrintDialog(dialog, setupOnly);
            std::unique_ptr<IPrinterDialogForm> form =
                setupOnly ? PrinterDialogs().NewPageSetupDialog() : PrinterDialogs().NewPrintDialog();
            if (!form || !form->Show(Printer(), dialog, OwnerWindow()))
                return false;
            // Stored before the paper check, because KeptPrinter seeds the next round from it. If
            // that next dialog is cancelled, this choice stays kept and its settings stay on the
            // printer.
            m_chosen = std::make_unique<CPrinterDialog>(dialog);
            m_blnDropPrinter = false;
            if (!SavePrintDialogValues(*m_chosen, fromPage, toPage))
                return false;
            // False also covers a failure inside the check, which likewise leads back to the
            // dialog.
            if (ConfirmPageSize())
                return true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaPrinting::PrintSetup"));
        return false;
    }
}

void CDatabaseSchemaPrinting::SetupPrintDialog(CPrinterDialog& dialog, bool setupOnly) const
{
    dialog.lngFlags = PrintDialogHidePrintToFile | PrintDialogNoSelection | PrintDialogPageNums;
    if (setupOnly)
        dialog.lngFlags |= PrintDialogPrintSetup;
    // The page range is not taken from the kept choice: it is set to the whole document below, so
    // a range typed before a paper warning has to be entered again.
    if (const CPrinterDialog* kept = KeptPrinter()) {
        dialog.strDeviceName = kept->strDeviceName;
        dialog.paperSource = kept->paperSource;
        dialog.pageSize = kept->pageSize;
        dialog.lngResolution = kept->lngResolution;
        dialog.orientation = kept->orientation;
        dialog.intCopies = kept->intCopies;
    } else {
        Printer().ReadSettings(dialog);
    }
    dialog.lngMinPage = 1;
    // With no document the range is 1 to 1, so the minimum never exceeds the maximum.
    dialog.lngMaxPage = m_dbsParent ? m_dbsParent->lngPageCount() : 1;
    dialog.lngToPage = dialog.lngMaxPage;
    dialog.lngFromPage = dialog.lngMinPage;
}

bool CDatabaseSchemaPrinting::SavePrintDialogValues(const CPrinterDialog& dialog, int32_t& fromPage,
                                                    int32_t& toPage)
{
    try {
        CPrinter& printer = Printer();
        // The printer is selected before the settings are applied, so that they reach the chosen
        // device and not the one current until now.
        printer.SelectPrinter(dialog.strDeviceName);
        printer.ApplySettings(dialog);
        // Application font and black stand in when the document has no window to take them from.
        QFont font = QGuiApplication::font();
        QColor color(Qt::black);
        if (m_dbsParent && m_dbsParent->frmTarget()) {
            font = m_dbsParent->frmTarget()->ScratchPadFont();
            color = m_dbsParent->frmTarget()->ScratchPadForeColor();
        }
        printer.ForeColor = color;
        printer.strFontName = font.family();
        printer.sngFontSize = printlayout::OddFontSize(font.pointSizeF());
        // Handed out last: if a step above throws, the caller's range is unchanged.
        fromPage = dialog.lngFromPage;
        toPage = dialog.lngToPage;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaPrinting::SavePrintDialogValues"));
        return false;
    }
}

bool CDatabaseSchemaPrinting::ConfirmPageSize()
{
    try {
        if (!IsSchemaSizeLargerThanPrinterSize())
            return true;
        return MsgBox(QStringLiteral("The selected paper size is smaller than your schema's page size.") + textconstants::CRLF +
                          QStringLiteral("The schema may be clipped to fit the paper when printed."),
                      vbInformation | vbOKCancel, QStringLiteral("Paper Size Warning")) == vbOK;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaPrinting::ConfirmPageSize"));
        return false;
    }
}

bool CDatabaseSchemaPrinting::IsSchemaSizeLargerThanPrinterSize() const
{
    if (!m_dbsParent)
        return false;
    // The size holds height before width, the same order in which the printer's sides are passed
    // below. Swapping one pair alone would compare height with width.
    const printlayout::udtTwipsSize page = {GetSchemaPageHeightInTwips(), GetSchemaPageWidthInTwips()};
    return printlayout::IsSchemaSizeLargerThanPrinterSize(page, Printer().Height(), Printer().Width());
}

float CDatabaseSchemaPrinting::GetSchemaPageHeightInTwips() const
{
    if (!m_dbsParent)
        return 0.0f;
    // Both sides and the orientation go in together, so height and width here come from the same
    // calculation and cannot disagree about the orientation.
    const udtPageSetup setup = m_dbsParent->GetPageSetup();
    return static_cast<float>(
        printlayout::PageSizeInTwips(setup.sngPageHeight, setup.sngPageWidth, setup.lngPageOrientation).height);
}

float CDatabaseSchemaPrinting::GetSchemaPageWidthInTwips() const
{
    if (!m_dbsParent)
        return 0.0f;
    const udtPageSetup setup = m_dbsParent->GetPageSetup();
    return static_cast<float>(
        printlayout::PageSizeInTwips(setup.sngPageHeight, setup.sngPageWidth, setup.lngPageOrientation).width);
}

void CDatabaseSchemaPrinting::PrintDatabaseSchema()
{
    try {
        if (!m_dbsParent)
            return;
        int32_t fromPage = 0;
        int32_t toPage = 0;
        if (!PrintSetup(false, fromPage, toPage))
            return;
        // The first argument has the boxes rendered before the diagram is drawn, a step the
        // preview leaves out.
        m_dbsParent->DrawDatabaseSchema(true, true);
        frmDatabaseSchemaPrinting job;
        if (job.SetFormValues(m_dbsParent, fromPage, toPage))
            job.ShowDialogModal();
        QCoreApplication::processEvents();
        // Cancelling the job sets no failure in the form, so the printer choice survives a cancel.
        if (job.blnFailed()) {
            // After a failed print the document keeps no printer choice.
            Clear();
            // Clear leaves this flag alone, so it is set separately. Clear has also forgotten the
            // document, so this object prints nothing more until SetDatabaseSchema is called
            // again.
            m_blnDropPrinter = true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchemaPrinting::PrintDatabaseSchema"));
        Clear();
        m_blnDropPrinter = true;
    }
}

void CDatabaseSchemaPrinting::PrintPreviewDatabaseSchema()
{
    try {
        if (!m_dbsParent)
            return;
        Printer().Refresh();
        // The preview renders only the page it shows: the buffers it draws
        // from are fresh already (a box lets its buffer go at every change),
        // so the diagram is drawn again without rendering every box first.
        m_dbsParent->DrawDatabaseSchema(false, true);
        frmPrintPreview preview;
        // The preview gets a plain pointer to a choice owned by this object or its caller, or null
        // for none.
        preview.SetFormValues(m_dbsParent, KeptPrinter());
        preview.ShowDialogModal();
        QCoreApplication::processEvents();
        if (preview.blnPrinterChanged()) {
            m_chosen = preview.GetLastPrinterDialog();
            // A changed printer with no dialog handed back means the choice was dropped. The flag
            // then keeps KeptPrinter from falling back to the handed-in one.
            m_blnDropPrinter = !m_chosen;
        }
    } catch (...) {
        // Unlike a failed print, a failed preview keeps the document and the printer choice.
        ReportFailure(QStringLiteral("CDatabaseSchemaPrinting::PrintPreviewDatabaseSchema"));
    }
}
