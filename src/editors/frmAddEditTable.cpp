// The table dialog: lifecycle, name, columns, properties, constraints,
// indexes, OK and the keyboard map.

#include "frmAddEditTable.h"
#include "ui_frmAddEditTable.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CKeyPreview.h"
#include "CListWidgetObjectListTarget.h"
#include "CManageObjectList.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CToolTip.h"
#include "CTreeWidgetIndexListTarget.h"
#include "CWidgetUpdateFreeze.h"
#include "IKeyDialogs.h"
#include "IObjectDialogs.h"
#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modIconRegistry.h"
#include "modInputCodes.h"
#include "modTableEditorRules.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QPalette>
#include <QColor>
#include <QTreeWidget>

#include <algorithm>

using namespace tableeditor;
using textconstants::CRLF;

namespace {

constexpr int kMaximumRootLength = 64;

// The in-place editor of a column name: its text goes to the dialog, never
// into the list (the refill shows what the table stored). Escape ends the
// edit here; Tab ends it without moving to another row. No editor opens
// while the dialog cannot take one: a click on the selected row arms a
// delayed edit, which would otherwise open behind the column editor that a
// quick Ctrl+E brought up and hand its stale row text back afterwards.
class CColumnNameDelegate : public QStyledItemDelegate {
public:
    using Commit = std::function<void(const QString&)>;
    using Ended = std::function<void(bool committed)>;
    using MayEdit = std::function<bool()>;
    CColumnNameDelegate(QObject* parent, Commit commit, Ended ended, MayEdit mayEdit)
        : QStyledItemDelegate(parent), m_commit(std::move(commit)), m_ended(std::move(ended)),
          m_mayEdit(std::move(mayEdit))
    {
        connect(this, &QAbstractItemDelegate::closeEditor, this,
                [this](QWidget*, QAbstractItemDelegate::EndEditHint) {
                    const bool committed = m_committed;
                    m_committed = false;
                    if (m_ended)
                        m_ended(committed);
                });
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (m_mayEdit && !m_mayEdit())
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const override
    {
        auto* box = qobject_cast<QLineEdit*>(editor);
        m_committed = true;
        if (box != nullptr && m_commit)
            m_commit(box->text());
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                auto* editor = qobject_cast<QWidget*>(object);
                Q_EMIT commitData(editor);
                Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    Commit m_commit;
    Ended m_ended;
    MayEdit m_mayEdit;
    mutable bool m_committed = false;
};

enum NameBox { PrefixBox, RootBox, SuffixBox };

int32_t TreeTopPosition(QTreeWidget* list)
{
    if (list->topLevelItemCount() == 0)
        return 1;
    QTreeWidgetItem* top = list->itemAt(2, 2);
    return top != nullptr ? list->indexOfTopLevelItem(top) + 1 : 1;
}

void SelectTreeRow(QTreeWidget* list, int32_t position, int32_t topPosition)
{
    const int32_t count = list->topLevelItemCount();
    if (count == 0)
        return;
    list->clearSelection();
    topPosition = std::clamp(topPosition, 1, count);
    position = std::clamp(position, 1, count);
    list->scrollToItem(list->topLevelItem(topPosition - 1), QAbstractItemView::PositionAtTop);
    QTreeWidgetItem* item = list->topLevelItem(position - 1);
    list->setCurrentItem(item);
    item->setSelected(true);
    list->scrollToItem(item);
}

// The key codes of the map for Qt's keys; 0 for the others.
int16_t TableEditorKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keys::Enter;
    case Qt::Key_Escape:
        return keys::Escape;
    case Qt::Key_Space:
        return keys::Space;
    case Qt::Key_End:
        return keys::End;
    case Qt::Key_Home:
        return keys::Home;
    case Qt::Key_Up:
        return keys::Up;
    case Qt::Key_Down:
        return keys::Down;
    case Qt::Key_Insert:
        return keys::Insert;
    case Qt::Key_Delete:
        return keys::Delete;
    default:
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
            return static_cast<int16_t>(qtKey);
        return 0;
    }
}

} // namespace

// ---- loading and the protocol ---------------------------------------------------

frmAddEditTable::frmAddEditTable(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditTable"), QStringLiteral("Table"),
                      [](const CDatabaseSchema& document, int32_t id) { return document.IsValidTableID(id); }, parent),
      m_ui(std::make_unique<Ui::frmAddEditTable>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmAddEditTable"));
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    SetOwnedByMainWindow(true);
    WireControls();
    Form_Load();
}

frmAddEditTable::~frmAddEditTable()
{
    // Form_Unload.
    Clear();
}

void frmAddEditTable::Form_Load()
{
    Clear();
    InitializeMovementButtons();
    InitializeToolTips();
}

void frmAddEditTable::Clear()
{
    setControlsLoaded(false);
    ClearLiveEditorValues();
    m_blnFirstColumnsAdded = false;
    m_blnUpdatingName = false;
    SetResult(2);
    if (m_clsColumnToolTip) {
        m_clsColumnToolTip->Destroy();
        m_clsColumnToolTip.reset();
    }
    m_blnLabelEdit = false;
}

void frmAddEditTable::InitializeMovementButtons()
{
    const struct {
        QPushButton* button;
        const char* key;
    } pictures[] = {
        {m_ui->btnMoveColumnToTop, "Top"},          {m_ui->btnMoveConstraintToTop, "Top"},
        {m_ui->btnMoveColumnUp, "Up"},              {m_ui->btnMoveConstraintUp, "Up"},
        {m_ui->btnInsertColumn, "Insert"},          {m_ui->btnInsertConstraint, "Insert"},
        {m_ui->btnMoveColumnDown, "Down"},          {m_ui->btnMoveConstraintDown, "Down"},
        {m_ui->btnMoveColumnToBottom, "Bottom"},    {m_ui->btnMoveConstraintToBottom, "Bottom"},
    };
    for (const auto& picture : pictures) {
        picture.button->setIcon(IconRegistryIcon(QString::fromLatin1(picture.key)));
        picture.button->setText(QString());
    }
}

void frmAddEditTable::InitializeToolTips()
{
    try {
        m_clsColumnToolTip = std::make_unique<CToolTip>();
        m_clsColumnToolTip->setEnuStyle(1);
        m_clsColumnToolTip->setEnuIcon(1);
        m_clsColumnToolTip->setLngDelayTime(0);
        m_clsColumnToolTip->setLngVisibleTime(7000);
        m_clsColumnToolTip->setStrTipTitle(QStringLiteral("Column Name Formats"));
        m_clsColumnToolTip->setStrTipText(QStringLiteral("Click 'Column Name Formats' to learn how to use prefixes") +
                                          CRLF + QStringLiteral("to name your columns and specify data type values."));
        m_clsColumnToolTip->CreateToolTip(m_ui->fraColumnTip);
    } catch (...) {
        LogFailure(QStringLiteral("InitializeToolTips"));
    }
}

void frmAddEditTable::SetFormValues(bool add, CDatabaseSchema* document, int32_t tableID)
{
    SetLiveEditorValues(add, document, tableID);
}

void frmAddEditTable::ShowModal()
{
    // Fixed size: the layout's own size; Alt+Enter still maximises.
    adjustSize();
    m_normalSize = size();
    setFixedSize(m_normalSize);
    ShowDialogModal();
}

CTable* frmAddEditTable::tblTable()
{
    try {
        if (m_dbsSourceDatabaseSchema == nullptr)
            RaiseObjectNotSet();
        const int32_t index = m_dbsSourceDatabaseSchema->GetTableIndexFromID(m_lngTableID);
        CTable* table = index > 0 ? m_dbsSourceDatabaseSchema->clsTable(index) : nullptr;
        if (table == nullptr)
            RaiseObjectNotSet();
        return table;
    } catch (...) {
        LogFailure(QStringLiteral("tblTable::Get"));
        SetResult(2);
        HideForm();
        return nullptr;
    }
}

void frmAddEditTable::SetBusy(bool busy)
{
    SetBusyCursor(this, busy);
}

void frmAddEditTable::Form_Activate()
{
    try {
        if (EndBadStart())
            return;
        if (blnControlsLoaded())
            return;
        repaint();
        SetResult(2);
        LoadFormControls();
        setControlsLoaded(true);
        setBlnDirty(false);
        m_ui->txtTableRootName->setFocus(Qt::OtherFocusReason);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        SetBusy(false);
    }
}

void frmAddEditTable::LoadFormControls()
{
    try {
        SetBusy(true);
        // The editors opened from here that exist, asked once.
        m_canEditColumn = TableDialogs().NewAddEditColumn() != nullptr;
        m_canEditIndex = TableDialogs().NewAddEditIndex() != nullptr;
        m_canEditForeignKey =
            &KeyDialogs() != static_cast<IKeyDialogs*>(&DefaultKeyDialogs()) && KeyDialogs().NewAddEditForeignKey() != nullptr;
        m_canEditUnique = &KeyDialogs() != static_cast<IKeyDialogs*>(&DefaultKeyDialogs()) &&
                          KeyDialogs().NewAddEditUniqueConstraint() != nullptr;
        m_canEditCheck = &ObjectDialogs() != static_cast<IObjectDialogs*>(&DefaultObjectDialogs()) &&
                         ObjectDialogs().NewAddEditCheckConstraint() != nullptr;
        m_canEditColumn = m_canEditColumn && &TableDialogs() != static_cast<ITableDialogs*>(&DefaultTableDialogs());
        m_canEditIndex = m_canEditIndex && &TableDialogs() != static_cast<ITableDialogs*>(&DefaultTableDialogs());
        m_ui->btnAddIndex->setEnabled(m_canEditIndex);
        m_ui->tabEditMode->setCurrentIndex(0);
        LoadTableProperties();
        if (CTable* table = tblTable())
            table->PrepareColumnsForEdit();
        LoadColumnProperties(true, true);
        m_ui->optConstraintType_2->setChecked(true);
        LoadConstraintList(false);
        LoadIndexList(true, true);
        SetBusy(false);
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
        SetBusy(false);
    }
}

