// The document's user-defined types: their collection with lookups by ID and
// by name (through a look-up of their names built again once the change
// counter has moved), clearing, snapshot copies and in-place restores, the changed flag
// and their container in the document file, and their commands (add, edit,
// manage, and the deletion with the columns that use a type) over the
// collection pattern of CDatabaseSchemaCodeObjectsInternal.h. Types are not
// in the name index: a type's name is unique among the types and the storage
// type names (IsDuplicateTypeName, CDatabaseSchemaDataTypes.cpp).

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaDeletingInternal.h"
#include "CDatabaseSchemaState.h"

#include "CColumn.h"
#include "CDatabaseSchemaCodeObjectsInternal.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaLookups.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CForeignKey.h"
#include "CTable.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

// Positions in the type collection count from 1, as the loops over lngTypeCount() in this file
// show.
CType* CDatabaseSchema::clsType(int32_t index) const
{
    return ItemOrFailure(m_clsTypes, index, QStringLiteral("CDatabaseSchema::clsType::Get"), true);
}

// The answer is a position, not an ID, and it shifts when an earlier type is removed. DeleteType
// treats 0 as not found and looks the position up again before it removes the type.
int32_t CDatabaseSchema::GetTypeIndexFromID(int32_t typeID) const
{
    return IndexFromIDOrReport(*this, m_clsTypes, typeID, QStringLiteral("CDatabaseSchema::GetTypeIndexFromID"),
                               QStringLiteral("Type"));
}

// An ID of zero or below is refused before the collection is asked, and position then keeps the
// value the caller gave it. Read position only after a true answer.
bool CDatabaseSchema::IsValidTypeID(int32_t typeID, int32_t& position) const
{
    return typeID > 0 && m_clsTypes.IsValidID(typeID, position);
}

bool CDatabaseSchema::IsValidTypeID(int32_t typeID) const
{
    int32_t position = 0;
    return IsValidTypeID(typeID, position);
}

// The lookups are stamped with the counter value they were built at and count as stale once the
// two differ. Raising the counter would therefore outdate both, so a lookup the change cannot
// affect has its stamp moved along. With the counter and both stamps at 7, a change to a type
// gives counter 8, index stamp 8 and type-name stamp 7, so just the type names are built again.
void CDatabaseSchema::RaiseChangeCounter(int32_t kind) const
{
    // Without lookups there are no stamps to carry forward, and raising the counter is enough.
    if (!m_lookups) {
        ++m_lngChangeCounter;
        return;
    }
    CDatabaseSchemaLookups& lookups = *m_lookups;
    // Both comparisons must come before the increment, since afterwards neither stamp could match.
    // A lookup that was already stale stays stale: a stamp of 5 at counter 7 is not moved to 8,
    // which would pass off old content as current.
    const bool indexesCurrent = lookups.indexes.byTable.lngBuiltAt == m_lngChangeCounter;
    const bool typesCurrent = lookups.lngTypeNamesBuiltAt == m_lngChangeCounter;
    ++m_lngChangeCounter;
    if (indexesCurrent && kind != enuSchemaObjectIndex)
        lookups.indexes.byTable.lngBuiltAt = m_lngChangeCounter;
    if (typesCurrent && kind != enuSchemaObjectType)
        lookups.lngTypeNamesBuiltAt = m_lngChangeCounter;
}

// Builds the map from type ID to name on demand, so a run of type changes costs one rebuild at the
// next lookup. The reference returned is to the shared map, which a later call may clear and
// refill; don't keep it across a change to the document.
const CObjectNameMap& DocumentLookups::TypeNames(const CDatabaseSchema& document)
{
    CDatabaseSchemaLookups& lookups = Of(document);
    if (lookups.lngTypeNamesBuiltAt != document.m_lngChangeCounter) {
        lookups.typeNames.Clear();
        for (const CType* type : document.m_clsTypes)
            lookups.typeNames.Set(type->lngTypeID(), type->strTypeName());
        // Stamped after the refill, so an exception part-way leaves the old stamp and the next
        // call builds the map again.
        lookups.lngTypeNamesBuiltAt = document.m_lngChangeCounter;
    }
    return lookups.typeNames;
}

