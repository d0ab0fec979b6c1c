// The Save As dialog on Qt's file dialog, driven as a user would: a chosen
// name gets the forced extension; Cancel gives no path.

#include "CCommonDialogControl.h"
#include "CCommonDialogs.h"
#include "IUserInterface.h"
#include "modGraphicsValues.h"

#include "TestSupport.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// Queues a step that acts on a dialog the caller is about to open. The modal calls below block
// until their dialog closes, so the step has to be queued before the call; the zero timer then
// fires inside the dialog's own event loop. Each queued step fires once, so every further dialog
// needs its own WhenOpen.
template <typename Dialog = QFileDialog> void WhenOpen(const std::function<void(Dialog&)>& step)
{
    // The step is copied into the timer's lambda, because the caller's temporary std::function is
    // gone by the time the timer fires.
    QTimer::singleShot(0, [step] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<Dialog*>(widget); dialog && dialog->isVisible()) {
                // The first visible dialog of the wanted type gets the step and the search ends;
                // hidden ones are passed over, since Qt lists them as top-level widgets too.
                step(*dialog);
                return;
            }
        ADD_FAILURE() << "no dialog is open";
    });
}

class CommonDialogsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        InstallCommonDialogs(&dialogs);
    }
    // The installed pointer refers to the fixture's member, so it is taken back before the member
    // is destroyed.
    void TearDown() override { InstallCommonDialogs(nullptr); }
    CCommonDialogs dialogs;
};

TEST_F(CommonDialogsTest, SaveAsGivesThePathWithItsExtensionOrNothing)
{
    QTemporaryDir folder;
    QString title;
    WhenOpen<QFileDialog>([&title](QFileDialog& dialog) {
        // Read while the dialog is open, as the test has no access to it once the call has
        // returned.
        title = dialog.windowTitle();
        dialog.selectFile(QStringLiteral("Orders"));
        // QFileDialog declares accept() protected while QDialog has it public; the call through
        // the base still reaches the file dialog's own override.
        static_cast<QDialog&>(dialog).accept();
    });
    const QString path = ShowSaveAsDialog(QString(), folder.path(), QStringLiteral("Schema.xtwr"),
                                          QStringLiteral(".xtwr"), QStringLiteral("Tablewright Schema"), true);
    // With no title given, one is built from the description: "Save " + "Tablewright Schema" + "
    // as".
    EXPECT_EQ(title, QStringLiteral("Save Tablewright Schema as"));
    // "Orders" was chosen without an extension, so ".xtwr" comes from the forced extension, and
    // the proposed name "Schema.xtwr" is gone.
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Orders.xtwr"));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());

    WhenOpen<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(ShowSaveAsDialog(QStringLiteral("Save"), folder.path(), QStringLiteral("x.xtwr"),
                               QStringLiteral(".xtwr"), QStringLiteral("Schema"), true),
              QString());
}

