// Polyline simplification (Ramer-Douglas-Peucker): keeps the points that lie farther than `tolerance`
// from the line of the kept points around them; the first and last points always stay.
#pragma once
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

std::vector<glm::vec2> SimplifyLine(const std::vector<glm::vec2>& points, float tolerance);

}  // namespace engine
