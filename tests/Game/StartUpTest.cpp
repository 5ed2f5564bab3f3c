// From launch to the first level: the loader's bar, the main scene, the level of the saved number
// with the in-game panel waiting for Play, and the cameras.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/CameraEvents.h"
#include "Base/Runtime/CentralBus.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/CameraBrain.h"
#include "Engine/UI/Graphic.h"
#include "Scripts/Flow/Main.h"
#include "tests/Game/GamePlay.h"

namespace game_test {
namespace {

using Quarn::Events::CameraTransitionEvent;
using Quarn::Events::CentralBus;

// Searches from each root because the path is relative to a transform. It gives null in a scene
// without the bar, and is asked anew each time so that no pointer outlives a scene change.
const engine::Image* LoaderBar() {
    for (const auto& root : engine::SceneManager::ActiveScene().rootObjects())
        if (const engine::Transform* fill = root->transform().Find("Bar/Fill")) return fill->gameObject().GetComponent<engine::Image>();
    return nullptr;
}

engine::CameraBrain* Brain() { return engine::CameraBrain::ActiveCount() > 0 ? engine::CameraBrain::Active(0) : nullptr; }

TEST(StartUp, TheLoaderFillsItsBarWhileTheMainSceneLoads) {
    GameHarness game;
    game.LoadFirstScene();
    game.Step();
    ASSERT_EQ(engine::SceneManager::ActiveScene().name(), "Loader");
    std::vector<float> fills;
    // The condition doubles as the recorder: each time it is evaluated under the loader it notes
    // the bar's fill, until the main scene is the active one.
    ASSERT_TRUE(game.RunUntil([&] {
        if (const engine::Image* bar = LoaderBar(); bar && engine::SceneManager::ActiveScene().name() == "Loader")
            fills.push_back(bar->fillAmount());
        return engine::SceneManager::ActiveScene().name() == "Main";
    }, 5.f));
    // Stops here when too little was recorded: front() and back() need a non-empty list, and a
    // sorted list of one would prove nothing.
    ASSERT_GE(fills.size(), 3u);
    EXPECT_EQ(fills.front(), 0.f) << "the bar starts empty";
    // Equal neighbours still count as sorted, so the bar may stand still but never run back. The
    // growth check below rules out a bar that does not move at all.
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    EXPECT_GT(fills.back(), fills.front());
    EXPECT_LT(fills.back(), 1.f) << "the bar is not written once the load is done";
    EXPECT_EQ(game.Problems(), "");
}

TEST(StartUp, TheFirstLevelWaitsForPlayUnderTheLevelModeAtSixtyFramesASecond) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Problems();
    const Level* level = game.CurrentLevel();
    EXPECT_EQ(level->gameObject().name(), "Level_01");
    EXPECT_EQ(level->gameObject().parent()->name(), "LevelMode");
    EXPECT_EQ(level->transform().position(), glm::vec3(0.f));
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    const auto* panel = game.Panels()->GetCurrentPanelAs<IngamePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->transform().Find("PlayButton")->gameObject().activeSelf());
    EXPECT_FALSE(panel->transform().Find("Banner")->gameObject().activeSelf());
    game.RunFor(2.f);
    EXPECT_EQ(game.Count("TurnStart"), 0) << "nothing starts before Play";
    EXPECT_EQ(game.Problems(), "");
}

TEST(StartUp, TheSavedLevelNumberPicksTheTemplate) {
    const struct {
        int saved;
        // Numbers 2 and 3 pick their own template, while 4 and -7 both lead to the first level.
        const char* level;
    } cases[] = {{2, "Level_02"}, {3, "Level_03"}, {4, "Level_01"}, {-7, "Level_01"}};
    for (const auto& c : cases) {
        // A fresh harness for each case, since the saved number is given at construction and takes
        // effect during Boot.
        GameHarness game({{}, "Loader", c.saved});
        ASSERT_TRUE(game.Boot()) << c.saved << ": " << game.Problems();
        EXPECT_EQ(game.CurrentLevel()->gameObject().name(), c.level) << c.saved;
    }
}

TEST(StartUp, ASecondMainEndsItselfAndSwitchesNoMode) {
    AssetVariant assets;
    // The template has to be in the variant before the harness starts from its options. Its mode
    // list is empty, so the second controller brings no mode of its own.
    assets.Write("SecondMain", R"({"name": "SecondMain", "components": [{"type": "Main", "variables": "Variables"},
        {"type": "Quarn.Base.GameModeController", "gameModeList": []}]})");
    GameHarness game(assets.Options());
    ASSERT_TRUE(game.Boot());
    Main* first = Main::Instance();
    const Level* level = game.CurrentLevel();
    // The Ref turns false once its object is destroyed, so it can be asked after the steps, where
    // a plain pointer would dangle.
    engine::Ref<engine::SceneObject> duplicate = engine::Instantiate(engine::AssetDatabase::LoadTemplate("SecondMain"));
    game.Step(2);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Main::Instance(), first);
    // The same address means the running level was neither replaced nor built again.
    EXPECT_EQ(game.CurrentLevel(), level);
    EXPECT_EQ(game.Problems(), "");
}

TEST(StartUp, CameraRequestsReachTheCameraSystemOfTheLevelMode) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    engine::CameraBrain* brain = Brain();
    ASSERT_NE(brain, nullptr);
    game.Step();
    EXPECT_EQ(brain->LiveCameraName(), "IngameCam");
    // The cut is asked for explicitly. The request further down names no transition and is
    // expected to blend.
    CentralBus::Raise(CameraTransitionEvent("FightCam", CameraTransitionEvent::Transition::Cut));
    game.Step();
    EXPECT_EQ(brain->LiveCameraName(), "FightCam");
    EXPECT_FALSE(brain->isBlending()) << "a cut";
    CentralBus::Raise(CameraTransitionEvent("IngameCam"));
    game.Step();
    // The live name is already that of the target while the blend is still running, so name and
    // blend are checked separately.
    EXPECT_EQ(brain->LiveCameraName(), "IngameCam");
    EXPECT_TRUE(brain->isBlending());
    EXPECT_EQ(game.Problems(), "");
}

}  // namespace
}  // namespace game_test
