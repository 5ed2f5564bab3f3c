#include "Scripts/Config/GameVars.h"

engine::Prefab<Quarn::Kolvane::Unit> GameVars::GetUnitFromId(std::string_view id) const {
    if (id == "sword") return swordsmanPrefab;
    if (id == "sword_up") return swordsmanUpPrefab;
    if (id == "bow") return archerPrefab;
    if (id == "rifle") return riflemanPrefab;
    if (id == "cyclops_sleep") return cyclopsPrefab;
    return {};
}
