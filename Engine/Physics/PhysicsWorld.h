// The Bullet world behind the physics components and queries (internal to Engine/Physics).
// It keeps colliders and bodies in step with their objects and runs the simulation in the fixed step.
#pragma once
#include <memory>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

inline btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

class PhysicsWorld final : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static constexpr SystemSlot kSlot = SystemSlot::Physics;
    static PhysicsWorld& Get() { return Runtime::GetSystem<PhysicsWorld>(); }

    void FixedStep() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // A body's settings changed: re-insert it with its new flags.
    void Refresh(Rigidbody& body);

    // Pushes moved objects, new shapes and changed bindings into Bullet (cheap when nothing changed).
    void Sync();
    btCollisionWorld& collisionWorld() { return *world_; }
    void SetGravity(glm::vec3 gravity);

    // A new shape of the collider at its object's current scale, also for one the world does not
    // hold yet (its object has not woken).
    static std::unique_ptr<btCollisionShape> MakeShapeNow(const Collider& collider);

    // The collider behind a query result: a lone collider, or child `childIndex` of a body.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);

private:
    void Bind();
    void SyncCollider(Collider& collider);
    // Records the pose of the collider's centre; false when it is the pose last recorded.
    static bool TrackPose(Collider& collider);
    void SyncBody(Rigidbody& body);
    void RebuildBodyShape(Rigidbody& body);
    void UpdateMass(Rigidbody& body);
    void Strip(Rigidbody& body);
    void Insert(Rigidbody& body);
    void Insert(Collider& collider);
    void WriteBack();

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    bool bindingsDirty_ = false;
    std::uint64_t syncedStamp_ = ~std::uint64_t{0};
};

}  // namespace engine
