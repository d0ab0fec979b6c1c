// Form and control helpers, driven headless.

#include "IPromptDialogs.h"
#include "modUtilitiesForms.h"

#include "TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace {

// The literal pixel positions in the hit tests count on this height: y = 45 means 45 / 20 = 2 rows
// down. A different value would move them to other rows.
constexpr int kRow = 20;   // row height of the fixture lists, in pixels

// A list of count items, each kRow pixels high, showing visibleRows rows.
std::unique_ptr<QListWidget> MakeList(int count, int visibleRows)
{
    auto list = std::make_unique<QListWidget>();
    // Without a frame the viewport is exactly as high as the widget, so visibleRows whole rows
    // fit. A frame would take pixels from the last one.
    list->setFrameShape(QFrame::NoFrame);
    list->setUniformItemSizes(true);
    // Scrolling by whole items keeps a row boundary at the top edge, which is what lets Top()
    // stand for the first visible row.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // A horizontal bar would cover part of the bottom row and change how many rows fit.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int i = 0; i < count; ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("Item %1").arg(i), list.get());
        // The explicit hint makes the row height independent of the font and style of the machine
        // that runs the tests.
        item->setSizeHint(QSize(80, kRow));
        // The data differs from the row number (row 1 carries 101), so a lookup that confused the
        // two would fail.
        item->setData(Qt::UserRole, 100 + i);
    }
    list->setFixedSize(120, visibleRows * kRow);
    list->show();
    // Scrolling and indexAt() need the finished layout of a shown window. This is EXPECT because
    // ASSERT returns without a value and cannot be used in a function that returns one.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    return list;
}

// Gives the row under the top left pixel of the viewport, or -1 for a list without items, since
// indexAt() then returns an invalid index.
int Top(QListWidget* list)
{
    return list->indexAt(QPoint(0, 0)).row();
}

// Puts the list into a known scroll position and checks that it got there. A list cannot scroll
// past its last full view, so top may be at most count - visibleRows: 7 items with 2 rows allow up
// to 5. A failed ASSERT leaves only this function, and the calling test goes on.
void ShowRowsFrom(QListWidget* list, int top)
{
    list->scrollToItem(list->item(top), QAbstractItemView::PositionAtTop);
    ASSERT_EQ(Top(list), top);
}

// Clears the headless prompts around each test, because they are reached through a global accessor
// and answers queued by one test could otherwise reach the next.
class FormHelpers : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        HeadlessPrompts().Clear();
    }
    void TearDown() override
    {
        HeadlessPrompts().Clear();
    }
};

// The result says whether this very call made the form busy: true for the first call, false for a
// repeated one and for the call that ends the busy state. The state is a flag and not a counter.
TEST_F(FormHelpers, SetBusyCursorDisablesAndRestoresWithoutNesting)
{
    QWidget form;
    QLineEdit field(&form);
    EXPECT_TRUE(SetBusyCursor(&form, true));
    EXPECT_FALSE(form.isEnabled());
    // The field is not disabled by itself; Qt reports a child as disabled while its parent is.
    EXPECT_FALSE(field.isEnabled());
    EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(SetBusyCursor(&form, true));
    EXPECT_FALSE(SetBusyCursor(&form, false));   // one call undoes both
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);

    EXPECT_FALSE(SetBusyCursor(nullptr, true));
    // Exactly one box also shows that the calls on the real form raised none. ASSERT protects the
    // access to element 0 below.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("modUtilities::SetBusyCursor().  Error#91: ")));
}

