#pragma once
// What the files of CIndex share and nothing outside them needs.

#include "modUtilities.h"

#include <QString>
#include <exception>

namespace indexdetail {

} // namespace indexdetail
