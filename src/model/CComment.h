#pragma once
// A free-text note on the diagram: an optional title, a body text, a
// position, a display flag, and the box it is drawn as (a display buffer
// and a drag image, made by the installed renderer). The document owns its
// comments; their order in its collection is the z-order.
//
// The class is split by aspect: CComment.cpp (state, properties, names, the
// box, the dialog), CCommentGeometry.cpp (bounding rectangle, point and
// region tests) and CCommentElement.cpp (the "Comment" element).

#include "IBoxRenderer.h"
#include "udtRectangle.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <pugixml.hpp>

class CDatabaseSchema;
class QPainter;
class udtRegion;

struct udtCommentProperties {
    QString strCommentTitle;    // at most 100 characters
    QString strCommentText;     // at most 1024 characters, CR LF line breaks
    int32_t lngLeft = 0;
    int32_t lngTop = 0;
    int32_t lngWidth = 0;       // written by rendering
    int32_t lngHeight = 0;      // written by rendering
    bool blnDisplay = true;

    bool operator==(const udtCommentProperties&) const = default;
};

class CComment {
public:
    static constexpr int32_t MaximumTitleLength = 100;
    static constexpr int32_t MaximumTextLength = 1024;

    CComment();
    ~CComment();
    CComment(const CComment&) = delete;
    CComment& operator=(const CComment&) = delete;

    // ---- State and properties (CComment.cpp) ---------------------------------------
    // Back to an empty, displayed, unselected comment with no document, ID,
    // buffer or drag image; not changed.
    void Clear();
    // A copy of the source inside the document: its ID, its properties (size
    // included) and its changed flag; not its selection. The buffer goes.
    // keepBox: a comment left as it was keeps its rendered box (a restore
    // that would draw it alike).
    void CopyComment(const CComment& source, CDatabaseSchema* document, bool keepBox = false);
    // The body text.
    QString clsColumn() const { return m_properties.strCommentText; }
    // Cut to 1024 characters; a new text renames the comment only when it has
    // no title, and frees the buffer. Not marked changed.
    bool setClsColumn(const QString& value);
    QString strCommentTitle() const { return m_properties.strCommentTitle; }
    // Cut to 100 characters; a new title (letter case counts) renames the
    // comment and frees the buffer. Not marked changed.
    bool setStrCommentTitle(const QString& value);
    ::udtCommentProperties udtCommentProperties() const { return m_properties; }
    bool blnDirty() const { return m_blnDirty; }
    // Ignored while the comment reads its element.
    void setBlnDirty(bool value);
    bool blnBeingEdited() const { return m_blnBeingEdited; }
    void setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
    bool blnSelected() const { return m_blnSelected; }
    void setBlnSelected(bool value) { m_blnSelected = value; }
    void SetDatabaseSchema(CDatabaseSchema* document, int32_t commentID);
    CDatabaseSchema* dbsParent() const { return m_dbsParent; }
    int32_t lngCommentID() const { return m_lngCommentID; }
    int32_t lngTop() const { return m_properties.lngTop; }
    int32_t lngLeft() const { return m_properties.lngLeft; }
    // Held to 0 .. the canvas size less the comment's size (that limit wins
    // when the comment is the larger); marks the comment changed.
    void setLngTop(int32_t value);
    void setLngLeft(int32_t value);
    // The size; renders first when needed.
    int32_t lngHeight();
    int32_t lngWidth();
    bool blnDisplay() const { return m_properties.blnDisplay; }
    // A new flag frees the buffer; not marked changed.
    void setBlnDisplay(bool value);
    // The text as lists show it: tabs as 16 blanks, then only letters,
    // digits, "_" and white space (line breaks stay), trimmed.
    QString GetFormattedCommentText() const;
    // The title trimmed of blanks, or the formatted text without a title.
    QString GetCommentName() const;

