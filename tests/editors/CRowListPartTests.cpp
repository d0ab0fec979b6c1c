// The list part on a small form whose rows are a list of names: the moves,
// inserts, edits and deletes through the owner's answers, on a list view and
// on a list box; the buttons' enabling, the keys with the shift state a
// click reads, the refusals and the double-click.

#include "CDialogForm.h"
#include "CListView.h"
#include "CRowListPart.h"
#include "IUserInterface.h"
#include "modInputCodes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Command = listcommands::ListCommand;

// Runs the list part against an owner held in memory, whose vector is the truth and the widget
// only a picture of it. A command goes from the part to an answer set up in Make; the answer
// changes the vector and says whether it worked, and after a success the list is filled again, the
// selection is set and rowsChanged is sent. A refusal or an exception leaves the rows as they
// were. Make must run before a test uses the form or the part, because it builds both. The tests
// run once on a list view and once on a list box.
class RowListForm : public CDialogForm {
public:
    explicit RowListForm(bool listBox) : CDialogForm(QStringLiteral("frmRows"))
    {
        auto* layout = new QVBoxLayout(this);
        // Both kinds are kept as their common base class, so code that reads or clears rows has to
        // cast to the concrete type first.
        if (listBox)
            list = new QListWidget(this);
        else
            list = new CListView(this);
        layout->addWidget(list);
        for (QPushButton** button : {&add, &insert, &edit, &remove, &top, &up, &down, &bottom}) {
            *button = new QPushButton(QStringLiteral("x"), this);
            layout->addWidget(*button);
        }
    }
    QAbstractItemView* list = nullptr;
    QPushButton* add = nullptr;
    QPushButton* insert = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* top = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
    QPushButton* bottom = nullptr;
};

// The owner: names with IDs 1, 2, 3..., shown in their order.
struct Owner {
    // Positions are one-based and follow this order, so index 0 is row 1; the ID stays with a row
    // when it moves.
    std::vector<std::pair<QString, int32_t>> rows;
    // Well above the starting IDs 1 to 3, so inserted rows show up as N100, then N101.
    int32_t nextID = 100;
    bool refuseOperations = false;
    std::vector<std::pair<Command, int32_t>> refusals;
    std::vector<int32_t> edited;

    QString Names() const
    {
        QStringList names;
        for (const auto& row : rows)
            names << row.first;
        return names.join(QLatin1Char(','));
    }
    // Gives the one-based position, or 0 for an unknown ID; the answers that turn it into an index
    // need an ID that is present.
    int32_t PositionOf(int32_t id) const
    {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].second == id)
                return static_cast<int32_t>(i) + 1;
        }
        return 0;
    }
};

