// The column editor: one table column added or edited in a values dialog.
#include "frmAddEditColumn.h"

#include "ui_frmAddEditColumn.h"

#include "CDatabaseSchema.h"
#include "CKeyPreview.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "IDataTypeListTarget.h"
#include "IUserInterface.h"
#include "modColumnEditorRules.h"
#include "modDialogControls.h"
#include "modIconRegistry.h"
#include "modTableEditorRules.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextCursor>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Edits a copy of one column's record and leaves the table itself alone. SetFormValues stores the
// record, the first activation shows it, and GetFormValues builds a new record from the stored one
// and the controls. A change of type, size, identity, nullable, default or computed value runs
// ConfigureFunctionality, which hands the choices to the rules in columneditor and writes the
// resulting values and enabled states back. Two flags keep this in order: the loaded flag stops
// filling from counting as a change, and m_applyingRules stops the rules' own writes from starting
// them again.
constexpr int kComputedValueLimit = 1024;
enum { SeedBox, IncrementBox, PrecisionBox, ScaleBox };

// The entries the document names, kept to go into the box sorted by text.
class CollectedDataTypes : public IDataTypeListTarget {
public:
    struct Entry {
        QString text;
        int32_t itemData;
    };
    void BeginUpdate() override {}
    void EndUpdate() override {}
    void Clear() override
    {
        // The selection goes with the entries, since it is an index into them.
        entries.clear();
        selected = -1;
    }
    void AddEntry(const QString& text, int32_t itemData) override { entries.push_back({text, itemData}); }
    void Select(int32_t entryIndex) override { selected = entryIndex; }

    std::vector<Entry> entries;
    // Index into entries in the order they arrived, before sorting; -1 when nothing was selected.
    int32_t selected = -1;
};

} // namespace

