// The physics box queries for a Box or a box collider: the collider forms take the collider's world
// box (BoxColliderExtensions::GetWorldBox) and do what the Box forms do, which hand centre,
// half-extents and rotation to the engine and return its answer unchanged.
#pragma once
#include <span>
#include <vector>

#include "Base/Runtime/Math/Box.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/Physics.h"

namespace Quarn::Base::PhysicsHelper {

using Runtime::Math::Box;
using engine::LayerMask;
using engine::QueryTriggerInteraction;
// Repeats the engine's own constant so that the default distance below means the same as in a
// direct engine call.
inline constexpr float kInfinity = engine::Physics::kInfinity;
// Sweeps and the check skip layer 2 by default; overlaps see every layer.
inline constexpr LayerMask kSweepLayers = engine::Layers::kDefaultRaycast;
// The defaults differ on purpose-built masks: a collider on layer 2 is outside CheckBox(box) but
// within the mask of OverlapBox(box). Pass the same mask explicitly when the two answers have to
// agree.
inline constexpr LayerMask kOverlapLayers = engine::Layers::kAll;
// Leaves the treatment of trigger colliders to the engine's global setting unless a call overrides
// it.
inline constexpr QueryTriggerInteraction kGlobalRule = QueryTriggerInteraction::UseGlobal;

// The direction is handed on as given, without being normalised here. hitInfo is neither cleared
// nor read by this layer, so its content after a false result is whatever the engine left.
bool BoxCast(const Box& box, glm::vec3 direction, engine::RaycastHit& hitInfo, float maxDistance = kInfinity,
             LayerMask layerMask = kSweepLayers, QueryTriggerInteraction triggers = kGlobalRule);
// Defaults fill in from the right, so a call that sets the layer mask has to give a distance
// first.
bool BoxCast(const engine::BoxCollider& collider, glm::vec3 direction, engine::RaycastHit& hitInfo,
             float maxDistance = kInfinity, LayerMask layerMask = kSweepLayers, QueryTriggerInteraction triggers = kGlobalRule);

// Returns the hits in a vector owned by the caller, in the engine's order; nothing is sorted here.
std::vector<engine::RaycastHit> BoxCastAll(const Box& box, glm::vec3 direction, float maxDistance = kInfinity,
                                           LayerMask layerMask = kSweepLayers, QueryTriggerInteraction triggers = kGlobalRule);
std::vector<engine::RaycastHit> BoxCastAll(const engine::BoxCollider& collider, glm::vec3 direction,
                                           float maxDistance = kInfinity, LayerMask layerMask = kSweepLayers,
                                           QueryTriggerInteraction triggers = kGlobalRule);

// The caller owns the storage behind results and must keep it valid during the call. Its length is
// the only size the engine is given.
int BoxCastNonAlloc(const Box& box, glm::vec3 direction, std::span<engine::RaycastHit> results,
                    float maxDistance = kInfinity, LayerMask layerMask = kSweepLayers,
                    QueryTriggerInteraction triggers = kGlobalRule);
int BoxCastNonAlloc(const engine::BoxCollider& collider, glm::vec3 direction, std::span<engine::RaycastHit> results,
                    float maxDistance = kInfinity, LayerMask layerMask = kSweepLayers,
                    QueryTriggerInteraction triggers = kGlobalRule);

// Answers only yes or no; use OverlapBox when the colliders themselves are needed.
bool CheckBox(const Box& box, LayerMask layerMask = kSweepLayers, QueryTriggerInteraction triggers = kGlobalRule);
bool CheckBox(const engine::BoxCollider& collider, LayerMask layerMask = kSweepLayers,
              QueryTriggerInteraction triggers = kGlobalRule);

// The vector belongs to the caller but the colliders in it do not: they are plain pointers, to be
// used only while those colliders exist.
std::vector<engine::Collider*> OverlapBox(const Box& box, LayerMask layerMask = kOverlapLayers,
                                          QueryTriggerInteraction triggers = kGlobalRule);
std::vector<engine::Collider*> OverlapBox(const engine::BoxCollider& collider, LayerMask layerMask = kOverlapLayers,
                                          QueryTriggerInteraction triggers = kGlobalRule);

// Reusing one span across calls can leave entries from an earlier query in it, so go by the
// returned int and not by the span's length.
int OverlapBoxNonAlloc(const Box& box, std::span<engine::Collider*> results, LayerMask layerMask = kOverlapLayers,
                       QueryTriggerInteraction triggers = kGlobalRule);
int OverlapBoxNonAlloc(const engine::BoxCollider& collider, std::span<engine::Collider*> results,
                       LayerMask layerMask = kOverlapLayers, QueryTriggerInteraction triggers = kGlobalRule);

}  // namespace Quarn::Base::PhysicsHelper
