/*
 * Names the button's fields and method, and raises onClick for clicks that pass AcceptsClick.
 */
#include "Engine/UI/Button.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/FadeGroup.h"

namespace engine {

void Button::Fields(FieldList<Button>& f) {
    f("interactable", &Button::interactable_);
    f("onClick", &Button::onClick_);
    f.Method("OnClick", &Button::OnClick);
}

bool Button::AcceptsClick() const {
    return interactable_ && isActiveAndEnabled() && FadeGroup::InteractableAt(gameObject());
}

void Button::OnClick() {
    // Checked here because the event system delivers clicks without asking AcceptsClick first.
    if (AcceptsClick()) onClick_.Invoke();
}

}  // namespace engine
