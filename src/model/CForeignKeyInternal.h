#pragma once
// What the files of CForeignKey share and nothing outside them needs.

#include "modKeyUtilities.h"

#include <QString>
#include <cstdint>

namespace fkdetail {

inline const QString kForeignKeyConstraint = QStringLiteral("ForeignKeyConstraint");

} // namespace fkdetail
