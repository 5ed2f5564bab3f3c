// The physics library's entry point to the class registry: colliders and rigid bodies.
#pragma once

namespace engine {

// Lists the physics classes in the class registry, after those of the libraries it depends on;
// a second call does nothing.
void RegisterPhysicsClasses();

}  // namespace engine
