// A button: a click while it is interactable raises onClick (designer-wired callbacks first, then
// those added by code).
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/Clickable.h"

namespace engine {

class Button final : public Component, public Clickable {
public:
    Event<>& onClick() { return onClick_; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    bool AcceptsClick() const override;
    // Raises onClick when the button accepts clicks.
    void OnClick() override;

    static void Fields(FieldList<Button>& f);

private:
    bool interactable_ = true;
    Event<> onClick_;
};

}  // namespace engine
