#pragma once
// A desktop launcher that starts nothing: it records every request (for the
// text editor also the file's contents at the time) and answers result (a
// refused editor hands back failure as the launcher's sentence). It
// has an outside text editor while textEditor is set, as the test programs'
// environment chooses one; texts then reach editorTexts. A test of the
// program's own text window clears it.

#include "IDesktopLauncher.h"

#include <QFile>
#include <QStringList>

namespace testsupport {

class FakeDesktopLauncher : public IDesktopLauncher {
public:
    bool HasTextEditor() const override { return textEditor; }
    bool OpenInTextEditor(const QString& path, QString& failureText) override
    {
        editorFiles.append(path);
        QFile file(path);
        editorTexts.append(file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString());
        if (!result)
            failureText = failure;
        return result;
    }
    bool OpenUrl(const QString& url) override
    {
        urls.append(url);
        return result;
    }
    bool OpenDocument(const QString& path) override
    {
        documents.append(path);
        return result;
    }
    void Clear()
    {
        editorFiles.clear();
        editorTexts.clear();
        urls.clear();
        documents.clear();
        result = true;
        failure.clear();
        textEditor = true;
    }

    QStringList editorFiles;   // paths handed to the text editor
    QStringList editorTexts;   // their contents at the time of the request
    QStringList urls;
    QStringList documents;
    bool result = true;
    QString failure;           // handed back when result is false
    bool textEditor = true;
};

} // namespace testsupport