frmAddEditColumn::frmAddEditColumn(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditColumn"), QStringLiteral("Table"),
                      &CDatabaseSchema::IsValidTableID, parent),
      m_ui(std::make_unique<Ui::frmAddEditColumn>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetOwnedByMainWindow(true);
    SetDialogKeys(true);
    m_ui->btnValidateSyntax->setIcon(IconRegistryIcon(QStringLiteral("ValidateSyntax")));

    Ui::frmAddEditColumn& ui = *m_ui;
    InstallKeyFilter(ui.txtColumnName, true, true, true);
    InstallKeyFilter(ui.txtLength, true, true, true);
    InstallKeyFilter(ui.txtPrecision, false, true, true);
    InstallKeyFilter(ui.txtScale, false, true, true);
    InstallKeyFilter(ui.txtSeed, false, true, true);
    InstallKeyFilter(ui.txtIncrement, false, true, true);
    CTypingLimit::Apply(ui.txtColumnName, 128);
    CTypingLimit::Apply(ui.txtLength, 5);
    CTypingLimit::Apply(ui.txtPrecision, 2);
    CTypingLimit::Apply(ui.txtScale, 2);
    CTypingLimit::Apply(ui.txtSeed, 4);
    CTypingLimit::Apply(ui.txtIncrement, 4);
    // The computed value has no limit here: its box is a QPlainTextEdit, which has no maximum
    // length, so ComputedValueChanged enforces one.
    CTypingLimit::Apply(ui.txtDefault, 1024);

    m_focus = new CFocusTracker(this);
    for (QLineEdit* box : {ui.txtColumnName, ui.txtLength, ui.txtPrecision, ui.txtScale, ui.txtSeed,
                           ui.txtIncrement, ui.txtDefault})
        m_focus->SelectAllOnFocus(box);
    // Wired apart from the list above, which holds line edits; this box is of another class.
    m_focus->OnGotFocus(ui.txtComputedValue, [this] { m_ui->txtComputedValue->selectAll(); });

    // activated comes from a choice by the user, not from setCurrentIndex, so LoadDataTypes can
    // select the record's type without replacing the record's values with defaults.
    connect(ui.cboDataTypes, &QComboBox::activated, this, [this](int) { cboDataTypes_Click(); });
    connect(ui.txtColumnName, &QLineEdit::textChanged, this, [this] {
        UpdateFormCaption();
        MarkChanged();
    });
    for (QRadioButton* option : {ui.optSize_0, ui.optSize_1, ui.optSize_2}) {
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            // A change of size toggles two buttons, one off and one on; testing checked runs the
            // rules once. The flags leave out toggles made by loading and by the rules themselves.
            if (checked && blnControlsLoaded() && !m_applyingRules) {
                ConfigureFunctionality();
                MarkChanged();
            }
        });
    }
    for (QCheckBox* box : {ui.chkIdentity, ui.chkNullable}) {
        connect(box, &QCheckBox::toggled, this, [this] {
            if (blnControlsLoaded() && !m_applyingRules) {
                ConfigureFunctionality();
                MarkChanged();
            }
        });
    }
    connect(ui.txtDefault, &QLineEdit::textChanged, this, [this] {
        if (blnControlsLoaded() && !m_applyingRules) {
            ConfigureFunctionality();
            MarkChanged();
        }
    });
    connect(ui.txtComputedValue, &QPlainTextEdit::textChanged, this, [this] { ComputedValueChanged(); });
    connect(ui.txtLength, &QLineEdit::textChanged, this, [this] { MarkChanged(); });
    // What the user types into the number boxes is normalised at once; the
    // record's own values are shown as stored.
    connect(ui.txtSeed, &QLineEdit::textEdited, this, [this] {
        m_seedEdited = true;
        // The floor of 1 holds only for an identity column; without the tick the text stays as
        // typed. NormaliseBox may set the text, but that doesn't emit textEdited, so this handler
        // isn't run again.
        if (m_ui->chkIdentity->isChecked())
            NormaliseBox(SeedBox, 1);
        MarkChanged();
    });
    connect(ui.txtIncrement, &QLineEdit::textEdited, this, [this] {
        m_incrementEdited = true;
        if (m_ui->chkIdentity->isChecked())
            NormaliseBox(IncrementBox, 1);
        MarkChanged();
    });
    connect(ui.txtPrecision, &QLineEdit::textEdited, this, [this] {
        if (blnControlsLoaded())
            NormaliseBox(PrecisionBox, 1);
        MarkChanged();
    });
    connect(ui.txtScale, &QLineEdit::textEdited, this, [this] {
        // Scale may go down to 0, where precision starts at 1.
        if (blnControlsLoaded())
            NormaliseBox(ScaleBox, 0);
        MarkChanged();
    });
    connect(ui.btnValidateSyntax, &QToolButton::clicked, this, [this] { ValidateComputedColumnSyntax(); });
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetOKAnswersChanged(true);

    // The second function answers whether a key would be used without acting on it; the first one
    // acts.
    m_keys = new CKeyPreview(
        this, [this](QKeyEvent* event) { return HandleKey(event); },
        [this](const QKeyEvent* event) { return WouldHandleKey(event); });
    Clear();
}

frmAddEditColumn::~frmAddEditColumn()
{
    Clear();
}

// Returns to an empty start: controls not loaded, no document, result 2, column index 0 and a
// default record. Both the constructor and the destructor run it.
void frmAddEditColumn::Clear()
{
    setControlsLoaded(false);
    ClearLiveEditorValues();
    SetResult(2);
    m_lngColumnIndex = 0;
    m_udtColumnProperties = udtColumnProperties();
}

void frmAddEditColumn::MarkChanged()
{
    // Filling the controls never counts as a change.
    if (blnControlsLoaded())
        setBlnDirty(true);
}

// ---- inputs and outputs ---------------------------------------------------------

void frmAddEditColumn::SetFormValues(CDatabaseSchema* dbsSourceDatabaseSchema, int32_t lngTableID,
                                     const udtColumnProperties& column, bool blnAdd, int32_t lngColumnIndex)
{
    // When the inputs are refused, the column index and record keep their earlier values.
    if (!SetLiveEditorValues(blnAdd, dbsSourceDatabaseSchema, lngTableID))
        return;
    m_lngColumnIndex = lngColumnIndex;
    m_udtColumnProperties = column;
}

