#pragma once
// What a document asks of the main window besides the status bar (which goes
// through IUserInterface): the elapsed-time panel, the enabled state of the
// Cut, Copy, Paste and Format commands, and the repaint after a message box.
// The windows layer implements it and the application installs it; until
// then the headless default records every call and changes nothing.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class IMainWindowServices {
public:
    virtual ~IMainWindowServices() = default;
    // Starts the "Timer" panel at 00:00:00 and counts seconds.
    virtual void StartDisplayedTimer() = 0;
    // Stops counting; the panel goes away (at once when no second was counted).
    virtual void StopDisplayedTimer() = 0;
    // Enables Cut and Copy, Paste, Copy Insert Statement and Copy SQL.
    virtual void ConfigureCutCopyPastFunctionality(bool cutAndCopy, bool paste, bool copyInsertStatement,
                                                   bool copySQL) = 0;
    // Enables the Format commands; with locked every other flag counts as
    // false and the lock shows as set.
    virtual void ConfigureAlignmentFunctionality(bool alignAndSpacing, bool centerInPage, bool centerInSchema,
                                                 bool frontAndBack, bool straightenAll, bool straightenSelected,
                                                 bool resetAll, bool resetSelected, bool locked,
                                                 bool deleteObjects) = 0;
    // The main window takes input (false while a modal window is up).
    virtual bool Enabled() const = 0;
    // Repaints the status bar at once.
    virtual void RefreshStatusBar() = 0;
    // The main window's own mouse pointer (vbDefault, vbHourglass).
    virtual int MousePointer() const = 0;
    virtual void SetMousePointer(int pointer) = 0;

    // ---- What a document window asks of the main window ----
    // Enables the menus and toolbar buttons by whether a document window is open.
    virtual void ConfigureStandardMenuOptions() = 0;
    // Enables Edit > Undo and Redo and their toolbar buttons.
    virtual void ConfigureUndoRedoFunctionality(bool undo, bool redo) = 0;
    // Enables Zoom Out, Normal Size and Zoom In; the zoom panel shows
    // "Zoom: " percentage "%" for 1 to 100, else nothing.
    virtual void ConfigureZoomFunctionality(bool zoomOut, bool normalSize, bool zoomIn, int32_t percentage) = 0;
    // The View menu's Schema Explorer check.
    virtual void SetSchemaExplorerChecked(bool checked) = 0;
    // Files dragged over a window: true accepts the drag (some file ends in
    // ".xtwr", any case); false shows the no-drop effect.
    virtual bool HandleDragOver(const QStringList& files) = 0;
    // Files dropped on a window: opens the document files, last first, and
    // focuses the active document window.
    virtual void HandleDragDrop(const QStringList& files) = 0;
    // The canvas context menu at a screen point, with its two connector entries enabled or not.
    virtual void ShowSchemaRightClickMenu(int32_t x, int32_t y, bool straighten, bool reset) = 0;
    // The schema explorer's context menu at a screen point, with the six
    // entries of the selected node enabled or not.
    virtual void ShowSchemaExplorerRightClickMenu(int32_t x, int32_t y, bool properties, bool deleteObject,
                                                  bool gotoObject, bool copy, bool copyInsertStatement,
                                                  bool copySQL) = 0;
    // The open-document count; a negative count is stored as 0, and every
    // write refreshes the menus (ConfigureStandardMenuOptions).
    virtual int32_t lngOpenDatabaseSchemaCount() const = 0;
    virtual void setLngOpenDatabaseSchemaCount(int32_t count) = 0;
    // The main window is minimised (document windows lay nothing out then).
    virtual bool IsMinimized() const = 0;
    // The command wrappers the document window's keys go through: each takes
    // the main window's busy state and calls the active window's procedure.
    virtual void Delete(bool lastHitFirst) = 0;
    virtual void DeselectAllObjects() = 0;
    virtual void GenerateSQL(bool selectedOnly) = 0;
    virtual void Zoom(int32_t level) = 0;
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
    // The explorer tree's own Ctrl+D: deletes its selected node, refused
    // (with a beep) while a command runs.
    virtual void DeleteSelectedSchemaExplorerObject() = 0;

    // ---- naming-convention files ----
    // Every open document using exactly that convention file (trimmed) reads it again.
    virtual void ReloadOpenNamingConvention(const QString& fileName) = 0;
    // Every open document using exactly that file forgets the file name;
    // the default file comes back when it was the one deleted. The name
    // comes back trimmed.
    virtual void RemoveDeletedNamingConvention(QString& fileName) = 0;
};

// Whether a file name ends in ".xtwr" in any letter case.
bool IsDatabaseSchemaFileName(const QString& path);
// The document files of a drop in the order they are opened: the last
// listed first.
QStringList DatabaseSchemaFilesToOpen(const QStringList& files);

