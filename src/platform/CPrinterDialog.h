#pragma once
// The printer choice of one accepted print or print set-up dialog, kept by
// the document from one print command to the next and used to seed the next
// dialog: the printer, its paper and settings, and the page range. A plain
// value; the printer dialogs (IPrinterDialogs.h) fill it and the print
// controller applies it to the application's printer (CPrinter.h).

#include "IPrinterDialog.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <cstdint>

// The dialog flags of the print dialog.
constexpr int32_t PrintDialogPageNums = 0x2;       // the page range is selected
constexpr int32_t PrintDialogNoSelection = 0x4;    // no selection option
constexpr int32_t PrintDialogPrintSetup = 0x40;    // the set-up dialog instead of the print dialog
constexpr int32_t PrintDialogHidePrintToFile = 0x100000;

class CPrinterDialog : public IPrinterDialog {
public:
    QString strDeviceName;
    QPageSize pageSize = QPageSize(QPageSize::Letter);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int32_t intCopies = 1;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QPrinter::PaperSource paperSource = QPrinter::Auto;
    // Dots per inch, the print quality.
    int32_t lngResolution = 0;
    int32_t lngFlags = 0;
    // The range chosen, and the lowest and highest page the user may enter.
    int32_t lngFromPage = 0;
    int32_t lngToPage = 0;
    int32_t lngMinPage = 0;
    int32_t lngMaxPage = 0;

    bool blnSetupOnly() const { return (lngFlags & PrintDialogPrintSetup) != 0; }
};
