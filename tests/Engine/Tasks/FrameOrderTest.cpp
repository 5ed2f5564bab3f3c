// One frame's update phase across the systems of tasks, routines and tweens, in the runtime's table order.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/Tasks/Tasks.h"
#include "Engine/Tween/Tweens.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {
// Shared by the component, the coroutines and the tween callbacks. It outlives a single test, so
// SetUp has to clear it.
std::vector<std::string> order;

class Stage : public Component {
public:
    CompletionSource<> completedInTick;

    Task<> Due() {
        co_await NextFrame();
        order.push_back("due continuation");
    }
    Task<> AfterSource() {
        co_await completedInTick;
        order.push_back("continuation completed in Tick");
    }
    // Waits before it logs: the first step runs inside StartRoutine, and an entry made there would
    // come ahead of the whole frame.
    Routine EachFrame() {
        for (;;) {
            co_yield WaitFrame();
            order.push_back("routine");
        }
    }

protected:
    void Tick() override {
        // Logged before the source is completed, so the continuation's entry can only come after
        // this one.
        order.push_back("Tick");
        completedInTick.TrySetResult();
    }
    void LateTick() override { order.push_back("LateTick"); }
};

class FrameOrder : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        order.clear();
    }
};

TEST_F(FrameOrder, TasksThenTickThenTasksCompletedInTickThenRoutinesThenTweensThenLateTick) {
    Stage* stage = SceneObject::Create("stage")->AddComponent<Stage>();
    // Systems made in the reverse of their order.
    tween::Value(0.f, 1.f, 1.f, [](float) { order.push_back("tween"); });
    // Both the routine and the two tasks stop at their first wait while being started, so the log
    // is still empty when Step begins.
    StartRoutine(stage, stage->EachFrame());
    Forget(stage, stage->Due());
    Forget(stage, stage->AfterSource());
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"due continuation", "Tick", "continuation completed in Tick", "routine",
                                               "tween", "LateTick"}));
}

Task<> OneFrame() { co_await NextFrame(); }

TEST_F(FrameOrder, TheFirstFlowStartedByATweenCompletingLeavesTheOtherTweensOneStepAFrame) {
    SceneObject* owner = SceneObject::Create("owner");
    int steps = 0;
    tween::Value(0.f, 1.f, 1.f, [&](float) { ++steps; });
    // 0.05 s is about three frames of 1/60 s, so the first task flow of the test starts in the
    // middle of a tween update.
    tween::Value(0.f, 1.f, 0.05f, [](float) {}).OnComplete([owner] { Forget(owner, OneFrame()); });
    Step(10);
    // The one second tween is still running after ten frames. A count of 9 or 11 would mean that
    // starting the flow made it miss a frame or update twice in one.
    EXPECT_EQ(steps, 10);
}

}  // namespace
