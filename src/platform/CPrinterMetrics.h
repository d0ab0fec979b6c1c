#pragma once
// The printer metrics of the running application: the paper and printable
// area of a Qt printer's current page layout. The printable area is the
// paper less the printer's minimum margins, the edges it cannot print on.
// main.cpp installs it over the application's printer.

#include "IPrinterMetrics.h"

class QPrinter;

class CPrinterMetrics : public IPrinterMetrics {
public:
    // Reads the given printer at every call; the caller keeps it, and any
    // change of printer or paper made on it shows at the next call.
    explicit CPrinterMetrics(QPrinter& printer) : m_printer(printer) {}

    bool HasPrinter() const override;
    bool ReadPrinterPage(udtPrinterPage& page) const override;

private:
    QPrinter& m_printer;
};
