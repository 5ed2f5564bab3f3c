/*
 * Covers four small components: one that reveals its children on a key press, a trail that is read
 * by distance from its newest point, a ragdoll switch, and an updater that copies a position and
 * rotation from a shared asset. Each has its own scene setup on top of one fixture that registers
 * the runtime classes. The trail is tested by calls alone, without running frames. The key and
 * updater tests advance the engine, since their effects depend on frame or physics updates, except
 * for the updater's event mode, which acts as soon as the value is set.
 */
#include <gtest/gtest.h>

#include "Base/Runtime/BaseRuntimeClasses.h"
#include "Base/Runtime/Components/ActivateOnKeypress.h"
#include "Base/Runtime/Components/Follow.h"
#include "Base/Runtime/Components/PositionAndRotationUpdaterBase.h"
#include "Base/Runtime/Components/RagdollController.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Colliders.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using namespace Quarn::Base;
using engine::SceneObject;

namespace {

class SmallComponents : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { Quarn::Base::RegisterBaseRuntimeClasses(); }
};

// Compares axis by axis with a tolerance of 1e-5, because interpolated points and transforms need
// not match to the last bit. The axis in the message shows which component is off.
void ExpectVec(glm::vec3 actual, glm::vec3 expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "axis " << i;
}

TEST_F(SmallComponents, ActivateOnKeypressShowsTheChildrenForGoodOnceTheKeyIsHeld) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A", root);
    SceneObject* b = SceneObject::Create("B", root);
    // The children have to exist before the component is added, since it hides them at once,
    // without waiting for a step.
    root->AddComponent<ActivateOnKeypress>();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    Step(2);
    EXPECT_FALSE(a->activeSelf());
    // The key is down for one step only. The three steps after its release check that the children
    // stay visible and do not follow the state of the key.
    engine::Input::PressKey(engine::Key::Space);
    Step();
    engine::Input::ReleaseKey(engine::Key::Space);
    Step(3);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

class FollowTest : public SmallComponents {
protected:
    void SetUp() override {
        SmallComponents::SetUp();
        follow = SceneObject::Create("Trail")->AddComponent<Follow>();
    }
    Follow* follow = nullptr;
};

TEST_F(FollowTest, PointsBehindTheNewestLieAlongThePath) {
    EXPECT_EQ(follow->Capacity(), 1000);
    // The path is an L of length 20: 10 along x, then 10 up y, with the newest point at the top.
    for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(10, 0, 0), glm::vec3(10, 10, 0)}) follow->AddPosition(p);
    const struct {
        float distance;
        glm::vec3 point;
    } cases[] = {{5, {10, 5, 0}}, {15, {5, 0, 0}}, {0, {10, 10, 0}}, {-3, {10, 10, 0}}, {100, {0, 0, 0}}};
    // Distance 5 stays on the upper leg and gives (10, 5, 0). Distance 15 uses up that leg's 10
    // and goes 5 back along the lower one, to (5, 0, 0). Zero and negative distances give the
    // newest point, and 100 exceeds the path and gives the oldest.
    for (const auto& c : cases) ExpectVec(follow->GetPositionFromEnd(c.distance), c.point);
}

TEST_F(FollowTest, AFullRingKeepsTheNewestPoints) {
    follow->SetCapacity(3);
    // The fourth point overwrites the one at x 0, leaving 1, 2 and 3, a path of length 2. Distance
    // 5 therefore stops at 1, and 1.5 back from 3 is 1.5.
    for (float x : {0.f, 1.f, 2.f, 3.f}) follow->AddPosition({x, 0, 0});
    ExpectVec(follow->GetPositionFromEnd(5), {1, 0, 0});  // the oldest kept point is the second
    ExpectVec(follow->GetPositionFromEnd(1.5f), {1.5f, 0, 0});
    follow->Reset();
    // After a reset a single point is the whole path, so distance 4 returns it and nothing of the
    // earlier points shows through.
    follow->AddPosition({7, 0, 0});
    ExpectVec(follow->GetPositionFromEnd(4), {7, 0, 0});
}

TEST_F(FollowTest, RepeatedPointsGiveNoNaN) {
    // Equal points form segments of length zero, and dividing by such a length while interpolating
    // would produce NaN. The second half repeats this in a ring of 2 that has wrapped around.
    for (int i = 0; i < 3; ++i) follow->AddPosition({1, 2, 3});
    ExpectVec(follow->GetPositionFromEnd(0.5f), {1, 2, 3});
    follow->SetCapacity(2);
    follow->Reset();
    for (int i = 0; i < 5; ++i) follow->AddPosition({4, 0, 0});
    ExpectVec(follow->GetPositionFromEnd(1), {4, 0, 0});
}

TEST_F(FollowTest, UnusableStatesAreLoggedErrors) {
    engine::LogCapture log;
    ExpectVec(follow->GetPositionFromEnd(1), {0, 0, 0});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no point has been recorded"));
    // The default capacity of 1000 is also the upper limit, so 1001 is one too many, and zero and
    // negative values are refused as well. The log is cleared in each pass so that every capacity
    // has to produce its own error.
    for (int capacity : {0, -4, 1001}) {
        log.Clear();
        follow->Reset();
        follow->SetCapacity(capacity);
        follow->AddPosition({1, 0, 0});
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not fit the ring")) << capacity;
    }
    // Shrunk below the points it holds.
    follow->SetCapacity(10);
    for (int i = 0; i < 6; ++i) follow->AddPosition({static_cast<float>(i), 0, 0});
    follow->SetCapacity(3);
    log.Clear();
    // One unit back from the newest point would be (4, 0, 0). The zero vector is the fallback that
    // accompanies the error, as it is for an empty trail. Resetting along with the capacity
    // change, as the tests above do, avoids this state.
    ExpectVec(follow->GetPositionFromEnd(1), {0, 0, 0});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "holding points beyond it"));
}

