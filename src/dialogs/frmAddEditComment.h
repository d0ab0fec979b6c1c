#pragma once
// The comment dialog: the optional title (100 characters), the text (1024
// characters, plain text only) and whether the comment's box is displayed.
// A values dialog: it hands the values back and never sees the comment.

#include "CDialogForm.h"
#include "IObjectDialogs.h"

#include <memory>

class CFocusTracker;
class CPlainTextLimit;
class CTypingLimit;

namespace Ui {
class frmAddEditComment;
}

class frmAddEditComment : public CDialogForm, public IAddEditCommentDialog {
    Q_OBJECT
public:
    explicit frmAddEditComment(QWidget* parent = nullptr);
    ~frmAddEditComment() override;

    void SetFormValues(bool add, const QString& title, const QString& text, bool display) override;
    // The title trimmed, the text as it stands, the display switch.
    void GetFormValues(QString& title, QString& text, bool& display) const override;

    // Empties the dialog: no title or text, Display ticked, result 2, unchanged.
    void Clear();
    bool ValidData() override;

private:
    std::unique_ptr<Ui::frmAddEditComment> m_ui;
    CTypingLimit* m_titleLimit = nullptr;
    CPlainTextLimit* m_textLimit = nullptr;
    CFocusTracker* m_focus = nullptr;
};
