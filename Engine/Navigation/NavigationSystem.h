// Runs the navigation crowds after the frame's updates and places agents on their surfaces.
#pragma once
#include "Engine/Core/Runtime.h"

namespace engine {

class NavigationAgent;

class NavigationSystem final : public System {
public:
    static NavigationSystem& Get() { return Runtime::GetSystem<NavigationSystem>(); }

    static constexpr SystemSlot kSlot = SystemSlot::Navigation;
    void AfterTick() override;

    // The agent joins the enabled agents and is placed on a surface if one lies under it.
    void Add(NavigationAgent& agent);
    void Remove(NavigationAgent& agent);

    // Puts an agent that is on no surface onto the surface it stands on: the one among its
    // parents first, then any other. False when none lies under it.
    bool Place(NavigationAgent& agent);
    void PlaceWaitingAgents();
};

}  // namespace engine
