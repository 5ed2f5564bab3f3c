// The designer's definition of one player: its id, its name for the turn banner, the material of its
// tiles' owner plates and its banner.
#pragma once
#include <cstdint>
#include <string>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteSheet.h"

// Declared at namespace scope so that records can name it before this header; reached as
// PlayerConfig::PlayerId everywhere else.
enum class PlayerId : std::int32_t { None = 0, Human = 1, Bot1 = 2, Bot2 = 3 };

class PlayerConfig final : public engine::Asset {
public:
    using PlayerId = ::PlayerId;

    PlayerId Id() const { return playerId; }
    const std::string& PlayerName() const { return playerName; }
    engine::Material* TileMaterial() const { return tileMaterial; }
    const engine::Sprite& Banner() const { return banner; }

    static void Fields(engine::FieldList<PlayerConfig>& f);

private:
    PlayerId playerId = PlayerId::None;
    std::string playerName;
    engine::Material* tileMaterial = nullptr;
    engine::Sprite banner;
};