void frmAddEditTable::tabEditMode_Click(int tab)
{
    QWidget* pages[] = {m_ui->fraTableEdit_0, m_ui->fraTableEdit_1, m_ui->fraTableEdit_2, m_ui->fraTableEdit_3};
    if (m_currentTab >= 0 && m_currentTab < 4)
        pages[m_currentTab]->setEnabled(false);
    if (tab >= 0 && tab < 4)
        pages[tab]->setEnabled(true);
    m_currentTab = tab;
}

void frmAddEditTable::btnOK_Click()
{
    try {
        UpdateTablePrefixName();
        UpdateTableRootName();
        UpdateTableSuffixName();
        // The name boxes are written first; while that runs, OK waits.
        if (!m_blnUpdatingName)
            CDialogForm::btnOK_Click();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

void frmAddEditTable::btnCancel_Click()
{
    try {
        UpdateTablePrefixName();
        UpdateTableRootName();
        UpdateTableSuffixName();
        if (!m_blnUpdatingName)
            CDialogForm::btnCancel_Click();
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
    }
}

// ---- wiring -------------------------------------------------------------------------

void frmAddEditTable::WireControls()
{
    Ui::frmAddEditTable& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    connect(ui.tabEditMode, &QTabWidget::currentChanged, this, [this](int tab) { tabEditMode_Click(tab); });

    // Name boxes: filters, typing limits, change handlers, focus.
    InstallKeyFilter(ui.txtPrefix, true, false, true);
    InstallKeyFilter(ui.txtTableRootName, true, true, true);
    InstallKeyFilter(ui.txtOwner, true, true, true);
    InstallKeyFilter(ui.txtFillFactor, false, true, true);
    // The suffix lets "%" through as well.
    ui.txtSuffix->installEventFilter(this);
    CTypingLimit::Apply(ui.txtPrefix, 10);
    CTypingLimit::Apply(ui.txtSuffix, 10);
    m_rootLimit = CTypingLimit::Apply(ui.txtTableRootName, kMaximumRootLength);
    CTypingLimit::Apply(ui.txtOwner, 128);
    CTypingLimit::Apply(ui.txtTableFilegroup, 255);
    CTypingLimit::Apply(ui.txtTextImageFilegroup, 255);
    CTypingLimit::Apply(ui.txtFillFactor, 3);

    connect(ui.txtPrefix, &QLineEdit::textChanged, this, [this] { setBlnDirty(true); });
    connect(ui.txtSuffix, &QLineEdit::textChanged, this, [this] { setBlnDirty(true); });
    connect(ui.txtTableRootName, &QLineEdit::textChanged, this, [this] {
        UpdateTableName(false);
        setBlnDirty(true);
    });
    connect(ui.txtOwner, &QLineEdit::textChanged, this, [this] {
        UpdateTableName(false);
        setBlnDirty(true);
    });
    connect(ui.chkUseNamingConvention, &QCheckBox::toggled, this, [this] { chkUseNamingConvention_Click(); });
    connect(ui.chkUsePrimaryKeyReferences, &QCheckBox::toggled, this, [this] { chkUsePrimaryKeyReferences_Click(); });

    m_focus = new CFocusTracker(this);
    for (QLineEdit* box : {ui.txtPrefix, ui.txtTableRootName, ui.txtSuffix, ui.txtOwner, ui.txtPrimaryKeyReferencesPrefix,
                           ui.txtTableFilegroup, ui.txtTextImageFilegroup, ui.txtFillFactor})
        m_focus->SelectAllOnFocus(box);
    m_focus->OnGotFocus(ui.txtDescription, [this] { m_ui->txtDescription->selectAll(); });
    m_focus->OnLostFocus(ui.txtPrefix, [this] { UpdateTablePrefixName(); });
    m_focus->OnLostFocus(ui.txtTableRootName, [this] { UpdateTableRootName(); });
    m_focus->OnLostFocus(ui.txtSuffix, [this] { UpdateTableSuffixName(); });
    m_focus->OnLostFocus(ui.txtOwner, [this] { UpdateTableOwnerName(); });
    m_focus->OnGotFocus(ui.lvwColumns, [this] {
        if (!m_blnFirstColumnsAdded)
            QTimer::singleShot(0, this, [this] { AutoAddFirstColumns(); });
    });

    // Advanced.
    connect(ui.txtDescription, &QPlainTextEdit::textChanged, this, [this] {
        WriteTableField(0, m_ui->txtDescription->toPlainText());
    });
    connect(ui.chkDisplay, &QCheckBox::toggled, this, [this](bool on) {
        WriteTableField(1, on ? QStringLiteral("1") : QString());
    });
    connect(ui.txtTableFilegroup, &QLineEdit::textChanged, this, [this](const QString& text) { WriteTableField(2, text); });
    connect(ui.txtTextImageFilegroup, &QLineEdit::textChanged, this,
            [this](const QString& text) { WriteTableField(3, text); });
    connect(ui.txtFillFactor, &QLineEdit::textChanged, this, [this] { txtFillFactor_Change(); });
    connect(ui.optPrimaryKeyType_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optPrimaryKeyType_Click(0);
    });
    connect(ui.optPrimaryKeyType_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optPrimaryKeyType_Click(1);
    });

    // Columns.
    QTreeWidget* columns = ui.lvwColumns;
    columns->setSelectionMode(QAbstractItemView::SingleSelection);
    columns->setEditTriggers(QAbstractItemView::SelectedClicked);
    columns->header()->setStretchLastSection(true);
    columns->setColumnWidth(0, 200);
    columns->setItemDelegateForColumn(
        0, new CColumnNameDelegate(
               columns,
               [this](const QString& text) {
                   // After the editor has returned: the refill destroys it.
                   QTimer::singleShot(0, this, [this, text] {
                       try {
                           SetBusy(true);
                           bool cancel = false;
                           QString typed = text;
                           ProcessColumnLabelEdit(cancel, typed);
                           LoadTableProperties();
                           LoadColumnProperties(true, true);
                       } catch (...) {
                           LogFailure(QStringLiteral("lvwColumns_AfterLabelEdit"));
                       }
                       m_blnLabelEdit = false;
                       SetBusy(false);
                   });
               },
               [this](bool committed) {
                   if (!committed)
                       m_blnLabelEdit = false;
               },
               [this] {
                   // Not behind another modal window, nor while busy.
                   const QWidget* modal = QApplication::activeModalWidget();
                   return (modal == nullptr || modal == this) && isEnabled() && m_ui->lvwColumns->isEnabled();
               }));
    connect(columns, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureColumnFunctionality(); });
    connect(columns, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_canEditColumn)
            QTimer::singleShot(0, this, [this] { EditColumn(); });
    });
    connect(columns, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (m_blnFilling || column != 0)
            return;
        const int32_t position = m_ui->lvwColumns->indexOfTopLevelItem(item) + 1;
        QTimer::singleShot(0, this, [this, position] { TogglePrimaryKeyColumn(position); });
    });
    connect(ui.btnAddColumn, &QPushButton::clicked, this, [this] { AddColumnSilently((m_intLastShift & 1) == 0); });
    connect(ui.btnInsertColumn, &QPushButton::clicked, this,
            [this] { InsertColumnSilently((m_intLastShift & 1) == 0); });
    connect(ui.btnEditColumn, &QPushButton::clicked, this, [this] { EditColumn(); });
    connect(ui.btnDeleteColumn, &QPushButton::clicked, this, [this] { DeleteColumn(); });
    connect(ui.btnMoveColumnToTop, &QPushButton::clicked, this, [this] { MoveColumnToTop(); });
    connect(ui.btnMoveColumnUp, &QPushButton::clicked, this, [this] { MoveColumnUp(); });
    connect(ui.btnMoveColumnDown, &QPushButton::clicked, this, [this] { MoveColumnDown(); });
    connect(ui.btnMoveColumnToBottom, &QPushButton::clicked, this, [this] { MoveColumnToBottom(); });
    // The references prefix is shown, never typed: light grey, grey text.
    QPalette shown = ui.txtPrimaryKeyReferencesPrefix->palette();
    shown.setColor(QPalette::Base, QColor(224, 224, 224));
    shown.setColor(QPalette::Text, shown.color(QPalette::Disabled, QPalette::Text));
    ui.txtPrimaryKeyReferencesPrefix->setPalette(shown);
    ui.lblColumnTip->setCursor(Qt::PointingHandCursor);
    ui.lblColumnTip->setText(QStringLiteral("<a href=\"help\">Column Name Formats</a>"));
    ui.lblColumnTip->setTextFormat(Qt::RichText);
    connect(ui.lblColumnTip, &QLabel::linkActivated, this,
            [] { DisplayHelp(HelpContextQuickColumnEntry, HelpDisplayTopic); });

    // Constraints.
    for (QRadioButton* option : {ui.optConstraintType_1, ui.optConstraintType_2, ui.optConstraintType_3}) {
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optConstraintType_Click();
        });
    }
    for (QListWidget* list : {ui.lstForeignKeys, ui.lstUniqueConstraints, ui.lstCheckConstraints}) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { ConfigureConstraintFunctionality(); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this] {
            if (EditorAvailable(ConstraintKind()))
                QTimer::singleShot(0, this, [this] { EditConstraint(); });
        });
        // The list's tooltip is the full name under the pointer.
        list->setMouseTracking(true);
        list->viewport()->installEventFilter(this);
    }
    const auto constraintShiftAlone = [this] { return m_intLastShift != 1; };
    connect(ui.btnAddConstraint, &QPushButton::clicked, this,
            [this, constraintShiftAlone] { AddConstraint(constraintShiftAlone()); });
    connect(ui.btnInsertConstraint, &QPushButton::clicked, this,
            [this, constraintShiftAlone] { InsertConstraint(constraintShiftAlone()); });
    connect(ui.btnEditConstraint, &QPushButton::clicked, this, [this] { EditConstraint(); });
    connect(ui.btnDeleteConstraint, &QPushButton::clicked, this, [this] { DeleteConstraint(); });
    connect(ui.btnMoveConstraintToTop, &QPushButton::clicked, this, [this] { MoveConstraint(KeyCommand::MoveConstraintToTop); });
    connect(ui.btnMoveConstraintUp, &QPushButton::clicked, this, [this] { MoveConstraint(KeyCommand::MoveConstraintUp); });
    connect(ui.btnMoveConstraintDown, &QPushButton::clicked, this, [this] { MoveConstraint(KeyCommand::MoveConstraintDown); });
    connect(ui.btnMoveConstraintToBottom, &QPushButton::clicked, this,
            [this] { MoveConstraint(KeyCommand::MoveConstraintToBottom); });

    // Indexes.
    connect(ui.lvwIndexes, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureIndexFunctionality(); });
    connect(ui.lvwIndexes, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_canEditIndex)
            QTimer::singleShot(0, this, [this] { EditIndex(); });
    });
    connect(ui.btnAddIndex, &QPushButton::clicked, this, [this] { AddIndex(); });
    connect(ui.btnEditIndex, &QPushButton::clicked, this, [this] { EditIndex(); });
    connect(ui.btnDeleteIndex, &QPushButton::clicked, this, [this] { DeleteIndex(); });

    // The key preview: keys before the controls.
    m_keys = new CKeyPreview(
        this,
        [this](QKeyEvent* event) {
            m_intLastShift = KeyShiftState(*event, true);
            return HandleKey(event->key(), event->modifiers(), event->text());
        },
        [this](const QKeyEvent* event) {
            const KeyAction action =
                MapTableEditorKey(TableEditorKeyCode(event->key()), ShiftState(event->modifiers()), CurrentKeyContext());
            return action.swallowed;
        },
        [this](QKeyEvent* event) {
            m_intLastShift = KeyShiftState(*event, false);
            return false;
        });
}