// Collects the controls into one plain structure and lets ColumnFromFormValues combine it with the
// stored record, which supplies what no control shows. The caller's column is assigned in the last
// step, so a failure while collecting leaves it as it was.
void frmAddEditColumn::GetFormValues(udtColumnProperties& column) const
{
    try {
        const Ui::frmAddEditColumn& ui = *m_ui;
        columneditor::ColumnFormValues form;
        form.columnName = TrimBlanks(ui.txtColumnName->text());
        form.dataTypeEntry = ui.cboDataTypes->currentIndex() >= 0 ? ui.cboDataTypes->currentText() : QString();
        form.sizeKind = SelectedSizeKind();
        form.length = TrimBlanks(ui.txtLength->text());
        form.precision = TrimBlanks(ui.txtPrecision->text());
        form.scale = TrimBlanks(ui.txtScale->text());
        form.seed = TrimBlanks(ui.txtSeed->text());
        form.increment = TrimBlanks(ui.txtIncrement->text());
        // These tell the rules whether seed and increment were changed since loading or still show
        // the record.
        form.seedEdited = m_seedEdited;
        form.incrementEdited = m_incrementEdited;
        form.identityChecked = ui.chkIdentity->isChecked();
        form.identityEnabled = ui.chkIdentity->isEnabled();
        form.nullableChecked = ui.chkNullable->isChecked();
        form.nullableEnabled = ui.chkNullable->isEnabled();
        form.defaultValue = TrimBlanks(ui.txtDefault->text());
        form.defaultEnabled = ui.txtDefault->isEnabled();
        form.computedValue = TrimBlanks(ui.txtComputedValue->toPlainText());
        form.computedEnabled = ui.txtComputedValue->isEnabled();
        column = columneditor::ColumnFromFormValues(m_udtColumnProperties, form);
    } catch (...) {
        LogFailure(QStringLiteral("GetFormValues"));
    }
}

// Looks the table up by ID; null when it can't be found, which callers test for.
CTable* frmAddEditColumn::tblTable()
{
    return LiveObject(QStringLiteral("tblTable::Get"), m_lngTableID,
                      &CDatabaseSchema::GetTableIndexFromID, &CDatabaseSchema::clsTable);
}

bool frmAddEditColumn::IsSelectedDataTypeACustomType() const
{
    // Whether a type is a user type is read from the text of its entry. No selection counts as not
    // a user type.
    return m_ui->cboDataTypes->currentIndex() >= 0 &&
           columneditor::IsUserTypeEntry(m_ui->cboDataTypes->currentText());
}

QString frmAddEditColumn::SelectedDataTypeName() const
{
    if (m_ui->cboDataTypes->currentIndex() < 0)
        return QString();
    return columneditor::DataTypeOfEntry(m_ui->cboDataTypes->currentText());
}

// 0 is no size, 1 a length, 2 precision and scale. When neither of the first two buttons is
// checked the answer is 2.
int32_t frmAddEditColumn::SelectedSizeKind() const
{
    if (m_ui->optSize_0->isChecked())
        return 0;
    return m_ui->optSize_1->isChecked() ? 1 : 2;
}

// A kind other than 1 or 2 selects button 0. Checking a button emits toggled, so a caller that
// doesn't want the rules to run must block the signal or rely on one of the flags.
void frmAddEditColumn::SelectSizeKind(int32_t kind)
{
    QRadioButton* option = kind == 1 ? m_ui->optSize_1 : (kind == 2 ? m_ui->optSize_2 : m_ui->optSize_0);
    option->setChecked(true);
}

// ---- first activation ---------------------------------------------------------------

