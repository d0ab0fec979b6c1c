// The collection pattern of the document's stored procedures, functions,
// triggers, rules, user-defined types and check constraints, one suite over
// the six kinds:
// adding through the editor with the ID given back, the limit with its
// texts, loading beyond the limit, item elements in the wrong letter case,
// rename detection on edit, deleting with and without the question,
// inserting and moving where the kind has a creation order, and the manage
// dialog's result. Then what only triggers and rules do.

#include "CCheckConstraint.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CFunction.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CType.h"
#include "IObjectDialogs.h"
#include "model/TriggerTestFixture.h"
#include "modUtilities.h"
#include "modXMLUtilities.h"
#include "support/FakeManageDialogs.h"
#include "support/FakeObjectDialogs.h"

#include <functional>
#include <stdexcept>

namespace {

using coretest::ExplorerCall;
using textconstants::CRLF;

// What the suite needs of one kind, bound to the fixture's document.
struct CollectionKind {
    // Also the source of names the code builds: "StoredProcedure" gives the container
    // "StoredProcedures", the lower-case element "storedprocedure" and the method names inside the
    // expected messages, so it must match the document's spelling exactly.
    QString stem;      // "StoredProcedure": the procedures' names
    QString words;     // "Stored Procedure": the messages' words
    QString plural;    // "Stored Procedures"
    // First line of the refusal at the limit. It stays empty for check constraints, whose
    // loadRefusal builds the whole text instead.
    QString loadHeading;
    // Compared with the kind that the explorer calls carry, so that a call for another kind of
    // object does not count.
    int32_t code = 0;
    // False for types: their names are not entered in the document's name index, so an accepted
    // add leaves IsDuplicateObjectName false.
    bool inNameIndex = true;
    // False for functions: the explorer hears of them after an OK even when the name stayed the
    // same, and the pass over the reference names is not run for them.
    bool reportsOnlyRenames = true;
    // False for rules and types. Their insert and move are left empty, and calling an empty
    // std::function throws, so a test must look at this flag before it uses either.
    bool creationOrder = true;
    enuManageDialog dialog = enuManageDialog::StoredProcedures;
    // Appends straight to the collection and so passes by the limit check that add meets. Where
    // the kind is in the name index, this function has to enter the name itself.
    std::function<void(const QString& name)> make;              // one object without a dialog
    // A result of 1 is OK and 2 is Cancel. The script stays in force for later calls until it is
    // set again.
    std::function<void(int32_t result, const QString& name)> scriptEditor;  // what the editor does and answers
    std::function<bool()> add;
    // The new object goes before or after the one with this ID. With -1, the ID of no object, and
    // after set to true, it goes to the end.
    std::function<bool(int32_t referenceID, bool after)> insert;
    // Both are positions counted from 1, and "to" is where the object stands once the move is
    // done.
    std::function<bool(int32_t from, int32_t to)> move;
    // The name is written on OK and left as the caller had it on Cancel.
    std::function<bool(int32_t id, QString& name)> edit;
    std::function<bool(int32_t id, bool confirm)> remove;
    std::function<bool()> manage;
    std::function<void(QString& name, int32_t& id)> newInformation;
    std::function<bool(QString& message)> canAdd;
    std::function<int32_t()> count;
    std::function<int32_t(int32_t position)> idAt;
    std::function<QString(int32_t position)> nameAt;
    // Empties the collection but leaves the name index alone. The fixture's RemoveAll does both.
    std::function<void()> removeAll;
    std::function<bool(pugi::xml_node parent)> save;
    // Takes the container element itself, not its parent, and reads the item elements below it.
    std::function<void(const pugi::xml_node& container)> load;
    // The loader's refusal at the limit, when its layout is the kind's own.
    std::function<QString(const QString& limit)> loadRefusal;
    // What the question before a delete must show. No is the default button, and the check
    // constraints add the question icon.
    int32_t deleteButtons = vbYesNo + vbDefaultButton2;
};

} // namespace

