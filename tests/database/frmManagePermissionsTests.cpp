// Manage Permissions driven headless on a small set (two rows per kind,
// grantees differing in letter case and order); the row dialog answers
// through the shared fake.

#include "frmManagePermissions.h"

#include "CListView.h"
#include "document/PermissionTestSupport.h"
#include "modGraphicsValues.h"
#include "modIconRegistry.h"
#include "modListViewUtilities.h"
#include "modApplicationSettings.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QScopeGuard>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace permissiontest;

namespace {

// The list dialog's controls, found by name.
struct ManageControls {
    // The lookups run once, when the struct is built, so it is a snapshot of pointers into one
    // dialog and goes stale when that dialog is replaced. A name that matches no child leaves its
    // pointer null, and the tests dereference these without asking.
    explicit ManageControls(const QWidget* form)
    {
        const auto button = [form](const char* name) { return form->findChild<QPushButton*>(QString::fromLatin1(name)); };
        cmbFilter = form->findChild<QComboBox*>(QStringLiteral("cmbFilter"));
        btnAdd = button("btnAdd");
        btnEdit = button("btnEdit");
        btnDelete = button("btnDelete");
        btnReset = button("btnReset");
        btnOK = button("btnOK");
        btnCancel = button("btnCancel");
    }
    QComboBox* cmbFilter;
    QPushButton* btnAdd;
    QPushButton* btnEdit;
    QPushButton* btnDelete;
    QPushButton* btnReset;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

// A picture's number is its place in the key list, counted from 0. A key the list does not hold
// gives -1, the same number the sort test expects for a column without a picture, so a misspelt
// key would look like "no picture".
int32_t ManagePermissionsImage(const char* key)
{
    return int32_t(ImageListKeys(enuImageList::StateImages).indexOf(QString::fromLatin1(key)));
}

} // namespace

// Holds the two sides of the dialog's contract: handed is the caller's set, Working() the set the
// open dialog edits, and before is the text of handed as it was at the start. The helpers are
// public because the case tables call them through a ManagePermissionsTest reference, which C++
// refuses for protected members from inside a test's own derived class.
class ManagePermissionsTest : public PermissionTest {
public:
    using PermissionTest::dialogs;

protected:
    void SetUp() override
    {
        PermissionTest::SetUp();
        // Two rows per kind, added "beta" first, so that the grantee sort
        // (letter case ignored) puts the second row first.
        for (PermissionKind kind : AllPermissionKinds) {
            ASSERT_TRUE(AddRow(handed, kind, QStringLiteral("beta")));
            ASSERT_TRUE(AddRow(handed, kind, QStringLiteral("Alpha")));
        }
        // Cleared once the rows are in, so a test that later reads the flag as True knows that the
        // dialog's hand-back set it.
        handed.setBlnDirty(false);
        before = Describe(handed);
        ui().Clear();
    }
    void TearDown() override
    {
        // The dialog was given the address of handed and runs against the fakes of the base
        // fixture, so it has to go before either of them does.
        dialog.reset();
        PermissionTest::TearDown();
    }

public:
    // May be called repeatedly in a test: the assignment destroys the earlier dialog, so edits not
    // confirmed with OK are lost while handed carries over. Messages recorded during the showing
    // are dropped at the end, which lets tests count message boxes from zero.
    frmManagePermissions& Open()
    {
        dialog = std::make_unique<frmManagePermissions>();
        dialog->SetFormValues(&handed);
        OpenDialog(*dialog);
        ui().Clear();
        return *dialog;
    }
    // Looks the controls up anew on every call, so it follows the current dialog after another
    // Open().
    ManageControls Form() const { return ManageControls(dialog.get()); }
    CListView* List() const { return dialog->List(); }
    // Belongs to the open dialog: the reference dies with it, so a test that needs the contents
    // after OK has to copy them as text first.
    CDatabaseSchemaPermissions& Working() const { return *dialog->WorkingPermissions(); }
    // The filter is not editable, so a text that matches no entry leaves the choice as it was, and
    // naming the current entry causes no change either.
    void Choose(const char* entry) { Form().cmbFilter->setCurrentText(QString::fromLatin1(entry)); }
    // Reads the rows from top to bottom as shown, which is the sort order and not the set's order.
    // List rows count from 1 but columns from 0, so column 5 is the sixth one, "To".
    QStringList Grantees() const
    {
        QStringList rows;
        for (int32_t i = 1; i <= List()->ItemCount(); ++i)
            rows.append(List()->Item(i)->text(5));
        return rows;
    }
    // An empty string stands for "nothing selected". Just the first selected row is read, so this
    // cannot reveal a multiple selection; the key test checks the number of selected rows for
    // that.
    QString SelectedGrantee() const
    {
        const auto items = List()->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text(5);
    }
    // Rows count from 1. The third argument is the row wanted at the top of the page: 1 here,
    // while the edit test passes 5 and then reads a top index of 5.
    void Select(int32_t row) { SelectListViewItem(List(), row, 1, true); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to the widget that has the focus, as a user's would, so the shortcuts must
        // work from the filter as well as from the list. The dialog itself is the fallback when
        // nothing has the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    // The row dialog hands back a row with this grantee (result 1).
    void RowDialogAnswers(const QString& grantee)
    {
        // Replacing the whole record also empties the shown count and the calls recorded so far,
        // which is why tests can expect exactly one entry in seenAdd afterwards.
        dialogs.editObjectPermission = {};
        dialogs.editObjectPermission.result = 1;
        // Captured by value because the function runs later, when the row dialog is asked for. It
        // overwrites the grantee alone and leaves the rights as the row came in.
        dialogs.editObjectPermission.edit = [grantee](udtObjectPermission& row) { row.strTo = grantee; };
    }
    bool Visible(QTreeWidgetItem* item) const
    {
        // Both edges must lie inside the viewport, so a row cut off at the border counts as not
        // visible. With a viewport 100 pixels high, a 20 pixel row at 80 ends at 99 and passes; at
        // 90 it ends at 109 and fails.
        const QRect row = List()->visualItemRect(item);
        return row.top() >= 0 && row.bottom() < List()->viewport()->height();
    }

    // The dialog keeps working with this object's address, so it must outlive the dialog; members
    // are destroyed in reverse order, which the declaration ahead of dialog relies on.
    CDatabaseSchemaPermissions handed;
    QStringList before;
    std::unique_ptr<frmManagePermissions> dialog;
};

TEST_F(ManagePermissionsTest, FirstShowFillsFunctionsAndFocusesTheFilter)
{
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Manage Permissions"));
    QComboBox* filter = Form().cmbFilter;
    ASSERT_EQ(filter->count(), 4);
    // The second value is the data stored with the entry and differs from its index: "Functions"
    // is entry 0 with data 6. Reordering the entries must move both together.
    const std::pair<const char*, int> entries[] = {{"Functions", 6}, {"Stored Procedures", 10}, {"Tables", 11}, {"Views", 15}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(filter->itemText(i), QString::fromLatin1(entries[i].first));
        EXPECT_EQ(filter->itemData(i).toInt(), entries[i].second);
    }
    EXPECT_EQ(filter->currentText(), QStringLiteral("Functions"));
    EXPECT_FALSE(filter->isEditable());
    EXPECT_EQ(QApplication::focusWidget(), filter);
    QStringList headers;
    for (int column = 0; column < List()->columnCount(); ++column)
        headers.append(List()->headerItem()->text(column));
    EXPECT_EQ(headers, (QStringList{QStringLiteral("Select"), QStringLiteral("Insert"), QStringLiteral("Update"),
                                     QStringLiteral("Delete"), QStringLiteral("Execute"), QStringLiteral("To")}));
    EXPECT_EQ(Grantees(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta")}));
    // Each row carries its position in the set.
    EXPECT_EQ(List()->Item(1)->data(0, frmManagePermissions::kPermissionPositionRole).toInt(), 2);
    // List row and set position run opposite here: "beta" was added first and holds position 1,
    // yet it is shown second. Commands that took the list row for the position would hit the wrong
    // permission.
    EXPECT_EQ(List()->Item(2)->data(0, frmManagePermissions::kPermissionPositionRole).toInt(), 1);
    // Edit and Delete need a selected row and opening selects none; Reset works on the whole set
    // and needs no selection.
    EXPECT_FALSE(Form().btnEdit->isEnabled());
    EXPECT_FALSE(Form().btnDelete->isEnabled());
    EXPECT_TRUE(Form().btnReset->isEnabled());
    EXPECT_FALSE(dialog->blnDirty());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

// Built by hand because Open() would pass a set and clear the recorded message. Nothing in the
// test closes the dialog, so ShowModal() returns only if the dialog ends itself during its
// activation.
TEST_F(ManagePermissionsTest, WithoutASetItLogsAndEndsWithTwo)
{
    dialog = std::make_unique<frmManagePermissions>();
    dialog->SetFormValues(nullptr);
    dialog->ShowModal();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 2);
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("frmManagePermissions::Form_Activate().  Error: Invalid Permissions Object.")});
}

TEST_F(ManagePermissionsTest, EachFilterEntryShowsOnlyItsKindWithoutSelection)
{
    // A third, distinct grantee per kind tells the kinds apart.
    for (const KindCase& k : kKinds)
        ASSERT_TRUE(AddRow(handed, k.kind, QStringLiteral("only") + QString::fromLatin1(k.word)));
    Open();
    // The kind's number doubles as the filter index, so the enumeration and the filter entries
    // must keep the same order. Each kind is entered from its neighbour, wrapping round: kind 3
    // comes from (3 + 1) % 4 = 0. This forces a real change even for "Functions", which is already
    // current after opening.
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.word);
        // From another kind's list with a row selected.
        Form().cmbFilter->setCurrentIndex((int(k.kind) + 1) % 4);
        // Gives the switch something to undo: without a selected row and an enabled Edit button,
        // the checks for "none" and "disabled" below would hold even if the switch cleared
        // nothing.
        Select(1);
        ASSERT_TRUE(Form().btnEdit->isEnabled());
        Form().cmbFilter->setCurrentIndex(int(k.kind));
        EXPECT_EQ(Grantees(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"),
                                            QStringLiteral("only") + QString::fromLatin1(k.word)}));
        EXPECT_TRUE(List()->selectedItems().isEmpty());
        // Qt keeps the current item apart from the selection, so a cleared selection could still
        // leave a current row behind; both have to be gone.
        EXPECT_EQ(List()->currentItem(), nullptr);
        EXPECT_FALSE(Form().btnEdit->isEnabled());
        EXPECT_FALSE(Form().btnDelete->isEnabled());
    }
}

