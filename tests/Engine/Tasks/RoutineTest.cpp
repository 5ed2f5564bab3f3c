/*
 * Checks when routines run and what ends them. A Worker's routines write the frame count into its
 * log at each stage, so a test can start one, step a known number of frames and compare exact
 * entries. StartRoutine ties the run to its component and returns a handle, which reports whether
 * the run is still going and can be awaited by another routine or used to stop it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Tasks/Routine.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {

class Worker : public Component {
public:
    std::vector<std::string> log;

    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            log.push_back("step " + std::to_string(i) + " @" + std::to_string(Time::frameCount()));
            co_yield WaitFrame();
        }
        log.push_back("end @" + std::to_string(Time::frameCount()));
    }
    Routine Seconds(float s, bool unscaled) {
        if (unscaled)
            co_yield WaitUnscaledSeconds{s};
        else
            co_yield WaitSeconds{s};
        log.push_back("waited @" + std::to_string(Time::frameCount()));
    }
    Routine Outer() {
        // Yielding a Routine runs it as a nested one, and this routine goes on once it has ended.
        co_yield Frames(1);
        log.push_back("after nested @" + std::to_string(Time::frameCount()));
    }
    Routine AwaitOther(RoutineHandle other) {
        // Waits for a run started elsewhere, through its handle, rather than for a nested routine
        // of its own.
        co_yield other;
        log.push_back("other ended @" + std::to_string(Time::frameCount()));
    }
    Routine Throws() {
        co_yield WaitFrame();
        throw std::runtime_error("routine failed");
    }
};

class Routines : public testing_support::EngineTest {
protected:
    Worker* worker = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        worker = SceneObject::Create("worker")->AddComponent<Worker>();
    }
};

TEST_F(Routines, TheFirstStepRunsInsideStartAndEachFrameWaitEndsAfterTheNextTick) {
    RoutineHandle run = StartRoutine(worker, worker->Frames(2));
    EXPECT_EQ(worker->log, (std::vector<std::string>{"step 0 @0"}));
    EXPECT_TRUE(run.Running());
    // Two frames for two waits: frame 1 ends the first and logs "step 1", frame 2 ends the second,
    // leaves the loop and logs the end.
    Step(2);
    EXPECT_EQ(worker->log, (std::vector<std::string>{"step 0 @0", "step 1 @1", "end @2"}));
    EXPECT_FALSE(run.Running());
}

TEST_F(Routines, SecondWaitsCountGameOrUnscaledTime) {
    struct Case {
        bool unscaled;
        float timeScale;
        int frame;  // first frame whose time reaches 0.5 s (float sums of 1/60 s)
    };
    for (const Case c : {Case{false, 1.f, 30}, Case{false, 0.5f, 61}, Case{true, 0.5f, 30}}) {
        // The log is compared with absolute frame numbers, so each case needs the count to begin
        // at zero again, and a new worker to go with it.
        Runtime::Reset();
        worker = SceneObject::Create("worker")->AddComponent<Worker>();
        Time::SetTimeScale(c.timeScale);
        StartRoutine(worker, worker->Seconds(0.5f, c.unscaled));
        // Stops one frame short to show that the wait does not end early; the single Step after it
        // must then end it.
        Step(c.frame - 1);
        EXPECT_TRUE(worker->log.empty());
        Step();
        EXPECT_EQ(worker->log, (std::vector<std::string>{"waited @" + std::to_string(c.frame)}));
    }
}

TEST_F(Routines, NestedAndStartedRoutinesAreAwaited) {
    StartRoutine(worker, worker->Outer());
    RoutineHandle frames = StartRoutine(worker, worker->Frames(3));
    StartRoutine(worker, worker->AwaitOther(frames));
    Step(4);
    const std::vector<std::string>& log = worker->log;
    // Three routines write to the same log, so entries are looked up one by one. Frames(1) ends in
    // frame 1 and Outer goes on in that same frame; Frames(3) ends in frame 3, and so does the
    // wait on its handle.
    EXPECT_NE(std::find(log.begin(), log.end(), "after nested @1"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "other ended @3"), log.end());
}

TEST_F(Routines, DeactivationDestructionAndFailuresStopARoutine) {
    RoutineHandle run = StartRoutine(worker, worker->Frames(100));
    worker->gameObject().SetActive(false);
    Step();
    EXPECT_FALSE(run.Running());
    // Deactivation ends the run for good: after reactivation the log still holds only the "step 0"
    // entry written at the start.
    worker->gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(worker->log.size(), 1u);

    RoutineHandle second = StartRoutine(worker, worker->Frames(100));
    Destroy(&worker->gameObject());
    Step(3);
    // The handle may still be asked after its owner is gone, but the worker pointer may not be
    // used, so the rest of the test makes another.
    EXPECT_FALSE(second.Running());

    Worker* other = SceneObject::Create("other")->AddComponent<Worker>();
    LogCapture capture;
    other->gameObject().SetActive(false);
    // A refused start still returns a handle, one that is not running, and the routine's body does
    // not run even its first step.
    EXPECT_FALSE(StartRoutine(other, other->Frames(1)).Running());
    EXPECT_TRUE(other->log.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "A routine cannot start on 'other': the object is inactive"));
    other->gameObject().SetActive(true);
    RoutineHandle failing = StartRoutine(other, other->Throws());
    // The first frame ends the wait and the throw follows. The failure stops the routine and goes
    // to the log instead of leaving Step.
    Step(2);
    EXPECT_FALSE(failing.Running());
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "routine failed"));
}

TEST_F(Routines, StopRoutineAndStopAllEndRunsByHand) {
    RoutineHandle a = StartRoutine(worker, worker->Frames(10));
    RoutineHandle b = StartRoutine(worker, worker->Frames(10));
    StopRoutine(a);
    EXPECT_FALSE(a.Running());
    EXPECT_TRUE(b.Running());
    StopAllRoutines(worker);
    EXPECT_FALSE(b.Running());
    Step(2);
    // Each run wrote its "step 0" inside StartRoutine, which makes two entries; a third would mean
    // that a stopped run went on.
    EXPECT_EQ(worker->log.size(), 2u);
}

}  // namespace
