/*
 * Draw starts a line's remaining time at its duration; EndOfFrame subtracts the unscaled frame
 * time and erases lines at or below zero, so slowed game time does not prolong them.
 */
#include "Engine/Debug/DebugLines.h"

#include <algorithm>

#include "Engine/Core/Time.h"

namespace engine {

void DebugLines::Draw(glm::vec3 start, glm::vec3 end, Color color, float duration, bool depthTest) {
    Runtime::GetSystem<DebugLines>().lines_.push_back({start, end, color, duration, depthTest, duration});
}

void DebugLines::EndOfFrame() {
    const float dt = Time::unscaledDeltaTime();
    std::erase_if(lines_, [dt](DebugLine& line) {
        line.remaining -= dt;
        return line.remaining <= 0.f;
    });
}

}  // namespace engine
