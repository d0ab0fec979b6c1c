// The Add / Edit View dialog: lifecycle, name, trees, column commands, the
// SQL tab, keys, OK, Cancel and the sizing bars.
#include "frmAddEditView.h"
#include "ui_frmAddEditView.h"

#include "CDatabaseSchema.h"
#include "CKeyPreview.h"
#include "CNamingConvention.h"
#include "CToolTip.h"
#include "CTreeView.h"
#include "CView.h"
#include "CViewColumn.h"
#include "CWidgetUpdateFreeze.h"
#include "IUserInterface.h"
#include "IViewDialogs.h"
#include "ctlSQLTextBox.h"
#include "modCheckConstraintEditorRules.h"
#include "modDialogControls.h"
#include "modGraphicsValues.h"
#include "modIconRegistry.h"
#include "modInputCodes.h"
#include "modSQLUtilities.h"
#include "modTableEditorRules.h"
#include "modTreeViewUtilities.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

namespace ve = vieweditor;
using textconstants::CRLF;

namespace {

constexpr int32_t kViewMinimumHeightTwips = 8000;
constexpr int32_t kViewMinimumWidthTwips = 6000;
constexpr int32_t kViewSQLMaxLength = 64000;
constexpr int32_t kLeastSelectTwips = 2100;
constexpr int32_t kLeastSQLTwips = 1300;
constexpr int32_t kFromDesignTwips = 2490;
constexpr int32_t kUserSQLDesignTwips = 1300;

// The view's two SQL boxes: the generated statement locked, the user SQL
// editable.
SQLTextBoxSettings ViewSQLBoxSettings(bool locked)
{
    SQLTextBoxSettings settings{{QStringLiteral("FontSize"), 9.75}};
    if (locked)
        settings.push_back({QStringLiteral("Locked"), true});
    return settings;
}

int Px(int32_t twips)
{
    return TwipsToPixels(twips, TwipsPerPixelY());
}

void SetItalic(QWidget* widget, bool italic)
{
    QFont font = widget->font();
    font.setItalic(italic);
    widget->setFont(font);
}

} // namespace

frmAddEditView::frmAddEditView(QWidget* parent)
    : CLiveEditorForm(QStringLiteral("frmAddEditView"), QStringLiteral("View"),
                      [](const CDatabaseSchema& document, int32_t id) { return document.IsValidViewID(id); }, parent),
      m_ui(std::make_unique<Ui::frmAddEditView>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmAddEditView"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    SetOwnedByMainWindow(true);
    Ui::frmAddEditView& ui = *m_ui;
    tabViewMode = ui.tabViewMode;
    txtPrefix = ui.txtPrefix;
    txtViewRootName = ui.txtViewRootName;
    txtSuffix = ui.txtSuffix;
    chkUseCustomName = ui.chkUseCustomName;
    tvwColumns = ui.tvwColumns;
    lstColumns = ui.lstColumns;
    optShowColumns0 = ui.optShowColumns_0;
    optShowColumns1 = ui.optShowColumns_1;
    btnAddColumn = ui.btnAddColumn;
    btnEditColumn = ui.btnEditColumn;
    btnDeleteColumn = ui.btnDeleteColumn;
    btnMoveColumnToTop = ui.btnMoveColumnToTop;
    btnMoveColumnUp = ui.btnMoveColumnUp;
    btnMoveColumnDown = ui.btnMoveColumnDown;
    btnMoveColumnToBottom = ui.btnMoveColumnToBottom;
    tvwFromObjects = ui.tvwFromObjects;
    btnAddFrom = ui.btnAddFrom;
    btnEditFrom = ui.btnEditFrom;
    btnDeleteFrom = ui.btnDeleteFrom;
    chkEditSQL = ui.chkEditSQL;
    btnValidateSyntax = ui.btnValidateSyntax;
    txtDescription = ui.txtDescription;
    chkDisplay = ui.chkDisplay;
    optJoinLocation1 = ui.optJoinLocation_1;
    optJoinLocation2 = ui.optJoinLocation_2;
    txtOwner = ui.txtOwner;
    btnOK = ui.btnOK;
    btnCancel = ui.btnCancel;
    picWizardSizingBar = ui.picWizardSizingBar;
    picSQLSizingBar = ui.picSQLSizingBar;

    rtbSQL = new ctlSQLTextBox(ViewSQLBoxSettings(true), ui.fraEditView_1);
    rtbSQL->setObjectName(QStringLiteral("rtbSQL"));
    ui.laySQL->insertWidget(1, rtbSQL, 1);
    rtbUserSQL = new ctlSQLTextBox(ViewSQLBoxSettings(false), ui.fraEditView_1);
    rtbUserSQL->setObjectName(QStringLiteral("rtbUserSQL"));
    ui.laySQL->insertWidget(4, rtbUserSQL, 0);
    // The changes of the SQL box in use are the dialog's too.
    AddDirtySource([this] { return (chkEditSQL->isChecked() ? rtbSQL : rtbUserSQL)->blnDirty(); });
    setTabOrder(chkEditSQL, rtbSQL);
    setTabOrder(rtbSQL, rtbUserSQL);
    setTabOrder(rtbUserSQL, btnValidateSyntax);

    picWizardDragLine = new QWidget(ui.fraEditView_0);
    picSQLDragLine = new QWidget(ui.fraEditView_1);
    for (QWidget* line : {picWizardDragLine, picSQLDragLine}) {
        line->setObjectName(line == picWizardDragLine ? QStringLiteral("picWizardDragLine")
                                                      : QStringLiteral("picSQLDragLine"));
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Dark));
        line->setPalette(palette);
        line->setFixedHeight(std::max(2, Px(45)));
        line->hide();
    }
    for (QWidget* bar : {picWizardSizingBar, picSQLSizingBar}) {
        bar->setCursor(Qt::SplitVCursor);
        bar->installEventFilter(this);
    }

    MakeHintLabel(ui.lblHowToFollowForeignKeys);
    MakeHintLabel(ui.lblMaximize);
    MakeHintLabel(ui.lblDescriptionTooltipMessage);
    QIcon validate = IconRegistryIcon(QStringLiteral("ValidateSyntax"));
    if (validate.isNull())
        validate = style()->standardIcon(QStyle::SP_DialogApplyButton);
    btnValidateSyntax->setIcon(validate);
    HandleGetMinMaxInfoEvent(this, kViewMinimumHeightTwips, kViewMinimumWidthTwips);
    m_fromHeight = Px(kFromDesignTwips);
    m_userSQLHeight = Px(kUserSQLDesignTwips);
    ApplySplits();
    // Never smaller than the pages' controls need with the design splits,
    // and wide enough for the SQL boxes' status bars.
    setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
    if (QStatusBar* status = rtbSQL->sbrStatus()) {
        const int around = minimumSizeHint().width() - rtbSQL->minimumSizeHint().width();
        setMinimumWidth(std::max(minimumWidth(), status->sizeHint().width() + around));
    }
    resize(std::max(minimumWidth(), Px(6765)), std::max(minimumHeight(), Px(8055)));

    WireControls();
    Clear();
    InitializeMovementButtons();
    ApplySplits();
}

frmAddEditView::~frmAddEditView()
{
    Clear();
}

void frmAddEditView::Clear()
{
    ResetGuardFlags();
    ClearLiveEditorValues();
    SetResult(2);
    m_blnExpandingNodes = false;
    m_blnLoadingColumns = false;
    m_blnSQLSizing = false;
    m_blnWizardSizing = false;
    m_blnSwitchingShowColumns = false;
    m_blnUpdating = false;
    while (m_busyDepth > 0)
        Busy(false);
    UnClipMouseCursor();
    for (auto* tip : {&m_clsColumnListToolTip, &m_clsColumnTreeToolTip, &m_clsFromObjectToolTip}) {
        if (*tip) {
            (*tip)->Destroy();
            tip->reset();
        }
    }
}

void frmAddEditView::Busy(bool busy)
{
    if (busy) {
        if (m_busyDepth++ == 0)
            SetBusyCursor(this, true);
    } else if (m_busyDepth > 0 && --m_busyDepth == 0) {
        SetBusyCursor(this, false);
    }
}

