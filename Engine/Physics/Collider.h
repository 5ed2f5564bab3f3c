// Base of the shapes that take part in the physics world: queries find them and rigid bodies
// collide with them. A collider follows its object's world pose and scale; one under a rigid body
// (on the body's object or below it) becomes part of that body.
#pragma once
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
public:
    ~Collider() override;

    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The rigid body this collider belongs to, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const { return body_; }
    // The Bullet shape at the last synced scale; nullptr before the world has made it.
    const btCollisionShape* shape() const { return shape_.get(); }

    static void Fields(FieldList<Collider>& f);

protected:
    Collider();
    // A new Bullet shape of this collider's size times `scale` (the object's world scale).
    virtual std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const = 0;
    // Subclasses call this after a change of their size, so the world rebuilds the shape.
    void ShapeChanged();

    void Enabled() override;
    void Disabled() override;

private:
    friend class PhysicsWorld;
    friend void AppendColliderTriangles(const Collider& collider, std::vector<glm::vec3>& triangles);

    glm::vec3 center_{0.f};
    bool isTrigger_ = false;

    // Kept by the physics world.
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // for a collider that belongs to no body
    glm::vec3 builtScale_{0.f};
    bool shapeDirty_ = true;
    // Where the world last put the Bullet object: a collider that has not moved is left alone.
    glm::vec3 syncedCentre_{0.f};
    glm::quat syncedRotation_{1.f, 0.f, 0.f, 0.f};

    // Kept by AppendColliderTriangles: the surface about the centre, at `scale`, until either changes.
    struct LocalSurface {
        std::vector<glm::vec3> triangles;
        glm::vec3 scale{0.f};
        bool valid = false;
    };
    mutable LocalSurface surface_;
};

}  // namespace engine
