#pragma once
// The view editor's columns, on the General tab: shown as a tree under their
// from-objects (a tick adds or deletes a column) or as the view's ordered
// list, the column commands (add, edit, delete, the four moves), their
// availability, and the hover tips of the tree and the list. The part keeps
// the last built tree beside the control.

#include "modViewEditorRules.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class CToolTip;
class CTreeView;
class IViewEditorFrame;
class QEvent;
class QPoint;
class QTreeWidgetItem;
class QWidget;

namespace Ui {
class frmAddEditView;
}

// A hover tip of the editor's trees and list: shown after half a second,
// for visible milliseconds, with the information icon.
std::unique_ptr<CToolTip> MakeViewEditorTip(QWidget* control, int32_t visible, const QString& title);

// A tree of the editor: tick boxes, mouse tracking, and the dialog's filter
// on it and its viewport.
void WatchViewEditorTree(CTreeView* tree, QObject* dialog);

class CViewEditorColumns : public QObject {
public:
    explicit CViewEditorColumns(IViewEditorFrame& frame);
    ~CViewEditorColumns() override;

    void Wire();
    // At the first load: the tree's tick pictures and the two hover tips.
    void PrepareLoad();
    // The tips follow the mouse over the tree and the list.
    void TipEvent(QObject* watched, QEvent* event);
    void DropToolTips();

    void LoadViewColumns(const QString& keyToSelect, bool keepTopRow, bool keepExpanded);
    // True while the tree of all columns is shown, False for the list.
    bool ShowingAll() const;
    void ConfigureColumnFunctionality();
    void tvwColumns_NodeCheck(QTreeWidgetItem* node);
    void AddColumn();
    void EditColumn();
    void DeleteColumn();
    void MoveColumn(vieweditor::ColumnMove move);
    // Hand-written SQL: no built tree, and no command available.
    void SetAsideForManualEdit();

private:
    void InitializeMovementButtons();
    void ShowColumnTreeTip(const QPoint& at);
    void ShowListTip(const QPoint& at);
    // With keepPlace the tree keeps its scroll position (a tick or an
    // untick, a column added or edited).
    void FillColumnTree(const QString& keyToSelect, const QStringList& expanded, bool keepPlace);
    void FillColumnList(const QString& keyToSelect, bool keepTopRow);
    void HandleColumnNodeCheck(QTreeWidgetItem* node);
    void HandleColumnNodeUnCheck(QTreeWidgetItem* node);
    void optShowColumns_Click(int index);
    int32_t GetSelectedColumnIndex();
    void ColumnCommandDone(int32_t position, bool added);
    void FocusColumns();
    void DeleteColumnShowingAll();
    void DeleteColumnShowingSelected();

    IViewEditorFrame& m_frame;
    Ui::frmAddEditView& m_ui;
    bool m_blnLoadingColumns = false;
    vieweditor::ColumnTree m_columnTree;
    std::unique_ptr<CToolTip> m_clsColumnListToolTip;
    std::unique_ptr<CToolTip> m_clsColumnTreeToolTip;
};