void frmAddEditColumn::Form_Activate()
{
    if (EndBadStart())
        return;
    // Loads once. After a failure the loaded flag stays off, so the next activation tries again;
    // later activations just apply the rules below.
    if (!blnControlsLoaded()) {
        try {
            SetBusyCursor(this, true);
            UserInterface().ProcessEvents();
            CNamingConvention* convention = m_dbsSourceDatabaseSchema->clsNamingConvention();
            // The prefix of the column's name goes along with its data type when the type list is
            // loaded; without a convention it is empty.
            const QString prefix = convention ? convention->ParseNameForPrefix(m_udtColumnProperties.strColumnName)
                                              : QString();
            // The types must be in the box before LoadColumnProperties, which ends by applying
            // rules that depend on the selected type.
            LoadDataTypes(prefix);
            SetDataTypesToolTipText();
            LoadColumnProperties();
            SetBusyCursor(this, false);
            m_ui->cboDataTypes->setFocus();
            // The changed mark is cleared before the loaded flag goes on. From that flag on
            // MarkChanged works, so a value removed by the rules at the end of this method counts
            // as a change.
            setBlnDirty(false);
            setControlsLoaded(true);
        } catch (...) {
            LogFailure(QStringLiteral("Form_Activate"));
            SetBusyCursor(this, false);
        }
    }
    ConfigureFunctionality();
}

// Collects the document's entries first, sorts a list of their indexes by text without regard to
// case, then fills the box in that order. The selection is translated on the way: with "varchar"
// and "Int" arriving and entry 0 selected, the order is 1, 0 and the box selects row 1.
void frmAddEditColumn::LoadDataTypes(const QString& prefix)
{
    CollectedDataTypes collected;
    m_dbsSourceDatabaseSchema->LoadComboBoxWithDataTypes(&collected, m_udtColumnProperties.strDataType, prefix);
    std::vector<size_t> order(collected.entries.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // A stable sort keeps entries whose texts differ only in case in the order the document gave
    // them.
    std::stable_sort(order.begin(), order.end(), [&collected](size_t a, size_t b) {
        return collected.entries[a].text.compare(collected.entries[b].text, Qt::CaseInsensitive) < 0;
    });
    QComboBox* box = m_ui->cboDataTypes;
    const QSignalBlocker blocker(box);
    box->clear();
    int selected = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        const CollectedDataTypes::Entry& entry = collected.entries[order[i]];
        box->addItem(entry.text, QVariant::fromValue(entry.itemData));
        if (int32_t(order[i]) == collected.selected)
            selected = int(i);
    }
    // -1 leaves the box without a choice when no entry was selected.
    box->setCurrentIndex(selected);
}

// Counts on the loaded flag being off: the handlers fired by these settings then do nothing, and
// the rules run once at the end on the complete set of values instead of on a half-filled form.
void frmAddEditColumn::LoadColumnProperties()
{
    try {
        Ui::frmAddEditColumn& ui = *m_ui;
        const udtColumnProperties& record = m_udtColumnProperties;
        ui.txtColumnName->setText(record.strColumnName);
        UpdateFormCaption();
        // Seed and increment are shown only for an identity column.
        if (record.blnIdentity) {
            ui.chkIdentity->setChecked(true);
            ui.txtSeed->setText(QString::number(record.lngSeed));
            ui.txtIncrement->setText(QString::number(record.lngIncrement));
        }
        m_seedEdited = false;
        m_incrementEdited = false;
        if (record.blnNullable)
            ui.chkNullable->setChecked(true);
        ui.txtDefault->setText(record.strDefault);
        {
            // With the signal blocked, m_computedPrevious has to be set by hand. It then holds the
            // record's full text, even one longer than the limit, as the base for later edits.
            const QSignalBlocker blocker(ui.txtComputedValue);
            ui.txtComputedValue->setPlainText(record.strComputedValue);
            m_computedPrevious = record.strComputedValue;
        }
        switch (record.enuSize) {
        case 0:
            SelectSizeKind(0);
            break;
        case 1:
            SelectSizeKind(1);
            // Despite its prefix, lngLength is text and goes into the box without conversion;
            // precision and scale are numbers.
            ui.txtLength->setText(record.lngLength);
            break;
        case 2:
            SelectSizeKind(2);
            ui.txtPrecision->setText(QString::number(record.lngPrecision));
            ui.txtScale->setText(QString::number(record.lngScale));
            break;
        default:
            // An unknown size is logged and shown as no size, so the dialog still opens.
            WriteLog(QStringLiteral("frmAddEditColumn::LoadColumnProperties().  Unknown Size: ") +
                         QString::number(record.enuSize),
                     true);
            SelectSizeKind(0);
            break;
        }
        ConfigureFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadColumnProperties"));
    }
}

