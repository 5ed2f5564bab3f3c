/*
 * Checks how task coroutines wait, resume, fail, get cancelled and end with their owners. Forget
 * starts a flow on behalf of an owner and runs it up to its first unfinished wait; from there Step
 * carries it on frame by frame. Flows report through their Host, as log entries or as the frame in
 * which they resumed, while a LogCapture shows whether a failure reached the engine log. Most
 * expected frame counts come from frames of 1/60 s.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Tasks/Tasks.h"
#include "Engine/Tween/Tweens.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {

// Owns flows and records what they saw.
class Host : public Component {
public:
    std::vector<std::string> log;
    // Stays at -1 until a flow resumes and is not set back, so FramesUntilResumed can measure only
    // the first resumption on a host.
    int resumedFrame = -1;

    Task<> DelayThenMark(int ms, Clock clock) {
        co_await Delay(ms, clock);
        resumedFrame = Time::frameCount();
    }
    // The source is taken by value, yet completing another copy of it wakes this flow, since
    // copies share one state.
    Task<> AwaitSource(CompletionSource<int> source) {
        const int value = co_await source;
        log.push_back("got " + std::to_string(value));
        resumedFrame = Time::frameCount();
    }
    // Takes over the inner task and turns a cancellation into a log entry. Other exceptions are
    // not caught here and end this flow as a failure.
    Task<> Guarded(Task<> inner) {
        try {
            co_await std::move(inner);
            log.push_back("done");
        } catch (const OperationCanceledError&) {
            log.push_back("canceled");
        }
    }
};

class Tasks : public testing_support::EngineTest {
protected:
    Host* NewHost(const char* name = "host") { return SceneObject::Create(name)->AddComponent<Host>(); }
    // Frames stepped until the host's flow resumed.
    int FramesUntilResumed(Host* host, int maxFrames = 200) {
        for (int i = 1; i <= maxFrames; ++i) {
            Step();
            if (host->resumedFrame >= 0) return i;
        }
        return -1;
    }
};

Task<int> Twice(int v) {
    co_await NextFrame();
    co_return 2 * v;
}

Task<int> Fails() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(Tasks, GameDelaysStretchWithTheTimeScaleAndUnscaledOnesDoNot) {
    struct Case {
        Clock clock;
        float timeScale;
        int frames;
    };
    // 250 ms is 15 frames at full speed. At half speed the game clock needs 30, while the unscaled
    // clock keeps to 15 even when the scale is zero.
    for (const Case c : {Case{Clock::Game, 1.f, 15}, Case{Clock::Game, 0.5f, 30}, Case{Clock::Unscaled, 0.5f, 15},
                         Case{Clock::Unscaled, 0.f, 15}}) {
        Time::SetTimeScale(c.timeScale);
        Host* host = NewHost();
        Forget(host, host->DelayThenMark(250, c.clock));
        EXPECT_EQ(host->resumedFrame, -1);
        EXPECT_EQ(FramesUntilResumed(host), c.frames) << "time scale " << c.timeScale;
    }
}

TEST_F(Tasks, AGameDelayEndsInTheFirstUpdateAfterItsTimeEvenWhenTheScaleChangesMidway) {
    Host* host = NewHost();
    Forget(host, host->DelayThenMark(250, Clock::Game));
    Step(5);  // 1/12 s counted
    Time::SetTimeScale(0.f);
    // At scale zero these 100 frames add nothing to the game clock, so the delay keeps the time it
    // had left.
    Step(100);
    EXPECT_EQ(host->resumedFrame, -1);
    Time::SetTimeScale(2.f);
    // 0.25 s less 5/60 s leaves 1/6 s. At scale 2 a frame counts 1/30 s, so five more frames are
    // needed.
    EXPECT_EQ(FramesUntilResumed(host), 5);  // the remaining 1/6 s at double speed
}

TEST_F(Tasks, WaitUntilIsTestedOncePerFrameFromTheNextFrame) {
    Host* host = NewHost();
    int tests = 0;
    // The host and counter are passed as parameters because a coroutine keeps those in its own
    // frame, whereas captures stay in the lambda object and are lost with it.
    auto flow = [](Host* h, int* count) -> Task<> {
        co_await WaitUntil([count] { return ++*count == 3; });
        h->resumedFrame = Time::frameCount();
    };
    Forget(host, flow(host, &tests));
    EXPECT_EQ(tests, 0);
    EXPECT_EQ(FramesUntilResumed(host), 3);
    EXPECT_EQ(tests, 3);
}

TEST_F(Tasks, AwaitedTasksGiveTheirResultAndTheirFailure) {
    Host* host = NewHost();
    auto flow = [](Host* h) -> Task<> {
        h->log.push_back("result " + std::to_string(co_await Twice(21)));
        try {
            co_await Fails();
        } catch (const std::runtime_error& e) {
            h->log.push_back(std::string("caught ") + e.what());
        }
    };
    LogCapture capture;
    Forget(host, flow(host));
    // Twice and Fails wait one frame each, so both are over by the second frame and the third is
    // spare.
    Step(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"result 42", "caught boom"}));
    EXPECT_EQ(capture.Entries().size(), 0u);
}

TEST_F(Tasks, AFailureNobodyAwaitsIsLoggedAndStopsTheFlow) {
    Host* host = NewHost();
    auto flow = [](Host* h) -> Task<> {
        co_await Fails();
        // Not reached: the exception from Fails comes out of the co_await above and, uncaught,
        // ends this flow too.
        h->log.push_back("after");
    };
    LogCapture capture;
    Forget(host, flow(host));
    Step(3);
    EXPECT_TRUE(host->log.empty());
    EXPECT_EQ(capture.Count(LogLevel::Error, "Unobserved task exception: boom"), 1);

    // With no owner to tie the flow to, Forget reports an error.
    Forget(nullptr, flow(host));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "started without a live owner"));
}

TEST_F(Tasks, ACompletionSourceResumesItsFlowInTheFrameItIsCompleted) {
    // A button-like callback: fired from a component's Tick, or between frames like input.
    struct Button : Component {
        std::function<void()> onClick;
        int clickAtFrame = -1;
        void Tick() override {
            if (Time::frameCount() == clickAtFrame && onClick) onClick();
        }
    };
    Host* host = NewHost();
    CompletionSource<int> source;
    Button* button = host->gameObject().AddComponent<Button>();
    button->clickAtFrame = 4;
    // The callback completes its own copy of the source. The flow waits on another copy and the
    // test keeps a third, which then refuses the value 8 because a result is already set.
    button->onClick = [source]() mutable { source.TrySetResult(7); };
    Forget(host, host->AwaitSource(source));
    Step(4);
    EXPECT_EQ(host->resumedFrame, 4);
    EXPECT_EQ(host->log, (std::vector<std::string>{"got 7"}));
    EXPECT_FALSE(source.TrySetResult(8));

    Host* other = NewHost("other");
    CompletionSource<int> between;
    Forget(other, other->AwaitSource(between));
    // Completed between frames, the source does not resume the flow on the spot; the continuation
    // runs during the next Step and sees that frame's number.
    between.TrySetResult(1);
    Step();
    EXPECT_EQ(other->resumedFrame, Time::frameCount());

    Host* late = NewHost("late");
    Forget(late, late->AwaitSource(between));  // already complete: goes on at once
    EXPECT_EQ(late->log, (std::vector<std::string>{"got 1"}));
}

TEST_F(Tasks, CancellingASourceEndsEveryKindOfWaitWithACancellationError) {
    CancellationSource cancel;
    // No one completes this source, so the flows waiting on it can end only by cancellation.
    CompletionSource<int> never;
    const Tween tween = tween::Value(0.f, 1.f, 100.f, [](float) {});
    auto delay = [](CancellationToken t) -> Task<> { co_await Delay(100000, t); };
    auto unscaled = [](CancellationToken t) -> Task<> { co_await Delay(100000, Clock::Unscaled, t); };
    auto until = [](CancellationToken t) -> Task<> { co_await WaitUntil([] { return false; }, t); };
    auto frame = [](CancellationToken t) -> Task<> {
        for (;;) co_await NextFrame(t);
    };
    auto source = [](CompletionSource<int> s, CancellationToken t) -> Task<> { co_await s.Wait(t); };
    auto onTween = [](Tween tw, CancellationToken t) -> Task<> { co_await WaitFor(tw, t); };
    auto child = [](CompletionSource<int> s, CancellationToken t) -> Task<> {
        // The inner task waits on the source without a token. WithCancellation puts the token on
        // the wait for that task, so cancelling frees the outer flow all the same.
        co_await [](CompletionSource<int> s2) -> Task<> { co_await s2; }(s).WithCancellation(t);
    };
    std::vector<Task<>> flows;
    flows.push_back(delay(cancel.Token()));
    flows.push_back(unscaled(cancel.Token()));
    flows.push_back(until(cancel.Token()));
    flows.push_back(frame(cancel.Token()));
    flows.push_back(source(never, cancel.Token()));
    flows.push_back(onTween(tween, cancel.Token()));
    flows.push_back(child(never, cancel.Token()));
    std::vector<Host*> hosts;
    for (auto& f : flows) {
        hosts.push_back(NewHost());
        // Guarded is the flow that gets an owner, and the task under test is moved into it. This
        // way each kind of wait leaves its cancellation in a log of its own.
        Forget(hosts.back(), hosts.back()->Guarded(std::move(f)));
    }
    // Lets the flows settle into their waits, the frame loop having gone round a few times, before
    // the token is cancelled.
    Step(3);
    LogCapture capture;
    cancel.Cancel();
    Step();
    for (Host* h : hosts) EXPECT_EQ(h->log, (std::vector<std::string>{"canceled"}));
    EXPECT_EQ(capture.Entries().size(), 0u);
    // Cancelling gives up the wait on the tween but leaves the tween itself running.
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(Tasks, AnUnobservedCancellationEndsTheFlowSilentlyAndADisposedSourceFailsLoudly) {
    Host* host = NewHost();
    CancellationSource cancel;
    // The source is passed by pointer so that its token is asked for only after the first delay,
    // by which time the source has been disposed.
    auto flow = [](Host* h, CancellationSource* c) -> Task<> {
        co_await Delay(400);  // not cancellable
        h->log.push_back("uncancellable wait over");
        co_await Delay(100, c->Token());
        h->log.push_back("never");
    };
    LogCapture capture;
    Forget(host, flow(host, &cancel));
    Step();
    cancel.Cancel();
    cancel.Dispose();
    // 400 ms is 24 frames, so the flow passes its first delay here. Asking the disposed source for
    // a token then throws, and the second delay does not begin.
    Step(30);
    EXPECT_EQ(host->log, (std::vector<std::string>{"uncancellable wait over"}));
    EXPECT_EQ(capture.Count(LogLevel::Error, "Unobserved task exception: The cancellation source has been disposed."),
              1);

    CancellationSource second;
    auto waits = [](CancellationToken t) -> Task<> { co_await Delay(1000, t); };
    Forget(host, waits(second.Token()));
    second.Cancel();
    Step(2);
    // Still the one entry from the disposed source: a cancellation that nobody catches ends its
    // flow without a log entry.
    EXPECT_EQ(capture.Entries().size(), 1u);
}

// The flow reads its owner after every wait: under AddressSanitizer a resumption after the owner
// was freed would be reported.
class Counter : public Component {
public:
    // Points to a counter in the test, which can still be read after this component has been
    // destroyed.
    int* steps = nullptr;
    Task<> Count(CompletionSource<> gate) {
        co_await gate;
        ++*steps;
        for (;;) {
            co_await NextFrame();
            ++*steps;
        }
    }
};

TEST_F(Tasks, DestroyingTheOwnerEndsItsFlowsWhereTheyWait) {
    int steps = 0;
    SceneObject* object = SceneObject::Create("owner");
    Counter* counter = object->AddComponent<Counter>();
    counter->steps = &steps;
    CompletionSource<> gate;
    Forget(counter, counter->Count(gate));
    gate.TrySetResult();
    Step(3);
    // The gate was completed before the first frame, so frame 1 passes it and counts 1, and the
    // NextFrame waits in frames 2 and 3 bring the count to 3.
    EXPECT_EQ(steps, 3);
    Destroy(object);
    Step();  // destroyed at the end of this frame
    // Read only now because the owner lives until the end of that frame, so its flow may have
    // counted once more.
    const int before = steps;
    Step(5);
    EXPECT_EQ(steps, before);

    // A flow woken by a completion after its owner died is not resumed either.
    SceneObject* second = SceneObject::Create("second");
    Counter* other = second->AddComponent<Counter>();
    other->steps = &steps;
    CompletionSource<> late;
    Forget(other, other->Count(late));
    // The owner goes first and its gate is completed afterwards, so the completion finds a flow
    // whose owner is already dead.
    DestroyImmediate(second);
    late.TrySetResult();
    Step(3);
    EXPECT_EQ(steps, before);

    // A wait's condition is not tested once an earlier flow destroyed its owner in the same frame.
    SceneObject* killer = SceneObject::Create("killer");
    SceneObject* victim = SceneObject::Create("victim");
    Host* victimHost = victim->AddComponent<Host>();
    auto destroyer = [](SceneObject* target) -> Task<> {
        co_await WaitUntil([target] {
            DestroyImmediate(target);
            return true;
        });
    };
    // Reads the host each time it is tested but yields false, so the wait goes on for as long as
    // its owner lives.
    auto reader = [](Host* h) -> Task<> { co_await WaitUntil([h] { return h->log.empty() && false; }); };
    // Started before the reader so that its condition is tested first and destroys the victim in
    // that same frame. No EXPECT follows: a later test of the reader's condition would touch the
    // freed host.
    Forget(killer, destroyer(victim));
    Forget(victimHost, reader(victimHost));
    Step(2);
}

TEST_F(Tasks, AwaitingATweenEndsWhenItCompletesOrItsTargetIsDestroyed) {
    Host* host = NewHost();
    SceneObject* target = SceneObject::Create("target");
    auto flow = [](Host* h, Tween t) -> Task<> {
        co_await t;
        h->resumedFrame = Time::frameCount();
    };
    Forget(host, flow(host, tween::Scale(target->transform(), 2.f, 0.1f)));
    const int frames = FramesUntilResumed(host);
    // 0.1 s is six frames; the range leaves up to two more for the tween's last update and the
    // resumption.
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 8);

    // Awaiting the tween expression itself.
    auto direct = [](Host* h, SceneObject* t) -> Task<> {
        co_await tween::Scale(t->transform(), 1.f, 0.05f).Ease(Ease::OutSine);
        h->log.push_back("scaled back");
    };
    Forget(host, direct(host, target));
    // The host's resumedFrame is already set from the first flow, so this one is followed through
    // the log. Its 0.05 s is about three frames.
    Step(5);
    EXPECT_EQ(host->log, (std::vector<std::string>{"scaled back"}));

    Host* other = NewHost("other");
    Forget(other, flow(other, tween::Scale(target->transform(), 3.f, 100.f)));
    Step(2);
    Destroy(target);
    // The tween had 100 s to run, so only the loss of its target can end the wait this soon. The
    // flow then goes on as after a normal end, with no exception.
    EXPECT_NE(FramesUntilResumed(other, 5), -1);
}

TEST_F(Tasks, AFailureCaughtByTheAwaitingTaskIsNotLogged) {
    Host* host = NewHost();
    auto failsAtOnce = []() -> Task<int> {
        throw std::runtime_error("at once");
        // Cannot be reached, but it makes the lambda a coroutine. Without it the exception would
        // leave the call itself instead of being kept in the task.
        co_return 0;
    };
    auto flow = [](Host* h, Task<int> inner) -> Task<> {
        try {
            co_await std::move(inner);
        } catch (const std::runtime_error& e) {
            h->log.push_back(std::string("caught ") + e.what());
        }
    };
    LogCapture capture;
    Forget(host, flow(host, failsAtOnce()));
    // No Step is needed: the inner task has already failed, so its exception is thrown and caught
    // while Forget starts the flow.
    EXPECT_EQ(host->log, (std::vector<std::string>{"caught at once"}));
    EXPECT_EQ(capture.Entries().size(), 0u);
}

TEST_F(Tasks, AFlowEndedWithItsOwnerMayStartAnotherFlowAsItUnwinds) {
    Host* doomed = NewHost("doomed");
    Host* survivor = NewHost("survivor");
    // Starts a flow on the survivor when the doomed flow's frame goes.
    struct StartOnUnwind {
        Host* host;
        ~StartOnUnwind() {
            // The lambda object is gone once this statement ends, while its flow still waits a
            // frame. The host is therefore a parameter, kept in the coroutine's frame, and not a
            // capture.
            Forget(host, [](Host* h) -> Task<> {
                h->log.push_back("started");
                co_await NextFrame();
                h->log.push_back("resumed");
            }(host));
        }
    };
    auto flow = [](Host* other) -> Task<> {
        StartOnUnwind guard{other};
        // Nothing can complete this temporary source, so the guard is destroyed only when the flow
        // is ended along with its owner.
        co_await CompletionSource<>();
    };
    Forget(doomed, flow(survivor));
    // Gives the doomed host a second waiting flow, so that one of the two starts a new flow while
    // the owner's flows are being ended.
    Forget(doomed, doomed->AwaitSource(CompletionSource<int>()));
    DestroyImmediate(&doomed->gameObject());
    Step(2);
    // "started" is written inside the guard's Forget, during the destruction; "resumed" shows that
    // the new flow was properly taken up and carried on by Step.
    EXPECT_EQ(survivor->log, (std::vector<std::string>{"started", "resumed"}));
}

}  // namespace
