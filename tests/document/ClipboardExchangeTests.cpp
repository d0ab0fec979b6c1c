// Copy, Cut and Paste of diagram objects through the real clipboard: the
// objects text of a selection against a golden text, the changed flags it
// keeps, and pastes into an empty document, into the document copied from,
// into one with another naming convention, with their offsets, limits and
// the rollback of a merge that fails.

#include "CClipboard.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaPasteInternal.h"
#include "CDatabaseSchemaClipboardInternal.h"
#include "CDatabaseSchemaFileInternal.h"
#include "document/DocumentDigest.h"
#include "document/DocumentTestFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

using textconstants::CRLF;

// Selects objects in one document, turns them into XML text for the clipboard and pastes that text
// into the same or another document, then checks names, IDs, positions, parents and order of the
// copies. The fixture fills dbs with a known set of objects, and NewDocument supplies the
// receiving documents. Some tests call the text builder or the merge directly, so that they can
// alter the text or the pasted document between the two steps. Clipboard, message collector and
// editor launcher are shared state, so they are cleared, and answers queued, before the step being
// measured.
QString GoldenPath(const QString& name)
{
    // The folder is found from this source file's own path, so the golden files are read from and
    // written to the source tree, not the build directory.
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/golden/") + name;
}

// The golden file's bytes; with TABLEWRIGHT_UPDATE_GOLDEN set the actual
// text is written there first (for reviewing a deliberate change).
QString Golden(const QString& name, const QString& actual)
{
    // With the variable set, the text is written and then read back, so the comparison passes
    // whatever the text holds. A run that is meant to detect a change needs the variable unset.
    if (qEnvironmentVariableIsSet("TABLEWRIGHT_UPDATE_GOLDEN"))
        testsupport::WriteFile(GoldenPath(name), actual.toUtf8());
    return QString::fromUtf8(testsupport::ReadFile(GoldenPath(name)));
}

} // namespace

// Every test starts from the same document: the objects of AddEveryKind plus a typed column, a
// second view and a trigger on it. The pointers kept here do not own anything; they are good as
// long as dbs still holds the objects.
class ClipboardExchangeTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        made = AddEveryKind();
        // A column of the user-defined type (bound to its rule), a view over
        // Orders and an INSTEAD OF trigger on that view.
        udtColumnProperties total = Column(QStringLiteral("Total"), QStringLiteral("Amount"));
        // This column ties Orders to the type Amount and through it to the rule, which later tests
        // expect to travel with a copy of Orders.
        made.orders->AddColumnSilently(total, QString(), false, false);
        auto view = std::make_unique<CView>();
        ordersView = view.get();
        ordersView->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(view));
        // The view has to be complete before the trigger is made, because the trigger is added to
        // it by its ID. Both follow the same order: document and new ID first, then Append, then
        // the silent add.
        EXPECT_TRUE(ordersView->AddViewSilently(made.orders->lngTableID()));
        auto trigger = std::make_unique<CTrigger>();
        viewTrigger = trigger.get();
        viewTrigger->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(trigger));
        EXPECT_TRUE(viewTrigger->AddTriggerSilently(ordersView->lngViewID()));
        dbs->BuildNameLookup();
        // The flags are cleared after everything is in place, so that a changed flag seen in a
        // test was raised by that test. Messages and clipboard are emptied for the same reason.
        dbs->setBlnDirty(false);
        ui().Clear();
        CClipboard::Clear();
    }

    void TearDown() override
    {
        // Later tests expect a clipboard without document text.
        CClipboard::Clear();
        DocumentTest::TearDown();
    }

    // Orders, then Customers, the view over Orders and the comment.
    void SelectSample()
    {
        // The order of the two table calls matters. A copy writes the most recently selected table
        // first, so Customers stands before Orders in the text and in the document that receives
        // it.
        dbs->SetSelectedTable(made.orders->lngTableID(), true, false, false, false);
        dbs->SetSelectedTable(made.customers->lngTableID(), true, false, false, false);
        dbs->SetSelectedView(ordersView->lngViewID(), true, false, false, false);
        dbs->SetSelectedComment(made.comment->lngCommentID(), true, false, false, false);
    }

    // A second document with its own window, tables named as in the first.
    std::unique_ptr<CDatabaseSchema> NewDocument()
    {
        // The global setting is raised only while the constructor runs, so the new document starts
        // with custom names and documents constructed later are not affected. Without it the
        // tables would not keep the names the tests look for.
        setBlnGlobalUseCustomNames(true);
        auto document = std::make_unique<CDatabaseSchema>();
        setBlnGlobalUseCustomNames(false);
        // All documents made here share one window. It is a member of the fixture and so outlives
        // the documents, which are local to the tests.
        document->setFrmTarget(&otherWindow);
        return document;
    }

    static QStringList TableNames(const CDatabaseSchema& document)
    {
        QStringList names;
        for (const CTable* table : document.Tables())
            names.append(table->strTableName());
        return names;
    }

    static CTable* TableNamed(const CDatabaseSchema& document, const QString& name)
    {
        return document.GetTableFromName(name, true, 0);
    }

    EveryKind made;
    CView* ordersView = nullptr;
    CTrigger* viewTrigger = nullptr;
    doctest::StandInWindow otherWindow;
};

// ---- The objects text ---------------------------------------------------------------------------

TEST_F(ClipboardExchangeTest, TheSelectionsTextEqualsTheGoldenTextAndKeepsEveryChangedFlag)
{
    SelectSample();
    // The flags are set unevenly on purpose: Orders and the key are changed, the rest stays as
    // SetUp left it. Building the text may neither raise nor clear any of those checked below.
    made.orders->setBlnDirty(true);
    made.key->setBlnDirty(true);
    made.rule->setBlnDirty(false);
    const QString text = DocumentClipboard::GetSelectedObjectsXMLForCopy(*dbs);
    EXPECT_EQ(text, Golden(QStringLiteral("ClipboardObjectsText.xml"), text));
    EXPECT_TRUE(made.orders->blnDirty());
    EXPECT_TRUE(made.key->blnDirty());
    EXPECT_FALSE(made.customers->blnDirty());
    EXPECT_FALSE(made.rule->blnDirty());
    EXPECT_FALSE(made.index->blnDirty());

    // One status per section with its progress value, then the full bar.
    const QStringList expected{QStringLiteral("Copying..."),
                               QStringLiteral("Copying Rules and Types"),
                               QStringLiteral("Copying Selected Tables"),
                               QStringLiteral("Copying Selected Views"),
                               QStringLiteral("Copying Selected Table Check Consraints"),
                               QStringLiteral("Copying Selected Unique Constraints"),
                               QStringLiteral("Copying Selected Indexes"),
                               QStringLiteral("Copying Selected Foreign Key"),
                               QStringLiteral("Copying Selected Triggers"),
                               QStringLiteral("Copying Selected Comments"),
                               QStringLiteral("Copy Complete")};
    EXPECT_EQ(ui().statusTexts, expected);
    // The eleven values match the eleven status texts one to one. From the tables at 11 each
    // section adds 12, up to 95 for the comments, and completion sets 100.
    EXPECT_EQ(ui().progressValues, (std::vector<int32_t>{0, 5, 11, 23, 35, 47, 59, 71, 83, 95, 100}));
}

