#pragma once
// The overwrite prompt and the Ignore / Ignore All / Cancel prompt as plain
// message boxes, until the generation dialogs bring their own forms. A box
// belongs to the active window, else to the given main window, and takes
// input under a disabled (busy) owner. Escape and the close box answer
// Cancel.

#include "IPromptDialogs.h"

#include <QPointer>
#include <QWidget>

class CMessageBoxPromptDialogs : public IPromptDialogs {
public:
    explicit CMessageBoxPromptDialogs(QWidget* mainWindow) : m_mainWindow(mainWindow) {}

    // "Overwrite File?": the path (shortened from its start with "..." when
    // it is wider than the box), "already exists.  Do you want to overwrite
    // it?" and the buttons "&Yes", "Yes to All", "&No", "No to All",
    // "&Cancel": 6, 6 to all, 7, 7 to all, 2.
    int32_t ConfirmFileOverwrite(const QString& path, bool& toAll) override;
    // "Ignore - Ignore All - Cancel": "The following error has occured:", the
    // failure text (trimmed; "Error message not provided" when empty) and the
    // buttons "&Ignore", "Ignore &All", "&Cancel": 5, 6, 2.
    int32_t IgnoreIgnoreAllCancel(const QString& failureText, QObject* owner) override;

    // The path as the overwrite prompt shows it within the width in pixels
    // of the box's font.
    static QString ShortenedPath(const QString& path, int width);

private:
    QWidget* Owner(QObject* owner) const;

    QPointer<QWidget> m_mainWindow;
};
