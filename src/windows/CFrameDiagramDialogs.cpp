// The diagram prompts the main window answers: its input box and the go-to dialog.
#include "CFrameDiagramDialogs.h"

#include "frmDatabaseSchemaGoto.h"
#include "frmMain.h"

CFrameDiagramDialogs::CFrameDiagramDialogs(frmMain* frame) : m_frame(frame) {}

std::unique_ptr<IDatabaseSchemaGotoDialog> CFrameDiagramDialogs::NewDatabaseSchemaGoto()
{
    return std::make_unique<frmDatabaseSchemaGoto>();
}

QString CFrameDiagramDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer)
{
    return m_frame ? m_frame->InputBox(prompt, title, defaultAnswer) : QString();
}
