// The busy flag and the command protocol: every command that works on a
// document takes the flag, finds the active document window, shows a busy
// state, runs the window's operation, gives the focus back and frees the
// flag. One command runs at a time; a second one is refused with a beep.

#include "frmMain.h"

#include "CBusyCursor.h"
#include "IDocumentCommandTarget.h"
#include "IUserInterface.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSet>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

// Takes the busy flag when set is true and frees it when false. The result tells a caller whether
// it may go on: true for a flag taken or freed, false when another command already holds it or
// when something here threw. The beep argument counts only for a refused take; a release ignores
// it.
bool frmMain::SetFormEvent(bool set, bool beep)
{
    try {
        // The flag is cleared before anything is scheduled, so whatever is queued below finds the
        // frame free. A termination request comes first and returns early, leaving pending
        // documents unopened; before start-up has finished, the request is passed over and the
        // pending loads still get their turn.
        if (!set) {
            m_blnFormEvent = false;
            // A termination request that came meanwhile is carried out now;
            // a document handed over meanwhile opens now, as its own command.
            if (m_terminationRequested && m_startUpFinished) {
                // A zero timer runs the lambda from the event loop, after the finishing command
                // has returned, so the frame is not ended beneath its own caller. Another command
                // may take the flag before the timer fires; the lambda then does nothing, and that
                // command's own release schedules it again.
                QTimer::singleShot(0, this, [this] {
                    if (!m_blnFormEvent)
                        EndFromOutside();
                });
                return true;
            }
            if (!m_pendingLoads.isEmpty())
                QTimer::singleShot(0, this, [this] { OpenPendingLoadRequests(); });
            return true;
        }
        if (!m_blnFormEvent) {
            m_blnFormEvent = true;
            return true;
        }
        if (beep)
            UserInterface().Beep();
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::SetFormEvent"));
    }
    return false;
}

// Returns the widget inside the current MDI window, or null when there is no MDI area, no window,
// or one marked with the tw_closing property. The pointer is good only for the moment: an
// operation may close the window, so callers ask again instead of keeping it.
QWidget* frmMain::frmCurrentDatabaseSchema() const
{
    if (!m_mdiArea)
        return nullptr;
    // currentSubWindow still answers while the application itself is inactive, where
    // activeSubWindow would give null.
    QMdiSubWindow* current = m_mdiArea->currentSubWindow();
    if (!current || current->property("tw_closing").toBool())
        return nullptr;
    return current->widget();
}

// Wraps a document widget in an MDI window, shows it and makes it the active one. Returns null for
// a null widget or after a failure, which is reported here rather than passed on, so the caller
// has to check the result.
QMdiSubWindow* frmMain::AddDocumentWindow(QWidget* documentWindow)
{
    try {
        if (!documentWindow)
            return nullptr;
        QMdiSubWindow* sub = m_mdiArea->addSubWindow(documentWindow);
        // Closing deletes the sub-window along with the document widget inside it, so pointers to
        // either one end there. The destroyed signal connected below relies on this deletion to
        // refresh the menu.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        ReleaseMenuShortcuts(sub);
        // A closing window no longer counts as the current one, so the menu
        // states computed while it goes describe the windows that remain.
        connect(sub, &QObject::destroyed, this, [this] { ConfigureStandardMenuOptions(); });
        // The filter goes on before show(), so the frame also sees the events that showing and
        // activating the window cause.
        sub->installEventFilter(this);
        sub->show();
        m_mdiArea->setActiveSubWindow(sub);
        return sub;
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::AddDocumentWindow"));
        return nullptr;
    }
}

