// One frame over many pending delays and many running tweens: the cost per frame must grow linearly.
#include <benchmark/benchmark.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tween/Tweens.h"

namespace {
constexpr float kFrame = 1.f / 60.f;

// The wait is long so that delays stay pending while the frames are timed.
engine::Task<> WaitLong() { co_await engine::Delay(1000000); }

void StepOverPendingDelays(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::SceneObject* owner = engine::SceneObject::Create("owner");
    for (int i = 0; i < state.range(0); ++i) engine::Forget(owner, WaitLong());
    // One step runs untimed, so work done only on the first frame after the delays start stays out
    // of the measurement.
    engine::Runtime::Step(kFrame);
    for (auto _ : state) engine::Runtime::Step(kFrame);
    // The count of delays is the N against which the linear fit is made.
    state.SetComplexityN(state.range(0));
    engine::Runtime::Reset();
}
BENCHMARK(StepOverPendingDelays)->Arg(2500)->Arg(5000)->Arg(10000)->Complexity(benchmark::oN);

void StepOverRunningTweens(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::SceneObject* target = engine::SceneObject::Create("target");
    // The value tweens hold this by reference, so it must outlive them; the Reset at the end runs
    // while it is still in scope.
    float sink = 0.f;
    for (int i = 0; i < state.range(0); ++i) {
        // Even indices scale the one shared target and odd ones feed the sink, so 2500 tweens are
        // 1250 of each kind. Looping without end keeps that number running however many iterations
        // are timed.
        if (i % 2 == 0)
            engine::tween::Scale(target->transform(), 2.f, 1.f).Loops(-1, engine::LoopType::Yoyo);
        else
            engine::tween::Value(0.f, 1.f, 1.f, [&sink](float v) { sink += v; }).Loops(-1);
    }
    engine::Runtime::Step(kFrame);
    for (auto _ : state) engine::Runtime::Step(kFrame);
    benchmark::DoNotOptimize(sink);
    state.SetComplexityN(state.range(0));
    engine::Runtime::Reset();
}
BENCHMARK(StepOverRunningTweens)->Arg(2500)->Arg(5000)->Arg(10000)->Complexity(benchmark::oN);

}  // namespace
