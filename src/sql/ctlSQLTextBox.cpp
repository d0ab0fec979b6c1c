// The SQL text box: life cycle, layout and properties.

#include "ctlSQLTextBox.h"

#include "CFindReplaceDialog.h"
#include "CSQLSyntaxHighlighter.h"
#include "CSQLTextEdit.h"
#include "CToolTip.h"
#include "modEditControlUtilities.h"
#include "modGraphicsValues.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// The status bar's panels: key, initial text, tooltip.
struct SQLTextBoxStatusPanel {
    // The key becomes the label's object name, and StatusPanel finds the label by it, so a changed
    // key must change in the callers of StatusPanel too.
    const char* key;
    const char* text;
    const char* toolTip;
};
// The order here is the order of the panels from left to right.
constexpr SQLTextBoxStatusPanel kSQLTextBoxStatusPanels[] = {
    {"Line", "Line 1", "Current Line Number"},
    {"Column", "Column 1", "Current Column"},
    {"Undo", "Undo (0)", "Available Undo Points"},
    {"Redo", "Redo (0)", "Available Redo Points"},
    {"CharacterCount", "", "Character Count"},
};

// A text with its line breaks (CR LF, CR or LF) as the box keeps them.
QString SQLTextBoxBoxText(const QString& text)
{
    QString boxText = text;
    // The pair must go before the lone CR. The other way round, "a\r\nb" would become "a\n\nb",
    // with two line breaks in place of one.
    boxText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    boxText.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return boxText;
}

} // namespace

// The defaults go in through the property setters, so the child controls have to exist first.
ctlSQLTextBox::ctlSQLTextBox(QWidget* parent) : QWidget(parent)
{
    UserControl_Initialize();
    UserControl_InitProperties();
}

// The stored settings take the place of UserControl_InitProperties, which does not run here. A
// member that ReadProperties leaves alone keeps its initial value from the class declaration.
ctlSQLTextBox::ctlSQLTextBox(const SQLTextBoxSettings& settings, QWidget* parent) : QWidget(parent)
{
    UserControl_Initialize();
    ReadProperties(settings);
}

ctlSQLTextBox::~ctlSQLTextBox()
{
    UserControl_Terminate();
    // The editing surface goes with the children of the base class, after
    // this object has stopped being one: it must not call back.
    if (m_rtbSQL) {
        // Undoes what UserControl_Initialize set up: the document's signals, the surface's own
        // signals and the event filters on both the surface and its viewport. A new connection
        // from another object inside the surface needs its own line here.
        QObject::disconnect(m_rtbSQL->document(), nullptr, this, nullptr);
        QObject::disconnect(m_rtbSQL, nullptr, this, nullptr);
        m_rtbSQL->removeEventFilter(this);
        m_rtbSQL->viewport()->removeEventFilter(this);
    }
}

