#pragma once
// The diagram layer's drawing surface behind the core's box surfaces: a
// platform off-screen surface, and the selected look of the box made from
// it, kept until the surface goes or the back colour changes.
//
// A box's display buffer is made measured but not yet painted: the render
// step knows the box's size and hands over how to paint it, and the pixels
// are painted the first time they are needed, in bands of rows: a draw on
// the canvas paints the bands that show, a print or a drag image the whole
// box. Painted bands stay until the box frees its buffer, which it does at
// every change of what it shows.

#include "CDeviceContext.h"
#include "IBoxRenderer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CBoxSurface : public IBoxSurface {
public:
    // Paints the rows top to bottom (bottom outside) of the box into the
    // surface's device context, which it makes at the box's size when it has
    // none; nothing outside those rows may change.
    using Painter = std::function<void(CDeviceContext& dc, int32_t top, int32_t bottom)>;
    // The rows of one band.
    static constexpr int32_t BandHeight = 128;

    CBoxSurface() : dc(std::make_unique<CDeviceContext>()) {}
    // A surface of a box of the height, painted by paint band by band as its
    // rows are first asked for.
    CBoxSurface(int32_t height, Painter paint);
    // A surface still to be painted counts as having its device context; one
    // whose paint made none does not, and its box renders again.
    bool HasDeviceContext() const override { return m_paint || (dc && dc->HasDevice()); }

    // The surface of a core handle, or null when the handle is not one of ours.
    static CBoxSurface* Of(IBoxSurface* surface) { return dynamic_cast<CBoxSurface*>(surface); }
    static const CBoxSurface* Of(const IBoxSurface* surface) { return dynamic_cast<const CBoxSurface*>(surface); }

    // The painted image (painted now where still pending); null without a
    // device context.
    const CDeviceContext* Image() const;
    // The image with at least the rows top to bottom (bottom outside) painted.
    const CDeviceContext* Image(int32_t top, int32_t bottom) const;
    // True until the image has been painted.
    bool IsPaintPending() const { return bool(m_paint); }

    // The selected look for the back colour, made the first time it is asked.
    const CDeviceContext* SelectedLook(int32_t backColor);

    std::unique_ptr<CDeviceContext> dc;

private:
    mutable Painter m_paint;
    mutable std::vector<bool> m_paintedBands;
    mutable int32_t m_bandsLeft = 0;
    int32_t m_height = 0;
    std::unique_ptr<CDeviceContext> m_selectedLook;
    int32_t m_selectedBackColor = 0;
};
