// The system clipboard as plain text: text put on it and read back.
#include "CClipboard.h"

#include "modWriteLogUtilities.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The application's clipboard; raises when there is no GUI application.
QClipboard& SystemClipboard()
{
    // The application object is tested first because Qt's clipboard may only be asked for once
    // that object exists.
    QClipboard* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
    // The dereference below relies on this call not returning.
    if (!clipboard)
        RaiseObjectNotSet();
    return *clipboard;
}

} // namespace

bool CClipboard::Clear()
{
    try {
        // The lookup stays inside the try, so a missing application ends as a reported failure and
        // false instead of an exception reaching the caller.
        SystemClipboard().clear();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CClipboard::Clear"));
        return false;
    }
}

bool CClipboard::SetText(const QString& text)
{
    try {
        SystemClipboard().setText(text);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CClipboard::SetText"));
        return false;
    }
}

QString CClipboard::GetText()
{
    try {
        // An empty result is ambiguous: no text, empty text or a reported failure. HasText tells
        // the first two apart.
        return SystemClipboard().text();
    } catch (...) {
        ReportFailure(QStringLiteral("CClipboard::GetText"));
        return QString();
    }
}

bool CClipboard::HasText()
{
    try {
        // The clipboard keeps ownership of this object, so it is neither deleted nor stored here.
        const QMimeData* data = SystemClipboard().mimeData();
        return data && data->hasText();
    } catch (...) {
        ReportFailure(QStringLiteral("CClipboard::HasText"));
        return false;
    }
}
