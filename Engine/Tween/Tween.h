// A handle to a running tween or sequence. Tweens start playing when made (see Tweens.h), advance in
// the frame loop after Tick, and are killed when they end or when an object they are bound to (their
// target, or one given to LinkTo) is destroyed. A handle to a killed tween stays safe to use.
//
//   tween::Scale(icon->transform(), glm::vec3(1.175f), 0.25f).Ease(engine::Ease::OutCubic).Unscaled();
#pragma once
#include <functional>
#include <memory>

#include "Engine/Tween/TweenCore.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Settings; change them in the frame the tween is made, before it first moves.
    Tween& Ease(engine::Ease ease);
    // `count` plays in all (-1: for ever; 0 counts as 1); Yoyo plays every other loop backwards.
    Tween& Loops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& Relative(bool relative = true);
    // Counts unscaled time instead of game time.
    Tween& Unscaled(bool unscaled = true);
    Tween& Delay(float seconds);
    // Called after every step, the last one included.
    Tween& OnUpdate(std::function<void()> callback);
    // Called once, when the tween reaches its end or is killed with completion.
    Tween& OnComplete(std::function<void()> callback);
    // Kills the tween, without callbacks, once `object` is destroyed.
    Tween& LinkTo(const Object& object);

    // Stops the tween; with `complete`, first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Plays again from the start (delay included); a killed tween stays killed.
    void Restart();

    // True until the tween ends or is killed.
    bool IsActive() const { return core_ && !core_->killed; }
    bool IsComplete() const { return core_ && core_->completed; }
    // One loop's length in seconds.
    float Duration() const { return core_ ? core_->duration : 0.f; }
    // Seconds played since the delay ended, over all loops.
    float Elapsed() const { return core_ ? core_->position : 0.f; }

    const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

// Tweens and callbacks on one timeline. A tween added to a sequence is driven by it from then on.
class Sequence : public Tween {
public:
    using Tween::Tween;

    // Places `tween` at the end of the timeline.
    Sequence& Append(const Tween& tween);
    // Places `tween` at the start time of the item added last.
    Sequence& Join(const Tween& tween);
    // Places `tween` at `seconds` from the start.
    Sequence& Insert(float seconds, const Tween& tween);
    // Adds an empty gap at the end.
    Sequence& AppendInterval(float seconds);
    // Calls `callback` when the timeline reaches its current end.
    Sequence& AppendCallback(std::function<void()> callback);

private:
    Sequence& Place(float at, const Tween& tween);
};

}  // namespace engine
