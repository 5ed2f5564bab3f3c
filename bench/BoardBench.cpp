// The board: the synchronous part of taking a tile on the first level (owner, walls, navigation
// rebuild), against the bare navigation bake of the same surface that dominates it.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "App/GameClasses/GameClasses.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Runtime.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Flow/Main.h"
#include "Scripts/Config/SaveManager.h"

namespace {

using Quarn::Kolvane::Level;
using Quarn::Kolvane::PlayerAgent;
using Quarn::Kolvane::Tile;

Level* FirstLevel() {
    kolvane::RegisterGameClasses();
    engine::Runtime::Reset();
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path().string());
    engine::SceneObject* managers = engine::SceneObject::Create("Managers");
    managers->AddComponent<Main>();
    managers->AddComponent<SaveManager>();
    return engine::Instantiate(engine::AssetDatabase::LoadTemplate("Levels/Level_01"))->GetComponent<Level>();
}

void TakeTileWithoutAnimation(benchmark::State& state) {
    Level* level = FirstLevel();
    Tile* tile = nullptr;
    level->TryGetTile(HexCoord(-3, 2, 1), tile);
    PlayerConfig* human = nullptr;
    engine::AssetDatabase::Load<PlayerDB>("Players/PlayerDB")->TryGetConfig(PlayerId::Human, human);
    const PlayerAgent agent(human);
    bool owned = false;
    for (auto _ : state) {
        owned = !owned;
        tile->SetOwner(owned ? &agent : nullptr);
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
