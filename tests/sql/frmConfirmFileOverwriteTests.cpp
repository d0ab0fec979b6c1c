// The overwrite prompt: fitting the path to its label, the five answers, Esc
// and the close box through the installed prompts, and an empty path.

#include "frmConfirmFileOverwrite.h"

#include "CPromptDialogs.h"
#include "IPromptDialogs.h"
#include "TestSupport.h"
#include "modWriteLogUtilities.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Checks the prompt that asks whether an existing file may be overwritten. One test calls the path
// shortening directly with font metrics; the others go through the installed prompt interface, as
// a caller would. Ask registers the steps first and then opens the prompt, which blocks until
// those steps close it. The answer comes back as the return value and the choice for all files
// through the reference argument. SetUp must install the prompts before any Ask, and TearDown
// takes them out again.
class ConfirmFileOverwriteTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ResetWriteLogState();
        InstallPromptDialogs(&prompts);
    }
    // The installed pointer refers to a member of this fixture, so it must not stay installed
    // after the fixture is gone.
    void TearDown() override { InstallPromptDialogs(nullptr); }

    // Runs the installed prompt for the path and acts on it once it is up.
    int32_t Ask(const QString& path, bool& toAll, const std::function<void(frmConfirmFileOverwrite&)>& act)
    {
        // The act has to be registered before the next line, which returns only when the dialog
        // has closed.
        WhenModalLoaded<frmConfirmFileOverwrite>(act);
        return PromptDialogs().ConfirmFileOverwrite(path, toAll);
    }
    CPromptDialogs prompts{nullptr};
};

TEST_F(ConfirmFileOverwriteTest, APathIsShownWholeWhenItFitsElseAsItsEndBehindThreeDots)
{
    // With a fixed pitch each character has the same width, so the widths below can be counted in
    // characters.
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    const QFontMetrics metrics(fixed);
    const QString path = QStringLiteral("/home/user/Generated_SQL/Shop/Shop_Tables.SQL");
    const int whole = metrics.horizontalAdvance(path);
    EXPECT_EQ(frmConfirmFileOverwrite::FitPathToWidth(path, metrics, whole + 10), path);
    // The limit is inclusive: a path exactly as wide as the room is not shortened.
    EXPECT_EQ(frmConfirmFileOverwrite::FitPathToWidth(path, metrics, whole), path);
    // The room is 23 characters, three dots and the last 20 of the path. One pixel less leaves
    // space for only 22 whole characters, so the S of Shop goes too.
    const int room = metrics.horizontalAdvance(QStringLiteral("...Shop/Shop_Tables.SQL"));
    const QString shown = frmConfirmFileOverwrite::FitPathToWidth(path, metrics, room);
    EXPECT_EQ(shown, QStringLiteral("...Shop/Shop_Tables.SQL"));
    EXPECT_LE(metrics.horizontalAdvance(shown), room);
    // One character narrower drops one more character of the path.
    EXPECT_EQ(frmConfirmFileOverwrite::FitPathToWidth(path, metrics, room - 1), QStringLiteral("...hop/Shop_Tables.SQL"));
}

TEST_F(ConfirmFileOverwriteTest, EveryButtonEscAndTheCloseBoxGiveTheirAnswers)
{
    // The answers are the message box values: 6 is Yes, 7 is No and 2 is Cancel. Esc and the close
    // box count as Cancel and never set the choice for all files.
    const struct {
        const char* name;
        std::function<void(frmConfirmFileOverwrite&)> act;
        int32_t answer;
        bool toAll;
    } cases[] = {
        {"Yes", [](frmConfirmFileOverwrite& f) { f.findChild<QPushButton*>("btnYes")->click(); }, 6, false},
        {"Yes to All", [](frmConfirmFileOverwrite& f) { f.findChild<QPushButton*>("btnYesToAll")->click(); }, 6, true},
        {"No", [](frmConfirmFileOverwrite& f) { f.findChild<QPushButton*>("btnNo")->click(); }, 7, false},
        {"No to All", [](frmConfirmFileOverwrite& f) { f.findChild<QPushButton*>("btnNoToAll")->click(); }, 7, true},
        {"Cancel", [](frmConfirmFileOverwrite& f) { f.findChild<QPushButton*>("btnCancel")->click(); }, 2, false},
        {"Esc", [](frmConfirmFileOverwrite& f) { QTest::keyClick(&f, Qt::Key_Escape); }, 2, false},
        {"close box", [](frmConfirmFileOverwrite& f) { f.close(); }, 2, false},
        {"Enter presses nothing, then Alt+Y", [](frmConfirmFileOverwrite& f) {
             // The Yes button has the focus, yet Enter must not press it; only its Alt+Y shortcut
             // answers.
             QTest::keyClick(&f, Qt::Key_Return);
             EXPECT_TRUE(f.isVisible());
             EXPECT_EQ(QApplication::focusWidget(), f.findChild<QPushButton*>("btnYes"));
             QTest::keyClick(&f, Qt::Key_Y, Qt::AltModifier);
         }, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag starts as the opposite of what is expected, so the check fails if the prompt
        // does not write it.
        bool toAll = !c.toAll;
        // The path is passed with blanks around it and the label has to show it trimmed.
        const int32_t answer = Ask(QStringLiteral("  /tmp/none/a.SQL "), toAll, [&c](frmConfirmFileOverwrite& form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Overwrite File?"));
            EXPECT_EQ(form.findChild<QLabel*>("lblFile")->text(), QStringLiteral("/tmp/none/a.SQL"));
            EXPECT_EQ(form.findChild<QLabel*>("lblOverwrite")->text(),
                      QStringLiteral("already exists.  Do you want to overwrite it?"));
            c.act(form);
        });
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(toAll, c.toAll);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ConfirmFileOverwriteTest, ALongPathFitsTheLabelAndAnEmptyPathAnswersCancelAtOnce)
{
    // The 300 letters make the path far too wide for the label, so the shortening must take place
    // inside the dialog as well.
    const QString path = QStringLiteral("/very/long/folder/") + QString(300, QLatin1Char('x')) + QStringLiteral("/end.SQL");
    bool toAll = true;
    Ask(path, toAll, [](frmConfirmFileOverwrite& form) {
        const QLabel* label = form.findChild<QLabel*>("lblFile");
        EXPECT_TRUE(label->text().startsWith(QStringLiteral("...")));
        EXPECT_TRUE(label->text().endsWith(QStringLiteral("/end.SQL")));
        // The width is measured with the label's own font and against its inner area, so a frame
        // or margin does not count as room.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
        form.findChild<QPushButton*>("btnNo")->click();
    });

    // A form that was never shown already reports Cancel and not for all, so a caller that reads
    // it early does not overwrite anything.
    frmConfirmFileOverwrite unread;
    int32_t answer = 0;
    unread.GetFormValues(answer, toAll);
    EXPECT_EQ(answer, 2);
    EXPECT_FALSE(toAll);

    // A path of blanks counts as empty. No act is registered, because the prompt has to answer by
    // itself after reporting the error.
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        ui().Clear();
        toAll = true;
        EXPECT_EQ(PromptDialogs().ConfirmFileOverwrite(blank, toAll), 2);
        EXPECT_FALSE(toAll);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_TRUE(ui().messageBoxes[0].prompt.contains(
            QStringLiteral("frmConfirmFileOverwrite::LoadFormControls(). Error: Path and Filename not set")));
    }
}
