/*
 * Finds a player definition by scanning the list from the front.
 */
#include "Scripts/Config/PlayerDB.h"

#include "Engine/Assets/Fields.h"

void PlayerDB::Fields(engine::FieldList<PlayerDB>& f) { f("playerConfigs", &PlayerDB::playerConfigs); }

bool PlayerDB::TryGetConfig(PlayerConfig::PlayerId playerId, PlayerConfig*& config) const {
    for (PlayerConfig* candidate : playerConfigs)
        if (candidate && candidate->Id() == playerId) {
            config = candidate;
            return true;
        }
    config = nullptr;
    return false;
}
