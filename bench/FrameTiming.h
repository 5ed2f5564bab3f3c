// Times frames of the GL renderer in parts, as counters in milliseconds a frame beside the frames per
// second: issuing a frame (issue_ms, wall clock), the main thread's own CPU time within it
// (main_thread_cpu_ms: our code and the driver's work on that thread, not its waits), and the wait
// that follows until the GPU has drawn the frame (finish_ms).
#pragma once
#include <time.h>

#include <chrono>

#include <benchmark/benchmark.h>

namespace bench {

// Seconds of CPU the calling thread has used; a thread blocked in a wait adds nothing.
inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Each iteration calls `issue` (the frame is queued), then `finish` (it is drawn).
template <class Issue, class Finish>
void TimeFrames(benchmark::State& state, Issue&& issue, Finish&& finish) {
    using Clock = std::chrono::steady_clock;
    double issuing = 0., issuingCpu = 0., finishing = 0.;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const double cpuBefore = ThreadCpuSeconds();
        issue();
        issuingCpu += ThreadCpuSeconds() - cpuBefore;
        const Clock::time_point issued = Clock::now();
        finish();
        const Clock::time_point done = Clock::now();
        issuing += std::chrono::duration<double>(issued - start).count();
        finishing += std::chrono::duration<double>(done - issued).count();
    }
    const auto perFrameMs = [](double seconds) { return benchmark::Counter(seconds * 1e3, benchmark::Counter::kAvgIterations); };
    state.counters["issue_ms"] = perFrameMs(issuing);
    state.counters["main_thread_cpu_ms"] = perFrameMs(issuingCpu);
    state.counters["finish_ms"] = perFrameMs(finishing);
    const double whole = issuing + finishing;
    state.counters["frames_per_second"] = whole > 0. ? static_cast<double>(state.iterations()) / whole : 0.;
}

}  // namespace bench
