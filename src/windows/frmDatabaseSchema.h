#pragma once
// The document window: one open schema in a child window of the main
// window's frame. It owns its document and is the document's drawing target
// (IDatabaseSchemaWindow): the canvas picClientArea with its scroll bars,
// the render pad, the explorer panel, the undo and redo snapshot stacks and
// the undoable command frame, the file commands, layout, zoom and wheel,
// drawing and the view services, and the canvas's mouse and keyboard.
//
// The implementation is split by aspect: frmDatabaseSchema.cpp (state,
// lifecycle, binding, caption, save question, recovery copies, dropped
// files), *Undo.cpp (stacks, Undo/Redo, the command frame), *File.cpp (file
// commands), *Layout.cpp (layout and scroll bars), *Zoom.cpp (zoom and
// wheel), *Drawing.cpp (drawing and view services, scrolling into view),
// *Explorer.cpp (the explorer panel), and the canvas's input in its own
// files (keys, mouse, drags, hover). The canvas widget is CClientAreaCanvas.

#include "IDatabaseSchemaWindow.h"
#include "udtRectangle.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CBoxSurface;
class CClientAreaCanvas;
class CDatabaseSchema;
class CTimer;
class CToolTip;
class CTreeView;
class QDropEvent;
class QLabel;
class QMimeData;
class QScrollBar;
class QTreeWidgetItem;
class QPainter;
class CSchemaExplorer;

// Unload modes of Form_QueryUnload.
enum enuUnloadMode : int32_t {
    vbFormControlMenu = 0,   // the close box or File > Close
    vbFormCode = 1,          // closed by the program
    vbAppWindows = 2,        // the desktop shuts down or logs out, without interaction
    vbAppTaskManager = 3,    // the program is ended from outside (SIGTERM, SIGHUP, SIGINT)
    vbFormMDIForm = 4,       // the frame closes
};

// The mouse gesture under way (lngMouseState).
enum enuMouseState : int32_t {
    MouseStateIdle = 0,
    MouseStateBoxPressed = 1,
    MouseStateDraggingBoxes = 2,
    MouseStateDraggingEndPoint = 4,
    MouseStateDraggingSegment = 8,
    MouseStateFrameSelect = 16,
    MouseStateExplorerResize = 32,
    MouseStateExplorerExpanding = 64,
};

// How the undoable command frame treats a command.
enum class enuFrameRedraw {
    Always,        // redraw whatever the operation answered
    OnChange,      // record and redraw only on True
    None,          // record on True, never redraw
    RecordFirst,   // record the document before the operation, then redraw
};
struct udtCommandFrame {
    enuFrameRedraw redraw = enuFrameRedraw::OnChange;
    bool timed = false;               // the elapsed-time panel runs meanwhile
    bool unguarded = false;           // runs also while a gesture is under way
    bool cancelMouseEvents = false;   // ends any gesture first
    bool restoreOnRefusal = false;    // on False the document is put back from the frame's copy
    bool withoutCopy = false;         // takes no copy and records nothing
};

class frmDatabaseSchema : public QWidget, public IDatabaseSchemaWindow {
    Q_OBJECT

public:
    explicit frmDatabaseSchema(QWidget* parent = nullptr);
    ~frmDatabaseSchema() override;

    // ---- State (every field starts at zero, False or none) ----
    int16_t intMouseDownShift = 0;
    int32_t lngMouseXOffset = 0;
    int32_t lngMouseYOffset = 0;
    udtRectangle udtObjectDragRectangle;
    bool blnObjectDragMoved = false;
    std::shared_ptr<CTimer> clsMouseMoveTimer;
    int32_t lngSchemaExplorerWidth = 0;
    int32_t lngSchemaExplorerState = 0;   // 0 hidden, 1 collapsed to its grip, 2 expanded
    bool blnSchemaExplorerPinned = false;
    int32_t lngMouseState = 0;            // enuMouseState
    bool blnContextMenuShowing = false;
    std::unique_ptr<CToolTip> clsClientAreaToolTip;
    std::unique_ptr<CToolTip> clsSchemaExplorerToolTip;

