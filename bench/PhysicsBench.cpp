// Physics on a 200-tile board, through our API and through bare Bullet on the same shapes: a
// downward ray, a fixed step with everything at rest, and bringing the world up to date after one
// tile has moved.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "HexBoard.h"

namespace {

constexpr int kTiles = 200;

glm::vec3 RayStart(const std::vector<glm::vec3>& centres, std::size_t i) {
    return centres[i % centres.size()] + glm::vec3(0.3f, 1.f, 0.2f);
}

// Our board of tiles.
struct Board {
    std::vector<glm::vec3> centres = bench::TileCentres(kTiles);
    engine::SceneObject* root = nullptr;

    Board() {
        engine::Runtime::Reset();
        engine::Layers::SetName(bench::kTileLayer, "Tile");
        root = bench::Board(kTiles, false);
        engine::Physics::SyncTransforms();
    }
    ~Board() { engine::Runtime::Reset(); }
};

// The same tiles as static objects of a bare Bullet world, set up the way Bullet runs static
// geometry best: asleep, and only awake objects' bounds refreshed each step.
struct BareBoard {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btConvexHullShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<glm::vec3> centres = bench::TileCentres(kTiles);

    BareBoard() {
        world.setForceUpdateAllAabbs(false);
        const auto prism = engine::ConvexCollider::Prism(engine::ConvexCollider::Hexagon(1.f, 0.8f), -0.2f, 0.f);
        for (glm::vec3 c : centres) {
            auto shape = std::make_unique<btConvexHullShape>();
            for (glm::vec3 p : prism) shape->addPoint(btVector3(p.x, p.y, p.z), false);
            shape->recalcLocalAabb();
            shape->setMargin(0.001f);
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(c.x, c.y, c.z)));
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            object->setActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(object.get());
            shapes.push_back(std::move(shape));
            objects.push_back(std::move(object));
        }
        world.updateAabbs();
    }
    ~BareBoard() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
};

void RaycastDownOnBoard(benchmark::State& state) {
    const Board board;
    const engine::LayerMask tiles = engine::Layers::GetMask({"Tile"});
    std::size_t i = 0;
    engine::RaycastHit hit;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Physics::Raycast(RayStart(board.centres, i++), {0, -1, 0}, hit, 2.f, tiles));
}
BENCHMARK(RaycastDownOnBoard);

void RaycastDownOnBoardBareBullet(benchmark::State& state) {
    BareBoard board;
    std::size_t i = 0;
    for (auto _ : state) {
        const glm::vec3 p = RayStart(board.centres, i++);
        btCollisionWorld::ClosestRayResultCallback ray(btVector3(p.x, p.y, p.z), btVector3(p.x, p.y - 2.f, p.z));
        board.world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
        benchmark::DoNotOptimize(ray.hasHit());
    }
}
BENCHMARK(RaycastDownOnBoardBareBullet);

// Nothing moves and nothing is simulated: the step should cost next to nothing.
void FixedStepBoardAtRest(benchmark::State& state) {
    const Board board;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
    for (auto _ : state) world.FixedStep();
}
BENCHMARK(FixedStepBoardAtRest)->Unit(benchmark::kMicrosecond);

void FixedStepBoardAtRestBareBullet(benchmark::State& state) {
    BareBoard board;
    for (auto _ : state) board.world.stepSimulation(engine::Time::fixedDeltaTime(), 0);
}
BENCHMARK(FixedStepBoardAtRestBareBullet)->Unit(benchmark::kMicrosecond);

// One tile rises and falls back in turn; the query after it brings the world up to date.
void SyncAfterOneTileMoved(benchmark::State& state) {
    const Board board;
    engine::Transform& tile = board.root->transform().GetChild(kTiles / 2);
    const glm::vec3 home = tile.position();
    bool up = false;
    for (auto _ : state) {
        up = !up;
        tile.SetPosition(home + glm::vec3(0.f, up ? 0.1f : 0.f, 0.f));
        engine::Physics::SyncTransforms();
    }
}
BENCHMARK(SyncAfterOneTileMoved)->Unit(benchmark::kMicrosecond);

void SyncAfterOneTileMovedBareBullet(benchmark::State& state) {
    BareBoard board;
    btCollisionObject& tile = *board.objects[kTiles / 2];
    const btVector3 home = tile.getWorldTransform().getOrigin();
    bool up = false;
    for (auto _ : state) {
        up = !up;
        tile.getWorldTransform().setOrigin(home + btVector3(0.f, up ? 0.1f : 0.f, 0.f));
        board.world.updateSingleAabb(&tile);
    }
}
BENCHMARK(SyncAfterOneTileMovedBareBullet)->Unit(benchmark::kMicrosecond);

}  // namespace
