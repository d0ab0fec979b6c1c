// The Find and Replace dialogs: initial texts, notifications with their
// options, no second event while a receiver runs, Terminate once per way of
// closing, one dialog at a time, options kept between dialogs.

#include "CFindReplaceDialog.h"
#include "modEditControlUtilities.h"
#include "modFindReplaceHook.h"

#include "TestSupport.h"
#include "modWriteLogUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

QLineEdit* FindField(const CFindReplaceDialog& finder, const char* name = "txtFindWhat")
{
    return finder.Dialog() ? finder.Dialog()->findChild<QLineEdit*>(QLatin1String(name)) : nullptr;
}

QPushButton* Button(const CFindReplaceDialog& finder, const char* name)
{
    return finder.Dialog()->findChild<QPushButton*>(QLatin1String(name));
}

class FindReplaceTest : public UiTest {
protected:
    void TearDown() override { DetachDialog(true); }
};

TEST_F(FindReplaceTest, InitialTextsAsATable)
{
    struct Case { QString text; int start; int end; QString offered; };
    const Case cases[] = {
        {QStringLiteral("SELECT a FROM b"), 7, 8, QStringLiteral("a")},
        {QStringLiteral("abc\tdef"), 0, 7, QStringLiteral("abc")},
        {QStringLiteral("one\ntwo"), 0, 7, QStringLiteral("one")},
        {QStringLiteral("xyz"), 1, 3, QStringLiteral("yz")},                 // up to the last character
        {QStringLiteral("one\ntwo"), 3, 7, QStringLiteral("yz")},            // starts with a line break: previous
        {QStringLiteral("plain"), 2, 2, QStringLiteral("yz")},              // no selection: previous
        {QString(1100, QLatin1Char('q')), 0, 1100, QString(1023, QLatin1Char('q'))},
    };
    CFindReplaceDialog finder;
    for (const Case& c : cases) {
        QPlainTextEdit edit(c.text);
        SetRichTextBoxSelection(&edit, c.start, c.end);
        ASSERT_TRUE(finder.ShowDialog(&edit, true));
        ASSERT_NE(FindField(finder), nullptr);
        EXPECT_EQ(FindField(finder)->text(), c.offered) << c.text.left(20).toStdString();
        finder.CloseDialog();
    }

    QComboBox other;
    EXPECT_FALSE(finder.ShowDialog(&other, true));
    EXPECT_EQ(finder.Dialog(), nullptr);
    EXPECT_TRUE(ui().messageBoxes.empty());   // logged, not shown
    EXPECT_TRUE(QString::fromLocal8Bit(testsupport::ReadFile(GetLogFilePath()))
                    .contains(QStringLiteral("Can only use with RichTextBox or TextBox control only.")));
    QLineEdit empty;
    EXPECT_FALSE(finder.ShowDialog(&empty, false));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("No text to find."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("No Text"));
}

TEST_F(FindReplaceTest, NotificationsCarryTheTextsAndOptions)
{
    QPlainTextEdit edit(QStringLiteral("alpha beta"));
    SetRichTextBoxSelection(&edit, 0, 5);
    CFindReplaceDialog finder;
    QSignalSpy findNext(&finder, &CFindReplaceDialog::FindNext);
    QSignalSpy replace(&finder, &CFindReplaceDialog::Replace);
    ASSERT_TRUE(finder.ShowDialog(&edit, true));
    EXPECT_EQ(finder.Dialog()->windowTitle(), QStringLiteral("Find"));
    EXPECT_TRUE(Button(finder, "cmdFindNext")->isDefault());
    finder.Dialog()->findChild<QCheckBox*>(QStringLiteral("chkMatchCase"))->setChecked(true);
    QTest::mouseClick(Button(finder, "cmdFindNext"), Qt::LeftButton);
    ASSERT_EQ(findNext.count(), 1);
    EXPECT_EQ(findNext.at(0), (QList<QVariant>{QStringLiteral("alpha"), true, false, true}));
    EXPECT_EQ(finder.enuMatchCase(), FR_MATCHCASE);

    ASSERT_TRUE(finder.ShowDialog(&edit, false));
    EXPECT_EQ(finder.Dialog()->windowTitle(), QStringLiteral("Replace"));
    EXPECT_TRUE(finder.Dialog()->findChild<QCheckBox*>(QStringLiteral("chkMatchCase"))->isChecked());
    FindField(finder, "txtReplaceWith")->setText(QStringLiteral("gamma"));
    QTest::mouseClick(Button(finder, "cmdReplace"), Qt::LeftButton);
    ASSERT_EQ(replace.count(), 1);
    EXPECT_EQ(replace.at(0), (QList<QVariant>{QStringLiteral("alpha"), QStringLiteral("gamma"), true, false, true}));

    // The replacement text typed in one dialog is offered in the next.
    finder.CloseDialog();
    SetRichTextBoxSelection(&edit, 6, 10);
    ASSERT_TRUE(finder.ShowDialog(&edit, false));
    EXPECT_EQ(FindField(finder, "txtReplaceWith")->text(), QStringLiteral("gamma"));
    EXPECT_EQ(FindField(finder)->text(), QStringLiteral("beta"));
}

