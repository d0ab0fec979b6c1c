// The table dialog's Advanced tab: description, display, filegroups, the
// primary key's type and fill factor, and the edit of the table's record.

#include "frmAddEditTable.h"
#include "ui_frmAddEditTable.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modTableEditorRules.h"
#include "modWriteLogUtilities.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>

using namespace tableeditor;

using textconstants::CRLF;

void frmAddEditTable::WireAdvanced()
{
    Ui::frmAddEditTable& ui = *m_ui;
    InstallKeyFilter(ui.txtFillFactor, false, true, true);
    CTypingLimit::Apply(ui.txtTableFilegroup, 255);
    CTypingLimit::Apply(ui.txtTextImageFilegroup, 255);
    CTypingLimit::Apply(ui.txtFillFactor, 3);
    for (QLineEdit* box : {ui.txtTableFilegroup, ui.txtTextImageFilegroup, ui.txtFillFactor})
        m_focus->SelectAllOnFocus(box);
    m_focus->OnGotFocus(ui.txtDescription, [this] { m_ui->txtDescription->selectAll(); });

    connect(ui.txtDescription, &QPlainTextEdit::textChanged, this, [this] {
        EditTableRecord([this](udtTableProperties& r) { r.strDescription = m_ui->txtDescription->toPlainText(); });
    });
    connect(ui.chkDisplay, &QCheckBox::toggled, this,
            [this](bool on) { EditTableRecord([on](udtTableProperties& r) { r.blnDisplay = on; }); });
    connect(ui.txtTableFilegroup, &QLineEdit::textChanged, this, [this](const QString& text) {
        EditTableRecord([&text](udtTableProperties& r) { r.strCreateOn = text; });
    });
    connect(ui.txtTextImageFilegroup, &QLineEdit::textChanged, this, [this](const QString& text) {
        EditTableRecord([&text](udtTableProperties& r) { r.strCreateTextImageOn = text; });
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

bool frmAddEditTable::EditTableRecord(const std::function<void(udtTableProperties&)>& edit)
{
    try {
        CTable* table = m_dbsSourceDatabaseSchema != nullptr ? tblTable() : nullptr;
        if (table == nullptr)
            return false;
        table->EditTableRecord(edit);
        setBlnDirty(true);
        return true;
    } catch (...) {
        LogFailure(QStringLiteral("EditTableRecord"));
        return false;
    }
}

void frmAddEditTable::txtFillFactor_Change()
{
    try {
        QLineEdit* box = m_ui->txtFillFactor;
        const int caret = box->cursorPosition();
        const bool stored = EditTableRecord(
            [box](udtTableProperties& r) { r.udtPrimaryKey.lngFillFactor = FillFactorFromText(box->text()); });
        CTable* table = stored ? tblTable() : nullptr;
        if (table == nullptr)
            return;
        // The box shows what the table kept (0 to 100).
        const QString kept = QString::number(table->udtTableProperties().udtPrimaryKey.lngFillFactor);
        if (box->text() != kept) {
            box->setText(kept);
            box->setCursorPosition(std::min<int>(caret, static_cast<int>(kept.size())));
        }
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
