#pragma once
// Helpers shared by the foreign-key and unique-constraint classes: flag
// attributes, failure and element log lines that carry the object's name,
// and the column a key creates in its child table. Their names follow the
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

// "True" or "False" in any letter case, or a number (0 false, any other
// value true). False when the text is none of these.
bool TextToBoolean(const QString& text, bool& value);

// Reads a flag attribute (cleaned; the default when absent). False when
// its text is no flag.
bool ReadFlagAttribute(const pugi::xml_node& element, const QString& name, const QString& defaultText, bool& value);

// Shows "<procedure>( <name> ).", CR LF, "Error.  Unknown Node Type: " and
// the node's name as written.
void ReportUnknownNode(const QString& procedure, const QString& name, const pugi::xml_node& node);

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
