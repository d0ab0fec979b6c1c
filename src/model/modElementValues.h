#pragma once
// Helpers shared by the table and column code: reading values out of
// document elements strictly, the failure report of procedures whose log
// text names the object inside the parentheses, the characters that names
// may hold, and the failure of a missing document or table.

#include "modUtilities.h"

#include <QString>
#include <cstdint>

// "True" or "False" in any letter case, or a decimal number (0 false, any
// other value true); anything else raises error 13 (Type mismatch).
bool ReadElementFlag(const QString& text);
// Called inside a catch block: writes head + ".  Error#" + number + ": " +
// description with the show flag, e.g. head "CTable::LoadTableProperties(Orders)".
void ReportFailureText(const QString& head);
// "[^a-zA-Z_0-9]": what cleaning removes from table roots, owners, file
// groups, column names, references prefixes and data-type names.
const QString& ObjectNameCleanPattern();
// Raises error 91 (Object variable or With block variable not set).
[[noreturn]] void RaiseObjectVariableNotSet();
// True when the text begins with a decimal digit 0 to 9.
bool BeginsWithDigit(const QString& text);
