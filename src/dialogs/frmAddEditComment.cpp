// The comment dialog: title, text and display switch of one comment box.
#include "frmAddEditComment.h"
#include "ui_frmAddEditComment.h"

#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QTimer>

namespace frmAddEditComment_ {

// Edits a comment's title, text and display switch as plain values. SetFormValues fills the
// controls, their change signals mark the dialog dirty, ValidData asks for at least a title or a
// text, and GetFormValues reads the controls back. Because filling the boxes raises the same
// signals as typing, both SetFormValues and Clear reset the dirty flag after the last control is
// set.
constexpr int TitleLimit = 100;
constexpr int TextLimit = 1024;

} // namespace frmAddEditComment_

frmAddEditComment::frmAddEditComment(QWidget* parent)
    : CDialogForm(QStringLiteral("frmAddEditComment"), parent), m_ui(std::make_unique<Ui::frmAddEditComment>())
{
    Ui::frmAddEditComment& ui = *m_ui;
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    m_titleLimit = CTypingLimit::Apply(ui.txtCommentTitle, frmAddEditComment_::TitleLimit);
    m_textLimit = CPlainTextLimit::Apply(ui.txtComment, frmAddEditComment_::TextLimit);
    m_focus = new CFocusTracker(this);
    m_focus->SelectAllOnFocus(ui.txtCommentTitle);
    m_focus->OnGotFocus(ui.txtComment, [this] {
        // The zero timer selects after the event that brought the focus has been handled, so that
        // event cannot undo the selection.
        QTimer::singleShot(0, m_ui->txtComment, &QPlainTextEdit::selectAll);
    });
    connect(ui.txtCommentTitle, &QLineEdit::textChanged, this, [this] { setBlnDirty(true); });
    connect(ui.txtComment, &QPlainTextEdit::textChanged, this, [this] { setBlnDirty(true); });
    // clicked comes only from the user, not from setChecked, so setting the box in code marks
    // nothing.
    connect(ui.chkDisplay, &QCheckBox::clicked, this, [this] { setBlnDirty(true); });
    // Runs last, so the dialog starts empty and unmarked with every limit and connection in place.
    Clear();
}

// The Ui class is complete only in this source file, which unique_ptr needs to delete it.
frmAddEditComment::~frmAddEditComment() = default;

void frmAddEditComment::Clear()
{
    try {
        m_ui->txtCommentTitle->clear();
        m_textLimit->SetText(QString());
        m_ui->chkDisplay->setChecked(true);
        SetResult(2);
        // Has to follow the two text changes above, which set the flag through textChanged.
        setBlnDirty(false);
    } catch (...) {
        LogFailure(QStringLiteral("Clear"));
    }
}

void frmAddEditComment::SetFormValues(bool add, const QString& title, const QString& text, bool display)
{
    try {
        Ui::frmAddEditComment& ui = *m_ui;
        setWindowTitle(add ? QStringLiteral("Add Comment") : QStringLiteral("Edit Comment"));
        m_titleLimit->SetLimit(frmAddEditComment_::TitleLimit);
        ui.txtCommentTitle->setText(title);
        m_textLimit->SetText(text);
        ui.chkDisplay->setChecked(display);
        setBlnDirty(false);
        SetResult(2);
        NoteFormValuesGiven();
    } catch (...) {
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

void frmAddEditComment::GetFormValues(QString& title, QString& text, bool& display) const
{
    title = m_ui->txtCommentTitle->text().trimmed();
    text = m_ui->txtComment->toPlainText();
    display = m_ui->chkDisplay->isChecked();
}

bool frmAddEditComment::ValidData()
{
    try {
        QString problems;
        // Either one is enough: a title without text passes, and so does a text without a title.
        if (m_ui->txtCommentTitle->text().isEmpty() && m_ui->txtComment->toPlainText().isEmpty())
            problems += QStringLiteral(" - You must make a title or Comment.") + textconstants::CRLF;
        return PassOrShowCorrections(problems.isEmpty(), problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        // An exception counts as invalid input.
        return false;
    }
}
