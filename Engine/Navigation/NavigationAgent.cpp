#include "Engine/Navigation/NavigationAgent.h"

#include <limits>

#include <DetourCommon.h>

#include "Engine/Assets/Fields.h"
#include "Engine/Navigation/Internal/DetourObjects.h"
#include "Engine/Navigation/NavigationSystem.h"

namespace engine {
namespace {

constexpr float kUnknown = std::numeric_limits<float>::infinity();
constexpr int kMaxStraightPath = 64;

float PolylineLength(glm::vec3 from, const float* points, int count) {
    float length = 0.f;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 p = FromDetour(points + 3 * i);
        length += glm::length(p - from);
        from = p;
    }
    return length;
}

}  // namespace

NavigationAgent::~NavigationAgent() {
    if (crowd_) crowd_->Remove(*this);
}

void NavigationAgent::Fields(FieldList<NavigationAgent>& f) {
    f("speed", &NavigationAgent::speed_);
    f("acceleration", &NavigationAgent::acceleration_);
    f("stoppingDistance", &NavigationAgent::stoppingDistance_);
    f("radius", &NavigationAgent::radius_);
    f("height", &NavigationAgent::height_);
    f("obstacleAvoidanceType", &NavigationAgent::avoidance_);
}

void NavigationAgent::Enabled() { NavigationSystem::Get().Add(*this); }

void NavigationAgent::Disabled() {
    if (crowd_) crowd_->Remove(*this);
    NavigationSystem::Get().Remove(*this);
}

bool NavigationAgent::SetDestination(glm::vec3 target) {
    const bool same = hasDestination_ && !arrived_ && !targetOffMesh_ && glm::length(target - destination_) < 1e-4f;
    if (same) return crowd_ != nullptr;
    destination_ = target;
    hasDestination_ = true;
    arrived_ = false;
    targetOffMesh_ = false;
    if (!crowd_) return false;
    RequestDestination();
    return !targetOffMesh_;
}

void NavigationAgent::RequestDestination() { targetOffMesh_ = !crowd_->RequestTarget(*this, destination_); }

glm::vec3 NavigationAgent::velocity() const {
    return crowd_ ? FromDetour(crowd_->detour().agent(index_).vel) : glm::vec3(0.f);
}

void NavigationAgent::SetVelocity(glm::vec3 velocity) {
    if (!crowd_) return;
    dtCrowdAgent& ag = crowd_->detour().agent(index_);
    dtVcopy(ag.vel, &velocity.x);
    dtVcopy(ag.nvel, &velocity.x);
    dtVcopy(ag.dvel, &velocity.x);
}

bool NavigationAgent::pathPending() const {
    if (!hasDestination_ || arrived_ || targetOffMesh_) return false;
    if (!crowd_) return true;
    const unsigned char state = crowd_->detour().agent(index_).targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavigationAgent::hasPath() const {
    return crowd_ && hasDestination_ && !arrived_ && crowd_->detour().agent(index_).targetState == DT_CROWDAGENT_TARGET_VALID;
}

NavMeshPathStatus NavigationAgent::pathStatus() const {
    if (!crowd_ || targetOffMesh_) return NavMeshPathStatus::PathInvalid;
    if (!hasDestination_ || arrived_) return NavMeshPathStatus::PathComplete;
    const dtCrowdAgent& ag = crowd_->detour().agent(index_);
    if (ag.targetState == DT_CROWDAGENT_TARGET_FAILED) return NavMeshPathStatus::PathInvalid;
    return ag.partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

float NavigationAgent::remainingDistance() const {
    if (arrived_) return glm::length(transform().position() - arrivalPoint_);
    if (!hasDestination_) return 0.f;
    if (!hasPath()) return kUnknown;
    return PathDistance();
}

float NavigationAgent::PathDistance() const {
    const dtCrowdAgent& ag = crowd_->detour().agent(index_);
    const glm::vec3 from = FromDetour(ag.npos);
    // The crowd's own look-ahead corners are the whole path when they reach its end.
    if (ag.ncorners == 0) return glm::length(FromDetour(ag.targetPos) - from);
    if (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) return PolylineLength(from, ag.cornerVerts, ag.ncorners);
    float points[kMaxStraightPath * 3];
    unsigned char flags[kMaxStraightPath];
    dtPolyRef polys[kMaxStraightPath];
    int count = 0;
    crowd_->mesh().detour().query->findStraightPath(ag.npos, ag.corridor.getTarget(), ag.corridor.getPath(),
                                                    ag.corridor.getPathCount(), points, flags, polys, &count,
                                                    kMaxStraightPath);
    float length = PolylineLength(from, points, count);
    if (count > 0) length += glm::length(FromDetour(ag.corridor.getTarget()) - FromDetour(points + 3 * (count - 1)));
    return length;
}

bool NavigationAgent::Warp(glm::vec3 position) {
    hasDestination_ = false;
    arrived_ = false;
    targetOffMesh_ = false;
    if (!crowd_) {
        transform().SetPosition(position);
        return NavigationSystem::Get().Place(*this);
    }
    Crowd* crowd = crowd_;
    crowd->Remove(*this);
    return crowd->Add(*this, position) || NavigationSystem::Get().Place(*this);
}

void NavigationAgent::ResetPath() {
    hasDestination_ = false;
    arrived_ = false;
    targetOffMesh_ = false;
    if (crowd_) crowd_->detour().crowd->resetMoveTarget(index_);
}

}  // namespace engine
