// The search window and Replace All driven headless on the every-kind document: enabling, keys, search and sort,
// Replace with its restore, Replace All with its rollback and Cancel, Edit, Goto, the ending and reopening.

#include "SearchTestFixture.h"

#include "CListView.h"
#include "CManageDialogs.h"
#include "frmDatabaseSchemaSearch.h"
#include "frmReplaceAllProgress.h"
#include "support/FakeManageDialogs.h"
#include "CListViewSearchResults.h"
#include "modListViewUtilities.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The search window's controls, found by name.
struct SearchControls {
    // Looks every control up once. The pointers belong to the form, so this object must be dropped
    // when the form is destroyed.
    explicit SearchControls(const QWidget* form)
    {
        // The widget type is deduced from the member passed in, so txtFind is looked for as a
        // QLineEdit and btnSearch as a QPushButton. decltype of a dereferenced pointer is a
        // reference, which findChild cannot take, hence the remove_reference. A missing control is
        // reported by name, and the lookup goes on with the next one.
        const auto find = [form](auto*& control, const char* name) {
            control = form->findChild<std::remove_reference_t<decltype(*control)>*>(QString::fromLatin1(name));
            EXPECT_NE(control, nullptr) << name;
        };
        find(txtFind, "txtFind");
        find(txtReplace, "txtReplace");
        find(btnSearch, "btnSearch");
        find(btnReplace, "btnReplace");
        find(btnReplaceAll, "btnReplaceAll");
        find(btnEdit, "btnEdit");
        find(btnGoto, "btnGoto");
        find(optSearchIn_0, "optSearchIn_0");
        find(optSearchIn_1, "optSearchIn_1");
        find(optSearchIn_2, "optSearchIn_2");
        find(chkTables, "chkTables");
        find(chkRules, "chkRules");
        find(chkIgnoreCase, "chkIgnoreCase");
        find(chkFindWholeWord, "chkFindWholeWord");
    }
    QLineEdit* txtFind;
    QLineEdit* txtReplace;
    QPushButton* btnSearch;
    QPushButton* btnReplace;
    QPushButton* btnReplaceAll;
    QPushButton* btnEdit;
    QPushButton* btnGoto;
    QRadioButton* optSearchIn_0;
    QRadioButton* optSearchIn_1;
    QRadioButton* optSearchIn_2;
    QCheckBox* chkTables;
    QCheckBox* chkRules;
    QCheckBox* chkIgnoreCase;
    QCheckBox* chkFindWholeWord;
};

QPushButton* ProgressCancel(QWidget* progress)
{
    return progress->findChild<QPushButton*>(QStringLiteral("btnCancel"));
}
QLabel* ProgressLabel(QWidget* progress, const char* name)
{
    return progress->findChild<QLabel*>(QString::fromLatin1(name));
}

// Runs each test on the full document of BuildEveryKind with a real search window. Open shows the
// window, Find types a text and presses Search, and List, Column and Selected read the rows back.
// Controls keeps pointers into the current window, so a test that needs another window has to go
// through NewWindow.
class SearchWindowTest : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        BuildEveryKind();
        // The pause is set on the class, not on a window, since the progress window is created
        // inside Replace All where a test cannot reach it beforehand. At 0 no test waits for it.
        frmReplaceAllProgress::SetFinalPauseMilliseconds(0);
        window_ = std::make_unique<frmDatabaseSchemaSearch>();
        ui().messageBoxes.clear();
    }
    void TearDown() override
    {
        window_.reset();
        // The setting outlives the test, so it is put back to 1000 for whatever runs next in the
        // same process.
        frmReplaceAllProgress::SetFinalPauseMilliseconds(1000);
        SearchTest::TearDown();
    }
    frmDatabaseSchemaSearch& Open()
    {
        // May be called again on the same window, as the reopening test does; the document is
        // handed over anew each time.
        window_->SetFormValues(dbs.get());
        window_->show();
        Settle();
        return *window_;
    }
    SearchControls& Controls()
    {
        // Looked up on first use and then kept, so it must not outlive the window it was built
        // from.
        if (!controls_)
            controls_ = std::make_unique<SearchControls>(window_.get());
        return *controls_;
    }
    // A fresh window, its controls found anew.
    void NewWindow()
    {
        // The cached pointers go first because the next line destroys the window that owns them.
        controls_.reset();
        window_ = std::make_unique<frmDatabaseSchemaSearch>();
    }
    CListView* List() { return window_->List(); }
    void Find(const QString& text)
    {
        // click() does nothing on a disabled button. A Find with an empty text therefore leaves
        // the rows as they were.
        Controls().txtFind->setText(text);
        Controls().btnSearch->click();
        Settle();
    }
    QStringList Column(int column)
    {
        // Rows are counted from 1 and columns from 0.
        QStringList texts;
        for (int32_t i = 1; i <= List()->ItemCount(); ++i)
            texts.append(List()->Item(i)->text(column));
        return texts;
    }
    QString Selected()
    {
        // Gives the type and the match of the selected row, such as "Comment Title|TitleZq", or an
        // empty text when nothing is selected.
        const QList<QTreeWidgetItem*> items = List()->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text(1) + QLatin1Char('|') + items.first()->text(2);
    }
    // A click on a progress window's Cancel once it shows, with the answer
    // to its question queued.
    // how: 0 the Cancel button, 1 Esc, 2 the close box.
    void CancelReplaceAllWhenShown(int answer, int* asked = nullptr, int how = 0)
    {
        // Call this before the click on Replace All: that click returns only when the run is over,
        // so the cancelling has to come from a timer that fires inside it. The window owns the
        // timer in case the progress window never shows.
        auto* timer = new QTimer(window_.get());
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, answer, asked, how] {
            auto* progress = qobject_cast<frmReplaceAllProgress*>(QApplication::activeModalWidget());
            if (!progress || !progress->isVisible())
                return;
            // Stopped before the click, because the question it raises may process events, and a
            // timer still running could then cancel a second time.
            timer->stop();
            timer->deleteLater();
            // The answer has to be in the queue before the click, since the question is asked and
            // answered while the click is still running.
            ui().queuedAnswers.push_back(answer);
            if (how == 1)
                QTest::keyClick(progress, Qt::Key_Escape);
            else if (how == 2)
                progress->close();
            else
                ProgressCancel(progress)->click();
            // Counted after the click has returned, so a value of 1 shows that the cancelling ran
            // through exactly once.
            if (asked)
                ++*asked;
        });
        timer->start();
    }

    std::unique_ptr<frmDatabaseSchemaSearch> window_;
    std::unique_ptr<SearchControls> controls_;
};

