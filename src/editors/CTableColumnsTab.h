#pragma once
// The table dialog's columns (the group fraColumns on the Basic tab): the
// list with its in-place quick entry, the primary-key ticks, the column
// editor, add, insert, delete and the moves (all on CRowListPart; the add
// and insert buttons are the tab's own, for their Shift), the tip of the
// column name formats and the first columns of a new table.
//
// - The list shows the live table; every command changes the table and fills
//   the list again from it (a typed name never stays in the list by itself).
// - A tick runs the key rules first; a refused tick is undone by the refill.
// - The in-place editor opens only while the dialog can take it (not behind
//   another modal window, nor while busy); its text is applied after the
//   editor has returned.
// - A row the add or insert command has just made goes again when its first
//   edit is refused with a message (a name already taken, the format box, a
//   size or number refused): the table is as if it had never been added. A
//   blank text or Escape leaves the row.
// - When a new table's list first takes the focus and is empty, the first
//   columns of the schema's settings are added.

#include "ITableEditorFrame.h"
#include "modListCommands.h"

#include <QGroupBox>
#include <QString>

#include <cstdint>
#include <memory>

class CColumnNameDelegate;
class CRowListPart;
class CToolTip;

namespace Ui {
class CTableColumnsTab;
}

class CTableColumnsTab : public QGroupBox, private CTableEditorPart {
    Q_OBJECT
public:
    explicit CTableColumnsTab(QWidget* parent = nullptr);
    ~CTableColumnsTab() override;
    void Wire(ITableEditorFrame& frame);

    // Asks once whether the column editor exists.
    void LoadEditorAvailability();

    // The list filled again from the table, its selection and first visible
    // row kept, its columns sized.
    void LoadColumnProperties();
    int32_t SelectedColumnPosition() const;
    // A command of the list as its button runs it; a row that adding or
    // inserting has made opens its name edit (the quick entry).
    void RunListCommand(listcommands::ListCommand command);
    // Applies an in-place edit of the selected row (the list never keeps
    // the typed text: the refill shows the table).
    void ProcessColumnLabelEdit(const QString& text);
    void StartLabelEdit();
    // Whether a name is being edited in place (its editor is open).
    bool blnLabelEdit() const;
    void TogglePrimaryKeyColumn(int32_t position);
    void FocusList();
    // Whether the list (or its in-place editor) has the focus.
    bool ListHasFocus() const;
    bool ListEnabled() const;

private:
    void LoadColumnList(bool sizeColumns);
    void AutoAddFirstColumns();

    std::unique_ptr<Ui::CTableColumnsTab> m_ui;
    CColumnNameDelegate* m_nameEditor = nullptr;
    bool m_blnFirstColumnsAdded = false;
    bool m_blnSizeColumns = false;   // the refill sizes the columns
    bool m_canEditColumn = false;
    // The name of the row the add or insert command has just made while
    // its first edit is awaited; empty otherwise.
    QString m_strNewColumnName;
    int32_t m_lngNewColumnPosition = 0;
    bool m_blnDirtyBeforeNewColumn = false;
    std::unique_ptr<CToolTip> m_clsColumnToolTip;
    std::unique_ptr<CRowListPart> m_rows;
};