// Builds the child controls and connects them, without applying property values. A failure is
// reported and not thrown on, so the object still comes to life, perhaps with null members; that
// is why other methods test the pointers before use.
void ctlSQLTextBox::UserControl_Initialize()
{
    try {
        m_rtbSQL = new CSQLTextEdit(this);
        // SQL keeps its white space when a form trims its text boxes.
        m_rtbSQL->setProperty("tw_keepUntrimmed", true);
        m_rtbSQL->setObjectName(QStringLiteral("rtbSQL"));
        QTextDocument* document = m_rtbSQL->document();
        // The pass timing wraps the highlighter's own work on every change:
        // connected before it and after it.
        connect(document, &QTextDocument::contentsChange, this, [this](int, int, int) { ColouringPassStarted(); });
        m_highlighter = new CSQLSyntaxHighlighter(this);
        // Qt calls directly connected slots in the order of their connection. The highlighter must
        // therefore be attached between the two contentsChange connections, or its work falls
        // outside the measured span.
        m_highlighter->setDocument(document);
        connect(document, &QTextDocument::contentsChange, this, [this](int, int, int) { ColouringPassEnded(); });
        connect(m_rtbSQL, &QPlainTextEdit::textChanged, this, &ctlSQLTextBox::rtbSQL_Change);
        // Both signals lead to one handler, which can run twice for a single move that changes the
        // caret and the selection together.
        connect(m_rtbSQL, &QPlainTextEdit::cursorPositionChanged, this, &ctlSQLTextBox::rtbSQL_SelChange);
        connect(m_rtbSQL, &QPlainTextEdit::selectionChanged, this, &ctlSQLTextBox::rtbSQL_SelChange);
        // Key events arrive at the text widget and mouse events at its viewport, so eventFilter
        // has to be installed on both.
        m_rtbSQL->installEventFilter(this);
        m_rtbSQL->viewport()->installEventFilter(this);

        m_sbrStatus = new QStatusBar(this);
        m_sbrStatus->setObjectName(QStringLiteral("sbrStatus"));
        m_sbrStatus->setSizeGripEnabled(false);
        for (const SQLTextBoxStatusPanel& panel : kSQLTextBoxStatusPanels) {
            auto* label = new QLabel(QString::fromLatin1(panel.text), m_sbrStatus);
            label->setObjectName(QString::fromLatin1(panel.key));
            label->setToolTip(QString::fromLatin1(panel.toolTip));
            // The equal stretch factor shares the width of the bar evenly among the panels.
            m_sbrStatus->addPermanentWidget(label, 1);
        }
        // Matches the initial false of m_blnShowStatus; setShowStatus makes the bar visible
        // through UserControl_Resize.
        m_sbrStatus->setVisible(false);

        m_chkEnableSyntaxHighlighting = new QCheckBox(QStringLiteral("Enable Syntax Highlighting"), this);
        m_chkEnableSyntaxHighlighting->setObjectName(QStringLiteral("chkEnableSyntaxHighlighting"));
        m_chkEnableSyntaxHighlighting->setChecked(true);
        m_chkEnableSyntaxHighlighting->setVisible(false);
        // The clicked signal is not raised by setChecked, so setting the box from code does not
        // count as a user's switch.
        connect(m_chkEnableSyntaxHighlighting, &QCheckBox::clicked, this,
                &ctlSQLTextBox::chkEnableSyntaxHighlighting_Click);

        m_tmrTimer = new QTimer(this);
        m_tmrTimer->setObjectName(QStringLiteral("tmrTimer"));
        // Sets the interval alone; the timer is not started here.
        m_tmrTimer->setInterval(1000);
        connect(m_tmrTimer, &QTimer::timeout, this, &ctlSQLTextBox::tmrTimer_Timer);

        // Focus given to the control goes on to the editing surface, so a host can call setFocus
        // on the control itself.
        setFocusProxy(m_rtbSQL);
        ClearUndo();
        ClearRedo();
        m_lastSelStart = 0;
        m_lastSelEnd = 0;
        UpdateStatus();
        m_blnDirty = false;

        // The dialog has no Qt parent. The unique_ptr owns it, and UserControl_Terminate closes
        // and frees it.
        m_findReplace = std::make_unique<CFindReplaceDialog>();
        m_findReplace->setEnuUpDown(FR_HIDEUPDOWN | FR_DOWN);
        connect(m_findReplace.get(), &CFindReplaceDialog::FindNext, this,
                &ctlSQLTextBox::f_clsFindReplace_FindNext);
        connect(m_findReplace.get(), &CFindReplaceDialog::Replace, this, &ctlSQLTextBox::f_clsFindReplace_Replace);
        connect(m_findReplace.get(), &CFindReplaceDialog::ReplaceAll, this,
                &ctlSQLTextBox::f_clsFindReplace_ReplaceAll);
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::UserControl_Initialize"));
    }
}

