// What the document reads of its window (the canvas, its scroll position and
// zoom) and the repaint after a message box. A document without a window (a
// snapshot, the paste buffer) answers no canvas, 0, 0 and 1.0 and repaints
// only the main window.

#include "CDatabaseSchema.h"

#include "IDatabaseSchemaWindow.h"
#include "IMainWindowServices.h"
#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

#include <cmath>
#include <limits>

namespace {

// A scroll position in whole pixels: the nearest whole number, halves to
// the even one, held to the 32-bit range.
int32_t WholePixels(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double rounded = std::nearbyint(value);   // the default rounding: halves to even
    if (rounded >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (rounded <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(rounded);
}

} // namespace

// The window's canvas and its scroll position (pixels, to the nearest
// whole number, halves to the even one) and zoom; without a window no
// canvas, 0, 0 and 1.0.
QPaintDevice* CDatabaseSchema::ClientAreaPaintDevice() const
{
    try {
        return m_frmTarget ? m_frmTarget->ClientAreaPaintDevice() : nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClientAreaPaintDevice::Get"));
        return nullptr;
    }
}

int32_t CDatabaseSchema::lngClientAreaScaleLeft() const
{
    try {
        return m_frmTarget ? WholePixels(m_frmTarget->ClientAreaScaleLeft()) : 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::lngClientAreaScaleLeft::Get"));
        return 0;
    }
}

int32_t CDatabaseSchema::lngClientAreaScaleTop() const
{
    try {
        return m_frmTarget ? WholePixels(m_frmTarget->ClientAreaScaleTop()) : 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::lngClientAreaScaleTop::Get"));
        return 0;
    }
}

float CDatabaseSchema::sngClientAreaZoomPercentage() const
{
    try {
        return m_frmTarget ? m_frmTarget->sngZoomPercentage() : 1.0f;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::sngClientAreaZoomPercentage::Get"));
        return 1.0f;
    }
}

// After a message box (CDatabaseSchemaWindow.cpp): while the main window
// is enabled, its status bar and the document window (when enabled) are
// repainted at once and the mouse pointers of both windows and of the
// screen are applied again.
void CDatabaseSchema::RefreshTarget()
{
    try {
        IMainWindowServices& mainWindow = MainWindowServices();
        if (!mainWindow.Enabled())
            return;
        mainWindow.RefreshStatusBar();
        if (m_frmTarget) {
            if (m_frmTarget->Enabled())
                m_frmTarget->Refresh();
            m_frmTarget->SetMousePointer(m_frmTarget->MousePointer());
        }
        mainWindow.SetMousePointer(mainWindow.MousePointer());
        IUserInterface& screen = UserInterface();
        screen.SetMousePointer(screen.MousePointer());
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RefreshTarget"));
    }
}
