#pragma once
// The common dialogs the lower layers ask for (ICommonDialogs), on Qt's own
// file dialog: an empty path counts as Cancel. main.cpp installs it.

#include "ICommonDialogs.h"

class QWidget;

class CCommonDialogs : public ICommonDialogs {
public:
    // The dialogs belong to the owner (the main window; may be null).
    explicit CCommonDialogs(QWidget* owner = nullptr) : m_owner(owner) {}
    std::unique_ptr<ISaveAsDialog> NewSaveAs() override;

private:
    QWidget* m_owner;
};
