// A game mode: shown (enabled, its object active) while it is current and hidden otherwise. Callbacks
// it attaches to engine events through its listener operations are detached when it is exited.
#pragma once
#include <vector>

#include "Base/Runtime/Components/AutoEventHandler.h"
#include "Base/Runtime/Components/IGameMode.h"
#include "Engine/Core/Component.h"

namespace Quarn::Base {

class GameMode : public engine::Component, public IGameMode {
public:
    // Records the controller and starts an empty record of attached callbacks.
    void Init(GameModeController* controller) override;
    // Enables the mode and activates its object. Overrides call the base first.
    void OnEnter() override;
    // Detaches every recorded callback, then disables the mode and deactivates its object.
    void OnExit() override;
    // Called when the current mode is selected again.
    void OnReset() override {}

protected:
    // Attaches the callback and records it; the same pair may be attached and recorded several times.
    void AddAutoEventListener(engine::Event<>& sourceEvent, engine::Delegate<void()> listener);
    // As AddAutoEventListener unless an equal pair is already recorded.
    void AddUniqueAutoEventListener(engine::Event<>& sourceEvent, engine::Delegate<void()> listener);

    GameModeController* controller = nullptr;

private:
    void RemoveAllAutoEventListeners();

    std::vector<AutoEventHandler> autoEventHandlers;
};

}  // namespace Quarn::Base
