// The arithmetic of printing and of the print preview.
#include "modPrintLayout.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace printlayout {

// Computes the measures, limits and texts of printing and preview from its arguments alone, with
// no state kept between calls. Most whole numbers pass through RoundEven, which relies on the
// default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4. Its argument must fit 32
// bits, as the cast does not check.
int32_t RoundEven(double value)
{
    return static_cast<int32_t>(std::nearbyint(value));
}

int32_t OddFontSize(double size)
{
    return RoundEven(size) | 1;
}

udtTwipsSize PageSizeInTwips(float pageHeightInches, float pageWidthInches, int32_t orientation)
{
    const double height = static_cast<double>(pageHeightInches) * 1440.0;
    const double width = static_cast<double>(pageWidthInches) * 1440.0;
    // The first member is the height. A page 11 inches high and 8.5 wide gives 15840 by 12240
    // twips in portrait, and 12240 by 15840 otherwise.
    if (orientation == 1)
        return {static_cast<float>(height), static_cast<float>(width)};
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool IsSchemaSizeLargerThanPrinterSize(const udtTwipsSize& page, double paperHeight, double paperWidth)
{
    return page.height > paperHeight || page.width > paperWidth;
}

int32_t CopiesThatFit(int32_t copies, int32_t rangeSize)
{
    constexpr int64_t limit = 32767;
    // Multiplied in 64 bits so that a large product cannot overflow before it is compared.
    if (rangeSize <= 0 || static_cast<int64_t>(copies) * rangeSize <= limit)
        return copies;
    // 400 copies of 100 pages would be 40000, so 327 copies remain. A range above 32767 pages
    // gives 0.
    return static_cast<int32_t>(limit / rangeSize);
}

QString FormatPercentOneDecimal(double ratio)
{
    const double tenths = std::round(ratio * 1000.0);
    return QString::number(tenths / 10.0, 'f', 1) + QLatin1Char('%');
}

udtPrintProgress PrintProgress(int32_t copy, int32_t copies, int32_t page, int32_t fromPage, int32_t toPage,
                               int32_t maximum)
{
    udtPrintProgress progress;
    if (copy > copies)
        copy = copies;
    progress.strCopies = QStringLiteral("Printing Copy %1 of %2").arg(copy).arg(copies);
    const int32_t rangeSize = toPage - fromPage + 1;
    if (page > rangeSize)
        page = rangeSize;
    progress.strPages = QStringLiteral("Page %1 of %2").arg(page).arg(rangeSize);
    // The page counts within the range, not within the document. For pages 5 to 8, page 1 of copy
    // 2 gives 1 x 4 + 1 = 5, which is 41.7% of a maximum of 12.
    int32_t value = (copy - 1) * rangeSize + page;
    if (value < 0)
        value = 0;
    if (value > maximum)
        value = maximum;
    progress.lngValue = value;
    progress.strCompleted = FormatPercentOneDecimal(maximum > 0 ? static_cast<double>(value) / maximum : 0.0);
    return progress;
}

udtPaperPlacement PlacePageOnPaper(float marginInches, double width, double height, double scaleWidth,
                                   double scaleHeight)
{
    udtPaperPlacement placement;
    const int32_t margin = RoundEven(static_cast<double>(marginInches) * 1440.0);
    // Takes the printable area as centred on the sheet, so half the difference is the border on
    // each side.
    const int32_t topOffset = RoundEven((height - scaleHeight) * 0.5);
    const int32_t leftOffset = RoundEven((width - scaleWidth) * 0.5);
    // The margin counts from the sheet's edge, the result from the printable area's. With a 1440
    // margin, a 15840 sheet and 15120 printable, the border is 360, the top 1080 and the transfer
    // height 12960. A margin inside the border gives 0.
    placement.lngTop = std::max(0, margin - topOffset);
    placement.lngLeft = std::max(0, margin - leftOffset);
    placement.lngTransferWidth = RoundEven(scaleWidth - 2.0 * placement.lngLeft);
    placement.lngTransferHeight = RoundEven(scaleHeight - 2.0 * placement.lngTop);
    return placement;
}

float ZoomFactor(int32_t level)
{
    if (level < 0)
        return 1.25f;
    // Levels 0 to 3 give 1, 0.75, 0.5 and 0.25; level 4 would reach 0 and stays at 0.25.
    const float factor = 1.0f - 0.25f * static_cast<float>(level);
    return factor > 0.0f ? factor : 0.25f;
}

udtZoomButtons ZoomButtons(int32_t level)
{
    // Level 0 is full size, so only Zoom Out is enabled there, and likewise at -1.
    return {level > 0, level > 0, level < 3};
}

int32_t PreviewMarkArm(float zoom)
{
    return RoundEven(10.0 * zoom);
}

int32_t ShadowWidth(float zoom)
{
    return std::max(1, RoundEven(3.0 * zoom));
}

udtScrollSteps ScrollSteps(int32_t maximum)
{
    udtScrollSteps steps;
    // A maximum of 0 still gives a large step of 1, but a small step of 0.
    steps.lngLarge = RoundEven(maximum * 0.25) | 1;
    steps.lngSmall = RoundEven(steps.lngLarge * 0.25);
    return steps;
}

bool ParsePageNumber(const QString& text, QChar decimalSeparator, int32_t& page)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QString word = trimmed.split(QLatin1Char(' ')).constFirst();
    qsizetype position = 0;
    bool negative = false;
    if (position < word.size() && (word[position] == QLatin1Char('+') || word[position] == QLatin1Char('-'))) {
        negative = word[position] == QLatin1Char('-');
        ++position;
    }
    QString digits;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps to 0 through 9.
    while (position < word.size() && word[position].isDigit() && word[position].unicode() < 128)
        digits.append(word[position++]);
    QString fraction;
    if (position < word.size() && (word[position] == QLatin1Char('.') || word[position] == decimalSeparator)) {
        ++position;
        while (position < word.size() && word[position].isDigit() && word[position].unicode() < 128)
            fraction.append(word[position++]);
    }
    // The whole word must be used up, so "12a" fails. One side of the separator may be empty: "5."
    // and ".5" pass, "." alone does not.
    if (position != word.size() || (digits.isEmpty() && fraction.isEmpty()))
        return false;
    bool ok = false;
    const double magnitude =
        (QString(digits.isEmpty() ? QStringLiteral("0") : digits) + QLatin1Char('.') + (fraction.isEmpty() ? QStringLiteral("0") : fraction))
            .toDouble(&ok);
    if (!ok)
        return false;
    const double rounded = std::nearbyint(negative ? -magnitude : magnitude);
    // Checked before the cast, which is undefined outside the range. The page is written only on
    // success, so a refused text leaves the caller's value alone.
    if (rounded < std::numeric_limits<int32_t>::min() || rounded > std::numeric_limits<int32_t>::max())
        return false;
    page = static_cast<int32_t>(rounded);
    return true;
}

} // namespace printlayout
