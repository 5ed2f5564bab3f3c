/*
 * Builds tween cores and adds them to the tween system, which moves them from its next walk on.
 * The transform tweens differ only in the getter and setter they pass to OnTransform; the getter
 * runs at the first move, so a delayed tween starts from where the transform is by then. Delayed
 * calls and sequences have no value to apply and use the core for its timing.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Tween/TweenSystem.h"

namespace engine::tween {

namespace detail {
std::shared_ptr<engine::detail::TweenCore> Make(float duration) {
    auto core = std::make_shared<engine::detail::TweenCore>();
    // With a duration of 0, Seek keeps its fraction at 1, so the tween lands on its end value at
    // the first move.
    core->duration = std::max(0.f, duration);
    Runtime::GetSystem<TweenSystem>().Add(core);
    return core;
}
}  // namespace detail

namespace {
// A transform tween: reads and writes one property of `transform`, bound to its object.
template <class V, class Get, class Set>
Tween OnTransform(Transform& transform, V end, float duration, Get get, Set set) {
    // The lambdas hold a bare pointer. The link added below is what stops them: Advance and Seek
    // check it before calling either one.
    Transform* t = &transform;
    Tween tween = detail::To<V>([t, get] { return get(*t); }, [t, set](V v) { set(*t, v); }, end, duration);
    return tween.LinkTo(transform.gameObject());
}
}  // namespace

Tween Value(float from, float to, float duration, std::function<void(float)> onStep) {
    // The fixed start also counts for Relative: from 2 to 3 then runs from 2 to 5.
    return detail::Value<float>(from, to, duration, std::move(onStep));
}
Tween Value(glm::vec2 from, glm::vec2 to, float duration, std::function<void(glm::vec2)> onStep) {
    return detail::Value<glm::vec2>(from, to, duration, std::move(onStep));
}
Tween Value(glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> onStep) {
    return detail::Value<glm::vec3>(from, to, duration, std::move(onStep));
}

Tween Move(Transform& transform, glm::vec3 position, float duration) {
    return OnTransform(
        transform, position, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, glm::vec3 p) { t.SetPosition(p); });
}

Tween LocalMove(Transform& transform, glm::vec3 localPosition, float duration) {
    return OnTransform(
        transform, localPosition, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, glm::vec3 p) { t.SetLocalPosition(p); });
}

Tween LocalMoveY(Transform& transform, float localY, float duration) {
    return OnTransform(
        transform, localY, duration, [](Transform& t) { return t.localPosition().y; },
        [](Transform& t, float y) {
            // Reads the position afresh at each step, so x and z stay free for other code to move.
            glm::vec3 p = t.localPosition();
            p.y = y;
            t.SetLocalPosition(p);
        });
}

Tween Scale(Transform& transform, glm::vec3 localScale, float duration) {
    return OnTransform(
        transform, localScale, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, glm::vec3 s) { t.SetLocalScale(s); });
}

Tween Scale(Transform& transform, float uniformScale, float duration) {
    return Scale(transform, glm::vec3(uniformScale), duration);
}

Tween DelayedCall(float seconds, std::function<void()> callback, Clock clock) {
    // The wait is the duration, not a delay, so Kill(true) on the handle makes the call at once
    // and a plain Kill cancels it.
    Tween tween(detail::Make(seconds));
    tween.Core()->clock = clock;
    return tween.OnComplete(std::move(callback));
}

Sequence NewSequence() {
    // Placing items makes the duration grow from 0. Left empty, the sequence would reach its end,
    // and be killed, the first time it is advanced.
    auto core = detail::Make(0.f);
    core->ease = Ease::Linear;
    return Sequence(core);
}

}  // namespace engine::tween
