#pragma once
// The steps of the page geometry: the height and width of a page setup in
// pixels of the window's display, its rectangle, the printer's margins they
// take, the print commands' printer dialog and the print hints of a header or
// footer. A friend of the document: the steps keep its count of printer
// failures.

#include "CDatabaseSchema.h"

#include <QString>

#include <cstdint>

class CDatabaseSchema;
struct udtPageSetup;

struct DocumentPageSetup {
    static int32_t GetPageSetupHeight(CDatabaseSchema& document, udtPageSetup& setup, bool applyOrientation);
    static int32_t GetPageSetupWidth(CDatabaseSchema& document, udtPageSetup& setup, bool applyOrientation);
    static int32_t PixelsFromInches(CDatabaseSchema& document, double inches, bool vertical,
                                    const QString& caller);
    static float CalculatePrinterMargin(CDatabaseSchema& document, bool top, const QString& procedure);
    static udtRectangle GetPageSetupRectangle(CDatabaseSchema& document, udtPageSetup& setup, bool applyBorderBuffer);
    static void setClsPrinterDialog(CDatabaseSchema& document, std::unique_ptr<IPrinterDialog> dialog);
    static QString ParsePrintHints(CDatabaseSchema& document, int32_t pageNumber, const QString& printText);
};
