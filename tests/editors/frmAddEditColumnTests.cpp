// The column editor, driven headless with a real document: the protocol,
// loading, the enabling rules through the controls, values, validation and
// the syntax check.

#include "frmAddEditColumn.h"
#include "modColumnEditorRules.h"

#include "CDatabaseSchema.h"
#include "CNamingConvention.h"
#include "support/FakeDatabaseSyntaxCheck.h"
#include "IDatabaseSyntaxCheck.h"
#include "model/TableTestFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTest>

namespace {

using textconstants::CRLF;

// The editor's controls by their names.
struct ColumnEditorControls {
    QComboBox* cboDataTypes = nullptr;
    QLineEdit* txtColumnName = nullptr;
    // The three size kinds: optSize_0 is Not Applicable, optSize_1 takes a length, and optSize_2
    // takes a precision and a scale.
    QRadioButton* optSize_0 = nullptr;
    QRadioButton* optSize_1 = nullptr;
    QRadioButton* optSize_2 = nullptr;
    QLineEdit* txtLength = nullptr;
    QLineEdit* txtPrecision = nullptr;
    QLineEdit* txtScale = nullptr;
    QCheckBox* chkIdentity = nullptr;
    QLineEdit* txtSeed = nullptr;
    QLineEdit* txtIncrement = nullptr;
    QCheckBox* chkNullable = nullptr;
    QLineEdit* txtDefault = nullptr;
    QPlainTextEdit* txtComputedValue = nullptr;
    QToolButton* btnValidateSyntax = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // Looks each control up by object name and class below the given dialog. The pointers belong
    // to that dialog, so this must run again for each new one. A missing control records a failure
    // but does not stop the test, and its pointer stays null.
    void Find(QWidget* dialog)
    {
// The member's name serves three times: as the target, as the object name to search for, and in
// the failure text. Renaming a member therefore changes which control is looked up. The class
// comes from the member's declared type, so a control of the right name but another class also
// yields null.
#define TW_FIND(name) name = dialog->findChild<std::remove_pointer_t<decltype(name)>*>(QStringLiteral(#name)); \
    EXPECT_NE(name, nullptr) << #name
        TW_FIND(cboDataTypes); TW_FIND(txtColumnName); TW_FIND(optSize_0); TW_FIND(optSize_1); TW_FIND(optSize_2);
        TW_FIND(txtLength); TW_FIND(txtPrecision); TW_FIND(txtScale); TW_FIND(chkIdentity); TW_FIND(txtSeed);
        TW_FIND(txtIncrement); TW_FIND(chkNullable); TW_FIND(txtDefault); TW_FIND(txtComputedValue);
        TW_FIND(btnValidateSyntax); TW_FIND(btnOK); TW_FIND(btnCancel);
#undef TW_FIND
    }
};

// Fixture with a table Orders of two columns: position 1 is the identity column intOrderID,
// position 2 is strCode, a VarChar of length 10. A test opens the dialog on a record, works its
// controls through form(), then reads GetResult() and Values(). Message boxes are recorded and
// answered through ui().
class ColumnEditorTest : public TableTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the lines below add to the fixture it prepares.
        TableTest::SetUp();
        orders = AddTable(QStringLiteral("Orders"));
        udtColumnProperties id = Column(QStringLiteral("intOrderID"), QStringLiteral("Integer"), true);
        id.blnIdentity = true;
        id.lngSeed = 1;
        id.lngIncrement = 1;
        Append(orders, id);
        Append(orders, SizedColumn(QStringLiteral("strCode"), QStringLiteral("VarChar"), QStringLiteral("10")));
        // The installed pointer refers to a member of this fixture, so TearDown has to take it out
        // again before the fixture is destroyed.
        InstallDatabaseSyntaxCheck(&syntax);
        ui().Clear();
    }
    void TearDown() override
    {
        // The dialog goes first, while the document and the syntax check it may use still exist.
        // The base tear-down comes last.
        dialog.reset();
        InstallDatabaseSyntaxCheck(nullptr);
        TableTest::TearDown();
    }

    // Builds a fresh dialog, replacing the one from an earlier call, so references and control
    // pointers taken before are stale afterwards. Without a document it uses the fixture's own,
    // and a tableID of -1 stands for Orders. The record is passed separately from the position, so
    // a test can load a record that differs from the column stored there.
    frmAddEditColumn& Open(const udtColumnProperties& record, bool add, int32_t position,
                           CDatabaseSchema* document = nullptr, int32_t tableID = -1)
    {
        dialog = std::make_unique<frmAddEditColumn>();
        // Controls are found before the values are loaded, so form() already points at the new
        // dialog when loading fires signals.
        controls.Find(dialog.get());
        dialog->SetFormValues(document ? document : dbs.get(), tableID == -1 ? orders->lngTableID() : tableID, record,
                              add, position);
        dialog->show();
        QApplication::processEvents();
        // A second pass handles events that the first one may have queued, so the dialog has
        // settled before the test acts.
        QApplication::processEvents();
        return *dialog;
    }
    // Opens a stored column of Orders for editing. Positions count from 1, so 2 is strCode.
    frmAddEditColumn& OpenColumn(int32_t position)
    {
        return Open(orders->clsColumn(position)->udtColumnProperties(), false, position);
    }
    ColumnEditorControls& form() { return controls; }
    // Reads the record out of the dialog, not out of the table. It also works after OK has hidden
    // the dialog, because the object lives until the next Open or TearDown.
    udtColumnProperties Values() const
    {
        udtColumnProperties record;
        dialog->GetFormValues(record);
        return record;
    }
    // The match is exact and case-sensitive, and a missing entry gives -1.
    int EntryIndex(const QString& text) const { return controls.cboDataTypes->findText(text); }
    // Picks an entry as a user would. A failed assertion leaves only this helper, so the calling
    // test runs on with the old selection.
    void Choose(const QString& text)
    {
        const int index = EntryIndex(text);
        ASSERT_GE(index, 0) << text.toStdString();
        form().cboDataTypes->setCurrentIndex(index);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
        // emitted by hand to reach code that listens for it.
        Q_EMIT form().cboDataTypes->activated(index);
    }

    CTable* orders = nullptr;
    testsupport::FakeDatabaseSyntaxCheck syntax;
    ColumnEditorControls controls;
    // Stays alive after closing so that its result and values can still be read. Being declared
    // last, it is also destroyed before the other members.
    std::unique_ptr<frmAddEditColumn> dialog;
};