// Runs each test once per kind. The parameter string picks the kind, Kind() turns it into a table
// of values and functions, and the tests work through that table without naming a concrete class.
class CodeObjectCollectionTest : public TriggerTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The base comes first because Kind() needs its document and tables. The dirty flag, explorer
    // calls and UI record are cleared last, so that nothing done while setting up is counted by a
    // test.
    void SetUp() override
    {
        TriggerTest::SetUp();
        InstallObjectDialogs(&objectDialogs);
        kind = Kind(GetParam());
        dbs->setBlnDirty(false);
        window.calls.clear();
        ui().Clear();
    }
    // The fake dialogs are a member of this fixture, so the installed pointer is taken back before
    // the object behind it can go away.
    void TearDown() override
    {
        InstallObjectDialogs(nullptr);
        TriggerTest::TearDown();
    }

    // Fills the table for one kind. An unknown string is not refused but falls through to the
    // types, so a misspelt parameter would run the type tests a second time.
    CollectionKind Kind(const QString& which)
    {
        // The functions below capture this reference and outlive the call. That works because they
        // then refer to the document itself, not to a local, but the fixture must keep the same
        // document while the table is in use.
        CDatabaseSchema& d = *dbs;
        CollectionKind k;
        if (which == QLatin1String("StoredProcedure")) {
            // The values go by position, the three flags being inNameIndex, reportsOnlyRenames and
            // creationOrder. The assignment replaces the whole table, so it must come before the
            // functions are set.
            k = {"StoredProcedure", "Stored Procedure", "Stored Procedures",
                 "CDatabaseSchema::LoadStoredProcedure().  Error", enuSchemaObjectStoredProcedure, true, true, true,
                 enuManageDialog::StoredProcedures};
            // Append takes the ownership, so the plain pointer is fetched first and used
            // afterwards. The name comes out of the CREATE statement, which is why the index entry
            // is made only after the properties are set.
            k.make = [&d](const QString& name) {
                auto object = std::make_unique<CStoredProcedure>();
                CStoredProcedure* added = object.get();
                added->SetDatabaseSchema(&d, d.lngNewSchemaObjectIndex());
                d.Append(std::move(object));
                added->setUdtStoredProcedureProperties(
                    {QString(), QString(), QStringLiteral("CREATE PROCEDURE ") + name + QStringLiteral("\r\nAS\r\nSELECT 1")});
                d.AddToNameLookup(added->lngStoredProcedureID(), added->strStoredProcedureName(), QString());
            };
            // The body selects 2 where make() selects 1, so even an edit that keeps the name
            // changes the script.
            k.scriptEditor = [this](int32_t result, const QString& name) {
                codeDialogs.addEditStoredProcedure.result = result;
                codeDialogs.addEditStoredProcedure.text = QStringLiteral("CREATE PROCEDURE ") + name
                                                          + QStringLiteral("\r\nAS\r\nSELECT 2");
            };
            k.add = [&d] {
                int32_t tableID = 0;
                return d.AddStoredProcedure(tableID);
            };
            k.insert = [&d](int32_t id, bool after) { return d.InsertStoredProcedureByCreationOrder(id, after, 0); };
            k.move = [&d](int32_t from, int32_t to) { return d.MoveStoredProcedureCreationOrder(from, to); };
            k.edit = [&d](int32_t id, QString& name) { return d.EditStoredProcedure(id, name); };
            k.remove = [&d](int32_t id, bool confirm) { return d.DeleteStoredProcedure(id, confirm); };
            k.manage = [&d] { return d.ManageStoredProcedures(); };
            k.newInformation = [&d](QString& name, int32_t& id) { d.GetNewStoredProcedureInformation(name, id); };
            k.canAdd = [&d](QString& message) { return DocumentAdding::CanIAddAnotherStoredProcedure(d, message); };
            k.count = [&d] { return d.lngStoredProcedureCount(); };
            k.idAt = [&d](int32_t i) { return d.clsStoredProcedure(i)->lngStoredProcedureID(); };
            k.nameAt = [&d](int32_t i) { return d.clsStoredProcedure(i)->strStoredProcedureName(); };
            // Positions start at 1 and close up after a removal, so taking the first one until the
            // count is 0 reaches each object.
            k.removeAll = [&d] {
                while (d.lngStoredProcedureCount() > 0)
                    d.RemoveAt<CStoredProcedure>(1);
            };
            k.save = [&d](pugi::xml_node p) { return DocumentFileSections::SaveAllStoredProcedures(d, p, QString(), QString()); };
            k.load = [&d](const pugi::xml_node& c) { DocumentFileSections::LoadAllStoredProcedures(d, c, QStringLiteral("Now Loading")); };
        } else if (which == QLatin1String("Function")) {
            // The middle flag is false here: functions report their name to the explorer after
            // each OK, renamed or not.
            k = {"Function", "Function", "Functions", "CDatabaseSchema::LoadFunction().  Error.",
                 enuSchemaObjectFunction, true, false, true, enuManageDialog::Functions};
            k.make = [&d](const QString& name) {
                auto object = std::make_unique<CFunction>();
                CFunction* added = object.get();
                added->SetDatabaseSchema(&d, d.lngNewSchemaObjectIndex());
                d.Append(std::move(object));
                // The shortest complete function. As with the procedures, the name is taken from
                // the text between CREATE FUNCTION and the parentheses.
                added->setUdtFunctionProperties({QString(), QString(), QStringLiteral("CREATE FUNCTION ") + name
                                                                           + QStringLiteral("()\r\nRETURNS int\r\nAS\r\nBEGIN RETURN 1 END")});
                d.AddToNameLookup(added->lngFunctionID(), added->strFunctionName(), QString());
            };
            k.scriptEditor = [this](int32_t result, const QString& name) {
                codeDialogs.addEditFunction.result = result;
                codeDialogs.addEditFunction.text = QStringLiteral("CREATE FUNCTION ") + name
                                                   + QStringLiteral("()\r\nRETURNS int\r\nAS\r\nBEGIN RETURN 2 END");
            };
            k.add = [&d] { return d.AddFunction(); };
            k.insert = [&d](int32_t id, bool after) { return d.InsertFunctionByCreationOrder(id, after); };
            k.move = [&d](int32_t from, int32_t to) { return d.MoveFunctionCreationOrder(from, to); };
            k.edit = [&d](int32_t id, QString& name) { return d.EditFunction(id, name); };
            k.remove = [&d](int32_t id, bool confirm) { return d.DeleteFunction(id, confirm); };
            k.manage = [&d] { return d.ManageFunctions(); };
            k.newInformation = [&d](QString& name, int32_t& id) { d.GetNewFunctionInformation(name, id); };
            k.canAdd = [&d](QString& message) { return DocumentAdding::CanIAddAnotherFunction(d, message); };
            k.count = [&d] { return d.lngFunctionCount(); };
            k.idAt = [&d](int32_t i) { return d.clsFunction(i)->lngFunctionID(); };
            k.nameAt = [&d](int32_t i) { return d.clsFunction(i)->strFunctionName(); };
            k.removeAll = [&d] {
                while (d.lngFunctionCount() > 0)
                    d.RemoveAt<CFunction>(1);
            };
            k.save = [&d](pugi::xml_node p) { return DocumentFileSections::SaveAllFunctions(d, p, QString(), QString()); };
            k.load = [&d](const pugi::xml_node& c) { DocumentFileSections::LoadAllFunctions(d, c, QStringLiteral("Now Loading")); };
        } else if (which == QLatin1String("Trigger")) {
            k = {"Trigger", "Trigger", "Triggers", "CDatabaseSchema::LoadTrigger().  Errors", enuSchemaObjectTrigger,
                 true, true, true, enuManageDialog::Triggers};
            // Custom-named triggers on Orders (new ones start custom-named):
            // their names are their roots.
            d.setBlnSchemaUseCustomNames(true);
            // The fixture's helpers create the trigger on Orders without an editor and then give
            // it the name, so nothing is put in the name index here.
            k.make = [this](const QString& name) { NameTrigger(SilentTrigger(orders->lngTableID()), name); };
            k.scriptEditor = [this](int32_t result, const QString& name) {
                codeDialogs.addEditTrigger.result = result;
                // The fake editor applies this to the record it is given instead of replacing it,
                // so fields that are not named here keep what the document put in.
                codeDialogs.addEditTrigger.editRecord = [name](udtTriggerProperties& record) {
                    // The root is the whole name only with custom naming on and both affixes
                    // empty. Without these lines "Alpha" would come back with a prefix or suffix
                    // wherever the record carries one.
                    record.blnUseCustomName = true;
                    record.udtCustomNamingItem.strPrefix.clear();
                    record.udtCustomNamingItem.strSuffix.clear();
                    record.strRootName = name;
                    record.blnInsert = true;
                    record.strTriggerSQL = QStringLiteral("PRINT 1");
                };
            };
            // Captures the fixture and not just the document, because the parent table's ID is
            // read from orders at the moment of the call.
            k.add = [this] { return dbs->AddTrigger(orders->lngTableID()); };
            k.insert = [this](int32_t id, bool after) {
                return dbs->InsertTriggerByCreationOrder(id, after, orders->lngTableID());
            };
            k.move = [&d](int32_t from, int32_t to) { return d.MoveTriggerCreationOrder(from, to); };
            k.edit = [&d](int32_t id, QString& name) { return d.EditTrigger(id, name); };
            k.remove = [&d](int32_t id, bool confirm) { return d.DeleteTrigger(id, confirm); };
            k.manage = [&d] { return d.ManageTriggers(); };
            k.newInformation = [&d](QString& name, int32_t& id) { d.GetNewTriggerInformation(name, id); };
            k.canAdd = [&d](QString& message) { return DocumentAdding::CanIAddAnotherTrigger(d, message); };
            k.count = [&d] { return d.lngTriggerCount(); };
            k.idAt = [&d](int32_t i) { return d.clsTrigger(i)->lngTriggerID(); };
            k.nameAt = [&d](int32_t i) { return d.clsTrigger(i)->strTriggerName(); };
            k.removeAll = [&d] {
                while (d.lngTriggerCount() > 0)
                    d.RemoveAt<CTrigger>(1);
            };
            k.save = [&d](pugi::xml_node p) { return DocumentFileSections::SaveAllTriggers(d, p, QString(), QString()); };
            k.load = [&d](const pugi::xml_node& c) { DocumentFileSections::LoadAllTriggers(d, c, QStringLiteral("Now Loading")); };
        } else if (which == QLatin1String("Rule")) {
            // The last flag is false, so insert and move are not set for this kind.
            k = {"Rule", "Rule", "Rules", "CDatabaseSchema::LoadRule().  Error.", enuSchemaObjectRule, true, true, false,
                 enuManageDialog::Rules};
            // A rule's name is a property of its own and is not read from the SQL, so it is set
            // separately, and before the index entry that reads it back.
            k.make = [&d](const QString& name) {
                auto object = std::make_unique<CRule>();
                CRule* added = object.get();
                added->SetDatabaseSchema(&d, d.lngNewSchemaObjectIndex());
                d.Append(std::move(object));
                added->setStrRuleName(name);
                added->setStrRuleSQL(QStringLiteral("@value > 0"));
                d.AddToNameLookup(added->lngRuleID(), added->strRuleName(), QString());
            };
            k.scriptEditor = [this](int32_t result, const QString& name) {
                objectDialogs.addEditRule.result = result;
                // This hook gets the rule object itself, where the triggers and check constraints
                // get a record. What it sets is therefore already in the object when the editor
                // answers Cancel, and the document has to undo it.
                objectDialogs.addEditRule.edit = [name](CRule& rule) {
                    rule.setStrRuleName(name);
                    rule.setStrRuleSQL(QStringLiteral("@value < 10"));
                };
            };
            k.add = [&d] { return d.AddRule(); };
            k.edit = [&d](int32_t id, QString& name) { return d.EditRule(id, name); };
            k.remove = [&d](int32_t id, bool confirm) { return d.DeleteRule(id, confirm); };
            k.manage = [&d] { return d.ManageRules(); };
            k.newInformation = [&d](QString& name, int32_t& id) { d.GetNewRuleInformation(name, id); };
            k.canAdd = [&d](QString& message) { return DocumentAdding::CanIAddAnotherRule(d, message); };
            k.count = [&d] { return d.lngRuleCount(); };
            k.idAt = [&d](int32_t i) { return d.clsRule(i)->lngRuleID(); };
            k.nameAt = [&d](int32_t i) { return d.clsRule(i)->strRuleName(); };
            k.removeAll = [&d] {
                while (d.lngRuleCount() > 0)
                    d.RemoveAt<CRule>(1);
            };
            k.save = [&d](pugi::xml_node p) { return DocumentFileSections::SaveAllRules(d, p, QString(), QString()); };
            k.load = [&d](const pugi::xml_node& c) { DocumentFileSections::LoadAllRules(d, c, QStringLiteral("Now Loading")); };
        } else if (which == QLatin1String("CheckConstraint")) {
            // The load heading is left empty because loadRefusal below supplies the complete text.
            k = {"CheckConstraint", "Check Constraint", "Check Constraints", QString(), enuSchemaObjectCheckConstraint,
                 true, true, true, enuManageDialog::CheckConstraints};
            // Custom-named constraints on Orders without a "#": their names
            // are their roots.
            d.setBlnSchemaUseCustomNames(true);
            k.make = [this](const QString& name) {
                auto object = std::make_unique<CCheckConstraint>();
                CCheckConstraint* added = object.get();
                added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
                dbs->Append(std::move(object));
                // Gives the constraint its table before the properties are touched. The record
                // read next is the one that this step has filled.
                EXPECT_TRUE(added->AddCheckConstraintSilently(orders->lngTableID()));
                udtCheckConstraintProperties record = added->udtCheckConstraintProperties();
                record.blnUseCustomName = true;
                added->setUdtCheckConstraintProperties(record);
                // The record is read again after the switch to custom naming, so the name and
                // affixes below are set on top of what the setter left and not on the older copy.
                record = added->udtCheckConstraintProperties();
                record.strRootName = name;
                record.udtNamingItem.strPrefix.clear();
                record.udtNamingItem.strSuffix.clear();
                added->setUdtCheckConstraintProperties(record);
                dbs->AddToNameLookup(added->lngCheckConstraintID(), added->strCheckConstraintName(), QString());
            };
            k.scriptEditor = [this](int32_t result, const QString& name) {
                // Starts from an empty script, so that nothing set by an earlier call stays in
                // force beside the new result and hook.
                objectDialogs.addEditCheckConstraint = {};
                objectDialogs.addEditCheckConstraint.result = result;
                objectDialogs.addEditCheckConstraint.editRecord = [name](udtCheckConstraintProperties& record) {
                    record.blnUseCustomName = true;
                    record.udtNamingItem.strPrefix.clear();
                    record.udtNamingItem.strSuffix.clear();
                    record.strRootName = name;
                    record.strCheckConstraintSQL = QStringLiteral("OrderID > 0");
                };
            };
            k.add = [this] { return dbs->AddCheckConstraint(orders->lngTableID()); };
            k.insert = [this](int32_t id, bool after) {
                return dbs->InsertCheckConstraintByCreationOrder(id, after, orders->lngTableID());
            };
            k.move = [&d](int32_t from, int32_t to) { return d.MoveCheckConstraintCreationOrder(from, to); };
            k.edit = [&d](int32_t id, QString& name) { return d.EditCheckConstraint(id, name); };
            k.remove = [&d](int32_t id, bool confirm) { return d.DeleteCheckConstraint(id, confirm, true); };
            k.manage = [&d] { return d.ManageCheckConstraints(); };
            k.newInformation = [&d](QString& name, int32_t& id) { d.GetNewCheckConstraintInformation(name, id); };
            k.canAdd = [&d](QString& message) { return DocumentAdding::CanIAddAnotherCheckConstraint(d, message); };
            k.count = [&d] { return d.lngCheckConstraintCount(); };
            k.idAt = [&d](int32_t i) { return d.clsCheckConstraint(i)->lngCheckConstraintID(); };
            k.nameAt = [&d](int32_t i) { return d.clsCheckConstraint(i)->strCheckConstraintName(); };
            k.removeAll = [&d] {
                while (d.lngCheckConstraintCount() > 0)
                    d.RemoveAt<CCheckConstraint>(1);
            };
            k.save = [&d](pugi::xml_node p) { return d.SaveAllCheckConstraints(p, QString(), QString()); };
            k.load = [&d](const pugi::xml_node& c) { d.LoadAllCheckConstraints(c, QStringLiteral("Now Loading")); };
            // Differs from the common layout in two ways: "Error." stands on the second line in
            // front of the limit, and a single line break, not a blank line, comes before the last
            // sentence.
            k.loadRefusal = [](const QString& limit) {
                return QStringLiteral("CDatabaseSchema::LoadCheckConstraint().") + CRLF + QStringLiteral("Error.  ")
                       + limit + CRLF + QStringLiteral("The rest of the Check Constraints will not be loaded.");
            };
            k.deleteButtons = vbYesNo | vbQuestion | vbDefaultButton2;
        } else {
            // The first flag is false: make() below therefore makes no index entry, and the tests
            // expect none after an add either.
            k = {"Type", "Type", "Types", "CDatabaseSchema::LoadType().  Error.", enuSchemaObjectType, false, true, false,
                 enuManageDialog::Types};
            k.make = [&d](const QString& name) {
                auto object = std::make_unique<CType>();
                CType* added = object.get();
                added->SetDatabaseSchema(&d, d.lngNewSchemaObjectIndex());
                d.Append(std::move(object));
                udtTypeProperties record;
                record.strRootName = name;
                record.strPhysicalStorageType = QStringLiteral("Int");
                added->setUdtTypeProperties(record);
            };
            k.scriptEditor = [this](int32_t result, const QString& name) {
                objectDialogs.addEditType.result = result;
                // A fresh record, so values from an earlier script do not carry over. The storage
                // type differs from the Int of make(), which makes an edit under the same name a
                // real change.
                objectDialogs.addEditType.values = udtTypeProperties();
                objectDialogs.addEditType.values.strRootName = name;
                objectDialogs.addEditType.values.strPhysicalStorageType = QStringLiteral("BigInt");
            };
            k.add = [&d] { return d.AddType(); };
            k.edit = [&d](int32_t id, QString& name) { return d.EditType(id, name); };
            k.remove = [&d](int32_t id, bool confirm) { return d.DeleteType(id, confirm); };
            k.manage = [&d] { return d.ManageTypes(); };
            k.newInformation = [&d](QString& name, int32_t& id) { d.GetNewTypeInformation(name, id); };
            k.canAdd = [&d](QString& message) { return DocumentAdding::CanIAddAnotherType(d, message); };
            k.count = [&d] { return d.lngTypeCount(); };
            k.idAt = [&d](int32_t i) { return d.clsType(i)->lngTypeID(); };
            k.nameAt = [&d](int32_t i) { return d.clsType(i)->strTypeName(); };
            k.removeAll = [&d] {
                while (d.lngTypeCount() > 0)
                    d.RemoveAt<CType>(1);
            };
            k.save = [&d](pugi::xml_node p) { return DocumentFileSections::SaveAllTypes(d, p, QString(), QString()); };
            k.load = [&d](const pugi::xml_node& c) { d.LoadAllTypes(c, QStringLiteral("Now Loading")); };
        }
        return k;
    }

    // The IDs in collection order.
    std::vector<int32_t> IDs() const
    {
        // The result counts from 0 while the collection counts from 1: ids[0] is the object at
        // position 1.
        std::vector<int32_t> ids;
        for (int32_t i = 1; i <= kind.count(); ++i)
            ids.push_back(kind.idAt(i));
        return ids;
    }

    // Empties the kind's collection and its entries in the name index.
    void RemoveAll()
    {
        // The index entries go first because the IDs can be read only while the objects are still
        // there. For types, which have no entries, the call is made all the same.
        for (const int32_t id : IDs())
            dbs->DeleteNameLookupObject(id);
        kind.removeAll();
    }

    // Objects A, B, C ... of the kind, named with the stem's first letter.
    std::vector<int32_t> MakeSome(int32_t howMany)
    {
        // The names are "ObjA", "ObjB" and so on, whatever the kind: MakeSome(3) ends with "ObjC".
        // More than 26 would run past the letters.
        for (int32_t i = 0; i < howMany; ++i)
            kind.make(QStringLiteral("Obj") + QChar(QLatin1Char('A' + i)));
        // Making the objects may leave traces of its own. They are wiped here, so a test sees only
        // what its next step causes.
        dbs->setBlnDirty(false);
        window.calls.clear();
        ui().Clear();
        // These are the IDs of the whole collection, not just of the new objects, so the two agree
        // only when it was empty before.
        return IDs();
    }

    // Looks for a matching call anywhere in the record, not for the last one. Without a name, what
    // was done and the ID decide alone.
    bool ExplorerSaw(const QString& what, int32_t id, const QString& name = QString()) const
    {
        for (const ExplorerCall& call : window.calls)
            if (call.what == what && call.kind == kind.code && call.id == id && (name.isEmpty() || call.name == name))
                return true;
        return false;
    }

    testsupport::FakeObjectDialogs objectDialogs;
    // Installs itself and needs no step in SetUp or TearDown, unlike the object dialogs above.
    testsupport::ScopedManageDialogs manageDialogs;
    CollectionKind kind;
};