// The document window's own menu (Restore, Move, ..., Close) comes with the
// platform's keys, and on X11 Close claims Ctrl+W, which Insert > View owns:
// Qt then calls every press ambiguous and runs neither. Each key a menu item
// of the frame holds is taken off that menu; Close keeps Ctrl+F4.
void frmMain::ReleaseMenuShortcuts(QMdiSubWindow* sub) const
{
    QMenu* menu = sub->systemMenu();
    if (menu == nullptr)
        return;
    // Collects every shortcut held by the frame's menu items, secondary ones included, because a
    // clash with any of them makes the key ambiguous. The set is built anew for each window, so it
    // reflects the keys in force when that window is added.
    QSet<QKeySequence> taken;
    for (const QAction* item : std::as_const(m_items))
        for (const QKeySequence& key : item->shortcuts())
            taken.insert(key);
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    const QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    // Example: with Ctrl+W taken by the frame, a Close action given Ctrl+W and Ctrl+F4 keeps only
    // Ctrl+F4. One given Ctrl+W alone ends up with an empty list and gets Ctrl+F4 put in.
    for (QAction* action : menu->actions()) {
        const QList<QKeySequence> given = action->shortcuts();
        QList<QKeySequence> kept;
        for (const QKeySequence& key : given)
            if (!taken.contains(key))
                kept.append(key);
        // Close is recognised by the platform's Close keys, not by its text, which may be
        // translated. The test reads the given list, not the kept one: once Ctrl+W has been
        // dropped, the action might no longer be recognisable.
        const bool closes = std::any_of(given.begin(), given.end(),
                                        [&closeKeys](const QKeySequence& key) { return closeKeys.contains(key); });
        // Ctrl+F4 is added only if it is not already there and no frame item uses it; otherwise
        // the addition would bring back the same ambiguity.
        if (closes && !kept.contains(closeKey) && !taken.contains(closeKey))
            kept.prepend(closeKey);
        if (kept != given)
            action->setShortcuts(kept);
    }
}

// Undoes the busy state that RunDocumentCommand entered. The choice between the form's own cursor
// and the shared m_clsBusyCursor must match the one made on entry, or one would stay busy while
// the other is released without having been set. Zoom falls in the second group.
void frmMain::LeaveBusyState(CommandVariant variant)
{
    if (variant == CommandVariant::FormCursor || variant == CommandVariant::FormRepaint)
        SetBusyCursor(this, false);
    else if (m_clsBusyCursor)
        m_clsBusyCursor->SetBusyCursor(false, false);
}

