// Records the path a position takes in a ring of points and answers which point lay a given path
// distance behind the newest one: a trail that followers can walk along.
#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"

namespace Quarn::Base {

struct FollowPoint {
    FollowPoint() = default;
    FollowPoint(glm::vec3 pos, float distance) : Position(pos), DistanceFromStart(distance) {}
    glm::vec3 Position{0.f};
    float DistanceFromStart = 0.f;  // path length from the first point since the last reset
};

class Follow final : public engine::Component {
public:
    static constexpr int kRingSize = 1000;

    // The ring slots in use; meant to lie in 1..1000 and be set before the first point.
    int Capacity() const { return capacity; }
    void SetCapacity(int value) { capacity = value; }

    void Reset();
    void AddPosition(glm::vec3 position);
    // The path point `distance` behind the newest one: the newest for 0 or less, the oldest beyond
    // the recorded length. With no point recorded, or a capacity outside 1..1000, it logs an error
    // and gives the zero vector.
    glm::vec3 GetPositionFromEnd(float distance) const;

protected:
    void Created() override;

private:
    float GetLength() const;
    // False (with a logged error) when the capacity cannot index the ring.
    bool CapacityFits(const char* operation) const;
    int Before(int slot) const { return slot == 0 ? capacity - 1 : slot - 1; }

    int capacity = kRingSize;
    std::vector<FollowPoint> ringPoints;
    int index = -1;
    bool filled = false;
};

}  // namespace Quarn::Base
