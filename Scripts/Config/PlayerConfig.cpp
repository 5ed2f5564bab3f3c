/*
 * Binds a player definition's private members to the field names used in its asset.
 */
#include "Scripts/Config/PlayerConfig.h"

#include "Engine/Assets/Fields.h"

void PlayerConfig::Fields(engine::FieldList<PlayerConfig>& f) {
    f("playerId", &PlayerConfig::playerId);
    f("playerName", &PlayerConfig::playerName);
    f("tileMaterial", &PlayerConfig::tileMaterial);
    f("banner", &PlayerConfig::banner);
}
