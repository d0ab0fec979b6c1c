#pragma once
// The dialogs that the foreign-key and unique-constraint model and the
// document open. Each follows the dialog protocol (IDialog.h). The editors
// layer implements them and the application installs the factory; until
// then the headless default answers every dialog with Cancel (result 2,
// nothing changed) and records it.

#include "CForeignKey.h"
#include "IDialog.h"

#include <QString>
#include <cstdint>
#include <memory>

class CDatabaseSchema;

// frmAddEditForeignKey: a values dialog working on copies of what it is given.
class IAddEditForeignKeyDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* sourceDocument, int32_t foreignKeyID,
                               int32_t childTableID, int32_t parentTableID, int32_t constraintID,
                               const udtForeignKeyProperties& properties, const ForeignKeyColumnList& columns,
                               bool childLock) = 0;
    // The pair list is resized and filled (1-based, element 0 unused).
    virtual void GetFormValues(int32_t& childTableID, int32_t& parentTableID, int32_t& constraintID,
                               udtForeignKeyProperties& properties, ForeignKeyColumnList& columns) = 0;
};

// frmAddEditUniqueConstraint: a live-edit dialog that changes the constraint
// found by its ID through SetParentTable, AddColumn, DeleteColumn and the
// properties write.
class IAddEditUniqueConstraintDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* sourceDocument, int32_t uniqueConstraintID) = 0;
};

// The two key-column resolution forms, which share one design:
// frmAddPrimaryKeyColumnToForeignKeys (document, table ID, column position)
// and frmProcessAddedUniqueConstraintColumnReferences (document, unique
// constraint ID, column position in the constraint's table). Both are
// live-edit dialogs. frmProcessForeignKeyColumnDataTypeChange ("Data Type
// Changed": document, table ID, column position) uses the same interface: a
// column used by foreign keys got a new data type, and for every such key the
// user adds a matching column, picks a substitute or deletes the key.
class IKeyColumnResolutionDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchema* sourceDocument, int32_t id, int32_t columnPosition) = 0;
};

// frmSelectSubstituteColumnByDataType: shows the given column name and the
// columns of the table at the 1-based collection index whose data type
// equals dataType (ignoring case). On OK GetFormValues gives the picked
// column's 1-based position in the table.
class ISelectSubstituteColumnByDataTypeDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchema* document, const QString& columnName, const QString& dataType,
                               int32_t tableIndex) = 0;
    virtual void GetFormValues(int32_t& columnPosition) const = 0;
};

// The factory: each New... loads one dialog, or gives null where that
// dialog is not built (the caller then ends as cancelled).
class IKeyDialogs {
public:
    virtual ~IKeyDialogs() = default;
    virtual std::unique_ptr<IAddEditForeignKeyDialog> NewAddEditForeignKey() = 0;
    virtual std::unique_ptr<IAddEditUniqueConstraintDialog> NewAddEditUniqueConstraint() = 0;
    virtual std::unique_ptr<IKeyColumnResolutionDialog> NewAddPrimaryKeyColumnToForeignKeys() = 0;
    virtual std::unique_ptr<IKeyColumnResolutionDialog> NewProcessAddedUniqueConstraintColumnReferences() = 0;
    virtual std::unique_ptr<ISelectSubstituteColumnByDataTypeDialog> NewSelectSubstituteColumnByDataType() = 0;
    virtual std::unique_ptr<IKeyColumnResolutionDialog> NewProcessForeignKeyColumnDataTypeChange() = 0;
};

// The default: every dialog records its request in log and answers Cancel.
class HeadlessKeyDialogs : public IKeyDialogs {
public:
    std::unique_ptr<IAddEditForeignKeyDialog> NewAddEditForeignKey() override;
    std::unique_ptr<IAddEditUniqueConstraintDialog> NewAddEditUniqueConstraint() override;
    std::unique_ptr<IKeyColumnResolutionDialog> NewAddPrimaryKeyColumnToForeignKeys() override;
    std::unique_ptr<IKeyColumnResolutionDialog> NewProcessAddedUniqueConstraintColumnReferences() override;
    std::unique_ptr<ISelectSubstituteColumnByDataTypeDialog> NewSelectSubstituteColumnByDataType() override;
    std::unique_ptr<IKeyColumnResolutionDialog> NewProcessForeignKeyColumnDataTypeChange() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IKeyDialogs& KeyDialogs();
void InstallKeyDialogs(IKeyDialogs* dialogs);
HeadlessKeyDialogs& DefaultKeyDialogs();
