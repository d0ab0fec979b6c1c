// The note of a dialog that is not available yet: the caption a form's name
// gives, a factory that answers no dialog, and a headless default's dialog.

#include "ICommonDialogs.h"
#include "IDialog.h"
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

} // namespace DialogNotAvailableTest_