// Using the setters brings the child controls into line with the members. The PropertyChanged
// signals raised on the way reach no host, because the constructor is still running and nobody can
// have connected yet.
void ctlSQLTextBox::UserControl_InitProperties()
{
    try {
        setText(QString());
        setSelStart(0);
        setWordWrap(false);
        setShowStatus(true);
        setFormatSQL(true);
        setLocked(false);
        setHideSelection(false);
        // With 2 the check box stays hidden; UserControl_Resize and the setter show it for 1 and
        // 3.
        setUserControlledHighlighting(2);
        setMaxLength(64000);
        QFont font(QStringLiteral("Courier New"));
        font.setPointSizeF(10);
        font.setBold(false);
        font.setItalic(false);
        font.setStrikeOut(false);
        font.setUnderline(false);
        // QFont has no character set, so the value lives in a member beside the font.
        m_fontCharset = 0;
        setFont(font);
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::UserControl_InitProperties"));
    }
}

// Called from the destructor while the members are still whole. The dialog and the tooltip are
// closed before they are freed, and the null tests make a second call harmless.
void ctlSQLTextBox::UserControl_Terminate()
{
    try {
        m_undoPoints.clear();
        m_redoPoints.clear();
        m_blnDirty = false;
        if (m_findReplace) {
            m_findReplace->CloseDialog();
            m_findReplace.reset();
        }
        if (m_clsToolTip) {
            m_clsToolTip->Destroy();
            m_clsToolTip.reset();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::UserControl_Terminate"));
    }
}

// Example: at 15 twips per pixel, a hidden status bar 22 pixels high takes 330 twips off, so the
// minimum falls from 800 to 470. Before the status bar exists the full 800 is returned.
int32_t ctlSQLTextBox::MinimumHeight() const
{
    if (m_blnShowStatus || !m_sbrStatus)
        return MinimumHeightTwips;
    // The status bar's height in twips, so both sides of the difference
    // count the same unit.
    return MinimumHeightTwips - RoundHalfEven(m_sbrStatus->sizeHint().height() * TwipsPerPixelY());
}

// Stacks the surface, the status bar and the check box from top to bottom, and the surface takes
// what the other two leave. Example: at 300 pixels high, with a status bar of 22 and a check box
// of 20, the surface gets 258, the status bar starts at 258 and the check box at 280.
void ctlSQLTextBox::UserControl_Resize()
{
    try {
        // A resize can come before the surface has been built, or after building it failed.
        if (!m_rtbSQL)
            return;
        // The size hint is used because the bar may not have been laid out yet, so its present
        // height says nothing. A hidden bar counts as 0, which moves the check box up to the
        // bottom edge of the surface.
        const int statusHeight = m_blnShowStatus ? m_sbrStatus->sizeHint().height() : 0;
        const bool checkBoxShown = m_enuUserControlledHighlighting == 1 || m_enuUserControlledHighlighting == 3;
        const int checkHeight = checkBoxShown ? m_chkEnableSyntaxHighlighting->sizeHint().height() : 0;
        m_sbrStatus->setVisible(m_blnShowStatus);
        // The minimum size holds every later size; a smaller control grows
        // to it at once.
        HandleGetMinMaxInfoEvent(this, MinimumHeight(), MinimumWidthTwips);
        // On a visible control resize() calls resizeEvent at once and so enters this method again.
        // The inner call finds the minimum met and does not resize further. The lines below read
        // width() and height() afresh and work with the enlarged size.
        if (height() < minimumHeight() || width() < minimumWidth())
            resize(std::max(width(), minimumWidth()), std::max(height(), minimumHeight()));
        // The floor of 0 keeps the surface from getting a negative height when the two bars need
        // more than there is.
        const int boxHeight = std::max(0, height() - statusHeight - checkHeight);
        m_rtbSQL->setGeometry(0, 0, width(), boxHeight);
        m_sbrStatus->setGeometry(0, boxHeight, width(), m_sbrStatus->sizeHint().height());
        m_chkEnableSyntaxHighlighting->setGeometry(0, boxHeight + statusHeight, width(),
                                                   m_chkEnableSyntaxHighlighting->sizeHint().height());
        m_sbrStatus->raise();
        m_chkEnableSyntaxHighlighting->raise();
        m_rtbSQL->raise();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::UserControl_Resize"));
    }
}

void ctlSQLTextBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UserControl_Resize();
}

