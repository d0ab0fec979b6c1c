#pragma once
// The view editor's Advanced tab: the description (typing stops at the
// view's limit), the display check box and the join location, each written
// into the view at once. The owner box is one of the frame's name boxes.

#include <QObject>

class CFocusTracker;
class IViewEditorFrame;

namespace Ui {
class frmAddEditView;
}

class CViewEditorAdvancedTab : public QObject {
public:
    explicit CViewEditorAdvancedTab(IViewEditorFrame& frame);

    void Wire(CFocusTracker& focus);
    void LoadAdvancedTab();

private:
    void txtDescription_Change();
    void chkDisplay_Click();
    void optJoinLocation_Click(int index);

    IViewEditorFrame& m_frame;
    Ui::frmAddEditView& m_ui;
};
