#pragma once
// The decisions of the rule and type editors that need no window: the
// captions, the problem lines of OK and of the rule's syntax check, and the
// type editor's reading of numbers.
//
// A number, in the type editor's boxes, is a decimal in the invariant form:
// an optional sign, digits, and optionally "." and more digits; no exponent,
// grouping or currency sign, whatever the user's locale. Whole numbers
// round halves to even.

#include <QString>

#include <cstdint>

namespace ruletypeeditor {

// ---- the rule editor ----
// "Add Rule " or "Edit Rule ", then the owner box's text trimmed of blanks
// and "." when it holds more than blanks, then the name box's text trimmed.
QString RuleCaption(bool add, const QString& ownerText, const QString& nameText);
// ValidData's lines for the name (trimmed box text) and the stored
// condition, in their order; True when there were none.
bool RuleProblemLines(const QString& name, bool duplicate, const QString& storedCondition, QString& problems);
// The syntax check's problems (empty: it may run): the rule's stored name,
// then the editor's text.
QString RuleSyntaxProblems(const QString& storedName, const QString& editorText);

// ---- the type editor ----
// "Add Type: " or "Edit Type: " and the name box's text trimmed of blanks.
QString TypeCaption(bool add, const QString& nameText);

// The whole text is a number; value receives it.
bool IsDecimalNumber(const QString& text, double& value);
// The longest leading part that is a number; 0 when none is.
double LeadingNumber(const QString& text);
// The number as a whole number, halves to even, held within 32 bits.
int32_t WholeNumber(double value);
// What the precision and scale boxes hold once edited: the leading number
// as a whole number, at least 1 (precision) or 0 (scale), in decimal.
QString NormalisedPrecision(const QString& text);
QString NormalisedScale(const QString& text);
// The length handed out: "MAX" for exactly "MAX", else the box's number as
// a whole number in decimal ("0010" gives "10", "2.5" gives "2").
QString LengthValue(const QString& text);

// ValidTypeName's lines for the cleaned name; True when there were none.
bool TypeNameLines(const QString& cleanedName, bool duplicate, QString& problems);
// ValidPhysicalStorageType's and ValidDataTypePrecisionAndScale's lines:
// storageType is the selected item's text (empty: none selected), sizeKind
// the selected option (-1: none). True when there were none.
bool TypeStorageLines(const QString& storageType, int32_t sizeKind, const QString& length, const QString& precision,
                      const QString& scale, QString& problems);

} // namespace ruletypeeditor
