// A toggle (on or off; a click flips it) and a toggle group, in which at most one toggle is on.
// When a toggle of a group turns on, the one that was on turns off first: its off is reported
// before the new toggle's on. Unless the group allows switching off, clicking the toggle that is
// on leaves it on. The toggle's graphic (its check mark) is enabled exactly while it is on.
#pragma once
#include <vector>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Clickable.h"
#include "Engine/UI/Graphic.h"

namespace engine {

class ToggleGroup;

class Toggle final : public Component, public Clickable {
public:
    bool isOn() const { return isOn_; }
    // Changes the value and reports it through onValueChanged (nothing when it does not change).
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& onValueChanged() { return onValueChanged_; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    ToggleGroup* group() const { return group_.Get(); }
    // The check mark: enabled exactly while the toggle is on.
    void SetGraphic(Graphic* graphic);
    // Leaves the old group and joins the new one (nullptr: none).
    void SetGroup(ToggleGroup* group);

    bool AcceptsClick() const override;
    // Flips the value when the toggle accepts clicks.
    void OnClick() override;

    static void Fields(FieldList<Toggle>& f);

protected:
    void Created() override;
    void Destroyed() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    bool interactable_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    Event<bool> onValueChanged_;
};

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, reporting each, whatever allowSwitchOff says.
    void SetAllTogglesOff();
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    static void Fields(FieldList<ToggleGroup>& f);

protected:
    // Without switching off, exactly one toggle is on once the group starts.
    void Started() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns the toggles other than `on` (which has just turned on; nullptr: none) off.
    void TurnOthersOff(const Toggle* on, bool notify);
    bool MaySwitchOff(const Toggle& toggle) const;

    bool allowSwitchOff_ = false;
    bool forcingOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
