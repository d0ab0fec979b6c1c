// The tooltip window of a control.

#include "CToolTip.h"

#include "modGraphicsValues.h"
#include "modSubclass.h"
#include "modWriteLogUtilities.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds a tip window for a control and decides when it is visible. CreateToolTip makes the window
// and its labels, then ApplyTexts and ApplyColors fill them from stored values, so these can be
// set before a window exists. In standard mode the control's mouse events start a delay that ends
// in ShowAt; with custom tracking those events are ignored and the caller uses Show and Hide. A
// new text rebuilds the window, while a new title, icon or colour updates an existing one.
constexpr int kBalloonRadius = 8;

QString ToolTipProcedure(const char* name)
{
    return QStringLiteral("CToolTip::") + QLatin1String(name);
}

// The tip window: a plain box or a rounded balloon in its palette.
class ToolTipWindow : public QWidget {
public:
    ToolTipWindow(QWidget* owner, bool balloon)
        : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint), m_balloon(balloon)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Only the balloon needs this: the corners outside its rounded outline stay see-through.
        setAttribute(Qt::WA_TranslucentBackground, balloon);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("CToolTipWindow"));
    }
    bool IsBalloon() const { return m_balloon; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, m_balloon);
        painter.setPen(palette().color(QPalette::ToolTipText));
        painter.setBrush(palette().color(QPalette::ToolTipBase));
        // The outline is centred on the edge of the box, so half a pixel of inset keeps it inside
        // the window: a width of 100 is drawn from 0.5 to 99.5.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (m_balloon)
            painter.drawRoundedRect(box, kBalloonRadius, kBalloonRadius);
        else
            painter.drawRect(box);
    }

private:
    bool m_balloon;
};

// Any other value gives a null icon, by which ApplyTexts knows to hide the icon label.
QIcon TitleIcon(int32_t icon)
{
    switch (icon) {
    case TTI_INFO: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    case TTI_WARNING: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case TTI_ERROR: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    default: return QIcon();
    }
}

} // namespace

CToolTip::CToolTip()
{
    m_delay.setSingleShot(true);
    m_visible.setSingleShot(true);
    // The cursor position is read when the delay ends, so the tip appears 20 pixels below where
    // the mouse is then.
    connect(&m_delay, &QTimer::timeout, this, [this] { ShowAt(QCursor::pos() + QPoint(0, 20)); });
    connect(&m_visible, &QTimer::timeout, this, [this] { Hide(); });
}

CToolTip::~CToolTip()
{
    try {
        Destroy();
    } catch (...) {
        ReportFailure(ToolTipProcedure("Class_Terminate"));
    }
}

// The colour is stored even without a window; CreateToolTip applies it to the next one.
void CToolTip::setLngBackColor(int32_t color)
{
    m_lngBackColor = color;
    ApplyColors();
}

void CToolTip::setLngForeColor(int32_t color)
{
    m_lngForeColor = color;
    ApplyColors();
}

void CToolTip::setEnuIcon(int32_t icon)
{
    m_enuIcon = icon;
    ApplyTexts();
}

void CToolTip::setStrTipTitle(const QString& title)
{
    try {
        if (title == m_strTipTitle)
            return;
        m_strTipTitle = title;
        // An existing window is updated in place and keeps its timers. Without one, a window is
        // built, provided a control is already known.
        if (m_tip)
            ApplyTexts();
        else
            CreateToolTip(m_control);
    } catch (...) {
        ReportFailure(ToolTipProcedure("strTipTitle::Let"));
    }
}

