/*
 * Turns the colliders under an object into a walkable mesh and keeps a crowd on it. A crowd exists
 * only while the component is enabled and holds a mesh, so it is made by Enabled or by the first
 * successful bake, whichever comes last. Disabling drops the crowd but keeps the mesh, so enabling
 * again needs no new bake.
 */
#include "Engine/Navigation/NavigationSurface.h"

#include <fmt/format.h>

#include "Engine/Assets/Fields.h"
#include "Engine/Physics/LayerMaskField.h"
#include "Engine/Core/EnabledList.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationSystem.h"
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
    f("maxAgents", &NavigationSurface::maxAgents_);
}

void NavigationSurface::Enabled() {
    EnabledList<NavigationSurface>::Add(*this);
    NavigationSystem::Get();
    registered_ = true;
    // A mesh baked while the component was disabled, or kept from an earlier enabling, gets its
    // crowd here; otherwise BuildNavMesh makes it later.
    if (mesh_) MakeCrowd();
}

void NavigationSurface::MakeCrowd() { crowd_ = std::make_unique<Crowd>(*mesh_, maxAgentRadius_, maxAgents_); }

void NavigationSurface::Disabled() {
    crowd_.reset();  // its agents wait for a surface again
    EnabledList<NavigationSurface>::Remove(*this);
    registered_ = false;
}

NavMeshGeometry NavigationSurface::CollectGeometry() const {
    NavMeshGeometry geometry;
    for (const Collider* c : GetComponentsInChildren<Collider>()) {
        if (!c->enabled() || c->isTrigger()) continue;
        if (c->GetComponentInParent<NavigationAgent>()) continue;  // walkers are not ground
        const int layer = c->gameObject().layer();
        // Blocking is tested first, so a collider whose layer is in both masks only cuts the
        // floor; one in neither mask adds nothing.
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
    const std::unique_ptr<NavMesh> previous = std::move(mesh_);  // freed once the crowd has left it
    mesh_ = std::move(baked.mesh);
    // An existing crowd moves to the new mesh while the old one is still alive.
    if (crowd_) crowd_->Reattach(*mesh_);
    else if (registered_) MakeCrowd();
    // The new floor may lie under agents that found none before, so they are tried again at once.
    if (registered_) NavigationSystem::Get().PlaceWaitingAgents();
    return true;
}

bool NavigationSurface::SamplePosition(glm::vec3 source, float maxDistance, glm::vec3& result) const {
    return mesh_ && mesh_->SamplePosition(source, maxDistance, result);
}

}  // namespace engine
