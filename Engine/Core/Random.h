// The process-wide random generator (xorshift128), seedable so that headless runs repeat exactly.
#pragma once
#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // Integer in [min, max); `min` when the range is empty.
    static int Range(int min, int max);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1], both ends included.
    static float Value();
    // A random direction of length 1 in the plane.
    static glm::vec2 OnUnitCircle();
    static std::uint32_t NextUInt();
};

}  // namespace engine