void frmAddEditView::WireControls()
{
    WireOKCancel(btnOK, btnCancel);
    connect(tabViewMode, &QTabWidget::currentChanged, this, [this](int now) {
        const int before = m_previousTab;
        m_previousTab = now;
        if (blnControlsLoaded())
            tabViewMode_Click(before);
    });
    m_focus = new CFocusTracker(this);
    struct BoxFilter {
        QLineEdit* box;
        ve::ViewNameBox kind;
    };
    for (const BoxFilter& entry : {BoxFilter{txtPrefix, ve::ViewNameBox::Prefix}, BoxFilter{txtSuffix, ve::ViewNameBox::Suffix},
                                   BoxFilter{txtViewRootName, ve::ViewNameBox::Root}, BoxFilter{txtOwner, ve::ViewNameBox::Owner}}) {
        const ve::KeyFilter filter = ve::NameBoxKeyFilter(entry.kind);
        InstallKeyFilter(entry.box, filter.letters, filter.digits, filter.editingKeys, filter.passing);
        m_focus->SelectAllOnFocus(entry.box);
    }
    m_prefixLimit = CTypingLimit::Apply(txtPrefix, 10);
    m_suffixLimit = CTypingLimit::Apply(txtSuffix, 10);
    m_rootLimit = CTypingLimit::Apply(txtViewRootName, 128);
    m_ownerLimit = CTypingLimit::Apply(txtOwner, 128);
    connect(txtPrefix, &QLineEdit::textChanged, this, [this] { NameBox_Change(true); });
    connect(txtSuffix, &QLineEdit::textChanged, this, [this] { NameBox_Change(true); });
    connect(txtViewRootName, &QLineEdit::textChanged, this, [this] { NameBox_Change(false); });
    m_focus->OnLostFocus(txtPrefix, [this] { UpdateViewPrefixName(); });
    m_focus->OnLostFocus(txtViewRootName, [this] { UpdateViewRootName(); });
    m_focus->OnLostFocus(txtSuffix, [this] { UpdateViewSuffixName(); });
    m_focus->OnGotFocus(txtDescription, [this] { txtDescription->selectAll(); });
    connect(chkUseCustomName, &QCheckBox::toggled, this, [this] { chkUseCustomName_Click(); });
    connect(txtDescription, &QPlainTextEdit::textChanged, this, [this] { txtDescription_Change(); });
    connect(chkDisplay, &QCheckBox::toggled, this, [this] { chkDisplay_Click(); });
    connect(optJoinLocation1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optJoinLocation_Click(1);
    });
    connect(optJoinLocation2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optJoinLocation_Click(2);
    });
    connect(txtOwner, &QLineEdit::textChanged, this, [this] { txtOwner_Change(); });

    // Trees and list.
    for (CTreeView* tree : {tvwColumns, tvwFromObjects}) {
        tree->SetCheckBoxes(true);
        tree->setMouseTracking(true);
        tree->viewport()->installEventFilter(this);
        tree->installEventFilter(this);
    }
    lstColumns->setMouseTracking(true);
    lstColumns->viewport()->installEventFilter(this);
    lstColumns->hide();
    // A tick rebuilds the tree, so it is handled after the item's own signal.
    connect(tvwFromObjects, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        if (column != 0 || node == nullptr)
            return;
        const bool ctrlClick = ShiftState(QApplication::keyboardModifiers()) == vbCtrlMask;
        const QString key = CTreeView::Key(node);
        QTimer::singleShot(0, this, [this, key, ctrlClick] {
            if (QTreeWidgetItem* changed = tvwFromObjects->NodeByKey(key))
                tvwFromObjects_NodeCheck(changed, ctrlClick);
        });
    });
    connect(tvwFromObjects, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureFromObjectFunctionality(); });
    connect(tvwFromObjects, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (node != nullptr && node->childCount() == 0)
            EditFromObject();
    });
    connect(tvwColumns, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        if (column != 0 || node == nullptr)
            return;
        const QString key = CTreeView::Key(node);
        QTimer::singleShot(0, this, [this, key] {
            if (QTreeWidgetItem* changed = tvwColumns->NodeByKey(key))
                tvwColumns_NodeCheck(changed);
        });
    });
    connect(tvwColumns, &QTreeWidget::itemSelectionChanged, this, [this] { ConfigureColumnFunctionality(); });
    connect(tvwColumns, &QTreeWidget::itemDoubleClicked, this, [this] { EditColumn(); });
    connect(lstColumns, &QListWidget::itemSelectionChanged, this, [this] { ConfigureColumnFunctionality(); });
    connect(lstColumns, &QListWidget::itemDoubleClicked, this, [this] { EditColumn(); });
    connect(optShowColumns0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optShowColumns_Click(0);
    });
    connect(optShowColumns1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optShowColumns_Click(1);
    });

    // Buttons.
    connect(btnAddFrom, &QPushButton::clicked, this, [this] { AddRootFromObject(); });
    connect(btnEditFrom, &QPushButton::clicked, this, [this] { EditFromObject(); });
    connect(btnDeleteFrom, &QPushButton::clicked, this, [this] { DeleteFromObject(); });
    connect(btnAddColumn, &QPushButton::clicked, this, [this] { AddColumn(); });
    connect(btnEditColumn, &QPushButton::clicked, this, [this] { EditColumn(); });
    connect(btnDeleteColumn, &QPushButton::clicked, this, [this] { DeleteColumn(); });
    connect(btnMoveColumnToTop, &QPushButton::clicked, this, [this] { MoveColumn(ve::ColumnMove::Top); });
    connect(btnMoveColumnUp, &QPushButton::clicked, this, [this] { MoveColumn(ve::ColumnMove::Up); });
    connect(btnMoveColumnDown, &QPushButton::clicked, this, [this] { MoveColumn(ve::ColumnMove::Down); });
    connect(btnMoveColumnToBottom, &QPushButton::clicked, this, [this] { MoveColumn(ve::ColumnMove::Bottom); });

    // SQL tab.
    connect(chkEditSQL, &QCheckBox::toggled, this, [this] { chkEditSQL_Click(); });
    connect(btnValidateSyntax, &QPushButton::clicked, this, [this] { ValidateSQLSyntax(); });
    connect(rtbSQL, &ctlSQLTextBox::KeyDown, this, [this](int& key, int& shift) { rtbSQL_KeyDown(key, shift); },
            Qt::DirectConnection);
    connect(rtbSQL, &ctlSQLTextBox::KeyUp, this,
            [this](int&, int&) {
                if (chkEditSQL->isChecked())
                    ConfigureValidateSQLSyntaxFunctionality();
            },
            Qt::DirectConnection);
    connect(rtbUserSQL, &ctlSQLTextBox::KeyDown, this,
            [this](int& key, int& shift) { rtbUserSQL_KeyDown(key, shift); }, Qt::DirectConnection);
    connect(rtbUserSQL, &ctlSQLTextBox::KeyUp, this,
            [this](int&, int&) {
                if (blnControlsLoaded()) {
                    SetViewUserSQL();
                    setBlnDirty(true);
                }
            },
            Qt::DirectConnection);
    // Edits made with the mouse or the context menu reach the view at once.
    connect(rtbUserSQL, &ctlSQLTextBox::Change, this,
            [this] {
                if (blnControlsLoaded())
                    SetViewUserSQL();
            },
            Qt::DirectConnection);
    m_focus->OnLostFocus(rtbSQL->hWnd(), [this] {
        if (!blnControlsLoaded() || !chkEditSQL->isChecked())
            return;
        Busy(true);
        SetViewCreateSQL();
        Busy(false);
        ConfigureValidateSQLSyntaxFunctionality();
    });

    m_keys = new CKeyPreview(
        this, [this](QKeyEvent* event) { return Form_KeyDown(event); },
        [this](const QKeyEvent* event) { return WouldConsume(event); },
        [this](QKeyEvent*) {
            m_intShiftState = 0;
            return false;
        });
}

void frmAddEditView::InitializeMovementButtons()
{
    const struct {
        QPushButton* button;
        const char* key;
    } pictures[] = {{btnMoveColumnToTop, "Top"},
                    {btnMoveColumnUp, "Up"},
                    {btnMoveColumnDown, "Down"},
                    {btnMoveColumnToBottom, "Bottom"}};
    for (const auto& picture : pictures) {
        picture.button->setIcon(IconRegistryIcon(QString::fromLatin1(picture.key)));
        picture.button->setText(QString());
    }
}

void frmAddEditView::InitializeToolTips()
{
    auto make = [](QWidget* control, int32_t visible, const QString& title) {
        auto tip = std::make_unique<CToolTip>();
        tip->setLngDelayTime(500);
        tip->setLngVisibleTime(visible);
        tip->setEnuStyle(1);
        tip->setEnuIcon(TTI_INFO);
        tip->setStrTipTitle(title);
        tip->CreateToolTip(control);
        return tip;
    };
    m_clsColumnListToolTip = make(lstColumns->viewport(), 7000, QString());
    m_clsColumnTreeToolTip = make(tvwColumns->viewport(), 7000, QString());
    m_clsFromObjectToolTip = make(tvwFromObjects->viewport(), 4000, QStringLiteral("View From Object:"));
}

// ---- the protocol ---------------------------------------------------------------------------

void frmAddEditView::SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID)
{
    setControlsLoaded(false);
    SetLiveEditorValues(add, document, viewID);
}

CView* frmAddEditView::clsView()
{
    try {
        if (m_dbsSourceDatabaseSchema == nullptr)
            RaiseObjectNotSet();
        const int32_t index = m_dbsSourceDatabaseSchema->GetViewIndexFromID(m_lngViewID);
        CView* view = index > 0 ? m_dbsSourceDatabaseSchema->clsView(index) : nullptr;
        if (view == nullptr)
            RaiseObjectNotSet();
        return view;
    } catch (...) {
        LogFailure(QStringLiteral("clsView::Get"));
        SetResult(2);
        HideForm();
        return nullptr;
    }
}

void frmAddEditView::Form_Activate()
{
    if (EndBadStart())
        return;
    if (blnControlsLoaded())
        return;
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        const bool manual = view->udtViewProperties().blnManualEdit;
        tabViewMode->setCurrentIndex(manual ? 1 : 0);
        if (manual)
            tabViewMode_Click(0);
        Busy(true);
        repaint();
        SetResult(2);
        LoadFormControls();
        setControlsLoaded(true);
        setBlnDirty(false);
        rtbSQL->setBlnDirty(false);
        rtbUserSQL->setBlnDirty(false);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
    Busy(false);
}

void frmAddEditView::LoadFormControls()
{
    LoadWizardTab();
    LoadSQLTab();
    LoadAdvancedTab();
}

void frmAddEditView::LoadWizardTab()
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    TreeImageList states;
    for (const char* key : {"Blank", "UnCheckedBold", "CheckedBold", "UnChecked", "Checked"})
        states.emplace_back(QString::fromLatin1(key), IconRegistryIcon(QString::fromLatin1(key)));
    tvwColumns->SetStateImages(states);
    InitializeToolTips();
    {
        const QSignalBlocker quiet(chkUseCustomName);
        chkUseCustomName->setChecked(view->udtViewProperties().blnUseCustomName);
    }
    LoadViewName();
    LoadFromObjects(QString(), QString(), false);
    if (m_blnAdd) {
        m_blnExpandingNodes = true;
        ExpandAllTreeViewNodes(tvwColumns);
        for (int32_t i = 1; i <= tvwFromObjects->NodeCount(); ++i) {
            QTreeWidgetItem* node = tvwFromObjects->Node(i);
            if (node->parent() == nullptr && node->childCount() > 0) {
                node->setExpanded(true);
                break;
            }
        }
        m_blnExpandingNodes = false;
    }
    ConfigureColumnFunctionality();
    UpdateRootName();
    optShowColumns0->setFocusPolicy(Qt::ClickFocus);
    optShowColumns1->setFocusPolicy(Qt::ClickFocus);
}

