/*
 * Converts a board offset to a cube coordinate in two stages: first the nearest column and row,
 * then Q, R and S from those. Both stages reject values that do not fit in 32 bits, using the same
 * exception.
 */
#include "Scripts/Board/HexCoordAtOffset.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace {
bool FitsInt32(double v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

[[noreturn]] void OutOfRange(glm::vec3 offset) {
    throw std::out_of_range(fmt::format("Tile offset ({}, {}, {}) lies outside the board's coordinate range",
                                        offset.x, offset.y, offset.z));
}

// The quotient is taken in float and only then widened, like every other board computation.
std::int64_t NearestStep(float distance, float step, glm::vec3 offset) {
    const double steps = std::nearbyint(static_cast<double>(distance / step));  // default mode: halves to even
    // Also catches a zero step, whose quotient is infinite or NaN.
    if (!std::isfinite(steps) || !FitsInt32(steps)) OutOfRange(offset);
    return static_cast<std::int64_t>(steps);
}
}  // namespace

HexCoord HexCoordAtOffset(glm::vec3 offset, float horizontalSpace, float verticalSpace) {
    const std::int64_t col = NearestStep(offset.x, horizontalSpace, offset);
    const std::int64_t odd = col & 1;  // two's complement: negative odd columns too
    // Undoes the half-row shift of odd columns, so that whole rows remain to be rounded.
    const float dz = odd ? offset.z + verticalSpace / 2.f : offset.z;
    const std::int64_t row = NearestStep(dz, verticalSpace, offset);
    // The sum col + odd is even, so the division is exact for negative columns too. With both
    // spacings 1, offset (1, 0, 0.5) gives col 1, row 1, s = 0 and r = -1.
    const std::int64_t s = row - (col + odd) / 2;
    const std::int64_t r = -col - s;
    if (!FitsInt32(static_cast<double>(s)) || !FitsInt32(static_cast<double>(r))) OutOfRange(offset);
    return HexCoord(static_cast<std::int32_t>(col), static_cast<std::int32_t>(r), static_cast<std::int32_t>(s));
}
