/*
 * Runs the engine's box queries from either a Box or a box collider. A collider overload converts
 * its collider and calls the Box overload of the same name, and only the Box overloads call the
 * engine. Default arguments live in the header, so the bodies here pass every value on explicitly.
 * No state is kept between calls: the world box is asked for again each time.
 */
#include "Base/Runtime/PhysicsHelper.h"

#include "Base/Runtime/Extensions/BoxColliderExtensions.h"

namespace Quarn::Base::PhysicsHelper {

using engine::Physics;
using BoxColliderExtensions::GetWorldBox;

bool BoxCast(const Box& box, glm::vec3 direction, engine::RaycastHit& hitInfo, float maxDistance, LayerMask layerMask,
             QueryTriggerInteraction triggers) {
    // Centre, half-extents and direction are all glm::vec3, so the compiler would accept them in
    // the wrong order. The rotation follows hitInfo rather than the half-extents.
    return Physics::BoxCast(box.center, box.halfExtents, direction, hitInfo, box.rotation, maxDistance, layerMask, triggers);
}
bool BoxCast(const engine::BoxCollider& collider, glm::vec3 direction, engine::RaycastHit& hitInfo, float maxDistance,
             LayerMask layerMask, QueryTriggerInteraction triggers) {
    // The converted box selects the Box overload; passing the collider itself would make this
    // function call itself without end.
    return BoxCast(GetWorldBox(collider), direction, hitInfo, maxDistance, layerMask, triggers);
}

std::vector<engine::RaycastHit> BoxCastAll(const Box& box, glm::vec3 direction, float maxDistance, LayerMask layerMask,
                                           QueryTriggerInteraction triggers) {
    // With no hit parameter in this form, the rotation comes straight after the direction.
    return Physics::BoxCastAll(box.center, box.halfExtents, direction, box.rotation, maxDistance, layerMask, triggers);
}
std::vector<engine::RaycastHit> BoxCastAll(const engine::BoxCollider& collider, glm::vec3 direction, float maxDistance,
                                           LayerMask layerMask, QueryTriggerInteraction triggers) {
    // The collider isn't filtered out of the hits here, so a caller that must not see it has to
    // skip it.
    return BoxCastAll(GetWorldBox(collider), direction, maxDistance, layerMask, triggers);
}

int BoxCastNonAlloc(const Box& box, glm::vec3 direction, std::span<engine::RaycastHit> results, float maxDistance,
                    LayerMask layerMask, QueryTriggerInteraction triggers) {
    // The span carries its own length, so no separate capacity is passed.
    return Physics::BoxCastNonAlloc(box.center, box.halfExtents, direction, results, box.rotation, maxDistance, layerMask,
                                    triggers);
}
int BoxCastNonAlloc(const engine::BoxCollider& collider, glm::vec3 direction, std::span<engine::RaycastHit> results,
                    float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) {
    return BoxCastNonAlloc(GetWorldBox(collider), direction, results, maxDistance, layerMask, triggers);
}

bool CheckBox(const Box& box, LayerMask layerMask, QueryTriggerInteraction triggers) {
    // This tests the box where it stands, so there is no direction or distance to pass.
    return Physics::CheckBox(box.center, box.halfExtents, box.rotation, layerMask, triggers);
}
bool CheckBox(const engine::BoxCollider& collider, LayerMask layerMask, QueryTriggerInteraction triggers) {
    return CheckBox(GetWorldBox(collider), layerMask, triggers);
}

std::vector<engine::Collider*> OverlapBox(const Box& box, LayerMask layerMask, QueryTriggerInteraction triggers) {
    return Physics::OverlapBox(box.center, box.halfExtents, box.rotation, layerMask, triggers);
}
std::vector<engine::Collider*> OverlapBox(const engine::BoxCollider& collider, LayerMask layerMask,
                                          QueryTriggerInteraction triggers) {
    return OverlapBox(GetWorldBox(collider), layerMask, triggers);
}

int OverlapBoxNonAlloc(const Box& box, std::span<engine::Collider*> results, LayerMask layerMask,
                       QueryTriggerInteraction triggers) {
    // Here results comes before the rotation, whereas OverlapBox passes the rotation third.
    return Physics::OverlapBoxNonAlloc(box.center, box.halfExtents, results, box.rotation, layerMask, triggers);
}
int OverlapBoxNonAlloc(const engine::BoxCollider& collider, std::span<engine::Collider*> results, LayerMask layerMask,
                       QueryTriggerInteraction triggers) {
    // Both the span and the returned int pass through untouched, so the two overloads report in
    // the same way.
    return OverlapBoxNonAlloc(GetWorldBox(collider), results, layerMask, triggers);
}

}  // namespace Quarn::Base::PhysicsHelper
