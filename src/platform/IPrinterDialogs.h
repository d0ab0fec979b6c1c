#pragma once
// The print dialog and the page set-up dialog the print commands show. Each
// is given the current printer and the dialog's values, seeds the printer
// from them, shows itself over the owner and, on OK, reads the printer's
// settings and the chosen range back into the values. Cancel answers False
// and changes no value. main.cpp installs the real dialogs (CPrinterDialogs);
// until then the headless default records each request and answers Cancel.

#include "IDialog.h"

#include <memory>

class CPrinter;
class CPrinterDialog;
class QWidget;

class IPrinterDialogForm {
public:
    virtual ~IPrinterDialogForm() = default;
    virtual bool Show(CPrinter& printer, CPrinterDialog& values, QWidget* owner) = 0;
};

class IPrinterDialogs {
public:
    virtual ~IPrinterDialogs() = default;
    virtual std::unique_ptr<IPrinterDialogForm> NewPrintDialog() = 0;
    virtual std::unique_ptr<IPrinterDialogForm> NewPageSetupDialog() = 0;
};

class HeadlessPrinterDialogs : public IPrinterDialogs {
public:
    std::unique_ptr<IPrinterDialogForm> NewPrintDialog() override;
    std::unique_ptr<IPrinterDialogForm> NewPageSetupDialog() override;

    DialogRequestLog log;
};

// The installed dialogs (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IPrinterDialogs& PrinterDialogs();
void InstallPrinterDialogs(IPrinterDialogs* dialogs);
HeadlessPrinterDialogs& DefaultPrinterDialogs();
