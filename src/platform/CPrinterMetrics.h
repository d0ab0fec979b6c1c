#pragma once
// The printer metrics of the running application: the paper and printable
// area of the current printer's page layout (CPrinter.h). The printable area
// is the paper less the printer's margins, the edges it cannot print on.
// main.cpp installs it over the application's printers.

#include "IPrinterMetrics.h"

class CPrinter;

class CPrinterMetrics : public IPrinterMetrics {
public:
    // Reads the current printer at every call; the caller keeps the
    // printers, and any change of printer or paper shows at the next call.
    explicit CPrinterMetrics(const CPrinter& printers) : m_printers(printers) {}

    bool HasPrinter() const override;
    bool ReadPrinterPage(udtPrinterPage& page) const override;

private:
    const CPrinter& m_printers;
};
