// The table dialog's Advanced tab: description, display, filegroups, the primary key's type and fill factor.

#include "CTableAdvancedTab.h"
#include "ui_CTableAdvancedTab.h"

#include "CDatabaseSchema.h"
#include "CDialogForm.h"
#include "CTable.h"
#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modTableEditorRules.h"
#include "modUtilities.h"

#include <algorithm>

using namespace tableeditor;
using textconstants::CRLF;

CTableAdvancedTab::CTableAdvancedTab(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::CTableAdvancedTab>())
{
    m_ui->setupUi(this);
}

CTableAdvancedTab::~CTableAdvancedTab() = default;

QLineEdit* CTableAdvancedTab::OwnerBox() const { return m_ui->txtOwner; }

bool CTableAdvancedTab::DescriptionHasFocus() const { return HasFocusWithin(m_ui->txtDescription); }

void CTableAdvancedTab::CleanFillFactor() { CleanNameBox(m_ui->txtFillFactor); }

void CTableAdvancedTab::Wire(ITableEditorFrame& frame)
{
    Attach(frame);
    InstallKeyFilter(m_ui->txtFillFactor, false, true, true);
    CTypingLimit::Apply(m_ui->txtTableFilegroup, 255);
    CTypingLimit::Apply(m_ui->txtTextImageFilegroup, 255);
    CTypingLimit::Apply(m_ui->txtFillFactor, 3);
    for (QLineEdit* box : {m_ui->txtTableFilegroup, m_ui->txtTextImageFilegroup, m_ui->txtFillFactor})
        m_frame->Focus().SelectAllOnFocus(box);
    m_frame->Focus().OnGotFocus(m_ui->txtDescription, [this] { m_ui->txtDescription->selectAll(); });

    connect(m_ui->txtDescription, &QPlainTextEdit::textChanged, this, [this] {
        m_frame->EditTableRecord(
            [this](udtTableProperties& r) { r.strDescription = m_ui->txtDescription->toPlainText(); });
    });
    connect(m_ui->chkDisplay, &QCheckBox::toggled, this,
            [this](bool on) { m_frame->EditTableRecord([on](udtTableProperties& r) { r.blnDisplay = on; }); });
    connect(m_ui->txtTableFilegroup, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_frame->EditTableRecord([&text](udtTableProperties& r) { r.strCreateOn = text; });
    });
    connect(m_ui->txtTextImageFilegroup, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_frame->EditTableRecord([&text](udtTableProperties& r) { r.strCreateTextImageOn = text; });
    });
    connect(m_ui->txtFillFactor, &QLineEdit::textChanged, this, [this] {
        m_dialog->Trapped("txtFillFactor_Change", false, [&] {
            QLineEdit* box = m_ui->txtFillFactor;
            const int caret = box->cursorPosition();
            const bool stored = m_frame->EditTableRecord(
                [box](udtTableProperties& r) { r.udtPrimaryKey.lngFillFactor = FillFactorFromText(box->text()); });
            CTable* table = stored ? m_frame->tblTable() : nullptr;
            if (table == nullptr)
                return;
            // The box shows what the table kept (0 to 100).
            const QString kept = QString::number(table->udtTableProperties().udtPrimaryKey.lngFillFactor);
            if (box->text() != kept) {
                box->setText(kept);
                box->setCursorPosition(std::min<int>(caret, static_cast<int>(kept.size())));
            }
        });
    });
    for (int index : {0, 1}) {
        connect(index == 0 ? m_ui->optPrimaryKeyType_0 : m_ui->optPrimaryKeyType_1, &QRadioButton::toggled, this,
                [this, index](bool on) {
                    if (on)
                        optPrimaryKeyType_Click(index);
                });
    }
}

void CTableAdvancedTab::LoadTableProperties()
{
    const bool wasDirty = m_dialog->blnDirty();
    m_dialog->Trapped("LoadTableProperties", false, [&] {
        m_frame->LoadTableName();
        CTable* table = m_frame->tblTable();
        if (table != nullptr) {
            const udtTableProperties record = table->udtTableProperties();
            if (record.udtPrimaryKey.enuIndexType == 1)
                m_ui->optPrimaryKeyType_1->setChecked(true);
            else
                m_ui->optPrimaryKeyType_0->setChecked(true);
            if (m_ui->txtDescription->toPlainText() != record.strDescription)
                m_ui->txtDescription->setPlainText(record.strDescription);
            if (!record.blnDisplay)
                m_ui->chkDisplay->setChecked(false);
            m_ui->txtFillFactor->setText(QString::number(record.udtPrimaryKey.lngFillFactor));
            m_ui->txtTableFilegroup->setText(record.strCreateOn);
            m_ui->txtTextImageFilegroup->setText(record.strCreateTextImageOn);
            m_ui->txtOwner->setText(record.strOwner);
        }
    });
    m_dialog->setBlnDirty(wasDirty);
}

void CTableAdvancedTab::optPrimaryKeyType_Click(int index)
{
    if (!m_dialog->blnControlsLoaded())
        return;
    if (!m_dialog->SetFormEvent(true, true))
        return;
    CTable* table = m_frame->tblTable();
    if (table != nullptr && table->udtTableProperties().udtPrimaryKey.enuIndexType != index) {
        m_dialog->Trapped("optPrimaryKeyType_Click", true, [&] {
            bool go = true;
            if (index == 1 && m_frame->Document()->blnSchemaDisplayApplicationWarnings()) {
                const QString question = QStringLiteral("Making the primary Key a non-clustered Index may") + CRLF +
                                         QStringLiteral("drastically decrease database performance.") + CRLF +
                                         QStringLiteral("Are you sure you want to make the primary Key non-clustered?");
                go = m_dialog->MsgBoxRepainted(question, vbYesNo | vbQuestion | vbDefaultButton2,
                                               QStringLiteral("Confirm Non-clustered Primary Key")) == vbYes;
            }
            if (go && (table = m_frame->tblTable()) != nullptr && table->SetPrimaryKeyIndexType(index, true, true))
                m_dialog->setBlnDirty(true);
            m_frame->LoadIndexList();
            LoadTableProperties();
        });
    }
    m_dialog->SetFormEvent(false, false);
}
