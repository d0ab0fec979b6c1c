// Manage Comments: the comment list, its keys and the three commands.
#include "frmManageComments.h"
#include "ui_frmManageComments.h"

#include "CComment.h"
#include "CDatabaseSchema.h"
#include "CListView.h"
#include "CRowListPart.h"
#include "modDialogControls.h"
#include "modListViewUtilities.h"
#include "modManageDialogRules.h"
#include "modWindows32API.h"

#include <QScopeGuard>

frmManageComments::frmManageComments(QWidget* parent)
    : CManageDialogFrame(enuManageDialog::Comments, QStringLiteral("frmManageComments"), parent),
      m_ui(std::make_unique<Ui::frmManageComments>())
{
    m_ui->setupUi(this);
    MakeHintLabel(m_ui->lblDisplayedMessage);
    SetUpFrame(m_ui->btnOK, m_ui->btnCancel);
    CListView* list = m_ui->lvwComments;
    list->SetExactTieBreak(true);
    FrameRows rows;
    rows.list = list;
    rows.sortedByFirstColumn = true;
    rows.kind = managedialogs::FrameList::Comments;
    rows.noun = QStringLiteral("Comment");
    rows.editSelectsID = true;
    rows.fill = [this] { LoadCommentList(); };
    rows.refilled = [this] { AutoSizeListViewColumns(List(), true, false); };
    rows.add = [this] {
        QString title;
        QString text;
        int32_t commentID = 0;
        if (m_clsDatabaseSchema->AddComment())
            m_clsDatabaseSchema->GetNewCommentInformation(title, text, commentID);
        return commentID;
    };
    // Only an edit the document reports as done changes the dialog.
    rows.edit = [this](int32_t commentID) { return m_clsDatabaseSchema->EditComment(commentID); };
    rows.remove = [this](int32_t commentID) {
        bool confirm = true;
        return m_clsDatabaseSchema->DeleteComment(commentID, confirm, true);
    };
    SetUpRows(std::move(rows));
    Rows().SetUpReport({QStringLiteral("Title"), QStringLiteral("Text")});
    list->header()->setStretchLastSection(true);
}

frmManageComments::~frmManageComments() = default;

CListView* frmManageComments::List() const
{
    return m_ui->lvwComments;
}

void frmManageComments::LoadFirst()
{
    Rows().Refill(false);
}

void frmManageComments::LoadCommentList()
{
    try {
        for (int32_t position = 1; position <= m_clsDatabaseSchema->lngCommentCount(); ++position) {
            if (const CComment* comment = m_clsDatabaseSchema->clsComment(position))
                Rows().AddRow({managedialogs::MarkedText(comment->strCommentTitle(), comment->blnDisplay()),
                               comment->GetFormattedCommentText()},
                              comment->lngCommentID());
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadCommentList"));
    }
}
