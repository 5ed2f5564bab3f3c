// Navigation: baking the surface of a 200-tile board with walls (per cell size), and one crowd
// update of 150 agents with high-quality avoidance, ours against the bare DetourCrowd update.
#include <benchmark/benchmark.h>

#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/Internal/DetourObjects.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationSurface.h"
#include "HexBoard.h"

namespace {

constexpr int kTiles = 200;
constexpr int kAgents = 150;

engine::NavigationSurface* BoardSurface(float cellSize) {
    engine::SceneObject* board = bench::Board(kTiles, true);
    auto* surface = board->AddComponent<engine::NavigationSurface>();
    surface->SetBlockingLayers(engine::LayerMask(1 << bench::kWallLayer));
    surface->settings().cellSize = cellSize;
    return surface;
}

void BakeBoardWithWalls(benchmark::State& state) {
    engine::Runtime::Reset();
    const float cellSize = static_cast<float>(state.range(0)) / 100.f;
    engine::NavigationSurface* surface = BoardSurface(cellSize);
    for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
    state.SetLabel("cell size " + std::to_string(cellSize).substr(0, 4));
    engine::Runtime::Reset();
}
BENCHMARK(BakeBoardWithWalls)->Arg(20)->Arg(10)->Arg(5)->Unit(benchmark::kMillisecond);

// 150 agents spread over the board, each walking to a random tile.
engine::Crowd& BusyCrowd() {
    engine::Runtime::Reset();
    engine::NavigationSurface* surface = BoardSurface(0.1f);
    surface->BuildNavMesh();
    const auto centres = bench::TileCentres(kTiles);
    for (int i = 0; i < kAgents; ++i) {
        engine::SceneObject* unit = engine::SceneObject::Create("Unit", &surface->gameObject());
        unit->transform().SetPosition(centres[static_cast<std::size_t>(i) % centres.size()] + glm::vec3(0.2f, 0.f, 0.1f));
        auto* agent = unit->AddComponent<engine::NavigationAgent>();
        agent->SetRadius(0.1f);
        agent->SetSpeed(0.5f);
        agent->SetDestination(centres[static_cast<std::size_t>(engine::Random::Range(0, kTiles))]);
    }
    engine::Runtime::Step(1.f / 60.f);  // plans every path
    return *surface->crowd();
}

void CrowdUpdate150Agents(benchmark::State& state) {
    engine::Crowd& crowd = BusyCrowd();
    for (auto _ : state) crowd.Update(1.f / 60.f);
    engine::Runtime::Reset();
}
BENCHMARK(CrowdUpdate150Agents)->Unit(benchmark::kMicrosecond);

void CrowdUpdate150AgentsBareDetour(benchmark::State& state) {
    engine::Crowd& crowd = BusyCrowd();
    for (auto _ : state) crowd.detour().crowd->update(1.f / 60.f, nullptr);
    engine::Runtime::Reset();
}
BENCHMARK(CrowdUpdate150AgentsBareDetour)->Unit(benchmark::kMicrosecond);

}  // namespace