bool frmAddEditTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (QListWidget* list : {m_ui->lstForeignKeys, m_ui->lstUniqueConstraints, m_ui->lstCheckConstraints}) {
            if (watched == list->viewport())
                SetListBoxItemToolTip(list, static_cast<float>(static_cast<QMouseEvent*>(event)->position().y()));
        }
    }
    // The suffix box: letters, "_", "%" and the editing keys.
    if (watched == m_ui->txtSuffix && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() == 1 && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
            key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter && text != QStringLiteral("%"))
            return IsValidKey(static_cast<int16_t>(text.at(0).unicode()), true, false, true) == 0;
    }
    return CDialogForm::eventFilter(watched, event);
}

// ---- name -----------------------------------------------------------------------------

void frmAddEditTable::LoadTableName()
{
    try {
        CTable* table = tblTable();
        if (table == nullptr || m_dbsSourceDatabaseSchema == nullptr)
            return;
        Ui::frmAddEditTable& ui = *m_ui;
        const udtTableProperties record = table->udtTableProperties();
        ui.chkUseNamingConvention->setChecked(record.blnUseNamingConvention);
        const CNamingConvention* convention = m_dbsSourceDatabaseSchema->clsNamingConvention();
        if (record.blnUseNamingConvention) {
            ui.txtPrefix->setText(convention ? convention->GetPrefix(QStringLiteral("Table")) : QString());
            ui.txtSuffix->setText(convention ? convention->GetSuffix(QStringLiteral("Table")) : QString());
        } else {
            ui.txtPrefix->setText(record.udtCustomNamingConventionItem.strPrefix);
            ui.txtSuffix->setText(record.udtCustomNamingConventionItem.strSuffix);
        }
        SetNameBoxesLocked({ui.txtPrefix, ui.txtSuffix}, record.blnUseNamingConvention);
        // The root's limit leaves room for the prefix and suffix shown; a
        // longer stored root is still shown whole.
        m_rootLimit->SetLimit(std::max<int>(0, kMaximumRootLength - static_cast<int>(ui.txtPrefix->text().size()) -
                                                   static_cast<int>(ui.txtSuffix->text().size())));
        ui.txtTableRootName->setText(record.strRootName);
        ui.chkUsePrimaryKeyReferences->setChecked(record.blnUsePrimaryKeyReferencesPrefix);
        ui.txtPrimaryKeyReferencesPrefix->setText(table->strPrimaryKeyReferencesPrefix());
        UpdateTableName(true);
    } catch (...) {
        LogFailure(QStringLiteral("LoadTableName"));
    }
}

QString frmAddEditTable::GetNewTableName()
{
    try {
        CTable* table = tblTable();
        if (table == nullptr || m_dbsSourceDatabaseSchema == nullptr || m_dbsSourceDatabaseSchema->clsNamingConvention() == nullptr)
            return QString();
        TableNameBoxes boxes;
        boxes.root = m_ui->txtTableRootName->text();
        boxes.referencesPrefix = m_ui->txtPrimaryKeyReferencesPrefix->text();
        boxes.useNamingConvention = m_ui->chkUseNamingConvention->isChecked();
        boxes.usePrimaryKeyReferences = m_ui->chkUsePrimaryKeyReferences->isChecked();
        return BuildTableName(boxes, *m_dbsSourceDatabaseSchema->clsNamingConvention(),
                              table->udtTableProperties().udtCustomNamingConventionItem);
    } catch (...) {
        LogFailure(QStringLiteral("GetNewTableName"));
        return QString();
    }
}

void frmAddEditTable::UpdateTableName(bool reloadLists)
{
    try {
        if (m_dbsSourceDatabaseSchema == nullptr)
            return;
        setWindowTitle(TableCaption(m_blnAdd, m_ui->txtOwner->text(), GetNewTableName()));
        if (reloadLists && blnControlsLoaded()) {
            LoadConstraintList(true);
            LoadIndexList(true, true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("UpdateTableName"));
    }
}

void frmAddEditTable::UpdateTablePrefixName() { ApplyNamePart(PrefixBox); }
void frmAddEditTable::UpdateTableRootName() { ApplyNamePart(RootBox); }
void frmAddEditTable::UpdateTableSuffixName() { ApplyNamePart(SuffixBox); }

void frmAddEditTable::ApplyNamePart(int which)
{
    QLineEdit* box = which == PrefixBox ? m_ui->txtPrefix : which == RootBox ? m_ui->txtTableRootName : m_ui->txtSuffix;
    if ((which != RootBox && box->isReadOnly()) || !blnControlsLoaded() || m_blnUpdatingName)
        return;
    try {
        m_blnUpdatingName = true;
        SetBusy(true);
        box->setText(box->text().trimmed());
        CTable* table = tblTable();
        if (table != nullptr) {
            udtTableProperties record = table->udtTableProperties();
            QString& field = which == PrefixBox   ? record.udtCustomNamingConventionItem.strPrefix
                             : which == RootBox ? record.strRootName
                                                : record.udtCustomNamingConventionItem.strSuffix;
            if (!IsSameText(box->text(), field, 0)) {
                field = box->text();
                table->setUdtTableProperties(record);
                setBlnDirty(true);
                LoadTableName();
            }
        }
    } catch (...) {
        LogFailure(which == PrefixBox ? QStringLiteral("UpdateTablePrefixName")
                   : which == RootBox ? QStringLiteral("UpdateTableRootName")
                                      : QStringLiteral("UpdateTableSuffixName"));
    }
    SetBusy(false);
    m_blnUpdatingName = false;
}

void frmAddEditTable::UpdateTableOwnerName()
{
    if (!blnControlsLoaded() || m_blnUpdatingName)
        return;
    try {
        m_blnUpdatingName = true;
        if (CTable* table = tblTable()) {
            udtTableProperties record = table->udtTableProperties();
            record.strOwner = m_ui->txtOwner->text().trimmed();
            table->setUdtTableProperties(record);
            setBlnDirty(true);
        }
        UpdateTableName(false);
        // Leaving the owner box always marks the dialog changed.
        setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("UpdateTableOwnerName"));
    }
    m_blnUpdatingName = false;
}

