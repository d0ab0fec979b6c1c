// Document files: New, Open, LoadFile and the open-document registry, the
// recent-file clicks, Save, Save As, Close, Print Setup and Exit, dropped
// files, and the common file dialogs.

#include "frmMain.h"

#include "App.h"
#include "CBusyCursor.h"
#include "ICommonDialogControl.h"
#include "IDocumentCommandTarget.h"
#include "ITextWindows.h"
#include "IUserInterface.h"
#include "frmDatabaseSchema.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"
#include "IDialog.h"
#include "CTreeView.h"
#include "CDatabaseSchema.h"
#include "CNamingConvention.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTimer>

namespace frmMainFiles_ {

// Holds the replaceable maker of document windows. It is empty until SetDocumentWindowFactory
// fills it, and CreateDocumentWindow then falls back to frmDatabaseSchema.
std::function<QWidget*()>& Factory()
{
    static std::function<QWidget*()> factory;
    return factory;
}

// The document window's operations the frame reaches by name, over the
// document window of the windows layer.
class CDocumentWindowTarget : public QObject, public IDocumentCommandTarget {
public:
    // The window becomes the QObject parent, so it deletes this target when it is destroyed
    // itself. No caller may delete the target.
    explicit CDocumentWindowTarget(frmDatabaseSchema* window) : QObject(window), m_window(window)
    {
    }

