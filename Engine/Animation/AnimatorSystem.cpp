/*
 * Steps the enabled animators with one delta time read up front, wrapping each Advance in its own
 * Guarded call.
 */
#include "Engine/Animation/AnimatorSystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/EnabledList.h"
#include "Engine/Core/Guarded.h"
#include "Engine/Core/Time.h"

namespace engine {

void AnimatorSystem::AfterTick() {
    const float dt = Time::deltaTime();
    EnabledList<Animator>::ForEach([dt](Animator& animator) { Guarded([&] { animator.Advance(dt); }); });
}

}  // namespace engine