    // ---- Controls ----
    CClientAreaCanvas* picClientArea() const { return m_picClientArea; }
    QScrollBar* hsbClientArea() const;
    QScrollBar* vsbClientArea() const;
    QWidget* picExplorer() const { return m_picExplorer; }
    CTreeView* tvwSchemaExplorer() const { return m_tvwSchemaExplorer; }
    QWidget* picExplorerSizingBar() const { return m_picExplorerSizingBar; }
    QLabel* imgPin() const { return m_imgPin; }
    QWidget* picDragLine() const { return m_picDragLine; }

    // ---- Lifecycle and binding (frmDatabaseSchema.cpp) ----
    void Form_Load();
    void Initialize();
    void InitializeToolTips();
    void Clear();
    CDatabaseSchema* dbsDatabaseSchema() const { return m_dbsDatabaseSchema.get(); }
    // Takes the document (the window owns it from now on), binds itself as
    // its drawing target and lays out (Form_Resize). The document held
    // before is released without being emptied.
    void setDbsDatabaseSchema(std::unique_ptr<CDatabaseSchema> document);
    QString strPathAndFileName() const;
    QString strDatabaseSchemaName() const;
    void setStrDatabaseSchemaName(const QString& name);
    bool blnDirty() const;
    void setBlnDirty(bool value);
    void SetFormCaption();
    void Form_Activate();
    void Form_Deactivate();
    void Form_LostFocus();
    void Form_QueryUnload(bool& cancel, int32_t unloadMode);
    // The unload mode the next close asks with (the frame sets it before it
    // closes the window for its own reasons); back to the close box after.
    int32_t lngUnloadMode = vbFormControlMenu;
    void Form_Unload();
    // The save question of a close, as a table: true when the close may go
    // on (Yes and saved, No, or nothing changed), false on Cancel or a
    // failed save.
    bool AskToSaveChanges();
    // Writes a changed document as a recovery copy under Recovery/ in the
    // program folder; the document, its path, its flags and the recent-file
    // list stay as they were. Answers the copy's path, empty when nothing was
    // written (no changes, or a failure that is logged).
    QString WriteRecoveryCopy();
    // The recovery copy's file name: the base name of the file (or the
    // document's name without one) as a safe file name, "-", the time
    // yyyyMMdd-HHmmss and ".xtwr".
    static QString RecoveryCopyFileName(const QString& pathAndFileName, const QString& name,
                                        const QDateTime& time);
    // Files dragged over or dropped on the window or its canvas: the main
    // window judges and opens them.
    void Form_OLEDragOver(QDropEvent* event);
    void Form_OLEDragDrop(QDropEvent* event);
    // The local files of a drag.
    static QStringList DroppedFiles(const QMimeData* data);

    // ---- Undo and redo (frmDatabaseSchemaUndo.cpp) ----
    void PushUndo(CDatabaseSchema* source, bool clearRedo);
    // Takes the copy over as the newest undo step.
    void PushUndo(std::unique_ptr<CDatabaseSchema> copy, bool clearRedo);
    void PushRedo(CDatabaseSchema* source);
    std::unique_ptr<CDatabaseSchema> PopUndo();
    std::unique_ptr<CDatabaseSchema> PopRedo();
    void ClearUndo();
    void ClearRedo();
    void SyncronizeUndoRedoLimits();
    void ConfigureUndoRedoFunctionality();
    int32_t lngUndoCount() const { return static_cast<int32_t>(dbsUndoStack.size()); }
    int32_t lngRedoCount() const { return static_cast<int32_t>(dbsRedoStack.size()); }
    // The snapshot at a place of a stack (1 the newest), null outside it.
    CDatabaseSchema* UndoSnapshot(int32_t position) const;
    CDatabaseSchema* RedoSnapshot(int32_t position) const;
    void Undo();
    void Redo();
    // Runs a document operation as one undoable step in the form the frame
    // gives; procedure names the command in the log. Answers the
    // operation's answer (false when it did not run or failed).
    bool RunCommand(const char* procedure, const udtCommandFrame& frame, const std::function<bool()>& operation);

    // ---- File commands (frmDatabaseSchemaFile.cpp) ----
    void ReloadOpenNamingConvention(const QString& fileName);
    bool LoadDatabaseSchemaFile(const QString& pathAndFileName);
    bool SaveAsDatabaseSchemaFile();
    void SaveDatabaseSchemaFile();
    bool GenerateSQL(bool selectedOnly);

    // ---- Layout and scroll bars (frmDatabaseSchemaLayout.cpp) ----
    void Form_Resize() override;
    void HandleFormResize();
    void SetPageSize();
    void SetSchemaExplorerPageSize();
    void SetScrollbars();
    void SetScrollbarSizeAndPosition();
    void SetScrollbarRange();
    void SetScrollbarVisibility();
    void SetVerticalScrollValue(int32_t value);
    void SetHorizontalScrollValue(int32_t value);
    int32_t LimitVerticalScrollValueIfDragging(int32_t value);
    int32_t LimitHorizontalScrollValueIfDragging(int32_t value);
    void vsbClientArea_Change();
    void hsbClientArea_Change();
    // Half an inch in pixels across (48 at 96 dots per inch).
    int32_t HalfInchPixels() const;
    // Whether each bar is shown (a hidden bar's value moves nothing).
    bool VerticalBarShown() const { return m_verticalBarShown; }
    bool HorizontalBarShown() const { return m_horizontalBarShown; }
    // The step a bar's page gives: a tenth of it, rounded, made odd.
    static int32_t ScrollbarSmallChange(int32_t largeChange);

    // ---- Zoom and wheel (frmDatabaseSchemaZoom.cpp) ----
    int16_t intZoomLevel() const { return m_intZoomLevel; }
    void setIntZoomLevel(int16_t level);
    float sngZoomPercentage() const override;
    // The factor of a zoom level: 1 - n x 0.05 for level -n, as single precision.
    static float ZoomFactorOfLevel(int32_t level);
    // The percentage shown for a level: 100 - 5n.
    static int32_t ZoomPercentOfLevel(int32_t level);
    void ZoomIn();
    void ZoomOut();
    void Zoom(int32_t& level);
    void ZoomClientArea();
    void ConfigureZoomFunctionality();
    void HandleMouseWheelEvent(int32_t keyState, int32_t delta);

    // ---- Drawing and view services (frmDatabaseSchemaDrawing.cpp) ----
    void DrawDatabaseSchema(bool force, bool status) override;
    void DrawGridLines();
    void DrawPageNumbers();
    // Whether a rectangle in client pixels may put a pixel on the canvas.
    bool MeetsClientArea(const udtRectangle& rectangle) const;
    bool IsRectangleInVisibleClientArea(const udtRectangle& rectangle, bool completely) const override;
    void ClearClientArea(bool drawGrid) override;
    void HighlightRectangle(const udtRectangle& rectangle) override;
    // Shows the canvas again over the boxes a smart redraw painted (diagram units).
    void RepaintRectangles(const std::vector<udtRectangle>& rectangles) override;
    void ScrollToRectangle(const udtRectangle& rectangle) override;
    void VerticalScrollToRectangle(const udtRectangle& rectangle);
    void HorizontalScrollToRectangle(const udtRectangle& rectangle);
    // The canvas's persistent image (what is shown) and background picture,
    // both of the visible canvas's size.
    // The colours the diagram is drawn in: the active ones, also while a busy
    // state has the window disabled (a document loads under one).
    QPalette DiagramPalette() const;
    QImage& ClientAreaImage() { return m_clientAreaImage; }
    const QImage& ClientAreaImage() const { return m_clientAreaImage; }
    QImage& ClientAreaBackground() { return m_clientAreaBackground; }
    // The image becomes the background picture (a press and a highlight do this).
    void SaveClientAreaBackground();
    // Puts the background picture back into the image (blank without one).
    void RestoreClientAreaBackground();
    // The visible canvas in pixels.
    int32_t ClientAreaWidth() const;
    int32_t ClientAreaHeight() const;