// Runs one named operation on the current document window under the protocol. The wrapper name is
// used only for failure reports, while operation is the string the window receives and the status
// text shows. Without a current window nothing runs and no message appears, but the flag is still
// freed. Exceptions are reported here and do not reach the caller.
void frmMain::RunDocumentCommand(const QString& wrapper, CommandVariant variant, const QString& operation,
                                 const QVariantList& arguments, FocusTarget focus)
{
    // Zoom commands neither take nor free the flag, so they run even while another command holds
    // it. The same value guards the release at the end; freeing without having taken would release
    // the other command's flag.
    const bool takesFlag = variant != CommandVariant::Zoom;
    if (takesFlag && !SetFormEvent(true, true))
        return;
    bool busy = false;
    try {
        QWidget* window = frmCurrentDatabaseSchema();
        if (window) {
            const bool formCursor = variant == CommandVariant::FormCursor || variant == CommandVariant::FormRepaint;
            if (formCursor)
                SetBusyCursor(this, true);
            else if (m_clsBusyCursor)
                m_clsBusyCursor->SetBusyCursor(true, false);
            // Set only after the cursor call has succeeded, so the catch block knows that a nested
            // cursor is there to be released.
            busy = true;
            // The window is used only through this interface. RaiseObjectNotSet must not return
            // normally, because target is dereferenced right after it; what it throws lands in the
            // catch block below.
            IDocumentCommandTarget* target = DocumentCommandTarget(window);
            if (!target)
                RaiseObjectNotSet();
            // The repaint variants redraw the window before the operation starts, so it does not
            // show stale content while the work goes on.
            if (variant == CommandVariant::NestedRepaint || variant == CommandVariant::FormRepaint)
                target->RepaintNow();
            // A false result means the window did not carry out the operation. That is no failure:
            // the user sees a status text such as "Not available yet: SchemaGoto", and the busy
            // state and focus steps follow as usual.
            if (!target->RunDocumentOperation(operation, arguments))
                SetStatus(QStringLiteral("Not available yet: ") + operation);
            // Cleared before the release so that an exception in the focus steps does not release
            // the nested cursor a second time, which would upset its count.
            busy = false;
            LeaveBusyState(variant);
            // The window may have gone during the operation: ask again.
            QWidget* now = frmCurrentDatabaseSchema();
            // Focus moves only if a document window is still current, and it may be a different
            // one from the window that ran the operation. The explorer tree is therefore fetched
            // from the new window, with null passed when that window has no command target.
            // FocusTarget::None leaves focus where the operation put it.
            if (now && focus == FocusTarget::Window) {
                SetObjectFocus(now);
            } else if (now && focus == FocusTarget::Tree) {
                IDocumentCommandTarget* nowTarget = DocumentCommandTarget(now);
                SetObjectFocus(nowTarget ? nowTarget->ExplorerTree() : nullptr, now);
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::") + wrapper);
        // The nested cursor is released only if it was entered and not yet left. The form cursor
        // variants are switched off after any failure, whatever the value of busy.
        if (busy || variant == CommandVariant::FormCursor || variant == CommandVariant::FormRepaint)
            LeaveBusyState(variant);
    }
    // Placed after the try block so that success, a missing window and a reported failure all free
    // the flag. This release is also what lets a waiting termination or document load go ahead.
    if (takesFlag)
        SetFormEvent(false, true);
}

// ---- Edit and print ----------------------------------------------------

void frmMain::Undo()
{
    // The clipboard and undo commands use NestedRepaint: the window is redrawn first and the
    // shared busy cursor is used, not the form's own.
    RunDocumentCommand(QStringLiteral("Undo"), CommandVariant::NestedRepaint, QStringLiteral("Undo"));
}

void frmMain::Redo()
{
    RunDocumentCommand(QStringLiteral("Redo"), CommandVariant::NestedRepaint, QStringLiteral("Redo"));
}

void frmMain::Cut()
{
    RunDocumentCommand(QStringLiteral("Cut"), CommandVariant::NestedRepaint, QStringLiteral("Cut"));
}

void frmMain::Copy()
{
    RunDocumentCommand(QStringLiteral("Copy"), CommandVariant::NestedRepaint, QStringLiteral("Copy"));
}

void frmMain::CopySQL()
{
    RunDocumentCommand(QStringLiteral("CopySQL"), CommandVariant::NestedRepaint, QStringLiteral("CopySQL"));
}

void frmMain::CopyInsertStatement()
{
    RunDocumentCommand(QStringLiteral("CopyInsertStatement"), CommandVariant::NestedRepaint,
                       QStringLiteral("CopyInsertStatement"));
}

void frmMain::Paste()
{
    RunDocumentCommand(QStringLiteral("Paste"), CommandVariant::NestedRepaint, QStringLiteral("Paste"));
}

void frmMain::Delete(bool blnSelected)
{
    // The braces build a one-element argument list. The window reads arguments by position, so
    // their order and number must fit what the operation expects.
    RunDocumentCommand(QStringLiteral("Delete"), CommandVariant::NestedRepaint, QStringLiteral("Delete"),
                       {blnSelected});
}

void frmMain::Search()
{
    RunDocumentCommand(QStringLiteral("Search"), CommandVariant::NestedCursor, QStringLiteral("Search"));
}

void frmMain::Goto()
{
    // The operation name differs from the method name here: a failure is reported as
    // frmMain::Goto, while the window is asked for SchemaGoto.
    RunDocumentCommand(QStringLiteral("Goto"), CommandVariant::FormCursor, QStringLiteral("SchemaGoto"));
}

void frmMain::SelectAllObjects()
{
    RunDocumentCommand(QStringLiteral("SelectAllObjects"), CommandVariant::NestedCursor,
                       QStringLiteral("SelectAllObjects"));
}

void frmMain::SelectAllComments()
{
    RunDocumentCommand(QStringLiteral("SelectAllComments"), CommandVariant::NestedCursor,
                       QStringLiteral("SelectAllComments"));
}

void frmMain::SelectAllTables()
{
    RunDocumentCommand(QStringLiteral("SelectAllTables"), CommandVariant::NestedCursor,
                       QStringLiteral("SelectAllTables"));
}

void frmMain::SelectAllViews()
{
    RunDocumentCommand(QStringLiteral("SelectAllViews"), CommandVariant::NestedCursor,
                       QStringLiteral("SelectAllViews"));
}

void frmMain::DeselectAllObjects()
{
    // Two positional arguments are handed over with the operation; the compiler checks neither
    // their number nor their meaning against the window's side.
    RunDocumentCommand(QStringLiteral("DeselectAllObjects"), CommandVariant::NestedCursor,
                       QStringLiteral("DeselectAllObjects"), {true, true});
}

void frmMain::InvertSelection()
{
    RunDocumentCommand(QStringLiteral("InvertSelection"), CommandVariant::NestedCursor,
                       QStringLiteral("InvertSelection"));
}

// Checks for a printer before handing over to the common protocol. The flag is taken for the check
// as well, so a print request during another command is refused with a single beep and leaves menu
// and log untouched.
void frmMain::PrintDatabaseSchema()
{
    if (!SetFormEvent(true, true))
        return;
    try {
        // With no printer, both print menu items and the matching toolbar button are disabled and
        // an error is logged. Nothing in this method enables them again. Each early return has to
        // free the flag itself, as RunDocumentCommand is not reached.
        if (!HasPrinter()) {
            MenuItem(QStringLiteral("mnuFilePrint"))->setEnabled(false);
            MenuItem(QStringLiteral("mnuFilePrintSetup"))->setEnabled(false);
            StandardButton(6)->setEnabled(false);
            WriteLog(QStringLiteral("frmMain::PrintDatabaseSchema().  Error.  There are no Printers installed."),
                     true);
            SetFormEvent(false, true);
            return;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::PrintDatabaseSchema"));
        SetFormEvent(false, true);
        return;
    }
    // The flag is held: run the protocol's middle steps under it.
    SetFormEvent(false, true);
    // RunDocumentCommand takes the flag on its own, so it has to be free by now. If it were still
    // held, the call would be refused with a beep and nothing would print.
    RunDocumentCommand(QStringLiteral("PrintDatabaseSchema"), CommandVariant::NestedCursor,
                       QStringLiteral("PrintDatabaseSchema"));
}

void frmMain::PrintPreviewDatabaseSchema()
{
    RunDocumentCommand(QStringLiteral("PrintPreviewDatabaseSchema"), CommandVariant::FormCursor,
                       QStringLiteral("PrintPreviewDatabaseSchema"));
}

void frmMain::Properties()
{
    RunDocumentCommand(QStringLiteral("Properties"), CommandVariant::FormRepaint, QStringLiteral("Properties"));
}

// ---- Insert --------------------------------------------------------------

void frmMain::InsertCheckConstraint(bool withSelection)
{
    // The insert commands use the form's own cursor. Those with a withSelection parameter pass it
    // on unchanged as the only argument; what it means is decided by the document window.
    RunDocumentCommand(QStringLiteral("InsertCheckConstraint"), CommandVariant::FormCursor,
                       QStringLiteral("InsertCheckConstraint"), {withSelection});
}

void frmMain::InsertComment()
{
    RunDocumentCommand(QStringLiteral("InsertComment"), CommandVariant::FormCursor, QStringLiteral("InsertComment"));
}

void frmMain::InsertForeignKey(bool withSelection)
{
    RunDocumentCommand(QStringLiteral("InsertForeignKey"), CommandVariant::FormCursor,
                       QStringLiteral("InsertForeignKey"), {withSelection});
}

void frmMain::InsertFunction()
{
    RunDocumentCommand(QStringLiteral("InsertFunction"), CommandVariant::FormCursor,
                       QStringLiteral("InsertFunction"));
}

void frmMain::InsertIndex(bool withSelection)
{
    RunDocumentCommand(QStringLiteral("InsertIndex"), CommandVariant::FormCursor, QStringLiteral("InsertIndex"),
                       {withSelection});
}

void frmMain::InsertRule()
{
    RunDocumentCommand(QStringLiteral("InsertRule"), CommandVariant::FormCursor, QStringLiteral("InsertRule"));
}

void frmMain::InsertStoredProcedure(bool withSelection)
{
    RunDocumentCommand(QStringLiteral("InsertStoredProcedure"), CommandVariant::FormCursor,
                       QStringLiteral("InsertStoredProcedure"), {withSelection});
}

void frmMain::InsertTable(bool withSelection)
{
    RunDocumentCommand(QStringLiteral("InsertTable"), CommandVariant::FormCursor, QStringLiteral("InsertTable"),
                       {withSelection});
}

void frmMain::InsertTrigger(bool withSelection)
{
    RunDocumentCommand(QStringLiteral("InsertTrigger"), CommandVariant::FormCursor, QStringLiteral("InsertTrigger"),
                       {withSelection});
}

void frmMain::InsertType()
{
    RunDocumentCommand(QStringLiteral("InsertType"), CommandVariant::FormCursor, QStringLiteral("InsertType"));
}

void frmMain::InsertUniqueConstraint(bool withSelection)
{
    RunDocumentCommand(QStringLiteral("InsertUniqueConstraint"), CommandVariant::FormCursor,
                       QStringLiteral("InsertUniqueConstraint"), {withSelection});
}

void frmMain::InsertView(bool withSelection)
{
    RunDocumentCommand(QStringLiteral("InsertView"), CommandVariant::FormCursor, QStringLiteral("InsertView"),
                       {withSelection});
}

// ---- Schema ----------------------------------------------------------------

void frmMain::GenerateSQL(bool selectedOnly)
{
    // FocusTarget::None keeps the protocol from pulling focus back to the document window once the
    // operation is done.
    RunDocumentCommand(QStringLiteral("GenerateSQL"), CommandVariant::FormCursor, QStringLiteral("GenerateSQL"),
                       {selectedOnly}, FocusTarget::None);
}

void frmMain::ManageBeforeAfterScripts()
{
    // The window knows this operation as EditBeforeAfterScripts; only failure reports carry the
    // method's own name.
    RunDocumentCommand(QStringLiteral("ManageBeforeAfterScripts"), CommandVariant::FormCursor,
                       QStringLiteral("EditBeforeAfterScripts"));
}

// Defines one complete method per use, which is why the uses below have no semicolon. The first
// argument becomes both the method name and the name in failure reports, the second the operation
// string. They are the same in all pairs but the last, where ManageSchemaObjectPermissions asks
// for ManageObjectPermissions.
#define TW_MANAGE_WRAPPER(name, operation)                                                                          \
    void frmMain::name()                                                                                            \
    {                                                                                                               \
        RunDocumentCommand(QStringLiteral(#name), CommandVariant::FormCursor, QStringLiteral(#operation));          \
    }

TW_MANAGE_WRAPPER(ManageCheckConstraints, ManageCheckConstraints)
TW_MANAGE_WRAPPER(ManageComments, ManageComments)
TW_MANAGE_WRAPPER(ManageForeignKeys, ManageForeignKeys)
TW_MANAGE_WRAPPER(ManageFunctions, ManageFunctions)
TW_MANAGE_WRAPPER(ManageIndexes, ManageIndexes)
TW_MANAGE_WRAPPER(ManageRules, ManageRules)
TW_MANAGE_WRAPPER(ManageStoredProcedures, ManageStoredProcedures)
TW_MANAGE_WRAPPER(ManageTables, ManageTables)
TW_MANAGE_WRAPPER(ManageTriggers, ManageTriggers)
TW_MANAGE_WRAPPER(ManageTypes, ManageTypes)
TW_MANAGE_WRAPPER(ManageUniqueConstraints, ManageUniqueConstraints)
TW_MANAGE_WRAPPER(ManageViews, ManageViews)
TW_MANAGE_WRAPPER(ManageObjectNames, ManageObjectNames)
TW_MANAGE_WRAPPER(ManageObjectOwners, ManageObjectOwners)
TW_MANAGE_WRAPPER(ManageSchemaObjectPermissions, ManageObjectPermissions)
#undef TW_MANAGE_WRAPPER

void frmMain::mnuSchemaTargetDatabase_Click()
{
    RunDocumentCommand(QStringLiteral("mnuSchemaTargetDatabase_Click"), CommandVariant::FormCursor,
                       QStringLiteral("EditSchemaTargetDatabase"));
}

void frmMain::mnuSchemaProperties_Click()
{
    // FormRepaint redraws the document before the properties operation starts, as Properties()
    // does, but this one also passes a false argument.
    RunDocumentCommand(QStringLiteral("mnuSchemaProperties_Click"), CommandVariant::FormRepaint,
                       QStringLiteral("EditSchemaProperties"), {false});
}

// ---- View ------------------------------------------------------------------

void frmMain::Zoom(int32_t level)
{
    // The level goes to the window unchecked, so Zoom(75) sends a list holding just 75; any range
    // limit has to be applied there. Like the two step commands below, it bypasses the busy flag
    // and is never refused with a beep.
    RunDocumentCommand(QStringLiteral("Zoom"), CommandVariant::Zoom, QStringLiteral("Zoom"), {level});
}

void frmMain::ZoomIn()
{
    RunDocumentCommand(QStringLiteral("ZoomIn"), CommandVariant::Zoom, QStringLiteral("ZoomIn"));
}

void frmMain::ZoomOut()
{
    RunDocumentCommand(QStringLiteral("ZoomOut"), CommandVariant::Zoom, QStringLiteral("ZoomOut"));
}

void frmMain::mnuViewRefresh_Click()
{
    // Refresh is a redraw of the schema requested by name, with two positional arguments. It takes
    // the flag, so it cannot start in the middle of another flagged command.
    RunDocumentCommand(QStringLiteral("mnuViewRefresh_Click"), CommandVariant::NestedCursor,
                       QStringLiteral("DrawDatabaseSchema"), {true, true});
}

void frmMain::mnuViewSchemaExplorer_Click()
{
    // The empty braces stand for no arguments and are needed only to reach the focus parameter.
    // The tree is looked up after the toggle has run, so it is the one the window offers in its
    // new state.
    RunDocumentCommand(QStringLiteral("mnuViewSchemaExplorer_Click"), CommandVariant::NestedCursor,
                       QStringLiteral("ToggleSchemaExplorer"), {}, FocusTarget::Tree);
}

// ---- Format ----------------------------------------------------------------

#define TW_FORMAT_WRAPPER(name, operation)                                                                          \
    void frmMain::name()                                                                                            \
    {                                                                                                               \
        RunDocumentCommand(QStringLiteral(#name), CommandVariant::NestedCursor, QStringLiteral(#operation));        \
    }

// Operation strings are not checked by the compiler: a misspelt one still builds and shows up only
// at run time, in how the window answers. The spacing and stacking commands use different names on
// the two sides, for example EqualHorizontalSpacing asks for
// SpaceSelectedObjects_HorizontalMakeEqual.
TW_FORMAT_WRAPPER(LeftAlignSelectedObjects, LeftAlignSelectedObjects)
TW_FORMAT_WRAPPER(CenterAlignSelectedObjects, CenterAlignSelectedObjects)
TW_FORMAT_WRAPPER(RightAlignSelectedObjects, RightAlignSelectedObjects)
TW_FORMAT_WRAPPER(TopAlignSelectedObjects, TopAlignSelectedObjects)
TW_FORMAT_WRAPPER(MiddleAlignSelectedObjects, MiddleAlignSelectedObjects)
TW_FORMAT_WRAPPER(BottomAlignSelectedObjects, BottomAlignSelectedObjects)
TW_FORMAT_WRAPPER(CenterSelectedObjectsInPageHorizontal, CenterSelectedObjectsInPageHorizontal)
TW_FORMAT_WRAPPER(CenterSelectedObjectsInPageVertical, CenterSelectedObjectsInPageVertical)
TW_FORMAT_WRAPPER(CenterSelectedObjectsInSchemaHorizontal, CenterSelectedObjectsInSchemaHorizontal)
TW_FORMAT_WRAPPER(CenterSelectedObjectsInSchemaVertical, CenterSelectedObjectsInSchemaVertical)
TW_FORMAT_WRAPPER(EqualHorizontalSpacing, SpaceSelectedObjects_HorizontalMakeEqual)
TW_FORMAT_WRAPPER(IncreaseHorizontalSpacing, SpaceSelectedObjects_HorizontalIncrease)
TW_FORMAT_WRAPPER(DecreaseHorizontalSpacing, SpaceSelectedObjects_HorizontalDecrease)
TW_FORMAT_WRAPPER(RemoveHorizontalSpacing, SpaceSelectedObjects_HorizontalRemove)
TW_FORMAT_WRAPPER(EqualVerticalSpacing, SpaceSelectedObjects_VerticalMakeEqual)
TW_FORMAT_WRAPPER(IncreaseVerticalSpacing, SpaceSelectedObjects_VerticalIncrease)
TW_FORMAT_WRAPPER(DecreaseVerticalSpacing, SpaceSelectedObjects_VerticalDecrease)
TW_FORMAT_WRAPPER(RemoveVerticalSpacing, SpaceSelectedObjects_VerticalRemove)
TW_FORMAT_WRAPPER(BringToFront, BringSelectedObjectsToFront)
TW_FORMAT_WRAPPER(SendToBack, SendSelectedObjectsToBack)
TW_FORMAT_WRAPPER(ToggleFormatLock, ToggleFormatLock)
TW_FORMAT_WRAPPER(ResetSelectedTableForeignKeyEndPoints, ResetSelectedTableForeignKeyEndPoints)
#undef TW_FORMAT_WRAPPER

void frmMain::mnuFormatArrangeSchemaObjects_Click()
{
    RunDocumentCommand(QStringLiteral("mnuFormatArrangeSchemaObjects_Click"), CommandVariant::NestedCursor,
                       QStringLiteral("ArrangeSchemaObjects"));
}

void frmMain::mnuFormatForeignKeysStraightenAll_Click()
{
    RunDocumentCommand(QStringLiteral("mnuFormatForeignKeysStraightenAll_Click"), CommandVariant::NestedCursor,
                       QStringLiteral("StraightenAllForeignKeyLines"));
}

void frmMain::mnuFormatForeignKeysStraightenSelected_Click()
{
    RunDocumentCommand(QStringLiteral("mnuFormatForeignKeysStraightenSelected_Click"), CommandVariant::NestedCursor,
                       QStringLiteral("StraightenSelectedTableForeignKeyLines"));
}

void frmMain::mnuFormatForeignKeysResetEndPointsAll_Click()
{
    // Acts on all foreign keys; the variant for selected tables comes from the macro list above
    // and has its own operation name.
    RunDocumentCommand(QStringLiteral("mnuFormatForeignKeysResetEndPointsAll_Click"), CommandVariant::NestedCursor,
                       QStringLiteral("ResetAllForeignKeyEndPoints"));
}

// ---- Explorer --------------------------------------------------------------

void frmMain::CollapseSchemaExplorerNodes()
{
    // Written out instead of using the macro below because it does not ask for focus on the tree;
    // the default focus target applies.
    RunDocumentCommand(QStringLiteral("CollapseSchemaExplorerNodes"), CommandVariant::NestedCursor,
                       QStringLiteral("CollapseSchemaExplorerNodes"));
}

// Here the method name, the failure name and the operation string are one and the same, so
// renaming a method also changes what the window is asked for. The second argument is a bare
// CommandVariant member name. Each command made this way sends focus to the explorer tree
// afterwards.
#define TW_EXPLORER_WRAPPER(name, variant)                                                                         \
    void frmMain::name()                                                                                            \
    {                                                                                                               \
        RunDocumentCommand(QStringLiteral(#name), CommandVariant::variant, QStringLiteral(#name), {},              \
                           FocusTarget::Tree);                                                                      \
    }

TW_EXPLORER_WRAPPER(ExpandSchemaExplorerNodes, NestedCursor)
TW_EXPLORER_WRAPPER(HideSchemaExplorer, NestedCursor)
TW_EXPLORER_WRAPPER(AutoSizeSchemaExplorer, NestedCursor)
TW_EXPLORER_WRAPPER(ToggleSchemaExplorerPin, NestedCursor)
TW_EXPLORER_WRAPPER(CopySelectedSchemaExplorerTableInsertStatement, NestedCursor)
TW_EXPLORER_WRAPPER(CopySelectedSchemaExplorerObject, NestedCursor)
TW_EXPLORER_WRAPPER(CopySelectedSchemaExplorerObjectSQL, NestedCursor)
TW_EXPLORER_WRAPPER(GotoSelectedSchemaExplorerObject, NestedCursor)
TW_EXPLORER_WRAPPER(AddSelectedSchemaExplorerObject, FormCursor)
TW_EXPLORER_WRAPPER(EditSelectedSchemaExplorerObject, FormCursor)
#undef TW_EXPLORER_WRAPPER

void frmMain::RefreshSchemaExplorer(bool keepSelection)
{
    // Needs its own body because the macro above has no place for an argument.
    RunDocumentCommand(QStringLiteral("RefreshSchemaExplorer"), CommandVariant::NestedCursor,
                       QStringLiteral("RefreshSchemaExplorer"), {keepSelection}, FocusTarget::Tree);
}

void frmMain::DeleteSelectedSchemaExplorerObject()
{
    // Remembers the nesting depth for comparison after the command. RunDocumentCommand balances
    // its own use, so with a depth of 1 before and 1 after nothing more happens; 2 after would
    // trigger the closing call below. Without a cursor object the depth counts as 0 and the
    // comparison is skipped.
    const int32_t before = m_clsBusyCursor ? m_clsBusyCursor->BusyCount() : 0;
    RunDocumentCommand(QStringLiteral("DeleteSelectedSchemaExplorerObject"), CommandVariant::NestedCursor,
                       QStringLiteral("DeleteSelectedSchemaExplorerObject"), {}, FocusTarget::Tree);
    // Its failure path ends the nested cursor outright.
    if (m_clsBusyCursor && m_clsBusyCursor->BusyCount() != before)
        m_clsBusyCursor->SetBusyCursor(false, true);
}

// A quiet variant of the protocol for a collapse the user did not ask for by command: no beep, no
// busy cursor, no focus change and no status text. If another command holds the flag, the collapse
// is simply skipped.
void frmMain::CollapseSchemaExplorerIfNeeded()
{
    try {
        QWidget* window = frmCurrentDatabaseSchema();
        if (!window)
            return;
        if (!SetFormEvent(true, false))
            return;
        // The inner try makes sure the flag is freed even when the operation throws. With the
        // outer handler alone, control would jump past the release and every later flagged command
        // would be refused.
        try {
            if (IDocumentCommandTarget* target = DocumentCommandTarget(window))
                target->RunDocumentOperation(QStringLiteral("CollapseExplorerIfNeeded"), {});
        } catch (...) {
            ReportFailure(QStringLiteral("frmMain::CollapseSchemaExplorerIfNeeded"));
        }
        SetFormEvent(false, true);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::CollapseSchemaExplorerIfNeeded"));
    }
}

// Brings the edit commands in line with a clipboard change. It does not take the busy flag, so it
// also works while a command is running, for instance a copy that itself changes the clipboard.
void frmMain::HandleDrawClipboardEvent()
{
    try {
        QWidget* window = frmCurrentDatabaseSchema();
        IDocumentCommandTarget* target = DocumentCommandTarget(window);
        // The document decides about the edit commands if it can. If there is no target, no
        // document is loaded, or the operation returns false, control falls through to the call
        // below, which passes false for all four states.
        if (target && target->HasDocument() &&
            target->RunDocumentOperation(QStringLiteral("ConfigureCutCopyPastFunctionality"), {}))
            return;
        ConfigureCutCopyPastFunctionality(false, false, false, false);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::HandleDrawClipboardEvent"));
    }
}
