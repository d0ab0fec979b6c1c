// Column changes carried into keys, unique constraints, indexes and views:
// each edit, move and deletion of a table of cases runs on a fresh small
// document with its dialogs and messages scripted, and is judged by what
// every dependent object lists afterwards; a refusal must leave the document
// and the table byte for byte as before the edit.

#include "App.h"
#include "CDatabaseSchemaColumnChangesInternal.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CIndex.h"
#include "CViewColumn.h"
#include "model/ViewTestFixture.h"
#include "modUtilities.h"

#include <pugixml.hpp>

#include <functional>
#include <sstream>

namespace {

using textconstants::CRLF;

// Customers (CustomerID key, Code, Notes text, AltID, Region), Orders
// (OrderID key, CustomerID, Code) with a key Orders > Customers, a unique
// constraint on Customers.Code, an index on Customers (Code, AltID) and a
// view Names picking A.Code from Customers as A, and a view Chain picking
// N.Code from Names as N.
class ColumnChangeTest : public ViewTest {
public:
    using ViewTest::customers;
    using ViewTest::orders;

protected:
    void SetUp() override
    {
        // The base fixture has to run first, as it supplies the two tables. The two columns
        // appended here take positions 4 and 5 of Customers, after CustomerID 1, Code 2 and Notes
        // 3; the cases below name substitutes and moves by these numbers.
        ViewTest::SetUp();
        Append(customers, Column(QStringLiteral("AltID"), QStringLiteral("Integer")));
        Append(customers, SizedColumn(QStringLiteral("Region"), QStringLiteral("VarChar"), QStringLiteral("10")));
        key = SilentKey(orders, customers);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // half-built document.
        ASSERT_TRUE(key);
        Constraint(customers, {QStringLiteral("Code")});
        // The index is handed to the document first and filled through the raw pointer, which was
        // taken before the move emptied the unique_ptr. Code comes before AltID, and the expected
        // texts depend on that order.
        auto index = std::make_unique<CIndex>();
        CIndex* added = index.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
        dbs->Append(std::move(index));
        added->SetParentTable(customers->lngTableID());
        added->AddColumn(customers->lngTableID(), QStringLiteral("Code"), 0);
        added->AddColumn(customers->lngTableID(), QStringLiteral("AltID"), 0);
        CView* names = AddView(QStringLiteral("Names"));
        ASSERT_TRUE(AddSource(names, customers, QStringLiteral("A")));
        ASSERT_TRUE(Pick(names, QStringLiteral("A"), QStringLiteral("Code")));
        // Chain reads from Names and not from the table, so a change to Customers.Code has to pass
        // through one view to reach the other.
        CView* chain = AddView(QStringLiteral("Chain"));
        ASSERT_TRUE(AddSource(chain, names, QStringLiteral("N")));
        ASSERT_TRUE(Pick(chain, QStringLiteral("N"), QStringLiteral("Code")));
        // Built once everything is in place, so the lookup covers all the objects above. Clearing
        // the recorder afterwards leaves each test to count only its own messages.
        dbs->BuildNameLookup();
        ui().Clear();
    }

    // Tables, keys, constraints, indexes and views as the document file
    // holds them.
    std::string Image()
    {
        // Saves the five sections in a fixed order into one in-memory XML document and returns its
        // text. Comparing two such texts catches differences that Describe does not print, such as
        // a changed data type or length.
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("Image");
        dbs->SaveAllTables(root, QString(), QString());
        DocumentFileSections::SaveAllForeignKeys(*dbs, root, QString(), QString());
        DocumentFileSections::SaveAllUniqueConstraints(*dbs, root, QString(), QString());
        dbs->SaveAllIndexes(root, QString(), QString());
        DocumentFileSections::SaveAllViews(*dbs, root, QString(), QString());
        std::ostringstream text;
        document.save(text);
        return text.str();
    }

