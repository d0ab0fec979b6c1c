// Arranging the whole diagram: every table, then every view, then every
// comment is laid out in rows from the top-left corner of the canvas, the
// boxes of a row side by side, a fixed spacing between boxes and rows; the
// foreign-key end points are then put back onto their tables. This is the
// plain grid layout; a layout that follows the foreign keys may replace it.

#include "CDatabaseSchema.h"

#include "CComment.h"
#include "CTable.h"
#include "CView.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <cmath>
#include <functional>

namespace {

// The spacing between boxes when nobody is asked for one.
constexpr int32_t DefaultArrangeSpacing = 75;
// The first box's corner: the canvas border.
constexpr int32_t ArrangeOrigin = 14;

struct ArrangedBox {
    int32_t width = 0;
    int32_t height = 0;
    std::function<void(int32_t, int32_t)> place;
};

template <typename T>
void GatherBoxes(const CSchemaObjectList<T>& objects, std::vector<ArrangedBox>& boxes)
{
    for (T* object : objects) {
        const udtRectangle bounds = object->GetBoundingRectangle();
        boxes.push_back({std::max(bounds.right - bounds.left + 1, 1), std::max(bounds.bottom - bounds.top + 1, 1),
                         [object](int32_t left, int32_t top) {
                             object->setLngLeft(left);
                             object->setLngTop(top);
                         }});
    }
}

} // namespace

bool CDatabaseSchema::ArrangeDatabaseSchema(bool snapshot, bool showStatus, bool prompt, bool showProgress)
{
    std::unique_ptr<CDatabaseSchema> before;
    try {
        if (snapshot) {
            before = TakeSnapshot();
            if (!before)
                return false;
        }
        if (showStatus)
            SetStatus(QStringLiteral("Arranging Database Schema"));
        // No spacing dialog exists: a prompt takes the default as well.
        (void)prompt;
        const int32_t spacing = DefaultArrangeSpacing;

        std::vector<ArrangedBox> boxes;
        GatherBoxes(m_clsTables, boxes);
        GatherBoxes(m_clsViews, boxes);
        GatherBoxes(m_clsComments, boxes);
        // A square-ish grid: as many boxes in a row as there are rows.
        const auto perRow = std::max<size_t>(1, size_t(std::ceil(std::sqrt(double(boxes.size())))));
        int32_t left = ArrangeOrigin;
        int32_t top = ArrangeOrigin;
        int32_t rowHeight = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (i > 0 && i % perRow == 0) {
                left = ArrangeOrigin;
                top += rowHeight + spacing;
                rowHeight = 0;
            }
            boxes[i].place(left, top);
            left += boxes[i].width + spacing;
            rowHeight = std::max(rowHeight, boxes[i].height);
            if (showProgress)
                SetProgress(int32_t(100 * (i + 1) / boxes.size()));
        }
        RepairAllTableEndPointLocations(false, QString());
        if (!boxes.empty())
            setBlnDirty(true);
        if (showStatus)
            SetStatus(QStringLiteral("Arrange Database Schema Complete"));
        if (before)
            before->Clear(false);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ArrangeDatabaseSchema"));
        try {
            if (before)
                RestoreDatabaseSchema(before.get(), true, true, true, false);
        } catch (...) {
        }
        return false;
    }
}
