/*
 * Mirrors the enabled colliders and rigid bodies into a Bullet world, steps it, and writes the
 * simulated poses back to the transforms. A collider either contributes its shape to the nearest
 * active body at or above its object, or gets a static collision object of its own. Adding
 * components mostly sets dirty flags, and Sync does the work later in a fixed order: bindings,
 * then colliders, then bodies. Removal acts at once, so Bullet keeps no pointer to a departing
 * component. FixedStep runs Sync, one Bullet step and WriteBack, while queries call Sync
 * themselves.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/EnabledList.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"

namespace engine {
namespace {

// Tells a body's Bullet object from a lone collider's: both keep their component in the user pointer.
constexpr int kBodyTag = 1;
constexpr int kColliderTag = 2;

btTransform Pose(glm::vec3 position, const glm::quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// The absolute value of w is compared because q and -q are the same rotation, so w = -1 is also
// identity. The origin is tested by squared length: 1e-12 stands for a distance of 1e-6.
bool IsIdentity(const btTransform& t) {
    return t.getOrigin().length2() < 1e-12f && std::abs(std::abs(t.getRotation().w()) - 1.f) < 1e-6f;
}

// The search begins at the collider's own object and passes over disabled or inactive bodies, so a
// collider can belong to a body further up.
Rigidbody* NearestBody(const Collider& collider) {
    for (const SceneObject* o = &collider.gameObject(); o; o = o->parent())
        if (auto* body = o->GetComponent<Rigidbody>(); body && body->isActiveAndEnabled()) return body;
    return nullptr;
}

}  // namespace

// The Bullet world keeps pointers to the dispatcher, broadphase, solver and configuration. The
// header declares them before world_, so they are built first and destroyed after it.
PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &configuration_)) {
    // Each step refreshes the bounds of awake objects only: static colliders sleep, and Sync
    // refreshes a collider's bounds when it moves.
    world_->setForceUpdateAllAabbs(false);
    // Picks up a gravity that was set before this world existed.
    SetGravity(Physics::gravity());
}

// Components can outlive the world. Clearing their world_ pointers keeps their own later clean-up
// from calling into it, and their Bullet objects leave while world_ still exists.
PhysicsWorld::~PhysicsWorld() {
    EnabledList<Collider>::ForEach([&](Collider& c) {
        if (c.object_) world_->removeCollisionObject(c.object_.get());
        c.object_.reset();
        c.world_ = nullptr;
        c.body_ = nullptr;
    });
    EnabledList<Rigidbody>::ForEach([&](Rigidbody& b) {
        world_->removeRigidBody(b.body_.get());
        Strip(b);
        b.world_ = nullptr;
    });
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) { world_->setGravity(ToBullet(gravity)); }

// Creates nothing in Bullet yet: the next Sync finds the owner of the collider and builds its
// shape.
void PhysicsWorld::Add(Collider& collider) {
    collider.world_ = this;
    collider.shapeDirty_ = true;
    EnabledList<Collider>::Add(collider);
    bindingsDirty_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    EnabledList<Collider>::Remove(collider);
    if (Rigidbody* body = collider.body_) {
        // The collider must leave the list before the rebuild, which makes the compound from
        // whatever the list holds.
        std::erase(body->colliders_, &collider);
        RebuildBodyShape(*body);  // at once: the body's compound must not keep the leaving shape
    }
    // The world refers to the object by raw pointer, so it has to let go before the reset below
    // destroys it.
    if (collider.object_) world_->removeCollisionObject(collider.object_.get());
    collider.object_.reset();
    collider.body_ = nullptr;
    collider.world_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody& body) {
    body.world_ = this;
    EnabledList<Rigidbody>::Add(body);
    const Transform& t = body.transform();
    // Recording the starting pose as already written keeps SyncBody from taking it for a move made
    // by code.
    body.writtenPosition_ = t.position();
    body.writtenRotation_ = t.rotation();
    body.body_->setWorldTransform(Pose(body.writtenPosition_, body.writtenRotation_));
    body.body_->setInterpolationWorldTransform(body.body_->getWorldTransform());
    body.body_->setUserPointer(&body);
    body.body_->setUserIndex(kBodyTag);
    // The body goes in with an empty compound; its colliders join when the next Sync rebinds them.
    Insert(body);
    bindingsDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    EnabledList<Rigidbody>::Remove(body);
    world_->removeRigidBody(body.body_.get());
    Strip(body);
    body.world_ = nullptr;
    // The released colliders need a new owner: the next Bind gives them to a body higher up or
    // makes them static objects.
    bindingsDirty_ = true;
}

// Lets go of every collider's shape: the body keeps only its own, empty compound.
void PhysicsWorld::Strip(Rigidbody& body) {
    for (Collider* c : body.colliders_) c->body_ = nullptr;
    body.colliders_.clear();
    btCompoundShape& compound = *body.shape_;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // The body may have been using a lone collider's shape directly. The collider owns that shape,
    // so the body must go back to its own compound before the two part.
    body.body_->setCollisionShape(&compound);
}

void PhysicsWorld::Insert(Rigidbody& body) {
    // Flags come first because addRigidBody reads them, for instance to decide whether the body
    // receives the world's gravity.
    body.ApplySettings();
    int group = body.isKinematic() ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::DefaultFilter;
    // A kinematic body is not moved by contacts, so pairing it with static or other kinematic
    // objects would have no effect; the mask leaves them out.
    int mask = body.isKinematic() ? btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter)
                                  : btBroadphaseProxy::AllFilter;
    // An empty group and mask match nothing in the broadphase, so neither contacts nor queries
    // find the body.
    if (!body.detectCollisions()) group = mask = 0;
    // Mass first: the world files a body as static or moving when it is added.
    UpdateMass(body);
    world_->addRigidBody(body.body_.get(), group, mask);
}

void PhysicsWorld::UpdateMass(Rigidbody& b) {
    btCollisionShape& shape = *b.body_->getCollisionShape();
    // Bullet treats mass 0 as immovable, which is what a kinematic body or one with a mass of zero
    // or less is given.
    const bool dynamic = !b.isKinematic() && b.mass() > 0.f;
    btVector3 inertia(0, 0, 0);
    if (dynamic) {
        // An empty compound has no extent to derive inertia from. The mass is then used on each
        // axis, so a mass of 2 gives (2, 2, 2) and the body can still turn.
        if (!b.colliders_.empty()) shape.calculateLocalInertia(b.mass(), inertia);
        else inertia = btVector3(1, 1, 1) * b.mass();
    }
    b.body_->setMassProps(dynamic ? b.mass() : 0.f, inertia);
    b.body_->updateInertiaTensor();
    b.ApplyContinuousDetection();
}

// Bullet fixes the collision group, the mask and the static or moving list at insertion, so
// changed settings take effect only by removing and adding the body again.
void PhysicsWorld::Refresh(Rigidbody& body) {
    world_->removeRigidBody(body.body_.get());
    Insert(body);
}

// Makes the object without adding it to the world, since it has no shape yet. Marking the shape
// dirty sends it through the branch of SyncCollider that builds the shape and adds the object.
void PhysicsWorld::Insert(Collider& collider) {
    collider.object_ = std::make_unique<btCollisionObject>();
    collider.object_->setUserPointer(&collider);
    collider.object_->setUserIndex(kColliderTag);
    collider.object_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                        (collider.isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    // Asleep, as Bullet keeps its own static bodies: bodies still collide with it while they are awake.
    collider.object_->setActivationState(ISLAND_SLEEPING);
    collider.shapeDirty_ = true;
}

void PhysicsWorld::Bind() {
    bindingsDirty_ = false;
    EnabledList<Collider>::ForEach([&](Collider& c) {
        Rigidbody* wanted = NearestBody(c);
        // A body that is active but not yet added here cannot take colliders. Its own Add sets
        // bindingsDirty_ again, and the collider moves over then.
        if (wanted && !wanted->world_) wanted = nullptr;
        // Nothing to do when the owner is unchanged. A collider without a body also needs its own
        // object to count as bound, otherwise a newly added one would be skipped.
        if (wanted == c.body_ && (wanted || c.object_)) return;
        if (Rigidbody* old = c.body_) {
            std::erase(old->colliders_, &c);
            // Both the old and the new body are only marked; Sync rebuilds their compounds after
            // this pass, when the lists are final.
            old->shapeDirty_ = true;
        }
        if (c.object_) world_->removeCollisionObject(c.object_.get());
        c.object_.reset();
        c.body_ = wanted;
        if (wanted) {
            wanted->colliders_.push_back(&c);
            wanted->shapeDirty_ = true;
        } else {
            Insert(c);
        }
    });
}

void PhysicsWorld::Sync() {
    if (bindingsDirty_) Bind();
    // The stamp covers transforms as a whole, so one change makes this pass visit every enabled
    // collider and body, which then compare their own values.
    const bool moved = Transform::changeStamp() != syncedStamp_;
    // Colliders go before bodies: a new collider shape marks its body dirty, and the body's
    // compound must be built from the new shape.
    EnabledList<Collider>::ForEach([&](Collider& c) {
        if (moved || c.shapeDirty_) SyncCollider(c);
    });
    EnabledList<Rigidbody>::ForEach([&](Rigidbody& b) {
        if (moved || b.shapeDirty_) SyncBody(b);
    });
    syncedStamp_ = Transform::changeStamp();
}

std::unique_ptr<btCollisionShape> PhysicsWorld::MakeShapeNow(const Collider& collider) {
    return collider.MakeShape(glm::abs(collider.transform().lossyScale()));
}

void PhysicsWorld::SyncCollider(Collider& c) {
    const glm::vec3 scale = glm::abs(c.transform().lossyScale());
    // The scale is built into the shape rather than kept in the Bullet transform, so a change of
    // scale needs a new shape.
    if (c.shapeDirty_ || scale != c.builtScale_) {
        c.shape_ = c.MakeShape(scale);
        c.shape_->setUserPointer(&c);
        c.builtScale_ = scale;
        c.shapeDirty_ = false;
        // The body's compound refers to the previous shape by pointer and has to be rebuilt.
        if (c.body_) c.body_->shapeDirty_ = true;
        if (c.object_) {
            // A broadphase handle means the object is already in the world. It is taken out and
            // added again, so no cached pair keeps contact data for the old shape.
            if (c.object_->getBroadphaseHandle()) {
                world_->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(c.object_->getBroadphaseHandle(),
                                                                                       &dispatcher_);
                world_->removeCollisionObject(c.object_.get());
            }
            c.object_->setCollisionShape(c.shape_.get());
            // The result is ignored because the object needs its pose set even if the collider has
            // not moved: after rebinding, it is a new object at Bullet's default pose.
            TrackPose(c);
            c.object_->setWorldTransform(Pose(c.syncedCentre_, c.syncedRotation_));
            world_->addCollisionObject(c.object_.get(), btBroadphaseProxy::StaticFilter,
                                       btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            return;
        }
    }
    // For a collider that belongs to a body, object_ is null and nothing happens here, since the
    // body carries its pose.
    if (c.object_ && TrackPose(c)) {
        c.object_->setWorldTransform(Pose(c.syncedCentre_, c.syncedRotation_));
        world_->updateSingleAabb(c.object_.get());
    }
}

bool PhysicsWorld::TrackPose(Collider& c) {
    const Transform& t = c.transform();
    const glm::vec3 centre = t.TransformPoint(c.center());
    const glm::quat rotation = t.rotation();
    // The comparison is exact, so even the smallest move is passed on.
    if (centre == c.syncedCentre_ && rotation == c.syncedRotation_) return false;
    c.syncedCentre_ = centre;
    c.syncedRotation_ = rotation;
    return true;
}

void PhysicsWorld::SyncBody(Rigidbody& b) {
    // The shape is brought up to date first, so the bounds refreshed at the end belong to the new
    // shape.
    if (b.shapeDirty_) RebuildBodyShape(b);
    const Transform& t = b.transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    btRigidBody& body = *b.body_;
    // Only the world transform is set for a kinematic body. Bullet compares it with the untouched
    // interpolation transform to work out the velocity with which the body pushes others.
    if (b.isKinematic()) {
        body.setWorldTransform(Pose(position, rotation));
    } else if (position != b.writtenPosition_ || rotation != b.writtenRotation_) {
        // Moved by code rather than by the simulation: the body jumps there.
        body.setWorldTransform(Pose(position, rotation));
        // Both poses jump together, so Bullet sees no motion between them, unlike in the kinematic
        // case.
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.activate(true);
        b.writtenPosition_ = position;
        b.writtenRotation_ = rotation;
    }
    if (body.getBroadphaseHandle()) world_->updateSingleAabb(&body);
}

void PhysicsWorld::RebuildBodyShape(Rigidbody& b) {
    b.shapeDirty_ = false;
    btCompoundShape& compound = *b.shape_;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    const Transform& bt = b.transform();
    // Children are placed in the body's frame: with an unrotated body at (10, 0, 0), a collider
    // centre at (12, 0, 0) gets the local position (2, 0, 0).
    const glm::quat toLocal = glm::inverse(bt.rotation());
    const glm::vec3 origin = bt.position();
    // Children are added in list order, so child i of the compound is colliders_[i]. ColliderOf
    // relies on this to name the collider behind a hit.
    for (Collider* c : b.colliders_) {
        // A removal can trigger this rebuild before the next Sync, when another collider of the
        // body may have no shape yet.
        if (!c->shape_) SyncCollider(*c);
        const Transform& ct = c->transform();
        const glm::vec3 local = toLocal * (ct.TransformPoint(c->center()) - origin);
        compound.addChildShape(Pose(local, toLocal * ct.rotation()), c->shape_.get());
    }
    // A lone collider at the body's origin is the body's shape itself: Bullet sweeps only convex
    // bodies for continuous detection, and a compound is not convex.
    const bool lone = compound.getNumChildShapes() == 1 && IsIdentity(compound.getChildTransform(0));
    btRigidBody& body = *b.body_;
    body.setCollisionShape(lone ? compound.getChildShape(0) : &compound);
    // Inertia is computed from the body's current shape, so this must follow setCollisionShape.
    UpdateMass(b);
    if (body.getBroadphaseHandle()) {
        world_->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(), &dispatcher_);
        world_->updateSingleAabb(&body);
    }
}

void PhysicsWorld::FixedStep() {
    Sync();
    // With a maximum of 0 substeps Bullet takes exactly one step of the given length and does not
    // divide or accumulate time: 0.02 means one step of 0.02 seconds.
    world_->stepSimulation(Time::fixedDeltaTime(), 0);
    WriteBack();
}

void PhysicsWorld::WriteBack() {
    EnabledList<Rigidbody>::ForEach([](Rigidbody& b) {
        // Kinematic bodies follow their transforms and not the reverse, and a sleeping body has
        // not moved.
        if (b.isKinematic() || !b.body_->isActive()) return;
        const btTransform& pose = b.body_->getWorldTransform();
        Transform& t = b.transform();
        t.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
        // The pose is read back from the transform, not copied from Bullet, because SyncBody
        // compares exactly. Any rounding in the transform would otherwise look like a move made by
        // code.
        b.writtenPosition_ = t.position();
        b.writtenRotation_ = t.rotation();
    });
    // What we wrote is what Bullet has: nothing to push back before the next query.
    syncedStamp_ = Transform::changeStamp();
}

// The user index is checked before the user pointer is cast, since the pointer may be a Collider
// or a Rigidbody. Objects with neither tag give null.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderTag) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyTag) return nullptr;
    const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
    if (childIndex < 0 && body->colliders_.size() == 1) return body->colliders_.front();  // its lone shape
    // With several colliders a missing index is ambiguous: for a body with three, index 2 gives
    // the last one, while -1 or 3 gives null.
    if (childIndex < 0 || childIndex >= static_cast<int>(body->colliders_.size())) return nullptr;
    return body->colliders_[static_cast<std::size_t>(childIndex)];
}

}  // namespace engine
