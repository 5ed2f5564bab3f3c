/*
 * Binds two string keys to the component's float members in its field list.
 */
#include "Runner/Runtime/SegmentPositioner.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Runner {

void SegmentPositioner::Fields(engine::FieldList<SegmentPositioner>& f) {
    f("position", &SegmentPositioner::position);
    f("x", &SegmentPositioner::x);
}

}  // namespace Quarn::Runner
