// The plain failure prompt: its text, every button's answer, and Escape.

#include "CMessageBoxPromptDialogs.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Answers a modal prompt from inside its own event loop and checks the code it returns. A test
// calls WhenOpen first, which queues a zero-delay timer, and then makes the blocking prompt call.
// The timer fires once the prompt's loop runs, finds the visible box through OpenBox, and runs the
// step that reads its text and presses a button or key.
QMessageBox* OpenBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Once the box is up, hands it to the step; a box left open is ended so
// that no test can hang.
void WhenOpen(const std::function<void(QMessageBox&)>& step)
{
    // The step is copied into the timer's lambda, because the function object passed in is a
    // temporary that is gone before the timer fires.
    QTimer::singleShot(0, [step] {
        QMessageBox* box = OpenBox();
        if (!box) {
            ADD_FAILURE() << "no prompt is open";
            return;
        }
        step(*box);
        if (box->isVisible()) {
            ADD_FAILURE() << "the prompt is still open";
            box->done(0);
        }
    });
}

void Click(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

QString LabelText(QMessageBox& box)
{
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // A missing label gives an empty string, so the text checks fail instead of following a null
    // pointer.
    return label ? label->text() : QString();
}

} // namespace

class MessageBoxPromptDialogsTest : public UiTest {
protected:
    CMessageBoxPromptDialogs prompts{nullptr};
};

TEST_F(MessageBoxPromptDialogsTest, EscapeCancels)
{
    WhenOpen([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(prompts.IgnoreIgnoreAllCancel(QStringLiteral("x"), nullptr), 2);
}

TEST_F(MessageBoxPromptDialogsTest, FailurePromptShowsTheMessageAndAnswersEveryButton)
{
    const struct {
        const char* button;
        int32_t answer;
    } cases[] = {{"&Ignore", 5}, {"Ignore &All", 6}, {"&Cancel", 2}};
    for (const auto& c : cases) {
        // Capturing c by reference holds, since the prompt call below blocks until this step has
        // run.
        WhenOpen([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Ignore - Ignore All - Cancel"));
            EXPECT_EQ(LabelText(box), QStringLiteral("The following error has occured:\n\n<b>bad</b> statement"));
            Click(box, QString::fromLatin1(c.button));
        });
        // The leading spaces and the trailing line break are gone from the expected label; the
        // tags stay in it.
        EXPECT_EQ(prompts.IgnoreIgnoreAllCancel(QStringLiteral("  <b>bad</b> statement\r\n"), nullptr), c.answer);
    }
    WhenOpen([](QMessageBox& box) {
        EXPECT_TRUE(LabelText(box).endsWith(QStringLiteral("Error message not provided")));
        Click(box, QStringLiteral("&Cancel"));
    });
    EXPECT_EQ(prompts.IgnoreIgnoreAllCancel(QString(), nullptr), 2);
}
