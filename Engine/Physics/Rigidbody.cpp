/*
 * Wraps a Bullet rigid body as a component. Settings are kept in fields and translated into Bullet
 * flags by ApplySettings, which PhysicsWorld also runs on each insertion. Enabling adds the body
 * to the world and disabling removes it; in between, most setters ask the world to re-insert it,
 * and outside a world they only store the value. Velocities and forces go straight to the Bullet
 * body.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {

// The empty compound gives the body a shape before any collider joins. No motion state is passed,
// because PhysicsWorld copies poses in both directions itself.
Rigidbody::Rigidbody()
    : shape_(std::make_unique<btCompoundShape>()),
      body_(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass_, nullptr, shape_.get()))) {}

// PhysicsWorld::Remove clears world_, so a body that was disabled earlier is not removed twice.
Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::Fields(FieldList<Rigidbody>& f) {
    f("mass", &Rigidbody::mass_);
    f("isKinematic", &Rigidbody::isKinematic_);
    f("useGravity", &Rigidbody::useGravity_);
    f("detectCollisions", &Rigidbody::detectCollisions_);
    f("collisionDetectionMode", &Rigidbody::collisionDetectionMode_);
}

void Rigidbody::Created() { ApplySettings(); }
void Rigidbody::Enabled() { PhysicsWorld::Get().Add(*this); }
void Rigidbody::Disabled() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::ApplySettings() {
    btRigidBody& body = *body_;
    // The kinematic bit is cleared before it may be set, so repeated calls reflect the current
    // field and leave other flags alone.
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    if (isKinematic_) {
        // A kinematic body must not fall asleep, or Bullet would stop tracking the motion its
        // transform gives it.
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        // The forced variant is needed when leaving kinematic mode: setActivationState ignores
        // requests while the state is DISABLE_DEACTIVATION.
        body.forceActivationState(ACTIVE_TAG);
    }
    // With the flag set, adding the body to the world keeps the body's own (zero) gravity.
    int bodyFlags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!useGravity_) bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
    body.setFlags(bodyFlags);
    body.setGravity(useGravity_ ? ToBullet(Physics::gravity()) : btVector3(0, 0, 0));
    ApplyContinuousDetection();
}

// Continuous modes sweep a sphere a little smaller than the body to catch fast, thin passes.
void Rigidbody::ApplyContinuousDetection() {
    const bool continuous = collisionDetectionMode_ != CollisionDetectionMode::Discrete;
    btVector3 aabbMin, aabbMax;
    body_->getCollisionShape()->getAabb(btTransform::getIdentity(), aabbMin, aabbMax);
    const float extent = colliders_.empty() ? 0.f : (aabbMax - aabbMin).minAxis();
    // A threshold of 0 turns Bullet's continuous detection off for this body.
    body_->setCcdMotionThreshold(continuous ? 1e-3f : 0.f);
    body_->setCcdSweptSphereRadius(continuous ? std::max(extent * 0.4f, 1e-3f) : 0.f);
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    // Refresh also covers a change to or from zero mass, which moves the body between Bullet's
    // static and moving objects.
    if (world_) world_->Refresh(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // An unchanged value returns early and spares the body a removal and re-insertion.
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (world_) world_->Refresh(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (world_) world_->Refresh(*this);
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (detect == detectCollisions_) return;
    detectCollisions_ = detect;
    if (world_) world_->Refresh(*this);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    collisionDetectionMode_ = mode;
    // These values are read from the body while stepping, so no re-insertion is needed.
    ApplyContinuousDetection();
}

glm::vec3 Rigidbody::velocity() const { return FromBullet(body_->getLinearVelocity()); }
glm::vec3 Rigidbody::angularVelocity() const { return FromBullet(body_->getAngularVelocity()); }

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    body_->setLinearVelocity(ToBullet(velocity));
    // A sleeping body is not simulated, so without waking it the new velocity would have no
    // visible effect.
    if (!isKinematic_) body_->activate(true);
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
    body_->setAngularVelocity(ToBullet(velocity));
    if (!isKinematic_) body_->activate(true);
}

// Force and Impulse are divided by the mass inside Bullet, while Acceleration and VelocityChange
// act the same on any mass. For Acceleration the mass is multiplied in to cancel that division: 3
// on a mass of 2 is applied as a force of 6. Forces act over the next step; impulses and velocity
// changes alter the velocity at once.
void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (isKinematic_) return;
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(f); break;
        case ForceMode::Acceleration: body_->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: body_->setLinearVelocity(body_->getLinearVelocity() + f); break;
    }
    body_->activate(true);
}

// A kinematic body never counts as sleeping, whatever its Bullet state.
bool Rigidbody::IsSleeping() const { return !isKinematic_ && !body_->isActive(); }
void Rigidbody::WakeUp() { body_->activate(true); }

}  // namespace engine
