// The Find and Replace dialogs.

#include "CFindReplaceDialog.h"

#include "IUserInterface.h"
#include "modEditControlUtilities.h"
#include "modFindReplaceHook.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace {

QString FindReplaceProcedure(const char* name)
{
    return QStringLiteral("CFindReplaceDialog::") + QLatin1String(name);
}

// Call it only from inside a catch block: it reads the number and description from the exception
// being handled.
void LogMessagePathFailure(const char* procedure)
{
    int32_t number = 0;
    QString description;
    DescribeException(std::current_exception(), number, description);
    LogError(QStringLiteral("CFindReplaceDialog"), QLatin1String(procedure), description, number, QString(), true);
}

// Keep these three types in step with ControlText, which answers an empty string for any other
// control. A null control fails all three casts and is refused.
bool IsEditControl(QWidget* control)
{
    return qobject_cast<QLineEdit*>(control) || qobject_cast<QTextEdit*>(control)
        || qobject_cast<QPlainTextEdit*>(control);
}

QString ControlText(QWidget* control)
{
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return line->text();
    if (auto* text = qobject_cast<QTextEdit*>(control))
        return text->toPlainText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->toPlainText();
    return QString();
}

// Hidden, disabled or ticked as the option's flag says.
void ApplyOption(QWidget* box, int32_t option, int32_t hideFlag, int32_t disableFlag)
{
    // The flags are tested for zero, so an option with neither bit set is shown and enabled. The
    // tick is not touched here; CreateDialog sets it beforehand.
    box->setVisible((option & hideFlag) == 0);
    box->setEnabled((option & disableFlag) == 0);
}

// Null when no child has both the name and the type. Callers use that to tell the two dialogs
// apart: "txtReplaceWith" exists only in Replace and "optDown" only in Find.
template <typename T> T* Child(QDialog* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

} // namespace

CFindReplaceDialog::CFindReplaceDialog() = default;

CFindReplaceDialog::~CFindReplaceDialog()
{
    try {
        // Closing normally leaves m_dialog null, with the window queued for deletion by
        // deleteLater, so the delete below has work to do only when the closing did not get that
        // far.
        CloseDialog();
        delete m_dialog;
    } catch (...) {
        ReportFailure(FindReplaceProcedure("Class_Terminate"));
    }
}

// Cuts the text at the first character a one-line field cannot show: "ab", a tab and "cd" give
// "ab". Text that starts with a line break gives an empty string, and CreateDialog then keeps the
// previous search text.
QString CFindReplaceDialog::FilterUndisplayableText(const QString& text)
{
    for (int index = 0; index < text.size(); ++index) {
        const QChar c = text.at(index);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QChar(0)
            || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            return text.left(index);
    }
    return text;
}

// The control is checked first, so a refused call leaves an open dialog alone. Otherwise the open
// dialog is ended, Terminate included, before the new one is built, because the members describe
// one dialog at a time.
bool CFindReplaceDialog::ShowDialog(QWidget* editControl, bool findDialog)
{
    try {
        if (!IsEditControl(editControl)) {
            LogError(QStringLiteral("CFindReplaceDialog"), QStringLiteral("ShowDialog"),
                     QStringLiteral("Can only use with RichTextBox or TextBox control only."), 0, QString(), false);
            return false;
        }
        CloseDialog();
        return CreateDialog(editControl, findDialog);
    } catch (...) {
        ReportFailure(FindReplaceProcedure("ShowDialog"));
        return false;
    }
}

QString CFindReplaceDialog::GetInitialTextToFind(QWidget* editControl) const
{
    int32_t start = 0;
    int32_t end = 0;
    GetRichTextBoxSelectionPoints(editControl, start, end);
    // The two points may come in either order. From 12 to 7 the length is 5 and the text is taken
    // from 7, the smaller one.
    const int32_t length = std::abs(end - start);
    if (length == 0)
        return QString();
    return FilterUndisplayableText(ControlText(editControl).mid(std::min(start, end), length));
}

// Each member holds its option's hide and disable bits as well as its on bit, so the three can be
// joined into one set of flags.
int32_t CFindReplaceDialog::DialogFlags() const
{
    return m_enuMatchCase | m_enuUpDown | m_enuWholeWord;
}