    // What depends on what, in one line: each table's columns (* key),
    // then K: the keys' pairs, U: the constraints' columns, I: the indexes'
    // columns, V: each view column's sources.
    QString Describe() const
    {
        // Positions run from 1 to the count in all these collections. The parts are joined by
        // single blanks, so the result can be compared with Start as one string.
        QStringList parts;
        for (int32_t t = 1; t <= dbs->lngTableCount(); ++t) {
            const CTable* table = dbs->clsTable(t);
            QStringList columns;
            for (int32_t c = 1; c <= table->lngColumnCount(); ++c)
                columns.append(table->clsColumn(c)->strColumnName()
                               + (table->clsColumn(c)->blnPrimaryKey() ? QStringLiteral("*") : QString()));
            parts.append(table->strTableName() + QLatin1Char('(') + columns.join(QLatin1Char(',')) + QLatin1Char(')'));
        }
        QStringList keys;
        // Each pair is written child first: renaming the parent column CustomerID to ID turns
        // "CustomerID>CustomerID" into "CustomerID>ID". Several pairs of one key are separated by
        // commas, several keys by semicolons.
        for (int32_t i = 1; i <= dbs->lngForeignKeyCount(); ++i)
            keys.append(Pairs(dbs->clsForeignKey(i)));
        parts.append(QStringLiteral("K:") + keys.join(QLatin1Char(';')));
        // A single constraint without columns would print the same as no constraint at all: "U:"
        // with nothing after it.
        QStringList constraints;
        for (int32_t i = 1; i <= dbs->lngUniqueConstraintCount(); ++i)
            constraints.append(Columns(dbs->clsUniqueConstraint(i)));
        parts.append(QStringLiteral("U:") + constraints.join(QLatin1Char(';')));
        QStringList indexes;
        for (int32_t i = 1; i <= dbs->lngIndexCount(); ++i) {
            QStringList columns;
            for (int32_t c = 1; c <= dbs->clsIndex(i)->lngColumnCount(); ++c)
                columns.append(dbs->clsIndex(i)->udtIndexColumn(c).strColumnName);
            indexes.append(columns.join(QLatin1Char(',')));
        }
        parts.append(QStringLiteral("I:") + indexes.join(QLatin1Char(';')));
        QStringList views;
        // Views are separated by semicolons, so two views left without columns would print as
        // "V:;". An expected "V:" therefore means that at most one view remains.
        for (int32_t i = 1; i <= dbs->lngViewCount(); ++i) {
            QStringList columns;
            for (int32_t c = 1; c <= dbs->clsView(i)->lngColumnCount(); ++c)
                columns.append(References(dbs->clsView(i)->clsColumn(c)));
            views.append(columns.join(QLatin1Char(',')));
        }
        parts.append(QStringLiteral("V:") + views.join(QLatin1Char(';')));
        return parts.join(QLatin1Char(' '));
    }

public:
    // An edit of one column through the table, asking for the snapshot.
    bool Edit(CTable* table, const QString& column, const std::function<void(udtColumnProperties&)>& change)
    {
        // Works on a copy of the column's record and passes the old name separately, which lets
        // the table find the column even when the change is a rename. The column has to exist,
        // because its position is used without a check.
        udtColumnProperties record = table->clsColumn(table->IsColumnInTable(column))->udtColumnProperties();
        change(record);
        return table->UpdateColumn(column, record, true);
    }
    // The table deletes by position, so the name is turned into one first.
    bool Delete(CTable* table, const QString& column) { return table->DeleteColumn(table->IsColumnInTable(column)); }
    // Joins the same two tables as the key from SetUp, giving a parent column that two keys use.
    CForeignKey* SecondKey() { return SilentKey(orders, customers); }

    QStringList Titles() const
    {
        QStringList titles;
        for (const RecordedMessageBox& box : HeadlessUI().messageBoxes)
            titles.append(box.title);
        return titles;
    }