// The default: enabled, records every call.
class HeadlessMainWindowServices : public IMainWindowServices {
public:
    void StartDisplayedTimer() override { ++timerStarts; }
    void StopDisplayedTimer() override { ++timerStops; }
    void ConfigureCutCopyPastFunctionality(bool cutAndCopy, bool paste, bool copyInsertStatement,
                                           bool copySQL) override;
    void ConfigureAlignmentFunctionality(bool alignAndSpacing, bool centerInPage, bool centerInSchema,
                                         bool frontAndBack, bool straightenAll, bool straightenSelected,
                                         bool resetAll, bool resetSelected, bool locked, bool deleteObjects) override;
    bool Enabled() const override { return enabled; }
    void RefreshStatusBar() override { ++statusBarRefreshes; }
    int MousePointer() const override { return mousePointer; }
    void SetMousePointer(int pointer) override
    {
        mousePointer = pointer;
        ++mousePointerWrites;
    }
    void ConfigureStandardMenuOptions() override { ++standardMenuRefreshes; }
    void ConfigureUndoRedoFunctionality(bool undo, bool redo) override { undoRedoCalls.push_back({undo, redo}); }
    void ConfigureZoomFunctionality(bool zoomOut, bool normalSize, bool zoomIn, int32_t percentage) override;
    void SetSchemaExplorerChecked(bool checked) override { schemaExplorerChecks.push_back(checked); }
    // Accepts by the file names; records every drop and opens nothing.
    bool HandleDragOver(const QStringList& files) override;
    void HandleDragDrop(const QStringList& files) override { drops.push_back(files); }
    void ShowSchemaRightClickMenu(int32_t x, int32_t y, bool straighten, bool reset) override;
    void ShowSchemaExplorerRightClickMenu(int32_t x, int32_t y, bool properties, bool deleteObject, bool gotoObject,
                                          bool copy, bool copyInsertStatement, bool copySQL) override;
    int32_t lngOpenDatabaseSchemaCount() const override { return openDatabaseSchemaCount; }
    void setLngOpenDatabaseSchemaCount(int32_t count) override;
    bool IsMinimized() const override { return minimized; }
    // The wrappers only record what they were asked ("Delete 1", "Zoom -3").
    void Delete(bool lastHitFirst) override;
    void DeselectAllObjects() override { wrapperCalls.append(QStringLiteral("DeselectAllObjects")); }
    void GenerateSQL(bool selectedOnly) override;
    void Zoom(int32_t level) override;
    void ZoomIn() override { wrapperCalls.append(QStringLiteral("ZoomIn")); }
    void ZoomOut() override { wrapperCalls.append(QStringLiteral("ZoomOut")); }
    void DeleteSelectedSchemaExplorerObject() override
    {
        wrapperCalls.append(QStringLiteral("DeleteSelectedSchemaExplorerObject"));
    }
    void ReloadOpenNamingConvention(const QString& fileName) override
    {
        wrapperCalls.append(QStringLiteral("ReloadOpenNamingConvention ") + fileName);
    }
    void RemoveDeletedNamingConvention(QString& fileName) override
    {
        fileName = fileName.trimmed();
        wrapperCalls.append(QStringLiteral("RemoveDeletedNamingConvention ") + fileName);
    }
    void Clear();

    int standardMenuRefreshes = 0;
    std::vector<std::vector<bool>> undoRedoCalls;      // undo, redo
    struct ZoomCall {
        bool zoomOut = false;
        bool normalSize = false;
        bool zoomIn = false;
        int32_t percentage = 0;
    };
    std::vector<ZoomCall> zoomCalls;
    std::vector<bool> schemaExplorerChecks;
    std::vector<QStringList> drops;
    struct RightClickMenu {
        int32_t x = 0;
        int32_t y = 0;
        bool straighten = false;
        bool reset = false;
    };
    std::vector<RightClickMenu> rightClickMenus;
    struct ExplorerMenu {
        int32_t x = 0;
        int32_t y = 0;
        bool flags[6] = {};    // properties, delete, goto, copy, copy insert statement, copy SQL
    };
    std::vector<ExplorerMenu> explorerMenus;
    int32_t openDatabaseSchemaCount = 0;
    bool minimized = false;
    QStringList wrapperCalls;

    int timerStarts = 0;
    int timerStops = 0;
    std::vector<std::vector<bool>> cutCopyPasteCalls;   // the four flags of each call
    std::vector<std::vector<bool>> alignmentCalls;      // the ten flags of each call
    bool enabled = true;
    int statusBarRefreshes = 0;
    int mousePointer = 0;
    int mousePointerWrites = 0;
};

// The installed services (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IMainWindowServices& MainWindowServices();
void InstallMainWindowServices(IMainWindowServices* services);
HeadlessMainWindowServices& DefaultMainWindowServices();
