#include <limits>
#include <memory>
#include <vector>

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
    std::unique_ptr<engine::SceneObject> detached = engine::SceneObject::CreateDetached("Box");
    detached->transform().SetLocalPosition({2.f, 0.f, 0.f});
    detached->AddComponent<engine::BoxCollider>()->SetSize({1.f, 2.f, 1.f});
    std::vector<glm::vec3> triangles;
    engine::AppendColliderTriangles(*detached->GetComponent<engine::BoxCollider>(), triangles);
    ASSERT_EQ(triangles.size(), 36u);  // six faces of two triangles
    float top = -1.f;
    for (glm::vec3 p : triangles) {
        EXPECT_NEAR(std::abs(p.x - 2.f), 0.5f, 1e-4f);
        top = std::max(top, p.y);
    }
    EXPECT_NEAR(top, 1.f, 1e-4f);
}

TEST_F(ColliderGeometry, AShapeWhoseSizeIsNotFiniteAddsNothing) {
    engine::SceneObject* box = engine::SceneObject::Create("Box");
    auto* collider = box->AddComponent<engine::BoxCollider>();
    std::vector<glm::vec3> triangles;
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        collider->SetSize({1.f, bad, 1.f});
        engine::AppendColliderTriangles(*collider, triangles);
        EXPECT_TRUE(triangles.empty()) << bad;
    }
}

}  // namespace
