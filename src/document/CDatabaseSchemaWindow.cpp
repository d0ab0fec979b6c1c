// What the document reads of its window (the canvas, its scroll position and
// zoom), the repaint after a message box, and the refreshers that tell the
// main window which Cut, Copy, Paste and Format commands this document's
// selection allows. A document without a window (a snapshot, the paste
// buffer) answers no canvas, 0, 0 and 1.0 and repaints only the main window.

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

void CDatabaseSchema::ConfigureCutCopyPastFunctionality()
{
    try {
        if (m_blnCopy)
            return;
        // Paste is offered while the clipboard holds text with a document
        // root of this program.
        const bool cutAndCopy = lngSelectedObjectCount() > 0;
        const bool copyInsertStatement = lngSelectedTableCount() > 0;
        const bool copySQL = lngSelectedTableCount() + lngSelectedViewCount() > 0;
        MainWindowServices().ConfigureCutCopyPastFunctionality(cutAndCopy, IsClipboardTextPastable(),
                                                               copyInsertStatement, copySQL);
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseSchemaUtilities::ConfigureCutCopyPastFunctionality"));
    }
}

void CDatabaseSchema::ConfigureFormatFunctionality()
{
    try {
        if (m_blnCopy)
            return;
        // The selection count and the lock decide here; the page test of
        // Center In Page for several boxes, the foreign-key hit of Delete
        // and the Selected items of the foreign-key lines join with the other
        // diagram commands.
        bool alignAndSpacing = false;
        bool centerInPage = false;
        bool centerInSchema = false;
        bool frontAndBack = false;
        bool deleteObjects = false;
        bool straightenAll = false;
        bool resetAll = false;
        const bool locked = m_blnLockSchemaFormatting;
        if (!locked) {
            const int32_t selected = lngSelectedObjectCount();
            if (selected == 1) {
                centerInPage = true;
                centerInSchema = true;
                frontAndBack = true;
                deleteObjects = true;
            } else if (selected >= 2) {
                alignAndSpacing = true;
                centerInSchema = true;
                frontAndBack = true;
                deleteObjects = true;
            }
            straightenAll = lngForeignKeyCount() > 0;
            resetAll = straightenAll;
        }
        MainWindowServices().ConfigureAlignmentFunctionality(alignAndSpacing, centerInPage, centerInSchema,
                                                             frontAndBack, straightenAll, false, resetAll, false,
                                                             locked, deleteObjects);
    } catch (...) {
        ReportFailure(QStringLiteral("modDatabaseSchemaUtilities::ConfigureFormatFunctionality"));
    }
}
