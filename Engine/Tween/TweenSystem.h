// The frame-loop system that advances every free-standing tween after Tick, on its own clock.
#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Tween/TweenCore.h"

namespace engine {

class TweenSystem final : public System {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Tweens;
    void AfterTick() override;

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Tweens added and not yet killed.
    std::size_t ActiveCount() const;

private:
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
