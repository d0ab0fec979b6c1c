// The frame every manage dialog of a document shares, driven over all nine
// through the document's own openers: results, Cancel, the close box and
// Escape, a dialog without a document, later activations, the busy bracket
// and the refusals.

#include "ManageDialogTestFixture.h"

#include "modManageDialogRules.h"

#include <QListWidget>
#include <QTest>

namespace {

// Opens nine manage dialogs and checks what their common frame promises about results, questions
// and focus. Where the document's own opener is used, a script is registered with WhenShown first,
// because the opener returns only after the dialog has closed. The script presses the buttons, and
// the test then compares the document's bytes or object count with those from before. Result 2
// means nothing is kept and 1 means the change stays. The other tests hold the dialog open or
// build it without a document, and two that stand apart check the refusal texts and the disabling
// during an edit.
const enuManageDialog kNineManageDialogs[] = {
    enuManageDialog::Tables,      enuManageDialog::Comments, enuManageDialog::UniqueConstraints,
    enuManageDialog::Indexes,     enuManageDialog::ForeignKeys, enuManageDialog::Views,
    enuManageDialog::Triggers,    enuManageDialog::StoredProcedures, enuManageDialog::Functions,
};

// The number of objects of the kind in the document.
int32_t ObjectCount(const CDatabaseSchema& document, enuManageDialog kind)
{
    // A kind without a case yields -1, which trips the check for a positive count instead of
    // passing for an empty list.
    switch (kind) {
    case enuManageDialog::Tables:
        return document.lngTableCount();
    case enuManageDialog::Comments:
        return document.lngCommentCount();
    case enuManageDialog::UniqueConstraints:
        return document.lngUniqueConstraintCount();
    case enuManageDialog::Indexes:
        return document.lngIndexCount();
    case enuManageDialog::ForeignKeys:
        return document.lngForeignKeyCount();
    case enuManageDialog::Views:
        return document.lngViewCount();
    case enuManageDialog::Triggers:
        return document.lngTriggerCount();
    case enuManageDialog::StoredProcedures:
        return document.lngStoredProcedureCount();
    case enuManageDialog::Functions:
        return document.lngFunctionCount();
    default:
        return -1;
    }
}

// The document's opener of the kind: a whole-document snapshot put back
// unless the dialog answers 1; true for 1.
bool RunDocumentManager(CDatabaseSchema& document, enuManageDialog kind)
{
    // An unlisted kind returns false and so looks like a cancelled dialog; only the final OK run,
    // which expects true, would expose it.
    switch (kind) {
    case enuManageDialog::Tables:
        return document.ManageTables();
    case enuManageDialog::Comments:
        return document.ManageComments();
    case enuManageDialog::UniqueConstraints:
        return document.ManageUniqueConstraints();
    case enuManageDialog::Indexes:
        return document.ManageIndexes();
    case enuManageDialog::ForeignKeys:
        return document.ManageForeignKeys();
    case enuManageDialog::Views:
        return document.ManageViews();
    case enuManageDialog::Triggers:
        return document.ManageTriggers();
    case enuManageDialog::StoredProcedures:
        return document.ManageStoredProcedures();
    case enuManageDialog::Functions:
        return document.ManageFunctions();
    default:
        return false;
    }
}

class ManageDialogFrameTest : public ManageDialogTest, public ::testing::WithParamInterface<enuManageDialog> {};

TEST_P(ManageDialogFrameTest, ResultsCancelAndTheCloseBox)
{
    const enuManageDialog kind = GetParam();
    // One baseline serves all the runs that end in 2, which is why the run that keeps its change
    // has to come last.
    const QByteArray before = ObjectBytes();
    const int32_t count = ObjectCount(*dbs, kind);
    // Later steps delete the selected object, so at least one must exist.
    ASSERT_GT(count, 0);

    // OK without a change: 2, nothing kept.
    WhenShown([this](CManageDialogFrame& form) { form.btnOK_Click(); });
    // OK on an unchanged dialog counts as Cancel: the opener answers false.
    EXPECT_FALSE(RunDocumentManager(*dbs, kind));
    EXPECT_EQ(ObjectBytes(), before);

    // Cancel without a change closes without a question.
    WhenShown([this](CManageDialogFrame& form) {
        ui().Clear();
        form.btnCancel_Click();
        EXPECT_TRUE(ui().messageBoxes.empty());
    });
    EXPECT_FALSE(RunDocumentManager(*dbs, kind));

    // A change, then Cancel answered No stays open; Yes gives 2 and the
    // document comes back as it was.
    bool stayed = false;
    QString question;
    // The outcome is copied into the locals while the dialog is open, since it is gone by the time
    // the opener returns.
    WhenShown([&](CManageDialogFrame& form) {
        DeleteSelectedThroughDialog(form);
        EXPECT_TRUE(form.blnDirty());
        // Emptied after the deletion, so the message read below is the question from Cancel and
        // not one the deletion raised.
        ui().Clear();
        ui().queuedAnswers.push_back(vbNo);
        form.btnCancel_Click();
        stayed = form.isVisible();
        // Guarded because back() on an empty list is undefined; an absent question then fails as a
        // text mismatch.
        question = ui().messageBoxes.empty() ? QString() : ui().messageBoxes.back().prompt;
        // The second Cancel has to succeed, or the dialog would stay open and the opener would not
        // return.
        ui().queuedAnswers.push_back(vbYes);
        form.btnCancel_Click();
    });
    EXPECT_FALSE(RunDocumentManager(*dbs, kind));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(question, QStringLiteral("Cancel ") + managedialogs::ManageDialogCaption(kind) + QStringLiteral("?"));
    EXPECT_EQ(ObjectBytes(), before);

    // The close box and Escape take the Cancel path: after a change they ask.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        int asked = 0;
        WhenShown([&](CManageDialogFrame& form) {
            DeleteSelectedThroughDialog(form);
            ui().Clear();
            ui().queuedAnswers.push_back(vbYes);
            if (escape)
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                form.close();
            // Counted after the close attempt: exactly one, so neither path may ask a second time
            // on its way out.
            asked = static_cast<int>(ui().messageBoxes.size());
        });
        EXPECT_FALSE(RunDocumentManager(*dbs, kind));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(ObjectBytes(), before);
    }

