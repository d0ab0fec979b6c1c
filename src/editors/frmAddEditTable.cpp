// The table dialog's frame: loading, the protocol, activation, the name, OK and Cancel, the tab switch, the keys.

#include "frmAddEditTable.h"
#include "ui_frmAddEditTable.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CKeyPreview.h"
#include "CNamingConvention.h"
#include "CObjectNameBoxes.h"
#include "CTable.h"
#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modInputCodes.h"
#include "modTableEditorKeys.h"
#include "modTableEditorRules.h"
#include "modUtilities.h"

#include <QColor>
#include <QKeyEvent>
#include <QPalette>

#include <algorithm>

using namespace tableeditor;
using textconstants::CRLF;

namespace {

constexpr int kMaximumRootLength = 64;

TableNameBoxes NameBoxes(const Ui::frmAddEditTable& ui)
{
    return {ui.txtTableRootName->text(), ui.txtPrefix->text(), ui.txtSuffix->text(),
            ui.txtPrimaryKeyReferencesPrefix->text(), ui.chkUseNamingConvention->isChecked(),
            ui.chkUsePrimaryKeyReferences->isChecked()};
}

// The key codes of the map for Qt's keys: Enter and Space besides the
// virtual-key codes.
int16_t TableEditorKeyCode(int qtKey)
{
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
        return keys::Enter;
    return qtKey == Qt::Key_Space ? keys::Space : VirtualKeyCode(qtKey);
}

// The state the key map reads: the tab, the constraint kind, the focus and the column list's.
KeyContext CurrentKeyContext(const Ui::frmAddEditTable& ui)
{
    return {.tab = ui.tabEditMode->currentIndex(),
            .kind = ui.fraTableEdit_2->ConstraintKind(),
            .focus = ui.fraColumns->ListHasFocus()              ? FocusedControl::ColumnList
                     : ui.fraTableEdit_1->DescriptionHasFocus() ? FocusedControl::Description
                                                                : FocusedControl::Other,
            .labelEdit = ui.fraColumns->blnLabelEdit(),
            .columnsEnabled = ui.fraColumns->ListEnabled()};
}

} // namespace

// ---- loading and the protocol ---------------------------------------------------

