// Which time a wait or a tween counts: game time (scaled by Time::timeScale) or unscaled time.
#pragma once

#include "Engine/Core/Time.h"

namespace engine {

enum class Clock { Game, Unscaled };

// This frame's step of `clock`, in seconds.
inline float DeltaTime(Clock clock) {
    return clock == Clock::Game ? Time::deltaTime() : Time::unscaledDeltaTime();
}

}  // namespace engine