void frmAddEditView::tabViewMode_Click(int previousTab)
{
    try {
        rtbSQL->CloseDialog();
        Ui::frmAddEditView& ui = *m_ui;
        QWidget* pages[] = {ui.fraEditView_0, ui.fraEditView_1, ui.fraEditView_2};
        const int current = tabViewMode->currentIndex();
        if (previousTab >= 0 && previousTab < 3)
            pages[previousTab]->setEnabled(false);
        if (current >= 0 && current < 3)
            pages[current]->setEnabled(true);
        if (current == 0) {
            CView* view = m_dbsSourceDatabaseSchema ? clsView() : nullptr;
            if (view != nullptr && view->udtViewProperties().blnManualEdit)
                ui.fraEditView_0->setEnabled(false);
        }
    } catch (...) {
        LogFailure(QStringLiteral("tabViewMode_Click"));
    }
}

// ---- OK and Cancel ------------------------------------------------------------------------------

bool frmAddEditView::CanISubmitForm()
{
    try {
        QWidget* focused = QApplication::focusWidget();
        ve::ViewEditorFocus control = ve::ViewEditorFocus::Other;
        if (focused == tvwColumns)
            control = ve::ViewEditorFocus::ColumnTree;
        else if (focused == tvwFromObjects)
            control = ve::ViewEditorFocus::FromObjectTree;
        else if (focused == txtDescription)
            control = ve::ViewEditorFocus::Description;
        else if (focused != nullptr && rtbUserSQL->isAncestorOf(focused))
            control = ve::ViewEditorFocus::UserSQL;
        else if (focused != nullptr && rtbSQL->isAncestorOf(focused))
            control = ve::ViewEditorFocus::SQL;
        return vieweditor::CanISubmitForm(control, rtbSQL->Locked(), m_blnSQLSizing, m_blnWizardSizing);
    } catch (...) {
        LogFailure(QStringLiteral("CanISubmitForm"));
        return false;
    }
}

bool frmAddEditView::ValidData()
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return false;
        ve::ViewFacts facts;
        facts.fullName = GetNewViewName(false);
        const udtViewProperties record = view->udtViewProperties();
        facts.manualEdit = record.blnManualEdit;
        if (facts.manualEdit) {
            QString owner;
            facts.nameInCreateSQL = ExtractNameFromCreateSQL(record.strViewSQL, 0, owner);
        } else {
            facts.rootBoxText = txtViewRootName->text();
            facts.duplicateName = m_dbsSourceDatabaseSchema->IsDuplicateObjectName(facts.fullName, m_lngViewID);
            if ((view = clsView()) == nullptr)
                return false;
            facts.columnCount = view->lngColumnCount();
        }
        const QString problems = ve::ValidDataProblems(facts);
        if (problems.isEmpty())
            return true;
        ShowCorrections(problems);
        return false;
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

void frmAddEditView::btnOK_Click()
{
    try {
        if (!CanISubmitForm())
            return;
        rtbSQL->CloseDialog();
        if (blnControlsLoaded()) {
            if (chkEditSQL->isChecked())
                SetViewCreateSQL();
            else
                SetViewUserSQL();
        }
        UpdateViewPrefixName();
        UpdateViewRootName();
        UpdateViewSuffixName();
        if (m_blnUpdating)
            return;
        if (!blnDirty()) {
            SetResult(2);
            HideForm();
            return;
        }
        if (ValidData()) {
            SetResult(1);
            HideForm();
        }
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}

void frmAddEditView::btnCancel_Click()
{
    try {
        if (m_blnSQLSizing || m_blnWizardSizing) {
            EndSizing();
            return;
        }
        rtbSQL->CloseDialog();
        UpdateViewPrefixName();
        UpdateViewRootName();
        UpdateViewSuffixName();
        if (m_blnUpdating)
            return;
        CDialogForm::btnCancel_Click();
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
    }
}

QString frmAddEditView::CancelPrompt() const
{
    return QStringLiteral("Cancel ") + windowTitle() + QStringLiteral("?");
}

// ---- keys -------------------------------------------------------------------------------------

bool frmAddEditView::WouldConsume(const QKeyEvent* event) const
{
    const int16_t shift = ShiftState(event->modifiers());
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == vbAltMask)
        return true;
    if (key == Qt::Key_S && shift == vbCtrlMask && tabViewMode->currentIndex() == 1)
        return true;
    QWidget* focused = QApplication::focusWidget();
    if ((focused == tvwColumns || focused == tvwFromObjects || focused == lstColumns) && shift == vbCtrlMask &&
        (key == Qt::Key_A || key == Qt::Key_E || key == Qt::Key_D))
        return true;
    return false;
}

bool frmAddEditView::Form_KeyDown(QKeyEvent* event)
{
    try {
        m_intShiftState = KeyShiftState(*event, true);
        const int16_t shift = ShiftState(event->modifiers());
        const int key = event->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == vbAltMask) {
            ToggleMaximized();
            return true;
        }
        if (key == Qt::Key_S && shift == vbCtrlMask && tabViewMode->currentIndex() == 1) {
            ValidateSQLSyntax();
            return true;
        }
        if (key == Qt::Key_Escape && shift == 0) {
            btnCancel_Click();
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == 0) {
            QWidget* focused = QApplication::focusWidget();
            const bool editorOwnsEnter =
                focused == txtDescription || (focused && rtbUserSQL->isAncestorOf(focused)) ||
                (focused && rtbSQL->isAncestorOf(focused) && !rtbSQL->Locked());
            if (editorOwnsEnter)
                return false;
            QPushButton* pressed = qobject_cast<QPushButton*>(focused);
            if (pressed != nullptr && pressed != btnOK && pressed->isEnabled()) {
                pressed->click();
                return true;
            }
            btnOK_Click();
            return true;
        }
        return TreeKeyDown(event);
    } catch (...) {
        LogFailure(QStringLiteral("Form_KeyDown"));
    }
    return false;
}

bool frmAddEditView::TreeKeyDown(QKeyEvent* event)
{
    QWidget* focused = QApplication::focusWidget();
    const int16_t shift = ShiftState(event->modifiers());
    const int key = event->key();
    const bool ctrl = shift == vbCtrlMask;
    if (focused == tvwFromObjects) {
        if (ctrl && key == Qt::Key_A)
            AddRootFromObject();
        else if (ctrl && key == Qt::Key_E)
            EditFromObject();
        else if ((ctrl && key == Qt::Key_D) || key == Qt::Key_Delete)
            DeleteFromObject();
        else if (key == Qt::Key_Space) {
            if (QTreeWidgetItem* node = tvwFromObjects->currentItem(); node && node->isSelected()) {
                const bool ticked = !tvwFromObjects->Checked(node);
                {
                    const QSignalBlocker quiet(tvwFromObjects);
                    tvwFromObjects->SetChecked(node, ticked);
                }
                tvwFromObjects_NodeCheck(node, false);
            }
        } else if (!event->text().isEmpty() && event->text().at(0).isPrint())
            return true;
        else
            return false;
        return true;
    }
    if (focused == tvwColumns) {
        if (ctrl && key == Qt::Key_A)
            AddColumn();
        else if (ctrl && key == Qt::Key_E)
            EditColumn();
        else if ((ctrl && key == Qt::Key_D) || key == Qt::Key_Delete)
            DeleteColumn();
        else if (key == Qt::Key_Space) {
            QTreeWidgetItem* node = tvwColumns->currentItem();
            if (node != nullptr && node->parent() != nullptr && node->isSelected()) {
                const bool ticked = !tvwColumns->Checked(node);
                {
                    const QSignalBlocker quiet(tvwColumns);
                    tvwColumns->SetChecked(node, ticked);
                }
                tvwColumns_NodeCheck(node);
            }
        } else if (!event->text().isEmpty() && event->text().at(0).isPrint())
            return true;
        else
            return false;
        return true;
    }
    if (focused == lstColumns) {
        switch (key) {
        case Qt::Key_A:
            if (ctrl)
                AddColumn();
            return true;
        case Qt::Key_E:
            if (ctrl)
                EditColumn();
            return true;
        case Qt::Key_D:
            if (ctrl)
                DeleteColumn();
            return true;
        case Qt::Key_Delete: DeleteColumn(); return true;
        case Qt::Key_Home:
            if (ctrl)
                MoveColumn(ve::ColumnMove::Top);
            return true;
        case Qt::Key_Up:
            if (ctrl)
                MoveColumn(ve::ColumnMove::Up);
            return true;
        case Qt::Key_Down:
            if (ctrl)
                MoveColumn(ve::ColumnMove::Down);
            return true;
        case Qt::Key_End:
            if (ctrl)
                MoveColumn(ve::ColumnMove::Bottom);
            return true;
        default: return false;
        }
    }
    return false;
}

void frmAddEditView::rtbSQL_KeyDown(int& keyCode, int& shift)
{
    if (keyCode != Qt::Key_Tab && keyCode != Qt::Key_Backtab)
        return;
    if (shift == vbCtrlMask && keyCode == Qt::Key_Tab) {
        if (!chkEditSQL->isChecked())
            return;
        keyCode = 0;
        SetObjectFocus(btnValidateSyntax, btnOK);
    } else if (shift == (vbCtrlMask | vbShiftMask)) {
        keyCode = 0;
        if (chkEditSQL->focusPolicy() & Qt::TabFocus)
            SetObjectFocus(chkEditSQL, tabViewMode);
        else
            SetObjectFocus(tabViewMode);
    }
}

void frmAddEditView::rtbUserSQL_KeyDown(int& keyCode, int& shift)
{
    if (keyCode != Qt::Key_Tab && keyCode != Qt::Key_Backtab)
        return;
    if (shift == vbCtrlMask && keyCode == Qt::Key_Tab) {
        keyCode = 0;
        SetObjectFocus(btnValidateSyntax, btnOK);
    } else if (shift == (vbCtrlMask | vbShiftMask)) {
        keyCode = 0;
        rtbSQL->hWnd()->setFocus(Qt::OtherFocusReason);
    }
}

// ---- name and Advanced tab ----------------------------------------------------------------------

void frmAddEditView::LoadViewPrefixSuffix()
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    const udtViewProperties record = view->udtViewProperties();
    const CNamingConvention* convention = m_dbsSourceDatabaseSchema->clsNamingConvention();
    if (record.blnUseCustomName) {
        txtPrefix->setText(record.udtCustomNamingItem.strPrefix);
        txtSuffix->setText(record.udtCustomNamingItem.strSuffix);
    } else {
        txtPrefix->setText(convention ? convention->GetPrefix(QStringLiteral("View")) : QString());
        txtSuffix->setText(convention ? convention->GetSuffix(QStringLiteral("View")) : QString());
    }
}

