/*
 * Turns a component on and off through detail::Lifecycle and supplies default hooks that
 * unsubscribe themselves when first called.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Lifecycle.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the lifecycle calls, so isActiveAndEnabled already gives the new answer during
    // them.
    enabled_ = enabled;
    if (enabled && detail::Lifecycle::MayGoLive(*this)) detail::Lifecycle::MakeLive(*this);
    // A component that is not live has nothing to undo, hence the test of live_.
    if (!enabled && live_) detail::Lifecycle::MakeDead(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

// Reached only when a class does not override the hook: the frame loop stops calling it.
void Component::Tick() { detail::Lifecycle::DropHook(*this, detail::Hook::Tick); }
// An override must not call this base version, which would drop the hook.
void Component::LateTick() { detail::Lifecycle::DropHook(*this, detail::Hook::LateTick); }
void Component::PhysicsTick() { detail::Lifecycle::DropHook(*this, detail::Hook::PhysicsTick); }
void Component::ApplicationPaused(bool /*paused*/) { detail::Lifecycle::DropHook(*this, detail::Hook::Paused); }
void Component::ApplicationQuitting() { detail::Lifecycle::DropHook(*this, detail::Hook::Quitting); }

}  // namespace engine
