/*
 * Checks how a camera brain picks one virtual camera and moves the real camera to match it. The
 * fixture builds a main camera with a brain and two virtual cameras ten units apart on x, so the
 * camera's x tells how far a blend has come. The tests switch cameras, advance frames or update
 * the brain by hand, then compare x with a value worked out from the blend. Further tests cover
 * priority, following a target with and without damping, and impulses that shake the view.
 */
#include <gtest/gtest.h>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraBrain.h"
#include "Engine/Render/Impulse.h"
#include "Engine/Render/RenderClasses.h"
#include "Engine/Render/VirtualCamera.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using namespace engine;

namespace {
class CameraBlending : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { engine::RegisterRenderClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        AssetDatabase::SetRoot(assets.root());
        SceneObject* o = SceneObject::Create("Main Camera");
        camera = o->AddComponent<Camera>();
        brain = o->AddComponent<CameraBrain>();
        // One second, linear, makes the expected x easy to work out: ten units over sixty frames.
        brain->SetDefaultBlend({BlendStyle::Linear, 1.f});
        ingame = MakeVirtual("IngameCam", {0, 0, 0});
        fight = MakeVirtual("FightCam", {10, 0, 0});
        // Both cameras have equal priority and this one was enabled last, so left active it would
        // win. Switching it off makes IngameCam the live one at the start.
        fight->gameObject().SetActive(false);
        // One frame lets the brain take up IngameCam before a test begins, so a later switch has a
        // view to blend from.
        Step();
    }

    testing_support::TempAssets assets;

    VirtualCamera* MakeVirtual(const char* name, glm::vec3 position) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(position);
        return o->AddComponent<VirtualCamera>();
    }

    // Leaves one of the two active. The brain acts on the change at its next update, so a caller
    // has to step or call UpdateNow before looking at the camera.
    void SwitchTo(VirtualCamera* on, VirtualCamera* off) {
        off->gameObject().SetActive(false);
        on->gameObject().SetActive(true);
    }

    float CameraX() const { return camera->transform().position().x; }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* ingame = nullptr;
    VirtualCamera* fight = nullptr;
};
}  // namespace

TEST_F(CameraBlending, ShowsTheLiveVirtualCamera) {
    EXPECT_EQ(brain->LiveCameraName(), "IngameCam");
    EXPECT_FLOAT_EQ(CameraX(), 0.f);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(CameraBrain::For(*fight), brain);
}

TEST_F(CameraBlending, BlendsToANewLiveCameraOverTheDefaultBlendTime) {
    SwitchTo(fight, ingame);
    Step(30);  // half of the 1 s blend
    EXPECT_EQ(brain->LiveCameraName(), "FightCam") << "the live camera changes at once; the view follows";
    ASSERT_TRUE(brain->isBlending());
    EXPECT_EQ(brain->activeBlend()->fromName, "IngameCam");
    // 30 frames of 1/60 s are 0.5 s, half of the linear blend, so x = 0 + 0.5 * (10 - 0) = 5.
    EXPECT_NEAR(CameraX(), 5.f, 0.01f);
    Step(31);  // sixty float steps of 1/60 fall just short of 1 s
    EXPECT_FALSE(brain->isBlending());
    EXPECT_FLOAT_EQ(CameraX(), 10.f);
}

TEST_F(CameraBlending, ABlendRunsOnGameTime) {
    Time::SetTimeScale(0.5f);
    SwitchTo(fight, ingame);
    // 60 frames of 1/60 s at half speed are 0.5 s of game time, so the one-second blend is only
    // half done and x is 5 again.
    Step(60);
    EXPECT_NEAR(CameraX(), 5.f, 0.01f);
}

TEST_F(CameraBlending, ACutBlendStyleJumps) {
    // The blend time stays at 1 s on purpose: with a cut the style decides, and the time has no
    // effect.
    brain->SetDefaultBlend({BlendStyle::Cut, 1.f});
    SwitchTo(fight, ingame);
    Step();
    EXPECT_FALSE(brain->isBlending());
    EXPECT_FLOAT_EQ(CameraX(), 10.f);
}

TEST_F(CameraBlending, AnImmediateUpdateAndClearedBlendCutInTheSameFrame) {
    SwitchTo(fight, ingame);
    // Picks the new live camera and starts the blend without a frame passing, so the view is still
    // at the old camera's place.
    brain->UpdateNow();
    EXPECT_TRUE(brain->isBlending());
    EXPECT_FLOAT_EQ(CameraX(), 0.f) << "no time has passed";
    // Dropping the blend also moves the camera at once; x is read right after it with no step
    // between.
    brain->ClearBlend();
    EXPECT_FALSE(brain->isBlending());
    EXPECT_FLOAT_EQ(CameraX(), 10.f);
    Step();
    EXPECT_FLOAT_EQ(CameraX(), 10.f);
}

