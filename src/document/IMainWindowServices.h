#pragma once
// What a document asks of the main window besides the status bar (which goes
// through IUserInterface): the elapsed-time panel, the enabled state of the
// Cut, Copy, Paste and Format commands, and the repaint after a message box.
// The windows layer implements it and the application installs it; until
// then the headless default records every call and changes nothing.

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
};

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
    void Clear();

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
