// The installed diagram-dialogs factory and its headless go-to dialog and input box.
#include "IDiagramDialogs.h"
#include "IDialog.h"

namespace {

// Hands out the diagram's prompts through a replaceable factory pointer, with a static headless
// factory standing in while it is null. The headless go-to dialog and input box write to that
// factory's log and take their answers from the front of its queues, so a test must fill the
// queues before the prompt runs.
HeadlessDiagramDialogs g_defaultDiagramDialogs;
IDiagramDialogs* g_installedDiagramDialogs = nullptr;

class HeadlessDatabaseSchemaGoto : public HeadlessDialog<IDatabaseSchemaGotoDialog> {
public:
    HeadlessDatabaseSchemaGoto(DialogRequestLog& log, std::deque<HeadlessDiagramDialogs::GotoChoice>& answers)
        : HeadlessDialog(log), m_answers(answers)
    {
    }
    void SetFormValues(CDatabaseSchema* /*document*/, int32_t kind, int32_t objectID) override
    {
        Record(QStringLiteral("frmDatabaseSchemaGoto"),
               {DialogInput("kind", QString::number(kind)), DialogInput("objectID", QString::number(objectID))});
    }
    void ShowModal() override
    {
        // With nothing queued, a first showing leaves m_ok false, so GetResult gives 2.
        if (m_answers.empty()) {
            HeadlessDialog::ShowModal();
            return;
        }
        m_choice = m_answers.front();
        m_answers.pop_front();
        m_ok = true;
    }
    int32_t GetResult() const override { return m_ok ? 1 : 2; }
    void GetFormValues(int32_t& kind, int32_t& objectID) const override
    {
        // After a cancel the caller's kind and objectID keep the values they came in with.
        if (!m_ok)
            return;
        kind = m_choice.kind;
        objectID = m_choice.objectID;
    }

private:
    // Refers to the factory's own queue, so the dialog must not outlive the factory that made it.
    std::deque<HeadlessDiagramDialogs::GotoChoice>& m_answers;
    HeadlessDiagramDialogs::GotoChoice m_choice;
    bool m_ok = false;
};

} // namespace

std::unique_ptr<IDatabaseSchemaGotoDialog> HeadlessDiagramDialogs::NewDatabaseSchemaGoto()
{
    return std::make_unique<HeadlessDatabaseSchemaGoto>(log, gotoAnswers);
}

QString HeadlessDiagramDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer)
{
    log.Record(QStringLiteral("InputBox"), {DialogInput("prompt", prompt), DialogInput("title", title),
                                            DialogInput("default", defaultAnswer)});
    // A queued empty text returns the same value as this cancel, but without the notice.
    if (inputBoxAnswers.empty()) {
        NoteDialogNotAvailable(title);
        return QString();
    }
    QString answer = inputBoxAnswers.front();
    inputBoxAnswers.pop_front();
    return answer;
}

IDiagramDialogs& DiagramDialogs()
{
    return g_installedDiagramDialogs ? *g_installedDiagramDialogs : g_defaultDiagramDialogs;
}

void InstallDiagramDialogs(IDiagramDialogs* dialogs)
{
    g_installedDiagramDialogs = dialogs;
    // Also runs when nullptr puts the default back.
    NoteDialogFactoryInstalled();
}

HeadlessDiagramDialogs& DefaultDiagramDialogs()
{
    return g_defaultDiagramDialogs;
}
