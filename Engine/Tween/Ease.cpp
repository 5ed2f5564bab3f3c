/*
 * Computes the easing curves as pure functions of the fraction t. Evaluate picks the formula, and
 * the shared helpers supply the powers, the bounces and the elastic swings. Many in-out curves
 * come from InOut, which joins a half-size in curve to its own mirror image, so a change to an in
 * formula has to keep 0 at 0 and 1 at 1 for the halves to meet.
 */
#include "Engine/Tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the Back curves swing out: with this value InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
// InOut halves the curve it is given, so the factor is larger here to keep the dip at about -0.1.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, each shifted to its own low point. For t = 0.5 the second
// applies: t becomes about -0.045 and the result is 0.0156 + 0.75 = 0.7656. The offsets make
// neighbouring pieces meet at 1, so changing one number alone breaks the curve.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The formula gives about -0.0005 at 0, so the ends are set exactly; values outside 0..1 are
    // clamped as well.
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * (2.f * kPi / 3.f));
}

float OutElastic(float t) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * (2.f * kPi / 3.f)) + 1.f;
}

float InOutElastic(float t) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    const float c = 2.f * kPi / 4.5f;
    const float s = std::sin((20.f * t - 11.125f) * c);
    // Both halves meet at 0.5: there s is -1, giving 1 / 2 on the left and -1 / 2 + 1 on the
    // right.
    return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * s) / 2.f : std::pow(2.f, -20.f * t + 10.f) * s / 2.f + 1.f;
}

// Without the test the curve would start at 2^-10, about 0.001, and not at 0.
float InExpo(float t) { return t <= 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f); }
float OutExpo(float t) { return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t); }

// In-out curve made of an in curve for the first half and its mirror for the second.
template <class In>
float InOut(float t, In in) {
    // With a square and t = 0.75, the second half gives 1 - 0.5 * 0.5 / 2 = 0.875.
    return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f;
}

float Power(float t, int n) {
    float r = 1.f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) { return Power(t, n); }
// The in curve turned around: t = 0.25 with n = 2 gives 1 - 0.75 * 0.75 = 0.4375.
float OutPower(float t, int n) { return 1.f - Power(1.f - t, n); }

}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine: return std::sin(t * kPi / 2.f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOut(t, [](float x) { return InPower(x, 2); });
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOut(t, [](float x) { return InPower(x, 3); });
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOut(t, [](float x) { return InPower(x, 4); });
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOut(t, [](float x) { return InPower(x, 5); });
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return OutExpo(t);
        case Ease::InOutExpo: return t <= 0.f ? 0.f : t >= 1.f ? 1.f : InOut(t, InExpo);
        // t is not clamped, and the max keeps a value just above 1 from giving the square root of
        // a negative number, which is NaN.
        case Ease::InCirc: return 1.f - std::sqrt(std::max(0.f, 1.f - t * t));
        case Ease::OutCirc: return std::sqrt(std::max(0.f, 1.f - (t - 1.f) * (t - 1.f)));
        case Ease::InOutCirc: return InOut(t, [](float x) { return 1.f - std::sqrt(std::max(0.f, 1.f - x * x)); });
        case Ease::InBack: return t * t * ((kBack + 1.f) * t - kBack);
        case Ease::OutBack: return 1.f + (t - 1.f) * (t - 1.f) * ((kBack + 1.f) * (t - 1.f) + kBack);
        case Ease::InOutBack: return InOut(t, [](float x) { return x * x * ((kBackInOut + 1.f) * x - kBackInOut); });
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOutElastic(t);
        // The out curve turned around: t = 0.5 gives 1 - 0.7656 = 0.2344.
        case Ease::InBounce: return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](float x) { return 1.f - OutBounce(1.f - x); });
    }
    // Reached only by a value outside the enumerators, which is then treated as linear.
    return t;
}

}  // namespace engine
