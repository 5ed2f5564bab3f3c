#include "Engine/Navigation/Crowd.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <DetourCommon.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Navigation/Internal/DetourObjects.h"
#include "Engine/Navigation/Internal/NearestPoly.h"
#include "Engine/Navigation/Internal/PathEnd.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace engine {
namespace {

// How far from an agent or a destination the surface may lie (half a box, in x, y and z).
constexpr glm::vec3 kPlacementExtents{1.f, 2.f, 1.f};
// An object moved by less than this since the crowd placed it counts as not moved.
constexpr float kMoveEpsilon = 1e-4f;
// An agent with no stopping distance arrives this near the end of its path.
constexpr float kArrivalTolerance = 1e-2f;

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

// Steered with a top speed of `maxSpeed`.
dtCrowdAgentParams ParamsOf(const NavigationAgent& agent, float maxSpeed) {
    const glm::vec3 scale = glm::abs(agent.transform().lossyScale());
    dtCrowdAgentParams p{};
    p.radius = std::max(agent.radius() * std::max(scale.x, scale.z), 1e-3f);
    p.height = std::max(agent.height() * scale.y, 1e-3f);
    p.maxAcceleration = std::max(agent.acceleration(), 0.f);
    p.maxSpeed = maxSpeed;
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

float TopSpeed(const NavigationAgent& agent) { return agent.isStopped() ? 0.f : std::max(agent.speed(), 0.f); }

// The top speed from which the agent, braking at its acceleration, still comes to rest within its
// stopping distance of the end of its path. Detour's own slow-down (within two radii of the end)
// is far too short for a fast agent, which would coast past its destination. Steps of `dt` at
// speeds falling by a * dt cover v^2 / (2a) + v dt / 2 before the agent is at rest.
float BrakingSpeed(const NavigationAgent& agent, const dtCrowdAgent& ag, const dtNavMeshQuery& query, float dt) {
    const float top = TopSpeed(agent);
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID || top == 0.f) return top;
    const float acceleration = std::max(agent.acceleration(), 0.f);
    const float stopping = std::max(agent.stoppingDistance(), 0.f);
    const float slowDownRadius = top * top / (2.f * acceleration) + top * dt / 2.f;
    const float left = DistanceToPathEnd(ag, query, stopping + slowDownRadius) - stopping;
    if (left >= slowDownRadius) return top;
    const float halfStep = acceleration * dt / 2.f;
    return std::sqrt(halfStep * halfStep + 2.f * acceleration * std::max(left, 0.f)) - halfStep;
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
    const dtCrowdAgentParams params = ParamsOf(agent, TopSpeed(agent));
    const int index = detour_->crowd->addAgent(&start.x, &params);
    if (index < 0) return false;
    agents_[static_cast<std::size_t>(index)] = &agent;
    agent.crowd_ = this;
    agent.index_ = index;
    agent.transform().SetPosition(start);
    agent.writtenPosition_ = agent.transform().position();
    if (agent.hasDestination_ && !agent.arrived_) agent.RequestDestination();
    else Halt(agent);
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

void Crowd::Halt(NavigationAgent& agent) {
    const float zero[3] = {0.f, 0.f, 0.f};
    detour_->crowd->requestMoveVelocity(agent.index_, zero);
}

void Crowd::PushIn(NavigationAgent& agent, float dt) {
    dtCrowdAgent& ag = detour_->agent(agent.index_);
    const glm::vec3 position = agent.transform().position();
    if (glm::length(position - agent.writtenPosition_) > kMoveEpsilon && ag.state == DT_CROWDAGENT_STATE_WALKING) {
        // Pushed by code: slide along the surface to the new place, keeping the path.
        ag.corridor.movePosition(&position.x, mesh_->detour().query.get(), &mesh_->detour().filter);
        dtVcopy(ag.npos, ag.corridor.getPos());
        ag.boundary.reset();
    }
    const dtCrowdAgentParams params = ParamsOf(agent, BrakingSpeed(agent, ag, *mesh_->detour().query, dt));
    if (!SameParams(params, ag.params)) detour_->crowd->updateAgentParameters(agent.index_, &params);
    // Detour plans a partial path again every second near its end; on our surfaces only a rebuild
    // changes what is reachable, and a rebuild plans every path again. The replan would leave the
    // agent without a path for a few frames, so it is put off.
    if (agent.partial_) ag.targetReplanTime = 0.f;
}

void Crowd::WriteBack(NavigationAgent& agent) {
    dtCrowdAgent& ag = detour_->agent(agent.index_);
    const bool walking = agent.hasDestination_ && !agent.arrived_ && ag.targetState == DT_CROWDAGENT_TARGET_VALID;
    if (walking) FollowPath(agent, ag);
    agent.transform().SetPosition(FromDetour(ag.npos));
    agent.writtenPosition_ = agent.transform().position();
}

void Crowd::FollowPath(NavigationAgent& agent, dtCrowdAgent& ag) {
    agent.partial_ = ag.corridor.getLastPoly() != ag.targetRef;
    if (DistanceToPathEnd(ag, *mesh_->detour().query) > std::max(agent.stoppingDistance(), kArrivalTolerance)) return;
    agent.arrived_ = true;
    agent.pathEnd_ = FromDetour(ag.corridor.getTarget());
    Halt(agent);
    if (agent.stoppingDistance() >= kArrivalTolerance) return;
    // No stopping distance: the last centimetre is covered at once, so that the agent stands on the
    // end of its path rather than braking on past it.
    ag.corridor.movePosition(ag.corridor.getTarget(), mesh_->detour().query.get(), &mesh_->detour().filter);
    dtVcopy(ag.npos, ag.corridor.getPos());
    dtVset(ag.vel, 0.f, 0.f, 0.f);
}

void Crowd::Update(float dt) {
    for (NavigationAgent* a : agents_)
        if (a) PushIn(*a, dt);
    detour_->crowd->update(dt, nullptr);
    for (NavigationAgent* a : agents_)
        if (a) WriteBack(*a);
}

}  // namespace engine