void frmAddEditColumn::SetDataTypesToolTipText()
{
    try {
        QComboBox* box = m_ui->cboDataTypes;
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
        const QString text = box->currentIndex() >= 0 ? box->currentText() : QString();
        // The tip appears only when the text doesn't fit. The width of a scroll bar stands in for
        // the arrow button: in a box of 150 pixels with a bar of 17, a text wider than 133 gets a
        // tip.
        if (!text.isEmpty() && QFontMetrics(box->font()).horizontalAdvance(text) > box->width() - scrollBar)
            box->setToolTip(text);
        else
            box->setToolTip(QString());
    } catch (...) {
        LogFailure(QStringLiteral("SetDataTypesToolTipText"));
    }
}

void frmAddEditColumn::UpdateFormCaption()
{
    setWindowTitle((m_blnAdd ? QStringLiteral("Add Column: ") : QStringLiteral("Edit Column: ")) +
                   m_ui->txtColumnName->text());
}

// ---- handlers ---------------------------------------------------------------------------

void frmAddEditColumn::cboDataTypes_Click()
{
    if (!blnControlsLoaded())
        return;
    try {
        // The defaults go in first so that the rules judge the new type together with its new
        // values.
        SelectDefaultsForNewDataType();
        ConfigureFunctionality();
        SetDataTypesToolTipText();
        setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("cboDataTypes_Click"));
    }
}

void frmAddEditColumn::SelectDefaultsForNewDataType()
{
    try {
        Ui::frmAddEditColumn& ui = *m_ui;
        udtNamingConventionItem defaults;
        if (IsSelectedDataTypeACustomType()) {
            // A user type has no naming item to take defaults from: its size becomes 0, and
            // nullable, identity, seed and increment are carried over from the controls.
            defaults.enuSize = 0;
            defaults.blnNullable = ui.chkNullable->isChecked();
            defaults.blnIdentity = ui.chkIdentity->isChecked();
            defaults.lngSeed = columneditor::BoxValue(ui.txtSeed->text());
            defaults.lngIncrement = columneditor::BoxValue(ui.txtIncrement->text());
        } else {
            CNamingConvention* convention = m_dbsSourceDatabaseSchema->clsNamingConvention();
            if (convention == nullptr)
                RaiseObjectNotSet();
            // The item data of a type's entry is its index among the convention's items.
            defaults = convention->udtNamingConventionItems(ui.cboDataTypes->currentData().toInt());
        }
        {
            // Checking one button unchecks another, so the three are blocked together. The rules
            // run once afterwards, from cboDataTypes_Click.
            const QSignalBlocker block0(ui.optSize_0), block1(ui.optSize_1), block2(ui.optSize_2);
            SelectSizeKind(defaults.enuSize);
        }
        if (defaults.enuSize == 1) {
            ui.txtLength->setText(defaults.lngLength);
        } else if (defaults.enuSize == 2) {
            ui.txtPrecision->setText(columneditor::NormalisedBoxText(QString::number(defaults.lngPrecision), 1));
            ui.txtScale->setText(columneditor::NormalisedBoxText(QString::number(defaults.lngScale), 0));
        }
        {
            const QSignalBlocker blockNullable(ui.chkNullable), blockIdentity(ui.chkIdentity);
            ui.chkNullable->setChecked(defaults.blnNullable);
            ui.chkIdentity->setChecked(defaults.blnIdentity);
        }
        // An identity column needs at least 1, so a default seed of 0 becomes 1. Without identity
        // the floor is the lowest integer, and the same 0 stays 0.
        const int32_t floor = ui.chkIdentity->isChecked() ? 1 : std::numeric_limits<int32_t>::min();
        ui.txtSeed->setText(QString::number(std::max(defaults.lngSeed, floor)));
        ui.txtIncrement->setText(QString::number(std::max(defaults.lngIncrement, floor)));
        // Setting the text from code doesn't emit textEdited, so the flags are raised here;
        // otherwise GetFormValues would report the new defaults as unedited.
        m_seedEdited = true;
        m_incrementEdited = true;
    } catch (...) {
        LogFailure(QStringLiteral("SelectDefaultsForNewDataType"));
    }
}