// ---- Adding -------------------------------------------------------------------------------

TEST_P(CodeObjectCollectionTest, ACancelledAddLeavesNoTraceAndAnAcceptedOneIsKept)
{
    const std::vector<int32_t> before = MakeSome(2);
    // The last ID given out. The next new object gets this number plus one, which the checks below
    // rely on.
    const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();
    // Start values that the document would not report, so the 0 expected below shows that the call
    // really wrote to them.
    QString lastName = QStringLiteral("none");
    int32_t lastID = -1;

    // The fake editor still fills in "Alpha" and only then cancels, so an object with that name
    // exists for a moment and must vanish from collection, index and explorer.
    kind.scriptEditor(2, QStringLiteral("Alpha"));
    EXPECT_FALSE(kind.add());
    EXPECT_EQ(IDs(), before);
    EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Alpha"), 0));
    EXPECT_FALSE(dbs->blnDirty());
    kind.newInformation(lastName, lastID);
    // After a cancelled add the document reports no new object, so a caller cannot take an earlier
    // ID for the result.
    EXPECT_EQ(lastID, 0);

    // The next add takes the ID the cancelled one gave back.
    kind.scriptEditor(1, QStringLiteral("Alpha"));
    ASSERT_TRUE(kind.add());
    ASSERT_EQ(kind.count(), 3);
    // With a counter of 10 before both adds this must be 11. A cancelled add that kept its ID
    // would make it 12.
    EXPECT_EQ(kind.idAt(3), counter + 1);
    EXPECT_EQ(kind.nameAt(3), QStringLiteral("Alpha"));
    kind.newInformation(lastName, lastID);
    EXPECT_EQ(lastName, QStringLiteral("Alpha"));
    EXPECT_EQ(lastID, counter + 1);
    EXPECT_TRUE(dbs->blnDirty());
    EXPECT_TRUE(ExplorerSaw(QStringLiteral("add"), counter + 1, QStringLiteral("Alpha")));
    // The second argument 0 excludes no object, so the new object's own entry is enough for true.
    // Types give false because they have no entry.
    EXPECT_EQ(dbs->IsDuplicateObjectName(QStringLiteral("Alpha"), 0), kind.inNameIndex);
}

