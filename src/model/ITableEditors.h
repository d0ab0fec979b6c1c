#pragma once
// The dialogs the table, column and index code opens: the table editor, the
// column editor, the index editor, and the two dialogs that resolve a column
// deletion. The editors layer implements them and the application installs
// them. Without an installed implementation every dialog ends as cancelled:
// result 2 and nothing changed ("Substitute, Delete or Cancel?" answers 3).
//
// The table and index editors work on the document's live object while they
// are open; the column editor edits the record it is handed and changes
// nothing in the document.

#include <cstdint>

class CDatabaseSchema;
class CTable;
struct udtColumnProperties;

class ITableEditors {
public:
    virtual ~ITableEditors() = default;

    // frmAddEditTable: SetFormValues (add flag, document, table ID), shown
    // modally without an owner. Returns GetResult (1 OK, 2 otherwise) and
    // hands back the dialog's blnDirty in dialogDirty.
    virtual int32_t AddEditTable(bool add, CDatabaseSchema* document, int32_t tableID,
                                 bool& dialogDirty) = 0;

    // frmAddEditColumn: SetFormValues (document, table ID, record, add flag,
    // position, 0 for a new column), shown modally with the main window as
    // owner. Returns GetResult; on 1 the record holds GetFormValues.
    virtual int32_t AddEditColumn(CDatabaseSchema* document, int32_t tableID,
                                  udtColumnProperties& column, bool add,
                                  int32_t columnIndex) = 0;

    // frmAddEditIndex: SetFormValues (add flag, document, index ID), shown
    // modally without an owner. Returns GetResult and hands back blnDirty.
    virtual int32_t AddEditIndex(bool add, CDatabaseSchema* document, int32_t indexID,
                                 bool& dialogDirty) = 0;

    // frmSubstituteDeleteCancel: 1 Substitute, 2 Delete, 3 Cancel.
    virtual int32_t SubstituteDeleteCancel() = 0;

    // frmSelectSubstituteColumn: SetFormValues (table, position of the column
    // to replace). Returns GetResult; on 1 substituteColumnIndex holds the
    // picked column's position in the same table.
    virtual int32_t SelectSubstituteColumn(CTable* table, int32_t columnIndex,
                                           int32_t& substituteColumnIndex) = 0;
};

// The installed dialogs, or null. The caller keeps ownership.
ITableEditors* TableEditors();
void InstallTableEditors(ITableEditors* editors);

// The calls the model makes: each falls back to a cancelled dialog when no
// implementation is installed.
int32_t ShowAddEditTable(bool add, CDatabaseSchema* document, int32_t tableID,
                         bool& dialogDirty);
int32_t ShowAddEditColumn(CDatabaseSchema* document, int32_t tableID,
                          udtColumnProperties& column, bool add, int32_t columnIndex);
int32_t ShowAddEditIndex(bool add, CDatabaseSchema* document, int32_t indexID,
                         bool& dialogDirty);
int32_t ShowSubstituteDeleteCancel();
int32_t ShowSelectSubstituteColumn(CTable* table, int32_t columnIndex,
                                   int32_t& substituteColumnIndex);