// GetResult() is 1 when OK accepted a change, and 2 for an unchanged OK, a cancel or a dialog that
// was not accepted.
TEST_F(ColumnEditorTest, OkCancelAndCloseBox)
{
    // Unchanged OK: 2, nothing to store.
    OpenColumn(2);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Column: strCode"));
    EXPECT_FALSE(dialog->blnDirty());
    QTest::mouseClick(form().btnOK, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 2);

    // A change, then OK: 1 and the record.
    OpenColumn(2);
    // Selecting the text first makes the typed keys replace the stored 10. The record then holds
    // "50", because the leading zeros of "0050" are dropped.
    form().txtLength->selectAll();
    QTest::keyClicks(form().txtLength, QStringLiteral("0050"));
    EXPECT_TRUE(dialog->blnDirty());
    // Enter in a line edit acts as the OK button.
    QTest::keyClick(form().txtLength, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult(), 1);
    EXPECT_EQ(Values().lngLength, QStringLiteral("50"));
    EXPECT_EQ(Values().strColumnName, QStringLiteral("strCode"));

    // One way of leaving the dialog: change types an X into the name first, answers are the
    // replies queued for the question, and questions is the number of message boxes expected.
    struct Case {
        const char* what;
        bool change;
        std::function<void()> act;
        std::vector<int> answers;
        bool staysOpen;
        size_t questions;
    };
    const std::vector<Case> cases = {
        {"Cancel unchanged", false, [this] { QTest::mouseClick(form().btnCancel, Qt::LeftButton); }, {}, false, 0},
        {"Cancel changed, No", true, [this] { QTest::mouseClick(form().btnCancel, Qt::LeftButton); }, {vbNo}, true, 1},
        {"Cancel changed, Yes", true, [this] { QTest::mouseClick(form().btnCancel, Qt::LeftButton); }, {vbYes}, false, 1},
        {"Esc changed, Yes", true, [this] { QTest::keyClick(form().txtColumnName, Qt::Key_Escape); }, {vbYes}, false, 1},
        {"close box unchanged", false, [this] { dialog->close(); }, {}, false, 0},
        {"close box changed, No", true, [this] { dialog->close(); }, {vbNo}, true, 1},
    };
    for (const Case& c : cases) {
        // Each case starts from the stored column again, so an X typed in an earlier case does not
        // carry over.
        OpenColumn(2);
        if (c.change)
            QTest::keyClicks(form().txtColumnName, QStringLiteral("X"));
        // Clearing after the typing makes the count below cover only the closing action.
        ui().Clear();
        ui().queuedAnswers = c.answers;
        c.act();
        QApplication::processEvents();
        EXPECT_EQ(dialog->isVisible(), c.staysOpen) << c.what;
        // The result is 2 even when the answer No keeps the dialog open.
        EXPECT_EQ(dialog->GetResult(), 2) << c.what;
        // An assertion rather than an expectation, because the next lines index the first message
        // box.
        ASSERT_EQ(ui().messageBoxes.size(), c.questions) << c.what;
        if (c.questions) {
            // The prompt follows the name box, not the stored name: strCode plus the typed X gives
            // strCodeX. Cases that ask a question all type that X.
            EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Edit Column: strCodeX?")) << c.what;
            EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Cancel?")) << c.what;
        }
    }
}

