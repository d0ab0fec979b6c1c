#pragma once
// Helpers shared by the foreign-key and unique-constraint classes: flag
// attributes, failure lines that carry the object's name, and the column a
// key creates in its child table.

#include "CColumn.h"

#include <QString>

namespace keyutil {

inline const QString CRLF = QStringLiteral("\r\n");
// Every character a name may not hold.
inline const QString NamePattern = QStringLiteral("[^a-zA-Z_0-9]");

// "True" or "False" in any letter case, or a number (0 false, any other
// value true). False when the text is none of these.
bool TextToBoolean(const QString& text, bool& value);

// Writes the failure line of the exception being handled: the opening text
// (for example "CForeignKey::tblParent::Get(" + name + " ).  "), then
// "Error#", the number, ": " and the description; shown.
void ReportNamedFailure(const QString& opening);

// The record of a child column made for a foreign key from its parent
// column: only the data type, size kind, length, precision, scale and
// nullability come from the parent; everything else is a new column's.
udtColumnProperties ChildColumnFromParent(const udtColumnProperties& parent, const QString& childName);

// Lets pending user-interface events run once.
void LetPendingEventsRun();

} // namespace keyutil
