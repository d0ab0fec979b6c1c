// The data-type item dialog: loading, enabling rules, key filter, checks, OK and Cancel.
#include "frmAddEditNamingConventionDataType.h"
#include "ui_frmAddEditNamingConventionDataType.h"

#include "CNamingConvention.h"
#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modEditControlUtilities.h"
#include "modNamingConventionEditorRules.h"
#include "modSchemaPropertiesRules.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>

using namespace namingconventioneditor;

frmAddEditNamingConventionDataType::frmAddEditNamingConventionDataType(QWidget* parent)
    : CDialogForm(QStringLiteral("frmAddEditNamingConventionDataType"), parent),
      m_ui(std::make_unique<Ui::frmAddEditNamingConventionDataType>()),
      m_checked(std::make_unique<udtNamingConventionItem>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::FixedLayout);
    Ui::frmAddEditNamingConventionDataType& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    setBlnDirty(true);
    auto* focus = new CFocusTracker(this);
    for (QLineEdit* box : {ui.txtName, ui.txtPrefix, ui.txtLength, ui.txtPrecision, ui.txtScale, ui.txtSeed,
                           ui.txtIncrement}) {
        focus->SelectAllOnFocus(box);
        box->installEventFilter(this);
    }
    for (QLineEdit* box : {ui.txtName, ui.txtPrefix, ui.txtLength, ui.txtPrecision, ui.txtScale})
        connect(box, &QLineEdit::textChanged, this, [this] { setBlnDirty(true); });
    for (QLineEdit* box : {ui.txtSeed, ui.txtIncrement})
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (m_ui->chkIdentity->isChecked())
                setBlnDirty(true);
        });
    connect(ui.optSize_0, &QRadioButton::toggled, this, [this](bool on) { if (on) optSize_Click(0); });
    connect(ui.optSize_1, &QRadioButton::toggled, this, [this](bool on) { if (on) optSize_Click(1); });
    connect(ui.optSize_2, &QRadioButton::toggled, this, [this](bool on) { if (on) optSize_Click(2); });
    connect(ui.chkIdentity, &QCheckBox::toggled, this, [this] { chkIdentity_Click(); });
    connect(ui.chkNullable, &QCheckBox::toggled, this, [this] { setBlnDirty(true); });
}

frmAddEditNamingConventionDataType::~frmAddEditNamingConventionDataType() = default;

void frmAddEditNamingConventionDataType::SetFormValues(bool add, CNamingConvention* convention, int32_t position)
{
    NoteFormValuesGiven();
    m_blnAdd = add;
    m_convention = convention;
    m_position = position;
}

