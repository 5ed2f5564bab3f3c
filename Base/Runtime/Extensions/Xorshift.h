// A seedable xorshift32 generator (shift triple 13, 17, 5) held by its caller and passed by reference,
// so that every draw advances the caller's own state. A state of 0 stays 0.
#pragma once
#include <cstdint>

#include "Base/Runtime/Extensions/ScaleToRange.h"

namespace Quarn::Base::Runtime::Extensions {

struct Xorshift {
    std::uint32_t state = 0;

    // The current state, then one step.
    std::uint32_t Next() {
        const std::uint32_t raw = state;
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return raw;
    }

    // An index in [min, max): min + floor(s * (max - min) / 2^32) of the state before the step; an
    // empty range still steps and gives min.
    int NextInRange(int min, int max) { return ScaleToRange(Next(), min, max); }
};

}  // namespace Quarn::Base::Runtime::Extensions
