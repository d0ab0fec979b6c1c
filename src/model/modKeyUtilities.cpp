// What foreign keys and unique constraints share: the column a key creates in its child table.
#include "modKeyUtilities.h"

namespace keyutil {

udtColumnProperties ChildColumnFromParent(const udtColumnProperties& parent, const QString& childName)
{
    udtColumnProperties child;
    child.strColumnName = childName;
    child.strDataType = parent.strDataType;
    child.enuSize = parent.enuSize;
    child.lngLength = parent.lngLength;
    child.lngPrecision = parent.lngPrecision;
    child.lngScale = parent.lngScale;
    child.blnNullable = parent.blnNullable;
    return child;
}

} // namespace keyutil
