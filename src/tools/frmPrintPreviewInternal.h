#pragma once
// What the parts of the print preview share: screen pixels of twips, the busy pointer of a render.

#include "modGraphicsValues.h"

#include <QGuiApplication>

#include <cstdint>

namespace frmPrintPreview_ {

// Screen pixels of twips, and of inches, at the display's resolution.
inline double TwipsToScreenX(double twips)
{
    return twips / TwipsPerPixelX();
}

inline double TwipsToScreenY(double twips)
{
    return twips / TwipsPerPixelY();
}

// The busy pointer while a page renders.
class PreviewBusyCursor {
public:
    PreviewBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PreviewBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    PreviewBusyCursor(const PreviewBusyCursor&) = delete;
    PreviewBusyCursor& operator=(const PreviewBusyCursor&) = delete;
};

constexpr int32_t ScrollBarTwips = 255;

} // namespace frmPrintPreview_
