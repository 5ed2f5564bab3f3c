#include "Engine/UI/Button.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/FadeGroup.h"

namespace engine {

bool Button::AcceptsClick() const {
    return interactable_ && isActiveAndEnabled() && FadeGroup::InteractableAt(gameObject());
}

void Button::OnClick() {
    if (AcceptsClick()) onClick_.Invoke();
}

}  // namespace engine
