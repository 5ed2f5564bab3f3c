/*
 * Builds, moves, widens and samples a float range. The two-argument constructor orders its ends,
 * but min and max are public and are also registered as data fields, so code here can still meet a
 * range whose min lies above its max.
 */
#include "Base/Runtime/Math/MinMax.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Random.h"

namespace Quarn::Base::Runtime::Math {

void MinMax::Fields(engine::FieldList<MinMax>& f) {
    f("min", &MinMax::min);
    f("max", &MinMax::max);
}

MinMax::MinMax(float minimum, float maximum) : min(std::min(minimum, maximum)), max(std::max(minimum, maximum)) {}

MinMax::MinMax(std::span<const float> values)
    : min(std::numeric_limits<float>::max()), max(-std::numeric_limits<float>::max()) {
    for (const float value : values) {
        // Two separate tests, not an else-if: from the inverted start the first value has to set
        // both ends. The values 3, 1 give (3, 3), then (1, 3).
        if (value < min) min = value;
        if (value > max) max = value;
    }
}

MinMax MinMax::Offset(float amount) {
    min += amount;
    max += amount;
    // The result is a copy, so in r.Offset(1).Expand(2) the second call leaves r itself unchanged.
    return *this;
}

MinMax MinMax::Expand(float amount) {
    min -= amount * 0.5f;
    max += amount * 0.5f;
    return *this;
}

float MinMax::GetRandomValue() const { return engine::Random::Range(min, max); }

float MinMax::InverseLerp(float value) const {
    // Equal ends would divide by zero below.
    if (min == max) return 0.f;
    return std::clamp((value - min) / (max - min), 0.f, 1.f);
}

std::string MinMax::ToString() const { return fmt::format("{} - {}", min, max); }

}  // namespace Quarn::Base::Runtime::Math
