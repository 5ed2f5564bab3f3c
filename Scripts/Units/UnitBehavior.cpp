/*
 * Shared base code that routes the unit's state changes to the behaviour last switched on.
 */
#include "Scripts/Units/UnitBehavior.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Engine/Core/Delegate.h"

namespace Quarn::Kolvane {

void UnitBehavior::SwitchTo(bool isActive) {
    SetEnabled(isActive);
    // Switching off leaves the callback alone, so the other behaviour must be switched on to
    // replace it.
    if (isActive && unit) unit->OnStateChanged = engine::Bind(this, &UnitBehavior::OnUnitStateChanged);
}

void UnitBehavior::UpdateMoveSpeedFloat(float scale) const {
    engine::NavigationAgent* agent = unit ? unit->Agent() : nullptr;
    engine::Animator* animator = unit ? unit->Animator() : nullptr;
    if (!agent || !animator || scale <= 0.f) return;
    // At scale 0.2 a speed of 0.1 gives 0.5.
    animator->SetFloat("MoveSpeed", std::clamp(glm::length(agent->velocity()) / scale, 0.1f, 1.f));
}

void UnitBehavior::Destroyed() {
    if (unit) unit->OnStateChanged = {};
}

}  // namespace Quarn::Kolvane
