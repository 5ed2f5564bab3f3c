/*
 * Builds small scenes of box colliders and puts questions to the physics helpers: sweeps, checks
 * and overlaps, the world box of a collider, the component on a body, and drag. A fixture helper
 * places one collider on an object of its own, and the expected hits then follow from position,
 * size and layer. The queries are asked with a plain math box, with a collider standing in for its
 * own box, and with arrays the caller supplies. No test advances a frame, so what is placed must
 * be found in the same frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Base/Runtime/Extensions/BoxColliderExtensions.h"
#include "Base/Runtime/Extensions/ColliderExtension.h"
#include "Base/Runtime/Extensions/RigidBodyExtensions.h"
#include "Base/Runtime/PhysicsHelper.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "tests/Support/EngineTest.h"

using namespace Quarn::Base;
using engine::BoxCollider;
using engine::SceneObject;

namespace {

class PhysicsHelperTest : public testing_support::EngineTest {
protected:
    // The size is left at its default, and the distances expected below hold for a cube that
    // reaches 0.5 each way from its centre.
    static BoxCollider* Box(glm::vec3 position, int layer = 0, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create("Box", parent);
        o->SetLayer(layer);
        o->transform().SetLocalPosition(position);
        return o->AddComponent<BoxCollider>();
    }
};

TEST_F(PhysicsHelperTest, TheWorldBoxOfAColliderUnderAScaledParentIsTwiceItsLocalHalfSize) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform().SetLocalScale(glm::vec3(2.f));
    parent->transform().SetPosition({1, 0, 0});
    BoxCollider* box = Box({0, 0, 0}, 0, parent);
    box->SetSize({1, 2, 3});
    box->SetCenter({0, 1, 0});
    // The half size (0.5, 1, 1.5) doubles to (1, 2, 3). The centre offset (0, 1, 0) doubles too
    // and is added to the parent's position, which gives (1, 2, 0).
    const Runtime::Math::Box world = BoxColliderExtensions::GetWorldBox(*box);
    EXPECT_EQ(world.halfExtents, glm::vec3(1, 2, 3));
    EXPECT_EQ(world.center, glm::vec3(1, 2, 0));
    EXPECT_EQ(world.rotation, glm::quat(1, 0, 0, 0));
}

TEST_F(PhysicsHelperTest, DefaultMasksMissLayerTwoInSweepsAndChecksButNotInOverlaps) {
    BoxCollider* hidden = Box({0, 0, 3}, 2);
    const Runtime::Math::Box probe({0, 0, 0}, glm::vec3(0.25f));
    engine::RaycastHit hit;
    EXPECT_FALSE(PhysicsHelper::BoxCast(probe, {0, 0, 1}, hit));
    // The same sweep hits once the mask takes in every layer, so the miss above comes from the
    // layer and not from the geometry.
    EXPECT_TRUE(PhysicsHelper::BoxCast(probe, {0, 0, 1}, hit, PhysicsHelper::kInfinity, engine::Layers::kAll));
    EXPECT_EQ(hit.collider, hidden);

    const Runtime::Math::Box inside({0, 0, 3}, glm::vec3(0.2f));
    EXPECT_FALSE(PhysicsHelper::CheckBox(inside));
    // An overlap with no mask argument does see layer 2, so swapping a check for an overlap can
    // change the answer.
    EXPECT_THAT(PhysicsHelper::OverlapBox(inside), testing::ElementsAre(hidden));
}

TEST_F(PhysicsHelperTest, ColliderFormsQueryWithTheColliderBox) {
    BoxCollider* probe = Box({0, 0, 0});
    probe->SetEnabled(false);  // the probe itself takes no part
    BoxCollider* target = Box({0, 0, 3});
    const auto hits = PhysicsHelper::BoxCastAll(*probe, {0, 0, 1});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, target);
    // The centres are 3 apart and each cube takes up 0.5 of that, so the probe travels 2 before it
    // touches.
    EXPECT_NEAR(hits[0].distance, 2.f, 0.02f);
    EXPECT_TRUE(PhysicsHelper::CheckBox(*target));
    engine::Collider* found[2];
    // A collider used as the query box is not left out of its own results: the target is the one
    // thing found.
    EXPECT_EQ(PhysicsHelper::OverlapBoxNonAlloc(*target, found), 1);
    EXPECT_EQ(found[0], target);
}

TEST_F(PhysicsHelperTest, NonAllocFormsWriteNoMoreThanTheirArraysHold) {
    Box({0, 0, 3});
    Box({0, 0, 6});
    const Runtime::Math::Box probe({0, 0, 0}, glm::vec3(0.25f));
    engine::RaycastHit one[1];
    EXPECT_EQ(PhysicsHelper::BoxCastNonAlloc(probe, {0, 0, 1}, one), 1);
    EXPECT_EQ(PhysicsHelper::BoxCastNonAlloc(probe, {0, 0, 1}, std::span<engine::RaycastHit>{}), 0);
    // This box spans z from 2.5 to 6.5 and reaches both colliders, yet an empty span must give 0.
    EXPECT_EQ(PhysicsHelper::OverlapBoxNonAlloc(Runtime::Math::Box({0, 0, 4.5f}, {0.5f, 0.5f, 2.f}),
                                                std::span<engine::Collider*>{}), 0);
}

TEST_F(PhysicsHelperTest, TheComponentOnTheBodyIsFoundThroughAnyOfItsColliders) {
    SceneObject* crate = SceneObject::Create("Crate");
    auto* body = crate->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    BoxCollider* child = Box({0, 1, 0}, 0, crate);
    BoxCollider* loose = Box({5, 0, 0});
    engine::Physics::SyncTransforms();
    engine::Rigidbody* found = nullptr;
    EXPECT_TRUE(ColliderExtension::TryGetComponentOnBody(*child, found));
    EXPECT_EQ(found, body);
    // The variable still holds the body from the call before, so the null expected next shows that
    // a failed lookup clears it.
    EXPECT_FALSE(ColliderExtension::TryGetComponentOnBody(*loose, found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(PhysicsHelperTest, DragScalesEachAxisByOneStep) {
    engine::Physics::SetGravity(glm::vec3(0.f));
    SceneObject* crate = SceneObject::Create("Crate");
    crate->AddComponent<BoxCollider>();
    auto* body = crate->AddComponent<engine::Rigidbody>();
    const float step = engine::Time::fixedDeltaTime();
    const struct {
        glm::vec3 drag;
        glm::vec3 velocity;
    } cases[] = {
        {{0, 0, 0}, {2, -4, 6}},
        {{1.f / step, 0, 0}, {0, -4, 6}},           // drag * step = 1 stops that axis
        {{0, 0.5f / step, 3.f / step}, {2, -2, -12}},  // above 1 it reverses
    };
    for (const auto& c : cases) {
        body->SetVelocity({2, -4, 6});
        // An axis keeps velocity * (1 - drag * step). With drag 3 / step, 6 becomes 6 * (1 - 3) =
        // -12, as the factor is not held at zero.
        RigidBodyExtensions::ApplyDrag(*body, c.drag);
        const glm::vec3 v = body->velocity();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], c.velocity[i], 1e-4f);
    }
}

}  // namespace