void frmAddEditView::LoadViewName()
{
    try {
        LoadViewPrefixSuffix();
        CView* view = clsView();
        if (view == nullptr)
            return;
        m_rootLimit->SetLimit(ve::RootNameLimit(txtPrefix->text(), txtSuffix->text()));
        txtViewRootName->setText(view->udtViewProperties().strRootName);
        SetNameBoxesLocked({txtViewRootName, txtPrefix, txtSuffix}, !chkUseCustomName->isChecked());
        UpdateCaption();
    } catch (...) {
        LogFailure(QStringLiteral("LoadViewName"));
    }
}

QString frmAddEditView::GetNewViewName(bool includeOwner)
{
    try {
        ve::NameBoxes boxes;
        boxes.prefix = txtPrefix->text();
        boxes.root = txtViewRootName->text();
        boxes.suffix = txtSuffix->text();
        boxes.owner = txtOwner->text();
        boxes.useCustomName = chkUseCustomName->isChecked();
        boxes.manualEdit = chkEditSQL->isChecked();
        boxes.sqlText = rtbSQL->Text();
        return vieweditor::GetNewViewName(
            m_dbsSourceDatabaseSchema ? m_dbsSourceDatabaseSchema->clsNamingConvention() : nullptr, boxes,
            includeOwner);
    } catch (...) {
        LogFailure(QStringLiteral("GetNewViewName"));
        return QString();
    }
}

void frmAddEditView::UpdateCaption()
{
    setWindowTitle(ve::ViewCaption(m_blnAdd, GetNewViewName(true)));
}

void frmAddEditView::UpdateRootName()
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        const udtViewProperties record = view->udtViewProperties();
        if (chkEditSQL->isChecked() || !record.blnUseCustomName) {
            const QSignalBlocker quiet(txtViewRootName);
            txtViewRootName->setText(record.strRootName);
        }
        UpdateCaption();
    } catch (...) {
        LogFailure(QStringLiteral("UpdateRootName"));
    }
}

void frmAddEditView::NameBox_Change(bool guarded)
{
    if (guarded && (!blnControlsLoaded() || m_blnUpdating))
        return;
    UpdateCaption();
    setBlnDirty(true);
}

void frmAddEditView::UpdateViewPrefixName() { CommitNamePart(ve::ViewNameBox::Prefix); }
void frmAddEditView::UpdateViewSuffixName() { CommitNamePart(ve::ViewNameBox::Suffix); }

void frmAddEditView::CommitNamePart(ve::ViewNameBox which)
{
    QLineEdit* box = which == ve::ViewNameBox::Prefix ? txtPrefix : txtSuffix;
    if (box->isReadOnly() || !blnControlsLoaded() || m_blnUpdating)
        return;
    m_blnUpdating = true;
    Busy(true);
    try {
        box->setText(box->text().trimmed());
        if (CView* view = clsView()) {
            udtViewProperties record = view->udtViewProperties();
            QString& field = which == ve::ViewNameBox::Prefix ? record.udtCustomNamingItem.strPrefix
                                                      : record.udtCustomNamingItem.strSuffix;
            if (!IsSameText(box->text(), field, 0)) {
                field = box->text();
                view->setUdtViewProperties(record);
                LoadViewName();
                setBlnDirty(true);
            }
        }
    } catch (...) {
        LogFailure(which == ve::ViewNameBox::Prefix ? QStringLiteral("UpdateViewPrefixName")
                                            : QStringLiteral("UpdateViewSuffixName"));
    }
    Busy(false);
    m_blnUpdating = false;
}

void frmAddEditView::UpdateViewRootName()
{
    if (!blnControlsLoaded())
        return;
    Busy(true);
    try {
        if (chkUseCustomName->isChecked()) {
            const QString cleaned = CleanString(txtViewRootName->text(), QStringLiteral("[^a-zA-Z_0-9]"));
            if (cleaned != txtViewRootName->text())
                txtViewRootName->setText(cleaned);
            SetViewRootName(txtViewRootName->text());
        }
    } catch (...) {
        LogFailure(QStringLiteral("UpdateViewRootName"));
    }
    Busy(false);
}

void frmAddEditView::SetViewRootName(const QString& root)
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        udtViewProperties record = view->udtViewProperties();
        // An exact comparison: a change of letter case alone is a new name.
        if (!IsSameText(root, record.strRootName, 0) && record.blnUseCustomName) {
            record.strRootName = root;
            view->setUdtViewProperties(record);
            LoadSQLText();
            UpdateCaption();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("SetViewRootName"));
    }
}

void frmAddEditView::chkUseCustomName_Click()
{
    if (!blnControlsLoaded() || m_blnUpdating)
        return;
    m_blnUpdating = true;
    Busy(true);
    try {
        if (CView* view = clsView()) {
            udtViewProperties record = view->udtViewProperties();
            record.blnUseCustomName = chkUseCustomName->isChecked();
            view->setUdtViewProperties(record);
            LoadViewName();
            LoadSQLText();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("chkUseCustomName_Click"));
    }
    Busy(false);
    m_blnUpdating = false;
}

void frmAddEditView::LoadAdvancedTab()
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        const udtViewProperties record = view->udtViewProperties();
        {
            const QSignalBlocker quiet(txtDescription);
            txtDescription->setPlainText(record.strDescription);
        }
        txtDescription->setProperty("tw_previous", record.strDescription);
        if (!view->blnDisplay())
            chkDisplay->setChecked(false);
        (record.enuJoinLocation == 0 ? optJoinLocation1 : optJoinLocation2)->setChecked(true);
        if (!chkEditSQL->isChecked())
            txtOwner->setText(record.strOwner);
    } catch (...) {
        LogFailure(QStringLiteral("LoadAdvancedTab"));
    }
}

void frmAddEditView::txtDescription_Change()
{
    // Typing and pasting stop at the limit; a text set by the program is kept whole.
    const QString before = txtDescription->property("tw_previous").toString();
    QString text = txtDescription->toPlainText();
    if (text.size() > CView::MaximumDescriptionLength && text.size() > before.size()) {
        int cursor = txtDescription->textCursor().position();
        bool refused = false;
        text = CTypingLimit::Bounded(before, text, std::max<int>(CView::MaximumDescriptionLength, before.size()), cursor,
                                     refused);
        const QSignalBlocker quiet(txtDescription);
        txtDescription->setPlainText(text);
        QTextCursor at = txtDescription->textCursor();
        at.setPosition(std::clamp<int>(cursor, 0, text.size()));
        txtDescription->setTextCursor(at);
        if (refused)
            UserInterface().Beep();
    }
    txtDescription->setProperty("tw_previous", text);
    if (!blnControlsLoaded())
        return;
    try {
        if (CView* view = clsView()) {
            udtViewProperties record = view->udtViewProperties();
            record.strDescription = text;
            view->setUdtViewProperties(record);
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("txtDescription_Change"));
    }
}

void frmAddEditView::chkDisplay_Click()
{
    if (!blnControlsLoaded())
        return;
    try {
        if (CView* view = clsView()) {
            udtViewProperties record = view->udtViewProperties();
            record.blnDisplay = chkDisplay->isChecked();
            view->setUdtViewProperties(record);
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("chkDisplay_Click"));
    }
}

void frmAddEditView::optJoinLocation_Click(int index)
{
    if (!blnControlsLoaded())
        return;
    Busy(true);
    try {
        if (CView* view = clsView()) {
            udtViewProperties record = view->udtViewProperties();
            record.enuJoinLocation = index - 1;
            view->setUdtViewProperties(record);
            LoadSQLText();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("optJoinLocation_Click"));
    }
    Busy(false);
}

void frmAddEditView::txtOwner_Change()
{
    if (chkEditSQL->isChecked() || m_dbsSourceDatabaseSchema == nullptr)
        return;
    try {
        if (CView* view = clsView()) {
            udtViewProperties record = view->udtViewProperties();
            record.strOwner = txtOwner->text().trimmed();
            view->setUdtViewProperties(record);
            LoadSQLText();
            UpdateCaption();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("txtOwner_Change"));
    }
}

// ---- trees: shared --------------------------------------------------------------------------

QStringList frmAddEditView::ExpandedKeys(const CTreeView* tree) const
{
    QStringList keys;
    for (int32_t i = 1; i <= tree->NodeCount(); ++i) {
        const QTreeWidgetItem* node = tree->Node(i);
        if (node->isExpanded())
            keys.append(CTreeView::Key(node));
    }
    return keys;
}

int frmAddEditView::FromNodeIndex(const QTreeWidgetItem* node) const
{
    return node ? m_fromTree.Find(CTreeView::Key(node)) : -1;
}

int frmAddEditView::ColumnNodeIndex(const QTreeWidgetItem* node) const
{
    return node ? m_columnTree.Find(CTreeView::Key(node)) : -1;
}

void frmAddEditView::ShowTreeTip(CTreeView* tree, const QPoint& at)
{
    QTreeWidgetItem* node = HitTestTreeView(tree, at, tree == tvwFromObjects);
    if (tree == tvwFromObjects) {
        if (!m_clsFromObjectToolTip)
            return;
        const int index = FromNodeIndex(node);
        const bool follow = index >= 0 && m_fromTree.nodes[size_t(index)].follow;
        m_clsFromObjectToolTip->setStrTipTitle(
            node ? (follow ? QStringLiteral("Available Foreign Key Follow") : QStringLiteral("From Object: ")) : QString());
        m_clsFromObjectToolTip->setStrTipText(node ? node->text(0) : QString());
        return;
    }
    if (!m_clsColumnTreeToolTip)
        return;
    QString title;
    QString text;
    if (node != nullptr) {
        if (node->parent() == nullptr) {
            title = QStringLiteral("From Object:");
            text = node->text(0);
        } else {
            title = QStringLiteral("From Object: ") + node->parent()->text(0);
            text = (tvwColumns->Checked(node) ? QString() : QStringLiteral("Available ")) + QStringLiteral("Column: ") +
                   node->text(0);
        }
    }
    m_clsColumnTreeToolTip->setStrTipTitle(title);
    m_clsColumnTreeToolTip->setStrTipText(text);
}

