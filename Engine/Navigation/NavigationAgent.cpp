/*
 * Holds an agent's destination and the flags that describe its walk, and leaves the walking itself
 * to the crowd it belongs to. While crowd_ is null the agent only remembers what was asked;
 * otherwise index_ picks its Detour agent, whose live state answers the queries on velocity and
 * path. ForgetPath clears the flags before each new destination, warp or reset, so that answers
 * about an old path do not carry over into the next.
 */
#include "Engine/Navigation/NavigationAgent.h"

#include <limits>

#include <DetourCommon.h>

#include "Engine/Assets/Fields.h"
#include "Engine/Navigation/Internal/DetourObjects.h"
#include "Engine/Navigation/Internal/PathEnd.h"
#include "Engine/Navigation/NavigationSystem.h"

namespace engine {
namespace {

// Infinity keeps a test such as "remaining distance <= stopping distance" false while no path is
// known.
constexpr float kUnknown = std::numeric_limits<float>::infinity();

}  // namespace

NavigationAgent::~NavigationAgent() {
    // The crowd stores plain pointers to its agents, so an agent must leave before it is
    // destroyed.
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
    // Repeating a target within 0.0001 keeps the current walk, so calling this every frame does
    // not restart planning. After arrival, or when the target was off the mesh, the same point is
    // requested again.
    const bool same = hasDestination_ && !arrived_ && !targetOffMesh_ && glm::length(target - destination_) < 1e-4f;
    if (same) return crowd_ != nullptr;
    ForgetPath();
    destination_ = target;
    hasDestination_ = true;
    // The destination stays stored, and pathPending reports true for as long as there is no crowd.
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
    // The actual, adjusted and desired velocities are set alike, so that none keeps a value from
    // before the call.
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
    return crowd_ && hasDestination_ &&
           (arrived_ || crowd_->detour().agent(index_).targetState == DT_CROWDAGENT_TARGET_VALID);
}

NavMeshPathStatus NavigationAgent::pathStatus() const {
    if (!crowd_ || targetOffMesh_) return NavMeshPathStatus::PathInvalid;
    if (hasDestination_ && !arrived_ && crowd_->detour().agent(index_).targetState == DT_CROWDAGENT_TARGET_FAILED)
        return NavMeshPathStatus::PathInvalid;
    // ForgetPath clears partial_, so an agent in a crowd with no destination then reads as
    // PathComplete.
    return partial_ ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

float NavigationAgent::remainingDistance() const {
    // After arrival the distance is a straight line from the object to the stored path end, with
    // no path walked.
    if (arrived_) return glm::length(transform().position() - pathEnd_);
    if (!hasDestination_) return 0.f;
    if (!hasPath()) return kUnknown;
    return DistanceToPathEnd(crowd_->detour().agent(index_), *crowd_->mesh().detour().query);
}

void NavigationAgent::ForgetPath() {
    hasDestination_ = false;
    arrived_ = false;
    targetOffMesh_ = false;
    partial_ = false;
}

bool NavigationAgent::Warp(glm::vec3 position) {
    ForgetPath();
    if (!crowd_) {
        transform().SetPosition(position);
        return NavigationSystem::Get().Place(*this);
    }
    // Copied first, so that the Add below does not depend on what Remove does to crowd_.
    Crowd* crowd = crowd_;
    crowd->Remove(*this);
    return crowd->Add(*this, position) || NavigationSystem::Get().Place(*this);
}

void NavigationAgent::ResetPath() {
    ForgetPath();
    if (crowd_) crowd_->Halt(*this);
}

}  // namespace engine