TEST_F(ClipboardExchangeTest, WhatTheTextHoldsFollowsTheSelection)
{
    // Each case selects something and names pieces of text that must or must not appear. The
    // trailing blank in a piece such as "<ForeignKey " makes it match an element with attributes
    // and not the container, which is written even when it is empty.
    struct Case {
        const char* what;
        std::function<void()> select;
        QStringList present;
        QStringList absent;
    };
    // A foreign key travels with its child table: Customers alone carries none, while Orders alone
    // carries one although its parent is not selected. Rule and type appear only with Orders,
    // whose column uses them. The comment alone still brings an empty Tables container, but no
    // Table element.
    const std::vector<Case> cases = {
        {"only the comment",
         [&] { dbs->SetSelectedComment(made.comment->lngCommentID(), true, false, false, false); },
         {QStringLiteral("<Tables>"), QStringLiteral("<Triggers>"), QStringLiteral("<Comments>")},
         {QStringLiteral("<Rules>"), QStringLiteral("<Types>"), QStringLiteral("<Table>")}},
        {"the parent without its child",
         [&] { dbs->SetSelectedTable(made.customers->lngTableID(), true, false, false, false); },
         {QStringLiteral("<UniqueConstraint"), QStringLiteral("<Trigger")},
         {QStringLiteral("<Rules>"), QStringLiteral("<ForeignKey "), QStringLiteral("<Index ")}},
        {"the child without its parent",
         [&] { dbs->SetSelectedTable(made.orders->lngTableID(), true, false, false, false); },
         {QStringLiteral("<Rules>"), QStringLiteral("<Types>"), QStringLiteral("<ForeignKey "),
          QStringLiteral("<CheckConstraint")},
         {QStringLiteral("<Trigger ")}},
    };
    for (const Case& c : cases) {
        // Selections add up, so the objects of the case before have to be dropped first or they
        // would appear in this text too.
        dbs->DeselectAllObjects(true, false, false);
        c.select();
        const QString text = DocumentClipboard::GetSelectedObjectsXMLForCopy(*dbs);
        for (const QString& part : c.present)
            EXPECT_TRUE(text.contains(part)) << c.what << ": " << part.toStdString();
        for (const QString& part : c.absent)
            EXPECT_FALSE(text.contains(part)) << c.what << ": " << part.toStdString();
    }

    // Nothing selected: no text, no status, and Copy empties the clipboard
    // and starts the offsets again.
    dbs->DeselectAllObjects(true, false, false);
    CClipboard::SetText(QStringLiteral("left over"));
    // The leftover text and the count of 3 are planted so that the empty copy has something to
    // reset. If Copy simply returned when nothing is selected, both would still be there.
    DocumentPaste::setLngPasteCount(*dbs, 3);
    ui().Clear();
    dbs->Copy();
    EXPECT_TRUE(ui().statusTexts.isEmpty());
    EXPECT_TRUE(CClipboard::GetText().isEmpty());
    EXPECT_EQ(DocumentPaste::lngPasteCount(*dbs), 0);
    EXPECT_FALSE(dbs->Paste());
    EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Paste Failed - Invalid Clipboard Format"))
        << "an empty clipboard offers no text";
    EXPECT_EQ(DocumentPaste::lngPasteCount(*dbs), 0);
}

// ---- Paste ----------------------------------------------------------------------------------------

TEST_F(ClipboardExchangeTest, PastedIntoAnEmptyDocumentTheObjectsEqualTheSourceButForIdsAndOffset)
{
    SelectSample();
    dbs->Copy();
    ASSERT_FALSE(CClipboard::GetText().isEmpty());
    std::unique_ptr<CDatabaseSchema> other = NewDocument();
    ASSERT_TRUE(other->Paste()) << Prompts().join(QStringLiteral("\n")).toStdString()
                                << ui().statusTexts.join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Paste Completed"));
    EXPECT_TRUE(Prompts().isEmpty()) << testsupport::Launcher().editorTexts.join(QStringLiteral("\n")).toStdString();

    EXPECT_EQ(TableNames(*other), (QStringList{QStringLiteral("Customers"), QStringLiteral("Orders")}))
        << "the most recently selected first";
    // Source and copy are paired by name, because the IDs are new and the order of the tables
    // differs from the order in which they were selected.
    for (const CTable* source : {made.customers, made.orders}) {
        const CTable* copy = TableNamed(*other, source->strTableName());
        ASSERT_NE(copy, nullptr);
        // The sources stand at the left edge with their keys' end-point boxes
        // 13 further out: the pasted block moves as one so that those boxes
        // stay inside the border, 27 across and 20 down.
        EXPECT_EQ(copy->lngLeft(), source->lngLeft() + 27);
        EXPECT_EQ(copy->lngTop(), source->lngTop() + 20);
        EXPECT_EQ(copy->lngColumnCount(), source->lngColumnCount());
        EXPECT_TRUE(other->IsTableSelected(copy->lngTableID()));
    }
    EXPECT_EQ(other->lngRuleCount(), 1);
    EXPECT_EQ(other->lngTypeCount(), 1);
    // The link is compared inside the receiving document. The type must point to the rule's new ID
    // there; an ID carried over unchanged from the text could point to nothing or to another
    // object.
    EXPECT_EQ(other->clsType(1)->udtTypeProperties().lngRuleID, other->clsRule(1)->lngRuleID());
    EXPECT_EQ(other->lngCheckConstraintCount(), 1);
    EXPECT_EQ(other->lngUniqueConstraintCount(), 1);
    EXPECT_EQ(other->lngIndexCount(), 1);
    // One trigger came with Customers and one with the view, so a trigger follows its parent
    // whether that is a table or a view.
    EXPECT_EQ(other->lngTriggerCount(), 2);
    EXPECT_EQ(other->lngViewCount(), 1);
    EXPECT_EQ(other->lngCommentCount(), 1);
    EXPECT_EQ(other->lngStoredProcedureCount(), 0) << "procedures and functions are never copied";
    ASSERT_EQ(other->lngForeignKeyCount(), 1);
    const CForeignKey* key = other->clsForeignKey(1);
    EXPECT_EQ(key->lngChildTableID(), TableNamed(*other, QStringLiteral("Orders"))->lngTableID());
    EXPECT_EQ(key->lngParentTableID(), TableNamed(*other, QStringLiteral("Customers"))->lngTableID());
    // A key holds -1 here when it references the primary key of its parent, and the ID of a unique
    // constraint otherwise.
    EXPECT_EQ(key->lngConstraintID(), -1);
    // The receiving document names views by custom names: the view takes
    // its root, made unique beside the table of that name.
    EXPECT_EQ(other->clsView(1)->strViewName(), QStringLiteral("Orders_1"));
    EXPECT_FALSE(other->clsView(1)->udtViewProperties().blnManualEdit) << "the view resolved against the copies";
    EXPECT_TRUE(other->blnDirty());
    EXPECT_EQ(DocumentPaste::lngPasteCount(*other), 1);

    // The text copied from the pasted objects is the text pasted, but for
    // the positions.
    const QString again = DocumentClipboard::GetSelectedObjectsXMLForCopy(*other);
    EXPECT_EQ(again.count(QStringLiteral("<Table>")), 2);
    EXPECT_EQ(again.count(QStringLiteral("<Trigger ")), 2);
}

