#pragma once
// The modeless Find and Replace dialogs in front of one text box or rich-text
// box (QLineEdit, QTextEdit, QPlainTextEdit). The object opens its dialog
// with the control's selected text (its first line) or the previous search,
// turns Find Next, Replace and Replace All into signals carrying the texts
// and the options, and signals Terminate once per opened dialog, however it
// closes. It does not search itself. While a receiver runs the dialog is
// disabled with the wait cursor and presses raise nothing.
//
// The options keep the common dialog's flag codes (see the FR_ constants);
// each takes one of its listed values and is taken back from the dialog
// after every notification. The application has one such dialog open at a
// time (modFindReplaceHook).

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>

class QWidget;

constexpr int32_t FR_DOWN = 0x1;
constexpr int32_t FR_WHOLEWORD = 0x2;
constexpr int32_t FR_MATCHCASE = 0x4;
constexpr int32_t FR_FINDNEXT = 0x8;
constexpr int32_t FR_REPLACE = 0x10;
constexpr int32_t FR_REPLACEALL = 0x20;
constexpr int32_t FR_DIALOGTERM = 0x40;
constexpr int32_t FR_NOUPDOWN = 0x400;
constexpr int32_t FR_NOMATCHCASE = 0x800;
constexpr int32_t FR_NOWHOLEWORD = 0x1000;
constexpr int32_t FR_HIDEUPDOWN = 0x4000;
constexpr int32_t FR_HIDEMATCHCASE = 0x8000;
constexpr int32_t FR_HIDEWHOLEWORD = 0x10000;

class CFindReplaceDialog : public QObject {
    Q_OBJECT
public:
    static constexpr int32_t MaximumTextLength = 1023;

    CFindReplaceDialog();
    ~CFindReplaceDialog() override;

    // Opens the Find (findDialog) or the Replace dialog for the control,
    // closing this object's open dialog first. False for another kind of
    // control (logged), an empty control ("No text to find.") or a failure.
    bool ShowDialog(QWidget* editControl, bool findDialog);
    // Closes the open dialog, if any.
    void CloseDialog();
    // The open dialog (null when closed).
    QDialog* Dialog() const { return m_dialog; }
    bool IsBusy() const { return m_busy; }

    int32_t enuMatchCase() const { return m_enuMatchCase; }
    void setEnuMatchCase(int32_t value) { m_enuMatchCase = value; }
    int32_t enuUpDown() const { return m_enuUpDown; }
    void setEnuUpDown(int32_t value) { m_enuUpDown = value; }
    int32_t enuWholeWord() const { return m_enuWholeWord; }
    void setEnuWholeWord(int32_t value) { m_enuWholeWord = value; }

    // The first line of a selected text: the part before its first CR, LF,
    // tab, NUL or Qt line or paragraph separator.
    static QString FilterUndisplayableText(const QString& text);

Q_SIGNALS:
    void FindNext(const QString& strFindWhat, bool blnMatchCase, bool blnWholeWord, bool blnSearchDown);
    void Replace(const QString& strFindWhat, const QString& strReplaceWith, bool blnMatchCase, bool blnWholeWord,
                 bool blnSearchDown);
    void ReplaceAll(const QString& strFindWhat, const QString& strReplaceWith, bool blnMatchCase,
                    bool blnWholeWord, bool blnSearchDown);
    void Terminate();

private:
    bool CreateDialog(QWidget* editControl, bool findDialog);
    QString GetInitialTextToFind(QWidget* editControl) const;
    int32_t DialogFlags() const;
    void HandleFindReplaceMessage(int32_t notification);
    void SaveDialogProperties(int32_t flags);
    void MakeMeBusy(bool busy);
    void UnHookDialog();
    // The dialog has ended (closed or destroyed): forgotten, Terminate once.
    void EndDialog();

    int32_t m_enuMatchCase = 0;
    int32_t m_enuUpDown = FR_DOWN;
    int32_t m_enuWholeWord = 0;
    QString m_findWhat;       // the text of the last search
    QString m_replaceWith;    // the replacement last typed
    QPointer<QDialog> m_dialog;
    const QDialog* m_openDialog = nullptr;   // until its Terminate
    QPointer<QWidget> m_editControl;
    bool m_findDialog = true;
    bool m_busy = false;
};
