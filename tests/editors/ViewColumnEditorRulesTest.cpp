// The view column and from-object editors' rules without a window: the last
// word before the caret, the derived name, OK's problem and warning lines,
// the syntax check's lines, the values handed back, the source tree, the
// completion names, and the from-object caption and checks.

#include "modViewColumnEditorRules.h"
#include "modViewFromObjectEditorRules.h"

#include "model/ViewTestFixture.h"

namespace {

using textconstants::CRLF;
namespace vce = viewcolumneditor;
namespace vfe = viewfromobjecteditor;

// Runs the editor rules against views that the tests build in the base fixture's database, so no
// editor window takes part. The tests that need a view use this fixture, while those that only
// turn text, flags or key codes into a result are plain TESTs. ManualView supplies the one kind of
// source that the base helpers used here do not: a view whose columns must be read out of its SQL
// text.
class ViewColumnEditorRulesTest : public ViewTest {
protected:
    // A view over a hand-written statement.
    CView* ManualView(const QString& rootName, const QString& statement)
    {
        CView* view = AddView(rootName);
        // The record is read, changed and set back as a whole, so the properties not touched here,
        // such as the root name given to AddView, go back as they were.
        udtViewProperties record = view->udtViewProperties();
        record.blnManualEdit = true;
        record.strViewSQL = statement;
        view->setUdtViewProperties(record);
        return view;
    }
};

// The word is what completion later looks up as an alias, so where it is cut decides whether a
// list can appear. Only white space cuts it: operators and brackets stay inside, so "SUM(o" and
// "a+o" come back whole. White space after the word is dropped first, so "  o  " gives "o" and not
// an empty word.
TEST(ViewColumnEditorWords, TheLastWordStandsBehindTheLastWhiteSpace)
{
    struct Case {
        QString text;
        QString word;
    };
    // The last rows fix which characters count as white space. The no-break space (160) and the
    // tab cut the word, but U+2003 does not, although Unicode classes it as a space. U+0120 is a
    // letter whose low byte is 0x20, so a test that narrowed the character to one byte would
    // wrongly cut there.
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("o"), QStringLiteral("o")},
        {QStringLiteral("  o  "), QStringLiteral("o")},
        {QStringLiteral("1 + o"), QStringLiteral("o")},
        {QStringLiteral("SUM(o"), QStringLiteral("SUM(o")},
        {QStringLiteral("a+o"), QStringLiteral("a+o")},
        {QStringLiteral("x\to"), QStringLiteral("o")},
        {QStringLiteral("x") + QChar(160) + QStringLiteral("o"), QStringLiteral("o")},
        {QStringLiteral("x") + QChar(0x2003) + QStringLiteral("o"), QStringLiteral("x") + QChar(0x2003) + QStringLiteral("o")},
        {QStringLiteral("x") + QChar(0x0120) + QStringLiteral("o"), QStringLiteral("x") + QChar(0x0120) + QStringLiteral("o")},
        {QStringLiteral("a +") + CRLF + QStringLiteral("b"), QStringLiteral("b")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vce::GetLastWord(c.text), c.word) << c.text.toStdString();
}

// The caret position counts a line break as one step, while the string holds two characters for
// it. In "ab", break, "cd", position 3 therefore stands behind the whole break and returns four
// characters, and position 4 returns five. Taking the position as a plain string length would
// split the break. A position past the end returns the whole text.
TEST(ViewColumnEditorWords, TheTextBeforeTheCaretCountsALineBreakOnce)
{
    const QString text = QStringLiteral("ab") + CRLF + QStringLiteral("cd");
    EXPECT_EQ(vce::TextBeforeCaret(text, 0), QString());
    EXPECT_EQ(vce::TextBeforeCaret(text, 2), QStringLiteral("ab"));
    EXPECT_EQ(vce::TextBeforeCaret(text, 3), QStringLiteral("ab") + CRLF);
    EXPECT_EQ(vce::TextBeforeCaret(text, 4), QStringLiteral("ab") + CRLF + QStringLiteral("c"));
    EXPECT_EQ(vce::TextBeforeCaret(text, 99), text);
}

