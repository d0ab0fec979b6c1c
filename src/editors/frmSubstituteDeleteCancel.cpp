// The substitute / delete / cancel question asked when referenced columns would go.
#include "frmSubstituteDeleteCancel.h"

#include "ui_frmSubstituteDeleteCancel.h"

#include <QPushButton>

// Puts a three-way question and keeps the answer as a result code. Each button ends in the
// two-argument SetResult, which stores its code and hides the dialog. The constructor stores 3
// beforehand, so a dialog that goes away without a button press still reads as cancelled.
frmSubstituteDeleteCancel::frmSubstituteDeleteCancel(QWidget* parent)
    : CDialogForm(QStringLiteral("frmSubstituteDeleteCancel"), parent),
      m_ui(std::make_unique<Ui::frmSubstituteDeleteCancel>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetOwnedByMainWindow(true);
    SetDialogKeys(true);
    m_ui->Picture1->setPixmap(QuestionIconPixmap());
    connect(m_ui->btnSubstitute, &QPushButton::clicked, this, [this] { SetResult(1, true); });
    connect(m_ui->btnDelete, &QPushButton::clicked, this, [this] { SetResult(2, true); });
    connect(m_ui->btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    CDialogForm::SetResult(3);
}

frmSubstituteDeleteCancel::~frmSubstituteDeleteCancel() = default;

void frmSubstituteDeleteCancel::SetResult(int32_t code, bool hide)
{
    try {
        // The two-argument SetResult hides the base class's function of that name, so the base
        // call has to be qualified. A code such as 0 or 7 is stored as 3, the answer that changes
        // nothing.
        CDialogForm::SetResult(code >= 1 && code <= 3 ? code : 3);
        if (hide)
            HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("SetResult"));
    }
}

void frmSubstituteDeleteCancel::btnCancel_Click()
{
    SetResult(3, true);
}
