#pragma once
// The common dialogs the lower layers ask for (ICommonDialogs): an empty path
// counts as Cancel. main.cpp installs it with the main window's own Save As
// (the chooser); without one it asks Qt's file dialog itself.

#include "ICommonDialogs.h"

#include <functional>

class QWidget;

class CCommonDialogs : public ICommonDialogs {
public:
    // Answers a Save As request with the path chosen, empty for Cancel.
    using SaveAsChooser = std::function<QString(const QString& title, const QString& initialFolder,
                                                const QString& fileName, const QString& defaultExtension,
                                                const QString& description, bool forceExtension)>;

    // The dialogs belong to the owner (the main window; may be null).
    explicit CCommonDialogs(QWidget* owner = nullptr) : m_owner(owner) {}
    explicit CCommonDialogs(SaveAsChooser chooser) : m_owner(nullptr), m_chooser(std::move(chooser)) {}
    std::unique_ptr<ISaveAsDialog> NewSaveAs() override;

private:
    QWidget* m_owner;
    SaveAsChooser m_chooser;
};