void frmAddEditColumn::NormaliseBox(int which, int32_t floor)
{
    QLineEdit* box = which == SeedBox        ? m_ui->txtSeed
                     : which == IncrementBox ? m_ui->txtIncrement
                     : which == PrecisionBox ? m_ui->txtPrecision
                                             : m_ui->txtScale;
    const QString normalised = columneditor::NormalisedBoxText(box->text(), floor);
    // The text is set only when it differs, because setText moves the cursor to the end and would
    // disturb typing in the middle of a number.
    if (normalised != box->text())
        box->setText(normalised);
}

void frmAddEditColumn::ComputedValueChanged()
{
    QPlainTextEdit* box = m_ui->txtComputedValue;
    const QString text = box->toPlainText();
    // Both tests are needed: a stored text of 1500 characters may be cut to 1499, though that is
    // still over 1024, while growing it to 1501 is undone. From 1024 characters, one more is
    // undone too.
    if (text.size() > kComputedValueLimit && text.size() > m_computedPrevious.size()) {
        // Typing and pasting stop at the limit; what the program set stays.
        const QSignalBlocker blocker(box);
        box->setPlainText(m_computedPrevious);
        // setPlainText puts the cursor at the start, so it is moved to the end, where typing can
        // go on.
        QTextCursor cursor = box->textCursor();
        cursor.movePosition(QTextCursor::End);
        box->setTextCursor(cursor);
        UserInterface().Beep();
        return;
    }
    // Remembered for texts set by the rules as well, so that the next undo goes back to what the
    // box last held.
    m_computedPrevious = text;
    if (blnControlsLoaded() && !m_applyingRules) {
        ConfigureFunctionality();
        MarkChanged();
    }
}

// ---- enabling rules -------------------------------------------------------------------------