frmAddEditTable::frmAddEditTable(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditTable"), QStringLiteral("Table"),
                      &CDatabaseSchema::IsValidTableID, parent),
      m_ui(std::make_unique<Ui::frmAddEditTable>())
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    SetOwnedByMainWindow(true);
    // The frame and the name boxes (the owner's is on the Advanced tab's part).
    // The table's record keeps its custom prefix and suffix in its own item and
    // says "use the naming convention" where the others say "custom".
    Ui::frmAddEditTable& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    // Only the page shown is enabled.
    connect(ui.tabEditMode, &QTabWidget::currentChanged, this, [this](int tab) {
        for (int page = 0; page < m_ui->tabEditMode->count(); ++page)
            m_ui->tabEditMode->widget(page)->setEnabled(page == tab);
    });
    m_focus = new CFocusTracker(this);
    using Parts = CObjectNameBoxes::Parts;
    CObjectNameBoxes::Adapter names;
    names.read = [this](Parts& parts) {
        const CTable* table = tblTable();
        if (table == nullptr)
            return false;
        const udtTableProperties r = table->udtTableProperties();
        parts = {r.udtCustomNamingConventionItem.strPrefix, r.strRootName, r.udtCustomNamingConventionItem.strSuffix,
                 !r.blnUseNamingConvention};
        return true;
    };
    names.write = [this](const Parts& parts) {
        EditTableRecord([&parts](udtTableProperties& r) {
            r.udtCustomNamingConventionItem.strPrefix = parts.prefix;
            r.strRootName = parts.root;
            r.udtCustomNamingConventionItem.strSuffix = parts.suffix;
            r.blnUseNamingConvention = !parts.custom;
        });
    };
    names.reload = [this] { LoadTableName(); };
    names.caption = [this] { UpdateTableName(false); };
    names.writeOwner = [this](const QString& owner) {
        return EditTableRecord([&owner](udtTableProperties& r) { r.strOwner = owner.trimmed(); });
    };
    // Any typing marks the dialog changed, also while loading; the root retitles it.
    names.typed = [this](CObjectNameBoxes::Part part) {
        if (part == CObjectNameBoxes::Part::Root)
            UpdateTableName(false);
        setBlnDirty(true);
    };
    m_names = std::make_unique<CObjectNameBoxes>(
        *this, *m_focus,
        CObjectNameBoxes::Boxes{ui.txtPrefix, ui.txtTableRootName, ui.txtSuffix, ui.chkUseNamingConvention,
                                ui.fraTableEdit_1->OwnerBox()},
        std::move(names),
        CObjectNameBoxes::Options{.kind = QStringLiteral("Table"), .rootLimit = kMaximumRootLength, .prefixPassing = {},
                                  .conventionLocksRoot = false,
                                  .ownerCommit = CObjectNameBoxes::OwnerCommitMode::OnLeaving, .inverted = true,
                                  .guard = &m_blnUpdatingName, .commitBeforeEnding = true});

    connect(ui.chkUsePrimaryKeyReferences, &QCheckBox::toggled, this, [this] {
        if (!blnControlsLoaded())
            return;
        Trapped("chkUsePrimaryKeyReferences_Click", true, [&] {
            if (CTable* table = EditTableRecord([this](udtTableProperties& r) {
                    r.blnUsePrimaryKeyReferencesPrefix = m_ui->chkUsePrimaryKeyReferences->isChecked();
                    r.strRootName = m_ui->txtTableRootName->text().trimmed();
                })) {
                m_ui->txtPrimaryKeyReferencesPrefix->setText(table->strPrimaryKeyReferencesPrefix());
                m_ui->txtTableRootName->setText(table->udtTableProperties().strRootName);
                UpdateTableName(true);
            }
        });
    });
    m_focus->SelectAllOnFocus(ui.txtPrimaryKeyReferencesPrefix);
    // The references prefix is shown, never typed: light grey, grey text.
    QPalette shown = ui.txtPrimaryKeyReferencesPrefix->palette();
    shown.setColor(QPalette::Base, QColor(224, 224, 224));
    shown.setColor(QPalette::Text, shown.color(QPalette::Disabled, QPalette::Text));
    ui.txtPrimaryKeyReferencesPrefix->setPalette(shown);
    ui.fraColumns->Wire(*this);
    ui.fraTableEdit_1->Wire(*this);
    ui.fraTableEdit_2->Wire(*this);
    ui.fraTableEdit_3->Wire(*this);
    // The key preview ends with the dialog.
    new CKeyPreview(
        this,
        [this](QKeyEvent* event) {
            m_intLastShift = KeyShiftState(*event, true);
            return HandleKey(event->key(), event->modifiers(), event->text());
        },
        [this](const QKeyEvent* event) {
            return MapTableEditorKey(TableEditorKeyCode(event->key()), ShiftState(event->modifiers()), CurrentKeyContext(*m_ui))
                .swallowed;
        },
        [this](QKeyEvent* event) {
            m_intLastShift = KeyShiftState(*event, false);
            return false;
        });
}

frmAddEditTable::~frmAddEditTable()
{
    // Form_Unload: no handler reaches the table while the form is taken down,
    // and the focus handlers, which call into the parts and the name boxes, go
    // first.
    setControlsLoaded(false);
    ClearLiveEditorValues();
    delete m_focus;
}

void frmAddEditTable::ShowModal()
{
    // Fixed size: the layout's own size; Alt+Enter still maximises.
    adjustSize();
    m_normalSize = size();
    setFixedSize(m_normalSize);
    ShowDialogModal();
}

void frmAddEditTable::LoadTableProperties() { m_ui->fraTableEdit_1->LoadTableProperties(); }
void frmAddEditTable::LoadColumnProperties() { m_ui->fraColumns->LoadColumnProperties(); }

