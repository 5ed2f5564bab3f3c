/*
 * Keeps a collider's membership in the physics world in step with its enabled state and lifetime.
 * Changes of size or centre only mark cached data as stale here, and the shape itself is made
 * later.
 */
#include "Engine/Physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "Engine/Assets/Fields.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

void Collider::Fields(FieldList<Collider>& f) {
    f("center", &Collider::center_);
    f("isTrigger", &Collider::isTrigger_);
}

void Collider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (world_) {
        // The trigger flag lives on the Bullet object: make it anew.
        PhysicsWorld* world = world_;
        // Called through the local copy, which stays usable even if removal clears `world_`.
        world->Remove(*this);
        world->Add(*this);
    }
}

void Collider::ShapeChanged() {
    shapeDirty_ = true;
    surface_.valid = false;
    // The collider is part of its body's shape, so that is stale too.
    if (body_) body_->shapeDirty_ = true;
}

void Collider::Enabled() { PhysicsWorld::Get().Add(*this); }

void Collider::Disabled() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
