// Frame time in 32-bit float seconds, as the game's frame-exact behaviour expects.
#pragma once

namespace engine {

class Time {
public:
    // Game time of the current frame (scaled); inside a fixed step, the fixed step length.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float fixedTime();
    static int frameCount();
    static bool inFixedStep();
};

}  // namespace engine