CTable* frmAddEditTable::tblTable()
{
    return LiveObject(QStringLiteral("tblTable::Get"), m_lngObjectID,
                      &CDatabaseSchema::GetTableIndexFromID, &CDatabaseSchema::clsTable);
}

// The first activation loads every tab; a failure of the load is logged
// there and gives the busy state back.
void frmAddEditTable::Form_Activate()
{
    const bool loaded = RunFirstActivation([this] {
        Trapped("LoadFormControls", true, [&] {
            // The editors opened from here that exist, asked once.
            m_ui->fraColumns->LoadEditorAvailability();
            m_ui->fraTableEdit_3->LoadEditorAvailability();
            m_ui->fraTableEdit_2->LoadEditorAvailability();
            m_ui->tabEditMode->setCurrentIndex(0);
            LoadTableProperties();
            if (CTable* table = tblTable())
                table->PrepareColumnsForEdit();
            LoadColumnProperties();
            // The foreign keys, the kind chosen at design.
            m_ui->fraTableEdit_2->LoadConstraintList(false);
            m_ui->fraTableEdit_3->LoadIndexList();
        });
    });
    if (loaded)
        m_ui->txtTableRootName->setFocus(Qt::OtherFocusReason);
}

// ---- keys ------------------------------------------------------------------------------

bool frmAddEditTable::HandleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    return TrappedValue("Form_KeyDown", false, [&] {
        const KeyContext context = CurrentKeyContext(*m_ui);
        const KeyAction action = MapTableEditorKey(TableEditorKeyCode(key), ShiftState(modifiers), context);
        if (action.focusColumns)
            m_ui->fraColumns->FocusList();
        switch (action.command) {
        case KeyCommand::List:
            // The list of the tab the key was pressed on.
            if (context.tab == 0)
                m_ui->fraColumns->RunListCommand(action.list);
            else if (context.tab == 2)
                m_ui->fraTableEdit_2->RunListCommand(action.list);
            else
                m_ui->fraTableEdit_3->RunListCommand(action.list);
            break;
        case KeyCommand::TogglePrimaryKey:
            if (const int32_t position = m_ui->fraColumns->SelectedColumnPosition())
                m_ui->fraColumns->TogglePrimaryKeyColumn(position);
            break;
        case KeyCommand::StartLabelEdit: m_ui->fraColumns->StartLabelEdit(); break;
        case KeyCommand::ToggleMaximized:
            // Alt+Enter: the fixed size gives way while the dialog is maximised.
            if (isMaximized()) {
                showNormal();
                if (m_normalSize.isValid())
                    setFixedSize(m_normalSize);
            } else {
                setMinimumSize(0, 0);
                setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                showMaximized();
            }
            break;
        case KeyCommand::Cancel: btnCancel_Click(); break;
        case KeyCommand::OK: btnOK_Click(); break;
        case KeyCommand::None: break;
        }
        return action.swallowed || (text.size() == 1 && IsSwallowedCharacter(static_cast<int16_t>(text.at(0).unicode()),
                                                                              m_ui->fraColumns->blnLabelEdit()));
    });
}

CTable* frmAddEditTable::EditTableRecord(const std::function<void(udtTableProperties&)>& edit)
{
    return TrappedValue("EditTableRecord", static_cast<CTable*>(nullptr), [&] {
        CTable* table = m_dbsSourceDatabaseSchema != nullptr ? tblTable() : nullptr;
        if (table == nullptr)
            return table;
        table->EditTableRecord(edit);
        setBlnDirty(true);
        // Looked up again: the write can put the document back from a snapshot.
        return tblTable();
    });
}

// ---- name -----------------------------------------------------------------------------