    // ---- The document's window services ----
    double ScaleInchesToPixelsX(double inches) const override;
    double ScaleInchesToPixelsY(double inches) const override;
    ISchemaExplorer* SchemaExplorer() override;
    QPaintDevice* ClientAreaPaintDevice() override;
    double ClientAreaScaleLeft() const override;
    double ClientAreaScaleTop() const override;
    void Refresh() override;
    bool Enabled() const override { return isEnabled(); }
    int MousePointer() const override { return m_mousePointer; }
    void SetMousePointer(int pointer) override;
    IBoxSurface* picScratchPad() override;
    QFont ScratchPadFont() const override { return font(); }
    QColor ScratchPadForeColor() const override { return palette().color(QPalette::WindowText); }

    // ---- Explorer panel (frmDatabaseSchemaExplorer.cpp) ----
    int32_t GetCurrentSchemaExplorerWidth() const;
    void CollapseExplorer();
    void ExpandExplorer();
    void ToggleSchemaExplorer();
    void CollapseExplorerIfNeeded();
    void ConfigureSchemaExplorerVisiblity();
    void DrawSchemaExplorer();
    void LoadSchemaExplorer(bool keepSelection);
    void picExplorerSizingBar_MouseDown(int32_t button, int32_t shift, float x, float y);
    void picExplorerSizingBar_MouseUp(int32_t button, int32_t shift, float x, float y);
    // ---- Schema explorer tree (modSchemaExplorerUtilities.cpp builds it) ----
    // The node was opened or closed, by the user or by code; the node is
    // already in its new state.
    void tvwSchemaExplorer_Expand(QTreeWidgetItem* node);
    void tvwSchemaExplorer_Collapse(QTreeWidgetItem* node);
    void LoadSchemaExplorerNode(const QString& folderKey, bool keepSelection);
    // Actions on the tree's selected node (frmDatabaseSchemaExplorerActions.cpp);
    // add, edit and delete record one undo step when they report a change.
    void EditSelectedSchemaExplorerObject();
    void AddSelectedSchemaExplorerObject();
    void DeleteSelectedSchemaExplorerObject();
    void CopySelectedSchemaExplorerObject();
    void CopySelectedSchemaExplorerTableInsertStatement();
    void CopySelectedSchemaExplorerObjectSQL();
    void GotoSelectedSchemaExplorerObject();
    // Panel commands.
    void ExpandExplorerIfNeeded();
    void HideSchemaExplorer();
    void ToggleSchemaExplorerPin();
    void ConfigureSchemaExplorerPin();
    void AutoSizeSchemaExplorer();
    void RefreshSchemaExplorer(bool keepSelection);
    void CollapseSchemaExplorerNodes();
    void ExpandSchemaExplorerNodes();
    // The tree's events.
    void tvwSchemaExplorer_DblClick();
    void picExplorerSizingBar_DblClick();
    void picExplorerSizingBar_MouseMove(float x);
    void tvwSchemaExplorer_GotFocus();
    void tvwSchemaExplorer_LostFocus();
    void tvwSchemaExplorer_KeyDown(int32_t keyCode, int32_t shift);
    void tvwSchemaExplorer_MouseMove(const QPoint& point);
    // The tooltip's title and text for a point of the tree's viewport.
    void GetSchemaExplorerToolTip(const QPoint& point, QString& title, QString& text);
    // The explorer's context menu at a point of the control (pixels): the
    // main window's menu for the selected node's flags.
    void HandleSchemaExplorerRightClick(QWidget* control, const QPoint& point);
    // The panel's drawing on its paint events.
    void PaintSchemaExplorer(QPainter& painter);
    void PaintSchemaExplorerSizingBar(QPainter& painter);
    // The open width cut to leave 190 to the canvas, and at least the grip's.
    int32_t ClampSchemaExplorerWidth(int32_t panelWidth) const;