    // Set in SetUp and not owned here. Once an edit has deleted the key, this pointer must not be
    // followed.
    CForeignKey* key = nullptr;
};

// What Describe gives for the untouched fixture. It serves as the check before each case, as the
// expected state after a refusal, and as the result of accepted edits that change nothing Describe
// prints.
const QString Start = QStringLiteral("Customers(CustomerID*,Code,Notes,AltID,Region) Orders(OrderID*,CustomerID,Code) "
                                     "K:CustomerID>CustomerID U:Code I:Code,AltID V:A.Code;N.Code");

// One row of the table. The defaults answer every dialog with cancel and expect none of the
// counted ones, so a case names only what differs. Designated initializers must follow the order
// of declaration, so moving a field means reordering the cases that set it.
struct ColumnCase {
    const char* name;
    std::function<bool(ColumnChangeTest&)> act;
    // Scripted answers: the three-way choice, the picked substitute, the
    // two key dialogs, the message boxes.
    int32_t choice = 3;
    // Position of the substitute in the table as it stands before the edit, for example 4 for
    // AltID. 0 means the picker was cancelled.
    int32_t substitute = 0;
    // 1 accepts the dialog and 2 cancels it; the same holds for the data type dialog below.
    int32_t resolution = 2;
    // What the key dialogs do to the live document while open.
    std::function<void(ColumnChangeTest&)> inDialog = {};
    int32_t dataTypeDialog = 2;
    // Handed out to the message boxes through the recorder's queue.
    std::vector<int> answers = {};
    bool accepted = true;
    // The document afterwards; empty for a refusal (exactly as before).
    QString after = {};
    // The message box titles shown, in order; the dialogs opened.
    QStringList titles = {};
    // Expected number of openings. The default 0 makes a dialog that opens unasked fail the case.
    int choices = 0;
    int dataTypeDialogs = 0;
};

// Keeps the parameter out of ColumnChangeTest, so the plain tests further down can use that
// fixture without one.
class ColumnChangeCases : public ColumnChangeTest, public ::testing::WithParamInterface<ColumnCase> {};

QString Customers(const char* columns)
{
    return QStringLiteral("Customers(") + QLatin1String(columns) + QStringLiteral(")");
}

// Shorthands for the edits of the cases.
std::function<bool(ColumnChangeTest&)> Rename(bool ofOrders, const char* column, const char* newName)
{
    // This lambda is stored in the case and runs much later, so it copies its arguments; the
    // copied pointers stay good because the callers pass string literals. The inner lambda may
    // capture by reference, as it is finished before Edit returns.
    return [=](ColumnChangeTest& t) {
        return t.Edit(ofOrders ? t.orders : t.customers, QLatin1String(column),
                      [&](udtColumnProperties& r) { r.strColumnName = QLatin1String(newName); });
    };
}
std::function<bool(ColumnChangeTest&)> SetKey(bool ofOrders, const char* column, bool inKey)
{
    return [=](ColumnChangeTest& t) {
        return t.Edit(ofOrders ? t.orders : t.customers, QLatin1String(column), [&](udtColumnProperties& r) {
            r.blnPrimaryKey = inKey;
            // A primary key column cannot allow nulls, so joining the key clears the flag too.
            // Leaving the key does not touch it.
            if (inKey)
                r.blnNullable = false;
        });
    };
}
std::function<bool(ColumnChangeTest&)> SetType(bool ofOrders, const char* column, const char* dataType)
{
    return [=](ColumnChangeTest& t) {
        return t.Edit(ofOrders ? t.orders : t.customers, QLatin1String(column), [&](udtColumnProperties& r) {
            r.strDataType = QLatin1String(dataType);
            // The length belonged to the old type and would otherwise be carried over to the new
            // one.
            r.lngLength.clear();
        });
    };
}
std::function<bool(ColumnChangeTest&)> Remove(bool ofOrders, const char* column)
{
    return [=](ColumnChangeTest& t) { return t.Delete(ofOrders ? t.orders : t.customers, QLatin1String(column)); };
}

const QString DeleteQuestion = QStringLiteral("Delete references?");
// Stands for the box of a refusal written to the log and shown.
const QString LogBox = QStringLiteral("<log>");

std::vector<ColumnCase> Cases()
{
    const QString orders = QStringLiteral(" Orders(OrderID*,CustomerID,Code)");
    std::vector<ColumnCase> cases;
    // Takes the case by value and moves it into the list, so each entry can be written as a braced
    // initializer.
    auto add = [&](ColumnCase c) { cases.push_back(std::move(c)); };
    // ---- renames ----
    add({.name = "RenameReachesConstraintIndexAndView",
         .act = Rename(false, "Code", "Handle"),
         .after = Customers("CustomerID*,Handle,Notes,AltID,Region") + orders
                  + QStringLiteral(" K:CustomerID>CustomerID U:Handle I:Handle,AltID V:A.Handle;N.Handle")});
    add({.name = "RenameOfParentKeyColumnReachesKey",
         .act = Rename(false, "CustomerID", "ID"),
         .after = Customers("ID*,Code,Notes,AltID,Region") + orders
                  + QStringLiteral(" K:CustomerID>ID U:Code I:Code,AltID V:A.Code;N.Code")});
    // Only the child side of the pair changes. Customers and everything that hangs on it stay as
    // they were.
    add({.name = "RenameOfChildKeyColumnReachesKey",
         .act = Rename(true, "CustomerID", "Buyer"),
         .after = Customers("CustomerID*,Code,Notes,AltID,Region")
                  + QStringLiteral(" Orders(OrderID*,Buyer,Code) K:Buyer>CustomerID U:Code I:Code,AltID V:A.Code;N.Code")});
    // A change of letter case alone reaches the constraint and the index;
    // the views read the column without regard to case and keep their text.
    add({.name = "RenameOfLetterCaseOnly",
         .act = Rename(false, "Code", "CODE"),
         .after = Customers("CustomerID*,CODE,Notes,AltID,Region") + orders
                  + QStringLiteral(" K:CustomerID>CustomerID U:CODE I:CODE,AltID V:A.Code;N.Code")});
    // Notes is in no key, constraint, index or view, so the table's own column list is the only
    // thing to change.
    add({.name = "RenameOfUnusedColumn",
         .act = Rename(false, "Notes", "Remarks"),
         .after = Customers("CustomerID*,Code,Remarks,AltID,Region") + orders
                  + QStringLiteral(" K:CustomerID>CustomerID U:Code I:Code,AltID V:A.Code;N.Code")});
    // ---- leaving the key that a foreign key references ----
    add({.name = "LeaveKeyCancelled", .act = SetKey(false, "CustomerID", false), .choice = 3, .accepted = false,
         .choices = 1});
    // Choice 2 removes the foreign key as a whole. Orders.CustomerID survives as an ordinary
    // column, and constraint, index and views do not depend on the key.
    add({.name = "LeaveKeyDeleteTakesTheKey",
         .act = SetKey(false, "CustomerID", false),
         .choice = 2,
         .after = Customers("CustomerID,Code,Notes,AltID,Region") + orders
                  + QStringLiteral(" K: U:Code I:Code,AltID V:A.Code;N.Code"),
         .choices = 1});
    // Choice 1 with position 4 makes AltID the key column in place of CustomerID. The foreign key
    // keeps its child column and now points at AltID, hence "CustomerID>AltID".
    add({.name = "LeaveKeySubstitute",
         .act = SetKey(false, "CustomerID", false),
         .choice = 1,
         .substitute = 4,
         .after = Customers("CustomerID,Code,Notes,AltID*,Region") + orders
                  + QStringLiteral(" K:CustomerID>AltID U:Code I:Code,AltID V:A.Code;N.Code"),
         .choices = 1});
    // Backing out of the picker refuses the whole edit, not just the substitution.
    add({.name = "LeaveKeySubstituteCancelled", .act = SetKey(false, "CustomerID", false), .choice = 1,
         .substitute = 0, .accepted = false, .choices = 1});
    // Orders is the child of the only key and nothing references it, so its key column can leave
    // without a dialog.
    add({.name = "LeaveKeyOfUnreferencedTable",
         .act = SetKey(true, "OrderID", false),
         .after = Customers("CustomerID*,Code,Notes,AltID,Region")
                  + QStringLiteral(" Orders(OrderID,CustomerID,Code) K:CustomerID>CustomerID U:Code I:Code,AltID "
                                   "V:A.Code;N.Code")});
    // ---- joining the key ----
    // The dialog adds the new key column to the key (and so to Orders).
    const auto addToKey = [](ColumnChangeTest& t) {
        // Position 4 is AltID. The key picks the matching child column itself and returns its name
        // in the last argument, which is not needed here.
        QString child;
        EXPECT_TRUE(t.key->AddColumn(t.customers->lngTableID(), 4, child));
    };
    // The dialog has already altered the key and Orders when it is cancelled, so the refusal has
    // to take back work done while it was open, not only the column's own change.
    add({.name = "JoinKeyReferencedCancelled", .act = SetKey(false, "AltID", true), .resolution = 2,
         .inDialog = addToKey, .accepted = false});
    // The new child column AltID lands in Orders directly after CustomerID, ahead of Code, and the
    // key now has two pairs.
    add({.name = "JoinKeyReferencedOK",
         .act = SetKey(false, "AltID", true),
         .resolution = 1,
         .inDialog = addToKey,
         .after = Customers("CustomerID*,Code,Notes,AltID*,Region")
                  + QStringLiteral(" Orders(OrderID*,CustomerID,AltID,Code) K:CustomerID>CustomerID,AltID>AltID U:Code "
                                   "I:Code,AltID V:A.Code;N.Code")});
    // CustomerID is the child side of the foreign key, but Orders itself is referenced by none, so
    // no dialog is needed and the pair is unchanged.
    add({.name = "JoinKeyOfUnreferencedTable",
         .act = SetKey(true, "CustomerID", true),
         .after = Customers("CustomerID*,Code,Notes,AltID,Region")
                  + QStringLiteral(" Orders(OrderID*,CustomerID*,Code) K:CustomerID>CustomerID U:Code I:Code,AltID "
                                   "V:A.Code;N.Code")});
    // ---- data types ----
    add({.name = "TypeOfConstraintColumnToText", .act = SetType(false, "Code", "Text"), .accepted = false,
         .titles = {LogBox}});
    // AltID is in no constraint, so here the index alone is enough to refuse the type.
    add({.name = "TypeOfIndexColumnToImage", .act = SetType(false, "AltID", "Image"), .accepted = false,
         .titles = {LogBox}});
    add({.name = "TypeOfKeyColumnDialogCancelled", .act = SetType(true, "CustomerID", "BigInt"),
         .dataTypeDialog = 2, .accepted = false, .dataTypeDialogs = 1});
    // Describe prints no data types, so an accepted type change reads the same as Start; the
    // dialog count is what shows that the key was noticed.
    add({.name = "TypeOfKeyColumnDialogOK",
         .act = SetType(true, "CustomerID", "BigInt"),
         .dataTypeDialog = 1,
         .after = Start,
         .dataTypeDialogs = 1});
    // The column Code of Orders shares only its name with the one in Customers. Nothing depends on
    // it, so no dialog may open.
    add({.name = "TypeOfUnusedColumn", .act = SetType(true, "Code", "NVarChar"), .after = Start});
    // ---- order ----
    add({.name = "MoveKeepsEveryUse",
         .act = [](ColumnChangeTest& t) { return t.customers->MoveColumn(2, 5); },
         .after = Customers("CustomerID*,Notes,AltID,Region,Code") + orders
                  + QStringLiteral(" K:CustomerID>CustomerID U:Code I:Code,AltID V:A.Code;N.Code")});
    // ---- deletion ----
    add({.name = "DeleteUnusedColumnAsksNothing",
         .act = Remove(false, "Notes"),
         .after = Customers("CustomerID*,Code,AltID,Region") + orders
                  + QStringLiteral(" K:CustomerID>CustomerID U:Code I:Code,AltID V:A.Code;N.Code")});
    add({.name = "DeleteCancelled", .act = Remove(false, "Code"), .choice = 3, .accepted = false, .choices = 1});
    // Region, at position 5 before the deletion, takes over every use of Code. Names then offers a
    // column called Region, so Chain has to change to N.Region as well.
    add({.name = "DeleteSubstitute",
         .act = Remove(false, "Code"),
         .choice = 1,
         .substitute = 5,
         .after = Customers("CustomerID*,Notes,AltID,Region")
                  + orders + QStringLiteral(" K:CustomerID>CustomerID U:Region I:Region,AltID V:A.Region;N.Region"),
         .choices = 1});
    add({.name = "DeleteSubstitutePickerCancelled", .act = Remove(false, "Code"), .choice = 1, .substitute = 0,
         .accepted = false, .choices = 1});
    // Position 1 is CustomerID, the parent column of the foreign key. The choice is turned down
    // with a message box and the document stays as it was.
    add({.name = "DeleteSubstituteParentOfKeyRefused", .act = Remove(false, "Code"), .choice = 1, .substitute = 1,
         .accepted = false, .titles = {QStringLiteral("Substitute Error")}, .choices = 1});
    // The constraint had only Code and goes entirely, while the index had a second column and
    // shrinks to AltID. The view columns go in both Names and Chain.
    add({.name = "DeleteOnlyColumnConfirmed",
         .act = Remove(false, "Code"),
         .choice = 2,
         .answers = {vbYes},
         .after = Customers("CustomerID*,Notes,AltID,Region") + orders
                  + QStringLiteral(" K:CustomerID>CustomerID U: I:AltID V:"),
         .titles = {DeleteQuestion},
         .choices = 1});
    add({.name = "DeleteOnlyColumnDeclined", .act = Remove(false, "Code"), .choice = 2, .answers = {vbNo},
         .accepted = false, .titles = {DeleteQuestion}, .choices = 1});
    // Two keys use the column: the walk examines the position it deleted
    // from again and takes the second key too.
    add({.name = "DeleteParentKeyColumnTakesBothKeys",
         .act = [](ColumnChangeTest& t) {
             // Added inside the action and not in SetUp, so the check against Start still holds
             // when the case begins.
             t.SecondKey();
             return t.Delete(t.customers, QStringLiteral("CustomerID"));
         },
         .choice = 2,
         .answers = {vbYes},
         .after = Customers("Code,Notes,AltID,Region") + orders + QStringLiteral(" K: U:Code I:Code,AltID V:A.Code;N.Code"),
         .titles = {DeleteQuestion},
         .choices = 1});
    // From the child side: answering No to the question leaves the key and the column of Orders in
    // place.
    add({.name = "DeleteChildKeyColumnDeclined", .act = Remove(true, "CustomerID"), .choice = 2, .answers = {vbNo},
         .accepted = false, .titles = {DeleteQuestion}, .choices = 1});
    return cases;
}

} // namespace

