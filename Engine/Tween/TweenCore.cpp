#include "Engine/Tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/Guarded.h"

namespace engine::detail {
namespace {

void Call(const std::function<void()>& callback) {
    if (callback) Guarded(callback);
}

// Kills a tween and, for a sequence, every tween it drives, so no one waits on them for ever.
void MarkKilled(TweenCore& t) {
    t.killed = true;
    for (SequenceItem& item : t.items)
        if (item.tween) MarkKilled(*item.tween);
}

void StartOnce(TweenCore& t) {
    if (t.started) return;
    t.started = true;
    if (t.startup) Guarded([&] { t.startup(t.relative); });
}

// Moves the children of a sequence to `local` seconds into one loop of it. The new time is kept
// first, so a callback that seeks the sequence again (completing it, say) does not fire twice.
void SeekItems(TweenCore& sequence, float local) {
    const float from = std::exchange(sequence.lastLocal, local);
    for (SequenceItem& item : sequence.items) {
        if (sequence.killed) return;
        if (item.callback) {
            if (from < item.at && item.at <= local) Call(item.callback);
            continue;
        }
        TweenCore& child = *item.tween;
        if (child.killed) continue;
        const float childTime = local - item.at;
        if (childTime < 0.f && !child.started) continue;
        const float total = child.TotalDuration();
        Seek(child, std::clamp(childTime, 0.f, total));
        if (child.killed) continue;
        Call(child.onUpdate);
        if (childTime >= total && !child.completed) {
            child.completed = true;
            Call(child.onComplete);
        }
    }
}

// A new loop of a restarting sequence: finish the children of the last one, then start over.
void WrapItems(TweenCore& sequence) {
    SeekItems(sequence, sequence.duration);
    sequence.lastLocal = -1.f;
    for (SequenceItem& item : sequence.items)
        if (item.tween) item.tween->completed = false;
}

}  // namespace

bool TweenCore::LinksAlive() const {
    return std::all_of(links.begin(), links.end(), [](const auto& life) { return life->alive; });
}

void Seek(TweenCore& t, float position) {
    if (!t.LinksAlive()) {
        MarkKilled(t);
        return;
    }
    StartOnce(t);
    int loop = 0;
    float fraction = 1.f;
    if (t.duration > 0.f) {
        if (t.loops >= 0 && position >= t.TotalDuration()) {
            loop = std::max(t.loops - 1, 0);
        } else {
            loop = static_cast<int>(std::floor(position / t.duration));
            fraction = (position - static_cast<float>(loop) * t.duration) / t.duration;
        }
    }
    if (t.loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.f - fraction;
    if (t.items.empty()) {
        if (t.apply) t.apply(Evaluate(t.ease, fraction));
        return;
    }
    if (loop != t.lastLoop && t.loopType == LoopType::Restart) WrapItems(t);
    t.lastLoop = loop;
    SeekItems(t, fraction * t.duration);
}

void Advance(TweenCore& t, float dt) {
    if (t.killed) return;
    if (!t.LinksAlive()) {
        MarkKilled(t);
        return;
    }
    if (t.delayElapsed < t.delay) {
        t.delayElapsed += dt;
        if (t.delayElapsed < t.delay) return;
        dt = t.delayElapsed - t.delay;
    }
    t.position += dt;
    const bool ends = t.loops >= 0 && t.position >= t.TotalDuration();
    if (ends) t.position = t.TotalDuration();
    Seek(t, t.position);
    if (t.killed) return;
    Call(t.onUpdate);
    // OnUpdate may have completed the tween already.
    if (ends && !t.completed) {
        t.completed = true;
        MarkKilled(t);
        Call(t.onComplete);
    }
}

void Kill(TweenCore& t, bool complete) {
    if (t.killed) return;
    if (complete && !t.completed) {
        t.position = t.loops < 0 ? t.duration : t.TotalDuration();
        Seek(t, t.position);
        t.completed = true;
        if (!t.killed) {
            MarkKilled(t);
            Call(t.onComplete);
        }
    }
    MarkKilled(t);
}

}  // namespace engine::detail