// Builds the window from the remembered texts and options, connects it, and shows it without
// waiting. From then on the work is driven by the buttons, which pass through
// HandleFindReplaceMessage and leave as signals. Answers False when there is no text to search or
// when building fails.
bool CFindReplaceDialog::CreateDialog(QWidget* editControl, bool findDialog)
{
    try {
        m_editControl = editControl;
        if (ControlText(editControl).isEmpty()) {
            MsgBox(QStringLiteral("No text to find."), vbInformation, QStringLiteral("No Text"));
            return false;
        }
        const QString initial = GetInitialTextToFind(editControl);
        // Without a usable selection m_findWhat keeps the text of the last search, which the new
        // dialog then offers again.
        if (!initial.isEmpty())
            m_findWhat = initial.left(MaximumTextLength);
        m_findDialog = findDialog;
        const int32_t flags = DialogFlags();

        // The parent is the control's whole window, so the dialog stays above it and is destroyed
        // with it. The destroyed handler further down deals with that case.
        auto* dialog = new QDialog(editControl->window());
        dialog->setObjectName(findDialog ? QStringLiteral("frmFind") : QStringLiteral("frmReplace"));
        dialog->setWindowTitle(findDialog ? QStringLiteral("Find") : QStringLiteral("Replace"));
        dialog->setModal(false);
        // This is a plain QDialog without the F1 handling of CDialogForm, so it gets its own
        // shortcut. The help topic is the object name, frmFind or frmReplace.
        connect(new QShortcut(QKeySequence(Qt::Key_F1), dialog), &QShortcut::activated, dialog,
                [dialog] { DisplayFormHelp(dialog->objectName()); });
        auto* fields = new QGridLayout;
        auto* findWhat = new QLineEdit(m_findWhat, dialog);
        findWhat->setObjectName(QStringLiteral("txtFindWhat"));
        findWhat->setMaxLength(MaximumTextLength);
        auto* findLabel = new QLabel(QStringLiteral("Fi&nd what:"), dialog);
        findLabel->setBuddy(findWhat);
        fields->addWidget(findLabel, 0, 0);
        fields->addWidget(findWhat, 0, 1);
        if (!findDialog) {
            auto* replaceWith = new QLineEdit(m_replaceWith, dialog);
            replaceWith->setObjectName(QStringLiteral("txtReplaceWith"));
            replaceWith->setMaxLength(MaximumTextLength);
            auto* replaceLabel = new QLabel(QStringLiteral("Re&place with:"), dialog);
            replaceLabel->setBuddy(replaceWith);
            fields->addWidget(replaceLabel, 1, 0);
            fields->addWidget(replaceWith, 1, 1);
        }
        auto* wholeWord = new QCheckBox(QStringLiteral("Match &whole word only"), dialog);
        wholeWord->setObjectName(QStringLiteral("chkWholeWord"));
        wholeWord->setChecked((m_enuWholeWord & FR_WHOLEWORD) != 0);
        ApplyOption(wholeWord, flags, FR_HIDEWHOLEWORD, FR_NOWHOLEWORD);
        auto* matchCase = new QCheckBox(QStringLiteral("Match &case"), dialog);
        matchCase->setObjectName(QStringLiteral("chkMatchCase"));
        matchCase->setChecked((m_enuMatchCase & FR_MATCHCASE) != 0);
        ApplyOption(matchCase, flags, FR_HIDEMATCHCASE, FR_NOMATCHCASE);
        auto* options = new QVBoxLayout;
        options->addLayout(fields);
        options->addWidget(wholeWord);
        options->addWidget(matchCase);
        if (findDialog) {
            // Only Find offers a direction. The two radio buttons share the group box as parent,
            // which makes them exclude each other.
            auto* direction = new QGroupBox(QStringLiteral("Direction"), dialog);
            direction->setObjectName(QStringLiteral("fraDirection"));
            auto* up = new QRadioButton(QStringLiteral("&Up"), direction);
            up->setObjectName(QStringLiteral("optUp"));
            auto* down = new QRadioButton(QStringLiteral("&Down"), direction);
            down->setObjectName(QStringLiteral("optDown"));
            ((m_enuUpDown & FR_DOWN) != 0 ? down : up)->setChecked(true);
            auto* directions = new QHBoxLayout(direction);
            directions->addWidget(up);
            directions->addWidget(down);
            ApplyOption(direction, flags, FR_HIDEUPDOWN, FR_NOUPDOWN);
            options->addWidget(direction);
        }
        auto* buttons = new QVBoxLayout;
        // The command buttons differ only in the notification code they send. The code is captured
        // by value, because the lambda outlives this call.
        auto addButton = [&](const QString& caption, const char* name, int32_t notification) {
            auto* button = new QPushButton(caption, dialog);
            button->setObjectName(QLatin1String(name));
            buttons->addWidget(button);
            connect(button, &QPushButton::clicked, this,
                    [this, notification] { HandleFindReplaceMessage(notification); });
            return button;
        };
        QPushButton* findNext = addButton(QStringLiteral("&Find Next"), "cmdFindNext", FR_FINDNEXT);
        findNext->setDefault(true);
        if (!findDialog) {
            addButton(QStringLiteral("&Replace"), "cmdReplace", FR_REPLACE);
            addButton(QStringLiteral("Replace &All"), "cmdReplaceAll", FR_REPLACEALL);
        }
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
        cancel->setObjectName(QStringLiteral("cmdCancel"));
        // Cancel goes through reject, as Escape and the close box do in a QDialog, so they all
        // arrive at the finished handler below.
        connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
        buttons->addWidget(cancel);
        buttons->addStretch();
        auto* layout = new QHBoxLayout(dialog);
        layout->addLayout(options);
        layout->addLayout(buttons);

        connect(dialog, &QDialog::finished, this, [this, dialog] {
            // The comparison keeps a dialog that has already been replaced or ended from ending
            // the current one.
            if (dialog == m_dialog)
                HandleFindReplaceMessage(FR_DIALOGTERM);
        });
        // Connected after the field was filled, so building the dialog does not write back to
        // m_findWhat. Each edit is stored at once, and the text is there for the next command and
        // the next dialog.
        connect(findWhat, &QLineEdit::textChanged, this, [this](const QString& text) { m_findWhat = text; });
        if (auto* replaceWith = Child<QLineEdit>(dialog, "txtReplaceWith"))
            connect(replaceWith, &QLineEdit::textChanged, this,
                    [this](const QString& text) { m_replaceWith = text; });

        // Covers a window that is destroyed without having finished, for instance along with its
        // owner. The pointer is only compared, since the object behind it is already being torn
        // down. After a normal end m_openDialog has moved on, and the late destroyed signal does
        // nothing.
        connect(dialog, &QObject::destroyed, this, [this, dialog] {
            if (dialog == m_openDialog)
                EndDialog();
        });
        // Both pointers are set before the window is shown, because the handlers above compare
        // against them and HandleFindReplaceMessage returns at once while m_dialog is null.
        m_dialog = dialog;
        m_openDialog = dialog;
        AttachDialog(dialog, this);
        dialog->setEnabled(true);   // its owner may be busy (disabled)
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        findWhat->setFocus();
        findWhat->selectAll();
        return true;
    } catch (...) {
        ReportFailure(FindReplaceProcedure("CreateDialog"));
        CloseDialog();
        return false;
    }
}

