#pragma once
// The diagram's prompts answered by the main window: the arrangement's
// one-line input box is the frame's input box (frmMain::InputBox); the go-to
// dialog is frmDatabaseSchemaGoto. main.cpp installs this.

#include "IDiagramDialogs.h"

class frmMain;

class CFrameDiagramDialogs : public IDiagramDialogs {
public:
    explicit CFrameDiagramDialogs(frmMain* frame);
    std::unique_ptr<IDatabaseSchemaGotoDialog> NewDatabaseSchemaGoto() override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) override;

private:
    frmMain* m_frame;
};