TEST_F(CameraBlending, HigherPriorityThenLatestEnabledWins) {
    fight->gameObject().SetActive(true);
    Step();
    EXPECT_EQ(brain->LiveCameraName(), "FightCam") << "equal priorities: the latest enabled";
    // FightCam is still the latest enabled, so a win for IngameCam shows that priority is compared
    // before the order of enabling.
    ingame->SetPriority(20);
    Step();
    EXPECT_EQ(brain->LiveCameraName(), "IngameCam");
}

TEST_F(CameraBlending, AFollowingCameraTracksItsTarget) {
    SceneObject* target = SceneObject::Create("target");
    ingame->SetFollow(target, {0, 5, -5});
    // The target moves after SetFollow, so the position has to be read at the update. Adding the
    // offset gives (2, 0, 2) + (0, 5, -5) = (2, 5, -3), reached in one frame because this camera
    // has no damping.
    target->transform().SetPosition({2, 0, 2});
    Step();
    EXPECT_EQ(camera->transform().position(), glm::vec3(2, 5, -3));
}

TEST_F(CameraBlending, ADampedFollowSmoothsUntilItsPreviousStateIsInvalidated) {
    // The priority of 30 makes this rig live over IngameCam, and the camera follows the rig's own
    // child.
    assets.Write("Follow", R"({"name": "Follow", "components": [{"type": "engine.VirtualCamera", "priority": 30,
        "follow": "Target", "followDamping": 0.5}], "children": [{"name": "Target", "position": [0, 0, 0]}]})");
    SceneObject* rig = Instantiate(AssetDatabase::LoadTemplate("Follow"));
    auto* follow = rig->GetComponent<VirtualCamera>();
    SceneObject* target = &rig->transform().GetChild(0).gameObject();
    // With a cut, movement of the view comes from the damped follow alone and is not mixed with a
    // blend from IngameCam.
    brain->SetDefaultBlend({BlendStyle::Cut, 0.f});
    // The first update gives the follow a previous state. Without one there is nothing to damp
    // from, and the next move would jump.
    Step();
    EXPECT_EQ(brain->LiveCameraName(), "Follow");
    EXPECT_TRUE(follow->previousStateValid()) << "updated once";
    // The target is a child of the rig, so it would be carried along whenever the rig moves.
    // Detached, it stays at x = 10 while the camera closes in.
    target->transform().SetParent(nullptr);
    target->transform().SetPosition({10, 0, 0});
    Step();
    EXPECT_GT(CameraX(), 0.f);
    EXPECT_LT(CameraX(), 1.f) << "a damped follow moves part of the way each frame";
    follow->InvalidatePreviousState();
    Step();
    EXPECT_FLOAT_EQ(CameraX(), 10.f) << "an invalid previous state takes up the view at once";
}

TEST_F(CameraBlending, AnImpulseShakesTheCameraAndDiesAway) {
    auto* source = SceneObject::Create("shake")->AddComponent<ImpulseSource>();
    // The impulse starts at the camera itself, so the camera is well within its radius, and its
    // velocity points along y only.
    source->GenerateImpulseAt(camera->transform().position(), {0, -1, 0});
    float largest = 0.f;
    for (int i = 0; i < 10; ++i) {
        Step();
        // The shake may swing either way, so the largest distance from rest is kept over ten
        // frames rather than the value of one frame.
        largest = std::max(largest, std::abs(camera->transform().position().y));
    }
    EXPECT_GT(largest, 0.1f);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 0.f) << "only along the impulse's velocity";
    // Ten frames have already run, so a full duration on top of them is sure to pass the impulse's
    // end.
    RunFor(source->duration());
    EXPECT_EQ(Impulses::RunningCount(), 0);
    EXPECT_FLOAT_EQ(camera->transform().position().y, 0.f);
}

TEST_F(CameraBlending, AnImpulseBeyondItsRadiusDoesNothing) {
    auto* source = SceneObject::Create("shake")->AddComponent<ImpulseSource>();
    // The camera rests at x = 0, which puts the source one unit further away than its radius.
    source->GenerateImpulseAt({source->radius() + 1.f, 0, 0}, {0, -1, 0});
    Step(5);
    EXPECT_FLOAT_EQ(camera->transform().position().y, 0.f);
}
