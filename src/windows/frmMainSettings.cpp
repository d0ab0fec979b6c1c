// What the settings file keeps of the frame: its place and size in twips at
// the screen's logical DPI, its state, and the four recent-file entries of
// the File menu (the list's only store).

#include "frmMain.h"

#include "modGraphicsValues.h"
#include "modWriteLogUtilities.h"

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace frmMainSettings_ {

// Converts the frame's normal geometry between pixels and twips, and keeps the recent-file list in
// the File menu's own actions. An action's data holds the path, and the word Empty marks a free
// slot. Adding and removing read the four tags into an array, let a free function change it and
// write all four back through ApplyRecentEntry. Slots count from 1, array positions from 0.
const QString Empty = QStringLiteral("Empty");

} // namespace frmMainSettings_

float frmMain::Top() const
{
    // The normal geometry is read, so a maximized frame still reports the place it returns to. At
    // 96 DPI a pixel is 15 twips, so a top of 100 gives 1500.
    return float(normalGeometry().top() * TwipsPerPixelY());
}

void frmMain::setTop(float value)
{
    QRect rect = normalGeometry();
    // moveTop shifts the whole rectangle; QRect::setTop would keep the bottom edge and change the
    // height.
    rect.moveTop(TwipsToPixels(value, TwipsPerPixelY()));
    setGeometry(rect);
}

float frmMain::Left() const
{
    return float(normalGeometry().left() * TwipsPerPixelX());
}

void frmMain::setLeft(float value)
{
    QRect rect = normalGeometry();
    rect.moveLeft(TwipsToPixels(value, TwipsPerPixelX()));
    setGeometry(rect);
}

float frmMain::Height() const
{
    return float(normalGeometry().height() * TwipsPerPixelY());
}

void frmMain::setHeight(float value)
{
    QRect rect = normalGeometry();
    rect.setHeight(TwipsToPixels(value, TwipsPerPixelY()));
    setGeometry(rect);
}

float frmMain::Width() const
{
    return float(normalGeometry().width() * TwipsPerPixelX());
}

void frmMain::setWidth(float value)
{
    QRect rect = normalGeometry();
    rect.setWidth(TwipsToPixels(value, TwipsPerPixelX()));
    setGeometry(rect);
}

int32_t frmMain::WindowState() const
{
    // Minimized is tested first because a window can carry both flags at once, and then 1 must win
    // over 2.
    if (isMinimized())
        return 1;
    return isMaximized() ? 2 : 0;
}

void frmMain::setWindowState(int32_t value)
{
    // Minimizing keeps the maximized flag, so a later restore can return to it. The QMainWindow::
    // prefix is needed: without it the flags would convert to an integer and call this method
    // again.
    if (value == 2)
        QMainWindow::setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else if (value == 1)
        QMainWindow::setWindowState(windowState() | Qt::WindowMinimized);
    else
        QMainWindow::setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

// ---- Recent files ------------------------------------------------------------

void frmMain::ApplyRecentEntry(int16_t index, const QString& tag)
{
    QAction* entry = m_recentFiles[size_t(index - 1)];
    entry->setData(tag);
    const bool used = tag != frmMainSettings_::Empty;
    // The path is filled in last, so a %1 inside a file name stays as it is.
    entry->setText(used ? QStringLiteral("&%1. %2").arg(index).arg(tag) : frmMainSettings_::Empty);
    entry->setVisible(used);
    bool anyVisible = false;
    for (QAction* each : m_recentFiles)
        anyVisible = anyVisible || (each && each->isVisible());
    if (QAction* end = MenuItem(QStringLiteral("mnuFileRecentFileEnd")))
        end->setVisible(anyVisible);
}

QString frmMain::RecentFileTag(int16_t index) const
{
    // A slot out of range or without an action reads as Empty, so callers can fill their arrays
    // without checks.
    if (index < 1 || index > 4 || !m_recentFiles[size_t(index - 1)])
        return frmMainSettings_::Empty;
    return m_recentFiles[size_t(index - 1)]->data().toString();
}

int16_t frmMain::FindDuplicateRecentFile(const QString& path) const
{
    RecentFileTags tags;
    for (int16_t index = 1; index <= 4; ++index)
        tags[size_t(index - 1)] = RecentFileTag(index);
    return ::FindDuplicateRecentFile(tags, path);
}

void frmMain::RemoveRecentFileFromMenu(int16_t index)
{
    try {
        RecentFileTags tags;
        for (int16_t each = 1; each <= 4; ++each)
            tags[size_t(each - 1)] = RecentFileTag(each);
        RemoveRecentFile(tags, index);
        for (int16_t each = 1; each <= 4; ++each)
            ApplyRecentEntry(each, tags[size_t(each - 1)]);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::RemoveRecentFileFromMenu"));
    }
}

void frmMain::AddRecentFileToMenu(const QString& path)
{
    try {
        RecentFileTags tags;
        for (int16_t each = 1; each <= 4; ++each)
            tags[size_t(each - 1)] = RecentFileTag(each);
        // When the list refuses the path, the menu is left untouched.
        if (!AddRecentFile(tags, path))
            return;
        for (int16_t each = 1; each <= 4; ++each)
            ApplyRecentEntry(each, tags[size_t(each - 1)]);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::AddRecentFileToMenu"));
    }
}
