#pragma once
// The diagram layer's drawing surface behind the core's box surfaces: a
// platform off-screen surface, and the selected look of the box made from
// it, kept until the surface goes or the back colour changes.
//
// A box's display buffer is made measured but not yet painted: the render
// step knows the box's size and hands over how to paint it, and the pixels
// are painted the first time they are needed, in bands of rows: a draw on
// the canvas paints the bands that show, a print the bands on its page, a
// drag image the whole box. Below 100 % the canvas draws the box from an
// image painted at the size it shows, not from the full-size one.
//
// The painted pixels of all surfaces together are held to a limit: past it,
// the surfaces used least recently let theirs go and paint them again, the
// same, when next needed. The box keeps its buffer (and its size) through
// that; it frees it at every change of what it shows.

#include "CDeviceContext.h"
#include "IBoxRenderer.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

class CBoxSurface : public IBoxSurface {
public:
    // Paints the rows top to bottom (bottom outside) of the box's image into
    // the device context, which it makes width x height when it has none; the
    // box is drawn scaled to that size (unscaled at the box's own size).
    // Nothing outside those rows may change.
    using Painter =
        std::function<void(CDeviceContext& dc, int32_t top, int32_t bottom, int32_t width, int32_t height)>;
    // The rows of one band.
    static constexpr int32_t BandHeight = 128;
    // The painted pixels all surfaces may hold together (64 MB unless set).
    static int64_t HeldBytesLimit();
    static void SetHeldBytesLimit(int64_t bytes);

    CBoxSurface() : dc(std::make_unique<CDeviceContext>()) {}
    // A surface of a box of the height and width, painted by paint band by
    // band as its rows are first asked for.
    CBoxSurface(int32_t height, int32_t width, Painter paint);
    ~CBoxSurface() override;
    CBoxSurface(const CBoxSurface&) = delete;
    CBoxSurface& operator=(const CBoxSurface&) = delete;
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
    // The box painted at width x height, at least its rows top to bottom of
    // that size; the full-size image at the box's own size.
    const CDeviceContext* ImageAt(int32_t width, int32_t height, int32_t top, int32_t bottom) const;
    // The box's size its painter paints (0 for a surface without one).
    int32_t PaintedHeight() const { return m_paint ? m_full.height : 0; }
    int32_t PaintedWidth() const { return m_paint ? m_full.width : 0; }
    // True until the full-size image has been painted.
    bool IsPaintPending() const { return m_paint && m_full.bandsLeft > 0; }

    // The selected look for the back colour, made the first time it is asked.
    const CDeviceContext* SelectedLook(int32_t backColor);
    // The same of the image at width x height.
    const CDeviceContext* SelectedLookAt(int32_t backColor, int32_t width, int32_t height);

    // Lets the painted pixels go; they are painted again when next needed.
    void ReleasePixels() const;
    // The painted pixels all surfaces hold, in bytes.
    static int64_t HeldBytes();

    std::unique_ptr<CDeviceContext> dc;

private:
    // One size of the box's image: its bands and its selected look.
    struct Face {
        std::unique_ptr<CDeviceContext> image;   // the zoomed face's own (the full face's is dc)
        std::vector<bool> paintedBands;
        int32_t bandsLeft = 0;
        int32_t width = 0;
        int32_t height = 0;
        std::unique_ptr<CDeviceContext> selectedLook;
        int32_t selectedBackColor = 0;
    };
    CDeviceContext* ImageOf(Face& face) const;
    void ResetFace(Face& face, int32_t width, int32_t height) const;
    const CDeviceContext* PaintRows(Face& face, int32_t top, int32_t bottom) const;
    const CDeviceContext* SelectedLookOf(Face& face, int32_t backColor);
    Face* FaceAt(int32_t width, int32_t height) const;
    // Moves this surface to the front of the recently used and lets the
    // least recently used ones go while the pixels held pass the limit.
    void NoteUse() const;
    int64_t FaceBytes(const Face& face) const;

    mutable Painter m_paint;
    mutable Face m_full;
    mutable Face m_zoomed;
    mutable int64_t m_heldBytes = 0;
    mutable bool m_listed = false;
    mutable std::list<const CBoxSurface*>::iterator m_recent;
};
