/*
 * Turns draws from the engine's one global generator into signs, coin flips and vectors, so each
 * call also advances the sequence other users of that generator see. The sign functions share one
 * threshold test.
 */
#include "Base/Runtime/Extensions/EngineRandomHelper.h"

#include "Engine/Core/Random.h"

namespace Quarn::Base::EngineRandomHelper {
namespace {
bool UpperHalf(float value) { return value - 0.5f >= 0.f; }
}  // namespace

float Sign() { return UpperHalf(engine::Random::Value()) ? 1.f : -1.f; }

int SignAsInt() { return UpperHalf(engine::Random::Value()) ? 1 : -1; }

float SignedRange(float min, float max) {
    // The sign is drawn before the magnitude; swapping the two draws would change the results for
    // a given generator state. A range of 2 to 5 gives values in 2..5 or -5..-2.
    const bool positive = UpperHalf(engine::Random::Value());
    const float r = engine::Random::Range(min, max);
    return positive ? r : -r;
}

bool Bool() { return engine::Random::Value() > 0.5f; }

glm::vec3 Range(glm::vec3 min, glm::vec3 max) {
    const float x = engine::Random::Range(min.x, max.x);
    const float y = engine::Random::Range(min.y, max.y);
    const float z = engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

}  // namespace Quarn::Base::EngineRandomHelper
