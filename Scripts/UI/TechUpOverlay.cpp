#include "Scripts/UI/TechUpOverlay.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Kolvane::UI {

void TechUpOverlay::Created() {
    cards.clear();
    const engine::Ref<TechUpOverlay> self(this);
    for (TechUpCard* card : GetComponentsInChildren<TechUpCard>()) {
        card->OnClicked = [self] {
            if (self) self->Hide();
        };
        cards.emplace_back(card);
    }
}

// The choice is shown by whoever offers it and hidden by the card's click; these hooks do nothing.
void TechUpOverlay::OnShow() {}
void TechUpOverlay::OnHide() {}

void TechUpOverlay::Fields(engine::FieldList<TechUpOverlay>&) {}

}  // namespace Quarn::Kolvane::UI
