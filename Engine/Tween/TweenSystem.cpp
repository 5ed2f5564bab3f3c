#include "Engine/Tween/TweenSystem.h"

#include <algorithm>

namespace engine {

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenSystem::AfterTick() {
    // Tweens made by callbacks during this walk first move in the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore& t = *tweens_[i];
        if (!t.nested) detail::Advance(t, DeltaTime(t.clock));
    }
    std::erase_if(tweens_, [](const auto& t) { return t->killed || t->nested; });
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed; }));
}

}  // namespace engine
