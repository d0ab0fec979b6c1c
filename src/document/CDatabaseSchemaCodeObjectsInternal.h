#pragma once
// The one collection pattern that the document's stored procedures,
// functions, triggers, rules, user-defined types and check constraints share: the last object
// added, adding through the object's editor with the ID given back when
// nothing is kept, inserting and moving in the creation order, editing on a
// backup copy, deleting with the kind's question, and the manage dialog
// inside a whole-document snapshot. Each kind describes itself once in a
// CodeObjectCollection<T> below; its CDatabaseSchema members are forwards
// (CDatabaseSchemaStoredProcedures.cpp, *Functions.cpp, *Triggers.cpp,
// *Rules.cpp, *Types.cpp, *CheckConstraints.cpp). What a kind does beyond the pattern (the
// triggers' numbers, the rule's unbinding, the type's column references)
// stays in its own file.

#include "CCheckConstraint.h"
#include "CDatabaseSchema.h"
#include "CDatabaseSchemaEditingInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaState.h"
#include "CFunction.h"
#include "CRule.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "IManageDialogs.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QString>
#include <memory>

// What the pattern needs of one kind: its kind code (explorer, renames),
// whether it is in the name index, its manage dialog, the stem of its
// procedure names ("CDatabaseSchema::Add" + stem), the words of its
// messages ("Delete " + words + ": "), its name, its binding to the
// document, its capacity test, and whether an accepted edit reports the name
// only when it changed. A kind may add Accepted(document, object), run
// after an add ends with OK before the document is marked changed, and
// SelectAdded(object), whether the new explorer node is selected (always
// otherwise).
template <typename T>
struct CodeObjectCollection;

template <>
struct CodeObjectCollection<CStoredProcedure> {
    // The position of the ID; 0, reported outside loading, when none has it.
    static int32_t IndexFromID(const CDatabaseSchema& document, int32_t id)
    {
        return document.GetStoredProcedureIndexFromID(id);
    }
    static constexpr int32_t Code = enuSchemaObjectStoredProcedure;
    static constexpr bool InNameIndex = true;
    static constexpr bool ReportsOnlyRenames = true;
    static constexpr enuManageDialog Dialog = enuManageDialog::StoredProcedures;
    static QString Stem() { return QStringLiteral("StoredProcedure"); }
    static QString Words() { return QStringLiteral("Stored Procedure"); }
    static QString Name(const CStoredProcedure& object) { return object.strStoredProcedureName(); }
    static void Bind(CStoredProcedure& object, CDatabaseSchema* document, int32_t id)
    {
        object.SetDatabaseSchema(document, id);
    }
    static bool CanAdd(const CDatabaseSchema& document, QString& message)
    {
        return DocumentAdding::CanIAddAnotherStoredProcedure(document, message);
    }
    static bool Edit(CStoredProcedure& object) { return object.EditStoredProcedure(); }
};

template <>
struct CodeObjectCollection<CFunction> {
    // The position of the ID; 0, reported outside loading, when none has it.
    static int32_t IndexFromID(const CDatabaseSchema& document, int32_t id)
    {
        return document.GetFunctionIndexFromID(id);
    }
    static constexpr int32_t Code = enuSchemaObjectFunction;
    static constexpr bool InNameIndex = true;
    // A function's accepted edit always reports its name.
    static constexpr bool ReportsOnlyRenames = false;
    static constexpr enuManageDialog Dialog = enuManageDialog::Functions;
    static QString Stem() { return QStringLiteral("Function"); }
    static QString Words() { return QStringLiteral("Function"); }
    static QString Name(const CFunction& object) { return object.strFunctionName(); }
    static void Bind(CFunction& object, CDatabaseSchema* document, int32_t id)
    {
        object.SetDatabaseSchema(document, id);
    }
    static bool CanAdd(const CDatabaseSchema& document, QString& message)
    {
        return DocumentAdding::CanIAddAnotherFunction(document, message);
    }
    static bool Edit(CFunction& object) { return object.EditFunction(); }
};

