// The headless defaults of the infrastructure's seams: the common dialogs
// record the request and answer Cancel; the desktop launcher records the
// request and starts nothing.

#include "ICommonDialogs.h"
#include "IDesktopLauncher.h"
#include "TestSupport.h"

// Checks what the dialog, desktop launcher and text window interfaces do when no replacement is
// installed: each call is recorded, and the caller gets an empty name or false. The launcher and
// text window tests install nullptr to bring the default back, clear its record, call through the
// global accessor, and compare the record with the arguments. Both then install the test support's
// object again, because the installed pointer is shared by the whole process.
class InfrastructureSeamDefaults : public UiTest {};

TEST_F(InfrastructureSeamDefaults, SaveAsRecordsTheRequestAndAnswersCancel)
{
    // Stops the test unless the default is the installed object; otherwise the log read below
    // would not be the one the dialog call writes to.
    ASSERT_EQ(&CommonDialogs(), &DefaultCommonDialogs());
    DefaultCommonDialogs().log.Clear();
    EXPECT_EQ(ShowSaveAsDialog(QString(), QStringLiteral("/tmp/rules"), QStringLiteral("Rules.xnc"),
                               QStringLiteral(".xnc"), QStringLiteral("Naming Convention Items"), true),
              QString());
    const std::vector<RecordedDialog>& requests = DefaultCommonDialogs().log.requests;
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].formName, QStringLiteral("frmSaveAs"));
    // Each argument is logged as name=value text: the empty title still leaves its entry as
    // "title=", and the flag true is written as "True".
    EXPECT_EQ(requests[0].inputs,
              (QStringList{QStringLiteral("title="), QStringLiteral("initialFolder=/tmp/rules"),
                           QStringLiteral("fileName=Rules.xnc"), QStringLiteral("defaultExtension=.xnc"),
                           QStringLiteral("description=Naming Convention Items"),
                           QStringLiteral("forceExtension=True")}));
    DefaultCommonDialogs().log.Clear();
}

TEST_F(InfrastructureSeamDefaults, DesktopLauncherDefaultStartsNothing)
{
    InstallDesktopLauncher(nullptr);
    DefaultDesktopLauncher().Clear();
    EXPECT_EQ(&DesktopLauncher(), &DefaultDesktopLauncher());
    EXPECT_FALSE(DesktopLauncher().OpenUrl(QStringLiteral("https://example.com/")));
    QString failure;
    EXPECT_FALSE(DesktopLauncher().OpenInTextEditor(QStringLiteral("/tmp/log.txt"), failure));
    EXPECT_FALSE(DesktopLauncher().OpenDocument(QStringLiteral("/tmp/help.chm")));
    // Comparing with a one-element list checks the count as well as the text, so a refused request
    // must still be recorded exactly once.
    EXPECT_EQ(DefaultDesktopLauncher().urls, QStringList{QStringLiteral("https://example.com/")});
    EXPECT_EQ(DefaultDesktopLauncher().editorFiles, QStringList{QStringLiteral("/tmp/log.txt")});
    EXPECT_EQ(DefaultDesktopLauncher().documents, QStringList{QStringLiteral("/tmp/help.chm")});
    DefaultDesktopLauncher().Clear();
    InstallDesktopLauncher(&testsupport::Launcher());
    EXPECT_EQ(&DesktopLauncher(), &testsupport::Launcher());
}

TEST_F(InfrastructureSeamDefaults, TextWindowsDefaultShowsNothing)
{
    InstallTextWindows(nullptr);
    DefaultTextWindows().shown.clear();
    EXPECT_EQ(&TextWindows(), &DefaultTextWindows());
    // Asked of the default launcher directly, since this test replaces the text windows and leaves
    // the installed launcher alone.
    EXPECT_FALSE(DefaultDesktopLauncher().HasTextEditor());
    EXPECT_FALSE(TextWindows().ShowText(QStringLiteral("SELECT 1"), QStringLiteral("Shop")));
    ASSERT_EQ(DefaultTextWindows().shown.size(), 1u);
    EXPECT_EQ(DefaultTextWindows().shown[0].strTitle, QStringLiteral("Shop"));
    DefaultTextWindows().shown.clear();
    InstallTextWindows(&testsupport::TextWindowsShown());
    EXPECT_EQ(&TextWindows(), &testsupport::TextWindowsShown());
}