TEST_P(ColumnChangeCases, ResultAndWhatFollows)
{
    const ColumnCase& c = GetParam();
    // Fatal on purpose: if the fixture has drifted, the expected texts below mean nothing.
    ASSERT_EQ(Describe(), Start);
    editors.substituteDeleteCancelAnswer = c.choice;
    editors.substituteColumn = c.substitute;
    // The callbacks hold references to the case and the fixture, both of which outlive the edit.
    // Whatever the case does to the document happens before the answer is returned, as it would
    // with an open dialog.
    dialogs.onResolution = [&](CDatabaseSchema*, int32_t, int32_t) {
        if (c.inDialog)
            c.inDialog(*this);
        return c.resolution;
    };
    dialogs.onDataTypeChange = [&](CDatabaseSchema*, int32_t, int32_t) {
        if (c.inDialog)
            c.inDialog(*this);
        return c.dataTypeDialog;
    };
    ui().queuedAnswers = c.answers;
    // Taken before the edit, as a refusal is measured against this text.
    const std::string before = Image();
    dbs->setBlnDirty(false);

    EXPECT_EQ(c.act(*this), c.accepted);

    if (c.accepted) {
        EXPECT_EQ(Describe(), c.after);
    } else {
        // The short description comes first because its difference is easy to read; the full image
        // then catches whatever it leaves out.
        EXPECT_EQ(Describe(), Start);
        EXPECT_EQ(Image(), before);
    }
    QStringList titles = c.titles;
    // The title is the product's name, which is looked up at run time, so the table holds a
    // placeholder that is replaced here.
    titles.replaceInStrings(LogBox, App::ProductName());
    EXPECT_EQ(Titles(), titles);
    EXPECT_EQ(editors.substituteDeleteCancelCalls, c.choices);
    EXPECT_EQ(dialogs.dataTypeChanges, c.dataTypeDialogs);
    // Has to be off after refusals too: while it is on, a further edit counts as nested and is not
    // carried into the dependents.
    EXPECT_FALSE(dbs->blnProcessingColumnReferences());
}

