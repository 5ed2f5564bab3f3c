// Making tweens: values, transforms, fades, delayed calls and sequences. Each starts playing at once
// with the default ease (out-quad) on game time; see Tween.h for the settings.
#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"

namespace engine::tween {

namespace detail {
// A new tween of `duration` seconds, registered with the tween system.
std::shared_ptr<engine::detail::TweenCore> Make(float duration);

// Tweens what `get` reads to `end` through `set`; the start value is read when the tween first moves.
template <class V>
Tween To(std::function<V()> get, std::function<void(V)> set, V end, float duration) {
    auto core = Make(duration);
    auto from = std::make_shared<V>();
    auto to = std::make_shared<V>(end);
    core->startup = [get = std::move(get), from, to](bool relative) {
        *from = get();
        if (relative) *to = *from + *to;
    };
    core->apply = [set = std::move(set), from, to](float e) { set(*from + (*to - *from) * e); };
    return Tween(core);
}

template <class V>
Tween Value(V from, V to, float duration, std::function<void(V)> onStep) {
    return To<V>([from] { return from; }, std::move(onStep), to, duration);
}
}  // namespace detail

// Something whose whole subtree fades with one alpha (a fade group).
template <class T>
concept HasAlpha = std::is_base_of_v<Object, T> && requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
// Something drawn in one colour (an image, a sprite renderer, a label).
template <class T>
concept HasColor = std::is_base_of_v<Object, T> && requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

// A value from `from` to `to`; `onStep` receives every step's value. Bound to no object: use LinkTo.
Tween Value(float from, float to, float duration, std::function<void(float)> onStep);
Tween Value(glm::vec2 from, glm::vec2 to, float duration, std::function<void(glm::vec2)> onStep);
Tween Value(glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> onStep);

// Transform tweens, bound to the transform's object.
Tween Move(Transform& transform, glm::vec3 position, float duration);
Tween LocalMove(Transform& transform, glm::vec3 localPosition, float duration);
Tween LocalMoveY(Transform& transform, float localY, float duration);
Tween Scale(Transform& transform, glm::vec3 localScale, float duration);
Tween Scale(Transform& transform, float uniformScale, float duration);

// Fades a fade group's alpha, or the alpha of something's colour; bound to that object.
template <class T>
    requires HasAlpha<T> || HasColor<T>
Tween Fade(T& target, float alpha, float duration) {
    Tween tween = [&] {
        if constexpr (HasAlpha<T>) {
            return detail::To<float>([&target] { return static_cast<float>(target.alpha()); },
                                     [&target](float a) { target.SetAlpha(a); }, alpha, duration);
        } else {
            return detail::To<float>([&target] { return static_cast<Color>(target.color()).a; },
                                     [&target](float a) {
                                         Color c = target.color();
                                         c.a = a;
                                         target.SetColor(c);
                                     },
                                     alpha, duration);
        }
    }();
    return tween.LinkTo(target);
}

// Calls `callback` after `seconds` of the given clock.
Tween DelayedCall(float seconds, std::function<void()> callback, Clock clock = Clock::Game);

// An empty sequence; it plays once its items are added (in the same frame).
Sequence NewSequence();

}  // namespace engine::tween