    // OK after a change: 1, the change kept.
    WhenShown([this](CManageDialogFrame& form) {
        DeleteSelectedThroughDialog(form);
        form.btnOK_Click();
    });
    EXPECT_TRUE(RunDocumentManager(*dbs, kind));
    // Checks only for fewer objects of the kind, not for exactly one fewer.
    EXPECT_LT(ObjectCount(*dbs, kind), count);
}

TEST_P(ManageDialogFrameTest, WithoutADocumentItLogsAndListsNothing)
{
    const enuManageDialog kind = GetParam();
    std::unique_ptr<IManageDialog> made = manage.NewManageDialog(kind);
    // Looks at the same object through its frame class; made still owns it, so this pointer must
    // not outlive it.
    auto* form = dynamic_cast<CManageDialogFrame*>(made.get());
    ASSERT_NE(form, nullptr);
    made->SetFormValues(nullptr);
    // Cleared just before the dialog is shown, so the first message recorded is the one its
    // activation raises.
    ui().Clear();
    // No script closes this dialog, so it has to end by itself for the call to return.
    made->ShowModal();
    EXPECT_EQ(made->GetResult(), 2);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->blnLoaded());
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_EQ(ui().messageBoxes.front().prompt,
              ManageDialogFormName(kind) + QStringLiteral("::Form_Activate().  Error: Database Schema not set."));
    // Some of the dialogs list their rows in a QListWidget and others in a CListView, so whichever
    // is there gets counted.
    EXPECT_EQ(form->findChild<QListWidget*>() ? form->findChild<QListWidget*>()->count()
                                               : form->findChild<CListView*>()->ItemCount(),
              0);
}

TEST_P(ManageDialogFrameTest, ALaterActivationRefillsAndMovesNothing)
{
    CManageDialogFrame& form = Open(GetParam());
    EXPECT_FALSE(form.blnDirty());
    // The result is already 2 before any button is pressed, so closing by any route other than OK
    // means Cancel.
    EXPECT_EQ(form.GetResult(), 2);
    EXPECT_EQ(QApplication::focusWidget(), ListWidget());
    // The last row is selected because a refill that fell back to the first would otherwise go
    // unnoticed.
    const int rows = static_cast<int>(Rows().size());
    Select(rows);
    // Set by hand, so that a refill wrongly treated as a first load would show by clearing it.
    form.setBlnDirty(true);
    // A message box or a child dialog gives the activation back.
    QEvent deactivate(QEvent::WindowDeactivate);
    // The events are sent straight to the form, so the test does not depend on a window system
    // really switching the active window.
    QApplication::sendEvent(&form, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    Settle();
    EXPECT_EQ(Selected(), rows);
    EXPECT_TRUE(form.blnDirty());
    EXPECT_EQ(QApplication::focusWidget(), ListWidget());
}

TEST_P(ManageDialogFrameTest, TheEditRefusalWithRowsButNoSelection)
{
    const enuManageDialog kind = GetParam();
    Open(kind);
    ClearSelection();
    ui().Clear();
    // Scroll areas receive mouse events on their viewport, so a double-click sent to the list
    // widget itself would miss the rows' area.
    QWidget* viewport = qobject_cast<QAbstractScrollArea*>(ListWidget())->viewport();
    // Four pixels above the bottom edge lies below the last row as long as the rows do not fill
    // the list, so the click hits no row and selects none.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(4, viewport->height() - 4));
    Settle();
    // Compared with the shared rules here; their literal wording is pinned in the separate test of
    // texts and titles.
    const managedialogs::ManageRefusal refusal = managedialogs::ManageDialogRefusal(kind);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, refusal.editText);
    EXPECT_EQ(ui().messageBoxes[0].title, refusal.editTitle);
    EXPECT_FALSE(dialog->blnDirty());
}