void CToolTip::setStrTipText(const QString& text)
{
    try {
        QString tipText = text;
        // Tabs are replaced before the comparison because the stored text has none. Setting the
        // same tabbed text twice therefore returns early instead of rebuilding the tip.
        tipText.replace(QLatin1Char('\t'), QStringLiteral("     "));
        if (tipText == m_strTipText)
            return;
        m_strTipText = tipText;
        CreateToolTip(m_control);
        // A new text comes with the mouse moving onto something new; the
        // rebuilt tip waits its delay from here, as if the mouse had just
        // moved, so it shows even when the mouse rests from now on.
        if (m_tip && !m_tracking && !m_strTipText.isEmpty() && m_control && m_control->underMouse())
            m_delay.start(std::max(0, m_lngDelayTime));
    } catch (...) {
        ReportFailure(ToolTipProcedure("strTipText::Let"));
    }
}

void CToolTip::CreateToolTip(QWidget* control)
{
    try {
        // The old window goes even when the new control is null. In that case m_control and its
        // event filter stay as they are.
        Destroy();
        if (!control)
            return;
        // A rebuild for the same control keeps the filter already installed; a change of control
        // takes it off the old one, whose events then no longer reach this tip.
        if (m_control != control) {
            if (m_control)
                m_control->removeEventFilter(this);
            m_control = control;
            control->installEventFilter(this);
        }
        // The mode is fixed when the window is built: eventFilter goes by this copy, not by
        // m_blnCustomTracking.
        m_tracking = m_blnCustomTracking;
        const bool balloon = m_enuStyle == 1;
        auto* tip = new ToolTipWindow(control, balloon);
        auto* layout = new QVBoxLayout(tip);
        layout->setContentsMargins(balloon ? 10 : 4, balloon ? 8 : 3, balloon ? 10 : 4, balloon ? 8 : 3);
        auto* titleRow = new QHBoxLayout;
        auto* icon = new QLabel(tip);
        icon->setObjectName(QStringLiteral("lblIcon"));
        auto* title = new QLabel(tip);
        title->setObjectName(QStringLiteral("lblTitle"));
        // Plain text shows characters such as < as typed instead of reading them as markup.
        title->setTextFormat(Qt::PlainText);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        titleRow->addWidget(icon);
        titleRow->addWidget(title, 1);
        // A tracked tip is not hidden when the mouse leaves the control, so the balloon gets a
        // button for it.
        if (balloon && m_tracking) {
            auto* close = new QToolButton(tip);
            close->setObjectName(QStringLiteral("cmdClose"));
            close->setText(QStringLiteral("\u00D7"));
            close->setAutoRaise(true);
            close->setFocusPolicy(Qt::NoFocus);
            connect(close, &QToolButton::clicked, this, [this] { Hide(); });
            titleRow->addWidget(close);
        }
        layout->addLayout(titleRow);
        auto* text = new QLabel(tip);
        text->setObjectName(QStringLiteral("lblText"));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(false);
        layout->addWidget(text);
        m_tip = tip;
        ApplyTexts();
        ApplyColors();
        // From here the tip's events reach WindowProc; Destroy undoes this before deleting the
        // window.
        SubclassWindow(tip, this);
    } catch (...) {
        ReportFailure(ToolTipProcedure("CreateToolTip"));
    }
}

// The labels are found by the object names given in CreateToolTip and used without a null check,
// so the names must match in both places.
void CToolTip::ApplyTexts()
{
    if (!m_tip)
        return;
    auto* icon = m_tip->findChild<QLabel*>(QStringLiteral("lblIcon"));
    auto* title = m_tip->findChild<QLabel*>(QStringLiteral("lblTitle"));
    auto* text = m_tip->findChild<QLabel*>(QStringLiteral("lblText"));
    const QIcon titleIcon = TitleIcon(m_enuIcon);
    icon->setPixmap(titleIcon.isNull() ? QPixmap() : titleIcon.pixmap(16, 16));
    // The icon belongs to the title row and stays hidden without a title, even when one is set.
    icon->setVisible(!titleIcon.isNull() && !m_strTipTitle.isEmpty());
    title->setText(m_strTipTitle);
    title->setVisible(!m_strTipTitle.isEmpty());
    QString lines = m_strTipText;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text->setText(lines);
    m_tip->adjustSize();
}