// A visible dialog is rejected, which hides it and brings the finished handler to FR_DIALOGTERM. A
// hidden one is sent the same notification directly. With no dialog open nothing happens and
// Terminate is not emitted.
void CFindReplaceDialog::CloseDialog()
{
    try {
        if (m_dialog && m_dialog->isVisible())
            m_dialog->reject();
        else if (m_dialog)
            HandleFindReplaceMessage(FR_DIALOGTERM);
    } catch (...) {
        ReportFailure(FindReplaceProcedure("CloseDialog"));
    }
}

void CFindReplaceDialog::SaveDialogProperties(int32_t flags)
{
    // Keeps one bit per option, hide before disable before on. A flag set with both FR_NOMATCHCASE
    // and FR_MATCHCASE is therefore stored as FR_NOMATCHCASE alone.
    const auto pick = [flags](int32_t hide, int32_t disable, int32_t on) {
        if (flags & hide)
            return hide;
        if (flags & disable)
            return disable;
        return (flags & on) ? on : 0;
    };
    m_enuMatchCase = pick(FR_HIDEMATCHCASE, FR_NOMATCHCASE, FR_MATCHCASE);
    m_enuWholeWord = pick(FR_HIDEWHOLEWORD, FR_NOWHOLEWORD, FR_WHOLEWORD);
    // The direction keeps FR_DOWN beside its hide or disable bit, because a missing FR_DOWN means
    // searching up. FR_NOUPDOWN with FR_DOWN is stored as both, so a locked group still searches
    // down.
    m_enuUpDown = pick(FR_HIDEUPDOWN, FR_NOUPDOWN, 0) | (flags & FR_DOWN);
}