TEST_F(ViewColumnEditorRulesTest, TheDerivedNameJoinsTheColumnPartsAndIsRepairedAgainstTheOtherColumns)
{
    CView* view = AddOrdersView(QStringLiteral("V"));   // Code, OrderID, Calc
    ASSERT_NE(view, nullptr);
    // These two columns set up the numbering case below: "Price" is taken, and "price_1" takes the
    // first numbered name in other letters, so the search has to go on to "Price_2".
    ASSERT_TRUE(Compute(view, QStringLiteral("1"), QStringLiteral("Price")));
    ASSERT_TRUE(Compute(view, QStringLiteral("2"), QStringLiteral("price_1")));
    struct Case {
        QString text;
        // Position, counted from 1, of the column whose own name is no clash; 0 leaves no column
        // out. With 2 "OrderID" may keep its name, with 0 the same text becomes "OrderID_1".
        int32_t skip;
        QString name;
    };
    const Case cases[] = {
        {QStringLiteral("o.OrderID"), 2, QStringLiteral("OrderID")},
        {QStringLiteral("o.OrderID"), 0, QStringLiteral("OrderID_1")},
        {QStringLiteral("o.orderid"), 1, QStringLiteral("orderid_1")},
        {QStringLiteral("p.Price"), 0, QStringLiteral("Price_2")},
        {QStringLiteral("c.FirstName + ' ' + c.LastName"), 0, QStringLiteral("FirstNameLastName")},
        {QStringLiteral("1 + 2"), 0, QString()},
        // A number, a string literal and a comment hold no reference.
        {QStringLiteral("q.Amount * 1.5"), 0, QStringLiteral("Amount")},
        {QStringLiteral("'o.Code' + q.Amount"), 0, QStringLiteral("Amount")},
        {QStringLiteral("q.Amount -- o.Code"), 0, QStringLiteral("Amount")},
        {QStringLiteral("q.Amount /* o.Code */"), 0, QStringLiteral("Amount")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vce::DerivedColumnName(*view, c.text, c.skip), c.name) << c.text.toStdString();
}

// ValidColumn and ValidColumnName append to the same problems text, so the order of the calls is
// the order of the lines the user sees. Unrecognised references go to a separate warnings text and
// do not make either call fail.
TEST_F(ViewColumnEditorRulesTest, OkListsItsProblemsInOrderAndWarnsOfUnrecognisedReferences)
{
    CView* view = AddOrdersView(QStringLiteral("V"));   // Code, OrderID, Calc
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* what;
        QString text;
        bool computed;
        QString name;
        bool custom;
        // Position of the edited column, counted from 1, or 0 when no existing column is edited.
        // At 3 the name "CALC" is accepted because it meets only the column's own "Calc"; at 0
        // "calc" is refused.
        int32_t index;
        QString problems;
        QString warnings;
        // The name after the call, which changes its argument in place. "1st-Name" loses its
        // hyphen and comes back as "1stName" even though the leading digit then refuses it.
        QString cleaned;
    };
    // The wording depends on the mode: without a computed column an empty text asks for a column
    // to be selected, and the blank-name line writes "Name" with the custom switch off but "name"
    // with it on. In the last row o.OrderID resolves and 1.5 is a number, so only o.Nope and
    // x.Code are warned of, in text order.
    const Case cases[] = {
        {"nothing picked", QString(), false, QString(), false, 0,
         QStringLiteral(" - You must select a Column.") + CRLF + QStringLiteral(" - Column Name cannot be blank.") + CRLF,
         QString(), QString()},
        {"blank expression, blank name", QStringLiteral("   "), true, QString(), true, 0,
         QStringLiteral(" - Computed Column cannot be blank.") + CRLF + QStringLiteral(" - Column name cannot be blank.") +
             CRLF,
         QString(), QString()},
        {"pasted name with a digit", QStringLiteral("o.Code + 1"), true, QStringLiteral("1st-Name"), true, 0,
         QStringLiteral(" - Column name cannot begin with a number.") + CRLF, QString(), QStringLiteral("1stName")},
        {"taken name in another case", QStringLiteral("o.Code"), true, QStringLiteral("calc"), true, 0,
         QStringLiteral(" - Column name must be unique.") + CRLF, QString(), QStringLiteral("calc")},
        {"taken and beginning with a digit", QStringLiteral("o.Code"), true, QStringLiteral("9"), true, 0,
         QStringLiteral(" - Column name cannot begin with a number.") + CRLF, QString(), QStringLiteral("9")},
        {"its own name", QStringLiteral("o.Code"), true, QStringLiteral("CALC"), true, 3, QString(), QString(),
         QStringLiteral("CALC")},
        {"derived name off the custom switch", QStringLiteral("o.Code"), false, QStringLiteral("Code"), false, 0,
         QString(), QString(), QStringLiteral("Code")},
        {"unrecognised references", QStringLiteral("o.Nope + x.Code + o.OrderID * 1.5"), true, QStringLiteral("N"),
         true, 0, QString(),
         QStringLiteral(" - Unrecognized column: o.Nope") + CRLF + QStringLiteral(" - Unrecognized column: x.Code") + CRLF,
         QStringLiteral("N")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString problems;
        QString warnings;
        QString name = c.name;
        // Both results are stored before they are combined. Joining the calls directly with &&
        // would skip the name check after a failed column check, and its lines would be missing
        // from problems.
        const bool column = vce::ValidColumn(*view, c.text, c.computed, problems, warnings);
        const bool named = vce::ValidColumnName(*view, name, c.custom, c.index, problems);
        EXPECT_EQ(column && named, c.problems.isEmpty());
        EXPECT_EQ(problems, c.problems);
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(name, c.cleaned);
    }
    EXPECT_EQ(CorrectionBoxText(QStringLiteral(" - A.") + CRLF),
              QStringLiteral("Please correct the following error(s):") + CRLF + CRLF + QStringLiteral(" - A.") + CRLF);
    // The warning line already ends with a break, so the one added behind it leaves an empty line
    // before the question.
    EXPECT_EQ(vce::WarningBoxText(QStringLiteral(" - W.") + CRLF),
              QStringLiteral("The following error(s) were found:") + CRLF + QStringLiteral(" - W.") + CRLF + CRLF +
                  QStringLiteral("Would you like to continue?"));
}

// Unlike the OK lines, these are joined without a break at the end. The second line has a leading
// space only when it follows the first; standing alone it starts with the hyphen. Text made up of
// a space, a line break and a tab counts as no text.
TEST(ViewColumnEditorSyntax, TheSyntaxCheckAsksForAComputedColumnWithText)
{
    const QString computedLine = QStringLiteral("- This View Column must be a Computed Column.");
    const QString textLine = QStringLiteral(" - There must be Computed Column SQL.");
    EXPECT_EQ(vce::SyntaxCheckProblems(false, QString()), computedLine + CRLF + textLine);
    EXPECT_EQ(vce::SyntaxCheckProblems(false, QStringLiteral("o.Code")), computedLine);
    EXPECT_EQ(vce::SyntaxCheckProblems(true, QStringLiteral(" ") + CRLF + QStringLiteral("\t")),
              QStringLiteral("- There must be Computed Column SQL."));
    EXPECT_EQ(vce::SyntaxCheckProblems(true, QStringLiteral("p.Price * 2")), QString());
    EXPECT_EQ(vce::SyntaxCheckBoxText(computedLine), QStringLiteral("To validate SQL syntax:") + CRLF + computedLine);
}

TEST_F(ViewColumnEditorRulesTest, TheValuesKeepTheResolvedReferencesInTextOrderWithRepeats)
{
    CView* view = AddView(QStringLiteral("V"));
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("T")));
    ASSERT_TRUE(AddSource(view, orders, QStringLiteral("U")));
    udtViewColumnProperties record;
    // Starts with an entry that matches nothing, to show that FormValues replaces the list instead
    // of adding to it.
    std::vector<udtSubColumn> subColumns{{QStringLiteral("stale"), QStringLiteral("stale")}};
    // X is no source of the view and T has no column Nope, so both are left out of the list,
    // though they stay in the computed value. "u" finds source U in any case but is stored as
    // typed, and the second T.Code is kept.
    const QString text = QStringLiteral("  T.Code + X.b + u.OrderID + T.Nope + T.Code  ");
    vce::FormValues(*view, text, QStringLiteral("  Total "), true, true, record, subColumns);
    EXPECT_EQ(subColumns, (std::vector<udtSubColumn>{{QStringLiteral("T"), QStringLiteral("Code")},
                                                     {QStringLiteral("u"), QStringLiteral("OrderID")},
                                                     {QStringLiteral("T"), QStringLiteral("Code")}}));
    EXPECT_EQ(record.strComputedValue, QStringLiteral("T.Code + X.b + u.OrderID + T.Nope + T.Code"));
    EXPECT_EQ(record.strColumnName, QStringLiteral("Total"));
    EXPECT_TRUE(record.blnUseCustomName);
    EXPECT_TRUE(record.blnComputedColumn);

    // Reuses the filled record and list: both flags must go back to false, and the three earlier
    // references must give way to the single new one.
    vce::FormValues(*view, QStringLiteral("U.Code"), QStringLiteral("Code"), false, false, record, subColumns);
    EXPECT_EQ(subColumns, (std::vector<udtSubColumn>{{QStringLiteral("U"), QStringLiteral("Code")}}));
    EXPECT_FALSE(record.blnUseCustomName);
    EXPECT_FALSE(record.blnComputedColumn);
}

