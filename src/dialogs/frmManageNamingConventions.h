#pragma once
// Manage Naming Conventions: the ".xnc" files of the naming-convention
// folder, added, edited, copied and deleted (to the trash) at once on disk.
// Open documents hear of an edited file (reloaded, only after a successful
// save) and of a deleted one (unlinked) through the main window's services;
// a deleted default file comes back after a short pause. Every command uses
// the entry's text exactly as listed, and Edit writes the file it loaded,
// whatever file name the file itself records. No input, no result the
// caller reads; Close, Escape and the close box only hide it. Layout:
// frmManageNamingConventions.ui, fixed size with a minimise button.

#include "CDialogForm.h"
#include "IDialog.h"

#include <memory>

class CToolTip;
class QListWidget;

namespace Ui {
class frmManageNamingConventions;
}

class frmManageNamingConventions : public CDialogForm {
    Q_OBJECT
public:
    explicit frmManageNamingConventions(QWidget* parent = nullptr);
    ~frmManageNamingConventions() override;


    Ui::frmManageNamingConventions* ui() const { return m_ui.get(); }
    QListWidget* List() const;
    CToolTip* ToolTip() const { return m_clsToolTip.get(); }
    bool blnLoaded() const { return blnControlsLoaded(); }

    void LoadNamingConventions(const QString& fileName, bool reportEmpty);
    void ConfigureFunctionality();
    void AddNamingConvention();
    void EditNamingConvention();
    void DeleteSelectedNamingConvention();
    void CopyNamingConvention();
    bool lstNamingConventions_KeyDown(int key, int16_t shift, bool act);
    void btnCancel_Click() override;

    static QString DefaultDeleteQuestion();

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Clear();
    bool DeleteNamingConvention(const QString& folder, const QString& fileName, bool& defaultDeleted);
    bool ConfirmDeleteDefaultNamingConvention();
    QString SelectedName() const;

    std::unique_ptr<Ui::frmManageNamingConventions> m_ui;
    std::unique_ptr<CToolTip> m_clsToolTip;
};
