#pragma once
// What the foreign-key and unique-constraint classes share and no other
// kind needs: the column a key creates in its child table. Key names follow
// the rules of every object name (modObjectNames); what every reader of the
// object kinds shares is in modElementValues.h.

#include "CColumn.h"

#include "modUtilities.h"

#include <QString>
#include <cstdint>
#include <pugixml.hpp>

namespace keyutil {

// ---- columns ----

// The record of a child column made for a foreign key from its parent
// column: only the data type, size kind, length, precision, scale and
// nullability come from the parent; everything else is a new column's.
udtColumnProperties ChildColumnFromParent(const udtColumnProperties& parent, const QString& childName);

} // namespace keyutil