void CToolTip::ApplyColors()
{
    if (!m_tip)
        return;
    // Starting from the application's palette each time lets a colour set back to 0 return to the
    // default.
    QPalette palette = QApplication::palette();
    if (m_lngBackColor != 0)
        palette.setColor(QPalette::ToolTipBase, ColorFromRGB(m_lngBackColor));
    if (m_lngForeColor != 0) {
        palette.setColor(QPalette::ToolTipText, ColorFromRGB(m_lngForeColor));
        palette.setColor(QPalette::WindowText, ColorFromRGB(m_lngForeColor));
    } else {
        // The labels draw with WindowText and the window's outline with ToolTipText, so both roles
        // get the same colour.
        palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    }
    m_tip->setPalette(palette);
    m_tip->update();
}

void CToolTip::Destroy()
{
    try {
        // The timers stop first, so a delay begun for the old window cannot show the next one too
        // early.
        m_delay.stop();
        m_visible.stop();
        if (!m_tip)
            return;
        UnSubclassWindow(m_tip);
        delete m_tip;
        m_tip = nullptr;
    } catch (...) {
        ReportFailure(ToolTipProcedure("Destroy"));
    }
}

void CToolTip::ShowAt(const QPoint& global)
{
    // A tip without text never shows (an empty balloon would stand there
    // with its title alone).
    if (!m_tip || m_strTipText.isEmpty())
        return;
    m_tip->adjustSize();
    m_tip->move(global);
    m_tip->show();
    m_tip->raise();
    // With a time of 0 or less no timer starts, and the tip stays until something hides it.
    if (m_lngVisibleTime > 0)
        m_visible.start(m_lngVisibleTime);
}

// Takes x and y relative to the control and hands them back as screen coordinates: with the
// control at (100, 200), (5, 10) becomes (105, 210). They are converted even if the tip has no
// text and stays hidden, but not when there is no tip or control.
void CToolTip::Show(int& x, int& y)
{
    try {
        if (!m_tip || !m_control)
            return;
        const QPoint global = m_control->mapToGlobal(QPoint(x, y));
        x = global.x();
        y = global.y();
        ShowAt(global);
    } catch (...) {
        ReportFailure(ToolTipProcedure("Show"));
    }
}

void CToolTip::Hide()
{
    try {
        // Ending the delay too keeps a tip that is still waiting from appearing after the mouse
        // has left.
        m_delay.stop();
        m_visible.stop();
        if (m_tip)
            m_tip->hide();
    } catch (...) {
        ReportFailure(ToolTipProcedure("Hide"));
    }
}

bool CToolTip::WindowProc(QObject* window, QEvent* event)
{
    try {
        if (window == m_tip && event->type() == QEvent::MouseButtonRelease)
            Hide();
    } catch (...) {
        int32_t number = 0;
        QString description;
        DescribeException(std::current_exception(), number, description);
        LogError(QStringLiteral("CToolTip"), QStringLiteral("ISubclass_WindowProc"), description, number, QString(),
                 true);
    }
    return false;
}

bool CToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_control || !m_tip || m_tracking)
        return false;
    // A standard tip: shown after the mouse rests, hidden when it leaves.
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        // Each move while the tip is hidden restarts the delay, so it must rest first: with a
        // delay of 500 ms and moves at 0 and 300 ms, the tip shows at 800. A visible tip stays
        // where it is.
        if (!m_tip->isVisible())
            m_delay.start(std::max(0, m_lngDelayTime));
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        Hide();
        break;
    default:
        break;
    }
    // The filter only observes; the control still receives the event.
    return false;
}

// Counts characters, not pixels, in the longest part between carriage returns: "ab\rcde" gives 3.
// Text without any characters to count gives -1 instead of 0.
int32_t CToolTip::GetLongestLineWidth(const QString& text)
{
    int32_t longest = 0;
    for (const QString& part : text.split(QLatin1Char('\r')))
        longest = std::max(longest, static_cast<int32_t>(part.size()));
    return longest == 0 ? -1 : longest;
}
