// The failed-statement prompt: Ignore, Ignore All or Cancel.
#include "frmIgnoreIgnoreAllCancel.h"
#include "ui_frmIgnoreIgnoreAllCancel.h"

#include "IUserInterface.h"
#include "modGraphicsValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QRegularExpression>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

namespace {

constexpr int32_t kIgnorePromptMinimumWidthTwips = 6450;
constexpr int32_t kIgnorePromptMinimumHeightTwips = 3000;

} // namespace

frmIgnoreIgnoreAllCancel::frmIgnoreIgnoreAllCancel(QWidget* parent)
    : CDialogForm(QStringLiteral("frmIgnoreIgnoreAllCancel"), parent),
      m_ui(std::make_unique<Ui::frmIgnoreIgnoreAllCancel>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmIgnoreIgnoreAllCancel"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setMinimumSize(MinimumSizePixels());
    WireOKCancel(nullptr, m_ui->btnCancel);
    connect(m_ui->btnIgnore, &QPushButton::clicked, this, [this] { btnIgnore_Click(); });
    connect(m_ui->btnIgnoreAll, &QPushButton::clicked, this, [this] { btnIgnoreAll_Click(); });
    Clear();
}

frmIgnoreIgnoreAllCancel::~frmIgnoreIgnoreAllCancel() = default;

QSize frmIgnoreIgnoreAllCancel::MinimumSizePixels()
{
    return QSize(TwipsToPixels(kIgnorePromptMinimumWidthTwips, TwipsPerPixelX()),
                 TwipsToPixels(kIgnorePromptMinimumHeightTwips, TwipsPerPixelY()));
}

void frmIgnoreIgnoreAllCancel::Clear()
{
    SetResult(2);
    m_strMessage.clear();
}

void frmIgnoreIgnoreAllCancel::SetFormValues(const QString& message)
{
    try {
        Clear();
        m_strMessage = SuperTrim(message);
        LoadFormControls();
        NoteFormValuesGiven();
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

void frmIgnoreIgnoreAllCancel::LoadFormControls()
{
    try {
        QFont font = m_ui->txtErrorDescription->font();
        if (m_strMessage.isEmpty()) {
            font.setItalic(true);
            m_ui->txtErrorDescription->setFont(font);
            m_ui->txtErrorDescription->setPlainText(QStringLiteral("Error message not provided"));
        } else {
            font.setItalic(false);
            m_ui->txtErrorDescription->setFont(font);
            m_ui->txtErrorDescription->setPlainText(m_strMessage);
        }
        SetOptimalFormSize();
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

QSize frmIgnoreIgnoreAllCancel::OptimalSize() const
{
    const QFontMetrics metrics(m_ui->txtErrorDescription->font());
    const QString text = m_ui->txtErrorDescription->toPlainText();
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    int widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int w = widest + 2 * scrollBar;
    int h = metrics.lineSpacing() * static_cast<int>(lines.size()) + 2 * scrollBar;
    w = qBound(400, w, 600);
    h = qBound(90, h, 250);
    const int buttons = m_ui->fraButtons->sizeHint().height();
    const int top = m_ui->lblError->sizeHint().height() + layout()->contentsMargins().top() + layout()->spacing();
    return QSize(w + 20, top + h + buttons + layout()->contentsMargins().bottom() + layout()->spacing());
}

void frmIgnoreIgnoreAllCancel::SetOptimalFormSize()
{
    try {
        const QSize size = OptimalSize().expandedTo(MinimumSizePixels());
        resize(size);
    } catch (...) {
        LogFailure(QStringLiteral("SetOptimalFormSize"));
    }
}

void frmIgnoreIgnoreAllCancel::Form_Activate()
{
    try {
        raise();
        activateWindow();
        QApplication::alert(this);
        UserInterface().Beep();
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

void frmIgnoreIgnoreAllCancel::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & Qt::AltModifier)) {
        setWindowState(windowState() ^ Qt::WindowMaximized);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnCancel_Click();
        event->accept();
        return;
    }
    CDialogForm::keyPressEvent(event);
}

void frmIgnoreIgnoreAllCancel::btnIgnore_Click()
{
    SetResult(5);
    HideForm();
}

void frmIgnoreIgnoreAllCancel::btnIgnoreAll_Click()
{
    SetResult(6);
    HideForm();
}

void frmIgnoreIgnoreAllCancel::btnCancel_Click()
{
    SetResult(2);
    HideForm();
}

int32_t RunIgnoreIgnoreAllCancelPrompt(const QString& failureText, QWidget* owner)
{
    try {
        frmIgnoreIgnoreAllCancel prompt(owner);
        prompt.SetFormValues(failureText);
        prompt.ShowModal();
        return prompt.GetResult();
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::PromptIgnoreIgnoreAllCancel"));
        return 2;
    }
}
