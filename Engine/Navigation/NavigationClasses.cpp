/*
 * Hands the physics components and then the two navigation components to the registry, from a
 * function-local static that is constructed only on the first call.
 */
#include "Engine/Navigation/NavigationClasses.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationSurface.h"
#include "Engine/Physics/PhysicsClasses.h"

namespace engine {

void RegisterNavigationClasses() {
    static const RegisterOnce once([](ClassRegistry& registry) {
        RegisterPhysicsClasses();
        ENGINE_COMPONENT(registry, engine::NavigationAgent);
        ENGINE_COMPONENT(registry, engine::NavigationSurface);
    });
}

}  // namespace engine
