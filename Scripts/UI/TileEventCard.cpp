/*
 * Turns clicks of the button into the card's own event, so that one listener can serve several
 * cards and tell them apart by the pointer it receives. Without a button nothing is connected.
 */
#include "Scripts/UI/TileEventCard.h"

#include "Engine/Assets/Fields.h"
#include "Engine/UI/Button.h"

namespace Quarn::Kolvane::UI {

void TileEventCard::Fields(engine::FieldList<TileEventCard>& f) { f("button", &TileEventCard::button); }

void TileEventCard::HandleClick() { clicked.Invoke(this); }

void TileEventCard::Enabled() {
    if (engine::Button* b = button.Get()) b->onClick().AddListener(engine::Bind(this, &TileEventCard::HandleClick));
}

void TileEventCard::Disabled() {
    if (engine::Button* b = button.Get()) b->onClick().RemoveListener(engine::Bind(this, &TileEventCard::HandleClick));
}

}  // namespace Quarn::Kolvane::UI
