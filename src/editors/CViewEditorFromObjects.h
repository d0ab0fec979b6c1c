#pragma once
// The view editor's from-object tree, on the General tab: the view's
// from-objects with the foreign keys they may follow (a tick adds the table
// at the other end, clearing one deletes the from-object and, unless Ctrl
// is held, the ones joined below it), add, edit and delete, their
// availability, and the tree's hover tip. A change of the from-objects
// shows the columns again. The part keeps the last built tree beside the
// control.

#include "modViewEditorRules.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class CToolTip;
class CViewEditorColumns;
class IViewEditorFrame;
class QEvent;
class QPoint;
class QTreeWidgetItem;

namespace Ui {
class frmAddEditView;
}

class CViewEditorFromObjects : public QObject {
public:
    CViewEditorFromObjects(IViewEditorFrame& frame, CViewEditorColumns& columns);
    ~CViewEditorFromObjects() override;

    void Wire();
    // At the first load: the tree's hover tip.
    void PrepareLoad();
    void TipEvent(QObject* watched, QEvent* event);
    void DropToolTip();
    // An added view: the first root with joined from-objects opened.
    void ExpandFirstRoot();
    // The keys' shift state, held for the next cleared tick.
    void NoteShiftState(int16_t shift) { m_intShiftState = shift; }

    void LoadFromObjects(const QString& keyToSelect, const QString& columnKey, bool keepExpanded);
    void tvwFromObjects_NodeCheck(QTreeWidgetItem* node, bool ctrlClick);
    void AddRootFromObject();
    void EditFromObject();
    void DeleteFromObject();
    // Hand-written SQL: no built tree, and no command available.
    void SetAsideForManualEdit();

private:
    int FromNodeIndex(const QTreeWidgetItem* node) const;
    void ShowFromObjectTip(const QPoint& at);
    void FillFromObjectTree(const QString& keyToSelect, const QStringList& expanded);
    void ConfigureFromObjectFunctionality();
    void HandleFromObjectNodeCheck(QTreeWidgetItem* node);
    void HandleFromObjectNodeUnCheck(QTreeWidgetItem* node, bool ctrlClick);

    IViewEditorFrame& m_frame;
    Ui::frmAddEditView& m_ui;
    CViewEditorColumns& m_columns;
    int16_t m_intShiftState = 0;
    vieweditor::FromObjectTree m_fromTree;
    std::unique_ptr<CToolTip> m_clsFromObjectToolTip;
};
