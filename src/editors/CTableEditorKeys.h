#pragma once
// The table dialog's keyboard: every key goes through the map of
// modTableEditorKeys (MapTableEditorKey) before the focused control sees it,
// and the command it names runs on the tab it belongs to. The Shift state of
// the last key is kept for the Add and Insert buttons (with Shift: at the
// top, or before the selected row).

#include "modTableEditorKeys.h"

#include <QString>
#include <Qt>

#include <cstdint>
#include <memory>

class CKeyPreview;
class CTableColumnsTab;
class CTableConstraintsTab;
class CTableIndexesTab;
class ITableEditorFrame;

namespace Ui {
class frmAddEditTable;
}

class CTableEditorKeys {
public:
    CTableEditorKeys(ITableEditorFrame& frame, CTableColumnsTab& columns, CTableConstraintsTab& constraints,
                     CTableIndexesTab& indexes);
    ~CTableEditorKeys();
    CTableEditorKeys(const CTableEditorKeys&) = delete;
    CTableEditorKeys& operator=(const CTableEditorKeys&) = delete;

    // Runs a key as the dialog's key preview does; True when swallowed.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    int16_t intLastShift() const { return m_intLastShift; }

private:
    void WireKeys();
    void RunKeyCommand(const tableeditor::KeyAction& action);
    tableeditor::KeyContext CurrentKeyContext() const;

    ITableEditorFrame& m_frame;
    Ui::frmAddEditTable& m_ui;
    CTableColumnsTab& m_columns;
    CTableConstraintsTab& m_constraints;
    CTableIndexesTab& m_indexes;
    int16_t m_intLastShift = 0;
    // The key preview on the dialog, which ends with this object.
    std::unique_ptr<CKeyPreview> m_keys;
};
