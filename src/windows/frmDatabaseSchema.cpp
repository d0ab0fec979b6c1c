// The document window: its controls, document, caption, closing, recovery copy and file drops.
#include "frmDatabaseSchema.h"

#include "App.h"
#include "CBoxSurface.h"
#include "CClientAreaCanvas.h"
#include "CDatabaseSchema.h"
#include "CTimer.h"
#include "CToolTip.h"
#include "CTreeView.h"
#include "IMainWindowServices.h"
#include "IMainWindowSettings.h"
#include "IUserInterface.h"
#include "modScriptFiles.h"
#include "modTreeViewUtilities.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

// Carries one document window from construction to close. The constructor builds the controls,
// Form_Load runs Initialize, which binds an empty document when none is held yet, and
// Form_Activate brings the main window's shared menus in line with this document. A close runs
// closeEvent, Form_QueryUnload, Form_Unload and then Clear, after which the window holds no
// document and its getters answer empty or False. The session's end takes another way through
// Form_QueryUnload: it asks nothing and writes a recovery copy. The Form_ handlers here catch
// exceptions and hand them to ReportFailure.
frmDatabaseSchema::frmDatabaseSchema(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Database Schema"));
    setAcceptDrops(true);
    BuildControls();
}

// After a normal close Clear has already released all this and the blocks find nothing; they
// matter for a window destroyed without one. The catch is needed because an exception leaving a
// destructor ends the program. The child controls still exist here, as QWidget deletes them only
// after this body and the members.
frmDatabaseSchema::~frmDatabaseSchema()
{
    // The document and the snapshots go before the controls they may draw on.
    try {
        if (m_dbsDatabaseSchema) {
            m_dbsDatabaseSchema->Clear(false);
            m_dbsDatabaseSchema.reset();
        }
        dbsUndoStack.clear();
        dbsRedoStack.clear();
        // The timer is shared, so the reset drops only this window's hold on it. It has to be
        // stopped first, or another holder could keep it running.
        if (clsMouseMoveTimer)
            clsMouseMoveTimer->StopTimer();
        clsMouseMoveTimer.reset();
        clsClientAreaToolTip.reset();
        clsSchemaExplorerToolTip.reset();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::Terminate"), false);
    }
}

// The raw control pointers need no delete: each control has the window or the explorer panel as
// its parent, and Qt deletes it with that parent. The scratch pad has no parent and is held by a
// unique_ptr. The two Initialize calls stay last because they work on the finished controls.
void frmDatabaseSchema::BuildControls()
{
    m_picClientArea = new CClientAreaCanvas(this);
    m_picClientArea->setObjectName(QStringLiteral("picClientArea"));

    m_picExplorer = new QFrame(this);
    m_picExplorer->setObjectName(QStringLiteral("picExplorer"));
    m_picExplorer->setAutoFillBackground(true);
    m_tvwSchemaExplorer = new CTreeView(m_picExplorer);
    m_tvwSchemaExplorer->setObjectName(QStringLiteral("tvwSchemaExplorer"));
    m_tvwSchemaExplorer->setHeaderHidden(true);
    auto* grip = new QFrame(m_picExplorer);
    grip->setObjectName(QStringLiteral("picExplorerSizingBar"));
    grip->setFixedWidth(11);
    grip->setCursor(Qt::SizeHorCursor);
    m_picExplorerSizingBar = grip;
    m_imgPin = new QLabel(m_picExplorer);
    m_imgPin->setObjectName(QStringLiteral("imgPin"));
    m_imgPin->setGeometry(0, 4, 14, 14);
    m_picDragLine = new QFrame(this);
    m_picDragLine->setObjectName(QStringLiteral("picDragLine"));
    m_picDragLine->setAutoFillBackground(true);
    // Qt shows child widgets together with their parent unless they were hidden explicitly, so
    // without this hide and the panel's below both would appear with the window.
    m_picDragLine->hide();
    m_picExplorer->hide();

    m_picScratchPad = std::make_unique<CBoxSurface>();
    InitializeExplorerPanel();
    InitializeKeyPreview();
}

QScrollBar* frmDatabaseSchema::hsbClientArea() const
{
    return m_picClientArea->horizontalScrollBar();
}

QScrollBar* frmDatabaseSchema::vsbClientArea() const
{
    return m_picClientArea->verticalScrollBar();
}

// ---- Lifecycle ----------------------------------------------------------------------------------------------------

void frmDatabaseSchema::Form_Load()
{
    try {
        Initialize();
        IMainWindowServices& mainWindow = MainWindowServices();
        // Form_Unload takes this one off again, so the count holds only while each loaded window
        // is unloaded exactly once.
        mainWindow.setLngOpenDatabaseSchemaCount(mainWindow.lngOpenDatabaseSchemaCount() + 1);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::Form_Load"));
    }
}

void frmDatabaseSchema::Initialize()
{
    try {
        // Both branches end with the document bound to this window and the layout run.
        // setDbsDatabaseSchema does both itself; a document bound before the load gets the same
        // two steps here.
        if (!m_dbsDatabaseSchema)
            setDbsDatabaseSchema(std::make_unique<CDatabaseSchema>());
        else {
            m_dbsDatabaseSchema->setFrmTarget(this);
            Form_Resize();
        }
        lngMouseState = MouseStateIdle;
        // Needs the document from the step above: without one SetFormCaption raises an error.
        SetFormCaption();
        ClearUndo();
        ClearRedo();
        InitializeToolTips();
        lngSchemaExplorerWidth = 190;
        lngSchemaExplorerState = 2;
        blnSchemaExplorerPinned = true;
        // The member is declared as a plain QWidget, and setFrameStyle belongs to QFrame, hence
        // the cast.
        if (auto* grip = qobject_cast<QFrame*>(m_picExplorerSizingBar))
            grip->setFrameStyle(QFrame::Panel | QFrame::Raised);
        CollapseExplorer();
        // Hides the widget only and leaves the width, state and pin fields alone. Form_Activate
        // comes back to the panel through ConfigureSchemaExplorerVisiblity.
        m_picExplorer->hide();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::Initialize"));
    }
}

// Each tip gets its settings first and is created last, on the viewport rather than the control:
// in a Qt scroll area the viewport is the widget that covers the content and receives the mouse.
void frmDatabaseSchema::InitializeToolTips()
{
    try {
        clsClientAreaToolTip = std::make_unique<CToolTip>();
        clsClientAreaToolTip->setEnuIcon(1);
        clsClientAreaToolTip->setStrTipTitle(QStringLiteral("Description"));
        clsClientAreaToolTip->setLngDelayTime(1000);
        clsClientAreaToolTip->setLngVisibleTime(5000);
        clsClientAreaToolTip->setEnuStyle(1);
        clsClientAreaToolTip->CreateToolTip(m_picClientArea->viewport());
        // The tree's built-in tips are turned off before its own CToolTip is made, so that the two
        // don't compete over the same nodes.
        EnableTreeViewToolTips(m_tvwSchemaExplorer, false);
        clsSchemaExplorerToolTip = std::make_unique<CToolTip>();
        clsSchemaExplorerToolTip->setLngDelayTime(1000);
        clsSchemaExplorerToolTip->setLngVisibleTime(5000);
        clsSchemaExplorerToolTip->setEnuStyle(1);
        clsSchemaExplorerToolTip->setEnuIcon(1);
        clsSchemaExplorerToolTip->CreateToolTip(m_tvwSchemaExplorer->viewport());
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::InitializeToolTips"));
    }
}

// May run more than once, since each owned object is tested before it is released. The caption is
// left as it was. Initialize makes the window usable again, with a new document and new tooltips.
void frmDatabaseSchema::Clear()
{
    try {
        lngMouseState = MouseStateIdle;
        blnContextMenuShowing = false;
        blnObjectDragMoved = false;
        if (m_dbsDatabaseSchema) {
            m_dbsDatabaseSchema->Clear(false);
            m_dbsDatabaseSchema.reset();
        }
        ClearUndo();
        ClearRedo();
        m_intZoomLevel = 0;
        lngMouseXOffset = 0;
        lngMouseYOffset = 0;
        udtObjectDragRectangle = udtRectangle();
        if (clsClientAreaToolTip) {
            clsClientAreaToolTip->Destroy();
            clsClientAreaToolTip.reset();
        }
        if (clsSchemaExplorerToolTip) {
            clsSchemaExplorerToolTip->Destroy();
            clsSchemaExplorerToolTip.reset();
        }
        if (clsMouseMoveTimer) {
            clsMouseMoveTimer->StopTimer();
            clsMouseMoveTimer.reset();
        }
        // The fill blanks the shown image but keeps its size. The background picture is dropped
        // entirely, and its flag must go with it so that nobody restores a picture that no longer
        // exists.
        m_clientAreaImage.fill(DiagramPalette().color(QPalette::Base));
        m_clientAreaBackground = QImage();
        m_hasBackground = false;
        m_tvwSchemaExplorer->clear();
        m_picClientArea->viewport()->update();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::Clear"));
    }
}

void frmDatabaseSchema::setDbsDatabaseSchema(std::unique_ptr<CDatabaseSchema> document)
{
    try {
        // The old document is unbound only while it still points here; one already bound to
        // another window keeps that target. This comes before the assignment below, which destroys
        // the old document.
        if (m_dbsDatabaseSchema && m_dbsDatabaseSchema->frmTarget() == this)
            m_dbsDatabaseSchema->setFrmTarget(nullptr);
        m_dbsDatabaseSchema = std::move(document);
        if (m_dbsDatabaseSchema)
            m_dbsDatabaseSchema->setFrmTarget(this);
        // Runs for a null document too. The caption and the undo and redo stacks are not touched,
        // so a caller that needs them renewed does so itself, as Initialize does.
        Form_Resize();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::dbsDatabaseSchema::Let"));
    }
}

QString frmDatabaseSchema::strPathAndFileName() const
{
    return m_dbsDatabaseSchema ? m_dbsDatabaseSchema->strPathAndFileName() : QString();
}

QString frmDatabaseSchema::strDatabaseSchemaName() const
{
    return m_dbsDatabaseSchema ? m_dbsDatabaseSchema->strDatabaseSchemaName() : QString();
}

// Unlike the getters, which answer an empty string without a document, this raises an error, which
// ends in the catch below. The caption follows at once because it is built from the name.
void frmDatabaseSchema::setStrDatabaseSchemaName(const QString& name)
{
    try {
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        m_dbsDatabaseSchema->setStrDatabaseSchemaName(name);
        SetFormCaption();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::strDatabaseSchemaName::Let"));
    }
}

// False without a document, so a window already cleared has nothing to save or recover.
bool frmDatabaseSchema::blnDirty() const
{
    return m_dbsDatabaseSchema ? m_dbsDatabaseSchema->blnDirty() : false;
}

void frmDatabaseSchema::setBlnDirty(bool value)
{
    if (m_dbsDatabaseSchema)
        m_dbsDatabaseSchema->setBlnDirty(value);
}

// The name comes first and the path stands in for an empty one. A document named Sales whose file
// is read-only gives "Sales - READ ONLY". The signal carries the same text as the title, so both
// must be sent together.
void frmDatabaseSchema::SetFormCaption()
{
    try {
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        QString caption = m_dbsDatabaseSchema->strDatabaseSchemaName();
        const QString path = m_dbsDatabaseSchema->strPathAndFileName();
        if (caption.isEmpty())
            caption = path;
        if (IsReadOnly(path, false))
            caption += QStringLiteral(" - READ ONLY");
        setWindowTitle(caption);
        Q_EMIT CaptionChanged(caption);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::SetFormCaption"));
    }
}

// The menus belong to the main window and are shared by all document windows, so their undo,
// clipboard, format and zoom states have to be set again for the document now in front. The focus
// goes to the canvas last.
void frmDatabaseSchema::Form_Activate()
{
    try {
        Refresh();
        ConfigureSchemaExplorerVisiblity();
        MainWindowServices().ConfigureStandardMenuOptions();
        ConfigureUndoRedoFunctionality();
        if (m_dbsDatabaseSchema) {
            m_dbsDatabaseSchema->ConfigureCutCopyPastFunctionality();
            m_dbsDatabaseSchema->ConfigureFormatFunctionality();
        }
        ConfigureZoomFunctionality();
        SetObjectFocus(m_picClientArea);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::Form_Activate"));
    }
}

void frmDatabaseSchema::Form_Deactivate()
{
    try {
        // The release of a pressed button may go to another window once this one is inactive, so a
        // gesture is ended now instead of waiting for it.
        CancelMouseEvents();
        MainWindowServices().ConfigureStandardMenuOptions();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::Form_Deactivate"));
    }
}

