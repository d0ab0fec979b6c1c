#pragma once
// Manage Object Names: every named object of the live document in one list
// with its full name, root name, type and custom-name picture, filtered by
// kind. A double-click or Ctrl+E opens the object's editor; a left-button
// release on the picture or Space switches the object's custom name; Check/
// Uncheck All switches every listed object in one run (progress, its own
// Cancel, rolled back when stopped or failing). Every change acts on the
// document at once; the opener keeps everything only for result 1 (OK after
// a change).
//
// A trigger keeps its activation: a switch that the trigger's activation
// checks would turn from INSTEAD OF into AFTER is put back and logged.
//
// Layout: frmManageObjectNames.ui; resizable, the list takes the room.

#include "CObjectManagerForm.h"
#include "IDocumentDialogs.h"
#include "modObjectManagerRules.h"

#include <memory>

class QTreeWidgetItem;

namespace Ui {
class frmManageObjectNames;
}

class frmManageObjectNames : public CObjectManagerForm, public IManageObjectNamesDialog {
    Q_OBJECT
public:
    explicit frmManageObjectNames(QWidget* parent = nullptr);
    ~frmManageObjectNames() override;

    void SetFormValues(CDatabaseSchema* document) override;

    Ui::frmManageObjectNames* ui() const { return m_ui.get(); }
    // The picture a row shows.
    static objectmanagers::enuCustomIcon RowIcon(const QTreeWidgetItem& item);

    void ToggleListItemCheckedState(QTreeWidgetItem* item, bool reload);
    void ConfigureCheckAllFunctionality();
    void chkCheckAll_Click();
    // The run of Check All (check) or Uncheck All.
    void HandleCheckAll(bool check);
    // A mouse release in the list at a viewport point.
    void lvwObjects_MouseUp(Qt::MouseButton button, const QPoint& point);

protected:
    void InitializeListView() override;
    void LoadFilterEntries() override;
    void LoadObjectList() override;
    void AfterRefill() override;
    int32_t EditKind(const QTreeWidgetItem& item) const override;
    void LogUnknownEditKind(const QTreeWidgetItem& item) const override;
    QString EditRefusalTitle() const override { return QStringLiteral("Edit Root Name Error"); }
    void PrepareForRun(bool idle) override;
    bool HandleListKey(int key, int16_t shift, bool act) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCheckAllState(Qt::CheckState state);

    std::unique_ptr<Ui::frmManageObjectNames> m_ui;
    bool m_blnConfiguringCheckAll = false;
};
