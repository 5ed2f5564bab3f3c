#include "Engine/Navigation/Crowd.h"

#include <algorithm>
#include <new>

#include <DetourCommon.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Navigation/Internal/DetourObjects.h"
#include "Engine/Navigation/Internal/NearestPoly.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace engine {
namespace {

// How far from an agent or a destination the surface may lie (half a box, in x, y and z).
constexpr glm::vec3 kPlacementExtents{1.f, 2.f, 1.f};
// An object moved by less than this since the crowd placed it counts as not moved.
constexpr float kMoveEpsilon = 1e-4f;

// The four avoidance qualities, from coarse to fine sampling of velocities.
void SetAvoidanceQualities(dtCrowd& crowd) {
    struct Quality {
        unsigned char divs, rings, depth;
    };
    const Quality qualities[DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS; ++i) {
        dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
        params.velBias = 0.5f;
        params.adaptiveDivs = qualities[i].divs;
        params.adaptiveRings = qualities[i].rings;
        params.adaptiveDepth = qualities[i].depth;
        crowd.setObstacleAvoidanceParams(i, &params);
    }
}

dtCrowdAgentParams ParamsOf(const NavigationAgent& agent) {
    const glm::vec3 scale = glm::abs(agent.transform().lossyScale());
    dtCrowdAgentParams p{};
    p.radius = std::max(agent.radius() * std::max(scale.x, scale.z), 1e-3f);
    p.height = std::max(agent.height() * scale.y, 1e-3f);
    p.maxAcceleration = std::max(agent.acceleration(), 0.f);
    p.maxSpeed = agent.isStopped() ? 0.f : std::max(agent.speed(), 0.f);
    p.collisionQueryRange = std::max(p.radius * 12.f, 0.1f);
    // Small agents still look a fair way ahead when they straighten their path.
    p.pathOptimizationRange = std::max(p.radius * 30.f, 2.f);
    p.separationWeight = 0.f;
    const auto avoidance = static_cast<int>(agent.obstacleAvoidanceType());
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    (avoidance > 0 ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
    p.obstacleAvoidanceType = static_cast<unsigned char>(std::clamp(avoidance - 1, 0, DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS - 1));
    return p;
}

bool SameParams(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.maxAcceleration == b.maxAcceleration &&
           a.maxSpeed == b.maxSpeed && a.updateFlags == b.updateFlags && a.obstacleAvoidanceType == b.obstacleAvoidanceType;
}

// The surface polygon nearest `point` and the point on it, or 0 when none lies near.
dtPolyRef Nearest(const NavMesh& mesh, glm::vec3 point, glm::vec3& nearest) {
    return FindNearestPoly(*mesh.detour().query, mesh.detour().filter, point, kPlacementExtents, nearest);
}

}  // namespace

Crowd::Crowd(const NavMesh& mesh, float maxAgentRadius, int capacity) : maxAgentRadius_(std::max(maxAgentRadius, 0.01f)) {
    Init(mesh, std::clamp(capacity, 1, kMaxCapacity));
}

Crowd::~Crowd() {
    for (NavigationAgent* agent : agents_)
        if (agent) {
            agent->crowd_ = nullptr;
            agent->index_ = -1;
        }
}

void Crowd::Init(const NavMesh& mesh, int capacity) {
    auto detour = std::make_unique<Detour>();
    detour->crowd.reset(dtAllocCrowd());
    if (!detour->crowd || !detour->crowd->init(capacity, maxAgentRadius_, mesh.detour().mesh.get())) throw std::bad_alloc();
    SetAvoidanceQualities(*detour->crowd);
    detour_ = std::move(detour);
    mesh_ = &mesh;
    agents_.assign(static_cast<std::size_t>(capacity), nullptr);
}

int Crowd::agentCount() const {
    return static_cast<int>(std::count_if(agents_.begin(), agents_.end(), [](const NavigationAgent* a) { return a; }));
}

bool Crowd::RequestTarget(NavigationAgent& agent, glm::vec3 target) {
    glm::vec3 onSurface;
    const dtPolyRef ref = Nearest(*mesh_, target, onSurface);
    return ref && detour_->crowd->requestMoveTarget(agent.index_, ref, &onSurface.x);
}

bool Crowd::Add(NavigationAgent& agent, glm::vec3 position) {
    glm::vec3 start;
    if (!Nearest(*mesh_, position, start)) return false;
    if (agentCount() == capacity()) {
        if (capacity() == kMaxCapacity) return false;
        // Full: a crowd twice the size takes every agent over.
        Rehome(*mesh_, std::min(capacity() * 2, kMaxCapacity));
    }
    const dtCrowdAgentParams params = ParamsOf(agent);
    const int index = detour_->crowd->addAgent(&start.x, &params);
    if (index < 0) return false;
    agents_[static_cast<std::size_t>(index)] = &agent;
    agent.crowd_ = this;
    agent.index_ = index;
    agent.transform().SetPosition(start);
    agent.writtenPosition_ = agent.transform().position();
    if (agent.hasDestination_ && !agent.arrived_) agent.RequestDestination();
    return true;
}

void Crowd::Remove(NavigationAgent& agent) {
    if (agent.crowd_ != this) return;
    detour_->crowd->removeAgent(agent.index_);
    agents_[static_cast<std::size_t>(agent.index_)] = nullptr;
    agent.crowd_ = nullptr;
    agent.index_ = -1;
}

void Crowd::Reattach(const NavMesh& mesh) { Rehome(mesh, capacity()); }

void Crowd::Rehome(const NavMesh& mesh, int capacity) {
    struct Kept {
        NavigationAgent* agent;
        glm::vec3 position, velocity;
    };
    std::vector<Kept> kept;
    for (NavigationAgent* a : agents_)
        if (a) kept.push_back({a, FromDetour(detour_->agent(a->index_).npos), FromDetour(detour_->agent(a->index_).vel)});
    Init(mesh, capacity);
    for (const Kept& k : kept) {
        k.agent->crowd_ = nullptr;
        k.agent->index_ = -1;
        // Add asks again for the agent's destination. An agent whose ground is gone waits off the
        // surface until the system places it again.
        if (Add(*k.agent, k.position)) k.agent->SetVelocity(k.velocity);
    }
}

void Crowd::PushIn(NavigationAgent& agent) {
    dtCrowdAgent& ag = detour_->agent(agent.index_);
    const dtCrowdAgentParams params = ParamsOf(agent);
    if (!SameParams(params, ag.params)) detour_->crowd->updateAgentParameters(agent.index_, &params);
    const glm::vec3 position = agent.transform().position();
    if (glm::length(position - agent.writtenPosition_) > kMoveEpsilon && ag.state == DT_CROWDAGENT_STATE_WALKING) {
        // Pushed by code: slide along the surface to the new place, keeping the path.
        ag.corridor.movePosition(&position.x, mesh_->detour().query.get(), &mesh_->detour().filter);
        dtVcopy(ag.npos, ag.corridor.getPos());
        ag.boundary.reset();
    }
}

void Crowd::WriteBack(NavigationAgent& agent) {
    const dtCrowdAgent& ag = detour_->agent(agent.index_);
    agent.transform().SetPosition(FromDetour(ag.npos));
    agent.writtenPosition_ = agent.transform().position();
    if (!agent.hasDestination_ || agent.arrived_ || ag.targetState != DT_CROWDAGENT_TARGET_VALID) return;
    const float remaining = agent.PathDistance();
    if (remaining <= std::max(agent.stoppingDistance(), 1e-2f)) {
        agent.arrived_ = true;
        agent.arrivalPoint_ = FromDetour(ag.targetPos);
        detour_->crowd->resetMoveTarget(agent.index_);
    }
}

void Crowd::Update(float dt) {
    for (NavigationAgent* a : agents_)
        if (a) PushIn(*a);
    detour_->crowd->update(dt, nullptr);
    for (NavigationAgent* a : agents_)
        if (a) WriteBack(*a);
}

}  // namespace engine