void frmAddEditView::ShowListTip(const QPoint& at)
{
    if (!m_clsColumnListToolTip)
        return;
    QString title;
    QString text;
    const QListWidgetItem* item = lstColumns->itemAt(at);
    CView* view = item ? clsView() : nullptr;
    const int32_t index = item ? item->data(Qt::UserRole).toInt() : 0;
    if (view != nullptr && index >= 1 && index <= view->lngColumnCount()) {
        const CViewColumn* column = view->clsColumn(index);
        if (column->IsComputed()) {
            title = QStringLiteral("Computed Column:");
            text = item->text();
        } else {
            const QString alias = column->lngSubColumnCount() > 0 ? column->udtSubColumn(1).strAlias : QString();
            title = QStringLiteral("From Object: ") + view->GetFromObjectNameByAlias(alias);
            text = QStringLiteral("Column: ") + item->text();
        }
    }
    m_clsColumnListToolTip->setStrTipTitle(title);
    m_clsColumnListToolTip->setStrTipText(text);
}

// ---- from-object tree -------------------------------------------------------------------------

void frmAddEditView::LoadFromObjects(const QString& keyToSelect, const QString& columnKey, bool keepExpanded)
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        const QStringList expanded = keepExpanded ? ExpandedKeys(tvwFromObjects) : QStringList();
        m_fromTree = ve::BuildFromObjectTree(*view, *m_dbsSourceDatabaseSchema);
        FillFromObjectTree(keyToSelect, expanded);
        if (m_fromTree.orphans)
            WriteLog(QStringLiteral("frmAddEditView::LoadFromObjectOrphans().  Error.") + CRLF +
                         QStringLiteral("One or more Foreign Key's could not be followed.") + CRLF +
                         QStringLiteral("The orphaned Tables will be loaded as root Tables."),
                     true);
    } catch (...) {
        LogFailure(QStringLiteral("LoadFromObjects"));
    }
    LoadViewColumns(columnKey, false, keepExpanded);
}

void frmAddEditView::FillFromObjectTree(const QString& keyToSelect, const QStringList& expanded)
{
    CWidgetUpdateFreeze freeze(tvwFromObjects);
    freeze.BeginUpdate();
    const QSignalBlocker quiet(tvwFromObjects);
    tvwFromObjects->clear();
    std::vector<QTreeWidgetItem*> items;
    items.reserve(m_fromTree.nodes.size());
    for (const ve::FromObjectNode& node : m_fromTree.nodes) {
        QTreeWidgetItem* parent = node.parent >= 0 ? items[size_t(node.parent)] : nullptr;
        QTreeWidgetItem* item = tvwFromObjects->AddNode(parent, node.key, node.text);
        item->setData(0, Qt::UserRole, node.tag);
        tvwFromObjects->SetChecked(item, node.checked);
        CTreeView::SetBold(item, node.bold);
        items.push_back(item);
    }
    m_blnExpandingNodes = true;
    for (const QString& key : expanded) {
        if (QTreeWidgetItem* node = tvwFromObjects->NodeByKey(key))
            node->setExpanded(true);
    }
    m_blnExpandingNodes = false;
    SelectTreeViewNodeByKey(tvwFromObjects, keyToSelect, false, true, true);
    ConfigureFromObjectFunctionality();
}

void frmAddEditView::ConfigureFromObjectFunctionality()
{
    const QList<QTreeWidgetItem*> selected = tvwFromObjects->selectedItems();
    const int index = selected.isEmpty() ? -1 : FromNodeIndex(selected.front());
    const bool enabled = !chkEditSQL->isChecked() && ve::FromObjectEditEnabled(m_fromTree, index);
    btnEditFrom->setEnabled(enabled);
    btnDeleteFrom->setEnabled(enabled);
}

void frmAddEditView::tvwFromObjects_NodeCheck(QTreeWidgetItem* node, bool ctrlClick)
{
    if (node == nullptr || chkEditSQL->isChecked())
        return;
    Busy(true);
    try {
        if (tvwFromObjects->Checked(node))
            HandleFromObjectNodeCheck(node);
        else
            HandleFromObjectNodeUnCheck(node, ctrlClick);
        ConfigureFromObjectFunctionality();
        UpdateCaption();
        UpdateRootName();
    } catch (...) {
        LogFailure(QStringLiteral("tvwFromObjects_NodeCheck"));
    }
    Busy(false);
    tvwFromObjects->setFocus(Qt::OtherFocusReason);
}

void frmAddEditView::HandleFromObjectNodeCheck(QTreeWidgetItem* node)
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    QString parentAlias;
    int32_t tableID = 0;
    const QString key = CTreeView::Key(node);
    if (!ve::IsNodeAForeignKey(key, *view, parentAlias, tableID))
        return;
    if (view->AddFromObjectSilently(tableID, 11, QString(), parentAlias)) {
        view = clsView();
        const QString alias = view->udtFromObject(view->lngFromObjectCount()).strAlias;
        const QStringList expanded = ExpandedKeys(tvwFromObjects);
        ve::ConvertFollowNode(m_fromTree, m_fromTree.Find(key), *view, view->lngFromObjectCount(), *m_dbsSourceDatabaseSchema);
        FillFromObjectTree(alias, expanded);
        if (ShowingAll())
            LoadViewColumns(alias, false, true);
        LoadSQLText();
        setBlnDirty(true);
    } else {
        LoadFromObjects(key, QString(), true);
    }
}

void frmAddEditView::HandleFromObjectNodeUnCheck(QTreeWidgetItem* node, bool ctrlClick)
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    QString parentAlias;
    int32_t tableID = 0;
    const QString key = CTreeView::Key(node);
    if (ve::IsNodeAForeignKey(key, *view, parentAlias, tableID))
        return;
    // Ctrl alone, held or on the click that cleared the box, keeps the
    // from-objects joined below.
    const bool deleteJoined = !(m_intShiftState == vbCtrlMask || ctrlClick);
    const QString select = ve::KeyToSelectAfterFromObjectDelete(m_fromTree, m_fromTree.Find(key), deleteJoined, *view);
    m_intShiftState = 0;
    if (view->DeleteFromObject(key, deleteJoined, true, true)) {
        LoadFromObjects(select, QString(), true);
        LoadSQLText();
        setBlnDirty(true);
    } else {
        LoadFromObjects(key, QString(), true);
    }
}

void frmAddEditView::AddRootFromObject()
{
    if (!btnAddFrom->isEnabled())
        return;
    Busy(true);
    try {
        CView* view = clsView();
        if (view != nullptr && view->AddFromObject(QString())) {
            view = clsView();
            const QString alias = view->udtFromObject(view->lngFromObjectCount()).strAlias;
            LoadFromObjects(alias, alias, true);
            UpdateCaption();
            UpdateRootName();
            LoadSQLText();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("AddRootFromObject"));
    }
    Busy(false);
    tvwFromObjects->setFocus(Qt::OtherFocusReason);
}

void frmAddEditView::EditFromObject()
{
    if (!btnEditFrom->isEnabled())
        return;
    Busy(true);
    try {
        const QList<QTreeWidgetItem*> selected = tvwFromObjects->selectedItems();
        CView* view = clsView();
        if (selected.isEmpty()) {
            MsgBox(QStringLiteral("You must select a From Object to edit"), vbOKOnly | vbExclamation,
                   QStringLiteral("Edit From Object Error"));
            repaint();
        } else if (view != nullptr) {
            QString parentAlias;
            int32_t tableID = 0;
            const QString key = CTreeView::Key(selected.front());
            const int32_t index = view->GetFromObjectIndexByAlias(key);
            if (!ve::IsNodeAForeignKey(key, *view, parentAlias, tableID) && index > 0) {
                std::unique_ptr<IAddEditViewFromObjectDialog> dialog =
                    AvailableDialog(ViewDialogs().NewAddEditViewFromObject(), "frmAddEditViewFromObject");
                if (dialog) {
                    dialog->SetFormValues(false, m_dbsSourceDatabaseSchema, m_lngViewID, view->udtFromObject(index));
                    dialog->ShowModal();
                    repaint();
                    if (dialog->GetResult() == 1 && (view = clsView()) != nullptr) {
                        udtFromObject record;
                        dialog->GetFormValues(record);
                        if (view->UpdateFromObjectUseCustomAliasFlag(index, record.blnUseCustomAlias)) {
                            if (record.blnUseCustomAlias)
                                view->UpdateFromObjectAlias(index, record.strAlias, false);
                            view->UpdateFromObjectJoinType(index, record.enuJoinType);
                            LoadFromObjects(view->udtFromObject(index).strAlias, QString(), true);
                            LoadSQLText();
                            setBlnDirty(true);
                        }
                    }
                }
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("EditFromObject"));
    }
    Busy(false);
}

void frmAddEditView::DeleteFromObject()
{
    if (!btnDeleteFrom->isEnabled())
        return;
    const QList<QTreeWidgetItem*> selected = tvwFromObjects->selectedItems();
    if (selected.isEmpty()) {
        MsgBox(QStringLiteral("You must select a From Object to delete."), vbOKCancel | vbExclamation,
               QStringLiteral("Delete From Object Error"));
        repaint();
        return;
    }
    QTreeWidgetItem* node = selected.front();
    if (!tvwFromObjects->Checked(node))
        return;
    {
        const QSignalBlocker quiet(tvwFromObjects);
        tvwFromObjects->SetChecked(node, false);
    }
    tvwFromObjects_NodeCheck(node, false);
}

// ---- columns ---------------------------------------------------------------------------------

bool frmAddEditView::ShowingAll() const
{
    return optShowColumns0->isChecked();
}

void frmAddEditView::LoadViewColumns(const QString& keyToSelect, bool keepTopRow, bool keepExpanded)
{
    Busy(true);
    m_blnLoadingColumns = true;
    try {
        QString key = keyToSelect;
        if (ShowingAll()) {
            const QList<QTreeWidgetItem*> selected = tvwColumns->selectedItems();
            if (key.isEmpty() && !selected.isEmpty())
                key = CTreeView::Key(selected.front());
            FillColumnTree(key, keepExpanded ? ExpandedKeys(tvwColumns) : QStringList());
        } else {
            const QList<QListWidgetItem*> selected = lstColumns->selectedItems();
            if (key.isEmpty() && !selected.isEmpty())
                key = selected.front()->text();
            FillColumnList(key, keepTopRow);
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadViewColumns"));
    }
    m_blnLoadingColumns = false;
    ConfigureColumnFunctionality();
    Busy(false);
}

void frmAddEditView::FillColumnTree(const QString& keyToSelect, const QStringList& expanded)
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    m_columnTree = ve::BuildColumnTree(*view, *m_dbsSourceDatabaseSchema);
    {
        const QSignalBlocker quietList(lstColumns);
        lstColumns->clear();
        lstColumns->hide();
    }
    tvwColumns->show();
    CWidgetUpdateFreeze freeze(tvwColumns);
    freeze.BeginUpdate();
    const QSignalBlocker quiet(tvwColumns);
    tvwColumns->clear();
    std::vector<QTreeWidgetItem*> items;
    items.reserve(m_columnTree.nodes.size());
    for (const ve::ColumnNode& node : m_columnTree.nodes) {
        QTreeWidgetItem* parent = node.parent >= 0 ? items[size_t(node.parent)] : nullptr;
        QTreeWidgetItem* item = tvwColumns->AddNode(parent, node.key, node.text);
        item->setData(0, Qt::UserRole, node.tag);
        if (node.kind == ve::ColumnNodeKind::SourceRoot || node.kind == ve::ColumnNodeKind::ComputedRoot) {
            item->setData(0, Qt::CheckStateRole, QVariant());
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        } else {
            tvwColumns->SetChecked(item, node.checked);
        }
        CTreeView::SetBold(item, node.bold);
        items.push_back(item);
    }
    m_blnExpandingNodes = true;
    for (auto it = expanded.crbegin(); it != expanded.crend(); ++it) {
        if (QTreeWidgetItem* node = tvwColumns->NodeByKey(*it))
            node->setExpanded(true);
    }
    m_blnExpandingNodes = false;
    SelectTreeViewNodeByKey(tvwColumns, keyToSelect, false, true, true);
}

void frmAddEditView::FillColumnList(const QString& keyToSelect, bool keepTopRow)
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    {
        const QSignalBlocker quietTree(tvwColumns);
        tvwColumns->clear();
        tvwColumns->hide();
    }
    m_columnTree = ve::ColumnTree();
    lstColumns->show();
    const int top = keepTopRow ? lstColumns->indexAt(QPoint(1, 1)).row() : 0;
    CWidgetUpdateFreeze freeze(lstColumns);
    freeze.BeginUpdate();
    const QSignalBlocker quiet(lstColumns);
    lstColumns->clear();
    int selected = -1;
    for (int32_t i = 1; i <= view->lngColumnCount(); ++i) {
        auto* item = new QListWidgetItem(view->clsColumn(i)->strColumnName(), lstColumns);
        item->setData(Qt::UserRole, i);
        if (selected < 0 && IsSameText(item->text(), keyToSelect, 1))
            selected = i - 1;
    }
    if (lstColumns->count() > 0) {
        const int row = std::clamp(selected < 0 ? 0 : selected, 0, lstColumns->count() - 1);
        if (top > 0)
            lstColumns->scrollToItem(lstColumns->item(std::min(top, lstColumns->count() - 1)),
                                     QAbstractItemView::PositionAtTop);
        lstColumns->setCurrentRow(row);
        lstColumns->scrollToItem(lstColumns->item(row));
    }
}

