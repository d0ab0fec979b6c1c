// The application's user interface with real widgets: message boxes driven
// by keys, the hourglass.

#include "CWidgetUserInterface.h"

#include "TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Drives real modal message boxes from inside their own event loops. A call to MessageBox returns
// only once its box is closed, so a test first queues a zero timer, then makes the call. The timer
// fires while the box is up, looks it up among the application's visible top-level widgets and
// presses a key or closes it. The button chosen that way comes back as the return value of
// MessageBox. The hourglass test needs no box and reads the application-wide override cursor
// instead.
QMessageBox* OpenUserInterfaceBox()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

class WidgetUserInterfaceTest : public UiTest {
protected:
    // Shows a box and, once it is up, hands it to the step. A box the step
    // leaves open is ended without an answer, so that no test can hang.
    int Show(const QString& prompt, int buttons, const std::function<void(QMessageBox&)>& step)
    {
        // Must be queued before MessageBox is called, since nothing after that call runs until the
        // box closes. Capturing the step by reference relies on Show still waiting there when the
        // timer fires.
        QTimer::singleShot(0, [&step] {
            QMessageBox* box = OpenUserInterfaceBox();
            if (!box) {
                ADD_FAILURE() << "no message box is open";
                return;
            }
            step(*box);
            // A failed ASSERT in a step leaves only the step's lambda, so the box may still be up
            // here. done(0) ends even a box that refuses close(), because it does not go through
            // the close event.
            if (box->isVisible()) {
                ADD_FAILURE() << "the message box is still open";
                box->done(0);
            }
        });
        return widgetUi.MessageBox(prompt, buttons, QStringLiteral("Title"));
    }

    CWidgetUserInterface widgetUi{nullptr};
};

TEST_F(WidgetUserInterfaceTest, TextIsShownAsWrittenWithTitleAndIcon)
{
    struct Case { int buttons; QMessageBox::Icon icon; };
    const Case cases[] = {
        {vbOKOnly, QMessageBox::NoIcon},
        {vbOKOnly | vbCritical, QMessageBox::Critical},
        {vbYesNo | vbQuestion, QMessageBox::Question},
        {vbOKCancel | vbExclamation, QMessageBox::Warning},
        {vbOKOnly | vbInformation, QMessageBox::Information},
    };
    // Tags, an ampersand, quotes and a CR LF pair: a label that guessed the format would render
    // the tags as markup and the text would no longer appear as written.
    const QString prompt = QStringLiteral("Table <b>Orders</b> & \"<i>x</i>\"\r\nsecond line");
    for (const Case& c : cases) {
        Show(prompt, c.buttons, [&](QMessageBox& box) {
            // QMessageBox gives its text label this object name; it is the way to reach the label
            // from outside.
            const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(label->text(), prompt);
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Title"));
            EXPECT_EQ(box.icon(), c.icon) << c.buttons;
            QTest::keyClick(&box, Qt::Key_Return);
        });
    }
    EXPECT_TRUE(ui().messageBoxes.empty());   // the headless interface saw none
}

TEST_F(WidgetUserInterfaceTest, EnterTakesTheDefaultButtonEscapeAndTheCloseBoxTheWayOut)
{
    enum Action { Enter, Escape, CloseBox };
    struct Case { int buttons; Action action; int answer; };
    // Without a vbDefaultButton flag Enter takes the first button: vbYesNo gives vbYes, and with
    // vbDefaultButton2 it gives vbNo. A lone OK button is also the way out, so Escape answers vbOK
    // there.
    const Case cases[] = {
        {vbOKOnly, Enter, vbOK},
        {vbOKOnly, Escape, vbOK},
        {vbOKOnly, CloseBox, vbOK},
        {vbOKCancel, Enter, vbOK},
        {vbOKCancel | vbDefaultButton2, Enter, vbCancel},
        {vbOKCancel, Escape, vbCancel},
        {vbOKCancel, CloseBox, vbCancel},
        {vbYesNo, Enter, vbYes},
        {vbYesNo | vbDefaultButton2, Enter, vbNo},
        {vbYesNo, Escape, vbNo},
        {vbYesNo, CloseBox, vbNo},
        {vbYesNoCancel | vbDefaultButton2, Enter, vbNo},
        {vbYesNoCancel | vbDefaultButton3, Enter, vbCancel},
        {vbYesNoCancel, Escape, vbCancel},
        {vbYesNoCancel, CloseBox, vbCancel},
        {vbRetryCancel, Enter, vbRetry},
        {vbRetryCancel, Escape, vbCancel},
        {vbAbortRetryIgnore, Enter, vbAbort},
        {vbAbortRetryIgnore | vbDefaultButton2, Enter, vbRetry},
        {vbAbortRetryIgnore | vbDefaultButton3, Enter, vbIgnore},
    };
    for (const Case& c : cases) {
        const int answer = Show(QStringLiteral("Question"), c.buttons, [&](QMessageBox& box) {
            // close() sends the box a close event, as a click on the title bar's close box does.
            if (c.action == Enter)
                QTest::keyClick(&box, Qt::Key_Return);
            else if (c.action == Escape)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.close();
        });
        // The streamed values identify the failing row; action 1, for example, is Escape.
        EXPECT_EQ(answer, c.answer) << c.buttons << " action " << c.action;
    }
}

TEST_F(WidgetUserInterfaceTest, AbortRetryIgnoreIsAnsweredOnlyByItsButtons)
{
    const int answer = Show(QStringLiteral("Failed"), vbAbortRetryIgnore | vbDefaultButton3,
                            [](QMessageBox& box) {
        // None of the three buttons means cancel, so Escape and close() must both leave the box
        // up. Return then presses the third button, made the default by vbDefaultButton3, and lets
        // MessageBox return.
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible());
        box.close();
        EXPECT_TRUE(box.isVisible());
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(answer, vbIgnore);
}

TEST_F(WidgetUserInterfaceTest, HourglassDoesNotStackAndIsPutBackAtTheEnd)
{
    // Override cursors form one stack for the whole application, so a leftover from elsewhere
    // would spoil the null checks below.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    widgetUi.SetMousePointer(vbHourglass);
    // The second request must not push another cursor: the single vbDefault below has to empty the
    // stack.
    widgetUi.SetMousePointer(vbHourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(widgetUi.MousePointer(), vbHourglass);
    widgetUi.SetMousePointer(vbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(widgetUi.MousePointer(), vbDefault);

    {
        // Destroyed with the hourglass still on, so the destructor has to take the cursor off.
        CWidgetUserInterface shortLived(nullptr);
        shortLived.SetMousePointer(vbHourglass);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WidgetUserInterfaceTest, TheBoxBelongsToTheMainWindowAndTakesInputUnderABusyOwner)
{
    QWidget mainWindow;
    mainWindow.show();
    mainWindow.setEnabled(false);   // a busy frame
    CWidgetUserInterface owned(&mainWindow);
    // Show is not used here because it calls widgetUi, which has no owner window.
    QTimer::singleShot(0, [&mainWindow] {
        QMessageBox* box = OpenUserInterfaceBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), &mainWindow);
        // Disabling a widget also disables its child widgets, but not child windows such as
        // dialogs. A disabled box would ignore the Escape key.
        EXPECT_TRUE(box->isEnabled());
        QTest::keyClick(box, Qt::Key_Escape);
        if (box->isVisible())
            box->done(0);
    });
    EXPECT_EQ(owned.MessageBox(QStringLiteral("Busy"), vbYesNo, QStringLiteral("Title")), vbNo);
}

} // namespace
