#pragma once
// Manage Object Owners: every owned object of the live document (functions,
// rules, stored procedures, tables, triggers, types and views) with its
// owner and type, filtered by kind, several selectable at once. A
// double-click or Ctrl+E opens the current object's editor; Apply gives the
// owner in the box to every selected object in one run (progress, its own
// Cancel, rolled back when stopped or failing), writing it into the CREATE
// header of functions, procedures and hand-written views as well. Every
// change acts on the document at once; the opener keeps everything only for
// result 1 (OK after a change).
//
// A trigger keeps its activation: an owner write that the trigger's
// activation checks would turn from INSTEAD OF into AFTER is put back and
// logged; the row keeps its old owner.
//
// Layout: frmManageObjectOwners.ui; resizable, the list takes the room.

#include "CObjectManagerForm.h"
#include "IDocumentDialogs.h"

#include <memory>

class CFocusTracker;
class QTreeWidgetItem;

namespace Ui {
class frmManageObjectOwners;
}

class frmManageObjectOwners : public CObjectManagerForm, public IManageObjectOwnersDialog {
    Q_OBJECT
public:
    explicit frmManageObjectOwners(QWidget* parent = nullptr);
    ~frmManageObjectOwners() override;

    void SetFormValues(CDatabaseSchema* document) override;

    Ui::frmManageObjectOwners* ui() const { return m_ui.get(); }

    void ApplyObjectsOwners();
    void ApplyObjectOwner(QTreeWidgetItem* item);

protected:
    void InitializeListView() override;
    void LoadFilterEntries() override;
    void LoadObjectList() override;
    QTreeWidgetItem* CurrentItem() const override;
    int32_t EditKind(const QTreeWidgetItem& item) const override;
    void LogUnknownEditKind(const QTreeWidgetItem& item) const override;
    QString EditRefusalTitle() const override { return QStringLiteral("Edit Error"); }
    void PrepareForRun(bool idle) override;
    bool HandleListKey(int key, int16_t shift, bool act) override;

private:
    std::unique_ptr<Ui::frmManageObjectOwners> m_ui;
    CFocusTracker* m_focus = nullptr;
};
