// The template a player's new unit of one type is made from: the game variables' template of the
// player's recorded upgrade of that type (the human's tech-ups, kept on the save slot).
#pragma once
#include "Engine/Assets/Prefab.h"
#include "Scripts/Config/PlayerConfig.h"
#include "Scripts/Units/Unit.h"

namespace Quarn::Kolvane {

// The game variables' template of the upgraded id of `unitType` (its own id when no upgrade is
// recorded or there is no save slot). An id the game variables do not know falls back to `unitType`
// itself with a warning. Throws MissingReferenceError without a template or game variables.
engine::Prefab<Unit> UpgradedUnitTemplate(PlayerConfig::PlayerId player, const engine::Prefab<Unit>& unitType);

}  // namespace Quarn::Kolvane
