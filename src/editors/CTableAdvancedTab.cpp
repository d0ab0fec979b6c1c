// The table dialog's Advanced tab: description, display, filegroups, the
// primary key's type and fill factor.

#include "CTableAdvancedTab.h"
#include "ITableEditorFrame.h"
#include "ui_frmAddEditTable.h"

#include "CDatabaseSchema.h"
#include "CDialogForm.h"
#include "CTable.h"
#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modTableEditorRules.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>

using namespace tableeditor;

using textconstants::CRLF;

CTableAdvancedTab::CTableAdvancedTab(ITableEditorFrame& frame)
    : m_frame(frame), m_dialog(frame.Dialog()), m_ui(frame.Controls())
{
    WireAdvanced();
}

CTableAdvancedTab::~CTableAdvancedTab() = default;

void CTableAdvancedTab::WireAdvanced()
{
    Ui::frmAddEditTable& ui = m_ui;
    InstallKeyFilter(ui.txtFillFactor, false, true, true);
    CTypingLimit::Apply(ui.txtTableFilegroup, 255);
    CTypingLimit::Apply(ui.txtTextImageFilegroup, 255);
    CTypingLimit::Apply(ui.txtFillFactor, 3);
    for (QLineEdit* box : {ui.txtTableFilegroup, ui.txtTextImageFilegroup, ui.txtFillFactor})
        m_frame.Focus().SelectAllOnFocus(box);
    m_frame.Focus().OnGotFocus(ui.txtDescription, [this] { m_ui.txtDescription->selectAll(); });

    connect(ui.txtDescription, &QPlainTextEdit::textChanged, this, [this] {
        m_frame.EditTableRecord([this](udtTableProperties& r) { r.strDescription = m_ui.txtDescription->toPlainText(); });
    });
    connect(ui.chkDisplay, &QCheckBox::toggled, this,
            [this](bool on) { m_frame.EditTableRecord([on](udtTableProperties& r) { r.blnDisplay = on; }); });
    connect(ui.txtTableFilegroup, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_frame.EditTableRecord([&text](udtTableProperties& r) { r.strCreateOn = text; });
    });
    connect(ui.txtTextImageFilegroup, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_frame.EditTableRecord([&text](udtTableProperties& r) { r.strCreateTextImageOn = text; });
    });
    connect(ui.txtFillFactor, &QLineEdit::textChanged, this, [this] { txtFillFactor_Change(); });
    connect(ui.optPrimaryKeyType_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optPrimaryKeyType_Click(0);
    });
    connect(ui.optPrimaryKeyType_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optPrimaryKeyType_Click(1);
    });
}

void CTableAdvancedTab::LoadTableProperties()
{
    const bool wasDirty = m_dialog.blnDirty();
    try {
        m_frame.LoadTableName();
        CTable* table = m_frame.tblTable();
        if (table != nullptr) {
            const udtTableProperties record = table->udtTableProperties();
            Ui::frmAddEditTable& ui = m_ui;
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
        m_frame.LogFailure(QStringLiteral("LoadTableProperties"));
    }
    m_dialog.setBlnDirty(wasDirty);
}

void CTableAdvancedTab::txtFillFactor_Change()
{
    try {
        QLineEdit* box = m_ui.txtFillFactor;
        const int caret = box->cursorPosition();
        const bool stored = m_frame.EditTableRecord(
            [box](udtTableProperties& r) { r.udtPrimaryKey.lngFillFactor = FillFactorFromText(box->text()); });
        CTable* table = stored ? m_frame.tblTable() : nullptr;
        if (table == nullptr)
            return;
        // The box shows what the table kept (0 to 100).
        const QString kept = QString::number(table->udtTableProperties().udtPrimaryKey.lngFillFactor);
        if (box->text() != kept) {
            box->setText(kept);
            box->setCursorPosition(std::min<int>(caret, static_cast<int>(kept.size())));
        }
    } catch (...) {
        m_frame.LogFailure(QStringLiteral("txtFillFactor_Change"));
    }
}

void CTableAdvancedTab::optPrimaryKeyType_Click(int index)
{
    if (!m_dialog.blnControlsLoaded())
        return;
    if (!m_dialog.SetFormEvent(true, true))
        return;
    try {
        CTable* table = m_frame.tblTable();
        if (table != nullptr && table->udtTableProperties().udtPrimaryKey.enuIndexType != index) {
            m_dialog.SetBusy(true);
            bool go = true;
            if (index == 1 && m_frame.Document()->blnSchemaDisplayApplicationWarnings()) {
                go = MsgBox(QStringLiteral("Making the primary Key a non-clustered Index may") + CRLF +
                                QStringLiteral("drastically decrease database performance.") + CRLF +
                                QStringLiteral("Are you sure you want to make the primary Key non-clustered?"),
                            vbYesNo | vbQuestion | vbDefaultButton2,
                            QStringLiteral("Confirm Non-clustered Primary Key")) == vbYes;
                m_dialog.repaint();
            }
            if (go && (table = m_frame.tblTable()) != nullptr && table->SetPrimaryKeyIndexType(index, true, true))
                m_dialog.setBlnDirty(true);
            m_frame.LoadIndexList(true, true);
            LoadTableProperties();
            m_dialog.SetBusy(false);
        }
    } catch (...) {
        m_frame.LogFailure(QStringLiteral("optPrimaryKeyType_Click"));
        m_dialog.SetBusy(false);
    }
    m_dialog.SetFormEvent(false, false);
}
