// Queries over every active navigation surface.
#pragma once
#include <glm/vec3.hpp>

namespace engine {

struct NavMeshHit {
    glm::vec3 position{0.f};
    float distance = 0.f;
    bool hit = false;
};

class Navigation {
public:
    // The nearest surface point to `source` within `maxDistance`, over all surfaces.
    static bool SamplePosition(glm::vec3 source, NavMeshHit& hit, float maxDistance);
};

}  // namespace engine
