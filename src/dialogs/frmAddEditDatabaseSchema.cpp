// The schema properties dialog: lifecycle, the four tabs, checks, OK and Cancel.
#include "frmAddEditDatabaseSchema.h"
#include "ui_frmAddEditDatabaseSchema.h"

#include "CAppearancePage.h"
#include "CNamingConvention.h"
#include "CUndoLimitBox.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modDialogControls.h"
#include "modNamingConventionLists.h"
#include "modSchemaPropertiesRules.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTimer>

using namespace schemaproperties;

namespace {

// Edits a copy of a schema's properties on four tabs. SetFormValues stores the copies, and the
// first activation fills the controls from them; from then on blnControlsLoaded lets handlers
// treat a change as the user's. The settings handlers write to m_udtProperties at once, while the
// Properties and Page Setup boxes are read only in GetFormValues, which lays them over that
// record. The loaded texts and the edited flags there separate untouched fields from changed ones,
// so a stored value is not replaced by its displayed form. ValidData checks the input and may swap
// m_convention for one read from a file.
const QString kDefaultPrintHeader = QStringLiteral("<Filename>     <Version>     <PrintDate>");
const QString kDefaultPrintFooter = QStringLiteral("<PageNumber> of <PageCount>");

} // namespace

frmAddEditDatabaseSchema::frmAddEditDatabaseSchema(QWidget* parent)
    : CDialogForm(QStringLiteral("frmAddEditDatabaseSchema"), parent),
      m_ui(std::make_unique<Ui::frmAddEditDatabaseSchema>()), m_convention(std::make_unique<CNamingConvention>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::FixedLayout);
    m_appearance = new CAppearancePage(CAppearancePage::Variant::SchemaProperties, m_ui->fraSchemaEdit_2);
    m_ui->layAppearanceHost->addWidget(m_appearance);
    // Gives the description four times the height of a one-line box: a hint of 22 pixels makes 88.
    m_ui->txtSchemaDescription->setFixedHeight(m_ui->txtSchemaName->sizeHint().height() * 4);
    WireControls();
    // Only the frame of the visible tab stays enabled, so controls on the other tabs take neither
    // focus nor shortcuts. tabSchemaProperties_Click keeps this up on each switch.
    for (int index = 1; index < 4; ++index)
        fraSchemaEdit(index)->setEnabled(false);
}

// Defined here, where the types behind the unique_ptr members are complete.
frmAddEditDatabaseSchema::~frmAddEditDatabaseSchema() = default;

// Maps a tab index to its frame and gives null outside 0 to 3, which tabSchemaProperties_Click
// tests for before using the result.
QFrame* frmAddEditDatabaseSchema::fraSchemaEdit(int index) const
{
    const Ui::frmAddEditDatabaseSchema& ui = *m_ui;
    QFrame* frames[] = {ui.fraSchemaEdit_0, ui.fraSchemaEdit_1, ui.fraSchemaEdit_2, ui.fraSchemaEdit_3};
    return index >= 0 && index < 4 ? frames[index] : nullptr;
}