TEST_F(FindReplaceTest, NoSecondEventWhileAReceiverRuns)
{
    QPlainTextEdit edit(QStringLiteral("a b a"));
    SetRichTextBoxSelection(&edit, 0, 1);
    CFindReplaceDialog finder;
    int raised = 0;
    bool disabledWhileRunning = false;
    QObject::connect(&finder, &CFindReplaceDialog::ReplaceAll, [&] {
        ++raised;
        disabledWhileRunning = !finder.Dialog()->isEnabled()
            && finder.Dialog()->cursor().shape() == Qt::WaitCursor;
        Button(finder, "cmdReplaceAll")->click();   // a second press inside the first
    });
    ASSERT_TRUE(finder.ShowDialog(&edit, false));
    Button(finder, "cmdReplaceAll")->setEnabled(true);
    QTest::mouseClick(Button(finder, "cmdReplaceAll"), Qt::LeftButton);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(disabledWhileRunning);
    EXPECT_TRUE(finder.Dialog()->isEnabled());
    EXPECT_FALSE(finder.IsBusy());
}

TEST_F(FindReplaceTest, TerminateOncePerWayOfClosingAndOneDialogAtATime)
{
    QPlainTextEdit edit(QStringLiteral("text"));
    edit.show();
    CFindReplaceDialog finder;
    QSignalSpy terminated(&finder, &CFindReplaceDialog::Terminate);
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"close box", [&] { finder.Dialog()->close(); }},
        {"escape", [&] { QTest::keyClick(FindField(finder), Qt::Key_Escape); }},
        {"cancel", [&] { QTest::mouseClick(Button(finder, "cmdCancel"), Qt::LeftButton); }},
        {"CloseDialog", [&] { finder.CloseDialog(); }},
        {"shown again", [&] { ASSERT_TRUE(finder.ShowDialog(&edit, false)); }},
        {"detached at shut-down", [&] { DetachDialog(true); }},
    };
    for (const auto& [name, close] : ways) {
        terminated.clear();
        ASSERT_TRUE(finder.ShowDialog(&edit, true)) << name;
        EXPECT_EQ(AttachedFindReplaceDialog(), &finder);
        close();
        QCoreApplication::processEvents();
        EXPECT_EQ(terminated.count(), 1) << name;
        finder.CloseDialog();   // a second close does nothing more
        QCoreApplication::processEvents();
        EXPECT_LE(terminated.count(), 2) << name;
    }

    // Another object's dialog closes this one: one open at a time.
    terminated.clear();
    ASSERT_TRUE(finder.ShowDialog(&edit, true));
    CFindReplaceDialog other;
    QSignalSpy otherTerminated(&other, &CFindReplaceDialog::Terminate);
    ASSERT_TRUE(other.ShowDialog(&edit, true));
    EXPECT_EQ(terminated.count(), 1);
    EXPECT_EQ(finder.Dialog(), nullptr);
    EXPECT_EQ(AttachedFindReplaceDialog(), &other);
    DetachDialog(false);   // only forgets
    EXPECT_NE(other.Dialog(), nullptr);
    EXPECT_EQ(otherTerminated.count(), 0);

    // The control's window going away ends the dialog as well.
    auto* owner = new QWidget;
    auto* inner = new QLineEdit(QStringLiteral("x"), owner);
    CFindReplaceDialog third;
    QSignalSpy thirdTerminated(&third, &CFindReplaceDialog::Terminate);
    ASSERT_TRUE(third.ShowDialog(inner, true));
    delete owner;
    EXPECT_EQ(thirdTerminated.count(), 1);
    EXPECT_EQ(third.Dialog(), nullptr);
}

TEST_F(FindReplaceTest, OptionsSurviveClosingAsTheFlagsSay)
{
    QPlainTextEdit edit(QStringLiteral("text"));
    CFindReplaceDialog finder;
    finder.setEnuUpDown(FR_HIDEUPDOWN | FR_DOWN);
    finder.setEnuMatchCase(FR_NOMATCHCASE);
    ASSERT_TRUE(finder.ShowDialog(&edit, true));
    EXPECT_FALSE(finder.Dialog()->findChild<QWidget*>(QStringLiteral("fraDirection"))->isVisibleTo(finder.Dialog()));
    auto* matchCase = finder.Dialog()->findChild<QCheckBox*>(QStringLiteral("chkMatchCase"));
    EXPECT_FALSE(matchCase->isEnabled());
    matchCase->setChecked(true);   // the tick of a disabled box is lost
    QTest::mouseClick(Button(finder, "cmdFindNext"), Qt::LeftButton);
    EXPECT_EQ(finder.enuUpDown(), 0x4001);
    EXPECT_EQ(finder.enuMatchCase(), FR_NOMATCHCASE);
    finder.CloseDialog();
    EXPECT_EQ(finder.enuUpDown(), 0x4001);

    finder.setEnuMatchCase(0);
    finder.setEnuWholeWord(FR_HIDEWHOLEWORD);
    ASSERT_TRUE(finder.ShowDialog(&edit, false));   // the Replace dialog keeps the direction
    finder.Dialog()->findChild<QCheckBox*>(QStringLiteral("chkMatchCase"))->setChecked(true);
    QTest::mouseClick(Button(finder, "cmdReplace"), Qt::LeftButton);
    EXPECT_EQ(finder.enuUpDown(), 0x4001);
    EXPECT_EQ(finder.enuWholeWord(), FR_HIDEWHOLEWORD);
    finder.CloseDialog();
    ASSERT_TRUE(finder.ShowDialog(&edit, true));
    EXPECT_TRUE(finder.Dialog()->findChild<QCheckBox*>(QStringLiteral("chkMatchCase"))->isChecked());
    EXPECT_TRUE(finder.Dialog()->findChild<QRadioButton*>(QStringLiteral("optDown"))->isChecked());
}

} // namespace