void frmAddEditTable::chkUseNamingConvention_Click()
{
    if (!blnControlsLoaded() || m_blnUpdatingName)
        return;
    try {
        m_blnUpdatingName = true;
        SetBusy(true);
        if (CTable* table = tblTable()) {
            udtTableProperties record = table->udtTableProperties();
            record.blnUseNamingConvention = m_ui->chkUseNamingConvention->isChecked();
            table->setUdtTableProperties(record);
            setBlnDirty(true);
            LoadTableName();
        }
    } catch (...) {
        LogFailure(QStringLiteral("chkUseNamingConvention_Click"));
    }
    m_blnUpdatingName = false;
    SetBusy(false);
}

void frmAddEditTable::chkUsePrimaryKeyReferences_Click()
{
    if (!blnControlsLoaded())
        return;
    try {
        SetBusy(true);
        if (CTable* table = tblTable()) {
            udtTableProperties record = table->udtTableProperties();
            record.blnUsePrimaryKeyReferencesPrefix = m_ui->chkUsePrimaryKeyReferences->isChecked();
            record.strRootName = m_ui->txtTableRootName->text().trimmed();
            table->setUdtTableProperties(record);
            setBlnDirty(true);
            if ((table = tblTable()) != nullptr) {
                m_ui->txtPrimaryKeyReferencesPrefix->setText(table->strPrimaryKeyReferencesPrefix());
                m_ui->txtTableRootName->setText(table->udtTableProperties().strRootName);
            }
            UpdateTableName(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("chkUsePrimaryKeyReferences_Click"));
    }
    SetBusy(false);
}

// ---- table properties -------------------------------------------------------------------

void frmAddEditTable::LoadTableProperties()
{
    const bool wasDirty = CDialogForm::blnDirty();
    try {
        LoadTableName();
        CTable* table = tblTable();
        if (table != nullptr) {
            const udtTableProperties record = table->udtTableProperties();
            Ui::frmAddEditTable& ui = *m_ui;
            if (record.udtPrimaryKey.enuIndexType == 1)
                ui.optPrimaryKeyType_1->setChecked(true);
            else
                ui.optPrimaryKeyType_0->setChecked(true);
            if (ui.txtDescription->toPlainText() != record.strDescription)
                ui.txtDescription->setPlainText(record.strDescription);
            if (!record.blnDisplay)
                ui.chkDisplay->setChecked(false);
            ui.txtFillFactor->setText(QString::number(record.udtPrimaryKey.lngFillFactor));
            ui.txtTableFilegroup->setText(record.strCreateOn);
            ui.txtTextImageFilegroup->setText(record.strCreateTextImageOn);
            ui.txtOwner->setText(record.strOwner);
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadTableProperties"));
    }
    setBlnDirty(wasDirty);
}

// 0 description, 1 display ("1" shown), 2 filegroup, 3 text/image filegroup.
void frmAddEditTable::WriteTableField(int field, const QString& value)
{
    try {
        CTable* table = m_dbsSourceDatabaseSchema != nullptr ? tblTable() : nullptr;
        if (table == nullptr)
            return;
        udtTableProperties record = table->udtTableProperties();
        switch (field) {
        case 0:
            record.strDescription = value;
            break;
        case 1:
            record.blnDisplay = !value.isEmpty();
            break;
        case 2:
            record.strCreateOn = value;
            break;
        default:
            record.strCreateTextImageOn = value;
            break;
        }
        table->setUdtTableProperties(record);
        setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("WriteTableField"));
    }
}

void frmAddEditTable::txtFillFactor_Change()
{
    try {
        CTable* table = m_dbsSourceDatabaseSchema != nullptr ? tblTable() : nullptr;
        if (table == nullptr)
            return;
        QLineEdit* box = m_ui->txtFillFactor;
        const int caret = box->cursorPosition();
        udtTableProperties record = table->udtTableProperties();
        record.udtPrimaryKey.lngFillFactor = FillFactorFromText(box->text());
        table->setUdtTableProperties(record);
        setBlnDirty(true);
        const QString stored = QString::number(table->udtTableProperties().udtPrimaryKey.lngFillFactor);
        if (box->text() != stored) {
            box->setText(stored);
            box->setCursorPosition(std::min<int>(caret, static_cast<int>(stored.size())));
        }
        setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("txtFillFactor_Change"));
    }
}

void frmAddEditTable::optPrimaryKeyType_Click(int index)
{
    if (!blnControlsLoaded())
        return;
    if (!SetFormEvent(true, true))
        return;
    try {
        CTable* table = tblTable();
        if (table != nullptr && table->udtTableProperties().udtPrimaryKey.enuIndexType != index) {
            SetBusy(true);
            bool go = true;
            if (index == 1 && m_dbsSourceDatabaseSchema->blnSchemaDisplayApplicationWarnings()) {
                go = MsgBox(QStringLiteral("Making the primary Key a non-clustered Index may") + CRLF +
                                QStringLiteral("drastically decrease database performance.") + CRLF +
                                QStringLiteral("Are you sure you want to make the primary Key non-clustered?"),
                            vbYesNo | vbQuestion | vbDefaultButton2,
                            QStringLiteral("Confirm Non-clustered Primary Key")) == vbYes;
                repaint();
            }
            if (go && (table = tblTable()) != nullptr && table->SetPrimaryKeyIndexType(index, true, true))
                setBlnDirty(true);
            LoadIndexList(true, true);
            LoadTableProperties();
            SetBusy(false);
        }
    } catch (...) {
        LogFailure(QStringLiteral("optPrimaryKeyType_Click"));
        SetBusy(false);
    }
    SetFormEvent(false, false);
}

// ---- columns -------------------------------------------------------------------------

int32_t frmAddEditTable::SelectedColumnPosition() const
{
    return SelectedListPosition(m_ui->lvwColumns);
}

void frmAddEditTable::SelectColumnRow(int32_t position, int32_t topPosition)
{
    SelectTreeRow(m_ui->lvwColumns, position, topPosition);
}

void frmAddEditTable::LoadColumnProperties(bool keepSelection, bool sizeColumns)
{
    try {
        int32_t top = 0;
        int32_t selected = 0;
        if (keepSelection) {
            top = TreeTopPosition(m_ui->lvwColumns);
            selected = SelectedColumnPosition();
        }
        LoadColumnList(sizeColumns);
        SelectColumnRow(selected, top);
        ConfigureColumnFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadColumnProperties"));
    }
}

