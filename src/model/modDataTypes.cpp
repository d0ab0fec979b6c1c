// The physical storage types of SQL Server columns and the storage-type lists by size.
#include "modDataTypes.h"

#include "modUtilities.h"

namespace {

// Answers questions about a data type name by looking it up in fixed lists, one list for each
// question. Every predicate hands its own list to this one scan, which ignores case and returns
// false for a name it does not find. The lists overlap, so the answers do not exclude one another:
// Decimal may go without a size, take a length, or take precision and scale. The sizeless list
// alone is worked out from the others, so changes to those reach it too.
bool IsInList(const QStringList& list, const QString& name)
{
    for (const QString& entry : list) {
        if (IsSameText(entry, name, 1))
            return true;
    }
    return false;
}

} // namespace

const QStringList& PhysicalStorageTypes()
{
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid for callers that hold on to it.
    static const QStringList types = {
        QStringLiteral("BigInt"), QStringLiteral("Binary"), QStringLiteral("Bit"),
        QStringLiteral("Char"), QStringLiteral("DateTime"), QStringLiteral("Decimal"),
        QStringLiteral("Float"), QStringLiteral("Image"), QStringLiteral("Int"),
        QStringLiteral("Integer"), QStringLiteral("Money"), QStringLiteral("nChar"),
        QStringLiteral("nText"), QStringLiteral("Numeric"), QStringLiteral("nVarChar"),
        QStringLiteral("Real"), QStringLiteral("SmallDateTime"), QStringLiteral("SmallInt"),
        QStringLiteral("SmallMoney"), QStringLiteral("SQL_Variant"), QStringLiteral("Text"),
        QStringLiteral("TinyInt"), QStringLiteral("UniqueIdentifier"), QStringLiteral("VarBinary"),
        QStringLiteral("VarChar"),
    };
    return types;
}

bool IsPhysicalStorageType(const QString& name)
{
    return IsInList(PhysicalStorageTypes(), name);
}

bool IsValidNoSizePhysicalStorageType(const QString& name)
{
    // Decimal, Float and Numeric stand here and in the length list as well, because their size is
    // optional. A true answer therefore does not mean that a size is refused; IsSizelessDataType
    // tells that.
    static const QStringList types = {
        QStringLiteral("BigInt"), QStringLiteral("Bit"), QStringLiteral("DateTime"),
        QStringLiteral("Decimal"), QStringLiteral("Float"), QStringLiteral("Image"),
        QStringLiteral("Int"), QStringLiteral("Integer"), QStringLiteral("Money"),
        QStringLiteral("nText"), QStringLiteral("Numeric"), QStringLiteral("Real"),
        QStringLiteral("SmallDateTime"), QStringLiteral("SmallInt"), QStringLiteral("SmallMoney"),
        QStringLiteral("SQL_Variant"), QStringLiteral("Text"), QStringLiteral("TinyInt"),
        QStringLiteral("UniqueIdentifier"),
    };
    return IsInList(types, name);
}

bool IsValidUseLengthPhysicalStorageType(const QString& name)
{
    static const QStringList types = {
        QStringLiteral("Binary"), QStringLiteral("Char"), QStringLiteral("Decimal"),
        QStringLiteral("Float"), QStringLiteral("nChar"), QStringLiteral("Numeric"),
        QStringLiteral("nVarChar"), QStringLiteral("VarBinary"), QStringLiteral("VarChar"),
    };
    return IsInList(types, name);
}

bool IsValidUsePrecisionScalePhysicalStorageType(const QString& name)
{
    static const QStringList types = {QStringLiteral("Decimal"), QStringLiteral("Numeric")};
    return IsInList(types, name);
}

bool IsMaxLengthPhysicalStorageType(const QString& name)
{
    static const QStringList types = {QStringLiteral("VarChar"), QStringLiteral("nVarChar"), QStringLiteral("VarBinary")};
    return IsInList(types, name);
}

bool IsFractionalSecondsDataType(const QString& name)
{
    // None of these three is in PhysicalStorageTypes, so IsPhysicalStorageType and
    // IsSizelessDataType both answer false for them.
    static const QStringList types = {QStringLiteral("DateTime2"), QStringLiteral("DateTimeOffset"),
                                      QStringLiteral("Time")};
    return IsInList(types, name);
}

bool IsSizelessDataType(const QString& name)
{
    // The storage types that take neither a length nor a precision and
    // scale, told once from the lists that say which take them, and
    // Timestamp: the default naming convention offers it beside them, but
    // no user-defined type is built on it, so it is no storage type.
    static const QStringList types = [] {
        QStringList sizeless;
        for (const QString& type : PhysicalStorageTypes()) {
            // A type stays only when both lists lack it: Int is kept, while Float is dropped for
            // its length. Of the 25 storage types 16 remain, and Timestamp makes 17.
            if (!IsValidUseLengthPhysicalStorageType(type) && !IsValidUsePrecisionScalePhysicalStorageType(type))
                sizeless.push_back(type);
        }
        sizeless.push_back(QStringLiteral("Timestamp"));
        return sizeless;
    }();
    return IsInList(types, name);
}
