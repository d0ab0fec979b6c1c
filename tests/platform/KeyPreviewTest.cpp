// A window's key preview: keys reach the window's handler once, before the
// focused control; consumed keys stop there and are kept from shortcuts.

#include "CKeyPreview.h"

#include "TestSupport.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <vector>

namespace KeyPreviewTest_ {

class KeyPreviewTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window.resize(200, 100);
        edit = new QLineEdit(&window);
        plain = new QWidget(&window);
        plain->setFocusPolicy(Qt::StrongFocus);
        // The three callbacks are the press handler, the test for keys to keep from shortcuts, and
        // the release handler. Only the first and the last record what they get, so a key asked
        // about for shortcuts alone does not show up in seen.
        preview = new CKeyPreview(
            &window,
            [this](QKeyEvent* event) {
                // Recorded before the decision, so consumed keys are listed as well as those that
                // go on.
                seen.push_back(event->key());
                return event->key() == Qt::Key_X || event->key() == Qt::Key_F5;
            },
            [](const QKeyEvent* event) { return event->key() == Qt::Key_F5; },
            [this](QKeyEvent* event) {
                released.push_back(event->key());
                return true;
            });
        window.show();
        window.activateWindow();
        // Focus and shortcuts depend on the active window, so no test may send keys before this
        // holds.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    QLineEdit* edit = nullptr;
    QWidget* plain = nullptr;
    CKeyPreview* preview = nullptr;
    std::vector<int> seen;
    std::vector<int> released;
};

TEST_F(KeyPreviewTest, ConsumedKeysStopBeforeTheFocusedControl)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_X);
    QTest::keyClick(edit, Qt::Key_Y);
    // X is missing because the press handler returned true for it; Y went on and typed its small
    // letter.
    EXPECT_EQ(edit->text(), QStringLiteral("y"));
    EXPECT_EQ(seen, (std::vector<int>{Qt::Key_X, Qt::Key_Y}));
    // Releases are seen too, and both go on.
    EXPECT_EQ(released, (std::vector<int>{Qt::Key_X, Qt::Key_Y}));
}

TEST_F(KeyPreviewTest, AKeyIgnoredByItsControlIsSeenOnce)
{
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_Y);   // a plain widget passes it to the window
    // The same press meets the preview at the control and again at the window, yet must be
    // recorded once.
    EXPECT_EQ(seen, (std::vector<int>{Qt::Key_Y}));
    EXPECT_EQ(released, (std::vector<int>{Qt::Key_Y}));
}

TEST_F(KeyPreviewTest, ControlsAddedLaterAreWatched)
{
    // Created after the preview and inside plain, so it is a grandchild of the window that the
    // preview could not have met when it was built.
    auto* later = new QLineEdit(plain);
    // A child added to a visible parent stays hidden until shown, and a hidden control cannot take
    // the focus.
    later->show();
    later->setFocus();
    QTest::keyClick(later, Qt::Key_X);
    EXPECT_TRUE(later->text().isEmpty());
    EXPECT_EQ(seen, (std::vector<int>{Qt::Key_X}));
}

TEST_F(KeyPreviewTest, AKeyTheWindowConsumesTriggersNoShortcut)
{
    int triggered = 0;
    auto* shortcutD = new QAction(&window);
    shortcutD->setShortcut(QKeySequence(Qt::Key_F5));
    auto* shortcutE = new QAction(&window);
    shortcutE->setShortcut(QKeySequence(Qt::Key_F6));
    window.addAction(shortcutD);
    window.addAction(shortcutE);
    // The weights 1 and 10 let one sum tell which action ran: 10 means F6 once and F5 not at all,
    // while 11 would mean both.
    QObject::connect(shortcutD, &QAction::triggered, [&] { triggered += 1; });
    QObject::connect(shortcutE, &QAction::triggered, [&] { triggered += 10; });
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_F5);
    QTest::keyClick(plain, Qt::Key_F6);
    EXPECT_EQ(triggered, 10);
    // F6 is absent because its shortcut took the key before it became a press for the control.
    EXPECT_EQ(seen, (std::vector<int>{Qt::Key_F5}));
}

}   // namespace KeyPreviewTest_
