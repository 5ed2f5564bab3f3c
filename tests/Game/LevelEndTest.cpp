// The end of a level and the level built anew: the win or the loss panel, its button, the
// overlays that must not outlive the level, and the level mode's faults.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/CameraEvents.h"
#include "Base/Runtime/CentralBus.h"
#include "Base/Runtime/UI/ResourceMoveOverlay.h"
#include "Base/Runtime/UI/UIElementsCollection.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Clickable.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Scripts/UI/DownloadNowOverlay.h"
#include "Scripts/UI/GameDonePanel.h"
#include "Scripts/UI/GameOverPanel.h"
#include "tests/Game/GamePlay.h"

namespace game_test {
namespace {

using Quarn::Base::Runtime::UI::ResourceMoveOverlay;
using Quarn::Events::CameraTransitionEvent;
using Quarn::Events::CentralBus;
using Quarn::Events::LevelDone;
using Quarn::Kolvane::UI::DownloadNowOverlay;

// Ends levels by raising LevelDone on the CentralBus instead of playing a fight, then presses the
// panel's button and checks what the restart left behind: the level, the panels, the overlays and
// the turn loop. Later tests break the scene or the level list in a copy of the assets and count
// the errors logged. The helper here takes the expected panel as its template argument and
// compares turn counts from before and after the end. A failed ASSERT inside it leaves the helper
// alone, and the calling test goes on.
template <class Panel>
void EndAndRestart(GameHarness& game, PlayerId winner) {
    const Level* old = game.CurrentLevel();
    const int starts = game.Count("TurnStart");
    CentralBus::Raise(LevelDone(winner));
    EXPECT_TRUE(game.IsCurrent<Panel>());
    game.RunFor(3.f);
    EXPECT_EQ(game.Count("TurnStart"), starts) << "the director stopped: no further turn";

    ASSERT_TRUE(game.ClickButtonOf<Panel>());
    // The click's frame has ended: the old level went at its end, the new one stands at the origin.
    const Level* rebuilt = game.CurrentLevel();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, old);
    EXPECT_EQ(rebuilt->transform().position(), glm::vec3(0.f));
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<Level>().size(), 1u);
    EXPECT_EQ(rebuilt->gameObject().name(), "Level_01") << "the same level";
    EXPECT_TRUE(game.IsCurrent<IngamePanel>());
}

