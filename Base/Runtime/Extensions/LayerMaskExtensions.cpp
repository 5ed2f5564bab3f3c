/*
 * Assembles layer masks in unsigned bits and converts to the signed mask value last, so layer 31
 * can use the top bit.
 */
#include "Base/Runtime/Extensions/LayerMaskExtensions.h"

#include <cstdint>

namespace Quarn::Base {
namespace {
engine::LayerMask FromBits(std::uint32_t bits) { return engine::LayerMask(static_cast<std::int32_t>(bits)); }
}  // namespace

engine::LayerMask LayerMaskExtensions::Mask(int layerIndex) {
    // Index 33 becomes 33 & 31 = 1, giving mask 2; index -1 becomes 31.
    return FromBits(1u << (static_cast<unsigned>(layerIndex) & 31u));
}

engine::LayerMask LayerMaskHelper::GetMask(std::span<const int> layers) {
    std::uint32_t bits = 0;
    // Layers 1 and 3 give 2 | 8 = 10; a repeated layer changes nothing.
    for (const int layer : layers)
        if (layer >= 0 && layer <= 31) bits |= 1u << layer;
    return FromBits(bits);
}

engine::LayerMask LayerMaskHelper::GetMaskExcluding(std::span<const int> layers) { return ~GetMask(layers); }

}  // namespace Quarn::Base