TEST_F(ManagePermissionsTest, PicturesAndTooltipsFollowTheKindAndTheRights)
{
    // A table row that grants only delete, to see every picture of a table row.
    dialogs.editObjectPermission.result = 1;
    // Every right but delete is switched off, which yields a picture combination that the
    // fixture's own table rows do not show.
    dialogs.editObjectPermission.edit = [](udtObjectPermission& row) {
        row.blnInsert = row.blnSelect = row.blnUpdate = false;
        row.blnDelete = true;
        row.strTo = QStringLiteral("cleaner");
    };
    int32_t position = 0;
    // Added to the set itself before the dialog opens; the fake row dialog supplies the contents
    // through the function above.
    ASSERT_TRUE(handed.AddTablePermission(position));
    // The list index in keys is the column. In these cases XedDisabled fills the same columns in
    // every row of a kind, while CheckedBold and UnCheckedBold change with the row's rights. Both
    // XedDisabled and UnCheckedBold go with a tooltip that reads False.
    struct Case {
        const char* entry;
        const char* grantee;
        QStringList keys;       // Select, Insert, Update, Delete, Execute
        const char* granted;    // "SIUDE" letters that read True
    } cases[] = {
        {"Functions", "beta", {"XedDisabled", "XedDisabled", "XedDisabled", "XedDisabled", "CheckedBold"}, "E"},
        {"Stored Procedures", "Alpha", {"XedDisabled", "XedDisabled", "XedDisabled", "XedDisabled", "CheckedBold"}, "E"},
        {"Tables", "beta", {"CheckedBold", "CheckedBold", "CheckedBold", "UnCheckedBold", "XedDisabled"}, "SIU"},
        {"Tables", "cleaner", {"UnCheckedBold", "UnCheckedBold", "UnCheckedBold", "CheckedBold", "XedDisabled"}, "D"},
        {"Views", "Alpha", {"CheckedBold", "CheckedBold", "CheckedBold", "UnCheckedBold", "XedDisabled"}, "SIU"},
    };
    Open();
    const QString names[] = {QStringLiteral("Select"), QStringLiteral("Insert"), QStringLiteral("Update"),
                             QStringLiteral("Delete"), QStringLiteral("Execute")};
    const QString letters = QStringLiteral("SIUDE");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.grantee);
        Choose(c.entry);
        // The row is looked up by grantee because its place depends on the sort. The assertion
        // after the loop ends the test before a null row could be used.
        QTreeWidgetItem* row = nullptr;
        for (int32_t i = 1; i <= List()->ItemCount(); ++i)
            if (List()->Item(i)->text(5) == QString::fromLatin1(c.grantee))
                row = List()->Item(i);
        ASSERT_NE(row, nullptr);
        for (int column = 0; column < 5; ++column) {
            EXPECT_EQ(row->data(column, frmManagePermissions::kPermissionImageKeyRole).toString(), c.keys[column]);
            EXPECT_FALSE(row->icon(column).isNull());
            // A right is told by picture and tooltip alone; the cell itself carries no text.
            EXPECT_TRUE(row->text(column).isEmpty());
            // The column picks its letter from "SIUDE": column 3 is 'D', which "SIU" lacks, so the
            // tooltip must read "Grant Delete: False".
            const bool granted = QString::fromLatin1(c.granted).contains(letters[column]);
            EXPECT_EQ(row->toolTip(column), QStringLiteral("Grant ") + names[column] + QStringLiteral(": ") +
                                                (granted ? QStringLiteral("True") : QStringLiteral("False")));
        }
        EXPECT_TRUE(row->toolTip(5).isEmpty());
    }
}