    // ---- Document commands (frmDatabaseSchemaInsert.cpp, *Manage.cpp,
    // *Format.cpp, *Edit.cpp, *Dialogs.cpp). Each runs as one undoable step
    // and does nothing while a gesture is under way.
    void InsertForeignKey(bool useSelection);
    void InsertComment();
    void InsertIndex(bool useSelection);
    void InsertRule();
    void InsertType();
    void InsertUniqueConstraint(bool useSelection);
    void InsertCheckConstraint(bool useSelection);
    void InsertStoredProcedure(bool useSelection);
    void InsertFunction();
    void InsertTrigger(bool useSelection);
    void InsertTable(bool useSelection);
    void InsertView(bool useSelection);
    // The diagram point of the last press for a new box: the press point
    // divided by the zoom, held 14 inside the page grid; the press point
    // becomes that point zoomed again.
    void ClampInsertPosition(int32_t& x, int32_t& y);

    void ManageForeignKeys();
    void ManageTables();
    void ManageTriggers();
    void ManageViews();
    void ManageComments();
    void ManageIndexes();
    void ManageUniqueConstraints();
    void ManageCheckConstraints();
    void ManageStoredProcedures();
    void ManageFunctions();
    void ManageRules();
    void ManageTypes();
    void ManageObjectPermissions();
    void ManageObjectNames();
    void ManageObjectOwners();

    bool ArrangeSchemaObjects();
    void BringSelectedObjectsToFront();
    void SendSelectedObjectsToBack();
    void StraightenSelectedForeignKeyLines();
    void StraightenSelectedTableForeignKeyLines();
    void StraightenAllForeignKeyLines();
    void ResetAllForeignKeyEndPoints();
    void ResetSelectedForeignKeyEndPoints();
    void ResetSelectedTableForeignKeyEndPoints();
    void ToggleFormatLock();
    // Alignment, centring and spacing of the selection: a step when the
    // document carried it out, a redraw always.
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
    void SpaceSelectedObjects_HorizontalMakeEqual();
    void SpaceSelectedObjects_HorizontalIncrease();
    void SpaceSelectedObjects_HorizontalDecrease();
    void SpaceSelectedObjects_HorizontalRemove();
    void SpaceSelectedObjects_VerticalMakeEqual();
    void SpaceSelectedObjects_VerticalIncrease();
    void SpaceSelectedObjects_VerticalDecrease();
    void SpaceSelectedObjects_VerticalRemove();

    void Delete(bool lastHitFirst);
    void Cut();
    void Copy();
    void CopySQL();
    void CopyInsertStatement();
    bool Paste();
    void SelectAllObjects();
    void SelectAllComments();
    void SelectAllTables();
    void SelectAllViews();
    void DeselectAllObjects(bool clearLastHits, bool configureMenus);
    void InvertSelection();

    bool ReverseEngineer();
    void SchemaGoto();
    void PrintSetup();
    void PrintDatabaseSchema();
    void PrintPreviewDatabaseSchema();
    bool EditSchemaProperties(bool newSchema);
    void EditBeforeAfterScripts();
    void EditSchemaTargetDatabase();
    void Properties();
    // The kind of object Properties edits at the last mouse position
    // (enuSchemaObjectType); enuSchemaObjectSchemaProperties on empty canvas.
    int32_t PropertiesObjectKind();
    void Search();

    // ---- Canvas input (the input files; entry points the canvas calls) ----
    // Buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt;
    // x and y in canvas coordinates (client pixel plus the scroll value).
    void picClientArea_MouseDown(int32_t button, int32_t shift, float x, float y);
    void picClientArea_MouseMove(int32_t button, int32_t shift, float x, float y);
    void picClientArea_MouseUp(int32_t button, int32_t shift, float x, float y);
    void picClientArea_DblClick(int32_t shift);
    void picClientArea_LostFocus();
    // The keyboard's context-menu request over the canvas.
    void picClientArea_ContextMenuKey();
    // Ends any gesture under way (state back to 0, clip freed, feedback gone).
    void CancelMouseEvents();
    // The pointer in canvas coordinates, divided by the zoom with unzoom.
    void GetCurrentMousePosition(bool unzoom, int32_t& x, int32_t& y);
    // The box drag's axis lock may write x or y.
    void HandleMouseMove_DragSelectedObjects(int32_t& x, int32_t& y, bool scroll);
    void HandleMouseMove_FrameSelect(int32_t x, int32_t y, bool scroll);
    void HandleMouseMove_DragSelectedForeignKey(int32_t x, int32_t y, bool scroll);
    // Installs the key preview on the window and its controls (the window
    // sees keys before its controls); run once when the controls are built.
    void InitializeKeyPreview();

