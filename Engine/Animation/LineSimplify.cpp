#include "Engine/Animation/LineSimplify.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

float DistanceToLine(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float length = glm::length(ab);
    if (length == 0.f) return glm::length(p - a);
    return std::abs(ab.x * (a.y - p.y) - ab.y * (a.x - p.x)) / length;
}

// Marks the points to keep between `first` and `last` (both kept); iterative, so long lines are safe.
void MarkKept(const std::vector<glm::vec2>& points, float tolerance, std::vector<bool>& keep) {
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        float farthest = 0.f;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const float d = DistanceToLine(points[i], points[first], points[last]);
            if (d > farthest) {
                farthest = d;
                at = i;
            }
        }
        // Only a point between the ends splits a span (a negative tolerance would split for ever).
        if (at != first && farthest > tolerance) {
            keep[at] = true;
            spans.push_back({first, at});
            spans.push_back({at, last});
        }
    }
}

}  // namespace

std::vector<glm::vec2> SimplifyLine(const std::vector<glm::vec2>& points, float tolerance) {
    if (points.size() < 3) return points;
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    MarkKept(points, tolerance, keep);
    std::vector<glm::vec2> kept;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (keep[i]) kept.push_back(points[i]);
    return kept;
}

}  // namespace engine
