// Typing limit, key filter, focus tracking and the busy state's focus.

#include "modDialogControls.h"

#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>

// ---- typing limit ---------------------------------------------------------------

CTypingLimit* CTypingLimit::Apply(QLineEdit* box, int limit)
{
    return box != nullptr ? new CTypingLimit(box, limit) : nullptr;
}

CTypingLimit::CTypingLimit(QLineEdit* box, int limit) : QObject(box), m_box(box), m_limit(limit)
{
    if (box == nullptr)
        return;
    m_current = box->text();
    m_previous = m_current;
    // The box's own text, not the signal's: a refused edit is put back from
    // inside textEdited, before the box reports the edit's textChanged.
    QObject::connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString now = m_box.isNull() ? text : m_box->text();
        if (now == m_current)
            return;
        m_previous = m_current;
        m_current = now;
    });
    // Only the user's edits: a text the program sets is never cut.
    QObject::connect(box, &QLineEdit::textEdited, this, [this](const QString& text) { Edited(text); });
}

void CTypingLimit::Edited(const QString& text)
{
    try {
        if (m_box.isNull())
            return;
        int cursor = m_box->cursorPosition();
        bool refused = false;
        // Whichever of textChanged and textEdited comes first, the text
        // before the edit is the last one that differs from it.
        const QString& before = m_current == text ? m_previous : m_current;
        const QString bounded = Bounded(before, text, m_limit, cursor, refused);
        if (bounded == text)
            return;
        m_box->setText(bounded);
        m_box->setCursorPosition(cursor);
    } catch (...) {
        ReportFailure(QStringLiteral("CTypingLimit::Edited"));
    }
}

QString CTypingLimit::Bounded(const QString& before, const QString& after, int limit, int& cursor, bool& refused)
{
    refused = false;
    if (after.size() <= limit || after.size() <= before.size())
        return after;
    // The inserted part: what lies between the parts both texts share at
    // their start and at their end.
    qsizetype head = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    const qsizetype inserted = after.size() - head - tail;
    const qsizetype kept = after.size() - inserted;
    const qsizetype room = std::max<qsizetype>(0, limit - kept);
    if (room == 0 && after.size() - inserted >= before.size()) {
        // Nothing of the insertion fits and nothing was replaced.
        refused = true;
        cursor = static_cast<int>(head);
        return before;
    }
    const QString result = after.left(head) + after.mid(head, std::min(room, inserted)) + after.right(tail);
    cursor = static_cast<int>(head + std::min(room, inserted));
    return result;
}

CPlainTextLimit* CPlainTextLimit::Apply(QPlainTextEdit* box, int limit, bool beepWhenRefused)
{
    return box != nullptr ? new CPlainTextLimit(box, limit, beepWhenRefused) : nullptr;
}

CPlainTextLimit::CPlainTextLimit(QPlainTextEdit* box, int limit, bool beepWhenRefused)
    : QObject(box), m_box(box), m_limit(limit), m_beepWhenRefused(beepWhenRefused)
{
    if (box == nullptr)
        return;
    m_current = box->toPlainText();
    QObject::connect(box, &QPlainTextEdit::textChanged, this, [this] { Changed(); });
}

void CPlainTextLimit::SetText(const QString& text)
{
    if (m_box.isNull())
        return;
    m_setting = true;
    m_box->setPlainText(text);
    m_setting = false;
    m_current = m_box->toPlainText();
}

void CPlainTextLimit::Changed()
{
    try {
        if (m_box.isNull())
            return;
        const QString after = m_box->toPlainText();
        if (m_setting || after == m_current) {
            m_current = after;
            return;
        }
        int cursor = m_box->textCursor().position();
        bool refused = false;
        const QString bounded = CTypingLimit::Bounded(m_current, after, m_limit, cursor, refused);
        m_current = bounded;
        if (bounded == after)
            return;
        if (refused && m_beepWhenRefused)
            UserInterface().Beep();
        m_setting = true;
        QTextCursor edit(m_box->document());
        edit.select(QTextCursor::Document);
        edit.insertText(bounded);
        m_setting = false;
        QTextCursor place = m_box->textCursor();
        place.setPosition(std::min<int>(cursor, static_cast<int>(bounded.size())));
        m_box->setTextCursor(place);
    } catch (...) {
        m_setting = false;
        ReportFailure(QStringLiteral("CPlainTextLimit::Changed"));
    }
}

