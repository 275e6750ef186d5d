#pragma once
// Damage values of hits are whole numbers truncated toward zero. A
// conversion from a product of table numbers saturates at the int range
// (NaN reads 0), so an extreme row cannot overflow it.

#include <cmath>
#include <limits>

inline int toWholeNumber(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
