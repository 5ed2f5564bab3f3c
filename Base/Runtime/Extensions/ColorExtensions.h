// Colours with their alpha replaced.
#pragma once
#include "Engine/Core/Color.h"

namespace Quarn::Base::ColorExtensions {

inline engine::Color WithAlpha(const engine::Color& color, float alpha) { return {color.r, color.g, color.b, alpha}; }
// The alpha channel of `alpha`.
inline engine::Color WithAlpha(const engine::Color& color, const engine::Color& alpha) { return WithAlpha(color, alpha.a); }

}  // namespace Quarn::Base::ColorExtensions
