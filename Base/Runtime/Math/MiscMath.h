// Snapping to steps and small angle helpers. A component with no fields: attaching it does nothing.
// Integer results saturate at the ends of the 32-bit range; halves round to the even neighbour.
#pragma once
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "Engine/Core/Component.h"

namespace Quarn::Base::Runtime::Math {

class MiscMath : public engine::Component {
public:
    // Forward stays on +z, the up axis turns towards the 2D direction.
    static glm::quat LookRotation2D(glm::vec2 direction);
    // angle - 360 above 180; otherwise unchanged (also below -180).
    static float GetShortAngle(float angle);
    static float RoundTo(float f, float roundTo);
    static std::int32_t RoundToInt(float f, std::int32_t roundTo);
    static float FloorTo(float f, float floorTo);
    static std::int32_t FloorToInt(float f, std::int32_t floorTo);
    static float CeilTo(float f, float ceilTo);
    static std::int32_t CeilToInt(float f, std::int32_t ceilTo);
};

}  // namespace Quarn::Base::Runtime::Math
