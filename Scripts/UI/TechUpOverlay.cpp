#include "Scripts/UI/TechUpOverlay.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Kolvane::UI {

// The choice is shown and hidden by whoever offers it; the overlay's own hooks do nothing.
void TechUpOverlay::OnShow() {}
void TechUpOverlay::OnHide() {}

}  // namespace Quarn::Kolvane::UI

ENGINE_COMPONENT(Quarn::Kolvane::UI::TechUpOverlay)
