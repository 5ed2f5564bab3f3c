// Navigation on a 200-tile board with walls: the surface's bake (per cell size) against Recast and
// Detour alone on the same triangles; and one second of 150 agents walking with high-quality
// avoidance, our crowd against a plain DetourCrowd of the same agents on the same mesh.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/Internal/DetourObjects.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationSurface.h"
#include "HexBoard.h"

namespace {

constexpr int kTiles = 200;
constexpr int kAgents = 150;
constexpr int kFrames = 60;
constexpr float kFrame = 1.f / 60.f;

engine::NavigationSurface* BoardSurface(float cellSize) {
    engine::SceneObject* board = bench::Board(kTiles, true);
    auto* surface = board->AddComponent<engine::NavigationSurface>();
    surface->SetBlockingLayers(engine::LayerMask(1 << bench::kWallLayer));
    surface->settings().cellSize = cellSize;
    return surface;
}

float CellSize(const benchmark::State& state) { return static_cast<float>(state.range(0)) / 100.f; }

void BakeBoardWithWalls(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::NavigationSurface* surface = BoardSurface(CellSize(state));
    for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
    engine::Runtime::Reset();
}
BENCHMARK(BakeBoardWithWalls)->Arg(20)->Arg(10)->Arg(5)->Unit(benchmark::kMillisecond);

// The floor under the bake above: the Recast and Detour steps alone, on the triangles it collects.
void BakeBoardWithWallsRecastDetourOnly(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::NavigationSurface* surface = BoardSurface(CellSize(state));
    const engine::NavMeshGeometry geometry = surface->CollectGeometry();
    for (auto _ : state) benchmark::DoNotOptimize(engine::BakeNavMesh(geometry, surface->settings()));
    engine::Runtime::Reset();
}
BENCHMARK(BakeBoardWithWallsRecastDetourOnly)->Arg(20)->Arg(10)->Arg(5)->Unit(benchmark::kMillisecond);

// 150 agents on the board, each with its own start near a tile centre and its own tile to walk to.
struct Walk {
    glm::vec3 start, destination;
};

std::vector<Walk> Walks() {
    const auto centres = bench::TileCentres(kTiles);
    std::vector<Walk> walks;
    for (std::size_t i = 0; i < kAgents; ++i)
        walks.push_back({centres[i % centres.size()] + glm::vec3(0.2f, 0.f, 0.1f), centres[(i * 37 + 11) % centres.size()]});
    return walks;
}

// The board's surface with our agents standing at their starts, not walking yet.
struct Scenario {
    engine::NavigationSurface* surface = nullptr;
    std::vector<engine::NavigationAgent*> agents;
    std::vector<Walk> walks = Walks();

    Scenario() {
        engine::Runtime::Reset();
        surface = BoardSurface(0.1f);
        surface->BuildNavMesh();
        for (const Walk& walk : walks) {
            engine::SceneObject* unit = engine::SceneObject::Create("Unit", &surface->gameObject());
            unit->transform().SetPosition(walk.start);
            auto* agent = unit->AddComponent<engine::NavigationAgent>();
            agent->SetRadius(0.1f);
            agent->SetSpeed(0.5f);
            agents.push_back(agent);
        }
        surface->crowd()->Update(kFrame);  // hands their settings to Detour
    }
    ~Scenario() { engine::Runtime::Reset(); }
    dtCrowd& detourCrowd() const { return *surface->crowd()->detour().crowd; }
};

// Every iteration walks the same second from the same starts, so both sides do the same work.
void CrowdWalk150AgentsOneSecond(benchmark::State& state) {
    Scenario scenario;
    engine::Crowd& crowd = *scenario.surface->crowd();
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < scenario.agents.size(); ++i) {
            scenario.agents[i]->Warp(scenario.walks[i].start);
            scenario.agents[i]->SetDestination(scenario.walks[i].destination);
        }
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) crowd.Update(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(CrowdWalk150AgentsOneSecond)->Unit(benchmark::kMillisecond);

// The same agents (their Detour settings copied from ours) in a crowd of Detour's own.
void CrowdWalk150AgentsOneSecondBareDetour(benchmark::State& state) {
    const Scenario scenario;
    dtCrowd& ours = scenario.detourCrowd();
    const engine::NavMesh& mesh = *scenario.surface->navMesh();
    engine::DetourCrowdPtr crowd(dtAllocCrowd());
    crowd->init(kAgents, scenario.surface->maxAgentRadius(), mesh.detour().mesh.get());
    for (int i = 0; i < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS; ++i)
        crowd->setObstacleAvoidanceParams(i, ours.getObstacleAvoidanceParams(i));
    const dtCrowdAgentParams params = ours.getAgent(0)->params;
    const float extents[3] = {1.f, 2.f, 1.f};
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kAgents; ++i) {
            const Walk& walk = scenario.walks[static_cast<std::size_t>(i)];
            crowd->removeAgent(i);
            crowd->addAgent(&walk.start.x, &params);
            dtPolyRef ref = 0;
            float target[3];
            mesh.detour().query->findNearestPoly(&walk.destination.x, extents, &mesh.detour().filter, &ref, target);
            crowd->requestMoveTarget(i, ref, target);
        }
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) crowd->update(kFrame, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(CrowdWalk150AgentsOneSecondBareDetour)->Unit(benchmark::kMillisecond);

}  // namespace