// The case names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Columns, ColumnChangeCases, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ColumnCase>& info) { return info.param.name; });

TEST_F(ColumnChangeTest, DeleteQuestionNamesWhatGoesCompletely)
{
    struct Case {
        bool ofOrders;
        const char* column;
        // Empty: nothing is asked and the answer is Yes.
        QString prompt;
    };
    const QString tail = CRLF + QStringLiteral("Any reference that matches this criteria will be completely deleted.")
                         + CRLF + CRLF + QStringLiteral("Are you sure?");
    // Code is alone in the constraint. Orders.CustomerID is a child column and also alone in its
    // key, so both sentences appear. AltID shares the index with Code and is in no key, so there
    // is nothing to ask.
    const std::vector<Case> cases = {
        {false, "Code", QStringLiteral("This is the only column in one or more references.\t") + tail},
        {true, "CustomerID",
         QStringLiteral("This is a child column in one or more Foreign Keys.") + CRLF
             + QStringLiteral("This is also the only column in one or more references.\t") + tail},
        {false, "AltID", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        ui().Clear();
        // With No queued, a question that is asked returns false and one that is skipped returns
        // true, so the answer alone shows whether the box came up.
        ui().queuedAnswers = {vbNo};
        CTable* table = c.ofOrders ? orders : customers;
        const int32_t tableIndex = dbs->GetTableIndexFromID(table->lngTableID());
        const bool answer = DocumentColumnChanges::ConfirmDeleteAllTableColumnReferences(*dbs, tableIndex,
                                                                                         table->IsColumnInTable(
                                                                                             QLatin1String(c.column)));
        EXPECT_EQ(answer, c.prompt.isEmpty());
        if (c.prompt.isEmpty()) {
            EXPECT_TRUE(ui().messageBoxes.empty());
            // Without a box there is no first entry to look at below.
            continue;
        }
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, c.prompt);
        // The second button is the default, so pressing Enter on this question means No.
        EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    }
}

