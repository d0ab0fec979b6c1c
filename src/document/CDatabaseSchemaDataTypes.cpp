// Data type names of columns: naming-convention data types, physical storage
// types and user-defined types.

#include "CDatabaseSchema.h"

#include "CColumn.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CType.h"
#include "modDataTypes.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

bool CDatabaseSchema::IsValidDatatype(QString& dataType)
{
    try {
        int32_t index = 0;
        CNamingConvention* convention = m_clsNamingConvention.get();
        // A reserved object item ("Table", "View" ...) is no column data type.
        if (convention && !convention->IsReservedItemName(dataType)
            && convention->FindDataType(dataType, index)) {
            dataType = convention->udtNamingConventionItems(index).strType;
            return true;
        }
        return IsDuplicateTypeName(dataType, 0, true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsValidDatatype"));
        return false;
    }
}

bool CDatabaseSchema::IsDuplicateTypeName(const QString& name, int32_t typeID, bool checkPhysical)
{
    try {
        if (checkPhysical && CType::IsValidPhysicalStorageType(name))
            return true;
        if (!name.isEmpty())
            return TypeNames().IsCarriedByAnotherID(name, typeID);
        for (const CType* type : m_clsTypes) {
            if (type->lngTypeID() != typeID && type->strTypeName().isEmpty())
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsDuplicateTypeName"));
        return false;
    }
}

QString CDatabaseSchema::GetDataTypePhysicalStorageType(const QString& dataType)
{
    try {
        // Only a user-defined type stands for another storage type.
        if (!IsDuplicateTypeName(dataType, 0, false))
            return dataType;
        const CType* type = GetTypeFromName(dataType);
        return type ? type->udtTypeProperties().strPhysicalStorageType : dataType;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetDataTypePhysicalStorageType"));
        return dataType;
    }
}

void CDatabaseSchema::ProcessTypeNameChange(const QString& oldName, const QString& newName)
{
    try {
        // No column or item took the empty name from a type.
        if (oldName.isEmpty())
            return;
        for (int32_t t = 1; t <= lngTableCount(); ++t) {
            CTable* table = clsTable(t);
            const int32_t columnCount = table->lngColumnCount();
            for (int32_t c = 1; c <= columnCount; ++c) {
                const CColumn* column = table->clsColumn(c);
                if (!column || !IsSameText(column->strDataType(), oldName, 1))
                    continue;
                udtColumnProperties record = column->udtColumnProperties();
                record.strDataType = newName;
                // The column keeps the new name whatever the propagation answers.
                table->UpdateColumn(record.strColumnName, record, false);
            }
        }
        CNamingConvention* convention = m_clsNamingConvention.get();
        if (!convention)
            return;
        for (int32_t i = 1; i <= convention->lngNamingConventionItemsCount(); ++i) {
            udtNamingConventionItem item = convention->udtNamingConventionItems(i);
            if (convention->IsReservedItemName(item.strType) || !IsSameText(item.strType, oldName, 1))
                continue;
            item.strType = newName;
            convention->UpdateNamingConventionItem(item, i);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ProcessTypeNameChange"));
    }
}
