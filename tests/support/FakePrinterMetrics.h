#pragma once
// A printer whose page the test sets: letter paper, portrait, with the
// non-printable margins the test gives (in inches, the same on opposite
// edges). It can also stand for no printer, or for a printer whose
// information cannot be read, and counts the reads.

#include "IPrinterMetrics.h"

namespace testsupport {

class FakePrinterMetrics : public IPrinterMetrics {
public:
    FakePrinterMetrics() { SetMargins(0.0, 0.0); }

    // Letter paper less the given margin on the top and bottom and on the
    // left and right edges.
    void SetMargins(double top, double left)
    {
        page.dblPaperHeight = 11.0;
        page.dblPaperWidth = 8.5;
        page.dblPrintableHeight = page.dblPaperHeight - 2.0 * top;
        page.dblPrintableWidth = page.dblPaperWidth - 2.0 * left;
        page.lngOrientation = 1;
    }

    bool HasPrinter() const override { return hasPrinter; }
    bool ReadPrinterPage(udtPrinterPage& read) const override
    {
        ++reads;
        if (!readable)
            return false;
        read = page;
        return true;
    }

    udtPrinterPage page;
    bool hasPrinter = true;
    bool readable = true;
    mutable int reads = 0;
};

// Installs a fake printer for the life of the object.
class ScopedFakePrinterMetrics {
public:
    ScopedFakePrinterMetrics() { InstallPrinterMetrics(&printer); }
    ~ScopedFakePrinterMetrics() { InstallPrinterMetrics(nullptr); }
    ScopedFakePrinterMetrics(const ScopedFakePrinterMetrics&) = delete;
    ScopedFakePrinterMetrics& operator=(const ScopedFakePrinterMetrics&) = delete;

    FakePrinterMetrics printer;
};

} // namespace testsupport
