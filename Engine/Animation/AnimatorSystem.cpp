#include "Engine/Animation/AnimatorSystem.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Guarded.h"
#include "Engine/Core/Time.h"

namespace engine {

void AnimatorSystem::Add(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.emplace_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& a) { return a == animator || !a; });
}

void AnimatorSystem::AfterTick() {
    const float dt = Time::deltaTime();
    // Events may enable or disable animators; walk a copy.
    const std::vector<Ref<Animator>> animators = animators_;
    for (const Ref<Animator>& a : animators)
        if (Animator* animator = a.Get(); animator && animator->isActiveAndEnabled())
            Guarded([&] { animator->Advance(dt); });
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine
