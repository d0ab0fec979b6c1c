// The application settings dialog: lifecycle, General page, Manage Permissions, checks, OK and Cancel.
#include "frmManageDatabaseSchemaDefaults.h"
#include "ui_frmManageDatabaseSchemaDefaults.h"

#include "CAppearancePage.h"
#include "CUndoLimitBox.h"
#include "IDocumentDialogs.h"
#include "IUserInterface.h"
#include "modSchemaPropertiesRules.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalBlocker>

using namespace schemaproperties;

frmManageDatabaseSchemaDefaults::frmManageDatabaseSchemaDefaults(QWidget* parent)
    : CDialogForm(QStringLiteral("frmManageDatabaseSchemaDefaults"), parent),
      m_ui(std::make_unique<Ui::frmManageDatabaseSchemaDefaults>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::FixedLayout);
    m_appearance = new CAppearancePage(CAppearancePage::Variant::ApplicationSettings, m_ui->fraSettings_1);
    m_ui->layAppearanceHost->addWidget(m_appearance);
    WireControls();
    m_ui->fraSettings_1->setEnabled(false);
}

frmManageDatabaseSchemaDefaults::~frmManageDatabaseSchemaDefaults()
{
    m_permissions = nullptr;
}

QFrame* frmManageDatabaseSchemaDefaults::fraSettings(int index) const
{
    return index == 0 ? m_ui->fraSettings_0 : index == 1 ? m_ui->fraSettings_1 : nullptr;
}

void frmManageDatabaseSchemaDefaults::WireControls()
{
    Ui::frmManageDatabaseSchemaDefaults& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    // Escape cancels; there is no default button for Enter.
    SetDialogKeys(true, false);
    connect(ui.tabSettings, &QTabWidget::currentChanged, this, [this](int index) {
        if (QFrame* previous = fraSettings(m_currentTab))
            previous->setEnabled(false);
        if (QFrame* now = fraSettings(index))
            now->setEnabled(true);
        m_currentTab = index;
    });
    m_undo = new CUndoLimitBox(
        ui.nudUndoRedo, true, [this](int32_t limit) { m_values.lngUndoRedoLimit = limit; },
        [this] { setBlnDirty(true); });
    const auto option = [this](QCheckBox* box, bool udtApplicationDefaults::*field, bool marksChanged,
                               bool identityRule) {
        connect(box, &QCheckBox::toggled, this, [this, field, marksChanged, identityRule](bool on) {
            Option_Click(field, on, marksChanged, identityRule);
        });
    };
    option(ui.chkDisplayApplicationWarnings, &udtApplicationDefaults::blnDisplayApplicationWarnings, true, false);
    option(ui.chkUseCustomNames, &udtApplicationDefaults::blnUseCustomNames, true, false);
    option(ui.chkShowExplorerOnLoad, &udtApplicationDefaults::blnShowExplorerOnLoad, true, false);
    option(ui.chkCheckOpensWith, &udtApplicationDefaults::blnCheckOpensWith, true, false);
    option(ui.chkAutoAddPrimaryKeyColumn, &udtApplicationDefaults::blnAutoAddPrimaryKeyColumn, false, true);
    option(ui.chkMakeIdentityColumn, &udtApplicationDefaults::blnMakeIdentityColumn, false, true);
    option(ui.chkAutoAddStringColumn, &udtApplicationDefaults::blnAutoAddStringColumn, false, false);
    option(ui.chkUsePrimaryKeyPrefix, &udtApplicationDefaults::blnUsePrimaryKeyPrefix, false, false);
    option(ui.chkResetForeignKeysOnTableDrag, &udtApplicationDefaults::blnResetForeignKeysOnTableDrag, false, false);
    connect(ui.optJoinIn_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_values.enuViewJoinLocation = 0;
    });
    connect(ui.optJoinIn_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_values.enuViewJoinLocation = 1;
    });
    connect(ui.btnManagePermissions, &QPushButton::clicked, this, [this] { btnManagePermissions_Click(); });
    connect(ui.btnResetGeneral, &QPushButton::clicked, this, [this] { btnResetGeneral_Click(); });
    m_appearance->SetRecords({&m_values.udtCommentAppearance, &m_values.udtForeignKeyAppearance,
                              &m_values.udtTableAppearance, &m_values.udtViewAppearance});
    // The page's edits mark nothing; its Reset does.
    m_appearance->SetHandlers(nullptr, [this] { AppearanceReset(); });
}

// ---- the protocol --------------------------------------------------------------------------

void frmManageDatabaseSchemaDefaults::SetFormValues(const udtApplicationDefaults& values,
                                                    CDatabaseSchemaPermissions* permissions)
{
    NoteFormValuesGiven();
    m_values = values;
    m_permissions = permissions;
}

void frmManageDatabaseSchemaDefaults::GetFormValues(udtApplicationDefaults& values) const
{
    values = m_values;
}

QString frmManageDatabaseSchemaDefaults::CancelPrompt() const
{
    return QStringLiteral("Cancel Edit ") + windowTitle() + QStringLiteral("?");
}

