// Camera shake impulses: a source fires an impulse at a world position with a velocity; every
// camera brain within the source's radius is displaced along that velocity by a decaying wave.
#pragma once
#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"

namespace engine {

class ImpulseSource final : public Component {
public:
    void GenerateImpulseAt(glm::vec3 position, glm::vec3 velocity);
    void GenerateImpulse(glm::vec3 velocity);

    float amplitude() const { return amplitude_; }
    float frequency() const { return frequency_; }
    float duration() const { return duration_; }
    float radius() const { return radius_; }

    static void Fields(FieldList<ImpulseSource>& f);

private:
    float amplitude_ = 1.f;
    float frequency_ = 8.f;   // waves a second
    float duration_ = 0.3f;   // seconds of game time
    float radius_ = 1000.f;   // beyond this distance from the impulse nothing shakes
};

namespace Impulses {
// The summed displacement of the running impulses at a position, now; drops finished impulses.
glm::vec3 DisplacementAt(glm::vec3 position);
int RunningCount();
}  // namespace Impulses

}  // namespace engine