INSTANTIATE_TEST_SUITE_P(NineDialogs, ManageDialogFrameTest, ::testing::ValuesIn(kNineManageDialogs),
                         [](const ::testing::TestParamInfo<enuManageDialog>& info) {
                             // Cuts off "frmManage", so frmManageTables runs under the suffix
                             // Tables.
                             return ManageDialogFormName(info.param).mid(9).toStdString();
                         });

TEST(ManageDialogRefusalsTest, TextsAndTitles)
{
    struct Case {
        enuManageDialog kind;
        const char* edit;
        const char* editTitle;
        const char* remove;
        const char* removeTitle;
    };
    // Written out in full and not assembled from a caption, because the wording is not uniform:
    // the foreign key texts say "Foreign Key" while their titles say "ForeignKey".
    const Case cases[] = {
        {enuManageDialog::Tables, "You must select a Table to edit.", "Edit Table Error",
         "You must select a Table to delete.", "Delete Table Error"},
        {enuManageDialog::Comments, "You must select a Comment to edit.", "Edit Comment Error",
         "You must select a Comment to delete.", "Delete Comment Error"},
        {enuManageDialog::UniqueConstraints, "You must select a Unique Constraint to edit.",
         "Edit Unique Constraint Error", "You must select a Unique Constraint to delete.",
         "Delete Unique Constraint Error"},
        {enuManageDialog::Indexes, "You must select an Index to edit.", "Edit Index Error",
         "You must select an Index to delete.", "Delete Index Error"},
        {enuManageDialog::ForeignKeys, "You must select a Foreign Key to edit.", "Edit ForeignKey Error",
         "You must select a Foreign Key to delete.", "Delete ForeignKey Error"},
        {enuManageDialog::Views, "You must select a View to edit.", "Edit View Error",
         "You must select a View to delete.", "Delete View Error"},
        {enuManageDialog::Triggers, "You must select a Trigger to edit.", "Edit Trigger Error",
         "You must select a Trigger to delete.", "Delete Trigger Error"},
        {enuManageDialog::StoredProcedures, "You must select a Stored Procedure to edit.",
         "Edit Stored Procedure Error", "You must select a Stored Procedure to delete.",
         "Delete Stored Procedure Error"},
        {enuManageDialog::Functions, "You must select a Function to edit.", "Edit Function Error",
         "You must select a Function to delete.", "Delete Function Error"},
    };
    for (const Case& c : cases) {
        const managedialogs::ManageRefusal refusal = managedialogs::ManageDialogRefusal(c.kind);
        EXPECT_EQ(refusal.editText, QString::fromLatin1(c.edit));
        EXPECT_EQ(refusal.editTitle, QString::fromLatin1(c.editTitle));
        EXPECT_EQ(refusal.deleteText, QString::fromLatin1(c.remove));
        EXPECT_EQ(refusal.deleteTitle, QString::fromLatin1(c.removeTitle));
    }
}

TEST_F(ManageDialogTest, WhileAnEditorIsOpenTheManageDialogIsDisabled)
{
    // A cast to a reference throws std::bad_cast for the wrong form, so no null check is needed.
    frmManageTables& form = dynamic_cast<frmManageTables&>(Open(enuManageDialog::Tables));
    bool disabled = false;
    // Runs in place of the table editor, the one moment when the disabled state can be seen;
    // returning 2 cancels the edit.
    editors.onTable = [&](bool, CDatabaseSchema*, int32_t, bool&) {
        disabled = !form.isEnabled();
        return 2;
    };
    form.Rows().Edit();
    EXPECT_TRUE(disabled);
    // Checked as well as the disabled state, since a dialog left disabled after a cancelled edit
    // could no longer be used.
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(form.blnDirty());
}

} // namespace