void frmAddEditTable::LoadColumnList(bool sizeColumns)
{
    QTreeWidget* list = m_ui->lvwColumns;
    // The freeze also keeps the list's signals back, so the ticks the fill
    // makes never reach the key toggle.
    CWidgetUpdateFreeze freeze(list);
    m_blnFilling = true;
    try {
        freeze.BeginUpdate();
        list->clear();
        CTable* table = tblTable();
        const int32_t count = table != nullptr ? table->lngColumnCount() : 0;
        for (int32_t position = 1; position <= count; ++position) {
            const CColumn* column = table->clsColumn(position);
            if (column == nullptr)
                continue;
            const udtColumnProperties record = column->udtColumnProperties();
            auto* item = new QTreeWidgetItem(list);
            const QString text = CTable::BuildColumnNameWithDatatypeHint(record);
            item->setText(0, text);
            item->setText(1, record.strDataType);
            const QString tip = text + QStringLiteral(" - ") + record.strDataType;
            item->setToolTip(0, tip);
            item->setToolTip(1, tip);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
            item->setCheckState(0, record.blnPrimaryKey ? Qt::Checked : Qt::Unchecked);
        }
        if (sizeColumns) {
            list->resizeColumnToContents(0);
            const int typeWidth = std::max(list->header()->sectionSizeHint(1), list->fontMetrics().horizontalAdvance(QStringLiteral("VarChar")) + 16);
            const int room = list->viewport()->width() - typeWidth;
            if (list->isVisible() && list->columnWidth(0) > room)
                list->setColumnWidth(0, std::max(40, room - 4));
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadColumnList"));
    }
    m_blnFilling = false;
}

void frmAddEditTable::ConfigureColumnFunctionality()
{
    try {
        Ui::frmAddEditTable& ui = *m_ui;
        const int32_t count = ui.lvwColumns->topLevelItemCount();
        const int32_t selected = SelectedColumnPosition();
        ui.btnEditColumn->setEnabled(count >= 1 && m_canEditColumn);
        ui.btnDeleteColumn->setEnabled(count >= 1);
        const bool upward = count >= 2 && selected > 1;
        const bool downward = count >= 2 && selected >= 1 && selected < count;
        ui.btnMoveColumnToTop->setEnabled(upward);
        ui.btnMoveColumnUp->setEnabled(upward);
        ui.btnMoveColumnDown->setEnabled(downward);
        ui.btnMoveColumnToBottom->setEnabled(downward);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureColumnFunctionality"));
    }
}

void frmAddEditTable::MoveColumnToTop()
{
    if (!SetFormEvent(true, false))
        return;
    try {
        const int32_t selected = SelectedColumnPosition();
        CTable* table = selected > 0 ? tblTable() : nullptr;
        if (table != nullptr) {
            SetBusy(true);
            if (table->MoveColumn(selected, 1)) {
                setBlnDirty(true);
                LoadColumnProperties(false, false);
                SelectColumnRow(1, 1);
                ConfigureColumnFunctionality();
            }
            SetBusy(false);
        }
    } catch (...) {
        LogFailure(QStringLiteral("MoveColumnToTop"));
        SetBusy(false);
    }
    SetFormEvent(false, false);
}

void frmAddEditTable::MoveColumnUp()
{
    if (!SetFormEvent(true, false))
        return;
    try {
        const int32_t selected = SelectedColumnPosition();
        CTable* table = selected > 0 ? tblTable() : nullptr;
        if (table != nullptr) {
            SetBusy(true);
            const int32_t top = TreeTopPosition(m_ui->lvwColumns);
            if (table->MoveColumn(selected, selected - 1)) {
                setBlnDirty(true);
                LoadColumnProperties(true, false);
                SelectColumnRow(selected - 1, std::min(top, selected - 1));
                ConfigureColumnFunctionality();
            }
            SetBusy(false);
        }
    } catch (...) {
        LogFailure(QStringLiteral("MoveColumnUp"));
        SetBusy(false);
    }
    SetFormEvent(false, false);
}

void frmAddEditTable::MoveColumnDown()
{
    if (!SetFormEvent(true, false))
        return;
    try {
        const int32_t selected = SelectedColumnPosition();
        CTable* table = selected > 0 ? tblTable() : nullptr;
        if (table != nullptr) {
            SetBusy(true);
            const int32_t top = TreeTopPosition(m_ui->lvwColumns);
            if (table->MoveColumn(selected, selected + 1)) {
                setBlnDirty(true);
                LoadColumnProperties(true, false);
                SelectColumnRow(selected + 1, top);
                ConfigureColumnFunctionality();
            }
            SetBusy(false);
        }
    } catch (...) {
        LogFailure(QStringLiteral("MoveColumnDown"));
        SetBusy(false);
    }
    SetFormEvent(false, false);
}

void frmAddEditTable::MoveColumnToBottom()
{
    if (!SetFormEvent(true, false))
        return;
    try {
        const int32_t selected = SelectedColumnPosition();
        CTable* table = selected > 0 ? tblTable() : nullptr;
        if (table != nullptr) {
            SetBusy(true);
            const int32_t count = m_ui->lvwColumns->topLevelItemCount();
            if (table->MoveColumn(selected, count)) {
                setBlnDirty(true);
                LoadColumnProperties(false, false);
                SelectColumnRow(count, count);
                ConfigureColumnFunctionality();
            }
            SetBusy(false);
        }
    } catch (...) {
        LogFailure(QStringLiteral("MoveColumnToBottom"));
        SetBusy(false);
    }
    SetFormEvent(false, false);
}

void frmAddEditTable::EditColumn()
{
    try {
        m_ui->lvwColumns->setFocus();
        SetBusy(true);
        const int32_t selected = SelectedColumnPosition();
        if (selected == 0) {
            RefuseWithoutSelection(QStringLiteral("Column"), QStringLiteral("Edit"));
        } else if (m_canEditColumn) {
            CTable* table = tblTable();
            if (table != nullptr && table->EditColumn(selected))
                setBlnDirty(true);
            LoadTableProperties();
            LoadColumnProperties(true, true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("EditColumn"));
    }
    SetBusy(false);
}

void frmAddEditTable::DeleteColumn()
{
    try {
        m_ui->lvwColumns->setFocus();
        SetBusy(true);
        const int32_t selected = SelectedColumnPosition();
        if (selected == 0) {
            RefuseWithoutSelection(QStringLiteral("Column"), QStringLiteral("Delete"));
        } else {
            CTable* table = tblTable();
            if (table != nullptr && table->DeleteColumn(selected)) {
                setBlnDirty(true);
                LoadTableProperties();
                LoadConstraintList(true);
                LoadColumnProperties(true, true);
                LoadIndexList(true, true);
                const int32_t count = m_ui->lvwColumns->topLevelItemCount();
                if (count > 0)
                    SelectColumnRow(std::min(selected, count), TreeTopPosition(m_ui->lvwColumns));
                ConfigureColumnFunctionality();
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("DeleteColumn"));
    }
    SetBusy(false);
}

void frmAddEditTable::InsertColumnSilently(bool insertAfter)
{
    try {
        SetBusy(true);
        QTreeWidget* list = m_ui->lvwColumns;
        int32_t position = 0;
        int32_t top = 0;
        QString neighbour;
        CTable* table = tblTable();
        if (table == nullptr) {
            SetBusy(false);
            return;
        }
        if (list->topLevelItemCount() > 0) {
            position = SelectedColumnPosition();
            if (const CColumn* column = table->clsColumn(position))
                neighbour = column->strColumnName();
            if (insertAfter)
                ++position;
            top = TreeTopPosition(list);
        }
        position = std::clamp(position, 1, table->lngColumnCount() + 1);
        udtColumnProperties record;
        record.strColumnName = QStringLiteral("NewColumn");
        if (table->AddColumnSilently(record, neighbour, insertAfter, false)) {
            setBlnDirty(true);
            LoadColumnList(false);
            SelectColumnRow(position, top);
            SetBusy(false);
            list->setFocus();
            StartLabelEdit();
        } else {
            SetBusy(false);
        }
        ConfigureColumnFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("InsertColumnSilently"));
        SetBusy(false);
    }
}

void frmAddEditTable::AddColumnSilently(bool addAtEnd)
{
    try {
        QTreeWidget* list = m_ui->lvwColumns;
        const int32_t count = list->topLevelItemCount();
        if (count == 0) {
            InsertColumnSilently(true);
            return;
        }
        if (addAtEnd) {
            SelectColumnRow(count, TreeTopPosition(list));
            InsertColumnSilently(true);
        } else {
            SelectColumnRow(1, 1);
            InsertColumnSilently(false);
        }
    } catch (...) {
        LogFailure(QStringLiteral("AddColumnSilently"));
    }
}

void frmAddEditTable::StartLabelEdit()
{
    QTreeWidget* list = m_ui->lvwColumns;
    const int32_t selected = SelectedColumnPosition();
    if (selected == 0)
        return;
    m_blnLabelEdit = true;
    list->editItem(list->topLevelItem(selected - 1), 0);
}

void frmAddEditTable::ProcessColumnLabelEdit(bool& cancel, QString& text)
{
    try {
        CTable* table = tblTable();
        const int32_t selected = SelectedColumnPosition();
        const CColumn* column = table != nullptr ? table->clsColumn(selected) : nullptr;
        if (column == nullptr) {
            cancel = true;
            return;
        }
        const udtColumnProperties current = column->udtColumnProperties();
        const RowTextOutcome outcome = EvaluateRowText(
            text, current, selected, [table](const QString& name) { return table->IsColumnInTable(name); },
            *m_dbsSourceDatabaseSchema->clsNamingConvention());
        text = outcome.rowText;
        switch (outcome.refusal) {
        case RowTextRefusal::Empty:
        case RowTextRefusal::BadNumber:
            cancel = true;
            return;
        case RowTextRefusal::DuplicateName:
            cancel = true;
            MsgBox(DuplicateColumnNameText(), vbOKOnly | vbExclamation, EditColumnErrorTitle());
            repaint();
            return;
        case RowTextRefusal::InvalidFormat:
            MsgBox(InvalidFormatText(), vbOKOnly | vbExclamation, EditColumnErrorTitle());
            repaint();
            return;
        case RowTextRefusal::BadSize:
            cancel = true;
            MsgBox(outcome.message, vbOKOnly | vbExclamation, EditColumnErrorTitle());
            repaint();
            return;
        case RowTextRefusal::None:
            break;
        }
        udtColumnProperties record = outcome.record;
        if ((table = tblTable()) != nullptr && table->UpdateColumn(current.strColumnName, record, true))
            setBlnDirty(true);
        else
            cancel = true;
    } catch (...) {
        LogFailure(QStringLiteral("ProcessColumnLabelEdit"));
        cancel = true;
    }
}

void frmAddEditTable::TogglePrimaryKeyColumn(int32_t position)
{
    if (!blnControlsLoaded())
        return;
    if (!SetFormEvent(true, true))
        return;
    try {
        m_ui->lvwColumns->repaint();
        SetBusy(true);
        if (ConfirmPrimaryKeyColumn(position)) {
            CTable* table = tblTable();
            const CColumn* column = table != nullptr ? table->clsColumn(position) : nullptr;
            if (column != nullptr)
                SetPrimaryKeyColumn(position, !column->blnPrimaryKey());
            LoadTableProperties();
        }
        LoadColumnProperties(true, true);
    } catch (...) {
        LogFailure(QStringLiteral("TogglePrimaryKeyColumn"));
    }
    SetBusy(false);
    SetFormEvent(false, false);
}

bool frmAddEditTable::ConfirmPrimaryKeyColumn(int32_t position)
{
    try {
        if (!GetFormEvent())
            return false;
        m_ui->lvwColumns->repaint();
        CTable* table = tblTable();
        const CColumn* column = table != nullptr ? table->clsColumn(position) : nullptr;
        if (column == nullptr)
            return false;
        PrimaryKeyTickFacts facts;
        facts.alreadyKey = column->blnPrimaryKey();
        facts.storageType = m_dbsSourceDatabaseSchema->GetDataTypePhysicalStorageType(column->strDataType());
        facts.integerType = m_dbsSourceDatabaseSchema->clsNamingConvention()->IsIntegerDatatype(facts.storageType);
        facts.nullable = column->udtColumnProperties().blnNullable;
        facts.warningsOn = m_dbsSourceDatabaseSchema->blnSchemaDisplayApplicationWarnings();
        const PrimaryKeyTickDecision decision = DecidePrimaryKeyTick(facts, [this] {
            const bool yes = MsgBox(NonIntegerKeyQuestion(), vbYesNo | vbQuestion | vbDefaultButton2,
                                    QStringLiteral("Confirm Primary Key Column")) == vbYes;
            repaint();
            return yes;
        });
        if (!decision.message.isEmpty()) {
            MsgBox(decision.message, vbOKOnly | vbExclamation, QStringLiteral("Primary Key Error"));
            repaint();
        }
        return decision.allowed;
    } catch (...) {
        LogFailure(QStringLiteral("ConfirmPrimaryKeyColumn"));
        return false;
    }
}

void frmAddEditTable::SetPrimaryKeyColumn(int32_t position, bool key)
{
    try {
        CTable* table = tblTable();
        const CColumn* column = table != nullptr ? table->clsColumn(position) : nullptr;
        if (column == nullptr)
            return;
        udtColumnProperties record = column->udtColumnProperties();
        const QString name = record.strColumnName;
        record.blnPrimaryKey = key;
        if (table->UpdateColumn(name, record, true))
            setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("SetPrimaryKeyColumn"));
    }
}

void frmAddEditTable::AutoAddFirstColumns()
{
    if (m_blnFirstColumnsAdded)
        return;
    m_blnFirstColumnsAdded = true;
    if (!m_blnAdd || m_ui->lvwColumns->topLevelItemCount() > 0)
        return;
    try {
        SetBusy(true);
        const std::vector<udtColumnProperties> columns =
            FirstColumns(m_ui->txtTableRootName->text(), m_dbsSourceDatabaseSchema->blnSchemaAutoAddPrimaryKeyColumn(),
                         m_dbsSourceDatabaseSchema->blnSchemaMakeIdentityColumn(),
                         m_dbsSourceDatabaseSchema->blnSchemaAutoAddStringColumn());
        bool added = false;
        QString neighbour;
        for (udtColumnProperties record : columns) {
            CTable* table = tblTable();
            if (table == nullptr)
                break;
            const QString name = record.strColumnName;
            if (table->AddColumnSilently(record, neighbour, true, true)) {
                setBlnDirty(true);
                added = true;
            }
            neighbour = record.blnPrimaryKey ? name : neighbour;
        }
        if (added)
            LoadColumnList(true);
    } catch (...) {
        LogFailure(QStringLiteral("AutoAddFirstColumns"));
    }
    SetBusy(false);
}

// ---- constraints ----------------------------------------------------------------------

ConstraintKind frmAddEditTable::ConstraintKind() const
{
    if (m_ui->optConstraintType_3->isChecked())
        return ConstraintKind::Unique;
    if (m_ui->optConstraintType_1->isChecked())
        return ConstraintKind::Check;
    return ConstraintKind::ForeignKey;
}

QListWidget* frmAddEditTable::ConstraintList() const
{
    switch (ConstraintKind()) {
    case ConstraintKind::Unique:
        return m_ui->lstUniqueConstraints;
    case ConstraintKind::Check:
        return m_ui->lstCheckConstraints;
    default:
        return m_ui->lstForeignKeys;
    }
}

bool frmAddEditTable::EditorAvailable(tableeditor::ConstraintKind kind) const
{
    switch (kind) {
    case ConstraintKind::Unique:
        return m_canEditUnique;
    case ConstraintKind::Check:
        return m_canEditCheck;
    default:
        return m_canEditForeignKey;
    }
}

void frmAddEditTable::LoadConstraintList(bool keepSelection)
{
    try {
        if (m_dbsSourceDatabaseSchema == nullptr)
            return;
        QListWidget* own = ConstraintList();
        for (QListWidget* list : {m_ui->lstForeignKeys, m_ui->lstUniqueConstraints, m_ui->lstCheckConstraints}) {
            if (list != own) {
                list->clear();
                list->setEnabled(false);
            }
        }
        m_ui->stkConstraintLists->setCurrentWidget(own);
        own->setEnabled(true);
        // Only the unique constraints are listed by name; foreign keys and
        // check constraints stand in the document's creation order.
        const bool sorted = own == m_ui->lstUniqueConstraints;
        CListWidgetObjectListTarget target(own, sorted);
        switch (ConstraintKind()) {
        case ConstraintKind::Unique:
            m_dbsSourceDatabaseSchema->LoadListBoxWithTableUniqueConstraints(&target, m_lngTableID, keepSelection);
            break;
        case ConstraintKind::Check:
            m_dbsSourceDatabaseSchema->LoadListBoxWithTableCheckConstraints(&target, m_lngTableID, keepSelection);
            break;
        default:
            m_dbsSourceDatabaseSchema->LoadListBoxWithChildTableForeignKeys(&target, m_lngTableID, keepSelection);
            break;
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadConstraintList"));
    }
}

void frmAddEditTable::ConfigureConstraintFunctionality()
{
    try {
        Ui::frmAddEditTable& ui = *m_ui;
        QListWidget* list = ConstraintList();
        const int count = list->count();
        const int selected = list->currentRow();
        const bool unique = ConstraintKind() == ConstraintKind::Unique;
        const bool editor = EditorAvailable(ConstraintKind());
        ui.btnAddConstraint->setToolTip(unique ? QStringLiteral("Add ( Ctrl+A )")
                                               : QStringLiteral("Add To End ( Ctrl+A ), To Top ( Ctrl+Shft+A )"));
        ui.btnAddConstraint->setEnabled(editor);
        ui.btnEditConstraint->setEnabled(editor && count >= 1 && selected >= 0);
        ui.btnDeleteConstraint->setEnabled(count >= 1 && selected >= 0);
        ui.btnInsertConstraint->setEnabled(!unique && editor);
        const bool upward = !unique && count >= 2 && selected > 0;
        const bool downward = !unique && count >= 2 && selected >= 0 && selected < count - 1;
        ui.btnMoveConstraintToTop->setEnabled(upward);
        ui.btnMoveConstraintUp->setEnabled(upward);
        ui.btnMoveConstraintDown->setEnabled(downward);
        ui.btnMoveConstraintToBottom->setEnabled(downward);
        list->setEnabled(true);
        ui.stkConstraintLists->setCurrentWidget(list);
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureConstraintFunctionality"));
    }
}

void frmAddEditTable::optConstraintType_Click()
{
    if (blnControlsLoaded()) {
        SetBusy(true);
        LoadConstraintList(false);
        SetBusy(false);
    }
    ConfigureConstraintFunctionality();
}

void frmAddEditTable::AddConstraint(bool atEnd)
{
    try {
        const tableeditor::ConstraintKind kind = ConstraintKind();
        if (!EditorAvailable(kind))
            return;
        if (kind == ConstraintKind::Unique) {
            if (!SetFormEvent(true, true))
                return;
            SetBusy(true);
            if (m_dbsSourceDatabaseSchema->AddUniqueConstraint(m_lngTableID)) {
                setBlnDirty(true);
                QString name;
                int32_t id = 0;
                m_dbsSourceDatabaseSchema->GetNewUniqueConstraintInformation(name, id);
                LoadConstraintList(true);
                LoadTableProperties();
                LoadIndexList(true, true);
                SelectListBoxItemByItemData(m_ui->lstUniqueConstraints, id);
            }
            ConfigureConstraintFunctionality();
            SetFormEvent(false, false);
            SetBusy(false);
            return;
        }
        QListWidget* list = ConstraintList();
        if (list->count() == 0) {
            InsertConstraint(true);
        } else {
            const int remembered = list->currentRow();
            bool added = false;
            if (atEnd) {
                SelectListBoxItem(list, list->count() - 1, GetListBoxTopIndex(list));
                added = InsertConstraint(true);
            } else {
                SelectListBoxItem(list, 0, 0);
                added = InsertConstraint(false);
            }
            if (!added)
                SelectListBoxItem(list, remembered, GetListBoxTopIndex(list));
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("AddConstraint"));
        SetFormEvent(false, false);
        SetBusy(false);
    }
}

bool frmAddEditTable::InsertConstraint(bool after)
{
    const tableeditor::ConstraintKind kind = ConstraintKind();
    if (kind == ConstraintKind::Unique || !EditorAvailable(kind))
        return false;
    bool added = false;
    try {
        QListWidget* list = ConstraintList();
        list->setFocus();
        SetBusy(true);
        const int selected = list->currentRow();
        const int32_t anchor = selected >= 0 ? list->item(selected)->data(Qt::UserRole).toInt() : -1;
        QString name;
        int32_t id = 0;
        if (kind == ConstraintKind::ForeignKey) {
            added = m_dbsSourceDatabaseSchema->InsertForeignKeyByCreationOrder(anchor, after, m_lngTableID, 0, false, true);
            if (added)
                m_dbsSourceDatabaseSchema->GetNewForeignKeyInformation(name, id);
        } else {
            added = m_dbsSourceDatabaseSchema->InsertCheckConstraintByCreationOrder(anchor, after, m_lngTableID);
            if (added)
                m_dbsSourceDatabaseSchema->GetNewCheckConstraintInformation(name, id);
        }
        if (added) {
            setBlnDirty(true);
            LoadConstraintList(true);
            list->setFocus();
            SelectListBoxItemByItemData(list, id);
            if (kind == ConstraintKind::ForeignKey) {
                LoadTableProperties();
                LoadColumnProperties(true, true);
            }
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("InsertConstraint"));
    }
    SetBusy(false);
    return added;
}

void frmAddEditTable::EditConstraint()
{
    const tableeditor::ConstraintKind kind = ConstraintKind();
    if (!EditorAvailable(kind))
        return;
    try {
        QListWidget* list = ConstraintList();
        list->setFocus();
        SetBusy(true);
        const int selected = list->currentRow();
        const QString kindName = kind == ConstraintKind::Unique  ? QStringLiteral("Unique Constraint")
                                 : kind == ConstraintKind::Check ? QStringLiteral("Check Constraint")
                                                                 : QStringLiteral("Foreign Key");
        if (selected < 0 || list->count() == 0) {
            RefuseWithoutSelection(kindName, QStringLiteral("Edit"));
        } else {
            const int32_t id = list->item(selected)->data(Qt::UserRole).toInt();
            QString name;
            bool edited = false;
            switch (kind) {
            case ConstraintKind::Unique:
                edited = m_dbsSourceDatabaseSchema->EditUniqueConstraint(id, name);
                break;
            case ConstraintKind::Check:
                edited = m_dbsSourceDatabaseSchema->EditCheckConstraint(id, name);
                break;
            default:
                edited = m_dbsSourceDatabaseSchema->EditForeignKey(id, name);
                break;
            }
            if (edited) {
                setBlnDirty(true);
                LoadConstraintList(true);
                if (kind != ConstraintKind::Check)
                    LoadTableProperties();
                if (kind == ConstraintKind::ForeignKey)
                    LoadColumnProperties(true, true);
                if (kind == ConstraintKind::Unique)
                    LoadIndexList(true, true);
            }
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("EditConstraint"));
    }
    SetBusy(false);
}

void frmAddEditTable::DeleteConstraint()
{
    try {
        const tableeditor::ConstraintKind kind = ConstraintKind();
        QListWidget* list = ConstraintList();
        SetBusy(true);
        int32_t selected = list->currentRow();
        const QString kindName = kind == ConstraintKind::Unique  ? QStringLiteral("Unique Constraint")
                                 : kind == ConstraintKind::Check ? QStringLiteral("Check Constraint")
                                                                 : QStringLiteral("Foreign Key");
        if (selected < 0 || list->count() == 0) {
            RefuseWithoutSelection(kindName, QStringLiteral("Delete"));
        } else {
            const int32_t id = list->item(selected)->data(Qt::UserRole).toInt();
            bool deleted = false;
            bool confirm = true;
            switch (kind) {
            case ConstraintKind::Unique:
                deleted = m_dbsSourceDatabaseSchema->DeleteUniqueConstraint(id, confirm, true);
                break;
            case ConstraintKind::Check:
                deleted = m_dbsSourceDatabaseSchema->DeleteCheckConstraint(id, true, true);
                break;
            default:
                deleted = m_dbsSourceDatabaseSchema->DeleteForeignKey(id, confirm, true, true);
                break;
            }
            if (deleted) {
                setBlnDirty(true);
                if (kind == ConstraintKind::Unique) {
                    delete list->takeItem(selected);
                    HighlightNextInListBox(list, selected);
                } else {
                    // The document renumbered the ordinals of the others: the
                    // list is read again, the follower selected.
                    LoadConstraintList(false);
                    HighlightNextInListBox(list, selected);
                }
                ConfigureConstraintFunctionality();
                if (kind != ConstraintKind::Check)
                    LoadTableProperties();
            }
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("DeleteConstraint"));
    }
    SetBusy(false);
}

void frmAddEditTable::MoveConstraint(KeyCommand move)
{
    const tableeditor::ConstraintKind kind = ConstraintKind();
    if (kind == ConstraintKind::Unique)
        return;
    try {
        SetBusy(true);
        QListWidget* list = ConstraintList();
        const int count = list->count();
        const int s = list->currentRow();
        bool guard = false;
        int reference = 0;
        switch (move) {
        case KeyCommand::MoveConstraintToTop:
            guard = s >= 0;
            reference = 0;
            break;
        case KeyCommand::MoveConstraintUp:
            guard = s > 0;
            reference = s - 1;
            break;
        case KeyCommand::MoveConstraintDown:
            guard = s >= 0 && s < count - 1;
            reference = s + 1;
            break;
        default:
            guard = s >= 0 && s < count - 1;
            reference = count - 1;
            break;
        }
        if (guard) {
            const int32_t selectedID = list->item(s)->data(Qt::UserRole).toInt();
            const int32_t referenceID = list->item(reference)->data(Qt::UserRole).toInt();
            const bool foreignKey = kind == ConstraintKind::ForeignKey;
            const int32_t source = foreignKey ? m_dbsSourceDatabaseSchema->GetForeignKeyIndexFromID(selectedID)
                                              : m_dbsSourceDatabaseSchema->GetCheckConstraintIndexFromID(selectedID);
            const int32_t target = foreignKey ? m_dbsSourceDatabaseSchema->GetForeignKeyIndexFromID(referenceID)
                                              : m_dbsSourceDatabaseSchema->GetCheckConstraintIndexFromID(referenceID);
            const bool moved = source > 0 && target > 0 &&
                               (foreignKey ? m_dbsSourceDatabaseSchema->MoveForeignKeyCreationOrder(source, target)
                                           : m_dbsSourceDatabaseSchema->MoveCheckConstraintCreationOrder(source, target));
            if (moved) {
                setBlnDirty(true);
                const bool keep = move == KeyCommand::MoveConstraintUp || move == KeyCommand::MoveConstraintDown;
                LoadConstraintList(keep);
                if (foreignKey)
                    LoadTableProperties();
                QListWidget* reloaded = ConstraintList();
                SelectListBoxItem(reloaded, reference, GetListBoxTopIndex(reloaded));
            }
        }
        ConfigureConstraintFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("MoveConstraint"));
    }
    SetBusy(false);
}

// ---- indexes ----------------------------------------------------------------------------

void frmAddEditTable::LoadIndexList(bool keepSelection, bool fitColumns)
{
    try {
        if (m_dbsSourceDatabaseSchema == nullptr)
            return;
        QTreeWidget* list = m_ui->lvwIndexes;
        {
            CTreeWidgetIndexListTarget target(list);
            m_dbsSourceDatabaseSchema->LoadTableIndexesIntoListView(m_lngTableID, &target, keepSelection);
        }
        // Ascending by name, ignoring case; the selected row stays selected.
        QTreeWidgetItem* selected = list->selectedItems().isEmpty() ? nullptr : list->selectedItems().first();
        QList<QTreeWidgetItem*> rows;
        {
            const QSignalBlocker blocker(list);
            while (list->topLevelItemCount() > 0)
                rows.append(list->takeTopLevelItem(0));
            std::stable_sort(rows.begin(), rows.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
            });
            list->addTopLevelItems(rows);
        }
        if (selected != nullptr) {
            list->setCurrentItem(selected);
            selected->setSelected(true);
            list->scrollToItem(selected);
        }
        if (fitColumns) {
            for (int column = 0; column < 2; ++column) {
                list->resizeColumnToContents(column);
                // Never narrower than the header text (measured, since a list
                // on a page not yet shown reports no header size).
                const QString title = list->headerItem()->text(column);
                const int header = std::max(list->header()->sectionSizeHint(column),
                                            list->header()->fontMetrics().horizontalAdvance(title) + 16);
                if (list->columnWidth(column) < header)
                    list->setColumnWidth(column, header);
            }
            // The type column kept in view; a list not laid out yet (its page
            // never shown) has no width to keep it in.
            const int room = list->viewport()->width() - list->columnWidth(1);
            if (list->isVisible() && room < list->columnWidth(0))
                list->setColumnWidth(0, std::max(40, room - 4));
        }
        ConfigureIndexFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadIndexList"));
    }
}

