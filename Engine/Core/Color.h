// An RGBA colour of four floats.
#pragma once
#include <string>

namespace engine {

struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
    friend bool operator==(const Color&, const Color&) = default;
};

Color Lerp(const Color& a, const Color& b, float t);
// The BT.601 luma, 0.299 r + 0.587 g + 0.114 b; alpha does not enter.
float Luminance(const Color& c);
// "RRGGBB" (upper-case hex, no '#'), each channel clamped to [0, 1] and rounded.
std::string ToHtmlRgb(const Color& c);
// "RRGGBBAA".
std::string ToHtmlRgba(const Color& c);

}  // namespace engine
