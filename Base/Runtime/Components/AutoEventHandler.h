// A callback that a game mode attached to an engine event, recorded so that exiting the mode can
// detach it. The event is watched: one destroyed with its owner is skipped, never touched.
#pragma once
#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Event.h"

namespace Quarn::Base {

struct AutoEventHandler {
    AutoEventHandler(engine::Event<>& sourceEvent, engine::Delegate<void()> listener)
        : sourceEvent(&sourceEvent), listener(std::move(listener)), sourceLifetime(sourceEvent.Lifetime()) {}

    // The event, or nullptr once it has been destroyed.
    engine::Event<>* LiveSourceEvent() const { return sourceLifetime.expired() ? nullptr : sourceEvent; }

    // The same event object and a callback with the same target and operation.
    friend bool operator==(const AutoEventHandler& a, const AutoEventHandler& b) {
        return a.sourceEvent == b.sourceEvent && a.listener == b.listener;
    }

    engine::Event<>* const sourceEvent;
    const engine::Delegate<void()> listener;

private:
    std::weak_ptr<const void> sourceLifetime;
};

}  // namespace Quarn::Base