void frmAddEditTable::ConfigureIndexFunctionality()
{
    const bool any = m_ui->lvwIndexes->topLevelItemCount() > 0;
    m_ui->btnAddIndex->setEnabled(m_canEditIndex);
    m_ui->btnEditIndex->setEnabled(any && m_canEditIndex);
    m_ui->btnDeleteIndex->setEnabled(any);
}

namespace {

int32_t SelectedIndexID(const QTreeWidget* list)
{
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->text(2).toInt();
}

void SelectIndexRowByID(QTreeWidget* list, int32_t id)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (row->text(2).toInt() == id) {
            list->clearSelection();
            list->setCurrentItem(row);
            row->setSelected(true);
            list->scrollToItem(row);
            return;
        }
    }
}

} // namespace

void frmAddEditTable::AddIndex()
{
    if (!m_canEditIndex)
        return;
    try {
        m_ui->lvwIndexes->setFocus();
        SetBusy(true);
        if (m_dbsSourceDatabaseSchema->AddIndex(m_lngTableID)) {
            setBlnDirty(true);
            QString name;
            int32_t id = 0;
            m_dbsSourceDatabaseSchema->GetNewIndexInformation(name, id);
            LoadIndexList(true, true);
            LoadTableProperties();
            m_ui->lvwIndexes->setFocus();
            SelectIndexRowByID(m_ui->lvwIndexes, id);
        }
        ConfigureIndexFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("AddIndex"));
    }
    SetBusy(false);
}

