// The designer's list of player definitions, expected to hold at most one per PlayerId.
#pragma once
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"
#include "Scripts/Config/PlayerConfig.h"

class PlayerDB final : public engine::Asset {
public:
    // The first definition of `playerId` in list order; false, and `config` null, when there is none.
    bool TryGetConfig(PlayerConfig::PlayerId playerId, PlayerConfig*& config) const;

    static void Fields(engine::FieldList<PlayerDB>& f);

private:
    std::vector<PlayerConfig*> playerConfigs;
};
