// The failed-statement prompt driven offscreen: its answers and its size.
#include "frmIgnoreIgnoreAllCancel.h"

#include "TestSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class IgnorePromptTest : public UiTest {};

QPushButton* PromptButton(frmIgnoreIgnoreAllCancel& prompt, const char* name)
{
    return prompt.findChild<QPushButton*>(QString::fromLatin1(name));
}

QPlainTextEdit* PromptText(frmIgnoreIgnoreAllCancel& prompt)
{
    return prompt.findChild<QPlainTextEdit*>(QStringLiteral("txtErrorDescription"));
}

// Shows the prompt modally and acts on it from inside the modal loop.
int32_t RunPromptWith(const QString& message, const std::function<void(frmIgnoreIgnoreAllCancel&)>& act)
{
    frmIgnoreIgnoreAllCancel prompt;
    prompt.SetFormValues(message);
    QTimer::singleShot(0, &prompt, [&prompt, &act] { act(prompt); });
    prompt.ShowModal();
    EXPECT_FALSE(prompt.isVisible());
    return prompt.GetResult();
}

} // namespace

TEST_F(IgnorePromptTest, EachWayOutGivesItsAnswer)
{
    struct Case {
        const char* name;
        std::function<void(frmIgnoreIgnoreAllCancel&)> act;
        int32_t expected;
    } cases[] = {
        {"Ignore", [](frmIgnoreIgnoreAllCancel& p) { QTest::mouseClick(PromptButton(p, "btnIgnore"), Qt::LeftButton); }, 5},
        {"Ignore All", [](frmIgnoreIgnoreAllCancel& p) { QTest::mouseClick(PromptButton(p, "btnIgnoreAll"), Qt::LeftButton); }, 6},
        {"Cancel", [](frmIgnoreIgnoreAllCancel& p) { QTest::mouseClick(PromptButton(p, "btnCancel"), Qt::LeftButton); }, 2},
        {"Escape", [](frmIgnoreIgnoreAllCancel& p) { QTest::keyClick(&p, Qt::Key_Escape); }, 2},
        {"close box", [](frmIgnoreIgnoreAllCancel& p) { p.close(); }, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunPromptWith(QStringLiteral("SaveSQLToDatabase().  Error#1"), c.act), c.expected) << c.name;
}

TEST_F(IgnorePromptTest, ItShowsTheTrimmedMessageOrSaysThatNoneCame)
{
    frmIgnoreIgnoreAllCancel prompt;
    prompt.SetFormValues(QStringLiteral("  the error\r\nScript:\r\nDROP TABLE T  "));
    EXPECT_EQ(PromptText(prompt)->toPlainText(), QStringLiteral("the error\nScript:\nDROP TABLE T"));
    EXPECT_FALSE(PromptText(prompt)->font().italic());
    EXPECT_TRUE(PromptText(prompt)->isReadOnly());
    for (const QString& empty : {QString(), QStringLiteral(" \t"), QString(QChar(0)) + QStringLiteral("  ")}) {
        prompt.SetFormValues(empty);
        EXPECT_EQ(PromptText(prompt)->toPlainText(), QStringLiteral("Error message not provided"));
        EXPECT_TRUE(PromptText(prompt)->font().italic());
        EXPECT_EQ(prompt.GetResult(), 2);
    }
}

TEST_F(IgnorePromptTest, TheWindowFitsTheMessageWithinItsBounds)
{
    const QSize minimum = frmIgnoreIgnoreAllCancel::MinimumSizePixels();
    QStringList tall;
    for (int i = 0; i < 60; ++i)
        tall.append(QStringLiteral("line %1").arg(i));
    struct Case {
        const char* name;
        QString message;
        bool widest;
        bool tallest;
    } cases[] = {
        {"short", QStringLiteral("Error#1"), false, false},
        {"wide", QString(400, QLatin1Char('W')), true, false},
        {"tall", tall.join(QStringLiteral("\r\n")), false, true},
    };
    for (const Case& c : cases) {
        frmIgnoreIgnoreAllCancel prompt;
        prompt.SetFormValues(c.message);
        prompt.show();
        QApplication::processEvents();
        EXPECT_GE(prompt.width(), minimum.width()) << c.name;
        EXPECT_GE(prompt.height(), minimum.height()) << c.name;
        if (c.widest) {
            EXPECT_EQ(prompt.OptimalSize().width(), 620) << c.name;
        } else {
            EXPECT_LT(prompt.OptimalSize().width(), 620) << c.name;
        }
        if (c.tallest) {
            EXPECT_GT(prompt.height(), minimum.height()) << c.name;
        }
        // Dragging smaller stops at the minimum.
        prompt.resize(50, 50);
        EXPECT_EQ(prompt.size(), prompt.size().expandedTo(minimum)) << c.name;
        prompt.hide();
    }
}

TEST_F(IgnorePromptTest, AltEnterTogglesMaximizedAndTheFirstActivationBeeps)
{
    frmIgnoreIgnoreAllCancel prompt;
    prompt.SetFormValues(QStringLiteral("Error#1"));
    QTimer::singleShot(0, &prompt, [&prompt] {
        QTest::keyClick(&prompt, Qt::Key_Return, Qt::AltModifier);
        EXPECT_TRUE(prompt.windowState() & Qt::WindowMaximized);
        QTest::keyClick(&prompt, Qt::Key_Return, Qt::AltModifier);
        EXPECT_FALSE(prompt.windowState() & Qt::WindowMaximized);
        QTimer::singleShot(0, &prompt, [&prompt] { prompt.btnIgnore_Click(); });
    });
    prompt.ShowModal();
    EXPECT_EQ(prompt.GetResult(), 5);
    EXPECT_GE(HeadlessUI().beepCount, 1);
}