void frmAddEditTable::EditIndex()
{
    if (!m_canEditIndex)
        return;
    try {
        m_ui->lvwIndexes->setFocus();
        SetBusy(true);
        const int32_t id = SelectedIndexID(m_ui->lvwIndexes);
        if (id == 0) {
            RefuseWithoutSelection(QStringLiteral("Index"), QStringLiteral("Edit"));
        } else {
            QString name;
            if (m_dbsSourceDatabaseSchema->EditIndex(id, name))
                setBlnDirty(true);
            LoadIndexList(true, true);
            LoadTableProperties();
        }
    } catch (...) {
        LogFailure(QStringLiteral("EditIndex"));
    }
    SetBusy(false);
}

void frmAddEditTable::DeleteIndex()
{
    try {
        SetBusy(true);
        QTreeWidget* list = m_ui->lvwIndexes;
        const int32_t id = SelectedIndexID(list);
        if (id == 0) {
            RefuseWithoutSelection(QStringLiteral("Index"), QStringLiteral("Delete"));
        } else {
            const int32_t position = SelectedListPosition(list);
            if (m_dbsSourceDatabaseSchema->DeleteIndex(id, true)) {
                setBlnDirty(true);
                LoadIndexList(true, true);
                if (list->topLevelItemCount() > 0)
                    SelectTreeRow(list, std::min<int32_t>(position, list->topLevelItemCount()), TreeTopPosition(list));
                ConfigureIndexFunctionality();
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("DeleteIndex"));
    }
    SetBusy(false);
}

// ---- OK -----------------------------------------------------------------------------------

bool frmAddEditTable::ValidData()
{
    try {
        Ui::frmAddEditTable& ui = *m_ui;
        const QString pattern = QStringLiteral("[^a-zA-Z_0-9]");
        QString root = ui.txtTableRootName->text();
        const QString cleanRoot = CleanString(root, pattern);
        if (cleanRoot != root)
            ui.txtTableRootName->setText(cleanRoot);
        QString fill = ui.txtFillFactor->text();
        const QString cleanFill = CleanString(fill, pattern);
        if (cleanFill != fill)
            ui.txtFillFactor->setText(cleanFill);

        CTable* table = tblTable();
        if (table == nullptr)
            return false;
        bool valid = true;
        QString problems;
        TableNameBoxes boxes;
        boxes.root = ui.txtTableRootName->text();
        boxes.prefix = ui.txtPrefix->text();
        boxes.suffix = ui.txtSuffix->text();
        boxes.referencesPrefix = ui.txtPrimaryKeyReferencesPrefix->text();
        boxes.useNamingConvention = ui.chkUseNamingConvention->isChecked();
        boxes.usePrimaryKeyReferences = ui.chkUsePrimaryKeyReferences->isChecked();
        if (!CheckRootName(boxes, problems))
            valid = false;
        if (!boxes.useNamingConvention) {
            udtNamingConventionItem item;
            item.strType = QStringLiteral("Table");
            item.strPrefix = boxes.prefix;
            item.strSuffix = boxes.suffix;
            if (!m_dbsSourceDatabaseSchema->clsNamingConvention()->ValidateDefaultObjectItem(item, problems))
                valid = false;
        }
        if (m_dbsSourceDatabaseSchema->IsDuplicateObjectName(GetNewTableName(), m_lngTableID)) {
            problems += QStringLiteral(" - Table Name must be unique") + CRLF;
            valid = false;
        }
        std::vector<ColumnFacts> columns;
        if ((table = tblTable()) == nullptr)
            return false;
        for (int32_t position = 1; position <= table->lngColumnCount(); ++position) {
            const CColumn* column = table->clsColumn(position);
            if (column != nullptr)
                columns.push_back({column->strColumnName(), column->strDataType(), column->blnPrimaryKey()});
        }
        if (DuplicateColumns(columns, problems))
            valid = false;
        if (BlankColumns(columns, problems))
            valid = false;
        if (InvalidDataTypes(columns, problems))
            valid = false;
        if (NoColumns(columns, problems))
            valid = false;
        if (valid)
            return Warnings();
        ShowCorrections(problems);
        return false;
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

bool frmAddEditTable::Warnings()
{
    try {
        if (!m_dbsSourceDatabaseSchema->blnSchemaDisplayApplicationWarnings())
            return true;
        CTable* table = tblTable();
        if (table == nullptr)
            return false;
        std::vector<ColumnFacts> columns;
        for (int32_t position = 1; position <= table->lngColumnCount(); ++position) {
            const CColumn* column = table->clsColumn(position);
            if (column != nullptr)
                columns.push_back({column->strColumnName(), column->strDataType(), column->blnPrimaryKey()});
        }
        QString problems;
        bool result = true;
        if (!TableHasPrimaryKey(columns, problems))
            result = false;
        if (RepeatingGroups(columns, problems))
            result = false;
        if (result)
            return true;
        const int answer = MsgBox(WarningBoxText(problems), vbYesNo | vbExclamation | vbDefaultButton2,
                                  windowTitle() + QStringLiteral(" Warning(s)"));
        repaint();
        return answer == vbYes;
    } catch (...) {
        LogFailure(QStringLiteral("Warnings"));
        return false;
    }
}

// ---- keys ---------------------------------------------------------------------------------

KeyContext frmAddEditTable::CurrentKeyContext() const
{
    KeyContext context;
    context.tab = m_ui->tabEditMode->currentIndex();
    context.kind = ConstraintKind();
    context.labelEdit = m_blnLabelEdit;
    context.columnsEnabled = m_ui->lvwColumns->isEnabled();
    const QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && (focus == m_ui->lvwColumns || m_ui->lvwColumns->isAncestorOf(focus)))
        context.focus = FocusedControl::ColumnList;
    else if (focus != nullptr && (focus == m_ui->txtDescription || m_ui->txtDescription->isAncestorOf(focus)))
        context.focus = FocusedControl::Description;
    return context;
}

bool frmAddEditTable::HandleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    try {
        const KeyAction action = MapTableEditorKey(TableEditorKeyCode(key), ShiftState(modifiers), CurrentKeyContext());
        if (action.command != KeyCommand::None)
            RunKeyCommand(action);
        if (action.swallowed)
            return true;
        if (text.size() == 1 && IsSwallowedCharacter(static_cast<int16_t>(text.at(0).unicode()), m_blnLabelEdit))
            return true;
    } catch (...) {
        LogFailure(QStringLiteral("Form_KeyDown"));
    }
    return false;
}

void frmAddEditTable::ToggleMaximized()
{
    if (isMaximized()) {
        showNormal();
        if (m_normalSize.isValid())
            setFixedSize(m_normalSize);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showMaximized();
    }
}

void frmAddEditTable::RunKeyCommand(const KeyAction& action)
{
    if (action.focusColumns)
        m_ui->lvwColumns->setFocus();
    switch (action.command) {
    case KeyCommand::InsertColumnBefore:
        InsertColumnSilently(false);
        break;
    case KeyCommand::InsertColumnAfter:
        InsertColumnSilently(true);
        break;
    case KeyCommand::AddColumnAtTop:
        AddColumnSilently(false);
        break;
    case KeyCommand::AddColumnAtEnd:
        AddColumnSilently(true);
        break;
    case KeyCommand::EditColumn:
        if (m_canEditColumn)
            EditColumn();
        break;
    case KeyCommand::DeleteColumn:
        DeleteColumn();
        break;
    case KeyCommand::TogglePrimaryKey:
        if (const int32_t position = SelectedColumnPosition())
            TogglePrimaryKeyColumn(position);
        break;
    case KeyCommand::StartLabelEdit:
        StartLabelEdit();
        break;
    case KeyCommand::MoveColumnToTop:
        MoveColumnToTop();
        break;
    case KeyCommand::MoveColumnUp:
        MoveColumnUp();
        break;
    case KeyCommand::MoveColumnDown:
        MoveColumnDown();
        break;
    case KeyCommand::MoveColumnToBottom:
        MoveColumnToBottom();
        break;
    case KeyCommand::InsertConstraintBefore:
        InsertConstraint(false);
        break;
    case KeyCommand::InsertConstraintAfter:
        InsertConstraint(true);
        break;
    case KeyCommand::AddConstraintAtTop:
        AddConstraint(false);
        break;
    case KeyCommand::AddConstraintAtEnd:
        AddConstraint(true);
        break;
    case KeyCommand::EditConstraint:
        EditConstraint();
        break;
    case KeyCommand::DeleteConstraint:
        DeleteConstraint();
        break;
    case KeyCommand::MoveConstraintToTop:
    case KeyCommand::MoveConstraintUp:
    case KeyCommand::MoveConstraintDown:
    case KeyCommand::MoveConstraintToBottom:
        MoveConstraint(action.command);
        break;
    case KeyCommand::AddIndex:
        AddIndex();
        break;
    case KeyCommand::EditIndex:
        EditIndex();
        break;
    case KeyCommand::DeleteIndex:
        DeleteIndex();
        break;
    case KeyCommand::ToggleMaximized:
        ToggleMaximized();
        break;
    case KeyCommand::EndLabelEdit:
        m_blnLabelEdit = false;
        break;
    case KeyCommand::Cancel:
        btnCancel_Click();
        break;
    case KeyCommand::OK:
        btnOK_Click();
        break;
    case KeyCommand::None:
        break;
    }
}