// ---- The limit and the container ------------------------------------------------------------

TEST_P(CodeObjectCollectionTest, TheLimitRefusesAnAddAndTheRestOfAContainer)
{
    // 301 objects written by the kind's own writer, read back into the
    // emptied collection.
    for (int32_t i = 1; i <= 301; ++i)
        kind.make(QStringLiteral("Item") + QString::number(i));
    // The collection can hold 301 here because make() appends directly. Through the editor the
    // last one would have been refused, and the file could not exceed the limit.
    XMLDocument xml;
    pugi::xml_node parent = xml.doc().append_child("P");
    ASSERT_TRUE(kind.save(parent));
    // Clears the name index too, so the load does not meet the names of the objects just written.
    RemoveAll();
    ui().Clear();
    // The flag tells the document that its content comes from a file. It is set around the load
    // alone, so the adds below run as ordinary ones.
    dbs->setBlnLoadingSchema(true);
    // The UTF-8 text is a temporary that lives until the end of this statement, long enough for
    // child() to use the pointer but not to keep it in a variable.
    kind.load(parent.child((kind.stem + QStringLiteral("s")).toUtf8().constData()));
    dbs->setBlnLoadingSchema(false);

    const QString limit = QStringLiteral("A Database Schema can contain a maximum of 300 ") + kind.plural
                          + QStringLiteral(".");
    EXPECT_EQ(kind.count(), 300);
    // In the common layout this is the heading, the limit, a blank line and the closing sentence.
    // The kind's own function is used when it is set.
    const QString refusal = kind.loadRefusal ? kind.loadRefusal(limit)
                                             : kind.loadHeading + CRLF + limit + CRLF + CRLF
                                                   + QStringLiteral("The rest of the ") + kind.plural
                                                   + QStringLiteral(" will not be loaded.");
    // Comparing the whole list also proves that there is a single message and that the 300 items
    // before the limit raised none.
    EXPECT_EQ(ShownMessages(), QStringList{refusal});
    EXPECT_EQ(ui().statusTexts.first(), QStringLiteral("Now Loading 0%"));
    EXPECT_EQ(ui().statusTexts.last(), QStringLiteral("Now Loading 100%"));

    QString message;
    EXPECT_FALSE(kind.canAdd(message));
    EXPECT_EQ(message, limit);
    ui().Clear();
    const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();
    // The editor would answer OK, so the false from add can only come from the limit.
    kind.scriptEditor(1, QStringLiteral("Extra"));
    EXPECT_FALSE(kind.add());
    EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("CDatabaseSchema::Add") + kind.stem + QStringLiteral("().") + CRLF
                                     + limit});
    EXPECT_EQ(kind.count(), 300);
    // The refusal comes without using up an ID, just as a cancelled add does.
    EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);

    // One below the limit an add goes through.
    RemoveAll();
    for (int32_t i = 1; i <= 299; ++i)
        kind.make(QStringLiteral("Again") + QString::number(i));
    EXPECT_TRUE(kind.canAdd(message));
    // The variable still held the text of the refusal above, so this shows that canAdd empties it
    // on success.
    EXPECT_TRUE(message.isEmpty());
    // The editor script set above is still in force: this adds "Extra" as number 300, and the
    // limit itself is therefore still allowed.
    EXPECT_TRUE(kind.add());
    EXPECT_EQ(kind.count(), 300);
}

