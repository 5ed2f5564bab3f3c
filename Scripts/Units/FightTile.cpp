#include "Scripts/Units/FightTile.h"

namespace Quarn::Kolvane {

void FightTile::Init(Level&, Tile&, PlayerAgent&, std::function<void(PlayerConfig::PlayerId)>) {}

glm::vec3 FightTile::GetFreeUnitPosition(Unit&) { return glm::vec3(0.f); }

void FightTile::UnitReachedCombatPosition() {}

std::shared_ptr<FightTile::UnitList> FightTile::GetPossibleTargets(const Unit&) { return humanUnits; }

void FightTile::RemoveUnit(Unit&) {}

}  // namespace Quarn::Kolvane
