// Moves of a game under the harness, as a player makes them, and the asset variants the game's
// tests play with.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "Scripts/Board/Level.h"
#include "Scripts/Board/Tile.h"
#include "Scripts/UI/IngamePanel.h"
#include "tests/Support/GameHarness.h"
#include "tests/Support/TempAssets.h"

namespace game_test {

using Quarn::Kolvane::Level;
using Quarn::Kolvane::Tile;
using Quarn::Kolvane::UI::IngamePanel;
using testing_support::GameHarness;
using testing_support::GameOptions;

// The project's assets copied into a temporary folder, with JSON files that a test changes.
class AssetVariant {
public:
    AssetVariant() { assets.CopyProjectAssets(); }
    // Reads Assets/<path>.json, lets `change` edit it and writes it back.
    template <class Change>
    AssetVariant& Edit(const std::string& path, Change change) {
        const std::filesystem::path file = assets.root() / (path + ".json");
        nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
        change(json);
        std::ofstream(file) << json.dump(2);
        return *this;
    }
    void Write(const std::string& path, const std::string& json) const { assets.Write(path, json); }
    AssetVariant& WithoutFog() {
        return Edit("Variables", [](nlohmann::json& j) { j["game"]["useFogOfWar"] = false; });
    }
    GameOptions Options(int savedLevel = 0) const { return {assets.root(), "Loader", savedLevel}; }

private:
    testing_support::TempAssets assets;
};

// Boots the game and presses Play.
inline bool BootAndPlay(GameHarness& game) {
    return game.Boot() && game.ClickButtonOf<IngamePanel>();
}

// Waits for the human's pick (its move hints) and taps the hinted tile furthest west, out of the
// computer players' way. The tile, or nullopt when no pick came within `seconds` of game time.
inline std::optional<HexCoord> PlayHumanMove(GameHarness& game, float seconds = 5.f) {
    const auto hinted = [&] {
        std::vector<Tile*> tiles = game.FrontierOf(PlayerId::Human);
        std::erase_if(tiles, [](const Tile* t) { return !GameHarness::ShowsHint(*t); });
        return tiles;
    };
    if (!game.RunUntil([&] { return !hinted().empty(); }, seconds)) return std::nullopt;
    const std::vector<Tile*> tiles = hinted();
    const Tile* west = *std::ranges::min_element(tiles, {}, [](const Tile* t) { return t->transform().position().x; });
    const HexCoord target = west->Coord();
    if (!game.TapTile(target)) return std::nullopt;
    return target;
}

// Whether the human's turn has started and not ended yet.
inline bool HumansTurnIsOpen(const GameHarness& game) {
    const auto& records = game.Records();
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        if (r->type == "TurnEnd") return false;
        if (r->type == "TurnStart") return r->player == PlayerId::Human;
    }
    return false;
}

// Plays until `turns` turns have started, the human taking the westmost hinted tile on its turns.
inline bool PlayTurns(GameHarness& game, int turns, float secondsPerTurn = 10.f) {
    while (game.Count("TurnStart") < turns) {
        const int started = game.Count("TurnStart");
        if (HumansTurnIsOpen(game) && !PlayHumanMove(game)) return false;
        if (!game.RunUntil([&] { return game.Count("TurnStart") > started; }, secondsPerTurn)) return false;
    }
    return true;
}

// The free tile west of the centre, beside the human's territory, which the variants give to Bot1.
inline const HexCoord kEnemyTile(-3, 2, 1);

// The child of a level template by its name; throws when there is none.
inline nlohmann::json& LevelChild(nlohmann::json& level, const std::string& name) {
    for (auto& child : level["children"])
        if (child["name"] == name) return child;
    throw std::out_of_range("Level_01 has no child " + name);
}

inline void PlaceUnit(nlohmann::json& level, const std::string& name, const std::string& unitTemplate, glm::vec3 at) {
    level["children"].push_back({{"template", unitTemplate}, {"name", name}, {"position", {at.x, at.y, at.z}}});
}

// Level_01 with kEnemyTile given to Bot1; `moveBotUnits` puts the bot's units on it.
inline void BorderingEnemy(AssetVariant& assets, bool moveBotUnits = true) {
    assets.Edit("Levels/Level_01", [&](nlohmann::json& level) {
        LevelChild(level, "Tile_-3_2_1")["components"] = {{{"type", "Quarn.Kolvane.Tile"}, {"startOwner", 2}}};
        if (!moveBotUnits) return;
        const char* names[] = {"Unit_Bot_Sword_1", "Unit_Bot_Sword_2", "Unit_Bot_Bow_1"};
        for (int i = 0; i < 3; ++i) LevelChild(level, names[i])["position"] = {-4.8f + 0.3f * static_cast<float>(i), 0.f, -0.8f};
    });
}

// Boots, plays and taps the enemy tile on the human's first turn.
inline bool Attack(GameHarness& game) {
    if (!BootAndPlay(game)) return false;
    if (!game.RunUntil([&] { return GameHarness::ShowsHint(*game.TileAt(kEnemyTile)); }, 5.f)) return false;
    return game.TapTile(kEnemyTile);
}

}  // namespace game_test
