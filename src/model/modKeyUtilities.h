#pragma once
// Helpers shared by the foreign-key and unique-constraint classes: the log
// of reverse-engineering errors and the column a key creates in its child
// table. What every element reader shares is in modElementValues.h. Their names follow the
// rules of every object name (modObjectNames).
//
// None of these lets an exception out; those that can fail say so by their
// result and the calling operation reports the failure under its own name.

#include "CColumn.h"

#include "modUtilities.h"

#include <QString>
#include <cstdint>
#include <pugixml.hpp>

namespace keyutil {

// Shows "<procedure>().", CR LF, "The following error(s) were encountered
// while reverse engineering ", the catalog name, CR LF and the error text.
void ReportReverseEngineeringErrors(const QString& procedure, const QString& catalogName, const QString& errorText);

// ---- columns ----

// The record of a child column made for a foreign key from its parent
// column: only the data type, size kind, length, precision, scale and
// nullability come from the parent; everything else is a new column's.
udtColumnProperties ChildColumnFromParent(const udtColumnProperties& parent, const QString& childName);

// Lets pending user-interface events run once.
void LetPendingEventsRun();

} // namespace keyutil
