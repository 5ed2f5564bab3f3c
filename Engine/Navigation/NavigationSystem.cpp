/*
 * Matches enabled agents with surfaces and steps every crowd once per tick. An agent that finds no
 * surface stays in the enabled list and is tried again after each tick and each bake, so agents
 * and surfaces may be enabled in any order.
 */
#include "Engine/Navigation/NavigationSystem.h"

#include "Engine/Core/EnabledList.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationSurface.h"

namespace engine {

void NavigationSystem::Add(NavigationAgent& agent) {
    EnabledList<NavigationAgent>::Add(agent);
    Place(agent);
}

void NavigationSystem::Remove(NavigationAgent& agent) { EnabledList<NavigationAgent>::Remove(agent); }

bool NavigationSystem::Place(NavigationAgent& agent) {
    if (agent.isOnNavMesh()) return true;
    const glm::vec3 position = agent.transform().position();
    NavigationSurface* own = agent.GetComponentInParent<NavigationSurface>();
    if (own && own->crowd() && own->crowd()->Add(agent, position)) return true;
    bool placed = false;
    EnabledList<NavigationSurface>::ForEach([&](NavigationSurface& surface) {
        // ForEach visits every surface, so `placed` turns the visits after a success into no-ops;
        // `own` is skipped because it was tried above.
        if (!placed && &surface != own && surface.crowd()) placed = surface.crowd()->Add(agent, position);
    });
    return placed;
}

void NavigationSystem::PlaceWaitingAgents() {
    EnabledList<NavigationAgent>::ForEach([this](NavigationAgent& agent) { Place(agent); });
}

void NavigationSystem::AfterTick() {
    PlaceWaitingAgents();
    const float dt = Time::deltaTime();
    // With no time elapsed, waiting agents have still been placed, but no crowd moves.
    if (dt <= 0.f) return;
    EnabledList<NavigationSurface>::ForEach([dt](NavigationSurface& surface) {
        if (Crowd* crowd = surface.crowd()) crowd->Update(dt);
    });
}

}  // namespace engine
