/*
 * Checks the arithmetic and the rules of the transform tree: how a child's world pose follows from
 * its parent's, what reparenting keeps, which parents are refused, and how siblings are ordered
 * and found. The tests build small trees by hand and compare vectors with ExpectNear, whose
 * tolerance absorbs the rounding of the quaternion arithmetic. The last test covers the angle
 * helpers on their own.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {
class Transforms : public testing_support::EngineTest {};

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(Transforms, WorldPoseComposesParentPositionRotationAndScale) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform().SetLocalPosition({1.f, 0.f, 0.f});
    parent->transform().SetLocalRotation(Euler(0.f, 90.f, 0.f));
    parent->transform().SetLocalScale(glm::vec3(2.f));
    SceneObject* child = SceneObject::Create("child", parent);
    child->transform().SetLocalPosition({0.f, 0.f, 1.f});
    ExpectNear(child->transform().position(), {3.f, 0.f, 0.f});  // +z turned onto +x, doubled
    // A direction keeps length 1, whatever the parent's scale.
    ExpectNear(child->transform().forward(), {1.f, 0.f, 0.f});
    ExpectNear(child->transform().lossyScale(), glm::vec3(2.f));
    child->transform().SetPosition({1.f, 4.f, 0.f});
    // The world offset from the parent is (0, 4, 0). Undoing the turn about y leaves it as it is,
    // and undoing the scale of 2 halves it.
    ExpectNear(child->transform().localPosition(), {0.f, 2.f, 0.f});
}

TEST_F(Transforms, ReparentingKeepsOrResetsTheWorldPose) {
    SceneObject* a = SceneObject::Create("a");
    a->transform().SetPosition({5.f, 0.f, 0.f});
    SceneObject* b = SceneObject::Create("b");
    b->transform().SetPosition({1.f, 1.f, 1.f});
    // By default the world pose is kept, so the local position becomes (1, 1, 1) - (5, 0, 0) =
    // (-4, 1, 1).
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().position(), {1.f, 1.f, 1.f});
    ExpectNear(b->transform().localPosition(), {-4.f, 1.f, 1.f});
    // With false the local position is kept instead and, without a parent, becomes the world
    // position.
    b->transform().SetParent(nullptr, false);
    ExpectNear(b->transform().position(), {-4.f, 1.f, 1.f});
    // An object above itself would form a loop that a walk up the parents never leaves.
    EXPECT_THROW(a->transform().SetParent(&a->transform()), std::invalid_argument);
}

TEST_F(Transforms, DetachedObjectCannotBeReparentedOutOfItsOwnersHands) {
    SceneObject* parent = SceneObject::Create("parent");
    // The unique_ptr owns the object, while a tree owns its roots and children. Attaching it would
    // give it two owners, so even nullptr, a move to the scene's roots, is refused.
    std::unique_ptr<SceneObject> detached = SceneObject::CreateDetached("detached");
    EXPECT_THROW(detached->transform().SetParent(&parent->transform()), std::logic_error);
    EXPECT_THROW(detached->transform().SetParent(nullptr), std::logic_error);
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_EQ(SceneManager::ActiveScene().rootObjects().size(), 1u);
    EXPECT_EQ(detached->parent(), nullptr);
}

TEST_F(Transforms, SiblingOrderFindAndLookups) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* x = SceneObject::Create("x", root);
    SceneObject* y = SceneObject::Create("y", root);
    SceneObject::Create("deep", y);
    EXPECT_EQ(y->transform().GetSiblingIndex(), 1);
    y->transform().SetAsFirstSibling();
    EXPECT_EQ(root->children()[0].get(), y);
    EXPECT_EQ(x->transform().GetSiblingIndex(), 1);
    // The path is followed name by name from the root's children, so "deep" is found below "y" and
    // not below "x".
    ASSERT_NE(root->transform().Find("y/deep"), nullptr);
    EXPECT_EQ(root->transform().Find("y/none"), nullptr);
    EXPECT_EQ(root->transform().Find("x/deep"), nullptr);
}

TEST_F(Transforms, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0.f, 0.f, 0.f}, {30.f, 45.f, 60.f}, {10.f, 270.f, 350.f}, {0.f, 180.f, 0.f}};
    for (glm::vec3 degrees : cases) {
        const glm::quat q = Euler(degrees);
        const glm::quat back = Euler(EulerAngles(q));
        // q and -q are the same rotation, so a dot product of 1 or -1 counts as equal. The angles
        // themselves may come back in another form.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-4f) << degrees.x << " " << degrees.y << " " << degrees.z;
    }
    // A positive turn about x tips forward down, not up.
    ExpectNear(Euler(90.f, 0.f, 0.f) * kForward, {0.f, -1.f, 0.f});
    ExpectNear(LookRotation({1.f, 0.f, 0.f}) * kForward, {1.f, 0.f, 0.f});
}
