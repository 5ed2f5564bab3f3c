/*
 * Damps a body's velocity per axis; drag 2 with a 0.02 step keeps 0.96 of it.
 */
#include "Base/Runtime/Extensions/RigidBodyExtensions.h"

#include "Engine/Core/Time.h"

namespace Quarn::Base::RigidBodyExtensions {

void ApplyDrag(engine::Rigidbody& body, glm::vec3 drag) {
    body.SetVelocity(body.velocity() * (glm::vec3(1.f) - drag * engine::Time::fixedDeltaTime()));
}

}  // namespace Quarn::Base::RigidBodyExtensions