void frmAddEditColumn::ConfigureFunctionality()
{
    // The writes below fire the handlers of the same controls, which would come back here; this
    // call and the tests in the handlers stop that.
    if (m_applyingRules)
        return;
    m_applyingRules = true;
    try {
        Ui::frmAddEditColumn& ui = *m_ui;
        columneditor::ColumnChoices choices;
        choices.dataTypeChosen = ui.cboDataTypes->currentIndex() >= 0;
        choices.userType = IsSelectedDataTypeACustomType();
        choices.identityTestType = SelectedDataTypeName();
        // Whether identity is allowed depends on the underlying type, so a user type is replaced
        // by its physical storage type for that test.
        if (choices.userType && m_dbsSourceDatabaseSchema)
            choices.identityTestType = m_dbsSourceDatabaseSchema->GetDataTypePhysicalStorageType(choices.identityTestType);
        choices.sizeKind = SelectedSizeKind();
        choices.identity = ui.chkIdentity->isChecked();
        choices.nullable = ui.chkNullable->isChecked();
        choices.defaultValue = ui.txtDefault->text();
        choices.computedValue = ui.txtComputedValue->toPlainText();
        // Taken from the stored record, not from a control.
        choices.primaryKey = m_udtColumnProperties.blnPrimaryKey;

        const columneditor::ColumnControlStates s = columneditor::ConfigureFunctionality(choices);
        const columneditor::ColumnChoices& v = s.values;
        bool changed = false;
        // The rules answer with a full set of values. Only those that differ from what was read
        // are written, so changed tells whether the rules altered something, and untouched boxes
        // keep their cursor.
        if (v.sizeKind != choices.sizeKind) {
            SelectSizeKind(v.sizeKind);
            changed = true;
        }
        if (v.identity != choices.identity) {
            ui.chkIdentity->setChecked(v.identity);
            changed = true;
        }
        if (v.nullable != choices.nullable) {
            ui.chkNullable->setChecked(v.nullable);
            changed = true;
        }
        if (v.defaultValue != choices.defaultValue) {
            ui.txtDefault->setText(v.defaultValue);
            changed = true;
        }
        if (v.computedValue != choices.computedValue) {
            ui.txtComputedValue->setPlainText(v.computedValue);
            changed = true;
        }
        ui.optSize_0->setEnabled(s.optSize[0]);
        ui.optSize_1->setEnabled(s.optSize[1]);
        ui.optSize_2->setEnabled(s.optSize[2]);
        ui.txtLength->setEnabled(s.txtLength);
        ui.txtPrecision->setEnabled(s.txtPrecision);
        ui.txtScale->setEnabled(s.txtScale);
        // The slash labels follow the second box of their pair.
        ui.lblScaleSlash->setEnabled(s.txtScale);
        ui.chkIdentity->setEnabled(s.chkIdentity);
        ui.txtSeed->setEnabled(s.txtSeed);
        ui.txtIncrement->setEnabled(s.txtIncrement);
        ui.lblSeedSlash->setEnabled(s.txtIncrement);
        ui.chkNullable->setEnabled(s.chkNullable);
        ui.txtDefault->setEnabled(s.txtDefault);
        ui.lblDefault->setEnabled(s.lblDefault);
        ui.txtComputedValue->setEnabled(s.txtComputedValue);
        ui.lblComputedValue->setEnabled(s.lblComputedValue);
        ui.btnValidateSyntax->setEnabled(s.btnValidateSyntax);
        // A value the rules removed after loading is a change like the user's.
        if (changed)
            MarkChanged();
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureFunctionality"));
    }
    // Stands after the catch so that a failure resets it too; left on, it would make later calls
    // return at once and the rules would stop working.
    m_applyingRules = false;
}

// ---- OK and its checks ---------------------------------------------------------------------------