class RowListPartTest : public ::testing::TestWithParam<bool> {
protected:
    // Builds a new owner, form and part, so a loop can call it for each case and start again from
    // A,B,C with the next ID at 100. A spy on the part has to be attached after this call.
    void Make(CRowListPart::Options options = CRowListPart::Options(),
              const std::function<void(CRowListPart::Answers&)>& more = nullptr)
    {
        owner = Owner();
        form = std::make_unique<RowListForm>(GetParam());
        CRowListPart::Controls controls;
        controls.list = form->list;
        controls.add = form->add;
        controls.insert = form->insert;
        controls.edit = form->edit;
        controls.remove = form->remove;
        controls.moveToTop = form->top;
        controls.moveUp = form->up;
        controls.moveDown = form->down;
        controls.moveToBottom = form->bottom;
        // Set whatever options the test passed, because the insert, edit and remove answers below
        // look rows up by ID, while move works with positions.
        options.rowsCarryIDs = true;
        part = std::make_unique<CRowListPart>(*form, controls, options);
        owner.rows = {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}, {QStringLiteral("C"), 3}};
        CRowListPart::Answers answers;
        answers.fill = [this] {
            if (auto* box = qobject_cast<QListWidget*>(form->list))
                box->clear();
            else
                static_cast<CListView*>(form->list)->clear();
            for (const auto& [name, id] : owner.rows)
                part->AddRow({name}, id);
        };
        answers.enabling = [](int32_t rows, int32_t selected) {
            return CRowListPart::Enabling(listcommands::OrderedListEnabling(false, rows, selected));
        };
        // Takes one-based positions. The row is taken out before it is put back, so the target
        // counts in the finished list: moving 1 to 3 turns A,B,C into B,C and then puts A at index
        // 2, giving B,C,A. A target outside the list is refused; the source has to be an existing
        // row.
        answers.move = [this](int32_t from, int32_t to) {
            if (owner.refuseOperations || to < 1 || to > static_cast<int32_t>(owner.rows.size()))
                return false;
            const auto row = owner.rows[from - 1];
            owner.rows.erase(owner.rows.begin() + (from - 1));
            owner.rows.insert(owner.rows.begin() + (to - 1), row);
            return true;
        };
        answers.insert = [this](int32_t id, bool after) -> int32_t {
            if (owner.refuseOperations)
                return 0;
            // With B at position 2, after gives index 2 and A,B,N100,C, while before gives index 1
            // and A,N100,B,C. ID 0 puts the row in front, which also works on an empty list.
            const int32_t at = id == 0 ? 0 : owner.PositionOf(id) - (after ? 0 : 1);
            const int32_t newID = owner.nextID++;
            owner.rows.insert(owner.rows.begin() + at, {QStringLiteral("N%1").arg(newID), newID});
            return newID;
        };
        answers.edit = [this](int32_t id) {
            owner.edited.push_back(id);
            if (owner.refuseOperations)
                return false;
            owner.rows[owner.PositionOf(id) - 1].first += QLatin1Char('!');
            return true;
        };
        answers.remove = [this](int32_t id) {
            if (owner.refuseOperations)
                return false;
            owner.rows.erase(owner.rows.begin() + (owner.PositionOf(id) - 1));
            return true;
        };
        answers.refuse = [this](Command command, int32_t rows) { owner.refusals.push_back({command, rows}); };
        // Runs last, so a test can replace or clear an answer set above before the part receives
        // them.
        if (more)
            more(answers);
        part->SetAnswers(std::move(answers));
        // The refill draws through the fill answer, so it has to follow SetAnswers.
        part->Refill(false);
        form->setBlnDirty(false);
    }
    // Reads the widget and not the owner, so comparing it with Names shows whether the list was
    // redrawn.
    QString Shown() const
    {
        QStringList names;
        if (auto* box = qobject_cast<QListWidget*>(form->list)) {
            for (int i = 0; i < box->count(); ++i)
                names << box->item(i)->text();
        } else {
            auto* tree = static_cast<QTreeWidget*>(form->list);
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                names << tree->topLevelItem(i)->text(0);
        }
        return names.join(QLatin1Char(','));
    }

    Owner owner;
    std::unique_ptr<RowListForm> form;
    std::unique_ptr<CRowListPart> part;
};

