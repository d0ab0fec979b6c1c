#pragma once
// Helpers shared by the CCheckConstraint*.cpp files.

#include <QString>
#include <cstdint>

namespace checkconstraintdetail {

// The naming-convention kind of check constraints.
const QString CheckConstraintKind = QStringLiteral("CheckConstraint");
// The longest full name of a check constraint, numbered repairs included.
constexpr int32_t MaximumCheckConstraintNameLength = 128;

} // namespace checkconstraintdetail
