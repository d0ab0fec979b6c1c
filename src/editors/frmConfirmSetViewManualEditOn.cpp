// The confirmation of a view's switch to hand-written SQL.
#include "frmConfirmSetViewManualEditOn.h"
#include "ui_frmConfirmSetViewManualEditOn.h"

#include "modIconRegistry.h"
#include "modUtilitiesForms.h"

#include <QLayout>

// Asks before a view goes over to its hand-written statement and carries one extra choice, the
// check box, to the caller. SetFormValues gives the title and the box's starting state, and
// GetFormValues reads the box straight from the widget. Cancel does not put the box back, so the
// caller has to look at the result, 1 for OK and 2 otherwise, before using the box.
frmConfirmSetViewManualEditOn::frmConfirmSetViewManualEditOn(QWidget* parent)
    : CDialogForm(QStringLiteral("frmConfirmSetViewManualEditOn"), parent),
      m_ui(std::make_unique<Ui::frmConfirmSetViewManualEditOn>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::FixedLayout);
    SetOwnedByMainWindow(true);
    m_ui->imlView->setPixmap(IconRegistryIcon(QStringLiteral("View")).pixmap(40, 40));
    WireOKCancel(m_ui->btnOK, m_ui->btnCancel);
    SetDialogKeys(true);
    SetResult(2);
}

frmConfirmSetViewManualEditOn::~frmConfirmSetViewManualEditOn() = default;

void frmConfirmSetViewManualEditOn::SetFormValues(const QString& viewName, bool deleteReferences)
{
    NoteFormValuesGiven();
    try {
        QString caption = QStringLiteral("Set Manual Edit On");
        // A view named Sales gives "Set Manual Edit On: Sales?"; without a name the colon goes too
        // and the title is "Set Manual Edit On?".
        if (!viewName.isEmpty())
            caption += QStringLiteral(": ") + viewName;
        setWindowTitle(caption + QStringLiteral("?"));
        m_ui->chkRemoveReferences->setChecked(deleteReferences);
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

bool frmConfirmSetViewManualEditOn::GetFormValues() const
{
    return m_ui->chkRemoveReferences->isChecked();
}

void frmConfirmSetViewManualEditOn::Form_Activate()
{
    // An opener left busy does not keep this dialog disabled.
    SetBusyCursor(this, false);
}

void frmConfirmSetViewManualEditOn::btnOK_Click()
{
    SetResult(1);
    HideForm();
}

void frmConfirmSetViewManualEditOn::btnCancel_Click()
{
    SetResult(2);
    HideForm();
}
