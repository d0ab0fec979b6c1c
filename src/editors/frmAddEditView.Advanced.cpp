// The Add / Edit View dialog: the Advanced tab (description, display and the
// join location; the owner box is one of the name boxes).
#include "frmAddEditView.h"

#include "CView.h"
#include "IUserInterface.h"
#include "ctlSQLTextBox.h"
#include "modDialogControls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

// Carries the description, the display flag and the join location between the dialog's controls
// and the live view. LoadAdvancedTab fills the controls, and each change handler takes a copy of
// the view's property record, alters one field and writes the whole record back, so the other
// fields keep their values. The handlers write nothing to the view until blnControlsLoaded() is
// true. The "tw_previous" property on the description box holds the text before the current edit,
// which the length limit needs.
void frmAddEditView::WireAdvancedTab()
{
    m_focus->OnGotFocus(txtDescription, [this] { txtDescription->selectAll(); });
    connect(txtDescription, &QPlainTextEdit::textChanged, this, [this] { txtDescription_Change(); });
    connect(chkDisplay, &QCheckBox::toggled, this, [this] { chkDisplay_Click(); });
    // toggled fires for the button going off as well as for the one going on, so the test lets one
    // choice run the handler once.
    connect(optJoinLocation1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optJoinLocation_Click(1);
    });
    connect(optJoinLocation2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optJoinLocation_Click(2);
    });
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
        // The blocked signal kept txtDescription_Change from recording this text, so it is stored
        // by hand; otherwise the first keystroke would be measured against an older text.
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
    // Only growth past the limit is cut. If the limit were 100 and the stored text 120 long,
    // typing one character gives 121 and is bounded to max(100, 120) = 120, while deleting one
    // gives 119 and passes.
    if (text.size() > CView::MaximumDescriptionLength && text.size() > before.size()) {
        int cursor = txtDescription->textCursor().position();
        bool refused = false;
        text = CTypingLimit::Bounded(before, text, std::max<int>(CView::MaximumDescriptionLength, before.size()), cursor,
                                     refused);
        // Without the blocker, setPlainText would enter this handler again. It also moves the
        // cursor to the start, hence the position saved above and restored below.
        const QSignalBlocker quiet(txtDescription);
        txtDescription->setPlainText(text);
        QTextCursor at = txtDescription->textCursor();
        at.setPosition(std::clamp<int>(cursor, 0, text.size()));
        txtDescription->setTextCursor(at);
        if (refused)
            UserInterface().Beep();
    }
    // Recorded before the loaded test, so the previous text stays right even while the dialog is
    // filling.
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
            // Button 1 stores 0 and button 2 stores 1, the reverse of the choice made in
            // LoadAdvancedTab.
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
