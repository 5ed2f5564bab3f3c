/*
 * Blends and weighs colours as floats; only the hex text rounds them to bytes.
 */
#include "Engine/Core/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {
// Clamping first keeps the result within 0 to 255, so two hex digits suffice and the text buffers
// fit. A channel of 0.5 gives 127.5, rounded to 128, or "80".
int Byte(float channel) { return static_cast<int>(std::nearbyint(std::clamp(channel, 0.f, 1.f) * 255.f)); }
}  // namespace

Color Lerp(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Luminance(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

std::string ToHtmlRgb(const Color& c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", Byte(c.r), Byte(c.g), Byte(c.b));
    return text;
}

std::string ToHtmlRgba(const Color& c) {
    char alpha[4];
    std::snprintf(alpha, sizeof alpha, "%02X", Byte(c.a));
    return ToHtmlRgb(c) + alpha;
}

}  // namespace engine