// Called once by the constructor, before there are values to show. Filling the controls later
// raises these same signals, so handlers that record a user's edit test blnControlsLoaded first,
// and Form_Activate clears the marks left by the others.
void frmAddEditDatabaseSchema::WireControls()
{
    Ui::frmAddEditDatabaseSchema& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    CTypingLimit::Apply(ui.txtSchemaName, 50);
    CTypingLimit::Apply(ui.txtSchemaAuthor, 50);
    m_descriptionLimit = CPlainTextLimit::Apply(ui.txtSchemaDescription, 1024);
    CTypingLimit::Apply(ui.txtMajor, 3);
    CTypingLimit::Apply(ui.txtMinor, 3);
    CTypingLimit::Apply(ui.txtRevision, 2);
    CTypingLimit::Apply(ui.txtWidth, 5);
    CTypingLimit::Apply(ui.txtHeight, 5);
    CTypingLimit::Apply(ui.txtMargin, 4);
    CTypingLimit::Apply(ui.txtHeader, 50);
    CTypingLimit::Apply(ui.txtFooter, 50);
    // These six boxes are judged key by key in eventFilter, beyond the length limits set above.
    for (QLineEdit* box : {ui.txtMajor, ui.txtMinor, ui.txtRevision, ui.txtWidth, ui.txtHeight, ui.txtMargin})
        box->installEventFilter(this);

    m_focus = new CFocusTracker(this);
    for (QLineEdit* box : {ui.txtSchemaName, ui.txtSchemaAuthor, ui.txtMajor, ui.txtMinor, ui.txtRevision, ui.txtWidth,
                           ui.txtHeight, ui.txtMargin, ui.txtHeader, ui.txtFooter})
        m_focus->SelectAllOnFocus(box);
    m_focus->OnGotFocus(ui.txtSchemaDescription, [this] {
        // btnOK_Click reads this flag and does nothing while it is set.
        m_blnDescriptionFocus = true;
        // Waits until the event that brought the focus is done, so it cannot undo the selection.
        // With the box as context object, the call is dropped if the box is destroyed first.
        QTimer::singleShot(0, m_ui->txtSchemaDescription, [this] { m_ui->txtSchemaDescription->selectAll(); });
    });
    m_focus->OnLostFocus(ui.txtSchemaDescription, [this] { m_blnDescriptionFocus = false; });
    for (QLineEdit* box : {ui.txtWidth, ui.txtHeight, ui.txtMargin})
        m_focus->OnLostFocus(box, [this, box] { NumberBox_LostFocus(box); });

    // Properties tab.
    connect(ui.txtSchemaName, &QLineEdit::textChanged, this, [this] {
        // While loading, the caption is left alone; Form_Activate sets it once after all tabs are
        // filled.
        if (!blnControlsLoaded())
            return;
        UpdateSchemaNameInCaption();
        setDirty(true);
    });
    for (QLineEdit* box : {ui.txtSchemaAuthor, ui.txtMajor, ui.txtMinor, ui.txtRevision})
        connect(box, &QLineEdit::textChanged, this, [this] { setDirty(true); });
    connect(ui.txtSchemaDescription, &QPlainTextEdit::textChanged, this, [this] { setDirty(true); });
    connect(ui.dtpCreated, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (blnControlsLoaded()) {
            // GetFormValues takes the date from the control only when this flag is set, so an
            // untouched date goes back exactly as it was given. The test above keeps setDateTime
            // during loading from raising it.
            m_blnCreatedEdited = true;
            setDirty(true);
        }
    });
    connect(ui.dtpModified, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (blnControlsLoaded()) {
            m_blnModifiedEdited = true;
            setDirty(true);
        }
    });
    connect(ui.cmbNamingConventions, &QComboBox::currentIndexChanged, this, [this] { setDirty(true); });
    connect(ui.tabSchemaProperties, &QTabWidget::currentChanged, this, [this](int index) { tabSchemaProperties_Click(index); });

    // Page Setup tab.
    for (QComboBox* pages : {ui.cmbPagesWide, ui.cmbPagesTall})
        connect(pages, &QComboBox::currentIndexChanged, this, [this] { PageSetupEdited(); });
    for (QLineEdit* box : {ui.txtWidth, ui.txtHeight, ui.txtMargin})
        connect(box, &QLineEdit::textChanged, this, [this] { PageSetupEdited(); });
    // Switching the orientation toggles both buttons, one off and one on. Only the one going on
    // reports, so a switch counts as one edit.
    connect(ui.optOrientation_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            PageSetupEdited();
    });
    connect(ui.optOrientation_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            PageSetupEdited();
    });
    // These boxes and the header and footer texts mark the dialog dirty but, unlike the controls
    // above, do not set m_blnPageSetupChanged.
    for (QCheckBox* box : {ui.chkShowPageLines, ui.chkShowPageNumbers})
        connect(box, &QCheckBox::toggled, this, [this] { setDirty(true); });
    for (QLineEdit* box : {ui.txtHeader, ui.txtFooter})
        connect(box, &QLineEdit::textChanged, this, [this] { setDirty(true); });
    connect(ui.chkPrintHeaderFooter, &QCheckBox::toggled, this, [this] {
        setDirty(true);
        ConfigurePrintHeaderFooterFunctionality();
    });
    connect(ui.btnResetPrinting, &QPushButton::clicked, this, [this] { btnResetPrinting_Click(); });

    // Appearance tab.
    m_appearance->SetRecords({&m_udtProperties.udtCommentAppearance, &m_udtProperties.udtSchemaForeignKeyAppearance,
                              &m_udtProperties.udtSchemaTableAppearance, &m_udtProperties.udtSchemaViewAppearance});
    // The first handler notes an edit made on the page; the second answers its reset by reloading
    // the four records from the global settings.
    m_appearance->SetHandlers(
        [this] {
            m_blnAppearanceChanged = true;
            setDirty(true);
        },
        [this] { AppearanceReset(); });

    // Settings tab.
    m_undo = new CUndoLimitBox(
        ui.nudUndoRedo, false, [this](int32_t limit) { m_udtProperties.lngUndoRedoLimit = limit; },
        [this] { setDirty(true); });
    // The pointer to member says which flag a box writes, so SettingsCheck_Click serves all seven
    // boxes. identityRule is true for the two boxes whose change must run
    // ConfigureIdentityColumnFunctionality again.
    const auto option = [this](QCheckBox* box, bool udtDatabaseSchemaProperties::*field, bool identityRule) {
        connect(box, &QCheckBox::toggled, this,
                [this, field, identityRule](bool on) { SettingsCheck_Click(field, on, identityRule); });
    };
    option(ui.chkDisplayApplicationWarnings, &udtDatabaseSchemaProperties::blnDisplayApplicationWarnings, false);
    option(ui.chkUseCustomNames, &udtDatabaseSchemaProperties::blnUseCustomNames, false);
    option(ui.chkUsePrimaryKeyPrefix, &udtDatabaseSchemaProperties::blnUsePrimaryKeyPrefix, false);
    option(ui.chkAutoAddPrimaryKeyColumn, &udtDatabaseSchemaProperties::blnAutoAddPrimaryKeyColumn, true);
    option(ui.chkMakeIdentityColumn, &udtDatabaseSchemaProperties::blnMakeIdentityColumn, true);
    option(ui.chkAutoAddStringColumn, &udtDatabaseSchemaProperties::blnAutoAddStringColumn, false);
    option(ui.chkResetForeignKeysOnTableDrag, &udtDatabaseSchemaProperties::blnSchemaResetForeignKeysOnTableDrag, false);
    connect(ui.btnResetSettingsTab, &QPushButton::clicked, this, [this] { btnResetSettingsTab_Click(); });
}