TEST_P(CodeObjectCollectionTest, AnItemElementInTheWrongLetterCaseIsLoggedAndSkipped)
{
    XMLDocument xml;
    // XML names are case-sensitive, so "storedprocedure" is a different element from
    // "StoredProcedure" and must be reported, not quietly accepted.
    const QString wrong = kind.stem.toLower();
    // The line break and the comment stand there on purpose: the single message expected below
    // shows that neither is taken for an unknown item. The container's own name "X" plays no part,
    // since the loader is handed the element.
    ASSERT_TRUE(xml.LoadXML(QStringLiteral("<X>\r\n<!-- c --><") + wrong + QStringLiteral("/></X>")));
    kind.load(xml.doc().first_child());
    EXPECT_EQ(kind.count(), 0);
    EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("CDatabaseSchema::LoadAll") + kind.stem
                                     + QStringLiteral("s( ).\r\nError.  Unknown Node Type: ") + wrong});
}

// ---- Editing --------------------------------------------------------------------------------

TEST_P(CodeObjectCollectionTest, AnEditReportsARenameFoundByExactComparisonAndCancelPutsTheObjectBack)
{
    const int32_t id = MakeSome(1).front();
    const QString original = kind.nameAt(1);   // "ObjA"
    struct Case {
        const char* what;
        int32_t result;
        QString edited;
        QString expected;
        bool renamed;
    };
    // The rows work on the same object one after another, so their order matters. The second
    // leaves "OBJA", and that is the name the third must find again after its Cancel.
    const Case cases[] = {
        {"OK, same name", 1, original, original, false},
        {"OK, letter case only", 1, original.toUpper(), original.toUpper(), true},
        {"Cancel after a change", 2, QStringLiteral("Other"), original.toUpper(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.calls.clear();
        ui().Clear();
        dbs->setBlnDirty(false);
        kind.scriptEditor(c.result, c.edited);
        // A name the document would not produce, so it shows whether the call wrote to the
        // variable.
        QString name = QStringLiteral("untouched");
        EXPECT_EQ(kind.edit(id, name), c.result == 1);
        EXPECT_EQ(kind.nameAt(1), c.expected);
        EXPECT_EQ(name, c.result == 1 ? c.expected : QStringLiteral("untouched"));
        // An OK marks the document as changed even when the name is the same, while a Cancel must
        // leave the flag as it was.
        EXPECT_EQ(dbs->blnDirty(), c.result == 1);
        // Functions report their name after every OK.
        const bool reported = c.renamed || (c.result == 1 && !kind.reportsOnlyRenames);
        EXPECT_EQ(ExplorerSaw(QStringLiteral("update"), id, c.expected), reported);
        // The pass over the reference names is costly and belongs to a rename, so its final status
        // text must be missing after an OK under the same name.
        EXPECT_EQ(ui().statusTexts.contains(QStringLiteral("Updating All Reference Names 100%")),
                  c.renamed && kind.reportsOnlyRenames);
        // Checked after the Cancel as well: the old name must be in the index again when "Other"
        // is dropped.
        if (kind.inNameIndex) {
            EXPECT_TRUE(dbs->IsDuplicateObjectName(c.expected, 0));
        }
    }
    ui().Clear();
    QString name;
    // The collection holds one object, so an ID 1000 higher belongs to none. The call must report
    // this once and return false without opening a successful edit.
    EXPECT_FALSE(kind.edit(id + 1000, name));
    EXPECT_EQ(ShownMessages().size(), 1);
}

// ---- Deleting -------------------------------------------------------------------------------

TEST_P(CodeObjectCollectionTest, ADeleteAsksExactlyWhenTold)
{
    const std::vector<int32_t> ids = MakeSome(3);
    // Read now because the object is gone when the question's text and the name index are
    // compared.
    const QString name = kind.nameAt(2);

    // Asked, answered No: nothing changes.
    ui().queuedAnswers = {vbNo};
    EXPECT_FALSE(kind.remove(ids[1], true));
    EXPECT_EQ(IDs(), ids);
    EXPECT_FALSE(dbs->blnDirty());
    // An assertion that stops the test, since front() on an empty list would be undefined.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes.front().prompt,
              QStringLiteral("Delete ") + kind.words + QStringLiteral(": ") + name + CRLF + QStringLiteral("Are you sure?"));
    EXPECT_EQ(ui().messageBoxes.front().title, QStringLiteral("Delete ") + kind.words);
    EXPECT_EQ(ui().messageBoxes.front().buttons, kind.deleteButtons);

    // Asked, answered Yes: the object goes, the others keep their order.
    ui().Clear();
    // The answers are queued after Clear(), and the record of boxes starts again from nothing.
    ui().queuedAnswers = {vbYes};
    EXPECT_TRUE(kind.remove(ids[1], true));
    EXPECT_EQ(IDs(), (std::vector<int32_t>{ids[0], ids[2]}));
    EXPECT_TRUE(dbs->blnDirty());
    EXPECT_TRUE(ExplorerSaw(QStringLiteral("remove"), ids[1]));
    // Says something for the kinds in the name index. For types it holds from the start.
    EXPECT_FALSE(dbs->IsDuplicateObjectName(name, 0));

    // Not asked: no box at all.
    ui().Clear();
    EXPECT_TRUE(kind.remove(ids[0], false));
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_EQ(IDs(), std::vector<int32_t>{ids[2]});

    // An ID of no object: false with the lookup's line.
    EXPECT_FALSE(kind.remove(ids[0], false));
    EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("CDatabaseSchema::Get") + kind.stem
                                     + QStringLiteral("IndexFromID().  Error.") + CRLF + kind.words
                                     + QStringLiteral(" ID Not Found: ") + QString::number(ids[0])});
}

