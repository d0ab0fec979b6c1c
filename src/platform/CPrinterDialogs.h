#pragma once
// The real printer dialogs: Qt's print dialog (page range on, no print to
// file, no selection, no current page) and its page set-up dialog (paper
// and orientation; the printer stays the one chosen in the print dialog).

#include "IPrinterDialogs.h"

class CPrinterDialogs : public IPrinterDialogs {
public:
    std::unique_ptr<IPrinterDialogForm> NewPrintDialog() override;
    std::unique_ptr<IPrinterDialogForm> NewPageSetupDialog() override;
};
