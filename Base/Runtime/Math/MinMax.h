// A float range {min, max} that designers set on assets and components.
#pragma once
#include <span>
#include <string>

#include "Engine/Assets/FieldList.h"

namespace Quarn::Base::Runtime::Math {

struct MinMax {
    MinMax() = default;
    // The smaller argument becomes min, the larger max.
    MinMax(float minimum, float maximum);
    // The smallest and largest of the values; no values leave the inverted range (FLT_MAX, -FLT_MAX).
    explicit MinMax(std::span<const float> values);

    // Both ends move by amount; changes this range and returns it.
    MinMax Offset(float amount);
    // Widens by amount in total, half at each end; changes this range and returns it.
    MinMax Expand(float amount);
    // A draw of the engine's global generator between min and max, both ends possible.
    float GetRandomValue() const;
    bool Contains(float value) const { return min <= value && value <= max; }
    // min + (max - min) * part, not clamped.
    float GetScaledValue(float part) const { return min + (max - min) * part; }
    // Where value lies in the range, clamped to [0, 1]; 0 for an empty range.
    float InverseLerp(float value) const;
    float Clamp(float value) const { return value < min ? min : (value > max ? max : value); }
    // "min - max"
    std::string ToString() const;

    float min = 0.f;
    float max = 0.f;

    static void Fields(engine::FieldList<MinMax>& f);
};

}  // namespace Quarn::Base::Runtime::Math
