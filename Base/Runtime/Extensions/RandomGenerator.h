// A seedable random generator object shared by reference (a Mersenne twister underneath), for callers
// that keep a random stream of their own apart from the engine's global generator.
#pragma once
#include <cstdint>
#include <random>

#include "Base/Runtime/Extensions/ScaleToRange.h"

namespace Quarn::Base::Runtime::Extensions {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 5489u) : engine(seed) {}

    // A non-negative integer.
    int Next() { return static_cast<int>(engine() >> 1); }
    // An integer uniform in [min, max); min when the range is empty.
    int Next(int min, int max) {
        if (max <= min) return min;
        return ScaleToRange(static_cast<std::uint32_t>(engine()), min, max);
    }
    // A double uniform in [0, 1), with 53 random bits.
    double NextDouble() {
        const std::uint64_t high = engine() >> 5;
        const std::uint64_t low = engine() >> 6;
        return static_cast<double>(high * 67108864u + low) / 9007199254740992.0;
    }

private:
    std::mt19937 engine;
};

}  // namespace Quarn::Base::Runtime::Extensions
