// Layers, sorting layers, scale and poses of transforms, and typed child lookup by name.
#pragma once
#include <string_view>

#include "Base/Runtime/Values/PositionAndRotation.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Quarn::Base::TransformExtensions {

// The object's layer, then each child's in child order, depth first, inactive children included.
void SetLayerRecursive(engine::Transform& t, int layer);
// Every renderer on the object and its descendants gets the sorting layer `name`; renderers on
// inactive objects keep theirs.
void SetSortingLayerRecursive(engine::Transform& t, std::string_view name);
void SetLocalScaleX(engine::Transform& t, float localscaleX);
// World position and rotation taken from `other`'s world pose.
void SetPositionAndRotation(engine::Transform& t, const engine::Transform& other);
void SetPositionAndRotation(engine::Transform& t, const PositionAndRotation& posRot);
// Local position and rotation taken from `other`'s world pose (the world form only without a moved parent).
void SetLocalPositionAndRotation(engine::Transform& t, const engine::Transform& other);

// The T on the child found by name or '/'-separated path; nullptr when there is no such child or T.
template <class T>
T* Find(const engine::Transform& t, std::string_view name) {
    engine::Transform* child = t.Find(name);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace Quarn::Base::TransformExtensions
