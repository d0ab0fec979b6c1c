#pragma once
// The dialogs the table, column and index code opens: the table editor, the
// column editor, the index editor, the two dialogs that resolve a column
// deletion, and the pickers of a table or view column. Each follows the dialog protocol (IDialog.h). The editors layer
// implements them and the application installs the factory; until then the
// headless default answers every dialog with Cancel (result 2, nothing
// changed; "Substitute, Delete or Cancel?" answers 3) and records it.
//
// The table and index editors work on the document's live object while they
// are open; the column editor edits the record it is handed and changes
// nothing in the document.

#include "IDialog.h"

#include <cstdint>
#include <memory>
#include <vector>

class CDatabaseSchema;
class CTable;
class CView;
struct udtColumnProperties;

// frmAddEditTable: a live-edit dialog on the table with the ID. Shown
// without an owner.
class IAddEditTableDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* document, int32_t tableID) = 0;
};

// frmAddEditColumn: edits a copy of the record it is handed (position 0 for
// a new column). Shown with the main window as owner. On OK GetFormValues
// hands back the edited record.
class IAddEditColumnDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchema* document, int32_t tableID, const udtColumnProperties& column,
                               bool add, int32_t columnIndex) = 0;
    virtual void GetFormValues(udtColumnProperties& column) const = 0;
};

// frmAddEditIndex: a live-edit dialog on the index with the ID. Shown
// without an owner.
class IAddEditIndexDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* document, int32_t indexID) = 0;
};

// frmSubstituteDeleteCancel: no inputs; GetResult is 1 Substitute, 2 Delete
// or 3 Cancel.
class ISubstituteDeleteCancelDialog : public virtual IDialog {};

// frmSelectSubstituteColumn: lists the other columns of the table. On OK
// GetFormValues gives the picked column's position in the same table.
class ISelectSubstituteColumnDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CTable* table, int32_t columnIndex) = 0;
    virtual void GetFormValues(int32_t& substituteColumnIndex) const = 0;
};

// frmSelectTableColumn: lists the table's columns, less the positions of
// leaveOut (1-based, element 0 unused) while "Show Columns Already
// Referenced" is unticked; showReferencedEnabled enables that box. On OK
// GetFormValues gives the picked column's position.
class ISelectTableColumnDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CTable* table, const std::vector<int32_t>& leaveOut, bool showReferencedEnabled) = 0;
    virtual int32_t GetFormValues() const = 0;
};

// frmSelectViewColumn: the same for a view's columns.
class ISelectViewColumnDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CView* view, const std::vector<int32_t>& leaveOut, bool showReferencedEnabled) = 0;
    virtual int32_t GetFormValues() const = 0;
};

// The factory: each New... loads one dialog, or gives null where that
// dialog is not built (the caller then ends as cancelled).
class ITableDialogs {
public:
    virtual ~ITableDialogs() = default;
    virtual std::unique_ptr<IAddEditTableDialog> NewAddEditTable() = 0;
    virtual std::unique_ptr<IAddEditColumnDialog> NewAddEditColumn() = 0;
    virtual std::unique_ptr<IAddEditIndexDialog> NewAddEditIndex() = 0;
    virtual std::unique_ptr<ISubstituteDeleteCancelDialog> NewSubstituteDeleteCancel() = 0;
    virtual std::unique_ptr<ISelectSubstituteColumnDialog> NewSelectSubstituteColumn() = 0;
    virtual std::unique_ptr<ISelectTableColumnDialog> NewSelectTableColumn() = 0;
    virtual std::unique_ptr<ISelectViewColumnDialog> NewSelectViewColumn() = 0;
};

// The default: every dialog records its request in log and answers Cancel.
class HeadlessTableDialogs : public ITableDialogs {
public:
    std::unique_ptr<IAddEditTableDialog> NewAddEditTable() override;
    std::unique_ptr<IAddEditColumnDialog> NewAddEditColumn() override;
    std::unique_ptr<IAddEditIndexDialog> NewAddEditIndex() override;
    std::unique_ptr<ISubstituteDeleteCancelDialog> NewSubstituteDeleteCancel() override;
    std::unique_ptr<ISelectSubstituteColumnDialog> NewSelectSubstituteColumn() override;
    std::unique_ptr<ISelectTableColumnDialog> NewSelectTableColumn() override;
    std::unique_ptr<ISelectViewColumnDialog> NewSelectViewColumn() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
ITableDialogs& TableDialogs();
void InstallTableDialogs(ITableDialogs* dialogs);
HeadlessTableDialogs& DefaultTableDialogs();
