// Data type names of columns: naming-convention data types, physical storage
// types and user-defined types.

#include "CDatabaseSchema.h"

#include "CNamingConvention.h"
#include "modDataTypes.h"
#include "modWriteLogUtilities.h"

bool CDatabaseSchema::IsValidDatatype(QString& strDataType)
{
    try {
        int32_t index = 0;
        CNamingConvention* convention = m_clsNamingConvention.get();
        // A reserved object item ("Table", "View" ...) is no column data type.
        if (convention && !convention->IsReservedItemName(strDataType)
            && convention->FindDataType(strDataType, index)) {
            strDataType = convention->udtNamingConventionItems(index).strType;
            return true;
        }
        return IsDuplicateTypeName(strDataType, 0, true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsValidDatatype"));
        return false;
    }
}

bool CDatabaseSchema::IsDuplicateTypeName(const QString& strName, int32_t lngTypeID, bool blnCheckPhysical)
{
    try {
        if (blnCheckPhysical && IsPhysicalStorageType(strName))
            return true;
        // User-defined types join the test once the document holds them.
        (void)lngTypeID;
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsDuplicateTypeName"));
        return false;
    }
}

QString CDatabaseSchema::GetDataTypePhysicalStorageType(const QString& strDataType)
{
    try {
        // Only a user-defined type stands for another storage type.
        return strDataType;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetDataTypePhysicalStorageType"));
        return strDataType;
    }
}