TEST_F(SearchWindowTest, EnablingFollowsTheFindTextTheScopeAndTheSelection)
{
    Open();
    SearchControls& c = Controls();
    EXPECT_FALSE(c.btnSearch->isEnabled());
    EXPECT_FALSE(c.optSearchIn_1->isEnabled()) << "nothing is selected";
    EXPECT_FALSE(c.chkTables->isEnabled());
    // Each case gives the find text, the scope button, the state of the Tables box and whether
    // Search should be enabled. Scope 2 needs both a text and a ticked kind: "Zq" with no box
    // ticked is not enough, and neither is a ticked box with no text.
    const struct {
        const char* find;
        int scope;
        bool tables;
        bool search;
    } cases[] = {
        {"", 0, false, false},  {"Zq", 0, false, true}, {"Zq", 2, false, false},
        {"Zq", 2, true, true},  {"", 2, true, false},
    };
    for (const auto& each : cases) {
        c.txtFind->setText(QString::fromLatin1(each.find));
        (each.scope == 0 ? c.optSearchIn_0 : c.optSearchIn_2)->setChecked(true);
        // click() toggles, so it is used just when the state has to change. The scope is set
        // before it because the box is enabled in scope 2 alone, and a click on a disabled box
        // would be lost.
        if (c.chkTables->isChecked() != each.tables)
            c.chkTables->click();
        EXPECT_EQ(c.btnSearch->isEnabled(), each.search) << each.find << each.scope << each.tables;
        EXPECT_EQ(c.chkTables->isEnabled(), each.scope == 2);
    }
    // Results: nothing before a search; Replace and Replace All need a find text.
    c.optSearchIn_0->setChecked(true);
    Find(QStringLiteral("Zq"));
    EXPECT_TRUE(c.btnReplaceAll->isEnabled());
    EXPECT_TRUE(c.btnReplace->isEnabled());
    EXPECT_TRUE(c.btnEdit->isEnabled());
    EXPECT_TRUE(c.btnGoto->isEnabled()) << "the first row added is a comment's";
    // The rows stay listed; the missing find text alone switches both replace buttons off.
    c.txtFind->clear();
    EXPECT_FALSE(c.btnReplace->isEnabled());
    EXPECT_FALSE(c.btnReplaceAll->isEnabled());
    // Enter in the empty find box does nothing.
    const int32_t rows = List()->ItemCount();
    c.txtFind->setFocus();
    QTest::keyClick(c.txtFind, Qt::Key_Return);
    EXPECT_EQ(List()->ItemCount(), rows);
}

