// Engine-internal: advances every enabled animator after Tick, after tweens.
#pragma once
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"

namespace engine {

class Animator;

class AnimatorSystem final : public System {
public:
    int Order() const override { return 20; }
    void AfterTick() override;

    void Add(Animator* animator);
    void Remove(Animator* animator);

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
