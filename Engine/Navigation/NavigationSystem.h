// Runs the navigation crowds after the frame's updates and places agents on their surfaces.
#pragma once
#include <vector>

#include "Engine/Core/Runtime.h"

namespace engine {

class NavigationAgent;
class NavigationSurface;

class NavigationSystem final : public System {
public:
    static NavigationSystem& Get() { return Runtime::GetSystem<NavigationSystem>(); }

    // After routines (0), tweens (100) and animators (200).
    int Order() const override { return 300; }
    void AfterTick() override;

    void Add(NavigationSurface& surface);
    void Remove(NavigationSurface& surface);
    void Add(NavigationAgent& agent);
    void Remove(NavigationAgent& agent);
    const std::vector<NavigationSurface*>& surfaces() const { return surfaces_; }

    // Puts an agent that is on no surface onto the surface it stands on: the one among its
    // parents first, then any other. False when none lies under it.
    bool Place(NavigationAgent& agent);
    void PlaceWaitingAgents();

private:
    std::vector<NavigationSurface*> surfaces_;
    std::vector<NavigationAgent*> agents_;
};

}  // namespace engine
