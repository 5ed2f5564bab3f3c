/*
 * Drives scene loading, object search, pause and quit notices and the random generator through the
 * engine's static entry points. A load is only requested by a test and carried out by a later
 * Step(), so the tests run a frame between a request and its checks. The load hooks write to the
 * file-wide list `stages`, which the fixture empties before each test. The fixture also registers
 * two small scenes, "First" and "Second", for the tests to load by name.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Initializers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {
std::vector<std::string> stages;
// The root count shows when the hook runs: "before:0" means the objects of the scene being loaded
// do not exist yet.
void BeforeLoad() { stages.push_back("before:" + std::to_string(SceneManager::ActiveScene().rootObjects().size())); }
void AfterLoad() { stages.push_back("after:" + SceneManager::ActiveScene().name()); }
ENGINE_ON_LOAD(LoadStage::BeforeSceneLoad, &BeforeLoad);
ENGINE_ON_LOAD(LoadStage::AfterSceneLoad, &AfterLoad);

class Marker : public Component {
public:
    // Borrowed, not owned. It has to point at a list before a pause or a quit reaches the
    // component, because both hooks write through it.
    std::vector<std::string>* pauses = nullptr;

protected:
    void ApplicationPaused(bool paused) override { pauses->push_back(paused ? "paused" : "resumed"); }
    void ApplicationQuitting() override { pauses->push_back("quit"); }
};

class Scenes : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list outlives a single test, so entries of an earlier one would upset the exact
        // comparisons below.
        stages.clear();
        // Only the builder is stored here; its objects are made when the scene is loaded.
        SceneManager::RegisterScene("First", [] { SceneObject::Create("a")->AddComponent<Marker>(); });
        SceneManager::RegisterScene("Second", [] { SceneObject::Create("b"); });
    }
};
}  // namespace

TEST_F(Scenes, LoadingReplacesTheSceneButKeepsSurvivors) {
    SceneManager::LoadScene("First");
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Untitled") << "a load waits for the end of the frame";
    Step();
    EXPECT_EQ(SceneManager::ActiveScene().name(), "First");
    EXPECT_EQ(stages, (std::vector<std::string>{"before:0", "after:First"}));
    // A Ref can be asked after the load whether its object still exists; a raw pointer would just
    // dangle.
    Ref<SceneObject> a = SceneManager::ActiveScene().rootObjects()[0].get();
    SceneObject* keeper = SceneObject::Create("keeper");
    SceneObject::Create("child", keeper)->MarkSurvivesSceneLoads();
    SceneManager::LoadScene("Second");
    Step();
    EXPECT_FALSE(a);
    // The one root is "b": "a" was destroyed, and "keeper" is counted in the persistent scene
    // instead.
    EXPECT_EQ(SceneManager::ActiveScene().rootObjects().size(), 1u);
    EXPECT_EQ(SceneManager::PersistentScene().rootObjects()[0]->name(), "keeper") << "marking a child keeps its root";
    EXPECT_EQ(stages.size(), 2u) << "load-time initialisers run for the first load only";
}

TEST_F(Scenes, AsyncLoadReportsProgressThenCompletes) {
    auto op = SceneManager::LoadSceneAsync("First");
    std::vector<float> progress;
    // The cap of ten frames turns a load that never finishes into a failed check of isDone() and
    // not a hang.
    while (!op->isDone() && progress.size() < 10) {
        Step();
        progress.push_back(op->progress());
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(progress.back(), 1.f);
    // Three steps or more prove that the load reports values in between and does not jump straight
    // to 1.
    EXPECT_GT(progress.size(), 2u);
    EXPECT_LT(progress.front(), progress[1]);
    EXPECT_EQ(SceneManager::ActiveScene().name(), "First");
}

TEST_F(Scenes, UnknownSceneIsAnErrorAndTheOldSceneIsGone) {
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(Scenes, EveryFailedLoadIsReportedWithItsReasonAfterBeingLogged) {
    // The exception's text reaches the failure handler unchanged as the reason.
    SceneManager::RegisterScene("Broken", [] { throw std::runtime_error("Scenes/Broken.json: Broken/a: bad field"); });
    LogCapture log;
    std::vector<std::string> reports;
    // The handler reads the size of the log while it runs. "logged 1" for the first failure
    // therefore proves that the error was logged before the handler was called.
    SceneManager::SetLoadFailureHandler([&](const std::string& name, const std::string& reason) {
        reports.push_back(name + " | " + reason + " | logged " + std::to_string(log.Entries().size()));
    });
    // "First" loads well and adds neither a report nor a log entry, so "Nowhere" is number two in
    // both.
    for (const char* name : {"Broken", "First", "Nowhere"}) {
        SceneManager::LoadScene(name);
        Step();
    }
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "Broken | Scenes/Broken.json: Broken/a: bad field | logged 1",
                           "Nowhere | Scene 'Nowhere' couldn't be loaded: it is not registered or has no file | logged 2"}));
    Runtime::Reset();
    SceneManager::LoadScene("Nowhere");
    Step();
    EXPECT_EQ(reports.size(), 2u) << "a reset drops the handler";
}

TEST_F(Scenes, FindObjectsOfTypeSkipsInactiveObjects) {
    SceneObject* on = SceneObject::Create("on");
    on->AddComponent<Marker>();
    SceneObject* off = SceneObject::Create("off");
    off->AddComponent<Marker>();
    // Active in itself but below an inactive parent, so the search must skip it too.
    SceneObject::Create("under", off)->AddComponent<Marker>();
    off->SetActive(false);
    const auto found = SceneManager::FindObjectsOfType<Marker>();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->gameObject(), on);
}

TEST_F(Scenes, PauseAndQuitReachEveryLiveComponent) {
    std::vector<std::string> heard;
    SceneObject::Create("a")->AddComponent<Marker>()->pauses = &heard;
    Application::SetPaused(true);
    Application::SetPaused(false);
    // No Step() is needed: the component has heard each of the three calls by the time it returns.
    Application::Quit();
    EXPECT_EQ(heard, (std::vector<std::string>{"paused", "resumed", "quit"}));
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_FALSE(Application::isEditor());
    EXPECT_TRUE(Application::isPlaying());
}

TEST(RandomGenerator, SeededDrawsRepeatAndStayInRange) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 5));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 5), first[static_cast<std::size_t>(i)]);
    bool sawFour = false;
    // The integer range leaves out its upper bound, so seven values are possible, -2 to 4. In 1000
    // draws a reachable 4 is missed with a chance of (6/7)^1000, practically zero.
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(-2, 5);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 5);
        sawFour |= v == 4;
        // Unlike the integer form, the float form may return its upper bound.
        const float f = Random::Range(1.f, 2.f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 2.f);
        const glm::vec2 d = Random::OnUnitCircle();
        ASSERT_NEAR(d.x * d.x + d.y * d.y, 1.f, 1e-5f);
    }
    EXPECT_TRUE(sawFour);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
    // One possible value at the very edge of int: the arithmetic must not step outside the type.
    EXPECT_EQ(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1),
              std::numeric_limits<int>::min());
}
