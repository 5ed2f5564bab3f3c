// The designer's definition of one player: its id, its name for the turn banner, the colour of its
// tiles' owner plates and its banner.
#pragma once
#include <cstdint>
#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Color.h"

// Declared at namespace scope so that records can name it before this header; reached as
// PlayerConfig::PlayerId everywhere else.
enum class PlayerId : std::int32_t { None = 0, Human = 1, Bot1 = 2, Bot2 = 3 };

class PlayerConfig final : public engine::Asset {
public:
    using PlayerId = ::PlayerId;

    PlayerId Id() const { return playerId; }
    const std::string& PlayerName() const { return playerName; }
    // The owner plate's colour until materials exist.
    const engine::Color& TileMaterial() const { return tileMaterial; }
    // The banner sprite's name until sprites exist.
    const std::string& Banner() const { return banner; }

    static void Fields(engine::FieldList<PlayerConfig>& f) {
        f("playerId", &PlayerConfig::playerId);
        f("playerName", &PlayerConfig::playerName);
        f("tileMaterial", &PlayerConfig::tileMaterial);
        f("banner", &PlayerConfig::banner);
    }

private:
    PlayerId playerId = PlayerId::None;
    std::string playerName;
    engine::Color tileMaterial;
    std::string banner;
};
ENGINE_ASSET(PlayerConfig)
