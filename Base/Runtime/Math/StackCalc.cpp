/*
 * Turns an item index into a grid cell and layer, then into a position, using only the layout and
 * item size held in the struct.
 */
#include "Base/Runtime/Math/StackCalc.h"

#include <algorithm>
#include <cstdint>

#include "Engine/Assets/Fields.h"

namespace Quarn::Base::Runtime::Math {

void StackCalc::Fields(engine::FieldList<StackCalc>& f) {
    f("layout", &StackCalc::layout);
    f("itemSize", &StackCalc::itemSize);
}

glm::vec3 StackCalc::GetPosition(int itemIndex) const {
    // Division truncates toward zero and the remainder takes the dividend's sign, as the layout expects.
    const std::int64_t x = std::max(layout.x, 1);
    // 64-bit, so that x * z can't overflow for large counts.
    const std::int64_t z = std::max(layout.z, 1);
    const std::int64_t ix = itemIndex % x;
    const std::int64_t iz = (itemIndex / x) % z;
    const std::int64_t layer = itemIndex / (x * z);
    const float sx = itemSize.x, sy = itemSize.y, sz = itemSize.z;
    // With 3 along x, 2 along z and unit items, index 7 has ix 1, iz 0 and layer 1, which gives
    // (0, 1.5, 0.5).
    return {sx * static_cast<float>(ix) - sx * static_cast<float>(x - 1) * 0.5f,
            (static_cast<float>(layer) + 0.5f) * sy,
            sz * static_cast<float>(z - 1) * 0.5f - sz * static_cast<float>(iz)};
}

}  // namespace Quarn::Base::Runtime::Math