void frmManageDatabaseSchemaDefaults::Form_Activate()
{
    try {
        if (blnControlsLoaded())
            return;
        SetBusyCursor(this, true);
        const auto idle = qScopeGuard([this] { SetBusyCursor(this, false); });
        repaint();
        SetResult(2);
        LoadFormControls();
        m_ui->tabSettings->setCurrentIndex(0);
        setControlsLoaded(true);
        setBlnDirty(false);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

void frmManageDatabaseSchemaDefaults::LoadFormControls()
{
    try {
        Ui::frmManageDatabaseSchemaDefaults& ui = *m_ui;
        // The values before any handler stores them back.
        const udtApplicationDefaults values = m_values;
        m_undo->Load(values.lngUndoRedoLimit);
        ui.chkDisplayApplicationWarnings->setChecked(values.blnDisplayApplicationWarnings);
        ui.chkUseCustomNames->setChecked(values.blnUseCustomNames);
        ui.chkShowExplorerOnLoad->setChecked(values.blnShowExplorerOnLoad);
        ui.chkCheckOpensWith->setChecked(values.blnCheckOpensWith);
        m_appearance->LoadCommentForeignKeyTable();
        ui.chkAutoAddPrimaryKeyColumn->setChecked(values.blnAutoAddPrimaryKeyColumn);
        ui.chkMakeIdentityColumn->setChecked(values.blnMakeIdentityColumn);
        ui.chkAutoAddStringColumn->setChecked(values.blnAutoAddStringColumn);
        ui.chkUsePrimaryKeyPrefix->setChecked(values.blnUsePrimaryKeyPrefix);
        ui.chkResetForeignKeysOnTableDrag->setChecked(values.blnResetForeignKeysOnTableDrag);
        // The handlers store what the boxes show; the identity rule decides
        // the identity flag.
        m_values.blnAutoAddPrimaryKeyColumn = values.blnAutoAddPrimaryKeyColumn;
        m_values.blnMakeIdentityColumn = values.blnMakeIdentityColumn;
        ConfigureIdentityColumnFunctionality();
        m_appearance->LoadView();
        if (values.enuViewJoinLocation == 0 || values.enuViewJoinLocation == 1) {
            (values.enuViewJoinLocation == 0 ? ui.optJoinIn_0 : ui.optJoinIn_1)->setChecked(true);
        } else {
            WriteLog(QStringLiteral("frmManageDatabaseSchemaDefaults::LoadFormControls().  Error: Invalid Join Location: ") +
                         QString::number(values.enuViewJoinLocation),
                     true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

void frmManageDatabaseSchemaDefaults::ConfigureIdentityColumnFunctionality()
{
    try {
        QCheckBox* identity = m_ui->chkMakeIdentityColumn;
        if (m_values.blnAutoAddPrimaryKeyColumn) {
            identity->setEnabled(true);
        } else {
            const QSignalBlocker quiet(identity);
            identity->setChecked(false);
            identity->setEnabled(false);
            m_values.blnMakeIdentityColumn = false;
        }
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureIdentityColumnFunctionality"));
    }
}

void frmManageDatabaseSchemaDefaults::Option_Click(bool udtApplicationDefaults::*field, bool checked,
                                                   bool marksChanged, bool identityRule)
{
    try {
        m_values.*field = checked;
        if (identityRule)
            ConfigureIdentityColumnFunctionality();
        if (marksChanged)
            setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("Option_Click"));
    }
}

// ---- the buttons ---------------------------------------------------------------------------

void frmManageDatabaseSchemaDefaults::btnManagePermissions_Click()
{
    try {
        std::unique_ptr<IManagePermissionsDialog> dialog =
            AvailableDialog(DocumentDialogs().NewManagePermissions(), "frmManagePermissions");
        if (!dialog)
            return;
        dialog->SetFormValues(m_permissions);
        dialog->ShowModal();
        UserInterface().ProcessEvents();
        if (dialog->GetResult() == 1)
            setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("btnManagePermissions_Click"));
    }
}

void frmManageDatabaseSchemaDefaults::btnResetGeneral_Click()
{
    try {
        if (MsgBox(QStringLiteral("Are you sure you want to reset the General Application Settings?"),
                   vbYesNo | vbQuestion, QStringLiteral("Reset General Applications Settings?")) != vbYes)
            return;
        m_values.lngUndoRedoLimit = 20;
        m_values.blnDisplayApplicationWarnings = true;
        m_values.blnUseCustomNames = false;
        m_values.blnShowExplorerOnLoad = true;
        m_values.blnCheckOpensWith = true;
        m_values.blnAutoAddPrimaryKeyColumn = true;
        m_values.blnMakeIdentityColumn = false;
        m_values.blnAutoAddStringColumn = true;
        m_values.blnUsePrimaryKeyPrefix = true;
        m_values.blnResetForeignKeysOnTableDrag = true;
        m_values.enuViewJoinLocation = 1;
        LoadFormControls();
        setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("btnResetGeneral_Click"));
    }
}

void frmManageDatabaseSchemaDefaults::AppearanceReset()
{
    CAppearancePage::BuiltInAppearances(m_values.udtCommentAppearance, m_values.udtForeignKeyAppearance,
                                        m_values.udtTableAppearance, m_values.udtViewAppearance);
    LoadFormControls();
    setBlnDirty(true);
}

bool frmManageDatabaseSchemaDefaults::ValidData()
{
    try {
        TrimAllFormTextBoxes(this);
        QString problems;
        return PassOrShowCorrections(ValidUndoRedoLimit(m_undo->Text(), problems), problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}
