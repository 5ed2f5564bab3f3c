#include "Scripts/UI/TechUpOverlay.h"

namespace Quarn::Kolvane::UI {

// The choice is shown and hidden by whoever offers it; the overlay's own hooks do nothing.
void TechUpOverlay::OnShow() {}
void TechUpOverlay::OnHide() {}

}  // namespace Quarn::Kolvane::UI
