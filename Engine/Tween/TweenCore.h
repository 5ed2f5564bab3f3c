// Engine-internal: the state of one tween or sequence, shared by its handles and the tween system.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Tween/Clock.h"
#include "Engine/Tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

struct TweenCore;

// A child of a sequence: a tween placed at a time, or a callback fired when the sequence passes it.
struct SequenceItem {
    float at = 0.f;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
};

struct TweenCore {
    // Set up once, when the tween first moves after its delay (captures start values).
    std::function<void(bool relative)> startup;
    // Applies the eased fraction (0 start, 1 end; may overshoot) to the target.
    std::function<void(float)> apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    float duration = 0.f;
    float delay = 0.f;
    engine::Ease ease = kDefaultEase;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Game;
    bool relative = false;
    // The objects whose destruction kills the tween (its target, and any linked object).
    std::vector<std::shared_ptr<LifeToken>> links;

    std::vector<SequenceItem> items;  // sequences only
    float lastItemStart = 0.f;
    float lastLocal = -1.f;  // sequence time of the previous seek; callbacks fire when passed
    int lastLoop = 0;

    float delayElapsed = 0.f;
    float position = 0.f;  // time since the delay ended, over all loops
    bool started = false;
    bool killed = false;
    bool completed = false;
    bool nested = false;  // driven by a sequence, not by the tween system

    bool LinksAlive() const;
    float TotalDuration() const { return loops < 0 ? duration : duration * static_cast<float>(loops); }
};

// Advances a free-standing tween by `dt` seconds of its clock; completes it at its end.
void Advance(TweenCore& tween, float dt);
// Places the tween at `position` (seconds after its delay), applying the eased value.
void Seek(TweenCore& tween, float position);
// Jumps to the end (with callbacks when `complete`) and marks the tween killed.
void Kill(TweenCore& tween, bool complete);

}  // namespace detail
}  // namespace engine