TEST_P(RowListPartTest, CommandsChangeTheRowsThroughTheAnswersAndShowTheResult)
{
    struct Case {
        const char* name;
        int32_t selected;
        Command command;
        const char* rows;
        int32_t selectedAfter;
    };
    // Deleting row 2 selects the row that moved into its place, C at 2; deleting row 3 leaves no
    // such row, so the new last row, 2, is selected. The two adds go to their end of the list
    // whatever row is selected.
    const Case cases[] = {
        {"move to top", 3, Command::MoveToTop, "C,A,B", 1},
        {"move up", 2, Command::MoveUp, "B,A,C", 1},
        {"move down", 1, Command::MoveDown, "B,A,C", 2},
        {"move to bottom", 1, Command::MoveToBottom, "B,C,A", 3},
        {"insert after", 2, Command::InsertAfter, "A,B,N100,C", 3},
        {"insert before", 2, Command::InsertBefore, "A,N100,B,C", 2},
        {"add to the end", 1, Command::AddToEnd, "A,B,C,N100", 4},
        {"add to the top", 3, Command::AddToTop, "N100,A,B,C", 1},
        {"edit", 2, Command::Edit, "A,B!,C", 2},
        {"delete the middle row", 2, Command::Delete, "A,C", 2},
        {"delete the last row", 3, Command::Delete, "A,B", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        QSignalSpy changed(part.get(), &CRowListPart::rowsChanged);
        part->SelectRow(c.selected, 1);
        part->Run(c.command);
        EXPECT_EQ(owner.Names(), QString::fromLatin1(c.rows));
        EXPECT_EQ(Shown(), owner.Names());
        EXPECT_EQ(part->SelectedRow(), c.selectedAfter);
        EXPECT_TRUE(form->blnDirty());
        ASSERT_EQ(changed.count(), 1);
        // An add is carried out as an insert after the last row or before the first, and the
        // signal names that insert; the other commands are reported as themselves.
        EXPECT_EQ(changed.first().first().value<Command>(), c.command == Command::AddToEnd   ? Command::InsertAfter
                                                            : c.command == Command::AddToTop ? Command::InsertBefore
                                                                                             : c.command);
    }
}

TEST_P(RowListPartTest, RefusedAnswersLeaveTheListTheSelectionAndTheFlagAlone)
{
    // These commands reach each of the four answers that can refuse: move, insert, edit and
    // remove.
    for (Command command : {Command::MoveUp, Command::MoveToBottom, Command::InsertAfter, Command::AddToTop,
                            Command::Edit, Command::Delete}) {
        Make();
        owner.refuseOperations = true;
        QSignalSpy changed(part.get(), &CRowListPart::rowsChanged);
        part->SelectRow(2, 1);
        part->Run(command);
        EXPECT_EQ(Shown(), QStringLiteral("A,B,C"));
        EXPECT_FALSE(form->blnDirty());
        EXPECT_EQ(changed.count(), 0);
        // A failed add leaves the row it selected for the insert.
        EXPECT_EQ(part->SelectedRow(), command == Command::AddToTop ? 1 : 2);
    }
    // A move past either end never reaches a changed list.
    Make();
    part->SelectRow(1, 1);
    part->Move(Command::MoveUp);
    EXPECT_EQ(Shown(), QStringLiteral("A,B,C"));
    EXPECT_FALSE(form->blnDirty());
}

TEST_P(RowListPartTest, EditAndDeleteWithoutASelectedRowGoToTheRefusal)
{
    Make();
    form->list->clearSelection();
    part->Edit();
    part->Remove();
    ASSERT_EQ(owner.refusals.size(), 2u);
    // The second value is the row count, 3, which lets the owner tell an empty list from one with
    // nothing selected.
    EXPECT_EQ(owner.refusals[0], std::make_pair(Command::Edit, 3));
    EXPECT_EQ(owner.refusals[1], std::make_pair(Command::Delete, 3));
    EXPECT_TRUE(owner.edited.empty());
    EXPECT_EQ(Shown(), QStringLiteral("A,B,C"));
}

// Without a refuse or procedure answer, the options give the refusal box and
// the names a failure is logged under.
TEST_P(RowListPartTest, WithoutTheirAnswersTheOptionsGiveTheRefusalAndTheFailureNames)
{
    const CRowListPart::Options options{.refusalKind = QStringLiteral("Row"), .procedureNoun = QStringLiteral("Row"),
                                        .movesNamed = true};
    Make(options, [this](CRowListPart::Answers& answers) {
        answers.refuse = nullptr;
        // The part has to catch what these answers throw and report it in a message box; otherwise
        // the exception would escape from Run and fail the test.
        answers.move = [](int32_t, int32_t) -> bool { throw std::runtime_error("move"); };
        answers.remove = [](int32_t) -> bool { throw std::runtime_error("delete"); };
    });
    HeadlessUI().Clear();
    form->list->clearSelection();
    part->Edit();
    part->Remove();
    ASSERT_EQ(HeadlessUI().messageBoxes.size(), 2u);
    EXPECT_EQ(HeadlessUI().messageBoxes[0].prompt, QStringLiteral("You must select a Row to edit."));
    EXPECT_EQ(HeadlessUI().messageBoxes[1].title, QStringLiteral("Delete Row Error"));
    EXPECT_TRUE(owner.refusals.empty());
    struct Case {
        Command command;
        const char* procedure;
    };
    const Case cases[] = {{Command::MoveToTop, "frmRows::MoveRowToTop"}, {Command::MoveUp, "frmRows::MoveRowUp"},
                          {Command::MoveDown, "frmRows::MoveRowDown"}, {Command::MoveToBottom, "frmRows::MoveRowToBottom"},
                          {Command::Delete, "frmRows::DeleteRow"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procedure);
        HeadlessUI().Clear();
        // Row 2 of 3 can move both ways, so no move stops at an end before it reaches the throwing
        // answer.
        part->SelectRow(2, 1);
        part->Run(c.command);
        ASSERT_EQ(HeadlessUI().messageBoxes.size(), 1u);
        EXPECT_TRUE(HeadlessUI().messageBoxes[0].prompt.contains(QString::fromLatin1(c.procedure) + QStringLiteral("()")))
            << HeadlessUI().messageBoxes[0].prompt.toStdString();
    }
    EXPECT_EQ(Shown(), QStringLiteral("A,B,C"));
}

TEST_P(RowListPartTest, ButtonsFollowTheSelectionAndRunTheirCommands)
{
    Make();
    part->SelectRow(1, 1);
    part->ConfigureButtons();
    EXPECT_FALSE(form->top->isEnabled());
    EXPECT_FALSE(form->up->isEnabled());
    EXPECT_TRUE(form->down->isEnabled());
    EXPECT_TRUE(form->bottom->isEnabled());
    EXPECT_TRUE(form->add->isEnabled());
    // A user's selection runs the enabling.
    if (auto* box = qobject_cast<QListWidget*>(form->list))
        box->setCurrentRow(2);
    else
        static_cast<QTreeWidget*>(form->list)->setCurrentItem(static_cast<QTreeWidget*>(form->list)->topLevelItem(2));
    EXPECT_TRUE(form->up->isEnabled());
    EXPECT_FALSE(form->down->isEnabled());
    // Under the busy state (the dialog disabled) the enabling still holds
    // once the dialog is enabled again.
    form->setEnabled(false);
    // A child of a disabled form reports itself disabled, but Qt remembers what was set on it.
    // Going from row 3 to row 1 flips both buttons meanwhile, so the checks below would fail if
    // the enabling were skipped while the form is disabled.
    part->SelectRow(1, 1);
    part->ConfigureButtons();
    form->setEnabled(true);
    EXPECT_FALSE(form->up->isEnabled());
    EXPECT_TRUE(form->down->isEnabled());
    part->SelectRow(3, 1);
    part->ConfigureButtons();
    // The button runs the command.
    form->up->click();
    EXPECT_EQ(owner.Names(), QStringLiteral("A,C,B"));
    EXPECT_EQ(part->SelectedRow(), 2);
    // The test does not call ConfigureButtons after the click, so the command itself refreshed the
    // buttons: C now stands second of three.
    EXPECT_TRUE(form->down->isEnabled());
}

TEST_P(RowListPartTest, KeysActThroughTheOwnersMapAndAClickReadsTheRecordedShift)
{
    std::vector<bool> atListSeen;
    Make(CRowListPart::Options(), [&atListSeen](CRowListPart::Answers& answers) {
        // Ctrl+Up at the list moves up; F9 anywhere is taken without a command.
        answers.keys = [&atListSeen](int key, int16_t shift, bool atList) {
            atListSeen.push_back(atList);
            if (key == Qt::Key_Up && shift == vbCtrlMask && atList)
                return listcommands::ListKeyAction{Command::MoveUp, true};
            return listcommands::ListKeyAction{Command::None, key == Qt::Key_F9};
        };
    });
    form->show();
    QApplication::setActiveWindow(form.get());
    form->list->setFocus();
    part->SelectRow(3, 1);
    QTest::keyClick(form->list, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(owner.Names(), QStringLiteral("A,C,B"));
    EXPECT_EQ(part->SelectedRow(), 2);
    ASSERT_FALSE(atListSeen.empty());
    EXPECT_TRUE(atListSeen.back());
    // Delivers one key event straight to the given widget. Unlike keyClick it can send a press
    // without its release, which keeps Shift held.
    const auto send = [](QWidget* to, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(to, &event);
        return event.isAccepted();
    };
    form->add->setFocus();
    // The same keys as before, but from a button: the map gets atList false and gives no command,
    // so the order stays.
    send(form->add, QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_FALSE(atListSeen.back());
    EXPECT_EQ(owner.Names(), QStringLiteral("A,C,B"));
    // Shift held: a click on Add adds at the top.
    form->list->setFocus();
    send(form->list, QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(part->intShift(), vbShiftMask);
    // A call to click() carries no keyboard modifiers, so adding at the top can only come from the
    // recorded shift state.
    form->add->click();
    EXPECT_EQ(owner.Names(), QStringLiteral("N100,A,C,B"));
    send(QApplication::focusWidget(), QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(part->intShift(), 0);
    form->add->click();
    EXPECT_EQ(owner.Names(), QStringLiteral("N100,A,C,B,N101"));
}

TEST_P(RowListPartTest, ADoubleClickAnywhereInTheListEditsTheSelectedRowOnceSettled)
{
    CRowListPart::Options options;
    options.doubleClick = CRowListPart::DoubleClick::EditAnywhereQueued;
    Make(options);
    // Tall enough to leave empty space under three rows, so the point 3 pixels above the bottom of
    // the viewport hits no row and the edit must go by the selection.
    form->resize(300, 400);
    form->show();
    part->SelectRow(2, 1);
    const QPoint below(5, form->list->viewport()->height() - 3);
    QTest::mouseDClick(form->list->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    // The edit is queued: nothing has happened when the mouse events return, and processEvents
    // then lets it run.
    EXPECT_TRUE(owner.edited.empty());
    QApplication::processEvents();
    ASSERT_EQ(owner.edited.size(), 1u);
    EXPECT_EQ(owner.edited.front(), 2);
    EXPECT_EQ(Shown(), QStringLiteral("A,B!,C"));
}

// The value false builds the list view and true the list box; the function puts the kind into the
// test name in place of an index.
INSTANTIATE_TEST_SUITE_P(ListViewAndListBox, RowListPartTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("ListBox") : std::string("ListView");
                         });

} // namespace
