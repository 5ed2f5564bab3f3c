// A navigation surface baked at run time from the colliders under its object: flat tops on the
// walkable layers become floor, colliders on the blocking layers cut it. Its crowd steers the agents
// standing on it; a rebuild keeps them walking.
#pragma once
#include <memory>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Navigation/NavMeshBake.h"
#include "Engine/Physics/Layers.h"

namespace engine {

class Crowd;

class NavigationSurface final : public Component {
public:
    NavigationSurface();
    ~NavigationSurface() override;

    NavMeshBakeSettings& settings() { return settings_; }
    // Colliders on these layers are ground (their flat tops become floor).
    LayerMask layerMask() const { return layerMask_; }
    void SetLayerMask(LayerMask mask) { layerMask_ = mask; }
    // Colliders on these layers cut the floor (border walls); they win over layerMask.
    LayerMask blockingLayers() const { return blockingLayers_; }
    void SetBlockingLayers(LayerMask mask) { blockingLayers_ = mask; }
    // The largest agent radius the crowd plans for (a setting of the crowd, not of the bake).
    float maxAgentRadius() const { return maxAgentRadius_; }
    // How many agents the crowd has room for when it is made (it grows when they do not fit). Room
    // costs about 2 KB an agent and next to no time; moving into a larger crowd makes every agent
    // plan its path again.
    int maxAgents() const { return maxAgents_; }
    // For the crowd made next (on enabling, or on the first bake); a crowd already made keeps its room.
    void SetMaxAgents(int count) { maxAgents_ = count; }

    // Bakes the surface from the current scene. On failure it logs why, keeps the previous mesh
    // and returns false.
    bool BuildNavMesh();
    bool hasMesh() const { return mesh_ != nullptr; }
    const NavMesh* navMesh() const { return mesh_.get(); }
    // The surface point nearest `source`, when one lies within `maxDistance`.
    bool SamplePosition(glm::vec3 source, float maxDistance, glm::vec3& result) const;
    Crowd* crowd() const { return crowd_.get(); }
    // The triangles a bake of the current scene starts from.
    NavMeshGeometry CollectGeometry() const;

    static void Fields(FieldList<NavigationSurface>& f);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void MakeCrowd();

    NavMeshBakeSettings settings_;
    LayerMask layerMask_ = Layers::kAll;
    LayerMask blockingLayers_;
    float maxAgentRadius_ = 0.5f;
    int maxAgents_ = 256;

    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<Crowd> crowd_;  // declared after the mesh it steers on, so freed before it
    bool registered_ = false;
};

}  // namespace engine
