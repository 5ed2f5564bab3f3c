// Moves of a game under the harness, as a player makes them, and the asset variants the game's
// tests play with.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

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

}  // namespace game_test
