// A seedable xorshift32 generator (shift triple 13, 17, 5) held by its caller and passed by reference,
// so that every draw advances the caller's own state. A state of 0 stays 0.
#pragma once
#include <cstdint>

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

    // An index in [min, max): min + floor(s * (max - min) / 2^32) of the state before the step.
    int NextInRange(int min, int max) {
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        const std::uint64_t offset = (static_cast<std::uint64_t>(Next()) * span) >> 32;
        return static_cast<int>(min + static_cast<std::int64_t>(offset));
    }
};

}  // namespace Quarn::Base::Runtime::Extensions