void frmAddEditView::tvwColumns_NodeCheck(QTreeWidgetItem* node)
{
    if (node == nullptr || chkEditSQL->isChecked())
        return;
    Busy(true);
    tvwColumns->setEnabled(false);
    try {
        if (tvwColumns->Checked(node))
            HandleColumnNodeCheck(node);
        else
            HandleColumnNodeUnCheck(node);
    } catch (...) {
        LogFailure(QStringLiteral("tvwColumns_NodeCheck"));
    }
    tvwColumns->setEnabled(true);
    Busy(false);
    tvwColumns->setFocus(Qt::OtherFocusReason);
    ConfigureColumnFunctionality();
}

void frmAddEditView::HandleColumnNodeCheck(QTreeWidgetItem* node)
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    QString alias;
    QString column;
    int32_t index = 0;
    const QString key = CTreeView::Key(node);
    if (!ve::IsNodeAColumn(key, *view, alias, column, index) || IsSameText(alias, ve::ComputedRootKey, 1))
        return;
    tvwColumns->setCurrentItem(node);
    udtViewColumnProperties record;
    record.strColumnName = column;
    record.strComputedValue = alias + QLatin1Char('.') + column;
    if (view->AddColumnSilently(record, {udtSubColumn{alias, column}})) {
        view = clsView();
        const int treeIndex = m_columnTree.Find(key);
        if (treeIndex >= 0) {
            m_columnTree.nodes[size_t(treeIndex)].checked = true;
            m_columnTree.nodes[size_t(treeIndex)].tag = view->lngColumnCount();
        }
        if (node->parent() != nullptr) {
            CTreeView::SetBold(node->parent(), true);
            if (treeIndex >= 0 && m_columnTree.nodes[size_t(treeIndex)].parent >= 0)
                m_columnTree.nodes[size_t(m_columnTree.nodes[size_t(treeIndex)].parent)].bold = true;
        }
        const QString name = view->clsColumn(view->lngColumnCount())->strColumnName();
        if (!IsSameText(name, column, 1) && treeIndex >= 0) {
            const QString renamed = ve::RenamedColumnKey(m_columnTree, treeIndex, alias, name, column);
            m_columnTree.Rekey(treeIndex, renamed);
            const QString text = node->text(0) + QStringLiteral(" AS ") + name;
            m_columnTree.nodes[size_t(treeIndex)].text = text;
            const QSignalBlocker quiet(tvwColumns);
            node->setText(0, text);
            node->setData(0, CTreeView::KeyRole, renamed);
        }
    } else {
        LoadViewColumns(key, false, true);
    }
    LoadSQLText();
    setBlnDirty(true);
}

void frmAddEditView::HandleColumnNodeUnCheck(QTreeWidgetItem* node)
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    QString select;
    QString alias;
    QString column;
    int32_t index = 0;
    const QString key = CTreeView::Key(node);
    if (ve::IsNodeAColumn(key, *view, alias, column, index)) {
        select = ve::FindColumnToSelectAfterDelete(m_columnTree, m_columnTree.Find(key), index, *view);
        if (view->DeleteColumn(column, true)) {
            setBlnDirty(true);
            LoadSQLText();
        } else {
            select = key;
        }
    }
    LoadViewColumns(select, false, true);
}

void frmAddEditView::optShowColumns_Click(int index)
{
    if (!blnControlsLoaded() || chkEditSQL->isChecked())
        return;
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        QString key;
        if (index == 1) {
            const QList<QTreeWidgetItem*> selected = tvwColumns->selectedItems();
            QString alias;
            QString column;
            int32_t position = 0;
            if (!selected.isEmpty() && ve::IsNodeAColumn(CTreeView::Key(selected.front()), *view, alias, column, position))
                key = column;
        } else {
            const QList<QListWidgetItem*> selected = lstColumns->selectedItems();
            if (!selected.isEmpty())
                key = ve::BuildColumnKey(*view, view->IsColumnInView(selected.front()->text()), false, true, nullptr);
        }
        m_blnSwitchingShowColumns = true;
        LoadViewColumns(key, false, true);
        m_blnSwitchingShowColumns = false;
        ConfigureColumnFunctionality();
        (index == 1 ? static_cast<QWidget*>(lstColumns) : tvwColumns)->setFocus(Qt::OtherFocusReason);
    } catch (...) {
        m_blnSwitchingShowColumns = false;
        LogFailure(QStringLiteral("optShowColumns_Click"));
    }
}

void frmAddEditView::ConfigureColumnFunctionality()
{
    if (m_blnLoadingColumns || m_dbsSourceDatabaseSchema == nullptr)
        return;
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        const QList<QTreeWidgetItem*> nodes = tvwColumns->selectedItems();
        const bool tickedNode = !nodes.isEmpty() && nodes.front()->parent() != nullptr && tvwColumns->Checked(nodes.front());
        const QList<QListWidgetItem*> items = lstColumns->selectedItems();
        const int selected = items.isEmpty() ? -1 : lstColumns->row(items.front());
        ve::ColumnButtonStates states =
            ve::ColumnButtons(ShowingAll(), tickedNode, lstColumns->count(), selected, view->lngFromObjectCount());
        if (chkEditSQL->isChecked())
            states = ve::ColumnButtonStates();
        const std::pair<QPushButton*, bool> wanted[] = {
            {btnAddColumn, states.add},        {btnEditColumn, states.edit},     {btnDeleteColumn, states.del},
            {btnMoveColumnToTop, states.top},  {btnMoveColumnUp, states.up},     {btnMoveColumnDown, states.down},
            {btnMoveColumnToBottom, states.bottom}};
        for (const auto& [button, enabled] : wanted) {
            if (button->isEnabled() != enabled)
                button->setEnabled(enabled);
        }
    } catch (...) {
        LogFailure(QStringLiteral("ConfigureColumnFunctionality"));
    }
}

int32_t frmAddEditView::GetSelectedColumnIndex()
{
    CView* view = clsView();
    if (view == nullptr)
        return 0;
    if (ShowingAll()) {
        const QList<QTreeWidgetItem*> selected = tvwColumns->selectedItems();
        QString alias;
        QString column;
        int32_t index = 0;
        if (!selected.isEmpty() && ve::IsNodeAColumn(CTreeView::Key(selected.front()), *view, alias, column, index))
            return index;
        return 0;
    }
    const QList<QListWidgetItem*> selected = lstColumns->selectedItems();
    return selected.isEmpty() ? 0 : selected.front()->data(Qt::UserRole).toInt();
}

void frmAddEditView::AddColumn()
{
    if (!btnAddColumn->isEnabled())
        return;
    Busy(true);
    try {
        CView* view = clsView();
        if (view != nullptr && view->AddColumn()) {
            view = clsView();
            const int32_t last = view->lngColumnCount();
            const QString key = ShowingAll() ? ve::BuildColumnKey(*view, last, true, true, &m_columnTree)
                                             : view->clsColumn(last)->strColumnName();
            LoadViewColumns(key, true, true);
            UpdateCaption();
            UpdateRootName();
            LoadSQLText();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("AddColumn"));
    }
    Busy(false);
    (ShowingAll() ? static_cast<QWidget*>(tvwColumns) : lstColumns)->setFocus(Qt::OtherFocusReason);
}

