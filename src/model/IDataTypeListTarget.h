#pragma once
// A list that a naming convention fills with its data-type items (the data
// type combo boxes of the column and table editors). The editors layer adapts
// its combo boxes to it (CComboBoxListTarget); tests record the calls.

#include <QString>
#include <cstdint>

class IDataTypeListTarget {
public:
    virtual ~IDataTypeListTarget() = default;
    // Nested freeze of redraw and change notifications; every BeginUpdate is
    // matched by one EndUpdate, which also refreshes the list when the
    // outermost freeze ends.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // Removes every entry; nothing is selected afterwards.
    virtual void Clear() = 0;
    // Appends an entry with its text and item data. Adding never changes
    // which entry is selected.
    virtual void AddEntry(const QString& text, int32_t itemData) = 0;
    // Selects the entry at the zero-based position.
    virtual void Select(int32_t entryIndex) = 0;
};
