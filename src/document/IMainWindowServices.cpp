// The installed main-window services and their headless default.
#include "IMainWindowServices.h"

namespace {

// Stands in for the main window when no other services are installed, and picks the document files
// out of a drop. Requests are appended to lists in call order or counted, so a test can read back
// what was asked. The drag check and the open-document count also work out a value.
HeadlessMainWindowServices g_defaultMainWindowServices;
IMainWindowServices* g_installedMainWindowServices = nullptr;

} // namespace

void HeadlessMainWindowServices::ConfigureCutCopyPastFunctionality(bool cutAndCopy, bool paste,
                                                                   bool copyInsertStatement, bool copySQL)
{
    // Position alone tells the flags apart later: {true, false, false, true} is Cut and Copy plus
    // Copy SQL.
    cutCopyPasteCalls.push_back({cutAndCopy, paste, copyInsertStatement, copySQL});
}

void HeadlessMainWindowServices::ConfigureAlignmentFunctionality(bool alignAndSpacing, bool centerInPage,
                                                                 bool centerInSchema, bool frontAndBack,
                                                                 bool straightenAll, bool straightenSelected,
                                                                 bool resetAll, bool resetSelected, bool locked,
                                                                 bool deleteObjects)
{
    // Stored exactly as passed: locked, at index 8, does not clear the other flags here.
    alignmentCalls.push_back({alignAndSpacing, centerInPage, centerInSchema, frontAndBack, straightenAll,
                              straightenSelected, resetAll, resetSelected, locked, deleteObjects});
}

void HeadlessMainWindowServices::ConfigureZoomFunctionality(bool zoomOut, bool normalSize, bool zoomIn,
                                                            int32_t percentage)
{
    zoomCalls.push_back({zoomOut, normalSize, zoomIn, percentage});
}

bool HeadlessMainWindowServices::HandleDragOver(const QStringList& files)
{
    // One document file among the dragged files is enough to accept the drag.
    return !DatabaseSchemaFilesToOpen(files).isEmpty();
}

void HeadlessMainWindowServices::ShowSchemaRightClickMenu(int32_t x, int32_t y, bool straighten, bool reset)
{
    rightClickMenus.push_back({x, y, straighten, reset});
}

void HeadlessMainWindowServices::ShowSchemaExplorerRightClickMenu(int32_t x, int32_t y, bool properties,
                                                                  bool deleteObject, bool gotoObject, bool copy,
                                                                  bool copyInsertStatement, bool copySQL)
{
    // The inner braces fill flags by position, so gotoObject lands in flags[2].
    explorerMenus.push_back({x, y, {properties, deleteObject, gotoObject, copy, copyInsertStatement, copySQL}});
}

void HeadlessMainWindowServices::setLngOpenDatabaseSchemaCount(int32_t count)
{
    // A count of -1 is stored as 0, and the menus are refreshed even when the stored value does
    // not change.
    openDatabaseSchemaCount = count < 0 ? 0 : count;
    ConfigureStandardMenuOptions();
}

void HeadlessMainWindowServices::Delete(bool lastHitFirst)
{
    wrapperCalls.append(QStringLiteral("Delete ") + QString::number(lastHitFirst ? 1 : 0));
}

void HeadlessMainWindowServices::GenerateSQL(bool selectedOnly)
{
    wrapperCalls.append(QStringLiteral("GenerateSQL ") + QString::number(selectedOnly ? 1 : 0));
}

void HeadlessMainWindowServices::Zoom(int32_t level)
{
    wrapperCalls.append(QStringLiteral("Zoom ") + QString::number(level));
}

// Assigning a fresh object restores each field's declared default, enabled going back to true, so
// a new field needs no line here. The object keeps its address, so references to it stay valid.
void HeadlessMainWindowServices::Clear()
{
    *this = HeadlessMainWindowServices();
}

IMainWindowServices& MainWindowServices()
{
    return g_installedMainWindowServices ? *g_installedMainWindowServices : g_defaultMainWindowServices;
}

void InstallMainWindowServices(IMainWindowServices* services)
{
    g_installedMainWindowServices = services;
}

HeadlessMainWindowServices& DefaultMainWindowServices()
{
    return g_defaultMainWindowServices;
}

bool IsDatabaseSchemaFileName(const QString& path)
{
    // Only the end of the name counts: "a.XTWR" passes and "a.xtwr.bak" does not.
    return path.endsWith(QStringLiteral(".xtwr"), Qt::CaseInsensitive);
}

QStringList DatabaseSchemaFilesToOpen(const QStringList& files)
{
    QStringList result;
    // The index is signed, so an empty list starts at -1 and skips the loop. For a.xtwr, b.txt,
    // c.xtwr the result is c.xtwr, a.xtwr.
    for (qsizetype index = files.size() - 1; index >= 0; --index) {
        if (IsDatabaseSchemaFileName(files.at(index)))
            result.append(files.at(index));
    }
    return result;
}
