// The level's fight: one frame of a 144-unit brawl (24 special, 24 ranged, 96 melee, real unit
// templates, every unit fighting) against one frame of a plain crowd of the same 144 agents on the
// same navigation mesh, each walking to its nearest opponent and changing speed on the fight's
// schedule. The ratio is what the game's fight adds on top of the crowd it drives.
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "App/GameClasses/GameClasses.h"
#include "Base/Runtime/CentralBus.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Config/SaveManager.h"
#include "Scripts/Flow/Main.h"
#include "Scripts/Flow/PlayerAgentHuman.h"
#include "Scripts/Units/FightTile.h"
#include "Scripts/Units/Unit.h"
#include "Scripts/Units/UnitCombatBehavior.h"

namespace {

using namespace Quarn::Kolvane;
using Quarn::Events::CentralBus;
namespace events = Quarn::Events;

constexpr float kFrame = 1.f / 60.f;
// Frames measured on one set-up before it is built anew, so that few units have fallen meanwhile.
constexpr int kFramesPerSetUp = 60;

struct Kind {
    const char* unitTemplate;
    int perSide;
};
constexpr Kind kKinds[] = {{"Units/Cyclops", 12}, {"Units/Bow", 12}, {"Units/Sword", 48}};

// The project's assets copied once into a temporary folder, beside a Main that holds the project's
// configuration.
void UseAssetsWithMain() {
    static const std::filesystem::path root = [] {
        const std::filesystem::path copy = std::filesystem::temp_directory_path() / "kolvane_bench_brawl";
        std::filesystem::remove_all(copy);
        std::filesystem::copy(engine::AssetDatabase::Root(), copy, std::filesystem::copy_options::recursive);
        std::ofstream(copy / "BenchMain.json") << R"({"name": "Managers", "components": [
            {"type": "Main", "variables": "Variables"}, {"type": "SaveManager"}]})";
        return copy;
    }();
    engine::AssetDatabase::SetRoot(root);
}

// The first level without its units, with the arena on its centre tile and the surface rebuilt.
FightTile* ArenaOnTheFirstLevel() {
    kolvane::RegisterGameClasses();
    engine::Runtime::Reset();
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path().string());
    UseAssetsWithMain();
    engine::Instantiate(engine::AssetDatabase::LoadTemplate("BenchMain"));
    Level* level = engine::Instantiate(engine::AssetDatabase::LoadTemplate("Levels/Level_01"))->GetComponent<Level>();
    for (Unit* unit : level->GetComponentsInChildren<Unit>(true)) engine::DestroyImmediate(&unit->gameObject());
    Tile* tile = nullptr;
    level->TryGetTile(HexCoord(0, 0, 0), tile);
    PlayerConfig* human = nullptr;
    engine::AssetDatabase::Load<PlayerDB>("Players/PlayerDB")->TryGetConfig(PlayerId::Human, human);
    auto* agent = engine::SceneObject::Create("Human", &level->gameObject())->AddComponent<PlayerAgentHuman>();
    agent->Init(human);
    FightTile* arena = engine::Instantiate(CurrentGameVars()->fightTilePrefab, tile->transform().position(),
                                           glm::quat(1.f, 0.f, 0.f, 0.f), &level->gameObject());
    arena->Init(*level, *tile, *agent, [](PlayerId) {});
    level->RebuildNavmesh();
    return arena;
}

// Both sides' units charged into their slots and fighting for half a second.
void BrawlInProgress() {
    FightTile* arena = ArenaOnTheFirstLevel();
    engine::SceneObject& level = *arena->gameObject().parent();
    const glm::vec3 centre = arena->transform().position();
    int placed = 0;
    for (const PlayerId owner : {PlayerId::Human, PlayerId::Bot1}) {
        const float side = owner == PlayerId::Human ? -1.f : 1.f;
        for (const Kind& kind : kKinds) {
            for (int i = 0; i < kind.perSide; ++i, ++placed) {
                const glm::vec3 at = centre + glm::vec3(0.05f * static_cast<float>(placed % 12) - 0.3f, 0.f,
                                                        side * (0.45f + 0.04f * static_cast<float>((placed / 12) % 6)));
                Unit* unit = engine::Instantiate(engine::Prefab<Unit>::Load(kind.unitTemplate), at,
                                                 glm::quat(1.f, 0.f, 0.f, 0.f), &level);
                unit->TrySetOwner(owner);
            }
        }
    }
    bool charged = false;
    CentralBus::Subscribe<events::ChargeComplete>(
        CentralBus::Handler<events::ChargeComplete>::Owned(arena, [&charged](events::ChargeComplete&) { charged = true; }));
    engine::Runtime::Step(kFrame);
    CentralBus::Raise(events::ChargeStart(level.GetComponentInChildren<PlayerAgentHuman>(), arena));
    for (int frame = 0; frame < 60 * 15 && !charged; ++frame) engine::Runtime::Step(kFrame);
    CentralBus::Raise(events::CombatStart{});
    for (int frame = 0; frame < 30; ++frame) engine::Runtime::Step(kFrame);
}

