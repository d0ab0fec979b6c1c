// The rule and type list dialogs: the twins' parameters, activation, the
// list's keys, the commands and the ending.

#include "frmManageRuleTypeList.h"
#include "ui_frmManageRuleTypeList.h"

#include "CDatabaseSchema.h"
#include "CListView.h"
#include "CManageObjectList.h"
#include "CRule.h"
#include "CType.h"
#include "modInputCodes.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>

namespace {

udtManageListKind RuleListKind()
{
    udtManageListKind kind;
    kind.strFormName = QStringLiteral("frmManageRules");
    kind.strCaption = QStringLiteral("Manage Rules");
    kind.strLabelName = QStringLiteral("lblRules");
    kind.strLabelText = QStringLiteral("Rules:");
    kind.strListName = QStringLiteral("lvwRules");
    kind.strColumnHeader = QStringLiteral("Rule Name");
    kind.strKind = QStringLiteral("Rule");
    kind.strKindPlural = QStringLiteral("Rules");
    kind.fill = [](CDatabaseSchema& document, CManageObjectList& rows) {
        for (int32_t i = 1; i <= document.lngRuleCount(); ++i) {
            if (const CRule* rule = document.clsRule(i))
                rows.AddRow(rule->strRuleName(), rule->lngRuleID());
        }
    };
    kind.add = [](CDatabaseSchema& document) { return document.AddRule(); };
    kind.newID = [](CDatabaseSchema& document) {
        QString name;
        int32_t id = 0;
        document.GetNewRuleInformation(name, id);
        return id;
    };
    kind.edit = [](CDatabaseSchema& document, int32_t id) {
        QString name;
        return document.EditRule(id, name);
    };
    kind.remove = [](CDatabaseSchema& document, int32_t id) { return document.DeleteRule(id, true); };
    return kind;
}

udtManageListKind TypeListKind()
{
    udtManageListKind kind;
    kind.strFormName = QStringLiteral("frmManageTypes");
    kind.strCaption = QStringLiteral("Manage Types");
    kind.strLabelName = QStringLiteral("lblTypes");
    kind.strLabelText = QStringLiteral("Types:");
    kind.strListName = QStringLiteral("lvwTypes");
    kind.strColumnHeader = QStringLiteral("Type Name");
    kind.strKind = QStringLiteral("Type");
    kind.strKindPlural = QStringLiteral("Types");
    kind.fill = [](CDatabaseSchema& document, CManageObjectList& rows) {
        for (int32_t i = 1; i <= document.lngTypeCount(); ++i) {
            if (const CType* type = document.clsType(i))
                rows.AddRow(type->strTypeName(), type->lngTypeID());
        }
    };
    kind.add = [](CDatabaseSchema& document) { return document.AddType(); };
    kind.newID = [](CDatabaseSchema& document) {
        QString name;
        int32_t id = 0;
        document.GetNewTypeInformation(name, id);
        return id;
    };
    kind.edit = [](CDatabaseSchema& document, int32_t id) {
        QString name;
        return document.EditType(id, name);
    };
    kind.remove = [](CDatabaseSchema& document, int32_t id) { return document.DeleteType(id, true); };
    return kind;
}

} // namespace

frmManageRules::frmManageRules(QWidget* parent) : frmManageRuleTypeList(RuleListKind(), parent) {}

frmManageTypes::frmManageTypes(QWidget* parent) : frmManageRuleTypeList(TypeListKind(), parent) {}

frmManageRuleTypeList::frmManageRuleTypeList(udtManageListKind kind, QWidget* parent)
    : CDialogForm(kind.strFormName, parent), m_kind(std::move(kind)), m_ui(std::make_unique<Ui::frmManageRuleTypeList>())
{
    m_ui->setupUi(this);
    setObjectName(m_kind.strFormName);
    setWindowTitle(m_kind.strCaption);
    m_ui->lblObjects->setObjectName(m_kind.strLabelName);
    m_ui->lblObjects->setText(m_kind.strLabelText);
    m_ui->lvwObjects->setObjectName(m_kind.strListName);
    SetFrame(Frame::Fixed);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // "You must select an Rule to edit.": the program's own wording.
    m_rows = std::make_unique<CManageObjectList>(this, m_ui->lvwObjects, m_kind.strKind, QStringLiteral("an"));
    m_rows->SetFill(
        [this] {
            if (m_dbsSchema != nullptr && m_kind.fill)
                m_kind.fill(*m_dbsSchema, *m_rows);
        },
        QStringLiteral("Load") + m_kind.strKind + QStringLiteral("List"));
    m_rows->SetConfigure([this] { ConfigureFunctionality(); });
    // Form_Load.
    Clear();
    WireControls();
}

frmManageRuleTypeList::~frmManageRuleTypeList()
{
    Clear();
}

void frmManageRuleTypeList::Clear()
{
    setControlsLoaded(false);
    SetResult(2);
    m_dbsSchema = nullptr;
}

