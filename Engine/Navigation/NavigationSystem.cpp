#include "Engine/Navigation/NavigationSystem.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationSurface.h"

namespace engine {

void NavigationSystem::Add(NavigationSurface& surface) { surfaces_.push_back(&surface); }
void NavigationSystem::Remove(NavigationSurface& surface) { std::erase(surfaces_, &surface); }

void NavigationSystem::Add(NavigationAgent& agent) {
    agents_.push_back(&agent);
    Place(agent);
}

void NavigationSystem::Remove(NavigationAgent& agent) { std::erase(agents_, &agent); }

bool NavigationSystem::Place(NavigationAgent& agent) {
    if (agent.isOnNavMesh()) return true;
    const glm::vec3 position = agent.transform().position();
    NavigationSurface* own = agent.GetComponentInParent<NavigationSurface>();
    if (own && own->crowd() && own->crowd()->Add(agent, position)) return true;
    for (NavigationSurface* surface : surfaces_)
        if (surface != own && surface->crowd() && surface->crowd()->Add(agent, position)) return true;
    return false;
}

void NavigationSystem::PlaceWaitingAgents() {
    for (NavigationAgent* agent : agents_) Place(*agent);
}

void NavigationSystem::AfterTick() {
    PlaceWaitingAgents();
    const float dt = Time::deltaTime();
    if (dt <= 0.f) return;
    for (NavigationSurface* surface : surfaces_)
        if (Crowd* crowd = surface->crowd()) crowd->Update(dt);
}

}  // namespace engine
