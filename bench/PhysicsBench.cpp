// Physics queries: a downward ray against a 200-tile board, through our API and through bare Bullet.
#include <benchmark/benchmark.h>

#include <memory>

#include <btBulletCollisionCommon.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/Physics.h"
#include "HexBoard.h"

namespace {

constexpr int kTiles = 200;

void RaycastDownOnBoard(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::Layers::SetName(bench::kTileLayer, "Tile");
    bench::Board(kTiles, false);
    const auto centres = bench::TileCentres(kTiles);
    const engine::LayerMask tiles = engine::Layers::GetMask({"Tile"});
    std::size_t i = 0;
    engine::RaycastHit hit;
    for (auto _ : state) {
        const glm::vec3 p = centres[i++ % centres.size()] + glm::vec3(0.3f, 1.f, 0.2f);
        benchmark::DoNotOptimize(engine::Physics::Raycast(p, {0, -1, 0}, hit, 2.f, tiles));
    }
    engine::Runtime::Reset();
}
BENCHMARK(RaycastDownOnBoard);

// The same query on a bare Bullet collision world: the floor for the call above.
void RaycastDownOnBoardBareBullet(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    std::vector<std::unique_ptr<btConvexHullShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    const auto prism = engine::ConvexCollider::Prism(engine::ConvexCollider::Hexagon(1.f, 0.8f), -0.2f, 0.f);
    const auto centres = bench::TileCentres(kTiles);
    for (glm::vec3 c : centres) {
        auto shape = std::make_unique<btConvexHullShape>();
        for (glm::vec3 p : prism) shape->addPoint(btVector3(p.x, p.y, p.z), false);
        shape->recalcLocalAabb();
        shape->setMargin(0.001f);
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(c.x, c.y, c.z)));
        world.addCollisionObject(object.get());
        shapes.push_back(std::move(shape));
        objects.push_back(std::move(object));
    }
    world.updateAabbs();
    std::size_t i = 0;
    for (auto _ : state) {
        const glm::vec3 p = centres[i++ % centres.size()] + glm::vec3(0.3f, 1.f, 0.2f);
        btCollisionWorld::ClosestRayResultCallback ray(btVector3(p.x, p.y, p.z), btVector3(p.x, p.y - 2.f, p.z));
        world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
        benchmark::DoNotOptimize(ray.hasHit());
    }
    for (auto& o : objects) world.removeCollisionObject(o.get());
}
BENCHMARK(RaycastDownOnBoardBareBullet);

}  // namespace
