/*
 * Adds the animation components and the controller asset to the class registry through one static
 * object, which C++ initialises only on the first call.
 */
#include "Engine/Animation/AnimationClasses.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/SequencePlayer.h"
#include "Engine/Assets/Fields.h"

namespace engine {

void RegisterAnimationClasses() {
    static const RegisterOnce once([](ClassRegistry& registry) {
        ENGINE_COMPONENT(registry, engine::Animator);
        ENGINE_COMPONENT(registry, engine::SequencePlayer);
        ENGINE_ASSET(registry, engine::AnimatorController);
    });
}

}  // namespace engine
