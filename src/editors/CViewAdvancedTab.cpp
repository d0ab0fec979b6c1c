// The view editor's Advanced tab: the description, the display flag and the join location written into the view.
#include "CViewAdvancedTab.h"
#include "ui_CViewAdvancedTab.h"

#include "IViewEditorFrame.h"
#include "modDialogControls.h"
#include "modViewEditorRules.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

CViewAdvancedTab::CViewAdvancedTab(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::CViewAdvancedTab>())
{
    m_ui->setupUi(this);
    MakeHintLabel(m_ui->lblDescriptionTooltipMessage);
    // Typing and pasting stop at the view's limit; a text the tab loads is kept whole.
    m_description = CPlainTextLimit::Apply(m_ui->txtDescription, CView::MaximumDescriptionLength, true);
}

CViewAdvancedTab::~CViewAdvancedTab() = default;

QLineEdit* CViewAdvancedTab::OwnerBox() const
{
    return m_ui->txtOwner;
}

void CViewAdvancedTab::Wire(IViewEditorFrame& frame, CFocusTracker& focus)
{
    // Set before the signals are connected, since Write goes through the frame. Wire must
    // therefore run before LoadAdvancedTab or any change to the controls.
    m_frame = &frame;
    focus.OnGotFocus(m_ui->txtDescription, [this] { m_ui->txtDescription->selectAll(); });
    connect(m_ui->txtDescription, &QPlainTextEdit::textChanged, this, [this] {
        // Neither the description nor the display flag is part of the statement, so both pass
        // false and only mark the dialog as changed.
        Write("txtDescription_Change", false,
              [this](udtViewProperties& record) { record.strDescription = m_ui->txtDescription->toPlainText(); });
    });
    connect(m_ui->chkDisplay, &QCheckBox::toggled, this, [this](bool on) {
        Write("chkDisplay_Click", false, [on](udtViewProperties& record) { record.blnDisplay = on; });
    });
    // Location 0 belongs to optJoinLocation_1 and location 1 to optJoinLocation_2.
    for (int location : {0, 1}) {
        connect(location == 0 ? m_ui->optJoinLocation_1 : m_ui->optJoinLocation_2, &QRadioButton::toggled, this,
                [this, location](bool on) {
                    // A switch fires toggled on both buttons. Going from 0 to 1, the first reports
                    // off and is ignored, and the second reports on and writes 1, so the view is
                    // written once.
                    if (on)
                        Write("optJoinLocation_Click", true,
                              [location](udtViewProperties& record) { record.enuJoinLocation = location; });
                });
    }
}

void CViewAdvancedTab::LoadAdvancedTab()
{
    // Filling the controls fires the same signals as typing does; Write ignores them as long as
    // the dialog's controls don't count as loaded.
    m_frame->WithView("LoadAdvancedTab", [&](CView& view) {
        const udtViewProperties record = view.udtViewProperties();
        m_description->SetText(record.strDescription);
        if (!view.blnDisplay())
            m_ui->chkDisplay->setChecked(false);
        (record.enuJoinLocation == 0 ? m_ui->optJoinLocation_1 : m_ui->optJoinLocation_2)->setChecked(true);
        // In manual edit the box holds the text from SetAsideForManualEdit, which a reload must
        // not replace with the owner.
        if (!m_frame->manualEdit())
            m_ui->txtOwner->setText(record.strOwner);
    });
}

// The one way from these controls into the view's record. If EditViewRecord answers False nothing
// is marked; otherwise a change to the statement goes to SQLChanged and any other sets the dirty
// flag.
void CViewAdvancedTab::Write(const char* procedure, bool statement, const std::function<void(udtViewProperties&)>& edit)
{
    if (!m_frame->dialog->blnControlsLoaded())
        return;
    m_frame->dialog->Trapped(procedure, statement, [&] {
        if (m_frame->EditViewRecord(edit))
            statement ? m_frame->SQLChanged() : m_frame->dialog->setBlnDirty(true);
    });
}

// Takes the join location and the owner out of the user's hands while the SQL is edited by hand;
// the description and the display flag stay usable.
void CViewAdvancedTab::SetAsideForManualEdit()
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_ui->optJoinLocation_1, m_ui->optJoinLocation_2,
                                                            m_ui->lblJoinIn, m_ui->lblOwner})
        control->setEnabled(false);
    SetItalicDisabled(m_ui->txtOwner);
    m_ui->txtOwner->setText(vieweditor::SetInSQL);
}
