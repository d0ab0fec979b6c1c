// The comment dialog, the About box and the release notes, driven headless;
// the comment dialog also through the comment's own Add and Edit.

#include "CComment.h"
#include "CObjectDialogs.h"
#include "TestSupport.h"
#include "frmAbout.h"
#include "frmAddEditComment.h"
#include "frmReleaseNotes.h"
#include "modGraphicsValues.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Refills one dialog per test through SetFormValues, acts on it through its click handlers or
// simulated input, and reads the outcome from GetResult, GetFormValues and the message boxes that
// ui() records. The last dialog test goes the other way: the comment opens the real form itself,
// and a script acts on it once the event loop runs. The About box and the release notes need no
// such setup and are built directly on the stack. Widgets are found by object name, so renaming
// one in a form breaks these tests at run time, not at compile time.
class CommentDialogTest : public UiTest {
protected:
    frmAddEditComment form;
    QLineEdit* title() { return form.findChild<QLineEdit*>(QStringLiteral("txtCommentTitle")); }
    QPlainTextEdit* text() { return form.findChild<QPlainTextEdit*>(QStringLiteral("txtComment")); }
    QCheckBox* display() { return form.findChild<QCheckBox*>(QStringLiteral("chkDisplay")); }
};

} // namespace

TEST_F(CommentDialogTest, HandsBackTheValuesAndChecksForATitleOrText)
{
    struct Case {
        const char* title;
        const char* text;
        bool accepted;
    };
    // Three blanks pass as a title while an empty pair is refused, so the check looks at the raw
    // title and not at a trimmed one.
    const Case cases[] = {{"Title", "", true}, {"", "Text", true}, {"   ", "", true}, {"", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + "|" + c.text);
        // The recorder keeps adding up, so it is emptied here for the count of exactly one box to
        // hold.
        ui().messageBoxes.clear();
        form.SetFormValues(true, QString(), QString(), true);
        title()->setText(QString::fromLatin1(c.title));
        text()->setPlainText(QString::fromLatin1(c.text));
        form.btnOK_Click();
        // The refused case runs last, after three accepted ones on the same form, so its 2 also
        // shows that an earlier 1 does not linger.
        EXPECT_EQ(form.GetResult(), c.accepted ? 1 : 2);
        if (!c.accepted) {
            ASSERT_EQ(ui().messageBoxes.size(), 1u);
            EXPECT_EQ(ui().messageBoxes[0].prompt,
                      QStringLiteral("Please correct the following error(s):\r\n\r\n - You must make a title or Comment.\r\n"));
            EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Add Comment Error"));
        }
    }
    // Only the title loses its outer blanks: "  Notes  " comes back as "Notes", while " body "
    // keeps both of its own.
    form.SetFormValues(false, QStringLiteral("  Notes  "), QStringLiteral(" body "), true);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Edit Comment"));
    EXPECT_FALSE(form.blnDirty());
    QTest::mouseClick(display(), Qt::LeftButton);
    EXPECT_TRUE(form.blnDirty());
    QString gotTitle, gotText;
    // Starts as true so that the false expected below can only come from GetFormValues writing it.
    bool shown = true;
    form.GetFormValues(gotTitle, gotText, shown);
    EXPECT_EQ(gotTitle, QStringLiteral("Notes"));
    EXPECT_EQ(gotText, QStringLiteral(" body "));
    EXPECT_FALSE(shown);
}

TEST_F(CommentDialogTest, TypingAndPastingStopAtTheLimitsButLoadedTextIsWhole)
{
    form.SetFormValues(true, QString(), QString(), true);
    form.show();
    title()->setFocus();
    // Of 120 typed characters the first 100 stay.
    QTest::keyClicks(title(), QString(120, QLatin1Char('t')));
    EXPECT_EQ(title()->text().size(), 100);
    text()->setFocus();
    // The paste is cut and not refused: 1500 characters on the clipboard leave 1024 in the box.
    QApplication::clipboard()->setText(QString(1500, QLatin1Char('x')));
    text()->paste();
    EXPECT_EQ(text()->toPlainText().size(), 1024);
    // With the box exactly full, one more key must add nothing.
    QTest::keyClick(text(), Qt::Key_Y);
    EXPECT_EQ(text()->toPlainText().size(), 1024);
    // A longer text the dialog is handed is shown whole.
    form.SetFormValues(false, QString(), QString(1100, QLatin1Char('z')), true);
    EXPECT_EQ(text()->toPlainText().size(), 1100);
    form.hide();
}

TEST_F(CommentDialogTest, CancelAsksOnlyAfterAChange)
{
    form.SetFormValues(false, QStringLiteral("T"), QStringLiteral("X"), true);
    form.show();
    form.btnCancel_Click();
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_FALSE(form.isVisible());

    // Loading values again lowers the dirty flag, so the second half starts as an unchanged
    // dialog.
    form.SetFormValues(false, QStringLiteral("T"), QStringLiteral("X"), true);
    form.show();
    title()->setText(QStringLiteral("T2"));
    title()->setText(QStringLiteral("T"));   // changed back still counts
    // The answer has to be queued before the close, because the question is asked and answered
    // inside that call. No must veto the close, which is why the form is still visible afterwards.
    ui().queuedAnswers = {vbNo};
    form.close();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Edit Comment?"));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Cancel?"));
    EXPECT_TRUE(form.isVisible());
    ui().queuedAnswers = {vbYes};
    form.btnCancel_Click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.GetResult(), 2);
}