    // The return value says whether the operation name is known, not whether the operation
    // succeeded. Success, where there is such an answer, comes back through result.
    // SaveDatabaseSchemaFile, for example, returns true with an invalid QVariant, which reads as
    // false through toBool(), so callers must not take that as a failed save.
    bool RunDocumentOperation(const QString& operation, const QVariantList& arguments, QVariant* result) override
    {
        // A missing argument counts as false, so callers may leave out trailing flags. The
        // arguments.value(0) calls below are just as lenient: past the end they give an invalid
        // QVariant, which turns into an empty string or 0.
        const auto flag = [&arguments](int index) { return index < arguments.size() && arguments.at(index).toBool(); };
        QVariant answer;
        if (operation == QStringLiteral("Undo"))
            m_window->Undo();
        else if (operation == QStringLiteral("Redo"))
            m_window->Redo();
        else if (operation == QStringLiteral("ZoomIn"))
            m_window->ZoomIn();
        else if (operation == QStringLiteral("ZoomOut"))
            m_window->ZoomOut();
        else if (operation == QStringLiteral("Zoom")) {
            int32_t level = arguments.isEmpty() ? 0 : arguments.at(0).toInt();
            m_window->Zoom(level);
        } else if (operation == QStringLiteral("DrawDatabaseSchema"))
            m_window->DrawDatabaseSchema(flag(0), flag(1));
        else if (operation == QStringLiteral("ToggleSchemaExplorer"))
            m_window->ToggleSchemaExplorer();
        else if (operation == QStringLiteral("CollapseExplorerIfNeeded"))
            m_window->CollapseExplorerIfNeeded();
        else if (operation == QStringLiteral("GenerateSQL"))
            answer = m_window->GenerateSQL(flag(0));
        else if (operation == QStringLiteral("LoadDatabaseSchemaFile"))
            answer = m_window->LoadDatabaseSchemaFile(arguments.value(0).toString());
        else if (operation == QStringLiteral("SaveDatabaseSchemaFile"))
            m_window->SaveDatabaseSchemaFile();
        else if (operation == QStringLiteral("SaveAsDatabaseSchemaFile"))
            answer = m_window->SaveAsDatabaseSchemaFile();
        else if (operation == QStringLiteral("Form_Load"))
            m_window->Form_Load();
        else if (operation == QStringLiteral("Form_Activate"))
            m_window->Form_Activate();
        else if (operation == QStringLiteral("Form_Deactivate"))
            m_window->Form_Deactivate();
        else if (operation == QStringLiteral("Form_QueryUnload")) {
            // The window answers through this reference, and the answer becomes the operation's
            // result. Starting from false means that a window which leaves it alone lets the close
            // go on; CloseDocumentWindow stops when it reads true.
            bool cancel = false;
            m_window->Form_QueryUnload(cancel, arguments.value(0).toInt());
            answer = cancel;
        } else if (operation == QStringLiteral("Form_Unload"))
            m_window->Form_Unload();
        else if (operation == QStringLiteral("Clear"))
            m_window->Clear();
        else if (operation == QStringLiteral("Initialize"))
            m_window->Initialize();
        else if (operation == QStringLiteral("SyncronizeUndoRedoLimits"))
            m_window->SyncronizeUndoRedoLimits();
        else if (operation == QStringLiteral("ConfigureZoomFunctionality"))
            m_window->ConfigureZoomFunctionality();
        else if (operation == QStringLiteral("ConfigureUndoRedoFunctionality"))
            m_window->ConfigureUndoRedoFunctionality();
        else if (operation == QStringLiteral("ConfigureSchemaExplorerVisiblity"))
            m_window->ConfigureSchemaExplorerVisiblity();
        else if (operation == QStringLiteral("RefreshSchemaExplorer"))
            m_window->RefreshSchemaExplorer(flag(0));
        else if (operation == QStringLiteral("WriteRecoveryCopy"))
            answer = m_window->WriteRecoveryCopy();
        else if (RunDocumentCommand(operation, arguments, answer)) {
        } else if (operation == QStringLiteral("ReloadOpenNamingConvention"))
            m_window->ReloadOpenNamingConvention(arguments.value(0).toString());
        else if (operation == QStringLiteral("RemoveDeletedNamingConvention")) {
            // The document drops its link to a convention file only when the file name matches the
            // given one exactly. A window without a document, or a document without a convention,
            // is passed over, and the operation still counts as handled.
            CDatabaseSchema* document = m_window->dbsDatabaseSchema();
            CNamingConvention* convention = document ? document->clsNamingConvention() : nullptr;
            if (convention && convention->strFilename() == arguments.value(0).toString())
                convention->setStrFilename(QString());
        }
        else
            return false;
        // Reached for known operations only. An unknown name leaves the caller's variable as it
        // was, so a fresh QVariant there still reads as false.
        if (result)
            *result = answer;
        return true;
    }
    // The document commands the frame's wrappers run.
    bool RunDocumentCommand(const QString& operation, const QVariantList& arguments, QVariant& answer)
    {
        using Plain = void (frmDatabaseSchema::*)();
        using Flagged = void (frmDatabaseSchema::*)(bool);
        // Commands without arguments or result, found by exact name and built once for all
        // windows. To add one, add a row here; the spelling must match the string the frame sends,
        // because a name that fits nowhere is reported back as unknown and not as an error.
        static const QHash<QString, Plain> plain = {
            {QStringLiteral("InsertComment"), &frmDatabaseSchema::InsertComment},
            {QStringLiteral("InsertRule"), &frmDatabaseSchema::InsertRule},
            {QStringLiteral("InsertType"), &frmDatabaseSchema::InsertType},
            {QStringLiteral("InsertFunction"), &frmDatabaseSchema::InsertFunction},
            {QStringLiteral("EditSelectedSchemaExplorerObject"), &frmDatabaseSchema::EditSelectedSchemaExplorerObject},
            {QStringLiteral("AddSelectedSchemaExplorerObject"), &frmDatabaseSchema::AddSelectedSchemaExplorerObject},
            {QStringLiteral("DeleteSelectedSchemaExplorerObject"),
             &frmDatabaseSchema::DeleteSelectedSchemaExplorerObject},
            {QStringLiteral("CopySelectedSchemaExplorerObject"), &frmDatabaseSchema::CopySelectedSchemaExplorerObject},
            {QStringLiteral("CopySelectedSchemaExplorerTableInsertStatement"),
             &frmDatabaseSchema::CopySelectedSchemaExplorerTableInsertStatement},
            {QStringLiteral("CopySelectedSchemaExplorerObjectSQL"),
             &frmDatabaseSchema::CopySelectedSchemaExplorerObjectSQL},
            {QStringLiteral("GotoSelectedSchemaExplorerObject"), &frmDatabaseSchema::GotoSelectedSchemaExplorerObject},
            {QStringLiteral("HideSchemaExplorer"), &frmDatabaseSchema::HideSchemaExplorer},
            {QStringLiteral("ToggleSchemaExplorerPin"), &frmDatabaseSchema::ToggleSchemaExplorerPin},
            {QStringLiteral("AutoSizeSchemaExplorer"), &frmDatabaseSchema::AutoSizeSchemaExplorer},
            {QStringLiteral("CollapseSchemaExplorerNodes"), &frmDatabaseSchema::CollapseSchemaExplorerNodes},
            {QStringLiteral("ExpandSchemaExplorerNodes"), &frmDatabaseSchema::ExpandSchemaExplorerNodes},
            {QStringLiteral("ManageForeignKeys"), &frmDatabaseSchema::ManageForeignKeys},
            {QStringLiteral("ManageTables"), &frmDatabaseSchema::ManageTables},
            {QStringLiteral("ManageTriggers"), &frmDatabaseSchema::ManageTriggers},
            {QStringLiteral("ManageViews"), &frmDatabaseSchema::ManageViews},
            {QStringLiteral("ManageComments"), &frmDatabaseSchema::ManageComments},
            {QStringLiteral("ManageIndexes"), &frmDatabaseSchema::ManageIndexes},
            {QStringLiteral("ManageUniqueConstraints"), &frmDatabaseSchema::ManageUniqueConstraints},
            {QStringLiteral("ManageCheckConstraints"), &frmDatabaseSchema::ManageCheckConstraints},
            {QStringLiteral("ManageStoredProcedures"), &frmDatabaseSchema::ManageStoredProcedures},
            {QStringLiteral("ManageFunctions"), &frmDatabaseSchema::ManageFunctions},
            {QStringLiteral("ManageRules"), &frmDatabaseSchema::ManageRules},
            {QStringLiteral("ManageTypes"), &frmDatabaseSchema::ManageTypes},
            {QStringLiteral("ManageObjectPermissions"), &frmDatabaseSchema::ManageObjectPermissions},
            {QStringLiteral("ManageObjectNames"), &frmDatabaseSchema::ManageObjectNames},
            {QStringLiteral("ManageObjectOwners"), &frmDatabaseSchema::ManageObjectOwners},
            {QStringLiteral("BringSelectedObjectsToFront"), &frmDatabaseSchema::BringSelectedObjectsToFront},
            {QStringLiteral("SendSelectedObjectsToBack"), &frmDatabaseSchema::SendSelectedObjectsToBack},
            {QStringLiteral("StraightenSelectedTableForeignKeyLines"),
             &frmDatabaseSchema::StraightenSelectedTableForeignKeyLines},
            {QStringLiteral("StraightenAllForeignKeyLines"), &frmDatabaseSchema::StraightenAllForeignKeyLines},
            {QStringLiteral("ResetAllForeignKeyEndPoints"), &frmDatabaseSchema::ResetAllForeignKeyEndPoints},
            {QStringLiteral("ResetSelectedTableForeignKeyEndPoints"),
             &frmDatabaseSchema::ResetSelectedTableForeignKeyEndPoints},
            {QStringLiteral("ToggleFormatLock"), &frmDatabaseSchema::ToggleFormatLock},
            // Alignment, centring and spacing: one undoable step each.
            {QStringLiteral("LeftAlignSelectedObjects"), &frmDatabaseSchema::LeftAlignSelectedObjects},
            {QStringLiteral("CenterAlignSelectedObjects"), &frmDatabaseSchema::CenterAlignSelectedObjects},
            {QStringLiteral("RightAlignSelectedObjects"), &frmDatabaseSchema::RightAlignSelectedObjects},
            {QStringLiteral("TopAlignSelectedObjects"), &frmDatabaseSchema::TopAlignSelectedObjects},
            {QStringLiteral("MiddleAlignSelectedObjects"), &frmDatabaseSchema::MiddleAlignSelectedObjects},
            {QStringLiteral("BottomAlignSelectedObjects"), &frmDatabaseSchema::BottomAlignSelectedObjects},
            {QStringLiteral("CenterSelectedObjectsInPageHorizontal"), &frmDatabaseSchema::CenterSelectedObjectsInPageHorizontal},
            {QStringLiteral("CenterSelectedObjectsInPageVertical"), &frmDatabaseSchema::CenterSelectedObjectsInPageVertical},
            {QStringLiteral("CenterSelectedObjectsInSchemaHorizontal"), &frmDatabaseSchema::CenterSelectedObjectsInSchemaHorizontal},
            {QStringLiteral("CenterSelectedObjectsInSchemaVertical"), &frmDatabaseSchema::CenterSelectedObjectsInSchemaVertical},
            {QStringLiteral("SpaceSelectedObjects_HorizontalMakeEqual"), &frmDatabaseSchema::SpaceSelectedObjects_HorizontalMakeEqual},
            {QStringLiteral("SpaceSelectedObjects_HorizontalIncrease"), &frmDatabaseSchema::SpaceSelectedObjects_HorizontalIncrease},
            {QStringLiteral("SpaceSelectedObjects_HorizontalDecrease"), &frmDatabaseSchema::SpaceSelectedObjects_HorizontalDecrease},
            {QStringLiteral("SpaceSelectedObjects_HorizontalRemove"), &frmDatabaseSchema::SpaceSelectedObjects_HorizontalRemove},
            {QStringLiteral("SpaceSelectedObjects_VerticalMakeEqual"), &frmDatabaseSchema::SpaceSelectedObjects_VerticalMakeEqual},
            {QStringLiteral("SpaceSelectedObjects_VerticalIncrease"), &frmDatabaseSchema::SpaceSelectedObjects_VerticalIncrease},
            {QStringLiteral("SpaceSelectedObjects_VerticalDecrease"), &frmDatabaseSchema::SpaceSelectedObjects_VerticalDecrease},
            {QStringLiteral("SpaceSelectedObjects_VerticalRemove"), &frmDatabaseSchema::SpaceSelectedObjects_VerticalRemove},
            {QStringLiteral("Cut"), &frmDatabaseSchema::Cut},
            {QStringLiteral("Copy"), &frmDatabaseSchema::Copy},
            {QStringLiteral("CopySQL"), &frmDatabaseSchema::CopySQL},
            {QStringLiteral("CopyInsertStatement"), &frmDatabaseSchema::CopyInsertStatement},
            {QStringLiteral("SelectAllObjects"), &frmDatabaseSchema::SelectAllObjects},
            {QStringLiteral("SelectAllComments"), &frmDatabaseSchema::SelectAllComments},
            {QStringLiteral("SelectAllTables"), &frmDatabaseSchema::SelectAllTables},
            {QStringLiteral("SelectAllViews"), &frmDatabaseSchema::SelectAllViews},
            {QStringLiteral("InvertSelection"), &frmDatabaseSchema::InvertSelection},
            {QStringLiteral("SchemaGoto"), &frmDatabaseSchema::SchemaGoto},
            {QStringLiteral("PrintSetup"), &frmDatabaseSchema::PrintSetup},
            {QStringLiteral("PrintDatabaseSchema"), &frmDatabaseSchema::PrintDatabaseSchema},
            {QStringLiteral("PrintPreviewDatabaseSchema"), &frmDatabaseSchema::PrintPreviewDatabaseSchema},
            {QStringLiteral("EditBeforeAfterScripts"), &frmDatabaseSchema::EditBeforeAfterScripts},
            {QStringLiteral("EditSchemaTargetDatabase"), &frmDatabaseSchema::EditSchemaTargetDatabase},
            {QStringLiteral("Properties"), &frmDatabaseSchema::Properties},
            {QStringLiteral("Search"), &frmDatabaseSchema::Search},
        };
        // Commands that take a single bool, filled from the first argument. They are kept apart
        // from the table above because the two member function types differ and cannot share one
        // hash.
        static const QHash<QString, Flagged> flagged = {
            {QStringLiteral("InsertForeignKey"), &frmDatabaseSchema::InsertForeignKey},
            {QStringLiteral("InsertIndex"), &frmDatabaseSchema::InsertIndex},
            {QStringLiteral("InsertUniqueConstraint"), &frmDatabaseSchema::InsertUniqueConstraint},
            {QStringLiteral("InsertCheckConstraint"), &frmDatabaseSchema::InsertCheckConstraint},
            {QStringLiteral("InsertStoredProcedure"), &frmDatabaseSchema::InsertStoredProcedure},
            {QStringLiteral("InsertTrigger"), &frmDatabaseSchema::InsertTrigger},
            {QStringLiteral("InsertTable"), &frmDatabaseSchema::InsertTable},
            {QStringLiteral("InsertView"), &frmDatabaseSchema::InsertView},
            {QStringLiteral("Delete"), &frmDatabaseSchema::Delete},
        };
        // Computed once for the flagged table and the special cases below; without arguments it is
        // false.
        const bool flag = !arguments.isEmpty() && arguments.at(0).toBool();
        if (const auto found = plain.constFind(operation); found != plain.constEnd()) {
            (m_window->*found.value())();
            return true;
        }
        if (const auto found = flagged.constFind(operation); found != flagged.constEnd()) {
            (m_window->*found.value())(flag);
            return true;
        }
        // The rest have a result to pass back, more than one flag, or another object to call, so
        // they fit neither table.
        if (operation == QStringLiteral("Paste")) {
            answer = m_window->Paste();
        } else if (operation == QStringLiteral("ArrangeSchemaObjects")) {
            answer = m_window->ArrangeSchemaObjects();
        } else if (operation == QStringLiteral("EditSchemaProperties")) {
            // The answer tells whether the properties were accepted. mnuFileNew_Click relies on it
            // to keep or discard the new window.
            answer = m_window->EditSchemaProperties(flag);
        } else if (operation == QStringLiteral("DeselectAllObjects")) {
            m_window->DeselectAllObjects(flag, arguments.size() > 1 && arguments.at(1).toBool());
        } else if (operation == QStringLiteral("ConfigureCutCopyPastFunctionality")) {
            // Goes to the document rather than to the window. Without a document nothing runs, yet
            // the command counts as known.
            if (CDatabaseSchema* document = m_window->dbsDatabaseSchema())
                document->ConfigureCutCopyPastFunctionality();
        } else if (operation == QStringLiteral("ReverseEngineer")) {
            answer = m_window->ReverseEngineer();
        } else {
            // Not yet a final refusal: RunDocumentOperation goes on to the two naming convention
            // operations that follow this call in its chain, and only then reports the name as
            // unknown.
            return false;
        }
        return true;
    }
    void RepaintNow() override { m_window->Refresh(); }
    QWidget* ExplorerTree() override { return m_window->tvwSchemaExplorer(); }
    bool HasDocument() const override { return m_window->dbsDatabaseSchema() != nullptr; }
    QString strPathAndFileName() const override { return m_window->strPathAndFileName(); }
    bool blnDirty() const override { return m_window->blnDirty(); }
    void setBlnDirty(bool dirty) override { m_window->setBlnDirty(dirty); }

private:
    // Not owned. It is also the QObject parent, whose destruction deletes this object, so the
    // pointer needs no clearing.
    frmDatabaseSchema* m_window;
};

// The canonical form of an existing file's path; the absolute path when the
// file does not exist.
QString CanonicalPath(const QString& path)
{
    // Qt gives an empty canonical path when the file does not exist, hence the fallback. For an
    // existing file, links and relative parts are resolved, so "/data/old/../shop.xtwr" and
    // "/data/shop.xtwr" compare as equal in IsFileAlreadyOpen.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// False for an empty path, a missing file and a folder. LoadFile and the recent-file click use it
// before a window is created.
bool IsRegularFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

QString FileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Makes a document window the current one. A disabled sub-window refuses
// activation, and both busy states disable the frame: the window opened
// under them is activated again once the frame is enabled.
void ActivateSubWindowOf(QMdiArea* area, QWidget* documentWindow)
{
    // A null document window is an ordinary case: LoadFile and mnuFileNew_Click pass null when
    // nothing was opened, and the current window then stays as it is.
    if (!area || !documentWindow)
        return;
    // The document window is the child of its sub-window, so the parent is what the area can
    // activate. The current one is not activated a second time.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(documentWindow->parentWidget()))
        if (area->currentSubWindow() != sub)
            area->setActiveSubWindow(sub);
}

// Written with its dot; OpenDialog and SaveAsDialog strip it before they build the request.
const QString DocumentExtension = QStringLiteral(".xtwr");
const QString DocumentDescription = QStringLiteral("Database Schema Files");

} // namespace frmMainFiles_

// Gives the interface through which the frame drives a document window. A window that implements
// it itself is used directly, a frmDatabaseSchema gets a wrapper, and other widgets or null give
// null, so callers that cannot be sure of the window type must test the result.
IDocumentCommandTarget* DocumentCommandTarget(QWidget* documentWindow)
{
    if (!documentWindow)
        return nullptr;
    // A cross cast from the widget to an unrelated interface, which needs the run-time type. It
    // comes before the frmDatabaseSchema case so that windows from an installed factory can bring
    // their own implementation.
    if (auto* target = dynamic_cast<IDocumentCommandTarget*>(documentWindow))
        return target;
    auto* window = qobject_cast<frmDatabaseSchema*>(documentWindow);
    if (!window)
        return nullptr;
    // Made once per window and found again through a property of the window.
    if (auto* stored = window->property("tw_commandTarget").value<QObject*>())
        return static_cast<frmMainFiles_::CDocumentWindowTarget*>(stored);
    // The window owns the wrapper through its QObject parent; the property is merely the way to
    // find it again. Repeated calls for one window therefore return the same object.
    auto* target = new frmMainFiles_::CDocumentWindowTarget(window);
    // Stored as QObject* because the lookup above asks for exactly that type. The cast back to
    // CDocumentWindowTarget holds as long as nothing else writes this property.
    window->setProperty("tw_commandTarget", QVariant::fromValue<QObject*>(target));
    return target;
}

// Affects windows created from now on; those already open stay. An empty function brings back the
// built-in frmDatabaseSchema.
void frmMain::SetDocumentWindowFactory(std::function<QWidget*()> factory)
{
    frmMainFiles_::Factory() = std::move(factory);
}

QWidget* frmMain::CreateDocumentWindow()
{
    // The new window has no parent yet when it is the built-in one. LoadFile and mnuFileNew_Click
    // hand it to AddDocumentWindow straight away, before they run any operation on it.
    if (frmMainFiles_::Factory())
        return frmMainFiles_::Factory()();
    return new frmDatabaseSchema();
}

QList<QWidget*> frmMain::DocumentWindows() const
{
    // Lists the windows in the order they were created. One that CloseDocumentWindow has marked as
    // closing is left out even while its sub-window still exists, so a file being closed is not
    // found as already open.
    QList<QWidget*> windows;
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (sub->widget() && !sub->property("tw_closing").toBool())
            windows.append(sub->widget());
    return windows;
}

void frmMain::setLngOpenDatabaseSchemaCount(int32_t count)
{
    // Negative counts are raised to 0, so one decrement too many cannot make room for an extra
    // document in CanIOpenAnotherSchema. The menus are configured after the new count is stored.
    m_lngOpenDatabaseSchemaCount = count < 0 ? 0 : count;
    ConfigureStandardMenuOptions();
}

int32_t frmMain::lngNewSchemaIndex()
{
    // Raises first and then returns, so a stored 2 gives 3. mnuFileNew_Click takes the number back
    // when the user cancels the properties dialog.
    return ++m_lngNewSchemaIndex;
}

// Allows a tenth document and refuses an eleventh: a count of 9 passes and a count of 10 does not.
// An exception ends in the same refusal, and blnShowMessage decides whether the user is told about
// the limit.
bool frmMain::CanIOpenAnotherSchema(bool blnShowMessage)
{
    try {
        if (m_lngOpenDatabaseSchemaCount < 10)
            return true;
        if (blnShowMessage)
            MsgBox(QStringLiteral("You can only have 10 Schemas open at a time."), vbOKOnly + vbExclamation,
                   QStringLiteral("Schema Limit Met"));
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::CanIOpenAnotherSchema"));
    }
    return false;
}

bool frmMain::IsFileAlreadyOpen(const QString& path, QWidget*& window) const
{
    // Cleared before anything can fail, so the caller reads null whenever the answer is false.
    window = nullptr;
    try {
        // Both sides are brought to canonical form before comparing; plain text would miss the
        // same file reached through a link or a relative path.
        const QString wanted = frmMainFiles_::CanonicalPath(path);
        for (QWidget* each : DocumentWindows()) {
            IDocumentCommandTarget* target = DocumentCommandTarget(each);
            const QString open = target ? target->strPathAndFileName() : QString();
            // A new document that has not been saved has no path and is skipped. Turning its empty
            // path into a canonical one would compare something that is not a document.
            if (!open.isEmpty() && frmMainFiles_::CanonicalPath(open) == wanted) {
                window = each;
                return true;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::IsFileAlreadyOpen"));
    }
    return false;
}

// True means the window is ready to use: unchanged and simply brought forward, or reloaded from
// its file. False means that the user kept the edits, the reload failed and the window was closed,
// or an exception occurred. LoadFile reports such a false as AlreadyOpenKept.
bool frmMain::HandleLoadRequestForOpenFile(QWidget* window)
{
    try {
        QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        if (sub) {
            // Restored before it is activated; otherwise the document would be the active one
            // while still shown as a minimized title.
            if (sub->isMinimized())
                sub->showNormal();
            m_mdiArea->setActiveSubWindow(sub);
        }
        IDocumentCommandTarget* target = DocumentCommandTarget(window);
        // Without unsaved changes there is nothing to revert, so the file is not read again.
        if (!target || !target->blnDirty())
            return true;
        // Taken before Clear, so that the reload, the recent-file entry and the messages do not
        // depend on what Clear leaves in the window.
        const QString path = target->strPathAndFileName();
        const QString fileName = frmMainFiles_::FileNameOf(path);
        if (MsgBox(fileName + QStringLiteral(" is already open.  ") + textconstants::CRLF +
                       QStringLiteral("Do you want to revert to original without saving changes?"),
                   vbYesNo + vbQuestion, App::Title()) != vbYes)
            return false;
        // Hidden while its content is thrown away and rebuilt, with events processed so that the
        // hiding takes effect before the long work starts.
        window->hide();
        QCoreApplication::processEvents();
        // The window stays counted once across its reload.
        const int32_t count = m_lngOpenDatabaseSchemaCount;
        // The order is fixed: the old content goes, the window is set up again, and then the file
        // is read into it.
        target->RunDocumentOperation(QStringLiteral("Clear"), {});
        target->RunDocumentOperation(QStringLiteral("Initialize"), {});
        QVariant loaded;
        target->RunDocumentOperation(QStringLiteral("LoadDatabaseSchemaFile"), {path}, &loaded);
        // Puts back the count saved above, whatever the three operations did to it. With 4
        // documents open it is 4 again afterwards, because no window was added or removed.
        setLngOpenDatabaseSchemaCount(count);
        // The old content is already gone, so a failed reload cannot fall back to it and the
        // window is closed. The dirty flag is taken off first, so the window enters
        // CloseDocumentWindow as unchanged.
        if (!loaded.toBool()) {
            SetStatus(QStringLiteral("Load Failed: ") + fileName);
            target->setBlnDirty(false);
            CloseDocumentWindow(sub);
            return false;
        }
        AddRecentFileToMenu(path);
        ConfigureStandardMenuOptions();
        // The undo, zoom and explorer states belong to the old content and are set up again for
        // the new one. Drawing comes last, just before the window is shown.
        target->RunDocumentOperation(QStringLiteral("SyncronizeUndoRedoLimits"), {});
        target->RunDocumentOperation(QStringLiteral("ConfigureZoomFunctionality"), {});
        QCoreApplication::processEvents();
        target->RunDocumentOperation(QStringLiteral("RefreshSchemaExplorer"), {false});
        target->RunDocumentOperation(QStringLiteral("DrawDatabaseSchema"), {false, false});
        window->show();
        QCoreApplication::processEvents();
        SetStatus(QStringLiteral("Load Complete: ") + fileName);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::HandleLoadRequestForOpenFile"));
        return false;
    }
}

// Tries the cases in a fixed order: missing file, file already open, room for another document,
// limit reached. The bool tells whether the document is ready; m_lastLoadOutcome keeps the finer
// reason, which mnuFileRecentFile_Click reads afterwards. SetFormEvent brackets the whole run, so
// the final release must be reached on success and failure alike.
bool frmMain::LoadFile(const QString& path, bool& blnAlreadyOpen)
{
    blnAlreadyOpen = false;
    // Stands for the early return below: if another command is running, the outcome is Busy and
    // not a failure of the file.
    m_lastLoadOutcome = LoadOutcome::Busy;
    if (!SetFormEvent(true, true))
        return false;
    // The load's collected errors, when the user asks to see them, open once
    // the document window is up and active, over it, not under it.
    const CTextWindowsHold heldTexts;
    bool result = false;
    QWidget* created = nullptr;
    // Differs from created: it is set only when a document is ready to use, new or already open,
    // and it is the window activated at the end.
    QWidget* opened = nullptr;
    try {
        StartDisplayedTimer();
        if (m_clsBusyCursor)
            m_clsBusyCursor->SetBusyCursor(true, false);
        const QString fileName = frmMainFiles_::FileNameOf(path);
        SetStatus(QStringLiteral("Now Loading: ") + fileName);
        QWidget* open = nullptr;
        // Checked before the other cases, so a path that is gone does not create a window or use
        // up a place.
        if (!frmMainFiles_::IsRegularFile(path)) {
            m_lastLoadOutcome = LoadOutcome::Missing;
            WriteLog(QStringLiteral("frmMain::LoadFile(). Error.") + textconstants::CRLF +
                         QStringLiteral("File does not exist: ") + path,
                     true);
            SetStatus(QStringLiteral("Load Failed: ") + fileName);
        } else if (IsFileAlreadyOpen(path, open)) {
            // Set even if the user then refuses to revert. Because this case comes before the
            // limit check, a file that is already open can be brought forward while ten documents
            // are open.
            blnAlreadyOpen = true;
            result = HandleLoadRequestForOpenFile(open);
            opened = result ? open : nullptr;
            m_lastLoadOutcome = result ? LoadOutcome::Loaded : LoadOutcome::AlreadyOpenKept;
        } else if (CanIOpenAnotherSchema(true)) {
            // The window is placed in its sub-window and hidden before Form_Load and the load
            // itself, so the user does not see a half-filled document.
            created = CreateDocumentWindow();
            QMdiSubWindow* sub = AddDocumentWindow(created);
            created->hide();
            IDocumentCommandTarget* target = DocumentCommandTarget(created);
            target->RunDocumentOperation(QStringLiteral("Form_Load"), {});
            QVariant loaded;
            target->RunDocumentOperation(QStringLiteral("LoadDatabaseSchemaFile"), {path}, &loaded);
            if (loaded.toBool()) {
                // The window's own path is preferred, as the load may have settled on another
                // spelling; the requested path serves when the window has none.
                AddRecentFileToMenu(target->strPathAndFileName().isEmpty() ? path : target->strPathAndFileName());
                SetStatus(QStringLiteral("Load Complete: ") + fileName);
                result = true;
                m_lastLoadOutcome = LoadOutcome::Loaded;
                FlashWindow(this);
                // Shown and activated before the menus and the zoom are configured, so those steps
                // work with the new document as the current one.
                created->show();
                m_mdiArea->setActiveSubWindow(sub);
                ConfigureStandardMenuOptions();
                QCoreApplication::processEvents();
                target->RunDocumentOperation(QStringLiteral("ConfigureZoomFunctionality"), {});
                sub->showMaximized();
                opened = created;
            } else {
                m_lastLoadOutcome = LoadOutcome::LoadFailed;
                // A document that failed to load is marked as unchanged and then closed through
                // the normal path, so its Form_Unload still runs.
                target->setBlnDirty(false);
                CloseDocumentWindow(sub);
                SetStatus(QStringLiteral("Load Failed: ") + fileName);
            }
        } else {
            m_lastLoadOutcome = LoadOutcome::LimitReached;
            SetStatus(QStringLiteral("Load Failed: ") + fileName);
        }
        if (m_clsBusyCursor)
            m_clsBusyCursor->SetBusyCursor(false, false);
        // Comes after the busy cursor is released, since a disabled frame would refuse the
        // activation. With nothing opened the call does nothing.
        frmMainFiles_::ActivateSubWindowOf(m_mdiArea, opened);
        SetObjectFocus(frmCurrentDatabaseSchema());
        StopDisplayedTimer();
    } catch (...) {
        // Undoes the busy cursor and the timer here because the normal release inside the try was
        // skipped. The form event is released below for both paths.
        ReportFailure(QStringLiteral("frmMain::LoadFile"));
        if (m_clsBusyCursor)
            m_clsBusyCursor->SetBusyCursor(false, false);
        StopDisplayedTimer();
        result = false;
        m_lastLoadOutcome = LoadOutcome::LoadFailed;
    }
    SetFormEvent(false, true);
    return result;
}

// Opens the entry's file if it still exists, then decides whether the entry deserves to stay. A
// file that turned out to be open already keeps its entry even when the user declines to revert
// it.
void frmMain::mnuFileRecentFile_Click(int16_t index)
{
    try {
        const QString path = RecentFileTag(index);
        bool alreadyOpen = false;
        bool loaded = false;
        bool missing = false;
        if (frmMainFiles_::IsRegularFile(path)) {
            loaded = LoadFile(path, alreadyOpen);
        } else {
            // LoadFile is not called for a missing file, so m_lastLoadOutcome would still hold the
            // result of an earlier load. This local flag carries the reason instead.
            missing = true;
            WriteLog(QStringLiteral("frmMain::mnuFileRecentFile_Click().  Error: File does not exist."), true);
        }
        // The entry goes only for a file that is gone or failed to load; a
        // refusal at the limit or while a command runs keeps it.
        if (missing || (!alreadyOpen && !loaded && m_lastLoadOutcome == LoadOutcome::LoadFailed))
            RemoveRecentFileFromMenu(index);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::mnuFileRecentFile_Click"));
    }
}

// Creates the window hidden, lets the user fill in the schema properties, and shows it only after
// they are accepted. Cancelling closes the window and gives its number back.
void frmMain::mnuFileNew_Click()
{
    if (!SetFormEvent(true, true))
        return;
    // Tells whether the busy cursor was switched on, so that it is switched off exactly then; at
    // the document limit it was not.
    bool busy = false;
    QWidget* created = nullptr;
    try {
        if (CanIOpenAnotherSchema(true)) {
            SetBusyCursor(this, true);
            busy = true;
            QWidget* window = CreateDocumentWindow();
            QMdiSubWindow* sub = AddDocumentWindow(window);
            window->hide();
            IDocumentCommandTarget* target = DocumentCommandTarget(window);
            target->RunDocumentOperation(QStringLiteral("Form_Load"), {});
            // The number is appended to the name the window already has: a default of "Schema"
            // with number 3 would become "Schema3". A window of another type from an installed
            // factory keeps its name, but the number is used all the same.
            const int32_t number = lngNewSchemaIndex();
            if (auto* document = qobject_cast<frmDatabaseSchema*>(window))
                document->setStrDatabaseSchemaName(document->strDatabaseSchemaName() + QString::number(number));
            QVariant accepted;
            // An unknown operation leaves accepted invalid, which reads as false. The new window
            // is then treated like a cancelled one, after the user has been told.
            if (!target->RunDocumentOperation(QStringLiteral("EditSchemaProperties"), {true}, &accepted))
                NoteDialogNotAvailable(QStringLiteral("Schema Properties"));
            if (accepted.toBool()) {
                created = window;
                window->show();
                // The sub-window shrank to its title while its window was
                // hidden: it opens as an opened document does.
                sub->showMaximized();
                m_mdiArea->setActiveSubWindow(sub);
                ConfigureStandardMenuOptions();
                // These settings follow the activation, so they apply to the new document and not
                // to the one that was current before.
                target->RunDocumentOperation(QStringLiteral("ConfigureSchemaExplorerVisiblity"), {});
                target->RunDocumentOperation(QStringLiteral("ConfigureZoomFunctionality"), {});
                target->RunDocumentOperation(QStringLiteral("ConfigureUndoRedoFunctionality"), {});
                // A new document has nothing selected yet, so the clipboard commands and, below,
                // the alignment commands all start switched off.
                ConfigureCutCopyPastFunctionality(false, false, false, false);
                ConfigureAlignmentFunctionality(false, false, false, false, false, false, false, false, false,
                                                false);
            } else {
                target->setBlnDirty(false);
                CloseDocumentWindow(sub);
                // Balances lngNewSchemaIndex above, so a cancelled New leaves no gap: if number 3
                // was refused, the next new schema is number 3 again.
                --m_lngNewSchemaIndex;
            }
        }
        if (busy)
            SetBusyCursor(this, false);
        // Must follow the release of the busy cursor, because the activation made inside the busy
        // state may have been refused. created is null after a cancel, and then nothing is
        // activated.
        frmMainFiles_::ActivateSubWindowOf(m_mdiArea, created);
        SetObjectFocus(frmCurrentDatabaseSchema());
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::mnuFileNew_Click"));
        if (busy)
            SetBusyCursor(this, false);
    }
    SetFormEvent(false, true);
}

// Holds the form event while the dialog is up, so no other command starts behind it, and gives it
// back before loading.
void frmMain::mnuFileOpen_Click()
{
    try {
        QCoreApplication::processEvents();
        if (!SetFormEvent(true, true))
            return;
        const QString path = OpenDialog(QString(), QString(), QString(), frmMainFiles_::DocumentExtension,
                                        frmMainFiles_::DocumentDescription);
        // Released here because LoadFile claims the form event itself. Still holding it would make
        // that claim fail, and the chosen file would not open.
        SetFormEvent(false, true);
        // An empty path means that the dialog was cancelled or failed. LoadFile writes its own
        // status messages, so its result needs no handling here.
        if (!path.isEmpty()) {
            bool alreadyOpen = false;
            LoadFile(path, alreadyOpen);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::mnuFileOpen_Click"));
        SetFormEvent(false, true);
    }
}

namespace frmMainFiles_ {

// Save, Save As and Print Setup share their frame.
void RunFileCommand(frmMain& frame, const QString& procedure, const QString& operation, bool addRecent)
{
    // Runs one named operation on the current document under the form event and the busy cursor.
    // procedure is used for the failure report and the not-available note, operation for the
    // document. Without a current document it claims and releases the form event and does nothing
    // else.
    if (!frame.SetFormEvent(true, true))
        return;
    try {
        if (QWidget* window = frame.frmCurrentDatabaseSchema()) {
            if (frame.clsBusyCursor())
                frame.clsBusyCursor()->SetBusyCursor(true, false);
            IDocumentCommandTarget* target = DocumentCommandTarget(window);
            QVariant result;
            // Two causes lead to the note: the window has no command target, or the target does
            // not know the operation. A known operation that merely failed or was cancelled does
            // not.
            if (target && target->RunDocumentOperation(operation, {}, &result)) {
                // The path is read after the operation, so a Save As adds the new name. A
                // cancelled Save As answers false and leaves the list alone.
                if (addRecent && result.toBool())
                    frame.AddRecentFileToMenu(target->strPathAndFileName());
            } else {
                NoteDialogNotAvailable(procedure);
            }
            if (frame.clsBusyCursor())
                frame.clsBusyCursor()->SetBusyCursor(false, false);
            // Asks the frame for the current window again instead of using the pointer from before
            // the operation.
            SetObjectFocus(frame.frmCurrentDatabaseSchema());
        }
    } catch (...) {
        // The busy cursor may not have been set when the exception came; the reset is made
        // regardless, and the form event is released after it.
        ReportFailure(QStringLiteral("frmMain::") + procedure);
        if (frame.clsBusyCursor())
            frame.clsBusyCursor()->SetBusyCursor(false, false);
    }
    frame.SetFormEvent(false, true);
}

} // namespace frmMainFiles_

void frmMain::mnuFileSave_Click()
{
    // Passes false for the recent list: this operation returns no result, so its outcome could not
    // steer the entry.
    frmMainFiles_::RunFileCommand(*this, QStringLiteral("mnuFileSave_Click"), QStringLiteral("SaveDatabaseSchemaFile"),
                                  false);
}

void frmMain::mnuFileSaveAs_Click()
{
    // The one command here that may give the document a new path, which is why it asks for a
    // recent-file entry.
    frmMainFiles_::RunFileCommand(*this, QStringLiteral("mnuFileSaveAs_Click"),
                                  QStringLiteral("SaveAsDatabaseSchemaFile"), true);
}

void frmMain::mnuFilePrintSetup_Click()
{
    frmMainFiles_::RunFileCommand(*this, QStringLiteral("mnuFilePrintSetup_Click"), QStringLiteral("PrintSetup"),
                                  false);
}

void frmMain::mnuFileClose_Click()
{
    if (!SetFormEvent(true, true))
        return;
    try {
        if (m_clsBusyCursor)
            m_clsBusyCursor->SetBusyCursor(true, false);
        // With no document open the current sub-window is null, which CloseDocumentWindow accepts
        // as nothing to do. A close refused by the user needs no handling either: the window
        // simply stays.
        CloseDocumentWindow(m_mdiArea->currentSubWindow());
        if (m_clsBusyCursor)
            m_clsBusyCursor->SetBusyCursor(false, false);
        SetObjectFocus(frmCurrentDatabaseSchema());
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::mnuFileClose_Click"));
        if (m_clsBusyCursor)
            m_clsBusyCursor->SetBusyCursor(false, false);
    }
    SetFormEvent(false, true);
}

// Goes through close(), so leaving by the menu passes the same close event as the frame's own
// close button, and that event can still refuse.
void frmMain::mnuFileExit_Click()
{
    try {
        QCoreApplication::processEvents();
        close();
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::mnuFileExit_Click"));
    }
}

// Returns true when the window was closed or there was none, and false when the user cancelled or
// something failed. A caller closing several windows can stop at the first false. With ask false
// the document is not consulted and cannot refuse.
bool frmMain::CloseDocumentWindow(QMdiSubWindow* subWindow, int32_t unloadMode, bool ask)
{
    try {
        if (!subWindow)
            return true;
        QWidget* window = subWindow->widget();
        IDocumentCommandTarget* target = DocumentCommandTarget(window);
        if (target && ask) {
            QVariant cancel;
            // The query comes before anything is changed, so a cancel leaves the window fully
            // usable. The unload mode is handed on as the reason for closing.
            target->RunDocumentOperation(QStringLiteral("Form_QueryUnload"), {unloadMode}, &cancel);
            if (cancel.toBool())
                return false;
        }
        // From here the window no longer counts as the current one.
        subWindow->setProperty("tw_closing", true);
        // Runs after the closing mark is set, so code reached from the unload no longer finds this
        // window through DocumentWindows, and SubWindowActivated sends it no more activation
        // calls.
        if (target)
            target->RunDocumentOperation(QStringLiteral("Form_Unload"), {});
        // The frame stops watching the sub-window first; otherwise the close event sent by the
        // next line would pass through the frame's filter again.
        subWindow->removeEventFilter(this);
        subWindow->close();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::CloseDocumentWindow"));
        return false;
    }
}

// Turns the area's activation signal into one Form_Deactivate for the old document and one
// Form_Activate for the new one. A null sub-window means that none is active: the old document is
// deactivated and none takes its place.
void frmMain::SubWindowActivated(QMdiSubWindow* subWindow)
{
    try {
        // A repeated signal for the same window is dropped, so a document does not get two
        // activations in a row.
        if (m_activeSubWindow == subWindow)
            return;
        // A closing window is skipped: its Form_Unload has run or is running, and a deactivation
        // after that would reach a document already taken down.
        if (m_activeSubWindow && !m_activeSubWindow->property("tw_closing").toBool())
            if (IDocumentCommandTarget* target = DocumentCommandTarget(m_activeSubWindow->widget()))
                target->RunDocumentOperation(QStringLiteral("Form_Deactivate"), {});
        // Changed between the two calls, so that code run from Form_Activate already sees the new
        // window as the active one.
        m_activeSubWindow = subWindow;
        if (subWindow && !subWindow->property("tw_closing").toBool())
            if (IDocumentCommandTarget* target = DocumentCommandTarget(subWindow->widget()))
                target->RunDocumentOperation(QStringLiteral("Form_Activate"), {});
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::SubWindowActivated"));
    }
}

// ---- Dropped files --------------------------------------------------------------

bool frmMain::HandleDragOver(const QStringList& files)
{
    // One file that can be opened is enough to accept the drag. HandleDragDrop applies the same
    // selection again, so the other files in a mixed drop are passed over then.
    return !DatabaseSchemaFilesToOpen(files).isEmpty();
}

void frmMain::HandleDragDrop(const QStringList& files)
{
    try {
        // The files open one after another, each as a full LoadFile with its own form event. A
        // file that fails reports itself and returns false, and the loop goes on with the next.
        for (const QString& path : DatabaseSchemaFilesToOpen(files)) {
            bool alreadyOpen = false;
            LoadFile(path, alreadyOpen);
        }
        SetObjectFocus(frmCurrentDatabaseSchema());
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::HandleDragDrop"));
    }
}

namespace frmMainFiles_ {

// Keeps only URLs that point to local files, as paths. Null data, or data without URLs such as
// dragged text, gives an empty list, which HandleDragOver refuses.
QStringList LocalFiles(const QMimeData* data)
{
    QStringList files;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files.append(url.toLocalFile());
    return files;
}

} // namespace frmMainFiles_

void frmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (HandleDragOver(frmMainFiles_::LocalFiles(event->mimeData())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void frmMain::dragMoveEvent(QDragMoveEvent* event)
{
    // Qt asks again while the pointer moves inside the frame, so the answer from entering has to
    // be repeated here.
    if (HandleDragOver(frmMainFiles_::LocalFiles(event->mimeData())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void frmMain::dropEvent(QDropEvent* event)
{
    // Copied out now because the mime data belongs to the drag and may be gone when the timer
    // fires. The lambda keeps its own list of paths, and with the frame as context the call is
    // dropped if the frame is destroyed first.
    const QStringList files = frmMainFiles_::LocalFiles(event->mimeData());
    event->acceptProposedAction();
    // Opened after the drop has ended, as its own commands.
    QTimer::singleShot(0, this, [this, files] { HandleDragDrop(files); });
}

// ---- Common file dialogs ------------------------------------------------------

namespace frmMainFiles_ {

// Chooses the folder a file dialog starts in: the one given, else the folder of the first recent
// file, else the application's path. A recent file "/data/shop.xtwr" gives "/data".
QString InitialFolder(const frmMain& frame, const QString& given)
{
    if (!given.isEmpty())
        return given;
    const QString recent = frame.RecentFileTag(1);
    // An unused recent slot can carry the word Empty instead of a path; taken as a file name, it
    // would lead to the current directory.
    if (recent != QStringLiteral("Empty") && !recent.isEmpty())
        return QFileInfo(recent).absolutePath();
    return App::Path();
}

} // namespace frmMainFiles_

QString frmMain::OpenDialog(const QString& title, const QString& initialFolder, const QString& fileName,
                            const QString& extension, const QString& description)
{
    try {
        udtFileDialogRequest request;
        // Without a title the description supplies one, so File > Open shows "Open Database Schema
        // Files".
        request.title = title.isEmpty() ? QStringLiteral("Open ") + description : title;
        request.initialFolder = frmMainFiles_::InitialFolder(*this, initialFolder);
        request.fileName = fileName;
        // Accepts the extension with or without its dot: ".xtwr" and "xtwr" both become "xtwr",
        // the form used for the default extension and the filter.
        const QString bare = extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
        request.defaultExtension = bare;
        request.filter = FileDialogFilter(description, bare, true);
        // The chosen path goes back unchanged. Callers see an empty string for a failure too, so
        // they cannot tell it from a cancel.
        return CommonDialogControl().ShowOpen(request);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::OpenDialog"));
        return QString();
    }
}

// Asks for a target path and, with forceExtension, makes sure that it ends in the wanted
// extension. An empty result means that nothing may be written: the user cancelled, declined to
// replace a file, or the dialog failed.
QString frmMain::SaveAsDialog(const QString& title, const QString& initialFolder, const QString& fileName,
                              const QString& extension, const QString& description, bool forceExtension)
{
    try {
        udtFileDialogRequest request;
        request.title = title.isEmpty() ? QStringLiteral("Save ") + description + QStringLiteral(" as") : title;
        request.initialFolder = frmMainFiles_::InitialFolder(*this, initialFolder);
        request.fileName = fileName;
        const QString bare = extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
        // The dialog itself adds the extension, before its overwrite question.
        request.defaultExtension = bare;
        request.filter = FileDialogFilter(description, bare, !forceExtension);
        QString path = CommonDialogControl().ShowSave(request);
        if (path.isEmpty())
            return QString();
        // Letter case is ignored, so "shop.XTWR" is accepted as it stands. The test is skipped
        // when no extension was given, as a lone dot would be added otherwise.
        if (forceExtension && !bare.isEmpty() &&
            QFileInfo(path).suffix().compare(bare, Qt::CaseInsensitive) != 0) {
            // Appended and not exchanged: "shop.txt" becomes "shop.txt.xtwr". This can name a file
            // that already exists, which is why the question below is asked a second time, with No
            // as the default button.
            path += QLatin1Char('.') + bare;
            // The dialog asked about the name it was given, not this one.
            if (QFileInfo::exists(path) &&
                MsgBox(QFileInfo(path).fileName() + QStringLiteral(" already exists.") + textconstants::CRLF +
                           QStringLiteral("Do you want to replace it?"),
                       vbYesNo + vbQuestion + vbDefaultButton2, App::ProductName()) != vbYes)
                return QString();
        }
        return path;
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::SaveAsDialog"));
        return QString();
    }
}


// The parameters carry the current font in and the chosen one out. They are written only after the
// dialog was accepted, so a cancel, or an exception before that point, leaves the caller's values
// intact.
void frmMain::FontDialog(QString& fontName, float& fontSize, int32_t& color, bool& bold, bool& italic,
                         bool& underline, bool& strikethrough)
{
    try {
        QFont font(fontName);
        // A size of 0 or less means that none was set. The font then keeps its default size, since
        // Qt does not accept a point size that is not positive.
        if (fontSize > 0)
            font.setPointSizeF(fontSize);
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        font.setStrikeOut(strikethrough);
        if (!CommonDialogControl().ShowFont(font))
            return;   // Cancel: every value as it went in
        fontName = font.family();
        fontSize = float(font.pointSizeF());
        bold = font.bold();
        italic = font.italic();
        underline = font.underline();
        strikethrough = font.strikeOut();
        Q_UNUSED(color)   // the platform's font dialog has no colour of its own
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::FontDialog"));
    }
}

void frmMain::ColorDialog(int32_t& color)
{
    try {
        // The dialog works on a copy, so whatever it does to the value before a cancel does not
        // reach the caller.
        int32_t chosen = color;
        if (CommonDialogControl().ShowColor(chosen))
            color = chosen;
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ColorDialog"));
    }
}
