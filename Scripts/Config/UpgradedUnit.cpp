/*
 * Resolves a unit type in two steps: the save slot turns the type into an id, and the game
 * variables turn that id into a template.
 */
#include "Scripts/Config/UpgradedUnit.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Scripts/Config/SaveManager.h"
#include "Scripts/Flow/Main.h"

namespace Quarn::Kolvane {

engine::Prefab<Unit> UpgradedUnitTemplate(PlayerConfig::PlayerId player, const engine::Prefab<Unit>& unitType) {
    const Unit* type = unitType.Get();
    if (!type) throw engine::MissingReferenceError("No unit template to take the upgraded unit from");
    const GameVars* game = CurrentGameVars();
    if (!game) throw engine::MissingReferenceError("No game variables to take the unit templates from");
    const SaveManager* saves = SaveManager::Instance();
    // With no save manager, or one without a slot, the type's own id is looked up, so this case
    // takes the same path as a recorded upgrade.
    const std::string id = saves && saves->Main() ? saves->Main()->GetUpgradedUnitId(player, *type) : type->Id();
    if (engine::Prefab<Unit> upgraded = game->GetUnitFromId(id)) return upgraded;
    engine::Log::Warning("No unit template for the unit id \"" + id + "\"; the unit becomes a \"" + type->Id() + "\"");
    return unitType;
}

}  // namespace Quarn::Kolvane