// Five sources are added but four nodes are expected: a source whose view has been deleted is left
// out, while one whose statement cannot be read stays in the tree without columns. The nodes keep
// the order in which the sources were added.
TEST_F(ViewColumnEditorRulesTest, TheTreeListsEverySourceThatStillExistsWithItsColumns)
{
    CView* inner = AddOrdersView(QStringLiteral("Inner"));   // Code, OrderID, Calc
    ASSERT_NE(inner, nullptr);
    CView* manual = ManualView(QStringLiteral("Hand"), QStringLiteral("CREATE VIEW Hand AS SELECT a AS One, b AS Two FROM t"));
    CView* unreadable = ManualView(QStringLiteral("Odd"), QStringLiteral("CREATE VIEW Odd AS x"));
    CView* gone = AddView(QStringLiteral("Gone"));
    CView* view = AddView(QStringLiteral("V"));
    ASSERT_TRUE(AddSource(view, customers, QStringLiteral("T")));
    ASSERT_TRUE(AddSource(view, inner, QStringLiteral("V")));
    ASSERT_TRUE(AddSource(view, gone, QStringLiteral("G")));
    ASSERT_TRUE(AddSource(view, manual, QStringLiteral("H")));
    ASSERT_TRUE(AddSource(view, unreadable, QStringLiteral("O")));
    // The ID is read while the view still exists, because both removal steps need it and the
    // pointer must not be used after RemoveAt. RemoveAt takes a position, so the ID is first
    // turned into an index.
    const int32_t goneID = gone->lngViewID();
    dbs->DeleteNameLookupObject(goneID);
    ASSERT_TRUE(dbs->RemoveAt<CView>(dbs->GetViewIndexFromID(goneID)));
    ui().messageBoxes.clear();

    const std::vector<vce::udtSourceNode> nodes = vce::SourceTreeNodes(*dbs, *view);
    // Stops the test on a wrong count, since the lines below index the vector without a check of
    // their own.
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0].strKey, QStringLiteral("T"));
    EXPECT_EQ(nodes[0].strText, customers->strTableName() + QStringLiteral(" AS T"));
    EXPECT_EQ(nodes[0].columnNames,
              (QStringList{QStringLiteral("CustomerID"), QStringLiteral("Code"), QStringLiteral("Notes")}));
    EXPECT_EQ(nodes[1].strText, inner->strViewName() + QStringLiteral(" AS V"));
    EXPECT_EQ(nodes[1].columnNames, (QStringList{QStringLiteral("Code"), QStringLiteral("OrderID"), QStringLiteral("Calc")}));
    EXPECT_EQ(nodes[2].strText, manual->strViewName() + QStringLiteral(" AS H ( Manual edit mode)"));
    // The names come from the AS parts of the hand-written SELECT, so "a AS One, b AS Two" gives
    // One and Two and not a and b.
    EXPECT_EQ(nodes[2].columnNames, (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
    EXPECT_EQ(nodes[3].strText, unreadable->strViewName() + QStringLiteral(" AS O ( Manual edit mode)"));
    EXPECT_TRUE(nodes[3].columnNames.isEmpty());

    QString alias;
    QString column;
    EXPECT_EQ(vce::ColumnNodeKey(QStringLiteral("T"), QStringLiteral("Code")), QStringLiteral("T") + QChar(0) + QStringLiteral("Code"));
    // A null character separates alias and column in the key, and the padding in " T " and "Code "
    // is gone once the key is split. A source's own key has no separator, which is how the call
    // tells the two kinds of node apart.
    EXPECT_TRUE(vce::IsColumnNodeKey(vce::ColumnNodeKey(QStringLiteral(" T "), QStringLiteral("Code ")), alias, column));
    EXPECT_EQ(alias, QStringLiteral("T"));
    EXPECT_EQ(column, QStringLiteral("Code"));
    EXPECT_FALSE(vce::IsColumnNodeKey(QStringLiteral("T"), alias, column));

    // The completion list: the source's names in order, an alias in any case.
    EXPECT_EQ(vce::CompletionNames(*dbs, *view, QStringLiteral("t")), nodes[0].columnNames);
    EXPECT_EQ(vce::CompletionNames(*dbs, *view, QStringLiteral("V")), nodes[1].columnNames);
    EXPECT_EQ(vce::CompletionNames(*dbs, *view, QStringLiteral("H")), nodes[2].columnNames);
    EXPECT_TRUE(vce::CompletionNames(*dbs, *view, QStringLiteral("O")).isEmpty());
    EXPECT_TRUE(vce::CompletionNames(*dbs, *view, QStringLiteral("G")).isEmpty());
    // GetLastWord returns "SUM(T" as one word, and no alias has that name, so typing inside a
    // bracket without a space before the alias offers nothing.
    EXPECT_TRUE(vce::CompletionNames(*dbs, *view, QStringLiteral("SUM(T")).isEmpty());
}

// Insert, Shift and Control count as navigation along with the arrows and paging keys. Delete and
// Backspace do not, since they alter the text, and neither do Tab, Alt and F5.
TEST(ViewColumnEditorKeys, OnlyTheNavigationKeysLeaveTheDialogUnchanged)
{
    for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                    Qt::Key_Home, Qt::Key_End, Qt::Key_Insert, Qt::Key_Shift, Qt::Key_Control})
        EXPECT_TRUE(vce::IsNavigationKeyRelease(key)) << key;
    for (int key : {Qt::Key_A, Qt::Key_Space, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Alt, Qt::Key_F5})
        EXPECT_FALSE(vce::IsNavigationKeyRelease(key)) << key;
}

