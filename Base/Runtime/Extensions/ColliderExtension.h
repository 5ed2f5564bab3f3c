// Lookups from a collider to the rigid body it belongs to.
#pragma once
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace Quarn::Base::ColliderExtension {

// The T on the object of the collider's rigid body; none (and false) when the collider has no body.
template <class T>
bool TryGetComponentOnBody(const engine::Collider& collider, T*& value) {
    const engine::Rigidbody* body = collider.attachedRigidbody();
    value = body ? body->GetComponent<T>() : nullptr;
    return value != nullptr;
}

}  // namespace Quarn::Base::ColliderExtension