TEST_F(FormHelpers, SetObjectFocusFallsBackOnce)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* first = new QLineEdit;
    auto* fallback = new QLineEdit;
    auto* other = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(fallback);
    layout->addWidget(other);
    // A widget in a window that is not shown is not visible, and visibility is one of the things
    // that decide here between target and fallback.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    other->setFocus();

    first->hide();
    EXPECT_TRUE(SetObjectFocus(first, fallback));
    // focusWidget() of the form names the child that last got the focus within it, so the check
    // does not need the form to be the active window.
    EXPECT_EQ(form.focusWidget(), fallback);

    first->show();
    EXPECT_TRUE(SetObjectFocus(first, fallback));
    EXPECT_EQ(form.focusWidget(), first);

    // The focus moves to the third field before the two are disabled, because Qt moves the focus
    // on by itself when the widget holding it is disabled.
    other->setFocus();
    first->setEnabled(false);
    fallback->setEnabled(false);
    EXPECT_FALSE(SetObjectFocus(first, fallback));
    EXPECT_EQ(form.focusWidget(), other);

    // The fallback is usable again, so the refusal that follows can only come from the null
    // target: a missing target does not lead to the fallback.
    fallback->setEnabled(true);
    EXPECT_FALSE(SetObjectFocus(nullptr, fallback));
    EXPECT_EQ(form.focusWidget(), other);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(FormHelpers, HighlightNextInListBoxSelectsTheItemThatMovedUp)
{
    auto list = MakeList(5, 10);
    // The index is passed by reference and corrected in place. Rows run from 0 to 4 here, so 5
    // lies one past the end, as after deleting the last of six items, and becomes 4.
    int32_t index = 5;
    HighlightNextInListBox(list.get(), index);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(list->currentRow(), 4);
    // Row 2 still exists, so the index stays and the item now at that place is selected.
    index = 2;
    HighlightNextInListBox(list.get(), index);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(list->currentRow(), 2);

    auto empty = MakeList(0, 10);
    // With nothing to select the index keeps its value, 3, and is not set to -1.
    index = 3;
    HighlightNextInListBox(empty.get(), index);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(empty->currentRow(), -1);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(FormHelpers, SelectListBoxItemClampsBothIndexes)
{
    auto list = MakeList(3, 10);
    // The second argument is the item, the third the wanted top row. Item 10 is cut to 2, the last
    // of three rows, and top row -5 is raised to 0.
    SelectListBoxItem(list.get(), 10, -5);
    EXPECT_EQ(Top(list.get()), 0);
    EXPECT_EQ(list->currentRow(), 2);
    // A null list is ignored without a message, unlike in SetBusyCursor; the check on the message
    // boxes at the end covers this call.
    SelectListBoxItem(nullptr, 1, 1);

    auto longList = MakeList(30, 5);
    // From top row 10 the five visible rows are 10 to 14. Item 12 is among them, so the wanted top
    // row stands.
    SelectListBoxItem(longList.get(), 12, 10);
    EXPECT_EQ(Top(longList.get()), 10);
    EXPECT_EQ(longList->currentRow(), 12);
    SelectListBoxItem(longList.get(), 29, 0);   // scrolled so the item shows last
    // Top row 0 would show rows 0 to 4 only, so the item takes precedence: 29 as the last of five
    // rows gives 29 - 5 + 1 = 25.
    EXPECT_EQ(Top(longList.get()), 25);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(FormHelpers, SelectByItemDataTakesTheFirstCarrier)
{
    auto list = MakeList(4, 10);
    list->item(3)->setData(Qt::UserRole, 101);   // items 1 and 3 carry 101
    SelectListBoxItemByItemData(list.get(), 101);
    EXPECT_EQ(list->currentRow(), 1);
    // No item carries 999, and the earlier selection stays instead of being cleared.
    SelectListBoxItemByItemData(list.get(), 999);
    EXPECT_EQ(list->currentRow(), 1);
    SelectListBoxItemByItemData(nullptr, 101);

    QComboBox combo;
    combo.addItem(QStringLiteral("int"), 56);
    combo.addItem(QStringLiteral("bigint"), 127);
    combo.addItem(QStringLiteral("copy"), 127);
    // Starting at 0 makes the change visible. Entries 1 and 2 both carry 127, and the lower one
    // must be taken.
    combo.setCurrentIndex(0);
    SelectComboBoxItem(&combo, 127);
    EXPECT_EQ(combo.currentIndex(), 1);
    SelectComboBoxItem(&combo, 5);
    EXPECT_EQ(combo.currentIndex(), 1);
    SelectComboBoxItem(nullptr, 5);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(FormHelpers, EnsureListBoxItemVisibleScrollsAsLittleAsNeeded)
{
    auto list = MakeList(40, 10);
    struct Case { int32_t index; int expectedTop; };
    // From top row 10 the list shows 10 to 19. Row 25 must become the last one shown, so the top
    // is 25 - 9 = 16; row 5 lies above and becomes the top itself; 12 and 19 are already visible
    // and move nothing; 20 moves the list by one. Out of range values are clamped first: -3 to 0,
    // and 99 to 39, which gives top 30.
    const Case cases[] = {{25, 16}, {5, 5}, {12, 10}, {-3, 0}, {19, 10}, {20, 11}, {99, 30}};
    for (const Case& c : cases) {
        // Each case leaves the list scrolled elsewhere, so the start position is set anew.
        ShowRowsFrom(list.get(), 10);
        EnsureListBoxItemVisible(list.get(), c.index);
        EXPECT_EQ(Top(list.get()), c.expectedTop) << c.index;
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(FormHelpers, HitTestListBoxCountsRowsFromTheTopIndex)
{
    auto seven = MakeList(7, 2);
    ShowRowsFrom(seven.get(), 4);
    // 45 / 20 gives 2 whole rows, and 4 + 2 = 6. The list is only 40 pixels high, but a row below
    // its visible part counts as long as it exists.
    EXPECT_EQ(HitTestListBox(seven.get(), 45.0f), 6);
    EXPECT_EQ(HitTestListBox(seven.get(), 19.5f), 5);    // rounds to 20, the next row
    EXPECT_EQ(HitTestListBox(seven.get(), -10.0f), 4);   // truncates toward zero
    EXPECT_EQ(HitTestListBox(seven.get(), 0.0f), 4);

    auto six = MakeList(6, 2);
    ShowRowsFrom(six.get(), 4);
    // The same sum gives 6 again, but the last row of this list is 5, so the answer is -1.
    EXPECT_EQ(HitTestListBox(six.get(), 45.0f), -1);
    ShowRowsFrom(six.get(), 0);
    EXPECT_EQ(HitTestListBox(six.get(), -25.0f), -1);   // the row above the first
    EXPECT_TRUE(ui().messageBoxes.empty());

    // This list is still scrolled to row 4, so y = 25 means row 4 + 1 = 5. At y = 60 the row would
    // be 7, which does not exist, and the old tip must be removed.
    SetListBoxItemToolTip(seven.get(), 25.0f);
    EXPECT_EQ(seven->toolTip(), QStringLiteral("Item 5"));
    SetListBoxItemToolTip(seven.get(), 60.0f);
    EXPECT_EQ(seven->toolTip(), QString());

    // A null list answers 0 and not -1, so the result alone cannot be told from row 0; the message
    // box makes the difference.
    EXPECT_EQ(HitTestListBox(nullptr, 1.0f), 0);
    EXPECT_EQ(ui().messageBoxes.size(), 1u);
}

TEST_F(FormHelpers, HitTestToolbarButtonsFindsTheVisibleEnabledButton)
{
    QToolBar toolbar;
    // Without spacing the buttons touch, which the check of the shared edge below relies on.
    toolbar.setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"));
    QAction* actions[4];
    for (int i = 0; i < 4; ++i)
        actions[i] = toolbar.addAction(QStringLiteral("B%1").arg(i + 1));
    toolbar.resize(400, 30);
    toolbar.show();
    // The button rectangles are read only after this, since the toolbar lays its buttons out when
    // it is shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolbar));

    const QRect second = toolbar.widgetForAction(actions[1])->geometry();
    const QRect third = toolbar.widgetForAction(actions[2])->geometry();
    const float y = static_cast<float>(toolbar.height() / 2);
    // Results count from 1, so the action at index 1 answers 2, and 0 is free to mean no button.
    EXPECT_EQ(HitTestToolbarButtons(&toolbar, second.left() + 1.0f, y), 2);
    EXPECT_EQ(HitTestToolbarButtons(&toolbar, third.left() + 1.0f, y), 3);
    // The right end is included: where the buttons meet, the lower index wins.
    EXPECT_EQ(HitTestToolbarButtons(&toolbar, static_cast<float>(second.left() + second.width()), y),
              2);
    EXPECT_EQ(HitTestToolbarButtons(&toolbar, second.left() + 1.0f, -1.0f), 0);
    EXPECT_EQ(HitTestToolbarButtons(&toolbar, second.left() + 1.0f, toolbar.height() + 1.0f), 0);
    EXPECT_EQ(HitTestToolbarButtons(&toolbar, 399.0f, y), 0);   // past the buttons

    actions[1]->setEnabled(false);
    EXPECT_EQ(HitTestToolbarButtons(&toolbar, second.left() + 1.0f, y), 0);
    // Enabling the second button again leaves the hidden one as the only exception in the last
    // check. Its position was taken while it was still visible.
    actions[1]->setEnabled(true);
    actions[2]->setVisible(false);
    EXPECT_EQ(HitTestToolbarButtons(&toolbar, third.left() + 1.0f, y), 0);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(FormHelpers, TrimAllFormTextBoxesTrimsBlanksOfTextFieldsOnly)
{
    QWidget form;
    auto* blanks = new QLineEdit(QStringLiteral("   "), &form);
    // Only blanks are trimmed: the two at the end go, the leading tab stays.
    auto* tabbed = new QLineEdit(QStringLiteral("\tname  "), &form);
    auto* rich = new QTextEdit(&form);
    // A line break is kept as well. The blank after it is removed, leaving "body" and the break.
    rich->setPlainText(QStringLiteral("  body\n "));
    auto* plain = new QPlainTextEdit(QStringLiteral(" x "), &form);
    auto* label = new QLabel(QStringLiteral("  label  "), &form);
    auto* combo = new QComboBox(&form);
    // An editable combo box contains a line edit of its own, so a plain search for line edits
    // below the form would find it too. Its text must stay as typed.
    combo->setEditable(true);
    combo->setEditText(QStringLiteral("  typed  "));
    // This field is a grandchild of the form, so the search has to go below the direct children.
    auto* nested = new QWidget(&form);
    auto* inner = new QLineEdit(QStringLiteral(" inner "), nested);

    TrimAllFormTextBoxes(&form);
    EXPECT_EQ(blanks->text(), QString());
    EXPECT_EQ(tabbed->text(), QStringLiteral("\tname"));
    EXPECT_EQ(rich->toPlainText(), QStringLiteral("body\n"));
    EXPECT_EQ(plain->toPlainText(), QStringLiteral("x"));
    EXPECT_EQ(inner->text(), QStringLiteral("inner"));
    EXPECT_EQ(label->text(), QStringLiteral("  label  "));
    EXPECT_EQ(combo->currentText(), QStringLiteral("  typed  "));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(FormHelpers, BrowseURLOpensOnlyWebAddresses)
{
    struct Case { const char* address; const char* opened; };   // nullptr: refused
    const Case cases[] = {
        {"www.example.com/bugs", "http://www.example.com/bugs"},
        {"HTTP://Example.com/Report", "HTTP://Example.com/Report"},
        {"https://example.org/a?b=c", "https://example.org/a?b=c"},
        {"http://example.org", "http://example.org"},
        {"localhost:8080/x", "http://localhost:8080/x"},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"mailto:someone@example.com", nullptr},
        {"ftp://example.com/file", nullptr},
        {"", nullptr},
        {"http://", nullptr},
    };
    auto& launcher = testsupport::Launcher();
    for (const Case& c : cases) {
        // The launcher is shared by all cases, so an address left from the case before would spoil
        // the check of a refused one.
        launcher.urls.clear();
        BrowseURL(nullptr, QString::fromUtf8(c.address));
        if (c.opened)
            EXPECT_EQ(launcher.urls, QStringList{QString::fromUtf8(c.opened)}) << c.address;
        else
            EXPECT_TRUE(launcher.urls.isEmpty()) << c.address;
    }
    EXPECT_TRUE(ui().messageBoxes.empty());   // refusals are logged, not shown
}

TEST_F(FormHelpers, BrowseURLPutsTheBusyStateBack)
{
    QWidget form;
    // The hourglass is set beforehand so that the last check tells putting the old pointer back
    // from merely resetting it to the default.
    ui().mousePointer = vbHourglass;
    BrowseURL(&form, QStringLiteral("example.com"));
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(ui().mousePointer, vbHourglass);

    // A form that was disabled with its own pointer stays so.
    ui().mousePointer = vbDefault;
    form.setEnabled(false);
    form.setCursor(Qt::CrossCursor);
    // A refused address ends the call without opening anything, and the state must be put back on
    // that way too.
    BrowseURL(&form, QStringLiteral("javascript:x"));
    EXPECT_FALSE(form.isEnabled());
    EXPECT_EQ(form.cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(ui().mousePointer, vbDefault);
}

// Writes its name into a shared list when it is closed, so one list shows the order across several
// windows. It keeps a reference to that list, which must therefore outlive the window.
class CloseRecorder : public QWidget {
public:
    CloseRecorder(const QString& name, QStringList& log) : m_name(name), m_log(log) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        m_log.append(m_name);
        // The base class accepts the event, which lets the close go through and hide the window.
        QWidget::closeEvent(event);
    }

private:
    QString m_name;
    QStringList& m_log;
};

TEST_F(FormHelpers, ExitApplicationClosesTheLastOpenedFormFirst)
{
    // Declared before the three forms, so it is destroyed after them.
    QStringList closed;
    CloseRecorder first(QStringLiteral("first"), closed);
    CloseRecorder second(QStringLiteral("second"), closed);
    CloseRecorder third(QStringLiteral("third"), closed);
    // The forms are shown one at a time, each waited for, which fixes the opening order. The casts
    // give the braced list one common element type.
    for (QWidget* form : {static_cast<QWidget*>(&first), static_cast<QWidget*>(&second),
                          static_cast<QWidget*>(&third)}) {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    ExitApplication();
    EXPECT_EQ(closed, (QStringList{QStringLiteral("third"), QStringLiteral("second"),
                                   QStringLiteral("first")}));
    EXPECT_FALSE(first.isVisible());
    EXPECT_FALSE(third.isVisible());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(FormHelpers, PromptIgnoreIgnoreAllCancelPassesTheAnswerOn)
{
    // Answers are taken from the front, one for each call. The third call finds the queue empty
    // and gets vbCancel.
    HeadlessPrompts().queuedIgnoreAnswers = {vbIgnore, vbYes};
    EXPECT_EQ(PromptIgnoreIgnoreAllCancel(QStringLiteral("Invalid object name 'x'.")), vbIgnore);
    EXPECT_EQ(PromptIgnoreIgnoreAllCancel(QStringLiteral("second")), vbYes);
    EXPECT_EQ(PromptIgnoreIgnoreAllCancel(QStringLiteral("third")), vbCancel);   // close box
    EXPECT_EQ(HeadlessPrompts().ignoreTexts,
              (QStringList{QStringLiteral("Invalid object name 'x'."), QStringLiteral("second"),
                           QStringLiteral("third")}));
}

// The list order folds case as Qt's case-blind comparison does, ties broken
// exactly, whether the texts are ASCII or not (the first character beyond
// ASCII hands over to the full comparison).
TEST(ListTextOrder, FoldsCaseAndBreaksTiesExactlyForAnyText)
{
    // Case counts only when the folded texts are equal: "A" and "a" tie, then 65 < 97 puts "A"
    // first. Different texts thus never count as equal.
    const auto reference = [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.compare(b, Qt::CaseSensitive) < 0;
    };
    // "_x" and "[x" are here because both characters lie between the upper and lower case letters
    // in ASCII, so folding to the wrong case would place them on the other side of the letters.
    const QStringList texts{
        QString(), "a", "A", "ab", "aB", "Ab", "abc", "b", "B", "_x", "[x", "Zeta", "zeta", "IX_T1_C10", "IX_T1_C2",
        "ix_t1_c2", QString::fromUtf8("\xC3\xA9t\xC3\xA9"), QString::fromUtf8("\xC3\x89t\xC3\xA9"), "ete",
        QString::fromUtf8("a\xC3\xA9"), QString::fromUtf8("A\xC3\x89"), QString::fromUtf8("a\xC3\x9F"), "ass",
        QString::fromUtf8("\xE2\x84\xAA"), "k", "K", QString::fromUtf8("x\xF0\x9F\x98\x80"), "xz",
    };
    // Every text meets every other in both directions, and also itself, where neither may be less.
    for (const QString& a : texts) {
        for (const QString& b : texts)
            EXPECT_EQ(ListTextLess(a, b), reference(a, b)) << a.toStdString() << " < " << b.toStdString();
    }
}

// Sorting by the folded keys, ties broken exactly, gives the list order for
// any pair: Latin, German sharp s, Turkish dotted and dotless i, the Kelvin
// sign, Deseret letters beyond the basic plane (which fold), emoji and lone
// surrogates.
TEST(ListTextOrder, KeysGiveTheListOrderForAnyText)
{
    // The original texts go along with the keys because a key has lost the case and cannot break a
    // tie. The result is measured against ListTextLess, which the test above ties to Qt's own
    // comparison.
    const auto byKey = [](const QString& a, const QString& b) {
        return ListTextKeyLess(ListTextKey(a), a, ListTextKey(b), b);
    };
    // U+FFFD and U+FF21 lie above the surrogates as 16-bit units but below the Deseret letters as
    // code points, so the two ways of comparing disagree on them. The literal before "a" is split
    // because the letter would otherwise be read as another hex digit.
    const QStringList texts{
        QString(), "a", "A", "ab", "aB", "Ab", "abc", "b", "B", "_x", "[x", "IX_T1_C10", "IX_T1_C2", "ix_t1_c2",
        QString::fromUtf8("\xC3\x89t\xC3\xA9"), "ete", QString::fromUtf8("a\xC3\x9F"), "ass",
        QString::fromUtf8("\xE1\xBA\x9E"), QString::fromUtf8("\xC4\xB0x"), QString::fromUtf8("\xC4\xB1x"), "ix",
        QString::fromUtf8("\xE2\x84\xAA"), "k", "K", QString::fromUtf8("x\xF0\x9F\x98\x80"), "xz",
        QString::fromUtf8("\xF0\x90\x90\x80"), QString::fromUtf8("\xF0\x90\x90\xA8"),
        QString::fromUtf8("\xF0\x90\x90\x80" "a"), QString::fromUtf8("\xEF\xBF\xBD"),
        QString(QChar(0xD801)), QString(QChar(0xDC00)), QString(QChar(0xDC00)) + QChar(0xD801), QString(QChar(0xFF21)),
    };
    // The Deseret pair folds to one letter only when read as a pair.
    ASSERT_EQ(ListTextKey(QString::fromUtf8("\xF0\x90\x90\x80")), ListTextKey(QString::fromUtf8("\xF0\x90\x90\xA8")));
    for (const QString& a : texts) {
        for (const QString& b : texts)
            EXPECT_EQ(byKey(a, b), ListTextLess(a, b)) << a.toStdString() << " < " << b.toStdString();
    }
}

} // namespace
