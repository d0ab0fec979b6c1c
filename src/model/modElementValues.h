#pragma once
// What reading and writing document elements share across the object
// kinds: number and flag attributes, the report of an element a reader does
// not know, and the report of a reverse-engineering read. Strict numbers and
// flag texts are in modUtilities.h (ReadStrictInt32, ReadElementFlag,
// FlagText), cleaned names in modObjectNames.h.

#include "modUtilities.h"

#include <QString>
#include <cstdint>
#include <pugixml.hpp>

// Reads a flag attribute (cleaned; the default text when absent) as
// TryReadElementFlag does: false, and the value untouched, when its text is
// no flag.
// Reads a number attribute as ReadStrictInt32 does (the default text when
// absent; the text as written, not cleaned). Raises as ReadStrictInt32.
int32_t ReadInt32Attribute(const pugi::xml_node& element, const QString& name, const QString& defaultText);
// ReadInt32Attribute's answer, with the default "0", for an attribute's bytes
// (nullptr when it is missing): a number as the writers write it (an
// optional minus and one to nine digits) is read from the bytes; any other
// text takes the strict read, which raises as it does.
int32_t ReadInt32AttributeValue(const char* value);

bool ReadFlagAttribute(const pugi::xml_node& element, const QString& name, const QString& defaultText, bool& value);
// Writes the failure line of a flag attribute ReadFlagAttribute refused:
// the opening, then "Error#13: Type mismatch". The reader then returns.
void ReportRefusedFlag(const QString& opening);

// Shows the opening, CR LF, "Error.  Unknown Node Type: " and the node's
// name as written.
void ReportUnknownNode(const QString& opening, const pugi::xml_node& node);
// The same with the opening "<procedure>( <name> ).", as the readers of the
// object kinds write it.
void ReportUnknownNode(const QString& procedure, const QString& name, const pugi::xml_node& node);

// The text of an element holding SQL (a code object's text, a check, a
// rule, a script page) as the readers keep it: every line break CR LF, a CR
// alone as well as an LF alone. The repairs beyond the line feeds are told
// in the load's error list, each in a line of its own after the opening and
// "Error.", naming the text (what: "The text of the Stored Procedure X"):
// bytes that are not UTF-8 (each read as U+FFFD) and CRs alone.
QString ReadSQLText(const pugi::xml_node& node, const QString& opening, const QString& what);

// Shows "<procedure>().", CR LF, "The following error(s) were encountered
// while reverse engineering ", the object's name, CR LF and the error text.
void ReportReverseEngineeringErrors(const QString& procedure, const QString& objectName, const QString& errorText);
