/*
 * Lists position and rotation for the engine under lower-case names, which data must match
 * exactly.
 */
#include "Base/Runtime/Values/PositionAndRotation.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Base {

void PositionAndRotation::Fields(engine::FieldList<PositionAndRotation>& f) {
    f("position", &PositionAndRotation::position);
    f("rotation", &PositionAndRotation::rotation);
}

}  // namespace Quarn::Base
