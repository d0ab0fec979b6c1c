#pragma once
// The main window's common dialogs on Qt: QFileDialog (an empty path is
// Cancel), QFontDialog, QColorDialog and QInputDialog, Qt's own dialogs
// rather than the desktop's, owned by the main window.

#include "ICommonDialogControl.h"

#include <QPointer>
#include <QWidget>

class CCommonDialogControl : public ICommonDialogControl {
public:
    explicit CCommonDialogControl(QWidget* owner = nullptr) : m_owner(owner) {}
    QString ShowOpen(const udtFileDialogRequest& request) override;
    QString ShowSave(const udtFileDialogRequest& request) override;
    bool ShowFont(QFont& font) override;
    bool ShowColor(int32_t& color) override;
    bool InputBox(const QString& prompt, const QString& title, QString& text) override;

    // One file dialog run (save when saving): the chosen path or empty.
    static QString RunFileDialog(QWidget* owner, const udtFileDialogRequest& request, bool saving);

private:
    QPointer<QWidget> m_owner;
};