TEST_F(ClipboardExchangeTest, PastedIntoItsOwnDocumentEveryCopyIsNewAndBelongsToTheCopies)
{
    SelectSample();
    dbs->Copy();
    const int32_t tables = dbs->lngTableCount();
    // New IDs are handed out upwards, so a copy whose ID lies above this value cannot have kept
    // the ID that its source has in the same document.
    const int32_t lastID = dbs->GetCurrentNewSchemaObjectIndex();
    ASSERT_TRUE(dbs->Paste()) << Prompts().join(QStringLiteral("\n")).toStdString();

    EXPECT_EQ(dbs->lngTableCount(), tables + 2);
    CTable* customers = TableNamed(*dbs, QStringLiteral("Customers_1"));
    CTable* orders = TableNamed(*dbs, QStringLiteral("Orders_1"));
    ASSERT_NE(customers, nullptr);
    ASSERT_NE(orders, nullptr);
    EXPECT_GT(customers->lngTableID(), lastID);
    EXPECT_GT(orders->lngTableID(), lastID);
    EXPECT_EQ(dbs->lngSelectedTableCount(), 2);
    EXPECT_TRUE(dbs->IsTableSelected(orders->lngTableID()));

    // One type and one rule: the document's own are used.
    EXPECT_EQ(dbs->lngTypeCount(), 1);
    EXPECT_EQ(dbs->lngRuleCount(), 1);

    // The key joins the two copies.
    ASSERT_EQ(dbs->lngForeignKeyCount(), 2);
    // Pasted objects are appended, so the original key stays at position 1 and the copy is at 2.
    // The checks on constraints, index, view and triggers below rely on the same rule.
    const CForeignKey* key = dbs->clsForeignKey(2);
    EXPECT_EQ(key->lngChildTableID(), orders->lngTableID());
    EXPECT_EQ(key->lngParentTableID(), customers->lngTableID());

    // Constraints and the index on the copies.
    EXPECT_EQ(dbs->clsCheckConstraint(2)->lngParentTableID(), orders->lngTableID());
    EXPECT_EQ(dbs->clsUniqueConstraint(2)->lngParentTableID(), customers->lngTableID());
    EXPECT_EQ(dbs->clsIndex(2)->lngParentTableID(), orders->lngTableID());

    // The view takes a name of its own, reads the copy of Orders, and its
    // trigger is on it, not on the view it was copied from.
    ASSERT_EQ(dbs->lngViewCount(), 3);
    CView* view = dbs->clsView(3);
    EXPECT_NE(view->strViewName(), ordersView->strViewName());
    // The view's source is stored as an ID. It has to be translated to the copy of Orders, or the
    // new view would go on reading the original table.
    EXPECT_EQ(view->udtFromObject(1).lngObjectID, orders->lngTableID());
    ASSERT_EQ(dbs->lngTriggerCount(), 4);
    std::vector<int32_t> parents;
    for (int32_t i = 3; i <= 4; ++i)
        parents.push_back(dbs->clsTrigger(i)->lngParentTableID());
    // The two pasted triggers may come in either order, so both lists are sorted and only the set
    // of parents is compared.
    std::sort(parents.begin(), parents.end());
    std::vector<int32_t> expected{customers->lngTableID(), view->lngViewID()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(parents, expected);
    EXPECT_NE(dbs->clsTrigger(3)->strTriggerName(), made.trigger->strTriggerName());

    // Names stay unique across the document.
    QStringList names;
    for (const CTrigger* trigger : dbs->Triggers())
        names.append(trigger->strTriggerName().toUpper());
    for (CIndex* index : dbs->Indexes())
        names.append(index->strIndexName().toUpper());
    for (const CView* each : dbs->Views())
        names.append(each->strViewName().toUpper());
    // Names of triggers, indexes and views are put in one list in capitals, so two that differ
    // only in letter case count as equal. A clash shortens the list, and its size then falls below
    // the sum of the three counts.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), dbs->lngTriggerCount() + dbs->lngIndexCount() + dbs->lngViewCount());
}

TEST_F(ClipboardExchangeTest, TableNamesAreRepairedIgnoringCaseAndWithinTheLengthLimit)
{
    struct Case {
        QString target;        // a table of the receiving document
        QString pasted;        // the pasted table
        QString expected;
    };
    const QString root127(127, QLatin1Char('a'));
    const QString root125(125, QLatin1Char('b'));
    // The first pair clashes although the letter case differs. Stock_x only begins with the name
    // Stock, which is no clash, so it stays. A root of 127 letters plus "_1" would be 129, so it
    // loses one letter and ends at 128; a root of 125 ends at 127 and is kept whole.
    const std::vector<Case> cases = {
        {QStringLiteral("customer"), QStringLiteral("Customer"), QStringLiteral("Customer_1")},
        {QStringLiteral("Stock"), QStringLiteral("Stock_x"), QStringLiteral("Stock_x")},
        {root127, root127, root127.left(126) + QStringLiteral("_1")},
        {root125, root125, root125 + QStringLiteral("_1")},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CDatabaseSchema> source = NewDocument();
        AddTable(c.pasted, {{QStringLiteral("ID"), QStringLiteral("Integer")}}, source.get());
        source->SetSelectedTable(source->clsTable(1)->lngTableID(), true, false, false, false);
        source->Copy();
        std::unique_ptr<CDatabaseSchema> target = NewDocument();
        AddTable(c.target, {{QStringLiteral("ID"), QStringLiteral("Integer")}}, target.get());
        // With _2 taken and _1 free the pasted table must still become Customer_1: the lowest free
        // number is used, not the one after the highest.
        if (c.target == QLatin1String("customer"))
            AddTable(QStringLiteral("Customer_2"), {{QStringLiteral("ID"), QStringLiteral("Integer")}}, target.get());
        ASSERT_TRUE(target->Paste()) << c.expected.toStdString();
        EXPECT_EQ(target->clsTable(target->lngTableCount())->strTableName(), c.expected);
    }

    // A and A_1 pasted beside a document's A: the pasted A becomes A_2.
    std::unique_ptr<CDatabaseSchema> source = NewDocument();
    AddTable(QStringLiteral("A"), {{QStringLiteral("ID"), QStringLiteral("Integer")}}, source.get());
    AddTable(QStringLiteral("A_1"), {{QStringLiteral("ID"), QStringLiteral("Integer")}}, source.get());
    source->SelectAllTables(false, true);
    source->Copy();
    std::unique_ptr<CDatabaseSchema> target = NewDocument();
    AddTable(QStringLiteral("A"), {{QStringLiteral("ID"), QStringLiteral("Integer")}}, target.get());
    ASSERT_TRUE(target->Paste());
    QStringList names = TableNames(*target);
    names.sort();
    // A_1 is free in the receiving document, but it is the name of the other pasted table. The
    // search for a free name therefore has to look at the pasted set as well, which moves A on to
    // _2.
    EXPECT_EQ(names, (QStringList{QStringLiteral("A"), QStringLiteral("A_1"), QStringLiteral("A_2")}));
}

TEST_F(ClipboardExchangeTest, OffsetsFollowTheReceivingDocumentsPasteCount)
{
    dbs->SetSelectedTable(made.customers->lngTableID(), true, false, false, false);
    dbs->Copy();
    std::unique_ptr<CDatabaseSchema> other = NewDocument();
    const int32_t left = made.customers->lngLeft();
    // Each paste is shifted by 20 times the receiving document's own count. The first two into the
    // other document give 20 and 40; copying in dbs resets only the count of dbs, so the third
    // there gives 60 and the first into dbs gives 20 again.
    std::vector<int32_t> offsets;
    for (int32_t paste = 1; paste <= 2; ++paste) {
        ASSERT_TRUE(other->Paste());
        offsets.push_back(other->clsTable(other->lngTableCount())->lngLeft() - left);
    }
    // The source's own copy starts its own count again, not the other's.
    dbs->Copy();
    ASSERT_TRUE(other->Paste());
    offsets.push_back(other->clsTable(other->lngTableCount())->lngLeft() - left);
    ASSERT_TRUE(dbs->Paste());
    offsets.push_back(dbs->clsTable(dbs->lngTableCount())->lngLeft() - left);
    EXPECT_EQ(offsets, (std::vector<int32_t>{20, 40, 60, 20}));

    // Locked formatting refuses before the count; Cut then neither copies
    // nor deletes.
    dbs->setBlnLockSchemaFormatting(true);
    ui().Clear();
    EXPECT_FALSE(dbs->Paste());
    EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Paste Failed - Schema Locked"));
    EXPECT_EQ(DocumentPaste::lngPasteCount(*dbs), 1);
    CClipboard::Clear();
    const int32_t tables = dbs->lngTableCount();
    EXPECT_FALSE(dbs->Cut());
    EXPECT_EQ(dbs->lngTableCount(), tables);
    EXPECT_TRUE(CClipboard::GetText().isEmpty());

    // Unlocked, Cut copies and deletes the selection without asking.
    dbs->setBlnLockSchemaFormatting(false);
    // The paste above left its copy of Customers selected, so Cut has exactly one table to take:
    // it puts the text on the clipboard and removes the table in the same call.
    EXPECT_TRUE(dbs->Cut());
    EXPECT_EQ(dbs->lngTableCount(), tables - 1);
    EXPECT_TRUE(CClipboard::GetText().contains(QStringLiteral("<Table>")));
    EXPECT_TRUE(Prompts().filter(QStringLiteral("Are you sure")).isEmpty());
}

TEST_F(ClipboardExchangeTest, AnotherNamingConventionInTheReceivingDocumentStillPastesEverything)
{
    SelectSample();
    dbs->Copy();
    std::unique_ptr<CDatabaseSchema> other = NewDocument();
    CNamingConvention* convention = other->clsNamingConvention();
    for (int32_t i = 1; i <= CNamingConvention::ReservedItemCount; ++i) {
        // The item is a local copy, so the changed prefix and suffix take effect only through
        // UpdateNamingConventionItem. Items are numbered from 1. Names built by this document then
        // differ from those built in the source, and the counts below show that no object is
        // refused for it.
        udtNamingConventionItem item = convention->udtNamingConventionItems(i);
        item.strPrefix = QStringLiteral("zz") + item.strPrefix;
        item.strSuffix += QStringLiteral("_q");
        convention->UpdateNamingConventionItem(item, i);
    }
    ASSERT_TRUE(other->Paste()) << Prompts().join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(other->lngCheckConstraintCount(), 1);
    EXPECT_EQ(other->lngUniqueConstraintCount(), 1);
    EXPECT_EQ(other->lngIndexCount(), 1);
    EXPECT_EQ(other->lngTriggerCount(), 2);
    EXPECT_EQ(other->lngForeignKeyCount(), 1);
}

TEST_F(ClipboardExchangeTest, AFailingMergeLeavesTheDocumentExactlyAsItWas)
{
    // A pasted check constraint whose table is gone from the pasted
    // document cannot be placed: the paste fails after tables were merged.
    SelectSample();
    const QString text = DocumentClipboard::GetSelectedObjectsXMLForCopy(*dbs);
    auto pasted = std::make_unique<CDatabaseSchema>();
    ASSERT_TRUE(DocumentClipboard::LoadDatabaseSchemaFromClipboardText(*pasted, text, dbs.get()));
    // The text is loaded into a document of its own so that the damage can be done before the
    // merge. Positions start at 1, so the check for more than 0 makes sure that the table was
    // really found.
    const int32_t ordersIndex = pasted->GetTableIndexFromID(pasted->clsCheckConstraint(1)->lngParentTableID());
    ASSERT_GT(ordersIndex, 0);
    // RemoveAt hands over the ownership, so the table lives on outside the document. The check
    // constraint stays behind with a parent ID that no longer leads to any table.
    std::unique_ptr<CTable> orphaned = pasted->RemoveAt<CTable>(ordersIndex);

    const QString before = documenttest::Digest(*dbs);
    const int32_t pasteCount = DocumentPaste::lngPasteCount(*dbs);
    EXPECT_FALSE(DocumentPaste::PasteDatabaseSchema(*dbs, *pasted));
    // The digest is taken of the whole document before and after, so tables merged before the
    // failure would show up even though the paste only reports false.
    EXPECT_EQ(documenttest::Digest(*dbs), before);
    EXPECT_EQ(DocumentPaste::lngPasteCount(*dbs), pasteCount + 1) << "the count is not part of the snapshot";
    EXPECT_FALSE(dbs->blnLoadingSchema());
    orphaned->Clear();
    pasted->Clear(false);
}

TEST_F(ClipboardExchangeTest, LimitsDropWhatDoesNotFitAndThePasteGoesOn)
{
    // A unique constraint over a column the receiving table lacks is left
    // out with its class's message.
    std::unique_ptr<CDatabaseSchema> source = NewDocument();
    CTable* parent = AddTable(QStringLiteral("Parent"), {{QStringLiteral("Code"), QStringLiteral("Integer")}},
                              source.get());
    auto constraint = std::make_unique<CUniqueConstraint>();
    CUniqueConstraint* unique = constraint.get();
    unique->SetDatabaseSchema(source.get(), source->lngNewSchemaObjectIndex(), true);
    source->Append(std::move(constraint));
    // The parent table is set before the column is added, because the column is named together
    // with that table's ID. The constraint is valid in the source; only the text is altered
    // afterwards.
    ASSERT_TRUE(unique->SetParentTable(parent->lngTableID()));
    ASSERT_TRUE(unique->AddColumn(parent->lngTableID(), QStringLiteral("Code")));
    source->SetSelectedTable(parent->lngTableID(), true, false, false, false);
    QString text = DocumentClipboard::GetSelectedObjectsXMLForCopy(*source);
    // The pasted constraint names a column the table does not have.
    const int32_t start = text.indexOf(QStringLiteral("<UniqueConstraint "));
    ASSERT_GE(start, 0);
    // The search goes inwards: from the constraint's element to its first Column and from there to
    // the name. A plain search for Code would hit the column of the table itself, which stands
    // earlier, and the constraint would still be valid.
    const int32_t column = text.indexOf(QStringLiteral("Code"), text.indexOf(QStringLiteral("<Column"), start));
    ASSERT_GT(column, start);
    text.replace(column, 4, QStringLiteral("Gone"));
    CClipboard::SetText(text);
    std::unique_ptr<CDatabaseSchema> target = NewDocument();
    ui().Clear();
    ui().queuedAnswers = {vbNo};   // "Review Errors?"
    // Dropping a constraint does not fail the paste. The table arrives, the message is collected,
    // and one question at the end offers the collected messages for review.
    EXPECT_TRUE(target->Paste()) << ui().statusTexts.join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(target->lngTableCount(), 1);
    EXPECT_EQ(target->lngUniqueConstraintCount(), 0);
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Review Errors?")});

    // 299 triggers in the receiving document and two pasted: one fits, the
    // second is refused with the limit message, and the paste succeeds.
    while (dbs->lngTriggerCount() < CDatabaseSchema::MaximumTriggerCount - 1) {
        auto trigger = std::make_unique<CTrigger>();
        CTrigger* added = trigger.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(trigger));
        ASSERT_TRUE(added->AddTriggerSilently(made.orders->lngTableID()));
    }
    ASSERT_EQ(dbs->lngTriggerCount(), CDatabaseSchema::MaximumTriggerCount - 1);
    // These two selections bring exactly two triggers: Customers carries its own and the view
    // carries the INSTEAD OF trigger. With one place left, one of them has to be refused.
    dbs->SetSelectedTable(made.customers->lngTableID(), true, false, false, false);
    dbs->SetSelectedView(ordersView->lngViewID(), true, false, false, false);
    dbs->Copy();
    ui().Clear();
    ui().queuedAnswers = {vbNo};   // "Review Errors?"
    ASSERT_TRUE(dbs->Paste());
    EXPECT_EQ(dbs->lngTriggerCount(), CDatabaseSchema::MaximumTriggerCount);
    EXPECT_TRUE(ui().statusTexts.contains(QStringLiteral("Pasting Triggers 100%")));
    EXPECT_EQ(Titles().filter(QStringLiteral("Review Errors?")).size(), 1);
}

