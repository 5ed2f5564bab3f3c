/*
 * Keeps at most one object selected, telling first the object's own listeners and then the
 * selector's about each change. Select runs Deselect before anything else, so a missing camera or
 * an empty hit leaves nothing selected.
 */
#include "Engine/Taps/TapSelector.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/LayerMaskField.h"

namespace engine {

void Selectable::SetSelected(bool selected) {
    // The flag changes first, so listeners that read isSelected see the new state.
    selected_ = selected;
    if (selected) onSelected_.Invoke();
    else onDeselected_.Invoke();
}

void TapSelector::Fields(FieldList<TapSelector>& f) {
    f("layerMask", &TapSelector::layerMask_);
    f("camera", &TapSelector::camera_);
    f("maxDistance", &TapSelector::maxDistance_);
    f("onSelected", &TapSelector::onSelected_);
    f("onDeselected", &TapSelector::onDeselected_);
    f.Method("Select", &TapSelector::Select);
}

SceneObject* TapSelector::selected() const {
    Selectable* s = selected_.Get();
    return s ? &s->gameObject() : nullptr;
}

void TapSelector::Deselect() {
    Selectable* old = selected_.Get();
    // Cleared before the events, so a listener asking for the selection gets nullptr and a nested
    // Deselect does nothing.
    selected_.Reset();
    if (!old) return;
    // A listener on the object may destroy it, so it is held by Ref and checked again before the
    // selector's event.
    Ref<SceneObject> object(&old->gameObject());
    old->SetSelected(false);
    if (object) onDeselected_.Invoke(object.Get());
}

void TapSelector::Select(glm::vec2 screen) {
    Deselect();
    const Camera* camera = camera_ ? camera_.Get() : Camera::main();
    if (!camera) return;
    const std::optional<RayHit> hit = RayQuery::Cast(camera->ScreenPointToRay({screen, 0.f}), maxDistance_, layerMask_);
    Selectable* target = hit && hit->object ? hit->object->GetComponentInParent<Selectable>() : nullptr;
    if (!target) return;
    // Stored before the events, so listeners already find the new object through selected.
    selected_ = target;
    Ref<SceneObject> object(&target->gameObject());
    target->SetSelected(true);
    if (object) onSelected_.Invoke(object.Get());
}

}  // namespace engine
