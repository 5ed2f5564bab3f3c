/*
 * Checks how singleton components pick, keep and replace their one instance, both when added to a
 * live scene and when woken in order as a scene load does. The first to wake is kept and moved to
 * the persistent scene, while a later one has its whole object destroyed at the end of a frame. A
 * read that comes before the manager wakes searches the scene for it. The lazy variant creates its
 * object when the search finds none. Small counting components record who woke, what a reader saw
 * and whether a duplicate's neighbours ever went live.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/LazySingleton.h"
#include "Base/Runtime/Singleton.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "tests/Support/EngineTest.h"

using engine::LogLevel;
using engine::SceneObject;

namespace {

class Manager : public Quarn::Base::Singleton<Manager> {
public:
    // Counts OnAwake calls. A kept instance must reach exactly 1 even if a read found it before it
    // woke, and a duplicate must stay at 0.
    int awakes = 0;

protected:
    void OnAwake() override { ++awakes; }
};

class LazyManager : public Quarn::Base::LazySingleton<LazyManager> {
public:
    int awakes = 0;

protected:
    void OnAwake() override { ++awakes; }
};

// Reads Manager::Instance while it wakes.
class EarlyReader : public engine::Component {
public:
    Manager* seen = nullptr;

protected:
    // Runs while the object wakes, so with the reader placed first the manager exists but has not
    // woken yet.
    void Created() override { seen = Manager::Instance(); }
};

// Counts the hooks that only a live component gets.
class Ticker : public engine::Component {
public:
    // Points at a counter owned by the test, so the count can still be read after the component is
    // destroyed. It must be set before the first hook runs.
    int* liveHooks = nullptr;

protected:
    void Started() override { ++*liveHooks; }
    void Tick() override { ++*liveHooks; }
};

Manager* AddManager(const std::string& name) { return SceneObject::Create(name)->AddComponent<Manager>(); }

class SingletonTest : public testing_support::EngineTest {};

TEST_F(SingletonTest, ReadingWithNoInstanceLogsEveryTimeAndYieldsNothing) {
    engine::LogCapture log;
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Can't find any instance of singleton"), 2);
}

TEST_F(SingletonTest, FirstToWakeIsKeptAndTheDuplicateDestroysItsWholeObject) {
    Manager* first = AddManager("first");
    SceneObject* second = SceneObject::Create("second");
    SceneObject::Create("child", second);
    // A Ref turns false once its object is destroyed, so it can be tested after the frame, where a
    // plain pointer would dangle.
    engine::Ref<Manager> duplicate(second->AddComponent<Manager>());
    engine::Ref<SceneObject> secondObject(second);

    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->awakes, 1);
    // Still readable here, because destruction waits for the end of the frame. The duplicate is
    // refused before its OnAwake.
    EXPECT_EQ(duplicate->awakes, 0);
    EXPECT_EQ(first->gameObject().scene(), &engine::SceneManager::PersistentScene());
    Step();
    EXPECT_FALSE(secondObject) << "the duplicate's object is destroyed at the end of the frame";
    EXPECT_EQ(Manager::Instance(), first);
}

// Places the objects first and wakes them in order (as a scene load does); returns their managers.
std::vector<Manager*> LoadScene(std::vector<std::unique_ptr<SceneObject>> objects) {
    // Collected before the objects are handed over, since the vector is empty of them afterwards.
    // The pointers stay good because the objects themselves do not move.
    std::vector<Manager*> managers;
    for (auto& object : objects)
        if (auto* m = object->GetComponent<Manager>()) managers.push_back(m);
    SceneObject::AdoptAll(std::move(objects));
    return managers;
}

std::unique_ptr<SceneObject> Detached(const std::string& name, bool reader, bool manager) {
    // Components added to a detached object do not wake until it is adopted, which lets a whole
    // scene be in place before the first hook runs.
    auto object = SceneObject::CreateDetached(name);
    if (reader) object->AddComponent<EarlyReader>();
    if (manager) object->AddComponent<Manager>();
    return object;
}

TEST_F(SingletonTest, AReaderWakingFirstFindsTheManagerWhichThenAwakesOnce) {
    std::vector<std::unique_ptr<SceneObject>> scene;
    scene.push_back(Detached("reader", true, false));
    auto* reader = scene.back()->GetComponent<EarlyReader>();
    scene.push_back(Detached("Main", false, true));
    const std::vector<Manager*> managers = LoadScene(std::move(scene));

    EXPECT_EQ(reader->seen, managers[0]);
    EXPECT_EQ(managers[0]->awakes, 1);
    EXPECT_EQ(Manager::Instance(), managers[0]);
}

TEST_F(SingletonTest, SeveralFoundByALookupAreListedAndTheFirstIsUsed) {
    engine::LogCapture log;
    std::vector<std::unique_ptr<SceneObject>> scene;
    scene.push_back(Detached("reader", true, false));
    auto* reader = scene.back()->GetComponent<EarlyReader>();
    for (const char* name : {"a", "b", "c"}) scene.push_back(Detached(name, false, true));
    const std::vector<Manager*> managers = LoadScene(std::move(scene));

    // The reader's lookup meets three managers at once and reports a heading followed by one
    // numbered line for each, in scene order.
    const std::vector<std::string> expected = {"There are more than one instances of singleton: ", "Instance 1: a",
                                               "Instance 2: b", "Instance 3: c"};
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries())
        if (entry.level == LogLevel::Error) errors.push_back(entry.text);
    // Comparing the full list also shows that the later wake-ups of "b" and "c" add no further
    // errors.
    EXPECT_EQ(errors, expected);
    EXPECT_EQ(reader->seen, managers[0]);
    EXPECT_EQ(managers[0]->awakes, 1);
    EXPECT_EQ(managers[1]->awakes + managers[2]->awakes, 0);
}

TEST_F(SingletonTest, ADuplicateLoadedWithASceneNeverStartsNorTicksTheRestOfItsObject) {
    Manager* kept = AddManager("kept");
    int liveHooks = 0;
    engine::Ref<SceneObject> duplicate;
    engine::SceneManager::RegisterScene("level", [&] {
        SceneObject* o = SceneObject::Create("duplicate");
        duplicate = o;
        // Tickers sit before and after the manager and on a child, so the count would show a hook
        // getting through on either side of the duplicate or below it.
        o->AddComponent<Ticker>()->liveHooks = &liveHooks;
        o->AddComponent<Manager>();
        o->AddComponent<Ticker>()->liveHooks = &liveHooks;
        SceneObject::Create("child", o)->AddComponent<Ticker>()->liveHooks = &liveHooks;
    });
    engine::SceneManager::LoadScene("level");
    // The load is deferred, so the duplicate does not exist until this frame ends, and it takes
    // one more frame to go.
    Step();  // the scene loads at the end of this frame
    ASSERT_TRUE(duplicate);
    Step();
    EXPECT_FALSE(duplicate) << "gone at the end of the frame after the load";
    EXPECT_EQ(liveHooks, 0);
    EXPECT_EQ(Manager::Instance(), kept);
    EXPECT_EQ(kept->awakes, 1);
}

TEST_F(SingletonTest, DestroyingTheKeptInstanceMakesTheNextReadSearchAgain) {
    Manager* kept = AddManager("kept");
    ASSERT_EQ(Manager::Instance(), kept);
    engine::Destroy(&kept->gameObject());
    // Destroy takes effect at the end of the frame; without this step the old instance would still
    // be there to find.
    Step();
    engine::LogCapture log;
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find any instance of singleton"));
    Manager* next = AddManager("next");
    EXPECT_EQ(Manager::Instance(), next);
    EXPECT_EQ(next->awakes, 1);
}

TEST_F(SingletonTest, LazySingletonCreatesOneObjectNamedAfterItsClass) {
    engine::LogCapture log;
    LazyManager* created = LazyManager::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject().name(), "LazyManager");
    EXPECT_EQ(created->awakes, 1);
    EXPECT_EQ(created->gameObject().scene(), &engine::SceneManager::PersistentScene());
    EXPECT_EQ(LazyManager::Instance(), created);
    // Creating on demand is the normal path here, so unlike the plain singleton a read with
    // nothing there logs no error.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SingletonTest, LazySingletonUsesAnInstanceThatIsThere) {
    LazyManager* placed = SceneObject::Create("placed")->AddComponent<LazyManager>();
    EXPECT_EQ(LazyManager::Instance(), placed);
    // Reading must not add a second object beside the one already placed.
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<LazyManager>().size(), 1u);
}

}  // namespace
