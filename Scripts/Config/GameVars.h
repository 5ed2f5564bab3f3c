// The game's tuning block inside Variables: fog switches, the arena and fog-cell templates, the
// tech-up cost and the unit templates by unit id.
#pragma once
#include <cstdint>
#include <string_view>

#include "Engine/Assets/FieldList.h"
#include "Engine/Assets/Prefab.h"
#include "Scripts/Units/FightTile.h"
#include "Scripts/Board/FogOfWar.h"
#include "Scripts/Units/Unit.h"

class GameVars {
public:
    bool useFogOfWar = false;
    bool useSemiFogOfWar = false;
    engine::Prefab<Quarn::Kolvane::FightTile> fightTilePrefab;
    engine::Prefab<Quarn::Kolvane::FogOfWar> fogOfWarPrefab;
    std::int32_t TechUpCost = 0;
    engine::Prefab<Quarn::Kolvane::Unit> swordsmanPrefab;
    engine::Prefab<Quarn::Kolvane::Unit> swordsmanUpPrefab;
    engine::Prefab<Quarn::Kolvane::Unit> archerPrefab;
    engine::Prefab<Quarn::Kolvane::Unit> riflemanPrefab;
    engine::Prefab<Quarn::Kolvane::Unit> cyclopsPrefab;

    // The template of a unit id ("sword", "sword_up", "bow", "rifle", "cyclops_sleep"; exact case);
    // an empty template for any other id.
    engine::Prefab<Quarn::Kolvane::Unit> GetUnitFromId(std::string_view id) const;

    static void Fields(engine::FieldList<GameVars>& f);
};
