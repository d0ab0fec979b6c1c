// The generate options dialog's frame: inputs and outputs, the output
// panels, the target, browsing, validation, keys (the tree's too, with its
// tooltip) and closing.

#include "frmGenerateSQL.h"
#include "ui_frmGenerateSQL.h"

#include "CBusyCursor.h"
#include "CDatabaseSchema.h"
#include "CKeyPreview.h"
#include "CTreeView.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modDatabaseUtilities.h"
#include "modDialogControls.h"
#include "modGraphicsValues.h"
#include "modInputCodes.h"
#include "modScriptFiles.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSignalBlocker>

using textconstants::CRLF;

namespace {

constexpr int32_t kGenerateDesignHeightTwips = 6870;
const QString kGenerateForm = QStringLiteral("frmGenerateSQL");

} // namespace

frmGenerateSQL::frmGenerateSQL(QWidget* parent)
    : CDialogForm(kGenerateForm, parent), m_ui(std::make_unique<Ui::frmGenerateSQL>())
{
    m_ui->setupUi(this);
    setObjectName(kGenerateForm);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    SetOwnedByMainWindow(true);
    HandleGetMinMaxInfoEvent(this, MinimumSizeTwips, MinimumSizeTwips);
    resize(TwipsToPixels(MinimumSizeTwips, TwipsPerPixelX()),
           TwipsToPixels(kGenerateDesignHeightTwips, TwipsPerPixelY()));
    CTreeView* tree = m_ui->tvwSchemaObjects;
    tree->setHeaderHidden(true);
    tree->SetCheckBoxes(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->viewport()->setMouseTracking(true);
    m_ui->chkCheckAll->setTristate(true);
    m_ui->txtSchemaObjects->hide();
    m_ui->picSchemaObjects->hide();
    m_busy = std::make_unique<CBusyCursor>();
    m_busy->Initialize(this);
    WireControls();
    Clear();
}

frmGenerateSQL::~frmGenerateSQL()
{
    try {
        Clear();
    } catch (...) {
        ReportFailureLine(QStringLiteral("frmGenerateSQL::Form_UnLoad .  "));
    }
}

CTreeView* frmGenerateSQL::tvwSchemaObjects() const
{
    return m_ui->tvwSchemaObjects;
}

void frmGenerateSQL::Clear()
{
    try {
        setBlnDirty(true);
        ResetGuardFlags();
        m_blnHandlingNodeCheck = false;
        m_dbsSchema = nullptr;
        m_enuGenerateTo = 0;
        m_strFolder.clear();
        m_strFileName.clear();
        for (std::vector<int32_t>& list : m_lngIDs)
            list = NewLongArray();
        SetResult(2);
        m_intShiftState = 0;
        if (m_busy)
            m_busy->SetBusyCursor(false, true);
    } catch (...) {
        ReportFailureLine(QStringLiteral("frmGenerateSQL::Clear .  "));
    }
}

void frmGenerateSQL::WireControls()
{
    Ui::frmGenerateSQL& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    CTypingLimit::Apply(ui.txtTargetFilename, 50);
    auto* focus = new CFocusTracker(this);
    focus->SelectAllOnFocus(ui.txtTargetFilename);
    connect(ui.cmbOutputTo, &QComboBox::currentIndexChanged, this, [this](int index) { SetOutput(index); });
    connect(ui.btnTargetDatabase, &QPushButton::clicked, this, [this] { btnTargetDatabase_Click(); });
    connect(ui.btnBrowse, &QPushButton::clicked, this, [this] { btnBrowse_Click(); });
    connect(ui.chkCheckAll, &QCheckBox::stateChanged, this, [this] { chkCheckAll_Click(); });
    CTreeView* tree = ui.tvwSchemaObjects;
    connect(tree, &QTreeWidget::itemChanged, this, [this, tree](QTreeWidgetItem* node, int) {
        // Only the user's check changes arrive here (the dialog's own run
        // with the signals blocked); the stored mark tells a check change
        // from any other change of the node.
        if (tree->Checked(node) != node->data(0, CTreeView::CheckedRole).toBool())
            tvwSchemaObjects_NodeCheck(node);
    });
    tree->installEventFilter(this);
    tree->viewport()->installEventFilter(this);
    m_keys = new CKeyPreview(
        this, [this](QKeyEvent* event) { return Form_KeyDown(event); },
        [](const QKeyEvent* event) {
            return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                   ShiftState(event->modifiers()) == vbAltMask;
        },
        [this](QKeyEvent*) {
            m_intShiftState = 0;
            return false;
        });
}

// ---- the protocol --------------------------------------------------------------------

void frmGenerateSQL::SetFormValues(CDatabaseSchema* document, int32_t generateTo, const QString& folder,
                                   const QString& fileName, bool dropAllDatabaseObjects,
                                   const std::vector<int32_t>& tableIDs, const std::vector<int32_t>& viewIDs,
                                   const std::vector<int32_t>& storedProcedureIDs,
                                   const std::vector<int32_t>& functionIDs, bool includeBeforeScripts,
                                   bool includeAfterScripts)
{
    NoteFormValuesGiven();
    try {
        m_dbsSchema = document;
        m_enuGenerateTo = generateTo;
        m_strFolder = folder;
        m_strFileName = fileName;
        m_blnDropAll = dropAllDatabaseObjects;
        m_blnBeforeScripts = includeBeforeScripts;
        m_blnAfterScripts = includeAfterScripts;
        CopyLongArray(tableIDs, m_lngIDs[Tables]);
        CopyLongArray(viewIDs, m_lngIDs[Views]);
        CopyLongArray(storedProcedureIDs, m_lngIDs[StoredProcedures]);
        CopyLongArray(functionIDs, m_lngIDs[Functions]);
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

void frmGenerateSQL::GetFormValues(udtGenerateSQLFormValues& values) const
{
    try {
        const Ui::frmGenerateSQL& ui = *m_ui;
        values.enuGenerateTo = ui.cmbOutputTo->currentIndex();
        values.strGenerateToFilePath = ui.txtTargetPath->text();
        values.strGenerateToFileFilename = ui.txtTargetFilename->text();
        values.blnDropAllDatabaseObjects = ui.chkClearDatabase->isChecked();
        std::array<std::vector<int32_t>, IDListCount> lists;
        GetSelectedObjects(lists);
        GetSelectedPermissions(values.blnGenerateFunctionPermissions, values.blnGenerateStoredProcedurePermissions,
                               values.blnGenerateTablePermissions, values.blnGenerateViewPermissions);
        CopyLongArray(lists[CheckConstraints], values.lngCheckConstraintIDs);
        CopyLongArray(lists[ForeignKeys], values.lngForeignKeyIDs);
        CopyLongArray(lists[Functions], values.lngFunctionIDs);
        CopyLongArray(lists[Indexes], values.lngIndexIDs);
        CopyLongArray(lists[Rules], values.lngRuleIDs);
        CopyLongArray(lists[StoredProcedures], values.lngStoredProcedureIDs);
        CopyLongArray(lists[Tables], values.lngTableIDs);
        CopyLongArray(lists[Triggers], values.lngTriggerIDs);
        CopyLongArray(lists[Types], values.lngTypeIDs);
        CopyLongArray(lists[UniqueConstraints], values.lngUniqueConstraintIDs);
        CopyLongArray(lists[Views], values.lngViewIDs);
        values.blnIncludeBeforeScripts = IsBeforeScriptChecked();
        values.blnIncludeAfterScripts = IsAfterScriptChecked();
    } catch (...) {
        LogFailure(QStringLiteral("GetFormValues"));
    }
}

void frmGenerateSQL::SetBusy(bool busy)
{
    if (m_busy)
        m_busy->SetBusyCursor(busy);
}

void frmGenerateSQL::Form_Activate()
{
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        if (m_dbsSchema == nullptr) {
            WriteLog(QStringLiteral("frmGenerateSQL::Form_Activate().  Error: Database Schema not set."), true);
            SetResult(2);
            HideForm();
            return;
        }
        if (blnControlsLoaded())
            return;
        LoadFormControls();
        setControlsLoaded(true);
        if (m_ui->tvwSchemaObjects->NodeCount() < 9) {
            MsgBox(QStringLiteral("This schema does not contain any valid objects to generate SQL."),
                   vbOKOnly | vbInformation, QStringLiteral("Generate SQL Error"));
            SetResult(2);
            HideForm();
        }
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

void frmGenerateSQL::LoadFormControls()
{
    try {
        Ui::frmGenerateSQL& ui = *m_ui;
        DisplayDatabaseTarget();
        ui.txtTargetPath->setText(m_strFolder);
        ui.txtTargetPath->setToolTip(m_strFolder);
        ui.txtTargetFilename->setText(m_strFileName);
        {
            const QSignalBlocker quiet(ui.cmbOutputTo);
            ui.cmbOutputTo->setCurrentIndex(m_enuGenerateTo >= 0 && m_enuGenerateTo < ui.cmbOutputTo->count()
                                                ? m_enuGenerateTo
                                                : -1);
        }
        ui.chkClearDatabase->setChecked(m_blnDropAll);
        SetOutput(m_enuGenerateTo);
        // No paint is forced here: the window may not be on the screen yet,
        // and the fill's first pending-events turn paints it with its
        // progress box.
        LoadSchemaObjects();
        ui.cmbOutputTo->setFocus(Qt::OtherFocusReason);
        ui.tvwSchemaObjects->raise();
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

// ---- output and target ----------------------------------------------------------------

void frmGenerateSQL::DisplayDatabaseTarget()
{
    try {
        if (m_dbsSchema == nullptr)
            return;
        Ui::frmGenerateSQL& ui = *m_ui;
        const udtServerConnection target = m_dbsSchema->GetDatabaseTarget();
        ui.txtServer->setText(target.strServer);
        {
            const QSignalBlocker quiet(ui.cmbDatabaseType);
            LoadComboboxWithDatabaseServerTypes(ui.cmbDatabaseType, target.lngType);
        }
        ui.txtDatabase->setText(target.lngType == 2 ? QString() : target.strName);
    } catch (...) {
        LogFailure(QStringLiteral("DisplayDatabaseTarget"));
    }
}

void frmGenerateSQL::SetOutput(int32_t generateTo)
{
    try {
        Ui::frmGenerateSQL& ui = *m_ui;
        ui.fraGenerateToDatabaseOptions->setEnabled(false);
        ui.fraGenerateToDiskOptions->setEnabled(true);
        ui.fraGenerateToDatabaseOptions->hide();
        ui.fraGenerateToDiskOptions->hide();
        ui.lblNoOptions->hide();
        if (generateTo == GenerateToDatabase) {
            ui.fraGenerateToDatabaseOptions->setEnabled(true);
            ui.fraGenerateToDatabaseOptions->show();
        } else if (generateTo == GenerateToFile) {
            ui.fraGenerateToDiskOptions->show();
        } else {
            ui.lblNoOptions->show();
        }
    } catch (...) {
        LogFailure(QStringLiteral("SetOutput"));
    }
}

void frmGenerateSQL::btnTargetDatabase_Click()
{
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        if (m_dbsSchema == nullptr)
            return;
        m_dbsSchema->EditTargetDatabase();
        DisplayDatabaseTarget();
    } catch (...) {
        LogFailure(QStringLiteral("btnTargetDatabase_Click"));
    }
}

void frmGenerateSQL::btnBrowse_Click()
{
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        QLineEdit* box = m_ui->txtTargetPath;
        box->setText(TrimBlanks(box->text()));
        QString folder = BrowseForFolder(this, QStringLiteral("Select a folder to Generate SQL to."), box->text(), true);
        if (!folder.isEmpty()) {
            if (!folder.endsWith(QLatin1Char('/')))
                folder += QLatin1Char('/');
            box->setText(folder);
        }
        box->setToolTip(box->text());
    } catch (...) {
        LogFailure(QStringLiteral("btnBrowse_Click"));
    }
}

// ---- OK, Cancel and keys --------------------------------------------------------------

bool frmGenerateSQL::ValidData()
{
    try {
        const Ui::frmGenerateSQL& ui = *m_ui;
        if (m_dbsSchema == nullptr)
            return false;
        const udtServerConnection target = m_dbsSchema->GetDatabaseTarget();
        const int output = ui.cmbOutputTo->currentIndex();
        QString problems;
        if (output == GenerateToDatabase)
            ValidLoginInformation(target, false, problems, true);
        if (output == GenerateToFile) {
            if (ui.txtTargetPath->text().isEmpty())
                problems += QStringLiteral(" - You must select a target folder.") + CRLF;
            // A name the generator's reduction empties counts as none.
            const QString fileName = ui.txtTargetFilename->text();
            if (fileName.isEmpty() || SafeFileName(fileName).isEmpty())
                problems += QStringLiteral(" - You must select a target filename.") + CRLF;
        }
        if (!AreAnyObjectsSelected())
            problems += QStringLiteral(" - You must select at least one Schema Object.") + CRLF;
        if (IsSameText(target.strName, QStringLiteral("MASTER"), 1))
            problems += QStringLiteral(" - Cannot generate the 'Master' Database.") + CRLF;
        if (output == GenerateToDatabase && ui.chkClearDatabase->isChecked()) {
            for (const char* system : {"model", "msdb", "tempdb"}) {
                if (IsSameText(target.strName, QString::fromLatin1(system), 1)) {
                    problems += QStringLiteral(" - Cannot drop all Database Objects of the '") + target.strName +
                                QStringLiteral("' Database.") + CRLF;
                }
            }
        }
        return PassOrShowCorrections(problems.isEmpty(), problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

void frmGenerateSQL::btnOK_Click()
{
    try {
        if (!ValidData())
            return;
        if (m_ui->chkClearDatabase->isChecked() && m_ui->cmbOutputTo->currentIndex() == GenerateToDatabase &&
            !ConfirmDropAllDatabaseObjects(false))
            return;
        SetResult(1);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

void frmGenerateSQL::btnCancel_Click()
{
    SetResult(2);
    HideForm();
}

bool frmGenerateSQL::Form_KeyDown(QKeyEvent* event)
{
    try {
        m_intShiftState = ShiftState(event->modifiers());
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_intShiftState == vbAltMask) {
            ToggleMaximized();
            return true;
        }
    } catch (...) {
        LogFailure(QStringLiteral("Form_KeyDown"));
    }
    return false;
}

// ---- the tree's keys and tooltip ---------------------------------------------------------

bool frmGenerateSQL::eventFilter(QObject* watched, QEvent* event)
{
    CTreeView* tree = m_ui->tvwSchemaObjects;
    if (watched == tree || watched == tree->viewport()) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            m_intTreeInputShift = ShiftState(key->modifiers());
            // Typed characters change nothing but a box (Space); Tab passes.
            if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
                key->key() != Qt::Key_Space)
                return true;
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            m_intTreeInputShift = ShiftState(static_cast<QMouseEvent*>(event)->modifiers());
            break;
        case QEvent::MouseMove:
            if (watched == tree->viewport()) {
                const QTreeWidgetItem* node = tree->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                bool isNumber = false;
                const int tag = node ? node->data(0, CTreeView::TagRole).toString().toInt(&isNumber) : 0;
                tree->setToolTip(isNumber && tag == enuSchemaObjectTable
                                     ? QStringLiteral("Ctrl+Click to select/deselect Table without changing child nodes")
                                     : QString());
            }
            break;
        default:
            break;
        }
    }
    return CDialogForm::eventFilter(watched, event);
}
