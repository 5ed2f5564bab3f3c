/*
 * Converts a box collider's local centre and size into a world-space box, so the object's
 * position, rotation and scale all count.
 */
#include "Base/Runtime/Extensions/BoxColliderExtensions.h"

#include "Engine/Core/SceneObject.h"

namespace Quarn::Base::BoxColliderExtensions {

Runtime::Math::Box GetWorldBox(const engine::BoxCollider& collider) {
    const engine::Transform& t = collider.transform();
    return {t.TransformPoint(collider.center()), collider.size() * t.lossyScale() * 0.5f, t.rotation()};
}

}  // namespace Quarn::Base::BoxColliderExtensions
