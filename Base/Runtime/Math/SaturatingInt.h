// Conversions to 32-bit integers that saturate at the ends of the range instead of overflowing.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace Quarn::Base::Runtime::Math {

// NaN gives 0; values beyond the range give its nearest end.
inline std::int32_t SaturatingToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    return SaturatingToInt(static_cast<double>(a) + b);
}

inline std::int32_t SaturatingMultiply(std::int32_t a, std::int32_t b) {
    return SaturatingToInt(static_cast<double>(static_cast<std::int64_t>(a) * b));
}

}  // namespace Quarn::Base::Runtime::Math
