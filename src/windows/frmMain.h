#pragma once
// The application frame: the multiple-document main window with its menus,
// the standard and format toolbars, the status bar (progress, status text,
// elapsed time, zoom), the busy flag every command takes, and the command
// wrappers that run the active document window's operations one at a time.
//
// The class is split by aspect:
//   frmMain.cpp              construction of menus, toolbars and status bar
//   frmMainIcons.cpp         toolbar and menu images, toolbar tips
//   frmMainMenuState.cpp     enabled, checked and caption states
//   frmMainStatus.cpp        status text, progress bar, elapsed-time panel
//   frmMainCommands.cpp      the busy flag, the command protocol, wrappers
//   frmMainSettings.cpp      place, state, status bar switch, recent files
//   frmMainTools.cpp         Tools menu, About, Release Notes, input box

#include "IMainWindowServices.h"
#include "IKeyboardHook.h"
#include "IMainWindowSettings.h"

#include <QDateTime>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class CBusyCursor;
class IApplicationDialogs;
class IDialog;
class IPermissionTemplatesINI;
class IDocumentCommandTarget;
class QAction;
class QComboBox;
class QListWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;
class QToolButton;

class frmMain : public QMainWindow,
                public IMainWindowSettings,
                public IMainWindowServices,
                public IKeyboardHook {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // ---- Controls ---------------------------------------------------------
    // A menu item or sub-menu action by its name ("mnuFileNew"); null when
    // there is none.
    QAction* MenuItem(const QString& name) const;
    // A pop-up menu by the name of its item ("mnuFormatAlign").
    QMenu* PopupMenu(const QString& name) const;
    QMdiArea* mdiArea() const { return m_mdiArea; }
    QToolBar* tbrMenuShortCuts() const { return m_tbrMenuShortCuts; }
    QToolBar* tbrFormatMenuShortcuts() const { return m_tbrFormatMenuShortcuts; }
    // Toolbar positions, 1-based as the toolbar tables count them
    // (separators included).
    QAction* StandardButton(int32_t index) const;
    QAction* FormatButton(int32_t index) const;
    // The format toolbar's drop-down button widgets (4 Align, 5 Center,
    // 6 Spacing) and their items by key.
    QToolButton* FormatDropDown(int32_t index) const;
    QAction* FormatDropDownItem(int32_t index, const QString& key) const;
    // The remembered choice of a drop-down button and the image key shown.
    QString FormatButtonTag(int32_t index) const;
    QString FormatButtonImageKey(int32_t index) const;
    QLabel* StatusPanel(const QString& key) const;
    QProgressBar* pbProgress() const { return m_pbProgress; }
    QTimer* tmrRunningTimer() const { return m_tmrRunningTimer; }

    // ---- Start-up and images ----------------------------------------------
    void InitializeToolbarIcons();
    void InitializeMenuIcons();
    void InitializeFileMenuIcons();
    void InitializeEditMenuIcons();
    void InitializeInsertMenuIcons();
    void InitializeFormatMenuIcons();
    void InitializeFormatAlignmentMenuIcons(QMenu* formatMenu);
    void InitializeFormatCenterMenuIcons(QMenu* formatMenu);
    void InitializeFormatSpacingMenuIcons(QMenu* formatMenu);
    void InitializeFormatForeignKeyMenuIcons(QMenu* formatMenu);
    void InitializeSchemaMenuIcons();
    void InitializeViewMenuIcons();
    void InitializeWindowMenuIcons();
    // The image key a menu item shows (empty when none).
    QString MenuItemImageKey(const QString& name) const;

    // ---- Toolbar tips and clicks -------------------------------------------
    // The text shown as the toolbars' shared tip.
    QString ToolbarTip() const { return m_toolbarTip; }
    // A button's own tip (emptied at the first pass of the pointer).
    QString ButtonOwnTip(bool formatToolbar, int32_t index) const;
    void tbrMenuShortCuts_MouseMove(int16_t button, int16_t shift, float x, float y);
    void tbrFormatMenuShortcuts_MouseMove(int16_t button, int16_t shift, float x, float y);
    void tbrMenuShortCuts_ButtonClick(int32_t index);
    void tbrFormatMenuShortcuts_ButtonClick(int32_t index);
    void tbrFormatMenuShortcuts_ButtonMenuClick(int32_t index, const QString& key);
    // The drop-down families: 4 alignment, 5 centring, 6 spacing.
    void HandleAlignmentButtonMenuClick(const QString& key);
    void HandleCenterButtonMenuClick(const QString& key);
    void HandleSpacingButtonMenuClick(const QString& key);
    void HandleAlignmentShortcutButtonClick();
    void HandleCenterShortcutButtonClick();
    void HandleSpacingShortcutButtonClick();

    // ---- Menu and toolbar state --------------------------------------------
    void ConfigureStandardMenuOptions() override;
    void ConfigureUndoRedoFunctionality(bool blnUndo, bool blnRedo) override;
    void ConfigureCutCopyPastFunctionality(bool blnCutCopy, bool blnPaste, bool blnCopyInsertStatement,
                                           bool blnCopySQL) override;
    void ConfigureZoomFunctionality(bool blnZoomOut, bool blnNormalSize, bool blnZoomIn,
                                    int32_t lngZoomPercentage) override;
    void ConfigureAlignmentFunctionality(bool blnAlign, bool blnCenterInPage, bool blnCenterInSchema, bool blnOrder,
                                         bool blnStraightenAll, bool blnStraightenSelected, bool blnResetAll,
                                         bool blnResetSelected, bool blnLocked, bool blnDeleteSelection) override;
    void ConfigureSchemaExplorerVisiblity(bool blnVisible);
    void SetSchemaExplorerChecked(bool checked) override { ConfigureSchemaExplorerVisiblity(checked); }
    void ConfigureMenuFormatFunctionality(bool blnAlign, bool blnCenterInPage, bool blnCenterInSchema,
                                          bool blnOrder, bool blnStraightenAll, bool blnStraightenSelected,
                                          bool blnResetAll, bool blnResetSelected, bool blnLocked,
                                          bool blnDeleteSelection);
    void ConfigureToolbarFormatFunctionality(bool blnAlign, bool blnCenterInPage, bool blnCenterInSchema,
                                             bool blnOrder, bool blnStraightenAll, bool blnStraightenSelected,
                                             bool blnLocked, bool blnDeleteSelection);
    void ConfigureFormatLockDisplay(bool blnLocked);
    // Print and Print Setup, menu and button, by the printer list read now:
    // also run when the File menu opens and when the program becomes active
    // again, so a printer added or removed meanwhile shows at once.
    void ConfigurePrintFunctionality();
    // Whether the system has a printer; tests replace the check.
    static void SetPrinterCheck(bool (*hasPrinter)());
    static bool HasPrinter();

    // ---- Status bar ---------------------------------------------------------
    QString SetStatus(const QString& text, bool setProgress = false, int32_t progress = 0);
    void SetStatusWithPercentage(const QString& text, int32_t count, int32_t total);
    void SetProgress(int32_t value, bool finish);
    void StartDisplayedTimer() override;
    void StopDisplayedTimer() override;
    void tmrRunningTimer_Timer();
    void ShowHideStatusBar(bool show) override;
    bool blnStatusBarVisible() const override;
    void mnuViewStatusBar_Click();
    void sbrStatus_MouseMove();
    int32_t lngDisplayedTimerTicks() const { return m_lngDisplayedTimerTicks; }
    int32_t lngDisplayedTimerHideTick() const { return m_lngDisplayedTimerHideTick; }
    // The clock the elapsed time is measured with; tests replace it.
    static void SetClock(QDateTime (*now)());

    // ---- Busy flag and command protocol ------------------------------------
    bool SetFormEvent(bool set, bool beep);
    bool blnFormEvent() const { return m_blnFormEvent; }
    CBusyCursor* clsBusyCursor() const { return m_clsBusyCursor.get(); }
    // The active document window: the frame's current sub-window, which stays
    // current while a dialog or another program is active. Null when none.
    QWidget* frmCurrentDatabaseSchema() const;
    // A document window added to the frame (the window takes ownership of
    // the widget). Null when it could not be added.
    QMdiSubWindow* AddDocumentWindow(QWidget* documentWindow);

    // How a wrapper brackets its operation.
    enum class CommandVariant {
        FormCursor,        // window busy state on the frame
        FormRepaint,       // window busy state, the window repainted first
        NestedCursor,      // the frame's nested busy cursor
        NestedRepaint,     // nested cursor, the window repainted first
        Zoom,              // nested cursor, no busy flag
    };
    // Where the focus goes after the operation.
    enum class FocusTarget { Window, Tree, None };
    // Runs one document operation under the command protocol; the name of
    // the wrapper goes into the log on failure.
    void RunDocumentCommand(const QString& wrapper, CommandVariant variant, const QString& operation,
                            const QVariantList& arguments = {}, FocusTarget focus = FocusTarget::Window);

    // Edit and print
    void Undo();
    void Redo();
    void Cut();
    void Copy();
    void CopySQL();
    void CopyInsertStatement();
    void Paste();
    void Delete(bool blnSelected) override;
    void Search();
    void Goto();
    void SelectAllObjects();
    void SelectAllComments();
    void SelectAllTables();
    void SelectAllViews();
    void DeselectAllObjects() override;
    void InvertSelection();
    void PrintDatabaseSchema();
    void PrintPreviewDatabaseSchema();
    void Properties();
    // Insert
    void InsertCheckConstraint(bool withSelection);
    void InsertComment();
    void InsertForeignKey(bool withSelection);
    void InsertFunction();
    void InsertIndex(bool withSelection);
    void InsertRule();
    void InsertStoredProcedure(bool withSelection);
    void InsertTable(bool withSelection);
    void InsertTrigger(bool withSelection);
    void InsertType();
    void InsertUniqueConstraint(bool withSelection);
    void InsertView(bool withSelection);
    // Schema
    void GenerateSQL(bool selectedOnly) override;
    void ManageBeforeAfterScripts();
    void ManageCheckConstraints();
    void ManageComments();
    void ManageForeignKeys();
    void ManageFunctions();
    void ManageIndexes();
    void ManageRules();
    void ManageStoredProcedures();
    void ManageTables();
    void ManageTriggers();
    void ManageTypes();
    void ManageUniqueConstraints();
    void ManageViews();
    void ManageObjectNames();
    void ManageObjectOwners();
    void ManageSchemaObjectPermissions();
    // View
    void Zoom(int32_t level) override;
    void ZoomIn() override;
    void ZoomOut() override;
    // Format
    void LeftAlignSelectedObjects();
    void CenterAlignSelectedObjects();
    void RightAlignSelectedObjects();
    void TopAlignSelectedObjects();
    void MiddleAlignSelectedObjects();
    void BottomAlignSelectedObjects();
    void CenterSelectedObjectsInPageHorizontal();
    void CenterSelectedObjectsInPageVertical();
    void CenterSelectedObjectsInSchemaHorizontal();
    void CenterSelectedObjectsInSchemaVertical();
    void EqualHorizontalSpacing();
    void IncreaseHorizontalSpacing();
    void DecreaseHorizontalSpacing();
    void RemoveHorizontalSpacing();
    void EqualVerticalSpacing();
    void IncreaseVerticalSpacing();
    void DecreaseVerticalSpacing();
    void RemoveVerticalSpacing();
    void BringToFront();
    void SendToBack();
    void ToggleFormatLock();
    void ResetSelectedTableForeignKeyEndPoints();
    // Explorer
    void CollapseSchemaExplorerNodes();
    void ExpandSchemaExplorerNodes();
    void HideSchemaExplorer();
    void RefreshSchemaExplorer(bool keepSelection);
    void AutoSizeSchemaExplorer();
    void ToggleSchemaExplorerPin();
    void DeleteSelectedSchemaExplorerObject() override;
    void CopySelectedSchemaExplorerTableInsertStatement();
    void CopySelectedSchemaExplorerObject();
    void CopySelectedSchemaExplorerObjectSQL();
    void GotoSelectedSchemaExplorerObject();
    void AddSelectedSchemaExplorerObject();
    void EditSelectedSchemaExplorerObject();
    void CollapseSchemaExplorerIfNeeded();
    // Menu handlers that carry the protocol themselves
    void mnuSchemaTargetDatabase_Click();
    void mnuSchemaProperties_Click();
    void mnuViewRefresh_Click();
    void mnuViewSchemaExplorer_Click();
    void mnuFormatArrangeSchemaObjects_Click();
    void mnuFormatForeignKeysStraightenAll_Click();
    void mnuFormatForeignKeysStraightenSelected_Click();
    void mnuFormatForeignKeysResetEndPointsAll_Click();

    // ---- Settings seam (place in twips at the screen's logical DPI) --------
    float Top() const override;
    void setTop(float value) override;
    float Left() const override;
    void setLeft(float value) override;
    float Height() const override;
    void setHeight(float value) override;
    float Width() const override;
    void setWidth(float value) override;
    int32_t WindowState() const override;
    void setWindowState(int32_t value) override;
    QString RecentFileTag(int16_t index) const override;
    void AddRecentFileToMenu(const QString& path) override;
    // Takes entry index off the list; the entries below move up and the
    // last becomes "Empty".
    void RemoveRecentFileFromMenu(int16_t index);
    // The entry (1 to 4) whose tag is the path exactly, or 0.
    int16_t FindDuplicateRecentFile(const QString& path) const;

    // ---- Document files and the open-document registry ---------------------
    // Makes the document windows LoadFile and New create; without one the
    // frame makes frmDatabaseSchema windows. Tests hand in recording windows.
    static void SetDocumentWindowFactory(std::function<QWidget*()> factory);
    // Why LoadFile failed (Loaded when it did not).
    enum class LoadOutcome { Loaded, Busy, Missing, AlreadyOpenKept, LimitReached, LoadFailed };
    bool LoadFile(const QString& path, bool& blnAlreadyOpen);
    LoadOutcome lastLoadOutcome() const { return m_lastLoadOutcome; }
    bool IsFileAlreadyOpen(const QString& path, QWidget*& window) const;
    bool HandleLoadRequestForOpenFile(QWidget* window);
    bool CanIOpenAnotherSchema(bool blnShowMessage);
    int32_t lngOpenDatabaseSchemaCount() const override { return m_lngOpenDatabaseSchemaCount; }
    void setLngOpenDatabaseSchemaCount(int32_t count) override;
    int32_t lngNewSchemaIndex();
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileRecentFile_Click(int16_t index);
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileClose_Click();
    void mnuFilePrintSetup_Click();
    void mnuFileExit_Click();
    // The document windows, first opened first.
    QList<QWidget*> DocumentWindows() const;
    // Files dragged over or dropped on the frame or a document window.
    bool HandleDragOver(const QStringList& files) override;
    void HandleDragDrop(const QStringList& files) override;
    void ShowSchemaRightClickMenu(int32_t x, int32_t y, bool straighten, bool reset) override;
    void StraightenSelectedForeignKeyLines();
    void ResetSelectedForeignKeyEndPoints();
    bool IsMinimized() const override { return isMinimized(); }

    // ---- Common dialogs ------------------------------------------------------
    // The open dialog: the chosen path, empty on Cancel. An empty title gives
    // "Open " and the description; an empty folder the folder of recent
    // entry 1, else the program folder.
    QString OpenDialog(const QString& title, const QString& initialFolder, const QString& fileName,
                       const QString& extension, const QString& description);
    // The save dialog, with the same defaults ("Save " description " as");
    // forcing the extension asks before replacing a file the forced name
    // names. Empty on Cancel or No.
    QString SaveAsDialog(const QString& title, const QString& initialFolder, const QString& fileName,
                         const QString& extension, const QString& description, bool forceExtension);

    // ---- Commands whose dialog is missing ------------------------------------------
    // Whether the dialog a menu item always opens is available (its area is
    // installed and its factory gives one). Items without such a dialog
    // answer true.
    bool IsItemDialogAvailable(const QString& itemName) const;
    // Greys every item and toolbar button whose dialog is missing; resting
    // on one writes "Not available yet: " and its caption.
    void ApplyDialogAvailability();
    // The note of a greyed item (empty when its dialog exists).
    QString DialogNote(const QString& itemName) const;
    // Resting on a greyed item of the menu (and, asked, of its sub-menus)
    // writes its note; closing the menu takes the note away.
    void ShowNotesOnHover(QMenu* menu, bool withSubMenus);

    // ---- Naming-convention lists ----------------------------------------------------
    // The ".xnc" files of the naming-convention folder (modNamingConventionLists.h).
    void LoadListBoxWithLocalNamingConventions(QListWidget* lstNamingConventions, QWidget* frmOwner,
                                               const QString& strSelectedFilename, bool blnWarnWhenEmpty);
    void LoadComboBoxWithLocalNamingConventions(QComboBox* cmbNamingConventions, const QString& strSelectedFilename,
                                                bool blnWarnWhenEmpty);
    // Every open document using exactly that convention file reads it again.
    void ReloadOpenNamingConvention(const QString& strFilename) override;
    // Every open document using exactly that file forgets the file name.
    void RemoveDeletedNamingConvention(QString& strFilename) override;

    // ---- Context menus -------------------------------------------------------------
    void ShowSchemaExplorerRightClickMenu(int32_t x, int32_t y, bool properties, bool deleteObject, bool gotoObject,
                                          bool copy, bool copyInsertStatement, bool copySQL) override;
    QMenu* BuildSchemaExplorerRightClickMenu(bool properties, bool deleteObject, bool gotoObject, bool copy,
                                             bool copyInsertStatement, bool copySQL);
    QMenu* BuildSchemaRightClickMenu(bool straighten, bool reset);
    void ParseSchemaExplorerRightClickValue(int32_t& value);
    void ParseSchemaRightClickValue(int32_t& value);
    void ParseRightClickManageValue(int32_t& value);
    // The parts each menu is built from and dispatched by: every builder
    // appends to the menu (a failure keeps what was appended); every
    // dispatcher runs and clears a number of its own, leaving others.
    void BuildSchemaExplorerRightClickNewMenu(QMenu* menu);
    void BuildRightClickManageMenu(QMenu* menu);
    void BuildSchemaExplorerRightClickActionMenu(QMenu* menu, bool properties, bool deleteObject, bool gotoObject,
                                                 bool copy, bool copyInsertStatement, bool copySQL);
    void BuildSchemaRightClickNewMenu(QMenu* menu);
    void BuildSchemaRightClickActionMenu(QMenu* menu, bool straighten, bool reset);
    void BuildSchemaRightClickEditMenu(QMenu* menu);
    void ParseSchemaExplorerRightClickNewValue(int32_t& value);
    void ParseSchemaExplorerRightClickActionValue(int32_t& value);
    void ParseSchemaRightClickNewValue(int32_t& value);
    void ParseSchemaRightClickActionValue(int32_t& value);
    // Shows a context menu and answers the chosen command number (0 for
    // none); tests choose in its place.
    static void SetContextMenuChooser(std::function<int32_t(QMenu*, const QPoint&)> chooser);

    // ---- Window and Help menus ------------------------------------------------
    void mnuWindowNext_Click();
    void mnuWindowPrevious_Click();
    void mnuWindowCascade_Click();
    void mnuWindowTileHorizontally_Click();
    void mnuWindowTileVertically_Click();
    // Rebuilds the "Windows" list: the document windows by caption, the
    // current one checked.
    void BuildWindowList();
    void mnuHelpSearch_Click();
    void mnuHelpContents_Click();
    void mnuHelpIndex_Click();
    void mnuHelpQuickTips_Click();
    void mnuHelpTutorials_Click();
    void mnuHelpReportABug_Click();
    // The problem-report address (empty: Report a Bug is disabled).
    void SetProblemReportAddress(const QString& address);

    // The clipboard changed: Cut, Copy, Paste and Copy Special follow the
    // active document, or go off without one.
    void HandleDrawClipboardEvent();

    // ---- Explorer keys -----------------------------------------------------------
    // The explorer's keys while its tree has the focus and no command runs;
    // true when a command ran (the key is then eaten).
    bool HandleSchemaExplorerKeyDown(int key, bool controlDown);
    // The application's keyboard hook: explorer keys only (see above).
    bool KeyboardHookFunction(QObject* receiver, QKeyEvent* event) override;

    // The font dialog edits a font description in place; after Cancel every
    // value comes back as it went in.
    void FontDialog(QString& fontName, float& fontSize, int32_t& color, bool& bold, bool& italic, bool& underline,
                    bool& strikethrough);
    // The colour dialog edits a colour (0x00BBGGRR) in place.
    void ColorDialog(int32_t& color);

    // ---- Start-up and shut-down --------------------------------------------------
    // The first instance's start-up; main.cpp installs the seams before.
    void PerformInitialization();
    // The path the command line names (arguments after the program name
    // joined with blanks, trimmed, without double quotes; canonical when the
    // file exists, else absolute); empty for none.
    static QString CommandLinePath(const QStringList& arguments);
    void ProcessCommandLine(const QStringList& arguments);
    // A path handed over by a second start: queued while a command runs,
    // opened when the busy flag is free.
    void HandleLoadFileRequest(const QString& path);
    QStringList PendingLoadRequests() const { return m_pendingLoads; }
    // The desktop's log-out and shut-down, SIGTERM, SIGHUP and SIGINT: unsaved work
    // is asked about or kept as recovery copies (main.cpp installs these).
    void InstallSessionHandlers();
    // The desktop asks before its session ends: with interaction each
    // changed window asks its save question and Cancel cancels the log-out;
    // without, recovery copies are written. True when the session may end.
    bool CommitData(bool interactionAllowed);
    // SIGTERM, SIGHUP or SIGINT: recovery copies of changed documents, then the
    // program quits in order (exit status 0), asking and showing nothing from
    // the signal until the process ends (SilenceMessagesUntilExit: failures
    // go to the log and to standard error). A
    // request during the start-up or while a command runs (a load among
    // them) is remembered and carried out once that has returned.
    void HandleTerminationSignal();
    bool TerminationRequested() const { return m_terminationRequested; }
    // The end of the start-up (main.cpp, before the main loop): false when a
    // termination request came meanwhile; the frame has then been closed
    // and the main loop must not run.
    bool FinishStartUp();
    // Milliseconds after a termination request by which the process ends
    // whatever happens (0: no limit; main.cpp sets it), removing the files
    // given first (the single-instance socket and its lock) and saying so on
    // standard error.
    static void SetShutDownDeadline(int32_t milliseconds, const QStringList& removedFirst = {});
    // Recovery copies not yet reported: listed once in an information box,
    // then moved to Recovery/Reported/. Answers the paths reported.
    QStringList ReportRecoveryCopies();
    // The shut-down's own part: settings saved (unless a second instance),
    // hooks removed, timers stopped, the busy cursor released.
    void MDIForm_Unload(bool secondInstance);
    // The application's permission templates (created by the settings load).
    std::unique_ptr<IPermissionTemplatesINI>& clsGlobalPermissions() { return m_clsGlobalPermissions; }

    // ---- The rest of the main-window seam ----------------------------------
    bool Enabled() const override { return isEnabled(); }
    void RefreshStatusBar() override;
    int MousePointer() const override;
    void SetMousePointer(int pointer) override;

    // The minimum size: 8000 x 4900 twips at the screen's logical DPI.
    static QSize MinimumFrameSize();

    // ---- Tools and Help windows (frmMainTools.cpp) ----------------------------
    void mnuToolsApplicationSettings_Click();
    // The application settings with their dialog: the dialog edits a copy of
    // the default permission templates, taken back only on OK with the
    // settings, which are then saved.
    void ManageApplicationSettings();
    // The naming-convention manager; the active document is redrawn after.
    void mnuToolsNamingConventions_Click();
    // Reverse engineering into the active document; the frame flashes only
    // when the import succeeded.
    void mnuToolsReverseEngineer_Click();
    void mnuHelpAbout_Click();
    void mnuHelpReleaseNotes_Click();
    // The one-line input box (the arrangement asks its border with it): the
    // text typed, empty on Cancel.
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer);

    // ---- Toolbar button tips (frmMainIcons.cpp) -------------------------------
    // The tooltip a button shows: its toolbar tip while enabled, its own tip
    // while disabled, the note while disabled for a missing dialog.
    QString ButtonToolTip(bool formatToolbar, int32_t index) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbars();
    void BuildStatusBar();
    QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut,
                     void (frmMain::*handler)() = nullptr);
    QMenu* AddPopup(QMenu* parentMenu, const QString& name, const QString& caption);
    void SetMenuImage(QMenu* popup, int position, const QString& key);
    void ApplyRecentEntry(int16_t index, const QString& tag);
    void UpdateToolbarTip(QToolBar* toolbar, bool formatToolbar, float x, float y);
    // A drop-down family's item (remembered, then run) and plain click (the
    // remembered item, or a logged "Invalid Index.").
    void RunFormatDropDownItem(int32_t index, const QString& key);
    void RunFormatDropDownButton(int32_t index, const QString& procedure);
    // Leaves the busy state a wrapper entered.
    void LeaveBusyState(CommandVariant variant);
    // About and Release Notes: the busy flag, the frame busy, the window.
    void RunApplicationWindow(const QString& procedure, const QString& formName,
                              std::unique_ptr<IDialog> (IApplicationDialogs::*factory)());
    // The toolbar tip of a button's row (empty for a separator).
    QString ButtonRowToolbarTip(bool formatToolbar, int32_t index) const;
    // Puts ButtonToolTip on the button (and its drop-down widget).
    void ApplyButtonToolTip(bool formatToolbar, int32_t index);

    // Takes the frame's menu keys off a document window's own menu.
    void ReleaseMenuShortcuts(QMdiSubWindow* sub) const;

    QMdiArea* m_mdiArea = nullptr;
    QHash<QString, QAction*> m_items;
    QHash<QString, QMenu*> m_popups;
    QHash<QString, QString> m_itemImageKeys;
    QToolBar* m_tbrMenuShortCuts = nullptr;
    QToolBar* m_tbrFormatMenuShortcuts = nullptr;
    std::array<QAction*, 25> m_standardButtons{};
    std::array<QAction*, 8> m_formatButtons{};
    std::array<QToolButton*, 8> m_formatDropDowns{};
    std::array<QString, 8> m_formatTags;
    std::array<QString, 8> m_formatImageKeys;
    std::array<QString, 25> m_standardOwnTips;
    std::array<QString, 8> m_formatOwnTips;
    QString m_toolbarTip;
    QHash<QString, QLabel*> m_statusPanels;
    QProgressBar* m_pbProgress = nullptr;
    // The last text SetStatus was given and what the panel showed after it.
    QString m_strLastStatusText;
    QString m_strLastStatusShown;
    QTimer* m_tmrRunningTimer = nullptr;
    QDateTime m_dtmDisplayedTimerStart;
    int32_t m_lngDisplayedTimerTicks = 0;
    int32_t m_lngDisplayedTimerHideTick = 0;
    bool m_blnFormEvent = false;
    std::unique_ptr<CBusyCursor> m_clsBusyCursor;
    std::array<QAction*, 4> m_recentFiles{};
    int m_mousePointer = 0;
    int32_t m_lngOpenDatabaseSchemaCount = 0;
    int32_t m_lngNewSchemaIndex = 0;
    LoadOutcome m_lastLoadOutcome = LoadOutcome::Loaded;
    QStringList m_pendingLoads;
    std::unique_ptr<IPermissionTemplatesINI> m_clsGlobalPermissions;
    QPointer<QMdiSubWindow> m_activeSubWindow;
    bool m_menuNotesConnected = false;
    QString m_shownMenuNote;   // the note a menu wrote last
    int32_t m_closeUnloadMode = 4;   // how closing the frame asks its document windows
    bool m_terminationRequested = false;
    bool m_startUpFinished = false;
    bool m_endingFromOutside = false;
    // The shut-down from outside, run only when no command is running.
    void EndFromOutside();
    // Once a termination request came nobody answers: a modal box or dialog
    // still open (a load's question among them) is dismissed as Escape
    // would, so that what opened it returns.
    void DismissModalDialogs();
    QTimer* m_dismissTimer = nullptr;
    // Arranges the document windows: 1 one above the other, 2 side by side.
    void TileDocumentWindows(int arrangement);
    void RunWindowCommand(const QString& procedure, const std::function<void()>& action);
    // Opens the next queued hand-off once no command runs.
    void OpenPendingLoadRequests();
    QWidget* CreateDocumentWindow();
    void SubWindowActivated(QMdiSubWindow* subWindow);
    // Closes one document window as its close box would; false when the
    // user kept it open.
    bool CloseDocumentWindow(QMdiSubWindow* subWindow, int32_t unloadMode = 0, bool ask = true);
};
