// Hooks that change the tree they are being called for: destroying, adding and reparenting objects.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Scene.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {
// One log for all actors, as "tag.Hook" in call order. It outlives a single test, so SetUp empties
// it.
std::vector<std::string> calls;

// Records its hooks and runs an optional action inside one of them.
class Actor : public Component {
public:
    std::string tag;
    // Each may stay empty. They receive the actor itself, so a lambda can change the tree around
    // it without capturing it.
    std::function<void(Actor&)> onCreated, onDisabled, onDestroyed;

protected:
    void Created() override { Record("Created", onCreated); }
    void Enabled() override { calls.push_back(tag + ".Enabled"); }
    void Tick() override { calls.push_back(tag + ".Tick"); }
    void Disabled() override { Record("Disabled", onDisabled); }
    void Destroyed() override { Record("Destroyed", onDestroyed); }

private:
    // Logs before running the action, so the hook counts even when the action destroys or moves
    // the object, and its entry precedes those of hooks the action sets off.
    void Record(const char* hook, const std::function<void(Actor&)>& action) {
        calls.push_back(tag + "." + hook);
        if (action) action(*this);
    }
};

// An inactive object with a component, so that its hooks can be set before it wakes.
Actor* AddActor(SceneObject* parent, const std::string& name) {
    // Callers must activate the returned actor's object themselves; under an inactive parent it
    // still stays asleep until the parent is activated too.
    SceneObject* o = SceneObject::Create(name, parent);
    o->SetActive(false);
    auto* actor = o->AddComponent<Actor>();
    actor->tag = name;
    return actor;
}

int Count(const std::string& call) { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

class HookTreeChange : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};
}  // namespace

TEST_F(HookTreeChange, ObjectSpawnedUnderADyingObjectIsFreedWithItAndNeverTicks) {
    Actor* dying = AddActor(nullptr, "dying");
    // The new child appears while its parent is already being destroyed, and is activated at once
    // so that it would tick if it outlived the parent.
    dying->onDestroyed = [](Actor& self) { AddActor(&self.gameObject(), "late")->gameObject().SetActive(true); };
    dying->gameObject().SetActive(true);
    Destroy(&dying->gameObject());
    Step();
    // Dropping the log of the frame that did the destroying leaves just the two frames after it to
    // be searched for a tick.
    calls.clear();
    Step(2);
    EXPECT_EQ(Count("late.Tick"), 0);
    EXPECT_TRUE(SceneManager::ActiveScene().rootObjects().empty());
}

TEST_F(HookTreeChange, DestroyingAnObjectAgainFromItsOwnHooksIsIgnored) {
    // Once by the frame's destroy queue, once by a scene load.
    for (const bool bySceneLoad : {false, true}) {
        // The second pass reuses the tags, so counts left from the first would make every expected
        // 1 a 2.
        calls.clear();
        SceneManager::RegisterScene("next", [] {});
        SceneObject* parent = SceneObject::Create("parent");
        Actor* child = AddActor(parent, "child");
        Actor* sibling = AddActor(parent, "sibling");
        // Asks for the whole parent again from inside its own destruction, and the action below
        // does the same for the child. Each hook must still run once, and sibling must not be
        // skipped or destroyed twice.
        child->onDisabled = [parent](Actor&) { DestroyImmediate(parent); };
        child->onDestroyed = [](Actor& self) { DestroyImmediate(&self.gameObject()); };
        child->gameObject().SetActive(true);
        sibling->gameObject().SetActive(true);
        if (bySceneLoad)
            SceneManager::LoadScene("next");
        else
            Destroy(parent);
        // Both ways only make a request above; the destruction itself happens within this step.
        Step();
        EXPECT_EQ(Count("child.Disabled"), 1) << bySceneLoad;
        EXPECT_EQ(Count("child.Destroyed"), 1) << bySceneLoad;
        EXPECT_EQ(Count("sibling.Destroyed"), 1) << bySceneLoad;
        EXPECT_TRUE(SceneManager::ActiveScene().rootObjects().empty());
    }
}

TEST_F(HookTreeChange, ObjectThatLeavesItsParentInAHookDoesNotMakeItsSiblingMissTheHook) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetActive(false);
    Actor* leaving = AddActor(parent, "leaving");
    Actor* staying = AddActor(parent, "staying");
    // Both are now active themselves but still held back by the inactive parent, so one later call
    // on the parent wakes them together.
    leaving->gameObject().SetActive(true);
    staying->gameObject().SetActive(true);
    // Moving to the root takes the object out of the parent's children while a hook is passing
    // over them: staying slips from index 1 to 0, where a plain index loop would step past it.
    auto leave = [](Actor& self) { self.transform().SetParent(nullptr); };
    leaving->onCreated = leave;
    parent->SetActive(true);
    EXPECT_EQ(Count("staying.Created"), 1);
    EXPECT_EQ(Count("staying.Enabled"), 1);

    leaving->transform().SetParent(&parent->transform());
    // Coming back would otherwise place it after staying, and its leaving would shift nobody.
    leaving->transform().SetAsFirstSibling();
    leaving->onDisabled = leave;
    parent->SetActive(false);
    EXPECT_EQ(Count("staying.Disabled"), 1);
    calls.clear();
    Step();
    // Having left, leaving is an active root object and ticks, while staying is held by the
    // inactive parent.
    EXPECT_EQ(calls, (std::vector<std::string>{"leaving.Tick"}));

    // Cleared before going back under the parent, since a Disabled hook would otherwise move the
    // object out again before its Destroyed hook could do so.
    leaving->onDisabled = nullptr;
    leaving->transform().SetParent(&parent->transform());
    leaving->transform().SetAsFirstSibling();
    leaving->onDestroyed = leave;
    parent->SetActive(true);
    Destroy(parent);
    Step();
    EXPECT_EQ(Count("staying.Destroyed"), 1);
}
