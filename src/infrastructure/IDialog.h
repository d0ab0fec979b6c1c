#pragma once
// The dialog protocol as an interface. The owner asks an area's factory for a
// new dialog (loading it), hands it its inputs through the dialog's own typed
// SetFormValues, shows it modally, reads blnDirty and GetResult and, on OK,
// the outputs through its typed GetFormValues; destroying the object unloads
// the dialog. A live-edit dialog (one that changes the document while it is
// open) takes the document and the object's ID among its inputs.
//
// Every I<X>Dialog derives from IDialog virtually, so that the dialog base
// (CDialogForm) answers ShowModal, blnDirty and GetResult once for each form.
//
// Every area's factory has a headless default that is in force until the
// application installs the real dialogs: its dialogs record the request
// (the form name and its inputs), write the note of a dialog that is not
// available when shown, and answer Cancel, changing nothing.

#include "IUserInterface.h"
#include "modUtilities.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class IDialog {
public:
    virtual ~IDialog() = default;
    // Shows the dialog modally.
    virtual void ShowModal() = 0;
    // True when the user changed anything while the dialog was open.
    virtual bool blnDirty() const = 0;
    // 1 OK, 2 Cancel; 2 until OK succeeds. A few dialogs have more answers
    // (see their interfaces).
    virtual int32_t GetResult() const = 0;
};

// The note of a dialog that is not built yet: "Not available yet: " and the
// dialog's caption in the status panel. Every seam whose factory answers no
// dialog ends as Cancel through this, so a running program never cancels
// without a word.
void NoteDialogNotAvailable(const QString& caption);

// Every installation of a dialog factory counts one up, so that what was
// learnt by asking the factories (which builds the dialogs) is asked again
// only after a change.
void NoteDialogFactoryInstalled();
uint64_t DialogFactoryGeneration();

// The caption the note gives a form: its own caption where the form has a
// fixed one, else the words of its name ("frmAddEditForeignKey" gives
// "Foreign Key", "frmGenerateSQL" gives "Generate SQL").
QString DialogCaptionOfForm(const QString& formName);

// Hands back what a factory gave. When it gave no dialog (one that is not
// built yet), the note names the form first, so the caller's Cancel is never
// silent.
template <typename Dialog>
std::unique_ptr<Dialog> AvailableDialog(std::unique_ptr<Dialog> dialog, const QString& formName)
{
    if (!dialog)
        NoteDialogNotAvailable(DialogCaptionOfForm(formName));
    return dialog;
}
template <typename Dialog>
std::unique_ptr<Dialog> AvailableDialog(std::unique_ptr<Dialog> dialog, const char* formName)
{
    return AvailableDialog(std::move(dialog), QString::fromLatin1(formName));
}

// One dialog request as a headless default saw it: the form's name and its
// inputs, each written "name=value".
struct RecordedDialog {
    QString formName;
    QStringList inputs;
};

// The requests a headless factory received, first to last.
class DialogRequestLog {
public:
    void Record(const QString& formName, const QStringList& inputs = {}) { requests.push_back({formName, inputs}); }
    // The form names, first to last.
    QStringList FormNames() const
    {
        QStringList names;
        for (const RecordedDialog& request : requests)
            names.append(request.formName);
        return names;
    }
    void Clear() { requests.clear(); }

    std::vector<RecordedDialog> requests;
};

// The base of a headless default's dialogs: shown, it writes the note of a
// dialog that is not available (naming the form it recorded); it is never
// dirty and answers the given result (Cancel unless said otherwise).
template <typename Interface>
class HeadlessDialog : public Interface {
public:
    explicit HeadlessDialog(DialogRequestLog& log, int32_t result = 2) : m_log(log), m_result(result) {}
    void ShowModal() override { NoteDialogNotAvailable(DialogCaptionOfForm(m_formName)); }
    bool blnDirty() const override { return false; }
    int32_t GetResult() const override { return m_result; }

protected:
    void Record(const QString& formName, const QStringList& inputs)
    {
        m_formName = formName;
        m_log.Record(formName, inputs);
    }

private:
    DialogRequestLog& m_log;
    int32_t m_result;
    QString m_formName;
};

// "name=value" for a recorded input.
inline QString DialogInput(const char* name, const QString& value)
{
    return QString::fromLatin1(name) + QLatin1Char('=') + value;
}
inline QString DialogInput(const char* name, int32_t value)
{
    return DialogInput(name, QString::number(value));
}
inline QString DialogInput(const char* name, bool value)
{
    return DialogInput(name, FlagText(value));
}
inline QString DialogInput(const char* name, const void* object)
{
    return DialogInput(name, object ? QStringLiteral("set") : QStringLiteral("none"));
}

// Runs the live editor of one object that a factory handed back (null: none
// is built, which counts as Cancel): gives it add, the document and the
// object's ID, shows it modally, reads its answer (and, when asked, its own
// changed flag), unloads it and lets pending events run. Answers the
// dialog's result, 2 without a dialog.
template <typename Dialog, typename Document>
int32_t RunLiveEditor(std::unique_ptr<Dialog> dialog, bool add, Document* document, int32_t objectID,
                      bool* changed = nullptr)
{
    int32_t answer = 2;
    if (dialog) {
        dialog->SetFormValues(add, document, objectID);
        dialog->ShowModal();
        if (changed)
            *changed = dialog->blnDirty();
        answer = dialog->GetResult();
        dialog.reset();
    }
    UserInterface().ProcessEvents();
    return answer;
}
