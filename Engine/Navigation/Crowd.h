// The agents of one navigation surface, steered together so that they avoid each other. It has room
// for a set number of agents; when full it moves into a crowd twice the size, and every agent keeps
// its place, its velocity and its destination (its path is planned again from where it stands). A
// rebuild of the surface moves the agents onto the new mesh the same way.
#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

struct dtCrowdAgent;

namespace engine {

class NavMesh;
class NavigationAgent;

class Crowd {
public:
    // Detour's neighbour grid keeps up to four entries per agent under 16-bit indices.
    static constexpr int kMaxCapacity = 0xffff / 4;

    // Room for `capacity` agents, kept within 1..kMaxCapacity.
    Crowd(const NavMesh& mesh, float maxAgentRadius, int capacity);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    // Places the agent at the surface point nearest `position`; false when none lies near, or when
    // the crowd is full at kMaxCapacity.
    bool Add(NavigationAgent& agent, glm::vec3 position);
    void Remove(NavigationAgent& agent);
    // Moves every agent onto `mesh` where it stands, keeping velocity and destination.
    void Reattach(const NavMesh& mesh);
    // Pushes the agents' objects and settings in, steers `dt` seconds, writes positions back.
    void Update(float dt);

    // Starts the agent's walk to the surface point nearest `target`; false when none lies near.
    bool RequestTarget(NavigationAgent& agent, glm::vec3 target);
    // Drops the agent's target and brakes it to a halt at its acceleration.
    void Halt(NavigationAgent& agent);
    int agentCount() const;
    int capacity() const { return static_cast<int>(agents_.size()); }
    const NavMesh& mesh() const { return *mesh_; }

    struct Detour;  // defined in Internal/DetourObjects.h
    Detour& detour() const { return *detour_; }

private:
    void Init(const NavMesh& mesh, int capacity);
    void Rehome(const NavMesh& mesh, int capacity);
    void PushIn(NavigationAgent& agent, float dt);
    void WriteBack(NavigationAgent& agent);
    // Notes whether the agent's path is partial, and ends its walk once it has come within its
    // stopping distance of the path's end.
    void FollowPath(NavigationAgent& agent, dtCrowdAgent& ag);

    const NavMesh* mesh_ = nullptr;
    std::unique_ptr<Detour> detour_;
    std::vector<NavigationAgent*> agents_;  // by crowd index; nullptr for a free slot
    float maxAgentRadius_;
};

}  // namespace engine