    // ---- The box -------------------------------------------------------------------
    // Frees the display buffer and the drag image.
    void DeleteDisplayBuffer();
    // Frees the drag image.
    void TerminateDrag();
    // Renders when forced, without a buffer or with one that lost its device.
    void RenderIfNeeded(bool force);
    // Measures and renders the box through the installed renderer, for a
    // displayed comment of a document that is no snapshot and has a window;
    // otherwise nothing changes. Without a renderer the size stays.
    void RenderComment();
    // Paints the box onto the document window's canvas through the installed
    // renderer, rendering it first when needed (always with force). A hidden
    // comment, or one of a snapshot, frees its buffers and paints nothing.
    // False only after a failure.
    bool DrawComment(bool force);
    IBoxSurface* displayBuffer() const { return m_displayBuffer.get(); }
    IBoxSurface* dragImage() const { return m_dragImage.get(); }
    void setDragImage(std::unique_ptr<IBoxSurface> image) { m_dragImage = std::move(image); }
    // ---- Drawing from the buffer (CCommentDrawing.cpp) ----
    // The box's zoomed place on the canvas: the stored height and width,
    // canvas top and left (R(zoom x position) less the scroll origin) and the
    // zoomed height and width, each rounded apart (halves to even).
    void CalculateSizeAndLocationForDraw(int32_t& height, int32_t& width, int32_t& canvasTop, int32_t& canvasLeft,
                                         int32_t& zoomedHeight, int32_t& zoomedWidth) const;
    // Makes the drag image (the selected look, zoomed); a hidden box or one
    // of a snapshot frees its buffers instead.
    void InitializeDrag(float zoom);
    // Paints the drag image whole at the canvas pixel (left, top); nothing
    // without one.
    void DragComment(int32_t left, int32_t top);
    // Paints the display buffer (never the selected look) onto a page at its
    // own size, at the box's place less the page offsets. A hidden box
    // prints nothing.
    void PrintComment(QPainter* target, int32_t offsetLeft, int32_t offsetTop);
    // The size as rendering measured it (never below 0); the box keeps it
    // until it is rendered again.
    void SetCommentSize(int32_t height, int32_t width);

    // ---- Box geometry (CCommentGeometry.cpp) -------------------------------------
    // left, top, right = left + width - 1, bottom = top + height - 1: the last
    // column and row of the box. Renders first when needed; shown or not. The
    // empty rectangle (all 0) after a failure.
    udtRectangle GetBoundingRectangle();
    // A shown box holding the point inside its bounding rectangle, the right
    // and bottom edges outside: its last column and row do not hit.
    bool IsHit(int32_t x, int32_t y);
    // Some point of the bounding rectangle (right and bottom edges outside)
    // lies in the region. With displayedOnly a hidden box never does.
    bool IsCommentInRegion(const udtRegion& region, bool displayedOnly);

    // ---- Through the comment dialog ------------------------------------------------
    // True on OK: title, text and display flag set, marked changed, and (for
    // an add) rendered at once.
    bool AddComment();
    bool EditComment();

    // ---- Document element (CCommentElement.cpp) ------------------------------------
    // Reads one "Comment" element into this new comment (bound to its
    // document); False after a failure.
    bool LoadCommentFromXMLNode(pugi::xml_node element);
    void LoadDisplayProperties(const pugi::xml_node& element);
    // Appends the separator, the comment with the name and the "Comment"
    // element; clears blnDirty.
    bool SaveComment(pugi::xml_node parent, const QString& indentation);
    void SaveCommentTitle(pugi::xml_node element, const QString& indentation);
    void SaveDisplayProperties(pugi::xml_node element, const QString& indentation);
    void SaveCommentText(pugi::xml_node element, const QString& indentation);

private:
    void ReportName() const;
    bool RunCommentDialog(bool add);

    // Every setter raises the document's change counter.
    void RaiseChangeCounter() const;
    CDatabaseSchema* m_dbsParent = nullptr;   // not owned
    int32_t m_lngCommentID = 0;
    bool m_blnSelected = false;
    std::unique_ptr<IBoxSurface> m_displayBuffer;
    std::unique_ptr<IBoxSurface> m_dragImage;
    bool m_blnDirty = false;
    bool m_blnBeingEdited = false;
    ::udtCommentProperties m_properties;
    bool m_blnLoading = false;
};
