#include "CBoxSurface.h"

#include "modWindows32API.h"

const CDeviceContext* CBoxSurface::SelectedLook(int32_t backColor)
{
    if (!dc)
        return nullptr;
    if (!m_selectedLook || m_selectedBackColor != backColor || !m_selectedLook->HasDevice()) {
        RenderSelectedObject(*dc, m_selectedLook, backColor);
        m_selectedBackColor = backColor;
    }
    return m_selectedLook.get();
}
