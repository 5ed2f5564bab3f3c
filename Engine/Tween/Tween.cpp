/*
 * Changes the core that a handle shares with its copies and the tween system; an empty handle does
 * nothing. Sequence methods work out a start time, and Place then hands the tween over to the
 * sequence. Settings return the handle so that calls can be chained.
 */
#include "Engine/Tween/Tween.h"

#include <algorithm>

namespace engine {

Tween& Tween::Ease(engine::Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::Loops(int count, LoopType type) {
    if (core_) {
        // -5 becomes -1 (for ever), 0 becomes 1 and 3 stays 3.
        core_->loops = count < 0 ? -1 : std::max(count, 1);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::Relative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
    if (core_) core_->clock = unscaled ? Clock::Unscaled : Clock::Game;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    if (core_) core_->delay = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::LinkTo(const Object& object) {
    if (core_) core_->links.push_back(object.Life());
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) detail::Kill(*core_, complete);
}

void Tween::Restart() {
    if (!core_ || core_->killed) return;
    detail::TweenCore& t = *core_;
    t.delayElapsed = 0.f;
    t.position = 0.f;
    t.completed = false;
    // Below zero, so that a callback placed at 0 counts as passed again.
    t.lastLocal = -1.f;
    t.lastLoop = 0;
    for (auto& item : t.items)
        if (item.tween) item.tween->completed = false;
    // Before the first move there is nothing to put back, and seeking would read the start value
    // too early.
    if (t.started) detail::Seek(t, 0.f);
}

Sequence& Sequence::Place(float at, const Tween& tween) {
    const auto& child = tween.Core();
    // A sequence placed in itself would be sought and killed without end.
    if (!core_ || !child || child == core_) return *this;
    child->nested = true;
    // Seek ignores delays, so the child's delay becomes part of its place: at 1 with a delay of
    // 0.5 it starts at 1.5 and, lasting 2, ends at 3.5.
    at += child->delay;
    child->delay = 0.f;
    core_->items.push_back({at, child, {}});
    core_->lastItemStart = at;
    core_->duration = std::max(core_->duration, at + child->TotalDuration());
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Place(core_ ? core_->duration : 0.f, tween); }

// Gaps and callbacks leave lastItemStart alone, so this lines up with the last tween placed.
Sequence& Sequence::Join(const Tween& tween) { return Place(core_ ? core_->lastItemStart : 0.f, tween); }

Sequence& Sequence::Insert(float seconds, const Tween& tween) { return Place(std::max(0.f, seconds), tween); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) core_->duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core_) core_->items.push_back({core_->duration, nullptr, std::move(callback)});
    return *this;
}

}  // namespace engine
