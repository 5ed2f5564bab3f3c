// The physics queries and settings: ray casts, box sweeps and box overlaps against the colliders of
// the active scenes, filtered by a layer mask (see Layers.h) and by the trigger rule.
#pragma once
#include <limits>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Physics/Layers.h"
#include "Engine/Physics/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr glm::quat kIdentity{1.f, 0.f, 0.f, 0.f};

    static glm::vec3 gravity();
    static void SetGravity(glm::vec3 gravity);
    // Whether QueryTriggerInteraction::UseGlobal reports triggers (true unless changed).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The nearest hit of the ray within maxDistance; `direction` need not be normalised.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask layerMask = Layers::kDefaultRaycast,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                        LayerMask layerMask = Layers::kDefaultRaycast,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Sweeps an oriented box along `direction`: the nearest hit, every hit (nearest first, one per
    // collider), or as many as `results` holds. Colliders the box already overlaps at `center`
    // are not hit: a sweep finds only what the box runs into.
    static bool BoxCast(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, RaycastHit& hit,
                        glm::quat orientation = kIdentity, float maxDistance = kInfinity,
                        LayerMask layerMask = Layers::kDefaultRaycast,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction,
                                              glm::quat orientation = kIdentity, float maxDistance = kInfinity,
                                              LayerMask layerMask = Layers::kDefaultRaycast,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int BoxCastNonAlloc(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction,
                               std::span<RaycastHit> results, glm::quat orientation = kIdentity,
                               float maxDistance = kInfinity, LayerMask layerMask = Layers::kDefaultRaycast,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The colliders an oriented box overlaps, in no particular order, each once.
    static std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation = kIdentity,
                                             LayerMask layerMask = Layers::kAll,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(glm::vec3 center, glm::vec3 halfExtents, std::span<Collider*> results,
                                  glm::quat orientation = kIdentity, LayerMask layerMask = Layers::kAll,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation = kIdentity,
                         LayerMask layerMask = Layers::kDefaultRaycast,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Brings the world up to date with moved objects now (queries and the fixed step do it themselves).
    static void SyncTransforms();
};

}  // namespace engine