void frmDatabaseSchema::Form_LostFocus()
{
    try {
        CancelMouseEvents();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::Form_LostFocus"));
    }
}

bool frmDatabaseSchema::AskToSaveChanges()
{
    if (!m_dbsDatabaseSchema || !m_dbsDatabaseSchema->blnDirty())
        return true;
    const int answer = MsgBox(QStringLiteral("Do you want to save changes you made to '")
                                  + m_dbsDatabaseSchema->strDatabaseSchemaName() + QStringLiteral("'?"),
                              vbYesNoCancel + vbQuestion + vbDefaultButton1, App::ProductName());
    // Lets waiting events, such as the repaint of the area the message box covered, run before a
    // save begins.
    UserInterface().ProcessEvents();
    if (answer == vbCancel)
        return false;
    if (answer == vbYes) {
        // A save that fails or is given up stops the close, so the changes stay in the open
        // window.
        if (!m_dbsDatabaseSchema->SaveDatabaseSchema())
            return false;
        // The path is read after the save, because a document never saved before has none until
        // then.
        MainWindowSettings().AddRecentFileToMenu(m_dbsDatabaseSchema->strPathAndFileName());
    }
    return true;
}

// Modes 2 and 3 take the silent way, while 0, 1 and 4 ask the user. Outside the silent way cancel
// is written only on a refusal, so the caller must pass it in as false.
void frmDatabaseSchema::Form_QueryUnload(bool& cancel, int32_t unloadMode)
{
    try {
        if (unloadMode == vbAppWindows || unloadMode == vbAppTaskManager) {
            // Nobody can be asked: a changed document is kept as a recovery copy.
            cancel = false;
            // The answer is not looked at: the session ends whether or not a copy could be
            // written.
            if (blnDirty())
                WriteRecoveryCopy();
            return;
        }
        if (!AskToSaveChanges())
            cancel = true;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::Form_QueryUnload"));
    }
}

void frmDatabaseSchema::Form_Unload()
{
    try {
        // The window disappears first, and the events are processed so that this shows, before the
        // document is taken apart.
        hide();
        UserInterface().ProcessEvents();
        Clear();
        SetStatus(QString(), true, 0);
        IMainWindowServices& mainWindow = MainWindowServices();
        // Turns off the shared commands this document had enabled. A document window activated
        // later sets them for itself in Form_Activate.
        mainWindow.ConfigureCutCopyPastFunctionality(false, false, false, false);
        mainWindow.ConfigureAlignmentFunctionality(false, false, false, false, false, false, false, false, false,
                                                   false);
        mainWindow.ConfigureUndoRedoFunctionality(false, false);
        mainWindow.ConfigureZoomFunctionality(false, false, false, 0);
        mainWindow.setLngOpenDatabaseSchemaCount(mainWindow.lngOpenDatabaseSchemaCount() - 1);
        m_picExplorer->hide();
        lngSchemaExplorerState = 0;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::Form_Unload"));
        SetBusyCursor(this, false);
    }
}

void frmDatabaseSchema::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    // The mode is taken and put back before the question, so it serves one close only. If the
    // frame sets 4 and the user cancels, the next click on the close box asks with 0 again.
    const int32_t unloadMode = lngUnloadMode;
    lngUnloadMode = vbFormControlMenu;
    Form_QueryUnload(cancel, unloadMode);
    if (cancel) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

// ---- Recovery copies ----------------------------------------------------------------------------------------------

QString frmDatabaseSchema::RecoveryCopyFileName(const QString& pathAndFileName, const QString& name,
                                                const QDateTime& time)
{
    // completeBaseName drops only the last extension, so Sales.v2.dat gives Sales.v2. The name is
    // made safe before the emptiness test, because the fallback must also catch a name of which
    // nothing is left.
    QString base = pathAndFileName.isEmpty() ? name : QFileInfo(pathAndFileName).completeBaseName();
    base = SafeFileName(base);
    if (base.isEmpty())
        base = QStringLiteral("Database Schema");
    return base + QLatin1Char('-') + time.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".xtwr");
}

