// Signs, coin flips and vectors from the engine's global generator (whose value lies in [0, 1] with
// both ends). The thresholds differ on purpose: Sign gives +1 at exactly 0.5, Bool gives false there.
#pragma once
#include <glm/vec3.hpp>

namespace Quarn::Base::EngineRandomHelper {

// +1 when value - 0.5 >= 0, else -1; one draw.
float Sign();
int SignAsInt();
// A range number between min and max, negated when a first value draw falls below 0.5; two draws.
float SignedRange(float min, float max);
// True when the value is strictly above 0.5; one draw.
bool Bool();
// Component-wise range draws, in the order x, y, z.
glm::vec3 Range(glm::vec3 min, glm::vec3 max);

}  // namespace Quarn::Base::EngineRandomHelper
