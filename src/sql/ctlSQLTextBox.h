#pragma once
// The SQL text box of every dialog in which the user writes SQL: an editing
// surface coloured by the T-SQL tokenizer, its own undo and redo of up to
// 100 steps each, a status bar, Tab and Shift+Tab block indenting, its own
// context menu, find and replace, stored settings per host, and eight events
// that reach the host before the control's own handling.
//
// Positions (SelStart, SelLength, Find, find and replace, undo points,
// MaxLength, the character count) count a line break as one character, as
// the editing surface does. Text and SelText give line breaks as CR LF and
// take CR LF, a lone CR or a lone LF.
//
// Whole-text and multi-line changes made by the control itself (colouring,
// undo, redo, indenting, the Text and TextRTF assignments, ChangeText) run
// inside the redraw freeze of the editing surface, which also holds its
// change and selection signals back: they raise no Change and record no undo
// point. Changes made through the selection (typing, a single inserted tab,
// cut, paste, delete, SelText, Replace, Replace All) are ordinary edits.
//
// Files: ctlSQLTextBox.cpp (life cycle, layout, properties),
// ctlSQLTextBoxSettings.cpp (stored settings, rich text), ctlSQLTextBoxEvents.cpp
// (keys, mouse, change handling), ctlSQLTextBoxIndent.cpp (Tab, status bar),
// ctlSQLTextBoxMenu.cpp, ctlSQLTextBoxColouring.cpp, ctlSQLTextBoxUndo.cpp,
// ctlSQLTextBoxFind.cpp.

#include <QFont>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class CFindReplaceDialog;
class CSQLSyntaxHighlighter;
class CSQLTextEdit;
class CToolTip;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
struct CRegExp;

// One undo or redo point: the plain text and the selection.
struct udtUndoPoint {
    int32_t lngSelStart = 0;
    int32_t lngSelLength = 0;
    QString strText;
};

// One stored setting of a host's instance: its name (matched without regard
// to case) and value.
struct udtSQLTextBoxSetting {
    QString strName;
    QVariant varValue;
};
using SQLTextBoxSettings = std::vector<udtSQLTextBoxSetting>;

// The identifiers of the context menu's items.
enum SQLTextBoxMenuItem : int32_t {
    SQLMenuNone = 0,
    SQLMenuCut = 1,
    SQLMenuCopy = 2,
    SQLMenuPaste = 3,
    SQLMenuDelete = 4,
    SQLMenuUndo = 5,
    SQLMenuRedo = 6,
    SQLMenuFind = 7,
    SQLMenuReplace = 8,
    SQLMenuEnableSyntaxHighlighting = 9,
    SQLMenuRefreshSyntaxHighlighting = 10,
};

// The options bits of Find.
enum SQLTextBoxFindOptions : int32_t {
    SQLFindWholeWord = 2,
    SQLFindMatchCase = 4,
    SQLFindNoHighlight = 8,
};

class ctlSQLTextBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t MaximumUndoPoints = 100;
    static constexpr int32_t MinimumWidthTwips = 5200;
    static constexpr int32_t MinimumHeightTwips = 800;

    // A control with the defaults of a new instance.
    explicit ctlSQLTextBox(QWidget* parent = nullptr);
    // A control read from a host's stored settings.
    ctlSQLTextBox(const SQLTextBoxSettings& settings, QWidget* parent = nullptr);
    ~ctlSQLTextBox() override;
    ctlSQLTextBox(const ctlSQLTextBox&) = delete;
    ctlSQLTextBox& operator=(const ctlSQLTextBox&) = delete;

    // ---- Properties ----
    bool WordWrap() const;
    void setWordWrap(bool blnWrap);
    QString Text() const;
    void setText(const QString& strText);
    QString TextRTF() const;
    void setTextRTF(const QString& strTextRTF);
    int32_t SelStart() const;
    void setSelStart(int32_t lngSelStart);
    int32_t SelLength() const;
    void setSelLength(int32_t lngSelLength);
    QString SelText() const;
    void setSelText(const QString& strSelText);
    bool ShowStatus() const;
    void setShowStatus(bool blnShowStatus);
    bool FormatSQL() const;
    void setFormatSQL(bool blnFormatSQL);
    int32_t UserControlledHighlighting() const;
    void setUserControlledHighlighting(int32_t enuNewValue);
    bool Locked() const;
    void setLocked(bool blnLocked);
    // The editing surface's enabled state; the check box and the status bar
    // keep theirs. (The control's own enabled state is QWidget::isEnabled.)
    bool Enabled() const;
    void setEnabled(bool blnEnabled);
    bool HideSelection() const;
    void setHideSelection(bool blnHideSelection);
    int32_t MaxLength() const;
    void setMaxLength(int32_t lngMaxLength);
    bool blnDirty() const;
    void setBlnDirty(bool blnNewDirty);
    // The editing surface's font. Set takes a copy: the family is kept as
    // given, with a fixed-pitch hint for the face that stands in when it is
    // missing.
    QFont Font() const;
    void setFont(const QFont& fntNewFont);
    // The character set of the font, kept for the stored settings only.
    int16_t FontCharset() const { return m_fontCharset; }
    void setFontCharset(int16_t charset) { m_fontCharset = charset; }
    // The editing surface, for the platform layer's text-box helpers and for
    // placing pop-ups.
    QPlainTextEdit* hWnd() const;

    // ---- Methods ----
    void Refresh();
    void ChangeText(const QString& strText, bool blnSetUndo = true);
    // Searches from lngStart to lngEnd (to the end of the text when lngEnd
    // is at or below lngStart) with the options of SQLTextBoxFindOptions;
    // selects the hit unless told not to and returns its position, or -1.
    int32_t Find(const QString& strFind, int32_t lngStart, int32_t lngEnd, int32_t enuOptions);
    // Closes the Find or Replace dialog and the format-speed balloon.
    void CloseDialog();

    // ---- Stored settings ----
    void ReadProperties(const SQLTextBoxSettings& settings);
    // The settings that differ from their defaults, in the write order.
    SQLTextBoxSettings WriteProperties() const;

    // ---- Find and replace over texts (no widget) ----
    // The search expression: the find text escaped to match literally,
    // global, multi-line, ignoring case unless matchCase; a whole word is the
    // text with no letter, digit or "_" right before or after it.
    static void SetupRegularExpression(std::unique_ptr<CRegExp>& regExp, const QString& findText, bool matchCase,
                                       bool wholeWord);
    // The first hit at or after startPosition: True with startPosition moved
    // to it. At the end of the text, with wrap, restarts from the top after
    // the question (when ask) answered Yes.
    static bool FindNext(const QString& findText, const QString& text, int32_t& startPosition, bool matchCase,
                         bool wholeWord, bool wrap, bool ask);
    // Every hit replaced by the replacement exactly as written; True when
    // there was one. hitCount gets the number of hits.
    static bool ReplaceAll(const QString& findText, QString& text, const QString& replaceWith, bool matchCase,
                           bool wholeWord, int32_t& hitCount);

    // ---- Context menu ----
    // A new menu as the control's state asks for it (null when building
    // failed). Each action carries its identifier as data and its picture
    // key in the property "pictureKey".
    std::unique_ptr<QMenu> BuildRightClickMenu();
    void EvaluateRightClickResult(int32_t lngMenuID);
    // Shows the menu at the point of the editing surface (pixels).
    void ShowRightClickMenu(int x, int y);

    // ---- State, for hosts and tests ----
    int32_t lngUndoPointCount() const { return static_cast<int32_t>(m_undoPoints.size()); }
    int32_t lngRedoPointCount() const { return static_cast<int32_t>(m_redoPoints.size()); }
    const std::deque<udtUndoPoint>& UndoPoints() const { return m_undoPoints; }
    const std::deque<udtUndoPoint>& RedoPoints() const { return m_redoPoints; }
    int32_t lngFormatTime() const { return m_lngFormatTime; }
    bool blnFormatSpeedWarned() const { return m_blnFormatSpeedWarned; }
    QCheckBox* chkEnableSyntaxHighlighting() const { return m_chkEnableSyntaxHighlighting; }
    QStatusBar* sbrStatus() const { return m_sbrStatus; }
    // The status panel with the key, or null.
    QLabel* StatusPanel(const QString& key) const;
    QTimer* tmrTimer() const { return m_tmrTimer; }
    int32_t TimerTicks() const { return m_timerTicks; }
    CToolTip* clsToolTip() const { return m_clsToolTip.get(); }
    CFindReplaceDialog* FindReplaceDialog() const { return m_findReplace.get(); }
    CSQLSyntaxHighlighter* Highlighter() const { return m_highlighter; }

    // The millisecond tick the colouring passes are timed with; tests drive
    // it. An empty function puts the steady clock back.
    static void SetTickFunction(std::function<int64_t()> tick);

    // The minimum height in twips that the layout asks for: 800, less the
    // status bar's height (in twips) while the status bar is hidden.
    int32_t MinimumHeight() const;

