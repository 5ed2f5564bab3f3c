// Two designer numbers for placing a segment; nothing reads them in code.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"

namespace Quarn::Runner {

class SegmentPositioner final : public engine::Component {
public:
    float position = 0.f;
    float x = 0.f;

    static void Fields(engine::FieldList<SegmentPositioner>& f);
};

}  // namespace Quarn::Runner