void frmAddEditTable::LoadTableName()
{
    Trapped("LoadTableName", false, [&] {
        CTable* table = tblTable();
        if (table == nullptr || m_dbsSourceDatabaseSchema == nullptr)
            return;
        const udtTableProperties record = table->udtTableProperties();
        m_ui->chkUseNamingConvention->setChecked(record.blnUseNamingConvention);
        // The root's limit leaves room for the prefix and suffix shown; a
        // longer stored root is still shown whole.
        m_names->Show(m_dbsSourceDatabaseSchema->clsNamingConvention(), QStringLiteral("Table"),
                      [](const QString& prefix, const QString& suffix) {
                          return std::max<int>(0, kMaximumRootLength - static_cast<int>(prefix.size()) -
                                                      static_cast<int>(suffix.size()));
                      });
        m_ui->chkUsePrimaryKeyReferences->setChecked(record.blnUsePrimaryKeyReferencesPrefix);
        m_ui->txtPrimaryKeyReferencesPrefix->setText(table->strPrimaryKeyReferencesPrefix());
        UpdateTableName(true);
    });
}

QString frmAddEditTable::GetNewTableName()
{
    return TrappedValue("GetNewTableName", QString(), [&] {
        CTable* table = tblTable();
        if (table == nullptr || m_dbsSourceDatabaseSchema == nullptr || m_dbsSourceDatabaseSchema->clsNamingConvention() == nullptr)
            return QString();
        return BuildTableName(NameBoxes(*m_ui), *m_dbsSourceDatabaseSchema->clsNamingConvention(),
                              table->udtTableProperties().udtCustomNamingConventionItem);
    });
}

void frmAddEditTable::UpdateTableName(bool reloadLists)
{
    Trapped("UpdateTableName", false, [&] {
        if (m_dbsSourceDatabaseSchema == nullptr)
            return;
        setWindowTitle(TableCaption(m_blnAdd, m_ui->fraTableEdit_1->OwnerBox()->text(), GetNewTableName()));
        if (reloadLists && blnControlsLoaded()) {
            m_ui->fraTableEdit_2->LoadConstraintList(true);
            m_ui->fraTableEdit_3->LoadIndexList();
        }
    });
}

void frmAddEditTable::UpdateTableRootName()
{
    m_names->Commit(CObjectNameBoxes::Part::Root);
}

QString frmAddEditTable::TypedRootName() const { return m_ui->txtTableRootName->text(); }

// ---- OK -----------------------------------------------------------------------------------

bool frmAddEditTable::ValidData()
{
    return TrappedValue("ValidData", false, [&] {
        CleanNameBox(m_ui->txtTableRootName);
        m_ui->fraTableEdit_1->CleanFillFactor();

        CTable* table = tblTable();
        if (table == nullptr)
            return false;
        // What the column checks and the warnings read of the table's columns.
        std::vector<ColumnFacts> columns;
        for (int32_t position = 1; position <= table->lngColumnCount(); ++position) {
            if (const CColumn* column = table->clsColumn(position))
                columns.push_back({column->strColumnName(), column->strDataType(), column->blnPrimaryKey()});
        }
        QString problems;
        const TableNameBoxes boxes = NameBoxes(*m_ui);
        bool valid = CheckRootName(boxes, problems);
        if (!boxes.useNamingConvention) {
            udtNamingConventionItem item;
            item.strType = QStringLiteral("Table");
            item.strPrefix = boxes.prefix;
            item.strSuffix = boxes.suffix;
            valid = m_dbsSourceDatabaseSchema->clsNamingConvention()->ValidateDefaultObjectItem(item, problems) && valid;
        }
        if (m_dbsSourceDatabaseSchema->IsDuplicateObjectName(GetNewTableName(), m_lngObjectID)) {
            problems += QStringLiteral(" - Table Name must be unique") + CRLF;
            valid = false;
        }
        valid = ColumnsPass(columns, problems) && valid;
        if (!PassOrShowCorrections(valid, problems))
            return false;
        // The warnings, when the document shows them: Yes goes on, No back to the dialog.
        return TrappedValue("Warnings", false, [&] {
            QString warnings;
            if (!m_dbsSourceDatabaseSchema->blnSchemaDisplayApplicationWarnings() || NoColumnWarnings(columns, warnings))
                return true;
            return MsgBoxRepainted(WarningBoxText(warnings), vbYesNo | vbExclamation | vbDefaultButton2,
                                   windowTitle() + QStringLiteral(" Warning(s)")) == vbYes;
        });
    });
}
