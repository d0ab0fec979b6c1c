// The note of a dialog that is not available yet: the caption a form's name
// gives, a factory that answers no dialog, and a headless default's dialog.

#include "ICommonDialogs.h"
#include "IDialog.h"
#include "IPromptDialogs.h"
#include "IUserInterface.h"

#include <gtest/gtest.h>

namespace DialogNotAvailableTest_ {

class NotAvailableTest : public ::testing::Test {
protected:
    void SetUp() override { HeadlessUI().Clear(); }
    void TearDown() override
    {
        InstallCommonDialogs(nullptr);
        DefaultCommonDialogs().log.Clear();
        HeadlessUI().Clear();
    }
    static QStringList Statuses() { return HeadlessUI().statusTexts; }
};

TEST_F(NotAvailableTest, TheCaptionOfAForm)
{
    struct Case { const char* formName; const char* caption; };
    const Case cases[] = {
        {"frmAddEditTable", "Table"},
        {"frmAddEditForeignKey", "Foreign Key"},
        {"frmAddEditCheckConstraint", "Check Constraint"},
        {"frmManageStoredProcedures", "Manage Stored Procedures"},
        {"frmEditBeforeAfterScripts", "Edit Before After Scripts"},
        {"frmSaveAs", "Save As"},
        {"frmDatabaseSchemaSearch", "Database Schema Search"},
        // Fixed captions and runs of capitals.
        {"frmDatabaseSchemaGoto", "Goto"},
        {"frmSubstituteDeleteCancel", "Substitute, Delete or Cancel?"},
        {"frmAddEditDatabaseSchema", "Schema Properties"},
        {"frmGenerateSQL", "Generate SQL"},
        {"frmSQLTextOptions", "SQL Text Options"},
        {"InputBox", "Input Box"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogCaptionOfForm(QString::fromLatin1(c.formName)), QString::fromLatin1(c.caption)) << c.formName;
}

// A factory that has the dialog not built: it answers null.
class UnbuiltCommonDialogs : public ICommonDialogs {
public:
    std::unique_ptr<ISaveAsDialog> NewSaveAs() override { return nullptr; }
};

TEST_F(NotAvailableTest, AFactoryWithoutTheDialogEndsAsCancelWithTheNote)
{
    UnbuiltCommonDialogs unbuilt;
    InstallCommonDialogs(&unbuilt);
    EXPECT_EQ(ShowSaveAsDialog(QStringLiteral("Save As"), QString(), QStringLiteral("a.xtwr"), QStringLiteral("xtwr"),
                               QString(), false),
              QString());
    EXPECT_EQ(Statuses(), QStringList{QStringLiteral("Not available yet: Save As")});

    // A dialog that exists is handed back without a word.
    InstallCommonDialogs(nullptr);
    HeadlessUI().Clear();
    std::unique_ptr<ISaveAsDialog> dialog = AvailableDialog(CommonDialogs().NewSaveAs(), "frmSaveAs");
    EXPECT_NE(dialog, nullptr);
    EXPECT_TRUE(Statuses().isEmpty());
}

TEST_F(NotAvailableTest, TheHeadlessDefaultWritesTheNoteWhenShown)
{
    // No implementation installed: the default's dialog records the request,
    // notes it when shown and answers Cancel.
    EXPECT_EQ(ShowSaveAsDialog(QStringLiteral("Save Schema As"), QString(), QStringLiteral("a.xtwr"),
                               QStringLiteral("xtwr"), QString(), false),
              QString());
    EXPECT_EQ(DefaultCommonDialogs().log.FormNames(), QStringList{QStringLiteral("frmSaveAs")});
    EXPECT_EQ(Statuses(), QStringList{QStringLiteral("Not available yet: Save As")});
}

TEST_F(NotAvailableTest, TheHeadlessPromptsNoteOnlyWhenNoAnswerIsQueued)
{
    HeadlessPromptDialogs& prompts = HeadlessPrompts();
    prompts.Clear();
    bool toAll = true;
    EXPECT_EQ(PromptDialogs().ConfirmFileOverwrite(QStringLiteral("a.sql"), toAll), vbCancel);
    EXPECT_FALSE(toAll);
    EXPECT_EQ(PromptDialogs().IgnoreIgnoreAllCancel(QStringLiteral("failed"), nullptr), vbCancel);
    EXPECT_EQ(Statuses(), (QStringList{QStringLiteral("Not available yet: Overwrite File?"),
                                       QStringLiteral("Not available yet: Ignore - Ignore All - Cancel")}));

    // A queued answer is a test's answer, not a missing dialog.
    HeadlessUI().Clear();
    prompts.queuedOverwriteAnswers.push_back({vbYes, false});
    prompts.queuedIgnoreAnswers.push_back(5);
    EXPECT_EQ(PromptDialogs().ConfirmFileOverwrite(QStringLiteral("a.sql"), toAll), vbYes);
    EXPECT_EQ(PromptDialogs().IgnoreIgnoreAllCancel(QStringLiteral("failed"), nullptr), 5);
    EXPECT_TRUE(Statuses().isEmpty());
    prompts.Clear();
}

} // namespace DialogNotAvailableTest_
