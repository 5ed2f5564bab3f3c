// Lays items out in a grid centred on the origin in x and z, stacked in layers upward: item 0 at the
// -x, +z corner of the bottom layer, then along +x, then rows towards -z, then the next layer.
#pragma once
#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"

namespace Quarn::Base::Runtime::Math {

struct StackCalc {
    StackCalc() = default;
    // layout: items along x, a height limit (read by nothing), items along z.
    StackCalc(glm::ivec3 layout, glm::vec3 itemSize) : layout(layout), itemSize(itemSize) {}
    StackCalc(int rows, int columns, glm::vec3 itemSize, int maxHeight = -1)
        : layout(rows, maxHeight, columns), itemSize(itemSize) {}

    // The local position of an item; y is the centre of its layer. A count below 1 along x or z
    // counts as 1.
    glm::vec3 GetPosition(int itemIndex) const;

    glm::ivec3 layout{0};
    glm::vec3 itemSize{0.f};

    static void Fields(engine::FieldList<StackCalc>& f);
};

}  // namespace Quarn::Base::Runtime::Math
