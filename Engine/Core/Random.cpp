/*
 * Keeps one process-wide xorshift128 state that InitState fills from a seed and NextUInt advances.
 * The other draws are computed from NextUInt, so the same seed and the same order of calls repeat
 * the same results.
 */
#include "Engine/Core/Random.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
struct State {
    std::uint32_t x, y, z, w;
};

State& GlobalState() {
    static State state{123456789u, 362436069u, 521288629u, 88675123u};
    return state;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    // Spread the seed with a multiplicative hash so that neighbouring seeds differ everywhere.
    State& s = GlobalState();
    s.x = seed;
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    if ((s.x | s.y | s.z | s.w) == 0) s.w = 1;
}

std::uint32_t Random::NextUInt() {
    State& s = GlobalState();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

int Random::Range(int min, int max) {
    // An empty range returns without drawing, so it does not advance the sequence.
    if (max <= min) return min;
    // Widened to 64 bits because max - min can exceed an int: the full int range gives a span of
    // 4294967295.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the draw instead of taking a remainder: a draw of 2147483648 with span 10 gives
    // offset 5. A draw is below 2^32, so the offset stays below span.
    const std::uint64_t offset = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float Random::Value() {
    // The remainder runs from 0 to 8388608 inclusive, which is what makes exactly 1 reachable; a
    // float holds each of these integers exactly.
    constexpr std::uint32_t steps = 1u << 23;
    return static_cast<float>(NextUInt() % (steps + 1)) / static_cast<float>(steps);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

glm::vec2 Random::OnUnitCircle() {
    const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace engine
