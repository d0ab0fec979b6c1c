// The stored-procedure wizard driven headless: the default ID columns, the
// columns it lists, ticks kept at a reopening, its checks, Cancel and the
// values it hands back.

#include "frmStoredProcedureWizard.h"

#include "CListView.h"
#include "CodeTextEditorTestFixture.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using textconstants::CRLF;

// One wizard at a time lives in the member. A test opens it with OpenWizard, changes it with
// Choose and Tick, and reads the column list back with Rows.
class StoredProcedureWizardTest : public CodeTextEditorTest {
protected:
    void TearDown() override
    {
        // The wizard was handed a raw pointer to the document, so it goes before the base class
        // takes down its own part.
        wizard.reset();
        CodeTextEditorTest::TearDown();
    }
    frmStoredProcedureWizard& OpenWizard(int32_t tableID, const std::vector<int32_t>& ids, int32_t option,
                                         bool defaults)
    {
        // A second opening in the same test destroys the previous wizard here, so a reference kept
        // from an earlier call dangles. The tests go through the member instead.
        wizard = std::make_unique<frmStoredProcedureWizard>();
        wizard->SetFormValues(dbs.get(), 0, tableID, ids, option, defaults);
        wizard->show();
        Settle();
        return *wizard;
    }
    // The rows' names, a "+" before each ticked one.
    QStringList Rows() const
    {
        // Rows count from 1 and the tick is the check state of column 0. With both key columns of
        // the Lines table ticked the result is "+LineID", "+OrderNo", "Code".
        QStringList rows;
        const CListView* list = wizard->lvwColumns();
        for (int32_t row = 1; row <= list->ItemCount(); ++row)
            rows.append((list->Item(row)->checkState(0) == Qt::Checked ? QStringLiteral("+") : QString()) +
                        list->Item(row)->text(0));
        return rows;
    }
    void Choose(const CTable* table)
    {
        // Entries carry the table's ID as their data, which is how the entry is found.
        // setCurrentIndex alone does not emit activated, which Qt keeps for a choice by the user,
        // so the signal is sent by hand. That also makes choosing the current table again count as
        // a choice.
        QComboBox* box = wizard->cmbTables();
        const int entry = box->findData(table->lngTableID());
        box->setCurrentIndex(entry);
        Q_EMIT box->activated(entry);
    }
    void Tick(int32_t row, bool on)
    {
        wizard->lvwColumns()->Item(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }

    std::unique_ptr<frmStoredProcedureWizard> wizard;
};

TEST_F(StoredProcedureWizardTest, DefaultIDColumnsAndListedColumns)
{
    struct Case {
        const char* what;
        const CTable* table;
        QStringList rows;
    };
    // The expected rows show the order of preference: an identity column is ticked alone, else the
    // primary-key columns, else nothing. The last table yields an empty list, yet the loop still
    // expects the list to be enabled, because that depends on a table being chosen and not on the
    // number of rows.
    const Case cases[] = {
        {"identity first", items, {QStringLiteral("+ItemID"), QStringLiteral("Title"), QStringLiteral("Total"),
                                   QStringLiteral("RowVersion")}},
        {"primary-key columns", lines, {QStringLiteral("+LineID"), QStringLiteral("+OrderNo"), QStringLiteral("Code")}},
        {"neither; text left out", notes, {QStringLiteral("Heading")}},
        {"text, ntext and image only", blobs, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWizard(c.table->lngTableID(), Positions({}), 0, true);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(wizard->cmbTables()->currentData().toInt(), c.table->lngTableID());
        EXPECT_TRUE(wizard->lvwColumns()->isEnabled());
        EXPECT_TRUE(wizard->optWizardOptions()->button(0)->isChecked());
    }
    // The computed column shows its data type; the tables stand sorted.
    OpenWizard(items->lngTableID(), Positions({}), 0, true);
    EXPECT_EQ(wizard->lvwColumns()->Item(3)->text(1), QStringLiteral("Integer"));
    QStringList tables;
    for (int i = 0; i < wizard->cmbTables()->count(); ++i)
        tables.append(wizard->cmbTables()->itemText(i));
    EXPECT_EQ(tables, (QStringList{QStringLiteral("Blobs"), QStringLiteral("Items"), QStringLiteral("Lines"),
                                   QStringLiteral("Notes")}));
    // No table: nothing listed, the list disabled.
    OpenWizard(0, Positions({}), 0, true);
    // Table ID 0 stands for no table, which the combo box shows as index -1.
    EXPECT_EQ(wizard->cmbTables()->currentIndex(), -1);
    EXPECT_FALSE(wizard->lvwColumns()->isEnabled());
}

TEST_F(StoredProcedureWizardTest, AReopeningKeepsTheTicksAndAChoiceTicksTheDefaults)
{
    // With the defaults off, the ticks come from the positions passed in: position 3 is Code, and
    // the key columns stay unticked.
    OpenWizard(lines->lngTableID(), Positions({3}), 2, false);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("LineID"), QStringLiteral("OrderNo"), QStringLiteral("+Code")}));
    EXPECT_TRUE(wizard->optWizardOptions()->button(2)->isChecked());
    // LineID and Code are now ticked, OrderNo is not. The defaults differ from that in two rows,
    // so the next check tells replacing the ticks from merely adding to them.
    Tick(1, true);
    // The same table chosen again: the defaults replace the user's ticks.
    Choose(lines);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("+LineID"), QStringLiteral("+OrderNo"), QStringLiteral("Code")}));
    Choose(items);
    EXPECT_EQ(Rows().first(), QStringLiteral("+ItemID"));
    // After a cancelled automatic opening: the table, nothing ticked, Add.
    OpenWizard(lines->lngTableID(), Positions({}), 0, false);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("LineID"), QStringLiteral("OrderNo"), QStringLiteral("Code")}));
}

