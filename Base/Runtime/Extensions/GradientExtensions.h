// Colour gradients run backwards.
#pragma once
#include "Engine/Animation/Gradient.h"

namespace Quarn::Base::GradientExtensions {

// A new gradient whose keys are the source's in reverse order at times 1 - t; the source's mode is
// not copied (the result blends).
engine::Gradient Reverse(const engine::Gradient& gradient);

}  // namespace Quarn::Base::GradientExtensions
