/*
 * Checks the change stamp that all transforms share: seven ways of writing to a transform must
 * each raise it, and reading a position must not, so that two equal stamps can stand for "nothing
 * has changed".
 */
#include <functional>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "tests/Support/EngineTest.h"

using engine::SceneObject;
using engine::Transform;

namespace {

class TransformStamp : public testing_support::EngineTest {};

TEST_F(TransformStamp, GrowsWithEveryChangeOfPoseScaleOrParent) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    // The entries run in this order on one object, and each sets something other than what it
    // finds, so none depends on how writing an equal value is treated.
    const std::function<void()> changes[] = {
        [&] { a->transform().SetLocalPosition({1, 0, 0}); },
        [&] { a->transform().SetLocalRotation(glm::angleAxis(1.f, glm::vec3(0, 1, 0))); },
        [&] { a->transform().SetLocalScale(glm::vec3(2.f)); },
        [&] { a->transform().SetLocalEulerAngles({0, 45, 0}); },
        [&] { a->transform().SetPosition({0, 1, 0}); },
        [&] { a->transform().SetRotation(glm::quat(1, 0, 0, 0)); },
        [&] { a->transform().SetParent(&b->transform(), false); },
    };
    for (const auto& change : changes) {
        const auto before = Transform::changeStamp();
        change();
        EXPECT_GT(Transform::changeStamp(), before);
    }
    const auto still = Transform::changeStamp();
    (void)a->transform().position();
    EXPECT_EQ(Transform::changeStamp(), still);
}

}  // namespace
