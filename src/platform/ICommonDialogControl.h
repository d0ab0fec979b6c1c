#pragma once
// The main window's common dialogs: open and save file, font, colour and a
// one-line input. A seam: the accessor never returns null; until main.cpp
// installs CCommonDialogControl the headless default records each request
// in its log and answers Cancel.

#include "IDialog.h"

#include <QFont>
#include <QString>

#include <cstdint>

struct udtFileDialogRequest {
    QString title;
    QString initialFolder;
    QString fileName;
    QString filter;             // "Description(*.ext)"; several joined by ";;"
    QString defaultExtension;   // without its dot; added to a name without one
};

// The file dialogs' filter: the description followed directly (no blank)
// by the extension's pattern in brackets, then "All Files (*.*)" when asked;
// without an extension (given without its dot) that entry alone.
QString FileDialogFilter(const QString& description, const QString& bareExtension, bool withAllFiles);

class ICommonDialogControl {
public:
    virtual ~ICommonDialogControl() = default;
    // The chosen path; empty when cancelled.
    virtual QString ShowOpen(const udtFileDialogRequest& request) = 0;
    virtual QString ShowSave(const udtFileDialogRequest& request) = 0;
    // False when cancelled; the font or colour (0x00BBGGRR) is left alone.
    virtual bool ShowFont(QFont& font) = 0;
    virtual bool ShowColor(int32_t& color) = 0;
    // False when cancelled; the text is left alone.
    virtual bool InputBox(const QString& prompt, const QString& title, QString& text) = 0;
};

class HeadlessCommonDialogControl : public ICommonDialogControl {
public:
    QString ShowOpen(const udtFileDialogRequest& request) override;
    QString ShowSave(const udtFileDialogRequest& request) override;
    bool ShowFont(QFont& font) override;
    bool ShowColor(int32_t& color) override;
    bool InputBox(const QString& prompt, const QString& title, QString& text) override;

    DialogRequestLog log;
};

ICommonDialogControl& CommonDialogControl();
void InstallCommonDialogControl(ICommonDialogControl* dialogs);
HeadlessCommonDialogControl& DefaultCommonDialogControl();