void frmAddEditView::EditColumn()
{
    if (!btnEditColumn->isEnabled())
        return;
    Busy(true);
    try {
        const int32_t position = GetSelectedColumnIndex();
        CView* view = clsView();
        if (position <= 0) {
            MsgBox(QStringLiteral("You must select a column to edit"), vbOKOnly | vbExclamation,
                   QStringLiteral("Edit Column Error"));
            repaint();
        } else if (view != nullptr && view->EditColumn(position)) {
            view = clsView();
            const QString key = ShowingAll() ? ve::BuildColumnKey(*view, position, false, true, &m_columnTree)
                                             : view->clsColumn(position)->strColumnName();
            LoadViewColumns(key, true, true);
            UpdateCaption();
            UpdateRootName();
            LoadSQLText();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("EditColumn"));
    }
    Busy(false);
    (ShowingAll() ? static_cast<QWidget*>(tvwColumns) : lstColumns)->setFocus(Qt::OtherFocusReason);
}

void frmAddEditView::DeleteColumn()
{
    if (!btnDeleteColumn->isEnabled())
        return;
    if (ShowingAll())
        DeleteColumnShowingAll();
    else
        DeleteColumnShowingSelected();
    Busy(true);
    LoadSQLText();
    Busy(false);
    (ShowingAll() ? static_cast<QWidget*>(tvwColumns) : lstColumns)->setFocus(Qt::OtherFocusReason);
}

void frmAddEditView::DeleteColumnShowingAll()
{
    const QList<QTreeWidgetItem*> selected = tvwColumns->selectedItems();
    if (selected.isEmpty()) {
        MsgBox(QStringLiteral("You must select a Column to delete."), vbOKCancel | vbExclamation,
               QStringLiteral("Delete Column Error"));
        repaint();
        return;
    }
    QTreeWidgetItem* node = selected.front();
    if (node->parent() == nullptr || !tvwColumns->Checked(node))
        return;
    {
        const QSignalBlocker quiet(tvwColumns);
        tvwColumns->SetChecked(node, false);
    }
    tvwColumns_NodeCheck(node);
}

void frmAddEditView::DeleteColumnShowingSelected()
{
    Busy(true);
    try {
        const QList<QListWidgetItem*> selected = lstColumns->selectedItems();
        CView* view = clsView();
        if (selected.isEmpty()) {
            MsgBox(QStringLiteral("You must select a Column to delete."), vbOKCancel | vbExclamation,
                   QStringLiteral("Delete Column Error"));
            repaint();
        } else if (view != nullptr) {
            const int row = lstColumns->row(selected.front());
            QString select = selected.front()->text();
            if (view->DeleteColumn(select, true)) {
                setBlnDirty(true);
                if (row < lstColumns->count() - 1)
                    select = lstColumns->item(row + 1)->text();
                else if (row > 0)
                    select = lstColumns->item(row - 1)->text();
            }
            LoadViewColumns(select, true, true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("DeleteColumnShowingSelected"));
    }
    Busy(false);
}

void frmAddEditView::MoveColumn(ve::ColumnMove move)
{
    QPushButton* button = move == ve::ColumnMove::Top  ? btnMoveColumnToTop
                          : move == ve::ColumnMove::Up ? btnMoveColumnUp
                          : move == ve::ColumnMove::Down ? btnMoveColumnDown
                                                     : btnMoveColumnToBottom;
    if (ShowingAll() || !button->isEnabled())
        return;
    try {
        const QList<QListWidgetItem*> selected = lstColumns->selectedItems();
        CView* view = clsView();
        if (!selected.isEmpty() && view != nullptr) {
            const int row = lstColumns->row(selected.front());
            const QString name = selected.front()->text();
            const int32_t target = ve::ColumnMoveTarget(move, row, lstColumns->count());
            if (view->MoveColumn(row + 1, target)) {
                LoadViewColumns(name, true, true);
                LoadSQLText();
                setBlnDirty(true);
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("MoveColumn"));
    }
    ConfigureColumnFunctionality();
    lstColumns->setFocus(Qt::OtherFocusReason);
}

// ---- SQL tab ----------------------------------------------------------------------------------

void frmAddEditView::LoadSQLTab()
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        if (view->udtViewProperties().blnManualEdit) {
            tabViewMode->setCurrentIndex(1);
            tabViewMode_Click(0);
            PrepareFormForManualEdit();
        } else {
            tabViewMode->setCurrentIndex(0);
            rtbSQL->setLocked(true);
            LoadSQLText();
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadSQLTab"));
    }
}

void frmAddEditView::LoadSQLText()
{
    try {
        CView* view = clsView();
        if (view == nullptr || chkEditSQL->isChecked())
            return;
        rtbSQL->setMaxLength(kViewSQLMaxLength);
        rtbSQL->setText(view->GenerateSQL(false));
        rtbUserSQL->setText(view->udtViewProperties().strUserSQL);
        ConfigureValidateSQLSyntaxFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("LoadSQLText"));
    }
}

void frmAddEditView::SetViewUserSQL()
{
    try {
        CView* view = clsView();
        if (view == nullptr || chkEditSQL->isChecked())
            return;
        udtViewProperties record = view->udtViewProperties();
        const QString text = rtbUserSQL->Text();
        if (record.strUserSQL != text) {
            record.strUserSQL = text;
            view->setUdtViewProperties(record);
            setBlnDirty(true);
        }
        ConfigureValidateSQLSyntaxFunctionality();
    } catch (...) {
        LogFailure(QStringLiteral("SetViewUserSQL"));
    }
}

void frmAddEditView::ConfigureValidateSQLSyntaxFunctionality()
{
    btnValidateSyntax->setEnabled(ve::ValidateSyntaxEnabled(chkEditSQL->isChecked(), rtbSQL->Text(), rtbUserSQL->Text()));
}

bool frmAddEditView::CanIValidateSyntax()
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return false;
        ve::SyntaxFacts facts;
        facts.manualEdit = chkEditSQL->isChecked();
        facts.sqlText = rtbSQL->Text();
        facts.viewName = view->strViewName();
        facts.fromObjectCount = view->lngFromObjectCount();
        facts.columnCount = view->lngColumnCount();
        facts.userSQL = rtbUserSQL->Text();
        const QString problems = ve::SyntaxCheckProblems(facts);
        if (problems.isEmpty())
            return true;
        MsgBox(checkconstrainteditor::SyntaxCheckBoxText(problems), vbOKOnly | vbExclamation,
               QStringLiteral("Validate SQL Syntax Error"));
        return false;
    } catch (...) {
        LogFailure(QStringLiteral("CanIValidateSyntax"));
        return false;
    }
}

void frmAddEditView::ValidateSQLSyntax()
{
    try {
        if (blnControlsLoaded() && !chkEditSQL->isChecked())
            SetViewUserSQL();
        if (btnValidateSyntax->isEnabled()) {
            rtbSQL->CloseDialog();
            Busy(true);
            const auto idle = qScopeGuard([this] { Busy(false); });
            if (chkEditSQL->isChecked())
                SetViewCreateSQL();
            if (CanIValidateSyntax()) {
                if (CView* view = clsView())
                    m_dbsSourceDatabaseSchema->ValidateSyntax(view->GenerateSQL(true));
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("ValidateSQLSyntax"));
    }
    ConfigureValidateSQLSyntaxFunctionality();
}

void frmAddEditView::chkEditSQL_Click()
{
    if (!blnControlsLoaded() || m_blnUpdating)
        return;
    Busy(true);
    try {
        if (chkEditSQL->isChecked())
            EnableManualEdit();
        CView* view = clsView();
        if (view != nullptr && view->udtViewProperties().blnManualEdit)
            rtbSQL->setLocked(false);
    } catch (...) {
        LogFailure(QStringLiteral("chkEditSQL_Click"));
    }
    Busy(false);
    repaint();
}

void frmAddEditView::EnableManualEdit()
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    bool switched = true;
    if (!view->udtViewProperties().blnManualEdit) {
        bool deleteReferences = false;
        switched = view->SetManualEditOn(m_dbsSourceDatabaseSchema->blnSchemaDisplayApplicationWarnings(), deleteReferences);
    }
    repaint();
    if (switched) {
        PrepareFormForManualEdit();
    } else {
        const QSignalBlocker quiet(chkEditSQL);
        chkEditSQL->setChecked(false);
    }
}

void frmAddEditView::PrepareFormForManualEdit()
{
    {
        const QSignalBlocker quiet(chkEditSQL);
        chkEditSQL->setChecked(true);
    }
    PrepareGeneralTabForManualEdit();
    PrepareSQLTabForManualEdit();
    PrepareAdvancedTabForManualEdit();
    UpdateCaption();
    setBlnDirty(true);
}

void frmAddEditView::PrepareGeneralTabForManualEdit()
{
    {
        const QSignalBlocker quietPrefix(txtPrefix);
        const QSignalBlocker quietSuffix(txtSuffix);
        txtPrefix->clear();
        txtSuffix->clear();
    }
    txtViewRootName->setEnabled(false);
    SetItalic(txtViewRootName, true);
    {
        const QSignalBlocker quiet(chkUseCustomName);
        chkUseCustomName->setChecked(false);
    }
    chkUseCustomName->setEnabled(false);
    for (CTreeView* tree : {tvwColumns, tvwFromObjects}) {
        const QSignalBlocker quiet(tree);
        tree->clear();
        tree->SetCheckBoxes(false);
        SetItalic(tree, true);
        tree->AddNode(nullptr, QString(), ve::SetInSQL);
        tree->setEnabled(false);
    }
    m_columnTree = ve::ColumnTree();
    m_fromTree = ve::FromObjectTree();
    {
        const QSignalBlocker quiet(lstColumns);
        lstColumns->clear();
        SetItalic(lstColumns, true);
        lstColumns->addItem(ve::SetInSQL);
        lstColumns->setEnabled(false);
    }
    ConfigureColumnFunctionality();
    btnAddColumn->setEnabled(false);
    optShowColumns0->setEnabled(false);
    optShowColumns1->setEnabled(false);
    m_ui->lblShowColumns->setEnabled(false);
    btnAddFrom->setEnabled(false);
    btnEditFrom->setEnabled(false);
    btnDeleteFrom->setEnabled(false);
}

