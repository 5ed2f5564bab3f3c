/*
 * Changes a transform's pose or scale in place, or pushes a layer or sorting layer down its
 * hierarchy. Layers are set by recursion over the children, sorting layers by one component search
 * from the top object.
 */
#include "Base/Runtime/Extensions/TransformExtensions.h"

#include <string>

#include "Engine/Render/Renderer.h"

namespace Quarn::Base::TransformExtensions {

void SetLayerRecursive(engine::Transform& t, int layer) {
    t.gameObject().SetLayer(layer);
    for (int i = 0; i < t.childCount(); ++i) SetLayerRecursive(t.GetChild(i), layer);
}

void SetSortingLayerRecursive(engine::Transform& t, std::string_view name) {
    for (engine::Renderer* renderer : t.gameObject().GetComponentsInChildren<engine::Renderer>())
        renderer->SetSortingLayerName(std::string(name));
}

void SetLocalScaleX(engine::Transform& t, float localscaleX) {
    // The scale is read, edited and written back whole, which preserves y and z.
    glm::vec3 scale = t.localScale();
    scale.x = localscaleX;
    t.SetLocalScale(scale);
}

void SetPositionAndRotation(engine::Transform& t, const engine::Transform& other) {
    t.SetPositionAndRotation(other.position(), other.rotation());
}

void SetPositionAndRotation(engine::Transform& t, const PositionAndRotation& posRot) {
    t.SetPositionAndRotation(posRot.position, posRot.rotation);
}

void SetLocalPositionAndRotation(engine::Transform& t, const engine::Transform& other) {
    // World values are stored as local ones: under an unrotated, unscaled parent at x = 5, a
    // source at x = 2 puts this object at world x = 7.
    t.SetLocalPosition(other.position());
    t.SetLocalRotation(other.rotation());
}

}  // namespace Quarn::Base::TransformExtensions
