#pragma once
// The window, shell and drawing helpers of the desktop glue.
//
// Drawing: the device context is the caller's active QPainter, prepared with
// its pen (text colour), brush, font, background colour and mode. Every
// primitive puts back what it changes. Pens are one pixel wide without
// antialiasing unless a width is given; a line leaves its end point
// unpainted, the rectangle outline paints its right column and bottom row,
// fills leave them out. Point arrays are 1-based (element 0 unused).
//
// Windows are widgets (a null or destroyed widget is "not a window").

#include "CForeignKeyEndPoint.h"   // udtPoint
#include "udtRectangle.h"
#include "udtRegion.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CDeviceContext;
class QAbstractScrollArea;
class QMenu;
class QPaintDevice;
class QPainter;
class QPalette;
class QPoint;
class QStatusBar;
class QWidget;

// Pen styles of the drawing primitives.
enum enuPenStyle : int32_t {
    PS_SOLID = 0,
    PS_DASH = 1,
    PS_DOT = 2,
    PS_DASHDOT = 3,
    PS_DASHDOTDOT = 4,
    PS_NULL = 5,
    PS_INSIDEFRAME = 6,
};

// The one raster operation of the block transfers: copy the source.
constexpr int32_t SRCCOPY = 0x00CC0020;

// ---- Drawing primitives ------------------------------------------------

// Swaps top and bottom, then left and right, where they are reversed.
void NormalizeRectangle(udtRectangle& rectangle);
void API_DrawLine(QPainter* painter, int32_t penStyle, int32_t penWidth, int32_t color, int32_t x1, int32_t y1,
                  int32_t x2, int32_t y2);
// The outline through (left, top), (right, top), (right, bottom), (left,
// bottom), back to (left, top); the edges are not made normal first.
void API_DrawRectangle(QPainter* painter, int32_t penStyle, int32_t penWidth, int32_t color, int32_t left,
                       int32_t top, int32_t right, int32_t bottom);
// A raised three-dimensional edge on all four sides of the rectangle (right
// and bottom exclusive): an outer ring light at the top and left and in the
// palette's shadow at the bottom and right, and an inner ring in the light
// and dark colours the same way.
void DrawEdgeRaised(QPainter* painter, const udtRectangle& rectangle, const QPalette& palette);
// Points 1 to the last; fewer than two draw nothing.
void API_DrawPolyline(QPainter* painter, int32_t penStyle, int32_t penWidth, int32_t color,
                      const std::vector<udtPoint>& points);
// The outline in the pen, the inside in the painter's brush; with fill the
// triangle is filled again in the colour.
void DrawTriangle(QPainter* painter, const udtPoint& first, const udtPoint& second, const udtPoint& third,
                  int32_t penStyle, int32_t penWidth, int32_t color, bool fill);
// The outline over the box (x, y) to (x + diameter, y + diameter), right and
// bottom exclusive; the fill's box is one pixel wider and taller.
void DrawCircle(QPainter* painter, int32_t x, int32_t y, int32_t diameter, int32_t penStyle, int32_t color,
                int32_t penWidth, bool fill);
// Fills the rectangle (made normal in place), right column and bottom row
// excluded.
void FillRectangle(QPainter* painter, udtRectangle& rectangle, int32_t color);
// The region of the rectangle (made normal in place): the plain rectangle
// for a corner size of 0 or less, else the rounded rectangle whose corner
// ellipse is corner size by corner size. Empty after a failure.
udtRegion CreateRegion(udtRectangle& rectangle, int32_t cornerSize);
// Fills the region in the colour (right columns and bottom rows outside).
void FillRegion(QPainter* painter, const udtRegion& region, int32_t color);
// A font of the face whose pixel size is the character height of the point
// size on this screen. A face name over 32 characters is refused (logged).
std::optional<QFont> CreateFont(const QString& faceName, float pointSize, bool bold, bool italic, bool underline);
// Lays the text into the rectangle in the painter's font and pen colour.
// Lines break only at CR LF; "&" is drawn as itself; vertical centring
// applies only to a single line; with ellipsis each line's end is elided and
// the text clipped to the rectangle, without it nothing is clipped.
void DrawCustomText(QPainter* painter, const QString& text, const udtRectangle& rectangle, bool verticalCentre,
                    bool horizontalCentre, bool singleLine, bool ellipsis);
// The size the text needs, from (0, 0).
void CalculateCustomTextRectangle(QPainter* painter, const QString& text, udtRectangle& rectangle,
                                  bool verticalCentre, bool horizontalCentre, bool singleLine, bool ellipsis);
// Copies the source rectangle into the destination rectangle: with the shadow
// flag first a blend at alpha 64 two pixels right and down; a plain copy at
// equal sizes when plainCopyWhenSameSize, otherwise a smooth stretch (the
// smooth hint stays set). The source is a QImage or QPixmap. Only SRCCOPY.
bool StretchBitBlockTransfer(QPainter* destination, int32_t x, int32_t y, int32_t width, int32_t height,
                             const QPaintDevice* source, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                             int32_t sourceHeight, int32_t rasterOperation, bool plainCopyWhenSameSize, bool shadow);