bool frmAddEditColumn::ValidData()
{
    try {
        Ui::frmAddEditColumn& ui = *m_ui;
        TrimAllFormTextBoxes(this);
        const QString cleaned = CleanString(ui.txtColumnName->text(), QStringLiteral("[^a-zA-Z_0-9]"));
        // The cleaned name goes back into the box, so that the name tested here is the one the
        // user sees and GetFormValues reads.
        if (cleaned != ui.txtColumnName->text())
            ui.txtColumnName->setText(cleaned);
        CTable* table = tblTable();
        if (table == nullptr)
            return false;
        columneditor::ColumnValidationInputs in;
        in.dataTypeChosen = ui.cboDataTypes->currentIndex() >= 0;
        in.userType = IsSelectedDataTypeACustomType();
        in.dataTypeName = SelectedDataTypeName();
        in.sizeKind = SelectedSizeKind();
        in.length = ui.txtLength->text();
        in.precision = ui.txtPrecision->text();
        in.scale = ui.txtScale->text();
        in.columnName = cleaned;
        in.duplicateName = table->IsDuplicateColumnName(cleaned, m_lngColumnIndex);
        in.identity = ui.chkIdentity->isChecked();
        // The document is asked about another identity column only when this one is an identity
        // and not of a user type; otherwise the answer is false without a lookup.
        in.otherIdentityColumn =
            in.identity && !in.userType && m_dbsSourceDatabaseSchema->DoesTableHaveIdentityColumn(m_lngTableID, m_lngColumnIndex);
        in.nullable = ui.chkNullable->isChecked();
        in.defaultValue = ui.txtDefault->text();
        in.computedValue = ui.txtComputedValue->toPlainText();
        in.primaryKey = m_udtColumnProperties.blnPrimaryKey;
        const QString problems = columneditor::ValidDataLines(in);
        // Errors end the check here. The warnings that follow are asked about only when there are
        // none, and the user may override them.
        if (!problems.isEmpty()) {
            ShowCorrections(problems);
            return false;
        }
        return CheckDataTypeDefaults();
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

bool frmAddEditColumn::CheckDataTypeDefaults()
{
    try {
        // True means go on: with warnings switched off, for a user type, when the defaults match,
        // or when the user answers Yes. A failure counts as No.
        if (!m_dbsSourceDatabaseSchema->blnSchemaDisplayApplicationWarnings() || IsSelectedDataTypeACustomType())
            return true;
        CNamingConvention* convention = m_dbsSourceDatabaseSchema->clsNamingConvention();
        if (convention == nullptr)
            RaiseObjectNotSet();
        const udtNamingConventionItem item =
            convention->udtNamingConventionItems(m_ui->cboDataTypes->currentData().toInt());
        const QString warnings = columneditor::DataTypeDefaultWarnings(
            true, false, item, convention->ParseNameForPrefix(m_ui->txtColumnName->text()), SelectedSizeKind());
        if (warnings.isEmpty())
            return true;
        // No is the default button, so pressing Enter by reflex goes back to editing.
        const int answer = MsgBox(tableeditor::WarningBoxText(warnings), vbYesNo | vbExclamation | vbDefaultButton2,
                                  windowTitle() + QStringLiteral(" Warning(s)"));
        repaint();
        return answer == vbYes;
    } catch (...) {
        LogFailure(QStringLiteral("CheckDataTypeDefaults"));
        return false;
    }
}

void frmAddEditColumn::ValidateComputedColumnSyntax()
{
    SetBusyCursor(this, true);
    try {
        Ui::frmAddEditColumn& ui = *m_ui;
        // An empty computed value leaves nothing to check. Otherwise the statement is built from
        // the table's name, the trimmed column name and the text in the box, so the check works
        // before the column is stored.
        if (!ui.txtComputedValue->toPlainText().isEmpty()) {
            const QString trimmed = TrimBlanks(ui.txtColumnName->text());
            if (trimmed != ui.txtColumnName->text())
                ui.txtColumnName->setText(trimmed);
            if (CTable* table = tblTable()) {
                m_dbsSourceDatabaseSchema->ValidateSyntax(columneditor::ComputedColumnSyntaxStatement(
                    table->strTableName(), trimmed, ui.txtComputedValue->toPlainText()));
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("ValidateComputedColumnSyntax"));
    }
    // After the catch, so the cursor is restored on failure too.
    SetBusyCursor(this, false);
}

// ---- keys ---------------------------------------------------------------------------------------------

bool frmAddEditColumn::WouldHandleKey(const QKeyEvent* event) const
{
    // Other modifier bits, such as the keypad's, are dropped. The comparison is then exact: Ctrl+S
    // matches, Ctrl+Shift+S doesn't.
    const Qt::KeyboardModifiers shift =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event->key() == Qt::Key_S && shift == Qt::ControlModifier)
        return m_ui->btnValidateSyntax->isEnabled();
    // Enter is taken over only while the computed value has the focus, with or without modifiers.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() == m_ui->txtComputedValue)
        return true;
    return false;
}

bool frmAddEditColumn::HandleKey(QKeyEvent* event)
{
    try {
        if (!WouldHandleKey(event))
            return false;
        // WouldHandleKey has already tested the modifiers and the button's state, so the key alone
        // is enough here.
        if (event->key() == Qt::Key_S) {
            ValidateComputedColumnSyntax();
            return true;
        }
        // Enter in the computed value presses OK; Ctrl+Enter breaks the line.
        if (event->modifiers() & Qt::ControlModifier) {
            // At 1023 characters the line break still fits; at 1024 nothing is inserted, which
            // avoids the beep and reset in ComputedValueChanged. The key counts as used either
            // way.
            if (m_ui->txtComputedValue->toPlainText().size() < kComputedValueLimit)
                m_ui->txtComputedValue->insertPlainText(QStringLiteral("\n"));
            return true;
        }
        btnOK_Click();
        return true;
    } catch (...) {
        LogFailure(QStringLiteral("Form_KeyDown"));
        return false;
    }
}
