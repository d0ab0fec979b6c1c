// The type editor: lifecycle, loading, change tracking, the size boxes, the
// checks of OK and the values handed back.

#include "frmAddEditType.h"
#include "ui_frmAddEditType.h"

#include "CComboBoxListTarget.h"
#include "CComboBoxObjectListTarget.h"
#include "CDatabaseSchema.h"
#include "IUserInterface.h"
#include "enuSize.h"
#include "modDialogControls.h"
#include "modRuleTypeEditorRules.h"
#include "modTableEditorRules.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QButtonGroup>
#include <QScopeGuard>

using namespace ruletypeeditor;

namespace {

// Edits one user-defined type through a copy of its record, so the type itself is not written
// here. SetFormValues takes the copy, the first Form_Activate fills the controls from it, and
// GetFormValues builds a new record from the controls. The loaded flag ties this together: change
// handlers also run while the controls are being filled, but they mark the form changed only once
// the flag is set. The chosen size kind decides which size boxes are enabled and which are read
// back.
constexpr int kTypeNameLimit = 128;
constexpr int kTypeLengthLimit = 5;
constexpr int kTypeSizeDigitLimit = 2;

} // namespace

frmAddEditType::frmAddEditType(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditType"), QStringLiteral("Type"),
                      &CDatabaseSchema::IsValidTypeID, parent),
      m_ui(std::make_unique<Ui::frmAddEditType>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::Fixed);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_optSize = new QButtonGroup(this);
    m_optSize->setObjectName(QStringLiteral("optSize"));
    // The button ids are the size kinds themselves, so checkedId can be compared with them
    // directly; it is -1 when no button is checked.
    m_optSize->addButton(m_ui->optSize_0, NotApplicable);
    m_optSize->addButton(m_ui->optSize_1, UseLength);
    m_optSize->addButton(m_ui->optSize_2, UsePrecision);
    WireControls();
    // Form_Load.
    Clear();
}

frmAddEditType::~frmAddEditType()
{
    Clear();
}

// Puts the form back to the state before SetFormValues. The result starts as 2, the answer for
// nothing to store, and the form counts as changed until Form_Activate has loaded it.
void frmAddEditType::Clear()
{
    setControlsLoaded(false);
    ClearLiveEditorValues();
    setBlnDirty(true);
    SetResult(2);
    m_udtProperties = udtTypeProperties();
    // Emptied explicitly, so no storage type is preset, whatever a new record starts with.
    m_udtProperties.strPhysicalStorageType.clear();
}