void CFindReplaceDialog::MakeMeBusy(bool busy)
{
    // A slot may have closed the dialog during a command. EndDialog has then cleared m_busy
    // already and there is nothing left to release.
    if (!m_dialog)
        return;
    m_dialog->setEnabled(!busy);
    if (busy) {
        m_dialog->setCursor(Qt::WaitCursor);
    } else {
        m_dialog->unsetCursor();
        m_dialog->activateWindow();
    }
    m_busy = busy;
}

void CFindReplaceDialog::UnHookDialog()
{
    // The attachment is shared between objects of this class, so it is removed only when it is
    // this one's.
    if (AttachedFindReplaceDialog() == this)
        DetachDialog(false);
}

// Reached from FR_DIALOGTERM and from the destroyed handler. Clearing m_openDialog makes the
// second arrival return, so Terminate is emitted once for each dialog.
void CFindReplaceDialog::EndDialog()
{
    if (!m_openDialog)
        return;
    UnHookDialog();
    m_openDialog = nullptr;
    m_dialog = nullptr;
    m_editControl = nullptr;
    m_busy = false;
    // Emitted last, when the members are already cleared, so a slot that opens a new dialog does
    // not have its state wiped afterwards.
    Q_EMIT Terminate();
}

// The one way in for the buttons and for the closing. It reads the options off the window, stores
// them, and then either ends the dialog or emits the signal for the command.
void CFindReplaceDialog::HandleFindReplaceMessage(int32_t notification)
{
    QPointer<QDialog> dialog = m_dialog;
    if (!dialog)
        return;
    // The flags as the dialog holds them now.
    int32_t flags = notification;
    try {
        // The hide and disable bits come from the stored option and the on bit from the box as it
        // stands. A stored FR_MATCHCASE with the box now cleared gives 0. When the box is not
        // found, the stored option is carried over whole.
        const auto boxFlags = [&](const char* name, int32_t hide, int32_t disable, int32_t on, int32_t option) {
            auto* box = Child<QCheckBox>(dialog, name);
            if (!box)
                return option;
            return (option & hide) | (option & disable) | (box->isChecked() ? on : 0);
        };
        flags |= boxFlags("chkMatchCase", FR_HIDEMATCHCASE, FR_NOMATCHCASE, FR_MATCHCASE, m_enuMatchCase);
        flags |= boxFlags("chkWholeWord", FR_HIDEWHOLEWORD, FR_NOWHOLEWORD, FR_WHOLEWORD, m_enuWholeWord);
        if (auto* down = Child<QRadioButton>(dialog, "optDown"))
            flags |= (m_enuUpDown & (FR_HIDEUPDOWN | FR_NOUPDOWN)) | (down->isChecked() ? FR_DOWN : 0);
        else
            flags |= m_enuUpDown;   // the Replace dialog carries the option unchanged
        // Done before the notification is told apart, so that closing the dialog also keeps its
        // options for the next one.
        SaveDialogProperties(flags);
    } catch (...) {
        LogMessagePathFailure("HandleFindReplaceMessage");
    }

    if (notification == FR_DIALOGTERM) {
        // Deletion is put off because this can run inside the dialog's own finished signal, and
        // deleting it here would destroy the object that is still emitting.
        dialog->deleteLater();
        EndDialog();
        return;
    }
    // Comes after the termination branch, so the dialog can still be ended while a command runs. A
    // second command arriving from the first one's event handling is dropped.
    if (m_busy)
        return;
    const char* procedure = notification == FR_FINDNEXT ? "HandleFindNextMessage"
        : notification == FR_REPLACE                    ? "HandleReplaceMessage"
                                                        : "HandleReplaceAllMessage";
    MakeMeBusy(true);
    try {
        // Local copies hold the search values steady while the slots run, even if one of them
        // opens the dialog anew and changes m_findWhat.
        const QString findWhat = m_findWhat;
        const QString replaceWith = m_replaceWith;
        const bool matchCase = (flags & FR_MATCHCASE) != 0;
        const bool wholeWord = (flags & FR_WHOLEWORD) != 0;
        const bool searchDown = (flags & FR_DOWN) != 0;
        if (notification == FR_FINDNEXT)
            Q_EMIT FindNext(findWhat, matchCase, wholeWord, searchDown);
        else if (notification == FR_REPLACE)
            Q_EMIT Replace(findWhat, replaceWith, matchCase, wholeWord, searchDown);
        else
            Q_EMIT ReplaceAll(findWhat, replaceWith, matchCase, wholeWord, searchDown);
    } catch (...) {
        LogMessagePathFailure(procedure);
    }
    // Stands after the catch, so a slot that fails is logged and the dialog is enabled again all
    // the same.
    MakeMeBusy(false);
}
