/*
 * Adds the collider and rigid body components to the class registry.
 */
#include "Engine/Physics/PhysicsClasses.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

void RegisterPhysicsClasses() {
    // The static is constructed during the first call only, so later calls pass over it without
    // registering anything twice.
    static const RegisterOnce once([](ClassRegistry& registry) {
        ENGINE_COMPONENT(registry, engine::BoxCollider);
        ENGINE_COMPONENT(registry, engine::CapsuleCollider);
        ENGINE_COMPONENT(registry, engine::ConvexCollider);
        ENGINE_COMPONENT(registry, engine::Rigidbody);
        ENGINE_COMPONENT(registry, engine::SphereCollider);
    });
}

}  // namespace engine
