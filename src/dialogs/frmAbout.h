#pragma once
// The About box: the product and its version, its makers, and the project's
// web address (the build's TABLEWRIGHT_HOME_PAGE; without one the link, its
// lead-in and the banner's link are left out). Close, Enter and Escape
// close it; it has no close box.

#include "CDialogForm.h"
#include "IDialog.h"

#include <memory>

namespace Ui {
class frmAbout;
}

class frmAbout : public CDialogForm {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    void ShowModal() override;

    // The project's web address; empty when the build has none.
    static QString HomePage();
    // "Tablewright v" and the program's version, "1.2.52".
    static QString TitleText();
    // Opens the web address (the banner and the link).
    void OpenHomePage();
    void btnCancel_Click() override { HideForm(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::frmAbout> m_ui;
};
