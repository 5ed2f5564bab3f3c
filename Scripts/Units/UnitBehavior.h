// Base of a unit's two behaviours (on the board, in the fight). Exactly one is active at a time and
// holds the unit's state callback; the unit binds both when it is created.
#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Units/Unit.h"

namespace Quarn::Kolvane {

class UnitBehavior : public engine::Component {
public:
    // Binds the behaviour to its unit; called once, when the unit is created.
    virtual void Init(Unit& unit) = 0;
    // Switches the behaviour on or off; the one switched on takes over the unit's state callback.
    virtual void SetBehaviorActive(bool isActive) = 0;

protected:
    virtual void OnUnitStateChanged(Unit::UnitState state) = 0;

    // Enables or disables the component; an enabled behaviour takes the unit's state callback.
    void SwitchTo(bool isActive);
    // The animation's "MoveSpeed": the agent's speed over `scale`, kept within [0.1, 1].
    void UpdateMoveSpeedFloat(float scale = 1.f) const;
    // Clears the unit's state callback, whichever behaviour holds it.
    void Destroyed() override;

    engine::Ref<Unit> unit;
};

}  // namespace Quarn::Kolvane