TEST_F(ManagePermissionsTest, OnlyTheGranteeColumnSortsAndItsPictureFollows)
{
    // Equal grantees keep the set's order.
    ASSERT_TRUE(AddRow(handed, PermissionKind::Function, QStringLiteral("ALPHA")));
    Open();
    // "Alpha" was added second and "ALPHA" third. They are equal once letter case is ignored, so
    // their order in the set decides.
    const QStringList ascending = {QStringLiteral("Alpha"), QStringLiteral("ALPHA"), QStringLiteral("beta")};
    EXPECT_EQ(Grantees(), ascending);
    CListViewHeader* header = List()->Header();
    EXPECT_EQ(header->ColumnImage(5), ManagePermissionsImage("SortAscending"));
    // The signal is raised directly for the five rights columns. A click there must neither
    // reorder the rows nor put a sort picture on that column, for which -1 means none.
    for (int column = 0; column < 5; ++column) {
        Q_EMIT List()->header()->sectionClicked(column);
        EXPECT_EQ(Grantees(), ascending);
        EXPECT_EQ(header->ColumnImage(column), -1);
    }
    // A real click on the header's caption.
    QHeaderView* bar = List()->header();
    // The point lies 6 pixels inside the left edge of the "To" column and halfway down, in the
    // coordinates of the header's viewport, which is the widget that receives mouse events.
    QTest::mouseClick(bar->viewport(), Qt::LeftButton, {}, QPoint(bar->sectionViewportPosition(5) + 6, bar->height() / 2));
    // Descending is not the ascending list read backwards: the two equal grantees keep the set's
    // order, so "Alpha" still comes before "ALPHA". A plain reversal would swap them and fail
    // here.
    EXPECT_EQ(Grantees(), (QStringList{QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("ALPHA")}));
    EXPECT_EQ(header->ColumnImage(5), ManagePermissionsImage("SortDescending"));
    Q_EMIT List()->header()->sectionClicked(5);
    EXPECT_EQ(Grantees(), ascending);
    EXPECT_EQ(header->ColumnImage(5), ManagePermissionsImage("SortAscending"));
}

