#pragma once
// The release notes: the project's release history (a text resource), read
// only, word-wrapped, in a fixed-pitch font. Resizable down to its minimum
// size; Close, Enter, Escape and the close box close it.

#include "CDialogForm.h"
#include "IDialog.h"

#include <memory>

namespace Ui {
class frmReleaseNotes;
}

class frmReleaseNotes : public CDialogForm {
    Q_OBJECT
public:
    explicit frmReleaseNotes(QWidget* parent = nullptr);
    ~frmReleaseNotes() override;

    void ShowModal() override;
    void btnCancel_Click() override { HideForm(); }

    // The notes as stored with the program.
    static QString ReleaseNotesText();
    // The designed size: the text's lines whole, the button below.
    QSize sizeHint() const override;

private:
    std::unique_ptr<Ui::frmReleaseNotes> m_ui;
};
