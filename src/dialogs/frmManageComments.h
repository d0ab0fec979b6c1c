#pragma once
// Manage Comments: the document's comments by title (a comment not shown on
// the diagram marked "*") with their formatted text, added, edited and
// deleted at once through the document. A cancelled edit re-selects its row
// and leaves the dialog unchanged. The keys act while the list has the
// focus. Layout: frmManageComments.ui, fixed size.

#include "CManageDialogFrame.h"

#include <memory>

class CListView;

namespace Ui {
class frmManageComments;
}

class frmManageComments : public CManageDialogFrame {
    Q_OBJECT
public:
    explicit frmManageComments(QWidget* parent = nullptr);
    ~frmManageComments() override;
    Ui::frmManageComments* ui() const { return m_ui.get(); }
    CListView* List() const;

protected:
    void LoadFirst() override;

private:
    void LoadCommentList();

    std::unique_ptr<Ui::frmManageComments> m_ui;
};
