/*
 * Drives scripted pointer input through a tap detector and a tile selector and checks what ends up
 * selected. A tap is scripted first and takes effect during the Step that follows, when the
 * detector raises onTap and its listener Select looks for a tile under the pointer. The selector
 * then raises its own events, which a recorder on the same object writes to a log. The fixture
 * answers ray casts from boxes registered by hand, except in the last test, which uses the physics
 * ray cast.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Taps/ScriptedTaps.h"
#include "Engine/Taps/TapDetector.h"
#include "Engine/Taps/TapSelector.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FakeRayCast.h"

using namespace engine;

namespace {
constexpr int kTileLayer = 10;

// Selections, deselections and clicks share one log, so a test can check their order across kinds
// and not just their number.
class Recorder final : public Component {
public:
    void Selected(SceneObject* o) { log.push_back("selected " + o->name()); }
    void Deselected(SceneObject* o) { log.push_back("deselected " + o->name()); }
    void Clicked() { log.push_back("clicked"); }
    std::vector<std::string> log;
};

// A board seen from above: two tiles on the tile layer and a unit standing on the second.
class Taps : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* cameraObject = SceneObject::Create("Main Camera");
        // Ten units up and pitched by 90 degrees, the camera looks straight down, with Tile 1 at
        // the origin on its view axis.
        cameraObject->transform().SetPositionAndRotation({0, 10, 0}, Euler(90, 0, 0));
        camera = cameraObject->AddComponent<Camera>();
        camera->SetMainCamera(true);
        first = MakeTile("Tile 1", {0, 0, 0});
        second = MakeTile("Tile 2", {2, 0, 0});
        SceneObject* unit = SceneObject::Create("Unit");
        unit->transform().SetPosition({2, 0.5f, 0});
        // The unit gets a box but not the tile layer, so only the selector's mask keeps it from
        // taking the tap meant for Tile 2.
        rays.AddBox(*unit, {0.3f, 0.5f, 0.3f});

        SceneObject* handler = SceneObject::Create("InputHandler");
        detector = handler->AddComponent<TapDetector>();
        selector = handler->AddComponent<TapSelector>();
        // 1 << 10 is 1024, a mask with bit 10 alone set, which leaves out hits on other layers.
        selector->SetLayerMask(LayerMask(1 << kTileLayer));
        // The detector and selector are joined only by this listener; without it a tap would be
        // recognised but select nothing.
        detector->onTap().AddListener(Bind(selector, &TapSelector::Select));
        recorder = handler->AddComponent<Recorder>();
        selector->onSelected().AddListener(Bind(recorder, &Recorder::Selected));
        selector->onDeselected().AddListener(Bind(recorder, &Recorder::Deselected));
    }

    SceneObject* MakeTile(const char* name, glm::vec3 position) {
        SceneObject* tile = SceneObject::Create(name);
        tile->transform().SetPosition(position);
        // The collider sits on a child, as tiles carry theirs.
        SceneObject* collider = SceneObject::Create("Collider", tile);
        // Layer and box go on the child while Selectable goes on the parent, so the selector has
        // to get from the collider hit to the tile above it.
        collider->SetLayer(kTileLayer);
        rays.AddBox(*collider, {0.9f, 0.1f, 0.9f});
        tile->AddComponent<Selectable>();
        return tile;
    }

    // A failed ASSERT_TRUE returns from this helper alone: the Step is skipped, but the calling
    // test carries on with its own checks.
    void TapOn(SceneObject* object) {
        ASSERT_TRUE(ScriptedTaps::TapOn(*object));
        Step();
    }

    testing_support::FakeRayCast rays;
    Camera* camera = nullptr;
    SceneObject* first = nullptr;
    SceneObject* second = nullptr;
    TapDetector* detector = nullptr;
    TapSelector* selector = nullptr;
    Recorder* recorder = nullptr;
};
}  // namespace

TEST_F(Taps, AScriptedTapSelectsTheTileUnderIt) {
    TapOn(first);
    EXPECT_EQ(selector->selected(), first);
    EXPECT_TRUE(first->GetComponent<Selectable>()->isSelected());
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"selected Tile 1"}));
}

TEST_F(Taps, ObjectsOnOtherLayersDoNotStopTheTap) {
    TapOn(second);  // the unit stands between the camera and the tile
    EXPECT_EQ(selector->selected(), second);
}

TEST_F(Taps, ANewSelectionDropsTheOldOneAndATapOnNothingClearsIt) {
    TapOn(first);
    TapOn(second);
    // Tapping the selected tile again deselects and reselects it, which gives the second
    // "deselected Tile 2", "selected Tile 2" pair in the log.
    TapOn(second);
    ScriptedTaps::TapAt({20, 20});
    Step();
    EXPECT_EQ(selector->selected(), nullptr);
    EXPECT_FALSE(second->GetComponent<Selectable>()->isSelected());
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"selected Tile 1", "deselected Tile 1", "selected Tile 2",
                                                       "deselected Tile 2", "selected Tile 2", "deselected Tile 2"}));
}

TEST_F(Taps, ATapThatStartsOverTheUserInterfaceGoesToItInstead) {
    Canvas* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    SceneObject* buttonObject = SceneObject::Create("Play", &canvas->gameObject());
    auto* rect = buttonObject->AddComponent<RectTransform>();
    rect->SetSizeDelta({200, 200});
    // Puts the button over Tile 1 on screen. The vec2 conversion drops the depth, and the
    // subtraction makes the point an offset from (360, 640).
    rect->SetAnchoredPosition(glm::vec2(camera->WorldToScreenPoint(first->transform().position())) - glm::vec2(360, 640));
    buttonObject->AddComponent<Image>();
    auto* button = buttonObject->AddComponent<Button>();
    button->onClick().AddListener(Bind(recorder, &Recorder::Clicked));

    TapOn(first);
    EXPECT_EQ(selector->selected(), nullptr);
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"clicked"}));

    // With the check off, the same tap reaches the selector although the button still covers the
    // tile.
    detector->SetIgnoreIfStartedOverUI(false);
    TapOn(first);
    EXPECT_EQ(selector->selected(), first);
}

TEST_F(Taps, ALongPressOrADragIsNoTap) {
    const glm::vec2 at = glm::vec2(camera->WorldToScreenPoint(first->transform().position()));
    Input::MovePointer(at);
    Input::PressButton(0);
    // Held for 60 frames of 1/60 s, the press lasts one second, too long for a tap.
    Step(60);
    Input::ReleaseButton(0);
    Step();
    Input::PressButton(0);
    Step();
    // One unit past the limit before the release makes this press a drag. Both presses begin over
    // Tile 1, so a tap taken by mistake would show up in the log.
    Input::MovePointer(at + glm::vec2(detector->maxMovement() + 1.f, 0.f));
    Input::ReleaseButton(0);
    Step();
    EXPECT_TRUE(recorder->log.empty());
}

TEST_F(Taps, ATapOnAnObjectBehindTheCameraOrWithoutCameraTapsNothing) {
    SceneObject* above = SceneObject::Create("above");
    // The camera is at height 10 looking down, so an object at height 20 is behind it and has no
    // screen point to tap.
    above->transform().SetPosition({0, 20, 0});
    EXPECT_FALSE(ScriptedTaps::TapOn(*above));
    camera->gameObject().SetActive(false);
    EXPECT_FALSE(ScriptedTaps::TapOn(*first));
    ScriptedTaps::TapAt({360, 640});
    Step();
    EXPECT_EQ(selector->selected(), nullptr) << "no main camera to cast from";
}

TEST_F(Taps, ThePhysicsRayCastSelectsATileByItsCollider) {
    // Register returns the function it replaces, which is kept to be put back at the end. The
    // checks below are EXPECTs, which do not leave the test early, so that last line is still
    // reached.
    const RayCastFunction fake = RayQuery::Register(nullptr);  // back to the physics ray cast
    SceneObject* tile = SceneObject::Create("Tile 3");
    tile->transform().SetPosition({-2, 0, 0});
    SceneObject* collider = SceneObject::Create("Collider", tile);
    collider->SetLayer(kTileLayer);
    collider->AddComponent<BoxCollider>()->SetSize({1.8f, 0.2f, 1.8f});
    tile->AddComponent<Selectable>();
    EXPECT_TRUE(ScriptedTaps::TapOn(*tile));
    Step();
    EXPECT_EQ(selector->selected(), tile);
    // The tap itself succeeds because Tile 1 is in view, but its ray hits no collider, so it
    // counts as a tap on nothing and clears the selection.
    EXPECT_TRUE(ScriptedTaps::TapOn(*first));  // only the fake knows this one's box
    Step();
    EXPECT_EQ(selector->selected(), nullptr);
    RayQuery::Register(fake);
}
