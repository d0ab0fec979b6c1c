#pragma once
// The common dialogs the lower layers ask for, answered by the main window's
// own file dialog (frmMain::SaveAsDialog): the document's and the naming
// convention's Save As reach the frame through it. main.cpp installs it.

#include "ICommonDialogs.h"

#include <QPointer>

class frmMain;

class CFrameCommonDialogs : public ICommonDialogs {
public:
    explicit CFrameCommonDialogs(frmMain* frame);
    std::unique_ptr<ISaveAsDialog> NewSaveAs() override;

private:
    frmMain* m_frame;
};
