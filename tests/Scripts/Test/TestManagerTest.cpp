// The debug keys and the test settings in the whole game: the debug manager sits in the loader
// scene and goes on working in the main scene.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Navigation/NavigationSurface.h"
#include "Engine/Physics/Colliders.h"
#include "Scripts/Test/TestManager.h"
#include "Scripts/UI/DownloadNowOverlay.h"
#include "tests/Game/GamePlay.h"

namespace {

using engine::Key;
using game_test::AssetVariant;
using game_test::GameHarness;
using Quarn::Kolvane::UI::DownloadNowOverlay;

// Presses the keys together in the next frame, which this runs, and lets them go.
void Press(GameHarness& game, const std::vector<Key>& keys) {
    // All keys go down before the frame runs, so the game sees them together. They are released
    // after it with no further frame, so a following call can press the same key again as a new
    // press.
    for (Key key : keys) engine::Input::PressKey(key);
    game.Step();
    for (Key key : keys) engine::Input::ReleaseKey(key);
}

TEST(DebugKeys, SpaceSwitchesTheGameSpeedAndDShowsTheDownloadNowOverlay) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Problems();
    struct Case {
        std::vector<Key> keys;
        float timeScale;
        bool overlayShown;
    };
    // These are steps of one running game, not separate cases: each starts from the speed and the
    // overlay that the step before left. Space takes 1 to 1.6 and back to 1, and D then slows the
    // game to 0.01.
    const std::vector<Case> cases = {
        {{Key::Space}, 1.6f, false},
        {{Key::Space}, 1.f, false},
        {{Key::D}, 0.01f, true},
        {{Key::Space}, 1.6f, true},   // from below 1 it goes to 1.6; hiding is the overlay's own business
        {{Key::Space, Key::D}, 0.01f, true},  // the speed first, then the overlay
        {{Key::D}, 0.01f, true},
    };
    const DownloadNowOverlay* first = nullptr;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Press(game, c.keys);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale) << "step " << i;
        EXPECT_EQ(game.Panels()->IsOverlayActive<DownloadNowOverlay>(), c.overlayShown) << "step " << i;
        // Keeps the first overlay found, to compare it with the one present after D was pressed
        // three times.
        if (!first) first = game.Panels()->GetOverlay<DownloadNowOverlay>();
    }
    EXPECT_EQ(game.Panels()->GetOverlay<DownloadNowOverlay>(), first) << "D shows the same overlay again";
    EXPECT_EQ(game.Problems(), "");
}

TEST(DebugKeys, NRebuildsTheNavigationSurfaceOfTheLevelInPlay) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Problems();
    Quarn::Kolvane::Level* level = game.CurrentLevel();
    engine::SceneObject* ground = engine::SceneObject::Create("NewGround", &level->gameObject());
    ground->SetLayer(10);  // "Tile": walkable
    // The box is 0.2 high and centred at -0.1, so its top lies at -0.1 + 0.1 = 0, the height at
    // which the surface is sampled.
    ground->transform().SetPosition({30.f, -0.1f, 30.f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({4.f, 0.2f, 4.f});
    const auto* surface = level->GetComponent<engine::NavigationSurface>();
    glm::vec3 found;
    game.Step();
    // A frame alone does not add the new ground to the surface. Without this check the test would
    // also pass if the surface rebuilt itself.
    EXPECT_FALSE(surface->SamplePosition({30.f, 0.f, 30.f}, 0.5f, found));
    Press(game, {Key::N});
    EXPECT_TRUE(surface->SamplePosition({30.f, 0.f, 30.f}, 0.5f, found));
    EXPECT_EQ(game.Problems(), "");
}

TEST(DebugKeys, BeforeTheMainSceneLoadsOnlyTheGameSpeedChanges) {
    GameHarness game;
    game.LoadFirstScene();
    game.Step();
    Press(game, {Key::Space, Key::N, Key::D});
    // Makes sure that the keys were handled before the scene changed; in the main scene N and D
    // would have had an effect.
    ASSERT_EQ(engine::SceneManager::ActiveScene().name(), "Loader");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.6f);
    EXPECT_EQ(game.Problems(), "Can't find any instance of singleton\n") << "the panel manager's lookup, and nothing else";
}

TEST(TestSettings, AreAttachedToTheDebugManagerOfTheFirstScene) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Problems();
    const ::Test::TestManager* manager = ::Test::TestManager::Instance();
    ASSERT_NE(manager, nullptr) << "it lives on in the main scene";
    const auto* settings = manager->Variables();
    ASSERT_NE(settings, nullptr);
    // Compares addresses: the manager has to hold the very object that the asset database hands
    // out for this path, not a copy with equal values.
    EXPECT_EQ(settings, engine::AssetDatabase::Load<Quarn::Kolvane::Test::TestVariables>("Resources/TestSetup"));
    EXPECT_FALSE(settings->level.use);
    EXPECT_EQ(settings->level.value.path(), "Levels/Level_01");
}

TEST(TestSettings, WithoutADebugManagerTheLookupLogsAndThereAreNoDebugKeys) {
    AssetVariant assets;
    assets.Edit("Scenes/Loader", [](nlohmann::json& scene) {
        nlohmann::json kept = nlohmann::json::array();
        for (const nlohmann::json& object : scene["objects"])
            if (object["name"] != "TestManager") kept.push_back(object);
        // Replaced after the loop, because the loop is still walking the old array.
        scene["objects"] = kept;
    });
    GameHarness game(assets.Options());
    // The problems are not printed here as in the other tests, since one logged message is
    // expected and is checked next.
    ASSERT_TRUE(game.Boot());
    EXPECT_EQ(game.Problems(), "Can't find any instance of singleton\n");
    Press(game, {Key::Space});
    // With the debug manager present, one press of Space from normal speed would give 1.6.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace
