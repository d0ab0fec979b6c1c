// The program's own text window: the text box, its menus, Save As and the close question.
#include "frmTextWindow.h"
#include "ui_frmTextWindow.h"

#include "ICommonDialogs.h"
#include "ITextWindows.h"
#include "IUserInterface.h"
#include "ctlSQLTextBox.h"
#include "modDialogControls.h"
#include "modScriptFiles.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QCloseEvent>
#include <algorithm>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>

namespace {

// Shows a text in an editable SQL box inside a top-level window and guards unsaved edits until the
// window closes. SetText fills the box and clears its dirty flag, and closeEvent reads that flag
// to decide whether to ask. Saving runs from SaveAs, which gets a path, to SaveTo, which writes
// the file and clears the flag only on success. The close question takes the same route, so a
// cancelled or failed save keeps the window open. Exceptions caught along the way go to
// ReportFailure under the kClass prefix.
const QString kClass = QStringLiteral("frmTextWindow::");

SQLTextBoxSettings TextWindowBoxSettings()
{
    // No typing limit and no status line: the window holds whole scripts.
    return {{QStringLiteral("MaxLength"), 0}, {QStringLiteral("ShowStatus"), false}};
}

// The file name Save As offers: the title as a safe file name, or "Untitled".
QString OfferedFileName(const QString& title)
{
    const QString name = SafeFileName(title);
    // SafeFileName has already dropped path characters and outer dots, so the title "a/b." is
    // offered as "ab.txt" and a title of dots alone as "Untitled.txt".
    return (name.isEmpty() ? QStringLiteral("Untitled") : name) + QStringLiteral(".txt");
}

} // namespace

frmTextWindow::frmTextWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::frmTextWindow>())
{
    m_ui->setupUi(this);
    // The menu bar sits above the layout's items, at its own height.
    m_ui->layWindow->removeWidget(m_ui->mnuBar);
    m_ui->layWindow->setMenuBar(m_ui->mnuBar);
    m_rtbText = new ctlSQLTextBox(TextWindowBoxSettings(), m_ui->fraText);
    m_rtbText->setObjectName(QStringLiteral("rtbText"));
    // The layout gives the box a parent widget, which deletes it; m_rtbText is a borrowed pointer.
    m_ui->layText->addWidget(m_rtbText);
    resize(820, 600);
    // Needs the actions that setupUi made; the lambdas read m_rtbText only when an action fires.
    WireMenus();
}

// Defaulted here because deleting m_ui needs the complete Ui::frmTextWindow, which the header only
// declares.
frmTextWindow::~frmTextWindow() = default;

void frmTextWindow::WireMenus()
{
    Ui::frmTextWindow& ui = *m_ui;
    connect(ui.mnuFileSaveAs, &QAction::triggered, this, [this] { SaveAs(); });
    // close() passes through closeEvent, so the menu asks the same question as the title bar's
    // button.
    connect(ui.mnuFileClose, &QAction::triggered, this, &QWidget::close);
    CloseWithWindowKeys(this);
    // Edit actions run through the box's own right-click handling, so both menus share one
    // implementation.
    const auto command = [this](QAction* action, SQLTextBoxMenuItem item) {
        connect(action, &QAction::triggered, this, [this, item] { m_rtbText->EvaluateRightClickResult(item); });
    };
    command(ui.mnuEditUndo, SQLMenuUndo);
    command(ui.mnuEditRedo, SQLMenuRedo);
    command(ui.mnuEditCut, SQLMenuCut);
    command(ui.mnuEditCopy, SQLMenuCopy);
    command(ui.mnuEditPaste, SQLMenuPaste);
    command(ui.mnuEditDelete, SQLMenuDelete);
    command(ui.mnuEditFind, SQLMenuFind);
    command(ui.mnuEditReplace, SQLMenuReplace);
    connect(ui.mnuEditSelectAll, &QAction::triggered, this, [this] {
        m_rtbText->setSelStart(0);
        m_rtbText->setSelLength(static_cast<int32_t>(m_rtbText->Text().size()));
    });
}

void frmTextWindow::SetText(const QString& text, const QString& title)
{
    try {
        // The bare title is kept apart from the caption because SaveAs builds the file name from
        // it.
        m_title = title;
        setWindowTitle(TextWindowCaption(title));
        m_rtbText->ChangeText(text, false);
        m_rtbText->setSelStart(0);
        // Cleared after ChangeText, so whatever that call does to the flag, the new text counts as
        // unedited.
        m_rtbText->setBlnDirty(false);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("SetText"));
    }
}

void frmTextWindow::PlaceOver(const QWidget* owner)
{
    try {
        const QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
        if (screen == nullptr)
            return;
        const QRect free = screen->availableGeometry();
        // At most 820 by 600, and at most nine tenths of the free area: 800 by 600 free gives 720
        // by 540.
        const QSize size(std::min(820, free.width() * 9 / 10), std::min(600, free.height() * 9 / 10));
        resize(size);
        QRect frame(QPoint(0, 0), size);
        frame.moveCenter(owner != nullptr && owner->isVisible() ? owner->frameGeometry().center() : free.center());
        // With free x from 0 to 1919 and a width of 820, the left edge is held between 0 and 1099.
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires.
        frame.moveLeft(std::clamp(frame.left(), free.left(), std::max(free.left(), free.right() - frame.width())));
        frame.moveTop(std::clamp(frame.top(), free.top(), std::max(free.top(), free.bottom() - frame.height())));
        move(frame.topLeft());
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("PlaceOver"));
    }
}

QString frmTextWindow::Text() const
{
    return m_rtbText->Text();
}

bool frmTextWindow::SaveAs()
{
    try {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString path = ShowSaveAsDialog(QStringLiteral("Save As"), folder, OfferedFileName(m_title),
                                              QStringLiteral(".txt"), QStringLiteral("Text Documents"), false);
        // The file dialog belongs to the main window; the text stays in front.
        raise();
        activateWindow();
        // Tested only after the window is raised, so a cancelled dialog also brings it back to the
        // front.
        if (path.isEmpty())
            return false;
        return SaveTo(path);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("SaveAs"));
        return false;
    }
}

bool frmTextWindow::SaveTo(const QString& path)
{
    try {
        QString reason;
        if (!SaveFileAtomically(path, Text().toUtf8(), &reason)) {
            WriteLog(kClass + QStringLiteral("SaveTo().  Could not save ") + QDir::toNativeSeparators(path)
                         + QStringLiteral(": ") + reason,
                     false);
            MsgBox(QStringLiteral("Could not save ") + QDir::toNativeSeparators(path) + QStringLiteral(".\r\n\r\n")
                       + reason,
                   vbOKOnly | vbExclamation, QStringLiteral("Save As"));
            return false;
        }
        // Reached only after a complete write; after a failure the flag stays set and closing asks
        // again.
        m_rtbText->setBlnDirty(false);
        return true;
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("SaveTo"));
        return false;
    }
}

void frmTextWindow::closeEvent(QCloseEvent* event)
{
    try {
        if (m_rtbText->blnDirty()) {
            const int answer = MsgBox(QStringLiteral("Do you want to save changes to ") + windowTitle()
                                          + QStringLiteral("?"),
                                      vbYesNoCancel | vbExclamation, windowTitle());
            // SaveAs runs only for Yes. Cancel, or a save that returns false, keeps the window; No
            // falls through to accept.
            if (answer == vbCancel || (answer == vbYes && !SaveAs())) {
                event->ignore();
                return;
            }
        }
        event->accept();
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("closeEvent"));
        event->accept();
    }
}
