#pragma once
// Reading values out of document elements strictly, and the failure report
// of procedures whose log text names the object inside the parentheses.

#include <QString>
#include <cstdint>

// A trimmed text as a signed 32-bit decimal integer: optional sign, digits
// only ("050" gives 50). Anything else raises error 13 (Type mismatch), a
// value outside the range error 6 (Overflow).
int32_t ReadStrictInt32(const QString& text);
// "True" or "False" in any letter case, or a decimal number (0 false, any
// other value true); anything else raises error 13 (Type mismatch).
bool ReadElementFlag(const QString& text);
// Called inside a catch block: writes head + ".  Error#" + number + ": " +
// description with the show flag, e.g. head "CTable::LoadTableProperties(Orders)".
void ReportFailureText(const QString& head);
// The text without blanks (space characters) at both ends.
QString TrimBlanks(const QString& text);