TEST_F(ClipboardExchangeTest, TablesBeyondTheLimitAreTakenFromTheEndOfThePastedSet)
{
    std::unique_ptr<CDatabaseSchema> target = NewDocument();
    // Five places are left out of 300 and ten tables are pasted. P1 to P5 fit, and P6 to P10 are
    // removed before the merge, so the order of the remaining ones does not change.
    for (int32_t i = 1; i <= CDatabaseSchema::MaximumTableCount - 5; ++i)
        AddTable(QStringLiteral("T") + QString::number(i), {{QStringLiteral("ID"), QStringLiteral("Integer")}},
                 target.get());
    std::unique_ptr<CDatabaseSchema> pasted = NewDocument();
    pasted->setFrmTarget(nullptr);
    pasted->setBlnCopy(true);
    for (int32_t i = 1; i <= 10; ++i)
        AddTable(QStringLiteral("P") + QString::number(i), {{QStringLiteral("ID"), QStringLiteral("Integer")}},
                 pasted.get());
    ui().Clear();
    // The merge of the tables is called on its own here, so the test has to raise the loading flag
    // around it and lower it again.
    target->setBlnLoadingSchema(true);
    EXPECT_TRUE(DocumentPaste::PasteDatabaseSchemaTables(*target, *pasted));
    target->setBlnLoadingSchema(false);
    EXPECT_EQ(target->lngTableCount(), CDatabaseSchema::MaximumTableCount);
    // Positions in the list start at 0, so this takes the names from the 296th table on, which are
    // the ones that came from the pasted document.
    QStringList merged = TableNames(*target).mid(CDatabaseSchema::MaximumTableCount - 5);
    EXPECT_EQ(merged, (QStringList{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"),
                                   QStringLiteral("P4"), QStringLiteral("P5")}));
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("Removing Pasted Tables that go above the limit of 300")});
    EXPECT_TRUE(ui().statusTexts.contains(QStringLiteral("Pasting Tables 100%")));
    pasted->Clear(false);
}

