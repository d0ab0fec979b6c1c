#pragma once
// Helpers shared by the table and column code: reading values out of
// document elements strictly, the failure report of procedures whose log
// text names the object inside the parentheses, and the failure of a
// missing document or table.

#include "modUtilities.h"

#include <QString>
#include <cstdint>

// "True" or "False" in any letter case, or a decimal number (0 false, any
// other value true); anything else raises error 13 (Type mismatch).
bool ReadElementFlag(const QString& text);
// Called inside a catch block: writes head + ".  Error#" + number + ": " +
// description with the show flag, e.g. head "CTable::LoadTableProperties(Orders)".
void ReportFailureText(const QString& head);
// Raises error 91 (Object variable or With block variable not set).
[[noreturn]] void RaiseObjectVariableNotSet();
