// The overwrite prompt: the shortened path, the five answers.
#include "frmConfirmFileOverwrite.h"
#include "ui_frmConfirmFileOverwrite.h"

#include "CBusyCursor.h"
#include "IUserInterface.h"
#include "modGraphicsValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QFontMetrics>
#include <QStyle>

namespace {

// The label's minimum width in twips, which the constructor converts to pixels: at 15 twips per
// pixel, 5925 gives 395.
constexpr int32_t kOverwritePathWidthTwips = 5925;
const QString kOverwriteCaption = QStringLiteral("Path and Filename");

} // namespace

frmConfirmFileOverwrite::frmConfirmFileOverwrite(QWidget* parent)
    : CDialogForm(QStringLiteral("frmConfirmFileOverwrite"), parent),
      m_ui(std::make_unique<Ui::frmConfirmFileOverwrite>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmConfirmFileOverwrite"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    m_ui->imgFolder->setPixmap(style()->standardIcon(QStyle::SP_DirIcon).pixmap(32, 32));
    m_ui->lblFile->setMinimumWidth(TwipsToPixels(kOverwritePathWidthTwips, TwipsPerPixelX()));
    SetDialogKeys(true);
    Ui::frmConfirmFileOverwrite& ui = *m_ui;
    // Each "to all" button sends the same answer as its plain twin and differs only in the flag,
    // so a reader of the result needs both values.
    connect(ui.btnYes, &QPushButton::clicked, this, [this] { Answer(vbYes, false); });
    connect(ui.btnYesToAll, &QPushButton::clicked, this, [this] { Answer(vbYes, true); });
    connect(ui.btnNo, &QPushButton::clicked, this, [this] { Answer(vbNo, false); });
    connect(ui.btnNoToAll, &QPushButton::clicked, this, [this] { Answer(vbNo, true); });
    connect(ui.btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    ui.btnYes->setFocus(Qt::OtherFocusReason);
    Clear();
}

frmConfirmFileOverwrite::~frmConfirmFileOverwrite() = default;

void frmConfirmFileOverwrite::Clear()
{
    setControlsLoaded(false);
    m_strPath.clear();
    m_ui->lblFile->setText(kOverwriteCaption);
    // Cancel is stored before any button is pressed, so a prompt that closes without an answer
    // still reads as a refusal.
    m_lngAnswer = vbCancel;
    m_blnToAll = false;
}

void frmConfirmFileOverwrite::SetFormValues(const QString& path)
{
    NoteFormValuesGiven();
    try {
        // Clear has to come before the path is stored, since it empties m_strPath. It also drops
        // the loaded flag, so the next activation fits the new path into the label.
        Clear();
        m_strPath = TrimBlanks(path);
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

void frmConfirmFileOverwrite::GetFormValues(int32_t& answer, bool& toAll) const
{
    answer = m_lngAnswer;
    toAll = m_blnToAll;
}

void frmConfirmFileOverwrite::Form_Activate()
{
    if (blnControlsLoaded())
        return;
    CBusyCursor busy;
    try {
        repaint();
        busy.Initialize(this);
        busy.SetBusyCursor(true);
        LoadFormControls();
        busy.SetBusyCursor(false);
        setControlsLoaded(true);
    } catch (...) {
        busy.SetBusyCursor(false, true);
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

QString frmConfirmFileOverwrite::FitPathToWidth(const QString& path, const QFontMetrics& metrics, int width)
{
    QString shown = path;
    int measured = metrics.horizontalAdvance(shown);
    // The first pass drops four characters of the path and adds three dots; later passes drop the
    // old dots and one more character. So "C:\data\a.sql" becomes "...ata\a.sql", then
    // "...ta\a.sql".
    while (measured > width) {
        const int before = measured;
        shown = QStringLiteral("...") + shown.mid(4);
        measured = metrics.horizontalAdvance(shown);
        // Once only "..." is left, mid(4) is empty and the text stops getting narrower. Without
        // this break a label narrower than the dots would loop forever.
        if (measured >= before)
            break;
    }
    return shown;
}

void frmConfirmFileOverwrite::LoadFormControls()
{
    try {
        m_strPath = TrimBlanks(m_strPath);
        if (m_strPath.isEmpty()) {
            m_lngAnswer = vbCancel;
            m_blnToAll = false;
            WriteLog(QStringLiteral("frmConfirmFileOverwrite::LoadFormControls(). Error: Path and Filename not set"),
                     true);
            HideForm();
            return;
        }
        if (!blnControlsLoaded()) {
            QLabel* label = m_ui->lblFile;
            // The fit uses the label's current font and inner width, so it belongs to activation
            // rather than to SetFormValues, where the layout may not be settled.
            label->setText(FitPathToWidth(m_strPath, label->fontMetrics(), label->contentsRect().width()));
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

void frmConfirmFileOverwrite::Answer(int32_t answer, bool toAll)
{
    // Both values are stored before the form is hidden, so GetFormValues is already right when the
    // prompt goes away.
    m_lngAnswer = answer;
    m_blnToAll = toAll;
    HideForm();
}

void frmConfirmFileOverwrite::btnCancel_Click()
{
    Answer(vbCancel, false);
}
