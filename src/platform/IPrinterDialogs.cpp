// The printer-dialog seam: its headless default (records, answers Cancel) and the installed dialogs.
#include "IPrinterDialogs.h"

namespace IPrinterDialogs_ {

IPrinterDialogs* g_installed = nullptr;

class HeadlessPrinterDialogForm : public IPrinterDialogForm {
public:
    // The log is held by reference, so a form must not outlive the HeadlessPrinterDialogs that
    // made it.
    HeadlessPrinterDialogForm(DialogRequestLog& log, QString formName) : m_log(log), m_formName(std::move(formName)) {}
    bool Show(CPrinter& /*printer*/, CPrinterDialog& /*values*/, QWidget* /*owner*/) override
    {
        // Only the form's name is recorded; the printer, the values and the owner are not touched.
        m_log.Record(m_formName);
        return false;
    }

private:
    DialogRequestLog& m_log;
    QString m_formName;
};

} // namespace IPrinterDialogs_

std::unique_ptr<IPrinterDialogForm> HeadlessPrinterDialogs::NewPrintDialog()
{
    return std::make_unique<IPrinterDialogs_::HeadlessPrinterDialogForm>(log, QStringLiteral("QPrintDialog"));
}

std::unique_ptr<IPrinterDialogForm> HeadlessPrinterDialogs::NewPageSetupDialog()
{
    return std::make_unique<IPrinterDialogs_::HeadlessPrinterDialogForm>(log, QStringLiteral("QPageSetupDialog"));
}

IPrinterDialogs& PrinterDialogs()
{
    // Looked up on each call, so a reference kept from earlier does not follow a later
    // installation.
    return IPrinterDialogs_::g_installed ? *IPrinterDialogs_::g_installed : DefaultPrinterDialogs();
}

void InstallPrinterDialogs(IPrinterDialogs* dialogs)
{
    IPrinterDialogs_::g_installed = dialogs;
}

HeadlessPrinterDialogs& DefaultPrinterDialogs()
{
    // Built on the first call and shared by later ones, so the requests of its forms gather in one
    // log.
    static HeadlessPrinterDialogs dialogs;
    return dialogs;
}
