// Data type names of columns: naming-convention data types, physical storage
// types and user-defined types.

#include "CDatabaseSchema.h"

#include "CNamingConvention.h"
#include "modDataTypes.h"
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
        if (checkPhysical && IsPhysicalStorageType(name))
            return true;
        // User-defined types join the test once the document holds them.
        (void)typeID;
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
        return dataType;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetDataTypePhysicalStorageType"));
        return dataType;
    }
}
