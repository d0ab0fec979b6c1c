#pragma once
// The view editor's Advanced tab (CViewAdvancedTab.ui): the description
// (typing stops at the view's limit), the display check box and the join
// location, each written into the view at once. The owner box is one of the
// frame's name boxes.

#include <QWidget>

#include <functional>
#include <memory>

class CFocusTracker;
class CPlainTextLimit;
struct IViewEditorFrame;
class QLineEdit;
struct udtViewProperties;

namespace Ui {
class CViewAdvancedTab;
}

class CViewAdvancedTab : public QWidget {
public:
    explicit CViewAdvancedTab(QWidget* parent = nullptr);
    ~CViewAdvancedTab() override;

    void Wire(IViewEditorFrame& frame, CFocusTracker& focus);
    void LoadAdvancedTab();
    QLineEdit* OwnerBox() const;
    // Hand-written SQL: the join location and the owner "Set in SQL".
    void SetAsideForManualEdit();

private:
    // A change written into the view once the controls are loaded: the
    // dialog changed, and (statement) the statement shown again, busy.
    void Write(const char* procedure, bool statement, const std::function<void(udtViewProperties&)>& edit);

    std::unique_ptr<Ui::CViewAdvancedTab> m_ui;
    IViewEditorFrame* m_frame = nullptr;
    CPlainTextLimit* m_description = nullptr;
};
