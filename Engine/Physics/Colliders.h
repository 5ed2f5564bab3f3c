// The collider shapes: box, sphere, capsule and convex hull (for example a hexagonal tile).
#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    glm::vec3 size() const { return size_; }
    void SetSize(glm::vec3 size);
    static void Fields(FieldList<BoxCollider>& f);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;

private:
    glm::vec3 size_{1.f};
};

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    static void Fields(FieldList<SphereCollider>& f);

protected:
    // The largest scale axis scales the radius: a sphere stays a sphere.
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

// A capsule along one local axis (`direction`: 0 x, 1 y, 2 z); `height` includes both caps.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(int axis);
    static void Fields(FieldList<CapsuleCollider>& f);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

// The convex hull of a set of local points.
class ConvexCollider final : public Collider {
public:
    const std::vector<glm::vec3>& points() const { return points_; }
    void SetPoints(std::vector<glm::vec3> points);
    // The points of an upright prism over a ground outline (x, z), from y = bottom to y = top.
    static std::vector<glm::vec3> Prism(const std::vector<glm::vec2>& outline, float bottom, float top);
    // The outline of a flat-sided hexagon with corners at (±rx, 0) and (±rx/2, ±rz).
    static std::vector<glm::vec2> Hexagon(float rx, float rz);
    static void Fields(FieldList<ConvexCollider>& f);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;

private:
    std::vector<glm::vec3> points_;
};

}  // namespace engine
