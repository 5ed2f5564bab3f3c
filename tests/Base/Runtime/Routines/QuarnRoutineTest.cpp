/*
 * Drives coroutine-based routine components frame by frame and watches when a run ends and whether
 * its callback fires. Execute runs the first step at once, later steps come with the frames, and
 * the callback is called when the routine finishes by itself. Deactivating the object or throwing
 * from a step ends the run without it. The small routine classes supply the cases: one that waits,
 * one that throws and one with nothing to run.
 */
#include <stdexcept>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/Routines/QuarnRoutineRunner.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "tests/Support/EngineTest.h"

using namespace Quarn::Base::Runtime::Routines;

namespace {

// Waits `data` frames, then ends.
class FrameWaiter : public QuarnRoutine<int> {
public:
    int steps = 0;

protected:
    engine::Routine ExecuteCo(int data) override {
        for (int i = 0; i < data; ++i) {
            ++steps;
            co_yield engine::WaitFrame();
        }
        // The step after the last wait counts as well, so a full run with n waits adds n + 1 to
        // the counter.
        ++steps;
    }
};

// Fails in its second step.
class Failing : public QuarnRoutine<int> {
protected:
    engine::Routine ExecuteCo(int) override {
        co_yield engine::WaitFrame();
        throw std::runtime_error("step failed");
    }
};

// Has no routine at all.
class Nothing : public QuarnRoutine<std::string> {
protected:
    // An empty routine object is returned without a coroutine behind it, and the run must still
    // end properly and call back.
    engine::Routine ExecuteCo(std::string) override { return {}; }
};

class QuarnRoutines : public testing_support::EngineTest {
protected:
    FrameWaiter* NewWaiter() { return engine::SceneObject::Create("worker")->AddComponent<FrameWaiter>(); }
};

TEST_F(QuarnRoutines, RunningLastsUntilTheStepAfterTheLastWaitAndTheCallbackRunsOnceThere) {
    FrameWaiter* routine = NewWaiter();
    int calls = 0;
    int stepsAtCallback = -1;
    routine->Execute(2, [&] {
        ++calls;
        stepsAtCallback = routine->steps;
    });
    EXPECT_TRUE(routine->Running());
    EXPECT_EQ(routine->steps, 1);  // the first step ran inside Execute
    Step();
    EXPECT_TRUE(routine->Running());
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_FALSE(routine->Running());
    EXPECT_EQ(calls, 1);
    // Two waits make three steps: one inside Execute and one in each of the two frames. A 3 here
    // means the callback ran after the final step and not before it.
    EXPECT_EQ(stepsAtCallback, 3);
    Step(3);
    EXPECT_EQ(calls, 1);

    routine->Execute(0);  // no callback, ends in its first step
    EXPECT_FALSE(routine->Running());
    EXPECT_EQ(calls, 1);
}

TEST_F(QuarnRoutines, ANothingRoutineEndsInTheFirstStep) {
    Nothing* routine = engine::SceneObject::Create("n")->AddComponent<Nothing>();
    int calls = 0;
    routine->Execute("x", [&] { ++calls; });
    EXPECT_FALSE(routine->Running());
    EXPECT_EQ(calls, 1);
}

TEST_F(QuarnRoutines, DeactivationStopsTheRunClearsRunningAndSkipsTheCallback) {
    FrameWaiter* routine = NewWaiter();
    int calls = 0;
    routine->Execute(3, [&] { ++calls; });
    routine->gameObject().SetActive(false);
    EXPECT_FALSE(routine->Running());
    routine->gameObject().SetActive(true);
    Step(5);
    // The count stays at the one step made inside Execute: activating the object again does not
    // resume the stopped run.
    EXPECT_EQ(routine->steps, 1);
    EXPECT_EQ(calls, 0);

    routine->SetEnabled(false);  // only the component: the run goes on
    routine->Execute(1, [&] { ++calls; });
    Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(QuarnRoutines, TheRunnerKeepsOneComponentPerRoutineClass) {
    auto* runner = engine::SceneObject::Create("runner")->AddComponent<QuarnRoutineRunner>();
    ASSERT_EQ(QuarnRoutineRunner::Instance(), runner);
    int calls = 0;
    FrameWaiter* first = QuarnRoutineRunner::Instance()->StartRoutine<FrameWaiter>(1, [&] { ++calls; });
    Step(2);
    // The first run has ended by now, so the same component can be used again. No callback is
    // passed, and the count below stays at 1, so the earlier one is not kept.
    FrameWaiter* second = QuarnRoutineRunner::Instance()->StartRoutine<FrameWaiter>(0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(runner->gameObject().GetComponents<FrameWaiter>().size(), 1u);
    EXPECT_EQ(&first->gameObject(), &runner->gameObject());
    EXPECT_EQ(calls, 1);
}

TEST_F(QuarnRoutines, TheCallbackMayExecuteAgainOrDestroyTheRoutine) {
    FrameWaiter* routine = NewWaiter();
    int calls = 0;
    // The lambda has to name itself to start the next run, hence a std::function captured by
    // reference. It must outlive the frames stepped below.
    std::function<void()> again = [&] {
        // Executing from within the callback works only if the finished run has already been put
        // away. The third call starts nothing, which ends the chain.
        if (++calls < 3) routine->Execute(1, again);
    };
    routine->Execute(1, again);
    Step(10);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(routine->Running());

    FrameWaiter* doomed = NewWaiter();
    // The routine's own object is gone when this callback returns, so the code that called it must
    // not touch the component afterwards. There is nothing left to expect but that the frames go
    // by.
    doomed->Execute(1, [doomed] { engine::DestroyImmediate(&doomed->gameObject()); });
    Step(3);
}

TEST_F(QuarnRoutines, AFailingStepEndsTheRunWithoutTheCallback) {
    Failing* routine = engine::SceneObject::Create("failing")->AddComponent<Failing>();
    int calls = 0;
    engine::LogCapture capture;
    // The first step just waits, so the routine is still running here. The throw comes in a later
    // frame, where it is logged and does not reach the test.
    routine->Execute(0, [&] { ++calls; });
    EXPECT_TRUE(routine->Running());
    Step(2);
    EXPECT_FALSE(routine->Running());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "step failed"));
}

}  // namespace