TEST_F(ManagePermissionsTest, AnAddedRowIsSelectedAndVisible)
{
    // The numbers are padded to two digits, r00 to r29, so that sorting them as text equals
    // sorting them by number.
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(AddRow(handed, PermissionKind::Table, QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0'))));
    Open();
    Choose("Tables");
    RowDialogAnswers(QStringLiteral("zz_last"));
    QTest::mouseClick(Form().btnAdd, Qt::LeftButton);
    // The fake records the add flag of every call: true for a new row, false for an edit.
    EXPECT_EQ(dialogs.editObjectPermission.seenAdd, std::vector<bool>{true});
    EXPECT_EQ(SelectedGrantee(), QStringLiteral("zz_last"));
    // With 32 rows before it, "zz_last" sorts to row 33 at the very end, so on a page shorter than
    // that the dialog must scroll to bring it into view.
    EXPECT_TRUE(Visible(List()->selectedItems().first()));
    EXPECT_TRUE(Form().btnEdit->isEnabled());
    EXPECT_TRUE(Form().btnDelete->isEnabled());
    EXPECT_TRUE(dialog->blnDirty());
    // Two fixture rows, 30 from the loop and the new one make 33 in the dialog's set. The caller's
    // set stays at 32 because OK has not been pressed.
    EXPECT_EQ(Working().lngTablePermissionsCount(), 33);
    EXPECT_EQ(handed.lngTablePermissionsCount(), 32);
}

TEST_F(ManagePermissionsTest, ARefusedAddLeavesListSelectionAndChangedFlag)
{
    // Starts at 2 because the fixture already holds two view rows; with the limit of 50 named in
    // the message this adds 48 and fills the kind exactly.
    for (int i = 2; i < CDatabaseSchemaPermissions::MaximumPermissionCount; ++i)
        ASSERT_TRUE(AddRow(handed, PermissionKind::View, QStringLiteral("v%1").arg(i, 2, 10, QLatin1Char('0'))));
    // Each case refuses for another reason. "51st row" arranges a row dialog that would answer, so
    // the refusal can come from the limit alone; "cancelled" leaves the fake at its defaults;
    // "invalid" confirms a grantee that the set does not accept.
    struct Case {
        const char* name;
        const char* entry;
        std::function<void(ManagePermissionsTest&)> arrange;
    } cases[] = {
        {"51st row", "Views", [](ManagePermissionsTest& t) { t.RowDialogAnswers(QStringLiteral("more")); }},
        {"cancelled", "Tables", [](ManagePermissionsTest& t) { t.dialogs.editObjectPermission = {}; }},
        {"invalid", "Tables", [](ManagePermissionsTest& t) { t.RowDialogAnswers(QStringLiteral("[];' ")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        Choose(c.entry);
        Select(2);
        // Taken after the filter is chosen and row 2 is selected, as the state that must survive.
        // The list counts rows from 1 and this copy from 0, so row 2 is rows[1] below.
        const QStringList rows = Grantees();
        c.arrange(*this);
        ui().Clear();
        Key(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(Grantees(), rows);
        EXPECT_EQ(SelectedGrantee(), rows[1]);
        EXPECT_FALSE(dialog->blnDirty());
        EXPECT_EQ(Describe(Working()), Describe(handed));
        // The case's name selects the expectation, so renaming it in the table means renaming it
        // here. A full kind is refused before the row dialog appears, hence shown stays 0; the
        // other two cases are refused after it was shown once.
        if (std::string(c.name) == "51st row") {
            EXPECT_EQ(dialogs.editObjectPermission.shown, 0);
            EXPECT_EQ(Prompts(), QStringList{QStringLiteral("CDatabaseSchemaPermissions::AddViewPermision().  Error.\r\n"
                                                            "A Database Schema can contain a maximum of 50 View Permissions.")});
        } else {
            EXPECT_EQ(dialogs.editObjectPermission.shown, 1);
        }
        // Whichever way the add failed, the dialog must accept input again afterwards.
        EXPECT_TRUE(dialog->isEnabled());
    }
}

TEST_F(ManagePermissionsTest, AnEditedRowStaysSelectedAndInViewWithTheTopRowKept)
{
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(AddRow(handed, PermissionKind::Table, QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0'))));
    Open();
    Choose("Tables");
    // Rows: Alpha, beta, r00 .. r39; r05 is row 8.
    SelectListViewItem(List(), 8, 5, true);
    // These three checks are preconditions for the scrolling claims. The page starts at row 5 and
    // shows at least 8 rows, so rows 5 to 12 are in view and row 8 is "r05".
    ASSERT_EQ(SelectedGrantee(), QStringLiteral("r05"));
    ASSERT_EQ(GetListViewTopIndex(List()), 5);
    ASSERT_GE(GetListViewVisibleCount(List()), 8);
    // "r08x" sorts three rows further down, still inside the page.
    RowDialogAnswers(QStringLiteral("r08x"));
    // Double-clicking is one of the ways to edit. Renaming row 8 moves r06, r07 and r08 up by one,
    // so "r08x" lands on row 11, inside rows 5 to 12, and the top row has no reason to move.
    Q_EMIT List()->itemDoubleClicked(List()->Item(8), 5);
    EXPECT_EQ(dialogs.editObjectPermission.seenAdd, std::vector<bool>{false});
    EXPECT_EQ(SelectedGrantee(), QStringLiteral("r08x"));
    EXPECT_EQ(GetListViewTopIndex(List()), 5);
    EXPECT_TRUE(dialog->blnDirty());

    // "a_first" sorts above the page: the list scrolls only as far as needed.
    RowDialogAnswers(QStringLiteral("a_first"));
    Key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(SelectedGrantee(), QStringLiteral("a_first"));
    EXPECT_TRUE(Visible(List()->selectedItems().first()));
    // The second edit must be offered the row as the first edit left it. Seeing "r05" here would
    // mean that the dialog had kept an old copy or lost track of the row when it moved.
    EXPECT_EQ(dialogs.editObjectPermission.seenRows.back().strTo, QStringLiteral("r08x"));
}

TEST_F(ManagePermissionsTest, DeleteSelectsTheNextRowOrTheNewLastOne)
{
    ASSERT_TRUE(AddRow(handed, PermissionKind::Table, QStringLiteral("gamma")));
    Open();
    Choose("Tables");
    // Alpha, beta, gamma: deleting beta selects gamma.
    Select(2);
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is being handled.
    ui().queuedAnswers = {vbYes};
    QTest::mouseClick(Form().btnDelete, Qt::LeftButton);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Delete Table Permission for beta\r\nAre you sure?"));
    EXPECT_EQ(Grantees(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("gamma")}));
    EXPECT_EQ(SelectedGrantee(), QStringLiteral("gamma"));
    EXPECT_TRUE(dialog->blnDirty());
    // Deleting the last row selects the new last row.
    ui().queuedAnswers = {vbYes};
    // "gamma" is row 2 of 2, so no row follows it and the selection falls back to row 1. The three
    // deletions go through the button, the Delete key and Ctrl+D in turn.
    Key(Qt::Key_Delete);
    EXPECT_EQ(SelectedGrantee(), QStringLiteral("Alpha"));
    // Deleting the only row leaves Edit and Delete disabled.
    ui().queuedAnswers = {vbYes};
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(List()->ItemCount(), 0);
    EXPECT_FALSE(Form().btnEdit->isEnabled());
    EXPECT_FALSE(Form().btnDelete->isEnabled());
    EXPECT_EQ(Working().lngTablePermissionsCount(), 0);
    // A delete answered No changes nothing.
    Choose("Views");
    Select(1);
    // The deletions above have already marked this dialog as changed, so the flag is lowered
    // first; otherwise the final check could not tell that answering No leaves it alone.
    dialog->setBlnDirty(false);
    ui().queuedAnswers = {vbNo};
    QTest::mouseClick(Form().btnDelete, Qt::LeftButton);
    EXPECT_EQ(List()->ItemCount(), 2);
    EXPECT_EQ(SelectedGrantee(), QStringLiteral("Alpha"));
    EXPECT_FALSE(dialog->blnDirty());
}

TEST_F(ManagePermissionsTest, KeysRunTheirCommandsAsTheTableGives)
{
    // None is an expectation too: the key must open no row dialog, ask no question and leave the
    // window state alone.
    enum Command { None, Add, Edit, Delete, Maximize };
    // The two Command fields state what the same key does with and without a selected row. Edit
    // and Delete fall away without one, while Add and Maximize do not depend on it.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        Command withSelection;
        Command withoutSelection;
    } cases[] = {
        {Qt::Key_A, Qt::ControlModifier, Add, Add},
        {Qt::Key_E, Qt::ControlModifier, Edit, None},
        {Qt::Key_D, Qt::ControlModifier, Delete, None},
        {Qt::Key_Delete, Qt::NoModifier, Delete, None},
        {Qt::Key_Delete, Qt::ShiftModifier, Delete, None},
        {Qt::Key_Delete, Qt::ControlModifier, None, None},
        {Qt::Key_Delete, Qt::AltModifier, None, None},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, None, None},
        {Qt::Key_Return, Qt::AltModifier, Maximize, Maximize},
    };
    for (const Case& c : cases) {
        // Nine keys with two selection states make 18 rounds, and each opens its own dialog so
        // that a maximised window or a selection cannot leak into the next round.
        for (bool selected : {true, false}) {
            SCOPED_TRACE(QStringLiteral("key %1 modifiers %2 selected %3").arg(c.key).arg(int(c.modifiers)).arg(selected).toStdString());
            Open();
            if (selected)
                Select(1);
            // With the record back at its defaults the row dialog changes no row, and seenAdd
            // holds just this round's calls.
            dialogs.editObjectPermission = {};
            ui().queuedAnswers = {vbNo};   // the delete question
            const Qt::WindowStates state = dialog->windowState();
            Key(c.key, c.modifiers);
            const Command expected = selected ? c.withSelection : c.withoutSelection;
            // The recorded flag tells the commands apart: one true for Add, one false for Edit and
            // an empty list for everything else.
            EXPECT_EQ(dialogs.editObjectPermission.seenAdd,
                      expected == Add ? std::vector<bool>{true}
                                      : expected == Edit ? std::vector<bool>{false} : std::vector<bool>{});
            EXPECT_EQ(ui().messageBoxes.size(), expected == Delete ? 1u : 0u);
            EXPECT_EQ(dialog->windowState() != state, expected == Maximize);
            // Ctrl+A never selects every row.
            EXPECT_LE(List()->selectedItems().size(), 1);
        }
    }
}

TEST_F(ManagePermissionsTest, SizeHoldsItsMinimumAndTheListTakesTheRoom)
{
    dialog = std::make_unique<frmManagePermissions>();
    dialog->SetFormValues(&handed);
    // Twips are 1/1440 inch, so the pixel size depends on the screen: at 96 dots per inch a pixel
    // is 15 twips and 6000 twips are 400 pixels. Computing it keeps the test independent of the
    // resolution.
    const int minimumWidth = TwipsToPixels(6000, TwipsPerPixelX());
    const int minimumHeight = TwipsToPixels(6000, TwipsPerPixelY());
    EXPECT_EQ(dialog->minimumSize(), QSize(minimumWidth, minimumHeight));
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Opened modally, it is 6000 twips high.
    QSize opened;
    // ShowModal() blocks, so the timer is set beforehand and fires from within the modal loop. It
    // notes the size and then hides the dialog, without which ShowModal() would not return.
    QTimer::singleShot(0, [&] {
        opened = dialog->size();
        dialog->HideForm();
    });
    dialog->ShowModal();
    EXPECT_EQ(opened.height(), minimumHeight);
    // One pixel less is allowed for rounding between twips and pixels; at 15 twips per pixel the
    // bound is 414 - 1 = 413.
    EXPECT_GE(opened.width(), TwipsToPixels(6210, TwipsPerPixelX()) - 1);

    dialog->show();
    Settle();
    // Asks for half the minimum in both directions, so the checks after it fail if the minimum
    // does not hold.
    dialog->resize(minimumWidth / 2, minimumHeight / 2);
    Settle();
    EXPECT_GE(dialog->width(), minimumWidth);
    EXPECT_GE(dialog->height(), minimumHeight);

    // These rectangles are copies taken before the dialog grows. The list must take up the full
    // 200 by 150 pixels, while the buttons keep their distance from the edges.
    const QRect list = List()->geometry();
    const QRect add = Form().btnAdd->geometry();
    const QRect ok = Form().btnOK->geometry();
    const QSize size = dialog->size();
    dialog->resize(size + QSize(200, 150));
    Settle();
    EXPECT_EQ(List()->width(), list.width() + 200);
    EXPECT_EQ(List()->height(), list.height() + 150);
    EXPECT_EQ(Form().btnAdd->size(), add.size());
    // Compares the gap to the right edge before and after: when the dialog gains 200 pixels in
    // width, the button's right side must move by the same 200.
    EXPECT_EQ(dialog->width() - Form().btnAdd->geometry().right(), size.width() - add.right());
    EXPECT_EQ(dialog->height() - Form().btnOK->geometry().bottom(), size.height() - ok.bottom());
    // OK and Cancel stay centred.
    const int middle = (Form().btnOK->geometry().right() + Form().btnCancel->geometry().left()) / 2;
    // Two pixels of slack cover the integer halving and QRect::right(), which is left + width - 1.
    EXPECT_NEAR(middle, dialog->width() / 2, 2);
}

TEST_F(ManagePermissionsTest, OKAnswersOneOnlyAfterACommandAndCancelAsks)
{
    Open();
    // OK without any command reports 2, the same result as Cancel, so a caller that sees 1 knows
    // there are changes to take over.
    QTest::mouseClick(Form().btnOK, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 2);
    EXPECT_FALSE(handed.blnDirty());

    Open();
    RowDialogAnswers(QStringLiteral("gamma"));
    QTest::mouseClick(Form().btnAdd, Qt::LeftButton);
    // Drops the messages recorded so far, so that the one counted next is the Cancel question.
    ui().Clear();
    ui().queuedAnswers = {vbNo};
    QTest::mouseClick(Form().btnCancel, Qt::LeftButton);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Manage Permissions?"));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Cancel?"));
    // The second button is the default, so pressing Enter on the question means No and keeps the
    // edits.
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_TRUE(dialog->isVisible());
    ui().queuedAnswers = {vbYes};
    // Escape takes the same way out as the Cancel button and asks again; Yes now closes the dialog
    // with 2 although a row was added.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 2);

    Open();
    RowDialogAnswers(QStringLiteral("gamma"));
    QTest::mouseClick(Form().btnAdd, Qt::LeftButton);
    QTest::mouseClick(Form().btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog->GetResult(), 1);
}

TEST_F(ManagePermissionsTest, TheHandedSetChangesOnlyAfterOK)
{
    // Every command runs twice, once followed by Cancel and once by OK, so it may rely on nothing
    // but a freshly opened dialog, which shows "Functions".
    struct Case {
        const char* name;
        std::function<void(ManagePermissionsTest&)> command;
    } cases[] = {
        {"add", [](ManagePermissionsTest& t) {
             t.RowDialogAnswers(QStringLiteral("gamma"));
             QTest::mouseClick(t.Form().btnAdd, Qt::LeftButton);
         }},
        {"edit", [](ManagePermissionsTest& t) {
             t.Select(1);
             t.RowDialogAnswers(QStringLiteral("renamed"));
             QTest::mouseClick(t.Form().btnEdit, Qt::LeftButton);
         }},
        {"delete", [](ManagePermissionsTest& t) {
             t.Select(1);
             HeadlessUI().queuedAnswers = {vbYes};
             QTest::mouseClick(t.Form().btnDelete, Qt::LeftButton);
         }},
        {"reset", [](ManagePermissionsTest& t) {
             HeadlessUI().queuedAnswers = {vbYes};
             QTest::mouseClick(t.Form().btnReset, Qt::LeftButton);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cancel: the handed set is as it was, changed flag included.
        Open();
        c.command(*this);
        ASSERT_TRUE(dialog->blnDirty());
        // Makes sure that the command did something. If the working set still equalled the start,
        // finding the handed set unchanged would prove nothing.
        ASSERT_NE(Describe(Working()), before);
        EXPECT_EQ(Describe(handed), before);
        // Queued after the command, which may have used up an answer of its own. Closing the
        // window leads to the same question as Cancel.
        ui().queuedAnswers = {vbYes};
        dialog->close();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->GetResult(), 2);
        // The handed set is compared again after the dialog is destroyed, so a write-back from its
        // destruction would show as well.
        dialog.reset();
        EXPECT_EQ(Describe(handed), before);
        EXPECT_FALSE(handed.blnDirty());

        // OK: it holds the changes and reads changed.
        Open();
        c.command(*this);
        // Copied as text before OK, because the working set goes away with the dialog.
        const QStringList changed = Describe(Working());
        QTest::mouseClick(Form().btnOK, Qt::LeftButton);
        EXPECT_EQ(dialog->GetResult(), 1);
        dialog.reset();
        EXPECT_EQ(Describe(handed), changed);
        EXPECT_TRUE(handed.blnDirty());

        // Back to the fixture's rows for the next command.
        handed.Clear();
        // Must repeat the fixture's order, "beta" first: before was taken from that order and the
        // next command is compared with it.
        for (PermissionKind kind : AllPermissionKinds) {
            ASSERT_TRUE(AddRow(handed, kind, QStringLiteral("beta")));
            ASSERT_TRUE(AddRow(handed, kind, QStringLiteral("Alpha")));
        }
        handed.setBlnDirty(false);
    }
}

TEST_F(ManagePermissionsTest, ResetAsksAndBringsBackTheBuiltInRows)
{
    Open();
    Choose("Tables");
    ui().queuedAnswers = {vbNo};
    QTest::mouseClick(Form().btnReset, Qt::LeftButton);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("Replace the Permissions of every Object Type with the built-in Permissions for dbo and public?"));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Reset Permissions?"));
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_EQ(Describe(Working()), before);
    EXPECT_FALSE(dialog->blnDirty());

    // An emptied kind comes back too.
    Select(1);
    ui().queuedAnswers = {vbYes, vbYes};
    // Two answers serve two deletions. The first one leaves the following row selected, which is
    // what gives the second key press a target.
    Key(Qt::Key_Delete);
    Key(Qt::Key_Delete);
    ASSERT_EQ(List()->ItemCount(), 0);
    ui().queuedAnswers = {vbYes};
    QTest::mouseClick(Form().btnReset, Qt::LeftButton);
    // Reset acts on every kind and not just on the one shown: the whole set is compared although
    // the filter stands on "Tables".
    EXPECT_EQ(Describe(Working()), BuiltInRows());
    EXPECT_EQ(Grantees(), (QStringList{QStringLiteral("dbo"), QStringLiteral("public")}));
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    EXPECT_TRUE(dialog->blnDirty());
    QTest::mouseClick(Form().btnOK, Qt::LeftButton);
    EXPECT_EQ(Describe(handed), BuiltInRows());
    EXPECT_TRUE(handed.blnDirty());
}

// The application's set, opened directly: it changes only after OK, an
// emptied kind stays empty through the settings file, and Reset brings the
// built-in rows back.
TEST_F(ManagePermissionsTest, TheApplicationsSetKeepsAnEmptiedKindThroughTheSettingsFile)
{
    // The file is removed now, so that an earlier run cannot supply rows, and again by the guard
    // however the function is left.
    QFile::remove(GetINIFilePath());
    const auto removeSettings = qScopeGuard([] { QFile::remove(GetINIFilePath()); });
    // Deletes both table rows in a new dialog, then leaves by OK or Cancel. Row 1 is selected in
    // both rounds because the remaining row moves up to it.
    const auto emptyTables = [this](bool ok) {
        Open();
        Choose("Tables");
        for (int i = 0; i < 2; ++i) {
            Select(1);
            ui().queuedAnswers = {vbYes};
            Key(Qt::Key_Delete);
        }
        ui().queuedAnswers = {vbYes};
        QTest::mouseClick(ok ? Form().btnOK : Form().btnCancel, Qt::LeftButton);
        dialog.reset();
    };
    // Cancel has to be tried first: the run with OK empties the tables of handed, after which
    // nothing would be left to delete.
    emptyTables(false);
    EXPECT_EQ(Describe(handed), before);
    emptyTables(true);
    EXPECT_EQ(handed.lngTablePermissionsCount(), 0);
    handed.SavePermissionsToINIFile();

    // A new object, so its rows can only come from loading. A load that filled an empty kind with
    // built-in rows would fail the zero count.
    CDatabaseSchemaPermissions loaded;
    loaded.LoadPermissionsFromINIFile();
    EXPECT_EQ(Describe(loaded), Describe(handed));
    EXPECT_EQ(loaded.lngTablePermissionsCount(), 0);

    // Built by hand because Open() hands over the fixture's set and not this one.
    dialog = std::make_unique<frmManagePermissions>();
    dialog->SetFormValues(&loaded);
    dialog->show();
    Settle();
    ui().queuedAnswers = {vbYes};
    QTest::mouseClick(Form().btnReset, Qt::LeftButton);
    // Reset alone changes the dialog's own copy; loaded receives the rows with OK.
    QTest::mouseClick(Form().btnOK, Qt::LeftButton);
    EXPECT_EQ(Describe(loaded), BuiltInRows());
}