TEST(LevelEnd, TheWinnerPicksThePanelWhoseButtonBuildsTheSameLevelWithPlayWiredOnce) {
    // Both bots are listed because a win by either must bring the loss panel. The panel type is a
    // template argument, so `won` has to choose between two calls below.
    const struct {
        PlayerId winner;
        bool won;
    } cases[] = {{PlayerId::Human, true}, {PlayerId::Bot1, false}, {PlayerId::Bot2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("winner " + std::to_string(static_cast<int>(c.winner)));
        GameHarness game;
        ASSERT_TRUE(BootAndPlay(game));
        ASSERT_TRUE(PlayTurns(game, 3));
        if (c.won)
            EndAndRestart<GameDonePanel>(game, c.winner);
        else
            EndAndRestart<GameOverPanel>(game, c.winner);
        const auto* panel = game.Panels()->GetCurrentPanelAs<IngamePanel>();
        ASSERT_NE(panel, nullptr);
        // Wiring the level mode again at each rebuild would make this 3, and one click could then
        // start the level twice.
        EXPECT_EQ(panel->PlayButtonClicked().ListenerCount(), 2u) << "the panel's own listener and the level mode's, once";
        EXPECT_TRUE(panel->transform().Find("PlayButton")->gameObject().activeSelf());
        EXPECT_FALSE(panel->transform().Find("Banner")->gameObject().activeSelf());

        // The record log runs on across the restart, so counts are taken relative to this one.
        // With 3 starts so far, the click makes 4 and PlayTurns then goes on to 6.
        const int starts = game.Count("TurnStart");
        ASSERT_TRUE(game.ClickButtonOf<IngamePanel>());
        EXPECT_EQ(game.Count("TurnStart"), starts + 1);
        EXPECT_EQ(game.Records().back().player, PlayerId::Human) << "the new level starts with the human";
        ASSERT_TRUE(PlayTurns(game, starts + 3)) << "the new level's director runs the turns";
        EXPECT_EQ(game.Problems(), "");
    }
}

TEST(LevelEnd, ARestartHidesEveryOpenOverlay) {
    GameHarness game;
    ASSERT_TRUE(BootAndPlay(game));
    game.Panels()->ShowOverlay<ResourceMoveOverlay>();
    game.Panels()->ShowOverlay<DownloadNowOverlay>();
    // DownloadNowOverlay slows game time to a hundredth, as the next test shows; full speed is set
    // again before the level ends.
    engine::Time::SetTimeScale(1.f);
    CentralBus::Raise(LevelDone(PlayerId::Human));
    ASSERT_TRUE(game.ClickButtonOf<GameDonePanel>());
    EXPECT_FALSE(game.Panels()->IsOverlayActive<ResourceMoveOverlay>());
    EXPECT_FALSE(game.Panels()->IsOverlayActive<DownloadNowOverlay>());
}

TEST(LevelEnd, DownloadNowNearlyStopsTheTurnsButNotTheRealClock) {
    GameHarness game;
    ASSERT_TRUE(BootAndPlay(game));
    game.Panels()->ShowOverlay<DownloadNowOverlay>();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    game.Step(120);  // two seconds of real time are a fiftieth of a second of game time
    // The one start is the turn that Play opened: 120 frames at 1/60 s and a scale of 0.01 add
    // just 0.02 s of game time.
    EXPECT_EQ(game.Count("TurnStart"), 1);
    // The human's hints need game time to appear, so none may show yet.
    for (const Tile* tile : game.CurrentLevel()->Tiles()) EXPECT_FALSE(GameHarness::ShowsHint(*tile));
}

// Every raycast target of every panel in the catalogue belongs to something that takes clicks.
TEST(LevelEnd, DecorativeImagesOfThePanelsAreNoTapTargets) {
    GameHarness game;
    const auto* catalogue = engine::AssetDatabase::Load<Quarn::Base::Runtime::UI::UIElementsCollection>("UI/UIElements");
    for (const auto& panel : catalogue->Panels()) {
        std::vector<engine::Graphic*> graphics = panel.Get()->GetComponentsInChildren<engine::Graphic>(true);
        for (const engine::Graphic* graphic : graphics) {
            if (!graphic->raycastTarget()) continue;
            bool clickable = false;
            // Climbs from the graphic itself through its parents and stops at the first Clickable,
            // so an image or label inside a button passes.
            for (const engine::Transform* t = &graphic->transform(); t && !clickable; t = t->parent())
                for (const auto& c : t->gameObject().components()) clickable |= dynamic_cast<const engine::Clickable*>(c.get()) != nullptr;
            EXPECT_TRUE(clickable) << panel.path() << ": " << graphic->gameObject().name() << " would block taps";
        }
    }
    // The same rule seen in play: with the ingame panel up, the centre of each tile must stay free
    // for taps.
    ASSERT_TRUE(BootAndPlay(game));
    for (const Tile* tile : game.CurrentLevel()->Tiles()) {
        // The cast to vec2 below drops the depth and keeps the screen position that the UI test
        // needs.
        const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(tile->transform().position());
        EXPECT_FALSE(engine::EventSystem::IsPointerOverUI(glm::vec2(screen))) << tile->Coord().ToString();
    }
}

TEST(LevelEnd, WithoutACameraSystemTheLevelModeLogsOnceAndIgnoresCameraRequests) {
    AssetVariant assets;
    // Removes every child of the LevelMode object, and with them the camera system, before the
    // scene is loaded.
    assets.Edit("Scenes/Main", [](nlohmann::json& scene) {
        for (auto& object : scene["objects"])
            if (object["name"] == "LevelMode") object.erase("children");
    });
    GameHarness game(assets.Options());
    ASSERT_TRUE(game.Boot());
    // Three requests, two of them for the same camera, must still give one error in the log.
    for (const char* camera : {"FightCam", "IngameCam", "FightCam"}) CentralBus::Raise(CameraTransitionEvent(camera));
    game.Step();
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, "has no camera system"), 1);
    // Adds up all errors and exceptions: with the count of 1 above, this means that nothing else
    // went wrong.
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error) + game.Log().Count(engine::LogLevel::Exception), 1) << game.Problems();
}

TEST(LevelEnd, AnEmptyLevelListIsAnErrorNamingTheFileAndARestartBuildsNothing) {
    AssetVariant assets;
    assets.Edit("Levels/LevelGenerator", [](nlohmann::json& list) { list["levels"] = nlohmann::json::array(); });
    GameHarness game(assets.Options());
    // No level can come up from an empty list, so the scene is loaded and simply run for a second.
    game.LoadFirstScene();
    game.RunFor(1.f);
    EXPECT_EQ(game.CurrentLevel(), nullptr);
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, "Levels/LevelGenerator.json"), 1) << game.Problems();
    // The loss panel must open even though no level stands, because its button is the way to ask
    // for a rebuild.
    CentralBus::Raise(LevelDone(PlayerId::Bot1));
    ASSERT_TRUE(game.ClickButtonOf<GameOverPanel>());
    EXPECT_EQ(game.CurrentLevel(), nullptr);
    // One error from the first load and one from the restart: each try to build a level reports
    // the empty list again.
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, "Levels/LevelGenerator.json"), 2);
    // The empty list has to be handled as a logged error; an exception that reached the log would
    // fail here.
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Exception), 0) << game.Problems();
}

}  // namespace
}  // namespace game_test