void frmAddEditView::PrepareSQLTabForManualEdit()
{
    chkEditSQL->setEnabled(false);
    rtbUserSQL->setMaxLength(kViewSQLMaxLength);
    rtbUserSQL->setText(QString());
    rtbUserSQL->setLocked(true);
    rtbUserSQL->hide();
    m_ui->lblUserSQL->hide();
    picSQLSizingBar->hide();
    rtbSQL->setMaxLength(kViewSQLMaxLength);
    if (CView* view = clsView())
        rtbSQL->setText(view->GenerateSQL(true));
    rtbSQL->setLocked(false);
    tabViewMode->setTabEnabled(0, false);
    ConfigureValidateSQLSyntaxFunctionality();
}

void frmAddEditView::PrepareAdvancedTabForManualEdit()
{
    optJoinLocation1->setEnabled(false);
    optJoinLocation2->setEnabled(false);
    m_ui->lblJoinIn->setEnabled(false);
    SetItalic(txtOwner, true);
    txtOwner->setEnabled(false);
    m_ui->lblOwner->setEnabled(false);
    txtOwner->setText(ve::SetInSQL);
}

void frmAddEditView::SetViewCreateSQL()
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        udtViewProperties record = view->udtViewProperties();
        if (!record.blnManualEdit)
            return;
        const QString text = rtbSQL->Text();
        if (text == record.strViewSQL)
            return;
        QString owner;
        const QString name = ExtractNameFromCreateSQL(text, 0, owner);
        record.strViewSQL = text;
        view->setUdtViewProperties(record);
        if ((view = clsView()) == nullptr)
            return;
        if (name != view->strViewName())
            SyncronizeCreateSQLName(name);
        UpdateRootName();
        setBlnDirty(true);
    } catch (...) {
        LogFailure(QStringLiteral("SetViewCreateSQL"));
    }
}

void frmAddEditView::SyncronizeCreateSQLName(const QString& viewName)
{
    if (!chkEditSQL->isChecked() || viewName.isEmpty())
        return;
    CView* view = clsView();
    if (view == nullptr)
        return;
    const udtViewProperties record = view->udtViewProperties();
    if (record.strRootName == viewName)
        return;
    rtbSQL->ChangeText(record.strViewSQL);
    rtbSQL->Find(record.strRootName, 0, 0, 0);
}

// ---- sizing bars and layout ---------------------------------------------------------------------

void frmAddEditView::ApplySplits()
{
    m_ui->fraFrom->setFixedHeight(std::max(1, m_fromHeight));
    rtbUserSQL->setFixedHeight(std::max(1, m_userSQLHeight));
}

void frmAddEditView::resizeEvent(QResizeEvent* event)
{
    CDialogForm::resizeEvent(event);
    // The lower boxes keep their splits; the upper ones take the rest, so a
    // split is trimmed only when the page leaves no room for it.
    auto trim = [](int split, int room, int least) { return std::max(least, std::min(split, room)); };
    Ui::frmAddEditView& ui = *m_ui;
    const int wizardRoom = ui.fraEditView_0->height() - ui.fraName->height() - picWizardSizingBar->height() -
                           Px(kLeastSelectTwips) - Px(360);
    const int sqlRoom = ui.fraEditView_1->height() - chkEditSQL->height() - picSQLSizingBar->height() -
                        ui.lblUserSQL->height() - btnValidateSyntax->height() - Px(kLeastSQLTwips) - Px(360);
    if (ui.fraEditView_0->height() > 0 && ui.fraEditView_0->isVisible())
        m_fromHeight = trim(m_fromHeight, wizardRoom, Px(kLeastSelectTwips));
    if (ui.fraEditView_1->height() > 0 && ui.fraEditView_1->isVisible())
        m_userSQLHeight = trim(m_userSQLHeight, sqlRoom, Px(kLeastSQLTwips));
    ApplySplits();
}

void frmAddEditView::EndSizing()
{
    m_blnSQLSizing = false;
    m_blnWizardSizing = false;
    picSQLDragLine->hide();
    picWizardDragLine->hide();
    UnClipMouseCursor();
}

namespace {

struct BarGeometry {
    int pageHeight;
    int upperTop;
    int between;
    int below;
    int leastUpper;
    int leastLower;
    int gapAbove;   // from the upper box's bottom to the bar's top
};

} // namespace

static BarGeometry SizingGeometry(const Ui::frmAddEditView& ui, bool sqlBar, const QWidget* rtbSQL,
                                  const QWidget* rtbUserSQL)
{
    if (sqlBar) {
        const int upperTop = rtbSQL->y();
        const int between = rtbUserSQL->y() - (rtbSQL->y() + rtbSQL->height());
        const int below = ui.fraEditView_1->height() - (rtbUserSQL->y() + rtbUserSQL->height());
        const int gap = ui.picSQLSizingBar->y() - (rtbSQL->y() + rtbSQL->height());
        return {ui.fraEditView_1->height(), upperTop, between, below, Px(kLeastSQLTwips), Px(kLeastSQLTwips), gap};
    }
    const int upperTop = ui.fraSelect->y();
    const int between = ui.fraFrom->y() - (ui.fraSelect->y() + ui.fraSelect->height());
    const int below = ui.fraEditView_0->height() - (ui.fraFrom->y() + ui.fraFrom->height());
    const int gap = ui.picWizardSizingBar->y() - (ui.fraSelect->y() + ui.fraSelect->height());
    return {ui.fraEditView_0->height(), upperTop, between, below, Px(kLeastSelectTwips), Px(kLeastSelectTwips), gap};
}

void frmAddEditView::SizingBarPress(bool sqlBar, Qt::MouseButton button, int y)
{
    bool& flag = sqlBar ? m_blnSQLSizing : m_blnWizardSizing;
    if (button != Qt::LeftButton || chkEditSQL->isChecked() || flag)
        return;
    flag = true;
    const BarGeometry g = SizingGeometry(*m_ui, sqlBar, rtbSQL, rtbUserSQL);
    const ve::SizingBarBounds bounds = ve::SizingBounds(g.pageHeight, g.upperTop, g.between, g.below, g.leastUpper, g.leastLower);
    QWidget* page = sqlBar ? m_ui->fraEditView_1 : m_ui->fraEditView_0;
    QWidget* line = sqlBar ? picSQLDragLine : picWizardDragLine;
    line->setGeometry(0, std::clamp(y, bounds.clipTop, bounds.clipBottom), page->width(), line->height());
    line->raise();
    line->show();
}

void frmAddEditView::SizingBarMove(bool sqlBar, int y)
{
    const bool flag = sqlBar ? m_blnSQLSizing : m_blnWizardSizing;
    if (!flag)
        return;
    if (chkEditSQL->isChecked()) {
        SizingBarRelease(sqlBar, y);
        return;
    }
    const BarGeometry g = SizingGeometry(*m_ui, sqlBar, rtbSQL, rtbUserSQL);
    const ve::SizingBarBounds bounds = ve::SizingBounds(g.pageHeight, g.upperTop, g.between, g.below, g.leastUpper, g.leastLower);
    QWidget* line = sqlBar ? picSQLDragLine : picWizardDragLine;
    // The line stays inside the band, as the pointer is held there.
    line->move(0, std::clamp(y, bounds.clipTop, bounds.clipBottom));
}

void frmAddEditView::SizingBarRelease(bool sqlBar, int y)
{
    bool& flag = sqlBar ? m_blnSQLSizing : m_blnWizardSizing;
    // The drag ends whatever happens below.
    const auto ended = qScopeGuard([&flag] { flag = false; });
    UnClipMouseCursor();
    QWidget* line = sqlBar ? picSQLDragLine : picWizardDragLine;
    line->hide();
    if (!chkEditSQL->isChecked() && flag) {
        const BarGeometry g = SizingGeometry(*m_ui, sqlBar, rtbSQL, rtbUserSQL);
        const ve::SizingBarBounds bounds =
            ve::SizingBounds(g.pageHeight, g.upperTop, g.between, g.below, g.leastUpper, g.leastLower);
        bool clamped = false;
        // The bar's top goes where the line was dropped.
        const int upper = ve::DroppedUpperHeight(bounds, g.upperTop, y - g.gapAbove, clamped);
        if (clamped)
            UserInterface().Beep();
        const int lower = ve::LowerHeightFor(g.pageHeight, g.upperTop, g.between, g.below, upper);
        (sqlBar ? m_userSQLHeight : m_fromHeight) = std::max(g.leastLower, lower);
        ApplySplits();
    }
}

bool frmAddEditView::eventFilter(QObject* watched, QEvent* event)
{
    try {
        return SizingBarAndTipEvent(watched, event) || CDialogForm::eventFilter(watched, event);
    } catch (...) {
        LogFailure(QStringLiteral("eventFilter"));
        return false;
    }
}

bool frmAddEditView::SizingBarAndTipEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == picWizardSizingBar || watched == picSQLSizingBar) {
        const bool sqlBar = watched == picSQLSizingBar;
        auto* bar = static_cast<QWidget*>(watched);
        if (type == QEvent::Paint) {
            QPainter painter(bar);
            const QPixmap grip = IconRegistryIcon(QStringLiteral("HorizontalSize")).pixmap(16, 6);
            painter.drawPixmap((bar->width() - 16) / 2, (bar->height() - 6) / 2, grip);
            return true;
        }
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int y = bar->mapToParent(mouse->position().toPoint()).y();
            if (type == QEvent::MouseButtonPress)
                SizingBarPress(sqlBar, mouse->button(), y);
            else if (type == QEvent::MouseMove)
                SizingBarMove(sqlBar, y);
            else
                SizingBarRelease(sqlBar, y);
            return true;
        }
        return false;
    }
    if (type == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == tvwColumns->viewport())
            ShowTreeTip(tvwColumns, at);
        else if (watched == tvwFromObjects->viewport())
            ShowTreeTip(tvwFromObjects, at);
        else if (watched == lstColumns->viewport())
            ShowListTip(at);
    }
    return false;
}
