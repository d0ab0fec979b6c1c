#pragma once
// What the files of CNamingConvention share and nothing outside them needs.

#include "CNamingConvention.h"

#include "modUtilities.h"

#include <QString>
#include <cstdint>

namespace conventiondetail {

inline const QString kExtension = QStringLiteral(".xnc");

udtNamingConventionItem MakeItem(const QString& type, const QString& prefix, const QString& suffix,
                                 int32_t size, const QString& length, int32_t precision, int32_t scale,
                                 bool nullable, bool identity, int32_t seed, int32_t increment);

} // namespace conventiondetail
