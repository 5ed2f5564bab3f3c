#include "App/Launch/FramePacer.h"

#include <thread>

#include "Engine/Core/Application.h"

namespace kolvane {

void FramePacer::Wait(int framesPerSecond) {
    using Clock = std::chrono::steady_clock;
    const auto now = Clock::now();
    // At the start, or after falling far behind (a debugger, a slow frame), start counting afresh
    // rather than rushing frames to catch up.
    if (next_ == Clock::time_point{} || now - next_ > std::chrono::milliseconds(250)) next_ = now;
    next_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    std::this_thread::sleep_until(next_);
}

int FrameRate() {
    const int rate = engine::Application::targetFrameRate();
    return rate > 0 ? rate : 60;
}

float FrameLength() { return 1.f / static_cast<float>(FrameRate()); }

}  // namespace kolvane
