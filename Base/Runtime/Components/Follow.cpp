/*
 * Stores each recorded position with the path length travelled up to it, in a ring whose oldest
 * slots are overwritten once it is full. A query walks back from the newest point until it
 * brackets the wanted path length and interpolates between the two neighbours. Created must run
 * before recording, as it sizes the ring; it also sets the capacity back to the full ring size.
 */
#include "Base/Runtime/Components/Follow.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "Engine/Core/Log.h"

namespace Quarn::Base {

void Follow::Created() {
    capacity = kRingSize;
    ringPoints.assign(kRingSize, FollowPoint{});
    Reset();
}

// The old points stay in the ring; index -1 alone marks it empty, and the next point starts again
// at length 0 in slot 0.
void Follow::Reset() {
    index = -1;
    filled = false;
}

bool Follow::CapacityFits(const char* operation) const {
    // The index test catches a capacity lowered below the newest slot after recording.
    if (capacity >= 1 && capacity <= static_cast<int>(ringPoints.size()) && index < capacity) return true;
    engine::Log::Error(fmt::format("Follow.{}: capacity {} does not fit the ring of {} points{}", operation, capacity,
                                   ringPoints.size(), index >= capacity ? " holding points beyond it" : ""));
    return false;
}

float Follow::GetLength() const { return index < 0 ? 0.f : ringPoints[static_cast<std::size_t>(index)].DistanceFromStart; }

void Follow::AddPosition(glm::vec3 position) {
    if (!CapacityFits("AddPosition")) return;
    const float step = index < 0 ? 0.f : glm::distance(ringPoints[static_cast<std::size_t>(index)].Position, position);
    const int next = (index + 1) % capacity;
    // The slot number falls only on a wrap: with capacity 4 and index 3, next is 0 and the ring
    // counts as full.
    if (next < index) filled = true;
    ringPoints[static_cast<std::size_t>(next)] = FollowPoint(position, step + GetLength());
    index = next;
}

glm::vec3 Follow::GetPositionFromEnd(float distance) const {
    if (index < 0) {
        engine::Log::Error("Follow.GetPositionFromEnd: no point has been recorded");
        return glm::vec3(0.f);
    }
    if (!CapacityFits("GetPositionFromEnd")) return glm::vec3(0.f);
    const float target = std::max(GetLength() - distance, 0.f);
    const int oldest = filled ? (index + 1) % capacity : 0;
    auto at = [&](int slot) -> const FollowPoint& { return ringPoints[static_cast<std::size_t>(slot)]; };
    int c = index;
    int n = index;
    // With lengths 0, 3 and 5 and distance 4, target is 1: the walk stops with c at 0 and n at 3,
    // so t is 1/3.
    while (n != oldest && at(c).DistanceFromStart > target) {
        n = c;
        c = Before(c);
    }
    if (c == n) return at(c).Position;
    // Equal distances (a repeated point) or the wrap from newest to oldest give no proportion: n it is.
    const float span = at(n).DistanceFromStart - at(c).DistanceFromStart;
    const float t = span > 0.f ? std::clamp((target - at(c).DistanceFromStart) / span, 0.f, 1.f) : 1.f;
    return glm::mix(at(c).Position, at(n).Position, t);
}

}  // namespace Quarn::Base
