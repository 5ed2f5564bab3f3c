/*
 * Exercises a controller that keeps at most one game mode current, looking at the order of enter,
 * exit and reset calls and at the event listeners a mode attaches. Hosts are built from JSON, so
 * the controller and its modes come out of the class registry as they would from a prefab. The
 * recording modes append to one shared list of calls, which is emptied in SetUp and again after
 * loading. A test then calls GoTo and compares the list, the active flags or the listener counts.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/BaseRuntimeClasses.h"
#include "Base/Runtime/Components/GameModeController.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Log.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using Quarn::Base::GameMode;
using Quarn::Base::GameModeController;
using engine::SceneObject;

namespace {

// Kept at namespace scope because the modes are created from assets, which leaves a test no chance
// to hand them a recorder of its own. Being shared, it has to be cleared between tests.
std::vector<std::string> calls;

// Records the base operations it passes through, and exposes the listener operations.
class RecordingMode : public GameMode {
public:
    void OnEnter() override {
        // The base operation runs first, so an entry appears in the list only once the base part
        // has returned.
        GameMode::OnEnter();
        calls.push_back(Name() + ".OnEnter");
    }
    void OnExit() override {
        GameMode::OnExit();
        calls.push_back(Name() + ".OnExit");
    }
    void OnReset() override { calls.push_back(Name() + ".OnReset"); }

    // Both attach methods bind the same object and the same method. That makes a second attachment
    // a true duplicate, which the unique form must recognise and the plain form must accept.
    void Attach(engine::Event<>& e) { AddAutoEventListener(e, engine::Bind(this, &RecordingMode::Clicked)); }
    void AttachUnique(engine::Event<>& e) { AddUniqueAutoEventListener(e, engine::Bind(this, &RecordingMode::Clicked)); }
    void Clicked() { ++clicks; }

    int clicks = 0;
    static void Fields(engine::FieldList<RecordingMode>&) {}

private:
    std::string Name() const { return gameObject().name(); }
};
// LevelMode and MenuMode add no behaviour. They exist as two distinct classes because the
// controller finds modes by class, with RecordingMode as a common base that such a lookup must
// refuse.
class LevelMode final : public RecordingMode {
public:
    static void Fields(engine::FieldList<LevelMode>&) {}
};
class MenuMode final : public RecordingMode {
public:
    static void Fields(engine::FieldList<MenuMode>&) {}
};

// A button-like holder of a click event.
class Button : public engine::Component {
public:
    engine::Event<> onClick;
};

class GameModeTest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() {
        Quarn::Base::RegisterBaseRuntimeClasses();
        engine::ClassRegistry& registry = engine::ClassRegistry::Global();
        // The JSON below names these classes in its type entries, so they must be registered
        // before a template is instantiated. RecordingMode is left out, as no asset uses it
        // directly.
        ENGINE_COMPONENT(registry, LevelMode);
        ENGINE_COMPONENT(registry, MenuMode);
    }
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::SetRoot(assets.root());  // the fixture points the database back at Assets/
        calls.clear();
        // The entries of gameModeList refer to child objects by name, and each child carries the
        // mode component that the controller picks up.
        assets.Write("Host", R"({
            "name": "Host",
            "components": [{"type": "Quarn.Base.GameModeController", "gameModeList": ["Level", "Menu"]}],
            "children": [
                {"name": "Level", "components": [{"type": "LevelMode"}]},
                {"name": "Menu", "components": [{"type": "MenuMode"}]}
            ]})");
    }

    // Clears the calls after instantiation, so the lists compared in the tests hold just what GoTo
    // caused. A test interested in messages logged during waking has to start its log capture
    // before calling this.
    GameModeController* Load(const std::string& path) {
        SceneObject* host = engine::Instantiate(engine::AssetDatabase::LoadTemplate(path));
        calls.clear();
        return host->GetComponent<GameModeController>();
    }

    testing_support::TempAssets assets;
};

TEST_F(GameModeTest, AfterWakingEveryModeIsHiddenAndNoneIsCurrent) {
    GameModeController* controller = Load("Host");
    // The casts give both pointers the one element type that an initializer list needs.
    for (GameMode* mode : {static_cast<GameMode*>(controller->GetGameMode<LevelMode>()),
                           static_cast<GameMode*>(controller->GetGameMode<MenuMode>())}) {
        EXPECT_FALSE(mode->enabled());
        EXPECT_FALSE(mode->gameObject().activeSelf());
    }
    // Asking for the base class would match a current mode of either class, so a false result
    // means that there is none.
    GameMode* current = nullptr;
    EXPECT_FALSE(controller->TryGetCurrentGameMode(current));
}

TEST_F(GameModeTest, GoToEntersExitsAndResetsInOrder) {
    GameModeController* controller = Load("Host");
    controller->GoTo<LevelMode>();
    EXPECT_EQ(calls, (std::vector<std::string>{"Level.OnEnter"})) << "nothing to exit the first time";
    LevelMode* level = controller->GetGameMode<LevelMode>();
    EXPECT_TRUE(level->enabled());
    EXPECT_TRUE(level->gameObject().activeSelf());

    calls.clear();
    // Going to the mode that is already current resets it in place, with neither an exit nor a
    // second enter.
    controller->GoTo<LevelMode>();
    EXPECT_EQ(calls, (std::vector<std::string>{"Level.OnReset"}));

    calls.clear();
    controller->GoTo<MenuMode>();
    // The order matters: the old mode has finished its exit before the new one is entered.
    EXPECT_EQ(calls, (std::vector<std::string>{"Level.OnExit", "Menu.OnEnter"}));
}

TEST_F(GameModeTest, ModesAreFoundByTheirExactClassOnlyExceptForTheCurrentOne) {
    GameModeController* controller = Load("Host");
    engine::LogCapture log;
    // Both registered modes derive from RecordingMode, yet asking for that class finds neither.
    // GoTo answers with one logged error and changes nothing, whereas GetGameMode throws for the
    // same request.
    controller->GoTo<RecordingMode>();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No game mode is registered under"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RecordingMode on 'Host'"));
    EXPECT_THROW(controller->GetGameMode<RecordingMode>(), std::out_of_range);
    controller->GoTo<MenuMode>();
    // The current mode is matched by what it can be converted to, not by exact class: a MenuMode
    // satisfies a request for RecordingMode but not one for LevelMode.
    RecordingMode* current = nullptr;
    EXPECT_TRUE(controller->TryGetCurrentGameMode(current));
    EXPECT_EQ(current, controller->GetGameMode<MenuMode>());
    LevelMode* level = nullptr;
    EXPECT_FALSE(controller->TryGetCurrentGameMode(level));
}

TEST_F(GameModeTest, ExitingDetachesEveryRecordedCallbackForGood) {
    GameModeController* controller = Load("Host");
    controller->GoTo<LevelMode>();
    LevelMode* level = controller->GetGameMode<LevelMode>();
    Button* button = SceneObject::Create("button")->AddComponent<Button>();

    level->AttachUnique(button->onClick);
    level->AttachUnique(button->onClick);
    EXPECT_EQ(button->onClick.ListenerCount(), 1u) << "the unique form attaches once";
    level->Attach(button->onClick);
    EXPECT_EQ(button->onClick.ListenerCount(), 2u) << "the plain form attaches again";
    // Two listeners are attached at this point, one from the unique form and one from the plain
    // form, so a single invoke raises clicks from 0 to 2.
    button->onClick.Invoke();
    EXPECT_EQ(level->clicks, 2);

    controller->GoTo<MenuMode>();
    // One exit removes both attachments, including the repeated one.
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
    controller->GoTo<LevelMode>();
    button->onClick.Invoke();
    EXPECT_EQ(level->clicks, 2) << "entering again does not reattach";
}

TEST_F(GameModeTest, AnEventDestroyedBeforeTheExitIsLeftAlone) {
    GameModeController* controller = Load("Host");
    controller->GoTo<LevelMode>();
    SceneObject* buttonObject = SceneObject::Create("button");
    // The event is a member of the Button component and dies with its object, while the mode still
    // has the attachment on record when it exits.
    controller->GetGameMode<LevelMode>()->Attach(buttonObject->AddComponent<Button>()->onClick);
    engine::DestroyImmediate(buttonObject);
    controller->GoTo<MenuMode>();
    // Menu.OnEnter as the last entry shows that the exit got past the dead event and the switch
    // was completed.
    EXPECT_EQ(calls.back(), "Menu.OnEnter");
}

TEST_F(GameModeTest, DuplicateAndEmptyEntriesAreLoggedAndSkipped) {
    // The entries are counted from 0: the null is entry 0, LevelA is entry 1, LevelB is entry 2
    // and repeats LevelA's class, and Menu is entry 3. The first of two equal classes wins.
    assets.Write("Faulty", R"({
        "name": "Faulty",
        "components": [{"type": "Quarn.Base.GameModeController", "gameModeList": [null, "LevelA", "LevelB", "Menu"]}],
        "children": [
            {"name": "LevelA", "components": [{"type": "LevelMode"}]},
            {"name": "LevelB", "components": [{"type": "LevelMode"}]},
            {"name": "Menu", "components": [{"type": "MenuMode"}]}
        ]})");
    // Started before Load, because the errors are logged while the host is being instantiated.
    engine::LogCapture log;
    GameModeController* controller = Load("Faulty");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "entry 0 of 'Faulty' is empty"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "entry 2 of 'Faulty' repeats the class LevelMode"));
    EXPECT_EQ(controller->GetGameMode<LevelMode>()->gameObject().name(), "LevelA");
    EXPECT_FALSE(controller->GetGameMode<MenuMode>()->gameObject().activeSelf()) << "later modes still start hidden";
    // Find can return null, so the object is taken only after a test for it, and the assertion
    // below ends the test before a null could be used.
    SceneObject* skipped = controller->gameObject().transform().Find("LevelB") ? &controller->gameObject().transform().Find("LevelB")->gameObject() : nullptr;
    ASSERT_NE(skipped, nullptr);
    EXPECT_TRUE(skipped->activeSelf()) << "a skipped mode is not touched";
}

}  // namespace
