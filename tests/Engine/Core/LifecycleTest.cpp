/*
 * Pins down when component hooks run: on adding, activating, enabling and destroying, and within a
 * frame. Most tests use a component that appends "tag.Hook" to a shared log, do something, advance
 * frames with Step and compare the whole log, so a missing, extra or misplaced hook fails alike.
 * The log is emptied before each test and often between phases, so each comparison covers only
 * what happened since. A few tests look at time, counters or handles instead.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {
std::vector<std::string> calls;

class Recorder : public Component {
public:
    // Adding a component to an active object runs Created and Enabled before the caller can set a
    // tag, so those two are logged under this default.
    std::string tag = "r";
    bool throwOnTick = false;
    // Useful only on an object that is still inactive when it is set; otherwise Created has
    // already run.
    std::function<void(Recorder&)> onCreated;

protected:
    void Created() override {
        calls.push_back(tag + ".Created");
        if (onCreated) onCreated(*this);
    }
    void Enabled() override { calls.push_back(tag + ".Enabled"); }
    void Started() override { calls.push_back(tag + ".Started"); }
    void Tick() override {
        calls.push_back(tag + ".Tick");
        if (throwOnTick) throw std::runtime_error("tick failed");
    }
    void LateTick() override { calls.push_back(tag + ".LateTick"); }
    void Disabled() override { calls.push_back(tag + ".Disabled"); }
    void Destroyed() override { calls.push_back(tag + ".Destroyed"); }
};

class Lifecycle : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

// Clears the log after adding, so tests start without the Created and Enabled entries that were
// written under the default tag. This also discards anything logged earlier, so add recorders
// before the calls to be checked.
Recorder* AddRecorder(SceneObject* o, std::string tag) {
    auto* r = o->AddComponent<Recorder>();
    calls.clear();
    r->tag = std::move(tag);
    return r;
}
}  // namespace

TEST_F(Lifecycle, HooksRunInTheDocumentedOrder) {
    SceneObject* o = SceneObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Created", "r.Enabled"}));
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Started", "r.Tick", "r.LateTick"}));
    calls.clear();
    Ref<Recorder> ref(r);
    Destroy(o);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    Step();
    // The object gets one more full frame of ticks before it goes. Started is absent because it
    // already ran in the first frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Tick", "r.LateTick", "r.Disabled", "r.Destroyed"}));
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenFirstActivated) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("child", parent);
    child->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_TRUE(calls.empty()) << "an inactive object neither starts nor ticks";
    parent->SetActive(true);
    // Activating the parent wakes the child's component at once, without a Step, and Created comes
    // only now although the component was added long before.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Created", "r.Enabled"}));
    calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Disabled"}));
}

TEST_F(Lifecycle, DisabledComponentIsNotTickedAndStartsWhenEnabled) {
    SceneObject* o = SceneObject::Create("o");
    Recorder* r = AddRecorder(o, "r");
    r->SetEnabled(false);
    Step();
    // Disabled before its first frame, it has not started; the Started below shows that this was
    // postponed and not lost.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Disabled"}));
    calls.clear();
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Enabled", "r.Started", "r.Tick", "r.LateTick"}));
}

TEST_F(Lifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    Recorder* a = AddRecorder(SceneObject::Create("a"), "a");
    AddRecorder(SceneObject::Create("b"), "b");
    a->throwOnTick = true;
    Step();
    EXPECT_EQ(log.Count(LogLevel::Exception, "tick failed"), 1);
    // a was added first and throws, so finding b's tick shows that the exception ended neither the
    // frame nor the tick pass.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "b.Tick"), calls.end());
}

TEST_F(Lifecycle, ComponentCreatedDuringTickStartsNextFrame) {
    class Spawner : public Component {
    protected:
        void Tick() override {
            // The guard matters because Tick runs again in the second frame and would add another
            // recorder, whose entries would spoil the log.
            if (!spawned) spawned = gameObject().AddComponent<Recorder>();
        }

    public:
        Recorder* spawned = nullptr;
    };
    auto* s = SceneObject::Create("s")->AddComponent<Spawner>();
    Step();
    // Waking is immediate even in the middle of a frame, but Started, Tick and LateTick wait for
    // the next one, including the LateTick of this same frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Created", "r.Enabled"}));
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Started", "r.Tick", "r.LateTick"}));
    EXPECT_TRUE(s->spawned);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
    SceneObject* o = SceneObject::Create("o");
    // Held by a handle because the component is gone after the step, when a plain pointer could no
    // longer be tested.
    Ref<Recorder> r = AddRecorder(o, "r");
    Destroy(r.Get());
    Step();
    EXPECT_FALSE(r);
    EXPECT_TRUE(Ref<SceneObject>(o));
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, StaleHandleThrowsInsteadOfTouchingFreedMemory) {
    SceneObject* o = SceneObject::Create("o");
    Ref<SceneObject> ref(o);
    DestroyImmediate(o);
    EXPECT_FALSE(ref);
    // The handle is tested as false first; using it regardless throws and does not reach the freed
    // object.
    EXPECT_THROW((void)ref->name(), MissingReferenceError);
}

TEST_F(Lifecycle, TimeScaleStretchesGameTimeOnly) {
    Time::SetTimeScale(0.5f);
    // Sixty frames make 1 second of unscaled time, so a frame is 1/60 second; at scale 0.5 game
    // time reaches 0.5.
    Step(60);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-4f);
    EXPECT_NEAR(Time::unscaledTime(), 1.f, 1e-4f);
    EXPECT_EQ(Time::frameCount(), 60);
}

TEST_F(Lifecycle, FixedStepsFollowGameTime) {
    class Counter : public Component {
    protected:
        void PhysicsTick() override { ++steps; }

    public:
        int steps = 0;
    };
    auto* c = SceneObject::Create("c")->AddComponent<Counter>();
    Step(61);  // the first frame only starts the component
    // The 60 frames after the first cover 60 * 1/60 = 1 second of game time, and 50 steps in it
    // means one for every 0.02 seconds.
    EXPECT_EQ(c->steps, 50);
}

namespace {
class TickOnly : public Component {
public:
    std::string tag;

protected:
    void Tick() override { calls.push_back(tag + ".Tick"); }
};

class LateTickOnly : public Component {
public:
    std::string tag;

protected:
    void LateTick() override { calls.push_back(tag + ".LateTick"); }
};

// Inherits its override.
class DerivedTicker : public TickOnly {};

// Overrides no hook at all.
class Inert : public Component {};

// Tags after adding, which loses nothing here: these types log only from their frame hooks, and
// those wait for a Step.
template <class C>
C* AddTagged(const std::string& tag) {
    auto* c = SceneObject::Create(tag)->AddComponent<C>();
    c->tag = tag;
    return c;
}
}  // namespace

TEST_F(Lifecycle, EachHookReachesTheComponentsThatOverrideItInTheOrderTheyWentLive) {
    Recorder* a = AddRecorder(SceneObject::Create("a"), "a");
    AddTagged<LateTickOnly>("b");
    SceneObject::Create("inert")->AddComponent<Inert>();
    AddTagged<DerivedTicker>("c");
    Step();
    // Each hook goes through all its components before the next hook begins. c ticks through the
    // override it inherits, b appears for LateTick alone, and the inert component leaves no trace.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Started", "a.Tick", "c.Tick", "a.LateTick", "b.LateTick"}));
    // Going off and on again moves a behind c for Tick and behind b for LateTick. It does not
    // start a second time, and the loop checks that the new order lasts beyond one frame.
    a->SetEnabled(false);
    a->SetEnabled(true);
    for (int frame = 0; frame < 2; ++frame) {
        calls.clear();
        Step();
        EXPECT_EQ(calls, (std::vector<std::string>{"c.Tick", "a.Tick", "b.LateTick", "a.LateTick"})) << "frame " << frame;
    }
}

TEST_F(Lifecycle, AComponentThatDestroysItsObjectAsItWakesLeavesTheRestOfItUnstarted) {
    SceneObject* o = SceneObject::Create("o");
    // Kept asleep while tags and the action are set, so the one activation below wakes all four
    // recorders in a single pass.
    o->SetActive(false);
    o->AddComponent<Recorder>()->tag = "first";
    auto* doomer = o->AddComponent<Recorder>();
    doomer->tag = "doomer";
    doomer->onCreated = [](Recorder& self) { Destroy(&self.gameObject()); };
    o->AddComponent<Recorder>()->tag = "last";
    SceneObject::Create("child", o)->AddComponent<Recorder>()->tag = "child";
    o->SetActive(true);
    Step(2);
    // Only first was enabled before doomer asked for destruction. The others, the child's
    // included, still get Created but neither Enabled nor Started, and so no Disabled either.
    // Destroyed reaches all four, in the order they were created.
    EXPECT_EQ(calls, (std::vector<std::string>{"first.Created", "first.Enabled", "doomer.Created", "last.Created",
                                               "child.Created", "first.Disabled", "first.Destroyed", "doomer.Destroyed",
                                               "last.Destroyed", "child.Destroyed"}));
}

TEST_F(Lifecycle, NothingGoesLiveOnAnObjectAwaitingDestruction) {
    SceneObject* o = SceneObject::Create("o");
    Recorder* off = AddRecorder(o, "off");
    off->SetEnabled(false);
    calls.clear();
    Destroy(o);
    off->SetEnabled(true);
    // Created runs even on an object awaiting destruction, under the default tag, but Enabled does
    // not follow.
    o->AddComponent<Recorder>();
    Step();
    // Neither component was enabled after the request, so both go straight to Destroyed with no
    // Disabled and no tick.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Created", "off.Destroyed", "r.Destroyed"}));
}