TEST_F(ColumnEditorTest, DataTypeListAndSelection)
{
    OpenColumn(2);
    QComboBox* box = form().cboDataTypes;
    // Without a minimum count, the order check below would pass on an empty list.
    ASSERT_GT(box->count(), 3);
    // Compares each entry with the one before it, ignoring case. Equal neighbours are allowed.
    for (int i = 1; i < box->count(); ++i)
        EXPECT_LE(box->itemText(i - 1).compare(box->itemText(i), Qt::CaseInsensitive), 0);
    // The entry of the column's type and prefix, with its convention index.
    ASSERT_GE(box->currentIndex(), 0);
    EXPECT_EQ(columneditor::DataTypeOfEntry(box->currentText()), QStringLiteral("VarChar"));
    // The list is sorted, so a row number is no index into the naming convention. The entry's item
    // data holds that index.
    const udtNamingConventionItem item =
        dbs->clsNamingConvention()->udtNamingConventionItems(box->currentData().toInt());
    EXPECT_EQ(item.strType.compare(QStringLiteral("VarChar"), Qt::CaseInsensitive), 0);
    EXPECT_EQ(box->currentText(), item.strType + QStringLiteral(" - ") + item.strPrefix);

    // A new column: "NewColumn", no data type, nothing selected.
    udtColumnProperties fresh;
    fresh.strColumnName = QStringLiteral("NewColumn");
    Open(fresh, true, 0);
    EXPECT_EQ(form().cboDataTypes->currentIndex(), -1);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add Column: NewColumn"));
    EXPECT_FALSE(form().chkIdentity->isEnabled());
    // Nothing typed, nothing chosen: OK names the blank data type.
    ui().Clear();
    QTest::mouseClick(form().btnOK, Qt::LeftButton);
    // The preset name NewColumn passes validation, so the blank data type is the single problem
    // listed.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                               QStringLiteral(" - Data Type cannot be blank.") + CRLF);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Add Column: NewColumn Error"));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ColumnEditorTest, RulesAtLoadAreNoChangeAndLaterOnesAre)
{
    // A stored identity column that is also nullable opens with Nullable
    // unticked, and that is no change.
    udtColumnProperties stored = Column(QStringLiteral("intCount"), QStringLiteral("Integer"));
    stored.blnIdentity = true;
    stored.blnNullable = true;
    stored.lngSeed = 0;          // kept as stored
    stored.lngIncrement = -2;
    stored.strDefault = QStringLiteral("(5)");
    // The record is not the one stored at position 1. Only the passed record decides what the
    // controls show.
    Open(stored, false, 1);
    EXPECT_TRUE(form().chkIdentity->isChecked());
    EXPECT_FALSE(form().chkNullable->isChecked());
    EXPECT_FALSE(form().chkNullable->isEnabled());
    // The stored default "(5)" is dropped at load too, and like the unticked Nullable it does not
    // count as a change.
    EXPECT_TRUE(form().txtDefault->text().isEmpty());
    EXPECT_EQ(form().txtSeed->text(), QStringLiteral("0"));
    EXPECT_EQ(form().txtIncrement->text(), QStringLiteral("-2"));
    EXPECT_FALSE(dialog->blnDirty());

    // An unrelated change keeps the stored seed and increment.
    QTest::keyClicks(form().txtColumnName, QStringLiteral("s"));
    EXPECT_TRUE(dialog->blnDirty());
    QTest::mouseClick(form().btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog->GetResult(), 1);
    EXPECT_EQ(Values().lngSeed, 0);
    EXPECT_EQ(Values().lngIncrement, -2);
    EXPECT_TRUE(Values().blnIdentity);
    // The record was stored as nullable, yet OK returns it as not nullable: what the rules did at
    // load goes out with the first real change.
    EXPECT_FALSE(Values().blnNullable);

    // Typing into the seed box is normalised: an emptied seed shows 1.
    Open(stored, false, 1);
    form().txtSeed->setFocus();
    form().txtSeed->selectAll();
    QTest::keyClick(form().txtSeed, Qt::Key_Backspace);
    // Only an edit is normalised this way. The same record's seed of 0 was shown unaltered after
    // loading.
    EXPECT_EQ(form().txtSeed->text(), QStringLiteral("1"));

    // A computed value a later choice removes: a data type with a length
    // empties it.
    udtColumnProperties computed = Column(QStringLiteral("intNote"), QStringLiteral("Integer"));
    computed.strComputedValue = QStringLiteral("a+b");
    Open(computed, true, 0);
    EXPECT_FALSE(dialog->blnDirty());
    // While a computed value is present, the length option and Nullable are closed, and the syntax
    // check is open.
    EXPECT_FALSE(form().optSize_1->isEnabled());
    EXPECT_FALSE(form().chkNullable->isEnabled());
    EXPECT_TRUE(form().btnValidateSyntax->isEnabled());
    // Searches for the first entry whose convention item has size kind 1, a length, so the test
    // names no data type. The loop condition ends the search once an entry is found.
    int lengthEntry = -1;
    for (int i = 0; i < form().cboDataTypes->count() && lengthEntry < 0; ++i) {
        if (dbs->clsNamingConvention()->udtNamingConventionItems(form().cboDataTypes->itemData(i).toInt()).enuSize == 1)
            lengthEntry = i;
    }
    ASSERT_GE(lengthEntry, 0);
    Choose(form().cboDataTypes->itemText(lengthEntry));
    // Unlike the clearing done at load, a clearing caused by the user's choice counts as a change.
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_TRUE(form().optSize_1->isChecked());
    EXPECT_TRUE(form().txtComputedValue->toPlainText().isEmpty());
    EXPECT_FALSE(form().txtComputedValue->isEnabled());
    EXPECT_FALSE(form().btnValidateSyntax->isEnabled());
}

TEST_F(ColumnEditorTest, ChoosingADataTypePutsItsDefaultsIn)
{
    udtColumnProperties plain = SizedColumn(QStringLiteral("strNote"), QStringLiteral("VarChar"), QStringLiteral("20"));
    Open(plain, true, 0);
    CNamingConvention* convention = dbs->clsNamingConvention();
    // Finds the first entry of size kind 2, precision and scale, whatever its type is called.
    int target = -1;
    for (int i = 0; i < form().cboDataTypes->count(); ++i) {
        const udtNamingConventionItem item = convention->udtNamingConventionItems(form().cboDataTypes->itemData(i).toInt());
        if (item.enuSize == 2) {
            target = i;
            break;
        }
    }
    ASSERT_GE(target, 0);
    const udtNamingConventionItem item = convention->udtNamingConventionItems(form().cboDataTypes->itemData(target).toInt());
    Choose(form().cboDataTypes->itemText(target));
    EXPECT_TRUE(dialog->blnDirty());
    EXPECT_TRUE(form().optSize_2->isChecked());
    // The convention's numbers are raised to the lowest allowed value: a precision of 0 shows as
    // 1, and a negative scale shows as 0.
    EXPECT_EQ(form().txtPrecision->text(), QString::number(std::max(item.lngPrecision, 1)));
    EXPECT_EQ(form().txtScale->text(), QString::number(std::max(item.lngScale, 0)));
    EXPECT_EQ(form().chkNullable->isChecked(), item.blnNullable);
    EXPECT_TRUE(form().txtPrecision->isEnabled());
    // The length box closes because the chosen type moved the size option away from the length it
    // had at load.
    EXPECT_FALSE(form().txtLength->isEnabled());
}

TEST_F(ColumnEditorTest, SyntaxCheckStatementAndKeys)
{
    udtColumnProperties computed = Column(QStringLiteral("curTotal"), QStringLiteral("Money"));
    computed.strComputedValue = QStringLiteral("[Price] * [Qty]");
    Open(computed, true, 0);
    EXPECT_TRUE(form().btnValidateSyntax->isEnabled());
    form().txtComputedValue->setFocus();
    QTest::keyClick(form().txtComputedValue, Qt::Key_S, Qt::ControlModifier);
    // The fake keeps the text of each check, so the counts 1, 2 and 2 in this test tell which
    // actions really ran one.
    ASSERT_EQ(syntax.texts.size(), 1);
    // The table name comes from the table Open passed in, and the computed value goes in exactly
    // as typed. The column intFakeColumn follows it as a fixed second column.
    EXPECT_EQ(syntax.texts[0],
              QStringLiteral("CREATE TABLE Orders\r\n( \r\n\tcurTotal AS [Price] * [Qty],\r\n\r\n\tintFakeColumn\tINT\r\n )"));
    // The busy state is released after the failed check.
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_EQ(ui().mousePointer, vbDefault);

    // An empty name box sends "ColumnName".
    form().txtColumnName->clear();
    QTest::mouseClick(form().btnValidateSyntax, Qt::LeftButton);
    ASSERT_EQ(syntax.texts.size(), 2);
    EXPECT_TRUE(syntax.texts[1].contains(QStringLiteral("\tColumnName AS ")));

    // Ctrl+Enter breaks the line; Enter presses OK.
    QTest::keyClick(form().txtComputedValue, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(form().txtComputedValue->toPlainText().contains(QLatin1Char('\n')));
    EXPECT_TRUE(dialog->isVisible());

    // A blank computed value disables the button, and Ctrl+S does nothing.
    form().txtComputedValue->setPlainText(QStringLiteral("   "));
    EXPECT_FALSE(form().btnValidateSyntax->isEnabled());
    QTest::keyClick(form().txtComputedValue, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(syntax.texts.size(), 2);
}

TEST_F(ColumnEditorTest, ValidationShowsEveryProblemAndCleansTheName)
{
    OpenColumn(2);
    // Cleaning removes the spaces and the exclamation mark, which leaves intOrderID. That equals
    // column 1, so the duplicate message also shows that the cleaned name is the one compared.
    form().txtColumnName->setText(QStringLiteral(" int Order ID! "));
    ui().Clear();
    QTest::mouseClick(form().btnOK, Qt::LeftButton);
    EXPECT_EQ(form().txtColumnName->text(), QStringLiteral("intOrderID"));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Please correct the following error(s):") + CRLF + CRLF +
                                               QStringLiteral(" - Column name already exists in the Table.") + CRLF);
    EXPECT_TRUE(dialog->isVisible());

    // The size-kind warning, answered No then Yes.
    dbs->setBlnSchemaDisplayApplicationWarnings(true);
    // The column's own name is no duplicate of itself, so only the size warning is left.
    form().txtColumnName->setText(QStringLiteral("strCode"));
    // VarChar has a length by default, so Not Applicable differs from the convention. That is a
    // warning the user may override, not an error.
    form().optSize_0->click();
    ui().Clear();
    ui().queuedAnswers = {vbNo};
    QTest::mouseClick(form().btnOK, Qt::LeftButton);
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Warning(s):") + CRLF +
                                               QStringLiteral(" - Size does not match datatype default.") + CRLF +
                                               CRLF + QStringLiteral("Do you want to continue?"));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Edit Column: strCode Warning(s)"));
    EXPECT_TRUE(dialog->isVisible());
    ui().queuedAnswers = {vbYes};
    QTest::mouseClick(form().btnOK, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // The result is 1 although the name is back to strCode, because the size option was changed.
    EXPECT_EQ(dialog->GetResult(), 1);
}

TEST_F(ColumnEditorTest, OkRefusesASizeOrADefaultTheServerWouldRefuse)
{
    struct Case {
        const char* what;
        std::function<void()> enter;
        QString line;
    };
    // Each case breaks a single rule, so the message has exactly one line: 99 is above 38, 9000 is
    // above 8000, and the default opens three brackets and closes none.
    const Case cases[] = {
        {"decimal(99,2)",
         [this] {
             // The type has to be chosen before the numbers are set, because choosing it puts its
             // own precision and scale into the boxes.
             Choose(QStringLiteral("Decimal - dec"));
             form().txtPrecision->setText(QStringLiteral("99"));
             form().txtScale->setText(QStringLiteral("2"));
         },
         QStringLiteral(" - Precision must be from 1 to 38.")},
        {"varchar(9000)", [this] { form().txtLength->setText(QStringLiteral("9000")); },
         QStringLiteral(" - Length cannot be more than 8000.")},
        {"an unbalanced default", [this] { form().txtDefault->setText(QStringLiteral("((( not sql")); },
         QStringLiteral(" - Default value has an unclosed bracket or quote.")},
    };
    for (const Case& c : cases) {
        // Taken from the stored column, to show afterwards that a refused OK left the table as it
        // was.
        const QString before = orders->clsColumn(2)->strLengthPrecision() + orders->clsColumn(2)->strDataType();
        OpenColumn(2);
        c.enter();
        ui().Clear();
        QTest::mouseClick(form().btnOK, Qt::LeftButton);
        ASSERT_EQ(ui().messageBoxes.size(), 1u) << c.what;
        EXPECT_EQ(ui().messageBoxes[0].prompt,
                  QStringLiteral("Please correct the following error(s):") + CRLF + CRLF + c.line + CRLF)
            << c.what;
        EXPECT_TRUE(dialog->isVisible()) << c.what;
        EXPECT_NE(dialog->GetResult(), 1) << c.what;
        EXPECT_EQ(orders->clsColumn(2)->strLengthPrecision() + orders->clsColumn(2)->strDataType(), before) << c.what;
    }
}

TEST_F(ColumnEditorTest, OkRefusesASizeOnATypeThatTakesNone)
{
    // As a person does it: the type chosen, then a size option and a size
    // typed; OK names the type and keeps the dialog open.
    dbs->setBlnSchemaDisplayApplicationWarnings(false);
    struct Case {
        const char* entry;
        // A pointer to member, because this table is built before the dialogs are opened. It is
        // resolved against the current controls in each pass.
        QRadioButton* ColumnEditorControls::*option;
        const char* first;     // length, or precision
        const char* scale;
        const char* type;
    };
    // Integer with an empty length is refused too, so the size option alone is enough to cause the
    // error. Timestamp appears twice because it has two entries with different prefixes.
    const Case cases[] = {
        {"SmallInt - sht", &ColumnEditorControls::optSize_1, "8001", "", "SmallInt"},
        {"Integer - int", &ColumnEditorControls::optSize_1, "", "", "Integer"},
        {"BigInt - lng", &ColumnEditorControls::optSize_2, "19", "0", "BigInt"},
        {"Bit - bln", &ColumnEditorControls::optSize_1, "1", "", "Bit"},
        {"DateTime - dtm", &ColumnEditorControls::optSize_1, "MAX", "", "DateTime"},
        {"Money - cur", &ColumnEditorControls::optSize_2, "19", "4", "Money"},
        {"Timestamp - tmp", &ColumnEditorControls::optSize_1, "8", "", "Timestamp"},
        {"Timestamp - tsp", &ColumnEditorControls::optSize_2, "8", "0", "Timestamp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const QString before = orders->clsColumn(2)->strLengthPrecision() + orders->clsColumn(2)->strDataType();
        OpenColumn(2);
        Choose(QString::fromLatin1(c.entry));
        // Choosing a type without a size moves the option from strCode's length back to Not
        // Applicable by itself.
        EXPECT_TRUE(form().optSize_0->isChecked());
        (form().*(c.option))->click();
        // The first value goes to the length box for optSize_1, otherwise to the precision box.
        QLineEdit* first = c.option == &ColumnEditorControls::optSize_1 ? form().txtLength : form().txtPrecision;
        first->setText(QString::fromLatin1(c.first));
        form().txtScale->setText(QString::fromLatin1(c.scale));
        ui().Clear();
        QTest::mouseClick(form().btnOK, Qt::LeftButton);
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        // The whole prompt is compared, so this line must stand alone. SmallInt with 8001 gets no
        // further line about the 8000 limit.
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Please correct the following error(s):") + CRLF + CRLF
                                                   + QStringLiteral(" - The data type ") + QString::fromLatin1(c.type)
                                                   + QStringLiteral(" takes no size.") + CRLF);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->GetResult(), 1);
        EXPECT_EQ(orders->clsColumn(2)->strLengthPrecision() + orders->clsColumn(2)->strDataType(), before);
        // Back to Not Applicable, OK takes it.
        form().optSize_0->click();
        ui().Clear();
        QTest::mouseClick(form().btnOK, Qt::LeftButton);
        EXPECT_TRUE(ui().messageBoxes.empty());
        // The dialog that refused the size accepts the same type once the size is gone. The result
        // is 1 because the type is no longer VarChar.
        EXPECT_EQ(dialog->GetResult(), 1);
        EXPECT_EQ(Values().enuSize, NotApplicable);
        EXPECT_EQ(Values().strDataType, QString::fromLatin1(c.type));
    }
}

TEST_F(ColumnEditorTest, UnknownSizeKindIsLoggedAndNotApplicableChosen)
{
    udtColumnProperties odd = Column(QStringLiteral("strOdd"), QStringLiteral("VarChar"));
    // The value 7 matches none of the three size options.
    odd.enuSize = 7;
    Open(odd, true, 0);
    // Looks through every box recorded since SetUp cleared them, so other messages shown while
    // loading do not disturb the test.
    bool logged = false;
    for (const RecordedMessageBox& box : ui().messageBoxes)
        logged = logged || box.prompt == QStringLiteral("frmAddEditColumn::LoadColumnProperties().  Unknown Size: 7");
    EXPECT_TRUE(logged);
    // Loading carries on after the message and falls back to Not Applicable, so one size option is
    // still chosen.
    EXPECT_TRUE(form().optSize_0->isChecked());
}

} // namespace
