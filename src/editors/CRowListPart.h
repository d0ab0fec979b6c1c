#pragma once
// The list part: one list of rows (a list view, a tree widget's top-level
// rows or a list box) with its add, insert, edit and delete buttons, its
// four moves, their enabling, their keys and the double-click, written once
// for every dialog that shows such a list.
//
// How an owner uses it:
//   CRowListPart::Controls controls;          // the list and its buttons;
//   controls.list = ui.lvwColumns;            // a button left null is not
//   controls.moveUp = ui.btnMoveColumnUp;...  // there
//   m_rows = std::make_unique<CRowListPart>(*this, controls);   // a member:
//                                             // the owner keeps it, no Qt parent
//   CRowListPart::Answers answers;
//   answers.fill = [this] { ... };            // the rows, in the owner's
//                                             // order (AddRow, or its own)
//   answers.enabling = [this](int32_t rows, int32_t selected) { ... };
//   answers.move = [this](int32_t from, int32_t to) { return object->Move(from, to); };
//   answers.remove = ...; answers.edit = ...; answers.insert = ...;
//   m_rows->SetAnswers(std::move(answers));
//   m_rows->ShowMovePictures();               // the Top/Up/Insert/Down/Bottom pictures
//
// - The part asks; the owner answers. An operation's answer changes the
//   object or the document and says whether it did; the part then refills
//   the list through fill (unless Options::editRefills or removeRefills say
//   the answer has done so), selects the row, enables the buttons, marks the
//   dialog changed (Options::marksDirty) and emits rowsChanged(command), to
//   which the owner connects what else follows a change (a caption, a name,
//   an SQL text). A refused, cancelled or failed answer leaves the list, its
//   selection and the changed flag as they were. An answer left empty makes
//   its command do nothing.
// - Rows are numbered from 1 in display order; 0 is "none". A row added with
//   AddRow carries the object's ID as item data (Qt::UserRole of column 0)
//   or in the hidden sub-item Options::idColumn;
//   Options::rowsCarryIDs says whether the edit, delete and insert answers
//   take and give IDs or row numbers.
// - Buttons run the commands; Add and Insert run the command that click
//   (or its default) chooses from the shift state recorded at the last key
//   press. keys, when given, is asked at every key press the dialog sees
//   (a key preview): atList tells whether the list has the focus. A dialog
//   with a key table of its own leaves keys empty and calls Run. A refill
//   keeps the selected position and the first visible row.
// - Add selects the last (first) row and inserts after (before) it; a move
//   shows the moved row at its new place with the first visible row kept as
//   far as the row stays in view; a delete selects the row that took the
//   deleted one's place. mayRun can stop a command before it starts (a
//   message, a guard); the move, insert, edit and delete answers run under
//   the dialog's busy state (Options::busy).
// - Edit and Delete with no row selected go to refuse (the owner's message;
//   rows is the row count; or Options::refusalKind), never to their answers.
// - Each command traps its failure and logs it as the dialog's procedure
//   that procedure names.

#include "modListCommands.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class CDialogForm;
class CKeyPreview;
class CListView;
class QAbstractButton;
class QAbstractItemView;
class QListWidget;
class QTreeWidget;

// The 1-based position of the list's first selected row, 0 for none.
int32_t SelectedListPosition(const QTreeWidget* list);

class CRowListPart : public QObject {
    Q_OBJECT
public:
    using Command = listcommands::ListCommand;

    struct Controls {
        QAbstractItemView* list = nullptr;   // a QTreeWidget (CListView) or a QListWidget
        QAbstractButton* add = nullptr;
        QAbstractButton* insert = nullptr;
        QAbstractButton* edit = nullptr;
        QAbstractButton* remove = nullptr;
        QAbstractButton* moveToTop = nullptr;
        QAbstractButton* moveUp = nullptr;
        QAbstractButton* moveDown = nullptr;
        QAbstractButton* moveToBottom = nullptr;
    };

    // Which buttons are enabled; a button the list does not have is ignored.
    struct Enabling {
        bool add = true;
        bool insert = true;
        bool edit = true;
        bool remove = true;
        bool moveToTop = true;
        bool moveUp = true;
        bool moveDown = true;
        bool moveToBottom = true;
        Enabling() = default;
        // The ordered lists' enabling; Add stays enabled.
        Enabling(const listcommands::ListEnabling& ordered);
    };

    enum class DoubleClick {
        None,               // the owner handles it, or nothing happens
        EditRow,            // a double-click on a row runs Edit
        EditRowQueued,      // the same, after the click has settled
        EditAnywhereQueued, // a double-click anywhere in the list runs Edit, queued
    };

