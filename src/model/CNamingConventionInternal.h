#pragma once
// What the files of CNamingConvention share and nothing outside them needs.

#include "CNamingConvention.h"

#include <QString>
#include <cstdint>

namespace conventiondetail {

inline const QString kCrLf = QStringLiteral("\r\n");
inline const QString kExtension = QStringLiteral(".xnc");

udtNamingConventionItem MakeItem(const QString& strType, const QString& strPrefix, const QString& strSuffix,
                                 int32_t enuSize, const QString& lngLength, int32_t lngPrecision, int32_t lngScale,
                                 bool blnNullable, bool blnIdentity, int32_t lngSeed, int32_t lngIncrement);

} // namespace conventiondetail