TEST_F(SearchWindowTest, ControlFAndControlRMoveTheFocusOnlyWithControlAlone)
{
    Open();
    // A widget has the keyboard focus only in the active window, so without this the hasFocus
    // checks could fail whatever the keys did.
    window_->activateWindow();
    Controls().txtReplace->setFocus();
    QTest::keyClick(Controls().txtReplace, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(Controls().txtFind->hasFocus());
    // With Shift held as well the shortcut must not act, so the focus has to stay in the find box.
    QTest::keyClick(Controls().txtFind, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Controls().txtFind->hasFocus());
    QTest::keyClick(Controls().txtFind, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(Controls().txtReplace->hasFocus());
}

TEST_F(SearchWindowTest, ASearchSelectsTheFirstRowAddedAndSortsByNameThenByTheClickedColumn)
{
    Open();
    Find(QStringLiteral("Zq"));
    // One row for each field that holds the token with case ignored: 4 of the schema, 2 of the
    // comment, 4 of the constraints, 1 of the index, 6 of the table, 3 of the trigger, 2 of the
    // type, 3 of the rule, 1 each of function and procedure, and 8 of the view. That makes 35, and
    // a further token in BuildEveryKind changes it.
    EXPECT_EQ(List()->ItemCount(), 35);
    // Comments are searched first, so their title is the first row added. It stays selected
    // although the sort by name moves it away from the top.
    EXPECT_EQ(Selected(), QStringLiteral("Comment Title|TitleZq"));
    QStringList names = Column(0);
    QStringList sorted = names;
    // Sorting the displayed names again without regard to case must change nothing. The sort is
    // stable, so names that differ in case alone keep their order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(names, sorted);
    // Header images tell the sort: 0 is ascending, 1 descending and -1 none.
    EXPECT_EQ(List()->Header()->ColumnImage(0), 0);
    // Emits the header's signal directly in place of a mouse click. The first click on a column
    // sorts it ascending, the second turns it round.
    List()->header()->sectionClicked(2);
    EXPECT_EQ(List()->Header()->ColumnImage(2), 0);
    EXPECT_EQ(List()->Header()->ColumnImage(0), -1);
    List()->header()->sectionClicked(2);
    EXPECT_EQ(List()->Header()->ColumnImage(2), 1);
    QStringList matches = Column(2);
    EXPECT_GT(matches.first().compare(matches.last(), Qt::CaseInsensitive), 0) << "descending";
    // A tooltip shows document text as plain text.
    EXPECT_FALSE(List()->Item(1)->toolTip(0).contains(QStringLiteral("<b>")));
}

TEST_F(SearchWindowTest, ReplaceRefillsAndSelectsTheRowAtTheSamePlace)
{
    Open();
    Controls().txtReplace->setText(QStringLiteral("Xy"));
    // With case respected "Zq" no longer meets the lower-case aliases, so the view's references
    // are not touched.
    Controls().chkIgnoreCase->setChecked(false);
    Find(QStringLiteral("Zq"));
    const int32_t rows = List()->ItemCount();
    // Rows count from 1, so this selects the last one, the place where a plain "same position"
    // would point past the end after the refill.
    SelectListViewItem(List(), rows, 0, true);
    Controls().btnReplace->click();
    Settle();
    EXPECT_EQ(List()->ItemCount(), rows - 1);
    // The index here counts from 0. With 32 rows, replacing row 32 leaves 31, and the last of them
    // has index 30, which is rows - 2.
    EXPECT_EQ(List()->indexOfTopLevelItem(List()->selectedItems().value(0)), rows - 2) << "the last row";
    EXPECT_TRUE(window_->blnDirty());
    // The only row left of a narrow search goes, and every result button with it.
    Find(QStringLiteral("TitleZq"));
    ASSERT_EQ(List()->ItemCount(), 1);
    Controls().btnReplace->click();
    Settle();
    EXPECT_EQ(List()->ItemCount(), 0);
    EXPECT_FALSE(Controls().btnReplace->isEnabled());
    EXPECT_FALSE(Controls().btnReplaceAll->isEnabled());
    // The find text was the whole title, so the replacement is all that is left of it.
    EXPECT_EQ(comment->strCommentTitle(), QStringLiteral("Xy"));
}

TEST_F(SearchWindowTest, AFailingReplaceLeavesTheDocumentAsBeforeAndTheWindowUnchanged)
{
    Open();
    Find(QStringLiteral("ozq"));
    // The alias row: emptying it is refused after its references moved.
    for (int32_t i = 1; i <= List()->ItemCount(); ++i)
        if (List()->Item(i)->text(2) == QStringLiteral("ozq"))
            SelectListViewItem(List(), i, 0, true);
    // Without this row selected the replace would test something else, so the test stops here if
    // the loop did not find it.
    ASSERT_EQ(Selected(), QStringLiteral("View From Object Alias|ozq"));
    Controls().txtReplace->clear();
    // The digest covers the whole document. Comparing it shows that the references were put back
    // too, which a look at the alias alone would not.
    const QString before = Saved();
    Controls().btnReplace->click();
    Settle();
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(window_->blnDirty());
}

TEST_F(SearchWindowTest, ReplaceAllKeepsEveryChangeOfACompleteRunAndEmptiesTheList)
{
    Open();
    Controls().chkIgnoreCase->setChecked(false);
    Controls().txtReplace->setText(QStringLiteral("Xy"));
    Find(QStringLiteral("Zq"));
    std::vector<QString> labels;
    std::vector<int> bar;
    Controls().btnReplaceAll->click();
    Settle();
    EXPECT_EQ(List()->ItemCount(), 0);
    EXPECT_TRUE(window_->blnDirty());
    // A name, an owner and a script stand for the different ways in which the fields are stored.
    EXPECT_EQ(table->strTableName(), QStringLiteral("TableXy"));
    EXPECT_EQ(rule->strRuleOwner(), QStringLiteral("ruleOwnerXy"));
    EXPECT_EQ(dbs->strAfterScript(1), QStringLiteral("after Xy"));
    // A second search shows that nothing was left over; the empty list above could also come from
    // merely clearing it.
    Find(QStringLiteral("Zq"));
    EXPECT_EQ(List()->ItemCount(), 0);
}

TEST_F(SearchWindowTest, AFailingOrCancelledReplaceAllLeavesTheDocumentAsBefore)
{
    const struct {
        const char* what;
        int answer;        // to the Cancel question; 0 for no Cancel
        int pause;         // the final pause in ms
        bool breakRow;
        bool kept;
        const char* said;  // how the message after a rollback starts
        int how = 0;       // the Cancel button, Esc or the close box
    } cases[] = {
        {"a failing row", 0, 0, true, false, "Replace All could not replace in the "},
        {"Cancel confirmed", vbYes, 0, false, false, "Replace All was cancelled."},
        {"Cancel during the pause", vbYes, 500, false, false, "Replace All was cancelled."},
        {"Esc confirmed", vbYes, 0, false, false, "Replace All was cancelled.", 1},
        {"the close box confirmed", vbYes, 0, false, false, "Replace All was cancelled.", 2},
        {"Cancel answered No", vbNo, 0, false, true, ""},   // last: it keeps its changes
    };
    // The five failing or cancelled cases must leave the document unchanged, because the next case
    // searches the same document for the same token.
    for (const auto& each : cases) {
        NewWindow();
        Open();
        Controls().chkIgnoreCase->setChecked(false);
        Controls().txtReplace->setText(QStringLiteral("Xy"));
        Find(QStringLiteral("Zq"));
        // Overwrites a stored value of the last row so that its replace fails. Since it is the
        // last one, the run has earlier replacements to take back.
        if (each.breakRow)
            List()->Item(List()->ItemCount())->setData(0, Qt::UserRole + 2, 0);
        // Taken after the search and before the run, so that it is what a rollback has to restore.
        const QString before = Saved();
        frmReplaceAllProgress::SetFinalPauseMilliseconds(each.pause);
        int asked = 0;
        // An answer of 0 means that no Cancel is pressed and no timer is needed.
        if (each.answer) {
            if (each.pause) {
                // Only once the last row is done: during the pause.
                auto* poll = new QTimer(window_.get());
                poll->setInterval(0);
                // asked is captured by reference. That holds because the timer acts while Replace
                // All runs, within this pass of the loop.
                QObject::connect(poll, &QTimer::timeout, poll, [this, poll, each, &asked] {
                    auto* progress = qobject_cast<frmReplaceAllProgress*>(QApplication::activeModalWidget());
                    // At 100% every row has been replaced and just the final pause of 500 ms is
                    // left. A Cancel at this point must still undo the whole run.
                    if (!progress || ProgressLabel(progress, "lblCompleted")->text() != QStringLiteral("100%"))
                        return;
                    poll->stop();
                    poll->deleteLater();
                    ui().queuedAnswers.push_back(each.answer);
                    ProgressCancel(progress)->click();
                    ++asked;
                });
                poll->start();
            } else {
                CancelReplaceAllWhenShown(each.answer, &asked, each.how);
            }
        }
        // Cleared directly before the run, so the last message read below belongs to it.
        ui().messageBoxes.clear();
        const int32_t rows = List()->ItemCount();
        ASSERT_GT(rows, 0) << each.what;
        Controls().btnReplaceAll->click();
        Settle();
        // The last message is the one that reports the outcome; the Cancel question can come
        // before it.
        const QString said = ui().messageBoxes.empty() ? QString() : ui().messageBoxes.back().prompt;
        if (each.kept) {
            EXPECT_NE(Saved(), before) << each.what;
            EXPECT_TRUE(window_->blnDirty()) << each.what;
        } else {
            EXPECT_EQ(Saved(), before) << each.what;
            EXPECT_FALSE(window_->blnDirty()) << each.what;
        }
        // Guards against a case that passes because its Cancel was never pressed.
        if (each.answer) {
            EXPECT_EQ(asked, 1) << each.what;
        }
        // A rolled-back run says so and keeps the rows it did not replace.
        if (each.kept) {
            EXPECT_EQ(List()->ItemCount(), 0) << each.what;
        } else {
            EXPECT_EQ(List()->ItemCount(), rows) << each.what;
            EXPECT_EQ(ui().messageBoxes.back().title, QStringLiteral("Replace All")) << each.what;
            EXPECT_TRUE(said.startsWith(QString::fromLatin1(each.said))) << each.what << ": " << said.toStdString();
            EXPECT_TRUE(said.endsWith(QStringLiteral("\r\n\r\nNothing was replaced: the document is as it was "
                                                     "before Replace All.")))
                << each.what;
        }
        // Points the document back at the base fixture's window, which is window and not window_,
        // before the next pass destroys this search window.
        dbs->setFrmTarget(&window);
    }
}

// A run that would leave a computed value with an open block comment stops
// at that row, says which field it was and leaves the document as it was.
TEST_F(SearchWindowTest, ReplaceAllIntoAnOpenBlockCommentRollsBackAndNamesTheField)
{
    Open();
    Controls().txtReplace->setText(QStringLiteral("/* * 2"));
    Find(QStringLiteral("* 2"));
    ASSERT_GT(List()->ItemCount(), 0);
    const QString before = Saved();
    ui().messageBoxes.clear();
    Controls().btnReplaceAll->click();
    Settle();
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(window_->blnDirty());
    // The reason and the final report may come in separate boxes, so all prompts are joined for
    // the first check, and the last one alone is checked for the report.
    QStringList said;
    for (const auto& box : ui().messageBoxes)
        said.append(box.prompt);
    EXPECT_TRUE(said.join(QStringLiteral("|")).contains(
        QStringLiteral("The Computed Value of the Column 'TableZq.Total' after the replace holds a /* that is not "
                       "closed.")))
        << qPrintable(said.join(QStringLiteral("|")));
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_TRUE(ui().messageBoxes.back().prompt.startsWith(QStringLiteral("Replace All could not replace in the ")));
}

TEST_F(SearchWindowTest, AReplacementThatLeavesNoValidNameIsRefusedBeforeTheRun)
{
    // The replacements leave a name empty, reduce it to "-- !", or turn it into the number "42".
    // The case with "Stock" succeeds and renames the table for good, so it must stay last: a later
    // search for TableZq would not find the table's name.
    const struct {
        const char* find;
        const char* replacement;
        const char* refused;   // the name row named in the refusal; empty when the run goes ahead
    } cases[] = {
        {"TableZq", "", "Table Name \"TableZq\" of TableZq"},
        {"ZqID", "", "Table Column \"ZqID\" of TableZq"},
        {"TableZq", "-- !", "Table Name \"TableZq\" of TableZq"},
        {"TableZq", "42", "Table Name \"TableZq\" of TableZq"},
        {"RuleZq", "", "Rule Name \"RuleZq\" of RuleZq"},
        {"TableZq", "Stock", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.find + std::string(" -> ") + each.replacement);
        NewWindow();
        Open();
        Controls().chkIgnoreCase->setChecked(false);
        // Whole-word matching keeps the search to fields where the name stands alone, so the
        // refusal can be checked against one known row.
        Controls().chkFindWholeWord->setChecked(true);
        Controls().txtReplace->setText(QString::fromLatin1(each.replacement));
        Find(QString::fromLatin1(each.find));
        const int32_t rows = List()->ItemCount();
        ASSERT_GT(rows, 0);
        const QString before = Saved();
        // Records whether the progress window was ever the active modal window. A look after the
        // click would come too late, since the window is gone by then.
        bool progressShown = false;
        auto* watch = new QTimer(window_.get());
        watch->setInterval(0);
        QObject::connect(watch, &QTimer::timeout, watch, [&progressShown] {
            // Joined with its old value, so that one sighting is enough.
            progressShown = progressShown || qobject_cast<frmReplaceAllProgress*>(QApplication::activeModalWidget());
        });
        watch->start();
        ui().messageBoxes.clear();
        Controls().btnReplaceAll->click();
        Settle();
        // The timer belongs to the window, which lives on into the next pass, while progressShown
        // ends with this one. It must be stopped before the reference it holds goes stale.
        watch->stop();
        // An empty text marks the case that goes ahead.
        if (*each.refused) {
            EXPECT_FALSE(progressShown);
            ASSERT_EQ(ui().messageBoxes.size(), 1u);
            EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Replace All"));
            // The full prompt is compared, so the row's type, its match and its object all have to
            // be named correctly.
            EXPECT_EQ(ui().messageBoxes[0].prompt,
                      QStringLiteral("Replacing \"") + QString::fromLatin1(each.find) + QStringLiteral("\" with \"")
                          + QString::fromLatin1(each.replacement) + QStringLiteral("\" would leave the ")
                          + QString::fromLatin1(each.refused)
                          + QStringLiteral(" without a valid name.\r\n\r\nReplace All was not started: nothing was "
                                           "replaced."));
            EXPECT_EQ(Saved(), before);
            EXPECT_EQ(List()->ItemCount(), rows);
            EXPECT_FALSE(window_->blnDirty());
        } else {
            EXPECT_TRUE(ui().messageBoxes.empty());
            EXPECT_EQ(List()->ItemCount(), 0);
            EXPECT_EQ(table->strTableName(), QStringLiteral("Stock"));
        }
        dbs->setFrmTarget(&window);
    }
}

// A replacement that would give a name of any kind the replace reaches a
// name its object would not keep (another object's, or one a name may not
// be) is refused before the run, naming the object; nothing changes.
TEST_F(SearchWindowTest, AReplacementGivingATakenOrInvalidNameIsRefusedBeforeTheRun)
{
    // Both endings start with the closing quote of the name they follow in the message.
    const char* taken = "\", which is already taken or not allowed there.";
    const char* invalid = "\", which is not a valid name: a name holds only letters, digits and \"_\" and does not "
                          "begin with a digit.";
    // Taken reaches across kinds: a rule may not become TableZq, nor a trigger ProcZq. Within a
    // view it covers columns and aliases, so "SumZq" cannot become "Code", which the view already
    // picks, and "ozq" cannot become "czq", the alias of its other source.
    const struct {
        const char* find;
        const char* replacement;
        const char* refused;   // the row named in the refusal
        const char* reason;
        // Needed where the SQL text and the name differ: "[Proc-Zq]" goes into the statement, but
        // the name it gives is Proc-Zq without the brackets.
        const char* gives = nullptr;   // the name it would give, when not the replacement itself
    } cases[] = {
        {"ZqID", "Amount", "Table Column \"ZqID\" of TableZq", taken},
        {"ZqID", "Zq ID]'", "Table Column \"ZqID\" of TableZq", invalid},
        {"TableZq", "Orders", "Table Name \"TableZq\" of TableZq", taken},
        {"TableZq", "Table Zq", "Table Name \"TableZq\" of TableZq", invalid},
        {"ViewZq", "Customers", "View Name \"ViewZq\" of ViewZq", taken},
        {"SumZq", "Code", "View Column \"SumZq\" of ViewZq", taken},
        {"ozq", "czq", "View From Object Alias \"ozq\" of ViewZq", taken},
        {"KeyZq", "UniqueZq", "Foreign Key Constraint Name \"KeyZq\" of KeyZq", taken},
        {"UniqueZq", "CheckZq", "Unique Constraint Name \"UniqueZq\" of UniqueZq", taken},
        {"IndexZq", "Index-Zq", "Index Name \"IndexZq\" of IndexZq", invalid},
        {"CheckZq", "KeyZq", "Check Constraint Name \"CheckZq\" of CheckZq", taken},
        {"TriggerZq", "ProcZq", "Trigger Name \"TriggerZq\" of TriggerZq", taken},
        {"TypeZq", "Int", "Type Name \"TypeZq\" of TypeZq", taken},
        {"RuleZq", "TableZq", "Rule Name \"RuleZq\" of RuleZq", taken},
        {"FuncZq", "ProcZq", "Function SQL \"FuncZq\" of FuncZq", taken},
        {"ProcZq", "[Proc-Zq]", "Stored Procedure SQL \"ProcZq\" of ProcZq", invalid, "Proc-Zq"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.find + std::string(" -> ") + each.replacement);
        NewWindow();
        Open();
        Controls().chkIgnoreCase->setChecked(false);
        Controls().chkFindWholeWord->setChecked(true);
        Controls().txtReplace->setText(QString::fromLatin1(each.replacement));
        Find(QString::fromLatin1(each.find));
        // Each case is refused, so the document is the same for all of them and their order does
        // not matter, unlike in the test before.
        const int32_t rows = List()->ItemCount();
        ASSERT_GT(rows, 0);
        const QString before = Saved();
        ui().messageBoxes.clear();
        Controls().btnReplaceAll->click();
        Settle();
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Replace All"));
        // The message quotes the name that would result, which is the replacement itself unless
        // the case says otherwise.
        const QString replaced = QString::fromLatin1(each.gives ? each.gives : each.replacement);
        EXPECT_EQ(ui().messageBoxes[0].prompt,
                  QStringLiteral("Replacing \"") + QString::fromLatin1(each.find) + QStringLiteral("\" with \"")
                      + QString::fromLatin1(each.replacement) + QStringLiteral("\" would give the ") + QString::fromLatin1(each.refused)
                      + QStringLiteral(" the name \"") + replaced + QString::fromLatin1(each.reason)
                      + QStringLiteral("\r\n\r\nReplace All was not started: nothing was replaced."));
        EXPECT_EQ(Saved(), before);
        EXPECT_EQ(List()->ItemCount(), rows);
        EXPECT_FALSE(window_->blnDirty());
        dbs->setFrmTarget(&window);
    }
}

// Two names that each pass the check before the run but meet in it: the
// row that would take the name the run gave just before fails the run,
// which puts the whole document back and says why.
TEST_F(SearchWindowTest, ANameTakenDuringTheRunFailsItAndRollsEverythingBack)
{
    Open();
    Controls().chkIgnoreCase->setChecked(false);
    Controls().chkFindWholeWord->setChecked(true);
    // This box is not among the fields of SearchControls, so it is looked up here.
    window_->findChild<QCheckBox*>(QStringLiteral("chkUseRegularExpression"))->setChecked(true);
    Controls().txtReplace->setText(QStringLiteral("Sum"));
    // The pattern meets two columns of TableZq. Each could become Sum on its own, as no column has
    // that name yet, but not both.
    Find(QStringLiteral("ZqID|Amount"));
    const int32_t rows = List()->ItemCount();
    ASSERT_GE(rows, 3) << "both columns and the computed value that names one";
    const QString before = Saved();
    ui().messageBoxes.clear();
    Controls().btnReplaceAll->click();
    Settle();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    // The message names Amount, so ZqID had already become Sum when the run reached it. That first
    // change is what the rollback must undo.
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("Replacing \"ZqID|Amount\" with \"Sum\" would give the Table Column \"Amount\" of "
                             "TableZq the name \"Sum\", which is already taken or not allowed there.\r\n\r\n"
                             "Nothing was replaced: the document is as it was before Replace All."));
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(List()->ItemCount(), rows);
    EXPECT_FALSE(window_->blnDirty());
}

TEST_F(SearchWindowTest, TheProgressWindowShowsEachRowAndItsShareDone)
{
    // The progress window is used on its own here, with a list filled by hand, so each step can be
    // looked at without a running replace.
    frmReplaceAllProgress progress;
    CListView list;
    list.setColumnCount(3);
    CListViewSearchResults rows(&list);
    // The rows are made up and nothing is replaced; the window just has to show their name and
    // type.
    for (const char* name : {"A", "B", "C"})
        rows.AddSearchResult(udtSearchResult{QString::fromLatin1(name), QStringLiteral("Rule Name"), QString(),
                                             QStringLiteral("1"), QStringLiteral("0"), 8});
    CSearchExpression expression;
    progress.SetFormValues(dbs.get(), &list, &expression, QString());
        EXPECT_EQ(ProgressLabel(&progress, "lblCompleted")->text(), QStringLiteral("0%")) << "no row selected yet";
    EXPECT_TRUE(ProgressLabel(&progress, "lblName")->text().isEmpty());
    // One of three rows is 33.3 and two are 66.7 percent, so 67 shows that the share is rounded
    // and not cut off.
    const char* percentages[] = {"33%", "67%", "100%"};
    for (int32_t i = 1; i <= 3; ++i) {
        // The window reads its row from the list's selection, so the row has to be selected before
        // UpdateForm.
        SelectListViewItem(&list, i, 0, true);
        progress.UpdateForm();
        EXPECT_EQ(ProgressLabel(&progress, "lblCompleted")->text(), QString::fromLatin1(percentages[i - 1]));
        // The bar counts rows, not percent: its value is 2 when the label says 67%.
        EXPECT_EQ(progress.findChild<QProgressBar*>(QStringLiteral("pbProgressBar"))->value(), i);
        EXPECT_EQ(ProgressLabel(&progress, "lblName")->text(), list.Item(i)->text(0));
        EXPECT_EQ(ProgressLabel(&progress, "lblType")->text(), QStringLiteral("Rule Name"));
    }
}

TEST_F(SearchWindowTest, TheDriversRefuseAnEmptyFindTextWithoutAWindow)
{
    CListView list;
    const QString before = Saved();
    // An empty find text is turned down by the function itself, so callers other than the window,
    // which disables its button, get the same answer.
    EXPECT_FALSE(ReplaceAllDatabaseSchema(*dbs, &list, QString(), QStringLiteral("x"), true, false, false));
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SearchWindowTest, EditRefillsOnlyAfterTheEditorChangedTheDocument)
{
    Open();
    Find(QStringLiteral("Zq"));
    // Sorting by type moves away from the default, so the later checks can tell a kept sort from a
    // reset one.
    List()->header()->sectionClicked(1);
    // A cancelled editor changes nothing in the window.
    editors.onTable = [](bool, CDatabaseSchema*, int32_t, bool&) { return 2; };
    SelectListViewItem(List(), 1, 0, true);
    // Steps down until the row of the table's name is selected. The index counts from 0 and the
    // rows from 1, so the next row is index + 2: from index 0 it goes to row 2.
    while (List()->selectedItems().value(0) && List()->selectedItems().value(0)->text(1) != QStringLiteral("Table Name"))
        SelectListViewItem(List(), List()->indexOfTopLevelItem(List()->selectedItems().value(0)) + 2, 0, true);
    const QString tableRow = Selected();
    const int32_t rows = List()->ItemCount();
    Controls().btnEdit->click();
    Settle();
    EXPECT_EQ(List()->ItemCount(), rows);
    EXPECT_EQ(Selected(), tableRow);
    EXPECT_FALSE(window_->blnDirty());
    EXPECT_EQ(List()->SortKey(), 1) << "the user's sort stays";
    // An editor that renames the table: a new search, sorted by name again.
    editors.onTable = [](bool, CDatabaseSchema* document, int32_t tableID, bool& dirty) {
        // The editor is given an ID, while clsTable wants an index, hence the lookup between them.
        CTable* edited = document->clsTable(document->GetTableIndexFromID(tableID));
        udtTableProperties record = edited->udtTableProperties();
        record.strRootName = QStringLiteral("Renamed");
        edited->setUdtTableProperties(record);
        // This flag, together with the result 1, is how the editor reports that it changed the
        // document.
        dirty = true;
        return 1;
    };
    Controls().btnEdit->click();
    Settle();
    EXPECT_TRUE(window_->blnDirty());
    EXPECT_EQ(List()->SortKey(), 0);
    EXPECT_EQ(List()->ItemCount(), rows - 1) << "the table's name no longer holds the token";
}

TEST_F(SearchWindowTest, GotoEndsWithOneAndTheDiagramShowsTheTable)
{
    Open();
    // The table name has to be the selected row, because Goto acts on the selection.
    Find(QStringLiteral("TableZq"));
    ASSERT_EQ(Selected(), QStringLiteral("Table Name|TableZq"));
    Controls().btnGoto->click();
    Settle();
    // Goto ends the window with 1 and Cancel with 2, so the caller can tell whether there is
    // something to show.
    EXPECT_EQ(window_->GetResult(), 1);
    EXPECT_FALSE(window_->isVisible());
    // The diagram selects the table alone.
    ASSERT_EQ(dbs->lngSelectedTableCount(), 1);
    EXPECT_EQ(dbs->lngSelectedTableID(1), table->lngTableID());
    // The window object is still there after Goto, but its rows are gone, so none of them can
    // refer to an object that is changed later.
    EXPECT_EQ(List()->ItemCount(), 0);
}

TEST_F(SearchWindowTest, CancelAsksOnlyAfterAChangeAndReopeningKeepsTextsWithAnEmptyList)
{
    Open();
    Controls().chkFindWholeWord->setChecked(true);
    // The scope comes before the click on Rules, since the kind boxes are enabled just for this
    // scope.
    Controls().optSearchIn_2->setChecked(true);
    Controls().chkRules->click();
    Controls().txtReplace->setText(QStringLiteral("Xy"));
    Find(QStringLiteral("RuleZq"));
    ASSERT_GT(List()->ItemCount(), 0);
    window_->close();
    Settle();
    EXPECT_TRUE(ui().messageBoxes.empty()) << "nothing changed: no question";
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(window_->GetResult(), 2);
    // Ends the showing without destroying the window, so the second Open meets the same widgets
    // and the cached Controls stay valid.
    window_->EndShowing();
    Open();
    EXPECT_EQ(Controls().txtFind->text(), QStringLiteral("RuleZq"));
    EXPECT_EQ(Controls().txtReplace->text(), QStringLiteral("Xy"));
    EXPECT_TRUE(Controls().chkFindWholeWord->isChecked());
    EXPECT_TRUE(Controls().optSearchIn_2->isChecked());
    EXPECT_TRUE(Controls().chkRules->isChecked());
    EXPECT_EQ(List()->ItemCount(), 0);
    // After a replace the close box asks, and No keeps the window.
    Find(QStringLiteral("RuleZq"));
    Controls().btnReplace->click();
    Settle();
    // The question depends on this flag, so the rest would mean nothing without it.
    ASSERT_TRUE(window_->blnDirty());
    // Queued before close(), which asks at once and takes the next answer from the queue.
    ui().queuedAnswers.push_back(vbNo);
    window_->close();
    Settle();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Search?"));
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(SearchWindowTest, TheSearchCommandMarksTheDocumentChangedAfterAKeptReplace)
{
    // The fake dialog reports a change in both cases; the result alone decides. With 1 the replace
    // is kept, and with 2 the document goes back to what it was.
    const struct {
        int result;
        bool changed;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& each : cases) {
        testsupport::ScopedManageDialogs scoped;
        scoped.dialogs.search.result = each.result;
        scoped.dialogs.search.dirty = true;
        // Runs in place of the user while the fake dialog is open, and makes a real replace in the
        // document it is given.
        scoped.dialogs.search.act = [](CDatabaseSchema& document) {
            ReplaceDatabaseSchema(document, nullptr, QString(), QString(), true, false, false);
            udtSearchResult row;
            // Addresses the rule's owner by kind 8, type text and ID, the same data a results row
            // carries.
            row.lngObjectType = 8;
            row.strResultType = QStringLiteral("Rule Owner");
            row.strObjectID = QString::number(document.clsRule(1)->lngRuleID());
            row.strSubID = QStringLiteral("0");
            EXPECT_TRUE(ReplaceDatabaseSchema(document, &row, QStringLiteral("Zq"), QStringLiteral("Xy"), true, false,
                                              false));
        };
        // Cleared first, so that a flag set afterwards must come from Search.
        dbs->setBlnDirty(false);
        EXPECT_EQ(dbs->Search(), each.changed);
        EXPECT_EQ(dbs->blnDirty(), each.changed);
        // The replace succeeded in both passes, so finding "ruleOwnerZq" after the result 2 shows
        // that it was undone.
        EXPECT_EQ(rule->strRuleOwner(), each.changed ? QStringLiteral("ruleOwnerXy") : QStringLiteral("ruleOwnerZq"));
        // Puts the token back by hand after the kept replace, since the next pass needs an owner
        // that holds it.
        if (each.changed)
            rule->setStrRuleOwner(QStringLiteral("ruleOwnerZq"));
    }
}

TEST(SearchFactoryTest, OneWindowServesEveryShowingAndForgetsItsDocumentAfterEach)
{
    CManageDialogs factory;
    std::unique_ptr<IDatabaseSchemaSearchDialog> first = factory.NewDatabaseSchemaSearch();
    ASSERT_NE(first, nullptr);
    // A window that was never shown already answers 2, the same as a cancelled one.
    EXPECT_EQ(first->GetResult(), 2);
    frmDatabaseSchemaSearch* window = factory.SearchWindow();
    // The second handle is made while the first still exists, and both stand for the same window.
    std::unique_ptr<IDatabaseSchemaSearchDialog> second = factory.NewDatabaseSchemaSearch();
    // A null document has to be accepted, which is how a showing without a document looks.
    second->SetFormValues(nullptr);
    EXPECT_EQ(factory.SearchWindow(), window);
    // Dropping the handle ends its showing but not the window; the next line still uses it.
    second.reset();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