void ctlSQLTextBox::PropertyChangedNotify(const QString& name)
{
    Q_EMIT PropertyChanged(name);
}

QLabel* ctlSQLTextBox::StatusPanel(const QString& key) const
{
    return m_sbrStatus ? m_sbrStatus->findChild<QLabel*>(key) : nullptr;
}

QPlainTextEdit* ctlSQLTextBox::hWnd() const
{
    return m_rtbSQL;
}

// ---- Properties ------------------------------------------------------------

bool ctlSQLTextBox::WordWrap() const
{
    return m_blnWordWrap;
}

void ctlSQLTextBox::setWordWrap(bool blnWrap)
{
    try {
        m_blnWordWrap = blnWrap;
        SetRichTextBoxWordWrap(m_rtbSQL, blnWrap);
        UpdateStatus();
        PropertyChangedNotify(QStringLiteral("WordWrap"));
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::WordWrap::Let"));
    }
}

// The surface gives line breaks as LF and the result has CR LF, so it can be longer than the
// positions suggest: "a", a break and "b" count 3 in SelStart terms but 4 characters here.
// SelStart is therefore no index into this string once a line break precedes it.
QString ctlSQLTextBox::Text() const
{
    try {
        QString text = m_rtbSQL->toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return text;
    } catch (...) {
        return QString();
    }
}

void ctlSQLTextBox::SetBoxText(const QString& boxText)
{
    // Laid in whole: the character limit is the user's, not the code's.
    m_rtbSQL->setPlainText(boxText);
}

// Replaces the whole text and starts afresh: both undo lists are emptied and the dirty flag is
// cleared. To change the text and keep the history, use ChangeText or setSelText.
void ctlSQLTextBox::setText(const QString& strText)
{
    // The old value is kept and put back, not set to false, so a call made while a text is already
    // being set leaves the outer call's flag standing.
    const bool wasSettingText = m_blnSettingText;
    BeginUpdate(m_rtbSQL);
    try {
        m_blnSettingText = true;
        // Laying the text in colours it whole (the highlighter reads every
        // line of a new text).
        SetBoxText(SQLTextBoxBoxText(strText));
        m_blnSettingText = wasSettingText;
        // Read back from the surface and not taken from strText, so later comparisons see the text
        // in the surface's own form, with LF line breaks.
        m_strPreviousText = m_rtbSQL->toPlainText();
        ClearRedo();
        ClearUndo();
        m_blnDirty = false;
        PropertyChangedNotify(QStringLiteral("Text"));
        UpdateStatus();
    } catch (...) {
        m_blnSettingText = wasSettingText;
        ReportFailure(QStringLiteral("ctlSQLTextBox::Text::Let"));
    }
    // Stands after the catch block so that the freeze begun above ends on success and on failure
    // alike.
    EndUpdate(m_rtbSQL);
    Refresh();
}

int32_t ctlSQLTextBox::SelStart() const
{
    try {
        return static_cast<int32_t>(m_rtbSQL->textCursor().selectionStart());
    } catch (...) {
        return 0;
    }
}

// Brings any start into the text and cuts the selection off at its end; a negative length counts
// as 0. Example: in "abcde", start 3 with length 10 selects positions 3 to 5.
void ctlSQLTextBox::SetSelection(int32_t start, int32_t length)
{
    // A Qt document counts its closing paragraph mark as a character, so an empty text has 1.
    // Subtracting it gives the last valid caret position.
    const int32_t end = static_cast<int32_t>(m_rtbSQL->document()->characterCount()) - 1;
    start = std::clamp(start, 0, end);
    const int32_t stop = std::clamp(start + std::max(length, 0), start, end);
    QTextCursor cursor = m_rtbSQL->textCursor();
    // The first call sets the anchor and the second moves the caret away from it, so the caret
    // ends up behind the selection.
    cursor.setPosition(start);
    cursor.setPosition(stop, QTextCursor::KeepAnchor);
    m_rtbSQL->setTextCursor(cursor);
}