// A child column that shares its key with another pair is not the only
// column of that key: the key loses the pair, not the whole key.
TEST_F(ColumnChangeTest, DeleteQuestionForAChildColumnBesideOthers)
{
    // Stands for the user adding AltID to the key in the dialog and accepting, which gives the key
    // its second pair.
    dialogs.onResolution = [&](CDatabaseSchema*, int32_t, int32_t) {
        QString child;
        EXPECT_TRUE(key->AddColumn(customers->lngTableID(), 4, child));
        return 1;
    };
    ASSERT_TRUE(Edit(customers, QStringLiteral("AltID"), [](udtColumnProperties& r) {
        r.blnPrimaryKey = true;
        r.blnNullable = false;
    }));
    // The question depends on the key having two pairs, so the test stops here if the setup did
    // not produce them.
    ASSERT_EQ(Pairs(key), QStringLiteral("CustomerID>CustomerID,AltID>AltID"));
    ui().Clear();
    ui().queuedAnswers = {vbNo};
    const int32_t tableIndex = dbs->GetTableIndexFromID(orders->lngTableID());

    EXPECT_FALSE(
        DocumentColumnChanges::ConfirmDeleteAllTableColumnReferences(*dbs, tableIndex,
                                                                     orders->IsColumnInTable(QStringLiteral("AltID"))));

    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    // The sentence about the only column is absent, and the closing line speaks of a Constraint
    // where the other question says reference.
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("This is a child column in one or more Foreign Keys.\t") + CRLF
                  + QStringLiteral("Any Constraint that matches this criteria will be completely deleted.") + CRLF + CRLF
                  + QStringLiteral("Are you sure?"));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Delete references?"));
}