void frmAddEditType::WireControls()
{
    Ui::frmAddEditType& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetOKAnswersChanged(true);
    SetDialogKeys(true);
    m_focus = new CFocusTracker(this);
    // Letters are let through in the length box because MAX is a length that can be typed;
    // precision and scale take none and are limited to two characters.
    const struct {
        QLineEdit* box;
        bool letters;
        int limit;
    } boxes[] = {{ui.txtTypeName, true, kTypeNameLimit},
                 {ui.txtOwner, true, kTypeNameLimit},
                 {ui.txtLength, true, kTypeLengthLimit},
                 {ui.txtPrecision, false, kTypeSizeDigitLimit},
                 {ui.txtScale, false, kTypeSizeDigitLimit}};
    for (const auto& entry : boxes) {
        InstallKeyFilter(entry.box, entry.letters, true, true);
        CTypingLimit::Apply(entry.box, entry.limit);
        m_focus->SelectAllOnFocus(entry.box);
    }
    connect(ui.txtTypeName, &QLineEdit::textChanged, this, [this] {
        if (blnControlsLoaded())
            UpdateFormCaption();
        Changed();
    });
    connect(ui.txtOwner, &QLineEdit::textChanged, this, [this] { Changed(); });
    connect(ui.txtLength, &QLineEdit::textChanged, this, [this] { Changed(); });
    connect(ui.txtPrecision, &QLineEdit::textChanged, this, [this] {
        NormaliseSizeBox(true);
        Changed();
    });
    connect(ui.txtScale, &QLineEdit::textChanged, this, [this] {
        NormaliseSizeBox(false);
        Changed();
    });
    // Switching from one option to another toggles two buttons, one off and one on; only the one
    // switched on is handled, so the work is done once.
    connect(m_optSize, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked)
            return;
        ConfigureSizeFunctionality();
        Changed();
    });
    connect(ui.cboDataTypes, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
    connect(ui.cmbRule, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
    connect(ui.chkNullable, &QCheckBox::toggled, this, [this] { Changed(); });
    connect(ui.chkFutureOnly, &QCheckBox::toggled, this, [this] { Changed(); });
}

// ---- the protocol ----------------------------------------------------------------

void frmAddEditType::SetFormValues(bool add, CDatabaseSchema* document, int32_t typeID)
{
    if (!SetLiveEditorValues(add, document, typeID))
        return;
    try {
        int32_t position = 0;
        // The ID is first turned into a position, because clsType is asked by position; an unknown
        // ID leaves type null and no record is copied.
        const CType* type = document->IsValidTypeID(typeID, position) ? document->clsType(position) : nullptr;
        if (type == nullptr)
            RaiseObjectNotSet();
        m_udtProperties = type->udtTypeProperties();
    } catch (...) {
        m_blnFormValuesSet = false;
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

void frmAddEditType::Form_Activate()
{
    try {
        if (EndBadStart())
            return;
        // Loading belongs to the first activation only; doing it again would overwrite what the
        // user has typed, so a later activation just sets the size boxes again.
        if (!blnControlsLoaded()) {
            SetBusyCursor(this, true);
            const auto idle = qScopeGuard([this] { SetBusyCursor(this, false); });
            repaint();
            LoadTypeProperties();
            SetBusyCursor(this, false);
            m_ui->txtTypeName->setFocus(Qt::OtherFocusReason);
            m_ui->txtTypeName->selectAll();
            // The loaded flag comes last: until then the change handlers leave the dirty flag
            // alone, so the form starts out unchanged after filling.
            setBlnDirty(false);
            setControlsLoaded(true);
        }
        ConfigureSizeFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

void frmAddEditType::LoadTypeProperties()
{
    try {
        Ui::frmAddEditType& ui = *m_ui;
        const udtTypeProperties& p = m_udtProperties;
        {
            CComboBoxListTarget target(ui.cboDataTypes);
            CType::LoadComboBoxWithPhysicalStorageTypes(&target, p.strPhysicalStorageType);
        }
        ui.txtTypeName->setText(p.strRootName);
        ui.txtOwner->setText(p.strOwner);
        // Only the boxes that belong to the stored size kind are filled. The length is text,
        // despite the name lngLength, which is how it can hold MAX.
        switch (p.enuSize) {
        case NotApplicable:
            ui.optSize_0->setChecked(true);
            break;
        case UseLength:
            ui.optSize_1->setChecked(true);
            ui.txtLength->setText(p.lngLength);
            break;
        case UsePrecision:
            ui.optSize_2->setChecked(true);
            ui.txtPrecision->setText(QString::number(p.lngPrecision));
            ui.txtScale->setText(QString::number(p.lngScale));
            break;
        // An unknown kind is logged and shown as not applicable, so that a button is checked here
        // too.
        default:
            WriteLog(QStringLiteral("frmAddEditType::LoadTypeProperties().  Unknown Size: ") + QString::number(p.enuSize),
                     true);
            ui.optSize_0->setChecked(true);
            break;
        }
        {
            CComboBoxObjectListTarget target(ui.cmbRule, true);
            m_dbsSourceDatabaseSchema->LoadComboBoxWithRules(&target, p.lngRuleID, 0, true);
            // Data 0 makes choosing NONE and choosing nothing the same in GetFormValues: both give
            // rule 0.
            target.AddEntry(QStringLiteral("NONE"), 0);
        }
        ui.chkNullable->setChecked(p.blnNullable);
        ui.chkFutureOnly->setChecked(p.blnFutureOnly);
        ConfigureSizeFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadTypeProperties"));
    }
}

// ---- change tracking and the size boxes ----------------------------------------------------

void frmAddEditType::Changed()
{
    if (blnControlsLoaded())
        setBlnDirty(true);
}

void frmAddEditType::ConfigureSizeFunctionality()
{
    try {
        Ui::frmAddEditType& ui = *m_ui;
        // Boxes of the other kinds are greyed but keep their text, so it is still there after
        // switching back; GetFormValues reads only those of the chosen kind.
        const int kind = m_optSize->checkedId();
        ui.txtLength->setEnabled(kind == UseLength);
        for (QWidget* control : {static_cast<QWidget*>(ui.txtPrecision), static_cast<QWidget*>(ui.lblScale),
                                 static_cast<QWidget*>(ui.txtScale)})
            control->setEnabled(kind == UsePrecision);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureSizeFunctionality"));
    }
}

void frmAddEditType::NormaliseSizeBox(bool precision)
{
    // While loading, the stored numbers are shown as they are and not adjusted.
    if (!blnControlsLoaded())
        return;
    try {
        QLineEdit* box = precision ? m_ui->txtPrecision : m_ui->txtScale;
        const QString normalised = precision ? NormalisedPrecision(box->text()) : NormalisedScale(box->text());
        // Setting the text sends textChanged again and comes back here, so an equal text has to
        // end the round.
        if (normalised != box->text())
            box->setText(normalised);
    } catch (...) {
        LogFailure(precision ? QStringLiteral("txtPrecision_Change") : QStringLiteral("txtScale_Change"));
    }
}

void frmAddEditType::UpdateFormCaption()
{
    try {
        setWindowTitle(TypeCaption(m_blnAdd, m_ui->txtTypeName->text()));
    } catch (...) {
        LogFailure(QStringLiteral("UpdateFormCaption"));
    }
}

// ---- OK ------------------------------------------------------------------------------------

bool frmAddEditType::ValidTypeName(QString& problems)
{
    try {
        QLineEdit* box = m_ui->txtTypeName;
        const QString cleaned = CleanString(box->text(), QStringLiteral("[^a-zA-Z_0-9]"));
        // The cleaned name goes back into the box, because GetFormValues reads the box and must
        // return the name that was checked.
        if (cleaned != box->text())
            box->setText(cleaned);
        // An empty name is not looked up, so a blank name is not reported as a duplicate as well.
        const bool duplicate =
            !cleaned.isEmpty() && m_dbsSourceDatabaseSchema->IsDuplicateTypeName(cleaned, m_lngObjectID, true);
        return TypeNameLines(cleaned, duplicate, problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidTypeName"));
        return false;
    }
}

bool frmAddEditType::ValidPhysicalStorageType(QString& problems)
{
    try {
        const Ui::frmAddEditType& ui = *m_ui;
        const QString storage = ui.cboDataTypes->currentIndex() >= 0 ? ui.cboDataTypes->currentText() : QString();
        return TypeStorageLines(storage, m_optSize->checkedId(), ui.txtLength->text(), ui.txtPrecision->text(),
                                ui.txtScale->text(), problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidPhysicalStorageType"));
        return false;
    }
}

bool frmAddEditType::ValidData()
{
    try {
        if (m_dbsSourceDatabaseSchema == nullptr)
            return false;
        // Trimmed before the checks, since they and GetFormValues read the boxes directly.
        TrimAllFormTextBoxes(this);
        QString problems;
        // Both checks run even if the first one fails, so their lines are shown together.
        bool valid = ValidTypeName(problems);
        if (!ValidPhysicalStorageType(problems))
            valid = false;
        return PassOrShowCorrections(valid, problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

// Builds a fresh record and leaves m_udtProperties alone; the size fields of a kind that is not
// chosen keep the defaults of a new record. After a failure it returns what was filled so far.
udtTypeProperties frmAddEditType::GetFormValues() const
{
    udtTypeProperties record;
    try {
        const Ui::frmAddEditType& ui = *m_ui;
        record.strRootName = ui.txtTypeName->text();
        record.strOwner = ui.txtOwner->text();
        if (ui.cboDataTypes->currentIndex() >= 0)
            record.strPhysicalStorageType = ui.cboDataTypes->currentText();
        switch (m_optSize->checkedId()) {
        case UseLength:
            record.enuSize = UseLength;
            record.lngLength = LengthValue(ui.txtLength->text());
            break;
        case UsePrecision:
            record.enuSize = UsePrecision;
            record.lngPrecision = WholeNumber(LeadingNumber(ui.txtPrecision->text()));
            record.lngScale = WholeNumber(LeadingNumber(ui.txtScale->text()));
            break;
        default:
            record.enuSize = NotApplicable;
            break;
        }
        record.lngRuleID = ui.cmbRule->currentIndex() >= 0 ? ui.cmbRule->currentData().toInt() : 0;
        record.blnNullable = ui.chkNullable->isChecked();
        record.blnFutureOnly = ui.chkFutureOnly->isChecked();
    } catch (...) {
        LogFailure(QStringLiteral("GetFormValues"));
    }
    return record;
}