// ---- key filter -----------------------------------------------------------------

namespace {

class CDialogKeyFilter : public QObject {
public:
    CDialogKeyFilter(QWidget* box, bool letters, bool digits, bool editingKeys, const QString& passing)
        : QObject(box), m_letters(letters), m_digits(digits), m_editingKeys(editingKeys), m_passing(passing)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        try {
            const auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return false;
            default:
                break;
            }
            const QString text = key->text();
            if (text.size() != 1 || m_passing.contains(text.at(0)))
                return false;
            const int16_t code = static_cast<int16_t>(text.at(0).unicode());
            return IsValidKey(code, m_letters, m_digits, m_editingKeys) == 0;
        } catch (...) {
            ReportFailure(QStringLiteral("modDialogControls::KeyFilter"));
            return false;
        }
    }

private:
    bool m_letters;
    bool m_digits;
    bool m_editingKeys;
    QString m_passing;
};

int g_focusQuietCount = 0;

} // namespace

void InstallKeyFilter(QWidget* box, bool letters, bool digits, bool editingKeys, const QString& passing)
{
    if (box != nullptr)
        box->installEventFilter(new CDialogKeyFilter(box, letters, digits, editingKeys, passing));
}

// ---- focus ------------------------------------------------------------------------

FocusHandlersQuiet::FocusHandlersQuiet() { ++g_focusQuietCount; }
FocusHandlersQuiet::~FocusHandlersQuiet() { --g_focusQuietCount; }
bool FocusHandlersQuiet::Active() { return g_focusQuietCount > 0; }

// ---- a click whose press moved the focus -------------------------------------------
//
// Qt gives the focus on a mouse press before the press reaches the control,
// so a LostFocus handler runs before the button pressed knows of its press.
// When that handler goes busy and runs pending events, the release can come
// in before the press reaches the button, or the press reaches it while the
// dialog is disabled and is dropped: the button never sees a whole click.
// The click is kept for it: once the busy state is over, the button clicks
// (queued, once) when the release was over it, and nothing happens when it
// was elsewhere.

namespace {

void ClickWhenNotBusy(const QPointer<QAbstractButton>& button);

// Waits for the button's window to be enabled again.
class CClickAfterBusy : public QObject {
public:
    CClickAfterBusy(QWidget* window, QAbstractButton* button) : QObject(window), m_window(window), m_button(button)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || m_done)
            return false;
        if (event->type() == QEvent::EnabledChange && m_window->isEnabled()) {
            m_done = true;
            ClickWhenNotBusy(m_button);
            deleteLater();
        } else if (event->type() == QEvent::Hide) {
            m_done = true;
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QPointer<QAbstractButton> m_button;
    bool m_done = false;
};

void ClickWhenNotBusy(const QPointer<QAbstractButton>& button)
{
    QTimer::singleShot(0, button, [button] {
        try {
            if (button.isNull())
                return;
            QWidget* window = button->window();
            if (!window->isEnabled()) {
                new CClickAfterBusy(window, button);
                return;
            }
            if (button->isVisible() && button->isEnabled())
                button->click();
        } catch (...) {
            ReportFailure(QStringLiteral("CFocusTracker::ClickAfterBusy"));
        }
    });
}

// From the press that gives a button the focus to its left-button release
// in the dialog's window. A button that holds the press by then clicks by
// itself; one that never got it clicks once the busy state is over, when
// the release was over it.
class CPressReleaseWatch : public QObject {
public:
    CPressReleaseWatch(QWidget* dialog, QAbstractButton* button) : QObject(button), m_dialog(dialog), m_button(button)
    {
        qApp->installEventFilter(this);
    }
    ~CPressReleaseWatch() override { qApp->removeEventFilter(this); }
    CPressReleaseWatch(const CPressReleaseWatch&) = delete;
    CPressReleaseWatch& operator=(const CPressReleaseWatch&) = delete;