// A column leaving a referenced key with a substitute that is already a key
// column: "Substitution Error", and the edit is undone with the document.
TEST_F(ColumnChangeTest, SubstituteAlreadyInTheKeyIsRefused)
{
    // Set on the column directly and not through the table's UpdateColumn, so AltID joins the
    // primary key without any dialog and the foreign key keeps its single pair.
    udtColumnProperties record = customers->clsColumn(4)->udtColumnProperties();
    record.blnPrimaryKey = true;
    record.blnNullable = false;
    customers->clsColumn(4)->setUdtColumnProperties(record);
    // Taken after AltID became a key column, so the refusal has to keep that change and undo only
    // the edit that follows.
    const std::string before = Image();
    editors.substituteDeleteCancelAnswer = 1;
    editors.substituteColumn = 4;
    EXPECT_FALSE(Edit(customers, QStringLiteral("CustomerID"), [](udtColumnProperties& r) { r.blnPrimaryKey = false; }));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Substitution Error"));
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("You cannot use AltID as a substitute column") + CRLF
                                               + QStringLiteral("because it is already a Primary Key column."));
    EXPECT_EQ(Image(), before);
}

// Renaming a column inside a running dispatch changes it without a
// propagation of its own: the keys keep the old name.
TEST_F(ColumnChangeTest, NestedDispatchAnswersAtOnce)
{
    // Starts as false, so the check at the end also fails if the dialog never opened.
    bool nestedResult = false;
    dialogs.onDataTypeChange = [&](CDatabaseSchema*, int32_t, int32_t) {
        EXPECT_TRUE(dbs->blnProcessingColumnReferences());
        // Runs while the outer type change is still waiting for its dialog. The rename reaches the
        // column itself, but the constraint goes on listing Code.
        nestedResult = Edit(customers, QStringLiteral("Code"), [](udtColumnProperties& r) {
            r.strColumnName = QStringLiteral("Handle");
        });
        return 1;
    };
    EXPECT_TRUE(Edit(orders, QStringLiteral("CustomerID"), [](udtColumnProperties& r) {
        r.strDataType = QStringLiteral("BigInt");
    }));
    EXPECT_TRUE(nestedResult);
    // The nested edit opened no dialog of its own; the one counted belongs to the outer edit.
    EXPECT_EQ(dialogs.dataTypeChanges, 1);
    EXPECT_EQ(customers->clsColumn(2)->strColumnName(), QStringLiteral("Handle"));
    EXPECT_EQ(Columns(dbs->clsUniqueConstraint(1)), QStringLiteral("Code"));
    // The flag is cleared once the outer edit is done, so the next edit is carried through in full
    // again.
    EXPECT_FALSE(dbs->blnProcessingColumnReferences());
}
