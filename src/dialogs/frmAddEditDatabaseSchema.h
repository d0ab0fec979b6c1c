#pragma once
// The schema properties dialog: the document's name, description, author,
// dates, version and naming convention (Properties), its page setup,
// appearances (the shared Appearance page) and undo limit with the document
// options (Settings). It works on a copy of the properties record and a copy
// of the convention it is handed; a convention chosen from the list is
// loaded by OK. GetFormValues hands back the record with every field the
// dialog left alone unchanged, the convention it holds and the appearance-
// and page-setup-changed flags.
//
// Layout: frmAddEditDatabaseSchema.ui (the tab control with one borderless
// frame per tab, OK and Cancel below). Fixed size; only the frame of the tab
// in front is enabled, so each page's access keys reach that page only.

#include "CDialogForm.h"
#include "IDocumentDialogs.h"
#include "udtDatabaseSchemaProperties.h"

#include <QDateTime>

#include <cstdint>
#include <memory>

class CAppearancePage;
class CFocusTracker;
class CNamingConvention;
class CPlainTextLimit;
class CUndoLimitBox;
class QFrame;
class QLineEdit;

namespace Ui {
class frmAddEditDatabaseSchema;
}

class frmAddEditDatabaseSchema : public CDialogForm, public IAddEditDatabaseSchemaDialog {
    Q_OBJECT
public:
    static inline const QString UnsavedNamingConvention = QStringLiteral("*Unsaved Naming Convention*");
    static inline const QString DefaultNamingConventionFile = QStringLiteral("Default Naming Convention.xnc");

    explicit frmAddEditDatabaseSchema(QWidget* parent = nullptr);
    ~frmAddEditDatabaseSchema() override;

    // ---- the protocol ----
    void SetFormValues(bool add, const udtDatabaseSchemaProperties& properties,
                       const CNamingConvention& convention) override;
    void GetFormValues(udtDatabaseSchemaProperties& properties, CNamingConvention& convention,
                       bool& appearanceChanged, bool& pageSetupChanged) const override;

    Ui::frmAddEditDatabaseSchema* ui() const { return m_ui.get(); }
    CAppearancePage* AppearancePage() const { return m_appearance; }
    CUndoLimitBox* UndoLimitBox() const { return m_undo; }
    QFrame* fraSchemaEdit(int index) const;
    const udtDatabaseSchemaProperties& WorkingProperties() const { return m_udtProperties; }
    const CNamingConvention* HeldNamingConvention() const { return m_convention.get(); }
    bool blnAppearanceChanged() const { return m_blnAppearanceChanged; }
    bool blnPageSetupChanged() const { return m_blnPageSetupChanged; }

    bool ValidData() override;
    bool ValidNamingConvention(QString& problems);
    bool ValidVersion(QString& problems);
    void LoadNamingConventionComboBox();
    void UpdateSchemaNameInCaption();

    void btnOK_Click() override;
    void btnResetPrinting_Click();
    void btnResetSettingsTab_Click();

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WireControls();
    void PopulateFormControls();
    void LoadPropertiesTab();
    void LoadPageSetupTab();
    void LoadPageCountComboBoxes();
    void LoadSettingsTab();
    void ConfigurePrintHeaderFooterFunctionality();
    void ConfigureIdentityColumnFunctionality();
    void tabSchemaProperties_Click(int index);
    void PageSetupEdited();
    void NumberBox_LostFocus(QLineEdit* box);
    void SettingsCheck_Click(bool udtDatabaseSchemaProperties::*field, bool checked, bool identityRule);
    void AppearanceReset();

    std::unique_ptr<Ui::frmAddEditDatabaseSchema> m_ui;
    CAppearancePage* m_appearance = nullptr;
    CUndoLimitBox* m_undo = nullptr;
    CFocusTracker* m_focus = nullptr;
    CPlainTextLimit* m_descriptionLimit = nullptr;
    udtDatabaseSchemaProperties m_udtProperties;
    std::unique_ptr<CNamingConvention> m_convention;
    bool m_blnAdd = false;
    bool m_blnAppearanceChanged = false;
    bool m_blnPageSetupChanged = false;
    bool m_blnDescriptionFocus = false;
    // The page size texts as loaded: unchanged texts hand back the stored
    // numbers, so a value with more than two decimals survives.
    QString m_loadedWidth;
    QString m_loadedHeight;
    QString m_loadedMargin;
    QString m_loadedDescription;
    bool m_blnCreatedEdited = false;
    bool m_blnModifiedEdited = false;
    int m_currentTab = 0;
};