QString frmDatabaseSchema::WriteRecoveryCopy()
{
    const QString procedure = QStringLiteral("frmDatabaseSchema::WriteRecoveryCopy");
    try {
        if (!m_dbsDatabaseSchema || !m_dbsDatabaseSchema->blnDirty())
            return QString();
        const QString folder = App::JoinPath(App::Path(), QStringLiteral("Recovery"));
        // mkpath also answers true when the folder already exists, so only a real failure gets
        // here.
        if (!QDir().mkpath(folder)) {
            ReportExpectedFailure(procedure, 75, QStringLiteral("Path/File access error"), false);
            return QString();
        }
        const QString fileName = RecoveryCopyFileName(m_dbsDatabaseSchema->strPathAndFileName(),
                                                       m_dbsDatabaseSchema->strDatabaseSchemaName(),
                                                       QDateTime::currentDateTime());
        // Never the document's own file, never an earlier copy.
        const QString stem = App::JoinPath(folder, fileName.chopped(5));
        // The stem is the file name without the five characters of ".xtwr", so a number can go
        // before the extension. Two documents of the same name copied within one second collide:
        // the first keeps the plain name, the next gets "-2", then "-3".
        QString path = stem + QStringLiteral(".xtwr");
        for (int32_t suffix = 2; QFileInfo::exists(path); ++suffix)
            path = stem + QLatin1Char('-') + QString::number(suffix) + QStringLiteral(".xtwr");
        // The copy is written from a snapshot, so the document keeps its path and flags.
        std::unique_ptr<CDatabaseSchema> copy = m_dbsDatabaseSchema->TakeSnapshot();
        if (!copy)
            return QString();
        // Only the snapshot gets the recovery path. Set on the document itself, it would send the
        // user's next save into the Recovery folder.
        copy->setStrPathAndFileName(path);
        // Nobody is there to answer: the save asks nothing and shows nothing.
        const bool written = copy->SaveDatabaseSchemaToFile(true);
        copy->Clear(false);
        if (!written) {
            WriteLog(QStringLiteral("No recovery copy of '") + m_dbsDatabaseSchema->strDatabaseSchemaName()
                         + QStringLiteral("' could be written to ") + path,
                     false);
            return QString();
        }
        WriteLog(QStringLiteral("Recovery copy of '") + m_dbsDatabaseSchema->strDatabaseSchemaName()
                     + QStringLiteral("' written to ") + path,
                 false);
        return path;
    } catch (...) {
        // Failures end here with an empty answer, so a copy that goes wrong does not stop the
        // shutdown that asked for it.
        ReportFailure(procedure, false);
        return QString();
    }
}

// ---- Dropped files ------------------------------------------------------------------------------------------------

QStringList frmDatabaseSchema::DroppedFiles(const QMimeData* data)
{
    QStringList files;
    // Null data or a drag without URLs, such as plain text, gives an empty list. Below, URLs that
    // are not local files are left out and the rest keep their order.
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

// Serves both the enter and the move events. Qt delivers a drop only where the drag was accepted,
// so the main window's answer here decides whether Form_OLEDragDrop can run.
void frmDatabaseSchema::Form_OLEDragOver(QDropEvent* event)
{
    try {
        if (MainWindowServices().HandleDragOver(DroppedFiles(event->mimeData())))
            event->acceptProposedAction();
        else
            event->ignore();
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::Form_OLEDragOver"));
    }
}

void frmDatabaseSchema::Form_OLEDragDrop(QDropEvent* event)
{
    try {
        // The paths are copied out and the drop is accepted before the main window handles them,
        // because the event and its data are valid only during this call and opening files may
        // take a while.
        const QStringList files = DroppedFiles(event->mimeData());
        event->acceptProposedAction();
        MainWindowServices().HandleDragDrop(files);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::Form_OLEDragDrop"));
    }
}

// QDragEnterEvent derives from QDragMoveEvent and that from QDropEvent, which lets one handler
// take both kinds.
void frmDatabaseSchema::dragEnterEvent(QDragEnterEvent* event)
{
    Form_OLEDragOver(event);
}

void frmDatabaseSchema::dragMoveEvent(QDragMoveEvent* event)
{
    Form_OLEDragOver(event);
}

void frmDatabaseSchema::dropEvent(QDropEvent* event)
{
    Form_OLEDragDrop(event);
}
