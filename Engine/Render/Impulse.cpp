/*
 * Keeps one shared list of running shakes and sums their effect at a position. Sources add entries
 * stamped with the game time, and both queries drop finished entries before reading the list.
 */
#include "Engine/Render/Impulse.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace engine {
namespace {
// Holds copies of the source's settings, so changing the source later does not alter a shake
// already running.
struct Running {
    glm::vec3 position;
    glm::vec3 velocity;
    float amplitude, frequency, duration, radius, start;
};

std::vector<Running>& All() {
    static std::vector<Running> running;
    return running;
}
const ResetRegistration kReset{[] { All().clear(); }};

void DropFinished(float now) {
    std::erase_if(All(), [now](const Running& r) { return now - r.start >= r.duration; });
}
}  // namespace

void ImpulseSource::Fields(FieldList<ImpulseSource>& f) {
    f("amplitude", &ImpulseSource::amplitude_);
    f("frequency", &ImpulseSource::frequency_);
    f("duration", &ImpulseSource::duration_);
    f("radius", &ImpulseSource::radius_);
}

void ImpulseSource::GenerateImpulseAt(glm::vec3 position, glm::vec3 velocity) {
    if (duration_ <= 0.f) return;
    All().push_back({position, velocity, amplitude_, frequency_, duration_, radius_, Time::time()});
}

void ImpulseSource::GenerateImpulse(glm::vec3 velocity) { GenerateImpulseAt(transform().position(), velocity); }

glm::vec3 Impulses::DisplacementAt(glm::vec3 position) {
    const float now = Time::time();
    DropFinished(now);
    glm::vec3 sum{0.f};
    for (const Running& r : All()) {
        const float distance = glm::length(position - r.position);
        // Also skips an impulse whose radius is 0, which keeps the division by radius below from
        // seeing zero.
        if (distance >= r.radius) continue;
        const float age = now - r.start;
        // Fades with both age and distance: 0.15 s into 0.3 s, at 250 of radius 1000, it is 0.5 *
        // 0.75 = 0.375. The sine is 0 at age 0, so a shake starts without a jump.
        const float envelope = (1.f - age / r.duration) * (1.f - distance / r.radius);
        sum += r.velocity * (r.amplitude * envelope * std::sin(glm::two_pi<float>() * r.frequency * age));
    }
    return sum;
}

int Impulses::RunningCount() {
    DropFinished(Time::time());
    return static_cast<int>(All().size());
}

}  // namespace engine
