/*
 * Snaps numbers to multiples of a step and converts angles and directions. The float forms divide,
 * round and multiply back directly, while the integer forms share SnapToInt and differ only in the
 * rounding function they hand it.
 */
#include "Base/Runtime/Math/MiscMath.h"

#include <cmath>

#include "Base/Runtime/Math/SaturatingInt.h"
#include "Engine/Core/Math.h"

namespace Quarn::Base::Runtime::Math {
namespace {
// The quotient f / step in single precision, taken to an integer by `toInteger`, times the step.
template <class ToInteger>
std::int32_t SnapToInt(float f, std::int32_t step, ToInteger toInteger) {
    const float quotient = f / static_cast<float>(step);
    // The rounded quotient and the product saturate separately, so neither can overflow.
    // CeilToInt(7, 5) goes 1.4, 2, 10. A step of 0 gives 0, because the infinite or NaN quotient
    // becomes an integer before it is multiplied.
    return SaturatingMultiply(SaturatingToInt(toInteger(static_cast<double>(quotient))), step);
}
}  // namespace

glm::quat MiscMath::LookRotation2D(glm::vec2 direction) {
    return engine::LookRotation(engine::kForward, glm::vec3(direction.x, direction.y, 0.f));
}

float MiscMath::GetShortAngle(float angle) { return angle > 180.f ? angle - 360.f : angle; }

float MiscMath::RoundTo(float f, float roundTo) { return std::nearbyint(f / roundTo) * roundTo; }

std::int32_t MiscMath::RoundToInt(float f, std::int32_t roundTo) {
    // Halves go to the even quotient under the default rounding mode: with step 10, 25 gives 20
    // and 35 gives 40.
    return SnapToInt(f, roundTo, [](double q) { return std::nearbyint(q); });
}

float MiscMath::FloorTo(float f, float floorTo) { return std::floor(f / floorTo) * floorTo; }

std::int32_t MiscMath::FloorToInt(float f, std::int32_t floorTo) {
    return SnapToInt(f, floorTo, [](double q) { return std::floor(q); });
}

float MiscMath::CeilTo(float f, float ceilTo) { return std::ceil(f / ceilTo) * ceilTo; }

std::int32_t MiscMath::CeilToInt(float f, std::int32_t ceilTo) {
    return SnapToInt(f, ceilTo, [](double q) { return std::ceil(q); });
}

}  // namespace Quarn::Base::Runtime::Math
