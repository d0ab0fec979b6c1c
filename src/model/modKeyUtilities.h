#pragma once
// Helpers shared by the foreign-key and unique-constraint classes: flag
// attributes, failure and element log lines that carry the object's name,
// the constraint-name rules (building, cutting, de-duplicating, cleaning the
// naming item) and the column a key creates in its child table.
//
// None of these lets an exception out; those that can fail say so by their
// result and the calling operation reports the failure under its own name.

#include "CColumn.h"
#include "CNamingConvention.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <pugixml.hpp>

namespace keyutil {

inline const QString CRLF = QStringLiteral("\r\n");
// Every character a name may not hold.
inline const QString NamePattern = QStringLiteral("[^a-zA-Z_0-9]");
// The longest full constraint name.
constexpr int32_t MaximumNameLength = 128;

// "True" or "False" in any letter case, or a number (0 false, any other
// value true). False when the text is none of these.
bool TextToBoolean(const QString& text, bool& value);

// Reads a flag attribute (cleaned; the default when absent). False when
// its text is no flag.
bool ReadFlagAttribute(const pugi::xml_node& element, const QString& name, const QString& defaultText, bool& value);

// Writes the failure line of the exception being handled: the opening text
// (for example "CForeignKey::tblParent::Get(" + name + " ).  "), then
// "Error#", the number, ": " and the description; shown.
void ReportNamedFailure(const QString& opening);

// Shows "<procedure>( <name> ).", CR LF, "Error.  Unknown Node Type: " and
// the node's name as written.
void ReportUnknownNode(const QString& procedure, const QString& name, const pugi::xml_node& node);

// Shows "<procedure>().", CR LF, "The following error(s) were encountered
// while reverse engineering ", the catalog name, CR LF and the error text.
void ReportReverseEngineeringErrors(const QString& procedure, const QString& catalogName, const QString& errorText);

// ---- constraint names ----

// The full name of a root: with a custom name the item (its type set to
// kind, written into the caller's item) through CustomNamize, otherwise the
// convention's own item of that kind; "#" becomes the ordinal. False
// without a convention.
bool BuildConstraintName(const CNamingConvention* convention, const QString& kind, const QString& rootName,
                         bool useCustomName, udtNamingConventionItem& namingItem, int32_t ordinal, QString& fullName);

// The prefix a name starts with: the item's with a custom name, else the
// convention's for the kind.
QString PrefixInUse(const CNamingConvention* convention, const QString& kind, bool useCustomName,
                    const udtNamingConventionItem& namingItem);

// Cleans a naming item before it is stored: when custom naming is being
// switched on it starts from the convention's prefix and suffix; then it
// takes the kind as its type and passes the convention's item repair.
void ScrubNamingItem(const CNamingConvention* convention, const QString& kind, bool switchingCustomNameOn,
                     udtNamingConventionItem& namingItem);

// True when the root name, the custom-name flag, the custom prefix or the
// custom suffix differ (names compared exactly).
bool NamePartsDiffer(bool oldUseCustomName, const QString& oldRootName, const udtNamingConventionItem& oldItem,
                     bool newUseCustomName, const QString& newRootName, const udtNamingConventionItem& newItem);

using FullNameOf = std::function<QString(const QString& rootName)>;
using IsNameTaken = std::function<bool(const QString& fullName)>;

// The root cut so that its full name has at most 128 characters. False
// (result unchanged) when the name's other parts alone leave no room.
bool LimitRootNameLength(const QString& rootName, const FullNameOf& fullNameOf, QString& result);

// While the full name is taken: the given root, cut so that the full name
// stays within 127 characters, with "_1", "_2" and so on. False (result
// unchanged) when the name's other parts leave no room.
bool RepairDuplicateRootName(const QString& rootName, const FullNameOf& fullNameOf, const IsNameTaken& isTaken,
                             QString& result);

// The root cleaned of every character outside [A-Za-z0-9_]; when the name
// has no prefix, also of its leading digits.
QString CleanRootName(const QString& rootName, bool withoutPrefix);

// ---- columns ----

// The record of a child column made for a foreign key from its parent
// column: only the data type, size kind, length, precision, scale and
// nullability come from the parent; everything else is a new column's.
udtColumnProperties ChildColumnFromParent(const udtColumnProperties& parent, const QString& childName);

// Lets pending user-interface events run once.
void LetPendingEventsRun();

} // namespace keyutil
