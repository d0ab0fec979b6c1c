#pragma once
// The dialogs that the foreign-key and unique-constraint model and the
// document open. The model cannot include widgets, so it opens them through
// these interfaces; the editors layer implements them and the application
// installs the factory. Without an installed factory every dialog ends as
// cancelled (result 2, nothing changed). Tests install their own.
//
// Each New... call "loads" a dialog; destroying the returned object unloads
// it. A factory may return null for a dialog it lacks: that dialog then ends
// as cancelled.

#include "CForeignKey.h"

#include <QString>
#include <cstdint>
#include <memory>

class CDatabaseSchema;

// frmAddEditForeignKey: a values dialog working on copies of what it is given.
class IForeignKeyEditor {
public:
    virtual ~IForeignKeyEditor() = default;
    virtual void SetFormValues(bool add, CDatabaseSchema* sourceDocument, int32_t foreignKeyID,
                               int32_t childTableID, int32_t parentTableID, int32_t constraintID,
                               const udtForeignKeyProperties& properties, const ForeignKeyColumnList& columns,
                               bool childLock) = 0;
    // Shows the dialog modally.
    virtual void Show() = 0;
    // 1 OK, 2 Cancel.
    virtual int32_t GetResult() const = 0;
    // The pair list is resized and filled (1-based, element 0 unused).
    virtual void GetFormValues(int32_t& childTableID, int32_t& parentTableID, int32_t& constraintID,
                               udtForeignKeyProperties& properties, ForeignKeyColumnList& columns) = 0;
};

// frmAddEditUniqueConstraint: a live-edit dialog that changes the constraint
// found by its ID through SetParentTable, AddColumn, DeleteColumn and the
// properties write.
class IUniqueConstraintEditor {
public:
    virtual ~IUniqueConstraintEditor() = default;
    virtual void SetFormValues(bool add, CDatabaseSchema* sourceDocument, int32_t uniqueConstraintID) = 0;
    virtual void Show() = 0;
    virtual bool blnDirty() const = 0;
    virtual int32_t GetResult() const = 0;
};

// frmAddPrimaryKeyColumnToForeignKeys (document, table ID, column position)
// and frmProcessAddedUniqueConstraintColumnReferences (document, unique
// constraint ID, column position in the constraint's table).
class IKeyColumnResolutionDialog {
public:
    virtual ~IKeyColumnResolutionDialog() = default;
    virtual void SetFormValues(CDatabaseSchema* sourceDocument, int32_t id, int32_t columnPosition) = 0;
    virtual void Show() = 0;
    virtual int32_t GetResult() const = 0;
};

// frmSelectSubstituteColumnByDataType: shows the given column name and the
// columns of the table at the 1-based collection index whose data type equals
// dataType (ignoring case). True with the picked column's 1-based position in
// the table when the user confirmed a choice.
class ISubstituteColumnByDataTypePicker {
public:
    virtual ~ISubstituteColumnByDataTypePicker() = default;
    virtual bool GetSubstituteTableColumnByDataType(CDatabaseSchema* document, const QString& columnName,
                                                    const QString& dataType, int32_t tableIndex,
                                                    int32_t& columnPosition) = 0;
};

class IKeyDialogFactory {
public:
    virtual ~IKeyDialogFactory() = default;
    virtual std::unique_ptr<IForeignKeyEditor> NewForeignKeyEditor() = 0;
    virtual std::unique_ptr<IUniqueConstraintEditor> NewUniqueConstraintEditor() = 0;
    virtual std::unique_ptr<IKeyColumnResolutionDialog> NewAddPrimaryKeyColumnToForeignKeys() = 0;
    virtual std::unique_ptr<IKeyColumnResolutionDialog> NewProcessAddedUniqueConstraintColumnReferences() = 0;
    // Null when no picker is available (the pick then ends as cancelled).
    virtual ISubstituteColumnByDataTypePicker* SubstituteColumnByDataTypePicker() = 0;
};

// The installed factory, or null. The caller keeps ownership.
IKeyDialogFactory* KeyDialogFactory();
void InstallKeyDialogFactory(IKeyDialogFactory* factory);