    // ---- Canvas input: keys, gestures, clips, double-click, menu, hover ----
    // (frmDatabaseSchemaKeys.cpp, *Mouse.cpp, *Drag.cpp, *Clip.cpp, *Hover.cpp)
    // Keys: the window sees them before its controls; a consumed key sets
    // keyCode to 0. Shift 1, Ctrl 2, Alt 4, added.
    void Form_KeyDown(int16_t& keyCode, int16_t shift);
    void HandleScrollKeyDown(int16_t& keyCode, int16_t shift);
    void HandleSchemaActionKeyDown(int16_t& keyCode, int16_t shift);
    void HandleZoomKeyDown(int16_t& keyCode, int16_t shift);
    // Mode 2 to the bar's end, 1 one large step, any other one small step.
    void HandleScrollUpOrLeft(bool vertical, int16_t mode);
    void HandleScrollDownOrRight(bool vertical, int16_t mode);
    // Whether Form_KeyDown would consume the key (asked before the menus' shortcuts).
    bool WouldConsumeKey(int16_t keyCode, int16_t shift) const;
    void picClientArea_KeyUp(int16_t& keyCode, int16_t shift);
    // The left press at a point in diagram units, and its hit tests.
    void HandleMouseDown_LeftButton(int32_t x, int32_t y);
    bool PerformLeftClickTableHitTest(int32_t x, int32_t y);
    bool PerformLeftClickViewHitTest(int32_t x, int32_t y);
    bool PerformLeftClickCommentHitTest(int32_t x, int32_t y);
    bool PerformLeftClickForeignKeyHitTest(int32_t x, int32_t y);
    // State 1 becomes 2: the document builds the drag images.
    void InitializeObjectDrag();
    // Double-click (the modifiers of the double-click event), right press,
    // context menu (x, y in canvas coordinates) and hover (diagram units).
    bool PerformDoubleClickTests(int16_t shift);
    bool PerformForeignKeyDoubleClickTests(int32_t x, int32_t y, int16_t shift, bool& changed);
    void HandleMouseDown_RightButton(int32_t x, int32_t y);
    bool PerformRightClickTableHitTest(int32_t x, int32_t y);
    bool PerformRightClickViewHitTest(int32_t x, int32_t y);
    bool PerformRightClickCommentHitTest(int32_t x, int32_t y);
    bool PerformRightClickForeignKeyHitTest(int32_t x, int32_t y);
    void HandleClientAreaRightClick(double x, double y);
    void PerformMouseOverTests(int32_t x, int32_t y);
    void GetMouseOverTestData(int32_t x, int32_t y, int32_t& pointer, QString& statusText, QString& tipText);
    // Gestures and the release (canvas coordinates).
    void AnalyzeShiftForForeignKeyDrag(bool& straighten, bool& reset, int32_t& x, int32_t& y);
    void DrawFrameSelect(int32_t x, int32_t y);
    void HandleMouseUp_LeftButton(int32_t x, int32_t y);
    void HandleMouseUp_LeftButton_ParseEvents(int32_t x, int32_t y);
    bool HandleMouseUp_LeftButton_DragSelectedObjects(int32_t x, int32_t y);
    void HandleMouseUp_LeftButton_NoMovement();
    // Cursor clips (x, y: the press point in diagram units) and automatic
    // scrolling (canvas coordinates).
    void ClipFrameSelect();
    void ClipSelectedObjects();
    void ClipSelectedEndPoint();
    void ClipSelectedLine(int32_t x, int32_t y);
    void ClipEntireSelectedForeignKey(int32_t x, int32_t y);
    // The destination may be the source itself.
    void KeepRectangleInClientArea(const udtRectangle& source, udtRectangle& destination);
    void PerformMouseScroll(int32_t x, int32_t y);
    void PerformVerticleMouseScroll(int32_t y, int32_t step);
    void PerformHorizontalMouseScroll(int32_t x, int32_t step);

private:
    // One box kind as the presses see it: its hit test (recording the hit),
    // the ID hit last, and its selection.
    struct udtBoxKind {
        std::function<bool(int32_t x, int32_t y)> hitTest;
        std::function<int32_t()> lastHitID;
        std::function<bool(int32_t id)> isSelected;
        std::function<void(int32_t id, bool select, bool deselectAllFirst)> setSelected;
    };
    enum class enuBoxKind { Table, View, Comment };
    // The kind's operations on the document; selection changes refresh the
    // menus and redraw smartly or not.
    static udtBoxKind BoxKindOf(CDatabaseSchema* document, enuBoxKind kind, bool smartRedraw);
    bool PressBox(int32_t x, int32_t y, const udtBoxKind& kind);
    bool RightPressBox(int32_t x, int32_t y, const udtBoxKind& kind);
    void StepScrollBar(bool vertical, int16_t mode, bool forward);
    bool SchemaExplorerHasFocus() const;
    // The focus goes back to the control inside the window that had it last
    // (the canvas when none); nothing when that control has it.
    void TakeKeyboardFocus();
    void OpenContextMenuFromKeyboard();
    // The insert command of a Shift+Ctrl insert key, with the selection flag.
    void InsertCommandForKey(int16_t keyCode);
    // Holds a canvas point inside the cursor clip.
    void ClampCanvasPointToCursorClip(float& x, float& y) const;
    // Erases the drag feedback: the image becomes the background picture again.
    void ClearClientAreaFeedback();
    void ClipForeignKeyDrag(int32_t pressX, int32_t pressY);
    udtRectangle CanvasToClientRectangle(const udtRectangle& rectangle) const;
    // Moves a canvas rectangle into client pixels, holds it to the canvas and clips the cursor to it.
    void ApplyClientAreaClip(const udtRectangle& canvasRectangle);
    class CKeyPreview* m_keyPreview = nullptr;
    bool m_blnContextMenuKeyShown = false;   // the menu of this key stroke is open or was
public:

Q_SIGNALS:
    // The window's caption changed (the sub-window follows it).
    void CaptionChanged(const QString& caption);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A close (its sub-window's close box, File > Close, the frame closing)
    // asks Form_QueryUnload and, unless cancelled, unloads the window.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class CClientAreaCanvas;
    void BuildControls();
    void InitializeExplorerPanel();
    bool ResizeAllowed() const;

    std::unique_ptr<CDatabaseSchema> m_dbsDatabaseSchema;
    // While RunCommand's operation runs: the copy taken just before it, which
    // becomes the undo step (null without one). An operation whose first
    // change is the table editor hands it to the editor for its Cancel.
    CDatabaseSchema* m_dbsCommandCopy = nullptr;

public:
    std::vector<std::unique_ptr<CDatabaseSchema>> dbsUndoStack;   // [0] the newest
    std::vector<std::unique_ptr<CDatabaseSchema>> dbsRedoStack;

private:
    int16_t m_intZoomLevel = 0;
    int m_mousePointer = 0;
    CClientAreaCanvas* m_picClientArea = nullptr;
    QWidget* m_picExplorer = nullptr;
    CTreeView* m_tvwSchemaExplorer = nullptr;
    QWidget* m_picExplorerSizingBar = nullptr;
    QLabel* m_imgPin = nullptr;
    QWidget* m_picDragLine = nullptr;
    // The explorer object the document reaches its tree through.
    std::shared_ptr<CSchemaExplorer> m_schemaExplorer;
    std::unique_ptr<CBoxSurface> m_picScratchPad;
    QImage m_clientAreaImage;
    QImage m_clientAreaBackground;
    bool m_hasBackground = false;
    // Layout: the canvas size the scroll formulas work with, which bars are
    // shown, and the canvas's scroll origin (the shown bars' values).
    int32_t m_canvasWidth = 0;
    int32_t m_canvasHeight = 0;
    bool m_verticalBarShown = false;
    bool m_horizontalBarShown = false;
    int32_t m_scaleLeft = 0;
    int32_t m_scaleTop = 0;
    // Makes the image and the background the viewport's size (blank when it changed).
    void FitClientAreaImage();
};
