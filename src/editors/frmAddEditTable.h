#pragma once
// The Add Table / Edit Table dialog. It edits the live table of the live
// document: every command changes the table or the document at once, and
// the opener's snapshot undoes it all when the dialog ends with Cancel after
// a change. It holds no pointer to the table or its objects (tblTable looks
// the table up by ID at every use, list items carry IDs), because the
// document operations it calls may restore whole-document snapshots.
//
// The frame (frmAddEditTable) holds loading, the protocol, activation,
// the name on the shared CObjectNameBoxes, OK and Cancel, the tab switch and
// the keys: every key goes through MapTableEditorKey before the focused
// control sees it, and the command it names runs on its part. Each tab part
// is a widget with its own form, promoted into the frame's, that reaches the
// frame only through ITableEditorFrame: CTableColumnsTab (fraColumns, the
// Basic tab's columns), CTableAdvancedTab (the page fraTableEdit_1),
// CTableConstraintsTab (fraTableEdit_2) and CTableIndexesTab (fraTableEdit_3).
// Every change of the table's record goes through EditTableRecord.

#include "CLiveEditorForm.h"
#include "ITableDialogs.h"
#include "ITableEditorFrame.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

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
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t tableID) override { SetLiveEditorValues(add, document, tableID); }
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
    CTable* EditTableRecord(const std::function<void(udtTableProperties&)>& edit) override;
    QString TypedRootName() const override;
    void LoadTableName() override;
    void LoadTableProperties() override;
    void LoadColumnProperties() override;

    QString GetNewTableName();
    void UpdateTableName(bool reloadLists);

    std::unique_ptr<Ui::frmAddEditTable> m_ui;
    bool m_blnUpdatingName = false;
    int16_t m_intLastShift = 0;
    CFocusTracker* m_focus = nullptr;
    std::unique_ptr<CObjectNameBoxes> m_names;
    QSize m_normalSize;
};
