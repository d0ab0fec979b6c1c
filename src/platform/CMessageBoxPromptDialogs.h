#pragma once
// The Ignore / Ignore All / Cancel prompt as a plain message box, until
// its own form exists (the overwrite prompt is the form of src/sql). A box
// belongs to the active window, else to the given main window, and takes
// input under a disabled (busy) owner. Escape and the close box answer
// Cancel.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class CMessageBoxPromptDialogs {
public:
    explicit CMessageBoxPromptDialogs(QWidget* mainWindow) : m_mainWindow(mainWindow) {}

    // "Ignore - Ignore All - Cancel": "The following error has occured:", the
    // failure text (trimmed; "Error message not provided" when empty) and the
    // buttons "&Ignore", "Ignore &All", "&Cancel": 5, 6, 2.
    int32_t IgnoreIgnoreAllCancel(const QString& failureText, QObject* owner);

private:
    QWidget* Owner(QObject* owner) const;

    QPointer<QWidget> m_mainWindow;
};