TEST_F(ClipboardExchangeTest, RulesAndTypesAreNotDuplicatedAndTypesBindToTheRightRule)
{
    // Orders uses the type Amount, bound to the rule Positive.
    dbs->SetSelectedTable(made.orders->lngTableID(), true, false, false, false);
    // The text is copied once and stays on the clipboard, so each case pastes the same type and
    // rule into a different receiving document.
    dbs->Copy();

    struct Case {
        const char* what;
        QString ruleCondition;   // a rule Positive of the receiving document ("" for none)
        bool withType;           // the receiving document has a type Amount
        QStringList rules;       // the rules afterwards
        int32_t types;
        QString boundRule;       // the rule Amount is bound to afterwards
    };
    // A rule is reused only when its name and its condition are both equal. With "@value > 1" in
    // place, the pasted rule becomes Positive_1 and the type must follow it there. A type of the
    // same name already in the document wins over the pasted one and keeps its missing binding,
    // while the rule Positive still arrives.
    const std::vector<Case> cases = {
        {"an empty document", QString(), false, {QStringLiteral("Positive")}, 1, QStringLiteral("Positive")},
        {"an equal rule", QStringLiteral("@value > 0"), false, {QStringLiteral("Positive")}, 1,
         QStringLiteral("Positive")},
        {"another rule of that name", QStringLiteral("@value > 1"), false,
         {QStringLiteral("Positive"), QStringLiteral("Positive_1")}, 1, QStringLiteral("Positive_1")},
        {"a type of that name", QString(), true, {QStringLiteral("Positive")}, 1, QString()},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CDatabaseSchema> target = NewDocument();
        if (!c.ruleCondition.isEmpty()) {
            auto rule = std::make_unique<CRule>();
            CRule* added = rule.get();
            added->SetDatabaseSchema(target.get(), target->lngNewSchemaObjectIndex());
            target->Append(std::move(rule));
            added->setStrRuleName(QStringLiteral("Positive"));
            added->setStrRuleOwner(QStringLiteral("dbo"));
            added->setStrRuleSQL(c.ruleCondition);
            // The rule is built by hand here, so its name is entered in the index explicitly and
            // counts as taken when the pasted rule looks for a free one.
            target->AddToNameLookup(added->lngRuleID(), added->strRuleName(), QString());
        }
        if (c.withType) {
            auto type = std::make_unique<CType>();
            CType* added = type.get();
            added->SetDatabaseSchema(target.get(), target->lngNewSchemaObjectIndex());
            target->Append(std::move(type));
            udtTypeProperties record = added->udtTypeProperties();
            record.strRootName = QStringLiteral("Amount");
            record.strPhysicalStorageType = QStringLiteral("Money");
            added->setUdtTypeProperties(record);
        }
        ui().queuedAnswers = {vbNo};
        ASSERT_TRUE(target->Paste()) << c.what;
        QStringList rules;
        for (const CRule* rule : target->Rules())
            rules.append(rule->strRuleName());
        EXPECT_EQ(rules, c.rules) << c.what;
        EXPECT_EQ(target->lngTypeCount(), c.types) << c.what;
        const CType* amount = target->GetTypeFromName(QStringLiteral("Amount"));
        ASSERT_NE(amount, nullptr) << c.what;
        const CRule* bound = target->clsRule(target->GetRuleIndexFromID(amount->udtTypeProperties().lngRuleID));
        // When the type has no rule, the lookup gives a null pointer, which is turned into an
        // empty name. This is what the last case expects.
        EXPECT_EQ(bound ? bound->strRuleName() : QString(), c.boundRule) << c.what;
    }
}