template <>
struct CodeObjectCollection<CTrigger> {
    // The position of the ID; 0, reported outside loading, when none has it.
    static int32_t IndexFromID(const CDatabaseSchema& document, int32_t id)
    {
        return document.GetTriggerIndexFromID(id);
    }
    static constexpr int32_t Code = enuSchemaObjectTrigger;
    static constexpr bool InNameIndex = true;
    static constexpr bool ReportsOnlyRenames = true;
    static constexpr enuManageDialog Dialog = enuManageDialog::Triggers;
    static QString Stem() { return QStringLiteral("Trigger"); }
    static QString Words() { return QStringLiteral("Trigger"); }
    static QString Name(const CTrigger& object) { return object.strTriggerName(); }
    // A new trigger takes the document's custom-name option.
    static void Bind(CTrigger& object, CDatabaseSchema* document, int32_t id)
    {
        object.SetDatabaseSchema(document, id, true);
    }
    static bool CanAdd(const CDatabaseSchema& document, QString& message)
    {
        return DocumentAdding::CanIAddAnotherTrigger(document, message);
    }
    static bool Edit(CTrigger& object) { return object.EditTrigger(); }
};

template <>
struct CodeObjectCollection<CRule> {
    // The position of the ID; 0, reported outside loading, when none has it.
    static int32_t IndexFromID(const CDatabaseSchema& document,
                               int32_t id) { return document.GetRuleIndexFromID(id); }
    static constexpr int32_t Code = enuSchemaObjectRule;
    static constexpr bool InNameIndex = true;
    static constexpr bool ReportsOnlyRenames = true;
    static constexpr enuManageDialog Dialog = enuManageDialog::Rules;
    static QString Stem() { return QStringLiteral("Rule"); }
    static QString Words() { return QStringLiteral("Rule"); }
    static QString Name(const CRule& object) { return object.strRuleName(); }
    static void Bind(CRule& object, CDatabaseSchema* document, int32_t id) { object.SetDatabaseSchema(document, id); }
    static bool CanAdd(const CDatabaseSchema& document, QString& message)
    {
        return DocumentAdding::CanIAddAnotherRule(document, message);
    }
    static bool Edit(CRule& object) { return object.EditRule(); }
};

template <>
struct CodeObjectCollection<CType> {
    // The position of the ID; 0, reported outside loading, when none has it.
    static int32_t IndexFromID(const CDatabaseSchema& document,
                               int32_t id) { return document.GetTypeIndexFromID(id); }
    static constexpr int32_t Code = enuSchemaObjectType;
    static constexpr bool InNameIndex = false;
    static constexpr bool ReportsOnlyRenames = true;
    static constexpr enuManageDialog Dialog = enuManageDialog::Types;
    static QString Stem() { return QStringLiteral("Type"); }
    static QString Words() { return QStringLiteral("Type"); }
    static QString Name(const CType& object) { return object.strTypeName(); }
    static void Bind(CType& object, CDatabaseSchema* document, int32_t id) { object.SetDatabaseSchema(document, id); }
    static bool CanAdd(const CDatabaseSchema& document, QString& message)
    {
        return DocumentAdding::CanIAddAnotherType(document, message);
    }
    static bool Edit(CType& object) { return object.EditType(); }
};

template <>
struct CodeObjectCollection<CCheckConstraint> {
    // The position of the ID; 0, reported outside loading, when none has it.
    static int32_t IndexFromID(const CDatabaseSchema& document, int32_t id)
    {
        return document.GetCheckConstraintIndexFromID(id);
    }
    static constexpr int32_t Code = enuSchemaObjectCheckConstraint;
    static constexpr bool InNameIndex = true;
    static constexpr bool ReportsOnlyRenames = true;
    static constexpr enuManageDialog Dialog = enuManageDialog::CheckConstraints;
    static QString Stem() { return QStringLiteral("CheckConstraint"); }
    static QString Words() { return QStringLiteral("Check Constraint"); }
    static QString Name(const CCheckConstraint& object) { return object.strCheckConstraintName(); }
    // A new constraint takes the document's custom-name option.
    static void Bind(CCheckConstraint& object, CDatabaseSchema* document, int32_t id)
    {
        object.SetDatabaseSchema(document, id, true);
    }
    static bool CanAdd(const CDatabaseSchema& document, QString& message)
    {
        return DocumentAdding::CanIAddAnotherCheckConstraint(document, message);
    }
    static bool Edit(CCheckConstraint& object) { return object.EditCheckConstraint(); }
    // The parent table counts the new constraint's column uses, is drawn
    // anew and puts its connector ends back on its border.
    static void Accepted(CDatabaseSchema& document, CCheckConstraint& object)
    {
        CTable* table = object.tblParentTable();
        if (!table)
            return;
        table->ResetColumnReferenceCounts();
        table->DeleteDisplayBuffer();
        document.RepairTableEndPointLocation(table->lngTableID());
    }
    // The node is selected only while the table editor is closed.
    static bool SelectAdded(const CCheckConstraint& object)
    {
        const CTable* table = object.tblParentTable();
        return !(table && table->blnBeingEdited());
    }
};

