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

#include "IMainWindowServices.h"
#include "IMainWindowSettings.h"

#include <QDateTime>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <memory>

class CBusyCursor;
class IDocumentCommandTarget;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;
class QToolButton;

class frmMain : public QMainWindow, public IMainWindowSettings, public IMainWindowServices {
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

    // ---- Menu and toolbar state --------------------------------------------
    void ConfigureStandardMenuOptions();
    void ConfigureUndoRedoFunctionality(bool blnUndo, bool blnRedo);
    void ConfigureCutCopyPastFunctionality(bool blnCutCopy, bool blnPaste, bool blnCopyInsertStatement,
                                           bool blnCopySQL) override;
    void ConfigureZoomFunctionality(bool blnZoomOut, bool blnNormalSize, bool blnZoomIn, int32_t lngZoomPercentage);
    void ConfigureAlignmentFunctionality(bool blnAlign, bool blnCenterInPage, bool blnCenterInSchema, bool blnOrder,
                                         bool blnStraightenAll, bool blnStraightenSelected, bool blnResetAll,
                                         bool blnResetSelected, bool blnLocked, bool blnDeleteSelection) override;
    void ConfigureSchemaExplorerVisiblity(bool blnVisible);
    void ConfigureMenuFormatFunctionality(bool blnAlign, bool blnCenterInPage, bool blnCenterInSchema,
                                          bool blnOrder, bool blnStraightenAll, bool blnStraightenSelected,
                                          bool blnResetAll, bool blnResetSelected, bool blnLocked,
                                          bool blnDeleteSelection);
    void ConfigureToolbarFormatFunctionality(bool blnAlign, bool blnCenterInPage, bool blnCenterInSchema,
                                             bool blnOrder, bool blnStraightenAll, bool blnStraightenSelected,
                                             bool blnLocked, bool blnDeleteSelection);
    void ConfigureFormatLockDisplay(bool blnLocked);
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
    void Delete(bool blnSelected);
    void Search();
    void Goto();
    void SelectAllObjects();
    void SelectAllComments();
    void SelectAllTables();
    void SelectAllViews();
    void DeselectAllObjects();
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
    void GenerateSQL(bool selectedOnly);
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
    void Zoom(int32_t level);
    void ZoomIn();
    void ZoomOut();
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
    void DeleteSelectedSchemaExplorerObject();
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

    // ---- The rest of the main-window seam ----------------------------------
    bool Enabled() const override { return isEnabled(); }
    void RefreshStatusBar() override;
    int MousePointer() const override;
    void SetMousePointer(int pointer) override;

    // The minimum size: 8000 x 4900 twips at the screen's logical DPI.
    static QSize MinimumFrameSize();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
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
    void RunFormatDropDownCommand(const QString& key);
    // Leaves the busy state a wrapper entered.
    void LeaveBusyState(CommandVariant variant);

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
    QTimer* m_tmrRunningTimer = nullptr;
    QDateTime m_dtmDisplayedTimerStart;
    int32_t m_lngDisplayedTimerTicks = 0;
    int32_t m_lngDisplayedTimerHideTick = 0;
    bool m_blnFormEvent = false;
    std::unique_ptr<CBusyCursor> m_clsBusyCursor;
    std::array<QAction*, 4> m_recentFiles{};
    int m_mousePointer = 0;
};