namespace {

// The comment's Add and Edit over the real dialog.
class RealCommentDialog : public HeadlessObjectDialogs {
public:
    // Must be set before the comment opens its dialog; calling an empty std::function throws.
    std::function<void(frmAddEditComment&)> act;
    std::unique_ptr<IAddEditCommentDialog> NewAddEditComment() override
    {
        auto form = std::make_unique<frmAddEditComment>();
        // Ownership leaves with the return value, so the script keeps a plain pointer, valid only
        // while the caller holds the dialog.
        frmAddEditComment* raw = form.get();
        // A zero timer does not fire here but on the next turn of the event loop, by which time
        // the caller is running the dialog. It reads act only then, through this.
        QTimer::singleShot(0, [this, raw] { act(*raw); });
        return form;
    }
};

} // namespace

TEST_F(CommentDialogTest, TheCommentTakesWhatOKHandsBackAndKeepsItsValuesOnCancel)
{
    RealCommentDialog dialogs;
    InstallObjectDialogs(&dialogs);
    CComment comment;
    comment.setStrCommentTitle(QStringLiteral("Old"));
    comment.setClsColumn(QStringLiteral("Old text"));
    dialogs.act = [](frmAddEditComment& form) {
        form.findChild<QLineEdit*>(QStringLiteral("txtCommentTitle"))->setText(QStringLiteral("New"));
        form.findChild<QCheckBox*>(QStringLiteral("chkDisplay"))->setChecked(false);
        form.btnOK_Click();
    };
    EXPECT_TRUE(comment.EditComment());
    EXPECT_EQ(comment.strCommentTitle(), QStringLiteral("New"));
    EXPECT_FALSE(comment.blnDisplay());
    dialogs.act = [this](frmAddEditComment& form) {
        form.findChild<QLineEdit*>(QStringLiteral("txtCommentTitle"))->setText(QStringLiteral("Dropped"));
        // The changed title makes Cancel ask, so Yes has to be waiting before the click.
        ui().queuedAnswers = {vbYes};
        form.btnCancel_Click();
    };
    EXPECT_FALSE(comment.EditComment());
    // "New" is what the first edit stored: neither the original "Old" nor the cancelled "Dropped".
    EXPECT_EQ(comment.strCommentTitle(), QStringLiteral("New"));
    // The installed pointer refers to a local, so it is withdrawn before that local goes out of
    // scope.
    InstallObjectDialogs(nullptr);
    // The installed factory answers the real dialog.
    EXPECT_NE(CObjectDialogs().NewAddEditComment(), nullptr);
}

TEST(AboutAndReleaseNotesTest, AboutNamesTheVersionAndHidesTheLinkWithoutAnAddress)
{
    // The build's own version (the project version), no leading zeros.
    EXPECT_EQ(frmAbout::TitleText(), QStringLiteral("Tablewright v1.0.0"));
    frmAbout about;
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblAbout_0"))->text(), frmAbout::TitleText());
    EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
    if (frmAbout::HomePage().isEmpty()) {
        // A child of a hidden window always reports itself as not visible, so without this show
        // the two checks would pass whatever the labels' state.
        about.show();
        EXPECT_FALSE(about.findChild<QLabel*>(QStringLiteral("lblVisitUs_1"))->isVisible());
        EXPECT_FALSE(about.findChild<QLabel*>(QStringLiteral("lblVisitUs_0"))->isVisible());
    }
    // Escape and Enter close it.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        // Closing only hides this stack object, so it can be shown again for the next key.
        about.show();
        QTest::keyClick(&about, key);
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

TEST(AboutAndReleaseNotesTest, ReleaseNotesShowTheStoredTextWrappedAndKeepTheirMinimum)
{
    const QString notes = frmReleaseNotes::ReleaseNotesText();
    EXPECT_TRUE(notes.contains(QStringLiteral("TABLEWRIGHT RELEASE NOTES")));
    frmReleaseNotes window;
    auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("rtbReleaseNotes"));
    EXPECT_EQ(box->toPlainText(), notes);
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    const QFontMetricsF metrics(box->font());
    // A narrow and a wide letter advance equally only in a fixed-pitch font.
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
    // The minimum is given in twips: at 15 twips a pixel, 6000 make 400 pixels and 5010 make 334.
    // The one pixel taken off allows for rounding.
    EXPECT_GE(window.minimumWidth(), TwipsToPixels(6000, TwipsPerPixelX()) - 1);
    EXPECT_GE(window.minimumHeight(), TwipsToPixels(5010, TwipsPerPixelY()) - 1);
    window.show();
    // Qt holds a resize to the minimum size, so asking for 10 x 10 must not shrink the window
    // below it.
    window.resize(10, 10);
    EXPECT_GE(window.width(), window.minimumWidth());
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        window.show();
        QTest::keyClick(&window, key);
        EXPECT_FALSE(window.isVisible()) << key;
    }
    window.show();
    window.close();
    EXPECT_FALSE(window.isVisible());
}
