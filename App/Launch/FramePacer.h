// Holds the frame loop to real time at the game's frame rate (vsync alone may be off or faster).
#pragma once
#include <chrono>

namespace kolvane {

class FramePacer {
public:
    // Sleeps until the next frame is due at `framesPerSecond`.
    void Wait(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point next_{};
};

// The length of one frame at the rate the game set (60 when it set none).
float FrameLength();
int FrameRate();

}  // namespace kolvane
