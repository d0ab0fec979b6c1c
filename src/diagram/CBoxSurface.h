#pragma once
// The diagram layer's drawing surface behind the core's box surfaces: a
// platform off-screen surface, and the selected look of the box made from
// it, kept until the surface goes or the back colour changes.

#include "CDeviceContext.h"
#include "IBoxRenderer.h"

#include <cstdint>
#include <memory>

class CBoxSurface : public IBoxSurface {
public:
    CBoxSurface() : dc(std::make_unique<CDeviceContext>()) {}
    bool HasDeviceContext() const override { return dc && dc->HasDevice(); }

    // The surface of a core handle, or null when the handle is not one of ours.
    static CBoxSurface* Of(IBoxSurface* surface) { return dynamic_cast<CBoxSurface*>(surface); }
    static const CBoxSurface* Of(const IBoxSurface* surface) { return dynamic_cast<const CBoxSurface*>(surface); }

    // The selected look for the back colour, made the first time it is asked.
    const CDeviceContext* SelectedLook(int32_t backColor);

    std::unique_ptr<CDeviceContext> dc;

private:
    std::unique_ptr<CDeviceContext> m_selectedLook;
    int32_t m_selectedBackColor = 0;
};
