// The diagram prompts the main window answers: its input box; no go-to dialog yet.
#include "CFrameDiagramDialogs.h"

#include "frmMain.h"

CFrameDiagramDialogs::CFrameDiagramDialogs(frmMain* frame) : m_frame(frame) {}

std::unique_ptr<IDatabaseSchemaGotoDialog> CFrameDiagramDialogs::NewDatabaseSchemaGoto()
{
    return nullptr;
}

QString CFrameDiagramDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer)
{
    return m_frame ? m_frame->InputBox(prompt, title, defaultAnswer) : QString();
}
