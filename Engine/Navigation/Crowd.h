// The agents of one navigation surface, steered together (DetourCrowd) so that they avoid each other.
// The crowd survives a rebuild of its surface: its agents move onto the new mesh where they stand.
#pragma once
#include <memory>
#include <vector>

#include <DetourCrowd.h>
#include <glm/vec3.hpp>

#include "Engine/Navigation/NavMeshBake.h"

namespace engine {

class NavigationAgent;

inline glm::vec3 FromDetour(const float* p) { return {p[0], p[1], p[2]}; }

class Crowd {
public:
    Crowd(const dtNavMesh& mesh, float maxAgentRadius);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    // Places the agent at the surface point nearest `position`; false when none lies near.
    bool Add(NavigationAgent& agent, glm::vec3 position);
    void Remove(NavigationAgent& agent);
    // Moves every agent onto `mesh` where it stands, keeping velocity and destination.
    void Reattach(const dtNavMesh& mesh);
    // Pushes the agents' objects and settings in, steers `dt` seconds, writes positions back.
    void Update(float dt);

    // Starts the agent's walk to the surface point nearest `target`; false when none lies near.
    bool RequestTarget(NavigationAgent& agent, glm::vec3 target);
    dtCrowd& crowd() { return *crowd_; }
    const dtCrowd& crowd() const { return *crowd_; }
    dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return filter_; }
    int agentCount() const;

private:
    struct CrowdFree {
        void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
    };
    void Init(const dtNavMesh& mesh, int capacity);
    dtPolyRef Nearest(glm::vec3 point, glm::vec3& nearest) const;
    void Rehome(const dtNavMesh& mesh, int capacity);
    void PushIn(NavigationAgent& agent);
    void WriteBack(NavigationAgent& agent);

    std::unique_ptr<dtCrowd, CrowdFree> crowd_;
    NavMeshQueryPtr query_;
    dtQueryFilter filter_;
    std::vector<NavigationAgent*> agents_;  // by crowd index; nullptr for a free slot
    float maxAgentRadius_;
};

}  // namespace engine