TEST_F(ClipboardExchangeTest, PasteIsOfferedOnlyForTextWithThisProgramsDocumentRoot)
{
    struct Case {
        const char* what;
        QString text;
        bool offered;
    };
    // The root's name and its format value decide, both compared without regard to the letter case
    // of element and attribute names. A text with a document type is refused even though its root
    // would be accepted, and leading blanks do no harm.
    const std::vector<Case> cases = {
        {"SQL text", QStringLiteral("SELECT 1"), false},
        {"another root", QStringLiteral("<NamingConvention strFormat=\"1.0\"/>"), false},
        {"another format", QStringLiteral("<DatabaseSchema strFormat=\"2.0\"/>"), false},
        {"a document type", QStringLiteral("<!DOCTYPE x [<!ENTITY e \"x\">]><DatabaseSchema strFormat=\"1.0\"/>"),
         false},
        {"any letter case", QStringLiteral("  <databaseschema STRFORMAT=\"1.0\"><DatabaseSchemaObjects/></databaseschema>"),
         true},
    };
    for (const Case& c : cases) {
        CClipboard::SetText(c.text);
        EXPECT_EQ(DocumentClipboard::IsClipboardTextPastable(), c.offered) << c.what;
        ui().Clear();
        // The count is read again for each case, because an accepted text raises it while a
        // refused one leaves it alone.
        const int32_t count = DocumentPaste::lngPasteCount(*dbs);
        ui().queuedAnswers = {vbNo};
        EXPECT_EQ(dbs->Paste(), c.offered) << c.what;
        EXPECT_EQ(ui().statusTexts.last(), c.offered ? QStringLiteral("Paste Completed") : QStringLiteral("Paste Failed"))
            << c.what;
        EXPECT_EQ(DocumentPaste::lngPasteCount(*dbs), count + (c.offered ? 1 : 0))
            << c.what << ": only a loaded text counts";
    }
    EXPECT_TRUE(Titles().filter(QStringLiteral("Review Errors?")).isEmpty()) << "a failed paste drops its messages";
}

TEST_F(ClipboardExchangeTest, AKeyFindsItsParentAndTheKeyItReferencesInTheReceivingDocument)
{
    // Orders copied without its parent table Customers.
    dbs->SetSelectedTable(made.orders->lngTableID(), true, false, false, false);
    const QString copied = DocumentClipboard::GetSelectedObjectsXMLForCopy(*dbs);
    const QString pkKey = QStringLiteral("strConstraint=\"PrimaryKeyConstraint\"");
    const QString pkPair = QStringLiteral("strParentTableColumnName=\"CustomerID\"");
    // Replacing a piece that is not in the text does nothing and reports nothing. Without these
    // two checks every case could end up pasting the unchanged text.
    ASSERT_TRUE(copied.contains(pkKey));
    ASSERT_TRUE(copied.contains(pkPair));
    const QString uniqueRoot = made.constraint->udtUniqueConstraintProperties().strRootName;

    struct Case {
        const char* what;
        QString constraint;      // the strConstraint attribute written
        QString parentColumn;    // the pair's parent column
        bool intoOtherDocument;  // an empty document, without Customers
        int32_t expected;        // -1 primary key, 1 the unique constraint, 0 no key
    };
    // A key is placed only if the parent table exists, the referenced key is found, and the pair's
    // parent column belongs to it. Code is a column of the unique constraint but not of the
    // primary key, so it works with one and not with the other. The word for the primary key has
    // to match in its letter case; written otherwise it finds nothing.
    const std::vector<Case> cases = {
        {"the primary key", pkKey, pkPair, false, -1},
        {"no parent table there", pkKey, pkPair, true, 0},
        {"the unique constraint", QStringLiteral("strConstraint=\"") + uniqueRoot + QStringLiteral("\""),
         QStringLiteral("strParentTableColumnName=\"Code\""), false, 1},
        {"a column the primary key does not have", pkKey, QStringLiteral("strParentTableColumnName=\"Code\""), false,
         0},
        {"the primary key's word in other letters", QStringLiteral("strConstraint=\"primarykeyconstraint\""), pkPair,
         false, 0},
    };
    for (const Case& c : cases) {
        QString text = copied;
        text.replace(pkKey, c.constraint);
        text.replace(pkPair, c.parentColumn);
        CClipboard::SetText(text);
        std::unique_ptr<CDatabaseSchema> other = NewDocument();
        // Pastes into dbs add up over the cases, so the number of keys is read just before each
        // paste and only the difference is checked.
        CDatabaseSchema& target = c.intoOtherDocument ? *other : *dbs;
        const int32_t keys = target.lngForeignKeyCount();
        ui().Clear();
        ui().queuedAnswers = {vbNo};
        ASSERT_TRUE(target.Paste()) << c.what;
        EXPECT_TRUE(Prompts().isEmpty()) << c.what << ": a key that is not placed is dropped silently";
        // Orders is the only table in the text and pasted tables are appended, so the last table
        // is the new copy in either document.
        const CTable* orders = target.clsTable(target.lngTableCount());
        ASSERT_EQ(target.lngForeignKeyCount(), keys + (c.expected != 0 ? 1 : 0)) << c.what;
        if (c.expected == 0)
            continue;
        const CForeignKey* key = target.clsForeignKey(target.lngForeignKeyCount());
        EXPECT_EQ(key->lngChildTableID(), orders->lngTableID()) << c.what;
        EXPECT_EQ(key->lngParentTableID(), made.customers->lngTableID()) << c.what;
        // The parent and a unique constraint are the document's own objects, not copies, since
        // only Orders was in the text. The key must therefore carry their existing IDs, or -1 for
        // the primary key.
        EXPECT_EQ(key->lngConstraintID(), c.expected == -1 ? -1 : made.constraint->lngUniqueConstraintID()) << c.what;
    }
}