// ---- Creation order -------------------------------------------------------------------------

TEST_P(CodeObjectCollectionTest, MovesAndInsertsFollowTheCreationOrder)
{
    // Rules and types have no insert or move, and calling them below would throw.
    if (!kind.creationOrder)
        GTEST_SKIP() << "no creation order";
    const std::vector<int32_t> v = MakeSome(6);   // A B C D E F
    struct Case {
        int32_t from;
        int32_t to;
        bool result;
        std::vector<int32_t> order;
    };
    // "to" is the final position in both directions. From 5 to 2 gives A E B C D F, and from 2 to
    // 5 gives A C D E B F, with B at position 5 and not 4. Positions 0 and 7 lie outside 1 to 6
    // and are refused, while 3 to 3 succeeds without a change.
    const Case cases[] = {
        {5, 2, true, {v[0], v[4], v[1], v[2], v[3], v[5]}},
        {2, 5, true, {v[0], v[2], v[3], v[4], v[1], v[5]}},
        {3, 3, true, v},
        {0, 2, false, v},
        {2, 7, false, v},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        RemoveAll();
        MakeSome(6);
        // The objects made again take new IDs: compare by position.
        const std::vector<int32_t> made = IDs();
        // Each row's order is written with the first set of IDs. An ID is looked up for its place
        // in v, and the new ID at the same place is taken: v[4] stands for the fifth object and
        // becomes made[4].
        std::vector<int32_t> expected;
        for (const int32_t id : c.order)
            expected.push_back(made[size_t(std::find(v.begin(), v.end(), id) - v.begin())]);
        EXPECT_EQ(kind.move(c.from, c.to), c.result);
        EXPECT_EQ(IDs(), expected);
        // MakeSome() cleared the flag, so only the move can have set it. A refused move and a move
        // onto itself must both leave it clear.
        EXPECT_EQ(dbs->blnDirty(), c.result && c.from != c.to);
    }

    // Insert before the first, after the third, and with an unknown ID.
    RemoveAll();
    // From here the order grows as follows: "First" in front of four objects moves w[2] from
    // position 3 to 4, "Fourth" right after it lands on 5, and "Last" goes to the end at 7.
    const std::vector<int32_t> w = MakeSome(4);
    kind.scriptEditor(1, QStringLiteral("First"));
    ASSERT_TRUE(kind.insert(w[0], false));
    EXPECT_EQ(kind.nameAt(1), QStringLiteral("First"));
    kind.scriptEditor(1, QStringLiteral("Fourth"));
    ASSERT_TRUE(kind.insert(w[2], true));
    EXPECT_EQ(kind.nameAt(5), QStringLiteral("Fourth"));
    EXPECT_EQ(kind.idAt(4), w[2]);
    kind.scriptEditor(1, QStringLiteral("Last"));
    // No object has the ID -1. The insert does not fail on it but appends at the end.
    ASSERT_TRUE(kind.insert(-1, true));
    EXPECT_EQ(kind.nameAt(kind.count()), QStringLiteral("Last"));
    kind.scriptEditor(2, QStringLiteral("Never"));
    EXPECT_FALSE(kind.insert(w[0], false));
    // Four made plus three accepted inserts. The cancelled one must not leave an eighth.
    EXPECT_EQ(kind.count(), 7);
}

