#include "Base/Runtime/Components/ActivateOnKeypress.h"

#include "Engine/Assets/Fields.h"

void ActivateOnKeypress::Fields(engine::FieldList<ActivateOnKeypress>& f) { f("ActivationKey", &ActivateOnKeypress::ActivationKey); }

void ActivateOnKeypress::Created() { SetActive(false); }

// Nothing hides them again once the key is let go.
void ActivateOnKeypress::Tick() {
    if (engine::Input::GetKey(ActivationKey)) SetActive(true);
}

void ActivateOnKeypress::SetActive(bool active) {
    for (const auto& child : gameObject().children()) child->SetActive(active);
}
