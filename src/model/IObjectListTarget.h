#pragma once
// A list that the document fills with schema objects for a dialog to pick
// from (the drop-down boxes of parent tables, rules and go-to targets, and
// the constraint lists of the table editor). Each entry is an object's name
// with the object's ID as its item data. The editors layer adapts its combo
// boxes and list boxes to it (CComboBoxObjectListTarget,
// CListWidgetObjectListTarget); tests record the calls.

#include <QString>
#include <cstdint>

class IObjectListTarget {
public:
    virtual ~IObjectListTarget() = default;
    // Nested freeze of redraw and change notifications; every BeginUpdate is
    // matched by one EndUpdate, which also refreshes the list when the
    // outermost freeze ends.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // Removes every entry; nothing is selected afterwards.
    virtual void Clear() = 0;
    // Adds an entry with its text and item data where the list places it: at
    // the end, or, in a sorted list, after the entries whose text sorts
    // before or equal to it (letter case ignored). Returns the entry's
    // zero-based position. Adding never changes which entry is selected (a
    // selected entry may move down one place).
    virtual int32_t AddEntry(const QString& text, int32_t itemData) = 0;
    // Selects the entry at the zero-based position (-1: none).
    virtual void Select(int32_t entryIndex) = 0;
    // The selected entry's position, -1 when none.
    virtual int32_t SelectedEntry() const = 0;
    virtual int32_t EntryCount() const = 0;
    // The item data of the entry at a position; 0 outside the list.
    virtual int32_t EntryData(int32_t entryIndex) const = 0;
};

// A list box: besides the entries, its scroll position and the width its
// entries may be scrolled across.
class IObjectListBoxTarget : public IObjectListTarget {
public:
    // The first entry in view (0 for an empty list).
    virtual int32_t TopEntry() const = 0;
    // Selects the entry and puts topEntry at the top of the view, both held
    // within the list; an empty list is left alone.
    virtual void SelectAndScroll(int32_t entryIndex, int32_t topEntry) = 0;
    // The width of the text on one line in the list's font, and the width
    // of the list's vertical scroll bar, in pixels.
    virtual int32_t TextWidth(const QString& text) const = 0;
    virtual int32_t ScrollBarWidth() const = 0;
    // The width the entries may be scrolled across (0: no sideways scrolling).
    virtual void SetHorizontalExtent(int32_t width) = 0;
};
