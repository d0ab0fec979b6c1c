#pragma once
// The size kind of a column, a user-defined type or a naming-convention
// data-type item: which of length, precision and scale apply.

#include <cstdint>

enum enuSize : int32_t {
    NotApplicable = 0,
    UseLength = 1,
    UsePrecision = 2,
};