    bool Released() const { return m_released; }
    // The focus handlers have returned: a click kept during them runs now.
    void HandlersDone()
    {
        m_handlersDone = true;
        if (m_released)
            Finish();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        try {
            if (m_released)
                return false;
            if (m_dialog.isNull() || m_button.isNull() || (event->type() == QEvent::Hide && watched == m_dialog)) {
                m_released = true;
                if (m_handlersDone)
                    Finish();
                return false;
            }
            if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonPress)
                return false;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !OfDialog(watched))
                return false;
            if (event->type() == QEvent::MouseButtonPress) {
                // A new press on the window (the watched one reached the
                // window before the focus moved): this click is over.
                if (watched == m_dialog->windowHandle()) {
                    m_released = true;
                    if (m_handlersDone)
                        Finish();
                }
                return false;
            }
            m_released = true;
            if (!m_button->isDown() && m_button->isVisible() &&
                m_button->rect().contains(m_button->mapFromGlobal(mouse->globalPosition().toPoint())))
                m_clickKept = true;
            if (m_handlersDone)
                Finish();
        } catch (...) {
            ReportFailure(QStringLiteral("CFocusTracker::WatchRelease"));
        }
        return false;
    }

private:
    void Finish()
    {
        if (m_clickKept)
            ClickWhenNotBusy(m_button);
        m_clickKept = false;
        deleteLater();
    }
    bool OfDialog(QObject* watched) const
    {
        if (watched == m_dialog->windowHandle())
            return true;
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget != nullptr && widget->window() == m_dialog;
    }

    QPointer<QWidget> m_dialog;
    QPointer<QAbstractButton> m_button;
    bool m_released = false;
    bool m_clickKept = false;
    bool m_handlersDone = false;
};

// Drops the press that Qt delivers to the button after the focus handlers
// when its release has come already: the button would stay pressed.
class CSpentPressFilter : public QObject {
public:
    explicit CSpentPressFilter(QAbstractButton* button) : QObject(button)
    {
        button->installEventFilter(this);
        deleteLater();
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (m_spent || event->type() != QEvent::MouseButtonPress)
            return false;
        m_spent = true;
        return true;
    }

private:
    bool m_spent = false;
};

// The button that a left-button press is giving the focus to, else null.
QAbstractButton* PressedButton(QWidget* target)
{
    auto* button = qobject_cast<QAbstractButton*>(target);
    if (button == nullptr || !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return nullptr;
    return button;
}

} // namespace

CFocusTracker::CFocusTracker(QWidget* dialog) : QObject(dialog), m_dialog(dialog)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* previous, QWidget* now) { FocusChanged(previous, now); });
}

CFocusTracker::~CFocusTracker() = default;

void CFocusTracker::OnGotFocus(QWidget* control, Handler handler)
{
    if (control != nullptr)
        m_got.insert(control, std::move(handler));
}

void CFocusTracker::OnLostFocus(QWidget* control, Handler handler)
{
    if (control != nullptr)
        m_lost.insert(control, std::move(handler));
}

void CFocusTracker::SelectAllOnFocus(QLineEdit* box)
{
    if (box != nullptr)
        m_selectAll.insert(box, box);
}

QWidget* CFocusTracker::Resolve(QWidget* widget) const
{
    if (widget == nullptr || m_dialog.isNull() || widget->window() != m_dialog)
        return nullptr;
    return widget;
}

