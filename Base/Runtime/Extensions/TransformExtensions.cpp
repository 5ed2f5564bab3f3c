#include "Base/Runtime/Extensions/TransformExtensions.h"

namespace Quarn::Base::TransformExtensions {

void SetLayerRecursive(engine::Transform& t, int layer) {
    t.gameObject().SetLayer(layer);
    for (int i = 0; i < t.childCount(); ++i) SetLayerRecursive(t.GetChild(i), layer);
}

void SetLocalScaleX(engine::Transform& t, float localscaleX) {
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
    t.SetLocalPosition(other.position());
    t.SetLocalRotation(other.rotation());
}

}  // namespace Quarn::Base::TransformExtensions
