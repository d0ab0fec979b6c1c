#pragma once
// Helpers shared by the table and column code: reading values out of
// document elements strictly.

#include "modUtilities.h"

#include <QString>
#include <cstdint>

// "True" or "False" in any letter case, or a decimal number (0 false, any
// other value true); anything else raises error 13 (Type mismatch).
bool ReadElementFlag(const QString& text);
