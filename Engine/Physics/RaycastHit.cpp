/*
 * Reaches the object, transform and body of a hit through its collider, and gives null for a hit
 * without one.
 */
#include "Engine/Physics/RaycastHit.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider.h"

namespace engine {

SceneObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace engine
