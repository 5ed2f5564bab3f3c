// A board under test: the project's assets copied into a temporary folder (so tests may add their
// own templates beside the real tile and fog templates), the layer names, a Main with chosen fog
// settings and a save manager, and levels built from tile positions.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "App/GameClasses/GameClasses.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Physics/Layers.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Config/SaveManager.h"
#include "Scripts/Flow/Main.h"
#include "Scripts/Flow/PlayerAgent.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"
#include "tests/Support/TempDataFolder.h"

namespace board_test {

using Quarn::Kolvane::FogOfWar;
using Quarn::Kolvane::Level;
using Quarn::Kolvane::PlayerAgent;
using Quarn::Kolvane::Tile;

class IdleAgent final : public PlayerAgent {
public:
    engine::Task<HexCoord> PickTile(Level*) override { co_return NoMove(); }
};

struct PlacedTile {
    glm::vec3 position;
    PlayerId owner = PlayerId::None;
};

class BoardFixture : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { kolvane::RegisterGameClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        assets.CopyProjectAssets();
        engine::AssetDatabase::SetRoot(assets.root());
        engine::Layers::SetName(10, "Tile");
        engine::Layers::SetName(11, "Wall");
    }

    // Main with the project's configuration but the given fog switches (and more fields of the game
    // block, as JSON members), and the save manager.
    void CreateMain(bool useFogOfWar = false, bool useSemiFogOfWar = true, const std::string& moreGameFields = "") {
        const std::string variables = "Test/Variables_" + std::to_string(++mains);
        assets.Write(variables, fmt::format(R"({{"type": "Variables", "PlayerDB": "Players/PlayerDB",
            "game": {{"useFogOfWar": {}, "useSemiFogOfWar": {}, "fogOfWarPrefab": "FogOfWar/FogOfWar"{}{}}}}})",
                                            useFogOfWar, useSemiFogOfWar, moreGameFields.empty() ? "" : ", ",
                                            moreGameFields));
        assets.Write("Test/Main_" + std::to_string(mains), R"({"name": "Main", "components": [
            {"type": "Main", "variables": ")" + variables + R"("}, {"type": "SaveManager"}]})");
        engine::Instantiate(engine::AssetDatabase::LoadTemplate("Test/Main_" + std::to_string(mains)));
    }

    // A level of real tiles at the given local positions, in that hierarchy order (each call writes
    // a template of its own: loaded templates are cached).
    Level* BuildLevel(const std::vector<PlacedTile>& placed) {
        const std::string path = "Test/Level_" + std::to_string(++levels);
        std::string children;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const PlacedTile& t = placed[i];
            children += fmt::format(R"({}{{"template": "Tiles/Tile", "name": "T{}", "position": [{}, {}, {}],
                "components": [{{"type": "Quarn.Kolvane.Tile", "startOwner": {}}}]}})",
                                    i ? ", " : "", i, t.position.x, t.position.y, t.position.z, static_cast<int>(t.owner));
        }
        assets.Write(path, R"({"name": "Level", "components": [{"type": "Quarn.Kolvane.Level"},
            {"type": "engine.NavigationSurface", "layerMask": 1024, "blockingLayers": 2048,
             "settings": {"cellSize": 0.2, "erosionRadius": 0}}], "children": [)" + children + "]}");
        return Instantiate(path);
    }

    // The level template at `path`, instantiated at the origin.
    static Level* Instantiate(const std::string& path) {
        return engine::Instantiate(engine::AssetDatabase::LoadTemplate(path))->GetComponent<Level>();
    }

    // Tiles placed at the board positions of the coordinates.
    static std::vector<PlacedTile> At(const std::vector<std::pair<HexCoord, PlayerId>>& coords) {
        std::vector<PlacedTile> placed;
        for (const auto& [c, owner] : coords) placed.push_back({PositionOf(c), owner});
        return placed;
    }

    static glm::vec3 PositionOf(const HexCoord& c) {
        const auto q = static_cast<float>(c.Q());
        return {1.5f * q, 0.f, 1.6f * (static_cast<float>(c.S()) + q / 2.f)};
    }

    static Tile* TileAt(const Level& level, const HexCoord& c) {
        Tile* tile = nullptr;
        level.TryGetTile(c, tile);
        return tile;
    }

    // Starts the task as a flow of `owner`; `done` turns true when it has finished.
    static void Start(const engine::Object* owner, engine::Task<> task, bool& done) {
        engine::Forget(owner, [](engine::Task<> t, bool& finished) -> engine::Task<> {
            co_await std::move(t);
            finished = true;
        }(std::move(task), done));
    }

    // An agent that carries the player's definition as the player list has it and never moves.
    static PlayerAgent* Agent(PlayerId id) {
        PlayerConfig* config = nullptr;
        engine::AssetDatabase::Load<PlayerDB>("Players/PlayerDB")->TryGetConfig(id, config);
        PlayerAgent* agent = engine::SceneObject::Create("Agent")->AddComponent<IdleAgent>();
        agent->Init(config);
        return agent;
    }

    int levels = 0;
    int mains = 0;
    testing_support::TempDataFolder folder;
    testing_support::TempAssets assets;
};

}  // namespace board_test