TEST_F(ClipboardExchangeTest, IndexesOverTheNonClusteredLimitAreDroppedAndThePasteGoesOn)
{
    // Customers copied with its unique constraint and 50 non-clustered
    // indexes: the copy ends with the 50 non-clustered structures a table
    // may have, the rest is dropped with the limit message (collected and
    // offered), and the paste succeeds.
    for (int32_t i = 1; i <= 50; ++i)
        AddIndex(made.customers, {QStringLiteral("Code")});
    dbs->SetSelectedTable(made.customers->lngTableID(), true, false, false, false);
    dbs->Copy();
    const int32_t indexes = dbs->lngIndexCount();
    ui().Clear();
    // Answering yes sends the collected messages to the editor, where the launcher records the
    // text. The record is cleared first, so the one text found afterwards belongs to this paste.
    ui().queuedAnswers = {vbYes};   // "Review Errors?": the collected messages in the editor
    testsupport::Launcher().editorTexts.clear();
    ASSERT_TRUE(dbs->Paste());
    const CTable* copy = TableNamed(*dbs, QStringLiteral("Customers_1"));
    ASSERT_NE(copy, nullptr);
    int32_t position = 0;
    bool isTable = false;
    EXPECT_EQ(dbs->GetNonClusteredIndexCount(copy->lngTableID(), position, isTable), 50);
    // The unique constraint takes one of the 50 places, so 49 of the 50 indexes fit and the last
    // one is dropped. An index refused after it was appended has to be removed again, or the count
    // would be 50 higher.
    EXPECT_EQ(dbs->lngIndexCount(), indexes + 49) << "a dropped index leaves no empty position";
    EXPECT_EQ(Titles().filter(QStringLiteral("Review Errors?")).size(), 1);
    ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
    EXPECT_TRUE(testsupport::Launcher().editorTexts.first().contains(
        QStringLiteral("The following Table exceeds the 50 Non-Clustered Index limit:")));
}

TEST_F(ClipboardExchangeTest, PastedViewsKeepTheirStackingInFrontOfTheDocumentsViews)
{
    // Three views over one table, stacked back to front in another order
    // than their creation order.
    std::unique_ptr<CDatabaseSchema> source = NewDocument();
    CTable* table = AddTable(QStringLiteral("Stock"), {{QStringLiteral("ID"), QStringLiteral("Integer")}},
                             source.get());
    std::vector<CView*> views;
    for (int32_t i = 0; i < 3; ++i) {
        auto view = std::make_unique<CView>();
        CView* added = view.get();
        added->SetDatabaseSchema(source.get(), source->lngNewSchemaObjectIndex(), true);
        source->Append(std::move(view));
        ASSERT_TRUE(added->AddViewSilently(table->lngTableID()));
        views.push_back(added);
    }
    // Bringing the views forward one after another leaves them stacked in the order of the calls,
    // the last one in front. They are then selected in creation order, so the expected order 1, 2,
    // 0 can come neither from the creation nor from the selection.
    DocumentLayout::BringViewToFront(*source, views[1]->lngViewID());
    DocumentLayout::BringViewToFront(*source, views[2]->lngViewID());
    DocumentLayout::BringViewToFront(*source, views[0]->lngViewID());
    // Back to front: views[1], views[2], views[0].
    for (CView* view : views)
        source->SetSelectedView(view->lngViewID(), true, false, false, false);
    source->Copy();

    const int32_t before = dbs->lngViewCount();
    ui().queuedAnswers = {vbNo};
    ASSERT_TRUE(dbs->Paste());
    ASSERT_EQ(dbs->lngViewCount(), before + 3);
    // Appended back to front, and on top of the stack in that order (each
    // view's description names the view it was copied from).
    std::vector<int32_t> stack = dbs->lngViewZOrderIndexes();
    // The list of stacking positions runs from back to front, so its last three entries are the
    // views in front. They must be the three new positions in rising order, ahead of all views the
    // document had before.
    EXPECT_EQ(std::vector<int32_t>(stack.end() - 3, stack.end()),
              (std::vector<int32_t>{before + 1, before + 2, before + 3}));
    QStringList pastedRoots;
    for (int32_t i = before + 1; i <= before + 3; ++i)
        pastedRoots.append(dbs->clsView(i)->udtViewProperties().strDescription);
    QStringList sourceDescriptions{views[1]->udtViewProperties().strDescription,
                                   views[2]->udtViewProperties().strDescription,
                                   views[0]->udtViewProperties().strDescription};
    EXPECT_EQ(pastedRoots, sourceDescriptions);
}

TEST_F(ClipboardExchangeTest, PastedFunctionsTakeAFreeNameAndTheirTextFollows)
{
    // A text holding the document's function, as one explorer object's copy
    // carries it.
    std::unique_ptr<CDatabaseSchema> copy = dbs->TakeSnapshot();
    // Copying a selection never includes functions, so the text is put together by hand: the
    // functions section is saved on its own and then placed under a root that the paste accepts.
    XMLDocument xml;
    pugi::xml_node root = xml.doc().append_child("DatabaseSchemaObjects");
    ASSERT_TRUE(DocumentFileSections::SaveAllFunctions(*copy, root, QString(), QStringLiteral("Saving")));
    XMLDocument text;
    CDatabaseSchema::InitializeXMLDocumentForSchema(text);
    // A node belongs to the XML document that made it, so it cannot simply be attached to another
    // one. The whole section is copied, together with everything below it.
    text.doc().document_element().append_copy(root);
    CClipboard::SetText(text.ToString());

    std::unique_ptr<CDatabaseSchema> other = NewDocument();
    ASSERT_TRUE(other->Paste());
    ASSERT_EQ(other->lngFunctionCount(), 1);
    EXPECT_EQ(other->clsFunction(1)->udtFunctionProperties().strRootName, QStringLiteral("OrderCount"));

    ASSERT_TRUE(dbs->Paste());
    ASSERT_EQ(dbs->lngFunctionCount(), 2);
    const udtFunctionProperties pasted = dbs->clsFunction(2)->udtFunctionProperties();
    // The name is taken in this document, unlike in the empty one above, so the root gets a
    // number. The SQL text has to change with it, or it would still create a function of the old
    // name.
    EXPECT_EQ(pasted.strRootName, QStringLiteral("OrderCount_1"));
    EXPECT_TRUE(pasted.strFunctionSQL.startsWith(QStringLiteral("CREATE FUNCTION OrderCount_1")))
        << pasted.strFunctionSQL.toStdString();
    EXPECT_NE(dbs->clsFunction(2)->lngFunctionID(), made.function->lngFunctionID());
}

