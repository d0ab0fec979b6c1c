#pragma once
// The printer as the page geometry sees it: whether one is set up, and the
// paper and printable area of its current page. The document lays its pages
// out with at least the printer's non-printable margins. Without a printer
// (the default until the application installs one) the margins are the
// page setup's own.

#include <cstdint>

// The current page of a printer, in inches, as the paper lies in the
// printer's current orientation.
struct udtPrinterPage {
    double dblPaperHeight = 0.0;
    double dblPaperWidth = 0.0;
    // The part of the paper the printer can print on.
    double dblPrintableHeight = 0.0;
    double dblPrintableWidth = 0.0;
    // 1 portrait, 2 landscape.
    int32_t lngOrientation = 1;
};

class IPrinterMetrics {
public:
    virtual ~IPrinterMetrics() = default;
    // True when a printer is set up to ask.
    virtual bool HasPrinter() const = 0;
    // Fills the page of the current printer; false when its information
    // cannot be read.
    virtual bool ReadPrinterPage(udtPrinterPage& page) const = 0;
};

// No printer: every document uses its own margins.
class NoPrinterMetrics : public IPrinterMetrics {
public:
    bool HasPrinter() const override { return false; }
    bool ReadPrinterPage(udtPrinterPage& /*page*/) const override { return false; }
};

// The installed printer metrics (never null: NoPrinterMetrics when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership.
IPrinterMetrics& PrinterMetrics();
void InstallPrinterMetrics(IPrinterMetrics* metrics);
