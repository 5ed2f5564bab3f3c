// A body moved by the physics simulation (or, when kinematic, by its object) in the fixed step.
// Its shape is made of the colliders on its object and below it.
#pragma once
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode { Force = 0, Acceleration = 1, Impulse = 2, VelocityChange = 3 };
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    // Kinematic: the object moves the body. Otherwise the simulation moves the object.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // Off: the body neither collides nor shows up in queries.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect);
    CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(glm::vec3 velocity);
    // Force and Acceleration act over the next fixed step; Impulse and VelocityChange at once.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();

    const std::vector<Collider*>& colliders() const { return colliders_; }

    static void Fields(FieldList<Rigidbody>& f);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    void ApplySettings();
    void ApplyContinuousDetection();

    float mass_ = 1.f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    bool detectCollisions_ = true;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;

    // Kept by the physics world.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCompoundShape> shape_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> colliders_;  // compound child i is colliders_[i]
    glm::vec3 writtenPosition_{0.f};    // the pose the simulation last gave the object
    glm::quat writtenRotation_{1.f, 0.f, 0.f, 0.f};
    bool shapeDirty_ = true;
};

}  // namespace engine
