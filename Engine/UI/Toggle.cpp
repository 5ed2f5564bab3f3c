/*
 * Keeps a toggle's state, its graphic and its group in step. A change goes through Set, which asks
 * the group before switching off, updates the graphic, turns the group's other toggles off and
 * reports last. The group holds plain pointers that toggles add in Created or SetGroup and remove
 * in Destroyed, and it calls back into Set for those it turns off.
 */
#include "Engine/UI/Toggle.h"

#include <algorithm>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/FadeGroup.h"

namespace engine {

void Toggle::Fields(FieldList<Toggle>& f) {
    f("isOn", &Toggle::isOn_);
    f("interactable", &Toggle::interactable_);
    f("group", &Toggle::group_);
    f("graphic", &Toggle::graphic_);
    f("onValueChanged", &Toggle::onValueChanged_);
}

void Toggle::Created() {
    // Fields binds isOn_ directly, past Set, so the group and graphic are brought into line here,
    // without reports.
    if (ToggleGroup* g = group_.Get()) {
        g->Register(*this);
        if (isOn_) g->TurnOthersOff(this, false);
    }
    ShowGraphic();
}

void Toggle::Destroyed() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.Get();
    if (!on && g && !g->MaySwitchOff(*this)) return;
    // Must precede TurnOthersOff: with A on and B being set, MaySwitchOff lets A go only because B
    // already counts as on.
    isOn_ = on;
    ShowGraphic();
    if (on && g) g->TurnOthersOff(this, notify);
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.Get() == group) return;
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (!group) return;
    group->Register(*this);
    if (isOn_) group->TurnOthersOff(this, true);
}

bool Toggle::AcceptsClick() const {
    return interactable_ && isActiveAndEnabled() && FadeGroup::InteractableAt(gameObject());
}

void Toggle::OnClick() {
    if (AcceptsClick()) SetIsOn(!isOn_);
}

void ToggleGroup::Fields(FieldList<ToggleGroup>& f) { f("allowSwitchOff", &ToggleGroup::allowSwitchOff_); }

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

// Picks by isOn alone, in registration order; a disabled toggle counts too.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    std::copy_if(toggles_.begin(), toggles_.end(), std::back_inserter(on), [](const Toggle* t) { return t->isOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    // Without the flag the last toggle on would refuse, as no other is on.
    forcingOff_ = true;
    TurnOthersOff(nullptr, true);
    forcingOff_ = false;
}

void ToggleGroup::Started() {
    if (allowSwitchOff_ || toggles_.empty()) return;
    const std::vector<Toggle*> on = ActiveToggles();
    // With none on, the first registered is chosen; with several on, the first of them stays.
    if (on.empty()) toggles_.front()->SetIsOn(true);
    else TurnOthersOff(on.front(), true);
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::TurnOthersOff(const Toggle* on, bool notify) {
    // A report may destroy a toggle or move it to another group: skip those that left.
    const std::vector<Toggle*> toggles = toggles_;
    // Only addresses are compared before the call, so a toggle that Destroyed has removed is not
    // dereferenced.
    for (Toggle* t : toggles)
        if (t != on && std::find(toggles_.begin(), toggles_.end(), t) != toggles_.end()) t->Set(false, notify);
}

bool ToggleGroup::MaySwitchOff(const Toggle& toggle) const {
    if (allowSwitchOff_ || forcingOff_) return true;
    return std::any_of(toggles_.begin(), toggles_.end(), [&](const Toggle* t) { return t != &toggle && t->isOn(); });
}

}  // namespace engine
