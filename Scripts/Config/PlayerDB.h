// The designer's list of player definitions, expected to hold at most one per PlayerId.
#pragma once
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Scripts/Config/PlayerConfig.h"

class PlayerDB final : public engine::Asset {
public:
    // The first definition of `playerId` in list order; false, and `config` null, when there is none.
    bool TryGetConfig(PlayerConfig::PlayerId playerId, PlayerConfig*& config) const;

    static void Fields(engine::FieldList<PlayerDB>& f) { f("playerConfigs", &PlayerDB::playerConfigs); }

private:
    std::vector<PlayerConfig*> playerConfigs;
};
ENGINE_ASSET(PlayerDB)