CListView* frmManageRuleTypeList::List() const
{
    return m_ui->lvwObjects;
}

QString frmManageRuleTypeList::Procedure(const char* verb) const
{
    return QString::fromLatin1(verb) + m_kind.strKind;
}

void frmManageRuleTypeList::WireControls()
{
    Ui::frmManageRuleTypeList& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetOKAnswersChanged(true);
    SetDialogKeys(true);
    CListView* list = ui.lvwObjects;
    connect(list, &QTreeWidget::itemClicked, this, [this] { ConfigureFunctionality(); });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { EditObject(); });
    connect(ui.btnAdd, &QPushButton::clicked, this, [this] { AddObject(); });
    connect(ui.btnEdit, &QPushButton::clicked, this, [this] { EditObject(); });
    connect(ui.btnDelete, &QPushButton::clicked, this, [this] { DeleteObject(); });
    list->installEventFilter(this);
}

// ---- the protocol ----------------------------------------------------------------------

void frmManageRuleTypeList::SetFormValues(CDatabaseSchema* document)
{
    NoteFormValuesGiven();
    m_dbsSchema = document;
}

bool frmManageRuleTypeList::event(QEvent* event)
{
    const bool handled = CDialogForm::event(event);
    // Every later activation gives the list the focus, and reloads nothing.
    if (event->type() == QEvent::WindowActivate && blnControlsLoaded())
        m_rows->FocusList();
    return handled;
}

void frmManageRuleTypeList::Form_Activate()
{
    try {
        if (m_dbsSchema == nullptr) {
            WriteLog(m_kind.strFormName + QStringLiteral("::Form_Activate().  Error: Database Schema not set."), true);
            SetResult(2);
            HideForm();
            return;
        }
        if (!blnControlsLoaded()) {
            SetBusyCursor(this, true);
            repaint();
            List()->SetSorted(true);
            List()->SetSortOrder(0);
            m_rows->SetUp(m_kind.strColumnHeader);
            LoadObjects(false);
            SetResult(2);
            setBlnDirty(false);
            setControlsLoaded(true);
            SetBusyCursor(this, false);
        }
        m_rows->FocusList();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        SetBusyCursor(this, false);
    }
}

// ---- the list ---------------------------------------------------------------------------

void frmManageRuleTypeList::LoadObjects(bool keepSelection)
{
    m_rows->Load(keepSelection, QStringLiteral("Load") + m_kind.strKindPlural);
}

void frmManageRuleTypeList::ConfigureFunctionality()
{
    try {
        const bool rows = List()->ItemCount() > 0;
        m_ui->btnEdit->setEnabled(rows);
        m_ui->btnDelete->setEnabled(rows);
    } catch (...) {
        LogFailure(QStringLiteral("Configure") + m_kind.strKind + QStringLiteral("Functionality"));
    }
}

bool frmManageRuleTypeList::List_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    try {
        const int16_t shift = ShiftState(modifiers);
        if (key == Qt::Key_Delete) {
            DeleteObject();
            return true;
        }
        if (shift != vbCtrlMask)
            return false;
        switch (key) {
        case Qt::Key_A:
            AddObject();
            return true;
        case Qt::Key_E:
            EditObject();
            return true;
        case Qt::Key_D:
            DeleteObject();
            return true;
        default:
            return false;
        }
    } catch (...) {
        LogFailure(QStringLiteral("lvw") + m_kind.strKindPlural + QStringLiteral("_KeyDown"));
        return false;
    }
}

bool frmManageRuleTypeList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List() && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int16_t shift = ShiftState(key->modifiers());
        const bool ours = key->key() == Qt::Key_Delete ||
                          (shift == vbCtrlMask && (key->key() == Qt::Key_A || key->key() == Qt::Key_E ||
                                                   key->key() == Qt::Key_D));
        if (ours) {
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            if (List_KeyDown(key->key(), key->modifiers()))
                return true;
        }
    }
    return CDialogForm::eventFilter(watched, event);
}

// ---- commands ---------------------------------------------------------------------------

void frmManageRuleTypeList::AddObject()
{
    if (m_dbsSchema == nullptr)
        return;
    m_rows->Add(
        Procedure("Add"), [this] { return m_kind.add(*m_dbsSchema); }, [this] { return m_kind.newID(*m_dbsSchema); });
}

void frmManageRuleTypeList::EditObject()
{
    if (m_dbsSchema == nullptr)
        return;
    m_rows->Edit(Procedure("Edit"), [this](int32_t id) { return m_kind.edit(*m_dbsSchema, id); });
}

void frmManageRuleTypeList::DeleteObject()
{
    if (m_dbsSchema == nullptr)
        return;
    m_rows->Delete(Procedure("Delete"), [this](int32_t id) { return m_kind.remove(*m_dbsSchema, id); });
}

// ---- ending -------------------------------------------------------------------------------

