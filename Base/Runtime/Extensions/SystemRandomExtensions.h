// Floats, signs and coin flips from a generator object's next double in [0, 1); one draw each.
#pragma once
#include <concepts>

namespace Quarn::Base::SystemRandomExtensions {

template <class R>
concept DoubleSource = requires(R& r) {
    { r.NextDouble() } -> std::convertible_to<double>;
};

// May be exactly 1: a double close enough to 1 rounds to the single-precision 1.
template <DoubleSource R>
float NextFloat(R& r) {
    return static_cast<float>(r.NextDouble());
}
template <DoubleSource R>
float NextFloat(R& r, float min, float max) {
    return (max - min) * NextFloat(r) + min;
}
// -1 below 0.5, else +1.
template <DoubleSource R>
float NextSign(R& r) {
    return r.NextDouble() < 0.5 ? -1.f : 1.f;
}
template <DoubleSource R>
int NextSignAsInt(R& r) {
    return r.NextDouble() < 0.5 ? -1 : 1;
}
// True from 0.5 upward.
template <DoubleSource R>
bool NextBool(R& r) {
    return r.NextDouble() >= 0.5;
}

}  // namespace Quarn::Base::SystemRandomExtensions