TEST_F(CommonDialogsTest, TheMainWindowsDialogsAnswerOrCancel)
{
    CCommonDialogControl control;
    QTemporaryDir folder;
    // Written first so that the name picked in the Open dialog belongs to a real file.
    ASSERT_TRUE(testsupport::WriteFile(folder.filePath(QStringLiteral("a.xtwr")), "x"));
    udtFileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.initialFolder = folder.path();
    request.filter = QStringLiteral("Schema (*.xtwr)");
    WhenOpen<QFileDialog>([](QFileDialog& dialog) {
        dialog.selectFile(QStringLiteral("a.xtwr"));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(QFileInfo(control.ShowOpen(request)).fileName(), QStringLiteral("a.xtwr"));
    WhenOpen<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(control.ShowSave(request), QString());

    // The colour goes in as the starting value and comes back through the same variable. OK
    // overwrites it and answers true; Cancel answers false and leaves the last value, here still
    // 10, 20, 30.
    int32_t color = RGB(1, 2, 3);
    WhenOpen<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(10, 20, 30));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_TRUE(control.ShowColor(color));
    EXPECT_EQ(color, RGB(10, 20, 30));
    WhenOpen<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(control.ShowColor(color));
    EXPECT_EQ(color, RGB(10, 20, 30));

    QFont font(QStringLiteral("Arial"), 9);
    WhenOpen<QFontDialog>([](QFontDialog& dialog) {
        // The step changes the dialog's own current font, so only the size differs from what was
        // passed in: 9 becomes 14.
        QFont chosen = dialog.currentFont();
        chosen.setPointSize(14);
        dialog.setCurrentFont(chosen);
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_TRUE(control.ShowFont(font));
    EXPECT_EQ(font.pointSize(), 14);

    QString text = QStringLiteral("old");
    WhenOpen<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.labelText(), QStringLiteral("Name:"));
        dialog.setTextValue(QStringLiteral("new"));
        dialog.accept();
    });
    EXPECT_TRUE(control.InputBox(QStringLiteral("Name:"), QStringLiteral("Rename"), text));
    EXPECT_EQ(text, QStringLiteral("new"));

    // The headless default records, notes the dialog as not available and
    // cancels.
    HeadlessCommonDialogControl& headless = DefaultCommonDialogControl();
    headless.log.Clear();
    HeadlessUI().Clear();
    // The calls so far went to the local control directly and nothing was installed, so the
    // default is still the one in charge.
    EXPECT_EQ(&CommonDialogControl(), &headless);
    EXPECT_FALSE(CommonDialogControl().InputBox(QStringLiteral("Name:"), QStringLiteral("Rename"), text));
    EXPECT_EQ(CommonDialogControl().ShowOpen(request), QString());
    EXPECT_EQ(headless.log.FormNames(), (QStringList{QStringLiteral("InputBox"), QStringLiteral("ShowOpen")}));
    // InputBox is noted under its title "Rename", not its prompt "Name:"; ShowOpen is noted under
    // the request's title.
    EXPECT_EQ(HeadlessUI().statusTexts, (QStringList{QStringLiteral("Not available yet: Rename"),
                                                     QStringLiteral("Not available yet: ") + request.title}));
    HeadlessUI().Clear();
    EXPECT_EQ(text, QStringLiteral("new"));
    InstallCommonDialogControl(&control);
    EXPECT_EQ(&CommonDialogControl(), &control);
    // The control is a local, so it is taken out before it goes out of scope.
    InstallCommonDialogControl(nullptr);
}

// The application hands Save As to the main window's own dialog: the chooser
// gets the request as the caller gave it, and an empty answer is Cancel.
TEST_F(UiTest, SaveAsGoesToTheChooserWhenOneIsGiven)
{
    QStringList requests;
    QString answer = QStringLiteral("/tmp/Orders.xtwr");
    // Both captures are by reference: the requests collect across calls, and changing the answer
    // later changes what the next call gets.
    CCommonDialogs chooserDialogs([&](const QString& title, const QString& folder, const QString& fileName,
                                      const QString& extension, const QString& description, bool force) {
        // An empty title leaves a leading bar, as in "|/tmp|Schema.xtwr|...", and "|force" is
        // added only when the flag is set.
        requests << QStringList{title, folder, fileName, extension, description}.join(QLatin1Char('|'))
                        + (force ? QStringLiteral("|force") : QString());
        return answer;
    });
    InstallCommonDialogs(&chooserDialogs);
    EXPECT_EQ(ShowSaveAsDialog(QString(), QStringLiteral("/tmp"), QStringLiteral("Schema.xtwr"),
                               QStringLiteral(".xtwr"), QStringLiteral("Tablewright Schema"), true),
              answer);
    // From here the chooser answers with an empty path, which has to arrive as result 2 and an
    // unchanged form.
    answer.clear();
    auto dialog = CommonDialogs().NewSaveAs();
    dialog->SetFormValues(QStringLiteral("Save As"), QString(), QString(), QStringLiteral("xnc"),
                          QStringLiteral("Naming Convention"), false);
    dialog->ShowModal();
    EXPECT_EQ(dialog->GetResult(), 2);
    EXPECT_FALSE(dialog->blnDirty());
    InstallCommonDialogs(nullptr);
    EXPECT_EQ(requests, (QStringList{QStringLiteral("|/tmp|Schema.xtwr|.xtwr|Tablewright Schema|force"),
                                     QStringLiteral("Save As|||xnc|Naming Convention")}));
}

} // namespace