    struct Answers {
        // Fills the list's rows (the part empties nothing itself).
        std::function<void()> fill;
        // After every refill, its selection and enabling (column widths).
        std::function<void()> refilled;
        std::function<Enabling(int32_t rows, int32_t selected)> enabling;
        // The key at a press; atList while the list has the focus.
        std::function<listcommands::ListKeyAction(int key, int16_t shift, bool atList)> keys;
        // The command of a click on Add (clicked AddToEnd) or Insert
        // (InsertAfter) for the recorded shift state; empty: Shift alone
        // gives AddToTop and InsertBefore.
        std::function<Command(Command clicked, int16_t shift)> click;
        // Moves the row from one position to another.
        std::function<bool(int32_t from, int32_t to)> move;
        // Inserts a row next to the selected one (key 0: none selected, or an
        // empty list); answers the new row's key (ID or position), 0 for none.
        std::function<int32_t(int32_t key, bool after)> insert;
        std::function<bool(int32_t key)> edit;
        std::function<bool(int32_t key)> remove;
        // Edit or Delete (Command::Edit, Command::Delete) without a selected row.
        std::function<void(Command command, int32_t rows)> refuse;
        // Asked as a move, insert, edit or delete starts (before the busy
        // state and the refusal): false ends it there.
        std::function<bool(Command command)> mayRun;
        // The procedure name of a command's failure report (empty: the
        // name Options::procedureNoun gives).
        std::function<QString(Command command)> procedure;
    };

    struct Options {
        bool rowsCarryIDs = false;
        // A list view's ID column: 0 keeps the ID as item data; a column
        // number holds it as decimal text in that sub-item, hidden.
        int idColumn = 0;
        bool marksDirty = true;
        // Every command ends with the focus on the list.
        bool focusAfterCommand = false;
        // Add selects the last (or first) row, then inserts after (before)
        // it; with this, a failed insert selects the earlier row again.
        bool addRestoresSelection = false;
        // After an edit: the edited row again by its ID (else the position).
        bool editSelectsID = false;
        // The edit (delete) answer fills the list again itself, with what else
        // it shows again; after it the part only selects.
        bool editRefills = false;
        bool removeRefills = false;
        // Commands run under the dialog's busy state.
        bool busy = true;
        // A list view's refill: redrawing frozen, the rows emptied and filled
        // with sorting off, then the list's sorted state put back.
        bool fillUnsorted = false;
        // A list box's refill: redrawing frozen, the rows emptied, filled and
        // sorted, and its horizontal extent that of the widest row.
        bool sortedListBox = false;
        DoubleClick doubleClick = DoubleClick::None;
        // keys watches the list alone (a key sent to it acts wherever the
        // focus is), not the whole dialog.
        bool keysAtListOnly = false;
        // Without a refuse answer: Edit and Delete without a selected row
        // show the dialog's refusal of that kind (nothing when empty).
        QString refusalKind{};
        // Without a procedure answer: a failure names the command's verb and
        // this noun ("EditColumn"); movesNamed adds the move's direction
        // ("MoveColumnUp", "MoveColumnToTop").
        QString procedureNoun{};
        bool movesNamed = false;
    };

    CRowListPart(CDialogForm& dialog, const Controls& controls);
    CRowListPart(CDialogForm& dialog, const Controls& controls, const Options& options);
    ~CRowListPart() override;

    void SetAnswers(Answers answers);
    const Options& options() const { return m_options; }
    // The pictures of the move and insert buttons in place of their texts.
    void ShowMovePictures();

    // ---- the list --------------------------------------------------------------
    QAbstractItemView* List() const { return m_controls.list; }
    int32_t RowCount() const;
    int32_t SelectedRow() const;
    // The first visible row (1 for an empty list).
    int32_t TopRow() const;
    // Selects the row (clamped into the list) with that first visible row,
    // signals quiet; an empty list is left alone.
    void SelectRow(int32_t row, int32_t top);
    // The row carrying the ID, 0 for none; its selection keeping top.
    int32_t RowOfID(int32_t id) const;
    void SelectRowOfID(int32_t id, int32_t top);
    int32_t RowID(int32_t row) const;
    int32_t SelectedID() const;
    // A key of the selected row: its ID or its position (0 for none).
    int32_t SelectedKey() const;
    // Appends a row: its column texts and the object's ID; a sorted list
    // box measures measured (else the text) for its horizontal extent.
    void AddRow(const QStringList& texts, int32_t id, const QString& measured = QString());
    // A list view as a report: single full-row selection, no editing, the
    // headers shown and named (and the hidden ID column), no rows.
    void SetUpReport(const QStringList& headers);
    // The first column fitted to its texts, and at least as wide as the list.
    void FitFirstColumn();
    // Fills the list again; keep: the selected position and the first
    // visible row stay, else the first row is selected.
    void Refill(bool keep);
    void ConfigureButtons();
    void FocusList();
    // The shift state of the last key press the part saw (0 after a release).
    int16_t intShift() const { return m_intShift; }

    // ---- the commands (also run by the buttons, keys and double-click) -------------
    void Run(Command command);
    void Move(Command move);
    // Add: Insert after the last row (atEnd) or before the first.
    void Add(bool atEnd);
    bool Insert(bool after);
    void Edit();
    void Remove();

Q_SIGNALS:
    // After a command's answer changed the rows (and the list was refilled).
    void rowsChanged(listcommands::ListCommand command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Wire();
    void InstallKeys();
    Command ClickCommand(Command clicked) const;
    bool MayRun(Command command) const;
    void Done(Command command);
    void Report(Command command) const;
    void Refuse(Command command) const;
    void SetBusy(bool busy);
    QTreeWidget* Tree() const;
    QListWidget* Box() const;

    CDialogForm& m_dialog;
    Controls m_controls;
    Options m_options;
    Answers m_answers;
    CKeyPreview* m_keys = nullptr;
    int16_t m_intShift = 0;
    int m_widestRow = 0;
};
