// Stand-in bodies of the canvas's input entry points until the real
// handlers land (they replace this whole file): presses, moves and releases
// do nothing, a gesture is only reset.

#include "frmDatabaseSchema.h"

#include "CTimer.h"
#include "modWindows32API.h"


void frmDatabaseSchema::picClientArea_MouseDown(int32_t, int32_t, float, float) {}

void frmDatabaseSchema::picClientArea_MouseMove(int32_t, int32_t, float, float) {}

void frmDatabaseSchema::picClientArea_MouseUp(int32_t, int32_t, float, float) {}

void frmDatabaseSchema::picClientArea_DblClick(int32_t) {}

void frmDatabaseSchema::picClientArea_LostFocus()
{
    CancelMouseEvents();
}

void frmDatabaseSchema::picClientArea_ContextMenuKey() {}

void frmDatabaseSchema::CancelMouseEvents()
{
    lngMouseState = MouseStateIdle;
    intMouseDownShift = 0;
    blnObjectDragMoved = false;
    blnContextMenuShowing = false;
    if (clsMouseMoveTimer)
        clsMouseMoveTimer->StopTimer();
}

void frmDatabaseSchema::GetCurrentMousePosition(bool, int32_t& x, int32_t& y)
{
    x = 0;
    y = 0;
}

void frmDatabaseSchema::HandleMouseMove_DragSelectedObjects(int32_t&, int32_t&, bool) {}

void frmDatabaseSchema::HandleMouseMove_FrameSelect(int32_t, int32_t, bool) {}

void frmDatabaseSchema::HandleMouseMove_DragSelectedForeignKey(int32_t, int32_t, bool) {}

void frmDatabaseSchema::InitializeKeyPreview() {}
