// A unit's behaviour on the board: the walk-speed float of its animation, one idle wander to a random
// point of its tile (now and then of a neighbouring tile of its owner) some seconds after the unit got
// its owner, and the walk back to the tile it stood on when a fight began.
#pragma once
#include <limits>

#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"
#include "Scripts/Units/UnitBehavior.h"

namespace Quarn::Kolvane {

class Tile;

class UnitTileBehavior final : public UnitBehavior {
public:
    static constexpr float ChangeTileProbability = 0.05f;
    static constexpr float IdleMoveSpeed = 0.5f;
    static constexpr float IdleAcceleration = 5.f;
    static constexpr float PostCombatMoveSpeed = 3.f;
    static constexpr float PostCombatAcceleration = 15.f;

    // Game time at which the next wander starts; +infinity while none is armed.
    float NextMovementTime() const { return nextMovementTime; }

    void Init(Unit& owner) override { unit = &owner; }
    void SetBehaviorActive(bool isActive) override { SwitchTo(isActive); }
    // Arms the wander: it starts 8 to 15 seconds of game time from now.
    void UpdateNextMoveTime();

    static void Fields(engine::FieldList<UnitTileBehavior>& f);

protected:
    void OnUnitStateChanged(Unit::UnitState state) override;
    void Tick() override;

private:
    // A random point 0.25 to 0.4 from the tile's centre, in the ground plane.
    static glm::vec3 RandomOffset();
    void Wander();
    void WalkBack();
    Tile* WanderTarget() const;
    // Sends the agent to a random point near `tile`; stands still without a tile.
    void WalkNear(const Tile* tile, float speed, float acceleration);

    float nextMovementTime = std::numeric_limits<float>::infinity();
};

}  // namespace Quarn::Kolvane