Q_SIGNALS:
    // Raised first, before the control's own handling; a handler that sets a
    // key code or a button to 0 stops that handling. Key codes are Qt key
    // codes (Backtab comes as Tab with Shift); shift is 1 Shift + 2 Ctrl +
    // 4 Alt; KeyPress carries the character the key types (0 types nothing,
    // another code types that character). Buttons: 1 left, 2 right,
    // 4 middle; positions are pixels of the editing surface.
    void KeyDown(int& intKeyCode, int& intShift);
    void KeyPress(int& intKeyCode);
    void KeyUp(int& intKeyCode, int& intShift);
    void MouseDown(int& intButton, int& intShift, int& x, int& y);
    void MouseMove(int& intButton, int& intShift, int& x, int& y);
    void MouseUp(int& intButton, int& intShift, int& x, int& y);
    void SelChange();
    void Change();
    // A stored setting changed (the host's settings need saving).
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Life cycle and layout (ctlSQLTextBox.cpp).
    void UserControl_Initialize();
    void UserControl_InitProperties();
    void UserControl_Terminate();
    void UserControl_Resize();
    void PropertyChangedNotify(const QString& name);
    void SetBoxText(const QString& boxText);
    void SetSelection(int32_t start, int32_t length);

    // Events (ctlSQLTextBoxEvents.cpp).
    bool rtbSQL_KeyDown(QKeyEvent* event);
    bool rtbSQL_KeyUp(QKeyEvent* event);
    bool rtbSQL_Mouse(QMouseEvent* event);
    void rtbSQL_Change();
    void rtbSQL_SelChange();
    void rtbSQL_GotFocus();
    void rtbSQL_LostFocus();
    void CloseToolTip();

    // Tab and status bar (ctlSQLTextBoxIndent.cpp).
    void HandleSQLTabKeyDown(int& intKeyCode, int& intShift);
    void UpdateStatus();

    // Colouring (ctlSQLTextBoxColouring.cpp).
    void FormatSQLText();
    void ColouringPassStarted();
    void ColouringPassEnded();
    void SetSyntaxHighlighting(bool blnFormatSQL);
    void chkEnableSyntaxHighlighting_Click();
    void CheckFormatSpeed();
    void ShowFormatSpeedToolTip();
    void tmrTimer_Timer();

    // Undo and redo (ctlSQLTextBoxUndo.cpp).
    void PushUndo(const QString& strText, int32_t lngSelStart, int32_t lngSelLength, bool blnClearRedo);
    bool PopUndo(udtUndoPoint& point);
    void PushRedo(const QString& strText, int32_t lngSelStart, int32_t lngSelLength);
    bool PopRedo(udtUndoPoint& point);
    void ClearUndo();
    void ClearRedo();
    int32_t Undo();
    int32_t Redo();
    void RestorePoint(const udtUndoPoint& point);

    // Context menu (ctlSQLTextBoxMenu.cpp).
    bool BuildRightClickTextActionMenu(QMenu& menu);

    // Find and replace (ctlSQLTextBoxFind.cpp).
    void ShowDialog(bool blnFindDialog);
    void f_clsFindReplace_FindNext(const QString& strFindWhat, bool blnMatchCase, bool blnWholeWord,
                                   bool blnSearchDown);
    void f_clsFindReplace_Replace(const QString& strFindWhat, const QString& strReplaceWith, bool blnMatchCase,
                                  bool blnWholeWord, bool blnSearchDown);
    void f_clsFindReplace_ReplaceAll(const QString& strFindWhat, const QString& strReplaceWith, bool blnMatchCase,
                                     bool blnWholeWord, bool blnSearchDown);
    void SelectHit(int32_t position, int32_t length);

    // Constituent controls.
    CSQLTextEdit* m_rtbSQL = nullptr;
    QCheckBox* m_chkEnableSyntaxHighlighting = nullptr;
    QStatusBar* m_sbrStatus = nullptr;
    QTimer* m_tmrTimer = nullptr;
    CSQLSyntaxHighlighter* m_highlighter = nullptr;

    // Property values of the control's own.
    bool m_blnWordWrap = false;
    bool m_blnShowStatus = false;
    bool m_blnFormatSQL = false;
    int32_t m_enuUserControlledHighlighting = 0;
    bool m_blnDirty = false;
    bool m_blnHideSelection = false;
    int16_t m_fontCharset = 0;

    // Working state.
    bool m_blnSettingText = false;
    QString m_strPreviousText;   // the box's text after the last handled change
    std::deque<udtUndoPoint> m_undoPoints;
    std::deque<udtUndoPoint> m_redoPoints;
    bool m_blnFormatSpeedWarned = false;
    int32_t m_lngFormatTime = 0;
    int64_t m_passStartTick = 0;
    bool m_inRequestedPass = false;
    bool m_checkSpeedAfterChange = false;
    int32_t m_timerTicks = 0;
    int32_t m_lastSelStart = 0;
    int32_t m_lastSelEnd = 0;
    std::unique_ptr<CToolTip> m_clsToolTip;
    std::unique_ptr<CFindReplaceDialog> m_findReplace;
};
