/*
 * Turns a mode's component and object on and off together, and remembers each event listener
 * attached through its add methods. Leaving the mode walks that record to detach them, so a
 * listener added to an event directly is not covered. Init empties the record without detaching.
 */
#include "Base/Runtime/Components/GameMode.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"

namespace Quarn::Base {

void GameMode::Init(GameModeController* controller) {
    this->controller = controller;
    autoEventHandlers.clear();
}

void GameMode::OnEnter() {
    SetEnabled(true);
    gameObject().SetActive(true);
}

void GameMode::OnExit() {
    RemoveAllAutoEventListeners();
    SetEnabled(false);
    gameObject().SetActive(false);
}

void GameMode::AddAutoEventListener(engine::Event<>& sourceEvent, engine::Delegate<void()> listener) {
    autoEventHandlers.emplace_back(sourceEvent, listener);
    // The record takes the listener first, because the move leaves it unusable for a copy.
    sourceEvent.AddListener(std::move(listener));
}

void GameMode::AddUniqueAutoEventListener(engine::Event<>& sourceEvent, engine::Delegate<void()> listener) {
    const AutoEventHandler candidate(sourceEvent, listener);
    if (std::find(autoEventHandlers.begin(), autoEventHandlers.end(), candidate) != autoEventHandlers.end()) return;
    AddAutoEventListener(sourceEvent, std::move(listener));
}

void GameMode::RemoveAllAutoEventListeners() {
    // Records whose source event is gone are skipped.
    for (const AutoEventHandler& handler : autoEventHandlers)
        if (engine::Event<>* event = handler.LiveSourceEvent()) event->RemoveListener(handler.listener);
    autoEventHandlers.clear();
}

}  // namespace Quarn::Base