int LiveUnitCount() {
    int live = 0;
    for (const Unit* unit : engine::SceneManager::FindObjectsOfType<Unit>()) live += !unit->gameObject().IsPendingDestroy();
    return live;
}

void BrawlFrame144Units(benchmark::State& state) {
    int frames = 0;
    int fewestLive = std::numeric_limits<int>::max();
    for (auto _ : state) {
        if (frames++ % kFramesPerSetUp == 0) {
            state.PauseTiming();
            if (frames > 1) fewestLive = std::min(fewestLive, LiveUnitCount());
            BrawlInProgress();
            state.ResumeTiming();
        }
        engine::Runtime::Step(kFrame);
    }
    state.SetLabel("fewest units standing at a set-up's end: " + std::to_string(fewestLive));
    engine::Runtime::Reset();
}
BENCHMARK(BrawlFrame144Units)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// The same 144 agents as plain navigation agents at the brawl's slots, with the unit templates'
// agent settings and the fight's avoidance, speed and acceleration, retargeting to the nearest
// opponent and changing speed on the fighting units' schedule.
class BareCrowd {
public:
    BareCrowd() {
        FightTile* arena = ArenaOnTheFirstLevel();
        engine::SceneObject& level = *arena->gameObject().parent();
        const FightTile::SlotList& slots = arena->UnitPositions();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            engine::SceneObject* object = engine::SceneObject::Create("Agent", &level);
            object->transform().SetPosition(slots[i].first);
            auto* agent = object->AddComponent<engine::NavigationAgent>();
            agent->SetRadius(0.05f);
            agent->SetHeight(0.3f);
            agent->SetAcceleration(UnitCombatBehavior::CombatAcceleration);
            agent->SetStoppingDistance(0.15f);
            agent->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::HighQuality);
            // Rows 0 to 5 are the human half of the grid.
            (i < slots.size() / 2 ? humans : bots).push_back({agent, 0.f, 0.f});
        }
        engine::Runtime::Step(kFrame);
    }

    void Frame() {
        Retarget(humans, bots);
        Retarget(bots, humans);
        engine::Runtime::Step(kFrame);
    }

private:
    struct Fighter {
        engine::NavigationAgent* agent;
        float sinceTargetSearch;
        float sinceSpeedChange;
    };

    static void Retarget(std::vector<Fighter>& side, const std::vector<Fighter>& opponents) {
        for (Fighter& f : side) {
            f.sinceTargetSearch += kFrame;
            f.sinceSpeedChange += kFrame;
            if (f.sinceSpeedChange >= UnitCombatBehavior::SpeedChangeInterval) {
                f.agent->SetSpeed(engine::Random::Range(0.2f, 1.05f) * UnitCombatBehavior::CombatMoveSpeed);
                f.sinceSpeedChange = 0.f;
            }
            if (f.sinceTargetSearch < UnitCombatBehavior::TargetFindInterval) continue;
            f.sinceTargetSearch = 0.f;
            const glm::vec3 from = f.agent->transform().position();
            const Fighter* nearest = nullptr;
            float best = std::numeric_limits<float>::infinity();
            for (const Fighter& o : opponents) {
                const float d = glm::distance(from, o.agent->transform().position());
                if (d < best) best = d, nearest = &o;
            }
            if (nearest) f.agent->SetDestination(nearest->agent->transform().position());
        }
    }

    std::vector<Fighter> humans, bots;
};

void BareCrowdFrame144Agents(benchmark::State& state) {
    BareCrowd crowd;
    for (auto _ : state) crowd.Frame();
    engine::Runtime::Reset();
}
BENCHMARK(BareCrowdFrame144Agents)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
