// The program's own text window: the text box, its menus, Save As and the close question.
#include "frmTextWindow.h"
#include "ui_frmTextWindow.h"

#include "ICommonDialogs.h"
#include "ITextWindows.h"
#include "IUserInterface.h"
#include "ctlSQLTextBox.h"
#include "modWriteLogUtilities.h"

#include <QCloseEvent>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString kClass = QStringLiteral("frmTextWindow::");

SQLTextBoxSettings TextWindowBoxSettings()
{
    // No typing limit and no status line: the window holds whole scripts.
    return {{QStringLiteral("MaxLength"), 0}, {QStringLiteral("ShowStatus"), false}};
}

// The file name Save As offers: the title where it is a usable name.
QString OfferedFileName(const QString& title)
{
    QString name;
    for (const QChar c : title) {
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('_') || c == QLatin1Char('-')
            || c == QLatin1Char('.'))
            name.append(c);
    }
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("Untitled.txt") : name + QStringLiteral(".txt");
}

} // namespace

frmTextWindow::frmTextWindow(QWidget* parent) : QMainWindow(parent), m_ui(std::make_unique<Ui::frmTextWindow>())
{
    m_ui->setupUi(this);
    m_rtbText = new ctlSQLTextBox(TextWindowBoxSettings(), m_ui->fraText);
    m_rtbText->setObjectName(QStringLiteral("rtbText"));
    m_ui->layText->addWidget(m_rtbText);
    setCentralWidget(m_ui->fraText);
    resize(820, 600);
    WireMenus();
}

frmTextWindow::~frmTextWindow() = default;

void frmTextWindow::WireMenus()
{
    Ui::frmTextWindow& ui = *m_ui;
    connect(ui.mnuFileSaveAs, &QAction::triggered, this, [this] { SaveAs(); });
    connect(ui.mnuFileClose, &QAction::triggered, this, &QWidget::close);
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
        m_title = title;
        setWindowTitle(TextWindowCaption(title));
        m_rtbText->ChangeText(text, false);
        m_rtbText->setSelStart(0);
        m_rtbText->setBlnDirty(false);
    } catch (...) {
        ReportFailure(kClass + QStringLiteral("SetText"));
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
        QSaveFile file(path);
        const QByteArray bytes = Text().toUtf8();
        bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        written = written && file.commit();
        if (!written) {
            const QString reason = file.errorString();
            file.cancelWriting();
            WriteLog(kClass + QStringLiteral("SaveTo().  Could not save ") + QDir::toNativeSeparators(path)
                         + QStringLiteral(": ") + reason,
                     false);
            MsgBox(QStringLiteral("Could not save ") + QDir::toNativeSeparators(path) + QStringLiteral(".\r\n\r\n")
                       + reason,
                   vbOKOnly | vbExclamation, QStringLiteral("Save As"));
            return false;
        }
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