// ---- The manage dialog ----------------------------------------------------------------------

TEST_P(CodeObjectCollectionTest, OnlyOKAfterAChangeKeepsWhatTheManageDialogDid)
{
    const std::vector<int32_t> ids = MakeSome(2);
    testsupport::FakeManageDialogs::Script& dialog = manageDialogs.dialogs.For(kind.dialog);
    // What the fake dialog does to the document while it is open. It runs once per case, and its
    // second run can remove ids[0] again only if the Cancel before brought that object back with
    // the same ID.
    dialog.act = [this, ids](CDatabaseSchema&) {
        kind.scriptEditor(1, QStringLiteral("Added"));
        EXPECT_TRUE(kind.add());
        EXPECT_TRUE(kind.remove(ids[0], false));
    };
    struct Case {
        const char* what;
        int32_t result;
        bool kept;
    };
    // The Cancel has to come first: it ends where it began, while the OK changes the collection
    // for good.
    for (const Case& c : {Case{"Cancel", 2, false}, Case{"OK after a change", 1, true}}) {
        SCOPED_TRACE(c.what);
        dbs->setBlnDirty(false);
        dialog.result = c.result;
        EXPECT_EQ(kind.manage(), c.kept);
        // The dialog works on the live document and not on a copy, so a Cancel has to undo real
        // changes.
        EXPECT_EQ(dialog.seenDocument, dbs.get());
        if (c.kept) {
            // Two objects, plus "Added", minus ids[0], leaves two, with the survivor moved up to
            // position 1.
            EXPECT_EQ(kind.count(), 2);
            EXPECT_EQ(kind.idAt(1), ids[1]);
            EXPECT_EQ(kind.nameAt(2), QStringLiteral("Added"));
        } else {
            // The same IDs in the same order: the removed object is back under its old ID and not
            // as a new one.
            EXPECT_EQ(IDs(), ids);
            EXPECT_FALSE(dbs->blnDirty());
        }
    }
}

// The strings choose the branch in Kind() and also become the suffix of the test names, where
// GoogleTest allows letters, digits and underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(SixKinds, CodeObjectCollectionTest,
                         ::testing::Values("StoredProcedure", "Function", "Trigger", "Rule", "Type",
                                           "CheckConstraint"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// ---- Triggers: numbers per parent -------------------------------------------------------------

class TriggerCollectionTest : public TriggerTest {
protected:
    // Each trigger's number within its parent, listed in collection order, so triggers of
    // different tables can show the same number.
    std::vector<int32_t> Numbers() const
    {
        std::vector<int32_t> numbers;
        for (int32_t i = 1; i <= dbs->lngTriggerCount(); ++i)
            numbers.push_back(dbs->clsTrigger(i)->lngReferenceCount());
        return numbers;
    }
    // Finds the object by the last ID given out, so it is right only directly after a successful
    // add.
    CTrigger* Added() const { return dbs->clsTrigger(dbs->GetTriggerIndexFromID(dbs->GetCurrentNewSchemaObjectIndex())); }
};

TEST_F(TriggerCollectionTest, TriggersKeepTheirNumbersPerParentThroughAddDeleteMoveAndLoad)
{
    // The collection becomes c1, c2, o1, loose, c3. Customers counts 1, 2, 3 across the others in
    // between, Orders starts at 1, and the triggers without a table form a group of their own that
    // also starts at 1.
    CTrigger* c1 = SilentTrigger(customers->lngTableID());
    CTrigger* c2 = SilentTrigger(customers->lngTableID());
    CTrigger* o1 = SilentTrigger(orders->lngTableID());
    codeDialogs.addEditTrigger.result = 1;
    ASSERT_TRUE(dbs->AddTrigger(0));
    CTrigger* loose = Added();
    ASSERT_TRUE(dbs->AddTrigger(customers->lngTableID()));
    CTrigger* c3 = Added();
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{1, 2, 1, 1, 3}));

    // The second of three goes: the third becomes 2 with a new name, its
    // changed flag as it was; other parents keep theirs.
    c3->setBlnDirty(false);
    const QString c3Name = c3->strTriggerName();
    // The object behind c2 is gone after this call, and the pointer must not be used again.
    ASSERT_TRUE(dbs->DeleteTrigger(c2->lngTriggerID(), false));
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{1, 1, 1, 2}));
    // The number is part of the generated name, so going from 3 to 2 renames the trigger, and the
    // index must know it under the new name.
    EXPECT_NE(c3->strTriggerName(), c3Name);
    EXPECT_FALSE(c3->blnDirty());
    EXPECT_TRUE(dbs->IsDuplicateObjectName(c3->strTriggerName(), 0));

    // The table's last trigger moved in front of its first: numbers follow
    // the new order and the explorer is listed anew.
    window.calls.clear();
    // The order c1, o1, loose, c3 becomes c3, c1, o1, loose. Only the two on Customers swap their
    // numbers.
    ASSERT_TRUE(dbs->MoveTriggerCreationOrder(4, 1));
    // Comparing pointers shows that the object itself was moved and not rebuilt.
    EXPECT_EQ(dbs->clsTrigger(1), c3);
    EXPECT_EQ(c3->lngReferenceCount(), 1);
    EXPECT_EQ(c1->lngReferenceCount(), 2);
    EXPECT_EQ(o1->lngReferenceCount(), 1);
    EXPECT_EQ(loose->lngReferenceCount(), 1);
    ASSERT_FALSE(window.calls.empty());
    EXPECT_EQ(window.calls.back().what, QStringLiteral("load"));

    // A move onto itself renumbers and reloads but changes nothing.
    dbs->setBlnDirty(false);
    window.calls.clear();
    EXPECT_TRUE(dbs->MoveTriggerCreationOrder(2, 2));
    EXPECT_FALSE(dbs->blnDirty());
    ASSERT_FALSE(window.calls.empty());
    EXPECT_EQ(window.calls.back().what, QStringLiteral("load"));

    // Read back, the triggers of each parent are numbered in file order;
    // the trigger without a parent is not written.
    XMLDocument xml;
    pugi::xml_node parent = xml.doc().append_child("P");
    ASSERT_TRUE(DocumentFileSections::SaveAllTriggers(*dbs, parent, QString(), QString()));
    // Clears index and collection together, as the other fixture's RemoveAll does. From here on
    // c1, c3, o1 and loose point to deleted objects, so the checks below go by position.
    while (dbs->lngTriggerCount() > 0) {
        dbs->DeleteNameLookupObject(dbs->clsTrigger(1)->lngTriggerID());
        dbs->RemoveAt<CTrigger>(1);
    }
    dbs->setBlnLoadingSchema(true);
    DocumentFileSections::LoadAllTriggers(*dbs, parent.child("Triggers"), QString());
    dbs->setBlnLoadingSchema(false);
    // Four triggers were in the document, but the one without a parent was not written. What
    // remains is c3, c1, o1, which gives the numbers 1, 2, 1.
    ASSERT_EQ(dbs->lngTriggerCount(), 3);
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{1, 2, 1}));
    EXPECT_EQ(dbs->clsTrigger(2)->lngParentTableID(), customers->lngTableID());
}

