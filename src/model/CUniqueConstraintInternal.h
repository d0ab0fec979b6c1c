#pragma once
// What the files of CUniqueConstraint share and nothing outside them needs.

#include <QString>

namespace ucdetail {

inline const QString kUniqueConstraint = QStringLiteral("UniqueConstraint");

} // namespace ucdetail
