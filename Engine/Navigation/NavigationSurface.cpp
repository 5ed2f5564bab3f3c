#include "Engine/Navigation/NavigationSurface.h"

#include <fmt/format.h>

#include "Engine/Assets/Fields.h"
#include "Engine/Physics/LayerMaskField.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Navigation/NearestPoly.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ColliderGeometry.h"

namespace engine {

NavigationSurface::NavigationSurface() = default;
NavigationSurface::~NavigationSurface() = default;

void NavigationSurface::Fields(FieldList<NavigationSurface>& f) {
    f("settings", &NavigationSurface::settings_);
    f("layerMask", &NavigationSurface::layerMask_);
    f("blockingLayers", &NavigationSurface::blockingLayers_);
    f("maxAgentRadius", &NavigationSurface::maxAgentRadius_);
}

void NavigationSurface::Enabled() {
    NavigationSystem::Get().Add(*this);
    registered_ = true;
    if (mesh_) crowd_ = std::make_unique<Crowd>(*mesh_, maxAgentRadius_);
}

void NavigationSurface::Disabled() {
    crowd_.reset();  // its agents wait for a surface again
    NavigationSystem::Get().Remove(*this);
    registered_ = false;
}

NavMeshGeometry NavigationSurface::CollectGeometry() const {
    NavMeshGeometry geometry;
    for (const Collider* c : GetComponentsInChildren<Collider>()) {
        if (!c->enabled() || c->isTrigger()) continue;
        if (c->GetComponentInParent<NavigationAgent>()) continue;  // walkers are not ground
        const int layer = c->gameObject().layer();
        if (Layers::InMask(layer, blockingLayers_)) AppendColliderTriangles(*c, geometry.blocking);
        else if (Layers::InMask(layer, layerMask_)) AppendColliderTriangles(*c, geometry.walkable);
    }
    return geometry;
}

bool NavigationSurface::BuildNavMesh() {
    NavMeshBakeResult baked = BakeNavMesh(CollectGeometry(), settings_);
    if (!baked.mesh) {
        Log::Error(fmt::format("Navigation surface \"{}\" was not built: {}", gameObject().name(), baked.error));
        return false;
    }
    NavMeshPtr previous = std::move(mesh_);  // freed once the crowd has left it
    mesh_ = std::move(baked.mesh);
    query_ = MakeNavMeshQuery(*mesh_);
    if (crowd_) crowd_->Reattach(*mesh_);
    else if (registered_) crowd_ = std::make_unique<Crowd>(*mesh_, maxAgentRadius_);
    if (registered_) NavigationSystem::Get().PlaceWaitingAgents();
    return true;
}

bool NavigationSurface::SamplePosition(glm::vec3 source, float maxDistance, glm::vec3& result) const {
    if (!query_ || !(maxDistance >= 0.f)) return false;
    const dtQueryFilter filter;
    glm::vec3 nearest;
    if (!FindNearestPoly(*query_, filter, source, glm::vec3(maxDistance), nearest)) return false;
    if (glm::length(nearest - source) > maxDistance) return false;
    result = nearest;
    return true;
}

}  // namespace engine
