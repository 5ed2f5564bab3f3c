#include "Scripts/Config/PlayerDB.h"

bool PlayerDB::TryGetConfig(PlayerConfig::PlayerId playerId, PlayerConfig*& config) const {
    for (PlayerConfig* candidate : playerConfigs)
        if (candidate && candidate->Id() == playerId) {
            config = candidate;
            return true;
        }
    config = nullptr;
    return false;
}
