#pragma once
// Shared fixture of the connector-drag tests: the key fixture's Orders to
// Customers key, with helpers that place end points by their connection
// points and read and write committed and dragged segment chains.

#include "KeyTestFixture.h"
#include "modForeignKeyDrawingUtilities.h"

#include <sstream>
#include <string>
#include <vector>

using Chain = std::vector<udtForeignKeyLine>;

inline udtForeignKeyLine H(int32_t left, int32_t top, int32_t length)
{
    return MakeForeignKeyLine(left, top, length, enuLineHorizontal);
}

inline udtForeignKeyLine V(int32_t left, int32_t top, int32_t length)
{
    return MakeForeignKeyLine(left, top, length, enuLineVertical);
}

inline std::string Describe(const Chain& chain)
{
    std::ostringstream text;
    for (const udtForeignKeyLine& line : chain)
        text << "(" << line.lngLeft << "," << line.lngTop << ")" << (line.enuLineType == enuLineVertical ? "V" : "H")
             << line.lngLength << " ";
    return text.str();
}

class ForeignKeyDragTest : public KeyTest {
protected:
    void SetUp() override
    {
        KeyTest::SetUp();
        key = SilentKey(orders, customers);
        ASSERT_TRUE(key);
        drawing = key->clsForeignKeyDrawing();
        ASSERT_TRUE(drawing);
        ui().messageBoxes.clear();
    }

    // Moves the end point to the side so that its connection point lies at
    // (x, y); the anchor follows from the box's geometry.
    static void PlaceAt(CForeignKeyEndPoint* endPoint, int32_t side, int32_t x, int32_t y)
    {
        endPoint->Move(0, 0, side);
        const udtPoint origin = endPoint->GetConectionPoint();
        endPoint->Move(y - origin.y, x - origin.x, side);
    }

    static Chain DragList(const CForeignKeyDrawing* d)
    {
        Chain chain;
        for (int32_t i = 1; i <= d->lngDraggingLineCount(); ++i)
            chain.push_back(d->udtDraggingLine(i));
        return chain;
    }
    static Chain Committed(const CForeignKeyDrawing* d)
    {
        Chain chain;
        for (int32_t i = 1; i <= d->lngForeignKeyLineCount(); ++i)
            chain.push_back(d->udtForeignKeyLine(i));
        return chain;
    }
    static void SetDragList(CForeignKeyDrawing* d, const Chain& chain)
    {
        while (d->lngDraggingLineCount() > 0)
            d->RemoveDraggingLine(1);
        for (const udtForeignKeyLine& line : chain) {
            int32_t index = d->lngDraggingLineCount() + 1;
            d->InsertDraggingLineBefore(line, index);
        }
    }
    // Commits the end points where they stand and the chain as given.
    void SetCommitted(const Chain& chain)
    {
        ASSERT_TRUE(drawing->InitializeDrag());
        SetDragList(drawing, chain);
        ASSERT_TRUE(drawing->CommitDrag());
        key->setBlnDirty(false);
    }
    // Stores the chain as the committed one exactly as given, zero lengths
    // included (as a Display element may hold it), and opens a drag on it.
    void SetDragListRaw(const Chain& chain)
    {
        pugi::xml_document document;
        pugi::xml_node segments = document.append_child("LineSegments");
        for (const udtForeignKeyLine& line : chain) {
            pugi::xml_node element = segments.append_child("LineSegment");
            element.append_attribute("lngTop") = line.lngTop;
            element.append_attribute("lngLeft") = line.lngLeft;
            element.append_attribute("lngLength") = line.lngLength;
            element.append_attribute("enuLineType") = line.enuLineType;
        }
        SetCommitted({});
        if (!chain.empty())
            ASSERT_TRUE(drawing->LoadLineSegmentProperties(segments));
        ASSERT_TRUE(drawing->InitializeDrag());
    }
    // The child's and the parent's connection points, each end on its side,
    // and the committed chain.
    void Connector(int32_t childSide, udtPoint child, int32_t parentSide, udtPoint parent, const Chain& chain)
    {
        PlaceAt(drawing->clsChildEndPoint(), childSide, child.x, child.y);
        PlaceAt(drawing->clsParentEndPoint(), parentSide, parent.x, parent.y);
        SetCommitted(chain);
    }

    CForeignKey* key = nullptr;
    CForeignKeyDrawing* drawing = nullptr;
};
