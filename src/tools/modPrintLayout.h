#pragma once
// The arithmetic of printing and of the print preview, apart from any
// window: rounding, the odd font size of printed texts, the copies limit,
// the progress texts, page origins on paper, zoom levels, margin marks,
// shadows, scroll ranges and the page box's numbers.

#include <QString>

#include <cstdint>

namespace printlayout {

// Whole number nearest to the value, halves to the even one.
int32_t RoundEven(double value);

// The printed texts' font size: the size rounded (halves to even) with its
// lowest bit set, so always odd: 8 and 8.25 give 9, 10 gives 11, 9 stays 9.
int32_t OddFontSize(double size);

// The page of the page setup in twips, by orientation (1 portrait; any
// other value swaps height and width).
struct udtTwipsSize {
    double height = 0;
    double width = 0;
};
udtTwipsSize PageSizeInTwips(float pageHeightInches, float pageWidthInches, int32_t orientation);
// The paper check: the page is larger than the paper in height or width
// (equal sizes pass).
bool IsSchemaSizeLargerThanPrinterSize(const udtTwipsSize& page, double paperHeight, double paperWidth);

// At most 32767 pages go to the printer in one job: copies of a range of
// rangeSize pages that fit, when copies x rangeSize is above it (else the
// copies unchanged).
int32_t CopiesThatFit(int32_t copies, int32_t rangeSize);

// The progress of the print job: copy c of copies, page p of the range.
struct udtPrintProgress {
    QString strCopies;
    QString strPages;
    int32_t lngValue = 0;
    QString strCompleted;
};
udtPrintProgress PrintProgress(int32_t copy, int32_t copies, int32_t page, int32_t fromPage, int32_t toPage,
                               int32_t maximum);
// The ratio as "##0.0%" (halves away from zero).
QString FormatPercentOneDecimal(double ratio);

// Where the page goes on paper, in twips from the printable area's corner.
struct udtPaperPlacement {
    int32_t lngLeft = 0;
    int32_t lngTop = 0;
    int32_t lngTransferWidth = 0;
    int32_t lngTransferHeight = 0;
};
// The margin in inches, the sheet and its printable area in twips.
udtPaperPlacement PlacePageOnPaper(float marginInches, double width, double height, double scaleWidth,
                                   double scaleHeight);

// The zoom factor of a preview level: 1 - 0.25 x level; 0.25 where that is
// not above 0, 1.25 for the level -1 before the first activation.
float ZoomFactor(int32_t level);
// The zoom buttons enabled at a level: Zoom In, Zoom (normal), Zoom Out.
struct udtZoomButtons {
    bool blnZoomIn = false;
    bool blnNormal = false;
    bool blnZoomOut = false;
};
udtZoomButtons ZoomButtons(int32_t level);
// The length of a margin mark's arm in the preview, and the shadow's width.
int32_t PreviewMarkArm(float zoom);
int32_t ShadowWidth(float zoom);

// The steps of a scroll bar with that maximum: large = maximum / 4 rounded,
// lowest bit set; small = large / 4 rounded (1000 gives 251 and 63).
struct udtScrollSteps {
    int32_t lngLarge = 0;
    int32_t lngSmall = 0;
};
udtScrollSteps ScrollSteps(int32_t maximum);

// The page box: the first blank-separated word of the trimmed text as a
// page number. An optional sign, digits and an optional fraction after "."
// or the decimal separator given; the fraction rounds halves to even.
// False for no number, a number beyond 32 bits included.
bool ParsePageNumber(const QString& text, QChar decimalSeparator, int32_t& page);

// The header's fitting: a font size one point lower, in "Arial", each step
// while the text is not narrower than the room, never below 1 point, at
// most one step more than the size at the start. measure(size, arial)
// gives the text's width in that font. Returns the size; arial tells
// whether the fallback font was taken.
template <typename MeasureWidth>
double FitFontSize(double startSize, double room, MeasureWidth measure, bool& arial)
{
    double size = startSize;
    int32_t steps = 0;
    arial = false;
    while (room <= measure(size, arial)) {
        if (size - 1.0 < 1.0)
            break;
        size -= 1.0;
        arial = true;
        ++steps;
        if (steps > startSize)
            break;
    }
    return size;
}

} // namespace printlayout
