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

// Only creates the widgets. The signal handlers reach the table through the frame and the dialog,
// so they are connected later, in Wire, and nothing the user enters is written to the table before
// that.
CTableAdvancedTab::CTableAdvancedTab(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::CTableAdvancedTab>())
{
    m_ui->setupUi(this);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and this file
// includes the generated header.
CTableAdvancedTab::~CTableAdvancedTab() = default;

// Wire connects no handler to this box; the tab itself only fills it, in LoadTableProperties.
QLineEdit* CTableAdvancedTab::OwnerBox() const { return m_ui->txtOwner; }

bool CTableAdvancedTab::DescriptionHasFocus() const { return HasFocusWithin(m_ui->txtDescription); }

void CTableAdvancedTab::CleanFillFactor() { CleanNameBox(m_ui->txtFillFactor); }

// Call once per tab, and before the first load. Attach comes first because the lines after it
// already use the frame. A second call would connect the handlers again, and each change would
// then be written twice.
void CTableAdvancedTab::Wire(ITableEditorFrame& frame)
{
    Attach(frame);
    InstallKeyFilter(m_ui->txtFillFactor, false, true, true);
    // Three characters are enough for the largest fill factor, 100.
    CTypingLimit::Apply(m_ui->txtFillFactor, 3);
    m_frame->Focus().SelectAllOnFocus(m_ui->txtFillFactor);
    m_frame->Focus().OnGotFocus(m_ui->txtDescription, [this] { m_ui->txtDescription->selectAll(); });

    // This signal carries no text, so the handler reads it from the box.
    connect(m_ui->txtDescription, &QPlainTextEdit::textChanged, this, [this] {
        m_frame->EditTableRecord(
            [this](udtTableProperties& r) { r.strDescription = m_ui->txtDescription->toPlainText(); });
    });
    connect(m_ui->chkDisplay, &QCheckBox::toggled, this,
            [this](bool on) { m_frame->EditTableRecord([on](udtTableProperties& r) { r.blnDisplay = on; }); });
    // Pairs each box with the record field it edits, so one handler serves both and another
    // filegroup box would need only a new row.
    const std::pair<QLineEdit*, QString udtTableProperties::*> filegroups[] = {
        {m_ui->txtTableFilegroup, &udtTableProperties::strCreateOn},
        {m_ui->txtTextImageFilegroup, &udtTableProperties::strCreateTextImageOn}};
    for (const auto& filegroup : filegroups) {
        // Plain locals, not a structured binding: clang 14 cannot capture a binding in a lambda.
        QLineEdit* const box = filegroup.first;
        QString udtTableProperties::* const field = filegroup.second;
        CTypingLimit::Apply(box, 255);
        m_frame->Focus().SelectAllOnFocus(box);
        connect(box, &QLineEdit::textChanged, this, [this, field](const QString& text) {
            // The inner lambda refers to the text and field by reference, so it is valid only
            // while this handler runs.
            m_frame->EditTableRecord([&](udtTableProperties& r) { r.*field = text; });
        });
    }
    // The box shows what the table keeps: the value read, within 0 to 100.
    connect(m_ui->txtFillFactor, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_dialog->Trapped("txtFillFactor_Change", false, [&] {
            const int32_t kept = FillFactorFromText(text);
            QLineEdit* box = m_ui->txtFillFactor;
            const int caret = box->cursorPosition();
            // If the text "007" is kept as 7, the box is rewritten to "7" and the caret moves from
            // 3 to 1, the new end. Rewriting raises this handler again, but the text then equals
            // the kept value and the chain stops. If the edit is not accepted, the box is left
            // alone.
            if (m_frame->EditTableRecord([kept](udtTableProperties& r) { r.udtPrimaryKey.lngFillFactor = kept; }) &&
                text != QString::number(kept)) {
                box->setText(QString::number(kept));
                box->setCursorPosition(std::min<int>(caret, static_cast<int>(box->text().size())));
            }
        });
    });
    // optPrimaryKeyType_Click: the clicks the first load raises do nothing;
    // the busy flag keeps out the click its own reload raises.
    for (QRadioButton* option : {m_ui->optPrimaryKeyType_0, m_ui->optPrimaryKeyType_1}) {
        const int index = option == m_ui->optPrimaryKeyType_1 ? 1 : 0;
        connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
            // Switching options raises toggled on both buttons; only the one turned on counts.
            // SetFormEvent comes last because it takes the busy flag, and an earlier return must
            // not leave it taken.
            if (!on || !m_dialog->blnControlsLoaded() || !m_dialog->SetFormEvent(true, true))
                return;
            CTable* table = m_frame->tblTable();
            if (table != nullptr && table->udtTableProperties().udtPrimaryKey.enuIndexType != index) {
                m_dialog->Trapped("optPrimaryKeyType_Click", true, [&] {
                    bool go = true;
                    if (index == 1 && m_frame->Document()->blnSchemaDisplayApplicationWarnings()) {
                        const QString question =
                            QStringLiteral("Making the primary Key a non-clustered Index may") + CRLF +
                            QStringLiteral("drastically decrease database performance.") + CRLF +
                            QStringLiteral("Are you sure you want to make the primary Key non-clustered?");
                        // No is the default button, so pressing Enter by habit keeps the key
                        // clustered.
                        go = m_dialog->MsgBoxRepainted(question, vbYesNo | vbQuestion | vbDefaultButton2,
                                                       QStringLiteral("Confirm Non-clustered Primary Key")) == vbYes;
                    }
                    // The dirty flag is set before the reload, since LoadTableProperties puts back
                    // the value it finds on entry. The reload also runs after a No, which returns
                    // the option buttons to the table's actual type.
                    if (go && table->SetPrimaryKeyIndexType(index, true, true))
                        m_dialog->setBlnDirty(true);
                    // The type the table has now, and through the name the
                    // index list, which the change can have made non-clustered.
                    LoadTableProperties();
                });
            }
            m_dialog->SetFormEvent(false, false);
        });
    }
}

// Filling the boxes raises the same change handlers as typing does. The dirty flag is therefore
// saved first and restored at the end, so that merely showing a table does not mark it as changed.
void CTableAdvancedTab::LoadTableProperties()
{
    const bool wasDirty = m_dialog->blnDirty();
    m_dialog->Trapped("LoadTableProperties", false, [&] {
        m_frame->LoadTableName();
        if (const CTable* table = m_frame->tblTable()) {
            // A copy, so that handlers writing to the table while the boxes are being filled
            // cannot alter the values still to be shown.
            const udtTableProperties record = table->udtTableProperties();
            (record.udtPrimaryKey.enuIndexType == 1 ? m_ui->optPrimaryKeyType_1 : m_ui->optPrimaryKeyType_0)
                ->setChecked(true);
            // Setting a plain text box resets its caret and undo history even when the text is the
            // same, so it is touched only when the text differs.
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