void CFocusTracker::FocusChanged(QWidget* /*previous*/, QWidget* now)
{
    try {
        QWidget* target = Resolve(now);
        // Another window took the activation (or the window lost its focus
        // widget): no event; the same control taking it back is none either.
        if (target == nullptr || target == m_last)
            return;
        QPointer<QWidget> left = m_last;
        m_last = target;
        if (FocusHandlersQuiet::Active())
            return;
        QPointer<QWidget> entered = target;
        QPointer<QAbstractButton> pressed = PressedButton(target);
        QPointer<CPressReleaseWatch> watch;
        const bool watching = pressed && (m_lost.contains(left.data()) || m_got.contains(target));
        if (watching)
            watch = new CPressReleaseWatch(m_dialog, pressed);
        if (left) {
            const auto lost = m_lost.constFind(left.data());
            if (lost != m_lost.constEnd() && lost.value())
                lost.value()();
        }
        if (entered) {
            const auto got = m_got.constFind(entered.data());
            if (got != m_got.constEnd() && got.value())
                got.value()();
        }
        // The press reaches the button after this: spent when its release
        // has come already.
        if (watching && pressed && (watch.isNull() || watch->Released()))
            new CSpentPressFilter(pressed);
        if (watch)
            watch->HandlersDone();
        if (entered.isNull())
            return;
        const auto box = m_selectAll.constFind(entered.data());
        if (box != m_selectAll.constEnd() && box.value()) {
            // After the click that brought the focus has placed the cursor.
            QPointer<QLineEdit> edit = box.value();
            QTimer::singleShot(0, edit, [edit] {
                if (edit && edit->hasFocus())
                    edit->selectAll();
            });
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CFocusTracker::FocusChanged"));
    }
}

// ---- the busy state's focus -------------------------------------------------------------

namespace {

class CBusyFocusMemo : public QObject {
public:
    explicit CBusyFocusMemo(QWidget* form) : QObject(form) { setObjectName(QStringLiteral("twBusyFocusMemo")); }
    QPointer<QWidget> focus;
};

CBusyFocusMemo* BusyFocusMemoOf(QWidget* form, bool make)
{
    auto* memo = form->findChild<CBusyFocusMemo*>(QStringLiteral("twBusyFocusMemo"), Qt::FindDirectChildrenOnly);
    if (memo == nullptr && make)
        memo = new CBusyFocusMemo(form);
    return memo;
}

} // namespace

void RememberBusyFocus(QWidget* form)
{
    try {
        if (form == nullptr)
            return;
        QWidget* window = form->window();
        QWidget* focus = window->focusWidget();
        if (focus == nullptr)
            return;
        BusyFocusMemoOf(form, true)->focus = focus;
    } catch (...) {
        ReportFailure(QStringLiteral("modDialogControls::RememberBusyFocus"));
    }
}

void RestoreBusyFocus(QWidget* form)
{
    try {
        if (form == nullptr)
            return;
        CBusyFocusMemo* memo = BusyFocusMemoOf(form, false);
        if (memo == nullptr)
            return;
        QPointer<QWidget> focus = memo->focus;
        memo->focus = nullptr;
        QWidget* window = form->window();
        if (focus.isNull() || window->focusWidget() != nullptr || !focus->isVisible() || !focus->isEnabled())
            return;
        FocusHandlersQuiet quiet;
        focus->setFocus(Qt::OtherFocusReason);
    } catch (...) {
        ReportFailure(QStringLiteral("modDialogControls::RestoreBusyFocus"));
    }
}

void SetNameBoxesLocked(std::initializer_list<QLineEdit*> boxes, bool locked)
{
    for (QLineEdit* box : boxes) {
        box->setReadOnly(locked);
        box->setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
    }
}

bool HasFocusWithin(const QWidget* control)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == control || control->isAncestorOf(focus));
}

void CleanNameBox(QLineEdit* box)
{
    const QString cleaned = CleanString(box->text(), QStringLiteral("[^a-zA-Z_0-9]"));
    if (cleaned != box->text())
        box->setText(cleaned);
}

void MakeHintLabel(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Disabled, QPalette::WindowText));
    label->setPalette(palette);
    QFont font = label->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.9);
    label->setFont(font);
}

void SetItalicDisabled(QWidget* control)
{
    QFont font = control->font();
    font.setItalic(true);
    control->setFont(font);
    control->setEnabled(false);
}

void SetCheckedQuietly(QAbstractButton* box, bool checked)
{
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
}

CTypingLimit* SetUpNameBoxes(CFocusTracker& focus, QLineEdit* prefix, QLineEdit* root, QLineEdit* suffix,
                             int rootLimit, const QString& prefixPassing, const QString& suffixPassing)
{
    InstallKeyFilter(prefix, true, false, true, prefixPassing);
    InstallKeyFilter(root, true, true, true);
    InstallKeyFilter(suffix, true, false, true, suffixPassing);
    CTypingLimit::Apply(prefix, 10);
    CTypingLimit::Apply(suffix, 10);
    CTypingLimit* limit = CTypingLimit::Apply(root, rootLimit);
    for (QLineEdit* box : {prefix, root, suffix})
        focus.SelectAllOnFocus(box);
    return limit;
}

void CloseWithWindowKeys(QWidget* window)
{
    try {
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            auto* shortcut = new QShortcut(keys, window);
            QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modDialogControls::CloseWithWindowKeys"));
    }
}