// Answers null when no type bears the name, so callers must test the result. Several types may
// share a name, and the one standing first in the collection wins.
CType* CDatabaseSchema::GetTypeFromName(const QString& name) const
{
    try {
        // The first of the types bearing the name, in collection order.
        int32_t first = 0;
        // An empty name is looked for in the collection itself, not in the name map. The loop ends
        // at the first hit because first is then no longer 0.
        if (name.isEmpty()) {
            for (int32_t i = 1; i <= lngTypeCount() && first == 0; ++i)
                if (m_clsTypes.Item(i)->strTypeName().isEmpty())
                    first = i;
        } else {
            // The IDs are not relied on to come in collection order, so the lowest position is
            // kept: carriers at positions 5 and 2 give 2. An ID without a position in the
            // collection is passed over.
            for (const int32_t id : DocumentLookups::TypeNames(*this).IDsCarrying(name)) {
                const int32_t index = m_clsTypes.IndexFromID(id);
                if (index > 0 && (first == 0 || index < first))
                    first = index;
            }
        }
        if (first > 0)
            return m_clsTypes.Item(first);
        // A miss is logged except while a document is loading; the caller gets null either way.
        if (!m_blnLoadingSchema)
            WriteLog(QStringLiteral("CDatabaseSchema::GetTypeFromName().  Error.") + CRLF
                         + QStringLiteral("Type Name Not Found: ") + name,
                     true);
        return nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetTypeFromName"));
        return nullptr;
    }
}

