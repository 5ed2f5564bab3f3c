// A selection of layers as a 32-bit mask (bit i selects layer i). A layer index is a plain int; the
// mask is its own type with an explicit constructor, so that one is never passed for the other.
#pragma once
#include <cstdint>

namespace engine {

struct LayerMask {
    std::int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::int32_t bits) : value(bits) {}

    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(value | other.value); }
    constexpr LayerMask operator&(LayerMask other) const { return LayerMask(value & other.value); }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace engine