namespace codeobjectcollection {

// The procedure name of an operation of the kind: "CDatabaseSchema::" +
// verb + stem (+ suffix), e.g. "CDatabaseSchema::AddStoredProcedure".
template <typename T>
QString Procedure(const QString& verb, const QString& suffix = QString())
{
    return QStringLiteral("CDatabaseSchema::") + verb + CodeObjectCollection<T>::Stem() + suffix;
}

// Adds one object through its editor: refused at the kind's capacity (the
// limit shown under "CDatabaseSchema::Add<Kind>()."); otherwise a new object
// with a new ID stands last while runEditor(object) opens the editor. OK
// keeps it: it becomes the object added last, the document is marked
// changed, the object enters the name index (kinds in it) and the explorer
// (selected). Cancel, and a fault while the editor is open, take it out
// again, clear it and give its ID back.
template <typename T, typename RunEditor>
bool AddObject(CDatabaseSchema& document, const CSchemaObjectList<T>& objects,
    CDatabaseSchemaState::udtNewObjectInformation& added, RunEditor runEditor)
{
    using Kind = CodeObjectCollection<T>;
    QString message;
    if (!Kind::CanAdd(document, message)) {
        WriteLog(Procedure<T>(QStringLiteral("Add"), QStringLiteral("().")) + textconstants::CRLF + message, true);
        return false;
    }
    int32_t id = 0;
    T* object = nullptr;
    bool accepted = false;
    try {
        id = document.lngNewSchemaObjectIndex();
        auto made = std::make_unique<T>();
        object = made.get();
        Kind::Bind(*object, &document, id);
        document.Append(std::move(made));
        accepted = runEditor(*object);
    } catch (...) {
        ReportFailure(Procedure<T>(QStringLiteral("Add")));
        accepted = false;
    }
    try {
        if (!object)
            return false;
        if (!accepted) {
            // The collection is as before the add, and the ID is free again.
            const int32_t position = objects.IndexFromID(id);
            std::unique_ptr<T> removed = document.RemoveAt<T>(position > 0 ? position : objects.Count());
            if (removed)
                removed->Clear();
            DocumentLoading::ReleaseLastSchemaObjectIndex(document);
            return false;
        }
        const QString name = Kind::Name(*object);
        added.strName = name;
        added.lngID = id;
        if constexpr (requires { Kind::Accepted(document, *object); })
            Kind::Accepted(document, *object);
        document.setBlnDirty(true);
        if constexpr (Kind::InNameIndex)
            document.AddToNameLookup(id, name, QString());
        bool select = true;
        if constexpr (requires { Kind::SelectAdded(*object); })
            select = Kind::SelectAdded(*object);
        ISchemaExplorer* explorer = nullptr;
        if (document.GetTargetFormSchemaExplorer(explorer))
            explorer->AddSchemaExplorerObjectName(Kind::Code, id, name, select);
        return true;
    } catch (...) {
        ReportFailure(Procedure<T>(QStringLiteral("Add")));
        return false;
    }
}

// Moves the object at one creation position to another, the objects between
// shifting one place toward where it came from; the document is marked
// changed when anything moved. False, with nothing changed or reported, when
// either position lies outside 1 to the count.
template <typename T>
bool MoveObject(CDatabaseSchema& document, CSchemaObjectList<T>& objects, int32_t fromIndex, int32_t toIndex)
{
    try {
        if (!objects.Move(fromIndex, toIndex))
            return false;
        if (fromIndex != toIndex)
            document.setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(Procedure<T>(QStringLiteral("Move"), QStringLiteral("CreationOrder")));
        return false;
    }
}

// An add (add()), then the new object, which stands last, moved just after
// (or before) the object with the reference ID through move(from, to); an ID
// of no object (-1 included) leaves it last. The answer is the add's.
template <typename T, typename Add, typename Move>
bool InsertByCreationOrder(const CSchemaObjectList<T>& objects, int32_t referenceID, bool after, Add add, Move move)
{
    try {
        const bool result = add();
        if (result && referenceID > 0) {
            const int32_t count = objects.Count();
            for (int32_t i = 1; i <= count; ++i) {
                if (SchemaObjectKind<T>::ID(*objects.Item(i)) == referenceID) {
                    move(count, after ? i + 1 : i);
                    break;
                }
            }
        }
        return result;
    } catch (...) {
        ReportFailure(Procedure<T>(QStringLiteral("Insert"), QStringLiteral("ByCreationOrder")));
        return false;
    }
}

// Edits the object with the ID on a backup copy put back unless the editor
// ends with OK (no document snapshot). After OK the name is handed back and
// the document marked changed; a kind that reports only renames compares
// the names exactly (letter case counts) and, when they differ, regenerates
// the reference names before it reports the new one; the others always
// report it.
template <typename T>
bool EditObject(CDatabaseSchema& document, const CSchemaObjectList<T>& objects, int32_t id, QString& name)
{
    using Kind = CodeObjectCollection<T>;
    try {
        const int32_t position = Kind::IndexFromID(document, id);
        if (position == 0)
            return false;
        T* object = objects.Item(position);
        return schemaediting::EditOnBackupCopy(
            *object,
            [&document](T& target, const T& source) { SchemaObjectKind<T>::CopyInto(target, source, &document); },
            [&] {
                const QString before = Kind::Name(*object);
                if (!Kind::Edit(*object))
                    return false;
                const QString after = Kind::Name(*object);
                if (!Kind::ReportsOnlyRenames || after != before) {
                    if (Kind::ReportsOnlyRenames)
                        document.UpdateAllReferenceNames(false, true, false);
                    document.SyncronizeObjectName(Kind::Code, id, after, QString(), false);
                }
                name = after;
                document.setBlnDirty(true);
                return true;
            },
            Procedure<T>(QStringLiteral("Edit")));
    } catch (...) {
        ReportFailure(Procedure<T>(QStringLiteral("Edit")));
        return false;
    }
}

// The kind's delete question: True at once without confirm; otherwise
// "Delete <Kind>: " with the name, CR LF and "Are you sure?", titled
// "Delete <Kind>", Yes and No with No the default and no icon; the document
// is repainted after it. True only for Yes.
template <typename T>
bool ConfirmDelete(CDatabaseSchema& document, bool confirm, const QString& name)
{
    using Kind = CodeObjectCollection<T>;
    try {
        if (!confirm)
            return true;
        const int answer = MsgBox(QStringLiteral("Delete ") + Kind::Words() + QStringLiteral(": ") + name
                + textconstants::CRLF + QStringLiteral("Are you sure?"),
            vbYesNo + vbDefaultButton2, QStringLiteral("Delete ") + Kind::Words());
        document.RefreshTarget();
        return answer == vbYes;
    } catch (...) {
        ReportFailure(Procedure<T>(QStringLiteral("ConfirmDelete")));
        return false;
    }
}

// Takes the object at a position out of the collection: it leaves the name
// index (kinds in it), is cleared and released, the later objects move up
// one place, its explorer node goes and the document is marked changed.
template <typename T>
void RemoveObjectAt(CDatabaseSchema& document, const CSchemaObjectList<T>& objects, int32_t position)
{
    using Kind = CodeObjectCollection<T>;
    T* object = objects.Item(position);
    if (!object)
        RaiseObjectNotSet();
    const int32_t id = SchemaObjectKind<T>::ID(*object);
    if constexpr (Kind::InNameIndex)
        document.DeleteNameLookupObject(id);
    std::unique_ptr<T> removed = document.RemoveAt<T>(position);
    removed->Clear();
    removed.reset();
    ISchemaExplorer* explorer = nullptr;
    if (document.GetTargetFormSchemaExplorer(explorer))
        explorer->RemoveSchemaExplorerObject(Kind::Code, id);
    document.setBlnDirty(true);
}

// Runs the kind's manage dialog over the live document inside a whole-
// document snapshot, put back unless the dialog answers 1 (OK after a
// change); true only then.
template <typename T>
bool Manage(CDatabaseSchema& document)
{
    try {
        return schemaediting::RunInsideSnapshot(
            document, [&document] { return RunManageDialog(CodeObjectCollection<T>::Dialog, &document) == 1; },
            Procedure<T>(QStringLiteral("Manage"), QStringLiteral("s")));
    } catch (...) {
        ReportFailure(Procedure<T>(QStringLiteral("Manage"), QStringLiteral("s")));
        return false;
    }
}

} // namespace codeobjectcollection