// Drops any selection, because the length passed is 0. To select a range, set SelStart first and
// SelLength afterwards.
void ctlSQLTextBox::setSelStart(int32_t lngSelStart)
{
    try {
        SetSelection(lngSelStart, 0);
        PropertyChangedNotify(QStringLiteral("SelStart"));
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::SelStart::Let"));
    }
}

int32_t ctlSQLTextBox::SelLength() const
{
    try {
        const QTextCursor cursor = m_rtbSQL->textCursor();
        return static_cast<int32_t>(cursor.selectionEnd() - cursor.selectionStart());
    } catch (...) {
        return 0;
    }
}

// Measures from the present start of the selection, which stays where it is; the end moves.
void ctlSQLTextBox::setSelLength(int32_t lngSelLength)
{
    try {
        SetSelection(SelStart(), lngSelLength);
        PropertyChangedNotify(QStringLiteral("SelLength"));
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::SelLength::Let"));
    }
}

QString ctlSQLTextBox::SelText() const
{
    try {
        QString text = m_rtbSQL->textCursor().selectedText();
        // A Qt cursor marks breaks in selected text with the Unicode paragraph and line separators
        // and not with LF. Each becomes CR LF, so the result can be longer than SelLength.
        text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
        return text;
    } catch (...) {
        return QString();
    }
}

void ctlSQLTextBox::setSelText(const QString& strSelText)
{
    try {
        // An ordinary edit: the change handling records it.
        QTextCursor cursor = m_rtbSQL->textCursor();
        // Replaces the selection, or inserts at the caret when there is none.
        cursor.insertText(SQLTextBoxBoxText(strSelText));
        // The edit was made on a copy of the cursor; handing it back leaves the caret behind the
        // inserted text.
        m_rtbSQL->setTextCursor(cursor);
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::SelText::Let"));
    }
}

bool ctlSQLTextBox::ShowStatus() const
{
    return m_blnShowStatus;
}

void ctlSQLTextBox::setShowStatus(bool blnShowStatus)
{
    BeginUpdate(m_rtbSQL);
    try {
        // Must be set before UserControl_Resize, which reads it to show or hide the bar and to
        // share out the height.
        m_blnShowStatus = blnShowStatus;
        UpdateStatus();
        UserControl_Resize();
        PropertyChangedNotify(QStringLiteral("ShowStatus"));
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::ShowStatus::Let"));
    }
    EndUpdate(m_rtbSQL);
    Refresh();
}

bool ctlSQLTextBox::FormatSQL() const
{
    return m_blnFormatSQL;
}

// Switches the colouring and lays the text in again so that it takes effect on the whole of it.
// Through setText this also empties undo and redo, clears the dirty flag, returns the caret to the
// start and raises PropertyChanged for "Text" before the one for "FormatSQL".
void ctlSQLTextBox::setFormatSQL(bool blnFormatSQL)
{
    try {
        m_blnFormatSQL = blnFormatSQL;
        m_highlighter->SetColouring(blnFormatSQL);
        {
            // The check box follows the setting; its click handler is the
            // user's switch only.
            const QSignalBlocker blocker(m_chkEnableSyntaxHighlighting);
            m_chkEnableSyntaxHighlighting->setChecked(blnFormatSQL);
        }
        m_blnFormatSpeedWarned = false;
        setText(Text());
        PropertyChangedNotify(QStringLiteral("FormatSQL"));
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::FormatSQL::Let"));
    }
}

int32_t ctlSQLTextBox::UserControlledHighlighting() const
{
    return m_enuUserControlledHighlighting;
}

void ctlSQLTextBox::setUserControlledHighlighting(int32_t enuNewValue)
{
    BeginUpdate(m_rtbSQL);
    try {
        m_enuUserControlledHighlighting = enuNewValue;
        // The same test for 1 and 3 stands in UserControl_Resize, which reserves the height. Both
        // must change together, or the check box shows without room or leaves an empty strip.
        m_chkEnableSyntaxHighlighting->setVisible(enuNewValue == 1 || enuNewValue == 3);
        UserControl_Resize();
        PropertyChangedNotify(QStringLiteral("UserControlledHighlighting"));
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::UserControlledHighlighting::Let"));
    }
    EndUpdate(m_rtbSQL);
    Refresh();
}

