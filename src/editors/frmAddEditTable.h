#pragma once
// The Add Table / Edit Table dialog. It edits the live table of the live
// document: every command changes the table or the document at once, and
// the opener's snapshot undoes it all when the dialog ends with Cancel after
// a change. Its answers are the result (1 OK, 2 Cancel) and blnDirty.
//
// The dialog holds no pointer to the table or its objects: tblTable looks
// the table up by ID at every use, and list items carry IDs, because the
// document operations it calls may restore whole-document snapshots.
//
// Layout: frmAddEditTable.ui. Four tabs: "&Basic" (name, columns with quick
// entry and key ticks), "Ad&vanced" (description, display, filegroups,
// owner, primary-key type and fill factor), "Con&straints" (foreign keys and
// check constraints in the document's creation order, unique constraints
// by name) and "&Indexes".
//
// The frame (frmAddEditTable.cpp) holds loading, the protocol, activation,
// the name with its boxes on the shared CObjectNameBoxes, OK and Cancel, the
// tab switch and the keyboard: every key goes through the map of
// modTableEditorKeys (MapTableEditorKey) before the focused control sees it,
// and the command it names runs on its part. Each part is a widget with its
// own form, promoted into frmAddEditTable.ui, that reaches the frame only
// through ITableEditorFrame: CTableColumnsTab (the Basic tab's columns),
// CTableAdvancedTab, CTableConstraintsTab, CTableIndexesTab. Every change of
// the table's record goes through EditTableRecord.

#include "CLiveEditorForm.h"
#include "CTableAdvancedTab.h"
#include "CTableColumnsTab.h"
#include "CTableConstraintsTab.h"
#include "CTableIndexesTab.h"
#include "ITableDialogs.h"
#include "ITableEditorFrame.h"
#include "modTableEditorKeys.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CKeyPreview;
class CObjectNameBoxes;

namespace Ui {
class frmAddEditTable;
}

class frmAddEditTable : public CLiveEditorForm, public IAddEditTableDialog, private ITableEditorFrame {
    Q_OBJECT
public:
    explicit frmAddEditTable(QWidget* parent = nullptr);
    ~frmAddEditTable() override;

    // ---- the protocol ----
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t tableID) override;
    void ShowModal() override;
    bool ValidData() override;

    // Writes the root box as leaving it does.
    void UpdateTableRootName();
    // Runs a key as the dialog's key preview does; True when swallowed.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    int16_t intLastShift() const override { return m_intLastShift; }

protected:
    void Form_Activate() override;

private:
    // ---- ITableEditorFrame ----
    CDialogForm& Dialog() override { return *this; }
    CFocusTracker& Focus() override { return *m_focus; }
    CDatabaseSchema* Document() const override { return m_dbsSourceDatabaseSchema; }
    int32_t TableID() const override { return m_lngObjectID; }
    bool blnAdd() const override { return m_blnAdd; }
    CTable* tblTable() override;
    bool EditTableRecord(const std::function<void(udtTableProperties&)>& edit) override;
    QString TypedRootName() const override;
    void LoadTableName() override;
    void LoadTableProperties() override { m_advanced->LoadTableProperties(); }
    void LoadColumnProperties() override { m_columns->LoadColumnProperties(); }
    void LoadConstraintList(bool keep) override { m_constraints->LoadConstraintList(keep); }
    void LoadIndexList() override { m_indexes->LoadIndexList(); }

    void LoadFormControls();
    void ToggleMaximized();
    // The frame and the name boxes; the parts wire their own controls.
    void WireNameBoxes();
    void WireKeys();
    tableeditor::KeyContext CurrentKeyContext() const;
    void RunKeyCommand(const tableeditor::KeyAction& action, int tab);
    QString GetNewTableName();
    void UpdateTableName(bool reloadLists);
    bool Warnings();

    std::unique_ptr<Ui::frmAddEditTable> m_ui;
    bool m_blnUpdatingName = false;
    int16_t m_intLastShift = 0;
    CFocusTracker* m_focus = nullptr;
    std::unique_ptr<CObjectNameBoxes> m_names;
    // The parts, widgets of the form.
    CTableColumnsTab* m_columns = nullptr;
    CTableAdvancedTab* m_advanced = nullptr;
    CTableConstraintsTab* m_constraints = nullptr;
    CTableIndexesTab* m_indexes = nullptr;
    // The key preview on the dialog, which ends with it.
    std::unique_ptr<CKeyPreview> m_keys;
    QSize m_normalSize;
};