// ---- Rules: unbinding from the types ------------------------------------------------------------

TEST_F(TriggerCollectionTest, DeletingARuleUnbindsItFromEveryTypeThatBindsIt)
{
    const auto rule = [this](const QString& name) {
        auto object = std::make_unique<CRule>();
        CRule* added = object.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(object));
        added->setStrRuleName(name);
        dbs->AddToNameLookup(added->lngRuleID(), added->strRuleName(), QString());
        return added;
    };
    // Binds the type to the rule by ID alone. No index entry is made, because types are not in the
    // name index.
    const auto type = [this](const QString& name, int32_t ruleID) {
        auto object = std::make_unique<CType>();
        CType* added = object.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(object));
        udtTypeProperties record;
        record.strRootName = name;
        record.strPhysicalStorageType = QStringLiteral("Int");
        record.lngRuleID = ruleID;
        added->setUdtTypeProperties(record);
        return added;
    };
    CRule* positive = rule(QStringLiteral("Positive"));
    CRule* small = rule(QStringLiteral("Small"));
    // Kept as a number because the rule is destroyed by the delete and can no longer be asked.
    const int32_t positiveID = positive->lngRuleID();
    CType* first = type(QStringLiteral("Quantity"), positiveID);
    CType* second = type(QStringLiteral("Price"), positiveID);
    CType* other = type(QStringLiteral("Rank"), small->lngRuleID());
    // Making the objects may have set the flag. Cleared here, it can only be the delete that sets
    // it again.
    dbs->setBlnDirty(false);

    ASSERT_TRUE(dbs->DeleteRule(positiveID, false));
    EXPECT_EQ(dbs->lngRuleCount(), 1);
    EXPECT_EQ(dbs->clsRule(1), small);
    // An ID of 0 means that no rule is bound. Both types are checked, so unbinding just the first
    // match would be noticed.
    EXPECT_EQ(first->udtTypeProperties().lngRuleID, 0);
    EXPECT_EQ(second->udtTypeProperties().lngRuleID, 0);
    EXPECT_EQ(other->udtTypeProperties().lngRuleID, small->lngRuleID());
    // Unbinding rewrites the type's record, and the rest of it has to come through unchanged.
    EXPECT_EQ(first->strTypeName(), QStringLiteral("Quantity"));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Positive"), 0));
    EXPECT_TRUE(dbs->blnDirty());
    EXPECT_TRUE(ShownMessages().isEmpty());
}

// ---- A fault while a new object's editor is open ------------------------------------------------

TEST_F(TriggerCollectionTest, AFaultInsideANewObjectsEditorLeavesTheCollectionAsBeforeTheAdd)
{
    // The base fixture does not install object dialogs, so this test brings its own and must also
    // take them out again.
    testsupport::FakeObjectDialogs objectDialogs;
    InstallObjectDialogs(&objectDialogs);
    const int32_t counter = dbs->GetCurrentNewSchemaObjectIndex();
    objectDialogs.addEditRule.result = 1;
    // The name is set before the exception, so the fault strikes a half-edited object that is
    // already in the collection and has a changed name.
    objectDialogs.addEditRule.edit = [](CRule& rule) {
        rule.setStrRuleName(QStringLiteral("Broken"));
        throw std::runtime_error("editor fault");
    };
    window.calls.clear();
    // The exception must not leave AddRule(): it is caught there, reported in one message and
    // turned into the same false as a Cancel, with the ID given back.
    EXPECT_FALSE(dbs->AddRule());
    EXPECT_EQ(dbs->lngRuleCount(), 0);
    EXPECT_EQ(dbs->GetCurrentNewSchemaObjectIndex(), counter);
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Broken"), 0));
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(ShownMessages().size(), 1);
    // The fake lives on this test's stack, so the pointer is withdrawn before it goes out of
    // scope. The checks above are all EXPECT and do not return early; an ASSERT among them could
    // skip this line.
    InstallObjectDialogs(nullptr);
}
