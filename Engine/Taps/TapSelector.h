// Selects the object under a screen point: a ray from the camera (the main camera unless one is
// set) through the point, cast against the scene on the selector's layers; the selectable on the
// hit object or its nearest ancestor is selected. One object at a time: a new selection first
// drops the old one, a tap on the selected object selects it again, and a tap on nothing (or on
// something that is not selectable) clears the selection.
#pragma once
#include <glm/vec2.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Taps/Selectable.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Query/RayQuery.h"
#include "Engine/Render/Camera.h"

namespace engine {

class TapSelector final : public Component {
public:
    // Selects what lies under the screen point (pixels); wire a tap detector's onTap to it.
    void Select(glm::vec2 screen);
    void Deselect();
    // The selected object, or nullptr.
    SceneObject* selected() const;

    Event<SceneObject*>& onSelected() { return onSelected_; }
    Event<SceneObject*>& onDeselected() { return onDeselected_; }
    LayerMask layerMask() const { return layerMask_; }
    void SetLayerMask(LayerMask mask) { layerMask_ = mask; }
    void SetCamera(Camera* camera) { camera_ = camera; }
    float maxDistance() const { return maxDistance_; }

    static void Fields(FieldList<TapSelector>& f);

private:
    LayerMask layerMask_ = Layers::kDefaultRaycast;
    Ref<Camera> camera_;
    float maxDistance_ = 10000.f;
    Ref<Selectable> selected_;
    Event<SceneObject*> onSelected_;
    Event<SceneObject*> onDeselected_;
};

}  // namespace engine
