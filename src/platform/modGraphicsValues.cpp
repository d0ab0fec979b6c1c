// Drawing values shared by the desktop glue.

#include "modGraphicsValues.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <cmath>

namespace {

// Converts packed colours to and from QColor, and lengths in twips or points to whole pixels.
// Lengths go through TwipsToPixels, which divides by the scale its caller passes in and rounds
// with RoundHalfEven. Palette and screen are read afresh on each call, so a changed theme or
// resolution shows in the next result.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefaultTwipsPerPixel = 15.0;

// The palette's counterpart of a system colour index.
QColor SystemColor(int32_t index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 1:  return palette.color(QPalette::Window);            // desktop
    case 5:  return palette.color(QPalette::Base);              // window background
    case 6:  return palette.color(QPalette::Dark);              // window frame
    case 8:  return palette.color(QPalette::Text);              // window text
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);            // button face
    case 16: return palette.color(QPalette::Mid);               // button shadow
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);             // button highlight
    case 21: return palette.color(QPalette::Shadow);            // dark shadow
    case 22: return palette.color(QPalette::Midlight);          // light
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Window);
    }
}

double TwipsPerPixel(bool vertical)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return kDefaultTwipsPerPixel;
    // At 96 dots per inch this gives 1440 / 96 = 15, at 120 it gives 12. A reading of zero or less
    // takes the default instead of being divided by.
    const double dotsPerInch = vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX();
    return dotsPerInch > 0 ? kTwipsPerInch / dotsPerInch : kDefaultTwipsPerPixel;
}

} // namespace

QColor ColorFromRGB(int32_t color)
{
    const auto value = static_cast<uint32_t>(color);
    // Bit 31 is tested on the unsigned value: 0x8000000F gives index 15, the button colour.
    if ((value & 0x80000000u) != 0)
        return SystemColor(static_cast<int32_t>(value & 0xFFu));
    // Red comes from the lowest byte: 0x00FF8040 gives red 64, green 128, blue 255.
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

int32_t RGBFromColor(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

int32_t RoundHalfEven(double value)
{
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4; the result must fit 32
    // bits.
    return static_cast<int32_t>(std::nearbyint(value));
}

double TwipsPerPixelX()
{
    return TwipsPerPixel(false);
}

double TwipsPerPixelY()
{
    return TwipsPerPixel(true);
}

int32_t TwipsToPixels(double twips, double twipsPerPixel)
{
    // A scale of zero or less gives 0 pixels rather than a division by zero.
    return twipsPerPixel > 0 ? RoundHalfEven(twips / twipsPerPixel) : 0;
}

int32_t FontPixelHeight(double pointSize, double twipsPerPixel)
{
    // A point is 20 twips: 10 points at 15 twips per pixel are 200 / 15 = 13.3, so 13.
    return std::abs(TwipsToPixels(pointSize * 20.0, twipsPerPixel));
}
