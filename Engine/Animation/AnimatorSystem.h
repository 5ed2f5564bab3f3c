// Engine-internal: advances every enabled animator after Tick, after tweens.
#pragma once
#include "Engine/Core/Runtime.h"

namespace engine {

class AnimatorSystem final : public System {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Animators;
    void AfterTick() override;
};

}  // namespace engine
