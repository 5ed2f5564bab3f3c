/*
 * Evaluates colour and alpha as two independent key lists that share one mode, so their key counts
 * and times may differ. Both go through Sample, which scans for the first key at or after the
 * time.
 */
#include "Engine/Animation/Gradient.h"

namespace engine {
namespace {

// The value of sorted keys at `time`: blended between neighbours, or the next key's value when fixed.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value none, Get get) {
    // Without keys the caller's fallback applies: white for colour, 1 for alpha.
    if (keys.empty()) return none;
    if (time <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // Relies on ascending times. With keys at 0, 0.5 and 1, time 0.3 stops at 0.5: Fixed
        // returns that key's value, and Blend mixes with t = 0.6.
        if (time > b.time) continue;
        if (mode == GradientMode::Fixed) return get(b);
        const float span = b.time - a.time;
        const float t = span <= 0.f ? 1.f : (time - a.time) / span;
        return get(a) + (get(b) - get(a)) * t;
    }
    return get(keys.back());
}

// Gives colour the three operators that Sample's blend needs, without alpha.
struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float t) const { return {r * t, g * t, b * t}; }
};

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::White(), 0.f}, {Color::White(), 1.f}}, alphaKeys_{{1.f, 0.f}, {1.f, 1.f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const Rgb rgb = Sample(colorKeys_, time, mode_, Rgb{1.f, 1.f, 1.f},
                           [](const GradientColorKey& k) { return Rgb{k.color.r, k.color.g, k.color.b}; });
    const float alpha = Sample(alphaKeys_, time, mode_, 1.f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace engine
