#pragma once
// The table editor's list of a table's indexes, as the document fills it:
// a report list of one row per index with two visible columns (name and
// type) and the index's ID in a hidden third, single whole-row selection.
// Rows are numbered 1 to the count in the order added. The editors layer
// adapts a QTreeWidget to it (CTreeWidgetIndexListTarget); tests record the
// calls.

#include <QString>
#include <cstdint>

class ITableIndexListTarget {
public:
    virtual ~ITableIndexListTarget() = default;
    // Nested freeze of redraw and change notifications; the outermost
    // EndUpdate refreshes the list.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // Report view, no check boxes, single whole-row selection.
    virtual void SetReportStyle() = 0;
    // The visible column headers: their count, new texts that keep the
    // widths, or a new pair of headers with widths in twips.
    virtual int32_t HeaderCount() const = 0;
    virtual void SetHeaderTexts(const QString& first, const QString& second) = 0;
    virtual void ReplaceHeaders(const QString& first, int32_t firstWidth, const QString& second,
                                int32_t secondWidth) = 0;
    // The list's width in twips.
    virtual int32_t Width() const = 0;
    // Removes every row; nothing is selected afterwards.
    virtual void Clear() = 0;
    // Appends a row: the name, the type name, the hidden ID text and the
    // tooltip of the row and of its type cell.
    virtual void AddRow(const QString& name, const QString& typeName, const QString& id,
                        const QString& toolTip) = 0;
    virtual int32_t RowCount() const = 0;
    // The 1-based first visible row and selected row; 0 when none.
    virtual int32_t TopRow() const = 0;
    virtual int32_t SelectedRow() const = 0;
    // Deselects every row, scrolls topRow to the top, selects row and makes
    // it visible (both in 1 to the count).
    virtual void SelectRow(int32_t row, int32_t topRow) = 0;
};
