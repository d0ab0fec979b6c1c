// Manage Stored Procedures and Manage Functions: the name table, the rows and the document operations.
#include "frmManageStoredProcedures.h"
#include "ui_frmManageStoredProcedures.h"

#include "CDatabaseSchema.h"
#include "CFunction.h"
#include "CStoredProcedure.h"

namespace {

// Lets one dialog serve stored procedures and functions by choosing a set of names and a set of
// document operations from the kind. The constructor settles the kind, renames and captions the
// shared controls, then hands the controls and operations to CCreationOrderDialog through
// SetUpCreationOrder. The operations are small functions that receive the document on each call
// and keep no state here. A new kind would need a row of names, an operations builder and a place
// in the constructor's choice.
struct CodeObjectListNames {
    const char* form;
    const char* caption;
    const char* labelName;
    const char* labelText;
    const char* listName;
    const char* column;
};

// Any kind other than Functions gets the stored procedure names. The values are matched to the
// struct by position, so a new or moved field must be changed in both rows. The pointers refer to
// string literals and stay valid for the whole run of the program.
CodeObjectListNames CodeObjectListNamesOf(enuManageDialog kind)
{
    if (kind == enuManageDialog::Functions)
        return {"frmManageFunctions", "Manage Functions", "lblFunctions", "Functions:", "lvwFunctions", "Functions"};
    return {"frmManageStoredProcedures", "Manage Stored Procedures", "lblStoredProcedures", "Stored Procedures:",
            "lvwStoredProcedures", "Stored Procedures"};
}

// The lambdas capture nothing, so the returned set can be stored and called later with whichever
// document is passed in.
CreationOrderOperations StoredProcedureOperations()
{
    CreationOrderOperations operations;
    operations.count = [](CDatabaseSchema& document) { return document.lngStoredProcedureCount(); };
    operations.row = [](CDatabaseSchema& document, int32_t position, QString& text, int32_t& id) {
        const CStoredProcedure* procedure = document.clsStoredProcedure(position);
        // False means there is no object at this position; text and id are then left as they were.
        if (procedure == nullptr)
            return false;
        text = procedure->strStoredProcedureName();
        id = procedure->lngStoredProcedureID();
        return true;
    };
    operations.insert = [](CDatabaseSchema& document, int32_t referenceID, bool after) {
        return document.InsertStoredProcedureByCreationOrder(referenceID, after, 0);
    };
    // The name is fetched because the call returns both, but only the ID is passed on. It starts
    // at 0, which is the result if the call sets none.
    operations.newID = [](CDatabaseSchema& document) {
        QString name;
        int32_t id = 0;
        document.GetNewStoredProcedureInformation(name, id);
        return id;
    };
    operations.edit = [](CDatabaseSchema& document, int32_t id) {
        // EditStoredProcedure needs a variable for the name; its value is dropped, and the caller
        // gets just the result.
        QString name;
        return document.EditStoredProcedure(id, name);
    };
    operations.remove = [](CDatabaseSchema& document, int32_t id) { return document.DeleteStoredProcedure(id, true); };
    operations.move = [](CDatabaseSchema& document, int32_t from, int32_t to) {
        return document.MoveStoredProcedureCreationOrder(from, to);
    };
    return operations;
}

// Mirrors StoredProcedureOperations over the document's function calls, with the same rules for a
// null object and an unset ID. A change to how one kind behaves usually belongs in both builders.
CreationOrderOperations FunctionOperations()
{
    CreationOrderOperations operations;
    operations.count = [](CDatabaseSchema& document) { return document.lngFunctionCount(); };
    operations.row = [](CDatabaseSchema& document, int32_t position, QString& text, int32_t& id) {
        const CFunction* function = document.clsFunction(position);
        if (function == nullptr)
            return false;
        text = function->strFunctionName();
        id = function->lngFunctionID();
        return true;
    };
    operations.insert = [](CDatabaseSchema& document, int32_t referenceID, bool after) {
        return document.InsertFunctionByCreationOrder(referenceID, after);
    };
    operations.newID = [](CDatabaseSchema& document) {
        QString name;
        int32_t id = 0;
        document.GetNewFunctionInformation(name, id);
        return id;
    };
    operations.edit = [](CDatabaseSchema& document, int32_t id) {
        QString name;
        return document.EditFunction(id, name);
    };
    operations.remove = [](CDatabaseSchema& document, int32_t id) { return document.DeleteFunction(id, true); };
    operations.move = [](CDatabaseSchema& document, int32_t from, int32_t to) {
        return document.MoveFunctionCreationOrder(from, to);
    };
    return operations;
}

} // namespace

// The kind is narrowed before it reaches the base: anything but Functions, such as Tables, becomes
// StoredProcedures. The form name follows the same rule, so the two agree.
frmManageStoredProcedures::frmManageStoredProcedures(enuManageDialog kind, QWidget* parent)
    : CCreationOrderDialog(kind == enuManageDialog::Functions ? enuManageDialog::Functions
                                                              : enuManageDialog::StoredProcedures,
                           QString::fromLatin1(CodeObjectListNamesOf(kind).form), parent),
      m_ui(std::make_unique<Ui::frmManageStoredProcedures>())
{
    m_ui->setupUi(this);
    Ui::frmManageStoredProcedures& ui = *m_ui;
    // Reads the narrowed Kind() rather than the argument, so names and operations below are chosen
    // by the same value.
    const CodeObjectListNames names = CodeObjectListNamesOf(Kind());
    setWindowTitle(QString::fromLatin1(names.caption));
    // Only the Qt object names change, for lookups by name; the C++ members keep their stored
    // procedure names for both kinds.
    ui.lblStoredProcedures->setObjectName(QString::fromLatin1(names.labelName));
    ui.lblStoredProcedures->setText(QString::fromLatin1(names.labelText));
    ui.lvwStoredProcedures->setObjectName(QString::fromLatin1(names.listName));
    CreationOrderOperations operations =
        Kind() == enuManageDialog::Functions ? FunctionOperations() : StoredProcedureOperations();
    operations.columnCaption = QString::fromLatin1(names.column);
    // A switch between name and creation order does not carry the selected row over.
    operations.sortSwitchKeepsSelection = false;
    // The controls are matched by position, and several have the same type, so a swapped pair
    // would compile and attach a command to the wrong button.
    SetUpCreationOrder({ui.lvwStoredProcedures, ui.btnAdd, ui.btnEdit, ui.btnDelete, ui.btnOK, ui.btnCancel,
                        ui.btnMoveToTop, ui.btnMoveUp, ui.btnInsert, ui.btnMoveDown, ui.btnMoveToBottom, ui.optSort_0,
                        ui.optSort_1},
                       operations);
}

// Defined here because deleting m_ui needs the full Ui class, which the header only declares.
frmManageStoredProcedures::~frmManageStoredProcedures() = default;
