// Layer masks from layer indices. A layer index is an int and a mask an engine::LayerMask, so the one
// cannot be passed for the other.
#pragma once
#include <span>

#include "Engine/Core/LayerMask.h"

namespace Quarn::Base {

namespace LayerMaskExtensions {

// The one-bit mask of a layer index; only its low five bits count (32 is layer 0 again).
engine::LayerMask Mask(int layerIndex);

}  // namespace LayerMaskExtensions

namespace LayerMaskHelper {

// The layers with indices in 0..31; others add nothing.
engine::LayerMask GetMask(std::span<const int> layers);
// Every layer but those.
engine::LayerMask GetMaskExcluding(std::span<const int> layers);

}  // namespace LayerMaskHelper
}  // namespace Quarn::Base