class RagdollTest : public SmallComponents {
protected:
    // A character with two bones: one with two colliders, one with a collider and no body.
    void SetUp() override {
        SmallComponents::SetUp();
        character = SceneObject::Create("Character");
        torso = SceneObject::Create("Torso", character);
        torso->AddComponent<engine::BoxCollider>();
        torso->AddComponent<engine::SphereCollider>();
        torsoBody = torso->AddComponent<engine::Rigidbody>();
        SceneObject* shield = SceneObject::Create("Shield", character);
        shield->AddComponent<engine::BoxCollider>();
        // Added last, with the bones in place, so that the parts can be read without a step in
        // between.
        ragdoll = character->AddComponent<RagdollController>();
    }
    SceneObject* character = nullptr;
    SceneObject* torso = nullptr;
    engine::Rigidbody* torsoBody = nullptr;
    RagdollController* ragdoll = nullptr;
};

TEST_F(RagdollTest, PartsAreTheCollidersWhoseObjectHasABody) {
    // Parts are counted per collider, not per body: the torso gives two that share one body, and
    // the shield gives none.
    ASSERT_EQ(ragdoll->Parts().size(), 2u);
    EXPECT_EQ(ragdoll->Parts()[0].body.Get(), torsoBody);
    EXPECT_EQ(ragdoll->Parts()[1].body.Get(), torsoBody);
}

TEST_F(RagdollTest, SwitchingTurnsEveryBodyKinematicOrSimulated) {
    // The two states set a pair of flags in opposite ways: a ragdoll body is simulated and detects
    // collisions, an animated one is kinematic and does not.
    ragdoll->SetAsRagdoll();
    EXPECT_TRUE(ragdoll->IsRagdoll());
    EXPECT_FALSE(torsoBody->isKinematic());
    EXPECT_TRUE(torsoBody->detectCollisions());
    ragdoll->SetAsAnimated();
    EXPECT_FALSE(ragdoll->IsRagdoll());
    EXPECT_TRUE(torsoBody->isKinematic());
    EXPECT_FALSE(torsoBody->detectCollisions());
}

TEST_F(RagdollTest, APushReachesEachBodyOnce) {
    ragdoll->SetAsRagdoll();
    ragdoll->AddForce({2, 0, 0}, engine::ForceMode::VelocityChange);
    // Pushing once per part would have given 4.
    EXPECT_FLOAT_EQ(torsoBody->velocity().x, 2.f);  // two colliders, one push
}

class UpdaterTest : public SmallComponents {
protected:
    void SetUp() override {
        SmallComponents::SetUp();
        engine::AssetDatabase::SetRoot(assets.root());
        assets.Write("Target", R"({"type": "Quarn.Base.PositionAndRotationValue",
                                   "value": {"position": [1, 2, 3], "rotation": [0, 0, 0, 1]}})");
    }
    // Writes the follower anew for the given mode. The database is unloaded before the template is
    // requested, so that a template cached for an earlier mode is not reused.
    SceneObject* Follower(int mode) {
        assets.Write("Follower", R"({"name": "Follower", "components": [{"type": "Quarn.Base.PositionAndRotationUpdaterBase",
            "update": )" + std::to_string(mode) + R"(, "positionAndRotation": "Target"}]})");
        engine::AssetDatabase::Unload();
        return engine::Instantiate(engine::AssetDatabase::LoadTemplate("Follower"));
    }
    // Returns the loaded asset itself, not a copy. The follower refers to the same object, so
    // setting the value here is what it reacts to.
    static PositionAndRotationValue& Target() { return *engine::AssetDatabase::Load<PositionAndRotationValue>("Target"); }
    testing_support::TempAssets assets;
};

TEST_F(UpdaterTest, EachModeAppliesTheValueAtItsMoment) {
    for (int mode : {0, 1}) {
        SceneObject* follower = Follower(mode);
        // Creating the follower must not apply the value yet; it has to wait for an update.
        ExpectVec(follower->transform().position(), {0, 0, 0});
        RunFor(0.1f);  // holds a physics step and a late update
        ExpectVec(follower->transform().position(), {1, 2, 3});
        engine::DestroyImmediate(follower);
    }
}

TEST_F(UpdaterTest, EventUpdateFollowsTheValueUntilDestroyed) {
    SceneObject* follower = Follower(2);
    Step(3);
    // The asset already holds (1, 2, 3), but this mode responds to changes and does not pick up
    // the value it starts with.
    ExpectVec(follower->transform().position(), {0, 0, 0});  // no change yet
    const glm::quat turn = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
    Target().SetValue(PositionAndRotation({4, 5, 6}, turn));
    // No step lies between setting the value and this check, so the follower moves inside
    // SetValue.
    ExpectVec(follower->transform().position(), {4, 5, 6});
    // The dot product of two unit quaternions is 1 when they are equal, which compares the
    // rotation in one number.
    EXPECT_NEAR(glm::dot(follower->transform().rotation(), turn), 1.f, 1e-5f);
    engine::Destroy(follower);
    // Destroy is deferred, so a step is needed for the component to be gone before the value
    // changes again.
    Step();
    Target().SetValue(PositionAndRotation({7, 8, 9}, turn));  // must not reach the freed component
}

TEST_F(UpdaterTest, AMissingValueIsReportedForTheModesThatNeedIt) {
    engine::LogCapture log;
    // Added from code, the component has no value assigned and keeps its default mode, which is
    // one of those that need a value.
    SceneObject::Create("Bare")->AddComponent<PositionAndRotationUpdaterBase>();
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Bare\" has no positionAndRotation value"));
}

}  // namespace
