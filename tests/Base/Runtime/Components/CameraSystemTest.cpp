/*
 * Checks how a camera system switches between virtual cameras by activating and deactivating their
 * scene objects, and how the real camera follows through its brain. The fixture spreads the
 * virtual cameras along x, so the x position of the real camera alone tells which one is in view,
 * or how far a blend has come. A test first adds any extra child cameras, then creates the system,
 * then starts a transition by event, name or pointer. Activation is checked right after the call,
 * while blends need further steps to show.
 */
#include <gtest/gtest.h>

#include "Base/Runtime/Components/CameraSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraBrain.h"
#include "Engine/Render/VirtualCamera.h"
#include "tests/Support/EngineTest.h"

using Quarn::Base::CameraSystem;
using Quarn::Events::CameraTransitionEvent;
using engine::SceneObject;
using engine::VirtualCamera;

namespace {

// A brain with a 1 s linear blend, and a camera system over IngameCam (x 0), FightCam (x 10), a
// child without a camera, and a camera nested one level deeper.
class CameraSystemTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* real = SceneObject::Create("Main Camera");
        camera = real->AddComponent<engine::Camera>();
        brain = real->AddComponent<engine::CameraBrain>();
        // Linear over 1 s makes the expected view easy to work out: halfway from x 0 to x 10 is x
        // 5.
        brain->SetDefaultBlend({engine::BlendStyle::Linear, 1.f});
        host = SceneObject::Create("Cameras");
        ingame = AddCamera(host, "IngameCam", 0.f);
        fight = AddCamera(host, "FightCam", 10.f);
        marker = SceneObject::Create("Marker", host);
        deep = AddCamera(marker, "Deep", 20.f);
        // Deep is still active when the system starts, because it is not a direct child and is
        // left unregistered. The view must begin at x 0 all the same, so its priority is stated
        // here instead of being left at the default.
        deep->SetPriority(0);
    }

    static VirtualCamera* AddCamera(SceneObject* parent, const char* name, float x) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->transform().SetPosition({x, 0.f, 0.f});
        return o->AddComponent<VirtualCamera>();
    }

    // Call this once the host has its children, since the system takes its cameras from those
    // present when it starts. The single step lets it start and brings the view to the first
    // camera before a test looks at it.
    CameraSystem* MakeSystem() {
        CameraSystem* system = host->AddComponent<CameraSystem>();
        Step();
        return system;
    }

    float ViewX() const { return camera->transform().position().x; }

    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
    SceneObject* host = nullptr;
    SceneObject* marker = nullptr;
    VirtualCamera* ingame = nullptr;
    VirtualCamera* fight = nullptr;
    VirtualCamera* deep = nullptr;
};

TEST_F(CameraSystemTest, StartsCutToItsFirstDirectChildCamera) {
    CameraSystem* system = MakeSystem();
    EXPECT_TRUE(ingame->gameObject().activeSelf());
    EXPECT_FALSE(fight->gameObject().activeSelf());
    EXPECT_TRUE(marker->activeSelf()) << "a child without a camera is never deactivated";
    EXPECT_EQ(system->GetCurrentCameraName(), "IngameCam");
    EXPECT_FLOAT_EQ(ViewX(), 0.f);
    engine::LogCapture log;
    EXPECT_EQ(system->GetCamera("Deep"), nullptr) << "deeper cameras are not registered";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No camera with the name Deep"));
}

TEST_F(CameraSystemTest, ABlendMovesTheViewOverTheBrainsDefaultBlend) {
    CameraSystem* system = MakeSystem();
    system->StartTransition(CameraTransitionEvent("FightCam", CameraTransitionEvent::Transition::Blend));
    // No step has run since the transition began: the old camera is switched off by the call
    // itself, and just the view lags behind.
    EXPECT_FALSE(ingame->gameObject().activeSelf());
    // Thirty steps are expected to cover about half of the 1 s blend, which puts a step near 1/60
    // s and moves the view by about 0.17. The tolerance of 0.2 thus allows for being one step off.
    // The 31 steps that follow make 61, just past the end.
    Step(30);
    EXPECT_TRUE(brain->isBlending());
    EXPECT_NEAR(ViewX(), 5.f, 0.2f);
    Step(31);
    EXPECT_FLOAT_EQ(ViewX(), 10.f);
    EXPECT_EQ(system->GetCurrentCameraName(), "FightCam");
}

TEST_F(CameraSystemTest, ACutJumpsInTheSameFrame) {
    CameraSystem* system = MakeSystem();
    system->StartTransition(CameraTransitionEvent("FightCam", CameraTransitionEvent::Transition::Cut));
    // These two checks come before any step, so the cut has to move the real camera within the
    // call. The check after the step makes sure that the next update does not pull it back or
    // begin a blend.
    EXPECT_FALSE(brain->isBlending());
    EXPECT_FLOAT_EQ(ViewX(), 10.f);
    Step();
    EXPECT_FLOAT_EQ(ViewX(), 10.f);
}

TEST_F(CameraSystemTest, AnUnknownNameWarnsAndLeavesTheView) {
    CameraSystem* system = MakeSystem();
    for (auto transition : {CameraTransitionEvent::Transition::Blend, CameraTransitionEvent::Transition::Cut}) {
        // A fresh capture for each pass means that the cut must log its own warning and cannot
        // pass on the one left by the blend.
        engine::LogCapture log;
        system->StartTransition(CameraTransitionEvent("Nowhere", transition));
        Step();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No camera with the name Nowhere"));
        EXPECT_TRUE(ingame->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(ViewX(), 0.f);
    }
    // The cast fixes the argument as a camera pointer, so an overload that takes a name cannot be
    // chosen for the null.
    system->BlendTo(static_cast<VirtualCamera*>(nullptr));
    EXPECT_TRUE(ingame->gameObject().activeSelf());
}

TEST_F(CameraSystemTest, TheFirstOfTwoNamesakesIsFoundAndTheOtherOnlyByItself) {
    // The twin is added before the system so that it is among the children at start. It comes
    // after the first IngameCam, which is why a lookup by name does not reach it, and x 30 is used
    // by no other camera.
    VirtualCamera* twin = AddCamera(host, "IngameCam", 30.f);
    CameraSystem* system = MakeSystem();
    EXPECT_EQ(system->GetCamera("IngameCam"), ingame);
    system->CutTo(twin);
    EXPECT_FLOAT_EQ(ViewX(), 30.f);
    EXPECT_FALSE(ingame->gameObject().activeSelf());
}

TEST_F(CameraSystemTest, RegisteredCamerasTakePartInTransitions) {
    CameraSystem* system = MakeSystem();
    // Registering by hand lifts the limit to direct children: after this the name Deep resolves,
    // and cutting to it also deactivates the current camera.
    system->RegisterCamera(deep);
    system->CutTo("Deep");
    EXPECT_FALSE(ingame->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(ViewX(), 20.f);
    system->UnRegisterCamera(deep);
    engine::LogCapture log;
    EXPECT_EQ(system->GetCamera("Deep"), nullptr);
}

TEST_F(CameraSystemTest, WithoutCamerasItWarnsAndDoesNothing) {
    SceneObject* empty = SceneObject::Create("Empty");
    SceneObject::Create("Plain", empty);
    engine::LogCapture log;
    CameraSystem* system = empty->AddComponent<CameraSystem>();
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The camera system on Empty has no cameras"));
    // IngameCam exists in the scene, but under another host. The name must not resolve through
    // this system, so that camera stays as it was.
    system->CutTo("IngameCam");
    EXPECT_TRUE(ingame->gameObject().activeSelf());
}

}  // namespace