TEST_F(ClipboardExchangeTest, CheckConstraintsBeyondTheCapacityAreRefusedAndThePasteGoesOn)
{
    // The document is filled up to its limit with constraints on Customers, not Orders. The copy
    // of Orders then carries just the constraint it had from the start, and that one finds no
    // place.
    while (dbs->lngCheckConstraintCount() < CDatabaseSchema::MaximumCheckConstraintCount) {
        auto constraint = std::make_unique<CCheckConstraint>();
        CCheckConstraint* added = constraint.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(constraint));
        ASSERT_TRUE(added->AddCheckConstraintSilently(made.customers->lngTableID()));
    }
    dbs->SetSelectedTable(made.orders->lngTableID(), true, false, false, false);
    dbs->Copy();
    ui().Clear();
    ui().queuedAnswers = {vbYes};
    testsupport::Launcher().editorTexts.clear();
    ASSERT_TRUE(dbs->Paste());
    EXPECT_EQ(dbs->lngCheckConstraintCount(), CDatabaseSchema::MaximumCheckConstraintCount);
    // Only the constraint is refused; the table it belongs to is pasted and takes its free name as
    // usual.
    EXPECT_NE(TableNamed(*dbs, QStringLiteral("Orders_1")), nullptr);
    ASSERT_EQ(testsupport::Launcher().editorTexts.size(), 1);
    EXPECT_TRUE(testsupport::Launcher().editorTexts.first().contains(
        QStringLiteral("CDatabaseSchema::PasteCheckConstraint().\r\nError.  A Database Schema can contain a maximum of "
                       "300 Check Constraints.\r\n\r\nThe rest of the Check Constraints will not be pasted.")))
        << testsupport::Launcher().editorTexts.first().toStdString();
}

TEST_F(ClipboardExchangeTest, TextOfPastedObjectsMovedBackIsTheTextCopied)
{
    // Each paste selects the objects in the order of the text, and a copy
    // writes the most recently selected first: two pastes bring the text's
    // order back.
    SelectSample();
    dbs->Copy();
    std::unique_ptr<CDatabaseSchema> first = NewDocument();
    ASSERT_TRUE(first->Paste());
    // The first paste moves this sample 27 across and 20 down, as the boxes at the left edge need
    // extra room. Moved back by 20, the block stays 7 further in than the source, so the later
    // pastes can shift it by a plain 20.
    ASSERT_TRUE(first->MoveSelectedObjects(20, 20, 0, 0, false, false, false));
    first->Copy();
    const QString copied = CClipboard::GetText();
    std::unique_ptr<CDatabaseSchema> second = NewDocument();
    ASSERT_TRUE(second->Paste());
    second->Copy();
    std::unique_ptr<CDatabaseSchema> third = NewDocument();
    ASSERT_TRUE(third->Paste());
    // The second and the third document each receive their first paste, so each adds 20 in both
    // directions. The move by 40 takes back both shifts together, and the texts can then be
    // compared as a whole.
    ASSERT_TRUE(third->MoveSelectedObjects(40, 40, 0, 0, false, false, false));
    EXPECT_EQ(DocumentClipboard::GetSelectedObjectsXMLForCopy(*third), copied);
}

// A pasted view that reads another pasted view reads that view's copy, and
// the original views keep reading the originals.
TEST_F(ClipboardExchangeTest, APastedViewReadsThePastedCopyOfTheViewItReads)
{
    auto object = std::make_unique<CView>();
    CView* chain = object.get();
    chain->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    dbs->Append(std::move(object));
    ASSERT_TRUE(chain->AddFromObjectSilently(ordersView->lngViewID(), enuSchemaObjectView, QString(), QString()));
    // The alias is read back after the source was added, since no alias was passed in. The
    // computed column has to use it, or its expression would not refer to the view being read.
    const QString alias = chain->udtFromObject(1).strAlias;
    const QString column = ordersView->clsColumn(1)->strColumnName();
    udtViewColumnProperties record;
    record.strColumnName = column;
    record.strComputedValue = alias + QLatin1Char('.') + column;
    ASSERT_TRUE(chain->AddColumnSilently(record, {udtSubColumn{alias, column}}));
    dbs->BuildNameLookup();
    const int32_t views = dbs->lngViewCount();
    dbs->SetSelectedTable(made.orders->lngTableID(), true, false, false, false);
    dbs->SetSelectedView(ordersView->lngViewID(), true, false, false, false);
    dbs->SetSelectedView(chain->lngViewID(), true, false, false, false);
    dbs->Copy();

    ASSERT_TRUE(dbs->Paste()) << Prompts().join(QStringLiteral("\n")).toStdString();

    ASSERT_EQ(dbs->lngViewCount(), views + 2);
    const CView* pastedOrders = nullptr;
    const CView* pastedChain = nullptr;
    for (int32_t i = views + 1; i <= views + 2; ++i) {
        const CView* view = dbs->clsView(i);
        // The two copies are told apart by what they read and not by position: the one reading a
        // table is the copy of the view over Orders, the other one is the copy of the chained
        // view.
        if (view->udtFromObject(1).enuFromObjectType == enuSchemaObjectTable)
            pastedOrders = view;
        else
            pastedChain = view;
    }
    ASSERT_NE(pastedOrders, nullptr);
    ASSERT_NE(pastedChain, nullptr);
    EXPECT_EQ(pastedChain->udtFromObject(1).lngObjectID, pastedOrders->lngViewID());
    EXPECT_EQ(pastedChain->lngColumnCount(), 1);
    // The flag stays false when the view could be resolved against the objects pasted with it.
    // Together with the single column this shows that the alias and the column link still work in
    // the copy.
    EXPECT_FALSE(pastedChain->udtViewProperties().blnManualEdit);
    EXPECT_EQ(chain->udtFromObject(1).lngObjectID, ordersView->lngViewID());
}
