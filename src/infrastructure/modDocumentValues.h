#pragma once
// Dates and numbers as the document file holds them. They are written in one
// form whatever the user's locale, so a file reads back the same on any
// machine; the readers also take the locale forms older files hold.
//
// Each reader raises error 13 (Type mismatch) for a text not of its form and
// error 6 (Overflow) for a value outside its range, into the caller's own
// failure boundary.

#include <QDateTime>
#include <QString>
#include <cstdint>

// The clock's current date and time to the second: the creation and save
// times a document keeps (the file holds them to the second).
QDateTime CurrentDocumentTime();
// "yyyy/MM/dd hh:mm:ss AM": 12-hour clock, two digits each, "/" and ":"
// whatever the locale, the English "AM" or "PM".
QString DocumentDateText(const QDateTime& moment);
// The written form first; then the forms of older files, "yyyy/mm/dd
// hh:mm:ss" with an optional AM/PM designator (English or the user's
// locale), the date parts joined by "/", "-" or "." and the time parts by
// ":" or ".". Without a designator the hour is of the 24-hour clock.
QDateTime ReadDocumentDate(const QString& text);

// A single-precision value with "." as decimal separator, at most seven
// significant digits, no group separators ("11", "8.5", "0.5").
QString DocumentDecimalText(float value);
// A decimal with "." first (blanks around it allowed), then in the user's
// locale.
float ReadDocumentDecimal(const QString& text);

// Strict integer: the whole text a number as ReadDocumentDecimal reads it,
// rounded half to even, within the signed 32-bit range.
int32_t ReadDocumentWholeNumber(const QString& text);
// Lenient integer: the number at the start of the text, 0 when the text
// does not start with one; raises only for a value outside the signed
// 32-bit range.
int32_t ReadLeadingWholeNumber(const QString& text);