// The object and the alias are handled separately: a missing object falls back to "From Object",
// and an alias that is blank after trimming drops the " AS " part too.
TEST(ViewFromObjectEditorCaption, TheCaptionNamesTheModeTheObjectAndTheAlias)
{
    EXPECT_EQ(vfe::FromObjectCaption(true, QString(), QString()), QStringLiteral("Add From Object"));
    EXPECT_EQ(vfe::FromObjectCaption(true, QStringLiteral("Customer"), QStringLiteral(" C ")),
              QStringLiteral("Add Customer AS C"));
    EXPECT_EQ(vfe::FromObjectCaption(true, QStringLiteral("Customer"), QStringLiteral("  ")), QStringLiteral("Add Customer"));
    EXPECT_EQ(vfe::FromObjectCaption(false, QStringLiteral("Orders"), QStringLiteral("o")), QStringLiteral("Edit Orders AS o"));
    EXPECT_EQ(vfe::FromObjectCaption(false, QString(), QString()), QStringLiteral("Edit From Object"));
    EXPECT_EQ(vfe::FromObjectCaption(false, QString(), QStringLiteral("x")), QStringLiteral("Edit From Object AS x"));
}

// The lines come in a fixed order, table, then alias, then join type, and each row expects at most
// one line about the alias.
TEST_F(ViewColumnEditorRulesTest, TheFromObjectChecksComeInTheirOrder)
{
    CView* view = AddOrdersView(QStringLiteral("V"));   // source "o"
    ASSERT_NE(view, nullptr);
    const QString table = QStringLiteral(" - You must select a Table or View.") + CRLF;
    const QString unique = QStringLiteral(" - The alias must be uniuqe.") + CRLF;
    const QString reserved = QStringLiteral(" - The alias must not be a SQL Server reserved word.") + CRLF;
    const QString blank = QStringLiteral(" - The Alias must not be blank.") + CRLF;
    const QString digit = QStringLiteral(" - The Alias must not start with a number.") + CRLF;
    const QString join = QStringLiteral(" - You must select a Join Type.") + CRLF;
    struct Case {
        bool chosen;
        QString alias;
        // The alias the source already has, empty for a new one. With "o" here, entering "O" is no
        // clash with the view's own source "o"; with an empty text it is.
        QString present;
        bool custom;
        bool join;
        QString problems;
    };
    // The uniqueness check also runs with the custom switch off, as the "O" row shows. A blank
    // alias or one starting with a digit is refused only with the switch on: "2nd" passes in the
    // row where it is off.
    const Case cases[] = {
        {false, QString(), QString(), false, true, table},
        {true, QStringLiteral("c"), QString(), false, true, QString()},
        {true, QStringLiteral("O"), QString(), false, true, unique},
        {true, QStringLiteral("O"), QStringLiteral("o"), true, true, QString()},
        {true, QStringLiteral("SeLeCt"), QString(), true, true, reserved},
        {true, QString(), QString(), true, true, blank},
        {true, QString(), QString(), false, true, QString()},
        {true, QStringLiteral("2nd"), QString(), true, true, digit},
        {true, QStringLiteral("2nd"), QString(), false, true, QString()},
        {false, QStringLiteral("o"), QString(), true, false, table + unique + join},
        {false, QStringLiteral("from"), QString(), true, false, table + reserved + join},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vfe::FromObjectProblems(*view, c.chosen, c.alias, c.present, c.custom, c.join), c.problems)
            << c.alias.toStdString();
    // Only the space before the first line is removed; the join line keeps its own, and the break
    // at the end stays.
    EXPECT_EQ(vfe::FromObjectErrorText(table + join),
              QStringLiteral("You must repair the following error(s):") + CRLF + CRLF +
                  QStringLiteral("- You must select a Table or View.") + CRLF + join);
}

} // namespace
