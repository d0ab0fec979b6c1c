// The real printer dialogs over Qt's print and page set-up dialogs.
#include "CPrinterDialogs.h"

#include "CPrinter.h"
#include "CPrinterDialog.h"
#include "modWriteLogUtilities.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace CPrinterDialogs_ {

// The printer takes the seed's settings before the dialog shows them.
void SeedPrinter(CPrinter& printer, const CPrinterDialog& values)
{
    // Selecting comes first because it gives the printer its own default settings, which would
    // otherwise replace the seed's. An unknown name leaves the current printer in place, and the
    // seed's settings then go onto that one.
    printer.SelectPrinter(values.strDeviceName);
    printer.ApplySettings(values);
}

// The dialog works directly on the current printer, so an accepted choice is read back from the
// printer rather than from the dialog. On cancel the values stay as they were, but the printer
// keeps the seed's settings.
class PrintDialogForm : public IPrinterDialogForm {
public:
    bool Show(CPrinter& printer, CPrinterDialog& values, QWidget* owner) override
    {
        try {
            if (!printer.HasPrinter())
                return false;
            SeedPrinter(printer, values);
            // Taken only after seeding, since the selection there can make another printer the
            // current one.
            QPrinter& device = *printer.CurrentPrinter();
            QPrintDialog dialog(&device, owner);
            dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
            // The flag hides the option, so a set bit turns it off and a clear bit turns it on.
            dialog.setOption(QAbstractPrintDialog::PrintToFile, (values.lngFlags & PrintDialogHidePrintToFile) == 0);
            dialog.setOption(QAbstractPrintDialog::PrintSelection, (values.lngFlags & PrintDialogNoSelection) == 0);
            dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
            dialog.setMinMax(values.lngMinPage, values.lngMaxPage);
            dialog.setFromTo(values.lngFromPage, values.lngToPage);
            if (values.lngFlags & PrintDialogPageNums)
                dialog.setPrintRange(QAbstractPrintDialog::PageRange);
            dialog.setEnabled(true);
            if (dialog.exec() != QDialog::Accepted)
                return false;
            printer.ReadSettings(values);
            // The dialog may have switched the device: the name it shows is the one chosen.
            values.strDeviceName = device.printerName().isEmpty() ? values.strDeviceName : device.printerName();
            // A range counts only when the printer has a first page, as Qt reports 0 for an unset
            // one. Choosing 3 to 5 stores 3 and 5; printing everything with limits 1 and 12 stores
            // 1 and 12.
            if (dialog.printRange() == QAbstractPrintDialog::PageRange && device.fromPage() > 0) {
                values.lngFromPage = device.fromPage();
                values.lngToPage = device.toPage();
            } else {
                values.lngFromPage = values.lngMinPage;
                values.lngToPage = values.lngMaxPage;
            }
            return true;
        } catch (...) {
            // The caller gets the same false for a failure as for a cancelled dialog.
            ReportFailure(QStringLiteral("CPrinterDialogs::ShowPrinter"));
            return false;
        }
    }
};

class PageSetupDialogForm : public IPrinterDialogForm {
public:
    bool Show(CPrinter& printer, CPrinterDialog& values, QWidget* owner) override
    {
        try {
            if (!printer.HasPrinter())
                return false;
            SeedPrinter(printer, values);
            // Read after seeding, so it names the printer really in use even when the seed's name
            // matched nothing. It is written back after the dialog, which therefore cannot change
            // the chosen device.
            const QString deviceName = printer.DeviceName();
            QPageSetupDialog dialog(printer.CurrentPrinter(), owner);
            dialog.setEnabled(true);
            if (dialog.exec() != QDialog::Accepted)
                return false;
            printer.ReadSettings(values);
            values.strDeviceName = deviceName;
            return true;
        } catch (...) {
            ReportFailure(QStringLiteral("CPrinterDialogs::ShowPageSetup"));
            return false;
        }
    }
};

} // namespace CPrinterDialogs_

std::unique_ptr<IPrinterDialogForm> CPrinterDialogs::NewPrintDialog()
{
    return std::make_unique<CPrinterDialogs_::PrintDialogForm>();
}

std::unique_ptr<IPrinterDialogForm> CPrinterDialogs::NewPageSetupDialog()
{
    return std::make_unique<CPrinterDialogs_::PageSetupDialogForm>();
}