TEST_F(StoredProcedureWizardTest, ValidDataLines)
{
    struct Case {
        const char* what;
        const CTable* table;   // null: none chosen
        int option;            // -1: none
        std::vector<int32_t> ticks;
        QString lines;         // empty: OK passes
    };
    const QString idLine =
        QStringLiteral(" - You must select at least 1 ID column for Edit and ") + QStringLiteral("Delete Stored Procedures.");
    // Ticked columns identify the row and the others are what an Edit assigns. For the Items table
    // a tick on row 2 (Title) leaves ItemID, Total and RowVersion, none of them assignable, hence
    // the error. For Lines a tick on row 1 leaves OrderNo and Code. Delete assigns nothing, so the
    // same tick on Items passes there.
    const Case cases[] = {
        {"Add without ticks", notes, 0, {}, QString()},
        {"Edit without ticks", notes, 1, {}, idLine},
        {"Delete without ticks", notes, 2, {}, idLine},
        {"no table and Edit", nullptr, 1, {}, QStringLiteral(" - You must select a Table.") + CRLF + idLine},
        {"Edit with every column ticked or not assignable", items, 1, {2},
         QStringLiteral(" - The selected Table has no columns that an Edit Stored Procedure can update.")},
        {"Edit with a column left to assign", lines, 1, {1}, QString()},
        {"Delete with every column ticked", items, 2, {2}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWizard(c.table ? c.table->lngTableID() : 0, Positions({}), c.option < 0 ? 0 : c.option, false);
        if (c.option >= 0)
            wizard->optWizardOptions()->button(c.option)->click();
        // Sets unlisted rows to unticked as well, so the state is exactly the case's ticks.
        for (int32_t row = 1; row <= wizard->lvwColumns()->ItemCount(); ++row)
            Tick(row, std::find(c.ticks.begin(), c.ticks.end(), row) != c.ticks.end());
        // Boxes from the opening and the clicks are dropped, so the counts below cover the OK
        // click alone.
        ui().Clear();
        QTest::mouseClick(wizard->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(ui().messageBoxes.empty());
            EXPECT_EQ(wizard->GetResult(), 1);
            EXPECT_FALSE(wizard->isVisible());
            continue;
        }
        // Stops the test before element 0 of an empty list is read.
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt,
                  QStringLiteral("Please correct the following error(s):") + CRLF + CRLF + c.lines);
        EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Stored Procedure Wizard Error"));
        EXPECT_TRUE(wizard->isVisible());
    }
}

TEST_F(StoredProcedureWizardTest, CancelAsksOnlyAfterATableOrKindChange)
{
    // A changed tick by itself does not count as a change: Escape closes the wizard without a
    // question and the result is 2, against 1 after OK.
    OpenWizard(lines->lngTableID(), Positions({}), 0, true);
    Tick(3, true);
    QTest::keyClick(wizard.get(), Qt::Key_Escape);
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->GetResult(), 2);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The lambdas capture the fixture and not a wizard, because the loop opens a new one for each
    // case before calling them.
    const Case cases[] = {
        {"a kind", [this] { wizard->optWizardOptions()->button(1)->click(); }},
        {"the same table again", [this] { Choose(lines); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWizard(lines->lngTableID(), Positions({}), 0, true);
        c.change();
        ui().Clear();
        // The answer has to be waiting before close(), which asks its question during the call. No
        // keeps the wizard open.
        ui().queuedAnswers.push_back(vbNo);
        wizard->close();
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Cancel Stored Procedure Wizard?"));
        EXPECT_TRUE(wizard->isVisible());
    }
}

TEST_F(StoredProcedureWizardTest, GetFormValuesInRowOrder)
{
    OpenWizard(lines->lngTableID(), Positions({}), 2, false);
    // Ticked in the order 3, 1 so that the expected {1, 3} proves row order, not the order of
    // ticking.
    Tick(3, true);
    Tick(1, true);
    // Table ID and option start at values that differ from the expected ones, so an output left
    // unset fails the test.
    int32_t tableID = 0;
    std::vector<int32_t> ids;
    int32_t option = -1;
    QString text;
    wizard->GetFormValues(tableID, ids, option, text);
    EXPECT_EQ(tableID, lines->lngTableID());
    EXPECT_EQ(ids, Positions({1, 3}));
    EXPECT_EQ(option, 2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("CREATE PROCEDURE ")));
    EXPECT_TRUE(text.contains(QStringLiteral("\t\tLineID = @LineID\r\n\t\tAND Code = @Code")));

    OpenWizard(notes->lngTableID(), Positions({}), 0, true);
    wizard->GetFormValues(tableID, ids, option, text);
    // The vector still held {1, 3} from the first call, so this also checks that old positions are
    // replaced. Body is missing from the wizard's list but still belongs in the INSERT.
    EXPECT_EQ(ids, Positions({}));
    EXPECT_EQ(option, 0);
    EXPECT_TRUE(text.contains(QStringLiteral("INSERT INTO Notes( Body, Heading )")));
}

} // namespace
