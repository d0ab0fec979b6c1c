// The Save As dialog on Qt's file dialog, driven as a user would: a chosen
// name gets the forced extension; Cancel gives no path.

#include "CCommonDialogs.h"

#include "TestSupport.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

void WhenOpen(const std::function<void(QFileDialog&)>& step)
{
    QTimer::singleShot(0, [step] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                step(*dialog);
                return;
            }
        ADD_FAILURE() << "no file dialog is open";
    });
}

class CommonDialogsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        InstallCommonDialogs(&dialogs);
    }
    void TearDown() override { InstallCommonDialogs(nullptr); }
    CCommonDialogs dialogs;
};

TEST_F(CommonDialogsTest, SaveAsGivesThePathWithItsExtensionOrNothing)
{
    QTemporaryDir folder;
    QString title;
    WhenOpen([&title](QFileDialog& dialog) {
        title = dialog.windowTitle();
        dialog.selectFile(QStringLiteral("Orders"));
        static_cast<QDialog&>(dialog).accept();
    });
    const QString path = ShowSaveAsDialog(QString(), folder.path(), QStringLiteral("Schema.xtwr"),
                                          QStringLiteral(".xtwr"), QStringLiteral("Tablewright Schema"), true);
    EXPECT_EQ(title, QStringLiteral("Save Tablewright Schema as"));
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Orders.xtwr"));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());

    WhenOpen([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(ShowSaveAsDialog(QStringLiteral("Save"), folder.path(), QStringLiteral("x.xtwr"),
                               QStringLiteral(".xtwr"), QStringLiteral("Schema"), true),
              QString());
}

} // namespace
