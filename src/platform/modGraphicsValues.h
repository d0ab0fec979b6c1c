#pragma once
// The one set of drawing values of the desktop glue: 0x00BBGGRR colours,
// rounding half to even, twips per pixel from the screen's logical dots per
// inch, and the sizes the drawing and window helpers build from them.

#include <QColor>

#include <cstdint>

// A colour 0x00BBGGRR (red in the lowest byte); with bit 31 set the low
// byte names a system colour, taken from the application palette.
QColor ColorFromRGB(int32_t color);
// The 0x00BBGGRR value of a colour (alpha dropped).
int32_t RGBFromColor(const QColor& color);
// The packed value of red, green and blue (each 0..255).
constexpr int32_t RGB(int32_t red, int32_t green, int32_t blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// The nearest whole number, a half going to the even neighbour.
int32_t RoundHalfEven(double value);

// Twips (1/1440 inch) per pixel of the primary screen, from its logical dots
// per inch; 15 without a screen.
double TwipsPerPixelX();
double TwipsPerPixelY();
// Pixels of a length in twips at a number of twips per pixel (half to even).
int32_t TwipsToPixels(double twips, double twipsPerPixel);
// A font's pixel height for a point size: point size × 20 ÷ twips per pixel,
// half to even (the magnitude of the character height).
int32_t FontPixelHeight(double pointSize, double twipsPerPixel);