// ---- the protocol --------------------------------------------------------------------------

void frmAddEditDatabaseSchema::SetFormValues(bool add, const udtDatabaseSchemaProperties& properties,
                                             const CNamingConvention& convention)
{
    NoteFormValuesGiven();
    try {
        m_blnAdd = add;
        // Assigned in place: the appearance page was given the addresses of four members of this
        // record, and they must stay valid.
        m_udtProperties = properties;
        // The dialog owns a separate object, so ValidNamingConvention can replace it without
        // touching the caller's.
        m_convention = std::make_unique<CNamingConvention>(convention, CNamingConvention::CopyOf{});
        // The caption is built from the name box, which is not filled before Form_Activate; that
        // method sets the caption again.
        UpdateSchemaNameInCaption();
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

// Collects the result in a local record and assigns it after all boxes are read, so an exception
// while reading leaves the caller's arguments as they were. The settings flags, the undo limit and
// the appearance records come along with the copy of m_udtProperties; the other tabs are laid over
// it.
void frmAddEditDatabaseSchema::GetFormValues(udtDatabaseSchemaProperties& properties, CNamingConvention& convention,
                                             bool& appearanceChanged, bool& pageSetupChanged) const
{
    try {
        const Ui::frmAddEditDatabaseSchema& ui = *m_ui;
        // Trimming changes the boxes, which a const method can do only through the cast. It has to
        // precede the reads below, which take the texts as they stand.
        TrimAllFormTextBoxes(const_cast<frmAddEditDatabaseSchema*>(this));
        udtDatabaseSchemaProperties values = m_udtProperties;
        values.strName = ui.txtSchemaName->text();
        // The box shows line breaks as "\n": a description left alone keeps
        // its own.
        if (ui.txtSchemaDescription->toPlainText() != m_loadedDescription)
            values.strDescription = ui.txtSchemaDescription->toPlainText();
        else
            values.strDescription = TrimBlanks(m_udtProperties.strDescription);
        values.strAuthor = ui.txtSchemaAuthor->text();
        if (m_blnCreatedEdited)
            values.dtmCreated = ui.dtpCreated->dateTime();
        if (m_blnModifiedEdited)
            values.dtmLastModified = ui.dtpModified->dateTime();
        values.strVersion.setStrMajor(ui.txtMajor->text());
        values.strVersion.setStrMinor(ui.txtMinor->text());
        values.strVersion.setStrRevision(ui.txtRevision->text());

        ::udtPageSetup& page = values.udtPageSetup;
        page.lngHeightInPages = ui.cmbPagesTall->currentText().toInt();
        page.lngWidthInPages = ui.cmbPagesWide->currentText().toInt();
        // A size is parsed only if its text differs from the loaded one; otherwise the stored
        // number stays, with any digits the display leaves out. toFloat expects a point as decimal
        // mark and gives 0 for a text it cannot read.
        if (ui.txtHeight->text() != m_loadedHeight)
            page.sngPageHeight = ui.txtHeight->text().toFloat();
        if (ui.txtWidth->text() != m_loadedWidth)
            page.sngPageWidth = ui.txtWidth->text().toFloat();
        if (ui.txtMargin->text() != m_loadedMargin)
            page.sngMargin = ui.txtMargin->text().toFloat();
        page.blnShowPageNumbers = ui.chkShowPageNumbers->isChecked();
        page.blnShowPageLines = ui.chkShowPageLines->isChecked();
        page.blnPrintHeaderAndFooter = ui.chkPrintHeaderFooter->isChecked();
        page.strPrintHeader = ui.txtHeader->text();
        page.strPrintFooter = ui.txtFooter->text();
        // The inverse of LoadPageSetupTab, where 2 ticks the second button and any other value the
        // first.
        page.lngPageOrientation = ui.optOrientation_0->isChecked() ? 1 : 2;

        properties = values;
        if (m_convention)
            convention.Copy(*m_convention);
        appearanceChanged = m_blnAppearanceChanged;
        pageSetupChanged = m_blnPageSetupChanged;
    } catch (...) {
        LogFailure(QStringLiteral("GetFormValues"));
    }
}

void frmAddEditDatabaseSchema::Form_Activate()
{
    try {
        // A window is activated again whenever it regains the focus, for instance after a message
        // box. Filling the controls a second time would throw away the user's input.
        if (blnControlsLoaded())
            return;
        SetBusyCursor(this, true);
        // Restores the cursor even when filling the controls throws.
        const auto idle = qScopeGuard([this] { SetBusyCursor(this, false); });
        // Paints the window at once, so it does not stay blank while the tabs are filled.
        repaint();
        PopulateFormControls();
        UpdateSchemaNameInCaption();
        m_ui->tabSchemaProperties->setCurrentIndex(0);
        SetResult(2);
        // Set only after every control is filled; earlier, the handlers would take the loaded
        // values for edits. The dirty mark and the four flags are cleared after that, so the
        // dialog starts out unchanged.
        setControlsLoaded(true);
        setBlnDirty(false);
        m_blnAppearanceChanged = false;
        m_blnPageSetupChanged = false;
        m_blnCreatedEdited = false;
        m_blnModifiedEdited = false;
        SetBusyCursor(this, false);
        m_ui->txtSchemaName->setFocus(Qt::OtherFocusReason);
        m_ui->txtSchemaName->selectAll();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

// The Load methods catch their own exceptions and the appearance page is guarded here, so a tab
// that fails to load does not keep the others from being filled.
void frmAddEditDatabaseSchema::PopulateFormControls()
{
    LoadPropertiesTab();
    LoadPageSetupTab();
    try {
        m_appearance->LoadFormControls();
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
    LoadSettingsTab();
}

void frmAddEditDatabaseSchema::UpdateSchemaNameInCaption()
{
    try {
        setWindowTitle((m_blnAdd ? QStringLiteral("Add Database Schema: ") : QStringLiteral("Edit Database Schema: ")) +
                       TrimBlanks(m_ui->txtSchemaName->text()));
    } catch (...) {
        LogFailure(QStringLiteral("UpdateSchemaNameInCaption"));
    }
}

void frmAddEditDatabaseSchema::tabSchemaProperties_Click(int index)
{
    try {
        // Disabling comes before enabling, so if both indexes are the same the frame ends up
        // enabled.
        if (QFrame* previous = fraSchemaEdit(m_currentTab))
            previous->setEnabled(false);
        if (QFrame* now = fraSchemaEdit(index))
            now->setEnabled(true);
        m_currentTab = index;
    } catch (...) {
        LogFailure(QStringLiteral("tabSchemaProperties_Click"));
    }
}

// ---- Properties tab ------------------------------------------------------------------------

void frmAddEditDatabaseSchema::LoadPropertiesTab()
{
    try {
        Ui::frmAddEditDatabaseSchema& ui = *m_ui;
        ui.txtSchemaName->setText(TrimBlanks(m_udtProperties.strName));
        m_descriptionLimit->SetText(TrimBlanks(m_udtProperties.strDescription));
        // Read back from the box rather than taken from the record, since the box can change line
        // breaks. GetFormValues compares against this text to see whether the user edited the
        // description.
        m_loadedDescription = ui.txtSchemaDescription->toPlainText();
        ui.txtSchemaAuthor->setText(TrimBlanks(m_udtProperties.strAuthor));
        ui.dtpCreated->setDateTime(m_udtProperties.dtmCreated);
        ui.dtpModified->setDateTime(m_udtProperties.dtmLastModified);
        LoadNamingConventionComboBox();
        ui.txtMajor->setText(TrimBlanks(m_udtProperties.strVersion.strMajor()));
        ui.txtMinor->setText(TrimBlanks(m_udtProperties.strVersion.strMinor()));
        ui.txtRevision->setText(TrimBlanks(m_udtProperties.strVersion.strRevision()));
    } catch (...) {
        LogFailure(QStringLiteral("LoadPropertiesTab"));
    }
}

// Selects the held convention in the list of local ones. If it is missing there, an edited schema
// gets an extra entry for it, while a new schema is left with no selection, which
// ValidNamingConvention refuses until the user picks one.
void frmAddEditDatabaseSchema::LoadNamingConventionComboBox()
{
    try {
        QComboBox* list = m_ui->cmbNamingConventions;
        QString name = m_convention ? m_convention->strFilename() : QString();
        // A convention without a file name is looked up under the default file's name.
        if (name.isEmpty())
            name = DefaultNamingConventionFile;
        LoadComboBoxWithLocalNamingConventions(list, name, true);
        // The list takes its first entry by itself; only the held name counts.
        if (list->currentIndex() >= 0 && list->currentText().compare(name, Qt::CaseInsensitive) != 0)
            list->setCurrentIndex(-1);
        if (list->currentIndex() < 0 && !m_blnAdd) {
            // This entry stands for the convention the dialog already holds; ValidNamingConvention
            // accepts it without loading a file.
            list->addItem(UnsavedNamingConvention);
            list->setCurrentIndex(list->count() - 1);
        }
        list->update();
    } catch (...) {
        LogFailure(QStringLiteral("LoadNamingConventionComboBox"));
    }
}

// Judges keys for the version and number boxes before the boxes see them. Returning true drops the
// key; whatever is not refused goes on to the base class filter.
bool frmAddEditDatabaseSchema::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const Ui::frmAddEditDatabaseSchema& ui = *m_ui;
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        auto* box = qobject_cast<QLineEdit*>(watched);
        // Keys without text, such as the arrows, are no characters and pass unjudged. Tab and
        // Enter can carry a one-character text, so they are excluded by key.
        const bool character = box && text.size() == 1 && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
                               key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter;
        const int16_t code = character ? int16_t(text.at(0).unicode()) : int16_t(0);
        if (watched == ui.txtMajor || watched == ui.txtMinor || watched == ui.txtRevision) {
            if (!character)
                return CDialogForm::eventFilter(watched, event);
            const int which = watched == ui.txtMajor ? 0 : watched == ui.txtMinor ? 1 : 2;
            // The rule gets the box's text from before the key. On MoveToNextBox the focus goes
            // from major to minor or from minor to revision and the key is consumed, so it is
            // typed in neither box; any answer other than Pass just drops it.
            switch (VersionBoxKey(which, code, box->text())) {
            case KeyAnswer::Pass:
                break;
            case KeyAnswer::MoveToNextBox:
                (which == 0 ? ui.txtMinor : ui.txtRevision)->setFocus(Qt::TabFocusReason);
                return true;
            default:
                return true;
            }
        } else if (watched == ui.txtWidth || watched == ui.txtHeight || watched == ui.txtMargin) {
            // Every character the margin box receives counts, dropped or not.
            if (watched == ui.txtMargin && character && blnControlsLoaded())
                m_blnPageSetupChanged = true;
            // The selection is passed along because a typed character replaces it. selectionStart
            // is -1 when nothing is selected.
            if (character && NumberBoxKey(code, box->text(), box->selectionStart(), int(box->selectedText().size())) !=
                                 KeyAnswer::Pass)
                return true;
        }
    }
    return CDialogForm::eventFilter(watched, event);
}

// ---- Page Setup tab ------------------------------------------------------------------------

void frmAddEditDatabaseSchema::LoadPageCountComboBoxes()
{
    try {
        Ui::frmAddEditDatabaseSchema& ui = *m_ui;
        for (QComboBox* pages : {ui.cmbPagesTall, ui.cmbPagesWide}) {
            // Emptied first, so filling the lists again adds no duplicates.
            pages->clear();
            for (int count = 1; count <= 12; ++count) {
                pages->addItem(QString::number(count));
                // Entry n sits at index n - 1, so "2" is index 1.
                if (count == 2)
                    pages->setCurrentIndex(1);
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadPageCountComboBoxes"));
    }
}

// Shows the stored page setup. The page lists must be filled before a count is selected, and a
// count of 5 selects index 4.
void frmAddEditDatabaseSchema::LoadPageSetupTab()
{
    try {
        Ui::frmAddEditDatabaseSchema& ui = *m_ui;
        const ::udtPageSetup& page = m_udtProperties.udtPageSetup;
        LoadPageCountComboBoxes();
        // A count outside 1 to 12 keeps the list's "2".
        if (page.lngHeightInPages >= 1 && page.lngHeightInPages <= 12)
            ui.cmbPagesTall->setCurrentIndex(page.lngHeightInPages - 1);
        if (page.lngWidthInPages >= 1 && page.lngWidthInPages <= 12)
            ui.cmbPagesWide->setCurrentIndex(page.lngWidthInPages - 1);
        // The formatted texts are kept as well as shown: GetFormValues compares the boxes with
        // them to find the sizes the user changed.
        m_loadedWidth = FormatPageNumber(page.sngPageWidth);
        m_loadedHeight = FormatPageNumber(page.sngPageHeight);
        m_loadedMargin = FormatPageNumber(page.sngMargin);
        ui.txtWidth->setText(m_loadedWidth);
        ui.txtHeight->setText(m_loadedHeight);
        ui.txtMargin->setText(m_loadedMargin);
        (page.lngPageOrientation == 2 ? ui.optOrientation_1 : ui.optOrientation_0)->setChecked(true);
        ui.chkShowPageNumbers->setChecked(page.blnShowPageNumbers);
        ui.chkShowPageLines->setChecked(page.blnShowPageLines);
        ui.txtHeader->setText(page.strPrintHeader);
        ui.txtFooter->setText(page.strPrintFooter);
        ui.chkPrintHeaderFooter->setChecked(page.blnPrintHeaderAndFooter);
        // Called directly because setChecked emits toggled only when the state changes; a box that
        // already matches would leave the header and footer controls as they were.
        ConfigurePrintHeaderFooterFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadPageSetupTab"));
    }
}

void frmAddEditDatabaseSchema::ConfigurePrintHeaderFooterFunctionality()
{
    try {
        Ui::frmAddEditDatabaseSchema& ui = *m_ui;
        const bool on = ui.chkPrintHeaderFooter->isChecked();
        // The boxes are only disabled, not emptied: their texts are still returned by
        // GetFormValues and are there when printing is switched on again.
        for (QWidget* control : {static_cast<QWidget*>(ui.lblHeader), static_cast<QWidget*>(ui.txtHeader),
                                 static_cast<QWidget*>(ui.lblFooter), static_cast<QWidget*>(ui.txtFooter)})
            control->setEnabled(on);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigurePrintHeaderFooterFunctionality"));
    }
}

// Shared by the page counts, the sizes, the margin and the orientation. It sets the separate page
// setup flag that GetFormValues reports, besides the general dirty mark.
void frmAddEditDatabaseSchema::PageSetupEdited()
{
    if (!blnControlsLoaded())
        return;
    setDirty(true);
    m_blnPageSetupChanged = true;
}

// Rewrites a number box on leaving it, in the form LeftNumberBoxText gives. A changed text raises
// textChanged and so counts as a page setup edit; an unchanged one is not set again.
void frmAddEditDatabaseSchema::NumberBox_LostFocus(QLineEdit* box)
{
    try {
        const QString shown = LeftNumberBoxText(box->text());
        if (shown != box->text())
            box->setText(shown);
    } catch (...) {
        LogFailure(box->objectName() + QStringLiteral("_LostFocus"));
    }
}

void frmAddEditDatabaseSchema::btnResetPrinting_Click()
{
    try {
        // Any answer but Yes leaves everything as it is.
        if (MsgBox(QStringLiteral("Are you sure you want to reset the Printing Properties?"), vbYesNo | vbQuestion,
                   QStringLiteral("Reset Printing Properties")) != vbYes)
            return;
        Ui::frmAddEditDatabaseSchema& ui = *m_ui;
        m_udtProperties.udtPageSetup.strPrintHeader = kDefaultPrintHeader;
        m_udtProperties.udtPageSetup.strPrintFooter = kDefaultPrintFooter;
        // The boxes have to be set along with the record, because GetFormValues takes the header
        // and footer from them.
        ui.txtHeader->setText(kDefaultPrintHeader);
        ui.txtFooter->setText(kDefaultPrintFooter);
        m_udtProperties.udtPageSetup.blnPrintHeaderAndFooter = true;
        ui.chkPrintHeaderFooter->setChecked(true);
        // Needed when the box was ticked already, since toggled is not emitted then.
        ConfigurePrintHeaderFooterFunctionality();
        setDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("btnResetPrinting_Click"));
    }
}

// ---- Appearance tab ------------------------------------------------------------------------

void frmAddEditDatabaseSchema::AppearanceReset()
{
    // Overwrites the four records in place, so the addresses held by the appearance page now lead
    // to the global values. The page must then reload its controls to show them.
    m_udtProperties.udtCommentAppearance = udtGlobalCommentAppearance();
    m_udtProperties.udtSchemaForeignKeyAppearance = udtGlobalForeignKeyAppearance();
    m_udtProperties.udtSchemaTableAppearance = udtGlobalTableAppearance();
    m_udtProperties.udtSchemaViewAppearance = udtGlobalViewAppearance();
    m_appearance->LoadFormControls();
    // Set here explicitly, so the reset is reported as a change whether or not reloading the
    // controls raised a signal.
    m_blnAppearanceChanged = true;
    setDirty(true);
}

// ---- Settings tab --------------------------------------------------------------------------

void frmAddEditDatabaseSchema::LoadSettingsTab()
{
    try {
        Ui::frmAddEditDatabaseSchema& ui = *m_ui;
        // Goes through the rules of the limit box, which store the settled value back into the
        // record.
        m_undo->Load(m_udtProperties.lngUndoRedoLimit);
        const udtDatabaseSchemaProperties& values = m_udtProperties;
        // The values are copied before any box is set. During a reset the controls count as
        // loaded, so each setChecked that changes a box runs SettingsCheck_Click, which writes
        // into this same record and can clear the identity flag.
        const bool warnings = values.blnDisplayApplicationWarnings;
        const bool customNames = values.blnUseCustomNames;
        const bool prefix = values.blnUsePrimaryKeyPrefix;
        const bool primaryKey = values.blnAutoAddPrimaryKeyColumn;
        const bool identity = values.blnMakeIdentityColumn;
        const bool stringColumn = values.blnAutoAddStringColumn;
        const bool resetKeys = values.blnSchemaResetForeignKeysOnTableDrag;
        ui.chkDisplayApplicationWarnings->setChecked(warnings);
        ui.chkUseCustomNames->setChecked(customNames);
        ui.chkUsePrimaryKeyPrefix->setChecked(prefix);
        ui.chkAutoAddPrimaryKeyColumn->setChecked(primaryKey);
        ui.chkMakeIdentityColumn->setChecked(identity);
        ui.chkAutoAddStringColumn->setChecked(stringColumn);
        ui.chkResetForeignKeysOnTableDrag->setChecked(resetKeys);
        // Runs last to settle the pair: with the primary key column off, the identity box ends up
        // unticked and disabled even if its stored flag was on.
        ConfigureIdentityColumnFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadSettingsTab"));
    }
}

// Keeps the rule that an identity column needs the automatic primary key column. Switching that
// off clears the identity flag for good: with both on, unticking and reticking the primary key box
// enables the identity box again but leaves it unticked.
void frmAddEditDatabaseSchema::ConfigureIdentityColumnFunctionality()
{
    try {
        QCheckBox* identity = m_ui->chkMakeIdentityColumn;
        // Decided by the record, not by the check box, so callers must store the new flag before
        // calling.
        if (m_udtProperties.blnAutoAddPrimaryKeyColumn) {
            identity->setEnabled(true);
        } else {
            identity->setEnabled(false);
            // Stops toggled from running SettingsCheck_Click, which would call this method again.
            // The record is therefore updated by hand below.
            const QSignalBlocker quiet(identity);
            identity->setChecked(false);
            m_udtProperties.blnMakeIdentityColumn = false;
        }
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureIdentityColumnFunctionality"));
    }
}

void frmAddEditDatabaseSchema::SettingsCheck_Click(bool udtDatabaseSchemaProperties::*field, bool checked,
                                                   bool identityRule)
{
    try {
        // While the tab is first filled, the boxes only show the record and must not write to it.
        if (!blnControlsLoaded())
            return;
        // Stored before the identity rule runs, because the rule reads the flag from the record.
        m_udtProperties.*field = checked;
        if (identityRule)
            ConfigureIdentityColumnFunctionality();
        setDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("SettingsCheck_Click"));
    }
}

void frmAddEditDatabaseSchema::btnResetSettingsTab_Click()
{
    try {
        if (MsgBox(QStringLiteral("Are you sure you want to reset the Schema Settings?"), vbYesNo | vbQuestion,
                   QStringLiteral("Reset Schema Settings")) != vbYes)
            return;
        udtDatabaseSchemaProperties& values = m_udtProperties;
        // Replaces only the values of this tab with the global ones. All of them are in the record
        // before LoadSettingsTab shows them, since it reads the record.
        values.lngUndoRedoLimit = lngGlobalUndoRedoLimit();
        values.blnDisplayApplicationWarnings = blnGlobalDisplayApplicationWarnings();
        values.blnUseCustomNames = blnGlobalUseCustomNames();
        values.blnUsePrimaryKeyPrefix = blnGlobalUsePrimaryKeyPrefix();
        values.blnAutoAddPrimaryKeyColumn = blnGlobalAutoAddPrimaryKeyColumn();
        values.blnMakeIdentityColumn = blnGlobalMakeIdentityColumn();
        values.blnAutoAddStringColumn = blnGlobalAutoAddStringColumn();
        values.blnSchemaResetForeignKeysOnTableDrag = blnGlobalResetForeignKeysOnTableDrag();
        LoadSettingsTab();
        // Boxes that already show the global values emit nothing, so the mark is set here.
        setDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("btnResetSettingsTab_Click"));
    }
}

// ---- OK and the checks ---------------------------------------------------------------------

void frmAddEditDatabaseSchema::btnOK_Click()
{
    // OK is ignored while the multi-line description has the focus; the focus handlers from
    // WireControls set and clear the flag.
    if (m_blnDescriptionFocus)
        return;
    CDialogForm::btnOK_Click();
}

// Runs the checks one after another and collects a line for each problem, so the user sees them
// all in one message. An exception counts as invalid.
bool frmAddEditDatabaseSchema::ValidData()
{
    try {
        // Comes first, so the checks judge the same trimmed texts that GetFormValues later reads.
        TrimAllFormTextBoxes(this);
        const Ui::frmAddEditDatabaseSchema& ui = *m_ui;
        QString problems;
        bool valid = true;
        const bool width = ValidPageWidth(ui.txtWidth->text(), problems);
        const bool height = ValidPageHeight(ui.txtHeight->text(), problems);
        valid = width && height;
        // The margin is judged against the page size, so it is checked only when width and height
        // are both valid.
        if (width && height)
            valid = ValidMargin(ui.txtMargin->text(), ui.txtHeight->text(), ui.txtWidth->text(), problems) && valid;
        // Each check stands left of &&, so it still runs after an earlier one failed. With the
        // operands swapped, a wrong page width would hide a wrong version number.
        valid = ValidNamingConvention(problems) && valid;
        valid = ValidVersion(problems) && valid;
        valid = ValidUndoRedoLimit(m_undo->Text(), problems) && valid;
        if (!valid) {
            ShowCorrections(problems);
        }
        return valid;
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

// Accepts the held convention as it is and loads any other choice from its file. A successful load
// replaces m_convention at once, even if a later check in ValidData fails.
bool frmAddEditDatabaseSchema::ValidNamingConvention(QString& problems)
{
    try {
        QComboBox* list = m_ui->cmbNamingConventions;
        if (list->currentIndex() < 0) {
            problems += QStringLiteral(" - You must choose a valid Naming Convention") + textconstants::CRLF;
            return false;
        }
        const QString chosen = list->currentText();
        if (chosen == UnsavedNamingConvention)
            return true;
        // The file is not read again for the name already held; the dialog's own copy counts.
        if (m_convention && chosen == m_convention->strFilename())
            return true;
        // Loaded into a new object, so a file that cannot be read leaves m_convention untouched.
        auto loaded = std::make_unique<CNamingConvention>();
        if (loaded->LoadNamingConventionFromFile(chosen)) {
            m_convention = std::move(loaded);
            return true;
        }
        problems += QStringLiteral(" - The chosen Naming Convention is invalid") + textconstants::CRLF;
        // Refilling the list changes its index several times; the blocker keeps that from marking
        // the dialog as edited.
        const QSignalBlocker quiet(list);
        // Fills the list again and goes back to the held convention, since the chosen one could
        // not be loaded.
        LoadNamingConventionComboBox();
        return false;
    } catch (...) {
        LogFailure(QStringLiteral("ValidNamingConvention"));
        return false;
    }
}

// Tests all three parts without stopping at the first bad one, so up to three lines can be added
// to the message.
bool frmAddEditDatabaseSchema::ValidVersion(QString& problems)
{
    try {
        const Ui::frmAddEditDatabaseSchema& ui = *m_ui;
        // Used only for its rules: the texts come from the boxes, and the stored version stays as
        // it is until GetFormValues builds its result.
        const CVersion& version = m_udtProperties.strVersion;
        bool valid = true;
        if (!version.ValidMajorOrMinor(ui.txtMajor->text())) {
            problems += QStringLiteral(" - Major Version is invalid") + textconstants::CRLF;
            valid = false;
        }
        if (!version.ValidMajorOrMinor(ui.txtMinor->text())) {
            problems += QStringLiteral(" - Minor Version is invalid") + textconstants::CRLF;
            valid = false;
        }
        if (!version.ValidRevision(ui.txtRevision->text())) {
            problems += QStringLiteral(" - Revision Version is invalid") + textconstants::CRLF;
            valid = false;
        }
        return valid;
    } catch (...) {
        LogFailure(QStringLiteral("ValidVersion"));
        return false;
    }
}
