/*
 * Lists position, rotation and scale for the engine under capitalised names, unlike
 * PositionAndRotation's lower-case ones.
 */
#include "Base/Runtime/Values/TransformData.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Base {

void TransformData::Fields(engine::FieldList<TransformData>& f) {
    f("Position", &TransformData::Position);
    f("Rotation", &TransformData::Rotation);
    f("Scale", &TransformData::Scale);
}

}  // namespace Quarn::Base
