/*
 * Binds the tuning values to their asset field names and turns a unit's id text into its template.
 * A further unit needs a member, a binding in Fields and a branch in GetUnitFromId.
 */
#include "Scripts/Config/GameVars.h"

#include "Engine/Assets/Fields.h"

void GameVars::Fields(engine::FieldList<GameVars>& f) {
    f("useFogOfWar", &GameVars::useFogOfWar);
    f("useSemiFogOfWar", &GameVars::useSemiFogOfWar);
    f("fightTilePrefab", &GameVars::fightTilePrefab);
    f("fogOfWarPrefab", &GameVars::fogOfWarPrefab);
    f("TechUpCost", &GameVars::TechUpCost);
    f("swordsmanPrefab", &GameVars::swordsmanPrefab);
    f("swordsmanUpPrefab", &GameVars::swordsmanUpPrefab);
    f("archerPrefab", &GameVars::archerPrefab);
    f("riflemanPrefab", &GameVars::riflemanPrefab);
    f("cyclopsPrefab", &GameVars::cyclopsPrefab);
}

engine::Prefab<Quarn::Kolvane::Unit> GameVars::GetUnitFromId(std::string_view id) const {
    if (id == "sword") return swordsmanPrefab;
    if (id == "sword_up") return swordsmanUpPrefab;
    if (id == "bow") return archerPrefab;
    if (id == "rifle") return riflemanPrefab;
    if (id == "cyclops_sleep") return cyclopsPrefab;
    // An unknown id, such as "Sword" with a capital, ends here, so callers must expect an empty
    // template.
    return {};
}