bool ctlSQLTextBox::Locked() const
{
    try {
        return m_rtbSQL->isReadOnly();
    } catch (...) {
        return false;
    }
}

void ctlSQLTextBox::setLocked(bool blnLocked)
{
    try {
        // setReadOnly replaces the interaction flags, so the flags for a locked box have to be set
        // after it. Unlocking needs no more, since setReadOnly(false) brings the editing flags
        // back.
        m_rtbSQL->setReadOnly(blnLocked);
        // A read-only box still lets the text be selected by mouse and keys.
        if (blnLocked)
            m_rtbSQL->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        PropertyChangedNotify(QStringLiteral("Locked"));
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::Locked::Let"));
    }
}

bool ctlSQLTextBox::Enabled() const
{
    try {
        return m_rtbSQL->isEnabled();
    } catch (...) {
        return false;
    }
}

// Hides QWidget::setEnabled, which is not virtual: a call through a QWidget pointer switches the
// whole control, a call through this class the editing surface alone.
void ctlSQLTextBox::setEnabled(bool blnEnabled)
{
    try {
        m_rtbSQL->setEnabled(blnEnabled);
        PropertyChangedNotify(QStringLiteral("Enabled"));
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::Enabled::Let"));
    }
}

bool ctlSQLTextBox::HideSelection() const
{
    return m_blnHideSelection;
}

// Works through the Inactive colour group, which the surface paints with while it lacks the focus.
// The Active group is never altered here, so it serves as the source when the selection is to show
// again, however often the setting changes.
void ctlSQLTextBox::setHideSelection(bool blnHideSelection)
{
    try {
        m_blnHideSelection = blnHideSelection;
        QPalette palette = m_rtbSQL->palette();
        if (blnHideSelection) {
            // Without the focus the selection looks like the text around it.
            palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
            palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                             palette.color(QPalette::Inactive, QPalette::Text));
        } else {
            palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
            palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                             palette.color(QPalette::Active, QPalette::HighlightedText));
        }
        m_rtbSQL->setPalette(palette);
        PropertyChangedNotify(QStringLiteral("HideSelection"));
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::HideSelection::Let"));
    }
}

int32_t ctlSQLTextBox::MaxLength() const
{
    try {
        return m_rtbSQL->MaxLength();
    } catch (...) {
        return 0;
    }
}

void ctlSQLTextBox::setMaxLength(int32_t lngMaxLength)
{
    try {
        m_rtbSQL->SetMaxLength(lngMaxLength);
        PropertyChangedNotify(QStringLiteral("MaxLength"));
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::MaxLength::Let"));
    }
}

bool ctlSQLTextBox::blnDirty() const
{
    return m_blnDirty;
}

// Raises no PropertyChanged, unlike the setters of stored settings.
void ctlSQLTextBox::setBlnDirty(bool blnNewDirty)
{
    m_blnDirty = blnNewDirty;
}

QFont ctlSQLTextBox::Font() const
{
    try {
        return m_rtbSQL->font();
    } catch (...) {
        return QFont();
    }
}

// Sets the font on the widget and as the document's default, then puts the text in again with
// false for the undo argument. Calling setText here would wipe the undo history and the dirty
// flag. Like setEnabled, this hides the QWidget method of the same name.
void ctlSQLTextBox::setFont(const QFont& fntNewFont)
{
    try {
        QFont copy(fntNewFont);
        copy.setStyleHint(QFont::Monospace);
        copy.setFixedPitch(true);
        m_rtbSQL->setFont(copy);
        m_rtbSQL->document()->setDefaultFont(copy);
        ChangeText(Text(), false);
        Refresh();
        PropertyChangedNotify(QStringLiteral("Font"));
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::Font::Set"));
    }
}
