#pragma once
// Reading values out of document elements strictly, and the failure report
// of procedures whose log text names the object inside the parentheses.

#include "modUtilities.h"

#include <QString>
#include <cstdint>

// "True" or "False" in any letter case, or a decimal number (0 false, any
// other value true); anything else raises error 13 (Type mismatch).
bool ReadElementFlag(const QString& text);
// Called inside a catch block: writes head + ".  Error#" + number + ": " +
// description with the show flag, e.g. head "CTable::LoadTableProperties(Orders)".
void ReportFailureText(const QString& head);
