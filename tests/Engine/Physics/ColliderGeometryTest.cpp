/*
 * Checks the triangles that AppendColliderTriangles produces for box colliders, as points in world
 * space with three to a triangle. The tests set up a box, call the function and compare the extent
 * of the points with values worked out by hand. They cover an object that has not woken, a
 * collider changed between calls, and sizes that are not finite.
 */
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/ColliderGeometry.h"
#include "Engine/Physics/Colliders.h"
#include "tests/Support/EngineTest.h"

namespace {

class ColliderGeometry : public testing_support::EngineTest {};

// A parent's creation hook runs before its children wake: their colliders must still give their
// surface to a bake made from that hook.
TEST_F(ColliderGeometry, AColliderWhoseObjectHasNotWokenStillGivesItsSurface) {
    // The unique_ptr owns the detached object, so the collider is valid only while it lives.
    std::unique_ptr<engine::SceneObject> detached = engine::SceneObject::CreateDetached("Box");
    detached->transform().SetLocalPosition({2.f, 0.f, 0.f});
    detached->AddComponent<engine::BoxCollider>()->SetSize({1.f, 2.f, 1.f});
    std::vector<glm::vec3> triangles;
    engine::AppendColliderTriangles(*detached->GetComponent<engine::BoxCollider>(), triangles);
    ASSERT_EQ(triangles.size(), 36u);  // six faces of two triangles
    float top = -1.f;
    for (glm::vec3 p : triangles) {
        // The box is 1 wide and centred on x = 2, so each corner has x = 1.5 or 2.5, which is 0.5
        // away from the centre either way.
        EXPECT_NEAR(std::abs(p.x - 2.f), 0.5f, 1e-4f);
        top = std::max(top, p.y);
    }
    EXPECT_NEAR(top, 1.f, 1e-4f);
}

// The surface is kept from one call to the next; it must still follow every change of the collider
// and of its object. Each step changes one more thing.
TEST_F(ColliderGeometry, TheSurfaceFollowsMovesTurnsScalesAndSizes) {
    engine::SceneObject* box = engine::SceneObject::Create("Box");
    auto* collider = box->AddComponent<engine::BoxCollider>();
    engine::Transform& t = box->transform();
    const struct {
        const char* change;
        std::function<void()> apply;
        glm::vec3 low, high;
    } steps[] = {
        {"as made", [] {}, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"moved", [&] { t.SetPosition({2, 0, 0}); }, {1.5f, -0.5f, -0.5f}, {2.5f, 0.5f, 0.5f}},
        {"resized", [&] { collider->SetSize({1, 2, 1}); }, {1.5f, -1, -0.5f}, {2.5f, 1, 0.5f}},
        {"scaled", [&] { t.SetLocalScale({3, 1, 1}); }, {0.5f, -1, -0.5f}, {3.5f, 1, 0.5f}},
        {"turned", [&] { t.SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0))); },
         {1.5f, -1, -1.5f}, {2.5f, 1, 1.5f}},
        {"recentred", [&] { collider->SetCenter({0, 1, 0}); }, {1.5f, 0, -1.5f}, {2.5f, 2, 1.5f}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        std::vector<glm::vec3> triangles;
        engine::AppendColliderTriangles(*collider, triangles);
        ASSERT_EQ(triangles.size(), 36u);
        // Starting from opposite infinities lets the first point set both bounds.
        glm::vec3 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
        for (glm::vec3 p : triangles) low = glm::min(low, p), high = glm::max(high, p);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(low[axis], step.low[axis], 1e-4f) << axis;
            EXPECT_NEAR(high[axis], step.high[axis], 1e-4f) << axis;
        }
    }
}

TEST_F(ColliderGeometry, AShapeWhoseSizeIsNotFiniteAddsNothing) {
    engine::SceneObject* box = engine::SceneObject::Create("Box");
    auto* collider = box->AddComponent<engine::BoxCollider>();
    std::vector<glm::vec3> triangles;
    // The vector is shared by both turns and the function appends, so it must still be empty after
    // the second one.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        collider->SetSize({1.f, bad, 1.f});
        engine::AppendColliderTriangles(*collider, triangles);
        EXPECT_TRUE(triangles.empty()) << bad;
    }
}

}  // namespace
