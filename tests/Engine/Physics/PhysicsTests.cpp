/*
 * Exercises the physics queries (rays, box overlaps and box casts) and the simulation of rigid
 * bodies against small scenes built in code. PhysicsTest supplies helpers for tiles and boxes, and
 * its tests query right after a change, without stepping, so queries have to see moved, disabled
 * or destroyed colliders at once. RigidbodyTest adds a crate helper, and most of its tests advance
 * time with Step or RunFor before they look at positions, velocities or queries again. Expected
 * distances follow from the sizes: SetSize takes full edge lengths, while the box queries take
 * half extents.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kTileLayer = 10;
constexpr glm::vec3 kDown{0.f, -1.f, 0.f};

class PhysicsTest : public testing_support::EngineTest {
protected:
    // The base set-up comes first and the name after it. Tile lookups resolve "Tile" by name, and
    // an unknown name gives an empty mask that hits nothing.
    void SetUp() override {
        EngineTest::SetUp();
        Layers::SetName(kTileLayer, "Tile");
    }

    static SceneObject* Tile(glm::vec3 position, std::string name = "Tile") {
        SceneObject* o = SceneObject::Create(std::move(name));
        o->SetLayer(kTileLayer);
        o->transform().SetPosition(position);
        // The prism runs from -0.1 to 0 in y, so a tile's walkable top is at the height of its
        // object.
        o->AddComponent<ConvexCollider>()->SetPoints(ConvexCollider::Prism(ConvexCollider::Hexagon(1.f, 0.8f), -0.1f, 0.f));
        return o;
    }

    static BoxCollider* Box(glm::vec3 position, glm::vec3 size, int layer = 0) {
        SceneObject* o = SceneObject::Create("Box");
        o->SetLayer(layer);
        o->transform().SetPosition(position);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // The tile lookup of the game: straight down from 1 above the point, 2 long, tiles only.
    static SceneObject* TileUnder(glm::vec3 point) {
        RaycastHit hit;
        // The ray ends 1 below the point. For a point at y = 1.2 it runs from 2.2 to 0.2 and stops
        // short of a tile top at 0; for y = 0.3 it runs from 1.3 to -0.7 and hits.
        if (!Physics::Raycast(point + glm::vec3(0, 1, 0), kDown, hit, 2.f, Layers::GetMask({"Tile"}))) return nullptr;
        return hit.gameObject();
    }
};

TEST_F(PhysicsTest, ARayFindsTheTileUnderAPoint) {
    SceneObject* centre = Tile({0, 0, 0}, "Centre");
    SceneObject* east = Tile({1.5f, 0, 0.8f}, "East");
    SceneObject* north = Tile({0, 0, 1.6f}, "North");
    const struct {
        glm::vec3 point;
        SceneObject* tile;
    } cases[] = {
        {{0, 0, 0}, centre},       {{0.4f, 0.3f, -0.3f}, centre}, {{1.5f, 0, 0.8f}, east},
        {{0.1f, 0, 1.7f}, north},  {{5, 0, 5}, nullptr},          {{0, 1.2f, 0}, nullptr},  // too high above
    };
    for (const auto& c : cases) EXPECT_EQ(TileUnder(c.point), c.tile) << c.point.x << "," << c.point.y << "," << c.point.z;

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, kDown, hit, 2.f));
    EXPECT_NEAR(hit.distance, 1.f, 0.01f);
    EXPECT_NEAR(hit.point.y, 0.f, 0.01f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
    EXPECT_EQ(hit.collider, centre->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST_F(PhysicsTest, CollidersFollowTheirObjects) {
    SceneObject* tile = Tile({0, 0, 0});
    EXPECT_EQ(TileUnder({0, 0, 0}), tile);
    tile->transform().SetPosition({10, 0, 0});
    EXPECT_EQ(TileUnder({0, 0, 0}), nullptr);
    EXPECT_EQ(TileUnder({10, 0, 0}), tile);
    tile->SetActive(false);
    EXPECT_EQ(TileUnder({10, 0, 0}), nullptr);
    tile->SetActive(true);
    EXPECT_EQ(TileUnder({10, 0, 0}), tile);
    DestroyImmediate(tile);
    EXPECT_EQ(TileUnder({10, 0, 0}), nullptr);
}

TEST_F(PhysicsTest, ScaleOfAParentScalesTheShape) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform().SetLocalScale(glm::vec3(2.f));
    BoxCollider* box = Box({0, 0, 0}, glm::vec3(1.f));
    // Passing false keeps the box's local values, so the parent's scale of 2 applies to it. The
    // unit box then reaches from -1 to 1, which puts the hit at y = 1 and the edge between x = 0.9
    // and x = 1.1.
    box->transform().SetParent(&parent->transform(), false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, kDown, hit));
    EXPECT_NEAR(hit.point.y, 1.f, 0.01f);
    EXPECT_TRUE(Physics::Raycast({0.9f, 5, 0}, kDown));
    EXPECT_FALSE(Physics::Raycast({1.1f, 5, 0}, kDown));
}

TEST_F(PhysicsTest, MasksFilterLayers) {
    Box({0, 0, 0}, glm::vec3(1.f), kTileLayer);
    Box({3, 0, 0}, glm::vec3(1.f), 2);
    const struct {
        glm::vec3 origin;
        LayerMask mask;
        bool hits;
    } cases[] = {
        {{0, 5, 0}, Layers::kDefaultRaycast, true},
        {{3, 5, 0}, Layers::kDefaultRaycast, false},  // layer 2 is left out by default
        {{3, 5, 0}, Layers::kAll, true},
        {{0, 5, 0}, Layers::GetMask({"Tile"}), true},
        {{0, 5, 0}, Layers::GetMask({"Default"}), false},
        {{0, 5, 0}, Layers::GetMask({"NoSuchLayer"}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Physics::Raycast(c.origin, kDown, 10.f, c.mask), c.hits) << c.origin.x << " " << c.mask.value;
    EXPECT_EQ(Layers::GetMask({"NoSuchLayer"}), LayerMask(0));
    // Unknown names add no bits and do not spoil the rest: layer 0 gives 1 and layer 10 gives
    // 1024, so the mask is 1025.
    EXPECT_EQ(Layers::GetMask({"Tile", "NoSuchLayer", "Default"}), LayerMask(1 | 1 << kTileLayer));
    EXPECT_EQ(Layers::NameToLayer("Tile"), kTileLayer);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(40), "");
}

TEST_F(PhysicsTest, RaysStopAtTheirMaximumDistanceAndTakeTheNearestHit) {
    BoxCollider* low = Box({0, 0, 0}, glm::vec3(1.f));
    BoxCollider* high = Box({0, 2, 0}, glm::vec3(1.f));
    RaycastHit hit;
    // The direction is not of unit length, yet the distance is in world units: from y = 10 to the
    // upper box's top at 2.5 is 7.5.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -3, 0}, hit));
    EXPECT_EQ(hit.collider, high);
    EXPECT_NEAR(hit.distance, 7.5f, 0.01f);
    high->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, kDown, hit));
    EXPECT_EQ(hit.collider, low);
    // The lower box's top is at 0.5, so 9.5 away, and a limit of 9.4 just misses it. A direction
    // of zero length reports no hit.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, kDown, 9.4f));
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, glm::vec3(0.f)));
}

// Without an explicit argument a query follows the global setting, which starts out as hitting
// triggers. Ignore and Collide override that setting for a single call.
TEST_F(PhysicsTest, TriggersFollowTheRule) {
    Box({0, 0, 0}, glm::vec3(1.f))->SetIsTrigger(true);
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, kDown));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, kDown, 10.f, Layers::kAll, QueryTriggerInteraction::Ignore));
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, kDown));
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, kDown, 10.f, Layers::kAll, QueryTriggerInteraction::Collide));
}

TEST_F(PhysicsTest, BoxOverlapFindsWhatItTouches) {
    BoxCollider* a = Box({0, 0, 0}, glm::vec3(1.f));
    BoxCollider* b = Box({2, 0, 0}, glm::vec3(1.f));
    BoxCollider* ignored = Box({0, 0, 2}, glm::vec3(1.f), 2);

    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, glm::vec3(0.2f)), std::vector<Collider*>{a});
    // With a half extent of 0.6 the box spans x = 0.4 to 1.6, reaching a (ends at 0.5) and b
    // (starts at 1.5). With 0.4 it spans 0.6 to 1.4 and fits in the gap.
    EXPECT_THAT(Physics::OverlapBox({1, 0, 0}, {0.6f, 0.2f, 0.2f}), testing::UnorderedElementsAre(a, b));
    EXPECT_TRUE(Physics::OverlapBox({1, 0, 0}, {0.4f, 0.2f, 0.2f}).empty());
    // The same thin box turned by 90 degrees about y reaches the box at z = 2 instead.
    const glm::quat turn = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
    EXPECT_THAT(Physics::OverlapBox({0, 0, 1}, {0.6f, 0.2f, 0.2f}, turn), testing::UnorderedElementsAre(a, ignored));
    // Layer 2 counts for overlaps by default, not for the check.
    EXPECT_TRUE(Physics::CheckBox({0, 0, 2}, glm::vec3(0.2f), Physics::kIdentity, Layers::kAll));
    EXPECT_FALSE(Physics::CheckBox({0, 0, 2}, glm::vec3(0.2f)));
    EXPECT_EQ(Physics::OverlapBox({0, 0, 2}, glm::vec3(0.2f)), std::vector<Collider*>{ignored});

    // Two colliders match but the count is bounded by the room given, so a full array does not
    // tell the caller whether more were found.
    Collider* results[1];
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({1, 0, 0}, {0.6f, 0.2f, 0.2f}, results), 1);
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({1, 0, 0}, {0.6f, 0.2f, 0.2f}, std::span<Collider*>{}), 0);
}

TEST_F(PhysicsTest, TheRuntimeResetBringsBackTheDefaultLayerNames) {
    Layers::SetName(0, "");
    Layers::SetName(2, "Renamed");
    // The reset also discards the name given in SetUp, so a test that calls it must name the layer
    // again before using tile lookups.
    Runtime::Reset();
    EXPECT_EQ(Layers::NameToLayer("Tile"), -1);  // named by this fixture
    EXPECT_EQ(Layers::NameToLayer("Renamed"), -1);
    EXPECT_EQ(Layers::LayerToName(0), "Default");
    EXPECT_EQ(Layers::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(Layers::LayerToName(kTileLayer), "");
}

TEST_F(PhysicsTest, BoxCastsSweepToTheNearestHit) {
    BoxCollider* near = Box({0, 0, 3}, glm::vec3(1.f));
    BoxCollider* far = Box({0, 0, 6}, glm::vec3(1.f));
    Box({0, 0, 9}, glm::vec3(1.f), 2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, glm::vec3(0.25f), {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, near);
    // The distance is how far the box travels, not how far apart the centres are: its front starts
    // at z = 0.25 and meets the face at 2.5, so 2.25. The limit of 2 below is therefore too short.
    EXPECT_NEAR(hit.distance, 2.25f, 0.02f);
    EXPECT_NEAR(hit.normal.z, -1.f, 0.01f);
    EXPECT_FALSE(Physics::BoxCast({0, 0, 0}, glm::vec3(0.25f), {0, 0, 1}, hit, Physics::kIdentity, 2.f));

    const auto all = Physics::BoxCastAll({0, 0, 0}, glm::vec3(0.25f), {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);  // the box on layer 2 is left out
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, far);

    RaycastHit results[4];
    // Passing kAll lets in the box on layer 2 as well, hence three hits in an array with room for
    // four.
    EXPECT_EQ(Physics::BoxCastNonAlloc({0, 0, 0}, glm::vec3(0.25f), {0, 0, 1}, results, Physics::kIdentity,
                                       Physics::kInfinity, Layers::kAll), 3);
    EXPECT_EQ(Physics::BoxCastNonAlloc({0, 0, 0}, glm::vec3(0.25f), {0, 0, 1}, std::span<RaycastHit>{}), 0);
}

TEST_F(PhysicsTest, BoxCastsPassOverCollidersTheBoxStartsIn) {
    BoxCollider* near = Box({0, 0, 3}, glm::vec3(1.f));
    BoxCollider* far = Box({0, 0, 6}, glm::vec3(1.f));
    // Distances run from the moving box's leading face to the next collider that it did not
    // overlap at the start. From z = 2.3 the front is at 2.55, already 0.05 into `near`, so the
    // cast goes on to `far` at 5.5 and reports 2.95.
    const struct {
        glm::vec3 start, direction;
        Collider* first;  // nullptr: nothing is hit
        float distance;
    } cases[] = {
        {{0, 0, 3}, {0, 0, 1}, far, 2.25f},        // inside `near`
        {{0, 0, 3.6f}, {0, 0, 1}, far, 1.65f},     // half in `near`
        {{0, 0, 2.3f}, {0, 0, 1}, far, 2.95f},     // just in `near`
        {{0, 0, 6}, {0, 0, 1}, nullptr, 0.f},      // inside `far`, nothing ahead
        {{0, 0, 6}, {0, 0, -1}, near, 2.25f},      // inside `far`, `near` behind
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from z = " << c.start.z << " towards z " << c.direction.z);
        const glm::vec3 half(0.25f);
        RaycastHit hit;
        // The single, the collecting and the array form must agree on each case, so that a caller
        // can swap one for another.
        ASSERT_EQ(Physics::BoxCast(c.start, half, c.direction, hit), c.first != nullptr);
        const auto all = Physics::BoxCastAll(c.start, half, c.direction);
        RaycastHit results[2];
        const int count = Physics::BoxCastNonAlloc(c.start, half, c.direction, results);
        ASSERT_EQ(all.size(), c.first ? 1u : 0u);
        ASSERT_EQ(count, c.first ? 1 : 0);
        // With no hit there is no first element to compare.
        if (!c.first) continue;
        EXPECT_EQ(hit.collider, c.first);
        EXPECT_NEAR(hit.distance, c.distance, 0.02f);
        EXPECT_EQ(all[0].collider, c.first);
        EXPECT_EQ(results[0].collider, c.first);
    }
}

class RigidbodyTest : public PhysicsTest {
protected:
    static Rigidbody* Crate(glm::vec3 position) {
        SceneObject* o = SceneObject::Create("Crate");
        o->transform().SetPosition(position);
        // Edges of 0.5 make a crate at rest on a floor at y = 0 settle with its centre at 0.25 and
        // its top at 0.5, the heights the tests below expect.
        o->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.5f));
        return o->AddComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, ABodyFallsUnderGravityAndStopsOnTheFloor) {
    Box({0, -0.5f, 0}, {10, 1, 10});  // floor top at y = 0
    Rigidbody* crate = Crate({0, 3, 0});
    Step(15);
    const float y = crate->transform().position().y;
    EXPECT_LT(y, 3.f);
    EXPECT_LT(crate->velocity().y, -1.f);
    RunFor(3.f);
    EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.03f);
    EXPECT_NEAR(glm::length(crate->velocity()), 0.f, 0.05f);
    // Queries see the body where the simulation put it.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, kDown, hit));
    EXPECT_EQ(hit.rigidbody(), crate);
    EXPECT_NEAR(hit.point.y, 0.5f, 0.04f);
}

// Static colliders are left alone while they stay put: one moved in under a falling body must
// still stop it where it now is.
TEST_F(RigidbodyTest, ABodyLandsOnAFloorMovedInUnderIt) {
    BoxCollider* floor = Box({20, -0.5f, 0}, {10, 1, 10});
    Rigidbody* crate = Crate({0, 3, 0});
    // These steps let the simulation run with the floor still at x = 15 to 25, away from the
    // crate, before it is moved beneath it.
    Step(5);
    floor->transform().SetPosition({0, -0.5f, 0});
    RunFor(3.f);
    EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.03f);
    EXPECT_NEAR(glm::length(crate->velocity()), 0.f, 0.05f);
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirObjectUntilSimulated) {
    Rigidbody* crate = Crate({0, 3, 0});
    crate->SetIsKinematic(true);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(crate->transform().position().y, 3.f);
    crate->transform().SetPosition({2, 3, 0});
    // No step runs between the move and this ray, so the query has to pick up the new position by
    // itself.
    EXPECT_TRUE(Physics::Raycast({2, 5, 0}, kDown));
    // Once released, the body must start from where its object was put, hence the check that x is
    // still 2 after the fall.
    crate->SetIsKinematic(false);
    RunFor(0.5f);
    EXPECT_LT(crate->transform().position().y, 2.f);
    EXPECT_NEAR(crate->transform().position().x, 2.f, 1e-3f);
}

TEST_F(RigidbodyTest, ForcesAndVelocityMoveTheBody) {
    Physics::SetGravity(glm::vec3(0.f));
    Rigidbody* a = Crate({0, 0, 0});
    Rigidbody* b = Crate({0, 0, 10});
    // VelocityChange ignores mass, while Impulse is divided by it: 2 / 2 gives b the same speed of
    // 1 as a. The mass has to be set before the impulse, and both velocities are readable before
    // any step.
    a->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    b->SetMass(2.f);
    b->AddForce({2, 0, 0}, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(a->velocity().x, 1.f);
    EXPECT_NEAR(b->velocity().x, 1.f, 1e-5f);
    RunFor(1.f);
    EXPECT_NEAR(a->transform().position().x, 1.f, 0.05f);
    EXPECT_NEAR(b->transform().position().x, 1.f, 0.05f);
    // An object moved by code takes its body along.
    a->transform().SetPosition({5, 0, 0});
    RunFor(0.5f);
    // The move keeps the velocity: half a second at speed 1 takes the body from 5 to 5.5.
    EXPECT_NEAR(a->transform().position().x, 5.5f, 0.05f);
}

TEST_F(RigidbodyTest, BodiesWithoutCollisionDetectionAreNotQueried) {
    Rigidbody* crate = Crate({0, 0, 0});
    crate->SetIsKinematic(true);
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, kDown));
    // The collider itself stays enabled; the setting on its body is enough to hide it from
    // queries.
    crate->SetDetectCollisions(false);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, kDown));
}

}  // namespace

namespace {

TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastBodyAtAThinFloor) {
    const struct {
        CollisionDetectionMode mode;
        bool stopped;
    } cases[] = {{CollisionDetectionMode::Discrete, false}, {CollisionDetectionMode::Continuous, true}};
    for (const auto& c : cases) {
        // The reset takes the "Tile" name away too, but nothing below looks up a layer by name.
        Runtime::Reset();
        Box({0, 0, 0}, {4, 0.02f, 4});
        Rigidbody* bullet = Crate({0, 2, 0});
        bullet->SetCollisionDetectionMode(c.mode);
        // At 300 units per second the crate would travel 30 units in the 0.1 seconds simulated,
        // while the floor is 0.02 thick. A body tested just where its steps end can skip over it;
        // the limit of -0.5 separates one resting on top from one far below.
        bullet->SetVelocity({0, -300, 0});
        RunFor(0.1f);
        EXPECT_EQ(bullet->transform().position().y > -0.5f, c.stopped) << static_cast<int>(c.mode);
    }
}

}  // namespace

namespace {

TEST_F(RigidbodyTest, CollidersBelowTheBodyMakeItsShape) {
    Box({0, -0.5f, 0}, {10, 1, 10});
    SceneObject* cart = SceneObject::Create("Cart");
    cart->transform().SetPosition({0, 2, 0});
    auto* body = cart->AddComponent<Rigidbody>();
    // The wheels are added after the body, so it must take in colliders that appear later on its
    // children. Their radius of 0.25 becomes the cart's resting height.
    for (float x : {-1.f, 1.f}) {
        SceneObject* wheel = SceneObject::Create("Wheel", cart);
        wheel->transform().SetLocalPosition({x, 0, 0});
        wheel->AddComponent<SphereCollider>()->SetRadius(0.25f);
    }
    RunFor(3.f);
    EXPECT_NEAR(cart->transform().position().y, 0.25f, 0.03f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, kDown, hit));
    // The hit names the wheel's own collider, but its rigidbody is the one on the parent.
    EXPECT_EQ(hit.collider->gameObject().transform().localPosition().x, 1.f);
    EXPECT_EQ(hit.rigidbody(), body);
}

TEST_F(RigidbodyTest, ABodyOutlivesItsColliders) {
    Rigidbody* crate = Crate({0, 3, 0});
    Step(3);
    Destroy(crate->GetComponent<Collider>());
    Step(3);
    // Switching the body off and on and changing its mode must work with no collider left, since
    // these calls come after the only shape is destroyed.
    crate->SetEnabled(false);
    crate->SetEnabled(true);
    crate->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    RunFor(0.2f);
    EXPECT_LT(crate->transform().position().y, 3.f);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, kDown));
}

}  // namespace
