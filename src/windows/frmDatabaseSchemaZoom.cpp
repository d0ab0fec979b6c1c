// Zoom levels and the mouse wheel.

#include "frmDatabaseSchema.h"

#include "IMainWindowServices.h"
#include "IUserInterface.h"
#include "modGraphicsValues.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QScrollBar>

// Keeps a window's zoom as a whole level from -19 to 0, each level being five percent, and derives
// the scale from it: level 0 gives 1.0, level -10 gives 0.5 and level -19 gives 0.05. The menu
// commands and the wheel end in setIntZoomLevel, which stores the level and refreshes the zoom
// commands. ZoomClientArea must follow it, since storing a level does not lay the window out
// again.
float frmDatabaseSchema::ZoomFactorOfLevel(int32_t level)
{
    const float step = 0.05F;
    return static_cast<float>(1.0 - static_cast<double>(-level) * static_cast<double>(step));
}

// Rounding is needed because 0.05F is not exact in binary: level -7 gives a factor near 0.65,
// which comes out as 65.
int32_t frmDatabaseSchema::ZoomPercentOfLevel(int32_t level)
{
    return RoundHalfEven(static_cast<double>(ZoomFactorOfLevel(level)) * static_cast<double>(100.0F));
}

float frmDatabaseSchema::sngZoomPercentage() const
{
    return ZoomFactorOfLevel(m_intZoomLevel);
}

void frmDatabaseSchema::setIntZoomLevel(int16_t level)
{
    try {
        RangeCheck(level, -19, 0, true, true, true);
        m_intZoomLevel = level;
        ConfigureZoomFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::intZoomLevel::Let"));
    }
}

void frmDatabaseSchema::ZoomOut()
{
    try {
        // At the lowest level the command only beeps; going on would ask for -20, outside the
        // permitted range.
        if (m_intZoomLevel <= -19) {
            UserInterface().Beep();
            return;
        }
        setIntZoomLevel(static_cast<int16_t>(m_intZoomLevel - 1));
        ZoomClientArea();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ZoomOut"));
    }
}

void frmDatabaseSchema::ZoomIn()
{
    try {
        if (m_intZoomLevel >= 0) {
            UserInterface().Beep();
            return;
        }
        setIntZoomLevel(static_cast<int16_t>(m_intZoomLevel + 1));
        ZoomClientArea();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ZoomIn"));
    }
}

void frmDatabaseSchema::Zoom(int32_t& level)
{
    try {
        RangeCheck(level, -19, 0, true, true, false);
        // An unchanged level returns early and spares the busy cursor and the new layout.
        if (level == m_intZoomLevel)
            return;
        setIntZoomLevel(static_cast<int16_t>(level));
        ZoomClientArea();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::Zoom"));
    }
}

void frmDatabaseSchema::ZoomClientArea()
{
    try {
        SetBusyCursor(this, true);
        CancelMouseEvents();
        HandleFormResize();
        SetBusyCursor(this, false);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ZoomClientArea"));
        SetBusyCursor(this, false);
    }
}

void frmDatabaseSchema::ConfigureZoomFunctionality()
{
    try {
        // At level 0 the last two flags are false, and at -19 the first one is; at the levels
        // between, all three are true.
        const bool atNormal = m_intZoomLevel >= 0;
        const bool atSmallest = m_intZoomLevel <= -19;
        MainWindowServices().ConfigureZoomFunctionality(!atSmallest, !atNormal, !atNormal,
                                                        ZoomPercentOfLevel(m_intZoomLevel));
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ConfigureZoomFunctionality"));
    }
}

void frmDatabaseSchema::HandleMouseWheelEvent(int32_t keyState, int32_t delta)
{
    try {
        if (lngMouseState != MouseStateIdle || delta == 0)
            return;
        // One wheel notch is 120 units, so 240 gives 2 steps. Halves go to the even number: 60
        // gives 0 steps and 180 gives 2.
        const int32_t steps = RoundHalfEven(static_cast<double>(delta) / 120.0);
        if (keyState == 4) {
            if (m_horizontalBarShown) {
                QScrollBar* bar = hsbClientArea();
                // Turning the wheel forward gives positive steps and must lower the scroll value,
                // hence the subtraction.
                SetHorizontalScrollValue(bar->value() - steps * bar->singleStep());
            }
        } else if (keyState == 8) {
            // Zoom takes an int32_t by reference, so the 16-bit member cannot be passed directly
            // and a local variable carries the wanted level.
            int32_t level = m_intZoomLevel + steps;
            Zoom(level);
        } else if (m_verticalBarShown) {
            QScrollBar* bar = vsbClientArea();
            SetVerticalScrollValue(bar->value() - steps * bar->singleStep());
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::HandleMouseWheelEvent"));
    }
}
