#pragma once
// The physical storage types of SQL Server columns and the lists of storage
// types by the size they take, needing no document.

#include <QString>
#include <QStringList>

// BigInt, Binary, Bit, Char, DateTime, Decimal, Float, Image, Int, Integer,
// Money, nChar, nText, Numeric, nVarChar, Real, SmallDateTime, SmallInt,
// SmallMoney, SQL_Variant, Text, TinyInt, UniqueIdentifier, VarBinary, VarChar.
const QStringList& PhysicalStorageTypes();
// True when the name is one of the physical storage types, case ignored.
bool IsPhysicalStorageType(const QString& name);
// Every storage type but Binary, Char, nChar, nVarChar, VarBinary and
// VarChar, case ignored: the storage types that may go without a size.
bool IsValidNoSizePhysicalStorageType(const QString& name);
// Binary, Char, Decimal, Float, nChar, Numeric, nVarChar, VarBinary and
// VarChar, case ignored: the storage types that take a length.
bool IsValidUseLengthPhysicalStorageType(const QString& name);
// Decimal and Numeric, case ignored: the storage types that take precision and scale.
bool IsValidUsePrecisionScalePhysicalStorageType(const QString& name);
// VarChar, nVarChar and VarBinary, case ignored: the storage types that take
// the length MAX. A catalog of SQL Server 2005 and later keeps that length as -1.
bool IsMaxLengthPhysicalStorageType(const QString& name);
// DateTime2, DateTimeOffset and Time, case ignored: the types sized by their
// digits of fractional seconds (0 to 7, 7 when no size is written), which the
// catalog keeps as the column's scale. They are written with that number as
// their length: "time(0)".
bool IsFractionalSecondsDataType(const QString& name);
// The most digits of fractional seconds a type of that kind takes.
constexpr int FractionalSecondsMaximum = 7;
// A data type that takes neither a length nor a precision, case ignored:
// the storage types of that kind (BigInt, Bit, DateTime, Integer, Money,
// SmallInt, Text, ...) and Timestamp. SQL Server refuses any size on it.
// Any other name, a user-defined type's included, is not one.
bool IsSizelessDataType(const QString& name);
