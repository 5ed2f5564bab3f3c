// Maps a raw 32-bit draw onto an integer range, as both seedable generators do.
#pragma once
#include <cstdint>

namespace Quarn::Base::Runtime::Extensions {

// min + floor(raw * (max - min) / 2^32), in [min, max); min when the range is empty.
inline int ScaleToRange(std::uint32_t raw, int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const std::uint64_t offset = (std::uint64_t{raw} * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(offset));
}

}  // namespace Quarn::Base::Runtime::Extensions