void frmAddEditNamingConventionDataType::Form_Activate()
{
    try {
        repaint();
        if (blnControlsLoaded())
            return;
        if (!m_convention) {
            WriteLog(QStringLiteral("frmAddEditNamingConventionDataType::Form_Activate().  Invalid Naming Convention."), true);
            SetResult(2);
            HideForm();
            return;
        }
        if (m_position <= 0 || m_position > m_convention->lngNamingConventionItemsCount()) {
            WriteLog(QStringLiteral("frmAddEditNamingConventionDataType::Form_Activate().  Invalid Index."), true);
            SetResult(2);
            HideForm();
            return;
        }
        LoadFormControls();
        SetResult(2);
        setBlnDirty(false);
        setControlsLoaded(true);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

void frmAddEditNamingConventionDataType::LoadFormControls()
{
    try {
        Ui::frmAddEditNamingConventionDataType& ui = *m_ui;
        const udtNamingConventionItem item = m_convention->udtNamingConventionItems(m_position);
        CTypingLimit::Apply(ui.txtName, 50);
        CTypingLimit::Apply(ui.txtPrefix, 10);
        CTypingLimit::Apply(ui.txtLength, 5);
        CTypingLimit::Apply(ui.txtPrecision, 2);
        CTypingLimit::Apply(ui.txtScale, 2);
        CTypingLimit::Apply(ui.txtSeed, 4);
        CTypingLimit::Apply(ui.txtIncrement, 4);
        for (QLineEdit* box : {ui.txtIncrement, ui.txtLength, ui.txtPrecision, ui.txtScale, ui.txtSeed})
            SetEditControlNumbersOnly(box, true);
        SetEditControlLowerCaseOnly(ui.txtPrefix, true);
        ui.txtName->setText(item.strType.trimmed());
        ui.txtPrefix->setText(item.strPrefix.trimmed());
        switch (item.enuSize) {
        case 1:
            ui.optSize_1->setChecked(true);
            ui.txtLength->setText(item.lngLength);
            break;
        case 2:
            ui.optSize_2->setChecked(true);
            ui.txtPrecision->setText(QString::number(item.lngPrecision));
            ui.txtScale->setText(QString::number(item.lngScale));
            break;
        default:
            ui.optSize_0->setChecked(true);
            optSize_Click(0);
            break;
        }
        ui.chkNullable->setChecked(item.blnNullable);
        if (item.blnIdentity) {
            ui.chkIdentity->setChecked(true);
            ui.txtSeed->setText(QString::number(item.lngSeed));
            ui.txtIncrement->setText(QString::number(item.lngIncrement));
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

void frmAddEditNamingConventionDataType::optSize_Click(int index)
{
    const Ui::frmAddEditNamingConventionDataType& ui = *m_ui;
    ui.txtLength->setEnabled(index == 1);
    ui.txtPrecision->setEnabled(index == 2);
    ui.txtScale->setEnabled(index == 2);
    setBlnDirty(true);
}

void frmAddEditNamingConventionDataType::chkIdentity_Click()
{
    const Ui::frmAddEditNamingConventionDataType& ui = *m_ui;
    const bool on = ui.chkIdentity->isChecked();
    ui.txtSeed->setEnabled(on);
    ui.txtIncrement->setEnabled(on);
    setBlnDirty(true);
}

bool frmAddEditNamingConventionDataType::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            if (text.size() == 1 && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
                key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
                const Ui::frmAddEditNamingConventionDataType& ui = *m_ui;
                const DataTypeBox kind = box == ui.txtName     ? DataTypeBox::Name
                                         : box == ui.txtPrefix ? DataTypeBox::Prefix
                                                               : DataTypeBox::Number;
                if (!DataTypeBoxTakes(kind, int16_t(text.at(0).unicode())))
                    return true;
            }
        }
    }
    return CDialogForm::eventFilter(watched, event);
}

void frmAddEditNamingConventionDataType::CleanFormBeforeValidData()
{
    TrimAllFormTextBoxes(this);
    const Ui::frmAddEditNamingConventionDataType& ui = *m_ui;
    for (QLineEdit* box : {ui.txtLength, ui.txtPrecision, ui.txtScale, ui.txtSeed, ui.txtIncrement}) {
        if (box == ui.txtLength && box->text() == QLatin1String("MAX"))
            continue;
        const QString cleaned = QString::number(LeadingDigits(box->text()));
        if (cleaned != box->text())
            box->setText(cleaned);
    }
}

udtNamingConventionItem frmAddEditNamingConventionDataType::GetFormDataForValidation() const
{
    const Ui::frmAddEditNamingConventionDataType& ui = *m_ui;
    udtNamingConventionItem item;
    item.strType = ui.txtName->text();
    item.strPrefix = ui.txtPrefix->text();
    item.strSuffix.clear();
    if (ui.optSize_1->isChecked()) {
        item.enuSize = 1;
        item.lngLength = ui.txtLength->text();
    } else if (ui.optSize_2->isChecked()) {
        item.enuSize = 2;
        item.lngLength = QStringLiteral("0");
        item.lngPrecision = LeadingDigits(ui.txtPrecision->text());
        item.lngScale = LeadingDigits(ui.txtScale->text());
    } else {
        item.enuSize = 0;
        item.lngLength = QStringLiteral("0");
    }
    item.blnNullable = ui.chkNullable->isChecked();
    item.blnIdentity = ui.chkIdentity->isChecked();
    if (item.blnIdentity) {
        item.lngSeed = LeadingDigits(ui.txtSeed->text());
        item.lngIncrement = LeadingDigits(ui.txtIncrement->text());
    }
    return item;
}

bool frmAddEditNamingConventionDataType::ValidData()
{
    try {
        CleanFormBeforeValidData();
        *m_checked = GetFormDataForValidation();
        QString problems;
        return PassOrShowCorrections(
            m_convention && m_convention->ValidateDatatypeItem(*m_checked, problems), problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

void frmAddEditNamingConventionDataType::btnOK_Click()
{
    try {
        if (!ValidData())
            return;
        m_convention->UpdateNamingConventionItem(*m_checked, m_position);
        SetResult(1);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}
