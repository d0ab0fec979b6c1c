#pragma once
// Small pieces every dialog's text boxes share.
//
// - CTypingLimit bounds what the user types or pastes into a line edit (a
//   paste is cut to fit) but never cuts a text the dialog itself sets, so a
//   stored value longer than the limit is shown whole. (QLineEdit's own
//   maximum length cuts texts set by code.) CPlainTextLimit does the same
//   for a plain-text box, whose dialog sets its texts through SetText.
// - InstallKeyFilter judges typed characters through IsValidKey (a refused
//   one beeps and is dropped); pasted text passes, for the object's setter
//   cleans it.
// - CFocusTracker gives a dialog the forms' GotFocus and LostFocus: the
//   focus moving from one control of the dialog to another (Tab, Backtab,
//   mouse, access key, a command's setFocus). A message box, popup or
//   sub-dialog taking the activation, and the focus coming back from one,
//   is neither. SelectAllOnFocus selects a box's whole text on GotFocus,
//   once the click that brought the focus has settled. A mouse press on a
//   button gives the focus before the button sees the press; when a
//   LostFocus handler goes busy and runs pending events, the button may
//   never see the whole click (the release comes in first, or the press
//   comes while the dialog is disabled). That click is kept: the button
//   clicks once, queued after the busy state is over, when the release was
//   over it, and nothing happens when it was elsewhere.
// - FocusHandlersQuiet: while one lives, focus changes run no GotFocus or
//   LostFocus handler (the busy state uses it to give the focus back).
// - RememberBusyFocus / RestoreBusyFocus: disabling a window clears its
//   focus widget; the busy state keeps it and gives it back on enabling.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class CTypingLimit : public QObject {
public:
    // Bounds the box's user edits to limit characters.
    static CTypingLimit* Apply(QLineEdit* box, int limit);
    CTypingLimit(QLineEdit* box, int limit);

    void SetLimit(int limit) { m_limit = limit; }
    int Limit() const { return m_limit; }

    // The user's edit of before into after, bounded: after itself when it
    // fits (or grows nothing), else with its inserted part cut to the room
    // left; before again, with refused set, when nothing of it fits.
    static QString Bounded(const QString& before, const QString& after, int limit, int& cursor, bool& refused);

private:
    void Edited(const QString& text);

    QPointer<QLineEdit> m_box;
    int m_limit = 0;
    // The box's text before its last change and after it, the program's
    // changes included.
    QString m_previous;
    QString m_current;
};

// CTypingLimit for a plain-text box: what the user types or pastes is cut to
// the limit (with beepWhenRefused, an edit of which nothing fits beeps); a
// text the dialog puts in with SetText is never cut.
class CPlainTextLimit : public QObject {
public:
    static CPlainTextLimit* Apply(QPlainTextEdit* box, int limit, bool beepWhenRefused = false);
    CPlainTextLimit(QPlainTextEdit* box, int limit, bool beepWhenRefused = false);

    void SetText(const QString& text);
    int Limit() const { return m_limit; }

private:
    void Changed();

    QPointer<QPlainTextEdit> m_box;
    int m_limit = 0;
    QString m_current;
    bool m_setting = false;
    bool m_beepWhenRefused = false;
};

// Judges every typed character of the box through IsValidKey with the
// three flags; Tab, Backtab, Enter, keys without text and the characters of
// passing ("%" of a suffix box) pass without asking.
void InstallKeyFilter(QWidget* box, bool letters, bool digits, bool editingKeys,
                      const QString& passing = QString());

// A hint under a list: the palette's disabled text colour, a smaller size
// of the system font.
void MakeHintLabel(QLabel* label);

// A control whose value is set elsewhere: its text in italics, disabled.
void SetItalicDisabled(QWidget* control);

// A check box or option ticked or cleared without its signals.
void SetCheckedQuietly(QAbstractButton* box, bool checked);

// Escape and Ctrl+W close a window of the program's own (the help window, a
// text window) as its close box does: through its close, so that its own
// close question still asks.
void CloseWithWindowKeys(QWidget* window);

// Locks or frees the boxes of a name: a locked box is read-only and stays
// focusable by a click but out of the tab order.
void SetNameBoxesLocked(std::initializer_list<QLineEdit*> boxes, bool locked);

// Whether the focus is on the control or inside it (an in-place editor).
bool HasFocusWithin(const QWidget* control);

// Takes every character but letters, digits and the underscore out of the
// box's text, as OK does with a name; the box is set only when that changes it.
void CleanNameBox(QLineEdit* box);

class CFocusTracker;

// The prefix, root and suffix boxes of a name: the prefix and suffix take
// letters (and the characters of their passing strings), the root letters
// and digits; the prefix and suffix hold 10 characters, the root rootLimit;
// each selects its whole text on GotFocus. Answers the root's limit.
CTypingLimit* SetUpNameBoxes(CFocusTracker& focus, QLineEdit* prefix, QLineEdit* root, QLineEdit* suffix,
                             int rootLimit, const QString& prefixPassing, const QString& suffixPassing);

class FocusHandlersQuiet {
public:
    FocusHandlersQuiet();
    ~FocusHandlersQuiet();
    FocusHandlersQuiet(const FocusHandlersQuiet&) = delete;
    FocusHandlersQuiet& operator=(const FocusHandlersQuiet&) = delete;
    static bool Active();
};

class CFocusTracker : public QObject {
public:
    using Handler = std::function<void()>;
    explicit CFocusTracker(QWidget* dialog);
    ~CFocusTracker() override;

    void OnGotFocus(QWidget* control, Handler handler);
    void OnLostFocus(QWidget* control, Handler handler);
    // The box selects its whole text on GotFocus (after its own handler).
    void SelectAllOnFocus(QLineEdit* box);
    // The control of the dialog that had the focus last.
    QWidget* LastFocus() const { return m_last; }

private:
    void FocusChanged(QWidget* previous, QWidget* now);
    QWidget* Resolve(QWidget* widget) const;

    QPointer<QWidget> m_dialog;
    QPointer<QWidget> m_last;
    QHash<QObject*, Handler> m_got;
    QHash<QObject*, Handler> m_lost;
    QHash<QObject*, QPointer<QLineEdit>> m_selectAll;
};

void RememberBusyFocus(QWidget* form);
// Gives the focus back to the remembered control when the form lost it,
// without running focus handlers.
void RestoreBusyFocus(QWidget* form);