// Blends the source rectangle over the destination at alpha ÷ 255; the alpha
// is held to 0..255 in place.
bool AlphaBlend(QPainter* destination, int32_t x, int32_t y, int32_t width, int32_t height,
                const QPaintDevice* source, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                int32_t sourceHeight, int32_t& alpha);

// ---- Colour wash and selected look ---------------------------------------

// Washes the rectangle with the colour at the alpha (held to 0..255 in place).
void AlphaBlendColor(QPainter* painter, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color,
                     int32_t& alpha);
// The selected look of a box: a copy of the source (its mask included)
// washed white, or black when the back colour as a signed number is above
// RGB(128, 128, 128), with a raised edge inside its border. A missing
// selection surface is made.
void RenderSelectedObject(const CDeviceContext& source, std::unique_ptr<CDeviceContext>& selection,
                          int32_t backColor);

// ---- Windows ---------------------------------------------------------------

// Shows the window (restoring it when minimised or when show is set), raises
// and activates it; with flash it is flashed as well.
void ActivateWindow(QWidget* window, bool show, bool flash);
void SetForegroundWindow(QWidget* window);
void FlashWindow(QWidget* window);

// Freezes the widget's redraw in nested pairs (the depth is the widget's
// property "UpdateCount"); a text edit also keeps its signals back while
// frozen. Every EndUpdate asks for a repaint; force thaws at once.
void BeginUpdate(QWidget* window);
void EndUpdate(QWidget* window, bool force = false);
// The depth of the freeze (0 when not frozen or no window).
int32_t UpdateDepth(const QWidget* window);

// Paints a still picture of the control onto the target (at the control's
// place when atPosition, else at 0, 0), then hides the control when asked.
void FreezeSchemaExplorerDisplay(QWidget* control, QPainter* target, bool hide, bool atPosition);

// The cursor clip, kept as a clamp for drag code: ClipMouseCursor makes the
// rectangle normal, turns it into global coordinates (written back) and
// keeps it; UnClipMouseCursor sets it to the desktop region.
void ClipMouseCursor(QWidget* window, udtRectangle& rectangle);
void UnClipMouseCursor();
// The union of the screens' geometries (right and bottom exclusive),
// starting from the empty rectangle at the origin.
udtRectangle GetDesktopRegion();
udtRectangle DesktopRegionOf(const std::vector<udtRectangle>& screens);
// The clip in the widget's coordinates (no clip: the desktop region).
udtRectangle GetMouseCursorClip(QWidget* window);
// A global position held inside the clip (right and bottom exclusive).
QPoint ClampToMouseCursorClip(const QPoint& globalPosition);

// Scroll bars of a scroll area.
struct udtScrollInfo {
    int32_t cbSize = 24;
    int32_t fMask = 0x17;
    int32_t nMin = 0;
    int32_t nMax = 0;
    int32_t nPage = 0;
    int32_t nPos = 0;
};
constexpr int32_t SIF_POS = 0x4;
constexpr int32_t SIF_ALL = 0x17;
bool WindowHasScrollbar(QAbstractScrollArea* window, bool vertical);
udtScrollInfo GetControlScrollbarInfo(QAbstractScrollArea* window, bool vertical);
// Sets the record's size to 24; moves the bar to the position when the mask
// holds the position bit (the area keeps its own range and page).
void SetControlScrollbarInfo(QAbstractScrollArea* window, bool vertical, udtScrollInfo& info);

// high × 65536 OR (low AND 0xFFFF).
int32_t MakeDWord(int16_t low, int16_t high);

// Appends a separator, or an action (identifier as data, caption with its
// "&", enabled, checked); an unchecked action takes the icon of the key from
// the icon set.
using ImageList = std::vector<std::pair<QString, QIcon>>;
void AppendTextMenu(QMenu* menu, int32_t identifier, bool separator, bool enabled, bool checked,
                    const QString& caption, const ImageList* imageList, const QString& key);
// 3 (grayed and disabled) when not enabled, else 0.
int32_t BuildEnabledDisabledMenuFlag(bool enabled);

// Puts the child into the status bar over the panel at the index (the status
// bar's panel widgets in order), one pixel in at top and bottom, following
// the panel when it moves. Returns the previous parent (null for no child).
QWidget* AttachWindowToStatusbar(QStatusBar* statusBar, QWidget* child, int32_t panelIndex);

// Sets the widget's minimum size from twips.
int32_t HandleGetMinMaxInfoEvent(QWidget* window, int32_t minimumHeightTwips, int32_t minimumWidthTwips);

bool IsControlPressed();
// Waits the milliseconds in a local event loop; other events run meanwhile.
void API_Wait(int32_t milliseconds);
// Tests: every wait lasts at most this long (negative: no ceiling).
void SetWaitCeiling(int32_t milliseconds);

// Moves the file to the trash (with confirm, after a Yes); true when the
// file is gone. A file that cannot go to the trash stays.
bool RecycleFile(const QString& path, bool confirm);
// Qt's folder dialog; empty when cancelled.
QString BrowseForFolder(QWidget* owner, const QString& title, const QString& startFolder, bool newStyle);
