/*
 * Steers a unit's navigation agent outside the fight. Tick starts a wander once the armed time is
 * reached, and the PostCombat state starts the walk back; both set their speeds and destination
 * through WalkNear. They share nextMovementTime, which both put back to infinity, so each call of
 * UpdateNextMoveTime leads to one wander at most.
 */
#include "Scripts/Units/UnitTileBehavior.h"

#include <glm/geometric.hpp>

#include "Base/Runtime/Extensions/ListExtensions.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Board/Tile.h"
#include "Scripts/Board/TileHelper.h"

namespace Quarn::Kolvane {

namespace {
// Less than the 0.25 that RandomOffset normally gives at least, so a unit at the tile's centre
// still has a way to go.
constexpr float kStoppingDistance = 0.15f;
}

void UnitTileBehavior::Fields(engine::FieldList<UnitTileBehavior>&) {}

void UnitTileBehavior::UpdateNextMoveTime() { nextMovementTime = engine::Time::time() + engine::Random::Range(8.f, 15.f); }

glm::vec3 UnitTileBehavior::RandomOffset() {
    const float x = engine::Random::Range(-1.f, 1.f);
    const float z = engine::Random::Range(-1.f, 1.f);
    const glm::vec3 offset(x, 0.f, z);
    const float length = glm::length(offset);
    // Dividing by a length near zero would give unusable coordinates, so such a draw yields the
    // centre itself. Otherwise x 0.3 and z -0.4 have length 0.5 and direction (0.6, 0, -0.8); a
    // distance of 0.3 makes that (0.18, 0, -0.24).
    const glm::vec3 direction = length > 0.00001f ? offset / length : glm::vec3(0.f);
    return direction * engine::Random::Range(0.25f, 0.4f);
}

void UnitTileBehavior::OnUnitStateChanged(Unit::UnitState state) {
    if (state == Unit::UnitState::PostCombat) WalkBack();
}

void UnitTileBehavior::Tick() {
    UpdateMoveSpeedFloat();
    // While the unit has no owner the armed time is kept, so an overdue wander starts on the first
    // tick with an owner.
    if (unit && unit->OwnedBy() != PlayerConfig::PlayerId::None && engine::Time::time() >= nextMovementTime) Wander();
}

void UnitTileBehavior::Wander() {
    if (engine::SceneObject* fxMove = unit->FxMove()) fxMove->SetActive(true);
    if (engine::Animator* animator = unit->Animator()) animator->SetTrigger("Walk");
    // Disarmed at once, or every following tick would start the walk again.
    nextMovementTime = std::numeric_limits<float>::infinity();
    WalkNear(WanderTarget(), IdleMoveSpeed, IdleAcceleration);
}

Tile* UnitTileBehavior::WanderTarget() const {
    Tile* here = nullptr;
    if (!TileHelper::TryGetTile(unit->transform().position(), here)) return nullptr;
    const Level* level = unit->Level();
    // With fewer than two tiles no random number is drawn. Otherwise a draw of 0.03 goes on to the
    // neighbours, while 0.05 or more stays here.
    if (!level || level->GetPlayerTiles(unit->OwnedBy()).size() < 2 || engine::Random::Value() >= ChangeTileProbability)
        return here;
    std::vector<Tile*> owned;
    for (Tile* neighbour : level->GetNeighbours(*here))
        if (neighbour->OwnedBy() == unit->OwnedBy()) owned.push_back(neighbour);
    return owned.empty() ? nullptr : Base::Runtime::Extensions::ListExtensions::GetRandom(owned);
}

void UnitTileBehavior::WalkBack() {
    // Drops a wander still armed, which would otherwise replace the walk back with a new
    // destination.
    nextMovementTime = std::numeric_limits<float>::infinity();
    if (engine::SceneObject* fxMove = unit->FxMove()) fxMove->SetActive(false);
    WalkNear(unit->IdleTile(), PostCombatMoveSpeed, PostCombatAcceleration);
}

void UnitTileBehavior::WalkNear(const Tile* tile, float speed, float acceleration) {
    engine::NavigationAgent* agent = unit->Agent();
    if (!agent) return;
    agent->SetStoppingDistance(kStoppingDistance);
    agent->SetSpeed(speed);
    agent->SetAcceleration(acceleration);
    agent->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::HighQuality);
    if (!tile) {
        // Without this the agent would keep following an earlier path.
        agent->ResetPath();
        return;
    }
    agent->SetDestination(tile->transform().position() + RandomOffset());
}

}  // namespace Quarn::Kolvane