void CDatabaseSchema::LoadAllTypes(const pugi::xml_node& container, const QString& statusText)
{
    try {
        ReadObjectContainer(container, statusText, statusText + QStringLiteral(" 0%"), QStringLiteral("Type"),
                            QStringLiteral("CDatabaseSchema::LoadAllTypes( )."), [&](const pugi::xml_node& element) {
                                // False from this callback ends the reading of the container.
                                // LoadType asks for that when the document can take no further
                                // type; a single refused element leaves stop false, and reading
                                // goes on with the next one.
                                bool stop = false;
                                DocumentFileSections::LoadType(*this, element, stop);
                                if (stop)
                                    return false;
                                CatchUpAtMostEvery(lngTypeCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllTypes"));
    }
}

// Reads one type element. The type belongs to the local pointer until Append hands it to the
// document, so an early return or an exception frees it without the collection having seen it.
void DocumentFileSections::LoadType(CDatabaseSchema& document, const pugi::xml_node& element, bool& stop)
{
    try {
        QString message;
        // The limit is checked before an ID is drawn, so a type turned away here uses up no ID.
        if (!DocumentAdding::CanIAddAnotherType(document, message)) {
            ReportContainerLimit(QStringLiteral("CDatabaseSchema::LoadType().  Error."), message, QStringLiteral("Types"));
            stop = true;
            return;
        }
        stop = false;
        auto type = std::make_unique<CType>();
        // The type gets its document and ID before its element is read, so both are in place
        // during LoadTypeFromXMLNode. This is why a refusal has to hand the ID back.
        const int32_t typeID = document.lngNewSchemaObjectIndex();
        type->SetDatabaseSchema(&document, typeID);
        // A refused element's type is dropped and its ID given back.
        if (!type->LoadTypeFromXMLNode(element)) {
            type->Clear();
            DocumentLoading::ReleaseRefusedSchemaObjectIndex(document, typeID);
            return;
        }
        document.Append(std::move(type));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadType"));
    }
}

bool DocumentFileSections::SaveAllTypes(CDatabaseSchema& document, pugi::xml_node parent, QString indentation, const QString& statusText)
{
    try {
        return WriteObjectContainer(
            parent, indentation, QStringLiteral("Types"), QStringLiteral("Types"), statusText, document.m_clsTypes,
            [](CType& type, pugi::xml_node container, const QString& indent) { return type.SaveType(container, indent); });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAllTypes"));
        return false;
    }
}

// ---- Commands ------------------------------------------------------------------------------

namespace pattern = codeobjectcollection;

// A type that columns use is deleted only after "Delete or Convert Column
// References": Yes deletes those columns (and every table that loses its
// last column), No converts them, the foreign-key pairs and the unique
// constraints to the storage type, Cancel keeps the type; a refusal or
// failure puts the document back from a snapshot.
bool CDatabaseSchema::ManageTypes()
{
    return pattern::Manage<CType>(*this);
}

// AddObject is given the udtNewType record, the same one GetNewTypeInformation reads to tell the
// caller the new type's name and ID.
bool CDatabaseSchema::AddType()
{
    return pattern::AddObject(*this, m_clsTypes, m_state->udtNewType, [](CType& type) { return type.AddType(); });
}

void CDatabaseSchema::GetNewTypeInformation(QString& name, int32_t& typeID) const
{
    name = m_state->udtNewType.strName;
    typeID = m_state->udtNewType.lngID;
}

bool CDatabaseSchema::EditType(int32_t typeID, QString& name)
{
    // The columns and data-type items follow a rename inside the type's own
    // setter (ProcessTypeNameChange); here the reference names and the
    // explorer node follow it.
    return pattern::EditObject(*this, m_clsTypes, typeID, name);
}

// The order matters: an unknown ID ends the command before a question is asked, and the references
// are dealt with while the type still exists, because its name and storage properties are needed
// for that. The type itself goes last.
bool CDatabaseSchema::DeleteType(int32_t typeID, bool confirm)
{
    try {
        const int32_t position = GetTypeIndexFromID(typeID);
        if (position == 0)
            return false;
        CType* type = clsType(position);
        if (!DocumentDeleting::ConfirmDeleteType(*this, confirm, type->strTypeName()))
            return false;
        // False covers Cancel as well as failed work, and the type then stays in the collection.
        if (!DocumentDeleting::RemoveTypeReferencesBeforeDelete(*this, type))
            return false;
        // The snapshot put back on a refusal refilled the type in place; on
        // success it is where it was.
        pattern::RemoveObjectAt(*this, m_clsTypes, GetTypeIndexFromID(typeID));
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteType"));
        return false;
    }
}

bool DocumentDeleting::ConfirmDeleteType(CDatabaseSchema& document, bool confirm, const QString& name)
{
    return pattern::ConfirmDelete<CType>(document, confirm, name);
}

// Columns refer to a type by the text of their data type, not by its ID, so the search compares
// names. It stops at the first match.
bool DocumentDeleting::IsDataTypeReferencedByTableColumn(const CDatabaseSchema& document, const QString& dataType)
{
    try {
        for (const CTable* table : document.m_clsTables) {
            const int32_t count = table->lngColumnCount();
            for (int32_t c = 1; c <= count; ++c) {
                const CColumn* column = table->clsColumn(c);
                if (column && IsSameText(column->strDataType(), dataType, 1))
                    return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsDataTypeReferencedByTableColumn"));
        return false;
    }
}

// True means the type may now be removed: either no table column used it, or its references were
// deleted or converted. In the first case neither a snapshot nor a question is needed.
bool DocumentDeleting::RemoveTypeReferencesBeforeDelete(CDatabaseSchema& document, CType* type)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    try {
        if (!type)
            RaiseObjectNotSet();
        if (!DocumentDeleting::IsDataTypeReferencedByTableColumn(document, type->strTypeName()))
            return true;
        // Taken before the question, because both answers that do work change the live document
        // step by step. Without a snapshot there would be no way back, so the deletion is refused.
        snapshot = document.TakeSnapshot();
        if (!snapshot)
            return false;
        // The properties and the name are copied here, so the question and the work that follows
        // use the same values.
        const udtTypeProperties properties = type->udtTypeProperties();
        const QString typeName = type->strTypeName();
        // The second button, No, is the default, so pressing Enter converts the columns instead of
        // deleting them.
        const int answer = MsgBox(
            QStringLiteral("Would you like to delete Columns that use this Type?") + CRLF + QStringLiteral(" - OR - ")
                + CRLF + QStringLiteral("Would you like to Convert Columns that use this Type to its Physical ")
                + QStringLiteral("Storage Type?") + CRLF + CRLF + QStringLiteral("Yes - Delete Columns") + CRLF
                + QStringLiteral("No - Convert to Physical Storage Type: ") + properties.strPhysicalStorageType
                + CRLF + QStringLiteral("Cancel - Don't delete the Type"),
            vbYesNoCancel + vbQuestion + vbDefaultButton2, QStringLiteral("Delete or Convert Column References"));
        // Starting from false makes Cancel take the same way out as failed work.
        bool result = false;
        if (answer == vbYes)
            result = DeleteTableColumnsByType(document, typeName);
        else if (answer == vbNo)
            result = ConvertTypeReferencesToPhysicalStorageType(document, type);
        // Cancel, or work that failed part-way, leaves nothing behind.
        document.RestoreDatabaseSchema(snapshot.get(), !result, true, true, false);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RemoveTypeReferencesBeforeDelete"));
        // The snapshot is still null when the failure came before it was taken; nothing had been
        // changed by then.
        if (snapshot)
            document.RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        return false;
    }
}

// Works directly on the live document and undoes nothing itself. After a false answer some columns
// or tables may be gone already, and the caller must restore its snapshot.
bool DocumentDeleting::DeleteTableColumnsByType(CDatabaseSchema& document, const QString& typeName)
{
    try {
        bool result = true;
        for (int32_t t = 1; t <= document.lngTableCount() && result; ++t) {
            CTable* table = document.clsTable(t);
            bool deletedColumn = false;
            // The position advances only past a column that stays, and the count is read afresh
            // each time. With columns A, B and C where B and C use the type, position 1 is passed,
            // position 2 is deleted twice, and the loop ends with a count of 1.
            for (int32_t c = 1; c <= table->lngColumnCount();) {
                const CColumn* column = table->clsColumn(c);
                if (!column || !IsSameText(column->strDataType(), typeName, 1)) {
                    ++c;
                    continue;
                }
                // The next column moves into this position.
                if (!table->DeleteColumn(c)) {
                    result = false;
                    break;
                }
                deletedColumn = true;
            }
            if (!result || !deletedColumn || table->lngColumnCount() > 0)
                continue;
            // Only a table that lost its last column here goes; the next
            // table then stands at this position.
            bool confirm = false;
            result = document.DeleteTable(table->lngTableID(), confirm, false, true);
            // Offsets the loop's own increment: after table 3 is deleted, t drops to 2 and returns
            // to 3, where the next table now stands. Without it that table would be skipped.
            --t;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::DeleteTableColumnsByType"));
        return false;
    }
}

// The columns and the foreign-key pairs hold their data types separately, so both need converting.
// A failure at the columns skips the keys, and the caller's snapshot undoes what was done.
bool DocumentDeleting::ConvertTypeReferencesToPhysicalStorageType(CDatabaseSchema& document, CType* type)
{
    try {
        if (!ConvertTableColumnsToPhysicalStorageType(document, type))
            return false;
        return ConvertForeignKeyColumnsToPhysicalStorageType(document, type);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConvertTypeReferencesToPhysicalStorageType"));
        return false;
    }
}

bool DocumentDeleting::ConvertTableColumnsToPhysicalStorageType(CDatabaseSchema& document, CType* type)
{
    try {
        if (!type)
            RaiseObjectNotSet();
        const udtTypeProperties properties = type->udtTypeProperties();
        // The counts can be read once here, unlike in the deletion, because converting removes no
        // table and no column.
        const int32_t tableCount = document.lngTableCount();
        for (int32_t t = 1; t <= tableCount; ++t) {
            CTable* table = document.clsTable(t);
            const int32_t tableID = table->lngTableID();
            const int32_t columnCount = table->lngColumnCount();
            for (int32_t c = 1; c <= columnCount; ++c) {
                CColumn* column = table->clsColumn(c);
                if (!column || !IsSameText(column->strDataType(), properties.strRootName, 1))
                    continue;
                // The column's name, key, identity, default and computed
                // value stay; no change propagation runs.
                udtColumnProperties record = column->udtColumnProperties();
                // The type's nullability, size, length, precision and scale replace the column's
                // own along with the data type. If the type is not nullable and has length 20, a
                // column that was nullable with another length becomes not nullable with length
                // 20.
                record.strDataType = properties.strPhysicalStorageType;
                record.blnNullable = properties.blnNullable;
                record.enuSize = properties.enuSize;
                record.lngLength = properties.lngLength;
                record.lngPrecision = properties.lngPrecision;
                record.lngScale = properties.lngScale;
                column->setUdtColumnProperties(record);
                table->DeleteDisplayBuffer();
                // Every unique constraint listing the column records the
                // storage type for it; a refusal fails the conversion.
                const QString columnName = column->strColumnName();
                // Constraints are matched by table first, since two tables may have columns of the
                // same name and only this table's column was converted.
                for (CUniqueConstraint* constraint : document.m_clsUniqueConstraints) {
                    if (constraint->lngParentTableID() != tableID)
                        continue;
                    for (int32_t k = 1; k <= constraint->lngColumnCount(); ++k) {
                        if (!IsSameText(constraint->udtUniqueConstraintColumn(k).strColumnName, columnName, 1))
                            continue;
                        if (!constraint->UpdateColumnDataTypeByTableID(tableID, columnName,
                                                                       properties.strPhysicalStorageType))
                            return false;
                        // One match per constraint is enough, so the search moves on to the next
                        // constraint.
                        break;
                    }
                }
            }
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConvertTableColumnsToPhysicalStorageType"));
        return false;
    }
}

// Each pair of a key keeps its own record of the parent column's data type. The column conversion
// writes its records without propagating changes, so these copies would still name the deleted
// type if they were not updated here.
bool DocumentDeleting::ConvertForeignKeyColumnsToPhysicalStorageType(CDatabaseSchema& document, CType* type)
{
    try {
        if (!type)
            RaiseObjectNotSet();
        const udtTypeProperties properties = type->udtTypeProperties();
        bool result = true;
        for (int32_t k = 1; k <= document.lngForeignKeyCount() && result; ++k) {
            CForeignKey* key = document.clsForeignKey(k);
            for (int32_t p = 1; p <= key->lngColumnCount() && result; ++p) {
                // The pair is a local copy used for comparing; the change goes through the key,
                // which is given the parent column's name to find the pair. The first refusal ends
                // both loops through result.
                const udtForeignKeyColumn pair = key->udtForeignKeyColumn(p);
                if (IsSameText(pair.strParentTableColumnDataType, properties.strRootName, 1))
                    result = key->UpdateParentTableColumnDataType(pair.strParentTableColumnName,
                                                                  properties.strPhysicalStorageType);
            }
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ConvertForeignKeyColumnsToPhysicalStorageType"));
        return false;
    }
}
