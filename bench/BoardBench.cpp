// The board: building a level from its template (tiles, fog cells, navigation bake), and the
// synchronous part of taking a tile on the first level (owner, walls, navigation rebuild), each
// against the bare navigation bake of the same surface that dominates it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "App/GameClasses/GameClasses.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Runtime.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Config/SaveManager.h"
#include "Scripts/Flow/Main.h"
#include "tests/Support/TempAssets.h"

namespace {

using Quarn::Kolvane::Level;
using Quarn::Kolvane::PlayerAgent;
using Quarn::Kolvane::Tile;

// A player that never moves: the owner a taken tile gets.
class IdleAgent final : public PlayerAgent {
public:
    engine::Task<HexCoord> PickTile(Level*) override { co_return NoMove(); }
};

constexpr int kLargeBoardRadius = 8;  // 217 tiles, as many as the fog cells

// A fresh runtime with the managers that a level reads while it builds.
void StartManagers() {
    kolvane::RegisterGameClasses();
    engine::Runtime::Reset();
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path().string());
    engine::SceneObject* managers = engine::SceneObject::Create("Managers");
    managers->AddComponent<Main>();
    managers->AddComponent<SaveManager>();
}

Level* FirstLevel() {
    StartManagers();
    return engine::Instantiate(engine::AssetDatabase::LoadTemplate("Levels/Level_01"))->GetComponent<Level>();
}

// The project's assets with one more level: the first level's tiles and settings on a hexagonal
// board of kLargeBoardRadius rings, every added tile a plain instance of the tile template.
class LargeBoardAssets {
public:
    static constexpr const char* kPath = "Levels/LargeBoard";

    LargeBoardAssets() {
        assets_.CopyProjectAssets();
        nlohmann::json level = nlohmann::json::parse(std::ifstream(assets_.root() / "Levels/Level_01.json"));
        level["name"] = "LargeBoard";
        std::set<std::string> named;
        for (const nlohmann::json& tile : level["children"]) named.insert(tile["name"].get<std::string>());
        for (int q = -kLargeBoardRadius; q <= kLargeBoardRadius; ++q)
            for (int r = std::max(-kLargeBoardRadius, -q - kLargeBoardRadius);
                 r <= std::min(kLargeBoardRadius, -q + kLargeBoardRadius); ++r) {
                const int s = -q - r;
                const std::string name = fmt::format("Tile_{}_{}_{}", q, r, s);
                if (named.contains(name)) continue;
                level["children"].push_back({{"template", "Tiles/Tile"},
                                             {"name", name},
                                             {"position", {Tile::HorizontalSpace * q, 0,
                                                           Tile::VerticalSpace * (0.5f * q + s)}}});
            }
        assets_.Write(kPath, level.dump());
    }

private:
    testing_support::TempAssets assets_;
};

// Instantiates the level again and again; teardown is left out of the timing.
void BuildLevel(benchmark::State& state, const std::string& path) {
    StartManagers();
    const engine::TemplateAsset& source = engine::AssetDatabase::LoadTemplate(path);
    for (auto _ : state) {
        engine::SceneObject* level = engine::Instantiate(source);
        benchmark::DoNotOptimize(level);
        state.PauseTiming();
        engine::DestroyImmediate(level);
        state.ResumeTiming();
    }
    engine::Runtime::Reset();
}

void BuildFirstLevel(benchmark::State& state) { BuildLevel(state, "Levels/Level_01"); }
BENCHMARK(BuildFirstLevel)->Unit(benchmark::kMillisecond);

void BuildLargeBoard(benchmark::State& state) {
    const LargeBoardAssets assets;
    BuildLevel(state, LargeBoardAssets::kPath);
}
BENCHMARK(BuildLargeBoard)->Unit(benchmark::kMillisecond);

void BareBakeOfTheLargeBoard(benchmark::State& state) {
    const LargeBoardAssets assets;
    StartManagers();
    auto* surface = engine::Instantiate(engine::AssetDatabase::LoadTemplate(LargeBoardAssets::kPath))
                        ->GetComponent<engine::NavigationSurface>();
    for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
    engine::Runtime::Reset();
}
BENCHMARK(BareBakeOfTheLargeBoard)->Unit(benchmark::kMillisecond);

void TakeTileWithoutAnimation(benchmark::State& state) {
    Level* level = FirstLevel();
    Tile* tile = nullptr;
    level->TryGetTile(HexCoord(-3, 2, 1), tile);
    PlayerConfig* human = nullptr;
    engine::AssetDatabase::Load<PlayerDB>("Players/PlayerDB")->TryGetConfig(PlayerId::Human, human);
    auto* agent = engine::SceneObject::Create("Human")->AddComponent<IdleAgent>();
    agent->Init(human);
    bool owned = false;
    for (auto _ : state) {
        owned = !owned;
        tile->SetOwner(owned ? agent : nullptr);
        level->UpdateWalls(tile);
        level->RebuildNavmesh();
    }
    engine::Runtime::Reset();
}
BENCHMARK(TakeTileWithoutAnimation)->Unit(benchmark::kMillisecond);

void BareBakeOfTheFirstLevel(benchmark::State& state) {
    auto* surface = FirstLevel()->GetComponent<engine::NavigationSurface>();
    for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
    engine::Runtime::Reset();
}
BENCHMARK(BareBakeOfTheFirstLevel)->Unit(benchmark::kMillisecond);

}  // namespace
